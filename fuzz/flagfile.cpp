// The launcher's flag file "\체크.txt" as a user may have replaced or damaged it.
#include "fuzz/check.h"
#include "fuzz/scratchfolder.h"
#include "portavo/flagfile.h"

using namespace suite;
using suite::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFolder folder;
    const portavo::FlagFile flag;
    folder.put(QStringLiteral("\\체크.txt"), data, size);
    const qint16 value = flag.read();
    // Whatever was read is written back and read as the same value.
    check(flag.write(value), "the flag file is written");
    check(flag.read() == value, "the written value reads back");
    return 0;
}
