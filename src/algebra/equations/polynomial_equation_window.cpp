// The window "Equations of 2nd - 4th degree" and its rows with the graph window.
#include "algebra/equations/polynomial_equation_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "algebra/equations/equation_fields.h"
#include "algebra/equations/equation_state.h"
#include "algebra/equations/polynomial_roots.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"

namespace kv {

// Reads five coefficients, has SolveEquation find the roots, lists them, and lets the graph window
// draw the polynomial with its real roots marked. Btn_BerechnenClick leaves the coefficients in
// EquationA to EquationE and the real roots in RealRootValues and RealRootNumbers, and the painter
// and legend rows read them from there. Btn_GraphClick therefore calculates first and opens the
// graph window only after a success. The registered rows can outlive the window, so they test
// Form107 before using it. Examples fill the fields and then take these same two paths.
QPointer<TForm107> Form107;

namespace {

// Shared by the field set-up, the start state and the examples, so that the fields keep one number
// format throughout.
const QString kHigherEquationMask = QStringLiteral("#99999,999;1; ");

// The examples' coefficients a … e with "," for the separator, and the two check boxes they set.
struct HigherEquationExample {
  std::array<const char*, 5> texts;
  bool withText, values;
  // Used by GraphicalExample alone; the two flags above are applied by FillExample for both kinds
  // of example.
  quint8 showGraphText;
};
// The texts run from X^4 down to the constant, the order of Fields(). The third example has a = 0
// and is therefore of degree 3: -0.3*X^3 + 0.5*X^2 + X + 2.
constexpr HigherEquationExample kHigherEquationExamples[3] = {
    {{"0,05", "-0,3", "0,4", "4", "2"}, false, false, 0},
    {{"0,05", "-0,5", "0,4", "5", "1"}, true, true, 1},
    {{"0", "-0,3", "0,5", "1", "2"}, true, false, 1},
};
constexpr const char* kHigherNumericItems[3][2] = {{"Beispiel11", "Example &1 numerically"},
                                                   {"Beispiel21", "Example &2 numerically"},
                                                   {"Beispiel41", "Example &3 numerically"}};
// These names also identify the items in BuildMenus and in the example colour row.
// "Beispiel1mitGraph1" is the second example, whatever its digit suggests, and the layout items
// look it up by that name.
constexpr const char* kHigherGraphicItems[3][2] = {{"Beispiel31", "Example &1 graphically"},
                                                   {"Beispiel1mitGraph1", "Example &2 graphically"},
                                                   {"Beispiel51", "Example &3 graphically"}};

TopicWindowRow HigherEquationRow() {
  TopicWindowRow row = NamedTopicWindowRow(kPolynomialEquationWindow, QStringLiteral("Equations of 2nd - 4th degree"));
  row.statusText = QStringLiteral(" Equations of 2nd - 4th degree");
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kHigherEquationSection;
  row.helpContext = kHigherEquationHelp;
  row.printMode = kHigherEquationPrintMode;
  row.report = ReportKind::Rep_1;
  // These are the object names set in BuildControls; a control renamed there needs the same new
  // name here.
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Chb_Punkte"), QStringLiteral("Ed_0"),      QStringLiteral("Ed_1"),
                     QStringLiteral("Ed_2"),      QStringLiteral("Ed_3"),      QStringLiteral("Ed_4"),
                     QStringLiteral("Lb_Gleichung")};
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

// ---- Rows with the graph window ------------------------------------------------------------------------

bool PolynomialValue(Extended x, Extended& y) {
  // Horner's scheme, four multiplications and no powers. With a = b = 0, c = 1, d = -3, e = 2 and
  // x = 2 the steps give 0, 1, -1 and 0, so 2 is a root. An overflow makes y infinite or not a
  // number, and the false result reports the point as undefined.
  y = (((Extended(EquationA) * x + EquationB) * x + EquationC) * x + EquationD) * x + EquationE;
  return std::isfinite(y);
}

int RootMarkPixel(Extended v) { return int(std::nearbyint(v)); }

// Draws a small circle on the x-axis for each real root, with its "X" label if that box is
// checked. The positions come from the stored root texts, so the marks show the last calculation
// and not later edits in the fields.
void DrawRealRootMarks() {
  if (!Form107 || !Form107->Chb_Punkte->isChecked()) return;
  Canvas& c = GraphCanvas();
  const TColor kept = c.Pen.Color;
  const bool labels = Form107->Chb_Pkt->isChecked();
  c.Pen.Color = clBlue;
  c.Brush.Style = GdiBrushStyle::Clear;
  for (int i = 0; i < RealRootValues.size(); ++i) {
    // The roots are kept as text; one that does not read back as a number gets no mark, and the
    // others are still drawn.
    const std::optional<double> x = NumberFromText(RealRootValues[i]);
    if (!x) continue;
    // ScaleX is a length in x per pixel, hence the division. With x = 2, ScaleX = 0.02 and OriginX
    // = 300 the root lies at pixel 400, and the circle's box runs from 398 to 403. Vertically the
    // box runs from 3 below the axis pixel to 2 above it.
    const int left = RootMarkPixel(*x / ScaleX + OriginX) + 1 - 3;
    const int base = RootMarkPixel(OriginY) + ScreenOffsetY + 3;
    c.Ellipse(left, base, left + 5, base - 5);
    if (!labels) continue;
    c.Font.setBold(true);
    c.FontColor = clBlue;
    c.TransparentText = true;
    // value(i) gives an empty text where the number list is shorter than the value list, so the
    // label is then just "X ".
    c.TextOut(left, base, QStringLiteral("X ") + RealRootNumbers.value(i));
    c.Font.setBold(false);
    c.FontColor = clBlack;
  }
  c.Pen.Color = kept;
}

void WriteHigherEquationLegend(Canvas& canvas) {
  // An empty slot list counts as slot 0. The clamp keeps the number passed on between 1 and 24;
  // Btn_GraphClick's "0" gives 1.
  const int slot = SlotNumbers.isEmpty() ? 0 : SlotNumbers[0].toInt();
  WriteLegendCurveRow(canvas, 0, kHigherEquationSection, std::clamp(slot, 0, 23) + 1,
                      QStringLiteral("f(x) = ") + Form107->PolynomialOfFields());
  if (!Form107->Chb_Werte->isChecked()) return;
  canvas.FontColor = clBlack;
  for (int i = 0; i < RealRootValues.size(); ++i) {
    const double value = NumberFromText(RealRootValues[i]).value_or(0);
    // Four significant digits, or the whole number part, with no zero padded in place of a further digit
    // (-2.307 of -2.30685, not -2.3070), and a small root with its digits (1E-7, not 0.0000).
    const int wholeDigits = std::fabs(value) >= 1 ? int(std::floor(std::log10(std::fabs(value)))) + 1 : 1;
    // For 2.30685 wholeDigits is 1 and the digit limit max(4, 2) = 4; for 12345.6 it is
    // floor(4.09) + 1 = 5 and the limit 6, so large values keep their whole part. Values below 1
    // in size bypass the logarithm, which is not finite at 0.
    const QString shown = KeepSignificantDigits(value, UnpaddedFixedText(value, 4, std::max(4, wholeDigits + 1)), 4, 4);
    // Row 0 holds the curve, so root i goes to row i + 1.
    WriteLegendText(canvas, i + 1,
                    QStringLiteral("Zero X") + RealRootNumbers.value(i) + QStringLiteral(" (") + shown +
                        QStringLiteral(" / ") + QStringLiteral("0)"));
  }
}

void InstallHigherEquationPainter() {
  // The rows below are added on the first call only; a repeated registration would otherwise enter
  // the curve and the marks twice.
  if (!FirstRowsInstall(kPolynomialEquationWindow.ClassName())) return;
  CurveSource source;
  source.name = kPolynomialEquationWindow.ClassName();
  // The polynomial is the curve only while this window exists and no function terms have been
  // handed over; Btn_GraphClick resets that flag for this reason.
  source.applies = [](const PaintCall&) { return !Form107.isNull() && !FunctionTermsHandedOver; };
  source.value = [](PaintCall&, TermState& s) {
    s.undefined = !PolynomialValue(s.x, s.y);
    return true;
  };
  source.valueAt = [](const PaintCall&, Extended x, Extended& y) { return PolynomialValue(x, y); };
  AddCurveSource(std::move(source));

  PainterSection marks;
  marks.order = 11;
  marks.name = QStringLiteral("real roots of the equation");
  marks.condition = [](const PaintCall&) { return !Form107.isNull(); };
  marks.run = [](PaintCall&) { DrawRealRootMarks(); };
  AddPainterSection(std::move(marks));
}

QLabel* NewEquationLabel(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

}  // namespace

// ---- The window ----------------------------------------------------------------------------------------

TForm107::TForm107(QWidget* parent) : TopicWindowFrame(HigherEquationRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm107::~TForm107() {
  // The root lists are shared and outlive the window, so they are emptied here and no later reader
  // finds roots of a closed window.
  RealRootValues.clear();
  RealRootNumbers.clear();
}

void TForm107::BuildControls() {
  Pan_oben = new QFrame(this);
  Pan_oben->setObjectName(QStringLiteral("Pan_oben"));
  Pan_oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* equation = new QGroupBox(QStringLiteral("Equation of form Y= a*X^4+b*X^3+c*X^2+d*X+e=0"), Pan_oben);
  equation->setObjectName(QStringLiteral("Groupbox1"));
  auto* rows = new QVBoxLayout(equation);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  row->setSpacing(2);
  // Adds each field to the row as it is created, so the order of the calls, mixed with the labels,
  // is the order on screen.
  const auto field = [equation, row](const char* name) {
    auto* edit = new MaskEdit(equation);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(82);
    row->addWidget(edit);
    return edit;
  };
  Ed_4 = field("Ed_4");
  Ed_4->setAccessibleName(QStringLiteral("coefficient of X^4"));
  row->addWidget(NewEquationLabel(equation, QStringLiteral("*X^4 +")));
  Ed_3 = field("Ed_3");
  Ed_3->setAccessibleName(QStringLiteral("coefficient of X^3"));
  row->addWidget(NewEquationLabel(equation, QStringLiteral("*X^3 +")));
  Ed_2 = field("Ed_2");
  Ed_2->setAccessibleName(QStringLiteral("coefficient of X^2"));
  row->addWidget(NewEquationLabel(equation, QStringLiteral("*X^2 +")));
  Ed_1 = field("Ed_1");
  Ed_1->setAccessibleName(QStringLiteral("coefficient of X"));
  row->addWidget(NewEquationLabel(equation, QStringLiteral("*X +")));
  Ed_0 = field("Ed_0");
  Ed_0->setAccessibleName(QStringLiteral("constant"));
  row->addWidget(NewEquationLabel(equation, QStringLiteral("= 0")));
  row->addStretch(1);
  Lbl_EmptyField = NewEmptyFieldHint(equation);
  rows->addWidget(Lbl_EmptyField);
  top->addWidget(equation, 1);
  Root()->addWidget(Pan_oben);

  auto* middle = new QHBoxLayout;
  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* resultsLayout = new QVBoxLayout(results);
  Lbl_Gleichung = new QLabel(results);
  Lbl_Gleichung->setObjectName(QStringLiteral("Lbl_Gleichung"));
  QFont bold = Lbl_Gleichung->font();
  bold.setBold(true);
  Lbl_Gleichung->setFont(bold);
  // Stays hidden until a calculation has a polynomial to put in the heading.
  Lbl_Gleichung->hide();
  resultsLayout->addWidget(Lbl_Gleichung);
  Lb_Gleichung = new QListWidget(results);
  Lb_Gleichung->setObjectName(QStringLiteral("Lb_Gleichung"));
  Lb_Gleichung->setFont(bold);
  Lb_Gleichung->setMinimumHeight(110);
  resultsLayout->addWidget(Lb_Gleichung);
  middle->addWidget(results, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  display->setObjectName(QStringLiteral("Groupbox3"));
  auto* displayLayout = new QGridLayout(display);
  const auto check = [display](const char* name, const char* caption, bool on) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), display);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    return box;
  };
  Chb_Punkte = check("Chb_Punkte", "Mark real results", true);
  Chb_Pkt = check("Chb_Pkt", "Mark real results with text", false);
  Chb_Werte = check("Chb_Werte", "Show values", false);
  displayLayout->addWidget(Chb_Punkte, 0, 0, 1, 2);
  displayLayout->addWidget(Chb_Pkt, 1, 0, 1, 2);
  displayLayout->addWidget(Chb_Werte, 2, 0, 1, 2);
  displayLayout->addWidget(new QLabel(QStringLiteral("Function"), display), 3, 0);
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(50, 16);
  displayLayout->addWidget(Image1, 3, 1);
  displayLayout->addWidget(NewHelpPicture(display, QStringLiteral("Image2")), 4, 1, Qt::AlignRight);
  middle->addWidget(display);
  Root()->addLayout(middle, 1);
  // Labels need marks: switching the text on switches the marks on, and switching the marks off
  // switches the text off. The two handlers do not chase each other, because toggled fires only on
  // an actual change.
  connect(Chb_Pkt, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Chb_Punkte->setChecked(true);
  });
  connect(Chb_Punkte, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) Chb_Pkt->setChecked(false);
  });

  // Fields() returns the five member pointers, so this call and AddNumberFields below must come
  // after the edits have been created.
  const GraphCalculateButtons buttons = AddGraphCalculateRow(
      this, Root(), Btn_Fertig, Fields(), [this] { Btn_BerechnenClick(); }, [this] { Btn_GraphClick(); });
  Btn_Graph = buttons.graph;
  Btn_Berechnen = buttons.calculate;
  AddNumberFields(AlignedEquationFields(Fields(), kHigherEquationMask, Ed_0, Ed_4));
  resize(640, 330);
}

void TForm107::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  for (int k = 0; k < 3; ++k)
    AddItem(examples, QString::fromLatin1(kHigherNumericItems[k][0]), QString::fromLatin1(kHigherNumericItems[k][1]),
            RunGuarded([this, k] { NumericalExample(k + 1); }));
  examples->addSeparator();
  for (int k = 0; k < 3; ++k) {
    const QString name = QString::fromLatin1(kHigherGraphicItems[k][0]);
    // `name` is captured by value, as the item is looked up when it is triggered, long after the
    // loop has ended. The item itself becomes the sender that picks the example's colours.
    AddItem(examples, name, QString::fromLatin1(kHigherGraphicItems[k][1]),
            [this, k, name] { GraphicalExample(k + 1, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

// Puts the fields and the shared root lists into a known state. The values are remembered last,
// once masks and zeros are in place, so that an untouched window does not count as typed in.
void TForm107::StartState() {
  SetDecimalEditMasks(Fields(), kHigherEquationMask);
  AlignMaskEditTextsOrZero(Fields());
  RealRootValues.clear();
  RealRootNumbers.clear();
  calculated_ = false;
  keptValues_ = FieldValues();
}

QStringList TForm107::FieldValues() const {
  return HeldValues(Fields());
}

bool TForm107::MayReplaceTypedValues() {
  // Aligned first, so that a mere difference in spacing is not taken for typed input. The question
  // comes up only if the values really differ from the remembered ones.
  AlignMaskEditTexts(Fields());
  return !TypedValuesDiffer(FieldValues(), keptValues_) || AskToReplaceTypedValues();
}

bool TForm107::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Each activation drops the success flag, so Calculated() speaks only of a calculation made
    // since the window last became active.
    calculated_ = false;
    FocusTopPanel();
  }
  return TopicWindowFrame::event(e);
}

void TForm107::FocusTopPanel() {
  // Focus goes to the panel rather than to a coefficient field, and only when the panel can take
  // it.
  if (Pan_oben->isVisible() && Pan_oben->isEnabled()) Pan_oben->setFocus(Qt::OtherFocusReason);
}

QString TForm107::PolynomialOfFields() const {
  std::array<QString, 5> texts;
  const QList<MaskEdit*> f = Fields();
  // Fields() starts with X^4, so texts[0] is the highest coefficient, as in the array that
  // Btn_BerechnenClick passes to SolveEquation.
  for (int i = 0; i < 5; ++i) texts[std::size_t(i)] = f[i]->Text();
  return PolynomialText(texts);
}

void TForm107::Btn_BerechnenClick() {
  // A field that holds no number changes nothing; an untouched or emptied one is 0, as the hint says.
  const std::optional<QList<Extended>> values = ReadFieldNumbers(Fields(), BlankField::Zero);
  if (!values) {
    calculated_ = false;
    return;
  }
  // Set early and withdrawn again below if the equation has no degree to solve.
  calculated_ = true;
  Lb_Gleichung->clear();
  // The heading is built from the field texts, so they are aligned before PolynomialOfFields reads
  // them.
  AlignMaskEditTexts(Fields());
  const QString text = PolynomialOfFields() + QStringLiteral(" = 0:");
  const std::array<double, 5> k{double((*values)[0]), double((*values)[1]), double((*values)[2]),
                                double((*values)[3]), double((*values)[4])};
  // The curve source evaluates these shared values, not the fields, so typing does not alter the
  // curve until the next calculation.
  EquationA = k[0];
  EquationB = k[1];
  EquationC = k[2];
  EquationD = k[3];
  EquationE = k[4];
  const PolynomialSolution s = SolveEquation(k);
  // With degree 0 there is nothing to solve: the list is already empty, the heading is cleared and
  // the flag is withdrawn, which also keeps Btn_GraphClick from opening the graph.
  if (s.degree == 0) {
    Lbl_Gleichung->clear();
    calculated_ = false;
    ShowCatalogMessage(124, {}, MsgInformation);
    return;
  }
  Lb_Gleichung->addItems(s.lines);
  // Appends to the shared lists; Btn_GraphClick empties them before it calls this method, so that
  // the graph shows the roots of one equation.
  RealRootValues << s.realRootValues;
  RealRootNumbers << s.realRootNumbers;
  Lbl_Gleichung->setText(text);
  Lbl_Gleichung->show();
}

void TForm107::Btn_GraphClick() {
  RealRootValues.clear();
  RealRootNumbers.clear();
  Btn_BerechnenClick();
  // A field that cannot be read or an equation of degree 0 ends here, before any graph setting is
  // touched.
  if (!calculated_) return;
  // Lets the curve source of this window apply; while the flag is set, the source declines.
  FunctionTermsHandedOver = 0;
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  RadianMode = 1;
  // One curve in slot 0, which the legend reads for its row. The callback handed to the graph
  // window empties the list again.
  SlotNumbers = QStringList{QStringLiteral("0")};
  ShowGraphWindowModally([] { SlotNumbers.clear(); });
}

void TForm107::NumericalExample(int example, bool withGraph) {
  // The example replaces the coefficients: typed ones go only when the user says so.
  if (MayReplaceTypedValues()) FillExample(example, withGraph);
}

// Expects 1 to 3, as the number indexes the table without a check. It overwrites the fields
// unasked, so callers go through MayReplaceTypedValues first.
void TForm107::FillExample(int example, bool withGraph) {
  const HigherEquationExample& e = kHigherEquationExamples[example - 1];
  SetDecimalEditMasks(Fields(), kHigherEquationMask);
  const QList<MaskEdit*> f = Fields();
  for (int i = 0; i < 5; ++i) {
    QString text = QString::fromLatin1(e.texts[std::size_t(i)]);
    // The table is written with a comma; where the point is the separator, "0,05" becomes "0.05"
    // before it goes into the masked field.
    if (!DecimalComma) text.replace(u',', u'.');
    f[i]->SetText(text);
  }
  AlignMaskEditTextsOrZero(f);
  // Remembered after the alignment, in the form in which MayReplaceTypedValues will compare, so
  // that the next example replaces these values without a question.
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
  // The boxes are set before the graph opens, because the root marks and the legend read them
  // while painting.
  Chb_Pkt->setChecked(e.withText);
  Chb_Werte->setChecked(e.values);
  if (withGraph) Btn_GraphClick();
  FocusTopPanel();
}

void TForm107::GraphicalExample(int example, QObject* Sender) {
  // The running calculation is tested first, so the user is not asked about replacing values when
  // the example could not start anyway.
  if (CalculationRunning() || !MayReplaceTypedValues()) return;
  ExampleRunning = 1;
  SetExampleColours(Sender);
  ShowGraphText = kHigherEquationExamples[example - 1].showGraphText;
  if (example == 2) Chb_Werte->setChecked(true);
  // Undoes the temporary example state. It runs on the normal path and on an exception, which is
  // then passed on; otherwise the example's colours and the running flag would stay in force.
  const auto finish = [] {
    RestoreSectionStyles();
    ExampleRunning = 0;
  };
  try {
    FillExample(example, true);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

// ---- Registration --------------------------------------------------------------------------------------

void RegisterHigherEquationWindow() {
  RegisterGraphTopicForm(kPolynomialEquationWindow.ClassName(), Form107);
  InstallHigherEquationPainter();
  // The condition also protects WriteHigherEquationLegend, which uses Form107 without a test of
  // its own.
  RegisterLegendBlock({18, [] { return !Form107.isNull(); }, WriteHigherEquationLegend});

  LayoutWindowRow layout;
  layout.position = 35;
  layout.windowClass = kPolynomialEquationWindow.ClassName();
  // Asks for the window at the time of the call, since Form107 may be null at registration and may
  // point to another window later.
  layout.current = [] { return Form107.data(); };
  layout.section = QStringLiteral("U107");
  layout.sectionIndex = kHigherEquationSection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  // Ignores the index and the sender: each layout item runs the second example with its graph, and
  // nothing happens while the window is closed.
  layout.run = [](int, QObject*) {
    if (Form107) Form107->Beispiel1mitGraph1Click(Form107->Item(QStringLiteral("Beispiel1mitGraph1")));
  };
  layout.reloadCount = 1;
  layout.presets = {QString::fromUtf8("1 Red · A.LT.F. · ax Blue"), QString::fromUtf8("1 Green · -SLT.FI · ax Black"),
                    QString::fromUtf8("1 Blue · A.LTGF. · ax Blue · eq"),
                    QString::fromUtf8("1 Green · ASLTGF. · ax Black")};
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = kPolynomialEquationWindow.ClassName();
  colours.current = [] { return Form107.data(); };
  // Taken from the menu table, so the colour row and the graphical menu items cannot drift apart.
  for (const auto& item : kHigherGraphicItems) colours.items << QString::fromLatin1(item[0]);
  colours.sectionIndex = kHigherEquationSection;
  colours.colours = QStringLiteral("1 Blue");
  colours.solidFrom = 1;
  colours.solidTo = 1;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
