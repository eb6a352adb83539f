// The window "General triangle", its listing and its rows with the graph window.
#include "geometry/general_triangle_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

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

QPointer<TForm69> Form69;

namespace {

const QString kTriangleElementMask = QStringLiteral("999999,999;1; ");
const QString kPointMask = QStringLiteral("#999999,999;1; ");
constexpr int kTriangleFieldWidth = 86;

// A triangle with its incircle, circumcircle, one bisector and one median, named as the window names
// its parts.
class GeneralTrianglePicture : public QWidget {
 public:
  explicit GeneralTrianglePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image11"));
    setFixedSize(190, 150);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QPointF a(20, 130), b(170, 130), c(120, 30);
    const double la = std::hypot(c.x() - b.x(), c.y() - b.y()), lb = std::hypot(c.x() - a.x(), c.y() - a.y()),
                 lc = std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF in = (a * la + b * lb + c * lc) / (la + lb + lc);
    const double s = (la + lb + lc) / 2, r = std::sqrt((s - la) * (s - lb) * (s - lc) / s);
    p.setPen(QPen(QColor(128, 0, 128), 1.2));
    p.drawEllipse(in, r, r);
    p.setPen(QPen(QColor(200, 0, 0), 1.2));
    p.drawLine(a, c + (b - c) * (lb / (lb + lc)));
    p.setPen(QPen(QColor(0, 128, 0), 1.2));
    p.drawLine(c, (a + b) / 2);
    p.setPen(QPen(QColor(0, 0, 128), 1.8));
    p.drawPolygon(QPolygonF{a, b, c});
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(a.x() - 12, a.y() + 4), QStringLiteral("A"));
    p.drawText(QPointF(b.x() + 4, b.y() + 4), QStringLiteral("B"));
    p.drawText(QPointF(c.x() - 4, c.y() - 6), QStringLiteral("C"));
    p.drawText(QPointF(96, 144), QStringLiteral("c"));
    p.drawText(QPointF(150, 76), QStringLiteral("a"));
    p.drawText(QPointF(60, 74), QStringLiteral("b"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QPointF(a.x() + 14, a.y() - 3), QString(QChar(0x03b1)));
    p.drawText(QPointF(b.x() - 20, b.y() - 3), QString(QChar(0x03b2)));
    p.drawText(QPointF(c.x() - 3, c.y() + 18), QString(QChar(0x03b3)));
  }
};

TopicWindowRow GeneralTriangleWindowRow() {
  TopicWindowRow row = FigureWindowRow(kGeneralTriangleWindow, QStringLiteral("General triangle"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kGeneralTriangleSection;
  row.helpContext = kGeneralTriangleHelp;
  row.printMode = kGeneralTrianglePrintMode;
  row.closeCaption = QStringLiteral("&Close");
  row.examplesIICaption = QStringLiteral("Examples II");
  row.layoutNames = {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                     QStringLiteral("GroupBox4"), QStringLiteral("GroupBox5"), QStringLiteral("GroupBox6"),
                     QStringLiteral("Rg_Linie_Winkel"), QStringLiteral("Rg_Drei_Punkte")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4"),
                  QStringLiteral("Image5"), QStringLiteral("Image6"), QStringLiteral("Image7"), QStringLiteral("Image9")};
  row.fillSample = QStringLiteral("Image8");
  row.fillEntry = kGeneralTriangleFillEntry;
  return row;
}

MaskEdit* NewTriangleField(QWidget* parent, const char* name, int tag) {
  return NewQuantityField(parent, QString::fromLatin1(name), kTriangleFieldWidth, tag);
}

}  // namespace

TForm69::TForm69(QWidget* parent) : FigureWindowFrame(GeneralTriangleWindowRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm69::~TForm69() = default;

void TForm69::BuildControls() {
  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);

  const QString alpha(QChar(0x03b1)), beta(QChar(0x03b2)), gamma(QChar(0x03b3)), degree(QChar(0x00b0));
  auto* elementBox = new QGroupBox(QStringLiteral("Inputs - Triangle by three elements"), Pan_Oben);
  elementBox->setObjectName(QStringLiteral("GroupBox1"));
  auto* elementLayout = new QGridLayout(elementBox);
  Rg_Linie_Winkel = new QRadioButton(elementBox);
  Rg_Linie_Winkel->setObjectName(QStringLiteral("Rg_Linie_Winkel"));
  elementLayout->addWidget(Rg_Linie_Winkel, 0, 0);
  elementLayout->addWidget(new QLabel(QStringLiteral("Sides"), elementBox), 0, 2);
  elementLayout->addWidget(new QLabel(QStringLiteral("Angles"), elementBox), 0, 4);
  const char* sideNames[] = {"Ed_a", "Ed_b", "Ed_c"};
  const char* angleNames[] = {"Ed_alpha", "Ed_Beta", "Ed_Gamma"};
  const QString sideCaptions[] = {QStringLiteral("a:"), QStringLiteral("b:"), QStringLiteral("c:")};
  const QString angleCaptions[] = {alpha + u':', beta + u':', gamma + u':'};
  for (int i = 0; i < 3; ++i) {
    elements_[std::size_t(i)] = NewTriangleField(elementBox, sideNames[i], i + 1);
    elements_[std::size_t(i + 3)] = NewTriangleField(elementBox, angleNames[i], i + 4);
    elementLayout->addWidget(new QLabel(sideCaptions[i], elementBox), i + 1, 1);
    elementLayout->addWidget(elements_[std::size_t(i)], i + 1, 2);
    elementLayout->addWidget(new QLabel(angleCaptions[i], elementBox), i + 1, 3);
    elementLayout->addWidget(elements_[std::size_t(i + 3)], i + 1, 4);
    elementLayout->addWidget(new QLabel(degree, elementBox), i + 1, 5);
  }
  Ed_a = elements_[0];
  Ed_b = elements_[1];
  Ed_c = elements_[2];
  Ed_alpha = elements_[3];
  Ed_Beta = elements_[4];
  Ed_Gamma = elements_[5];
  top->addWidget(elementBox, 0, 0);

  auto* pointBox = new QGroupBox(QStringLiteral("Inputs - Triangle by three points"), Pan_Oben);
  pointBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* pointLayout = new QGridLayout(pointBox);
  Rg_Drei_Punkte = new QRadioButton(pointBox);
  Rg_Drei_Punkte->setObjectName(QStringLiteral("Rg_Drei_Punkte"));
  pointLayout->addWidget(Rg_Drei_Punkte, 0, 0);
  pointLayout->addWidget(new QLabel(QStringLiteral("Points"), pointBox), 0, 2);
  const char* xNames[] = {"Ed_A_X", "Ed_B_X", "Ed_C_X"};
  const char* yNames[] = {"Ed_A_Y", "Ed_B_Y", "Ed_C_Y"};
  const char* vertexNames[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    coordinates_[std::size_t(i)] = NewTriangleField(pointBox, xNames[i], 7 + i);
    coordinates_[std::size_t(i + 3)] = NewTriangleField(pointBox, yNames[i], 10 + i);
    pointLayout->addWidget(new QLabel(QString::fromLatin1(vertexNames[i]), pointBox), i + 1, 1);
    pointLayout->addWidget(coordinates_[std::size_t(i)], i + 1, 2);
    pointLayout->addWidget(new QLabel(QStringLiteral(";"), pointBox), i + 1, 3);
    pointLayout->addWidget(coordinates_[std::size_t(i + 3)], i + 1, 4);
  }
  Ed_A_X = coordinates_[0];
  Ed_B_X = coordinates_[1];
  Ed_C_X = coordinates_[2];
  Ed_A_Y = coordinates_[3];
  Ed_B_Y = coordinates_[4];
  Ed_C_Y = coordinates_[5];
  top->addWidget(pointBox, 0, 1);

  auto* modes = new QButtonGroup(this);
  modes->addButton(Rg_Linie_Winkel);
  modes->addButton(Rg_Drei_Punkte);
  connect(Rg_Linie_Winkel, &QRadioButton::toggled, this, [this](bool) { Rg_Linie_WinkelClick(); });

  auto* resultBox = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  resultBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* results = new QGridLayout(resultBox);
  AddSideHeadings(results, resultBox, 1);
  int line = AddSideResultRows(
      results, resultBox,
      {
          {"Bisectors:", {"Lbl_WH_A", "Lbl_WH_B", "Lbl_WH_C"}, {&Lbl_WH_A, &Lbl_WH_B, &Lbl_WH_C}},
          {"Medians:", {"Lbl_SH_A", "Lbl_SH_B", "Lbl_SH_C"}, {&Lbl_SH_A, &Lbl_SH_B, &Lbl_SH_C}},
          {"Exradius:", {"Lbl_Ankr_A", "Lbl_Ankr_B", "Lbl_Ankr_C"}, {&Lbl_Ankr_A, &Lbl_Ankr_B, &Lbl_Ankr_C}},
          {"Excentres:",
           {"Lbl_Ankr_AMP", "Lbl_Ankr_BMP", "Lbl_Ankr_CMP"},
           {&Lbl_Ankr_AMP, &Lbl_Ankr_BMP, &Lbl_Ankr_CMP}},
          {"Altitudes:", {"Lbl_Hoehe_A", "Lbl_Hoehe_B", "Lbl_Hoehe_C"}, {&Lbl_Hoehe_A, &Lbl_Hoehe_B, &Lbl_Hoehe_C}},
      },
      1, 0);
  struct PairRow {
    const char* caption1;
    const char* name1;
    QLabel** label1;
    const char* caption2;
    const char* name2;
    QLabel** label2;
  };
  const PairRow pairs[] = {
      {"Perimeter p:", "Lbl_Umfang", &Lbl_Umfang, "Area A:", "Lbl_Flaeche", &Lbl_Flaeche},
      {"Inradius r:", "Lbl_Inkreis", &Lbl_Inkreis, "Circumradius R:", "Lbl_Umkreis", &Lbl_Umkreis},
      {"Incentre:", "Lbl_MP_In", &Lbl_MP_In, "Circumcentre:", "Lbl_MP_UM", &Lbl_MP_UM},
  };
  for (const PairRow& pair : pairs) {
    results->addWidget(new QLabel(QString::fromLatin1(pair.caption1), resultBox), line, 0);
    *pair.label1 = NewResultLabel(resultBox, QString::fromLatin1(pair.name1), 110, true);
    results->addWidget(*pair.label1, line, 1);
    results->addWidget(new QLabel(QString::fromLatin1(pair.caption2), resultBox), line, 2);
    *pair.label2 = NewResultLabel(resultBox, QString::fromLatin1(pair.name2), 110, true);
    results->addWidget(*pair.label2, line, 3);
    ++line;
  }
  top->addWidget(resultBox, 1, 0, 1, 2);

  top->addWidget(NewTriangleDisplayBox(Pan_Oben, QStringLiteral("GroupBox6"), QStringLiteral("Triangle"),
                                       {&Chb_W, &Chb_S, &Chb_In, &Chb_Um, &Chb_H, &Chb_M, &Chb_Ankreise}),
                 0, 2, 2, 1);
  top->addWidget(NewTriangleOptionsBox(Pan_Oben, QStringLiteral("GroupBox5"), Chb_Text, Chb_Color, Chb_Werte, Chb_HL),
                 2, 0);
  connect(Chb_Ankreise, &QCheckBox::toggled, this, [this] { Chb_AnkreiseClick(); });

  auto* imageBox = new QGroupBox(QStringLiteral("Image"), Pan_Oben);
  imageBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* imageLayout = new QVBoxLayout(imageBox);
  imageLayout->addWidget(new GeneralTrianglePicture(imageBox));
  top->addWidget(imageBox, 2, 1, 1, 2);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Linie = NewButton(buttons, "Btn_Linie", "3 &Elements");
  Btn_Punkte = NewButton(buttons, "Btn_Punkte", "3 &Points");
  Image10 = EndButtonRow(buttons, QStringLiteral("Image10"));
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LeerenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(Btn_Graph); });
  connect(Btn_Linie, &QPushButton::clicked, this, [this] { Btn_LinieClick(); });
  connect(Btn_Punkte, &QPushButton::clicked, this, [this] { Btn_PunkteClick(); });

  ChainTabOrder(ElementFields() + QList<MaskEdit*>{Ed_A_X, Ed_A_Y, Ed_B_X, Ed_B_Y, Ed_C_X, Ed_C_Y});

  NumberFieldRow elementRow;
  elementRow.fields = ElementFields();
  elementRow.mask = kTriangleElementMask;
  elementRow.maskSet = MaskMoment::Entering;
  elementRow.click = [this](MaskEdit* field) {
    SelectAllNumberEdit(field);
    Rg_Linie_Winkel->setChecked(true);
    Btn_Graph->setEnabled(false);
    ClearFields(CoordinateFields());
  };
  elementRow.enter = [this](MaskEdit*) { Rg_Linie_Winkel->setChecked(true); };
  elementRow.leave = [](MaskEdit* field) { AlignMaskEditTextsBlankZero({field}); };
  elementRow.next = [this](MaskEdit* field) -> QWidget* {
    if (field == Ed_Gamma) Rg_Drei_Punkte->setChecked(true);
    return nullptr;
  };
  AddNumberFields(std::move(elementRow));

  NumberFieldRow pointRow;
  pointRow.fields = CoordinateFields();
  pointRow.mask = kPointMask;
  pointRow.maskSet = MaskMoment::Entering;
  pointRow.click = [this](MaskEdit* field) {
    SelectAllNumberEdit(field);
    Btn_Graph->setEnabled(false);
    Rg_Drei_Punkte->setChecked(true);
    ClearFields(ElementFields());
  };
  pointRow.enter = [this](MaskEdit*) { Rg_Drei_Punkte->setChecked(true); };
  pointRow.leave = [this](MaskEdit*) { AlignFilledMaskEditTexts(CoordinateFields()); };
  // The points wrap inside their group and keep their coordinates.
  pointRow.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_C_Y ? Ed_A_X : nullptr; };
  AddNumberFields(std::move(pointRow));
}

void TForm69::BuildMenus() {
  BuildFigureMenus([this](QMenu* examples) {
    AddItemRows<TForm69>(examples, {
        {"Beispiel1", "Example &1 numerically", &TForm69::Beispiel1Click},
        {"Beispiel2", "Example &2 numerically", &TForm69::Beispiel2Click},
        {},
        {"Beispiel3", "Example &1 graphically", nullptr, &TForm69::Beispiel3Click},
        {"Beispiel5", "Example &2 graphically", nullptr, &TForm69::Beispiel5Click},
        {"Beispiel4", "Example &3 graphically", nullptr, &TForm69::Beispiel4Click},
        {"Beispiel6", "Example &4 graphically", nullptr, &TForm69::Beispiel6Click},
    });
  });
}

void TForm69::StartState() {
  ClearTriangleResults();
  triangleSolved_ = false;
  Rg_Linie_Winkel->setChecked(true);
  Btn_Linie->setEnabled(true);
  Btn_Punkte->setEnabled(false);
  Btn_Graph->setEnabled(false);
  Chb_Text->setChecked(true);
  Chb_HL->setVisible(false);
  FocusTopPanel();
}

QList<QLabel*> TForm69::ResultLabels() const {
  return {Lbl_WH_A,     Lbl_WH_B,     Lbl_WH_C,     Lbl_SH_A,    Lbl_SH_B,    Lbl_SH_C,    Lbl_Ankr_A,
          Lbl_Ankr_B,   Lbl_Ankr_C,   Lbl_Ankr_AMP, Lbl_Ankr_BMP, Lbl_Ankr_CMP, Lbl_Hoehe_A, Lbl_Hoehe_B,
          Lbl_Hoehe_C,  Lbl_Umfang,   Lbl_Flaeche,  Lbl_Inkreis, Lbl_Umkreis, Lbl_MP_In,   Lbl_MP_UM};
}

bool TForm69::PointsMode() const { return Rg_Drei_Punkte->isChecked(); }

int TForm69::CountFilledElementFields() const {
  return CountFilledFields(this, [](const MaskEdit* field) { return FieldTag(field) < 7; });
}

void TForm69::ClearTriangleResults() { ClearNamedLabels(ResultLabels()); }

void TForm69::ClearFields(const QList<MaskEdit*>& fields) { ClearNamedFields(fields); }

// ---- Modes and options --------------------------------------------------------------------------------

void TForm69::Rg_Linie_WinkelClick() {
  ClearTriangleResults();
  const bool points = PointsMode();
  Btn_Punkte->setEnabled(points);
  Btn_Linie->setEnabled(!points);
}

void TForm69::Chb_AnkreiseClick() { ShowLedgersWithExcircles(Chb_Ankreise, Chb_HL); }

void TForm69::Btn_LeerenClick() {
  ClearFields(ElementFields() + CoordinateFields());
  ClearTriangleResults();
}

// ---- Calculations -------------------------------------------------------------------------------------

void TForm69::Refuse(int message, int type) {
  Btn_Graph->setEnabled(false);
  triangleSolved_ = false;
  results_.reset();
  ClearTriangleResults();
  ShowCatalogMessage(message, message == 95 || message == 96 ? QStringList{QStringLiteral("3")} : QStringList{},
                     MessageType(type));
}

bool TForm69::ReadFields(const QList<MaskEdit*>& fields, QList<std::optional<double>>& values) const {
  values.clear();
  for (MaskEdit* field : fields) {
    if (!NumberFieldFilled(field)) {
      values << std::nullopt;
      continue;
    }
    const std::optional<double> value = ReadFieldNumber(field);
    if (!value) return false;
    values << value;
  }
  return true;
}

void TForm69::Btn_LinieClick() {
  LeaveFocusedField();
  // A lone sign counts as filled: it is refused as no number before the count is checked.
  if (RefuseFilledNonNumber(ElementFields())) return;
  const int filled = CountFilledElementFields();
  if (filled != 3) {
    Btn_Graph->setEnabled(false);
    triangleSolved_ = false;
    results_.reset();
    ClearTriangleResults();
    if (filled < 3)
      RefuseByCount(filled, CountLimit::Exactly, 3);
    else
      RefuseByCount(filled, CountLimit::AtMost, 3);
    return;
  }
  QList<std::optional<double>> read;
  if (!ReadFields(ElementFields(), read)) return;
  triangleSolved_ = true;
  std::array<std::optional<double>, 6> given;
  for (int i = 0; i < 6; ++i) given[std::size_t(i)] = read[i];
  const TriangleSolution solution = SolveFromElements(given);
  switch (solution.outcome) {
    case TriangleOutcome::AngleSumTooLarge: Refuse(97, MsgError); return;
    case TriangleOutcome::ThreeAngles: Refuse(98, MsgInformation); return;
    case TriangleOutcome::NoTriangle: Refuse(99, MsgInformation); return;
    case TriangleOutcome::Solved: break;
  }
  ClearTriangleResults();
  const std::optional<TriangleResults> results =
      ComputeTriangleResults(solution.elements, PlaceTriangle(solution.elements));
  if (!results) {
    Refuse(99, MsgInformation);
    return;
  }
  values_ = solution.elements;
  results_ = results;
  ShowResults(*results);
  ShowElementResults();
}

void TForm69::Btn_PunkteClick() {
  LeaveFocusedField();
  for (MaskEdit* field : CoordinateFields()) {
    if (NumberFieldFilled(field)) continue;
    SetDecimalEditMasks({field}, kPointMask);
    field->SetText(QStringLiteral("0"));
    AlignFilledMaskEditTexts({field});
  }
  QList<std::optional<double>> read;
  if (!ReadFields(CoordinateFields(), read)) return;
  // Every coordinate field holds a number now: an unfilled one was given 0 above.
  const std::array<TrianglePoint, 3> points = {TrianglePoint{read[0].value_or(0), read[3].value_or(0)},
                                               TrianglePoint{read[1].value_or(0), read[4].value_or(0)},
                                               TrianglePoint{read[2].value_or(0), read[5].value_or(0)}};
  readPoints_ = points;
  const TriangleSolution solution = SolveFromPoints(points);
  std::optional<TriangleResults> results;
  if (solution.outcome == TriangleOutcome::Solved) results = ComputeTriangleResults(solution.elements, points);
  if (!results) {
    triangleSolved_ = false;
    results_.reset();
    ClearTriangleResults();
    ShowCatalogMessage(100, {}, MsgInformation);
    return;
  }
  values_ = solution.elements;
  results_ = results;
  ClearTriangleResults();
  ShowResults(*results);
  ShowPointResults();
}

void TForm69::ShowResults(const TriangleResults& r) {
  if (r.centres) {
    const TriangleCentrePoints& z = *r.centres;
    SetFittedText(Lbl_MP_In, CentreText(z.incentre, r.vertices));
    SetFittedText(Lbl_MP_UM, CentreText(z.circumcentre, r.vertices));
    SetFittedText(Lbl_Ankr_AMP, CentreText(z.excentres[0], r.vertices));
    SetFittedText(Lbl_Ankr_BMP, CentreText(z.excentres[1], r.vertices));
    SetFittedText(Lbl_Ankr_CMP, CentreText(z.excentres[2], r.vertices));
    Lbl_Ankr_A->setText(SignificantTextOr(FixedText(r.exradii[0], 3), r.exradii[0], 3));
    Lbl_Ankr_B->setText(SignificantTextOr(FixedText(r.exradii[1], 3), r.exradii[1], 3));
    Lbl_Ankr_C->setText(SignificantTextOr(FixedText(r.exradii[2], 3), r.exradii[2], 3));
    ExcentreA = z.excentres[0];
    ExcentreB = z.excentres[1];
    ExcentreC = z.excentres[2];
  }
  const auto show = [](QLabel* label, double value) { label->setText(ResultNumberOrSignificantText(value)); };
  show(Lbl_Flaeche, r.area);
  show(Lbl_Inkreis, r.inradius);
  show(Lbl_Umkreis, r.circumradius);
  show(Lbl_Umfang, r.perimeter);
  QLabel* bisectors[] = {Lbl_WH_A, Lbl_WH_B, Lbl_WH_C};
  QLabel* medians[] = {Lbl_SH_A, Lbl_SH_B, Lbl_SH_C};
  QLabel* altitudes[] = {Lbl_Hoehe_A, Lbl_Hoehe_B, Lbl_Hoehe_C};
  for (std::size_t i = 0; i < 3; ++i) {
    show(bisectors[i], r.bisectors[i]);
    show(medians[i], r.medians[i]);
    show(altitudes[i], r.altitudes[i]);
  }
}

void TForm69::ShowElementResults() {
  SetDecimalEditMasks(ElementFields(), kTriangleElementMask);
  SetDecimalEditMasks(CoordinateFields(), kPointMask);
  for (int i = 0; i < 6; ++i) SetMaskedNumber(elements_[std::size_t(i)], ElementAt(values_, i));
  AlignMaskEditTextsBlankZero(ElementFields() + CoordinateFields());
  UpdateGraphButton();
}

void TForm69::ShowPointResults() {
  // The points give no element fields: these keep what they show (a mask set over 0.312869 would cut it).
  SetDecimalEditMasks(CoordinateFields(), kPointMask);
  AlignFilledMaskEditTexts(CoordinateFields());
  UpdateGraphButton();
}

void TForm69::UpdateGraphButton() { Btn_Graph->setEnabled(!Lbl_Inkreis->text().isEmpty() && Lbl_Inkreis->isVisible()); }

// ---- Graph --------------------------------------------------------------------------------------------

std::optional<std::array<TrianglePoint, 3>> TForm69::GraphVertices() const {
  if (!PointsMode()) {
    return std::array<TrianglePoint, 3>{TrianglePoint{0, 0}, TrianglePoint{TriangleVertexX[0], TriangleVertexY[0]},
                                        TrianglePoint{TriangleVertexX[1], TriangleVertexY[1]}};
  }
  return readPoints_;
}

void TForm69::Btn_GraphClick(QObject* Sender) {
  triangleSolved_ = true;
  if (!PointsMode()) {
    const QStringList calculating = {QStringLiteral("Beispiel1"), QStringLiteral("Beispiel2"), QStringLiteral("Beispiel3"),
                                     QStringLiteral("Beispiel4")};
    const bool fromExample =
        Sender && std::any_of(calculating.begin(), calculating.end(), [&](const QString& n) { return Sender == Item(n); });
    if (fromExample) {
      Btn_LinieClick();
      if (!triangleSolved_) return;
    }
    const std::array<TrianglePoint, 3> v = PlaceTriangle(values_);
    TriangleVertexX = {v[1].x, v[2].x, v[0].x};
    TriangleVertexY = {v[1].y, v[2].y, v[0].y};
  } else {
    Btn_PunkteClick();
    if (!triangleSolved_) return;
    const std::optional<std::array<TrianglePoint, 3>> v = GraphVertices();
    if (!v) return;
    TriangleVertexX = {(*v)[0].x, (*v)[1].x, (*v)[2].x};
    TriangleVertexY = {(*v)[0].y, (*v)[1].y, (*v)[2].y};
  }
  FunctionTermsHandedOver = 0;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  SlotNumbers = TriangleSlotNumbers({Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M, Chb_Ankreise});
  TriangleGraph = 1;
  ShowGraphWindowModally([] {
    SlotNumbers.clear();
    TriangleGraph = 0;
    if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm69::TypeCoordinates(const std::array<const char*, 6>& texts) {
  SetDecimalEditMasks(CoordinateFields(), kPointMask);
  MaskEdit* order[6] = {Ed_A_X, Ed_A_Y, Ed_B_X, Ed_B_Y, Ed_C_X, Ed_C_Y};
  for (std::size_t i = 0; i < 6; ++i) order[i]->PlaceText(DecimalToLocale(QString::fromLatin1(texts[i])));
}

void TForm69::Beispiel1Click() {
  Rg_Linie_Winkel->setChecked(true);
  Btn_LeerenClick();
  Ed_a->SetText(QStringLiteral("5"));
  Ed_c->SetText(QStringLiteral("15"));
  Ed_Beta->SetText(QStringLiteral("30"));
  Btn_LinieClick();
  FocusTopPanel();
}

void TForm69::Beispiel2Click() {
  Rg_Drei_Punkte->setChecked(true);
  Btn_LeerenClick();
  TypeCoordinates({"-6", "8", "10", "0.5", "-1", "0.5"});
  AlignMaskEditTextsBlankZero(CoordinateFields());
  Btn_PunkteClick();
  FocusTopPanel();
}

void TForm69::Beispiel3Click(QObject* Sender) {
  ExampleRunning = 1;
  Rg_Linie_Winkel->setChecked(true);
  ShowGraphText = 1;
  SetCheckBoxes({Chb_Text, Chb_W, Chb_S, Chb_In}, {Chb_Ankreise, Chb_Um, Chb_H, Chb_M, Chb_Color, Chb_Werte});
  Btn_LeerenClick();
  Ed_a->SetText(QStringLiteral("8"));
  Ed_c->SetText(QStringLiteral("12"));
  Ed_Beta->SetText(QStringLiteral("80"));
  Btn_GraphClick(Sender);
  FocusTopPanel();
  ExampleRunning = 0;
}

void TForm69::Beispiel5Click(QObject* Sender) {
  ExampleRunning = 1;
  SetExampleColours(Sender);
  Rg_Linie_Winkel->setChecked(true);
  SetCheckBoxes({Chb_Text, Chb_Color, Chb_Werte}, {Chb_Ankreise, Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M});
  Btn_LeerenClick();
  Ed_b->SetText(QStringLiteral("10"));
  Ed_c->SetText(QStringLiteral("6"));
  Ed_alpha->SetText(QStringLiteral("35"));
  Btn_LinieClick();
  if (triangleSolved_) Btn_GraphClick(Sender);
  FocusTopPanel();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm69::Beispiel4Click(QObject* Sender) {
  ExampleRunning = 1;
  SetExampleColours(Sender);
  Rg_Drei_Punkte->setChecked(true);
  ShowGraphText = 1;
  SetCheckBoxes({Chb_Text, Chb_W, Chb_S, Chb_In, Chb_Um, Chb_Werte}, {Chb_Ankreise, Chb_H, Chb_M, Chb_Color});
  Btn_LeerenClick();
  TypeCoordinates({"-4", "6", "6", "1", "-1", "-4"});
  AlignMaskEditTextsBlankZero(CoordinateFields());
  Btn_PunkteClick();
  if (triangleSolved_) Btn_GraphClick(Sender);
  FocusTopPanel();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm69::Beispiel6Click(QObject* Sender) {
  ExampleRunning = 1;
  SetExampleColours(Sender);
  Rg_Drei_Punkte->setChecked(true);
  SetCheckBoxes({Chb_Ankreise, Chb_Text, Chb_In, Chb_Um}, {Chb_W, Chb_S, Chb_H, Chb_M, Chb_Color, Chb_Werte});
  Btn_LeerenClick();
  TypeCoordinates({"0", "6", "-6", "2", "4", "-4"});
  AlignMaskEditTextsOrZero(CoordinateFields());
  Btn_GraphClick(Sender);
  FocusTopPanel();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

// ---- Listing ------------------------------------------------------------------------------------------

QStringList TForm69::ListingEntries() const {
  const QString degree(QChar(0x00b0));
  QStringList entries;
  if (PointsMode()) {
    entries << QStringLiteral("Point A: (") + TrimmedFieldText(Ed_A_X) + u'/' + TrimmedFieldText(Ed_A_Y) + u')'
            << QStringLiteral("Point B: (") + TrimmedFieldText(Ed_B_X) + u'/' + TrimmedFieldText(Ed_B_Y) + u')'
            << QStringLiteral("Point C: (") + TrimmedFieldText(Ed_C_X) + u'/' + TrimmedFieldText(Ed_C_Y) + u')'
            << QString();
  } else {
    entries << QStringLiteral("Side a: ") + TrimmedFieldText(Ed_a)
            << QStringLiteral("Side b: ") + TrimmedFieldText(Ed_b)
            << QStringLiteral("Side c: ") + TrimmedFieldText(Ed_c) << QString()
            << QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_alpha) + degree
            << QStringLiteral("Angle beta: ") + TrimmedFieldText(Ed_Beta) + degree
            << QStringLiteral("Angle gamma: ") + TrimmedFieldText(Ed_Gamma) + degree << QString();
  }
  entries << QStringLiteral("Area A: ") + Lbl_Flaeche->text() + QStringLiteral(" SU") << QString()
          << QStringLiteral("Perimeter p: ") + Lbl_Umfang->text() << QString()
          << QStringLiteral("Inradius r: ") + Lbl_Inkreis->text()
          << QStringLiteral("Circumradius R: ") + Lbl_Umkreis->text()
          << QStringLiteral("Incentre: ") + Lbl_MP_In->text()
          << QStringLiteral("Circumcentre: ") + Lbl_MP_UM->text() << QString()
          << QStringLiteral("Bisector on side a ba: ") + Lbl_WH_A->text()
          << QStringLiteral("Bisector on side b bb: ") + Lbl_WH_B->text()
          << QStringLiteral("Bisector on side c bc: ") + Lbl_WH_C->text() << QString()
          << QStringLiteral("Median on side a ma: ") + Lbl_SH_A->text()
          << QStringLiteral("Median on side b mb: ") + Lbl_SH_B->text()
          << QStringLiteral("Median on side c mc: ") + Lbl_SH_C->text() << QString()
          << QStringLiteral("Altitude on a ha: ") + Lbl_Hoehe_A->text()
          << QStringLiteral("Altitude on b hb: ") + Lbl_Hoehe_B->text()
          << QStringLiteral("Altitude on c hc: ") + Lbl_Hoehe_C->text();
  return entries;
}

// ---- Rows with the graph window -----------------------------------------------------------------------

void RegisterGeneralTriangleWindow() {
  RegisterGraphTopicForm(kGeneralTriangleWindow.ClassName(), Form69);

  TriangleTopicSource source;
  source.windowClass = kGeneralTriangleWindow.ClassName();
  source.current = [] { return Form69.data(); };
  source.rank = 1;
  source.section = kGeneralTriangleSection;
  source.fillEntry = kGeneralTriangleFillEntry;
  source.pointsMode = [] { return Form69 && Form69->PointsMode(); };
  source.windowVertices = [] {
    return std::array<TrianglePoint, 3>{TrianglePoint{TriangleVertexX[0], TriangleVertexY[0]},
                                        TrianglePoint{TriangleVertexX[1], TriangleVertexY[1]},
                                        TrianglePoint{TriangleVertexX[2], TriangleVertexY[2]}};
  };
  source.startVertices = [] { return Form69 ? Form69->GraphVertices() : std::nullopt; };
  RegisterTriangleTopicSource(std::move(source));
  RegisterGeneralTriangleLegend();

  RegisterFigureListing(
      kGeneralTrianglePrintMode, [] { return QStringLiteral("General triangle"); },
      [] { return Form69 ? Form69->ListingEntries() : QStringList(); });

  GraphPresetRows rows;
  rows.position = 23;
  rows.section = kGeneralTriangleSection;
  rows.run = [](int, QObject*) {
    if (Form69) Form69->Beispiel3Click(Form69->Item(QStringLiteral("Beispiel3")));
  };
  rows.reloadCount = 7;
  rows.fillKeys = {{QStringLiteral("Fill"), kGeneralTriangleFillEntry}};
  rows.presets = {QStringLiteral("1 Red, 2 Black, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ..LT... · ax Blue"),
                  QStringLiteral("1 Green b, 2 Black, 3 Fuchsia, 4 Purple, 5–6 Yellow · ASLT... · ax Blue · noval"),
                  QStringLiteral("1–7 Blue · A.LTG.. · ax Blue"),
                  QStringLiteral("1 Blue, 2 Black d, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ASLT..I · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel3"), QStringLiteral("Beispiel5"), QStringLiteral("Beispiel6"),
                       QStringLiteral("Beispiel4")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Purple, 4 Fuchsia, 5 Gray, 6 Green, 7 Maroon, 8 Olive");
  rows.solidTo = 7;
  RegisterGraphPresetRows(kGeneralTriangleWindow, OpenForm(Form69), rows);
}

}  // namespace kv
