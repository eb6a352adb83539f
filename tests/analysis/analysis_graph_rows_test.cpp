// The rows that the analysis graph windows register alike: the once-only guard and the layout and
// example colour rows.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "analysis/analysis_graph_rows.h"
#include "core/shared_state.h"
#include "graph2d/example_presets.h"

namespace kv {
namespace {

class LayoutExampleForm : public QWidget {
 public:
  void Example(QObject* sender) { senders.push_back(sender); }
  std::vector<QObject*> senders;
};

QPointer<LayoutExampleForm> LayoutExampleVariable;
constexpr WindowKey kLayoutExampleKey{"LayoutExampleForm", "LayoutExample"};

template <class Row>
const Row* FindRow(const QList<Row>& rows) {
  for (const Row& row : rows)
    if (row.windowClass == kLayoutExampleKey.ClassName()) return &row;
  return nullptr;
}

TEST(AnalysisGraphRows, EachNameIsInstalledOnceUntilTheTablesArePutBack) {
  const TableSnapshot before = SaveTables();
  EXPECT_TRUE(FirstRowsInstall(QStringLiteral("first window")));
  EXPECT_FALSE(FirstRowsInstall(QStringLiteral("first window")));
  EXPECT_TRUE(FirstRowsInstall(QStringLiteral("second window")));
  RestoreTables(before);
  EXPECT_TRUE(FirstRowsInstall(QStringLiteral("first window")));
}

TEST(AnalysisGraphRows, LayoutAndColourRowsShareTheWindowAndItsSection) {
  RegisterExampleLayoutRows(kLayoutExampleKey, LayoutExampleVariable, &LayoutExampleForm::Example,
                            {.position = 7,
                             .section = QStringLiteral("U7"),
                             .sectionIndex = 11,
                             .reloadCount = 2,
                             .presets = {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                                         QStringLiteral("p4")},
                             .exampleItems = {QStringLiteral("Beispiel1")},
                             .colours = QStringLiteral("1 Blue, 2 Red"),
                             .solidTo = 2});
  const QList<LayoutWindowRow> layouts = LayoutWindowRows();
  const LayoutWindowRow* layout = FindRow(layouts);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->position, 7);
  EXPECT_EQ(layout->section, "U7");
  EXPECT_EQ(layout->sectionIndex, 11);
  EXPECT_EQ(layout->reloadCount, 2);
  EXPECT_EQ(layout->items[0], "GraphLayout11");
  EXPECT_EQ(layout->items[3], "GraphLayout41");
  EXPECT_EQ(layout->presets[3], "p4");

  const QList<ExampleColourRow> colourRows = ExampleColourRows();
  const ExampleColourRow* colours = FindRow(colourRows);
  ASSERT_NE(colours, nullptr);
  EXPECT_EQ(colours->items, QStringList({"Beispiel1"}));
  EXPECT_EQ(colours->sectionIndex, 11);
  EXPECT_EQ(colours->colours, "1 Blue, 2 Red");
  EXPECT_EQ(colours->solidFrom, 1);
  EXPECT_EQ(colours->solidTo, 2);
  EXPECT_EQ(colours->flags, "ASL.G..");

  // Without the window the rows find nothing and run nothing; with it, each layout runs its example.
  QObject sender;
  EXPECT_EQ(layout->current(), nullptr);
  layout->run(1, &sender);
  LayoutExampleForm form;
  LayoutExampleVariable = &form;
  EXPECT_EQ(layout->current(), &form);
  EXPECT_EQ(colours->current(), &form);
  layout->run(3, &sender);
  EXPECT_EQ(form.senders, std::vector<QObject*>({&sender}));
  LayoutExampleVariable = nullptr;
}

}  // namespace
}  // namespace kv
