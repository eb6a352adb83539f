#include "stochastics/distributions/distribution_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/edit_masks.h"
#include "core/formula/formula.h"  // RadianMode
#include "core/messages.h"
#include "core/style_sections.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"
#include "stochastics/control_parts.h"
#include "stochastics/distributions/results_view.h"

namespace kv {

bool ProbabilityFieldBlank(const MaskEdit* field) {
  if (!field->EditMask().startsWith(u"\\0")) return false;
  const QString text = StripBlanks(field->Text());
  return text == u"0," || text == u"0.";
}

std::optional<double> ReadDistributionInput(MaskEdit* field) {
  if (NumberFieldBlank(field) || ProbabilityFieldBlank(field)) {
    ShowCatalogMessage(79, {}, MsgError);
    FocusRefusedField(field);
    return std::nullopt;
  }
  return ReadFieldNumber(field);
}

namespace {

TopicWindowRow DistributionRow(const DistributionWindowSpec& spec) {
  TopicWindowRow row;
  row.windowClass = QString::fromLatin1(spec.windowClass);
  row.objectName = QString::fromLatin1(spec.objectName);
  row.caption = QString::fromLatin1(spec.caption);
  row.statusText = QString::fromLatin1(spec.statusText);
  row.statusMoments = kStatusAtPaint;
  row.styleSection = spec.section;
  row.helpContext = spec.helpContext;
  row.swatches = {QStringLiteral("Image2")};
  row.fillSample = QStringLiteral("Image1");
  row.fillEntry = spec.fillEntry;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox3")};
  return row;
}

}  // namespace

DistributionWindow::DistributionWindow(const DistributionWindowSpec& spec, QWidget* parent)
    : FootRowFrame(DistributionRow(spec), parent), spec_(spec) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* upper = new QHBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);
  auto* inputBox = new QGroupBox(QStringLiteral("Input"), Pan_Oben);
  inputBox->setObjectName(QStringLiteral("Groupbox1"));
  inputs_ = new QGridLayout(inputBox);
  upper->addWidget(inputBox, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox3"));
  auto* grid = new QGridLayout(display);
  Chb_Balken = new QCheckBox(QString::fromLatin1(spec.barsCaption), display);
  Chb_Balken->setObjectName(QStringLiteral("Chb_Balken"));
  Chb_Linie = new QCheckBox(QStringLiteral("Contour"), display);
  Chb_Linie->setObjectName(QStringLiteral("Chb_Linie"));
  Chb_Text = new QCheckBox(QStringLiteral("Text"), display);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(40, 14);
  Image2 = new QLabel(display);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setFixedSize(40, 14);
  grid->addWidget(Chb_Balken, 0, 0);
  grid->addWidget(Image1, 0, 1);
  grid->addWidget(Chb_Linie, 1, 0);
  grid->addWidget(Image2, 1, 1);
  grid->addWidget(Chb_Text, 2, 0);
  upper->addWidget(display);
  Root()->addWidget(Pan_Oben, 1);

  AddFootRow({{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
              {&Btn_Graph_Vert, "Btn_Graph_Vert", spec.densityCaption,
               [this] { Btn_Graph_VertClick(Btn_Graph_Vert); }},
              {&Btn_Graph_Dichte, "Btn_Graph_Dichte", spec.distributionCaption,
               [this] { Btn_Graph_VertClick(Btn_Graph_Dichte); }}},
             QStringLiteral("Image3"));

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  const char* const items[3][2] = {{"Beispiell11", "Example &Calculation"},
                                   {"Beispiel21", "Example &Density"},
                                   {"BeispielDichte1", "Example &Distribution"}};
  for (const auto& item : items) {
    const QString name = QString::fromLatin1(item[0]);
    AddItem(examples, name, QString::fromLatin1(item[1]), [this, name] { Beispiell11Click(Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
  resize(600, 300);
}

DistributionWindow::~DistributionWindow() = default;

MaskEdit* DistributionWindow::AddInput(int row, const QString& caption, const char* name) {
  auto* field = new MaskEdit(InputGrid()->parentWidget());
  field->setObjectName(QString::fromLatin1(name));
  field->setMinimumWidth(110);
  InputGrid()->addWidget(new QLabel(caption, InputGrid()->parentWidget()), row, 0);
  InputGrid()->addWidget(field, row, 1);
  if (fields_.size() <= row) fields_.resize(row + 1);
  fields_[row] = field;
  return field;
}

void DistributionWindow::Btn_BerechnenClick() {
  CalculationOk = 1;
  DistributionTerms terms;
  int lastRow = 0;
  if (!ComputeTerms(terms, lastRow)) {
    CalculationOk = 0;
    return;
  }
  // Every term is finite over the whole input range; should one not be, nothing partial is shown.
  if (!terms.ok) {
    CalculationOk = 0;
    ShowCatalogMessage(81, {}, MsgError);
    return;
  }
  ProbabilityList = GraphListTexts(terms.probabilities);
  CumulativeList = GraphListTexts(terms.sums);
  if (*spec_.graphFlag) return;
  const ProbabilityColumnTexts columns = ProbabilityColumns(terms, lastRow);
  delete Form27.data();
  CreateFormOnce(Form27, this);
  if (!Form27) return;
  if (spec_.resultsCaption) Form27->setWindowTitle(QString::fromLatin1(spec_.resultsCaption));
  Form27->ShowColumns(columns);
  ShowForm(Form27, 1);
}

void DistributionWindow::Btn_Graph_VertClick(QObject* button) {
  quint8& flag = *spec_.graphFlag;
  flag = 1;
  struct ClearFlag {
    quint8& flag;
    ~ClearFlag() { flag = 0; }
  } clear{flag};
  Btn_BerechnenClick();
  if (!CalculationOk || GraphRefused()) return;
  const bool density = button == Btn_Graph_Vert;
  HandOverToGraph({},
                  [this, density] {
                    CumulativeDistribution = density ? 0 : 1;
                    if (!Chb_Balken->isChecked() && !Chb_Linie->isChecked()) Chb_Balken->setChecked(true);
                    FunctionTermsHandedOver = 0;
                    RadianMode = 1;
                    *spec_.barStart = -0.5;
                    SlotNumbers = {QStringLiteral("0")};
                  },
                  [] {
                    SlotNumbers.clear();
                    CumulativeDistribution = 0;
                  });
}

void DistributionWindow::Beispiell11Click(QObject* item) {
  const QString name = item ? item->objectName() : QString();
  if (name == QLatin1String("Beispiel21"))
    RunExample(ExampleRun::Density, item);
  else if (name == QLatin1String("BeispielDichte1"))
    RunExample(ExampleRun::Distribution, item);
  else
    RunExample(ExampleRun::Calculation, item);
}

void DistributionWindow::RunExample(ExampleRun run, QObject* item) {
  std::function<void()> calculate, graph;
  if (run == ExampleRun::Density)
    graph = [this] { Btn_Graph_VertClick(Btn_Graph_Vert); };
  else if (run == ExampleRun::Distribution)
    graph = [this] { Btn_Graph_VertClick(Btn_Graph_Dichte); };
  else
    calculate = [this] { Btn_BerechnenClick(); };
  RunWorkedExample(
      item,
      [this] {
        ShowGraphText = 1;
        Chb_Text->setChecked(true);
        FillExample();
      },
      calculate, graph, false);
  if (Pan_Oben) Pan_Oben->setFocus();
}

BarDiagram DistributionWindow::Diagram() const {
  BarDiagram d;
  d.runningSum = CumulativeDistribution != 0;
  d.values = d.runningSum ? CumulativeList : ProbabilityList;
  d.bars = Chb_Balken->isChecked();
  d.labels = Chb_Text->isChecked();
  d.contour = Chb_Linie->isChecked();
  d.fill = FillColours[std::size_t(spec_.fillEntry)];
  d.section = spec_.section;
  d.firstBarLeft = *spec_.barStart;
  return d;
}

}  // namespace kv
