#pragma once
// A game's timers in one table: the screen makes its timers from its round's table and connects
// each to its step, and the soak steps the round by the same table, so a timer's number and
// interval stand in one place.
#include <array>
#include <cstddef>

namespace suite::tavomi {

template <typename Step>
struct GameTimer {
    int number;      // the screen's timer: 3 for Timer3
    int intervalMs;  // as the screen opens; 0 never ticks
    Step step;       // what one of its ticks does
    int index = -1;  // the slot or runner that step moves; -1 for a step of the whole game
};

// The timer driving a step (for a slot or runner) in a table; nullptr when none does.
template <typename Step, std::size_t N>
constexpr const GameTimer<Step>* timerFor(const std::array<GameTimer<Step>, N>& table, Step step, int index = -1)
{
    for (const GameTimer<Step>& timer : table)
        if (timer.step == step && timer.index == index)
            return &timer;
    return nullptr;
}

// Its number; 0 when no timer drives that step.
template <typename Step, std::size_t N>
constexpr int timerNumber(const std::array<GameTimer<Step>, N>& table, Step step, int index = -1)
{
    const GameTimer<Step>* timer = timerFor(table, step, index);
    return timer ? timer->number : 0;
}

}  // namespace suite::tavomi
