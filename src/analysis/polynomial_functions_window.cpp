// The window "Polynomial functions" and its rows with the graph and the report window.
#include "analysis/polynomial_functions_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/analysis_graph_rows.h"
#include "analysis/analysis_run.h"
#include "analysis/analysis_state.h"
#include "analysis/polynomial_files.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/types.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "platform/file_dialogs.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed. The graph source, the legend block
// and the report sheet below test it before they read the window.
QPointer<TForm87> Form87;

namespace {

// The same mask that the file parser checks against, so a coefficient accepted from a file also
// fits its field.
const QString kArithmeticFieldMask = QString::fromLatin1(kPolynomialCoefficientMask);
constexpr int kArithmeticMemoWidth = 600;
constexpr TColor kMemoColour = 14606302;

// The display boxes: caption, function term and slot number, in the order of PolynomialCurve.
struct DisplayCurveRow {
  const char* name;
  const char* caption;
  const char* term;
  const char* slot;
};
// Indexed by PolynomialCurve, so a row may not move without the enum. Term and slot number count
// differently: the sum is term X3 but slot 5, while the product is X4 and slot 2.
// PolynomialCurveValue goes by the term, ArithmeticLegendText by the slot.
constexpr DisplayCurveRow kDisplayCurveRows[kPolynomialCurveCount] = {
    {"Chb_Polynom1", "Polyn. 1", "X1", "0"}, {"Chb_Polynom2", "Polyn. 2", "X2", "1"},
    {"Chb_Produkt", "Product", "X4", "2"},   {"Chb_Quotient", "Quotient", "X5", "3"},
    {"Chb_Rest", "Remainder", "X6", "4"},    {"Chb_Summe", "Sum", "X3", "5"},
};
// The order in which the Graph command hands the ticked curves over.
constexpr PolynomialCurve kHandOverOrder[] = {kCurveA, kCurveB, kCurveSum, kCurveProduct, kCurveQuotient,
                                              kCurveRemainder};

TopicWindowRow PolynomialRow() {
  TopicWindowRow row = NamedTopicWindowRow(kPolynomialFunctionsWindow, QStringLiteral("Polynomial functions"),
                                           QStringLiteral(" Polynomials"));
  row.statusMoments = kStatusAtActivation | kStatusAtPaint;
  row.styleSection = kPolynomialSection;
  row.helpContext = kPolynomialHelp;
  row.printMode = kPolynomialPrintMode;
  row.report = ReportKind::Rep_2;
  row.layoutMode = 1;
  row.layoutShift = 20;
  row.layoutExtraHeight = 0;
  row.layoutNames = {QStringLiteral("bsSkinMainMenuBar1"), QStringLiteral("Btn_Loeschen"), QStringLiteral("Btn_Graph"),
                     QStringLiteral("Btn_Berechnen"), QStringLiteral("Btn_Fertig")};
  for (int i = 1; i <= 43; ++i) row.layoutNames << QStringLiteral("Label%1").arg(i);
  // Image1 to Image6 are the labels that BuildControls puts beside the display boxes. Image7 is
  // the help picture and stays out of the swatches.
  for (int i = 1; i <= 6; ++i) row.swatches << QStringLiteral("Image%1").arg(i);
  return row;
}

}  // namespace

TForm87::TForm87(QWidget* parent) : TopicWindowFrame(PolynomialRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm87::~TForm87() = default;

// Lists a8 down to a0, then b8 down to b0, so a position is not an exponent: b8 stands at index 9.
// The tab order and the kept values both use this order.
QList<MaskEdit*> TForm87::CoefficientFields() const {
  QList<MaskEdit*> fields;
  for (int k = 8; k >= 0; --k) fields << a_[std::size_t(k)];
  for (int k = 8; k >= 0; --k) fields << b_[std::size_t(k)];
  return fields;
}

QStringList TForm87::MemoLines(const QPlainTextEdit* memo) {
  // Splitting an empty text would give one empty line, so an empty memo is answered with an empty
  // list. The line count in Ausdrucken1Click and the first line tested in Btn_GraphClick depend on
  // that.
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TForm87::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  // Labels are named by the order of their creation: a8 is Label1, b8 Label2, b0 Label18, the two
  // polynomial names are Label19 and Label20, and the memo captions Label21 to Label24. A label
  // inserted earlier would rename all that follow, and the layout row refers to labels by these
  // names.
  int labelNumber = 0;
  const auto label = [&labelNumber](QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label%1").arg(++labelNumber));
    return l;
  };

  auto* coefficients = new QGroupBox(
      QStringLiteral("Polynomials of form A(x) = a8*X^8+a7*X^7+a6*X^6+a5*X^5+a4*X^4+a3*X^3+a2*X^2+a1*X+a0"), Pan_Oben);
  coefficients->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(coefficients);
  // Column 0 is left for the polynomial names, so the coefficient of X^k stands in column 9 - k:
  // a8 in column 1, a0 in column 9. Captions take rows 0 and 2, the fields rows 1 and 3.
  for (int k = 8; k >= 0; --k) {
    grid->addWidget(label(coefficients, QStringLiteral("a%1").arg(k)), 0, 9 - k, Qt::AlignCenter);
    grid->addWidget(label(coefficients, QStringLiteral("b%1").arg(k)), 2, 9 - k, Qt::AlignCenter);
  }
  QLabel* firstName = label(coefficients, QStringLiteral("Polynomial 1: A(x) ="));
  QLabel* secondName = label(coefficients, QStringLiteral("Polynomial 2: B(x) ="));
  HintEmptyCountsAsZero({firstName, secondName});
  grid->addWidget(firstName, 1, 0);
  grid->addWidget(secondName, 3, 0);
  for (int k = 8; k >= 0; --k) {
    for (const bool second : {false, true}) {
      auto* field = new MaskEdit(coefficients);
      field->setObjectName(QStringLiteral("Ed_%1_%2").arg(second ? u'B' : u'A').arg(k));
      // Wide enough for the mask's widest values, five digits or a sign and four before the point.
      field->setFixedWidth(std::max(64, FieldWidthForTexts(field, {QStringLiteral("99999") + DecimalSeparatorChar() + "999",
                                                                    QStringLiteral("-9999") + DecimalSeparatorChar() + "999"})));
      field->setAlignment(Qt::AlignRight);
      field->setAccessibleName(QStringLiteral("%1%2").arg(QChar(second ? u'b' : u'a')).arg(k));
      HintEmptyCountsAsZero({field});
      // Tags run in the order of CoefficientFields, starting at 1: a8 gets 9 - 8 = 1, a0 gets 9,
      // b8 gets 18 - 8 = 10 and b0 gets 18.
      SetFieldTag(field, (second ? 18 : 9) - k);
      (second ? b_ : a_)[std::size_t(k)] = field;
      grid->addWidget(field, second ? 3 : 1, 9 - k);
    }
  }
  grid->addWidget(NewEmptyCountsAsZeroLabel(coefficients), 4, 0, 1, 10);
  top->addWidget(coefficients);

  auto* middle = new QHBoxLayout;
  auto* results = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  results->setObjectName(QStringLiteral("GroupBox2"));
  auto* resultGrid = new QGridLayout(results);
  QFont bold = font();
  bold.setBold(true);
  // Builds one result row, caption and read-only memo. The height follows from the number of lines
  // asked for and the line spacing of the bold font, so with a spacing of 15 pixels the product's
  // three lines give 8 + 45 = 53.
  const auto memo = [&](const char* name, const char* caption, int row, int lines) {
    resultGrid->addWidget(label(results, QString::fromLatin1(caption)), row, 0, Qt::AlignTop);
    auto* m = new QPlainTextEdit(results);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setFocusPolicy(Qt::NoFocus);
    // The results come already broken into lines that were measured for this width, so the memo
    // must not wrap them a second time.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setFont(bold);
    m->setFixedSize(kArithmeticMemoWidth, 8 + lines * QFontMetrics(bold).lineSpacing());
    QPalette palette = m->palette();
    palette.setColor(QPalette::Base, ToQColor(kMemoColour));
    m->setPalette(palette);
    resultGrid->addWidget(m, row, 1);
    return m;
  };
  // On screen the quotient in Memo8 comes before the remainder in Memo7. The report's list of
  // memos keeps the same order, against the numbering.
  Memo5 = memo("Memo5", "Sum:", 0, 2);
  Memo6 = memo("Memo6", "Product:", 1, 3);
  Memo8 = memo("Memo8", "Quotient:", 2, 2);
  Memo7 = memo("Memo7", "Remainder:", 3, 2);
  middle->addWidget(results);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox3"));
  auto* displayGrid = new QGridLayout(display);
  for (int i = 0; i < kPolynomialCurveCount; ++i) {
    QCheckBox* box = NewOptionBox(display, kDisplayCurveRows[i].name, kDisplayCurveRows[i].caption);
    boxes_[std::size_t(i)] = box;
    auto* swatch = new QLabel(display);
    swatch->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    swatch->setFixedSize(40, 16);
    displayGrid->addWidget(box, i, 0);
    displayGrid->addWidget(swatch, i, 1);
  }
  displayGrid->setRowStretch(kPolynomialCurveCount, 1);
  // These members are second names for the entries of boxes_, not further boxes, so a change
  // through either is seen by both.
  Chb_Polynom1 = boxes_[kCurveA];
  Chb_Polynom2 = boxes_[kCurveB];
  Chb_Produkt = boxes_[kCurveProduct];
  Chb_Quotient = boxes_[kCurveQuotient];
  Chb_Rest = boxes_[kCurveRemainder];
  Chb_Summe = boxes_[kCurveSum];
  middle->addWidget(display);
  top->addLayout(middle);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  Image7 = NewHelpPicture(this, QStringLiteral("Image7"));
  buttons->addWidget(Image7);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  // The lambda drops the bool result, which only a caller such as Btn_GraphClick needs.
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  const QList<MaskEdit*> fields = CoefficientFields();
  // Chains each field to the one before it, so Tab runs from a8 through a0 and b8 to b0.
  for (qsizetype i = 1; i < fields.size(); ++i) setTabOrder(fields[i - 1], fields[i]);
  NumberFieldRow row;
  row.fields = fields;
  row.mask = kArithmeticFieldMask;
  row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  // Closes the circle: after b0 comes a8 again. For the other fields no special successor is
  // named.
  row.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_B(0) ? Ed_A(8) : nullptr; };
  AddNumberFields(std::move(row));
}

void TForm87::BuildMenus() {
  AddCloseItem();
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("&Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("&Save"), [this] { Speichern1Click(); });
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1 numerically"), [this] { Beispiel1Click(); });
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &2 numerically"), [this] { Beispiel3Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel2Click(Item(QStringLiteral("Beispiel2"))); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel4Click(Item(QStringLiteral("Beispiel4"))); });
  AddExamplesII();
  AddPrintMenu();
  // The preview first checks the product's length.
  if (QAction* preview = Item(QStringLiteral("Drucken1"))) {
    // Removes the connections from this action to this window, so that a click runs the check in
    // Ausdrucken1Click and not the frame's own handler as well.
    disconnect(preview, &QAction::triggered, this, nullptr);
    connect(preview, &QAction::triggered, this, [this] { Ausdrucken1Click(); });
  }
  AddHelpItem();
}

void TForm87::StartState() {
  const QList<MaskEdit*> fields = CoefficientFields();
  AlignMaskEditTextsOrZero(fields);
  // Curves and graph stay locked until a calculation has found out which of them exist.
  for (QCheckBox* box : boxes_) box->setEnabled(false);
  Btn_Graph->setEnabled(false);
  // Taken after the alignment, so the kept texts have the same form as the later ones and an
  // untouched window shows no difference.
  keptValues_ = FieldValues();
}

QStringList TForm87::FieldValues() const {
  return HeldValues(CoefficientFields());
}

// Guards whatever would discard the coefficients: closing, opening a file and the examples. The
// focused field is left and the texts are aligned first, so that a value still being typed counts
// and mere formatting does not. Speichern1Click serves as the save step and reports false when the
// dialog is cancelled or the writing fails.
bool TForm87::MayReplaceTypedValues() {
  LeaveFocusedField();
  AlignMaskEditTexts(CoefficientFields());
  if (!TypedValuesDiffer(FieldValues(), keptValues_)) return true;
  return AskToSaveTypedValues([this] { return Speichern1Click(); });
}

void TForm87::closeEvent(QCloseEvent* event) {
  // During a calculation the question is skipped and the frame's closeEvent decides alone.
  // Otherwise a refusal ignores the event, which keeps the window open.
  if (!CalculationRunning() && !MayReplaceTypedValues()) {
    event->ignore();
    return;
  }
  TopicWindowFrame::closeEvent(event);
}

void TForm87::FocusTopPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm87::BitBtn1Click() {
  // Clears fields and results but leaves keptValues_ alone, so a caller that fills in new
  // coefficients has to renew it afterwards. The display boxes are only disabled here; their ticks
  // stay as they were.
  Btn_Graph->setEnabled(false);
  const QList<MaskEdit*> fields = CoefficientFields();
  for (MaskEdit* field : fields) field->SetText(QString());
  AlignMaskEditTextsOrZero(fields);
  for (QPlainTextEdit* memo : {Memo5, Memo6, Memo8, Memo7}) memo->clear();
  for (QCheckBox* box : boxes_) box->setEnabled(false);
}

// The index of the result is the exponent, so c[3] belongs to X^3, unlike the falling order of
// CoefficientFields. A blank field counts as 0. The first field that gives no number ends the
// reading with nullopt, and callers then stop without a partly filled polynomial.
std::optional<PolynomialCoeffs> TForm87::ReadCoefficients(bool second) const {
  PolynomialCoeffs c{};
  for (int k = 0; k < 9; ++k) {
    const std::optional<double> value = ReadFieldNumber(second ? Ed_B(k) : Ed_A(k), BlankField::Zero);
    if (!value) return std::nullopt;
    c[std::size_t(k)] = *value;
  }
  return c;
}

// The counterpart of MemoLines, which splits at the same character and so gets these lines back.
void TForm87::ShowMemo(QPlainTextEdit* memo, const QStringList& lines) { memo->setPlainText(lines.join(QLatin1Char('\n'))); }

// Returns true only when both polynomials could be read and the results are stored. On false the
// memos are empty, while the stored coefficient lists still belong to the last successful
// calculation, so Btn_GraphClick must not go on.
bool TForm87::Btn_BerechnenClick() {
  // Finishes the entry in the field that has the focus before its text is read.
  LeaveFocusedField();
  // A refused coefficient leaves no result of the coefficients before.
  for (QPlainTextEdit* memo : {Memo5, Memo6, Memo7, Memo8}) memo->clear();
  const std::optional<PolynomialCoeffs> a = ReadCoefficients(false);
  if (!a) return false;
  const std::optional<PolynomialCoeffs> b = ReadCoefficients(true);
  if (!b) return false;
  for (QCheckBox* box : boxes_) box->setEnabled(true);
  // An empty coefficient was read as 0 and shows it now.
  AlignMaskEditTextsOrZero(CoefficientFields());
  Btn_Graph->setEnabled(true);

  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // The lines are broken by the same bold font that the memos use, and 8 pixels less than the memo
  // is wide: 600 - 8 = 592. Changing the font in one place only would make the breaks wrong.
  const PolynomialArithmetic r = CalculatePolynomials(
      *a, *b, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); }, Memo5->width() - 8);
  ShowMemo(Memo5, r.sum);
  ShowMemo(Memo6, r.product);
  ShowMemo(Memo8, r.quotient);
  ShowMemo(Memo7, r.remainder);
  // Narrows the boxes to the curves this result really has.
  for (int i = 0; i < kPolynomialCurveCount; ++i) boxes_[std::size_t(i)]->setEnabled(r.enabled[std::size_t(i)]);
  Btn_Graph->setEnabled(r.graphEnabled);
  // These lists outlive the call, because PolynomialCurveValue reads them for every point of the
  // graph. Sum and product are indexed by exponent; quotient and remainder need a list of
  // exponents beside their coefficients.
  SumCoeffs = r.sumCoeffs;
  ProductCoeffs = r.productCoeffs;
  QuotientCoeffs = r.quotientCoeffs;
  QuotientExponents = r.quotientExponents;
  RemainderCoeffs = r.remainderCoeffs;
  RemainderExponents = r.remainderExponents;
  return true;
}

void TForm87::Btn_GraphClick() {
  // Calculates anew on each call, so the curves fit what the fields hold now and not an older
  // result.
  if (!Btn_BerechnenClick()) return;
  const auto first = [](const QPlainTextEdit* memo) { return MemoLines(memo).value(0); };
  const QString notPossible = QString::fromLatin1(kCalculationNotPossible);
  // A sum and a product that are both 0 mean that both polynomials are 0, and without a possible
  // division no curve is left to draw.
  if (first(Memo5) == u"0" && first(Memo6) == u"0" && first(Memo8) == notPossible && first(Memo7) == notPossible) return;
  // Without any tick the first polynomial is chosen, or the second if the first has no curve, so
  // the graph does not open empty.
  const bool anyTicked = std::any_of(boxes_.begin(), boxes_.end(), [](const QCheckBox* b) { return b->isChecked(); });
  if (!anyTicked) {
    if (Chb_Polynom1->isEnabled())
      Chb_Polynom1->setChecked(true);
    else if (Chb_Polynom2->isEnabled())
      Chb_Polynom2->setChecked(true);
  }
  const std::optional<PolynomialCoeffs> a = ReadCoefficients(false);
  // B is not read once A has failed, so one click does not go on to a second refused field.
  const std::optional<PolynomialCoeffs> b = a ? ReadCoefficients(true) : std::nullopt;
  if (!a || !b) return;
  Polynomial1Coeffs = *a;
  Polynomial2Coeffs = *b;

  // FunctionTerms and SlotNumbers run in parallel: position t means the same curve in both. With
  // Polyn. 1 and Sum ticked they hold X1, X3 and 0, 5. Both are emptied first, so nothing of an
  // earlier handover remains.
  FunctionTerms.clear();
  SlotNumbers.clear();
  for (PolynomialCurve curve : kHandOverOrder) {
    if (!boxes_[std::size_t(curve)]->isChecked()) continue;
    FunctionTerms << QString::fromLatin1(kDisplayCurveRows[curve].term);
    SlotNumbers << QString::fromLatin1(kDisplayCurveRows[curve].slot);
  }
  QStringList aTexts, bTexts;
  // The highest power comes first, as in the report, because TypedPolynomialText gets its texts in
  // that order in both places.
  for (int k = 8; k >= 0; --k) {
    aTexts << Ed_A(k)->Text();
    bTexts << Ed_B(k)->Text();
  }
  LegendTextA = TypedPolynomialText(aTexts);
  LegendTextB = TypedPolynomialText(bTexts);
  // A result may be spread over several memo lines, while the legend needs it as one text.
  LegendTextSum = JoinedResultText(MemoLines(Memo5));
  LegendTextProduct = JoinedResultText(MemoLines(Memo6));
  LegendTextQuotient = JoinedResultText(MemoLines(Memo8));
  LegendTextRemainder = JoinedResultText(MemoLines(Memo7));

  // From here on the curve source installed below answers for the terms, so the coefficients and
  // lists above must be complete by now.
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  // The function passed along takes the handover back. Without it, the curve source would still
  // claim terms of this window for a graph that comes from elsewhere.
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
    SlotNumbers.clear();
  });
}

void TForm87::ffnen1Click() {
  // The file replaces both polynomials: typed coefficients are saved or given up first.
  if (!MayReplaceTypedValues()) return;
  FileDialogRequest request;
  request.title = QStringLiteral("Open file");
  request.filter = QStringLiteral("Files *.pnm|*.pnm");
  request.folder = DataPath(QStringLiteral("Files"));
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return;
  const PolynomialFileReading reading = ReadPolynomialFile(name);
  // The file is read and checked completely before BitBtn1Click clears anything, so a refused file
  // leaves the fields and results as they were.
  if (!reading.contents) {
    ShowPlainMessage(PolynomialFileMessage(reading.problem, name), MsgError);
    return;
  }
  PolynomialFileLines = reading.lines;
  BitBtn1Click();
  for (int k = 0; k < 9; ++k) {
    SetTextOrUnmasked(Ed_A(k), reading.contents->fields[std::size_t(k)]);
    // The nine coefficients of B follow those of A: b3 stands at index 9 + 3 = 12, the 13th line
    // of the file.
    SetTextOrUnmasked(Ed_B(k), reading.contents->fields[std::size_t(9 + k)]);
  }
  AlignMaskEditTextsOrZero(CoefficientFields());
  // Coefficients from a file count as saved, so closing right after opening asks nothing.
  keptValues_ = FieldValues();
}

// Returns true only once the file is written. Each other way out gives false, which tells the
// question in MayReplaceTypedValues that the typed values are not saved.
bool TForm87::Speichern1Click() {
  LeaveFocusedField();
  const std::optional<PolynomialCoeffs> a = ReadCoefficients(false);
  if (!a) return false;
  const std::optional<PolynomialCoeffs> b = ReadCoefficients(true);
  if (!b) return false;
  AlignMaskEditTextsOrZero(CoefficientFields());
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save file");
  request.filter = QStringLiteral("Files *.pnm|*.pnm");
  request.folder = DataPath(QStringLiteral("Files"));
  request.fileName = QStringLiteral("*.pnm");
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return false;
  // An existing file is replaced only after a "Yes"; any other answer ends the command with
  // nothing written.
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return false;
  const QStringList lines = PolynomialFileText(*a, *b);
  if (!WritePolynomialFile(name, lines)) {
    ShowPlainMessage(QStringLiteral("File %1 could not be written. The old file is kept !").arg(QFileInfo(name).fileName()),
                     MsgError);
    return false;
  }
  PolynomialFileLines = lines;
  // Renewed only after the writing succeeded, so after a failure the values still count as typed.
  keptValues_ = FieldValues();
  return true;
}

void TForm87::Ausdrucken1Click() {
  // The sheet has five labels for the product, so a sixth line would find no place. A message is
  // shown then instead of the preview.
  if (MemoLines(Memo6).size() > 5) {
    ShowCatalogMessage(159, {}, MsgInformation);
    return;
  }
  Drucken1Click();
}

// ---- Examples -----------------------------------------------------------------------------------------

namespace {

// Coefficients stand by rising exponent, and the initialisers below leave out the high ones, which
// then are 0. The first A, {1, 2, 0, 2, -4}, is -4*X^4+2*X^3+2*X+1.
struct ArithmeticExample {
  std::array<double, 9> a;  // a0 … a8
  std::array<double, 9> b;
};
const ArithmeticExample kArithmeticExamples[2] = {
    {{1, 2, 0, 2, -4}, {-2, -5, 4, 3}},
    {{0, 1, -4, 2}, {1, -3, -2, -1, -3}},
};

}  // namespace

void TForm87::RunExample(int example) {
  BitBtn1Click();
  const ArithmeticExample& e = kArithmeticExamples[example];
  for (int k = 0; k < 9; ++k) {
    // A coefficient of 0 needs no entry, since BitBtn1Click has just cleared its field and the
    // alignment below treats the empty ones.
    if (e.a[std::size_t(k)] != 0) Ed_A(k)->SetText(ShortText(e.a[std::size_t(k)]));
    if (e.b[std::size_t(k)] != 0) Ed_B(k)->SetText(ShortText(e.b[std::size_t(k)]));
  }
  AlignMaskEditTextsOrZero(CoefficientFields());
  // Example values are not typed ones, so the next example or closing the window does not ask
  // about them.
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
}

void TForm87::Beispiel1Click() {
  if (!MayReplaceTypedValues()) return;
  RunExample(0);
  FocusTopPanel();
}

// The numbers in the names do not follow the examples: Beispiel1 and Beispiel2 use the first pair
// of polynomials, Beispiel3 and Beispiel4 the second.
void TForm87::Beispiel3Click() {
  if (!MayReplaceTypedValues()) return;
  RunExample(1);
  FocusTopPanel();
}

// Runs an example through the same path as the Graph command, inside a frame of shared flags. The
// flags and colours have to be set before Btn_GraphClick and taken back after it, so that they
// reach the example's graph. An example that the question stops has not yet touched any of them.
void TForm87::RunGraphicExample(QObject* sender, int example, QCheckBox* third, bool showText) {
  // The example replaces both polynomials: typed coefficients are saved or given up first.
  if (!MayReplaceTypedValues()) return;
  ExampleRunning = 1;
  if (showText) ShowGraphText = 1;
  SetExampleColours(sender);
  RunExample(example);
  // Sets every box, not only the three wanted ones, so ticks left from earlier work do not add
  // curves. It has to follow RunExample and precede Btn_GraphClick, which reads the ticks.
  for (QCheckBox* box : boxes_) box->setChecked(box == Chb_Polynom1 || box == Chb_Polynom2 || box == third);
  ExampleViewRange = 1;
  Btn_GraphClick();
  ExampleViewRange = 0;
  // The example ends here for both examples: a later graph is no example.
  ExampleRunning = 0;
  RestoreSectionStyles();
  FocusTopPanel();
}

void TForm87::Beispiel2Click(QObject* Sender) { RunGraphicExample(Sender, 0, Chb_Summe, false); }

void TForm87::Beispiel4Click(QObject* Sender) { RunGraphicExample(Sender, 1, Chb_Produkt, true); }

// ---- Rows with the graph and the report window --------------------------------------------------------

namespace {

// Adds up c[i] * x^e[i] for terms in any order, so e must be at least as long as c. Entries with
// coefficient 0 are skipped, because 0 times an infinite power would turn the whole sum into NaN.
Extended TermPowerSum(std::span<const double> c, std::span<const double> e, Extended x) {
  Extended y = 0;
  for (std::size_t i = 0; i < c.size(); ++i)
    if (c[i] != 0) y += Extended(c[i]) * std::pow(x, Extended(e[i]));
  return y;
}

// Horner's rule from the highest coefficient down, with c[k] belonging to x^k. For {1, 2, 0, 2,
// -4} and x = 2, y runs through -4, -6, -12, -22 and ends at -43. The loop tests k before lowering
// it, so the unsigned index stops after 0 and an empty list gives 0.
Extended HornerValue(std::span<const double> c, Extended x) {
  Extended y = 0;
  for (std::size_t k = c.size(); k-- > 0;) y = y * x + Extended(c[k]);
  return y;
}

bool PolynomialCurveValue(const QString& tag, Extended x, Extended& y) {
  if (tag == u"X1")
    y = HornerValue(Polynomial1Coeffs, x);
  else if (tag == u"X2")
    y = HornerValue(Polynomial2Coeffs, x);
  else if (tag == u"X3")
    y = HornerValue(SumCoeffs, x);
  else if (tag == u"X4")
    y = HornerValue(ProductCoeffs, x);
  else if (tag == u"X5")
    y = TermPowerSum(QuotientCoeffs, QuotientExponents, x);
  else if (tag == u"X6")
    y = TermPowerSum(RemainderCoeffs, RemainderExponents, x);
  else
    return false;
  // A result that is infinite or NaN is reported as no value, although y has already been written;
  // callers have to go by the return value.
  return std::isfinite(y);
}

// An index outside the list gives an empty tag, which PolynomialCurveValue answers with false.
QString ArithmeticTermTag(int term) { return term >= 0 && term < FunctionTerms.size() ? FunctionTerms[term].trimmed() : QString(); }

// Slots are those of kDisplayCurveRows, which puts the sum last, at 5. Form87 is used here without
// a test, so the function may be called only while the window exists; the condition of the legend
// block sees to that.
QString ArithmeticLegendText(int slot) {
  switch (slot) {
    case 0: return QStringLiteral("Polynomial 1 f(x) = ") + Form87->LegendTextA;
    case 1: return QStringLiteral("Polynomial 2 f(x) = ") + Form87->LegendTextB;
    case 2: return QStringLiteral("Product f(x) = ") + Form87->LegendTextProduct;
    case 3: return QStringLiteral("Quotient f(x) = ") + Form87->LegendTextQuotient;
    case 4: return QStringLiteral("Remainder f(x) = ") + Form87->LegendTextRemainder;
    case 5: return QStringLiteral("Sum f(x) = ") + Form87->LegendTextSum;
    default: return QString();
  }
}

void InstallPolynomialRows() {
  // Keeps a repeated registration from adding the curve source a second time.
  if (!FirstRowsInstall(kPolynomialFunctionsWindow.ClassName())) return;
  AddCurveValueSource(
      QStringLiteral("polynomial arithmetic"),
      [](const PaintCall&) { return !Form87.isNull() && FunctionTermsHandedOver; },
      [](const PaintCall& call, Extended x, Extended& y) {
        // The position of the curve is translated into its term for each point, so the source
        // follows whatever FunctionTerms holds at that moment.
        return PolynomialCurveValue(ArithmeticTermTag(call.term), x, y);
      });
}

void SheetHeading(TForm21& form, const QString& name, const QString& caption) {
  form.SetCaption(name, caption);
  form.SetLabelFont(name, QStringLiteral("Arial"), 10, true, true);
}

void PolynomialSheet(TForm21& form) {
  BeginSheet(form, QStringLiteral("Polynomials"));
  if (ReportItem* title = form.Label(QString::fromLatin1(kSheetTitleLabel))) title->font.setPointSize(16);
  form.MoveLabel(QStringLiteral("QRLabel75"), 24, 175);
  form.MoveLabel(QStringLiteral("QRLabel18"), 24, 214);
  SheetHeading(form, QStringLiteral("QRLabel108"), QStringLiteral("Polynomials:"));
  QStringList aTexts, bTexts;
  // Four empty lists stand in when there is no window, so the loop over the results can still use
  // memos[0] to memos[3].
  QList<QStringList> memos = {{}, {}, {}, {}};
  if (Form87) {
    for (int k = 8; k >= 0; --k) {
      aTexts << Form87->Ed_A(k)->Text();
      bTexts << Form87->Ed_B(k)->Text();
    }
    // The order must match results below, which pairs each memo with its heading by position: sum,
    // product, quotient, remainder.
    memos = {TForm87::MemoLines(Form87->Memo5), TForm87::MemoLines(Form87->Memo6), TForm87::MemoLines(Form87->Memo8),
             TForm87::MemoLines(Form87->Memo7)};
  }
  const QString a = TypedPolynomialText(aTexts), b = TypedPolynomialText(bTexts);
  form.SetCaption(QStringLiteral("QRLabel75"), a);
  form.SetCaption(QStringLiteral("QRLabel18"), b);
  // The rule is measured on the report window's own bold screen font.
  const QFontMetrics metrics(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
  form.SetCaption(QStringLiteral("QRLabel17"),
                  DashRule(a, b, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); }));

  struct ResultLabels {
    const char* heading;
    const char* caption;
    QStringList lines;
  };
  const ResultLabels results[] = {
      {"QRLabel90", "Sum:", {"QRLabel94", "QRLabel58", "QRLabel59", "QRLabel20", "QRLabel22"}},
      {"QRLabel51", "Product:", {"QRLabel101", "QRLabel66", "QRLabel67", "QRLabel68", "QRLabel69"}},
      {"QRLabel70", "Quotient:", {"QRLabel71", "QRLabel72", "QRLabel73", "QRLabel115", "QRLabel116"}},
      {"QRLabel117", "Remainder:", {"QRLabel118", "QRLabel119", "QRLabel120", "QRLabel121"}},
  };
  QStringList enabled = {QString::fromLatin1(kSheetTitleLabel), QStringLiteral("QRLabel108"), QStringLiteral("QRLabel75"),
                         QStringLiteral("QRLabel17"), QStringLiteral("QRLabel18")};
  for (int r = 0; r < 4; ++r) {
    const ResultLabels& result = results[r];
    SheetHeading(form, QString::fromLatin1(result.heading), QString::fromLatin1(result.caption));
    // Asks for as many texts as the result has labels, four for the remainder and five for the
    // others, because the next loop takes one text per label.
    const QStringList texts = SheetResultLines(memos[r], int(result.lines.size()));
    for (qsizetype i = 0; i < result.lines.size(); ++i) form.SetCaption(result.lines[i], texts[i]);
    enabled << QString::fromLatin1(result.heading) << result.lines;
  }
  // The names were gathered along the way, so a label newly used on this sheet must also be added
  // to the list to be enabled.
  form.SetLabelsEnabled(enabled, true);
}

}  // namespace

// Connects the window with the graph, the print command, the legend and the colour presets. The
// rows are built before any window need exist, so they reach it through Form87 when they are used.
void RegisterPolynomialArithmeticWindow() {
  RegisterGraphTopicForm(kPolynomialFunctionsWindow.ClassName(), Form87);
  InstallPolynomialRows();

  PrintModeRow print;
  print.mode = kPolynomialPrintMode;
  print.report = ReportKind::Rep_2;
  print.sheet = PolynomialSheet;
  RegisterPrintMode(std::move(print));

  RegisterLegendBlock({9, [] { return !Form87.isNull(); }, [](Canvas& canvas) {
                         for (int t = 0; t < SlotNumbers.size(); ++t) {
                           // Row t of the legend takes its style from the slot, not from its
                           // position: with Polyn. 1 and Sum ticked, rows 0 and 1 use the styles 1
                           // and 6. The clamp keeps the number between 1 and 24.
                           const int s = SlotNumbers[t].toInt();
                           WriteLegendCurveRow(canvas, t, kPolynomialSection, std::clamp(s, 0, 23) + 1, ArithmeticLegendText(s));
                         }
                       }});

  // The names in exampleItems must be those given to the menu items in BuildMenus. The run entry
  // starts Beispiel4Click, the second example with its product curve.
  RegisterGraphPresetRows(
      kPolynomialFunctionsWindow, OpenForm(Form87),
      {.position = 12,
       .section = kPolynomialSection,
       .run = SenderExample(Form87, &TForm87::Beispiel4Click),
       .reloadCount = 6,
       .presets = {QString::fromUtf8("1 Blue, 2 Green, 3 Red · A.LT.F. · ax Black"),
                   QString::fromUtf8("1 Green, 2 Black, 3 Red · ASLT.F. · ax Blue · noval"),
                   QString::fromUtf8("1–5 Blue · A.LTGF. · ax Blue · eq"),
                   QString::fromUtf8("1 Red, 2 Black, 3 Green b · ASLTGFI · ax Black")},
       .exampleItems = {QStringLiteral("Beispiel2"), QStringLiteral("Beispiel4")},
       .colours = QStringLiteral("1 Blue, 2 Red, 3 Purple, 4 Fuchsia, 5 Gray, 6 Green"),
       .solidTo = 6});
}

}  // namespace kv
