#pragma once
#include <QString>

#include <cstdint>
#include <vector>

namespace suite {

// The whole text as espeak-ng speaks it: 16-bit mono PCM, its rate in *sampleRate. Language
// 1033 is English, anything else Korean. Empty for a blank text and when espeak-ng or its voice
// data is missing. Line breaks become pauses. Needs no audio device.
std::vector<int16_t> synthesizeSpeech(const QString& text, int languageId, int* sampleRate);

// The text as it is handed to espeak-ng: each run of line breaks (CR, LF) becomes ". ".
QString sentencesOnOneLine(const QString& text);

}  // namespace suite
