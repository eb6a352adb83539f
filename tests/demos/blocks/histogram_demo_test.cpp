#include "demos/blocks/histogram_demo.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <numeric>

#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "demos/blocks/block_fixture.h"
#include "graph2d/graph_registries.h"

namespace kv {
namespace {

TEST(HistogramClassesTest, BoundsCountsAndTheClassLimit) {
  const HistogramClassList list = HistogramClasses({1, 2, 2, 3}, 1, 3, 1);
  EXPECT_EQ(list.bounds, QList<double>({1.5, 2.5, 3.5}));
  EXPECT_EQ(list.counts, QList<int>({1, 2, 1}));
  EXPECT_EQ(list.width, 1);
  // A value on a bound counts in the class above; the maximum is always in the last class.
  const HistogramClassList onBound = HistogramClasses({1, 1.5, 2}, 1, 2, 1);
  EXPECT_EQ(onBound.counts, QList<int>({1, 2}));
  const HistogramClassList gap = HistogramClasses({0, 0, 5}, 0, 5, 1);
  EXPECT_EQ(gap.counts, QList<int>({2, 0, 0, 0, 0, 1}));

  QList<double> wide;
  for (int k = 0; k <= 1000; ++k) wide << k;
  const HistogramClassList limited = HistogramClasses(wide, 0, 1000, 0.01);
  EXPECT_DOUBLE_EQ(limited.width, 0.11) << "0.10 would give 10001 classes";
  EXPECT_LE(limited.bounds.size(), kMostHistogramClasses);
  EXPECT_EQ(std::accumulate(limited.counts.begin(), limited.counts.end(), 0), 1001);
  EXPECT_GT(limited.bounds.last(), 1000);

  EXPECT_TRUE(HistogramClasses({}, 0, 0, 0.5).bounds.isEmpty());
  EXPECT_TRUE(HistogramClasses({1}, NAN, 1, 0.5).bounds.isEmpty());
}

class HistogramDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    InstallHistogramDemonstration();
    DemoNumber = kDemoMeasuredValues;
    ScaleX = 0.025;  // 40 pixels a unit
    ScaleY = 0.05;
    OriginX = 100;
    OriginY = 350;
    FillColours[26] = clAqua;
    // The statistics window's results, as labels of a window of that class.
    statistics_.setObjectName("Form11");
    int k = 0;
    for (const char* name : {"Lbl_Anzahl", "Lbl_Min", "Lbl_Max", "Lbl_Mittel", "Lbl_Median", "Lbl_Varianz",
                             "Lbl_Standard", "LbL_Geom", "LbL_Harmon", "LbL_Quadrat", "LbL_Koeff",
                             "Lbl_FehlerMittel"}) {
      auto* label = new QLabel(QString(" %1 ").arg(++k), &statistics_);
      label->setObjectName(QString::fromLatin1(name));
    }
    RegisterGraphTopicForm("TForm11", [this]() -> QWidget* { return &statistics_; });
    auto* bar = new QScrollBar(&panel_);
    bar->setObjectName("Scr_Klassenbreite");
    bar->setRange(1, 999);
    bar->setValue(100);
    marks_ = new QCheckBox(&panel_);
    marks_->setObjectName("Chb_Werte");
    marks_->setChecked(true);
    (new QLabel(&panel_))->setObjectName("Label1");
    RegisterPanelWindow("TForm292", PanelWindow{[] {}, [this]() -> QWidget* { return &panel_; }});
    MeasuredValues.values = {1, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    MeasuredValues.minimum = 1;
    MeasuredValues.maximum = 3;
    HistogramMean = 2.6;
    HistogramStdDev = 0.7;
    HistogramGraph = 1;
  }
  void TearDown() override {
    RegisterGraphTopicForm("TForm11", FormLookup{});
    UnregisterPanelWindow("TForm292");
    RegisterDemonstration(kDemoMeasuredValues, {});
    BlockTest::TearDown();
  }
  QWidget statistics_, panel_;
  QCheckBox* marks_ = nullptr;
};

TEST_F(HistogramDemoTest, BarsCountsMarksAndTheResultColumn) {
  Draw();
  EXPECT_EQ(MeasuredValues.classBounds, QList<double>({1.5, 2.5, 3.5}));
  EXPECT_EQ(MeasuredValues.classCounts, QList<int>({1, 2, 7}));
  const QStringList column = Texts();
  ASSERT_EQ(column.size(), 13);
  EXPECT_EQ(column[0], "Class width = 1.00");
  EXPECT_EQ(column[1], "Count of measured values: 1");
  EXPECT_EQ(column[12], "Mean error of mean value: 12");
  EXPECT_EQ(panel_.findChild<QLabel*>("Label1")->text(), "1.00");
  // The first bar, then the marks, then the other bars.
  EXPECT_EQ(Labels(), QStringList({"1", "μ", "μ+σ", "μ−σ", "2", "7"}));
  // The tallest bar: 7 units over x 2.5 .. 3.5.
  EXPECT_TRUE(Ink(QPoint(DemoSx(3), DemoSy(6.5)), clAqua, 0));
  EXPECT_TRUE(Ink(QPoint(DemoSx(2.5), DemoSy(1)), clBlack, 0));
  EXPECT_FALSE(Ink(QPoint(DemoSx(2), DemoSy(2.5)), clAqua, 0));
  EXPECT_TRUE(Ink(QPoint(DemoSx(2.6), DemoSy(0) + 5), clBlack, 0)) << "the mean's tick";
  for (const auto& w : written_) {
    if (w.text != "7") continue;
    EXPECT_EQ(w.y, DemoSy(7) - 15);
  }
}

TEST_F(HistogramDemoTest, WithoutTheGraphOrValuesOnlyTheColumn) {
  marks_->setChecked(false);
  Draw();
  EXPECT_EQ(Labels(), QStringList({"μ", "μ+σ", "μ−σ"}));
  HistogramGraph = 0;
  Draw();
  EXPECT_TRUE(Labels().isEmpty());
  EXPECT_EQ(Colour(clAqua), 0);
  EXPECT_EQ(Texts().size(), 13);
  HistogramGraph = 1;
  MeasuredValues.values.clear();
  Draw();
  EXPECT_TRUE(MeasuredValues.classBounds.isEmpty());
  EXPECT_EQ(Colour(clAqua), 0);
  EXPECT_EQ(Texts().size(), 13);
}

}  // namespace
}  // namespace kv
