// Kairel's main window: the clock, its menu and the hand-over to the typing program.
#include "kairel/form1.h"

#include "kairel/alarmentry.h"
#include "kairel/clocktext.h"
#include "kairel/form2.h"
#include "kairel/form3.h"
#include "kairel/form4.h"
#include "kairel/form5.h"
#include "kairel/form6.h"
#include "kairel/helptour.h"
#include "places/kairel_places.h"
#include "shared/core/characterstart.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/koreanui.h"
#include "shared/core/screenwindow.h"
#include "shared/core/smallbox.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>

namespace suite::kairel {
namespace {

// A box that gets the focus has its whole text selected, so typing replaces it. Deferred, so
// the click that brought the focus does not undo the selection.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

using Places = places::KairelMain;

template <typename Box>
Box* entryBox(QWidget* parent, const QRect& place)
{
    auto* box = new Box(parent);
    box->setGeometry(twipsRect(place));
    box->setStyleSheet(QStringLiteral("background: white;"));
    return box;
}

QLabel* unitLabel(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(place));
    label->setFont(screenFont(QStringLiteral("굴림"), 11.25));
    return label;
}

}  // namespace

Form1::Form1(Services& services, const QSize& screenPixels, TranslucentWindow::ScreenGrab grab)
    : services_(services), screen_(screenPixels), grab_(std::move(grab)),
      layoutChoice_(services.dialogs, ProgramTitle)
{
    setWindowTitle(QStringLiteral("일정관리"));
    // The character is the first window the user sees; this window starts hidden. The character
    // comes up before the controls below are made, which load the fonts.
    startCharacter();
    setupScreenWindow(*this, Places::Window.width(), Places::Window.height());
    // Below the picture, when expanded, the window shows the picture's own bottom colour.
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xe2, 0xed, 0xf2));
    setPalette(back);
    setAutoFillBackground(true);

    Image1 = new Picture(this, Places::Image1);
    Image1->load(QStringLiteral("\\image\\kairel-main.bmp"));
    // The clock redraws only the digits that change, over its own copy of the picture.
    Label1 = new GlyphLabel(this);
    Label1->setGeometry(twipsRect(Places::Label1));
    Label1->setFont(screenFont(QStringLiteral("바탕체"), 24));
    Label1->setBackdrop(pictureUnder(Image1->pixmap(), Label1->geometry()));
    Label4 = new HotSpot(this, Places::Label4, Qt::PointingHandCursor);
    Label5 = new HotSpot(this, Places::Label5, Qt::PointingHandCursor);
    Label6 = new HotSpot(this, Places::Label6, Qt::ArrowCursor);
    Image2 = new Picture(this, Places::Image2);
    Image2->load(QStringLiteral("\\image\\kairel-fold.bmp"));
    // Over the arrow where Label6 lies, shown with the folded picture: the arrow that unfolds.
    Label8 = new HotSpot(this, Places::Label6, Qt::ArrowCursor);
    Label2 = unitLabel(this, QStringLiteral("시"), Places::Label2);
    Label3 = unitLabel(this, QStringLiteral("분"), Places::Label3);
    Label7 = new HotSpot(this, Places::Label7, Qt::PointingHandCursor);

    // Windowed controls lie above every label and picture.
    Check2 = new QCheckBox(QStringLiteral("감추기"), this);
    Check2->setGeometry(twipsRect(Places::Check2));
    Combo1 = entryBox<QComboBox>(this, Places::Combo1);
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("오전"), QStringLiteral("오후")});
    Combo1->setCurrentText(QStringLiteral("오전"));
    Text1 = entryBox<QLineEdit>(this, Places::Text1);
    Text2 = entryBox<QLineEdit>(this, Places::Text2);
    Option1 = smallBox<QRadioButton>(this, Places::Option1.x(), Places::Option1.y(), {});
    Option1->setChecked(true);
    Option2 = smallBox<QRadioButton>(this, Places::Option2.x(), Places::Option2.y(), {});
    for (QRadioButton* option : {Option1, Option2})
        option->setFocusPolicy(Qt::StrongFocus);  // the alarm's boxes are reached by Tab
    Text3 = entryBox<HangulTextBox>(this, Places::Text3);
    Text4 = new QLineEdit(QStringLiteral("01"), this);
    Text4->setGeometry(twipsRect(Places::Text4));
    Text4->hide();
    // The keyboard layout the message box composes with, beside its caption; the same choice as
    // the typing program's option panel, kept in the suite's settings.
    Combo2 = new QComboBox(this);
    Combo2->setGeometry(twipsRect(Places::Combo2));
    QPalette white = Combo2->palette();  // white as the entry boxes, its list legible as the style draws it
    white.setColor(QPalette::Button, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Combo2->setPalette(white);
    Combo2->setFont(screenFont(QStringLiteral("굴림"), 8.25));  // "세벌식 최종" whole in its width
    Combo2->setAccessibleName(QStringLiteral("자판"));
    Combo2->setToolTip(QStringLiteral("자판"));
    const KeyboardLayout saved = savedKeyboardLayout();
    for (const KeyboardLayoutInfo& info : keyboardLayouts()) {
        Combo2->addItem(keyboardLayoutName(info.layout));
        if (info.layout == saved)
            Combo2->setCurrentIndex(Combo2->count() - 1);
    }
    Text3->setKeyboardLayout(saved);
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2Click);
    auto* selectAll = new SelectAllOnFocus(this);
    for (QLineEdit* box : {Text1, Text2, static_cast<QLineEdit*>(Text3)})
        box->installEventFilter(selectAll);

    midcall = services_.sound.newPlayer(QStringLiteral("midcall"));
    midend = services_.sound.newPlayer(QStringLiteral("midend"));
    firing_ = std::make_unique<AlarmFiring>(
        alarms_, [this] { return Text4->text(); }, *midcall, services_.assistant, services_.dialogs,
        services_.clock);
    buildMenu();

    Timer1 = new FormTimer(this, 1250, false);
    Timer2 = new FormTimer(this, 2100, false);
    Timer3 = new FormTimer(this, 100, true);
    Timer5 = new FormTimer(this, 2500, false);
    Timer6 = new FormTimer(this, 1000, true);
    connect(Timer1, &FormTimer::tick, this, &Form1::Timer1Tick);
    connect(Timer2, &FormTimer::tick, this, &Form1::Timer2Tick);
    connect(Timer3, &FormTimer::tick, this, &Form1::Timer3Tick);
    // The window's height and the message field follow their two controls as they change.
    connect(Check2, &QCheckBox::toggled, this, &Form1::followLayoutChoices);
    connect(Option2, &QRadioButton::toggled, this, &Form1::followLayoutChoices);
    connect(Timer5, &FormTimer::tick, this, &Form1::Timer5Tick);
    connect(Timer6, &FormTimer::tick, this, &Form1::Timer6Tick);

    connect(Label4, &HotSpot::clicked, this, &Form1::Label4Click);
    connect(Label5, &HotSpot::clicked, this, &Form1::Label5Click);
    connect(Label6, &HotSpot::clicked, this, &Form1::Label6Click);
    connect(Label8, &HotSpot::clicked, this, &Form1::Label8Click);
    connect(Label7, &HotSpot::clicked, this, &Form1::Label7Click);
    connect(&services_.assistant, &Assistant::characterClick, this, &Form1::agentCharacterClick);
    connect(&services_.assistant, &Assistant::returnHome, this, &Form1::agentReturnHome);
    reach = new CharacterReach(services_.assistant, this);
    connect(reach, &CharacterReach::menuRequested, this,
            [this](QPoint at) { agentCharacterClick(2, 0, at.x(), at.y()); });

    form3_ = new Form3(alarms_, services_.assistant, *this);
    load();
}

Form1::~Form1()
{
    for (QWidget* form : std::initializer_list<QWidget*>{form2_, form3_, form4_, form5_, form6_})
        delete form;
}

Form2* Form1::form2() const { return form2_; }
Form3* Form1::form3() const { return form3_; }
Form4* Form1::form4() const { return form4_; }
Form5* Form1::form5() const { return form5_; }
Form6* Form1::form6() const { return form6_; }

void Form1::buildMenu()
{
    Menu = new QMenu(QStringLiteral("메뉴"), this);
    const auto item = [this](const QString& caption, void (Form1::*handler)(), const QKeySequence& shortcut = {}) {
        QAction* action = Menu->addAction(caption, this, handler);
        action->setShortcut(shortcut);
        return action;
    };
    aksemsdl = item(QStringLiteral("만든이"), &Form1::aksemsdlClick);
    Menu->addSeparator();
    mutime = item(QStringLiteral("일정관리"), &Form1::mutimeClick, QKeySequence(QStringLiteral("Ctrl+T")));
    muxkwk = item(QStringLiteral("타자"), &Form1::muxkwkClick, QKeySequence(QStringLiteral("Ctrl+W")));
    Menu->addSeparator();
    mutlrksdkfflackd = item(QStringLiteral("시간알림창"), &Form1::mutlrksdkfflackdClick,
                            QKeySequence(QStringLiteral("Ctrl+C")));
    muhelp = item(QStringLiteral("도움"), &Form1::muhelpClick, QKeySequence(QStringLiteral("Ctrl+H")));
    muhideshow = item(QStringLiteral("숨기 - 나오기"), &Form1::muhideshowClick);
    Menu->addSeparator();
    muend = item(QStringLiteral("끝내기"), &Form1::muendClick);
}

void Form1::load()
{
    Image2->hide();
    Label8->hide();
    Timer3->setEnabled(true);
    midend->setFile(dataPath(QStringLiteral("\\End.wav")));
    midend->open();
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer5->setEnabled(false);
    form4_ = new Form4(*this, services_.dialogs, services_.programs);
    form4_->showBeside(services_.assistant, {homeLeft, homeTop}, screen_);
    followLayoutChoices();
}

void Form1::startCharacter()
{
    const QPoint home = suite::startCharacter(services_.assistant, screen_, [](Assistant& agent) {
        agent.play(QStringLiteral("Greet"));
        agent.speak(QStringLiteral("부르셨습니까, 주인님!."));
    });
    homeLeft = home.x();
    homeTop = home.y();
}

void Form1::agentCharacterClick(int button, int, int x, int y)
{
    if (button != 2)
        return;
    muhideshow->setText(services_.assistant.isVisible() ? QStringLiteral("숨기") : QStringLiteral("보이기"));
    Menu->popup(QPoint(x, y));
}

void Form1::agentReturnHome()
{
    services_.assistant.setTop(homeTop);
    services_.assistant.setLeft(homeLeft);
}

void Form1::Label4Click()
{
    form3_->show();
    hide();
}

void Form1::Label5Click() { muendClick(); }

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    muendClick();
}

void Form1::muendClick()
{
    if (!confirmExit(services_.dialogs))
        return;
    services_.assistant.stop();
    Timer1->setEnabled(true);
    midend->play();
    services_.assistant.play(QStringLiteral("GetAttentionContinued"));
}

void Form1::Label6Click()
{
    if (Check2->isChecked())
        return;
    Check2->setChecked(true);
    Image2->show();
    Label8->show();
}

void Form1::Label8Click()
{
    if (!Check2->isChecked())
        return;
    Check2->setChecked(false);
    Image2->hide();
    Label8->hide();
}

void Form1::Label7Click()
{
    Assistant& agent = services_.assistant;
    agent.stop();
    const EntryProblem problem = checkEntry(Text1->text(), Text2->text());
    if (problem == EntryProblem::None) {
        Label4Click();  // on to the list, to choose the slot
    } else {
        agent.speak(entryAnswer(problem));
        if (problem == EntryProblem::HourOutOfRange)
            Text1->clear();
        else if (problem == EntryProblem::MinuteOutOfRange)
            Text2->clear();
    }
    if (Option2->isChecked() && Text3->text().isEmpty())
        Text3->setText(QStringLiteral("메세지 없음"));
}

void Form1::aksemsdlClick()
{
    services_.assistant.stop();
    if (!form2_)
        form2_ = new Form2(services_.assistant);
    form2_->showBeside(services_.assistant, {homeLeft, homeTop}, screen_);
}

void Form1::mutimeClick() { announce(QStringLiteral("일정관리 프로그램을 실행합니다."), Timer5); }

void Form1::muxkwkClick() { announce(QStringLiteral("타자프로그램을 실행합니다."), Timer2); }

// The character announces what comes, and the delay before it starts.
void Form1::announce(const QString& text, FormTimer* delay)
{
    Assistant& agent = services_.assistant;
    agent.stop();
    agent.play(QStringLiteral("Alert"));
    agent.speak(text);
    delay->setEnabled(true);
}

void Form1::mutlrksdkfflackdClick()
{
    if (!form5_)
        form5_ = new Form5(alarms_, grab_);
    form5_->show();
}

void Form1::muhelpClick()
{
    // Hidden and shown again, the window comes to the front.
    hide();
    show();
    giveHelpTour(services_.assistant);
}

void Form1::muhideshowClick()
{
    if (services_.assistant.isVisible())
        services_.assistant.hide();
    else
        services_.assistant.show();
    reach->follow();
}

void Form1::Combo2Click(int index)
{
    const auto layouts = keyboardLayouts();
    if (index < 0 || size_t(index) >= layouts.size())
        return;
    const KeyboardLayout layout = layouts[size_t(index)].layout;
    Text3->setKeyboardLayout(layout);
    layoutChoice_.choose(layout);
}

void Form1::Timer1Tick() { services_.programs.quit(); }

void Form1::Timer2Tick()
{
    services_.programs.start(programPath(QStringLiteral("\\Tavomi.exe")));
    Timer2->setEnabled(false);
    services_.programs.quit();
}

void Form1::Timer3Tick()
{
    services_.assistant.play(QStringLiteral("Alert"));
    Timer3->setEnabled(false);
}

void Form1::followLayoutChoices()
{
    const int height = px((Check2->isChecked() ? Places::WindowFolded : Places::WindowUnfolded).height());
    if (this->height() != height)
        setFixedHeight(height);
    if (Text3->isEnabled() != Option2->isChecked())
        Text3->setEnabled(Option2->isChecked());
}

void Form1::Timer5Tick()
{
    // A splash still on screen is shown again as it is; otherwise it loads with its sound.
    if (!form6_)
        form6_ = new Form6(services_, [this] {
            show();
            raise();
            activateWindow();
        });
    form6_->show();
    Timer5->setEnabled(false);
}

void Form1::Timer6Tick()
{
    muhelp->setEnabled(isVisible());
    const QString now = koreanClockText(services_.clock.now());
    Label1->setText(now);
    firing_->check(now);
}

TypedAlarm Form1::typedAlarm() const
{
    return {Combo1->currentText(), Text1->text(), Text2->text(), Option2->isChecked(), Text3->text()};
}

void Form1::showMainWindow() { show(); }

void Form1::startTyping() { muxkwkClick(); }

void Form1::openSchedule() { mutimeClick(); }

}  // namespace suite::kairel
