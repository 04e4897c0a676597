#pragma once
// The character's pop-up menu in the typing program, and the timer of the hand-over to the clock.
#include "shared/core/assistant.h"
#include "shared/core/dialogs.h"
#include "shared/core/formtimer.h"
#include "shared/core/programs.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace suite::tavomi {

// The two ways out of the typing program that the character offers, from its menu and from the
// help bubble alike.
class WaysOut {
public:
    virtual void handOver() = 0;       // "메인": on to the clock program
    virtual void confirmedExit() = 0;  // "종료하기": asked first
protected:
    ~WaysOut() = default;
};

// Never shown: it carries the menu `Menu` the main menu pops up where the character was
// right-clicked, and `Timer1`, the 2.1 s pause between the hand-over's announcement and the
// clock program's start. The confirmed exit ends the program through the main menu's exit timer.
class Form2 : public QWidget, public WaysOut {
    Q_OBJECT
public:
    Form2(Assistant& character, Dialogs& dialogs, Programs& programs, FormTimer& exitTimer);

    // Opens the menu at a screen point, its first item saying what it will do now.
    void popupAt(const QPoint& global);

    void muhideshowClick();
    void mumenuClick() { handOver(); }
    void muendClick() { confirmedExit(); }
    void Timer1Tick();

    void handOver() override;
    void confirmedExit() override;

    QMenu* Menu;
    QAction* muhideshow;
    QAction* murecords;  // "기록 보기": the typing records window
    QAction* mumenu;
    QAction* muend;
    FormTimer* Timer1;

signals:
    // The character was hidden or shown from the menu.
    void characterShownOrHidden();
    // "기록 보기" was chosen: the main menu opens the records window.
    void recordsRequested();

private:
    Assistant& character_;
    Dialogs& dialogs_;
    Programs& programs_;
    FormTimer& exitTimer_;
};

}  // namespace suite::tavomi
