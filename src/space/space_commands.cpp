#include "space/space_commands.h"

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "space/line_point_direction_window.h"
#include "space/line_two_point_window.h"
#include "space/plane_point_direction_window.h"
#include "space/plane_three_point_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_coordinate_form_window.h"
#include "space/point_distance_dialog.h"
#include "space/two_point_line_dialog.h"
#include "space/second_line_dialog.h"
#include "space/details/plane_details_window.h"
#include "space/line_plane_dialog.h"
#include "space/intersections/two_plane_forms_window.h"
#include "space/intersections/plane_intersections.h"
#include "space/line_details_window.h"
#include "space/space_reports.h"
#include "space/solids/curved_solids_window.h"
#include "space/solids/regular_polyhedra_window.h"
#include "space/solids/triangle_pyramid_window.h"
#include "space/solids/figure_scenes.h"
#include "space/solids/solid_scenes.h"
#include "space/spheres/sphere_plane_window.h"
#include "space/spheres/sphere_sphere_window.h"
#include "space/spheres/sphere_line_window.h"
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
    registerWindow(QStringLiteral("TForm44"), Factory(Form44));
    registerWindow(QStringLiteral("TForm46"), Factory(Form46));
    registerWindow(QStringLiteral("TForm47"), Factory(Form47));
    registerWindow(QStringLiteral("TForm48"), Factory(Form48));
    registerWindow(QStringLiteral("TForm56"), Factory(Form56));
    registerWindow(QStringLiteral("TForm64"), Factory(Form64));
    registerWindow(QStringLiteral("TForm72"), Factory(Form72));
    registerWindow(QStringLiteral("TForm57"), Factory(Form57));
    registerWindow(QStringLiteral("TForm98"), Factory(Form98));
    registerWindow(QStringLiteral("TForm53"), Factory(Form53));
    registerWindow(QStringLiteral("TForm120"), Factory(Form120));
    registerWindow(QStringLiteral("TForm101"), Factory(Form101));
    registerWindow(QStringLiteral("TForm119"), Factory(Form119));
    registerWindow(QStringLiteral("TForm77"), Factory(Form77));
  }
  RegisterGraphTopicForm(QStringLiteral("TForm44"), Form44);
  RegisterGraphTopicForm(QStringLiteral("TForm46"), Form46);
  RegisterGraphTopicForm(QStringLiteral("TForm47"), Form47);
  RegisterGraphTopicForm(QStringLiteral("TForm48"), Form48);
  RegisterGraphTopicForm(QStringLiteral("TForm56"), Form56);
  RegisterGraphTopicForm(QStringLiteral("TForm64"), Form64);
  RegisterGraphTopicForm(QStringLiteral("TForm72"), Form72);
  RegisterPointDialog();
  RegisterSecondLineDialog();
  RegisterTwoPointLineDialog();
  RegisterPointDirectionLineDialog();
  RegisterLineDetailsWindows();
  RegisterPlaneDetailsWindow();
  RegisterPlaneIntersectionWindows();
  RegisterSpaceReports();
  RegisterGraphTopicForm(QStringLiteral("TForm57"), Form57);
  RegisterGraphTopicForm(QStringLiteral("TForm98"), Form98);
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
  RegisterGraphTopicForm(QStringLiteral("TForm77"), Form77);
  RegisterRegularPolyhedraListing();
}

}  // namespace kv
