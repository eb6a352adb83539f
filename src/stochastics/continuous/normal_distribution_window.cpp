// The window "Normal distribution".
#include "stochastics/continuous/normal_distribution_window.h"

#include <QButtonGroup>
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
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "frames/number_window_frame.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "stochastics/continuous/continuous_distributions.h"
#include "stochastics/continuous/normal_shares.h"
#include "stochastics/continuous/table_blocks.h"
#include "stochastics/control_parts.h"

namespace kv {

// Shows the normal distribution in two parts: tables of density and distribution over an interval,
// and the shares below, between and above two limits. The radio buttons Rb_Oben and Rb_Unten hold
// the chosen part, and calculating, drawing and printing all branch on it through TableMode. A
// table is built in blocks, and while it runs CalculationRunning keeps the button, print and
// example handlers from starting anything else. The graph gets its parameters through NormalMean
// and NormalVariance, which NormalCurveValue reads for the registered curve source.
// RegisterNormalDistributionWindow adds the curve source, legend, print modes and presets, which
// look the window up through Form30 when they run.
QPointer<TForm30> Form30;
// Parameters of the last hand-over to the graph, at first the standard normal distribution. The
// curves read these and not the fields, so typing after "&Graph" does not change the parameters of
// a drawn curve. The second value is a variance, not a standard deviation.
double NormalMean = 0, NormalVariance = 1;

namespace {

const QString kNormalValueMask = QStringLiteral("9999,99999;1; ");
const QString kNormalPositiveMask = QStringLiteral("9999,999;1; ");
// The leading # leaves room for a sign, which the mean and the interval bounds need (the start
// value of Ed_Von_Oben is -2). Variance and step width use a mask without it.
const QString kNormalSignedMask = QStringLiteral("#9999,999;1; ");
// Block size handed to RunTableBlocks while a tick hook is set, in place of 0, so that a hook gets
// its turn after a few rows.
constexpr int kNormalHookedRows = 5;

// The static inside the function is created at the first call, so a hook can be set from another
// source file without depending on the order of static initialisation. The reference lets the
// setter exchange it and CalculateTable read it.
NormalTableTick& NormalTickHook() {
  static NormalTableTick hook;
  return hook;
}

TopicWindowRow NormalRow() {
  TopicWindowRow row = NamedTopicWindowRow(kNormalDistributionWindow, QStringLiteral("Normal distribution"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kNormalSection;
  row.helpContext = kNormalHelp;
  row.ownPreview = true;
  row.report = ReportKind::Rep_3;
  // These texts repeat the object names used in BuildControls, as do the swatches Image1 and
  // Image2 below. A control renamed there has to be renamed here too.
  row.layoutNames = {QStringLiteral("Groupbox1"),       QStringLiteral("Ed_My_Oben"),       QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox5"),       QStringLiteral("Ed_Sigma_Oben"),    QStringLiteral("Ed_Von_Oben"),
                     QStringLiteral("Ed_Bis_Oben"),     QStringLiteral("Ed_Schrittweite"),  QStringLiteral("Lb_Dichte_Gauss"),
                     QStringLiteral("Lb_Quartile_Gauss"), QStringLiteral("Rb_Oben"),        QStringLiteral("Rb_Unten")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2")};
  row.longCalculation = true;
  return row;
}

// Takes a number written with a point and gives it the local decimal separator: "0.1" becomes
// "0,1" where the comma is in use. Number literals with decimals go through here before they reach
// a field.
QString NormalLocal(const char* pointText) { return DecimalToLocale(QString::fromLatin1(pointText)); }

// One row of either list. The tab between x and the value is relied on twice: the delegate aligns
// the second column at it, and the report cuts the row there into its two cells.
QString NormalRowText(double x, Extended value) {
  // A density or share far in a tail is small but not 0: it keeps its significant digits.
  return QStringLiteral("  ") + FixedText(x, 3, 12) + QLatin1Char('\t') + NormalShareText(value, 15);
}

}  // namespace

// Returns the hook that was set before, so a caller can put it back afterwards. An empty function
// switches the hook off.
NormalTableTick SetNormalTableTickHook(NormalTableTick hook) { return std::exchange(NormalTickHook(), std::move(hook)); }

// Creates controls and menus only; masks, start values and the chosen part are set in StartState.
TForm30::TForm30(QWidget* parent) : FootRowFrame(NormalRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm30::BuildControls() {
  // A Qt view does not take ownership of its item delegate. One delegate owned by the window
  // therefore serves both lists, and it has to exist before the loop below assigns it.
  tabs_ = new TabStopDelegate(this);
  tabs_->SetTabStops(80);
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QHBoxLayout(Pan_Oben);

  auto* table = new QGroupBox(QStringLiteral("Normal distribution"), Pan_Oben);
  table->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(table);
  Rb_Oben = new QRadioButton(table);
  Rb_Oben->setObjectName(QStringLiteral("Rb_Oben"));
  Ed_My_Oben = NewNamedField(table, "Ed_My_Oben");
  Ed_Sigma_Oben = NewNamedField(table, "Ed_Sigma_Oben");
  Ed_Von_Oben = NewNamedField(table, "Ed_Von_Oben");
  Ed_Bis_Oben = NewNamedField(table, "Ed_Bis_Oben");
  Ed_Schrittweite = NewNamedField(table, "Ed_Schrittweite");
  // The fields keep room for a bound such as -999.999 beside the two wide lists.
  for (MaskEdit* field : {Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite})
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-999.999")) + 12);
  grid->addWidget(Rb_Oben, 0, 0);
  int row = AddCaptionedRows(grid, 1,
                             {{QStringLiteral("Mean value \u03BC:"), Ed_My_Oben},
                              {QStringLiteral("Variance \u03C3\u00B2:"), Ed_Sigma_Oben},
                              {QStringLiteral("Interval from x ="), Ed_Von_Oben},
                              {QStringLiteral("to x ="), Ed_Bis_Oben},
                              {QStringLiteral("Step width:"), Ed_Schrittweite}});
  Lb_Dichte_Gauss = new QListWidget(table);
  Lb_Dichte_Gauss->setObjectName(QStringLiteral("Lb_Dichte_Gauss"));
  Lb_Quartile_Gauss = new QListWidget(table);
  Lb_Quartile_Gauss->setObjectName(QStringLiteral("Lb_Quartile_Gauss"));
  for (QListWidget* list : {Lb_Dichte_Gauss, Lb_Quartile_Gauss}) {
    list->setItemDelegate(tabs_);
    list->setUniformItemSizes(true);
    // Wide enough for a row of five-digit x and a tail value in exponent form beside the vertical scroll bar.
    list->addItem(NormalRowText(-9999.999, 8.88888E-4888L));
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    // The width is asked of the delegate because the tab makes a row wider than its characters. It
    // needs a real item to measure, so a sample row is put in above and removed right after.
    const int line = tabs_->sizeHint(option, list->model()->index(0, 0)).width();
    list->clear();
    list->setMinimumWidth(line + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
  }
  grid->addWidget(new QLabel(QStringLiteral("Density function f(x)"), table), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Distribution function F(x)"), table), 0, 3);
  // The captioned rows start at row 1, and row is the first free one behind them. With five fields
  // that is 6, so the span row - 1 = 5 stretches each list beside exactly these five rows.
  grid->addWidget(Lb_Dichte_Gauss, 1, 2, row - 1, 1);
  grid->addWidget(Lb_Quartile_Gauss, 1, 3, row - 1, 1);
  top->addWidget(table, 2);

  auto* single = new QGroupBox(QStringLiteral("Individual value analysis"), Pan_Oben);
  single->setObjectName(QStringLiteral("Groupbox3"));
  auto* singleGrid = new QGridLayout(single);
  Rb_Unten = new QRadioButton(single);
  Rb_Unten->setObjectName(QStringLiteral("Rb_Unten"));
  Ed_Sigma = NewNamedField(single, "Ed_Sigma");
  Ed_my = NewNamedField(single, "Ed_my");
  Ed_Von = NewNamedField(single, "Ed_Von");
  Ed_Bis = NewNamedField(single, "Ed_Bis");
  Ed_Von->setAccessibleName(QStringLiteral("Minimum"));
  Ed_Bis->setAccessibleName(QStringLiteral("Maximum"));
  singleGrid->addWidget(Rb_Unten, 0, 0);
  row = AddCaptionedRows(singleGrid, 1,
                         {{QStringLiteral("Standard dev. \u03C3:"), Ed_Sigma},
                          {QStringLiteral("Mean value \u03BC:"), Ed_my},
                          {QStringLiteral("Minimum"), Ed_Von},
                          {QStringLiteral("Maximum"), Ed_Bis}});
  GroupBoxResults = new QGroupBox(QStringLiteral("Results"), single);
  auto* results = new QGridLayout(GroupBoxResults);
  Lbl_1 = new QLabel(GroupBoxResults);
  Lbl_1->setObjectName(QStringLiteral("Lbl_1"));
  Lbl_2 = new QLabel(GroupBoxResults);
  Lbl_2->setObjectName(QStringLiteral("Lbl_2"));
  Lbl_3 = new QLabel(GroupBoxResults);
  Lbl_3->setObjectName(QStringLiteral("Lbl_3"));
  results->addWidget(new QLabel(QStringLiteral("Quant. > x high:"), GroupBoxResults), 0, 0);
  results->addWidget(Lbl_1, 0, 1);
  results->addWidget(new QLabel(QStringLiteral("Quant.< x low:"), GroupBoxResults), 1, 0);
  results->addWidget(Lbl_2, 1, 1);
  results->addWidget(new QLabel(QStringLiteral("x low <= Quant. <= x high:"), GroupBoxResults), 2, 0);
  results->addWidget(Lbl_3, 2, 1);
  singleGrid->addWidget(GroupBoxResults, row, 0, 1, 2);
  // The empty row below the results takes up the spare height, so that the fields stay together at
  // the top.
  singleGrid->setRowStretch(row + 1, 1);
  top->addWidget(single, 1);
  Root()->addWidget(Pan_Oben, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  display->setObjectName(QStringLiteral("Groupbox5"));
  auto* displayRow = new QHBoxLayout(display);
  for (const auto& [name, caption] : {std::pair{"Image1", "Density"}, std::pair{"Image2", "Distribution"}}) {
    auto* image = new QLabel(display);
    image->setObjectName(QString::fromLatin1(name));
    image->setFixedSize(40, 12);
    displayRow->addWidget(image);
    displayRow->addWidget(new QLabel(QString::fromLatin1(caption), display));
  }
  displayRow->addStretch(1);
  Root()->addWidget(display);

  AddLeftFootRow({{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
                  {&Btn_Graph_Vert, "Btn_Graph_Vert", "&Graph", [this] { Btn_Graph_VertClick(); }}});
  // The two parts' buttons sit in different boxes: one group makes them exclusive.
  auto* modes = new QButtonGroup(this);
  modes->addButton(Rb_Oben);
  modes->addButton(Rb_Unten);
  // The exclusive group unchecks Rb_Oben when Rb_Unten is chosen, which also fires toggled. This
  // one connection therefore both enables and disables the graph button.
  connect(Rb_Oben, &QRadioButton::toggled, this, [this](bool on) { Btn_Graph_Vert->setEnabled(on); });
  connect(Lb_Dichte_Gauss, &QListWidget::itemClicked, this, [this] { SelectTableMode(true); });
  connect(Lb_Quartile_Gauss, &QListWidget::itemClicked, this, [this] { SelectTableMode(true); });

  // Both parts get the same handlers, differing only in tableSide. Clicking or entering a field
  // selects the part it belongs to, so "&Calculate" acts on the part used last.
  for (bool tableSide : {true, false}) {
    NumberFieldRow fields;
    fields.fields = tableSide ? QList<MaskEdit*>{Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite}
                              : QList<MaskEdit*>{Ed_Sigma, Ed_my, Ed_Von, Ed_Bis};
    fields.click = [this, tableSide](MaskEdit* field) {
      SelectTableMode(tableSide);
      if (!tableSide) AlignMaskEditTexts({field});
      field->selectAll();
    };
    fields.enter = [this, tableSide](MaskEdit*) { SelectTableMode(tableSide); };
    fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
    // Only the last field of each part names a successor, which leads back into the same part
    // instead of over to the other one. For the remaining fields the null result names none.
    fields.next = [this, tableSide](MaskEdit* field) -> QWidget* {
      if (tableSide && field == Ed_Schrittweite) return Ed_My_Oben;
      if (!tableSide && field == Ed_Bis) return Ed_my;
      return nullptr;
    };
    AddNumberFields(fields);
  }
}

void TForm30::BuildMenus() {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  const struct {
    const char* name;
    const char* caption;
    int number;
  } items[] = {{"Beispiell11", "Example &Density / Distribution numerically", 1},
               {"Beispiel21", "Example &Density / Distribution graphically", 2},
               {"BeispielDichte1", "Example Individual value", 3}};
  for (const auto& item : items) {
    const QString name = QString::fromLatin1(item.name);
    const int number = item.number;
    // The name and number are captured by value because the local array is gone once the menu is
    // built. The menu item itself is looked up at the click and passed on as the sender of the
    // example.
    AddItem(examples, name, QString::fromLatin1(item.caption), [this, name, number] { RunExample(number, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
  AddCloseItem();
}

// The order matters only in being fixed: FieldTexts builds its list in this order, and two such
// lists are compared position by position.
QList<MaskEdit*> TForm30::AllFields() const {
  return {Ed_Sigma, Ed_my, Ed_Von, Ed_Bis, Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite};
}

void TForm30::ApplyMasks() {
  SetDecimalEditMasks({Ed_Sigma, Ed_my, Ed_Von, Ed_Bis}, kNormalValueMask);
  SetDecimalEditMasks({Ed_Sigma_Oben, Ed_Schrittweite}, kNormalPositiveMask);
  SetDecimalEditMasks({Ed_My_Oben, Ed_Von_Oben, Ed_Bis_Oben}, kNormalSignedMask);
}

// The masks come first, since the texts set afterwards are meant to fit them. Checking Rb_Oben
// also sets the state of the graph button through its toggled connection.
void TForm30::StartState() {
  ApplyMasks();
  Ed_My_Oben->SetText(QStringLiteral("0"));
  Ed_Sigma_Oben->SetText(QStringLiteral("1"));
  Ed_Von_Oben->SetText(QStringLiteral("-2"));
  Ed_Bis_Oben->SetText(QStringLiteral("2"));
  Ed_Schrittweite->SetText(NormalLocal("0.1"));
  AlignMaskEditTextsOrZero(AllFields());
  Rb_Oben->setChecked(true);
  GroupBoxResults->hide();
  // Taken last, after the alignment, because MayReplaceTypedValues aligns the fields before it
  // compares. An earlier snapshot could differ from the aligned texts and make untouched fields
  // look typed.
  shownTexts_ = FieldTexts();
}

// Blanks are stripped so that padding from the masks does not count as a change.
QStringList TForm30::FieldTexts() const {
  QStringList texts;
  for (const MaskEdit* field : AllFields()) texts << StripBlanks(field->Text());
  return texts;
}

// True when nothing differs from the last snapshot, or when the question is answered in favour of
// replacing. The comparison is by text: a value changed and then typed back raises no question.
bool TForm30::MayReplaceTypedValues() {
  AlignMaskEditTextsOrZero(AllFields());
  if (FieldTexts() == shownTexts_) return true;
  return AskToReplaceTypedValues();
}

// Only checks a button and never unchecks one: in an exclusive group, checking one button releases
// the other, while unchecking the checked one directly has no effect.
void TForm30::SelectTableMode(bool table) { (table ? Rb_Oben : Rb_Unten)->setChecked(true); }
bool TForm30::TableMode() const { return Rb_Oben->isChecked(); }

QStringList TForm30::Lines(const QListWidget* list) {
  return ListTexts(list);
}

// Reads and checks the four fields, then shows the shares if asked to. With show false it only
// validates, which the graph button uses. A refusal returns before the labels are touched, so
// results from an earlier calculation stay as they are.
bool TForm30::AnalyseValue(bool show) {
  const std::optional<double> lowField = ReadFieldNumber(Ed_Von);
  if (!lowField) return false;
  const std::optional<double> highField = ReadFieldNumber(Ed_Bis);
  if (!highField) return false;
  const std::optional<double> mField = ReadFieldNumber(Ed_my);
  if (!mField) return false;
  const std::optional<double> sField = ReadFieldNumber(Ed_Sigma);
  if (!sField) return false;
  const double low = *lowField, high = *highField, m = *mField, s = *sField;
  // Shows the message, then puts the cursor into the field with its text selected for overtyping.
  // It returns false so that each check can refuse in a single statement.
  const auto refuse = [](int message, MaskEdit* field) {
    ShowCatalogMessage(message, {}, MsgError);
    field->setFocus();
    field->selectAll();
    return false;
  };
  if (s == 0) return refuse(54, Ed_Sigma);
  // Written as a negation so that equal limits are refused too: 2 and 2 enclose no interval.
  if (!(low < high)) return refuse(49, Ed_Bis);
  // The mean has to lie between the limits, and may equal one of them. With limits 1.8 and 2.3 a
  // mean of 2 passes, while 2.5 is refused because the upper limit lies below it. The calculation
  // of the shares below depends on this order.
  if (high < m || low > m) return refuse(53, Ed_my);
  if (!show) return true;
  // Low lies below the mean and high above it: each share from erfc or erf of a distance from the mean, so
  // that a small one keeps its digits (no difference of values near 1 or 1/2).
  const NormalShares shares = NormalSharesOf(low, high, m, s);
  // For the limits 1.8 and 2.3 with mean 2 and standard deviation 1.5811, the limits lie about
  // 0.126 deviations below and 0.190 above the mean. That gives about 0.425 above, 0.450 below and
  // 0.126 between, which add up to 1 apart from rounding.
  Lbl_1->setText(NormalShareText(shares.above));
  Lbl_2->setText(NormalShareText(shares.below));
  Lbl_3->setText(NormalShareText(shares.between));
  GroupBoxResults->show();
  return true;
}

// Works in three stages: read all five fields, check variance and range, then fill both lists
// together, row by row from the same x.
void TForm30::CalculateTable() {
  // A refused field keeps the last table.
  std::array<double, 5> read{};
  const std::array<MaskEdit*, 5> fields = {Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> value = ReadFieldNumber(fields[i]);
    if (!value) return;
    read[i] = *value;
  }
  const double mean = read[0], variance = read[1], from = read[2], to = read[3], step = read[4];
  // Clearing waits until all five fields have been read. From here on the old table is gone, so a
  // refused variance or range leaves both lists empty.
  Lb_Dichte_Gauss->clear();
  Lb_Quartile_Gauss->clear();
  if (!(variance > 0)) {
    ShowCatalogMessage(83, {}, MsgError);
    return;
  }
  // Message 85 has two places to fill in, here both with the name of the variable; the other
  // refusals are shown without arguments.
  if (const std::optional<int> refusal = RangeRefusal(from, to, step, true)) {
    if (*refusal == 85)
      ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    else
      ShowCatalogMessage(*refusal, {}, MsgError);
    return;
  }
  const std::vector<double> xs = TableAbscissae(from, to, step, true);
  // Lives until the method returns and so spans the whole calculation, including the pauses
  // between blocks where Step decides whether to go on.
  LongCalculation run(*this);
  const NormalTableTick& tick = NormalTickHook();
  QStringList density, distribution;
  // The three functions passed are the work for one row, the hand-over of a finished block to the
  // lists, and the test for going on. The result is false if the run was stopped before the end.
  const bool finished = RunTableBlocks(
      static_cast<long long>(xs.size()), tick ? kNormalHookedRows : 0,
      [&](long long next) {
        const double x = xs[std::size_t(next)];
        const NormalTableValue value = NormalTableValues(mean, variance, x);
        // Rows are gathered in text lists first and reach the widgets once per block, which spares
        // an update for each row.
        density << NormalRowText(x, value.density);
        distribution << NormalRowText(x, value.distribution);
      },
      [&] {
        // The rows are added and the buffers emptied before the hook is called. The hook thus
        // finds the finished block in the lists, and the next block does not add the same rows
        // again.
        Lb_Dichte_Gauss->addItems(density);
        Lb_Quartile_Gauss->addItems(distribution);
        density.clear();
        distribution.clear();
        if (tick) tick(*this);
      },
      [&run] { return run.Step(); });
  // The rows shown so far are discarded, since a table broken off halfway could be taken for a
  // complete one.
  if (!finished) {
    for (QListWidget* list : {Lb_Dichte_Gauss, Lb_Quartile_Gauss}) {
      list->clear();
      list->addItem(QStringLiteral("Calculation aborted"));
    }
  }
}

void TForm30::Btn_BerechnenClick() {
  if (CalculationRunning()) return;
  if (TableMode())
    CalculateTable();
  else
    AnalyseValue(true);
}

// Checks the input of the chosen part, brings it to a mean and a variance, and hands these to the
// graph. Any refusal returns before the hand-over, so the parameters of the previous curve remain.
void TForm30::Btn_Graph_VertClick() {
  if (CalculationRunning()) return;
  BracketCountValid = 0;
  const bool table = TableMode();
  // The value part goes through the same checks as its calculation, but without writing or showing
  // results.
  if (!table && !AnalyseValue(false)) return;
  const std::optional<double> meanField = ReadFieldNumber(table ? Ed_My_Oben : Ed_my);
  if (!meanField) return;
  const std::optional<double> spread = ReadFieldNumber(table ? Ed_Sigma_Oben : Ed_Sigma);
  if (!spread) return;
  const double mean = *meanField;
  // The two parts ask for different measures: the table has a field for the variance, the value
  // part one for the standard deviation. The latter is squared, so 1.5811 becomes about 2.5.
  const double variance = table ? *spread : *spread * *spread;
  if (!(variance > 0)) {
    ShowCatalogMessage(table ? 83 : 54, {}, MsgError);
    return;
  }
  HandOverToGraph([] {},
                  [&] {
                    // These shared settings are written together in one step of the hand-over.
                    // There is one entry for each of the two curves; their values come from
                    // NormalCurveValue through the curve source, and the last function empties
                    // both lists again.
                    FunctionTermsHandedOver = 1;
                    RadianMode = 1;
                    NormalMean = mean;
                    NormalVariance = variance;
                    SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
                    FunctionTerms = {QString(), QString()};
                  },
                  [] {
                    SlotNumbers.clear();
                    FunctionTerms.clear();
                  });
}

// Both print modes use the same report, Rep_3, and differ in their rows and page header. Nothing
// happens if the mode is not registered, and the form is checked again after its creation.
void TForm30::Drucken1Click() {
  if (CalculationRunning()) return;
  const int mode = TableMode() ? kNormalTablePrintMode : kNormalValuePrintMode;
  if (!FindPrintMode(mode)) return;
  CreateFormOnceMode(Form21, mode);
  if (Form21) PreviewReport(Form21, &Form21->ReportOf(ReportKind::Rep_3));
}

void TForm30::RunExample(int number, QObject* sender) {
  if (CalculationRunning()) return;
  // An example that would put its values over typed ones asks first; "No" keeps them.
  if (!MayReplaceTypedValues()) return;
  // The destructor takes the new snapshot on every way out of the method, after the example has
  // filled the fields, so a following example does not ask about values this one wrote. It is
  // declared after the question, so that answering "No" keeps the old snapshot.
  struct ShownAfter {
    TForm30* window;
    ~ShownAfter() {
      if (window) window->shownTexts_ = window->FieldTexts();
    }
  } shownAfter{this};
  // Shared by the numeric and the graphic example. The first runs it directly, the second passes
  // it to RunWorkedExample together with the click on the graph button.
  const auto fillTable = [this] {
    ApplyMasks();
    SelectTableMode(true);
    for (MaskEdit* field : {Ed_Sigma, Ed_my, Ed_Von, Ed_Bis}) field->SetText(QString());
    Ed_My_Oben->SetText(QStringLiteral("0"));
    Ed_Sigma_Oben->SetText(QStringLiteral("1"));
    Ed_Von_Oben->SetText(QStringLiteral("-2"));
    Ed_Bis_Oben->SetText(QStringLiteral("2"));
    Ed_Schrittweite->SetText(NormalLocal("0.1"));
    AlignMaskEditTextsOrZero(AllFields());
  };
  if (number == 1) {
    fillTable();
    Btn_BerechnenClick();
    // Moves the focus to the panel, which accepts it because it was created with a strong focus
    // policy. No entry field is entered this way, so the chosen part does not change.
    Pan_Oben->setFocus();
    return;
  }
  if (number == 2) {
    RunWorkedExample(sender, fillTable, {}, [this] { Btn_Graph_VertClick(); });
    return;
  }
  ApplyMasks();
  // The part has to be chosen before the calculation below, because Btn_BerechnenClick decides by
  // the radio button whether it fills the table or analyses the limits. Any number other than 1
  // and 2 ends up here.
  SelectTableMode(false);
  Ed_Sigma->SetText(NormalLocal("1.5811"));
  Ed_Von->SetText(NormalLocal("1.8"));
  Ed_my->SetText(QStringLiteral("2"));
  Ed_Bis->SetText(NormalLocal("2.3"));
  // The table fields return to their start values as well, so every field has a defined content
  // when the snapshot is taken.
  Ed_My_Oben->SetText(QStringLiteral("0"));
  Ed_Sigma_Oben->SetText(QStringLiteral("1"));
  Ed_Von_Oben->SetText(QStringLiteral("-2"));
  Ed_Bis_Oben->SetText(QStringLiteral("2"));
  Ed_Schrittweite->SetText(NormalLocal("0.1"));
  AlignMaskEditTextsOrZero(AllFields());
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

// Term 0 is the density, any other term the distribution function. With mean 0 and variance 1 the
// results at x = 0 are about 0.399 and exactly 0.5. A variance that is not positive gives no value
// instead of a division by zero.
std::optional<double> NormalCurveValue(int term, double x) {
  if (!(NormalVariance > 0)) return std::nullopt;
  return term == 0 ? NormalDensity(NormalMean, NormalVariance, x) : NormalCdf(NormalMean, NormalVariance, x);
}

namespace {

QString StrippedField(const MaskEdit* field) { return StripBlanks(field->Text()); }

// Every label of the deeper page header and detail band of Rep_3.
const QStringList& Rep3Labels() {
  static const QStringList labels = {
      "QRLabel124", "QRLabel125", "QRLabel126", "QRLabel127", "QRLabel128", "QRLabel129", "QRLabel130",
      "QRLabel131", "QRLabel132", "QRLabel133", "QRLabel139", "QRLabel140", "QRLabel145", "QRLabel141",
      "QRLabel142", "QRLabel143", "QRLabel144", "QRLabel146", "QRLabel147", "QRLabel148", "QRLabel149",
      "QRLabel150", "QRLabel134", "QRLabel135", "QRLabel136", "QRLabel137", "QRLabel151", "QRLabel152",
      "QRLabel153", "QRLabel154", "QRLabel155"};
  return labels;
}

// Switches off all labels of Rep3Labels, then switches on the title and the ones asked for. Both
// page headers share the report, so a label missing from Rep3Labels would stay visible after a
// change from one print mode to the other.
void ShowOnly(TForm21& form, const QStringList& shown) {
  form.SetLabelsEnabled(Rep3Labels(), false);
  form.SetLabelsEnabled(QStringList{QStringLiteral("QRLabel124")} + shown, true);
}

// Page header of the table report. Without the window the fixed captions and positions are still
// set, and only the captions taken from fields are left out.
void TableHeader(TForm21& form) {
  // The column headings stand at 168, just inside this height. The header of the value analysis
  // needs 277, as its last line is at 228, so each of the two sets the height anew.
  if (ReportBand* band = form.Band(QStringLiteral("QRBand4"))) band->height = 190;
  form.SetCaption(QStringLiteral("QRLabel124"), QStringLiteral("Normal distribution"));
  form.MoveLabel(QStringLiteral("QRLabel141"), 30, 168);
  form.MoveLabel(QStringLiteral("QRLabel142"), 214, 168);
  form.MoveLabel(QStringLiteral("QRLabel149"), 438, 168);
  form.MoveLabel(QStringLiteral("QRLabel154"), 418, 8);
  form.MoveLabel(QStringLiteral("QRLabel127"), 122, 88);
  form.MoveLabel(QStringLiteral("QRLabel130"), 122, 128);
  form.SetCaption(QStringLiteral("QRLabel141"), QStringLiteral("x"));
  form.SetCaption(QStringLiteral("QRLabel142"), QStringLiteral("f(x)"));
  form.SetCaption(QStringLiteral("QRLabel149"), QStringLiteral("F(x)"));
  TForm30* w = Form30.data();
  if (w)
    form.SetCaption(QStringLiteral("QRLabel129"), QStringLiteral("Interval from x = ") + StrippedField(w->Ed_Von_Oben) +
                                                      QStringLiteral(" to x = ") + StrippedField(w->Ed_Bis_Oben));
  form.SetCaption(QStringLiteral("QRLabel125"), QStringLiteral("Mean value"));
  form.SetCaption(QStringLiteral("QRLabel140"), QStringLiteral("Variance"));
  // In the Symbol font the letters m and s appear as the Greek mu and sigma, which is why the
  // captions below use plain letters.
  form.SetLabelFont(QStringLiteral("QRLabel127"), QStringLiteral("Symbol"), 10, true);
  form.SetLabelFont(QStringLiteral("QRLabel130"), QStringLiteral("Symbol"), 10, true);
  if (w) {
    form.SetCaption(QStringLiteral("QRLabel127"), QStringLiteral("m:   ") + StrippedField(w->Ed_My_Oben));
    form.SetCaption(QStringLiteral("QRLabel130"), QStringLiteral("s\u00B2:   ") + StrippedField(w->Ed_Sigma_Oben));
  }
  ShowOnly(form, {"QRLabel129", "QRLabel125", "QRLabel140", "QRLabel127", "QRLabel130", "QRLabel141", "QRLabel142",
                  "QRLabel149", "QRLabel134", "QRLabel135", "QRLabel154"});
}

QString ResultCaption(const QLabel* label) { return label->text(); }

// Page header of the value analysis, which carries the entire result. The shares are copied as
// text from the result labels; nothing is calculated for the print.
void ValueHeader(TForm21& form) {
  form.SetCaption(QStringLiteral("QRLabel124"), QStringLiteral("Normal distribution - Individual value analysis"));
  if (ReportBand* band = form.Band(QStringLiteral("QRBand4"))) band->height = 277;
  TForm30* w = Form30.data();
  if (w) {
    form.SetCaption(QStringLiteral("QRLabel129"), QStringLiteral("Minimum x low:   ") + StrippedField(w->Ed_Von) +
                                                      QStringLiteral("     Maximum x high:   ") + StrippedField(w->Ed_Bis));
    form.SetCaption(QStringLiteral("QRLabel131"), QStringLiteral("s:   ") + StrippedField(w->Ed_Sigma));
    form.SetCaption(QStringLiteral("QRLabel133"), QStringLiteral("m:   ") + StrippedField(w->Ed_my));
    form.SetCaption(QStringLiteral("QRLabel125"), QStringLiteral("Part of distribution > Maximum:   ") + ResultCaption(w->Lbl_1));
    form.SetCaption(QStringLiteral("QRLabel140"), QStringLiteral("Part of distribution < Minimum:   ") + ResultCaption(w->Lbl_2));
    form.SetCaption(QStringLiteral("QRLabel145"),
                    QStringLiteral("Part of distribution between limits:   ") + ResultCaption(w->Lbl_3));
  }
  form.MoveLabel(QStringLiteral("QRLabel127"), 8, 91);
  form.MoveLabel(QStringLiteral("QRLabel131"), 158, 91);
  form.MoveLabel(QStringLiteral("QRLabel139"), 288, 91);
  form.MoveLabel(QStringLiteral("QRLabel133"), 360, 91);
  form.SetCaption(QStringLiteral("QRLabel127"), QStringLiteral("Standard deviation"));
  form.SetCaption(QStringLiteral("QRLabel139"), QStringLiteral("Mean value"));
  form.SetLabelFont(QStringLiteral("QRLabel131"), QStringLiteral("Symbol"), 10, true);
  form.SetLabelFont(QStringLiteral("QRLabel133"), QStringLiteral("Symbol"), 10, true);
  form.MoveLabel(QStringLiteral("QRLabel125"), 8, 148);
  form.MoveLabel(QStringLiteral("QRLabel140"), 8, 188);
  form.MoveLabel(QStringLiteral("QRLabel145"), 8, 228);
  ShowOnly(form, {"QRLabel129", "QRLabel131", "QRLabel133", "QRLabel127", "QRLabel139", "QRLabel125", "QRLabel140",
                  "QRLabel145"});
}

void RegisterNormalReports() {
  PrintModeRow table;
  table.mode = kNormalTablePrintMode;
  table.report = ReportKind::Rep_3;
  // Copies the rows from the window into the report lists when the print is made, so the print
  // shows the table as it stands then. Each row is cut at its tab into x and value.
  table.fill = [](TForm21&) {
    if (!Form30) return;
    for (const QString& line : TForm30::Lines(Form30->Lb_Dichte_Gauss)) {
      const QStringList parts = TabCut(line, 2);
      ReportList2 << parts[0];
      ReportList3 << parts[1];
    }
    // The distribution rows are also kept whole, since this list supplies the number of report
    // rows. It serves the density as well, because a calculation adds one row to each list for
    // every x.
    ReportList1 = TForm30::Lines(Form30->Lb_Quartile_Gauss);
    for (const QString& line : ReportList1) {
      const QStringList parts = TabCut(line, 2);
      ReportList4 << parts[0];
      ReportList5 << parts[1];
    }
  };
  table.rowCount = RowsOf(ReportList1);
  table.pageHeader = &TableHeader;
  table.c1 = ListCell(ReportList2);
  table.c2 = ListCell(ReportList3);
  // Only the values of the second table are printed here. Its x values, in ReportList4, match the
  // column already filled from the first table.
  table.c154 = ListCell(ReportList5);
  RegisterPrintMode(std::move(table));

  // This mode has no rows and no fill function; all of its output comes from ValueHeader.
  PrintModeRow value;
  value.mode = kNormalValuePrintMode;
  value.report = ReportKind::Rep_3;
  value.pageHeader = &ValueHeader;
  RegisterPrintMode(std::move(value));
}

// Uses the window without testing for null and relies on the condition registered with the legend
// block, which requires Form30 to exist.
void PaintNormalLegend(Canvas& canvas) {
  TForm30* w = Form30.data();
  canvas.FontColor = 0;
  canvas.TextOut(105, 12, QStringLiteral("\u03BC  ="));
  canvas.TextOut(125, 12, TrimDecimals(w->Ed_My_Oben->Text().trimmed()));
  canvas.TextOut(105, 27, QStringLiteral("\u03C3    = "));
  canvas.TextOut(135, 27, TrimDecimals(w->Ed_Sigma_Oben->Text().trimmed()));
  // The exponent of sigma squared is a separate small step: it is drawn 3 units higher than the
  // line at 27, in the gap left between the sigma and the equals sign.
  canvas.TextOut(113, 24, QStringLiteral("2"));
  WriteLegendCurveRow(canvas, 2, kNormalSection, 1, QStringLiteral("Density"));
  WriteLegendCurveRow(canvas, 3, kNormalSection, 2, QStringLiteral("Distribution"));
}

void RegisterNormalPresets() {
  GraphPresetRows rows;
  rows.position = 46;
  rows.section = kNormalSection;
  // The preset number is ignored: whichever preset is chosen, the graphic example is run, provided
  // the window is open.
  rows.run = [](int, QObject* sender) {
    if (Form30) Form30->RunExample(2, sender);
  };
  rows.reloadCount = 2;
  rows.presets = {QStringLiteral("1 Black, 2 Green · A.LT... · ax Blue"),
                  QStringLiteral("1 Red, 2 Purple · ASLT..I · ax Black"),
                  QStringLiteral("1–2 Blue · A.LTG.. · ax Blue · eq"),
                  QStringLiteral("1 Blue b, 2 Green b · ASLTG.. · ax Black")};
  // Has to match the name BuildMenus gives to the graphic example.
  rows.exampleItems = {QStringLiteral("Beispiel21")};
  rows.colours = QStringLiteral("1 Blue, 2 Green");
  rows.solidTo = 2;
  // The window is passed as a function, not as a pointer, because it may not exist yet at
  // registration and may be closed and opened again later.
  RegisterGraphPresetRows(kNormalDistributionWindow, [] { return Form30.data(); }, std::move(rows));
}

}  // namespace

void RegisterNormalDistributionWindow() {
  CurveSource source;
  source.name = QStringLiteral("NormalDistributionCurves");
  // Form30 becomes null by itself when the window is destroyed, and from then on this source no
  // longer applies.
  source.applies = [](const PaintCall&) { return !Form30.isNull(); };
  source.value = [](PaintCall& call, TermState& s) {
    const std::optional<double> y = NormalCurveValue(call.term, double(s.x));
    // A missing value is reported through the undefined flag, with 0 only as a filler for y. The
    // function returns true in both cases.
    s.undefined = !y;
    s.y = y.value_or(0);
    return true;
  };
  source.valueAt = [](const PaintCall& call, Extended x, Extended& y) {
    const std::optional<double> v = NormalCurveValue(call.term, double(x));
    // Unlike the function above, this one reports a missing value through its result and leaves y
    // unchanged.
    if (v) y = *v;
    return v.has_value();
  };
  AddCurveSource(std::move(source));
  RegisterLegendBlock({kNormalLegendBlock, [] { return !Form30.isNull(); }, PaintNormalLegend});
  RegisterNormalReports();
  RegisterNormalPresets();
}

}  // namespace kv
