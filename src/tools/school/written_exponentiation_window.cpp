/*
 * Runs a drill in which a power is typed from its highest digit down and wrong keys are ignored.
 * The constructor builds the widgets; FormCreate then sets the input masks and starting values and
 * asks NewTask for the first task. NewTask fills task_ from random numbers or from the two inputs,
 * and DigitPressed checks each key against the digits of that task, with the text of Edit1 as the
 * only record of progress. The last correct digit leads to ShowResult, which can also run earlier
 * and then shows the solution without praise.
 */
#include "tools/school/written_exponentiation_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm357> Form357;

namespace {

// Upper limit for both base and exponent from the inputs. kLongestPower follows from it (13 to the
// power 13 is 302875106592253, 15 digits), so the two have to change together.
constexpr int kMaxTyped = 13;
constexpr int kLongestPower = 15;  // the digits of 13 to the power 13


}  // namespace

TForm357::TForm357(QWidget* parent) : DrillWindow(parent) {
  setObjectName(kWrittenExponentiationWindow.ObjectName());
  setWindowTitle(QStringLiteral("Written exponentiation"));
  auto* grid = new QGridLayout(Panel1);
  // The answer box holds the longest power whole; the task and result groups widen with it.
  const int answerWidth =
      std::max(177, QFontMetrics(DrillDigitFont()).horizontalAdvance(QString(kLongestPower, u'0')) + 8);
  // 104 is the left edge of the answer box and 8 the margin to its right: the narrowest box gives
  // 104 + 177 + 8 = 289, the same as the lower limit.
  const int groupWidth = std::max(289, 104 + answerWidth + 8);
  auto* taskGroup = new QGroupBox(QStringLiteral("Task"), Panel1);
  taskGroup->setObjectName(QStringLiteral("GroupBox3"));
  taskGroup->setFixedSize(groupWidth, 65);
  Label18 = DrillDigitLabel(taskGroup, QStringLiteral("Label18"), 24, 28);
  Label19 = DrillDigitLabel(taskGroup, QStringLiteral("Label19"), 48, 20);
  DrillDigitLabel(taskGroup, QStringLiteral("Label14"), 80, 28)->setText(QStringLiteral("="));
  Edit1 = new DisplayCell(taskGroup, QStringLiteral("Edit1"), Panel1);
  Edit1->setGeometry(104, 20, answerWidth, 30);
  Edit1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(taskGroup, 0, 0, 1, 2);
  grid->addWidget(BuildDigitGroup(QStringLiteral("GroupBox2")), 0, 2, 2, 1);

  GroupBox4 = new QGroupBox(QStringLiteral("Result"), Panel1);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  GroupBox4->setFixedSize(groupWidth, 81);
  Label21 = DrillTextLine(GroupBox4, QStringLiteral("Label21"), 16, 20, groupWidth - 24);
  Label7 = DrillTextLine(GroupBox4, QStringLiteral("Label7"), 16, 40, groupWidth - 24);
  Label3 = DrillTextLine(GroupBox4, QStringLiteral("Label3"), 16, 60, groupWidth - 24);
  grid->addWidget(GroupBox4, 1, 0, 1, 2);

  auto* choice = new QGroupBox(QStringLiteral("Selection"), Panel1);
  choice->setObjectName(QStringLiteral("GroupBox1"));
  BuildChoice(choice, QStringLiteral("RadioButton1"), QStringLiteral("RadioButton4"));
  grid->addWidget(choice, 2, 0);
  GroupBox5 = new QGroupBox(QStringLiteral("Base - Exponent"), Panel1);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* inputs = new QHBoxLayout(GroupBox5);
  auto* label1 = new QLabel(QStringLiteral("Base"), GroupBox5);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Exponent"), GroupBox5);
  label2->setObjectName(QStringLiteral("Label2"));
  Ed_Wert1 = new MaskEdit(GroupBox5);
  Ed_Wert1->setObjectName(QStringLiteral("Ed_Wert1"));
  Ed_Wert1->setFixedWidth(45);
  Ed_Wert2 = new MaskEdit(GroupBox5);
  Ed_Wert2->setObjectName(QStringLiteral("Ed_Wert2"));
  Ed_Wert2->setFixedWidth(37);
  inputs->addWidget(label1);
  inputs->addWidget(Ed_Wert1);
  inputs->addWidget(label2);
  inputs->addWidget(Ed_Wert2);
  // eventFilter sees the events of these two inputs only because the window is installed on them
  // here.
  for (MaskEdit* edit : {Ed_Wert1, Ed_Wert2}) edit->installEventFilter(this);
  GroupBox5->hide();
  grid->addWidget(GroupBox5, 2, 1, 1, 2);

  BuildBottom();
  BuildMenus(QStringLiteral("&Examples"),
             {"BeispielZufllig1", "BeispielSelbstdefiniert1", "BeispielZuflligmitLsung1",
              "BeispielSelbstdefiniertmitLsung1"},
             {"&Random example", "Self-defined example", "Random example with solution",
              "Self-defined example with solution"});
  resize(458, 350);
}

void TForm357::FormCreate() {
  AdjustFormLayout(this, 0, 20, 4, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5"});
  Label21->clear();
  Label7->clear();
  SetDecimalEditMasks({Ed_Wert1, Ed_Wert2}, QStringLiteral("9;1; "));
  Ed_Wert1->SetText(QStringLiteral("3"));
  Ed_Wert2->SetText(QStringLiteral("6"));
  AlignMaskEditTextsOrZero({Ed_Wert1, Ed_Wert2});
  NewTask();
}

void TForm357::ChoiceChanged(bool selfDefined) {
  DrillWindow::ChoiceChanged(selfDefined);
  GroupBox5->setVisible(selfDefined);
}

// Builds the task in a local variable and stores it only when both inputs have passed. A missing
// number or a base of 14 returns early, with the former task, its labels and the typed digits
// untouched.
void TForm357::NewTask() {
  ReseedDrillRandom();
  WrittenPowerTask task{RandomBelow(13), RandomBelow(13)};
  if (SelfDefined()) {
    const std::optional<int> base = InputNumber(Ed_Wert1);
    if (!base) return;
    if (*base > kMaxTyped) {
      ShowCatalogMessage(243, {QString()}, MsgInformation);
      return;
    }
    task.base = *base;
    const std::optional<int> exponent = InputNumber(Ed_Wert2);
    if (!exponent) return;
    if (*exponent > kMaxTyped) {
      ShowCatalogMessage(243, {QString()}, MsgInformation);
      return;
    }
    task.exponent = *exponent;
  }
  task_ = task;
  Label18->setText(IntegerText(task_.base));
  // No layout manages the task group, so the label has to be resized by hand when its number goes
  // from one digit to two.
  Label18->adjustSize();
  Label19->setText(IntegerText(task_.exponent));
  Label19->adjustSize();
  Label3->clear();
  Edit1->clear();
  Label7->clear();
  Label21->clear();
}

// The number of digits already typed is the index of the digit expected next. For 3 to the power
// 6, which is 729, with "7" in the box, index 1 holds 2: key 2 gives "72", and other keys change
// nothing.
void TForm357::DigitPressed(int digit) {
  const QString power = task_.PowerDigits();
  const QString typed = Edit1->text();
  // The length test has to come first: once the power is complete, the index typed.size() would
  // lie past its end.
  if (typed.size() >= power.size() || power[typed.size()].digitValue() != digit) return;
  Edit1->setText(typed + IntegerText(digit));
  if (Edit1->text() == power) {
    Label21->setText(QStringLiteral("Successfully solved !"));
    ShowResult();
  }
}

// Leaves Edit1 as it is, so typing can go on after the solution is shown; completing the power
// then calls this again and the heading changes to praise.
void TForm357::ShowResult() {
  if (task_.exponent == 0) {
    Label7->setText(task_.ResultLine());
    Label3->clear();
  } else {
    const QString full = task_.ResultLine();
    // The full line must be narrower than the group less 30 pixels, so below 259 in a group 289
    // wide. Otherwise it is split over two labels, the product above and the equals sign with the
    // power below.
    if (QFontMetrics(font()).horizontalAdvance(full) < GroupBox4->width() - 30) {
      Label7->setText(full);
      Label3->clear();
    } else {
      Label7->setText(task_.RepeatedProduct());
      Label3->setText(QStringLiteral(" = ") + task_.PowerDigits());
    }
  }
  // Praise only where the power was typed; Result shows the solution.
  Label21->setText(Edit1->text() == task_.PowerDigits() ? QStringLiteral("Successfully solved !") : QStringLiteral("Solution:"));
}

void TForm357::RunExample(int index) {
  RunDrillExample(index, [this] {
    Ed_Wert1->SetText(QStringLiteral("5"));
    Ed_Wert2->SetText(QStringLiteral("2"));
  });
}

// The input handling gets its turn first, then the event goes on to the base class in each case,
// and the base class's answer alone decides whether it is consumed.
bool TForm357::eventFilter(QObject* watched, QEvent* event) {
  NumberInputEvent(watched, event, {Ed_Wert1, Ed_Wert2}, QStringLiteral("99;1; "),
                   [this](MaskEdit* edit) { LeaveNumberInput(edit, QStringLiteral("1"), 2); });
  return DrillWindow::eventFilter(watched, event);
}

}  // namespace kv
