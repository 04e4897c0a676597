// The running race's rules: the runners' steps, the typed words, the finish, the commentary and
// the record board.
#include "tavomi/race/raceround.h"

#include "shared/core/text/leadingnumber.h"
#include "tavomi/screen/typingmarks.h"

#include <algorithm>

namespace suite::tavomi {
namespace {

const QString Opening = QStringLiteral(" 나라에 달리기 대회가 열였습니다. 선수들 준비.");
const QString Started = QStringLiteral("경기가 시작되었습니다");
const QString PlayerName = QStringLiteral("사용자");

}  // namespace

// Three forms: the player's own line, another runner's first place, or another runner's later
// place; runner indexes are shown counted from 1, so index 2 finishing third is named as number 3.
QString finisherMessage(int runner, int place, const QString& playerName)
{
    if (runner == RaceRound::Player) {
        return place == 1 ? playerName + QStringLiteral("가 1등을 하였습니다")
                          : playerName + QStringLiteral("는 %1등을 하였습니다").arg(place);
    }
    if (place == 1)
        return QStringLiteral("%1번이 1등을 하였습니다").arg(runner + 1);
    // Runner 5's line has always read "은" where the others read "는".
    const QString particle = runner == 4 ? QStringLiteral("은") : QStringLiteral("는");
    return QStringLiteral("%1번%2 %3등을 하였습니다").arg(runner + 1).arg(particle).arg(place);
}

QString leaderMessage(int runner, const QString& playerName)
{
    if (runner == RaceRound::Player)
        return QStringLiteral("현재 ") + playerName + QStringLiteral("이 선두로 달리고 있습니다");
    return QStringLiteral("현재 %1번이 선두로 달리고 있습니다").arg(runner + 1);
}

int RaceRound::Record::seconds() const { return static_cast<int>(leadingNumber(time)); }

RaceRound::RaceRound(Random& random) : random_(random), commentary_(Opening) {}

void RaceRound::setWords(WordList words) { words_ = std::move(words); }

// Refuses to start without words. Positions and places are left as they stand: only reset or a
// sending-off puts runners back at StartLine and clears their places.
bool RaceRound::start()
{
    if (!hasWords())
        return false;
    animating_ = true;
    for (Runner& r : runners_)
        r.racing = true;
    timing_ = true;
    wordShown_ = true;
    word_ = draw();
    for (Runner& r : runners_) {
        r.placeShown = false;
        r.timeShown = false;
    }
    commentary_ = Started;
    playerName_ = PlayerName;
    phase_ = Phase::Racing;
    return true;
}

// Records, the current word and the commentary survive a reset; the animation stops along with
// every runner.
void RaceRound::reset()
{
    animating_ = false;
    backToStart();
    wordShown_ = false;
    phase_ = Phase::Ready;
}

// What a reset and a sending-off share: everyone at the start, places emptied and hidden, times
// hidden, every runner's timer and the pace, commentary and clock stopped.
void RaceRound::backToStart()
{
    for (Runner& r : runners_) {
        r.left = StartLine;
        r.racing = false;
        r.place = 0;
        r.placeShown = false;
        r.timeShown = false;
    }
    timing_ = false;
    seconds_ = 0;
}

// Nothing happens unless the answer box is open and something was typed.
RaceRound::SubmitReport RaceRound::submit(const QString& typed)
{
    SubmitReport report;
    if (!answerOpen() || typed.isEmpty())
        return report;
    Runner& player = at(Player);
    // The word shown is never blank, so a box of blanks is never taken for it.
    if (!word_.isEmpty() && trimBlanks(typed) == word_) {
        word_ = draw();
        report.outcome = SubmitReport::Outcome::Right;
        // The next word is drawn before the step is sized, so the reward follows the new word's
        // length: next() giving 0.5 and a 3-character new word moves the player 100 × 3 = 300.
        report.moved = static_cast<int>(200 * random_.next()) * static_cast<int>(word_.size());
    } else {
        report.outcome = SubmitReport::Outcome::Wrong;
        // A wrong answer steps back by up to 70 and still draws a new word.
        report.moved = -static_cast<int>(70 * random_.next());
        word_ = draw();
    }
    player.left += report.moved;
    return report;
}

RaceRound::Finish RaceRound::runnerTick(int i)
{
    // Only the computer runners move here; the player moves only through submit.
    if (i < 0 || i >= Player || !runner(i).racing)
        return {};
    Runner& r = at(i);
    r.left += static_cast<int>(speed(i) * random_.next());
    return r.left >= FinishLine ? finish(i) : Finish{};
}

RaceRound::Finish RaceRound::playerWatch()
{
    if (!runner(Player).racing || runner(Player).left < FinishLine)
        return {};
    return finish(Player);
}

RaceRound::Finish RaceRound::finish(int i)
{
    Runner& r = at(i);
    r.placeShown = true;
    r.timeShown = true;
    r.racing = false;
    r.left = AfterFinish;
    if (i == Player)
        wordShown_ = false;
    // When the last runner stops, the animation ends and the round is finished.
    if (std::none_of(runners_.begin(), runners_.end(), [](const Runner& o) { return o.racing; })) {
        animating_ = false;
        phase_ = Phase::Finished;
    }
    // Started again while standing at the finish, a runner keeps the place and time it won; a
    // second place for the same runner would push every later finisher down.
    if (r.place > 0)
        return {};

    // A new place is one past the highest held by any other runner: with others holding 1 and 2,
    // this runner gets 3.
    int highest = 0;
    for (int j = 0; j < Runners; ++j)
        if (j != i)
            highest = std::max(highest, runner(j).place);
    r.place = highest + 1;
    r.time = QStringLiteral("%1초").arg(seconds_);
    commentary_ = finisherMessage(i, r.place, playerName_);

    // Victory is reported only for the player taking first place.
    const Finish report{r.place, i == Player && r.place == 1};
    if (r.place == 1) {
        Record& record = records_[static_cast<size_t>(difficulty_)];
        const int standing = record.seconds();
        // A faster winning time replaces the record and its holder; otherwise the standing seconds
        // are written back as the caption.
        if (seconds_ < standing) {
            record.time = QStringLiteral("%1초").arg(seconds_);
            record.shown = true;
            record.holder = i == Player ? playerName_ : QStringLiteral("%1번").arg(i + 1);
        } else {
            record.time = QStringLiteral("%1초").arg(standing);
        }
    }
    return report;
}

int RaceRound::bound() const
{
    switch (difficulty_) {
    // Higher difficulty means faster computer runners; any value outside the three falls back to
    // the intermediate bound.
    case Difficulty::Expert: return 40;
    case Difficulty::Intermediate: return 30;
    case Difficulty::Beginner: return 20;
    }
    return 30;
}

void RaceRound::pace()
{
    if (!timing_)
        return;
    const int k = bound();
    // Each computer runner's speed is redrawn below the bound on every pace tick.
    for (int& s : speeds_)
        s = static_cast<int>(k * random_.next());
}

bool RaceRound::commentaryTick()
{
    if (!timing_)
        return false;
    // A runner leads only when strictly ahead of all five others and inside the commentary band,
    // so a tie names no leader.
    for (int i = 0; i < Runners; ++i) {
        const int left = runner(i).left;
        bool ahead = true;
        for (int j = 0; j < Runners; ++j)
            if (j != i && runner(j).left >= left)
                ahead = false;
        if (ahead && left >= LeadFrom && left <= LeadTo)
            commentary_ = leaderMessage(i, playerName_);
    }
    // Falling back to SendOffLine or behind it sends the player off. The animation state is saved
    // so it can be restored when the box closes.
    if (runner(Player).left > SendOffLine)
        return false;
    // Nothing moves or counts while the sending-off box is up.
    for (Runner& r : runners_)
        r.racing = false;
    timing_ = false;
    animatingBeforeSendOff_ = animating_;
    animating_ = false;
    phase_ = Phase::SendingOff;
    return true;
}

// Called for any other phase, it does nothing. The word and its visibility stay as they were.
void RaceRound::sendOffClosed()
{
    if (phase_ != Phase::SendingOff)
        return;
    backToStart();
    animating_ = animatingBeforeSendOff_;
    phase_ = Phase::Ready;
}

bool RaceRound::runs(const Timer& timer) const
{
    switch (timer.step) {
    case Step::Runner:
    case Step::FinishWatch: return runner(timer.index).racing;
    case Step::Pace:
    case Step::Commentary:
    case Step::Clock: return timing_;
    case Step::Animation: return animating_;
    // The settings-lock timer keeps running in every phase except while the sending-off box is up.
    case Step::SettingsLock: return phase_ != Phase::SendingOff;
    }
    return false;
}

void RaceRound::clockTick()
{
    if (timing_)
        ++seconds_;
}

void RaceRound::animate()
{
    if (!animating_)
        return;
    // frameIndex_ cycles from 0 to Frames. The first Frames steps show frames 1 to Frames, and the
    // last step leaves the pictures as they are, so one cycle lasts Frames + 1 ticks.
    if (frameIndex_ < Frames) {
        for (Runner& r : runners_)
            if (r.racing)
                r.frame = frameIndex_ + 1;
    }
    frameIndex_ = (frameIndex_ + 1) % (Frames + 1);
}

// Picks a random position below WordPositions in the word list.
QString RaceRound::draw() { return words_.at(random_.position(WordPositions)); }

}  // namespace suite::tavomi
