// The window "Special equations".
#include "algebra/equations/special_equations_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/equations/special_equations.h"
#include "algebra/numbers/number_window_parts.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, so testing Form114 tells whether
// the window still exists.
QPointer<TForm114> Form114;

namespace {

const QString kBinomialFactorMask = QStringLiteral("#99999,999;1; ");
// Four digit places and none for a sign: a number above kLargestBinomialExponent can still be
// typed, which is why CalculateBinomial tests the limit itself.
const QString kExponentMask = QStringLiteral("9999;1; ");
const QString kDiophantineMask = QStringLiteral("#99999;1; ");

TopicWindowRow SpecialEquationsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kSpecialEquationsWindow, QStringLiteral("Special equations"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kSpecialEquationsHelp;
  row.printMode = kSpecialEquationsPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                     QStringLiteral("Rb_1"),      QStringLiteral("Rb_2"),      QStringLiteral("Lb_Ausgabe")};
  // Matches the LongCalculation that CalculateBinomial opens for exponents of 2 and more.
  row.longCalculation = true;
  return row;
}

// The fields' texts without blanks and their numbers.
struct SpecialFields {
  // Both lists run parallel in the order of the fields passed in, so callers index them by
  // position. The texts go into the caption as typed, the values into the calculation.
  QStringList texts;
  QList<Extended> values;
};

// The fields in order, or nothing after a message: 128 when one is empty (after `missing` ran), the
// shared reader's refusal when one holds no number (nothing else changes then).
std::optional<SpecialFields> ReadSpecialFields(const QList<MaskEdit*>& fields, const std::function<void()>& missing) {
  SpecialFields read;
  // The first refused field ends the reading, so there is one message at a time and no caller gets
  // a partly filled list.
  for (MaskEdit* f : fields) {
    // The blank test comes before the reader, so an empty field gets message 128 and the caller's
    // cleanup instead of the reader's refusal.
    if (NumberFieldBlank(f)) {
      missing();
      ShowCatalogMessage(128, {}, MsgError);
      FocusRefusedField(f);
      return std::nullopt;
    }
    const std::optional<Extended> v = ReadFieldExtended(f);
    if (!v) return std::nullopt;
    read.texts << StripBlanks(f->Text());
    read.values << *v;
  }
  return read;
}

}  // namespace

TForm114::TForm114(QWidget* parent) : TopicWindowFrame(SpecialEquationsRow(), parent) {
  BuildControls();
  BuildMenus();
}

// Builds the two sides next to each other in Pan_Oben, then the button row, the tab order and the
// input rules. The field and list members receive their widgets inside the calls that lay them
// out, so whatever uses them, such as setTabOrder and the NumberFieldRow lists, has to stay below
// those calls.
void TForm114::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  const auto field = [](QWidget* parent, const char* name, int width) {
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(width);
    return edit;
  };
  const auto label = [](QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); };
  // `parts` of `box` in one row.
  const auto inputRow = [](QGroupBox* box, std::initializer_list<QWidget*> parts) {
    auto* row = new QHBoxLayout(box);
    row->setSpacing(2);
    for (QWidget* part : parts) row->addWidget(part);
    row->addStretch(1);
    return box;
  };
  // A result box: the equation and solution labels in a row above the list.
  const auto resultBox = [](QWidget* parent, const char* name, QLabel*& equation, const char* equationName,
                            QLabel*& solution, const char* solutionName, QListWidget*& list, const char* listName) {
    // The labels and the list come back through references to the member pointers, which lets one
    // lambda serve both sides; the members are unset until it has run.
    QGroupBox* box = NewNamedGroup(parent, name, QStringLiteral("Result"));
    auto* layout = new QVBoxLayout(box);
    auto* caption = new QHBoxLayout;
    equation = new QLabel(box);
    equation->setObjectName(QString::fromLatin1(equationName));
    solution = new QLabel(box);
    solution->setObjectName(QString::fromLatin1(solutionName));
    caption->addWidget(equation);
    caption->addWidget(solution, 1);
    layout->addLayout(caption);
    list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(listName));
    layout->addWidget(list);
    return box;
  };

  // The binomial side.
  auto* binomial = new QWidget(Pan_Oben);
  auto* left = new QVBoxLayout(binomial);
  left->setContentsMargins(0, 0, 0, 0);
  Rb_1 = new QRadioButton(QStringLiteral("Binomial equation of form (a*x+b*y)^n"), binomial);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_1->setChecked(true);
  left->addWidget(Rb_1);
  QGroupBox* inputs = NewNamedGroup(binomial, "Groupbox1", QStringLiteral("Inputs"));
  // A braced list is evaluated from left to right, so the widgets are created in the order in
  // which they stand in the formula. The box must exist before, being the parent of each of them.
  left->addWidget(inputRow(inputs, {label(inputs, "("), Ed_A = field(inputs, "Ed_A", 80), label(inputs, "*"),
                                    label(inputs, "X"), label(inputs, "+"), Ed_B = field(inputs, "Ed_B", 80),
                                    label(inputs, "*"), label(inputs, "Y )"), label(inputs, "^"),
                                    Ed_N = field(inputs, "Ed_N", 50)}));
  Ed_A->setAccessibleName(QStringLiteral("Binomial equation a"));
  Ed_B->setAccessibleName(QStringLiteral("Binomial equation b"));
  Ed_N->setAccessibleName(QStringLiteral("Binomial equation n"));
  left->addWidget(resultBox(binomial, "Groupbox2", Lbl_Gleich, "Lbl_Gleich", Lbl_Lsg, "Lbl_Lsg", Lb_Ausgabe,
                            "Lb_Ausgabe"),
                  1);
  // Possible only here, since resultBox has just assigned Lb_Ausgabe.
  Lb_Ausgabe->setMinimumHeight(180);
  top->addWidget(binomial, 1);

  // The Diophantine side.
  auto* diophantine = new QWidget(Pan_Oben);
  auto* right = new QVBoxLayout(diophantine);
  right->setContentsMargins(0, 0, 0, 0);
  Rb_2 = new QRadioButton(QStringLiteral("Diophantine equation of form a*x+b*y = c"), diophantine);
  Rb_2->setObjectName(QStringLiteral("Rb_2"));
  right->addWidget(Rb_2);
  QGroupBox* dioInputs = NewNamedGroup(diophantine, "Groupbox4", QStringLiteral("Inputs"));
  right->addWidget(inputRow(dioInputs, {Ed_AD = field(dioInputs, "Ed_AD", 64), label(dioInputs, "*"),
                                        label(dioInputs, "X"), label(dioInputs, "+"),
                                        Ed_BD = field(dioInputs, "Ed_BD", 64), label(dioInputs, "*"),
                                        label(dioInputs, "Y "), label(dioInputs, " ="),
                                        Ed_CD = field(dioInputs, "Ed_CD", 64)}));
  Ed_AD->setAccessibleName(QStringLiteral("Diophantine equation a"));
  Ed_BD->setAccessibleName(QStringLiteral("Diophantine equation b"));
  Ed_CD->setAccessibleName(QStringLiteral("Diophantine equation c"));
  right->addWidget(resultBox(diophantine, "Groupbox5", Lbl_Gleich1, "Lbl_Gleich1", Lbl_Lsg1, "Lbl_Lsg1", Lb_Dio,
                             "Lb_Dio"),
                   1);
  top->addWidget(diophantine, 1);
  Root()->addWidget(Pan_Oben, 1);
  // The radio buttons have different parents, and Qt makes them exclusive by themselves only among
  // siblings. Without this group both could be checked, and Btn_BerechnenClick would then take the
  // binomial side each time.
  auto* calculators = new QButtonGroup(this);
  calculators->addButton(Rb_1);
  calculators->addButton(Rb_2);
  for (QLabel* l : {Lbl_Gleich, Lbl_Lsg, Lbl_Gleich1, Lbl_Lsg1}) {
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    // Hidden until a calculation has a caption to show; the Calculate methods show them again.
    l->hide();
  }

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, RunGuarded([this] { Btn_BerechnenClick(); }));

  // Each pair starts where the one before ended, as setTabOrder needs for a connected chain. It
  // runs through the binomial fields, on to the Diophantine ones and ends at the Calculate button.
  for (auto [from, to] : {std::pair<QWidget*, QWidget*>{Ed_A, Ed_B}, {Ed_B, Ed_N}, {Ed_N, Ed_AD}, {Ed_AD, Ed_BD},
                          {Ed_BD, Ed_CD}, {Ed_CD, Btn_Berechnen}})
    setTabOrder(from, to);

  NumberFieldRow factors;
  factors.fields = {Ed_A, Ed_B};
  factors.mask = kBinomialFactorMask;
  // Entering a field selects its side, so Calculate works on the equation the user edited last
  // without a click on the radio button. The other two rows do the same for their side.
  factors.enter = [this](MaskEdit*) { Rb_1->setChecked(true); };
  factors.leave = [](MaskEdit* f) { AlignMaskEditTexts({f}); };
  AddNumberFields(std::move(factors));
  NumberFieldRow exponent;
  exponent.fields = {Ed_N};
  exponent.mask = kExponentMask;
  exponent.enter = [this](MaskEdit*) { Rb_1->setChecked(true); };
  // From the exponent the step goes back to the first factor and stays on the binomial side, while
  // the tab order goes on to Ed_AD.
  exponent.next = [this](MaskEdit*) -> QWidget* { return Ed_A; };
  AddNumberFields(std::move(exponent));
  NumberFieldRow whole;
  whole.fields = {Ed_AD, Ed_BD, Ed_CD};
  whole.mask = kDiophantineMask;
  whole.enter = [this](MaskEdit*) { Rb_2->setChecked(true); };
  // Only the last field names a successor, which closes the circle within the Diophantine side;
  // nullptr names none for the other two.
  whole.next = [this](MaskEdit* f) -> QWidget* { return f == Ed_CD ? Ed_AD : nullptr; };
  AddNumberFields(std::move(whole));
  resize(760, 400);
}

void TForm114::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel1Binom1"), QStringLiteral("Example &1 Binomial equation"),
          RunGuarded([this] { BinomialExample(1); }));
  AddItem(examples, QStringLiteral("Beispiel2Binom1"), QStringLiteral("Example &2 Binomial equation"),
          RunGuarded([this] { BinomialExample(2); }));
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1Dio1"), QStringLiteral("Example &1 Diophantine equation"),
          RunGuarded([this] { DiophantineExample(1); }));
  AddItem(examples, QStringLiteral("Beispiel2Dio1"), QStringLiteral("Example &2 Diophantine equation"),
          RunGuarded([this] { DiophantineExample(2); }));
  AddPrintMenu();
  AddHelpItem();
}

// Applies the same three masks that the field rows received in BuildControls. The shared constants
// keep both places alike, so a mask should be changed there and not here.
void TForm114::StartState() {
  SetDecimalEditMasks({Ed_A, Ed_B}, kBinomialFactorMask);
  SetDecimalEditMasks({Ed_N}, kExponentMask);
  SetDecimalEditMasks({Ed_AD, Ed_BD, Ed_CD}, kDiophantineMask);
}

bool TForm114::event(QEvent* e) {
  // Only the activation that shows the window: a later one (a message closing) keeps a refused field's focus.
  if (e->type() == QEvent::Show) panelFocusPending_ = true;
  // The order of the conditions matters: std::exchange clears the flag only when it is reached, so
  // an activation during a running calculation leaves the request pending for a later one.
  if (e->type() == QEvent::WindowActivate && !CalculationRunning() && std::exchange(panelFocusPending_, false))
    FocusTopPanel();
  // The event is only observed above; the frame still has to handle it, Show and WindowActivate
  // included.
  return TopicWindowFrame::event(e);
}

// Gives the focus to the panel itself and so to no input field. A hidden or disabled panel is left
// alone.
void TForm114::FocusTopPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TForm114::Btn_BerechnenClick() {
  // A click that arrives while an expansion is running is dropped, so no second calculation starts
  // inside the first and writes to the same list.
  if (CalculationRunning()) return;
  if (Rb_1->isChecked())
    CalculateBinomial();
  else if (Rb_2->isChecked())
    CalculateDiophantine();
}

// Reads the fields, checks the exponent, writes the caption and then fills the list. A refused
// input returns before the labels are touched, so an earlier caption stays as it was.
void TForm114::CalculateBinomial() {
  const std::optional<SpecialFields> fields = ReadSpecialFields({Ed_A, Ed_B, Ed_N}, [this] { Lb_Ausgabe->clear(); });
  if (!fields) return;
  const QString& a = fields->texts[0];
  const QString& b = fields->texts[1];
  if (fields->values[2] > kLargestBinomialExponent) {
    Lb_Ausgabe->clear();
    ShowCatalogMessage(129, {}, MsgInformation);
    return;
  }
  // The limit was tested on the Extended value first, so the conversion to int cannot overflow.
  const int n = int(fields->values[2]);
  const Extended av = fields->values[0], bv = fields->values[1];
  Lbl_Gleich->show();
  Lbl_Lsg->show();
  // A negative b brings its own minus sign, so the plus is written only for the others: 2, 1 and 2
  // give (2*X+1*Y)^2, while b = -3 would give (2*X-3*Y)^2.
  Lbl_Lsg->setText(QStringLiteral("(") + a + (bv < 0 ? QStringLiteral("*X") : QStringLiteral("*X+")) + b +
                   QStringLiteral("*Y)^") + fields->texts[2]);
  Lbl_Gleich->setText(QStringLiteral("Result of equation"));
  // Emptied before the expansion starts, so that old terms do not stand under the new caption
  // while it runs.
  Lb_Ausgabe->clear();
  BinomialExpansion e;
  if (n >= 2) {
    // The guard lives only in this block, so the long calculation is over before the list is
    // filled. The lambda holds it by reference, which is sound because the expansion calls it only
    // before returning. For n of 0 or 1 no step is ever asked, hence the plain call below.
    LongCalculation run(*this);
    e = BinomialExpansionLines(av, bv, n, [&run] { return run.Step(); });
  } else {
    e = BinomialExpansionLines(av, bv, n);
  }
  if (e.overflow) RequestStop();
  Lb_Ausgabe->clear();
  // An abort or overflow needs no branch of its own: e.lines then holds just the one line that
  // says so.
  Lb_Ausgabe->addItems(e.lines);
}

void TForm114::CalculateDiophantine() {
  // An empty field takes the caption away together with the list here, whereas the binomial side
  // clears its list only.
  const std::optional<SpecialFields> fields = ReadSpecialFields({Ed_AD, Ed_BD, Ed_CD}, [this] {
    Lbl_Gleich1->hide();
    Lbl_Lsg1->hide();
    Lb_Dio->clear();
  });
  if (!fields) return;
  const QStringList& texts = fields->texts;
  const Extended a = fields->values[0], b = fields->values[1], c = fields->values[2];
  Lb_Dio->clear();
  Lbl_Gleich1->show();
  Lbl_Lsg1->show();
  Lbl_Gleich1->setText(QStringLiteral("Result of equation"));
  Lbl_Lsg1->setText(texts[0] + (b < 0 ? QStringLiteral("*X") : QStringLiteral("*X+")) + texts[1] +
                    QStringLiteral("*Y = ") + texts[2]);
  // Runs without a LongCalculation, as the search is limited to 2·(|a'| + |b'|) + 4 passes. Of the
  // solution only the lines are used; they also cover the cases without a result.
  Lb_Dio->addItems(SolveDiophantine(a, b, c).lines);
}

// Fills the binomial fields with a fixed example and calculates at once. The radio button is set
// as well, so a later click on Calculate repeats the same equation.
void TForm114::BinomialExample(int example) {
  Rb_1->setChecked(true);
  if (example == 1) {
    SetDecimalEditMasks({Ed_A, Ed_B}, kBinomialFactorMask);
    Ed_A->SetText(QStringLiteral("2"));
    Ed_B->SetText(QStringLiteral("1"));
    AlignMaskEditTextsOrZero({Ed_A, Ed_B});
    Ed_N->SetText(QStringLiteral("2"));
  } else {
    // The text must carry the separator currently in use, or the field would not read back as the
    // intended number. With n = 5 the negative a makes the signs alternate: the X^5 line is
    // negative, the next positive, and so on to a positive Y^5, six lines in all.
    Ed_A->SetText(DecimalComma ? QStringLiteral("-7,42") : QStringLiteral("-7.42"));
    Ed_B->SetText(DecimalComma ? QStringLiteral("1,35") : QStringLiteral("1.35"));
    Ed_N->SetText(QStringLiteral("5"));
  }
  CalculateBinomial();
  // The factors line up as after typing them.
  AlignMaskEditTextsOrZero({Ed_A, Ed_B});
  FocusTopPanel();
}

// Works like BinomialExample for the other side. Example 2 is 4X − Y = 7: X = 0 already gives the
// whole number Y = −7, and as the coefficients differ in sign both unknowns rise with K, X by 1
// and Y by 4.
void TForm114::DiophantineExample(int example) {
  Rb_2->setChecked(true);
  Ed_AD->SetText(example == 1 ? QStringLiteral("2") : QStringLiteral("4"));
  Ed_BD->SetText(example == 1 ? QStringLiteral("4") : QStringLiteral("-1"));
  Ed_CD->SetText(example == 1 ? QStringLiteral("2") : QStringLiteral("7"));
  CalculateDiophantine();
  FocusTopPanel();
}

}  // namespace kv
