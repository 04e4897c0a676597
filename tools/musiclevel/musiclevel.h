#pragma once
// How a background track comes out of the suite's own mixer: SDL_mixer, FluidSynth (or the
// build's recording of the track) and the music gain the programs set, rendered faster than real
// time.
#include <QString>

#include <SDL_stdinc.h>

#include <functional>
#include <optional>
#include <vector>

namespace suite {

struct MusicLevel {
    double seconds = 0;        // rendered, from the start
    double peakDbfs = -200;    // the loudest sample, 0 = full scale
    double peakAtSeconds = 0;  // where it lies
    double rmsDbfs = -200;     // loudness of the 400 ms blocks that sound (above -60 dBFS)
    long long fullScale = 0;   // samples stuck at full scale, i.e. clipped
};

// The mixed output: 16-bit samples, interleaved channels.
struct Rendering {
    int frequency = 0;
    int channels = 0;
    std::vector<Sint16> samples;
    double seconds() const { return frequency && channels ? double(samples.size()) / channels / frequency : 0; }
};

// Switches this process's SDL audio to the disk driver writing to /dev/null with no pacing, so
// the mixer pulls samples as fast as FluidSynth makes them. Call before the first device opens.
void renderAudioOffline();

// Plays a music file (MIDI by its content, a recording by its name) through the mixer the
// programs open (MixerDevice), at the volume the programs give that kind of music, and hands each
// block of the mixed stream to sink on the audio thread, for the music's whole length or until
// sink returns false. False when no device opens, the device is not 16-bit, or the file does
// not load.
using MixSink = std::function<bool(const Sint16* samples, int count, int frequency, int channels)>;
bool playThroughMixer(const QString& path, const MixSink& sink);

// What leaves the mixer, for at most maxSeconds; and, given `start`, the first startSeconds of
// it, as renderMusic() would render them, from the same one pass.
std::optional<MusicLevel> measureMusic(const QString& path, double maxSeconds, Rendering* start = nullptr,
                                       double startSeconds = 0);
std::optional<Rendering> renderMusic(const QString& path, double maxSeconds);

// How alike two renderings of a track sound: the loudness of each over their common length, and
// the level in each octave band from 63 Hz to 16 kHz (two-pole band-pass filters on the channels'
// mean), band by band.
struct Likeness {
    double seconds = 0;
    double rmsDifferenceDb = 0;      // b's RMS minus a's
    double worstBandDifferenceDb = 0;  // the largest |difference| of a band above -70 dBFS in a
    double worstBandHz = 0;          // and its centre
};
Likeness compareRenderings(const Rendering& a, const Rendering& b);

}  // namespace suite
