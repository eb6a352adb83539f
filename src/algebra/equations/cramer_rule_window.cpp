// The window "Cramer's rule" and its rows with the graph window.
#include "algebra/equations/cramer_rule_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "algebra/algebra_window_parts.h"
#include "algebra/equations/equation_fields.h"
#include "algebra/equations/equation_state.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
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
#include "graph2d/graph_caption.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm94> Form94;

namespace {

const QString kCramerMask = QStringLiteral("#9999,999;1; ");

constexpr std::array<const char*, 6> kCramerExamples[2] = {{"2", "3", "2", "1", "4", "0"},
                                                           {"-3", "1", "2", "4", "1", "2"}};
constexpr const char* kCramerNumericItems[2][2] = {{"Beispiel1", "Example &1 numerically"},
                                                   {"Beispiel3", "Example &2 numerically"}};
constexpr const char* kCramerGraphicItems[2][2] = {{"Beispiel2", "Example &1 graphically"},
                                                   {"Beispiel4", "Example &2 graphically"}};

TopicWindowRow CramerRow() {
  TopicWindowRow row = NamedTopicWindowRow(kCramerRuleWindow, QStringLiteral("Cramer's rule"));
  row.statusMoments = kStatusAtActivation;
  row.styleSection = kCramerSection;
  row.helpContext = kCramerHelp;
  row.printMode = kCramerPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Chb_Punkt"), QStringLiteral("Ed_A_1"),    QStringLiteral("Ed_B_1"),
                     QStringLiteral("Ed_C_1"),    QStringLiteral("Ed_A_2"),    QStringLiteral("Ed_B_2"),
                     QStringLiteral("Ed_C_2")};
  row.swatches = {QStringLiteral("Image7"), QStringLiteral("Image8")};
  return row;
}

// ---- Rows with the graph window ------------------------------------------------------------------------

// The lines: term 0 is line 1 and term 1 line 2, each drawn when it is slanted, once and in its own pen.
bool CramerLineValue(int term, Extended x, Extended& y) {
  if (term == 0 && Line1Slanted)
    y = LineSlope1 * x + LineIntercept1;
  else if (term == 1 && Line2Slanted)
    y = LineSlope2 * x + LineIntercept2;
  else
    return false;
  return std::isfinite(y);
}

int CramerPixel(Extended v) { return int(std::nearbyint(v)); }

// A line X = const of each equation without a Y term, in its slot's pen.
void DrawVerticalLines() {
  Canvas& c = GraphCanvas();
  const CanvasPen kept = c.Pen;
  const TColor keptFont = c.FontColor;
  const int height = Form2 && Form2->Pb_PaintBox2 ? Form2->Pb_PaintBox2->height() : 2000;
  const struct {
    bool on;
    double x;
    int entry;
  } lines[] = {{Line1Vertical, Line1X, 1}, {Line2Vertical, Line2X, 2}};
  for (const auto& line : lines) {
    if (!line.on) continue;
    SetLegendSlotStyle(c, kCramerSection, line.entry);
    const Extended x = CramerPixel(line.x / ScaleX + OriginX);
    MovetoLn(x, 5);
    LinetoLn(x, height);
  }
  c.Pen = kept;
  c.FontColor = keptFont;
}

void DrawCramerSolution() {
  if (!Form94 || !Form94->Chb_Punkt->isChecked() || Form94->Lbl_Loesung->isHidden()) return;
  if (!Form94->Lbl_Loesung->text().left(3).toUpper().startsWith(QLatin1String("EXA"))) return;
  Canvas& c = GraphCanvas();
  const TColor kept = c.Pen.Color;
  c.Pen.Color = clPurple;
  const int left = CramerPixel(CramerSolutionX / ScaleX + OriginX) - 3;
  const int base = CramerPixel(OriginY - CramerSolutionY / ScaleY) + 5 + 3;
  c.Ellipse(left, base, left + 7, base - 7);
  c.Pen.Color = kept;
}

void WriteCramerLegend(Canvas& canvas) {
  const QString term1 = FunctionTerms.value(0), term2 = FunctionTerms.value(1);
  int row = 0;
  // A row for each slanted line, keyed in the pen it is drawn with; a single one is named g1.
  for (int t = 0; t < SlotNumbers.size() && t < 2; ++t) {
    const int s = SlotNumbers[t].toInt();
    if (!(t == 0 ? Line1Slanted : Line2Slanted)) continue;
    const QString name = Line1Slanted && Line2Slanted && t == 1 ? QStringLiteral("g2") : QStringLiteral("g1");
    WriteLegendCurveRow(canvas, row++, kCramerSection, std::clamp(s, 0, 23) + 1,
                        name + QStringLiteral(" = f(x) = ") + (t == 0 ? term1 : term2));
  }
  if (Line1Vertical)
    WriteLegendCurveRow(canvas, row++, kCramerSection, 1, QStringLiteral("X = ") + ResultSignificantText(Line1X));
  if (Line2Vertical)
    WriteLegendCurveRow(canvas, row++, kCramerSection, 2, QStringLiteral("X = ") + ResultSignificantText(Line2X));
}

void InstallCramerPainter() {
  if (!FirstRowsInstall(kCramerRuleWindow.ClassName())) return;
  CurveSource source;
  source.name = kCramerRuleWindow.ClassName();
  source.applies = [](const PaintCall&) { return !Form94.isNull() && FunctionTermsHandedOver; };
  source.value = [](PaintCall& call, TermState& s) {
    s.undefined = !CramerLineValue(call.term, s.x, s.y);
    return true;
  };
  source.valueAt = [](const PaintCall& call, Extended x, Extended& y) { return CramerLineValue(call.term, x, y); };
  AddCurveSource(std::move(source));

  PainterSection marks;
  marks.order = 11;
  marks.name = QStringLiteral("Cramer solution and vertical lines");
  marks.condition = [](const PaintCall&) { return !Form94.isNull(); };
  marks.run = [](PaintCall& call) {
    if (call.term == 0) DrawVerticalLines();
    DrawCramerSolution();
  };
  AddPainterSection(std::move(marks));
}

QLabel* NewResultLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

// ---- The window ----------------------------------------------------------------------------------------

TForm94::TForm94(QWidget* parent) : TopicWindowFrame(CramerRow(), parent) {
  BuildControls();
  BuildMenus();
}

QList<QLabel*> TForm94::ResultLabels() const {
  return {Lbl_a11,    Lbl_a21,    Lbl_a12,   Lbl_a22,  Lbl_b1,   Lbl_b2,      Lbl_a12_re,     Lbl_a22_re,    Lbl_a11_re,
          Lbl_a21_re, Lbl_b1_re,  Lbl_b2_re, Lbl_Erg1, Lbl_Erg2, Lbl_Erg3, Lbl_Loesung, Lbl_Gleichung1, Lbl_Gleichung2};
}

void TForm94::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* system = new QGroupBox(QStringLiteral("Set of equations"), Pan_Oben);
  system->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(system);
  const auto field = [system](const char* name) {
    auto* edit = new MaskEdit(system);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(76);
    return edit;
  };
  const char* names[2][3] = {{"Ed_A_1", "Ed_B_1", "Ed_C_1"}, {"Ed_A_2", "Ed_B_2", "Ed_C_2"}};
  MaskEdit** places[2][3] = {{&Ed_A_1, &Ed_B_1, &Ed_C_1}, {&Ed_A_2, &Ed_B_2, &Ed_C_2}};
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 3; ++k) {
      *places[r][k] = field(names[r][k]);
      (*places[r][k])->setAccessibleName(QStringLiteral("Equation %1 %2").arg(r + 1).arg(k == 0 ? QStringLiteral("X coefficient")
                                                                                   : k == 1 ? QStringLiteral("Y coefficient")
                                                                                            : QStringLiteral("right side")));
    }
    grid->addWidget(*places[r][0], r, 0);
    grid->addWidget(new QLabel(QStringLiteral("* X +"), system), r, 1);
    grid->addWidget(*places[r][1], r, 2);
    grid->addWidget(new QLabel(QStringLiteral("* Y ="), system), r, 3);
    grid->addWidget(*places[r][2], r, 4);
  }
  Lbl_EmptyField = NewEmptyFieldHint(system);
  grid->addWidget(Lbl_EmptyField, 2, 0, 1, 5);
  top->addWidget(system, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox3"));
  auto* displayLayout = new QGridLayout(display);
  Chb_Punkt = new QCheckBox(QStringLiteral("Mark results"), display);
  Chb_Punkt->setObjectName(QStringLiteral("Chb_Punkt"));
  Chb_Punkt->setChecked(true);
  displayLayout->addWidget(Chb_Punkt, 0, 0, 1, 2);
  const auto swatch = [display](const char* name) {
    auto* image = new QLabel(display);
    image->setObjectName(QString::fromLatin1(name));
    image->setFixedSize(50, 16);
    return image;
  };
  displayLayout->addWidget(new QLabel(QStringLiteral("Line equation 1"), display), 1, 0);
  Image7 = swatch("Image7");
  displayLayout->addWidget(Image7, 1, 1);
  displayLayout->addWidget(new QLabel(QStringLiteral("Line equation 2"), display), 2, 0);
  Image8 = swatch("Image8");
  displayLayout->addWidget(Image8, 2, 1);
  displayLayout->addWidget(NewHelpPicture(display, QStringLiteral("Image1")), 3, 1, Qt::AlignRight);
  top->addWidget(display);
  Root()->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results of Cramer's rule"), this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* r = new QGridLayout(results);
  const auto matrix = [results, r](int column, const char* caption, std::array<QLabel*, 4> cells, QLabel* value) {
    auto* heading = new QLabel(QString::fromLatin1(caption), results);
    heading->setObjectName(QStringLiteral("Lbl_Kopf_%1").arg(column / 4 + 1));
    // Room after each heading, so that a long one does not run on into the next ("… D Determinant D(x)").
    heading->setContentsMargins(0, 0, 16, 0);
    r->addWidget(heading, 0, column, 1, 4);
    for (int line = 0; line < 2; ++line) {
      r->addWidget(new QLabel(QStringLiteral("|"), results), line + 1, column);
      r->addWidget(cells[std::size_t(2 * line)], line + 1, column + 1);
      r->addWidget(cells[std::size_t(2 * line + 1)], line + 1, column + 2);
      r->addWidget(new QLabel(QStringLiteral("|"), results), line + 1, column + 3);
    }
    r->addWidget(value, 3, column + 1, 1, 2);
  };
  Lbl_a11 = NewResultLabel(results, "Lbl_a11");
  Lbl_a21 = NewResultLabel(results, "Lbl_a21");
  Lbl_a12 = NewResultLabel(results, "Lbl_a12");
  Lbl_a22 = NewResultLabel(results, "Lbl_a22");
  Lbl_b1 = NewResultLabel(results, "Lbl_b1");
  Lbl_b2 = NewResultLabel(results, "Lbl_b2");
  Lbl_a12_re = NewResultLabel(results, "Lbl_a12_re");
  Lbl_a22_re = NewResultLabel(results, "Lbl_a22_re");
  Lbl_a11_re = NewResultLabel(results, "Lbl_a11_re");
  Lbl_a21_re = NewResultLabel(results, "Lbl_a21_re");
  Lbl_b1_re = NewResultLabel(results, "Lbl_b1_re");
  Lbl_b2_re = NewResultLabel(results, "Lbl_b2_re");
  Lbl_Erg1 = NewResultLabel(results, "Lbl_Erg1");
  Lbl_Erg2 = NewResultLabel(results, "Lbl_Erg2");
  Lbl_Erg3 = NewResultLabel(results, "Lbl_Erg3");
  matrix(0, "Det. of the matrix of coefficients D", {Lbl_a11, Lbl_a12, Lbl_a21, Lbl_a22}, Lbl_Erg1);
  matrix(4, "Determinant D(x)", {Lbl_b1, Lbl_a12_re, Lbl_b2, Lbl_a22_re}, Lbl_Erg2);
  matrix(8, "Determinant D(y)", {Lbl_a11_re, Lbl_b1_re, Lbl_a21_re, Lbl_b2_re}, Lbl_Erg3);
  Lbl_Loesung = NewResultLabel(results, "Lbl_Loesung");
  Lbl_Gleichung1 = NewResultLabel(results, "Lbl_Gleichung1");
  Lbl_Gleichung2 = NewResultLabel(results, "Lbl_Gleichung2");
  r->addWidget(new QLabel(QStringLiteral("Result:"), results), 4, 0, 1, 2);
  r->addWidget(Lbl_Loesung, 4, 2, 1, 10);
  r->addWidget(new QLabel(QStringLiteral("Line equation 1:"), results), 5, 0, 1, 2);
  r->addWidget(Lbl_Gleichung1, 5, 2, 1, 10);
  r->addWidget(new QLabel(QStringLiteral("Line equation 2:"), results), 6, 0, 1, 2);
  r->addWidget(Lbl_Gleichung2, 6, 2, 1, 10);
  Root()->addWidget(results, 1);

  const GraphCalculateButtons buttons = AddGraphCalculateRow(
      this, Root(), Btn_Fertig, Fields(), [this] { Btn_BerechnenClick(); }, [this] { Btn_GraphClick(); });
  Btn_Graph = buttons.graph;
  Btn_Berechnen = buttons.calculate;
  AddNumberFields(AlignedEquationFields(Fields(), kCramerMask, Ed_C_2, Ed_A_1));
  resize(660, 390);
}

void TForm94::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  for (int k = 0; k < 2; ++k)
    AddItem(examples, QString::fromLatin1(kCramerNumericItems[k][0]), QString::fromLatin1(kCramerNumericItems[k][1]),
            [this, k] { NumericalExample(k + 1); });
  examples->addSeparator();
  for (int k = 0; k < 2; ++k) {
    const QString name = QString::fromLatin1(kCramerGraphicItems[k][0]);
    AddItem(examples, name, QString::fromLatin1(kCramerGraphicItems[k][1]),
            [this, k, name] { GraphicalExample(k + 1, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm94::StartState() {
  SetDecimalEditMasks(Fields(), kCramerMask);
  AlignMaskEditTextsOrZero(Fields());
  for (QLabel* label : ResultLabels()) label->clear();
  keptValues_ = FieldValues();
}

QStringList TForm94::FieldValues() const {
  return HeldValues(Fields());
}

bool TForm94::MayReplaceTypedValues() {
  AlignMaskEditTexts(Fields());
  return !TypedValuesDiffer(FieldValues(), keptValues_) || AskToReplaceTypedValues();
}

void TForm94::FocusTopPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

bool TForm94::Btn_BerechnenClick() {
  AlignMaskEditTexts(Fields());
  // An untouched or emptied coefficient is 0, as the hint under the equations says.
  const std::optional<QList<Extended>> read = ReadFieldNumbers(Fields(), BlankField::Zero);
  if (!read) return false;
  std::array<double, 6> values{};
  for (int i = 0; i < 6; ++i) values[std::size_t(i)] = double((*read)[i]);
  result_ = SolveCramer(values);
  const CramerResult& r = result_;
  const QList<QLabel*> labels = ResultLabels();
  for (int i = 0; i < 12; ++i) labels[i]->setText(r.matrix[std::size_t(i)]);
  for (int i = 0; i < 3; ++i) labels[12 + i]->setText(r.determinants[std::size_t(i)]);
  Lbl_Loesung->setText(r.solution);
  Lbl_Gleichung1->setText(r.line1.text);
  Lbl_Gleichung2->setText(r.line2.text);
  for (QLabel* label : labels) label->show();
  CramerSolutionX = CramerSolutionY = 0;
  if (Lbl_Loesung->text().left(3).toUpper() == u"EXA") {
    CramerSolutionX = r.x;
    CramerSolutionY = r.y;
  }
  return true;
}

void TForm94::Btn_GraphClick() {
  if (!Btn_BerechnenClick()) return;
  AlignMaskEditTexts(Fields());
  LineSlope1 = result_.line1.slope;
  LineIntercept1 = result_.line1.intercept;
  LineSlope2 = result_.line2.slope;
  LineIntercept2 = result_.line2.intercept;
  Line1Slanted = result_.line1.slanted;
  Line2Slanted = result_.line2.slanted;
  Line1Vertical = result_.line1.vertical;
  Line2Vertical = result_.line2.vertical;
  Line1X = result_.line1.verticalX;
  Line2X = result_.line2.verticalX;
  FunctionTerms = QStringList{result_.line1.term, result_.line2.term};
  SlotNumbers = QStringList{QStringLiteral("0"), QStringLiteral("1")};
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    SlotNumbers.clear();
    FunctionTermsHandedOver = 0;
    Line1Slanted = Line2Slanted = Line1Vertical = Line2Vertical = false;
  });
}

void TForm94::NumericalExample(int example) {
  // The example replaces the coefficients: typed ones go only when the user says so.
  if (MayReplaceTypedValues()) FillExample(example);
}

void TForm94::FillExample(int example) {
  SetDecimalEditMasks(Fields(), kCramerMask);
  const QList<MaskEdit*> f = Fields();
  for (int i = 0; i < 6; ++i) f[i]->SetText(QString::fromLatin1(kCramerExamples[example - 1][std::size_t(i)]));
  AlignMaskEditTextsOrZero(f);
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
  FocusTopPanel();
}

void TForm94::GraphicalExample(int example, QObject* Sender) {
  if (!MayReplaceTypedValues()) return;
  ExampleRunning = 1;
  SetExampleColours(Sender);
  if (example == 2) ShowGraphText = 1;
  const auto finish = [] {
    RestoreSectionStyles();
    ExampleRunning = 0;
  };
  try {
    FillExample(example);
    Btn_GraphClick();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

// ---- Registration --------------------------------------------------------------------------------------

void RegisterCramerWindow() {
  RegisterGraphTopicForm(kCramerRuleWindow.ClassName(), Form94);
  InstallCramerPainter();
  RegisterLegendBlock({31, [] { return !Form94.isNull(); }, WriteCramerLegend});

  GraphCaptionRule caption;
  caption.order = 54;
  caption.name = kCramerRuleWindow.ClassName();
  caption.applies = [] { return !Form94.isNull(); };
  caption.caption = []() -> std::optional<QString> {
    if (Line1Slanted && Line2Slanted)
      return QStringLiteral("Representation of functions  f1(x) = ") + CaptionTerm(0) +
             QStringLiteral("  and  f2(x) = ") + CaptionTerm(1);
    if (Line1Slanted) return QStringLiteral("Representation of function f(x) = ") + CaptionTerm(0);
    if (Line2Slanted) return QStringLiteral("Representation of function f(x) = ") + CaptionTerm(1);
    return QStringLiteral("KALVENOR - Graph");
  };
  AddGraphCaptionRule(std::move(caption));

  LayoutWindowRow layout;
  layout.position = 36;
  layout.windowClass = kCramerRuleWindow.ClassName();
  layout.current = [] { return Form94.data(); };
  layout.section = QStringLiteral("U94");
  layout.sectionIndex = kCramerSection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [](int, QObject* sender) {
    if (Form94) Form94->Beispiel2Click(sender);
  };
  layout.reloadCount = 2;
  layout.presets = {QString::fromUtf8("1 Red · A.LT.F. · ax Blue"),
                    QString::fromUtf8("1 Green · ASLTGFI · ax Black · val"),
                    QString::fromUtf8("1–2 Blue · A.LTGF. · ax Blue · eq"),
                    QString::fromUtf8("1 Green b, 2 Blue b · ASLTGF. · ax Black")};
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = kCramerRuleWindow.ClassName();
  colours.current = [] { return Form94.data(); };
  for (const auto& item : kCramerGraphicItems) colours.items << QString::fromLatin1(item[0]);
  colours.sectionIndex = kCramerSection;
  colours.colours = QStringLiteral("1 Blue, 2 Green");
  colours.solidFrom = 1;
  colours.solidTo = 2;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
