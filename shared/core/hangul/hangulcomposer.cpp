/*
 * Wraps a libhangul input context. Each key goes to hangul_ic_process, and the commit and preedit
 * strings it leaves are read back as QStrings. The context is created for the layout's id and
 * freed through Deleter.
 */
#include "shared/core/hangul/hangulcomposer.h"

#include <hangul.h>

namespace suite {

namespace {

QString fromUcs(const ucschar* text)
{
    // libhangul's strings are zero-terminated UCS-4, so the length is counted before converting.
    qsizetype length = 0;
    while (text[length] != 0)
        ++length;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text), length);
}

}  // namespace

void HangulComposer::Deleter::operator()(HangulInputContext* context) const
{
    hangul_ic_delete(context);
}

HangulComposer::HangulComposer(KeyboardLayout layout)
    : m_layout(layout), m_context(hangul_ic_new(keyboardLayoutInfo(layout).id))
{
}

HangulComposer::~HangulComposer() = default;

HangulComposer::Step HangulComposer::process(int ascii)
{
    Step step;
    step.consumed = hangul_ic_process(m_context.get(), ascii);
    step.commit = fromUcs(hangul_ic_get_commit_string(m_context.get()));
    step.preedit = fromUcs(hangul_ic_get_preedit_string(m_context.get()));
    return step;
}

bool HangulComposer::backspace()
{
    return hangul_ic_backspace(m_context.get());
}

QString HangulComposer::preedit() const
{
    return fromUcs(hangul_ic_get_preedit_string(m_context.get()));
}

void HangulComposer::reset()
{
    hangul_ic_reset(m_context.get());
}

}  // namespace suite
