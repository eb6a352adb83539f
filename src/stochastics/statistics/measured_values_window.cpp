// The window "Statistical analysis of measured values".
#include "stochastics/statistics/measured_values_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "demos/blocks/histogram_demo.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "reports/listing_modes.h"
#include "reports/listing_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/files_folder_dialogs.h"
#include "stochastics/statistics/series_statistics.h"
#include "stochastics/statistics/value_list_frame.h"

namespace kv {

QPointer<TForm11> Form11;

namespace {

const QString kStatInputMask = QStringLiteral("#99999999,999999;1; ");
const QString kStatWidthMask = QStringLiteral("999,999;1; ");
const QString kStatCaption = QStringLiteral(" Statistical analysis of measured values");

TopicWindowRow StatisticsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kMeasuredValuesWindow,
                                           QStringLiteral("Statistical analysis of measured values"), kStatCaption);
  row.statusMoments = kStatusAtActivation;
  row.styleSection = kStatisticsSection;
  row.helpContext = kStatisticsHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Ed_Eingabe"), QStringLiteral("Lb_Werte"),  QStringLiteral("Ed_Klasse"),
                     QStringLiteral("Chb_Normalverteil")};
  row.swatches = {QStringLiteral("Image1")};
  row.fillSample = QStringLiteral("Image2");
  row.fillEntry = 26;
  return row;
}

const char* const kStatLabelNames[11] = {"Lbl_Min",      "Lbl_Max",          "Lbl_Mittel", "Lbl_Median",
                                     "Lbl_Varianz",  "Lbl_Standard",     "Lbl_FehlerMittel", "LbL_Geom",
                                     "LbL_Harmon",   "LbL_Quadrat",      "LbL_Koeff"};
const char* const kStatLabelCaptions[11] = {"Minimum:",           "Maximum:",       "Mean:",           "Median:",
                                        "Variance:",          "Standard dev.:", "Mean error of mean value:",
                                        "Geometric mean:",    "Harmonic mean:", "Quadratic mean:",
                                        "Coefficient of variation:"};
const char* const kStatLegendCaptions[11] = {"Minimum: ",       "Maximum: ",       "Mean m: ",
                                         "Median x: ",      "Variance: ",      "Standard dev.: ",
                                         "Mean error of mean value: ", "Geom. mean: ", "Harmon. mean: ",
                                         "Quadr. mean: ",   "Var. coeff.: "};
// The order of the legend rows: the labels as the window lists them, the mean error last.
constexpr int kStatLegendOrder[11] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6};

const char* const kStatExample1[] = {"1.234000", "1.756000", "1.141000", "1.244000", "3.030000",
                                 "1.822000", "1.514000", "1.318000", "1.111000", "0.400000"};
const char* const kStatExample2[] = {"1.000000", "1.200000", "1.100000", "1.300000", "1.500000"};

QString StatResult(const std::optional<double>& v) {
  return v ? ShortText(*v, 10) : QString::fromUtf16(kNotAvailableText);
}

bool VariableWidthAvailable() {
  return DemonstrationAvailable(kDemoMeasuredValues) && PanelWindowRegistered(kStatisticalAnalysisOfMeasuredValuesPanel.ClassName());
}

}  // namespace

TForm11::TForm11(QWidget* parent) : ValueListFrame(StatisticsRow(), parent) {
  BuildControls();
  BuildMenus();
  qApp->installEventFilter(this);
}

TForm11::~TForm11() = default;

void TForm11::BuildControls() {
  auto* top = new QHBoxLayout;
  auto* input = new QGroupBox(QStringLiteral("Measured values"), this);
  input->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(input);
  Ed_Eingabe = new MaskEdit(input);
  Ed_Eingabe->setObjectName(QStringLiteral("Ed_Eingabe"));
  Lb_Werte = new QListWidget(input);
  Lb_Werte->setObjectName(QStringLiteral("Lb_Werte"));
  SetBoldFont(Lb_Werte);
  Lbl_Anzahl = new QLabel(QStringLiteral("0"), input);
  Lbl_Anzahl->setObjectName(QStringLiteral("Lbl_Anzahl"));
  grid->addWidget(new QLabel(QStringLiteral("Measured value:"), input), 0, 0);
  grid->addWidget(Ed_Eingabe, 0, 1);
  grid->addWidget(Lb_Werte, 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Count of values:"), input), 2, 0);
  grid->addWidget(Lbl_Anzahl, 2, 1);
  top->addWidget(input);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* resultGrid = new QGridLayout(results);
  for (int i = 0; i < 11; ++i) {
    resultGrid->addWidget(new QLabel(QString::fromLatin1(kStatLabelCaptions[i]), results), i, 0);
    auto* label = new QLabel(QString::fromLatin1(kStatLabelNames[i]), results);
    label->setObjectName(QString::fromLatin1(kStatLabelNames[i]));
    label->hide();
    resultGrid->addWidget(label, i, 1);
    ResultLabels[size_t(i)] = label;
  }
  top->addWidget(results);
  Root()->addLayout(top);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  display->setObjectName(QStringLiteral("Groupbox3"));
  auto* displayGrid = new QGridLayout(display);
  Ed_Klasse = new MaskEdit(display);
  Ed_Klasse->setObjectName(QStringLiteral("Ed_Klasse"));
  Chb_Werte = new QCheckBox(QStringLiteral("Show results"), display);
  Chb_Werte->setObjectName(QStringLiteral("Chb_Werte"));
  Chb_Bedien = new QCheckBox(QStringLiteral("Class width variable"), display);
  Chb_Bedien->setObjectName(QStringLiteral("Chb_Bedien"));
  Chb_Normalverteil = new QCheckBox(QStringLiteral("Show normal distribution"), display);
  Chb_Normalverteil->setObjectName(QStringLiteral("Chb_Normalverteil"));
  auto* image1 = new QLabel(display);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setFixedSize(40, 12);
  auto* image2 = new QLabel(display);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setFixedSize(40, 12);
  displayGrid->addWidget(new QLabel(QStringLiteral("Class width:"), display), 0, 0);
  displayGrid->addWidget(Ed_Klasse, 0, 1);
  displayGrid->addWidget(Chb_Werte, 1, 0);
  displayGrid->addWidget(Chb_Bedien, 1, 1);
  displayGrid->addWidget(Chb_Normalverteil, 2, 0);
  displayGrid->addWidget(image1, 2, 1);
  displayGrid->addWidget(new QLabel(QStringLiteral("Bars"), display), 3, 0);
  displayGrid->addWidget(image2, 3, 1);
  Root()->addWidget(display);
  // "Show results" and "Class width variable" exclude each other.
  connect(Chb_Werte, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Chb_Bedien->setChecked(false);
  });
  connect(Chb_Bedien, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Chb_Werte->setChecked(false);
  });

  Lb_Ergebnisse = new QListWidget(this);
  Lb_Ergebnisse->setObjectName(QStringLiteral("Lb_Ergebnisse"));
  Lb_Ergebnisse->hide();

  BuildValueButtons();
  connect(Lb_Werte, &QListWidget::itemDoubleClicked, this, [this] { Lb_WerteDblClick(); });
  connect(Lb_Werte, &QListWidget::itemClicked, this, [this] { Ed_Eingabe->setFocus(); });

  NumberFieldRow input1;
  input1.fields = {Ed_Eingabe};
  input1.mask = kStatInputMask;
  NumberFieldRow width;
  width.fields = {Ed_Klasse};
  width.mask = kStatWidthMask;
  width.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(input1);
  AddNumberFields(width);
}

void TForm11::BuildMenus() {
  QMenu* file = AddMenu(QStringLiteral("M_Datei"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("M_Neu"), QStringLiteral("New"), [this] { M_NeuClick(); });
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });
  AddItem(file, QStringLiteral("Speichernunter1"), QStringLiteral("Save as ..."), [this] { Speichernunter1Click(); });
  recent_.Attach(this, file, [this](const QString& name) { OpenRecentFile(name); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  static const ValueExampleItem items[] = {{"Beispiell11", "Example &1 numerically", 1, false},
                                           {"Beispiel21", "Example &2 numerically", 2, false},
                                           {"Beispiel31", "Example &1 graphically", 1, true},
                                           {"Beispiel41", "Example &2 graphically", 2, true}};
  AddExampleItems(examples, items, [this](int number, bool graph, QObject* item) {
    // The example replaces the list: typed values are saved or given up first, as for Open.
    if (!AskBeforeLeaving()) return;
    if (graph)
      RunGraphicalExample(number, item);
    else
      RunNumericExample(number);
  });
  AddItem(examples, QStringLiteral("Beispiel51"), QStringLiteral("Example with variable class width"),
          [this] { RunVariableWidthExample(Item(QStringLiteral("Beispiel51"))); });
  AddExamplesII();
  QMenu* print = AddMenu(QStringLiteral("Drucken12"), QStringLiteral("&Print"));
  AddItem(print, QStringLiteral("Kennzahlendrucken1"), QStringLiteral("Print measured values"),
          [this] { PrintValues(); });
  AddItem(print, QStringLiteral("Ergebnissedrucken1"), QStringLiteral("Print results"), [this] { PrintResults(); });
  AddWindowPrintItems(print, QStringLiteral("Print window"));
  AddHelpItem();
}

void TForm11::StartState() {
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_Berechnen, Btn_Graph})
    b->setEnabled(false);
  Item(QStringLiteral("M_Neu"))->setEnabled(false);
  // The variable class width is a demonstration: offered only while it can be drawn and its panel,
  // which holds the width slider, can be opened.
  const bool demonstration = VariableWidthAvailable();
  Chb_Bedien->setEnabled(demonstration);
  Chb_Bedien->setChecked(demonstration);
  Item(QStringLiteral("Beispiel51"))->setEnabled(demonstration);
  Ed_Klasse->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Klasse});
  Ed_Eingabe->SetText(QString());
  recent_.Load();
}

bool TForm11::eventFilter(QObject* watched, QEvent* event) {
  // Enter anywhere in the window adds the typed value.
  if (EnterPressed(watched, event)) {
    Btn_UebernehmenClick();
    return true;
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

void TForm11::closeEvent(QCloseEvent* event) {
  if (!AskBeforeLeaving()) {
    event->ignore();
    return;
  }
  recent_.Save();
  TopicWindowFrame::closeEvent(event);
}

void TForm11::HideResults() {
  for (QLabel* l : ResultLabels) l->hide();
}

void TForm11::Changed() {
  changed_ = true;
  HideResults();
}

void TForm11::SetCalculateEnabled() {
  const bool two = Lb_Werte->count() >= 2;
  Btn_Berechnen->setEnabled(two);
  Btn_Graph->setEnabled(two);
}

void TForm11::Btn_UebernehmenClick() {
  AlignMaskEditTexts({Ed_Eingabe});
  if (Lb_Werte->count() >= kMostMeasuredValues) {
    ShowCatalogMessage(63, {}, MsgError);
    return;
  }
  if (RefuseTypedNumber(Ed_Eingabe)) return;
  const QString text = StripBlanks(Ed_Eingabe->Text());
  if (!NumberFromText(text)) {
    ShowInvalidNumberMessage(Ed_Eingabe);
    return;
  }
  if (!PutValueLine(Lb_Werte, 0, text)) return;
  Changed();
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->setEnabled(true);
  valueTexts_ << text;
  Lbl_Anzahl->setText(IntegerText(Lb_Werte->count()));
  PutValueInput(Ed_Eingabe, kStatInputMask, ZeroInputText());
  Lb_Werte->setCurrentRow(Lb_Werte->count() - 1);
  Ed_Eingabe->setFocus();
  SetCalculateEnabled();
  Ed_Eingabe->selectAll();
}

void TForm11::Btn_LoeschenClick() {
  AlignMaskEditTexts({Ed_Eingabe});
  const int index = Lb_Werte->currentRow();
  if (index < 0 || index >= valueTexts_.size()) return;
  Changed();
  delete Lb_Werte->takeItem(index);
  valueTexts_.removeAt(index);
  if (Lb_Werte->count() > 0) Lb_Werte->setCurrentRow(std::max(0, index - 1));
  Lbl_Anzahl->setText(IntegerText(Lb_Werte->count()));
  const bool any = Lb_Werte->count() > 0;
  Btn_Loeschen->setEnabled(any);
  Btn_Ersetzen->setEnabled(any);
  Btn_Alles_Loesch->setEnabled(any);
  SetCalculateEnabled();
  Ed_Eingabe->setFocus();
}

void TForm11::Btn_ErsetzenClick() {
  AlignMaskEditTexts({Ed_Eingabe});
  const int index = Lb_Werte->currentRow();
  if (index < 0 || index >= valueTexts_.size() || !Lb_Werte->item(index)->isSelected()) return;
  if (RefuseTypedNumber(Ed_Eingabe)) return;
  const QString text = StripBlanks(Ed_Eingabe->Text());
  if (!NumberFromText(text)) {
    ShowInvalidNumberMessage(Ed_Eingabe);
    return;
  }
  if (!PutValueLine(Lb_Werte, 1, text)) return;
  Changed();
  valueTexts_[index] = text;
  PutValueInput(Ed_Eingabe, kStatInputMask, ZeroInputText());
  Lb_Werte->setCurrentRow(index);
  Ed_Eingabe->setFocus();
}

void TForm11::Btn_Alles_LoeschClick() {
  Changed();
  valueTexts_.clear();
  Lb_Werte->clear();
  Lbl_Anzahl->setText(QStringLiteral("0"));
  PutValueInput(Ed_Eingabe, kStatInputMask, QString());
  for (QPushButton* b : {Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Ersetzen, Btn_Loeschen})
    b->setEnabled(false);
  Ed_Eingabe->setFocus();
}

void TForm11::Lb_WerteDblClick() {
  QListWidgetItem* item = Lb_Werte->currentItem();
  if (!item || !item->isSelected()) return;
  PutValueInput(Ed_Eingabe, kStatInputMask, ValueLineText(item->text()));
  Ed_Eingabe->setFocus();
  Ed_Eingabe->selectAll();
}

std::optional<QList<double>> TForm11::ListedValues(bool quiet) const {
  QList<double> values;
  for (int i = 0; i < Lb_Werte->count(); ++i) {
    const auto v = ValueLineNumber(Lb_Werte->item(i)->text());
    if (!v) {
      if (!quiet) ShowCatalogMessage(116, {Lb_Werte->item(i)->text().trimmed()}, MsgError);
      return std::nullopt;
    }
    values << *v;
  }
  return values;
}

bool TForm11::Btn_BerechnenClick() {
  Lb_Ergebnisse->clear();
  const auto listed = ListedValues(false);
  if (!listed) return false;
  const QList<double>& values = *listed;
  if (std::all_of(values.begin(), values.end(), [](double v) { return v == 0; })) {
    ShowCatalogMessage(78, {}, MsgError);
    return false;
  }
  // The statistics read the listed texts with all their digits.
  std::vector<Extended> wide;
  for (int i = 0; i < Lb_Werte->count(); ++i)
    wide.push_back(ExtendedFromText(ValueLineText(Lb_Werte->item(i)->text())).value_or(values[i]));
  const ValueStatistics s = DescribeValues(std::span<const Extended>(wide));
  const std::optional<double> shown[11] = {s.minimum,  s.maximum,       s.mean,          s.median,
                                           s.variance, s.standardDeviation, s.meanError, s.geometricMean,
                                           s.harmonicMean, s.quadraticMean, s.variationCoefficient};
  for (int i = 0; i < 11; ++i) {
    ResultLabels[size_t(i)]->setText(StatResult(shown[i]));
    ResultLabels[size_t(i)]->show();
  }
  Lb_Ergebnisse->addItems(
      {QStringLiteral("Number of values:      ") + IntegerText(s.count), QString(),
       QStringLiteral("Minimum:      ") + StatResult(s.minimum), QStringLiteral("Maximum:      ") + StatResult(s.maximum),
       QStringLiteral("Mean:   ") + StatResult(s.mean), QStringLiteral("Median:       ") + StatResult(s.median),
       QStringLiteral("Variance:      ") + StatResult(s.variance),
       QStringLiteral("Standard dev.: ") + StatResult(s.standardDeviation),
       QStringLiteral("Mean error of mean value:   ") + StatResult(s.meanError),
       QStringLiteral("Geometric mean:   ") + StatResult(s.geometricMean),
       QStringLiteral("Harmonic mean:   ") + StatResult(s.harmonicMean),
       QStringLiteral("Quadratic mean:   ") + StatResult(s.quadraticMean),
       QStringLiteral("Coefficient of variation:   ") + StatResult(s.variationCoefficient)});
  return true;
}

void TForm11::Btn_GraphClick(bool variableWidth) {
  if (!Btn_BerechnenClick() || RefuseTypedNumber(Ed_Klasse)) return;
  const QString widthText = StripBlanks(Ed_Klasse->Text());
  const auto width = NumberFromText(widthText);
  if (!width) {
    ShowInvalidNumberMessage(Ed_Klasse);
    return;
  }
  if (!(*width > 0)) {
    ShowPlainMessage(QStringLiteral("The class width must be greater than 0 !"), MsgError);
    return;
  }
  if (variableWidth) Chb_Bedien->setChecked(true);
  const bool demonstration = Chb_Bedien->isChecked() && Chb_Bedien->isEnabled();
  QList<double> sorted = *ListedValues(true);
  std::sort(sorted.begin(), sorted.end());
  const ValueStatistics s = DescribeValues(std::span<const double>(sorted.data(), size_t(sorted.size())));
  MeasuredValueSet set;
  set.values = sorted;
  set.minimum = sorted.first();
  set.maximum = sorted.last();
  const HistogramClassList classes = HistogramClasses(sorted, set.minimum, set.maximum, *width);
  drawnClassWidth_ = classes.width;
  set.classBounds = classes.bounds;
  set.classCounts = classes.counts;
  const bool normal = Chb_Normalverteil->isChecked();
  HandOverToGraph(
      [] {},
      [&] {
        MeasuredValues = set;
        HistogramMean = s.mean.value_or(0);
        HistogramStdDev = s.standardDeviation.value_or(0);
        HistogramGraph = 1;
        NormalCurveShown = normal ? 1 : 0;
        FunctionTermsHandedOver = 0;
        RadianMode = 1;
        SlotNumbers = {QStringLiteral("0")};
        if (demonstration) {
          DemoNumber = kDemoMeasuredValues;
          ShowGraphText = 0;
          DemoMouseDriven = 0;
          DemoActive = 1;
        } else {
          DemoNumber = 0;
        }
      },
      [demonstration] {
        SlotNumbers.clear();
        HistogramGraph = 0;
        NormalCurveShown = 0;
        if (demonstration) {
          DemoNumber = 0;
          DemoActive = 0;
        }
      });
}

void TForm11::FillList(const QStringList& texts) {
  Lb_Werte->clear();
  for (const QString& t : texts) PutValueLine(Lb_Werte, 0, t);
  valueTexts_ = texts;
  Lbl_Anzahl->setText(IntegerText(texts.size()));
}

void TForm11::RunNumericExample(int number) {
  const QStringList texts = number == 1 ? LocaleTexts(kStatExample1) : LocaleTexts(kStatExample2);
  SetDecimalEditMasks({Ed_Klasse}, kStatWidthMask);
  Ed_Klasse->SetText(number == 1 ? DecimalToLocale(QStringLiteral("0.5")) : QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Eingabe, Ed_Klasse});
  FillList(texts);
  // The example's values belong to no file: a later save asks for a name instead of writing them over the
  // file opened before.
  fileNamed_ = false;
  fileName_.clear();
  setWindowTitle(kStatCaption);
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch}) b->setEnabled(true);
  Btn_BerechnenClick();
  Lb_Werte->setCurrentRow(0);
}

void TForm11::RunGraphicalExample(int number, QObject* item) {
  if (!AskBeforeLeaving()) return;
  RunWorkedExample(
      item,
      [this, number] {
        Chb_Bedien->setChecked(false);
        Chb_Werte->setChecked(number == 1);
        Chb_Normalverteil->setChecked(true);
        RunNumericExample(number);
      },
      [] {},
      [this] {
        ExampleViewRange = 1;
        Btn_GraphClick();
        ExampleViewRange = 0;
      },
      false);
  ExampleViewRange = 0;
}

void TForm11::RunVariableWidthExample(QObject* item) {
  if (!VariableWidthAvailable()) return;
  if (!AskBeforeLeaving()) return;
  RunWorkedExample(
      item,
      [this] {
        Chb_Normalverteil->setChecked(false);
        RunNumericExample(1);
      },
      [] {},
      [this] {
        ExampleViewRange = 1;
        Btn_GraphClick(true);
        ExampleViewRange = 0;
      },
      false);
  ExampleViewRange = 0;
}

void TForm11::PrintValues() {
  CreateFormOnceMode(Form7, kValuesPrintMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
}

void TForm11::PrintResults() {
  if (!Btn_BerechnenClick()) return;
  CreateFormOnceMode(Form7, kStatisticsResultsPrintMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
}

// ---- Files ---------------------------------------------------------------------------------------------

void TForm11::SetFileCaption(const QString& fileName) {
  setWindowTitle(FileCaption(kStatCaption, fileName));
}

void TForm11::AddRecentFile(const QString& fileName) { recent_.Add(fileName); }

void TForm11::UpdateValueButtons() {
  const bool any = Lb_Werte->count() > 0;
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->setEnabled(any);
  SetCalculateEnabled();
  if (any) Lb_Werte->setCurrentRow(0);
}

bool TForm11::SaveValuesFile(const QString& fileName) {
  if (!WriteValuesFile(fileName, valueTexts_)) return false;
  AddRecentFile(fileName);
  changed_ = false;
  Item(QStringLiteral("M_Neu"))->setEnabled(true);
  return true;
}

void TForm11::WriteBackValuesFile(const QString& fileName) {
  // The file keeps what it held when it was loaded: nothing needs writing.
  AddRecentFile(fileName);
  changed_ = false;
}

bool TForm11::AskBeforeLeaving() {
  if (!changed_) return true;
  if (fileNamed_ && !fileName_.isEmpty()) {
    // "No" leaves the file as it was loaded. A save that failed keeps the values.
    if (!AskToSaveTypedFile(fileName_, [this] { return SaveValuesFile(fileName_); })) return false;
    if (changed_) WriteBackValuesFile(fileName_);
  } else if (!valueTexts_.isEmpty()) {
    // A save dialog cancelled or a file not written keeps the values.
    if (!AskToSaveTypedValues([this] {
          Speichernunter1Click();
          return !changed_;
        }))
      return false;
  }
  changed_ = false;
  return true;
}

bool TForm11::LoadValuesFile(const QString& fileName) {
  QStringList texts;
  if (!ReadValuesFile(fileName, texts)) return false;  // the window stays as it was
  loadedTexts_ = texts;
  FillList(texts);
  HideResults();
  PutValueInput(Ed_Eingabe, kStatInputMask, QString());
  for (QPushButton* b : {Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Ersetzen, Btn_Loeschen})
    b->setEnabled(false);
  AddRecentFile(fileName);
  UpdateValueButtons();
  fileNamed_ = true;
  changed_ = false;
  Item(QStringLiteral("M_Neu"))->setEnabled(true);
  return true;
}

void TForm11::ffnen1Click() {
  if (!AskBeforeLeaving()) return;
  const QString name = OpenFromFilesFolder(this, QStringLiteral("Open measured values file"),
                                           QStringLiteral("Measured values file *.anf|*.anf"));
  if (!name.isEmpty() && LoadValuesFile(name)) {
    fileName_ = name;
    SetFileCaption(name);
  }
  UpdateValueButtons();
}

void TForm11::OpenRecentFile(const QString& fileName) {
  if (!AskBeforeLeaving()) return;
  if (!LoadValuesFile(fileName)) return;
  fileName_ = fileName;
  SetFileCaption(fileName);
}

void TForm11::Speichern1Click() {
  if (fileNamed_ && !fileName_.isEmpty()) {
    SaveValuesFile(fileName_);
  } else {
    Speichernunter1Click();
  }
}

void TForm11::Speichernunter1Click() {
  const QString name = SaveToFilesFolder(this, QStringLiteral("Save measured values file"),
                                         QStringLiteral("Measured values file *.anf|*.anf"), QStringLiteral("*.anf"));
  if (name.isEmpty()) return;
  if (!SaveValuesFile(name)) return;
  loadedTexts_ = valueTexts_;
  fileName_ = name;
  fileNamed_ = true;
  SetFileCaption(name);
}

void TForm11::M_NeuClick() {
  if (changed_) {
    if (!AskBeforeLeaving()) return;
  } else if (fileNamed_ && !fileName_.isEmpty()) {
    WriteBackValuesFile(fileName_);
  }
  const QString name = SaveToFilesFolder(this, QStringLiteral("New measured values file"),
                                         QStringLiteral("Measured values file *.anf|*.anf"), QStringLiteral("*.anf"));
  if (!name.isEmpty()) {
    valueTexts_.clear();
    loadedTexts_.clear();
    Lb_Werte->clear();
    Lbl_Anzahl->setText(QStringLiteral("0"));
    HideResults();
    if (SaveValuesFile(name)) {
      fileNamed_ = true;
      fileName_ = name;
      SetFileCaption(name);
    }
  }
  UpdateValueButtons();
}

// ---- Registration --------------------------------------------------------------------------------------

namespace {

void PaintStatisticsLegend(Canvas& canvas) {
  TForm11* w = Form11.data();
  const TColor black = 0;
  DrawLegendSquareKey(canvas, true, FillColours[26]);
  canvas.FontColor = black;
  // A width widened to keep the classes within their most is named as drawn, not as typed.
  const QString typed = TrimDecimals(w->Ed_Klasse->Text().trimmed());
  const std::optional<double> drawn = w->DrawnClassWidth();
  const std::optional<double> typedWidth = NumberFromText(StripBlanks(w->Ed_Klasse->Text()));
  const bool widened = drawn && typedWidth && std::fabs(*drawn - *typedWidth) > 1e-9 * *drawn;
  WriteLegendText(canvas, 0,
                  QStringLiteral("Class width = ") + (widened ? ShortText(*drawn, 10) + QStringLiteral(" (widened)") : typed));
  int row = 1;
  if (w->Chb_Normalverteil->isChecked()) {
    const int slot = SlotNumbers.value(0).toInt();
    WriteLegendCurveRow(canvas, 1, kStatisticsSection, slot + 1, QStringLiteral("Normal distribution"));
    row = 2;
  }
  canvas.FontColor = black;
  WriteLegendText(canvas, row, QStringLiteral("Count of values:: ") + w->Lbl_Anzahl->text().trimmed());
  if (!w->Chb_Werte->isChecked()) return;
  for (int i = 0; i < 11; ++i) {
    const int label = kStatLegendOrder[i];
    WriteLegendText(canvas, row + 1 + i,
                    QString::fromLatin1(kStatLegendCaptions[label]) + w->ResultLabels[size_t(label)]->text().trimmed());
  }
}

void RegisterStatisticsPresets() {
  GraphPresetRows rows;
  rows.position = 41;
  rows.section = kStatisticsSection;
  rows.run = [](int, QObject* sender) {
    if (Form11) Form11->RunGraphicalExample(1, sender);
  };
  rows.fillKeys = {{QStringLiteral("Fill"), 26}};
  rows.presets = {QStringLiteral("1 Blue · A.LT... · ax Blue · F26 Red"),
                  QStringLiteral("1 Green · ASLT... · ax Blue · F26 Green · noval"),
                  QStringLiteral("1 Blue · A.LTG.. · ax Blue · F26 Green · eq"),
                  QStringLiteral("1 Green b · ASLTG.. · ax Black · F26 Blue")};
  rows.exampleItems = {QStringLiteral("Beispiel31"), QStringLiteral("Beispiel41")};
  rows.colours = QStringLiteral("1 Blue");
  RegisterGraphPresetRows(kMeasuredValuesWindow, [] { return Form11.data(); }, std::move(rows));
}

}  // namespace

void RegisterStatisticsWindow() {
  const auto lines = [](QListWidget* TForm11::*list) {
    return Form11 ? ListTexts(Form11->*list, true) : QStringList();
  };
  const auto add = [](quint8 mode, const char* title, std::function<QStringList()> rows) {
    ListingMode m;
    m.mode = mode;
    m.rowCount = [rows] { return int(rows().size()); };
    m.title = [title] { return QString::fromLatin1(title); };
    for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
      m.headerSwitches.push_back({QString::fromLatin1(label), false});
    m.cells[QStringLiteral("QRLabel2")] = [rows](int row, QString& text) { text = ListingCell(rows(), row); };
    RegisterListingMode(std::move(m));
  };
  add(kValuesPrintMode, "Statistical analysis - measured values",
      [lines] { return lines(&TForm11::Lb_Werte); });
  add(kStatisticsResultsPrintMode, "Statistical analysis of measured values",
      [lines] { return lines(&TForm11::Lb_Ergebnisse); });
  RegisterLegendBlock({kStatisticsLegendBlock,
                       [] { return !Form11.isNull() && HistogramGraph && !Form11->Chb_Bedien->isChecked(); },
                       PaintStatisticsLegend});
  RegisterStatisticsPresets();
}

}  // namespace kv
