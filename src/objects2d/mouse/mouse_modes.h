// The mouse on the graph window's paint box: the press, move and release handlers, with one mode object
// for what the press took hold of (nothing, a rubber band, a grip, a demonstration or section point),
// the rubber-band zoom, the zoom out by a right click and the coordinate read-out.
#pragma once

#include <QString>
#include <functional>

#include "demos/demo_points.h"
#include "graph2d/view_transform.h"

namespace kv {

// ---- Computations -----------------------------------------------------------------------------------

// The read-out under the mouse: "X - value:  0.500     Y - value:  2.00" (3 decimals on an axis whose
// view is narrower than 2, else 2), with the locale's separator.
QString CoordinateReadout(double x, double y, const ViewEdges& view);
// The edges of a rectangle zoom snapped outward: to whole units on an axis at least one unit wide, to
// tenths on a narrower one.
ViewEdges RoundZoomEdges(ViewEdges view);

// ---- Modes ------------------------------------------------------------------------------------------

enum class MouseModeKind { Idle, RubberBandZoom, GripDrag, PointDrag };

class MouseMode {
 public:
  virtual ~MouseMode() = default;
  virtual MouseModeKind Kind() const = 0;
  // The parts of the handlers that depend on what is held; the common steps run before them.
  virtual void Press(int button, int x, int y) = 0;
  virtual void Move(int x, int y) = 0;
  virtual void Release(int button, int x, int y) = 0;
};

// Holds the mode of the gesture under way; the mode follows the grab state, so a command that lets a
// grip go (ClearGripSelection) ends the drag as well.
class MouseController {
 public:
  MouseController();
  void Press(int button, int x, int y);
  void Move(int x, int y);
  void Release(int button, int x, int y);
  MouseModeKind Mode();

 private:
  MouseMode& Current();
  // A held grip or point follows the mouse only while the left button that took it is down; a right press
  // holds it for the popup menu's commands.
  bool leftDown_ = false;
};
MouseController& Mouse();

// The published handlers; Pb_PaintBox1 pixels, `button` a Qt::MouseButton.
void Pb_PaintBox1MouseDown(int button, int x, int y);
void Pb_PaintBox1MouseMove(int x, int y);
void Pb_PaintBox1MouseUp(int button, int x, int y);

// The point rules of the demonstrations and section topics: demos/demo_points.h.

// Fills the graph window's mouse slots.
void InstallMouseModes();

}  // namespace kv
