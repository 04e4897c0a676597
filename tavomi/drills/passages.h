#pragma once
// The passages of the long-text practice and the typing test.
#include <QString>

namespace suite::tavomi {

// The five built-in passages of the long-text drill, 1 to 5 (591, 583, 574, 589 and 586
// characters); outside 1 to 5 an empty text.
QString passage(int n);
// The typing test's passages: its own copy of passage 1 (595 characters), the drill's others.
QString testPassage(int n);

}  // namespace suite::tavomi
