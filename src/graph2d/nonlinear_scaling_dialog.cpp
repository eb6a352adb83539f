#include "graph2d/nonlinear_scaling_dialog.h"

#include <QHBoxLayout>
#include <QGroupBox>
#include <algorithm>
#include <cmath>

#include "core/edit_masks.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm123> Form123;

TForm123::TForm123(QWidget* parent) : ScalingSettingsDialog(ScalingDialog::NonLinear, parent) {
  setWindowTitle("Settings - Non-linear scaling");
  auto* row = static_cast<QHBoxLayout*>(Koordinatenbereich->layout());
  auto edit = [this, row](const char* name, const char* label) {
    auto* text = new QLabel(QString::fromLatin1(label), Koordinatenbereich);
    auto* field = new MaskEdit(Koordinatenbereich);
    field->setObjectName(QString::fromLatin1(name));
    field->setFixedWidth(110);
    text->setBuddy(field);
    row->addWidget(text);
    row->addWidget(field);
    return field;
  };
  Ed_Li = edit("Ed_Li", "XL:");
  Ed_Re = edit("Ed_Re", "XR:");
  Ed_Unt = edit("Ed_Unt", "YB:");
  Ed_Ob = edit("Ed_Ob", "YT:");
  row->addStretch(1);
  SetViewEdits({Ed_Li, Ed_Re, Ed_Unt, Ed_Ob});
}

void TForm123::FormCreate() { OpenSettings(); }

void TForm123::FillViewFields() {
  SetDecimalEditMasks({Ed_Li, Ed_Re, Ed_Unt, Ed_Ob}, "#999999,999;1; ");
  const Extended scale = std::max(std::abs(ViewXR - ViewXL), std::abs(ViewYO - ViewYU));
  ShowViewEdge(Ed_Re, ViewXR, scale);
  ShowViewEdge(Ed_Li, ViewXL, scale);
  ShowViewEdge(Ed_Unt, ViewYU, scale);
  ShowViewEdge(Ed_Ob, ViewYO, scale);
  AlignMaskEditTexts({Ed_Li, Ed_Re, Ed_Unt, Ed_Ob});
}

bool TForm123::CheckView() {
  for (MaskEdit* edit : {Ed_Li, Ed_Re, Ed_Unt, Ed_Ob})
    if (RefuseTypedNumber(edit)) return false;
  outcome_ = IndependentView({ViewField(Ed_Li), ViewField(Ed_Re), ViewField(Ed_Unt), ViewField(Ed_Ob)});
  return AcceptView(outcome_);
}

void TForm123::ApplyView() { ApplyIndependentView(outcome_); }

}  // namespace kv
