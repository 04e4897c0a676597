// The launcher's notice window: its picture and the close area drawn in it.
#include "portavo/form2.h"

#include "places/portavo_places.h"
#include "portavo/focusring.h"
#include "shared/core/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace suite::portavo {

using Places = places::PortavoNotice;

Form2::Form2(ScreenGrab grab) : TranslucentWindow(Places::Window.width(), Places::Window.height(), std::move(grab))
{
    setWindowTitle(QStringLiteral("공지"));
    setDraggable(true);
    Image1 = new HotSpot(Picture1, Places::Image1, Qt::PointingHandCursor);
    connect(Image1, &HotSpot::clicked, this, &Form2::Image1Click);
    // The click area reaches past the picture's edge: the focus is shown by a ring around the
    // word "닫기" as drawn.
    Image1->makeButton(QStringLiteral("닫기"), QStringLiteral("알림 창을 닫고 Portavo 창으로 돌아갑니다 (Esc)"),
                       KeyboardButton::Mark::Hover);
    new FocusRing(Image1, Picture1, twipsRect(Places::CloseMark).adjusted(-3, -3, 3, 3));
    // The close area is the notice's only control: it has the focus whenever the notice has.
    Image1->setFocus();
    setAccessibleName(QStringLiteral("알림"));
    setAccessibleDescription(noticeText());
    loadPicture(QStringLiteral("\\image\\공지1.bmp"));
}

QString Form2::noticeText()
{
    return QStringLiteral("Portavo에 오신 것을 환영합니다. Portavo 창의 다섯 항목은 이 컴퓨터에 필요한 구성 요소를 하나씩 "
                          "확인하고, 빠진 것은 설치 명령을 알려 줍니다. 모두 갖추었으면 '설치 마침'을 누르세요. 다음부터는 "
                          "시계 Kairel이 바로 시작됩니다.");
}

void Form2::unload()
{
    hide();
    deleteLater();
    emit unloaded();
}

void Form2::Image1Click() { unload(); }

void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Image1Click();
        return;
    }
    TranslucentWindow::keyPressEvent(event);
}

}  // namespace suite::portavo
