#pragma once
#include <string_view>
#include <vector>

namespace suite {

class Mix;

// A named wave effect: its length and how it is drawn.
struct Effect {
    std::string_view name;
    double seconds;
    void (*draw)(Mix& mix);
};

const std::vector<Effect>& effects();
const Effect* findEffect(std::string_view name);

}  // namespace suite
