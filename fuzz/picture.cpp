// A picture of the program folder as a user may have replaced it: the BMP check, then the
// suite's own decoding of plain 24-bit files or Qt's decoder, on the very bytes that passed it.
// Where the suite decodes a file itself, Qt's reader must read the same picture.
#include "fuzz/check.h"
#include "shared/core/bmpcheck.h"
#include "shared/core/pictureload.h"

using namespace suite;
using suite::fuzz::check;

// Qt's decoder says on stderr what it refuses; that is no finding, and would drown the log.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage picture = decodeBmp(bytes);
    check(picture.isNull() || bmpComplete(bytes), "only a complete file is decoded");
    const QImage plain = decodePlainBmp(bytes);
    if (!plain.isNull()) {
        check(plain.size() == picture.size() && plain == picture, "a plain BMP is what decodeBmp gives");
        const QImage qts = QImage::fromData(bytes, "BMP");
        check(plain.size() == qts.size(), "a plain BMP has the size Qt reads");
        check(plain == qts.convertToFormat(QImage::Format_RGB32), "a plain BMP has the pixels Qt reads");
    }
    // Drawn, an indexed picture is converted first: pixels past its palette included.
    if (!picture.isNull())
        check(picture.convertToFormat(QImage::Format_ARGB32).size() == picture.size(), "the picture converts whole");
    return 0;
}
