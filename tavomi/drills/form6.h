#pragma once
// Key-position practice (기본 자리 연습): one key at a time, shown on the keyboard.
#include "shared/core/hangul/hangultextbox.h"
#include "tavomi/drills/keytable.h"
#include "tavomi/records/practicerecord.h"
#include "tavomi/screen/modescreen.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

namespace suite::tavomi {

// The key-position drill "자리연습": a large jamo or capital letter, hit by the key that types it
// on the chosen Hangul layout (the two-set's 26 letter keys, or a three-set layout's keys, whose
// consonants are named by their place: "초성 ㄱ", "종성 ㄱ"). Keys count by their key codes, so
// the Korean drill is typed with the input in Latin mode.
class Form6 : public ModeScreen {
    Q_OBJECT
public:
    // On the layout the typist chose.
    explicit Form6(ScreenHost& menu);
    Form6(ScreenHost& menu, KeyboardLayout layout);

    void Label2Click();  // "한글"
    void Label6Click();  // "영어"
    void Label8Click();  // "GO click"
    void Text1KeyDown(int keyCode);

    bool koreanMode() const { return !Command3->isEnabled() && Command4->isEnabled(); }
    const KeyTarget& target() const { return (*targetList)[static_cast<size_t>(targetIndex - 1)]; }

    KeyboardLayout layout() const { return layout_; }

    const KeyTable* targetList = &koreanTargets();
    int targetIndex = 1;  // 1 to the table's size (26 on the two-set)

    QLabel* Label1;  // the target
    HangulTextBox* Text1;
    QLabel* Label3;
    QLabel* Label4;  // hits
    QLabel* Label5;  // the note
    HotSpot* Label2;
    HotSpot* Label6;
    HotSpot* Label8;
    HotSpot* Label7;  // back
    QPushButton* Command3;  // mode flags below the visible window
    QPushButton* Command4;
    QCheckBox* Check1;      // "약한 자판": targets drawn toward the keys missed most

    // The chance of each target of the list in the weak-key draw: a key's share of misses, with
    // a floor so that no key ever disappears from the practice.
    static std::vector<double> weakKeyWeights(const KeyTable& targets, const std::vector<KeyCount>& totals);

private:
    KeyboardLayout layout_;
    void load();
    void drawTarget();
    void chooseKorean();
    void chooseEnglish();
    // The code a key down brings: a letter taken by Hangul composition comes as a processed key.
    int keyCodeOf(int qtKey) const;
    void recordPress(int keyCode, bool hit);

    QElapsedTimer targetClock_;  // since the target was drawn
};

}  // namespace suite::tavomi
