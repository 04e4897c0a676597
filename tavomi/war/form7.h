#pragma once
// War (전쟁): typed words march as soldiers and push the front line.
#include "shared/core/formtimer.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/sound.h"
#include "tavomi/screen/modescreen.h"
#include "tavomi/war/warround.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <memory>

namespace suite::tavomi {

// The war's screen: the round's line, soldiers, word and score in its controls, moved by the
// timers of the round's table (the line, twelve soldier slots, the enemy strength, two enemy
// slots and the settings lock), and what the round reports turned into messages, boxes, sounds
// and speech.
class Form7 : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Units = WarRound::Units;
    static constexpr int Enemies = WarRound::Enemies;

    explicit Form7(ScreenHost& menu);

    // The number of the timer that marches a player's slot, and an enemy's.
    static int unitTimer(int slot);
    static int enemyTimer(int slot);

    // Handlers, named as the form's events.
    void Label14Click();  // "GO click"
    void Label15Click();  // "Re set"
    void Timer1Tick();    // the front line
    void unitTick(int slot);
    void enemyTick(int slot);
    void Timer14Tick();   // the enemy strength
    void Timer17Tick();   // the settings lock
    void Text1KeyPress(int& keyAscii);

    const WarRound& round() const { return round_; }
    // The front line's left edge in twips, kept exactly (the shape shows it to the pixel).
    int lineLeft() const { return round_.line(); }

    // Controls, bottom-most first as they stack (Image1 and the back hot-spot come from the
    // mode screen).
    QFrame* Shape1;
    std::array<QLabel*, Units> Label1{};
    std::array<QLabel*, Enemies> Label13{};
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label9;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* Label10;
    QLabel* Label12;
    QLabel* Label11;
    HangulTextBox* Text1;
    HotSpot* Label14;
    HotSpot* Label15;
    HotSpot* Label16;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    std::unique_ptr<SoundPlayer> mid11;
    std::unique_ptr<SoundPlayer> mid12;
    std::array<FormTimer*, WarRound::Timers.back().number + 1> Timer{};  // Timer1 to Timer17 at their own numbers

private:
    void load();
    void runStep(const WarRound::Timer& timer);
    void setGameTimers(bool on);  // all but the settings lock
    int creep() const;
    bool wordSpeech() const;
    bool messageSpeech() const;
    void speakWord();
    void setMessage(const QString& text);
    void lose(int score);
    void win(int score);
    void recordWar(const QString& outcome, int score);  // the war's end, to the records
    void clearField();
    void showLine();
    void showMeeting(SoundPlayer& sound, const QString& message);
    void showUnit(int slot);
    void showEnemy(int slot);
    static void showSoldier(QLabel* label, const WarRound::Soldier& soldier);

    WarRound round_;
    bool closed_ = false;  // unloaded: an end box that was open when it closed changes nothing more
};

}  // namespace suite::tavomi
