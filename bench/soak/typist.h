#pragma once
// The soaks' player at the keyboard.
#include "bench/soak/soakdriver.h"
#include "shared/core/text/wordlist.h"

#include <QString>

namespace suite::soak {

// What the player sends: the word meant, the word with blanks around it, a slip of it,
// another word of the list, a long line of nonsense, or blanks only.
class Typist {
public:
    enum class Kind { Right, Padded, Slip, Other, Nonsense, Blank };

    // positions: the list's positions a word is drawn from.
    Typist(SeededRandom& random, const WordList& words, int positions);

    // accuracy: the share of words meant right.
    Kind kind(double accuracy);
    QString type(const QString& meant, Kind kind);

    // A pause between two words at a pace: the slowest gap in ms.
    Ms pause(Ms slowest) { return random_.between(slowest / 4, slowest); }

private:
    SeededRandom& random_;
    const WordList& words_;
    int positions_;
};

}  // namespace suite::soak
