// Acid Rain's rules: the rain, the landings, the sent words and the levels.
#include "tavomi/acidrain/acidrainround.h"

#include "tavomi/screen/typingmarks.h"

namespace suite::tavomi {
namespace {

struct Level {
    const char16_t* name;
    int threshold;              // the hit count that reaches it; 0 for the first level
    std::array<int, 3> limits;  // step bound in twips for Expert, Intermediate, Beginner
};

constexpr std::array<Level, 11> Levels{{
    {u"1단계", 0, {15, 10, 5}},
    {u"2단계", 30, {20, 10, 10}},
    {u"3단계", 65, {25, 15, 12}},
    {u"4단계", 100, {25, 20, 15}},
    {u"5단계", 140, {30, 20, 20}},
    {u"6단계", 195, {30, 25, 20}},
    {u"7단계", 250, {35, 30, 25}},
    {u"8단계", 300, {40, 30, 25}},
    {u"9단계", 360, {45, 35, 28}},
    {u"10단계", 425, {45, 35, 32}},
    {u"마지막 단계", 500, {50, 45, 36}},
}};

}  // namespace

QString firstLevel() { return QString::fromUtf16(Levels.front().name); }

int rainStepLimit(Difficulty difficulty, const QString& level)
{
    for (const Level& l : Levels)
        if (level == QStringView(l.name))
            return l.limits[static_cast<size_t>(difficulty)];
    return 0;
}

QString levelReachedAt(int hits)
{
    for (const Level& l : Levels)
        if (l.threshold > 0 && l.threshold == hits)
            return QString::fromUtf16(l.name);
    return {};
}

AcidRainRound::AcidRainRound(Random& random) : random_(random), level_(firstLevel()) {}

void AcidRainRound::chooseList(WordList words, int count)
{
    words_ = std::move(words);
    count_ = count;
    for (Slot& s : slots_) {
        s.word = draw();
        s.visible = false;
        s.top = 0;
    }
    restartCounters();
    level_ = firstLevel();
    phase_ = Phase::Ready;
}

void AcidRainRound::start(bool keepHeights)
{
    restartCounters();
    for (Slot& s : slots_) {
        s.word = draw();
        if (!keepHeights)
            s.top = 0;
    }
    for (Slot& s : slots_)
        s.visible = true;
    phase_ = Phase::Raining;
}

AcidRainRound::TickReport AcidRainRound::tick(Difficulty difficulty)
{
    TickReport report;

    // Fall: each word takes its own step.
    const int limit = rainStepLimit(difficulty, level_);
    for (Slot& s : slots_) {
        s.visible = true;
        if (limit > 0)
            s.top += static_cast<int>(random_.next() * limit);
    }

    // Landing: the game ends at the first word still in the air once no life is left.
    for (int i = 0; i < Slots; ++i) {
        if (at(i).top > Ground) {
            --lives_;
            at(i).top = 0;
            at(i).word = draw();
            report.landed << i;
        } else if (lives_ == 0) {
            at(i).visible = false;
            phase_ = Phase::Stopped;
            report.overAt = i;
            return report;
        } else if (lives_ < 0) {
            lives_ = 0;
        }
    }

    // Duplicates: every ordered pair, the first slot of the pair drawn first.
    for (int a = 0; a < Slots; ++a) {
        for (int b = 0; b < Slots; ++b) {
            if (b == a || at(a).word != at(b).word)
                continue;
            at(a).word = draw();
            at(b).word = draw();
        }
    }
    return report;
}

AcidRainRound::SubmitReport AcidRainRound::submit(const QString& typed)
{
    SubmitReport report;
    const QString word = trimBlanks(typed);
    for (int i = 0; i < Slots; ++i) {
        // A blank box never clears a blank slot.
        if (word.isEmpty() || word != at(i).word)
            continue;
        ++hits_;
        at(i).top = 0;
        at(i).word = draw();
        report.cleared << i;
    }
    report.levelReached = levelReachedAt(hits_);
    if (!report.levelReached.isEmpty()) {
        pendingLevel_ = report.levelReached;
        phase_ = Phase::LevelMessage;
    }
    return report;
}

void AcidRainRound::levelMessageClosed()
{
    if (phase_ != Phase::LevelMessage)
        return;
    level_ = pendingLevel_;
    for (Slot& s : slots_) {
        s.top = 0;
        s.word = draw();
    }
    phase_ = Phase::Raining;
}

void AcidRainRound::stop()
{
    if (phase_ == Phase::Raining)
        phase_ = Phase::Stopped;
}

QString AcidRainRound::draw() { return words_.at(random_.position(count_)); }

void AcidRainRound::restartCounters()
{
    hits_ = 0;
    lives_ = Lives;
}

}  // namespace suite::tavomi
