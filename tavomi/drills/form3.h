#pragma once
// Short-sentence practice (짧은글 연습): one sentence at a time, marked as it is typed.
#include "shared/core/formtimer.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/sound.h"
#include "tavomi/screen/modescreen.h"

#include <QLabel>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace suite::tavomi {

// The short-sentence drill "짧은글": a random sentence to type, marks under every character,
// Enter judges the line and shows its speed.
class Form3 : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Marks = 23;  // one per character of a sentence of up to 22, and one after
    static constexpr int SentenceCount = 100;
    static constexpr int MaxSeconds = 255;

    explicit Form3(ScreenHost& menu);

    void Label16Click();  // "GO click"
    void Timer1Tick();    // mark refresh
    void Timer3Tick();    // seconds
    void Text1KeyPress(int& keyAscii);

    QStringList sentences;
    int sentenceLength = 0;
    int elapsedSeconds = 0;  // whole seconds of the line, held at 255 once it gets there
    std::optional<double> speedFactor;

    QLabel* Label6;  // the sentence
    HangulTextBox* Text1;
    std::array<QLabel*, Marks> Label1{};
    QLabel* Label5;
    QLabel* Label13;  // attempts
    QLabel* Label14;
    QLabel* Label4;   // correct lines
    QLabel* Label7;
    QLabel* Label8;   // "맞았다" / "틀렸다"
    QLabel* Label9;
    QLabel* Label10;  // speed of the last line
    QLabel* Label11;
    QLabel* Label12;  // best speed
    QLabel* Label3;
    QLabel* Label2;   // echo of the input box
    HotSpot* Label16;
    HotSpot* Label15;  // back
    FormTimer* Timer1;
    FormTimer* Timer3;
    std::unique_ptr<SoundPlayer> mid;

private:
    void load();
    void judge(const QString& typed);
    void recordLine(const QString& typed, int speed);
    QString drawSentence();
    void nextSentence(bool beep);
    int lastMark() const;  // the marks of the sentence shown: 0 to its length, within the row
    void speakSentence();

    int drawable_ = SentenceCount;  // positions the draw chooses among
};

}  // namespace suite::tavomi
