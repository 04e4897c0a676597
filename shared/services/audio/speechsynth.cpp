#include "shared/services/audio/speechsynth.h"

#include <espeak-ng/speak_lib.h>

namespace suite {

namespace {

constexpr int kEnglish = 1033;

int collectSamples(short* wav, int count, espeak_EVENT* events)
{
    auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
    if (wav && count > 0 && out)
        out->insert(out->end(), wav, wav + count);
    return 0;
}

// espeak-ng loads its data once per process; that takes a moment, so not before the first text.
int espeakRate()
{
    static const int rate = [] {
        // Without its data espeak-ng would end the whole program; the character speaks silently instead.
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r > 0)
            espeak_SetSynthCallback(collectSamples);
        return r;
    }();
    return rate;
}

}  // namespace

// Each run of line breaks becomes ". ": espeak-ng pauses there as between sentences instead of
// running the lines together. (A plain loop: a regular expression would bring PCRE2 and its
// compiled pattern into every program that speaks.)
QString sentencesOnOneLine(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    bool inBreak = false;
    for (const QChar c : text) {
        const bool lineBreak = c == u'\r' || c == u'\n';
        if (lineBreak && !inBreak)
            out += QStringLiteral(". ");
        else if (!lineBreak)
            out += c;
        inBreak = lineBreak;
    }
    return out;
}

std::vector<int16_t> synthesizeSpeech(const QString& text, int languageId, int* sampleRate)
{
    std::vector<int16_t> samples;
    *sampleRate = 0;
    if (text.trimmed().isEmpty())
        return samples;  // espeak-ng would still give a few milliseconds of silence
    const int rate = espeakRate();
    if (rate <= 0 || espeak_SetVoiceByName(languageId == kEnglish ? "en" : "ko") != EE_OK)
        return samples;

    const QByteArray utf8 = sentencesOnOneLine(text).toUtf8();
    if (espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &samples) != EE_OK
        || espeak_Synchronize() != EE_OK) {
        samples.clear();
        return samples;
    }
    if (!samples.empty())
        *sampleRate = rate;
    return samples;
}

}  // namespace suite
