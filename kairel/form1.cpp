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

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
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

    // The window is built at start but opened later, or never: its pictures are read when it is
    // first shown.
    Image1 = new Picture(this, Places::Image1);
    Image1->loadWhenShown(QStringLiteral("\\image\\kairel-main.bmp"));
    // The clock redraws only the digits that change, over its own copy of the picture.
    Label1 = new GlyphLabel(this);
    Label1->setGeometry(twipsRect(Places::Label1));
    Label1->setFont(screenFont(QStringLiteral("바탕체"), 24));
    connect(Image1, &Picture::loaded, this,
            [this] { Label1->setBackdrop(pictureUnder(Image1->pixmap(), Label1->geometry())); });
    Label4 = new HotSpot(this, Places::Label4, Qt::PointingHandCursor);
    Label5 = new HotSpot(this, Places::Label5, Qt::PointingHandCursor);
    Label6 = new HotSpot(this, Places::Label6, Qt::ArrowCursor);
    Image2 = new Picture(this, Places::Image2);
    Image2->loadWhenShown(QStringLiteral("\\image\\kairel-fold.bmp"));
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
    makeKeyboardReachable();
    // The Menu key and Shift+F10 open the character's menu from any of the program's windows.
    qApp->installEventFilter(this);
    load();
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);  // the windows closed below send events of their own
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

// Tab and the arrows go in reading order: the alarm list, exit, the fold arrow, then the alarm
// entry from morning/afternoon to the set button. Enter in the hour, minute or message box sets
// the alarm as the set button does. The clock and every box are named for screen readers.
void Form1::makeKeyboardReachable()
{
    Label4->makeButton(QStringLiteral("알람정보"), QStringLiteral("지금까지 설정한 알람의 목록을 엽니다"));
    Label5->makeButton(QStringLiteral("끝내기"), QStringLiteral("시계 프로그램을 끝냅니다"));
    Label6->makeButton(QStringLiteral("접기"), QStringLiteral("시각 부분만 남기고 창을 접습니다"));
    Label8->makeButton(QStringLiteral("펴기"), QStringLiteral("접은 창을 다시 폅니다"));
    Label7->makeButton(QStringLiteral("설정"),
                       QStringLiteral("입력한 시각으로 알람을 맞춥니다. 알람을 둘 줄을 고르는 목록이 열립니다"));
    Label1->setAccessibleDescription(QStringLiteral("현재 시각"));
    const auto name = [](QWidget* w, const QString& n, const QString& description) {
        w->setAccessibleName(n);
        w->setAccessibleDescription(description);
        w->setToolTip(description);
    };
    name(Combo1, QStringLiteral("오전 오후"), QStringLiteral("알람 시각이 오전인지 오후인지 고릅니다"));
    name(Text1, QStringLiteral("시"), QStringLiteral("알람 시각의 시 (1~12)"));
    name(Text2, QStringLiteral("분"), QStringLiteral("알람 시각의 분 (0~59)"));
    name(Option1, QStringLiteral("소리"), QStringLiteral("알람을 소리로 알립니다"));
    name(Option2, QStringLiteral("음성"), QStringLiteral("알람을 캐릭터의 음성 메세지로 알립니다"));
    name(Text3, QStringLiteral("음성 메세지"), QStringLiteral("음성 알람에서 캐릭터가 말할 메세지"));
    // The collapsed flag lies outside the window and is never used by hand.
    Check2->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* box : {Text1, Text2, static_cast<QLineEdit*>(Text3)})
        connect(box, &QLineEdit::returnPressed, this, &Form1::Label7Click);
    setFocusOrder({Label4, Label5, Label6, Label8, Combo1, Text1, Text2, Option1, Option2, Combo2, Text3, Label7});
    Label4->setFocus();
}

bool Form1::opensMenu(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && mods == Qt::NoModifier)
           || (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);
    if (!watched->isWidgetType() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::ContextMenu) {
        // The Menu key reaches a text box as a request for its own menu as well: the character's
        // menu stands in its place.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return QWidget::eventFilter(watched, event);
        openMenuByKey();
        return true;
    }
    if (!opensMenu(*static_cast<QKeyEvent*>(event)))
        return QWidget::eventFilter(watched, event);
    openMenuByKey();
    return true;
}

void Form1::openMenuByKey()
{
    if (Menu->isVisible())
        return;
    const Assistant& agent = services_.assistant;
    QPoint at(agent.left() + agent.width() / 2, agent.top() + agent.height() / 2);
    if (!agent.isVisible()) {
        if (const QWidget* window = QApplication::activeWindow())
            at = window->geometry().center();
    }
    agentCharacterClick(2, 0, at.x(), at.y());
    for (QAction* action : Menu->actions())
        if (!action->isSeparator() && action->isEnabled()) {
            Menu->setActiveAction(action);
            break;
        }
}

void Form1::showWithKeyboard(QWidget* window)
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != window)
        keyboardReturn_ = active;
    window->show();
    window->raise();
    window->activateWindow();
}

void Form1::giveKeyboardBack()
{
    QWidget* back = keyboardReturn_;
    keyboardReturn_ = nullptr;
    if (!back || !back->isVisible())
        back = isVisible() ? this : nullptr;
    if (back) {
        back->raise();
        back->activateWindow();
    }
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
    // All the user sees is the character and this bubble: the bubble has the keyboard.
    form4_->activateWindow();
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
    form3_->raise();
    form3_->activateWindow();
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
    // The arrow that unfolds lies over this one: the keyboard goes with it.
    if (Label6->hasFocus())
        Label8->setFocus(Qt::TabFocusReason);
}

void Form1::Label8Click()
{
    if (!Check2->isChecked())
        return;
    const bool hadFocus = Label8->hasFocus();
    Check2->setChecked(false);
    Image2->hide();
    Label8->hide();
    if (hadFocus)
        Label6->setFocus(Qt::TabFocusReason);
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
    if (!form2_) {
        form2_ = new Form2(services_.assistant);
        connect(form2_, &Form2::dismissed, this, &Form1::giveKeyboardBack);
    }
    QWidget* active = QApplication::activeWindow();
    form2_->showBeside(services_.assistant, {homeLeft, homeTop}, screen_);
    // The bubble is read out as it comes: it has the keyboard, and "확 인" or Escape gives the
    // keyboard back to the window that had it.
    keyboardReturn_ = active != form2_ ? active : nullptr;
    form2_->raise();
    form2_->activateWindow();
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
    if (!form5_) {
        form5_ = new Form5(alarms_, services_.clock, grab_);
        connect(form5_, &Form5::unloaded, this, &Form1::giveKeyboardBack);
    }
    // Shown, it has the keyboard, so Escape closes it; then the keyboard goes back.
    showWithKeyboard(form5_);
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
    // Folded, the alarm entry lies below the window's edge: the keyboard does not go there.
    const char* const unfolded = "unfoldedFocusPolicy";
    for (QWidget* w :
         std::initializer_list<QWidget*>{Combo1, Text1, Text2, Option1, Option2, Combo2, Text3, Label7}) {
        if (!w->property(unfolded).isValid())
            w->setProperty(unfolded, int(w->focusPolicy()));
        const auto policy = Check2->isChecked() ? Qt::NoFocus : Qt::FocusPolicy(w->property(unfolded).toInt());
        if (w->focusPolicy() != policy)
            w->setFocusPolicy(policy);
    }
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

void Form1::showMainWindow()
{
    show();
    raise();
    activateWindow();
}

void Form1::startTyping() { muxkwkClick(); }

void Form1::openSchedule() { mutimeClick(); }

// With the main window folded away and the bubble gone, the character is all there is of the
// program: it takes the keyboard, so the menu key still opens its menu.
void Form1::menuClosed()
{
    if (!isVisible())
        services_.assistant.takeKeyboard();
}

}  // namespace suite::kairel
