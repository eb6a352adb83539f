// The window "Parabola - Straight line" and its rows with the graph window and the report window.
#include "analysis/parabola_line_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/analysis_graph_rows.h"
#include "analysis/analysis_run.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

QPointer<TForm80> Form80;

QStringList IntersectionTexts, Function1Texts, Function2Texts;
QStringList IntersectionXValues, IntersectionYValues, ZeroXValues, ReserveValues;
Extended Function1Zero1 = 0, Function1Zero2 = 0, Function2Zero1 = 0, Function2Zero2 = 0;
Extended IntersectionX1 = 0, IntersectionY1 = 0, IntersectionX2 = 0, IntersectionY2 = 0;
std::array<double, 6> ParabolaGraphCoeffs{};
std::array<double, 6> DemoParabolaCoeffs{};

namespace {

const QString kCoefficientMask = QStringLiteral("#9999,999;1; ");

void ClearResults() {
  for (QStringList* list : {&IntersectionTexts, &Function1Texts, &Function2Texts, &IntersectionXValues,
                            &IntersectionYValues, &ZeroXValues, &ReserveValues})
    list->clear();
  Function1Zero1 = Function1Zero2 = Function2Zero1 = Function2Zero2 = 0;
  IntersectionX1 = IntersectionY1 = IntersectionX2 = IntersectionY2 = 0;
}

[[maybe_unused]] const bool parabolaResetRegistered = RegisterStateReset([] {
  ClearResults();
  ParabolaGraphCoeffs = {};
  DemoParabolaCoeffs = {};
});

// What a form button changes in its group.
struct FormRow {
  QuadraticForm form;
  bool aFieldShown;
  const char* caption1;
  const char* caption2;
};
constexpr FormRow kForms[] = {
    {QuadraticForm::General, true, "Quadratic equation of form Y = a*x^2+b*x+c",
     "Quadratic equation of form Y = a*x^2+b*x+c"},
    {QuadraticForm::Normal, false, "Quadratic equation of form Y = x^2+p*x+q",
     "Quadratic equation of form Y = x^2+p*x+q"},
    {QuadraticForm::Vertex, false, "Quadratic equation of form Y = (x+d)^2+e",
     "Quadratic equation of form Y = (x+d)^2+e"},
};

const FormRow& RowOf(QuadraticForm form) {
  for (const FormRow& row : kForms)
    if (row.form == form) return row;
  return kForms[0];
}

// The examples' texts: a1, b1, c1, a2, b2, c2 with "," for the separator.
constexpr const char* kExampleTexts[4][6] = {
    {"0", "-0,4", "1", "-0,4", "1", "3"},
    {"1", "4", "0", "0,2", "1", "-2"},
    {"0", "-1", "4", "0", "0", "0"},
    {"0,5", "2", "-2", "0", "0", "0"},
};

struct GraphicalExampleRow {
  const char* name;
  const char* caption;
  bool showGraphText, values, zeros;
};
constexpr GraphicalExampleRow kGraphicalExamples[4] = {
    {"Beispiel2", "Example &1 graphically", false, false, false},
    {"Beispiel4", "Example &2 graphically", true, true, true},
    {"Beispiel3graphisch1", "Example &3 graphically", true, true, false},
    {"Beispiel4graphisch1", "Example &4 graphically", true, true, true},
};
constexpr const char* kNumericalExamples[4][2] = {
    {"Beispiel1", "Example &1 numerically"},
    {"Beispiel3", "Example &2 numerically"},
    {"Beispiel3numerisch1", "Example &3 numerically"},
    {"Beispiel4numerisch1", "Example &4 numerically"},
};

QStringList LayoutNames() {
  QStringList names = {QStringLiteral("bsSkinMainMenuBar1"), QStringLiteral("Btn_Graph"),
                       QStringLiteral("Btn_Berechnen"), QStringLiteral("Btn_Fertig")};
  for (int i = 1; i <= 47; ++i) names << QStringLiteral("Label%1").arg(i);
  for (int i = 1; i <= 6; ++i) names << QStringLiteral("Rb_%1").arg(i);
  names << QStringLiteral("Image1") << QStringLiteral("Chb_Werte") << QStringLiteral("Chb_Pkt")
        << QStringLiteral("Image2") << QStringLiteral("Memo1");
  return names;
}

TopicWindowRow ParabolaRow() {
  TopicWindowRow row = NamedTopicWindowRow(kParabolaLineWindow, QStringLiteral("Parabola - Straight line"));
  row.statusMoments = kStatusAtActivation;
  // Created for a demonstration, the window keeps the demonstration's section.
  if (!DemonstrationRunning()) {
    row.styleSection = kParabolaSection;
    row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2")};
  }
  row.helpContext = kParabolaHelp;
  row.printMode = kParabolaPrintMode;
  row.layoutMode = 1;
  row.layoutShift = 20;
  row.layoutExtraHeight = 15;
  row.layoutNames = LayoutNames();
  return row;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QString EquationTextOf(int function) {
  if (!Form80) return QString();
  const std::array<MaskEdit*, 3> f = Form80->Fields(function);
  return QuadraticEquationText(Form80->FormOf(function), f[0]->Text(), f[1]->Text(), f[2]->Text());
}

// ---- Rows with the graph window ------------------------------------------------------------------------

bool ParabolaValue(int term, Extended x, Extended& y) {
  int first = 3;
  if (term == 0) {
    const QString name = FunctionTerms.value(0);
    if (name == u"Fall1")
      first = 0;
    else if (name != u"Fall2")
      return false;
  }
  const double a = ParabolaGraphCoeffs[std::size_t(first)], b = ParabolaGraphCoeffs[std::size_t(first + 1)],
               c = ParabolaGraphCoeffs[std::size_t(first + 2)];
  y = a * x * x + b * x + c;
  return std::isfinite(y);
}

int MarkPixel(Extended v) { return int(std::nearbyint(v)); }

// A circle of diameter 5 at the world point with its label, bold, in the pen's colour.
void CircleMark(Canvas& c, double x, double y, const QString& label) {
  const int left = MarkPixel(x / ScaleX + OriginX) + 1 - 3;
  const int base = MarkPixel(OriginY - y / ScaleY) + ScreenOffsetY + 3;
  c.Ellipse(left, base, left + 5, base - 5);
  c.Brush.Style = GdiBrushStyle::Clear;
  if (label.isEmpty()) return;
  c.Font.setBold(true);
  c.FontColor = c.Pen.Color;
  c.TransparentText = true;
  c.TextOut(left, base, label);
  c.Font.setBold(false);
  c.FontColor = clBlack;
}

void DrawParabolaMarks() {
  if (!Form80) return;
  Canvas& c = GraphCanvas();
  const TColor kept = c.Pen.Color;
  const bool labels = Form80->Chb_Pkt->isChecked();
  c.Brush.Style = GdiBrushStyle::Clear;
  if (Form80->Chb_NP->isChecked()) {
    c.Pen.Color = clGreen;
    for (const QString& entry : std::as_const(ZeroXValues))
      if (const std::optional<double> x = NumberFromText(entry))
        CircleMark(c, *x, 0, labels ? QStringLiteral("Z") : QString());
  }
  if (Form80->Chb_SP->isChecked()) {
    c.Pen.Color = clRed;
    const int count = int(std::min(IntersectionXValues.size(), IntersectionYValues.size()));
    for (int i = 0; i < count; ++i) {
      const std::optional<double> x = NumberFromText(IntersectionXValues[i]);
      const std::optional<double> y = NumberFromText(IntersectionYValues[i]);
      if (!x || !y) continue;
      QString label;
      if (labels) label = count > 1 ? QStringLiteral("IP ") + IntegerText(i + 1) : QStringLiteral("IP");
      CircleMark(c, *x, *y, label);
    }
  }
  c.Pen.Color = kept;
}

void WriteParabolaLegend(Canvas& canvas) {
  int row = 0;
  if (!DemonstrationRunning()) {
    for (int t = 0; t < SlotNumbers.size(); ++t) {
      const int s = SlotNumbers[t].toInt();
      QString text;
      if (s == 0) text = QStringLiteral("f1(x) = ") + ParabolaEquationText();
      if (s == 1) text = QStringLiteral("f2(x) = ") + ParabolaEquationText2();
      WriteLegendCurveRow(canvas, t, kParabolaSection, std::clamp(s, 0, 23) + 1, text);
      row = t;
    }
  }
  if (!Form80->Chb_Werte->isChecked()) return;
  const TSectionStyle& style = SectionStyles[std::size_t(kParabolaSection)];
  const auto rows = [&canvas, &row](const QStringList& lines, TColor colour) {
    canvas.FontColor = colour;
    for (const QString& line : lines) WriteLegendText(canvas, ++row, line);
  };
  rows(Function1Texts, style.Colours[1]);
  ++row;
  rows(Function2Texts, style.Colours[2]);
  ++row;
  rows(IntersectionTexts, clRed);
}

void InstallParabolaPainter() {
  if (!FirstRowsInstall(kParabolaLineWindow.ClassName())) return;
  AddCurveValueSource(
      QStringLiteral("parabola"), [](const PaintCall&) { return !Form80.isNull() && FunctionTermsHandedOver; },
      [](const PaintCall& call, Extended x, Extended& y) { return ParabolaValue(call.term, x, y); });

  PainterSection marks;
  marks.order = 11;
  marks.name = QStringLiteral("parabola zeros and intersection points");
  marks.condition = [](const PaintCall&) { return !Form80.isNull() && !DemonstrationRunning(); };
  marks.run = [](PaintCall&) { DrawParabolaMarks(); };
  AddPainterSection(std::move(marks));
}

PrintModeRow ParabolaPrintMode() {
  PrintModeRow print;
  print.mode = kParabolaPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form80) return;
    const QString memo = Form80->Memo1->toPlainText();
    if (!memo.isEmpty()) ReportList1 = memo.split(QLatin1Char('\n'));
    ReportList1.insert(0, QString());
    ReportList1.insert(0, QStringLiteral("f1(x) = ") + ParabolaEquationText() + QStringLiteral("   f2(x) = ") +
                              ParabolaEquationText2());
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 60;
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = true;
      label->alignment = ReportAlignment::Center;
      label->caption = QStringLiteral("Quadratic functions");
    }
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9",
                           "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel2"}, true);
  };
  print.c1 = ListCell(ReportList1);
  return print;
}

}  // namespace

// ---- The window ----------------------------------------------------------------------------------------

TForm80::TForm80(QWidget* parent) : TopicWindowFrame(ParabolaRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm80::~TForm80() { ClearResults(); }

std::array<MaskEdit*, 3> TForm80::Fields(int function) const {
  if (function == 1) return {Ed_A_1, Ed_B_1, Ed_C_1};
  return {Ed_A_2, Ed_B_2, Ed_C_2};
}

QList<MaskEdit*> TForm80::AllFields() const { return {Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2}; }

QGroupBox* TForm80::BuildFunctionGroup(int function) {
  const bool first = function == 1;
  auto* box = new QGroupBox(QString::fromLatin1(kForms[0].caption1), Pan_Oben);
  box->setObjectName(first ? QStringLiteral("GroupBox1") : QStringLiteral("GroupBox4"));
  auto* row = new QHBoxLayout(box);
  row->setSpacing(1);
  const auto label = [box, row](int number, const char* text) {
    QLabel* l = NewLabel(box, QStringLiteral("Label%1").arg(number), QString::fromLatin1(text));
    row->addWidget(l);
    return l;
  };
  const auto field = [box, row](const char* name) {
    auto* edit = new MaskEdit(box);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(80);
    row->addWidget(edit);
    return edit;
  };
  // Label numbers of the group: "Y =", "(", vertex "X", "*", "X", "^", "2", "+", ")", vertex "^", "2", "*",
  // "X", "+".
  struct Numbers {
    int y, open, vertexX, star, x, caret, two, plus1, close, vertexCaret, vertexTwo, star2, x2, plus2;
  };
  const Numbers n = first ? Numbers{32, 3, 12, 35, 36, 38, 39, 37, 9, 13, 14, 45, 46, 47}
                          : Numbers{10, 27, 26, 17, 18, 20, 21, 19, 22, 16, 15, 28, 29, 30};
  const std::size_t i = first ? 0 : 1;
  label(n.y, "Y =");
  vertexLabels_[i] << label(n.open, "(") << label(n.vertexX, "X");
  MaskEdit* a = field(first ? "Ed_A_1" : "Ed_A_2");
  firstStar_[i] = label(n.star, "*");
  generalLabels_[i] << label(n.x, "X") << label(n.caret, "^") << label(n.two, "2");
  label(n.plus1, "+");
  MaskEdit* b = field(first ? "Ed_B_1" : "Ed_B_2");
  vertexLabels_[i] << label(n.close, ")") << label(n.vertexCaret, "^") << label(n.vertexTwo, "2");
  generalLabels_[i] << label(n.star2, "*") << label(n.x2, "X");
  label(n.plus2, "+");
  MaskEdit* c = field(first ? "Ed_C_1" : "Ed_C_2");
  row->addStretch(1);
  for (QLabel* l : vertexLabels_[i]) l->setVisible(false);
  const QString owner = first ? QStringLiteral("Function 1 ") : QStringLiteral("Function 2 ");
  a->setAccessibleName(owner + u'a');
  b->setAccessibleName(owner + u'b');
  c->setAccessibleName(owner + u'c');
  (first ? Ed_A_1 : Ed_A_2) = a;
  (first ? Ed_B_1 : Ed_B_2) = b;
  (first ? Ed_C_1 : Ed_C_2) = c;
  return box;
}

void TForm80::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QGridLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(NewLabel(Pan_Oben, QStringLiteral("Label1"), QStringLiteral("Function 1")), 0, 0);
  GroupBox1 = BuildFunctionGroup(1);
  top->addWidget(GroupBox1, 1, 0);
  top->addWidget(NewLabel(Pan_Oben, QStringLiteral("Label2"), QStringLiteral("Function 2")), 2, 0);
  GroupBox4 = BuildFunctionGroup(2);
  top->addWidget(GroupBox4, 3, 0);

  const auto formBox = [this](const char* name, std::array<QRadioButton**, 3> buttons, int function) {
    auto* box = new QGroupBox(QStringLiteral("Form"), Pan_Oben);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    const char* captions[] = {"General form", "Normal form", "Vertex form"};
    for (int k = 0; k < 3; ++k) {
      auto* button = new QRadioButton(QString::fromLatin1(captions[k]), box);
      button->setObjectName(QStringLiteral("Rb_%1").arg(function == 1 ? k + 1 : k + 4));
      group->addButton(button);
      layout->addWidget(button);
      *buttons[std::size_t(k)] = button;
      const QuadraticForm form = kForms[k].form;
      connect(button, &QRadioButton::toggled, this, [this, function, form](bool on) {
        if (on) FormChosen(function, form);
      });
    }
    return box;
  };
  top->addWidget(formBox("GroupBox5", {&Rb_1, &Rb_2, &Rb_3}, 1), 1, 1);
  top->addWidget(formBox("GroupBox6", {&Rb_4, &Rb_5, &Rb_6}, 2), 3, 1);
  Rb_1->setChecked(true);
  Rb_4->setChecked(true);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox3"));
  auto* displayLayout = new QGridLayout(display);
  Chb_SP = NewOptionBox(display, "Chb_SP", "Mark points of intersection", true);
  Chb_NP = NewOptionBox(display, "Chb_NP", "Mark zeros", false);
  Chb_Pkt = NewOptionBox(display, "Chb_Pkt", "Sign points", true);
  Chb_Werte = NewOptionBox(display, "Chb_Werte", "Show values", false);
  displayLayout->addWidget(Chb_SP, 0, 0);
  displayLayout->addWidget(Chb_NP, 1, 0);
  displayLayout->addWidget(Chb_Pkt, 2, 0);
  displayLayout->addWidget(Chb_Werte, 3, 0);
  const auto swatch = [display](const char* name) {
    auto* image = new QLabel(display);
    image->setObjectName(QString::fromLatin1(name));
    image->setFixedSize(50, 16);
    return image;
  };
  displayLayout->addWidget(NewLabel(display, QStringLiteral("Label4"), QStringLiteral("Function 1")), 0, 1);
  Image1 = swatch("Image1");
  displayLayout->addWidget(Image1, 0, 2);
  displayLayout->addWidget(NewLabel(display, QStringLiteral("Label5"), QStringLiteral("Function 2")), 1, 1);
  Image2 = swatch("Image2");
  displayLayout->addWidget(Image2, 1, 2);
  Image3 = NewHelpPicture(display, QStringLiteral("Image3"));
  displayLayout->addWidget(Image3, 3, 2, Qt::AlignRight);
  top->addWidget(display, 0, 2, 4, 1);
  connect(Chb_SP, &QCheckBox::clicked, this, [this] { Chb_SPClick(); });
  connect(Chb_Pkt, &QCheckBox::clicked, this, [this] { Chb_PktClick(); });
  Root()->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("GroupBox2"));
  auto* resultsLayout = new QVBoxLayout(results);
  Memo1 = new QPlainTextEdit(results);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont bold = Memo1->font();
  bold.setBold(true);
  Memo1->setFont(bold);
  Memo1->setMinimumHeight(220);
  resultsLayout->addWidget(Memo1);
  Root()->addWidget(results, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });

  QWidget* previous = nullptr;
  for (MaskEdit* f : AllFields()) {
    if (previous) setTabOrder(previous, f);
    previous = f;
  }
  setTabOrder(previous, Btn_Berechnen);

  NumberFieldRow fields;
  fields.fields = AllFields();
  fields.mask = kCoefficientMask;
  fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  fields.next = [this](MaskEdit* field) -> QWidget* {
    if (field != Ed_C_2) return nullptr;
    return Ed_A_1->isHidden() ? static_cast<QWidget*>(Ed_B_1) : Ed_A_1;
  };
  AddNumberFields(std::move(fields));
  resize(634, 475);
}

void TForm80::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  for (int k = 0; k < 4; ++k)
    AddItem(examples, QString::fromLatin1(kNumericalExamples[k][0]), QString::fromLatin1(kNumericalExamples[k][1]),
            [this, k] { NumericalExample(k + 1); });
  examples->addSeparator();
  for (int k = 0; k < 4; ++k) {
    const QString name = QString::fromLatin1(kGraphicalExamples[k].name);
    AddItem(examples, name, QString::fromLatin1(kGraphicalExamples[k].caption),
            [this, k, name] { GraphicalExample(k + 1, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm80::StartState() {
  // A demonstration's own section stays active; it is saved all the same.
  if (DemonstrationRunning()) SaveSectionStyles();
  const QList<MaskEdit*> fields = AllFields();
  SetDecimalEditMasks(fields, kCoefficientMask);
  AlignMaskEditTextsOrZero(fields);
  ClearResults();
}

QuadraticForm TForm80::FormOf(int function) const {
  const bool first = function == 1;
  if ((first ? Rb_2 : Rb_5)->isChecked()) return QuadraticForm::Normal;
  if ((first ? Rb_3 : Rb_6)->isChecked()) return QuadraticForm::Vertex;
  return QuadraticForm::General;
}

void TForm80::FormChosen(int function, QuadraticForm form) {
  const FormRow& row = RowOf(form);
  const std::size_t i = function == 1 ? 0 : 1;
  const bool vertex = form == QuadraticForm::Vertex;
  (function == 1 ? Ed_A_1 : Ed_A_2)->setVisible(row.aFieldShown);
  firstStar_[i]->setVisible(row.aFieldShown);
  for (QLabel* l : generalLabels_[i]) l->setVisible(!vertex);
  for (QLabel* l : vertexLabels_[i]) l->setVisible(vertex);
  (function == 1 ? GroupBox1 : GroupBox4)->setTitle(QString::fromLatin1(function == 1 ? row.caption1 : row.caption2));
}

void TForm80::Chb_SPClick() {
  if (!Chb_SP->isChecked()) Chb_Pkt->setChecked(false);
}

void TForm80::Chb_PktClick() {
  if (Chb_Pkt->isChecked()) Chb_SP->setChecked(true);
}

void TForm80::FocusTopPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

bool TForm80::ReadCoefficients(ParabolaCoefficients& into) {
  for (int function : {1, 2}) {
    const std::array<MaskEdit*, 3> f = Fields(function);
    // The normal and the vertex form have no a to read.
    for (std::size_t i = FormOf(function) == QuadraticForm::General ? 0 : 1; i < f.size(); ++i)
      if (!ReadFieldNumber(f[i])) return false;
    const auto k = QuadraticCoefficients(FormOf(function), StripBlanks(f[0]->Text()), StripBlanks(f[1]->Text()),
                                         StripBlanks(f[2]->Text()));
    if (!k) return false;
    std::copy(k->begin(), k->end(), into.begin() + (function == 1 ? 0 : 3));
  }
  return true;
}

bool TForm80::Btn_BerechnenClick() {
  AlignMaskEditTexts(AllFields());
  ParabolaCoefficients k{};
  // A refused field leaves the results of the last calculation as they are.
  if (!DemonstrationRunning() && !ReadCoefficients(k)) return false;
  ClearResults();
  if (!DemonstrationRunning()) {
    coefficients_ = k;
    undefinedFunction_ = UndefinedFunction(k);
    if (std::all_of(k.begin(), k.end(), [](Extended v) { return v == 0; })) {
      Btn_Graph->setEnabled(false);
      Memo1->clear();
      ShowCatalogMessage(111, {}, MsgError);
      return true;
    }
    Btn_Graph->setEnabled(true);
  } else {
    std::copy(DemoParabolaCoeffs.begin(), DemoParabolaCoeffs.end(), k.begin());
    coefficients_ = k;
    undefinedFunction_ = UndefinedFunction(k);
  }
  const ParabolaAnalysis r = AnalyseParabolas(k, ParabolaEquationText(this), ParabolaEquationText2(this));
  Function1Zero1 = r.Function1Zero1;
  Function1Zero2 = r.Function1Zero2;
  Function2Zero1 = r.Function2Zero1;
  Function2Zero2 = r.Function2Zero2;
  IntersectionX1 = r.IntersectionX1;
  IntersectionY1 = r.IntersectionY1;
  IntersectionX2 = r.IntersectionX2;
  IntersectionY2 = r.IntersectionY2;
  Function1Texts = r.Function1Texts;
  Function2Texts = r.Function2Texts;
  IntersectionTexts = r.IntersectionTexts;
  IntersectionXValues = r.IntersectionXValues;
  IntersectionYValues = r.IntersectionYValues;
  ZeroXValues = r.ZeroXValues;
  ReserveValues = r.ReserveValues;
  Memo1->setPlainText(r.report.join(QLatin1Char('\n')));
  if (DemonstrationRunning())
    for (QStringList* list : {&IntersectionTexts, &Function1Texts, &Function2Texts}) list->append(QString());
  return true;
}

void TForm80::Btn_GraphClick() {
  // A field that holds no number stops the hand-over with the calculation.
  if (!Btn_BerechnenClick()) return;
  AlignMaskEditTexts(AllFields());
  ParabolaCoefficients k{};
  if (!ReadCoefficients(k)) return;
  for (std::size_t i = 0; i < 6; ++i) ParabolaGraphCoeffs[i] = double(k[i]);
  for (QStringList* list : {&IntersectionTexts, &Function1Texts, &Function2Texts}) list->append(QString());
  const quint8 undefined = UndefinedFunction(k);
  FunctionTerms.clear();
  SlotNumbers.clear();
  if (undefined != 1) {
    FunctionTerms << QStringLiteral("Fall1");
    SlotNumbers << QStringLiteral("0");
  }
  if (undefined != 2) {
    FunctionTerms << QStringLiteral("Fall2");
    SlotNumbers << QStringLiteral("1");
  }
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    SlotNumbers.clear();
  });
}

void TForm80::WriteExampleTexts(int example) {
  const QList<MaskEdit*> fields = AllFields();
  SetDecimalEditMasks(fields, kCoefficientMask);
  for (int i = 0; i < 6; ++i) {
    QString text = QString::fromLatin1(kExampleTexts[example - 1][i]);
    if (!DecimalComma) text.replace(u',', u'.');
    fields[i]->SetText(text);
  }
  AlignMaskEditTextsOrZero(fields);
}

void TForm80::NumericalExample(int example) {
  WriteExampleTexts(example);
  Btn_BerechnenClick();
  FocusTopPanel();
}

void TForm80::GraphicalExample(int example, QObject* Sender) {
  const GraphicalExampleRow& row = kGraphicalExamples[example - 1];
  if (row.showGraphText) ShowGraphText = 1;
  ExampleRunning = 1;
  SetExampleColours(Sender);
  Chb_Werte->setChecked(row.values);
  Chb_NP->setChecked(row.zeros);
  const auto finish = [] {
    ExampleRunning = 0;
    RestoreSectionStyles();
  };
  try {
    WriteExampleTexts(example);
    Btn_GraphClick();
  } catch (...) {
    finish();
    throw;
  }
  FocusTopPanel();
  finish();
}

QString ParabolaEquationText(QWidget*) { return EquationTextOf(1); }
QString ParabolaEquationText2(QWidget*) { return EquationTextOf(2); }

// ---- Registration --------------------------------------------------------------------------------------

void RegisterParabolaWindow() {
  RegisterGraphTopicForm(kParabolaLineWindow.ClassName(), Form80);
  InstallParabolaPainter();
  RegisterPrintMode(ParabolaPrintMode());
  RegisterLegendBlock({24, [] { return !Form80.isNull(); }, WriteParabolaLegend});

  GraphCaptionRule caption;
  caption.order = 24;
  caption.name = kParabolaLineWindow.ClassName();
  caption.applies = [] { return !Form80.isNull(); };
  caption.caption = []() -> std::optional<QString> {
    const QString t1 = ParabolaEquationText(), t2 = ParabolaEquationText2();
    if (!t1.isEmpty() && !t2.isEmpty())
      return QStringLiteral("Representation of the functions  f1(x) = ") + t1 + QStringLiteral("  and  ") +
             QStringLiteral("f2(x) = ") + t2;
    if (!t1.isEmpty()) return QStringLiteral("Representation of the function f1(x) = ") + t1;
    if (!t2.isEmpty()) return QStringLiteral("Representation of the function f2(x) = ") + t2;
    return std::nullopt;
  };
  AddGraphCaptionRule(std::move(caption));

  QStringList examples;
  for (const GraphicalExampleRow& e : kGraphicalExamples) examples << QString::fromLatin1(e.name);
  RegisterGraphPresetRows(
      kParabolaLineWindow, OpenForm(Form80),
      {.position = 10,
       .section = kParabolaSection,
       .run = SenderExample(Form80, &TForm80::Beispiel4Click),
       .reloadCount = 2,
       .presets = {QString::fromUtf8("1 Blue, 2 Green · A.LT.F. · ax Black"),
                   QString::fromUtf8("1 Green, 2 Red · ASLT.FI · ax Black"),
                   QString::fromUtf8("1–2 Blue · A.LTGF. · ax Blue · eq"),
                   QString::fromUtf8("1 Blue, 2 Red · ASLTGF. · ax Green")},
       .exampleItems = std::move(examples),
       .colours = QStringLiteral("1 Blue, 2 Green"),
       .solidTo = 2});
}

}  // namespace kv
