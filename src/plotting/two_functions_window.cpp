// The window "Mathematical functions II" and what it registers with the graph window's painter.
#include "plotting/two_functions_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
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
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/formula_list.h"
#include "frames/window_parts.h"
#include "graph2d/example_presets.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"  // SlotPen
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/derived_curves.h"
#include "plotting/function_building_windows.h"
#include "plotting/planned_columns.h"
#include "plotting/plot_preset_rows.h"
#include "plotting/plotting_windows.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"

namespace kv {

// Set to 1 by the graph command when g's inverse curve is among the curves handed over, else to 0.
// FormCreate and the state reset below also return it to 0.
quint8 GInverseSelected = 0;
// Holds 1 while RunDerivativeExample opens the symbolic window, and goes back to 0 as soon as that
// call returns.
quint8 AnalyticDerivativeExample = 0;
// A QPointer turns null by itself when the window is deleted. The painter, preset and legend
// callbacks registered further down can outlive the window, so they test this pointer before they
// use it.
QPointer<TForm10> Form10;

namespace {

// The bool has no reader; it exists so that the registration runs during static initialisation,
// before any window is built.
[[maybe_unused]] const bool unit10ResetRegistered = RegisterStateReset([] {
  GInverseSelected = 0;
  AnalyticDerivativeExample = 0;
});

constexpr int kFunctionsIIHelp = 2200;
// Used for the number fields when the window is created and again when an example fills them, so
// both paths must keep sharing this one mask.
const char kFunctionsIIMask[] = "#99999,999;1; ";
// Positions matter here, not just names: 0 to 3 are the x fields and 4 to 7 the y fields. The mark
// table below, the grid in BuildControls and the mid(0, 4) in RunDerivativeExample all index into
// numberEdits_, which is filled in this order.
const char* const kFunctionsIIFields[] = {"Ed_Vert1", "Ed_Vert2", "Ed_Vert3", "Ed_Vert4",
                                          "Ed_Hor1",  "Ed_Hor2",  "Ed_Hor3",  "Ed_Hor4"};

// The x marks take the first four number fields, the y marks the last four.
constexpr MathematicalFunctionsWindow::MarkFields kFunctionsIIMarkFields = {
    {{0, -1}, {1, -1}, {2, 3}, {4, -1}, {5, -1}, {6, 7}}};

QString HideRangeCaption() { return QStringLiteral("Hide form range \"Display\""); }
// Two captions offer to show the group: this one when it starts out hidden, the next one after it
// has been hidden from the shown state. ShowDisplayGroup picks between them by its afterHiding
// argument.
QString ShowRangeCaption() { return QStringLiteral("Show form range \"Display\""); }
QString ShowRangeAgainCaption() { return QStringLiteral("Show range \"Display\""); }

void ShowMessage76() { ShowCatalogMessage(76, {QString()}, MsgError); }

}  // namespace

// ---- Hand-over table ---------------------------------------------------------------------------------

const std::array<CurveHandOverRow, 24>& CurveHandOverTable() {
  // The one table that ties a box name to its function, operation code and slot. Within one
  // function the rows must stay in the order of the caption arrays in BuildControls, since
  // captions are taken by position. Slots need not ascend: the primitive of f has slot 22 but
  // stands before g's slot 9, and the hand-over lists follow the table order.
  static const std::array<CurveHandOverRow, 24> rows = {{
      {"Chb_1", 'f', "0", 0, 0},     {"Chb_2", 'f', "1", 1, 0},     {"Chb_3", 'f', "2", 2, 0},
      {"Chb_4", 'f', "3", 3, 0},     {"Chb_5", 'f', "4", 4, 0},     {"Chb_6", 'f', "5", 5, 0},
      {"Chb_7", 'f', "6", 6, 0},     {"Chb_8", 'f', "7", 7, 0},     {"Chb_9", 'f', "8", 8, 0},
      {"Chb_15", 'f', "9", 22, 0},   {"Chb_1_2", 'g', "0", 9, 0},   {"Chb_2_2", 'g', "1", 10, 0},
      {"Chb_3_2", 'g', "2", 11, 0},  {"Chb_4_2", 'g', "3", 12, 0},  {"Chb_5_2", 'g', "4", 13, 0},
      {"Chb_6_2", 'g', "5", 14, 0},  {"Chb_7_2", 'g', "6", 15, 0},  {"Chb_8_2", 'g', "7", 16, 0},
      {"Chb_9_2", 'g', "8", 17, 0},  {"Chb_15_2", 'g', "91", 23, 0}, {"Chb_10", 'c', "10", 18, '+'},
      {"Chb_11", 'c', "11", 19, '-'}, {"Chb_12", 'c', "12", 20, '*'}, {"Chb_13", 'c', "13", 21, '/'},
  }};
  return rows;
}

// Walks the table once and appends to three parallel lists, so entry t of terms, operations and
// slotNumbers describes the same curve. With f = "X", g empty and the boxes Chb_1 and Chb_10
// ticked, the result is one entry: term "X", operation "0", slot "0".
CurveHandOver HandOverCurves(const QString& f, const QString& g, const std::function<bool(const char*)>& checked) {
  CurveHandOver out;
  out.onlyFCurves = true;
  for (const CurveHandOverRow& row : CurveHandOverTable()) {
    const bool on = checked(row.box);
    // Tested before the checks for empty formulas, so a ticked box of g or of a combination clears
    // the flag even when its curve is then skipped for want of a formula.
    if (on && row.function != 'f') out.onlyFCurves = false;
    if (!on) continue;
    QString term;
    if (row.function == 'f') {
      // A ticked box whose formula is empty adds nothing, which can leave the lists empty although
      // boxes are ticked. The graph command checks for that case.
      if (f.isEmpty()) continue;
      term = f;
    } else if (row.function == 'g') {
      if (g.isEmpty()) continue;
      term = g;
      // Slot 12 is the inverse function of g. The flag is set after the check for an empty g, so
      // it stands for a curve that is really handed over.
      if (row.slot == 12) out.gInverse = true;
    } else {
      // A combination needs both formulas. Each is put in brackets to keep its own precedence: f =
      // "X+1" and g = "X" with '*' give "(X+1)*(X)", while without brackets the product would bind
      // to the 1 alone.
      if (f.isEmpty() || g.isEmpty()) continue;
      term = QStringLiteral("(") + f + QStringLiteral(")") + QChar::fromLatin1(row.combination) +
             QStringLiteral("(") + g + QStringLiteral(")");
    }
    out.terms << term;
    out.operations << QString::fromLatin1(row.code);
    out.slotNumbers << QString::number(row.slot);
  }
  return out;
}

// ---- The window ----------------------------------------------------------------------------------------

struct TForm10::Example {
  // The members are filled by position in the example methods below, so their order must not
  // change without changing those lists too. g stays empty in the examples that plot f alone.
  QString f, g;
  QStringList curves;                     // curve boxes checked
  QStringList marks;                      // marking boxes checked
  QList<QPair<QString, QString>> fields;  // numeric fields other than "0"
  bool showText = true;
  bool displayBefore = true;  // DisplayRangeShownII before the toggle
};

TForm10::TForm10(QWidget* parent)
    : MathematicalFunctionsWindow(kTwoFunctionsWindow, QStringLiteral("Mathematical functions II"), kFunctionsIIHelp,
                                  parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] {
    return SaveFormulaFields({{Ed_1, QStringLiteral("Function f1(x)")}, {Ed_2, QStringLiteral("Function f2(x)")}});
  });
}

TForm10::~TForm10() = default;

// Finds a box by the object name given in BuildControls and returns null for an unknown name. Most
// callers use the result unchecked; that holds because BuildControls makes one box for each row of
// the hand-over table.
QCheckBox* TForm10::Box(const QString& name) const { return findChild<QCheckBox*>(name); }
MaskEdit* TForm10::NumberEdit(const QString& name) const { return findChild<MaskEdit*>(name); }

void TForm10::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  auto* available = new QGroupBox(QStringLiteral("Available functions f(x)"), Pan_Oben);
  auto* availableLayout = new QVBoxLayout(available);
  NewFormulaListBox(available, [this] { Lb_Formeln_oldDblClick(); })->setFixedHeight(64);
  availableLayout->addWidget(Lb_Formeln);
  top->addWidget(available, 2);

  Rg_Auswahl = new QGroupBox(QStringLiteral("Functions y = f(x) and y = g(x)"), Pan_Oben);
  Rg_Auswahl->setObjectName(QStringLiteral("Rg_Auswahl"));
  auto* functions = new QGridLayout(Rg_Auswahl);
  // The button ids are 0 for f and 1 for g. SelectedFunction returns them, and the list, save and
  // symbolic commands choose between Ed_1 and Ed_2 by them.
  functionButtons_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(Rg_Auswahl);
    functionButtons_->addButton(radio, i);
    functions->addWidget(radio, i, 0);
    functions->addWidget(new QLabel(i == 0 ? QStringLiteral("f(x) =") : QStringLiteral("g(x) ="), Rg_Auswahl), i, 1);
    QLineEdit* edit = NewFormulaField(Rg_Auswahl, QStringLiteral("Ed_%1").arg(i + 1));
    edit->setMinimumWidth(260);
    functions->addWidget(edit, i, 2);
    (i == 0 ? Ed_1 : Ed_2) = edit;
  }
  // One button must be checked from the start, because checkedId gives -1 for a group without a
  // checked button.
  functionButtons_->button(0)->setChecked(true);
  top->addWidget(Rg_Auswahl, 3);
  root->addWidget(Pan_Oben);

  // The curve boxes, each with the swatch of its pen.
  auto* curves = new QHBoxLayout;
  // Caption i belongs to the i-th table row of the same function, so this array needs ten entries
  // for the ten 'f' rows, the next one ten for 'g' and the last one four for 'c'.
  static const char* const fCaptions[] = {"Function f(x)",      "1st derivative f'(x)", "2nd derivative f''(x)",
                                          "Inverse function",   "Curvature function",   "f(-x)",
                                          "-f(x)",              "-f(-x)",               "f(f(x))",
                                          "Primitive F(x)"};
  static const char* const gCaptions[] = {"Function g(x)",      "1st derivative g'(x)", "2nd derivative g''(x)",
                                          "Inverse function",   "Curvature function",   "g(-x)",
                                          "-g(x)",              "-g(-x)",               "g(g(x))",
                                          "Primitive G(x)"};
  static const char* const cCaptions[] = {"f(x) + g(x)", "f(x) - g(x)", "f(x) * g(x)", "f(x) / g(x)"};
  const struct {
    char function;
    const char* title;
    const char* const* captions;
  } groups[] = {{'f', "Display of f(x)", fCaptions},
                {'g', "Display of g(x)", gCaptions},
                {'c', "Display of f(x) and g(x)", cCaptions}};
  // Each group runs through the whole table and takes the rows of its own function. The counter
  // row moves on for those rows alone, which makes it both the grid row and the caption index.
  for (const auto& group : groups) {
    auto* box = new QGroupBox(QString::fromLatin1(group.title), this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(1);
    int row = 0;
    for (const CurveHandOverRow& r : CurveHandOverTable()) {
      if (r.function != group.function) continue;
      auto* check = new QCheckBox(QString::fromUtf8(group.captions[row]), box);
      check->setObjectName(QString::fromLatin1(r.box));
      grid->addWidget(check, row, 0);
      auto* image = new QLabel(box);
      // Name and array position come from the slot, not from the grid row. The primitive of f sits
      // in grid row 9 of its group but has slot 22, so its swatch is called Image23 and is stored
      // at images_[22], where FormCreate finds it for style 23.
      image->setObjectName(QStringLiteral("Image%1").arg(r.slot + 1));
      image->setFixedSize(40, 14);
      grid->addWidget(image, row, 1);
      images_[std::size_t(r.slot)] = image;
      ++row;
    }
    grid->setRowStretch(row, 1);
    curves->addWidget(box);
  }
  root->addLayout(curves);

  GroupBox3 = new QGroupBox(QStringLiteral("Display"), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* display = new QGridLayout(GroupBox3);
  const char* const markNames[] = {"Chb_Ger1", "Chb_Ger2", "Chb_Ger3", "Chb_Ger4", "Chb_Ger5", "Chb_Ger6"};
  const char* const markCaptions[] = {"Line at x1 =", "Line at x2 =", "Range from x1 =",
                                      "Line at y1 =", "Line at y2 =", "Range from y1 ="};
  for (int i = 0; i < 6; ++i) {
    markBoxes_[std::size_t(i)] = new QCheckBox(QString::fromLatin1(markCaptions[i]), GroupBox3);
    markBoxes_[std::size_t(i)]->setObjectName(QString::fromLatin1(markNames[i]));
  }
  for (const char* name : kFunctionsIIFields) {
    auto* edit = new MaskEdit(GroupBox3);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(72);
    edit->installEventFilter(this);
    numberEdits_ << edit;
  }
  // Side 0 places the x marks from grid column 0, side 1 the y marks from column 5; column 4
  // between them takes the stretch. For side 1 and row 2 this gives box 5 in column 5 and field 6
  // in column 6, and after the loop field 7 in column 8 as the end of the range.
  for (int side = 0; side < 2; ++side) {
    const int c = side * 5;
    for (int row = 0; row < 3; ++row) {
      display->addWidget(markBoxes_[std::size_t(side * 3 + row)], row, c);
      display->addWidget(numberEdits_[side * 4 + row], row, c + 1);
    }
    auto* to = new QLabel(side == 0 ? QStringLiteral("to x2 =") : QStringLiteral("to y2 ="), GroupBox3);
    display->addWidget(to, 2, c + 2);
    display->addWidget(numberEdits_[side * 4 + 3], 2, c + 3);
  }
  display->setColumnStretch(4, 1);
  root->addWidget(GroupBox3);

  auto* buttons = new QHBoxLayout;
  Image26 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image26"), [this] { Hilfe1Click(); });
  Btn_Graph = AddRowButton(buttons, this, this, QStringLiteral("Btn_Graph"), QStringLiteral("&Graph"),
                           [this] { Btn_DarstellenClick(); });
  bsSkinButton2 =
      AddRowButton(buttons, this, this, QStringLiteral("bsSkinButton2"), QStringLiteral("&Close"), [this] { close(); });
  root->addLayout(buttons);

  // setTabOrder links two widgets at a time, so the chain is built by passing each field on as the
  // predecessor of the next: Ed_1, Ed_2, then the eight number fields in their list order.
  setTabOrder(Ed_1, Ed_2);
  QWidget* previous = Ed_2;
  for (MaskEdit* edit : std::as_const(numberEdits_)) {
    setTabOrder(previous, edit);
    previous = edit;
  }
}

void TForm10::BuildMenus() {
  bsSkinMainMenuBar1 = NewPlotMenuBar(this);

  Formeln1 = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Formulae"));
  Formeln1->setObjectName(QStringLiteral("Formeln1"));
  connect(Formeln1, &QMenu::aboutToShow, this, [this] { Formeln1Click(); });
  QMenu* save = Formeln1->addMenu(QStringLiteral("Save formula"));
  save->setObjectName(QStringLiteral("Formelspeichern1"));
  Pop_Speichern = new QMenu(this);
  Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
  const struct {
    QMenu* menu;
    const char* name;
    const char* caption;
  } saves[] = {{save, "Normalform1", "in current form"},
               {save, "Parameterform1", "in parametric form"},
               {save, "Polarform1", "in polar form"},
               {Pop_Speichern, "P_Normalform1", "Save formula"},
               {Pop_Speichern, "P_Polarform1", "Save formula in polar form"},
               {Pop_Speichern, "P_Parameterform1", "Save formula in parametric form"}};
  for (const auto& s : saves) {
    // Created without a handler because the handler needs the action itself as its sender, and
    // that exists only once AddItem has returned. The connection on the next line supplies it.
    QAction* item = AddItem(s.menu, QString::fromLatin1(s.name), QString::fromLatin1(s.caption), {});
    connect(item, &QAction::triggered, this, [this, item] { Btn_Form_SpeichernClick(item); });
    // Btn_Form_SpeichernClick looks its sender up in this list, and a sender missing from it does
    // not add a line to the formula list.
    saveItems_ << item;
  }
  AddItem(Formeln1, QStringLiteral("Formelloeschen1"), QStringLiteral("Delete formula"), [this] {
    Btn_Form_LoeschenClick();
  });
  Formeln1->addSeparator();
  AddItem(Formeln1, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), [this] { AlleFormeln1Click(); });

  QMenu* determination = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Determination"));
  determination->setObjectName(QStringLiteral("Bestimmung1"));
  AddItem(determination, QStringLiteral("Ableitungalgebraisch1"), QStringLiteral("&Analytical determination"),
          [this] { Ableitungalgebraisch1Click(); });

  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples I"));
  examples->setObjectName(QStringLiteral("BeispieleI1"));
  const struct {
    const char* name;
    const char* caption;
    void (TForm10::*run)(QObject*);
  } exampleItems[] = {{"Beispiell11", "Example &1", &TForm10::Beispiell11Click},
                      {"Beispiel21", "Example &2", &TForm10::Beispiel21Click},
                      {"Beispiel31", "Example &3", &TForm10::Beispiel31Click},
                      {"Beispiel41", "Example &4 with marking", &TForm10::Beispiel41Click},
                      {"Beispiel51", "Example &5 with marking", &TForm10::Beispiel51Click},
                      {"Beispiel61", "Example &6 with marking", &TForm10::Beispiel61Click}};
  for (const auto& e : exampleItems) {
    // Name and method pointer are copied into the lambda because the array of examples is local
    // and gone by the time an item is clicked. The action is looked up again by name at the click
    // and passed as the sender.
    const QString name = QString::fromLatin1(e.name);
    const auto run = e.run;
    AddItem(examples, name, QString::fromLatin1(e.caption), [this, name, run] { (this->*run)(Item(name)); });
  }
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1Ableitungalgebraisch1"),
          QStringLiteral("Example - 1st derivative analytically"), [this] { Beispiel1Ableitungalgebraisch1Click(); });
  AddItem(examples, QStringLiteral("Beispiel2Ableitungalgebraisch1"),
          QStringLiteral("Example - 2nd derivative analytically"), [this] { Beispiel2Ableitungalgebraisch1Click(); });
  examples->addSeparator();
  // This item and the next share one handler, which can tell them apart by the sender alone.
  AddItem(examples, QStringLiteral("BspBib_Laden"), QStringLiteral("Example - Load formula library"),
          [this] { BspBib_LadenClick(Item(QStringLiteral("BspBib_Laden"))); });
  AddItem(examples, QStringLiteral("BspBib_Speichern"), QStringLiteral("Example - Load and save formula library"),
          [this] { BspBib_LadenClick(Item(QStringLiteral("BspBib_Speichern"))); });

  QMenu* layouts = bsSkinMainMenuBar1->addMenu(QStringLiteral("E&xamples II"));
  layouts->setObjectName(QStringLiteral("BeispieleII1"));
  for (int n = 1; n <= 4; ++n) {
    const QString name = QStringLiteral("BeispielLayout%1").arg(n);
    AddItem(layouts, name, QStringLiteral("Graph - Layout &%1").arg(n), [this, name] { BeispielLayout1Click(Item(name)); });
  }

  AddPrintMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); });

  QMenu* options = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Optionen1"));
  AddItem(options, QStringLiteral("M_Darst"), HideRangeCaption(), [this] { M_DarstClick(); });

  AddHelpAndClose(items_, bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { close(); });

  BuildListPopup(QStringLiteral("Formelloeschen2"), [this] { Lb_Formeln_oldDblClick(); },
                 [this] { Btn_Form_LoeschenClick(); });

  // Windows of later modules: their items wait until they register.
  const auto refresh = [this] {
    // Asked anew each time, since another window's module may register after this window was
    // built. Running once at the end of BuildMenus gives the starting state, and the aboutToShow
    // connections repeat it whenever one of the three menus opens.
    const bool symbolic = PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName());
    for (const char* name : {"Ableitungalgebraisch1", "Beispiel1Ableitungalgebraisch1", "Beispiel2Ableitungalgebraisch1"})
      Item(QString::fromLatin1(name))->setEnabled(symbolic);
    Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  };
  refresh();
  for (QMenu* menu : {Formeln1, determination, examples}) connect(menu, &QMenu::aboutToShow, this, refresh);
}

// Brings the finished controls into their starting state, so it has to run after the constructor
// has built fields, swatches and menu items. It uses numberEdits_, images_ and the item M_Darst.
void TForm10::FormCreate() {
  GInverseSelected = 0;
  AnalyticDerivativeExample = 0;
  SetDecimalEditMasks(numberEdits_, QString::fromLatin1(kFunctionsIIMask));
  AlignMaskEditTextsOrZero(numberEdits_);
  // The section is chosen before the styles are saved. The example and layout commands change
  // colours for their run and finish with RestoreSectionStyles, which needs styles saved
  // beforehand.
  ActiveSection = 1;
  SaveSectionStyles();
  // Line styles count from 1 and slots from 0, hence i + 1. The legend block at the end of the
  // file uses the same shift.
  for (int i = 0; i < 24; ++i) DrawLineStyleSwatch(images_[std::size_t(i)], i + 1);
  ShowDisplayGroup(DisplayRangeShownII, false);
  exampleLibraryMode_ = 0;
  LoadSavedFormulaList();
}

// Both events are acted on first and then still passed to QWidget, so normal activation and
// painting go on. The status text is written again with each paint event.
bool TForm10::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Mathematical functions II"));
  return QWidget::event(event);
}

// Runs at each activation, not just the first: coming back from another window ticks the box of
// f(x) again and moves the list selection to the first formula.
void TForm10::FormActivate() {
  if (QCheckBox* f = Box(QStringLiteral("Chb_1"))) f->setChecked(true);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// isVisibleTo asks whether the group would be seen if the window were shown. Plain isVisible would
// be false for as long as the window itself is hidden.
bool TForm10::DisplayGroupShown() const { return GroupBox3->isVisibleTo(this); }

void TForm10::ShowDisplayGroup(bool shown, bool afterHiding) {
  Item(QStringLiteral("M_Darst"))
      ->setText(shown ? HideRangeCaption() : afterHiding ? ShowRangeAgainCaption() : ShowRangeCaption());
  GroupBox3->setVisible(shown);
  // The layout must take in the changed visibility before sizeHint is read; otherwise the height
  // could still be that of the former state. The width is kept, so only the height follows the
  // group.
  layout()->activate();
  resize(width(), sizeHint().height());
}

void TForm10::M_DarstClick() { ToggleDisplayGroup(true); }

// The menu item passes true and the examples pass false, so that an example's change of the group
// is kept apart from a choice made by the user.
void TForm10::ToggleDisplayGroup(bool storeSetting) { FlipDisplayGroup(DisplayRangeShownII, "MFII", storeSetting); }

int TForm10::SelectedFunction() const { return functionButtons_->checkedId(); }

void TForm10::SetSelectedFunction(int index) {
  // An index without a button is ignored and leaves the selection as it was.
  if (QAbstractButton* button = functionButtons_->button(index)) button->setChecked(true);
}

// ---- Graph command -----------------------------------------------------------------------------------

void TForm10::Btn_DarstellenClick() {
  // Reset before the checks, so it is 0 even if the command stops at a message. While the graph is
  // drawn, the recorded curves raise it by one per column.
  BracketCountValid = 0;
  // Trimming makes a field of blanks count as empty. One filled formula is enough; an empty one
  // skips its syntax check, and HandOverCurves leaves out the curves that need it.
  const QString f = Ed_1->text().trimmed();
  const QString g = Ed_2->text().trimmed();
  if (f.isEmpty() && g.isEmpty()) {
    ShowMessage76();
    return;
  }
  if (!f.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f1(x)"), QString()}, MsgError);
    return;
  }
  if (!g.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X")}, g)) {
    ShowCatalogMessage(74, {QStringLiteral("Function g(x)"), QString()}, MsgError);
    return;
  }

  // Every marking number is read before any state is written, so a field that is no number leaves it all.
  QList<std::optional<double>> numbers;
  if (!ReadMarkNumbers(kFunctionsIIMarkFields, numbers)) return;
  const CurveHandOver handOver =
      HandOverCurves(f, g, [this](const char* box) { return Box(QString::fromLatin1(box))->isChecked(); });
  // Reached when no box is ticked, but also when the ticked ones all lack their formula, as with f
  // filled, g empty and just Chb_1_2 ticked. Nothing has been handed over at this point.
  if (handOver.terms.isEmpty()) {
    ShowMessage76();
    return;
  }

  NoGCurvesSelected = handOver.onlyFCurves ? 1 : 0;
  GInverseSelected = handOver.gInverse ? 1 : 0;
  HandOverMarks(kFunctionsIIMarkFields, numbers);
  // These three lists are read together by term index in the painter functions below, so they have
  // to be replaced together and keep equal length.
  FunctionTerms = handOver.terms;
  CurveOperations = handOver.operations;
  SlotNumbers = handOver.slotNumbers;
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  // FunctionsIIDrawing tests this flag, so the window's curve source and its planning of terms
  // stay inactive until it is set.
  FunctionTermsHandedOver = 1;
  RadianMode = 1;

  // Undoes the hand-over. With the flag back at 0 and the lists empty, the curve source no longer
  // applies to what is painted next, even while this window stays open. The lambda captures
  // nothing because all it touches is shared state.
  const auto cleanUp = [] {
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
    CurveOperations.clear();
    SlotNumbers.clear();
    CurveDerivativeOrder = 0;  // the next window's curves start as functions
  };
  ShowGraphWindowModally(cleanUp);
}

// ---- Examples ----------------------------------------------------------------------------------------

void TForm10::RunExample(QObject* Sender, const Example& example) {
  // The example first puts all inputs in place, then runs the ordinary graph command, so it passes
  // through the same checks as typed input. The flag stays set through the graph command and the
  // change of the display group, and the saved styles come back last.
  ExampleRunning = 1;
  // Can switch the text on but never off: an example with showText false leaves the present
  // setting alone.
  if (example.showText) ShowGraphText = 1;
  for (QCheckBox* check : markBoxes_) check->setChecked(example.marks.contains(check->objectName()));
  SetExampleColours(Sender);
  FillNumberFields(numberEdits_, QString::fromLatin1(kFunctionsIIMask), example.fields);
  SetSelectedFunction(0);
  for (const CurveHandOverRow& row : CurveHandOverTable()) {
    // The four combination boxes keep their state. One left ticked is drawn too if the example has
    // a g, and skipped if g is empty.
    if (row.function == 'c') continue;
    Box(QString::fromLatin1(row.box))->setChecked(example.curves.contains(QString::fromLatin1(row.box)));
  }
  ClearNamedControls(this, {Ed_1, Ed_2});
  Ed_1->setText(example.f);
  Ed_2->setText(example.g);

  Btn_DarstellenClick();

  // Sets the state the toggle starts from, so the group ends up the same after an example whatever
  // the user had chosen. The three examples with markings pass false here, the others true.
  DisplayRangeShownII = example.displayBefore;
  ToggleDisplayGroup(false);
  FocusTopPanel();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm10::Beispiell11Click(QObject* Sender) {
  RunExample(Sender, {QStringLiteral("2*SIN(X-1)"), {}, {"Chb_1"}, {}, {}, true, true});
}

void TForm10::Beispiel21Click(QObject* Sender) {
  RunExample(Sender, {QStringLiteral("3*COS(X/3-1)^3"), {}, {"Chb_1", "Chb_6", "Chb_8", "Chb_9"}, {}, {}, true, true});
}

void TForm10::Beispiel31Click(QObject* Sender) {
  // Shows f with its first and second derivative. It is the one example that does not switch the
  // graph text on.
  RunExample(Sender, {QStringLiteral("COS(X)-SIN(X+2)^2"), {}, {"Chb_1", "Chb_2", "Chb_3"}, {}, {}, false, true});
}

void TForm10::Beispiel41Click(QObject* Sender) {
  // The number inside the formula has to use the decimal separator in force, because the text goes
  // through the same syntax check as typed input. Examples without decimals need no second
  // variant.
  RunExample(Sender, {DecimalComma ? QStringLiteral("3*COS(X)^2-0,5") : QStringLiteral("3*COS(X)^2-0.5"),
                      QStringLiteral("X^2-2"),
                      {"Chb_1", "Chb_1_2"},
                      {"Chb_Ger1", "Chb_Ger2"},
                      {{"Ed_Vert1", "-8"}, {"Ed_Vert2", "12"}},
                      true,
                      false});
}

void TForm10::Beispiel51Click(QObject* Sender) {
  // Also the example started by the preset row in RegisterFunctionsIIWindow. It marks two x lines
  // and two y lines, and each ticked mark has its number in the field list.
  RunExample(Sender, {QStringLiteral("SIN(X)^2+1"),
                      QStringLiteral("COS(X)-SIN(X+2)^2"),
                      {"Chb_1", "Chb_7", "Chb_9", "Chb_1_2", "Chb_2_2"},
                      {"Chb_Ger1", "Chb_Ger2", "Chb_Ger4", "Chb_Ger5"},
                      {{"Ed_Vert1", "-10"}, {"Ed_Vert2", "16"}, {"Ed_Hor1", "-1"}, {"Ed_Hor2", "-2"}},
                      true,
                      false});
}

void TForm10::Beispiel61Click(QObject* Sender) {
  // Chb_Ger3 is a range mark and so takes two fields, Ed_Vert3 and Ed_Vert4 at positions 2 and 3,
  // here from -6 to 6.
  RunExample(Sender, {DecimalComma ? QStringLiteral("0,5*(COS(X+1)+1)^2") : QStringLiteral("0.5*(COS(X+1)+1)^2"),
                      QStringLiteral("X+SIN(X)"),
                      {"Chb_1", "Chb_6", "Chb_1_2", "Chb_7_2"},
                      {"Chb_Ger3"},
                      {{"Ed_Vert3", "-6"}, {"Ed_Vert4", "6"}},
                      true,
                      false});
}

void TForm10::BeispielLayout1Click(QObject* Sender) {
  RunExamplePreset(Sender);
  RestoreSectionStyles();
}

// ---- Symbolic derivative -------------------------------------------------------------------------------

void TForm10::Ableitungalgebraisch1Click() {
  QWidget* symbolic = CreatePlottingWindow(kSymbolicDifferentiationWindow.ClassName());
  // No window means nothing to do. A window without the field Ed_Formel is still shown, just
  // without a formula passed to it.
  if (!symbolic) return;
  if (auto* formula = symbolic->findChild<QLineEdit*>(QStringLiteral("Ed_Formel")))
    formula->setText(SelectedFunction() == 1 ? Ed_2->text().trimmed() : Ed_1->text().trimmed());
  ShowForm(symbolic, 1);
}

void TForm10::RunDerivativeExample(const QString& f) {
  // Must be set before the symbolic window is created and shown, so that it can be seen from
  // there, and is cleared after the call so that a later manual start does not count as an
  // example.
  AnalyticDerivativeExample = 1;
  for (int i = 0; i < 3; ++i) markBoxes_[std::size_t(i)]->setChecked(false);
  FillNumberFields(numberEdits_.mid(0, 4), QString::fromLatin1(kFunctionsIIMask));
  // Needed for the result, not just for looks: Ableitungalgebraisch1Click takes the formula of the
  // selected function, and with g selected it would hand over Ed_2 instead of the example in Ed_1.
  SetSelectedFunction(0);
  for (const CurveHandOverRow& row : CurveHandOverTable()) {
    // The combination boxes and the two primitives, codes 9 and 91, keep their state. Of the
    // remaining 18 boxes, Chb_1 alone ends up ticked.
    if (row.function == 'c' || QLatin1String(row.code) == QLatin1String("9") || QLatin1String(row.code) == QLatin1String("91"))
      continue;
    Box(QString::fromLatin1(row.box))->setChecked(QLatin1String(row.box) == QLatin1String("Chb_1"));
  }
  ClearNamedControls(this, {Ed_1, Ed_2});
  Ed_1->setText(f);
  Ableitungalgebraisch1Click();
  FocusTopPanel();
  AnalyticDerivativeExample = 0;
}

void TForm10::Beispiel1Ableitungalgebraisch1Click() { RunDerivativeExample(QStringLiteral("SIN(X-1)")); }

void TForm10::Beispiel2Ableitungalgebraisch1Click() {
  RunDerivativeExample(QStringLiteral("(COS(X)-SIN(X-1)/10)^3/X"));
}

// ---- Saved formula list ------------------------------------------------------------------------------

void TForm10::Lb_Formeln_oldDblClick() {
  // currentItem is null when no row is current, even if the list has entries, so both cases are
  // tested before the text is copied into the selected function's field.
  const QListWidgetItem* item = Lb_Formeln->currentItem();
  if (Lb_Formeln->count() == 0 || !item) return;
  (SelectedFunction() == 1 ? Ed_2 : Ed_1)->setText(item->text());
}

void TForm10::Btn_Form_SpeichernClick(QObject* Sender) {
  const bool ofG = SelectedFunction() == 1;
  // The cast gives null for a sender that is no action, and an action outside saveItems_ gives -1;
  // in both cases the formula can be saved but is not added to the list.
  const qsizetype which = saveItems_.indexOf(qobject_cast<QAction*>(Sender));
  const FormulaForm form = FormulaFormOfItem(Sender);
  const QString file = SavedFormulaFile();
  QString line;
  // SaveFormulaLine reports the outcome and fills line with the text for the list, so the list
  // shows what was saved and not the raw field.
  const FormulaSaveResult result = SaveFormulaLine(file, (ofG ? Ed_2 : Ed_1)->text(), form, &line);
  if (result == FormulaSaveResult::Invalid) {
    ShowCatalogMessage(74,
                       {ofG ? QStringLiteral("Function f2(x)") : QStringLiteral("Function f1(x)"),
                        QStringLiteral(". This formula cannot be saved")},
                       MsgError);
    return;
  }
  // After a duplicate the last line is selected too; a failed write leaves the list as it is.
  if (ReportFormulaSave(result, file)) {
    // Just the current form goes into this window's list. A formula saved in polar or parametric
    // form is written to the file, and the list keeps its entries.
    if (which >= 0 && form == FormulaForm::Current) Lb_Formeln->addItem(line);
  } else if (result == FormulaSaveResult::WriteFailed) {
    return;
  }
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(Lb_Formeln->count() - 1);
}

void TForm10::Btn_Form_LoeschenClick() {
  DeleteSelectedFormula();
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// Checked each time the menu opens, because saving and deleting change the list while the window
// is open.
void TForm10::Formeln1Click() { Item(QStringLiteral("Formelloeschen1"))->setEnabled(Lb_Formeln->count() > 0); }

// ---- Print, help ---------------------------------------------------------------------------------------

void TForm10::Drucken1Click() { PreviewPrintMode(kFormulasIIPrintMode); }

// ---- Keys and events ---------------------------------------------------------------------------------

// The two formulas form one ring, the numeric fields another.
QList<QWidget*> TForm10::FocusRing(QWidget* from) const {
  // Any widget other than the two formula fields gets the ring of number fields, in the order x
  // first, then y.
  if (from == Ed_1 || from == Ed_2) return {Ed_1, Ed_2};
  QList<QWidget*> chain;
  for (MaskEdit* edit : std::as_const(numberEdits_)) chain << edit;
  return chain;
}

void TForm10::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window. Leaving those out keeps the focus where the user had it.
  if (!event->spontaneous()) Ed_1->setFocus(Qt::OtherFocusReason);
}

void TForm10::closeEvent(QCloseEvent* event) {
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  event->accept();
}

// ---- Painter rows --------------------------------------------------------------------------------------

namespace {

// Both parts are needed: the window must exist and its terms must be handed over. The painter
// hooks stay installed for good, and this test keeps them off graphs that belong to other windows.
bool FunctionsIIDrawing() { return Form10 && FunctionTermsHandedOver; }

// The curves the source computes column by column: all but the terms as they stand.
bool SourceCurve(CurveOperation op) {
  return CurveOperationPointwise(op) || CurveOperationOrder(op) > 0;
}

// The painter may ask for a term outside the list, for instance after the lists were cleared. This
// and the next two functions then answer with Unknown or an empty string instead of reading past
// the end.
CurveOperation TermOperation(int term) {
  return term >= 0 && term < CurveOperations.size() ? CurveOperationOf(CurveOperations.at(term)) : CurveOperation::Unknown;
}
QString TermFormula(int term) { return term >= 0 && term < FunctionTerms.size() ? FunctionTerms.at(term) : QString(); }
QString TermSlot(int term) { return term >= 0 && term < SlotNumbers.size() ? SlotNumbers.at(term).trimmed() : QString(); }

// The curves recorded during one pass and drawn after its last term.
struct FunctionsIILists {
  // Holds the inverses of f and g together, told apart by a flag when recording and when reading
  // the path; the primitives have one object each.
  InverseCurves inverse;
  PrimitiveCurve primitiveF, primitiveG;
  void Clear() {
    inverse.Clear();
    primitiveF.Clear();
    primitiveG.Clear();
  }
};
FunctionsIILists& RecordedCurves() {
  // One set for the whole program, kept between paint calls. BeforeTerms and FreeLists must clear
  // it, or points of an earlier pass would be drawn again.
  static FunctionsIILists lists;
  return lists;
}

// A world point of an after-loop curve in pixels of the curve box, where the term walk puts the points
// of its curves (in both scalings).
QPoint AfterLoopPixel(const CurvePathPoint& p) {
  // Turns world x into a column: with ViewXL = -5 and ScaleX = 0.02, x = 3 gives 400. The clamp
  // keeps points far outside the view within a range that converts to int without overflow.
  const Extended column = std::clamp<Extended>((p.x - ViewXL) / ScaleX, -10000, 10000);
  const Extended row = TermPixelRow(p.y, 0);
  return QPoint(int(std::lrint(double(column))), int(std::lrint(double(row))));
}

void DrawAfterLoopCurve(const std::vector<CurvePathPoint>& path, const QString& slot) {
  if (path.empty()) return;
  Canvas& canvas = GraphCanvas();
  canvas.Pen = SlotPen(1, slot);
  std::vector<QPoint> line;
  // Draws the points gathered so far and starts a new line. A point with join false begins a new
  // piece, so the join values false, true, true, false, true give one line of three points and one
  // of two. A single point on its own draws nothing.
  const auto flush = [&] {
    if (line.size() >= 2) canvas.Polyline(line);
    line.clear();
  };
  for (const CurvePathPoint& p : path) {
    if (!p.join) flush();
    line.push_back(AfterLoopPixel(p));
  }
  // The last piece has no following break to trigger it, so it is drawn here.
  flush();
}

// The columns of the term being walked, computed in one many-points call before its walk (the first
// pass only); the buffers stay for the next term.
struct PlannedTerm : PlannedTermColumns {
  bool recorded = false;  // an inverse or primitive, recorded into the lists already
};
PlannedTerm& PlannedColumns() {
  static PlannedTerm planned;
  return planned;
}

void PlanTerm(const PaintCall& call) {
  PlannedTerm& p = PlannedColumns();
  // Marks the plan as invalid first. If one of the conditions below ends the function, the walk
  // finds no plan for this term and computes column by column instead.
  p.term = -1;
  const CurveOperation op = TermOperation(call.term);
  const bool recorded = CurveOperationRecorded(op);
  // Writing the test as !(PlotStep > 0) rejects zero, negative steps and NaN alike, so the planned
  // columns advance.
  if (!FunctionsIIDrawing() || call.pass != 0 || SimulationActive || !(PlotStep > 0) ||
      !(recorded || SourceCurve(op)))
    return;
  // The walk's own columns and world x.
  const Extended scaleX = ScaleX, scaleY = ScaleY, viewXL = ViewXL, viewYU = ViewYU;
  p.PlanColumns(Extended(DrawWidth) + 2, PlotStep, [&](Extended column) {
    // The inverse swaps the axes, so its arguments run along the y axis and use the y scale and
    // origin. The curvature starts one kDerivedCurveStep further left. The others take the plain
    // world x: column 100 with scale 0.02 and origin -5 is x = -3.
    if (op == CurveOperation::Inverse) return column * scaleY + viewYU;
    if (op == CurveOperation::Curvature) return column * scaleX + viewXL - kDerivedCurveStep;
    return column * scaleX + viewXL;
  });
  const QString f = TermFormula(call.term);
  FunctionsIILists& lists = RecordedCurves();
  if (op == CurveOperation::Inverse) {
    // The last argument says whether this is g's inverse, recognised by slot 12; f's inverse has
    // slot 3. Both share the same operation, so the slot is what separates them.
    lists.inverse.RecordColumns(f, p.xs, TermSlot(call.term) == QLatin1String("12"));
  } else if (recorded) {
    (op == CurveOperation::PrimitiveG ? lists.primitiveG : lists.primitiveF).RecordColumns(f, p.xs, PlotStep * ScaleX);
  } else {
    // The value buffers must match the number of columns before DerivedCurveValues writes into
    // them.
    p.SizeValues();
    DerivedCurveValues(op, f, p.xs, p.ys, p.undefined);
  }
  // Set before Start declares the plan ready for this term, since the curve source reads both the
  // term and this flag to decide what to do with a column.
  p.recorded = recorded;
  p.Start(call.term);
}

// The way for single columns when a term was not planned. It stores the point for drawing after
// the loop and returns false, so the walk itself gets no point.
bool RecordColumn(PaintCall& /*call*/, TermState& s) {
  // The counter is noted first and written back as counter + 1, so one column adds exactly one,
  // whatever the evaluation of the formula does to it in between.
  const qint32 counter = BracketCountValid;
  const CurveOperation op = TermOperation(s.term);
  FunctionsIILists& lists = RecordedCurves();
  if (op == CurveOperation::Inverse) {
    lists.inverse.Record(s.formula, s.x, TermSlot(s.term) == QLatin1String("12"));
  } else {
    (op == CurveOperation::PrimitiveG ? lists.primitiveG : lists.primitiveF).Record(s.formula, s.x, PlotStep * ScaleX);
  }
  BracketCountValid = counter + 1;
  return false;
}

// y of the column from the planned values, or false when the term was not planned or the walk left them.
bool PlannedValue(TermState& s) {
  PlannedTerm& p = PlannedColumns();
  return !p.recorded && p.Take(s);
}

void InstallFunctionsIIPainter() {
  // Keeps the installation to a single run. Each hook below wraps the one before it, so a second
  // run would wrap this window's own hooks and draw the recorded curves twice.
  if (!FirstRowsInstall(kTwoFunctionsWindow.ClassName())) return;
  CurveSource source;
  source.name = QStringLiteral("FunctionsII");
  source.applies = [](const PaintCall& call) {
    if (!FunctionsIIDrawing()) return false;
    const CurveOperation op = TermOperation(call.term);
    return CurveOperationRecorded(op) || SourceCurve(op);
  };
  source.value = [](PaintCall& call, TermState& s) {
    const CurveOperation op = TermOperation(s.term);
    if (CurveOperationRecorded(op)) {
      // The column is already in the lists from PlanTerm. Recording it again would double the
      // point, so just the counter advances, by the same one per column as in RecordColumn.
      if (PlannedColumns().term == s.term && PlannedColumns().recorded) {
        ++BracketCountValid;  // recorded with the term's other columns
        return false;
      }
      return RecordColumn(call, s);
    }
    // Uses the planned value if there is one, otherwise computes this column alone. A point
    // without a value is marked undefined, yet the function returns true, as the column has been
    // dealt with.
    if (!PlannedValue(s)) s.undefined = !DerivedCurveValue(op, s.formula, s.x, s.y);
    return true;
  };
  // Gives y at a freely chosen x, without the plan or the walk. Terms that are not computed point
  // by point return false here.
  source.valueAt = [](const PaintCall& call, Extended x, Extended& y) {
    const CurveOperation op = TermOperation(call.term);
    if (!SourceCurve(op)) return false;
    return DerivedCurveValue(op, TermFormula(call.term), x, y);
  };
  AddCurveSource(std::move(source));

  TermWalkSteps& hooks = TermWalkHooks();
  // The capture is evaluated before the assignment, so previous holds the hook installed earlier.
  // It runs first and may be empty, hence the test. All four hooks are chained this way, and
  // leaving out the call would switch off the steps of other windows.
  hooks.StartTerm = [previous = hooks.StartTerm](PaintCall& call) {
    if (previous) previous(call);
    if (!FunctionsIIDrawing()) return;
    // Comes after the previous hook so that 0 is the value that stands for this term.
    CurveDerivativeOrder = 0;  // the source gives the derivatives' difference quotients itself
    PlanTerm(call);
  };
  hooks.BeforeTerms = [previous = hooks.BeforeTerms](PaintCall& call) {
    if (previous) previous(call);
    if (!Form10) return;
    // Each pass starts with empty lists and without a plan, so nothing from the last graph or from
    // an interrupted pass is taken over.
    RecordedCurves().Clear();
    PlannedColumns().term = -1;
  };
  hooks.AfterTerms = [previous = hooks.AfterTerms](PaintCall& call) {
    if (previous) previous(call);
    if (!Form10) return;
    const FunctionsIILists& lists = RecordedCurves();
    // The slot strings repeat the hand-over table: 3 and 12 are the inverses of f and g, 22 and 23
    // their primitives. They choose the pen, so a change of slots there must be made here too. An
    // empty path draws nothing.
    DrawAfterLoopCurve(lists.inverse.Path(false), QStringLiteral("3"));
    DrawAfterLoopCurve(lists.inverse.Path(true), QStringLiteral("12"));
    if (!lists.primitiveF.Empty()) DrawAfterLoopCurve(lists.primitiveF.Path(), QStringLiteral("22"));
    if (!lists.primitiveG.Empty()) DrawAfterLoopCurve(lists.primitiveG.Path(), QStringLiteral("23"));
  };
  hooks.FreeLists = [previous = hooks.FreeLists](PaintCall& call) {
    if (previous) previous(call);
    if (!Form10) return;
    RecordedCurves().Clear();
    PlannedColumns().term = -1;
    CurveDerivativeOrder = 0;
  };
}

// The legend text of the curve in slot s.
QString FunctionsIILegendText(int s, const QString& f, const QString& g) {
  static const char* const kF[] = {"f(x) = ",
                                   "1st derivative of f(x) = ",
                                   "2nd derivative of f(x) = ",
                                   "Inverse function of f(x) = ",
                                   "Curvature function of f(x) = ",
                                   "f(-x) of f(x) = ",
                                   "-f(x) of f(x) = ",
                                   "-f(-x) of f(x) = ",
                                   "f(f(x)) of f(x) = "};
  static const char* const kG[] = {"g(x) = ",
                                   "1st derivative of g(x) = ",
                                   "2nd derivative of g(x) = ",
                                   "Inverse function of g(x) = ",
                                   "Curvature function of g(x) = ",
                                   "g(-x) of g(x) = ",
                                   "-g(x) of g(x) = ",
                                   "-g(-x) of g(x) = ",
                                   "g(g(x)) of g(x) = "};
  // The substitute "0" is used in the combination rows, where an empty formula would leave empty
  // brackets: slot 20 with f = "X+1" and g empty reads "f(x)*g(x) = (X+1)*(0)".
  const QString f0 = f.isEmpty() ? QStringLiteral("0") : f;
  const QString g0 = g.isEmpty() ? QStringLiteral("0") : g;
  if (s >= 0 && s <= 8) return QString::fromLatin1(kF[s]) + f;
  // Slots 9 to 17 are g's curves in the order of f's slots 0 to 8, so slot 12 takes entry 3, the
  // inverse function. A number outside 0 to 23 gives an empty text.
  if (s >= 9 && s <= 17) return QString::fromLatin1(kG[s - 9]) + g;
  static const char kOps[] = {'+', '-', '*', '/'};
  if (s >= 18 && s <= 21) {
    const QChar op = QChar::fromLatin1(kOps[s - 18]);
    return QStringLiteral("f(x)") + op + QStringLiteral("g(x) = (") + f0 + QStringLiteral(")") + op +
           QStringLiteral("(") + g0 + QStringLiteral(")");
  }
  if (s == 22) return QStringLiteral("Primitive F(x) of f(x) = ") + f;
  if (s == 23) return QStringLiteral("Primitive G(x) of g(x) = ") + g;
  return QString();
}

}  // namespace

void RegisterFunctionsIIWindow() {
  RegisterGraphTopicForm(kTwoFunctionsWindow.windowClass, Form10);
  RegisterFormulaListRefill(kTwoFunctionsWindow.ClassName(), [] { return FormulaLetterTest{true, QStringLiteral("KWY")}; });
  RegisterSavedFormulaListMode(
      kFormulasIIPrintMode, []() -> const QListWidget* { return Form10 ? Form10->Lb_Formeln : nullptr; },
      ExplicitFormulaListTitle);
  AddMarkingWindow({kTwoFunctionsWindow.ClassName(), true, {}});
  InstallFunctionsIIPainter();

  // The entries belong together by count and order: the four preset texts match the four layout
  // items named last, and the colour list has one entry for each of the 24 line styles.
  RegisterGraphPresetRows(kTwoFunctionsWindow, [] { return Form10.data(); },
                          {.position = 2,
                           .section = 1,
                           .run = [](int, QObject* sender) { if (Form10) Form10->Beispiel51Click(sender); },
                           .reloadCount = 24,
                           .presets = {QStringLiteral("1 Red b · ..LT.F. · ax Blue"),
                                       QStringLiteral("1 Red b · ASLT.FI · ax Black"),
                                       QStringLiteral("1–24 Blue · A.LTGF. · ax Blue · eq"),
                                       QStringLiteral("1 Blue b, 3–4 Fuchsia, 11 Black d · A.LTGF. · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiell11"), QStringLiteral("Beispiel21"),
                                            QStringLiteral("Beispiel31"), QStringLiteral("Beispiel41"),
                                            QStringLiteral("Beispiel51"), QStringLiteral("Beispiel61")},
                           .colours = QStringLiteral(
                               "1 Blue, 2 Green, 3 Purple, 4 Olive, 5 Maroon, 6 Gray, 7 Aqua, 8 Black, 9 Green, "
                               "10 Blue, 11 Fuchsia, 12 Teal, 13 Lime, 14 Navy, 15 Yellow, 16 Red, 17 Blue, "
                               "18 Fuchsia, 19 Blue, 20 Fuchsia, 21 Green, 22 Black, 23 Red, 24 Green"),
                           .solidTo = 24},
                          {QStringLiteral("BeispielLayout1"), QStringLiteral("BeispielLayout2"),
                           QStringLiteral("BeispielLayout3"), QStringLiteral("BeispielLayout4")});

  // The second member tests that the window exists, which is why the drawing function uses Form10
  // without a check of its own. The formulas come from the fields, while the rows follow the slots
  // handed over.
  RegisterLegendBlock({28, [] { return !Form10.isNull(); }, [](Canvas& canvas) {
                         const QString f = Form10->Ed_1->text().trimmed();
                         const QString g = Form10->Ed_2->text().trimmed();
                         for (int t = 0; t < SlotNumbers.size(); ++t) {
                           // toInt gives 0 for text that is no number, and the clamp keeps the
                           // slot in the range with a legend text. With slots "0" and "22", rows 0
                           // and 1 are written with styles 1 and 23.
                           const int s = std::clamp(SlotNumbers[t].toInt(), 0, 23);
                           WriteLegendCurveRow(canvas, t, 1, s + 1, FunctionsIILegendText(s, f, g));
                         }
                       }});
}

}  // namespace kv
