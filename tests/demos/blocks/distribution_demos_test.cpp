#include "demos/blocks/distribution_demos.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <memory>

#include "core/canvas.h"
#include "core/style_sections.h"
#include "demos/blocks/block_fixture.h"
#include "graph2d/graph_registries.h"

namespace kv {
namespace {

// Stands in for a distribution panel: the controls the painter reads, by their names.
class DistributionStub : public QWidget {
 public:
  DistributionStub(const QStringList& boxes, const QList<std::tuple<const char*, int, int, int>>& bars) {
    for (const QString& name : boxes) {
      auto* box = new QCheckBox(this);
      box->setObjectName(name);
      box->setChecked(true);
    }
    for (const auto& [name, low, high, value] : bars) {
      auto* bar = new QScrollBar(this);
      bar->setObjectName(QString::fromLatin1(name));
      bar->setRange(low, high);
      bar->setValue(value);
    }
    for (const char* name : {"Label1", "Label2"}) {
      auto* label = new QLabel(this);
      label->setObjectName(QString::fromLatin1(name));
    }
    Distribution = new QRadioButton(this);
    Density = new QRadioButton(this);
    Distribution->setChecked(true);
    // As the panels do: the second button asks for the running sums.
    QObject::connect(Density, &QRadioButton::toggled, [](bool on) { CumulativeDistribution = on ? 1 : 0; });
  }
  QCheckBox* Box(const char* name) { return findChild<QCheckBox*>(QLatin1StringView(name)); }
  QScrollBar* Bar(const char* name) { return findChild<QScrollBar*>(QLatin1StringView(name)); }
  QString Label(const char* name) { return findChild<QLabel*>(QLatin1StringView(name))->text(); }
  QRadioButton *Distribution, *Density;
};

class DistributionDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    InstallDistributionDemonstrations();
    BinomialBarStart = PoissonBarStart = HypergeometricBarStart = -0.5;
    // One unit 40 pixels wide, probabilities 0..1 over 300 pixels.
    ScaleX = 0.025;
    ScaleY = 1.0 / 300;
    OriginX = 100;
    OriginY = 350;
    FillColours[27] = FillColours[28] = FillColours[29] = clAqua;
    SectionStyles[34].Colours[1] = SectionStyles[35].Colours[1] = SectionStyles[36].Colours[1] = clRed;
  }
  void TearDown() override {
    for (const char* cls : {"TForm289", "TForm290", "TForm291"}) UnregisterPanelWindow(cls);
    for (const int n : {kDemoBinomialDistribution, kDemoPoissonDistribution, kDemoHypergeometricDistribution}) RegisterDemonstration(n, {});
    panel_.reset();
    BlockTest::TearDown();
  }
  DistributionStub& Binomial(int p, int n) {
    panel_ = std::make_unique<DistributionStub>(QStringList{"Chb_Balken", "Chb_Linie", "Chb_Text"},
                                         QList<std::tuple<const char*, int, int, int>>{
                                             {"Scr_Wahr_Binom", 1, 99, p}, {"Scr_Par_Binom", 3, 12, n}});
    DistributionStub* stub = panel_.get();
    RegisterPanelWindow("TForm289", PanelWindow{[] {}, [stub]() -> QWidget* { return stub; }});
    DemoNumber = kDemoBinomialDistribution;
    return *panel_;
  }
  // The labels written above the bars (not the ticks' numbers below the axis).
  QStringList BarLabels() const {
    QStringList texts;
    for (const auto& w : written_)
      if (w.x != 20 && w.y < DemoSy(0)) texts << w.text;
    return texts;
  }

  std::unique_ptr<DistributionStub> panel_;
};

// The graph opens on the bars: every bar more than a pixel high lies inside the view, no more than half
// of it (or of the narrowest view) is empty on the right, and a fifth of the height above the highest bar
// stays free for the title.
TEST(DistributionViewTest, TheFirstViewHoldsTheBarsWithAMargin) {
  struct Case {
    DistributionKind kind;
    DistributionParameters parameters;
    bool runningSum;
  };
  const Case cases[] = {
      {DistributionKind::Poisson, {0.2, 5, 0.2}, false},        {DistributionKind::Poisson, {0.2, 5, 0.99}, false},
      {DistributionKind::Hypergeometric, {0.2, 20, 0.2}, false}, {DistributionKind::Hypergeometric, {0.2, 200, 0.2}, false},
      {DistributionKind::Binomial, {0.2, 5, 0.2}, false},       {DistributionKind::Binomial, {0.9, 12, 0.2}, true},
      {DistributionKind::Poisson, {0.2, 5, 0.5}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " n " << c.parameters.n << " mu " << c.parameters.mu);
    const ViewEdges view = DistributionDataView(c.kind, c.parameters, c.runningSum, -0.5);
    const DistributionLists lists = DistributionValues(c.kind, c.parameters);
    const std::vector<double>& values = c.runningSum ? lists.sums : lists.probabilities;
    const double pixel = (view.YO - view.YU) / 880;  // a canvas about 880 pixels high
    double first = 1e9, last = -1e9, highest = 0;
    for (size_t k = 0; k < values.size(); ++k) {
      if (lists.probabilities[k] < pixel) continue;  // a running sum beyond reads 1 all the way on
      first = std::min(first, -0.5 + double(k));
      last = std::max(last, 0.5 + double(k));
      highest = std::max(highest, values[k]);
    }
    EXPECT_LT(view.XL, first);
    EXPECT_GT(view.XR, last);
    EXPECT_LT(view.YU, 0);
    EXPECT_LE(highest, view.YU + 0.8 * (view.YO - view.YU));
    const double width = view.XR - view.XL;
    EXPECT_TRUE(view.XR - last <= 0.5 * width || width <= 10 + 1e-9) << view.XL << " .. " << view.XR;
    EXPECT_GE(highest, 0.5 * view.YO);
  }
}

TEST(DistributionValuesTest, TableAgainstDirectSums) {
  const DistributionLists binomial = DistributionValues(DistributionKind::Binomial, {0.2, 5, 0});
  const double expected[] = {0.32768, 0.4096, 0.2048, 0.0512, 0.0064, 0.00032};
  ASSERT_EQ(binomial.probabilities.size(), 6u);
  for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(binomial.probabilities[k], expected[k], 1e-12);
  EXPECT_NEAR(binomial.sums.back(), 1, 1e-12);
  EXPECT_NEAR(binomial.sums[4], 0.99968, 1e-12);

  const DistributionLists poisson = DistributionValues(DistributionKind::Poisson, {0, 0, 0.2});
  ASSERT_EQ(poisson.probabilities.size(), 101u);
  double term = std::exp(-0.2);
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_NEAR(poisson.probabilities[k], term, 1e-15) << k;
    term *= 0.2 / double(k + 1);
  }
  EXPECT_LT(poisson.probabilities[100], 1e-200);
  EXPECT_NEAR(poisson.sums.back(), 1, 1e-12);

  // n = 20 of N = 200 with M = 19 marked.
  const DistributionLists hyper = DistributionValues(DistributionKind::Hypergeometric, {0, 20, 0});
  ASSERT_EQ(hyper.probabilities.size(), 21u);
  const QStringList wanted = {"0.1220", "0.2862", "0.3003", "0.1868", "0.0770", "0.0223", "0.0047", "0.0007",
                              "0.0001"};
  for (int k = 0; k < int(wanted.size()); ++k)
    EXPECT_EQ(DistributionLabel(hyper.probabilities[size_t(k)], false), wanted[k]) << k;
  EXPECT_NEAR(hyper.sums.back(), 1, 1e-12);
  const DistributionLists one = DistributionValues(DistributionKind::Hypergeometric, {0, 1, 0});
  ASSERT_EQ(one.probabilities.size(), 2u);
  EXPECT_EQ(one.probabilities[0], 1);
  EXPECT_EQ(one.probabilities[1], 0);
}

TEST(DistributionValuesTest, LabelsOfZeroAndOne) {
  DecimalComma = false;
  EXPECT_EQ(DistributionLabel(0.00004, false), "");
  EXPECT_EQ(DistributionLabel(0.99999, true), "1");
  EXPECT_EQ(DistributionLabel(1, false), "1.0000");
  EXPECT_EQ(DistributionLabel(0.32768, false), "0.3277");
  DecimalComma = true;
  EXPECT_EQ(DistributionLabel(0.00004, false), "");
  EXPECT_EQ(DistributionLabel(0.99999, true), "1");
  EXPECT_EQ(DistributionLabel(0.32768, false), "0,3277");
  DecimalComma = false;
}

// Opened and reset, the graph shows the bars of the panel's parameters, not the wide fixed view.
TEST_F(DistributionDemoTest, TheGraphOpensAndResetsOnTheBars) {
  Binomial(20, 5);
  const ViewEdges wanted = DistributionDataView(DistributionKind::Binomial, {0.2, 5, 0.2}, false, -0.5);
  const ViewEdges first = FirstView(ViewEdges{-20, 20, -1, 1}, false);
  EXPECT_EQ(first, wanted);
  // The highest bar 0.4096 at k = 1; 0.00032 at k = 5 is less than a pixel.
  EXPECT_EQ(first.XL, -1);
  EXPECT_EQ(first.XR, 9);
  EXPECT_NEAR(first.YU, -0.075, 1e-12);
  EXPECT_NEAR(first.YO, 0.675, 1e-12);
  SetView(ViewEdges{-20, 20, -1, 1});
  ApplyResetViewRows(false);
  EXPECT_EQ(CurrentView(), wanted);
  panel_->Bar("Scr_Par_Binom")->setValue(12);
  ApplyResetViewRows(false);
  EXPECT_EQ(CurrentView(), DistributionDataView(DistributionKind::Binomial, {0.2, 12, 0.2}, false, -0.5));
}

TEST_F(DistributionDemoTest, BinomialBarsLabelsTicksAndTitle) {
  DistributionStub& panel = Binomial(20, 5);
  Draw();
  EXPECT_EQ(BarLabels(), QStringList({"0.3277", "0.4096", "0.2048", "0.0512", "0.0064", "0.0003"}));
  EXPECT_EQ(Texts(), QStringList({"Binomial distribution - Distribution", "Probability p = 0.20",
                                  "Parameter n = 5"}));
  EXPECT_EQ(panel.Label("Label1"), "0.20");
  EXPECT_EQ(panel.Label("Label2"), "5");
  EXPECT_EQ(panel.Bar("Scr_Par_Binom")->maximum(), 50);
  // Bar 1 (0.4096, 123 pixels high) spans x 0.5 .. 1.5: 40 pixels, its tick at x = 1.
  const int y = DemoSy(0.2);
  EXPECT_TRUE(Ink(QPoint(DemoSx(1), y), clAqua, 0));
  EXPECT_TRUE(Ink(QPoint(DemoSx(0.5), y), clBlack, 0));
  EXPECT_TRUE(Ink(QPoint(DemoSx(1.5), y), clBlack, 0));
  EXPECT_EQ(DemoSx(1.5) - DemoSx(0.5), 40);
  EXPECT_TRUE(Ink(QPoint(DemoSx(1), DemoSy(0) + 5), clBlack, 0)) << "the tick under the bar's middle";
  EXPECT_FALSE(Ink(QPoint(DemoSx(1) + 10, DemoSy(0) + 5), clBlack, 0));
  // Each label centred over its bar, 15 pixels above its top.
  for (const auto& w : written_) {
    if (w.text != "0.4096") continue;
    EXPECT_EQ(w.y, DemoSy(0.4096) - 15);
    EXPECT_NEAR(w.x + DemoCanvas().TextWidth(w.text) / 2.0, DemoSx(1), 1);
  }
  EXPECT_GT(Colour(clRed), 100) << "the polyline in the section's pen";
}

TEST_F(DistributionDemoTest, RunningSumsEndInOneAndTitleTheDistributionFunction) {
  DistributionStub& panel = Binomial(20, 5);
  panel.Density->setChecked(true);
  Draw();
  const QStringList labels = BarLabels();
  ASSERT_EQ(labels.size(), 6);
  EXPECT_EQ(labels.mid(3), QStringList({"0.9933", "0.9997", "1"}));
  EXPECT_EQ(Texts().value(0), "Binomial distribution - Distribution function");
  EXPECT_TRUE(Ink(QPoint(DemoSx(5), DemoSy(0.9)), clAqua, 0)) << "the last bar reaches 1";
}

TEST_F(DistributionDemoTest, DecimalCommaAndSwitchedOffParts) {
  DistributionStub& panel = Binomial(20, 5);
  DecimalComma = true;
  panel.Box("Chb_Linie")->setChecked(false);
  Draw();
  EXPECT_EQ(BarLabels().value(0), "0,3277");
  EXPECT_EQ(Colour(clRed), 0);
  panel.Box("Chb_Balken")->setChecked(false);
  panel.Box("Chb_Text")->setChecked(false);
  ShowGraphText = 0;
  Draw();
  EXPECT_TRUE(written_.empty());
  EXPECT_EQ(Colour(clAqua), 0);
}

TEST_F(DistributionDemoTest, PoissonLabelsStopAtZeroAndHyperGeometricOfOne) {
  DistributionStub poisson({"Chb_Balken_Poisson", "Chb_Linie_Poisson", "Chb_Text_Poisson"},
                    {{"Scr_Poisson_My", 1, 99, 20}});
  RegisterPanelWindow("TForm290", PanelWindow{[] {}, [&poisson]() -> QWidget* { return &poisson; }});
  DemoNumber = kDemoPoissonDistribution;
  Draw();
  EXPECT_EQ(BarLabels(), QStringList({"0.8187", "0.1637", "0.0164", "0.0011", "0.0001"}));
  int ticks = 0;
  for (const auto& w : written_) ticks += w.y == DemoSy(0) + 15;
  EXPECT_EQ(ticks, 101);
  EXPECT_EQ(Texts(), QStringList({"Poisson distribution - Distribution", "Parameter μ = 0.20"}));
  EXPECT_EQ(poisson.Label("Label2"), "0.20");

  DistributionStub hyper({"Chb_Balken_Hyper", "Chb_Linie_Hyper", "Chb_Text_Hyper"}, {{"Scr_Hyper", 1, 200, 1}});
  RegisterPanelWindow("TForm291", PanelWindow{[] {}, [&hyper]() -> QWidget* { return &hyper; }});
  DemoNumber = kDemoHypergeometricDistribution;
  Draw();
  EXPECT_EQ(BarLabels(), QStringList({"1.0000"}));
  EXPECT_EQ(Texts(), QStringList({"Hypergeometric distribution - Distribution", "Parameter n = 1",
                                  "Total number N = 200"}));
}

}  // namespace
}  // namespace kv
