// The steps of dragging a grip, releasing it and moving a block, which the mouse handling of the graph
// window calls; the drag and block-move modules fill them. An empty step does nothing.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace kv {

struct GripDragSteps {
  // A mouse move to paint-box pixel (x, y): moves the held grip (GrabbedCentreByKind,
  // GrabbedGripByKind, GrabbedEndGripByKind of the kind, object SelectedObjectByKind) by its kind's rule
  // and lets its block follow (MoveGroup). Returns true when it moved something; the caller then
  // recomposes the picture (MausOperation) once. With no grip held it returns false.
  std::function<bool(int x, int y)> DragGrip;
  // The press hit the reference grip of an object: stores the block offsets of every member of
  // `blockName`'s block and of every marked object against the reference (pixel and world position).
  std::function<void(qint32 pixelX, qint32 pixelY, const QString& blockName, double worldX, double worldY)>
      StartGroupMove;
  // A release at paint-box pixel (x, y) with `button` (Qt::MouseButton): the vector points of
  // demonstration 73, a measuring click, the end of a grip drag, then the object trap. True when the
  // release was taken (then the caller does not zoom).
  std::function<bool(int button, int x, int y)> FinishGripDrag;
};
// Enrolled: what a test fills in is put back after it.
GripDragSteps& GripDrag();

}  // namespace kv
