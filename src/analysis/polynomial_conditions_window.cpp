// The window "Polynomials I" and its rows with the graph and the report window.
#include "analysis/polynomial_conditions_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/analysis_graph_rows.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

// Finds the polynomial of order 1 to 5 that meets order + 1 typed conditions, analyses it over a
// range and supplies its curves, marks, legend and report rows. Calculate reads the fields into
// ConditionX and ConditionY, has the coefficients built from them, and keeps the analysis points
// in PolynomialAnalysis. Btn_GraphClick then hands over a list of curves, and the painter
// functions further down read everything back through this pointer. Because it is a QPointer, it
// turns null when the window is destroyed, so those callbacks test it before they use the window.
// The examples fill the same fields and go through the same calculation.
QPointer<TForm297> Form297;

namespace {

const QString kConditionMask = QStringLiteral("#99999,999;1; ");
// Indexed by the integer value of ConditionType, the same offset t that numbers the radio buttons
// of a row.
const char* const kTypeCaptions[] = {"f(x)", "f'(x)", "f''(x)", "a(n)"};
// The ")" and "=" labels of rows 1 to 6.
constexpr int kCloseLabels[] = {3, 13, 16, 19, 22, 25};
constexpr int kEqualLabels[] = {1, 11, 14, 17, 20, 23};
const char* const kCoefficientLetters[] = {"a", "b", "c", "d", "e", "f"};

TopicWindowRow PolynomialsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kPolynomialConditionsWindow, QStringLiteral("Polynomials I"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kPolynomialsSection;
  row.helpContext = kPolynomialsHelp;
  row.printMode = kPolynomialsPrintMode;
  row.report = ReportKind::Rep_1;
  // The named controls move down (mode 0 with the movers is mode 1 with all the others).
  row.layoutMode = 0;
  row.layoutShift = 25;
  row.layoutExtraHeight = 5;
  // These are the object names BuildControls gives its widgets, so a widget renamed there has to
  // be renamed here too.
  row.layoutNames = {QStringLiteral("Pan_Oben"),  QStringLiteral("Panel2"),    QStringLiteral("GroupBox1"),
                     QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"), QStringLiteral("GroupBox4"),
                     QStringLiteral("GroupBox5"), QStringLiteral("Image4")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  return row;
}

QLabel* NewPolynomialLabel(QWidget* parent, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

TForm297::TForm297(QWidget* parent) : CurveAnalysisWindow(PolynomialsRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm297::~TForm297() = default;

// The twelve condition fields come first, then the two range fields. FieldValues and the kept
// values both follow this order, so they can be compared entry by entry.
QList<MaskEdit*> TForm297::NumberFields() const {
  QList<MaskEdit*> fields(fields_.begin(), fields_.end());
  return fields << Ed_Von << Ed_Bis;
}

// The buttons are numbered through all rows, four to a row: row 2 owns 5 to 8, so a checked
// RadioButton6 gives 4 * 2 - 3 + 1, type 1. Type 0 is not tested but is the result when none of
// the other three is checked.
ConditionType TForm297::RowType(int row) const {
  for (int t = 3; t >= 1; --t)
    if (RadioButton(4 * row - 3 + t)->isChecked()) return ConditionType(t);
  return ConditionType::Value;
}

// isHidden tells only whether the row itself was hidden, as Spin_Grad_xChange does it. isVisible
// would also be false for a used row while the window is not on the screen.
bool TForm297::RowShown(int row) const { return !rows_[std::size_t(row - 1)]->isHidden(); }

int TForm297::Order() const { return Spin_Grad->value(); }

void TForm297::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* upper = new QHBoxLayout;
  auto* orderBox = new QGroupBox(QStringLiteral("Function order"), Pan_Oben);
  orderBox->setObjectName(QStringLiteral("GroupBox1"));
  auto* order = new QHBoxLayout(orderBox);
  order->addWidget(NewPolynomialLabel(orderBox, QStringLiteral("Label5"), QStringLiteral("Order:")));
  Spin_Grad = new QSpinBox(orderBox);
  Spin_Grad->setObjectName(QStringLiteral("Spin_Grad"));
  // Six condition rows exist and order n needs n + 1 of them, so 5 is the highest order the window
  // can serve. A wider range would run past the row, field and label arrays.
  Spin_Grad->setRange(1, 5);
  Spin_Grad->setValue(3);
  // With the inner line edit read-only the order changes only in whole steps within the range,
  // never through a half-typed number.
  if (auto* edit = Spin_Grad->findChild<QLineEdit*>()) edit->setReadOnly(true);
  Spin_Grad->setFocusPolicy(Qt::NoFocus);
  order->addWidget(Spin_Grad);
  upper->addWidget(orderBox);

  auto* optionsBox = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  optionsBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* options = new QGridLayout(optionsBox);
  options->addWidget(NewPolynomialLabel(optionsBox, QStringLiteral("Label26"), QStringLiteral("Analysis range from x1 =")), 0, 0);
  Ed_Von = NewAnalysisField(optionsBox, QStringLiteral("Ed_Von"));
  options->addWidget(Ed_Von, 0, 1);
  options->addWidget(NewPolynomialLabel(optionsBox, QStringLiteral("Label27"), QStringLiteral("to x2 =")), 0, 2);
  Ed_Bis = NewAnalysisField(optionsBox, QStringLiteral("Ed_Bis"));
  options->addWidget(Ed_Bis, 0, 3);
  // Has to come before the loop below, which places the four Rb_ buttons in the layout.
  NewFinenessButtons(optionsBox);
  int column = 0;
  for (QRadioButton* button : {Rb_Grob, Rb_Mittel, Rb_Fein, Rb_Sehrfein}) options->addWidget(button, 1, column++);
  upper->addWidget(optionsBox);

  auto* displayBox = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  displayBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* display = new QGridLayout(displayBox);
  Chb_Ableit1 = NewOptionBox(displayBox, "Chb_Ableit1", "1st derivative");
  Chb_Ableit2 = NewOptionBox(displayBox, "Chb_Ableit2", "2nd derivative");
  Chb_0 = NewOptionBox(displayBox, "Chb_0", "Brush analysis range");
  Chb_Mark = NewOptionBox(displayBox, "Chb_Mark", "Mark analysis range");
  Chb_Pkt = NewOptionBox(displayBox, "Chb_Pkt", "Mark points");
  Chb_Beding = NewOptionBox(displayBox, "Chb_Beding", "Condition point");
  PlaceInTwoColumns(display, {Chb_Ableit1, Chb_Ableit2, Chb_0, Chb_Mark, Chb_Pkt, Chb_Beding});
  auto* swatches = new QHBoxLayout;
  swatches->addWidget(NewPolynomialLabel(displayBox, QStringLiteral("Label28"), QStringLiteral("Function")));
  for (QLabel** image : {&Image1, &Image2, &Image3}) {
    *image = new QLabel(displayBox);
    (*image)->setFixedSize(40, 16);
    swatches->addWidget(*image);
  }
  Image1->setObjectName(QStringLiteral("Image1"));
  Image2->setObjectName(QStringLiteral("Image2"));
  Image3->setObjectName(QStringLiteral("Image3"));
  display->addLayout(swatches, 3, 0, 1, 2);
  upper->addWidget(displayBox);
  top->addLayout(upper);

  // The six condition rows in three columns of two.
  auto* conditionsBox = new QGroupBox(QStringLiteral("Conditions"), Pan_Oben);
  conditionsBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* conditions = new QGridLayout(conditionsBox);
  // Label2 and Label4 are never shown. They hold the texts "f'(" and "f''(" that RowTypeClick
  // copies into the label of a row.
  Label2 = NewPolynomialLabel(conditionsBox, QStringLiteral("Label2"), QStringLiteral("f'("));
  Label4 = NewPolynomialLabel(conditionsBox, QStringLiteral("Label4"), QStringLiteral("f''("));
  Label2->hide();
  Label4->hide();
  // Row k owns the radio buttons 4k - 3 to 4k, the x field Ed_(2k - 1) and the value field
  // Ed_(2k). Row 3, for instance, has RadioButton9 to RadioButton12, Ed_5 and Ed_6. The names
  // count from 1, the arrays from 0, hence the "- 1" in each index.
  for (int k = 1; k <= 6; ++k) {
    auto* row = new QWidget(conditionsBox);
    row->setObjectName(QStringLiteral("Pan_Bedingung%1").arg(k));
    rows_[std::size_t(k - 1)] = row;
    auto* rowLayout = new QGridLayout(row);
    rowLayout->setContentsMargins(2, 2, 2, 2);
    rowLayout->addWidget(NewPolynomialLabel(row, QStringLiteral("Lbl_Bedingung%1").arg(k), QStringLiteral("%1. Condition").arg(k)), 0,
                         0, 1, 5);
    auto* typePanel = new QFrame(row);
    typePanel->setObjectName(QStringLiteral("Panel_Typ%1").arg(k));
    auto* typeLayout = new QHBoxLayout(typePanel);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    for (int t = 0; t < 4; ++t) {
      auto* button = new QRadioButton(QString::fromLatin1(kTypeCaptions[t]), typePanel);
      const int number = 4 * k - 3 + t;
      button->setObjectName(QStringLiteral("RadioButton%1").arg(number));
      types_[std::size_t(number - 1)] = button;
      group->addButton(button);
      typeLayout->addWidget(button);
      // clicked comes from the user only; setChecked does not emit it. Code that changes a type
      // therefore goes through SetRowType, which calls RowTypeClick itself.
      connect(button, &QRadioButton::clicked, this, [this, k] { RowTypeClick(k); });
    }
    // Matches the "f(" label created below, so the row starts consistent without a call of
    // RowTypeClick.
    types_[std::size_t(4 * k - 4)]->setChecked(true);
    rowLayout->addWidget(typePanel, 1, 0, 1, 5);
    rowLabels_[std::size_t(k - 1)] = NewPolynomialLabel(row, QStringLiteral("Lbl_%1").arg(k), QStringLiteral("f("));
    rowLayout->addWidget(rowLabels_[std::size_t(k - 1)], 2, 0);
    fields_[std::size_t(2 * k - 2)] = NewAnalysisField(row, QStringLiteral("Ed_%1").arg(2 * k - 1));
    rowLayout->addWidget(fields_[std::size_t(2 * k - 2)], 2, 1);
    closeLabels_[std::size_t(k - 1)] =
        NewPolynomialLabel(row, QStringLiteral("Label%1").arg(kCloseLabels[k - 1]), QStringLiteral(")"));
    rowLayout->addWidget(closeLabels_[std::size_t(k - 1)], 2, 2);
    rowLayout->addWidget(NewPolynomialLabel(row, QStringLiteral("Label%1").arg(kEqualLabels[k - 1]), QStringLiteral("=")), 2, 3);
    fields_[std::size_t(2 * k - 1)] = NewAnalysisField(row, QStringLiteral("Ed_%1").arg(2 * k));
    rowLayout->addWidget(fields_[std::size_t(2 * k - 1)], 2, 4);
    fields_[std::size_t(2 * k - 2)]->setAccessibleName(QStringLiteral("%1. Condition x").arg(k));
    fields_[std::size_t(2 * k - 1)]->setAccessibleName(QStringLiteral("%1. Condition value").arg(k));
    HintEmptyCountsAsZero({rowLabels_[std::size_t(k - 1)], fields_[std::size_t(2 * k - 2)], fields_[std::size_t(2 * k - 1)]});
    // Fills each column downwards: rows 1 and 2 stand in the first column, 3 and 4 in the second,
    // 5 and 6 in the third.
    conditions->addWidget(row, (k - 1) % 2, (k - 1) / 2);
  }
  conditions->addWidget(NewEmptyCountsAsZeroLabel(conditionsBox), 2, 0, 1, 3);
  top->addWidget(conditionsBox);

  auto* resultsBox = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  resultsBox->setObjectName(QStringLiteral("GroupBox5"));
  auto* results = new QGridLayout(resultsBox);
  Label30 = NewPolynomialLabel(resultsBox, QStringLiteral("Label30"), QStringLiteral("Analysed function f(x) ="));
  results->addWidget(Label30, 0, 0);
  Lbl_Funktion = NewPolynomialLabel(resultsBox, QStringLiteral("Lbl_Funktion"), QString());
  Lbl_Funktion->setTextInteractionFlags(Qt::TextSelectableByMouse);
  results->addWidget(Lbl_Funktion, 0, 1, 1, 2);
  results->addWidget(NewPolynomialLabel(resultsBox, QStringLiteral("Label31"), QStringLiteral("Coefficients:")), 1, 0);
  auto* coefficients = new QHBoxLayout;
  for (int n = 1; n <= 6; ++n) {
    coefficientLabels_[std::size_t(n - 1)] = NewPolynomialLabel(resultsBox, QStringLiteral("Lbl_Koeff%1").arg(n), QString());
    coefficients->addWidget(coefficientLabels_[std::size_t(n - 1)]);
  }
  coefficients->addStretch(1);
  results->addLayout(coefficients, 1, 1, 1, 2);
  const auto boxColumn = [resultsBox, results](int at, const char* caption, const char* name) {
    results->addWidget(new QLabel(QString::fromLatin1(caption), resultsBox), 2, at);
    QListWidget* box = NewResultBox(resultsBox, QString::fromLatin1(name));
    results->addWidget(box, 3, at);
    return box;
  };
  Lb_Nullstellen = boxColumn(0, "Zeros", "Lb_Nullstellen");
  Lb_Hochpunkte = boxColumn(1, "Extrema", "Lb_Hochpunkte");
  Lb_Wendepunkte = boxColumn(2, "Inflection points", "Lb_Wendepunkte");
  top->addWidget(resultsBox);
  Root()->addWidget(Pan_Oben);

  auto* buttonPanel = new QFrame(this);
  buttonPanel->setObjectName(QStringLiteral("Panel2"));
  auto* buttons = new QHBoxLayout(buttonPanel);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), buttonPanel);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  Btn_Graph = new QPushButton(QStringLiteral("&Graph"), buttonPanel);
  Btn_Graph->setObjectName(QStringLiteral("Btn_Graph"));
  buttons->addWidget(Btn_Berechnen);
  buttons->addWidget(Btn_Graph);
  buttons->addStretch(1);
  Image4 = NewHelpPicture(buttonPanel, QStringLiteral("Image4"));
  buttons->addWidget(Image4);
  Btn_Fertig->setParent(buttonPanel);
  buttons->addWidget(Btn_Fertig);
  Root()->addWidget(buttonPanel);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  // The button passes itself as sender, so Btn_GraphClick sees that no example is running and
  // calculates first.
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(Btn_Graph); });
  connect(Spin_Grad, &QSpinBox::valueChanged, this, [this] { Spin_Grad_xChange(); });

  // Ed_Von and Ed_Bis were created before the condition fields and would come first in the default
  // tab order. The chain set here runs through Ed(1) to Ed(12) and only then to the range.
  QWidget* previous = nullptr;
  for (MaskEdit* field : fields_) {
    if (previous) setTabOrder(previous, field);
    previous = field;
  }
  setTabOrder(previous, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);

  NumberFieldRow numbers;
  numbers.fields = NumberFields();
  numbers.mask = kConditionMask;
  numbers.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  // Only the last condition field names a successor, which closes the circle back to the first
  // one. For every other field the answer is null.
  numbers.next = [this](MaskEdit* field) -> QWidget* { return field == Ed(12) ? Ed(1) : nullptr; };
  numbers.consumeEnter = false;
  AddNumberFields(std::move(numbers));
}

// The item names do not follow the captions: Beispiel1 and Beispiel2 are the first example,
// numerically and graphically, Beispiel3 and Beispiel4 the second. The graphical items look up
// their own action when they are clicked, since it does not exist yet while the lambda is being
// made.
void TForm297::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1 numerically"), [this] { Beispiel1Click(); });
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &2 numerically"), [this] { Beispiel3Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel2Click(Item(QStringLiteral("Beispiel2"))); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel4Click(Item(QStringLiteral("Beispiel4"))); });
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm297::StartState() {
  Lbl_Funktion->clear();
  for (QLabel* label : coefficientLabels_) label->hide();
  const QList<MaskEdit*> numbers = NumberFields();
  // The mask is set before any text, so that the texts below are entered into fields that already
  // have it.
  SetDecimalEditMasks(numbers, kConditionMask);
  for (int n = 7; n <= 12; ++n) Ed(n)->SetText(QStringLiteral("0"));
  Ed_Von->SetText(QStringLiteral("-5"));
  Ed_Bis->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero(numbers);
  // Called directly because the spin box signals only a change of value, and here the order may
  // already be the right one. Without it the surplus rows would stay visible.
  Spin_Grad_xChange();
  // Taken last, after all texts are set and aligned; otherwise the start values themselves would
  // look like typed ones to MayReplaceTypedValues.
  keptValues_ = FieldValues();
}

QStringList TForm297::FieldValues() const {
  return HeldValues(NumberFields());
}

// True when the fields still hold the kept values or the user agrees to lose what was typed. The
// question appears only when something differs. The focused field is left first, so that an entry
// still being edited counts as well.
bool TForm297::MayReplaceTypedValues() {
  LeaveFocusedField();
  return !TypedValuesDiffer(FieldValues(), keptValues_) || AskToReplaceTypedValues();
}

void TForm297::FocusTopPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// ---- Rows and order -------------------------------------------------------------------------------------

void TForm297::RowTypeClick(int row) {
  QLabel* label = Lbl(row);
  MaskEdit* x = Ed(2 * row - 1);
  // Shown again for every type first, because the coefficient case below hides both and nothing
  // else in this method brings them back.
  x->setVisible(true);
  closeLabels_[std::size_t(row - 1)]->setVisible(true);
  switch (RowType(row)) {
    case ConditionType::Value:
      label->setText(QStringLiteral("f("));
      break;
    case ConditionType::FirstDerivative:
      label->setText(Label2->text());
      break;
    case ConditionType::SecondDerivative:
      label->setText(Label4->text());
      break;
    case ConditionType::Coefficient:
      // The label text depends on the order as well as the row, which is why Spin_Grad_xChange
      // writes it anew whenever the order changes.
      label->setText(CoefficientLabelText(Order(), row));
      x->hide();
      closeLabels_[std::size_t(row - 1)]->hide();
      // Calculate reads the x field of every used row, also a hidden one, and gives up on a text
      // it cannot read. A fixed number keeps an invisible entry from stopping it.
      x->SetText(QStringLiteral("1"));
      AlignMaskEditTexts({x});
      break;
  }
}

// Checks the button and then does by hand what a click would do, so that label and x field follow
// the type.
void TForm297::SetRowType(int row, ConditionType type) {
  RadioButton(4 * row - 3 + int(type))->setChecked(true);
  RowTypeClick(row);
}

// Shows as many rows as the order needs, order + 1: order 3 shows rows 1 to 4. Hidden rows keep
// their type and values, so they come back unchanged when the order rises again, except that a
// coefficient row gets its label and its x text set anew.
void TForm297::Spin_Grad_xChange() {
  const int order = Order();
  for (int k = 1; k <= 6; ++k) {
    rows_[std::size_t(k - 1)]->setVisible(k <= 2 || k <= order + 1);
    const bool coefficient = RowType(k) == ConditionType::Coefficient;
    Ed(2 * k - 1)->setVisible(!coefficient);
    if (coefficient) {
      Lbl(k)->setText(CoefficientLabelText(order, k));
      Ed(2 * k - 1)->SetText(QStringLiteral("1"));
      AlignMaskEditTexts({Ed(2 * k - 1)});
    }
  }
}

// ---- Calculate and graph --------------------------------------------------------------------------------

void TForm297::ClearResults() {
  Lb_Nullstellen->clear();
  Lb_Hochpunkte->clear();
  Lb_Wendepunkte->clear();
  // The graph draws its point marks from these points, so they have to go together with the lists,
  // or old marks would appear on a new curve.
  PolynomialAnalysis.Clear();
}

void TForm297::Btn_BerechnenClick() {
  // A click during a running analysis is ignored; a second run would share run_ and the result
  // lists with the first.
  if (run_.running) return;
  Calculate();
}

// True only when the analysis ran to its end. An unreadable field, a singular system and a stopped
// run all give false; singular_ lets Btn_GraphClick tell the second case from the others.
bool TForm297::Calculate() {
  LeaveFocusedField();
  // The conditions are read before anything is shown; a refused one leaves no result of the conditions
  // before. The rows past the order are hidden and not used.
  ClearResults();
  Lbl_Funktion->clear();
  for (QLabel* label : coefficientLabels_) label->hide();
  // A polynomial of order n has n + 1 coefficients and needs as many conditions: order 3 reads
  // rows 1 to 4, which are the fields Ed(1) to Ed(8).
  const int rowsUsed = Order() + 1;
  QList<MaskEdit*> read;
  // The numbers go into copies first. If a later field is refused, ConditionX and ConditionY still
  // hold the complete earlier set instead of a mixture. Starting from the old values also leaves
  // the entries of unused rows as they were.
  std::array<double, kConditionRows> x = ConditionX, y = ConditionY;
  for (int k = 1; k <= rowsUsed; ++k) {
    for (auto [field, value] : {std::pair{Ed(2 * k - 1), &x[std::size_t(k - 1)]}, std::pair{Ed(2 * k), &y[std::size_t(k - 1)]}}) {
      const std::optional<double> number = ReadFieldNumber(field, BlankField::Zero);
      if (!number) return false;
      *value = *number;
      read << field;
    }
  }
  ConditionX = x;
  ConditionY = y;
  Lbl_Funktion->clear();
  for (QLabel* label : coefficientLabels_) label->hide();
  // Zeroed before the system is solved, so that a singular one leaves no coefficients of earlier
  // conditions behind for the curves.
  PolynomialCoefficients = {};
  // An empty condition field was read as 0 and shows it now.
  AlignMaskEditTextsOrZero(read);
  const int order = Order();
  const int n = order + 1;
  std::array<ConditionType, kConditionRows> types{};
  for (int k = 1; k <= 6; ++k) types[std::size_t(k - 1)] = RowType(k);
  const ConditionPolynomial polynomial = BuildConditionPolynomial(order, types, ConditionX, ConditionY);
  // Singular means the conditions do not fix exactly one polynomial, for instance when two rows
  // ask for f at the same x. The flag is written only after all condition fields were read.
  singular_ = polynomial.singular;
  ClearResults();
  if (singular_) {
    ShowCatalogMessage(227, {}, MsgError);
    return false;
  }
  PolynomialCoefficients = polynomial.coefficients;
  // Letter a belongs to the highest power: order 3 shows a to d, with d the constant term. The
  // labels beyond stay hidden from the start of the method.
  for (int i = 0; i < n; ++i) {
    QLabel* label = Lbl_Koeff(i + 1);
    label->setText(QString::fromLatin1(kCoefficientLetters[i]) + QStringLiteral(" = ") +
                   ConditionCoefficientText(PolynomialCoefficients[std::size_t(i)], polynomial.errors[std::size_t(i)]));
    label->show();
  }
  Lbl_Funktion->setText(ConditionEquationText(order, PolynomialCoefficients, polynomial.errors));

  // Read only now, so a refused range still leaves the function and its coefficients on display,
  // just without an analysis. Unlike the condition fields, these two are not read with
  // BlankField::Zero.
  const std::optional<double> from = ReadFieldNumber(Ed_Von);
  if (!from) return false;
  const std::optional<double> to = ReadFieldNumber(Ed_Bis);
  if (!to) return false;
  analysisFrom_ = *from;
  analysisTo_ = *to;
  CurveAnalysisInput input;
  input.member = CurveAnalysisMember::Polynomial;
  // Aligns the coefficients to the right, with the constant term at index 5 whatever the order.
  // For order 3 (n = 4), i = 0 goes to 5 - 3 = 2 and i = 3 to 5, while the indices 0 and 1 stay as
  // the input was created.
  for (int i = 0; i < n; ++i) input.numerator[std::size_t(5 - (n - 1 - i))] = PolynomialCoefficients[std::size_t(i)];
  input.from = analysisFrom_;
  input.to = analysisTo_;
  input.fineness = Fineness();
  RadianMode = 1;
  const CurveAnalysisResult result = RunWindowAnalysis(input, run_);
  // A stopped run still shows and keeps what it found; only the return value tells the caller that
  // it is incomplete.
  ShowAnalysisLines(result, Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte);
  PolynomialAnalysis = result.points;
  return !result.stopped;
}

void TForm297::Btn_GraphClick(QObject* Sender) {
  if (run_.running) return;
  // The graphical examples have already calculated through RunNumericExample, so only a click on
  // the button calculates here.
  const bool fromExample = Sender && (Sender == Item(QStringLiteral("Beispiel2")) || Sender == Item(QStringLiteral("Beispiel4")));
  // A failed calculation ends here without a graph, except for a singular system, which goes on to
  // the branch below to have its results cleared.
  if (!fromExample && !Calculate() && !singular_) return;
  if (singular_) {
    ClearResults();
    return;
  }
  // The three lists run in parallel, one entry per curve. CurveOperations holds the order of the
  // derivative, which TermDerivative reads by curve index. With only the second derivative checked
  // they are {1, 3}, {0, 2} and {0, 2}, so the curve at index 1 is a second derivative.
  FunctionTerms = {QStringLiteral("1")};
  SlotNumbers = {QStringLiteral("0")};
  CurveOperations = {QStringLiteral("0")};
  if (Chb_Ableit1->isChecked()) {
    FunctionTerms << QStringLiteral("2");
    SlotNumbers << QStringLiteral("1");
    CurveOperations << QStringLiteral("1");
  }
  if (Chb_Ableit2->isChecked()) {
    FunctionTerms << QStringLiteral("3");
    SlotNumbers << QStringLiteral("2");
    CurveOperations << QStringLiteral("2");
  }
  // This flag makes the "PolynomialsI" curve source apply, so it has to be set before the graph
  // window opens. The callback passed below withdraws it along with the lists, and the source no
  // longer answers for other graphs.
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    SlotNumbers.clear();
    CurveOperations.clear();
    FunctionTermsHandedOver = 0;
  });
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm297::RunNumericExample(bool second) {
  Chb_Beding->setChecked(true);
  Chb_Pkt->setChecked(false);
  Chb_0->setChecked(false);
  Chb_Mark->setChecked(false);
  Chb_Ableit1->setChecked(second);
  Chb_Ableit2->setChecked(second);
  // Comes before the types, because SetRowType takes the current order for a coefficient label and
  // the rows needed have to be shown.
  Spin_Grad->setValue(second ? 4 : 3);
  using T = ConditionType;
  // The first example uses four of its five entries; the fifth only makes both arrays the same
  // type.
  const std::array<T, 5> types = second ? std::array<T, 5>{T::SecondDerivative, T::FirstDerivative, T::Value, T::Value,
                                                           T::FirstDerivative}
                                        : std::array<T, 5>{T::Value, T::Value, T::Value, T::Value, T::Value};
  for (int k = 1; k <= (second ? 5 : 4); ++k) SetRowType(k, types[std::size_t(k - 1)]);
  ExampleRunning = 1;
  const QList<MaskEdit*> numbers = NumberFields();
  SetDecimalEditMasks(numbers, kConditionMask);
  Ed_Von->SetText(QStringLiteral("-5"));
  Ed_Bis->SetText(QStringLiteral("5"));
  // Pairs of x and value, row by row. The first example is f(3) = 1, f(4) = 4, f(1) = 2, f(0) = 0,
  // which gives x^3/2 - 17/6 x^2 + 13/3 x. The second is f''(-4) = -3, f'(-1) = 0, f(3) = 3, f(-1)
  // = 2, f'(1) = 1.
  const QStringList texts = second ? QStringList{"-4", "-3", "-1", "0", "3", "3", "-1", "2", "1", "1"}
                                   : QStringList{"3", "1", "4", "4", "1", "2", "0", "0"};
  for (qsizetype i = 0; i < texts.size(); ++i) Ed(int(i) + 1)->SetText(texts[i]);
  AlignMaskEditTextsOrZero(numbers);
  Rb_Grob->setChecked(true);
  // From here on the example values count as kept, so starting another example does not ask about
  // them.
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
}

// The examples replace the conditions and the range: typed values go only when the user says so.
void TForm297::Beispiel1Click() {
  // The running test comes first, so no question appears in the middle of an analysis.
  if (run_.running || !MayReplaceTypedValues()) return;
  RunNumericExample(false);
  // Selects the second line of the zeros, and only when there is one: the list can be shorter
  // after a stopped run.
  if (Lb_Nullstellen->count() > 1) Lb_Nullstellen->setCurrentRow(1);
  FocusTopPanel();
  ExampleRunning = 0;
}

void TForm297::Beispiel3Click() {
  if (run_.running || !MayReplaceTypedValues()) return;
  RunNumericExample(true);
  FocusTopPanel();
  ExampleRunning = 0;
}

void TForm297::Beispiel2Click(QObject* Sender) {
  if (run_.running || !MayReplaceTypedValues()) return;
  ShowGraphText = 0;
  Chb_Pkt->setChecked(false);
  // The example colours have to be in place before the graph is drawn and are taken back by
  // RestoreSectionStyles only after Btn_GraphClick returns.
  SetExampleColours(Sender);
  RunNumericExample(false);
  if (Lb_Nullstellen->count() > 1) Lb_Nullstellen->setCurrentRow(1);
  FocusTopPanel();
  ExampleRunning = 1;
  Btn_GraphClick(Item(QStringLiteral("Beispiel2")));
  RestoreSectionStyles();
  ExampleRunning = 0;
}

void TForm297::Beispiel4Click(QObject* Sender) {
  if (run_.running || !MayReplaceTypedValues()) return;
  ShowGraphText = 1;
  SetExampleColours(Sender);
  RunNumericExample(true);
  FocusTopPanel();
  ExampleRunning = 1;
  // Has to follow RunNumericExample, which unchecks this box; set earlier, the points would not be
  // marked.
  Chb_Pkt->setChecked(true);
  Btn_GraphClick(Item(QStringLiteral("Beispiel4")));
  RestoreSectionStyles();
  ShowGraphText = 0;
  ExampleRunning = 0;
}

// ---- Rows with the graph and the report window --------------------------------------------------------

namespace {

// The value of the window's polynomial (order from Spin_Grad, coefficients highest power first) or of
// its first or second derivative.
bool PolynomialCurveValue(int derivative, Extended x, Extended& y) {
  if (!Form297) return false;
  const int order = Form297->Order();
  y = 0;
  for (int i = 0; i <= order; ++i) {
    int power = order - i;
    Extended factor = Form297->PolynomialCoefficients[std::size_t(i)];
    for (int d = 0; d < derivative; ++d) factor *= Extended(power - d);
    power -= derivative;
    // A term differentiated away has the factor 0 but a negative power. At x = 0 the power would
    // be infinite and 0 times infinity is no number, which would spoil the whole sum.
    if (power < 0) continue;
    y += factor * std::pow(x, Extended(power));
  }
  return std::isfinite(y);
}

// An index beyond the list or a text that is no number gives 0, the function itself.
int TermDerivative(int term) { return std::clamp(CurveOperations.value(term).toInt(), 0, 2); }


// Range lines, brushed range and condition points before the analysis marks.
void DrawPolynomialMarks(Canvas& c) {
  TForm297* w = Form297.data();
  if (!w) return;
  const TColor kept = c.Pen.Color;
  // The lines reach down to the bottom of the graph window's paint box, or of PaintBox2Rect while
  // there is no such box.
  const int height = Form2 && Form2->Pb_PaintBox2 ? Form2->Pb_PaintBox2->height() : PaintBox2Rect.height();
  c.Brush.Style = GdiBrushStyle::Clear;
  c.Pen.Color = clBlack;
  const int x1 = WorldToPixelX(w->AnalysisFrom(), 32767), x2 = WorldToPixelX(w->AnalysisTo(), 32767);
  if (w->Chb_Mark->isChecked()) {
    c.Pen.Style = GdiPenStyle::Dash;
    c.MoveTo(x1, ScreenOffsetY);
    c.LineTo(x1, height);
    c.MoveTo(x2, ScreenOffsetY);
    c.LineTo(x2, height);
    c.Pen.Style = GdiPenStyle::Solid;
  }
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = clGreen;
  if (w->Chb_0->isChecked()) {
    c.Brush.Style = GdiBrushStyle::BDiagonal;
    const QPoint corners[] = {{x1, 5}, {x1, height}, {x2, height}, {x2, 5}};
    c.Polygon(corners);
  }
  if (w->Chb_Beding->isChecked()) {
    // Counts the points drawn, not the rows: with a coefficient condition in row 2, the points of
    // rows 1 and 3 are called P1 and P2.
    int k = 0;
    c.Brush.Style = GdiBrushStyle::Solid;
    const TSectionStyle& style = SectionStyles[std::size_t(kPolynomialsSection)];
    for (int condition = 1; condition <= 6; ++condition) {
      const ConditionType type = w->RowType(condition);
      // A coefficient condition has no place in the plane. Rows beyond the order are skipped too:
      // at order 3, row 5 fails because 3 < 4.
      if (w->Order() < condition - 1 || type == ConditionType::Coefficient) continue;
      ++k;
      c.Pen.Color = clBlack;
      // Types 0 to 2 take the colours 1 to 3, the slots the legend uses for f, f' and f''. A
      // condition on a derivative therefore has the colour of that derivative's curve, on which
      // its point (x, value) lies.
      const TColor colour = style.Colours[std::size_t(int(type) + 1)];
      c.Brush.Color = colour;
      c.Brush.Style = GdiBrushStyle::Solid;
      const double x = w->ConditionX[std::size_t(condition - 1)], v = w->ConditionY[std::size_t(condition - 1)];
      const int sx = WorldToPixelX(x, 32767), sy = WorldToPixelY(v, 32767);
      c.Ellipse(sx - 3, sy + 3, sx + 3, sy - 3);
      c.Brush.Style = GdiBrushStyle::Clear;
      c.Font.setBold(true);
      c.FontColor = colour;
      c.TextOut(sx, sy,
                QStringLiteral("P%1 (").arg(k) + TableNumberText(x) + QStringLiteral(" / ") + TableNumberText(v) + u')');
      c.Font.setBold(false);
      c.FontColor = clBlack;
    }
  }
  // The pen colour found on entry is put back before the analysis marks are drawn.
  c.Pen.Color = kept;
  AnalysisMarkOptions options;
  options.points = w->Chb_Pkt->isChecked();
  options.labels = w->Chb_Pkt->isChecked();
  options.maximumOnZero = QStringLiteral("Z/Max");
  DrawAnalysisPointMarks(c, w->PolynomialAnalysis, options);
}

void InstallPolynomialPainter() {
  // Lets the installation take place once; a repeated call would add the curve source and the
  // marks a second time.
  if (!FirstRowsInstall(kPolynomialConditionsWindow.ClassName())) return;
  CurveSource source;
  source.name = QStringLiteral("PolynomialsI");
  source.applies = [](const PaintCall&) { return !Form297.isNull() && FunctionTermsHandedOver; };
  source.value = [](PaintCall& call, TermState& s) {
    // PolynomialCurveValue already applies the derivative of the term, so the shared order is set
    // to 0 here.
    CurveDerivativeOrder = 0;
    s.undefined = !PolynomialCurveValue(TermDerivative(call.term), s.x, s.y);
    return true;
  };
  source.valueAt = [](const PaintCall& call, Extended x, Extended& y) {
    return PolynomialCurveValue(TermDerivative(call.term), x, y);
  };
  AddCurveSource(std::move(source));

  PainterSection marks;
  marks.order = 12;
  marks.name = QStringLiteral("polynomial marks");
  // The marks read the window through Form297, so they are drawn only while it exists.
  marks.condition = [](const PaintCall&) { return !Form297.isNull(); };
  marks.run = [](PaintCall&) { DrawPolynomialMarks(GraphCanvas()); };
  AddPainterSection(std::move(marks));
}

// The text of condition `row` as the legend and the report write it.
QString ConditionText(const TForm297& w, int row) {
  const QString x = TableNumberText(w.ConditionX[std::size_t(row - 1)]);
  const QString y = TableNumberText(w.ConditionY[std::size_t(row - 1)]);
  switch (w.RowType(row)) {
    case ConditionType::Value:
      return QStringLiteral("f(") + x + QStringLiteral(") = ") + y;
    case ConditionType::FirstDerivative:
      return QStringLiteral("f`(") + x + QStringLiteral(") = ") + y;
    case ConditionType::SecondDerivative:
      return QStringLiteral("f``(") + x + QStringLiteral(") = ") + y;
    case ConditionType::Coefficient:
      // The label already carries the coefficient name that fits the order, so the text is taken
      // from there.
      return w.Lbl(row)->text() + QStringLiteral(" = ") + y;
  }
  return QString();
}

void WritePolynomialLegend(Canvas& canvas) {
  // Used without a null test: the condition given to RegisterLegendBlock has already checked that
  // the window exists.
  const TForm297& w = *Form297;
  int r = 0;
  SetLegendSlotStyle(canvas, kPolynomialsSection, 1);
  canvas.TextOut(55, LegendTextY(r), QStringLiteral("f(x) = ") + w.Lbl_Funktion->text().trimmed());
  if (w.Chb_Ableit1->isChecked()) {
    ++r;
    SetLegendSlotStyle(canvas, kPolynomialsSection, 2);
    canvas.TextOut(55, LegendTextY(r), QStringLiteral("1st derivative of f(x)"));
  }
  if (w.Chb_Ableit2->isChecked()) {
    ++r;
    SetLegendSlotStyle(canvas, kPolynomialsSection, 3);
    canvas.TextOut(55, LegendTextY(r), QStringLiteral("2nd derivative of f(x)"));
  }
  canvas.FontColor = clBlack;
  r += 2;
  canvas.TextOut(55, LegendTextY(r), QStringLiteral("Conditions:"));
  ++r;
  const int n = w.Order() + 1;
  for (int i = 1; i <= n; ++i) {
    ++r;
    if (i <= 6) canvas.TextOut(55, LegendTextY(r), ConditionText(w, i));
  }
}

PrintModeRow PolynomialsPrintMode() {
  PrintModeRow print;
  print.mode = kPolynomialsPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form297) return;
    for (int row = 1; row <= 6; ++row) {
      // Rows 1 and 2 are always printed. For the others the first radio button stands for the row:
      // isVisibleTo asks whether it would show if the window did, so the answer does not depend on
      // the window being on the screen.
      if (row > 2 && !Form297->RadioButton(4 * row - 3)->isVisibleTo(Form297)) continue;
      ReportList1 << ConditionText(*Form297, row);
    }
  };
  // Rows and the first column both come from ReportList1, so each condition added by fill prints
  // as one line.
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = QStringLiteral("Polynomials");
    }
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Conditions: "));
    form.SetCaption(QStringLiteral("QRLabel31"),
                    Form297 ? Form297->Label30->text() + Form297->Lbl_Funktion->text() : QString());
    form.SetLabelsEnabled({"QRLabel2", "QRLabel6", "QRLabel31"}, true);
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel32",
                           "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
  };
  print.c1 = ListCell(ReportList1);
  return print;
}

}  // namespace

// Ties the window to the graph, the report and the legend. The callbacks registered here may run
// when the window is closed, so each goes through Form297 rather than a fixed pointer.
void RegisterPolynomialsWindow() {
  RegisterGraphTopicForm(kPolynomialConditionsWindow.ClassName(), Form297);
  InstallPolynomialPainter();
  RegisterPrintMode(PolynomialsPrintMode());
  RegisterLegendBlock({12, [] { return !Form297.isNull(); }, WritePolynomialLegend});

  // The example items named here are the two graphical menu items of BuildMenus; their names have
  // to stay the same in both places.
  RegisterGraphPresetRows(
      kPolynomialConditionsWindow, OpenForm(Form297),
      {.position = 8,
       .section = kPolynomialsSection,
       .run = SenderExample(Form297, &TForm297::Beispiel4Click),
       .reloadCount = 3,
       .presets = {QString::fromUtf8("1 Blue, 2 Green · A.LT.F. · ax Blue"),
                   QString::fromUtf8("1 Green, 2 Red · ASLT.F. · ax Red · noval"),
                   QString::fromUtf8("1–3 Blue · A.LTGF. · ax Blue · eq"),
                   QString::fromUtf8("1 Blue, 2 Black d · -SLTGFI · ax Black")},
       .exampleItems = {QStringLiteral("Beispiel2"), QStringLiteral("Beispiel4")},
       .colours = QStringLiteral("1 Black, 2 Green, 3 Red"),
       .solidTo = 3});
}

}  // namespace kv
