#pragma once
#include <QString>
#include <memory>

struct _HangulInputContext;

namespace suite {

// libhangul's input context on the two-set (두벌식) keyboard, speaking QString.
class HangulComposer {
public:
    struct Step {
        bool consumed = false;  // the key was a jamo; otherwise it is the caller's to insert
        QString commit;         // finished syllables
        QString preedit;        // the syllable still being composed
    };

    HangulComposer();
    ~HangulComposer();
    HangulComposer(const HangulComposer&) = delete;
    HangulComposer& operator=(const HangulComposer&) = delete;

    // ascii: the Latin character of the key; an uppercase letter picks the shifted jamo (R = ㄲ).
    Step process(int ascii);
    // Undoes one jamo of the composing syllable; false when nothing is being composed.
    bool backspace();
    QString preedit() const;
    void reset();

private:
    struct Deleter {
        void operator()(_HangulInputContext* context) const;
    };
    std::unique_ptr<_HangulInputContext, Deleter> m_context;
};

}  // namespace suite
