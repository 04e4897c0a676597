// The launcher's window: its controls, the installer rows, finish and exit, and the dialogue
// line's cycle.
#include "portavo/form1.h"

#include "places/portavo_places.h"
#include "portavo/focusring.h"
#include "portavo/form2.h"
#include "shared/core/firstwindow.h"
#include "shared/core/koreanui.h"
#include "shared/core/outofsight.h"
#include "shared/core/screenwindow.h"
#include "shared/core/text/leadingnumber.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

namespace suite::portavo {
namespace {

using Places = places::Portavo;

QLineEdit* speedBox(QWidget* parent, const QRect& place, const QString& tip)
{
    auto* box = new QLineEdit(QStringLiteral("15"), parent);
    box->setGeometry(twipsRect(place));
    box->setMaxLength(3);
    box->setFrame(false);
    box->setFont(screenFont(QStringLiteral("Arial"), 9, true));
    box->setStyleSheet(QStringLiteral("color: #008000; background: #e0e0e0;"));
    box->setToolTip(tip);
    return box;
}

// A check box of the layout's size, smaller than the style's own box: the box is drawn to fit.
QCheckBox* checkBox(QWidget* parent, const QRect& place, const QString& tip)
{
    auto* box = new QCheckBox(parent);
    box->setGeometry(twipsRect(place));
    box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 0; } QCheckBox::indicator { width: 11px; height: 11px; }"));
    box->setToolTip(tip);
    return box;
}

// A Wayland compositor stacks a newer window over an older one, and no client may raise its
// own: the notice, up first, would lie under the launcher until the user found it. Made the
// launcher's child, it stays above it. An X window manager raises it when asked, as it is.
void keepAbove(QWidget& notice, QWidget& launcher)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !notice.windowHandle()
        || !launcher.windowHandle())
        return;
    // The compositor reads the parent when a window is mapped: the notice comes again as a child.
    notice.hide();
    notice.windowHandle()->setTransientParent(launcher.windowHandle());
    notice.show();
}

}  // namespace

Form1::Form1(Dialogs& dialogs, Programs& programs, TranslucentWindow::ScreenGrab grab)
    : dialogs_(dialogs), programs_(programs), grab_(std::move(grab))
{
    setWindowTitle(QStringLiteral("Portavo"));
    // The notice is the first window the user sees: it comes up before the controls below are
    // made, which load the fonts. On a prepared machine nothing comes up at all.
    load();
    setupScreenWindow(*this, Places::Window.width(), Places::Window.height());
    // The window is a pixel wider and taller than its picture: that edge takes the picture's
    // bottom colour.
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xe2, 0xed, 0xf2));
    setPalette(back);
    setAutoFillBackground(true);

    Image1 = new Picture(this, Places::Image1);
    Image1->load(QStringLiteral("\\image\\portavo.bmp"));
    // Empty until the mouse enters a zone: the background's own look shows through.
    Image4 = new Picture(this, Places::Image4);
    Image2 = new PictureButton(this, Places::Image2);
    Image2->load(QStringLiteral("\\image\\portavo-finish.bmp"));
    Image3 = new PictureButton(this, Places::Image3);
    Image3->load(QStringLiteral("\\image\\portavo-exit.bmp"));
    Label2 = new HotSpot(this, Places::Label2, Qt::PointingHandCursor);
    Label4 = new HotSpot(this, Places::Label4, Qt::PointingHandCursor);
    Label5 = new HotSpot(this, Places::Label5, Qt::PointingHandCursor);
    Label6 = new HotSpot(this, Places::Label6, Qt::PointingHandCursor);
    Label7 = new HotSpot(this, Places::Label7, Qt::PointingHandCursor);
    Label3 = new QLabel(this);
    Label3->move(twipsRect(Places::Label3).topLeft());  // as large as its text
    Label3->adjustSize();
    Line1 = new QFrame(this);
    Line1->setGeometry(twipsRect(Places::Line1));  // a pixel high
    Line1->setStyleSheet(QStringLiteral("background: #c0c0c0;"));

    Check2 = checkBox(this, Places::Check2, QStringLiteral("설치 마침 때 설치 파일을 지웁니다"));
    Check1 = checkBox(this, Places::Check1, QStringLiteral("설치를 모두 마쳤다고 기록합니다"));

    // The dialogue line's boxes and letters lie below the window's lower edge.
    Text1 = new QLineEdit(QStringLiteral("프로그램 공모전 Portavo"), this);
    Text1->setGeometry(twipsRect(Places::Text1));
    Text1->setMaxLength(28);
    Text1->setStyleSheet(QStringLiteral("color: #000080; background: #e0e0e0;"));
    Text1->setToolTip(QStringLiteral("대사를 입력합니다"));
    Text2 = speedBox(this, Places::Text2, QStringLiteral("대사가 생겨날때의 속도를 입력합니다"));
    Text3 = speedBox(this, Places::Text3, QStringLiteral("대사가 사라질때의 속도를 입력합니다"));
    auto* letter = new QLabel(this);
    letter->setGeometry(twipsRect(Places::Label1));
    letter->setTextFormat(Qt::PlainText);
    keepOutOfSight(*letter);
    Label1.push_back(letter);

    Timer1 = new FormTimer(this, 10, true);
    Timer2 = new FormTimer(this, 1, false);
    순차 = new FormTimer(this, 200, false);
    올라가라 = new FormTimer(this, 30, false);
    connect(Timer1, &FormTimer::tick, this, &Form1::Timer1Tick);
    connect(Timer2, &FormTimer::tick, this, &Form1::Timer2Tick);
    connect(순차, &FormTimer::tick, this, &Form1::순차Tick);
    connect(올라가라, &FormTimer::tick, this, &Form1::올라가라Tick);

    connect(Image1, &Picture::mouseMoved, this, &Form1::Image1MouseMove);
    connect(Image2, &PictureButton::clicked, this, &Form1::Image2Click);
    connect(Image3, &PictureButton::clicked, this, &Form1::Image3Click);
    const auto hotSpots = rows();
    for (int row = 0; row < Installers::Count; ++row) {
        connect(hotSpots[size_t(row)], &HotSpot::clicked, this, [this, row] { installerClick(row); });
        connect(hotSpots[size_t(row)], &HotSpot::mouseMoved, this, [this, row] { installerMouseMove(row); });
    }
    connect(Check1, &QCheckBox::toggled, this, &Form1::Check1Click);
    makeKeyboardReachable();

    if (handedOver_) {
        Timer1->setEnabled(false);
    } else {
        show();
        // The notice came up first, and the launcher would now cover it: it stays in front, with
        // the keyboard, showing the launcher where it lies over it, until the user closes it;
        // then the launcher takes the keyboard back.
        if (form2_ && form2_->isVisible()) {
            connect(form2_, &Form2::unloaded, this, &Form1::noticeGone);
            form2_->liesOver(this);
            keepAbove(*form2_, *this);
            form2_->raise();
            form2_->activateWindow();
        } else {
            activateWindow();
        }
    }
}

// Tab and the arrows go in reading order: finish and exit at the top, the five rows, the two
// check boxes; the first row has the focus when the launcher gets the keyboard. A row's focus
// is shown by its hover picture, as the mouse entering it shows it; finish and exit, which lie
// on the bare background, bring back the background's picture and an outline.
void Form1::makeKeyboardReachable()
{
    const auto hotSpots = rows();
    for (int row = 0; row < Installers::Count; ++row) {
        const InstallerRow& installer = Installers::rows()[size_t(row)];
        hotSpots[size_t(row)]->makeButton(installer.name, installer.description, KeyboardButton::Mark::Hover);
    }
    KeyboardButton::attach(
        Image2, QStringLiteral("설치 마침"), QStringLiteral("설치를 마쳤다고 기록하고 시계 Kairel을 시작합니다"),
        [this] { Image2Click(); }, [this] { Image1MouseMove(); });
    KeyboardButton::attach(
        Image3, QStringLiteral("끝내기"), QStringLiteral("아무것도 시작하지 않고 Portavo를 끝냅니다"),
        [this] { Image3Click(); }, [this] { Image1MouseMove(); });
    Check2->setAccessibleName(QStringLiteral("마칠 때 설치 파일 지우기"));
    Check2->setAccessibleDescription(Check2->toolTip());
    Check1->setAccessibleName(QStringLiteral("설치를 모두 마쳤습니다"));
    Check1->setAccessibleDescription(Check1->toolTip());
    for (QCheckBox* box : {Check2, Check1}) {
        box->setFocusPolicy(Qt::TabFocus);
        // Smaller than the style's own focus frame: a ring just around the box, clear of its words.
        new FocusRing(box, this, box->geometry().adjusted(-3, -3, 3, 3));
    }
    // The dialogue line's boxes lie below the window's edge, out of sight: the keyboard does not
    // go there either.
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        box->setFocusPolicy(Qt::NoFocus);
        keepOutOfSight(*box);
    }
    Text1->setAccessibleName(QStringLiteral("대사"));
    Text2->setAccessibleName(QStringLiteral("대사가 생겨날때의 속도"));
    Text3->setAccessibleName(QStringLiteral("대사가 사라질때의 속도"));
    setFocusOrder({Image2, Image3, Label2, Label4, Label5, Label6, Label7, Check2, Check1});
    Label2->setFocus();
}

void Form1::noticeGone()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

Form1::~Form1() { delete form2_; }

Form2* Form1::form2() const { return form2_; }

void Form1::load()
{
    installedFlag_ = flag_.read();
    if (installedFlag_ == FlagFile::Installed) {
        startKairel();
        handedOver_ = true;
        programs_.quit();
        return;
    }
    form2_ = new Form2(grab_);
    showFirstWindow(*form2_);
}

void Form1::startKairel() { programs_.start(programPath(QStringLiteral("\\Kairel.exe"))); }

void Form1::writeFlag()
{
    installedFlag_ = Check1->isChecked() ? 1 : 0;
    if (flag_.write(installedFlag_))
        return;
    // The launcher goes on as it would; only the next start will not know.
    dialogs_.message(QStringLiteral("설치를 마쳤는지를 기록하지 못했습니다: %1.\r다음에 Portavo를 열면 이 화면이 다시 "
                                    "나옵니다.")
                         .arg(flag_.whyNotWritten()),
                     QStringLiteral("Portavo"), Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
}

void Form1::Check1Click() { writeFlag(); }

void Form1::installerClick(int row)
{
    const QFileInfo program(programPath(Installers::rows()[size_t(row)].program));
    if (!program.isFile() || !program.isExecutable()) {
        // Finish with Check2 deletes them: the row stays, and says why it does nothing.
        dialogs_.message(QStringLiteral("이 줄의 확인 프로그램 %1 이(가) 더 이상 없습니다: %2\r설치 파일을 지웠다면 "
                                        "프로그램 모음을 다시 설치해야 이 줄을 쓸 수 있습니다.")
                             .arg(program.completeBaseName(), QDir::toNativeSeparators(program.filePath())),
                         QStringLiteral("Portavo"), Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
        return;
    }
    programs_.start(program.filePath());
    installers_.markLaunched(row);
}

void Form1::installerMouseMove(int row)
{
    if (hover_.moveOver(row))
        Timer2->setEnabled(true);
}

void Form1::Image1MouseMove()
{
    if (hover_.moveOver(HoverZones::Background))
        Timer2->setEnabled(true);
}

void Form1::Timer2Tick()
{
    for (const QString& picture : hover_.load())
        Image4->load(picture);
    Timer2->setEnabled(false);
}

void Form1::Image2Click()
{
    if (Check2->isChecked())
        Installers::deleteFiles();
    if (dialogs_.message(QStringLiteral("설치는 모두 하셨습니까?"), QStringLiteral("설치"), Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    if (Check1->isChecked())
        writeFlag();
    else
        Check1->setChecked(true);  // the change writes the flag file
    startKairel();
    delete form2_;
    programs_.quit();
}

void Form1::Image3Click()
{
    if (dialogs_.message(QStringLiteral("종료하시겠습니까?"), QStringLiteral("종료"), Dialogs::Buttons::YesNo,
                         Dialogs::Icon::Error)
        == Dialogs::Answer::Yes)
        programs_.quit();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Image3Click();
}

// Timer1 keeps ticking while a warning is open; one box at a time, the next once it is closed.
void Form1::warn(const QString& text)
{
    warningOpen_ = true;
    dialogs_.message(text, QStringLiteral("에러"), Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    warningOpen_ = false;
}

void Form1::Timer1Tick()
{
    if (warningOpen_)
        return;
    if (Text2->text().isEmpty())
        warn(QStringLiteral("속도 1의 값을 넣어주세요."));
    if (Text3->text().isEmpty()) {
        warn(QStringLiteral("속도 2의 값을 넣어주세요."));
        return;
    }
    dialogue_.begin(Text1->text());
    순차->setEnabled(true);
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setEnabled(false);
    Timer1->setEnabled(false);
}

void Form1::순차Tick()
{
    const int index = dialogue_.addLetter();
    if (index == 0) {
        순차->setEnabled(false);
        if (dialogue_.line().isEmpty())
            endCycle();  // no letter to shade: the next cycle may begin
        return;
    }
    const QLabel* previous = Label1.back();
    auto* letter = new QLabel(this);
    letter->setGeometry(previous->geometry().translated(previous->width(), 0));
    letter->setTextFormat(Qt::PlainText);
    letter->setFont(Label1.front()->font());
    keepOutOfSight(*letter);  // letter by letter, a screen reader would spell the line out
    setLetterGrey(letter, 0);
    letter->setText(dialogue_.letter(index));
    letter->show();
    Label1.push_back(letter);
    올라가라->setEnabled(true);
    if (index == 1 && installers_.allButFirstLaunched())
        Check1->setChecked(true);  // the change writes the flag file
}

void Form1::올라가라Tick()
{
    const bool over = dialogue_.shade(leadingNumber(Text2->text()), leadingNumber(Text3->text()));
    for (int i = 0; i <= dialogue_.letterCount(); ++i)
        setLetterGrey(Label1[size_t(i)], dialogue_.grey(i));
    if (over) {
        올라가라->setEnabled(false);
        endCycle();
    }
}

void Form1::endCycle()
{
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setEnabled(true);
    while (Label1.size() > 1) {
        delete Label1.back();
        Label1.pop_back();
    }
    Timer1->setEnabled(true);
    dialogue_.end();
}

void Form1::setLetterGrey(QLabel* letter, int grey)
{
    QPalette palette = letter->palette();
    palette.setColor(QPalette::WindowText, QColor(grey, grey, grey));
    letter->setPalette(palette);
}

}  // namespace suite::portavo
