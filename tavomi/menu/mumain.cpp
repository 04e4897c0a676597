// Tavomi's main menu (mumain, 타자 프로그램): every mode, the option panel and the way out.
#include "tavomi/menu/mumain.h"

#include "places/menu_places.h"
#include "shared/core/characterstart.h"
#include "shared/core/hangul/keyboardlayout.h"
#include "shared/core/raiseonpress.h"
#include "shared/core/screenwindow.h"
#include "shared/core/twips.h"
#include "tavomi/records/recordswindow.h"
#include "tavomi/screen/modescreen.h"

#include <QCloseEvent>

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

}  // namespace

mumain::mumain(Services& services, ScreenFactory factory, const QSize& screenPixels, RecordWriter* records)
    : services_(services), factory_(std::move(factory)), screen_(screenPixels), records_(records)
{
    setWindowTitle(QStringLiteral("타자 프로그램"));
    setupScreenWindow(*this, 10530, 6030);
    raiseOnPress(*this);  // in front of the help bubble once clicked

    Picture1 = new Picture(this, Places::Picture1);
    Picture1->load(QStringLiteral("\\image\\mumain.bmp"));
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
    Image4 = new Picture(Picture1, Places::Image4);
    Image4->load(QStringLiteral("\\image\\option.bmp"));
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

    connect(&services_.assistant, &Assistant::returnHome, this, [this] {
        services_.assistant.setTop(homeTop);
        services_.assistant.setLeft(homeLeft);
    });

    load();
}

mumain::~mumain()
{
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
    activateWindow();
    // The help bubble belongs to the menu: back with it, in front of it. A window manager raises
    // the menu when it takes the focus, which may come after this: the bubble is raised again then.
    if (form12_) {
        form12_->show();
        form12_->raise();
        bubbleInFrontOnActivation_ = true;
    }
    emit menuShown();
}

ModeScreen* mumain::openedScreen(Screen screen) const { return opened_[static_cast<size_t>(screen)].data(); }

// A loaded form is shown again as it is; an unloaded one is built anew.
ModeScreen* mumain::openScreen(Screen screen)
{
    QPointer<ModeScreen>& slot = opened_[static_cast<size_t>(screen)];
    if (!slot) {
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
    Image4->show();
    for (size_t i = 3; i <= 10; ++i)
        Check[i]->show();
    Check[1]->show();
    Check[2]->show();
    for (QRadioButton* button : Layout)
        button->show();
    Label1->show();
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
}

void mumain::layoutClick(int index)
{
    const auto layouts = keyboardLayouts();
    if (index >= 0 && size_t(index) < layouts.size())
        saveKeyboardLayout(layouts[size_t(index)].layout);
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
        auto* window = new RecordsWindow(records_ ? records_->path() : QString(), services_.dialogs);
        window->setAttribute(Qt::WA_DeleteOnClose);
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

void mumain::musicPlayersClose() { music_->closeAll(); }

}  // namespace suite::tavomi
