// The window "Continuous distributions".
#include "stochastics/continuous/distributions_window.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <utility>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "frames/number_window_frame.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/continuous/table_blocks.h"
#include "stochastics/control_parts.h"

namespace kv {

QPointer<TForm91> Form91;
ContinuousKind ContinuousGraphKind = ContinuousKind::Maxwell;
double DistributionParam1 = 0, DistributionParam2 = 0, DistributionParam3 = 0;
QString DistributionFormulaText;

namespace {

const QString kSignedRangeMask = QStringLiteral("#99999,999;1; ");
const QString kRangeMask = QStringLiteral("99999,999;1; ");
const QString kSmallMask = QStringLiteral("99,999;1; ");
const QString kStepMask = QStringLiteral("999,999;1; ");
const QString kStudentMask = QStringLiteral("9999;1; ");
const QString kChiMask = QStringLiteral("99;1; ");
constexpr int kHookedBlockRows = 25;  // rows per block while a test drives the run

TableRunTick& TickHook() {
  static TableRunTick hook;
  return hook;
}

TopicWindowRow ContinuousRow() {
  TopicWindowRow row = NamedTopicWindowRow(kDistributionsWindow, QStringLiteral("Continuous distributions"));
  row.statusMoments = kStatusAtCreation;
  row.styleSection = kContinuousSection;
  row.helpContext = kContinuousHelp;
  row.layoutMode = 0;
  row.layoutShift = 0;
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image3"), QStringLiteral("Image4"),
                  QStringLiteral("Image5"), QStringLiteral("Image2"), QStringLiteral("Image6")};
  row.printMode = kContinuousPrintMode;
  row.report = ReportKind::Rep_1;
  row.examplesIICaption = QStringLiteral("E&xamples II");
  row.longCalculation = true;
  return row;
}

QString StepDefault() { return DecimalComma ? QStringLiteral("0,1") : QStringLiteral("0.1"); }
QString Local(const char* pointText) { return DecimalToLocale(QString::fromLatin1(pointText)); }

// Whether a field left by the user holds a number above `limit`; the calculation refuses what is none.
bool TypedAbove(const MaskEdit* field, double limit) {
  const std::optional<Extended> value = TypedFieldNumber(field);
  return value && *value > limit;
}

bool DegreeField(ContinuousKind kind) {
  return kind == ContinuousKind::ChiSquare || kind == ContinuousKind::StudentT || kind == ContinuousKind::F;
}

MaskEdit* NewField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  return field;
}

}  // namespace

TableRunTick SetTableRunTickHook(TableRunTick hook) { return std::exchange(TickHook(), std::move(hook)); }

TForm91::TForm91(QWidget* parent) : TopicWindowFrame(ContinuousRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm91::BuildControls() {
  densityTabs_ = new TabStopDelegate(this);
  densityTabs_->SetTabStops(60);
  quantileTabs_ = new TabStopDelegate(this);
  quantileTabs_->SetTabStops(100);
  Pg_Cont_1 = new QTabWidget(this);
  Pg_Cont_1->setObjectName(QStringLiteral("Pg_Cont_1"));
  Pg_Cont_1->setUsesScrollButtons(false);  // the window is as wide as its seven tabs
  Root()->addWidget(Pg_Cont_1, 1);
  BuildPage(ContinuousKind::Maxwell, QStringLiteral("Maxwell distribution"));
  BuildPage(ContinuousKind::Exponential, QStringLiteral("Exponential distribution"));
  BuildPage(ContinuousKind::Weibull, QStringLiteral("Weibull distribution"));
  BuildPage(ContinuousKind::Gaussian, QStringLiteral("Gaussian distribution"));
  BuildPage(ContinuousKind::ChiSquare, QStringLiteral("Chi square distribution"));
  BuildPage(ContinuousKind::StudentT, QStringLiteral("Student-t distribution"));
  BuildPage(ContinuousKind::F, QStringLiteral("F-distribution"));
  connect(Pg_Cont_1, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setFocusPolicy(Qt::StrongFocus);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addWidget(Pan_Unten);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });

  Ed_Param_A = pages_[0].paramA;
  Ed_Param_Exp = pages_[1].paramA;
  Ed_Param_A_Weib = pages_[2].paramA;
  Ed_Param_B_Weib = pages_[2].paramB;
  Ed_Varianz = pages_[3].paramA;
  Ed_Freiheit_Chr = pages_[4].paramA;
  Ed_Freiheit_Stu = pages_[5].paramA;
  Ed_Param_a_F = pages_[6].paramA;
  Ed_Param_b_F = pages_[6].paramB;

  const QList<MaskEdit*> degrees{Ed_Freiheit_Chr, Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F};
  for (const Page& page : pages_) {
    QList<MaskEdit*> fields{page.paramA};
    if (page.paramB) fields << page.paramB;
    fields << page.from << page.to << page.step;
    for (MaskEdit* field : fields) {
      NumberFieldRow row;
      row.fields = {field};
      const bool degree = degrees.contains(field);
      if (field == Ed_Param_a_F || field == Ed_Param_b_F) row.click = [](MaskEdit*) {};
      row.leave = [this, field, degree](MaskEdit*) {
        if (field == Ed_Param_B_Weib && TypedAbove(field, 10)) field->SetText(QStringLiteral("10"));
        if (field == Ed_Freiheit_Stu) {
          if (StripBlanks(field->Text()).isEmpty())
            field->SetText(QStringLiteral("3"));
          else if (TypedAbove(field, 2500))
            field->SetText(QStringLiteral("2500"));
        }
        if (!degree) AlignMaskEditTexts({field});
      };
      if (field == page.step) {
        MaskEdit* first = page.paramA;
        row.next = [first](MaskEdit*) -> QWidget* { return first; };
      }
      AddNumberFields(row);
    }
    stepFields_ << page.step;
  }
}

void TForm91::BuildPage(ContinuousKind kind, const QString& caption) {
  Page& page = pages_[static_cast<std::size_t>(kind)];
  const int number = static_cast<int>(kind) + 1;
  page.kind = kind;
  page.sheet = new QWidget(Pg_Cont_1);
  page.sheet->setObjectName(QStringLiteral("TabSheet%1").arg(number));
  Pg_Cont_1->addTab(page.sheet, caption);
  auto* layout = new QHBoxLayout(page.sheet);

  auto* inputs = new QGroupBox(QStringLiteral("Parameters"), page.sheet);
  auto* grid = new QGridLayout(inputs);
  static const char* const kParamNames[7][2] = {
      {"Ed_Param_A", nullptr},        {"Ed_Param_Exp", nullptr}, {"Ed_Param_A_Weib", "Ed_Param_B_Weib"},
      {"Ed_Varianz", nullptr},        {"Ed_Freiheit_Chr", nullptr}, {"Ed_Freiheit_Stu", nullptr},
      {"Ed_Param_a_F", "Ed_Param_b_F"}};
  static const char* const kParamLabels[7][2] = {{"\u03C3 =", nullptr},
                                                 {"\u03BB =", nullptr},
                                                 {"a =", "b ="},
                                                 {"Variance", nullptr},
                                                 {"Degrees of freedom:", nullptr},
                                                 {"Degrees of freedom:", nullptr},
                                                 {"Degree of freedom a =", "Degree of freedom b ="}};
  const auto index = static_cast<std::size_t>(kind);
  int row = 0;
  page.paramA = NewField(inputs, QString::fromLatin1(kParamNames[index][0]));
  grid->addWidget(new QLabel(QString::fromUtf8(kParamLabels[index][0]), inputs), row, 0);
  grid->addWidget(page.paramA, row++, 1);
  if (kind == ContinuousKind::Gaussian) page.paramA->setAccessibleName(QStringLiteral("Variance"));
  if (kParamNames[index][1]) {
    page.paramB = NewField(inputs, QString::fromLatin1(kParamNames[index][1]));
    grid->addWidget(new QLabel(QString::fromUtf8(kParamLabels[index][1]), inputs), row, 0);
    grid->addWidget(page.paramB, row++, 1);
  }
  page.from = NewField(inputs, QStringLiteral("Ed_Von_%1").arg(number));
  page.to = NewField(inputs, QStringLiteral("Ed_Bis_%1").arg(number));
  page.step = NewField(inputs, number == 4 ? QStringLiteral("ED_SW_4") : QStringLiteral("Ed_SW_%1").arg(number));
  auto* fromLabel = new QLabel(QStringLiteral("from x ="), inputs);
  grid->addWidget(fromLabel, row, 0);
  grid->addWidget(page.from, row++, 1);
  // The Maxwell range starts empty, which counts as 0: the window says so below the field.
  if (kind == ContinuousKind::Maxwell) {
    auto* hint = new QLabel(QString::fromLatin1(kEmptyFieldCountsAsZero), inputs);
    hint->setObjectName(QStringLiteral("Lbl_EmptyField"));
    grid->addWidget(hint, row++, 0, 1, 2);
  }
  grid->addWidget(new QLabel(QStringLiteral("to x ="), inputs), row, 0);
  grid->addWidget(page.to, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Step width:"), inputs), row, 0);
  grid->addWidget(page.step, row++, 1);
  const bool quantiles = kind == ContinuousKind::Gaussian || kind == ContinuousKind::ChiSquare ||
                         kind == ContinuousKind::StudentT || kind == ContinuousKind::F;
  if (quantiles) {
    static const char* const kSuffix[7] = {"", "", "", "Gauss", "Chi", "Stud", "F"};
    const QString suffix = QString::fromLatin1(kSuffix[index]);
    page.rbDensity = new QRadioButton(QStringLiteral("Density"), inputs);
    page.rbDensity->setObjectName(QStringLiteral("Rb_Dichte_") + suffix);
    page.rbQuantile = new QRadioButton(
        kind == ContinuousKind::StudentT ? QStringLiteral("Quantile") : QStringLiteral("Quantiles"), inputs);
    page.rbQuantile->setObjectName(QStringLiteral("Rb_Quartile_") + suffix);
    page.rbDensity->setChecked(true);
    grid->addWidget(page.rbDensity, row, 0);
    grid->addWidget(page.rbQuantile, row++, 1);
  }
  grid->setRowStretch(row, 1);
  layout->addWidget(inputs);

  static const char* const kDensityNames[7] = {"Lb_Maxwell",     "Lb_Expo",        "Lb_Weibull", "Lb_Dichte_Gauss",
                                               "Lb_Dichte_Chi", "Lb_Dichte_Stud", "Lb_Dichte_F"};
  auto* densityBox = new QGroupBox(QStringLiteral("Density function"), page.sheet);
  auto* densityLayout = new QVBoxLayout(densityBox);
  densityLayout->addWidget(new QLabel(QStringLiteral("x\tf(x)"), densityBox));
  page.density = new QListWidget(densityBox);
  page.density->setObjectName(QString::fromLatin1(kDensityNames[index]));
  page.density->setItemDelegate(densityTabs_);
  page.density->setUniformItemSizes(true);
  densityLayout->addWidget(page.density);
  layout->addWidget(densityBox, 1);
  if (quantiles) {
    static const char* const kQuantileNames[7] = {"", "", "", "Lb_Quartile_Gauss", "Lb_Quartile_Chi",
                                                  "Lb_Quartile_Stud", "Lb_Quartile_F"};
    auto* quantileBox = new QGroupBox(QStringLiteral("Quantiles of probability of mistake"), page.sheet);
    auto* quantileLayout = new QVBoxLayout(quantileBox);
    quantileLayout->addWidget(new QLabel(QStringLiteral("Probability of mistake\tQuantile"), quantileBox));
    page.quantile = new QListWidget(quantileBox);
    page.quantile->setObjectName(QString::fromLatin1(kQuantileNames[index]));
    page.quantile->setItemDelegate(quantileTabs_);
    page.quantile->setUniformItemSizes(true);
    // Wide enough beside the vertical scroll bar for a small quantile with its six significant digits.
    page.quantile->addItem(QStringLiteral(" 0.999\t0.00125331"));
    QStyleOptionViewItem option;
    option.initFrom(page.quantile);
    option.font = page.quantile->font();
    const int line = quantileTabs_->sizeHint(option, page.quantile->model()->index(0, 0)).width();
    page.quantile->clear();
    page.quantile->setMinimumWidth(line + 2 * page.quantile->frameWidth() +
                                   page.quantile->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page.quantile));
    quantileLayout->addWidget(page.quantile);
    layout->addWidget(quantileBox, 1);
  }
  if (kind != ContinuousKind::F) {
    static const char* const kImages[6] = {"Image1", "Image3", "Image4", "Image5", "Image2", "Image6"};
    auto* formulaBox = new QGroupBox(QStringLiteral("Function equation"), page.sheet);
    auto* formulaLayout = new QGridLayout(formulaBox);
    formulaLayout->addWidget(new QLabel(QStringLiteral("Function equation f(x) ="), formulaBox), 0, 0);
    page.formula = new QLabel(formulaBox);
    page.formula->setObjectName(QStringLiteral("Lbl_Formel%1").arg(number));
    page.formula->setWordWrap(true);
    page.formula->hide();
    formulaLayout->addWidget(page.formula, 1, 0, 1, 2);
    formulaLayout->addWidget(new QLabel(QStringLiteral("Function"), formulaBox), 2, 0);
    auto* image = new QLabel(formulaBox);
    image->setObjectName(QString::fromLatin1(kImages[index]));
    image->setFixedSize(40, 12);
    formulaLayout->addWidget(image, 2, 1);
    formulaLayout->setRowStretch(3, 1);
    auto* column = new QVBoxLayout;
    column->addWidget(formulaBox);
    layout->addLayout(column, 1);
  }
}

void TForm91::BuildMenus() {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  const struct {
    const char* name;
    const char* caption;
    int number;
    bool graph;
  } items[] = {{"Beispiel11", "Example &1 numerically", 1, false},
               {"Beispiel21", "Example &2 numerically", 2, false},
               {"Beispiel1grafisch1", "Example &1 graphically", 1, true},
               {"Beispiel2grafisch1", "Example &2 graphically", 2, true}};
  for (const auto& item : items) {
    const QString name = QString::fromLatin1(item.name);
    const int number = item.number;
    const bool graph = item.graph;
    AddItem(examples, name, QString::fromLatin1(item.caption),
                              [this, name, number, graph] { RunExample(number, graph, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
  AddCloseItem();
}

void TForm91::ApplyMasks() {
  SetDecimalEditMasks({pages_[3].from, pages_[3].to, pages_[5].from, pages_[5].to}, kSignedRangeMask);
  QList<MaskEdit*> range{Ed_Param_A, Ed_Varianz};
  for (const Page& page : pages_)
    if (page.kind != ContinuousKind::Gaussian && page.kind != ContinuousKind::StudentT) range << page.from << page.to;
  SetDecimalEditMasks(range, kRangeMask);
  SetDecimalEditMasks({Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib}, kSmallMask);
  SetDecimalEditMasks(stepFields_, kStepMask);
  SetDecimalEditMasks({Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F}, kStudentMask);
  SetDecimalEditMasks({Ed_Freiheit_Chr}, kChiMask);
}

void TForm91::StartState() {
  ApplyMasks();
  Ed_Param_A->SetText(QStringLiteral("1"));
  Ed_Param_Exp->SetText(QStringLiteral("1"));
  Ed_Param_A_Weib->SetText(QStringLiteral("1"));
  Ed_Param_B_Weib->SetText(QStringLiteral("1"));
  Ed_Varianz->SetText(QStringLiteral("1"));
  for (const Page& page : pages_) {
    page.from->SetText(page.kind == ContinuousKind::Maxwell ? QString() : QStringLiteral("0"));
    page.to->SetText(QStringLiteral("1"));
    page.step->SetText(StepDefault());
  }
  QList<MaskEdit*> aligned{Ed_Param_A, Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib, Ed_Varianz};
  for (const Page& page : pages_) {
    if (page.kind != ContinuousKind::Maxwell) aligned << page.from;
    aligned << page.to << page.step;
  }
  AlignMaskEditTextsOrZero(aligned);
  AlignMaskEditTexts({PageAt(ContinuousKind::Maxwell).from});  // it starts empty
  for (MaskEdit* degree : {Ed_Freiheit_Chr, Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F})
    degree->SetText(QStringLiteral("3"));
  const QSignalBlocker blocker(Pg_Cont_1);
  Pg_Cont_1->setCurrentIndex(0);
  shownPage_ = 0;
}

void TForm91::showEvent(QShowEvent* event) {
  TopicWindowFrame::showEvent(event);
  Pan_Unten->setFocus();
}

const TForm91::Page& TForm91::ActivePage() const {
  return pages_[static_cast<std::size_t>(std::clamp(Pg_Cont_1->currentIndex(), 0, 6))];
}

void TForm91::ShowPage(ContinuousKind kind) { Pg_Cont_1->setCurrentIndex(static_cast<int>(kind)); }

QStringList TForm91::Lines(const QListWidget* list) {
  return ListTexts(list);
}

void TForm91::PageChanged(int index) {
  if (CalculationRunning()) {
    const QSignalBlocker blocker(Pg_Cont_1);
    Pg_Cont_1->setCurrentIndex(shownPage_);
    return;
  }
  shownPage_ = index;
  Btn_Graph->setVisible(index != static_cast<int>(ContinuousKind::F));
  for (const Page& page : pages_)
    if (page.rbDensity) page.rbDensity->setChecked(true);
  if (isVisible()) Pan_Unten->setFocus();
}

bool TForm91::ReadParameters(const Page& page, PageParameters& read) {
  // An empty degree of freedom is corrected as one too small; every other parameter needs its number.
  const bool degree = DegreeField(page.kind);
  for (auto [field, value] : {std::pair{page.paramA, &read.a}, std::pair{page.paramB, &read.b}}) {
    if (!field) continue;
    if (degree && NumberFieldBlank(field)) continue;
    *value = ReadFieldNumber(field);
    if (!*value) return false;
  }
  return true;
}

void TForm91::ParametersFor(const Page& page, bool quantiles, PageParameters read, ContinuousParameters& values) {
  std::optional<double> a = read.a, b = read.b;
  if (quantiles && page.kind == ContinuousKind::F) {
    // The quantile search needs three degrees of freedom at least on either side.
    if (!a || *a < 3) a = 3, page.paramA->SetText(QStringLiteral("3"));
    if (!b || *b < 3) b = 3, page.paramB->SetText(QStringLiteral("3"));
    values = {*a, *b};
    return;
  }
  const CorrectedParameters corrected = CorrectParameters(page.kind, a, b);
  // Rounded to the field's decimals and aligned, or written whole where the mask has no room for it.
  if (corrected.aChanged) SetMaskedNumber(page.paramA, corrected.values.a, 0);
  if (corrected.bChanged && page.paramB) SetMaskedNumber(page.paramB, corrected.values.b, 0);
  values = corrected.values;
}

void TForm91::FillTable(const Page& page, QListWidget* list, const std::function<QString(long long)>& row,
                        long long count) {
  LongCalculation run(*this);
  const TableRunTick& tick = TickHook();
  QStringList lines;
  const bool finished = RunTableBlocks(
      count, tick ? kHookedBlockRows : 0, [&](long long next) { lines << row(next); },
      [&] {
        list->addItems(lines);
        lines.clear();
        if (tick) tick(*this);
      },
      [&run] { return run.Step(); });
  if (!finished || StopRequested()) {
    if (page.formula) page.formula->hide();
    list->clear();
    list->addItem(QStringLiteral(" Calculation aborted"));
    return;
  }
  if (page.formula) page.formula->show();
}

void TForm91::Btn_BerechnenClick() {
  if (CalculationRunning()) return;
  const Page& page = ActivePage();
  const QList<MaskEdit*> degrees{Ed_Freiheit_Chr, Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F};
  QList<MaskEdit*> aligned;
  for (const Page& p : pages_) {
    for (MaskEdit* field : {p.paramA, p.paramB, p.from, p.to, p.step})
      if (field && !degrees.contains(field)) aligned << field;
  }
  AlignMaskEditTexts(aligned);
  const bool quantiles = page.rbQuantile && page.rbQuantile->isChecked();
  QListWidget* list = quantiles ? page.quantile : page.density;
  // A refused field keeps the table as it was.
  std::array<double, 3> range{};
  const std::array<MaskEdit*, 3> rangeFields = {page.from, page.to, page.step};
  for (std::size_t i = 0; i < rangeFields.size(); ++i) {
    const BlankField blank = page.kind == ContinuousKind::Maxwell && i == 0 ? BlankField::Zero : BlankField::Refuse;
    const std::optional<double> value = ReadFieldNumber(rangeFields[i], blank);
    if (!value) return;
    range[i] = *value;
  }
  PageParameters read;
  if (!ReadParameters(page, read)) return;
  list->clear();
  const double from = range[0], to = range[1], step = range[2];
  if (const std::optional<int> refusal = RangeRefusal(from, to, step)) {
    if (*refusal == 85)
      ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    else
      ShowCatalogMessage(*refusal, {}, MsgError);
    return;
  }
  ContinuousParameters values;
  ParametersFor(page, quantiles, read, values);
  if (page.formula)
    page.formula->setText(FormulaText(page.kind, values, StripBlanks(page.paramA->Text()),
                                      page.paramB ? StripBlanks(page.paramB->Text()) : QString()));
  const ContinuousKind kind = page.kind;
  if (quantiles) {
    FillTable(page, list, [kind, values](long long i) { return QuantileRow(kind, values, static_cast<int>(i)); },
              kQuantileRows);
    return;
  }
  const std::vector<double> xs = TableAbscissae(from, to, step);
  FillTable(page, list,
            [kind, values, &xs](long long i) { return DensityRow(kind, values, xs[static_cast<std::size_t>(i)]); },
            static_cast<long long>(xs.size()));
}

void TForm91::Btn_GraphClick() {
  if (CalculationRunning()) return;
  const Page& page = ActivePage();
  if (page.kind == ContinuousKind::F) return;
  // The curve is drawn with the parameters a table would use: the corrections are written first.
  PageParameters read;
  if (!ReadParameters(page, read)) return;
  ContinuousParameters values;
  ParametersFor(page, false, read, values);
  const QString formula = FormulaText(page.kind, values, StripBlanks(page.paramA->Text()),
                                      page.paramB ? StripBlanks(page.paramB->Text()) : QString());
  HandOverToGraph(
      [] {
        if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
      },
      [&] {
        FunctionTermsHandedOver = 0;
        ContinuousGraphKind = page.kind;
        DistributionParam1 = values.a;
        DistributionParam2 = values.b;
        DistributionParam3 = values.a;
        DistributionFormulaText = formula;
        CurrentFunctionTerm = formula;
        page.formula->setText(formula);
        SlotNumbers = {QStringLiteral("0")};
      },
      [] { SlotNumbers.clear(); });
}

void TForm91::Btn_LoeschenClick() {
  if (CalculationRunning()) return;
  const Page& page = ActivePage();
  if (page.rbQuantile && page.rbQuantile->isChecked())
    page.quantile->clear();
  else
    page.density->clear();
  if (page.formula) page.formula->hide();
}

void TForm91::RunExample(int number, bool graph, QObject* sender) {
  if (CalculationRunning()) return;
  const auto fill = [this, number] {
    ApplyMasks();
    for (MaskEdit* step : stepFields_) step->SetText(StepDefault());
    AlignMaskEditTextsOrZero(stepFields_);
    if (number == 1) {
      ShowPage(ContinuousKind::Exponential);
      Ed_Param_Exp->SetText(Local("0.4"));
      AlignMaskEditTextsOrZero({Ed_Param_Exp});
    } else {
      ShowPage(ContinuousKind::Gaussian);
      pages_[3].rbDensity->setChecked(true);
      Ed_Varianz->SetText(Local("0.2"));
      AlignMaskEditTextsOrZero({Ed_Varianz});
    }
    const Page& page = ActivePage();
    page.from->SetText(QStringLiteral("0"));
    page.to->SetText(QStringLiteral("1"));
    AlignMaskEditTextsOrZero({page.from, page.to});
  };
  const auto calculate = [this] {
    Btn_BerechnenClick();
    Pan_Unten->setFocus();
  };
  if (graph) {
    RunWorkedExample(sender, fill, calculate, [this] { Btn_GraphClick(); });
    return;
  }
  fill();
  calculate();
}

std::optional<double> ContinuousCurveValue(double x) {
  const double y =
      Density(ContinuousGraphKind, ContinuousParameters{DistributionParam1, DistributionParam2}, x);
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

namespace {

bool ContinuousCurveApplies() { return Form91 && Form91->ActivePage().kind != ContinuousKind::F; }

QString ContinuousStripped(const MaskEdit* field) { return TrimDecimals(StripBlanks(field->Text())); }

void PaintContinuousLegend(Canvas& canvas) {
  TForm91* w = Form91.data();
  const ContinuousKind kind = w->ActivePage().kind;
  if (kind == ContinuousKind::F) return;
  static const char* const kNames[6] = {"Maxwell distribution",  "Exponential distribution",
                                        "Weibull distribution",  "Gaussian distribution",
                                        "Chi square distribution", "Student-t distribution"};
  WriteLegendText(canvas, 0, QString::fromLatin1(kNames[static_cast<int>(kind)]));
  switch (kind) {
    case ContinuousKind::Maxwell:
      WriteLegendText(canvas, 1, QStringLiteral("\u03C3 = ") + ContinuousStripped(w->Ed_Param_A));
      break;
    case ContinuousKind::Exponential:
      WriteLegendText(canvas, 1, QStringLiteral("\u03BB = ") + ContinuousStripped(w->Ed_Param_Exp));
      break;
    case ContinuousKind::Weibull:
      WriteLegendText(canvas, 1,
                      QStringLiteral("a = ") + ContinuousStripped(w->Ed_Param_A_Weib) + QStringLiteral("    b = ") +
                          ContinuousStripped(w->Ed_Param_B_Weib));
      break;
    case ContinuousKind::Gaussian: {
      // Sigma, the raised exponent 2 three pixels higher, then the variance.
      canvas.TextOut(105, 27, QStringLiteral("\u03C3"));
      canvas.TextOut(113, 24, QStringLiteral("2"));
      canvas.TextOut(121, 27, QStringLiteral(" = ") + ContinuousStripped(w->Ed_Varianz));
      break;
    }
    case ContinuousKind::ChiSquare:
      WriteLegendText(canvas, 1, QStringLiteral("Degrees of freedom: ") + ContinuousStripped(w->Ed_Freiheit_Chr));
      break;
    case ContinuousKind::StudentT:
      WriteLegendText(canvas, 1, QStringLiteral("Degrees of freedom: ") + ContinuousStripped(w->Ed_Freiheit_Stu));
      break;
    case ContinuousKind::F:
      break;
  }
  const int slot = SlotNumbers.isEmpty() ? 0 : SlotNumbers.first().toInt();
  WriteLegendCurveRow(canvas, 2, kContinuousSection, slot + 1, QStringLiteral("f(x) = ") + DistributionFormulaText);
}

void RegisterContinuousPresets() {
  GraphPresetRows rows;
  rows.position = 47;
  rows.section = kContinuousSection;
  rows.run = [](int, QObject* sender) {
    if (Form91) Form91->RunExample(1, true, sender);
  };
  rows.presets = {QStringLiteral("1 Red · ASLT.F. · ax Blue"), QStringLiteral("1 Black · A.LT.F. · ax Blue · noval"),
                  QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"), QStringLiteral("1 Black · ASLTGF. · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1grafisch1"), QStringLiteral("Beispiel2grafisch1")};
  rows.colours = QStringLiteral("1 Blue");
  RegisterGraphPresetRows(kDistributionsWindow, [] { return Form91.data(); }, std::move(rows));
}

// The list a table report of the window prints: the page's density list, or its quantile list when
// "Quantiles" is selected.
struct ReportChoice {
  const TForm91::Page* page = nullptr;
  bool quantiles = false;
};

ReportChoice ChosenTable() {
  if (!Form91) return {};
  const TForm91::Page& page = Form91->ActivePage();
  return {&page, page.rbQuantile && page.rbQuantile->isChecked()};
}

QString ReportTitle(ContinuousKind kind, bool quantiles) {
  static const char* const kDensity[7] = {"Density of Maxwell Distribution",   "Density of exponential distribution",
                                          "Density of Weibull Distribution",   "Density of Gauss distribution",
                                          "Density of CHI distribution",       "Density of Student-t distribution",
                                          "Density of F-distribution"};
  static const char* const kQuantiles[7] = {"", "", "", "Quantiles of Gauss distribution", "Quantiles of Chi distribution",
                                            "Quantiles of Student-t distribution", "Quantiles of F-distribution"};
  const auto i = static_cast<std::size_t>(kind);
  return QString::fromLatin1(quantiles ? kQuantiles[i] : kDensity[i]);
}

NumberTableHeader TableReportHeader() {
  NumberTableHeader header;
  const ReportChoice choice = ChosenTable();
  if (!choice.page) return header;
  const TForm91::Page& page = *choice.page;
  const ContinuousKind kind = page.kind;
  header.title = ReportTitle(kind, choice.quantiles);
  const QString trimmedA = page.paramA->Text().trimmed();
  if (choice.quantiles) {
    header.shown = {QStringLiteral("QRLabel2"), QStringLiteral("QRLabel4"), QStringLiteral("QRLabel6"),
                    QStringLiteral("QRLabel7")};
    header.captions = {{QStringLiteral("QRLabel6"), kind == ContinuousKind::Gaussian
                                                        ? QStringLiteral("Probability of mistake.")
                                                        : QStringLiteral("Probability of mistake")},
                       {QStringLiteral("QRLabel7"), QStringLiteral("Quantile")}};
    if (kind == ContinuousKind::ChiSquare || kind == ContinuousKind::StudentT) {
      header.shown << QStringLiteral("QRLabel31");
      header.captions.push_back({QStringLiteral("QRLabel31"), QStringLiteral("Degrees of freedom: ") + trimmedA});
    } else if (kind == ContinuousKind::F) {
      header.shown << QStringLiteral("QRLabel31") << QStringLiteral("QRLabel32");
      header.captions.push_back({QStringLiteral("QRLabel31"), QStringLiteral("Degree of freedom a = ") + trimmedA});
      header.captions.push_back({QStringLiteral("QRLabel32"), QStringLiteral("Degree of freedom b = ") +
                                                                  page.paramB->Text().trimmed()});
    }
    header.more = [](TForm21& form) {
      if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 113;
      form.MoveLabel(QStringLiteral("QRLabel31"), 8, 56);
      form.MoveLabel(QStringLiteral("QRLabel32"), 136, 56);
      form.MoveLabel(QStringLiteral("QRLabel6"), 8, 88);
      form.MoveLabel(QStringLiteral("QRLabel7"), 200, 88);
    };
    return header;
  }
  header.shown = {QStringLiteral("QRLabel31"), QStringLiteral("QRLabel32"), QStringLiteral("QRLabel2"),
                  QStringLiteral("QRLabel4"), QStringLiteral("QRLabel6"), QStringLiteral("QRLabel7")};
  const QString strippedA = StripBlanks(page.paramA->Text());
  const QString strippedB = page.paramB ? StripBlanks(page.paramB->Text()) : QString();
  QString caption = QStringLiteral("Parameter");
  QString values;
  bool symbol = false;
  switch (kind) {
    case ContinuousKind::Maxwell:
      values = QStringLiteral("s = ") + strippedA;
      symbol = true;
      break;
    case ContinuousKind::Exponential:
      values = QStringLiteral("l = ") + strippedA;
      symbol = true;
      break;
    case ContinuousKind::Weibull:
      values = QStringLiteral("a = ") + strippedA + QStringLiteral("    b = ") + strippedB;
      break;
    case ContinuousKind::Gaussian:
      caption = QStringLiteral("Variance");
      values = QStringLiteral("s  = ") + strippedA;
      symbol = true;
      header.shown << QStringLiteral("QRLabel34");
      header.captions.push_back({QStringLiteral("QRLabel34"), QStringLiteral("2")});
      break;
    case ContinuousKind::ChiSquare:
    case ContinuousKind::StudentT:
      caption = QStringLiteral("Degrees of freedom: ") + strippedA;
      break;
    case ContinuousKind::F:
      caption = QStringLiteral("Degrees of freedom:");
      values = QStringLiteral("a = ") + strippedA + QStringLiteral("    b = ") + strippedB;
      break;
  }
  if (!values.isEmpty()) {
    header.shown << QStringLiteral("QRLabel33");
    header.captions.push_back({QStringLiteral("QRLabel33"), values});
  }
  header.captions.push_back({QStringLiteral("QRLabel31"), caption});
  header.captions.push_back({QStringLiteral("QRLabel32"), QStringLiteral("From x = ") + page.from->Text().trimmed() +
                                                              QStringLiteral(" to x = ") + page.to->Text().trimmed()});
  if (page.formula) {
    header.shown << QStringLiteral("QRLabel157");
    header.captions.push_back(
        {QStringLiteral("QRLabel157"), QStringLiteral("Function equation f(x) = ") + page.formula->text().trimmed()});
  }
  header.captions.push_back({QStringLiteral("QRLabel6"), QStringLiteral("x")});
  header.captions.push_back({QStringLiteral("QRLabel7"), QStringLiteral("f(x)")});
  const bool fPage = kind == ContinuousKind::F;
  header.more = [symbol, fPage](TForm21& form) {
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 170;
    form.MoveLabel(QStringLiteral("QRLabel31"), 8, 56);
    form.MoveLabel(QStringLiteral("QRLabel33"), fPage ? 120 : 80, 56);
    form.MoveLabel(QStringLiteral("QRLabel34"), 89, 48);
    form.MoveLabel(QStringLiteral("QRLabel32"), 8, 83);
    form.MoveLabel(QStringLiteral("QRLabel157"), 8, 110);
    form.MoveLabel(QStringLiteral("QRLabel6"), 18, 150);
    form.MoveLabel(QStringLiteral("QRLabel7"), 225, 150);
    form.SetLabelFont(QStringLiteral("QRLabel34"), QStringLiteral("Arial"), 8, false);
    if (symbol) form.SetLabelFont(QStringLiteral("QRLabel33"), QStringLiteral("Symbol"), 10, false);
    form.SetLabelFont(QStringLiteral("QRLabel157"), QStringLiteral("Arial"), 10, false);
  };
  return header;
}

void RegisterContinuousTableReport() {
  RegisterPrintMode(NumberTableMode(
      kContinuousPrintMode, [] { return 2; },
      [] {
        const ReportChoice choice = ChosenTable();
        if (!choice.page) return;
        FillNumberTableLists(TForm91::Lines(choice.quantiles ? choice.page->quantile : choice.page->density), 2);
      },
      &TableReportHeader));
}

}  // namespace

void RegisterContinuousDistributionsWindow() {
  RegisterContinuousTableReport();
  CurveSource source;
  source.name = QStringLiteral("ContinuousDensity");
  source.applies = [](const PaintCall&) { return ContinuousCurveApplies(); };
  source.value = [](PaintCall&, TermState& s) {
    const std::optional<double> y = ContinuousCurveValue(double(s.x));
    s.undefined = !y;
    s.y = y.value_or(0);
    return true;
  };
  source.valueAt = [](const PaintCall&, Extended x, Extended& y) {
    const std::optional<double> v = ContinuousCurveValue(double(x));
    if (v) y = *v;
    return v.has_value();
  };
  AddCurveSource(std::move(source));
  RegisterLegendBlock({kContinuousLegendBlock, [] { return !Form91.isNull(); }, PaintContinuousLegend});
  RegisterContinuousPresets();
}

}  // namespace kv
