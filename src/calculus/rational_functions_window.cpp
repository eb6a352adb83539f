// The window "Rational functions" and what it registers with the graph window and the report window.
#include "calculus/rational_functions_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "calculus/calculus_fields.h"
#include "calculus/calculus_graph_rows.h"
#include "calculus/scan_progress.h"
#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "platform/shown_while_running.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

// Coefficients of the last calculation or opened file, x^5 first. The curve source reads these and
// not the fields, so they have to be set before the graph window paints.
std::array<Extended, 6> RationalNumeratorCoefficients{};
std::array<Extended, 6> RationalDenominatorCoefficients{};
// Terms of the asymptote as the last calculation left them; the curve tagged "X4" is computed from
// them. Unused entries are 0 and add nothing.
std::array<double, 7> AsymptoteCoefficients{};
std::array<double, 7> AsymptoteExponents{};
// Number of curves handed to the graph window, 1 at least once Graph has been pressed.
int RatCurveCount = 0;
// Becomes null by itself when the window is destroyed. The painter, legend and report callbacks
// below outlive the window, so they test it before use.
QPointer<TForm22> Form22;

namespace {

// The variable exists for its initialiser, which registers the reset when the program's static
// objects are set up.
[[maybe_unused]] const bool unit22ResetRegistered = RegisterStateReset([] {
  RationalNumeratorCoefficients = {};
  RationalDenominatorCoefficients = {};
  AsymptoteCoefficients = {};
  AsymptoteExponents = {};
  RatCurveCount = 0;
});

// The range fields take one digit more before the separator than the coefficient fields.
const char kRationalRangeMask[] = "#999999,999;1; ";
const char* const kCoefficientTypingMask = kRationalCoefficientMask;
// A left field keeps the three decimals it was typed with, as Open shows a file's values: with two, the
// third was cut ("0.001" became 0) and a saved file opened with other values than those shown.
const char* const kCoefficientFilledMask = kRationalCoefficientMask;

// A coefficient field's number text; empty for a field that holds blanks or its separator alone.
// A lone sign stays, so that it is refused rather than emptied as a 0.
QString CoefficientFieldText(const MaskEdit* field) {
  // A masked field delivers blanks for its unfilled places, so these go before the text is
  // compared with the separator of the current locale.
  const QString text = QString(field->Text()).remove(u' ');
  return text == QString(DecimalSeparatorChar()) ? QString() : text;
}

// The example numbers are written with a point; under a decimal comma "1.6" has to become "1,6"
// before it goes into a masked field.
QString RationalExampleText(const char* text) {
  QString t = QString::fromLatin1(text);
  if (DecimalComma) t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

QStringList TrimmedRationalLines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text().trimmed();
  return lines;
}

}  // namespace

struct TForm22::Example {
  std::array<const char*, 12> fields;  // f1 then f2, x^5 first; null: empty
};

namespace {

// The first example has a denominator without real roots (0.4*x^2 + 2), so it has no poles, and
// its asymptote is 4. The other two share 3*x^2 + 2*x - 1, which is 0 at x = -1 and x = 1/3, and
// both have a parabola as asymptote.
const TForm22::Example kRationalExamples[3] = {
    {{nullptr, nullptr, nullptr, "1.6", nullptr, "-4", nullptr, nullptr, nullptr, "0.4", nullptr, "2"}},
    {{nullptr, "-1", "1", "3", "1", "1", nullptr, nullptr, nullptr, "3", "2", "-1"}},
    {{nullptr, "1", "-4", "2", "1", nullptr, nullptr, nullptr, nullptr, "3", "2", "-1"}},
};

}  // namespace

// Only creates controls and menus. Masks, the starting range and the swatches come with
// FormCreate, which needs these controls to exist.
TForm22::TForm22(QWidget* parent)
    : CalculusWindowFrame({kRationalFunctionsWindow.ObjectName(), QStringLiteral("Rational functions"), QString(), kRationalHelp},
                          parent) {
  BuildControls();
  BuildMenus();
}

// Fixes the order that the values, the file lines and the examples share: 0 to 5 are f1, 6 to 11
// are f2, each from x^5 down to the constant. Index 3 is thus the x^2 of f1 and index 9 the x^2 of
// f2.
std::array<MaskEdit*, 12> TForm22::CoefficientFields() const {
  std::array<MaskEdit*, 12> fields{};
  for (std::size_t i = 0; i < 6; ++i) {
    fields[i] = Ed_A[i];
    fields[i + 6] = Ed_B[i];
  }
  return fields;
}

// Creates the controls from top to bottom, then the tab order and key handling, which refer to
// fields created before them.
void TForm22::BuildControls() {
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();

  auto* function = new QGroupBox(QStringLiteral("f(x) = f1(x) / f2(x)   (an empty field counts as 0)"), Pan_Oben);
  function->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(function);
  static const char* const kPowers[] = {"*x^5 +", "*x^4 +", "*x^3 +", "*x^2 +", "*x +", ""};
  for (int row = 0; row < 2; ++row) {
    grid->addWidget(new QLabel(row == 0 ? QStringLiteral("f1(x) =") : QStringLiteral("f2(x) ="), function), row, 0);
    std::array<MaskEdit*, 6>& fields = row == 0 ? Ed_A : Ed_B;
    for (int i = 0; i < 6; ++i) {
      auto* field = new MaskEdit(function);
      field->setObjectName(QStringLiteral("Ed_%1_%2").arg(row == 0 ? 'A' : 'B').arg(i + 1));
      field->setFixedWidth(80);
      fields[std::size_t(i)] = field;
      // Fields take the odd columns and their power labels the even ones behind them: the x^2
      // field (i = 3) is in column 7, its label in column 8.
      grid->addWidget(field, row, 1 + 2 * i);
      grid->addWidget(new QLabel(QString::fromLatin1(kPowers[i]), function), row, 2 + 2 * i);
    }
  }
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  middle->addWidget(NewRangeGroup(Pan_Oben, QStringLiteral("Analysis range from x ="), QStringLiteral("to x =")));
  middle->addWidget(NewAccuracyGroup(Pan_Oben, QStringLiteral("GroupBox3"), QStringLiteral("Accuracy"), 0));

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayGrid = new QGridLayout(display);
  Chb_Funktion = NewCheckBox(display, "Chb_Funktion", "Function f(x)", false);
  Chb_Ab_1 = NewCheckBox(display, "Chb_Ab_1", "1st derivative", false);
  Chb_Ab_2 = NewCheckBox(display, "Chb_Ab_2", "2nd derivative", false);
  Chb_Asymp = NewCheckBox(display, "Chb_Asymp", "Asymptote", false);
  Chb_Pol = NewCheckBox(display, "Chb_Pol", "Sign poles", false);
  Chb_Oben = NewCheckBox(display, "Chb_Oben", "f1(x)", false);
  Chb_Unten = NewCheckBox(display, "Chb_Unten", "f2(x)", false);
  Chb_Punkte = NewCheckBox(display, "Chb_Punkte", "Points", false);
  Chb_Pkt = NewCheckBox(display, "Chb_Pkt", "Mark points", false);
  Chb_Mark = NewCheckBox(display, "Chb_Mark", "Mark analysis range", false);
  Chb_0 = NewCheckBox(display, "Chb_0", "Mark analysis range brushed", false);
  // The order of this array ties a check box to its swatch, and it is the order of the line styles
  // 1 to 7 in FormCreate, of the slots "0" to "6" in Btn_GraphClick and of the cases in
  // RationalLegendText. A curve moved here has to move in all of them.
  QCheckBox* curves[] = {Chb_Funktion, Chb_Ab_1, Chb_Ab_2, Chb_Asymp, Chb_Pol, Chb_Oben, Chb_Unten};
  for (int i = 0; i < 7; ++i) {
    auto* image = NewSwatch(display, QStringLiteral("Image%1").arg(i + 1));
    Images[std::size_t(i)] = image;
    displayGrid->addWidget(curves[i], i, 0);
    displayGrid->addWidget(image, i, 1);
  }
  displayGrid->addWidget(Chb_Punkte, 0, 2);
  displayGrid->addWidget(Chb_Pkt, 1, 2);
  displayGrid->addWidget(Chb_Mark, 2, 2);
  displayGrid->addWidget(Chb_0, 3, 2);
  LinkPointBoxes(Chb_Punkte, Chb_Pkt);
  middle->addWidget(display, 1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);

  auto* results = new QGridLayout;
  // Takes the member pointer by reference, so that one helper creates the list, stores it in the
  // window and places it in its column.
  const auto resultList = [this, results](QListWidget*& list, const char* name, const char* caption, int column) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), this);
    auto* layout = new QVBoxLayout(group);
    list = new QListWidget(group);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumSize(200, 130);
    layout->addWidget(list);
    results->addWidget(group, 0, column);
  };
  resultList(Lb_Nullstellen, "Lb_Nullstellen", "Zeros", 0);
  resultList(Lb_Hochpunkte, "Lb_Hochpunkte", "Extrema", 1);
  resultList(Lb_Wendepunkte, "Lb_Wendepunkte", "Inflection points", 2);
  resultList(Lb_Pol, "Lb_Pol", "Poles", 3);
  root->addLayout(results, 1);

  auto* asymptote = new QHBoxLayout;
  asymptote->addWidget(new QLabel(QStringLiteral("Equation of asymptote: "), this));
  asymptote->addWidget(new QLabel(QStringLiteral("Y ="), this));
  Lbl_Asymp = new QLabel(this);
  Lbl_Asymp->setObjectName(QStringLiteral("Lbl_Asymp"));
  Lbl_Asymp->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Stays hidden until a calculation has an equation to show; Btn_BerechnenClick shows it and
  // hides it again when it refuses the input.
  Lbl_Asymp->hide();
  asymptote->addWidget(Lbl_Asymp, 1);
  root->addLayout(asymptote);

  // Abort stops nothing itself: it sets a flag that the running scan's poll reads before its next
  // interval. Pressed without a calculation it does nothing.
  AddButtonRow(QStringLiteral("Image8"), {{&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }},
                                          {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
                                          {&Btn_Abbruch, "Btn_Abbruch", "&Abort", [this] {
                                             if (calculating_) abortRequested_ = true;
                                           }},
                                          {&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
                                          {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { close(); }}});
  // Shown only for the duration of a calculation, by ShownWhileRunning in Btn_BerechnenClick.
  Btn_Abbruch->hide();
  // Eleven links chain the twelve fields; the lines below carry the chain on to the two range
  // fields.
  for (std::size_t i = 0; i + 1 < 12; ++i) setTabOrder(CoefficientFields()[i], CoefficientFields()[i + 1]);
  setTabOrder(CoefficientFields()[11], Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  SetFormHelpContext(this, kRationalHelp);
  CalculusKeyRow keys;
  keys.restoresCursor = false;
  // Sees the events of the watched fields. A click prepares a coefficient field for typing, and
  // losing the focus tidies it.
  keys.fieldEvent = [this](QObject* watched, QEvent* event) {
    auto* field = qobject_cast<MaskEdit*>(watched);
    if (field && IsCoefficientField(field)) {
      if (event->type() == QEvent::MouseButtonRelease) {
        // An emptied field carries no mask, so the click puts it back. The text is read before the
        // mask is set and written again afterwards, because it was entered without the mask.
        if (!field->IsMasked()) {
          const QString text = field->text();
          SetDecimalEditMasks({field}, QString::fromLatin1(kCoefficientTypingMask));
          if (!StripBlanks(text).isEmpty()) field->SetText(text);
        }
        SelectAllMaskEdit(field);
      }
      // A separate test and no else, since FocusOut applies whether or not the field has a mask.
      if (event->type() == QEvent::FocusOut) CoefficientFieldLeft(field);
    }
    RangeFieldEvent(watched, event);
  };
  // Enter moves on from the twelve coefficient fields and the two range fields.
  keys.entersNext = [this](QObject* w) {
    auto* field = qobject_cast<MaskEdit*>(w);
    return (field && IsCoefficientField(field)) || w == Ed_Von || w == Ed_Bis;
  };
  // From the end of the range Enter returns to the x^5 field of f1, which closes the circle.
  keys.wraps = {{Ed_Bis, Ed_A[0]}};
  WatchKeys(std::move(keys));
}

bool TForm22::IsCoefficientField(const MaskEdit* field) const {
  const std::array<MaskEdit*, 12> fields = CoefficientFields();
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// A row gives its handler in the third place, or in the fourth when the handler needs the menu
// item that was chosen. The graphical examples use the fourth, because RunGraphExample passes the
// item on to SetExampleColours.
void TForm22::BuildMenus() {
  AddMenuBar();
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("Fil&e"));
  AddItemRows<TForm22>(file, {
      {"Oeffnen1", "&Open", &TForm22::Oeffnen1Click},
      {"Speichern1", "&Save", &TForm22::Speichern1Click},
  });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItemRows<TForm22>(examples, {
      {"Beispiel11", "Example &1 numerically", &TForm22::Beispiel11Click},
      {"Beispiel21", "Example &2 numerically", &TForm22::Beispiel21Click},
      {"Beispiel31", "Example &3 numerically", &TForm22::Beispiel31Click},
      {},
      {"Beispiel1graphisch1", "Example &1 graphically", nullptr, &TForm22::Beispiel1graphisch1Click},
      {"Beispiel2graphisch1", "Example &2 graphically", nullptr, &TForm22::Beispiel2graphisch1Click},
      {"Beispiel3graphisch1", "Example &3 graphically", nullptr, &TForm22::Beispiel3graphisch1Click},
      {},
      {"BeispielAbleitungen1", "Example derivatives", &TForm22::BeispielAbleitungen1Click},
  });
  AddLayoutItems(QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"));
  AddSenderItem(nullptr, QStringLiteral("Ableitungen1"), QStringLiteral("&Derivatives"),
                [this](QObject* item) { Ableitungen1Click(item); });

  AddPrintHelpAndClose(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); },
                       [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });
  // Run once now and again whenever the Examples menu opens, because the window these items need
  // may be registered only after this one was built.
  RefreshLaterItems();
  connect(examples, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Both items lead to the symbolic differentiation window and are greyed as long as it is not
// registered. Ableitungen1Click repeats the test for itself.
void TForm22::RefreshLaterItems() {
  const bool symbolic = PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName());
  Item(QStringLiteral("Ableitungen1"))->setEnabled(symbolic);
  Item(QStringLiteral("BeispielAbleitungen1"))->setEnabled(symbolic);
}

// Puts the finished window into its starting state: no file lines, range -10 to 10, no analysis
// and no valid calculation.
void TForm22::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"});
  // This is the member; it bears the same name as the function kv::RationalFileLines, which
  // therefore needs its namespace inside the class.
  RationalFileLines.clear();
  ActiveSection = kRationalSection;
  for (int i = 0; i < 7; ++i) DrawLineStyleSwatch(Images[std::size_t(i)], i + 1);
  SaveSectionStyles();
  // The masks come before the texts, so that "-10" and "10" are entered into masked fields and
  // then aligned.
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kRationalRangeMask));
  Ed_Von->SetText(QStringLiteral("-10"));
  Ed_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  SetStatusPanelText(QStringLiteral(" Rational functions"));
  RationalAnalysis.Clear();
  calculationOk_ = false;
  RefreshLaterItems();
}

// ---- Fields ---------------------------------------------------------------------------------------------

void TForm22::SetCoefficientField(MaskEdit* field, const QString& text) {
  // For values the program fills in from a file or an example. Mask, text and alignment follow in
  // this order, since the text has to go into the mask and can be aligned only once it is there.
  SetDecimalEditMasks({field}, QString::fromLatin1(kCoefficientTypingMask));
  field->SetText(text);
  AlignMaskEditTexts({field});
}

void TForm22::ClearCoefficientField(MaskEdit* field) {
  // Removing the mask leaves the field really blank instead of showing an empty mask. The next
  // mouse click into it puts the typing mask back.
  field->SetEditMask(QString());
  // Written by the program, so that a refused text typed before goes with it (clear() would keep it).
  field->SetText(QString());
}

void TForm22::CoefficientFieldLeft(MaskEdit* field) {
  // Read before the mask is replaced, so that what was typed can be written into the new mask. A
  // field with blanks or a lone separator counts as not filled and is emptied.
  const QString text = CoefficientFieldText(field);
  if (text.isEmpty()) {
    ClearCoefficientField(field);
    return;
  }
  SetDecimalEditMasks({field}, QString::fromLatin1(kCoefficientFilledMask));
  field->SetText(text);
  AlignFilledMaskEditTexts({field});
  AlignMaskEditTexts({field});
}

// Reads the twelve fields in the order of CoefficientFields, a blank one as 0. It stops at the
// first field that is refused; values is then filled in part and must not be used.
bool TForm22::ReadCoefficients(std::array<Extended, 12>& values) {
  const std::array<MaskEdit*, 12> fields = CoefficientFields();
  for (std::size_t i = 0; i < 12; ++i) {
    const std::optional<double> v = ReadFieldNumber(fields[i], BlankField::Zero);
    if (!v) return false;
    values[i] = *v;
  }
  return true;
}

// Works from the field texts and not from the calculated coefficients. A field with nothing but
// its separator is passed on as empty, so that it yields no term; example 1 gives "1.6*X^2-4".
QString TForm22::NumeratorPolynomialText() const {
  std::array<QString, 6> texts;
  for (std::size_t i = 0; i < 6; ++i) texts[i] = CoefficientFieldText(Ed_A[i]).isEmpty() ? QString() : Ed_A[i]->Text();
  return PolynomialFieldsText(texts);
}

QString TForm22::DenominatorPolynomialText() const {
  std::array<QString, 6> texts;
  for (std::size_t i = 0; i < 6; ++i) texts[i] = CoefficientFieldText(Ed_B[i]).isEmpty() ? QString() : Ed_B[i]->Text();
  return PolynomialFieldsText(texts);
}

// The compact form ")/(" is used while a form of the symbolic differentiation window exists,
// otherwise ") / (". The namespace is spelled out because this member hides the function of the
// same name.
QString TForm22::RationalFunctionText() const {
  return kv::RationalFunctionText(NumeratorPolynomialText(), DenominatorPolynomialText(),
                                  TopicFormExists(kSymbolicDifferentiationWindow.ClassName()));
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm22::ClearResults() {
  // Empties the four lists only. The asymptote and RationalAnalysis are left to the callers, some
  // of which still need them.
  for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte, Lb_Pol}) list->clear();
}

// Reads the input, publishes the coefficients, shows the asymptote, divides out the holes and
// scans what is left. calculationOk_ tells the callers afterwards whether valid results stand; it
// turns false on refused input, on a polynomial that is 0 throughout and on an abort.
void TForm22::Btn_BerechnenClick() {
  // A running scan lets events through: nothing starts beside it.
  if (calculating_) return;
  std::array<Extended, 12> values{};
  long double from = 0, to = 0;
  // A refused field ends the attempt before anything is cleared, so the earlier lists stay
  // visible, but with calculationOk_ false no graph is opened for them.
  if (!ReadCoefficients(values) || !ReadRange(from, to)) {
    calculationOk_ = false;
    return;
  }
  AsymptoteCoefficients = {};
  AsymptoteExponents = {};
  // Set in advance and taken back by each failing path further down, so a new early exit has to
  // decide on it as well.
  calculationOk_ = true;
  Lbl_Asymp->show();
  Lbl_Asymp->setText(QStringLiteral("0"));
  // The graph, the legend's asymptote and the derivatives rest on these globals, and the degree
  // test below reads them too, so they are filled before anything else is computed.
  for (std::size_t i = 0; i < 6; ++i) {
    RationalNumeratorCoefficients[i] = values[i];
    RationalDenominatorCoefficients[i] = values[i + 6];
  }
  const std::array<MaskEdit*, 12> fields = CoefficientFields();
  for (std::size_t i = 0; i < 12; ++i) {
    // A typed 0 disappears from its field here and with it from the formula texts, as they are
    // built from the fields.
    if (values[i] == 0) ClearCoefficientField(fields[i]);
  }
  // Degree -1 means that all six coefficients are 0. A zero denominator would leave no point
  // defined, and f1 = 0 is refused in the same way.
  if (PolynomialDegree(RationalNumeratorCoefficients) < 0 || PolynomialDegree(RationalDenominatorCoefficients) < 0) {
    Lbl_Asymp->hide();
    ClearResults();
    calculationOk_ = false;
    ShowCatalogMessage(134, {QString()}, MsgError);
    return;
  }
  ClearResults();
  RadianMode = 1;
  // The old points go before the scans, so that a calculation that ends early leaves no marks of
  // an earlier function.
  RationalAnalysis.Clear();
  // Divides the coefficients as entered, not the reduced ones. Both give the same equation,
  // because a common factor changes the remainder of the division but not its quotient.
  const auto asymptote = [this] {
    const Asymptote a = AsymptoteOf(RationalNumeratorCoefficients, RationalDenominatorCoefficients);
    Lbl_Asymp->setText(a.text);
    AsymptoteCoefficients = a.coefficients;
    AsymptoteExponents = a.exponents;
  };
  // The asymptote needs no scan: it stands while the scans run.
  asymptote();
  // Cleared before calculating_ is set, so that an Abort left over from an earlier run does not
  // stop this one at once.
  abortRequested_ = false;
  calculating_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Events are handled during the scans, so the window may be gone when one returns. After each
  // scan self is tested before any member is touched.
  const QPointer<TForm22> self(this);
  // The calculation ends however the steps below end: the cursor comes back, the window runs nothing.
  struct Running {
    // Refers to self, which is declared earlier and so still exists when the destructor runs.
    // Working through a destructor covers the early returns and exceptions alike.
    const QPointer<TForm22>& window;
    ~Running() {
      QApplication::restoreOverrideCursor();
      if (window) window->calculating_ = false;
    }
  } running{self};
  // The Abort button stands beside Calculate while the scans run (Escape or any key stops them too).
  const ShownWhileRunning abortShown(Btn_Abbruch);
  // The scans ask before every interval: the running scan's list shows the x it has come to (the search
  // for holes, a scan of the denominator, in the poles' list).
  ScanProgress progress({Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte, Lb_Pol}, from, to, ScanStep(), ProgressPollMs,
                        [&self] { return !self || self->abortRequested_; });
  // Index 3 of the lists above, the poles' list.
  progress.ShowIn(3);
  const Extended step = ScanStep();
  const auto poll = [&progress] { return progress.Poll(); };
  // An aborted analysis shows no partial results: the four lists get the same line, and
  // calculationOk_ keeps the graph from opening. The asymptote is written again because it does
  // not depend on the scans.
  const auto showAborted = [this, &asymptote] {
    calculationOk_ = false;
    for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte, Lb_Pol}) {
      list->clear();
      list->addItem(QString::fromLatin1(kCalculationAbortedText));
    }
    asymptote();
  };
  // A hole (a root of both polynomials) is no point of the curve's analysis; the function beside it is.
  PolynomialCoefficients numerator = RationalNumeratorCoefficients, denominator = RationalDenominatorCoefficients;
  bool stopped = false;
  // Reduces the two local copies. The globals keep the common factor, so the curve in the graph
  // still has its gap at a hole, where the quotient is 0 / 0.
  const std::vector<Extended> holes = CancelCommonRoots(numerator, denominator, from, to, step, poll, &stopped);
  // Tested before stopped, because a destroyed window also stops the scan and showAborted works on
  // members.
  if (!self) return;
  if (stopped) return showAborted();
  // Removes the progress text that the search for holes wrote here.
  Lb_Pol->clear();
  // Called after the pole entries or the text for no poles, so the holes come last in the list.
  const auto nameHoles = [this, &holes] {
    for (const Extended h : holes) Lb_Pol->addItem(QString::fromLatin1(kRationalHoleText) + FormatFixed5(h));
  };
  // a*x^n / b*x^n is the constant a / b beside x = 0: 2*x / (4*x) is 0.5 throughout. There is
  // nothing to scan, so fixed texts are shown and RationalAnalysis stays empty. The test uses the
  // coefficients as entered, before a factor was divided out.
  if (SingleTermsOfOneDegree(RationalNumeratorCoefficients, RationalDenominatorCoefficients)) {
    Lb_Hochpunkte->addItem(QString::fromLatin1(kRationalNoExtremaText));
    Lb_Nullstellen->addItem(QString::fromLatin1(kNoZerosText));
    Lb_Wendepunkte->addItem(QString::fromLatin1(kNoInflectionsText));
    Lb_Pol->addItem(QString::fromLatin1(kRationalNoPolesText));
    nameHoles();
    asymptote();
    return;
  }
  // The holes are passed on as gaps, since the reduced function has ordinary values there but the
  // entered one has none. scanStarts reports the scan that begins, which lets the progress move to
  // the matching list.
  DerivativeScanOptions options;
  options.polesWithZeros = false;
  options.symmetry = false;
  options.skipMinimumArtefact = false;
  options.gaps = holes;
  options.scanStarts = [&progress](int order) { progress.Starts(order); };
  const DerivativeScanResult result =
      ScanDerivatives(RationalFunction(numerator, denominator), from, to, step, options, poll);
  // The same order as after the search for holes: first whether the window still exists, then
  // whether the scan was completed.
  if (!self) return;
  if (!result.Completed()) return showAborted();
  // The lists hold progress texts at this point and are emptied before the results go in.
  ClearResults();
  RationalAnalysis = result.points;
  Lb_Nullstellen->addItems(result.zeroEntries);
  Lb_Hochpunkte->addItems(result.extremumEntries);
  Lb_Wendepunkte->addItems(result.inflectionEntries);
  Lb_Pol->addItems(result.poleEntries);
  // An empty list gets a line saying that nothing was found, so that it differs from one that was
  // not calculated. The holes follow after the poles' test, as they would otherwise make the list
  // look filled.
  if (Lb_Hochpunkte->count() == 0) Lb_Hochpunkte->addItem(QString::fromLatin1(kRationalNoExtremaText));
  if (Lb_Nullstellen->count() == 0) Lb_Nullstellen->addItem(QString::fromLatin1(kNoZerosText));
  if (Lb_Wendepunkte->count() == 0) Lb_Wendepunkte->addItem(QString::fromLatin1(kNoInflectionsText));
  if (Lb_Pol->count() == 0) Lb_Pol->addItem(QString::fromLatin1(kRationalNoPolesText));
  nameHoles();
  asymptote();
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm22::Btn_GraphClick() {
  // Calculates afresh at each call, so that the globals read by the curve source and the marks
  // match the fields at this moment. Without valid results no graph is opened.
  if (calculating_) return;
  Btn_BerechnenClick();
  if (!calculationOk_) return;
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  RatCurveCount = 1;
  FunctionTerms.clear();
  SlotNumbers.clear();
  const bool anyCurve = Chb_Funktion->isChecked() || Chb_Ab_1->isChecked() || Chb_Ab_2->isChecked() ||
                        Chb_Asymp->isChecked() || Chb_Oben->isChecked() || Chb_Unten->isChecked();
  // A graph needs something to draw: with no curve and no poles chosen, f(x) is ticked for the
  // user.
  if (!anyCurve && !Chb_Pol->isChecked()) Chb_Funktion->setChecked(true);
  // The points are those of f(x), so without its curve they are not marked.
  if (!Chb_Funktion->isChecked()) Chb_Punkte->setChecked(false);
  // Leaves f(x) out on purpose: it asks whether another curve accompanies the pole lines. If none
  // does, f(x) is drawn with them.
  const bool besidePoles = Chb_Ab_1->isChecked() || Chb_Ab_2->isChecked() || Chb_Asymp->isChecked() ||
                           Chb_Oben->isChecked() || Chb_Unten->isChecked();
  if (Chb_Pol->isChecked() && !besidePoles) Chb_Funktion->setChecked(true);
  // These marks are shared with the graph window and remain set after it closes; Closing sets them
  // back to 0.
  MarkRangeX = Chb_0->isChecked() ? 1 : 0;
  MarkRangeXFrom = double(from);
  MarkRangeXTo = double(to);
  MarkLineX1 = MarkLineX2 = Chb_Mark->isChecked() ? 1 : 0;
  MarkLineX1Value = double(from);
  MarkLineX2Value = double(to);
  // The tag tells RationalCurveValue which curve to compute, the slot names its line style and
  // legend text.
  const struct {
    QCheckBox* box;
    const char* tag;
    const char* slot;
  } curves[] = {{Chb_Funktion, "X1", "0"}, {Chb_Ab_1, "X2", "1"}, {Chb_Ab_2, "X3", "2"}, {Chb_Asymp, "X4", "3"},
                {Chb_Pol, "X5", "4"},      {Chb_Oben, "X6", "5"},  {Chb_Unten, "X7", "6"}};
  // Both lists grow together, so a term's index finds its tag and its slot. f(x) and the asymptote
  // alone give the tags X1 and X4 with the slots 0 and 3.
  for (const auto& c : curves) {
    if (!c.box->isChecked()) continue;
    // Without poles the pole lines would be a term, and a legend entry, with nothing to draw.
    if (c.box == Chb_Pol && RationalAnalysis.polesX.isEmpty()) continue;
    FunctionTerms << QString::fromLatin1(c.tag);
    SlotNumbers << QString::fromLatin1(c.slot);
  }
  if (FunctionTerms.size() > 1) RatCurveCount = int(FunctionTerms.size());
  // Makes the curve source of this window answer for the terms. The function given to
  // ShowGraphWindowModally withdraws it together with both lists, so that they do not apply to
  // another window's graph.
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
    SlotNumbers.clear();
  });
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm22::Btn_LoeschenClick() {
  if (calculating_) return;
  // The range fields and the published coefficients stay as they are; the field texts, the lists,
  // the asymptote's text and the analysis points go.
  for (MaskEdit* field : CoefficientFields()) ClearCoefficientField(field);
  ClearResults();
  Lbl_Asymp->clear();
  RationalAnalysis.Clear();
}

// Serves two menu items. For the item Ableitungen1 it calculates first; for the example the caller
// has just done so, and the sender tells the two apart.
void TForm22::Ableitungen1Click(QObject* Sender) {
  if (calculating_) return;
  if (!PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName())) return;
  const QPointer<TForm22> self(this);
  if (Sender != Item(QStringLiteral("BeispielAbleitungen1"))) {
    // Taking the focus away from a coefficient field sends it through CoefficientFieldLeft, so the
    // text just typed is tidied before it is read.
    if (Btn_Berechnen->isEnabled() && Btn_Berechnen->isVisible()) Btn_Berechnen->setFocus();
    Btn_BerechnenClick();
  }
  // The calculation may have been aborted, refused or ended with the window closed; in none of
  // these cases is there a function to hand over.
  if (!self || !calculationOk_) return;
  QWidget* symbolic = CreatePlottingWindow(kSymbolicDifferentiationWindow.ClassName());
  if (!symbolic) return;
  // The symbolic window takes the function as it is created and calculates at once.
  if (auto* field = symbolic->findChild<QLineEdit*>(QStringLiteral("Ed_Formel"))) field->setText(RationalFunctionText().trimmed());
  // The click comes after the formula has been set, because the calculation reads that field, and
  // before the window is shown.
  if (auto* calculate = symbolic->findChild<QPushButton*>(QStringLiteral("Btn_Berechnen"))) calculate->click();
  ShowForm(symbolic, 1);
}

void TForm22::BeispielAbleitungen1Click() {
  if (calculating_) return;
  // Asked before anything is changed, since the example overwrites the fields.
  if (!MayReplaceTypedValues()) return;
  const QPointer<TForm22> self(this);
  RunNumericExample(kRationalExamples[1]);
  // Passing the example's own item keeps Ableitungen1Click from calculating a second time.
  if (self) Ableitungen1Click(Item(QStringLiteral("BeispielAbleitungen1")));
}

void TForm22::Speichern1Click() { SaveCoefficients(); }

// Returns true only when the file has been written. A refused field, a cancelled dialog, a
// declined overwrite and a failed write all give false, which tells MayReplaceTypedValues that the
// typed values are not saved.
bool TForm22::SaveCoefficients() {
  std::array<Extended, 12> values{};
  // Checks the fields before a dialog opens. The numbers are not written: the file is made from
  // the texts, which still tell an empty field from one that holds 0.
  if (!ReadCoefficients(values)) return false;
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save file");
  request.filter = QStringLiteral("Files *.gbr|*.gbr");
  request.folder = DataPath(QStringLiteral("Files"));
  request.fileName = QStringLiteral("*.gbr");
  QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return false;
  // The ending is added before the test for an existing file, so that the question concerns the
  // name that will be written.
  if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".gbr");
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return false;
  std::array<QString, 12> texts;
  const std::array<MaskEdit*, 12> fields = CoefficientFields();
  for (std::size_t i = 0; i < 12; ++i) texts[i] = CoefficientFieldText(fields[i]);
  const std::optional<QStringList> lines = kv::RationalFileLines(texts);
  if (!lines) return false;
  RationalFileLines = *lines;
  if (!SaveTextLines(name, RationalFileLines)) {
    ShowPlainMessage(FormulaFileWriteFailedText(name), MsgError);
    return false;
  }
  // Remembered after a successful write only. After a failure the values still count as unsaved,
  // and the question comes up again.
  keptValues_ = FieldValues();
  return true;
}

// The twelve texts in field order, compared with keptValues_, the state last saved, opened or
// filled in by an example. The range is not part of it.
QStringList TForm22::FieldValues() const {
  const auto fields = CoefficientFields();
  return HeldValues({fields.begin(), fields.end()});
}

// True means that the caller may overwrite or close: either nothing differs from the kept state,
// or the question was settled, with SaveCoefficients as the way to save.
bool TForm22::MayReplaceTypedValues() {
  if (!TypedValuesDiffer(FieldValues(), keptValues_)) return true;
  return AskToSaveTypedValues([this] { return SaveCoefficients(); });
}

void TForm22::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open when the user wants to stay. While a calculation runs
  // the question is skipped and the base class handles the close.
  if (!Calculating() && !MayReplaceTypedValues()) {
    event->ignore();
    return;
  }
  CalculusWindowFrame::closeEvent(event);
}

void TForm22::Oeffnen1Click() {
  if (calculating_) return;
  // The file replaces both polynomials: typed coefficients are saved or given up first.
  if (!MayReplaceTypedValues()) return;
  FileDialogRequest request;
  request.title = QStringLiteral("Open file");
  request.filter = QStringLiteral("Files *.gbr|*.gbr");
  request.folder = DataPath(QStringLiteral("Files"));
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return;
  QStringList lines;
  // A file that cannot be read or is empty ends the command without a message; one with unsuitable
  // content is reported below.
  if (!LoadTextLinesQuiet(name, lines) || lines.isEmpty()) return;
  // The whole file is converted before a field is touched, so a refused file leaves the typed
  // coefficients, the lists and the globals as they were.
  const std::optional<std::array<double, 12>> values = RationalFileValues(lines);
  if (!values) {
    ShowPlainMessage(QStringLiteral("The file ") + name +
                         QStringLiteral(" holds no twelve coefficients from -99999.999 to 999999.999 of a rational "
                                        "function and was not opened !"),
                     MsgError);
    return;
  }
  RationalFileLines = lines;
  // Results of the earlier function would not belong to the new coefficients. Opening does not
  // calculate, so the lists stay empty until Calculate or Graph.
  Btn_LoeschenClick();
  const std::array<MaskEdit*, 12> fields = CoefficientFields();
  for (std::size_t i = 0; i < 12; ++i) {
    // A line "0" leaves its field empty, while "0.0" gives a field that shows 0. "0.0001" is
    // rounded to 0 by the mask's three decimals and leaves the field empty as well.
    if ((*values)[i] == 0 && !RationalFileLineHeldZero(lines[qsizetype(i)])) {
      ClearCoefficientField(fields[i]);
    } else {
      SetCoefficientField(fields[i], MaskFieldText(QString::fromLatin1(kCoefficientTypingMask), (*values)[i]));
    }
    (i < 6 ? RationalNumeratorCoefficients[i] : RationalDenominatorCoefficients[i - 6]) = (*values)[i];
  }
  // Taken from the fields after they are filled, so that texts of the same form are compared later
  // and an opened file does not count as typed.
  keptValues_ = FieldValues();
}

void TForm22::Drucken1Click() {
  if (!calculating_) PreviewPrintMode(kRationalPrintMode);
}

void TForm22::Closing() {
  // The marking lines and the marked range are shared with the graph window and would otherwise
  // appear in graphs opened from elsewhere.
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  RationalAnalysis.Clear();
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm22::RunNumericExample(const Example& example) {
  // Replaces everything without asking, so the callers call MayReplaceTypedValues first.
  if (calculating_) return;
  // Clears all twelve fields first, because the loop below skips the null entries and would leave
  // old numbers standing there.
  Btn_LoeschenClick();
  const std::array<MaskEdit*, 12> fields = CoefficientFields();
  for (std::size_t i = 0; i < 12; ++i) {
    if (example.fields[i]) SetCoefficientField(fields[i], RationalExampleText(example.fields[i]));
  }
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kRationalRangeMask));
  Ed_Von->SetText(QStringLiteral("-10"));
  Ed_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  // Set before the calculation, so that the example does not count as typed even if the
  // calculation is aborted.
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
}

// The examples replace both polynomials: typed coefficients are saved or given up first.
void TForm22::Beispiel11Click() {
  if (MayReplaceTypedValues()) RunNumericExample(kRationalExamples[0]);
}

void TForm22::Beispiel21Click() {
  if (MayReplaceTypedValues()) RunNumericExample(kRationalExamples[1]);
}

void TForm22::Beispiel31Click() {
  if (MayReplaceTypedValues()) RunNumericExample(kRationalExamples[2]);
}

void TForm22::RunGraphExample(QObject* Sender, int number) {
  if (calculating_) return;
  // The range test guards the index number - 1 into the three examples and comes before the
  // question, so a wrong number asks nothing.
  if (number < 1 || number > 3 || !MayReplaceTypedValues()) return;
  // Examples 1 and 3 take this back at the end; after example 2 it stays 1.
  ExampleRunning = 1;
  if (number != 1) ShowGraphText = 1;
  SetExampleColours(Sender);
  Chb_Funktion->setChecked(true);
  Chb_Asymp->setChecked(true);
  Chb_Punkte->setChecked(true);
  Chb_Pkt->setChecked(true);
  // Example 1 shows the derivatives without pole lines, as it has no poles; example 2 shows the
  // pole lines without derivatives; example 3 shows both.
  Chb_Ab_1->setChecked(number != 2);
  Chb_Ab_2->setChecked(number != 2);
  Chb_Pol->setChecked(number != 1);
  const QPointer<TForm22> self(this);
  RunNumericExample(kRationalExamples[number - 1]);
  // The calculation lets events through, so the window may have been closed meanwhile; then no
  // graph is opened.
  if (self) {
    // Holds only while the graph is open. The catch block resets it too, so that an exception does
    // not leave later graphs with the example's view.
    ExampleViewRange = 1;
    try {
      Btn_GraphClick();
    } catch (...) {
      ExampleViewRange = 0;
      throw;
    }
    ExampleViewRange = 0;
  }
  RestoreSectionStyles();
  if (number != 2) ExampleRunning = 0;
}

void TForm22::Beispiel1graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 1); }
void TForm22::Beispiel2graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 2); }
void TForm22::Beispiel3graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 3); }

}  // namespace kv

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace kv {

namespace {

int RationalBoxHeight() {
  // Uses the paint box of the graph window while there is one, otherwise the rectangle kept for
  // it.
  if (Form2 && Form2->Pb_PaintBox2) return Form2->Pb_PaintBox2->height();
  return PaintBox2Rect.height();
}

// An index outside the list gives an empty tag, for which RationalCurveValue reports no value.
QString RationalTermTag(int term) { return term >= 0 && term < FunctionTerms.size() ? FunctionTerms[term].trimmed() : QString(); }

// y of the tagged curve at x; false where it has no value ("X5", the pole lines, has none).
bool RationalCurveValue(const QString& tag, Extended x, Extended& y) {
  // The coefficients as entered, with a common factor still in them: at a hole both values are 0,
  // the quotient is not finite and the curve breaks there. For example 1, x = 0 gives -4 / 2 = -2.
  const PolynomialCoefficients& n = RationalNumeratorCoefficients;
  const PolynomialCoefficients& d = RationalDenominatorCoefficients;
  if (tag == QLatin1String("X1")) {
    const Extended dx = PolynomialValue(d, x);
    y = PolynomialValue(n, x) / dx;
    return dx != 0 && std::isfinite(y);
  }
  if (tag == QLatin1String("X2")) return RationalDerivativeValue(n, d, 1, x, y);
  if (tag == QLatin1String("X3")) return RationalDerivativeValue(n, d, 2, x, y);
  if (tag == QLatin1String("X4")) {
    // Rebuilt from the globals for AsymptoteValue, which uses the coefficients and exponents but
    // not the text.
    Asymptote a;
    a.coefficients = AsymptoteCoefficients;
    a.exponents = AsymptoteExponents;
    y = AsymptoteValue(a, x);
    return std::isfinite(y);
  }
  if (tag == QLatin1String("X6")) {
    y = PolynomialValue(n, x);
    return std::isfinite(y);
  }
  if (tag == QLatin1String("X7")) {
    y = PolynomialValue(d, x);
    return std::isfinite(y);
  }
  return false;
}

void DrawRationalMarks(const PaintCall& call) {
  if (!Form22) return;
  AnalysisMarkOptions options;
  options.points = Form22->Chb_Punkte->isChecked();
  options.labels = Form22->Chb_Pkt->isChecked();
  options.maximumOnZero = QStringLiteral("Max/Z");
  options.poles = Form22->Chb_Pol->isChecked();
  // The pen comes from the slot at the same index as the term being painted; an index beyond the
  // list falls back to an empty slot name.
  options.polePen = SlotPen(kRationalSection, call.term < SlotNumbers.size() ? SlotNumbers[call.term] : QString());
  options.height = RationalBoxHeight();
  DrawAnalysisPointMarks(GraphCanvas(), Form22->RationalAnalysis, options);
}

void InstallRationalPainter() {
  // Lets the rows be added once; a further call would otherwise register the curve source and the
  // marks twice.
  if (!FirstRowsInstall(kRationalFunctionsWindow.ClassName())) return;
  CurveSource source;
  source.name = QStringLiteral("RationalFunctions");
  // Claims a paint call only between Btn_GraphClick setting the flag and the function that clears
  // it, so graphs of other windows are left to their own sources.
  source.applies = [](const PaintCall&) { return !Form22.isNull() && FunctionTermsHandedOver; };
  // The return value says that the term was handled; whether the curve has a value at s.x is told
  // by s.undefined, which makes a gap at poles and holes.
  source.value = [](PaintCall& call, TermState& s) {
    s.undefined = !RationalCurveValue(RationalTermTag(call.term), s.x, s.y);
    return true;
  };
  // The same curves at an x of the caller's choice, without the state of the walk along the term.
  source.valueAt = [](const PaintCall& call, Extended x, Extended& y) {
    return RationalCurveValue(RationalTermTag(call.term), x, y);
  };
  AddCurveSource(std::move(source));

  PainterSection marks;
  marks.order = 12;
  marks.name = QStringLiteral("rational function marks");
  marks.condition = [](const PaintCall&) { return !Form22.isNull(); };
  marks.run = [](PaintCall& call) { DrawRationalMarks(call); };
  AddPainterSection(std::move(marks));
}

// The poles of the report header: each x in five decimals, joined by "  ;  ".
QString RationalPoleText() {
  QStringList poles;
  if (Form22) {
    // The poles are kept as texts, so each is read back into a number to get its five decimals; a
    // text that is no number would count as 0.
    for (const QString& x : Form22->RationalAnalysis.polesX) poles << FormatFixed5(NumberFromText(x).value_or(0));
  }
  return poles.join(QStringLiteral("  ;  "));
}

// Describes the printed report: fill copies the window's lists, pageHeader writes the captions,
// and the three cell entries supply the columns for zeros, extrema and inflection points. The
// poles appear in the header instead of a column.
PrintModeRow RationalPrintMode() {
  PrintModeRow print;
  print.mode = kRationalPrintMode;
  print.report = ReportKind::Rep_3;
  print.fill = [](TForm21&) {
    if (!Form22) return;
    ReportList2 = TrimmedRationalLines(Form22->Lb_Nullstellen);
    ReportList3 = TrimmedRationalLines(Form22->Lb_Hochpunkte);
    ReportList4 = TrimmedRationalLines(Form22->Lb_Wendepunkte);
    ReportList5 = TrimmedRationalLines(Form22->Lb_Pol);
    // The row count is taken from ReportList2 alone, so the lists are filled up with blank lines
    // to the longest one. With 2 zeros and 4 extrema, 4 rows are printed and the last two extrema
    // are not lost.
    const qsizetype rows = std::max({ReportList2.size(), ReportList3.size(), ReportList4.size(), ReportList5.size()});
    for (QStringList* list : {&ReportList2, &ReportList3, &ReportList4, &ReportList5}) {
      while (list->size() < rows) list->append(QString());
    }
  };
  print.rowCount = RowsOf(ReportList2);
  print.pageHeader = [](TForm21& form) {
    SetCentredReportTitle(form, "QRLabel124", QStringLiteral("Rational functions"));
    // May be null when the window has been closed; the captions then keep their fixed words and
    // leave out the values.
    TForm22* w = Form22.data();
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel129"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("f(x) = ") +
                   (w ? kv::RationalFunctionText(w->NumeratorPolynomialText(), w->DenominatorPolynomialText(), false)
                      : QString());
    }
    form.SetCaption(QStringLiteral("QRLabel125"),
                    QStringLiteral("Analysis range from x = ") + (w ? TForm22::RangeText(w->Ed_Von) : QString()) +
                        QStringLiteral(" to x = ") + (w ? TForm22::RangeText(w->Ed_Bis) : QString()));
    form.SetCaption(QStringLiteral("QRLabel140"), QStringLiteral("Asymptote: ") + (w ? w->Lbl_Asymp->text() : QString()));
    form.SetCaption(QStringLiteral("QRLabel145"), QStringLiteral("Poles: ") + RationalPoleText());
    form.SetCaption(QStringLiteral("QRLabel141"), QStringLiteral("Zeros"));
    form.SetCaption(QStringLiteral("QRLabel147"), QStringLiteral("Extrema"));
    form.SetCaption(QStringLiteral("QRLabel149"), QStringLiteral("Inflection points"));
    // The labels are switched off or on explicitly, so the header does not depend on the state
    // they had before.
    QStringList off;
    for (int n : {126, 127, 128, 130, 131, 132, 133, 139, 142, 143, 144, 146, 148, 150, 135, 136, 137, 151, 153, 155})
      off << QStringLiteral("QRLabel%1").arg(n);
    form.SetLabelsEnabled(off, false);
    form.SetLabelsEnabled({"QRLabel125", "QRLabel129", "QRLabel134", "QRLabel140", "QRLabel141", "QRLabel145",
                           "QRLabel147", "QRLabel149", "QRLabel152", "QRLabel154"},
                          true);
  };
  print.c1 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  print.c154 = ListCell(ReportList4);
  return print;
}

// Here s is the slot number that Btn_GraphClick put into SlotNumbers, not the position in the
// list: with f(x) and the asymptote alone, the second entry arrives as 3. The texts are read from
// the window at the time of painting.
QString RationalLegendText(int s) {
  if (!Form22) return QString();
  switch (s) {
    case 0:
      return QStringLiteral("f(x) = ") + Form22->RationalFunctionText();
    case 1:
      return QStringLiteral("1st derivative of f(x) = ") + Form22->RationalFunctionText();
    case 2:
      return QStringLiteral("2nd derivative of f(x) = ") + Form22->RationalFunctionText();
    case 3:
      return QStringLiteral("Asymptote Y = ") + Form22->Lbl_Asymp->text();
    case 4:
      return QStringLiteral("Pole line(s)");
    case 5:
      return QStringLiteral("f1(x) = ") + Form22->NumeratorPolynomialText();
    case 6:
      return QStringLiteral("f2(x) = ") + Form22->DenominatorPolynomialText();
    default:
      return QString();
  }
}

}  // namespace

// Connects the window with the shared registries: its curves and marks, print mode, legend block
// and preset rows. The callbacks registered here look Form22 up when they run, so no window has to
// exist yet.
void RegisterRationalFunctionsWindow() {
  RegisterGraphTopicForm(kRationalFunctionsWindow.windowClass, Form22);
  InstallRationalPainter();
  AddMarkingWindow({kRationalFunctionsWindow.ClassName(), false, {}});
  RegisterPrintMode(RationalPrintMode());

  RegisterLegendBlock({10, [] { return !Form22.isNull(); }, [](Canvas& canvas) {
                         WriteRangeLegend(canvas, Form22->Ed_Von, Form22->Ed_Bis, kRationalSection, RationalLegendText);
                       }});

  GraphPresetRows rows;
  rows.position = 11;
  rows.section = kRationalSection;
  // The row number is ignored: whichever preset row is chosen, example 2 is drawn, with the sender
  // passed on for its colours.
  rows.run = [](int, QObject* sender) {
    if (Form22) Form22->Beispiel2graphisch1Click(sender);
  };
  // Seven, as many as there are curve check boxes, swatches and slots; solidTo and the list of
  // colours go by the same number.
  rows.reloadCount = 7;
  rows.presets = {QStringLiteral("1 Blue, 4 Green, 5 Lime · A.LT.F. · ax Black"),
                  QStringLiteral("1 Green, 4 Red, 5 Yellow · ASLT.F. · ax Blue · noval"),
                  QStringLiteral("1–5 Blue · A.LTGF. · ax Blue"),
                  QStringLiteral("1 Red, 4 Black b, 5 Green · ASLTGFI · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1"),
                       QStringLiteral("Beispiel3graphisch1")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia, 6 Maroon, 7 Yellow");
  rows.solidTo = 7;
  RegisterGraphPresetRows(kRationalFunctionsWindow, OpenForm(Form22), rows);
}

}  // namespace kv
