#include "geometry/geometry_commands.h"

#include <QPointer>

#include "core/window_helpers.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/conics/general_conic_window.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/conic_examples.h"
#include "geometry/general_triangle_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "geometry/circle_angles_window.h"
#include "geometry/quadrilateral_window.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/coordinates_euler_triangle_window.h"
#include "geometry/figure_drawings.h"
#include "geometry/figure_legends.h"
#include "geometry/sections/section_graphs.h"
#include "geometry/circle_line_point_window.h"
#include "geometry/triangles/right_triangle_window.h"
#include "geometry/polygons_window.h"
#include "geometry/conics/conic_reports.h"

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
  if (registerWindow) registerWindow(QStringLiteral("TForm69"), Factory(Form69));
  RegisterGeneralTriangleWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm68"), Factory(Form68));
  RegisterRightTriangleWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm71"), Factory(Form71));
  RegisterAnglesInCircleWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm88"), Factory(Form88));
  RegisterCoordinateWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm74"), Factory(Form74));
  RegisterQuadrilateralWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm70"), Factory(Form70));
  RegisterEllipsePolygonWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm76"), Factory(Form76));
  RegisterCircularSegmentWindow();
  RegisterFigureDrawingSections();
  RegisterFigureLegendBlocks();
  if (registerWindow) registerWindow(QStringLiteral("TForm97"), Factory(Form97));
  if (registerDemonstrationWindow) registerDemonstrationWindow(QStringLiteral("TForm97"), Factory(Form97));
  RegisterCircleLinePointWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm96"), Factory(Form96));
  RegisterPolygonWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm104"), Factory(Form104));
  if (registerDemonstrationWindow) registerDemonstrationWindow(QStringLiteral("TForm104"), Factory(Form104));
  RegisterConicLinesWindow();
  if (registerWindow) registerWindow(QStringLiteral("TForm185"), Factory(Form185));
  if (registerDemonstrationWindow) registerDemonstrationWindow(QStringLiteral("TForm185"), Factory(Form185));
  RegisterAxisParallelConicWindow();
  RegisterConicExamplePresets();
  if (registerWindow) registerWindow(QStringLiteral("TForm105"), Factory(Form105));
  RegisterConicLegendsAndSheets();
  RegisterSectionGraphs();
}

}  // namespace kv
