// The window "Sphere - Plane".
#include "space/spheres/sphere_plane_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/details/plane_details_window.h"
#include "space/spheres/plane_forms_dialog.h"
#include "space/spheres/sphere_plane.h"
#include "space/space_number_text.h"
#include "space/spheres/sphere_state.h"
#include "space/spheres/sphere_window_frame.h"

namespace kv {

QPointer<TForm101> Form101;

namespace {

const QString kPlaneCentreMask = QStringLiteral("#99999,999;1; ");
const QString kPlaneRadiusMask = QStringLiteral("99999,999;1; ");
const QString kPlaneSection = QStringLiteral("Kugel_Ebene");

TopicWindowRow SpherePlaneRow() {
  TopicWindowRow row = SphereWindowRow(kSpherePlaneWindow, QStringLiteral("Sphere - Plane"), kSpherePlaneHelp,
                                       kSpherePlanePrintMode);
  row.examplesIICaption = QStringLiteral("Examples II");
  return row;
}

// Hides result labels and takes their texts away: a result that is not shown is not printed either.
void HideResults(const QList<QWidget*>& labels) {
  SetControlsVisible(false, labels);
  for (QWidget* w : labels) static_cast<QLabel*>(w)->clear();
}

QString PointText(const SpherePoint& p) {
  return "(" + SpaceResultText(p[0]) + "/" + SpaceResultText(p[1]) + "/" +
         SpaceResultText(p[2]) + ")";
}

}  // namespace

TForm101::TForm101(QWidget* parent) : SphereWindowFrame(SpherePlaneRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setFixedSize(sizeHint().expandedTo(QSize(776, 519)));
}

TForm101::~TForm101() = default;

void TForm101::BuildControls() {
  QGridLayout* upper = BuildUpperPanel();

  // The sphere: the normal form as an equation, then the four points.
  GroupBox1 = new QGroupBox(QStringLiteral("Sphere"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* sphere = new QGridLayout(GroupBox1);
  SphereFormShape shape;
  shape.labelNames = {QStringLiteral("Label_X"), QStringLiteral("Label_Q"), QStringLiteral("Label_E"),
                      QStringLiteral("Label_R")};
  shape.pointFieldWidth = 70;
  const std::array<MaskEdit*, 4> normal = BuildSphereForms(GroupBox1, sphere, shape);
  Ed_Norm_X = normal[0];
  Ed_Norm_Y = normal[1];
  Ed_Norm_Z = normal[2];
  Ed_Norm_Rad = normal[3];
  AddHiddenSphereFields(GroupBox1);
  sphere->setRowStretch(9, 1);
  upper->addWidget(GroupBox1, 0, 0, 3, 1);

  // The plane: n and r1 as column vectors.
  GroupBox2 = new QGroupBox(QStringLiteral("Plane"), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* plane = new QGridLayout(GroupBox2);
  for (int v = 0; v < 2; ++v) {
    const int c = 4 * v;
    auto* head = NewSphereLabel(GroupBox2, v == 0 ? QStringLiteral("Label_N") : QStringLiteral("Label_R1"),
                            v == 0 ? QStringLiteral("<b>→<br>n</b> =") : QStringLiteral("<b>→<br>r</b><sub>1</sub> ="));
    head->setTextFormat(Qt::RichText);
    plane->addWidget(head, 0, c, 3, 1);
    plane->addWidget(new ColumnBracket(ColumnBracket::Shape::Square, true, GroupBox2), 0, c + 1, 3, 1);
    for (int k = 0; k < 3; ++k) {
      MaskEdit* field = NewSphereField(GroupBox2, QStringLiteral("Ed_Eb_Norm_%1").arg(3 * v + k + 1), 86);
      PlaneFields[std::size_t(3 * v + k)] = field;
      field->setAccessibleName(QStringLiteral("%1 of %2").arg(QChar(u"xyz"[k]), v == 0 ? QStringLiteral("n") : QStringLiteral("r1")));
      plane->addWidget(field, k, c + 2);
    }
    plane->addWidget(new ColumnBracket(ColumnBracket::Shape::Square, false, GroupBox2), 0, c + 3, 3, 1);
  }
  Btn_Andere = new QPushButton(QStringLiteral("Ot&her plane forms"), GroupBox2);
  Btn_Andere->setObjectName(QStringLiteral("Btn_Andere"));
  Btn_Andere->setAutoDefault(false);
  plane->addWidget(Btn_Andere, 1, 8);
  plane->setColumnStretch(8, 1);
  upper->addWidget(GroupBox2, 0, 1);

  GroupBox3 = new QGroupBox(QStringLiteral("Point"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* point = new QHBoxLayout(GroupBox3);
  point->addWidget(NewSphereLabel(GroupBox3, QStringLiteral("Label_P"), QStringLiteral("P")));
  Ed_Pkt_X = NewSphereField(GroupBox3, QStringLiteral("Ed_Pkt_X"), 86);
  Ed_Pkt_Y = NewSphereField(GroupBox3, QStringLiteral("Ed_Pkt_Y"), 86);
  Ed_Pkt_Z = NewSphereField(GroupBox3, QStringLiteral("Ed_Pkt_Z"), 86);
  Ed_Pkt_X->setAccessibleName(QStringLiteral("x of P"));
  Ed_Pkt_Y->setAccessibleName(QStringLiteral("y of P"));
  Ed_Pkt_Z->setAccessibleName(QStringLiteral("z of P"));
  point->addWidget(Ed_Pkt_X);
  point->addWidget(NewSphereLabel(GroupBox3, QStringLiteral("Label_PS1"), QStringLiteral(";")));
  point->addWidget(Ed_Pkt_Y);
  point->addWidget(NewSphereLabel(GroupBox3, QStringLiteral("Label_PS2"), QStringLiteral(";")));
  point->addWidget(Ed_Pkt_Z);
  Lbl_Pol_Tang = NewSphereLabel(GroupBox3, QStringLiteral("Lbl_Pol_Tang"), QString());
  point->addWidget(Lbl_Pol_Tang, 1);
  upper->addWidget(GroupBox3, 1, 1);

  GroupBox4 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* results = new QGridLayout(GroupBox4);
  const auto caption = [this](const QString& name, const QString& text) {
    QLabel* l = NewSphereLabel(GroupBox4, name, text);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
  };
  const auto value = [this](const QString& name) {
    QLabel* l = NewSphereLabel(GroupBox4, name, QString());
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  static const char* const letters[4] = {"A", "B", "C", "D"};
  int row = 0;
  for (int i = 0; i < 4; ++i, ++row) {
    Lbl_Ebene[std::size_t(i)] = caption(QStringLiteral("Lbl_Ebene_%1").arg(i + 1),
                                        QStringLiteral("Tangential plane in point %1:").arg(QString::fromLatin1(letters[i])));
    Lbl_Erg_Eb[std::size_t(i)] = value(QStringLiteral("Lbl_Erg_Eb_%1").arg(i + 1));
    results->addWidget(Lbl_Ebene[std::size_t(i)], row, 0);
    results->addWidget(Lbl_Erg_Eb[std::size_t(i)], row, 1);
  }
  Label5 = caption(QStringLiteral("Label5"), QStringLiteral("Plane at point P:"));
  Lbl_Punkt = value(QStringLiteral("Lbl_Punkt"));
  results->addWidget(Label5, row, 0);
  results->addWidget(Lbl_Punkt, row++, 1);
  Lbl_Schnitt = value(QStringLiteral("Lbl_Schnitt"));
  results->addWidget(Lbl_Schnitt, row++, 0, 1, 2);
  Lbl_Lotfuss = caption(QStringLiteral("Lbl_Lotfuss"), QStringLiteral("Perpendicular point:"));
  Lbl_Lot_Erg = value(QStringLiteral("Lbl_Lot_Erg"));
  results->addWidget(Lbl_Lotfuss, row, 0);
  results->addWidget(Lbl_Lot_Erg, row++, 1);
  Lbl_Schnittkreis = caption(QStringLiteral("Lbl_Schnittkreis"), QStringLiteral("Radius of intersection circle:"));
  Lbl_Schnitt_Erg = value(QStringLiteral("Lbl_Schnitt_Erg"));
  results->addWidget(Lbl_Schnittkreis, row, 0);
  results->addWidget(Lbl_Schnitt_Erg, row++, 1);
  results->setColumnStretch(1, 1);
  results->setRowStretch(row, 1);
  upper->addWidget(GroupBox4, 2, 1);

  GroupBox5 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* display = new QGridLayout(GroupBox5);
  Chb_Punkt_Dist = NewSphereCheck(GroupBox5, "Chb_Punkt_Dist", "Show point");
  Chb_Punkt = NewSphereCheck(GroupBox5, "Chb_Punkt", "Show perpendicular point");
  Chb_Kugel_Pkt = NewSphereCheck(GroupBox5, "Chb_Kugel_Pkt", "Show sphere points");
  Chb_Normvektor = NewSphereCheck(GroupBox5, "Chb_Normvektor", "Normal vector");
  Chb_Fuellen = NewSphereCheck(GroupBox5, "Chb_Fuellen", "Fill sphere");
  Chb_Werte = NewSphereCheck(GroupBox5, "Chb_Werte", "Show values");
  for (QCheckBox* b : {Chb_Punkt_Dist, Chb_Punkt, Chb_Kugel_Pkt}) b->setFocusPolicy(Qt::ClickFocus);
  display->addWidget(Chb_Punkt_Dist, 0, 0);
  display->addWidget(Chb_Punkt, 1, 0);
  display->addWidget(Chb_Kugel_Pkt, 2, 0);
  display->addWidget(Chb_Normvektor, 0, 1);
  display->addWidget(Chb_Fuellen, 1, 1);
  display->addWidget(Chb_Werte, 2, 1);
  upper->addWidget(GroupBox5, 3, 0);
  upper->setRowStretch(2, 1);
  Image3 = BuildButtonPanel(55, QStringLiteral("Image3"));

  connect(Btn_Ebene_Berechnen, &QPushButton::clicked, this, [this] { Btn_Ebene_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Andere, &QPushButton::clicked, this, [this] { Btn_AndereClick(); });

  // Tab order: the normal form, the points row by row, n and r1, P, the two radio buttons.
  QList<QWidget*> order{Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad};
  for (MaskEdit* f : PointFields) order << f;
  for (MaskEdit* f : PlaneFields) order << f;
  order << Ed_Pkt_X << Ed_Pkt_Y << Ed_Pkt_Z << Rb_Normal << Rb_Punkteform;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  const auto leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  const auto next = [this](MaskEdit* field) -> QWidget* {
    return field == Ed_Pkt_Z ? static_cast<QWidget*>(Ed_Norm_X) : NextInTabOrder(field);
  };
  // Choosing the normal form takes "Show sphere points" away; the four-point form offers it.
  AddSphereFormFields(normal, Chb_Kugel_Pkt, next);
  NumberFieldRow others;
  others.fields = QList<MaskEdit*>(PlaneFields.begin(), PlaneFields.end());
  others.fields << Ed_Pkt_X << Ed_Pkt_Y << Ed_Pkt_Z;
  others.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  others.leave = leave;
  others.next = next;
  AddNumberFields(std::move(others));
}

void TForm101::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1 numerically"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2 numerically"), [this] { Beispiel21Click(); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3 numerically"), [this] { Beispiel31Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielDetailsEbene1"), QStringLiteral("Example &Details plane"),
          [this] { BeispielDetailsEbene1Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel1graphisch1Click(); });
  AddItem(examples, QStringLiteral("Beispiel2graphisch1"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel2graphisch1Click(); });
  AddItem(examples, QStringLiteral("Beispiel3graphisch1"), QStringLiteral("Example &3 graphically"),
          [this] { Beispiel3graphisch1Click(); });
  AddGraphLayoutMenu(QStringLiteral("Examples II"), [this] { GraphAutosimulation1Click(); },
                     [this](int layout) { GraphLayoutClick(layout); });
  AddItem(nullptr, QStringLiteral("DetailsEbene1"), QStringLiteral("&Details of plane"), [this] { DetailsEbene1Click(); });
  AddPrintMenu();
  AddHelpItem();
}

QList<MaskEdit*> TForm101::InputFields() const {
  QList<MaskEdit*> fields{Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad};
  for (MaskEdit* f : PointFields) fields << f;
  fields << Ed_Pkt_X << Ed_Pkt_Y << Ed_Pkt_Z;
  for (MaskEdit* f : PlaneFields) fields << f;
  return fields;
}

QList<QWidget*> TForm101::ResultLabels() const {
  return {Lbl_Erg_Eb[0], Lbl_Erg_Eb[1], Lbl_Erg_Eb[2], Lbl_Erg_Eb[3],
          Lbl_Lot_Erg,   Lbl_Schnitt_Erg, Lbl_Pol_Tang, Lbl_Punkt};
}

std::array<MaskEdit*, 4> TForm101::SphereFields() const {
  if (Rb_Punkteform->isChecked()) return {EX, EY, EZ, ERAD};
  return {Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad};
}

void TForm101::SetMasks() {
  QList<MaskEdit*> fields = InputFields();
  fields.removeAll(Ed_Norm_Rad);
  SetDecimalEditMasks(fields, kPlaneCentreMask);
  SetDecimalEditMasks({Ed_Norm_Rad}, kPlaneRadiusMask);
}

void TForm101::ClearFields() {
  SetMasks();
  const QList<MaskEdit*> fields = InputFields();
  ClearNamedControls(this, QList<QWidget*>(fields.begin(), fields.end()));
}

void TForm101::StartState() {
  LayoutPreset = 0;
  DarkBackground = false;
  GraphicExample = false;
  ClearFields();
  AlignMaskEditTextsOrZero(InputFields());
  SetControlsVisible(false, {Lbl_Erg_Eb[0], Lbl_Erg_Eb[1], Lbl_Erg_Eb[2], Lbl_Erg_Eb[3], Lbl_Lot_Erg, Lbl_Schnitt_Erg});
  for (QWidget* l : ResultLabels()) static_cast<QLabel*>(l)->clear();
  Lbl_Schnitt->clear();
  Lbl_Pol_Tang->hide();
  Lbl_Punkt->hide();
  Rb_Normal->setChecked(true);
  Chb_Kugel_Pkt->setChecked(false);
  Chb_Kugel_Pkt->setEnabled(false);
  for (QCheckBox* b : {Chb_Punkt_Dist, Chb_Punkt, Chb_Normvektor, Chb_Fuellen, Chb_Werte}) b->setChecked(false);
}

void TForm101::NoSphere(bool fourPoints) {
  HideResults(ResultLabels());
  Lbl_Schnitt->clear();  // the position of the plane belongs to the sphere that is gone
  if (fourPoints) ZeroFourPointSphere({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad});
  CalculationValid = false;
  ShowCatalogMessage(121, {QStringLiteral("no sphere")}, MsgError);
}

bool TForm101::Btn_Ebene_BerechnenClick() {
  LeaveFocusedField();
  AlignMaskEditTexts(InputFields());
  const bool fourPoints = Rb_Punkteform->isChecked();
  // Every text is read before anything changes: a field that is no number changes nothing.
  QList<Extended> normal, points, P, plane;
  if (!fourPoints && !ReadSphereFields({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, normal)) return false;
  if (fourPoints && !ReadSphereFields(QList<MaskEdit*>(PointFields.begin(), PointFields.end()), points)) return false;
  if (!ReadSphereFields({Ed_Pkt_X, Ed_Pkt_Y, Ed_Pkt_Z}, P)) return false;
  if (!ReadSphereFields(QList<MaskEdit*>(PlaneFields.begin(), PlaneFields.end()), plane)) return false;

  Foot = {};
  QPalette black = Lbl_Schnitt->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Lbl_Schnitt->setPalette(black);
  CalculationValid = true;
  HideResults({Lbl_Erg_Eb[0], Lbl_Erg_Eb[1], Lbl_Erg_Eb[2], Lbl_Erg_Eb[3], Lbl_Schnitt_Erg});
  SetControlsVisible(true, {Lbl_Punkt, Lbl_Pol_Tang});

  SpherePoint M;
  Extended q = 0;
  if (!fourPoints) {
    if (normal[3] == 0) {
      NoSphere(false);
      return true;
    }
    M = {normal[0], normal[1], normal[2]};
    q = normal[3];
  } else {
    const auto p = [&points](int i) { return SpherePoint{points[3 * i], points[3 * i + 1], points[3 * i + 2]}; };
    const std::optional<SphereOfPoints> s = FourPointSphere(p(0), p(1), p(2), p(3));
    if (!s) {
      NoSphere(true);
      return true;
    }
    M = s->centre;
    q = s->radiusSquared;
    // Values too long for the fields show 0 there; the hidden fields and the results keep them.
    ShowFourPointSphere({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, M, q);
    SetControlsVisible(true, {Lbl_Erg_Eb[0], Lbl_Erg_Eb[1], Lbl_Erg_Eb[2], Lbl_Erg_Eb[3], Lbl_Lot_Erg, Lbl_Schnitt_Erg});
    for (int i = 0; i < 4; ++i) Lbl_Erg_Eb[std::size_t(i)]->setText(PolarPlaneText(PolarPlane(M, q, p(i))));
  }

  const SpherePoint n{plane[0], plane[1], plane[2]}, r1{plane[3], plane[4], plane[5]};
  const std::optional<SpherePlaneResult> result = SpherePlaneVerdict(M, q, n, r1);
  if (!result) {
    QPalette red = Lbl_Schnitt->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Lbl_Schnitt->setPalette(red);
    Lbl_Schnitt->setText(QStringLiteral("Plane not defined"));
    HideResults({Lbl_Lot_Erg, Lbl_Schnitt_Erg});
    return true;
  }
  for (std::size_t k = 0; k < 3; ++k) Foot[k] = double(result->foot[k]);
  Lbl_Lot_Erg->setText(PointText(result->foot));
  Lbl_Lot_Erg->show();
  const SpherePoint point{P[0], P[1], P[2]};
  Lbl_Punkt->setText(PolarPlaneText(PolarPlane(M, q, point)));
  const Extended dP = std::sqrt((point[0] - M[0]) * (point[0] - M[0]) + (point[1] - M[1]) * (point[1] - M[1]) +
                                (point[2] - M[2]) * (point[2] - M[2]));
  Lbl_Pol_Tang->setText(dP == 0                              ? QString()
                        : TangentialOrPolar(dP, std::sqrt(q)) ? QStringLiteral("Tangential")
                                                              : QStringLiteral("Polar"));
  if (fourPoints)
    SetControlsVisible(true, {Lbl_Erg_Eb[0], Lbl_Erg_Eb[1], Lbl_Erg_Eb[2], Lbl_Erg_Eb[3], Lbl_Lot_Erg, Lbl_Schnitt_Erg});
  if (result->cut == PlaneCut::Misses) {
    Lbl_Schnitt->setText(QStringLiteral("Plane does not cut the sphere"));
    HideResults({Lbl_Schnitt_Erg});
    Lbl_Schnittkreis->hide();
    return true;
  }
  SetControlsVisible(true, {Lbl_Schnitt_Erg, Lbl_Schnittkreis});
  if (result->cut == PlaneCut::Touches) {
    Lbl_Schnitt_Erg->clear();
    Lbl_Schnitt->setText(QStringLiteral("Plane touches the sphere"));
  } else {
    Lbl_Schnitt_Erg->setText(SpaceResultText(result->radius));
    Lbl_Schnitt->setText(QStringLiteral("Plane intersects the sphere"));
  }
  return true;
}

void TForm101::Btn_LoeschenClick() {
  ClearFields();
  AlignMaskEditTextsOrZero(InputFields());
  HideResults(ResultLabels());
  Lbl_Schnitt->clear();
}

void TForm101::Btn_AndereClick() {
  CreateFormOnce(Form102);
  ShowForm(Form102, 1);
  update();
}

void TForm101::DetailsEbene1Click() {
  QList<Extended> n;
  if (!ReadSphereFields({PlaneFields[0], PlaneFields[1], PlaneFields[2]}, n)) return;
  if (!NotAllZero({double(n[0]), double(n[1]), double(n[2])})) {
    ShowCatalogMessage(61, {}, MsgError);
    return;
  }
  if (CreatePlaneDetails()) {
    ShowPlaneDetails();
    ReleasePlaneDetails();
  }
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void TForm101::Btn_GraphClick(bool exampleTwo) {
  if (!Btn_Ebene_BerechnenClick() || !CalculationValid) return;
  const std::array<MaskEdit*, 4> s = SphereFields();
  QList<Extended> sphere, points, P, plane;
  if (!ReadSphereFields({s[0], s[1], s[2], s[3]}, sphere) ||
      !ReadSphereFields(QList<MaskEdit*>(PointFields.begin(), PointFields.end()), points) ||
      !ReadSphereFields({Ed_Pkt_X, Ed_Pkt_Y, Ed_Pkt_Z}, P) ||
      !ReadSphereFields(QList<MaskEdit*>(PlaneFields.begin(), PlaneFields.end()), plane))
    return;
  ShowValues = Chb_Werte->isChecked() ? 1 : 0;
  // The caption painter takes the plane's forms from the hidden details window.
  std::optional<HiddenPlaneDetails> details;
  if (NotAllZero({double(plane[0]), double(plane[1]), double(plane[2])})) {
    details.emplace();
  } else {
    Chb_Punkt->setChecked(false);
    Chb_Werte->setChecked(false);
  }
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  const Extended r = std::sqrt(std::max<Extended>(0, sphere[3]));
  SpherePlaneCentre = {double(-sphere[0]), double(sphere[1]), double(sphere[2])};
  SpherePlaneRadius = double(r);
  SceneCode = 103;
  for (std::size_t i = 0; i < 4; ++i)
    SphereFourPoints[i] = {double(points[int(3 * i)]), double(points[int(3 * i + 1)]), double(points[int(3 * i + 2)])};
  PerpendicularPoint = Foot;
  SpherePlanePoint = {double(P[0]), double(P[1]), double(P[2])};

  // The cube holds the sphere, the point P when it is shown, and n and r1 of the plane.
  const bool showPoint = Chb_Punkt_Dist->isChecked();
  Extended e[3], p[3];
  for (int k = 0; k < 3; ++k) {
    e[k] = std::fabs(sphere[k]) + r;
    p[k] = showPoint ? P[k] : 0;
  }
  Extended H = std::fabs(e[0]);
  for (int k = 0; k < 3; ++k)
    if (std::fabs(e[k]) + std::fabs(p[k]) > H) H = std::fabs(e[k]) + std::fabs(p[k]);
  for (int k = 0; k < 3; ++k)
    if (std::fabs(plane[k]) + std::fabs(plane[k + 3]) > H) H = std::fabs(plane[k]) + std::fabs(plane[k + 3]);
  CubeHalfSize = double(std::trunc(std::fabs(H + 1)) + 1);
  CubeScale = 2 / CubeHalfSize;
  PointScale = CubeScale;
  RangeInput = std::fabs(CubeHalfSize);
  ClipPlaneToCube({double(plane[0]), double(plane[3])}, {double(plane[1]), double(plane[4])},
                  {double(plane[2]), double(plane[5])});

  if (LayoutPreset == 0) {
    TakeSectionFrameColours(kPlaneSection);
    const auto number = [](const char* key) { return SectionNumber(kPlaneSection, QString::fromLatin1(key)); };
    const auto colour = [&number](const char* key) { return TColor(number(key)); };
    if (Example3DActive == 1) {
      FillColour = 16776960;
      FillLineColour = 16777215;
      AxisColour = 12632256;
      BackgroundColour[1] = DarkBackground ? 0 : HighColour ? 16744448 : 8388608;
      BackgroundColour[2] = DarkBackground ? 0 : HighColour ? 0 : 8388608;
      const TColor objects[5] = {16777215, 12632256, 255, 255, 32768};
      for (int i = 0; i < 5; ++i) ObjectColour[std::size_t(i + 1)] = objects[i];
      FrameFillColour = 8421504;
      FrameColour = 8421376;
      FrameColour2 = 0;
      TextColour = 16777215;
      PlaneGrid = 1;
      ShowExampleFrame();
    } else {
      TakeSectionBackground(kPlaneSection, 5);
      FillColour = colour("FillColor");
      FillLineColour = colour("FillColorLinie");
    }
    if (GraphicExample || exampleTwo) ShowScaleText = 1;
    if (Example3DActive != 1 && PresetGraphRequest != 1) {
      TakeSectionAxes(kPlaneSection);
      PlaneGrid = number("Raster") > 0 ? 1 : 0;
    }
  }
  CoordRange = RangeInput;
  OpenViewer();
}

void TForm101::NumericExample(int example) {
  Chb_Fuellen->setChecked(false);
  if (example == 1)
    Rb_Punkteform->setChecked(true);
  else
    Rb_Normal->setChecked(true);
  ClearFields();
  // The texts in the order of InputFields; an empty text leaves its field empty.
  static const char* const texts[3][25] = {
      {"", "", "", "", "3", "1", "4", "2", "1", "1", "1", "4", "3", "2", "1", "2", "1", "2", "2", "2", "1", "1", "1",
       "2", "2"},
      {"1", "1", "0", "1", "", "", "", "", "", "", "", "", "", "", "", "", "6", "2", "2", "0", "0", "1", "1", "0", "1"},
      {"-1", "-3", "0", "33", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1",
       "3", "1", "-2", "-4"},
  };
  const QList<MaskEdit*> fields = InputFields();
  for (int i = 0; i < fields.size(); ++i)
    if (*texts[example - 1][i]) fields[i]->SetText(QString::fromLatin1(texts[example - 1][i]));
  AlignMaskEditTextsOrZero(fields);
  Btn_Ebene_BerechnenClick();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void TForm101::Beispiell11Click() { NumericExample(1); }

void TForm101::Beispiel21Click() { NumericExample(2); }

void TForm101::Beispiel31Click() { NumericExample(3); }

void TForm101::BeispielDetailsEbene1Click() {
  Beispiell11Click();
  DetailsEbene1Click();
}

void TForm101::RunGraphicExample(int example, int layout) {
  struct ExampleFlag {
    bool& flag;
    ~ExampleFlag() { flag = false; }
  } reset{GraphicExample};
  Example3DActive = 1;
  GraphicExample = example != 2;
  NumericExample(example);
  const auto values = [this, layout](int keepAt) {
    if (layout == 0)
      Chb_Werte->setChecked(true);
    else if (layout != keepAt)
      Chb_Werte->setChecked(false);
  };
  if (example == 1) {
    values(5);
    for (QCheckBox* b : {Chb_Kugel_Pkt, Chb_Punkt, Chb_Punkt_Dist, Chb_Fuellen}) b->setChecked(true);
  } else if (example == 2) {
    values(7);
    Chb_Kugel_Pkt->setChecked(false);
    Chb_Punkt->setChecked(true);
    Chb_Punkt_Dist->setChecked(false);
    Chb_Fuellen->setChecked(true);
  } else {
    Chb_Werte->setChecked(true);
    Chb_Kugel_Pkt->setChecked(false);
    Chb_Punkt->setChecked(true);
    Chb_Punkt_Dist->setChecked(false);
    Chb_Fuellen->setChecked(false);
  }
  Btn_GraphClick(example == 2 && layout == 0);
}

void TForm101::Beispiel1graphisch1Click(int layout) { RunGraphicExample(1, layout); }

void TForm101::Beispiel2graphisch1Click(int layout) { RunGraphicExample(2, layout); }

void TForm101::Beispiel3graphisch1Click() { RunGraphicExample(3, 0); }

void TForm101::GraphAutosimulation1Click() {
  PlaneGrid = 1;
  struct GridReset {
    ~GridReset() { PlaneGrid = 0; }
  } grid;
  RunGraphSimulation([this] { Beispiel1graphisch1Click(); });
}

void TForm101::GraphLayoutClick(int layout) {
  if (layout == 3) {
    RunExampleLookLayout(0, &DarkBackground, [this] { Beispiel1graphisch1Click(3); });
    return;
  }
  const FillColourGuard keep;
  const TColor white = 16777215;
  DisplayPreset p = LayoutLook();
  p.presetLayout = layout <= 4 ? 2 : layout == 5 ? 3 : layout == 6 ? 4 : 1;
  p.object1 = white;
  p.object2 = white;
  p.frameVisible = layout == 8 ? 0 : 1;
  p.showAxes = (layout == 1 || layout == 5 || layout == 7) ? 1 : 0;
  p.frameMode = layout == 8 ? 0 : (layout == 2 || layout == 6) ? 2 : 3;
  p.frameColour = (layout == 2 || layout == 6) ? white : 0;
  const TColor frameFill = layout == 1 ? 8421504 : layout == 5 ? 32768 : layout >= 7 ? 255 : 8388608;
  p.frameFillHigh = frameFill;
  p.frameFillLow = frameFill;
  if (layout == 1 || layout == 2 || layout == 4) p.showScaleText = 1;
  FillColour = 16711680;
  FillLineColour = layout >= 7 ? 0 : white;
  const bool points = layout >= 7;
  ObjectColour[3] = points ? white : layout == 5 ? 65535 : 255;
  ObjectColour[4] = points ? white : 255;
  ObjectColour[5] = 32768;
  PlaneGrid = (layout == 5 || layout == 6) ? 0 : 1;
  if (layout == 7) ShowScaleText = 1;
  Chb_Werte->setChecked(layout == 5 || layout == 7);
  const bool second = layout <= 4 || layout >= 7;
  RunLayoutRow(p, [this, layout, second] {
    if (second)
      Beispiel2graphisch1Click(layout);
    else
      Beispiel1graphisch1Click(layout);
  });
}

}  // namespace kv

#include "core/topic_forms.h"
#include "space/spheres/sphere_plane_details.h"
#include "space/spheres/sphere_plane_scenes.h"
#include "space/spheres/sphere_plane_sheet.h"

namespace kv {

void RegisterSpherePlaneWindow() {
  RegisterGraphTopicForm(kSpherePlaneWindow.ClassName(), Form101);
  RegisterSpherePlaneDetailSources();
  RegisterSpherePlaneSheet();
  InstallSpherePlaneScenes();
}

}  // namespace kv
