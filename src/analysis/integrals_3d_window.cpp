// The window "3D - Integrals of functions in explicit form" and its parametric form.
#include "analysis/integrals_3d_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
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
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "analysis/analysis_run.h"
#include "analysis/analysis_state.h"
#include "analysis/function_values_dialog.h"
#include "analysis/revolution_integrals.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "frames/formula_window_frame.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/plotting_windows.h"
#include "reports/formula_list_report.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

QPointer<TForm90> Form90;

namespace {

// What differs between the function forms of the window.
struct IntegralFormRow {
  const char* caption;
  const char* status;
  const char* choice0;  // the items of Rg_Auswahl
  const char* choice1;
  const char* fromLabel;
  const char* toLabel;
  const char* displayTo;  // the label of Ed_X_Bis
  const char* rangeMask;
  const char* from;  // Ed_Von and Ed_X_Von, with "." for the separator
  const char* to;
  const char* secondSave;  // the second "Save formula" item
  const char* letters;     // the letters a formula may use
  const char* excluded;    // the letters the formula list leaves out
  const char* field0;      // the functions' names in the messages
  const char* field1;
  int help;
  const char* listTitle;
};

constexpr IntegralFormRow kIntegralFormRows[] = {
    {"3D - Integrals of functions in explicit form", " 3D - Integrals of functions in explicit form", "f1(x) =",
     "f2(x) =", "Integration from x1 =", "to x2 =", "to x2 =", "#9999,999;1; ", "-3", "3", "in parametric form", "X",
     "KWY", "Function f1(x)", "Function f2(x)", kIntegralExplicitHelp, "Saved formulae in explicit form"},
    {"3D - Integrals of functions in parametric form", " 3D - Integrals of functions in parametric form",
     "x = f(k)", "y = f(k)", "Integration from  k1 =", "to k2 =", "to k2 =", "#9999,99999;1; ", "-3.14159",
     "3.14159", "in explicit form", "XK", "WXY", "Function f(k) = x", "Function f(k) = y", kIntegralParametricHelp,
     "Saved formulae in parametric form"},
    {"3D - Integrals of functions in polar form", " 3D - Integrals of functions in polar form", "r = f(w)", "",
     "Integration from w1 =", "to w2 =", "to w2 =", "#9999,99999;1; ", "-3.14159", "3.14159", "in parametric form",
     "W", "KXY", "Function f(w)", "Function f(w)", kIntegralExplicitHelp, "Saved formulae in polar form"},
};

const IntegralFormRow& IntegralFormOf(int form) {
  return kIntegralFormRows[(form >= 1 && form <= 3) ? form - 1 : 0];
}

// The three "Save formula" items of the menu and of the popup.
enum class IntegralSaveTarget { Current, Other, Polar };

struct IntegralValueItem {
  const char* name;
  const char* caption;
  bool first;  // f1, else f2
  quint8 kind;
};

constexpr IntegralValueItem kIntegralValueItems[] = {
    {"M_Funk1", "Radius at x-pos. f&1(x)", true, 1},
    {"M_Funk2", "Radius at x-pos. f&2(x)", false, 1},
    {"M_Funk3", "Local values at x-pos. f&1(x)   (rad)", true, 3},
    {"M_Funk4", "Local values at x-pos. f&2(x)   (rad)", false, 3},
    {"M_Funk5", "Local values at x-pos. f&1(x)   (degrees)", true, 2},
    {"M_Funk6", "Local values at x-pos. f&2(x)   (degrees)", false, 2},
};

IntegralPictureCommands& IntegralPictureSlot() {
  static IntegralPictureCommands commands;
  return commands;
}

IntegralPollHook& IntegralPollSlot() {
  static IntegralPollHook hook;
  return hook;
}

// Messages are let through at most this often while a calculation runs.
constexpr qint64 kPollIntervalMs = 10;

QString IntegralLocaleText(const char* text) {
  QString t = QString::fromLatin1(text);
  if (DecimalComma) t.replace(u'.', u',');
  return t;
}

QStringList IntegralLetters(const char* letters) {
  QStringList list;
  for (const char* c = letters; *c; ++c) list << QString(QChar::fromLatin1(*c));
  return list;
}

TopicWindowRow IntegralTopicRow(int form) {
  const IntegralFormRow& f = IntegralFormOf(form);
  TopicWindowRow row =
      NamedTopicWindowRow(kIntegrals3dWindow, QString::fromLatin1(f.caption), QString::fromLatin1(f.status));
  row.statusMoments = kStatusAtCreation;
  row.helpSource = [] { return Form90 && !Form90->Busy() ? IntegralFormOf(Form90->Form()).help : 0; };
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = {"Gb_AlleFormeln", "Rg_Auswahl", "Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4",
                     "Groupbox5", "Groupbox6", "Groupbox7", "Lb_Formeln", "Lb_Ausgabe", "Ed_Oben",
                     "Ed_Unten", "Ed_Von", "Ed_Bis", "Ed_Y_Von", "Ed_Y_Bis", "Ed_X_Von",
                     "Ed_X_Bis", "Ed_Y_Von_Rot_X", "Rb_Grob", "Rb_Mittel", "Rb_Fein", "Rb_Sehrfein"};
  return row;
}

QStringList IntegralListLines(const QListWidget* box) {
  QStringList lines;
  for (int i = 0; i < box->count(); ++i) lines << box->item(i)->text();
  return lines;
}

}  // namespace

void RegisterIntegralPictureCommands(IntegralPictureCommands commands) { IntegralPictureSlot() = std::move(commands); }

IntegralPollHook SetIntegralPollHook(IntegralPollHook hook) { return std::exchange(IntegralPollSlot(), std::move(hook)); }

// Sees the keys of the window before its controls: any key stops a running calculation.
class TForm90::KeyWatch : public QObject {
 public:
  explicit KeyWatch(TForm90* form) : QObject(form), form_(form) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == form_)
      form_->KeyPressed();
    return false;
  }

 private:
  TForm90* form_;
};

TForm90::TForm90(QWidget* parent)
    : TopicWindowFrame(IntegralTopicRow(IntegralFunctionForm), parent),
      form_(IntegralFunctionForm == 2 ? 2 : 1) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  new KeyWatch(this);
}

TForm90::~TForm90() {
  RestoreCursor();
  FillSolids = 0;
  FrameDrawPhase = 0;
}

void TForm90::BuildControls() {
  auto* grid = new QGridLayout;
  // Functions.
  auto* functions = new QGroupBox(QStringLiteral("Functions"), this);
  functions->setObjectName(QStringLiteral("Groupbox1"));
  auto* fl = new QGridLayout(functions);
  Rg_Auswahl = new QGroupBox(functions);
  Rg_Auswahl->setObjectName(QStringLiteral("Rg_Auswahl"));
  Rg_Auswahl->setFlat(true);
  auto* rl = new QVBoxLayout(Rg_Auswahl);
  rl->setContentsMargins(0, 0, 0, 0);
  Rg_Auswahl0 = new QRadioButton(Rg_Auswahl);
  Rg_Auswahl0->setObjectName(QStringLiteral("Rg_Auswahl0"));
  Rg_Auswahl1 = new QRadioButton(Rg_Auswahl);
  Rg_Auswahl1->setObjectName(QStringLiteral("Rg_Auswahl1"));
  Rg_Auswahl0->setChecked(true);
  rl->addWidget(Rg_Auswahl0);
  rl->addWidget(Rg_Auswahl1);
  const auto formulaField = [this, functions](const char* name) {
    auto* field = new QLineEdit(functions);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumWidth(320);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    field->installEventFilter(this);
    KeepCapitalLetters(field);
    return field;
  };
  Ed_Oben = formulaField("Ed_Oben");
  Ed_Unten = formulaField("Ed_Unten");
  fl->addWidget(Rg_Auswahl, 0, 0, 2, 1);
  fl->addWidget(Ed_Oben, 0, 1);
  fl->addWidget(Ed_Unten, 1, 1);
  grid->addWidget(functions, 0, 0, 1, 2);

  // Options: the limits and the step count.
  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  options->setObjectName(QStringLiteral("Groupbox2"));
  auto* ol = new QGridLayout(options);
  const auto numberField = [](QWidget* parent, const char* name) {
    auto* field = new MaskEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaximumWidth(110);
    return field;
  };
  Lbl_Von = new QLabel(options);
  Lbl_Von->setObjectName(QStringLiteral("Lbl_Von"));
  Lbl_Bis = new QLabel(options);
  Lbl_Bis->setObjectName(QStringLiteral("Lbl_Bis"));
  Ed_Von = numberField(options, "Ed_Von");
  Ed_Bis = numberField(options, "Ed_Bis");
  Scr_Bar_Int = new QScrollBar(Qt::Horizontal, options);
  Scr_Bar_Int->setObjectName(QStringLiteral("Scr_Bar_Int"));
  Scr_Bar_Int->setRange(250, 20000);
  Scr_Bar_Int->setSingleStep(1);
  Scr_Bar_Int->setPageStep(250);
  Scr_Bar_Int->setValue(250);
  Scr_Bar_Int->setMinimumWidth(160);
  Lbl_Anz = new QLabel(QStringLiteral("250"), options);
  Lbl_Anz->setObjectName(QStringLiteral("Lbl_Anz"));
  connect(Scr_Bar_Int, &QScrollBar::valueChanged, this, [this](int value) { Lbl_Anz->setText(IntegerText(value)); });
  ol->addWidget(Lbl_Von, 0, 0);
  ol->addWidget(Ed_Von, 0, 1);
  ol->addWidget(Lbl_Bis, 0, 2);
  ol->addWidget(Ed_Bis, 0, 3);
  ol->addWidget(new QLabel(QStringLiteral("Iteration steps:"), options), 1, 0);
  ol->addWidget(Scr_Bar_Int, 1, 1, 1, 2);
  ol->addWidget(Lbl_Anz, 1, 3);
  grid->addWidget(options, 1, 0, 1, 2);

  // The display of the picture.
  auto* type = new QGroupBox(QStringLiteral("Display - Type of display"), this);
  type->setObjectName(QStringLiteral("Groupbox3"));
  auto* tl = new QGridLayout(type);
  auto* axes = new QButtonGroup(this);
  Rb_X = new QRadioButton(QStringLiteral("Rotation ar. x-axis"), type);
  Rb_X->setObjectName(QStringLiteral("Rb_X"));
  Rb_Y = new QRadioButton(QStringLiteral("Rotation ar. y-axis"), type);
  Rb_Y->setObjectName(QStringLiteral("Rb_Y"));
  axes->addButton(Rb_X);
  axes->addButton(Rb_Y);
  Lbl_Bereich = new QLabel(QStringLiteral("Absolute coordinate range"), type);
  Lbl_Bereich->setObjectName(QStringLiteral("Lbl_Bereich"));
  Ed_Y_Von_Rot_X = numberField(type, "Ed_Y_Von_Rot_X");
  Ed_Y_Von_Rot_X->setAccessibleName(QStringLiteral("Absolute coordinate range"));
  Ed_Y_Von = numberField(type, "Ed_Y_Von");
  Ed_Y_Bis = numberField(type, "Ed_Y_Bis");
  Chb_Intervall = NewOptionBox(type, "Chb_Intervall", "Display interval from x1 =");
  Lbl_Intervall = new QLabel(QStringLiteral("Representation interval from k1 ="), type);
  Lbl_Intervall->setObjectName(QStringLiteral("Lbl_Intervall"));
  Ed_X_Von = numberField(type, "Ed_X_Von");
  Lbl_X_Bis = new QLabel(type);
  Lbl_X_Bis->setObjectName(QStringLiteral("Lbl_X_Bis"));
  Ed_X_Bis = numberField(type, "Ed_X_Bis");
  Chb_Fuellen = NewOptionBox(type, "Chb_Fuellen", "Fill surfaces", true);
  NewFinenessButtons(type, Rb_Grob, Rb_Mittel, Rb_Fein, Rb_SehrFein);
  Rb_Mittel->setChecked(true);
  tl->addWidget(Rb_X, 0, 0);
  tl->addWidget(Rb_Y, 0, 1);
  tl->addWidget(Lbl_Bereich, 1, 0);
  tl->addWidget(Ed_Y_Von_Rot_X, 1, 1);
  tl->addWidget(Ed_Y_Von, 1, 1);
  tl->addWidget(Ed_Y_Bis, 1, 2);
  tl->addWidget(Chb_Intervall, 2, 0);
  tl->addWidget(Lbl_Intervall, 2, 0);
  tl->addWidget(Ed_X_Von, 2, 1);
  tl->addWidget(Lbl_X_Bis, 2, 2);
  tl->addWidget(Ed_X_Bis, 2, 3);
  tl->addWidget(Chb_Fuellen, 3, 0);
  auto* resolutionRow = new QHBoxLayout;
  resolutionRow->addWidget(new QLabel(QStringLiteral("Resolution:"), type));
  for (QRadioButton* b : {Rb_Grob, Rb_Mittel, Rb_Fein, Rb_SehrFein}) resolutionRow->addWidget(b);
  tl->addLayout(resolutionRow, 4, 0, 1, 4);
  // The parametric form shows no function choice: the display group takes the whole row.
  grid->addWidget(type, 2, 0, 1, form_ == 2 ? 2 : 1);

  Groupbox_Funktion = new QGroupBox(QStringLiteral("Display - Function"), this);
  Groupbox_Funktion->setObjectName(QStringLiteral("Groupbox4"));
  auto* gl = new QVBoxLayout(Groupbox_Funktion);
  auto* shown = new QButtonGroup(this);
  Rb_1 = new QRadioButton(QStringLiteral("Function f1(x)"), Groupbox_Funktion);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_2 = new QRadioButton(QStringLiteral("Function f2(x)"), Groupbox_Funktion);
  Rb_2->setObjectName(QStringLiteral("Rb_2"));
  Rb_3 = new QRadioButton(QStringLiteral("Functions f1(x) and f2(x)"), Groupbox_Funktion);
  Rb_3->setObjectName(QStringLiteral("Rb_3"));
  for (QRadioButton* b : {Rb_1, Rb_2, Rb_3}) {
    shown->addButton(b);
    gl->addWidget(b);
  }
  grid->addWidget(Groupbox_Funktion, 2, 1);

  // The results and the saved formulas.
  auto* results = new QGroupBox(QStringLiteral("Numerical results"), this);
  results->setObjectName(QStringLiteral("Groupbox5"));
  auto* resl = new QVBoxLayout(results);
  Lb_Ausgabe = new QListWidget(results);
  Lb_Ausgabe->setObjectName(QStringLiteral("Lb_Ausgabe"));
  Lb_Ausgabe->setMinimumSize(460, 230);
  {
    // Room for the widest value line of every form: five digits before the point and the mark of a
    // value not certain to its digits (the ruling lines may run past the edge).
    RevolutionResult widest;
    widest.volumeX = widest.volumeY = widest.length1 = widest.length2 = widest.area = widest.momentX =
        widest.momentY = -99999.999L;
    widest.volumeXState = widest.volumeYState = widest.length1State = widest.length2State = widest.areaState =
        widest.momentXState = widest.momentYState = IntegralState::Unsettled;
    QStringList lines;
    for (RevolutionMode mode : {RevolutionMode::OneFunction, RevolutionMode::TwoFunctions, RevolutionMode::Parametric}) {
      widest.mode = mode;
      for (const QString& line : RevolutionResultLines(widest, QString(), QString()))
        if (line.contains(u'\t')) lines << line;
    }
    Lb_Ausgabe->addItems(lines);
    FitListTabWidth(Lb_Ausgabe, 130);
    Lb_Ausgabe->setMinimumWidth(std::max(460, ListWidthForLines(Lb_Ausgabe, lines)));
    Lb_Ausgabe->clear();
  }
  SetListTabWidth(Lb_Ausgabe, 130);
  resl->addWidget(Lb_Ausgabe);
  grid->addWidget(results, 3, 0);
  auto* saved = new QGroupBox(QStringLiteral("Available functions"), this);
  saved->setObjectName(QStringLiteral("Gb_AlleFormeln"));
  auto* sl = new QVBoxLayout(saved);
  Lb_Formeln = new QListWidget(saved);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setToolTip(QStringLiteral("Double-click to use formula"));
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  QFont bold = Lb_Formeln->font();
  bold.setBold(true);
  Lb_Formeln->setFont(bold);
  sl->addWidget(Lb_Formeln);
  grid->addWidget(saved, 3, 1);
  Root()->addLayout(grid, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Graph = new QPushButton(QStringLiteral("&Graph"), this);
  Btn_Graph->setObjectName(QStringLiteral("Btn_Graph"));
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), this);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  buttons->addWidget(Btn_Graph);
  buttons->addWidget(Btn_Berechnen);
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);

  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Rb_X, &QRadioButton::clicked, this, [this] { Rb_XClick(); });
  connect(Rb_Y, &QRadioButton::clicked, this, [this] { Rb_YClick(); });
  for (QRadioButton* b : {Rb_1, Rb_2, Rb_3})
    connect(b, &QRadioButton::clicked, this, [this] { FunctionChoiceClick(); });
  const std::pair<QRadioButton*, quint8> levels[] = {{Rb_Grob, 1}, {Rb_Mittel, 2}, {Rb_Fein, 3}, {Rb_SehrFein, 4}};
  for (const auto& entry : levels) {
    const quint8 level = entry.second;
    connect(entry.first, &QRadioButton::clicked, this, [level] { IntegralResolution = level; });
  }
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { UseFormula(); });
  // The viewer and its options read the fill from FillSolids; the box and the byte go together, so an
  // activation that takes the byte back keeps what the user chose.
  connect(Chb_Fuellen, &QCheckBox::toggled, this, [](bool on) { FillSolids = on ? 1 : 0; });

  NumberFieldRow fields;
  fields.fields = {Ed_Von, Ed_Bis, Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Y_Von_Rot_X};
  fields.mask = QString::fromLatin1(IntegralFormOf(form_).rangeMask);
  fields.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  fields.leave = [this](MaskEdit* field) { NumberFieldLeft(field); };
  fields.next = [this](MaskEdit* field) -> QWidget* {
    if (field != Ed_X_Bis) return nullptr;
    SelectField(0);
    return Ed_Oben;
  };
  AddNumberFields(std::move(fields));
}

void TForm90::BuildMenus() {
  AddCloseItem();
  Formel1 = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formulae"));
  QMenu* save = Formel1->addMenu(QStringLiteral("Save formula"));
  save->setObjectName(QStringLiteral("M_Speichern"));
  Pop_Speichern = new QMenu(this);
  Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
  const QString second = QString::fromLatin1(IntegralFormOf(form_).secondSave);
  const std::pair<const char*, QString> saveItems[] = {
      {"M_Normal", QStringLiteral("in current form")}, {"M_Param", second}, {"M_Polar", QStringLiteral("in polar form")}};
  for (const auto& [name, caption] : saveItems) {
    for (QMenu* menu : {save, Pop_Speichern}) {
      const QString itemName = QString::fromLatin1(name) + (menu == save ? u'1' : u'2');
      QAction* item = AddItem(menu, itemName, caption, {});
      connect(item, &QAction::triggered, this, [this, item] { SaveFormula(item); });
    }
  }
  AddItem(Formel1, QStringLiteral("M_Loeschen"), QStringLiteral("Delete formula"), [this] { DeleteFormula(); });
  AddItem(Formel1, QStringLiteral("M_Alle"), QStringLiteral("All formulae"), [this] { AllFormulae(); });
  connect(Formel1, &QMenu::aboutToShow, this, [this] { RefreshMenus(); });

  M_Funktionswerte = AddMenu(QStringLiteral("M_Funktionswerte"), QStringLiteral("F&unction values"));
  for (int i = 0; i < 6; ++i) {
    if (i == 2 || i == 4) M_Funktionswerte->addSeparator()->setVisible(!Parametric());
    const IntegralValueItem& f = kIntegralValueItems[i];
    QAction* item = AddItem(M_Funktionswerte, QString::fromLatin1(f.name), QString::fromLatin1(f.caption), {});
    connect(item, &QAction::triggered, this, [this, item] { FunctionValues(item); });
    if (Parametric() && i > 0) item->setVisible(false);
  }
  if (Parametric()) Item(QStringLiteral("M_Funk1"))->setText(QStringLiteral("Function values"));
  connect(M_Funktionswerte, &QMenu::aboutToShow, this, [this] { RefreshMenus(); });

  Beispiele1 = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  BeispieleII1 = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  const bool pictures = bool(IntegralPictureSlot().examples);
  Beispiele1->menuAction()->setEnabled(pictures);
  BeispieleII1->menuAction()->setEnabled(pictures);
  Btn_Graph->setEnabled(bool(IntegralPictureSlot().graph));

  QMenu* print = AddMenu(QStringLiteral("Drucken2"), QStringLiteral("&Print"));
  AddItem(print, QStringLiteral("Drucken1"), QStringLiteral("Print preview numerical results"),
          [this] { PrintResults(); });
  AddItem(print, QStringLiteral("Drucken3"), QStringLiteral("Print preview formulas"), [this] { PrintFormulas(); });
  AddItem(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
          [this] { InZwischenablagekopieren1Click(); });
  AddItem(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
          [this] { Fensterausdrucken1Click(); });
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] {
    if (!Busy_) Hilfe1Click();
  });

  PopupPi = new QMenu(this);
  PopupPi->setObjectName(QStringLiteral("PopupPi"));
  const char* multiples[][2] = {{"NPi2", "-Pi"}, {"NPi3", "0"}, {"NPi4", "Pi"}};
  for (const auto& m : multiples) {
    QAction* item = AddItem(PopupPi, QString::fromLatin1(m[0]), QString::fromLatin1(m[1]), {});
    connect(item, &QAction::triggered, this, [this, item] {
      auto* field = qobject_cast<MaskEdit*>(focusWidget());
      if (field && (field == Ed_Von || field == Ed_Bis || field == Ed_X_Von || field == Ed_X_Bis))
        SetPiMultipleValue(field, item);
    });
  }
  for (MaskEdit* field : {Ed_Von, Ed_Bis, Ed_X_Von, Ed_X_Bis}) {
    field->setContextMenuPolicy(Parametric() ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
      field->setFocus();
      PopupPi->popup(field->mapToGlobal(at));
    });
  }
  for (QLineEdit* field : {Ed_Oben, Ed_Unten})
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
      SelectField(field == Ed_Oben ? 0 : 1);
      Pop_Speichern->popup(field->mapToGlobal(at));
    });

  bsSkinPopupMenu1 = new QMenu(this);
  bsSkinPopupMenu1->setObjectName(QStringLiteral("bsSkinPopupMenu1"));
  AddItem(bsSkinPopupMenu1, QStringLiteral("Formelverwenden1"), QStringLiteral("Use formula"), [this] { UseFormula(); });
  bsSkinPopupMenu1->addSeparator();
  AddItem(bsSkinPopupMenu1, QStringLiteral("Formelloeschen1"), QStringLiteral("Delete formula"),
          [this] { DeleteFormula(); });
  connect(Lb_Formeln, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (Lb_Formeln->count() > 0) bsSkinPopupMenu1->popup(Lb_Formeln->viewport()->mapToGlobal(at));
  });
  RefreshMenus();
  if (IntegralPictureSlot().examples) IntegralPictureSlot().examples(*this, Beispiele1, BeispieleII1);
}

void TForm90::RefreshMenus() {
  Item(QStringLiteral("M_Loeschen"))->setEnabled(Lb_Formeln->count() > 0);
  Item(QStringLiteral("M_Alle"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  Item(QStringLiteral("M_Funk1"))
      ->setEnabled(!Parametric() || PlottingWindowRegistered(kCurveValuesView.ClassName()));
}

void TForm90::StartState() {
  const IntegralFormRow& f = IntegralFormOf(form_);
  FirstActivation_ = true;
  LayoutVariant = 0;
  ForceScaleText = 0;
  FunctionValuesAutoRun = 0;
  FrameDrawPhase = 0;
  Busy_ = AbortRequested_ = false;
  Rg_Auswahl0->setText(QString::fromLatin1(f.choice0));
  Rg_Auswahl1->setText(QString::fromLatin1(f.choice1));
  Lbl_Von->setText(QString::fromLatin1(f.fromLabel));
  Lbl_Bis->setText(QString::fromLatin1(f.toLabel));
  Lbl_X_Bis->setText(QString::fromLatin1(f.displayTo));
  Rb_X->setChecked(true);
  Rb_1->setChecked(true);
  Groupbox_Funktion->setVisible(!Parametric());
  LoadFilteredFormulas(SavedFormulaFile(), ListTest(), Lb_Formeln);
  const QString range = QString::fromLatin1(f.rangeMask);
  SetDecimalEditMasks({Ed_Von, Ed_Bis, Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis}, range);
  SetDecimalEditMasks({Ed_Y_Von_Rot_X}, QStringLiteral("9999,999;1; "));
  Ed_Von->SetText(IntegralLocaleText(f.from));
  Ed_X_Von->SetText(IntegralLocaleText(f.from));
  Ed_Bis->SetText(IntegralLocaleText(f.to));
  Ed_X_Bis->SetText(IntegralLocaleText(f.to));
  Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
  if (Parametric()) {
    SetDecimalEditMasks({Ed_Y_Von}, QStringLiteral("9999,999;1; "));
    Ed_Y_Von->SetText(QStringLiteral("3"));
  } else {
    Ed_Y_Von->SetText(QStringLiteral("-3"));
    Ed_Y_Bis->SetText(QStringLiteral("3"));
  }
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis, Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Y_Von_Rot_X});
  IntegralResolution = 2;
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  Rb_XClick();
  RefreshMenus();
}

FormulaLetterTest TForm90::ListTest() const {
  return {true, QString::fromLatin1(IntegralFormOf(form_).excluded)};
}

int TForm90::SelectedField() const { return Rg_Auswahl1->isChecked() ? 1 : 0; }

void TForm90::SelectField(int index) { (index == 1 ? Rg_Auswahl1 : Rg_Auswahl0)->setChecked(true); }

bool TForm90::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TopicWindowFrame::event(event);
}

bool TForm90::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Ed_Oben || watched == Ed_Unten) {
    if (event->type() == QEvent::MouseButtonPress) SelectField(watched == Ed_Oben ? 0 : 1);
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (watched == Ed_Oben) SelectField(1);
        if (QWidget* next = NextInTabOrder(static_cast<QWidget*>(watched))) next->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

void TForm90::FormActivate() {
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (Lb_Formeln->count() > 0 && Lb_Formeln->currentRow() < 0) Lb_Formeln->setCurrentRow(0);
  // A message box closing during a calculation activates the window again; the run keeps its flags.
  if (!running_) Busy_ = AbortRequested_ = false;
  if (!FirstActivation_) Chb_Fuellen->setChecked(FillSolids != 0);
  FirstActivation_ = false;
  RefreshMenus();
}

void TForm90::NumberFieldLeft(MaskEdit* field) {
  AlignMaskEditTexts({field});
  if (field == Ed_Y_Von_Rot_X || (Parametric() && field == Ed_Y_Von)) {
    const std::optional<Extended> value = TypedFieldNumber(field);
    if (value && *value == 0) {
      field->SetText(QStringLiteral("1"));
      AlignMaskEditTexts({field});
    }
  }
}

void TForm90::Rb_XClick() {
  Chb_Fuellen->setEnabled(!Rb_3->isChecked());
  M_Funktionswerte->menuAction()->setEnabled(true);
  Ed_Y_Von_Rot_X->show();
  Lbl_Bereich->show();
  Ed_X_Von->show();
  Ed_X_Bis->show();
  Lbl_X_Bis->show();
  Ed_Y_Von->hide();
  Ed_Y_Bis->hide();
  Chb_Intervall->setVisible(!Parametric());
  Lbl_Intervall->setVisible(Parametric());
  Ed_X_Von->setAccessibleName(Parametric() ? QStringLiteral("Representation interval from k1")
                                           : QStringLiteral("Display interval from x1"));
  Ed_X_Bis->setAccessibleName(Parametric() ? QStringLiteral("Representation interval to k2")
                                           : QStringLiteral("Display interval to x2"));
}

void TForm90::Rb_YClick() {
  Chb_Fuellen->setEnabled(!Rb_3->isChecked());
  if (!Parametric()) {
    Rb_XClick();
    return;
  }
  M_Funktionswerte->menuAction()->setEnabled(false);
  Ed_Y_Von->show();
  Ed_Y_Von_Rot_X->hide();
  Ed_Y_Bis->hide();
}

void TForm90::FunctionChoiceClick() {
  if (Rb_3->isChecked()) {
    Chb_Fuellen->setChecked(false);
    Chb_Fuellen->setEnabled(false);
  } else {
    Chb_Fuellen->setEnabled(true);
  }
}

bool TForm90::FormulaOk(const QString& text) const {
  return FormulaSyntaxOk(IntegralLetters(IntegralFormOf(form_).letters), text);
}

void TForm90::KeyPressed() {
  AbortRequested_ = true;
  RestoreCursor();
}

void TForm90::SetBusyCursor() {
  if (cursorSet_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cursorSet_ = true;
}

void TForm90::RestoreCursor() {
  if (!cursorSet_) return;
  QApplication::restoreOverrideCursor();
  cursorSet_ = false;
}

bool TForm90::Poll() {
  if (IntegralPollSlot()) IntegralPollSlot()();
  QCoreApplication::processEvents();
  return AbortRequested_;
}

void TForm90::Btn_BerechnenClick() {
  if (Busy_) return;
  const IntegralFormRow& f = IntegralFormOf(form_);
  // A refused field leaves no result of the input before standing beside it.
  Lb_Ausgabe->clear();
  const std::optional<double> a = ReadFieldNumber(Ed_Von);
  if (!a) return;
  const std::optional<double> b = ReadFieldNumber(Ed_Bis);
  if (!b) return;
  BracketCountValid = 0;
  const QString letter = Parametric() ? QStringLiteral("k") : QStringLiteral("x");
  if (*b <= *a) {
    ShowCatalogMessage(85, {letter, letter}, MsgError);
    return;
  }
  QString first = Ed_Oben->text().trimmed();
  QString second = Ed_Unten->text().trimmed();
  const auto refuse = [](const char* name) { ShowCatalogMessage(74, {QString::fromLatin1(name), QString()}, MsgError); };
  RevolutionInput input;
  if (!Parametric()) {
    if (first.isEmpty() && second.isEmpty()) return refuse(f.field0);
    if (!first.isEmpty() && !FormulaOk(first)) return refuse(f.field0);
    if (!second.isEmpty() && !FormulaOk(second)) return refuse(f.field1);
    if (!first.isEmpty() && !second.isEmpty()) {
      input.mode = RevolutionMode::TwoFunctions;
      input.first = first;
      input.second = second;
    } else {
      input.mode = RevolutionMode::OneFunction;
      input.first = first.isEmpty() ? second : first;
    }
  } else {
    if (first.isEmpty() && second.isEmpty()) return refuse(f.field0);
    if (first.isEmpty()) Ed_Oben->setText(first = QStringLiteral("0"));
    if (second.isEmpty()) Ed_Unten->setText(second = QStringLiteral("0"));
    if (!FormulaOk(first)) return refuse(f.field0);
    if (!FormulaOk(second)) return refuse(f.field1);
    input.mode = RevolutionMode::Parametric;
    input.first = first.replace(u'K', u'X');
    input.second = second.replace(u'K', u'X');
  }
  input.a = *a;
  input.b = *b;
  input.scrollPosition = Scr_Bar_Int->value();

  AbortRequested_ = false;
  Busy_ = true;
  running_ = true;
  closeAfterRun_ = false;
  BracketCountValid = 0;
  SetBusyCursor();
  RadianMode = 1;
  const QPointer<TForm90> self(this);
  QElapsedTimer sinceMessages;
  const auto poll = [&]() -> bool {
    if (sinceMessages.isValid() && sinceMessages.elapsed() < kPollIntervalMs) return false;
    const bool stop = !self || Poll();
    sinceMessages.start();
    return stop || !self;
  };
  RevolutionResult result;
  try {
    result = CalculateRevolution(input, poll);
  } catch (...) {
    if (self) {
      RestoreCursor();
      Busy_ = running_ = false;
    }
    throw;
  }
  if (!self) return;
  RestoreCursor();
  running_ = false;
  Busy_ = false;
  Lb_Ausgabe->clear();
  if (result.aborted)
    Lb_Ausgabe->addItem(QString::fromLatin1(kRevolutionAbortedLine));
  else
    Lb_Ausgabe->addItems(RevolutionResultLines(result, StripBlanks(Ed_Von->Text()), StripBlanks(Ed_Bis->Text())));
  FitListTabWidth(Lb_Ausgabe, 130);
  if (closeAfterRun_) close();
}

void TForm90::Btn_GraphClick() {
  if (Busy_ || !IntegralPictureSlot().graph) return;
  IntegralPictureSlot().graph(*this);
}

void TForm90::Beenden1Click() {
  AbortRequested_ = true;
  if (Busy_) {
    closeAfterRun_ = true;
    return;
  }
  close();
}

void TForm90::closeEvent(QCloseEvent* event) {
  if (Busy_) {
    // The calculation stops at its next point and closes the window then.
    AbortRequested_ = true;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  TopicWindowFrame::closeEvent(event);
}

void TForm90::SaveFormula(QAction* item) {
  if (Busy_ || !item) return;
  const IntegralFormRow& f = IntegralFormOf(form_);
  const QString name = item->objectName();
  const IntegralSaveTarget target = name.startsWith(QLatin1String("M_Normal"))  ? IntegralSaveTarget::Current
                            : name.startsWith(QLatin1String("M_Param")) ? IntegralSaveTarget::Other
                                                                        : IntegralSaveTarget::Polar;
  const int chosen = SelectedField();
  const QString text = (chosen == 1 ? Ed_Unten : Ed_Oben)->text().trimmed();
  const QString fieldName = QString::fromLatin1(chosen == 1 ? f.field1 : f.field0);
  const QString tail = QStringLiteral(". This formula cannot be saved");
  bool valid = !text.isEmpty() && FormulaOk(text);
  if (valid && Parametric()) {
    for (QLineEdit* field : {Ed_Oben, Ed_Unten}) {
      const QString other = field->text().trimmed();
      if (!other.isEmpty() && !FormulaOk(other)) valid = false;
    }
  }
  if (!valid) {
    ShowCatalogMessage(74, {fieldName, tail}, MsgError);
    return;
  }
  const bool parametric = Parametric();
  const auto convert = [parametric, target](const QString& formula) {
    QString line = formula;
    if (!parametric) {
      if (target == IntegralSaveTarget::Polar) line.replace(u'X', u'W');
      if (target == IntegralSaveTarget::Other) line.replace(u'X', u'K');
      return line;
    }
    line.replace(u'X', u'K');
    if (target == IntegralSaveTarget::Other) line.replace(u'K', u'X');
    if (target == IntegralSaveTarget::Polar) line.replace(u'K', u'W');
    return line;
  };
  const QString file = SavedFormulaFile();
  QString line;
  const FormulaSaveResult result = AppendUniqueFormula(file, text, {}, convert, &line);
  if (result == FormulaSaveResult::WriteFailed) {
    ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  if (result != FormulaSaveResult::Saved) return;
  const bool own = parametric ? !line.contains(u'W') && !line.contains(u'X')
                              : !line.contains(u'K') && !line.contains(u'W');
  if (own) Lb_Formeln->addItem(line);
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(Lb_Formeln->count() - 1);
  RefreshMenus();
}

void TForm90::DeleteFormula() {
  if (Busy_) return;
  if (QListWidgetItem* item = Lb_Formeln->currentItem()) {
    const QString entry = item->text();
    if (AskCatalogMessage(10, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")}, MsgConfirmation,
                          MbYes | MbNo) == MrYes) {
      const QString file = SavedFormulaFile();
      if (DeleteFormulaLines(file, {entry}))
        delete Lb_Formeln->takeItem(Lb_Formeln->row(item));
      else
        ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    }
  }
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
  RefreshMenus();
}

void TForm90::UseFormula() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  if (!item) return;
  (SelectedField() == 1 ? Ed_Unten : Ed_Oben)->setText(item->text());
}

void TForm90::AllFormulae() {
  if (Busy_) return;
  if (QWidget* listing = CreatePlottingWindow(kSavedFormulaeWindow.ClassName())) ShowForm(listing, 1);
}

void TForm90::FunctionValues(QAction* item) {
  if (Busy_ || !item) return;
  if (Parametric()) {
    const QString x = Ed_Oben->text().trimmed(), y = Ed_Unten->text().trimmed();
    if (x.isEmpty() && y.isEmpty()) {
      ShowCatalogMessage(74, {QStringLiteral("Function x = f(k)"), QString()}, MsgError);
      return;
    }
    if (!x.isEmpty() && !FormulaOk(x)) {
      ShowCatalogMessage(74, {QStringLiteral("Function x = f(k)"), QString()}, MsgError);
      return;
    }
    if (!y.isEmpty() && !FormulaOk(y)) {
      ShowCatalogMessage(74, {QStringLiteral("Function y = f(k)"), QString()}, MsgError);
      return;
    }
    if (QWidget* dialog = CreatePlottingWindow(kCurveValuesView.ClassName())) ShowForm(dialog, 1);
    return;
  }
  for (const IntegralValueItem& f : kIntegralValueItems) {
    if (item->objectName() != QLatin1String(f.name)) continue;
    const QString formula = (f.first ? Ed_Oben : Ed_Unten)->text().trimmed();
    if (formula.isEmpty() || !FormulaOk(formula)) {
      ShowCatalogMessage(74, {QString::fromLatin1(f.first ? "Function f1(x)" : "Function f2(x)"), QString()},
                         MsgError);
      return;
    }
    FunctionValuesOfF1 = f.first ? 1 : 0;
    FunctionValuesKind = f.kind;
    CreateFormOnce(Form181, this);
    ShowForm(Form181, 1);
    return;
  }
}

void TForm90::PrintResults() {
  if (!Busy_) PreviewPrintMode(kIntegralResultsPrintMode);
}

void TForm90::PrintFormulas() {
  if (!Busy_) PreviewPrintMode(kIntegralFormulasPrintMode);
}

// ---- Registration ----------------------------------------------------------------------------------

namespace {

PrintModeRow IntegralResultsPrintMode() {
  PrintModeRow print;
  print.mode = kIntegralResultsPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form90) return;
    const QString upper = Form90->Ed_Oben->text().trimmed(), lower = Form90->Ed_Unten->text().trimmed();
    if (upper.isEmpty() && lower.isEmpty()) return;
    ReportList1 = IntegralListLines(Form90->Lb_Ausgabe);
    QStringList heading;
    const bool both = !upper.isEmpty() && !lower.isEmpty();
    switch (IntegralFunctionForm) {
      case 1:
        if (both)
          heading << QStringLiteral(" f1(x) = ") + upper << QStringLiteral(" f2(x) = ") + lower << QString();
        else
          heading << QString() << QStringLiteral(" f(x) = ") + (upper.isEmpty() ? lower : upper) << QString();
        break;
      case 2:
        if (both) heading << QStringLiteral(" x = f(k) = ") + upper << QStringLiteral(" y = f(k) = ") + lower << QString();
        break;
      case 3:
        if (!upper.isEmpty() && lower.isEmpty()) heading << QStringLiteral(" r = f(w) = ") + upper << QString();
        break;
      default:
        break;
    }
    ReportList1 = heading + ReportList1;
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) { SetResultListReportHeader(form, QStringLiteral("Integrals")); };
  print.c1 = TabRemovedCell(ReportList1);
  return print;
}

}  // namespace

void RegisterIntegralWindow() {
  RegisterGraphTopicForm(kIntegrals3dWindow.ClassName(), Form90);
  RegisterFormulaListRefill(kIntegrals3dWindow.ClassName(), []() -> FormulaLetterTest {
    return {true, QString::fromLatin1(IntegralFormOf(IntegralFunctionForm).excluded)};
  });
  RegisterPrintMode(IntegralResultsPrintMode());
  RegisterSavedFormulaListMode(
      kIntegralFormulasPrintMode, []() -> const QListWidget* { return Form90 ? Form90->Lb_Formeln : nullptr; },
      [] { return QString::fromLatin1(IntegralFormOf(IntegralFunctionForm).listTitle); });
}

}  // namespace kv
