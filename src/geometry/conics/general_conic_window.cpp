// The window "Conic sections" of the general equation of second degree and its hand-over to the graph
// window.
#include "geometry/conics/general_conic_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <numbers>
#include <optional>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/conic_curves.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm105> Form105;
quint8 GeneralConicValid = 0;

namespace {

GeneralConicAnalysis GeneralConic;

void ResetGeneralConic() {
  GeneralConic = {};
  GeneralConicValid = 0;
}
[[maybe_unused]] const bool generalConicResetRegistered = RegisterStateReset(ResetGeneralConic);

const QString kGeneralConicMask = QStringLiteral("#99999,999;1; ");

TopicWindowRow GeneralConicRow() {
  TopicWindowRow row;
  row.windowClass = kGeneralConicWindow.ClassName();
  row.objectName = kGeneralConicWindow.ObjectName();
  row.caption = QStringLiteral("Conic sections");
  row.statusMoments = 0;  // the window writes no status text
  row.closeCaption = QStringLiteral("Cancel");
  row.layoutShift = 0;
  return row;
}

}  // namespace

const GeneralConicAnalysis& GeneralConicValues() { return GeneralConic; }

TForm105::TForm105(QWidget* parent) : TopicWindowFrame(GeneralConicRow(), parent) {
  GuardTypedInputs();
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("Close"), [this] { Beenden1Click(); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("Examples"));
  for (int n = 1; n <= 3; ++n)
    AddItem(examples, QStringLiteral("Beispiel%1").arg(n), QStringLiteral("Example %1").arg(n),
            [this, n] { BeispielClick(n); });

  // The equation: six coefficients in one row.
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  const char* const names[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_E", "Ed_F"};
  const char* const defaults[] = {"5", "4", "2", "-18", "-12", "15"};
  const char* const after[] = {"*X^2 +", "*X*Y +", "*Y^2 +", "*X +", "*Y +", "= 0"};
  std::array<MaskEdit**, 6> fieldSlots = {&Ed_A, &Ed_B, &Ed_C, &Ed_D, &Ed_E, &Ed_F};
  for (size_t i = 0; i < 6; ++i) {
    auto* field = new MaskEdit(Pan_Oben);
    field->setObjectName(QString::fromLatin1(names[i]));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(72);
    field->setAccessibleName(i == 5 ? QStringLiteral("constant")
                                    : QStringLiteral("coefficient of ") + QString::fromLatin1(after[i]).section(u' ', 0, 0).mid(1));
    field->SetText(QString::fromLatin1(defaults[i]));
    *fieldSlots[i] = field;
    top->addWidget(field);
    top->addWidget(new QLabel(QString::fromLatin1(after[i]), Pan_Oben));
  }
  top->addStretch(1);
  Root()->addWidget(Pan_Oben);
  for (size_t i = 1; i < 6; ++i) setTabOrder(*fieldSlots[i - 1], *fieldSlots[i]);

  auto* results = new QGridLayout;
  auto* label2 = new QLabel(QStringLiteral("Equation:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  Lbl_Gleichung = new QLabel(this);
  Lbl_Gleichung->setObjectName(QStringLiteral("Lbl_Gleichung"));
  Lbl_Gleichung->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* label3 = new QLabel(QStringLiteral("Type:"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  Lbl_Art = new QLabel(this);
  Lbl_Art->setObjectName(QStringLiteral("Lbl_Art"));
  auto* label1 = new QLabel(QStringLiteral("Results:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  Lb_Ergebnis = new QListWidget(this);
  Lb_Ergebnis->setObjectName(QStringLiteral("Lb_Ergebnis"));
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  Lb_Ergebnis->setFont(mono);  // the summary lines up its padded labels
  results->addWidget(label2, 0, 0);
  results->addWidget(Lbl_Gleichung, 0, 1);
  results->addWidget(label3, 1, 0);
  results->addWidget(Lbl_Art, 1, 1);
  results->addWidget(label1, 2, 0, Qt::AlignTop);
  results->addWidget(Lb_Ergebnis, 2, 1);
  results->setColumnStretch(1, 1);
  results->setRowStretch(2, 1);
  Root()->addLayout(results, 1);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Berechnen = new QPushButton(QStringLiteral("Calculate"), Pan_Unten);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  Btn_Graph = new QPushButton(QStringLiteral("Graph"), Pan_Unten);
  Btn_Graph->setObjectName(QStringLiteral("Btn_Graph"));
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Berechnen);
  buttons->addWidget(Btn_Graph);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Root()->addWidget(Pan_Unten);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] {
    LeaveFocusedField();
    Btn_BerechnenClick();
  });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] {
    LeaveFocusedField();
    Btn_GraphClick();
  });

  NumberFieldRow row;
  row.fields = Fields();
  row.mask = kGeneralConicMask;
  row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  row.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_F ? Ed_A : nullptr; };
  AddNumberFields(std::move(row));
  setFixedSize(sizeHint().expandedTo(QSize(659, 374)));
}

TForm105::~TForm105() = default;

void TForm105::changeEvent(QEvent* event) {
  TopicWindowFrame::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm105::FormActivate() {
  SetDecimalEditMasks(Fields(), kGeneralConicMask);
  AlignMaskEditTextsOrZero(Fields());
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
  GeneralConicValid = 0;
}

void TForm105::Btn_BerechnenClick() {
  std::array<Extended, 6> values{};
  const QList<MaskEdit*> fields = Fields();
  for (qsizetype i = 0; i < fields.size(); ++i) {
    // Read in extended precision, so that the invariants of typed decimals (1 · 1.001 - 1²) keep their digits.
    const std::optional<Extended> value = ReadFieldExtended(fields[i]);
    if (!value) {
      // A field that is no number changes nothing.
      GeneralConicValid = 0;
      return;
    }
    values[size_t(i)] = *value;
  }
  GeneralConicValid = 1;
  Lb_Ergebnis->clear();
  const GeneralConicAnalysis r =
      AnalyseGeneralConic(values[0], values[1], values[2], values[3], values[4], values[5]);
  Lbl_Art->setText(r.typeText);
  if (!r.valid) {
    Lbl_Gleichung->clear();
    GeneralConicValid = 0;
    GeneralConic = r;
    ShowPlainMessage(r.message);
    return;
  }
  GeneralConic = r;
  Lbl_Gleichung->setText(r.equation);
  Lb_Ergebnis->addItems(r.lines);
}

void TForm105::Btn_GraphClick() {
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  Btn_BerechnenClick();
  if (GeneralConicValid == 0) return;
  ConicTypeGraph = 1;
  ConicTypeSinglePoint = GeneralConic.type == GeneralConicType::SinglePoint ? 1 : 0;
  ParametricTerms = 1;
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  ParamRangeInPi = 2;
  FunctionTerms = GeneralConic.terms;
  ConicCentreX = double(GeneralConic.centreX);
  ConicCentreY = double(GeneralConic.centreY);
  ConicRotationAngle = double(GeneralConic.angle);
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  RadianMode = 1;
  const auto cleanUp = [] {
    ConicTypeGraph = ConicTypeSinglePoint = 0;
    ParametricTerms = 0;
    FunctionTerms.clear();
  };
  try {
    CreateFormOnce(Form2);
  } catch (...) {
    cleanUp();
    throw;
  }
  ShowGraphWindowModally(cleanUp);
}

void TForm105::BeispielClick(int number) {
  static const char* const examples[3][6] = {
      {"5", "4", "2", "-18", "-12", "15"}, {"1", "0", "-1", "0", "0", "-1"}, {"1", "0", "0", "0", "-2", "0"}};
  if (number < 1 || number > 3) return;
  const QList<MaskEdit*> fields = Fields();
  for (qsizetype i = 0; i < fields.size(); ++i)
    fields[i]->SetText(QString::fromLatin1(examples[number - 1][i]));
  AlignMaskEditTextsOrZero(fields);
  Btn_BerechnenClick();
}

}  // namespace kv
