#pragma once
class QWidget;

namespace suite {

// Every screen is a fixed-size borderless window, centred on the screen and kept out of the
// task bar; its size comes in twips.
void setupScreenWindow(QWidget& window, int widthTwips, int heightTwips);

}  // namespace suite
