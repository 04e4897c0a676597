// suite_wavgen <effect> <out.wav>: draws one of the named effects as a 44.1 kHz mono WAV.
#include "tools/wav/effects.h"
#include "tools/wav/mix.h"
#include "tools/wav/wavfile.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        // A wrong argument count prints the usage with every effect name and exits with 2. A bad
        // name or a failed write exits with 1.
        std::fprintf(stderr, "usage: suite_wavgen <effect> <out.wav>\neffects:");
        for (const suite::Effect& effect : suite::effects())
            std::fprintf(stderr, " %.*s", int(effect.name.size()), effect.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const suite::Effect* effect = suite::findEffect(argv[1]);
    if (!effect) {
        std::fprintf(stderr, "suite_wavgen: no effect named '%s'\n", argv[1]);
        return 1;
    }
    suite::Mix mix(effect->seconds);
    effect->draw(mix);
    if (!suite::writeWav(argv[2], mix.finish(), suite::Mix::rate)) {
        std::fprintf(stderr, "suite_wavgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
