#pragma once
#include "shared/core/hangul/keyboardlayout.h"

#include <QLineEdit>
#include <functional>
#include <memory>

namespace suite {

class HangulComposer;

// One-line text box that composes Hangul from Latin keys, so Korean typing works where no system
// input method is set up. It composes on the layout the typist chose (두벌식 until one is chosen),
// read when the box is made, so every screen's box follows the choice without knowing of it.
// The syllable being composed is part of text() (drawn underlined) and every change of it emits
// textChanged, so screens that mark each typed character follow it live. In Latin mode keys pass
// through unchanged, and a system input method's composition is taken the same way (its preedit
// is part of text()).
//
// Each key press: onKeyDown(Qt key code, modifiers); then, for a printable character, Enter (13),
// Backspace (8) or Space (32), onKeyPress(keyAscii), which may change keyAscii or set it to 0 to
// swallow the key; then the key is applied. A Hangul-mode letter reports its Latin character
// ('d' = 100). Keys that are not Hangul letters (Space, Enter, digits, punctuation) commit the
// composing syllable before onKeyPress runs, so the hook reads finished text. On a three-set
// layout every printable key but Space is a key of the layout (digits and punctuation type jamo
// or the layout's symbols), so all of them go to the composition; there a letter is read by the
// key and Shift alone, so Caps Lock leaves the typing as it is.
//
// The 한/영 key switches between Hangul and Latin as it goes down; the right Alt, which many
// layouts send in its place, switches as it comes up, and only if no other key went down while
// it was held, so right Alt combinations keep working. onKeyDown sees both; they insert nothing
// and never reach onKeyPress.
class HangulTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit HangulTextBox(QWidget* parent = nullptr);
    ~HangulTextBox() override;

    // Hangul mode is on from the start. Switching commits what is being composed.
    void setHangulMode(bool on);
    bool hangulMode() const { return m_hangul; }
    // The layout Hangul mode composes on. Changing it commits what is being composed.
    void setKeyboardLayout(KeyboardLayout layout);
    KeyboardLayout keyboardLayout() const;
    // Refuses, as they come in (keys, input method, paste, drop), the characters code page 949
    // lacks, for text that goes to a CP949 file. Text set from code is held to it as well. Off
    // from the start; it takes the box's validator.
    void setCp949Only(bool on);
    bool cp949Only() const { return m_cp949Only; }
    // True while a syllable (or a system input method's preedit) is being composed.
    bool isComposing() const { return !m_preedit.isEmpty(); }
    // The composing syllable becomes ordinary text; the next key starts a new one.
    void commitComposition();

    std::function<void(int key, Qt::KeyboardModifiers modifiers)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;

public slots:
    // Ends the composition, so no stale syllable takes the next key, even when the text stays
    // the same. clear() and other edits from code end it too.
    void setText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyKey(int keyAscii, QKeyEvent* event);
    QString holdable(const QString& text) const;
    bool composesKey(int keyAscii) const;
    void composeLetter(int letter);
    void backspaceKey();
    void replacePreedit(const QString& commit, const QString& preedit);
    bool compositionIntact() const;
    void forgetComposition();

    std::unique_ptr<HangulComposer> m_composer;
    QString m_preedit;        // the composing text, inside text() at m_preeditStart
    int m_preeditStart = 0;
    bool m_preeditFromInputMethod = false;
    bool m_hangul = true;
    bool m_cp949Only = false;
    QValidator* m_cp949Validator = nullptr;
    bool m_rightAltAlone = false;  // the right Alt is down and no other key went down since
};

}  // namespace suite
