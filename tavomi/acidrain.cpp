/*
 * One table of the eleven levels answers three lookups: the first level's name, a named level's
 * step bound at a difficulty, and the level an exact hit count reaches.
 */
#include "acidrain.h"

#include <array>

namespace suite::tavomi {
namespace {

struct Level {
    const char16_t* name;
    int threshold;              // the hit count that reaches it; 0 for the first level
    std::array<int, 3> limits;  // step bound in twips for Expert, Intermediate, Beginner
};

constexpr std::array<Level, 11> Levels{{
    {u"1단계", 0, {15, 10, 5}},
    {u"2단계", 30, {20, 10, 10}},
    {u"3단계", 65, {25, 15, 12}},
    {u"4단계", 100, {25, 20, 15}},
    {u"5단계", 140, {30, 20, 20}},
    {u"6단계", 195, {30, 25, 20}},
    {u"7단계", 250, {35, 30, 25}},
    {u"8단계", 300, {40, 30, 25}},
    {u"9단계", 360, {45, 35, 28}},
    {u"10단계", 425, {45, 35, 32}},
    {u"마지막 단계", 500, {50, 45, 36}},
}};

}  // namespace

QString firstLevel() { return QString::fromUtf16(Levels.front().name); }

int rainStepLimit(Difficulty difficulty, const QString& level)
{
    for (const Level& l : Levels)
        if (level == QStringView(l.name))
            return l.limits[static_cast<size_t>(difficulty)];
    return 0;
}

QString levelReachedAt(int hits)
{
    for (const Level& l : Levels)
        if (l.threshold > 0 && l.threshold == hits)
            return QString::fromUtf16(l.name);
    return {};
}

}  // namespace suite::tavomi
