#include "space/intersections/two_plane_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/details/plane_details_window.h"
#include "space/intersections/intersection_result_view.h"
#include "space/operand_protocol.h"
#include "space/space_number_text.h"
#include "space/space_state.h"

namespace kv {

namespace {

void WriteLayout(TwoPlaneWindow& w, const TwoPlaneLayout& v) {
  w.LayoutPresetActive = v.active;
  AxisColour = 0xFFFFFF;
  WritePresetBackground();
  FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  ShowMainAxes = 0;
  ShowScaleText = v.scaleText;
  PlaneGrid = v.grid;
  const TColor objects[] = {v.object1, v.object2, v.object3};
  for (std::size_t i = 0; i < 3; ++i)
    if (objects[i] != kColourUnchanged) ObjectColour[i + 1] = objects[i];
  FrameFillColour = v.frameFill;
  FrameColour = v.frame;
  FrameVisible = v.frameVisible;
  ShowAxes = v.axes;
  FrameMode = v.frameMode;
}

// The plane details (of plane P1) and the result window, hidden while the viewer shows the planes and
// released with the guard on every way out of the command.
struct HiddenTwoPlaneWindows {
  bool firstPlane = (DetailsFirstPlane = 1) != 0;  // set before the details window converts
  HiddenPlaneDetails details;
  HiddenResultWindow result;
};

}  // namespace

TwoPlaneRow CommonTwoPlaneRow(const QString& windowClass, const QString& caption, int printMode, int sceneCode) {
  TwoPlaneRow row;
  OperationWindowRow& op = row.op;
  TopicWindowRow& f = op.frame;
  f.windowClass = windowClass;
  f.objectName = QString(windowClass).remove(0, 1);
  f.caption = caption;
  f.statusText = QLatin1Char(' ') + caption;
  f.statusMoments = kStatusAtPaint;
  f.helpContext = 7300;
  f.printMode = printMode;
  f.report = ReportKind::Rep_2;
  f.examplesIICaption = QStringLiteral("E&xamples II");
  f.layoutShift = 20;
  op.iniSection = QStringLiteral("Ebene_Mehrf");
  op.objectColourCount = 3;
  op.planeWindow = true;
  op.activationClearsExampleRunning = false;
  op.exampleObjectColours = {0, 0xFFFFFF, 0xC0C0C0};
  row.sceneCode = sceneCode;
  return row;
}

QStringList TwoPlaneFieldNames(int first, int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QStringLiteral("Ed_%1").arg(first + i);
  return names;
}

Vector3 TwoPlaneVector(const TwoPlaneValues& values, int first) {
  const auto at = [&values](int n) { return values.value(QStringLiteral("Ed_%1").arg(n)); };
  return {at(first), at(first + 1), at(first + 2)};
}

QList<TwoPlanePreset> TwoPlanePresets(const std::array<TwoPlaneLayout, 8>& layouts, DarkLayoutGrid dark) {
  QList<TwoPlanePreset> rows;
  rows << TwoPlanePreset{QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), 1,
                         [](TwoPlaneWindow&) { WriteSimulationPreset(true); },
                         [](TwoPlaneWindow&) { ResetSimulationPreset(true); }};
  for (const TwoPlaneLayout& v : layouts) {
    const bool third = QByteArray(v.name) == "GraphLayout51";
    rows << TwoPlanePreset{
        QString::fromLatin1(v.name), QString::fromLatin1(v.caption), v.example,
        [v, third, dark](TwoPlaneWindow& w) {
          if (third && !HighColour) {
            // Without high colour the example look on a black background, hatched planes off.
            WriteDarkExamplePreset(w, dark.clearBefore);
            return;
          }
          WriteLayout(w, v);
        },
        [v, third, dark](TwoPlaneWindow& w) {
          if (third && !HighColour) {
            if (dark.clearAfter) PlaneGrid = 0;
            ResetDarkExamplePreset(w);
            return;
          }
          w.LayoutPresetActive = 0;
          if (v.resetText) ShowScaleText = 0;
          if (v.resetGrid) PlaneGrid = 0;
        },
        third ? dark.example : 0};
  }
  return rows;
}

TwoPlaneWindow::TwoPlaneWindow(TwoPlaneRow row, QWidget* parent)
    : OperationWindow(row.op, parent), row_(std::move(row)) {
  BuildControls();
  BuildMenus();
  // Wide enough for the whole menu bar.
  setMinimumWidth(560);
}

TwoPlaneWindow::~TwoPlaneWindow() = default;

void TwoPlaneWindow::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Mitte"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* middle = new QVBoxLayout(Pan_Oben);
  middle->setContentsMargins(0, 0, 0, 0);

  auto* definition = new QGroupBox(QStringLiteral("Definition"), Pan_Oben);
  definition->setObjectName(QStringLiteral("Groupbox1"));
  auto* defGrid = new QGridLayout(definition);
  for (int p = 0; p < 2; ++p) {
    const PlaneBoxRow& box = row_.boxes[std::size_t(p)];
    defGrid->addWidget(NewFormulaLabel(QStringLiteral("P%1:  ").arg(p + 1) + box.definition, definition, 15), p, 0);
    defGrid->addWidget(new QLabel(box.note, definition), p, 1);
  }
  defGrid->setColumnStretch(2, 1);
  middle->addWidget(definition);

  QHash<QString, MaskEdit*> byName;
  for (int p = 0; p < 2; ++p) {
    const PlaneBoxRow& b = row_.boxes[std::size_t(p)];
    auto* box = new QGroupBox(b.caption, Pan_Oben);
    box->setObjectName(QStringLiteral("Groupbox%1").arg(p + 2));
    const QList<MaskEdit*> boxFields =
        b.equation ? AddEquationFields(new QHBoxLayout(box), box, b.columns.value(0), 80)
                   : AddVectorColumns(new QGridLayout(box), box, b.heads, b.columns, 80);
    for (MaskEdit* field : boxFields) {
      // Both planes' boxes hold the same columns: the box's title tells them apart.
      if (!field->accessibleName().isEmpty()) field->setAccessibleName(b.caption + u' ' + field->accessibleName());
      byName.insert(field->objectName(), field);
    }
    middle->addWidget(box);
  }

  QGroupBox* display = NewDisplayBox(Pan_Oben, QStringLiteral("Groupbox6"));
  Chb_Werte = AddDisplayCheck(display, "Chb_Werte", "Show values");
  Image3 = EndDisplayBox(display);
  middle->addWidget(display);
  Root()->addWidget(Pan_Oben);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setFocusPolicy(Qt::ClickFocus);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  AddCommandRow(buttons, Btn_Graph, Btn_Berechnen, "Btn_Berechnen", "&Calculate");
  Root()->addWidget(Pan_Unten);

  QList<MaskEdit*> fields;
  for (const QString& name : row_.op.fieldNames)
    if (MaskEdit* f = byName.value(name)) fields << f;
  AdoptFields(fields);
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
}

void TwoPlaneWindow::BuildMenus() {
  AddCloseItem();
  QMenu* details = AddMenu(QStringLiteral("Details1"), QStringLiteral("&Details"));
  AddItem(details, row_.detailsItems[0], QStringLiteral("&Details Plane P&1"), [this] { DetailsClick(0); });
  AddItem(details, row_.detailsItems[1], QStringLiteral("&Details Plane P&2"), [this] { DetailsClick(1); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1 numerically"), [this] { NumericExample(1); });
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &2 numerically"), [this] { NumericExample(2); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &1 graphically"), [this] { GraphicExample(1); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example &2 graphically"), [this] { GraphicExample(2); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BesipielDetails1"), QStringLiteral("Example &Details"), [this] { DetailsExample(); });
  QMenu* presets = AddMenu(QStringLiteral("BeispieleII1"), Row().examplesIICaption);
  for (qsizetype i = 0; i < row_.presets.size(); ++i) {
    AddItem(presets, row_.presets[i].name, row_.presets[i].caption, [this, i] { RunTwoPlanePreset(row_.presets[i]); });
    if (i == 0) presets->addSeparator();
  }
  AddPrintMenu();
  AddHelpItem();
  // The details of a plane wait for the details window.
  const bool detailsThere = DetailsWindow(DetailsKind::Plane) != nullptr;
  for (const QString& name : {row_.detailsItems[0], row_.detailsItems[1], QStringLiteral("BesipielDetails1")})
    if (QAction* a = Item(name)) a->setEnabled(detailsThere);
}

std::optional<TwoPlaneValues> TwoPlaneWindow::ReadPlanes(std::array<bool, 2> planes, bool select) {
  AlignFields();
  const std::optional<QList<Extended>> v = ReadFields();
  if (!v) return std::nullopt;
  TwoPlaneValues values;
  for (qsizetype i = 0; i < Fields().size() && i < v->size(); ++i) values.insert(Fields()[i]->objectName(), (*v)[i]);
  for (const std::size_t p : row_.checkOrder)
    if (planes[p] && row_.planeDefined[p] && !row_.planeDefined[p](values)) {
      ShowCatalogMessage(61, {}, MsgError);
      if (MaskEdit* field = select ? Field(row_.undefinedFocus[p]) : nullptr) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
      }
      return std::nullopt;
    }
  return values;
}

void TwoPlaneWindow::Calculate(const TwoPlaneValues& values, bool showResult) {
  const TwoPlanes planes = row_.planes(values);
  result_ = IntersectPlanes(planes.normal[0], planes.k[0], planes.normal[1], planes.k[1], planes.exact[0], planes.exact[1]);
  // Planes parallel to one coordinate plane leave the point at the origin; other parallel planes keep it.
  const bool originKept =
      ZeroCoordinate(ZeroPatternOf(planes.normal[0]), ZeroPatternOf(planes.normal[1])) == kNoCoordinate;
  if (!result_.parallel || originKept) {
    PlanesPointX = double(result_.point[0]);
    PlanesPointY = double(result_.point[1]);
    PlanesPointZ = double(result_.point[2]);
  }
  SetCutTexts(CutTexts(result_));
  if (showResult) ShowPlaneIntersection();
}

void TwoPlaneWindow::ShowPlaneIntersection() {
  if (result_.parallel) {
    ShowCatalogMessage(94, {}, MsgCustom);
    return;
  }
  CreateFormOnce(Form66);
  Form66->ShowResult({CutPointTextX, CutPointTextY, CutPointTextZ},
                     {CutDirectionTextX, CutDirectionTextY, CutDirectionTextZ}, CutAngleText);
  ShowForm(Form66, 1);
  delete Form66.data();
}

void TwoPlaneWindow::Btn_BerechnenClick() {
  if (const std::optional<TwoPlaneValues> values = ReadPlanes()) Calculate(*values, true);
}

void TwoPlaneWindow::Btn_GraphClick() {
  const std::optional<TwoPlaneValues> values = ReadPlanes({true, true}, true);
  if (!values) return;
  ShowValues = Chb_Werte->isChecked();
  SceneCode = row_.sceneCode;
  Calculate(*values, false);
  // Parallel planes have no line: its point and direction count as 0.
  const bool meet = !result_.parallel;
  const Vector3 p = meet ? result_.point : Vector3{}, d = meet ? result_.direction : Vector3{};
  if (!meet) SetCutTexts({});

  const HiddenTwoPlaneWindows hidden;
  if (Form66) {
    // The line r1 + λ·a is one equation: its six numbers are written one way.
    const QStringList t = EquationNumberTexts({p[0], p[1], p[2], d[0], d[1], d[2]},
                                              [](Extended x) { return FormatResultNumber(true, x); });
    Form66->ShowResult({t[0], t[1], t[2]}, {t[3], t[4], t[5]}, PlaneAngleText(result_, SpaceResultText) + QStringLiteral(" °"));
  }
  for (std::size_t i = 0; i < 3; ++i) {
    LineEndPoints[i] = double(p[i]);
    LineEndPoints[i + 3] = double(p[i] + d[i]);
  }
  CubeHalfSize = double(CubeHalfSizeFromLists(row_.cubeLists(*values, p, d)));
  PlanesIntersect = meet ? 1 : 0;
  if (meet) {
    const double x[] = {double(p[0]), double(d[0])}, y[] = {double(p[1]), double(d[1])},
                 z[] = {double(p[2]), double(d[2])};
    ClipLinesToCube(false, false, 1, x, y, z);
  }
  const TwoPlanes planes = row_.planes(*values);
  const auto pairs = [&planes](std::size_t i, std::size_t c) -> std::array<double, 2> {
    return {double(planes.clipNormal[i][c]), double(planes.clipPoint[i][c])};
  };
  ClipPlaneToCube(pairs(0, 0), pairs(0, 1), pairs(0, 2));
  ClipSecondPlaneToCube(pairs(1, 0), pairs(1, 1), pairs(1, 2));
  ApplyOperationDisplaySettings();
  if (Example3DActive && !LayoutPresetActive) ObjectColour[3] = 0xFFFFFF;
  CoordRange = CubeHalfSize;
  OpenViewer();
}

void TwoPlaneWindow::DetailsClick(int plane) {
  const DetailsWindowSlot* slot = DetailsWindow(DetailsKind::Plane);
  if (!slot || !slot->showModal) return;
  if (!ReadPlanes({plane == 0, plane == 1})) return;
  DetailsFirstPlane = plane == 0 ? 1 : 0;
  slot->showModal();
}

void TwoPlaneWindow::Drucken1Click() {
  const std::optional<TwoPlaneValues> values = ReadPlanes({true, true}, true);
  if (!values) return;
  // The sheet prints this window's own result.
  Calculate(*values, false);
  OperationWindow::Drucken1Click();
}

void TwoPlaneWindow::NumericExample(int example) {
  FillExample(row_.examples[std::size_t(example - 1)]);
  Btn_BerechnenClick();
}

void TwoPlaneWindow::GraphicExample(int example) {
  Chb_Werte->setChecked(example == 1);
  Example3DActive = 1;
  FillExample(row_.examples[std::size_t(row_.graphicExamples[std::size_t(example - 1)] - 1)]);
  Btn_GraphClick();
}

void TwoPlaneWindow::DetailsExample() {
  FillExample(row_.examples[0]);
  DetailsClick(0);
}

void TwoPlaneWindow::RunTwoPlanePreset(const TwoPlanePreset& preset) {
  if (preset.write) preset.write(*this);
  GraphicExample(preset.darkExample != 0 && !HighColour ? preset.darkExample : preset.example);
  if (preset.reset) preset.reset(*this);
}

void TwoPlaneWindow::ExampleGraph(bool) { GraphicExample(1); }

}  // namespace kv
