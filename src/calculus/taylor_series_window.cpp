// The window "Taylor Series" and the rows it registers with the graph window.
#include "calculus/taylor_series_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculus/calculus_fields.h"
#include "calculus/symbolic_library.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/numerics/difference_quotients.h"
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
#include "frames/graph_preset_rows.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/function_building_windows.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed. The legend predicate and the
// preset callback at the end test it before they touch the form.
QPointer<TForm240> Form240;

namespace {

const char kTaylorStartMask[] = "#9999,999;1; ";

// An empty memo gives an empty list. Splitting the empty text would give one empty line, and the
// callers take the number of lines as a number of results.
QStringList TaylorMemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

}  // namespace

// With n = 2 the sentence names the "2nd" derivative and "degrees 2 to" the highest; with n at the
// highest degree it names that one alone. TaylorDrawnLines recognises the sentence by its middle
// words, so a new wording has to be carried over there.
QString TaylorNoDerivativeLine(int n) {
  static const char* const ordinals[] = {"1st", "2nd", "3rd"};
  const QString ordinal = n >= 1 && n <= 3 ? QString::fromLatin1(ordinals[n - 1]) : QStringLiteral("%1th").arg(n);
  const QString degrees = n == kTaylorDegrees ? QStringLiteral("degree %1").arg(n)
                                              : QStringLiteral("degrees %1 to %2").arg(n).arg(kTaylorDegrees);
  return QStringLiteral("The %1 derivative does not exist at the expansion point - %2 not possible").arg(ordinal, degrees);
}

// The list ends at the first line that is too long or a refusal, and what follows is not searched
// for further polynomials. The legend pairs the k-th drawn polynomial with memo line k - 1, so
// skipping a line in the middle would shift every later label.
QStringList TaylorDrawnLines(const QStringList& memoLines) {
  QStringList drawn;
  for (const QString& line : memoLines) {
    if (line.size() > kTaylorDrawnLineLimit || line == QLatin1String(kTaylorRefusal) ||
        line == QLatin1String(kTaylorUndefined) || line == QLatin1String(kTaylorNoSlope) ||
        line.contains(QLatin1String(" derivative does not exist at the expansion point")))
      break;
    drawn << line;
  }
  return drawn;
}

// The order counts: the menus and the input guard come after the controls exist. The mask and the
// first text of the start field are set in FormCreate, which is not called from here.
TForm240::TForm240(QWidget* parent)
    : CalculusWindowFrame({kTaylorSeriesWindow.ObjectName(), QStringLiteral("Taylor Series"), QStringLiteral(" Taylor Series"),
                           kTaylorHelp},
                          parent) {
  SetFormHelpContext(this, kTaylorHelp);
  BuildControls();
  BuildMenus();
  GuardTypedInputs();
}

void TForm240::BuildControls() {
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();

  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("Groupbox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("Y = f(x) ="), function));
  Ed_Formel = NewUpperCaseEdit(function, QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(360);
  Ed_Formel->installEventFilter(this);
  functionRow->addWidget(Ed_Formel, 1);
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* options = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  options->setObjectName(QStringLiteral("Groupbox2"));
  auto* optionsRow = new QHBoxLayout(options);
  optionsRow->addWidget(new QLabel(QStringLiteral("Initial position x ="), options));
  Ed_Start = new MaskEdit(options);
  Ed_Start->setObjectName(QStringLiteral("Ed_Start"));
  Ed_Start->setFixedWidth(90);
  Ed_Start->installEventFilter(this);
  optionsRow->addWidget(Ed_Start);
  optionsRow->addStretch(1);
  middle->addWidget(options, 1);
  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox3"));
  auto* displayRow = new QHBoxLayout(display);
  Chb_Alles = NewCheckBox(display, "Chb_Alles", "Show Taylor functions", true);
  displayRow->addWidget(Chb_Alles);
  middle->addWidget(display, 1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox4"));
  auto* resultsLayout = new QVBoxLayout(results);
  resultsLayout->addWidget(new QLabel(QStringLiteral("Taylor functions"), results));
  Memo1 = new QPlainTextEdit(results);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setMinimumHeight(130);
  Memo1->installEventFilter(this);
  resultsLayout->addWidget(Memo1);
  root->addWidget(results, 1);

  Image3 = AddButtonRow(QStringLiteral("Image3"),
                        {{&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }},
                         {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
                         {&Btn_Abbruch, "Btn_Abbruch", "Cl&ose", [this] { close(); }}});
  // Tab leads from the start position to the formula, although the formula is created first and
  // stands above it.
  setTabOrder(Ed_Start, Ed_Formel);
}

void TForm240::BuildMenus() {
  AddMenuBar();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  // The numerical examples use the slot without an argument. The graphical ones need the clicked
  // item, because SetExampleColours takes it. Their object names appear again in
  // RegisterTaylorWindow, so a rename has to be made in both places.
  AddItemRows<TForm240>(examples, {
      {"Beispiel1numerisch1", "Example &1 numerically", &TForm240::Beispiel1numerisch1Click},
      {"Beispiel2numerisch1", "Example &2 numerically", &TForm240::Beispiel2numerisch1Click},
      {},
      {"Beispiel1graphisch1", "Example &1 graphically", nullptr, &TForm240::Beispiel1graphisch1Click},
      {"Beispiel2graphisch1", "Example &2 graphically", nullptr, &TForm240::Beispiel2graphisch1Click},
  });
  AddLayoutItems(QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"));
  AddPrintHelpAndClose(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken1"), {}, [this] { Hilfe1Click(); },
                       [this] { close(); });
}

// The names in the layout call are the object names given in BuildControls. The mask is set before
// the text, and the alignment comes last because it works on the text already entered.
void TForm240::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Memo1"});
  ActiveSection = kTaylorSection;
  SaveSectionStyles();
  SetDecimalEditMasks({Ed_Start}, QString::fromLatin1(kTaylorStartMask));
  Ed_Start->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero({Ed_Start});
}

// ---- Calculate and Graph --------------------------------------------------------------------------------

void TForm240::Btn_BerechnenClick() {
  // A refused formula or start leaves no series of the input before.
  Memo1->clear();
  // Only a refused formula or start position turns this false, and Btn_GraphClick then opens no
  // graph. A refused series leaves it true, so f itself can still be drawn.
  calculationOk_ = true;
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgError);
    calculationOk_ = false;
    return;
  }
  // The command wants capitals and "." as separator, so "0,5*x" becomes "0.5*X" before the names
  // are mapped. A comma left in would read as the separator between the arguments of TAYLOR. The
  // typed formula stays unchanged for the slope estimate below.
  QString working = formula.toUpper();
  working.replace(u',', u'.');
  working = MapSymbolicNames(working, SymbolicNames::Outbound);
  const std::optional<double> x0Value = ReadFieldNumber(Ed_Start);
  if (!x0Value) {
    calculationOk_ = false;
    return;
  }
  Memo1->clear();
  // An earlier refusal may have left the memo wrapping, so scrolling is switched on again for each
  // calculation.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A refusal is one sentence: it wraps at the memo's edge, where the polynomials scroll.
  const auto refuse = [this](const char* text) {
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->appendPlainText(QString::fromLatin1(text));
  };
  // Where f has no derivative the series does not exist: say so instead of calling the formula too complex.
  RadianMode = 1;
  const SlopeEstimate slope = EstimateSlope(
      [&formula](Extended x) {
        BracketCountValid = 0;
        return EvaluateFormula(formula, 0, x);
      },
      *x0Value);
  // Clears what the trial evaluations around the start position may have left in this global flag;
  // the decision below rests on slope.kind alone.
  FormulaError = false;
  // A slope lost in f's rounding still has its series (the symbolic one needs no quotients).
  if (slope.kind != SlopeKind::Defined && slope.kind != SlopeKind::Uncertain) {
    refuse(slope.kind == SlopeKind::Undefined ? kTaylorUndefined : kTaylorNoSlope);
    return;
  }
  // The text of the field is sent, not the double read above, so no binary rounding gets into the
  // expansion point. "1,500" is trimmed to "1,5" and then sent as "1.5".
  const QString start = StripBlanks(Ed_Start->Text());
  // The aligned field reads "0,000": the number is sent without the places the mask filled in.
  const QString x0 = TrimDecimals(start).replace(u',', u'.');
  // Each pass asks for the whole polynomial of degree n, not for one more term, so memo line n
  // holds degree n. A stop at n = 3 keeps the lines for degrees 1 and 2. kTaylorDegrees has to
  // stay within kSymbolicTaylorMaxOrder, the highest degree a command may ask.
  for (int n = 1; n <= kTaylorDegrees; ++n) {
    // The three arguments are filled in by one call, so a "%" sequence inside the formula could
    // not be taken for a placeholder.
    const SymbolicAnswer answer =
        SymbolicCalculate(QStringLiteral("TAYLOR(%1,x,%2,%3)").arg(working, x0, QString::number(n)));
    // The call has shown that the helper failed; the formula itself was not refused.
    if (answer.status == SymbolicStatus::HelperFailed) return;
    // A kink of a higher derivative: the degrees below stand, the next derivative does not exist.
    if (answer.status == SymbolicStatus::NoDerivative) {
      // The Latin-1 bytes are a temporary that lives until this statement ends; refuse copies them
      // into a QString before that.
      refuse(TaylorNoDerivativeLine(n).toLatin1().constData());
      return;
    }
    if (answer.result <= 0 || answer.status != SymbolicStatus::Ok || answer.text.trimmed().isEmpty()) {
      refuse(kTaylorRefusal);
      if (answer.status == SymbolicStatus::TooLong) ShowCatalogMessage(110);
      return;
    }
    QString shown = MapSymbolicNames(answer.text.toUpper().trimmed(), SymbolicNames::Inbound).trimmed().toUpper();
    // The separator is changed only for display, after the names are mapped back: "0.5*X" appears
    // as "0,5*X". The graph is later given the line in this form.
    if (DecimalComma) shown.replace(u'.', u',');
    Memo1->appendPlainText(shown);
  }
}

// With the box ticked the series is calculated anew, so the curves belong to the formula and start
// position now in the fields. Without it only f is handed over, even if the memo still shows
// polynomials.
void TForm240::Btn_GraphClick() {
  calculationOk_ = true;
  if (Chb_Alles->isChecked()) Btn_BerechnenClick();
  if (!calculationOk_) return;
  FunctionTerms = {Ed_Formel->text().trimmed()};
  SlotNumbers.clear();
  const QStringList lines = TaylorMemoLines(Memo1);
  // A single line adds no curve; it may be just the refusal at degree 1. A refusal at degree 2
  // leaves two lines, and TaylorDrawnLines passes on the first.
  if (Chb_Alles->isChecked() && lines.size() >= 2) {
    for (const QString& line : TaylorDrawnLines(lines)) {
      FunctionTerms << line;
      // One entry per polynomial and none for f, so SlotNumbers is one shorter than FunctionTerms.
      SlotNumbers << QStringLiteral("0");
    }
  }
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  // The callback empties the handover again. The lists must stay filled while the graph is drawn,
  // since the legend counts its rows by FunctionTerms. RadianMode and EqualScaling are left as set
  // here.
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
    SlotNumbers.clear();
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm240::ResetStart() {
  SetDecimalEditMasks({Ed_Start}, QString::fromLatin1(kTaylorStartMask));
  Ed_Start->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero({Ed_Start});
}

void TForm240::Beispiel1numerisch1Click() {
  ResetStart();
  Ed_Formel->setText(QStringLiteral("SIN(X)*COS(X-1)"));
  Btn_BerechnenClick();
}

// At 0 the value is -1/8 and the slope 1/8, so degree 1 is X/8-1/8. Degree 2 adds 2*X^2. The cubic
// term is zero, so degree 3 repeats the polynomial of degree 2.
void TForm240::Beispiel2numerisch1Click() {
  ResetStart();
  Ed_Formel->setText(QStringLiteral("2*SIN(X)^2+(X-1)/8"));
  Btn_BerechnenClick();
}

// The box is ticked because Btn_GraphClick calculates the series only then, and all fields are
// filled before that call since it reads them. The section styles are restored last, also when no
// graph was opened.
void TForm240::RunGraphicalExample(QObject* Sender, const QString& formula) {
  ExampleRunning = 1;
  SetExampleColours(Sender);
  Chb_Alles->setChecked(true);
  ResetStart();
  Ed_Formel->setText(formula);
  Btn_GraphClick();
  RestoreSectionStyles();
}

void TForm240::Beispiel1graphisch1Click(QObject* Sender) { RunGraphicalExample(Sender, QStringLiteral("SIN(X)+X")); }

void TForm240::Beispiel2graphisch1Click(QObject* Sender) { RunGraphicalExample(Sender, QStringLiteral("X-COS(1+X)")); }

// Started from the preset rows of the graph window. Unlike the menu examples it sets no example
// colours and restores no styles.
void TForm240::RunTaylorLayoutExample() {
  ExampleRunning = 1;
  ShowGraphText = 1;
  Chb_Alles->setChecked(true);
  ResetStart();
  Ed_Formel->setText(QStringLiteral("(SIN(X)+COS(X))/5"));
  Btn_GraphClick();
  ShowGraphText = 0;
}

// ---- Keys and events --------------------------------------------------------------------------------

bool TForm240::eventFilter(QObject* watched, QEvent* event) {
  // The read-only memo passes the focus on to the top panel if that can take it. The event itself
  // is not swallowed, so the memo still handles its own focus change.
  if (watched == Memo1 && event->type() == QEvent::FocusIn) {
    if (Pan_Oben->focusPolicy() != Qt::NoFocus && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    return false;
  }
  if (watched != Ed_Formel && watched != Ed_Start) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        (watched == Ed_Start ? static_cast<QWidget*>(Ed_Formel) : Ed_Start)->setFocus(Qt::TabFocusReason);
        return true;
      }
      // With the point as separator, a typed comma goes in as a point. Using insert keeps the
      // cursor position and replaces a selection, as normal typing does.
      if (watched == Ed_Formel && !DecimalComma && key->text() == QStringLiteral(",")) {
        Ed_Formel->insert(QStringLiteral("."));
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (watched == Ed_Start) SelectAllMaskEdit(watched);
      break;
    case QEvent::FocusOut:
      // Aligned on leaving the field, so a partly filled mask is put in order before the text is
      // used elsewhere.
      if (watched == Ed_Start) AlignMaskEditTexts({Ed_Start});
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Rows of the frames ---------------------------------------------------------------------------------

namespace {

// The colours of the polynomial rows 3 to 8; later rows keep the last.
TColor TaylorRowColour(int row) {
  // Row 3, the first polynomial, takes entry 1 and row 8 entry 6; row 9 is clamped to 6 as well.
  // Entry 0 would serve only rows up to 2.
  static const TColor colours[] = {0x000000, 0xFF0000, 0x008000, 0x800080, 0xFF00FF, 0x800000, 0x000080};
  return colours[std::clamp(row - 2, 0, 6)];
}

// The form is used without a null test here; the predicate registered with this painter makes that
// test. The texts come from the live fields, not from copies made when the graph was opened.
void WriteTaylorLegend(Canvas& canvas) {
  TForm240* form = Form240.data();
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.FontColor = clBlack;
  canvas.TextOut(55, 12, QStringLiteral("Initial position x = ") + form->Ed_Start->Text().trimmed());
  DrawLegendLineKey(canvas, 1);
  WriteLegendText(canvas, 1, QStringLiteral("f(x) = ") + form->Ed_Formel->text().trimmed());
  const QStringList lines = TaylorMemoLines(form->Memo1);
  for (int k = 1; k < FunctionTerms.size() && k - 1 < lines.size(); ++k) {
    const QString& line = lines[k - 1];
    if (line.size() > kTaylorDrawnLineLimit) break;
    const int row = k + 2;
    canvas.Pen.Color = canvas.FontColor = TaylorRowColour(row);
    DrawLegendLineKey(canvas, row);
    WriteLegendText(canvas, row, QStringLiteral("f(x) = ") + line.trimmed());
  }
  canvas.FontColor = clBlack;
}

}  // namespace

// The callbacks look up Form240 when they run, not when they are registered, so the window need
// not exist yet at this point.
void RegisterTaylorWindow() {
  RegisterGraphTopicForm(kTaylorSeriesWindow.ClassName(), Form240);
  RegisterLegendBlock({15, [] { return !Form240.isNull(); }, WriteTaylorLegend});

  GraphPresetRows rows;
  rows.position = 21;
  rows.section = kTaylorSection;
  rows.run = [](int, QObject*) {
    if (Form240) Form240->RunTaylorLayoutExample();
  };
  rows.reloadCount = 1;
  rows.presets = {QStringLiteral("1 Red · ..LT.F. · ax Blue"), QStringLiteral("1 Green · ASLT.F. · ax Blue · noval"),
                  QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"), QStringLiteral("1 Blue · ASLTGF. · ax Black")};
  // These must match the object names given to the two graphical items in BuildMenus.
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  rows.colours = QStringLiteral("1 Blue");
  rows.solidTo = 1;
  RegisterGraphPresetRows(kTaylorSeriesWindow, OpenForm(Form240), rows);
}

}  // namespace kv
