// The window "Calculator".
#include "tools/calculators/pocket_calculator_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "tools/calculators/calculator_menu.h"

namespace kv {

// Joins a grid of buttons, a display and the keyboard to one PocketCalculator, which does the
// arithmetic. AddKey registers a button under its name and hangs an action on it; the calculator
// buttons' actions go through Run, which performs one step on the calculator and then has
// ShowState copy its state to the labels. keyPressEvent looks up the button for a key and clicks
// it, so typing and clicking take the same path, while Enter calls a step of its own and Escape
// closes. FormActivate brings the status text, the calculator and the labels up to date when the
// window becomes active.
QPointer<TForm12> Form12;

namespace {

// Shared by the window's own help context and Hilfe1Click, so both refer to the same help entry.
constexpr int kHelpContext = 5000;

using Step = void (*)(PocketCalculator&);

// The name becomes the button's object name and its lookup name in Key(). The caption is just the
// text on the button, so it can change without touching the lookup. Both are read as Latin-1.
struct FunctionKey {
  const char* name;
  const char* caption;
  CalculatorFunction function;
};

// The fifteen function keys in their rows of three.
constexpr FunctionKey kFunctionKeys[] = {
    {"Btn_SIN", "SIN", CalculatorFunction::Sin},          {"Btn_COS", "COS", CalculatorFunction::Cos},
    {"Btn_TAN", "TAN", CalculatorFunction::Tan},          {"Btn_ARCSIN", "ARCSIN", CalculatorFunction::ArcSin},
    {"Btn_ARCCOS", "ARCCOS", CalculatorFunction::ArcCos}, {"Btn_ARCTAN", "ARCTAN", CalculatorFunction::ArcTan},
    {"SpeedButton3", "COT", CalculatorFunction::Cot},     {"Btn_Ln", "LN", CalculatorFunction::Ln},
    {"Btn_LOG", "LOG", CalculatorFunction::Log},          {"Btn_SINH", "SINH", CalculatorFunction::Sinh},
    {"Btn_COSH", "COSH", CalculatorFunction::Cosh},       {"Btn_TANH", "TANH", CalculatorFunction::Tanh},
    {"Btn_ARSINH", "ARSINH", CalculatorFunction::ArSinh}, {"Btn_ARCOSH", "ARCOSH", CalculatorFunction::ArCosh},
    {"Btn_ARTANH", "ARTANH", CalculatorFunction::ArTanh},
};

// The keyboard: a key code (and, for the digits, no Shift) gives the key it presses.
struct KeyboardRow {
  int key;
  // When set, the row is passed over while Shift is held. The other rows match with or without
  // Shift, since on some keyboards their characters need it.
  bool withoutShift;
  // Must be spelled exactly like the name given to AddKey: a name that Key() does not find makes
  // the key press do nothing, without a message.
  const char* button;
};
// Several key codes may share a button, as comma and period both press Btn_Komma. The search stops
// at the first row that matches.
constexpr KeyboardRow kKeyboard[] = {
    {Qt::Key_0, true, "Btn_Zahl_0"},         {Qt::Key_1, true, "Btn_Zahl_1"},
    {Qt::Key_2, true, "Btn_Zahl_2"},         {Qt::Key_3, true, "Btn_Zahl_3"},
    {Qt::Key_4, true, "Btn_Zahl_4"},         {Qt::Key_5, true, "Btn_Zahl_5"},
    {Qt::Key_6, true, "Btn_Zahl_6"},         {Qt::Key_7, true, "Btn_Zahl_7"},
    {Qt::Key_8, true, "Btn_Zahl_8"},         {Qt::Key_9, true, "Btn_Zahl_9"},
    {Qt::Key_Asterisk, false, "Btn_Multi"},  {Qt::Key_multiply, false, "Btn_Multi"},
    {Qt::Key_Slash, false, "Btn_Divi"},      {Qt::Key_division, false, "Btn_Divi"},
    {Qt::Key_Plus, false, "Btn_Addi"},       {Qt::Key_Minus, false, "Btn_Sub"},
    {Qt::Key_Comma, false, "Btn_Komma"},     {Qt::Key_Period, false, "Btn_Komma"},
    {Qt::Key_AsciiCircum, false, "Btn_Exponent"}, {Qt::Key_Dead_Circumflex, false, "Btn_Exponent"},
    {Qt::Key_ParenLeft, false, "Btn_Klamm_Auf"},  {Qt::Key_ParenRight, false, "Btn_Klamm_Zu"},
    {Qt::Key_Equal, false, "Btn_Gleich"},
};

}  // namespace

TForm12::TForm12(QWidget* parent) : QWidget(parent), calculator_(DecimalComma) {
  setObjectName(kPocketCalculatorWindow.ObjectName());
  setWindowTitle(QStringLiteral("Calculator"));
  SetFormHelpContext(this, kHelpContext);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  bsSkinMainMenuBar1 = AddCalculatorMenuBar(this, root, [this] { Hilfe1Click(); });

  auto* panel1 = new QFrame(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* display = new QHBoxLayout(panel1);
  Lbl_Anzeig = new QLabel(QStringLiteral("0"), panel1);
  Lbl_Anzeig->setObjectName(QStringLiteral("Lbl_Anzeig"));
  Lbl_Anzeig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl_Anzeig->setFrameShape(QFrame::Box);
  Lbl_Anzeig->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 13, true));
  Lbl_Anzeig->setMinimumHeight(28);
  display->addWidget(Lbl_Anzeig, 1);
  // Kept out of the layout and hidden: ShowState writes the calculator's Exact() text here, while
  // the user sees Lbl_Anzeig.
  Lbl_Exakt = new QLabel(QStringLiteral("0"), panel1);
  Lbl_Exakt->setObjectName(QStringLiteral("Lbl_Exakt"));
  Lbl_Exakt->setVisible(false);
  Lbl_Klamm = new QLabel(QStringLiteral("("), panel1);
  Lbl_Klamm->setObjectName(QStringLiteral("Lbl_Klamm"));
  Lbl_Klamm->setFrameShape(QFrame::Panel);
  Lbl_Klamm->setFixedWidth(24);
  Lbl_Klamm->setAlignment(Qt::AlignCenter);
  display->addWidget(Lbl_Klamm);
  Lbl_M = new QLabel(QStringLiteral("M"), panel1);
  Lbl_M->setObjectName(QStringLiteral("Lbl_M"));
  Lbl_M->setFrameShape(QFrame::Panel);
  Lbl_M->setFixedWidth(24);
  Lbl_M->setAlignment(Qt::AlignCenter);
  display->addWidget(Lbl_M);
  Lbl_Klamm->setVisible(false);
  Lbl_M->setVisible(false);
  panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  root->addWidget(panel1);

  auto* keys = new QHBoxLayout;
  // Makes a framed grid and appends it to the row, so the panels stand from left to right in the
  // order of these calls.
  const auto panel = [this, keys](const char* name) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(3);
    keys->addWidget(frame);
    return grid;
  };
  // Takes a plain function pointer, so it fits lambdas without captures. The digit and function
  // keys carry a value and therefore call Run directly. The step is captured by value because the
  // action outlives the constructor.
  const auto run = [this](Step step) { return [this, step] { Run(step); }; };

  QGridLayout* panel3 = panel("Panel3");
  // Row and column for each digit, laid out like a number pad: 7 is at {0, 0}, top left, and 0 at
  // {3, 0}, bottom left.
  const int digitRows[10][2] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
  for (int d = 0; d <= 9; ++d) {
    QToolButton* key = AddKey(QStringLiteral("Btn_Zahl_%1").arg(d), IntegerText(d), [this, d] {
      Run([d](PocketCalculator& c) { c.Digit(d); });
    });
    panel3->addWidget(key, digitRows[d][0], digitRows[d][1]);
  }
  panel3->addWidget(AddKey("Btn_Komma", QString(DecimalSeparatorChar()), run([](PocketCalculator& c) { c.Separator(); })), 3, 1);
  panel3->addWidget(AddKey("Btn_Addi", QStringLiteral("+"), run([](PocketCalculator& c) { c.Plus(); })), 0, 3);
  panel3->addWidget(AddKey("Btn_Sub", QStringLiteral("−"), run([](PocketCalculator& c) { c.Minus(); })), 1, 3);
  panel3->addWidget(AddKey("Btn_Multi", QStringLiteral("×"), run([](PocketCalculator& c) { c.Times(); })), 2, 3);
  panel3->addWidget(AddKey("Btn_Divi", QStringLiteral("÷"), run([](PocketCalculator& c) { c.Divided(); })), 3, 3);

  QGridLayout* panel4 = panel("Panel4");
  const auto function = [this](CalculatorFunction f) { return [this, f] { Run([f](PocketCalculator& c) { c.Function(f); }); }; };
  panel4->addWidget(AddKey("Btn_Exponent", QStringLiteral("xʸ"), run([](PocketCalculator& c) { c.ToThePower(); })), 0, 0);
  panel4->addWidget(AddKey("Btn_Quadrat", QStringLiteral("x²"), function(CalculatorFunction::Square)), 0, 1);
  panel4->addWidget(AddKey("Btn_Wurzel", QStringLiteral("√"), function(CalculatorFunction::Root)), 1, 0);
  panel4->addWidget(AddKey("Btn_Fakultaet", QStringLiteral("!"), function(CalculatorFunction::Factorial)), 1, 1);
  panel4->addWidget(AddKey("Btn_Klamm_Auf", QStringLiteral("("), run([](PocketCalculator& c) { c.OpenBracket(); })), 2, 0);
  panel4->addWidget(AddKey("Btn_Klamm_Zu", QStringLiteral(")"), run([](PocketCalculator& c) { c.CloseBracket(); })), 2, 1);
  panel4->addWidget(AddKey("Btn_Invert", QStringLiteral("1/X"), function(CalculatorFunction::Invert)), 3, 0);
  panel4->addWidget(AddKey("Btn_Pos_Neg", QStringLiteral("+/-"), run([](PocketCalculator& c) { c.PlusMinus(); })), 3, 1);

  QGridLayout* panel5 = panel("Panel5");
  panel5->addWidget(AddKey("Btn_Pi", QStringLiteral("π"), run([](PocketCalculator& c) { c.Pi(); })), 0, 0);
  panel5->addWidget(AddKey("Btn_E", QStringLiteral("E"), run([](PocketCalculator& c) { c.Euler(); })), 0, 1);
  panel5->addWidget(AddKey("SpeedButton1", QStringLiteral("10^x"), function(CalculatorFunction::TenPower)), 1, 0);
  panel5->addWidget(AddKey("SpeedButton2", QStringLiteral("E^x"), function(CalculatorFunction::ExpPower)), 1, 1);
  panel5->addWidget(AddKey("Btn_Loesch_Alles", QStringLiteral("C"), run([](PocketCalculator& c) { c.Clear(); })), 2, 0);
  panel5->addWidget(AddKey("Btn_Loesch_Eingabe", QStringLiteral("CE"), run([](PocketCalculator& c) { c.Clear(); })), 2, 1);

  QGridLayout* panel6 = panel("Panel6");
  int index = 0;
  for (const FunctionKey& key : kFunctionKeys) {
    // Fills three columns row by row: LN has index 7 and goes to row 2, column 1. Fifteen keys
    // take rows 0 to 4, which leaves row 5 for the RAD box; a sixteenth key would land on it.
    panel6->addWidget(AddKey(QString::fromLatin1(key.name), QString::fromLatin1(key.caption), function(key.function)),
                      index / 3, index % 3);
    ++index;
  }
  Chb_Rad = new QCheckBox(QStringLiteral("RAD"), this);
  Chb_Rad->setObjectName(QStringLiteral("Chb_Rad"));
  Chb_Rad->setFocusPolicy(Qt::NoFocus);
  // Goes to the calculator without Run, so the labels stay as they are until the next step.
  connect(Chb_Rad, &QCheckBox::toggled, this, [this](bool on) { calculator_.SetRadians(on); });
  panel6->addWidget(Chb_Rad, 5, 0, 1, 3);

  QGridLayout* panel7 = panel("Panel7");
  panel7->addWidget(AddKey("Btn_Mem_In", QStringLiteral("M in"), run([](PocketCalculator& c) { c.MemoryIn(); })), 0, 0);
  panel7->addWidget(AddKey("Btn_Mem_Add", QStringLiteral("M+"), run([](PocketCalculator& c) { c.MemoryAdd(); })), 1, 0);
  panel7->addWidget(AddKey("Btn_Mem_R", QStringLiteral("MR"), run([](PocketCalculator& c) { c.MemoryRecall(); })), 2, 0);
  panel7->addWidget(AddKey("Btn_Mem_Clear", QStringLiteral("MC"), run([](PocketCalculator& c) { c.MemoryClear(); })), 3, 0);
  root->addLayout(keys);

  auto* bottom = new QHBoxLayout;
  Image5 = new QToolButton(this);
  Image5->setObjectName(QStringLiteral("Image5"));
  Image5->setText(QStringLiteral("?"));
  Image5->setFocusPolicy(Qt::NoFocus);
  connect(Image5, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(Image5);
  bottom->addStretch(1);
  // Stands outside the panels but is still made by AddKey, because the keyboard row for the equals
  // key looks it up by name.
  QToolButton* equals = AddKey("Btn_Gleich", QStringLiteral("="), run([](PocketCalculator& c) { c.Equals(); }));
  equals->setMinimumWidth(120);
  bottom->addWidget(equals);
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  Btn_Fertig->setFocusPolicy(Qt::NoFocus);
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  bottom->addWidget(Btn_Fertig);
  root->addLayout(bottom);

  // The window itself takes the focus and the buttons are set to refuse it, so key presses arrive
  // in keyPressEvent and Space cannot press the button clicked last.
  setFocusPolicy(Qt::StrongFocus);
  resize(706, 360);
}

TForm12::~TForm12() = default;

// The button starts as a child of the window; adding it to a layout hands it to that layout's
// widget, which then owns it. Names must differ, since a second insert under one name replaces the
// first in keys_.
QToolButton* TForm12::AddKey(const QString& name, const QString& caption, std::function<void()> press) {
  auto* key = new QToolButton(this);
  key->setObjectName(name);
  key->setText(caption);
  key->setFocusPolicy(Qt::NoFocus);
  key->setMinimumSize(42, 26);
  key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(key, &QToolButton::clicked, this, [press = std::move(press)] { press(); });
  keys_.insert(name, key);
  return key;
}

void TForm12::FormCreate() { AdjustFormLayout(this, 0, 20, 0, {}); }

void TForm12::FormActivate() {
  SetStatusPanelText(QStringLiteral(" Calculator"));
  calculator_.Activate();
  // Comes last, so that the labels show the state after Activate.
  ShowState();
}

bool TForm12::event(QEvent* event) {
  // Done in addition to the base handling, not instead of it: the base class is what passes key
  // events on to keyPressEvent.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

// Pairs a step with a refresh; a step made past it would leave the labels showing the old state.
void TForm12::Run(const std::function<void(PocketCalculator&)>& step) {
  step(calculator_);
  ShowState();
}

void TForm12::ShowState() {
  Lbl_Anzeig->setText(calculator_.Display());
  Lbl_Exakt->setText(calculator_.Exact());
  Lbl_Klamm->setVisible(calculator_.BracketShown());
  Lbl_M->setVisible(calculator_.MemoryShown());
}

void TForm12::Hilfe1Click() { OpenHelpContext(kHelpContext, this); }

void TForm12::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    // A held Escape repeats. The repeats are swallowed, so a key still down from another window
    // does not close this one.
    if (!event->isAutoRepeat()) close();
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter has a calculator step of its own, apart from the Equals step of the = button.
    Run([](PocketCalculator& c) { c.Enter(); });
    return;
  }
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  for (const KeyboardRow& row : kKeyboard) {
    if (row.key != key || (row.withoutShift && shift)) continue;
    // click() emits the same signal as a mouse click, so the key needs no action of its own.
    if (QToolButton* button = Key(QString::fromLatin1(row.button))) button->click();
    break;
  }
  event->accept();  // every key press ends here
}

}  // namespace kv
