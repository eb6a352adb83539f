#include "demos/demonstration_painter.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "demos/radius_panel.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_registries.h"
#include "graph2d/panel_visibility.h"

namespace kv {
namespace {

struct ChainCase {
  const char* name;
  bool firstEnds;  // the first block before the pass ends the painter
  const char* ran;
};

TEST(DemonstrationPainter, BlocksRunAroundTheObjectPassInOrder) {
  const ChainCase cases[] = {
      {"whole chain", false, "b1 b2 pass a1"},
      {"a block before the pass ends it", true, "b1"},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList ran;
    auto block = [&ran](const char* name, BlockResult result) {
      return [&ran, name, result](QObject*) {
        ran << QString::fromLatin1(name);
        return result;
      };
    };
    RegisterDemonstrationBlock({ChainPlace::AfterObjectPass, 1, "a1", block("a1", BlockResult::Continue)});
    RegisterDemonstrationBlock({ChainPlace::BeforeObjectPass, 2, "b2", block("b2", BlockResult::Continue)});
    RegisterDemonstrationBlock({ChainPlace::BeforeObjectPass, 1, "b1",
                                block("b1", c.firstEnds ? BlockResult::EndsPainter : BlockResult::Continue)});
    RegisterObjectPass([&ran] { ran << QStringLiteral("pass"); });
    DrawDemonstration(nullptr);
    EXPECT_EQ(ran.join(u' '), QString::fromLatin1(c.ran));
  }
}

TEST(DemonstrationPainter, RedrawStepRunsTheChain) {
  int passes = 0;
  RegisterObjectPass([&passes] { ++passes; });
  InstallDemonstrationPainter();
  ASSERT_TRUE(GraphSteps().RedrawObjects);
  GraphSteps().RedrawObjects();
  EXPECT_EQ(passes, 1);
}

TEST(DemoPanels, HidingReportsWhetherOneWasVisibleAndShowingBringsBackOnlyThose) {
  auto visible = std::make_unique<QWidget>();
  auto hidden = std::make_unique<QWidget>();
  QPointer<QWidget> first = visible.get(), second = hidden.get();
  EXPECT_FALSE(ShowDemoPanels(false));  // no panel open
  RegisterPanelWindow("TForm254", PanelWindow{{}, [&first]() -> QWidget* { return first.data(); }});
  RegisterPanelWindow("TForm255", PanelWindow{{}, [&second]() -> QWidget* { return second.data(); }});
  EXPECT_FALSE(ShowDemoPanels(false));  // both exist, none visible
  visible->show();
  EXPECT_TRUE(ShowDemoPanels(false));
  EXPECT_FALSE(visible->isVisible());
  ShowDemoPanels(true);
  EXPECT_TRUE(visible->isVisible());
  EXPECT_FALSE(hidden->isVisible()) << "hidden before the dialog, hidden after it";
  // A second round without a hide first shows nothing more.
  visible->hide();
  ShowDemoPanels(true);
  EXPECT_FALSE(visible->isVisible());
}

TEST(DemoPanels, RadiusPanelsTakeTheirCaptionFromTheirRecord) {
  for (const RadiusPanelRow& row : RadiusPanelRows()) {
    const QString windowClass = QString::fromLatin1(row.windowClass);
    SCOPED_TRACE(windowClass.toStdString());
    const auto record = std::find_if(DemonstrationTable().begin(), DemonstrationTable().end(),
                                     [&](const DemonstrationRecord& r) { return r.panelClass == windowClass; });
    ASSERT_NE(record, DemonstrationTable().end());
    const RadiusPanel panel(windowClass);
    EXPECT_EQ(panel.windowTitle(), record->panelCaption);
  }
}

}  // namespace
}  // namespace kv
