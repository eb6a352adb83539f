// The window "Functions in parametric and polar form".
#include "analysis/parametric_polar_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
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
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/analysis_run.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "frames/formula_window_frame.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "plotting/plotting_windows.h"
#include "reports/formula_list_report.h"

namespace kv {

// Lets the user type a curve as x(k), y(k) or as r(w), checks the terms and hands them to the
// graph window through shared globals. The form buttons decide which fields count, which letters a
// formula may use and which saved formulas the list offers, so list, labels and save commands
// follow them. Graph validates formulas and range first, then fills FunctionTerms, SlotNumbers and
// the range globals that the legend and painter work from, and a callback clears the lists again.
// The examples fill the same fields and go through the same Graph handler. Form20 must point to
// the open window before the legend is written.
QPointer<TForm20> Form20;

namespace {

// The blank is the placeholder for unfilled positions, so text read from these fields can contain
// blanks; the legend and the range check strip them first. The five decimal places match the five
// that SetRangeText writes.
const QString kRangeMask = QStringLiteral("#99999,99999;1; ");
// Pi cut to the five decimals the range mask can hold. RangeFieldLeft recognises the full range by
// comparing texts with exactly these digits, so changing the value here means changing them there
// too.
constexpr double kRangeEnd = 3.14159;

// One row per save command. Formel1Click uses the name to find the main-menu items it recaptions,
// and Btn_Form_SpeichernClick uses it to get from the clicked action back to its target.
struct SaveItem {
  const char* name;
  const char* caption;         // caption in parametric form (the popup's never changes)
  const char* polarCaption;    // main-menu caption while Ed_Polar is active
  CurveSaveTarget target;
  // True puts the item into the fields' context menu, false into the Formula submenu.
  bool popup;
};

// The six save commands and their letter conversions.
constexpr SaveItem kSaveItems[] = {
    {"M_Normal1", "in current form", "in current form", CurveSaveTarget::Current, false},
    {"M_Param1", "in explicit form", "in explicit form", CurveSaveTarget::Explicit, false},
    {"M_Polar1", "in polar form", "in parametric form", CurveSaveTarget::Other, false},
    {"M_Normal2", "Save formula", "Save formula", CurveSaveTarget::Explicit, true},
    {"M_Param2", "Save formula in parametric form", "Save formula in parametric form", CurveSaveTarget::Current,
     true},
    {"M_Polar2", "Save formula in polar form", "Save formula in polar form", CurveSaveTarget::Other, true},
};

// Fields and display options that RunExample sets before it draws. A polar example uses the first
// formula alone and leaves the second empty.
struct CurveExample {
  const char* name;
  const char* caption;
  bool parametric;
  const char* first;   // x = f(k) or r = f(w)
  const char* second;  // y = f(k)
  bool labeling;
};

// The order matters: the menu is built from indexes 0 to 5 with a separator before index 3, where
// the polar examples begin, and RunExample receives the same index.
constexpr CurveExample kExamples[] = {
    {"Beispiell11", "Example &1 parametric form", true, "6*SIN(K)-SIN(3*K)", "6*COS(-7*K)", false},
    {"Beispiel21", "Example &2 parametric form", true, "6*SIN(K)-SIN(3*K)", "6*K*SIN(K)", false},
    {"Beispiel3Parameterform1", "Example &3 parametric form", true, "5*COS(K)-COS(7*K)", "12*SIN(K+1)^2-2", true},
    {"Beispiel31", "Example 1 &polar form", false, "6*COS(W*SIN(W))", "", false},
    {"Beispiel2Polarform1", "Example 2 p&olar form", false, "20*COS(W)*SIN(W+PI)", "", false},
    {"Beispiel2Polarform2", "Example 3 pol&ar form", false, "W^2-COS(W^2)*2", "", true},
};

TopicWindowRow CurveFormsRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kParametricPolarWindow, QStringLiteral("Functions in parametric and polar form"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kCurveFormsSection;
  row.helpContext = kCurveFormsHelp;
  row.printMode = kCurveFormsPrintMode;
  row.closeCaption = QStringLiteral("&Close");
  // These are the object names BuildControls gives to the two labels beside the plot check boxes,
  // so both places have to agree.
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2")};
  return row;
}

// Draws a 40 unit wide stroke at a free height. The parametric legend needs it because one key
// belongs to two text rows, x and y, and sits between them.
void LegendKey(Canvas& canvas, int y) {
  canvas.MoveTo(55, y);
  canvas.LineTo(95, y);
}

// The legend of the curve and its derivative; a slot that was not handed over leaves its rows out.
void WriteCurveLegend(Canvas& canvas) {
  // Form20 is used without a null check here; the condition registered with this legend block in
  // RegisterCurveFormsWindow covers that.
  const bool parametric = Form20->Rb_Param->isChecked();
  if (!parametric && !Form20->Rb_Polar->isChecked()) return;
  const bool curve = Form20->Chb_Funktion->isChecked();
  const QString letter = parametric ? QStringLiteral(" <= k <= ") : QStringLiteral(" <= w <= ");
  const QString range = TrimDecimals(StripBlanks(Form20->Ed_Von->Text())) + letter +
                        TrimDecimals(StripBlanks(Form20->Ed_Bis->Text()));
  const QString x = QStringLiteral("X(k) = ") + Form20->Ed_X->text().trimmed();
  const QString y = QStringLiteral("Y(k) = ") + Form20->Ed_Y->text().trimmed();
  const QString r = QStringLiteral("f(w) = ") + Form20->Ed_Polar->text().trimmed();
  // The argument is a position in SlotNumbers, not a slot. With the derivative alone the list is
  // {"1"}, so entry 0 gives slot 1 and style 2. The clamp keeps the style within 1 to 24, and a
  // position past the end returns false before the canvas is touched.
  const auto slotStyle = [&canvas](int entry) {
    if (entry >= SlotNumbers.size()) return false;
    SetLegendSlotStyle(canvas, kCurveFormsSection, std::clamp(SlotNumbers[entry].toInt(), 0, 23) + 1);
    return true;
  };
  // The order of the two tests counts: slotStyle also sets the pen, which must not happen for a
  // curve that is switched off.
  if (curve && slotStyle(0)) {
    // The range is written in black, so the slot's pen colour is kept to write the formulas in the
    // colour of their curve.
    const TColor pen = canvas.Pen.Color;
    canvas.FontColor = clBlack;
    WriteLegendText(canvas, 0, range);
    canvas.FontColor = pen;
    if (parametric) {
      LegendKey(canvas, 56);
      WriteLegendText(canvas, 2, x);
      WriteLegendText(canvas, 3, y);
    } else {
      DrawLegendLineKey(canvas, 2);
      WriteLegendText(canvas, 2, r);
    }
  }
  if (Form20->Chb_Ableit->isChecked() && slotStyle(curve ? 1 : 0)) {
    const TColor pen = canvas.Pen.Color;
    canvas.FontColor = clBlack;
    // The range belongs to both curves and is written once, by the function block if that is
    // active and otherwise here.
    if (!curve) WriteLegendText(canvas, 0, range);
    canvas.FontColor = pen;
    // First free row below the function's entry. In parametric form the function fills rows 2 and
    // 3, so the derivative starts at 4; in polar form it fills row 2, so the derivative starts at
    // 3. Without the function it starts at 2 in both forms.
    const int first = parametric ? (curve ? 4 : 2) : (curve ? 3 : 2);
    WriteLegendText(canvas, first, QStringLiteral("1st derivative of:"));
    if (parametric) {
      WriteLegendText(canvas, first + 1, x);
      WriteLegendText(canvas, first + 2, y);
      // Rows are 15 units apart. The function's key at 56 lies between rows 2 and 3; the
      // derivative's x and y stand in rows 3 and 4 without the function, giving 71, and in rows 5
      // and 6 with it, giving 101.
      LegendKey(canvas, curve ? 101 : 71);
    } else {
      DrawLegendLineKey(canvas, first + 1);
      WriteLegendText(canvas, first + 1, r);
    }
  }
}

}  // namespace

// First brings the text to the form's own letter, then to the target's. Parametric "SIN(X)"
// becomes "SIN(K)" for Current, "SIN(X)" for Explicit and "SIN(W)" for Other; in polar form K and
// W change places.
QString CurveFormulaForSave(const QString& formula, bool parametric, CurveSaveTarget target) {
  QString text = formula;
  const QChar own = parametric ? u'K' : u'W';
  text.replace(u'X', own);
  if (target == CurveSaveTarget::Explicit) text.replace(own, u'X');
  if (target == CurveSaveTarget::Other) text.replace(own, parametric ? u'W' : u'K');
  return text;
}

// The controls must exist before the menus, because BuildMenus connects to the formula fields and
// the list and already asks for the list's entry count.
TForm20::TForm20(QWidget* parent) : TopicWindowFrame(CurveFormsRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

// The simulation flag is global and would otherwise outlive the window that set it.
TForm20::~TForm20() { SimulationActive = 0; }

// Defaults set while building do not reach the handlers, since the signals are connected near the
// end, after all controls exist.
void TForm20::BuildControls() {
  auto* top = new QGridLayout;
  auto* formBox = new QGroupBox(QStringLiteral("Form"), this);
  formBox->setObjectName(QStringLiteral("GroupBox1"));
  auto* formLayout = new QGridLayout(formBox);
  Rb_Param = new QRadioButton(QStringLiteral("Parametric form  x = f(k), y = f(k)"), formBox);
  Rb_Param->setObjectName(QStringLiteral("Rb_Param"));
  Rb_Polar = new QRadioButton(QStringLiteral("Polar form  r = f(w)"), formBox);
  Rb_Polar->setObjectName(QStringLiteral("Rb_Polar"));
  // The form choice and the x/y choice share one parent. Qt would treat all four radio buttons as
  // one exclusive set, so each pair gets its own group.
  auto* forms = new QButtonGroup(this);
  forms->addButton(Rb_Param);
  forms->addButton(Rb_Polar);
  Rg_Param0 = new QRadioButton(QStringLiteral("f(k) = x ="), formBox);
  Rg_Param0->setObjectName(QStringLiteral("Rg_Param0"));
  Rg_Param1 = new QRadioButton(QStringLiteral("f(k) = y ="), formBox);
  Rg_Param1->setObjectName(QStringLiteral("Rg_Param1"));
  auto* sides = new QButtonGroup(this);
  sides->addButton(Rg_Param0);
  sides->addButton(Rg_Param1);
  Rg_Param0->setChecked(true);
  const auto formulaField = [this, formBox](const char* name) {
    auto* field = new QLineEdit(formBox);
    field->setObjectName(QString::fromLatin1(name));
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter is what makes entering a field select its form and Enter move on to the next
    // control.
    field->installEventFilter(this);
    KeepCapitalLetters(field);
    return field;
  };
  Ed_X = formulaField("Ed_X");
  Ed_Y = formulaField("Ed_Y");
  Ed_Polar = formulaField("Ed_Polar");
  auto* polarLabel = new QLabel(QStringLiteral("f(w) = r ="), formBox);
  formLayout->addWidget(Rb_Param, 0, 0, 1, 2);
  formLayout->addWidget(Rg_Param0, 1, 0);
  formLayout->addWidget(Ed_X, 1, 1);
  formLayout->addWidget(Rg_Param1, 2, 0);
  formLayout->addWidget(Ed_Y, 2, 1);
  formLayout->addWidget(Rb_Polar, 3, 0, 1, 2);
  formLayout->addWidget(polarLabel, 4, 0);
  formLayout->addWidget(Ed_Polar, 4, 1);
  top->addWidget(formBox, 0, 0);

  auto* rangeBox = new QGroupBox(QStringLiteral("Range"), this);
  rangeBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* rangeLayout = new QGridLayout(rangeBox);
  Label3 = new QLabel(QStringLiteral("Parameter value of function from k ="), rangeBox);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label5 = new QLabel(QStringLiteral("to k ="), rangeBox);
  Label5->setObjectName(QStringLiteral("Label5"));
  Ed_Von = new MaskEdit(rangeBox);
  Ed_Von->setObjectName(QStringLiteral("Ed_Von"));
  Ed_Bis = new MaskEdit(rangeBox);
  Ed_Bis->setObjectName(QStringLiteral("Ed_Bis"));
  rangeLayout->addWidget(Label3, 0, 0);
  rangeLayout->addWidget(Ed_Von, 0, 1);
  rangeLayout->addWidget(Label5, 1, 0);
  rangeLayout->addWidget(Ed_Bis, 1, 1);
  auto* piMenu = new QMenu(this);
  piMenu->setObjectName(QStringLiteral("PopupPi"));
  const char* multiples[][2] = {{"NPi2", "-2*Pi"}, {"NPi1", "-Pi"}, {"N0", "0"}, {"Pi1", "Pi"}, {"Pi2", "2*Pi"}};
  for (const auto& m : multiples) {
    QAction* item = AddItem(piMenu, QString::fromLatin1(m[0]), QString::fromLatin1(m[1]), {});
    // The popup serves both range fields. The right-click handler below focuses the clicked field
    // before opening it, so the focus widget is the field to fill.
    connect(item, &QAction::triggered, this, [this, item] {
      if (auto* field = qobject_cast<MaskEdit*>(focusWidget())) SetPiMultipleValue(field, item);
    });
  }
  for (MaskEdit* field : {Ed_Von, Ed_Bis}) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [field, piMenu](const QPoint& at) {
      field->setFocus();
      piMenu->popup(field->mapToGlobal(at));
    });
  }
  top->addWidget(rangeBox, 1, 0);

  auto* displayBox = new QGroupBox(QStringLiteral("Display"), this);
  displayBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* display = new QGridLayout(displayBox);
  Chb_Funktion = NewOptionBox(displayBox, "Chb_Funktion", "Plot function", true);
  Chb_Ableit = NewOptionBox(displayBox, "Chb_Ableit", "Plot 1st derivative");
  auto* image1 = new QLabel(displayBox);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setFixedSize(50, 16);
  auto* image2 = new QLabel(displayBox);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setFixedSize(50, 16);
  PlaceInTwoColumns(display, {Chb_Funktion, image1, Chb_Ableit, image2});
  display->addWidget(new QLabel(QStringLiteral("Resolution:"), displayBox), 2, 0);
  NewFinenessButtons(displayBox, Rb_Grob, Rb_Mittel, Rb_Fein, Rb_Sehrfein);
  Rb_Mittel->setChecked(true);
  auto* resolutionRow = new QHBoxLayout;
  for (QRadioButton* b : {Rb_Grob, Rb_Mittel, Rb_Fein, Rb_Sehrfein}) resolutionRow->addWidget(b);
  display->addLayout(resolutionRow, 2, 1, 1, 3);
  const auto radio = [displayBox](const char* name, const char* caption, QButtonGroup* group) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), displayBox);
    b->setObjectName(QString::fromLatin1(name));
    group->addButton(b);
    return b;
  };
  // Keeps the step choice independent of the resolution buttons, which have the same parent.
  auto* steps = new QButtonGroup(this);
  Chb_Beschrift = NewOptionBox(displayBox, "Chb_Beschrift", "Labeling with");
  Rb_1 = radio("Rb_1", "12", steps);
  Rb_2 = radio("Rb_2", "6", steps);
  Rb_3 = radio("Rb_3", "4", steps);
  Rb_2->setChecked(true);
  auto* labelRow = new QHBoxLayout;
  labelRow->addWidget(Chb_Beschrift);
  for (QRadioButton* b : {Rb_1, Rb_2, Rb_3}) labelRow->addWidget(b);
  labelRow->addWidget(new QLabel(QStringLiteral("Steps"), displayBox));
  display->addLayout(labelRow, 3, 0, 1, 4);
  Chb_Einzel = NewOptionBox(displayBox, "Chb_Einzel", "Mark at position k =");
  Ed_Einzel = new MaskEdit(displayBox);
  Ed_Einzel->setObjectName(QStringLiteral("Ed_Einzel"));
  Ed_Einzel->setAccessibleName(QStringLiteral("Mark at position k"));
  display->addWidget(Chb_Einzel, 4, 0);
  display->addWidget(Ed_Einzel, 4, 1);
  Chb_PunktLauf = NewOptionBox(displayBox, "Chb_PunktLauf", "Functional process");
  display->addWidget(Chb_PunktLauf, 5, 0);
  display->addWidget(NewHelpPicture(displayBox, QStringLiteral("Image3")), 5, 3);
  top->addWidget(displayBox, 0, 1, 2, 1);

  auto* listBox = new QGroupBox(QStringLiteral("Available functions"), this);
  listBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* listLayout = new QVBoxLayout(listBox);
  Lb_Formeln = new QListWidget(listBox);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setToolTip(QStringLiteral("Double-click to use formula"));
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  listLayout->addWidget(Lb_Formeln);
  top->addWidget(listBox, 2, 0, 1, 2);
  Root()->addLayout(top);

  auto* buttons = new QHBoxLayout;
  Btn_Darstellen = new QPushButton(QStringLiteral("&Graph"), this);
  Btn_Darstellen->setObjectName(QStringLiteral("Btn_Darstellen"));
  buttons->addWidget(Btn_Darstellen);
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);

  connect(Btn_Darstellen, &QPushButton::clicked, this, [this] { Btn_DarstellenClick(); });
  // Uses toggled, not clicked, so that a form selected by code (StartState, an example, entering a
  // field) also updates labels and list. The signal comes for switching off as well, hence the
  // test.
  connect(Rb_Param, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_ParamClick();
  });
  connect(Rb_Polar, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_PolarClick();
  });
  // Uses clicked here, so setting these buttons from FormulaFieldEntered does not run
  // Rg_ParamClick; that method therefore selects the parametric form itself.
  connect(Rg_Param0, &QRadioButton::clicked, this, [this] { Rg_ParamClick(); });
  connect(Rg_Param1, &QRadioButton::clicked, this, [this] { Rg_ParamClick(); });
  connect(Chb_PunktLauf, &QCheckBox::clicked, this, [this] { Chb_PunktLaufClick(); });
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { Lb_Formeln_oldDblClick(); });

  NumberFieldRow range;
  range.fields = {Ed_Von, Ed_Bis};
  range.mask = kRangeMask;
  // The text is aligned first, because RangeFieldLeft then compares and reads what the fields
  // contain.
  range.leave = [this](MaskEdit* field) {
    AlignMaskEditTexts({field});
    RangeFieldLeft();
  };
  AddNumberFields(std::move(range));
  NumberFieldRow single;
  single.fields = {Ed_Einzel};
  single.mask = kRangeMask;
  single.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  single.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  single.next = [this](MaskEdit*) -> QWidget* { return Ed_X; };
  AddNumberFields(std::move(single));
}

void TForm20::BuildMenus() {
  AddCloseItem();
  Formel1 = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formula"));
  QMenu* save = Formel1->addMenu(QStringLiteral("&Save formula"));
  save->setObjectName(QStringLiteral("Formelspeichern1"));
  Pop_Speichern = new QMenu(this);
  Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
  for (const SaveItem& s : kSaveItems) {
    QAction* item = AddItem(s.popup ? Pop_Speichern : save, QString::fromLatin1(s.name),
                            QString::fromLatin1(s.caption), {});
    // Connected separately because the handler needs the action itself as sender, and that exists
    // only after AddItem has returned it.
    connect(item, &QAction::triggered, this, [this, item] { Btn_Form_SpeichernClick(item); });
  }
  AddItem(Formel1, QStringLiteral("Formellschen1"), QStringLiteral("Delete formula"),
          [this] { Btn_Form_LoeschenClick(); });
  Formel1->addSeparator();
  AddItem(Formel1, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), [this] { AlleFormeln1Click(); });
  connect(Formel1, &QMenu::aboutToShow, this, [this] { Formel1Click(); });
  // Sets the enabled states once now, so they fit the list before the menu is opened for the first
  // time.
  Formel1Click();

  Pop_Loeschen = new QMenu(this);
  Pop_Loeschen->setObjectName(QStringLiteral("Pop_Loeschen"));
  popUse_ = AddItem(Pop_Loeschen, QStringLiteral("Formelverwenden1"), QStringLiteral("Use formula"),
                    [this] { Lb_Formeln_oldDblClick(); });
  popSeparator_ = Pop_Loeschen->addSeparator();
  popDelete_ = AddItem(Pop_Loeschen, QStringLiteral("Formelloeschen2"), QStringLiteral("Delete formula"),
                       [this] { Btn_Form_LoeschenClick(); });
  connect(Pop_Loeschen, &QMenu::aboutToShow, this, [this] { Pop_LoeschenPopup(); });
  // For a scroll area such as the list, Qt reports the menu position in viewport coordinates, so
  // it has to be mapped from the viewport and not from the list widget.
  connect(Lb_Formeln, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Pop_Loeschen->popup(Lb_Formeln->viewport()->mapToGlobal(at)); });
  for (QLineEdit* field : {Ed_X, Ed_Y, Ed_Polar})
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
      // Must come before the popup: the save command takes its text from the form and side
      // selected at that moment, which has to be the field that was right-clicked. While the
      // example library is listed, no save popup appears.
      FormulaFieldEntered(field);
      if (!exampleLibraryShown_) Pop_Speichern->popup(field->mapToGlobal(at));
    });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  for (int i = 0; i < 6; ++i) {
    // Separates the three parametric examples from the three polar ones.
    if (i == 3) examples->addSeparator();
    const QString name = QString::fromLatin1(kExamples[i].name);
    AddItem(examples, name, QString::fromLatin1(kExamples[i].caption),
            [this, i, name] { RunExample(i, Item(name)); });
  }
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BspBib_Laden"), QStringLiteral("Example - &Load formula library"),
          [this] { BspBib_LadenClick(Item(QStringLiteral("BspBib_Laden"))); });
  AddItem(examples, QStringLiteral("BspBib_Speichern"), QStringLiteral("Example - &Load and save formula library"),
          [this] { BspBib_LadenClick(Item(QStringLiteral("BspBib_Speichern"))); });
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm20::StartState() {
  exampleLibraryShown_ = false;
  SetDecimalEditMasks({Ed_Von, Ed_Bis, Ed_Einzel}, kRangeMask);
  Ed_Einzel->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Einzel});
  // If the button was off, this runs Rb_ParamClick, which also changes the caption of the mark;
  // the caption is therefore set after it.
  Rb_Param->setChecked(true);
  // The caption names the mark until the form is changed.
  Chb_Einzel->setText(QStringLiteral("Mark at position k ="));
  // Loaded explicitly because no toggled signal comes, and so no refill happens, when the
  // parametric form was already selected.
  LoadFilteredFormulas(SavedFormulaFile(), CurrentListTest(), Lb_Formeln);
  FormActivate();
}

bool TForm20::event(QEvent* event) {
  // Each activation puts the range back to -3.14159 to 3.14159, so typed limits do not last beyond
  // a switch to another window and back.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // The graph window opened over it repaints the handed terms while it is shown.
  if (event->type() == QEvent::WindowDeactivate && !graphShown_) ParametricTerms = 0;
  return TopicWindowFrame::event(event);
}

bool TForm20::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* field = qobject_cast<QLineEdit*>(watched); field && (field == Ed_X || field == Ed_Y || field == Ed_Polar))
      FormulaFieldEntered(field);
  if (event->type() == QEvent::KeyPress && (watched == Ed_X || watched == Ed_Y || watched == Ed_Polar)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (QWidget* next = NextInTabOrder(static_cast<QWidget*>(watched))) next->setFocus();
      // The key counts as handled even when there is no next control, so it goes no further than
      // the field.
      return true;
    }
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

void TForm20::SetRangeText(MaskEdit* field, double value) {
  field->SetText(FixedText(value, 5));
  AlignMaskEditTexts({field});
}

// Runs from StartState and on each activation. An existing list selection stays; the first row is
// chosen only if none is current.
void TForm20::FormActivate() {
  SetRangeText(Ed_Von, -kRangeEnd);
  SetRangeText(Ed_Bis, kRangeEnd);
  AlignMaskEditTexts({Ed_Einzel});
  if (Lb_Formeln->count() > 0 && Lb_Formeln->currentRow() < 0) Lb_Formeln->setCurrentRow(0);
}

// Asks for the polar button, so the state before StartState, with neither button checked, counts
// as parametric.
bool TForm20::Parametric() const { return !Rb_Polar->isChecked(); }

// The letters are those foreign to the chosen form: K formulas belong to the parametric list, W
// formulas to the polar one. Btn_Form_SpeichernClick applies a matching test by hand before it
// adds a new line, so keep the two in step.
FormulaLetterTest TForm20::CurrentListTest() const {
  return {true, Parametric() ? QStringLiteral("WXY") : QStringLiteral("KXY")};
}

// The source depends on exampleLibraryShown_, so a caller that changes the flag must do so before
// calling this.
void TForm20::RefillList() {
  LoadFilteredFormulas(exampleLibraryShown_ ? ExampleFormulaFile() : SavedFormulaFile(), CurrentListTest(),
                       Lb_Formeln);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void TForm20::Rb_ParamClick() {
  Label3->setText(QStringLiteral("Parameter value of function from k ="));
  Label5->setText(QStringLiteral("to k ="));
  Chb_Einzel->setText(QStringLiteral("Text at position k ="));
  // The derivative stays locked while the functional process is on, as Chb_PunktLaufClick
  // requires.
  Chb_Ableit->setEnabled(!Chb_PunktLauf->isChecked());
  RefillList();
}

void TForm20::Rb_PolarClick() {
  Label3->setText(QStringLiteral("                Angle from w ="));
  Label5->setText(QStringLiteral("to w ="));
  Chb_Einzel->setText(QStringLiteral("Text at position w ="));
  RefillList();
}

void TForm20::Rg_ParamClick() {
  Chb_Einzel->setText(QStringLiteral("Text at position k ="));
  // Coming from polar form, this triggers Rb_ParamClick and with it a new list. If the parametric
  // form was already active no signal follows and the list keeps its selection.
  Rb_Param->setChecked(true);
  Label3->setText(QStringLiteral("Parameter value of function from k ="));
  Label5->setText(QStringLiteral("to k ="));
  Chb_Ableit->setEnabled(!Chb_PunktLauf->isChecked());
}

// Links the three fields to the buttons: polar selects the polar form, x or y selects the side and
// the parametric form. Moving between x and y does not refill the list, as the form button does
// not change. The remembered field later decides the captions in Formel1Click.
void TForm20::FormulaFieldEntered(QLineEdit* field) {
  activeFormulaField_ = field;
  if (field == Ed_Polar) {
    Rb_Polar->setChecked(true);
  } else {
    (field == Ed_X ? Rg_Param0 : Rg_Param1)->setChecked(true);
    Rb_Param->setChecked(true);
    Chb_Ableit->setEnabled(!Chb_PunktLauf->isChecked());
  }
}

void TForm20::Lb_Formeln_oldDblClick() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  if (!item) return;
  // The target follows the buttons, not the focus, which is on the list at a double click.
  if (!Parametric())
    Ed_Polar->setText(item->text());
  else
    (Rg_Param1->isChecked() ? Ed_Y : Ed_X)->setText(item->text());
}

void TForm20::Formel1Click() {
  const bool polar = activeFormulaField_ == Ed_Polar;
  // Until a formula field has been entered, the captions stay as built. The popup items are
  // skipped because their captions hold for both forms.
  if (activeFormulaField_)
    for (const SaveItem& s : kSaveItems)
      if (!s.popup) Item(QString::fromLatin1(s.name))->setText(QString::fromLatin1(polar ? s.polarCaption : s.caption));
  Item(QStringLiteral("Formellschen1"))->setEnabled(Lb_Formeln->count() > 0);
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
}

// With the example library listed, an entry can be used but not deleted, so the delete item and
// its separator disappear.
void TForm20::Pop_LoeschenPopup() {
  const bool entries = Lb_Formeln->count() > 0;
  popUse_->setVisible(exampleLibraryShown_ || entries);
  popSeparator_->setVisible(!exampleLibraryShown_ && entries);
  popDelete_->setVisible(!exampleLibraryShown_ && entries);
}

void TForm20::AlleFormeln1Click() {
  // The listing is opened only if the factory returned a window; otherwise the click has no
  // effect.
  if (QWidget* listing = CreatePlottingWindow(kSavedFormulaeWindow.ClassName())) ShowForm(listing, 1);
}

// The functional process runs on the function alone: it forces the function on and the derivative
// off and locked. Switching it off unlocks the derivative but does not check it again.
void TForm20::Chb_PunktLaufClick() {
  if (Chb_PunktLauf->isChecked()) {
    Chb_Funktion->setChecked(true);
    Chb_Ableit->setChecked(false);
    Chb_Ableit->setEnabled(false);
  } else {
    Chb_Ableit->setEnabled(true);
  }
}

void TForm20::RangeFieldLeft() {
  const QString point = DecimalComma ? QStringLiteral(",") : QStringLiteral(".");
  // Labels by steps are offered only for the range from -3.14159 to 3.14159. The texts are
  // compared, with the separator in use, so -3.1416 already switches the labels off and disables
  // the box.
  const bool piRange = StripBlanks(Ed_Von->Text()) == QStringLiteral("-3") + point + QStringLiteral("14159") &&
                       StripBlanks(Ed_Bis->Text()) == QStringLiteral("3") + point + QStringLiteral("14159");
  if (!piRange) Chb_Beschrift->setChecked(false);
  Chb_Beschrift->setEnabled(piRange);
  // Only two numbers can stand the wrong way round; Graph refuses a field that holds none.
  const std::optional<Extended> from = TypedFieldNumber(Ed_Von);
  const std::optional<Extended> to = TypedFieldNumber(Ed_Bis);
  // Equal limits count as wrong too. The focus goes back to the lower limit without a message; the
  // message comes from Graph.
  if (from && to && *to <= *from) Ed_Von->setFocus();
}

// Turns a string such as "XK" into the list of single letters the syntax check expects.
bool TForm20::CheckedFormula(const QString& text, const QString& letters) const {
  QStringList allowed;
  for (QChar c : letters) allowed << QString(c);
  return FormulaSyntaxOk(allowed, text);
}

void TForm20::ShowFormulaMessage(const QString& field, const QString& tail) {
  ShowCatalogMessage(74, {field, tail}, MsgError);
}

// Works in three stages: set the run mode, check formulas and range with a return at the first
// error, then write the curve data. A refused input therefore leaves FunctionTerms, SlotNumbers
// and the range globals as they were.
void TForm20::Btn_DarstellenClick() {
  if (ExampleRunning == 0) {
    SimulationActive = Chb_PunktLauf->isChecked() ? 1 : 0;
  } else {
    // An example shows the finished curve, so a process mode left on by the user is switched off,
    // in the check box as well.
    SimulationActive = 0;
    Chb_PunktLauf->setChecked(false);
  }
  if (SimulationActive) {
    DemoActive = 1;
    if (GraphSteps().ClearAllObjects) GraphSteps().ClearAllObjects();
  }
  BracketCountValid = 0;
  // With neither curve chosen there would be nothing to draw, so the function is taken.
  if (!Chb_Funktion->isChecked() && !Chb_Ableit->isChecked()) Chb_Funktion->setChecked(true);

  QStringList terms;
  if (!Parametric()) {
    QString r = Ed_Polar->text().trimmed();
    if (r.isEmpty()) {
      ShowCatalogMessage(76, {}, MsgError);
      return;
    }
    // K has to be refused before W is turned into K below; afterwards a K typed by the user could
    // no longer be told from the angle.
    if (r.contains(u'K')) {
      ShowFormulaMessage(QStringLiteral("Function f(w)"), QString());
      return;
    }
    r.replace(u'W', u'K').replace(u'X', u'K');
    if (!CheckedFormula(r, QStringLiteral("K"))) {
      ShowFormulaMessage(QStringLiteral("Function f(w)"), QString());
      return;
    }
    // Polar form passes one bracketed term and an empty second one: "W^2" becomes "(K^2)" and "".
    terms << QStringLiteral("(") + r + QStringLiteral(")") << QString();
  } else {
    QString x = Ed_X->text().trimmed();
    QString y = Ed_Y->text().trimmed();
    if (x.isEmpty() && y.isEmpty()) {
      ShowCatalogMessage(76, {}, MsgError);
      return;
    }
    // One empty coordinate counts as 0 and is shown as such in the field; both empty was refused
    // above.
    if (x.isEmpty()) Ed_X->setText(x = QStringLiteral("0"));
    if (y.isEmpty()) Ed_Y->setText(y = QStringLiteral("0"));
    if (!CheckedFormula(x, QStringLiteral("XK"))) {
      ShowFormulaMessage(QStringLiteral("Function f(k) = x"), QString());
      return;
    }
    if (!CheckedFormula(y, QStringLiteral("XK"))) {
      ShowFormulaMessage(QStringLiteral("Function f(k) = y"), QString());
      return;
    }
    // X is accepted as another name for K. The replacement works on local copies, so the fields
    // keep what was typed.
    terms << x.replace(u'X', u'K') << y.replace(u'X', u'K');
  }
  const std::optional<double> from = ReadFieldNumber(Ed_Von);
  if (!from) return;
  const std::optional<double> to = ReadFieldNumber(Ed_Bis);
  if (!to) return;
  // The painter takes an end of 0 as 1E-8 and walks only upwards: a range that does not ascend would draw nothing.
  const auto walkedEnd = [](double v) { return v == 0 ? 1E-8 : v; };
  // Both limits are compared as the painter will use them. From -1 to 0 passes, since -1 is below
  // 1E-8; from 0 to 0 gives 1E-8 on both sides and is refused.
  if (!(walkedEnd(*from) < walkedEnd(*to))) {
    const QString letter = Parametric() ? QStringLiteral("k") : QStringLiteral("w");
    ShowCatalogMessage(85, {letter, letter}, MsgError);
    Ed_Von->setFocus();
    return;
  }
  ParametricTerms = 1;
  ParamRangeFrom = *from;
  ParamRangeTo = *to;
  // Size of the range in multiples of pi; -3.14159 to 3.14159 gives about 2.
  ParamRangeInPi = (std::fabs(*from) + std::fabs(*to)) / std::numbers::pi;
  FunctionTerms = terms;
  // Slot 0 is the function and slot 1 the derivative, in this order. The legend relies on it when
  // it takes entry 1 for the derivative if both are drawn and entry 0 if it stands alone.
  SlotNumbers.clear();
  if (Chb_Funktion->isChecked()) SlotNumbers << QStringLiteral("0");
  if (Chb_Ableit->isChecked()) SlotNumbers << QStringLiteral("1");
  RadianMode = 1;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  // Must be set before the graph window opens, because this window's deactivation would otherwise
  // reset ParametricTerms while the curve is still needed.
  graphShown_ = true;
  // The callback undoes the handover, so no terms of this window remain for a later graph, and
  // lets deactivation clear ParametricTerms again.
  ShowGraphWindowModally([this] {
    graphShown_ = false;
    FunctionTerms.clear();
    SlotNumbers.clear();
    ParametricTerms = 0;
  });
}

void TForm20::Btn_Form_SpeichernClick(QObject* Sender) {
  auto* item = qobject_cast<QAction*>(Sender);
  // Stays in force if the sender is not one of the listed actions.
  CurveSaveTarget target = CurveSaveTarget::Current;
  for (const SaveItem& s : kSaveItems)
    if (item && item->objectName() == QLatin1String(s.name)) target = s.target;
  const bool parametric = Parametric();
  QString field;
  QString text;
  if (parametric) {
    const bool second = Rg_Param1->isChecked();
    field = second ? QStringLiteral("Function f(k) = y") : QStringLiteral("Function f(k) = x");
    text = (second ? Ed_Y : Ed_X)->text().trimmed();
  } else {
    field = QStringLiteral("Function f(w)");
    text = Ed_Polar->text().trimmed();
  }
  const QString tail = QStringLiteral(". This formula cannot be saved");
  // Checks text in the letters of the current form, before any conversion. In polar form K is
  // refused first, for the same reason as in Graph.
  const auto valid = [this, parametric](const QString& f) {
    if (parametric) return CheckedFormula(f, QStringLiteral("XK"));
    if (f.contains(u'K')) return false;
    QString k = f;
    return CheckedFormula(k.replace(u'W', u'K').replace(u'X', u'K'), QStringLiteral("K"));
  };
  if (text.isEmpty() || !valid(text)) {
    ShowFormulaMessage(field, tail);
    return;
  }
  const QString file = SavedFormulaFile();
  QString line;
  const FormulaSaveResult result = AppendUniqueFormula(
      file, text, valid, [parametric, target](const QString& f) { return CurveFormulaForSave(f, parametric, target); },
      &line);
  if (result == FormulaSaveResult::WriteFailed) {
    ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  // Nothing was written, so the list is left alone and no message is shown.
  if (result != FormulaSaveResult::Saved) return;
  // The file takes every target form, but the list shows only what suits the current one.
  // Parametric "SIN(K)" saved in explicit form becomes "SIN(X)" and is not added, while a constant
  // such as "5" fits both forms.
  const bool fits = parametric ? !line.contains(u'X') && !line.contains(u'W')
                               : !line.contains(u'X') && !line.contains(u'K');
  if (fits) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void TForm20::Btn_Form_LoeschenClick() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  // Entries of the example library are not in the user's saved file, so deletion is refused while
  // it is listed.
  if (!item || exampleLibraryShown_) return;
  const QString entry = item->text();
  if (AskCatalogMessage(10, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")}, MsgConfirmation, MbYes | MbNo) !=
      MrYes)
    return;
  const QString file = SavedFormulaFile();
  // The file is changed first; if that fails, the entry stays in the list, which then still
  // matches the file.
  if (!DeleteFormulaLines(file, {entry})) {
    ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  // takeItem hands ownership to the caller, so the item has to be deleted here.
  delete Lb_Formeln->takeItem(Lb_Formeln->row(item));
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// Serves two commands. Load merely lists the example library in place of the saved formulas; the
// other one overwrites the saved file with the library and then lists that file.
void TForm20::BspBib_LadenClick(QObject* Sender) {
  const bool load = Sender == Item(QStringLiteral("BspBib_Laden"));
  // An empty list is replaced without asking.
  if (Lb_Formeln->count() > 0) {
    const int answer = load ? AskCatalogMessage(160, {}, MsgConfirmation, MbYes | MbNo)
                            : AskCatalogMessage(161, {}, MsgWarning, MbYes | MbNo);
    if (answer != MrYes) return;
  }
  if (!load) {
    // The saved formulas are replaced only by a library that could be read.
    if (!CopyExampleFormulaList(ExampleFormulaFile(), SavedFormulaFile())) {
      QStringList library;
      // Finds out which side failed: if the library can be read, the saved file could not be
      // written; otherwise the library itself is the cause.
      if (LoadTextLinesQuiet(ExampleFormulaFile(), library))
        ShowPlainMessage(FormulaFileWriteFailedText(SavedFormulaFile()), MsgError);
      else
        ShowPlainMessage(QStringLiteral("File ") + QDir::toNativeSeparators(ExampleFormulaFile()) +
                             QStringLiteral(" is missing or defective ! The saved formulae are kept."),
                         MsgError);
      return;
    }
  }
  // Set before RefillList, which picks its file by this flag.
  exampleLibraryShown_ = load;
  RefillList();
  // The Formula menu saves to and deletes from the saved file, so it is blocked while the library
  // is listed.
  Formel1->menuAction()->setEnabled(!load);
  if (load && Sender) Item(QStringLiteral("BspBib_Laden"))->setEnabled(false);
}

// Puts the window into a fixed state and then presses Graph by code, so the outcome does not
// depend on earlier settings for curves, mark, labels and range.
void TForm20::RunExample(int index, QObject* Sender) {
  const CurveExample& e = kExamples[index];
  // Set before Graph is called, which reads it to keep the functional process off.
  ExampleRunning = 1;
  ShowGraphText = 1;
  Chb_Funktion->setChecked(true);
  Chb_Ableit->setChecked(false);
  Chb_Einzel->setChecked(false);
  (e.parametric ? Rb_Param : Rb_Polar)->setChecked(true);
  // Enabled by hand because an earlier range may have disabled the box; the example restores the
  // pi range that labels require.
  Chb_Beschrift->setEnabled(true);
  Chb_Beschrift->setChecked(e.labeling);
  if (e.labeling) Rb_2->setChecked(true);
  SetExampleColours(Sender);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, kRangeMask);
  SetRangeText(Ed_Von, -kRangeEnd);
  SetRangeText(Ed_Bis, kRangeEnd);
  if (e.parametric) {
    Ed_X->setText(QString::fromLatin1(e.first));
    Ed_Y->setText(QString::fromLatin1(e.second));
  } else {
    Ed_Polar->setText(QString::fromLatin1(e.first));
  }
  // Used on both the normal and the exception path, so that the example flag and the borrowed
  // colours do not stay in force after a failure.
  const auto finish = [] {
    ExampleRunning = 0;
    RestoreSectionStyles();
  };
  try {
    Btn_DarstellenClick();
  } catch (...) {
    finish();
    throw;
  }
  setFocus();
  finish();
}

void RegisterCurveFormsWindow() {
  RegisterGraphTopicForm(kParametricPolarWindow.ClassName(), Form20);
  RegisterPlottingWindow(kParametricPolarWindow.ClassName(), Form20);
  // Without an open window the parametric letters serve as the default, matching the form
  // StartState selects.
  RegisterFormulaListRefill(kParametricPolarWindow.ClassName(), []() -> FormulaLetterTest {
    return Form20 ? Form20->CurrentListTest() : FormulaLetterTest{true, QStringLiteral("WXY")};
  });
  RegisterSavedFormulaListMode(
      kCurveFormsPrintMode, []() -> const QListWidget* { return Form20 ? Form20->Lb_Formeln : nullptr; },
      [] {
        return Form20 && Form20->Rb_Polar->isChecked() ? QStringLiteral("Saved formulae in polar form")
                                                       : QStringLiteral("Saved formulae in parametric form");
      });

  QStringList examples;
  for (const CurveExample& e : kExamples) examples << QString::fromLatin1(e.name);
  // This item is not in kExamples and so has to be added by name.
  examples << QStringLiteral("BeispielFunktionsverlauf1");
  RegisterGraphPresetRows(
      kParametricPolarWindow, OpenForm(Form20),
      {.position = 3,
       .section = kCurveFormsSection,
       .run = SenderExample(Form20, &TForm20::Beispiel2Polarform1Click),
       .reloadCount = 2,
       .presets = {QString::fromUtf8("1 Red · ..LT.F. · ax Blue"),
                   QString::fromUtf8("1 Green · ASLT.F. · ax Blue · noval"),
                   QString::fromUtf8("1–2 Blue · ASLTGFI · ax Black"),
                   QString::fromUtf8("1 Blue · ASLTGF. · ax Black")},
       .exampleItems = std::move(examples),
       .colours = QStringLiteral("1 Blue, 2 Green"),
       .solidTo = 2});

  // The condition keeps the block out while the window is closed; WriteCurveLegend depends on it
  // because it reads the fields through Form20.
  RegisterLegendBlock({44, [] { return Form20 != nullptr; }, WriteCurveLegend});
}

}  // namespace kv
