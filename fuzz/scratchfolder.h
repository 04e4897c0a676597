#pragma once
// A program folder of its own for a fuzz target that reads through writablePath(): the input
// becomes the file the unit reads, as a user's replaced file would be.
#include "shared/core/text/programfolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace suite::fuzz {

class ScratchFolder {
public:
    ScratchFolder()
    {
        if (!dir_.isValid())
            std::abort();
        setProgramFolder(dir_.path());
    }
    // Puts the bytes in the file named as the suite names it ("\xkwk.txt").
    void put(const QString& relativePath, const uint8_t* data, size_t size) const
    {
        QFile file(dataPath(relativePath));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }

private:
    QTemporaryDir dir_;
};

}  // namespace suite::fuzz
