// The window "Regular polyhedrons".
#include "space/solids/regular_polyhedra_window.h"

#include <QAction>
#include <QCheckBox>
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
#include "reports/figure_listings.h"
#include "space/section_display.h"

namespace kv {

QPointer<TForm77> Form77;

namespace {

const QString kPolySection = QStringLiteral("Poly");
const QString kEdgeMask = QStringLiteral("9999;1; ");
constexpr TColor kPolyWhite = 16777215;
constexpr int kPolyScene = 106;

const char* const kPlatonicNames[kPlatonicKinds] = {"Tetrahedron", "Octahedron", "Hexahedron", "Icosahedron",
                                                 "Dodecahedron"};
// The first entry of the print listing; the tetrahedron's line has no colon.
const char* const kPlatonicTypeLines[kPlatonicKinds] = {"Type:  Tetrahedron ", "Type:  Octahedron: ", "Type:  Hexahedron: ",
                                                "Type:  Icosahedron: ", "Type:  Dodecahedron: "};

TopicWindowRow RegularPolyhedraRow() {
  TopicWindowRow row = NamedTopicWindowRow(kRegularPolyhedraWindow, QStringLiteral("Regular polyhedrons"));
  row.statusMoments = kStatusAtActivation;
  row.helpContext = kRegularPolyhedraHelp;
  row.printMode = kRegularPolyhedraPrintMode;
  row.layoutShift = 20;
  return row;
}

QLabel* NewPolyLabel(QWidget* parent, const QString& name, const QString& text, bool bold, bool underline) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setBold(bold);
  font.setUnderline(underline);
  label->setFont(font);
  return label;
}

// One layout of "E&xamples II": the common values, then the row's own.
DisplayPreset PolyLayoutPreset(int layout) {
  DisplayPreset p;
  p.presetLayout = layout == 2 ? 2 : 3;
  p.axisColour = kPolyWhite;
  p.frameColour2 = 0;
  p.textColour = kPolyWhite;
  p.object1 = kPolyWhite;
  if (layout != 8) p.object2 = kPolyWhite;
  p.backgroundHigh1 = layout == 2 ? 32768 : layout == 7 ? 255 : 16744448;
  p.backgroundHigh2 = 0;
  p.backgroundLow1 = p.backgroundLow2 = 8388608;
  p.frameColour = layout == 6 ? kPolyWhite : 0;
  p.frameVisible = layout == 8 ? 0 : 1;
  p.showMainAxes = 0;
  p.showAxes = layout == 5 || layout == 7 ? 1 : 0;
  p.frameMode = layout == 6 ? 2 : layout == 8 ? 0 : 3;
  p.showScaleText = layout <= 4 ? 1 : 0;
  if (layout == 6) p.showValues = 1;
  TColor high = 8421504, low = 8421504;
  switch (layout) {
    case 2: high = low = kPolyWhite; break;
    case 3: high = 255, low = 16711680; break;
    case 4:
    case 6: high = low = 8388608; break;
    case 5: high = low = 32768; break;
    case 7:
    case 8: high = low = 16711680; break;
    default: break;
  }
  p.frameFillHigh = high;
  p.frameFillLow = low;
  return p;
}

}  // namespace

TForm77::TForm77(QWidget* parent) : TopicWindowFrame(RegularPolyhedraRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setMinimumSize(542, 486);
}

void TForm77::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  Root()->addWidget(Pan_Oben, 1);

  Rg_Auswahl = new QGroupBox(QStringLiteral("Regular polyhedrons"), Pan_Oben);
  Rg_Auswahl->setObjectName(QStringLiteral("Rg_Auswahl"));
  auto* items = new QGridLayout(Rg_Auswahl);
  for (int i = 0; i < kPlatonicKinds; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(kPlatonicNames[i]), Rg_Auswahl);
    item->setObjectName(QStringLiteral("Rg_Auswahl%1").arg(i));
    items->addWidget(item, i / 3, i % 3);
    Rg_AuswahlItems[std::size_t(i)] = item;
  }
  Rg_AuswahlItems[0]->setChecked(true);
  for (QRadioButton* item : Rg_AuswahlItems)
    connect(item, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Rg_AuswahlClick();
    });
  top->addWidget(Rg_Auswahl);

  GroupBox1 = new QGroupBox(QStringLiteral("Inputs"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* inputs = new QHBoxLayout(GroupBox1);
  inputs->addWidget(NewPolyLabel(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Edge length:"), false, false));
  Ed_Kante = new MaskEdit(GroupBox1);
  Ed_Kante->setObjectName(QStringLiteral("Ed_Kante"));
  Ed_Kante->SetEditMask(kEdgeMask);
  Ed_Kante->setMaxLength(4);
  Ed_Kante->setMinimumWidth(80);
  inputs->addWidget(Ed_Kante);
  inputs->addStretch(1);
  top->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(GroupBox2);
  const auto row = [&](int r, int column, const char* captionName, const char* caption, const char* name) {
    grid->addWidget(NewPolyLabel(GroupBox2, QString::fromLatin1(captionName), QString::fromUtf8(caption), true, true), r,
                    column);
    QLabel* value = NewPolyLabel(GroupBox2, QString::fromLatin1(name), QString(), true, false);
    value->setMinimumWidth(120);
    grid->addWidget(value, r, column + 1);
    return value;
  };
  Lbl_Vol = row(0, 0, "Label2", "Volume:", "Lbl_Vol");
  Lbl_Flaeche = row(1, 0, "Label3", "Area:", "Lbl_Flaeche");
  Lbl_Inkugel = row(2, 0, "Label4", "Inradius:", "Lbl_Inkugel");
  Lbl_Umkugel = row(3, 0, "Label5", "Circumradius:", "Lbl_Umkugel");
  Lbl_Ecken = row(4, 0, "Label6", "Count of vertices:", "Lbl_Ecken");
  Lbl_Kanten = row(0, 2, "Label7", "Count of edges:", "Lbl_Kanten");
  Lbl_Flaechen = row(1, 2, "Label8", "Count of faces:", "Lbl_Flaechen");
  Lbl_Kanten_Flaeche = row(2, 2, "Label9", "Vertices per face:", "Lbl_Kanten_Flaeche");
  Lbl_Kanten_Ecke = row(3, 2, "Label10", "Edges per vertex:", "Lbl_Kanten_Ecke");
  Lbl_Winkel = row(4, 2, "Label11", "Dihedral angle:", "Lbl_Winkel");
  top->addWidget(GroupBox2, 1);

  // The viewer's options dialog walks the check boxes in creation order: the fill box comes first.
  GroupBox3 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* display = new QGridLayout(GroupBox3);
  Chb_Fuellen = new QCheckBox(QStringLiteral("Fill polyhedron"), GroupBox3);
  Chb_Fuellen->setObjectName(QStringLiteral("Chb_Fuellen"));
  Chb_Fuellen->setChecked(true);
  display->addWidget(NewPolyLabel(GroupBox3, QStringLiteral("Label12"), QStringLiteral("Show together:"), false, false), 0,
                     0);
  for (int i = 0; i < kPlatonicKinds; ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(kPlatonicNames[i]), GroupBox3);
    box->setObjectName(QStringLiteral("Chb_%1").arg(i + 1));
    box->setEnabled(false);
    display->addWidget(box, 0, i + 1);
    Chb[std::size_t(i)] = box;
    connect(box, &QCheckBox::toggled, this, [this](bool on) {
      if (on) Chb_Fuellen->setChecked(false);
    });
  }
  display->addWidget(Chb_Fuellen, 1, 0, 1, 2);
  connect(Chb_Fuellen, &QCheckBox::toggled, this, [this] { Chb_FuellenClick(); });
  top->addWidget(GroupBox3);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Image5 = NewHelpPicture(Pan_Unten, QStringLiteral("Image5"));
  buttons->addWidget(Image5);
  Root()->addWidget(Pan_Unten);
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  NumberFieldRow field;
  field.fields = {Ed_Kante};
  field.mask = kEdgeMask;
  field.click = [](MaskEdit* edit) { SelectAllMaskEdit(edit); };
  AddNumberFields(std::move(field));
}

void TForm77::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &Tetrahedron numerically"),
          [this] { NumericExample(0, "5"); });
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &Icosahedron numerically"),
          [this] { NumericExample(3, "8"); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &Dodecahedron graphically"),
          [this] { GraphicExample(); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example Multiple representation"),
          [this] { MultipleExample(); });
  QMenu* examples2 = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(examples2, QStringLiteral("GraphSimulation1"), QStringLiteral("Graph - &Simulation"),
          [this] { RunExamplesII(0); });
  examples2->addSeparator();
  for (int i = 1; i <= 8; ++i)
    AddItem(examples2, QStringLiteral("GraphLayout%1").arg(i), QStringLiteral("Graph - Layout &%1").arg(i),
            [this, i] { RunExamplesII(i); });
  AddPrintMenu();
  AddHelpItem();
}

void TForm77::StartState() {
  LayoutPresetSolid = 0;
  Ed_Kante->SetText(QStringLiteral("1"));
  for (QWidget* label : ValueLabels()) static_cast<QLabel*>(label)->clear();
}

QList<QWidget*> TForm77::ValueLabels() const {
  return {Lbl_Vol,    Lbl_Flaeche,  Lbl_Inkugel,        Lbl_Umkugel,     Lbl_Kanten,
          Lbl_Ecken,  Lbl_Flaechen, Lbl_Kanten_Flaeche, Lbl_Kanten_Ecke, Lbl_Winkel};
}

void TForm77::FocusTop() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus();
}

int TForm77::SolidItem() const {
  for (int i = 0; i < kPlatonicKinds; ++i)
    if (Rg_AuswahlItems[std::size_t(i)]->isChecked()) return i;
  return -1;
}

void TForm77::SetSolidItem(int item) {
  if (item >= 0 && item < kPlatonicKinds) Rg_AuswahlItems[std::size_t(item)]->setChecked(true);
}

void TForm77::Rg_AuswahlClick() {
  ClearNamedControls(this, ValueLabels());
  if (Chb_Fuellen->isChecked())
    Chb_FuellenClick();
  else
    Chb_Fuellen->setChecked(true);
}

void TForm77::Chb_FuellenClick() {
  const bool fill = Chb_Fuellen->isChecked();
  for (QCheckBox* box : Chb) {
    if (fill) box->setChecked(false);
    box->setEnabled(!fill);
  }
}

void TForm77::Btn_BerechnenClick() {
  LeaveFocusedField();
  if (RefuseTypedNumber(Ed_Kante)) return;
  if (StripBlanks(Ed_Kante->Text()).isEmpty()) {
    ClearNamedControls(this, ValueLabels());
    ShowCatalogMessage(79, {}, MsgError);
    return;
  }
  bool ok = false;
  const int edge = Ed_Kante->Text().trimmed().toInt(&ok);
  if (!ok) {
    ShowInvalidNumberMessage(Ed_Kante->Text(), Ed_Kante);
    return;
  }
  const int kind = SolidItem();
  if (kind < 0) return;
  const PlatonicMeasure m = PlatonicMeasures(kind, Extended(edge));
  const PlatonicFactTexts facts = PlatonicFacts(kind);
  Lbl_Ecken->setText(facts.vertices);
  Lbl_Kanten->setText(facts.edges);
  Lbl_Flaechen->setText(facts.faces);
  Lbl_Kanten_Flaeche->setText(facts.edgesPerFace);
  Lbl_Kanten_Ecke->setText(facts.edgesPerVertex);
  Lbl_Winkel->setText(facts.dihedral);
  SetControlsVisible(true, ValueLabels());
  Lbl_Vol->setText(ResultNumberOrSignificantText(m.volume));
  Lbl_Flaeche->setText(ResultNumberOrSignificantText(m.area));
  Lbl_Inkugel->setText(ResultNumberOrSignificantText(m.inradius));
  Lbl_Umkugel->setText(ResultNumberOrSignificantText(m.circumradius));
}

void TForm77::TakeDisplayValues() {
  const auto colour = [](const char* key) { return TColor(SectionNumber(kPolySection, QString::fromLatin1(key))); };
  const auto flag = [](const char* key) { return quint8(SectionNumber(kPolySection, QString::fromLatin1(key)) != 0); };
  FrameColour = colour("RahmenColor");
  FrameColour2 = colour("RahmenColor2");
  FrameFillColour = colour("RahmenFillColor");
  TextColour = colour("TextColor");
  ShowScaleText = flag("Textshow");
  if (Example3DActive != 1) {
    TakeSectionBackground(kPolySection, kPlatonicKinds);
  } else {
    static const TColor objects[kPlatonicKinds] = {16711935, 65535, 65280, 12632256, 16776960};
    FillLineColour = 0;
    AxisColour = 12632256;
    for (int k = 1; k <= kPlatonicKinds; ++k) ObjectColour[std::size_t(k)] = objects[k - 1];
    FrameFillColour = 32768;
    FrameColour = 8421376;
    FrameColour2 = 0;
    TextColour = kPolyWhite;
    ShowExampleFrame();
  }
  if (Example3DActive != 1 && PresetGraphRequest != 1) {
    ShowMainAxes = flag("HA");
    ShowAxes = flag("Scal");
    FrameMode = quint8(SectionNumber(kPolySection, QStringLiteral("Rahmenart")) & 0xFF);
    FrameVisible = FrameMode != 0;
  }
}

void TForm77::Btn_GraphClick() {
  LeaveFocusedField();
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  if (StripBlanks(Ed_Kante->Text()).isEmpty()) Ed_Kante->SetText(QStringLiteral("1"));
  bool anyBox = false;
  for (QCheckBox* box : Chb) anyBox = anyBox || box->isChecked();
  const int kind = SolidItem();
  if (!anyBox && !Chb_Fuellen->isChecked() && kind >= 0) Chb[std::size_t(kind)]->setChecked(true);
  CubeScale = 2;
  PointScale = CubeScale / 2;
  if (kind == 3 || kind == 4) PointScale = PointScale / ((std::sqrt(5.0) + 1) / 2);
  CoordRange = 2;
  CubeHalfSize = CoordRange / 4;
  if (LayoutPresetSolid == 0) TakeDisplayValues();
  if (Chb_Fuellen->isChecked())
    for (QCheckBox* box : Chb) box->setChecked(false);
  SceneCode = kPolyScene;
  OpenViewer();
}

void TForm77::NumericExample(int item, const char* edge) {
  SetSolidItem(item);
  Ed_Kante->SetText(QString::fromLatin1(edge));
  Btn_BerechnenClick();
  FocusTop();
}

void TForm77::GraphicExample() {
  Example3DActive = 1;
  if (LayoutPresetSolid == 0) {
    BackgroundColour[1] = HighColour ? 16744448 : 8388608;
    BackgroundColour[2] = HighColour ? 0 : 8388608;
  }
  SetSolidItem(4);
  if (LayoutPresetSolid == 3) SetSolidItem(3);
  if (LayoutPresetSolid == 1) SetSolidItem(1);
  for (QCheckBox* box : Chb) box->setChecked(false);
  Chb_Fuellen->setChecked(true);
  Ed_Kante->SetText(QStringLiteral("1"));
  Btn_BerechnenClick();
  Btn_GraphClick();
}

void TForm77::MultipleExample() {
  Example3DActive = 1;
  Ed_Kante->SetText(QStringLiteral("1"));
  SetSolidItem(3);
  Btn_BerechnenClick();
  Chb_Fuellen->setChecked(false);
  const bool checked[kPlatonicKinds] = {false, true, false, true, true};
  for (int i = 0; i < kPlatonicKinds; ++i) Chb[std::size_t(i)]->setChecked(checked[i]);
  Btn_GraphClick();
}

void TForm77::RunExamplesII(int item) {
  if (item == 0) {
    DisplayPreset p;
    p.example3D = true;
    p.presetGraphRequest = true;
    p.showMainAxes = 0;
    p.showAxes = 1;
    p.frameMode = 3;
    p.frameVisible = 1;
    p.simulationRequest = true;
    Chb_Fuellen->setChecked(true);
    RunDisplayPreset(p, HighColour, LayoutPresetSolid, [this] { MultipleExample(); });
    return;
  }
  if (item < 1 || item > 8) return;
  RunDisplayPreset(PolyLayoutPreset(item), HighColour, LayoutPresetSolid, [this] { GraphicExample(); });
}

QString TForm77::ListingTitle() const { return QStringLiteral("Regular polyhedrons"); }

QStringList TForm77::ListingEntries() const {
  QStringList entries;
  const int kind = SolidItem();
  if (kind >= 0) entries << QString::fromLatin1(kPlatonicTypeLines[kind]);
  entries << QString() << QStringLiteral("Edge length s: ") + Ed_Kante->Text().trimmed()
          << QStringLiteral("Volume V: ") + Lbl_Vol->text() + QStringLiteral(" VU")
          << QStringLiteral("Area O: ") + Lbl_Flaeche->text() + QStringLiteral(" SU")
          << QStringLiteral("Inradius r: ") + Lbl_Inkugel->text()
          << QStringLiteral("Circumradius R: ") + Lbl_Umkugel->text()
          << QStringLiteral("Count of vertices: ") + Lbl_Ecken->text()
          << QStringLiteral("Count of edges: ") + Lbl_Kanten->text()
          << QStringLiteral("Count of faces: ") + Lbl_Flaechen->text()
          << QStringLiteral("Vertices per face: ") + Lbl_Kanten_Flaeche->text()
          << QStringLiteral("Edges per vertex: ") + Lbl_Kanten_Ecke->text()
          << QStringLiteral("Dihedral angle: ") + Lbl_Winkel->text();
  return entries;
}

void RegisterRegularPolyhedraListing() {
  RegisterFigureListing(
      kRegularPolyhedraPrintMode, [] { return Form77 ? Form77->ListingTitle() : QString(); },
      [] { return Form77 ? Form77->ListingEntries() : QStringList(); }, 60);
}

}  // namespace kv
