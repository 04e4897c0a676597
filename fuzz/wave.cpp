// A wave effect as a user may have replaced it: SdlSoundPlayer reads the file and loadWave()
// hands its bytes to SDL_mixer's loader (WAVE, and whatever else SDL_mixer recognises), on the
// device format the suite opens. Nothing checks a wave before that, so whatever SDL_mixer does
// with a cut or garbage file, the programs do.
#include "shared/services/audio/waveload.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (Mix_Chunk* chunk = suite::loadWave(bytes))
        Mix_FreeChunk(chunk);
    return 0;
}
