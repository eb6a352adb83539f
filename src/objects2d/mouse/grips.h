// The grips of the 2D objects: their pixel refresh, the grab state of the mouse, the grip hit test and
// the mouse pickers drawn over the objects. Every routine walks the kind table through the grip
// vocabulary each family module fills in.
#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/canvas.h"
#include "objects2d/model/object_kinds.h"

namespace kv {

// ---- Record flags -----------------------------------------------------------------------------------

bool IsHidden(const ObjectRecord& r);
bool IsMarked(const ObjectRecord& r);
void SetMarked(ObjectRecord& r, bool marked);

// ---- Pixel refresh ----------------------------------------------------------------------------------

// The pixel positions and anchors of one object's grips from their world positions.
void RefreshGrips(Kind kind, ObjectRecord& r);
// The same for every object of every kind, hidden ones included; nothing while ConstructionWithAuxLines
// is set.
void RefreshAllGrips();

// ---- Grab state -------------------------------------------------------------------------------------

// Every grab slot := -1 and GrabbedDemoPoint := 0; SelectedObjectByKind stays.
void ClearGripSelection();
// The kind whose grip is held, if any.
std::optional<Kind> HeldKind();
// Reads the block name of the held object into SelectedBlockName (emptied first); true when that object
// is in a block. False with no grip held.
bool SelectedGroupName();

// ---- Hit test ---------------------------------------------------------------------------------------

// Whether a press at paint-box pixel (x, y) lies on a target at grip pixel p (strictly within
// TrapRadius on both axes, x less 45).
bool GripHit(int x, int y, QPoint p);
// The press at paint-box pixel (x, y): takes the first demonstration point, then the first grip in
// GripOrder() that it hits (objects not hidden; outer grips only of objects neither in a block nor
// marked), sets the grab state and starts the block move where the kind's family does. False when
// nothing was hit (the grab state is unchanged).
bool HitTestGrips(int x, int y);

// ---- Pickers ----------------------------------------------------------------------------------------

// The marker of a demonstration point: a black square of half-size TrapRadius while AllPickersShown.
void DrawDemoPointMarker(Canvas& canvas, QPoint p);
// One grip picker in `colour` with the canvas's brush colour (filled only while PickersFilled), a
// square or a circle of half-size TrapRadius; nothing unless AllPickersShown and no section topic runs.
void DrawGripPicker(Canvas& canvas, QPoint p, TColor colour);
// The demonstration point markers and, where the picture shows them, the object pickers, on ObjectLayer.
void DrawPickers();
void DrawPickers(Canvas& canvas);
// The object pickers alone.
void DrawObjectPickers(Canvas& canvas);

}  // namespace kv
