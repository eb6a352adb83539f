// The window "Sphere - Straight line".
#include "space/spheres/sphere_line_window.h"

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
#include "space/operand_protocol.h"
#include "space/spheres/sphere_geometry.h"
#include "space/spheres/sphere_line.h"
#include "space/space_number_text.h"
#include "space/spheres/sphere_state.h"
#include "space/vector_algebra.h"

namespace kv {

QPointer<TForm119> Form119;

namespace {

const QString kLineSphereMask = QStringLiteral("#99999,999;1; ");
const QString kLineSphereRadiusMask = QStringLiteral("99999,999;1; ");
const QString kLineSphereSection = QStringLiteral("Kugel_Gerade");

TopicWindowRow SphereLineRow() {
  return SphereWindowRow(kSphereLineWindow, QStringLiteral("Sphere - Straight line"), kSphereLineHelp,
                         kSphereLinePrintMode);
}

template <std::size_t N>
QList<MaskEdit*> FieldList(const std::array<MaskEdit*, N>& fields, std::size_t from = 0, std::size_t count = N) {
  QList<MaskEdit*> list;
  for (std::size_t i = from; i < from + count; ++i) list << fields[i];
  return list;
}

QString PointText(const char* name, const SpherePoint& p) {
  return QString::fromLatin1(name) + " (" + SpaceResultText(p[0]) + " / " + SpaceResultText(p[1]) +
         " / " + SpaceResultText(p[2]) + ")";
}

// The display values of the layouts 1, 2 and 4 to 8; the fill colours are set apart.
DisplayPreset LineSphereLayoutRow(int layout) {
  const TColor white = 16777215;
  DisplayPreset p = LayoutLook();
  p.presetLayout = layout <= 4 ? 2 : layout == 5 ? 3 : layout == 6 ? 4 : 1;
  p.object1 = layout >= 7 ? 16776960 : white;
  p.object2 = white;
  TColor frameFill = 8388608;
  if (layout == 1) frameFill = 8421504;
  if (layout == 5) frameFill = 32768;
  if (layout >= 7) frameFill = 255;
  p.frameFillHigh = frameFill;
  p.frameFillLow = frameFill;
  p.frameColour = layout == 6 ? white : 0;
  p.frameVisible = layout == 8 ? 0 : 1;
  p.showAxes = (layout == 1 || layout == 4 || layout == 6 || layout == 8) ? 0 : 1;
  p.frameMode = layout == 6 ? 2 : layout == 8 ? 0 : 3;
  // Only the layouts 1, 2 and 4 reset the scale texts afterwards; 7 switches them on for good.
  if (layout <= 4) p.showScaleText = 1;
  return p;
}

}  // namespace

TForm119::TForm119(QWidget* parent) : SphereWindowFrame(SphereLineRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setFixedSize(sizeHint().expandedTo(QSize(703, 522)));
}

TForm119::~TForm119() = default;

QGroupBox* TForm119::BuildSphereBox() {
  auto* box = new QGroupBox(QStringLiteral("Sphere"), Pan_Oben);
  box->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(box);
  SphereFormShape shape;
  shape.labelNames = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                      QStringLiteral("Label4")};
  shape.fieldWidth = 84;
  shape.pointFieldWidth = 84;
  const std::array<MaskEdit*, 4> normal = BuildSphereForms(box, grid, shape);
  Ed_Norm_X = normal[0];
  Ed_Norm_Y = normal[1];
  Ed_Norm_Z = normal[2];
  Ed_Norm_Rad = normal[3];
  AddHiddenSphereFields(box);
  grid->setRowStretch(9, 1);
  return box;
}

QGroupBox* TForm119::BuildLineBox() {
  auto* box = new QGroupBox(QStringLiteral("Straight line"), Pan_Oben);
  box->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(box);
  Chb_PR = NewSphereCheck(box, "Chb_PR", "P-D-Form");
  Chb_2P = NewSphereCheck(box, "Chb_2P", "2-P-Form");
  const auto row = [&](int r, const QString& letter, std::array<MaskEdit*, 6>& target, int first,
                       const QStringList& names) {
    auto* line = new QHBoxLayout;
    line->addWidget(NewSphereLabel(box, QStringLiteral("Label_L%1").arg(r), letter));
    for (int a = 0; a < 3; ++a) {
      MaskEdit* field = NewSphereField(box, names[a], 84);
      field->setAccessibleName(letter + u' ' + QChar(u'x' + a));
      target[std::size_t(first + a)] = field;
      line->addWidget(field);
      if (a < 2) line->addWidget(NewSphereLabel(box, QStringLiteral("Label_T%1%2").arg(r).arg(a), QStringLiteral(";")));
    }
    grid->addLayout(line, r, 0);
  };
  grid->addWidget(Chb_PR, 0, 0);
  row(1, QStringLiteral("P"), Ed_Eb_Norm, 0, {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3"});
  row(2, QStringLiteral("a"), Ed_Eb_Norm, 3, {"Ed_Eb_Norm_4", "Ed_Eb_Norm_5", "Ed_Eb_Norm_6"});
  grid->addWidget(Chb_2P, 3, 0);
  row(4, QStringLiteral("P1"), TwoPointFields, 0, {"Ed_P_Ax", "Ed_P_AY", "Ed_P_AZ"});
  row(5, QStringLiteral("P2"), TwoPointFields, 3, {"Ed_P_BX", "Ed_P_BY", "Ed_P_BZ"});
  grid->setRowStretch(6, 1);
  return box;
}

void TForm119::BuildControls() {
  QGridLayout* upper = BuildUpperPanel();
  GroupBox1 = BuildSphereBox();
  GroupBox2 = BuildLineBox();
  upper->addWidget(GroupBox1, 0, 0);
  upper->addWidget(GroupBox2, 0, 1);

  GroupBox3 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* results = new QGridLayout(GroupBox3);
  Label13 = NewSphereLabel(GroupBox3, QStringLiteral("Label13"), QStringLiteral("Intersection points:"));
  Lbl_SP1 = NewSphereLabel(GroupBox3, QStringLiteral("Lbl_SP1"), QString());
  Lbl_SP2 = NewSphereLabel(GroupBox3, QStringLiteral("Lbl_SP2"), QString());
  Lbl_Sehn_Laeng = NewSphereLabel(GroupBox3, QStringLiteral("Lbl_Sehn_Laeng"), QStringLiteral("Chord length:"));
  Lbl_Sehne = NewSphereLabel(GroupBox3, QStringLiteral("Lbl_Sehne"), QString());
  for (QLabel* value : {Lbl_SP1, Lbl_SP2, Lbl_Sehne}) {
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
  }
  results->addWidget(Label13, 0, 0);
  results->addWidget(Lbl_SP1, 0, 1);
  results->addWidget(Lbl_SP2, 0, 2);
  results->addWidget(Lbl_Sehn_Laeng, 1, 0);
  results->addWidget(Lbl_Sehne, 1, 1);
  results->setColumnStretch(1, 1);
  results->setColumnStretch(2, 1);
  upper->addWidget(GroupBox3, 1, 0, 1, 2);

  GroupBox4 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* display = new QHBoxLayout(GroupBox4);
  Chb_Punkte = NewSphereCheck(GroupBox4, "Chb_Punkte", "Show points on sphere");
  Chb_Fuellen = NewSphereCheck(GroupBox4, "Chb_Fuellen", "Fill sphere");
  Chb_Werte = NewSphereCheck(GroupBox4, "Chb_Werte", "Show values");
  display->addWidget(Chb_Punkte);
  display->addWidget(Chb_Fuellen);
  display->addWidget(Chb_Werte);
  display->addStretch(1);
  upper->addWidget(GroupBox4, 2, 0, 1, 2);
  Image1 = BuildButtonPanel(52, QStringLiteral("Image1"));

  connect(Btn_Ebene_Berechnen, &QPushButton::clicked, this, [this] { Btn_Ebene_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  // The two line forms act as one choice that may be left empty.
  connect(Chb_PR, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Chb_2P->setChecked(false);
  });
  connect(Chb_2P, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Chb_PR->setChecked(false);
  });

  // Tab order: the centre, r², the four points, the line's point and direction, P1 and P2.
  QList<MaskEdit*> tab{Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad};
  for (MaskEdit* f : PointFields) tab << f;
  tab << LineFields();
  for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

  const auto leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  const auto next = [this](MaskEdit* field) -> QWidget* {
    return field == TwoPointFields[5] ? static_cast<QWidget*>(Ed_Norm_X) : NextInTabOrder(field);
  };
  // The sphere forms: the four points may be shown only with the four-point form.
  AddSphereFormFields({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, Chb_Punkte, next);
  NumberFieldRow pointDirection;
  pointDirection.fields = QList<MaskEdit*>(Ed_Eb_Norm.begin(), Ed_Eb_Norm.end());
  pointDirection.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Chb_PR->setChecked(true);
    Chb_2P->setChecked(false);
  };
  pointDirection.leave = leave;
  pointDirection.next = next;
  AddNumberFields(std::move(pointDirection));
  NumberFieldRow twoPoint;
  twoPoint.fields = QList<MaskEdit*>(TwoPointFields.begin(), TwoPointFields.end());
  twoPoint.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Chb_2P->setChecked(true);
    Chb_PR->setChecked(false);
  };
  twoPoint.leave = leave;
  twoPoint.next = next;
  AddNumberFields(std::move(twoPoint));
}

void TForm119::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1 numerically"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2 numerically"), [this] { Beispiel21Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielDetailsGerade1"), QStringLiteral("Example Details straight line"),
          [this] { BeispielDetailsGerade1Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel1graphisch1Click(kExample1Item); });
  AddItem(examples, QStringLiteral("Beispiel2graphisch1"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel2graphisch1Click(kExample2Item); });
  AddGraphLayoutMenu(QStringLiteral("E&xamples II"), [this] { GraphAutosimulation1Click(); },
                     [this](int layout) { GraphLayoutClick(layout); });
  AddItem(nullptr, QStringLiteral("GeradeDetails1"), QStringLiteral("&Details Straight line"),
          [this] { GeradeDetails1Click(); });
  AddPrintMenu();
  AddHelpItem();
}

QList<MaskEdit*> TForm119::LineFields() const {
  QList<MaskEdit*> fields(Ed_Eb_Norm.begin(), Ed_Eb_Norm.end());
  for (MaskEdit* f : TwoPointFields) fields << f;
  return fields;
}

QList<MaskEdit*> TForm119::InputFields() const {
  QList<MaskEdit*> fields{Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z};
  for (MaskEdit* f : PointFields) fields << f;
  fields << Ed_Norm_Rad << LineFields();
  return fields;
}

void TForm119::SetMasks() {
  QList<MaskEdit*> signedFields = InputFields();
  signedFields.removeOne(Ed_Norm_Rad);
  SetDecimalEditMasks(signedFields, kLineSphereMask);
  SetDecimalEditMasks({Ed_Norm_Rad}, kLineSphereRadiusMask);
}

// Delete's first three steps: the masks, the emptied fields and result labels.
void TForm119::ResetInputs() {
  SetMasks();
  QList<QWidget*> controls;
  for (MaskEdit* f : InputFields()) controls << f;
  controls << Lbl_SP1 << Lbl_SP2 << Lbl_Sehne;
  ClearNamedControls(this, controls);
}

void TForm119::StartState() {
  LayoutPreset = 0;
  Example1Graphic = 0;
  ResetInputs();
  AlignMaskEditTextsOrZero(InputFields());
  Rb_Normal->setChecked(true);
  Chb_Punkte->setChecked(false);
  Chb_Punkte->setEnabled(false);
  Chb_PR->setChecked(true);
  Chb_Fuellen->setChecked(false);
  Chb_Werte->setChecked(false);
}

void TForm119::Btn_LoeschenClick() {
  ResetInputs();
  AlignMaskEditTextsOrZero(InputFields());
  SetControlsVisible(false, {Lbl_SP1, Lbl_SP2, Lbl_Sehne});
}

void TForm119::Reject(int message) {
  SetControlsVisible(false, {Lbl_SP1, Lbl_SP2, Lbl_Sehne});
  CalculationOk = 0;
  SphereLineValid = 0;
  ShowCatalogMessage(message, {QString()}, MsgError);
}

void TForm119::NoSphere() {
  SetControlsVisible(false, {Lbl_SP1, Lbl_SP2, Lbl_Sehne});
  for (MaskEdit* f : {Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}) f->SetText(QStringLiteral("0"));
  for (MaskEdit* f : {EX, EY, EZ, ERAD}) f->setText(QStringLiteral("0"));
  AlignMaskEditTexts({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad});
  CalculationOk = 0;
  SphereLineValid = 0;
  ShowCatalogMessage(137, {QString()}, MsgError);
}

void TForm119::NoIntersection() {
  ClearNamedControls(this, {Lbl_SP1, Lbl_SP2, Lbl_Sehne});
  Lbl_SP1->setText(QStringLiteral("No intersection point"));
  SphereLineValid = 0;
}

bool TForm119::Btn_Ebene_BerechnenClick() {
  LeaveFocusedField();
  if (!Chb_PR->isChecked() && !Chb_2P->isChecked()) Chb_PR->setChecked(true);
  const bool fourPoints = Rb_Punkteform->isChecked();
  const bool twoPoint = Chb_2P->isChecked();
  // Every text is read before anything changes: a field that is no number changes nothing.
  QList<Extended> sphere, points, line;
  if (!fourPoints && !ReadSphereFields({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, sphere)) return false;
  if (fourPoints && !ReadSphereFields(FieldList(PointFields), points)) return false;
  if (!ReadSphereFields(twoPoint ? FieldList(TwoPointFields) : FieldList(Ed_Eb_Norm), line)) return false;

  IntersectionPoints = {};
  SphereLineValid = 1;
  CalculationOk = 1;
  if (!fourPoints && sphere[3] == 0) {
    Reject(137);
    return true;
  }
  // Two equal points are compared as numbers, so that "1" and "1.000" are the same point.
  const bool noLine = twoPoint ? (line[0] == line[3] && line[1] == line[4] && line[2] == line[5])
                               : !NotAllZero({double(line[3]), double(line[4]), double(line[5])});
  if (noLine) {
    Reject(60);
    return true;
  }
  SetControlsVisible(true, {Lbl_SP1, Lbl_SP2, Lbl_Sehne, Lbl_Sehn_Laeng});

  SpherePoint M;
  Extended q = 0;
  if (fourPoints) {
    const auto p = [&points](int i) { return SpherePoint{points[3 * i], points[3 * i + 1], points[3 * i + 2]}; };
    const std::optional<SphereOfPoints> s = FourPointSphere(p(0), p(1), p(2), p(3));
    if (!s) {
      NoSphere();
      return true;
    }
    ShowFourPointSphere({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, s->centre, s->radiusSquared);
    QList<Extended> read;
    if (!ReadSphereFields({EX, EY, EZ, ERAD}, read)) return false;
    M = {read[0], read[1], read[2]};
    q = read[3];
  } else {
    M = {sphere[0], sphere[1], sphere[2]};
    q = sphere[3];
  }
  const SpherePoint P0{line[0], line[1], line[2]};
  const SpherePoint d = twoPoint ? TypedDifference(SpherePoint{line[3], line[4], line[5]}, P0)
                                 : SpherePoint{line[3], line[4], line[5]};

  const SphereLineMeeting meeting = SphereLineIntersection(M, q, P0, d);
  if (meeting.kind == SphereLineMeeting::Kind::None) {
    NoIntersection();
  } else {
    IntersectionPoints = {double(meeting.ip1[0]), double(meeting.ip2[0]), double(meeting.ip1[1]),
                          double(meeting.ip2[1]), double(meeting.ip1[2]), double(meeting.ip2[2])};
    Lbl_SP1->setText(PointText("IP1", meeting.ip1));
    Lbl_SP2->setText(PointText("IP2", meeting.ip2));
    Lbl_Sehne->setText(SpaceResultText(meeting.chord));
  }
  // A touching line has one common point; two points closer than the shown decimals still have a chord.
  if (meeting.kind != SphereLineMeeting::Kind::TwoPoints) SetControlsVisible(false, {Lbl_Sehn_Laeng, Lbl_SP2, Lbl_Sehne});
  return true;
}

void TForm119::NumericExample(bool first) {
  ResetInputs();
  Chb_Fuellen->setChecked(false);
  Chb_Punkte->setChecked(false);
  if (first) {
    Rb_Punkteform->setChecked(true);
    Chb_PR->setChecked(true);
    Chb_2P->setChecked(false);
    const char* const pts[12] = {"3", "1", "4", "2", "1", "1", "1", "4", "3", "2", "1", "2"};
    for (int i = 0; i < 12; ++i) PointFields[std::size_t(i)]->SetText(QString::fromLatin1(pts[i]));
    for (MaskEdit* f : Ed_Eb_Norm) f->SetText(QStringLiteral("1"));
  } else {
    Rb_Normal->setChecked(true);
    Chb_PR->setChecked(false);
    Chb_2P->setChecked(true);
    Ed_Norm_X->SetText(QStringLiteral("1"));
    Ed_Norm_Y->SetText(QStringLiteral("-3"));
    Ed_Norm_Z->SetText(QStringLiteral("-1"));
    Ed_Norm_Rad->SetText(QStringLiteral("5"));
    const char* const pts[6] = {"1", "1", "1", "1", "2", "2"};
    for (int i = 0; i < 6; ++i) TwoPointFields[std::size_t(i)]->SetText(QString::fromLatin1(pts[i]));
  }
  AlignMaskEditTextsOrZero(InputFields());
  Btn_Ebene_BerechnenClick();
  FocusUpperPanel();
}

void TForm119::FocusUpperPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus();
}

void TForm119::Beispiell11Click() { NumericExample(true); }

void TForm119::Beispiel21Click() { NumericExample(false); }

void TForm119::BeispielDetailsGerade1Click() {
  NumericExample(true);
  GeradeDetails1Click();
  FocusUpperPanel();
}

void TForm119::GeradeDetails1Click() {
  AlignMaskEditTexts(LineFields());
  if (!Chb_PR->isChecked() && !Chb_2P->isChecked()) Chb_PR->setChecked(true);
  const bool twoPoint = Chb_2P->isChecked();
  QList<Extended> line;
  if (!ReadSphereFields(twoPoint ? FieldList(TwoPointFields) : FieldList(Ed_Eb_Norm), line)) return;
  const bool noLine = twoPoint ? (line[0] == line[3] && line[1] == line[4] && line[2] == line[5])
                               : !NotAllZero({double(line[3]), double(line[4]), double(line[5])});
  if (noLine) {
    ShowCatalogMessage(60, {QString()}, MsgError);
    return;
  }
  if (const DetailsWindowSlot* slot = DetailsWindow(DetailsKind::Line); slot && slot->showModal) slot->showModal();
  FocusUpperPanel();
}

void TForm119::Btn_GraphClick(int sender) {
  if (!Btn_Ebene_BerechnenClick() || CalculationOk == 0) return;
  const bool fourPoints = Rb_Punkteform->isChecked();
  const bool twoPoint = Chb_2P->isChecked();
  QList<Extended> sphere, points, line;
  if (!ReadSphereFields(fourPoints ? QList<MaskEdit*>{EX, EY, EZ, ERAD}
                                        : QList<MaskEdit*>{Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad},
                             sphere) ||
      !ReadSphereFields(FieldList(PointFields), points) ||
      !ReadSphereFields(twoPoint ? FieldList(TwoPointFields) : FieldList(Ed_Eb_Norm), line))
    return;
  ShowValues = Chb_Werte->isChecked() ? 1 : 0;
  // The legend reads the line's forms from the hidden details window while the viewer is open.
  struct HiddenDetails {
    HiddenDetails() { CreateDetailsHidden(DetailsKind::Line); }
    ~HiddenDetails() { ReleaseDetails(DetailsKind::Line); }
  } details;
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  const Extended r = std::sqrt(std::max<Extended>(0, sphere[3]));
  SphereLineCentre = {double(-sphere[0]), double(sphere[1]), double(sphere[2])};
  SphereLineRadius = double(r);
  SceneCode = 104;
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) SphereFourPoints[std::size_t(i)][std::size_t(k)] = double(points[3 * i + k]);
  const auto& ip = IntersectionPoints;
  LineEndPoints = {ip[0], ip[2], ip[4], ip[1], ip[3], ip[5]};

  Extended s = r;
  for (int i = 0; i < 3; ++i) s = std::max(s, std::fabs(sphere[i]) + r);
  if (twoPoint) {
    for (int i = 0; i < 6; ++i) s = std::max(s, std::fabs(line[i]));
  } else {
    for (int i = 0; i < 3; ++i) s = std::max(s, std::fabs(line[i]) + std::fabs(line[i + 3]));
  }
  CubeHalfSize = double(std::trunc(std::fabs(s)) + 1);
  CubeScale = CubeHalfSize == 0 ? 2.0 : 2 / CubeHalfSize;
  PointScale = CubeScale;
  RangeInput = std::fabs(CubeHalfSize);
  const SpherePoint second = twoPoint ? SpherePoint{line[3], line[4], line[5]}
                                      : SpherePoint{line[0] + line[3], line[1] + line[4], line[2] + line[5]};
  const double x[] = {double(line[0]), double(second[0])};
  const double y[] = {double(line[1]), double(second[1])};
  const double z[] = {double(line[2]), double(second[2])};
  ClipLinesToCube(true, true, 1, x, y, z);

  if (LayoutPreset == 0) {
    TakeSectionFrameColours(kLineSphereSection);
    const auto number = [](const char* key) { return SectionNumber(kLineSphereSection, QString::fromLatin1(key)); };
    const auto colour = [&number](const char* key) { return TColor(number(key)); };
    if (Example3DActive == 1) {
      FillColour = 16711680;
      FillLineColour = 0;
      AxisColour = 12632256;
      BackgroundColour[1] = HighColour ? 16744448 : 8388608;
      BackgroundColour[2] = HighColour ? 0 : 8388608;
      ObjectColour[1] = 16777215;
      ObjectColour[2] = 16777215;
      FrameFillColour = 8421504;
      FrameColour = 0;
      FrameColour2 = 0;
      TextColour = 16777215;
      if (PresetGraphRequest == 0) {
        FrameVisible = 1;
        ShowMainAxes = 0;
        ShowAxes = 1;
        FrameMode = 3;
      }
    } else {
      TakeSectionBackground(kLineSphereSection, 3);
      FillColour = colour("FillColor");
      FillLineColour = colour("FillColorLinie");
    }
    if (Example1Graphic == 1 || sender == kExample2Item) ShowScaleText = 1;
    if (Example3DActive == 0 && PresetGraphRequest == 0) {
      TakeSectionAxes(kLineSphereSection);
    }
  }
  CoordRange = RangeInput;
  OpenViewer();
}

void TForm119::Beispiel1graphisch1Click(int sender) {
  struct ExampleFlag {
    quint8& flag;
    ~ExampleFlag() { flag = 0; }
  } reset{Example1Graphic};
  Example3DActive = 1;
  Example1Graphic = 1;
  // Layouts 1 and 2 check "Show values" before they call and keep it.
  const bool keepValues = sender == kLayout1 || sender == kLayout1 + 1;
  if (!keepValues) Chb_Werte->setChecked(sender == kExample1Item);
  Chb_Fuellen->setChecked(false);
  Beispiell11Click();
  Chb_Punkte->setChecked(true);
  Btn_GraphClick(sender);
  FocusUpperPanel();
}

void TForm119::Beispiel2graphisch1Click(int sender) {
  Example3DActive = 1;
  Chb_Werte->setChecked(sender == kExample2Item || sender == kLayout1 + 6);
  Chb_Punkte->setChecked(false);
  Beispiel21Click();
  Chb_Fuellen->setChecked(true);
  Btn_GraphClick(kExample2Item);
  FocusUpperPanel();
}

void TForm119::GraphAutosimulation1Click() { RunGraphSimulation([this] { Beispiel1graphisch1Click(kSimulation); }); }

void TForm119::GraphLayoutClick(int layout) {
  if (layout == 3) {
    Chb_Werte->setChecked(false);
    ShowScaleText = 1;
    RunExampleLookLayout(1, nullptr, [this] { Beispiel1graphisch1Click(3); });
    return;
  }
  const FillColourGuard keep;
  Chb_Werte->setChecked(layout == 1 || layout == 2 || layout == 7);
  if (layout >= 7) Chb_Fuellen->setChecked(true);
  FillColour = layout == 8 ? 255 : 16711680;
  FillLineColour = layout >= 7 ? 0 : 16777215;
  if (layout == 7) ShowScaleText = 1;
  if (layout == 5 || layout == 6 || layout == 8) ShowScaleText = 0;
  RunLayoutRow(LineSphereLayoutRow(layout), [this, layout] {
    if (layout >= 5)
      Beispiel2graphisch1Click(layout);
    else
      Beispiel1graphisch1Click(layout);
  });
}

}  // namespace kv

#include "core/topic_forms.h"
#include "space/spheres/sphere_line_scenes.h"
#include "space/spheres/sphere_line_sheet.h"

namespace kv {

void RegisterSphereLineWindow() {
  RegisterGraphTopicForm(kSphereLineWindow.ClassName(), Form119);
  RegisterSphereLineSheet();
  InstallSphereLineScenes();
}

}  // namespace kv
