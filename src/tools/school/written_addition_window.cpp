/*
 * Shows a column sum or difference and lets the pupil write the result digit by digit from the
 * units. NewTask takes task_ from the input fields or draws it at random, sets both numbers
 * right-aligned into the digit labels and leaves one answer cell visible. DigitPressed checks a
 * digit against task_, fills the current cell, shows the column's explanation and uncovers the
 * next cell until the result is complete. The visible cells are the only record of how far the
 * pupil has come. FormCreate has to follow the constructor, since it fills the input fields and
 * starts the first task.
 */
#include "tools/school/written_addition_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "tools/tools_state.h"

namespace kv {

// A QPointer turns null by itself when the window is deleted, so a null test tells whether the
// window still exists.
QPointer<TForm354> Form354;

namespace {

// Units first: the lefts of the digit labels and of the answer cells in the task group.
constexpr int kDigitLefts[6] = {272, 232, 192, 152, 108, 60};
// Seven cells stand under six digit columns because a sum can be one digit longer than its
// numbers: 999998 + 999998 = 1999996.
constexpr int kCellLefts[7] = {266, 224, 184, 143, 100, 60, 20};
constexpr const char* kUpperNames[6] = {"Label2", "Label1", "Label8", "Label9", "Label14", "Label16"};
constexpr const char* kLowerNames[6] = {"Label4", "Label3", "Label11", "Label10", "Label15", "Label17"};
constexpr const char* kCellNames[7] = {"Edit3", "Edit2", "Edit1", "Edit4", "Edit5", "Edit6", "Edit7"};
// The line under the task, by the number of columns it spans.
constexpr int kLineLefts[8] = {0, 272, 232, 192, 152, 108, 60, 20};
// Left plus width is 296 in each used entry, so the line ends under the units whatever its length:
// three columns give 192 + 104. Entry 0 is a filler that lets the column count serve as the index.
constexpr int kLineWidths[8] = {0, 24, 64, 104, 144, 188, 236, 276};



}  // namespace

TForm354::TForm354(QWidget* parent) : DrillWindow(parent) {
  setObjectName(kWrittenAdditionWindow.ObjectName());
  // Read once here. The title, captions, sign and kind of task all follow subtraction_, so a later
  // change of the mode flags does not reach a window already built. With both flags set the window
  // adds.
  subtraction_ = WrittenSubtractionMode && !WrittenAdditionMode;
  setWindowTitle(subtraction_ ? QStringLiteral("Written subtraction") : QStringLiteral("Written addition"));
  auto* grid = new QGridLayout(Panel1);

  auto* taskGroup = new QGroupBox(QStringLiteral("Task"), Panel1);
  taskGroup->setObjectName(QStringLiteral("GroupBox4"));
  taskGroup->setFixedSize(385, 193);
  for (int i = 0; i < 6; ++i) {
    upperDigits_[size_t(i)] = DrillDigitLabel(taskGroup, QLatin1String(kUpperNames[i]), kDigitLefts[i], 40);
    lowerDigits_[size_t(i)] = DrillDigitLabel(taskGroup, QLatin1String(kLowerNames[i]), kDigitLefts[i], 72);
  }
  Lbl_Art = DrillDigitLabel(taskGroup, QStringLiteral("Lbl_Art"), 16, 72);
  Panel2 = new QFrame(taskGroup);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setStyleSheet(QStringLiteral("background-color: black;"));
  Panel2->setGeometry(192, 118, 104, 3);
  for (int i = 0; i < 7; ++i) {
    auto* cell = new DisplayCell(taskGroup, QLatin1String(kCellNames[i]), Panel1);
    cell->setGeometry(kCellLefts[i], 144, 25, 30);
    // The visible cells must always be an unbroken run from index 0, because CurrentColumn finds
    // the place to write from them.
    cell->setVisible(i == 0);
    cells_[size_t(i)] = cell;
  }
  grid->addWidget(taskGroup, 0, 0);

  auto* results = new QGroupBox(QStringLiteral("Results"), Panel1);
  results->setObjectName(QStringLiteral("GroupBox6"));
  results->setFixedSize(385, 81);
  Label20 = DrillTextLine(results, QStringLiteral("Label20"), 16, 16, 360);
  Label7 = DrillTextLine(results, QStringLiteral("Label7"), 16, 30, 360);
  Label21 = DrillTextLine(results, QStringLiteral("Label21"), 16, 44, 360);
  Label18 = DrillTextLine(results, QStringLiteral("Label18"), 16, 60, 360);
  grid->addWidget(results, 1, 0);

  grid->addWidget(BuildDigitGroup(QStringLiteral("GroupBox5")), 0, 1);
  auto* choice = new QGroupBox(QStringLiteral("Number creation"), Panel1);
  choice->setObjectName(QStringLiteral("GroupBox3"));
  BuildChoice(choice, QStringLiteral("RadioButton8"), QStringLiteral("RadioButton9"));
  grid->addWidget(choice, 1, 1);

  GroupBox2 = new QGroupBox(QStringLiteral("Selection - Number length"), Panel1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* sizeRow = new QHBoxLayout(GroupBox2);
  const char* const sizeNames[5] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton6", "RadioButton7"};
  for (int i = 0; i < 5; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("%1-digit").arg(i + 2), GroupBox2);
    radio->setObjectName(QLatin1String(sizeNames[i]));
    // Checked before the signal is connected, so building the window does not start a task.
    radio->setChecked(i == 1);
    // Changing the size toggles two buttons. Reacting only to the one switched on gives one new
    // task instead of two.
    connect(radio, &QRadioButton::toggled, this, [this](bool on) { if (on) NewTask(); });
    sizeRow->addWidget(radio);
    sizes_[size_t(i)] = radio;
  }
  grid->addWidget(GroupBox2, 2, 0, 1, 2);

  GroupBox7 = new QGroupBox(QStringLiteral("Number input"), Panel1);
  GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
  auto* inputRow = new QHBoxLayout(GroupBox7);
  Label19 = new QLabel(subtraction_ ? QStringLiteral("Minuend") : QStringLiteral("Upper number"), GroupBox7);
  Label19->setObjectName(QStringLiteral("Label19"));
  Ed_Wert1 = new MaskEdit(GroupBox7);
  Ed_Wert1->setObjectName(QStringLiteral("Ed_Wert1"));
  Ed_Wert1->setFixedWidth(85);
  Label22 = new QLabel(subtraction_ ? QStringLiteral("Subtrahend") : QStringLiteral("Lower number"), GroupBox7);
  Label22->setObjectName(QStringLiteral("Label22"));
  Ed_Wert2 = new MaskEdit(GroupBox7);
  Ed_Wert2->setObjectName(QStringLiteral("Ed_Wert2"));
  Ed_Wert2->setFixedWidth(85);
  for (QWidget* w : {static_cast<QWidget*>(Label19), static_cast<QWidget*>(Ed_Wert1),
                     static_cast<QWidget*>(Label22), static_cast<QWidget*>(Ed_Wert2)})
    inputRow->addWidget(w);
  inputRow->addStretch(1);
  for (MaskEdit* edit : {Ed_Wert1, Ed_Wert2}) edit->installEventFilter(this);
  GroupBox7->hide();
  grid->addWidget(GroupBox7, 3, 0, 1, 2);

  BuildBottom();
  BuildMenus(QStringLiteral("&Examples"),
             {"Beispiel11", "Beispiel21", "BeispielZuflligmitLsung1", "BeispielSelbstdefiniertmitLsung1"},
             {"&Random example", "Self-defined example", "Random example with solution",
              "Self-defined example with solution"});
  resize(564, 444);
}

void TForm354::FormCreate() {
  AdjustFormLayout(this, 0, 20, 5, {"Groupbox3", "Groupbox4", "Groupbox5", "Groupbox6", "Groupbox7", "Groupbox2"});
  SetDecimalEditMasks({Ed_Wert1, Ed_Wert2}, QStringLiteral("9999;1; "));
  Ed_Wert1->SetText(QStringLiteral("4569"));
  Ed_Wert2->SetText(QStringLiteral("2097"));
  AlignMaskEditTextsOrZero({Ed_Wert1, Ed_Wert2});
  NewTask();
}

int TForm354::HelpContext() const { return subtraction_ ? 30083 : 30082; }

QString TForm354::StatusText() const { return subtraction_ ? QStringLiteral(" Subtraction") : QStringLiteral(" Addition"); }

void TForm354::ChoiceChanged(bool selfDefined) {
  DrillWindow::ChoiceChanged(selfDefined);
  GroupBox2->setVisible(!selfDefined);
  GroupBox7->setVisible(selfDefined);
}

// A refused input returns before task_ is assigned, so the earlier task stays on screen with its
// cells and explanations.
void TForm354::NewTask() {
  WrittenSumTask task;
  if (SelfDefined()) {
    const std::optional<int> upperField = InputNumber(Ed_Wert1);
    if (!upperField) return;
    const std::optional<int> lowerField = InputNumber(Ed_Wert2);
    if (!lowerField) return;
    const int upper = *upperField, lower = *lowerField;
    // Keeps the difference from going below 0, where the minus sign would count as a place to
    // write. Equal numbers pass: 5 - 5 leaves a single 0 to write.
    if (subtraction_ && upper < lower) {
      ShowCatalogMessage(240, {QString()}, MsgInformation);
      return;
    }
    task = WrittenSumTask(upper, lower, subtraction_);
  } else {
    int digits = 3;
    for (int i = 0; i < 5; ++i)
      if (sizes_[size_t(i)]->isChecked()) digits = i + 2;
    task = RandomSumTask(digits, subtraction_);
  }
  // Replacing the whole object also sets the carry kept inside the task back to 0.
  task_ = task;
  for (QLabel* l : {Label7, Label20, Label21, Label18}) l->clear();
  for (DisplayCell* c : cells_) c->clear();
  Lbl_Art->setText(subtraction_ ? QStringLiteral("-") : QStringLiteral("+"));
  for (int i = 0; i < 7; ++i) cells_[size_t(i)]->setVisible(i == 0);
  const QString upper = IntegerText(task_.Upper()), lower = IntegerText(task_.Lower());
  for (int i = 0; i < 6; ++i) {
    // Position i counts from the units: 95 puts 5 into label 0 and 9 into label 1 and empties the
    // other four.
    upperDigits_[size_t(i)]->setText(i < upper.size() ? QString(upper[upper.size() - 1 - i]) : QString());
    lowerDigits_[size_t(i)]->setText(i < lower.size() ? QString(lower[lower.size() - 1 - i]) : QString());
  }
  // For 95 + 17 = 112 the result is the longest with three digits, so the line starts at 192 and
  // is 104 wide. The clamp keeps the index off the filler entry and inside the table.
  const int n = std::clamp(task_.LineColumns(), 1, 7);
  Panel2->setGeometry(kLineLefts[n], 118, kLineWidths[n], 3);
}

// The column to write is the last visible cell, counted from 1. isVisibleTo asks about the cell
// relative to its parent, so the answer is also right while the window itself is not shown.
int TForm354::CurrentColumn() const {
  int k = 0;
  for (int i = 0; i < 7; ++i)
    if (cells_[size_t(i)]->isVisibleTo(cells_[size_t(i)]->parentWidget())) k = i + 1;
  return k;
}

// A wrong digit changes nothing, neither the cell nor the carry in task_.
void TForm354::DigitPressed(int digit) {
  const int k = CurrentColumn();
  if (k < 1) return;
  const QChar expected = task_.ExpectedDigit(k);
  if (expected.isNull() || expected.digitValue() != digit) return;
  cells_[size_t(k - 1)]->setText(QString(expected));
  // This call moves the carry on inside task_, so it has to come after the digit is accepted and
  // before the next column is opened.
  const ColumnExplanation e = task_.ExplainColumn(k);
  ApplyLineChange(Label20, e.calculation);
  ApplyLineChange(Label18, e.write);
  ApplyLineChange(Label21, e.carry);
  // After the last digit no further cell opens, so the leading column stays the current one.
  // ShowSolved also clears the explanation lines written just above.
  if (k == task_.ResultDigits().size()) ShowSolved();
  else if (k < 7) cells_[size_t(k)]->show();
}

void TForm354::ShowSolved() {
  Label7->setText(task_.SuccessText());
  for (QLabel* l : {Label20, Label21, Label18}) l->clear();
}

void TForm354::ShowResult() {
  // Must be read before the digits are replayed, because the replay itself ends in ShowSolved and
  // writes the success text.
  const bool solvedBefore = Label7->text().startsWith(QLatin1String("Successfully"));
  const QString digits = task_.ResultDigits();
  // Replays the whole result from the units, also over a half-filled answer. With the 2 of 112
  // already written, column 2 wants a 1 and ignores the replayed 2, then the two 1s fill columns 2
  // and 3.
  for (qsizetype i = digits.size() - 1; i >= 0; --i) DigitPressed(digits[i].digitValue());
  for (QLabel* l : {Label21, Label20, Label18}) l->clear();
  ShowSolved();
  // Where the window wrote the answer, no praise for it.
  if (!solvedBefore) Label7->setText(task_.SolutionText());
}

// The typed examples are 2345 + 5689 = 8034 with carries and 7763 - 2311 = 5452 without any. The
// random ones select 3-digit numbers; a button that is already checked emits no toggled signal, so
// that line alone does not guarantee a new task.
void TForm354::RunExample(int index) {
  RunDrillExample(
      index,
      [this] {
        Ed_Wert1->SetText(subtraction_ ? QStringLiteral("7763") : QStringLiteral("2345"));
        Ed_Wert2->SetText(subtraction_ ? QStringLiteral("2311") : QStringLiteral("5689"));
      },
      [this] { sizes_[1]->setChecked(true); });
}

bool TForm354::eventFilter(QObject* watched, QEvent* event) {
  NumberInputEvent(watched, event, {Ed_Wert1, Ed_Wert2}, QStringLiteral("999999;1; "),
                   [this](MaskEdit* edit) { LeaveNumberInput(edit, QStringLiteral("10"), 6); });
  // The base class alone decides whether the event is consumed; the number handling before it has
  // no say in the return value.
  return DrillWindow::eventFilter(watched, event);
}

}  // namespace kv
