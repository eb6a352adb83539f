/*
 * Runs a drill in which a product is worked out cell by cell: the partial products row by row,
 * then their sum. The constructor lays out a fixed grid of 45 hidden cells, and FormCreate sets
 * masks and starting factors before it calls NewTask, which empties the grid, chooses the factors
 * and opens the first cell. From then on task_ decides which place comes next and whether a digit
 * is right, while DigitPressed writes accepted digits, shows the explanation through Apply and
 * opens the following cell. ShowResult sends the result digits through the same path, so a shown
 * solution looks like a typed one.
 */
#include "tools/school/written_multiplication_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm356> Form356;

namespace {

// Columns are 32 pixels apart, except for the step of 48 from 152 to 200, which leaves room for
// the times sign at 184 above.
constexpr int kColumnLefts[9] = {24, 56, 88, 120, 152, 200, 232, 264, 296};
// The first four rows hold partial products, the last the final product. The step from 160 to 208
// is wider because the black line runs between them at 200.
constexpr int kRowTops[5] = {64, 96, 128, 160, 208};



}  // namespace

TForm356::TForm356(QWidget* parent) : DrillWindow(parent) {
  setObjectName(kWrittenMultiplicationWindow.ObjectName());
  setWindowTitle(QStringLiteral("Written multiplication"));
  auto* grid = new QGridLayout(Panel1);

  auto* taskGroup = new QGroupBox(QStringLiteral("Task"), Panel1);
  taskGroup->setObjectName(QStringLiteral("GroupBox4"));
  taskGroup->setFixedSize(337, 257);
  // Cells 1 to 36 are numbered in tens, one ten per partial product, and cells 37 to 45 form the
  // product row.
  for (int n = 1; n <= 45; ++n) {
    int row, column;
    if (n <= 36) {
      row = (n - 1) / 10;
      // Adding the row shifts each partial product one column to the right, under its own digit of
      // the second factor: cell 6 lands in column 5 (x = 200), cell 16 in column 6 (x = 232).
      column = (n - 1) % 10 + row;  // 0-based
    } else {
      row = 4;
      column = n - 37;
    }
    auto* cell = new DisplayCell(taskGroup, QStringLiteral("Ed_%1").arg(n), Panel1);
    // The tens are longer than the grid: cell 10 gets column 9, which has no entry in
    // kColumnLefts. The test keeps the index in range and parks such cells at x = 0; CellAt does
    // not reach them for places from 1 up.
    cell->setGeometry(column < 9 ? kColumnLefts[column] : 0, kRowTops[row], 27, 30);
    cell->hide();
    cells_[size_t(n - 1)] = cell;
  }
  // The first factor is stored from its units leftward, the second from its first digit rightward,
  // so both start next to the times sign and shorter factors leave no gap there.
  const int firstLefts[4] = {160, 128, 96, 64};
  const char* const firstNames[4] = {"Label5", "Label4", "Label3", "Label2"};
  const int secondLefts[4] = {208, 240, 272, 296};
  const char* const secondNames[4] = {"Label6", "Label7", "Label8", "Label9"};
  for (int i = 0; i < 4; ++i) {
    firstDigits_[size_t(i)] = DrillDigitLabel(taskGroup, QLatin1String(firstNames[i]), firstLefts[i], 24);
    secondDigits_[size_t(i)] = DrillDigitLabel(taskGroup, QLatin1String(secondNames[i]), secondLefts[i], 24);
  }
  QLabel* times = DrillDigitLabel(taskGroup, QStringLiteral("Label44"), 184, 24);
  times->setText(QStringLiteral("*"));
  times->resize(secondLefts[0] - times->x(), times->height());  // clear of the second factor's first digit
  const char* const signNames[4] = {"Label10", "Label13", "Label14", "Label15"};
  // These are the tops of rows 2 to 5, so a sign stands beside each row except the first.
  const int signTops[4] = {96, 128, 160, 208};
  for (int i = 0; i < 4; ++i) signs[size_t(i)] = DrillDigitLabel(taskGroup, QLatin1String(signNames[i]), 8, signTops[i]);
  Panel2 = new QFrame(taskGroup);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setStyleSheet(QStringLiteral("background-color: black;"));
  Panel2->setGeometry(48, 200, 267, 3);
  grid->addWidget(taskGroup, 0, 0, 1, 2);
  grid->addWidget(BuildDigitGroup(QStringLiteral("GroupBox5")), 0, 2);

  auto* result = new QGroupBox(QStringLiteral("Result"), Panel1);
  result->setObjectName(QStringLiteral("GroupBox6"));
  result->setFixedSize(233, 73);
  Label20 = DrillTextLine(result, QStringLiteral("Label20"), 16, 18, 210);
  Label21 = DrillTextLine(result, QStringLiteral("Label21"), 16, 34, 210);
  Label16 = DrillTextLine(result, QStringLiteral("Label16"), 16, 50, 210);
  grid->addWidget(result, 1, 0);
  auto* choice = new QGroupBox(QStringLiteral("Selection"), Panel1);
  choice->setObjectName(QStringLiteral("GroupBox1"));
  BuildChoice(choice, QStringLiteral("RadioButton1"), QStringLiteral("RadioButton4"));
  grid->addWidget(choice, 1, 1, 1, 2);

  GroupBox2 = new QGroupBox(QStringLiteral("1. Factor"), Panel1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox3 = new QGroupBox(QStringLiteral("2. Factor"), Panel1);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* firstRow = new QHBoxLayout(GroupBox2);
  auto* secondRow = new QHBoxLayout(GroupBox3);
  const char* const firstSizeNames[3] = {"RadioButton2", "RadioButton3", "RadioButton9"};
  const char* const secondSizeNames[3] = {"RadioButton6", "RadioButton7", "RadioButton8"};
  for (int i = 0; i < 3; ++i) {
    // Radio buttons exclude each other within one parent, so a group box for each factor lets the
    // two sizes be chosen independently.
    auto* a = new QRadioButton(QStringLiteral("%1-digit").arg(i + 2), GroupBox2);
    a->setObjectName(QLatin1String(firstSizeNames[i]));
    a->setChecked(i == 2);
    firstRow->addWidget(a);
    firstSizes_[size_t(i)] = a;
    auto* b = new QRadioButton(QStringLiteral("%1-digit").arg(i + 2), GroupBox3);
    b->setObjectName(QLatin1String(secondSizeNames[i]));
    b->setChecked(i == 1);
    secondRow->addWidget(b);
    secondSizes_[size_t(i)] = b;
  }
  grid->addWidget(GroupBox2, 2, 0);
  grid->addWidget(GroupBox3, 2, 1, 1, 2);
  GroupBox7 = new QGroupBox(QStringLiteral("Factors"), Panel1);
  GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
  auto* inputRow = new QHBoxLayout(GroupBox7);
  auto* label11 = new QLabel(QStringLiteral("1st factor"), GroupBox7);
  label11->setObjectName(QStringLiteral("Label11"));
  auto* label12 = new QLabel(QStringLiteral("2nd factor"), GroupBox7);
  label12->setObjectName(QStringLiteral("Label12"));
  Ed_Wert1 = new MaskEdit(GroupBox7);
  Ed_Wert1->setObjectName(QStringLiteral("Ed_Wert1"));
  Ed_Wert2 = new MaskEdit(GroupBox7);
  Ed_Wert2->setObjectName(QStringLiteral("Ed_Wert2"));
  inputRow->addWidget(label11);
  inputRow->addWidget(Ed_Wert1);
  inputRow->addWidget(label12);
  inputRow->addWidget(Ed_Wert2);
  for (MaskEdit* edit : {Ed_Wert1, Ed_Wert2}) edit->installEventFilter(this);
  GroupBox7->hide();
  grid->addWidget(GroupBox7, 3, 0, 1, 3);

  BuildBottom();
  BuildMenus(QStringLiteral("&Example"),
             {"BeispielZufllig1", "BeispielSelbstdefiniert1", "BeispielZuflligmitLsung1",
              "BeispielSelbstdefiniertmitLsung1"},
             {"&Random example", "Self-defined example", "Random example with solution",
              "Self-defined example with solution"});
  resize(496, 497);
}

void TForm356::FormCreate() {
  AdjustFormLayout(this, 0, 20, 6,
                   {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Groupbox6", "Groupbox7"});
  SetDecimalEditMasks({Ed_Wert1, Ed_Wert2}, QStringLiteral("9999;1; "));
  Ed_Wert1->SetText(QStringLiteral("123"));
  Ed_Wert2->SetText(QStringLiteral("456"));
  AlignMaskEditTextsOrZero({Ed_Wert1, Ed_Wert2});
  NewTask();
}

void TForm356::ChoiceChanged(bool selfDefined) {
  DrillWindow::ChoiceChanged(selfDefined);
  GroupBox2->setVisible(!selfDefined);
  GroupBox3->setVisible(!selfDefined);
  GroupBox7->setVisible(selfDefined);
}

// Places count from the units leftward, cell numbers rightward, hence the subtraction. With two
// partial rows, row 2 place 1 is 10 + 7 - 1 = cell 16, and the product's units are 42 + 2 - 1 =
// cell 43; both lie in column 6, so the sum stands under its last summand.
DisplayCell* TForm356::CellAt(int row, int place) const {
  const int rows = task_.RowCount();
  if (row <= rows) return Cell((row - 1) * 10 + 7 - place);
  return Cell(42 + rows - place);
}

void TForm356::NewTask() {
  for (QLabel* l : {Label20, Label21, Label16}) l->clear();
  for (QLabel* s : signs) s->clear();
  for (DisplayCell* c : cells_) {
    c->hide();
    c->clear();
  }
  for (QLabel* l : firstDigits_) l->hide();
  for (QLabel* l : secondDigits_) l->hide();
  // Dropping the old task before the inputs are read keeps it from living on behind an emptied
  // grid when one of the early returns below is taken.
  task_ = WrittenProductTask();
  int size1 = 4, size2 = 3;
  for (int i = 0; i < 3; ++i) {
    if (firstSizes_[size_t(i)]->isChecked()) size1 = i + 2;
    if (secondSizes_[size_t(i)]->isChecked()) size2 = i + 2;
  }
  if (SelfDefined()) {
    const std::optional<int> first = InputNumber(Ed_Wert1);
    if (!first) return;
    const std::optional<int> second = InputNumber(Ed_Wert2);
    if (!second) return;
    const int a = *first, b = *second;
    // Both factors need at least two digits. This also protects the size - 2 indexes below: a 9
    // would give index -1. The upper end, four digits, rests on the input mask.
    if (a < 10 || b < 10) {
      ShowCatalogMessage(242, {QString()}, MsgInformation);
      return;
    }
    task_ = WrittenProductTask(a, b);
    size1 = int(QString::number(a).size());
    size2 = int(QString::number(b).size());
    // The hidden size buttons follow the typed factors, so a later random task keeps these sizes:
    // after 5689 * 1211 both stand at 4 digits.
    firstSizes_[size_t(size1 - 2)]->setChecked(true);
    secondSizes_[size_t(size2 - 2)]->setChecked(true);
  } else {
    task_ = RandomProductTask(size1, size2);
  }
  const QString a = IntegerText(task_.Factor1()), b = IntegerText(task_.Factor2());
  for (int i = 0; i < size1; ++i) {
    // The opposite storage order of the labels shows here: for 123 * 456, index 0 takes the 3 of
    // the first factor but the 4 of the second.
    firstDigits_[size_t(i)]->setText(QString(a[a.size() - 1 - i]));
    firstDigits_[size_t(i)]->show();
  }
  for (int i = 0; i < size2; ++i) {
    secondDigits_[size_t(i)]->setText(QString(b[i]));
    secondDigits_[size_t(i)]->show();
  }
  // Ends of the black line by number of digits, 2 to 4. A 4-digit by 3-digit task runs from 48 to
  // 283, so the line is 235 wide.
  const int lefts[3] = {112, 80, 48};
  const int rights[3] = {251, 283, 315};
  Panel2->setGeometry(lefts[size1 - 2], 200, rights[size2 - 2] - lefts[size1 - 2], 3);
  // Only the units cell of the first partial product is open at the start; the others appear one
  // at a time as digits are accepted.
  CellAt(1, 1)->show();
}

void TForm356::Apply(const WrittenProductTask::Step& step) {
  ApplyLineChange(Label20, step.calculation);
  ApplyLineChange(Label21, step.carry);
  ApplyLineChange(Label16, step.write);
  // A plus goes beside partial rows 2 to RowCount, with row 2 at signs[0]. The equals sign takes
  // signs[3] whatever the number of rows, because the product row has a fixed position: with two
  // partial rows, signRow 3 means "=" and not a second plus.
  if (step.signRow >= 2 && step.signRow <= task_.RowCount())
    signs[size_t(step.signRow - 2)]->setText(QStringLiteral("+"));
  else if (step.signRow == task_.RowCount() + 1)
    signs[3]->setText(QStringLiteral("="));
}

void TForm356::DigitPressed(int digit) {
  // The place has to be fetched before Press, since an accepted digit moves the task on and Next()
  // then names the cell to open, no longer the one to fill.
  const std::optional<WrittenProductTask::Place> place = task_.Next();
  if (!place) return;
  const WrittenProductTask::Step step = task_.Press(digit);
  if (!step.accepted) return;
  CellAt(place->row, place->cell)->setText(IntegerText(digit));
  Apply(step);
  if (const std::optional<WrittenProductTask::Place> next = task_.Next()) CellAt(next->row, next->cell)->show();
}

void TForm356::ShowResult() {
  // Applies the same input checks as NewTask, so a missing or one-digit factor ends here and no
  // solution is written.
  if (SelfDefined()) {
    const std::optional<int> first = InputNumber(Ed_Wert1);
    if (!first) return;
    const std::optional<int> second = InputNumber(Ed_Wert2);
    if (!second) return;
    if (*first < 10 || *second < 10) {
      for (QLabel* l : {Label20, Label21, Label16}) l->clear();
      ShowCatalogMessage(242, {QString()}, MsgInformation);
      return;
    }
  }
  // Remembered before the digits are replayed, because the replay itself can bring up the success
  // text. A task the pupil had already solved keeps its praise. The comparison depends on the
  // exact wording that the last step puts into Label20.
  const bool solvedBefore = Label20->text() == QLatin1String("Successfully solved !");
  for (const int d : task_.ResultDigits()) DigitPressed(d);
  // Where the window wrote the answer, no praise for it.
  if (!solvedBefore && Label20->text() == QLatin1String("Successfully solved !")) Label20->setText(QStringLiteral("Solution:"));
}

void TForm356::RunExample(int index) {
  RunDrillExample(
      index,
      [this] {
        Ed_Wert1->SetText(QStringLiteral("5689"));
        Ed_Wert2->SetText(QStringLiteral("1211"));
      },
      [this] {
        // Random examples use a 3-digit second and a 4-digit first factor, the same sizes the
        // constructor checks.
        secondSizes_[1]->setChecked(true);
        firstSizes_[2]->setChecked(true);
      });
}

bool TForm356::eventFilter(QObject* watched, QEvent* event) {
  NumberInputEvent(watched, event, {Ed_Wert1, Ed_Wert2}, QStringLiteral("9999;1; "), [this](MaskEdit* edit) {
    // The values passed for the two inputs, 10 and 20, both meet the minimum of 10 that NewTask
    // and ShowResult ask for.
    LeaveNumberInput(edit, edit == Ed_Wert1 ? QStringLiteral("10") : QStringLiteral("20"), 4,
                     QStringLiteral("9999;1; "));
  });
  return DrillWindow::eventFilter(watched, event);
}

}  // namespace kv
