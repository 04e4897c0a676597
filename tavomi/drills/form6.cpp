// Key-position practice (기본 자리 연습): one key at a time, shown on the keyboard.
#include "tavomi/drills/form6.h"

#include "places/drills_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/twips.h"
#include "tavomi/screen/captions.h"
#include "tavomi/records/aggregation.h"
#include "tavomi/records/typingtally.h"
#include "tavomi/screen/screenhost.h"

#include <QKeySequence>

namespace suite::tavomi {
namespace {

using Places = places::Form6;

// The picture's keyboard is the chosen layout's.
ModeScreen::Layout form6Layout(KeyboardLayout layout)
{
    return {QStringLiteral("자리연습"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\%1.bmp").arg(layoutPictureName(QStringLiteral("form6"), layout)), Places::Back,
            ReturnOrder::MenuUnloadStop, true};
}

QPushButton* modeFlag(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(twipsRect(place));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

Form6::Form6(ScreenHost& menu) : Form6(menu, savedKeyboardLayout()) {}

Form6::Form6(ScreenHost& menu, KeyboardLayout layout) : ModeScreen(menu, form6Layout(layout)), layout_(layout)
{
    Label7 = Back;
    const QFont plain = screenFont(QStringLiteral("굴림"), 9);
    // The target stays in its square, centred there, whatever its width.
    Label1 = newLabel(this, Places::Label1, {}, screenFont(QStringLiteral("굴림"), 48));
    Label1->setAlignment(Qt::AlignCenter);
    Text1 = new HangulTextBox(this);
    Text1->setKeyboardLayout(layout_);
    Text1->setGeometry(twipsRect(Places::Text1));
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(palette);
    // A new box takes keys as they are, as the note asks: a letter key is its letter.
    Text1->setHangulMode(false);
    Text1->onKeyDown = [this](int key, Qt::KeyboardModifiers) { Text1KeyDown(keyCodeOf(key)); };
    Label3 = newLabel(this, Places::Label3, QStringLiteral("맞은갯수 :"), plain);
    Label4 = newLabel(this, Places::Label4, QStringLiteral("0"), plain);
    Label4->setAccessibleDescription(QStringLiteral("맞은갯수"));
    Label5 = newLabel(this, Places::Label5,
                      QStringLiteral("한글자리 연습을 할때에도 영어로 하고 입력해 주세요^-^"), plain);
    Label2 = new HotSpot(this, Places::Label2);
    Label6 = new HotSpot(this, Places::Label6);
    Label8 = new HotSpot(this, Places::Label8);
    Label7->raise();
    Command3 = modeFlag(this, QStringLiteral("한글연습"), Places::Command3);
    Command4 = modeFlag(this, QStringLiteral("영어연습"), Places::Command4);
    Check1 = new QCheckBox(this);
    Check1->setGeometry(twipsRect(Places::Check1));
    Check1->setAccessibleName(QStringLiteral("약한 자판"));
    Check1->setFocusPolicy(Qt::NoFocus);  // the keys belong to the box
    Check1->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 10px; height: 10px; }"));
    connect(Label2, &HotSpot::clicked, this, &Form6::Label2Click);
    connect(Label6, &HotSpot::clicked, this, &Form6::Label6Click);
    connect(Label8, &HotSpot::clicked, this, &Form6::Label8Click);
    makeButton(Label2, QStringLiteral("한글"), QStringLiteral("한글 자리를 연습합니다"));
    makeButton(Label6, QStringLiteral("영어"), QStringLiteral("영어 자리를 연습합니다"));
    makeButton(Label8, QStringLiteral("GO"), QStringLiteral("연습을 시작합니다"));
    setKeyboardOrder(Text1, {Label2, Label6, Label8});
    load();
}

void Form6::load()
{
    menu_.services().random.seedFromClock();
    Label1->hide();
    if (menu_.effectsOn())
        menu_.services().assistant.speak(Label5->text());
    chooseKorean();
}

void Form6::drawTarget()
{
    if (Check1->isChecked()) {
        // One draw, as the normal one: r falls in the target whose share of the weights holds it.
        const std::vector<double> weights = weakKeyWeights(*targetList, menu_.recorder().keyTotals());
        double sum = 0;
        for (double w : weights)
            sum += w;
        const double r = menu_.services().random.next() * sum;
        double reach = 0;
        targetIndex = int(weights.size());
        for (size_t i = 0; i < weights.size(); ++i) {
            reach += weights[i];
            if (r < reach) {
                targetIndex = int(i) + 1;
                break;
            }
        }
    } else {
        targetIndex = menu_.services().random.position(static_cast<int>(targetList->size()));
    }
    // A three-set consonant's name ("초성 ㄱ") is set smaller, on two lines, to stay in its square.
    const bool named = target().text.size() > 1;
    Label1->setFont(screenFont(QStringLiteral("굴림"), named ? 28 : 48));
    Label1->setWordWrap(named);
    Label1->setText(target().text);
    targetClock_.start();
}

std::vector<double> Form6::weakKeyWeights(const KeyTable& targets, const std::vector<KeyCount>& totals)
{
    // A key never missed keeps a twentieth of the chance a key always missed has.
    constexpr double Floor = 0.05;
    std::vector<double> weights(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const QString key = QString(QChar(targets[i].code)).toLower();
        double rate = 0;
        for (const KeyCount& k : totals)
            if (k.stroke.key == key && !k.stroke.shift)
                rate = errorRate(k);
        weights[i] = Floor + rate;
    }
    return weights;
}

// Each key pressed at a target goes to the records: the key asked for, the key pressed, and how
// long it took since the target came up. Shift and the other modifiers alone are no press.
void Form6::recordPress(int keyCode, bool hit)
{
    if (Label1->isHidden())
        return;  // not started: keys typed before "GO click" are no practice
    switch (keyCode) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Hangul:
    case Qt::Key_Hangul_Hanja:
        return;
    default: break;
    }
    PracticeRecord record;
    record.practice = Practice::Key;
    record.asked = target().text;
    record.pressed = keyCode == ProcessedKey ? QStringLiteral("(한글 입력)") : QKeySequence(keyCode).toString();
    record.seconds = targetClock_.isValid() ? targetClock_.elapsed() / 1000.0 : 0;
    record.accuracy = hit ? 1 : 0;
    const KeyStroke key{QString(QChar(target().code)).toLower(), false};
    record.keys = {{key, 1, hit ? 0 : 1}};
    menu_.recorder().record(std::move(record));
}

void Form6::chooseKorean()
{
    targetList = &koreanTargets(layout_);
    drawTarget();
    Command3->setEnabled(false);
    Command4->setEnabled(true);
}

void Form6::chooseEnglish()
{
    targetList = &englishTargets();
    drawTarget();
    Command4->setEnabled(false);
    Command3->setEnabled(true);
}

// The box's input mode stays as it is.
void Form6::Label2Click()
{
    Label1->hide();
    chooseKorean();
}

void Form6::Label6Click()
{
    Text1->setHangulMode(false);
    Label1->hide();
    chooseEnglish();
}

void Form6::Label8Click()
{
    Label1->show();
    Label4->setText(QStringLiteral("0"));
    Text1->setFocus();
    targetClock_.start();  // the time to press counts from when the target can be seen
}

// On a three-set layout Hangul composition takes digits and punctuation as well.
int Form6::keyCodeOf(int qtKey) const
{
    const bool composed = layoutMapsEveryKey(Text1->keyboardLayout()) ? qtKey > ' ' && qtKey < 127
                                                                      : qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    return composed && Text1->hangulMode() ? ProcessedKey : qtKey;
}

// Before the key's character reaches the box: one hit at most, then the box is emptied so it
// shows only the last character typed.
void Form6::Text1KeyDown(int keyCode)
{
    const bool hit = hitsTarget(koreanMode() ? layout_ : KeyboardLayout::TwoSet, target(), keyCode);
    recordPress(keyCode, hit);
    if (hit) {
        countUp(Label4);
        drawTarget();
    }
    Text1->clear();
}

}  // namespace suite::tavomi
