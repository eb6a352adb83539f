#include "polyhedra/polyhedron_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "core/settings.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "polyhedra/polyhedron_scene.h"
#include "polyhedra/polyhedron_vertices.h"

namespace kv {

namespace {

const QString kPolyhedronSection = QStringLiteral("PolySpez");

TColor PolyhedronSectionColour(const char* key) {
  return TColor(SectionNumber(kPolyhedronSection, QString::fromLatin1(key)));
}

}  // namespace

PolyhedronLayout MakePolyhedronLayout(const PolyhedronLayoutLook& look, const std::array<TColor, 6>& objects) {
  PolyhedronLayout l;
  l.showScaleText = look.showScaleText;
  l.showValues = look.showValues;
  l.background = look.background;
  l.objects = objects;
  l.frameFillHigh = look.frameFillHigh;
  l.frameFillLow = look.frameFillLow;
  l.frameColour = look.frameColour;
  l.frameVisible = look.frameVisible;
  l.showAxes = look.showAxes;
  l.frameMode = look.frameMode;
  return l;
}

PolyhedronWindowKind PolyhedronKind(const WindowKey& key, const QString& caption, int helpContext, int printMode,
                                    const QString& closeCaption) {
  PolyhedronWindowKind k;
  TopicWindowRow& r = k.row;
  r.windowClass = key.ClassName();
  r.objectName = key.ObjectName();
  r.caption = caption;
  r.statusMoments = 0;
  r.helpContext = helpContext;
  r.printMode = printMode;
  r.closeCaption = closeCaption;
  r.layoutShift = 20;
  r.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox3")};
  return k;
}

QStringList PolyhedronVertexLines() {
  QStringList lines;
  for (int k = 0; k + 1 < int(PolyhedronVertexSegs.size()); ++k) {
    const TSegment3D& s = PolyhedronVertexSegs[std::size_t(k)];
    lines << QStringLiteral("Point %1:\t%2\t%3\t%4")
                 .arg(k)
                 .arg(FixedText(s.X1, 3, 12), FixedText(s.Y1, 3, 12), FixedText(s.Z1, 3, 12));
  }
  return lines;
}

PolyhedronWindow::PolyhedronWindow(PolyhedronWindowKind kind, QWidget* parent)
    : TopicWindowFrame(kind.row, parent), kind_(std::move(kind)) {
  BuildControls();
  BuildMenus();
  setMinimumSize(560, 470);
}

void PolyhedronWindow::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  Root()->addWidget(Pan_Oben, 1);

  GroupBox1 = new QGroupBox(kind_.groupCaption, Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("Groupbox1"));
  listRow_ = new QHBoxLayout(GroupBox1);
  QFont bold = font();
  bold.setBold(true);
  const auto list = [&](const char* name) {
    auto* box = new QListWidget(GroupBox1);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(bold);
    return box;
  };
  ListBox1 = list("ListBox1");
  listRow_->addWidget(ListBox1, 2);
  if (kind_.special) {
    ListBox2 = list("ListBox2");
    listRow_->addWidget(ListBox2, 2);
    RadioButton1 = new QRadioButton(GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton1->hide();
    RadioButton2 = new QRadioButton(GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->hide();
  }
  ListBox3 = list("ListBox3");
  ListBox3->setMinimumWidth(260);
  listRow_->addWidget(ListBox3, 3);
  top->addWidget(GroupBox1, 1);

  GroupBox3 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("Groupbox3"));
  auto* display = new QHBoxLayout(GroupBox3);
  const auto check = [&](const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), GroupBox3);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    display->addWidget(box);
    return box;
  };
  Chb_Fuellen = check("Chb_Fuellen", "Fill polyhedrons", true);
  Chb_Kanten = check("Chb_Kanten", "Show hidden lines", true);
  Chb_Text = check("Chb_Text", "Inscribe points", false);
  Chb_Kanten->hide();
  Chb_Text->hide();
  display->addStretch(1);
  top->addWidget(GroupBox3);

  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(bottom);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Fertig->setParent(bottom);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Image3 = NewHelpPicture(bottom, QStringLiteral("Image3"));
  buttons->addWidget(Image3);
  Root()->addWidget(bottom);

  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  // Moving through the list with the keys chooses as a click does.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && ListBox1->hasFocus()) ListBox1Click();
  });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Btn_GraphClick(); });
  if (ListBox2) connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Btn_GraphClick(); });
  connect(Chb_Fuellen, &QCheckBox::clicked, this, [this] { Chb_FuellenClick(); });
  connect(Chb_Kanten, &QCheckBox::clicked, this, [this] { Chb_KantenClick(); });
}

void PolyhedronWindow::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  const char* const names[6] = {
      "Beispiel12",
      "Beispiel11",
      kind_.special ? "BeispielGittermodelmitPunktbeschriftung1" : "BeispielGittermodelohneverdeckteKanten1",
      "BeispielIkosaeder",
      "BeispielGraph",
      "Beispiel31"};
  const char* const captions[6] = {"Example Lattice model with hidden lines",
                                   "Example Lattice model without hidden lines",
                                   "Example Lattice model with points",
                                   "Example &1",
                                   "Example &2",
                                   "Example &3"};
  for (int i = 0; i < 6; ++i) {
    if (i == 3) examples->addSeparator();
    AddItem(examples, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]), [this, i] { RunExampleI(i); });
  }
  QMenu* examples2 = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(examples2, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"),
          [this] { RunExamplesII(0); });
  examples2->addSeparator();
  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i)
    AddItem(examples2, QString::fromLatin1(layouts[i]), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [this, i] { RunExamplesII(i + 1); });
  AddPrintMenu();
  AddHelpItem();
}

void PolyhedronWindow::Chb_FuellenClick() {
  const bool lattice = !Chb_Fuellen->isChecked();
  Chb_Kanten->setVisible(lattice);
  Chb_Text->setVisible(lattice);
}

void PolyhedronWindow::Chb_KantenClick() {
  Chb_Text->setVisible(Chb_Kanten->isChecked());
  if (!Chb_Kanten->isChecked()) Chb_Text->setChecked(false);
}

void PolyhedronWindow::FillVertexList() {
  quint8& listing = ListingFlag();
  listing = 1;
  struct Reset {
    quint8& flag;
    ~Reset() {
      flag = 0;
      PolyhedronVertexSegs.clear();
    }
  } reset{listing};
  ListBox3->clear();
  ListBox3->addItem(QStringLiteral("Points\tX\tY\tZ"));
  ListBox3->addItem(QString());
  BuildPolyhedronVertices(PaintBox1);
  ListBox3->addItems(PolyhedronVertexLines());
}

int PolyhedronWindow::GraphEntry() const { return ListBox1->currentRow(); }

void PolyhedronWindow::HandOver() {
  FrameColour = PolyhedronSectionColour("RahmenColor");
  FrameColour2 = PolyhedronSectionColour("RahmenColor2");
  FrameFillColour = PolyhedronSectionColour("RahmenFillColor");
  TextColour = PolyhedronSectionColour("TextColor");
  ShowScaleText = SectionNumber(kPolyhedronSection, QStringLiteral("Textshow")) != 0 ? 1 : 0;
  if (Example3DActive == 1) {
    FillLineColour = 0;
    AxisColour = 12632256;
    BackgroundColour[1] = HighColour ? 16744448 : 8388608;
    BackgroundColour[2] = HighColour ? 0 : 8388608;
    ExampleColours();
    FrameFillColour = HighColour ? 8421440 : 32768;
    FrameColour = FrameColour2 = 0;
    TextColour = 16777215;
    if (PresetGraphRequest != 1) {
      FrameVisible = 1;
      ShowMainAxes = 0;
      ShowAxes = 1;
      FrameMode = 3;
    }
  } else {
    AxisColour = PolyhedronSectionColour("SkalColor");
    BackgroundColour[1] = PolyhedronSectionColour("HintergrundColor1");
    BackgroundColour[2] = PolyhedronSectionColour("HintergrundColor2");
    const char* const keys[6] = {"ObjektColor1", "ObjektColor2", "ObjektColor3",
                                 "ObjektColor4", "ObjektColor5", "ObjektColor6"};
    for (int i = 0; i < 6; ++i) ObjectColour[std::size_t(i + 1)] = PolyhedronSectionColour(keys[i]);
  }
  if (Example3DActive != 1 && PresetGraphRequest != 1) {
    ShowMainAxes = SectionNumber(kPolyhedronSection, QStringLiteral("HA")) != 0 ? 1 : 0;
    ShowAxes = SectionNumber(kPolyhedronSection, QStringLiteral("Scal")) != 0 ? 1 : 0;
    FrameMode = quint8(SectionNumber(kPolyhedronSection, QStringLiteral("Rahmenart")) & 0xFF);
    FrameVisible = FrameMode != 0 ? 1 : 0;
  }
}

void PolyhedronWindow::Btn_GraphClick() {
  CubeScale = CubeHalfSize == 0 ? 2.0 : 2 / CubeHalfSize;
  PointScale = CubeScale;
  CoordRange = 1.875;
  SelectedSolidIndex = quint8(GraphEntry());
  FillSolids = 1;
  if (PresetLayout == 0) HandOver();
  SceneCode = kPolyhedronScene;
  OpenViewer();
}

void PolyhedronWindow::RunExampleI(int item) {
  static constexpr bool kChecks[6][3] = {{false, true, false}, {false, false, false}, {false, true, true},
                                         {true, false, false}, {true, false, false},  {true, false, false}};
  Example3DActive = 1;
  Chb_Fuellen->setChecked(kChecks[item][0]);
  Chb_FuellenClick();
  Chb_Kanten->setChecked(kChecks[item][1]);
  Chb_KantenClick();
  Chb_Text->setChecked(kChecks[item][2]);
  SelectExampleEntry(kind_.exampleEntries[std::size_t(item)]);
  Btn_GraphClick();
}

void PolyhedronWindow::RunExamplesII(int item) {
  if (item == 0) {
    Chb_Fuellen->setChecked(true);
    Chb_FuellenClick();
    Chb_Kanten->setChecked(false);
    Chb_KantenClick();
    Chb_Text->setChecked(false);
    DisplayPreset p;
    p.example3D = true;
    p.presetGraphRequest = true;
    p.simulationRequest = true;
    p.showMainAxes = 0;
    p.showAxes = 1;
    p.frameMode = 3;
    p.frameVisible = 1;
    quint8 unused = 0;
    RunDisplayPreset(p, HighColour, unused, [this] { RunExampleI(5); });
    return;
  }
  const PolyhedronLayout& l = kind_.layouts[std::size_t(item - 1)];
  DisplayPreset p;
  p.presetLayout = 3;
  p.showScaleText = l.showScaleText;
  if (l.showValues) p.showValues = 1;
  p.axisColour = 16777215;
  p.backgroundHigh1 = l.highBackground1;
  p.backgroundHigh2 = l.highBackground2;
  p.backgroundLow1 = p.backgroundLow2 = l.background;
  p.frameFillHigh = l.frameFillHigh;
  p.frameFillLow = l.frameFillLow;
  p.frameColour = l.frameColour;
  p.frameColour2 = 0;
  p.textColour = 16777215;
  p.frameVisible = l.frameVisible;
  p.showMainAxes = 0;
  p.showAxes = l.showAxes;
  p.frameMode = l.frameMode;
  for (int i = 0; i < 6; ++i) ObjectColour[std::size_t(i + 1)] = l.objects[std::size_t(i)];
  RunDisplayPreset(p, HighColour, PresetLayout, [this] { RunExampleI(5); });
}

}  // namespace kv
