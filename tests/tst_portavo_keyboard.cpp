// The launcher without a mouse: the notice has the keyboard first and Escape closes it; the
// launcher then takes the keyboard with the first row marked; Tab, Shift+Tab and the arrows go
// in reading order, Enter and Space do what a click does. To assistive technology every click
// area is a named button and the check boxes are check boxes.
#include "portavo/form1.h"
#include "portavo/form2.h"
#include "shared/core/keyboardbutton.h"
#include "shared/core/text/programfolder.h"
#include "tests/support/fakes.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::portavo;

namespace {

QImage plainScreen(const QRect& pixels)
{
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

const QStringList InstallerFiles{"util/MSAgent", "util/AgtX0412", "util/Genie", "util/lhttskok", "util/spchapi"};

// A key as a user presses it to the widget that has the focus; Backtab is Shift+Tab.
void press(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard");
    if (key == Qt::Key_Backtab)
        QTest::keyClick(target, Qt::Key_Tab, Qt::ShiftModifier);
    else
        QTest::keyClick(target, key);
}

QString focusedName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->accessibleName() : QStringLiteral("(none)");
}

}  // namespace

class TestPortavoKeyboard : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<test::FakeServices> fakes_;

    QString path(const QString& relative) const { return folder_->filePath(relative); }
    void putProgram(const QString& relative)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).path()));
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("program");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    QByteArray flag() const
    {
        QFile file(path(QStringLiteral("체크.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // The launcher as it starts, its dialogue line still, the notice in front with the keyboard.
    std::unique_ptr<Form1> start()
    {
        auto form = std::make_unique<Form1>(fakes_->dialogs, fakes_->programs, plainScreen);
        form->Timer1->setEnabled(false);
        return form;
    }
    // The notice closed with Escape: the launcher has the keyboard.
    std::unique_ptr<Form1> startPastTheNotice()
    {
        auto form = start();
        if (!QTest::qWaitForWindowActive(form->form2()))
            return nullptr;
        press(Qt::Key_Escape);
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        return form;
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        setProgramFolder(folder_->path());
        for (const QString& file : InstallerFiles)
            putProgram(file);
        putProgram(QStringLiteral("Kairel"));
        fakes_ = std::make_unique<test::FakeServices>();
    }

    // The notice comes up in front with the keyboard on its close area; Escape, Enter or Space
    // close it and the launcher takes the keyboard back, its first row marked.
    void noticeClosesByKeyAndHandsBackTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter on 닫기") << int(Qt::Key_Return);
        QTest::newRow("Space on 닫기") << int(Qt::Key_Space);
    }

    void noticeClosesByKeyAndHandsBackTheKeyboard()
    {
        QFETCH(int, key);
        auto form = start();
        QVERIFY(QTest::qWaitForWindowActive(form->form2()));
        QCOMPARE(QApplication::focusWidget(), form->form2()->Image1);
        QCOMPARE(focusedName(), QStringLiteral("닫기"));
        // Its mark: a ring around the word, whole within the notice (the click area reaches past
        // the picture's edge).
        QWidget* ring = nullptr;
        for (QWidget* w : form->form2()->Picture1->findChildren<QWidget*>())
            if (w != form->form2()->Image1 && w->isVisible())
                ring = w;
        QVERIFY(ring);
        QVERIFY(form->form2()->Picture1->rect().contains(ring->geometry()));
        QVERIFY(ring->geometry().intersects(form->form2()->Image1->geometry()));
        press(Qt::Key(key));
        QTRY_VERIFY(!form->form2());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->Label2);
        // The first row is marked as the mouse entering it marks it.
        QTRY_COMPARE(form->Image4->loadedPath(), QStringLiteral("\\image\\a1.bmp"));
        QVERIFY(fakes_->programs.started.isEmpty());
        QCOMPARE(fakes_->programs.quits, 0);
    }

    // (keys on the launcher) → where the keyboard is, what started, whether the program ended.
    void keysOnTheLauncher_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("started");  // relative to the program folder
        QTest::addColumn<int>("quits");
        QTest::addColumn<QByteArray>("flag");

        const QByteArray none("(missing)");
        QTest::newRow("Enter on the first row") << QList<int>{Qt::Key_Return} << "1. 캐릭터 실행 환경"
                                                << QStringList{InstallerFiles[0]} << 0 << none;
        QTest::newRow("Tab, Enter: the second row")
            << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "2. 캐릭터 한국어 데이터" << QStringList{InstallerFiles[1]}
            << 0 << none;
        QTest::newRow("Down, Down, Space: the third row")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space} << "3. 도우미 캐릭터"
            << QStringList{InstallerFiles[2]} << 0 << none;
        QTest::newRow("every row in turn")
            << QList<int>{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab,
                          Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return}
            << "5. 음성·소리 실행 환경" << InstallerFiles << 0 << none;
        QTest::newRow("Up from the first row: 끝내기")
            << QList<int>{Qt::Key_Up} << "끝내기" << QStringList{} << 0 << none;
        QTest::newRow("Shift+Tab twice, Enter: 설치 마침 starts Kairel")
            << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Return} << "설치 마침"
            << QStringList{"Kairel"} << 1 << QByteArray("1\r\n");
        QTest::newRow("Shift+Tab, Space: 끝내기 ends, starting nothing")
            << QList<int>{Qt::Key_Backtab, Qt::Key_Space} << "끝내기" << QStringList{} << 1 << none;
        QTest::newRow("past the rows: the first check box")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << "마칠 때 설치 파일 지우기"
            << QStringList{} << 0 << none;
        QTest::newRow("Space on 설치를 모두 마쳤습니다 writes the flag")
            << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Space}
            << "설치를 모두 마쳤습니다" << QStringList{} << 0 << QByteArray("1\r\n");
        QTest::newRow("the last check box leads round to 설치 마침")
            << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Tab} << "설치 마침"
            << QStringList{} << 0 << none;
        QTest::newRow("letters press nothing") << QList<int>{Qt::Key_A, Qt::Key_Escape} << "1. 캐릭터 실행 환경"
                                               << QStringList{} << 0 << none;
    }

    void keysOnTheLauncher()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(QStringList, started);
        QFETCH(int, quits);
        QFETCH(QByteArray, flag);
        auto form = startPastTheNotice();
        QVERIFY(form);
        for (int key : keys)
            press(Qt::Key(key));
        QCOMPARE(focusedName(), focused);
        QStringList expected;
        for (const QString& file : started)
            expected << path(file);
        QCOMPARE(fakes_->programs.started, expected);
        QCOMPARE(fakes_->programs.quits, quits);
        QCOMPARE(this->flag(), flag);
    }

    // The focus mark: a row's own hover picture, as when the mouse enters it; on finish and exit
    // the background's picture and an outline; a check box's ring.
    void focusIsMarked()
    {
        auto form = startPastTheNotice();
        QVERIFY(form);
        const QStringList pictures{"\\image\\a1.bmp", "\\image\\a2.bmp", "\\image\\a3.bmp", "\\image\\a4.bmp",
                                   "\\image\\a5.bmp"};
        QTRY_COMPARE(form->Image4->loadedPath(), pictures[0]);
        for (int row = 1; row < 5; ++row) {
            press(Qt::Key_Down);
            QTRY_COMPARE(form->Image4->loadedPath(), pictures[row]);
        }
        press(Qt::Key_Down);  // Check2
        const auto ringOf = [&](QWidget* box) {
            for (QWidget* w : form->findChildren<QWidget*>())
                if (w != box && w->isVisible() && w->geometry().contains(box->geometry())
                    && w->geometry() != box->geometry() && w->width() < 3 * box->width())
                    return w;
            return static_cast<QWidget*>(nullptr);
        };
        QVERIFY(ringOf(form->Check2));
        QVERIFY(!ringOf(form->Check1));
        press(Qt::Key_Down);  // Check1
        QVERIFY(!ringOf(form->Check2));
        QVERIFY(ringOf(form->Check1));
        press(Qt::Key_Down);  // 설치 마침: over the bare background
        QTRY_COMPARE(form->Image4->loadedPath(), QStringLiteral("\\image\\2.bmp"));
        QVERIFY(KeyboardButton::of(form->Image2)->outlineShown());
        press(Qt::Key_Down);
        QVERIFY(!KeyboardButton::of(form->Image2)->outlineShown());
        QVERIFY(KeyboardButton::of(form->Image3)->outlineShown());
        press(Qt::Key_Down);  // round to the first row, its picture again
        QTRY_COMPARE(form->Image4->loadedPath(), pictures[0]);
        QVERIFY(!KeyboardButton::of(form->Image3)->outlineShown());
    }

    // The dialogue line's boxes lie out of sight below the window: Tab never goes there.
    void tabStaysOnWhatIsSeen()
    {
        auto form = startPastTheNotice();
        QVERIFY(form);
        QStringList seen;
        for (int i = 0; i < 9; ++i) {
            seen << focusedName();
            press(Qt::Key_Tab);
        }
        QCOMPARE(focusedName(), seen.first());
        const QStringList order{"1. 캐릭터 실행 환경", "2. 캐릭터 한국어 데이터", "3. 도우미 캐릭터",
                                "4. 한국어 음성 엔진과 목소리", "5. 음성·소리 실행 환경", "마칠 때 설치 파일 지우기",
                                "설치를 모두 마쳤습니다", "설치 마침", "끝내기"};
        QCOMPARE(seen, order);
    }

    // Every click area of the launcher and its notice, as assistive technology sees it.
    void namesAndRoles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");  // a part of it
        QTest::newRow("Label2") << "Label2" << int(QAccessible::Button) << "1. 캐릭터 실행 환경" << "Qt 6 라이브러리";
        QTest::newRow("Label4") << "Label4" << int(QAccessible::Button) << "2. 캐릭터 한국어 데이터" << "한글 글꼴";
        QTest::newRow("Label5") << "Label5" << int(QAccessible::Button) << "3. 도우미 캐릭터" << "도우미 캐릭터를";
        QTest::newRow("Label6") << "Label6" << int(QAccessible::Button) << "4. 한국어 음성 엔진과 목소리" << "espeak-ng";
        QTest::newRow("Label7") << "Label7" << int(QAccessible::Button) << "5. 음성·소리 실행 환경" << "SDL2_mixer";
        QTest::newRow("Image2") << "Image2" << int(QAccessible::Button) << "설치 마침" << "Kairel을 시작";
        QTest::newRow("Image3") << "Image3" << int(QAccessible::Button) << "끝내기" << "Portavo를 끝냅니다";
        QTest::newRow("Check2") << "Check2" << int(QAccessible::CheckBox) << "마칠 때 설치 파일 지우기" << "지웁니다";
        QTest::newRow("Check1") << "Check1" << int(QAccessible::CheckBox) << "설치를 모두 마쳤습니다" << "기록합니다";
        QTest::newRow("notice Image1") << "notice Image1" << int(QAccessible::Button) << "닫기" << "알림 창을 닫고";
    }

    void namesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto form = start();
        QAccessible::setActive(true);
        const QHash<QString, QWidget*> controls{
            {"Label2", form->Label2}, {"Label4", form->Label4}, {"Label5", form->Label5},
            {"Label6", form->Label6}, {"Label7", form->Label7}, {"Image2", form->Image2},
            {"Image3", form->Image3}, {"Check2", form->Check2}, {"Check1", form->Check1},
            {"notice Image1", form->form2()->Image1}};
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(controls.value(control));
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY2(iface->text(QAccessible::Description).contains(description),
                 qPrintable(iface->text(QAccessible::Description)));
        QVERIFY(iface->state().focusable);
        if (role == QAccessible::Button) {
            QVERIFY(iface->actionInterface());
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }

    // The dialogue line runs below the window's edge: a screen reader is told its boxes and
    // letters are not showing (as hidden controls are), so it neither lists nor spells them out,
    // while the controls the user sees stay showing.
    void dialogueLineIsNotShownToAssistiveTechnology()
    {
        auto form = start();
        QAccessible::setActive(true);
        form->Timer1Tick();
        form->순차Tick();
        form->순차Tick();
        QCOMPARE(form->Label1.size(), size_t(3));
        const auto showing = [](QWidget* w) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            return iface && !iface->state().invisible && !iface->state().offscreen;
        };
        for (QWidget* unseen : std::initializer_list<QWidget*>{form->Text1, form->Text2, form->Text3,
                                                                 form->Label1[0], form->Label1[1], form->Label1[2]}) {
            QVERIFY2(!showing(unseen), qPrintable(unseen->objectName() + unseen->metaObject()->className()));
            QVERIFY(!QAccessible::queryAccessibleInterface(unseen)->state().focusable);
            QVERIFY(unseen->isVisible());  // the program still shows it, beyond the edge
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Text1)->role(), QAccessible::EditableText);
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Label1[1])->role(), QAccessible::StaticText);
        for (QWidget* seen : std::initializer_list<QWidget*>{form->Label2, form->Check1, form->Image2})
            QVERIFY(showing(seen));
    }

    // The notice's picture speaks to those who cannot see it; the press action of a row starts
    // its installer as a click does.
    void noticeReadsItsWordsAndRowsPressFromAssistiveTechnology()
    {
        auto form = start();
        QAccessible::setActive(true);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(form->form2());
        QVERIFY(notice);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("알림"));
        QVERIFY(notice->text(QAccessible::Description).contains(QStringLiteral("설치 마침")));
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(form->Label6);
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fakes_->programs.started, QStringList{path(InstallerFiles[3])});
    }
};

QTEST_MAIN(TestPortavoKeyboard)
#include "tst_portavo_keyboard.moc"
