// The launcher's dialogue line: a text shown letter by letter that brightens and fades again.
#pragma once
#include <QString>
#include <array>

namespace suite::portavo {

// One cycle of the dialogue line: the letters come one by one, every letter shown brightens from
// black to white by the rising speed each step, and once the last letter is white they all
// darken together by the fading speed; when the last one is black the cycle is over and the next
// may begin. Letter 0 is the template the letters are copied from; it shades along with them.
class DialogueLine {
public:
    static constexpr int MaxLetters = 100;

    // The start of a cycle with the text to show.
    void begin(const QString& line);
    // The next letter comes: its index, 1 for the first; 0 once every letter is out, and from
    // then on the count starts over.
    int addLetter();
    // One shading step at the given speeds (a speed that is not above 0 counts as 1, so every
    // cycle ends). True when the last letter has faded out and the cycle is over; the letters
    // are then removed and end() called.
    bool shade(double rising, double fading);
    void end();

    const QString& line() const { return line_; }
    QChar letter(int index) const { return line_.at(index - 1); }  // 1 to the line's length
    int letterIndex() const { return letterIndex_; }
    int letterCount() const { return letterCount_; }
    bool fadingOut() const { return fadingOut_; }
    // The grey a letter shows now, 0 (black) to 255 (white).
    int grey(int index) const;

private:
    QString line_;
    int letterIndex_ = 0;
    int letterCount_ = 0;
    int lastDoneLetter_ = 0;
    bool fadingOut_ = false;
    std::array<double, MaxLetters + 1> shades_{};
};

}  // namespace suite::portavo
