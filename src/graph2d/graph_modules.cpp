/*
 * Calls the install functions of the graph modules one after another and enters three settings
 * dialogs of its own, each under its window class together with a function that brings up the form
 * on demand.
 */
#include "graph2d/graph_modules.h"

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/linear_scaling_dialog.h"
#include "graph2d/nonlinear_scaling_dialog.h"
#include "graph2d/pick_range_dialog.h"

#include "graph2d/content_painter.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/sine_cosine_picture.h"
#include "graph2d/start_positions.h"

namespace kv {

void InstallGraphWindowModules() {
  InstallGraphCommands();
  InstallGraphPictureCommands();
  InstallContentPainter();
  InstallFunctionMarks();
  InstallParametricPainter();
  InstallGraphSettingsDialogs();
  InstallLegendPainter();
  InstallSineCosinePicture();
  InstallStartPositions();
}

void InstallGraphSettingsDialogs() {
  // The class name serves as the key; no form is made at this point. The registered function asks
  // for the form before showing it, so ShowForm has one to work on.
  RegisterGraphSettingsDialog(kLinearScalingDialog.windowClass, [] {
    CreateFormOnce(Form122);
    ShowForm(Form122, 1);
  });
  RegisterGraphSettingsDialog(kNonlinearScalingDialog.windowClass, [] {
    CreateFormOnce(Form123);
    ShowForm(Form123, 1);
  });
  RegisterGraphSettingsDialog(kPickRangeDialog.windowClass, [] {
    CreateFormOnce(Form4);
    ShowForm(Form4, 1);
  });
}

}  // namespace kv
