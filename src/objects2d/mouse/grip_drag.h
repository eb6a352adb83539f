// Dragging a grip of a 2D object with the mouse: the walk over the grab slots that every mouse move
// runs, the pixel and world rules the kinds' drag rules share, and the release that ends the drag.
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

#include "core/types.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"
#include "objects2d/mouse/grip_fields.h"
#include "objects2d/mouse/grips.h"

namespace kv {

// ---- Grab state ------------------------------------------------------------------------------------

// The outer grip held of a kind (GrabbedGripByKind), -1 for none.
qint32& GrabbedGrip(Kind kind);

// ---- Shared values of the drag ---------------------------------------------------------------------

// BisectorFootPoint keeps the side lengths it measured in TriangleSideA, TriangleSideB, TriangleSideC
// (graph_state.h).
// The incentre BisectorFootPoint found last.
extern Extended DragIncentreX, DragIncentreY;
// The working values of ScaleAboutCentreX and ScaleAboutCentreY.
extern double ScaleCentreX, ScaleCentreY, ScaleFactor;

// ScaleCentreX + (x - ScaleCentreX) * ScaleFactor, and the same for y about ScaleCentreY.
double ScaleAboutCentreX(double x, double y);
double ScaleAboutCentreY(double x, double y);
// The side lengths a = |P2 P3|, b = |P1 P3|, c = |P1 P2| and the incentre of the triangle (where the
// bisectors from P1 and P3 meet). A triangle without an incentre keeps the previous one.
void BisectorFootPoint(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3);

// ---- Pixel and world rules -------------------------------------------------------------------------

// World position of a grip pixel (x already less 45): ViewXL + px ScaleX, ViewYO - (py - 5) ScaleY.
double GripWorldX(double px);
double GripWorldY(double py);
// World position of a mouse position in the paint box, unclamped.
inline double MouseWorldX(int x) { return GripWorldX(x - 45); }
inline double MouseWorldY(int y) { return GripWorldY(y); }
// Pixel of a world point as the drag computes it (ScreenOffsetY added).
int DragPixelX(double x);
int DragPixelY(double y);
// The unrounded pixel row of a world y.
double DragRow(double y);
// The held grip's pixel under the mouse, held inside the curve box.
QPoint ClampedGripPixel(const DragMouse& mouse);

// Pixel position i of a pixel field.
inline QPoint PixelAt(const ObjectRecord& r, const PixelField& f, qint64 i = 0) { return f.Get(r, i); }
inline void SetPixelAt(ObjectRecord& r, const PixelField& f, qint64 i, QPoint p) { f.Set(r, i, p); }
// Sets world entry i of (fx, fy) and its pixel pair from the world position.
void PlaceWorld(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 i, double x, double y);
// Sets pixel pair i and world entry i from that pixel.
void PlacePixel(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 i, QPoint p);
// Places grip `grip` under the mouse, held inside the curve box, with its world position from that pixel.
QPoint PlaceHeldGrip(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 grip,
                     const DragMouse& mouse);
// World entry i of (fx, fy) from its pixel pair (the release's store).
void StoreFromPixel(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 i);
// Appends world entries i0 .. i1 - 1 of (fx, fy) to `points`.
void AppendPoints(const ObjectRecord& r, Field<double> fx, Field<double> fy, qint64 i0, qint64 i1,
                  std::vector<QPointF>& points);

// The trap's tested points: entries 0 .. count - 1 of (gx, gy), then entry 0 of (cx, cy) when given.
std::function<void(const ObjectRecord&, std::vector<QPointF>&)> GripTrapPoints(Field<double> gx, Field<double> gy,
                                                                               int count, Field<double> cx = {0, 0},
                                                                               Field<double> cy = {0, 0});

// Rows of a block move's field table: x values, y values, pixel pairs (value offset, block-offset offset).
inline MovedField MovedX(quint32 value, quint32 offset, quint32 entries = 1, bool perItem = false) {
  return {MovedField::Axis::X, value, offset, entries, perItem};
}
inline MovedField MovedY(quint32 value, quint32 offset, quint32 entries = 1, bool perItem = false) {
  return {MovedField::Axis::Y, value, offset, entries, perItem};
}
inline MovedField MovedPixels(quint32 value, quint32 offset, quint32 entries = 1, bool perItem = false) {
  return {MovedField::Axis::Pixel, value, offset, entries, perItem, true};
}
// Pixels kept as all X values, then all Y values.
inline MovedField MovedPixelArrays(quint32 value, quint32 offset, quint32 entries) {
  return {MovedField::Axis::Pixel, value, offset, entries, false, false};
}


// ---- The drag --------------------------------------------------------------------------------------

// The kinds in the order in which the drag examines their grab slots.
const KindOrder& DragOrder();
// One mouse move to paint-box position (x, y): every grab slot that is set moves its grip by its kind's
// rule, and the object's block follows where the rule says so. True when a slot was processed (the
// caller then redraws the picture); with no slot set nothing changes.
bool DragGrip(int x, int y);
// Whether a drag moved something since the last release.
bool DragMovedObjects();

// ---- The release -----------------------------------------------------------------------------------

// The steps of the release that later modules fill; an empty step does not take the release.
struct ReleaseSteps {
  // Demonstration 73, "2D-Vector addition": a right release removes a vector point, a left click without
  // moving adds one. True when it did.
  std::function<bool(Qt::MouseButton, int x, int y)> vectorPoints;
  // A left release while measuring with the mouse: one measuring click. True when taken.
  std::function<bool(int x, int y)> measuringClick;
};
// Enrolled: what a test fills in is put back after it.
ReleaseSteps& Release();

// The release at paint-box position (x, y): the vector points of demonstration 73, a measuring click,
// else the end of the grip drag (left button) and the object trap (any button). True when a grip was
// finished or one of the first cases took the release.
bool FinishGripDrag(Qt::MouseButton button, int x, int y);
// Finishes every grab slot that is set: stores the held grip where its kind keeps it and clears the
// slot; true when one was set. Sets ObjectsChanged when the drag moved something.
bool FinishHeldGrips();

// Fills the graph window's drag, block-move and release steps.
void InstallGripDragSteps();

}  // namespace kv
