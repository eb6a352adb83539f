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

struct GridWindowCase {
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
  const GridWindowCase cases[] = {
      {"TForm15", "Files/typed.lga", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm202", "Files/typed.lkm", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm232", "Files/typed.lue", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm234", "Files/typed.lga", "Speichern1", "Laden1", {"StGd_Links", "StdG_Rechts"}},
      {"TForm33", "Files/typed A.lma", "MatrixAspeichern1", "MatrixAladen1", {"StGd_Oben"}},
      {"TForm33", "Files/typed B.lma", "MatrixBspeichern1", "MatrixBladen1", {"StGd_Unten"}},
      {"TForm82", "Files/typed.ldt", "Speichern1", "Laden1", {"StGd_Det"}},
  };
  for (const bool comma : {true, false}) {
    for (const GridWindowCase& c : cases) {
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
