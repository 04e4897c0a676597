#pragma once
#include <QWidget>

class QLabel;

namespace suite {

class Assistant;
class BubbleButton;
class BubbleForm;

// A speech-bubble window beside the character: borderless, out of the task bar, above other
// windows, its whole face the bubble outline asBubbleForm1 on which its controls lie.
class BubbleWindow : public QWidget {
    Q_OBJECT
public:
    BubbleWindow(int widthTwips, int heightTwips, const QRect& outlineTwips, const QColor& back,
                 const QColor& border = Qt::black);

    // Places the window beside the character's home (centred while the character is hidden),
    // turns the character's own word balloon off and shows the window.
    void showBeside(Assistant& character, const QPoint& home, const QSize& screenPixels);

    BubbleForm* asBubbleForm1;

    // The button Escape presses while the bubble has the focus ("확인", or the one that closes
    // it); none by default.
    void setEscapeButton(BubbleButton* button) { escapeButton_ = button; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The line both programs' menu bubbles show above their buttons, telling that the
    // character's right-click menu offers the same choices: 굴림 8, centred and wrapped.
    QLabel* addRightClickHint(const QColor& text, const QColor& back);
    // A bubble button in 굴림 9 on the bubble's own colour.
    BubbleButton* addButton(const QRect& twips, const QString& caption);

private:
    BubbleButton* escapeButton_ = nullptr;
};

}  // namespace suite
