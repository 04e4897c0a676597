// A picture that works as a button: the launcher's finish and exit.
#pragma once
#include "shared/core/picture.h"

namespace suite::portavo {

// A picture control that reports a click (the left button released over it), with the hand
// cursor.
class PictureButton : public Picture {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QRect& twips);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace suite::portavo
