// The window "Harmonic synthesis" and the rows it registers with the graph window.
#include "plotting/harmonic_synthesis_window.h"

#include <QAction>
#include <QButtonGroup>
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
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/graph_preset_rows.h"
#include "frames/window_parts.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/harmonic_synthesis.h"
#include "plotting/planned_columns.h"
#include "plotting/plotting_windows.h"

namespace kv {

// The typed indices of the mode "Single function(s)", parallel to FunctionTerms: entry i names the
// sum in term i. Btn_GraphClick fills both lists together and the legend reads them by the same
// position.
QStringList SynthesisIndexTexts;
QPointer<TForm241> Form241;

namespace {

// The variable exists only so that its initializer registers the reset during static
// initialization; its value is not read.
[[maybe_unused]] const bool unit241ResetRegistered = RegisterStateReset([] { SynthesisIndexTexts.clear(); });

constexpr int kSynthesisHelp = 2750;

// Reads a masked number field without its padding blanks. A blank field and a text that is no
// integer both give nothing, so callers cannot tell the two apart.
std::optional<int> IndexOf(MaskEdit* edit) {
  const QString text = StripBlanks(edit->Text());
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

TForm241::TForm241(QWidget* parent)
    : PlotWindowFrame(kHarmonicSynthesisWindow, QStringLiteral("Harmonic synthesis"), kSynthesisHelp, parent) {
  // The controls come first, because BuildMenus attaches its popup to Ed_Formel and the guard set
  // up last saves the same field.
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] { return SaveFormulaFields({{Ed_Formel, QStringLiteral("Function f(x)")}}); });
}

TForm241::~TForm241() = default;

void TForm241::BuildControls() {
  QVBoxLayout* root = NewRootAndTopPanel();
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("Groupbox6"));
  auto* functionLayout = new QHBoxLayout(function);
  functionLayout->addWidget(new QLabel(QStringLiteral("f(x,k) ="), function));
  Ed_Formel = NewUpperCaseEdit(function, QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(320);
  Ed_Formel->installEventFilter(this);
  functionLayout->addWidget(Ed_Formel);
  top->addWidget(function);

  // Makes one masked number field. The event filter installed here is what lets eventFilter handle
  // Enter, focus and mouse clicks in the range and index fields.
  const auto number = [&](QWidget* parent, const QString& name, const char* mask) {
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(name);
    edit->SetEditMask(QString::fromLatin1(mask));
    edit->setFixedWidth(56);
    edit->installEventFilter(this);
    return edit;
  };
  auto* options = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  options->setObjectName(QStringLiteral("Groupbox7"));
  auto* optionsLayout = new QHBoxLayout(options);
  optionsLayout->addWidget(new QLabel(QStringLiteral("Summation range from k ="), options));
  Ed_Von = number(options, QStringLiteral("Ed_Von"), "999;1; ");
  optionsLayout->addWidget(Ed_Von);
  optionsLayout->addWidget(new QLabel(QStringLiteral("to"), options));
  Ed_Bis = number(options, QStringLiteral("Ed_Bis"), "9999;1; ");
  Ed_Bis->setAccessibleName(QStringLiteral("Summation range to k"));
  optionsLayout->addWidget(Ed_Bis);
  optionsLayout->addStretch(1);
  top->addWidget(options);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox8"));
  auto* displayLayout = new QGridLayout(display);
  auto* modes = new QButtonGroup(this);
  const auto radio = [&](const char* name, const char* caption, int row) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), display);
    button->setObjectName(QString::fromLatin1(name));
    modes->addButton(button);
    displayLayout->addWidget(button, row, 0);
    return button;
  };
  Rb_Gesamt = radio("Rb_Gesamt", "Complete function", 0);
  Rb_Gesamt->setChecked(true);
  Rb_Einzel = radio("Rb_Einzel", "Single function No.:", 1);
  Sp_Anz = new QSpinBox(display);
  Sp_Anz->setObjectName(QStringLiteral("Sp_Anz"));
  Sp_Anz->setRange(1, 5);
  Sp_Anz->setValue(1);
  Sp_Anz->installEventFilter(this);
  // Connected after the range and the start value are set, so that filling the box does not
  // already run Sp_AnzChange.
  connect(Sp_Anz, &QSpinBox::valueChanged, this, [this] { Sp_AnzChange(); });
  displayLayout->addWidget(Sp_Anz, 1, 1);
  Rb_Auswahl = radio("Rb_Auswahl", "Single function(s):", 2);
  for (int i = 0; i < 5; ++i) {
    Ed[size_t(i)] = number(display, QStringLiteral("Ed_%1").arg(i + 1), "999;1; ");
    Ed[size_t(i)]->setAccessibleName(QStringLiteral("Single function %1").arg(i + 1));
    displayLayout->addWidget(Ed[size_t(i)], 2, i + 1);
  }
  top->addWidget(display);
  root->addWidget(Pan_Oben);

  Image3 = AddFootRow(root, QStringLiteral("Image3"), [this] { Btn_GraphClick(); }, QStringLiteral("Cl&ose"));

  // This order also decides where Enter leads, because eventFilter follows the focus chain: from
  // the formula through the range to the five index fields.
  QWidget* previous = Ed_Formel;
  for (QWidget* next : std::initializer_list<QWidget*>{Ed_Von, Ed_Bis, Ed[0], Ed[1], Ed[2], Ed[3], Ed[4]}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void TForm241::BuildMenus() {
  QMenuBar* bar = NewPlotMenuBar(this);
  QMenu* formula = bar->addMenu(QStringLiteral("&Formula"));
  formula->setObjectName(QStringLiteral("Formel1"));
  items_.Add(formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"),
               [this] { Formelholen1Click(); });
  saveMenu_ = formula->addMenu(QStringLiteral("Save formula"));
  saveMenu_->setObjectName(QStringLiteral("Formelspeichern1"));
  // The object names are part of the logic: M_normal2Click compares them to decide which letter
  // replaces X in the saved line.
  const struct {
    const char* name;
    const char* caption;
  } saves[] = {{"M_normal2", "in current form"}, {"M_Param2", "in parameter form"}, {"M_Polar2", "in polar form"}};
  for (const auto& s : saves) {
    // The item is added with an empty command and connected afterwards, because the handler needs
    // the action itself as its sender and that exists only once Add has returned.
    QAction* item = items_.Add(saveMenu_, QString::fromLatin1(s.name), QString::fromLatin1(s.caption), {});
    connect(item, &QAction::triggered, this, [this, item] { M_normal2Click(item); });
  }
  formula->addSeparator();
  items_.Add(formula, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"),
               [this] { AlleFormeln1Click(); });
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("PopupMenu1"));
  items_.Add(popup, QStringLiteral("Formelholen2"), QStringLiteral("Get formula"),
               [this] { Formelholen1Click(); });
  popupSaveMenu_ = popup->addMenu(QStringLiteral("Save formula"));
  popupSaveMenu_->setObjectName(QStringLiteral("Formelspeichern2"));
  for (const auto& s : saves) popupSaveMenu_->addAction(QString::fromLatin1(s.caption));  // no command of their own
  ShowPopupInFields(this, popup, {Ed_Formel});

  QMenu* examples = bar->addMenu(QStringLiteral("&Examples I"));
  examples->setObjectName(QStringLiteral("BeispieleI1"));
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &1"),
               [this] { Beispiel31Click(Item(QStringLiteral("Beispiel31"))); });
  AddItem(examples, QStringLiteral("Beispiel1HarmonischeSynthese1"), QStringLiteral("Example &2"),
               [this] { Beispiel1HarmonischeSynthese1Click(Item(QStringLiteral("Beispiel1HarmonischeSynthese1"))); });
  AddLayoutMenu(this, items_, bar, QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"),
                [this](QObject* sender) { GraphLayout11Click(sender); });
  AddPrintHelpAndClose(this, items_, bar, QStringLiteral("Drucken1"), {}, [this] { Hilfe1Click(); },
                       [this] { close(); });
  RefreshLaterItems();
  // Refreshing at each opening picks up windows that registered after this one was built.
  for (QMenu* menu : {formula, popup}) connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Items of windows that other modules bring wait until those register.
void TForm241::RefreshLaterItems() { RefreshFormulaItems(items_); }

void TForm241::FormCreate() {
  ActiveSection = 52;
  SaveSectionStyles();
  // The start range 0 to 5 gives six terms, so "Single function No." would begin with S(5) and
  // count down.
  Ed_Von->SetText(QStringLiteral("0"));
  Ed_Bis->SetText(QStringLiteral("5"));
  SynthesisIndexTexts.clear();
  RefreshLaterItems();
}

bool TForm241::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Harmonic synthesis"));
  return QWidget::event(event);
}

void TForm241::HideSaveMenus() {
  // A submenu is hidden through the action that represents it in its parent menu; hiding the QMenu
  // itself would leave the entry visible.
  saveMenu_->menuAction()->setVisible(false);
  popupSaveMenu_->menuAction()->setVisible(false);
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm241::Sp_AnzChange() {
  const std::optional<int> from = IndexOf(Ed_Von);
  const std::optional<int> to = IndexOf(Ed_Bis);
  if (!from || !to) {
    // Without a complete range there is no number of terms to measure against, so the count goes
    // back to 1. setValue runs this slot again, and that second call finds 1 and stops.
    if (Sp_Anz->value() != 1) Sp_Anz->setValue(1);
    return;
  }
  const int terms = *to - *from + 1;
  // The count may not exceed the number of terms: for 2 to 4 there are three, so 5 becomes 3. A
  // reversed range leaves it alone. This runs only when the count changes, not when the range is
  // edited, which is why Btn_GraphClick still skips empty slots.
  if (terms >= 1 && Sp_Anz->value() > terms) Sp_Anz->setValue(terms);
}

// Checks the input, builds the partial sums and hands the chosen ones to the graph window through
// shared state. Each refusal returns before FunctionTerms and the flags are touched; only the
// index texts have been cleared by then.
void TForm241::Btn_GraphClick() {
  SynthesisIndexTexts.clear();
  bool anyIndex = false;
  for (MaskEdit* edit : Ed) anyIndex = anyIndex || !StripBlanks(edit->Text()).isEmpty();
  // The choice by index needs at least one index. Without one the complete function is drawn,
  // which also covers the case where typing in the formula had switched the mode in eventFilter.
  if (Rb_Auswahl->isChecked() && !anyIndex) Rb_Gesamt->setChecked(true);
  const QString f = Ed_Formel->text().trimmed();
  // The formula is checked while K is still a variable; after SynthesisTerm has replaced it, only
  // X is left in the sums.
  if (f.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, f, FormulaVariant::Long)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x,k) ")}, MsgError);
    return;
  }
  // An index that the mask made another number than the one typed is refused with the field's rule.
  for (MaskEdit* edit : {Ed_Von, Ed_Bis, Ed[0], Ed[1], Ed[2], Ed[3], Ed[4]})
    if (RefuseTypedNumber(edit)) return;
  const std::optional<int> from = IndexOf(Ed_Von);
  std::optional<int> to = IndexOf(Ed_Bis);
  if (!from || !to) {
    ShowCatalogMessage(125, {QString()}, MsgError);
    return;
  }
  if (*to < *from) {
    ShowCatalogMessage(126, {QString()}, MsgError);
    return;
  }
  // The range 0 to 0 is widened to 0 to 1. Both the field and the local value change, because the
  // legend reads the range from the field later while the sums are built from the local.
  if (*from == 0 && *to == 0) {
    Ed_Bis->SetText(QStringLiteral("1"));
    to = 1;
  }
  // The difference is tested, not the number of terms: 1 to 101 passes with 101 terms, 0 to 101 is
  // refused.
  if (*to - *from > kMaxSynthesisRange) {
    ShowCatalogMessage(158, {QString()}, MsgInformation);
    return;
  }
  std::array<std::optional<int>, kSynthesisSlots> indices;
  for (int i = 0; i < kSynthesisSlots; ++i) indices[size_t(i)] = IndexOf(Ed[size_t(i)]);
  // The list has at least one entry here, because a reversed range was refused above; the call of
  // sums.last() below relies on that.
  const QStringList sums = SynthesisPartialSums(f, *from, *to);
  std::array<QString, kSynthesisSlots> partials;
  if (Rb_Auswahl->isChecked()) {
    const std::optional<std::array<QString, kSynthesisSlots>> chosen = ChosenPartialSumSlots(sums, *from, indices);
    // One index outside the range refuses the whole drawing: with 1 to 8, an index of 9 stops here
    // even if the other fields are valid.
    if (!chosen) {
      ShowCatalogMessage(130, {QString()}, MsgError);
      return;
    }
    partials = *chosen;
  } else if (Rb_Einzel->isChecked()) {
    partials = LastPartialSumSlots(sums);
  }
  BracketCountValid = 0;
  RadianMode = 1;
  // The hand-over flag stays down while the terms are rebuilt and goes up only when the list is
  // complete, since SynthesisDrawing takes it as the sign that the terms are ready to draw.
  FunctionTermsHandedOver = 0;
  EqualScaling = 0;

  FunctionTerms.clear();
  if (Rb_Gesamt->isChecked()) {
    FunctionTerms << sums.last();
  } else if (Rb_Einzel->isChecked()) {
    // A slot the range left empty is not handed over.
    for (int i = 0; i < Sp_Anz->value() && i < kSynthesisSlots; ++i)
      if (!partials[size_t(i)].isEmpty()) FunctionTerms << partials[size_t(i)];
  } else {
    for (int i = 0; i < kSynthesisSlots; ++i) {
      // Skipping the blank fields in both lists keeps them aligned: fields 1, blank and 8 give two
      // terms with the index texts 1 and 8.
      if (partials[size_t(i)].isEmpty()) continue;
      FunctionTerms << partials[size_t(i)];
      SynthesisIndexTexts << StripBlanks(Ed[size_t(i)]->Text());
    }
  }
  SlotNumbers = {QStringLiteral("0")};
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  // The callback withdraws the terms and the flag together, so that the synthesis source no longer
  // applies. The index texts are left to the next click or to closeEvent.
  ShowGraphWindowModally([] {
    SlotNumbers.clear();
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm241::RunExample(QObject* Sender, const char* f, const QList<const char*>& indices) {
  ExampleRunning = 1;
  SetExampleColours(Sender);
  // The range 1 to 8 covers the indices of both examples, so ChosenPartialSumSlots accepts them.
  Ed_Von->SetText(QStringLiteral("1"));
  Ed_Bis->SetText(QStringLiteral("8"));
  for (int i = 0; i < indices.size(); ++i) Ed[size_t(i)]->SetText(QString::fromLatin1(indices[i]));
  Rb_Auswahl->setChecked(true);
  Ed_Formel->setText(QString::fromLatin1(f));
  // An example takes the same path as the button, with all its checks, so every field and the mode
  // must be set before this call.
  Btn_GraphClick();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
  RestoreSectionStyles();
}

// The Fourier series of a square wave: K = 2 gives SIN(X*(2*2-1))/(2*2-1), the third harmonic with
// a third of the height. The indices show the sums after one, three and eight terms.
void TForm241::Beispiel31Click(QObject* Sender) { RunExample(Sender, "SIN(X*(2*K-1))/(2*K-1)", {"1", "3", "8"}); }

void TForm241::Beispiel1HarmonischeSynthese1Click(QObject* Sender) {
  RunExample(Sender, "TAN(SIN(X-K+COS(X)))", {"1", "2", "3", "4"});
}

// ---- Formulae -------------------------------------------------------------------------------------------

void TForm241::M_normal2Click(QObject* Sender) {
  const QString name = Sender ? Sender->objectName() : QString();
  QString line = Ed_Formel->text().trimmed();
  // The syntax is checked before the letters are exchanged, since X and K are the only variables
  // named here and the polar form writes W.
  if (line.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, line)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  if (name == QLatin1String("M_Polar2")) line.replace(u'X', u'W');
  if (name == QLatin1String("M_Param2")) line.replace(u'X', u'K');
  ReportFormulaSave(AppendFormulaLine(SavedFormulaFile(), line), SavedFormulaFile());
}

// ---- Keys and events --------------------------------------------------------------------------------

bool TForm241::eventFilter(QObject* watched, QEvent* event) {
  // The count box does not keep the focus: gaining it selects the mode "Single function No." and
  // passes the focus on to the panel. Keys that produce text are swallowed, while the arrow keys
  // carry none and get through.
  if (watched == Sp_Anz) {
    if (event->type() == QEvent::FocusIn) {
      Rb_Einzel->setChecked(true);
      if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
    }
    // The count is chosen with the arrows only.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) return true;
    return QWidget::eventFilter(watched, event);
  }
  // When the watched object is none of the index fields, find returns the end and index becomes 5,
  // which the next line relies on.
  const qsizetype index = std::find(Ed.begin(), Ed.end(), watched) - Ed.begin();
  const bool isIndex = index < 5;
  const bool isText = isIndex || watched == Ed_Formel || watched == Ed_Von || watched == Ed_Bis;
  if (!isText) return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // A key press in any of these fields, the formula and the range included, selects the mode
      // "Single function(s)". If the index fields are all blank, Btn_GraphClick turns this back
      // into the complete function.
      Rb_Auswahl->setChecked(true);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter moves on along the tab order, and the last index field leads back to the formula
        // instead of leaving the group. Returning true keeps the key from the field itself.
        FocusOnAlongChain(widget, watched == Ed[4] ? Ed_Formel : widget->nextInFocusChain());
        return true;
      }
      if (watched == Ed_Formel && TypedCommaAsPoint(Ed_Formel, event)) return true;
      break;
    }
    case QEvent::FocusIn:
      // Reaching an index field by Tab is enough to select its mode, before anything is typed.
      if (isIndex) Rb_Auswahl->setChecked(true);
      break;
    case QEvent::MouseButtonRelease:
      if (isIndex || watched == Ed_Von || watched == Ed_Bis) SelectAllMaskEdit(watched);
      if (isIndex) Rb_Auswahl->setChecked(true);
      // A click in the formula or in the second to fifth index field hides the save menus; the
      // first index field is left out.
      if (watched == Ed_Formel || (isIndex && index > 0)) HideSaveMenus();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm241::closeEvent(QCloseEvent* event) {
  SynthesisIndexTexts.clear();
  event->accept();
}

// ---- Rows of the frames ---------------------------------------------------------------------------------

QList<FormulaPickerCallerRow> SynthesisPickerCallers() {
  // The callbacks look at Form241 each time they are called, so the row can be registered before
  // the window exists and gives no field once it is gone. The last one admits both plain example
  // lines and synthesis lines.
  return {{kHarmonicSynthesisWindow.ClassName(), QString(), [] { return !Form241.isNull(); },
           []() -> QLineEdit* { return Form241 ? Form241->Ed_Formel : nullptr; }, {}, {true, QStringLiteral("KWY")},
           [](const QString& line) { return PlainExampleLine(line) || SynthesisExampleLine(line); }}};
}

namespace {

// The colours of the partial-sum rows 2 to 6; later rows keep the last.
TColor SynthesisRowColour(int row) {
  static const TColor colours[] = {0x000000, 0xFF0000, 0x008000, 0x800080, 0xFF00FF};
  // Legend rows start at 2, so row 2 takes the first colour and row 6 the fifth; the clamp also
  // keeps a row outside that span within the array.
  return colours[std::clamp(row - 2, 0, 4)];
}

void WriteSynthesisLegend(Canvas& canvas) {
  // The pointer is used without a test, because the legend block is registered with the condition
  // that Form241 is not null. The texts come from the live fields, not from a copy made when the
  // graph was opened.
  TForm241* form = Form241.data();
  canvas.FontColor = clBlack;
  canvas.TextOut(55, 12, QStringLiteral("f(x,k) = ") + form->Ed_Formel->text().trimmed());
  canvas.TextOut(55, 27, QStringLiteral("Summation range ") + form->Ed_Von->Text().trimmed() + QStringLiteral(" to ") +
                             form->Ed_Bis->Text().trimmed());
  // Line key and text of a row share one colour; the font is set back to black at the end of the
  // function.
  const auto row = [&](int r, const QString& step) {
    canvas.Pen.Color = canvas.FontColor = SynthesisRowColour(r);
    DrawLegendLineKey(canvas, r);
    WriteLegendText(canvas, r, QStringLiteral("Complete function after execution of step ") + step);
  };
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  if (form->Rb_Gesamt->isChecked()) {
    canvas.TextOut(55, 42, QStringLiteral("Complete function"));
  } else if (form->Rb_Einzel->isChecked()) {
    // Each row names the index of the partial sum drawn in its colour: for up to four terms the slots
    // count up from the first index, for more they count down from the last.
    const std::array<std::optional<int>, kSynthesisSlots> k = LastPartialSumIndices(
        StripBlanks(form->Ed_Von->Text()).toInt(), StripBlanks(form->Ed_Bis->Text()).toInt());
    // Row r belongs to slot r - 2. With 1 to 8 and a count of 3, rows 2, 3 and 4 name the steps 8,
    // 7 and 6, in the order in which Btn_GraphClick handed the terms over. Slots the range left
    // empty get no row.
    for (int r = 2; r <= form->Sp_Anz->value() + 1 && r - 2 < kSynthesisSlots; ++r)
      if (k[size_t(r - 2)]) row(r, IntegerText(*k[size_t(r - 2)]));
  } else if (form->Rb_Auswahl->isChecked()) {
    // Here the rows follow the terms handed over, so blank index fields leave no gap, and the
    // inner test keeps the read within the index texts.
    for (int r = 2; r <= FunctionTerms.size() + 1 && r <= 6; ++r)
      if (r - 2 < SynthesisIndexTexts.size()) row(r, IntegerText(SynthesisIndexTexts[r - 2].toInt()));
  }
  canvas.FontColor = clBlack;
}

// Both parts are needed: an open window alone has handed over nothing, and the flag is shared
// state that lives outside this window.
bool SynthesisDrawing() { return Form241 && FunctionTermsHandedOver; }

// The columns of the sum being walked, computed by the long evaluator in one many-points call before its
// walk: a sum of a hundred terms is longer than the standard evaluator takes between two brackets.
PlannedTermColumns& PlannedSumColumns() {
  // One plan, created on first use and shared by PlanSum, which fills it, and the curve source,
  // which takes values from it.
  static PlannedTermColumns planned;
  return planned;
}

void PlanSum(const PaintCall& call) {
  PlannedTermColumns& p = PlannedSumColumns();
  // The plan is marked as belonging to no term before the tests, so an early return leaves no
  // older plan in force and the points are evaluated one by one.
  p.term = -1;
  // Planning is limited to the first pass outside a simulation. Writing !(PlotStep > 0) rejects a
  // NaN step as well as zero and negative ones.
  if (!SynthesisDrawing() || call.pass != 0 || SimulationActive || !(PlotStep > 0)) return;
  // Each column becomes an x by scale and left edge: with ScaleX 0.01 and ViewXL -3, column 100
  // lies at x = -2. The plan is given two columns more than the drawing width.
  p.PlanColumns(Extended(DrawWidth) + 2, PlotStep, [](Extended column) { return column * ScaleX + ViewXL; });
  p.SizeValues();
  // The evaluation may change the shared error flag, so its earlier state is put back; points
  // without a value are recorded in p.undefined instead.
  const bool errorBefore = FormulaError;
  EvaluateFormulaMany(FunctionTerms.value(call.term), 0, p.xs, p.ys, p.undefined, FormulaVariant::Long);
  FormulaError = errorBefore;
  // The plan is started for this term only after its values are complete.
  p.Start(call.term);
}

void InstallSynthesisPainter() {
  // Guards against a second installation, which would add the curve source again and chain the
  // StartTerm hook onto itself.
  if (!FirstRowsInstall(kHarmonicSynthesisWindow.ClassName())) return;
  CurveSource sums;
  sums.name = QStringLiteral("Harmonic synthesis");
  sums.applies = [](const PaintCall&) { return SynthesisDrawing(); };
  sums.value = [](PaintCall&, TermState& s) {
    // A planned value is used when there is one; otherwise the same long evaluator computes this
    // single point.
    if (PlannedSumColumns().Take(s)) return true;
    const bool errorBefore = FormulaError;
    // Cleared first, so that the flag read after the evaluation speaks for this point alone; the
    // earlier state is then restored.
    FormulaError = false;
    s.y = EvaluateFormulaLong(s.formula, 0, s.x);
    s.undefined = FormulaError;
    FormulaError = errorBefore;
    return true;
  };
  // Unlike the walk, which returns true and marks the gap in s.undefined, this reports an
  // undefined point through its return value. QStringList::value gives an empty string for a term
  // number outside the list instead of failing.
  sums.valueAt = [](const PaintCall& call, Extended x, Extended& y) {
    const bool errorBefore = FormulaError;
    FormulaError = false;
    y = EvaluateFormulaLong(FunctionTerms.value(call.term), 0, x);
    const bool defined = !FormulaError;
    FormulaError = errorBefore;
    return defined;
  };
  AddCurveSource(std::move(sums));
  TermWalkSteps& hooks = TermWalkHooks();
  // The hook already installed is captured and called first, so other sources keep their step at
  // the start of a term. The sum is planned here, before the walk asks for its first value.
  hooks.StartTerm = [previous = hooks.StartTerm](PaintCall& call) {
    if (previous) previous(call);
    PlanSum(call);
  };
}

}  // namespace

void RegisterSynthesisWindow() {
  // The lambdas fetch Form241 when they are called, so all of this can be registered while the
  // window is not open.
  RegisterPickerRows(kHarmonicSynthesisWindow.ClassName(), [] { return static_cast<QWidget*>(Form241.data()); }, 12,
                     SynthesisPickerCallers);
  RegisterGraphTopicForm(kHarmonicSynthesisWindow.windowClass, Form241);
  InstallSynthesisPainter();
  RegisterLegendBlock({14, [] { return !Form241.isNull(); }, WriteSynthesisLegend});

  // The names in exampleItems must match the object names given in BuildMenus. The run callback
  // ignores its number and starts Beispiel31, passing the sender on to RunExample for the example
  // colours, and does nothing when the window is closed.
  RegisterGraphPresetRows(kHarmonicSynthesisWindow, [] { return Form241.data(); },
                          {.position = 22,
                           .section = 52,
                           .run = [](int, QObject* sender) { if (Form241) Form241->Beispiel31Click(sender); },
                           .reloadCount = 1,
                           .presets = {QStringLiteral("1 Red · ..LT.F. · ax Blue"),
                                       QStringLiteral("1 Green · ASLT.F. · ax Blue · noval"),
                                       QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"),
                                       QStringLiteral("1 Blue · ASLT.FI · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiel31"),
                                            QStringLiteral("Beispiel1HarmonischeSynthese1")},
                           .colours = QStringLiteral("1 Blue"),
                           .solidTo = 1});
}

}  // namespace kv
