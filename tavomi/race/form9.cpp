// The running race (달리기): six runners, the sixth thrown forward by the words the player types.
#include "tavomi/race/form9.h"

#include "places/race_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/pictureload.h"
#include "shared/core/smallbox.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/leadingnumber.h"
#include "shared/core/twips.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"

#include <QPainter>

namespace suite::tavomi {
namespace {

using Places = places::Form9;
// Each runner's finishing place and time, lane by lane.
constexpr std::array<QRect, Form9::Runners> PlaceMark{Places::Label3, Places::Label4, Places::Label5,
                                                      Places::Label6, Places::Label7, Places::Label8};
constexpr std::array<QRect, Form9::Runners> TimeMark{Places::Label11, Places::Label12, Places::Label13,
                                                     Places::Label14, Places::Label15, Places::Label16};

const QString WordFile = QStringLiteral("\\txt\\타자글.txt");
const QString Title = QStringLiteral("Tavomi");  // the program's title on its message boxes
const QString SentOff = QStringLiteral("당신은 경기장에서 퇴장당했습니다\r\r그렇기 때문에 경기를 처음부터 시작합니다.");
const QString Victory = QStringLiteral("축하합니다");
const QString VictoryAnimation = QStringLiteral("Congratulate_2");

ModeScreen::Layout raceLayout()
{
    return {QStringLiteral("달리기"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\form9.bmp"), Places::Back, ReturnOrder::StopMenuUnload, true};
}

QString framePath(int runner, int frame)
{
    return QStringLiteral("\\image\\ani%1-%2.bmp").arg(runner + 1).arg(frame);
}

// A running picture with the track showing around the figure: the colour of its corner is its
// background, and is left out.
QPixmap runningPicture(const QString& relativePath, qreal ratio)
{
    QImage image = loadPicture(relativePath, ratio);
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == ground)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void setShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

}  // namespace

RunnerPicture::RunnerPicture(QWidget* parent, const QRect& twips) : QWidget(parent)
{
    setGeometry(twipsRect(twips));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RunnerPicture::setFrame(const QPixmap* frame)
{
    if (frame == frame_)
        return;
    frame_ = frame;
    update();
}

void RunnerPicture::paintEvent(QPaintEvent*)
{
    if (!frame_ || frame_->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *frame_);
}

Form9::Form9(ScreenHost& menu) : ModeScreen(menu, raceLayout()), round_(menu.services().random)
{
    Image8 = Image1;
    Label10 = Back;

    const QFont mark = screenFont(QStringLiteral("굴림"), 24);
    Label28[0] = newLabel(this, Places::Label28_0, QStringLiteral("1"), mark);
    Label28[2] = newLabel(this, Places::Label28_2, QStringLiteral("2"), mark);
    Label28[1] = newLabel(this, Places::Label28_1, QStringLiteral("3"), mark);
    Label28[3] = newLabel(this, Places::Label28_3, QStringLiteral("4"), mark);
    Label28[5] = newLabel(this, Places::Label28_5, QStringLiteral("5"), mark);
    Label28[4] = newLabel(this, Places::Label28_4, QStringLiteral("Player"),
                          screenFont(QStringLiteral("굴림"), 20.25));

    loadFrames();
    for (int i = 0; i < Runners; ++i) {
        auto* picture = new RunnerPicture(this, runnerAtStart(i));
        picture->setFrame(frame(i, 1));
        Image[static_cast<size_t>(i + 1)] = picture;
    }

    const QFont small = screenFont(QStringLiteral("굴림"), 8.25);
    for (size_t i = 0; i < places_.size(); ++i) {
        places_[i] = newLabel(this, PlaceMark[i], {}, small);
        times_[i] = newLabel(this, TimeMark[i], {}, small);
        places_[i]->hide();
        times_[i]->hide();
    }
    Label3 = places_[0], Label4 = places_[1], Label5 = places_[2];
    Label6 = places_[3], Label7 = places_[4], Label8 = places_[5];
    Label11 = times_[0], Label12 = times_[1], Label13 = times_[2];
    Label14 = times_[3], Label15 = times_[4], Label16 = times_[5];

    const QFont word = screenFont(QStringLiteral("굴림"), 11.25);
    Label2 = newLabel(this, Places::Label2, QStringLiteral("단어 :"), word);
    Label1 = newLabel(this, Places::Label1, {}, word);
    Label1->hide();

    Text1 = new HangulTextBox(this);
    Text1->setGeometry(twipsRect(Places::Text1));
    Text1->setFont(word);
    Text1->setEnabled(false);
    Text1->onKeyPress = [this](int& keyAscii) { Text1KeyPress(keyAscii); };

    Label9 = newLabel(this, Places::Label9, round_.commentary(), screenFont(QStringLiteral("굴림"), 9.75));

    const QFont board = screenFont(QStringLiteral("굴림"), 9);
    Label18 = centred(newLabel(this, Places::Label18, QStringLiteral("상급자"), board));
    Label19 = centred(newLabel(this, Places::Label19, QStringLiteral("중급자"), board));
    Label20 = centred(newLabel(this, Places::Label20, QStringLiteral("초급자"), board));
    Label24 = centred(newLabel(this, Places::Label24, {}, board));
    Label25 = centred(newLabel(this, Places::Label25, {}, board));
    Label26 = centred(newLabel(this, Places::Label26, {}, board));
    Label21 = centred(newLabel(this, Places::Label21, QStringLiteral("99"), board));
    Label22 = centred(newLabel(this, Places::Label22, QStringLiteral("99"), board));
    Label23 = centred(newLabel(this, Places::Label23, QStringLiteral("99"), board));
    recordTimes_ = {Label21, Label22, Label23};
    recordHolders_ = {Label24, Label25, Label26};
    for (QLabel* time : recordTimes_)
        time->hide();

    Label17 = new HotSpot(this, Places::Label17);
    Label27 = new HotSpot(this, Places::Label27);
    connect(Label17, &HotSpot::clicked, this, &Form9::Label17Click);
    connect(Label27, &HotSpot::clicked, this, &Form9::Label27Click);

    Check1 = smallBox<QCheckBox>(this, Places::Check1);
    Check2 = smallBox<QCheckBox>(this, Places::Check2);
    Check1->setChecked(true);
    // Only one of the two is read aloud: the word or the commentary.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { if (on) Check2->setChecked(false); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { if (on) Check1->setChecked(false); });

    Option1 = smallBox<QRadioButton>(this, Places::Option1);
    Option2 = smallBox<QRadioButton>(this, Places::Option2);
    Option3 = smallBox<QRadioButton>(this, Places::Option3);
    for (QRadioButton* option : {Option1, Option2, Option3})
        connect(option, &QRadioButton::toggled, this, &Form9::chooseDifficulty);
    Option2->setChecked(true);

    makeButton(Label17, QStringLiteral("GO"), QStringLiteral("경주를 시작합니다"));
    makeButton(Label27, QStringLiteral("Re set"), QStringLiteral("처음으로 되돌립니다"));
    makeChoice(Check1, QStringLiteral("단어"), QStringLiteral("음성: 낱말을 읽어 줍니다"));
    makeChoice(Check2, QStringLiteral("설명"), QStringLiteral("음성: 해설을 읽어 줍니다"));
    makeChoice(Option1, QStringLiteral("상급자"), QStringLiteral("난이도"));
    makeChoice(Option2, QStringLiteral("중급자"), QStringLiteral("난이도"));
    makeChoice(Option3, QStringLiteral("초보자"), QStringLiteral("난이도"));
    setKeyboardOrder(Text1, {Label17, Label27, Check1, Check2, Option1, Option2, Option3});

    // Each timer runs from the start as the round says (only the settings lock does).
    for (const RaceRound::Timer& timer : RaceRound::Timers) {
        auto* t = new FormTimer(this, timer.intervalMs, round_.runs(timer));
        connect(t, &FormTimer::tick, this, [this, timer] { runStep(timer); });
        timers_[static_cast<size_t>(timer.number)] = t;
    }
    Timer1 = timers_[1], Timer2 = timers_[2], Timer3 = timers_[3], Timer4 = timers_[4];
    Timer5 = timers_[5], Timer6 = timers_[6], Timer7 = timers_[7], Timer8 = timers_[8];
    Timer9 = timers_[9], Timer11 = timers_[11], Timer12 = timers_[12];
    // However the window is closed, nothing of the race runs on behind it.
    connect(this, &ModeScreen::unloaded, this, &Form9::stopTimers);

    round_.setWords(WordList(readItems(WordFile, RaceRound::WordPositions)));
    Timer12Tick();
}

// The 24 running pictures are read once and kept: the animation changes pictures a hundred
// times a second.
void Form9::loadFrames()
{
    for (int runner = 0; runner < Runners; ++runner)
        for (int f = 1; f <= RaceRound::Frames; ++f)
            frames_[static_cast<size_t>(runner)][static_cast<size_t>(f - 1)] = runningPicture(framePath(runner, f), devicePixelRatioF());
}

const QPixmap* Form9::frame(int runner, int frame) const
{
    return &frames_[static_cast<size_t>(runner)][static_cast<size_t>(frame - 1)];
}

void Form9::chooseDifficulty() { round_.setDifficulty(chosenDifficulty(*Option1, *Option3)); }

void Form9::Label17Click()
{
    if (!round_.start()) {
        // Nothing to type: say why instead of a race nobody can run.
        menu_.services().dialogs.message(
            QStringLiteral("단어 목록(%1)을 읽을 수 없어 경기를 시작할 수 없습니다.").arg(WordFile), Title);
        return;
    }
    Text1->setHangulMode(true);
    Text1->setEnabled(true);
    Text1->setFocus();
    Text1->clear();
    showRound();
    runTimers();
    speakWord();
}

void Form9::Label27Click()
{
    round_.reset();
    menu_.services().assistant.stop();
    showRound();
    runTimers();
}

void Form9::Text1KeyPress(int& keyAscii)
{
    if (keyAscii != 32 && keyAscii != 13)
        return;
    round_.submit(Text1->text());
    Text1->clear();
    Text1->setFocus();
    showRound();
    speakWord();
    // The key goes on into the box: a Space stays there as its first character.
}

void Form9::runStep(const RaceRound::Timer& timer)
{
    switch (timer.step) {
    case RaceRound::Step::Runner: RunnerTick(timer.index); break;
    case RaceRound::Step::FinishWatch: Timer6Tick(); break;
    case RaceRound::Step::Pace: Timer7Tick(); break;
    case RaceRound::Step::Commentary: Timer8Tick(); break;
    case RaceRound::Step::Clock: Timer9Tick(); break;
    case RaceRound::Step::Animation: Timer11Tick(); break;
    case RaceRound::Step::SettingsLock: Timer12Tick(); break;
    }
}

void Form9::RunnerTick(int runner) { afterStep(runner, round_.runnerTick(runner)); }

void Form9::Timer6Tick() { afterStep(RaceRound::Player, round_.playerWatch()); }

// After a runner's tick: its new place on the track, and what its finish changed.
void Form9::afterStep(int runner, const RaceRound::Finish& finish)
{
    if (round_.runner(runner).racing) {
        // The animation's next step, at most 10 ms away, shows the runner where it now stands.
        if (!round_.animating())
            showRunners();
        return;
    }
    showRound();
    if (runner == RaceRound::Player && finish.place > 0) {
        static const std::array<QString, Difficulties> names{QStringLiteral("상급자"), QStringLiteral("중급자"),
                                                             QStringLiteral("초급자")};
        PracticeRecord record;
        record.practice = Practice::Race;
        record.difficulty = names[size_t(round_.difficulty())];
        record.place = finish.place;
        record.seconds = leadingNumber(round_.runner(runner).time);
        menu_.recorder().record(std::move(record));
    }
    if (finish.victory) {
        // The player's win is cheered whatever the speech settings.
        menu_.services().assistant.speak(Victory);
        menu_.services().assistant.play(VictoryAnimation);
    }
    runTimers();
}

void Form9::Timer7Tick() { round_.pace(); }

void Form9::Timer8Tick()
{
    const bool sentOff = round_.commentaryTick();
    showRound();
    if (!sentOff)
        return;
    // Nothing ticks while the box is up: no runner moves, no second passes, and the settings
    // stay as the race left them.
    runTimers();
    menu_.services().dialogs.message(SentOff, Title);
    round_.sendOffClosed();
    showRound();
    runTimers();
}

void Form9::Timer9Tick() { round_.clockTick(); }

void Form9::Timer11Tick()
{
    round_.animate();
    showRunners();
}

// While runner 2 still runs, the settings and "GO" wait and the lane marks are hidden.
void Form9::Timer12Tick()
{
    const bool locked = round_.locked();
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check2, Option1, Option2, Option3, Label17})
        if (w->isEnabled() == locked)
            w->setEnabled(!locked);
    for (QLabel* mark : Label28)
        setShown(mark, !locked);
}

// The runners where the round has them, each showing its running picture. Everything that
// changed is repainted as one rectangle: the pictures change up to a hundred times a second, and
// each separate rectangle would cost the display a transfer of its own.
void Form9::showRunners()
{
    QRect changed;
    for (int i = 0; i < Runners; ++i) {
        const RaceRound::Runner& r = round_.runner(i);
        RunnerPicture* picture = Image[static_cast<size_t>(i + 1)];
        const QPixmap* shown = frame(i, r.frame);
        if (picture->x() == px(r.left) && picture->frame() == shown)
            continue;
        changed |= picture->geometry();
        picture->move(px(r.left), picture->y());
        picture->setFrame(shown);
        changed |= picture->geometry();
    }
    if (!changed.isNull())
        update(changed);
}

// The round's state in the controls; a caption is rewritten only when it changes.
void Form9::showRound()
{
    showRunners();
    for (int i = 0; i < Runners; ++i) {
        const RaceRound::Runner& r = round_.runner(i);
        QLabel* place = places_[static_cast<size_t>(i)];
        QLabel* time = times_[static_cast<size_t>(i)];
        setCaption(place, r.place > 0 ? QStringLiteral("%1등").arg(r.place) : QString());
        setShown(place, r.placeShown);
        setCaption(time, r.time);
        setShown(time, r.timeShown);
    }
    setCaption(Label1, round_.word());
    setShown(Label1, round_.wordShown());
    if (Text1->isEnabled() != round_.answerOpen())
        Text1->setEnabled(round_.answerOpen());
    for (int d = 0; d < Difficulties; ++d) {
        const RaceRound::Record& record = round_.record(static_cast<Difficulty>(d));
        setCaption(recordTimes_[static_cast<size_t>(d)], record.time);
        setShown(recordTimes_[static_cast<size_t>(d)], record.shown);
        setCaption(recordHolders_[static_cast<size_t>(d)], record.holder);
    }
    if (Label9->text() != round_.commentary()) {
        Label9->setText(round_.commentary());
        if (commentarySpeech())
            menu_.services().assistant.speak(Label9->text());
    }
}

// Each timer runs while the round says its step is due.
void Form9::runTimers()
{
    for (const RaceRound::Timer& timer : RaceRound::Timers)
        timers_[static_cast<size_t>(timer.number)]->setEnabled(round_.runs(timer));
}

void Form9::stopTimers()
{
    for (const RaceRound::Timer& timer : RaceRound::Timers)
        timers_[static_cast<size_t>(timer.number)]->setEnabled(false);
}

void Form9::speakWord()
{
    if (wordSpeech())
        menu_.services().assistant.speak(Label1->text());
}

bool Form9::wordSpeech() const { return Check1->isChecked() && menu_.effectsOn(); }

bool Form9::commentarySpeech() const { return Check2->isChecked() && menu_.effectsOn(); }

}  // namespace suite::tavomi
