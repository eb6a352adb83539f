// The point labels of the objects in a construction, as the graph window shows them.
#include <gtest/gtest.h>

#include <QImage>

#include "core/canvas.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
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

// The grips' squares beside the labels (T-0-P1's and T-0-P3's reach into their letters) leave the labels'
// cells as they are without grips.
TEST_F(ObjectLabelsTest, GripsLeaveTheLabelsWhole) {
  RunConstruction("Beispiel11Click", "Beispiel11", [](TForm2& window) {
    const auto cells = [] {
      QList<QPair<QRect, QImage>> shown;
      const KeptTexts* kept = CanvasKeptTexts ? CanvasKeptTexts(ObjectLayer) : nullptr;
      if (kept)
        for (const KeptText& text : kept->texts) shown.append({text.cell, ObjectLayer.copy(text.cell)});
      return shown;
    };
    ASSERT_TRUE(AllPickersShown);
    MausOperation(nullptr);
    const QList<QPair<QRect, QImage>> withGrips = cells();
    AllPickersShown = 0;
    MausOperation(nullptr);
    const QList<QPair<QRect, QImage>> withoutGrips = cells();
    AllPickersShown = 1;
    ASSERT_GE(withGrips.size(), 5);
    ASSERT_EQ(withGrips.size(), withoutGrips.size());
    for (qsizetype k = 0; k < withGrips.size(); ++k) {
      EXPECT_EQ(withGrips[k].first, withoutGrips[k].first);
      EXPECT_TRUE(withGrips[k].second == withoutGrips[k].second) << "label " << k;
    }
    window.close();
  });
}

}  // namespace
}  // namespace kv
