// The files of the equation, matrix and determinant windows fed from what their grid cells take: typed
// into the cells, saved through the window's menu and opened through it with the same values; a comma
// typed into a cell where the point is the separator.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

#include "algebra/algebra_window.h"
#include "algebra/equation_files.h"
#include "algebra/equation_grid.h"
#include "core/decimal_separator.h"
#include "platform/string_grid.h"
#include "support/algebra_window_test.h"

namespace kv {
namespace {

struct GridFileCase {
  const char* windowClass;
  const char* file;
  const char* save;
  const char* load;
  QStringList grids;  // the grids the file holds
};

class EquationFileRoundTripTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    for (QWidget* w : windows_)
      if (w) delete w;
    AlgebraWindowTest::TearDown();
  }
  AlgebraWindow* OpenWindow(const char* windowClass) {
    auto* w = qobject_cast<AlgebraWindow*>(Open(QString::fromLatin1(windowClass)));
    windows_ << w;
    return w;
  }
  static QStringList Cells(const QWidget* w, const QStringList& grids) {
    QStringList cells;
    for (const QString& name : grids) cells << GridValueCells(w->findChild<StringGrid*>(name));
    return cells;
  }
  // The value the cell shows as a number (an empty cell: 0), in the window's separator.
  static QString Value(const QString& cell) {
    const std::optional<Extended> v = ShownCellNumber(cell);
    return v ? QString::number(double(*v), 'g', 15) : "<" + cell + ">";
  }

  QList<QPointer<QWidget>> windows_;
};

TEST_F(EquationFileRoundTripTest, EveryGridWindowOpensTheValuesItSaved) {
  const GridFileCase cases[] = {
      {"TForm15", "Files/typed.lga", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm202", "Files/typed.lkm", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm232", "Files/typed.lue", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm234", "Files/typed.lga", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm33", "Files/typed A.lma", "MatrixAspeichern1", "MatrixAladen1", {"StGd_Oben"}},
      {"TForm33", "Files/typed B.lma", "MatrixBspeichern1", "MatrixBladen1", {"StGd_Unten"}},
      {"TForm82", "Files/typed.ldt", "Speichern1", "Laden1", {"StGd_Det"}},
  };
  for (const bool comma : {true, false}) {
    for (const GridFileCase& c : cases) {
      SCOPED_TRACE(std::string(c.windowClass) + " " + c.file + (comma ? " comma" : " point"));
      DecimalComma = comma;
      AlgebraWindow* w = OpenWindow(c.windowClass);
      ASSERT_NE(w, nullptr);
      const QString sep = QString(DecimalSeparatorChar());
      // The widest values the cell mask takes, negatives, the smallest step, an emptied cell.
      const QStringList typed = {"-99999" + sep + "999999", "999999" + sep + "999999", "-0" + sep + "000001", "",
                                 "12" + sep + "5"};
      int n = 0;
      for (const QString& name : c.grids) {
        StringGrid* grid = w->findChild<StringGrid*>(name);
        ASSERT_NE(grid, nullptr);
        for (int r = 1; r < grid->RowCount(); ++r)
          for (int col = FirstValueColumn(grid); col < grid->ColCount(); ++col)
            TypeIntoCell(grid, col, r, typed[n++ % typed.size()]);
      }
      const QStringList saved = Cells(w, c.grids);
      QFile::remove(Home(c.file));
      messages_->Clear();
      dialogs_->Answer({Home(c.file)});
      w->Item(QString::fromLatin1(c.save))->trigger();
      ASSERT_TRUE(messages_->Requests().isEmpty()) << messages_->Texts().join('|').toStdString();
      for (const QString& name : c.grids) ZeroNumberGrids({w->findChild<StringGrid*>(name)});
      dialogs_->Answer({Home(c.file)});
      w->Item(QString::fromLatin1(c.load))->trigger();
      EXPECT_TRUE(messages_->Requests().isEmpty()) << messages_->Texts().join('|').toStdString();
      const QStringList loaded = Cells(w, c.grids);
      ASSERT_EQ(loaded.size(), saved.size());
      for (qsizetype i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(Value(loaded[i]).toStdString(), Value(saved[i]).toStdString()) << i;
        EXPECT_EQ(BlankCellText(loaded[i]), BlankCellText(saved[i])) << i;
      }
      delete w;
    }
  }
}

struct RefusedFileCase {
  const char* windowClass;
  const char* file;
  const char* load;
  const char* grid;
  QStringList counts;  // the two count lines; the values follow as the kind asks for them
  EquationFileKind kind;
  QString value;   // every value line
  int badLine;
  const char* why;
};

// The value lines a file of `kind` with these count lines holds.
int ValueLines(EquationFileKind kind, int first, int second) {
  switch (kind) {
    case EquationFileKind::Linear: return first * first + first;
    case EquationFileKind::Complex: return 4 * first * first;
    case EquationFileKind::Overdetermined: return second * first + second;
    case EquationFileKind::Matrix: return first * first;
  }
  return 0;
}

// A file asking for an order the window's spin edits do not take, or holding a value no cell takes
// (beyond -999999.999999 to 9999999.999999), is refused with the file and its line named; the grids keep
// what they held. The widest orders and values load.
TEST_F(EquationFileRoundTripTest, EveryGridWindowRefusesOrdersAndValuesItCannotHold) {
  using K = EquationFileKind;
  const RefusedFileCase cases[] = {
      {"TForm15", "Files/big.lga", "Laden1", "StGd_Links", {"21", "21"}, K::Linear, "1", 1, "this window takes 2 to"},
      {"TForm15", "Files/one.lga", "Laden1", "StGd_Links", {"1", "1"}, K::Linear, "1", 1, "this window takes 2 to"},
      {"TForm15", "Files/far.lga", "Laden1", "StGd_Links", {"2", "2"}, K::Linear, "1e300", 3, "a cell takes"},
      {"TForm234", "Files/low.lga", "Laden1", "StGd_Links", {"2", "2"}, K::Linear, "-1000000", 3, "a cell takes"},
      {"TForm202", "Files/big.lkm", "Laden1", "StGd_Links", {"30", "30"}, K::Complex, "1", 1, "this window takes 2 to"},
      {"TForm202", "Files/far.lkm", "Laden1", "StGd_Links", {"2", "2"}, K::Complex, "10000000", 3, "a cell takes"},
      {"TForm232", "Files/wide.lue", "Laden1", "StGd_Links", {"4", "3"}, K::Overdetermined, "1", 2, "this window takes 4 to 20"},
      {"TForm232", "Files/tall.lue", "Laden1", "StGd_Links", {"2", "21"}, K::Overdetermined, "1", 2, "this window takes 2 to 20"},
      {"TForm33", "Files/big.lma", "MatrixAladen1", "StGd_Oben", {"11", "11"}, K::Matrix, "1", 1, "this window takes 1 to 10"},
      {"TForm33", "Files/far.lma", "MatrixBladen1", "StGd_Unten", {"2", "2"}, K::Matrix, "1E7", 3, "a cell takes"},
      {"TForm82", "Files/one.ldt", "Laden1", "StGd_Det", {"1", "1"}, K::Matrix, "1", 1, "this window takes 2 to 10"},
      {"TForm82", "Files/big.ldt", "Laden1", "StGd_Det", {"12", "12"}, K::Matrix, "1", 1, "this window takes 2 to 10"},
  };
  for (const RefusedFileCase& c : cases) {
    SCOPED_TRACE(std::string(c.windowClass) + " " + c.file);
    AlgebraWindow* w = OpenWindow(c.windowClass);
    ASSERT_NE(w, nullptr);
    StringGrid* grid = w->findChild<StringGrid*>(QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr);
    TypeIntoCell(grid, FirstValueColumn(grid), 1, "7");
    // Open aligns the cells before it reads the file; the values stay.
    QStringList before;
    for (const QString& cell : Cells(w, {QString::fromLatin1(c.grid)})) before << Value(cell);
    const int lines = ValueLines(c.kind, c.counts[0].toInt(), c.counts[1].toInt());
    Put(QString::fromLatin1(c.file), (c.counts + QStringList(lines, c.value)).join("\r\n").toLatin1() + "\r\n");
    messages_->Clear();
    messages_->Answer({MrNo});
    dialogs_->Answer({Home(QString::fromLatin1(c.file))});
    w->Item(QString::fromLatin1(c.load))->trigger();
    // The question about the typed 7 (No: Load goes on without saving them), then the refusal.
    QStringList said;
    for (const MessageBoxRequest& r : messages_->Requests())
      if (!(r.buttons & MbYes)) said << r.text;
    ASSERT_EQ(said.size(), 1) << messages_->Texts().join('|').toStdString();
    const QString text = said[0];
    EXPECT_TRUE(text.contains(QStringLiteral("The file %1 could not be loaded: line %2 is not valid")
                                  .arg(QString::fromLatin1(c.file).section(u'/', -1))
                                  .arg(c.badLine)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1StringView(c.why))) << text.toStdString();
    QStringList after;
    for (const QString& cell : Cells(w, {QString::fromLatin1(c.grid)})) after << Value(cell);
    EXPECT_EQ(after, before);
    EXPECT_EQ(before.value(0), "7");
    delete w;
  }
  // The widest order and the widest values a cell takes open.
  AlgebraWindow* w = OpenWindow("TForm82");
  Put("Files/edge.ldt", (QStringList{"10", "10", "-999999.999999", "9999999.999999"} + QStringList(98, "0"))
                            .join("\r\n")
                            .toLatin1());
  messages_->Clear();
  dialogs_->Answer({Home("Files/edge.ldt")});
  w->Item("Laden1")->trigger();
  EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join('|').toStdString();
  EXPECT_EQ(w->findChild<QSpinBox*>("Sp_Anz_Unbekannt")->value(), 10);
  delete w;
}

// A "," typed where the point is the separator stands for the point.
TEST_F(EquationFileRoundTripTest, ACommaTypedIntoACellIsTheDecimalSeparator) {
  for (const bool comma : {false}) {
    DecimalComma = comma;
    auto* w = OpenWindow("TForm15");
    ASSERT_NE(w, nullptr);
    w->findChild<QSpinBox*>("Sp_Anz_Unbekannt")->setValue(2);
    StringGrid* left = w->findChild<StringGrid*>("StGd_Links");
    StringGrid* right = w->findChild<StringGrid*>("StdG_Rechts");
    const QString other = comma ? "." : ",";
    // 2 x1 = -12.5, 0.5 x2 = 1
    TypeIntoCell(left, 1, 1, "2");
    TypeIntoCell(left, 2, 2, "0" + other + "5");
    TypeIntoCell(right, 0, 1, "-12" + other + "5");
    TypeIntoCell(right, 0, 2, "1");
    EXPECT_EQ(Value(Cell(right, 0, 1)).toStdString(), "-12.5");
    EXPECT_EQ(Value(Cell(left, 2, 2)).toStdString(), "0.5");
    w->findChild<QPushButton*>("Btn_Berechnen")->click();
    EXPECT_EQ(results_.join('|').toStdString(), " X 1  =  -6.250000| | X 2  =  2.000000");
    delete w;
  }
}

}  // namespace
}  // namespace kv
