#include "pictureload.h"

#include "bmpcheck.h"
#include "programfolder.h"

#include <QFile>
#include <QImageReader>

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

}  // namespace

QImage decodeBmp(const QByteArray& bytes)
{
    if (!bmpComplete(bytes))
        return {};
    return QImage::fromData(bytes, "BMP");
}

QImage builtinPicture(const QString& relativePath)
{
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    if (!relative.startsWith(u'/'))
        relative.prepend(u'/');
    const QString resource = QStringLiteral(":/builtin") + relative;
    if (!QFile::exists(resource))
        return {};
    return QImage(resource);
}

QImage loadPicture(const QString& relativePath)
{
    QImage picture = readWhole(dataPath(relativePath));
    if (picture.isNull())
        picture = builtinPicture(relativePath);
    return picture;
}

}  // namespace suite
