// Tavomi's main menu (mumain, 타자 프로그램): every mode, the option panel and the way out.
#include "tavomi/menu/mumain.h"

#include "places/menu_places.h"
#include "shared/core/characterstart.h"
#include "shared/core/hangul/keyboardlayout.h"
#include "shared/core/raiseonpress.h"
#include "shared/core/screenwindow.h"
#include "shared/core/twips.h"
#include "tavomi/records/recordswindowloader.h"
#include "tavomi/screen/modescreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <algorithm>

namespace suite::tavomi {
namespace {

QString helpText()
{
    const QString breaks = QStringLiteral("\r\r");
    return QStringLiteral("이 프로그램은 누구나 쉽게 이용할수 있게") + breaks
           + QStringLiteral("만들었습니다.^^ 그래서 도움말은 생략하겠습니다.") + breaks
           + QStringLiteral("궁금하신점이 있으시면 메일로 보내주세요.") + breaks;
}

using Places = places::Mumain;

constexpr std::array<int, 8> MusicPlayers{2, 4, 5, 6, 7, 8, 9, 10};

// The menu's picture: its keyboard and the home keys under it are those of the chosen layout.
QString menuPicture(KeyboardLayout layout)
{
    return QStringLiteral("\\image\\%1.bmp").arg(layoutPictureName(QStringLiteral("mumain"), layout));
}

}  // namespace

mumain::mumain(Services& services, ScreenFactory factory, const QSize& screenPixels, RecordWriter* records)
    : services_(services), factory_(std::move(factory)), screen_(screenPixels),
      layoutChoice_(services.dialogs, QStringLiteral("Tavomi")), records_(records)
{
    setWindowTitle(QStringLiteral("타자 프로그램"));
    setupScreenWindow(*this, 10530, 6030);
    raiseOnPress(*this);  // in front of the help bubble once clicked

    Picture1 = new Picture(this, Places::Picture1);
    Picture1->load(menuPicture(savedKeyboardLayout()));
    connect(Picture1, &Picture::mouseMoved, this, &mumain::Picture1MouseMove);

    // Created bottom-most first, so each later control covers the earlier ones.
    Label4 = new HotSpot(Picture1, Places::Label4, Qt::ArrowCursor);
    Label5 = new HotSpot(Picture1, Places::Label5, Qt::ArrowCursor);
    Image1 = new Picture(Picture1, Places::Image1);
    Image2 = new Picture(Picture1, Places::Image2);
    Label2 = new HotSpot(Picture1, Places::Label2);
    Label3 = new HotSpot(Picture1, Places::Label3);
    Label13 = new HotSpot(Picture1, Places::Label13);
    Label14 = new HotSpot(Picture1, Places::Label14);
    Image3 = new Picture(Picture1, Places::Image3);
    Label6 = new HotSpot(Picture1, Places::Label6);
    Label7 = new HotSpot(Picture1, Places::Label7);
    Label8 = new HotSpot(Picture1, Places::Label8);
    Label9 = new HotSpot(Picture1, Places::Label9);
    Label10 = new HotSpot(Picture1, Places::Label10);
    Label11 = new HotSpot(Picture1, Places::Label11);
    Label12 = new HotSpot(Picture1, Places::Label12);
    Image6 = new Picture(Picture1, Places::Image6);
    Label15 = new HotSpot(Picture1, Places::Label15);
    Image4 = new Picture(Picture1, Places::Image4);  // the option panel: its picture loads when it first opens
    Image5 = new Picture(Picture1, Places::Image5);
    Image5->load(QStringLiteral("\\image\\optback.bmp"));
    Label1 = new HotSpot(Picture1, Places::Label1);

    // Windowed controls lie above every label and picture.
    const auto box = [this](const QRect& place) {
        auto* check = new QCheckBox(Picture1);
        check->setGeometry(twipsRect(place));
        check->setFocusPolicy(Qt::NoFocus);
        // The boxes are as small as the layout's squares: a smaller indicator keeps them whole.
        check->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 10px; height: 10px; }"));
        return check;
    };
    const std::array<QRect, 11> checkPlaces{QRect(),          Places::Check1, Places::Check2, Places::Check3,
                                            Places::Check4,   Places::Check5, Places::Check6, Places::Check7,
                                            Places::Check8,   Places::Check9, Places::Check10};
    for (size_t i = 1; i < checkPlaces.size(); ++i)
        Check[i] = box(checkPlaces[i]);
    Check[3]->setChecked(true);
    Option12 = new QRadioButton(Picture1);
    Option12->setGeometry(twipsRect(Places::Option12));
    Option12->setChecked(true);
    Option13 = new QRadioButton(Picture1);
    Option13->setGeometry(twipsRect(Places::Option13));
    // The layout choice, its words drawn on the panel beside each button. Its own group keeps
    // it from taking part in the effects buttons' exclusivity.
    layoutGroup_ = new QButtonGroup(this);
    const std::array<QRect, 3> layoutPlaces{Places::Layout_0, Places::Layout_1, Places::Layout_2};
    const KeyboardLayout saved = savedKeyboardLayout();
    const auto layouts = keyboardLayouts();
    for (size_t i = 0; i < Layout.size(); ++i) {
        auto* button = Layout[i] = new QRadioButton(Picture1);
        button->setGeometry(twipsRect(layoutPlaces[i]));
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 10px; height: 10px; }"));
        button->setAccessibleName(keyboardLayoutName(layouts[i].layout));
        layoutGroup_->addButton(button, int(i));
        button->setChecked(layouts[i].layout == saved);
    }

    Timer1 = new FormTimer(this, 1250, false);
    connect(Timer1, &FormTimer::tick, this, &mumain::Timer1Tick);
    std::array<SoundPlayer*, 8> players{};
    for (size_t i = 0; i < MusicPlayers.size(); ++i) {
        auto& player = mid[static_cast<size_t>(MusicPlayers[i])];
        player = services_.sound.newPlayer(QStringLiteral("mid%1").arg(MusicPlayers[i]));
        players[i] = player.get();
    }
    music_ = std::make_unique<BackgroundMusic>(players);
    for (int n = 2; n <= 9; ++n) {
        FormTimer* repeat = Timer[static_cast<size_t>(n)] = new FormTimer(this, 1000, false);
        connect(repeat, &FormTimer::tick, this, [this, track = n - 2] { music_->repeatTick(track); });
    }
    connect(Check[1], &QCheckBox::clicked, this, &mumain::Check1Click);
    connect(Check[2], &QCheckBox::clicked, this, &mumain::Check2Click);
    for (int box = 3; box <= 10; ++box)
        connect(Check[static_cast<size_t>(box)], &QCheckBox::clicked, this, [this, box] { trackBoxClick(box); });
    connect(layoutGroup_, &QButtonGroup::idClicked, this, &mumain::layoutClick);

    // The character's menu and the hand-over live on a form of their own that is never shown.
    form2_ = new Form2(services_.assistant, services_.dialogs, services_.programs, *Timer1);
    reach_ = new CharacterReach(services_.assistant, this);
    connect(form2_, &Form2::characterShownOrHidden, reach_, &CharacterReach::follow);
    connect(reach_, &CharacterReach::menuRequested, form2_, &Form2::popupAt);
    connect(&services_.assistant, &Assistant::characterClick, this, &mumain::agentCharacterClick);

    // Clicks.
    const auto opens = [this](HotSpot* label, Screen screen) {
        connect(label, &HotSpot::clicked, this, [this, screen] { openScreen(screen); });
    };
    opens(Label2, Screen::Form6);
    opens(Label3, Screen::Form3);
    opens(Label13, Screen::Form10);
    opens(Label14, Screen::Form11);
    opens(Label5, Screen::Form5);
    opens(Label4, Screen::Form4);
    opens(Label6, Screen::Form1);
    opens(Label7, Screen::Form7);
    opens(Label8, Screen::Form8);
    opens(Label9, Screen::Form9);
    connect(Label10, &HotSpot::clicked, this, &mumain::Label10Click);
    connect(Label11, &HotSpot::clicked, this, &mumain::Label11Click);
    connect(Label12, &HotSpot::clicked, this, &mumain::Label12Click);
    connect(Label15, &HotSpot::clicked, this, &mumain::Label15Click);
    connect(form2_, &Form2::recordsRequested, this, &mumain::Label15Click);
    connect(Label1, &HotSpot::clicked, this, &mumain::Label1Click);

    // Mouse over: the highlight picture is loaded from its file on every move.
    hover(Label15, Image6, QStringLiteral("\\image\\t-a-5.bmp"));
    hover(Label12, Image1, QStringLiteral("\\image\\t-a-3.bmp"));
    hover(Label11, Image1, QStringLiteral("\\image\\t-a-2.bmp"));
    hover(Label10, Image1, QStringLiteral("\\image\\t-a-4.bmp"));
    hover(Label9, Image3, QStringLiteral("\\image\\t3-a-4.bmp"));
    hover(Label8, Image3, QStringLiteral("\\image\\t3-a-3.bmp"));
    hover(Label7, Image3, QStringLiteral("\\image\\t3-a-2.bmp"));
    hover(Label6, Image3, QStringLiteral("\\image\\t3-a-1.bmp"));
    hover(Label14, Image2, QStringLiteral("\\image\\t2-a-2.bmp"));
    hover(Label13, Image2, QStringLiteral("\\image\\t2-a-4.bmp"));
    hover(Label3, Image2, QStringLiteral("\\image\\t2-a-3.bmp"));
    hover(Label2, Image2, QStringLiteral("\\image\\t2-a-1.bmp"));
    connect(Label1, &HotSpot::mouseMoved, Image5, &QWidget::show);
    connect(Image4, &Picture::mouseMoved, Image5, &QWidget::hide);

    makeKeyboard();

    connect(&services_.assistant, &Assistant::returnHome, this, [this] {
        services_.assistant.setTop(homeTop);
        services_.assistant.setLeft(homeLeft);
    });

    load();
}

mumain::~mumain()
{
    // Closing windows moves the focus: nothing of this menu may answer it while it goes.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    for (const QPointer<ModeScreen>& screen : opened_)
        delete screen.data();
    delete form12_.data();
    delete recordsWindow_.data();
    delete form2_;
}

void mumain::load()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Check[6], Check[1], Check[2], Label1, Image5, Option12, Image2,
                                                      Image3, Image4, Image6})
        w->hide();
    startCharacter();
    Timer1->setEnabled(false);
    for (int n = 2; n <= 9; ++n)
        Timer[static_cast<size_t>(n)]->setEnabled(true);
    for (size_t i = 3; i <= 10; ++i)
        Check[i]->hide();
    Option13->hide();
    for (QRadioButton* button : Layout)
        button->hide();
    music_->load();
    // The help bubble, placed once for the run beside the character's home.
    form12_ = new Form12(*form2_);
    // Closed from the keyboard, it gives the keyboard back to the menu.
    connect(form12_, &Form12::closing, this, [this] {
        if (form12_ && form12_->isActiveWindow() && isVisible()) {
            raise();
            activateWindow();
        }
    });
    form12_->showBeside(services_.assistant, {homeLeft, homeTop}, screen_);
}

void mumain::startCharacter()
{
    const QPoint home = suite::startCharacter(services_.assistant, screen_);
    homeLeft = home.x();
    homeTop = home.y();
}

void mumain::showMenu()
{
    show();
    raise();
    // The help bubble belongs to the menu: back with it, in front of it. A window manager raises
    // the menu when it takes the focus, which may come after this: the bubble is raised again then.
    if (form12_) {
        form12_->show();
        form12_->raise();
        bubbleInFrontOnActivation_ = true;
    }
    // The keyboard is the menu's, on the first entry, each time the menu comes back.
    activateWindow();
    if (!Label1->isVisible()) {
        // Outlined, not lit: the left group's highlight would cover the strip of "타자검정"
        // the mouse may still click. It is lit as usual once the keyboard comes back to it.
        if (KeyboardButton* first = KeyboardButton::of(Label2))
            first->setMark(KeyboardButton::Mark::Outline);
        // What the keyboard lit on its way to the mode goes out with it.
        const auto all = entries();
        const auto keyboardWasOn = std::find(all.begin(), all.end(), focusWidget());
        if (keyboardWasOn != all.end() && *keyboardWasOn != Label2)
            Picture1MouseMove();
        Label2->setFocus(Qt::OtherFocusReason);
    }
    emit menuShown();
}

ModeScreen* mumain::openedScreen(Screen screen) const { return opened_[static_cast<size_t>(screen)].data(); }

// A loaded form is shown again as it is; an unloaded one is built anew.
ModeScreen* mumain::openScreen(Screen screen)
{
    QPointer<ModeScreen>& slot = opened_[static_cast<size_t>(screen)];
    if (!slot) {
        if (records_)
            records_->prepare();  // every mode records; its file opens while the screen is built
        slot = factory_(screen, *this);
        if (!slot)
            return nullptr;
        connect(slot, &ModeScreen::unloaded, this, [&slot] { slot = nullptr; });
    }
    // The help bubble stays on top of every window: while a mode is in front it would hide the
    // mode's own hot-spots, so it waits for the menu.
    if (form12_)
        form12_->hide();
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void mumain::hover(HotSpot* label, Picture* image, const QString& relativePath)
{
    connect(label, &HotSpot::mouseMoved, image, [image, relativePath] {
        image->load(relativePath);
        image->show();
    });
}

void mumain::Picture1MouseMove()
{
    Image1->hide();
    Image2->hide();
    Image3->hide();
    Image6->hide();
}

void mumain::Label10Click()
{
    // Most never open the panel: its picture (1.1 MB decoded) is not kept from the start.
    if (Image4->loadedPath().isEmpty())
        Image4->load(QStringLiteral("\\image\\option.bmp"));
    Image4->show();
    for (size_t i = 3; i <= 10; ++i)
        Check[i]->show();
    Check[1]->show();
    Check[2]->show();
    for (QRadioButton* button : Layout)
        button->show();
    Label1->show();
    // The panel covers the entries: the keyboard walks its boxes and its way back only.
    for (HotSpot* entry : entries())
        entry->setFocusPolicy(Qt::NoFocus);
    Check[1]->setFocus(Qt::TabFocusReason);
}

void mumain::Label1Click()
{
    Label1->hide();
    Check[1]->hide();
    Check[2]->hide();
    // The music players are never visible, so hiding them again changes nothing on screen.
    Image4->hide();
    Image5->hide();
    for (size_t i = 3; i <= 10; ++i)
        Check[i]->hide();
    Option13->hide();
    Option12->hide();
    for (QRadioButton* button : Layout)
        button->hide();
    for (HotSpot* entry : entries())
        entry->setFocusPolicy(Qt::TabFocus);
    Label10->setFocus(Qt::TabFocusReason);
}

void mumain::layoutClick(int index)
{
    const auto layouts = keyboardLayouts();
    if (index < 0 || size_t(index) >= layouts.size())
        return;
    const KeyboardLayout layout = layouts[size_t(index)].layout;
    Picture1->load(menuPicture(layout));
    layoutChoice_.choose(layout);
}

void mumain::Label11Click()
{
    musicPlayersClose();
    services_.programs.quit();
}

void mumain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && bubbleInFrontOnActivation_) {
        bubbleInFrontOnActivation_ = false;
        if (form12_ && form12_->isVisible())
            form12_->raise();
    }
    QWidget::changeEvent(event);
}

void mumain::closeEvent(QCloseEvent* event)
{
    event->accept();
    Label11Click();
}

void mumain::Label12Click()
{
    if (effectsOn())
        services_.assistant.speak(helpText());
}

Recorder& mumain::recorder()
{
    if (records_)
        return *records_;
    return noRecorder_;
}

// One records window for the menu: a second click brings it to the front.
void mumain::Label15Click()
{
    if (!recordsWindow_) {
        if (records_)
            records_->flush();  // the unit just finished is in the charts too
        QWidget* window = newRecordsWindow(records_ ? records_->path() : QString(), services_.dialogs);
        if (!window)
            return;
        window->setAttribute(Qt::WA_DeleteOnClose);
        placeOver(*window, *this);
        recordsWindow_ = window;
    }
    recordsWindow_->show();
    recordsWindow_->raise();
    recordsWindow_->activateWindow();
}

void mumain::Timer1Tick() { services_.programs.quit(); }

// Ticked, the effects are off: neither option of the switch stays selected.
void mumain::Check1Click()
{
    const bool effectsOff = Check[1]->isChecked();
    Option12->setAutoExclusive(false);
    Option13->setAutoExclusive(false);
    Option12->setChecked(!effectsOff);
    Option13->setChecked(false);
    Option12->setAutoExclusive(true);
    Option13->setAutoExclusive(true);
}

void mumain::Check2Click()
{
    music_->switchMusic();
    for (size_t i = 3; i <= 10; ++i)
        Check[i]->setEnabled(music_->musicOn());
}

void mumain::trackBoxClick(int box)
{
    music_->boxClicked(box - 3, Check[static_cast<size_t>(box)]->isChecked());
    for (int other = 3; other <= 10; ++other)
        Check[static_cast<size_t>(other)]->setChecked(music_->ticked(other - 3));
}

// Only the right button opens the menu, where the mouse is. Any click brings the help bubble
// beside the character back in front.
void mumain::agentCharacterClick(int button, int, int x, int y)
{
    if (form12_ && form12_->isVisible())
        form12_->raise();
    if (button == 2)
        form2_->popupAt(QPoint(x, y));
}

std::array<HotSpot*, 12> mumain::entries() const
{
    return {Label2, Label3, Label13, Label14, Label6, Label7, Label8, Label9, Label15, Label12, Label10, Label11};
}

// Every entry is a button to the keyboard and to screen readers, named with the word drawn
// under it. Its focus is shown by its hover picture, the other highlights put out first as the
// mouse crossing the background would.
void mumain::makeKeyboard()
{
    struct Entry {
        HotSpot* label;
        const char16_t* name;
        const char16_t* description;
    };
    const Entry entries[] = {
        {Label2, u"기본 자리 연습", u"자판의 글쇠 자리를 한 글자씩 익힙니다"},
        {Label3, u"짧은글 연습", u"짧은 문장을 치며 타자 속도를 잽니다"},
        {Label13, u"긴글연습", u"긴 글을 골라 쪽마다 쳐 봅니다"},
        {Label14, u"타자검정", u"긴 글을 골라 정해진 시간 동안 쳐 봅니다"},
        {Label6, u"산성비", u"떨어지는 낱말을 땅에 닿기 전에 칩니다"},
        {Label7, u"전쟁", u"낱말을 쳐서 병사를 보내고 전선을 밀어냅니다"},
        {Label8, u"단어잡기", u"오르내리는 낱말을 제한 시간 안에 잡습니다"},
        {Label9, u"달리기", u"낱말을 쳐서 내 선수를 달리게 합니다"},
        {Label15, u"기록", u"지금까지의 타자 기록을 그래프로 봅니다"},
        {Label12, u"h", u"도움말을 들려줍니다"},
        {Label10, u"option", u"소리와 배경 음악, 자판을 고릅니다"},
        {Label11, u"end", u"프로그램을 끝냅니다"},
    };
    for (const Entry& entry : entries) {
        HotSpot* label = entry.label;
        KeyboardButton::attach(
            label, QString::fromUtf16(entry.name), QString::fromUtf16(entry.description),
            [label] { emit label->clicked(); },
            [this, label] {
                const KeyboardButton* button = KeyboardButton::of(label);
                if (button && button->mark() != KeyboardButton::Mark::Hover)
                    return;
                Picture1MouseMove();
                emit label->mouseMoved();
            },
            KeyboardButton::Mark::Hover);
    }
    // The option panel's way back shows its own highlight while it has the focus.
    KeyboardButton::attach(
        Label1, QStringLiteral("Back"), QStringLiteral("옵션을 닫고 메뉴로 돌아갑니다 (Esc)"),
        [this] { emit Label1->clicked(); }, [this] { emit Label1->mouseMoved(); }, KeyboardButton::Mark::Hover);
    setFocusOrder({Label2, Label3, Label13, Label14, Label6, Label7, Label8, Label9, Label15, Label12, Label10, Label11});

    // The panel's boxes: Tab walks them, Space ticks them, an outline shows the one in hand.
    const std::array<const char16_t*, 11> boxNames{
        u"", u"효과음 끄기", u"배경음 끄기", u"배경 음악 1", u"배경 음악 2", u"배경 음악 3",
        u"배경 음악 4", u"배경 음악 5", u"배경 음악 6", u"배경 음악 7", u"배경 음악 8"};
    for (size_t i = 1; i < Check.size(); ++i) {
        Check[i]->setFocusPolicy(Qt::TabFocus);
        Check[i]->setAccessibleName(QString::fromUtf16(boxNames[i]));
        markFocus(Check[i]);
    }
    for (QRadioButton* button : Layout) {
        button->setFocusPolicy(Qt::TabFocus);
        markFocus(button);
    }
    setFocusOrder({Check[1], Check[2], Check[3], Check[4], Check[5], Check[6], Check[7], Check[8], Check[9],
                   Check[10], Layout[0], Layout[1], Layout[2], Label1});
    // The highlight of "Back ->" goes when the focus leaves it, as when the mouse leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && now != Label1 && now->window() == this)
            Image5->hide();
        if (old == Label2 && now && now->window() == this)
            KeyboardButton::of(Label2)->setMark(KeyboardButton::Mark::Hover);
    });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Label1->isVisible())
            Label1Click();
    });

    // Wherever the user types in the program, the Menu key and Shift+F10 open the character's
    // menu, and F1 goes to the help bubble and back.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* menuKey = new QShortcut(keys, this);
        menuKey->setContext(Qt::ApplicationShortcut);
        connect(menuKey, &QShortcut::activated, this, &mumain::characterMenuByKey);
    }
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &mumain::helpBubbleByKey);
}

// The menu opens beside the character, or over the window in front while the character is
// hidden, its first item chosen so the arrows and Enter work at once.
void mumain::characterMenuByKey()
{
    QPoint at;
    Assistant& character = services_.assistant;
    if (character.isVisible()) {
        at = QPoint(character.left() + character.width() / 2, character.top() + character.height() / 2);
    } else {
        QWidget* front = QApplication::activeWindow() ? QApplication::activeWindow() : this;
        at = front->mapToGlobal(front->rect().center());
    }
    form2_->popupAt(at);
    if (!form2_->Menu->actions().isEmpty())
        form2_->Menu->setActiveAction(form2_->Menu->actions().first());
}

// F1 from the menu: the help bubble takes the keyboard, on its first button. F1 in the bubble:
// back to the menu.
void mumain::helpBubbleByKey()
{
    if (!form12_ || !form12_->isVisible())
        return;
    if (form12_->isActiveWindow()) {
        raise();
        activateWindow();
        return;
    }
    form12_->raise();
    form12_->activateWindow();
    form12_->asAssisPopup1->setFocus(Qt::TabFocusReason);
}

void mumain::musicPlayersClose() { music_->closeAll(); }

}  // namespace suite::tavomi
