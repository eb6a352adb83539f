#include "demos/dialogs/twelve_points_dialog.h"

#include <QRadioButton>
#include <QSpinBox>

#include "core/window_keys.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm327> Form327;

namespace {

bool TwelveRowRadio(const QWidget* panel, const char* radio) {
  const auto* button = panel ? panel->findChild<QRadioButton*>(QLatin1StringView(radio)) : nullptr;
  return button && button->isChecked();
}

// The number of polygon corners of the motions panel, 3 to 10.
int MotionCorners(const QWidget* panel) {
  const auto* spin = panel ? panel->findChild<QSpinBox*>(QStringLiteral("Spin_Anzahl")) : nullptr;
  return std::clamp(spin ? spin->value() : 3, 3, 10);
}

// How many fixed points the chosen motion puts in front of the corners, and their captions.
QStringList MotionFixedPoints(const QWidget* panel) {
  if (TwelveRowRadio(panel, "Rb_Drehstreckung") || TwelveRowRadio(panel, "Rb_Drehung")) return {"RP:"};
  if (TwelveRowRadio(panel, "Rb_ZentrStreckung") || TwelveRowRadio(panel, "Rb_Punktspiegelung")) return {"IP:"};
  if (TwelveRowRadio(panel, "Rb_Geradenspiegelung")) return {"IP1:", "IP2:"};
  if (TwelveRowRadio(panel, "Rb_Parallelstreckung")) return {"IP1:", "IP2:", "IP3:", "IP4:"};
  return {};
}

QStringList NumberedPoints(int from, int count) {
  QStringList labels;
  for (int k = 0; k < count; ++k) labels << QStringLiteral("P%1:").arg(from + k);
  return labels;
}

QList<PointDialogPanel> BuildTwelveRowPanels() {
  QList<PointDialogPanel> rows;
  PointDialogPanel vectors{kVectorAddition2dPanel.windowClass, [](const QWidget*) { return DemoPointCount >= 10 ? 12 : int(DemoPointCount); },
                           NumberedPoints(1, 12), {}, {}};
  rows << vectors;
  PointDialogPanel motions{kPlaneMotionsPanel.windowClass,
                           [](const QWidget* panel) {
                             return std::min(12, MotionCorners(panel) + int(MotionFixedPoints(panel).size()));
                           },
                           {}, {}, {}};
  motions.labelsFor = [](const QWidget* panel) {
    const QStringList fixed = MotionFixedPoints(panel);
    return fixed + NumberedPoints(1, 12 - int(fixed.size()));
  };
  motions.lockedRows = [](const QWidget* panel) {
    return TwelveRowRadio(panel, "Rb_Parallelstreckung") ? QList<int>{1} : QList<int>{};
  };
  rows << motions;
  return rows;
}

}  // namespace

const QList<PointDialogPanel>& Form327Panels() {
  static const QList<PointDialogPanel> panels = BuildTwelveRowPanels();
  return panels;
}

TForm327::TForm327() : PointCoordinateDialog(kTwelvePointsDialog.ClassName(), 12, Form327Panels()) { wrapAtLastRow = true; }

PointCoordinateDialog::RowsHeight TForm327::RowsHeights(int rows) const {
  if (rows <= 1) return {43, 153};
  if (rows == 2) return {78, 188};
  return {17 + 32 * rows, 127 + 32 * rows};
}

void InstallForm327() {
  RegisterPointDialog(kTwelvePointsDialog.ClassName(), []() -> QDialog* {
    Form327 = new TForm327();
    return Form327.data();
  });
}

}  // namespace kv
