#pragma once
// Tavomi's main menu (mumain, 타자 프로그램): every mode, the option panel and the way out.
#include "shared/core/characterreach.h"
#include "shared/core/formtimer.h"
#include "shared/core/hangul/layoutchoice.h"
#include "shared/core/hotspot.h"
#include "shared/core/picture.h"
#include "shared/core/services.h"
#include "tavomi/drills/passagestate.h"
#include "tavomi/menu/backgroundmusic.h"
#include "tavomi/menu/form12.h"
#include "tavomi/menu/form2.h"
#include "tavomi/records/recordwriter.h"
#include "tavomi/screen/screenhost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace suite::tavomi {

// Builds a mode's window on its host; the main menu shows it.
using ScreenFactory = std::function<ModeScreen*(Screen, ScreenHost&)>;

// The main menu: the hub of the typing program. It owns the character's home, the effects
// switch Option12 and the exit timer Timer1; every mode window is shown over it.
class mumain : public QWidget, public ScreenHost {
    Q_OBJECT
public:
    // records: where the screens' finished units go and what "기록" shows; none keeps nothing.
    mumain(Services& services, ScreenFactory factory, const QSize& screenPixels, RecordWriter* records = nullptr);
    ~mumain() override;

    // What its screens may ask of it.
    Services& services() override { return services_; }
    bool effectsOn() const override { return Option12->isChecked(); }
    void showMenu() override;  // visible and in front
    PassageState& passageState() override { return passages; }
    ModeScreen* openScreen(Screen screen) override;
    Recorder& recorder() override;

    // The exit timer: a form that wants the program to end after a short pause enables it.
    FormTimer* exitTimer() { return Timer1; }
    ModeScreen* openedScreen(Screen screen) const;
    QWidget* recordsWindow() const { return recordsWindow_.data(); }  // the records window, once opened

    // Handlers, named as the form's events.
    void Picture1MouseMove();
    void Label1Click();   // closes the option panel
    void Label10Click();  // opens the option panel
    void Label11Click();  // "end"
    void Label12Click();  // "h"
    void Label15Click();  // "기록": the typing records
    void Timer1Tick();
    void Check1Click();            // "효과음 끄기"
    void Check2Click();            // "배경음 끄기"
    void trackBoxClick(int box);   // Check3 to Check10
    void layoutClick(int index);   // a keyboard layout chosen: kept, and drawn on the menu
    void agentCharacterClick(int button, int shift, int x, int y);
    // The keyboard's ways to the character's menu (Menu key, Shift+F10) and the help bubble (F1).
    void characterMenuByKey();
    void helpBubbleByKey();
    // The menu's entries in their keyboard order: the left column, the right column, then
    // "기록", "h", "option" and "end".
    std::array<HotSpot*, 12> entries() const;

    BackgroundMusic& music() { return *music_; }
    Form2* form2() const { return form2_; }
    Form12* form12() const { return form12_; }

    int homeLeft = 0;
    int homeTop = 0;
    // The passage of the long-text drill and the typing test: it outlives their screens.
    PassageState passages;

    // Controls, bottom-most first as they stack.
    Picture* Picture1;
    HotSpot* Label4;
    HotSpot* Label5;
    Picture* Image1;
    Picture* Image2;
    HotSpot* Label2;
    HotSpot* Label3;
    HotSpot* Label13;
    HotSpot* Label14;
    Picture* Image3;
    HotSpot* Label6;
    HotSpot* Label7;
    HotSpot* Label8;
    HotSpot* Label9;
    HotSpot* Label10;
    HotSpot* Label11;
    HotSpot* Label12;
    Picture* Image6;   // "기록" highlighted
    HotSpot* Label15;  // "기록"
    Picture* Image4;
    Picture* Image5;
    HotSpot* Label1;
    std::array<QCheckBox*, 11> Check{};  // Check1 to Check10 at their own numbers
    QRadioButton* Option12;
    QRadioButton* Option13;
    // The keyboard layout the Hangul boxes compose on: 두벌식, 세벌식 최종, 세벌식 390.
    std::array<QRadioButton*, 3> Layout{};
    FormTimer* Timer1;
    // The repeat timers of the eight tracks, Timer2 to Timer9 at their own numbers.
    std::array<FormTimer*, 10> Timer{};
    // Music players mid2 and mid4 to mid10 (mid3 does not exist).
    std::array<std::unique_ptr<SoundPlayer>, 11> mid;

signals:
    void menuShown();

protected:
    // Closing the main menu from the window manager ends the program as "end" does.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void load();
    void startCharacter();
    void hover(HotSpot* label, Picture* image, const QString& relativePath);
    void musicPlayersClose();
    void makeKeyboard();

    Services& services_;
    ScreenFactory factory_;
    QSize screen_;
    std::array<QPointer<ModeScreen>, 10> opened_;
    std::unique_ptr<BackgroundMusic> music_;
    Form2* form2_ = nullptr;
    QPointer<Form12> form12_;
    QButtonGroup* layoutGroup_ = nullptr;  // apart from Option12 and Option13
    KeyboardLayoutChoice layoutChoice_;
    bool bubbleInFrontOnActivation_ = false;
    CharacterReach* reach_ = nullptr;
    RecordWriter* records_ = nullptr;
    NoRecorder noRecorder_;
    QPointer<QWidget> recordsWindow_;
};

}  // namespace suite::tavomi
