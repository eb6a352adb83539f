#include "space/plane_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/settings.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/plane_scenes.h"
#include "space/space_state.h"

namespace kv {

namespace {

struct FormTexts {
  const char* windowClass;
  const char* objectName;
  const char* caption;
  const char* status;
  int help;
  int sceneCode;
  int fieldCount;
  const char* definition;
  const char* note;
};

const FormTexts& Texts(PlaneForm form) {
  static const FormTexts normal{kPlaneNormalFormWindow.windowClass, kPlaneNormalFormWindow.objectName, "Operations with planes in N-Form",
                                " Operations with planes in N-Form", 7100, 21, 6, "P: n · (r − r1) = 0",
                                "(N-Form)"};
  static const FormTexts coordinate{kPlaneCoordinateFormWindow.windowClass, kPlaneCoordinateFormWindow.objectName, "Operations with planes in Coordinate-Form",
                                    " Operations with planes in coordinate form", 7200, 25, 4,
                                    "P: a*x + b*y + c*z = d", "(Coordinate form)"};
  static const FormTexts pointDirection{kPlanePointDirectionWindow.windowClass, kPlanePointDirectionWindow.objectName, "Operations with planes in P-D-Form",
                                        " Operations with planes in P-D-Form", 6900, 13, 9,
                                        "P: r(λ,μ) = r1 + λ·a + μ·b", "(P-D-Form)"};
  static const FormTexts threePoint{kPlaneThreePointWindow.windowClass, kPlaneThreePointWindow.objectName, "Operations with planes in 3-P-Form",
                                    " Operations with planes in 3-P-Form", 7000, 17, 9,
                                    "P: r(λ,μ) = r1 + λ·P1P2 + μ·P1P3", "(3-P-Form)"};
  switch (form) {
    case PlaneForm::Normal: return normal;
    case PlaneForm::Coordinate: return coordinate;
    case PlaneForm::PointDirection: return pointDirection;
    case PlaneForm::ThreePoint: break;
  }
  return threePoint;
}

// The fields in tab order: the normal form takes n (Ed_4 … Ed_6) before r1 (Ed_1 … Ed_3).
QStringList FieldNames(PlaneForm form) {
  QStringList names;
  if (form == PlaneForm::Normal) {
    for (int i : {4, 5, 6, 1, 2, 3}) names << QStringLiteral("Ed_%1").arg(i);
    return names;
  }
  for (int i = 1; i <= Texts(form).fieldCount; ++i) names << QStringLiteral("Ed_%1").arg(i);
  return names;
}

OperationWindowRow PlaneWindowRow(PlaneForm form) {
  const FormTexts& t = Texts(form);
  OperationWindowRow row;
  TopicWindowRow& f = row.frame;
  f.windowClass = QString::fromLatin1(t.windowClass);
  f.objectName = QString::fromLatin1(t.objectName);
  f.caption = QString::fromLatin1(t.caption);
  f.statusText = QString::fromLatin1(t.status);
  f.statusMoments = kStatusAtPaint;
  f.helpContext = t.help;
  f.layoutShift = 20;
  for (int i = 1; i <= 6; ++i) f.layoutNames << QStringLiteral("Groupbox%1").arg(i);
  row.fieldNames = FieldNames(form);
  f.layoutNames << row.fieldNames << QStringLiteral("Rg_Form1") << QStringLiteral("Rg_Form2");
  row.iniSection = QStringLiteral("Ebene_Einf");
  row.objectColourCount = 1;
  row.planeWindow = true;
  row.activationClearsExampleRunning = form != PlaneForm::ThreePoint;
  row.exampleObjectColours = {0, 0xFFFFFF, form == PlaneForm::Coordinate ? TColor(0xC0C0C0) : TColor(0xFFFFFF)};
  return row;
}

ExampleTexts ExampleOf(PlaneForm form) {
  switch (form) {
    case PlaneForm::Normal: return {"2", "-1", "12", "12", "-1", "4"};
    case PlaneForm::Coordinate: return {"0", "1", "0", "3"};
    case PlaneForm::PointDirection: return {"1", "2", "2", "1", "1", "3", "2", "1", "2"};
    case PlaneForm::ThreePoint: break;
  }
  return {"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"};
}

// The display presets of "E&xamples II" of a plane window.
QList<PresetRow> PlaneWindowPresets(PlaneForm form) {
  const bool coordinate = form == PlaneForm::Coordinate;
  QList<PresetRow> rows;
  const auto resetLayout = [](OperationWindow& w) { w.LayoutPresetActive = 0; };
  const auto resetLayoutText = [](OperationWindow& w) {
    w.LayoutPresetActive = 0;
    ShowScaleText = 0;
  };
  // The coordinate form keeps the scale text of Layouts 5 to 8 as it was.
  const auto keepText = [coordinate](quint8 value) {
    if (!coordinate) ShowScaleText = value;
  };
  // Layouts 5 to 7: Layout 1's look under the scale text as it was, hatched planes, then `more`.
  const auto textKeptLayout = [keepText](TColor frameFill, quint8 text, void (*more)()) {
    return [keepText, frameFill, text, more](OperationWindow& w) {
      const quint8 before = ShowScaleText;
      WriteLayoutPreset(w, frameFill);
      ShowScaleText = before;
      keepText(text);
      PlaneGrid = 1;
      more();
    };
  };
  rows << PresetRow{QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"),
                    [](OperationWindow&) { WriteSimulationPreset(true); },
                    [](OperationWindow&) { ResetSimulationPreset(true); }};
  rows << PresetRow{QStringLiteral("GraphLayout11"), QStringLiteral("Graph - Layout &1"),
                    [form, coordinate](OperationWindow& w) {
                      WriteLayoutPreset(w, coordinate ? 0x800000 : 0x808080);
                      PlaneGrid = 0;
                      if (coordinate) ObjectColour[3] = 0xFFFF;
                      if (form == PlaneForm::ThreePoint) BackgroundColour[1] = BackgroundColour[2] = 0x800000;
                    },
                    resetLayoutText};
  rows << PresetRow{QStringLiteral("GraphLayout21"), QStringLiteral("Graph - Layout &2"),
                    [coordinate](OperationWindow& w) {
                      WriteLayoutPreset(w, 0xFF);
                      PlaneGrid = 1;
                      if (coordinate) ObjectColour[3] = 0xFFFF;
                    },
                    [](OperationWindow& w) {
                      w.LayoutPresetActive = 0;
                      ShowScaleText = 0;
                      PlaneGrid = 0;
                    }};
  rows << PresetRow{QStringLiteral("GraphLayout51"), QStringLiteral("Graph - Layout &3"),
                    [](OperationWindow& w) {
                      if (HighColour) {
                        WriteLayoutPreset(w, 0x808040);
                        PlaneGrid = 1;
                        return;
                      }
                      WriteDarkExamplePreset(w, true);
                    },
                    [form](OperationWindow& w) {
                      if (HighColour) {
                        w.LayoutPresetActive = 0;
                        ShowScaleText = 0;
                        return;
                      }
                      ResetDarkExamplePreset(w);
                      if (form == PlaneForm::PointDirection) PlaneGrid = 0;
                    }};
  rows << PresetRow{QStringLiteral("GraphLayout61"), QStringLiteral("Graph - Layout &4"),
                    [](OperationWindow& w) {
                      WriteLayoutPreset(w, 0x800000);
                      PlaneGrid = 1;
                    },
                    resetLayoutText};
  rows << PresetRow{QStringLiteral("GraphLayout71"), QStringLiteral("Graph - Layout &5"),
                    textKeptLayout(0x8000, 0, [] { ShowAxes = 1; }),
                    resetLayout};
  rows << PresetRow{QStringLiteral("GraphLayout81"), QStringLiteral("Graph - Layout &6"),
                    textKeptLayout(0x800000, 0,
                                   [] {
                                     FrameColour = 0xFFFFFF;
                                     FrameMode = 2;
                                   }),
                    resetLayout};
  rows << PresetRow{QStringLiteral("GraphLayout91"), QStringLiteral("Graph - Layout &7"),
                    textKeptLayout(0x808080, 1, [] { ShowAxes = 1; }),
                    resetLayout};
  rows << PresetRow{QStringLiteral("GraphLayout101"), QStringLiteral("Graph - Layout &8"),
                    [keepText](OperationWindow& w) {
                      keepText(0);
                      WriteFramelessPreset(w);
                      PlaneGrid = 1;
                    },
                    resetLayout};
  return rows;
}

}  // namespace

PlaneWindow::PlaneWindow(PlaneForm form, QWidget* parent)
    : OperationWindow(PlaneWindowRow(form), parent), form_(form) {
  BuildControls();
  BuildMenus();
  UpdateCommandStates();
}

PlaneWindow::~PlaneWindow() = default;

void PlaneWindow::BuildControls() {
  const FormTexts& t = Texts(form_);
  QGridLayout* top = NewUpperPanel();
  auto* definition = new QGroupBox(QStringLiteral("Definition"), Pan_Oben);
  definition->setObjectName(QStringLiteral("Groupbox1"));
  auto* defLayout = new QHBoxLayout(definition);
  auto* formula = NewFormulaLabel(QString::fromUtf8(t.definition), definition);
  formula->setObjectName(QStringLiteral("Lbl_Formel"));
  defLayout->addWidget(formula);
  defLayout->addWidget(new QLabel(QString::fromLatin1(t.note), definition));
  defLayout->addStretch(1);
  top->addWidget(definition, 0, 0);

  QList<MaskEdit*> fields;
  const QStringList& names = OperationRow().fieldNames;
  if (form_ == PlaneForm::Coordinate) {
    auto* box = new QGroupBox(QStringLiteral("Equation of the plane"), Pan_Oben);
    box->setObjectName(QStringLiteral("Groupbox2"));
    fields = AddEquationFields(new QHBoxLayout(box), box, names);
    top->addWidget(box, 1, 0);
  } else {
    auto* box = new QGroupBox(form_ == PlaneForm::ThreePoint ? QStringLiteral("Points on plane")
                                                             : QStringLiteral("Vector ordinates of the plane"),
                              Pan_Oben);
    box->setObjectName(QStringLiteral("Groupbox2"));
    QStringList heads;
    if (form_ == PlaneForm::Normal) heads = {QStringLiteral("n"), QStringLiteral("r1")};
    if (form_ == PlaneForm::PointDirection) heads = {QStringLiteral("r1"), QStringLiteral("a"), QStringLiteral("b")};
    if (form_ == PlaneForm::ThreePoint) heads = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
    QList<QStringList> columns;
    for (int g = 0; g < heads.size(); ++g) columns << names.mid(g * 3, 3);
    fields = AddVectorColumns(new QGridLayout(box), box, heads, columns);
    top->addWidget(box, 1, 0);
  }
  Root()->addWidget(Pan_Oben);

  QGridLayout* bottom = NewLowerPanel();
  bottom->addWidget(NewPointBox(Pan_Unten, QStringLiteral("Distance Point - Plane"), "Btn_Abst_P_E", Btn_Abst_P_E), 0, 0);

  const auto lineGroup = [&](const char* groupName, const QString& caption, const char* rgName,
                             QRadioButton*& item0, QRadioButton*& item1, QPushButton*& button, const char* buttonName,
                             const QString& buttonCaption, int column) {
    auto* box = new QGroupBox(caption, Pan_Unten);
    box->setObjectName(QString::fromLatin1(groupName));
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(
        NewLineTypeGroup(box, QStringLiteral("Type of straight line"), QString::fromLatin1(rgName), item0, item1));
    button = new QPushButton(buttonCaption, box);
    button->setObjectName(QString::fromLatin1(buttonName));
    layout->addWidget(button, 0, Qt::AlignBottom);
    bottom->addWidget(box, 0, column);
  };
  lineGroup("Groupbox4", QStringLiteral("Distance Plane - Straight line"), "Rg_Form1", Rg_Form1_0, Rg_Form1_1,
            Btn_Abst_G_E, "Btn_Abst_G_E",
            form_ == PlaneForm::PointDirection ? QStringLiteral("Li&ne") : QStringLiteral("&Line"), 1);
  lineGroup("Groupbox5", QStringLiteral("Intersection point, intersection angle of plane and straight line"),
            "Rg_Form2", Rg_Form2_0, Rg_Form2_1, Btn_SP, "Btn_SP", QStringLiteral("&Line"), 2);

  QGroupBox* display = NewDisplayBox(Pan_Unten, QStringLiteral("Groupbox6"));
  Chb_Werte = AddDisplayCheck(display, "Chb_Werte", "Show values");
  Chb_Normvektor = AddDisplayCheck(display, "Chb_Normvektor", "Normal vector");
  if (form_ != PlaneForm::Coordinate) {
    Chb_Vektoren = AddDisplayCheck(display, "Chb_Vektoren", "All vectors");
    connect(Chb_Vektoren, &QCheckBox::clicked, this, [this] { Chb_VektorenClick(); });
  }
  Image3 = EndDisplayBox(display);
  bottom->addWidget(display, 1, 0, 1, 3);
  Root()->addWidget(Pan_Unten);

  auto* buttons = new QHBoxLayout;
  AddCommandRow(buttons, Btn_Graph, Btn_Sonstiges, "Btn_Sonstiges", "&Details");
  Root()->addLayout(buttons);
  AdoptFields(fields);

  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Abst_P_E, &QPushButton::clicked, this, [this] { Btn_Abst_P_EClick(); });
  connect(Btn_Abst_G_E, &QPushButton::clicked, this, [this] { Btn_Abst_G_EClick(); });
  connect(Btn_SP, &QPushButton::clicked, this, [this] { Btn_SPClick(); });
  connect(Btn_Sonstiges, &QPushButton::clicked, this, [this] { Btn_SonstigesClick(); });
  for (QRadioButton* r : {Rg_Form1_0, Rg_Form2_0})
    connect(r, &QRadioButton::toggled, this, [this] { UpdateCommandStates(); });
}

void PlaneWindow::BuildMenus() {
  AddCloseItem();
  const bool coordinate = form_ == PlaneForm::Coordinate;
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &Point"), [this] { OperandExample(0); });
  AddItem(examples, QStringLiteral("Beispiel2"),
          coordinate ? QStringLiteral("Example - Intersection point with line in P-D-Form")
                     : QStringLiteral("Example - Intersection point with straight line in P-D-Form"),
          [this] { OperandExample(1); });
  AddItem(examples, QStringLiteral("Beispiel3"),
          QStringLiteral("Example - Intersection point with straight line in 2-P-Form"), [this] { OperandExample(2); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example - Distance of a straight line in P-D-Form"),
          [this] { OperandExample(3); });
  AddItem(examples, QStringLiteral("Beispiel5"), QStringLiteral("Example - Distance of a straight line in 2-P-Form"),
          [this] { OperandExample(4); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel6"), QStringLiteral("Example &Details"),
          [this] { BeispielDetails1Click(); });
  AddItem(examples, QStringLiteral("Beispiel7"), QStringLiteral("Example &Graph"), [this] { ExampleGraph(false); });
  AddPresetMenu(PlaneWindowPresets(form_));
  AddPrintMenu();
  AddHelpItem();
}

QString PlaneWindow::DistanceButton() const {
  if (form_ == PlaneForm::PointDirection) return QStringLiteral("Li&ne");
  return QStringLiteral("&Line (distance)");
}

QString PlaneWindow::IntersectionButton() const {
  if (form_ == PlaneForm::PointDirection) return QStringLiteral("&Line");
  return QStringLiteral("&Line (intersection)");
}

const OperandRow* PlaneWindow::LineRow(const QString& button, int item) const {
  return FindOperandRow(WindowClass(), button, item == 1 ? OperandLineForm::TwoPoint : OperandLineForm::PointDirection);
}

void PlaneWindow::UpdateCommandStates() {
  const bool details = DetailsWindow(DetailsKind::Plane) != nullptr;
  const auto there = [details](const OperandRow* row) { return details && row && OperandDialog(row->dialog); };
  const OperandRow* point = FindOperandRow(WindowClass(), QStringLiteral("&Point"));
  // The point dialog draws its plane from this window's fields: it needs no details window.
  const bool pointOn = point && OperandDialog(point->dialog);
  const int distanceItem = Rg_Form1_1->isChecked() ? 1 : 0, crossItem = Rg_Form2_1->isChecked() ? 1 : 0;
  Btn_Abst_P_E->setEnabled(pointOn);
  Btn_Abst_G_E->setEnabled(there(LineRow(DistanceButton(), distanceItem)));
  Btn_SP->setEnabled(there(LineRow(IntersectionButton(), crossItem)));
  Btn_Sonstiges->setEnabled(details);
  const auto enable = [this](const char* name, bool on) {
    if (QAction* a = Item(QString::fromLatin1(name))) a->setEnabled(on);
  };
  enable("Beispiel1", pointOn);
  enable("Beispiel2", there(LineRow(IntersectionButton(), 0)));
  enable("Beispiel3", there(LineRow(IntersectionButton(), 1)));
  enable("Beispiel4", there(LineRow(DistanceButton(), 0)));
  enable("Beispiel5", there(LineRow(DistanceButton(), 1)));
  enable("Beispiel6", details);
}

bool PlaneWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) UpdateCommandStates();
  return OperationWindow::event(event);
}

void PlaneWindow::Chb_VektorenClick() {
  if (Chb_Vektoren && Chb_Vektoren->isChecked()) Chb_Normvektor->setChecked(true);
}

void PlaneWindow::UncheckVectors() {
  Chb_Normvektor->setChecked(false);
  if (Chb_Vektoren) Chb_Vektoren->setChecked(false);
}

std::optional<PlaneOfForm> PlaneWindow::ReadPlane() {
  AlignFields();
  const std::optional<QList<Extended>> v = ReadFields();
  if (!v) return std::nullopt;
  std::array<Extended, 9> values{};
  const QStringList& names = OperationRow().fieldNames;
  for (int i = 0; i < names.size(); ++i) {
    const int number = names[i].mid(3).toInt();
    if (number >= 1 && number <= 9) values[std::size_t(number - 1)] = (*v)[i];
  }
  const std::optional<PlaneOfForm> plane = PlaneOfValues(form_, values);
  if (!plane) ShowCatalogMessage(61, {}, MsgError);
  return plane;
}

void PlaneWindow::Btn_GraphClick() {
  AlignFields();
  Chb_VektorenClick();
  LinesIntersect = 0;
  const std::optional<PlaneOfForm> plane = ReadPlane();
  if (!plane) return;
  ShowValues = Chb_Werte->isChecked();
  CreateDetailsHidden(DetailsKind::Plane);
  SceneCode = Texts(form_).sceneCode;
  CubeHalfSize = plane->cubeHalfSize;
  if (form_ == PlaneForm::ThreePoint)
    for (std::size_t i = 0; i < 3; ++i)
      PlaneThreePoints[i] = {double(plane->points[i][0]), double(plane->points[i][1]), double(plane->points[i][2])};
  const auto clip = [&plane] {
    const Vector3& n = plane->clipNormal;
    ClipPlaneToCube({double(n[0]), double(plane->r1[0])}, {double(n[1]), double(plane->r1[1])},
                    {double(n[2]), double(plane->r1[2])});
  };
  clip();
  ApplyOperationDisplaySettings();
  if (form_ == PlaneForm::Coordinate && Example3DActive && !LayoutPresetActive) ObjectColour[3] = 0xFFFFFF;
  CoordRange = CubeHalfSize;
  if (form_ == PlaneForm::Normal) {
    // A plane that cuts the cube in a triangle shows as a quadrilateral in a larger cube.
    int doublings = 0;
    for (int k = 0; k < 4; ++k)
      while (PlaneCornerMissing(k) && doublings < 64) {
        CoordRange *= 2;
        CubeHalfSize *= 2;
        ++doublings;
        clip();
      }
    for (int k = 0; k < 4; ++k)
      if (PlaneCornerMissing(k)) {
        ShowCatalogMessage(61, {}, MsgError);
        ReleaseDetails(DetailsKind::Plane);
        return;
      }
  }
  OpenViewer();
  ReleaseDetails(DetailsKind::Plane);
}

void PlaneWindow::RunOperation(const OperandRow* row) {
  AlignFields();
  UncheckVectors();
  if (!ReadPlane()) return;
  if (!row || !OperandDialog(row->dialog)) return;
  ShowValues = Chb_Werte->isChecked();
  OperandRun run;
  run.row = row;
  run.details = DetailsKind::Plane;
  run.exampleMode = ExampleMode != 0;
  run.releaseInExampleMode = true;
  RunOperandButton(run);
}

void PlaneWindow::Btn_Abst_P_EClick() { RunOperation(FindOperandRow(WindowClass(), QStringLiteral("&Point"))); }

void PlaneWindow::Btn_Abst_G_EClick() { RunOperation(LineRow(DistanceButton(), Rg_Form1_1->isChecked() ? 1 : 0)); }

void PlaneWindow::Btn_SPClick() { RunOperation(LineRow(IntersectionButton(), Rg_Form2_1->isChecked() ? 1 : 0)); }

void PlaneWindow::Btn_SonstigesClick() {
  if (!ReadPlane()) return;
  if (const DetailsWindowSlot* slot = DetailsWindow(DetailsKind::Plane); slot && slot->showModal) slot->showModal();
}

void PlaneWindow::OperandExample(int which) {
  const OperandRow* row = which == 0   ? FindOperandRow(WindowClass(), QStringLiteral("&Point"))
                          : which <= 2 ? LineRow(IntersectionButton(), which - 1)
                                       : LineRow(DistanceButton(), which - 3);
  const OperandDialogSlot* dialog = row ? OperandDialog(row->dialog) : nullptr;
  if (!dialog || (which > 0 && !DetailsWindow(DetailsKind::Plane))) return;
  // "Show values" of the five examples: the normal form checks it for the intersection with a
  // two-point line and the distance of a point-direction line, the others for both point-direction lines.
  static constexpr bool normalValues[] = {false, false, true, true, false};
  static constexpr bool otherValues[] = {false, true, false, true, false};
  Chb_Werte->setChecked(form_ == PlaneForm::Normal ? normalValues[which] : otherValues[which]);
  ExampleMode = 1;
  OperandExampleLook = 1;
  ExampleRunning = 1;
  FillExample(ExampleOf(form_));
  if (which == 1 || which == 2) (which == 1 ? Rg_Form2_0 : Rg_Form2_1)->setChecked(true);
  if (which == 3 || which == 4) (which == 3 ? Rg_Form1_0 : Rg_Form1_1)->setChecked(true);
  if (which == 0)
    Btn_Abst_P_EClick();
  else if (which <= 2)
    Btn_SPClick();
  else
    Btn_Abst_G_EClick();
  // The coordinate form lets the two-point line dialog activate while the example still runs.
  const bool lateClear = form_ == PlaneForm::Coordinate && (which == 2 || which == 4);
  if (!lateClear) ExampleRunning = 0;
  ExampleMode = 0;
  if (OperandDialog(row->dialog) && dialog->show) dialog->show();
  ExampleRunning = 0;
  OperandExampleLook = 0;
}

void PlaneWindow::BeispielDetails1Click() {
  FillExample(ExampleOf(form_));
  Btn_SonstigesClick();
}

void PlaneWindow::ExampleGraph(bool fromPreset) {
  Chb_Werte->setChecked(!fromPreset);
  Chb_Normvektor->setChecked(!fromPreset);
  if (Chb_Vektoren) Chb_Vektoren->setChecked(!fromPreset);
  Example3DActive = 1;
  FillExample(ExampleOf(form_));
  Btn_GraphClick();
}

void InstallPlaneWindowScenes() { InstallPlaneScenes(); }

}  // namespace kv
