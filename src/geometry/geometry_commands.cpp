#include "geometry/geometry_commands.h"

#include <QPointer>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "geometry/circle_angles_window.h"
#include "geometry/circle_line_point_window.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/conic_examples.h"
#include "geometry/conics/conic_reports.h"
#include "geometry/conics/general_conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/coordinates_euler_triangle_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "geometry/figure_drawings.h"
#include "geometry/figure_legends.h"
#include "geometry/general_triangle_window.h"
#include "geometry/polygons_window.h"
#include "geometry/quadrilateral_window.h"
#include "geometry/sections/section_graphs.h"
#include "geometry/triangles/right_triangle_window.h"

namespace kv {

namespace {

template <class T>
GeometryWindowFactory Factory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterGeometryCommands(const GeometryWindowRegistration& registerWindow,
                              const GeometryWindowRegistration& registerDemonstrationWindow) {
  if (registerWindow) registerWindow(kGeneralTriangleWindow.ClassName(), Factory(Form69));
  RegisterGeneralTriangleWindow();
  if (registerWindow) registerWindow(kRightTriangleWindow.ClassName(), Factory(Form68));
  RegisterRightTriangleWindow();
  if (registerWindow) registerWindow(kCircleAnglesWindow.ClassName(), Factory(Form71));
  RegisterAnglesInCircleWindow();
  if (registerWindow) registerWindow(kCoordinatesEulerTriangleWindow.ClassName(), Factory(Form88));
  RegisterCoordinateWindow();
  if (registerWindow) registerWindow(kQuadrilateralWindow.ClassName(), Factory(Form74));
  RegisterQuadrilateralWindow();
  if (registerWindow) registerWindow(kEllipsePolygonWindow.ClassName(), Factory(Form70));
  RegisterEllipsePolygonWindow();
  if (registerWindow) registerWindow(kCircleSegmentSectorWindow.ClassName(), Factory(Form76));
  RegisterCircularSegmentWindow();
  RegisterFigureDrawingSections();
  RegisterFigureLegendBlocks();
  if (registerWindow) registerWindow(kCircleLinePointWindow.ClassName(), Factory(Form97));
  if (registerDemonstrationWindow) registerDemonstrationWindow(kCircleLinePointWindow.ClassName(), Factory(Form97));
  RegisterCircleLinePointWindow();
  if (registerWindow) registerWindow(kPolygonsWindow.ClassName(), Factory(Form96));
  RegisterPolygonWindow();
  if (registerWindow) registerWindow(kMidpointConicWindow.ClassName(), Factory(Form104));
  if (registerDemonstrationWindow) registerDemonstrationWindow(kMidpointConicWindow.ClassName(), Factory(Form104));
  RegisterConicLinesWindow();
  if (registerWindow) registerWindow(kAxisParallelConicWindow.ClassName(), Factory(Form185));
  if (registerDemonstrationWindow) registerDemonstrationWindow(kAxisParallelConicWindow.ClassName(), Factory(Form185));
  RegisterAxisParallelConicWindow();
  RegisterConicExamplePresets();
  if (registerWindow) registerWindow(kGeneralConicWindow.ClassName(), Factory(Form105));
  RegisterConicLegendsAndSheets();
  RegisterSectionGraphs();
}

}  // namespace kv
