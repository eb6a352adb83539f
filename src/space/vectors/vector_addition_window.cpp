// The window "Graphical vector addition (3D)".
#include "space/vectors/vector_addition_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/list_box_numbers.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/section_display.h"

namespace kv {

QPointer<TForm57> Form57;

namespace {

const QString kVectorFieldMask = QStringLiteral("#999999,999;1; ");
constexpr int kVectorListColumn = 8;
constexpr int kVectorListDecimals = 3;

TopicWindowRow VectorAdditionRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kSpaceVectorAdditionWindow, QStringLiteral("Graphical vector addition (3D)"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kVectorAdditionHelp;
  row.printMode = kVectorChainPrintMode;
  row.report = ReportKind::Rep_3;
  row.layoutShift = 20;
  row.layoutNames = QStringList{"Groupbox1", "Groupbox3", "Groupbox4", "Groupbox7",
                                "Ed_X",      "Ed_Y",      "Ed_Z",      "Lb_Werte"};
  return row;
}

QLabel* VectorLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* VectorGroupButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

QString ListZeroText() { return QStringLiteral("0") + DecimalSeparatorChar() + QStringLiteral("000"); }

// Sets a display value for the time of a layout and gives it back afterwards, also when the viewer fails.
struct PlaneGridDuring {
  std::optional<quint8> after;
  PlaneGridDuring(std::optional<quint8> during, std::optional<quint8> reset) : after(reset) {
    if (during) PlaneGrid = *during;
  }
  ~PlaneGridDuring() {
    if (after) PlaneGrid = *after;
  }
  PlaneGridDuring(const PlaneGridDuring&) = delete;
  PlaneGridDuring& operator=(const PlaneGridDuring&) = delete;
};

}  // namespace

TForm57::TForm57(QWidget* parent) : TopicWindowFrame(VectorAdditionRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setFixedSize(sizeHint().expandedTo(QSize(576, 517)));
}

TForm57::~TForm57() {
  // The viewer's scenes read the chain only while the window exists.
  ClearVectorChainState();
}

void TForm57::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* grid = new QGridLayout(Pan_Oben);
  grid->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = BuildInputGroup();
  GroupBox3 = BuildResultGroup();
  grid->addWidget(GroupBox1, 0, 0, 3, 1);
  grid->addWidget(GroupBox3, 0, 1);

  GroupBox7 = new QGroupBox(QStringLiteral("Graph - Options"), Pan_Oben);
  GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
  auto* options = new QVBoxLayout(GroupBox7);
  Chb_Rahmen = new QCheckBox(QStringLiteral("Show auxiliary lines"), GroupBox7);
  Chb_Rahmen->setObjectName(QStringLiteral("Chb_Rahmen"));
  Chb_Rahmen->setChecked(true);
  options->addWidget(Chb_Rahmen);
  grid->addWidget(GroupBox7, 1, 1);
  grid->setRowStretch(2, 1);

  // The chain always starts at the origin: the option stays hidden and checked.
  GroupBox4 = new QGroupBox(QStringLiteral("Option"), Pan_Oben);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* option = new QVBoxLayout(GroupBox4);
  Cb_Ursprung = new QCheckBox(QStringLiteral("Addition from point (0/0/0)"), GroupBox4);
  Cb_Ursprung->setObjectName(QStringLiteral("Cb_Ursprung"));
  Cb_Ursprung->setChecked(true);
  option->addWidget(Cb_Ursprung);
  GroupBox4->hide();
  connect(Cb_Ursprung, &QCheckBox::clicked, this, [this] { StartAtOrigin = Cb_Ursprung->isChecked() ? 1 : 0; });
  Root()->addWidget(Pan_Oben, 1);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  Image3 = NewHelpPicture(Pan_Unten, QStringLiteral("Image3"));
  buttons->addWidget(Image3);
  buttons->addStretch(1);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Graph->setAutoDefault(false);
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  Root()->addWidget(Pan_Unten);
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });

  setTabOrder(Ed_X, Ed_Y);
  setTabOrder(Ed_Y, Ed_Z);
  NumberFieldRow row;
  row.fields = Fields();
  row.mask = kVectorFieldMask;
  row.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  row.next = [this](MaskEdit* field) -> QWidget* {
    if (field != Ed_Z) return nullptr;
    // Enter in the last field adds the vector first.
    Btn_UebernehmenClick();
    return Ed_X;
  };
  AddNumberFields(std::move(row));
}

QGroupBox* TForm57::BuildInputGroup() {
  auto* group = new QGroupBox(QStringLiteral("Vector coordinate values"), Pan_Oben);
  group->setObjectName(QStringLiteral("GroupBox1"));
  auto* layout = new QGridLayout(group);
  const char* const captions[3] = {"X:", "Y:", "Z:"};
  const char* const names[3] = {"Ed_X", "Ed_Y", "Ed_Z"};
  MaskEdit** fields[3] = {&Ed_X, &Ed_Y, &Ed_Z};
  for (int i = 0; i < 3; ++i) {
    layout->addWidget(VectorLabel(group, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData(),
                               QString::fromLatin1(captions[i])),
                      i, 0);
    auto* field = new MaskEdit(group);
    field->setObjectName(QString::fromLatin1(names[i]));
    field->setMinimumWidth(110);
    field->setAlignment(Qt::AlignRight);
    *fields[i] = field;
    layout->addWidget(field, i, 1);
  }
  Lb_Werte = new QListWidget(group);
  Lb_Werte->setObjectName(QStringLiteral("Lb_Werte"));
  Lb_Werte->setFocusPolicy(Qt::ClickFocus);
  Lb_Werte->setMinimumHeight(220);
  Lb_Werte->installEventFilter(this);
  layout->addWidget(Lb_Werte, 3, 0, 1, 2);
  auto* count = new QHBoxLayout;
  count->addWidget(VectorLabel(group, "Label4", QStringLiteral("Number of points:")));
  Lbl_Anz = VectorLabel(group, "Lbl_Anz", QStringLiteral("0"));
  count->addWidget(Lbl_Anz);
  count->addStretch(1);
  layout->addLayout(count, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  Btn_Uebernehmen = VectorGroupButton(group, "Btn_Uebernehmen", "&Add");
  Btn_Loeschen = VectorGroupButton(group, "Btn_Loeschen", "&Delete");
  Btn_Alles_Loesch = VectorGroupButton(group, "Btn_Alles_Loesch", "D&elete all");
  Btn_Loeschen->setEnabled(false);
  for (QPushButton* b : {Btn_Uebernehmen, Btn_Loeschen, Btn_Alles_Loesch}) buttons->addWidget(b);
  layout->addLayout(buttons, 5, 0, 1, 2);
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_UebernehmenClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Alles_Loesch, &QPushButton::clicked, this, [this] { Btn_Alles_LoeschClick(); });
  return group;
}

QGroupBox* TForm57::BuildResultGroup() {
  auto* group = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  group->setObjectName(QStringLiteral("GroupBox3"));
  auto* layout = new QGridLayout(group);
  Lbl_Betrag = VectorLabel(group, "Lbl_Betrag", QStringLiteral("Absolute value of resulting vector:"));
  Lbl_Res = VectorLabel(group, "Lbl_Res");
  layout->addWidget(Lbl_Betrag, 0, 0, 1, 4);
  layout->addWidget(Lbl_Res, 1, 1, 1, 3);
  Lbl_Winkel = VectorLabel(group, "Lbl_Winkel", QStringLiteral("Angles of the resulting vector:"));
  layout->addWidget(Lbl_Winkel, 2, 0, 1, 4);
  Lbl_alpha = VectorLabel(group, "Lbl_alpha", QStringLiteral("α:"));
  Lbl_beta = VectorLabel(group, "Lbl_beta", QStringLiteral("β:"));
  Lbl_gamma = VectorLabel(group, "Lbl_gamma", QStringLiteral("γ:"));
  Lbl_Res_Alpha = VectorLabel(group, "Lbl_Res_Alpha");
  Lbl_Res_Beta = VectorLabel(group, "Lbl_Res_Beta");
  Lbl_Res_Gamma = VectorLabel(group, "Lbl_Res_Gamma");
  const std::array<QLabel*, 3> greek = {Lbl_alpha, Lbl_beta, Lbl_gamma};
  const std::array<QLabel*, 3> angles = {Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma};
  for (int i = 0; i < 3; ++i) {
    layout->addWidget(greek[std::size_t(i)], 3 + i, 0);
    layout->addWidget(angles[std::size_t(i)], 3 + i, 1, 1, 3);
  }
  Lbl_Num = VectorLabel(group, "Lbl_Num", QStringLiteral("Numerical Sum:"));
  layout->addWidget(Lbl_Num, 6, 0, 1, 4);
  Lbl_X_Wert = VectorLabel(group, "Lbl_X_Wert");
  Lbl_Y_Wert = VectorLabel(group, "Lbl_Y_Wert");
  Lbl_Z_Wert = VectorLabel(group, "Lbl_Z_Wert");
  const std::array<QLabel*, 3> sums = {Lbl_X_Wert, Lbl_Y_Wert, Lbl_Z_Wert};
  const char* const axes[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    const auto k = std::size_t(i);
    Lbl_Axis[k] = VectorLabel(group, QStringLiteral("Lbl_%1").arg(QLatin1String(axes[i])).toLatin1().constData(),
                           QString::fromLatin1(axes[i]));
    Lbl_Ges[k] = VectorLabel(group, QStringLiteral("Lbl_Ges_%1").arg(i + 1).toLatin1().constData(),
                          QStringLiteral("com."));
    QFont small = Lbl_Ges[k]->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    Lbl_Ges[k]->setFont(small);
    Lbl_Dopp_Pkt[k] = VectorLabel(group, QStringLiteral("Lbl_Dopp_Pkt_%1").arg(i + 1).toLatin1().constData(),
                               QStringLiteral(":"));
    layout->addWidget(Lbl_Axis[k], 7 + i, 0);
    layout->addWidget(Lbl_Ges[k], 7 + i, 1);
    layout->addWidget(Lbl_Dopp_Pkt[k], 7 + i, 2);
    layout->addWidget(sums[k], 7 + i, 3);
  }
  layout->setColumnStretch(3, 1);
  for (QLabel* value : {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma, Lbl_X_Wert, Lbl_Y_Wert, Lbl_Z_Wert}) {
    value->setMinimumWidth(120);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  group->setMinimumWidth(260);
  return group;
}

void TForm57::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1 numerically"), [this] { Beispiel1Click(); });
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &2 numerically"), [this] { Beispiel3Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &1 graphically"), [this] { Beispiel2Click(); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example &2 graphically"), [this] { Beispiel4Click(); });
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

void TForm57::StartState() {
  LayoutPresetNumber = 0;
  BlackBackground = 0;
  SetDecimalEditMasks(Fields(), kVectorFieldMask);
  for (MaskEdit* field : Fields()) field->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(Fields());
  StartAtOrigin = 1;
  chain_.Clear();
  ClearResults();
  SetControlsVisible(false, ResultCaptions());
  // Graph waits for the first vector.
  Btn_Graph->setEnabled(false);
  PublishChain();
}

QList<QWidget*> TForm57::ResultCaptions() const {
  QList<QWidget*> captions = {Lbl_Betrag, Lbl_Winkel, Lbl_alpha, Lbl_beta, Lbl_gamma, Lbl_Num};
  for (QLabel* l : Lbl_Axis) captions << l;
  captions << Lbl_X_Wert << Lbl_Y_Wert << Lbl_Z_Wert;
  for (QLabel* l : Lbl_Ges) captions << l;
  for (QLabel* l : Lbl_Dopp_Pkt) captions << l;
  return captions;
}

bool TForm57::eventFilter(QObject* watched, QEvent* event) {
  // The list passes the focus on to the first field.
  if (watched == Lb_Werte && event->type() == QEvent::FocusIn) {
    FocusFirstField();
    return false;
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

void TForm57::FocusList() {
  // The field being typed in is aligned before it is read, as leaving it does.
  LeaveFocusedField();
  if (Lb_Werte->isVisible() && Lb_Werte->isEnabled()) Lb_Werte->setFocus(Qt::OtherFocusReason);
}

void TForm57::FocusFirstField() {
  if (!Ed_X->isVisible() || !Ed_X->isEnabled()) return;
  // The next vector is typed over the field, as after Tab.
  Ed_X->setFocus(Qt::TabFocusReason);
  Ed_X->selectAll();
}

void TForm57::ShowSums() {
  const QStringList sums = chain_.SumTexts();
  Lbl_X_Wert->setText(sums[0]);
  Lbl_Y_Wert->setText(sums[1]);
  Lbl_Z_Wert->setText(sums[2]);
}

void TForm57::ShowResults(const ChainResultTexts& texts) {
  Lbl_Res->setText(texts.length);
  Lbl_Res_Alpha->setText(texts.alpha);
  Lbl_Res_Beta->setText(texts.beta);
  Lbl_Res_Gamma->setText(texts.gamma);
}

void TForm57::ClearResults() { ClearNamedControls(this, {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma}); }

void TForm57::PublishChain() const {
  ChainPointsX = chain_.PointsX();
  ChainPointsY = chain_.PointsY();
  ChainPointsZ = chain_.PointsZ();
}

void TForm57::Btn_UebernehmenClick() {
  FocusList();
  const QList<MaskEdit*> fields = Fields();
  AlignMaskEditTexts(fields);
  QStringList texts;
  double values[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::optional<double> value = ReadFieldNumber(fields[i]);
    if (!value) return;
    texts << fields[i]->Text().trimmed();
    values[i] = *value;
  }
  const ChainAdd added = chain_.Add({values[0], values[1], values[2]});
  if (added == ChainAdd::ZeroVector) {
    ShowCatalogMessage(93, {QString()}, MsgInformation);
    return;
  }
  Btn_Graph->setEnabled(true);
  Btn_Loeschen->setEnabled(true);
  SetControlsVisible(true, ResultCaptions());
  if (added == ChainAdd::Full) {
    ShowCatalogMessage(62, {QString()}, MsgError);
    return;
  }
  Lbl_Anz->setText(IntegerText(chain_.Count() + 1));
  if (chain_.Count() == 1)
    for (int i = 0; i < 3; ++i) AddAlignedNumber(Lb_Werte, 0, ListZeroText(), kVectorListColumn, kVectorListDecimals);
  Lb_Werte->addItem(QStringLiteral("+"));
  for (const QString& text : texts) AddAlignedNumber(Lb_Werte, 0, text, kVectorListColumn, kVectorListDecimals);
  ShowSums();
  ShowResults(chain_.ResultTexts());
  Cb_Ursprung->setEnabled(Lb_Werte->count() == 0);
  PublishChain();
  FocusFirstField();
}

void TForm57::RemoveLastListLines() {
  const int remove = StartAtOrigin == 1 && Lb_Werte->count() == 7 ? 7 : 4;
  for (int i = 0; i < remove && Lb_Werte->count() > 0; ++i) delete Lb_Werte->takeItem(Lb_Werte->count() - 1);
}

void TForm57::Btn_LoeschenClick() {
  FocusList();
  if (chain_.Empty()) return;
  chain_.DeleteLast();
  ShowSums();
  if (!chain_.Empty()) ShowResults(chain_.ResultTexts());
  RemoveLastListLines();
  const bool empty = Lb_Werte->count() == 0;
  if (empty) {
    Btn_Graph->setEnabled(false);
    Btn_Loeschen->setEnabled(false);
    ClearResults();
    SetControlsVisible(false, ResultCaptions());
  }
  Cb_Ursprung->setEnabled(empty);
  Lbl_Anz->setText(empty ? QStringLiteral("0") : IntegerText(chain_.Count() + 1));
  PublishChain();
}

void TForm57::Btn_Alles_LoeschClick() {
  Cb_Ursprung->setEnabled(true);
  chain_.Clear();
  Lb_Werte->clear();
  SetDecimalEditMasks(Fields(), kVectorFieldMask);
  StartAtOrigin = Cb_Ursprung->isChecked() ? 1 : 0;
  ClearNamedControls(this, {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma, Lbl_X_Wert, Lbl_Y_Wert, Lbl_Z_Wert,
                            Lbl_Anz});
  for (MaskEdit* field : Fields()) field->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(Fields());
  Lbl_Anz->setText(QStringLiteral("0"));
  Btn_Graph->setEnabled(false);
  Btn_Loeschen->setEnabled(false);
  PublishChain();
}

void TForm57::Btn_GraphClick() {
  LeaveFocusedField();
  if (chain_.Empty()) return;
  PublishChain();
  CubeHalfSize = chain_.CubeHalfSize();
  MaxVectorLength = chain_.MaxVectorLength();
  RangeInput = std::abs(CubeHalfSize);
  CubeScale = CubeHalfSize != 0 ? 2 / CubeHalfSize : 2;
  PointScale = CubeScale;
  SceneCode = StartAtOrigin == 1 ? 1 : 2;
  if (LayoutPresetNumber == 0) {
    // The example colours: white arrows with yellow second colour on a green-walled frame.
    HandOverDisplaySettings({QStringLiteral("VektAdd"), true, 65535, 32768, 32768, 1, 3}, 0, 0);
    if (Example3DActive == 1 && BlackBackground == 1) BackgroundColour[1] = BackgroundColour[2] = 0;
  }
  CoordRange = RangeInput;
  OpenViewer();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TForm57::NumericExample(const std::array<std::array<const char*, 3>, 3>& vectors) {
  Lb_Werte->clear();
  Cb_Ursprung->setChecked(true);
  StartAtOrigin = 1;
  ClearResults();
  chain_.Clear();
  for (const auto& v : vectors) {
    SetDecimalEditMasks(Fields(), kVectorFieldMask);
    for (int i = 0; i < 3; ++i) Fields()[i]->SetText(QString::fromLatin1(v[std::size_t(i)]));
    AlignMaskEditTextsOrZero(Fields());
    Btn_UebernehmenClick();
  }
}

void TForm57::Beispiel1Click() { NumericExample({{{"-3", "-4", "2"}, {"2", "-1", "2"}, {"-3", "-5", "-10"}}}); }

void TForm57::Beispiel3Click() { NumericExample({{{"1", "1", "2"}, {"2", "1", "-2"}, {"-3", "-5", "-10"}}}); }

void TForm57::Beispiel2Click() {
  Example3DActive = 1;
  Beispiel1Click();
  Btn_GraphClick();
}

void TForm57::Beispiel4Click() {
  Example3DActive = 1;
  Beispiel3Click();
  Btn_GraphClick();
}

void TForm57::GraphAutosimulation1Click() {
  DisplayPreset p;
  p.example3D = true;
  p.presetGraphRequest = true;
  p.simulationRequest = true;
  p.showMainAxes = 0;
  p.showAxes = 1;
  p.frameMode = 3;
  p.frameVisible = 1;
  RunDisplayPreset(p, HighColour, LayoutPresetNumber, [this] { Beispiel2Click(); });
}

void TForm57::RunLayout(int layout) {
  if (layout == 3) {
    struct BlackBackgroundDuring {
      quint8& flag;
      explicit BlackBackgroundDuring(quint8& f) : flag(f) { flag = 1; }
      ~BlackBackgroundDuring() { flag = 0; }
    } black(BlackBackground);
    DisplayPreset p;
    p.example3D = true;
    p.presetGraphRequest = true;
    p.showMainAxes = 0;
    p.showAxes = 0;
    p.frameMode = 3;
    p.frameVisible = 1;
    RunDisplayPreset(p, HighColour, LayoutPresetNumber, [this] { Beispiel2Click(); });
    return;
  }
  const TColor white = 16777215;
  DisplayPreset p = LayoutLook();
  p.object1 = white;
  p.object2 = white;
  std::optional<quint8> gridDuring, gridAfter;
  bool scaleTextStays = false;
  const auto frameFill = [&p](TColor c) { p.frameFillHigh = p.frameFillLow = c; };
  switch (layout) {
    case 1:
      p.presetLayout = 5;
      p.showScaleText = 1;
      gridDuring = 0;
      frameFill(8421504);
      break;
    case 2:
      p.presetLayout = 6;
      p.showScaleText = 1;
      p.showValues = 1;
      gridDuring = 1;
      gridAfter = 0;
      frameFill(255);
      p.backgroundHigh1 = p.backgroundHigh2 = 8388608;
      break;
    case 4:
      p.presetLayout = 2;
      p.showScaleText = 1;
      frameFill(8388608);
      break;
    case 5:
      p.presetLayout = 3;
      p.showScaleText = 0;
      frameFill(32768);
      p.showAxes = 1;
      break;
    case 6:
      p.presetLayout = 4;
      p.showScaleText = 0;
      p.showValues = 1;
      frameFill(8388608);
      p.frameColour = white;
      p.frameMode = 2;
      break;
    case 7:
      p.presetLayout = 5;
      p.showValues = 1;
      frameFill(16711680);
      p.showAxes = 1;
      scaleTextStays = true;
      break;
    case 8:
      p.presetLayout = 1;
      p.showScaleText = 0;
      frameFill(16711680);
      p.object2.reset();
      p.frameVisible = 0;
      p.frameMode = 0;
      break;
    default:
      return;
  }
  // Layout 7 shows the scale texts and leaves them on.
  if (scaleTextStays) ShowScaleText = 1;
  const PlaneGridDuring grid(gridDuring, gridAfter);
  RunDisplayPreset(p, HighColour, LayoutPresetNumber, [this] { Beispiel4Click(); });
}

}  // namespace kv
