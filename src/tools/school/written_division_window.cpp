/*
 * Runs the written division drill: the pupil enters the quotient from its leading digit while the
 * solution is drawn beside it. NewTask takes a typed or random task, clears the answer and places
 * the cells behind the task text. DigitPressed checks each digit, adds it to entered_ and has
 * DrawDivisionSteps repaint the picture with two lines per entered digit. ShowResult draws all
 * lines at once and then enters the missing digits through DigitPressed. Painting needs the image
 * that FormCreate makes, and pictureReady_ guards the time before that.
 */
#include "tools/school/written_division_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/types.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm355> Form355;

namespace {

constexpr const char* kDivisionCellNames[7] = {"Edit3", "Edit2", "Edit1", "Edit4", "Edit5", "Edit6", "Edit7"};
constexpr QRgb kPictureColour = 0xDEDFDE;


}  // namespace

DivisionPicture::DivisionPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox1"));
  // The same size as the image made in FormCreate, which is painted unscaled at the corner; change
  // both together.
  setFixedSize(225, 313);
}

void DivisionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The image is null until FormCreate has run, and the widget then paints nothing of its own.
  if (!image.isNull()) painter.drawImage(0, 0, image);
}

TForm355::TForm355(QWidget* parent) : DrillWindow(parent) {
  setObjectName(kWrittenDivisionWindow.ObjectName());
  setWindowTitle(QStringLiteral("Written division"));
  auto* grid = new QGridLayout(Panel1);

  auto* taskGroup = new QGroupBox(QStringLiteral("Task"), Panel1);
  taskGroup->setObjectName(QStringLiteral("GroupBox6"));
  taskGroup->setFixedSize(425, 73);
  Label18 = DrillDigitLabel(taskGroup, QStringLiteral("Label18"), 8, 32);
  for (int i = 0; i < 7; ++i) {
    auto* cell = new DisplayCell(taskGroup, QLatin1String(kDivisionCellNames[i]), Panel1);
    // Only a first position: NewTask moves the cells to the end of the task text. Index 0 is the
    // leading quotient digit here.
    cell->setGeometry(200 + 32 * i, 24, 25, 30);
    cell->setVisible(i == 0);
    cells_[size_t(i)] = cell;
  }
  Lbl_Rest = DrillTextLine(taskGroup, QStringLiteral("Lbl_Rest"), 352, 32, 260);
  Lbl_Rest->resize(70, 14);
  grid->addWidget(taskGroup, 0, 0, 1, 2);

  auto* result = new QGroupBox(QStringLiteral("Result"), Panel1);
  result->setObjectName(QStringLiteral("GroupBox7"));
  result->setFixedSize(289, 89);
  Label7 = DrillTextLine(result, QStringLiteral("Label7"), 16, 24, 260);
  Label20 = DrillTextLine(result, QStringLiteral("Label20"), 16, 52, 260);
  grid->addWidget(result, 1, 0);
  grid->addWidget(BuildDigitGroup(QStringLiteral("GroupBox4")), 1, 1, 3, 1);

  auto* choice = new QGroupBox(QStringLiteral("Selection"), Panel1);
  choice->setObjectName(QStringLiteral("GroupBox1"));
  BuildChoice(choice, QStringLiteral("RadioButton1"), QStringLiteral("RadioButton4"));
  grid->addWidget(choice, 2, 0);

  auto* sizes = new QWidget(Panel1);
  auto* sizeColumn = new QVBoxLayout(sizes);
  sizeColumn->setContentsMargins(0, 0, 0, 0);
  GroupBox3 = new QGroupBox(QStringLiteral("Divisor"), sizes);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* divisorRow = new QHBoxLayout(GroupBox3);
  const char* const divisorNames[3] = {"RadioButton6", "RadioButton7", "RadioButton8"};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("%1-digit").arg(i + 2), GroupBox3);
    radio->setObjectName(QLatin1String(divisorNames[i]));
    // Set before the connect, so the preset choice does not start a task while the window is still
    // being built.
    radio->setChecked(i == 0);
    // Only the button switched on reacts, so a change of size draws one task and not two.
    connect(radio, &QRadioButton::toggled, this, [this](bool on) { if (on) NewTask(); });
    divisorRow->addWidget(radio);
    divisorSizes_[size_t(i)] = radio;
  }
  GroupBox2 = new QGroupBox(QStringLiteral("Dividend"), sizes);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* dividendRow = new QHBoxLayout(GroupBox2);
  const char* const dividendNames[4] = {"RadioButton2", "RadioButton3", "RadioButton9", "RadioButton10"};
  // At most seven digits: a longer dividend over a one-digit divisor has more quotient digits than cells.
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("%1-digit").arg(i + 4), GroupBox2);
    radio->setObjectName(QLatin1String(dividendNames[i]));
    // Index 2 is the 6-digit dividend, the same as the fallback in NewTask.
    radio->setChecked(i == 2);
    connect(radio, &QRadioButton::toggled, this, [this](bool on) { if (on) NewTask(); });
    dividendRow->addWidget(radio);
    dividendSizes_[size_t(i)] = radio;
  }
  GroupBox5 = new QGroupBox(QStringLiteral("Number input"), sizes);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* inputs = new QGridLayout(GroupBox5);
  auto* label1 = new QLabel(QStringLiteral("Dividend"), GroupBox5);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Divisor"), GroupBox5);
  label2->setObjectName(QStringLiteral("Label2"));
  Ed_Wert1 = new MaskEdit(GroupBox5);
  Ed_Wert1->setObjectName(QStringLiteral("Ed_Wert1"));
  Ed_Wert2 = new MaskEdit(GroupBox5);
  Ed_Wert2->setObjectName(QStringLiteral("Ed_Wert2"));
  inputs->addWidget(label1, 0, 0);
  inputs->addWidget(Ed_Wert1, 0, 1);
  inputs->addWidget(label2, 1, 0);
  inputs->addWidget(Ed_Wert2, 1, 1);
  for (MaskEdit* edit : {Ed_Wert1, Ed_Wert2}) edit->installEventFilter(this);
  GroupBox5->hide();
  sizeColumn->addWidget(GroupBox3);
  sizeColumn->addWidget(GroupBox2);
  sizeColumn->addWidget(GroupBox5);
  grid->addWidget(sizes, 3, 0);

  auto* solution = new QGroupBox(QStringLiteral("Solution method"), Panel1);
  solution->setObjectName(QStringLiteral("GroupBox8"));
  auto* solutionBox = new QVBoxLayout(solution);
  PaintBox1 = new DivisionPicture(solution);
  solutionBox->addWidget(PaintBox1);
  grid->addWidget(solution, 0, 2, 4, 1);

  BuildBottom();
  BuildMenus(QStringLiteral("&Example"),
             {"Beispiel11", "Beispiel21", "Beispiel31", "BeispielSelbstdefiniertmitLsung1"},
             {"&Random example", "Self-defined example", "Random example with solution",
              "Self-defined example with solution"});
  resize(716, 467);
}

void TForm355::FormCreate() {
  AdjustFormLayout(this, 0, 20, 7,
                   {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Groupbox6", "Groupbox7", "Groupbox8"});
  SetDecimalEditMasks({Ed_Wert1}, QStringLiteral("9999999;1; "));
  SetDecimalEditMasks({Ed_Wert2}, QStringLiteral("99;1; "));
  Ed_Wert1->SetText(QStringLiteral("123456"));
  Ed_Wert2->PlaceText(QStringLiteral("123"));
  AlignMaskEditTextsOrZero({Ed_Wert1, Ed_Wert2});
  // pictureReady_ is still false here, so this first task sets its heading text but paints
  // nothing. The picture starts as a plain area.
  NewTask();
  PaintBox1->image = QImage(225, 313, QImage::Format_RGB32);
  PaintBox1->image.fill(kPictureColour);
  // Set only once the image exists, because the drawing methods open a painter on it.
  pictureReady_ = true;
}

// The size groups and the input group exclude each other, so only the controls that shape the next
// task are on view.
void TForm355::ChoiceChanged(bool selfDefined) {
  DrillWindow::ChoiceChanged(selfDefined);
  GroupBox2->setVisible(!selfDefined);
  GroupBox3->setVisible(!selfDefined);
  GroupBox5->setVisible(selfDefined);
}

void TForm355::ShowDivisorZeroMessage() {
  ShowPlainMessage(QStringLiteral("The divisor is 0: a division by 0 has no result. Type a divisor from 1 on."));
  FocusRefusedField(Ed_Wert2);
}

// Returns true only for a divisor from 1 up to the dividend. On false the task may be partly
// filled, and NewTask drops it.
bool TForm355::ReadSelfDefined(WrittenDivisionTask& task) {
  const std::optional<int> dividend = InputNumber(Ed_Wert1);
  if (!dividend) return false;
  const std::optional<int> divisor = InputNumber(Ed_Wert2);
  if (!divisor) return false;
  task.dividend = *dividend;
  task.divisor = *divisor;
  // Tested on its own first: 0 is not greater than the dividend, so the next check would let it
  // through and the quotient would divide by it.
  if (task.divisor == 0) {
    ShowDivisorZeroMessage();
    return false;
  }
  // Makes the quotient at least 1, without which Lines would return no steps. A negative dividend
  // is refused here too, being smaller than any divisor left at this point. Equal numbers pass
  // with quotient 1.
  if (task.divisor > task.dividend || task.divisor < 0) {
    ShowCatalogMessage(241, {QString()}, MsgInformation);
    return false;
  }
  return true;
}

// Clears the answer before it reads the input. A refused input therefore leaves the earlier task_
// in place with nothing entered.
void TForm355::NewTask() {
  for (QLabel* l : {Lbl_Rest, Label20, Label7}) l->clear();
  showAllSteps_ = false;
  for (int i = 0; i < 7; ++i) {
    cells_[size_t(i)]->clear();
    cells_[size_t(i)]->setVisible(i == 0);
  }
  entered_.clear();
  WrittenDivisionTask task;
  if (SelfDefined()) {
    // The reader has already told the user why.
    if (!ReadSelfDefined(task)) return;
  } else {
    int dividend = 6, divisor = 2;
    for (int i = 0; i < 4; ++i)
      if (dividendSizes_[size_t(i)]->isChecked()) dividend = i + 4;
    for (int i = 0; i < 3; ++i)
      if (divisorSizes_[size_t(i)]->isChecked()) divisor = i + 2;
    task = RandomDivisionTask(dividend, divisor);
  }
  task_ = task;
  Label18->setText(task_.TaskText());
  // The label must take its new size first, as the cells are placed by its width.
  Label18->adjustSize();
  const int first = Label18->x() + Label18->width() + 10;
  // A cell is 25 wide, so steps of 32 leave a gap of 7.
  for (int i = 0; i < 7; ++i) cells_[size_t(i)]->move(first + 32 * i, 24);
  drawn_.clear();
  // Has to be set before the drawing call, which paints heading_ and not the task itself.
  heading_ = task_.TaskText();
  if (pictureReady_) DrawHeadingOnly();
}

// Callers must make sure that the image exists; unlike DrawDivisionSteps, this method does not
// check.
void TForm355::DrawHeadingOnly() {
  PaintBox1->image.fill(kPictureColour);
  QPainter painter(&PaintBox1->image);
  DrawHeading(painter);
  PaintBox1->update();
}

// The heading in bold, made smaller where the complete heading with its remainder would run past the
// picture's right edge.
void TForm355::DrawHeading(QPainter& painter) const {
  QFont bold = font();
  bold.setBold(true);
  // The text starts 5 pixels from the left and keeps 2 free on the right, which leaves 218 of 225.
  const int room = PaintBox1->image.width() - 5 - 2;
  // QFontInfo gives the size really in use, while a font set in points reports no pixel size of
  // its own. Shrinking ends at 6 pixels, so a very long heading can still be cut off.
  for (int pixels = QFontInfo(bold).pixelSize(); pixels > 6 && QFontMetrics(bold).horizontalAdvance(heading_) > room;)
    bold.setPixelSize(--pixels);
  // Save and restore keep the reduced font and the pen from reaching the caller's later drawing.
  painter.save();
  painter.setFont(bold);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(5, QFontMetrics(bold).ascent()), heading_);
  painter.restore();
}

// Repaints everything from task_ and entered_ on each call, so no earlier drawing has to be kept
// or corrected.
void TForm355::DrawDivisionSteps() {
  if (!pictureReady_) return;
  const bool complete = showAllSteps_ || entered_.size() == task_.QuotientDigits().size();
  heading_ = task_.Heading(entered_, complete);
  const std::vector<DivisionLine> lines = task_.Lines();
  // Each entered digit uncovers its subtraction and the remainder below it. With "46" entered for
  // 573491 : 123, the lines "-492", "814", "-738" and "769" appear.
  const size_t shown = showAllSteps_ ? lines.size() : std::min(lines.size(), size_t(2 * entered_.size()));
  drawn_.clear();
  PaintBox1->image.fill(kPictureColour);
  QPainter painter(&PaintBox1->image);
  const QFontMetrics measure(font());  // widths in the window's own font, text drawn bold
  QFont bold = font();
  bold.setBold(true);
  DrawHeading(painter);
  painter.setFont(bold);
  painter.setPen(Qt::black);
  const int ascent = QFontMetrics(bold).ascent();
  const QString d = QString::number(task_.dividend);
  auto prefixWidth = [&](int digits) {
    if (digits <= d.size()) return measure.horizontalAdvance(d.left(digits));
    // The final remainder has a prefix one longer than the dividend; the width of a 0 stands in
    // for the digit that is not there.
    return measure.horizontalAdvance(d) + measure.horizontalAdvance(QStringLiteral("0"));
  };
  int lastX = 0, ruleStart = 0;
  QString lastText;
  for (size_t i = 0; i < shown; ++i) {
    const int lineNo = int(i) + 1;
    const DivisionLine& line = lines[i];
    const int width = measure.horizontalAdvance(line.text);
    // An even line first takes the right edge of the subtraction above it, because the rule
    // belongs to that subtraction. An even line number means i is at least 1, so the index i - 1
    // is valid.
    int right = prefixWidth(lineNo % 2 == 1 ? line.prefixDigits : lines[i - 1].prefixDigits);
    if (lineNo % 2 == 1) {
      ruleStart = lastX;
    } else {
      const int y = 20 * lineNo - 4;
      if (lineNo == 2) painter.drawLine(right + 5 - width, y, right + 10, y);
      else painter.drawLine(ruleStart, y, ruleStart + measure.horizontalAdvance(lastText), y);
      // The remainder itself ends one digit further right, under the digit brought down: "-492"
      // ends below 573 and "814" below 5734.
      right = prefixWidth(line.prefixDigits);
    }
    const int x = right + 5 - width;
    painter.drawText(QPoint(x, 20 * lineNo + ascent), line.text);
    lastX = x;
    lastText = line.text;
    drawn_ << line.text;
  }
  PaintBox1->update();
}

// The last visible cell counted from 1, which works because NewTask and DigitPressed show the
// cells in order without gaps.
int TForm355::CurrentCell() const {
  int k = 0;
  for (int i = 0; i < 7; ++i)
    if (cells_[size_t(i)]->isVisibleTo(cells_[size_t(i)]->parentWidget())) k = i + 1;
  return k;
}

void TForm355::DigitPressed(int digit) {
  const int k = CurrentCell();
  const QString q = task_.QuotientDigits();
  // The last cell stays visible after solving, so the length of entered_ is what stops further
  // digits from being appended.
  if (k < 1 || k > q.size() || entered_.size() >= q.size()) return;
  if (q[k - 1].digitValue() != digit) return;
  cells_[size_t(k - 1)]->setText(QString(q[k - 1]));
  // Must come before the drawing call, which derives the number of lines from entered_.
  entered_ += q[k - 1];
  if (k == q.size()) ShowSolved();
  else if (k < 7) cells_[size_t(k)]->show();
  DrawDivisionSteps();
}

void TForm355::ShowSolved() {
  Label7->setText(QStringLiteral("Successfully solved !"));
  Label20->setText(task_.ResultLine());
  Lbl_Rest->setText(QStringLiteral("Rem. ") + IntegerText(task_.Remainder()));
}

// With typed numbers the fields are checked again, and a refusal clears the result texts and ends
// before anything is drawn. task_ is not changed here.
void TForm355::ShowResult() {
  if (SelfDefined()) {
    WrittenDivisionTask typed;
    const std::optional<int> dividend = InputNumber(Ed_Wert1);
    if (!dividend) return;
    const std::optional<int> divisor = InputNumber(Ed_Wert2);
    if (!divisor) return;
    typed.dividend = *dividend;
    typed.divisor = *divisor;
    if (typed.divisor == 0) {
      Label20->clear();
      Label7->clear();
      ShowDivisorZeroMessage();
      return;
    }
    if (typed.divisor > typed.dividend || typed.divisor < 0) {
      Label20->clear();
      Label7->clear();
      ShowCatalogMessage(241, {QString()}, MsgInformation);
      return;
    }
  }
  // Taken before the replay below, which fills entered_ in any case.
  const bool solvedBefore = !entered_.isEmpty() && entered_.size() == task_.QuotientDigits().size();
  // The flag is on for this one drawing. If the task was already solved, the replay is ignored and
  // this full drawing is what remains.
  showAllSteps_ = true;
  DrawDivisionSteps();
  showAllSteps_ = false;
  // Digits already entered do not disturb the replay. For 4662 with the 4 in place, the second
  // cell wants a 6 and ignores the 4, then 6, 6 and 2 are accepted.
  for (const QChar c : task_.QuotientDigits()) DigitPressed(c.digitValue());
  Lbl_Rest->setText(QStringLiteral("Rem. ") + IntegerText(task_.Remainder()));
  // Where the window wrote the answer, no praise for it.
  if (!solvedBefore && !Label7->text().isEmpty()) Label7->setText(QStringLiteral("Solution:"));
}

// The typed example is 5689 : 1211 = 4 with remainder 845, a quotient of one digit. The random
// ones select a 2-digit divisor and a 6-digit dividend; each button that really changes draws a
// task through its toggled handler.
void TForm355::RunExample(int index) {
  RunDrillExample(
      index,
      [this] {
        Ed_Wert1->SetText(QStringLiteral("5689"));
        Ed_Wert2->PlaceText(QStringLiteral("1211"));
      },
      [this] {
        divisorSizes_[0]->setChecked(true);
        dividendSizes_[2]->setChecked(true);
      });
}

bool TForm355::eventFilter(QObject* watched, QEvent* event) {
  NumberInputEvent(watched, event, {Ed_Wert1, Ed_Wert2}, QStringLiteral("999999;1; "), [this](MaskEdit* edit) {
    if (edit == Ed_Wert1)
      LeaveNumberInput(edit, QStringLiteral("100"), 8);
    else
      // A divisor 0 stays as typed, so that the task is refused with its reason instead of becoming a division by 1.
      LeaveNumberInput(edit, QStringLiteral("10"), 4, QStringLiteral("999999;1; "), false);
  });
  // The base class's answer alone decides whether the event is consumed.
  return DrillWindow::eventFilter(watched, event);
}

}  // namespace kv
