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

namespace {

// The chooser's pair of plane forms opens the window of this variable.
template <typename T>
void RegisterChooserWindow(ChooserForm formP1, ChooserForm formP2, QPointer<T>& form) {
  RegisterTwoPlaneWindow(formP1, formP2, [&form]() -> QWidget* {
    CreateFormOnce(form);
    return form.data();
  });
}

}  // namespace

void RegisterPlaneIntersectionWindows() {
  RegisterGraphTopicForm(kTwoPlaneFormsWindow.ClassName(), Form53);
  RegisterGraphTopicForm(kIntersectionResultView.ClassName(), Form66);
  RegisterNormalFormTwoPlaneWindow();
  RegisterChooserWindow(ChooserForm::Normal, ChooserForm::Normal, Form58);
  RegisterCoordinateFormTwoPlaneWindow();
  RegisterChooserWindow(ChooserForm::Coordinate, ChooserForm::Coordinate, Form59);
  RegisterPointDirectionTwoPlaneWindow();
  RegisterChooserWindow(ChooserForm::PointDirection, ChooserForm::PointDirection, Form60);
  RegisterNormalPointDirectionTwoPlaneWindow();
  RegisterChooserWindow(ChooserForm::Normal, ChooserForm::PointDirection, Form61);
  RegisterNormalCoordinateTwoPlaneWindow();
  RegisterChooserWindow(ChooserForm::Normal, ChooserForm::Coordinate, Form62);
  RegisterPointDirectionCoordinateTwoPlaneWindow();
  RegisterChooserWindow(ChooserForm::PointDirection, ChooserForm::Coordinate, Form63);
  RegisterPlaneIntersectionSheets();
  InstallTwoPlaneScenes();
}

}  // namespace kv
