// The window "Conic sections with midpoint formula" (with a straight line, or at an analysis position)
// and its hand-over to the graph window.
#include "geometry/conics/midpoint_conic_window.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numbers>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "geometry/conics/conic_field_reader.h"
#include "geometry/conics/conic_examples.h"
#include "graph2d/conic_curves.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm104> Form104;

namespace {

ConicLinesState ConicLines;
ConicDemoPointSource DemoPoints;

const QString kLineMask = QStringLiteral("#99999,999;1; ");
const QString kCreationMask = QStringLiteral("99999,999;1; ");

void ResetConicLines() { ConicLines = {}; }
[[maybe_unused]] const bool conicLinesResetRegistered = RegisterStateReset(ResetConicLines);

TopicWindowRow ConicLinesRow() {
  const bool line = ConicSectionIndex == 0;
  TopicWindowRow row;
  row.windowClass = kMidpointConicWindow.ClassName();
  row.objectName = kMidpointConicWindow.ObjectName();
  row.caption = line ? QStringLiteral("Conic sections with midpoint formula - Straight lines")
                     : QStringLiteral("Conic sections with midpoint formula");
  row.statusText = QStringLiteral(" ") + row.caption;
  // A demonstration that uses the window as its calculator writes its own status text.
  row.statusMoments = DemonstrationRunning() ? 0 : kStatusAtCreation;
  row.styleSection = !DemonstrationRunning()                           ? 28
                     : CurrentDemonstrationIs(kDemoMidpointConicLine) ? 111
                     : CurrentDemonstrationIs(kDemoMidpointConic)     ? 112
                                                                      : -1;
  row.helpSource = [] { return ConicSectionIndex == 0 ? kConicLinesHelp : kConicAnalysisHelp; };
  row.printMode = kConicPrintMode;
  row.report = ReportKind::Rep_2;
  row.layoutShift = 0;
  row.examplesIICaption = QStringLiteral("Examples II");
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  return row;
}

QLabel* LineLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  return label;
}

MaskEdit* LineField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(84);
  return field;
}

}  // namespace

const ConicLinesState& ConicLinesValues() { return ConicLines; }

void SetConicDemoPointSource(ConicDemoPointSource source) { DemoPoints = std::move(source); }

void ConicDemoPoints(std::array<double, 4>& x, std::array<double, 4>& y) {
  if (DemoPoints) DemoPoints(x, y);
}

void HandOverConicLines() {
  LineConicTangentsValid = ConicLines.analysisDefined;
  LineConicTangentVertical = ConicLines.tangentVertical;
  LineConicTangentsHorizontal = ConicLines.normalVertical;
  LineConicTangentData = ConicLines.tangentPath;
  LineConicNormalData = ConicLines.normalPath;
  LineConicNormalLevel = ConicLines.pointLines[0];
  LineConicAsymptoteSlopes = {ConicLines.asymptoteSlope1, ConicLines.asymptoteSlope2};
  LineConicAsymptoteShift = {ConicLines.asymptoteShiftX, ConicLines.asymptoteShiftY};
  LineConicLineVertical = ConicLines.verticalLine;
  LineConicCutX = ConicLines.pointsX;
  LineConicCutY = ConicLines.pointsY;
}

TForm104::TForm104(QWidget* parent) : ConicWindowBase(ConicLinesRow(), parent), mode_(ConicSectionIndex == 1 ? 1 : 0) {
  BuildLineGroups();
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  const QList<ConicExampleItem> items = ConicExampleItems(false);
  for (int n = 1; n <= items.size(); ++n) {
    const QString name = items[n - 1].name;
    AddItem(examples, name, items[n - 1].caption, [this, n, name] { RunConicExample(*this, n, Item(name)); });
    if (n == 6) examples->addSeparator();
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

TForm104::~TForm104() = default;

void TForm104::BuildLineGroups() {
  // Straight line by slope and intercept.
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* slope = new QGridLayout(GroupBox1);
  Rb_Steigung = new QRadioButton(QStringLiteral("Straight line in Form Y = m*x +b"), GroupBox1);
  Rb_Steigung->setObjectName(QStringLiteral("Rb_Steigung"));
  Ed_Ger_X = LineField(GroupBox1, QStringLiteral("Ed_Ger_X"));
  Ed_Ger_B = LineField(GroupBox1, QStringLiteral("Ed_Ger_B"));
  slope->addWidget(Rb_Steigung, 0, 0, 1, 5);
  slope->addWidget(LineLabel(GroupBox1, "Y ="), 1, 0);
  slope->addWidget(Ed_Ger_X, 1, 1);
  QLabel* times = LineLabel(GroupBox1, "*");
  QLabel* x = LineLabel(GroupBox1, "X");
  QLabel* plus = LineLabel(GroupBox1, "+");
  auto* xPlus = new QHBoxLayout;
  xPlus->addWidget(times);
  xPlus->addWidget(x);
  xPlus->addWidget(plus);
  slope->addLayout(xPlus, 1, 2);
  slope->addWidget(Ed_Ger_B, 1, 3);
  slope->setColumnStretch(4, 1);

  // Straight line by two points; in mode 1 the analysis position.
  GroupBox6 = new QGroupBox(this);
  GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
  auto* points = new QGridLayout(GroupBox6);
  Rb_Zweipkt = new QRadioButton(QStringLiteral("Straight line in 2-P-Form"), GroupBox6);
  Rb_Zweipkt->setObjectName(QStringLiteral("Rb_Zweipkt"));
  Ed_P1X = LineField(GroupBox6, QStringLiteral("Ed_P1X"));
  Ed_P1Y = LineField(GroupBox6, QStringLiteral("Ed_P1Y"));
  Ed_P2X = LineField(GroupBox6, QStringLiteral("Ed_P2X"));
  Ed_P2Y = LineField(GroupBox6, QStringLiteral("Ed_P2Y"));
  Label2 = new QLabel(QStringLiteral("X ="), GroupBox6);
  Label2->setObjectName(QStringLiteral("Label2"));
  QLabel* p1 = LineLabel(GroupBox6, "P1:");
  QLabel* p2 = LineLabel(GroupBox6, "P2:");
  QLabel* semicolon1 = LineLabel(GroupBox6, ";");
  QLabel* semicolon2 = LineLabel(GroupBox6, ";");
  points->addWidget(Rb_Zweipkt, 0, 0, 1, 5);
  points->addWidget(p1, 1, 0);
  points->addWidget(Label2, 1, 0);
  points->addWidget(Ed_P1X, 1, 1);
  points->addWidget(semicolon1, 1, 2);
  points->addWidget(Ed_P1Y, 1, 3);
  points->addWidget(p2, 2, 0);
  points->addWidget(Ed_P2X, 2, 1);
  points->addWidget(semicolon2, 2, 2);
  points->addWidget(Ed_P2Y, 2, 3);
  points->setColumnStretch(4, 1);
  lineOnly_ = {Rb_Zweipkt, p1, p2, semicolon1, semicolon2, Ed_P1Y, Ed_P2X, Ed_P2Y};
  // The two forms of the straight line exclude each other across their groups.
  auto* lineForms = new QButtonGroup(this);
  lineForms->addButton(Rb_Steigung);
  lineForms->addButton(Rb_Zweipkt);

  auto* lines = new QVBoxLayout;
  lines->addWidget(GroupBox1);
  lines->addWidget(GroupBox6);
  lines->addStretch(1);
  TopRow()->insertLayout(1, lines);

  // Intersection points.
  GroupBox5 = new QGroupBox(QStringLiteral("Results"), this);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* results = new QVBoxLayout(GroupBox5);
  results->addWidget(new QLabel(QStringLiteral("Intersection points:"), GroupBox5));
  for (const char* name : {"Lbl_Schnittp_1", "Lbl_Schnittp_2"}) {
    auto* label = new QLabel(GroupBox5);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    results->addWidget(label);
  }
  results->addStretch(1);
  ResultRow()->addWidget(GroupBox5, 1);

  // Tab order and the fields' behaviour.
  QWidget* previous = nullptr;
  for (MaskEdit* field : ConicFields() + LineFields()) {
    if (previous) setTabOrder(previous, field);
    previous = field;
  }
  NumberFieldRow conic;
  conic.fields = ConicFields();
  conic.mask = kCreationMask;
  conic.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(conic));
  NumberFieldRow slopeFields;
  slopeFields.fields = {Ed_Ger_X, Ed_Ger_B};
  slopeFields.mask = kLineMask;
  slopeFields.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Rb_Steigung->setChecked(true);
  };
  slopeFields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(slopeFields));
  NumberFieldRow pointFields;
  pointFields.fields = {Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y};
  pointFields.mask = kLineMask;
  pointFields.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Rb_Zweipkt->setChecked(true);
  };
  pointFields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  pointFields.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_P2Y ? Ed_A : nullptr; };
  AddNumberFields(std::move(pointFields));
}

QStringList TForm104::ClearedValueLabels() const {
  return ConicWindowBase::ClearedValueLabels() << QStringLiteral("Lbl_Schnittp_1") << QStringLiteral("Lbl_Schnittp_2");
}

QList<int> TForm104::OrientationButtons(int sheet) const {
  if (sheet == kParabolaExplicitSheet) return mode_ == 0 ? QList<int>{1, 3} : QList<int>{};
  if (sheet == kParabolaParametricSheet) return mode_ == 0 ? QList<int>{1, 2, 3, 4} : QList<int>{1, 2};
  return {};
}

void TForm104::LayoutEquation() {
  GroupBox2->setTitle(KindOfSheet(Sheet()) == ConicKind::Parabola ? QStringLiteral("Inputs - Vertex equation")
                                                                    : QStringLiteral("Inputs - Midpoint formula"));
  ConicWindowBase::LayoutEquation();
}

void TForm104::StartState() {
  const QList<MaskEdit*> fields = ConicFields() + LineFields();
  SetDecimalEditMasks(ConicFields(), kCreationMask);
  SetDecimalEditMasks(LineFields(), kLineMask);
  for (MaskEdit* field : fields) field->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(fields);
  ConicWindowBase::StartState();
  ConicLines.verticalLine = ConicLines.tangentVertical = 0;
  // The point lists live with the window.
  ConicLines.pointsX.clear();
  ConicLines.pointsY.clear();
  LineConicCutX.clear();
  LineConicCutY.clear();
  Rb_Steigung->setChecked(true);
  if (mode_ == 0) {
    for (QCheckBox* box : {Chb_Norm, Chb_Tang, Chb_Ubereich, Chb_Sub, Chb_PunktText}) box->hide();
    Image5->hide();
    Image6->hide();
    GroupBox1->setTitle(QString());
    GroupBox6->setTitle(QString());
    Label2->hide();
  } else {
    Chb_Gerade->setChecked(false);
    Chb_Gerade->hide();
    Chb_Punkte->setChecked(false);
    Chb_Punkte->hide();
    Image2->hide();
    GroupBox1->hide();
    GroupBox5->hide();
    GroupBox6->setTitle(QStringLiteral("Analyse pos. "));
    for (QWidget* w : std::as_const(lineOnly_)) w->hide();
    for (const char* value : {"Label36", "Label37", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43",
                              "Label44", "Label45", "Lbl_Punkt1", "Lbl_Punkt2"})
      NameLabel(QString::fromLatin1(value))->show();
  }
  LayoutPage();
  // Every page's tab stays in sight.
  const int tabs = PageControl1->tabBar()->sizeHint().width() + layout()->contentsMargins().left() +
                   layout()->contentsMargins().right();
  setFixedSize(sizeHint().expandedTo(QSize(std::max(749, tabs), 516)));
}

std::optional<ConicInput> TForm104::CalculationInput() {
  ConicInput in;
  in.mode = mode_;
  in.sheet = Sheet();
  in.orientation = Orientation();
  in.twoPoint = Rb_Zweipkt->isChecked();
  if (DemonstrationRunning()) {
    in.demo.number = DemoNumber;
    if (DemoPoints) DemoPoints(in.demo.x, in.demo.y);
    const bool withLine = CurrentDemonstrationIs(kDemoMidpointConicLine);
    const QString panel = withLine ? kMidpointConicLinePanel.ClassName() : kMidpointConicPanel.ClassName();
    in.demo.parabola = TopicChecked(panel, QStringLiteral("Rb_Parabel"));
    in.demo.parabolaVertical = withLine && TopicChecked(panel, QStringLiteral("Rb_Parabel_Vert"));
    if (withLine)
      if (auto* slope = TopicControl<QAbstractSlider>(panel, QStringLiteral("Scr_Steigung")))
        in.demo.slopePosition = slope->value();
  }
  if (!ReadConicFields(in)) return std::nullopt;
  return in;
}

bool TForm104::ReadConicFields(ConicInput& in) {
  using F = ConicFieldValues;
  const std::initializer_list<std::pair<ConicField, MaskEdit*>> fields = {
      {&F::a, Ed_A}, {&F::b, Ed_B}, {&F::zahl, Ed_Zahl}, {&F::slope, Ed_Ger_X}, {&F::intercept, Ed_Ger_B},
      {&F::p1x, Ed_P1X}, {&F::p1y, Ed_P1Y}, {&F::p2x, Ed_P2X}, {&F::p2y, Ed_P2Y}};
  if (!ReadNeededConicFields(in, fields, Ed_P1X)) return false;
  readFields_ = in.fields;
  return true;
}

void TForm104::ApplyResult(const ConicResult& result) {
  for (const ConicLabelWrite& w : result.writes) {
    // Without an analysis position the window has no "Point 2:".
    if (mode_ == 0 && w.label == QLatin1String("Label50")) continue;
    QLabel* label = ValueLabel(w.label);
    if (!label) continue;
    if (w.kind == ConicLabelWrite::Text)
      label->setText(w.text);
    else
      label->setVisible(w.kind == ConicLabelWrite::Show);
  }
}

void TForm104::Btn_BerechnenClick() {
  const std::optional<ConicInput> input = CalculationInput();
  if (!input) {
    // The refused field has its message and the focus; the shown values stay.
    ConicLines.inputRejected = 1;
    HandOverConicLines();
    return;
  }
  const ConicResult result = CalculateConic(*input, ConicLines);
  ApplyResult(result);
  HandOverConicLines();
  // A demonstration running the window as its calculator sees no message.
  if (DemonstrationRunning()) return;
  if (result.message) ShowCatalogMessage(result.message, {result.messageArg}, MsgError);
}

void TForm104::Btn_GraphClick(QObject*) {
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  const int sheet = Sheet();
  const bool hyperbola = sheet == kHyperbolaExplicitSheet || sheet == kHyperbolaParametricSheet;
  LineConicAsymptotesShown = hyperbola && Chb_Asypmptoten->isChecked() ? 1 : 0;
  Btn_BerechnenClick();
  if (ConicLines.inputRejected) return;
  ConicLinesGraph = 0;
  ParametricTerms = 1;
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  ParamRangeInPi = 2;
  ConicGraphInput terms;
  terms.mode = mode_;
  terms.sheet = sheet;
  terms.orientation = Orientation();
  terms.halfA = ConicLines.halfAxisA;
  terms.halfB = ConicLines.halfAxisB;
  terms.opensAlongY = ConicLines.opensAlongY != 0;
  terms.p = readFields_.zahl;
  terms.tText = Ed_B->Text();
  FunctionTerms = ConicGraphTerms(terms);
  RadianMode = 1;
  if (mode_ == 1) Chb_Gerade->setChecked(false);
  SlotNumbers = mode_ == 0 ? QStringList{QStringLiteral("0"), QStringLiteral("1")} : QStringList{QStringLiteral("0")};
  if (Chb_Asypmptoten->isChecked()) SlotNumbers << QStringLiteral("2");
  const auto cleanUp = [] {
    SlotNumbers.clear();
    ConicLinesGraph = 0;
    ParametricTerms = 0;
    LineConicAsymptotesShown = 0;
    FunctionTerms.clear();
  };
  try {
    CreateFormOnce(Form2);
  } catch (...) {
    cleanUp();
    throw;
  }
  if (mode_ == 0 && Chb_Gerade->isChecked()) {
    ConicLinesGraph = 1;
    LineConicLineSlope = ConicLines.slope;
    LineConicLineIntercept = ConicLines.intercept;
  }
  ShowGraphWindowModally(cleanUp);
}

void RegisterConicLinesWindow() { RegisterGraphTopicForm(kMidpointConicWindow.ClassName(), Form104); }

}  // namespace kv
