/*
 * Works out the character's home and where a bubble window stands beside it. Character sizes and
 * the home are in pixels, screen and bubble sizes in twips, converted with TwipsPerPixel.
 * placeBubble first picks a quadrant from the home's centre, then offsets the bubble above or
 * below and left or right of the home.
 */
#include "shared/core/bubble/bubbleplacement.h"

#include "shared/core/twips.h"

#include <cmath>

namespace suite {

QPoint characterHome(const QSize& screenPixels, const QSize& characterSize)
{
    const int widthTwips = screenPixels.width() * TwipsPerPixel;
    const int heightTwips = screenPixels.height() * TwipsPerPixel;
    // Example: a 1920×1080 screen and a 100×120 character give a home of (1800, 940).
    return {widthTwips / TwipsPerPixel - characterSize.width() - 20,
            heightTwips / TwipsPerPixel - characterSize.height() - 20};
}

BubblePlace placeBubble(bool characterVisible, const QSize& characterSize, const QPoint& home,
                        const QSize& screenPixels, const QSize& bubbleTwips)
{
    const int screenWidth = screenPixels.width() * TwipsPerPixel;
    const int screenHeight = screenPixels.height() * TwipsPerPixel;
    BubblePlace place;
    if (!characterVisible) {
        // A hidden character leaves quadrant 0 and simply centres the bubble.
        place.twips = {(screenWidth - bubbleTwips.width()) / 2, (screenHeight - bubbleTwips.height()) / 2};
        return place;
    }
    const int w = characterSize.width();
    const int h = characterSize.height();
    // The centre of the home, rounded half to even as an integer variable takes it.
    const double x = std::nearbyint(w / 2.0 + home.x());
    const double y = std::nearbyint(h / 2.0 + home.y());
    // A centre within the left thirtieth gives 1; a centre within the top thirtieth then maps 0 to
    // 5 and 1 to 4 through 5 - quadrant.
    if (x < screenWidth / 30.0)
        place.quadrant = 1;
    if (y < screenHeight / 30.0)
        place.quadrant = 5 - place.quadrant;

    const int t = TwipsPerPixel;
    const bool above = place.quadrant == 0 || place.quadrant == 1;
    const bool leftOfHome = place.quadrant == 0 || place.quadrant == 5;
    // Above the home, the bubble's bottom lands 150 twips below the home's top; below it, the top
    // starts 15·h twips under the home's top.
    place.twips.setY(above ? t * home.y() - bubbleTwips.height() + 150 : t * home.y() + 15 * h);
    // Left of the home, the right edge lands 5·w twips right of the home's left; otherwise the
    // left edge starts 10·w twips right of it.
    place.twips.setX(leftOfHome ? t * home.x() - bubbleTwips.width() + 5 * w : t * home.x() + 10 * w);
    return place;
}

}  // namespace suite
