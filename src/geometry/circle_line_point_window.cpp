// The window "Circle - Straight line - Point" and its rows with the graph window and the print report.
#include "geometry/circle_line_point_window.h"

#include <QAction>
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
#include <algorithm>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"

namespace kv {

QPointer<TForm97> Form97;

namespace {

using F = CirclePointField;
using L = CirclePointLabel;

const QString kSignedMask = QStringLiteral("#99999,999;1; ");
const QString kRadiusMask = QStringLiteral("99999,999;1; ");

// What each field is called in a message, in the order of kFieldNames.
const char* const kFieldCaptions[] = {
    "1st circle centre x", "1st circle centre y", "1st circle r^2", "1st circle X coefficient",
    "1st circle Y coefficient", "1st circle constant", "A x", "A y", "B x", "B y", "C x", "C y", "P x", "P y",
    "Straight line P 1 x", "Straight line P 1 y", "Straight line P 2 or direction x",
    "Straight line P 2 or direction y", "2nd circle centre x", "2nd circle centre y", "2nd circle r2^2"};

const char* const kFieldNames[] = {"Ed_Koord_X", "Ed_Koord_Y", "Ed_Koord_Rad", "Ed_Vek_X",   "Ed_Vek_Y",
                                   "Ed_Vek_Zahl", "Ed_AX",      "Ed_AY",        "Ed_BX",      "Ed_BY",
                                   "Ed_CX",      "Ed_CY",      "Ed_Punkt_X",   "Ed_Punkt_Y", "Ed_Ger_X_L",
                                   "Ed_Ger_Y_L", "Ed_Ger_X_R", "Ed_Ger_Y_R",   "Ed_Kreis_X", "Ed_Kreis_Y",
                                   "Ed_Kreis_Rad"};
static_assert(std::size(kFieldNames) == kCircleFieldCount);
const char* const kLabelNames[] = {"Lbl_Punkt",       "Lbl_KreisTang",   "Lbl_Ber_Pkt",
                                   "Lbl_Tangenten1",  "Lbl_Tangenten2",  "Lbl_Beruehrpkt1",
                                   "Lbl_Beruehrpkt2", "Lbl_Schnittpunkt", "Lbl_SP_KK"};
static_assert(std::size(kLabelNames) == kCircleLabelCount);
// The labels "&Delete" and the creation hide.
constexpr L kResultLabels[] = {L::Lbl_Tangenten1,  L::Lbl_Tangenten2, L::Lbl_Beruehrpkt1, L::Lbl_Beruehrpkt2,
                               L::Lbl_Schnittpunkt, L::Lbl_Punkt,      L::Lbl_SP_KK};

// A tall round bracket of a column vector.
class BracketPicture : public QWidget {
 public:
  BracketPicture(QWidget* parent, const QString& name, bool opening) : QWidget(parent), opening_(opening) {
    setObjectName(name);
    setFixedSize(8, 44);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().windowText().color(), 1.2));
    const QRectF box = opening_ ? QRectF(2, 1, 12, height() - 2) : QRectF(-7, 1, 12, height() - 2);
    p.drawArc(box, opening_ ? 100 * 16 : -80 * 16, 160 * 16);
  }

 private:
  bool opening_;
};

// Aligns the fields that hold a number; an empty field stays empty instead of showing a zero.
void AlignTyped(const QList<MaskEdit*>& fields) {
  for (MaskEdit* field : fields)
    if (NumberFieldFilled(field)) AlignMaskEditTexts({field});
}

TopicWindowRow CircleLinePointRow() {
  TopicWindowRow row = FigureWindowRow(kCircleLinePointWindow, QStringLiteral("Circle - Straight line - Point"));
  row.statusMoments = kStatusAtActivation;
  row.styleSection = kCircleLinePointSection;
  row.helpContext = kCircleLinePointHelp;
  row.printMode = quint8(kCircleLinePointPrintMode);
  row.report = ReportKind::Rep_2;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                     QStringLiteral("Chb_OP_Punkt"), QStringLiteral("Chb_OP_Gerade"), QStringLiteral("Chb_2Punkte"),
                     QStringLiteral("Chb_OP_Kreis"), QStringLiteral("Rb_Vektorform"), QStringLiteral("Rb_Koord"),
                     QStringLiteral("Rb_3Punkte")};
  for (const char* name : kFieldNames) row.layoutNames << QString::fromLatin1(name);
  row.swatches = {QStringLiteral("Image6"), QStringLiteral("Image9"), QStringLiteral("Image10"),
                  QStringLiteral("Image11"), QStringLiteral("Image1")};
  return row;
}

QLabel* NewText(QWidget* parent, const QString& text, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TForm97::TForm97(QWidget* parent) : FigureWindowFrame(CircleLinePointRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm97::~TForm97() = default;

void TForm97::BuildControls() {
  for (std::size_t f = 0; f < kCircleFieldCount; ++f) {
    fields_[f] = NewQuantityField(this, QString::fromLatin1(kFieldNames[f]), 84);
    fields_[f]->setAccessibleName(QString::fromLatin1(kFieldCaptions[f]));
  }
  for (std::size_t l = 0; l < kCircleLabelCount; ++l) labels_[l] = NewText(this, {}, kLabelNames[l]);
  // The result labels carry their own names until a calculation writes them (the sheet tells so).
  for (const L l : kResultLabels) ResultLabel(l)->setText(QString::fromLatin1(kLabelNames[Slot(l)]));
  ResultLabel(L::Lbl_KreisTang)->setText(QStringLiteral("Circle tangents through P :"));
  ResultLabel(L::Lbl_Ber_Pkt)->setText(QStringLiteral("Touch point:"));

  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);

  // The first circle in its three forms.
  auto* circle = new QGroupBox(QStringLiteral("1st circle"), Pan_Oben);
  circle->setObjectName(QStringLiteral("Groupbox1"));
  auto* circleGrid = new QGridLayout(circle);
  auto* forms = new QButtonGroup(this);
  Rb_Vektorform = new QRadioButton(QStringLiteral("Vectorial form"), circle);
  Rb_Vektorform->setObjectName(QStringLiteral("Rb_Vektorform"));
  Rb_Koord = new QRadioButton(QStringLiteral("Cartesian form"), circle);
  Rb_Koord->setObjectName(QStringLiteral("Rb_Koord"));
  Rb_3Punkte = new QRadioButton(QStringLiteral("3 point form"), circle);
  Rb_3Punkte->setObjectName(QStringLiteral("Rb_3Punkte"));
  for (QRadioButton* b : {Rb_Vektorform, Rb_Koord, Rb_3Punkte}) forms->addButton(b);
  Rb_Vektorform->setChecked(true);

  auto* vectorial = new QHBoxLayout;
  vectorial->addWidget(NewText(circle, QStringLiteral("(X -")));
  vectorial->addWidget(new BracketPicture(circle, QStringLiteral("Image12"), true));
  auto* centre = new QVBoxLayout;
  centre->addWidget(Field(F::Ed_Koord_X));
  centre->addWidget(Field(F::Ed_Koord_Y));
  vectorial->addLayout(centre);
  vectorial->addWidget(new BracketPicture(circle, QStringLiteral("Image13"), false));
  vectorial->addWidget(NewText(circle, QStringLiteral(")^2 =")));
  vectorial->addWidget(Field(F::Ed_Koord_Rad));
  vectorial->addWidget(NewText(circle, QStringLiteral("(r^2)")));
  vectorial->addStretch(1);
  circleGrid->addWidget(Rb_Vektorform, 0, 0);
  circleGrid->addLayout(vectorial, 0, 1);

  auto* cartesic = new QHBoxLayout;
  cartesic->addWidget(NewText(circle, QStringLiteral("X^2 + Y^2 +")));
  cartesic->addWidget(Field(F::Ed_Vek_X));
  cartesic->addWidget(NewText(circle, QStringLiteral("* X +")));
  cartesic->addWidget(Field(F::Ed_Vek_Y));
  cartesic->addWidget(NewText(circle, QStringLiteral("* Y +")));
  cartesic->addWidget(Field(F::Ed_Vek_Zahl));
  cartesic->addWidget(NewText(circle, QStringLiteral("= 0")));
  cartesic->addStretch(1);
  circleGrid->addWidget(Rb_Koord, 1, 0);
  circleGrid->addLayout(cartesic, 1, 1);

  auto* three = new QHBoxLayout;
  const struct {
    const char* name;
    F x, y;
  } corners[] = {{"A (", F::Ed_AX, F::Ed_AY}, {"B (", F::Ed_BX, F::Ed_BY}, {"C (", F::Ed_CX, F::Ed_CY}};
  for (const auto& c : corners) {
    three->addWidget(NewText(circle, QString::fromLatin1(c.name)));
    three->addWidget(Field(c.x));
    three->addWidget(NewText(circle, QStringLiteral(";")));
    three->addWidget(Field(c.y));
    three->addWidget(NewText(circle, QStringLiteral(")")));
  }
  three->addStretch(1);
  circleGrid->addWidget(Rb_3Punkte, 2, 0);
  circleGrid->addLayout(three, 2, 1);
  top->addWidget(circle, 0, 0, 1, 2);

  // The point P and its tangents.
  auto* point = new QGroupBox(QStringLiteral("Point P"), Pan_Oben);
  point->setObjectName(QStringLiteral("Groupbox2"));
  auto* pointLayout = new QVBoxLayout(point);
  auto* pointRow = new QHBoxLayout;
  Chb_OP_Punkt = new QCheckBox(QStringLiteral("Point"), point);
  Chb_OP_Punkt->setObjectName(QStringLiteral("Chb_OP_Punkt"));
  pointRow->addWidget(Chb_OP_Punkt);
  pointRow->addWidget(NewText(point, QStringLiteral("P (")));
  pointRow->addWidget(Field(F::Ed_Punkt_X));
  pointRow->addWidget(NewText(point, QStringLiteral(";")));
  pointRow->addWidget(Field(F::Ed_Punkt_Y));
  pointRow->addWidget(NewText(point, QStringLiteral(")")));
  pointRow->addStretch(1);
  pointLayout->addLayout(pointRow);
  for (const L l : {L::Lbl_Punkt, L::Lbl_KreisTang, L::Lbl_Tangenten1, L::Lbl_Tangenten2, L::Lbl_Ber_Pkt,
                    L::Lbl_Beruehrpkt1, L::Lbl_Beruehrpkt2})
    pointLayout->addWidget(ResultLabel(l));
  pointLayout->addStretch(1);
  top->addWidget(point, 1, 0);

  // The straight line in point-direction or two-point form.
  auto* line = new QGroupBox(QStringLiteral("Straight line"), Pan_Oben);
  line->setObjectName(QStringLiteral("Groupbox3"));
  auto* lineLayout = new QVBoxLayout(line);
  auto* lineBoxes = new QHBoxLayout;
  Chb_OP_Gerade = new QCheckBox(QStringLiteral("P-D-Form"), line);
  Chb_OP_Gerade->setObjectName(QStringLiteral("Chb_OP_Gerade"));
  Chb_2Punkte = new QCheckBox(QStringLiteral("2-P-Form"), line);
  Chb_2Punkte->setObjectName(QStringLiteral("Chb_2Punkte"));
  lineBoxes->addWidget(Chb_OP_Gerade);
  lineBoxes->addWidget(Chb_2Punkte);
  lineBoxes->addStretch(1);
  lineLayout->addLayout(lineBoxes);
  auto* lineGrid = new QGridLayout;
  auto* p1 = NewText(line, QStringLiteral("P 1"), "Lbl_P1");
  auto* p2 = NewText(line, QStringLiteral("P 2"), "Lbl_P2");
  TwoPointParts = {p1, p2};
  auto* open1 = new BracketPicture(line, QStringLiteral("Image4"), true);
  auto* close1 = new BracketPicture(line, QStringLiteral("Image5"), false);
  auto* plus = NewText(line, QStringLiteral("+"), "Lbl_1");
  auto* lambda = NewText(line, QString::fromUtf8("\u03bb"), "Lbl_2");
  auto* times = NewText(line, QStringLiteral("*"), "Lbl_3");
  auto* open2 = new BracketPicture(line, QStringLiteral("Image7"), true);
  auto* close2 = new BracketPicture(line, QStringLiteral("Image8"), false);
  VectorParts = {plus, lambda, times, open1, close1, open2, close2};
  lineGrid->addWidget(p1, 0, 1);
  lineGrid->addWidget(p2, 0, 7);
  lineGrid->addWidget(open1, 1, 0, 2, 1);
  lineGrid->addWidget(Field(F::Ed_Ger_X_L), 1, 1);
  lineGrid->addWidget(Field(F::Ed_Ger_Y_L), 2, 1);
  lineGrid->addWidget(close1, 1, 2, 2, 1);
  lineGrid->addWidget(plus, 1, 3, 2, 1);
  lineGrid->addWidget(lambda, 1, 4, 2, 1);
  lineGrid->addWidget(times, 1, 5, 2, 1);
  lineGrid->addWidget(open2, 1, 6, 2, 1);
  lineGrid->addWidget(Field(F::Ed_Ger_X_R), 1, 7);
  lineGrid->addWidget(Field(F::Ed_Ger_Y_R), 2, 7);
  lineGrid->addWidget(close2, 1, 8, 2, 1);
  lineGrid->setColumnStretch(9, 1);
  lineLayout->addLayout(lineGrid);
  lineLayout->addWidget(NewText(line, QStringLiteral("Intersection point(s) IP1/IP2:"), "Label2"));
  lineLayout->addWidget(ResultLabel(L::Lbl_Schnittpunkt));
  lineLayout->addStretch(1);
  for (QWidget* w : VectorParts + TwoPointParts) w->hide();
  top->addWidget(line, 1, 1);

  // The second circle.
  auto* second = new QGroupBox(QStringLiteral("2nd circle"), Pan_Oben);
  second->setObjectName(QStringLiteral("Groupbox4"));
  auto* secondLayout = new QVBoxLayout(second);
  auto* secondRow = new QHBoxLayout;
  Chb_OP_Kreis = new QCheckBox(QStringLiteral("2nd circle"), second);
  Chb_OP_Kreis->setObjectName(QStringLiteral("Chb_OP_Kreis"));
  secondRow->addWidget(Chb_OP_Kreis);
  secondRow->addWidget(NewText(second, QStringLiteral("(X -")));
  secondRow->addWidget(new BracketPicture(second, QStringLiteral("Image14"), true));
  auto* centre2 = new QVBoxLayout;
  centre2->addWidget(Field(F::Ed_Kreis_X));
  centre2->addWidget(Field(F::Ed_Kreis_Y));
  secondRow->addLayout(centre2);
  secondRow->addWidget(new BracketPicture(second, QStringLiteral("Image15"), false));
  secondRow->addWidget(NewText(second, QStringLiteral(")^2 =")));
  secondRow->addWidget(Field(F::Ed_Kreis_Rad));
  secondRow->addWidget(NewText(second, QStringLiteral("(r2^2)")));
  secondRow->addStretch(1);
  secondLayout->addLayout(secondRow);
  Label3 = NewText(second, QStringLiteral("Intersection point(s) C1/C2:"), "Label3");
  secondLayout->addWidget(Label3);
  secondLayout->addWidget(ResultLabel(L::Lbl_SP_KK));
  top->addWidget(second, 2, 0);

  // What the graph shows, with the line-style samples.
  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox5"));
  auto* displayGrid = new QGridLayout(display);
  Chb_Punkte = new QCheckBox(QStringLiteral("Points"), display);
  Chb_Punkte->setObjectName(QStringLiteral("Chb_Punkte"));
  Chb_Pkt = new QCheckBox(QStringLiteral("Point inscription"), display);
  Chb_Pkt->setObjectName(QStringLiteral("Chb_Pkt"));
  Chb_Werte = new QCheckBox(QStringLiteral("Show values"), display);
  Chb_Werte->setObjectName(QStringLiteral("Chb_Werte"));
  Chb_Chordale = new QCheckBox(QStringLiteral("Radical axis"), display);
  Chb_Chordale->setObjectName(QStringLiteral("Chb_Chordale"));
  Chb_Punkte->setChecked(true);
  Chb_Pkt->setChecked(true);
  displayGrid->addWidget(Chb_Punkte, 0, 0, Qt::AlignLeft);
  displayGrid->addWidget(Chb_Pkt, 1, 0, Qt::AlignLeft);
  displayGrid->addWidget(Chb_Werte, 2, 0, Qt::AlignLeft);
  const struct {
    const char* swatch;
    const char* caption;
  } samples[] = {{"Image6", "1st circle"}, {"Image9", "2nd circle"}, {"Image10", "Straight line"}, {"Image11", "Tangent"}};
  for (int i = 0; i < 4; ++i) {
    displayGrid->addWidget(NewText(display, QString::fromLatin1(samples[i].caption)), i, 1);
    auto* swatch = NewText(display, {}, samples[i].swatch);
    swatch->setFixedSize(50, 16);
    displayGrid->addWidget(swatch, i, 2);
  }
  displayGrid->addWidget(Chb_Chordale, 4, 1, Qt::AlignLeft);
  auto* chordaleSwatch = NewText(display, {}, "Image1");
  chordaleSwatch->setFixedSize(50, 16);
  displayGrid->addWidget(chordaleSwatch, 4, 2);
  Image2 = NewHelpPicture(display, QStringLiteral("Image2"));
  displayGrid->addWidget(Image2, 4, 0, Qt::AlignLeft | Qt::AlignBottom);
  top->addWidget(display, 2, 1);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  // Check boxes: a state set from code acts as a click.
  connect(Chb_OP_Gerade, &QCheckBox::toggled, this, [this] { LineBoxesChanged(Chb_OP_Gerade); });
  connect(Chb_2Punkte, &QCheckBox::toggled, this, [this] { LineBoxesChanged(Chb_2Punkte); });
  connect(Chb_OP_Punkt, &QCheckBox::toggled, this, [](bool on) { clp::PointShown = on ? 1 : 0; });
  connect(Chb_OP_Kreis, &QCheckBox::toggled, this, [](bool on) { clp::Circle2Shown = on ? 1 : 0; });
  connect(Chb_Punkte, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) Chb_Pkt->setChecked(false);
  });
  connect(Chb_Pkt, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Chb_Punkte->setChecked(true);
  });

  // Tab order: the first circle's forms, point, line, second circle.
  ChainTabOrder(Fields());

  NumberFieldRow row;
  row.fields = Fields();
  row.mask = kSignedMask;
  row.click = [this](MaskEdit* field) { FieldClicked(field); };
  row.enter = [this](MaskEdit* field) { FieldEntered(field); };
  row.leave = [](MaskEdit* field) { AlignTyped({field}); };
  row.next = [this](MaskEdit* field) -> QWidget* {
    return field == Field(F::Ed_Kreis_Rad) ? Field(F::Ed_AX) : nullptr;
  };
  AddNumberFields(std::move(row));
  resize(768, 520);
}

void TForm97::BuildMenus() {
  const auto examples = [this](QMenu* menu) {
    for (int n = 1; n <= 3; ++n)
      AddItem(menu, QStringLiteral("Beispiel%1N").arg(n), QStringLiteral("Example &%1 numerically").arg(n),
              [this, n] { RunExample(n, false); });
    menu->addSeparator();
    for (int n = 1; n <= 3; ++n)
      AddExampleItem(menu, QStringLiteral("Beispiel%1G").arg(n), QStringLiteral("Example &%1 graphically").arg(n),
                     [this, n](QObject* sender) { RunExample(n, true, sender); });
  };
  BuildFigureMenus(examples, QStringLiteral("BeispielI1"), QStringLiteral("&Examples I"));
}

void TForm97::SetMasks() {
  SetDecimalEditMasks(Fields(), kSignedMask);
  SetDecimalEditMasks({Field(F::Ed_Koord_Rad), Field(F::Ed_Kreis_Rad)}, kRadiusMask);
}

void TForm97::HideResults() {
  for (const L l : kResultLabels) ResultLabel(l)->hide();
}

void TForm97::StartState() {
  clp::PointShown = clp::LineShown = clp::Circle2Shown = 0;
  SetMasks();
  AlignTyped(Fields());
  HideResults();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TForm97::LineBoxesChanged(QCheckBox* box) {
  const bool on = box->isChecked();
  if (box == Chb_OP_Gerade) {
    if (on) {
      Chb_2Punkte->setChecked(false);
      clp::LineShown = 1;
    }
    for (QWidget* w : VectorParts) w->setVisible(on);
    return;
  }
  if (on) {
    Chb_OP_Gerade->setChecked(false);
    clp::LineShown = 1;
    for (QWidget* w : VectorParts) w->hide();
  } else if (Chb_OP_Gerade->isChecked()) {
    for (QWidget* w : VectorParts) w->show();
  }
  for (QWidget* w : TwoPointParts) w->setVisible(on);
}

void TForm97::FieldClicked(MaskEdit* field) {
  SelectAllMaskEdit(field);
  const auto found = std::find(fields_.begin(), fields_.end(), field);
  if (found == fields_.end()) return;
  const F f = F(found - fields_.begin());
  if (f <= F::Ed_Koord_Rad)
    Rb_Vektorform->setChecked(true);
  else if (f <= F::Ed_Vek_Zahl)
    Rb_Koord->setChecked(true);
  else if (f <= F::Ed_CY)
    Rb_3Punkte->setChecked(true);
}

void TForm97::FieldEntered(MaskEdit* field) {
  if (field == Field(F::Ed_Vek_X)) Rb_Koord->setChecked(true);
  if (field == Field(F::Ed_Koord_X)) Rb_Vektorform->setChecked(true);
  if (field == Field(F::Ed_AX)) Rb_3Punkte->setChecked(true);
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm97::Btn_BerechnenClick() {
  LeaveFocusedField();
  CircleLinePointInput input;
  input.form = Rb_3Punkte->isChecked() ? CircleForm::ThreePoints
               : Rb_Koord->isChecked() ? CircleForm::Cartesic
                                       : CircleForm::Vectorial;
  input.read = [this](CirclePointField f) -> std::optional<Extended> {
    const std::optional<double> value = ReadFieldNumber(Field(f));
    if (!value) return std::nullopt;
    return Extended(*value);
  };
  input.point = Chb_OP_Punkt->isChecked();
  input.lineDirection = Chb_OP_Gerade->isChecked();
  input.lineTwoPoints = Chb_2Punkte->isChecked();
  input.circle2 = Chb_OP_Kreis->isChecked();
  const CircleLinePointOutcome out = CalculateCircleLinePoint(input);

  bool emptied = false;
  for (const auto& [f, value] : out.writes) {
    MaskEdit* field = Field(f);
    if (value) {
      SetMaskedNumber(field, *value);
    } else {
      field->SetText(QString());
      emptied = true;
    }
  }
  if (emptied) {
    SetDecimalEditMasks({Field(F::Ed_Koord_X), Field(F::Ed_Koord_Y)}, kSignedMask);
    SetDecimalEditMasks({Field(F::Ed_Koord_Rad), Field(F::Ed_Kreis_Rad)}, kRadiusMask);
  }
  QList<MaskEdit*> written;
  for (const auto& write : out.writes) written << Field(write.first);
  AlignTyped(written);
  for (std::size_t l = 0; l < kCircleLabelCount; ++l) {
    if (out.captions[l]) labels_[l]->setText(*out.captions[l]);
    if (out.visible[l]) labels_[l]->setVisible(*out.visible[l]);
  }
  // The refused field has had its message and the focus.
  if (out.refusedField) return;
  if (out.message == 101) ShowCatalogMessage(101, {QString()}, MsgInformation);
  if (out.message == 121) ShowCatalogMessage(121, {out.messageArgument}, MsgError);
}

void TForm97::Btn_GraphClick() {
  Btn_BerechnenClick();
  if (!clp::CalculationValid) return;
  CircleLinePointGraph = 1;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  RadianMode = 1;
  SlotNumbers = {QStringLiteral("0")};
  if (Chb_OP_Punkt->isChecked()) SlotNumbers << QStringLiteral("3");
  if (Chb_OP_Gerade->isChecked() || Chb_2Punkte->isChecked()) SlotNumbers << QStringLiteral("2");
  if (Chb_OP_Kreis->isChecked()) {
    SlotNumbers << QStringLiteral("1");
    if (!(clp::CircleCutXFailed && clp::CircleCutYFailed)) SlotNumbers << QStringLiteral("4");
  }
  FunctionTermsHandedOver = 0;
  ShowGraphWindowModally([] {
    SlotNumbers.clear();
    CircleLinePointGraph = 0;
  });
}

void TForm97::Btn_LoeschenClick() {
  ClearNamedControls(this, QList<QWidget*>(fields_.begin(), fields_.end()));
  SetMasks();
  AlignTyped(Fields());
  HideResults();
}

// ---- Examples -------------------------------------------------------------------------------------------

namespace {

struct ExampleBoxes {
  bool chordale, values, points, inscription;
  CircleForm form;
  bool point, lineDirection, lineTwoPoints, circle2;
};

}  // namespace

void TForm97::RunExample(int number, bool graphic, QObject* Sender) {
  if (graphic) SetExampleColours(Sender);
  static const ExampleBoxes kBoxes[] = {
      {false, false, true, true, CircleForm::ThreePoints, true, false, false, false},
      {true, true, true, true, CircleForm::Vectorial, false, true, false, true},
      {true, true, true, true, CircleForm::Cartesic, true, true, false, true},
  };
  using Values = QList<QPair<F, const char*>>;
  const Values line2 = {{F::Ed_Ger_X_L, "2"}, {F::Ed_Ger_Y_L, "1"}, {F::Ed_Ger_X_R, "1"}, {F::Ed_Ger_Y_R, "2"},
                        {F::Ed_Kreis_X, "1"}, {F::Ed_Kreis_Y, "0.5"}, {F::Ed_Kreis_Rad, "9"}};
  Values values;
  switch (number * 2 + (graphic ? 1 : 0)) {
    case 2:
      values = {{F::Ed_AX, "0"}, {F::Ed_AY, "0"}, {F::Ed_BX, "-2"}, {F::Ed_BY, "0"},
                {F::Ed_CX, "2"}, {F::Ed_CY, "-1"}, {F::Ed_Punkt_X, "10"}, {F::Ed_Punkt_Y, "8"}};
      break;
    case 3:
      values = {{F::Ed_AX, "3"},   {F::Ed_AY, "0.6"}, {F::Ed_BX, "-1"},      {F::Ed_BY, "0.7"},
                {F::Ed_CX, "1.5"}, {F::Ed_CY, "-4"},  {F::Ed_Punkt_X, "-10"}, {F::Ed_Punkt_Y, "3"}};
      break;
    case 4:
      values = Values{{F::Ed_Koord_X, "4"}, {F::Ed_Koord_Y, "4"}, {F::Ed_Koord_Rad, "16"}} + line2;
      break;
    case 5:
      values = Values{{F::Ed_Koord_X, "1"}, {F::Ed_Koord_Y, "-0.5"}, {F::Ed_Koord_Rad, "16"}} + line2;
      break;
    default: {
      const bool numeric = !graphic;
      values = {{F::Ed_Vek_X, "-12"},  {F::Ed_Vek_Y, "-12"},   {F::Ed_Vek_Zahl, numeric ? "68" : "56"},
                {F::Ed_Ger_X_L, numeric ? "4" : "10"}, {F::Ed_Ger_Y_L, numeric ? "-4" : "10"},
                {F::Ed_Ger_X_R, numeric ? "0" : "1"},  {F::Ed_Ger_Y_R, numeric ? "-5" : "0"},
                {F::Ed_Kreis_X, "0"},  {F::Ed_Kreis_Y, "5"},   {F::Ed_Kreis_Rad, "30"},
                {F::Ed_Punkt_X, "1"},  {F::Ed_Punkt_Y, "1"}};
      break;
    }
  }
  const ExampleBoxes& boxes = kBoxes[number - 1];
  ExampleRunning = 1;
  ShowGraphText = number == 1 ? 0 : 1;
  Chb_Chordale->setChecked(boxes.chordale);
  Chb_Werte->setChecked(boxes.values);
  Chb_Punkte->setChecked(boxes.points);
  Chb_Pkt->setChecked(boxes.inscription);
  (boxes.form == CircleForm::ThreePoints ? Rb_3Punkte : boxes.form == CircleForm::Cartesic ? Rb_Koord : Rb_Vektorform)
      ->setChecked(true);
  SetMasks();
  QList<QWidget*> cleared;
  for (std::size_t f = 0; f < kCircleFieldCount; ++f)
    if (F(f) != F::Ed_Koord_Rad) cleared << fields_[f];
  ClearNamedControls(this, cleared);
  Chb_OP_Punkt->setChecked(boxes.point);
  Chb_OP_Gerade->setChecked(boxes.lineDirection);
  Chb_2Punkte->setChecked(boxes.lineTwoPoints);
  Chb_OP_Kreis->setChecked(boxes.circle2);
  for (const auto& [f, text] : values)
    Field(f)->SetText(QString::fromLatin1(text).replace(QLatin1Char('.'), DecimalSeparatorChar()));
  AlignTyped(Fields());
  Btn_BerechnenClick();
  if (graphic) {
    Btn_GraphClick();
    RestoreSectionStyles();
  }
  if (number >= 2 && Pan_Oben->isVisible()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// ---- What the painters, the legend and the sheet read ----------------------------------------------------

CircleFigureOptions TForm97::FigureOptions() const {
  CircleFigureOptions o;
  o.chordale = Chb_Chordale->isChecked();
  o.circle2 = Chb_OP_Kreis->isChecked();
  o.points = Chb_Punkte->isChecked();
  o.inscription = Chb_Pkt->isChecked();
  o.threePoints = Rb_3Punkte->isChecked();
  const F corners[] = {F::Ed_AX, F::Ed_AY, F::Ed_BX, F::Ed_BY, F::Ed_CX, F::Ed_CY};
  for (std::size_t k = 0; k < 6; ++k) o.threePointTexts[k] = Field(corners[k])->Text();
  o.circleCutCaption = ResultLabel(L::Lbl_SP_KK)->text();
  return o;
}

CircleLegendInput TForm97::LegendInput() const {
  CircleLegendInput in;
  in.circle2 = Chb_OP_Kreis->isChecked();
  in.values = Chb_Werte->isChecked();
  in.lineDirection = Chb_OP_Gerade->isChecked();
  in.lineTwoPoints = Chb_2Punkte->isChecked();
  in.point = Chb_OP_Punkt->isChecked();
  in.chordale = Chb_Chordale->isChecked();
  in.threePoints = Rb_3Punkte->isChecked();
  for (std::size_t f = 0; f < kCircleFieldCount; ++f) in.texts[f] = fields_[f]->Text();
  in.tangent1 = ResultLabel(L::Lbl_Tangenten1)->text();
  in.tangent2 = ResultLabel(L::Lbl_Tangenten2)->text();
  in.touch1 = ResultLabel(L::Lbl_Beruehrpkt1)->text();
  in.touch2 = ResultLabel(L::Lbl_Beruehrpkt2)->text();
  in.circleCut = ResultLabel(L::Lbl_SP_KK)->text();
  in.lineCut = ResultLabel(L::Lbl_Schnittpunkt)->text();
  // Before any calculation the labels still carry their names: nothing to report then.
  for (QString* caption : {&in.tangent1, &in.tangent2, &in.touch1, &in.touch2, &in.circleCut, &in.lineCut})
    if (caption->startsWith(QStringLiteral("Lbl_"))) caption->clear();
  return in;
}

CircleSheetFields TForm97::SheetFields() const {
  CircleSheetFields s;
  for (std::size_t f = 0; f < kCircleFieldCount; ++f) s.texts[f] = fields_[f]->Text();
  s.threePoints = Rb_3Punkte->isChecked();
  for (std::size_t l = 0; l < kCircleLabelCount; ++l) s.captions[l] = labels_[l]->text();
  s.intersectionHeading = Label3->text();
  return s;
}

// ---- Rows with the graph window and the report -----------------------------------------------------------

void RegisterCircleLinePointWindow() {
  RegisterGraphTopicForm(kCircleLinePointWindow.ClassName(), Form97);

  PainterSection section;
  section.order = 12;
  section.name = QStringLiteral("CircleLinePointGraph");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return CircleLinePointGraph != 0; };
  section.run = [](PaintCall&) {
    PaintCircleLinePointTopic(PaintBox2Canvas(), Form97 ? Form97->FigureOptions() : CircleFigureOptions{});
  };
  AddPainterSection(std::move(section));

  RegisterLegendBlock({1, [] { return !DemonstrationRunning() && !Form97.isNull(); },
                       [](Canvas& canvas) { PaintCircleLinePointLegend(canvas, Form97->LegendInput()); }});

  RegisterPrintMode(CircleLinePointSheetMode([]() -> std::optional<CircleSheetFields> {
    if (!Form97) return std::nullopt;
    return Form97->SheetFields();
  }));

  GraphPresetRows rows;
  rows.position = 31;
  rows.section = kCircleLinePointSection;
  rows.run = [](int, QObject*) {
    if (Form97) Form97->Beispiel3GClick(Form97->Item(QStringLiteral("Beispiel3G")));
  };
  rows.reloadCount = 5;
  rows.presets = {QString::fromUtf8("1 Green, 2 Lime, 3 Black, 4 Red, 5 Gray · ASLT..I · ax Black"),
                  QString::fromUtf8("1 Green b, 2 Black b, 3 Fuchsia, 4 Purple, 5 Yellow · ASLT... · ax Blue · noval"),
                  QString::fromUtf8("1–5 Blue · A.LTG.. · ax Blue"),
                  QString::fromUtf8("1 Blue, 2 Black d, 3 Fuchsia d, 4 Purple, 5 Green b · A.LTG.. · ax Red")};
  rows.exampleItems = {QStringLiteral("Beispiel1G"), QStringLiteral("Beispiel2G"), QStringLiteral("Beispiel3G")};
  rows.colours = QStringLiteral("1 Black, 2 Purple, 3 Green, 4 Blue, 5 Fuchsia");
  rows.solidTo = 5;
  rows.flags = QStringLiteral("ASL....");
  RegisterGraphPresetRows(kCircleLinePointWindow, OpenForm(Form97), rows);
}

}  // namespace kv
