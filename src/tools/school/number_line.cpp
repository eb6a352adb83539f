/*
 * Draws the numbers of an ordering drill and judges where their tiles were dropped. The answer
 * stays empty until each tile is in some box; only then is the order compared, so a half-finished
 * arrangement gets no verdict. Nothing is stored here: generator and rectangles come from the
 * caller.
 */
#include "tools/school/number_line.h"

#include <algorithm>
#include <numeric>

namespace kv {

std::array<int, 3> DrawThreeNumbers(std::mt19937& random) {
  std::uniform_int_distribution<int> below100(0, 99);
  std::array<int, 3> n{};
  // Two equal numbers would have no definite order, so one match discards all three.
  do {
    for (int& v : n) v = below100(random);
  } while (n[0] == n[1] || n[0] == n[2] || n[1] == n[2]);
  return n;
}

bool TileInsideBox(const QRect& tile, const QRect& box) {
  // QRect's right() and bottom() are one pixel in; these are the edges themselves.
  const int tileRight = tile.x() + tile.width(), tileBottom = tile.y() + tile.height();
  const int boxRight = box.x() + box.width(), boxBottom = box.y() + box.height();
  return box.x() < tile.x() && tileRight < boxRight && box.y() < tile.y() && tileBottom < boxBottom;
}

QString NumberLineAnswer(const std::array<QRect, 3>& tiles, const std::array<int, 3>& numbers,
                         const std::array<QRect, 3>& boxes) {
  for (const QRect& tile : tiles) {
    const bool inAny = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return TileInsideBox(tile, b); });
    if (!inAny) return QString();
  }
  std::array<int, 3> order{0, 1, 2};
  // order[rank] is the index of the tile whose number has that rank: 42, 7, 90 gives 1, 0, 2, so
  // tile 1 belongs in box 0.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return numbers[size_t(a)] < numbers[size_t(b)]; });
  for (int rank = 0; rank < 3; ++rank)
    if (!TileInsideBox(tiles[size_t(order[size_t(rank)])], boxes[size_t(rank)])) return QStringLiteral("Not correct !");
  return QStringLiteral("Correct !");
}

}  // namespace kv
