#pragma once
// Acid Rain's table of the ten best hit counts, as the file xkwk.txt holds it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace suite::tavomi {

// One record of Acid Rain's score table "\xkwk.txt": a player's name and hit count.
struct ScoreRecord {
    QString name;
    int score = 0;  // within the 16-bit range the table keeps
    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// The ten best records, best first.
using ScoreTable = std::array<ScoreRecord, 10>;

inline constexpr int ScoreMin = -32768;
inline constexpr int ScoreMax = 32767;

// The name given when the player leaves the answer empty, and the name of a record that had to
// be made up.
QString noName();

// The longest name the table keeps, in characters: as many as the name box takes (a line edit's
// own limit, which the box keeps). A longer one in the file is damage and is cut there.
inline constexpr qsizetype MaxNameLength = 32767;

// One record from one line of the file: the name in double quotes, a comma, the score. A line
// that does not hold that keeps what can be read of it: a name whose quotes or commas are
// misplaced runs from the first double quote to the last, a score that is missing or not a
// number reads as 0, one outside the 16-bit range is held at the nearest limit, and a missing
// name is "이름없음".
ScoreRecord parseRecord(QStringView line);
// The table from the lines of its file, one record a line: a damaged line costs only its own
// record, and lines missing at the end give records "이름없음" with 0.
ScoreTable scoreTableFromLines(const QStringList& lines);
// Read from, and written to, writablePath(relativePath): the program folder of a portable copy,
// the user's data folder for an installed one. The first ten lines are read, each only as far
// as a record can reach (a name longer than MaxNameLength is cut), so a damaged file of any size
// costs little. Lines that decode from CP949 without a fault read as CP949, the code page the
// table is written in, even where they are valid UTF-8 as well; any other reads as an item
// file does (CP949 or UTF-8, textEncoding()).
ScoreTable readScoreTable(const QString& relativePath);

// A hit count earns a place when it beats at least one listed score.
bool qualifies(const ScoreTable& table, int hits);

// What the table stores of a typed name and of a hit count: a double quote would end the
// record's quoted name early and a line end would split it, so they become ' and a blank, and a
// name longer than MaxNameLength is cut there; a character code page 949 lacks becomes '?', as
// the file would store it. A count beyond the 16-bit range is held at its limit.
QString recordName(const QString& typed);
int recordScore(int hits);

// Puts the newcomer behind the ten and sorts the eleven by score, highest first, with the
// ten-pass exchange sort the table has always used: equal scores never swap, so a newcomer
// stays behind older records with its score and the last of the eleven drops out.
// Returns the newcomer's place, 1 to 10, or 0 when it dropped out.
int placeNewcomer(ScoreTable& table, const ScoreRecord& newcomer);

// The file's bytes: one record a line, "name",score, CR LF, in code page 949.
QByteArray formatScoreTable(const ScoreTable& table);
// Replaces the file in one step: the new table is written beside it and renamed over it, so a
// failure on the way leaves the previous table whole. False when it could not be written. Copies
// that killed writes left beside it a while ago are removed first.
bool writeScoreTable(const QString& relativePath, const ScoreTable& table);

// The listing shown to the player: "높은 점수", an empty line, then "name - 00042" for each
// record, the one at newcomerPlace (1 to 10; 0 for none) marked with "-> ". Lines end in CR.
QString scoreListing(const ScoreTable& table, int newcomerPlace);

}  // namespace suite::tavomi
