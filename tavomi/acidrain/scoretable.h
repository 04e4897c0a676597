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

// The table from its items (positions 1 to 20: name, score, name, score, ...). A damaged or
// short file still gives ten sound records: a score that is missing or not a number reads as 0,
// one outside the 16-bit range is held at the nearest limit, and a missing name is "이름없음".
ScoreTable parseScoreTable(const QStringList& items);
// Read from, and written to, writablePath(relativePath): the program folder of a portable copy,
// the user's data folder for an installed one. A file that decodes from CP949 without a fault
// reads as CP949, the code page the table is written in, even where it is valid UTF-8 as well;
// any other reads as an item file does (CP949 or UTF-8).
ScoreTable readScoreTable(const QString& relativePath);

// A hit count earns a place when it beats at least one listed score.
bool qualifies(const ScoreTable& table, int hits);

// What the table stores of a typed name and of a hit count: a double quote would end the
// record's quoted name early and a line end would split it, so they become ' and a blank; a
// count beyond the 16-bit range is held at its limit.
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
