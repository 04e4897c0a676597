/*
 * Builds the top-level window that carries a BubbleForm and its controls, and shows it next to the
 * character. The constructor sizes the window and creates the form. showBeside asks placeBubble
 * for a spot and a quadrant, sets the quadrant on the form, cuts the mask and shows the window.
 * Derived windows add controls to the form through the protected helpers, and Escape clicks the
 * button given to setEscapeButton while that button is visible.
 */
#include "shared/core/bubble/bubblewindow.h"

#include "shared/core/assistant.h"
#include "shared/core/bubble/bubblebutton.h"
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/bubble/bubbleplacement.h"
#include "shared/core/koreanui.h"
#include "shared/core/translucent/seethrough.h"
#include "shared/core/twips.h"

#include <QKeyEvent>
#include <QLabel>

namespace suite {

BubbleWindow::BubbleWindow(int widthTwips, int heightTwips, const QRect& outlineTwips, const QColor& back,
                           const QColor& border)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The outline cuts the bubble out of its window (present()); a Wayland compositor does not
    // cut a window by its outline, so there the bubble's window is clear around it instead.
    if (desktopComposesWindows())
        setAttribute(Qt::WA_TranslucentBackground);
    // The window's size is fixed in pixels, converted from the twips the caller gives.
    setFixedSize(px(widthTwips), px(heightTwips));
    asBubbleForm1 = new BubbleForm(this, outlineTwips, back, border);
}

void BubbleWindow::showBeside(Assistant& character, const QPoint& home, const QSize& screenPixels)
{
    // The window's pixel size goes back to twips for placeBubble, while the character's size stays
    // in pixels.
    const BubblePlace place = placeBubble(character.isVisible(), {character.width(), character.height()}, home,
                                          screenPixels, size() * TwipsPerPixel);
    move(px(place.twips.x()), px(place.twips.y()));
    // The quadrant is set before present(), so the mask is cut from the outline with the new tail.
    asBubbleForm1->setQuadrant(place.quadrant);
    character.setBalloonStyle(0);
    setVisible(true);
    asBubbleForm1->present();
    show();
}

QLabel* BubbleWindow::addRightClickHint(const QColor& text, const QColor& back)
{
    auto* line = new QLabel(QStringLiteral("케릭터에 마우스 오른쪽 버튼을 누르면 메뉴에서도 선택하실수 있습니다."),
                            asBubbleForm1);
    // The geometry is in twips relative to the bubble form, not to the window.
    line->setGeometry(twipsRect(240, 120, 2055, 615));
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(screenFont(QStringLiteral("굴림"), 8));
    // The colours enter the style sheet as #rrggbb names.
    line->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(text.name(), back.name()));
    return line;
}

BubbleButton* BubbleWindow::addButton(const QRect& twips, const QString& caption)
{
    // The button gets the form's back colour, so it sits on the bubble's own fill.
    auto* button = new BubbleButton(asBubbleForm1, twips, caption, asBubbleForm1->backColor());
    button->setFont(screenFont(QStringLiteral("굴림"), 9));
    return button;
}

void BubbleWindow::keyPressEvent(QKeyEvent* event)
{
    // With no escape button, or with it hidden, Escape goes on to QWidget's default handling like
    // any other key.
    if (event->key() == Qt::Key_Escape && escapeButton_ && escapeButton_->isVisible()) {
        escapeButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace suite
