#include "space/space_commands.h"

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "space/details/plane_details_window.h"
#include "space/intersections/plane_intersections.h"
#include "space/intersections/two_plane_forms_window.h"
#include "space/line_details_window.h"
#include "space/line_plane_dialog.h"
#include "space/line_point_direction_window.h"
#include "space/line_two_point_window.h"
#include "space/plane_coordinate_form_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_point_direction_window.h"
#include "space/plane_three_point_window.h"
#include "space/point_distance_dialog.h"
#include "space/second_line_dialog.h"
#include "space/solids/curved_solids_window.h"
#include "space/solids/figure_scenes.h"
#include "space/solids/regular_polyhedra_window.h"
#include "space/solids/solid_scenes.h"
#include "space/solids/triangle_pyramid_window.h"
#include "space/space_reports.h"
#include "space/spheres/sphere_line_window.h"
#include "space/spheres/sphere_plane_window.h"
#include "space/spheres/sphere_sphere_window.h"
#include "space/two_point_line_dialog.h"
#include "space/vectors/vector_addition_window.h"

namespace kv {

namespace {

template <class T>
SpaceWindowFactory Factory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterSpaceCommands(const SpaceWindowRegistration& registerWindow) {
  if (registerWindow) {
    registerWindow(kLinePointDirectionWindow.ClassName(), Factory(Form44));
    registerWindow(kLineTwoPointWindow.ClassName(), Factory(Form46));
    registerWindow(kPlanePointDirectionWindow.ClassName(), Factory(Form47));
    registerWindow(kPlaneThreePointWindow.ClassName(), Factory(Form48));
    registerWindow(kPlaneNormalFormWindow.ClassName(), Factory(Form56));
    registerWindow(kPlaneCoordinateFormWindow.ClassName(), Factory(Form64));
    registerWindow(kCurvedSolidsWindow.ClassName(), Factory(Form72));
    registerWindow(kSpaceVectorAdditionWindow.ClassName(), Factory(Form57));
    registerWindow(kTrianglePyramidWindow.ClassName(), Factory(Form98));
    registerWindow(kTwoPlaneFormsWindow.ClassName(), Factory(Form53));
    registerWindow(kSphereSphereWindow.ClassName(), Factory(Form120));
    registerWindow(kSpherePlaneWindow.ClassName(), Factory(Form101));
    registerWindow(kSphereLineWindow.ClassName(), Factory(Form119));
    registerWindow(kRegularPolyhedraWindow.ClassName(), Factory(Form77));
  }
  RegisterGraphTopicForm(kLinePointDirectionWindow.ClassName(), Form44);
  RegisterGraphTopicForm(kLineTwoPointWindow.ClassName(), Form46);
  RegisterGraphTopicForm(kPlanePointDirectionWindow.ClassName(), Form47);
  RegisterGraphTopicForm(kPlaneThreePointWindow.ClassName(), Form48);
  RegisterGraphTopicForm(kPlaneNormalFormWindow.ClassName(), Form56);
  RegisterGraphTopicForm(kPlaneCoordinateFormWindow.ClassName(), Form64);
  RegisterGraphTopicForm(kCurvedSolidsWindow.ClassName(), Form72);
  RegisterPointDialog();
  RegisterSecondLineDialog();
  RegisterTwoPointLineDialog();
  RegisterPointDirectionLineDialog();
  RegisterLineDetailsWindows();
  RegisterPlaneDetailsWindow();
  RegisterPlaneIntersectionWindows();
  RegisterSpaceReports();
  RegisterGraphTopicForm(kSpaceVectorAdditionWindow.ClassName(), Form57);
  RegisterGraphTopicForm(kTrianglePyramidWindow.ClassName(), Form98);
  InstallLineScenes();
  InstallPlaneWindowScenes();
  RegisterSolidsListing();
  InstallCurvedSolidScenes();
  RegisterVectorAdditionSheet();
  InstallVectorChainScenes();
  RegisterSpaceFiguresListing();
  InstallSpaceFigureScenes();
  RegisterSphereSphereWindow();
  RegisterSpherePlaneWindow();
  RegisterSphereLineWindow();
  RegisterGraphTopicForm(kRegularPolyhedraWindow.ClassName(), Form77);
  RegisterRegularPolyhedraListing();
}

}  // namespace kv
