#pragma once
// The running race (달리기): six runners, the sixth thrown forward by the words the player types.
#include "shared/core/formtimer.h"
#include "shared/core/hangul/hangultextbox.h"
#include "tavomi/race/raceround.h"
#include "tavomi/screen/modescreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <array>

namespace suite::tavomi {

// A runner's picture on the track: one of its running pictures, drawn with the track showing
// around the figure.
class RunnerPicture : public QWidget {
public:
    RunnerPicture(QWidget* parent, const QRect& twips);
    // Shows this picture; nothing is repainted when it is the one shown already.
    void setFrame(const QPixmap* frame);
    const QPixmap* frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* frame_ = nullptr;
};

// The race's screen: the round's runners, places, word, commentary and records in its controls,
// each of the round's steps driven by its own timer, and what the round reports turned into
// speech and the sending-off box. The 24 running pictures are read once when the window opens.
class Form9 : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Runners = RaceRound::Runners;
    // Where a runner's picture stands when the race opens, in twips: at the start line, the
    // lanes one runner's height apart from the first.
    static constexpr int RunnerSize = 480;
    static constexpr int FirstLaneTop = 360;
    static constexpr QRect runnerAtStart(int runner)
    {
        return {RaceRound::StartLine, FirstLaneTop + RunnerSize * runner, RunnerSize, RunnerSize};
    }

    explicit Form9(ScreenHost& menu);

    // Handlers, named as the form's events.
    void Label17Click();  // "GO click"
    void Label27Click();  // "Re set"
    void Text1KeyPress(int& keyAscii);
    void RunnerTick(int runner);  // Timer1 to Timer5: runners 0 to 4
    void Timer6Tick();            // the player's finish watch
    void Timer7Tick();            // the pace
    void Timer8Tick();            // the commentary and the sending-off
    void Timer9Tick();            // the race clock
    void Timer11Tick();           // the animation
    void Timer12Tick();           // the settings lock

    const RaceRound& round() const { return round_; }
    // The running picture of runner (0 to 5) and frame (1 to 4), as read when the window opened.
    const QPixmap* frame(int runner, int frame) const;

    // Controls, bottom-most first as they stack (the background Image8 and the back hot-spot
    // Label10 come from the mode screen).
    Picture* Image8;
    std::array<QLabel*, 6> Label28{};        // the lane marks, at their own indexes
    std::array<RunnerPicture*, 7> Image{};   // Image1 to Image6 at their own numbers
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;         // places
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;   // times
    QLabel* Label2;
    QLabel* Label1;
    HangulTextBox* Text1;
    QLabel* Label9;
    QLabel *Label18, *Label19, *Label20;  // record board headings
    QLabel *Label24, *Label25, *Label26;  // record holders
    QLabel *Label21, *Label22, *Label23;  // record times
    HotSpot* Label17;
    HotSpot* Label27;
    HotSpot* Label10;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    FormTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6;
    FormTimer *Timer7, *Timer8, *Timer9, *Timer11, *Timer12;

private:
    void loadFrames();
    void chooseDifficulty();
    void runStep(const RaceRound::Timer& timer);
    void afterStep(int runner, const RaceRound::Finish& finish);
    void showRound();
    void showRunners();
    void runTimers();
    void stopTimers();
    void speakWord();
    bool wordSpeech() const;
    bool commentarySpeech() const;

    RaceRound round_;
    std::array<std::array<QPixmap, RaceRound::Frames>, Runners> frames_;
    std::array<QLabel*, Runners> places_{};
    std::array<QLabel*, Runners> times_{};
    std::array<FormTimer*, RaceRound::Timers.back().number + 1> timers_{};  // by their own numbers
    std::array<QLabel*, Difficulties> recordTimes_{};
    std::array<QLabel*, Difficulties> recordHolders_{};
};

}  // namespace suite::tavomi
