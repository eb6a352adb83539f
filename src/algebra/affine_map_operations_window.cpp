// The window "Operations with affine maps".
#include "algebra/affine_map_operations_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "algebra/affine_map_window.h"
#include "algebra/affine_maps.h"
#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "core/canvas_helpers.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"

namespace kv {

QPointer<TForm100> Form100;

namespace {

constexpr int kChainHelpContext = 3400;
const char kChainMask[] = "#99999,999;1; ";

struct ChainStep {
  QList<double> t1, t2;  // a11 a12 b1 a21 a22 b2
};

}  // namespace

TForm100::TForm100(QWidget* parent)
    : AlgebraWindow(kAffineMapOperationsWindow.ObjectName(), QStringLiteral("Operations with affine maps"), parent) {
  SetFormHelpContext(this, kChainHelpContext);
  BuildControls();
  BuildMenus();
  AdjustFormLayout(this, 0, 20, 17,
                   {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                    QStringLiteral("GroupBox4"), QStringLiteral("Lb_Verknuepf"), QStringLiteral("Lb_Koord")});
  FormCreate();
}

void TForm100::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QGridLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* maps = new QGroupBox(QStringLiteral("Step by step - Transformation matrices"), Pan_Oben);
  maps->setObjectName(QStringLiteral("GroupBox1"));
  auto* mapLayout = new QGridLayout(maps);
  const auto edit = [this, maps](const char* name) {
    auto* e = new MaskEdit(maps);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(78);
    e->installEventFilter(this);
    connect(e, &QLineEdit::editingFinished, this, [e] { AlignMaskEditTexts({e}); });
    return e;
  };
  mapLayout->addWidget(new QLabel(QStringLiteral("T1:"), maps), 0, 0, 2, 1);
  Ed_Matrix_A1_Un = edit("Ed_Matrix_A1_Un");
  Ed_Matrix_B1_Un = edit("Ed_Matrix_B1_Un");
  Ed_Vektor_C1_Un = edit("Ed_Vektor_C1_Un");
  Ed_Matrix_A2_Un = edit("Ed_Matrix_A2_Un");
  Ed_Matrix_B2_Un = edit("Ed_Matrix_B2_Un");
  Ed_Vektor_C2_Un = edit("Ed_Vektor_C2_Un");
  mapLayout->addWidget(new QLabel(QStringLiteral("T2:"), maps), 2, 0, 2, 1);
  Ed_Matrix_A1_Ob = edit("Ed_Matrix_A1_Ob");
  Ed_Matrix_B1_Ob = edit("Ed_Matrix_B1_Ob");
  Ed_Vektor_C1_Ob = edit("Ed_Vektor_C1_Ob");
  Ed_Matrix_A2_Ob = edit("Ed_Matrix_A2_Ob");
  Ed_Matrix_B2_Ob = edit("Ed_Matrix_B2_Ob");
  Ed_Vektor_C2_Ob = edit("Ed_Vektor_C2_Ob");
  const QList<MaskEdit*> all = T1Edits() + T2Edits();
  for (int k = 0; k < all.size(); ++k) mapLayout->addWidget(all[k], (k / 3), 1 + k % 3);
  top->addWidget(maps, 0, 0);

  auto* steps = new QGroupBox(QStringLiteral("Show performed transformations"), Pan_Oben);
  steps->setObjectName(QStringLiteral("GroupBox2"));
  auto* stepLayout = new QGridLayout(steps);
  stepLayout->addWidget(new QLabel(QStringLiteral("Transformation - No.:"), steps), 0, 0);
  Lbl_Trans_Nr = new QLabel(QStringLiteral("0"), steps);
  Lbl_Trans_Nr->setObjectName(QStringLiteral("Lbl_Trans_Nr"));
  stepLayout->addWidget(Lbl_Trans_Nr, 0, 1);
  stepLayout->addWidget(new QLabel(QStringLiteral("1 transformation"), steps), 1, 0, 1, 2);
  Btn_Zurueck = new QPushButton(QStringLiteral("&back"), steps);
  Btn_Zurueck->setObjectName(QStringLiteral("Btn_Zurueck"));
  Btn_Vor = new QPushButton(QStringLiteral("&forward"), steps);
  Btn_Vor->setObjectName(QStringLiteral("Btn_Vor"));
  stepLayout->addWidget(Btn_Zurueck, 2, 0);
  stepLayout->addWidget(Btn_Vor, 2, 1);
  stepLayout->addWidget(new QLabel(QStringLiteral("Temp. transformations No.:"), steps), 3, 0);
  Lbl_Temp = new QLabel(QStringLiteral("0"), steps);
  Lbl_Temp->setObjectName(QStringLiteral("Lbl_Temp"));
  stepLayout->addWidget(Lbl_Temp, 3, 1);
  connect(Btn_Zurueck, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Btn_Vor, &QPushButton::clicked, this, [this] { Button2Click(); });
  top->addWidget(steps, 0, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox3"));
  auto* displayLayout = new QGridLayout(display);
  const auto check = [display](const char* name, const char* caption, bool on) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), display);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    return box;
  };
  Chb_Hilfslinie = check("Chb_Hilfslinie", "Show auxiliary lines", true);
  Chb_Punkt = check("Chb_Punkt", "Show point inscription", true);
  Chb_Fuell = check("Chb_Fuell", "Fill", false);
  Chb_Kontur = check("Chb_Kontur", "Fill with ledgers", true);
  displayLayout->addWidget(Chb_Hilfslinie, 0, 0, 1, 2);
  displayLayout->addWidget(Chb_Punkt, 1, 0, 1, 2);
  displayLayout->addWidget(Chb_Fuell, 2, 0, 1, 2);
  displayLayout->addWidget(Chb_Kontur, 3, 0, 1, 2);
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  displayLayout->addWidget(Image1, 4, 0);
  displayLayout->addWidget(new QLabel(QStringLiteral("Origin object"), display), 4, 1);
  connect(Chb_Kontur, &QCheckBox::clicked, this, [this] { Chb_KonturClick(); });
  connect(Chb_Fuell, &QCheckBox::clicked, this, [this] { Chb_KonturClick(); });
  top->addWidget(display, 0, 2);

  const auto list = [this](QListWidget*& target, const char* name, const char* caption, const char* box) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), Pan_Oben);
    group->setObjectName(QString::fromLatin1(box));
    auto* layout = new QVBoxLayout(group);
    target = new QListWidget(group);
    target->setObjectName(QString::fromLatin1(name));
    target->setMinimumHeight(200);
    layout->addWidget(target);
    return group;
  };
  top->addWidget(list(Lb_Verknuepf, "Lb_Verknuepf", "Transformations", "GroupBox4"), 1, 0, 1, 2);
  top->addWidget(list(Lb_Koord, "Lb_Koord", "Transformed coordinates", "GroupBox5"), 1, 2);
  root->addWidget(Pan_Oben, 1);

  auto* buttons = new QHBoxLayout;
  Image9 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image9"), [this] { Hilfe1Click(); });
  const auto button = [this, buttons](const char* name, const char* caption, std::function<void()> run) {
    return AddRowButton(buttons, this, this, QString::fromLatin1(name), QString::fromLatin1(caption), std::move(run));
  };
  Btn_Loeschen = button("Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); });
  Btn_Graph = button("Btn_Graph", "&Graph", [this] { Btn_GraphClick(); });
  Btn_Trans = button("Btn_Trans", "&T1*T2", [this] { Btn_TransClick(); });
  Btn_Fertig = button("Btn_Fertig", "&Close", [this] { close(); });
  root->addLayout(buttons);
}

void TForm100::BuildMenus() {
  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, layout());
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  AddAffineExamplesMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("&Examples"),
                        {"Beispiel1graphisch1", "Beispiel1graphisch2", "Beispiel3graphisch1", "cc1"},
                        [this](int number) { NumericExample(number); },
                        [this](QAction* item, int number) { GraphicalExample(item, number); });
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  print->setObjectName(QStringLiteral("Drucken1"));
  AddItem(print, QStringLiteral("DruckenTransformationen1"), QStringLiteral("Print &transformations"),
          [this] { PrintProtocol(70); });
  AddItem(print, QStringLiteral("DruckenTransformeionskoordinaten1"),
          QStringLiteral("Print transformation coordinates"), [this] { PrintProtocol(71); });
  print->addSeparator();
  AddCopyAndPrintWindowItems(this, items_, print);
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });
}

QList<MaskEdit*> TForm100::T1Edits() const {
  return {Ed_Matrix_A1_Un, Ed_Matrix_B1_Un, Ed_Vektor_C1_Un, Ed_Matrix_A2_Un, Ed_Matrix_B2_Un, Ed_Vektor_C2_Un};
}

QList<MaskEdit*> TForm100::T2Edits() const {
  return {Ed_Matrix_A1_Ob, Ed_Matrix_B1_Ob, Ed_Vektor_C1_Ob, Ed_Matrix_A2_Ob, Ed_Matrix_B2_Ob, Ed_Vektor_C2_Ob};
}

void TForm100::FormCreate() {
  ActiveSection = 21;
  SaveSectionStyles();
  SetDecimalEditMasks(T1Edits() + T2Edits(), QString::fromLatin1(kChainMask));
  SetMaps({1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1, 1});
  Btn_Zurueck->setEnabled(false);
  Btn_Vor->setEnabled(false);
  Chb_KonturClick();
}

void TForm100::SetMaps(const QList<double>& t1, const QList<double>& t2) {
  const QList<MaskEdit*> e1 = T1Edits(), e2 = T2Edits();
  for (int k = 0; k < 6; ++k) {
    e1[k]->SetText(ShortText(t1[k]));
    e2[k]->SetText(ShortText(t2[k]));
  }
  AlignMaskEditTexts(e1 + e2);
}

void TForm100::Btn_TransClick() {
  if (!AffineStepAllowed()) {
    ShowCatalogMessage(122, {}, MsgInformation);
    PerformedSteps = ShownStep = kAffineStepMax;
    return;
  }
  // A field that is no number stops the step before it is counted.
  AffineRowTexts t1Rows, t2Rows;
  std::array<double, 6> t1Values{}, t2Values{};
  const QList<MaskEdit*> e1 = T1Edits(), e2 = T2Edits();
  for (int k = 0; k < 6; ++k) {
    const std::optional<double> v = ReadFieldNumber(e2[k]);
    if (!v) return;
    t2Values[std::size_t(k)] = *v;
  }
  for (int k = 0; k < 6; ++k) {
    const std::optional<double> v = ReadFieldNumber(e1[k]);
    if (!v) return;
    t1Values[std::size_t(k)] = *v;
  }
  for (int k = 0; k < 6; ++k) {
    t1Rows[std::size_t(k)] = e1[k]->Text();
    t2Rows[std::size_t(k)] = e2[k]->Text();
  }
  const std::array<double, 6> t1 = AffineMapFromRows(t1Values), t2 = AffineMapFromRows(t2Values);
  const int n = PerformedSteps + 1;
  if (n == 1 && (!Form99 || !Form99->Btn_BerechnenClick())) return;
  QStringList maps, coords;
  PerformAffineStep(t1Rows, t1, t2Rows, t2, maps, coords);
  Lbl_Temp->setText(IntegerText(n));
  Lbl_Trans_Nr->setText(IntegerText(n));
  Btn_Zurueck->setEnabled(n > 1);
  Btn_Vor->setEnabled(false);
  Lb_Verknuepf->addItems(maps);
  Lb_Koord->addItems(coords);
  SetListBoxScrollWidth(true, {Lb_Verknuepf, Lb_Koord});
}

void TForm100::Button1Click() {
  const AffineStepButtons b = AffineStepBack();
  Lbl_Temp->setText(QString::number(ShownStep));
  Btn_Zurueck->setEnabled(b.back);
  Btn_Vor->setEnabled(b.forward);
}

void TForm100::Button2Click() {
  const AffineStepButtons b = AffineStepForward();
  Lbl_Temp->setText(QString::number(ShownStep));
  Btn_Zurueck->setEnabled(b.back);
  Btn_Vor->setEnabled(b.forward);
}

void TForm100::Btn_GraphClick() {
  if (ShownStep == 0) {
    ShowCatalogMessage(123, {}, MsgError);
    return;
  }
  AffineGraphSingleMap = false;
  AffineGraphActive = true;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  FunctionTermsHandedOver = 0;
  if (Chb_Kontur->isChecked() || Chb_Fuell->isChecked()) {
    SlotNumbers = {QStringLiteral("4")};
  } else {
    SlotNumbers = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    for (int k = 1; k < ShownStep; ++k) SlotNumbers << QString::number(k + 5);
  }
  const auto cleanUp = [] {
    SlotNumbers.clear();
    AffineGraphActive = false;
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

void TForm100::Btn_LoeschenClick() {
  SetMaps({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
  ClearAffineSteps();
  Lb_Verknuepf->clear();
  Lb_Koord->clear();
  Lbl_Trans_Nr->setText(QStringLiteral("0"));
  Lbl_Temp->setText(QStringLiteral("0"));
  Btn_Zurueck->setEnabled(false);
  Btn_Vor->setEnabled(false);
  SetListBoxScrollWidth(true, {Lb_Verknuepf, Lb_Koord});
}

void TForm100::NumericExample(int number) {
  static const QList<ChainStep> kSteps[] = {
      {{{1, 0.5, 1, 0, 0.5, -1}, {1, 0, 1, 0, 1, 1}},
       {{1, 0.5, 1, 0, 0.5, -1}, {1, 0, 1, 0, 1, 1}},
       {{-1, 0.5, 1, 0, -2, -1}, {1, 0, 1, 0, 1, 0}}},
      {{{1, -1, 1, 0, -1, 0}, {1, 0, 1, 0, 1, 1}},
       {{1, -1, 1, 0, -1, 0}, {1, 0, 1, 0, 1, 1}},
       {{1, -1, 1, -1, -1, 0}, {1, 0, 1, 0, 1, 1}}},
      {{{1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1, 1}},
       {{1, 0, 0.5, 0, 1, -0.5}, {1, 0, 1, 0, 1, 1}},
       {{1, 0, 0.5, 0, 1, -0.5}, {1, 0, 1, -1, 1, 1}},
       {{1, 0, 0.5, 0, 1, 0}, {1, 0, 1, -1, 1, 1}}},
  };
  if (number < 1 || number > 3 || !Form99) return;
  Chb_Punkt->setChecked(true);
  Chb_Hilfslinie->setChecked(true);
  if (number == 1) Form99->NumericExample(1);
  if (number == 2) Form99->NumericExample(3);
  if (number == 3) {
    Form99->Btn_LoeschenClick();
    const QList<MaskEdit*> map = Form99->MapEdits();  // a11 a12 a21 a22 b1 b2
    const double values[] = {1, 1, 0.5, 1, 2, 0};
    for (int k = 0; k < 6; ++k) map[k]->SetText(ShortText(values[k]));
    const double points[][2] = {{-3.5, -0.5}, {-3, -1}, {-3, -2}, {-4, -2}, {-4, -1}};
    for (int i = 0; i < kAffinePointMax; ++i) {
      Form99->Ed_X[std::size_t(i)]->SetText(i < 5 ? ShortText(points[i][0]) : QStringLiteral("0"));
      Form99->Ed_Y[std::size_t(i)]->SetText(i < 5 ? ShortText(points[i][1]) : QStringLiteral("0"));
    }
    Form99->Sp_Punktezahl->setValue(5);
    AffinePointCount = 5;
    AlignMaskEditTextsOrZero(Form99->NumberEdits());
  }
  Btn_LoeschenClick();
  for (const ChainStep& step : kSteps[number - 1]) {
    SetMaps(step.t1, step.t2);
    Btn_TransClick();
  }
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void TForm100::GraphicalExample(QObject* Sender, int number) {
  if (number < 1 || number > 4) return;
  SetExampleColours(Sender);
  ExampleRunning = 1;
  const auto finish = [this] {
    ExampleRunning = 0;
    if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
    RestoreSectionStyles();
  };
  try {
    NumericExample(number == 4 ? 3 : number);
    if (number == 4) {
      Chb_Punkt->setChecked(false);
      Chb_Hilfslinie->setChecked(false);
    }
    Btn_GraphClick();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TForm100::PrintProtocol(quint8 mode) {
  CreateFormOnceMode(Form21, mode);
  if (Form21) PreviewReport(Form21, &Form21->Rep_1);
}

void TForm100::Hilfe1Click() { ShowAlgebraHelp(kChainHelpContext, this); }

void TForm100::Chb_KonturClick() {
  if (Chb_Kontur->isChecked() || Chb_Fuell->isChecked()) {
    QPixmap square(12, 12);
    square.fill(ToQColor(FillColours[8]));
    Image1->setFixedSize(12, 12);
    Image1->setPixmap(square);
  } else {
    Image1->setFixedSize(50, 16);
    DrawLineStyleSwatch(Image1, 4);
  }
}

bool TForm100::eventFilter(QObject* watched, QEvent* event) {
  if (auto* edit = qobject_cast<MaskEdit*>(watched)) {
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(edit);
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        AlignMaskEditTexts({edit});
        if (edit == Ed_Vektor_C2_Ob)
          Ed_Matrix_A1_Un->setFocus();
        else
          focusNextChild();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm100::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm100::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  ClearAffineSteps();
  if (MultipleExampleNumber == 1 || MultipleExampleNumber == 2) NumericExample(MultipleExampleNumber);
}

bool TForm100::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    SetStatusPanelText(QStringLiteral(" Operations with affine maps"));
    Pan_Oben->setFocus();
  }
  return QWidget::event(event);
}

}  // namespace kv
