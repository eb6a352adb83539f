// The point labels of the objects in a construction, as the graph window shows them.
#include <gtest/gtest.h>

#include <QImage>

#include "core/canvas.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_window.h"
#include "support/construction_window.h"

namespace kv {
namespace {

class ObjectLabelsTest : public testing_support::ConstructionWindowFixture {};

// Example 1's labels stand on their own cells: the circumcircle (blue) drawn before them and every other
// line stop at each cell, as the lines of the layers beneath do.
TEST_F(ObjectLabelsTest, ExampleOneKeepsItsLinesOutOfTheLabels) {
  RunConstruction("Beispiel11Click", "Beispiel11", [](TForm2& window) {
    const KeptTexts* kept = CanvasKeptTexts ? CanvasKeptTexts(ObjectLayer) : nullptr;
    ASSERT_NE(kept, nullptr);
    EXPECT_GE(kept->texts.size(), 5);  // T-0-P1 … P3 and the two centres
    int blue = 0;
    for (const KeptText& text : kept->texts)
      for (int y = text.cell.top(); y <= text.cell.bottom(); ++y)
        for (int x = text.cell.left(); x <= text.cell.right(); ++x) blue += ObjectLayer.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_EQ(blue, 0);
    ASSERT_TRUE(TextCellsOf(ObjectLayer));
    EXPECT_GE(TextCellsOf(ObjectLayer)->size(), kept->texts.size());
    window.close();
  });
}

}  // namespace
}  // namespace kv
