/*
 * Builds a conic section panel and, when a curve type is clicked, applies a matching set of
 * starting points before passing the click on.
 */
#include "demos/conic_panels/axis_parallel_conic_panel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm310> Form310;

TForm310::TForm310()
    : ConicDemoPanel(kAxisParallelConicPanel.windowClass, "Conic sections in axis-parallel position", {204, 310}, {448, 109}, "Foci") {
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 0, 2);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 2);
}

void TForm310::Rb_EllipseClick(QObject* sender) {
  ShowAsymptotesBox();
  // Each row ties a button to its point count, points and tab sheet. The count must equal the
  // number of points listed: four for ellipse and hyperbola, three for the parabola.
  ApplyConicPreset(sender, kAxisParallelConicWindow.ClassName(),
                   {{Rb_Ellipse, 4, {{0, 5}, {-4, 0}, {0, 0}, {2, 2}}, "TabSheet4", nullptr},
                    {Rb_Hyperbel, 4, {{-2, 5}, {-6, 2}, {-2, 2}, {7, 2}}, "TabSheet3", nullptr},
                    {Rb_Parabel, 3, {{-3, 1}, {0, 1}, {-4, 4}}, "TabSheet6", "Rb_Parab1"}});
  Forward(sender);
}

void InstallForm310() { RegisterDemonstrationPanel(kAxisParallelConicPanel.ClassName(), Form310); }

}  // namespace kv
