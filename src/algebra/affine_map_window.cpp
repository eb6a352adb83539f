// The window "Affine maps".
#include "algebra/affine_map_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <utility>

#include "algebra/affine_map_operations_window.h"
#include "algebra/affine_maps.h"
#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "core/canvas_helpers.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"

namespace kv {

QPointer<TForm99> Form99;

namespace {

constexpr int kAffineHelpContext = 3400;
const char kAffineMask[] = "#99999,999;1; ";
constexpr int kReflectionAtOrigin = 9;

struct ExampleFigure {
  QList<QPair<double, double>> points;
  int preset;
};

}  // namespace

TForm99::TForm99(QWidget* parent)
    : AlgebraWindow(kAffineMapWindow.ObjectName(), QStringLiteral("Affine maps"), parent) {
  SetFormHelpContext(this, kAffineHelpContext);
  BuildControls();
  BuildMenus();
  AdjustFormLayout(this, 0, 20, 38,
                   {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                    QStringLiteral("GroupBox4"), QStringLiteral("GroupBox5"), QStringLiteral("Lb_Ausgabe"),
                    QStringLiteral("Lb_Trans_art")});
  FormCreate();
}

void TForm99::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  Pan_oben = new QFrame(this);
  Pan_oben->setObjectName(QStringLiteral("Pan_oben"));
  Pan_oben->setFocusPolicy(Qt::StrongFocus);
  auto* top = new QGridLayout(Pan_oben);
  top->setContentsMargins(0, 0, 0, 0);

  const auto numberEdit = [this](QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(78);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, [edit] { AlignMaskEditTexts({edit}); });
    return edit;
  };

  auto* count = new QGroupBox(Pan_oben);
  count->setObjectName(QStringLiteral("GroupBox1"));
  auto* countLayout = new QVBoxLayout(count);
  countLayout->addWidget(new QLabel(QStringLiteral("Quantity"), count));
  countLayout->addWidget(new QLabel(QStringLiteral("of points:"), count));
  Sp_Punktezahl = new QSpinBox(count);
  Sp_Punktezahl->setObjectName(QStringLiteral("Sp_Punktezahl"));
  Sp_Punktezahl->setRange(1, kAffinePointMax);
  Sp_Punktezahl->setValue(4);
  if (QLineEdit* edit = Sp_Punktezahl->findChild<QLineEdit*>()) edit->setReadOnly(true);
  connect(Sp_Punktezahl, &QSpinBox::valueChanged, this, [this] { Sp_PunktezahlChange(); });
  Sp_Punktezahl->installEventFilter(this);
  countLayout->addWidget(Sp_Punktezahl);
  countLayout->addStretch(1);
  top->addWidget(count, 0, 0);

  auto* points = new QGroupBox(QStringLiteral("Coefficients"), Pan_oben);
  points->setObjectName(QStringLiteral("GroupBox2"));
  auto* pointLayout = new QGridLayout(points);
  for (int i = 0; i < kAffinePointMax; ++i) {
    const int column = (i / 4) * 4, row = i % 4;
    pointLayout->addWidget(new QLabel(AffinePointLetter(i), points), row, column);
    Ed_X[std::size_t(i)] = numberEdit(points, QStringLiteral("Ed_X_%1").arg(i + 1));
    pointLayout->addWidget(Ed_X[std::size_t(i)], row, column + 1);
    pointLayout->addWidget(new QLabel(QStringLiteral(";"), points), row, column + 2);
    Ed_Y[std::size_t(i)] = numberEdit(points, QStringLiteral("Ed_Y_%1").arg(i + 1));
    pointLayout->addWidget(Ed_Y[std::size_t(i)], row, column + 3);
    Ed_X[std::size_t(i)]->setAccessibleName(AffinePointLetter(i) + QStringLiteral(" x"));
    Ed_Y[std::size_t(i)]->setAccessibleName(AffinePointLetter(i) + QStringLiteral(" y"));
  }
  top->addWidget(points, 0, 1, 1, 2);

  auto* map = new QGroupBox(QStringLiteral("Transformation matrix - Column vector"), Pan_oben);
  map->setObjectName(QStringLiteral("GroupBox3"));
  auto* mapLayout = new QGridLayout(map);
  mapLayout->addWidget(new QLabel(QStringLiteral("x'"), map), 0, 0);
  mapLayout->addWidget(new QLabel(QStringLiteral("y'"), map), 1, 0);
  mapLayout->addWidget(new QLabel(QStringLiteral("="), map), 0, 1, 2, 1);
  const char* rotationNames[] = {"LbL_Li_Ob", "LbL_Re_Ob", "LbL_Li_Un", "LbL_Re_Un"};
  const char* rotationTexts[] = {"COS", "-SIN", "SIN", "COS"};
  const char* coefficientNames[] = {"a11", "a12", "a21", "a22"};
  MaskEdit** matrix[] = {&Ed_Matrix_A1, &Ed_Matrix_B1, &Ed_Matrix_A2, &Ed_Matrix_B2};
  const char* matrixNames[] = {"Ed_Matrix_A1", "Ed_Matrix_B1", "Ed_Matrix_A2", "Ed_Matrix_B2"};
  for (int k = 0; k < 4; ++k) {
    const int row = k / 2, column = 2 + (k % 2) * 3;
    auto* label = new QLabel(QString::fromLatin1(rotationTexts[k]), map);
    label->setObjectName(QString::fromLatin1(rotationNames[k]));
    label->hide();
    RotationLabels[std::size_t(k)] = label;
    mapLayout->addWidget(new QLabel(QString::fromLatin1(coefficientNames[k]), map), row, column);
    mapLayout->addWidget(label, row, column + 1);
    *matrix[k] = numberEdit(map, QString::fromLatin1(matrixNames[k]));
    (*matrix[k])->setAccessibleName(QString::fromLatin1(coefficientNames[k]));
    mapLayout->addWidget(*matrix[k], row, column + 2);
  }
  mapLayout->addWidget(new QLabel(QStringLiteral("* (x, y) +"), map), 0, 8, 2, 1);
  mapLayout->addWidget(new QLabel(QStringLiteral("b1"), map), 0, 9);
  mapLayout->addWidget(new QLabel(QStringLiteral("b2"), map), 1, 9);
  Ed_Vektor_C1 = numberEdit(map, QStringLiteral("Ed_Vektor_C1"));
  Ed_Vektor_C2 = numberEdit(map, QStringLiteral("Ed_Vektor_C2"));
  Ed_Vektor_C1->setAccessibleName(QStringLiteral("b1"));
  Ed_Vektor_C2->setAccessibleName(QStringLiteral("b2"));
  mapLayout->addWidget(Ed_Vektor_C1, 0, 10);
  mapLayout->addWidget(Ed_Vektor_C2, 1, 10);
  top->addWidget(map, 1, 0, 1, 2);

  auto* display = new QGroupBox(Pan_oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayLayout = new QGridLayout(display);
  const auto check = [display](const char* name, const char* caption, bool on) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), display);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    return box;
  };
  Chb_Hilfslinie = check("Chb_Hilfslinie", "Show auxiliary lines", true);
  Chb_Punkt = check("Chb_Punkt", "Show point inscription", true);
  Chb_Fuell = check("Chb_Fuell", "Fill", false);
  Chb_Kontur = check("Chb_Kontur", "Fill with contours", true);
  Chb_Werte = check("Chb_Werte", "Show values", false);
  displayLayout->addWidget(Chb_Hilfslinie, 0, 0, 1, 2);
  displayLayout->addWidget(Chb_Punkt, 1, 0, 1, 2);
  displayLayout->addWidget(Chb_Fuell, 2, 0, 1, 2);
  displayLayout->addWidget(Chb_Kontur, 3, 0, 1, 2);
  displayLayout->addWidget(Chb_Werte, 4, 0, 1, 2);
  Image3 = new QLabel(display);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image4 = new QLabel(display);
  Image4->setObjectName(QStringLiteral("Image4"));
  displayLayout->addWidget(Image3, 5, 0);
  displayLayout->addWidget(new QLabel(QStringLiteral("Origin object"), display), 5, 1);
  displayLayout->addWidget(Image4, 6, 0);
  displayLayout->addWidget(new QLabel(QStringLiteral("Transf. object"), display), 6, 1);
  connect(Chb_Kontur, &QCheckBox::clicked, this, [this] { Chb_KonturClick(); });
  connect(Chb_Fuell, &QCheckBox::clicked, this, [this] { Chb_KonturClick(); });
  top->addWidget(display, 1, 2);

  auto* standard = new QGroupBox(QStringLiteral("Standard transformations"), Pan_oben);
  standard->setObjectName(QStringLiteral("GroupBox5"));
  auto* standardLayout = new QVBoxLayout(standard);
  Lb_Trans_art = new QListWidget(standard);
  Lb_Trans_art->setObjectName(QStringLiteral("Lb_Trans_art"));
  for (const AffinePreset& preset : AffinePresets()) Lb_Trans_art->addItem(preset.name);
  Lb_Trans_art->setCurrentRow(-1);
  connect(Lb_Trans_art, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Lb_Trans_artClick(Lb_Trans_art->row(item)); });
  standardLayout->addWidget(Lb_Trans_art);
  top->addWidget(standard, 2, 0);

  auto* output = new QGroupBox(QStringLiteral("Coordinates - Transformed coordinates"), Pan_oben);
  auto* outputLayout = new QVBoxLayout(output);
  Lb_Ausgabe = new QListWidget(output);
  Lb_Ausgabe->setObjectName(QStringLiteral("Lb_Ausgabe"));
  Lb_Ausgabe->setMinimumHeight(160);
  outputLayout->addWidget(Lb_Ausgabe);
  top->addWidget(output, 2, 1, 1, 2);
  root->addWidget(Pan_oben, 1);

  auto* buttons = new QHBoxLayout;
  Image5 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image5"), [this] { Hilfe1Click(); });
  const auto button = [this, buttons](const char* name, const char* caption, std::function<void()> run) {
    return AddRowButton(buttons, this, this, QString::fromLatin1(name), QString::fromLatin1(caption), std::move(run));
  };
  Btn_Mehrfach = button("Btn_Mehrfach", "&Multiple transformation", [this] { Btn_MehrfachClick(); });
  Btn_Loeschen = button("Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); });
  Btn_Graph = button("Btn_Graph", "&Graph", [this] { Btn_GraphClick(); });
  Btn_Berechnen = button("Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); });
  Btn_Fertig = button("Btn_Fertig", "Cl&ose", [this] { close(); });
  root->addLayout(buttons);
}

void TForm99::BuildMenus() {
  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, layout());
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = AddAffineExamplesMenu(
      this, items_, bsSkinMainMenuBar1, QStringLiteral("&Examples I"),
      {"Beispiel1graphisch1", "Beispiel1graphisch2", "Beispiel3graphisch1", "Beispiel4graphisch1"},
      [this](int number) { NumericExample(number); },
      [this](QAction* item, int number) { GraphicalExample(item, number); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1Mehrfachtransformation1"),
          QStringLiteral("Example 1 &Multiple transformation"), [this] { MultipleExample(1); });
  AddItem(examples, QStringLiteral("Beispiel2Mehrfachtransformation1"),
          QStringLiteral("Example 2 &Multiple transformation"), [this] { MultipleExample(2); });
  QMenu* layouts = bsSkinMainMenuBar1->addMenu(QStringLiteral("E&xamples II"));
  layouts->setObjectName(QStringLiteral("BeispieleII1"));
  for (int k = 1; k <= 4; ++k) {
    QAction* item = AddItem(layouts, QStringLiteral("GraphLayout%11").arg(k),
                            QStringLiteral("Graph - Layout &%1").arg(k), {});
    connect(item, &QAction::triggered, this, [item] {
      RunExamplePreset(item);
      RestoreSectionStyles();
    });
    // The layout presets of this window are not filled in yet.
    item->setEnabled(false);
  }
  QMenu* file = bsSkinMainMenuBar1->addMenu(QStringLiteral("Fil&e"));
  file->setObjectName(QStringLiteral("Datei1"));
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  print->setObjectName(QStringLiteral("Drucken12"));
  AddItem(print, QStringLiteral("Drucken1"), QStringLiteral("Print preview"), [this] { Drucken1Click(); });
  print->addSeparator();
  AddCopyAndPrintWindowItems(this, items_, print);
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });
}

void TForm99::FormCreate() {
  AffineFileLines.clear();
  ActiveSection = 21;
  SaveSectionStyles();
  MultipleExampleNumber = 0;
  SetDecimalEditMasks(NumberEdits(), QString::fromLatin1(kAffineMask));
  for (MaskEdit* edit : PointEdits()) edit->SetText(QStringLiteral("0"));
  SetFieldTexts({{Ed_Matrix_A1, "1"}, {Ed_Matrix_B1, "-1"}, {Ed_Matrix_A2, "1"}, {Ed_Matrix_B2, "1"},
                 {Ed_Vektor_C1, "1"}, {Ed_Vektor_C2, "0"}});
  AlignMaskEditTextsOrZero(NumberEdits());
  for (QLabel* label : RotationLabels) label->hide();
  rotationMode_ = false;
  AffinePointCount = quint8(Sp_Punktezahl->value());
  Chb_KonturClick();
  keptPoints_ = PointValues();
}

QStringList TForm99::PointValues() const {
  return HeldValues(PointEdits());
}

bool TForm99::MayReplacePoints() {
  AlignMaskEditTexts(PointEdits());
  if (!TypedValuesDiffer(PointValues(), keptPoints_)) return true;
  return AskToSaveTypedValues([this] { return Speichern1Click(); });
}

void TForm99::closeEvent(QCloseEvent* event) {
  if (!MayReplacePoints()) {
    event->ignore();
    return;
  }
  AlgebraWindow::closeEvent(event);
}

QList<MaskEdit*> TForm99::PointEdits() const {
  QList<MaskEdit*> edits(Ed_X.begin(), Ed_X.end());
  for (MaskEdit* e : Ed_Y) edits << e;
  return edits;
}

QList<MaskEdit*> TForm99::MapEdits() const {
  return {Ed_Matrix_A1, Ed_Matrix_B1, Ed_Matrix_A2, Ed_Matrix_B2, Ed_Vektor_C1, Ed_Vektor_C2};
}

QList<MaskEdit*> TForm99::NumberEdits() const { return PointEdits() + MapEdits(); }

void TForm99::SetFieldTexts(const QList<std::pair<MaskEdit*, QString>>& texts) {
  for (const auto& [edit, text] : texts) edit->SetText(text);
}

void TForm99::SetPointCount(int count) {
  Sp_Punktezahl->setValue(count);
  AffinePointCount = quint8(Sp_Punktezahl->value());
}

void TForm99::Sp_PunktezahlChange() { AffinePointCount = quint8(Sp_Punktezahl->value()); }

void TForm99::Lb_Trans_artClick(int row) {
  if (row < 0 || row >= int(AffinePresets().size())) return;
  if (Lb_Trans_art->currentRow() != row) Lb_Trans_art->setCurrentRow(row);
  SetDecimalEditMasks(NumberEdits(), QString::fromLatin1(kAffineMask));
  rotationMode_ = row == kAffineRotationPreset;
  for (QLabel* label : RotationLabels) label->setVisible(rotationMode_);
  const auto& fields = AffinePresets()[std::size_t(row)].fields;
  const QList<MaskEdit*> map = MapEdits();
  for (int k = 0; k < 6; ++k) map[k]->SetText(fields[std::size_t(k)]);
  AlignMaskEditTexts(NumberEdits());
  Btn_BerechnenClick();
}

bool TForm99::Btn_BerechnenClick() {
  // Every field is read before anything is written, so a field that is no number changes nothing.
  std::array<double, 6> mapValues{};
  AffinePoints x{}, y{};
  const QList<MaskEdit*> map = MapEdits();
  for (int k = 0; k < 6; ++k) {
    const auto v = ReadFieldNumber(map[k]);
    if (!v) {
      AffineCalculationOk = false;
      return false;
    }
    mapValues[std::size_t(k)] = *v;
  }
  for (int i = 0; i < kAffinePointMax; ++i) {
    for (MaskEdit* edit : {Ed_X[std::size_t(i)], Ed_Y[std::size_t(i)]}) {
      const auto v = ReadFieldNumber(edit);
      if (!v) {
        AffineCalculationOk = false;
        return false;
      }
      (edit == Ed_X[std::size_t(i)] ? x : y)[std::size_t(i)] = *v;
    }
  }
  AffineCalculationOk = true;
  // The list marks the standard transformation the fields hold, or none (a typed matrix is none of them).
  std::array<QString, 6> texts;
  for (int k = 0; k < 6; ++k) texts[std::size_t(k)] = map[k]->Text();
  int held = -1;
  for (int k = 0; k < int(AffinePresets().size()) && held < 0; ++k)
    if ((k == kAffineRotationPreset) == rotationMode_ && AffineFieldsHoldPreset(texts, k)) held = k;
  if (held >= 0) {
    Lb_Trans_art->setCurrentRow(held);
  } else {
    Lb_Trans_art->setCurrentRow(-1);
    Lb_Trans_art->clearSelection();
  }
  const AffineMapValues values = AffineMapFromFields(mapValues, rotationMode_);
  AffineMatrix = values.matrix;
  AffineVector = values.vector;
  AffinePointX = x;
  AffinePointY = y;
  if (const auto repeated = RepeatedAffinePoint(x, y, Sp_Punktezahl->value())) {
    AffineCalculationOk = false;
    Lb_Ausgabe->clear();
    const auto i = std::size_t(*repeated);
    ShowCatalogMessage(117, {AffineRepeatedPointArgument(x[i], y[i])}, MsgError);
    return false;
  }
  MapAffinePoints(values, AffinePointX, AffinePointY, AffineImageX, AffineImageY);
  Lb_Ausgabe->clear();
  for (int i = 0; i < AffinePointCount && i < kAffinePointMax; ++i) {
    const auto k = std::size_t(i);
    Lb_Ausgabe->addItem(AffinePointLine(i, AffinePointX[k], AffinePointY[k], AffineImageX[k], AffineImageY[k],
                                        AffineTermSize(values, AffinePointX[k], AffinePointY[k])));
  }
  SetListBoxScrollWidth(true, {Lb_Ausgabe});
  return true;
}

void TForm99::Btn_GraphClick() {
  if (!Btn_BerechnenClick()) return;
  AffineGraphSingleMap = true;
  AffineGraphActive = true;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  FunctionTermsHandedOver = 0;
  SlotNumbers = Chb_Kontur->isChecked() || Chb_Fuell->isChecked()
                    ? QStringList{QStringLiteral("1")}
                    : QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
  const auto cleanUp = [] {
    SlotNumbers.clear();
    AffineGraphActive = false;
    AffineGraphSingleMap = false;
  };
  try {
    CreateFormOnce(Form2);
    ShowForm(Form2, 1);
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
}

void TForm99::Btn_MehrfachClick() {
  if (!Btn_BerechnenClick()) return;
  CreateFormOnce(Form100);
  ShowForm(Form100, 1);
  SetStatusPanelText(QStringLiteral(" Affine maps"));
}

void TForm99::Btn_LoeschenClick() {
  for (MaskEdit* edit : PointEdits()) edit->SetText(QString());
  AlignMaskEditTextsOrZero(PointEdits());
  Lb_Ausgabe->clear();
}

void TForm99::NumericExample(int number) {
  // The example replaces the points: typed ones are saved or given up first.
  if (number < 1 || number > 3 || !MayReplacePoints()) return;
  FillExample(number);
}

void TForm99::FillExample(int number) {
  static const ExampleFigure kExamples[] = {
      {{{0.5, 0.5}, {1.5, 0.75}, {1.5, 1.25}, {0.5, 1.5}}, 0},
      {{{-1, 0.5}, {2, 0.5}, {1.5, 1.5}, {1, 2}, {0, 2}}, kReflectionAtOrigin},
      {{{-2, -0.5}, {-1, -0.5}, {-0.5, 0.5}, {-0.5, 1}, {-1.5, 1}, {-1.5, 0.5}}, kReflectionAtOrigin},
  };
  static const QList<QPair<double, double>> kWithChainWindow = {{-4.5, 1.5}, {-4.5, 2.5}, {-3.5, 2.5}, {-3.5, 1.5}};
  if (number < 1 || number > 3) return;
  const ExampleFigure& example = kExamples[number - 1];
  const QList<QPair<double, double>>& points = number == 1 && Form100 ? kWithChainWindow : example.points;
  Chb_Punkt->setChecked(true);
  Chb_Hilfslinie->setChecked(true);
  if (number == 3)
    SetFieldTexts({{Ed_Matrix_A1, "1"}, {Ed_Matrix_B1, "1"}, {Ed_Vektor_C1, "2"}, {Ed_Matrix_A2, ShortText(0.5)},
                   {Ed_Matrix_B2, "1"}, {Ed_Vektor_C2, "0"}});
  for (int i = 0; i < kAffinePointMax; ++i) {
    const bool used = i < points.size();
    Ed_X[std::size_t(i)]->SetText(used ? ShortText(points[i].first) : QStringLiteral("0"));
    Ed_Y[std::size_t(i)]->SetText(used ? ShortText(points[i].second) : QStringLiteral("0"));
  }
  SetPointCount(int(points.size()));
  AlignMaskEditTextsOrZero(NumberEdits());
  Lb_Trans_art->setCurrentRow(example.preset);
  Lb_Trans_artClick(example.preset);
  keptPoints_ = PointValues();
  if (Pan_oben->isVisible()) Pan_oben->setFocus();
}

void TForm99::GraphicalExample(QObject* Sender, int number) {
  struct Row {
    int numeric;
    quint8 text;
    bool contours, values;
  };
  static const Row kRows[] = {{1, 0, true, false}, {2, 1, true, true}, {3, 1, false, true}, {3, 0, true, false}};
  if (number < 1 || number > 4) return;
  if (!MayReplacePoints()) return;
  const Row& row = kRows[number - 1];
  SetExampleColours(Sender);
  FillExample(row.numeric);
  ExampleRunning = 1;
  ShowGraphText = row.text;
  Chb_Kontur->setChecked(row.contours);
  Chb_Werte->setChecked(row.values);
  if (number == 4) {
    Chb_Punkt->setChecked(false);
    Chb_Hilfslinie->setChecked(false);
  }
  Chb_KonturClick();
  const auto finish = [] {
    ExampleRunning = 0;
    RestoreSectionStyles();
  };
  try {
    Btn_GraphClick();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TForm99::MultipleExample(int number) {
  if (!MayReplacePoints()) return;
  MultipleExampleNumber = quint8(number);
  FillExample(number == 1 ? 1 : 3);
  try {
    Btn_MehrfachClick();
  } catch (...) {
    MultipleExampleNumber = 0;
    throw;
  }
  MultipleExampleNumber = 0;
}

void TForm99::Chb_KonturClick() {
  const bool filled = Chb_Kontur->isChecked() || Chb_Fuell->isChecked();
  const auto swatch = [filled](QLabel* label, int fill, int entry) {
    if (filled) {
      QPixmap square(12, 12);
      square.fill(ToQColor(FillColours[std::size_t(fill)]));
      label->setFixedSize(12, 12);
      label->setPixmap(square);
    } else {
      label->setFixedSize(50, 16);
      DrawLineStyleSwatch(label, entry);
    }
  };
  swatch(Image3, 6, 1);
  swatch(Image4, 7, 3);
}

bool TForm99::Speichern1Click() {
  AlignMaskEditTexts(PointEdits());
  std::array<double, 24> points{};
  const QList<MaskEdit*> edits = PointEdits();
  for (int k = 0; k < 24; ++k) {
    const std::optional<double> v = ReadFieldNumber(edits[k]);
    if (!v) return false;
    points[std::size_t(k)] = *v;
  }
  int bad = 0;
  const auto lines = AffineFileText(points, Sp_Punktezahl->value(), &bad);
  if (!lines) {
    ShowInvalidNumberMessage(edits[bad]->Text(), edits[bad]);
    return false;
  }
  const QString name = ChooseEquationFileToSave(this, QStringLiteral("*.abb"), QStringLiteral("*.abb"));
  if (name.isEmpty()) return false;
  AffineFileLines = *lines;
  if (!WriteEquationFile(name, AffineFileLines)) return false;
  keptPoints_ = PointValues();
  return true;
}

void TForm99::ffnen1Click() {
  // The file replaces the points: typed ones are saved or given up first.
  if (!MayReplacePoints()) return;
  const QString name = ChooseEquationFileToOpen(this, QStringLiteral("*.abb"));
  if (name.isEmpty()) return;
  QStringList lines;
  if (!LoadTextLinesQuiet(name, lines)) return;
  const auto figure = ParseAffineFile(lines);
  if (!figure) {
    ShowPlainMessage(QStringLiteral("The file %1 is no figure file of 25 lines with 24 coordinates from "
                                    "-99999.999 to 999999.999 and a point count from 1 to 12. Nothing was "
                                    "changed !")
                         .arg(QFileInfo(name).fileName()),
                     MsgError);
    return;
  }
  AffineFileLines = lines;
  Btn_LoeschenClick();
  const QList<MaskEdit*> edits = PointEdits();
  for (int k = 0; k < 24; ++k) edits[k]->SetText(figure->points[std::size_t(k)]);
  SetPointCount(figure->count);
  AlignMaskEditTexts(PointEdits());
  keptPoints_ = PointValues();
}

void TForm99::Drucken1Click() {
  CreateFormOnceMode(Form21, 51);
  if (Form21) PreviewReport(Form21, &Form21->Rep_2);
}

void TForm99::Hilfe1Click() { ShowAlgebraHelp(kAffineHelpContext, this); }

bool TForm99::eventFilter(QObject* watched, QEvent* event) {
  // The count changes only by its arrows; entering it hands the focus on to the top panel.
  if (watched == Sp_Punktezahl && event->type() == QEvent::FocusIn) Pan_oben->setFocus();
  if (auto* edit = qobject_cast<MaskEdit*>(watched)) {
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(edit);
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        AlignMaskEditTexts({edit});
        if (edit == Ed_Vektor_C2)
          Ed_X[0]->setFocus();
        else
          focusNextChild();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm99::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool TForm99::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    SetStatusPanelText(QStringLiteral(" Affine maps"));
    AffinePointCount = quint8(Sp_Punktezahl->value());
    // Only the activation that shows the window: a later one (a message closing) keeps a refused field's focus.
    if (std::exchange(panelFocusPending_, false)) Pan_oben->setFocus();
  }
  if (event->type() == QEvent::Show) panelFocusPending_ = true;
  return QWidget::event(event);
}

}  // namespace kv
