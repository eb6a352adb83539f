// The window "Newton interpolation" and its rows with the graph and the report window.
#include "analysis/newton_interpolation_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/analysis_graph_rows.h"
#include "analysis/newton_interpolation.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

// Takes up to six data pairs and a range, has InterpolateNewton find the polynomial through the
// pairs and runs the curve analysis on it. Calculate is the centre: it reads the fields, stores
// the coefficients, texts and analysis points, and fills the memo and the three lists. The graph
// command, the examples and the print items start from that state. The painter, legend, caption
// and print callbacks at the end of the file read it back through this pointer, which turns null
// when the window is destroyed; so they test it themselves or are registered with a condition that
// does. RegisterNewtonInterpolationWindow hooks all of these up.
QPointer<TForm86> Form86;

namespace {

// One mask serves the pair fields and the range fields. It goes both to the field row in
// BuildControls and to SetDecimalEditMasks, so the two places cannot differ.
const QString kPairMask = QStringLiteral("#9999,999;1; ");
// Calculate wraps the polynomial to the memo's width less 8, which is 432 pixels here. Another
// width moves the line breaks in the print preview and the legend too, since both take their lines
// from the memo.
constexpr int kMemoWidth = 440;

TopicWindowRow InterpolationRow() {
  TopicWindowRow row = NamedTopicWindowRow(kNewtonInterpolationWindow, QStringLiteral("Newton interpolation"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kInterpolationSection;
  row.helpContext = kInterpolationHelp;
  row.layoutMode = 1;
  row.layoutShift = 20;
  row.layoutExtraHeight = 15;
  // These strings repeat object names that BuildControls sets, such as Sp_Anz and Lbl_Funktion; a
  // control renamed there has to be renamed here as well.
  row.layoutNames = {QStringLiteral("bsSkinMainMenuBar1"), QStringLiteral("Btn_Berechnen"), QStringLiteral("Btn_Graph"),
                     QStringLiteral("Btn_Loeschen"),      QStringLiteral("Btn_Fertig"),    QStringLiteral("Chb_Mark"),
                     QStringLiteral("Chb_0"),             QStringLiteral("Image1"),        QStringLiteral("Lbl_Funktion"),
                     QStringLiteral("Sp_Anz")};
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

QString LocalNumber(const char* text) { return DecimalToLocale(QString::fromLatin1(text)); }

}  // namespace

TForm86::TForm86(QWidget* parent) : CurveAnalysisWindow(InterpolationRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm86::~TForm86() = default;

// The list holds the six x fields, then the six y fields, whatever PairCount is. Fields that are
// switched off are included, so clearing and comparing reach them too.
QList<MaskEdit*> TForm86::PairFields() const {
  QList<MaskEdit*> fields;
  for (int i = 0; i < 6; ++i) fields << xs_[std::size_t(i)];
  for (int i = 0; i < 6; ++i) fields << ys_[std::size_t(i)];
  return fields;
}

// The order is fixed: X0 to X5, Y0 to Y5, then the two range fields, 14 in all. FieldValues and
// keptValues_ are compared in this order.
QList<MaskEdit*> TForm86::NumberFields() const { return PairFields() << Ed_Von << Ed_Bis; }

QStringList TForm86::MemoLines() const {
  const QString text = Memo1->toPlainText();
  // Splitting an empty text would give a list with one empty line, and the print preview would
  // then write a lone " Y = " row; an empty memo therefore gives an empty list.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TForm86::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // A QFrame takes no focus by default. With ClickFocus a click beside the fields takes the focus
  // out of the field being typed in.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  // The data pairs, pair 5 at the top.
  auto* pairsBox = new QGroupBox(QStringLiteral("Data pairs"), Pan_Oben);
  pairsBox->setObjectName(QStringLiteral("GroupBox1"));
  auto* pairs = new QGridLayout(pairsBox);
  auto* countLabel = new QLabel(QStringLiteral("Count of data pairs n:"), pairsBox);
  countLabel->setObjectName(QStringLiteral("Label13"));
  pairs->addWidget(countLabel, 0, 0, 1, 3);
  Sp_Anz = new QSpinBox(pairsBox);
  Sp_Anz->setObjectName(QStringLiteral("Sp_Anz"));
  Sp_Anz->setRange(2, 10);
  // The change signal is connected further down, so this value does not reach PairCount or the
  // fields yet; StartState calls Sp_AnzxChange for that.
  Sp_Anz->setValue(3);
  // With the inner edit read only, the count can be stepped but not typed, so no half-typed number
  // arrives in Sp_AnzxChange.
  if (auto* edit = Sp_Anz->findChild<QLineEdit*>()) edit->setReadOnly(true);
  Sp_Anz->setFocusPolicy(Qt::NoFocus);
  pairs->addWidget(Sp_Anz, 0, 3);
  for (int i = 5; i >= 0; --i) {
    // Row 0 holds the count and row 7 the note on empty fields, so pair i goes to row 6 - i: pair
    // 5 to row 1, pair 0 to row 6.
    const int row = 6 - i;
    auto* xLabel = new QLabel(QStringLiteral("X%1").arg(i), pairsBox);
    xLabel->setObjectName(QStringLiteral("Lbl_X_%1").arg(i));
    auto* yLabel = new QLabel(QStringLiteral("Y%1").arg(i), pairsBox);
    yLabel->setObjectName(QStringLiteral("Lbl_Y_%1").arg(i));
    xs_[std::size_t(i)] = NewAnalysisField(pairsBox, QStringLiteral("Ed_X_%1").arg(i));
    ys_[std::size_t(i)] = NewAnalysisField(pairsBox, QStringLiteral("Ed_Y_%1").arg(i));
    xs_[std::size_t(i)]->setAccessibleName(xLabel->text());
    ys_[std::size_t(i)]->setAccessibleName(yLabel->text());
    HintEmptyCountsAsZero({xLabel, yLabel, xs_[std::size_t(i)], ys_[std::size_t(i)]});
    pairs->addWidget(xLabel, row, 0);
    pairs->addWidget(xs_[std::size_t(i)], row, 1);
    pairs->addWidget(yLabel, row, 2);
    pairs->addWidget(ys_[std::size_t(i)], row, 3);
  }
  pairs->addWidget(NewEmptyCountsAsZeroLabel(pairsBox), 7, 0, 1, 4);
  top->addWidget(pairsBox);

  auto* right = new QVBoxLayout;
  auto* rangeBox = new QGroupBox(QStringLiteral("Analysis range"), Pan_Oben);
  rangeBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* range = new QGridLayout(rangeBox);
  auto* fromLabel = new QLabel(QStringLiteral("From x = "), rangeBox);
  fromLabel->setObjectName(QStringLiteral("Label1"));
  auto* toLabel = new QLabel(QStringLiteral("to x ="), rangeBox);
  toLabel->setObjectName(QStringLiteral("Label2"));
  Ed_Von = NewAnalysisField(rangeBox, QStringLiteral("Ed_Von"));
  Ed_Bis = NewAnalysisField(rangeBox, QStringLiteral("Ed_Bis"));
  range->addWidget(fromLabel, 0, 0);
  range->addWidget(Ed_Von, 0, 1);
  range->addWidget(toLabel, 0, 2);
  range->addWidget(Ed_Bis, 0, 3);
  NewFinenessButtons(rangeBox);
  int column = 0;
  for (QRadioButton* button : {Rb_Grob, Rb_Mittel, Rb_Fein, Rb_Sehrfein}) range->addWidget(button, 1, column++);
  right->addWidget(rangeBox);

  auto* displayBox = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  displayBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* display = new QGridLayout(displayBox);
  Chb_Punkte = NewOptionBox(displayBox, "Chb_Punkte", "Show data pairs");
  Chb_Stellen = NewOptionBox(displayBox, "Chb_Stellen", "Mark data pairs");
  Chb_Extrema = NewOptionBox(displayBox, "Chb_Extrema", "Show analysis points");
  Chb_Pkt = NewOptionBox(displayBox, "Chb_Pkt", "Mark analysis points");
  Chb_Mark = NewOptionBox(displayBox, "Chb_Mark", "Mark analysis range");
  Chb_0 = NewOptionBox(displayBox, "Chb_0", "Mark analysis range brushed");
  PlaceInTwoColumns(display, {Chb_Punkte, Chb_Stellen, Chb_Extrema, Chb_Pkt, Chb_Mark, Chb_0});
  auto* functionLabel = new QLabel(QStringLiteral("Function"), displayBox);
  functionLabel->setObjectName(QStringLiteral("Label3"));
  display->addWidget(functionLabel, 3, 0);
  Image1 = new QLabel(displayBox);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(50, 16);
  display->addWidget(Image1, 3, 1);
  right->addWidget(displayBox);

  auto* resultBox = new QGroupBox(QStringLiteral("Result"), Pan_Oben);
  resultBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* result = new QHBoxLayout(resultBox);
  auto* yLabel = new QLabel(QStringLiteral("Y ="), resultBox);
  yLabel->setObjectName(QStringLiteral("Label4"));
  result->addWidget(yLabel, 0, Qt::AlignTop);
  Memo1 = new QPlainTextEdit(resultBox);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFocusPolicy(Qt::NoFocus);
  // The text arrives already broken between terms by WrapTermsIntoLines; a second wrap by the
  // widget could cut through a term.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFixedSize(kMemoWidth, 90);
  QFont bold = Memo1->font();
  bold.setBold(true);
  // Calculate measures the terms in a bold font to find the line breaks, so the weight here and
  // the weight there must stay the same.
  Memo1->setFont(bold);
  result->addWidget(Memo1);
  Lbl_Funktion = new QLabel(resultBox);
  Lbl_Funktion->setObjectName(QStringLiteral("Lbl_Funktion"));
  // The hidden label holds functionText, in which zero terms are kept, while the memo shows the
  // terms with the zero ones emptied.
  Lbl_Funktion->hide();
  right->addWidget(resultBox);
  top->addLayout(right);
  Root()->addWidget(Pan_Oben);

  auto* lists = new QHBoxLayout;
  const auto boxColumn = [this, lists](const char* caption, const char* name) {
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    column->addWidget(label);
    QListWidget* box = NewResultBox(this, QString::fromLatin1(name));
    column->addWidget(box);
    lists->addLayout(column);
    return box;
  };
  Lb_Nullstellen = boxColumn("Zeros", "Lb_Nullstellen");
  Lb_Hochpunkte = boxColumn("Extrema", "Lb_Hochpunkte");
  Lb_Wendepunkte = boxColumn("Inflection points", "Lb_Wendepunkte");
  Root()->addLayout(lists);

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  buttons->addStretch(1);
  Image2 = NewHelpPicture(this, QStringLiteral("Image2"));
  buttons->addWidget(Image2);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Sp_Anz, &QSpinBox::valueChanged, this, [this] { Sp_AnzxChange(); });

  // setTabOrder links two widgets at a time, so the chain is built from front to back: X5, Y5, X4
  // and so on to Y0, then the range. The first field has no predecessor and is only remembered.
  QWidget* previous = nullptr;
  for (int i = 5; i >= 0; --i) {
    for (MaskEdit* field : {Ed_X(i), Ed_Y(i)}) {
      if (previous) setTabOrder(previous, field);
      previous = field;
    }
  }
  setTabOrder(previous, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);

  NumberFieldRow fields;
  fields.fields = NumberFields();
  fields.mask = kPairMask;
  fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  fields.next = [this](MaskEdit* field) { return NextField(field); };
  AddNumberFields(std::move(fields));
}

// Closes two loops. From Y0, the last pair field, it leads back to the topmost pair in use, X2
// with three pairs, and from the upper range bound to the lower one. The clamp keeps the index
// inside the six fields. For every other field it returns null, meaning no special successor.
QWidget* TForm86::NextField(MaskEdit* field) const {
  if (field == Ed_Y(0)) return Ed_X(std::clamp(PairCount, 2, 6) - 1);
  if (field == Ed_Bis) return Ed_Von;
  return nullptr;
}

void TForm86::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1 numerically"), [this] { Beispiel1Click(); });
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &2 numerically"), [this] { Beispiel3Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel2Click(Item(QStringLiteral("Beispiel2"))); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel4Click(Item(QStringLiteral("Beispiel4"))); });
  AddExamplesII();
  QMenu* print = AddPrintMenu();
  // The first entry is remembered before anything is added, because the two previews and a
  // separator go in front of it. For an empty menu this is null, and Qt's insertAction and
  // insertSeparator then append.
  QAction* first = print->actions().value(0);
  QAction* interpolation = AddItem(nullptr, QStringLiteral("Interpolation1"), QStringLiteral("Print preview &interpolation"),
                                   [this] { Interpolation1Click(); });
  QAction* analysis = AddItem(nullptr, QStringLiteral("Funtionsanalyse1"),
                              QStringLiteral("Print preview &function analysis"), [this] { Funtionsanalyse1Click(); });
  // The two items were created without a menu; they are taken off the menu bar so that they appear
  // only in the print menu.
  bsSkinMainMenuBar1->removeAction(interpolation);
  bsSkinMainMenuBar1->removeAction(analysis);
  print->insertAction(first, interpolation);
  print->insertAction(first, analysis);
  print->insertSeparator(first);
  AddHelpItem();
}

void TForm86::StartState() {
  SetDecimalEditMasks(NumberFields(), kPairMask);
  Ed_Von->SetText(QStringLiteral("-10"));
  Ed_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero(NumberFields());
  PairCount = 3;
  // Called directly because setting a spin box to the value it already has emits no signal. The
  // call takes PairCount from the spin box and switches the fields on or off.
  Sp_AnzxChange();
  Btn_Graph->setEnabled(false);
  calculated_ = false;
  // Taken last, after the alignment has settled the texts, so that an untouched window does not
  // count as holding typed values.
  keptValues_ = FieldValues();
}

QStringList TForm86::FieldValues() const {
  return HeldValues(NumberFields());
}

bool TForm86::MayReplaceTypedValues() {
  // The field being edited is left first, so that its text is in its final form before the
  // comparison. The question is asked only if something differs; the result is true when nothing
  // would be lost or the user agrees.
  LeaveFocusedField();
  return !TypedValuesDiffer(FieldValues(), keptValues_) || AskToReplaceTypedValues();
}

void TForm86::FocusTopPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm86::Sp_AnzxChange() {
  // The spin box goes up to 10 but only six pairs have fields. A step from 6 to 7 is set back to
  // 6, which emits the signal again; that nested call does the work below, so this one returns at
  // once.
  if (Sp_Anz->value() > kMaxInterpolationPairs) {
    Sp_Anz->setValue(kMaxInterpolationPairs);
    return;
  }
  PairCount = Sp_Anz->value();
  for (int i = 0; i < 6; ++i) {
    // Fields beyond the count are only switched off, not emptied. Their text is back in use when
    // the count is raised, and Calculate does not read them meanwhile.
    Ed_X(i)->setEnabled(i < PairCount);
    Ed_Y(i)->setEnabled(i < PairCount);
  }
}

void TForm86::BitBtn1Click() {
  if (run_.running) return;
  Btn_Graph->setEnabled(false);
  // All fields are emptied, including those beyond the count and the two range fields.
  // RunNumericExample relies on this to start without remains of earlier pairs and therefore sets
  // the range again itself.
  for (MaskEdit* field : NumberFields()) field->SetText(QString());
  AlignMaskEditTexts(PairFields());
  Lb_Nullstellen->clear();
  Lb_Hochpunkte->clear();
  Lb_Wendepunkte->clear();
  Lbl_Funktion->clear();
  Memo1->clear();
}

void TForm86::Btn_BerechnenClick() {
  if (run_.running) return;
  Calculate();
}

// The common end of a calculation without a usable polynomial. It is called after calculated_ has
// been set and, for NoResult, after the graph button has been enabled, so it takes both back.
// withMessage is false where the caller shows a fuller message of its own or the case calls for
// none.
void TForm86::FailurePath(bool withMessage) {
  Memo1->setPlainText(QStringLiteral("No exact result !"));
  Lb_Nullstellen->clear();
  Lb_Hochpunkte->clear();
  Lb_Wendepunkte->clear();
  calculated_ = false;
  Btn_Graph->setEnabled(false);
  Lbl_Funktion->clear();
  if (withMessage) ShowCatalogMessage(104, {}, MsgInformation);
}

// Returns true only when the pairs gave a polynomial, both range bounds were read and the analysis
// ran to its end. Btn_GraphClick opens the graph on that answer alone, so every early exit has to
// return false.
bool TForm86::Calculate() {
  LeaveFocusedField();
  // The pairs are read before anything is shown; a refused one leaves no result of the pairs before.
  const int n = std::clamp(PairCount, 2, kMaxInterpolationPairs);
  std::array<Extended, 6> x{}, y{};
  QList<MaskEdit*> usedFields;
  for (int i = 0; i < n; ++i) {
    // Each field travels with the place its number goes to. They are read in the order X0, Y0, X1,
    // Y1 and so on, and the first refused field ends the calculation.
    for (auto [field, value] : {std::pair{Ed_X(i), &x[std::size_t(i)]}, std::pair{Ed_Y(i), &y[std::size_t(i)]}}) {
      const std::optional<Extended> number = ReadFieldExtended(field, BlankField::Zero);
      if (!number) {
        calculated_ = false;
        Btn_Graph->setEnabled(false);
        for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) list->clear();
        Lbl_Funktion->clear();
        Memo1->clear();
        return false;
      }
      *value = *number;
      usedFields << field;
    }
  }
  calculated_ = true;
  Memo1->clear();
  // The stored polynomial is zeroed before the checks, so that a failure below does not leave the
  // coefficients of the previous pairs in these members.
  coefficients = {};
  centredCoefficients_ = {};
  centre_ = 0;
  // An empty pair field was read as 0 and shows it now.
  AlignMaskEditTextsOrZero(usedFields);
  // The pairs are kept as texts of 15 digits, which DrawDataPairs reads back. The marks in the
  // graph thus belong to the calculated pairs, even if a field has been edited since.
  InterpolationXTexts.clear();
  InterpolationYTexts.clear();
  for (int i = 0; i < n; ++i) {
    InterpolationXTexts << ShortText(x[std::size_t(i)], 15);
    InterpolationYTexts << ShortText(y[std::size_t(i)], 15);
  }

  // Two pairs with one x have no interpolating polynomial: the message says which.
  for (int j = 1; j < n; ++j)
    for (int i = 0; i < j; ++i)
      if (x[std::size_t(i)] == x[std::size_t(j)]) {
        // The outer loop runs over the later pair, so the first x that repeats an earlier one is
        // reported: x = 1, 2, 1 names X0 and X2 and puts the focus in X2. InterpolateNewton would
        // refuse such pairs too, but its outcome does not tell which ones; hence the test here and
        // no catalogue message from FailurePath.
        FailurePath(false);
        ShowMessageBox({ComposeCatalogMessage(CatalogueTemplate(104), {}) +
                            QStringLiteral("\n%1 and %2 are both %3: two pairs with the same x have no interpolating "
                                           "polynomial.")
                                .arg(FieldCaption(Ed_X(i)), FieldCaption(Ed_X(j)), ShortText(x[std::size_t(i)])),
                        MsgInformation, MbOK, 104});
        FocusRefusedField(Ed_X(j));
        return false;
      }
  // The spans are cut to n. The arrays have six entries filled with zeros, so with three pairs the
  // other three would count as pairs with x = 0 and be refused as equal abscissas.
  const NewtonInterpolation polynomial =
      InterpolateNewton(std::span<const Extended>(x.data(), std::size_t(n)), std::span<const Extended>(y.data(), std::size_t(n)));
  // Equal x values have been dealt with above, so this is left for values that are not finite and
  // for coefficients outside the range of Extended.
  if (polynomial.outcome == InterpolationOutcome::MathError) {
    FailurePath(true);
    return false;
  }
  Btn_Graph->setEnabled(true);
  coefficients = polynomial.coefficients;
  centredCoefficients_ = polynomial.centredCoefficients;
  centre_ = polynomial.centre;
  Lbl_Funktion->setText(polynomial.functionText);
  for (int i = 0; i < 6; ++i) InterpolationCoefficients[std::size_t(i)] = double(coefficients[std::size_t(i)]);
  // Two pairs with y = 0, such as (1, 0) and (2, 0), give the zero polynomial. The memo then reads
  // as for a failure, but no message appears.
  if (polynomial.outcome == InterpolationOutcome::NoResult) {
    FailurePath(false);
    return false;
  }
  InterpolationPolynomialText = polynomial.polynomialText;

  QFont bold = font();
  bold.setBold(true);
  // The metrics must be those of the bold memo text; regular ones come out narrower as a rule and
  // would let lines run past the memo's edge.
  const QFontMetrics metrics(bold);
  QStringList lines = WrapTermsIntoLines(
      polynomial.shownTerms, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); }, Memo1->width() - 8);
  if (!lines.isEmpty() && lines.first().startsWith(u'+')) lines.first().remove(0, 1);
  // Coefficients rounded to what the text holds can miss the pairs (nodes far from 0): the memo says so.
  if (polynomial.textMiss > 0)
    lines << QStringLiteral("(rounded as written it misses the pairs by up to %1)").arg(ShortText(polynomial.textMiss, 3));
  // MemoLines reads this text for the print preview and the legend, so the note on rounding is
  // passed on to them as well.
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));

  // The analysis.
  Lb_Nullstellen->clear();
  Lb_Hochpunkte->clear();
  Lb_Wendepunkte->clear();
  InterpolationAnalysis.Clear();
  ZeroAbscissaList.clear();
  // The polynomial is already on show here, so a refused bound costs only the analysis: the lists
  // stay empty. Both bounds are read before either is stored, so analysisFrom_ and analysisTo_
  // change together or not at all.
  const std::optional<double> from = ReadFieldNumber(Ed_Von);
  if (!from) return false;
  const std::optional<double> to = ReadFieldNumber(Ed_Bis);
  if (!to) return false;
  analysisFrom_ = *from;
  analysisTo_ = *to;
  RadianMode = 1;
  CurveAnalysisInput input;
  input.member = CurveAnalysisMember::Interpolation;
  // The analysis gets the centred form, so the centre has to go with it. Nodes from 9995 to 10000
  // have their middle at 9997.5, farther from 0 than their width of 5, and are centred there;
  // nodes from -1 to 4 have 1.5 against 5 and keep centre 0.
  input.numerator = polynomial.centredCoefficients;
  input.centre = polynomial.centre;
  input.from = *from;
  input.to = *to;
  input.fineness = Fineness();
  const CurveAnalysisResult result = RunWindowAnalysis(input, run_);
  ShowAnalysisLines(result, Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte);
  InterpolationAnalysis = result.points;
  ZeroAbscissaList = result.zeroAbscissas;
  // A stopped analysis still shows and stores what it found, but it counts as a failure, so no
  // graph opens on it.
  return !result.stopped;
}

void TForm86::Btn_GraphClick() {
  if (run_.running) return;
  // The pairs are calculated again rather than taken from the last run, so the graph fits what the
  // fields hold now.
  if (!Calculate() || !calculated_) return;
  // The marks are handed over in shared variables. The switches are written each time, so an
  // option no longer ticked is turned off; the bounds are written only when they are needed.
  MarkRangeX = Chb_0->isChecked() ? 1 : 0;
  if (MarkRangeX) {
    MarkRangeXFrom = double(analysisFrom_);
    MarkRangeXTo = double(analysisTo_);
  }
  const quint8 lines = Chb_Mark->isChecked() ? 1 : 0;
  MarkLineX1 = lines;
  MarkLineX2 = lines;
  if (lines) {
    MarkLineX1Value = double(analysisFrom_);
    MarkLineX2Value = double(analysisTo_);
  }
  // The curve source in InstallInterpolationPainter supplies values only while this is 0; any
  // other value would leave the polynomial out of the graph.
  FunctionTermsHandedOver = 0;
  RadianMode = 1;
  // The legend takes its line style from this entry: slot 0 becomes style 1. The list is emptied
  // again by the callback given to the graph window.
  SlotNumbers = {QStringLiteral("0")};
  ShowGraphWindowModally([] { SlotNumbers.clear(); });
}

void TForm86::Interpolation1Click() {
  // Not during an analysis: the rows are filled from the memo and the fields, and a calculation
  // clears and rewrites the memo.
  if (!run_.running) PreviewPrintMode(kInterpolationPrintMode);
}

void TForm86::Funtionsanalyse1Click() {
  if (!run_.running) PreviewPrintMode(kInterpolationAnalysisPrintMode);
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm86::RunNumericExample(const QList<std::pair<const char*, const char*>>& pairs) {
  // The count comes first, since its change signal switches on the fields the example fills. The
  // size of the list must lie between 2 and 6.
  Sp_Anz->setValue(int(pairs.size()));
  BitBtn1Click();
  Chb_Stellen->setChecked(true);
  Chb_Pkt->setChecked(true);
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    Ed_X(int(i))->PlaceText(LocalNumber(pairs[i].first));
    Ed_Y(int(i))->PlaceText(LocalNumber(pairs[i].second));
  }
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, kPairMask);
  Ed_Von->SetText(QStringLiteral("-10"));
  Ed_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  Btn_BerechnenClick();
  // The example's values become the ones to compare with, so choosing another example straight
  // afterwards raises no question.
  keptValues_ = FieldValues();  // as the calculation aligned them
}

const QList<std::pair<const char*, const char*>> kExample1 = {{"-1", "-1"}, {"2", "3"}, {"4", "2"}, {"-0.6", "-0.5"}};
// Through these pairs goes -2/7 x^2 - 1/7 x + 31/7, which can serve as a check: x = 1 gives 28/7 =
// 4 and x = -5 gives -14/7 = -2.
const QList<std::pair<const char*, const char*>> kExample2 = {{"-5", "-2"}, {"2", "3"}, {"1", "4"}};

// The examples replace the pairs and the range: typed values go only when the user says so.
void TForm86::Beispiel1Click() {
  if (run_.running || !MayReplaceTypedValues()) return;
  RunNumericExample(kExample1);
  FocusTopPanel();
}

// The numbers in the handler names differ from those in the menu: this one is example 2
// numerically, while Beispiel2Click is example 1 graphically.
void TForm86::Beispiel3Click() {
  if (run_.running || !MayReplaceTypedValues()) return;
  RunNumericExample(kExample2);
  FocusTopPanel();
}

void TForm86::RunGraphicExample(QObject* sender, bool second) {
  if (run_.running || !MayReplaceTypedValues()) return;
  // The flag stays set from the choice of colours until Btn_GraphClick returns. It is reset and
  // the section styles are restored even when the calculation fails and no graph was opened.
  ExampleRunning = 1;
  SetExampleColours(sender);
  if (second) ShowGraphText = 1;
  Chb_Punkte->setChecked(true);
  Chb_Extrema->setChecked(true);
  RunNumericExample(second ? kExample2 : kExample1);
  Btn_GraphClick();
  ExampleRunning = 0;
  RestoreSectionStyles();
  FocusTopPanel();
}

void TForm86::Beispiel2Click(QObject* Sender) { RunGraphicExample(Sender, false); }

void TForm86::Beispiel4Click(QObject* Sender) { RunGraphicExample(Sender, true); }

// ---- Rows with the graph and the report window --------------------------------------------------------

namespace {

QString TrimmedField(const MaskEdit* field) { return TrimDecimals(field->Text().trimmed()); }

// The data pairs after the analysis marks: dashed green circles, labelled "P0", "P1", … in bold green.
void DrawDataPairs(Canvas& c) {
  if (!Form86 || !Form86->Chb_Punkte->isChecked()) return;
  const TColor kept = c.Pen.Color;
  c.Pen.Color = clGreen;
  c.Pen.Style = GdiPenStyle::Dash;
  c.Brush.Style = GdiBrushStyle::Clear;
  const QStringList& xs = Form86->InterpolationXTexts;
  const QStringList& ys = Form86->InterpolationYTexts;
  for (qsizetype i = 0; i < std::min(xs.size(), ys.size()); ++i) {
    const std::optional<double> x = NumberFromText(xs[i]), y = NumberFromText(ys[i]);
    // A text that cannot be read drops only its own pair. The label takes the index i, so the
    // pairs after it keep their numbers.
    if (!x || !y) continue;
    const int sx = WorldToPixelX(*x, 32767), sy = WorldToPixelY(*y, 32767);
    c.Ellipse(sx - 2, sy + 3, sx + 3, sy - 2);
    if (Form86->Chb_Stellen->isChecked()) {
      c.Font.setBold(true);
      c.FontColor = clGreen;
      c.TextOut(sx - 2, sy + 3, QStringLiteral("P%1").arg(i));
      c.Font.setBold(false);
      c.FontColor = clBlack;
    }
  }
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Color = kept;
}

void DrawInterpolationMarks() {
  if (!Form86) return;
  AnalysisMarkOptions options;
  options.points = Form86->Chb_Extrema->isChecked();
  options.labels = Form86->Chb_Pkt->isChecked();
  options.maximumOnZero = QStringLiteral("Z/Max");
  DrawAnalysisPointMarks(GraphCanvas(), Form86->InterpolationAnalysis, options);
  DrawDataPairs(GraphCanvas());
}

bool InterpolationValue(Extended x, Extended& y) {
  if (!Form86) return false;
  // The centred form: the power form's terms cancel to their last digits at nodes far from 0.
  y = PolynomialValue6(Form86->CentredCoefficients(), x - Form86->Centre());
  // Far from the nodes the powers can overflow; such a point is reported as having no value
  // instead of an infinite one.
  return std::isfinite(y);
}

void InstallInterpolationPainter() {
  // The test stands before both registrations, so the curve source and the marks are added
  // together or not at all.
  if (!FirstRowsInstall(kNewtonInterpolationWindow.ClassName())) return;
  AddCurveValueSource(
      QStringLiteral("NewtonInterpolation"),
      [](const PaintCall&) { return !Form86.isNull() && !FunctionTermsHandedOver; },
      [](const PaintCall&, Extended x, Extended& y) { return InterpolationValue(x, y); });

  PainterSection marks;
  marks.order = 12;
  marks.name = QStringLiteral("interpolation marks");
  marks.condition = [](const PaintCall&) { return !Form86.isNull(); };
  marks.run = [](PaintCall&) { DrawInterpolationMarks(); };
  AddPainterSection(std::move(marks));
}

void Title(TForm21& form, const QString& caption) {
  if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
    title->alignToBand = true;
    title->alignment = ReportAlignment::Center;
    title->caption = caption;
  }
}

void SetPointSize(TForm21& form, const QString& name, int size) {
  if (ReportItem* label = form.Label(name)) label->font.setPointSize(size);
}

PrintModeRow InterpolationPrintMode() {
  PrintModeRow print;
  print.mode = kInterpolationPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form86) return;
    const int n = Form86->Sp_Anz->value();
    if (n >= 1 && n <= 6) {
      for (int i = 0; i < n; ++i) {
        // ReportList2 and ReportList3 are the two columns of one table, and the row count comes
        // from the first alone. Whatever is added to one needs a partner in the other, if only an
        // empty text. Three pairs and a polynomial of one line make 3 + 2 + 1 = 6 rows.
        ReportList2 << Form86->Ed_X(i)->Text().trimmed();
        ReportList3 << Form86->Ed_Y(i)->Text().trimmed();
      }
    }
    ReportList2 << QString() << QStringLiteral("Function equation with ") + IntegerText(n) + QStringLiteral(" data pairs:");
    ReportList3 << QString() << QString();
    const QStringList lines = Form86->MemoLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
      ReportList2 << (i == 0 ? QStringLiteral(" Y = ") : QStringLiteral("     ")) + lines[i];
      ReportList3 << QString();
    }
  };
  print.rowCount = RowsOf(ReportList2);
  print.pageHeader = [](TForm21& form) {
    Title(form, QStringLiteral("Newton interpolation"));
    SetPointSize(form, QStringLiteral("QRLabel31"), 12);
    form.SetCaption(QStringLiteral("QRLabel31"), QStringLiteral("Data pairs:"));
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("X-value"));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Y-value"));
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel6", "QRLabel7", "QRLabel31"}, true);
    // Both print modes of this window use the report Rep_1, so each header also names the labels
    // it does not want instead of relying on the state it finds.
    form.SetLabelsEnabled({"QRLabel5", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel34",
                           "QRLabel35"},
                          false);
  };
  print.c1 = ListCell(ReportList2);
  print.c2 = ListCell(ReportList3);
  return print;
}

PrintModeRow InterpolationAnalysisPrintMode() {
  PrintModeRow print;
  print.mode = kInterpolationAnalysisPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form86) return;
    ReportAnalysisBoxes(Form86->Lb_Nullstellen, Form86->Lb_Hochpunkte, Form86->Lb_Wendepunkte);
  };
  print.rowCount = RowsOf(ReportList2);
  print.pageHeader = [](TForm21& form) {
    Title(form, QStringLiteral("Newton Interpolation - Function analysis"));
    // The band has to hold four polynomial lines at 56 to 130, the range at 155 and the column
    // headings at 190.
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 220;
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Zeros"));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Extrema"));
    // The heading over the inflection points reads as it always has.
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Intersection points"));
    form.MoveLabel(QStringLiteral("QRLabel6"), 8, 190);
    form.MoveLabel(QStringLiteral("QRLabel7"), 200, 190);
    form.MoveLabel(QStringLiteral("QRLabel8"), 450, 190);
    const QStringList lines = Form86 ? Form86->MemoLines() : QStringList();
    const int tops[] = {56, 80, 104, 130};
    for (int i = 0; i < 4; ++i) {
      // The four lines use the labels QRLabel31 to QRLabel34. value(i) gives an empty text beyond
      // the last memo line, so a short polynomial blanks the remaining labels.
      const QString name = QStringLiteral("QRLabel%1").arg(31 + i);
      SetPointSize(form, name, 12);
      form.MoveLabel(name, 8, tops[i]);
      form.SetCaption(name, (i == 0 ? QStringLiteral("f(x) = ") : QStringLiteral("       ")) + lines.value(i));
    }
    form.MoveLabel(QStringLiteral("QRLabel35"), 8, 155);
    form.SetCaption(QStringLiteral("QRLabel35"), QStringLiteral("Analysed range: ") +
                                                     (Form86 ? TrimmedField(Form86->Ed_Von) : QString()) +
                                                     QStringLiteral(" <= x <= ") +
                                                     (Form86 ? TrimmedField(Form86->Ed_Bis) : QString()));
    if (ReportItem* cell = form.Label(QStringLiteral("QRLabel5"))) cell->left = 442;
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31",
                           "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10"}, false);
  };
  print.c1 = ListCell(ReportList2);
  print.c2 = ListCell(ReportList3);
  print.c3 = ListCell(ReportList4);
  return print;
}

void WriteInterpolationLegend(Canvas& canvas) {
  canvas.FontColor = clBlack;
  WriteLegendText(canvas, 0,
                  QStringLiteral("Analysis range: ") + TrimmedField(Form86->Ed_Von) + QStringLiteral(" <= x <= ") +
                      TrimmedField(Form86->Ed_Bis));
  // The slot is the one Btn_GraphClick put in SlotNumbers. An empty list gives an empty text,
  // which converts to 0, so the first style is used then; style numbers start at 1, slots at 0.
  const int s = std::clamp(SlotNumbers.value(0).toInt(), 0, 23);
  SetLegendSlotStyle(canvas, kInterpolationSection, s + 1);
  DrawLegendLineKey(canvas, 1);
  const QStringList lines = Form86->MemoLines();
  // Up to five memo lines are written 15 pixels apart, at heights 26 to 86. The first is written
  // even when empty, so that "f(x) = " appears in any case.
  for (int k = 0; k < 5; ++k) {
    const QString line = lines.value(k).trimmed();
    if (k == 0)
      canvas.TextOut(105, 26, QStringLiteral("f(x) = ") + line);
    else if (!line.isEmpty())
      canvas.TextOut(105, 15 * k + 26, QStringLiteral("       ") + line);
  }
}

}  // namespace

// The callbacks look up Form86 when they run, not when they are registered, so this can be called
// before a window exists.
void RegisterNewtonInterpolationWindow() {
  RegisterGraphTopicForm(kNewtonInterpolationWindow.ClassName(), Form86);
  InstallInterpolationPainter();
  AddMarkingWindow({kNewtonInterpolationWindow.ClassName(), false, {}});
  RegisterPrintMode(InterpolationPrintMode());
  RegisterPrintMode(InterpolationAnalysisPrintMode());
  RegisterLegendBlock({21, [] { return !Form86.isNull(); }, WriteInterpolationLegend});
  AddGraphCaptionRule({26, kNewtonInterpolationWindow.ClassName(), [] { return !Form86.isNull(); },
                       []() -> std::optional<QString> {
                         // Form86 is used without a test here because the rule's condition, given
                         // just before, covers it.
                         return QStringLiteral("Representation of the function f(x) = ") + Form86->InterpolationPolynomialText;
                       }});

  // Only the two graphic examples are listed, as the numeric ones open no graph.
  RegisterGraphPresetRows(
      kNewtonInterpolationWindow, OpenForm(Form86),
      {.position = 13,
       .section = kInterpolationSection,
       .run = SenderExample(Form86, &TForm86::Beispiel2Click),
       .reloadCount = 1,
       .presets = {QString::fromUtf8("1 Blue · A.LT.F. · ax Black"),
                   QString::fromUtf8("1 Green · ASLT.F. · ax Blue · noval"),
                   QString::fromUtf8("1 Blue · A.LTGF. · ax Blue · eq"),
                   QString::fromUtf8("1 Red · ASLTGFI · ax Black")},
       .exampleItems = {QStringLiteral("Beispiel2"), QStringLiteral("Beispiel4")},
       .colours = QStringLiteral("1 Blue"),
       .solidTo = 1});
}

}  // namespace kv
