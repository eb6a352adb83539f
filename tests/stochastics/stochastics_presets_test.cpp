// The layout-run and example-colour rows the statistics and distribution windows register.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/window_keys.h"
#include "graph2d/example_presets.h"
#include "stochastics/stochastics_commands.h"

namespace kv {
namespace {

struct PresetCase {
  const WindowKey* window;
  int position;
  int reloadCount;
  QStringList fillKeys;
  QStringList exampleItems;
  const char* colours;
  int solidTo;
};

const QList<PresetCase>& Cases() {
  static const QList<PresetCase> cases{
      {&kCorrelationWindow, 9, 1, {}, {"Beispiel2", "Beispiel4"}, "1 Black", 1},
      {&kMeasuredValuesWindow, 41, 1, {"Fill"}, {"Beispiel31", "Beispiel41"}, "1 Blue", 1},
      {&kMeasurementSeriesWindow, 42, 0, {}, {"Beispiel1numerisch2", "Beispiel1numerisch3"}, "", 1},
      {&kBinomialWindow, 43, 1, {"Fill"}, {"Beispiell11", "Beispiel21"}, "1 Black", 1},
      {&kNormalDistributionWindow, 46, 2, {}, {"Beispiel21"}, "1 Blue, 2 Green", 2},
      {&kDistributionsWindow, 47, 1, {}, {"Beispiel1grafisch1", "Beispiel2grafisch1"}, "1 Blue", 1},
      {&kRegressionWindow, 48, 1, {"Fill"}, {"Beispiel1graphisch1", "Beispiel4graphisch1", "Beispiel6graphisch1"},
       "1 Blue", 1},
      {&kHypothesisTestWindow, 49, 1, {"Fill1", "Fill2"}, {"Beispiel1", "Beispiel3"}, "1 Black", 1},
      {&kDefinedPairsWindow, 50, 2, {"Fill1", "Fill2"}, {"Beispiele11", "Beispiele21", "Beispiele31"},
       "1 Black, 2 Blue", 2},
  };
  return cases;
}

TEST(StochasticsPresetsTest, EachWindowRegistersItsLayoutAndColourRows) {
  RegisterStochasticsCommands({});
  const QList<LayoutWindowRow> layouts = LayoutWindowRows();
  const QList<ExampleColourRow> colourRows = ExampleColourRows();
  for (const PresetCase& c : Cases()) {
    SCOPED_TRACE(c.window->windowClass);
    const auto layout = std::find_if(layouts.begin(), layouts.end(),
                                     [&](const LayoutWindowRow& r) { return r.windowClass == c.window->ClassName(); });
    ASSERT_NE(layout, layouts.end());
    EXPECT_EQ(layout->position, c.position);
    EXPECT_EQ(layout->section, QStringLiteral("U") + c.window->ObjectName().mid(4));
    EXPECT_EQ(layout->items, (std::array<QString, 4>{"GraphLayout11", "GraphLayout21", "GraphLayout31",
                                                     "GraphLayout41"}));
    EXPECT_EQ(layout->reloadCount, c.reloadCount);
    QStringList keys;
    for (const auto& [key, fill] : layout->fillKeys) keys << key;
    EXPECT_EQ(keys, c.fillKeys);
    EXPECT_TRUE(layout->run);
    for (const QString& preset : layout->presets) EXPECT_FALSE(preset.isEmpty());

    const auto colours = std::find_if(colourRows.begin(), colourRows.end(), [&](const ExampleColourRow& r) {
      return r.windowClass == c.window->ClassName();
    });
    ASSERT_NE(colours, colourRows.end());
    EXPECT_EQ(colours->sectionIndex, layout->sectionIndex);
    EXPECT_EQ(colours->items, c.exampleItems);
    EXPECT_EQ(colours->colours, QString::fromLatin1(c.colours));
    EXPECT_EQ(colours->solidFrom, 1);
    EXPECT_EQ(colours->solidTo, c.solidTo);
    EXPECT_EQ(colours->flags, QStringLiteral("ASL.G.."));
    EXPECT_EQ(colours->current(), nullptr);
  }
}

}  // namespace
}  // namespace kv
