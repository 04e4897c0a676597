// The launcher's window: the five installer rows, finish, exit, the two check boxes and the
// dialogue line running below its edge.
#pragma once
#include "portavo/dialogueline.h"
#include "portavo/flagfile.h"
#include "portavo/hoverzones.h"
#include "portavo/installers.h"
#include "portavo/picturebutton.h"
#include "shared/core/dialogs.h"
#include "shared/core/formtimer.h"
#include "shared/core/hotspot.h"
#include "shared/core/picture.h"
#include "shared/core/programs.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

namespace suite::portavo {

class Form2;

// The launcher, the program's first form. On a machine whose flag file holds 1 it starts Kairel
// and ends without showing anything; otherwise it shows itself and the notice window: a click
// on a row starts that row's installer, finish records the installation and starts Kairel, exit
// ends. The dialogue line repeats below the window's edge for as long as it is open, and once
// installers 2 to 5 have been started, the first letter of its next cycle checks Check1.
// Without a mouse: the notice has the keyboard first; once it is closed the launcher takes it,
// on the first row, and Tab, Shift+Tab and the arrows go through finish, exit, the rows and the
// check boxes, Enter and Space doing what a click does.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(Dialogs& dialogs, Programs& programs,
          TranslucentWindow::ScreenGrab grab = TranslucentWindow::grabScreen);
    ~Form1() override;

    // The flag file held 1 at start: Kairel was started and the program asked to end.
    bool handedOver() const { return handedOver_; }
    qint16 installedFlag() const { return installedFlag_; }
    Form2* form2() const;  // the notice window; null once unloaded

    // Handlers, named as the form's events.
    void Image1MouseMove();           // the background
    void Image2Click();               // finish
    void Image3Click();               // exit
    void installerClick(int row);     // Label2, Label4 to Label7: rows 0 to 4
    void installerMouseMove(int row);
    void Check1Click();               // every change of Check1, by the user or the program
    void Timer1Tick();
    void Timer2Tick();
    void 순차Tick();
    void 올라가라Tick();

    // Controls, bottom-most first as they stack.
    Picture* Image1;
    Picture* Image4;
    PictureButton* Image2;
    PictureButton* Image3;
    HotSpot* Label2;
    HotSpot* Label4;
    HotSpot* Label5;
    HotSpot* Label6;
    HotSpot* Label7;
    QLabel* Label3;
    QFrame* Line1;
    QCheckBox* Check2;
    QCheckBox* Check1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    std::vector<QLabel*> Label1;  // the letters; Label1[0] the one they are copied from

    FormTimer* Timer1;    // starts a cycle of the dialogue line
    FormTimer* Timer2;    // loads the hover picture
    FormTimer* 순차;      // adds the next letter
    FormTimer* 올라가라;  // changes the letters' shade

    // The installer rows' hot areas in table order.
    std::array<HotSpot*, Installers::Count> rows() const { return {Label2, Label4, Label5, Label6, Label7}; }

protected:
    // Closing the window from the window manager asks, as exit does.
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void makeKeyboardReachable();
    void noticeGone();
    void writeFlag();
    void startKairel();
    void endCycle();
    void setLetterGrey(QLabel* letter, int grey);
    void warn(const QString& text);

    Dialogs& dialogs_;
    Programs& programs_;
    TranslucentWindow::ScreenGrab grab_;
    FlagFile flag_;
    qint16 installedFlag_ = 0;
    bool handedOver_ = false;
    bool warningOpen_ = false;
    Installers installers_;
    HoverZones hover_;
    DialogueLine dialogue_;
    QPointer<Form2> form2_;
};

}  // namespace suite::portavo
