#include "tools/wav/effects.h"

#include "tools/wav/mix.h"

namespace suite {
namespace {

// Equal-tempered pitches (Hz).
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

// Tavomi's opening: a rising C major arpeggio that rings on into a high chord.
void start(Mix& mix)
{
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        mix.bell(0.13 * i, notes[i], 1.75 - 0.13 * i, 1.0);
    mix.bell(0.55, E6, 1.2, 0.35);
    mix.bell(0.55, G6, 1.2, 0.25);
}

// Leaving: three notes falling back to the tonic.
void end(Mix& mix)
{
    mix.bell(0.00, G5, 0.55, 1.0);
    mix.bell(0.20, E5, 0.60, 1.0);
    mix.bell(0.40, C5, 0.60, 1.1);
}

// The alarm: four ding-dongs, one every half second.
void call(Mix& mix)
{
    for (int i = 0; i < 4; ++i) {
        mix.bell(0.5 * i, E6, 0.45, 1.0);
        mix.bell(0.5 * i + 0.15, C6, 0.35, 0.9);
    }
}

// A key of a typing drill: a soft tick with a little pitch so it is heard over music.
void key(Mix& mix)
{
    mix.tick(0.0, 0.05, 1.0);
    mix.bell(0.0, 2093.0, 0.06, 0.25);
}

// War: a soldier of the player's reaches the front line. A clash, then a short call upwards.
void hit(Mix& mix)
{
    mix.tick(0.0, 0.07, 1.0);
    mix.bell(0.05, G5, 0.25, 0.8);
    mix.bell(0.15, C6, 0.35, 0.9);
}

// War: enemy reinforcements arrive. Two drum beats under a low call falling a fifth.
void arrival(Mix& mix)
{
    mix.tick(0.0, 0.06, 0.7);
    mix.tick(0.18, 0.06, 0.7);
    mix.bell(0.0, 220.0, 0.45, 1.0);
    mix.bell(0.18, 146.83, 0.55, 1.0);
}

}  // namespace

const std::vector<Effect>& effects()
{
    static const std::vector<Effect> table = {
        {"start", 1.8, start},
        {"end", 1.0, end},
        {"call", 2.0, call},
        {"key", 0.06, key},
        {"hit", 0.55, hit},
        {"arrival", 0.8, arrival},
    };
    return table;
}

const Effect* findEffect(std::string_view name)
{
    for (const Effect& effect : effects())
        if (effect.name == name)
            return &effect;
    return nullptr;
}

}  // namespace suite
