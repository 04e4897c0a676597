/*
 * A label that shows an image file from the program folder, placed in twips, and reports each
 * mouse move over it without passing the move to its parent.
 */
#include "picture.h"

#include "programfolder.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPixmap>

namespace suite {

Picture::Picture(QWidget* parent, const QRect& twips) : QLabel(parent)
{
    // A null rectangle leaves the geometry to the caller.
    if (!twips.isNull())
        setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void Picture::load(const QString& relativePath)
{
    loaded_ = relativePath;
    setPixmap(QPixmap(dataPath(relativePath)));  // a null pixmap when the file is missing
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

}  // namespace suite
