#include "portavo/flagfile.h"

#include "portavo/writefailure.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/savewhole.h"
#include "shared/core/text/writableplace.h"

#include <cmath>
#include <limits>

namespace suite::portavo {

FlagFile::FlagFile(QString relativePath) : relativePath_(std::move(relativePath)) {}

qint16 FlagFile::read() const
{
    // The item rules of every list file: blanks skipped, a quoted item, numbers in plain form.
    const QString item = readItemsFromFile(writablePath(relativePath_), 1).value(1);
    bool ok = false;
    const double value = item.toDouble(&ok);
    if (!ok || value != std::trunc(value) || value < std::numeric_limits<qint16>::min()
        || value > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(value);
}

bool FlagFile::write(qint16 value) const
{
    const QByteArray bytes = QByteArray::number(value) + "\r\n";
    return saveWhole(writablePath(relativePath_), bytes);  // never an empty flag, read as "not installed"
}

QString FlagFile::whyNotWritten() const { return portavo::whyNotWritten(writablePath(relativePath_)); }

}  // namespace suite::portavo
