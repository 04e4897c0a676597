// The character's pop-up menu in the typing program, and the timer of the hand-over to the clock.
#include "tavomi/menu/form2.h"

#include "shared/core/text/programfolder.h"

namespace suite::tavomi {

Form2::Form2(Assistant& character, Dialogs& dialogs, Programs& programs, FormTimer& exitTimer)
    : character_(character), dialogs_(dialogs), programs_(programs), exitTimer_(exitTimer)
{
    setWindowTitle(QStringLiteral("점수"));
    Menu = new QMenu(QStringLiteral("Menu"), this);
    muhideshow = Menu->addAction(QStringLiteral("숨기 - 보이기"), this, &Form2::muhideshowClick);
    Menu->addSeparator();
    murecords = Menu->addAction(QStringLiteral("기록 보기"), this, &Form2::recordsRequested);
    Menu->addSeparator();
    // The shortcuts are only shown: the form never has the focus.
    mumenu = Menu->addAction(QStringLiteral("메인"), this, &Form2::mumenuClick);
    mumenu->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    Menu->addSeparator();
    muend = Menu->addAction(QStringLiteral("종료하기"), this, &Form2::muendClick);
    muend->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));

    Timer1 = new FormTimer(this, 2100, false);
    connect(Timer1, &FormTimer::tick, this, &Form2::Timer1Tick);
}

void Form2::popupAt(const QPoint& global)
{
    muhideshow->setText(character_.isVisible() ? QStringLiteral("숨기") : QStringLiteral("보이기"));
    Menu->popup(global);
}

void Form2::muhideshowClick()
{
    if (character_.isVisible())
        character_.hide();
    else
        character_.show();
    emit characterShownOrHidden();
}

// Announced whether or not the effects are on: the user must know why the window goes.
void Form2::handOver()
{
    character_.stop();
    character_.speak(QStringLiteral("메인프로그램을 실행합니다."));
    Timer1->setEnabled(true);
}

void Form2::Timer1Tick()
{
    programs_.start(programPath(QStringLiteral("\\Kairel.exe")));
    Timer1->setEnabled(false);
    programs_.quit();
}

void Form2::confirmedExit()
{
    character_.stop();
    if (!confirmExit(dialogs_))
        return;
    exitTimer_.setEnabled(true);
    character_.play(QStringLiteral("GetAttentionContinued"));
}

}  // namespace suite::tavomi
