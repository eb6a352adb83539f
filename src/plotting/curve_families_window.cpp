// The window "Curve families - Functions with parameters" and the rows it registers with the graph window.
#include "plotting/curve_families_window.h"

#include "graph2d/demonstration_table.h"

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
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/graph_preset_rows.h"
#include "frames/window_parts.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/curve_families.h"
#include "plotting/plotting_windows.h"

namespace kv {

// Reads as null once the window is destroyed. The callbacks registered at the end of this file
// rely on that and look the window up at the moment they run.
QPointer<TForm25> Form25;

namespace {

constexpr int kCurveFamilyHelp = 2320;
constexpr Extended kFamilyPi = 3.14159265358979323846264338327950288L;
// Three places after the comma for p, five for k so that the default 3.14159 fits, two for the
// step. RunExample puts the p mask on the step field as well.
const char kFamilyPMask[] = "#99999,999;1; ";
const char kFamilyKMask[] = "#99999,99999;1; ";
const char kFamilyStepMask[] = "#9999,99;1; ";

// Literals in this file are written with a point; with DecimalComma set, "-3.14159" becomes
// "-3,14159" before it goes into a field.
QString DecimalText(const char* withPoint) {
  QString text = QString::fromLatin1(withPoint);
  if (DecimalComma) text.replace(u'.', u',');
  return text;
}

// The field's number as the family's double fields hold it.
std::optional<Extended> FieldNumber(MaskEdit* edit) {
  // An unreadable field is passed on as an empty optional, on which Btn_GraphClick returns at
  // once.
  const std::optional<double> value = ReadFieldNumber(edit);
  if (!value) return std::nullopt;
  return Extended(*value);
}

}  // namespace

// One row of example data with two formula sets: the family pair for curve families, the param
// pair for functions with parameters. The mode is a pointer to member, so the row can be written
// without a window and RunExample applies it to its own. The second formula stays "" outside the
// parametric form. from and to are set as they stand, while step goes through DecimalText, so a
// decimal point belongs in step alone.
struct TForm25::Example {
  QRadioButton* TForm25::*mode;
  const char* familyF;  // explicit formula, parametric x or polar r
  const char* familyY;  // parametric y
  const char* paramF;
  const char* paramY;
  const char* from;
  const char* to;
  const char* step;
};

// The controls have to exist before the menus: BuildMenus ends in RefreshLaterItems, which enables
// or disables RadioButton2, and the menu captions are chosen by comparing against the formula
// fields.
TForm25::TForm25(QWidget* parent)
    : PlotWindowFrame(kCurveFamiliesWindow, QStringLiteral("Curve families - Functions with parameters"),
                             kCurveFamilyHelp, parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] {
    const auto explicitOk = [](const QString& f) { return FamilyFormulaOk(f, FamilyForm::Explicit); };
    const auto parametricOk = [](const QString& f) { return FamilyFormulaOk(f, FamilyForm::Parametric); };
    // W and X both count as the angle here and are mapped to K together with the parameter. "P*W"
    // becomes "X*W" and then "K*K", which is checked with K as the single letter. A K that was
    // typed must be refused beforehand, as it could not be told apart after the mapping.
    const auto polarOk = [](const QString& f) {
      QString copy = FamilyCheckCopy(f, FamilyForm::Explicit);
      copy.replace(u'W', u'K').replace(u'X', u'K');
      return !f.contains(u'K') && FormulaSyntaxOk({QStringLiteral("K")}, copy);
    };
    // The parametric check accepts X beside K, and the polar one X beside W. These conversions
    // bring a field's text to one letter; the parameter is taken by value because replace changes
    // the string in place.
    const auto inK = [](QString f) { return f.replace(u'X', u'K'); };
    const auto inW = [](QString f) { return f.replace(u'X', u'W'); };
    return SaveFormulaFields({{Ed_Formel, QStringLiteral("Function f(p,x)"), explicitOk},
                              {Ed_X, QStringLiteral("Function f(p,k)"), parametricOk, inK},
                              {Ed_Y, QStringLiteral("Function f(p,k)"), parametricOk, inK},
                              {Ed_Polar, QStringLiteral("Function f(p,w)"), polarOk, inW}});
  });
}

TForm25::~TForm25() = default;

// Finds the field by the object name given in BuildControls; the result is null when no number
// field has that name.
MaskEdit* TForm25::NumberEdit(const QString& name) const { return findChild<MaskEdit*>(name); }

// This list decides which fields eventFilter treats as numbers and which are aligned after their
// texts are set. A further number field has to be entered here to get both.
QList<MaskEdit*> TForm25::NumberEdits() const { return {Ed_K_Von, Ed_K_Bis, Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm}; }

// Creates the fields and wires them up. Formula and number fields get this window as event filter,
// so Enter, focus changes and the switch of the form are handled centrally in eventFilter. The
// object names are more than labels: NumberEdit looks fields up by them.
void TForm25::BuildControls() {
  QVBoxLayout* root = NewRootAndTopPanel();
  auto* forms = new QGridLayout(Pan_Oben);
  forms->setContentsMargins(0, 0, 0, 0);
  auto* modes = new QButtonGroup(this);
  const auto radio = [&](const char* name, const char* caption, int row) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), Pan_Oben);
    button->setObjectName(QString::fromLatin1(name));
    modes->addButton(button);
    forms->addWidget(button, row, 0, 1, 3);
    return button;
  };
  const auto formula = [&](const char* name, const char* label, int row) {
    forms->addWidget(new QLabel(QString::fromLatin1(label), Pan_Oben), row, 1);
    QLineEdit* edit = NewUpperCaseEdit(Pan_Oben, QString::fromLatin1(name));
    edit->setMinimumWidth(320);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The field is remembered before the captions are chosen, so they fit the clicked field even
    // if the keyboard focus is outside the formula fields. The menu pointer is tested because
    // BuildMenus sets it after this handler is connected.
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
      focusedFormula_ = edit;
      PopupMenu1Popup();
      if (PopupMenu1) PopupMenu1->exec(edit->mapToGlobal(at));
    });
    edit->installEventFilter(this);
    forms->addWidget(edit, row, 2);
    return edit;
  };
  Rb_Normal = radio("Rb_Normal", "Curve family of functions of the form f(p,x)", 0);
  Ed_Formel = formula("Ed_Formel", "y = f(p,x) =", 1);
  Rb_Param = radio("Rb_Param", "Curve family of parametric functions f(p,k)", 2);
  Ed_X = formula("Ed_X", "x = f(p,k) =", 3);
  Ed_Y = formula("Ed_Y", "y = f(p,k) =", 4);
  Rb_Polar = radio("Rb_Polar", "Curve family of polar functions f(p,w)", 5);
  Ed_Polar = formula("Ed_Polar", "r= f(p,w) =", 6);
  Rb_Normal->setChecked(true);
  // clicked reports a user's click but not setChecked from code. Places that switch the form
  // themselves, eventFilter and RunExample, therefore set Label11 on their own.
  connect(Rb_Param, &QRadioButton::clicked, this, [this] { Label11->setText(QStringLiteral("Parameter k from")); });
  connect(Rb_Polar, &QRadioButton::clicked, this, [this] { Label11->setText(QStringLiteral("Angle w from")); });
  root->addWidget(Pan_Oben);

  const auto number = [&](QWidget* parent, const char* name) {
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(96);
    edit->installEventFilter(this);
    return edit;
  };
  // The parametric and the polar form share these two fields: they hold the range of k in one and
  // of the angle w in the other, and Label11 tells which is meant.
  auto* kGroup = new QGroupBox(QStringLiteral("Options of curve families of parametric and polar form"), this);
  auto* kLayout = new QHBoxLayout(kGroup);
  Label11 = new QLabel(QStringLiteral("Parameter k from"), kGroup);
  Label11->setObjectName(QStringLiteral("Label11"));
  kLayout->addWidget(Label11);
  Ed_K_Von = number(kGroup, "Ed_K_Von");
  kLayout->addWidget(Ed_K_Von);
  kLayout->addWidget(new QLabel(QStringLiteral("to"), kGroup));
  Ed_K_Bis = number(kGroup, "Ed_K_Bis");
  kLayout->addWidget(Ed_K_Bis);
  // The labels are not linked to the fields as buddies, so the fields are given names for screen
  // readers here.
  Ed_K_Von->setAccessibleName(QStringLiteral("Parameter k from"));
  Ed_K_Bis->setAccessibleName(QStringLiteral("Parameter k to"));
  kLayout->addStretch(1);
  auto* popupPi = new QMenu(this);
  popupPi->setObjectName(QStringLiteral("PopupPi"));
  const char* const piCaptions[] = {"-2*Pi", "-Pi", "0", "Pi", "2*Pi"};
  for (int i = 0; i < 5; ++i) {
    QAction* item = items_.Add(popupPi, QStringLiteral("NPi%1").arg(i + 1),
                                 QString::fromLatin1(piCaptions[i]), {});
    // One menu serves both range fields, so the target is the field with the focus at the time of
    // the choice. The comparison also justifies the cast: a match can be nothing but one of the
    // two MaskEdits.
    connect(item, &QAction::triggered, this, [this, item] {
      QWidget* focused = focusWidget();
      if (focused == Ed_K_Von || focused == Ed_K_Bis) SetPiMultipleValue(static_cast<MaskEdit*>(focused), item);
    });
  }
  for (MaskEdit* edit : {Ed_K_Von, Ed_K_Bis}) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [edit, popupPi](const QPoint& at) {
      // Must come before exec, because the menu items write into the focused field; a right click
      // alone need not have moved the focus.
      edit->setFocus();
      popupPi->exec(edit->mapToGlobal(at));
    });
  }
  root->addWidget(kGroup);

  auto* lower = new QHBoxLayout;
  auto* global = new QGroupBox(QStringLiteral("Global options "), this);
  auto* globalLayout = new QGridLayout(global);
  globalLayout->addWidget(new QLabel(QStringLiteral("Parameter p from"), global), 0, 0);
  Ed_Von_Norm = number(global, "Ed_Von_Norm");
  globalLayout->addWidget(Ed_Von_Norm, 0, 1);
  globalLayout->addWidget(new QLabel(QStringLiteral("to"), global), 0, 2);
  Ed_Bis_Norm = number(global, "Ed_Bis_Norm");
  globalLayout->addWidget(Ed_Bis_Norm, 0, 3);
  globalLayout->addWidget(new QLabel(QStringLiteral("with step width"), global), 1, 0);
  Ed_SW_Norm = number(global, "Ed_SW_Norm");
  Ed_Von_Norm->setAccessibleName(QStringLiteral("Parameter p from"));
  Ed_Bis_Norm->setAccessibleName(QStringLiteral("Parameter p to"));
  Ed_SW_Norm->setAccessibleName(QStringLiteral("Parameter p step width"));
  globalLayout->addWidget(Ed_SW_Norm, 1, 1);
  lower->addWidget(global, 2);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  auto* displayLayout = new QGridLayout(display);
  Chb_Farbig = new QCheckBox(QStringLiteral("Multi-coloured"), display);
  Chb_Farbig->setObjectName(QStringLiteral("Chb_Farbig"));
  Chb_Farbig->setChecked(true);
  displayLayout->addWidget(Chb_Farbig, 0, 0, 1, 2);
  displayLayout->addWidget(new QLabel(QStringLiteral("Colour at uni-coloured presentation"), display), 1, 0);
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(40, 14);
  displayLayout->addWidget(Image1, 1, 1);
  lower->addWidget(display, 1);

  auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
  auto* selectionLayout = new QVBoxLayout(selection);
  auto* selectionGroup = new QButtonGroup(this);
  RadioButton1 = new QRadioButton(QStringLiteral("Curve families"), selection);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(QStringLiteral("Functions with parameters"), selection);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  selectionGroup->addButton(RadioButton1);
  selectionGroup->addButton(RadioButton2);
  selectionLayout->addWidget(RadioButton1);
  selectionLayout->addWidget(RadioButton2);
  // toggled also fires when the button goes off, that is when "Functions with parameters" is
  // chosen: the colour box is then unticked and hidden. Going back ticks and shows it again,
  // whatever the user had set before. Nothing fires when the state stays the same, which
  // RunExample has to allow for.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    Chb_Farbig->setChecked(on);
    Chb_Farbig->setVisible(on);
  });
  lower->addWidget(selection, 1);
  root->addLayout(lower);

  Image3 = AddFootRow(root, QStringLiteral("Image3"), [this] { Btn_GraphClick(); }, QStringLiteral("&Close"));

  // Links the fields pairwise into one chain. Enter follows the same chain through
  // nextInFocusChain, so a change of order here changes the path of both keys.
  QWidget* previous = Ed_Formel;
  for (QWidget* next : std::initializer_list<QWidget*>{Ed_X, Ed_Y, Ed_Polar, Ed_K_Von, Ed_K_Bis, Ed_Von_Norm,
                                                       Ed_Bis_Norm, Ed_SW_Norm}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Builds the menu bar from shared helpers and one table of examples. Items are found later by
// object name, so names used here must agree with those in PopupMenu1Popup, RefreshLaterItems and
// the preset rows at the end of the file.
void TForm25::BuildMenus() {
  QMenuBar* bar = NewPlotMenuBar(this);

  // The form items are captioned after the formula the popup opened on.
  const FormulaMenus formulae = AddFormulaMenus(bar, [this](QObject* item) { Btn_Form_SpeichernClick(item); }, false);
  // The captions depend on the formula field used last, so they are worked out anew each time the
  // save menu opens.
  connect(formulae.save, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
  PopupMenu1 = formulae.popup;
  PopupMenu1Popup();

  // Each row yields two menu items that call the same handler: one with true for the curve family,
  // one with false for the function with parameters.
  const struct {
    const char* name;
    const char* family;
    const char* parameters;
    void (TForm25::*run)(QObject*, bool);
  } examples[] = {
      {"Beispiell11", "Example &1 Curve family in explicit form", "Example 1 Function in explicit form with parameters ",
       &TForm25::Beispiell11Click},
      {"Beispiel21", "Example &2 Curve family in explicit form", "Example 2 Function in explicit form with parameters ",
       &TForm25::Beispiel21Click},
      {"Beispiel31", "Example 1 Curve family in parametric form",
       "Example 1 Function in parametric form with parameters ", &TForm25::Beispiel31Click},
      {"Beispiel2Parameterform1", "Example 2 Curve family in parametric form",
       "Example 2 Function in parametric form with parameters ", &TForm25::Beispiel2Parameterform1Click},
      {"Beispiel1Parameterform2", "Example 1 Curve family in polar form",
       "Example 1 Function in polar form with parameters ", &TForm25::Beispiel1Parameterform2Click},
      {"Beispiel2Polarform1", "Example 2 Curve family in polar form", "Example 2 Function in polar form with parameters ",
       &TForm25::Beispiel2Polarform1Click},
  };
  QMenu* first = bar->addMenu(QStringLiteral("&Examples I"));
  first->setObjectName(QStringLiteral("BeispieleI1"));
  QMenu* second = bar->addMenu(QStringLiteral("E&xamples II"));
  second->setObjectName(QStringLiteral("BeispieleII1"));
  for (const auto& e : examples) {
    const QString name = QString::fromLatin1(e.name);
    // RefreshLaterItems recognises the items of the second menu by this suffix.
    const QString secondName = name + QStringLiteral("_II");
    // The table is local and gone by the time an item is clicked, so the handler pointer is copied
    // out and captured by value along with the name.
    const auto run = e.run;
    AddItem(first, name, QString::fromLatin1(e.family),
                 [this, name, run] { (this->*run)(Item(name), true); });
    AddItem(second, secondName, QString::fromLatin1(e.parameters),
                 [this, secondName, run] { (this->*run)(Item(secondName), false); });
  }
  AddLayoutMenu(this, items_, bar, QStringLiteral("Exa&mples III"), QStringLiteral("BeispieleIII1"),
                [this](QObject* sender) { GraphLayout11Click(sender); });

  AddPrintHelpAndClose(this, items_, bar, QStringLiteral("Drucken1"), {}, [this] { Hilfe1Click(); },
                       [this] { close(); });

  RefreshLaterItems();
  // Asked again on opening, so that something registered after this window was built becomes
  // selectable without building it anew.
  for (QMenu* menu : {formulae.formula, second, PopupMenu1})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Items of windows and demonstrations that other modules bring wait until those register.
void TForm25::RefreshLaterItems() {
  RefreshFormulaItems(items_);
  // The radio button and the "_II" items lead to the same demonstration number in Btn_GraphClick,
  // so they are enabled and disabled together.
  const bool demo = DemonstrationAvailable(kDemoFunctionParameters);
  RadioButton2->setEnabled(demo);
  for (QAction* item : items_.All())
    if (item->objectName().endsWith(QLatin1String("_II"))) item->setEnabled(demo);
}

// Sets the starting state: p from -3 to 3 in steps of 1, which gives seven curves, and one full
// turn for k or w. The masks are set before the texts, and the alignment comes last so that it
// works on the final contents. Section 4 is also the number used by this window's legend and
// preset row.
void TForm25::FormCreate() {
  ActiveSection = 4;
  SaveSectionStyles();
  DrawLineStyleSwatch(Image1, 1);
  SetDecimalEditMasks({Ed_Von_Norm, Ed_Bis_Norm}, QString::fromLatin1(kFamilyPMask));
  SetDecimalEditMasks({Ed_SW_Norm}, QString::fromLatin1(kFamilyStepMask));
  SetDecimalEditMasks({Ed_K_Von, Ed_K_Bis}, QString::fromLatin1(kFamilyKMask));
  Ed_K_Von->SetText(DecimalText("-3.14159"));
  Ed_K_Bis->SetText(DecimalText("3.14159"));
  Ed_Von_Norm->SetText(QStringLiteral("-3"));
  Ed_Bis_Norm->SetText(QStringLiteral("3"));
  Ed_SW_Norm->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero(NumberEdits());
  RefreshLaterItems();
}

bool TForm25::event(QEvent* event) {
  // Setting the text with each repaint brings this window's title back to the status panel after
  // another window has written there. The event is not consumed and goes on to QWidget.
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Curve families - Functions with parameters"));
  return QWidget::event(event);
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm25::Btn_GraphClick() {
  // Every number is read before anything is written, so a field that is no number changes nothing.
  const std::optional<Extended> kFrom = FieldNumber(Ed_K_Von);
  if (!kFrom) return;
  const std::optional<Extended> kTo = FieldNumber(Ed_K_Bis);
  if (!kTo) return;
  const std::optional<Extended> pFrom = FieldNumber(Ed_Von_Norm);
  if (!pFrom) return;
  const std::optional<Extended> pTo = FieldNumber(Ed_Bis_Norm);
  if (!pTo) return;
  const std::optional<Extended> step = FieldNumber(Ed_SW_Norm);
  if (!step) return;
  // FamilyMemberCount would give 0 for this step too, but the user would then see message 185
  // instead of the fitting one.
  if (*step == 0) {
    ShowCatalogMessage(84, {QString()}, MsgError);
    return;
  }
  // The sign of the step does not matter: -1 counts as 1. From -3 to 3 a step of 7 is refused,
  // while 6 passes and gives the two members -3 and 3. The order of the bounds is tested further
  // down, hence the absolute range. Equal bounds end here as well, since any step other than 0 is
  // larger than a range of 0.
  if (std::fabs(*step) > std::fabs(*pTo - *pFrom)) {
    ShowCatalogMessage(86, {QString()}, MsgError);
    return;
  }
  if (*kFrom >= *kTo) {
    // The polar form's range is the angle w, as its caption says.
    const QString letter = Rb_Polar->isChecked() ? QStringLiteral("w") : QStringLiteral("k");
    ShowCatalogMessage(85, {letter, letter}, MsgError);
    return;
  }
  if (*pFrom >= *pTo) {
    ShowCatalogMessage(85, {QStringLiteral("p"), QStringLiteral("p")}, MsgError);
    return;
  }
  // Step and bounds have been tested by now, so a count of 0 points to too many members. From 0 to
  // 100 by 0.01 there would be 10001, one above the limit; by 0.02 there are 5001, which pass.
  if (FamilyMemberCount(*pFrom, *pTo, *step) == 0) {
    ShowCatalogMessage(185, {QString()}, MsgError);
    return;
  }
  const std::vector<Extended> members = FamilyParameterValues(*pFrom, *pTo, *step);
  const bool family = RadioButton1->isChecked();
  // Returns nothing, so "return refuse(...)" shows the message and leaves the method in one
  // statement.
  const auto refuse = [](const char* function) {
    ShowCatalogMessage(74, {QString::fromLatin1(function), QString()}, MsgError);
  };

  if (Rb_Normal->isChecked()) {
    const QString f = Ed_Formel->text().trimmed();
    if (!FamilyFormulaOk(f, FamilyForm::Explicit)) return refuse("Function f(p,x)");
  } else if (Rb_Param->isChecked()) {
    // One empty formula is allowed and is filled in visibly as 0: with only y = SIN(K) given, x
    // stays 0 and the curve runs along the y axis. With both empty there is nothing to draw.
    if (Ed_X->text().trimmed().isEmpty() && Ed_Y->text().trimmed().isEmpty()) return refuse("Function f(p,k)");
    if (Ed_X->text().trimmed().isEmpty()) Ed_X->setText(QStringLiteral("0"));
    if (Ed_Y->text().trimmed().isEmpty()) Ed_Y->setText(QStringLiteral("0"));
    if (!FamilyFormulaOk(Ed_X->text().trimmed(), FamilyForm::Parametric) ||
        !FamilyFormulaOk(Ed_Y->text().trimmed(), FamilyForm::Parametric))
      return refuse("Function f(p,k)");
  } else if (!FamilyFormulaOk(Ed_Polar->text().trimmed(), FamilyForm::Polar)) {
    return refuse("Function f(p,w)");
  }

  // The shared plotting state is written from here on. The refusals lie above this point, so a
  // rejected input leaves the state of an earlier graph as it was. A curve family is handed over
  // as an ordinary graph, a function with parameters as a demonstration.
  DemoActive = family ? 0 : 1;
  DemoNumber = family ? 0 : kDemoFunctionParameters;
  DemoMouseDriven = 0;
  ShowGraphText = family ? 0 : 1;
  BracketCountValid = 0;
  CurveDerivativeOrder = 0;
  // Gives one formula per member, in the order of rising p. The base must have been through
  // SubstituteFamilyPi already.
  const auto substituted = [&members](const QString& base) {
    QStringList terms;
    terms.reserve(qsizetype(members.size()));
    for (const Extended p : members) terms << SubstituteFamilyParameter(base, p);
    return terms;
  };

  if (Rb_Normal->isChecked()) {
    FunctionPlotMode = 1;
    ParametricTerms = 0;
    const QString base = SubstituteFamilyPi(Ed_Formel->text().trimmed());
    // "P+(P*X^2/10)" from -2 to 2 by 0.5 becomes nine terms, the first with (-2) in both places of
    // P. For a function with parameters the text is handed over as typed, with P still in it,
    // because no single value is fixed here.
    FunctionTerms = family ? substituted(base) : QStringList{Ed_Formel->text().trimmed()};
    // ScalingType 3 turns equal scaling off for the explicit form and on for the other two, see
    // the counterpart below. 0 acts in this branch alone and 1 in the other alone; with other
    // values EqualScaling stays as it was.
    if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
    SlotNumbers = {QStringLiteral("0")};
    FunctionTermsHandedOver = 1;
    RadianMode = 1;
    // The clean-up handed over works on shared variables and captures nothing from this window. It
    // empties the term lists and takes the flags back, so the terms of this family do not linger
    // for another graph.
    ShowGraphWindowModally([] {
      FunctionTerms.clear();
      SlotNumbers.clear();
      FunctionTermsHandedOver = 0;
      ParametricTerms = 0;
    });
    return;
  }

  FunctionPlotMode = 0;
  ParametricTerms = 1;
  ParamRangeFrom = double(*kFrom);
  ParamRangeTo = double(*kTo);
  // With the default range the sum is 6.28318, which gives just under 2.
  ParamRangeInPi = double((std::fabs(*kFrom) + std::fabs(*kTo)) / kFamilyPi);
  SlotNumbers = {QStringLiteral("0")};
  if (Rb_Param->isChecked()) {
    const QString x = SubstituteFamilyPi(u'(' + Ed_X->text().trimmed() + u')');
    const QString y = SubstituteFamilyPi(u'(' + Ed_Y->text().trimmed() + u')');
    // The test runs after PI has been replaced, so a P found here is the parameter. If one formula
    // has it, both are expanded, which keeps the lists equally long and paired by index: x =
    // 6*SIN(K)-SIN(3*K) is repeated seven times beside seven different y terms. If neither has it,
    // one pair is enough, as the curves would all coincide.
    if (x.contains(u'P') || y.contains(u'P')) {
      FamilyXTerms = substituted(x);
      FamilyYTerms = substituted(y);
    } else {
      FamilyXTerms = {x};
      FamilyYTerms = {y};
    }
    // Carries the x terms too, so that the length of FunctionTerms equals the number of curves in
    // the parametric form as well.
    FunctionTerms = FamilyXTerms;
  } else {
    FunctionTerms = substituted(SubstituteFamilyPi(u'(' + Ed_Polar->text().trimmed() + u')'));
  }
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  RadianMode = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    FamilyXTerms.clear();
    FamilyYTerms.clear();
    SlotNumbers.clear();
    ParametricTerms = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm25::RunExample(QObject* Sender, const Example& e, bool family) {
  ExampleRunning = 1;
  ShowGraphText = 1;
  // Needed besides the radio button: if "Curve families" is already chosen, its toggled handler
  // does not fire and a box the user had unticked would stay so.
  Chb_Farbig->setChecked(true);
  (this->*e.mode)->setChecked(true);
  const bool polar = e.mode == &TForm25::Rb_Polar;
  const bool parametric = e.mode == &TForm25::Rb_Param;
  (family ? RadioButton1 : RadioButton2)->setChecked(true);
  // The same in the other direction: with "Functions with parameters" already chosen, no toggled
  // signal unticks the box that was ticked above.
  if (!family) Chb_Farbig->setChecked(false);
  const char* f = family ? e.familyF : e.paramF;
  const char* y = family ? e.familyY : e.paramY;
  SetExampleColours(Sender);
  Label11->setText(polar ? QStringLiteral("  Angle w from") : QStringLiteral("Parameter k from"));
  SetDecimalEditMasks({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm}, QString::fromLatin1(kFamilyPMask));
  SetDecimalEditMasks({Ed_K_Von, Ed_K_Bis}, QString::fromLatin1(kFamilyKMask));
  Ed_K_Von->SetText(DecimalText("-3.14159"));
  Ed_K_Bis->SetText(DecimalText("3.14159"));
  // The fields of the other two forms are emptied, so that after an example the window shows just
  // the formula belonging to the chosen form.
  Ed_Formel->setText(!parametric && !polar ? QString::fromLatin1(f) : QString());
  Ed_X->setText(parametric ? QString::fromLatin1(f) : QString());
  Ed_Y->setText(parametric ? QString::fromLatin1(y) : QString());
  Ed_Polar->setText(polar ? QString::fromLatin1(f) : QString());
  Ed_Von_Norm->SetText(QString::fromLatin1(e.from));
  Ed_Bis_Norm->SetText(QString::fromLatin1(e.to));
  // The step is the one value among the examples with a decimal place, "0.5", and becomes "0,5"
  // where a comma is in use.
  Ed_SW_Norm->SetText(DecimalText(e.step));
  AlignMaskEditTextsOrZero(NumberEdits());
  Btn_GraphClick();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
  RestoreSectionStyles();
  (family ? RadioButton1 : RadioButton2)->setChecked(true);
}

// Both variants use the same formula. As a family, p from 1 to 4 gives four curves, the first
// being SIN(X/2)+SIN(COS((1)+X)).
void TForm25::Beispiell11Click(QObject* Sender, bool family) {
  RunExample(Sender, {&TForm25::Rb_Normal, "SIN(X/2)+SIN(COS(P+X))", "", "SIN(X/2)+SIN(COS(P+X))", "", "1", "4", "1"},
             family);
}
// The family holds nine parabolas with their vertex at height p; for p = 0 the parabola flattens
// into the x axis.
void TForm25::Beispiel21Click(QObject* Sender, bool family) {
  RunExample(Sender, {&TForm25::Rb_Normal, "P+(P*X^2/10)", "", "2*COS(-P+SIN(P/3*X-P))", "", "-2", "2", "0.5"}, family);
}
void TForm25::Beispiel31Click(QObject* Sender, bool family) {
  RunExample(Sender,
             {&TForm25::Rb_Param, "3*(2*SIN(K)-SIN(P*K))", "3*(2*COS(K)+COS(P*K))", "2*P-3*(2*SIN(K)-SIN(P*K))",
              "3*(2*COS(K)+COS(P*K))", "-3", "3", "1"},
             family);
}
void TForm25::Beispiel2Parameterform1Click(QObject* Sender, bool family) {
  RunExample(Sender,
             {&TForm25::Rb_Param, "6*SIN(K)-SIN(3*K)", "4*K*SIN(K+P)", "2*P-5*SIN(K)-COS(K*2*P)", "5*COS(K+P*SIN(K))",
              "-3", "3", "1"},
             family);
}
// Five members from -2 to 2. Since P is a factor of the whole formula, p = 0 gives r = 0, and this
// member shrinks to the pole.
void TForm25::Beispiel1Parameterform2Click(QObject* Sender, bool family) {
  RunExample(Sender, {&TForm25::Rb_Polar, "3*P*SIN(W+P*COS(W))", "", "2*P*SIN(W+P*COS(W))", "", "-2", "2", "1"},
             family);
}
// As a function with parameters, P*W is a spiral whose radius grows in proportion to the angle,
// and p sets how far apart its turns lie.
void TForm25::Beispiel2Polarform1Click(QObject* Sender, bool family) {
  RunExample(Sender, {&TForm25::Rb_Polar, "P/2*W^2-COS(W^2)", "", "P*W", "", "-3", "3", "1"}, family);
}

// If the other selection was active, this also fires the toggled handler, which shows and ticks
// the colour box again.
void TForm25::BeforeLayoutRun() { RadioButton1->setChecked(true); }

// ---- Formulae -------------------------------------------------------------------------------------------

void TForm25::PopupMenu1Popup() {
  QWidget* focused = focusWidget();
  // If the focus is elsewhere, for instance on a number field, the formula field remembered last
  // stays in force.
  if (focused == Ed_Formel || focused == Ed_X || focused == Ed_Y || focused == Ed_Polar) focusedFormula_ = focused;
  QStringList captions = {QStringLiteral("in explicit form"), QStringLiteral("in parametric form"),
                          QStringLiteral("in polar form")};
  // The first caption names the form the field itself is in, the other two the forms to convert
  // to. The items therefore stand for positions: "M_Param1" reads "in explicit form" while a
  // parametric field is in use. Btn_Form_SpeichernClick has to be read with this order in mind.
  if (focusedFormula_ == Ed_X || focusedFormula_ == Ed_Y)
    captions = {QStringLiteral("in parametric form"), QStringLiteral("in explicit form"), QStringLiteral("in polar form")};
  else if (focusedFormula_ == Ed_Polar)
    captions = {QStringLiteral("in polar form"), QStringLiteral("in explicit form"), QStringLiteral("in parametric form")};
  // Two sets of items get the same captions. The names have to match existing items exactly,
  // because the result of Item is used without a test.
  const char* const first[] = {"M_normal1", "M_Param1", "M_polar1"};
  const char* const second[] = {"M_normal2", "M_Param2", "M_Polar2"};
  for (int i = 0; i < 3; ++i) {
    Item(QString::fromLatin1(first[i]))->setText(captions[i]);
    Item(QString::fromLatin1(second[i]))->setText(captions[i]);
  }
}

// Saves the current formula, rewritten in the letter of the chosen form. toParametric and toPolar
// mean the second and third menu position, whose captions PopupMenu1Popup changes with the field.
// With a parametric field the second position reads "in explicit form" and hence writes X; with
// the polar field the third reads "in parametric form" and writes K.
void TForm25::Btn_Form_SpeichernClick(QObject* Sender) {
  const FormulaForm form = FormulaFormOfItem(Sender);
  const bool toParametric = form == FormulaForm::Parametric;
  const bool toPolar = form == FormulaForm::Polar;
  const QString cannot = QStringLiteral(". This formula cannot be saved");
  QString line;
  if (Rb_Normal->isChecked()) {
    line = Ed_Formel->text().trimmed();
    if (!FamilyFormulaOk(line, FamilyForm::Explicit)) {
      ShowCatalogMessage(74, {QStringLiteral("Function f(p,x)"), cannot}, MsgError);
      return;
    }
    if (toParametric) line.replace(u'X', u'K');
    if (toPolar) line.replace(u'X', u'W');
  } else if (Rb_Param->isChecked()) {
    // Two fields are possible here, so the one used last decides. If it is neither of them, the
    // line stays empty and is refused just below.
    if (focusedFormula_ == Ed_X || focusedFormula_ == Ed_Y) line = static_cast<QLineEdit*>(focusedFormula_)->text().trimmed();
    if (line.isEmpty() || !FamilyFormulaOk(line, FamilyForm::Parametric)) {
      ShowCatalogMessage(74, {QStringLiteral("Function f(p,k)"), cannot}, MsgError);
      return;
    }
    // Brings the variable to K first, as X is accepted too. "X+P" becomes "K+P" and is saved like
    // that from the first position, as "X+P" from the second and as "W+P" from the third.
    line.replace(u'X', u'K');
    if (toParametric) line.replace(u'K', u'X');
    if (toPolar) line.replace(u'K', u'W');
  } else {
    line = Ed_Polar->text().trimmed();
    if (line.isEmpty()) {
      ShowCatalogMessage(74, {QStringLiteral("Function f(p,w)"), cannot}, MsgError);
      return;
    }
    // The same test as for the polar field in the constructor: a typed K is refused, and parameter
    // and angle are checked as one letter.
    QString copy = FamilyCheckCopy(line, FamilyForm::Explicit);
    copy.replace(u'W', u'K').replace(u'X', u'K');
    if (line.contains(u'K') || !FormulaSyntaxOk({QStringLiteral("K")}, copy)) {
      ShowCatalogMessage(74, {QStringLiteral("Function f(p,w)"), QString()}, MsgError);
      return;
    }
    line.replace(u'X', u'W');
    if (toParametric) line.replace(u'W', u'X');
    // This is the third position, captioned "in parametric form" for the polar field, hence K.
    if (toPolar) line.replace(u'W', u'K');
  }
  ReportFormulaSave(AppendFormulaLine(SavedFormulaFile(), line), SavedFormulaFile());
}

// ---- Keys and events --------------------------------------------------------------------------------

bool TForm25::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool isFormula = watched == Ed_Formel || watched == Ed_X || watched == Ed_Y || watched == Ed_Polar;
  // For a watched object that is no MaskEdit the cast gives null, which is not among the five
  // fields.
  const bool isNumber = NumberEdits().contains(qobject_cast<MaskEdit*>(watched));
  if (!widget || (!isFormula && !isNumber)) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The step field is the last of the chain, so Enter there starts over at the first
        // formula. Returning true keeps the key from reaching the field or a default button.
        FocusOnAlongChain(widget, widget == Ed_SW_Norm ? Ed_Formel : widget->nextInFocusChain(), this);
        return true;
      }
      // When the helper reports that it has dealt with the key, the event ends here, so the comma
      // is not typed in addition.
      if (isFormula && TypedCommaAsPoint(static_cast<QLineEdit*>(widget), event)) return true;
      break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
      // Entering a formula field selects its form, so the radio button and the field being edited
      // agree. setChecked does not fire clicked, which is why the label is set here as well.
      if (watched == Ed_Formel) {
        Rb_Normal->setChecked(true);
      } else if (watched == Ed_X || watched == Ed_Y) {
        Rb_Param->setChecked(true);
        Label11->setText(QStringLiteral("Parameter k from"));
      } else if (watched == Ed_Polar) {
        Rb_Polar->setChecked(true);
        Label11->setText(QStringLiteral("  Angle w from"));
      }
      // Kept beyond the loss of focus, because opening a menu can take the focus away while
      // captions and saving still need to know the field.
      if (isFormula) focusedFormula_ = widget;
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
      if (isNumber) NumberFieldMouseAndFocus(static_cast<MaskEdit*>(watched), event);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm25::closeEvent(QCloseEvent* event) {
  // The flag is shared with other plotting code and must not stay set by this window after it has
  // closed.
  ParametricTerms = 0;
  event->accept();
}

// ---- Rows of the frames ---------------------------------------------------------------------------------

QList<FormulaPickerCallerRow> CurveFamilyPickerCallers() {
  // Stores which member is meant rather than the field's address, and looks it up with each call.
  // The row thus stays valid when the window is closed and created again, and gives null in
  // between.
  const auto field = [](QLineEdit* TForm25::*edit) {
    return [edit]() -> QLineEdit* { return Form25 ? (Form25.data()->*edit) : nullptr; };
  };
  const auto in = [](QRadioButton* TForm25::*mode) {
    return [mode] { return Form25 && (Form25.data()->*mode)->isChecked(); };
  };
  const auto without = [](const char* letters) {
    return [letters](const QString& line) { return WithoutLetters(line, QString::fromLatin1(letters)); };
  };
  // The letters listed are those foreign to each form: the explicit one keeps X, the parametric
  // one K and the polar one W. P is in no list, since the parameter is allowed in all three. The
  // parametric row alone names a second field, for y.
  return {
      {kCurveFamiliesWindow.ClassName(), QStringLiteral("Rb_Normal"), in(&TForm25::Rb_Normal), field(&TForm25::Ed_Formel), {},
       {false, QStringLiteral("KWY")}, without("KWY")},
      {kCurveFamiliesWindow.ClassName(), QStringLiteral("Rb_Param"), in(&TForm25::Rb_Param), field(&TForm25::Ed_X),
       field(&TForm25::Ed_Y), {false, QStringLiteral("WXY")}, without("WXY")},
      {kCurveFamiliesWindow.ClassName(), QStringLiteral("Rb_Polar"), in(&TForm25::Rb_Polar), field(&TForm25::Ed_Polar), {},
       {false, QStringLiteral("KXY")}, without("KXY")},
  };
}

namespace {

// Writes the ranges and formulas as they stand in the fields, not as the values calculated from
// them. The window is used without a null test; the condition given at registration has to ensure
// that it exists.
void WriteCurveFamilyLegend(Canvas& canvas) {
  TForm25* form = Form25.data();
  // An empty list or a text that is no number gives 0, and the clamp keeps the slot within 0 to
  // 23. The style call counts from 1, hence s + 1.
  const int s = std::clamp(SlotNumbers.value(0).toInt(), 0, 23);
  const bool multi = form->Chb_Farbig->isChecked();
  SetLegendSlotStyle(canvas, 4, s + 1);
  // Has to be read before the pen may be turned black in the next step; the explicit formula is
  // written in this colour later.
  const TColor slotColour = canvas.Pen.Color;
  if (multi) canvas.Pen.Color = clBlack;
  canvas.FontColor = clBlack;
  // A multi-coloured family has no line sample, as no single colour would fit it. Its text can
  // therefore begin at 55, where the sample of the parametric form starts in the uni-coloured
  // case.
  const int x = multi ? 55 : kLegendTextX;
  const auto text = [&](int row, const QString& t) { canvas.TextOut(x, LegendTextY(row), t); };
  const auto trimmed = [](MaskEdit* e) { return TrimDecimals(e->Text().trimmed()); };
  const QString pRange = trimmed(form->Ed_Von_Norm) + QStringLiteral(" <= p <= ") + trimmed(form->Ed_Bis_Norm) +
                         QStringLiteral(" Step width: ") + trimmed(form->Ed_SW_Norm);
  text(0, pRange);
  if (form->Rb_Normal->isChecked()) {
    canvas.FontColor = slotColour;
    if (!multi) DrawLegendLineKey(canvas, 2);
    text(2, QStringLiteral("f(x,p) = ") + form->Ed_Formel->text().trimmed());
  } else if (form->Rb_Param->isChecked()) {
    text(1, trimmed(form->Ed_K_Von) + QStringLiteral(" <= k <= ") + trimmed(form->Ed_K_Bis));
    text(3, QStringLiteral("x = f(p,k) = ") + form->Ed_X->text().trimmed());
    text(4, QStringLiteral("y = f(p,k) = ") + form->Ed_Y->text().trimmed());
    // The formulas for x and y describe one curve and share one sample, which is drawn here
    // directly.
    if (!multi) {
      canvas.MoveTo(55, 70);
      canvas.LineTo(95, 70);
    }
  } else if (form->Rb_Polar->isChecked()) {
    text(1, trimmed(form->Ed_K_Von) + QStringLiteral(" <= w <= ") + trimmed(form->Ed_K_Bis));
    if (!multi) DrawLegendLineKey(canvas, 3);
    text(3, QStringLiteral("r = f(p,w) = ") + form->Ed_Polar->text().trimmed());
  }
  canvas.FontColor = clBlack;
}

}  // namespace

// Makes the window known to the formula picker, the graph window and the preset list. What is
// passed on reaches the window through Form25, so the registration does not need an open window.
void RegisterCurveFamilyWindow() {
  RegisterPickerRows(kCurveFamiliesWindow.ClassName(), [] { return static_cast<QWidget*>(Form25.data()); }, 2,
                     CurveFamilyPickerCallers, QStringLiteral("x = f(p,k)"), QStringLiteral("y = f(p,k)"));
  RegisterGraphTopicForm(kCurveFamiliesWindow.windowClass, Form25);
  // The second condition protects WriteCurveFamilyLegend, which uses the window directly. While a
  // demonstration runs this legend is left out.
  RegisterLegendBlock({20, [] { return !DemonstrationRunning() && !Form25.isNull(); }, WriteCurveFamilyLegend});

  // run ignores its index and starts the first example as a curve family. The example items have
  // to carry the object names given in BuildMenus, here those of the first menu without the "_II"
  // suffix.
  RegisterGraphPresetRows(kCurveFamiliesWindow, [] { return Form25.data(); },
                          {.position = 5,
                           .section = 4,
                           .run = [](int, QObject* sender) { if (Form25) Form25->Beispiell11Click(sender, true); },
                           .reloadCount = 1,
                           .presets = {QStringLiteral("1 Red · ..LT.F. · ax Blue"),
                                       QStringLiteral("1 Green · ASLT.FI · ax Black"),
                                       QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"),
                                       QStringLiteral("1 Blue · ASLTGF. · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiell11"), QStringLiteral("Beispiel21"),
                                            QStringLiteral("Beispiel31"), QStringLiteral("Beispiel2Parameterform1"),
                                            QStringLiteral("Beispiel1Parameterform2"),
                                            QStringLiteral("Beispiel2Polarform1")},
                           .colours = QStringLiteral("1 Blue"),
                           .solidTo = 1});
}

}  // namespace kv
