// The window "Arithmetic and geometric series" and its rows with the graph and the report window.
#include "analysis/series_window.h"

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
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/analysis_graph_rows.h"
#include "analysis/analysis_run.h"
#include "analysis/sequence_windows.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "frames/topic_window_frame.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

// Runs the window that solves an arithmetic or geometric series from three given quantities and
// passes the result on to the graph, its legend and the printed report. Calculate is the centre:
// it reads one row of fields, lets SolveSeries work, writes the missing values and the term back,
// and fills the table. Graph points and the empty-table flag live in globals, because the painting
// and printing callbacks further down are free functions that reach the window only through
// Form222, which may be null. A run can be interrupted through CalculationAbort, and a close
// request during a run is carried out when Calculate ends. RegisterSeriesWindow connects these
// callbacks with the graph and the report.
QPointer<TForm222> Form222;
QStringList SeriesPointXs, SeriesPointYs;
// Set to 1 by Drucken1Click when the table had no rows before its blank filler row was added; the
// report's page header reads it to switch the column headings off.
quint8 SeriesTableWasEmpty = 0;

namespace {

// The initialiser runs the enrolment once at program start and its result is never read, hence
// maybe_unused. It must stay below the three globals: within one source file, static objects are
// initialised in the order of their definitions.
[[maybe_unused]] const bool kSeriesStateEnrolled = [] {
  EnrolTable(SeriesPointXs);
  EnrolTable(SeriesPointYs);
  EnrolTable(SeriesTableWasEmpty);
  return true;
}();

// Six places before the separator, the first of which can hold the sign, and three after it.
// WriteComputed repeats these widths as 6 and 3, and its 5 for counts is the width of kCountMask,
// so a changed mask needs the same change there.
const QString kDecimalMask = QStringLiteral("#99999,999;1; ");
const QString kCountMask = QStringLiteral("99999;1; ");
const QString kTableMask = QStringLiteral("#99999;1; ");
// Placeholder the formula label carries from its creation until the first result. FormulaShown and
// the report's page header compare with it to tell that no term has been calculated yet.
const QString kDesignCaption = QStringLiteral("Lbl_Gleichung");

// The base class receives this description before any control exists, so boxes, radio buttons and
// the colour swatch are given by object name. The names have to match the setObjectName and
// NewTermLabel texts in BuildControls.
TopicWindowRow SeriesRow() {
  TopicWindowRow row = NamedTopicWindowRow(kSeriesWindow, QStringLiteral("Arithmetic and geometric series"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kSeriesSection;
  row.helpContext = kSeriesHelp;
  row.printMode = kSeriesPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutMode = 0;
  row.layoutShift = 20;
  row.layoutExtraHeight = 15;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"), QStringLiteral("Rb_1"),
                     QStringLiteral("Rb_2")};
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

// A computed value in its field: a count as a whole number; another value rounded to the three decimals
// the mask has room for, without trailing zeros (cut, 0.49999999999999 would read 0.499 where q is 0.5).
// A value too long for the mask is written in full without the mask, and so is one that is not 0 and that
// the three decimals would keep with fewer than four significant digits (0.238095 for 5/21, 0.00110401 for
// the hundredth term of 0.001·1.001^(k-1)), unless it is within the rounding noise of the inputs (`scale`).
void WriteComputed(MaskEdit* field, Extended value, bool count, Extended scale) {
  // Five digits are the limit of the count mask: 12345 goes into the field as it is, 123456 takes
  // the way without the mask. Rounding first removes the tiny fraction a computed count may carry.
  if (count) {
    const QString whole = FixedText(std::nearbyint(value), 0);
    if (whole.size() > 5)
      SetMaskedNumber(field, std::nearbyint(value));
    else
      field->SetText(whole);
    return;
  }
  const QString text = TrimDecimals(FixedText(value, 3));
  const qsizetype separator = text.indexOf(DecimalSeparatorChar());
  const QString whole = separator < 0 ? text : text.left(separator);
  // The sign counts as a character here: -12345 has six and fits, -123456 has seven and is written
  // without the mask. A text with an exponent would not fit the digit places either.
  if (whole.size() > 6 || text.contains(QLatin1Char('E'))) {
    SetMaskedNumber(field, value);
    return;
  }
  // The value is still unrounded here, so the test can compare it with what three decimals would
  // keep. For 5/21 they would leave 0.238, only three significant digits, so the full number is
  // written; 12.3456 keeps five as 12.346 and stays in the mask.
  if (!KeepsFourSignificantDigits(value, 3) && !WithinRoundingNoise(value, scale)) {
    SetMaskedNumber(field, value, scale);
    return;
  }
  field->SetText(text);
}

// True for a zero written with the separator in one of seven exact spellings, such as "0," or
// ",00" with a decimal comma. A bare "0", a signed zero and an empty text give false. The caller
// removes blanks first, since the comparison is literal.
bool IsZeroForm(const QString& text) {
  const QChar s = DecimalSeparatorChar();
  const QString forms[] = {QStringLiteral("0") + s,        QStringLiteral("0") + s + "0", QStringLiteral("0") + s + "00",
                           QStringLiteral("0") + s + "000", QString(s) + "0",             QString(s) + "00",
                           QString(s) + "000"};
  for (const QString& form : forms)
    if (text == form) return true;
  return false;
}

}  // namespace

// The base constructor comes first because BuildControls places its controls in Root() and
// rearranges the button Btn_Fertig without creating either.
TForm222::TForm222(QWidget* parent) : TopicWindowFrame(SeriesRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm222::~TForm222() = default;

// Anything but a checked Rb_2 counts as arithmetic, so there is a kind at every moment, and it is
// taken from the buttons instead of being stored a second time.
SeriesKind TForm222::Kind() const { return Rb_2->isChecked() ? SeriesKind::Geometric : SeriesKind::Arithmetic; }

// The order is that of SeriesQuantity, so callers index the result with kSeriesA1 to kSeriesSn and
// use the same index for the values of SeriesGiven and SeriesSolution. A swapped entry would put
// results into the wrong fields without any error.
std::array<MaskEdit*, kSeriesQuantities> TForm222::Fields(SeriesKind kind) const {
  if (kind == SeriesKind::Arithmetic) return {Ed_A1, Ed_An, Ed_n, Ed_d, Ed_Sn};
  return {Ed_A1_Geom, Ed_An_Geom, Ed_N_Geom, Ed_Q, Ed_Sn_Geom};
}

// Leaves out the count, which has a mask of its own without decimals or sign.
QList<MaskEdit*> TForm222::DecimalFields(SeriesKind kind) const {
  const auto f = Fields(kind);
  return {f[kSeriesA1], f[kSeriesAn], f[kSeriesDQ], f[kSeriesSn]};
}

QList<MaskEdit*> TForm222::AllDecimalFields() const {
  return DecimalFields(SeriesKind::Arithmetic) + DecimalFields(SeriesKind::Geometric);
}

QStringList TForm222::Rows() const {
  QStringList rows;
  for (int i = 0; i < Lb_Folgen->count(); ++i) rows << Lb_Folgen->item(i)->text();
  return rows;
}

void TForm222::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // With click focus, a click on an empty part of the panel takes the focus out of a number field.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* inputBox = new QGroupBox(QStringLiteral("Series"), Pan_Oben);
  inputBox->setObjectName(QStringLiteral("Groupbox1"));
  auto* inputs = new QGridLayout(inputBox);
  auto* kinds = new QButtonGroup(this);
  Rb_1 = new QRadioButton(QStringLiteral("Arithmetic series"), inputBox);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_2 = new QRadioButton(QStringLiteral("Geometric series"), inputBox);
  Rb_2->setObjectName(QStringLiteral("Rb_2"));
  kinds->addButton(Rb_1);
  kinds->addButton(Rb_2);
  Rb_1->setChecked(true);
  // Same order as SeriesQuantity. The fourth caption fits only the arithmetic row; the geometric
  // row replaces it at index 3 with "Quotient q", both in the accessible names and in the extra
  // label below.
  const char* captions[] = {"Term a(1)", "Term a(n)", "Count n", "Difference d", "Sum s(n)"};
  for (int i = 0; i < kSeriesQuantities; ++i)
    inputs->addWidget(NewTermLabel(inputBox, QStringLiteral("Label%1").arg(i + 1), QString::fromLatin1(captions[i])), 0, i + 1);
  // Column 4 is the column of kSeriesDQ, index 3 plus one for the radio buttons. The other four
  // geometric fields share the headings of the top row.
  inputs->addWidget(NewTermLabel(inputBox, QStringLiteral("Label6"), QStringLiteral("Quotient q")), 2, 4);
  inputs->addWidget(Rb_1, 1, 0);
  inputs->addWidget(Rb_2, 3, 0);
  const char* arithmetic[] = {"Ed_A1", "Ed_An", "Ed_n", "Ed_d", "Ed_Sn"};
  const char* geometric[] = {"Ed_A1_Geom", "Ed_An_Geom", "Ed_N_Geom", "Ed_Q", "Ed_Sn_Geom"};
  std::array<MaskEdit*, kSeriesQuantities> a{}, g{};
  for (int i = 0; i < kSeriesQuantities; ++i) {
    a[std::size_t(i)] = NewTermField(inputBox, QString::fromLatin1(arithmetic[i]));
    g[std::size_t(i)] = NewTermField(inputBox, QString::fromLatin1(geometric[i]));
    const QString caption = QString::fromLatin1(captions[i]);
    a[std::size_t(i)]->setAccessibleName(QStringLiteral("Arithmetic series ") + caption);
    g[std::size_t(i)]->setAccessibleName(QStringLiteral("Geometric series ") + (i == 3 ? QStringLiteral("Quotient q") : caption));
    inputs->addWidget(a[std::size_t(i)], 1, i + 1);
    inputs->addWidget(g[std::size_t(i)], 3, i + 1);
  }
  // Assigned by position, so these two lines must follow the order of the name arrays above;
  // Fields relies on the same order.
  Ed_A1 = a[0], Ed_An = a[1], Ed_n = a[2], Ed_d = a[3], Ed_Sn = a[4];
  Ed_A1_Geom = g[0], Ed_An_Geom = g[1], Ed_N_Geom = g[2], Ed_Q = g[3], Ed_Sn_Geom = g[4];
  top->addWidget(inputBox);

  auto* resultBox = new QGroupBox(QStringLiteral("Result"), Pan_Oben);
  resultBox->setObjectName(QStringLiteral("Groupbox2"));
  auto* result = new QHBoxLayout(resultBox);
  result->addWidget(NewTermLabel(resultBox, QStringLiteral("Label7"), QStringLiteral("Result:")));
  Lbl_Folge = NewTermLabel(resultBox, QStringLiteral("Lbl_Folge"), QString());
  result->addWidget(Lbl_Folge);
  result->addWidget(NewTermLabel(resultBox, QStringLiteral("Label8"), QStringLiteral("a(k)")));
  result->addWidget(NewTermLabel(resultBox, QStringLiteral("Label9"), QStringLiteral("=")));
  Lbl_Gleichung = NewTermLabel(resultBox, QStringLiteral("Lbl_Gleichung"), kDesignCaption);
  Lbl_Gleichung->hide();
  result->addWidget(Lbl_Gleichung);
  Lbl_ZweitLsg = NewTermLabel(resultBox, QStringLiteral("Lbl_ZweitLsg"), QStringLiteral("Second result:"));
  Lbl_ZweitLsg_Ausg = NewTermLabel(resultBox, QStringLiteral("Lbl_ZweitLsg_Ausg"), QString());
  Lbl_ZweitLsg->hide();
  Lbl_ZweitLsg_Ausg->hide();
  result->addSpacing(30);
  result->addWidget(Lbl_ZweitLsg);
  result->addWidget(Lbl_ZweitLsg_Ausg);
  result->addStretch(1);
  top->addWidget(resultBox);
  Root()->addWidget(Pan_Oben);

  auto* middle = new QHBoxLayout;
  auto* tableBox = new QGroupBox(QStringLiteral("Table"), this);
  tableBox->setObjectName(QStringLiteral("Groupbox3"));
  auto* table = new QGridLayout(tableBox);
  auto* heads = new QHBoxLayout;
  for (const char* head : {"No", "Term", "Partial sum"}) {
    auto* label = new QLabel(QString::fromLatin1(head), tableBox);
    label->setFixedWidth(90);
    heads->addWidget(label);
  }
  heads->addStretch(1);
  table->addLayout(heads, 0, 0, 1, 4);
  Lb_Folgen = new QListWidget(tableBox);
  Lb_Folgen->setObjectName(QStringLiteral("Lb_Folgen"));
  Lb_Folgen->setMinimumSize(330, 180);
  // Equal row heights let Qt measure a single item instead of each one, which matters for long
  // tables.
  Lb_Folgen->setUniformItemSizes(true);
  table->addWidget(Lb_Folgen, 1, 0, 1, 4);
  Chb_Tabelle = NewOptionBox(tableBox, "Chb_Tabelle", "List in table", true);
  table->addWidget(Chb_Tabelle, 2, 0);
  table->addWidget(NewTermLabel(tableBox, QStringLiteral("Label10"), QStringLiteral("up to no.")), 2, 1);
  Ed_Ausg_Max = NewTermField(tableBox, QStringLiteral("Ed_Ausg_Max"));
  Ed_Ausg_Max->setAccessibleName(QStringLiteral("List in table up to no."));
  table->addWidget(Ed_Ausg_Max, 2, 2);
  Chb_Part = NewOptionBox(tableBox, "Chb_Part", "Partial sum from");
  table->addWidget(Chb_Part, 3, 0);
  Ed_Von = NewTermField(tableBox, QStringLiteral("Ed_Von"));
  table->addWidget(Ed_Von, 3, 1);
  table->addWidget(NewTermLabel(tableBox, QStringLiteral("Label11"), QStringLiteral("to")), 3, 2);
  Ed_Bis = NewTermField(tableBox, QStringLiteral("Ed_Bis"));
  table->addWidget(Ed_Bis, 3, 3);
  Ed_Von->setAccessibleName(QStringLiteral("Partial sum from"));
  Ed_Bis->setAccessibleName(QStringLiteral("Partial sum to"));
  table->addWidget(NewTermLabel(tableBox, QStringLiteral("Label12"), QStringLiteral("Partial sum:")), 4, 0);
  Lbl_Part = NewTermLabel(tableBox, QStringLiteral("Lbl_Part"), QString());
  table->addWidget(Lbl_Part, 4, 1, 1, 3);
  middle->addWidget(tableBox, 1);

  auto* displayBox = new QGroupBox(QStringLiteral("Display"), this);
  displayBox->setObjectName(QStringLiteral("Groupbox5"));
  auto* display = new QGridLayout(displayBox);
  display->addWidget(NewTermLabel(displayBox, QStringLiteral("Label13"), QStringLiteral("Series")), 0, 0);
  Image1 = NewTermLabel(displayBox, QStringLiteral("Image1"), QString());
  Image1->setFixedSize(50, 16);
  display->addWidget(Image1, 0, 1);
  Chb_Fuell = NewOptionBox(displayBox, "Chb_Fuell", "Brush points", true);
  display->addWidget(Chb_Fuell, 1, 0, 1, 2);
  display->setRowStretch(2, 1);
  middle->addWidget(displayBox);
  Root()->addLayout(middle, 1);

  auto* buttonBox = new QFrame(this);
  buttonBox->setObjectName(QStringLiteral("Groupbox6"));
  auto* buttons = new QHBoxLayout(buttonBox);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Ebene_Berechnen = NewButton(buttons, "Btn_Ebene_Berechnen", "&Calculate");
  buttons->addStretch(1);
  Image3 = NewHelpPicture(buttonBox, QStringLiteral("Image3"));
  buttons->addWidget(Image3);
  buttons->addWidget(Btn_Fertig);
  Root()->addWidget(buttonBox);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Ebene_Berechnen, &QPushButton::clicked, this, [this] { Btn_Ebene_BerechnenClick(); });
  // Removes the click connections that already lead from this button to the window, so that a
  // click runs Btn_FertigClick alone. It has to stand before the new connect, which it would
  // otherwise remove as well.
  QObject::disconnect(Btn_Fertig, &QPushButton::clicked, this, nullptr);
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { Btn_FertigClick(); });

  // Chains the ten fields in reading order: the arithmetic row from a(1) to s(n), then the
  // geometric row.
  QWidget* previous = nullptr;
  for (SeriesKind kind : {SeriesKind::Arithmetic, SeriesKind::Geometric})
    for (MaskEdit* field : Fields(kind)) {
      if (previous) setTabOrder(previous, field);
      previous = field;
    }

  NumberFieldRow decimals;
  decimals.fields = AllDecimalFields();
  decimals.mask = kDecimalMask;
  decimals.maskSet = MaskMoment::Entering;
  decimals.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    ChooseKind(field);
  };
  decimals.leave = [this](MaskEdit* field) { LeaveDecimalField(field); };
  // From the sum the way leads back to a(1) of the same row, provided that row's kind is the
  // selected one, so entry circles within one series. Every other field returns null and names no
  // successor.
  decimals.next = [this](MaskEdit* field) -> QWidget* {
    if (field == Ed_Sn && Rb_1->isChecked()) return Ed_A1;
    if (field == Ed_Sn_Geom && Rb_2->isChecked()) return Ed_A1_Geom;
    return nullptr;
  };
  AddNumberFields(std::move(decimals));
  NumberFieldRow counts;
  counts.fields = {Ed_n, Ed_N_Geom};
  counts.mask = kCountMask;
  counts.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    ChooseKind(field);
  };
  AddNumberFields(std::move(counts));
  NumberFieldRow tableFields;
  tableFields.fields = {Ed_Ausg_Max, Ed_Von, Ed_Bis};
  tableFields.mask = kTableMask;
  // An emptied line limit becomes 1. The two bounds of the partial sum are treated as a pair: if
  // one is blank both are reset, so 5 to blank turns into 1 to 100 and the typed 5 is lost.
  tableFields.leave = [this](MaskEdit* field) {
    if (field == Ed_Ausg_Max) {
      if (Ed_Ausg_Max->Text().trimmed().isEmpty()) Ed_Ausg_Max->SetText(QStringLiteral("1"));
    } else if (Ed_Von->Text().trimmed().isEmpty() || Ed_Bis->Text().trimmed().isEmpty()) {
      Ed_Von->SetText(QStringLiteral("1"));
      Ed_Bis->SetText(QStringLiteral("100"));
    }
  };
  AddNumberFields(std::move(tableFields));
}

void TForm222::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispielI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("M_Bsp1_Num"), QStringLiteral("Example  &Arithmetic series numerically"),
          [this] { M_Bsp1_NumClick(); });
  AddItem(examples, QStringLiteral("M_Bsp2_Num"), QStringLiteral("Example  &Geometric series numerically"),
          [this] { M_Bsp2_NumClick(); });
  examples->addSeparator();
  // The handler is called from a lambda and so gets its own menu item passed explicitly, because
  // RunGraphicExample needs the sender for the example colours. The item names are repeated in
  // exampleItems in RegisterSeriesWindow and must agree with them.
  AddItem(examples, QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Example  &Arithmetic series graphically"),
          [this] { Beispiel1graphisch1Click(Item(QStringLiteral("Beispiel1graphisch1"))); });
  AddItem(examples, QStringLiteral("Beispiel2graphisch1"), QStringLiteral("Example  &Geometric series graphically"),
          [this] { Beispiel2graphisch1Click(Item(QStringLiteral("Beispiel2graphisch1"))); });
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm222::StartState() {
  AlignMaskEditTextsBlankZero(DecimalFields(SeriesKind::Arithmetic));
  SetDecimalEditMasks({Ed_n, Ed_N_Geom}, kCountMask);
  SetDecimalEditMasks({Ed_Ausg_Max, Ed_Von, Ed_Bis}, kTableMask);
  // The starting values equal the defaults of SeriesTableInput: 100 lines and a partial sum over 1
  // to 100.
  Ed_Von->SetText(QStringLiteral("1"));
  Ed_Bis->SetText(QStringLiteral("100"));
  Ed_Ausg_Max->SetText(QStringLiteral("100"));
}

// During a run Escape stops the calculation and leaves the window open; only a second Escape,
// after the run, closes it. The cast is needed because this const query also has to raise the
// abort flag.
bool TForm222::EscapeCloses() const {
  if (!CalculationBusy) return true;
  const_cast<TForm222*>(this)->CalculationAbort = true;
  return false;
}

// Closing in the middle of a run would pull the controls away from Calculate, which still writes
// to them afterwards. The event is therefore refused and remembered in closeAfterRun_, the run is
// told to stop, and Calculate closes the window as its last step.
void TForm222::closeEvent(QCloseEvent* event) {
  CalculationAbort = true;
  if (CalculationBusy) {
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  TopicWindowFrame::closeEvent(event);
}

// Clicking into a field selects the radio button of its row, so Kind() follows the row the user
// works in. A field not found among the geometric ones counts as arithmetic, the two count fields
// included.
void TForm222::ChooseKind(MaskEdit* field) {
  const auto geometric = Fields(SeriesKind::Geometric);
  const bool isGeometric = std::find(geometric.begin(), geometric.end(), field) != geometric.end();
  (isGeometric ? Rb_2 : Rb_1)->setChecked(true);
}

// A typed zero is aligned by a different routine than other texts, because zero and blank mean
// different things here: 0 is a given value, while Calculate takes an empty field as a quantity to
// compute.
void TForm222::LeaveDecimalField(MaskEdit* field) {
  if (IsZeroForm(StripBlanks(field->Text())))
    AlignFilledMaskEditTexts({field});
  else
    AlignMaskEditTextsBlankZero({field});
}

// Callers use this as the sign that a result exists. isHidden asks only whether the label itself
// was hidden, whereas isVisible would also be false while the whole window is not on screen.
bool TForm222::FormulaShown() const {
  const QString text = Lbl_Gleichung->text();
  return !Lbl_Gleichung->isHidden() && !text.isEmpty() && text.compare(kDesignCaption, Qt::CaseInsensitive) != 0;
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm222::Btn_FertigClick() {
  // During a run the button only requests the stop and the window stays open, unlike a close
  // through the title bar, which closeEvent makes up for after the run.
  CalculationAbort = true;
  if (!CalculationBusy) close();
}

// Ignored during a run, since Calculate would still fill the fields and the list afterwards. Both
// rows are emptied whatever kind is selected; the table's line limit and the partial sum's bounds
// stay.
void TForm222::Btn_LoeschenClick() {
  if (CalculationBusy) return;
  Lb_Folgen->clear();
  for (SeriesKind kind : {SeriesKind::Arithmetic, SeriesKind::Geometric})
    for (MaskEdit* field : Fields(kind)) field->SetText(QString());
  Lbl_ZweitLsg_Ausg->clear();
  Lbl_Gleichung->clear();
  Lbl_ZweitLsg_Ausg->hide();
  Lbl_Gleichung->hide();
  Lbl_ZweitLsg->hide();
  AlignMaskEditTextsBlankZero(AllDecimalFields());
}

void TForm222::Btn_Ebene_BerechnenClick() {
  if (CalculationBusy) return;
  // Leaving the field comes before the calculation, because the leave actions set in BuildControls
  // may still change the texts that Calculate reads.
  LeaveFocusedField();
  Calculate(false);
}

// Empties only the fields of the quantities the case was to compute; the given ones stay so that
// they can be corrected. An entry of -1 means that no quantity is named and is skipped. Clearing
// the term also makes FormulaShown false, so no graph follows.
void TForm222::Refuse(const SeriesSolution& solution, bool exact) {
  const auto fields = Fields(Kind());
  for (int q : solution.computed)
    if (q >= 0) fields[std::size_t(q)]->SetText(QString());
  Lbl_Gleichung->clear();
  Lbl_Part->clear();
  Lbl_ZweitLsg_Ausg->clear();
  Lbl_ZweitLsg->clear();
  Lbl_ZweitLsg->hide();
  Lbl_ZweitLsg_Ausg->hide();
  Lb_Folgen->clear();
  ShowCatalogMessage(exact ? 104 : 101);
}

// Works in the order read, solve, write back, table. It returns nothing: callers learn of success
// from FormulaShown alone. With fromGraph the partial sum stays visible and a set of fields that
// forms no case is accepted if a term is already shown.
void TForm222::Calculate(bool fromGraph) {
  Lbl_ZweitLsg->hide();
  Lbl_ZweitLsg_Ausg->hide();
  if (!fromGraph) Lbl_Part->hide();
  const SeriesKind kind = Kind();
  Lbl_Folge->setText(kind == SeriesKind::Arithmetic ? QStringLiteral("Arithm. series") : QStringLiteral("Geom. series"));
  const auto fields = Fields(kind);
  // A refused field leaves no result of the input before.
  const auto clearResults = [this] {
    for (QLabel* label : {Lbl_Gleichung, Lbl_Part, Lbl_ZweitLsg_Ausg}) label->clear();
    Lb_Folgen->clear();
  };
  SeriesGiven given;
  for (int q = 0; q < kSeriesQuantities; ++q) {
    MaskEdit* field = fields[std::size_t(q)];
    // An empty field is a quantity to compute.
    if (NumberFieldBlank(field)) continue;
    const std::optional<Extended> value = ReadFieldExtended(field);
    if (!value) return clearResults();
    // The text is kept beside the number because the root-search cases join the field texts into
    // their objective, while the other cases calculate with the values.
    given.texts[std::size_t(q)] = StripBlanks(field->Text());
    given.values[std::size_t(q)] = *value;
  }
  std::optional<int> lines, from, to;
  // Each limit is read only if the one before it was valid, so testing the last one covers all
  // three. With the box off they are not read, and a faulty limit does not hinder the solution.
  if (Chb_Tabelle->isChecked()) {
    lines = ReadWholeField(Ed_Ausg_Max);
    if (lines) from = ReadWholeField(Ed_Von);
    if (from) to = ReadWholeField(Ed_Bis);
    if (!to) return clearResults();
  }
  RadianMode = 1;
  const SeriesSolution solution = SolveSeries(kind, given);
  // Stored before the status is examined, so the roots of a scan are kept for a refused case too.
  LastRoots = solution.roots;
  switch (solution.status) {
    case SeriesStatus::NoCase:
      // After a solution all five fields are filled, which is no longer a case of three given
      // values. Pressing the graph button then has to use the existing term instead of ending in
      // message 95; the graphic examples take this path as well.
      if (fromGraph && FormulaShown()) return;
      Lbl_Gleichung->clear();
      Lbl_Part->clear();
      Lbl_ZweitLsg_Ausg->clear();
      Lb_Folgen->clear();
      ShowCatalogMessage(95, {QStringLiteral("3")});
      return;
    case SeriesStatus::CountTooHigh:
      // Without a term FormulaShown is false, which keeps Btn_GraphClick from drawing after the
      // message.
      Lbl_Gleichung->clear();
      ShowCatalogMessage(213);
      return;
    case SeriesStatus::Refused:
    case SeriesStatus::NoExactResult:
      Refuse(solution, solution.status == SeriesStatus::NoExactResult);
      return;
    case SeriesStatus::Solved:
      break;
  }

  const QList<MaskEdit*> decimals = DecimalFields(kind);
  // A given field that shows a former result in full keeps it; the computed ones get their masks again.
  for (MaskEdit* field : decimals) MaskFieldKeepingItsNumber(field, kDecimalMask);
  // The masks must be back before WriteComputed runs, since an earlier long result may have
  // removed one and WriteComputed puts short texts into the field without setting a mask.
  for (int q : solution.computed) SetDecimalEditMasks({fields[std::size_t(q)]}, q == kSeriesN ? kCountMask : kDecimalMask);
  Extended scale = 0;  // the magnitude of the given values other than the count
  // The count is left out because its size says nothing about the rounding noise of the other
  // quantities. For a(1) = -2, a(n) = 3 and n = 22 the scale is 3, not 22; empty fields count as
  // 0.
  for (int q = 0; q < kSeriesQuantities; ++q)
    if (q != kSeriesN) scale = std::max(scale, std::fabs(given.values[std::size_t(q)].value_or(0)));
  for (int q : solution.computed)
    WriteComputed(fields[std::size_t(q)], solution.values[std::size_t(q)], q == kSeriesN, scale);
  Lbl_Gleichung->setText(
      SeriesTermFormula(kind, solution.values[kSeriesA1], solution.values[kSeriesDQ], solution.values[kSeriesN]));
  Lbl_Gleichung->show();
  // One label serves both kinds of further solution, and a second count takes precedence over
  // further quotients. With neither, the labels stay hidden as set at the start.
  if (solution.secondCount) {
    Lbl_ZweitLsg_Ausg->setText(QStringLiteral("n = ") + FixedText(std::nearbyint(*solution.secondCount), 0, 10));
    Lbl_ZweitLsg->show();
    Lbl_ZweitLsg_Ausg->show();
  } else if (!solution.otherQuotients.empty()) {
    // Another quotient solves the case too (q = 1 beside q = -2 for a(1) 1, n 3, s(n) 3).
    QStringList others;
    for (Extended q : solution.otherQuotients) others << QStringLiteral("q = ") + FormatResultNumber(true, q);
    Lbl_ZweitLsg_Ausg->setText(others.join(QStringLiteral("; ")));
    Lbl_ZweitLsg->show();
    Lbl_ZweitLsg_Ausg->show();
  }

  if (Chb_Tabelle->isChecked()) {
    SeriesTableInput input;
    // The formula evaluator expects X as its variable, while the caption is written in K. This
    // global receives the rounded term as shown, unlike the table input below.
    CurrentFunctionTerm = Lbl_Gleichung->text().trimmed().replace(QLatin1Char('K'), QLatin1Char('X'));
    // The values come from the unrounded a1 and q; the caption shows the rounded term.
    input.term = SeriesValueFormula(kind, solution.values[kSeriesA1], solution.values[kSeriesDQ])
                     .replace(QLatin1Char('K'), QLatin1Char('X'));
    input.kind = kind;
    input.a1 = solution.values[kSeriesA1];
    input.dq = solution.values[kSeriesDQ];
    input.a1Error = solution.a1Error;
    input.dqError = solution.dqError;
    // The three limits hold values here because the block that reads them runs under the same
    // check box and returns if one is missing.
    input.lines = *lines;
    input.from = *from;
    input.to = *to;
    input.partial = Chb_Part->isChecked();
    // Old points and rows go before the run, so that whatever paints or prints while it lasts
    // cannot mix them with the new term.
    SeriesPointXs.clear();
    SeriesPointYs.clear();
    Lb_Folgen->clear();
    SeriesTable table;
    {
      // The inner block ends the watch before the results are shown and before the delayed close
      // below, which closeEvent would put off again while CalculationBusy is set.
      TermRunWatch watch(this, CalculationBusy, CalculationAbort);
      table = BuildSeriesTable(input, FormulaSeriesEvaluator(), [&watch] { return watch.Poll(); });
    }
    SeriesPointXs = table.xTexts;
    SeriesPointYs = table.yTexts;
    Lb_Folgen->addItems(table.rows);
    Lbl_Part->setText(table.partialText);
    if (table.partialShown) Lbl_Part->show();
    // A stop requested by Escape, by the button or by closing the window has served its purpose
    // here and must not remain set for the next run.
    CalculationAbort = false;
  }
  AlignFilledMaskEditTexts(decimals);
  // Makes up for a close that closeEvent refused during the run. The flag is reset first, and
  // nothing may follow close(), because the window may no longer exist after it.
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

void TForm222::Btn_GraphClick() {
  if (CalculationBusy) return;
  LeaveFocusedField();
  Calculate(true);
  // Calculate may have closed the window, so the global pointer, which turns null when the window
  // is deleted, is tested before any member is used. The order of the two conditions matters.
  if (!Form222 || !FormulaShown()) return;
  ShowTermPointsGraph();
}

// An empty table gets one blank row so that the report still has a line to print, and the flag
// records this for the page header. The flag is reset at each call, since it keeps its value
// between prints.
void TForm222::Drucken1Click() {
  if (CalculationBusy) return;
  SeriesTableWasEmpty = 0;
  const bool empty = Lb_Folgen->count() == 0;
  if (empty) {
    SeriesTableWasEmpty = 1;
    Lb_Folgen->addItem(QString());
  }
  TopicWindowFrame::Drucken1Click();
  // The filler row is removed again, but only if the window survived the printing; a table with
  // real rows is left alone.
  if (empty && Form222) Lb_Folgen->clear();
}

void TForm222::Hilfe1Click() {
  if (!CalculationBusy) TopicWindowFrame::Hilfe1Click();
}

void TForm222::GraphLayout11Click(QObject* Sender) {
  if (!CalculationBusy) TopicWindowFrame::GraphLayout11Click(Sender);
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm222::RunNumericExample(bool geometric) {
  (geometric ? Rb_2 : Rb_1)->setChecked(true);
  Btn_Loeschen->setEnabled(true);
  // Emptying both rows first ensures that the three values set below are the only given ones and
  // form exactly one case.
  Btn_LoeschenClick();
  const auto fields = Fields(geometric ? SeriesKind::Geometric : SeriesKind::Arithmetic);
  // An earlier long count may have been written without the mask, so it is set again before the
  // example's count.
  SetDecimalEditMasks({fields[kSeriesN]}, kCountMask);
  // Arithmetic: -2 to 3 in 22 terms gives d = 5/21, about 0.2381, and s(n) = 22·(-2 + 3)/2 = 11.
  // Geometric: 3 to 1 in 6 terms gives q = (1/3)^(1/5), about 0.80274, and s(n) about 11.139.
  fields[kSeriesA1]->SetText(geometric ? QStringLiteral("3") : QStringLiteral("-2"));
  fields[kSeriesAn]->SetText(geometric ? QStringLiteral("1") : QStringLiteral("3"));
  fields[kSeriesN]->SetText(geometric ? QStringLiteral("6") : QStringLiteral("22"));
  Chb_Part->setChecked(true);
  Chb_Tabelle->setChecked(true);
  Btn_Ebene_BerechnenClick();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TForm222::M_Bsp1_NumClick() {
  if (!CalculationBusy) RunNumericExample(false);
}

void TForm222::M_Bsp2_NumClick() {
  if (!CalculationBusy) RunNumericExample(true);
}

// The flags and example colours must be set before the graph is drawn and are taken back after it.
// The calculation happens in RunNumericExample; the following graph click finds five filled fields
// and draws from the term already shown.
void TForm222::RunGraphicExample(QObject* sender, bool geometric) {
  if (CalculationBusy) return;
  ExampleRunning = 1;
  SetExampleColours(sender);
  ShowGraphText = 1;
  Chb_Tabelle->setChecked(true);
  RunNumericExample(geometric);
  Btn_GraphClick();
  ShowGraphText = 0;
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm222::Beispiel1graphisch1Click(QObject* Sender) { RunGraphicExample(Sender, false); }

void TForm222::Beispiel2graphisch1Click(QObject* Sender) { RunGraphicExample(Sender, true); }

// ---- Rows with the graph and the report window --------------------------------------------------------

namespace {

// Draws the points stored by the last table run and calculates nothing itself. Without a window or
// a colour for the section it draws nothing; whether the points are filled is read from the check
// box at each painting.
void PaintSeriesPoints() {
  if (!Form222) return;
  const std::optional<TColor> colour = TermPointColour(kSeriesSection);
  if (!colour) return;
  DrawTermPoints(GraphCanvas(), SeriesPointXs, SeriesPointYs, Form222->Chb_Fuell->isChecked(), *colour, false);
}

// Uses Form222 without a test of its own, relying on the condition registered with the legend
// block, which requires the window to exist.
void WriteSeriesLegend(Canvas& canvas) {
  WriteTermLegendHead(canvas, kSeriesSection, Form222->Lbl_Gleichung->text().trimmed());
  const bool arithmetic = Form222->Rb_1->isChecked();
  const auto fields = Form222->Fields(arithmetic ? SeriesKind::Arithmetic : SeriesKind::Geometric);
  const QString captions[] = {QStringLiteral("Term a(1) ="), QStringLiteral("Term a(n) ="), QStringLiteral("Count n = "),
                              arithmetic ? QStringLiteral("Difference: ") : QStringLiteral("Quotient: "),
                              QStringLiteral("Sum s(n): ")};
  for (int i = 0; i < kSeriesQuantities; ++i)
    WriteSequenceLegendText(canvas, 65, LegendTextY(i + 1), captions[i] + fields[std::size_t(i)]->Text().trimmed());
}

// Takes the common term table report and replaces its page header. Rows and values are fetched
// through Form222 when the report is made, not at registration; without a window the rows are
// empty and the header shows captions without values.
PrintModeRow SeriesPrintMode() {
  PrintModeRow print = TermTablePrintMode(kSeriesPrintMode, [] { return Form222 ? Form222->Rows() : QStringList(); });
  print.pageHeader = [](TForm21& form) {
    const bool arithmetic = !Form222 || Form222->Rb_1->isChecked();
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = arithmetic ? QStringLiteral("Arithmetic series") : QStringLiteral("Geometric series");
    }
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Term No. "));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Value"));
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Partial sum"));
    // The null entry marks the one caption that depends on the kind, "d:" or "q:".
    const char* captions[] = {"a(1):  ", "a(n):  ", "n:  ", nullptr, "s(n):  "};
    for (int i = 0; i < kSeriesQuantities; ++i) {
      const QString caption = captions[i] ? QString::fromLatin1(captions[i])
                                          : (arithmetic ? QStringLiteral("d:   ") : QStringLiteral("q:   "));
      const QString value =
          Form222 ? StripBlanks(Form222->Fields(arithmetic ? SeriesKind::Arithmetic : SeriesKind::Geometric)[std::size_t(i)]->Text())
                  : QString();
      // The five quantities go to QRLabel31 to QRLabel35 in the order of SeriesQuantity, so 34
      // holds d or q. The same labels are switched on below.
      form.SetCaption(QStringLiteral("QRLabel%1").arg(31 + i), caption + value);
    }
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 143;
    for (const char* name : {"QRLabel6", "QRLabel7", "QRLabel8"})
      if (ReportItem* heading = form.Label(QString::fromLatin1(name))) heading->top = 118;
    if (ReportItem* line = form.Label(QStringLiteral("QRLabel157"))) {
      line->left = 8;
      line->top = 88;
      line->font.setPointSize(10);
      const QString equation = Form222 ? Form222->Lbl_Gleichung->text() : QString();
      line->caption = equation.compare(kDesignCaption, Qt::CaseInsensitive) == 0
                          ? QStringLiteral("a(K) = ")
                          : QStringLiteral("Series a(K) = ") + equation;
    }
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34",
                           "QRLabel35", "QRLabel157"},
                          true);
    // The flag is needed because the list itself no longer tells: during printing an empty table
    // contains one blank row.
    form.SetLabelsEnabled({"QRLabel6", "QRLabel7", "QRLabel8"}, SeriesTableWasEmpty == 0);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10"}, false);
  };
  return print;
}

}  // namespace

// The points section is added only when FirstRowsInstall allows it, while the other registrations
// are made on each call. The conditions passed along let the graph skip this window's points and
// legend while Form222 is null.
void RegisterSeriesWindow() {
  RegisterGraphTopicForm(kSeriesWindow.ClassName(), Form222);
  if (FirstRowsInstall(kSeriesWindow.ClassName()))
    AddTermPointsSection(10, QStringLiteral("series"), [] { return !Form222.isNull(); }, PaintSeriesPoints);
  RegisterPrintMode(SeriesPrintMode());
  RegisterLegendBlock({17, [] { return !Form222.isNull(); }, WriteSeriesLegend});

  // The presets run the geometric example, Beispiel2graphisch1Click. The names in exampleItems
  // must equal the menu item names given in BuildMenus.
  RegisterGraphPresetRows(
      kSeriesWindow, OpenForm(Form222),
      {.position = 15,
       .section = kSeriesSection,
       .run = SenderExample(Form222, &TForm222::Beispiel2graphisch1Click),
       .reloadCount = 1,
       .presets = {QString::fromUtf8("1 Blue · A.LT.F. · ax Black"),
                   QString::fromUtf8("1 Green · ASLT.F. · ax Blue · noval"),
                   QString::fromUtf8("1 Blue · A.LTGF. · ax Blue · eq"),
                   QString::fromUtf8("1 Red · ASLT.FI · ax Black")},
       .exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")},
       .colours = QStringLiteral("1 Blue"),
       .solidTo = 1});
}

}  // namespace kv
