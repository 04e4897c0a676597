// Kairel's main window: the clock, the alarm entry, its menu and the hand-over to typing.
#pragma once
#include "kairel/alarmfiring.h"
#include "kairel/alarmslots.h"
#include "kairel/form3.h"
#include "kairel/form4.h"
#include "kairel/glyphlabel.h"
#include "shared/core/characterreach.h"
#include "shared/core/formtimer.h"
#include "shared/core/hangul/layoutchoice.h"
#include "shared/core/hotspot.h"
#include "shared/core/picture.h"
#include "shared/core/services.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>
#include <memory>

class QKeyEvent;

namespace suite {
class HangulTextBox;
}

namespace suite::kairel {

class Form2;
class Form5;
class Form6;

// The main window "일정관리": the clock and the alarm entry. It is the program's first form and
// its hub: it owns the character and its home, the ten alarm slots and the pop-up menu, and its
// clock timer checks the alarms every second whether it is shown or not. The help tour and the
// alarm firing are units of their own; the list and the menu bubble reach it only through their
// owner interfaces. Without a mouse: its click areas and boxes go by Tab and the arrows, Enter
// and Space do what a click does, and the Menu key or Shift+F10 opens the character's menu from
// any of the program's windows.
class Form1 : public QWidget, private Form3::Owner, private Form4::Owner {
    Q_OBJECT
public:
    Form1(Services& services, const QSize& screenPixels,
          TranslucentWindow::ScreenGrab grab = TranslucentWindow::grabScreen);
    ~Form1() override;

    AlarmSlots& alarms() { return alarms_; }
    QSize screenPixels() const { return screen_; }

    // Forms reached through the main window; null while not loaded.
    Form2* form2() const;
    Form3* form3() const;
    Form4* form4() const;
    Form5* form5() const;
    Form6* form6() const;

    // Handlers, named as the form's events.
    void Label4Click();  // the alarm list
    void Label5Click();  // exit
    void Label6Click();  // collapse
    void Label8Click();  // expand
    void Label7Click();  // set
    void Combo2Click(int index);  // a keyboard layout chosen for the message box, and kept
    void aksemsdlClick();
    void mutimeClick();
    void muxkwkClick();
    void mutlrksdkfflackdClick();
    void muhelpClick();
    void muhideshowClick();
    void muendClick();
    // The Menu key or Shift+F10 in any of the program's windows.
    static bool opensMenu(const QKeyEvent& key);
    void agentCharacterClick(int button, int shift, int x, int y);
    void agentReturnHome();
    void Timer1Tick();
    void Timer2Tick();
    void Timer3Tick();
    void followLayoutChoices();  // window height by Check2, message field by Option2
    void Timer5Tick();
    void Timer6Tick();

    int homeLeft = 0;
    int homeTop = 0;

    // Controls, bottom-most first as they stack.
    Picture* Image1;
    GlyphLabel* Label1;  // the clock
    HotSpot* Label4;
    HotSpot* Label5;
    HotSpot* Label6;
    Picture* Image2;
    HotSpot* Label8;
    QCheckBox* Check2;
    QComboBox* Combo1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QRadioButton* Option1;
    QRadioButton* Option2;
    HangulTextBox* Text3;
    QComboBox* Combo2;  // the keyboard layout Text3 composes with
    HotSpot* Label7;
    QLineEdit* Text4;
    std::unique_ptr<SoundPlayer> midcall;
    std::unique_ptr<SoundPlayer> midend;

    QMenu* Menu;
    QAction* aksemsdl;
    QAction* mutime;
    QAction* muxkwk;
    QAction* mutlrksdkfflackd;
    QAction* muhelp;
    QAction* muhideshow;
    QAction* muend;

    FormTimer* Timer1;  // exit delay
    FormTimer* Timer2;  // hand-over delay
    FormTimer* Timer3;  // "Alert" after the greeting
    FormTimer* Timer5;  // splash delay
    FormTimer* Timer6;  // clock and alarms
    // The menu's way back while the character is hidden.
    CharacterReach* reach;

protected:
    // Closing the main window asks, as "끝내기" does; the window stays unless the user quits.
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void buildMenu();
    void makeKeyboardReachable();
    // The character's menu opened from the keyboard, beside the character (or, while it is
    // hidden, over the window that has the keyboard), its first item chosen.
    void openMenuByKey();
    // Shows a window of the program with the keyboard; when it goes, the keyboard goes back to
    // the window that had it.
    void showWithKeyboard(QWidget* window);
    void giveKeyboardBack();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void startCharacter();
    void announce(const QString& text, FormTimer* delay);

    // For the list and the menu bubble.
    TypedAlarm typedAlarm() const override;
    void showMainWindow() override;
    void startTyping() override;
    void openSchedule() override;
    void menuClosed() override;

    Services& services_;
    QSize screen_;
    TranslucentWindow::ScreenGrab grab_;
    KeyboardLayoutChoice layoutChoice_;
    AlarmSlots alarms_;
    std::unique_ptr<AlarmFiring> firing_;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<Form4> form4_;
    QPointer<Form5> form5_;
    QPointer<Form6> form6_;
    QPointer<QWidget> keyboardReturn_;
};

}  // namespace suite::kairel
