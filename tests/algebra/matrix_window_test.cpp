#include <gtest/gtest.h>

#include <QKeySequence>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <utility>

#include "algebra/matrix_result_window.h"
#include "algebra/matrix_window.h"
#include "platform/mask_edit.h"
#include "reports/listing_sources.h"
#include "support/algebra_window_test.h"
#include "support/failing_disk.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class MatricesWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    if (Form34) delete Form34.data();
    if (Form33) delete Form33.data();
    AlgebraWindowTest::TearDown();
  }
  TForm33* OpenMatrices() { return qobject_cast<TForm33*>(Open(QStringLiteral("TForm33"))); }
  static QStringList Rows(const StringGrid* grid, int n) {
    QStringList rows;
    for (int r = 1; r <= n; ++r) {
      QStringList row;
      for (int c = 1; c <= n; ++c) row << grid->Cells(c, r).trimmed();
      rows << row.join(u' ');
    }
    return rows;
  }
  // Runs a calculation with `op`; `inResult` acts in the result window.
  void CalculateWith(TForm33* w, const char* op, const std::function<void(TForm34*)>& inResult) {
    w->Cb_Operation->setCurrentText(QString::fromLatin1(op));
    onModal_ = [&](QWidget* window) {
      if (auto* result = qobject_cast<TForm34*>(window)) inResult(result);
    };
    w->Btn_Berechnen->click();
  }
};

TEST_F(MatricesWindowTest, OpensWithZeroMatricesOfOrderThree) {
  TForm33* w = OpenMatrices();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(766, 500));
  EXPECT_EQ(w->StGd_Oben->ColCount(), 4);
  EXPECT_EQ(Cell(w->StGd_Oben, 2, 0), QStringLiteral("2"));
  EXPECT_EQ(Cell(w->StGd_Unten, 0, 3), QStringLiteral("3"));
  EXPECT_EQ(Cell(w->StGd_Unten, 3, 3), QStringLiteral("      0,000000"));
  EXPECT_EQ(w->Ed_Faktor1->Text(), QStringLiteral("      1,000"));
  EXPECT_EQ(w->Ed_Faktor2->Text(), QStringLiteral("      1,000"));
  EXPECT_EQ(w->Cb_Operation->currentText(), QStringLiteral("+"));
  EXPECT_FALSE(w->Item(QStringLiteral("Beispiel21"))->isEnabled());
  w->Sp_Anz_Unbekannt->setValue(1);
  EXPECT_FALSE(w->Btn_Trans1->isEnabled());
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("0"));
}

TEST_F(MatricesWindowTest, ExampleCombinationsShowTheirDeterminants) {
  TForm33* w = OpenMatrices();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("-8"));
  EXPECT_EQ(w->Lbl_Det_2->text(), QStringLiteral("8"));
  EXPECT_EQ(Cell(w->StGd_Oben, 1, 1), QStringLiteral("     -3,000000"));
  const struct {
    const char* op;
    QStringList rows;
    const char* det;
  } cases[] = {
      {"+",
       {"-2,000000 4,000000 -2,000000", "3,000000 6,000000 4,000000", "6,000000 6,000000 7,000000"},
       "12"},
      {"-", {"-4,000000 -6,000000 -6,000000", "3,000000 0,000000 0,000000", "2,000000 0,000000 3,000000"}, "54"},
      {"*",
       {"-11,000000 -30,000000 -16,000000", "7,000000 30,000000 16,000000", "14,000000 44,000000 24,000000"},
       "-64"}};
  for (const auto& c : cases) {
    QStringList rows;
    QString det;
    CalculateWith(w, c.op, [&](TForm34* result) {
      rows = Rows(result->StGd_Ergebnis, 3);
      det = result->Lbl_Det_1->text();
      result->Btn_Fertig->click();
    });
    EXPECT_EQ(rows, c.rows) << c.op;
    EXPECT_EQ(det, QString::fromLatin1(c.det)) << c.op;
  }
  // Cancelled: A and B as they were.
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("-8"));
  EXPECT_EQ(w->Lbl_Det_2->text(), QStringLiteral("8"));
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

// The result grid only shows the result: a click on its current cell opens no editor and a typed digit
// changes no cell.
TEST_F(MatricesWindowTest, TheResultGridTakesNoTyping) {
  TForm33* w = OpenMatrices();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  QStringList before, after;
  bool editorShown = true;
  CalculateWith(w, "+", [&](TForm34* result) {
    result->show();
    result->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(result->windowHandle()));
    StringGrid* grid = result->StGd_Ergebnis;
    before = Rows(grid, 3);
    const QPoint cell = grid->visualItemRect(grid->item(1, 1)).center();
    for (int click = 0; click < 2; ++click) {
      testing_support::ClickThroughWindow(grid->viewport(), cell);
      QCoreApplication::processEvents();
    }
    editorShown = false;
    for (const QLineEdit* edit : grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
      editorShown = editorShown || edit->isVisible();
    QTest::keyClick(result->windowHandle(), '9');
    QTest::keyClick(result->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    after = Rows(grid, 3);
    result->Btn_Fertig->click();
  });
  EXPECT_FALSE(editorShown);
  EXPECT_EQ(after, before);
  EXPECT_EQ(before.value(0), QStringLiteral("-2,000000 4,000000 -2,000000"));
}

TEST_F(MatricesWindowTest, InvertAndUseMakeTheInverseOfCTheNewA) {
  TForm33* w = OpenMatrices();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  QString det;
  CalculateWith(w, "*", [&](TForm34* result) {
    result->Btn_Invers_Res->click();
    det = result->Lbl_Det_1->text();
    result->Btn_Uebernehmen->click();
  });
  EXPECT_EQ(det, QStringLiteral("-0,01563"));
  EXPECT_EQ(Cell(w->StGd_Oben, 1, 1), QStringLiteral("     -0,250000"));
  EXPECT_EQ(Rows(w->StGd_Unten, 3), QStringList(3, QStringLiteral("0,000000 0,000000 0,000000")));
  EXPECT_EQ(w->Lbl_Det_2->text(), QStringLiteral("0"));
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("-0,01563"));
}

TEST_F(MatricesWindowTest, InversionOfAWritesCellTextsOrRefuses) {
  TForm33* w = OpenMatrices();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  w->Item(QStringLiteral("Beispiel31"))->trigger();
  EXPECT_EQ(Cell(w->StGd_Oben, 1, 1), QStringLiteral("     -1,125000"));
  EXPECT_EQ(Cell(w->StGd_Oben, 2, 1), QStringLiteral("      0,875000"));
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("-0,125"));

  // Two equal rows: message 87, nothing changes.
  for (int c = 1; c <= 3; ++c) w->StGd_Unten->SetCells(c, 2, Cell(w->StGd_Unten, c, 1));
  const QStringList before = Rows(w->StGd_Unten, 3);
  w->Btn_Invers_2->click();
  EXPECT_EQ(messages_->Indices(), QList<int>{87});
  EXPECT_EQ(Rows(w->StGd_Unten, 3), before);

  // An inverse with an entry of 10000000 or more writes no cell and names the first one.
  messages_->Clear();
  messages_->Answer({MrNo});  // B's changed rows go with the new order
  w->Sp_Anz_Unbekannt->setValue(2);
  ASSERT_EQ(w->Sp_Anz_Unbekannt->value(), 2);
  messages_->Clear();
  w->StGd_Oben->SetCells(1, 1, QStringLiteral("      3,000000"));
  w->StGd_Oben->SetCells(2, 1, QStringLiteral("      1,000000"));
  w->StGd_Oben->SetCells(1, 2, QStringLiteral("      1,000000"));
  w->StGd_Oben->SetCells(2, 2, QStringLiteral("      0,333333"));
  w->Btn_Invers_1->click();
  ASSERT_EQ(messages_->Indices(), QList<int>{46});
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("in cell [2/2] too small")));
  EXPECT_EQ(Cell(w->StGd_Oben, 1, 1), QStringLiteral("      3,000000"));
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("0"));
}

TEST_F(MatricesWindowTest, UseRefusesValuesOutsideTheCellRange) {
  TForm33* w = OpenMatrices();
  w->Sp_Anz_Unbekannt->setValue(2);
  w->StGd_Oben->SetCells(1, 1, QStringLiteral("9000000,000000"));
  w->StGd_Unten->SetCells(1, 1, QStringLiteral("9000000,000000"));
  w->StGd_Unten->SetCells(2, 1, QStringLiteral("      5,000000"));
  CalculateWith(w, "+", [&](TForm34* result) { result->Btn_Uebernehmen->click(); });
  ASSERT_EQ(messages_->Indices(), QList<int>{46});
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("in cell [1/1] too great")));
  EXPECT_EQ(Cell(w->StGd_Oben, 1, 1), QStringLiteral("9000000,000000"));
  EXPECT_EQ(Cell(w->StGd_Unten, 2, 1), QStringLiteral("      5,000000"));
}

TEST_F(MatricesWindowTest, ACellWithoutANumberIsRefusedByTheCommandsButNotByAClick) {
  TForm33* w = OpenMatrices();
  QApplication::setActiveWindow(w);
  EXPECT_TRUE(w->Lbl_EmptyCell->isVisibleTo(w));
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  TypeIntoCell(w->StGd_Oben, 2, 3, QStringLiteral("-"));
  const QStringList a = Rows(w->StGd_Oben, 3);
  // A click into the grid while the user types asks nothing and keeps the determinant.
  const QRect cell = w->StGd_Oben->visualItemRect(w->StGd_Oben->item(1, 1));
  testing_support::ClickThroughWindow(w->StGd_Oben->viewport(), cell.center());
  EXPECT_TRUE(messages_->Requests().isEmpty());
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("-8"));

  const struct {
    const char* command;
    std::function<void()> run;
  } commands[] = {
      {"Calculate", [w] { testing_support::ClickThroughWindow(w->Btn_Berechnen); }},
      {"Inverse", [w] { testing_support::ClickThroughWindow(w->Btn_Invers_1); }},
      {"Save", [this, w] {
         dialogs_->Answer({Home(QStringLiteral("Files/a.lma"))});
         w->Item(QStringLiteral("MatrixAspeichern1"))->trigger();
       }},
  };
  for (const auto& c : commands) {
    messages_->Clear();
    shown_.clear();
    c.run();
    ASSERT_EQ(messages_->Texts().size(), 1) << c.command;
    EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("is not a valid floating point value")))
        << c.command;
    EXPECT_TRUE(IsRefusedCell(w->StGd_Oben, 2, 3)) << c.command;
    EXPECT_TRUE(shown_.isEmpty()) << c.command;
    EXPECT_EQ(Rows(w->StGd_Oben, 3), a) << c.command;
    EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("-8")) << c.command;
  }
  EXPECT_FALSE(QFile::exists(Home(QStringLiteral("Files/a.lma"))));
}

// Both transpose buttons keep letters of their own through "Restore" and back.
TEST_F(MatricesWindowTest, TheTransposeButtonsKeepDistinctLetters) {
  TForm33* w = OpenMatrices();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  for (const char* shown : {"Restore", "Transpose"}) {
    w->Btn_Trans1->click();
    EXPECT_EQ(QString(w->Btn_Trans1->text()).remove(u'&'), QLatin1String(shown));
    const QKeySequence first = QKeySequence::mnemonic(w->Btn_Trans1->text());
    const QKeySequence second = QKeySequence::mnemonic(w->Btn_Trans2->text());
    EXPECT_FALSE(first.isEmpty()) << shown;
    EXPECT_FALSE(second.isEmpty()) << shown;
    EXPECT_NE(first, second) << shown;
  }
}

TEST_F(MatricesWindowTest, ReportListsMatricesOperationAndHistory) {
  TForm33* w = OpenMatrices();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  CalculateWith(w, "*", [&](TForm34* result) {
    result->Btn_Trans->click();
    result->Btn_Trans->click();
    EXPECT_EQ(QString(result->Btn_Trans->text()).remove(u'&'), QStringLiteral("Transpose"));
    EXPECT_FALSE(QKeySequence::mnemonic(result->Btn_Trans->text()).isEmpty());
    result->Item(QStringLiteral("Drucken1"))->trigger();
  });
  const QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Matrices"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral(" MATRIX A")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" MATRIX B")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" OPERATION: 1*A*1*B")));
  EXPECT_EQ(texts.count(QStringLiteral(" Transpose Matrix C")), 2);
  EXPECT_TRUE(texts.contains(QStringLiteral(" DETERMINANT: det C = -64")));
  EXPECT_TRUE(texts.contains(QStringLiteral("      -11,000000")));
  for (const QStringList& column : MatrixPrintColumns) EXPECT_TRUE(column.isEmpty());
}

TEST_F(MatricesWindowTest, MatrixFilesSaveAndLoadIntoEitherGrid) {
  TForm33* w = OpenMatrices();
  w->Sp_Anz_Unbekannt->setValue(2);
  w->StGd_Oben->SetCells(1, 1, QStringLiteral("      1,5     "));
  w->StGd_Oben->SetCells(2, 1, QStringLiteral("     -2,      "));
  w->StGd_Oben->SetCells(2, 2, QStringLiteral("3      ,      "));
  const QString file = Home(QStringLiteral("Files/a.lma"));
  dialogs_->Answer({file});
  w->Item(QStringLiteral("MatrixAspeichern1"))->trigger();
  EXPECT_EQ(Bytes(QStringLiteral("Files/a.lma")),
            QByteArray("2\r\n2\r\n1.500000\r\n-2.000000\r\n0.000000\r\n3.000000\r\n"));
  Put(QStringLiteral("Files/b.lma"), "2\r\n2\r\n1.500000\r\n-2.000000\r\n0.000000\r\n3.000000\r\n");
  dialogs_->Answer({Home(QStringLiteral("Files/b.lma"))});
  w->Item(QStringLiteral("MatrixBladen1"))->trigger();
  EXPECT_EQ(Rows(w->StGd_Unten, 2), (QStringList{"1,500000 -2,000000", "0,000000 3,000000"}));
  EXPECT_EQ(Cell(w->StGd_Unten, 1, 1), QStringLiteral("      1,500000"));
  EXPECT_EQ(w->Lbl_Det_2->text(), QStringLiteral("4,5"));  // 1.5 * 3
  dialogs_->Answer({Home(QStringLiteral("Files/b.lma"))});
  w->Item(QStringLiteral("MatrixBspeichern1"))->trigger();
  EXPECT_EQ(Bytes(QStringLiteral("Files/b.lma")),
            QByteArray("2\r\n2\r\n1.500000\r\n-2.000000\r\n0.000000\r\n3.000000\r\n"));
}

// File › Load Matrix A or B fills its own grid; the other keeps what the user typed while the order stays.
// A file of another order asks about the other matrix's typed values first: "Yes" with a cancelled save
// dialog keeps both matrices and the order, "No" sets the order and both grids start afresh.
TEST_F(MatricesWindowTest, LoadingOneMatrixKeepsTheOtherOfTheSameOrder) {
  struct Case {
    const char* item;
    bool intoB;
  };
  const Case cases[] = {{"MatrixBladen1", true}, {"MatrixAladen1", false}};
  Put(QStringLiteral("Files/two.lma"), "2\r\n2\r\n1.500000\r\n-2.000000\r\n0.000000\r\n3.000000\r\n");
  Put(QStringLiteral("Files/three.lma"),
      "3\r\n3\r\n1\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n0\r\n4\r\n");
  for (const Case& c : cases) {
    TForm33* w = OpenMatrices();
    w->Sp_Anz_Unbekannt->setValue(2);
    StringGrid* typed = c.intoB ? w->StGd_Oben : w->StGd_Unten;
    StringGrid* loaded = c.intoB ? w->StGd_Unten : w->StGd_Oben;
    TypeIntoCell(typed, 1, 1, "7");
    TypeIntoCell(typed, 2, 2, "5");
    dialogs_->Answer({Home(QStringLiteral("Files/two.lma"))});
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(Rows(loaded, 2), (QStringList{"1,500000 -2,000000", "0,000000 3,000000"})) << c.item;
    EXPECT_EQ(Rows(typed, 2), (QStringList{"7,000000 0,000000", "0,000000 5,000000"})) << c.item;
    // det of the loaded matrix 1.5 * 3 = 4.5
    EXPECT_EQ((c.intoB ? w->Lbl_Det_2 : w->Lbl_Det_1)->text(), QStringLiteral("4,5")) << c.item;
    messages_->Clear();
    const qsizetype dialogsBefore = dialogs_->Requests().size();
    dialogs_->Answer({Home(QStringLiteral("Files/three.lma"))});  // then the save dialog is cancelled
    w->Item(QString::fromLatin1(c.item))->trigger();
    ASSERT_EQ(messages_->Texts().size(), 1) << c.item;
    EXPECT_TRUE(messages_->Texts()[0].startsWith(c.intoB ? "Matrix A is emptied: the order becomes 3."
                                                          : "Matrix B is emptied: the order becomes 3."))
        << messages_->Texts()[0].toStdString();
    EXPECT_EQ(dialogs_->Requests().size(), dialogsBefore + 2) << c.item;  // Open and the save dialog
    EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 2) << c.item;
    EXPECT_EQ(Rows(loaded, 2), (QStringList{"1,500000 -2,000000", "0,000000 3,000000"})) << c.item;
    EXPECT_EQ(Rows(typed, 2), (QStringList{"7,000000 0,000000", "0,000000 5,000000"})) << c.item;
    messages_->Clear();
    messages_->Answer({MrNo});
    dialogs_->Answer({Home(QStringLiteral("Files/three.lma"))});
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(messages_->Texts().size(), 1) << c.item;
    EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 3) << c.item;
    EXPECT_EQ(Rows(loaded, 3), (QStringList{"1,000000 0,000000 0,000000", "0,000000 2,000000 0,000000",
                                           "0,000000 0,000000 4,000000"}))
        << c.item;
    EXPECT_EQ(Rows(typed, 3).join(u' ').count(QStringLiteral("0,000000")), 9) << c.item;
    delete Form33.data();
  }
}

// File › Load Matrix A or B asks about the typed values of the matrix it replaces before the open dialog:
// "Yes" with a cancelled save dialog and a box left without an answer keep it; "No" loads the file.
TEST_F(MatricesWindowTest, LoadingAMatrixAsksAboutTheTypedValuesItReplaces) {
  Put(QStringLiteral("Files/two.lma"), "3\r\n3\r\n1\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n0\r\n4\r\n");
  const QStringList typed{"7,000000 0,000000 0,000000", "0,000000 0,000000 0,000000", "0,000000 0,000000 0,000000"};
  for (const bool intoB : {false, true}) {
    SCOPED_TRACE(intoB ? "B" : "A");
    TForm33* w = OpenMatrices();
    StringGrid* grid = intoB ? w->StGd_Unten : w->StGd_Oben;
    TypeIntoCell(grid, 1, 1, "7");
    QAction* load = w->Item(intoB ? QStringLiteral("MatrixBladen1") : QStringLiteral("MatrixAladen1"));
    const QString question = intoB ? QStringLiteral("The file replaces matrix B.\nDo you want to save matrix B ?")
                                   : QStringLiteral("The file replaces matrix A.\nDo you want to save matrix A ?");
    for (const int answer : {int(MrYes), int(MrNone)}) {
      messages_->Clear();
      messages_->Answer({answer});
      const qsizetype dialogs = dialogs_->Requests().size();
      load->trigger();  // Yes: the save dialog is cancelled
      EXPECT_EQ(messages_->Texts(), QStringList{question}) << answer;
      ASSERT_EQ(dialogs_->Requests().size(), dialogs + (answer == MrYes ? 1 : 0)) << answer;
      if (answer == MrYes) {
        EXPECT_EQ(dialogs_->Requests().last().title, QStringLiteral("Save file"));
      }
      EXPECT_EQ(Rows(grid, 3), typed) << answer;
    }
    messages_->Clear();
    messages_->Answer({MrNo});
    dialogs_->Answer({Home(QStringLiteral("Files/two.lma"))});
    load->trigger();
    EXPECT_EQ(messages_->Texts(), QStringList{question});
    EXPECT_EQ(Rows(grid, 3), (QStringList{"1,000000 0,000000 0,000000", "0,000000 2,000000 0,000000",
                                          "0,000000 0,000000 4,000000"}));
    // What the file put there goes without a question.
    messages_->Clear();
    dialogs_->Answer({Home(QStringLiteral("Files/two.lma"))});
    load->trigger();
    EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join(u'|').toStdString();
    delete Form33.data();
  }
}

// A save that the disk refuses names the file and the reason, keeps the old file and leaves the matrix
// unsaved, so Close still asks about it.
TEST_F(MatricesWindowTest, AFailedSaveNamesTheFileAndTheReason) {
  TForm33* w = OpenMatrices();
  TypeIntoCell(w->StGd_Oben, 1, 1, "7");
  Put(QStringLiteral("Files/a.lma"), "old");
  const QString file = Home(QStringLiteral("Files/a.lma"));
  for (const testing_support::DiskFailure failure :
       {testing_support::DiskFailure::WriteError, testing_support::DiskFailure::RenameError}) {
    SCOPED_TRACE(testing_support::DiskFailureName(failure));
    messages_->Clear();
    dialogs_->Answer({file});
    {
      testing_support::ScopedDiskFailure disk(failure, 100);
      w->Item(QStringLiteral("MatrixAspeichern1"))->trigger();
    }
    EXPECT_EQ(messages_->Indices(), (QList<int>{26, 187}));  // overwrite?, then the failure
    const QString text = messages_->Texts().value(1);
    EXPECT_TRUE(text.contains(QStringLiteral("File could not be written !"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Reason: Input/output error"))) << text.toStdString();
    EXPECT_EQ(Bytes(QStringLiteral("Files/a.lma")), QByteArray("old"));
  }
  messages_->Clear();
  messages_->Answer({MrNo});
  w->Item(QStringLiteral("Schliee3n1"))->trigger();
  EXPECT_EQ(messages_->Texts().size(), 1);
  EXPECT_TRUE(messages_->Texts().value(0).endsWith("Do you want to save matrix A ?"));
}

// Close, a new order and the example matrices ask before typed values of A or B go: "Yes" with a
// cancelled save dialog keeps them (and the order), "No" lets the command go on. The example's values
// and what a command of the window made of them are nothing typed.
TEST_F(MatricesWindowTest, TypedValuesAreAskedAboutBeforeTheyGo) {
  TForm33* w = OpenMatrices();
  TypeIntoCell(w->StGd_Unten, 2, 1, "4");
  const QStringList typed{"0,000000 4,000000 0,000000", "0,000000 0,000000 0,000000", "0,000000 0,000000 0,000000"};
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Close", [w] { w->Item(QStringLiteral("Schliee3n1"))->trigger(); }},
      {"Order", [w] { w->Sp_Anz_Unbekannt->setValue(4); }},
      {"Example", [w] { w->Item(QStringLiteral("Beispiell11"))->trigger(); }}};
  for (const auto& [name, command] : commands) {
    messages_->Clear();
    const qsizetype dialogsBefore = dialogs_->Requests().size();
    command();
    ASSERT_EQ(messages_->Texts().size(), 1) << name;
    EXPECT_TRUE(messages_->Texts()[0].endsWith("Do you want to save matrix B ?")) << name;
    EXPECT_EQ(dialogs_->Requests().size(), dialogsBefore + 1) << name;  // the save dialog, cancelled
    EXPECT_EQ(Rows(w->StGd_Unten, 3), typed) << name;
    EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 3) << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
  messages_->Clear();
  messages_->Answer({MrNo});
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(messages_->Texts().size(), 1);
  EXPECT_EQ(Rows(w->StGd_Unten, 3), (QStringList{"1,000000 5,000000 2,000000", "0,000000 3,000000 2,000000",
                                                 "2,000000 3,000000 2,000000"}));
  w->Item(QStringLiteral("Beispiel21"))->trigger();  // transposes A
  messages_->Clear();
  w->Item(QStringLiteral("Schliee3n1"))->trigger();
  EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join(u'|').toStdString();
  EXPECT_FALSE(w->isVisible());
}

// A typed matrix whose first pivot is small: its determinant label shows the exact value of the typed
// decimals (references from exact fractions), as does the result window's for C = A + B.
TEST_F(MatricesWindowTest, ASmallFirstPivotKeepsTheDeterminantsDigits) {
  TForm33* w = OpenMatrices();
  w->Sp_Anz_Unbekannt->setValue(4);
  const QStringList rows = {"0,000001 1 1 1", "10 10 10 20", "10 10 20 10", "10 20 10 10"};
  for (int r = 1; r <= 4; ++r) {
    const QStringList cells = rows[r - 1].split(u' ');
    for (int c = 1; c <= 4; ++c) TypeIntoCell(w->StGd_Oben, c, r, cells[c - 1]);
  }
  testing_support::ClickThroughWindow(w->StGd_Oben->viewport());
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("2999,996"));
  // B = 0, so C = A + B is A again.
  QString det;
  CalculateWith(w, "+", [&](TForm34* result) {
    det = result->Lbl_Det_1->text();
    result->Btn_Fertig->click();
  });
  EXPECT_EQ(det, QStringLiteral("2999,996"));
}

// A determinant that is not 0 but smaller than the five decimals keeps its digits: the Hilbert matrix
// with the six decimals a cell takes (reference from exact fractions: 3.239680462123623398E-12).
TEST_F(MatricesWindowTest, ASmallDeterminantIsNotShownAsZero) {
  TForm33* w = OpenMatrices();
  w->Sp_Anz_Unbekannt->setValue(5);
  const QStringList rows = {"1 0,5 0,333333 0,25 0,2", "0,5 0,333333 0,25 0,2 0,166667",
                            "0,333333 0,25 0,2 0,166667 0,142857", "0,25 0,2 0,166667 0,142857 0,125",
                            "0,2 0,166667 0,142857 0,125 0,111111"};
  for (int r = 1; r <= 5; ++r) {
    const QStringList cells = rows[r - 1].split(u' ');
    for (int c = 1; c <= 5; ++c) TypeIntoCell(w->StGd_Oben, c, r, cells[c - 1]);
  }
  testing_support::ClickThroughWindow(w->StGd_Oben->viewport());
  EXPECT_EQ(w->Lbl_Det_1->text(), QStringLiteral("3,23968046212362E-12"));
  // B is 0 and singular: its 0 stays.
  testing_support::ClickThroughWindow(w->StGd_Unten->viewport());
  EXPECT_EQ(w->Lbl_Det_2->text(), QStringLiteral("0"));
}

// The determinant of an inverse keeps its significant digits: the exact determinants of the cells the
// inverses show (references from exact fractions: 0.033333·0.1·0.1 = 0.00033333, 0.0001·0.00005·0.2 =
// 1E-9, 1000·500 = 500000).
TEST_F(MatricesWindowTest, TheInversesDeterminantKeepsItsDigits) {
  TForm33* w = OpenMatrices();
  const struct {
    QStringList rows;
    const char* det;
    const char* inverseDet;
  } cases[] = {
      {{"30 0 0", "0 10 0", "0 0 10"}, "3000", "0,000333333333333333"},
      {{"10000 0 0", "0 20000 0", "0 0 5"}, "1000000000", "1E-9"},
      {{"0,001 0 0", "0 0,002 0", "0 0 1"}, "2E-6", "500000"},
      // 1 / 1701000 = 5.878894767783657E-7, not the determinant of the rounded cells (5.88007E-7).
      {{"3000 0 0", "0 0,000081 0", "0 0 7000000"}, "1701000", "5,87889476778366E-7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.join(u'|').toStdString());
    for (int r = 1; r <= 3; ++r) {
      const QStringList cells = c.rows[r - 1].split(u' ');
      for (int col = 1; col <= 3; ++col) TypeIntoCell(w->StGd_Oben, col, r, cells[col - 1]);
    }
    testing_support::ClickThroughWindow(w->StGd_Oben->viewport());
    EXPECT_EQ(w->Lbl_Det_1->text(), QString::fromLatin1(c.det));
    testing_support::ClickThroughWindow(w->Btn_Invers_1);
    EXPECT_EQ(w->Lbl_Det_1->text(), QString::fromLatin1(c.inverseDet));
  }
}

// The inverse's cells hold the entries' own six decimals and four significant digits of a small one;
// what the exchange steps leave of a 0 stays 0 (references from exact fractions: 1/3000, 1/0.000081 =
// 12345.679012345679; the second inverse is 34/385, -16/35, 4/5 | 158/385, 8/35, -2/5 | -30/77, 10/7, 0,
// whose last entry the double steps leave as 3.97E-17).
TEST_F(MatricesWindowTest, TheInversesCellsKeepTheDigitsOfTheirEntries) {
  TForm33* w = OpenMatrices();
  const struct {
    QStringList rows;
    QStringList inverse;
  } cases[] = {
      {{"3000 0 0", "0 0,000081 0", "0 0 1"},
       {"3,333E-4 0,000000 0,000000", "0,000000 12345,679012 0,000000", "0,000000 0,000000 1,000000"}},
      {{"1,1 2,2 0", "0,3 0,6 0,7", "1,3 0,1 0,4"},
       {"0,088312 -0,457143 0,800000", "0,410390 0,228571 -0,400000", "-0,389610 1,428571 0,000000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.join(u'|').toStdString());
    for (int r = 1; r <= 3; ++r) {
      const QStringList cells = c.rows[r - 1].split(u' ');
      for (int col = 1; col <= 3; ++col) TypeIntoCell(w->StGd_Oben, col, r, cells[col - 1]);
    }
    testing_support::ClickThroughWindow(w->StGd_Oben->viewport());
    testing_support::ClickThroughWindow(w->Btn_Invers_1);
    EXPECT_TRUE(messages_->Requests().isEmpty()) << messages_->Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(w->StGd_Oben, 3), c.inverse);
    // The separator keeps its column.
    EXPECT_EQ(Cell(w->StGd_Oben, 1, 1).indexOf(u','), 7);
  }
}

// A result cell keeps the digits of its value: 0.0001 · 0.0001 is 1E-8, not 0.000000; 3 · 0.3 - 0.9, which
// the factors' extended binary values leave as 5.4E-20, is 0.
TEST_F(MatricesWindowTest, ResultCellsKeepSmallValuesAndDropNoise) {
  TForm33* w = OpenMatrices();
  w->Sp_Anz_Unbekannt->setValue(2);
  const auto typeMatrices = [&](const QStringList& a, const QStringList& b) {
    for (int r = 1; r <= 2; ++r)
      for (int col = 1; col <= 2; ++col) {
        TypeIntoCell(w->StGd_Oben, col, r, a[r - 1].split(u' ')[col - 1]);
        TypeIntoCell(w->StGd_Unten, col, r, b[r - 1].split(u' ')[col - 1]);
      }
    testing_support::ClickThroughWindow(w->StGd_Oben->viewport());
  };
  const auto result = [&](const char* op) {
    QStringList rows;
    CalculateWith(w, op, [&](TForm34* shown) {
      rows = Rows(shown->StGd_Ergebnis, 2);
      shown->Btn_Fertig->click();
    });
    return rows;
  };
  typeMatrices({"0,0001 0,1", "0 1234,5678"}, {"0,0001 0,2", "0 0,3"});
  // (0.0001·0.0001, 0.0001·0.2 + 0.1·0.3 | 0, 1234.5678·0.3)
  EXPECT_EQ(result("*"), QStringList({"1E-8 0,030020", "0,000000 370,370340"}));
  typeMatrices({"0,3 0,1", "0 1234,5678"}, {"0,9 0,2", "0 0,3"});
  QApplication::setActiveWindow(w);  // as the user's click on it does, after the result window
  testing_support::TypeIntoField(w->Ed_Faktor1, QStringLiteral("3"), w->Ed_Faktor2);
  testing_support::TypeIntoField(w->Ed_Faktor2, QStringLiteral("-1"), w->Ed_Faktor1);
  ASSERT_EQ(w->Ed_Faktor1->Text().trimmed(), QStringLiteral("3,000"));
  ASSERT_EQ(w->Ed_Faktor2->Text().trimmed(), QStringLiteral("-1,000"));
  EXPECT_EQ(result("+"), QStringList({"0,000000 0,100000", "0,000000 3703,403400"}));
}

}  // namespace
}  // namespace kv
