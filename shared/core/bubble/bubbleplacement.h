#pragma once
#include <QPoint>
#include <QSize>

namespace suite {

// Where the character stands when it is at home: its frame 20 pixels inside the lower right
// corner of the screen (screen size in pixels: twips rounded, divided by 15).
QPoint characterHome(const QSize& screenPixels, const QSize& characterSize);

// Which side of a bubble faces the character: 0 the character's home lies in the lower right
// quarter of the screen, 1 lower left, 4 upper left, 5 upper right.
struct BubblePlace {
    int quadrant = 0;
    QPoint twips;  // the bubble window's top left corner, in twips
};

// A bubble beside the character's home (not its present place), or centred on the screen while
// the character is hidden. Sizes of the screen and the character in pixels, of the bubble in
// twips.
BubblePlace placeBubble(bool characterVisible, const QSize& characterSize, const QPoint& home,
                        const QSize& screenPixels, const QSize& bubbleTwips);

}  // namespace suite
