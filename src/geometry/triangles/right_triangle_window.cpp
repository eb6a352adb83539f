// The window "Right-angled triangle", its listing and its rows with the graph window.
#include "geometry/triangles/right_triangle_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "geometry/figure_window_frame.h"
#include "geometry/triangle_legends.h"
#include "geometry/triangle_painter.h"
#include "geometry/triangle_state.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "reports/figure_listings.h"

namespace kv {

QPointer<TForm68> Form68;

namespace {

const QString kRightTriangleMask = QStringLiteral("999999,999;1; ");
constexpr int kRightFieldWidth = 86;

// A right-angled triangle with the altitude on its hypotenuse and the two segments it cuts off, named as
// the window names them.
class RightTrianglePicture : public QWidget {
 public:
  explicit RightTrianglePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image25"));
    setFixedSize(200, 140);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // c = 160 on the base, q = 40 at A: h = √(p·q) = 80.
    const QPointF a(20, 115), b(180, 115), c(60, 35), foot(60, 115);
    p.setPen(QPen(QColor(0, 128, 0), 1.2, Qt::DashLine));
    p.drawLine(c, foot);
    p.setPen(QPen(QColor(0, 0, 128), 1.8));
    p.drawPolygon(QPolygonF{a, b, c});
    p.setPen(QPen(Qt::black, 1));
    // The right angle at C.
    const QPointF toA = (a - c) / std::hypot(a.x() - c.x(), a.y() - c.y()) * 10;
    const QPointF toB = (b - c) / std::hypot(b.x() - c.x(), b.y() - c.y()) * 10;
    p.drawPolyline(QPolygonF{c + toA, c + toA + toB, c + toB});
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(a.x() - 12, a.y() + 4), QStringLiteral("A"));
    p.drawText(QPointF(b.x() + 4, b.y() + 4), QStringLiteral("B"));
    p.drawText(QPointF(c.x() - 4, c.y() - 6), QStringLiteral("C"));
    p.drawText(QPointF(36, 72), QStringLiteral("b"));
    p.drawText(QPointF(124, 70), QStringLiteral("a"));
    p.drawText(QPointF(64, 82), QStringLiteral("h"));
    p.drawText(QPointF(36, 130), QStringLiteral("q"));
    p.drawText(QPointF(116, 130), QStringLiteral("p"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QPointF(a.x() + 16, a.y() - 3), QString(QChar(0x03b1)));
    p.drawText(QPointF(b.x() - 24, b.y() - 3), QString(QChar(0x03b2)));
  }
};

TopicWindowRow RightTriangleWindowRow() {
  TopicWindowRow row = FigureWindowRow(kRightTriangleWindow, QStringLiteral("Right-angled triangle"));
  row.statusMoments = kStatusAtCreation;
  row.styleSection = kRightTriangleSection;
  row.helpContext = kRightTriangleHelp;
  row.printMode = kRightTrianglePrintMode;
  row.layoutNames = {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                     QStringLiteral("GroupBox4"), QStringLiteral("GroupBox5"), QStringLiteral("Ed_a"),
                     QStringLiteral("Ed_b"),      QStringLiteral("Ed_c"),      QStringLiteral("Ed_p"),
                     QStringLiteral("Ed_q"),      QStringLiteral("Ed_h"),      QStringLiteral("Ed_alpha"),
                     QStringLiteral("Ed_Beta"),   QStringLiteral("Ed_Flaeche")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4"),
                  QStringLiteral("Image5"), QStringLiteral("Image6"), QStringLiteral("Image7"), QStringLiteral("Image9")};
  row.fillSample = QStringLiteral("Image8");
  row.fillEntry = kRightTriangleFillEntry;
  return row;
}

}  // namespace

TForm68::TForm68(QWidget* parent) : FigureWindowFrame(RightTriangleWindowRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm68::~TForm68() = default;

void TForm68::BuildControls() {
  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);

  const QString degree(QChar(0x00b0));
  auto* inputBox = new QGroupBox(QStringLiteral("Inputs"), Pan_Oben);
  inputBox->setObjectName(QStringLiteral("GroupBox1"));
  auto* inputs = new QGridLayout(inputBox);
  const auto heading = [&](const char* text, int row, int column) {
    inputs->addWidget(new QLabel(QString::fromLatin1(text), inputBox), row, column);
  };
  heading("Sides", 0, 1);
  heading("Hyp. segment", 0, 3);
  heading("Angles", 0, 5);
  const struct {
    int quantity;
    const char* name;
    QString caption;
    int row, column;
    MaskEdit** field;
  } layout[] = {
      {kLegA, "Ed_a", QStringLiteral("a:"), 1, 0, &Ed_a},
      {kLegB, "Ed_b", QStringLiteral("b:"), 2, 0, &Ed_b},
      {kHypotenuse, "Ed_c", QStringLiteral("c:"), 3, 0, &Ed_c},
      {kSegmentP, "Ed_p", QStringLiteral("p:"), 1, 2, &Ed_p},
      {kSegmentQ, "Ed_q", QStringLiteral("q:"), 2, 2, &Ed_q},
      {kAltitude, "Ed_h", QStringLiteral("h:"), 4, 2, &Ed_h},
      {kAlpha, "Ed_alpha", QString(QChar(0x03b1)) + u':', 1, 4, &Ed_alpha},
      {kBeta, "Ed_Beta", QString(QChar(0x03b2)) + u':', 2, 4, &Ed_Beta},
      {kArea, "Ed_Flaeche", QStringLiteral("A:"), 4, 4, &Ed_Flaeche},
  };
  heading("Altitude", 3, 3);
  heading("Area", 3, 5);
  for (const auto& f : layout) {
    *f.field = NewQuantityField(inputBox, QString::fromLatin1(f.name), kRightFieldWidth);
    fields_[std::size_t(f.quantity)] = *f.field;
    inputs->addWidget(new QLabel(f.caption, inputBox), f.row, f.column);
    inputs->addWidget(*f.field, f.row, f.column + 1);
  }
  inputs->addWidget(new QLabel(degree, inputBox), 1, 6);
  inputs->addWidget(new QLabel(degree, inputBox), 2, 6);
  inputs->setRowStretch(5, 1);  // the fields keep to the top when the box grows with its neighbours
  top->addWidget(inputBox, 0, 0, 1, 2);

  auto* resultBox = new QGroupBox(QStringLiteral("Result"), Pan_Oben);
  resultBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* results = new QGridLayout(resultBox);
  const struct {
    const char* caption;
    const char* name;
    QLabel** label;
  } singles[] = {
      {"Perimeter p:", "Lbl_Umfang", &Lbl_Umfang},   {"Inradius r:", "Lbl_Inkreis", &Lbl_Inkreis},
      {"Circumradius R:", "Lbl_Umkreis", &Lbl_Umkreis}, {"Incentre:", "Lbl_MP_In", &Lbl_MP_In},
      {"Circumcentre:", "Lbl_MP_UM", &Lbl_MP_UM},
  };
  int line = 0;
  for (const auto& s : singles) {
    results->addWidget(new QLabel(QString::fromLatin1(s.caption), resultBox), line, 0);
    *s.label = NewResultLabel(resultBox, QString::fromLatin1(s.name), 110, true);
    results->addWidget(*s.label, line, 1);
    ++line;
  }
  AddSideHeadings(results, resultBox, 3);
  AddSideResultRows(
      results, resultBox,
      {
          {"Bisectors:", {"Lbl_WH_A", "Lbl_WH_B", "Lbl_WH_C"}, {&Lbl_WH_A, &Lbl_WH_B, &Lbl_WH_C}},
          {"Medians:", {"Lbl_SH_A", "Lbl_SH_B", "Lbl_SH_C"}, {&Lbl_SH_A, &Lbl_SH_B, &Lbl_SH_C}},
          {"Exradius:", {"Lbl_Ankr_A", "Lbl_Ankr_B", "Lbl_Ankr_C"}, {&Lbl_Ankr_A, &Lbl_Ankr_B, &Lbl_Ankr_C}},
          {"Excentres:",
           {"Lbl_Ankr_AMP", "Lbl_Ankr_BMP", "Lbl_Ankr_CMP"},
           {&Lbl_Ankr_AMP, &Lbl_Ankr_BMP, &Lbl_Ankr_CMP}},
      },
      1, 2);
  top->addWidget(resultBox, 1, 0, 1, 3);

  top->addWidget(NewTriangleDisplayBox(Pan_Oben, QStringLiteral("GroupBox5"), QStringLiteral("Triangles"),
                                       {&Chb_W, &Chb_S, &Chb_In, &Chb_Um, &Chb_H, &Chb_M, &Chb_Ankreise}),
                 0, 2);
  top->addWidget(NewTriangleOptionsBox(Pan_Oben, QStringLiteral("GroupBox3"), Chb_Text, Chb_Color, Chb_Werte, Chb_HL),
                 2, 0);
  connect(Chb_Ankreise, &QCheckBox::toggled, this, [this] { Chb_AnkreiseClick(); });

  auto* imageBox = new QGroupBox(QStringLiteral("Image"), Pan_Oben);
  imageBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* imageLayout = new QVBoxLayout(imageBox);
  imageLayout->addWidget(new RightTrianglePicture(imageBox));
  top->addWidget(imageBox, 2, 1, 1, 2);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Image10 = EndButtonRow(buttons, QStringLiteral("Image10"));
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LeerenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  // Tab order as the fields stand: the legs and the hypotenuse, the segments, the altitude, the angles,
  // the area.
  const QList<MaskEdit*> order = {Ed_a, Ed_b, Ed_c, Ed_p, Ed_q, Ed_h, Ed_alpha, Ed_Beta, Ed_Flaeche};
  ChainTabOrder(order);

  NumberFieldRow row;
  row.fields = order;
  row.mask = kRightTriangleMask;
  row.maskSet = MaskMoment::Entering;
  row.click = [this](MaskEdit* field) {
    SelectAllNumberEdit(field);
    Btn_Graph->setEnabled(false);
  };
  row.leave = [](MaskEdit* field) { AlignMaskEditTextsBlankZero({field}); };
  row.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Flaeche ? Ed_a : nullptr; };
  AddNumberFields(std::move(row));
}

void TForm68::BuildMenus() {
  BuildFigureMenus([this](QMenu* examples) {
    AddItemRows<TForm68>(examples, {
        {"Beispiel1", "Example &1 numerically", &TForm68::Beispiel1Click},
        {"Beispiel2", "Example &2 numerically", &TForm68::Beispiel2Click},
        {},
        {"Beispiel3", "Example &1 graphically", nullptr, &TForm68::Beispiel3Click},
        {"Beispiel4", "Example &2 graphically", nullptr, &TForm68::Beispiel4Click},
    });
  });
}

void TForm68::StartState() {
  ClearTriangleResults();
  Btn_Graph->setEnabled(false);
  Chb_Text->setChecked(true);
  Chb_HL->setVisible(false);
  FocusTopPanel();
}

QList<QLabel*> TForm68::ResultLabels() const {
  return {Lbl_Umfang, Lbl_Inkreis, Lbl_Umkreis, Lbl_MP_In,  Lbl_MP_UM,    Lbl_WH_A,     Lbl_WH_B,    Lbl_WH_C,   Lbl_SH_A,
          Lbl_SH_B,   Lbl_SH_C,    Lbl_Ankr_A,  Lbl_Ankr_B, Lbl_Ankr_C, Lbl_Ankr_AMP, Lbl_Ankr_BMP, Lbl_Ankr_CMP};
}

int TForm68::CountFilledInputFields() const {
  const QList<MaskEdit*> fields = InputFields();
  return CountFilledFields(this, [fields](const MaskEdit* field) { return fields.contains(field); });
}

void TForm68::ClearTriangleResults() { ClearNamedLabels(ResultLabels()); }

void TForm68::Chb_AnkreiseClick() { ShowLedgersWithExcircles(Chb_Ankreise, Chb_HL); }

void TForm68::Btn_LeerenClick() {
  ClearNamedFields(InputFields());
  Btn_Graph->setEnabled(false);
  results_.reset();
  ClearTriangleResults();
}

// ---- Calculation --------------------------------------------------------------------------------------

void TForm68::Refuse(int message) {
  Btn_Graph->setEnabled(false);
  results_.reset();
  ClearTriangleResults();
  const bool count = message == 95 || message == 96;
  ShowCatalogMessage(message, count ? QStringList{QStringLiteral("2")} : QStringList{},
                     message == 97 ? MsgError : MsgInformation);
}

void TForm68::Btn_BerechnenClick() {
  LeaveFocusedField();
  ClearTriangleResults();
  // A lone sign counts as filled: it is refused as no number before the count is checked.
  if (RefuseFilledNonNumber(InputFields())) {
    Btn_Graph->setEnabled(false);
    results_.reset();
    return;
  }
  const int filled = CountFilledInputFields();
  if (filled != 2) {
    Btn_Graph->setEnabled(false);
    results_.reset();
    RefuseByCount(filled, filled < 2 ? CountLimit::Exactly : CountLimit::AtMost, 2);
    return;
  }
  std::array<std::optional<double>, kRightTriangleQuantities> given;
  for (int i = 0; i < kRightTriangleQuantities; ++i) {
    MaskEdit* field = fields_[std::size_t(i)];
    if (!NumberFieldFilled(field)) continue;
    const std::optional<double> value = ReadFieldNumber(field);
    if (!value) {
      // The fields stay as typed; the cleared results leave nothing to draw.
      Btn_Graph->setEnabled(false);
      results_.reset();
      return;
    }
    given[std::size_t(i)] = value;
  }
  const RightTriangleSolution solution = SolveRightTriangle(given);
  if (solution.outcome != RightTriangleOutcome::Solved) {
    Refuse(CatalogueMessage(solution.outcome));
    return;
  }
  values_ = solution.values;
  results_ = solution.results;
  ShowRightTriangleResults();
}

void TForm68::ShowRightTriangleResults() {
  const TriangleResults& r = *results_;
  if (r.centres) {
    const TriangleCentrePoints& z = *r.centres;
    SetFittedText(Lbl_MP_In, CentreText(z.incentre, r.vertices));
    SetFittedText(Lbl_MP_UM, CentreText(z.circumcentre, r.vertices));
    SetFittedText(Lbl_Ankr_AMP, CentreText(z.excentres[0], r.vertices));
    SetFittedText(Lbl_Ankr_BMP, CentreText(z.excentres[1], r.vertices));
    SetFittedText(Lbl_Ankr_CMP, CentreText(z.excentres[2], r.vertices));
    ExcentreA = z.excentres[0];
    ExcentreB = z.excentres[1];
    ExcentreC = z.excentres[2];
  }
  SetDecimalEditMasks(InputFields(), kRightTriangleMask);
  for (int i = 0; i < kRightTriangleQuantities; ++i) SetMaskedNumber(fields_[std::size_t(i)], QuantityAt(values_, i));
  const auto show = [](QLabel* label, double value) { label->setText(ResultNumberOrSignificantText(value)); };
  show(Lbl_Inkreis, r.inradius);
  show(Lbl_Umkreis, r.circumradius);
  show(Lbl_Umfang, r.perimeter);
  QLabel* bisectors[] = {Lbl_WH_A, Lbl_WH_B, Lbl_WH_C};
  QLabel* medians[] = {Lbl_SH_A, Lbl_SH_B, Lbl_SH_C};
  QLabel* exradii[] = {Lbl_Ankr_A, Lbl_Ankr_B, Lbl_Ankr_C};
  for (std::size_t i = 0; i < 3; ++i) {
    show(bisectors[i], r.bisectors[i]);
    show(medians[i], r.medians[i]);
    show(exradii[i], r.exradii[i]);
  }
  AlignMaskEditTextsBlankZero(InputFields());
  UpdateGraphButton();
}

void TForm68::UpdateGraphButton() { Btn_Graph->setEnabled(!Lbl_Inkreis->text().isEmpty() && Lbl_Inkreis->isVisible()); }

// ---- Graph --------------------------------------------------------------------------------------------

std::array<TrianglePoint, 3> TForm68::GraphVertices() const {
  return {TrianglePoint{0, 0}, TrianglePoint{RightTriangleVertexX[0], RightTriangleVertexY[0]},
          TrianglePoint{RightTriangleVertexX[1], RightTriangleVertexY[1]}};
}

void TForm68::Btn_GraphClick() {
  // B, C, A with A at the origin and the hypotenuse on the x axis.
  RightTriangleVertexY = {0, values_.h, 0};
  RightTriangleVertexX = {values_.c, values_.q, 0};
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  SlotNumbers = TriangleSlotNumbers({Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M, Chb_Ankreise});
  TriangleGraph = 1;
  FunctionTermsHandedOver = 0;
  ShowGraphWindowModally([] {
    TriangleGraph = 0;
    SlotNumbers.clear();
    if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm68::TypeExample(const char* c, const char* a) {
  Btn_LeerenClick();
  Ed_c->SetText(QString::fromLatin1(c));
  Ed_a->SetText(QString::fromLatin1(a));
}

void TForm68::Beispiel1Click() {
  TypeExample("12", "6");
  Btn_BerechnenClick();
  FocusTopPanel();
}

void TForm68::Beispiel2Click() {
  TypeExample("8", "6");
  Btn_BerechnenClick();
  FocusTopPanel();
}

void TForm68::Beispiel3Click(QObject*) {
  ExampleRunning = 1;
  ShowGraphText = 1;
  SetCheckBoxes({Chb_Werte, Chb_Text, Chb_W, Chb_S, Chb_In, Chb_Um}, {Chb_Ankreise, Chb_H, Chb_M, Chb_Color});
  TypeExample("12", "6");
  Btn_BerechnenClick();
  if (results_) Btn_GraphClick();
  FocusTopPanel();
  ExampleRunning = 0;
}

void TForm68::Beispiel4Click(QObject* Sender) {
  ExampleRunning = 1;
  SetExampleColours(Sender);
  ShowGraphText = 1;
  SetCheckBoxes({Chb_Text, Chb_Color}, {Chb_Ankreise, Chb_Werte, Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M});
  TypeExample("12", "8");
  Btn_BerechnenClick();
  if (results_) Btn_GraphClick();
  FocusTopPanel();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

// ---- Listing ------------------------------------------------------------------------------------------

QStringList TForm68::ListingEntries() const {
  const QString degree(QChar(0x00b0));
  return {QStringLiteral("Side a: ") + TrimmedFieldText(Ed_a),
          QStringLiteral("Side b: ") + TrimmedFieldText(Ed_b),
          QStringLiteral("Side c: ") + TrimmedFieldText(Ed_c),
          QStringLiteral("Altitude h: ") + TrimmedFieldText(Ed_h),
          QStringLiteral("Hyp. segment p: ") + TrimmedFieldText(Ed_p),
          QStringLiteral("Hyp. segment q: ") + TrimmedFieldText(Ed_q),
          QString(),
          QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_alpha) + degree,
          QStringLiteral("Angle beta: ") + TrimmedFieldText(Ed_Beta) + degree,
          QString(),
          QStringLiteral("Area A: ") + TrimmedFieldText(Ed_Flaeche) + QStringLiteral(" SU"),
          QString(),
          QStringLiteral("Perimeter p: ") + Lbl_Umfang->text(),
          QString(),
          QStringLiteral("Inradius r: ") + Lbl_Inkreis->text(),
          QStringLiteral("Circumradius R: ") + Lbl_Umkreis->text(),
          QStringLiteral("Incentre: ") + Lbl_MP_In->text(),
          QStringLiteral("Circumcentre: ") + Lbl_MP_UM->text(),
          QString(),
          QStringLiteral("Bisector on side a ba: ") + Lbl_WH_A->text(),
          QStringLiteral("Bisector on side b bb: ") + Lbl_WH_B->text(),
          QStringLiteral("Bisector on side c bc: ") + Lbl_WH_C->text(),
          QString(),
          QStringLiteral("Median on side a ma: ") + Lbl_SH_A->text(),
          QStringLiteral("Median on side b mb: ") + Lbl_SH_B->text(),
          QStringLiteral("Median on side c mc: ") + Lbl_SH_C->text(),
          QString(),
          QStringLiteral("Exradius side a ra: ") + Lbl_Ankr_A->text(),
          QStringLiteral("Exradius side b rb: ") + Lbl_Ankr_B->text(),
          QStringLiteral("Exradius side c rc: ") + Lbl_Ankr_C->text()};
}

// ---- Rows with the graph window -----------------------------------------------------------------------

void RegisterRightTriangleWindow() {
  RegisterGraphTopicForm(kRightTriangleWindow.ClassName(), Form68);

  TriangleTopicSource source;
  source.windowClass = kRightTriangleWindow.ClassName();
  source.current = [] { return Form68.data(); };
  source.rank = 2;  // read after the general triangle: its pens win when both are open
  source.section = kRightTriangleSection;
  source.fillEntry = kRightTriangleFillEntry;
  source.rightAngled = true;
  source.pointsMode = [] { return false; };
  source.windowVertices = [] {
    return std::array<TrianglePoint, 3>{TrianglePoint{RightTriangleVertexX[0], RightTriangleVertexY[0]},
                                        TrianglePoint{RightTriangleVertexX[1], RightTriangleVertexY[1]},
                                        TrianglePoint{RightTriangleVertexX[2], RightTriangleVertexY[2]}};
  };
  source.startVertices = []() -> std::optional<std::array<TrianglePoint, 3>> {
    if (!Form68) return std::nullopt;
    return Form68->GraphVertices();
  };
  RegisterTriangleTopicSource(std::move(source));
  RegisterRightTriangleLegend();

  RegisterFigureListing(
      kRightTrianglePrintMode, [] { return QStringLiteral("Right-angled triangle"); },
      [] { return Form68 ? Form68->ListingEntries() : QStringList(); });

  GraphPresetRows rows;
  rows.position = 24;
  rows.section = kRightTriangleSection;
  rows.run = [](int, QObject*) {
    if (Form68) Form68->Beispiel3Click(Form68->Item(QStringLiteral("Beispiel3")));
  };
  rows.reloadCount = 7;
  rows.fillKeys = {{QStringLiteral("Fill"), kRightTriangleFillEntry}};
  rows.presets = {QStringLiteral("1 Red, 2 Black, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ..LT... · ax Blue"),
                  QStringLiteral("1 Green b, 2 Black, 3 Fuchsia, 4 Purple, 5–6 Yellow · ASLT... · ax Blue · noval"),
                  QStringLiteral("1–7 Blue · A.LTG.. · ax Blue"),
                  QStringLiteral("1 Blue, 2 Black d, 3 Fuchsia d, 4 Purple, 5 Green b, 6 Yellow · ASLT..I · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel3"), QStringLiteral("Beispiel4")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Purple, 4 Fuchsia, 5 Gray, 6 Green, 7 Maroon, 8 Olive");
  rows.solidTo = 7;
  RegisterGraphPresetRows(kRightTriangleWindow, OpenForm(Form68), rows);
}

}  // namespace kv
