#pragma once
// The running race's rules, without a widget: six runners, the typed words that move the sixth,
// the places, the commentary line, the race clock and the record board.
#include "shared/core/random.h"
#include "shared/core/text/wordlist.h"
#include "tavomi/screen/difficulty.h"
#include "tavomi/screen/gametimer.h"

#include <QString>
#include <array>

namespace suite::tavomi {

// The commentary's texts. runner: 0 to 4 for the computer's runners 1 to 5, Player for the
// player's runner.
QString finisherMessage(int runner, int place, const QString& playerName);
QString leaderMessage(int runner, const QString& playerName);

// One race of 달리기. Five runners are run by the computer, each at its own random pace below
// the difficulty's bound; the sixth, the player's, is thrown forward by each word typed right
// and pulled back by each word typed wrong. Each of the screen's timers has its own step here
// (the runners' ticks, the pace, the commentary, the clock, the animation), and the flags that
// say which of them run; the screen runs its timers by them. The round never waits for
// anything: a player pushed back behind the start is sent off, and the race stays halted until
// the screen says the sending-off box was closed.
class RaceRound {
public:
    static constexpr int Runners = 6;
    static constexpr int Player = 5;          // the player's runner; 0 to 4 are the computer's
    static constexpr int StartLine = 960;     // every runner's place when the race is set up
    static constexpr int FinishLine = 8800;   // a runner this far or further has finished
    static constexpr int AfterFinish = 9150;  // where a finisher is put, past the finish line
    static constexpr int SendOffLine = 500;   // the player this far back or further is sent off
    static constexpr int LeadFrom = 960;      // the leader is announced only in this stretch
    static constexpr int LeadTo = 7200;
    static constexpr int WordPositions = 200; // the word list's positions a word is drawn from
    static constexpr int Frames = 4;          // running pictures of each runner

    using Difficulty = tavomi::Difficulty;  // the pace's bound and the record board follow it

    // What a tick of one of the screen's timers does: a computer's runner runs, the player's
    // finish is watched, the pace is drawn, the commentary speaks, the clock counts, the runners'
    // pictures change, or the screen locks its settings while runner 2 runs.
    enum class Step { Runner, FinishWatch, Pace, Commentary, Clock, Animation, SettingsLock };
    using Timer = GameTimer<Step>;
    // The screen's timers, in the order it makes them (timers due at once tick in this order).
    static constexpr std::array<Timer, 11> Timers{{
        {1, 30, Step::Runner, 0},
        {2, 30, Step::Runner, 1},
        {3, 30, Step::Runner, 2},
        {4, 30, Step::Runner, 3},
        {5, 30, Step::Runner, 4},
        {6, 30, Step::FinishWatch, Player},
        {7, 100, Step::Pace},
        {8, 200, Step::Commentary},
        {9, 1000, Step::Clock},
        {11, 10, Step::Animation},
        {12, 100, Step::SettingsLock},
    }};

    enum class Phase {
        Ready,       // runners at the start, waiting for "GO"
        Racing,      // at least one runner still runs
        SendingOff,  // the player was sent off: everything halts until its box is closed
        Finished,    // all six have finished; the pace, commentary and clock run on
    };

    struct Runner {
        int left = StartLine;  // the left edge of its picture, in twips
        bool racing = false;   // its timer runs
        int place = 0;         // its place label's number; 0 while the label is empty
        bool placeShown = false;
        QString time;          // its time label's text ("12초"); empty until it first finishes
        bool timeShown = false;
        int frame = 1;         // the running picture it shows, 1 to Frames
    };

    // A difficulty's record: its time label's text, its holder label's text, and whether the
    // time label shows. The time is read back from its label, as the board keeps it.
    struct Record {
        QString time = QStringLiteral("99");
        QString holder;
        bool shown = false;
        int seconds() const;
    };

    // What a runner's tick did.
    struct Finish {
        int place = 0;         // the place it took on crossing the finish; 0 when it did not
        bool victory = false;  // the player won the race
    };

    struct SubmitReport {
        enum class Outcome { Nothing, Right, Wrong } outcome = Outcome::Nothing;
        int moved = 0;  // twips the player's runner moved, backwards negative
    };

    explicit RaceRound(Random& random);

    // The words the race draws from (positions 1 to WordPositions); a blank or missing item gives
    // a word of the list instead. The window's load sets them once.
    void setWords(WordList words);
    bool hasWords() const { return !words_.isEmpty(); }

    // The difficulty chosen on the screen; the pace and the record board follow it at once.
    void setDifficulty(Difficulty difficulty) { difficulty_ = difficulty; }
    Difficulty difficulty() const { return difficulty_; }

    // "GO": every runner's timer, the pace, the commentary, the clock and the animation start, a
    // word is put up and the answer box opens. Runners stay where they stand and the place labels
    // keep their texts (only hidden). Nothing happens without a word to type.
    bool start();

    // "Re set": every runner back at the start, places emptied, all timers stopped, the clock at 0.
    void reset();

    // A word sent with Space or Enter while the answer box is open: right (blanks around it
    // ignored) throws the player forward by a random distance times the new word's length, any
    // other text pulls the player back a little; both put up a new word. An empty box does
    // nothing.
    SubmitReport submit(const QString& typed);

    // One tick of a computer runner's timer (runner 0 to 4): a random step at its pace, then the
    // finish if it has reached the line.
    Finish runnerTick(int i);
    // One tick of the player's finish watch.
    Finish playerWatch();
    // The pace: each computer runner draws its speed below the difficulty's bound.
    void pace();
    // The commentary: the leader, when one runs strictly ahead of all others within the
    // announced stretch; then the sending-off of a player pushed behind the start. True when the
    // player was sent off: the race is halted until sendOffClosed().
    bool commentaryTick();
    // The sending-off box was closed: everyone back at the start, places emptied, the clock at
    // 0; the word stays up and the animation goes on.
    void sendOffClosed();
    void clockTick();
    // One animation step: the runners still racing show the next of their pictures; a cycle is
    // pictures 1 to 4 and a step that keeps picture 4.
    void animate();

    Phase phase() const { return phase_; }
    const Runner& runner(int i) const { return runners_[static_cast<size_t>(i)]; }
    int speed(int runner) const { return speeds_[static_cast<size_t>(runner)]; }
    const Record& record(Difficulty d) const { return records_[static_cast<size_t>(d)]; }
    const QString& word() const { return word_; }
    bool wordShown() const { return wordShown_; }
    bool answerOpen() const { return runner(Player).racing; }
    const QString& commentary() const { return commentary_; }
    const QString& playerName() const { return playerName_; }
    int seconds() const { return seconds_; }
    // Whether a timer of the table runs now: each runner's while it races; the pace, the
    // commentary and the clock together, from "GO" to a reset or sending-off; the animation from
    // "GO" until all have finished or a reset; the settings lock except while the sending-off
    // box is up.
    bool runs(const Timer& timer) const;
    bool timing() const { return timing_; }
    bool animating() const { return animating_; }
    // The settings and "GO" are locked while runner 2 still runs.
    bool locked() const { return runner(1).racing; }

private:
    Runner& at(int i) { return runners_[static_cast<size_t>(i)]; }
    QString draw();
    Finish finish(int i);
    void backToStart();
    int bound() const;

    Random& random_;
    WordList words_;
    std::array<Runner, Runners> runners_{};
    std::array<int, Runners - 1> speeds_{};
    std::array<Record, Difficulties> records_{};
    Difficulty difficulty_ = Difficulty::Intermediate;
    QString word_;
    bool wordShown_ = false;
    QString commentary_;
    QString playerName_;
    int seconds_ = 0;
    int frameIndex_ = 0;
    bool timing_ = false;
    bool animating_ = false;
    bool animatingBeforeSendOff_ = false;
    Phase phase_ = Phase::Ready;
};

}  // namespace suite::tavomi
