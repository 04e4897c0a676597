// The check a MIDI file passes before FluidSynth gets it.
#include "shared/services/audio/midicheck.h"

using namespace suite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Raw data: a read past the input's end is a read past the fuzzer's buffer, which ASan sees.
    isCompleteMidi(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
