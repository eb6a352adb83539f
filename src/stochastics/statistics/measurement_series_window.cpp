// The window "Series of measurements".
#include "stochastics/statistics/measurement_series_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "reports/listing_modes.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"
#include "stochastics/control_parts.h"
#include "stochastics/files_folder_dialogs.h"
#include "stochastics/statistics/measured_values_file.h"
#include "stochastics/statistics/series_statistics.h"

namespace kv {

QPointer<TForm179> Form179;

namespace {

const QString kTypedMask = QStringLiteral("#99999,999999;1; ");
const QString kExampleMask = QStringLiteral("#99999999,999999;1; ");

TopicWindowRow SeriesRow() {
  TopicWindowRow row = NamedTopicWindowRow(kMeasurementSeriesWindow, QStringLiteral("Series of measurements"));
  row.statusMoments = kStatusAtActivation;
  row.styleSection = kSeriesWindowSection;
  row.helpContext = kSeriesWindowHelp;
  row.layoutNames = {QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"), QStringLiteral("Groupbox4"),
                     QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"), QStringLiteral("Panel1"),
                     QStringLiteral("Rb_1"),      QStringLiteral("Rb_2")};
  return row;
}

const char* const kLabelNames[10] = {"Lbl_Min",      "Lbl_Max",  "Lbl_Mittel", "Lbl_Median",  "Lbl_Varianz",
                                     "Lbl_Standard", "LbL_Geom", "LbL_Harmon", "LbL_Quadrat", "LbL_Koeff"};
const char* const kLabelSuffix[4] = {"", "Y", "X2", "Y2"};
const char* const kQuantityNames[10] = {"Minimum",        "Maximum",         "Mean",          "Median",
                                        "Variance",       "Stand. dev.",     "Geom. mean",    "Harmon. mean",
                                        "Quadr. mean",    "Variation coeff."};

const std::vector<double> kExample1X{1, 6.66, 5.4, 3.7, 4, 2.66, 7, 6};
const std::vector<double> kExample1Y{4, 1, 6.26, 5.5, 4.9, 8.8, 7.2, 6};
const std::vector<double> kExample2X1{1,    3.66,  4.2,  5,     2.5,   3.668, 4.4,  1.5,  6.677, 8.777, 10.555,
                                      5.07, 8,     6.66, 7.44,  2.11,  0.88,  1.39, 1.9,  8.6,   5.08,  3.66,
                                      4.06, 7.6,   2.55, 0.618, 1.4,   2.5,   3.478, 0.277, 2.755, 1.47, 4.07,
                                      1.36, 1.14,  5.17, 1.83,  3.19,  0.4,   2.6,  1.18, 3.96,  5.16,  3.788};
const std::vector<double> kExample2Y1{7,     3,    1.2,  4,    1.6,  6.8,   6.5,  5.6,  7.1,  3.2,   8.2,
                                      8,     6,    3.07, 5.25, 4.5,  5.34,  5.077, 3.88, 3.904, 4.06, 1.2,
                                      8.1,   1.4,  4.6,  2.8,  7.5,  8.65,  9.17, 6.2,  9.25, 7.07,  9.05,
                                      1.17,  4.11, 5.5,  2.38, 4.777, 7.48, 1.964, 2.08, 3.56, 2.77, 2.45};
const std::vector<double> kExample2X2{1.223, 1.664, 2.03,  3.06,  1.2,   2.168, 3.334, 1.504, 2.277, 0.377, 1.155,
                                      2.67,  0.2,   4.46,  1.24,  4.01,  2.18,  3.49,  5.66,  1.66,  3.38,  2.16,
                                      1.26,  0.64,  0.55,  3.418, 2.55,  1.577, 1.455, 0.555, 3.125, 4.43,  1.27,
                                      3.06,  2.64,  1.077, 0.23,  0.79,  1.23,  3.67,  2.228, 5.067, 0.16,  1.348};
const std::vector<double> kExample2Y2{5.06,  1.03, 2.222, 5.103, 2.677, 1.85,  0.957, 3.61, 2.14,  0.2,   0.2,
                                      3,     4.111, 1.37, 2.25,  4.56,  2.37,  1.377, 4.44, 2.904, 1.06,  1.277,
                                      3.187, 0.42, 2.67,  1.85,  3.54,  3.68,  2.17,  0.2,  4.25,  1.27,  1.25,
                                      1.17,  1.11, 1.5,   2.38,  1.777, 0.45,  1.024, 3.08, 1.56,  0.77,  5.05};

}  // namespace

TForm179::TForm179(QWidget* parent) : ValueListFrame(SeriesRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm179::~TForm179() {
  Series1XValues.clear();
  Series1YValues.clear();
  Series2XValues.clear();
  Series2YValues.clear();
}

void TForm179::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  Rb_1 = new QRadioButton(QStringLiteral("Series of measurements 1"), Pan_Oben);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_1->setChecked(true);
  Rb_2 = new QRadioButton(QStringLiteral("Series of measurements 2"), Pan_Oben);
  Rb_2->setObjectName(QStringLiteral("Rb_2"));
  top->addWidget(Rb_1);
  top->addWidget(Rb_2);
  top->addStretch(1);
  Root()->addWidget(Pan_Oben);

  auto* series = new QHBoxLayout;
  for (int s = 0; s < 2; ++s) {
    auto* box = new QGroupBox(QStringLiteral("Series of measurements %1").arg(s + 1), this);
    box->setObjectName(s == 0 ? QStringLiteral("Groupbox6") : QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(box);
    auto* x = new MaskEdit(box);
    auto* y = new MaskEdit(box);
    x->setObjectName(s == 0 ? QStringLiteral("Ed_A") : QStringLiteral("Ed_C"));
    y->setObjectName(s == 0 ? QStringLiteral("Ed_B") : QStringLiteral("Ed_D"));
    auto* list = new QListWidget(box);
    list->setObjectName(s == 0 ? QStringLiteral("Lb_Koord") : QStringLiteral("Lb_Koord2"));
    auto* count = new QLabel(QStringLiteral("0"), box);
    count->setObjectName(s == 0 ? QStringLiteral("Lbl_Anz_Pkt") : QStringLiteral("Lbl_Anz_Pkt2"));
    grid->addWidget(new QLabel(QStringLiteral("x ="), box), 0, 0);
    grid->addWidget(x, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("y ="), box), 1, 0);
    grid->addWidget(y, 1, 1);
    grid->addWidget(list, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Number of pairs:"), box), 3, 0);
    grid->addWidget(count, 3, 1);
    series->addWidget(box);
    (s == 0 ? Ed_A : Ed_C) = x;
    (s == 0 ? Ed_B : Ed_D) = y;
    (s == 0 ? Lb_Koord : Lb_Koord2) = list;
    (s == 0 ? Lbl_Anz_Pkt : Lbl_Anz_Pkt2) = count;
  }
  Root()->addLayout(series);

  auto* results = new QGridLayout;
  static const char* const boxNames[4] = {"Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5"};
  static const char* const boxCaptions[4] = {
      "Series of measurements 1:  Results x-values", "Series of measurements 1:  Results y-values",
      "Series of measurements 2:  Results x-values", "Series of measurements 2:  Results y-values"};
  for (int b = 0; b < 4; ++b) {
    auto* box = new QGroupBox(QString::fromLatin1(boxCaptions[b]), this);
    box->setObjectName(QString::fromLatin1(boxNames[b]));
    auto* grid = new QGridLayout(box);
    for (int q = 0; q < 10; ++q) {
      grid->addWidget(new QLabel(QString::fromLatin1(kQuantityNames[q]) + u':', box), q, 0);
      auto* label = new QLabel(box);
      label->setObjectName(QString::fromLatin1(kLabelNames[q]) + QString::fromLatin1(kLabelSuffix[b]));
      label->hide();
      grid->addWidget(label, q, 1);
      ResultLabels[size_t(b)][size_t(q)] = label;
    }
    ResultBoxes[size_t(b)] = box;
    results->addWidget(box, b / 2, b % 2);
  }
  Root()->addLayout(results);

  Lb_Ergebnisse = new QListWidget(this);
  Lb_Ergebnisse->setObjectName(QStringLiteral("Lb_Ergebnisse"));
  Lb_Ergebnisse->hide();
  Lb_Ergebnisse2 = new QListWidget(this);
  Lb_Ergebnisse2->setObjectName(QStringLiteral("Lb_Ergebnisse2"));
  Lb_Ergebnisse2->hide();

  BuildValueButtons("Calcu&late");

  NumberFieldRow fields;
  fields.fields = {Ed_A, Ed_B, Ed_C, Ed_D};
  fields.mask = kTypedMask;
  fields.click = [this](MaskEdit* field) {
    field->selectAll();
    const int s = (field == Ed_A || field == Ed_B) ? 0 : 1;
    SelectSeries(s);
    UpdateCommands(s);
  };
  fields.enter = [this](MaskEdit* field) {
    if (field == Ed_A) SelectSeries(0);
    if (field == Ed_C) SelectSeries(1);
  };
  fields.next = [this](MaskEdit* field) -> QWidget* {
    if (field == Ed_B && SelectedSeries() == 0) return Ed_A;
    if (field == Ed_D) {
      SelectSeries(1);
      return Ed_C;
    }
    return nullptr;
  };
  AddNumberFields(fields);
}

void TForm179::BuildMenus() {
  QMenu* file = AddMenu(QStringLiteral("M_Datei"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("M_Speichern"), QStringLiteral("Save"), [this] { M_SpeichernClick(); });
  file->addSeparator();
  AddItem(file, QStringLiteral("Schlieen1"), QStringLiteral("Close"), [this] { close(); });
  connect(file, &QMenu::aboutToShow, this,
          [this] { Item(QStringLiteral("M_Speichern"))->setEnabled(!XValues(SelectedSeries()).isEmpty()); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  static constexpr ValueExampleItem exampleItems[] = {{"Beispiel11", "Example &1 numerically", 1, false},
                                                      {"Beispiel2", "Example &2 numerically", 2, false},
                                                      {"Beispiel1numerisch2", "Example &1 graphically", 1, true},
                                                      {"Beispiel1numerisch3", "Example &2 graphically", 2, true}};
  AddExampleItems(examples, exampleItems, [this](int number, bool graph, QObject* item) {
    if (graph) {
      RunGraphicalExample(number, item);
    } else if (AskBeforeReplacing()) {
      FillExample(number);
    }
  });
  AddExamplesII();
  QMenu* print = AddPrintMenu();
  QAction* first = print->actions().value(0);
  const struct {
    const char* name;
    const char* caption;
    quint8 mode;
  } items[] = {{"Kennzahlendrucken1", "Print series of measurements 1", kSeries1PrintMode},
               {"Mewertreihe2drucken1", "Print series of measurements 2", kSeries2PrintMode},
               {"Ergebnissedrucken1", "Print results series of measurements 1", kResults1PrintMode},
               {"ErgebnisseMewertreihe2drucken1", "Print results series of measurements 2", kResults2PrintMode}};
  for (const auto& item : items) {
    QAction* action = AddItem(print, QString::fromLatin1(item.name), QString::fromLatin1(item.caption),
                              [this, mode = item.mode] { PrintListing(mode); });
    print->removeAction(action);
    print->insertAction(first, action);
  }
  if (first) print->insertSeparator(first);
  AddHelpItem();
}

void TForm179::PrintListing(quint8 mode) {
  CreateFormOnceMode(Form7, mode);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
}

void TForm179::StartState() {
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_Berechnen, Btn_Graph})
    b->setEnabled(false);
  Item(QStringLiteral("M_Speichern"))->setEnabled(false);
  for (MaskEdit* e : {Ed_A, Ed_B, Ed_C, Ed_D}) e->SetText(QStringLiteral("1"));
  AlignEdits();
}

int TForm179::SelectedSeries() const { return Rb_2->isChecked() ? 1 : 0; }
void TForm179::SelectSeries(int series) { (series == 0 ? Rb_1 : Rb_2)->setChecked(true); }

QStringList& TForm179::XValues(int series) { return series == 0 ? Series1XValues : Series2XValues; }
QStringList& TForm179::YValues(int series) { return series == 0 ? Series1YValues : Series2YValues; }
QListWidget* TForm179::List(int series) const { return series == 0 ? Lb_Koord : Lb_Koord2; }
QLabel* TForm179::CountLabel(int series) const { return series == 0 ? Lbl_Anz_Pkt : Lbl_Anz_Pkt2; }
MaskEdit* TForm179::XEdit(int series) const { return series == 0 ? Ed_A : Ed_C; }
MaskEdit* TForm179::YEdit(int series) const { return series == 0 ? Ed_B : Ed_D; }

void TForm179::AlignEdits() { AlignMaskEditTexts({Ed_A, Ed_B, Ed_C, Ed_D}); }

QString TForm179::DisplayLine(const QString& x, const QString& y) { return Blanks(9) + x + u'\t' + y; }

void TForm179::SetCalculateEnabled(int series) {
  const bool two = XValues(series).size() >= 2;
  Btn_Berechnen->setEnabled(two);
  Btn_Graph->setEnabled(two);
}

void TForm179::UpdateCommands(int series) {
  const bool pairs = !XValues(series).isEmpty();
  for (QPushButton* b : {Btn_Loeschen, Btn_Alles_Loesch, Btn_Ersetzen}) b->setEnabled(pairs);
  Item(QStringLiteral("M_Speichern"))->setEnabled(pairs);
  SetCalculateEnabled(series);
}

void TForm179::Btn_UebernehmenClick() {
  AlignEdits();
  const int s = SelectedSeries();
  QString x, y;
  // A pair goes in only when both texts are numbers.
  if (!ReadValuePair(XEdit(s), YEdit(s), x, y)) return;
  List(s)->addItem(DisplayLine(x, y));
  XValues(s).append(x);
  YValues(s).append(y);
  changed_[size_t(s)] = true;
  List(s)->setCurrentRow(List(s)->count() - 1);
  CountLabel(s)->setText(IntegerText(XValues(s).size()));
  UpdateCommands(s);
  Pan_Oben->setFocus();
}

void TForm179::Btn_LoeschenClick() {
  AlignEdits();
  const int s = SelectedSeries();
  QListWidget* list = List(s);
  const int index = list->currentRow();
  if (index >= 0 && index < XValues(s).size()) {
    delete list->takeItem(index);
    XValues(s).removeAt(index);
    YValues(s).removeAt(index);
    changed_[size_t(s)] = true;
    if (list->count() > 0) list->setCurrentRow(std::max(0, index - 1));
  }
  CountLabel(s)->setText(IntegerText(XValues(s).size()));
  UpdateCommands(s);
  Pan_Oben->setFocus();
}

void TForm179::Btn_ErsetzenClick() {
  AlignEdits();
  const int s = SelectedSeries();
  QListWidget* list = List(s);
  const int index = list->currentRow();
  if (index < 0 || index >= XValues(s).size() || !list->item(index)->isSelected()) return;
  QString x, y;
  if (!ReadValuePair(XEdit(s), YEdit(s), x, y)) return;
  list->item(index)->setText(DisplayLine(x, y));
  XValues(s)[index] = x;
  YValues(s)[index] = y;
  changed_[size_t(s)] = true;
  list->setCurrentRow(index);
  Pan_Oben->setFocus();
}

void TForm179::SetResultsVisible(int series, bool visible) {
  for (int b = 2 * series; b < 2 * series + 2; ++b)
    for (QLabel* l : ResultLabels[size_t(b)]) l->setVisible(visible);
}

void TForm179::Btn_Alles_LoeschClick() {
  AlignEdits();
  const int s = SelectedSeries();
  XValues(s).clear();
  YValues(s).clear();
  List(s)->clear();
  CountLabel(s)->setText(QStringLiteral("0"));
  SetResultsVisible(s, false);
  UpdateCommands(s);
  Pan_Oben->setFocus();
}

bool TForm179::LoadSeriesFile(const QString& fileName) {
  const int s = SelectedSeries();
  QStringList x = XValues(s);
  QStringList y = YValues(s);
  if (!ReadMeasuredValues(fileName, x, y)) return false;
  XValues(s) = x;
  YValues(s) = y;
  changed_[size_t(s)] = false;
  QListWidget* list = List(s);
  list->clear();
  for (qsizetype i = 0; i < x.size(); ++i)
    // The digits a double holds: a value of a file may have more than the twelve that would pad it.
    list->addItem(DisplayLine(FixedText(*NumberFromText(x[i]), 6, 15), FixedText(*NumberFromText(y[i]), 6, 15)));
  if (list->count() > 0) {
    list->setCurrentRow(0);
  } else {
    XEdit(s)->setFocus();
  }
  return true;
}

bool TForm179::SaveSeriesFile(const QString& fileName) {
  const int s = SelectedSeries();
  return WriteMeasuredValues(fileName, XValues(s), YValues(s));
}

void TForm179::ffnen1Click() {
  if (!AskBeforeReplacing(SelectedSeries())) return;
  const QString name = OpenFromFilesFolder(this, QStringLiteral("Open series of measurements file"),
                                           QStringLiteral("Series of measurements files *.mwd|*.mwd"));
  if (!name.isEmpty() && !LoadSeriesFile(name)) return;
  const int s = SelectedSeries();
  CountLabel(s)->setText(IntegerText(XValues(s).size()));
  UpdateCommands(s);
}

void TForm179::M_SpeichernClick() {
  const int s = SelectedSeries();
  const QString name = SaveToFilesFolder(this, QStringLiteral("Save series of measurements %1").arg(s + 1),
                                         QStringLiteral("Series of measurements files *.mwd|*.mwd"),
                                         QStringLiteral("*.mwd"));
  if (name.isEmpty() || !SaveSeriesFile(name)) return;
  changed_[size_t(s)] = false;
}

bool TForm179::AskBeforeReplacing() {
  for (int s = 0; s < 2; ++s)
    if (!AskBeforeReplacing(s)) return false;
  return true;
}

bool TForm179::AskBeforeReplacing(int series) {
  if (!changed_[size_t(series)] || XValues(series).isEmpty()) return true;
  // The question and the save are about the series shown selected.
  SelectSeries(series);
  const QString question = QStringLiteral("Do you want to save the inputs of series of measurements %1 ?").arg(series + 1);
  // After No the values stay marked as typed until an example or a file replaces them: an Open cancelled
  // in its dialog keeps them, and they are asked about again.
  return AskToSaveTypedValues(question, [this, series] {
    M_SpeichernClick();
    return !changed_[size_t(series)];  // still changed: the save was cancelled or failed
  });
}

void TForm179::closeEvent(QCloseEvent* event) {
  if (!AskBeforeReplacing()) {
    event->ignore();
    return;
  }
  ValueListFrame::closeEvent(event);
}

void TForm179::ShowBlock(int block, const ValueStatistics& stats) {
  const std::optional<double> values[10] = {stats.minimum,       stats.maximum,          stats.mean,
                                            stats.median,        stats.variance,         stats.standardDeviation,
                                            stats.geometricMean, stats.harmonicMean,     stats.quadraticMean,
                                            stats.variationCoefficient};
  for (int q = 0; q < 10; ++q) {
    QLabel* label = ResultLabels[size_t(block)][size_t(q)];
    label->setText(StatisticLabelText(values[q]));
    label->show();
  }
  QListWidget* lines = block < 2 ? Lb_Ergebnisse : Lb_Ergebnisse2;
  lines->addItems(SeriesResultLines(static_cast<SeriesBlock>(block), stats));
}

bool TForm179::Btn_BerechnenClick() {
  Lb_Ergebnisse->clear();
  Lb_Ergebnisse2->clear();
  for (int s = 0; s < 2; ++s) {
    if (XValues(s).isEmpty()) continue;
    for (int axis = 0; axis < 2; ++axis) {
      std::vector<Extended> values;
      for (const QString& t : axis == 0 ? XValues(s) : YValues(s)) {
        const auto v = ExtendedFromText(t);
        if (!v) {
          ShowInvalidNumberMessage(t);
          return false;
        }
        values.push_back(*v);
      }
      ShowBlock(2 * s + axis, DescribeValues(values));
    }
  }
  return true;
}

void TForm179::Btn_GraphClick() {
  HandOverToGraph(
      [] {
        if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
      },
      [] {
        FunctionTermsHandedOver = 0;
        SlotNumbers = {QStringLiteral("0")};
      },
      [] { SlotNumbers.clear(); });
}

void TForm179::RunGraphicalExample(int number, QObject* item) {
  if (!AskBeforeReplacing()) return;
  RunWorkedExample(item, [this, number] { FillExample(number); }, [] {}, [this] { Btn_GraphClick(); }, false);
}

void TForm179::FillExample(int number) {
  for (int s = 0; s < 2; ++s) {
    List(s)->clear();
    XValues(s).clear();
    YValues(s).clear();
  }
  SetDecimalEditMasks({Ed_A, Ed_B, Ed_C, Ed_D}, kExampleMask);
  for (MaskEdit* e : {Ed_A, Ed_B, Ed_C, Ed_D}) e->SetText(QStringLiteral("0"));
  AlignEdits();
  const auto fill = [this](int s, const std::vector<double>& x, const std::vector<double>& y) {
    for (size_t i = 0; i < x.size(); ++i) {
      XValues(s).append(ExampleValueText(x[i]));
      YValues(s).append(ExampleValueText(y[i]));
      List(s)->addItem(DisplayLine(UnpaddedFixedText(x[i], 6, 12), UnpaddedFixedText(y[i], 6, 12)));
    }
    List(s)->setCurrentRow(0);
  };
  if (number == 1) {
    SelectSeries(0);
    fill(0, kExample1X, kExample1Y);
  } else {
    SelectSeries(1);
    fill(0, kExample2X1, kExample2Y1);
    fill(1, kExample2X2, kExample2Y2);
  }
  for (int s = 0; s < 2; ++s) CountLabel(s)->setText(IntegerText(XValues(s).size()));
  changed_ = {};  // the example's pairs are nothing typed
  UpdateCommands(SelectedSeries());
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void RegisterSeriesListingModes() {
  const auto lines = [](QListWidget* TForm179::*list) { return Form179 ? ListTexts(Form179->*list) : QStringList(); };
  const auto add = [](quint8 mode, const char* title, std::function<QStringList()> first,
                      std::function<QStringList()> second) {
    ListingMode m;
    m.mode = mode;
    m.rowCount = [first] { return int(first().size()); };
    m.title = [title] { return QString::fromLatin1(title); };
    for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
      m.headerSwitches.push_back({QString::fromLatin1(label), false});
    if (second) m.headerSwitches.push_back({QStringLiteral("QRLabel4"), true});
    m.cells[QStringLiteral("QRLabel2")] = [first](int row, QString& text) { text = ListingCell(first(), row); };
    if (second)
      m.cells[QStringLiteral("QRLabel4")] = [second](int row, QString& text) { text = ListingCell(second(), row); };
    RegisterListingMode(std::move(m));
  };
  add(kSeries1PrintMode, "Series of measurements 1", [] { return Series1XValues; }, [] { return Series1YValues; });
  add(kSeries2PrintMode, "Series of measurements 2", [] { return Series2XValues; }, [] { return Series2YValues; });
  add(kResults1PrintMode, "Results - Series of measurements 1",
      [lines] { return lines(&TForm179::Lb_Ergebnisse); }, {});
  add(kResults2PrintMode, "Results - Series of measurements 2",
      [lines] { return lines(&TForm179::Lb_Ergebnisse2); }, {});
}

}  // namespace kv
