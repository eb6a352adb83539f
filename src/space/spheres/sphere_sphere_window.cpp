// The window "Sphere - Sphere".
#include "space/spheres/sphere_sphere_window.h"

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
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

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
#include "space/details/plane_details_window.h"
#include "space/space_number_text.h"
#include "space/spheres/sphere_state.h"
#include "space/spheres/sphere_window_frame.h"

namespace kv {

QPointer<TForm120> Form120;

namespace {

const QString kSphereCentreMask = QStringLiteral("#99999,999;1; ");
const QString kSphereRadiusMask = QStringLiteral("99999,999;1; ");
const QString kSphereSection = QStringLiteral("Kugel_Kugel");

TopicWindowRow SphereSphereRow() {
  return SphereWindowRow(kSphereSphereWindow, QStringLiteral("Sphere - Sphere"), kSphereSphereHelp,
                         kSphereSpherePrintMode);
}

// Keeps the four fill colours over a layout and gives them back, also when the viewer fails.
struct SphereFillGuard {
  TColor fill = FillColour, line = FillLineColour, fill2 = FillColour2, line2 = FillLineColour2;
  ~SphereFillGuard() {
    FillColour = fill;
    FillLineColour = line;
    FillColour2 = fill2;
    FillLineColour2 = line2;
  }
};

// The display values of the layouts 1, 2 and 4 to 8.
DisplayPreset SphereLayoutRow(int layout) {
  const TColor white = 16777215;
  DisplayPreset p = LayoutLook();
  p.presetLayout = layout <= 4 ? 2 : layout == 5 ? 3 : layout == 6 ? 4 : 1;
  p.showAxes = 1;
  if (layout <= 6) {
    p.object1 = white;
    p.object2 = layout == 5 ? 65280 : white;
  }
  TColor frameFill = 8421504;
  switch (layout) {
    case 1: p.showAxes = 0; break;
    case 2: frameFill = 255; break;
    case 4: frameFill = 8388608; p.showAxes = 0; break;
    case 5: frameFill = 32768; break;
    case 6: frameFill = 8388608; p.frameColour = white; p.showAxes = 0; p.frameMode = 2; break;
    case 7: frameFill = 65535; break;
    case 8:
      frameFill = 255;
      p.backgroundHigh1 = 8388608;
      p.backgroundHigh2 = 8388608;
      p.frameVisible = 0;
      p.frameMode = 0;
      break;
    default: break;
  }
  p.frameFillHigh = frameFill;
  p.frameFillLow = frameFill;
  if (layout == 1 || layout == 2 || layout == 4) p.showScaleText = 1;
  return p;
}

}  // namespace

TForm120::TForm120(QWidget* parent) : SphereWindowFrame(SphereSphereRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setFixedSize(sizeHint().expandedTo(QSize(742, 522)));
}

TForm120::~TForm120() = default;

QGroupBox* TForm120::BuildSphereBox(const QString& name, const QString& caption, int sphere) {
  auto* box = new QGroupBox(caption, Pan_Oben);
  box->setObjectName(name);
  auto* grid = new QGridLayout(box);
  const QString n = QString::number(sphere);
  SphereFormShape shape;
  shape.labelNames = {"Label_X" + n, "Label_Q" + n, "Label_E" + n, "Label_R" + n};
  shape.fieldSuffix = "_" + n;
  shape.fieldWidth = 90;
  shape.pointFieldWidth = 90;
  int row = 0;
  const auto nameAfterBox = [&caption](const std::array<MaskEdit*, 4>& fields) {
    for (MaskEdit* field : fields) field->setAccessibleName(caption + u' ' + field->accessibleName());
  };
  if (sphere == 1) {
    const std::array<MaskEdit*, 4> normal = BuildSphereForms(box, grid, shape);
    Ed_Norm_X_1 = normal[0], Ed_Norm_Y_1 = normal[1], Ed_Norm_Z_1 = normal[2], Ed_Norm_Rad_1 = normal[3];
    nameAfterBox(normal);
    row = 9;
  } else {
    const std::array<MaskEdit*, 4> normal = AddNormalForm(grid, box, 0, shape);
    Ed_Norm_X_2 = normal[0], Ed_Norm_Y_2 = normal[1], Ed_Norm_Z_2 = normal[2], Ed_Norm_Rad_2 = normal[3];
    nameAfterBox(normal);
    AddHiddenSphereFields(box);
    row = 3;
  }
  grid->setRowStretch(row, 1);
  return box;
}

void TForm120::BuildControls() {
  QGridLayout* upper = BuildUpperPanel();
  GroupBox1 = BuildSphereBox(QStringLiteral("GroupBox1"), QStringLiteral("Sphere 1"), 1);
  GroupBox3 = BuildSphereBox(QStringLiteral("GroupBox3"), QStringLiteral("Sphere 2"), 2);
  upper->addWidget(GroupBox1, 0, 0);
  upper->addWidget(GroupBox3, 0, 1);

  GroupBox2 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* results = new QGridLayout(GroupBox2);
  Lbl_Schnitt = NewSphereLabel(GroupBox2, QStringLiteral("Lbl_Schnitt"), QStringLiteral("Centre of intersection circle:"));
  Lbl_MP = NewSphereLabel(GroupBox2, QStringLiteral("Lbl_MP"), QStringLiteral("Lbl_MP"));
  Lbl_SR_Li = NewSphereLabel(GroupBox2, QStringLiteral("Lbl_SR_Li"), QStringLiteral("Radius of intersection circle:"));
  Lbl_Rad = NewSphereLabel(GroupBox2, QStringLiteral("Lbl_Rad"), QStringLiteral("Lbl_Rad"));
  Lbl_SE = NewSphereLabel(GroupBox2, QStringLiteral("Lbl_SE"), QStringLiteral("Intersection plane:"));
  Lbl_Gleich = NewSphereLabel(GroupBox2, QStringLiteral("Lbl_Gleich"), QStringLiteral("Lbl_Gleich"));
  Label5 = NewSphereLabel(GroupBox2, QStringLiteral("Label5"), QStringLiteral("Details intersection plane:"));
  Btn_Zeigen = new QPushButton(QStringLiteral("&Show"), GroupBox2);
  Btn_Zeigen->setObjectName(QStringLiteral("Btn_Zeigen"));
  Btn_Zeigen->setAutoDefault(false);
  for (QLabel* value : {Lbl_MP, Lbl_Rad, Lbl_Gleich}) {
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
  }
  results->addWidget(Lbl_Schnitt, 0, 0);
  results->addWidget(Lbl_MP, 0, 1);
  results->addWidget(Lbl_SR_Li, 0, 2);
  results->addWidget(Lbl_Rad, 0, 3);
  results->addWidget(Lbl_SE, 1, 0);
  results->addWidget(Lbl_Gleich, 1, 1, 1, 2);
  results->addWidget(Label5, 1, 3, Qt::AlignRight);
  results->addWidget(Btn_Zeigen, 1, 4);
  results->setColumnStretch(1, 1);
  results->setColumnStretch(3, 1);
  upper->addWidget(GroupBox2, 1, 0, 1, 2);

  GroupBox4 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* display = new QHBoxLayout(GroupBox4);
  Chb_Fuellen = NewSphereCheck(GroupBox4, "Chb_Fuellen", "Fill spheres");
  Chb_Werte = NewSphereCheck(GroupBox4, "Chb_Werte", "Show values");
  display->addWidget(Chb_Fuellen);
  display->addWidget(Chb_Werte);
  display->addStretch(1);
  upper->addWidget(GroupBox4, 2, 0, 1, 2);
  Image1 = BuildButtonPanel(52, QStringLiteral("Image1"));

  connect(Btn_Ebene_Berechnen, &QPushButton::clicked, this, [this] { Btn_Ebene_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Zeigen, &QPushButton::clicked, this, [this] { Btn_ZeigenClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });

  // Tab order: sphere 1 in normal form, the four points row by row, sphere 2, the two radio buttons.
  QList<QWidget*> order{Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1};
  for (MaskEdit* f : PointFields) order << f;
  order << Ed_Norm_X_2 << Ed_Norm_Y_2 << Ed_Norm_Z_2 << Ed_Norm_Rad_2 << Rb_Normal << Rb_Punkteform;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  const auto leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  const auto next = [this](MaskEdit* field) -> QWidget* {
    return field == Ed_Norm_Rad_2 ? static_cast<QWidget*>(Ed_Norm_X_1) : NextInTabOrder(field);
  };
  AddSphereFormFields({Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1}, nullptr, next);
  NumberFieldRow second;
  second.fields = {Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2, Ed_Norm_Rad_2};
  second.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  second.leave = leave;
  second.next = next;
  AddNumberFields(std::move(second));
}

void TForm120::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1 numerically"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2 numerically"), [this] { Beispiel21Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel1graphisch1Click(); });
  AddItem(examples, QStringLiteral("Beispiel2graphisch1"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel2graphisch1Click(); });
  AddGraphLayoutMenu(QStringLiteral("E&xamples II"), [this] { GraphAutosimulation1Click(); },
                     [this](int layout) { GraphLayoutClick(layout); });
  AddPrintMenu();
  AddHelpItem();
}

QList<MaskEdit*> TForm120::InputFields() const {
  QList<MaskEdit*> fields{Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1};
  for (MaskEdit* f : PointFields) fields << f;
  fields << Ed_Norm_X_2 << Ed_Norm_Y_2 << Ed_Norm_Z_2 << Ed_Norm_Rad_2 << Ed_Norm_Rad_1;
  return fields;
}

void TForm120::SetMasks() {
  QList<MaskEdit*> centres = InputFields();
  centres.removeLast();
  centres.removeLast();
  SetDecimalEditMasks(centres, kSphereCentreMask);
  SetDecimalEditMasks({Ed_Norm_Rad_1, Ed_Norm_Rad_2}, kSphereRadiusMask);
}

void TForm120::StartState() {
  LayoutPreset = 0;
  DarkBackground = false;
  GraphicExample = false;
  SetMasks();
  QList<MaskEdit*> centres = InputFields();
  centres.removeLast();
  centres.removeLast();
  ClearNamedControls(this, QList<QWidget*>(centres.begin(), centres.end()));
  QList<MaskEdit*> aligned{Ed_Norm_Rad_1, Ed_Norm_Rad_2};
  aligned << centres;
  AlignMaskEditTextsOrZero(aligned);
  SetControlsVisible(false, {Lbl_MP, Lbl_Rad, Lbl_Gleich});
  Btn_Zeigen->setEnabled(false);
  Rb_Normal->setChecked(true);
  Chb_Fuellen->setChecked(false);
  Chb_Werte->setChecked(false);
}

TForm120::SphereTexts TForm120::FirstSphereFields() const {
  if (Rb_Punkteform->isChecked()) return {EX, EY, EZ, ERAD};
  return {Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1};
}

TForm120::SphereTexts TForm120::SecondSphereFields() const {
  return {Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2, Ed_Norm_Rad_2};
}

void TForm120::NoSphere(bool fourPoints) {
  SetControlsVisible(false, {Lbl_MP, Lbl_Rad, Lbl_Gleich});
  if (fourPoints) ZeroFourPointSphere({Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1});
  Btn_Zeigen->setEnabled(false);
  CalculationValid = false;
  ShowCatalogMessage(137, {QString()}, MsgError);
}

void TForm120::NoCut() {
  Lbl_Schnitt->setText(QStringLiteral("Spheres do not cut themselves"));
  Btn_Zeigen->setEnabled(false);
  SetControlsVisible(false, {Lbl_MP, Lbl_SE, Lbl_SR_Li, Lbl_Rad, Lbl_Gleich});
}

bool TForm120::Btn_Ebene_BerechnenClick() {
  LeaveFocusedField();
  const bool fourPoints = Rb_Punkteform->isChecked();
  // Every text is read before anything changes: a field that is no number changes nothing.
  QList<Extended> second, first, points, radius2, radius1;
  if (!ReadSphereFields({Ed_Norm_Rad_2}, radius2)) return false;
  const bool noSecond = radius2[0] == 0;
  bool noFirst = false;
  if (!noSecond) {
    if (!fourPoints) {
      if (!ReadSphereFields({Ed_Norm_Rad_1}, radius1)) return false;
      noFirst = radius1[0] == 0;
      if (!noFirst && !ReadSphereFields({Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1}, first)) return false;
    } else if (!ReadSphereFields(QList<MaskEdit*>(PointFields.begin(), PointFields.end()), points)) {
      return false;
    }
    if (!noFirst && !ReadSphereFields({Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2, Ed_Norm_Rad_2}, second)) return false;
  }

  SphereIntersectionPlane = {};
  // The values of an earlier calculation go: a calculation that ends without a circle leaves none of
  // them behind for the sheet to print.
  for (QLabel* value : {Lbl_MP, Lbl_Rad, Lbl_Gleich}) value->setText(value->objectName());
  SetControlsVisible(true, {Lbl_SE, Lbl_SR_Li});
  Btn_Zeigen->setEnabled(true);
  Lbl_Schnitt->setText(QStringLiteral("Centre of intersection circle:"));
  if (noSecond || noFirst) {
    NoSphere(false);
    return true;
  }
  SpherePoint M1;
  Extended q1;
  if (fourPoints) {
    const auto p = [&points](int i) { return SpherePoint{points[3 * i], points[3 * i + 1], points[3 * i + 2]}; };
    const std::optional<SphereOfPoints> s = FourPointSphere(p(0), p(1), p(2), p(3));
    if (!s) {
      NoSphere(true);
      return true;
    }
    M1 = s->centre;
    q1 = s->radiusSquared;
    ShowFourPointSphere({Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1}, M1, q1);
  } else {
    M1 = {first[0], first[1], first[2]};
    q1 = first[3];
  }
  CalculationValid = true;
  SetControlsVisible(true, {Lbl_Schnitt, Lbl_MP, Lbl_Rad, Lbl_Gleich});

  const SpherePoint M2{second[0], second[1], second[2]};
  const Extended q2 = second[3];
  const std::array<Extended, 4> plane = SpherePowerPlane(M1, q1, M2, q2);
  for (std::size_t i = 0; i < 4; ++i) SphereIntersectionPlane[i] = double(plane[i]);
  Lbl_Gleich->setText(PlaneEquationText(plane[0], plane[1], plane[2], plane[3]));
  Lbl_SE->setText(QStringLiteral("Intersection plane:"));
  const std::optional<CircleOfPlane> circle = CircleOfTwoSpheres(M1, q1, M2, q2, plane);
  if (!circle) {
    NoCut();
    return true;
  }
  const SpherePoint& F = circle->centre;
  Lbl_MP->setText("(" + SpaceResultText(F[0]) + "/" + SpaceResultText(F[1]) + "/" + SpaceResultText(F[2]) + ")");
  Lbl_Rad->setText(SpaceResultText(circle->radius));
  if (circle->radius == 0) {
    // Touching spheres have no circle: the plane is their common tangent plane in the touching point.
    Lbl_Schnitt->setText(QStringLiteral("Spheres touch each other in the point:"));
    Lbl_SE->setText(QStringLiteral("Common tangent plane:"));
    SetControlsVisible(false, {Lbl_SR_Li, Lbl_Rad});
  }
  return true;
}

void TForm120::Btn_ZeigenClick() {
  if (!CreatePlaneDetails()) return;
  ShowPlaneDetails();
  ReleasePlaneDetails();
}

void TForm120::Btn_LoeschenClick() {
  SetMasks();
  QList<MaskEdit*> fields = InputFields();
  ClearNamedControls(this, QList<QWidget*>(fields.begin(), fields.end()));
  AlignMaskEditTextsOrZero(fields);
}

void TForm120::Btn_GraphClick() {
  if (!Btn_Ebene_BerechnenClick() || !CalculationValid) return;
  const SphereTexts s1 = FirstSphereFields(), s2 = SecondSphereFields();
  QList<Extended> a, b;
  if (!ReadSphereFields({s1.x, s1.y, s1.z, s1.q}, a) || !ReadSphereFields({s2.x, s2.y, s2.z, s2.q}, b)) return;
  ShowValues = Chb_Werte->isChecked() ? 1 : 0;
  // The caption painter takes the plane's forms from the hidden details window; equal centres have no
  // plane, and the picture then shows the two spheres alone.
  std::optional<HiddenPlaneDetails> details;
  const auto& p = SphereIntersectionPlane;
  if (p[0] != 0 || p[1] != 0 || p[2] != 0) details.emplace();
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  SceneCode = 105;
  const Extended r1 = std::sqrt(std::max<Extended>(0, a[3])), r2 = std::sqrt(std::max<Extended>(0, b[3]));
  SphereSphereCentre1 = {double(-a[0]), double(a[1]), double(a[2])};
  SphereSphereRadius1 = double(r1);
  SphereSphereCentre2 = {double(-b[0]), double(b[1]), double(b[2])};
  SphereSphereRadius2 = double(r2);
  Extended H = std::fabs(a[0]) + r1;
  for (int i = 0; i < 3; ++i) H = std::max(H, std::fabs(a[i]) + r1);
  for (int i = 0; i < 3; ++i) H = std::max(H, std::fabs(b[i]) + r2);
  CubeHalfSize = double(std::trunc(std::fabs(H)) + 1);
  CubeScale = 2 / CubeHalfSize;
  PointScale = CubeScale;
  RangeInput = std::fabs(CubeHalfSize);
  if (LayoutPreset == 0) {
    TakeSectionFrameColours(kSphereSection);
    const auto number = [](const char* key) { return SectionNumber(kSphereSection, QString::fromLatin1(key)); };
    const auto colour = [&number](const char* key) { return TColor(number(key)); };
    if (Example3DActive == 1) {
      FillColour = 32768;
      FillLineColour = 0;
      FillColour2 = 255;
      FillLineColour2 = 0;
      ObjectColour[1] = 12632256;
      ObjectColour[2] = 16777215;
      AxisColour = 12632256;
      BackgroundColour[1] = DarkBackground ? 0 : HighColour ? 16744448 : 8388608;
      BackgroundColour[2] = DarkBackground ? 0 : HighColour ? 0 : 8388608;
      FrameFillColour = 8421504;
      FrameColour = 8421376;
      FrameColour2 = 0;
      TextColour = 16777215;
      PlaneGrid = 1;
      ShowExampleFrame();
    } else {
      TakeSectionBackground(kSphereSection, 2);
      FillColour = colour("FillColor");
      FillLineColour = colour("FillColorLinie");
      FillColour2 = colour("FillColor2");
      FillLineColour2 = colour("FillColorLinie2");
    }
    if (GraphicExample) ShowScaleText = 1;
    if (Example3DActive != 1 && PresetGraphRequest != 1) {
      TakeSectionAxes(kSphereSection);
    }
  }
  CoordRange = RangeInput;
  OpenViewer();
}

void TForm120::NumericExample(const QStringList& texts, bool fourPoints) {
  SetMasks();
  QList<MaskEdit*> centres = InputFields();
  centres.removeLast();
  centres.removeLast();
  ClearNamedControls(this, QList<QWidget*>(centres.begin(), centres.end()));
  if (fourPoints) {
    Rb_Punkteform->setChecked(true);
    Chb_Fuellen->setChecked(false);
  } else {
    Rb_Normal->setChecked(true);
  }
  // texts: the twelve point fields, sphere 1 (four, when in normal form), sphere 2 (four).
  int i = 0;
  for (MaskEdit* f : PointFields) f->SetText(texts[i++]);
  if (!fourPoints)
    for (MaskEdit* f : {Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1}) f->SetText(texts[i++]);
  for (MaskEdit* f : {Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2, Ed_Norm_Rad_2}) f->SetText(texts[i++]);
  AlignMaskEditTextsOrZero(InputFields());
  Btn_Ebene_BerechnenClick();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void TForm120::Beispiell11Click() {
  NumericExample({"1", "1", "4", "0", "1", "1", "1", "0", "0", "2", "1", "2", "1", "2", "3", "3"}, true);
}

void TForm120::Beispiel21Click() {
  NumericExample({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "-3", "-2", "3", "0", "-1", "-1", "20"},
                 false);
}

void TForm120::RunGraphicExample(bool second, int layout) {
  struct ExampleFlag {
    bool& flag;
    ~ExampleFlag() { flag = false; }
  } reset{GraphicExample};
  GraphicExample = true;
  Example3DActive = 1;
  if (!second) {
    Chb_Werte->setChecked(layout == 2);
    Beispiell11Click();
    Chb_Fuellen->setChecked(false);
  } else {
    Beispiel21Click();
    Chb_Werte->setChecked(layout == 7);
    Chb_Fuellen->setChecked(true);
  }
  Btn_GraphClick();
}

void TForm120::Beispiel1graphisch1Click(int layout) { RunGraphicExample(false, layout); }

void TForm120::Beispiel2graphisch1Click(int layout) { RunGraphicExample(true, layout); }

void TForm120::GraphAutosimulation1Click() { RunGraphSimulation([this] { Beispiel1graphisch1Click(); }); }

void TForm120::GraphLayoutClick(int layout) {
  const SphereFillGuard keep;
  if (layout == 3) {
    RunExampleLookLayout(1, &DarkBackground, [this] { Beispiel1graphisch1Click(3); });
    return;
  }
  FillColour = 32768;
  FillLineColour = 0;
  FillLineColour2 = 0;
  FillColour2 = layout == 8 ? 255 : 16711680;
  if (layout >= 7) PlaneGrid = 1;
  RunLayoutRow(SphereLayoutRow(layout), [this, layout] {
    if (layout >= 7)
      Beispiel2graphisch1Click(layout);
    else
      Beispiel1graphisch1Click(layout);
  });
}

}  // namespace kv

#include "core/topic_forms.h"
#include "space/spheres/sphere_plane_details.h"
#include "space/spheres/sphere_scenes.h"
#include "space/spheres/sphere_sheets.h"

namespace kv {

void RegisterSphereSphereWindow() {
  RegisterGraphTopicForm(kSphereSphereWindow.ClassName(), Form120);
  RegisterSpherePlaneDetailSources();
  RegisterSphereSphereSheet();
  InstallSphereSphereScenes();
}

}  // namespace kv
