#include "demos/demo_modules.h"

#include "demos/vectors/vector_panels.h"
#include "demos/vectors/vector_topics.h"

#include "demos/angles_parallels_panel.h"
#include "demos/arbelos_panel.h"
#include "demos/archimedes_circles_panel.h"
#include "demos/blocks/circle_angles_demo.h"
#include "demos/blocks/distribution_demos.h"
#include "demos/blocks/ellipse_demo.h"
#include "demos/blocks/figure_demo_legends.h"
#include "demos/blocks/histogram_demo.h"
#include "demos/blocks/motion_demo.h"
#include "demos/blocks/number_demos.h"
#include "demos/blocks/polygon_demo.h"
#include "demos/blocks/quadrilateral_demo.h"
#include "demos/blocks/triangle_demo.h"
#include "demos/blocks/vector_demos.h"
#include "demos/circle_angles_panel.h"
#include "demos/conic_panels/axis_parallel_conic_panel.h"
#include "demos/conic_panels/circle_line_demo.h"
#include "demos/conic_panels/circle_line_point_panel.h"
#include "demos/conic_panels/conic_demos.h"
#include "demos/conic_panels/midpoint_conic_line_panel.h"
#include "demos/conic_panels/midpoint_conic_panel.h"
#include "demos/demo_drag_rules.h"
#include "demos/demo_handoff.h"
#include "demos/demo_start_positions.h"
#include "demos/dialogs/corner_points_dialog.h"
#include "demos/dialogs/six_points_dialog.h"
#include "demos/dialogs/twelve_points_dialog.h"
#include "demos/ellipse_panel.h"
#include "demos/euclid_panel.h"
#include "demos/four_points_dialog.h"
#include "demos/functions/calculus_demos.h"
#include "demos/functions/family_demos.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/tangent_secant_demo.h"
#include "demos/height_formula_panel.h"
#include "demos/hippocrates_lune_panel.h"
#include "demos/interior_angles_demo.h"
#include "demos/interior_angles_panel.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/line_intersection_panel.h"
#include "demos/lines/line_point_panel.h"
#include "demos/lines/perpendicular_form_panel.h"
#include "demos/lines/point_slope_form_panel.h"
#include "demos/lines/slope_intercept_form_panel.h"
#include "demos/lines/two_point_form_panel.h"
#include "demos/parallels_demo.h"
#include "demos/polygon_panel.h"
#include "demos/pythagoras_panel.h"
#include "demos/quadrilateral_panel.h"
#include "demos/right_triangle_demos.h"
#include "demos/semicircle_demos.h"
#include "demos/soddy_circles_panel.h"
#include "demos/soddy_demo.h"
#include "demos/thales_demo.h"
#include "demos/thales_panel.h"
#include "demos/triangle_panel.h"

namespace kv {

void InstallDemonstrations() {
  InstallForm245();
  InstallForm246();
  InstallForm254();
  InstallForm255();
  InstallForm256();
  InstallForm257();
  InstallForm258();
  InstallForm259();
  InstallForm260();
  InstallForm261();
  InstallForm262();
  InstallForm263();
  InstallForm279();
  InstallForm280();
  InstallForm287();
  InstallForm325();
  InstallForm93();
  InstallForm326();
  InstallForm327();
  InstallThalesDemonstration();
  InstallRightTriangleDemonstrations();
  InstallSemicircleDemonstrations();
  InstallSoddyDemonstration();
  InstallInteriorAnglesDemonstration();
  InstallParallelsDemonstration();
  InstallPolygonDemonstration();
  InstallCircleAnglesDemonstration();
  InstallEllipseDemonstration();
  InstallDistributionDemonstrations();
  InstallHistogramDemonstration();
  RegisterNumberDemonstrations();
  RegisterVectorDemonstrations();
  RegisterMotionDemonstration();
  InstallTriangleDemonstration();
  InstallQuadrilateralDemonstration();
  InstallFigureDemoLegends();
  InstallForm253();
  InstallForm264();
  InstallForm273();
  InstallForm274();
  InstallForm275();
  InstallForm298();
  RegisterLineDemonstrations();
  InstallForm296();
  InstallForm308();
  InstallForm309();
  InstallForm310();
  RegisterCircleDemonstration();
  RegisterConicDemonstrations();
  InstallFunctionPanels();
  RegisterFunctionDemonstrations();
  RegisterCalculusDemonstrations();
  RegisterIntegralRangeDemonstration();
  RegisterTangentSecantDemonstration();
  RegisterFamilyDemonstrations();
  InstallDemoStartPositions();
  InstallDemoDragRules();
  InstallDemonstrationHandOff();
  InstallVectorTopicPanels();
  InstallVectorTopics();
}

}  // namespace kv
