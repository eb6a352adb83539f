// The window "Long arithmetics": a calculator for whole numbers of any length.
#include "tools/numbers/long_arithmetic_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

// The memory is held as text outside the window, so the registered state reset can clear it
// without a window being open.
QString LongMemory;
QPointer<TForm339> Form339;

namespace {

constexpr int kLongHelpContext = 26700;

// This constant exists only for its initialisation, which registers the reset at program start. It
// has to stay below LongMemory, so that the text is constructed before anything can clear it.
[[maybe_unused]] const bool longMemoryResetRegistered = RegisterStateReset([] { LongMemory.clear(); });

}  // namespace

TForm339::TForm339(QWidget* parent)
    : NumberWindowFrame(kLongArithmeticWindow.ObjectName(), QStringLiteral("Long arithmetics"), QString(), kLongHelpContext,
                        parent) {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &Addition"),
          [this] { RunExample(LongButton::Add); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &Division"),
          [this] { RunExample(LongButton::Divide); });
  AddPrintMenu({});
  AddHelpAndClose();

  auto edit = [this](QWidget* parent, const char* name, bool readOnly) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    // All four fields are watched, since eventFilter works out from their focus events which
    // operand the keys write to.
    e->installEventFilter(this);
    return e;
  };
  auto* operands = new QGroupBox(this);
  operands->setObjectName(QStringLiteral("Groupbox1"));
  auto* g1 = new QGridLayout(operands);
  g1->addWidget(new QLabel(QStringLiteral("Number 1:"), operands), 0, 0);
  Edit5 = edit(operands, "Edit5", false);
  g1->addWidget(Edit5, 0, 1);
  g1->addWidget(new QLabel(QStringLiteral("Number 2:"), operands), 1, 0);
  Edit6 = edit(operands, "Edit6", false);
  g1->addWidget(Edit6, 1, 1);
  Root()->addWidget(operands);

  auto* results = new QGroupBox(this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* g2 = new QGridLayout(results);
  auto* label3 = new QLabel(QStringLiteral("Result:"), results);
  label3->setObjectName(QStringLiteral("Label3"));
  g2->addWidget(label3, 0, 0);
  Edit1 = edit(results, "Edit1", true);
  g2->addWidget(Edit1, 0, 1);
  Lbl_Rest = new QLabel(QStringLiteral("Remainder:"), results);
  Lbl_Rest->setObjectName(QStringLiteral("Lbl_Rest"));
  g2->addWidget(Lbl_Rest, 1, 0);
  Ed_Rest = edit(results, "Ed_Rest", true);
  g2->addWidget(Ed_Rest, 1, 1);
  // The remainder row keeps its room while hidden, so the keys below stay where they are.
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Rest, Ed_Rest}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  // Hidden until a division succeeds; Btn_AddiClick switches the row on and off.
  Lbl_Rest->hide();
  Ed_Rest->hide();
  Root()->addWidget(results);

  auto button = [](QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Keys that take no focus leave the cursor in the operand field, so typing and clicking can be
    // mixed.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  auto* keys = new QHBoxLayout;
  auto* operations = new QGroupBox(this);
  operations->setObjectName(QStringLiteral("Groupbox3"));
  auto* g3 = new QGridLayout(operations);
  // The position in this table is cast to LongButton, so it must follow the order of that enum.
  // Btn_AddiClick uses the same number as an index into kOperations.
  const struct {
    const char* name;
    const char* caption;
  } ops[] = {{"Btn_Addi", "+"},     {"Btn_Sub", "\u2212"},  {"Btn_Multi", "\u00D7"}, {"Btn_Div", "\u00F7"},
             {"Btn_Quadrat", "x\u00B2"}, {"Btn_ggT", "G.C.F"}, {"Btn_kgV", "L.C.M"},  {"Btn_Fak", "!"}};
  for (int i = 0; i < 8; ++i) {
    QPushButton* b = button(operations, QString::fromLatin1(ops[i].name), QString::fromUtf8(ops[i].caption));
    connect(b, &QPushButton::clicked, this, [this, i] { Btn_AddiClick(LongButton(i)); });
    operationButtons_[std::size_t(i)] = b;
    g3->addWidget(b, i / 4, i % 4);
  }
  keys->addWidget(operations);
  auto* digits = new QGroupBox(this);
  digits->setObjectName(QStringLiteral("Groupbox4"));
  auto* g4 = new QGridLayout(digits);
  for (int d = 0; d <= 9; ++d) {
    QPushButton* b = button(digits, QStringLiteral("Btn_Zahl_%1").arg(d), IntegerText(d));
    const QChar digit = QChar(u'0' + d);
    connect(b, &QPushButton::clicked, this, [this, digit] { Btn_Zahl_7Click(digit); });
    digitButtons_[std::size_t(d)] = b;
    // Lays the digits out like a number pad, with 0 across the bottom row. For 7 the row is 2 -
    // 6/3 = 0 and the column 6 % 3 = 0; for 5 the row is 2 - 4/3 = 1 and the column 1.
    if (d == 0)
      g4->addWidget(b, 3, 0, 1, 3);
    else
      g4->addWidget(b, 2 - (d - 1) / 3, (d - 1) % 3);
  }
  keys->addWidget(digits);
  auto* memory = new QGroupBox(this);
  memory->setObjectName(QStringLiteral("Groupbox5"));
  auto* g5 = new QGridLayout(memory);
  Btn_Mem_In = button(memory, QStringLiteral("Btn_Mem_In"), QStringLiteral("M in"));
  connect(Btn_Mem_In, &QPushButton::clicked, this, [this] { Btn_Mem_InClick(); });
  Btn_Mem_R = button(memory, QStringLiteral("Btn_Mem_R"), QStringLiteral("MR"));
  connect(Btn_Mem_R, &QPushButton::clicked, this, [this] { Btn_Mem_RClick(); });
  Btn_Mem_Clear = button(memory, QStringLiteral("Btn_Mem_Clear"), QStringLiteral("MC"));
  connect(Btn_Mem_Clear, &QPushButton::clicked, this, [this] { Btn_Mem_ClearClick(); });
  Btn_Loesch_Alles = button(memory, QStringLiteral("Btn_Loesch_Alles"), QStringLiteral("C"));
  // C also clears the memory, CE below leaves it alone.
  connect(Btn_Loesch_Alles, &QPushButton::clicked, this, [this] { Btn_Loesch_AllesClick(true); });
  Btn_Loesch_Eingabe = button(memory, QStringLiteral("Btn_Loesch_Eingabe"), QStringLiteral("CE"));
  connect(Btn_Loesch_Eingabe, &QPushButton::clicked, this, [this] { Btn_Loesch_AllesClick(false); });
  g5->addWidget(Btn_Mem_In, 0, 0);
  g5->addWidget(Btn_Mem_R, 1, 0);
  g5->addWidget(Btn_Mem_Clear, 2, 0);
  g5->addWidget(Btn_Loesch_Alles, 0, 1);
  g5->addWidget(Btn_Loesch_Eingabe, 1, 1);
  keys->addWidget(memory);
  Root()->addLayout(keys);

  auto* bottom = new QHBoxLayout;
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image3"));
  help->setText(QStringLiteral("?"));
  help->setFocusPolicy(Qt::NoFocus);
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(help);
  bottom->addStretch(1);
  Btn_Fertig = button(this, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  bottom->addWidget(Btn_Fertig);
  Root()->addLayout(bottom);
}

void TForm339::FormCreate() {
  AdjustFormLayout(this, 0, 20, 5, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Groupbox6"});
  LongMemory.clear();
}

// Sets focused_ directly instead of waiting for the focus event, which does not arrive while the
// window is inactive. Null only forgets the target. The cursor goes to the end without a
// selection, so the next typed digit is appended and replaces nothing.
void TForm339::FocusOperand(QLineEdit* edit) {
  focused_ = edit;
  if (!edit) return;
  edit->setFocus(Qt::OtherFocusReason);
  edit->setCursorPosition(int(edit->text().size()));
}

// Both result fields are emptied before any check, so a refused or incomplete input never stands
// beside an old result.
void TForm339::Btn_AddiClick(LongButton button) {
  Edit1->clear();
  Ed_Rest->clear();
  const QString n1 = Edit5->text().trimmed(), n2 = Edit6->text().trimmed();
  // The factorial works on the operand that last had the focus and writes its result back there: 5
  // becomes 120. Pressing again gives 120! with 199 digits, and a third press is refused with
  // message 233. Without a target field nothing happens.
  if (button == LongButton::Factorial) {
    QLineEdit* operand = focused_;
    if (!operand) return;
    const QString text = operand->text().trimmed();
    if (text.size() > 3) {
      // The number stays for the user to mend, as a refused sign does.
      ShowCatalogMessage(233, {QString()}, MsgError);
      FocusOperand(operand);
      return;
    }
    FocusOperand(operand);
    if (text.isEmpty()) return;
    // The length has been checked above, so only 234 can come back here, for texts such as "-5" or
    // "1a".
    const LongResult r = LongFactorial(text);
    if (r.message) {
      ShowCatalogMessage(r.message, {QString()}, MsgError);
      return;
    }
    Lbl_Rest->hide();
    Ed_Rest->hide();
    operand->setText(r.result);
    FocusOperand(operand);
    return;
  }
  // A missing operand ends the calculation quietly; a malformed one gets a message.
  if (n1.isEmpty() || n2.isEmpty()) return;
  if (!IsIntegerText(n1) || !IsIntegerText(n2)) {
    ShowCatalogMessage(234, {QString()}, MsgError);
    return;
  }
  const bool basic = button == LongButton::Add || button == LongButton::Subtract ||
                     button == LongButton::Multiply || button == LongButton::Divide;
  // After one of the four basic operations the entry moves on from Number 1 to Number 2. The other
  // operations leave the focus alone.
  if (basic && focused_ == Edit5) FocusOperand(Edit6);
  static constexpr LongOperation kOperations[] = {LongOperation::Add,    LongOperation::Subtract,
                                                  LongOperation::Multiply, LongOperation::Divide,
                                                  LongOperation::Square, LongOperation::Gcd,
                                                  LongOperation::Lcm};
  // The index stays inside the seven entries because the factorial, the eighth button, has already
  // returned.
  const LongResult r = LongCompute(kOperations[int(button)], n1, n2);
  // Both operands were checked above, so the refusal left is 109, a division by zero. The
  // remainder row then stays as visible as it was before.
  if (r.message) {
    ShowCatalogMessage(r.message, {QString()}, MsgError);
    return;
  }
  const bool division = button == LongButton::Divide;
  Lbl_Rest->setVisible(division);
  Ed_Rest->setVisible(division);
  Edit1->setText(r.result);
  if (division) Ed_Rest->setText(r.remainder);
}

// Digits go to the end of the target field wherever the cursor stands. With no target, Number 1
// becomes it, so focused_ is set before it is used.
void TForm339::Btn_Zahl_7Click(QChar digit) {
  if (!focused_) FocusOperand(Edit5);
  focused_->setText(AppendOperandDigit(focused_->text(), digit));
  FocusOperand(focused_);
}

// Takes over only the result field; when that is empty, the memory becomes empty too.
void TForm339::Btn_Mem_InClick() { LongMemory = Edit1->text().trimmed(); }

void TForm339::Btn_Mem_RClick() {
  if (!focused_) FocusOperand(Edit5);
  // The memory replaces the whole operand instead of being appended, so an empty memory empties
  // the field.
  focused_->setText(LongMemory);
  FocusOperand(focused_);
}

void TForm339::Btn_Mem_ClearClick() { LongMemory.clear(); }

void TForm339::Btn_Loesch_AllesClick(bool memoryToo) {
  for (QLineEdit* e : {Edit5, Edit6, Edit1, Ed_Rest}) e->clear();
  if (memoryToo) LongMemory.clear();
}

// Clears the memory as well, like C. Number 1 does not fit into 64 bits; the sum of the two is
// 53440771212447989136.
void TForm339::RunExample(LongButton button) {
  Btn_Loesch_AllesClick(true);
  Edit5->setText(QStringLiteral("53440771211213411245"));
  Edit6->setText(QStringLiteral("1234577891"));
  Btn_AddiClick(button);
}

// Keeps focused_ on the operand entered last. Entering a result field drops the target, because
// results must not be overwritten by the keys; the next digit then goes to Number 1. Focus moving
// anywhere else leaves the target unchanged.
bool TForm339::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == Edit5 || watched == Edit6)
      focused_ = static_cast<QLineEdit*>(watched);
    else if (watched == Edit1 || watched == Ed_Rest)
      focused_ = nullptr;
  }
  return NumberWindowFrame::eventFilter(watched, event);
}

}  // namespace kv
