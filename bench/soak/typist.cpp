// The soaks' player: the words it sends and the pauses between them.
#include "bench/soak/typist.h"

namespace suite::soak {

Typist::Typist(SeededRandom& random, const WordList& words, int positions)
    : random_(random), words_(words), positions_(positions)
{
}

Typist::Kind Typist::kind(double accuracy)
{
    const double r = random_.next();
    // Below the accuracy, the word is meant right, and one in ten of those is padded with blanks.
    if (r < accuracy)
        return random_.chance(0.1) ? Kind::Padded : Kind::Right;
    // The rest of the draw is rescaled to [0, 1): 40 % slips, 30 % other words, 10 % nonsense, 20
    // % blanks. For example, with accuracy 0.8 and r 0.9, rest is 0.5, which gives Other.
    const double rest = (r - accuracy) / (1 - accuracy);
    if (rest < 0.4)
        return Kind::Slip;
    if (rest < 0.7)
        return Kind::Other;
    if (rest < 0.8)
        return Kind::Nonsense;
    return Kind::Blank;
}

QString Typist::type(const QString& meant, Kind kind)
{
    switch (kind) {
    case Kind::Right: return meant;
    case Kind::Padded: return QStringLiteral(" ") + meant + QStringLiteral("  ");
    case Kind::Slip: {
        QString typed = meant;
        // Half the slips drop one character; the others, and every slip of an empty word, insert a
        // random Hangul syllable.
        if (!typed.isEmpty() && random_.chance(0.5))
            typed.remove(random_.below(static_cast<int>(typed.size())), 1);
        else
            typed.insert(random_.below(static_cast<int>(typed.size()) + 1), QChar(0xAC00 + random_.below(11172)));
        return typed;
    }
    // Another word is drawn from list positions 1 to positions_.
    case Kind::Other: return words_.at(random_.below(positions_) + 1);
    case Kind::Nonsense: {
        QString typed;
        const int length = 5 + random_.below(40);
        for (int i = 0; i < length; ++i)
            typed += random_.chance(0.2) ? QChar(u' ') : QChar(0xAC00 + random_.below(11172));
        return typed;
    }
    // Zero to two spaces, so the empty string is among them.
    case Kind::Blank: return QString(random_.below(3), u' ');
    }
    return meant;
}

}  // namespace suite::soak
