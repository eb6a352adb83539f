/*
 * Reads pieces and figures from text lines and runs the game on them without drawing. Turning,
 * flipping and moving change grid vertices, while the hit and placement tests use the pixel
 * vertices derived from them. LoadFigures() fills the lists, SelectFigure() then builds the
 * targets, and Press() and Move() handle one selected piece at a time. homePieces_ is the master
 * copy that pieces_ is restored from, and the game is solved when a drop brings placedCount_ up to
 * the number of targets.
 */
#include "tools/games/tangram.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kv {

namespace {

constexpr std::array<TColor, 12> kColours = {clBlue,    clRed,  clYellow, clGreen, clPurple, clLime,
                                             clFuchsia, clAqua, clTeal,   clNavy,  clMaroon, clOlive};

// The whole numbers of a line; none when the line holds anything else or fewer than `count`.
std::optional<QList<int>> Numbers(const QStringList& lines, qsizetype index, qsizetype count) {
  if (index >= lines.size()) return std::nullopt;
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  const QStringList words = lines[index].split(blanks, Qt::SkipEmptyParts);
  if (words.size() < count) return std::nullopt;
  QList<int> values;
  for (qsizetype i = 0; i < count; ++i) {
    bool ok = false;
    const int v = words[i].toInt(&ok);
    if (!ok || std::abs(v) > 100000) return std::nullopt;
    values << v;
  }
  return values;
}

std::optional<int> Number(const QStringList& lines, qsizetype index) {
  const std::optional<QList<int>> n = Numbers(lines, index, 1);
  return n ? std::optional<int>(n->first()) : std::nullopt;
}

QList<TangramSegment> Edges(const TangramPiece& piece) {
  QList<TangramSegment> edges;
  const QList<QPoint>& p = piece.PixelPoints;
  for (qsizetype k = 0; k < p.size(); ++k) edges << TangramSegment{p[k], p[(k + 1) % p.size()]};
  return edges;
}

bool InOrOn(int classification) { return classification >= 2; }

}  // namespace

TColor TangramColour(int index) { return index >= 0 && index < 12 ? kColours[std::size_t(index)] : clWhite; }

// Starts from vertices already rounded by earlier turns: an offset of (4, 0) from Center becomes
// (3, 3), then (0, 4). With y pointing down this is clockwise on screen.
void TangramPiece::RotatePiece45() {
  Turn = (Turn + 1) % 8;
  const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
  for (QPoint& p : Points) {
    const double x = p.x() - Center.x(), y = p.y() - Center.y();
    p = QPoint(Center.x() + int(std::nearbyint(x * c - y * s)), Center.y() + int(std::nearbyint(x * s + y * c)));
  }
  UpdatePixelPoints();
}

// With Center.x() at 5, x = 3 becomes 7. The outline then runs the other way round, which
// ClassifyPointInPiece() accepts.
void TangramPiece::FlipPiece() {
  for (QPoint& p : Points) p.setX(2 * Center.x() - p.x());
  UpdatePixelPoints();
}

void TangramPiece::MovePieceBy(QPoint delta) {
  for (QPoint& p : Points) p += delta;
  Center += delta;
  UpdatePixelPoints();
}

// Has to follow each change to Points, Center, Scale or Offset, or the hit tests and the drawing
// use old positions.
void TangramPiece::UpdatePixelPoints() {
  PixelPoints.clear();
  for (const QPoint& p : Points) PixelPoints << p * Scale + Offset;
  PixelCenter = Center * Scale + Offset;
}

// Compares on which side of each edge the point lies; a change of sign means outside. This needs a
// convex outline, in either winding. For the square (0,0), (10,0), (10,10), (0,10) the point
// (15,5) gives 50 at the first edge and -50 at the second, so 1.
int TangramPiece::ClassifyPointInPiece(QPoint point) const {
  const QList<QPoint>& p = PixelPoints;
  qint64 previous = 0;
  for (qsizetype k = 0; k < p.size(); ++k) {
    const TangramSegment edge{p[k], p[(k + 1) % p.size()]};
    if (point == edge.a) return 3;
    const qint64 c = EdgeSide(edge, point);
    if (c == 0) {
      if (!InSegmentBox(edge, point)) return 1;
      return point == edge.b ? 3 : 4;
    }
    if (previous != 0 && (c > 0) != (previous > 0)) return 1;
    previous = c;
  }
  return p.isEmpty() ? 1 : 2;
}

// The cross product of the segment and the vector from its start to `p`: 0 on the line, otherwise
// the sign tells the side.
qint64 EdgeSide(const TangramSegment& s, QPoint p) {
  return qint64(s.b.x() - s.a.x()) * (p.y() - s.a.y()) - qint64(p.x() - s.a.x()) * (s.b.y() - s.a.y());
}

bool InSegmentBox(const TangramSegment& s, QPoint p) {
  return p.x() >= std::min(s.a.x(), s.b.x()) && p.x() <= std::max(s.a.x(), s.b.x()) &&
         p.y() >= std::min(s.a.y(), s.b.y()) && p.y() <= std::max(s.a.y(), s.b.y());
}

// Ten times the slope, rounded, the same for both directions: 20 across and 10 down gives 5.
// Vertical segments get a value of their own, as dx = 0 can't divide.
qint64 SlopeCode(const TangramSegment& s) {
  const int dx = s.b.x() - s.a.x();
  if (dx == 0) return 10000000000LL;
  return qint64(std::nearbyint(10.0 * (s.b.y() - s.a.y()) / dx));
}

// They meet when the ends of each lie on different sides of the other's line, or on it. `touching`
// means that an end lies on the other's line, so meeting without touching is a true crossing.
// Segments on one line meet here even when far apart; CollinearOverlap() settles that case.
SegmentMeeting SegmentsMeet(const TangramSegment& a, const TangramSegment& b) {
  const auto sideProduct = [](const TangramSegment& s, QPoint p, QPoint q, bool& onLine) {
    const qint64 sp = EdgeSide(s, p), sq = EdgeSide(s, q);
    onLine = s.a != s.b && (sp == 0 || sq == 0);
    return (sp > 0 ? 1 : sp < 0 ? -1 : 0) * (sq > 0 ? 1 : sq < 0 ? -1 : 0);
  };
  bool onA = false, onB = false;
  const int pa = sideProduct(a, b.a, b.b, onA);
  const int pb = sideProduct(b, a.a, a.b, onB);
  SegmentMeeting m;
  m.meet = pa <= 0 && pb <= 0;
  m.touching = onA || onB;
  m.parallel = m.meet && SlopeCode(a) == SlopeCode(b);
  return m;
}

// Expects both segments on one line and compares their ranges along it. 0 to 10 and 5 to 20
// overlap; 0 to 10 and 10 to 20 share only an end and give false.
bool CollinearOverlap(const TangramSegment& a, const TangramSegment& b) {
  const bool horizontal = a.a.y() == a.b.y();
  const auto lo = [horizontal](const TangramSegment& s) {
    return horizontal ? std::min(s.a.x(), s.b.x()) : std::min(s.a.y(), s.b.y());
  };
  const auto hi = [horizontal](const TangramSegment& s) {
    return horizontal ? std::max(s.a.x(), s.b.x()) : std::max(s.a.y(), s.b.y());
  };
  return std::min(hi(a), hi(b)) - std::max(lo(a), lo(b)) > 0;
}

// The divider is a whole number of units, so both areas share one grid. Width 532 gives figure
// width 354, unit 178 / 18 = 9 and divider 9 * 39 = 351.
TangramField::TangramField(int width) {
  const int figureWidth = 2 * width / 3;
  unitSize_ = std::max(1, (width - figureWidth) / 18);
  divider_ = unitSize_ * (figureWidth / unitSize_);
}

bool TangramField::LoadPieces(const QStringList& lines) {
  const std::optional<int> count = Number(lines, 1);
  if (!count || *count < 1 || *count > 64) return false;
  QList<TangramPiece> pieces;
  qsizetype line = 2;
  for (int i = 0; i < *count; ++i) {
    ++line;  // the heading
    const std::optional<QList<int>> home = Numbers(lines, line++, 4);
    const std::optional<int> vertices = Number(lines, line++);
    if (!home || !vertices || *vertices < 3 || *vertices > kTangramMaxVertices) return false;
    TangramPiece piece;
    piece.Scale = unitSize_;
    piece.Offset = QPoint(divider_ + (*home)[0] * unitSize_, (*home)[1] * unitSize_);
    for (int k = 0; k < *vertices; ++k) {
      const std::optional<QList<int>> v = Numbers(lines, line++, 2);
      if (!v) return false;
      piece.Points << QPoint((*v)[0], (*v)[1]);
    }
    const int r = (*home)[2] % 8;
    // The file's turns run the other way: 3 becomes 8 - 3 = 5 steps, and 0 a full circle of eight.
    for (int t = 0; t < 8 - r; ++t) piece.RotatePiece45();
    if ((*home)[3] > 0) piece.FlipPiece();
    piece.UpdatePixelPoints();
    pieces << piece;
  }
  pieces_ = pieces;
  homePieces_ = pieces;
  selectedPiece_ = -1;
  return true;
}

QString TangramField::PiecesFileName(const QStringList& figureLines) {
  return figureLines.size() > 1 ? figureLines[1].trimmed() : QString();
}

bool TangramField::LoadFigures(const QStringList& figureLines, const QStringList& pieceLines) {
  const QList<TangramPiece> oldPieces = pieces_, oldHome = homePieces_;
  // The pieces come first because a figure has one line per piece; the saved copies undo this when
  // the figures fail.
  if (!LoadPieces(pieceLines)) return false;
  const std::optional<int> count = Number(figureLines, 2);
  QList<TangramFigure> figures;
  bool ok = count && *count >= 0;
  qsizetype line = 3;
  for (int f = 0; ok && f < *count; ++f) {
    ++line;  // the heading
    TangramFigure figure;
    for (int i = 0; ok && i < PieceCount(); ++i) {
      const std::optional<QList<int>> v = Numbers(figureLines, line++, 6);
      if (!v || (*v)[1] < 0 || (*v)[1] > 11) {
        ok = false;
        break;
      }
      FigurePlacement p;
      p.Color = TangramColour((*v)[1]);
      // The columns are used, colour, x, y, turn and flip; an unused piece keeps the defaults for
      // the last four.
      if ((*v)[0] > 0) {
        p.Used = true;
        p.X = (*v)[2];
        p.Y = (*v)[3];
        p.Turn = (*v)[4];
        p.Flipped = (*v)[5];
      }
      figure << p;
    }
    figures << figure;
  }
  if (!ok) {
    pieces_ = oldPieces;
    homePieces_ = oldHome;
    return false;
  }
  figures_ = figures;
  targets_.clear();
  targetPiece_.clear();
  currentFigure_ = 0;
  placedCount_ = 0;
  return true;
}

void TangramField::ResetPieces() {
  pieces_ = homePieces_;
  for (TangramPiece& p : pieces_) p.Selected = false;
  placedCount_ = 0;
  selectedPiece_ = -1;
}

// `piece` has to be as at home, since turns and flip add to its present state. X and Y count from
// the field's corner, vertices from Offset: with scale 9, offset 396 and X = 10, Center becomes 10
// - 44 = -34, which is pixel -306 + 396 = 90.
void TangramField::PlaceAsTarget(int index, TangramPiece& piece) const {
  if (currentFigure_ < 1 || currentFigure_ > FigureCount()) return;
  const FigurePlacement& p = figures_[currentFigure_ - 1].value(index);
  piece.MovePieceTo(QPoint(p.X - piece.Offset.x() / piece.Scale, p.Y - piece.Offset.y() / piece.Scale));
  for (int t = 0; t < 8 - p.Turn % 8; ++t) piece.RotatePiece45();
  if (p.Flipped > 0) piece.FlipPiece();
}

// Numbers start at 1 and wrap: with 5 figures, 6 gives 1, while 0 and 10 give 5.
int TangramField::SelectFigure(int n) {
  if (FigureCount() == 0) return currentFigure_;
  if (n > FigureCount()) n %= FigureCount();
  if (n <= 0) n = FigureCount();
  currentFigure_ = n;
  // The targets are copied from pieces_, so the pieces have to be at home first.
  ResetPieces();
  targets_.clear();
  targetPiece_.clear();
  const TangramFigure& figure = figures_[n - 1];
  for (int i = 0; i < PieceCount(); ++i) {
    const FigurePlacement p = figure.value(i);
    homePieces_[i].Color = p.Color;
    homePieces_[i].Shown = p.Used;
    if (!p.Used) continue;
    TangramPiece target = pieces_[i];
    PlaceAsTarget(i, target);
    target.Color = clWhite;
    target.Movable = false;
    targets_ << target;
    targetPiece_ << i;
  }
  // Brings the colours and visibility just written to homePieces_ over to pieces_.
  ResetPieces();
  return currentFigure_;
}

void TangramField::ShowSolution() {
  ResetPieces();
  int placed = 0;
  for (int i = 0; i < PieceCount() && currentFigure_ >= 1; ++i) {
    if (!figures_[currentFigure_ - 1].value(i).Used) continue;
    PlaceAsTarget(i, pieces_[i]);
    ++placed;
  }
  placedCount_ = placed;
}

void TangramField::SetSelectedPiece(int index) {
  if (selectedPiece_ >= 0 && selectedPiece_ < PieceCount()) pieces_[selectedPiece_].Selected = false;
  selectedPiece_ = index >= 0 && index < PieceCount() ? index : -1;
  if (selectedPiece_ >= 0) pieces_[selectedPiece_].Selected = true;
}

// Checks that each vertex lies in or on some target, then edges against pieces in the figure area,
// then whether one piece lies inside another.
bool TangramField::PlacementValid() const {
  if (selectedPiece_ < 0) return false;
  const TangramPiece& s = pieces_[selectedPiece_];
  for (const QPoint& v : s.PixelPoints) {
    const bool covered = std::any_of(targets_.begin(), targets_.end(),
                                     [&v](const TangramPiece& t) { return InOrOn(t.ClassifyPointInPiece(v)); });
    if (!covered) return false;
  }
  const qsizetype n = s.PixelPoints.size();
  for (int j = 0; j < PieceCount(); ++j) {
    const TangramPiece& q = pieces_[j];
    if (j == selectedPiece_ || q.PixelCenter.x() >= divider_) continue;
    const QList<TangramSegment> qEdges = Edges(q);
    int shared = 0, inside = 0;
    for (qsizetype k = 0; k < n; ++k) {
      const TangramSegment e{s.PixelPoints[(k + n - 1) % n], s.PixelPoints[k]};
      for (const TangramSegment& f : qEdges) {
        const SegmentMeeting m = SegmentsMeet(e, f);
        if (m.meet && !m.touching) return false;
        // Convex pieces side by side share at most one edge line, and at most two vertices of one
        // touch the other. More means overlap, as with two equal squares on top of each other.
        if (m.meet && m.touching && m.parallel && CollinearOverlap(e, f) && ++shared > 1) return false;
      }
      if (InOrOn(q.ClassifyPointInPiece(e.b)) && ++inside > 2) return false;
    }
  }
  for (int j = 0; j < PieceCount(); ++j) {
    if (j == selectedPiece_ || pieces_[j].PixelPoints.isEmpty() || s.PixelPoints.isEmpty()) continue;
    if (pieces_[j].ClassifyPointInPiece(s.PixelPoints.first()) == 2) return false;
    if (s.ClassifyPointInPiece(pieces_[j].PixelPoints.first()) == 2) return false;
  }
  return true;
}

TangramPress TangramField::Press(QPoint point, bool right) {
  if (selectedPiece_ < 0) {
    for (int i = 0; i < PieceCount(); ++i) {
      TangramPiece& p = pieces_[i];
      // The first hit wins; tTangram::Draw() paints low indices last, so this is the piece that
      // looks topmost.
      if (!p.Movable || !p.Shown || p.ClassifyPointInPiece(point) != 2) continue;
      SetSelectedPiece(i);
      if (p.PixelCenter.x() < divider_) --placedCount_;
      if (right) p.RotatePiece45();
      return TangramPress::PickedUp;
    }
    return TangramPress::Nothing;
  }
  TangramPiece& s = pieces_[selectedPiece_];
  if (right) {
    s.RotatePiece45();
    return TangramPress::Turned;
  }
  if (PlacementValid()) {
    SetSelectedPiece(-1);
    ++placedCount_;
    return placedCount_ == targets_.size() ? TangramPress::Solved : TangramPress::Dropped;
  }
  // Over the figure area the piece stays in hand; beyond the divider it goes home, its turns and
  // flips undone.
  if (s.PixelCenter.x() <= divider_) return TangramPress::Refused;
  s = homePieces_[selectedPiece_];
  s.Selected = false;
  selectedPiece_ = -1;
  return TangramPress::ReturnedHome;
}

// Moves by whole units, which keeps the piece on the targets' grid. With scale 9 and a distance of
// (20, -5) it goes 2 units right and none up.
bool TangramField::Move(QPoint point) {
  if (selectedPiece_ < 0) return false;
  TangramPiece& s = pieces_[selectedPiece_];
  const QPoint d = point - s.PixelCenter;
  if (std::abs(d.x()) <= s.Scale && std::abs(d.y()) <= s.Scale) return false;
  s.MovePieceBy(QPoint(d.x() / s.Scale, d.y() / s.Scale));
  return true;
}

}  // namespace kv
