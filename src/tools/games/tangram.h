// The geometry of the tangram field: pieces in grid units turned by 45 degrees and flipped, the target
// figures, the placement test for a dropped piece and the two file formats (pieces and figures).
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

#include "core/types.h"

namespace kv {

inline constexpr int kTangramMaxVertices = 5;
inline constexpr TColor kTangramFieldColour = 14606302;

// The colour of a figure placement's colour index (0 to 11); other indices give white.
TColor TangramColour(int index);

struct TangramPiece {
  QList<QPoint> Points;       // grid units
  QList<QPoint> PixelPoints;  // Points * Scale + Offset
  QPoint Center;
  QPoint PixelCenter;
  QPoint Offset;
  TColor Color = clWhite;
  int Scale = 1;
  int Turn = 0;
  bool Selected = false;
  bool Movable = true;
  bool Shown = true;

  int PointCount() const { return int(Points.size()); }
  // One turn of 45 degrees about Center, each vertex rounded half to even.
  void RotatePiece45();
  // Mirrors the vertices at the vertical line through Center.
  void FlipPiece();
  void MovePieceBy(QPoint delta);
  void MovePieceTo(QPoint point) { MovePieceBy(point - Center); }
  void UpdatePixelPoints();
  // In pixels: 3 a vertex, 4 on an edge, 1 outside, 2 strictly inside.
  int ClassifyPointInPiece(QPoint point) const;
};

// The segment tests on pixel segments.
struct TangramSegment {
  QPoint a;
  QPoint b;
};
qint64 EdgeSide(const TangramSegment& s, QPoint p);
bool InSegmentBox(const TangramSegment& s, QPoint p);
qint64 SlopeCode(const TangramSegment& s);
struct SegmentMeeting {
  bool meet = false;
  bool touching = false;
  bool parallel = false;
};
SegmentMeeting SegmentsMeet(const TangramSegment& a, const TangramSegment& b);
bool CollinearOverlap(const TangramSegment& a, const TangramSegment& b);

struct FigurePlacement {
  bool Used = false;
  int X = 0;
  int Y = 0;
  int Turn = 0;
  int Flipped = 0;
  TColor Color = clWhite;
};
using TangramFigure = QList<FigurePlacement>;

// What a mouse press did.
enum class TangramPress { Nothing, PickedUp, Turned, Dropped, Solved, Refused, ReturnedHome };

// The playing field without its window: the field's width decides the grid unit and the divider
// between the figure area (left) and the home area (right).
class TangramField {
 public:
  explicit TangramField(int width = 532);

  int UnitSize() const { return unitSize_; }
  int Divider() const { return divider_; }

  // The plain lines of a pieces file; false (nothing changes) when they do not follow the format.
  bool LoadPieces(const QStringList& lines);
  // The plain lines of a figure file and of the pieces file it names; false when either does not
  // follow its format (the old pieces and figures stay).
  bool LoadFigures(const QStringList& figureLines, const QStringList& pieceLines);
  // The pieces-file name of a figure file (its second line), empty when it has none.
  static QString PiecesFileName(const QStringList& figureLines);

  void ResetPieces();
  int SelectFigure(int n);
  void ShowSolution();
  bool PlacementValid() const;

  // The mouse, in field pixels; `right` is the right button (else the left).
  TangramPress Press(QPoint point, bool right);
  // True when the selected piece moved.
  bool Move(QPoint point);

  // The target placement of piece `index` for the current figure, applied to `piece`.
  void PlaceAsTarget(int index, TangramPiece& piece) const;

  const QList<TangramPiece>& Pieces() const { return pieces_; }
  QList<TangramPiece>& Pieces() { return pieces_; }
  const QList<TangramPiece>& HomePieces() const { return homePieces_; }
  const QList<TangramPiece>& Targets() const { return targets_; }
  const QList<TangramFigure>& Figures() const { return figures_; }
  int PieceCount() const { return int(pieces_.size()); }
  int FigureCount() const { return int(figures_.size()); }
  int CurrentFigure() const { return currentFigure_; }
  int SelectedPiece() const { return selectedPiece_; }
  void SetSelectedPiece(int index);
  int PlacedCount() const { return placedCount_; }
  void SetPlacedCount(int count) { placedCount_ = count; }

 private:
  int unitSize_;
  int divider_;
  QList<TangramPiece> pieces_;
  QList<TangramPiece> homePieces_;
  QList<TangramFigure> figures_;
  QList<TangramPiece> targets_;
  QList<int> targetPiece_;  // the piece of each target
  int placedCount_ = 0;
  int currentFigure_ = 0;
  int selectedPiece_ = -1;
};

}  // namespace kv
