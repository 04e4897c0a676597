// The Hangul text box: keystrokes in, text out, like libhangul's own test table.
#include "shared/core/hangul/hangultextbox.h"

#include "shared/core/hangul/keyboardlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using suite::HangulTextBox;

namespace {

// X keysyms, as nativeVirtualKey() gives them on X11.
constexpr quint32 XK_Alt_L = 0xffe9;
// Only the right Alt keysym is meant to toggle between Hangul and Latin; the left Alt and
// ISO_Level3_Shift keysyms are the near misses that the rows "left alt never" and "altgr never"
// expect to do nothing.
constexpr quint32 XK_Alt_R = 0xffea;
constexpr quint32 XK_ISO_Level3_Shift = 0xfe03;

// A key event with its native key, which QTest cannot set.
void sendNativeKey(HangulTextBox& box, QEvent::Type type, Qt::Key key, quint32 keysym,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Left Alt gets scan code 64 and every other keysym gets 108, so right Alt and AltGr share a
    // scan code and differ only in their Qt key and keysym.
    const quint32 scanCode = keysym == XK_Alt_L ? 64 : 108;
    // The three native fields are scan code, virtual key and native modifiers. The keysym goes in
    // as the virtual key, and no text is passed, so the event carries an empty text just as a bare
    // modifier key would.
    QKeyEvent event(type, key, modifiers, scanCode, keysym, 0);
    // sendEvent delivers synchronously, so the box has finished with this key before play reads
    // the next token.
    QApplication::sendEvent(&box, &event);
}

// Sends one press and one release of a modifier key. held stands for keys that stay down around
// it, such as Ctrl for {CTRL+RALT}.
void clickNativeKey(HangulTextBox& box, Qt::Key key, quint32 keysym, Qt::KeyboardModifiers held = Qt::NoModifier)
{
    // The press carries the key's own modifier (GroupSwitch for AltGr, Alt for any other key), and
    // the release drops it again, the way a modifier key reports itself being pressed and
    // released.
    const Qt::KeyboardModifiers own = key == Qt::Key_AltGr ? Qt::GroupSwitchModifier : Qt::AltModifier;
    sendNativeKey(box, QEvent::KeyPress, key, keysym, held | own);
    sendNativeKey(box, QEvent::KeyRelease, key, keysym, held);
}

// Types a key script: letters, digits, punctuation and blanks as keys (uppercase with Shift),
// [text] for one key that types the text (as a dead key or a layout would), {NAME} for a special
// key or action. The clipboard's text is what {CTRL+V}, {PASTE}, {DROP} and {IM} bring in.
void play(HangulTextBox& box, const QString& script)
{
    // The three alternatives are tried in order: {NAME} built from capitals, digits, + and -; then
    // [text] of one or more characters other than ]; then any single character. For example,
    // "rk{BS}[·]" yields r, k, the name BS and the bracket text ·. A "{" or "[" that opens no
    // valid token falls through to the last alternative and is typed as itself.
    static const QRegularExpression token(QStringLiteral("\\{([A-Z0-9+-]+)\\}|\\[([^\\]]+)\\]|(.)"));
    // The matches come in left-to-right order and do not overlap, so the script's keys are sent in
    // the order they are written.
    for (const QRegularExpressionMatch& m : token.globalMatch(script)) {
        const QString name = m.captured(1);
        // A bracket token is sent as one key with no Qt key code, only text. "[😀]" therefore
        // arrives as a single key whose text is two UTF-16 units.
        if (!m.captured(2).isEmpty()) {
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, m.captured(2), Qt::NoModifier);
        } else if (name.isEmpty()) {
            // Only ASCII reaches this branch in the rows; a character beyond Latin-1 would come
            // out of toLatin1 as 0.
            const char c = m.captured(3).at(0).toLatin1();
            // An uppercase letter gets Shift, so 'R' arrives as Shift+R. QTest also presses and
            // releases Shift around it, which is why the "shifted letter" hook log starts with a
            // Shift key-down.
            QTest::keyClick(&box, c, QChar::isUpper(c) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (name == u"HANGULKEY") {
            // The 한/영 key is sent with a Qt key code and no text.
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Hangul, QString(), Qt::NoModifier);
        } else if (name == u"RALT") {
            clickNativeKey(box, Qt::Key_Alt, XK_Alt_R);
        } else if (name == u"RALT+") {
            // The press and release are split so that rows can put other input between them. The
            // press carries Alt and the release does not, just as in clickNativeKey.
            sendNativeKey(box, QEvent::KeyPress, Qt::Key_Alt, XK_Alt_R, Qt::AltModifier);
        } else if (name == u"RALT-") {
            sendNativeKey(box, QEvent::KeyRelease, Qt::Key_Alt, XK_Alt_R);
        } else if (name == u"CTRL+RALT") {
            // Ctrl stays held through both the press and the release; the row "ctrl then right
            // alt" expects that no switch happens.
            clickNativeKey(box, Qt::Key_Alt, XK_Alt_R, Qt::ControlModifier);
        } else if (name == u"LALT") {
            clickNativeKey(box, Qt::Key_Alt, XK_Alt_L);
        } else if (name == u"ALTGR") {
            clickNativeKey(box, Qt::Key_AltGr, XK_ISO_Level3_Shift);
        } else if (name == u"SHIFT") {
            // A Shift click with Alt held stands for Shift pressed while right Alt is down,
            // between {RALT+} and {RALT-}.
            QTest::keyClick(&box, Qt::Key_Shift, Qt::AltModifier);
        } else if (name == u"ALT+LEFT") {
            QTest::keyClick(&box, Qt::Key_Left, Qt::AltModifier);
        } else if (name == u"CP949") {
            // This turns the code page filter on for every later token, so the rows put it first.
            box.setCp949Only(true);
        } else if (name == u"PASTE") {
            // This is the method a context menu would call, unlike the Ctrl+V key.
            box.paste();
        } else if (name == u"DROP") {
            QMimeData data;
            // The dropped text is the clipboard's text, so the same offered string can be tried
            // through paste, drop and the input method.
            data.setText(QApplication::clipboard()->text());
            // The point lies near the right edge at mid-height of the 300 by 30 box made in init,
            // so the drop lands at the end of any text.
            const QPoint end(box.width() - 2, box.height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);  // makes the box the drop target
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &drop);
        } else if (name == u"IM") {
            // The event has a commit string and no preedit, as when an input method finishes a
            // composition in one go.
            QInputMethodEvent imEvent;
            imEvent.setCommitString(QApplication::clipboard()->text());
            QApplication::sendEvent(&box, &imEvent);
        } else if (name == u"BS") {
            QTest::keyClick(&box, Qt::Key_Backspace);
        } else if (name == u"ENTER") {
            QTest::keyClick(&box, Qt::Key_Return);
        } else if (name == u"LEFT") {
            QTest::keyClick(&box, Qt::Key_Left);
        } else if (name == u"SHIFT+HOME") {
            QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
        } else if (name == u"CTRL+A") {
            // On a QLineEdit this selects all of the text; the "ctrl selection replaced" row
            // expects the next jamo to replace that selection.
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        } else if (name == u"CTRL+V") {
            // The typing rows set the clipboard to "xy", so this pastes "xy" at the cursor.
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        } else if (name == u"LATIN") {
            // The mode is set directly, so no key event reaches the hooks, unlike {HANGULKEY} or
            // {RALT}.
            box.setHangulMode(false);
        } else if (name == u"HANGUL") {
            box.setHangulMode(true);
        } else if (name == u"CLICK") {
            // A click at x = 1 puts the cursor before all of the text. In "click commits", 가 is
            // committed, the cursor moves before it, and r then gives "ㄱ가".
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(1, box.height() / 2));
        } else if (name == u"SETTEXT") {
            box.setText(QStringLiteral("x"));
        } else if (name == u"SETSAME") {
            // Setting the very same text still counts: "setText of the same text resets" expects
            // the composing ㄱ to stop joining, which gives "ㄱㅏ".
            box.setText(box.text());
        } else if (name == u"BASESETTEXT") {
            // setText is not virtual in QLineEdit, so this call reaches the base version even if
            // the box declares its own. The rows still expect the syllable to reset.
            static_cast<QLineEdit&>(box).setText(QStringLiteral("x"));
        } else if (name == u"SELECTALL") {
            box.selectAll();
        } else if (name == u"CLEAR") {
            box.clear();
        } else if (name == u"FOCUSOUT") {
            // Only the event is sent; focus does not really move, and the event's reason is the
            // default one.
            QFocusEvent focusOut(QEvent::FocusOut);
            QApplication::sendEvent(&box, &focusOut);
        } else {
            // QFAIL returns from play and fails the current row, so a misspelled name in a script
            // cannot pass silently.
            QFAIL(qPrintable(QStringLiteral("unknown key {%1}").arg(name)));
        }
    }
}

QString down(int key)
{
    // key is a Qt::Key code, which the hook log records as a plain number.
    return QStringLiteral("down %1").arg(key);
}

// The entry records the key code, the box text when the hook ran, and a trailing "*" if a syllable
// was composing. For example, press('k', "ㅇ", true) gives "press 107 [ㅇ]*".
QString press(int keyAscii, const QString& text, bool composing)
{
    // The two-argument arg fills %2 and %3 in one pass, so a "%" inside text is never substituted
    // again.
    return QStringLiteral("press %1 [%2]%3").arg(keyAscii).arg(text, composing ? "*" : "");
}

QString change(const QString& text)
{
    return QStringLiteral("change [%1]").arg(text);
}

}  // namespace

// Each test function gets a new box from init and loses it in cleanup, so no composing state,
// layout or hook carries over between rows.
class TestHangulTextBox : public QObject {
    Q_OBJECT

    std::unique_ptr<HangulTextBox> box;
    QTemporaryDir config;  // the boxes read the chosen layout from here, not from the user's file

private slots:
    // This runs once, before any init, so every box made in the run sees the temporary directory.
    void initTestCase()
    {
        QVERIFY(config.isValid());
        // The directory lives as a member for the whole run, so the path stays valid for as long
        // as boxes read it.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void init()
    {
        box = std::make_unique<HangulTextBox>();
        // This size gives the click and drop points in play a width of 300 and a height of 30 to
        // aim at.
        box->resize(300, 30);
        // The box is shown and focused so that clicks, focus-out and input-method queries reach a
        // live widget.
        box->show();
        box->setFocus();
    }
    // In layouts, init runs a second time; assigning to the unique_ptr there deletes the box made
    // here before the new one takes its place.
    void cleanup() { box.reset(); }

    void typing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("composing");

        QTest::newRow("two syllables, last composing") << "dkssud" << "안녕" << true;
        QTest::newRow("space commits") << "dkssud " << "안녕 " << false;
        QTest::newRow("greeting") << "dkssudgktpdy" << "안녕하세요" << true;
        QTest::newRow("final consonant") << "rkr" << "각" << true;
        QTest::newRow("final moves on") << "rkrk" << "가가" << true;
        QTest::newRow("shift doubles") << "Rk" << "까" << true;
        QTest::newRow("shift keeps syllable") << "rkR" << "갂" << true;
        QTest::newRow("doubled moves on") << "rkRk" << "가까" << true;
        QTest::newRow("digit commits") << "rk1" << "가1" << false;
        QTest::newRow("backspace one jamo") << "dkssud{BS}" << "안녀" << true;
        // Three backspaces undo the composing 녕 one jamo at a time and leave the committed 안, with
        // nothing composing. A fourth backspace then deletes 안 as an ordinary character.
        QTest::newRow("backspace whole syllable") << "dkssud{BS}{BS}{BS}" << "안" << false;
        QTest::newRow("backspace into committed") << "dkssud{BS}{BS}{BS}{BS}" << "" << false;
        QTest::newRow("backspace over space") << "rk {BS}{BS}" << "" << false;
        // After the space, the backspaces delete the space and then 가 as plain characters, so the
        // r that follows starts a new lone ㄱ rather than rejoining a syllable.
        QTest::newRow("committed takes no jamo") << "rk {BS}r" << "가ㄱ" << true;
        QTest::newRow("enter inserts nothing") << "dkssud{ENTER}" << "안녕" << false;
        QTest::newRow("latin") << "{LATIN}abc" << "abc" << false;
        QTest::newRow("latin shift, space, backspace") << "{LATIN}aB c{BS}" << "aB " << false;
        QTest::newRow("latin mid-syllable commits") << "rk{LATIN}k" << "가k" << false;
        QTest::newRow("back to hangul") << "{LATIN}ab{HANGUL}rk" << "ab가" << true;
        // The left arrow commits 가 and moves the cursor before it, so k gives a lone ㅏ in front of
        // it.
        QTest::newRow("arrow commits") << "rk{LEFT}k" << "ㅏ가" << true;
        QTest::newRow("arrow ends composing") << "rk{LEFT}" << "가" << false;
        QTest::newRow("click commits") << "rk{CLICK}r" << "ㄱ가" << true;
        QTest::newRow("click ends composing") << "rk{CLICK}" << "가" << false;
        QTest::newRow("click then syllable") << "rk{CLICK}rk" << "가가" << true;
        // Shift+Home selects "가가" and s replaces the selection, leaving only a composing ㄴ.
        QTest::newRow("shift selection replaced") << "rkrk{SHIFT+HOME}s" << "ㄴ" << true;
        QTest::newRow("ctrl selection replaced") << "rkrk{CTRL+A}sk" << "나" << true;
        QTest::newRow("selection from code replaced") << "rkrk{SELECTALL}s" << "ㄴ" << true;
        // "xy" is the clipboard text set in typing(); the k after the paste starts a new vowel
        // instead of joining 가.
        QTest::newRow("paste commits") << "rk{CTRL+V}k" << "가xyㅏ" << true;
        QTest::newRow("ctrl key ends composing") << "rk{CTRL+V}" << "가xy" << false;
        QTest::newRow("focus out commits") << "r{FOCUSOUT}k" << "ㄱㅏ" << true;
        // After setText, k cannot join anything, so it stands alone after the new text x.
        QTest::newRow("setText resets") << "rk{SETTEXT}k" << "xㅏ" << true;
        QTest::newRow("setText resets, composing nothing") << "rk{SETTEXT}" << "x" << false;
        QTest::newRow("setText of the same text resets") << "r{SETSAME}k" << "ㄱㅏ" << true;
        QTest::newRow("base setText resets") << "rk{BASESETTEXT}k" << "xㅏ" << true;
        QTest::newRow("base setText, composing nothing") << "rk{BASESETTEXT}" << "x" << false;
        QTest::newRow("clear resets") << "rk{CLEAR}" << "" << false;
        QTest::newRow("clear then compose") << "rk{CLEAR}k" << "ㅏ" << true;
    }
    void typing()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(bool, composing);
        // The clipboard is set before every row, so the paste rows always bring in "xy".
        QApplication::clipboard()->setText(QStringLiteral("xy"));

        play(*box, script);

        QCOMPARE(box->text(), text);
        QCOMPARE(box->isComposing(), composing);
    }

    // Each layout, chosen in the settings before the box is made. The three-set rows follow
    // libhangul's 3f and 39 tables: j ㅇ, f ㅏ, s final ㄴ, h ㄴ, e ㅕ, a final ㅇ, m ㅎ, g ㅡ,
    // w final ㄹ, d ㅣ, k ㄱ, / ㅗ, 0 ㅋ, 4 ㅛ, 1 final ㅎ; the shifted J types 1 on 3f and 4 on 39.
    void layouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("composing");

        QTest::newRow("2: greeting") << "2" << "dkssud" << "안녕" << true;
        QTest::newRow("2: digit commits") << "2" << "rk1" << "가1" << false;
        QTest::newRow("2: punctuation commits") << "2" << "rk/" << "가/" << false;
        // On two-set, the keys that spell 안녕 on three-set give unrelated jamo; this shows that the
        // layout really changes what each key means.
        QTest::newRow("2: three-set keys are two-set jamo") << "2" << "jfshea" << "ㅓㄹ녿ㅁ" << true;
        QTest::newRow("3f: greeting") << "3f" << "jfshea" << "안녕" << true;
        QTest::newRow("3f: sky") << "3f" << "mfhgwjd" << "하늘이" << true;
        QTest::newRow("3f: digit is a final") << "3f" << "kf1" << "갛" << true;
        QTest::newRow("3f: digit is a vowel") << "3f" << "j4" << "요" << true;
        QTest::newRow("3f: digit is an initial") << "3f" << "0f" << "카" << true;
        QTest::newRow("3f: slash is a vowel") << "3f" << "j/" << "오" << true;
        QTest::newRow("3f: shifted letter types a digit") << "3f" << "kfJ" << "가1" << false;
        QTest::newRow("3f: period commits") << "3f" << "kf." << "가." << false;
        QTest::newRow("3f: space commits") << "3f" << "jf s" << "아 ㄴ" << true;
        QTest::newRow("3f: backspace one jamo") << "3f" << "jfshea{BS}" << "안녀" << true;
        QTest::newRow("3f: backspace whole syllable") << "3f" << "jfshea{BS}{BS}{BS}" << "안" << false;
        QTest::newRow("3f: backspace into committed") << "3f" << "jfshea{BS}{BS}{BS}{BS}" << "" << false;
        QTest::newRow("3f: latin digits stay digits") << "3f" << "{LATIN}jf1/" << "jf1/" << false;
        QTest::newRow("3f: hangul key and right alt switch") << "3f" << "jf{HANGULKEY}k1{RALT}kf" << "아k1가" << true;
        QTest::newRow("39: greeting") << "39" << "jfshea" << "안녕" << true;
        QTest::newRow("39: sky") << "39" << "mfhgwjd" << "하늘이" << true;
        QTest::newRow("39: digit is a final") << "39" << "kf1" << "갛" << true;
        QTest::newRow("39: slash is a vowel") << "39" << "j/" << "오" << true;
        QTest::newRow("39: shifted letter types a digit") << "39" << "kfJ" << "가4" << false;
        QTest::newRow("39: backspace one jamo") << "39" << "jfshea{BS}" << "안녀" << true;
        QTest::newRow("unknown value: two-set") << "3y" << "dkssud" << "안녕" << true;
    }
    void layouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(bool, composing);
        {
            // The QSettings object lives only inside this block, so its destructor writes the
            // choice to the file before init builds the box that reads it.
            QSettings settings(suite::suiteSettingsPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("keyboard/layout"), layout);
        }
        init();  // a box made after the choice
        suite::saveKeyboardLayout(suite::KeyboardLayout::TwoSet);  // later boxes go back to two-set
        QCOMPARE(box->keyboardLayout(), suite::keyboardLayoutFromId(layout));

        play(*box, script);

        QCOMPARE(box->text(), text);
        QCOMPARE(box->isComposing(), composing);
    }

    // On a three-set layout a digit is a key of the layout: the hook sees it before it joins the
    // syllable, and the syllable is still composing then.
    void threeSetDigitReachesHookComposing()
    {
        box->setKeyboardLayout(suite::KeyboardLayout::ThreeSetFinal);
        QString seenText;
        bool seenComposing = false;
        int seenKey = 0;
        // The hook receives the key code by reference. Here it only records the key, together with
        // the box's text and composing state at the moment of the call.
        box->onKeyPress = [&](int& keyAscii) {
            seenKey = keyAscii;
            seenText = box->text();
            seenComposing = box->isComposing();
        };
        play(*box, QStringLiteral("kf1"));
        QCOMPARE(seenKey, int('1'));
        // Just before the digit is applied, the text is still 가 and composing; afterwards 1 adds
        // the final ㅎ, which gives 갛.
        QCOMPARE(seenText, QStringLiteral("가"));
        QVERIFY(seenComposing);
        QCOMPARE(box->text(), QStringLiteral("갛"));
    }

    // Caps Lock on: a letter key brings its capital without Shift, and with Shift its small
    // letter. On a three-set layout the key and Shift alone choose what it types, and the Caps
    // Lock key itself leaves the syllable composing; the two-set types what the key brings, as
    // it always has. Script: a letter is a key under Caps Lock, ^ before one holds Shift, and
    // {CAPS} presses the Caps Lock key.
    void capsLock_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hooked");  // the characters onKeyPress saw
        QTest::addColumn<bool>("composing");

        QTest::newRow("3f: greeting") << "3f" << "jfshea" << "안녕" << "jfshea" << true;
        QTest::newRow("3f: sky") << "3f" << "mfhgwjd" << "하늘이" << "mfhgwjd" << true;
        // Shift with j types J under Caps Lock, and on 3f the shifted J types 1. That commits 가
        // and leaves nothing composing, while the hook saw "kfJ".
        QTest::newRow("3f: shift types the symbol") << "3f" << "kf^j" << "가1" << "kfJ" << false;
        // The Caps Lock key between f and s does not end the syllable, so s still adds the final ㄴ
        // to 아.
        QTest::newRow("3f: caps lock key mid-syllable") << "3f" << "jf{CAPS}s" << "안" << "jfs" << true;
        QTest::newRow("39: greeting") << "39" << "jfshea" << "안녕" << "jfshea" << true;
        QTest::newRow("39: shift types the symbol") << "39" << "kf^j" << "가4" << "kfJ" << false;
        // On two-set the capitals R and K are typed as they come, so R gives the doubled ㄲ, which
        // makes 까.
        QTest::newRow("2: capitals as they come") << "2" << "rk" << "까" << "RK" << true;
        QTest::newRow("2: shift small letters") << "2" << "^r^k" << "가" << "rk" << true;
    }
    void capsLock()
    {
        QFETCH(QString, layout);
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(QString, hooked);
        QFETCH(bool, composing);
        box->setKeyboardLayout(suite::keyboardLayoutFromId(layout));
        QString seen;
        box->onKeyPress = [&](int& keyAscii) { seen += QChar(keyAscii); };
        bool shift = false;
        // The script is cut at each {CAPS}; for example, "jf{CAPS}s" becomes "jf" and "s", with
        // one Caps Lock click sent before each part after the first.
        const QStringList parts = script.split(QStringLiteral("{CAPS}"));
        for (qsizetype part = 0; part < parts.size(); ++part) {
            if (part > 0)
                QTest::keyClick(box.get(), Qt::Key_CapsLock);
            for (const QChar c : parts[part]) {
                if (c == u'^') {
                    shift = true;
                    continue;
                }
                // Under Caps Lock X brings the capital alone and the small letter with Shift.
                const QChar brought = shift ? c.toLower() : c.toUpper();
                // Letter key codes run in order from Key_A, so 'j' gives Key_A + 9 = Key_J. Only
                // letters, plus the ^ handled above, may appear in these scripts.
                const Qt::Key key = Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'));
                // No Caps Lock modifier is set on the event; the capitalised text stands in for
                // Caps Lock. Shift is sent as a modifier only after a ^.
                QTest::sendKeyEvent(QTest::Click, box.get(), key, QString(brought),
                                    shift ? Qt::ShiftModifier : Qt::NoModifier);
                // ^ applies only to the next letter.
                shift = false;
            }
        }
        QCOMPARE(box->text(), text);
        QCOMPARE(seen, hooked);
        QCOMPARE(box->isComposing(), composing);
    }

    // Changing the layout mid-syllable finishes the syllable; the next keys follow the new layout.
    void changingLayoutCommits()
    {
        play(*box, QStringLiteral("rk"));
        box->setKeyboardLayout(suite::KeyboardLayout::ThreeSet390);
        // Changing the layout ends the composing 가 before anything else is typed.
        QVERIFY(!box->isComposing());
        QCOMPARE(box->keyboardLayout(), suite::KeyboardLayout::ThreeSet390);
        play(*box, QStringLiteral("jf"));
        // 가 comes from two-set's "rk" and 아 from 390's "jf".
        QCOMPARE(box->text(), QStringLiteral("가아"));
        QVERIFY(box->isComposing());
    }

    // The 한/영 key and a lone right Alt switch between Hangul and Latin; nothing else does.
    void switching_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("composing");
        QTest::addColumn<bool>("hangul");

        QTest::newRow("hangul key to latin") << "dkssud{HANGULKEY} abc" << "안녕 abc" << false << false;
        QTest::newRow("hangul key, capitals") << "{HANGULKEY}KTX abc" << "KTX abc" << false << false;
        QTest::newRow("hangul key back") << "{HANGULKEY}ab{HANGULKEY}rk" << "ab가" << true << true;
        QTest::newRow("hangul key from a latin start") << "{LATIN}ab{HANGULKEY}rk" << "ab가" << true << true;
        QTest::newRow("hangul key commits the syllable") << "rk{HANGULKEY}" << "가" << false << false;
        // After the switch, k types a Latin k instead of joining 가 as a vowel.
        QTest::newRow("after the switch, no jamo") << "rk{HANGULKEY}k" << "가k" << false << false;
        QTest::newRow("right alt to latin") << "{RALT}KTX abc" << "KTX abc" << false << false;
        QTest::newRow("right alt back") << "{RALT}ab{RALT}rk" << "ab가" << true << true;
        QTest::newRow("right alt commits the syllable") << "rk{RALT}k" << "가k" << false << false;
        QTest::newRow("right alt down only: no switch yet") << "rk{RALT+}" << "가" << true << true;
        // Because another key comes between the press and the release, the release does not
        // switch, so k still types a Hangul vowel, ㅏ, after the committed 가.
        QTest::newRow("right alt with a key between") << "rk{RALT+}{ALT+LEFT}{RALT-}k" << "가ㅏ" << true << true;
        QTest::newRow("right alt with shift between") << "{RALT+}{SHIFT}{RALT-}rk" << "가" << true << true;
        QTest::newRow("right alt with a click between") << "{RALT+}{CLICK}{RALT-}rk" << "가" << true << true;
        // Once a combination has been released, a lone right Alt click switches again, so rk comes
        // out as Latin letters.
        QTest::newRow("right alt after a combination") << "{RALT+}{SHIFT}{RALT-}{RALT}rk" << "rk" << false << false;
        QTest::newRow("ctrl then right alt") << "{CTRL+RALT}rk" << "가" << true << true;
        QTest::newRow("left alt never") << "{LALT}rk" << "가" << true << true;
        QTest::newRow("left alt never, latin") << "{LATIN}{LALT}rk" << "rk" << false << false;
        QTest::newRow("altgr never") << "{ALTGR}rk" << "가" << true << true;
        // The space commits the first 가, and the second rk composes a new one.
        QTest::newRow("space is no switch") << "rk rk" << "가 가" << true << true;
    }
    void switching()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(bool, composing);
        QFETCH(bool, hangul);

        play(*box, script);

        QCOMPARE(box->text(), text);
        QCOMPARE(box->isComposing(), composing);
        QCOMPARE(box->hangulMode(), hangul);
    }

    // With the option on, what code page 949 lacks never goes in, however it comes.
    void refusing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("offered");  // the clipboard's text
        QTest::addColumn<QString>("text");

        // The rows expect ë and 😀 to be removed and the rest kept, so this string becomes "Zo 가",
        // with the space still there.
        const QString mixed = QStringLiteral("Zoë 😀가");
        QTest::newRow("hangul passes") << "{CP949}ghdrlfehd" << "" << "홍길동";
        QTest::newRow("latin, digits, punctuation pass") << "{CP949}{LATIN}Ab1!?,.()@#'+" << "" << "Ab1!?,.()@#'+";
        QTest::newRow("korean punctuation passes") << "{CP949}[·][“][”]" << "" << "·“”";
        QTest::newRow("keys refused") << "{CP949}{LATIN}Zo[ë] [😀]" << "" << "Zo ";
        QTest::newRow("keys, option off") << "{LATIN}Zo[ë] [😀]" << "" << "Zoë 😀";
        // The refused emoji leaves 안녕 unchanged in the text.
        QTest::newRow("refused key ends the syllable") << "{CP949}dkssud[😀]" << "" << "안녕";
        QTest::newRow("paste key") << "{CP949}{CTRL+V}" << mixed << "Zo 가";
        QTest::newRow("paste key, option off") << "{CTRL+V}" << mixed << mixed;
        QTest::newRow("paste from the menu") << "{CP949}{PASTE}" << mixed << "Zo 가";
        // After "ab", the left arrow puts the cursor between a and b. The filtered "Zo 가" goes in
        // there, and c follows at the cursor, which gives "aZo 가cb".
        QTest::newRow("paste keeps the cursor") << "{CP949}{LATIN}ab{LEFT}{CTRL+V}c" << mixed << "aZo 가cb";
        QTest::newRow("drop") << "{CP949}{DROP}" << mixed << "Zo 가";
        QTest::newRow("drop, option off") << "{DROP}" << mixed << mixed;
        QTest::newRow("input method commit") << "{CP949}{LATIN}{IM}" << mixed << "Zo 가";
        // When every character is refused, the text stays empty.
        QTest::newRow("all refused") << "{CP949}{CTRL+V}" << "ë😀" << "";
    }
    void refusing()
    {
        QFETCH(QString, script);
        QFETCH(QString, offered);
        QFETCH(QString, text);
        // The clipboard is set on every row, even to an empty string, so no text left over from an
        // earlier row can be pasted.
        QApplication::clipboard()->setText(offered);

        play(*box, script);

        QCOMPARE(box->text(), text);
    }

    // KeyDown, then KeyPress (reading the text as it then is), then the change.
    void hookOrder_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("log");

        // The KeyPress hook gets the Latin code of the key, such as 'd', and never the jamo it
        // types.
        QTest::newRow("letters report latin codes")
            << "dk"
            << QStringList{down(Qt::Key_D), press('d', "", false), change("ㅇ"),
                           down(Qt::Key_K), press('k', "ㅇ", true), change("아")};
        // The Shift press reaches only the KeyDown hook; KeyPress comes once, for R.
        QTest::newRow("shifted letter")
            << "R"
            << QStringList{down(Qt::Key_Shift), down(Qt::Key_R), press('R', "", false), change("ㄲ")};
        // When the KeyPress hook runs for Enter, 가 is already committed. No change follows,
        // because Enter inserts nothing.
        QTest::newRow("enter sees committed text")
            << "rk{ENTER}" << QStringList{down(Qt::Key_R), press('r', "", false), change("ㄱ"),
                                          down(Qt::Key_K), press('k', "ㄱ", true), change("가"),
                                          down(Qt::Key_Return), press(13, "가", false)};
        // The hook sees the committed 가 before the space exists; the space is inserted only after
        // the hook returns.
        QTest::newRow("space inserted after the hook")
            << "rk " << QStringList{down(Qt::Key_R), press('r', "", false), change("ㄱ"),
                                    down(Qt::Key_K), press('k', "ㄱ", true), change("가"),
                                    down(Qt::Key_Space), press(32, "가", false), change("가 ")};
        QTest::newRow("backspace")
            << "r{BS}" << QStringList{down(Qt::Key_R), press('r', "", false), change("ㄱ"),
                                      down(Qt::Key_Backspace), press(8, "ㄱ", true), change("")};
        // The 한/영 key reaches KeyDown but never KeyPress, so a hook watching KeyPress cannot see
        // it.
        QTest::newRow("hangul key: key down only")
            << "{HANGULKEY}a" << QStringList{down(Qt::Key_Hangul), down(Qt::Key_A), press('a', "", false), change("a")};
        QTest::newRow("right alt: key down only")
            << "rk{RALT}" << QStringList{down(Qt::Key_R), press('r', "", false), change("ㄱ"),
                                         down(Qt::Key_K), press('k', "ㄱ", true), change("가"), down(Qt::Key_Alt)};
        QTest::newRow("arrow: key down only")
            << "{LATIN}a{LEFT}" << QStringList{down(Qt::Key_A), press('a', "", false), change("a"),
                                               down(Qt::Key_Left)};
    }
    void hookOrder()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, log);
        QStringList seen;
        // Modifiers are ignored here; the log keeps only the key code.
        box->onKeyDown = [&](int key, Qt::KeyboardModifiers) { seen << down(key); };
        // The hook reads the text at call time, which is what lets a row show whether the syllable
        // was already committed.
        box->onKeyPress = [&](int& keyAscii) { seen << press(keyAscii, box->text(), box->isComposing()); };
        // With this as the context object and the box destroyed in cleanup, the connection cannot
        // outlive either the box or seen.
        connect(box.get(), &QLineEdit::textChanged, this, [&](const QString& text) { seen << change(text); });

        play(*box, script);

        QCOMPARE(seen, log);
    }

    // The KeyPress hook may replace the key, or swallow it with 0.
    void hookChangesKey_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");

        QTest::newRow("space swallowed") << "dkssud " << 32 << 0 << "안녕";
        // Swallowing k removes the vowel, so s cannot form 안 and stays a separate ㄴ after ㅇ.
        QTest::newRow("jamo swallowed") << "dks" << int('k') << 0 << "ㅇㄴ";
        QTest::newRow("backspace swallowed") << "rk{BS}" << 8 << 0 << "가";
        QTest::newRow("latin swallowed") << "{LATIN}abc" << int('b') << 0 << "ac";
        // r is turned into s, so the box types ㄴ and then ㅏ, which gives 나.
        QTest::newRow("jamo replaced") << "rk" << int('r') << int('s') << "나";
        QTest::newRow("latin replaced") << "{LATIN}abc" << int('a') << int('x') << "xbc";
    }
    void hookChangesKey()
    {
        QFETCH(QString, script);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        // from and to are captured by reference; they stay alive until the function returns, which
        // is after play finishes.
        box->onKeyPress = [&](int& keyAscii) {
            if (keyAscii == from)
                keyAscii = to;
        };

        play(*box, script);

        QCOMPARE(box->text(), text);
    }

    void enterReportsReturnPressed_data()
    {
        QTest::addColumn<bool>("swallow");
        QTest::addColumn<int>("returns");
        QTest::newRow("passed") << false << 1;
        // Swallowing 13 also stops returnPressed, so the signal follows the hook's verdict.
        QTest::newRow("swallowed") << true << 0;
    }
    void enterReportsReturnPressed()
    {
        QFETCH(bool, swallow);
        QFETCH(int, returns);
        box->onKeyPress = [&](int& keyAscii) {
            if (swallow && keyAscii == 13)
                keyAscii = 0;
        };
        QSignalSpy returnPressed(box.get(), &QLineEdit::returnPressed);

        play(*box, QStringLiteral("rk{ENTER}"));

        QCOMPARE(returnPressed.count(), returns);
        // The text is 가 in both rows, whether Enter is passed on or swallowed.
        QCOMPARE(box->text(), QStringLiteral("가"));
    }

    void textChangesWhileComposing()
    {
        QSignalSpy changed(box.get(), &QLineEdit::textChanged);

        play(*box, QStringLiteral("dkssud"));

        QStringList texts;
        for (const QList<QVariant>& arguments : changed)
            texts << arguments.at(0).toString();
        // textChanged fires for each jamo, even while a syllable is still composing.
        QCOMPARE(texts, (QStringList{"ㅇ", "아", "안", "안ㄴ", "안녀", "안녕"}));
    }

    // A system input method's composition: "commit|preedit" events after a key script.
    void inputMethod_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("composing");

        QTest::newRow("preedit") << "{LATIN}" << QStringList{"|ㅎ"} << "ㅎ" << true;
        QTest::newRow("preedit grows") << "{LATIN}" << QStringList{"|ㅎ", "|하", "|한"} << "한" << true;
        QTest::newRow("commit and preedit") << "{LATIN}" << QStringList{"|한", "한|ㄱ"} << "한ㄱ" << true;
        QTest::newRow("commit ends") << "{LATIN}" << QStringList{"|한", "한|"} << "한" << false;
        QTest::newRow("after typed text") << "{LATIN}ab" << QStringList{"|가", "가|ㄴ", "|나"} << "ab가나" << true;
        QTest::newRow("preedit cancelled") << "{LATIN}ab" << QStringList{"|가", "|"} << "ab" << false;
        // The box's own composing 가 is kept, and the input method's commit x follows it, with
        // nothing composing after.
        QTest::newRow("own syllable kept") << "rk" << QStringList{"x|"} << "가x" << false;
    }
    void inputMethod()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, events);
        QFETCH(QString, text);
        QFETCH(bool, composing);
        play(*box, before);
        QSignalSpy changed(box.get(), &QLineEdit::textChanged);

        for (const QString& event : events) {
            // Every entry holds exactly one '|', so at(1) exists. For example, "한|ㄱ" commits 한 and
            // shows ㄱ as preedit, and "|" empties the preedit.
            const QStringList parts = event.split(u'|');
            // The preedit goes in with no attributes, so no cursor or formatting information comes
            // with it.
            QInputMethodEvent imEvent(parts.at(1), {});
            imEvent.setCommitString(parts.at(0));
            QApplication::sendEvent(box.get(), &imEvent);
        }

        QCOMPARE(box->text(), text);
        QCOMPARE(box->isComposing(), composing);
        // A preedit change must show up as a change of the text.
        QVERIFY(!changed.isEmpty());
    }

    void inputMethodThenKeys()
    {
        play(*box, QStringLiteral("{LATIN}"));
        QInputMethodEvent imEvent(QStringLiteral("가"), {});
        QApplication::sendEvent(box.get(), &imEvent);

        // Two backspaces remove b and the pending 가, so the preedit is deleted like typed text,
        // and c ends up alone.
        play(*box, QStringLiteral("b{BS}{BS}c"));

        QCOMPARE(box->text(), QStringLiteral("c"));
        QVERIFY(!box->isComposing());
    }

    // A system input method would compose the keys first: it is off in Hangul mode only.
    void systemInputMethodOnlyInLatinMode_data()
    {
        QTest::addColumn<bool>("hangul");
        QTest::addColumn<bool>("readOnlyToggled");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("hangul") << true << false << false;
        QTest::newRow("hangul after setReadOnly") << true << true << false;
        QTest::newRow("latin") << false << false << true;
        QTest::newRow("latin after setReadOnly") << false << true << true;
    }
    void systemInputMethodOnlyInLatinMode()
    {
        QFETCH(bool, hangul);
        QFETCH(bool, readOnlyToggled);
        QFETCH(bool, enabled);
        // Setting the opposite mode first means the row's mode is really entered, not just left at
        // its default.
        box->setHangulMode(!hangul);
        box->setHangulMode(hangul);
        if (readOnlyToggled) {
            // Toggling read-only leaves the mode unchanged. Only the Qt::ImEnabled query is
            // checked afterwards, because the widget attribute is not compared then.
            box->setReadOnly(true);
            box->setReadOnly(false);
        }

        // This is the same query an input method would send to ask whether the widget takes its
        // input.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box.get(), &query);

        QCOMPARE(query.value(Qt::ImEnabled).toBool(), enabled);
        if (!readOnlyToggled)
            QCOMPARE(box->testAttribute(Qt::WA_InputMethodEnabled), enabled);
    }

    void readOnlyTakesNoKeys()
    {
        box->setReadOnly(true);
        int presses = 0;
        box->onKeyPress = [&](int&) { ++presses; };

        play(*box, QStringLiteral("rk {BS}"));

        QCOMPARE(box->text(), QString());
        QVERIFY(!box->isComposing());
        // All four keys (r, k, space and backspace) reach the KeyPress hook, even though none of
        // them changes the read-only text.
        QCOMPARE(presses, 4);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard used here need.
QTEST_MAIN(TestHangulTextBox)
#include "tst_hangultextbox.moc"
