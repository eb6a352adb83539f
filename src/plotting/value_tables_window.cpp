// The window "Value tables" and its print mode.
#include "plotting/value_tables_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/formula_list.h"
#include "frames/window_parts.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_windows.h"
#include "plotting/value_tables.h"
#include "reports/table_reports.h"

namespace kv {

QStringList TableXTexts;
QStringList TableValueTexts;
QStringList TableSecondTexts;
QPointer<TForm67> Form67;

namespace {

[[maybe_unused]] const bool unit67ResetRegistered = RegisterStateReset([] {
  TableXTexts.clear();
  TableValueTexts.clear();
  TableSecondTexts.clear();
});

const char kFunctionMask[] = "#99999,999;1; ";
const char kCurveMask[] = "#99999,999999;1; ";
const char kSpecialMask[] = "999,999;1; ";
const char kOrderMask[] = "99;1; ";
const char* const kSteps[] = {"0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.005", "0.002", "0.001"};
constexpr int kValueTableTabWidth = 100;  // dialog units between the columns of the result lists
// The rows added to a list at once: one repaint per batch instead of one per row.
constexpr int kRowBatch = 500;

QString LocaleNumber(const char* text) {
  QString s = QString::fromLatin1(text);
  if (DecimalComma) s.replace(u'.', u',');
  return s;
}

void Message74(const QString& what, const QString& second = QString()) {
  ShowCatalogMessage(74, {what, second}, MsgError);
}

QString CannotBeSaved() { return QStringLiteral(". This formula cannot be saved"); }

}  // namespace

TForm67::TForm67(QWidget* parent)
    : PlotWindowFrame(kValueTablesWindow, QStringLiteral("Value tables"), kValueTableHelp, parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] {
    const auto parametric = [](const QString& f) {
      return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, f);
    };
    const auto inK = [](QString f) { return f.replace(u'X', u'K'); };
    const auto inW = [](QString f) { return f.replace(u'X', u'W'); };
    return SaveFormulaFields({{Ed_Formel, QStringLiteral("Function f(x)")},
                              {Ed_Formel_X, QStringLiteral("Function f(k) = x"), parametric, inK},
                              {Ed_Formel_Y, QStringLiteral("Function f(k) = y"), parametric, inK},
                              {Ed_Formel_Polar, QStringLiteral("Function f(w)"), PolarTableFormulaOk, inW}});
  });
  qApp->installEventFilter(this);
}

TForm67::~TForm67() = default;

MaskEdit* TForm67::NumberEdit(const QString& name) const { return findChild<MaskEdit*>(name); }
int TForm67::ActivePage() const { return PageControl1->currentIndex(); }
void TForm67::SetActivePage(int page) { PageControl1->setCurrentIndex(page); }

void TForm67::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(Pan_Oben);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setUsesScrollButtons(false);  // all four tabs in sight: the window is as wide as they need
  top->addWidget(PageControl1);
  root->addWidget(Pan_Oben, 1);

  const auto formulaEdit = [this](QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(260);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
      const QString upper = text.toUpper();
      if (upper == text) return;
      const int cursor = edit->cursorPosition();
      edit->setText(upper);
      edit->setCursorPosition(cursor);
    });
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
      PopupMenu1Popup();
      if (QMenu* popup = findChild<QMenu*>(QStringLiteral("PopupMenu2"))) popup->exec(edit->mapToGlobal(at));
    });
    return edit;
  };
  const auto rangeEdit = [this](QWidget* parent, const char* name) {
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(100);
    rangeEdits_ << edit;
    return edit;
  };
  const auto stepList = [](QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    return list;
  };
  const auto resultList = [](QWidget* parent, const char* name, const QStringList& heads) {
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    auto* list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumHeight(220);
    list->setUniformItemSizes(true);
    SetListTabWidth(list, kValueTableTabWidth);
    auto* headings = new ListColumnHeadings(list, heads, box);
    headings->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Headings"));
    layout->addWidget(headings);
    layout->addWidget(list);
    return std::pair{box, list};
  };

  struct Page {
    QWidget* page;
    QGridLayout* grid;
  };
  const auto addPage = [this](const char* name, const char* caption) {
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(page);
    PageControl1->addTab(page, QString::fromLatin1(caption));
    return Page{page, grid};
  };

  Page p1 = addPage("TabSheet1", "Function f(x)");
  p1.grid->addWidget(new QLabel(QStringLiteral("f(x) ="), p1.page), 0, 0);
  Ed_Formel = formulaEdit(p1.page, "Ed_Formel");
  p1.grid->addWidget(Ed_Formel, 0, 1, 1, 5);
  p1.grid->addWidget(new QLabel(QStringLiteral("from x ="), p1.page), 1, 0);
  p1.grid->addWidget(rangeEdit(p1.page, "Ed_Von"), 1, 1);
  p1.grid->addWidget(new QLabel(QStringLiteral("to x ="), p1.page), 1, 2);
  p1.grid->addWidget(rangeEdit(p1.page, "Ed_Bis"), 1, 3);
  p1.grid->addWidget(new QLabel(QStringLiteral("Step"), p1.page), 1, 4);
  stepLists_[0] = stepList(p1.page, "Cb_Schrittweite");
  p1.grid->addWidget(stepLists_[0], 1, 5);
  Chb_Funktion = new QCheckBox(QStringLiteral("Function"), p1.page);
  Chb_Funktion->setObjectName(QStringLiteral("Chb_Funktion"));
  Chb_Funktion->setChecked(true);
  Chb_Ableit_1 = new QCheckBox(QStringLiteral("1st derivative (numerical)"), p1.page);
  Chb_Ableit_1->setObjectName(QStringLiteral("Chb_Ableit_1"));
  p1.grid->addWidget(Chb_Funktion, 2, 1);
  p1.grid->addWidget(Chb_Ableit_1, 2, 2, 1, 3);
  auto [b1, l1] = resultList(p1.page, "Lb_Werte", {"Position x", "f(x)", "f'(x)"});
  lists_[0] = l1;
  p1.grid->addWidget(b1, 3, 0, 1, 6);

  Page p2 = addPage("TabSheet2", "Functions in parametric form");
  auto* sides = new QButtonGroup(this);
  Rb_X = new QRadioButton(p2.page);
  Rb_X->setObjectName(QStringLiteral("Rb_X"));
  Rb_Y = new QRadioButton(p2.page);
  Rb_Y->setObjectName(QStringLiteral("Rb_Y"));
  sides->addButton(Rb_X);
  sides->addButton(Rb_Y);
  Rb_X->setChecked(true);
  Ed_Formel_X = formulaEdit(p2.page, "Ed_Formel_X");
  Ed_Formel_Y = formulaEdit(p2.page, "Ed_Formel_Y");
  p2.grid->addWidget(Rb_X, 0, 0);
  p2.grid->addWidget(new QLabel(QStringLiteral("f(k) = x ="), p2.page), 0, 1);
  p2.grid->addWidget(Ed_Formel_X, 0, 2, 1, 4);
  p2.grid->addWidget(Rb_Y, 1, 0);
  p2.grid->addWidget(new QLabel(QStringLiteral("f(k) = y ="), p2.page), 1, 1);
  p2.grid->addWidget(Ed_Formel_Y, 1, 2, 1, 4);
  p2.grid->addWidget(new QLabel(QStringLiteral("from k ="), p2.page), 2, 1);
  p2.grid->addWidget(rangeEdit(p2.page, "Ed_PAramK_Von"), 2, 2);
  p2.grid->addWidget(new QLabel(QStringLiteral("to k ="), p2.page), 2, 3);
  p2.grid->addWidget(rangeEdit(p2.page, "Ed_PAramK_Bis"), 2, 4);
  stepLists_[1] = stepList(p2.page, "Cbb_Param");
  p2.grid->addWidget(stepLists_[1], 2, 5);
  auto [b2, l2] = resultList(p2.page, "Lb_Werte_Param", {"k", "f(k) = x", "f(k) = y"});
  lists_[1] = l2;
  p2.grid->addWidget(b2, 3, 0, 1, 6);

  Page p3 = addPage("TabSheet3", "Function in polar form");
  p3.grid->addWidget(new QLabel(QStringLiteral("f(w) = r ="), p3.page), 0, 0);
  Ed_Formel_Polar = formulaEdit(p3.page, "Ed_Formel_Polar");
  p3.grid->addWidget(Ed_Formel_Polar, 0, 1, 1, 5);
  p3.grid->addWidget(new QLabel(QStringLiteral("from w ="), p3.page), 1, 0);
  p3.grid->addWidget(rangeEdit(p3.page, "Ed_PolarK_Von"), 1, 1);
  p3.grid->addWidget(new QLabel(QStringLiteral("to w ="), p3.page), 1, 2);
  p3.grid->addWidget(rangeEdit(p3.page, "Ed_PolarK_Bis"), 1, 3);
  stepLists_[2] = stepList(p3.page, "Cbb_Polar");
  p3.grid->addWidget(stepLists_[2], 1, 5);
  auto [b3, l3] = resultList(p3.page, "Lb_Werte_Polar", {"w", "x-value", "y-value"});
  lists_[2] = l3;
  p3.grid->addWidget(b3, 2, 0, 1, 6);

  Page p4 = addPage("TabSheet4", "Special functions");
  Cbb_Sonderfkt = new QComboBox(p4.page);
  Cbb_Sonderfkt->setObjectName(QStringLiteral("Cbb_Sonderfkt"));
  for (const SpecialFunctionEntry& e : SpecialFunctionTable()) Cbb_Sonderfkt->addItem(e.caption);
  connect(Cbb_Sonderfkt, &QComboBox::currentIndexChanged, this, [this] { Cbb_SonderfktChange(); });
  p4.grid->addWidget(Cbb_Sonderfkt, 0, 0, 1, 4);
  Lbl_N = new QLabel(QStringLiteral("Par."), p4.page);
  Lbl_N->setObjectName(QStringLiteral("Lbl_N"));
  Ed_N = new MaskEdit(p4.page);
  Ed_N->setObjectName(QStringLiteral("Ed_N"));
  Ed_N->setFixedWidth(50);
  Ed_N->setAccessibleName(QStringLiteral("Parameter"));
  p4.grid->addWidget(Lbl_N, 0, 4);
  p4.grid->addWidget(Ed_N, 0, 5);
  p4.grid->addWidget(new QLabel(QStringLiteral("from x ="), p4.page), 1, 0);
  p4.grid->addWidget(rangeEdit(p4.page, "Ed_Sonder_Von"), 1, 1);
  p4.grid->addWidget(new QLabel(QStringLiteral("to x ="), p4.page), 1, 2);
  p4.grid->addWidget(rangeEdit(p4.page, "Ed_Sonder_Bis"), 1, 3);
  stepLists_[3] = stepList(p4.page, "Cbb_Sonder");
  p4.grid->addWidget(stepLists_[3], 1, 5);
  auto [b4, l4] = resultList(p4.page, "Lb_Sonderfkt", {"x-value", "y-value"});
  lists_[3] = l4;
  p4.grid->addWidget(b4, 2, 0, 1, 6);

  for (QWidget* w : std::initializer_list<QWidget*>{Ed_Formel, Ed_Formel_X, Ed_Formel_Y, Ed_Formel_Polar, Ed_N})
    w->installEventFilter(this);
  for (MaskEdit* e : std::as_const(rangeEdits_)) e->installEventFilter(this);
  PopupPi = new QMenu(this);
  PopupPi->setObjectName(QStringLiteral("PopupPi"));
  const char* const piCaptions[] = {"-2*Pi", "-Pi", "0", "Pi", "2*Pi"};
  for (int i = 0; i < 5; ++i) {
    auto* item = PopupPi->addAction(QString::fromLatin1(piCaptions[i]));
    item->setObjectName(QStringLiteral("NPi%1").arg(i + 1));
    connect(item, &QAction::triggered, this, [this, item] { NPi2Click(item); });
  }
  for (const char* name : {"Ed_PAramK_Von", "Ed_PAramK_Bis", "Ed_PolarK_Von", "Ed_PolarK_Bis"}) {
    MaskEdit* edit = NumberEdit(QString::fromLatin1(name));
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
      piTarget_ = edit;
      PopupPi->exec(edit->mapToGlobal(at));
    });
  }
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (calculating_ && index != shownPage_) {
      const QSignalBlocker block(PageControl1);
      PageControl1->setCurrentIndex(shownPage_);
      return;
    }
    shownPage_ = index;
    FocusPanel(Pan_Unten);
    PageControl1Change();
  });

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setFocusPolicy(Qt::ClickFocus);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  AddRowHelpButton(buttons, Pan_Unten, this, QStringLiteral("Image1"), [this] { Hilfe1Click(); });
  Btn_Berechnen = AddRowButton(buttons, Pan_Unten, this, QStringLiteral("Btn_Berechnen"), QStringLiteral("&Calculate"),
                               [this] { Btn_OkClick(); });
  Btn_Graph = AddRowButton(buttons, Pan_Unten, this, QStringLiteral("Btn_Graph"), QStringLiteral("&Graph"),
                           [this] { Btn_GraphClick(); });
  Btn_Fertig = AddRowButton(buttons, Pan_Unten, this, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"),
                            [this] { Btn_FertigClick(); });
  root->addWidget(Pan_Unten);
}

void TForm67::BuildMenus() {
  bsSkinMainMenuBar1 = NewPlotMenuBar(this);

  QMenu* file = bsSkinMainMenuBar1->addMenu(QStringLiteral("Fil&e"));
  file->setObjectName(QStringLiteral("Datei1"));
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });

  QMenu* formula = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Formula"));
  formula->setObjectName(QStringLiteral("PopupMenu1"));
  connect(formula, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("PopupMenu2"));
  for (int m = 0; m < 2; ++m) {
    QMenu* menu = m == 0 ? formula : popup;
    const QString n = QString::number(m == 0 ? 2 : 1);
    AddItem(menu, QStringLiteral("Formelholen") + n, QStringLiteral("Get formula"), [this] { Formelholen2Click(); });
    QMenu* save = menu->addMenu(QStringLiteral("Save formula"));
    for (const char* kind : {"M_normal", "M_Param", "M_Polar"}) {
      QAction* item = AddItem(save, QString::fromLatin1(kind) + n, QString(), {});
      connect(item, &QAction::triggered, this, [this, item] { Btn_Form_SpeichernClick(item); });
    }
  }
  formula->addSeparator();
  AddItem(formula, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), [this] { AlleFormeln1Click(); });

  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  examples->setObjectName(QStringLiteral("Beispiele1"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &function f(x)"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &parametric functions"),
          [this] { Beispiel21Click(); });
  AddItem(examples, QStringLiteral("BeispielFunktioninPolarform1"), QStringLiteral("Example polar function"),
          [this] { BeispielFunktioninPolarform1Click(); });
  AddItem(examples, QStringLiteral("SpezielleFunktionen1"), QStringLiteral("Example &special functions"),
          [this] { SpezielleFunktionen1Click(); });

  AddPrintMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); });
  AddHelpAndClose(items_, bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });
  PopupMenu1Popup();
  RefreshLaterItems();
  for (QMenu* menu : {formula, popup}) connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

void TForm67::RefreshLaterItems() {
  RefreshFormulaItems(items_);
  Btn_Graph->setEnabled(ActivePage() == 0 || PlottingWindowRegistered(kParametricPolarWindow.ClassName()));
}

void TForm67::FillStepLists() {
  for (QComboBox* list : stepLists_) {
    list->clear();
    for (const char* step : kSteps) list->addItem(LocaleNumber(step));
  }
}

void TForm67::SetStep(QComboBox* list, int index) { list->setCurrentIndex(index); }

void TForm67::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {});
  lists_[0]->clear();
  FillStepLists();
  Cbb_Sonderfkt->setCurrentIndex(0);
  SetDecimalEditMasks({Ed_N}, QString::fromLatin1(kOrderMask));
  Ed_N->SetText(QStringLiteral("2"));
  SetStatusPanelText(QStringLiteral(" Value tables"));
  TableXTexts.clear();
  TableValueTexts.clear();
  TableSecondTexts.clear();
  SetDecimalEditMasks({NumberEdit("Ed_Von"), NumberEdit("Ed_Bis")}, QString::fromLatin1(kFunctionMask));
  SetDecimalEditMasks({NumberEdit("Ed_Sonder_Von"), NumberEdit("Ed_Sonder_Bis")}, QString::fromLatin1(kSpecialMask));
  SetDecimalEditMasks({NumberEdit("Ed_PAramK_Von"), NumberEdit("Ed_PAramK_Bis"), NumberEdit("Ed_PolarK_Von"),
                       NumberEdit("Ed_PolarK_Bis")},
                      QString::fromLatin1(kCurveMask));
  const QString pi = LocaleNumber("3.141593");
  const QList<QPair<const char*, QString>> defaults = {
      {"Ed_Von", "-5"},         {"Ed_Bis", "5"},       {"Ed_PAramK_Von", "-" + pi}, {"Ed_PAramK_Bis", pi},
      {"Ed_PolarK_Von", "-" + pi}, {"Ed_PolarK_Bis", pi}, {"Ed_Sonder_Von", "0"},     {"Ed_Sonder_Bis", "10"}};
  for (const auto& [name, text] : defaults) NumberEdit(QString::fromLatin1(name))->SetText(text);
  AlignMaskEditTextsOrZero(rangeEdits_);
  SetActivePage(0);
  FormActivate();
}

bool TForm67::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !calculating_) FormActivate();
  return QWidget::event(event);
}

void TForm67::FocusPanel(QWidget* panel) {
  if (panel && panel->focusPolicy() != Qt::NoFocus && panel->isVisible()) panel->setFocus();
}

void TForm67::FormActivate() {
  FocusPanel(Pan_Unten);
  Cbb_Sonderfkt->setCurrentIndex(0);
  for (QComboBox* list : stepLists_) SetStep(list, 2);
  calculating_ = false;
  abortRequested_ = false;
  Cbb_SonderfktChange();
  RefreshLaterItems();
}

void TForm67::PageControl1Change() {
  Btn_Graph->setVisible(ActivePage() != 3);
  RefreshLaterItems();
}

void TForm67::Cbb_SonderfktChange() {
  const int entry = Cbb_Sonderfkt->currentIndex();
  const bool order = entry >= 0 && SpecialFunctionTable()[std::size_t(entry)].usesOrder;
  Ed_N->setVisible(order);
  Lbl_N->setVisible(order);
  Lbl_N->setText(entry == 0 ? QStringLiteral("Par.") : QStringLiteral("n"));
}

void TForm67::Ed_NExit() {
  // An order that the mask made another number is left for the calculation to refuse.
  if (!Ed_N->RefusedTyping().isEmpty()) return;
  const QString text = StripBlanks(Ed_N->Text());
  const std::optional<Extended> n = TypedFieldNumber(Ed_N);
  if (text.isEmpty()) {
    Ed_N->SetText(QStringLiteral("2"));
  } else if (n && *n == 0) {
    SetDecimalEditMasks({Ed_N}, QStringLiteral("999;1; "));
    Ed_N->SetText(QStringLiteral("2"));
    AlignMaskEditTexts({Ed_N});
  }
}

// ---- Calculate ------------------------------------------------------------------------------------------

bool TForm67::ReadRange(MaskEdit* from, MaskEdit* to, QComboBox* stepList, long double& a, long double& b,
                        long double& step) {
  for (auto [edit, value] : {std::pair{from, &a}, std::pair{to, &b}}) {
    const std::optional<double> v = ReadFieldNumber(edit);
    if (!v) return false;
    *value = *v;
  }
  const std::optional<double> s = NumberFromText(stepList->currentText());
  if (!s) return false;
  step = *s;
  return true;
}

bool TForm67::RunRows(QListWidget* list, long long count, const std::function<QString(long long)>& row) {
  abortRequested_ = false;
  calculating_ = true;
  QStringList pending;
  const QPointer<TForm67> self(this);
  for (long long i = 0; i <= count; ++i) {
    QCoreApplication::processEvents();
    if (!self) return false;
    if (abortRequested_) {
      calculating_ = false;
      list->clear();
      list->addItem(QStringLiteral("Calculation aborted"));
      QApplication::restoreOverrideCursor();
      return false;
    }
    try {
      const QString text = row(i);
      if (!text.isEmpty()) pending << text;
    } catch (...) {
      // an unexpected failure ends this row only
    }
    if (pending.size() >= kRowBatch) {
      list->addItems(pending);
      pending.clear();
    }
  }
  list->addItems(pending);
  calculating_ = false;
  QApplication::restoreOverrideCursor();
  return true;
}

void TForm67::Btn_OkClick() {
  if (calculating_) return;
  TableXTexts.clear();
  TableValueTexts.clear();
  TableSecondTexts.clear();
  withDerivative_ = false;
  BracketCountValid = 0;
  for (QListWidget* list : lists_) SetListTabWidth(list, kValueTableTabWidth);
  RadianMode = 1;
  switch (ActivePage()) {
    case 0:
      CalculateFunction();
      break;
    case 1:
      CalculateParametric();
      break;
    case 2:
      CalculatePolar();
      break;
    default:
      CalculateSpecial();
      break;
  }
  if (closeAfterCalculation_) {
    closeAfterCalculation_ = false;
    close();
  }
}

namespace {

// The row count, or nothing after message 185.
std::optional<long long> CheckedCount(long double from, long double to, long double step) {
  const std::optional<long long> count = ValueTableCount(from, to, step);
  if (!count) return std::nullopt;
  if (*count > kMaxValueTableRows) {
    ShowCatalogMessage(185, {}, MsgInformation);
    return std::nullopt;
  }
  return count;
}

}  // namespace

void TForm67::CalculateFunction() {
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    Message74(QStringLiteral("Function f(x)"));
    return;
  }
  withDerivative_ = Chb_Ableit_1->isChecked();
  long double from = 0, to = 0, step = 0;
  if (!ReadRange(NumberEdit("Ed_Von"), NumberEdit("Ed_Bis"), stepLists_[0], from, to, step)) return;
  if (to < from) {
    FocusPanel(NumberEdit("Ed_Von"));
    lists_[0]->clear();
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  lists_[0]->clear();
  CurrentFunctionTerm = formula;
  const std::optional<long long> count = CheckedCount(from, to, step);
  if (!count) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunRows(lists_[0], *count, [&](long long i) {
    const FunctionTableRow r = FunctionTableValues(CurrentFunctionTerm, ValueTableX(from, step, i), withDerivative_);
    TableXTexts << r.x;
    TableValueTexts << r.value;
    if (withDerivative_) TableSecondTexts << r.derivative;
    const bool f = Chb_Funktion->isChecked(), d = Chb_Ableit_1->isChecked();
    if (f && d) return ValueTableRow({r.x, r.value, r.derivative});
    if (f) return ValueTableRow({r.x, r.value});
    if (d) return ValueTableRow({r.x, QString(), r.derivative});
    return QString();
  });
}

void TForm67::CalculateParametric() {
  QString fx = Ed_Formel_X->text().trimmed(), fy = Ed_Formel_Y->text().trimmed();
  if (fx.isEmpty() && fy.isEmpty()) {
    Message74(QStringLiteral("Function f(k) = x"));
    return;
  }
  if (fx.isEmpty()) Ed_Formel_X->setText(fx = QStringLiteral("0"));
  if (fy.isEmpty()) Ed_Formel_Y->setText(fy = QStringLiteral("0"));
  const QStringList letters = {QStringLiteral("X"), QStringLiteral("K")};
  if (!FormulaSyntaxOk(letters, fx)) {
    Message74(QStringLiteral("Function f(k) = x"));
    return;
  }
  if (!FormulaSyntaxOk(letters, fy)) {
    Message74(QStringLiteral("Function f(k) = y"));
    return;
  }
  long double from = 0, to = 0, step = 0;
  if (!ReadRange(NumberEdit("Ed_PAramK_Von"), NumberEdit("Ed_PAramK_Bis"), stepLists_[1], from, to, step)) return;
  if (to < from) {
    FocusPanel(NumberEdit("Ed_PAramK_Von"));
    lists_[1]->clear();
    ShowCatalogMessage(85, {QStringLiteral("k"), QStringLiteral("k")}, MsgError);
    return;
  }
  lists_[1]->clear();
  const std::optional<long long> count = CheckedCount(from, to, step);
  if (!count) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunRows(lists_[1], *count, [&](long long i) {
    const Extended k = ValueTableX(from, step, i);
    const auto value = [k](const QString& f) {
      const Extended v = EvaluateFormula(f, k, k);
      return FormulaError ? NotDefinedText() : CertainValueTableValue(f, k, k, v);
    };
    const QString kt = ValueTableNumber(k), x = value(fx), y = value(fy);
    TableXTexts << kt;
    TableValueTexts << x;
    TableSecondTexts << y;
    return ValueTableRow({kt, x, y});
  });
}

void TForm67::CalculatePolar() {
  const QString f = Ed_Formel_Polar->text().trimmed();
  if (f.isEmpty()) {
    Message74(QStringLiteral("Function f(w)"));
    return;
  }
  long double from = 0, to = 0, step = 0;
  if (!ReadRange(NumberEdit("Ed_PolarK_Von"), NumberEdit("Ed_PolarK_Bis"), stepLists_[2], from, to, step)) return;
  if (to < from) {
    FocusPanel(NumberEdit("Ed_PolarK_Von"));
    lists_[2]->clear();
    ShowCatalogMessage(85, {QStringLiteral("w"), QStringLiteral("w")}, MsgError);
    return;
  }
  if (!PolarTableFormulaOk(f)) {
    Message74(QStringLiteral("Function f(w)"));
    return;
  }
  lists_[2]->clear();
  const std::optional<long long> count = CheckedCount(from, to, step);
  if (!count) return;
  const QString fx = QStringLiteral("(") + f + QStringLiteral(")*COS(X)");
  const QString fy = QStringLiteral("(") + f + QStringLiteral(")*SIN(X)");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunRows(lists_[2], *count, [&](long long i) {
    const Extended w = ValueTableX(from, step, i);
    const auto value = [w](const QString& g) {
      const Extended v = EvaluateFormula(g, w, w);
      return FormulaError || !std::isfinite(v) ? NotDefinedText() : CertainValueTableValue(g, w, w, v);
    };
    const QString wt = ValueTableNumber(w), x = value(fx), y = value(fy);
    TableXTexts << wt;
    TableValueTexts << x;
    TableSecondTexts << y;
    return ValueTableRow({wt, x, y});
  });
}

void TForm67::CalculateSpecial() {
  Ed_NExit();  // order 0 never reaches the functions of order n
  long double from = 0, to = 0, step = 0;
  if (!ReadRange(NumberEdit("Ed_Sonder_Von"), NumberEdit("Ed_Sonder_Bis"), stepLists_[3], from, to, step)) return;
  const int entry = std::max(0, Cbb_Sonderfkt->currentIndex());
  // Leaving the field has put 2 into an empty one; a function without an order does not read it.
  int n = 2;
  if (SpecialFunctionTable()[std::size_t(entry)].usesOrder) {
    const std::optional<double> order = ReadFieldNumber(Ed_N);
    if (!order) return;
    n = int(*order);
  }
  lists_[3]->clear();
  const std::optional<long long> count = CheckedCount(from, to, step);
  if (!count || *count < 0) return;
  QStringList rows;
  for (long long i = 0; i <= *count; ++i) {
    const double x = double(ValueTableX(from, step, i));
    const std::optional<QString> value = SpecialFunctionValueText(entry, n, x);
    if (!value) continue;
    TableXTexts << ValueTableNumber(x, 8);
    TableValueTexts << *value;
    rows << ValueTableRow({ValueTableNumber(x), *value});
  }
  lists_[3]->addItems(rows);
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm67::Btn_GraphClick() {
  if (calculating_) return;
  if (ActivePage() == 0) {
    CreateFormOnce(Form1);
    if (!Form1) return;
    Form1->FormulaEdit(0)->setText(Ed_Formel->text().trimmed());
    try {
      Form1->Btn_DarstellenClick();
    } catch (...) {
      delete Form1.data();
      throw;
    }
    delete Form1.data();
    return;
  }
  if (ActivePage() > 2) return;
  QWidget* curves = CreatePlottingWindow(kParametricPolarWindow.ClassName());
  if (!curves) return;
  const bool parametric = ActivePage() == 1;
  const auto set = [curves](const char* name, const QString& text) {
    if (auto* edit = curves->findChild<QLineEdit*>(QString::fromLatin1(name))) {
      if (auto* masked = qobject_cast<MaskEdit*>(edit)) {
        masked->SetText(text);
        AlignMaskEditTexts({masked});
      } else {
        edit->setText(text);
      }
    }
  };
  if (auto* radio = curves->findChild<QRadioButton*>(parametric ? QStringLiteral("Rb_Param") : QStringLiteral("Rb_Polar")))
    radio->setChecked(true);
  if (parametric) {
    set("Ed_X", Ed_Formel_X->text().trimmed());
    set("Ed_Y", Ed_Formel_Y->text().trimmed());
  } else {
    set("Ed_Polar", Ed_Formel_Polar->text().trimmed());
  }
  set("Ed_Von", NumberEdit(parametric ? "Ed_PAramK_Von" : "Ed_PolarK_Von")->Text().trimmed());
  set("Ed_Bis", NumberEdit(parametric ? "Ed_PAramK_Bis" : "Ed_PolarK_Bis")->Text().trimmed());
  if (auto* graph = curves->findChild<QPushButton*>(QStringLiteral("Btn_Darstellen"))) graph->click();
  delete curves;
}

// ---- Formulas -------------------------------------------------------------------------------------------

void TForm67::NPi2Click(QObject* Sender) {
  MaskEdit* target = piTarget_;
  if (auto* focused = qobject_cast<MaskEdit*>(QApplication::focusWidget()); focused && rangeEdits_.contains(focused))
    target = focused;
  if (target) SetPiMultipleValue(target, Sender);
}

void TForm67::PopupMenu1Popup() {
  const int page = ActivePage();
  for (const char* digit : {"1", "2"}) {
    const QString n = QString::fromLatin1(digit);
    Item(QStringLiteral("M_normal") + n)->setText(QStringLiteral("in current form"));
    Item(QStringLiteral("M_Param") + n)
        ->setText(page == 1 || page == 2 ? QStringLiteral("in explicit form") : QStringLiteral("in parametric form"));
    Item(QStringLiteral("M_Polar") + n)
        ->setText(page == 2 ? QStringLiteral("in parametric form") : QStringLiteral("in polar form"));
  }
}

void TForm67::Btn_Form_SpeichernClick(QObject* Sender) {
  if (calculating_ || ActivePage() > 2) return;
  const FormulaForm form = FormulaFormOfItem(Sender);
  const bool param = form == FormulaForm::Parametric;
  const bool polar = form == FormulaForm::Polar;
  QString formula, what;
  std::function<bool(const QString&)> valid;
  std::function<QString(const QString&)> convert;
  switch (ActivePage()) {
    case 0:
      formula = Ed_Formel->text();
      what = QStringLiteral("Function f(x)");
      valid = [](const QString& f) { return FormulaSyntaxOk({QStringLiteral("X")}, f); };
      convert = [param, polar](QString f) {
        if (param) f.replace(u'X', u'K');
        if (polar) f.replace(u'X', u'W');
        return f;
      };
      break;
    case 1: {
      const bool x = Rb_X->isChecked();
      formula = (x ? Ed_Formel_X : Ed_Formel_Y)->text();
      what = x ? QStringLiteral("Function f(k) = x") : QStringLiteral("Function f(k) = y");
      valid = [this](const QString&) {
        for (QLineEdit* e : {Ed_Formel_X, Ed_Formel_Y}) {
          const QString f = e->text().trimmed();
          if (!f.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, f)) return false;
        }
        return true;
      };
      convert = [param, polar](QString f) {
        f.replace(u'X', u'K');
        if (param) f.replace(u'K', u'X');
        if (polar) f.replace(u'K', u'W');
        return f;
      };
      break;
    }
    default:
      formula = Ed_Formel_Polar->text();
      what = QStringLiteral("Function f(w)");
      valid = [](const QString& f) { return PolarTableFormulaOk(f); };
      convert = [param, polar](QString f) {
        f.replace(u'X', u'W');
        if (param) f.replace(u'W', u'X');
        if (polar) f.replace(u'W', u'K');
        return f;
      };
      break;
  }
  const QString file = SavedFormulaFile();
  const FormulaSaveResult result = SaveFormulaLine(file, formula, valid, convert);
  if (result == FormulaSaveResult::Invalid)
    Message74(what, CannotBeSaved());
  else
    ReportFormulaSave(result, file);
}

void TForm67::Formelholen2Click() { Formelholen1Click(); }

// ---- Examples -------------------------------------------------------------------------------------------

void TForm67::Beispiell11Click() {
  if (calculating_) return;
  SetActivePage(0);
  Chb_Funktion->setChecked(true);
  Chb_Ableit_1->setChecked(false);
  Ed_Formel->setText(QStringLiteral("SIN(X)"));
  const QList<MaskEdit*> range = {NumberEdit("Ed_Von"), NumberEdit("Ed_Bis")};
  SetDecimalEditMasks(range, QString::fromLatin1(kFunctionMask));
  SetStep(stepLists_[0], 2);
  range[0]->SetText(QStringLiteral("-2"));
  range[1]->SetText(QStringLiteral("3"));
  AlignMaskEditTextsOrZero(range);
  Btn_OkClick();
  FocusPanel(Pan_Oben);
  PageControl1Change();
}

void TForm67::Beispiel21Click() {
  if (calculating_) return;
  SetActivePage(1);
  Ed_Formel_X->setText(QStringLiteral("COS(K+1)"));
  Ed_Formel_Y->setText(QStringLiteral("1+SIN(K-1)"));
  RunCurveExample(1, "Ed_PAramK_Von", "Ed_PAramK_Bis");
}

void TForm67::BeispielFunktioninPolarform1Click() {
  if (calculating_) return;
  SetActivePage(2);
  Ed_Formel_Polar->setText(QStringLiteral("W-COS(W)^2"));
  RunCurveExample(2, "Ed_PolarK_Von", "Ed_PolarK_Bis");
}

void TForm67::RunCurveExample(int page, const char* from, const char* to) {
  const QList<MaskEdit*> range = {NumberEdit(from), NumberEdit(to)};
  SetDecimalEditMasks(range, QString::fromLatin1(kCurveMask));
  SetStep(stepLists_[page], 1);
  range[0]->SetText(QStringLiteral("-") + LocaleNumber("3.141593"));
  range[1]->PlaceText(LocaleNumber("3.141593"));
  AlignMaskEditTextsOrZero(range);
  Btn_OkClick();
  FocusPanel(Pan_Oben);
  PageControl1Change();
}

void TForm67::SpezielleFunktionen1Click() {
  if (calculating_) return;
  SetActivePage(3);
  Cbb_Sonderfkt->setCurrentIndex(1);
  Ed_N->hide();
  Lbl_N->hide();
  const QList<MaskEdit*> range = {NumberEdit("Ed_Sonder_Von"), NumberEdit("Ed_Sonder_Bis")};
  SetDecimalEditMasks(range, QString::fromLatin1(kSpecialMask));
  SetStep(stepLists_[3], 1);
  range[0]->SetText(QStringLiteral("0"));
  range[1]->SetText(QStringLiteral("1"));
  AlignMaskEditTexts(range);
  Btn_OkClick();
  FocusPanel(Pan_Oben);
  PageControl1Change();
}

// ---- Save, print, help, close ----------------------------------------------------------------------------

void TForm67::Speichern1Click() {
  if (calculating_) return;
  const FileDialogRow row{QStringLiteral("SaveDialog1"), QStringLiteral("Save file"), QStringLiteral("Files *.txt|*.txt"),
                          QStringLiteral("Value table.txt"), true};
  int filter = 1;
  const QString name = RunGraphFileDialog(row, DataPath(QStringLiteral("Files")), &filter);  // ends in .txt
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) &&
      AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes)
    return;
  const QStringList x = TableXTexts, value = TableValueTexts, second = TableSecondTexts;
  bool written = false;
  if (value.isEmpty()) written = SaveTableColumns(1, name, {x});
  else if (second.isEmpty()) written = SaveTableColumns(2, name, {x, value});
  else written = SaveTableColumns(3, name, {x, value, second});
  if (!written) ShowPlainMessage(FormulaFileWriteFailedText(name), MsgError);
}

void TForm67::Drucken1Click() {
  if (!calculating_) PreviewPrintMode(kValueTablePrintMode);
}
void TForm67::Btn_FertigClick() {
  abortRequested_ = true;
  QApplication::restoreOverrideCursor();
  if (!calculating_) close();
}

void TForm67::Beenden1Click() {
  abortRequested_ = true;
  if (calculating_) {
    closeAfterCalculation_ = true;  // closed once the loop has stopped
    return;
  }
  close();
}

void TForm67::closeEvent(QCloseEvent* event) {
  if (calculating_) {
    abortRequested_ = true;
    event->ignore();
    return;
  }
  event->accept();
}

bool TForm67::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool inWindow = widget && widget->window() == this;
  if (inWindow && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    abortRequested_ = true;
    if (key->key() == Qt::Key_Escape) {
      if (!calculating_ && !key->isAutoRepeat()) close();
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
      const QString name = watched->objectName();
      QWidget* next = nullptr;
      if (name == QLatin1String("Ed_Bis")) next = Ed_Formel;
      else if (name == QLatin1String("Ed_PAramK_Bis")) next = Ed_Formel_X;
      else if (name == QLatin1String("Ed_PolarK_Bis")) next = Ed_Formel_Polar;
      else if (name == QLatin1String("Ed_N") || (name == QLatin1String("Ed_Sonder_Bis") && !Ed_N->isVisible()))
        next = NumberEdit("Ed_Sonder_Von");
      if (next) next->setFocus(Qt::TabFocusReason);
      else focusNextChild();
      return true;
    }
    if ((watched == Ed_Formel || watched == Ed_Formel_X || watched == Ed_Formel_Y || watched == Ed_Formel_Polar) &&
        TypedCommaAsPoint(static_cast<QLineEdit*>(watched), event))
      return true;
  }
  if (!inWindow) return QWidget::eventFilter(watched, event);
  auto* masked = qobject_cast<MaskEdit*>(watched);
  if (event->type() == QEvent::MouseButtonRelease && masked) SelectAllMaskEdit(watched);
  if (event->type() == QEvent::FocusOut && masked) {
    if (masked == Ed_N) Ed_NExit();
    else AlignMaskEditTexts(rangeEdits_);
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
    if (watched == Ed_Formel_X) Rb_X->setChecked(true);
    if (watched == Ed_Formel_Y) Rb_Y->setChecked(true);
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Print mode 5 ---------------------------------------------------------------------------------------

void RegisterValueTableWindow() {
  RegisterGraphTopicForm(kValueTablesWindow.windowClass, Form67);
  RegisterFormulaPickerCaller({kValueTablesWindow.ClassName(), [] { return Form67.data(); }, 5,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form67) return std::nullopt;
                                 FormulaPickerMode mode;
                                 switch (Form67->ActivePage()) {
                                   case 0:
                                     mode.fields = {Form67->Ed_Formel};
                                     mode.listTest = {true, QStringLiteral("KWY")};
                                     return mode;
                                   case 1:
                                     mode.fields = {Form67->Ed_Formel_X, Form67->Ed_Formel_Y};
                                     mode.listTest = {true, QStringLiteral("WXY")};
                                     mode.layout = FormulaPickerLayout::TwoFields;
                                     mode.leftCaption = QStringLiteral("Function f(k) = x");
                                     mode.rightCaption = QStringLiteral("Function f(k) = y");
                                     mode.sideRadios = true;
                                     return mode;
                                   case 2:
                                     mode.fields = {Form67->Ed_Formel_Polar};
                                     mode.listTest = {true, QStringLiteral("KXY")};
                                     return mode;
                                   default:
                                     return std::nullopt;
                                 }
                               }});
  PrintModeRow print;
  print.mode = kValueTablePrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    ReportList1 = TableXTexts;
    ReportList2 = TableValueTexts;
    ReportList3 = TableSecondTexts;
    const qsizetype longest = std::max({ReportList1.size(), ReportList2.size(), ReportList3.size()});
    for (QStringList* list : {&ReportList1, &ReportList2, &ReportList3})
      while (list->size() < longest) list->append(QString());
  };
  print.rowCount = RowsOf(ReportList2);
  print.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = QStringLiteral("Table of function values");
    }
    QString function, first, second, third;
    int secondLeft = -1, thirdLeft = -1;
    const int page = Form67 ? Form67->ActivePage() : 0;
    if (Form67) {
      switch (page) {
        case 0:
          function = QStringLiteral("f(x) = ") + Form67->Ed_Formel->text().trimmed();
          first = QStringLiteral("Position x");
          second = QStringLiteral("f(x)");
          secondLeft = 220;
          third = TableSecondTexts.isEmpty() ? QString() : QString::fromUtf8("f\u00b4(x)");
          thirdLeft = 404;
          break;
        case 1:
          function = QStringLiteral("f(k) = x = ") + Form67->Ed_Formel_X->text().trimmed() +
                     QStringLiteral("     f(k) = y = ") + Form67->Ed_Formel_Y->text().trimmed();
          first = QStringLiteral("k");
          second = QStringLiteral("f(k) = x");
          secondLeft = 215;
          third = QStringLiteral("f(k) = y");
          thirdLeft = 394;
          break;
        case 2:
          function = QStringLiteral("f(w) = ") + Form67->Ed_Formel_Polar->text().trimmed();
          first = QStringLiteral("k");
          second = QStringLiteral("x-value ");
          third = QStringLiteral("y-value ");
          break;
        default:
          function = Form67->Cbb_Sonderfkt->currentText().trimmed();
          first = QStringLiteral("Position x");
          second = QStringLiteral("f(x)");
          break;
      }
    }
    form.SetLabelFont(QStringLiteral("QRLabel31"), QStringLiteral("Arial"), 12, false);
    form.SetCaption(QStringLiteral("QRLabel31"), function);
    form.SetCaption(QStringLiteral("QRLabel6"), first);
    form.SetCaption(QStringLiteral("QRLabel7"), second);
    form.SetCaption(QStringLiteral("QRLabel8"), third);
    if (secondLeft >= 0) form.MoveLabel(QStringLiteral("QRLabel7"), secondLeft, 88);
    if (thirdLeft >= 0) form.MoveLabel(QStringLiteral("QRLabel8"), thirdLeft, 88);
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel8", "QRLabel31"}, true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"}, false);
  };
  print.c1 = ListCell(ReportList1);
  print.c2 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
