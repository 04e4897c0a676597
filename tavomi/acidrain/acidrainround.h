#pragma once
// Acid Rain's rules, without a widget: the seven falling words, the hits, the lives, the level
// and the phase of the game.
#include "shared/core/random.h"
#include "shared/core/text/wordlist.h"
#include "tavomi/screen/difficulty.h"
#include "tavomi/screen/gametimer.h"

#include <QList>
#include <QString>
#include <array>

namespace suite::tavomi {

// The level every choice of word list starts at.
QString firstLevel();

// How far a word may fall in one rain tick: the exclusive upper bound of its step in twips for
// the level of that name. 0 when no level has that name (the words then stay).
int rainStepLimit(Difficulty difficulty, const QString& level);

// The level a hit count reaches when it equals one of the thresholds exactly (30 gives "2단계");
// empty for every other count.
QString levelReachedAt(int hits);

// One game of Acid Rain. Seven words fall, each in its own column at its own random pace; a word
// typed and sent is cleared and counts, a word that passes the ground costs a life, and the
// level (with the difficulty) sets how fast they fall. The screen shows the state and turns what
// a step reports into boxes; the round never waits for anything.
class AcidRainRound {
public:
    static constexpr int Slots = 7;
    static constexpr int Ground = 3550;  // a word lower than this, in twips, has landed
    static constexpr int Lives = 10;

    // What a tick of one of the screen's timers does: the rain falls, or the screen locks the
    // choices while it falls.
    enum class Step { Rain, ChoiceLock };
    using Timer = GameTimer<Step>;
    static constexpr std::array<Timer, 2> Timers{{
        {1, 10, Step::Rain},
        {2, 100, Step::ChoiceLock},
    }};

    enum class Phase {
        Ready,         // a list was chosen: the words wait, hidden, for the start
        Raining,       // the words fall at every tick
        LevelMessage,  // a level was reached: the rain waits until its message is closed
        Stopped,       // the game is over, or the high scores were shown: words where they fell
    };

    struct Slot {
        QString word;
        int top = 0;  // twips from the top of the playfield
        bool visible = false;
    };

    // What one tick did.
    struct TickReport {
        QList<int> landed;  // slots whose word passed the ground, each costing a life
        int overAt = -1;    // the slot examined with no life left, now hidden; -1 if none
    };

    // What a sent word did.
    struct SubmitReport {
        QList<int> cleared;    // slots whose word it was
        QString levelReached;  // the level whose message is now due; empty if none
    };

    explicit AcidRainRound(Random& random);

    // A list is chosen (or chosen again): every slot gets a word and waits hidden at the top,
    // the counters start afresh and the level goes back to the first. count: the positions a
    // word is drawn from (1 to count).
    void chooseList(WordList words, int count);

    // A game starts: the counters start afresh and every slot gets a new word and shows. The
    // level stays; keepHeights leaves each word where the last game left it.
    void start(bool keepHeights);

    // One rain tick at the chosen difficulty: every word falls by its own random step below
    // the level's bound, a word past the ground costs a life and starts again at the top, and
    // the first word still in the air once no life is left ends the game. Two slots showing the
    // same word both get new ones.
    TickReport tick(Difficulty difficulty);

    // A word sent with Space or Enter (blanks around it ignored): every slot showing it is
    // cleared and counts. A hit count equal to a level's threshold calls for that level's
    // message, also when nothing was cleared.
    SubmitReport submit(const QString& typed);

    // The level message was closed: the new level holds, every word starts again at the top with
    // a new word, and the rain goes on.
    void levelMessageClosed();

    // The high scores were shown: a falling game stops where it is.
    void stop();

    Phase phase() const { return phase_; }
    bool raining() const { return phase_ == Phase::Raining; }
    const Slot& slot(int i) const { return slots_[static_cast<size_t>(i)]; }
    int hits() const { return hits_; }
    int lives() const { return lives_; }  // below 0 for a moment when several words land at once
    const QString& level() const { return level_; }
    bool hasWords() const { return !words_.isEmpty(); }

private:
    QString draw();
    void restartCounters();
    Slot& at(int i) { return slots_[static_cast<size_t>(i)]; }

    Random& random_;
    WordList words_;
    int count_ = 0;
    std::array<Slot, Slots> slots_{};
    int hits_ = 0;
    int lives_ = Lives;
    QString level_;
    QString pendingLevel_;
    Phase phase_ = Phase::Ready;
};

}  // namespace suite::tavomi
