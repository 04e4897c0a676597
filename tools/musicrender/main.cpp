// suite_musicrender <track.mid> [--cache DIR]: plays a MIDI track once through the programs' own
// music set-up (SDL_mixer, FluidSynth, the sound font and the music gain), faster than real time,
// and keeps what leaves the mixer as an MP3 beside the track (rendered/<name>.mp3) with the
// fingerprint of the MIDI bytes it was made from (rendered/<name>.sha1). The players play it in
// the track's place: decoding it costs a fraction of the synthesis.
//
// With --cache, a recording made before from the same bytes, sound font and recipe is copied from
// DIR instead of being made again (every clean build would otherwise spend seconds per track).
// Exits 1 when the track cannot be recorded.
#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/renderedmusic.h"
#include "tools/musiclevel/musiclevel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <vector>

#include <sndfile.h>

namespace {

using namespace suite;

// Whatever changes the sound of a recording; a new one of these makes every cached one stale.
constexpr const char* Recipe = "recording 1: SDL_mixer 44100 Hz stereo s16, MP3 average bitrate, level 0.6";
constexpr double EncoderLevel = 0.6;  // libsndfile's compression level: about 175 kbit/s with LAME
constexpr double LongestTrackSeconds = 30 * 60;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names this recording in the cache: the MIDI bytes, the sound font, SDL_mixer's version, the recipe.
QString cacheKey(const QByteArray& midi)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(Recipe));
    const SDL_version* mixer = Mix_Linked_Version();
    hash.addData(QByteArray::number(mixer->major) + '.' + QByteArray::number(mixer->minor) + '.'
                 + QByteArray::number(mixer->patch));
    hash.addData(midiFingerprint(midi));
    QFile font(QString::fromLatin1(MixerDevice::SoundFont));
    if (font.open(QIODevice::ReadOnly))
        hash.addData(&font);
    return QString::fromLatin1(hash.result().toHex());
}

double rmsOf(const float* samples, size_t count)
{
    double squares = 0;
    for (size_t i = 0; i < count; ++i)
        squares += double(samples[i]) * samples[i];
    return count ? std::sqrt(squares / double(count)) : 0;
}

// The samples as libsndfile hands them to the encoder: floats, full scale 1. (Its MPEG encoder
// takes 16-bit samples 4 dB too loud, clipped.)
std::vector<float> floatsOf(const Rendering& rendering, double gain)
{
    std::vector<float> samples(rendering.samples.size());
    std::transform(rendering.samples.begin(), rendering.samples.end(), samples.begin(),
                   [gain](Sint16 s) { return float(std::clamp(s * gain / 32768.0, -1.0, 1.0)); });
    return samples;
}

bool encodeMp3(const std::vector<float>& samples, int frequency, int channels, const QString& path)
{
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "suite_musicrender: %s\n", sf_strerror(nullptr));
        return false;
    }
    double level = EncoderLevel;
    int mode = SF_BITRATE_MODE_AVERAGE;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written;
}

// The loudness of an encoded file, decoded, against that of what went in (its RMS, full scale 1).
std::optional<double> loudnessRatio(const QString& path, double inputRms)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    std::vector<float> decoded(size_t(std::max<sf_count_t>(info.frames, 0)) * size_t(std::max(info.channels, 1)));
    decoded.resize(size_t(sf_read_float(file, decoded.data(), sf_count_t(decoded.size()))));
    sf_close(file);
    const double out = rmsOf(decoded.data(), decoded.size());
    if (inputRms <= 0 || out <= 0)
        return std::nullopt;
    return out / inputRms;
}

// Encodes the rendering at the loudness it has: the encoder's own gain (it takes about 0.45 dB
// off) is measured on a first encoding and made up for in a second.
bool encodeAtItsLevel(const Rendering& rendering, const QString& path)
{
    std::vector<float> samples = floatsOf(rendering, 1);
    const double inputRms = rmsOf(samples.data(), samples.size());
    double gain = 1;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass > 0)
            samples = floatsOf(rendering, gain);
        if (!encodeMp3(samples, rendering.frequency, rendering.channels, path))
            return false;
        const std::optional<double> ratio = loudnessRatio(path, inputRms);
        if (!ratio)
            return false;
        if (std::abs(20 * std::log10(*ratio)) <= 0.05)
            return true;
        gain /= *ratio;  // out = encoder factor x gain x in: the next pass gives 1 / factor
    }
    return true;
}

// Writes a whole file or nothing.
bool saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[])
{
    QString midiPath;
    QString cacheDir;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--cache") && i + 1 < argc)
            cacheDir = QString::fromLocal8Bit(argv[++i]);
        else
            midiPath = arg;
    }
    if (midiPath.isEmpty()) {
        std::fprintf(stderr, "usage: suite_musicrender <track.mid> [--cache DIR]\n");
        return 2;
    }
    const QByteArray midi = readAll(midiPath);
    if (midi.isEmpty()) {
        std::fprintf(stderr, "suite_musicrender: cannot read %s\n", qPrintable(midiPath));
        return 1;
    }
    const RecordingPlace place = recordingPlaceFor(midiPath);
    QDir().mkpath(QFileInfo(place.audio).absolutePath());
    QFile::remove(place.source);  // until the new recording is whole, the track is synthesised

    const QString cached = cacheDir.isEmpty() ? QString() : QDir(cacheDir).filePath(cacheKey(midi) + ".mp3");
    QByteArray audio = cached.isEmpty() ? QByteArray() : readAll(cached);
    if (audio.isEmpty()) {
        // SDL warns on every use of its disk driver, which is meant here.
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        renderAudioOffline();
        const std::optional<Rendering> rendering = renderMusic(midiPath, LongestTrackSeconds);
        if (!rendering || rendering->seconds() < 1) {
            std::fprintf(stderr, "suite_musicrender: %s did not play\n", qPrintable(midiPath));
            return 1;
        }
        const QString encoded = place.audio + QStringLiteral(".part");
        if (!encodeAtItsLevel(*rendering, encoded)) {
            QFile::remove(encoded);
            return 1;
        }
        audio = readAll(encoded);
        QFile::remove(encoded);
        if (!cached.isEmpty() && QDir().mkpath(cacheDir))
            saveWhole(cached, audio);  // a cache that cannot be written only costs time
    }
    if (audio.isEmpty() || !saveWhole(place.audio, audio) || !saveWhole(place.source, midiFingerprint(midi) + '\n')) {
        std::fprintf(stderr, "suite_musicrender: cannot write %s\n", qPrintable(place.audio));
        return 1;
    }
    return 0;
}
