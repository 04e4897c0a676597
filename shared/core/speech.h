#pragma once
#include <QString>

namespace suite {

// The character's voice. say() starts speaking at once and returns how long the utterance
// lasts in milliseconds (also without an audio device, so the mouth still moves that long);
// 0 when nothing could be synthesised.
class Speech {
public:
    virtual ~Speech() = default;
    virtual int say(const QString& text, int languageId) = 0;  // 1042 Korean, 1033 English
    virtual void hush() = 0;
};

}  // namespace suite
