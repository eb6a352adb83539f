// The grid windows of linear algebra ask before typed cells go: an example, Load, a new order and Close.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSpinBox>
#include <functional>
#include <utility>

#include "core/decimal_separator.h"
#include "platform/string_grid.h"
#include "support/algebra_window_test.h"
#include "support/real_message_box.h"

namespace kv {
namespace {

class GridTypedValuesTest : public testing_support::AlgebraWindowTest {};

struct GridWindowCase {
  const char* windowClass;
  const char* grid;     // the grid a value is typed into
  const char* spin;     // the order that empties it
  const char* example;  // Example 1
  const char* load;
  const char* close;
  const char* save;
};

const GridWindowCase kGridWindows[] = {
    {"TForm15", "StGd_Links", "Sp_Anz_Unbekannt", "Beispiel1", "Laden1", "Schlieen1", "Speichern1"},
    {"TForm202", "StGd_Links", "Sp_Anz_Unbekannt", "Beispiel1", "Laden1", "Schlieen1", "Speichern1"},
    {"TForm232", "StGd_Links", "Sp_Anz_Rechts", "Beispiel1", "Laden1", "Schlieen1", "Speichern1"},
    {"TForm234", "StGd_Links", "Sp_Anz_Unbekannt", "Beispiel1", "Laden1", "Schlieen1", "Speichern1"},
    {"TForm82", "StGd_Det", "Sp_Anz_Unbekannt", "Beispiell11", "Laden1", "Schlieen1", "Speichern1"},
};

// "Yes" to saving the typed cells with a cancelled save dialog keeps them, the order and the window; "Yes"
// with a name writes them; "No" lets the command go on. What an example put there is nothing typed.
TEST_F(GridTypedValuesTest, TypedCellsAreAskedAboutBeforeTheyGo) {
  for (const GridWindowCase& c : kGridWindows) {
    SCOPED_TRACE(c.windowClass);
    QWidget* w = Open(QString::fromLatin1(c.windowClass));
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<StringGrid*>(QString::fromLatin1(c.grid));
    auto* spin = w->findChild<QSpinBox*>(QString::fromLatin1(c.spin));
    const auto item = [&w](const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); };
    ASSERT_TRUE(grid && spin && item(c.example) && item(c.load) && item(c.close) && item(c.save));
    const int order = spin->value();
    TypeIntoCell(grid, 1, 1, "7");
    const QString typed = QStringLiteral("7") + DecimalSeparatorChar() + QStringLiteral("000000");
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Example", [&] { item(c.example)->trigger(); }},
        {"Load", [&] { item(c.load)->trigger(); }},
        {"Order", [&] { spin->setValue(order + 1); }},
        {"Close", [&] { item(c.close)->trigger(); }}};
    for (const auto& [name, command] : commands) {
      messages_->Clear();
      const qsizetype dialogs = dialogs_->Requests().size();
      command();
      EXPECT_EQ(messages_->Indices(), QList<int>{144}) << name;
      ASSERT_EQ(dialogs_->Requests().size(), dialogs + 1) << name;  // the save dialog, cancelled
      EXPECT_EQ(dialogs_->Requests().last().title, QStringLiteral("Save file")) << name;
      EXPECT_EQ(Cell(grid, 1, 1).trimmed(), typed) << name;
      EXPECT_EQ(spin->value(), order) << name;
      EXPECT_TRUE(w->isVisible()) << name;
    }
    // "Yes" and a name: the typed cell is written and the example comes in.
    QDir files(Home(QStringLiteral("Files")));
    for (const QString& old : files.entryList({QStringLiteral("typed*")})) files.remove(old);
    messages_->Clear();
    dialogs_->Answer({files.filePath(QStringLiteral("typed"))});
    item(c.example)->trigger();
    EXPECT_EQ(messages_->Indices().value(0), 144);
    const QStringList written = files.entryList({QStringLiteral("typed*")});
    ASSERT_EQ(written.size(), 1);
    QFile f(files.filePath(written[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\n7.000000\r\n"));
    EXPECT_NE(Cell(grid, 1, 1).trimmed(), typed);
    // The example's cells go without a question; a typed one after "No".
    messages_->Clear();
    QPointer<QWidget> window(w);
    item(c.close)->trigger();
    EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join(u'|').toStdString();
    EXPECT_TRUE(!window || !window->isVisible());
    testing_support::DeletePendingWindows();
    delete window.data();
    w = Open(QString::fromLatin1(c.windowClass));
    window = w;
    TypeIntoCell(w->findChild<StringGrid*>(QString::fromLatin1(c.grid)), 1, 1, "5");
    messages_->Clear();
    messages_->Answer({MrNo});
    item(c.close)->trigger();
    EXPECT_EQ(messages_->Indices(), QList<int>{144});
    EXPECT_TRUE(!window || !window->isVisible());
    testing_support::DeletePendingWindows();
    delete window.data();
  }
}

// Escape or the close button on the real question keeps the typed cell, the order and the window.
TEST_F(GridTypedValuesTest, EscapeOnTheRealQuestionKeepsTheTypedCells) {
  using How = testing_support::RealMessageBoxes::How;
  for (const GridWindowCase& c : kGridWindows) {
    SCOPED_TRACE(c.windowClass);
    QWidget* w = Open(QString::fromLatin1(c.windowClass));
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<StringGrid*>(QString::fromLatin1(c.grid));
    auto* spin = w->findChild<QSpinBox*>(QString::fromLatin1(c.spin));
    const auto item = [&w](const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); };
    ASSERT_TRUE(grid && spin && item(c.example) && item(c.close));
    const int order = spin->value();
    TypeIntoCell(grid, 1, 1, "7");
    const QString typed = QStringLiteral("7") + DecimalSeparatorChar() + QStringLiteral("000000");
    for (const char* name : {c.example, c.close}) {
      for (const How how : {How::Escape, How::CloseButton}) {
        testing_support::RealMessageBoxes boxes;
        boxes.Answer(how);
        const qsizetype dialogs = dialogs_->Requests().size();
        item(name)->trigger();
        ASSERT_EQ(boxes.Texts().size(), 1) << name;
        EXPECT_EQ(boxes.Texts()[0].trimmed(), "Do you want to save the inputs ?") << name;
        EXPECT_EQ(dialogs_->Requests().size(), dialogs) << name;
        EXPECT_EQ(Cell(grid, 1, 1).trimmed(), typed) << name;
        EXPECT_EQ(spin->value(), order) << name;
        EXPECT_TRUE(w->isVisible()) << name;
      }
    }
    testing_support::RealMessageBoxes boxes;
    boxes.Answer(How::Button, QStringLiteral("&No"));
    QPointer<QWidget> window(w);
    item(c.close)->trigger();
    EXPECT_TRUE(!window || !window->isVisible());
    testing_support::DeletePendingWindows();
    delete window.data();
  }
}

}  // namespace
}  // namespace kv
