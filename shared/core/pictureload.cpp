#include "shared/core/pictureload.h"

#include "shared/core/bmpcheck.h"
#include "shared/core/text/programfolder.h"

#include <QBuffer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace suite {
namespace {

// The program folder's file, or a null image when it cannot be read whole.
QImage readWhole(const QString& path)
{
    if (!path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) {
        QImageReader reader(path);
        return reader.read();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read once and decode those very bytes, so a file changed after the check is no risk.
    return decodeBmp(file.readAll());
}

// The folder's sharp copy of a picture, whole and twice the size of the picture it stands for;
// null otherwise.
QImage sharpCopy(const QString& path, const QSize& size)
{
    const QFileInfo plain(path);
    QImageReader reader(plain.dir().filePath(plain.completeBaseName() + QStringLiteral("@2x.png")), "PNG");
    if (reader.size() != size * 2)
        return {};
    return reader.read();  // null when the file is cut short
}

QString resourceOf(const QString& relativePath)
{
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    if (!relative.startsWith(u'/'))
        relative.prepend(u'/');
    return QStringLiteral(":/builtin") + relative;
}

// Whether the folder's file is the picture the suite ships, byte for byte: then the sharp copy
// shows the same picture. A picture the user replaced is theirs, and only enlarged.
bool isShipped(const QString& path, const QString& relativePath)
{
    QFile own(path);
    QFile shipped(resourceOf(relativePath));
    if (!shipped.exists())
        return true;  // not one of the suite's: the folder's pair is the user's own
    return own.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly) && own.size() == shipped.size()
           && own.readAll() == shipped.readAll();
}

}  // namespace

QImage decodeBmp(const QByteArray& bytes)
{
    if (QImage plain = decodePlainBmp(bytes); !plain.isNull())
        return plain;  // checked complete on the way
    if (!bmpComplete(bytes))
        return {};
    // Only Qt's own BMP reader: left to guess, the reader would first load every image plugin
    // (JPEG, GIF, ...) to ask each whether it reads BMP, a cost paid before the first window.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage builtinPicture(const QString& relativePath)
{
    QFile resource(resourceOf(relativePath));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return decodeBmp(resource.readAll());  // the built-in copies are the drawn BMPs
}

QImage loadPicture(const QString& relativePath, qreal ratio)
{
    const QString path = dataPath(relativePath);
    QImage picture = readWhole(path);
    const bool fromFolder = !picture.isNull();
    if (!fromFolder)
        picture = builtinPicture(relativePath);
    if (ratio <= 1 || picture.isNull())
        return picture;
    if (fromFolder && !isShipped(path, relativePath))
        return picture;
    QImage sharp = sharpCopy(path, picture.size());
    if (sharp.isNull())
        return picture;
    if (ratio < 2) {
        // Smoothly to the screen's own pixels: drawn as they are, with nothing scaled later.
        const QSize pixels(int(std::lround(picture.width() * ratio)), int(std::lround(picture.height() * ratio)));
        sharp = sharp.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sharp.setDevicePixelRatio(qreal(pixels.width()) / picture.width());
    } else {
        sharp.setDevicePixelRatio(2);
    }
    return sharp;
}

}  // namespace suite
