#pragma once
// The war's rules, without a widget: the front line, the soldiers of both sides, the word to
// type, the score and the phase of the game.
#include "shared/core/random.h"
#include "shared/core/text/wordlist.h"
#include "tavomi/screen/difficulty.h"
#include "tavomi/screen/gametimer.h"

#include <QString>
#include <array>

namespace suite::tavomi {

// How far the front line may creep in one tick at a difficulty: the exclusive bound of its step in
// twips. The two upper levels creep alike.
int creepBound(Difficulty difficulty);
// The same by the number of the difficulty's option button (1 "상급자", 2 "중급자", 3 "초보자").
inline int creepBound(int option) { return creepBound(difficultyOfOption(option)); }

// One war. A word typed right becomes one of the player's twelve soldiers, marching left from
// the right edge; when it reaches the front line it pushes the line left by 80 twips a
// character and scores as much. A word typed wrong becomes one of the enemy's two soldiers,
// marching right from the left edge; when it reaches the line, reinforcements push the line
// right and cost the score. The line also creeps right by itself. The war is lost when the line
// reaches 8200 and won when it reaches 0. Each side's soldiers and the line move only at their
// own ticks, and the screen shows what a step reports; the round never waits for anything.
class WarRound {
public:
    static constexpr int Units = 12;
    static constexpr int Enemies = 2;
    static constexpr int WordCount = 200;      // positions a word is drawn from
    static constexpr int UnitStart = 8400;     // where a player's soldier sets out, in twips
    static constexpr int UnitShownFrom = 8200; // a soldier further right stays out of sight
    static constexpr int UnitStep = 800;
    static constexpr int EnemyFirst = -600;    // where the enemy's slots stand when the war opens
    static constexpr int EnemyStart = 0;       // where an enemy sets out once one has arrived
    static constexpr int EnemyStep = 1000;
    static constexpr int LineWidth = 135;
    static constexpr int LineAtLoad = 1080;    // the line when the war opens and after a reset
    static constexpr int LineAfterEnd = 840;
    static constexpr int LostAt = 8200;
    static constexpr int WonAt = 0;

    // What a tick of one of the screen's timers does: the line creeps, a player's or an enemy's
    // soldier marches; the enemy's strength and the settings lock only show on the screen.
    enum class Step { Line, Unit, Enemy, Strength, SettingsLock };
    using Timer = GameTimer<Step>;
    // The screen's seventeen timers, in the order it makes them (timers due at once tick in this
    // order). The soldiers' slots take their timers out of turn: slot 0 is Timer9.
    static constexpr std::array<Timer, 17> Timers{{
        {1, 100, Step::Line},
        {2, 100, Step::Unit, 1},
        {3, 100, Step::Unit, 2},
        {4, 100, Step::Unit, 3},
        {5, 100, Step::Unit, 4},
        {6, 100, Step::Unit, 5},
        {7, 100, Step::Unit, 6},
        {8, 100, Step::Unit, 7},
        {9, 100, Step::Unit, 0},
        {10, 100, Step::Unit, 8},
        {11, 100, Step::Unit, 9},
        {12, 100, Step::Unit, 10},
        {13, 100, Step::Unit, 11},
        {14, 100, Step::Strength},
        {15, 100, Step::Enemy, 0},
        {16, 100, Step::Enemy, 1},
        {17, 100, Step::SettingsLock},
    }};

    enum class Phase {
        Idle,     // the word is hidden and nothing marches; answers are still judged
        Running,  // the line and every soldier move at their ticks
        Ended,    // a tick found the war lost or won: nothing moves until it is finished
    };
    enum class Outcome { None, Lost, Won };
    enum class Verdict { None, Right, Wrong };

    struct Soldier {
        QString text;
        int left = 0;  // twips from the window's left edge
        bool active = false;
        bool visible = false;
    };

    // What one tick of the front line did.
    struct LineReport {
        Outcome outcome = Outcome::None;
        int score = 0;  // the score as it stood at this tick, for the end messages
    };

    // What a submitted answer did.
    struct Answer {
        Verdict verdict = Verdict::None;
        int slot = -1;  // the player's or the enemy's slot it was sent to; -1 for none
    };

    explicit WarRound(Random& random);

    // The war opens with this list: the first word is drawn (hidden), the score is 0, the line
    // stands at 1080, the player's soldiers wait at the right edge and the enemy's out of sight.
    void load(WordList words);
    bool hasWords() const { return !words_.isEmpty(); }

    // A game starts, or goes on after a reset: every player's soldier still in flight is called
    // off; the enemy's march on. The score and the line stay where they are.
    void start();

    // The answer box's text, sent with Space or Enter. Every submission sets the reinforcement
    // to 40 a character of the box (blanks included). The box without its blanks equal to the
    // word sends a soldier with that word to a random slot; any other text that is not empty
    // sends an enemy soldier carrying it. Either way a new word is drawn; an empty box keeps the
    // word. With no word list nothing is judged.
    Answer submit(const QString& box);

    // The front line creeps right by a random step below the bound; then the war is lost at 8200
    // or more, or else won at 0 or less. Also samples the word's length for the next correct
    // answer.
    LineReport lineTick(int bound);

    // One march of a player's soldier: true when it reached the line and hit.
    bool unitTick(int slot);
    // One march of an enemy soldier: true when it reached the line and its reinforcements came.
    bool enemyTick(int slot);

    // The field after a war: the player's soldiers back at the right edge, the enemy's at the
    // left, every label empty, the line at 840. The soldiers' flags stay as they are.
    void clearField();
    // The war is over: the score goes back to 0 and the round waits for the next start.
    void finish();
    // A reset in mid-war: the line goes back to 1080 and everything else stands still, the score
    // and the soldiers in flight included.
    void reset();

    Phase phase() const { return phase_; }
    bool running() const { return phase_ == Phase::Running; }
    const QString& word() const { return word_; }
    int line() const { return line_; }
    int score() const { return score_; }
    int damage() const { return damage_; }
    int reinforcement() const { return reinforcement_; }
    const Soldier& unit(int slot) const { return units_[static_cast<size_t>(slot)]; }
    const Soldier& enemy(int slot) const { return enemies_[static_cast<size_t>(slot)]; }

private:
    QString draw();
    int drawUnitSlot();

    Random& random_;
    WordList words_;
    QString word_;
    int wordLength_ = 0;  // sampled at each line tick
    int damage_ = 0;
    int reinforcement_ = 0;
    int line_ = LineAtLoad;
    int score_ = 0;
    int lastUnitSlot_ = -1;
    std::array<Soldier, Units> units_{};
    std::array<Soldier, Enemies> enemies_{};
    Phase phase_ = Phase::Idle;
};

}  // namespace suite::tavomi
