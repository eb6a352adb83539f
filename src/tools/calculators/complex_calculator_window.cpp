// The window "Complex Calculator".
#include "tools/calculators/complex_calculator_window.h"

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

QPointer<TForm85> Form85;

namespace {

constexpr int kComplexHelpContext = 4900;

// The keyboard of the complex calculator; the numeric pad's digits, + and − do nothing.
struct ComplexKeyRow {
  int key;
  bool keypadToo;
  const char* button;
};
constexpr ComplexKeyRow kComplexKeyboard[] = {
    {Qt::Key_0, false, "Btn_Zahl_0"},        {Qt::Key_1, false, "Btn_Zahl_1"},  {Qt::Key_2, false, "Btn_Zahl_2"},
    {Qt::Key_3, false, "Btn_Zahl_3"},        {Qt::Key_4, false, "Btn_Zahl_4"},  {Qt::Key_5, false, "Btn_Zahl_5"},
    {Qt::Key_6, false, "Btn_Zahl_6"},        {Qt::Key_7, false, "Btn_Zahl_7"},  {Qt::Key_8, false, "Btn_Zahl_8"},
    {Qt::Key_9, false, "Btn_Zahl_9"},        {Qt::Key_Equal, false, "Btn_Gleich"},
    {Qt::Key_R, false, "Btn_Re"},            {Qt::Key_I, false, "Btn_Im"},
    {Qt::Key_Plus, false, "Btn_Addi"},       {Qt::Key_Minus, false, "Btn_Sub"},
    {Qt::Key_Asterisk, true, "Btn_Multi"},   {Qt::Key_Slash, true, "Btn_Divi"},
    {Qt::Key_Comma, true, "Btn_Komma"},      {Qt::Key_Period, true, "Btn_Komma"},
    {Qt::Key_Delete, false, "Btn_Loeschen"},
};

}  // namespace

TForm85::TForm85(QWidget* parent) : QWidget(parent), calculator_(DecimalComma) {
  setObjectName(kComplexCalculatorWindow.ObjectName());
  setWindowTitle(QStringLiteral("Complex Calculator"));
  SetFormHelpContext(this, kComplexHelpContext);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  bsSkinMainMenuBar1 = AddCalculatorMenuBar(this, root, [this] { Hilfe1Click(); });

  auto* fields = new QGroupBox(this);
  fields->setObjectName(QStringLiteral("GroupBox1"));
  auto* fieldGrid = new QGridLayout(fields);
  const auto field = [fields](const char* name) {
    auto* label = new QLabel(QStringLiteral("0."), fields);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 13, true));
    label->setMinimumWidth(220);
    return label;
  };
  Lbl_Real_Akt = new QLabel(QStringLiteral("active"), fields);
  Lbl_Real_Akt->setObjectName(QStringLiteral("Lbl_Real_Akt"));
  Lbl_Im_Akt = new QLabel(fields);
  Lbl_Im_Akt->setObjectName(QStringLiteral("Lbl_Im_Akt"));
  Lbl_Real = field("Lbl_Real");
  Lbl_Im = field("Lbl_Im");
  fieldGrid->addWidget(Lbl_Real_Akt, 0, 0);
  fieldGrid->addWidget(Lbl_Im_Akt, 0, 3);
  fieldGrid->addWidget(Lbl_Real, 1, 0);
  fieldGrid->addWidget(new QLabel(QStringLiteral("+"), fields), 1, 1);
  fieldGrid->addWidget(new QLabel(QStringLiteral("j"), fields), 1, 2);
  fieldGrid->addWidget(Lbl_Im, 1, 3);
  root->addWidget(fields);

  auto* middle = new QHBoxLayout;
  auto* panel3 = new QFrame(this);
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setFrameShape(QFrame::StyledPanel);
  auto* keyGrid = new QGridLayout(panel3);
  keyGrid->setSpacing(3);
  const int digitPlaces[10][2] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
  for (int d = 0; d <= 9; ++d)
    keyGrid->addWidget(AddKey(QStringLiteral("Btn_Zahl_%1").arg(d), IntegerText(d),
                              [d](ComplexCalculator& c) { c.Digit(d); }),
                       digitPlaces[d][0], digitPlaces[d][1]);
  keyGrid->addWidget(AddKey("Btn_Komma", QStringLiteral(","), [](ComplexCalculator& c) { c.Separator(); }), 3, 1);
  keyGrid->addWidget(AddKey("Btn_Pos_Neg", QStringLiteral("+/-"), [](ComplexCalculator& c) { c.PlusMinus(); }), 3, 2);
  const struct {
    const char* name;
    const char* caption;
    ComplexCalculator::Operator op;
  } operators[] = {{"Btn_Addi", "+", ComplexCalculator::Add},
                   {"Btn_Sub", "−", ComplexCalculator::Subtract},
                   {"Btn_Multi", "×", ComplexCalculator::Multiply},
                   {"Btn_Divi", "÷", ComplexCalculator::Divide}};
  int row = 0;
  for (const auto& o : operators) {
    const ComplexCalculator::Operator op = o.op;
    QToolButton* key = AddKey(o.name, QString::fromUtf8(o.caption), [op](ComplexCalculator& c) { c.OperatorKey(op); });
    key->setCheckable(true);
    keyGrid->addWidget(key, row++, 3);
  }
  keyGrid->addWidget(AddKey("Btn_Quadrat", QStringLiteral("Z²"), [](ComplexCalculator& c) { c.Square(); }), 0, 4);
  keyGrid->addWidget(AddKey("Btn_Wurzel", QStringLiteral("√Z"), [](ComplexCalculator& c) { c.Root(); }), 1, 4);
  keyGrid->addWidget(AddKey("Btn_Mem_In", QStringLiteral("M in"), [](ComplexCalculator& c) { c.MemoryIn(); }), 0, 5);
  keyGrid->addWidget(AddKey("Btn_Mem_Add", QStringLiteral("M+"), [](ComplexCalculator& c) { c.MemoryAdd(); }), 1, 5);
  keyGrid->addWidget(AddKey("Btn_Mem_R", QStringLiteral("MR"), [](ComplexCalculator& c) { c.MemoryRecall(); }), 2, 5);
  middle->addWidget(panel3, 1);

  auto* panel4 = new QFrame(this);
  panel4->setObjectName(QStringLiteral("Panel4"));
  auto* side = new QVBoxLayout(panel4);
  const auto button = [this, panel4, side](const char* name, const char* caption, std::function<void(ComplexCalculator&)> step) {
    auto* b = new QPushButton(QString::fromUtf8(caption), panel4);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, step = std::move(step)] { Run(step); });
    keys_.insert(b->objectName(), b);
    side->addWidget(b);
    return b;
  };
  Btn_Re = button("Btn_Re", "&Real", [](ComplexCalculator& c) { c.ChooseReal(); });
  Btn_Im = button("Btn_Im", "&Imaginary", [](ComplexCalculator& c) { c.ChooseImaginary(); });
  button("Btn_Gleich", "=", [](ComplexCalculator& c) { c.Equals(); });
  button("Btn_Loeschen", "C", [](ComplexCalculator& c) { c.Clear(); });
  middle->addWidget(panel4);
  root->addLayout(middle);

  auto* result = new QGroupBox(this);
  result->setObjectName(QStringLiteral("GroupBox2"));
  auto* resultGrid = new QGridLayout(result);
  Lbl_Ergebnis = new QLabel(result);
  Lbl_Ergebnis->setObjectName(QStringLiteral("Lbl_Ergebnis"));
  Lbl_Ergebnis->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 13, true));
  resultGrid->addWidget(Lbl_Ergebnis, 0, 0, 1, 2);
  Lbl_Value = new QLabel(QStringLiteral("Value:"), result);
  Lbl_Angle = new QLabel(QStringLiteral("Angle:"), result);
  Lbl_Betrag = new QLabel(result);
  Lbl_Betrag->setObjectName(QStringLiteral("Lbl_Betrag"));
  Lbl_Phi = new QLabel(result);
  Lbl_Phi->setObjectName(QStringLiteral("Lbl_Phi"));
  resultGrid->addWidget(Lbl_Value, 1, 0);
  resultGrid->addWidget(Lbl_Betrag, 1, 1);
  resultGrid->addWidget(Lbl_Angle, 2, 0);
  resultGrid->addWidget(Lbl_Phi, 2, 1);
  resultGrid->setColumnStretch(1, 1);
  root->addWidget(result);

  auto* bottom = new QHBoxLayout;
  auto* image2 = new QToolButton(this);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setText(QStringLiteral("?"));
  image2->setFocusPolicy(Qt::NoFocus);
  connect(image2, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(image2);
  bottom->addStretch(1);
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  bottom->addWidget(Btn_Fertig);
  root->addLayout(bottom);

  for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->installEventFilter(this);
  ShowState();
  resize(671, 374);
}

TForm85::~TForm85() = default;

QToolButton* TForm85::AddKey(const QString& name, const QString& caption,
                             std::function<void(ComplexCalculator&)> step) {
  auto* key = new QToolButton(this);
  key->setObjectName(name);
  key->setText(caption);
  key->setFocusPolicy(Qt::NoFocus);
  key->setMinimumSize(42, 26);
  key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(key, &QToolButton::clicked, this, [this, step = std::move(step)] { Run(step); });
  keys_.insert(name, key);
  return key;
}

void TForm85::FormCreate() { AdjustFormLayout(this, 0, 20, 0, {}); }

bool TForm85::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Complex Calculator"));
  if (event->type() == QEvent::WindowActivate && Btn_Re->isVisible()) Btn_Re->setFocus(Qt::OtherFocusReason);
  return QWidget::event(event);
}

bool TForm85::eventFilter(QObject* watched, QEvent* event) {
  // Key preview: the window's keyboard comes before the focused button.
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm85::Run(const std::function<void(ComplexCalculator&)>& step) {
  step(calculator_);
  ShowState();
}

void TForm85::ShowState() {
  Lbl_Real->setText(calculator_.RealField());
  Lbl_Im->setText(calculator_.ImagField());
  Lbl_Real_Akt->setText(calculator_.RealPartActive() ? QStringLiteral("active") : QString());
  Lbl_Im_Akt->setText(calculator_.RealPartActive() ? QString() : QStringLiteral("active"));
  Lbl_Ergebnis->setText(calculator_.ResultLine());
  Lbl_Ergebnis->setVisible(calculator_.ResultLineVisible());
  Lbl_Betrag->setText(calculator_.ValueText());
  Lbl_Phi->setText(calculator_.AngleText());
  Lbl_Betrag->setVisible(calculator_.RowsVisible());
  Lbl_Phi->setVisible(calculator_.RowsVisible());
  const struct {
    const char* name;
    ComplexCalculator::Operator op;
  } operators[] = {{"Btn_Addi", ComplexCalculator::Add},
                   {"Btn_Sub", ComplexCalculator::Subtract},
                   {"Btn_Multi", ComplexCalculator::Multiply},
                   {"Btn_Divi", ComplexCalculator::Divide}};
  for (const auto& o : operators)
    if (QAbstractButton* key = Key(QString::fromLatin1(o.name))) key->setChecked(calculator_.Pending() == o.op);
  if (isVisible()) (calculator_.RealPartActive() ? Btn_Re : Btn_Im)->setFocus(Qt::OtherFocusReason);
}

void TForm85::Hilfe1Click() { OpenHelpContext(kComplexHelpContext, this); }

void TForm85::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  for (const ComplexKeyRow& row : kComplexKeyboard) {
    if (row.key != key || (keypad && !row.keypadToo)) continue;
    if (QAbstractButton* button = Key(QString::fromLatin1(row.button))) button->click();
    break;
  }
  event->accept();  // every key press ends here
}

}  // namespace kv
