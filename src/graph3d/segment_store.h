// The segment store of the 3D pictures: adding records, the four transforms that move, zoom and turn
// the arrays in place, the angle tables, the perspective projection with its near limits and the two
// clamped line primitives every renderer draws with.
#pragma once

#include <QLineF>
#include <QRect>
#include <functional>
#include <span>
#include <vector>

#include "core/canvas.h"
#include "graph3d/graph3d_state.h"

namespace kv {

// Stores the six coordinates in record SegmentCursor and advances the cursor. A dynamic array grows so
// that a zero record still follows the record added; a fixed array refuses a record past its end.
void AddSegment(SegmentArray& Segs, double X1, double Y1, double Z1, double X2, double Y2, double Z2);
void AddSegment(std::span<TSegment3D> Segs, double X1, double Y1, double Z1, double X2, double Y2, double Z2);

// Records 0 to High - 1, never past the array's end.
inline int WalkCount(std::span<const TSegment3D> Segs, int High) {
  return High <= 0 ? 0 : (High > int(Segs.size()) ? int(Segs.size()) : High);
}

// Zoom bookkeeping in ZoomStepCount, then records 0..High-1 multiplied by the factor (a zoom-in at the
// cap of 500 steps is not applied). A record whose product is not finite keeps its remaining values.
void ScaleScene(std::span<TSegment3D> Segs, int High, double Factor);
// Adds the move to the totals and to records 0..High-1; a depth total reaching ±2500 takes no depth.
void TranslateScene(std::span<TSegment3D> Segs, int High, qint32 Dx, qint32 Dy, qint32 Dz);
// Turns records 0..High-1 by the table angles: StepZ in the x/y plane, then StepX in y/z, then StepY in
// z/x; a step of 0 (or one outside the tables) is skipped.
void RotateScene(std::span<TSegment3D> Segs, int High, qint32 StepX, qint32 StepY, qint32 StepZ);
// Entries -AngleStepDivisor..AngleStepDivisor of SinTable and CosTable.
void FillAngleTables();

// One motion step over every array of a picture: all arrays take the step or none does, the caps being
// decided once for the step. The counts still move once per array.
void ScalePicture(std::span<const std::span<TSegment3D>> Arrays, std::span<const int> Highs, double Factor);
void TranslatePicture(std::span<const std::span<TSegment3D>> Arrays, std::span<const int> Highs, qint32 Dx,
                      qint32 Dy, qint32 Dz);
void RotatePicture(std::span<const std::span<TSegment3D>> Arrays, std::span<const int> Highs, qint32 StepX,
                   qint32 StepY, qint32 StepZ);

// D + z of both ends greater than T (and finite).
inline bool InFront(const TSegment3D& s, Extended T) {
  const Extended d = EyeDistance;
  return d + s.Z1 > T && d + s.Z2 > T && d + s.Z1 > 0 && d + s.Z2 > 0;
}

// The screen position of one scene point; false when D + z is 0, or the position is not finite or lies
// beyond the 32-bit range.
bool ProjectPoint(double x, double y, double z, qint32& ScreenX, qint32& ScreenY);
// Both ends of the record into its screen fields; false (and the record unchanged) when one end fails.
bool ProjectSegment(TSegment3D& s);

// The clamp of both coordinates to ±2147483647 and rounding (halves to even), then the canvas's MoveTo
// or LineTo. A line is clipped to the picture in floating point before it reaches the canvas.
void SceneMoveToClamped(Canvas& c, Extended X, Extended Y);
void SceneLineToClamped(Canvas& c, Extended X, Extended Y);
qint32 ClampedCoordinate(Extended v);

// The signed area of three screen points with y measured upward.
inline Extended SignedArea(qint32 x0, qint32 y0, qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
  return (Extended(x1) - x0) * (Extended(-y2) + y0) - (Extended(-y1) + y0) * (Extended(x2) - x0);
}

// A polygon of projected corners; refused (false) when a corner is far outside the picture.
bool DrawScreenPolygon(Canvas& c, std::span<const QPoint> Corners);

// A position near enough to the picture for discs and texts (QPainter misdraws far outside).
inline bool NearPicture(qint32 x, qint32 y) {
  return x > -(1 << 20) && x < (1 << 20) && y > -(1 << 20) && y < (1 << 20);
}

// Every text of the 3D pictures goes through here; the observer, when set, sees each one.
void SceneTextOut(Canvas& c, int X, int Y, const QString& Text);
// The cells of the texts SceneTextOut wrote since a picture began (kept to a few thousand).
std::vector<QRect>& SceneTextCells();
// The same texts as they were written, so that the picture's last step can write them again over what
// the scene drew after them.
struct SceneTextRecord {
  QPoint at;
  QString text;
  QFont font;
  TColor colour;
  bool transparent;
  TColor brush;
  QRect cell;
};
std::vector<SceneTextRecord>& SceneTextRecords();
std::function<void(int X, int Y, const QString& Text, TColor Colour)>& SceneTextObserver();

// Round(Width / 2) with halves to even.
qint32 HalfRounded(int Size);

// Whether the line runs through the rectangle: an end inside it or a crossing of one of its edges.
bool LineCrossesBox(const QLineF& line, const QRectF& box);

}  // namespace kv
