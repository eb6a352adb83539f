#include "polyhedra/space_lattice_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/window_keys.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "polyhedra/polyhedra_state.h"
#include "polyhedra/polyhedron_scene.h"
#include "polyhedra/space_lattices.h"
#include "reports/point_table_report.h"

namespace kv {

QPointer<TForm318> Form318;

namespace {

TopicWindowRow SpaceGridRow() {
  TopicWindowRow r;
  r.windowClass = kSpaceLatticeWindow.ClassName();
  r.objectName = kSpaceLatticeWindow.ObjectName();
  r.caption = QStringLiteral("Space grid structures");
  r.statusMoments = 0;
  r.helpContext = kSpaceGridHelp;
  r.printMode = kSpaceGridPointsPrintMode;
  r.layoutShift = 20;
  r.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  return r;
}

const DisplaySection& GridSection() {
  static const DisplaySection s{QStringLiteral("Gitter"), false, 0, 12615680, clGreen, 1, 3};
  return s;
}

// The display values of "Graph - Layout 1" to "8".
struct GridLayout {
  quint8 scaleText;
  TColor object, frameFill, frame;
  quint8 visible, axes, mode;
  bool values;
};

constexpr GridLayout kLayouts[8] = {{1, clYellow, clGray, clBlack, 1, 0, 3, false},
                                    {1, clWhite, clGray, clBlack, 1, 0, 3, false},
                                    {1, clBlack, clSilver, clBlack, 1, 0, 3, false},
                                    {1, clWhite, clNavy, clBlack, 1, 0, 3, false},
                                    {0, clWhite, clRed, clBlack, 1, 0, 3, false},
                                    {0, clWhite, clNavy, clWhite, 1, 0, 2, true},
                                    {0, clWhite, clBlue, clBlack, 1, 1, 3, false},
                                    {0, clWhite, clBlue, clBlack, 0, 0, 0, false}};

}  // namespace

QStringList LatticePointLines() {
  QStringList lines;
  for (int k = 0; k + 1 < int(LatticeSegs.size()); ++k) {
    const TSegment3D& s = LatticeSegs[std::size_t(k)];
    lines << QStringLiteral("Point %1:\t%2\t%3\t%4")
                 .arg(k)
                 .arg(FixedText(s.X1, 3, 12), FixedText(s.Y1, 3, 12), FixedText(s.Z1, 3, 12));
  }
  return lines;
}

TForm318::TForm318(QWidget* parent) : TopicWindowFrame(SpaceGridRow(), parent) {
  BuildControls();
  BuildMenus();
  setMinimumSize(591, 374);
}

TForm318::~TForm318() {
  LatticeListingOnly = 0;
  if (ScenePaintBox == &PaintBox1) ScenePaintBox = nullptr;
}

void TForm318::BuildControls() {
  auto* top = new QFrame(this);
  top->setObjectName(QStringLiteral("Pan_Oben"));
  auto* upper = new QVBoxLayout(top);
  upper->setContentsMargins(0, 0, 0, 0);
  Root()->addWidget(top, 1);
  QFont bold = font();
  bold.setBold(true);

  GroupBox3 = new QGroupBox(QStringLiteral("Presentation"), top);
  GroupBox3->setObjectName(QStringLiteral("Groupbox3"));
  auto* lists = new QHBoxLayout(GroupBox3);
  ListBox1 = new QListWidget(GroupBox3);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setFont(bold);
  for (int kind = 0; kind < kLatticeKindCount; ++kind) ListBox1->addItem(LatticeName(kind));
  ListBox2 = new QListWidget(GroupBox3);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setFont(bold);
  lists->addWidget(ListBox1, 3);
  lists->addWidget(ListBox2, 4);
  upper->addWidget(GroupBox3, 1);

  GroupBox1 = new QGroupBox(QStringLiteral("Options"), top);
  GroupBox1->setObjectName(QStringLiteral("Groupbox1"));
  auto* options = new QHBoxLayout(GroupBox1);
  Chb_Text = new QCheckBox(QStringLiteral("Mark points"), GroupBox1);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  Chb_Text->setFont(bold);
  options->addWidget(Chb_Text);
  options->addStretch(1);
  upper->addWidget(GroupBox1);

  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(bottom);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch(1);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Fertig->setParent(bottom);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Image3 = NewHelpPicture(bottom, QStringLiteral("Image3"));
  buttons->addWidget(Image3);
  Root()->addWidget(bottom);

  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListLatticePoints(); });
  // Moving through the list with the keys chooses as a click does.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && ListBox1->hasFocus()) ListLatticePoints();
  });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Btn_GraphClick(); });
}

void TForm318::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("BeispielGraph"), QStringLiteral("Example &1"), [this] { RunExample(1); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &2"), [this] { RunExample(2); });
  QMenu* examples2 = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(examples2, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"),
          [this] { GraphAutosimulation1Click(); });
  examples2->addSeparator();
  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i)
    AddItem(examples2, QString::fromLatin1(layouts[i]), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [this, i] { RunLayout(i + 1); });
  AddPrintMenu();
  AddHelpItem();
}

void TForm318::StartState() {
  LatticeListingOnly = 0;
  LayoutPreset = 0;
  ListBox1->setCurrentRow(0);
  ListLatticePoints();
}

void TForm318::ListLatticePoints() {
  LatticeListingOnly = 1;
  struct Reset {
    ~Reset() {
      LatticeListingOnly = 0;
      LatticeSegs.clear();
    }
  } reset;
  ListBox2->clear();
  ListBox2->addItem(QStringLiteral("Points\tX\tY\tZ"));
  ListBox2->addItem(QString());
  SelectedSolidIndex = quint8(ListBox1->currentRow());
  BuildLattice(PaintBox1, ListBox1->currentRow(), true, PanelBar1Position);
  ListBox2->addItems(LatticePointLines());
}

void TForm318::Btn_GraphClick() {
  CubeScale = CubeHalfSize == 0 ? 2.0 : 2 / CubeHalfSize;
  PointScale = CubeScale;
  CoordRange = 2;
  RangeInput = 2;
  SelectedSolidIndex = quint8(ListBox1->currentRow());
  FillSolids = 1;
  HandOverDisplaySettings(GridSection(), LayoutPreset, 0);
  SceneCode = kSpaceGridScene;
  OpenViewer();
}

void TForm318::SelectEntry(int entry) {
  ListBox1->setCurrentRow(entry);
  ListLatticePoints();
}

void TForm318::RunExample(int example) {
  Example3DActive = 1;
  Chb_Text->setChecked(false);
  SelectEntry(example == 2 ? 12 : 1);
  Btn_GraphClick();
}

void TForm318::GraphAutosimulation1Click() {
  DisplayPreset p;
  p.example3D = true;
  p.presetGraphRequest = true;
  p.simulationRequest = true;
  p.showMainAxes = 0;
  p.showAxes = 1;
  p.frameMode = 3;
  p.frameVisible = 1;
  quint8 unused = 0;
  Chb_Text->setChecked(false);
  RunDisplayPreset(p, HighColour, unused, [this] { RunExample(1); });
}

void TForm318::RunLayout(int layout) {
  const GridLayout& l = kLayouts[layout - 1];
  DisplayPreset p;
  p.presetLayout = 3;
  p.showScaleText = l.scaleText;
  if (l.values) p.showValues = 1;
  p.axisColour = clWhite;
  p.backgroundHigh1 = 16744448;
  p.backgroundHigh2 = clBlack;
  p.backgroundLow1 = p.backgroundLow2 = clNavy;
  p.object1 = l.object;
  p.frameFillHigh = p.frameFillLow = l.frameFill;
  p.frameColour = l.frame;
  p.frameColour2 = clBlack;
  p.textColour = clWhite;
  p.frameVisible = l.visible;
  p.showMainAxes = 0;
  p.showAxes = l.axes;
  p.frameMode = l.mode;
  RunDisplayPreset(p, HighColour, LayoutPreset, [this] { RunExample(1); });
}

}  // namespace kv
