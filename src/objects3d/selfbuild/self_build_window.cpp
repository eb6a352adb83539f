#include "objects3d/selfbuild/self_build_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "core/edit_masks.h"
#include "core/file_messages.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "objects3d/selfbuild/self_build_files.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"

namespace kv {

QPointer<TForm3> Form3;

namespace {

const QString kCoordinateMask = QStringLiteral("#9999,999;1; ");
const QString kRangeMask = QStringLiteral("9999,99;1; ");
const QString kStartCaption = QStringLiteral("3D - Selfbuild  I");

TopicWindowRow SelfBuildWindowRow() {
  TopicWindowRow row = NamedTopicWindowRow(kSelfBuildWindow, kStartCaption, QStringLiteral(" 3D - Selfbuild"));
  row.statusMoments = kStatusAtActivation;
  row.helpContext = 5300;
  row.layoutShift = 20;
  row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Chb_NeuNum", "Ed_X_1", "Ed_Y_1",
                     "Ed_Z_1",    "Ed_X_2",    "Ed_Y_2",    "Ed_Z_2",     "Lb_Koord"};
  return row;
}

MaskEdit* NumberField(QWidget* parent, const char* name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setAlignment(Qt::AlignRight);
  field->setMinimumWidth(90);
  return field;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// The value of a display key of section "Self", when it or its start-up default gives one.
template <class T>
void ReadKey(const char* key, T& target) {
  if (const std::optional<qint64> v = SceneKeyNumber(QStringLiteral("Self"), QString::fromLatin1(key))) target = T(*v);
}
void ReadFlag(const char* key, quint8& target) {
  if (const std::optional<qint64> v = SceneKeyNumber(QStringLiteral("Self"), QString::fromLatin1(key)))
    target = *v != 0;
}

// Leaving a field aligns it, unless it holds no digit: a lone sign or separator stays as typed, so
// that the command reading it reports it instead of taking a 0.
void AlignHoldingDigits(MaskEdit* field) {
  const QString text = field->Text();
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) AlignMaskEditTexts({field});
}

}  // namespace

TForm3::TForm3(QWidget* parent) : TopicWindowFrame(SelfBuildWindowRow(), parent), table_(SelfBuildPointsMode != 0) {
  BuildControls();
  BuildMenus();
}

// The table lives as long as its window.
TForm3::~TForm3() { table_.DeleteAll(); }

QList<MaskEdit*> TForm3::CoordinateFields() const {
  if (PointsMode()) return {Ed_X_1, Ed_Y_1, Ed_Z_1};
  return {Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2};
}

void TForm3::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* upper = new QHBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);

  Groupbox1 = new QGroupBox(QStringLiteral("Point coordinates"), Pan_Oben);
  Groupbox1->setObjectName(QStringLiteral("Groupbox1"));
  auto* coordinates = new QGridLayout(Groupbox1);
  Label9 = Caption(Groupbox1, "Label9", "X1:");
  Label3 = Caption(Groupbox1, "Label3", "Y1:");
  Label4 = Caption(Groupbox1, "Label4", "Z1:");
  Label5 = Caption(Groupbox1, "Label5", "X2:");
  Label7 = Caption(Groupbox1, "Label7", "Y2:");
  Label6 = Caption(Groupbox1, "Label6", "Z2:");
  Ed_X_1 = NumberField(Groupbox1, "Ed_X_1");
  Ed_Y_1 = NumberField(Groupbox1, "Ed_Y_1");
  Ed_Z_1 = NumberField(Groupbox1, "Ed_Z_1");
  Ed_X_2 = NumberField(Groupbox1, "Ed_X_2");
  Ed_Y_2 = NumberField(Groupbox1, "Ed_Y_2");
  Ed_Z_2 = NumberField(Groupbox1, "Ed_Z_2");
  QLabel* firstLabels[] = {Label9, Label3, Label4};
  QLabel* secondLabels[] = {Label5, Label7, Label6};
  MaskEdit* first[] = {Ed_X_1, Ed_Y_1, Ed_Z_1};
  MaskEdit* second[] = {Ed_X_2, Ed_Y_2, Ed_Z_2};
  for (int r = 0; r < 3; ++r) {
    coordinates->addWidget(firstLabels[r], r, 0);
    coordinates->addWidget(first[r], r, 1);
    coordinates->addWidget(secondLabels[r], r, 2);
    coordinates->addWidget(second[r], r, 3);
  }
  upper->addWidget(Groupbox1, 1);

  Groupbox2 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  Groupbox2->setObjectName(QStringLiteral("Groupbox2"));
  auto* display = new QGridLayout(Groupbox2);
  Chb_Koord_Selbstdef = new QCheckBox(QStringLiteral("Coordinate range"), Groupbox2);
  Chb_Koord_Selbstdef->setObjectName(QStringLiteral("Chb_Koord_Selbstdef"));
  Ed_Koordmax = NumberField(Groupbox2, "Ed_Koordmax");
  Ed_Koordmax->setMinimumWidth(70);
  Ed_Koordmax->setAccessibleName(QStringLiteral("Coordinate range"));
  Lbl_Punkt = Caption(Groupbox2, "Lbl_Punkt", "Point size:");
  Sp_Punkt = new QSpinBox(Groupbox2);
  Sp_Punkt->setObjectName(QStringLiteral("Sp_Punkt"));
  Sp_Punkt->setRange(1, 5);
  Sp_Punkt->setValue(3);
  // The size is chosen with the arrows only.
  if (auto* text = Sp_Punkt->findChild<QLineEdit*>()) text->setReadOnly(true);
  Chb_Text = new QCheckBox(QStringLiteral("Mark points"), Groupbox2);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  Chb_Koord = new QCheckBox(QStringLiteral("Show coordinates"), Groupbox2);
  Chb_Koord->setObjectName(QStringLiteral("Chb_Koord"));
  display->addWidget(Chb_Koord_Selbstdef, 0, 0);
  display->addWidget(Ed_Koordmax, 0, 1);
  display->addWidget(Lbl_Punkt, 1, 0);
  display->addWidget(Sp_Punkt, 1, 1);
  display->addWidget(Chb_Text, 2, 0);
  display->addWidget(Chb_Koord, 2, 1);
  upper->addWidget(Groupbox2);
  Root()->addWidget(Pan_Oben);

  auto* middle = new QHBoxLayout;
  Lb_Koord = new QListWidget(this);
  Lb_Koord->setObjectName(QStringLiteral("Lb_Koord"));
  Lb_Koord->setMinimumHeight(220);
  Lb_Koord->setUniformItemSizes(true);
  SetListTabWidth(Lb_Koord, 170);
  middle->addWidget(Lb_Koord);
  auto* buttons = new QVBoxLayout;
  Btn_Uebernehmen = Button(this, "Btn_Uebernehmen", "&Add");
  Btn_Loeschen = Button(this, "Btn_Loeschen", "&Delete");
  Btn_Ersetzen = Button(this, "Btn_Ersetzen", "&Replace");
  Btn_Alles_Loesch = Button(this, "Btn_Alles_Loesch", "De&lete all");
  for (QPushButton* b : {Btn_Uebernehmen, Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) buttons->addWidget(b);
  Groupbox3 = new QGroupBox(QStringLiteral("Numbering"), this);
  Groupbox3->setObjectName(QStringLiteral("Groupbox3"));
  auto* numbering = new QVBoxLayout(Groupbox3);
  Btn_NeuNUm = Button(Groupbox3, "Btn_NeuNUm", "&New numbering");
  Chb_NeuNum = new QCheckBox(QStringLiteral("New numbering automatically"), Groupbox3);
  Chb_NeuNum->setObjectName(QStringLiteral("Chb_NeuNum"));
  numbering->addWidget(Btn_NeuNUm);
  numbering->addWidget(Chb_NeuNum);
  buttons->addWidget(Groupbox3);
  buttons->addStretch(1);
  middle->addLayout(buttons);
  middle->addStretch(1);
  Root()->addLayout(middle, 1);

  Rb_Linien = new QRadioButton(QStringLiteral("Lines"), this);
  Rb_Linien->setObjectName(QStringLiteral("Rb_Linien"));
  Rb_Punkte = new QRadioButton(QStringLiteral("Points"), this);
  Rb_Punkte->setObjectName(QStringLiteral("Rb_Punkte"));
  Rb_Linien->setVisible(false);
  Rb_Punkte->setVisible(false);

  auto* bottom = new QHBoxLayout;
  Image3 = NewHelpPicture(this, QStringLiteral("Image3"));
  bottom->addWidget(Image3);
  bottom->addStretch(1);
  Btn_Graph = Button(this, "Btn_Graph", "&Graph");
  bottom->addWidget(Btn_Graph);
  Btn_Abbruch = Btn_Fertig;
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  Btn_Abbruch->setAutoDefault(false);
  bottom->addWidget(Btn_Abbruch);
  Root()->addLayout(bottom);

  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_Uebernehmen_oldClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_Loeschen_oldClick(); });
  connect(Btn_Ersetzen, &QPushButton::clicked, this, [this] { Btn_Ersetzen_oldClick(); });
  connect(Btn_Alles_Loesch, &QPushButton::clicked, this, [this] { Btn_Alles_LoeschClick(); });
  connect(Btn_NeuNUm, &QPushButton::clicked, this, [this] { Btn_NeuNUm_oldClick(); });
  connect(Chb_NeuNum, &QCheckBox::clicked, this, [this] { Chb_NeuNumClick(); });
  connect(Chb_Text, &QCheckBox::toggled, this, [this] { Chb_TextClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Lb_Koord, &QListWidget::currentRowChanged, this, [this](int row) { table_.Select(row); });

  NumberFieldRow coordinatesRow;
  coordinatesRow.fields = {Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2};
  coordinatesRow.mask = kCoordinateMask;
  coordinatesRow.leave = AlignHoldingDigits;
  coordinatesRow.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Z_2 ? Ed_X_1 : nullptr; };
  AddNumberFields(coordinatesRow);
  NumberFieldRow rangeRow;
  rangeRow.fields = {Ed_Koordmax};
  rangeRow.mask = kRangeMask;
  rangeRow.leave = AlignHoldingDigits;
  AddNumberFields(rangeRow);
  setTabOrder(Ed_X_1, Ed_Y_1);
  setTabOrder(Ed_Y_1, Ed_Z_1);
  setTabOrder(Ed_Z_1, Ed_X_2);
  setTabOrder(Ed_X_2, Ed_Y_2);
  setTabOrder(Ed_Y_2, Ed_Z_2);
}

void TForm3::BuildMenus() {
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("M_Neu"), QStringLiteral("New"), [this] { M_NeuClick(); });
  AddItem(file, QStringLiteral("Dateiffnen1"), QStringLiteral("Open"), [this] { Dateiffnen1Click(); });
  AddItem(file, QStringLiteral("Dateispeichernunter1"), QStringLiteral("Save"), [this] { Dateispeichernunter1Click(); });
  file->addSeparator();
  AddItem(file, QStringLiteral("Beenden1"), QStringLiteral("Exit"), [this] { Beenden1Click(); });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  const struct {
    const char* name;
    const char* caption;
    SelfBuildExample example;
  } items[] = {{"Beispiel11", "Example &1", SelfBuildExample::Pyramid},
               {"Beispiel21", "Example &2", SelfBuildExample::House},
               {"Beispiel31", "Example &3", SelfBuildExample::LineCone},
               {"Beispiel41", "Example &1", SelfBuildExample::EightPoints},
               {"Beispiel51", "Example &2", SelfBuildExample::PointCircle},
               {"Beispiel61", "Example &3", SelfBuildExample::PointCone}};
  for (int i = 0; i < 6; ++i) {
    if (i == 3) {
      QAction* separator = examples->addSeparator();
      separator->setObjectName(QStringLiteral("N3"));
      separator->setVisible(false);
    }
    const SelfBuildExample example = items[i].example;
    QAction* item = AddItem(examples, QString::fromLatin1(items[i].name), QString::fromLatin1(items[i].caption),
                            [this, example] { RunExample(example); });
    item->setVisible(SelfBuildExampleSettingsOf(example).pointsMode == PointsMode());
  }

  QMenu* examplesII = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(examplesII, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"),
          [this] { GraphAutosimulation1Click(); });
  AddItem(examplesII, QStringLiteral("GraphAutosimulation2"), QStringLiteral("Graph - &Autosimulation"),
          [this] { GraphAutosimulation2Click(); })
      ->setVisible(false);
  examplesII->addSeparator();
  for (const SelfBuildLayout& layout : SelfBuildLayouts())
    AddItem(examplesII, QString::fromLatin1(layout.name), QString::fromLatin1(layout.caption),
            [this, &layout] { RunLayout(layout); });
  examplesII->menuAction()->setVisible(!PointsMode());

  QMenu* print = AddMenu(QStringLiteral("Drucken2"), QStringLiteral("&Print"));
  AddItem(print, QStringLiteral("Drucken1"), QStringLiteral("Print preview"), [this] { Drucken1Click(); });
  print->addSeparator();
  AddItem(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
          [this] { InZwischenablagekopieren1Click(); });
  AddItem(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
          [this] { Fensterausdrucken1Click(); });
  AddHelpItem();
}

void TForm3::StartState() {
  DarkLayout = LayoutPresetActive = BaseCircleOnly = 0;
  setWindowTitle(kStartCaption);
  SetDecimalEditMasks({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2}, kCoordinateMask);
  SetDecimalEditMasks({Ed_Koordmax}, kRangeMask);
  Ed_Koordmax->SetText(QStringLiteral("5"));
  ExampleInProgress = FileKnown = TablesModified = 0;
  SelfBuildFileName.clear();
  Rb_Linien->setChecked(!PointsMode());
  Rb_Punkte->setChecked(PointsMode());
  EnterMode();
  // The design size, 150 pixels narrower for points, and the 20 pixels the layout adds.
  resize(PointsMode() ? 728 - 150 : 728, 457 + 20);
}

void TForm3::EnterMode() {
  const bool points = PointsMode();
  SetControlsVisible(!points, {Ed_X_2, Ed_Y_2, Ed_Z_2, Label5, Label7, Label6});
  Label9->setText(points ? QStringLiteral("X:") : QStringLiteral("X1:"));
  Label3->setText(points ? QStringLiteral("Y:") : QStringLiteral("Y1:"));
  Label4->setText(points ? QStringLiteral("Z:") : QStringLiteral("Z1:"));
  Lb_Koord->setFixedWidth(points ? 345 : 545);
  table_.DeleteAll();
  ShowLines();
  ResetFields({}, false);
  SetControlsVisible(points, {Lbl_Punkt, Sp_Punkt, Chb_Text});
  Chb_Koord->setVisible(points && Chb_Text->isChecked());
  EnableTableButtons(false);
}

void TForm3::ResetFields(const QString& rangeText, bool firstThreeOnly) {
  const QList<MaskEdit*> all{Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2};
  SetDecimalEditMasks(all, kCoordinateMask);
  SetDecimalEditMasks({Ed_Koordmax}, kRangeMask);
  if (!rangeText.isEmpty()) Ed_Koordmax->PlaceText(DecimalToLocale(rangeText));
  for (qsizetype i = 0; i < all.size(); ++i)
    if (!firstThreeOnly || i < 3) all[i]->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(all);
  AlignMaskEditTextsOrZero({Ed_Koordmax});
}

void TForm3::ShowLines() {
  {
    const QSignalBlocker blocker(Lb_Koord);
    Lb_Koord->clear();
    Lb_Koord->addItems(table_.Lines());
  }
  if (table_.Selected() >= 0) Lb_Koord->setCurrentRow(table_.Selected());
}

void TForm3::EnableTableButtons(bool enabled) {
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_NeuNUm}) b->setEnabled(enabled);
}

void TForm3::UpdateEditButtons() {
  if (table_.Count() == 0) {
    EnableTableButtons(false);
    return;
  }
  for (QPushButton* b : {Btn_Uebernehmen, Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->setEnabled(true);
  Btn_NeuNUm->setEnabled(!Chb_NeuNum->isChecked());
  table_.Select(0);
  Lb_Koord->setCurrentRow(0);
}

void TForm3::FocusUpperPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

bool TForm3::event(QEvent* event) {
  const bool handled = TopicWindowFrame::event(event);
  // Only the activation that shows the window: a later one (a message closing) keeps a refused field's focus.
  if (event->type() == QEvent::Show) panelFocusPending_ = true;
  if (event->type() == QEvent::WindowActivate && std::exchange(panelFocusPending_, false)) FocusUpperPanel();
  return handled;
}

std::optional<SelfBuildEntry> TForm3::ReadEntry() {
  const QList<MaskEdit*> fields = CoordinateFields();
  for (MaskEdit* field : fields)
    if (!ReadFieldNumber(field)) return std::nullopt;
  AlignMaskEditTexts({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2});
  std::array<QString, 6> texts;
  for (qsizetype i = 0; i < fields.size(); ++i) texts[std::size_t(i)] = StripBlanks(fields[i]->Text());
  SelfBuildEntry entry = MakeSelfBuildEntry(texts);
  if (PointsMode())
    for (std::size_t c = 3; c < 6; ++c) entry.values[c] = 0;
  return entry;
}

void TForm3::Btn_Uebernehmen_oldClick() {
  const std::optional<SelfBuildEntry> entry = ReadEntry();
  if (!entry) return;
  const int before = table_.Count();
  switch (table_.Add(*entry)) {
    case SelfBuildTable::AddResult::SameEnds:
      ShowCatalogMessage(205, {QStringLiteral("no straight line segment")}, MsgError);
      return;
    case SelfBuildTable::AddResult::Full:
      ShowCatalogMessage(138, {QString::number(kSelfBuildAddLimit)}, MsgError);
      return;
    case SelfBuildTable::AddResult::Added: break;
  }
  TablesModified = 1;
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->setEnabled(true);
  if (!Chb_NeuNum->isChecked() && before >= 1) Btn_NeuNUm->setEnabled(true);
  Lb_Koord->addItem(table_.Lines().last());
  Lb_Koord->setCurrentRow(table_.Selected());
  FocusUpperPanel();
}

void TForm3::Btn_Loeschen_oldClick() {
  if (table_.Count() == 0 || table_.Selected() < 0) return;
  TablesModified = 1;
  AlignMaskEditTexts({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2});
  if (table_.Count() == 1) EnableTableButtons(false);
  const int k = table_.Selected();
  const bool renumber = Chb_NeuNum->isChecked();
  table_.Delete(renumber);
  if (renumber) {
    ShowLines();
  } else {
    const QSignalBlocker blocker(Lb_Koord);
    delete Lb_Koord->takeItem(k);
  }
  if (table_.Count() > 0) Lb_Koord->setCurrentRow(table_.Selected());
  FocusUpperPanel();
}

void TForm3::Btn_Ersetzen_oldClick() {
  const std::optional<SelfBuildEntry> entry = ReadEntry();
  if (!entry) return;
  const SelfBuildTable::ReplaceResult result = table_.Replace(*entry);
  if (result == SelfBuildTable::ReplaceResult::SameEnds) {
    ShowCatalogMessage(205, {QStringLiteral("no straight line segment")}, MsgError);
    return;
  }
  TablesModified = 1;
  if (result == SelfBuildTable::ReplaceResult::NoSelection) return;
  const int k = table_.Selected();
  if (QListWidgetItem* item = Lb_Koord->item(k)) item->setText(table_.Lines()[k]);
  Lb_Koord->setCurrentRow(k);
  FocusUpperPanel();
}

void TForm3::Btn_Alles_LoeschClick() {
  TablesModified = 1;
  AlignMaskEditTextsOrZero({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2});
  table_.DeleteAll();
  ShowLines();
  EnableTableButtons(false);
  FocusUpperPanel();
}

void TForm3::Btn_NeuNUm_oldClick() {
  if (table_.Selected() < 0) return;
  table_.Renumber();
  ShowLines();
}

void TForm3::Chb_NeuNumClick() {
  Btn_NeuNUm->setEnabled(!Chb_NeuNum->isChecked() && table_.Count() > 0);
}

void TForm3::Chb_TextClick() { Chb_Koord->setVisible(PointsMode() && Chb_Text->isChecked()); }

void TForm3::ReadDisplaySettings() {
  ReadKey("RahmenColor", FrameColour);
  ReadKey("RahmenColor2", FrameColour2);
  ReadKey("RahmenFillColor", FrameFillColour);
  ReadKey("TextColor", TextColour);
  ReadFlag("Textshow", ShowScaleText);
  if (!Example3DActive) {
    ReadKey("SkalColor", AxisColour);
    ReadKey("HintergrundColor1", BackgroundColour[1]);
    ReadKey("HintergrundColor2", BackgroundColour[2]);
    ReadKey("ObjektColor1", ObjectColour[1]);
  } else {
    WriteSelfBuildExampleColours(DarkLayout != 0);
  }
  if (ExampleInProgress) ShowScaleText = 1;
  if (!Example3DActive && !PresetGraphRequest) {
    ReadFlag("HA", ShowMainAxes);
    ReadFlag("Scal", ShowAxes);
    ReadKey("Rahmenart", FrameMode);
    FrameVisible = FrameMode != 0;
  }
}

void TForm3::Btn_GraphClick() {
  if (table_.Count() == 0) {
    ShowCatalogMessage(139, {}, MsgError);
    return;
  }
  AlignMaskEditTexts({Ed_Koordmax});
  if (const std::optional<QString> bad = SelfBuildFirstNonNumber(PointsMode())) {
    ShowInvalidNumberMessage(*bad);
    return;
  }
  std::optional<double> field;
  if (Chb_Koord_Selbstdef->isChecked() && !(field = ReadFieldNumber(Ed_Koordmax))) return;
  const SelfBuildRange range = SelfBuildRangeOf(SelfBuildLargestValue(PointsMode()), field);
  if (range.fieldText) {
    SetNumberTextOrWhole(Ed_Koordmax, *range.fieldText, range.range);
    AlignMaskEditTexts({Ed_Koordmax});
  }
  HandOverSelfBuildFrame(range.range, 107);
  if (!LayoutPresetActive) ReadDisplaySettings();
  CoordRange = RangeInput;
  OpenViewer();
}

void TForm3::RunExample(SelfBuildExample example) {
  const SelfBuildExampleSettings& s = SelfBuildExampleSettingsOf(example);
  if (s.pointsMode != PointsMode()) return;
  const bool cone = s.sceneCode == 108;
  if (cone && PointsMode()) {
    BaseCircleOnly = example == SelfBuildExample::PointCircle;
    table_.DeleteAll();
    Sp_Punkt->setValue(2);
    Chb_Text->setChecked(BaseCircleOnly != 0);
    Chb_Koord->setChecked(false);
  } else if (s.checkRange) {
    Chb_Koord_Selbstdef->setChecked(true);
  }
  if (!cone && PointsMode()) {
    Sp_Punkt->setValue(s.pointSize);
    Chb_Text->setChecked(s.markPoints);
    Chb_Koord->setChecked(s.showCoordinates);
  }
  Chb_TextClick();
  const QPointer<TForm3> guard(this);
  ExampleInProgress = 1;
  Example3DActive = 1;
  if (cone) TablesModified = 0;
  Btn_Alles_LoeschClick();
  EnableTableButtons(true);
  table_.Fill(SelfBuildExampleEntries(example), EntryLineForm::First);
  ShowLines();
  ResetFields(s.rangeText, PointsMode());
  if (cone) {
    // The example has just written its range into the field.
    const double range = NumberFromText(StripBlanks(Ed_Koordmax->Text())).value_or(0.0);
    HandOverSelfBuildFrame(range, 108);
    CoordRange = RangeInput;
    WriteSelfBuildConeColours();
    OpenViewer();
  } else {
    Btn_GraphClick();
  }
  if (!guard) return;
  TablesModified = 0;
  ExampleInProgress = 0;
}

void TForm3::RunLayout(const SelfBuildLayout& layout) {
  if (PointsMode()) return;
  if (layout.dark) {
    DarkLayout = 1;
    Example3DActive = 1;
    PresetGraphRequest = 1;
  } else {
    LayoutPresetActive = layout.presetActive;
  }
  WriteSelfBuildLayout(layout);
  RunExample(SelfBuildExample::House);
  LayoutPresetActive = 0;
  if (layout.dark) {
    PresetGraphRequest = 0;
    DarkLayout = 0;
  }
  if (layout.resetsScaleText) ShowScaleText = 0;
}

void TForm3::GraphAutosimulation1Click() {
  if (PointsMode()) return;
  Example3DActive = 1;
  PresetGraphRequest = 1;
  ShowMainAxes = 0;
  ShowAxes = 1;
  FrameMode = 3;
  FrameVisible = 1;
  SimulationRequest = 1;
  RunExample(SelfBuildExample::House);
  SimulationRequest = 0;
  PresetGraphRequest = 0;
}

void TForm3::GraphAutosimulation2Click() {
  if (PointsMode()) return;
  AutoSimulationRequest = 1;
  PresetGraphRequest = 1;
  ShowMainAxes = 0;
  ShowAxes = 0;
  FrameMode = 0;
  FrameVisible = 0;
  SimulationRequest = 1;
  AutoSimulationOn = 1;
  RunExample(SelfBuildExample::House);
  SimulationRequest = 0;
  PresetGraphRequest = 0;
  AutoSimulationOn = 0;
  AutoSimulationRequest = 0;
}

void TForm3::Drucken1Click() {
  SelfbuildPrintFrom.clear();
  SelfbuildPrintTo.clear();
  const int n = table_.Count();
  SelfbuildPrintFrom.reserve(n);
  SelfbuildPrintTo.reserve(n);
  for (int i = 0; i < n; ++i) {
    const SelfBuildEntry e = table_.Entry(i);
    if (PointsMode()) {
      SelfbuildPrintFrom << "Point P" + QString::number(i) + " : (" + e.texts[0] + " | " + e.texts[1] + " | " +
                                e.texts[2] + ")";
      SelfbuildPrintTo << QString();
    } else {
      SelfbuildPrintFrom << "Line from P : (" + e.texts[0] + " | " + e.texts[1] + " | " + e.texts[2] + ")";
      SelfbuildPrintTo << "     to P : (" + e.texts[3] + " | " + e.texts[4] + " | " + e.texts[5] + ")";
    }
  }
  CreateFormOnceMode(Form7, 62);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
  SelfbuildPrintFrom.clear();
  SelfbuildPrintTo.clear();
}

// ---- Files ------------------------------------------------------------------------------------------

void TForm3::SetFileCaption(const QString& fileName) {
  setWindowTitle(" 3D-Selfbuild   [ " + QFileInfo(fileName).fileName() + " ]");
}

bool TForm3::SaveSelfBuildTables(const QString& FileName) {
  if (!WriteSelfBuildFile(FileName, PointsMode())) return false;
  TablesModified = 0;
  return true;
}

bool TForm3::Dateispeichernunter1Click() {
  const QString name = ChooseSelfBuildFileToSave(PointsMode(), QStringLiteral("Save selfbuild file"), this);
  if (name.isEmpty()) return false;
  if (!SaveSelfBuildTables(name)) return false;
  SelfBuildFileName = name;
  SetFileCaption(name);
  FileKnown = 1;
  return true;
}

bool TForm3::Speichern1Click() {
  if (FileKnown) return SaveSelfBuildTables(SelfBuildFileName);
  return Dateispeichernunter1Click();
}

bool TForm3::AskToKeepEntries() {
  return AskToKeepSelfBuildEntries(
      TablesModified != 0, SelfBuildFileName, table_.Count() == 0,
      [this] { return SaveSelfBuildTables(SelfBuildFileName); }, [this] { return Dateispeichernunter1Click(); });
}

void TForm3::M_NeuClick() {
  if (!AskToKeepEntries()) return;
  const quint8 unsaved = TablesModified;
  TablesModified = 0;
  const QString name = ChooseSelfBuildFileToSave(PointsMode(), QStringLiteral("New selfbuild file"), this);
  if (!name.isEmpty()) {
    const QList<QStringList> empty(PointsMode() ? 3 : 6);
    const bool written = PointsMode() ? SaveColumnLists3(name, empty) : SaveColumnLists6(name, empty);
    if (!written) {
      ShowFileNotSavedMessage(name);
      TablesModified = unsaved;
      return;
    }
    FileKnown = 1;
    table_.DeleteAll();
    ShowLines();
    SelfBuildFileName = name;
    SetFileCaption(name);
  }
  UpdateEditButtons();
}

void TForm3::Dateiffnen1Click() {
  if (!AskToKeepEntries()) return;
  const quint8 unsaved = TablesModified;
  TablesModified = 0;
  const QString name = ChooseSelfBuildFileToOpen(PointsMode(), this);
  if (name.isEmpty()) {
    UpdateEditButtons();
    return;
  }
  std::optional<SelfBuildCells> entries = ReadSelfBuildFile(name, PointsMode());
  if (!entries) {
    TablesModified = unsaved;
    return;
  }
  table_.Fill(std::move(*entries), EntryLineForm::File);
  ShowLines();
  FileKnown = 1;
  SelfBuildFileName = name;
  SetFileCaption(name);
  UpdateEditButtons();
}

void TForm3::showEvent(QShowEvent* event) {
  TopicWindowFrame::showEvent(event);
  if (centred_) return;
  centred_ = true;
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm3::closeEvent(QCloseEvent* event) {
  if (TablesModified) {
    const bool kept = AskToKeepSelfBuildEntries(true, SelfBuildFileName, table_.Count() == 0,
                                                [this] { return Speichern1Click(); },
                                                [this] { return Speichern1Click(); });
    if (!kept) {
      event->ignore();
      return;
    }
  }
  TopicWindowFrame::closeEvent(event);
  if (!event->isAccepted()) return;
  table_.DeleteAll();
}

}  // namespace kv
