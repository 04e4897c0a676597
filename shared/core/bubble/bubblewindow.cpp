#include "bubblewindow.h"

#include "assistant.h"
#include "bubbleform.h"
#include "bubbleplacement.h"
#include "twips.h"

namespace suite {

BubbleWindow::BubbleWindow(int widthTwips, int heightTwips, const QRect& outlineTwips, const QColor& back,
                           const QColor& border)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(px(widthTwips), px(heightTwips));
    asBubbleForm1 = new BubbleForm(this, outlineTwips, back, border);
}

void BubbleWindow::showBeside(Assistant& character, const QPoint& home, const QSize& screenPixels)
{
    const BubblePlace place = placeBubble(character.isVisible(), {character.width(), character.height()}, home,
                                          screenPixels, size() * TwipsPerPixel);
    move(px(place.twips.x()), px(place.twips.y()));
    asBubbleForm1->setQuadrant(place.quadrant);
    character.setBalloonStyle(0);
    setVisible(true);
    asBubbleForm1->present();
    show();
}

}  // namespace suite
