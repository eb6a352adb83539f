// The window "Hypothesis test".
#include "stochastics/distributions/hypothesis_test_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"  // RadianMode
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"  // SymbolFontText
#include "stochastics/control_parts.h"
#include "stochastics/stochastics_state.h"

namespace kv {

QPointer<TForm220> Form220;

namespace {

const QString kHypothesisProbabilityMask = QStringLiteral("\\0,9999;1; ");
const QString kSignificanceMask = QStringLiteral("99,999;1; ");

TopicWindowRow HypothesisRow() {
  TopicWindowRow row = NamedTopicWindowRow(kHypothesisTestWindow, QStringLiteral("Hypothesis test"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kHypothesisSection;
  row.helpContext = kHypothesisHelp;
  row.swatches = {QStringLiteral("Image2")};
  row.fillSample = QStringLiteral("Image1");
  row.fillEntry = 33;
  row.layoutShift = 0;
  return row;
}

QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  SetBoldFont(label);
  label->setMinimumWidth(60);
  return label;
}

}  // namespace

TForm220::TForm220(QWidget* parent) : FootRowFrame(HypothesisRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm220::~TForm220() { HypothesisTestGraph = 0; }

void TForm220::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* upper = new QVBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(Pan_Oben);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  upper->addWidget(PageControl1);
  Root()->addWidget(Pan_Oben, 1);

  // Page 1: the inputs, the kind of test, the range and the verdict.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto* page1 = new QVBoxLayout(TabSheet1);
  auto* inputs = new QGroupBox(QStringLiteral("Input"), TabSheet1);
  inputs->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(inputs);
  const auto field = [&](int row, const QString& caption, const char* name) {
    auto* f = new MaskEdit(inputs);
    f->setObjectName(QString::fromLatin1(name));
    f->setMinimumWidth(90);
    grid->addWidget(new QLabel(caption, inputs), row, 0);
    grid->addWidget(f, row, 1);
    return f;
  };
  Ed_x = field(0, QStringLiteral("Number of objects with the characteristic k:"), "Ed_x");
  Ed_n = field(1, QStringLiteral("Extent of the sample n:"), "Ed_n");
  Ed_p = field(2, QStringLiteral("Probability p"), "Ed_p");
  Ed_p->setAccessibleName(QStringLiteral("Probability p"));
  Ed_Signifikanz = field(3,
                         QStringLiteral("Probability of mistake ") + SymbolFontText(QStringLiteral("a")) +
                             QStringLiteral(" in %:"),
                         "Ed_Signifikanz");
  auto* kinds = new QGroupBox(QStringLiteral("Test"), TabSheet1);
  kinds->setObjectName(QStringLiteral("Groupbox2"));
  auto* kindRows = new QVBoxLayout(kinds);
  Rb_Links = new QRadioButton(QStringLiteral("Left-sided test"), kinds);
  Rb_Links->setObjectName(QStringLiteral("Rb_Links"));
  Rb_Rechts = new QRadioButton(QStringLiteral("Right-sided test"), kinds);
  Rb_Rechts->setObjectName(QStringLiteral("Rb_Rechts"));
  Rb_Beide = new QRadioButton(QStringLiteral("Both-sided test"), kinds);
  Rb_Beide->setObjectName(QStringLiteral("Rb_Beide"));
  for (QRadioButton* b : {Rb_Links, Rb_Rechts, Rb_Beide}) {
    kindRows->addWidget(b);
    connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
      if (on) Lbl_Test->setText(b->text());
    });
  }
  auto* top = new QHBoxLayout;
  top->addWidget(inputs, 1);
  top->addWidget(kinds);
  page1->addLayout(top);

  auto* results = new QGroupBox(QStringLiteral("Result"), TabSheet1);
  results->setObjectName(QStringLiteral("Groupbox3"));
  auto* resultGrid = new QGridLayout(results);
  Lbl_Von = ValueLabel(results, "Lbl_Von");
  Lbl_Bis = ValueLabel(results, "Lbl_Bis");
  Lbl_Annahme = ValueLabel(results, "Lbl_Annahme");
  resultCaptions_ = {new QLabel(QStringLiteral("Null hypothesis can be accepted within the range:"), results),
                     new QLabel(QStringLiteral("to"), results),
                     new QLabel(QStringLiteral("Result:  Null hypothesis can"), results)};
  resultGrid->addWidget(resultCaptions_[0], 0, 0);
  resultGrid->addWidget(Lbl_Von, 0, 1);
  resultGrid->addWidget(resultCaptions_[1], 0, 2);
  resultGrid->addWidget(Lbl_Bis, 0, 3);
  resultGrid->addWidget(resultCaptions_[2], 1, 0);
  resultGrid->addWidget(Lbl_Annahme, 1, 1, 1, 3);
  page1->addWidget(results);

  auto* display = new QGroupBox(QStringLiteral("Display"), TabSheet1);
  display->setObjectName(QStringLiteral("Groupbox4"));
  auto* displayRow = new QHBoxLayout(display);
  Chb_Balken = new QCheckBox(QStringLiteral("Bars"), display);
  Chb_Balken->setObjectName(QStringLiteral("Chb_Balken"));
  Chb_Linie = new QCheckBox(QStringLiteral("Contour"), display);
  Chb_Linie->setObjectName(QStringLiteral("Chb_Linie"));
  Chb_Text = new QCheckBox(QStringLiteral("Text"), display);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  const auto sample = [&](const char* name, const char* caption) {
    auto* picture = new QLabel(display);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setFixedSize(40, 14);
    displayRow->addWidget(picture);
    if (caption) displayRow->addWidget(new QLabel(QString::fromLatin1(caption), display));
    return picture;
  };
  for (QCheckBox* c : {Chb_Balken, Chb_Linie, Chb_Text}) displayRow->addWidget(c);
  sample("Image1", "Accepted");
  sample("Image3", "Not accepted");
  sample("Image2", nullptr);
  displayRow->addStretch(1);
  page1->addWidget(display);
  PageControl1->addTab(TabSheet1, QStringLiteral("Risk First Kind"));

  // Page 2: the copies, the risk at p and the table over p.
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  auto* page2 = new QGridLayout(TabSheet2);
  auto* copies = new QGroupBox(QStringLiteral("Inputs"), TabSheet2);
  auto* copyGrid = new QGridLayout(copies);
  Label24 = ValueLabel(copies, "Label24");
  Label27 = ValueLabel(copies, "Label27");
  Label26 = ValueLabel(copies, "Label26");
  Label28 = ValueLabel(copies, "Label28");
  Lbl_Test = ValueLabel(copies, "Lbl_Test");
  Lbl_Von2 = ValueLabel(copies, "Lbl_Von2");
  Lbl_Bis2 = ValueLabel(copies, "Lbl_Bis2");
  Lbl_Annahme2 = ValueLabel(copies, "Lbl_Annahme2");
  Lbl_Risiko = ValueLabel(copies, "Lbl_Risiko");
  AddCaptionedRows(copyGrid, 0,
                   {
                       {QStringLiteral("n:"), Label24},
                       {QStringLiteral("k:"), Label27},
                       {QStringLiteral("p:"), Label26},
                       {SymbolFontText(QStringLiteral("a")) + QStringLiteral(" in %:"), Label28},
                       {QStringLiteral("Test:"), Lbl_Test},
                       {QStringLiteral("Range from:"), Lbl_Von2},
                       {QStringLiteral("to:"), Lbl_Bis2},
                       {QStringLiteral("Null hypothesis can"), Lbl_Annahme2},
                       {QStringLiteral("Error second kind:"), Lbl_Risiko},
                   });
  page2->addWidget(copies, 0, 0);
  auto* table = new QGroupBox(QStringLiteral("Table"), TabSheet2);
  auto* tableRows = new QVBoxLayout(table);
  Lb_Werte = new QListWidget(table);
  Lb_Werte->setObjectName(QStringLiteral("Lb_Werte"));
  Lb_Werte->setMinimumWidth(200);
  tableRows->addWidget(Lb_Werte);
  Chb_Text2 = new QCheckBox(QStringLiteral("Text"), table);
  Chb_Text2->setObjectName(QStringLiteral("Chb_Text2"));
  tableRows->addWidget(Chb_Text2);
  page2->addWidget(table, 0, 1);
  PageControl1->addTab(TabSheet2, QStringLiteral("Risk Second Kind"));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });

  AddFootRow({{&Btn_Num, "Btn_Num", "&Calculate", [this] { BitBtn1Click(); }},
              {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }}},
             QStringLiteral("Image4"));

  NumberFieldRow whole;
  whole.fields = {Ed_x, Ed_n};
  whole.mask = QStringLiteral("999;0; ");
  AddNumberFields(std::move(whole));
  NumberFieldRow decimals;
  decimals.fields = {Ed_p, Ed_Signifikanz};
  decimals.leave = [](MaskEdit* f) { AlignMaskEditTexts({f}); };
  decimals.next = [this](MaskEdit* f) -> QWidget* { return f == Ed_Signifikanz ? Ed_x : nullptr; };
  AddNumberFields(std::move(decimals));
  resize(720, 480);
}

void TForm220::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  struct ExampleItem {
    const char* name;
    const char* caption;
    TestKind kind;
    bool secondKind, graphically;
  };
  const ExampleItem items[] = {
      {"Beispiel1", "Example Error first kind - left sided test numerically", TestKind::Left, false, false},
      {"Beispiel4", "Example Error first kind - left sided test graphically", TestKind::Left, false, true},
      {"Beispiel3", "Example Error first kind - both sided test numerically", TestKind::Both, false, false},
      {"Beispiel5", "Example Error first kind - both sided test graphically", TestKind::Both, false, true},
      {"Beispiel2", "Example Error second kind - right sided test numerically", TestKind::Right, true, false},
      {"Beispiel6", "Example Error second kind - right sided test graphically", TestKind::Right, true, true},
      {"BeispielRisiko2ArtlinksseitigerTestnumerisch1", "Example Error second kind - both sided test numerically",
       TestKind::Both, true, false},
      {"Beispiel7", "Example Error second kind - both sided test graphically", TestKind::Both, true, true},
  };
  int i = 0;
  for (const ExampleItem& e : items) {
    if (i++ % 2 == 0 && i > 1) examples->addSeparator();
    const QString name = QString::fromLatin1(e.name);
    AddItem(examples, name, QString::fromLatin1(e.caption),
            [this, e, name] { RunExample(e.kind, e.secondKind, e.graphically, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm220::StartState() {
  SetDecimalEditMasks({Ed_p}, kHypothesisProbabilityMask);
  SetDecimalEditMasks({Ed_Signifikanz}, kSignificanceMask);
  Ed_Signifikanz->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero({Ed_p, Ed_Signifikanz});
  Rb_Links->setChecked(true);
  Lbl_Test->setText(Rb_Links->text());
  // The result's sentence stands only with its values ("Result:  Null hypothesis can" alone reads cut).
  for (QLabel* l : resultCaptions_ + QList<QLabel*>{Lbl_Von, Lbl_Bis, Lbl_Annahme}) l->hide();
  PageControl1->setCurrentIndex(0);
  shownPage_ = 0;
  // "Image3" shows the colour of the counts outside the range.
  if (auto* rejected = findChild<QLabel*>(QStringLiteral("Image3"))) {
    QPixmap fill(rejected->size().expandedTo(QSize(1, 1)));
    fill.fill(ToQColor(FillColours[34]));
    rejected->setPixmap(fill);
  }
}

TestKind TForm220::Kind() const {
  if (Rb_Rechts->isChecked()) return TestKind::Right;
  if (Rb_Beide->isChecked()) return TestKind::Both;
  return TestKind::Left;
}

int TForm220::ShownFrom() const { return Lbl_Von->text().trimmed().toInt(); }
int TForm220::ShownTo() const { return Lbl_Bis->text().trimmed().toInt(); }

void TForm220::Btn_BerechnenClick() {
  CalculationOk = 1;
  AlignMaskEditTexts({Ed_p});
  const DistributionTerms terms = BinomialTerms(inputs_.n, inputs_.p);
  ProbabilityList = GraphListTexts(terms.probabilities);
  CumulativeList = GraphListTexts(terms.sums);
}

bool TForm220::InputsValid(bool messages) {
  // The table and the risk of the second kind follow a calculation, whose inputs they take.
  if (!messages) {
    if (!inputsRead_) CalculationOk = 0;
    return inputsRead_;
  }
  inputsRead_ = false;
  std::array<double, 4> read{};
  const std::array<MaskEdit*, 4> fields = {Ed_x, Ed_n, Ed_p, Ed_Signifikanz};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> value = ReadDistributionInput(fields[i]);
    if (!value) {
      CalculationOk = 0;
      return false;
    }
    read[i] = *value;
  }
  HypothesisInputs inputs{int(read[1]), int(read[0]), read[2], read[3]};
  if (inputs.p == 0 || inputs.alphaPercent == 0) {
    CalculationOk = 0;
    ShowCatalogMessage(79, {}, MsgError);
    return false;
  }
  if (inputs.n < inputs.k) {
    CalculationOk = 0;
    if (Ed_x->isEnabled() && Ed_x->isVisible()) Ed_x->setFocus();
    ShowCatalogMessage(80, {}, MsgError);
    return false;
  }
  inputs_ = inputs;
  inputsRead_ = true;
  return true;
}

void TForm220::BitBtn1Click() {
  CalculationOk = 1;
  if (!InputsValid(true)) return;
  Btn_BerechnenClick();
  AcceptFrom = AcceptTo = 0;
  const int n = inputs_.n, k = inputs_.k;
  const double p = inputs_.p;
  const double alpha = inputs_.alphaPercent / 100;
  const TestKind kind = Kind();
  const HypothesisLimits limits = FindHypothesisLimits(kind, n, p, alpha);
  for (QLabel* l : resultCaptions_ + QList<QLabel*>{Lbl_Von, Lbl_Bis, Lbl_Annahme}) l->show();
  AcceptFrom = limits.acceptFrom;
  AcceptTo = limits.acceptTo;
  Lbl_Von->setText(IntegerText(limits.acceptFrom));
  Lbl_Bis->setText(IntegerText(limits.acceptTo));
  Lbl_Annahme->setText(InAcceptanceSet(kind, limits.acceptFrom, limits.acceptTo, k) ? QStringLiteral("be accepted")
                                                                                    : QStringLiteral("not be accepted"));
}

void TForm220::Button1Click() {
  if (!InputsValid(false)) return;
  Lb_Werte->clear();
  AlignMaskEditTexts({Ed_p});
  QStringList lines;
  for (const SecondKindRow& row : SecondKindTable(Kind(), ShownFrom(), ShownTo(), inputs_.n))
    lines << FormatResultNumber(true, row.p1) + QStringLiteral("\t") + FixedSignificantText(row.risk, 5, 12);
  Lb_Werte->addItems(lines);
}

void TForm220::SecondKindRiskClick() {
  if (!InputsValid(false)) return;
  const Extended beta = SecondKindRisk(Kind(), ShownFrom(), ShownTo(), inputs_.n, inputs_.p);
  // The risk is a sum of terms: a small one keeps its significant digits.
  Lbl_Risiko->setText(ResultSignificantText(100 * beta) + QStringLiteral(" %"));
}

void TForm220::CopyToSecondPage() {
  Lbl_Annahme2->setText(Lbl_Annahme->text());
  Lbl_Von2->setText(Lbl_Von->text());
  Lbl_Bis2->setText(Lbl_Bis->text());
  Label24->setText(FormatResultNumber(true, inputs_.n));
  Label27->setText(FormatResultNumber(true, inputs_.k));
  Label26->setText(FormatResultNumber(true, inputs_.p));
  Label28->setText(FormatResultNumber(true, inputs_.alphaPercent));
}

void TForm220::PageChanged(int index) {
  if (index == shownPage_) return;
  if (shownPage_ == 0) {
    // Leaving the first page needs a calculation that succeeds; otherwise the page stays.
    BitBtn1Click();
    if (CalculationOk) {
      Button1Click();
      SecondKindRiskClick();
    }
    if (!CalculationOk) {
      const QSignalBlocker block(PageControl1);
      PageControl1->setCurrentIndex(0);
      return;
    }
    Btn_Num->hide();
  } else {
    Btn_Num->show();
  }
  CopyToSecondPage();
  shownPage_ = index;
}

BarDiagram TForm220::Diagram() const {
  BarDiagram d;
  d.values = ProbabilityList;
  d.bars = Chb_Balken->isChecked();
  d.labels = Chb_Text->isChecked();
  d.contour = Chb_Linie->isChecked();
  d.fill = FillColours[33];
  d.rejectedFill = FillColours[34];
  const TestKind kind = Kind();
  const int from = AcceptFrom, to = AcceptTo;
  d.rejected = [kind, from, to](int k) { return !InAcceptanceSet(kind, from, to, k); };
  d.section = kHypothesisSection;
  d.firstBarLeft = HypothesisBarStart;
  return d;
}

void TForm220::Btn_GraphClick() {
  if (CalculationOk != 1) return;
  const bool secondPage = PageControl1->currentIndex() == 1;
  FunctionTermsHandedOver = 0;
  RadianMode = 1;
  HypothesisTestGraph = 0;
  if (secondPage) {
    ShowGraphText = Chb_Text2->isChecked() ? 1 : 0;
    Button1Click();
  } else {
    BitBtn1Click();
    if (!CalculationOk) return;
    HypothesisBarStart = -0.5;
    if (!Chb_Balken->isChecked() && !Chb_Linie->isChecked()) Chb_Balken->setChecked(true);
  }
  HandOverToGraph(
      [secondPage] {
        if (secondPage) EqualScaling = 1;
      },
      [secondPage] {
        if (secondPage) HypothesisTestGraph = 1;
        SlotNumbers = {QStringLiteral("0")};
      },
      [] {
        SlotNumbers.clear();
        HypothesisTestGraph = 0;
      });
}

void TForm220::FillExample(TestKind kind) {
  ShowGraphText = 1;
  Chb_Text->setChecked(true);
  SetDecimalEditMasks({Ed_p}, kHypothesisProbabilityMask);
  SetDecimalEditMasks({Ed_Signifikanz}, kSignificanceMask);
  Ed_n->SetText(QStringLiteral("20"));
  Ed_x->SetText(QStringLiteral("3"));
  Ed_Signifikanz->SetText(QStringLiteral("5"));
  Ed_p->SetText(DecimalComma ? QStringLiteral("0,3") : QStringLiteral("0.3"));
  AlignMaskEditTextsOrZero({Ed_p, Ed_Signifikanz});
  (kind == TestKind::Left ? Rb_Links : kind == TestKind::Right ? Rb_Rechts : Rb_Beide)->setChecked(true);
}

void TForm220::RunExample(TestKind kind, bool secondKind, bool graphically, QObject* item) {
  std::function<void()> graph;
  if (graphically) graph = [this] { Btn_GraphClick(); };
  RunWorkedExample(
      item, [this, kind] { FillExample(kind); },
      [this, secondKind] {
        if (!secondKind) {
          // The first kind is shown on the first page.
          if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
          BitBtn1Click();
          return;
        }
        // The second page with its table, risk, copies and buttons.
        if (PageControl1->currentIndex() == 0) {
          PageControl1->setCurrentIndex(1);
          return;
        }
        BitBtn1Click();
        if (!CalculationOk) return;
        Button1Click();
        SecondKindRiskClick();
        CopyToSecondPage();
      },
      graph, false);
  if (Pan_Oben) Pan_Oben->setFocus();
}

}  // namespace kv
