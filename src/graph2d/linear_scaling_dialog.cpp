#include "graph2d/linear_scaling_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "platform/screen_info.h"

namespace kv {

QPointer<TForm122> Form122;

TForm122::TForm122(QWidget* parent) : ScalingSettingsDialog(ScalingDialog::Linear, parent) {
  setWindowTitle(EqualScalingCaption(ScalingType));
  auto* row = static_cast<QHBoxLayout*>(Koordinatenbereich->layout());
  auto edit = [this, row](QLabel*& label, MaskEdit*& field, const char* labelName, const char* name) {
    label = new QLabel(Koordinatenbereich);
    label->setObjectName(QString::fromLatin1(labelName));
    field = new MaskEdit(Koordinatenbereich);
    field->setObjectName(QString::fromLatin1(name));
    field->setFixedWidth(110);
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field);
  };
  edit(Lbl_Re, Ed_Re, "Lbl_Re", "Ed_Re");
  edit(Lbl_Li, Ed_Li, "Lbl_Li", "Ed_Li");
  edit(Lbl_Par, Ed_Par, "Lbl_Par", "Ed_Par");
  row->addStretch(1);
  SetViewEdits({Ed_Re, Ed_Li, Ed_Par});
}

void TForm122::FormCreate() { OpenSettings(); }

void TForm122::FillViewFields() {
  SetDecimalEditMasks({Ed_Li, Ed_Re, Ed_Par}, "#999999,999;1; ");
  const std::array<QString, 3> labels = EqualScalingLabels(ScalingType);
  const std::array<double, 3> values = EqualScalingFields(ScalingType, CurrentView());
  Lbl_Re->setText(labels[0]);
  Lbl_Li->setText(labels[1]);
  Lbl_Par->setText(labels[2]);
  const ViewEdges view = CurrentView();
  const Extended scale = std::max(std::abs(view.XR - view.XL), std::abs(view.YO - view.YU));
  ShowViewEdge(Ed_Re, values[0], scale);
  ShowViewEdge(Ed_Li, values[1], scale);
  ShowViewEdge(Ed_Par, values[2], scale);
  setWindowTitle(EqualScalingCaption(ScalingType));
  AlignMaskEditTexts({Ed_Li, Ed_Re, Ed_Par});
}

bool TForm122::CheckView() {
  for (MaskEdit* edit : {Ed_Re, Ed_Li, Ed_Par})
    if (RefuseTypedNumber(edit)) return false;
  const bool secant = SecantAnalysisMode && CallerOpen(kTangentNormalWindow.windowClass);
  outcome_ = EqualScalingView(ScalingType, {ViewField(Ed_Re), ViewField(Ed_Li), ViewField(Ed_Par)}, secant);
  return AcceptView(outcome_);
}

void TForm122::ApplyView() {
  const int paintBoxWidth = Form2 && Form2->Pb_PaintBox1 ? Form2->Pb_PaintBox1->width() : DrawWidth + 67;
  const int size = EqualDrawSize(paintBoxWidth, FixedDrawingSize, CurrentScreen().width, CompositeOffsetY);
  ApplyEqualScalingView(outcome_, size);
}

}  // namespace kv
