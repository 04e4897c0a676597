#include "shared/core/picture.h"

#include "shared/core/pictureload.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>

namespace suite {
namespace {

// Hot-spots load their highlight again on every mouse move: the decoded picture is kept for as
// long as the file stays as it was, so a replaced or damaged file is read anew.
QString cacheKey(const QString& relativePath, qreal ratio)
{
    const QFileInfo file(dataPath(relativePath));
    return QStringLiteral("suite-picture:%1:%2:%3:%4")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(ratio);
}

QPixmap cachedPicture(const QString& key, const QString& relativePath, qreal ratio)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(loadPicture(relativePath, ratio));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace

Picture::Picture(QWidget* parent, const QRect& twips) : QLabel(parent)
{
    if (!twips.isNull())
        setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

// The pictures go with the control they were loaded into: a closed splash or screen does not keep
// its pictures decoded for the rest of the session, while the highlights a living hot-spot swaps
// in and out stay. Another control showing the same picture keeps its own copy.
Picture::~Picture()
{
    for (const QString& key : std::as_const(cacheKeys_))
        QPixmapCache::remove(key);
}

void Picture::load(const QString& relativePath)
{
    loaded_ = relativePath;
    pending_ = false;
    // At the ratio of the screen the control is on: sharp at 150 % and 200 %.
    const qreal ratio = devicePixelRatioF();
    const QString key = cacheKey(relativePath, ratio);
    cacheKeys_.insert(key);
    setPixmap(cachedPicture(key, relativePath, ratio));  // null for a picture the suite lacks
    emit loaded();
}

void Picture::loadWhenShown(const QString& relativePath)
{
    if (isVisible()) {
        load(relativePath);
        return;
    }
    loaded_ = relativePath;
    pending_ = true;
}

void Picture::showEvent(QShowEvent* event)
{
    if (pending_)
        load(loaded_);
    QLabel::showEvent(event);
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

}  // namespace suite
