// Acid Rain: the rain timer at the interval of the screen's table; the level messages and "Game
// over" stop it until closed.
#include "bench/soak/soaks.h"
#include "bench/soak/typist.h"
#include "tavomi/acidrain/acidrainround.h"

#include <algorithm>

namespace suite::soak {
namespace {

class AcidRainSoak {
public:
    // The typists keep references to player_ and the moved lists, which works because those
    // members are declared, and so initialised, before them. The player's generator is seeded
    // apart from the round's, so the player's draws and the round's draws come from separate
    // sequences.
    AcidRainSoak(quint64 seed, WordList korean, WordList english)
        : roundRandom_(seed), player_(seed ^ 0xA5A5), korean_(std::move(korean)), english_(std::move(english)),
          typistKorean_(player_, korean_, KoreanCount), typistEnglish_(player_, english_, EnglishCount),
          round_(roundRandom_)
    {
        // The rain timer is registered once, here, and from then on only switched on and off
        // through rain_; it runs at the interval the round's own timer table gives for the rain
        // step.
        rain_ = schedule_.add(rainTimer().intervalMs, [this] { rainTick(); });
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Acid Rain");
        // The Korean list is chosen before anything runs, and the rain stays disabled until the
        // first startGame 1.5 s in.
        chooseList(true);
        schedule_.playerIn(1500, [this] { startGame(); });
        // check() is handed to runHour as the invariant test for the whole hour, so it must hold
        // at every point, including inside level messages and between games.
        runHour(schedule_, hour, [this] { check(); }, report);
        report.tally = QStringLiteral("%1 games, %2 words sent (%3 between games), %4 cleared, %5 level messages, "
                                      "highest level %6")
                           .arg(games_)
                           .arg(sent_)
                           .arg(typedBetween_)
                           .arg(cleared_)
                           .arg(levelMessages_)
                           .arg(highestLevel_);
        report.method = QStringLiteral("AcidRainRound ticked every %1 ms while the rain falls; Korean and English "
                                       "lists, the three difficulties, typists of 50 to 95 % accuracy at 0.4 to 3 s a "
                                       "word; Game over and level boxes closed after 1 to 4 s, the high scores now and "
                                       "then in mid-game, words typed between games")
                            .arg(rainTimer().intervalMs);
        return report;
    }

private:
    static constexpr int KoreanCount = 200;
    static constexpr int EnglishCount = 100;

    // The round's one timer; the screen's other only locks the choices.
    static const tavomi::AcidRainRound::Timer& rainTimer()
    {
        // Dereferenced without a test, so the round's timer table must hold an entry for the rain
        // step.
        return *timerFor(tavomi::AcidRainRound::Timers, tavomi::AcidRainRound::Step::Rain);
    }

    void chooseList(bool korean)
    {
        korean_mode_ = korean;
        // Changing the list leaves the round without rain, so the timer is stopped and the hit
        // count expected by check() starts again from zero.
        round_.chooseList(korean ? korean_ : english_, korean ? KoreanCount : EnglishCount);
        schedule_.setEnabled(rain_, false);
        expectedHits_ = 0;
    }

    void startGame()
    {
        // Between games the player may take the other list and another difficulty.
        if (player_.chance(0.2))
            chooseList(!korean_mode_);
        // The difficulty is drawn from the whole enum range on every start, not only when the list
        // changes.
        difficulty_ = static_cast<tavomi::Difficulty>(player_.below(tavomi::Difficulties));
        // Maps the draw onto 0.5 to 0.95: for example a draw of 0.6 gives 0.5 + 0.27 = 0.77.
        accuracy_ = 0.5 + 0.45 * player_.next();
        slowest_ = player_.between(400, 3000);
        round_.start(korean_mode_);
        expectedHits_ = 0;
        ++games_;
        schedule_.setEnabled(rain_, true);
        // Starts the typing chain; each typeWord schedules the next until the rain stops or a
        // level is reached.
        schedule_.playerIn(typist().pause(slowest_), [this] { typeWord(); });
    }

    Typist& typist() { return korean_mode_ ? typistKorean_ : typistEnglish_; }

    void rainTick()
    {
        const tavomi::AcidRainRound::TickReport report = round_.tick(difficulty_);
        // A nonnegative overAt marks the end of the game: the round must then be Stopped with no
        // lives left, and the rain timer is switched off before the Game over box is closed.
        if (report.overAt >= 0) {
            if (round_.phase() != tavomi::AcidRainRound::Phase::Stopped)
                fail(QStringLiteral("the game ended at slot %1 but the phase is not Stopped").arg(report.overAt));
            if (round_.lives() > 0)
                fail(QStringLiteral("the game ended with %1 lives left").arg(round_.lives()));
            schedule_.setEnabled(rain_, false);
            // "Game over", then now and then the high scores, then the next game.
            schedule_.playerIn(player_.between(1000, 4000), [this] {
                // In three closings out of ten the high scores are opened as well, which stops the
                // round before the next game.
                if (player_.chance(0.3))
                    round_.stop();
                afterGame();
            });
        }
        // The bounds check runs only while the game goes on, because slots at the moment of Game
        // over may lie past the ground.
        for (int i = 0; i < tavomi::AcidRainRound::Slots && report.overAt < 0; ++i) {
            const int top = round_.slot(i).top;
            if (top < 0 || top > tavomi::AcidRainRound::Ground)
                fail(QStringLiteral("slot %1 stands at %2 twips after a tick").arg(i).arg(top));
        }
    }

    void typeWord()
    {
        // Ends a stale chain: a typeWord left scheduled across a Game over, the high scores or a
        // level message does nothing, and closing a level message starts a fresh chain, so two
        // chains never type at once.
        if (!round_.raining())
            return;
        if (player_.chance(0.005)) {
            // The high scores in mid-game: the rain stops where it is.
            round_.stop();
            schedule_.setEnabled(rain_, false);
            schedule_.playerIn(player_.between(1000, 4000), [this] { afterGame(); });
            return;
        }
        // When sendWord reaches a level, the message's closing restarts typing, so no next word is
        // scheduled here.
        if (!sendWord())
            schedule_.playerIn(typist().pause(slowest_), [this] { typeWord(); });
    }

    // Between games the box still takes words, and they still count: now and then the player
    // types a few before the next start. A level reached that way starts the rain again.
    void afterGame()
    {
        if (player_.chance(0.3))
            typeBetweenGames(1 + player_.below(5));
        else
            schedule_.playerIn(player_.between(500, 3000), [this] { startGame(); });
    }

    void typeBetweenGames(int words)
    {
        // The count drops by one for each word sent; at zero the next game is scheduled, so each
        // call sends at most one word.
        if (words == 0) {
            schedule_.playerIn(player_.between(500, 3000), [this] { startGame(); });
            return;
        }
        ++typedBetween_;
        // A level reached between games hands control to the level message, which starts the rain
        // and the typing chain, and no further start is scheduled from here.
        if (!sendWord())
            schedule_.playerIn(typist().pause(slowest_), [this, words] { typeBetweenGames(words - 1); });
    }

    // One word sent: a word seen on the screen, typed right or wrong. True when it reached a
    // level, whose message is closed later and the rain goes on.
    bool sendWord()
    {
        QString meant;
        // Up to seven slots are sampled at random; if none of them is visible, meant stays empty
        // and the typist is given an empty word.
        for (int tries = 0; tries < 7 && meant.isEmpty(); ++tries) {
            const tavomi::AcidRainRound::Slot& s = round_.slot(player_.below(tavomi::AcidRainRound::Slots));
            if (s.visible)
                meant = s.word;
        }
        const QString typed = typist().type(meant, typist().kind(accuracy_));
        const tavomi::AcidRainRound::SubmitReport report = round_.submit(typed);
        ++sent_;
        cleared_ += report.cleared.size();
        // Kept alongside the round's own hit count so that check() can compare the two after every
        // step.
        expectedHits_ += static_cast<int>(report.cleared.size());
        for (int slot : report.cleared)
            if (slot < 0 || slot >= tavomi::AcidRainRound::Slots)
                fail(QStringLiteral("slot %1 cleared").arg(slot));
        if (report.levelReached.isEmpty())
            return false;
        if (round_.phase() != tavomi::AcidRainRound::Phase::LevelMessage)
            fail(QStringLiteral("level %1 reached outside its message").arg(report.levelReached));
        ++levelMessages_;
        schedule_.setEnabled(rain_, false);
        // While the box is open the rain is off; closing it records the level, turns the rain back
        // on and restarts the typing chain.
        schedule_.playerIn(player_.between(1000, 4000), [this] {
            round_.levelMessageClosed();
            highestLevel_ = std::max(highestLevel_, levelNumber(round_.level()));
            schedule_.setEnabled(rain_, true);
            schedule_.playerIn(typist().pause(slowest_), [this] { typeWord(); });
        });
        return true;
    }

    static int levelNumber(const QString& level)
    {
        // Takes the text before the first '단' as the level number, so "3단계" gives 3; text without
        // a leading number gives 0 and counts as 11.
        const int n = level.section(u'단', 0, 0).toInt();
        return n > 0 ? n : 11;  // "마지막 단계"
    }

    void check()
    {
        using Phase = tavomi::AcidRainRound::Phase;
        const Phase phase = round_.phase();
        if (phase != Phase::Ready && phase != Phase::Raining && phase != Phase::LevelMessage && phase != Phase::Stopped)
            fail(QStringLiteral("phase %1").arg(int(phase)));
        // The timer and the round must agree: the rain ticks exactly while the round reports
        // raining.
        if (round_.raining() != schedule_.enabled(rain_))
            fail(QStringLiteral("the rain timer runs %1 while the round is %2raining")
                     .arg(schedule_.enabled(rain_))
                     .arg(round_.raining() ? QString() : QStringLiteral("not ")));
        if (round_.hits() != expectedHits_)
            fail(QStringLiteral("%1 hits counted, %2 words cleared").arg(round_.hits()).arg(expectedHits_));
        // Lives may go below zero, but never by more than one per slot.
        if (round_.lives() > tavomi::AcidRainRound::Lives || round_.lives() < -tavomi::AcidRainRound::Slots)
            fail(QStringLiteral("%1 lives").arg(round_.lives()));
        // The rain step limit serves as a lookup of the level's name; a value of zero or less
        // marks a level the table does not know.
        if (tavomi::rainStepLimit(tavomi::Difficulty::Expert, round_.level()) <= 0)
            fail(QStringLiteral("unknown level \"%1\"").arg(round_.level()));
        for (int i = 0; i < tavomi::AcidRainRound::Slots; ++i) {
            const tavomi::AcidRainRound::Slot& s = round_.slot(i);
            if (s.word.trimmed().isEmpty())
                fail(QStringLiteral("slot %1 holds a blank word").arg(i));
            // Between ticks a slot may lie up to 50 twips past the ground; right after a tick,
            // rainTick holds it to the ground itself.
            if (s.top < 0 || s.top > tavomi::AcidRainRound::Ground + 50)
                fail(QStringLiteral("slot %1 at %2 twips").arg(i).arg(s.top));
        }
    }

    [[noreturn]] void fail(const QString& what) { fault(QStringLiteral("Acid Rain"), schedule_.now(), what); }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList korean_, english_;
    Typist typistKorean_, typistEnglish_;
    tavomi::AcidRainRound round_;
    Schedule schedule_;
    int rain_ = -1;
    bool korean_mode_ = true;
    tavomi::Difficulty difficulty_ = tavomi::Difficulty::Intermediate;
    double accuracy_ = 0.8;
    Ms slowest_ = 2000;
    int expectedHits_ = 0;
    int games_ = 0;
    qint64 sent_ = 0, cleared_ = 0;
    int levelMessages_ = 0;
    int highestLevel_ = 1;
    int typedBetween_ = 0;
};

}  // namespace

Report soakAcidRain(quint64 seed, const WordList& korean, const WordList& english, Ms hour)
{
    // Each call builds a fresh soak, so each run starts from its seed alone.
    return AcidRainSoak(seed, korean, english).run(hour);
}

}  // namespace suite::soak
