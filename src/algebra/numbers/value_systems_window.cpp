// The window "Value systems".
#include "algebra/numbers/value_systems_window.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "algebra/algebra_window_parts.h"
#include "algebra/numbers/number_window_parts.h"
#include "core/window_keys.h"

namespace kv {

QPointer<Tform242> Form242;

namespace {

TopicWindowRow ValueSystemsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kValueSystemsWindow, QStringLiteral("Value systems"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kValueSystemsHelp;
  row.printMode = kValueSystemsPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutShift = 20;
  return row;
}

const char* const kDigitButtonNames[16] = {"Btn_Zahl_0", "Btn_Zahl_1", "Btn_Zahl_2", "Btn_Zahl_3",
                                           "Btn_Zahl_4", "Btn_Zahl_5", "Btn_Zahl_6", "Btn_Zahl_7",
                                           "Btn_Zahl_8", "Btn_Zahl_9", "Btn_A",      "Btn_B",
                                           "Btn_C",      "Btn_D",      "Btn_E",      "Btn_F"};

QPushButton* CalculatorButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // The keys belong to the calculator, not to a focused button.
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumSize(44, 32);
  return button;
}

}  // namespace

Tform242::Tform242(QWidget* parent) : TopicWindowFrame(ValueSystemsRow(), parent) {
  BuildControls();
  BuildMenus();
}

void Tform242::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* keypad = new QWidget(Pan_Oben);
  auto* left = new QVBoxLayout(keypad);
  left->setContentsMargins(0, 0, 0, 0);
  Lbl_Anzeig = NewNamedLabel(keypad, "Lbl_Anzeig", QStringLiteral("0"));
  Lbl_Anzeig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl_Anzeig->setFrameShape(QFrame::Panel);
  Lbl_Anzeig->setFrameShadow(QFrame::Sunken);
  Lbl_Anzeig->setMinimumHeight(34);
  Lbl_Anzeig->setAutoFillBackground(true);
  QPalette white = Lbl_Anzeig->palette();
  white.setColor(QPalette::Window, Qt::white);
  Lbl_Anzeig->setPalette(white);
  QFont large = Lbl_Anzeig->font();
  large.setPointSize(large.pointSize() + 4);
  large.setBold(true);
  Lbl_Anzeig->setFont(large);
  left->addWidget(Lbl_Anzeig);
  auto* baseRow = new QHBoxLayout;
  baseRow->addWidget(new QLabel(QStringLiteral("Base:"), keypad));
  Sp_Rang = new QSpinBox(keypad);
  Sp_Rang->setObjectName(QStringLiteral("Sp_Rang"));
  Sp_Rang->setRange(2, 16);
  Sp_Rang->setValue(16);
  Sp_Rang->findChild<QLineEdit*>()->setReadOnly(true);
  Sp_Rang->setFocusPolicy(Qt::NoFocus);
  baseRow->addWidget(Sp_Rang);
  baseRow->addStretch(1);
  left->addLayout(baseRow);

  auto* keys = new QGridLayout;
  // Digits in four rows: 0-3 … C-F, operators beside them.
  for (int d = 0; d < 16; ++d) {
    Btn_Digit[d] = CalculatorButton(keypad, kDigitButtonNames[d], QString::number(d, 16).toUpper());
    keys->addWidget(Btn_Digit[d], 3 - d / 4, d % 4);
    connect(Btn_Digit[d], &QPushButton::clicked, this, [this, d] { Btn_Zahl_7Click(d); });
  }
  Btn_Addi = CalculatorButton(keypad, "Btn_Addi", QStringLiteral("+"));
  Btn_Sub = CalculatorButton(keypad, "Btn_Sub", QStringLiteral("-"));
  Btn_Multi = CalculatorButton(keypad, "Btn_Multi", QStringLiteral("*"));
  Btn_Divi = CalculatorButton(keypad, "Btn_Divi", QStringLiteral("/"));
  Btn_Pos_Neg = CalculatorButton(keypad, "Btn_Pos_Neg", QStringLiteral("+/-"));
  Btn_Loesch_Alles = CalculatorButton(keypad, "Btn_Loesch_Alles", QStringLiteral("C"));
  Btn_Loesch_Eingabe = CalculatorButton(keypad, "Btn_Loesch_Eingabe", QStringLiteral("CE"));
  Btn_Gleich = CalculatorButton(keypad, "Btn_Gleich", QStringLiteral("="));
  keys->addWidget(Btn_Addi, 0, 4);
  keys->addWidget(Btn_Sub, 1, 4);
  keys->addWidget(Btn_Multi, 2, 4);
  keys->addWidget(Btn_Divi, 3, 4);
  keys->addWidget(Btn_Loesch_Alles, 0, 5);
  keys->addWidget(Btn_Loesch_Eingabe, 1, 5);
  keys->addWidget(Btn_Pos_Neg, 2, 5);
  keys->addWidget(Btn_Gleich, 3, 5);
  left->addLayout(keys);
  left->addStretch(1);
  top->addWidget(keypad);
  connect(Btn_Addi, &QPushButton::clicked, this, [this] { Btn_AddiClick(); });
  connect(Btn_Sub, &QPushButton::clicked, this, [this] { Btn_SubClick(); });
  connect(Btn_Multi, &QPushButton::clicked, this, [this] { Btn_MultiClick(); });
  connect(Btn_Divi, &QPushButton::clicked, this, [this] { Btn_DiviClick(); });
  connect(Btn_Gleich, &QPushButton::clicked, this, [this] { Btn_GleichClick(); });
  connect(Btn_Pos_Neg, &QPushButton::clicked, this, [this] { Btn_Pos_NegClick(); });
  connect(Btn_Loesch_Alles, &QPushButton::clicked, this, [this] { Btn_Loesch_AllesClick(); });
  connect(Btn_Loesch_Eingabe, &QPushButton::clicked, this, [this] { Btn_Loesch_EingabeClick(); });
  connect(Sp_Rang, &QSpinBox::valueChanged, this, [this] { Sp_RangChange(); });

  QGroupBox* protocol = NewNamedGroup(Pan_Oben, "Groupbox1", QStringLiteral("Protocol"));
  auto* protocolLayout = new QVBoxLayout(protocol);
  Memo1 = new QPlainTextEdit(protocol);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setMinimumWidth(300);
  Memo1->installEventFilter(this);
  protocolLayout->addWidget(Memo1);
  top->addWidget(protocol, 1);
  Root()->addWidget(Pan_Oben, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  resize(700, 380);
}

void Tform242::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel11"), QStringLiteral("Example &1"), [this] { Example(1); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Example(2); });
  AddPrintMenu();
  AddHelpItem();
}

void Tform242::StartState() { Sp_RangChange(); }

bool Tform242::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Pan_Oben->setFocus(Qt::OtherFocusReason);
  return TopicWindowFrame::event(e);
}

bool Tform242::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Memo1 && e->type() == QEvent::FocusIn) {
    Pan_Oben->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (watched == Memo1 && e->type() == QEvent::KeyPress && CalculatorKey(static_cast<QKeyEvent*>(e))) return true;
  return TopicWindowFrame::eventFilter(watched, e);
}

void Tform242::keyPressEvent(QKeyEvent* e) {
  if (CalculatorKey(e)) {
    e->accept();
    return;
  }
  TopicWindowFrame::keyPressEvent(e);
}

bool Tform242::CalculatorKey(const QKeyEvent* e) {
  const int key = e->key();
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    if (e->matches(QKeySequence::Copy)) {
      if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(Lbl_Anzeig->text());
      return true;
    }
    return false;
  }
  if (key == Qt::Key_Delete) {
    Btn_Loesch_AllesClick();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Equal) {
    calculator_.Equals(true);
    Show();
    return true;
  }
  int digit = -1;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) digit = key - Qt::Key_0;
  if (key >= Qt::Key_A && key <= Qt::Key_F) digit = 10 + key - Qt::Key_A;
  if (digit >= 0) {
    // A key whose button the base disabled does nothing.
    if (Btn_Digit[digit]->isEnabled()) Btn_Zahl_7Click(digit);
    return true;
  }
  switch (key) {
    case Qt::Key_Plus: Btn_AddiClick(); return true;
    case Qt::Key_Minus: Btn_SubClick(); return true;
    case Qt::Key_Asterisk: Btn_MultiClick(); return true;
    case Qt::Key_Slash: Btn_DiviClick(); return true;
    default: return false;
  }
}

void Tform242::Show() {
  Lbl_Anzeig->setText(calculator_.Display());
  const QString text = calculator_.Protocol().join(QLatin1Char('\n'));
  if (Memo1->toPlainText() != text) Memo1->setPlainText(text);
}

QStringList Tform242::ProtocolLines() const { return calculator_.Protocol(); }

void Tform242::Btn_Zahl_7Click(int digit) {
  calculator_.Digit(digit);
  Show();
}

void Tform242::Operator(ValueCalculator::Operator k) {
  calculator_.PressOperator(k);
  Show();
}

void Tform242::Btn_GleichClick() {
  calculator_.Equals(false);
  Show();
}

void Tform242::Btn_Pos_NegClick() {
  calculator_.PlusMinus();
  Show();
}

void Tform242::Btn_Loesch_AllesClick() {
  calculator_.ClearAll();
  Show();
}

void Tform242::Btn_Loesch_EingabeClick() {
  calculator_.ClearEntry();
  Show();
}

void Tform242::Sp_RangChange() {
  calculator_.SetBase(Sp_Rang->value());
  for (int d = 0; d < 16; ++d) Btn_Digit[d]->setEnabled(d < calculator_.Base());
  Show();
}

void Tform242::Example(int example) {
  Btn_Loesch_AllesClick();
  const int base = example == 1 ? 16 : 2;
  if (Sp_Rang->value() != base)
    Sp_Rang->setValue(base);
  else
    Sp_RangChange();
  const auto digits = [this](const char* text) {
    for (const char* c = text; *c; ++c) Btn_Zahl_7Click(DigitValue(QLatin1Char(*c)));
  };
  if (example == 1) {
    digits("7");
    Btn_AddiClick();
    digits("5");
    Btn_GleichClick();
    digits("C");
    Btn_MultiClick();
    digits("1A8");
    Btn_GleichClick();
  } else {
    digits("1001");
    Btn_AddiClick();
    digits("111");
    Btn_GleichClick();
    Btn_DiviClick();
    digits("10");
    Btn_GleichClick();
    Btn_SubClick();
    digits("1101");
    Btn_GleichClick();
  }
}

}  // namespace kv
