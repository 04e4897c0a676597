#pragma once
// A finished unit of practice as the typing records keep it, and the narrow interface the
// screens hand their units to.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace suite::tavomi {

// What a record is of: the four drills and the four games.
enum class Practice { Sentence, Page, Test, Key, AcidRain, War, WordCatch, Race };
inline constexpr int PracticeKinds = 8;

// The word a practice is stored as ("sentence", "page", ...), and back; none for any other word.
QString practiceId(Practice practice);
std::optional<Practice> practiceFromId(const QString& id);
// Its Korean name, as the records window shows it.
QString practiceName(Practice practice);

// A key of the keyboard and whether Shift goes with it: "q" with Shift types ㅃ on the two-set
// layout. Letter keys are named by their lower-case letter, the others by the character they type
// unshifted, the space bar "space" and Shift itself "shift".
struct KeyStroke {
    QString key;
    bool shift = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
    friend bool operator<(const KeyStroke& a, const KeyStroke& b)
    {
        const int byKey = QString::compare(a.key, b.key);
        return byKey != 0 ? byKey < 0 : a.shift < b.shift;
    }
};

// How often a key was due and how often it was missed.
struct KeyCount {
    KeyStroke stroke;
    int expected = 0;
    int errors = 0;
    friend bool operator==(const KeyCount&, const KeyCount&) = default;
};

// One finished unit: a sentence, a page, a test run, a target of the key drill, or a game. Only
// the fields its practice has are kept.
struct PracticeRecord {
    Practice practice = Practice::Sentence;
    QDateTime at;  // when the unit ended; the writer stamps the present when it is left null

    // The typing drills (sentence, page, test): speed in characters a minute, the share of the
    // text typed right (0 to 1), the text's characters and the seconds it took; the passage of a
    // page or a test run.
    int speed = 0;
    double accuracy = 0;
    int characters = 0;
    double seconds = 0;  // also the key drill's time to press and the race's time
    QString passage;

    // The key drill: the key asked for and the key pressed.
    QString asked;
    QString pressed;

    // The games: Acid Rain's language, level and hits (score); War's outcome and score; Word
    // Catch's count (score) and time limit; the race's difficulty, place and time (seconds).
    QString language;
    QString level;
    QString outcome;
    int score = 0;
    double timeLimit = 0;
    QString difficulty;
    int place = 0;

    // The keys the unit's text asked for, and the ones typed wrong.
    std::vector<KeyCount> keys;
};

// What a screen may do with the records: hand over a finished unit (it returns at once; the
// writing happens elsewhere), and read how often each key has been missed.
class Recorder {
public:
    virtual void record(PracticeRecord record) = 0;
    // Every key with how often it was due and missed, over all the records kept.
    virtual std::vector<KeyCount> keyTotals() const = 0;

protected:
    ~Recorder() = default;
};

// Keeps nothing: the recorder of a main menu built without records (the tests of other screens).
class NoRecorder final : public Recorder {
public:
    void record(PracticeRecord) override {}
    std::vector<KeyCount> keyTotals() const override { return {}; }
};

}  // namespace suite::tavomi
