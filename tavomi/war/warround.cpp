// The war's rules: the creeping line, the marching soldiers, the answers and the end of a war.
#include "tavomi/war/warround.h"

#include "tavomi/screen/typingmarks.h"

namespace suite::tavomi {
namespace {

constexpr int DamagePerCharacter = 80;
constexpr int ReinforcementPerCharacter = 40;

}  // namespace

int creepBound(Difficulty difficulty) { return difficulty == Difficulty::Beginner ? 5 : 20; }

WarRound::WarRound(Random& random) : random_(random) {}

void WarRound::load(WordList words)
{
    words_ = std::move(words);
    word_ = draw();
    wordLength_ = 0;
    damage_ = 0;
    reinforcement_ = 0;
    line_ = LineAtLoad;
    score_ = 0;
    lastUnitSlot_ = -1;
    for (Soldier& unit : units_)
        unit = {QString(), UnitStart, false, true};
    for (Soldier& enemy : enemies_)
        enemy = {QString(), EnemyFirst, false, false};
    phase_ = Phase::Idle;
}

void WarRound::start()
{
    for (Soldier& unit : units_)
        unit.active = false;
    phase_ = Phase::Running;
}

WarRound::Answer WarRound::submit(const QString& box)
{
    Answer answer;
    reinforcement_ = ReinforcementPerCharacter * static_cast<int>(box.size());
    if (!hasWords() || box.isEmpty())
        return answer;

    if (trimBlanks(box) == word_) {
        answer.verdict = Verdict::Right;
        answer.slot = drawUnitSlot();
        Soldier& unit = units_[static_cast<size_t>(answer.slot)];
        // A soldier already in flight there only takes the new word and marches on.
        unit.text = word_;
        unit.active = true;
        lastUnitSlot_ = answer.slot;
        word_ = draw();
        // The length sampled at the last line tick: normally the word just typed.
        damage_ = DamagePerCharacter * wordLength_;
    } else {
        answer.verdict = Verdict::Wrong;
        answer.slot = static_cast<int>(Enemies * random_.next());
        Soldier& enemy = enemies_[static_cast<size_t>(answer.slot)];
        enemy.text = box;
        enemy.active = true;
        word_ = draw();
    }
    return answer;
}

WarRound::LineReport WarRound::lineTick(int bound)
{
    LineReport report;
    if (phase_ != Phase::Running)
        return report;
    line_ += static_cast<int>(bound * random_.next());
    report.score = score_;
    wordLength_ = static_cast<int>(word_.size());
    // A loss moves the line back to 840, so one tick never gives both.
    if (line_ >= LostAt)
        report.outcome = Outcome::Lost;
    else if (line_ <= WonAt)
        report.outcome = Outcome::Won;
    if (report.outcome != Outcome::None)
        phase_ = Phase::Ended;
    return report;
}

bool WarRound::unitTick(int slot)
{
    if (phase_ != Phase::Running)
        return false;
    Soldier& unit = units_[static_cast<size_t>(slot)];
    unit.visible = false;
    if (!unit.active)
        return false;
    // Launched from the right edge, a soldier comes into sight from its second march.
    if (unit.left <= UnitShownFrom)
        unit.visible = true;
    unit.left -= UnitStep;
    if (line_ + LineWidth < unit.left)
        return false;
    line_ -= damage_;
    score_ += damage_;
    unit.left = UnitStart;
    unit.text.clear();
    unit.active = false;
    return true;
}

bool WarRound::enemyTick(int slot)
{
    if (phase_ != Phase::Running)
        return false;
    Soldier& enemy = enemies_[static_cast<size_t>(slot)];
    enemy.visible = false;
    if (!enemy.active)
        return false;
    enemy.visible = true;
    enemy.left += EnemyStep;
    if (enemy.left < line_ + LineWidth)
        return false;
    // The reinforcements push the line twice as far as the number they are announced with.
    line_ += 2 * reinforcement_;
    score_ -= reinforcement_;
    enemy.left = EnemyStart;
    enemy.text.clear();
    enemy.active = false;
    return true;
}

void WarRound::clearField()
{
    for (Soldier& unit : units_) {
        unit.text.clear();
        unit.left = UnitStart;
    }
    for (Soldier& enemy : enemies_) {
        enemy.text.clear();
        enemy.left = EnemyStart;
    }
    line_ = LineAfterEnd;
}

void WarRound::finish()
{
    score_ = 0;
    phase_ = Phase::Idle;
}

void WarRound::reset()
{
    line_ = LineAtLoad;
    phase_ = Phase::Idle;
}

QString WarRound::draw() { return words_.at(random_.position(WordCount)); }

// Two correct answers in a row seldom share a slot: the first soldier would be called back by
// the second. A slot equal to the last one is drawn once more, and that draw is kept.
int WarRound::drawUnitSlot()
{
    int slot = static_cast<int>(Units * random_.next());
    if (slot == lastUnitSlot_)
        slot = static_cast<int>(Units * random_.next());
    return slot;
}

}  // namespace suite::tavomi
