#include "portavo/dialogueline.h"

#include <QtGlobal>
#include <algorithm>

namespace suite::portavo {
namespace {

double usable(double speed) { return speed > 0 ? speed : 1; }

}  // namespace

// Fast speeds can end a cycle before the letters' timer has come back to see that every letter
// is out; the next cycle still starts from its first letter.
void DialogueLine::begin(const QString& line)
{
    line_ = line.left(MaxLetters);
    letterIndex_ = 0;
}

int DialogueLine::addLetter()
{
    if (letterIndex_ == line_.size()) {
        letterIndex_ = 0;
        return 0;
    }
    letterCount_ = ++letterIndex_;
    return letterIndex_;
}

bool DialogueLine::shade(double rising, double fading)
{
    if (!fadingOut_) {
        for (int i = 0; i <= letterCount_; ++i) {
            double& s = shades_[size_t(i)];
            s += usable(rising);
            if (s >= 255) {
                s = 255;
                lastDoneLetter_ = i;
            }
        }
        if (lastDoneLetter_ == line_.size()) {
            fadingOut_ = true;
            lastDoneLetter_ = 0;
        }
        return false;
    }
    for (int i = 0; i <= letterCount_; ++i) {
        double& s = shades_[size_t(i)];
        s -= usable(fading);
        if (s <= 0) {
            s = 0;
            lastDoneLetter_ = i;
        }
    }
    return lastDoneLetter_ == line_.size();
}

void DialogueLine::end()
{
    lastDoneLetter_ = 0;
    fadingOut_ = false;
    letterCount_ = 0;
}

int DialogueLine::grey(int index) const { return std::clamp(qRound(shades_.at(size_t(index))), 0, 255); }

}  // namespace suite::portavo
