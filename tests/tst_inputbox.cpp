// The input box the programs ask names with: typed Hangul comes back, cancelling gives "".
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/inputbox.h"
#include "shared/core/koreanui.h"
#include "shared/services/realservices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using suite::HangulTextBox;
using suite::InputBox;

namespace {

// Keys into the field: characters as keys, [text] for one key typing that text, {HANGULKEY}.
void typeInto(HangulTextBox& field, const QString& script)
{
    // The pattern's three alternatives are tried in order. The literal {HANGULKEY} token matches
    // with no capture, a bracketed run fills capture 1, and any other single character fills
    // capture 2. So "{HANGULKEY}Zo[ë]" gives a Hangul-key press, then 'Z' and 'o', then one key
    // carrying the text "ë".
    static const QRegularExpression token(QStringLiteral("\\{HANGULKEY\\}|\\[([^\\]]+)\\]|(.)"));
    for (const QRegularExpressionMatch& m : token.globalMatch(script)) {
        // Bracketed text is sent as a single Key_unknown event with the text attached. This lets
        // characters that have no Latin key code, such as an emoji, reach the field.
        if (!m.captured(1).isEmpty())
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, m.captured(1), Qt::NoModifier);
        else if (!m.captured(2).isEmpty())
            QTest::keyClick(&field, m.captured(2).at(0).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_Hangul, QString(), Qt::NoModifier);
    }
}

// How the user ends the box.
void finish(InputBox& box, const QString& ending)
{
    // Any other ending string leaves the box as it is.
    if (ending == u"enter")
        QTest::keyClick(box.field(), Qt::Key_Return);
    else if (ending == u"escape")
        QTest::keyClick(box.field(), Qt::Key_Escape);
    else if (ending == u"ok")
        QTest::mouseClick(box.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    else if (ending == u"cancel")
        QTest::mouseClick(box.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (ending == u"close")
        box.close();
}

}  // namespace

class TestInputBox : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test slot, so each InputBox below is built after the Korean UI is
    // installed.
    void initTestCase() { suite::installKoreanUi(*qApp); }

    // Through the programs' dialog service, as the score table asks for a name.
    void answers_data()
    {
        // Each row gives the field's starting text, the keys to type, how the box is ended and the
        // exact string the dialog service must return.
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("answer");

        // The same keys typed in the field's starting Hangul mode must come back as the same
        // Hangul answer, whether the box is accepted by Return or by the Ok button.
        QTest::newRow("hangul, enter") << "" << "ghdrlfehd" << "enter" << "홍길동";
        QTest::newRow("hangul, ok") << "" << "ghdrlfehd" << "ok" << "홍길동";
        // All three ways of leaving without accepting return an empty string, even though text was
        // typed first.
        QTest::newRow("escape") << "" << "ghdrlfehd" << "escape" << "";
        QTest::newRow("cancel") << "" << "ghdrlfehd" << "cancel" << "";
        QTest::newRow("window closed") << "" << "ghdrlfehd" << "close" << "";
        // With no keys the initial text is returned unchanged. Typing replaces it instead of
        // appending, since look shows the initial text starting out selected.
        QTest::newRow("initial kept") << "새별" << "" << "enter" << "새별";
        QTest::newRow("initial replaced by typing") << "새별" << "rkfka" << "enter" << "가람";
        // The Hangul key takes the field out of Hangul mode, so the following letters arrive as
        // Latin.
        QTest::newRow("switched to latin") << "" << "{HANGULKEY}Kim" << "enter" << "Kim";
        // The row expects ë and the emoji to be dropped while the space between them is kept,
        // giving "Zo ".
        QTest::newRow("what the score file lacks is refused") << "" << "{HANGULKEY}Zo[ë] [😀]" << "enter" << "Zo ";
    }
    void answers()
    {
        QFETCH(QString, initial);
        QFETCH(QString, keys);
        QFETCH(QString, ending);
        QFETCH(QString, answer);
        bool answered = false;
        // A zero-delay single shot runs only when the event loop turns. That happens inside the
        // modal dialog that dialogs.input opens below, so the lambda finds the box as the active
        // modal widget and drives it.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<InputBox*>(QApplication::activeModalWidget());
            if (!box)
                return;  // no box: the service returned already, and the check below fails
            answered = true;
            typeInto(*box->field(), keys);
            finish(*box, ending);
        });

        suite::QtDialogs dialogs;
        // Blocks in the modal box until the timer's lambda ends it.
        const QString typed = dialogs.input(QStringLiteral("이름을 입력하세요"), QStringLiteral("Tavomi"), initial);

        QVERIFY(answered);
        QCOMPARE(typed, answer);
    }

    // Looks like an input box: the prompt as plain text, a Hangul field with the initial text
    // selected, 확인 and 취소, above other windows.
    void look_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("score name") << "이름을 입력하세요";
        // Markup and an ampersand must appear literally; the PlainText check below confirms they
        // are not interpreted.
        QTest::newRow("markup shown as it is") << "<b>이름</b> & 점수";
    }
    void look()
    {
        QFETCH(QString, prompt);
        InputBox box(prompt, QStringLiteral("Tavomi"), QStringLiteral("새별"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QCOMPARE(box.windowTitle(), QStringLiteral("Tavomi"));
        QCOMPARE(box.label()->text(), prompt);
        QCOMPARE(box.label()->textFormat(), Qt::PlainText);
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        // The field starts in Hangul mode and accepts only CP949 characters, which the
        // refused-characters row of answers relies on.
        QVERIFY(box.field()->hangulMode());
        QVERIFY(box.field()->cp949Only());
        QCOMPARE(box.field()->selectedText(), QStringLiteral("새별"));
        // Focus must already be in the field, so typed keys go straight into it without a click.
        QCOMPARE(QApplication::focusWidget(), box.field());
        QCOMPARE(box.buttons()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
        QCOMPARE(box.buttons()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
        // Ok is the default button, so Return in the field accepts the box, as the enter rows of
        // answers expect.
        QVERIFY(box.buttons()->button(QDialogButtonBox::Ok)->isDefault());
    }
};

QTEST_MAIN(TestInputBox)
#include "tst_inputbox.moc"
