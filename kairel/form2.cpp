// Kairel's about bubble: its six lines and the reading of them, Korean then Latin letters.
#include "kairel/form2.h"

#include "places/kairel_places.h"
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/koreanui.h"
#include "shared/core/twips.h"

#include <QCloseEvent>

namespace suite::kairel {
namespace {

const quint32 LightGreen = 12648384;

using Places = places::KairelAbout;

}  // namespace

// Name, school, department and year, date of making, mail and home page: here the suite and
// its team, never a person.
QString aboutLines()
{
    const QString cr(QChar(13));
    return QStringLiteral("만든이: Tavomi 제작팀") + cr + cr + cr + QStringLiteral("소속: 한글 타자 모음 프로젝트") + cr + cr
           + QStringLiteral("담당: 시계와 알람, 1년차") + cr + cr + QStringLiteral("만든 날: 2026년 12월") + cr + cr
           + QStringLiteral("메일: team@tavomi.example") + cr + cr + QStringLiteral("누리집: http://tavomi.example");
}

QString aboutKoreanSentence()
{
    return QStringLiteral("이 프로그램은 한글 타자 모음 프로젝트의 타보미 제작팀이 이천이십육년 십이월에 만들었습니다.");
}

QString aboutLatinSentence()
{
    return QStringLiteral("Mail: team at tavomi dot example. Home page: tavomi dot example.");
}

Form2::Form2(Assistant& assistant)
    : BubbleWindow(Places::Window.width(), Places::Window.height(), Places::asBubbleForm1, bgrColor(LightGreen), Qt::black), assistant_(assistant)
{
    Label1 = new QLabel(asBubbleForm1);
    Label1->move(twipsRect(Places::Label1).topLeft());  // as large as its text
    Label1->setStyleSheet(QStringLiteral("background: %1;").arg(bgrColor(0x00C0FFC0).name()));
    Label1->setFont(screenFont(QStringLiteral("굴림"), 9));
    Timer1 = new FormTimer(this, 500, false);
    connect(Timer1, &FormTimer::tick, this, &Form2::Timer1Tick);
    asAssisPopup1 = new BubbleButton(asBubbleForm1, Places::asAssisPopup1, QStringLiteral("확 인"),
                                     bgrColor(LightGreen));
    asAssisPopup1->setFont(screenFont(QStringLiteral("바탕체"), 9.75));
    connect(asAssisPopup1, &BubbleButton::clicked, this, &Form2::asAssisPopup1Click);
    // The caption is spaced out for its looks; a screen reader reads the word.
    asAssisPopup1->setAccessibleName(QStringLiteral("확인"));
    asAssisPopup1->setAccessibleDescription(QStringLiteral("말풍선을 닫습니다 (Esc)"));
    setEscapeButton(asAssisPopup1);
    setAccessibleName(QStringLiteral("만든이"));

    // Load: the spoken part runs once, from the first showing.
    aboutTick = 0;
    Timer1->setEnabled(true);
    Label1->setText(QString(aboutLines()).replace(QChar(13), QChar(10)));
    Label1->adjustSize();
}

void Form2::Timer1Tick()
{
    Assistant& agent = assistant_;
    ++aboutTick;
    if (aboutTick == 1) {
        agent.play(QStringLiteral("Read"));
        agent.setLanguageId(Assistant::Korean);
        agent.speak(aboutKoreanSentence());
    } else if (aboutTick == 21) {
        agent.setLanguageId(Assistant::English);
        agent.speak(aboutLatinSentence());
    } else if (aboutTick == 33) {
        agent.play(QStringLiteral("Alert"));
        // Back to Korean, or every later announcement would be read by the English voice.
        agent.setLanguageId(Assistant::Korean);
        aboutTick = 0;
        Timer1->setEnabled(false);
    }
}

void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    asAssisPopup1Click();
}

void Form2::asAssisPopup1Click()
{
    Assistant& agent = assistant_;
    agent.stop();
    agent.play(QStringLiteral("Alert"));
    agent.setLanguageId(Assistant::Korean);
    hide();
    Timer1->setEnabled(false);
    emit dismissed();
}

}  // namespace suite::kairel
