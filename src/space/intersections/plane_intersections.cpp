#include "space/intersections/plane_intersections.h"

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "space/intersections/coordinate_pair_window.h"
#include "space/intersections/intersection_result_view.h"
#include "space/intersections/normal_coordinate_window.h"
#include "space/intersections/normal_pair_window.h"
#include "space/intersections/normal_point_direction_window.h"
#include "space/intersections/plane_intersection_sheets.h"
#include "space/intersections/point_direction_coordinate_window.h"
#include "space/intersections/point_direction_pair_window.h"
#include "space/intersections/two_plane_forms_window.h"
#include "space/intersections/two_plane_window.h"

namespace kv {

void RegisterPlaneIntersectionWindows() {
  RegisterGraphTopicForm(kTwoPlaneFormsWindow.ClassName(), Form53);
  RegisterGraphTopicForm(kIntersectionResultView.ClassName(), Form66);
  RegisterNormalFormTwoPlaneWindow();
  RegisterTwoPlaneWindow(ChooserForm::Normal, ChooserForm::Normal, []() -> QWidget* {
    CreateFormOnce(Form58);
    return Form58.data();
  });
  RegisterCoordinateFormTwoPlaneWindow();
  RegisterTwoPlaneWindow(ChooserForm::Coordinate, ChooserForm::Coordinate, []() -> QWidget* {
    CreateFormOnce(Form59);
    return Form59.data();
  });
  RegisterPointDirectionTwoPlaneWindow();
  RegisterTwoPlaneWindow(ChooserForm::PointDirection, ChooserForm::PointDirection, []() -> QWidget* {
    CreateFormOnce(Form60);
    return Form60.data();
  });
  RegisterNormalPointDirectionTwoPlaneWindow();
  RegisterTwoPlaneWindow(ChooserForm::Normal, ChooserForm::PointDirection, []() -> QWidget* {
    CreateFormOnce(Form61);
    return Form61.data();
  });
  RegisterNormalCoordinateTwoPlaneWindow();
  RegisterTwoPlaneWindow(ChooserForm::Normal, ChooserForm::Coordinate, []() -> QWidget* {
    CreateFormOnce(Form62);
    return Form62.data();
  });
  RegisterPointDirectionCoordinateTwoPlaneWindow();
  RegisterTwoPlaneWindow(ChooserForm::PointDirection, ChooserForm::Coordinate, []() -> QWidget* {
    CreateFormOnce(Form63);
    return Form63.data();
  });
  RegisterPlaneIntersectionSheets();
  InstallTwoPlaneScenes();
}

}  // namespace kv
