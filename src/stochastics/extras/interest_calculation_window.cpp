// The window "Interest calculation".
#include "stochastics/extras/interest_calculation_window.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "frames/number_window_frame.h"  // TabStopDelegate
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/interest.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed. The print callbacks at the end of
// the file can run without the window, so they test it first.
QPointer<TForm89> Form89;

namespace {

// Used for the tab stops of the list and for the width of the headings, so that both move
// together. With an average character 6 pixels wide, 70 units are 70 · 6 / 4 = 105 pixels.
constexpr int kTableTabStops = 70;  // dialog units

// Builds the description that the base class constructor receives, before any widget exists. The
// layout names repeat the object names set in the constructor below, so a widget renamed there has
// to be renamed here too.
TopicWindowRow InterestRow() {
  TopicWindowRow row = NamedTopicWindowRow(kInterestCalculationWindow, QStringLiteral("Interest calculation"));
  row.helpContext = kInterestCalculationHelp;
  row.printMode = kInterestTablePrintMode;
  row.report = ReportKind::Rep_3;
  row.layoutNames = {QStringLiteral("Groupbox1"),       QStringLiteral("Groupbox2"),      QStringLiteral("Groupbox3"),
                     QStringLiteral("Lb_Zins"),         QStringLiteral("Rb_Jahr"),        QStringLiteral("Rb_Tag"),
                     QStringLiteral("Ed_Kapital_Jahr"), QStringLiteral("Ed_Rate"),        QStringLiteral("Ed_Kapital_Tag"),
                     QStringLiteral("Ed_Zins_Jahr"),    QStringLiteral("Ed_Zins_Tag"),    QStringLiteral("Ed_Tage"),
                     QStringLiteral("Ed_Jahre")};
  return row;
}

MaskEdit* NewField(QWidget* parent, const char* name) {
  MaskEdit* field = NewNamedField(parent, name);
  field->setFixedWidth(110);
  return field;
}

// A result label: hidden, its design caption its own name, until a calculation fills it.
QLabel* NewResult(QWidget* parent, const char* name) {
  QLabel* label = NewResultLabel(parent, name);
  label->setText(QString::fromLatin1(name));
  return label;
}

QString Pds(Extended value) { return MoneyText(value) + QStringLiteral(" PDS"); }
// An empty optional reads as an overflow. A caller for whom it can also mean "no value" has to
// sort that out first, as CalculatePerYear does for the principal rates.
QString Pds(const std::optional<Extended>& value) { return value ? Pds(*value) : QStringLiteral("Overflow"); }

QString Trimmed(const MaskEdit* field) { return field->Text().trimmed(); }


const QList<const char*> kMoneyFields = {"Ed_Kapital_Jahr", "Ed_Rate", "Ed_Kapital_Tag", "Ed_Zins_Jahr",
                                         "Ed_Zins_Tag"};

}  // namespace

// Builds the two input groups, the table below them, the buttons and the menus, and connects the
// fields last, because the handlers take copies of the field pointers. Masks and start values are
// not set here but in StartState.
TForm89::TForm89(QWidget* parent) : FootRowFrame(InterestRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* upper = new QHBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);

  auto* yearBox = new QGroupBox(QStringLiteral("Calculation rate per year"), Pan_Oben);
  yearBox->setObjectName(QStringLiteral("Groupbox1"));
  auto* year = new QGridLayout(yearBox);
  Rb_Jahr = new QRadioButton(QStringLiteral("Calculation rate per year"), yearBox);
  Rb_Jahr->setObjectName(QStringLiteral("Rb_Jahr"));
  year->addWidget(Rb_Jahr, 0, 0, 1, 2);
  Ed_Kapital_Jahr = NewField(yearBox, "Ed_Kapital_Jahr");
  Ed_Zins_Jahr = NewField(yearBox, "Ed_Zins_Jahr");
  Ed_Jahre = NewField(yearBox, "Ed_Jahre");
  Ed_Rate = NewField(yearBox, "Ed_Rate");
  // Ed_Jahre is left out: an empty years field is not read as 0, CalculatePerYear writes 1 into
  // it.
  for (MaskEdit* field : {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Rate})
    field->setToolTip(QString::fromLatin1(kEmptyFieldCountsAsZero));
  // Row 0 holds the mode button across both columns, so the captioned rows start at 1. r carries
  // the next free grid row on to the note and the result labels.
  int r = AddCaptionedRows(year, 1,
                           {{QStringLiteral("Capital K (PDS):"), Ed_Kapital_Jahr},
                            {QStringLiteral("Interest rate p (%):"), Ed_Zins_Jahr},
                            {QStringLiteral("Years n:"), Ed_Jahre},
                            {QStringLiteral("Rate R per year (PDS):"), Ed_Rate}});
  // Beside the fields, not only in their tooltips: the years must be given.
  Lbl_EmptyField = new QLabel(QStringLiteral("An empty capital, interest rate or rate counts as 0."), yearBox);
  Lbl_EmptyField->setObjectName(QStringLiteral("Lbl_EmptyField"));
  year->addWidget(Lbl_EmptyField, r++, 0, 1, 2);
  Lbl_TilgungsrateVor = NewResult(yearBox, "Lbl_TilgungsrateVor");
  Lbl_TilgungsrateNach = NewResult(yearBox, "Lbl_TilgungsrateNach");
  Lbl_Jahreszins = NewResult(yearBox, "Lbl_Jahreszins");
  AddCaptionedRows(year, r,
                   {{QStringLiteral("Principal rate in advance:"), Lbl_TilgungsrateVor},
                    {QStringLiteral("Principal rate in arrears:"), Lbl_TilgungsrateNach},
                    {QStringLiteral("Rate per year:"), Lbl_Jahreszins}});
  upper->addWidget(yearBox);

  auto* dayBox = new QGroupBox(QStringLiteral("Calculation rate per day"), Pan_Oben);
  dayBox->setObjectName(QStringLiteral("Groupbox2"));
  auto* day = new QGridLayout(dayBox);
  Rb_Tag = new QRadioButton(QStringLiteral("Calculation rate per day"), dayBox);
  Rb_Tag->setObjectName(QStringLiteral("Rb_Tag"));
  day->addWidget(Rb_Tag, 0, 0, 1, 2);
  Ed_Kapital_Tag = NewField(dayBox, "Ed_Kapital_Tag");
  Ed_Zins_Tag = NewField(dayBox, "Ed_Zins_Tag");
  Ed_Tage = NewField(dayBox, "Ed_Tage");
  r = AddCaptionedRows(day, 1,
                       {{QStringLiteral("Capital (PDS):"), Ed_Kapital_Tag},
                        {QStringLiteral("Interest rate (%):"), Ed_Zins_Tag},
                        {QStringLiteral("Days:"), Ed_Tage}});
  Lbl_Jahreszins_Tilg = NewResult(dayBox, "Lbl_Jahreszins_Tilg");
  Lbl_Tageszins = NewResult(dayBox, "Lbl_Tageszins");
  r = AddCaptionedRows(day, r,
                       {{QStringLiteral("Rate per year:"), Lbl_Jahreszins_Tilg},
                        {QStringLiteral("Rate per day:"), Lbl_Tageszins}});
  // This group has fewer rows than its neighbour; the stretch below them takes up the spare
  // height, so that the fields stay together at the top.
  day->setRowStretch(r, 1);
  upper->addWidget(dayBox);
  Root()->addWidget(Pan_Oben);
  // The two mode buttons sit in different group boxes: one button group keeps a single mode checked.
  auto* modes = new QButtonGroup(this);
  modes->addButton(Rb_Jahr);
  modes->addButton(Rb_Tag);
  // Set before any calculation can run: PerDay reads Rb_Tag alone, so the window begins in the
  // yearly mode.
  Rb_Jahr->setChecked(true);

  auto* tableBox = new QGroupBox(QStringLiteral("Compound interest"), this);
  tableBox->setObjectName(QStringLiteral("Groupbox3"));
  auto* table = new QGridLayout(tableBox);
  // Same order as the cells that CompoundInterestLines joins. A column moved there needs its
  // heading moved here, and the printed headings in RegisterInterestTableReport as well.
  const char* headers[] = {"Year", "Capital final value", "Capital increase\nin arrears", "Capital increase\nin advance",
                           "Capital reduction\nin arrears", "Capital reduction\nin advance"};
  Lb_Zins = new QListWidget(tableBox);
  Lb_Zins->setObjectName(QStringLiteral("Lb_Zins"));
  SetBoldFont(Lb_Zins);
  tabs_ = new TabStopDelegate(Lb_Zins);
  tabs_->SetTabStops(kTableTabStops);
  Lb_Zins->setItemDelegate(tabs_);
  {
    // Each heading stands over its column: as wide as a tab stop, its text indented as far as the
    // list's lines are. The list has room for a row of ten-digit amounts, the last column included,
    // without scrolling sideways.
    const int stop = std::max(1, kTableTabStops * QFontMetrics(Lb_Zins->font()).averageCharWidth() / 4);
    // A sample line for the style to measure. It needs the text feature and a text, since the left
    // edge of the text rectangle is what is wanted; the frame of the list is added to it because
    // the heading stands outside that frame.
    QStyleOptionViewItem line;
    line.initFrom(Lb_Zins);
    line.rect = QRect(0, 0, 200, 20);
    line.features = QStyleOptionViewItem::HasDisplay;
    line.text = QStringLiteral("Year");
    const int indent =
        Lb_Zins->frameWidth() + Lb_Zins->style()->subElementRect(QStyle::SE_ItemViewItemText, &line, Lb_Zins).left();
    // A gap between the grid columns would push each further heading a little more to the right of
    // its tab stop.
    table->setHorizontalSpacing(0);
    for (int c = 0; c < 6; ++c) {
      auto* heading = new QLabel(QString::fromLatin1(headers[c]), tableBox);
      heading->setObjectName(QStringLiteral("Lbl_Spalte%1").arg(c + 1));
      heading->setIndent(indent);
      // The last heading has no column after it to keep in place, so it may take the remaining
      // width.
      if (c < 5) heading->setFixedWidth(stop);
      table->addWidget(heading, 0, c);
    }
    table->setColumnStretch(5, 1);
    // A sample row with wide contents, put into the list just to be measured. Font and tab
    // delegate must be set by now, since the width depends on both, and the row has to be cleared
    // again or it would show up as a result.
    QStringList cells{QStringLiteral("Year 100")};
    for (int c = 0; c < 5; ++c) cells << MoneyText(-9999999999.99L);
    Lb_Zins->addItem(cells.join(u'\t'));
    const int row = Lb_Zins->sizeHintForIndex(Lb_Zins->model()->index(0, 0)).width();
    Lb_Zins->clear();
    // Room for the row, the frame on both sides and a vertical scroll bar, which would otherwise
    // cover the end of the last column in a long table.
    Lb_Zins->setMinimumWidth(row + 2 * Lb_Zins->frameWidth() +
                             Lb_Zins->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Lb_Zins));
  }
  table->addWidget(Lb_Zins, 1, 0, 1, 6);
  Root()->addWidget(tableBox, 1);

  AddFootRow({{&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
              {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}});

  AddCloseItem();
  // The captions start again at 1 for the daily examples, but RunExample counts straight through:
  // "Example 1" per day is number 3.
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example 1 Calculation rate per year"),
          [this] { RunExample(1); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example 2 Calculation rate per year"),
          [this] { RunExample(2); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example 1 Calculation rate per day"),
          [this] { RunExample(3); });
  AddItem(examples, QStringLiteral("Beispiel2Tageszinsrechnung1"), QStringLiteral("Example 2 Calculation rate per day"),
          [this] { RunExample(4); });
  AddPrintMenu();
  AddHelpItem();

  // A click into a group's field, or entering its capital field, chooses the group.
  auto fieldsOf = [this](QRadioButton* mode, const QList<MaskEdit*>& fields, MaskEdit* capital, MaskEdit* last,
                         MaskEdit* first) {
    // The handlers run long after this lambda has returned, so they capture the pointers by value.
    NumberFieldRow row;
    row.fields = fields;
    row.click = [mode](MaskEdit* field) {
      field->selectAll();
      mode->setChecked(true);
    };
    // Entering one of the other fields leaves the mode as it is.
    row.enter = [mode, capital](MaskEdit* field) {
      if (field == capital) mode->setChecked(true);
    };
    row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
    // Leads from the last field of the group back to its first; null for the other fields names no
    // particular successor.
    row.next = [last, first](MaskEdit* field) -> QWidget* { return field == last ? first : nullptr; };
    AddNumberFields(std::move(row));
  };
  fieldsOf(Rb_Jahr, {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate}, Ed_Kapital_Jahr, Ed_Rate, Ed_Kapital_Jahr);
  fieldsOf(Rb_Tag, {Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage}, Ed_Kapital_Tag, Ed_Tage, Ed_Kapital_Tag);
  // The tab order runs through the yearly fields and on into the daily ones. Reaching
  // Ed_Kapital_Tag this way chooses the daily mode through the enter handler above.
  setTabOrder(Ed_Kapital_Jahr, Ed_Zins_Jahr);
  setTabOrder(Ed_Zins_Jahr, Ed_Jahre);
  setTabOrder(Ed_Jahre, Ed_Rate);
  setTabOrder(Ed_Rate, Ed_Kapital_Tag);
  setTabOrder(Ed_Kapital_Tag, Ed_Zins_Tag);
  setTabOrder(Ed_Zins_Tag, Ed_Tage);
  resize(760, 560);
}

TForm89::~TForm89() = default;

// Sets the masks of one group and leaves the other alone, so the start state needs two calls.
// Years and days have four places, which keeps the compound table to at most 9999 rows.
void TForm89::SetMasks(bool perDay) {
  if (!perDay) {
    SetDecimalEditMasks({Ed_Kapital_Jahr}, QStringLiteral("#999999,99;1; "));
    SetDecimalEditMasks({Ed_Zins_Jahr}, QStringLiteral("#9999,99;1; "));
    Ed_Jahre->SetEditMask(QStringLiteral("9999;1; "));
    SetDecimalEditMasks({Ed_Rate}, QStringLiteral("999999,99;1; "));
  } else {
    SetDecimalEditMasks({Ed_Kapital_Tag}, QStringLiteral("999999,99;1; "));
    SetDecimalEditMasks({Ed_Zins_Tag}, QStringLiteral("#9999,99;1; "));
    Ed_Tage->SetEditMask(QStringLiteral("9999;1; "));
  }
}

// The snapshot comes last: whatever the masks and the aligning did to the texts is then part of
// it, and RunExample does not take it for something the user typed.
void TForm89::StartState() {
  SetMasks(false);
  SetMasks(true);
  AlignMaskEditTextsOrZero({Ed_Kapital_Jahr, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Jahr, Ed_Zins_Tag});
  for (QLabel* label : {Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins, Lbl_Jahreszins_Tilg, Lbl_Tageszins})
    label->hide();
  keptValues_ = FieldValues();
}

// Covers both groups, because an example overwrites both. The snapshot and the later comparison go
// through this one function, so that the values stand in the same order.
QStringList TForm89::FieldValues() const {
  return HeldValues({Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage});
}

bool TForm89::PerDay() const { return Rb_Tag->isChecked(); }

QStringList TForm89::TableLines() const {
  return ListTexts(Lb_Zins);
}

// Empties the fields and results of the chosen group and leaves the inputs of the other. The table
// goes in either case, since both modes write to the same list.
void TForm89::Btn_LoeschenClick() {
  Lb_Zins->clear();
  if (!PerDay()) {
    for (MaskEdit* f : {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate}) f->SetText(QString());
    for (QLabel* l : {Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins}) l->clear();
  } else {
    for (MaskEdit* f : {Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage}) f->SetText(QString());
    for (QLabel* l : {Lbl_Jahreszins_Tilg, Lbl_Tageszins}) l->clear();
  }
  SetMasks(PerDay());
  AlignMaskEditTextsOrZero({Ed_Kapital_Jahr, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Jahr, Ed_Zins_Tag});
}

// Fills one group with fixed values, empties the other and calculates at once, so that fields,
// labels and table belong to the same example.
void TForm89::RunExample(int number) {
  struct Example {
    bool perDay;
    const char* capital;
    const char* rate;
    const char* count;
    const char* payment;
  };
  // The first example gives 15 rows, beginning with 110.00 in all five columns because its payment
  // is 0, and principal rates of 13.15 in arrears and 11.95 in advance. The daily examples have no
  // payment; their null is not read.
  static const Example examples[] = {{false, "100", "10", "15", "0"},
                                     {false, "100", "5", "10", "20"},
                                     {true, "100", "5", "10", nullptr},
                                     {true, "50", "1", "200", nullptr}};
  // Keeps number - 1 inside the table of four.
  if (number < 1 || number > 4) return;
  // The example replaces the fields of both groups: typed values go only when the user says so.
  LeaveFocusedField();
  // The question is asked only if something differs. A refusal returns here, before the mode or a
  // field has changed.
  if (TypedValuesDiffer(FieldValues(), keptValues_) && !AskToReplaceTypedValues()) return;
  const Example& e = examples[number - 1];
  (e.perDay ? Rb_Tag : Rb_Jahr)->setChecked(true);
  SetMasks(e.perDay);
  if (!e.perDay) {
    Ed_Kapital_Jahr->SetText(QString::fromLatin1(e.capital));
    Ed_Zins_Jahr->SetText(QString::fromLatin1(e.rate));
    Ed_Jahre->SetText(QString::fromLatin1(e.count));
    Ed_Rate->SetText(QString::fromLatin1(e.payment));
    // The daily fields and results would otherwise stay beside an example they have nothing to do
    // with.
    for (MaskEdit* f : {Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage}) f->SetText(QString());
    for (QLabel* l : {Lbl_Jahreszins_Tilg, Lbl_Tageszins}) l->clear();
  } else {
    Ed_Kapital_Tag->SetText(QString::fromLatin1(e.capital));
    Ed_Zins_Tag->SetText(QString::fromLatin1(e.rate));
    Ed_Tage->SetText(QString::fromLatin1(e.count));
    for (MaskEdit* f : {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate}) f->SetText(QString());
    for (QLabel* l : {Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins}) l->clear();
  }
  AlignMaskEditTextsOrZero({Ed_Kapital_Jahr, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Jahr, Ed_Zins_Tag});
  // The example's values become the new reference, so that choosing another example straight
  // afterwards replaces them without a question.
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
  // The panel takes the focus rather than a field, because entering a capital field would choose a
  // mode.
  Pan_Oben->setFocus();
}

// The focused field is left first, so that its leave handler has finished before the values are
// read. The table is emptied before the reading, so after a field that cannot be read it stays
// empty instead of showing the rows of earlier input.
void TForm89::Btn_BerechnenClick() {
  LeaveFocusedField();
  Lb_Zins->clear();
  if (PerDay())
    CalculatePerDay();
  else
    CalculatePerYear();
}

void TForm89::CalculatePerYear() {
  // An emptied field (its mask keeps the separator) counts as 0, as the window says beside them; one that
  // holds something must be a number. Read with all their digits: the cents of a long table depend on them.
  const std::optional<QList<Extended>> values =
      ReadFieldNumbers({Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Rate}, BlankField::Zero);
  if (!values) return;
  // The order follows the list of fields above. Mind the names: the interest rate p comes from
  // Ed_Zins_Jahr, while Ed_Rate holds the yearly payment R.
  const Extended K = (*values)[0], p = (*values)[1], R = (*values)[2];
  double n = 1;
  if (Trimmed(Ed_Jahre).isEmpty()) {
    // The assumed single year is written into the field, so that the input shown agrees with the
    // one row of the table.
    Ed_Jahre->SetText(QStringLiteral("1"));
  } else {
    const std::optional<double> v = ReadFieldNumber(Ed_Jahre);
    if (!v) return;
    n = *v;
  }
  // Without capital and payment the table would hold nothing but zeros. A payment alone is enough:
  // K = 0, p = 5 and R = 20 give 20 after the first year and 41 after the second, in arrears.
  if (K == 0 && R == 0) return;
  for (QLabel* l : {Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins}) l->show();
  // Rounded before the conversion, since a plain cast to int would cut 14.9999 down to 14.
  const CompoundInterestResult result = CompoundInterest(K, p, int(std::nearbyint(n)), R);
  Lb_Zins->addItems(CompoundInterestLines(result));
  // A payment with no value (0 years) is not called an overflow.
  const auto principal = [&result](const std::optional<Extended>& value) {
    // principalUndefined has to be asked before Pds, which turns an empty value into "Overflow".
    return !value && result.principalUndefined ? QStringLiteral("not defined") : Pds(value);
  };
  // The label ending in Vor takes the payment in advance, the one ending in Nach the payment in
  // arrears.
  Lbl_TilgungsrateVor->setText(principal(result.principalAdvance));
  Lbl_TilgungsrateNach->setText(principal(result.principalArrears));
  Lbl_Jahreszins->setText(Pds(result.ratePerYear));
}

// Unlike the yearly calculation this reads the fields one at a time and gives up at the first that
// yields no number, leaving the labels as they were.
void TForm89::CalculatePerDay() {
  const std::optional<Extended> capital = ReadFieldExtended(Ed_Kapital_Tag);
  if (!capital) return;
  const std::optional<Extended> rate = ReadFieldExtended(Ed_Zins_Tag);
  if (!rate) return;
  std::optional<Extended> days;
  if (!Trimmed(Ed_Tage).isEmpty()) {
    days = ReadFieldExtended(Ed_Tage);
    if (!days) return;
  }
  // Blank days, or a capital of 0 together with a second 0, are answered without calculating: the
  // table stays empty and the days field shows 0. !days is tested first, because *days may only be
  // read when there is a value. A capital of 0 with a rate and days goes on to the normal path.
  if (!days || (*capital == 0 && (*rate == 0 || *days == 0))) {
    Lbl_Jahreszins_Tilg->setText(QStringLiteral("0 PDS"));
    Lbl_Tageszins->setText(QStringLiteral("0 PDS"));
    Ed_Tage->SetText(QStringLiteral("0"));
    return;
  }
  Lbl_Jahreszins_Tilg->show();
  Lbl_Tageszins->show();
  const DayInterestResult r = DayInterest(*capital, *rate, *days);
  // There is no payment here, so all five amount columns show the capital after one year: 100 at 5
  // % gives 105.00 five times. The row keeps its six cells because the report cuts the lines of
  // both modes alike.
  QStringList cells{QStringLiteral("Year 1")};
  for (int c = 0; c < 5; ++c) cells << r.afterYearText;
  Lb_Zins->addItem(cells.join(u'\t'));
  // Takes the finished texts rather than Pds, which would round the extended value again and lose
  // the exact rounding. 100 at 5 % for 10 days is 5000 / 36000 = 0.1389, shown as 0.14.
  Lbl_Tageszins->setText(r.perDayText + QStringLiteral(" PDS"));
  Lbl_Jahreszins_Tilg->setText(r.perYearText + QStringLiteral(" PDS"));
}

namespace {

// A rate line of the sheet: the caption and the label's text once the window has filled the label; the
// caption alone while the label still shows its own name.
QString RateLine(const QString& caption, const QLabel* label) {
  // NewResult gives a label its object name as text, so equality means that nothing has been
  // written to it yet. A null label, when there is no window, is treated alike; trimming removes
  // the blank kept for the value. A label emptied by Delete gives the caption as it stands.
  if (!label || label->text().compare(label->objectName(), Qt::CaseInsensitive) == 0) return caption.trimmed();
  return caption + label->text();
}

}  // namespace

// Registers callbacks that run at printing time. They capture nothing from here and reach the
// window through Form89, so the sheet shows what the window holds at that moment.
void RegisterInterestTableReport() {
  PrintModeRow print;
  print.mode = kInterestTablePrintMode;
  print.report = ReportKind::Rep_3;
  // Without a window the lists are not touched. Otherwise ReportList1 takes the raw lines and the
  // other six one column each; those are appended to, so they have to be empty when this runs.
  print.fill = [](TForm21&) {
    if (!Form89) return;
    ReportList1 = Form89->TableLines();
    QStringList* columns[] = {&ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6, &ReportList7};
    for (const QString& line : std::as_const(ReportList1)) {
      const QStringList cells = TabCut(line, 6);
      // value(k) gives an empty string for a cell that is not there, as in an "OVERFLOW" line
      // without tabs. All six columns thus grow by one entry per line and stay equally long.
      for (int k = 0; k < 6; ++k) columns[k]->append(cells.value(k));
    }
  };
  // One column can stand for all six, because fill keeps them at the same length.
  print.rowCount = RowsOf(ReportList2);
  print.pageHeader = [](TForm21& form) {
    // Band and label lookups are tested for null here and below, so an element that the form does
    // not find is passed over.
    if (ReportBand* band = form.Band(QStringLiteral("QRBand4"))) band->height = 180;
    for (const char* heading : {"QRLabel141", "QRLabel146", "QRLabel147", "QRLabel148", "QRLabel149", "QRLabel150"})
      if (ReportItem* item = form.Label(QString::fromLatin1(heading))) item->top = 160;
    // The last heading and the principle rate start near the right edge: they end there instead of
    // wrapping onto the first row.
    for (const char* edge : {"QRLabel150", "QRLabel139"})
      if (ReportItem* item = form.Label(QString::fromLatin1(edge))) item->keepInsideBand = true;
    if (ReportItem* item = form.Label(QStringLiteral("QRLabel149"))) item->left = 470;
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel124"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = QStringLiteral("Interest calculation");
    }
    const TForm89* w = Form89.data();
    // False as well when there is no window. The yearly branch therefore checks w at each use and
    // prints bare captions, while the daily branch can use w directly.
    const bool perDay = w && w->PerDay();
    auto text = [](const MaskEdit* field) { return field ? field->Text().trimmed() : QString(); };
    if (!perDay) {
      form.SetCaption(QStringLiteral("QRLabel129"), QStringLiteral("Capital: ") + text(w ? w->Ed_Kapital_Jahr : nullptr));
      form.SetCaption(QStringLiteral("QRLabel131"),
                      QStringLiteral("Interest rate: ") + text(w ? w->Ed_Zins_Jahr : nullptr) + QStringLiteral(" %"));
      form.SetCaption(QStringLiteral("QRLabel133"), QStringLiteral("Years: ") + text(w ? w->Ed_Jahre : nullptr));
      form.SetCaption(QStringLiteral("QRLabel125"), QStringLiteral("Rate: ") + text(w ? w->Ed_Rate : nullptr));
      form.SetCaption(QStringLiteral("QRLabel127"),
                      RateLine(QStringLiteral("Rate per year: "), w ? w->Lbl_Jahreszins : nullptr));
      form.SetCaption(QStringLiteral("QRLabel139"),
                      RateLine(QStringLiteral("Principal rate in adv.: "), w ? w->Lbl_TilgungsrateVor : nullptr));
    } else {
      // The same labels carry other contents here: QRLabel125 shows the interest per year instead
      // of the payment, and QRLabel127 the interest for the days. QRLabel139 gets no caption, as
      // there is no principal rate in this mode.
      form.SetCaption(QStringLiteral("QRLabel129"),
                      QStringLiteral("Capital: ") + text(w->Ed_Kapital_Tag) + QStringLiteral(" PDS"));
      form.SetCaption(QStringLiteral("QRLabel131"),
                      QStringLiteral("Interest rate: ") + text(w->Ed_Zins_Tag) + QStringLiteral(" %"));
      form.SetCaption(QStringLiteral("QRLabel133"), QStringLiteral("Days: ") + text(w->Ed_Tage));
      form.SetCaption(QStringLiteral("QRLabel125"), RateLine(QStringLiteral("Rate per year: "), w->Lbl_Jahreszins_Tilg));
      form.SetCaption(QStringLiteral("QRLabel127"), RateLine(QStringLiteral("Rate per day: "), w->Lbl_Tageszins));
    }
    form.SetCaption(QStringLiteral("QRLabel141"), QStringLiteral(" Year"));
    form.SetCaption(QStringLiteral("QRLabel146"), QStringLiteral("Final value"));
    form.SetCaption(QStringLiteral("QRLabel147"), QStringLiteral("Inc. in arrears"));
    form.SetCaption(QStringLiteral("QRLabel148"), QStringLiteral("Inc. advance"));
    form.SetCaption(QStringLiteral("QRLabel149"), QStringLiteral("Red. in arrears"));
    form.SetCaption(QStringLiteral("QRLabel150"), QStringLiteral("Red. in advance"));
    // The two lists share no label, so the order of the two calls at the end does not matter.
    // QRLabel139 joins one or the other by mode, which also switches it off again for a daily
    // sheet printed after a yearly one.
    QStringList on = {QStringLiteral("QRLabel124"), QStringLiteral("QRLabel134"), QStringLiteral("QRLabel141")};
    for (int n = 146; n <= 155; ++n) on << QStringLiteral("QRLabel%1").arg(n);
    QStringList off;
    for (int n : {140, 130, 132, 145, 126, 128, 135, 136, 137, 142, 143, 144}) off << QStringLiteral("QRLabel%1").arg(n);
    (perDay ? off : on) << QStringLiteral("QRLabel139");
    form.SetLabelsEnabled(off, false);
    form.SetLabelsEnabled(on, true);
  };
  // The cells follow the columns filled above: ReportList2 holds the year, and c154 and c155 take
  // the fifth and sixth column, the two reductions.
  print.c1 = ListCell(ReportList2);
  print.c2 = ListCell(ReportList3);
  print.c3 = ListCell(ReportList4);
  print.c4 = ListCell(ReportList5);
  print.c154 = ListCell(ReportList6);
  print.c155 = ListCell(ReportList7);
  // Moves the row away, so everything in print has to be set before this.
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
