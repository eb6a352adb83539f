// The ordering drill of the number line window: three different numbers, and whether three tiles lie
// strictly inside three boxes in ascending order.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <random>

namespace kv {

// Three different whole numbers from 0 to 99.
std::array<int, 3> DrawThreeNumbers(std::mt19937& random);

// True when the tile lies strictly inside the box (touching an edge is outside).
bool TileInsideBox(const QRect& tile, const QRect& box);

// The answer: empty while a tile lies in no box, "Correct !" when the smallest number lies in the first
// box, the middle one in the second and the largest in the third, else "Not correct !".
QString NumberLineAnswer(const std::array<QRect, 3>& tiles, const std::array<int, 3>& numbers,
                         const std::array<QRect, 3>& boxes);

}  // namespace kv
