#include "shared/core/hangul/hangultextbox.h"

#include "shared/core/hangul/hangulcomposer.h"
#include "shared/core/text/cp949.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace suite {

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// The character code the KeyPress hook gets, or 0 for keys that have none (arrows, Delete, …).
int keyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QList<uint> text = event.text().toUcs4();
    if (text.isEmpty() || text.front() < 32 || text.front() == 127)
        return 0;
    return int(text.front());
}

bool isLatinLetter(int code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

bool isEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The right Alt by its X keysym (XK_Alt_R): Qt names both Alts Key_Alt. A right Alt that is
// ISO_Level3_Shift (Key_AltGr) types characters and is left alone.
bool isRightAlt(const QKeyEvent& event)
{
    constexpr quint32 altRKeysym = 0xffea;
    return event.key() == Qt::Key_Alt && event.nativeVirtualKey() == altRKeysym;
}

// The text without the characters CP949 lacks, with the position moved to stay on the same
// character; a beep tells that something was refused.
QString withoutUnholdable(const QString& text, int* position = nullptr)
{
    if (cp949CanHold(text))
        return text;
    QString kept;
    int index = 0;
    int removedBefore = 0;
    for (const uint code : text.toUcs4()) {
        const char32_t character = code;
        const int width = QChar::requiresSurrogates(code) ? 2 : 1;
        if (cp949CanHold(character))
            kept += QString::fromUcs4(&character, 1);
        else if (position && index < *position)
            removedBefore += std::min(width, *position - index);
        index += width;
    }
    if (position)
        *position -= removedBefore;
    QApplication::beep();
    return kept;
}

// Whatever QLineEdit inserts by itself (paste, drop, its own key handling) passes here.
class Cp949Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        input = withoutUnholdable(input, &position);
        return Acceptable;
    }
};

}  // namespace

HangulTextBox::HangulTextBox(QWidget* parent)
    : QLineEdit(parent), m_composer(std::make_unique<HangulComposer>(savedKeyboardLayout()))
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Any change that did not come through the composition (clear(), undo, insert() from code,
    // a screen's edit) ends it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (isComposing() && !compositionIntact())
            forgetComposition();
    });
}

HangulTextBox::~HangulTextBox() = default;

void HangulTextBox::setHangulMode(bool on)
{
    commitComposition();
    m_hangul = on;
    // A system input method would compose the keys before we see them; in Latin mode it is
    // welcome, as QLineEdit itself has it.
    setAttribute(Qt::WA_InputMethodEnabled, !on && !isReadOnly());
}

void HangulTextBox::setKeyboardLayout(KeyboardLayout layout)
{
    if (layout == keyboardLayout())
        return;
    commitComposition();
    m_composer = std::make_unique<HangulComposer>(layout);
}

KeyboardLayout HangulTextBox::keyboardLayout() const
{
    return m_composer->layout();
}

// Hangul mode's keys: the letters on the two-set, every printable key but Space on a three-set.
bool HangulTextBox::composesKey(int keyAscii) const
{
    if (!m_hangul)
        return false;
    if (layoutMapsEveryKey(keyboardLayout()))
        return keyAscii > ' ' && keyAscii < 127;
    return isLatinLetter(keyAscii);
}

void HangulTextBox::setCp949Only(bool on)
{
    m_cp949Only = on;
    if (on && !m_cp949Validator)
        m_cp949Validator = new Cp949Validator(this);
    setValidator(on ? m_cp949Validator : nullptr);
}

QString HangulTextBox::holdable(const QString& text) const
{
    return m_cp949Only ? withoutUnholdable(text) : text;
}

void HangulTextBox::commitComposition()
{
    if (m_preeditFromInputMethod && hasFocus())
        QGuiApplication::inputMethod()->commit();  // answers with a commit event
    forgetComposition();
}

void HangulTextBox::setText(const QString& text)
{
    commitComposition();
    QLineEdit::setText(text);
}

bool HangulTextBox::event(QEvent* event)
{
    // A key taken as a shortcut never comes as a key press, yet it is a right Alt combination.
    if (event->type() == QEvent::ShortcutOverride && !isRightAlt(*static_cast<QKeyEvent*>(event)))
        m_rightAltAlone = false;
    return QLineEdit::event(event);
}

void HangulTextBox::keyPressEvent(QKeyEvent* event)
{
    const bool rightAlt = isRightAlt(*event);
    if (!rightAlt)
        m_rightAltAlone = false;
    else if (!event->isAutoRepeat())  // Ctrl or Shift already down make it a combination
        m_rightAltAlone = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));

    const QPointer<HangulTextBox> alive(this);  // a hook may close the screen
    if (onKeyDown) {
        onKeyDown(event->key(), event->modifiers());
        if (!alive)
            return;
    }
    if (event->key() == Qt::Key_Hangul || rightAlt) {
        if (event->key() == Qt::Key_Hangul && !event->isAutoRepeat())
            setHangulMode(!m_hangul);
        event->accept();
        return;
    }
    // Shift alone must not end the syllable: Shift+R after 가 makes 갂.
    if (isModifierKey(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int ascii = keyAsciiOf(*event);
    if (ascii == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        commitComposition();
        QLineEdit::keyPressEvent(event);
        return;
    }
    // On a three-set layout a letter key types its jamo, and with Shift its shifted symbol; Caps
    // Lock, which turns the letter's case alone, would make ㅇ a 1 in the middle of a word.
    if (m_hangul && layoutMapsEveryKey(keyboardLayout()) && isLatinLetter(ascii)) {
        const bool shifted = event->modifiers() & Qt::ShiftModifier;
        ascii = shifted ? QChar::toUpper(char32_t(ascii)) : QChar::toLower(char32_t(ascii));
    }
    // Space, Enter and other keys that are no jamo end the syllable before the screen reads the
    // text; Backspace takes one jamo back instead.
    if (ascii != 8 && !composesKey(ascii))
        commitComposition();
    int keyAscii = ascii;
    if (onKeyPress) {
        onKeyPress(keyAscii);
        if (!alive)
            return;
    }
    applyKey(keyAscii, event);
}

void HangulTextBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!isRightAlt(*event)) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && std::exchange(m_rightAltAlone, false))
        setHangulMode(!m_hangul);
    event->accept();
}

void HangulTextBox::applyKey(int keyAscii, QKeyEvent* event)
{
    if (keyAscii == 13) {
        // Nothing to insert in one line; QLineEdit still reports returnPressed.
        if (isEnterKey(*event))
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (keyAscii == 0 || isReadOnly())
        return;
    if (keyAscii == 8) {
        backspaceKey();
    } else if (composesKey(keyAscii)) {
        composeLetter(keyAscii);
    } else {
        commitComposition();
        const char32_t character = char32_t(keyAscii);
        const QString typed = holdable(QString::fromUcs4(&character, 1));
        if (!typed.isEmpty())
            insert(typed);
    }
}

void HangulTextBox::composeLetter(int letter)
{
    if (!compositionIntact())
        forgetComposition();  // the cursor moved or the text changed since: start afresh
    const HangulComposer::Step step = m_composer->process(letter);
    // A three-set layout's symbol keys come back in the commit, which a CP949 box holds to it.
    const QString commit = holdable(step.consumed ? step.commit : step.commit + QChar(letter));
    replacePreedit(commit, step.preedit);
}

void HangulTextBox::backspaceKey()
{
    if (compositionIntact() && m_composer->backspace()) {
        replacePreedit(QString(), m_composer->preedit());
        return;
    }
    forgetComposition();
    backspace();
}

// Replaces the composing text (or the selection, or nothing at the cursor) with the committed
// text followed by the new composing text, in one change.
void HangulTextBox::replacePreedit(const QString& commit, const QString& preedit)
{
    int start = cursorPosition();
    if (compositionIntact()) {
        start = m_preeditStart;
        setSelection(start, int(m_preedit.size()));
    } else if (hasSelectedText()) {
        start = selectionStart();
    }
    // Set before insert(): textChanged handlers already see the new composition.
    m_preedit = preedit;
    m_preeditStart = start + int(commit.size());
    m_preeditFromInputMethod = false;
    insert(commit + preedit);
    update();
}

bool HangulTextBox::compositionIntact() const
{
    return isComposing() && !hasSelectedText()
           && cursorPosition() == m_preeditStart + m_preedit.size()
           && text().mid(m_preeditStart, m_preedit.size()) == m_preedit;
}

void HangulTextBox::forgetComposition()
{
    m_composer->reset();
    m_preedit.clear();
    m_preeditFromInputMethod = false;
    update();
}

// A system input method's composition: its commit string becomes text, its preedit becomes the
// composing text, both at the cursor.
void HangulTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (!m_preeditFromInputMethod)
        commitComposition();  // our own syllable stays as it is
    replacePreedit(holdable(event->commitString()), holdable(event->preeditString()));
    m_preeditFromInputMethod = isComposing();
    event->accept();
}

QVariant HangulTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Also holds if setReadOnly() turned the input method back on.
    if (query == Qt::ImEnabled && m_hangul)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void HangulTextBox::mousePressEvent(QMouseEvent* event)
{
    m_rightAltAlone = false;  // right Alt and a click: not a switch
    commitComposition();
    QLineEdit::mousePressEvent(event);
}

void HangulTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    commitComposition();
    QLineEdit::mouseDoubleClickEvent(event);
}

void HangulTextBox::dropEvent(QDropEvent* event)
{
    commitComposition();
    QLineEdit::dropEvent(event);
}

void HangulTextBox::focusOutEvent(QFocusEvent* event)
{
    m_rightAltAlone = false;  // its release goes elsewhere
    commitComposition();
    QLineEdit::focusOutEvent(event);
}

void HangulTextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!compositionIntact())
        return;
    // The composing text ends at the cursor.
    const QRect caret = cursorRect();
    const int right = caret.center().x();
    const int left = right - fontMetrics().horizontalAdvance(m_preedit);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(left, caret.bottom(), right, caret.bottom());
}

}  // namespace suite
