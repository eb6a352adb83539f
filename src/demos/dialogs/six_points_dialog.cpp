#include "demos/dialogs/six_points_dialog.h"

#include <QRadioButton>
#include <QSpinBox>

#include "core/window_keys.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm326> Form326;

namespace {

bool SixRowRadio(const QWidget* panel, const char* radio) {
  const auto* button = panel ? panel->findChild<QRadioButton*>(QLatin1StringView(radio)) : nullptr;
  return button && button->isChecked();
}

int SixRowSpin(const QWidget* panel, const char* name, int otherwise) {
  const auto* spin = panel ? panel->findChild<QSpinBox*>(QLatin1StringView(name)) : nullptr;
  return spin ? spin->value() : otherwise;
}

// The pieces of the piecewise defined function: one range each, 1 to 5.
int PieceCount() { return std::clamp(int(FunctionTerms.size()), 1, 5); }

QList<PointDialogPanel> BuildSixRowPanels() {
  QList<PointDialogPanel> rows;
  PointDialogPanel circleLinePoint{kCircleLinePointPanel.windowClass,
                                   [](const QWidget* panel) {
                                     if (SixRowRadio(panel, "Rb_Kreis_Gerade")) return 3;
                                     if (SixRowRadio(panel, "Rb_Alles")) return 5;
                                     return 2;
                                   },
                                   {}, {},
                                   [](const QWidget* panel, const TypedPoints& p) {
                                     if (SixRowRadio(panel, "Rb_Kreis_Gerade") && p.Same(2, 3)) return 3;
                                     if (SixRowRadio(panel, "Rb_Alles") && p.Same(4, 5)) return 5;
                                     return 0;
                                   }};
  circleLinePoint.labelsFor = [](const QWidget* panel) -> QStringList {
    if (SixRowRadio(panel, "Rb_Kreis_Kreis")) return {"MP1:", "MP2:"};
    if (SixRowRadio(panel, "Rb_Kreis_Gerade")) return {"MP:", "P1:", "P2:"};
    if (SixRowRadio(panel, "Rb_Alles")) return {"MP1:", "P:", "MP2:", "P1:", "P2:"};
    return {"MP:", "P:"};
  };
  rows << circleLinePoint;
  rows << PointDialogPanel{kPolynomialPointsPanel.windowClass, [](const QWidget* panel) { return SixRowSpin(panel, "Spin_Grad", 1) + 1; },
                           {}, {}, {}};
  PointDialogPanel pieces{kPiecewiseFunctionsPanel.windowClass, [](const QWidget*) { return PieceCount(); }, {}, {},
                          // Every range shown must have its upper end above its lower end.
                          [](const QWidget*, const TypedPoints& p) {
                            for (int k = 1; k <= PieceCount(); ++k)
                              if (!(p.y[k] > p.x[k])) return k;
                            return 0;
                          }};
  pieces.labels = {"Range 1:", "Range 2:", "Range 3:", "Range 4:", "Range 5:"};
  pieces.ranges = true;
  rows << pieces;
  return rows;
}

}  // namespace

const QList<PointDialogPanel>& Form326Panels() {
  static const QList<PointDialogPanel> panels = BuildSixRowPanels();
  return panels;
}

TForm326::TForm326() : PointCoordinateDialog(kSixPointsDialog.ClassName(), 6, Form326Panels()) { wrapAtLastRow = true; }

PointCoordinateDialog::RowsHeight TForm326::RowsHeights(int rows) const {
  static const RowsHeight kSizes[] = {{49, 165}, {81, 197}, {113, 223}, {145, 263}, {177, 297}, {209, 329}};
  return kSizes[std::clamp(rows, 1, 6) - 1];
}

void InstallForm326() {
  RegisterPointDialog(kSixPointsDialog.ClassName(), []() -> QDialog* {
    Form326 = new TForm326();
    return Form326.data();
  });
}

}  // namespace kv
