#pragma once
#include "shared/core/hangul/keyboardlayout.h"

#include <QString>
#include <memory>

struct _HangulInputContext;

namespace suite {

// libhangul's input context on one keyboard layout (두벌식 unless told), speaking QString.
class HangulComposer {
public:
    struct Step {
        bool consumed = false;  // the key was a jamo; otherwise it is the caller's to insert
        QString commit;         // finished syllables
        QString preedit;        // the syllable still being composed
    };

    explicit HangulComposer(KeyboardLayout layout = KeyboardLayout::TwoSet);
    ~HangulComposer();
    HangulComposer(const HangulComposer&) = delete;
    HangulComposer& operator=(const HangulComposer&) = delete;

    // ascii: the Latin character of the key; an uppercase letter picks the shifted jamo (R = ㄲ).
    // On a three-set layout digits and punctuation are keys of the layout too, and a key that
    // types a symbol there comes back consumed with the symbol in commit.
    Step process(int ascii);
    KeyboardLayout layout() const { return m_layout; }
    // Undoes one jamo of the composing syllable; false when nothing is being composed.
    bool backspace();
    QString preedit() const;
    void reset();

private:
    struct Deleter {
        void operator()(_HangulInputContext* context) const;
    };
    KeyboardLayout m_layout;
    std::unique_ptr<_HangulInputContext, Deleter> m_context;
};

}  // namespace suite
