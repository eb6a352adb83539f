// The calculation run and the menu item rows of the calculus frame, on a bare window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <stdexcept>

#include "frames/calculus_window_frame.h"

namespace kv {
namespace {

class BareCalculusWindow : public CalculusWindowFrame {
 public:
  BareCalculusWindow() : CalculusWindowFrame({QStringLiteral("FormBare"), QStringLiteral("Bare"), QString(), 0}) {
    AddMenuBar();
    QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
    AddItemRows<BareCalculusWindow>(
        examples, {
                      {"Numerisch1", "Example &1 numerically", &BareCalculusWindow::Numeric},
                      {},
                      {"Graphisch1", "Example &1 graphically", nullptr, &BareCalculusWindow::Graphical},
                  });
  }

  using CalculusWindowFrame::RunCalculation;
  void RequestAbort() { abortRequested_ = true; }
  void Numeric() { ++numeric; }
  void Graphical(QObject* sender) { senders << sender; }

  int numeric = 0;
  QList<QObject*> senders;
};

TEST(CalculusFramePartsTest, ARunShowsTheWaitCursorAndStopsWhenAsked) {
  BareCalculusWindow w;
  bool polledBefore = true, polledAfter = false, during = false, cursor = false;
  EXPECT_TRUE(w.RunCalculation([&](const std::function<bool()>& stopped) {
    during = w.Calculating();
    cursor = QApplication::overrideCursor() != nullptr;
    polledBefore = stopped();
    w.RequestAbort();
    polledAfter = stopped();
  }));
  EXPECT_TRUE(during);
  EXPECT_TRUE(cursor);
  EXPECT_FALSE(polledBefore);
  EXPECT_TRUE(polledAfter);
  EXPECT_FALSE(w.Calculating());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CalculusFramePartsTest, AThrowingRunEndsTheCalculationAndAGoneWindowIsReported) {
  BareCalculusWindow w;
  EXPECT_THROW(w.RunCalculation([](const std::function<bool()>&) { throw std::runtime_error("fault"); }),
               std::runtime_error);
  EXPECT_FALSE(w.Calculating());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  int steps = 0;
  EXPECT_TRUE(w.RunCalculation([](const std::function<bool()>& stopped) { stopped(); }, [&] { ++steps; }, false));
  EXPECT_EQ(steps, 1);

  auto* gone = new BareCalculusWindow;
  EXPECT_FALSE(gone->RunCalculation([gone](const std::function<bool()>&) { delete gone; }));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CalculusFramePartsTest, ItemRowsRunAloneOrWithTheirItemAsSender) {
  BareCalculusWindow w;
  auto* examples = w.findChild<QMenu*>(QStringLiteral("Beispiele1"));
  ASSERT_NE(examples, nullptr);
  const QList<QAction*> actions = examples->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Example &1 numerically");
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->text(), "Example &1 graphically");
  w.Item(QStringLiteral("Numerisch1"))->trigger();
  EXPECT_EQ(w.numeric, 1);
  QAction* graphical = w.Item(QStringLiteral("Graphisch1"));
  graphical->trigger();
  EXPECT_EQ(w.senders, QList<QObject*>{graphical});
}

}  // namespace
}  // namespace kv
