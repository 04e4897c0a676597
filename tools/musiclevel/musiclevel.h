#pragma once
// How loud a MIDI track comes out of the suite's own mixer: SDL_mixer, FluidSynth and the music
// gain the programs set, rendered faster than real time.
#include <QString>

#include <optional>

namespace suite {

struct MusicLevel {
    double seconds = 0;        // rendered, from the start
    double peakDbfs = -200;    // the loudest sample, 0 = full scale
    double peakAtSeconds = 0;  // where it lies
    double rmsDbfs = -200;     // loudness of the 400 ms blocks that sound (above -60 dBFS)
    long long fullScale = 0;   // samples stuck at full scale, i.e. clipped
};

// Switches this process's SDL audio to the disk driver writing to /dev/null with no pacing, so
// the mixer pulls samples as fast as FluidSynth makes them. Call before the first device opens.
void renderAudioOffline();

// Plays the MIDI file through the mixer the programs open (MixerDevice), for its whole length
// or at most maxSeconds, and measures what leaves the mixer. Nothing when no device opens, the
// device is not 16-bit, or the file does not load.
std::optional<MusicLevel> measureMusic(const QString& path, double maxSeconds);

}  // namespace suite
