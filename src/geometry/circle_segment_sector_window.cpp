// The window "Circular segment - Circular section" and its rows with the graph window and the report.
#include "geometry/circle_segment_sector_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "geometry/circle_parts.h"
#include "geometry/figure_drawings.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "reports/figure_listings.h"

namespace kv {

QPointer<TForm76> Form76;

double CircleRadius = 0, CirclePartArea = 0, CirclePerimeter = 0, CircleAngle = 0, CircleArcLength = 0,
       CircleChord = 0, CircleArea = 0, SectionSegmentArea = 0, SegmentHeight = 0, SegmentSectorArea = 0;

namespace {

const QString kCirclePartMask = QStringLiteral("999999,999;1; ");

// A sector (left) or a segment (right) of a circle with its centre M and chord AB.
class CirclePartPicture : public QWidget {
 public:
  CirclePartPicture(QWidget* parent, bool segment) : QWidget(parent), segment_(segment) {
    setObjectName(segment ? QStringLiteral("Image7") : QStringLiteral("Image6"));
    setFixedSize(120, 110);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF circle(15, 10, 90, 90);
    const QPointF m = circle.center(), a(m.x() - 32, m.y() - 32), b(m.x() + 32, m.y() - 32);
    p.setPen(QPen(QColor(0, 0, 128), 1.2));
    p.drawEllipse(circle);
    p.setBrush(QColor(255, 220, 150));
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    if (segment_)
      p.drawChord(circle, 45 * 16, 90 * 16);
    else
      p.drawPie(circle, 45 * 16, 90 * 16);
    p.setPen(Qt::black);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(a.x() - 12, a.y() - 2), QStringLiteral("A"));
    p.drawText(QPointF(b.x() + 3, b.y() - 2), QStringLiteral("B"));
    p.drawText(QPointF(m.x() + 4, m.y() + 12), QStringLiteral("M"));
    p.setBrush(Qt::black);
    p.drawEllipse(m, 2, 2);
  }

 private:
  bool segment_;
};

TopicWindowRow CirclePartsRow() {
  TopicWindowRow row =
      FigureWindowRow(kCircleSegmentSectorWindow, QStringLiteral("Circular segment - Circular section"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kCirclePartsSection;
  row.helpContext = kCirclePartsHelp;
  row.printMode = kCirclePartsPrintMode;
  row.report = ReportKind::Rep_1;
  row.closeCaption = QStringLiteral("&Close");
  row.examplesIICaption = QStringLiteral("Examples II");
  row.layoutNames = {QStringLiteral("Groupbox1"),          QStringLiteral("Groupbox6"),
                     QStringLiteral("Groupbox9"),          QStringLiteral("GroupBox5"),
                     QStringLiteral("Ed_Radius_Ausschn"),  QStringLiteral("Ed_Flaeche_Ausschn"),
                     QStringLiteral("Ed_Umfang_Kreis"),    QStringLiteral("Ed_Winkel_Ausschn"),
                     QStringLiteral("Ed_Bogen_Ausschn"),   QStringLiteral("Ed_Radius_Seg"),
                     QStringLiteral("Ed_Flaeche_Seg"),     QStringLiteral("Ed_Hoehe_Seg"),
                     QStringLiteral("Ed_Winkel_Seg"),      QStringLiteral("Rb_Ausschnitt"),
                     QStringLiteral("Rb_Segment")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  row.fillSample = QStringLiteral("Image4");
  row.fillEntry = kCirclePartsFill;
  return row;
}

MaskEdit* NewCirclePartField(QWidget* parent, const char* name, int tag) {
  return NewQuantityField(parent, QString::fromLatin1(name), 96, tag);
}

QLabel* NewCirclePartLabel(QWidget* parent, const char* name) {
  return NewResultLabel(parent, QString::fromLatin1(name), 90, false);
}

QLabel* NewCirclePartSwatch(QWidget* parent, const char* name, QSize size) {
  return NewSampleLabel(parent, QString::fromLatin1(name), size);
}

}  // namespace

TForm76::TForm76(QWidget* parent) : FigureWindowFrame(CirclePartsRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm76::~TForm76() = default;

QList<MaskEdit*> TForm76::SectionFields() const {
  return {Ed_Radius_Ausschn, Ed_Flaeche_Ausschn, Ed_Umfang_Kreis, Ed_Winkel_Ausschn, Ed_Bogen_Ausschn};
}

QList<MaskEdit*> TForm76::SegmentFields() const { return {Ed_Radius_Seg, Ed_Flaeche_Seg, Ed_Hoehe_Seg, Ed_Winkel_Seg}; }

QList<QLabel*> TForm76::ResultLabels() const {
  return {Lbl_Kreis_Ges, Lbl_AB, Lbl_Sehne, Lbl_Bogen, Lbl_Kreis_Ges_2, Lbl_AB_2, Lbl_Sehne_2, Lbl_Umfang};
}

void TForm76::BuildControls() {
  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);
  const QString alpha(QChar(0x03b1));
  auto* halves = new QButtonGroup(this);

  // A half: its selector, its inputs with the picture, its results.
  const auto half = [&](const char* boxName, const char* title, QRadioButton*& selector, const char* selectorName,
                        const char* inputsName, const QList<QPair<QString, MaskEdit*>>& inputs, const char* resultsName,
                        const QList<QPair<QString, QLabel*>>& results, bool segment) {
    auto* box = new QGroupBox(QString::fromLatin1(title), Pan_Oben);
    box->setObjectName(QString::fromLatin1(boxName));
    auto* layout = new QVBoxLayout(box);
    selector = new QRadioButton(box);
    selector->setObjectName(QString::fromLatin1(selectorName));
    halves->addButton(selector);
    layout->addWidget(selector);
    auto* inputBox = new QGroupBox(QStringLiteral("Inputs"), box);
    inputBox->setObjectName(QString::fromLatin1(inputsName));
    auto* grid = new QGridLayout(inputBox);
    for (int i = 0; i < inputs.size(); ++i) {
      auto* caption = new QLabel(inputs[i].first, inputBox);
      grid->addWidget(caption, i, 0);
      inputs[i].second->setParent(inputBox);
      grid->addWidget(inputs[i].second, i, 1);
    }
    grid->addWidget(new CirclePartPicture(inputBox, segment), 0, 2, int(inputs.size()), 1);
    layout->addWidget(inputBox);
    auto* resultBox = new QGroupBox(QStringLiteral("Results"), box);
    resultBox->setObjectName(QString::fromLatin1(resultsName));
    auto* resultGrid = new QGridLayout(resultBox);
    for (int i = 0; i < results.size(); ++i) {
      resultGrid->addWidget(new QLabel(results[i].first, resultBox), i, 0);
      results[i].second->setParent(resultBox);
      resultGrid->addWidget(results[i].second, i, 1);
    }
    resultGrid->setColumnStretch(1, 1);
    layout->addWidget(resultBox);
    layout->addStretch(1);
    return box;
  };

  Ed_Radius_Ausschn = NewCirclePartField(this, "Ed_Radius_Ausschn", 1);
  Ed_Flaeche_Ausschn = NewCirclePartField(this, "Ed_Flaeche_Ausschn", 2);
  Ed_Umfang_Kreis = NewCirclePartField(this, "Ed_Umfang_Kreis", 3);
  Ed_Winkel_Ausschn = NewCirclePartField(this, "Ed_Winkel_Ausschn", 4);
  Ed_Bogen_Ausschn = NewCirclePartField(this, "Ed_Bogen_Ausschn", 5);
  Ed_Radius_Seg = NewCirclePartField(this, "Ed_Radius_Seg", 6);
  Ed_Flaeche_Seg = NewCirclePartField(this, "Ed_Flaeche_Seg", 7);
  Ed_Hoehe_Seg = NewCirclePartField(this, "Ed_Hoehe_Seg", 8);
  Ed_Winkel_Seg = NewCirclePartField(this, "Ed_Winkel_Seg", 9);
  Lbl_Kreis_Ges = NewCirclePartLabel(this, "Lbl_Kreis_Ges");
  Lbl_AB = NewCirclePartLabel(this, "Lbl_AB");
  Lbl_Sehne = NewCirclePartLabel(this, "Lbl_Sehne");
  Lbl_Bogen = NewCirclePartLabel(this, "Lbl_Bogen");
  Lbl_Kreis_Ges_2 = NewCirclePartLabel(this, "Lbl_Kreis_Ges_2");
  Lbl_AB_2 = NewCirclePartLabel(this, "Lbl_AB_2");
  Lbl_Sehne_2 = NewCirclePartLabel(this, "Lbl_Sehne_2");
  Lbl_Umfang = NewCirclePartLabel(this, "Lbl_Umfang");

  const QString angle = QStringLiteral("Angle ") + alpha + QString::fromUtf8(" (\u00b0):");
  QGroupBox* section = half("Groupbox1", "Circular section", Rb_Ausschnitt, "Rb_Ausschnitt", "Groupbox2",
                            {{QStringLiteral("Radius r:"), Ed_Radius_Ausschn},
                             {QStringLiteral("Area ABM:"), Ed_Flaeche_Ausschn},
                             {QStringLiteral("Circle perimeter u:"), Ed_Umfang_Kreis},
                             {angle, Ed_Winkel_Ausschn},
                             {QStringLiteral("Arc length a:"), Ed_Bogen_Ausschn}},
                            "Groupbox3",
                            {{QStringLiteral("Area circle A:"), Lbl_Kreis_Ges},
                             {QStringLiteral("Area segment AB:"), Lbl_AB},
                             {QStringLiteral("Chord c:"), Lbl_Sehne}},
                            false);
  QGroupBox* segment = half("Groupbox6", "Circular segment", Rb_Segment, "Rb_Segment", "Groupbox7",
                            {{QStringLiteral("Radius r:"), Ed_Radius_Seg},
                             {QStringLiteral("Area segment AB:"), Ed_Flaeche_Seg},
                             {QStringLiteral("Height h:"), Ed_Hoehe_Seg},
                             {angle, Ed_Winkel_Seg}},
                            "Groupbox8",
                            {{QStringLiteral("Arc length b:"), Lbl_Bogen},
                             {QStringLiteral("Area circle A:"), Lbl_Kreis_Ges_2},
                             {QStringLiteral("Area circle sector ABM:"), Lbl_AB_2},
                             {QStringLiteral("Chord c:"), Lbl_Sehne_2},
                             {QStringLiteral("Circle perimeter p:"), Lbl_Umfang}},
                            true);
  top->addWidget(section, 0, 0);
  top->addWidget(segment, 0, 1);
  connect(Rb_Ausschnitt, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_AusschnittClick();
  });
  connect(Rb_Segment, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_SegmentClick();
  });

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox5"));
  auto* displayGrid = new QGridLayout(display);
  displayGrid->addWidget(new QLabel(QStringLiteral("Circle"), display), 0, 0);
  Image1 = NewCirclePartSwatch(display, "Image1", QSize(50, 16));
  displayGrid->addWidget(Image1, 0, 1);
  displayGrid->addWidget(new QLabel(QStringLiteral("Section/Segment"), display), 1, 0);
  Image2 = NewCirclePartSwatch(display, "Image2", QSize(50, 16));
  displayGrid->addWidget(Image2, 1, 1);
  Chb_Linien = new QCheckBox(QStringLiteral("Show straight line AB"), display);
  Chb_Linien->setObjectName(QStringLiteral("Chb_Linien"));
  displayGrid->addWidget(Chb_Linien, 0, 2);
  Image3 = NewCirclePartSwatch(display, "Image3", QSize(50, 16));
  displayGrid->addWidget(Image3, 0, 3);
  Chb_Color = new QCheckBox(QStringLiteral("Fill area"), display);
  Chb_Color->setObjectName(QStringLiteral("Chb_Color"));
  displayGrid->addWidget(Chb_Color, 1, 2);
  Image4 = NewCirclePartSwatch(display, "Image4", QSize(12, 12));
  displayGrid->addWidget(Image4, 1, 3);
  Chb_Text = new QCheckBox(QStringLiteral("Show inscription"), display);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  displayGrid->addWidget(Chb_Text, 0, 4);
  Chb_Werte = new QCheckBox(QStringLiteral("Show values"), display);
  Chb_Werte->setObjectName(QStringLiteral("Chb_Werte"));
  displayGrid->addWidget(Chb_Werte, 1, 4);
  displayGrid->setColumnStretch(5, 1);
  top->addWidget(display, 1, 0, 1, 2);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Ausschnitt = NewButton(buttons, "Btn_Ausschnitt", "&Section");
  Btn_Segment = NewButton(buttons, "Btn_Segment", "S&egment");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Image5 = EndButtonRow(buttons, QStringLiteral("Image5"));
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Ausschnitt, &QPushButton::clicked, this, [this] { Btn_AusschnittClick(); });
  connect(Btn_Segment, &QPushButton::clicked, this, [this] { Btn_SegmentClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });

  ChainTabOrder(SectionFields() + SegmentFields());

  for (const bool segmentHalf : {false, true}) {
    NumberFieldRow fields;
    fields.fields = segmentHalf ? SegmentFields() : SectionFields();
    fields.mask = kCirclePartMask;
    fields.maskSet = MaskMoment::Entering;
    QRadioButton* selector = segmentHalf ? Rb_Segment : Rb_Ausschnitt;
    fields.click = [this, selector](MaskEdit* field) {
      selector->setChecked(true);
      SelectAllNumberEdit(field);
      Btn_Graph->setEnabled(false);
    };
    fields.enter = [selector](MaskEdit*) { selector->setChecked(true); };
    fields.leave = [](MaskEdit* field) { AlignMaskEditTextsBlankZero({field}); };
    MaskEdit* last = segmentHalf ? Ed_Winkel_Seg : Ed_Bogen_Ausschn;
    MaskEdit* first = segmentHalf ? Ed_Radius_Seg : Ed_Radius_Ausschn;
    fields.next = [last, first](MaskEdit* field) -> QWidget* { return field == last ? first : nullptr; };
    AddNumberFields(std::move(fields));
  }
}

void TForm76::BuildMenus() {
  BuildFigureMenus([this](QMenu* examples) {
    AddItemRows<TForm76>(examples, {
        {"Beispiel1", "Example &Circular section numerically", &TForm76::Beispiel1Click},
        {"Beispiel3", "Example 1 Circular section graphically", nullptr, &TForm76::Beispiel3Click},
        {"BeispielKreissegmentgraphisch1", "Example 2 Circular section graphically", nullptr,
         &TForm76::BeispielKreissegmentgraphisch1Click},
        {},
        {"Beispiel2", "Example &Circular segment numerically", &TForm76::Beispiel2Click},
        {"Beispiel4", "Example 1 Circular segment graphically", nullptr, &TForm76::Beispiel4Click},
        {"BeispielKreissegmentgraphisch2", "Example 2 Circular segment graphically", nullptr,
         &TForm76::BeispielKreissegmentgraphisch2Click},
    });
  });
}

void TForm76::StartState() {
  Rb_Ausschnitt->setChecked(true);
  Rb_AusschnittClick();
  Chb_Color->setChecked(true);
  Chb_Text->setChecked(true);
  Btn_Graph->setEnabled(false);
  ClearResults();
  FocusTopPanel();
}

void TForm76::changeEvent(QEvent* event) {
  FigureWindowFrame::changeEvent(event);
  FocusTopPanelOnActivation(event);
}

int TForm76::CountGivenSectionFields() const {
  return CountFilledFields(this, [](const MaskEdit* field) { return FieldTag(field) > 0 && FieldTag(field) < 6; });
}

int TForm76::CountGivenSegmentFields() const {
  return CountFilledFields(this, [](const MaskEdit* field) { return FieldTag(field) > 5; });
}

void TForm76::ClearResults() {
  for (QLabel* label : ResultLabels()) label->clear();
}

void TForm76::Refuse(int message) {
  ClearResults();
  Btn_Graph->setEnabled(false);
  ShowCatalogMessage(message, message == 95 ? QStringList{QStringLiteral("2")} : QStringList{}, MsgInformation);
}

// ---- Halves -------------------------------------------------------------------------------------------

void TForm76::Rb_AusschnittClick() {
  Btn_Ausschnitt->setEnabled(true);
  Btn_Segment->setEnabled(false);
  Chb_Linien->setText(QStringLiteral("Show straight line AB"));
}

void TForm76::Rb_SegmentClick() {
  Btn_Ausschnitt->setEnabled(false);
  Btn_Segment->setEnabled(true);
  Chb_Linien->setText(QStringLiteral("Show straight lines AB and BM"));
}

void TForm76::Btn_LoeschenClick() {
  ClearMaskedFields(SectionFields() + SegmentFields());
  ClearResults();
  Btn_Graph->setEnabled(false);
}

// ---- Calculations -------------------------------------------------------------------------------------

void TForm76::Btn_AusschnittClick() {
  LeaveFocusedField();
  if (CountGivenSectionFields() != 2) {
    Refuse(95);
    return;
  }
  const QList<MaskEdit*> fields = SectionFields();
  std::array<std::optional<double>, 5> given;
  for (int i = 0; i < 5; ++i)
    if (!ReadFigureField(fields[i], given[std::size_t(i)])) return;
  Btn_Graph->setEnabled(true);
  const SectorResult s =
      SolveSector({.radius = given[0], .area = given[1], .perimeter = given[2], .angle = given[3], .arc = given[4]});
  if (s.message != 0) {
    Refuse(s.message);
    return;
  }
  CircleRadius = s.radius;
  CirclePartArea = s.area;
  CirclePerimeter = s.perimeter;
  CircleAngle = s.angle;
  CircleArcLength = s.arc;
  CircleChord = s.chord;
  CircleArea = s.circleArea;
  SectionSegmentArea = s.segmentArea;
  SetDecimalEditMasks(fields, kCirclePartMask);
  const double values[5] = {s.radius, s.area, s.perimeter, s.angle, s.arc};
  for (int i = 0; i < 5; ++i) SetMaskedNumber(fields[i], values[i]);
  Lbl_Sehne->setText(ResultNumberOrSignificantText(s.chord));
  Lbl_Kreis_Ges->setText(ResultNumberOrSignificantText(s.circleArea));
  Lbl_AB->setText(ResultNumberOrSignificantText(s.segmentArea));
  AlignMaskEditTextsBlankZero(fields + SegmentFields());
}

void TForm76::Btn_SegmentClick() {
  LeaveFocusedField();
  if (CountGivenSegmentFields() != 2) {
    Refuse(95);
    return;
  }
  const QList<MaskEdit*> fields = SegmentFields();
  std::array<std::optional<double>, 4> given;
  for (int i = 0; i < 4; ++i)
    if (!ReadFigureField(fields[i], given[std::size_t(i)])) return;
  Btn_Graph->setEnabled(true);
  const SegmentResult s =
      SolveSegment({.radius = given[0], .area = given[1], .height = given[2], .angle = given[3]});
  if (s.message != 0) {
    Refuse(s.message);
    return;
  }
  CircleRadius = s.radius;
  CirclePartArea = s.area;
  SegmentHeight = s.height;
  CircleAngle = s.angle;
  CircleChord = s.chord;
  CircleArcLength = s.arc;
  CircleArea = s.circleArea;
  CirclePerimeter = s.perimeter;
  SegmentSectorArea = s.sectorArea;
  SetDecimalEditMasks(fields, kCirclePartMask);
  const double values[4] = {s.radius, s.area, s.height, s.angle};
  for (int i = 0; i < 4; ++i) SetMaskedNumber(fields[i], values[i]);
  Lbl_Bogen->setText(ResultNumberOrSignificantText(s.arc));
  Lbl_Sehne_2->setText(ResultNumberOrSignificantText(s.chord));
  Lbl_Kreis_Ges_2->setText(ResultNumberOrSignificantText(s.circleArea));
  Lbl_Umfang->setText(ResultNumberOrSignificantText(s.perimeter));
  Lbl_AB_2->setText(ResultNumberOrSignificantText(s.sectorArea));
  AlignMaskEditTextsBlankZero(SectionFields() + fields);
}

void TForm76::Btn_GraphClick() {
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  quint8& flag = Rb_Segment->isChecked() ? CircularSegmentGraph : CircularSectionGraph;
  CircularSegmentGraph = CircularSectionGraph = 0;
  flag = 1;
  FunctionTermsHandedOver = 0;
  SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  if (Chb_Linien->isChecked()) SlotNumbers << QStringLiteral("2");
  ShowGraphWindowModally([&flag] {
    SlotNumbers.clear();
    flag = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

// Checks the half, empties the window and types the example; a graphical example (boxes 1: all four
// display boxes checked, 0: all unchecked) shows the graph in the example colours.
void TForm76::FillExample(bool segment, const char* radius, const char* second, int graphicalBoxes) {
  (segment ? Rb_Segment : Rb_Ausschnitt)->setChecked(true);
  Btn_LoeschenClick();
  MaskEdit* secondField = segment ? Ed_Winkel_Seg : Ed_Flaeche_Ausschn;
  MaskEdit* radiusField = segment ? Ed_Radius_Seg : Ed_Radius_Ausschn;
  radiusField->SetText(QString::fromLatin1(radius));
  secondField->SetText(QString::fromLatin1(second));
  if (graphicalBoxes >= 0) {
    for (QCheckBox* box : {Chb_Werte, Chb_Text, Chb_Color, Chb_Linien}) box->setChecked(graphicalBoxes == 1);
  }
  if (segment)
    Btn_SegmentClick();
  else
    Btn_AusschnittClick();
}

void TForm76::Beispiel1Click() {
  FillExample(false, "6", "30", -1);
  FocusTopPanel();
}

void TForm76::Beispiel2Click() {
  FillExample(true, "6", "125", -1);
  FocusTopPanel();
}

// A graphical example: the numbers filled in with the graph text on, then the graph when it can be drawn.
void TForm76::RunGraphicalFill(QObject* Sender, bool segment, const char* second, int graphicalBoxes) {
  RunGraphicalExample(Sender, [this, segment, second, graphicalBoxes] {
    ShowGraphText = 1;
    FillExample(segment, "6", second, graphicalBoxes);
    if (Btn_Graph->isEnabled()) Btn_GraphClick();
  });
  FocusTopPanel();
}

void TForm76::Beispiel3Click(QObject* Sender) { RunGraphicalFill(Sender, false, "30", 1); }

void TForm76::BeispielKreissegmentgraphisch1Click(QObject* Sender) { RunGraphicalFill(Sender, false, "30", 0); }

void TForm76::Beispiel4Click(QObject* Sender) { RunGraphicalFill(Sender, true, "145", 1); }

void TForm76::BeispielKreissegmentgraphisch2Click(QObject* Sender) { RunGraphicalFill(Sender, true, "120", 0); }

// ---- Listing ------------------------------------------------------------------------------------------

QString TForm76::ListingTitle() const {
  if (Rb_Ausschnitt->isChecked()) return QStringLiteral("Circular section");
  if (Rb_Segment->isChecked()) return QStringLiteral("Circular segment");
  return QString();
}

QStringList TForm76::ListingEntries() const {
  const QString degree(QChar(0x00b0));
  const QString unit = QStringLiteral(" SU");
  if (Rb_Ausschnitt->isChecked() && !TrimmedFieldText(Ed_Radius_Ausschn).isEmpty())
    return {QStringLiteral("Radius r: ") + TrimmedFieldText(Ed_Radius_Ausschn),
            QStringLiteral("Area segment ABM: ") + TrimmedFieldText(Ed_Flaeche_Ausschn) + unit,
            QStringLiteral("Perimeter circle p: ") + TrimmedFieldText(Ed_Umfang_Kreis),
            QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_Winkel_Ausschn) + degree,
            QStringLiteral("Arc length a: ") + TrimmedFieldText(Ed_Bogen_Ausschn),
            QStringLiteral("Area circle: ") + Lbl_Kreis_Ges->text() + unit,
            QStringLiteral("Area circle segment AB: ") + Lbl_AB->text() + unit,
            QStringLiteral("Chord c: ") + Lbl_Sehne->text()};
  if (Rb_Segment->isChecked())
    return {QStringLiteral("Radius r: ") + TrimmedFieldText(Ed_Radius_Seg),
            QStringLiteral("Area segment AB: ") + TrimmedFieldText(Ed_Flaeche_Seg) + unit,
            QStringLiteral("Height h: ") + TrimmedFieldText(Ed_Hoehe_Seg),
            QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_Winkel_Seg) + degree,
            QStringLiteral("Arc length a: ") + Lbl_Bogen->text(),
            QStringLiteral("Area circle A: ") + Lbl_Kreis_Ges_2->text() + unit,
            QStringLiteral("Area circular sector ABM: ") + Lbl_AB_2->text().trimmed() + unit,
            QStringLiteral("Chord c: ") + Lbl_Sehne_2->text(),
            QStringLiteral("Perimeter p: ") + Lbl_Umfang->text()};
  return {};
}

// ---- Rows with the graph window -----------------------------------------------------------------------

void RegisterCircularSegmentWindow() {
  RegisterGraphTopicForm(kCircleSegmentSectorWindow.ClassName(), Form76);
  RegisterFigureListing(
      kCirclePartsPrintMode, [] { return Form76 ? Form76->ListingTitle() : QString(); },
      [] { return Form76 ? Form76->ListingEntries() : QStringList(); });

  GraphPresetRows rows;
  rows.position = 27;
  rows.section = kCirclePartsSection;
  rows.run = [](int, QObject* sender) {
    if (Form76) Form76->Beispiel3Click(sender);
  };
  rows.reloadCount = 3;
  rows.fillKeys = {{QStringLiteral("Fill"), kCirclePartsFill}};
  rows.presets = {QString::fromUtf8("1 Black, 3 Blue · A.LT... · ax Blue"),
                  QString::fromUtf8("1 Red, 3 Red · ASLT... · ax Green · noval"),
                  QString::fromUtf8("1–3 Blue · A.LTG.. · ax Blue · eq"),
                  QString::fromUtf8("2 Green, 3 Blue · ASLT..I · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel3"), QStringLiteral("Beispiel4"),
                       QStringLiteral("BeispielKreissegmentgraphisch1"),
                       QStringLiteral("BeispielKreissegmentgraphisch2")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Green");
  rows.solidTo = 3;
  RegisterGraphPresetRows(kCircleSegmentSectorWindow, OpenForm(Form76), rows);
}

}  // namespace kv
