/*
 * Drives the window for linear sets of equations, and in some tests the other equation windows
 * built on the same grid class, the way a user does, then checks cells, result lines, messages,
 * saved files and printed pages. The shared base fixture records what happened: shown_ names the
 * windows that came up, results_ holds the result lines, listing_ the printed report, messages_
 * and dialogs_ the questions and file dialogs. Answers to questions and file dialogs have to be
 * queued before the action that asks for them, and onModal_ has to be set before the calculation
 * that shows a result window. DecimalComma and Form15 are global, so a test that runs under both
 * separators sets the flag and deletes the old window before it opens the next one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <optional>

#include "algebra/equation_grid.h"
#include "algebra/linear_system_results_view.h"
#include "algebra/linear_system_window.h"
#include "core/decimal_separator.h"
#include "core/numerics/linear_system.h"
#include "core/number_text.h"
#include "support/algebra_window_test.h"
#include "support/system_click.h"

namespace kv {
namespace {

// The bounds of what is drawn on a white image.
QRect InkBounds(const QImage& image) {
  // Starts as a null rectangle, which adds nothing to a union, so an image without any drawing
  // gives a null rectangle back and a single drawn pixel gives a 1 x 1 one.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return ink;
}

// Checks on the drawn pages that every constant (the tenth column) shows its whole text, inside the
// band; gives the number of constants seen.
int CheckConstantsInsideTheBand(const ReportDocument& listing) {
  // The band starts at the left margin, so its right edge on the page is margin plus band width,
  // both in report pixels.
  const int bandRight = MmToReportPixels(listing.setup.marginsMm.left()) + listing.setup.BandWidth();
  const QSize size(listing.setup.PageWidth(), listing.setup.PageHeight());
  int seen = 0;
  for (int p = 0; p < int(listing.pages.size()); ++p) {
    // The page is drawn at scale 1.0, so the rectangles of the placed texts are pixel positions in
    // this image and need no conversion. A new QImage holds undefined pixels, hence the fill with
    // white before drawing.
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      // The inner block ends the painter before the image is read below.
      QPainter painter(&page);
      DrawReportPage(painter, listing, p, 1.0);
    }
    for (const PlacedText& t : listing.pages[size_t(p)].texts) {
      // Blank constants leave no ink to compare and are not counted, so the returned number also
      // tells the caller whether a constant is missing from the listing.
      if (t.itemName != QLatin1String("QRLabel35") || t.text.trimmed().isEmpty()) continue;
      ++seen;
      // The same text is drawn a second time on an empty page, from the same top left corner but
      // with room of 2000 x 200 pixels and no clipping. Its ink is what the constant looks like
      // when nothing cuts it off.
      QImage alone(size, QImage::Format_RGB32);
      alone.fill(Qt::white);
      {
        QPainter painter(&alone);
        painter.setFont(t.font);
        painter.setPen(t.color);
        painter.drawText(QRect(t.rect.topLeft(), QSize(2000, 200)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         t.text);
      }
      const QRect ink = InkBounds(alone);
      // Ink past the right edge of the band means the text is too wide for its place, even if the
      // image itself still has room for it.
      EXPECT_LE(ink.right(), bandRight) << t.text.toStdString();
      // Within the ink's rectangle the real page has to match the lone text pixel for pixel. A
      // clipped digit, or a neighbouring item that runs into the constant, makes the two copies
      // differ.
      EXPECT_TRUE(page.copy(ink) == alone.copy(ink)) << t.text.toStdString();
    }
  }
  return seen;
}

// Adds to the algebra fixture a typed way to open the window and the removal of the global window
// after each test.
class LinearWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  // Form15 outlives the test body, so it is deleted here, before the base class takes down what
  // the window may still use. A test that deleted it already leaves nothing to do.
  void TearDown() override {
    if (Form15) delete Form15.data();
    AlgebraWindowTest::TearDown();
  }
  // Gives null when the window does not open or has another class.
  TForm15* OpenLinear() { return qobject_cast<TForm15*>(Open(QStringLiteral("TForm15"))); }
};

TEST_F(LinearWindowTest, OpensWithZeroGridsOfOrderThree) {
  TForm15* w = OpenLinear();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Linear set of equations"));
  // Row 0 and column 0 carry the headings, so order 3 needs 4 rows and 4 columns, and order 5
  // below needs 6.
  EXPECT_EQ(w->StGd_Links->RowCount(), 4);
  EXPECT_EQ(w->StGd_Links->ColCount(), 4);
  EXPECT_EQ(Cell(w->StGd_Links, 2, 0), QStringLiteral(" a 2"));
  EXPECT_EQ(Cell(w->StGd_Links, 0, 3), QStringLiteral("3"));
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 0), QStringLiteral("b"));
  EXPECT_EQ(Cell(w->StGd_Links, 3, 3), QStringLiteral("      0,000000"));
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 3), QStringLiteral("      0,000000"));
  w->Sp_Anz_Unbekannt->setValue(5);
  EXPECT_EQ(w->StGd_Links->ColCount(), 6);
  // The size used by the numerics is a global that has to follow the order box at once, without a
  // calculation in between.
  EXPECT_EQ(LinearSystemSize, 5);
  EXPECT_EQ(Cell(w->StGd_Links, 5, 5), QStringLiteral("      0,000000"));
}

TEST_F(LinearWindowTest, ExamplesShowTheirResults) {
  TForm15* w = OpenLinear();
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  EXPECT_EQ(shown_, QStringList{QStringLiteral("Form16")});
  // A line with a single space separates the unknowns, so n unknowns give 2n - 1 lines. The
  // results are written with a decimal point even while the cells show a comma.
  EXPECT_EQ(results_,
            (QStringList{" X 1  =  -8.250000", " ", " X 2  =  5.750000", " ", " X 3  =  3.750000"}));
  EXPECT_EQ(Cell(w->StGd_Links, 1, 1), QStringLiteral("     -3,000000"));
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  EXPECT_EQ(results_, (QStringList{" X 1  =  -2.000000", " ", " X 2  =  1.500000"}));
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(LinearWindowTest, TypedCellsAreSolved) {
  TForm15* w = OpenLinear();
  w->Sp_Anz_Unbekannt->setValue(2);
  // 2 x1 = 4, x2 = -1,5
  const struct {
    StringGrid* grid;
    int col, row;
    const char* typed;
  } cells[] = {{w->StGd_Links, 1, 1, "2"},
               {w->StGd_Links, 2, 2, "1"},
               {w->StdG_Rechts, 0, 1, "4"},
               {w->StdG_Rechts, 0, 2, "-1,5"}};
  // Each value goes through the cell's real editor: the cell becomes current, editItem opens the
  // line edit inside the viewport, and Return commits it. The old editor must be gone before the
  // next round, or findChild could return it instead of the new one.
  for (const auto& c : cells) {
    c.grid->setCurrentCell(c.row, c.col);
    c.grid->editItem(c.grid->item(c.row, c.col));
    auto* edit = c.grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();        // the delegate commits the editor through a queued call
    testing_support::DeletePendingWindows();  // the closed editor goes
  }
  // A committed cell is padded to 14 characters: seven places before the separator, the separator
  // and six decimals. For -1,5 that is five spaces and -1,500000.
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 2).size(), 14);
  w->Btn_Berechnen->click();
  EXPECT_EQ(results_, (QStringList{" X 1  =  2.000000", " ", " X 2  =  -1.500000"}));
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 2), QStringLiteral("     -1,500000"));
}

TEST_F(LinearWindowTest, ASmallUnknownKeepsItsDigits) {
  TForm15* w = OpenLinear();
  w->Sp_Anz_Unbekannt->setValue(2);
  // 2 x1 = 4, 800000 x2 = 1: x2 = 0.00000125 (was written 0.000001).
  TypeIntoCell(w->StGd_Links, 1, 1, QStringLiteral("2"));
  TypeIntoCell(w->StGd_Links, 2, 2, QStringLiteral("800000"));
  TypeIntoCell(w->StdG_Rechts, 0, 1, QStringLiteral("4"));
  TypeIntoCell(w->StdG_Rechts, 0, 2, QStringLiteral("1"));
  w->Btn_Berechnen->click();
  EXPECT_EQ(results_, (QStringList{" X 1  =  2.000000", " ", " X 2  =   1.25E-6"}));  // right-aligned in eight places
}

// A small unknown keeps its significant digits, and one that is 0 up to the rounding of the elimination
// reads 0 (references from exact fractions: 3000·x1 = 1 gives 1/3000 = 0.000333333; the system
// 0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 1 with the right side 0.4 1 1.7 has the solution 1, 0, 1).
TEST_F(LinearWindowTest, SmallUnknownsKeepTheirDigitsAndNoiseReadsZero) {
  TForm15* w = OpenLinear();
  const struct {
    QStringList left, right;
    QStringList results;
  } cases[] = {
      {{"3000 0 0", "0 1 0", "0 0 1"}, {"1", "2", "3"},
       {" X 1  =  0.000333333", " ", " X 2  =  2.000000", " ", " X 3  =  3.000000"}},
      {{"0,1 0,2 0,3", "0,4 0,5 0,6", "0,7 0,8 1"}, {"0,4", "1", "1,7"},
       {" X 1  =  1.000000", " ", " X 2  =  0.000000", " ", " X 3  =  1.000000"}},
  };
  for (const auto& c : cases) {
    for (int r = 1; r <= 3; ++r) {
      // One string holds a whole row of coefficients separated by spaces. Grid rows and columns
      // count from 1 because of the headings, the lists from 0, hence the - 1 in the indices.
      const QStringList cells = c.left[r - 1].split(u' ');
      for (int col = 1; col <= 3; ++col) TypeIntoCell(w->StGd_Links, col, r, cells[col - 1]);
      TypeIntoCell(w->StdG_Rechts, 0, r, c.right[r - 1]);
    }
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(results_, c.results);
  }
}

// Nearly singular systems that are regular, typed as a user does (references from mpmath on the typed
// decimals): 1 2 3 / 4 5 6 / 7 8 9.000001 with the right side 6 15 24.000001 has the solution 1, 1, 1;
// 100000 100000 / 100000 100000.000001 with 2 3 has -999999.99998 and 1000000 (the elimination in
// doubles refused it as without an exact result), of which the rounding leaves some five digits
// certain: the lines keep those and read "~".
TEST_F(LinearWindowTest, NearlySingularRegularSystemsAreSolvedToTheirCertainDigits) {
  TForm15* w = OpenLinear();
  // The decimals are typed with a point although the cells show a comma here; the window has to
  // read both.
  const char* left[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9.000001"}};
  const char* right[3] = {"6", "15", "24.000001"};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) TypeIntoCell(w->StGd_Links, c, r, QString::fromLatin1(left[r - 1][c - 1]));
    TypeIntoCell(w->StdG_Rechts, 0, r, QString::fromLatin1(right[r - 1]));
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Indices().isEmpty());
  EXPECT_EQ(results_, (QStringList{" X 1  =  1.000000", " ", " X 2  =  1.000000", " ", " X 3  =  1.000000"}));
}

TEST_F(LinearWindowTest, AnIllConditionedSystemShowsOnlyItsCertainDigits) {
  TForm15* w = OpenLinear();
  w->Sp_Anz_Unbekannt->setValue(2);
  const char* left[2][2] = {{"100000", "100000"}, {"100000", "100000.000001"}};
  const char* right[2] = {"2", "3"};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) TypeIntoCell(w->StGd_Links, c, r, QString::fromLatin1(left[r - 1][c - 1]));
    TypeIntoCell(w->StdG_Rechts, 0, r, QString::fromLatin1(right[r - 1]));
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Indices().isEmpty());
  ASSERT_EQ(results_.size(), 3);
  for (const int line : {0, 2}) {
    const QString text = results_[line];
    EXPECT_TRUE(text.contains(QStringLiteral("  ~  "))) << text.toStdString();
    // What follows the tilde has to be readable as a number again, since the comparison below
    // works on the value and not on the layout of the text.
    const std::optional<Extended> v = ExtendedFromText(text.mid(text.indexOf(u'~') + 1).trimmed());
    ASSERT_TRUE(v) << text.toStdString();
    const Extended truth = line == 0 ? -999999.99998L : 1000000.0L;
    // The digits shown are right: the value is the truth rounded to the five or so it keeps.
    EXPECT_LE(std::fabs(*v - truth), 5e-5L * std::fabs(truth)) << text.toStdString();
    // Six zeros after the point would claim digits that the rounding does not bear out.
    EXPECT_FALSE(text.contains(QStringLiteral(".000000"))) << text.toStdString();
  }
}

TEST_F(LinearWindowTest, SingularSystemsGiveMessage77AndNoResults) {
  TForm15* w = OpenLinear();
  // The fresh grids are all zero, which is singular as well. This click only runs that case; its
  // message is cleared below before the checked one.
  w->Btn_Berechnen->click();
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  shown_.clear();
  messages_->Clear();
  // Row 2 becomes a copy of row 1, so two rows of the matrix are linearly dependent and the
  // determinant is 0. The lists were cleared before, so what is checked below comes from the
  // second click alone.
  for (int c = 1; c <= 3; ++c) w->StGd_Links->SetCells(c, 2, Cell(w->StGd_Links, c, 1));
  w->Btn_Berechnen->click();
  EXPECT_EQ(messages_->Indices(), QList<int>{77});
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("linear")));
  EXPECT_TRUE(shown_.isEmpty());
  // The refused calculation leaves the cells as they were, here the copied -3.
  EXPECT_EQ(Cell(w->StGd_Links, 1, 2), QStringLiteral("     -3,000000"));
}

TEST_F(LinearWindowTest, PrintMenuOfTheResultsFollowsTheOrder) {
  TForm15* w = OpenLinear();
  bool printEnabled = false;
  // The state of the menu is read while the result window is up, because it is not available after
  // the calculation returns.
  onModal_ = [&](QWidget* window) {
    if (auto* results = qobject_cast<TForm16*>(window)) printEnabled = results->Drucken2->isEnabled();
  };
  // Order 8 is the largest that can be printed in this pair and 9 the first that cannot. Going
  // from 9 down to 8 also shows that the menu is enabled again after it was disabled.
  for (const auto& [order, enabled] : {std::pair{9, false}, std::pair{8, true}}) {
    messages_->Answer({MrNo});  // the new order drops the diagonal typed before
    w->Sp_Anz_Unbekannt->setValue(order);
    // If the question about the typed cells were answered otherwise, the old order would stay and
    // the loop would check the wrong case, so the order is asserted first.
    ASSERT_EQ(w->Sp_Anz_Unbekannt->value(), order);
    // Ones on the diagonal make a regular system of any order; with a right side of zeros its
    // solution is 0 throughout. Without them the calculation would end in message 77 and show no
    // results.
    for (int i = 1; i <= order; ++i) w->StGd_Links->SetCells(i, i, QStringLiteral("      1,000000"));
    w->Btn_Berechnen->click();
    EXPECT_EQ(printEnabled, enabled) << order;
  }
}

TEST_F(LinearWindowTest, PrintPreviewListsTheSystemAndItsResults) {
  TForm15* w = OpenLinear();
  onModal_ = [](QWidget* window) {
    if (auto* results = qobject_cast<TForm16*>(window)) results->Item(QStringLiteral("Drucken1"))->trigger();
  };
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  const QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Linear set of equations"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral(" Order of the system: 3")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" LINEAR SET OF EQUATIONS")));
  EXPECT_TRUE(texts.contains(QStringLiteral("      -3,000000")));
  EXPECT_TRUE(texts.contains(QStringLiteral("  = ")));
  EXPECT_TRUE(texts.contains(QStringLiteral("  X 1  =  -8.250000")));
  // The print columns are global lists that are filled for the listing; they have to be empty
  // again once the result window has closed.
  for (const QStringList& column : EquationPrintColumns) EXPECT_TRUE(column.isEmpty());
}

TEST_F(LinearWindowTest, ListingShowsEveryConstantWholeInsideTheBand) {
  // Each calculation in this test prints at once: the result window's print command runs while the
  // window is up and leaves the report in listing_.
  onModal_ = [](QWidget* window) {
    if (auto* results = qobject_cast<TForm16*>(window)) results->Item(QStringLiteral("Drucken1"))->trigger();
  };
  const QString s = DecimalComma ? QStringLiteral(",") : QStringLiteral(".");
  // The cells' whole range: a sign or digit and six digits before the separator, six after it.
  const QStringList constants = {"      4" + s + "000000", "-999999" + s + "999999", "9999999" + s + "999999",
                                 "     -0" + s + "000001"};
  for (const char* windowClass : {"TForm15", "TForm202", "TForm232"}) {
    auto* w = qobject_cast<EquationGridWindow*>(Open(QString::fromLatin1(windowClass)));
    ASSERT_NE(w, nullptr) << windowClass;
    w->Item(QStringLiteral("Beispiel1"))->trigger();
    // Each row below the heading has one constant, so the count has to be the row count less one.
    // This also catches a listing without any constants, in which the checks inside the helper
    // would never run.
    EXPECT_EQ(CheckConstantsInsideTheBand(listing_), w->StdG_Rechts->RowCount() - 1) << windowClass;
    // The constants repeat after four rows: row 1 takes the first, row 5 would take the first
    // again. In a grid of three rows the last one is not used.
    for (int r = 1; r < w->StdG_Rechts->RowCount(); ++r)
      w->StdG_Rechts->SetCells(0, r, constants[(r - 1) % constants.size()]);
    // Emptied so that the second check cannot pass on the pages of the example when the new
    // calculation prints nothing.
    listing_ = {};
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->Btn_Berechnen->mapTo(w, w->Btn_Berechnen->rect().center()));
    EXPECT_EQ(CheckConstantsInsideTheBand(listing_), w->StdG_Rechts->RowCount() - 1) << windowClass;
    delete w;
  }
}

TEST_F(LinearWindowTest, SavedFileLoadsBackAndBadFilesChangeNothing) {
  // The file is written with decimal points and CRLF under both separators; only the cells on the
  // screen change with the setting.
  for (const bool comma : {true, false}) {
    DecimalComma = comma;
    if (Form15) delete Form15.data();
    TForm15* w = OpenLinear();
    w->Item(QStringLiteral("Beispiel1"))->trigger();
    const QString file = Home(QStringLiteral("Files/t.lga"));
    dialogs_->Answer({file});
    w->Item(QStringLiteral("Speichern1"))->trigger();
    const QByteArray saved = Bytes(QStringLiteral("Files/t.lga"));
    // The file begins with the order on two lines, then come the coefficients row by row, one to a
    // line, and the constants last.
    EXPECT_TRUE(saved.startsWith("3\r\n3\r\n-3.000000\r\n-1.000000\r\n"));
    EXPECT_EQ(dialogs_->Requests().last().title, QStringLiteral("Save file"));
    EXPECT_EQ(dialogs_->Requests().last().folder, Home(QStringLiteral("Files")));

    // Another order than the saved one, so that order 3 and its values can only come back from the
    // file.
    w->Sp_Anz_Unbekannt->setValue(5);
    dialogs_->Answer({file});
    w->Item(QStringLiteral("Laden1"))->trigger();
    EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 3);
    EXPECT_EQ(w->StGd_Links->ColCount(), 4);
    const QString sep = comma ? QStringLiteral(",") : QStringLiteral(".");
    EXPECT_EQ(Cell(w->StGd_Links, 1, 1), "     -3" + sep + "000000");
    EXPECT_EQ(Cell(w->StdG_Rechts, 0, 3), "      3" + sep + "000000");

    // Saved again over the old file (Yes to message 26): the same bytes.
    messages_->Clear();
    dialogs_->Answer({file});
    w->Item(QStringLiteral("Speichern1"))->trigger();
    EXPECT_EQ(messages_->Indices(), QList<int>{26});
    EXPECT_EQ(Bytes(QStringLiteral("Files/t.lga")), saved);

    QByteArray bad = saved;
    bad.replace("-1.000000", "-1.0x0000");
    Put(QStringLiteral("Files/bad.lga"), bad);
    w->Sp_Anz_Unbekannt->setValue(4);
    // A value set after the order change counts as typed, so the load asks message 144 first. It
    // also marks the grid: a load that wrote cells before it found the bad line would overwrite
    // this 7.
    w->StGd_Links->SetCells(1, 1, QStringLiteral("      7") + sep + "000000");
    messages_->Clear();
    messages_->Answer({MrNo});  // the typed 7 need not be saved first
    dialogs_->Answer({Home(QStringLiteral("Files/bad.lga"))});
    w->Item(QStringLiteral("Laden1"))->trigger();
    // Two messages in this order: the question about the typed cell, then the refusal of the file.
    ASSERT_EQ(messages_->Texts().size(), 2);
    EXPECT_EQ(messages_->Indices().first(), 144);
    EXPECT_TRUE(messages_->Texts().last().contains(QStringLiteral("bad.lga")));
    EXPECT_TRUE(messages_->Texts().last().contains(QStringLiteral("line 4")));
    EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 4);
    EXPECT_EQ(Cell(w->StGd_Links, 1, 1), QStringLiteral("      7") + sep + "000000");

    // Cancelling changes nothing.
    w->Item(QStringLiteral("Laden1"))->trigger();
    EXPECT_EQ(Cell(w->StGd_Links, 1, 1), QStringLiteral("      7") + sep + "000000");
  }
}

TEST_F(LinearWindowTest, ACellWithoutANumberIsRefusedInEveryEquationWindow) {
  for (const char* windowClass : {"TForm15", "TForm202", "TForm232", "TForm234"}) {
    // The windows share this base class, so one loop reaches the grids, the button and the note
    // about empty cells in all of them.
    auto* w = qobject_cast<EquationGridWindow*>(Open(QString::fromLatin1(windowClass)));
    ASSERT_NE(w, nullptr) << windowClass;
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(w->Lbl_EmptyCell->isVisibleTo(w)) << windowClass;
    EXPECT_EQ(w->Lbl_EmptyCell->text(), QStringLiteral("An empty cell counts as 0."));
    w->Item(QStringLiteral("Beispiel1"))->trigger();
    ASSERT_EQ(shown_.size(), 1) << windowClass;
    // Kept to show below that the refused calculation does not touch the last results.
    const QStringList results = results_;
    shown_.clear();
    messages_->Clear();
    // A lone minus sign is neither empty nor a number, so it must not be taken as 0.
    TypeIntoCell(w->StGd_Links, 2, 2, QStringLiteral("-"));
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    ASSERT_EQ(messages_->Texts().size(), 1) << windowClass;
    EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("is not a valid floating point value")))
        << messages_->Texts().first().toStdString();
    EXPECT_TRUE(IsRefusedCell(w->StGd_Links, 2, 2)) << windowClass;
    EXPECT_TRUE(shown_.isEmpty()) << windowClass;
    EXPECT_EQ(results_, results) << windowClass;
    delete w;
  }
}

TEST_F(LinearWindowTest, SaveRefusesACellWithoutANumberAndOpenReadsBackWhatSaveWrote) {
  for (const bool comma : {true, false}) {
    DecimalComma = comma;
    if (Form15) delete Form15.data();
    TForm15* w = OpenLinear();
    QApplication::setActiveWindow(w);
    w->Item(QStringLiteral("Beispiel1"))->trigger();
    const QString file = Home(QStringLiteral("Files/t.lga"));
    // The previous pass of the loop left this file behind; without the removal the check that a
    // refused save writes nothing would fail in the second pass.
    QFile::remove(file);
    TypeIntoCell(w->StGd_Links, 3, 1, QStringLiteral("-"));
    messages_->Clear();
    const qsizetype dialogs = dialogs_->Requests().size();
    w->Item(QStringLiteral("Speichern1"))->trigger();
    ASSERT_EQ(messages_->Texts().size(), 1);
    EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("is not a valid floating point value")));
    EXPECT_TRUE(IsRefusedCell(w->StGd_Links, 3, 1));
    // The cells are checked before the save dialog opens, so a refusal costs the user no file
    // name.
    EXPECT_EQ(dialogs_->Requests().size(), dialogs);
    EXPECT_FALSE(QFile::exists(file));

    // An emptied cell counts as 0 and is saved as an empty line.
    TypeIntoCell(w->StGd_Links, 3, 1, QStringLiteral("0"));
    // The result with a typed 0 is the reference for the emptied cell and for the cells loaded
    // from the file.
    w->Btn_Berechnen->click();
    const QStringList withZero = results_;
    TypeIntoCell(w->StGd_Links, 3, 1, QString());
    messages_->Clear();
    w->Btn_Berechnen->click();
    EXPECT_TRUE(messages_->Requests().isEmpty());
    EXPECT_EQ(results_, withZero);
    dialogs_->Answer({file});
    w->Item(QStringLiteral("Speichern1"))->trigger();
    // The empty cell keeps its own line, the third coefficient. If it were left out, each later
    // value would move up by one place.
    EXPECT_TRUE(
        Bytes(QStringLiteral("Files/t.lga")).startsWith("3\r\n3\r\n-3.000000\r\n-1.000000\r\n\r\n3.000000\r\n"));
    const QStringList saved = GridValueCells(w->StGd_Links) + GridValueCells(w->StdG_Rechts);

    w->Sp_Anz_Unbekannt->setValue(5);
    messages_->Clear();
    dialogs_->Answer({file});
    w->Item(QStringLiteral("Laden1"))->trigger();
    EXPECT_TRUE(messages_->Requests().isEmpty());
    const QStringList loaded = GridValueCells(w->StGd_Links) + GridValueCells(w->StdG_Rechts);
    ASSERT_EQ(loaded.size(), saved.size());
    // Blank cells are compared only as blank, because the number of spaces in them may differ
    // after loading; the others have to agree character for character.
    for (qsizetype i = 0; i < saved.size(); ++i) {
      if (BlankCellText(saved[i]))
        EXPECT_TRUE(BlankCellText(loaded[i])) << i;
      else
        EXPECT_EQ(loaded[i], saved[i]) << i;
    }
    w->Btn_Berechnen->click();
    EXPECT_EQ(results_, withZero);
  }
}

TEST_F(LinearWindowTest, OrderTwentyFileRestoresEveryValue) {
  TForm15* w = OpenLinear();
  w->Sp_Anz_Unbekannt->setValue(20);
  for (int r = 1; r <= 20; ++r) {
    // Each coefficient is different, from 101,5 in row 1, column 1 to 2020,5 in row 20, column 20,
    // so a swapped or shifted cell cannot go unnoticed.
    for (int c = 1; c <= 20; ++c) w->StGd_Links->SetCells(c, r, QStringLiteral("%1,5").arg(r * 100 + c));
    w->StdG_Rechts->SetCells(0, r, QStringLiteral("-%1,25").arg(r));
  }
  const QString file = Home(QStringLiteral("Files/twenty.lga"));
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  // Shrinking to order 2 drops nearly all the cells, so the values counted below have to come from
  // the file.
  w->Sp_Anz_Unbekannt->setValue(2);
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Laden1"))->trigger();
  ASSERT_EQ(w->StGd_Links->ColCount(), 21);
  int restored = 0;
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 20; ++c)
      restored += Cell(w->StGd_Links, c, r).trimmed() == QStringLiteral("%1,500000").arg(r * 100 + c);
  // 20 x 20 coefficients. The cells were set with one decimal and come back padded to six.
  EXPECT_EQ(restored, 400);
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 20), QStringLiteral("    -20,250000"));
}

// A system of 25 equations is not cut to the 20 the window takes (that would solve another system): the
// file is refused with its name, and the grids keep their order and values.
TEST_F(LinearWindowTest, OrderAboveTheRangeIsRefusedAndTheGridsStay) {
  TForm15* w = OpenLinear();
  const int order = w->Sp_Anz_Unbekannt->value();
  const QString first = Cell(w->StGd_Links, 1, 1);
  QByteArray file = "25\r\n25\r\n";
  for (int i = 0; i < 25 * 25 + 25; ++i) file += QByteArray::number(i) + ".5\r\n";
  Put(QStringLiteral("Files/big.lga"), file);
  dialogs_->Answer({Home(QStringLiteral("Files/big.lga"))});
  w->Item(QStringLiteral("Laden1"))->trigger();
  ASSERT_EQ(messages_->Texts().size(), 1);
  EXPECT_TRUE(messages_->Texts()[0].contains(
      QStringLiteral("The file big.lga could not be loaded: line 1 is not valid (this window takes 2 to 20)")))
      << messages_->Texts()[0].toStdString();
  EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), order);
  EXPECT_EQ(w->StGd_Links->ColCount(), order + 1);
  EXPECT_EQ(Cell(w->StGd_Links, 1, 1), first);
}

TEST_F(LinearWindowTest, LoadedValuesShowInTheLayoutOfTheCells) {
  // A file written by hand: a decimal comma, an integer, a short and a long fraction.
  Put(QStringLiteral("Files/hand.lga"), "2\r\n2\r\n1,5\r\n-2\r\n0.25\r\n-0,125\r\n3\r\n12.3456789\r\n");
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    if (Form15) delete Form15.data();
    TForm15* w = OpenLinear();
    dialogs_->Answer({Home(QStringLiteral("Files/hand.lga"))});
    w->Item(QStringLiteral("Laden1"))->trigger();
    const QString s = comma ? QStringLiteral(",") : QStringLiteral(".");
    // Read in the order of the file: the first row, the second row, then the constants. Shorter
    // fractions are filled up to six decimals, while 12.3456789 keeps its seven and is longer by
    // one character, so the separator stays in its column.
    const QStringList shown = {Cell(w->StGd_Links, 1, 1), Cell(w->StGd_Links, 2, 1), Cell(w->StGd_Links, 1, 2),
                               Cell(w->StGd_Links, 2, 2), Cell(w->StdG_Rechts, 0, 1), Cell(w->StdG_Rechts, 0, 2)};
    EXPECT_EQ(shown, (QStringList{"      1" + s + "500000", "     -2" + s + "000000", "      0" + s + "250000",
                                  "     -0" + s + "125000", "      3" + s + "000000", "     12" + s + "3456789"}))
        << comma;
    // A click into the grid aligns it: the loaded cells stay as they are.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      w->StGd_Links->viewport()->mapTo(w, w->StGd_Links->visualItemRect(w->StGd_Links->item(1, 1)).center()));
    EXPECT_EQ(Cell(w->StGd_Links, 1, 1), "      1" + s + "500000") << comma;
    EXPECT_EQ(Cell(w->StdG_Rechts, 0, 2), "     12" + s + "3456789") << comma;
    testing_support::DeletePendingWindows();
  }
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

// Values beyond what a cell takes (here beyond 64 bits) are refused with the file and line named: the
// cells could neither show nor take them, and the grids keep what they held.
TEST_F(LinearWindowTest, ValuesBeyondTheCellsAreRefused) {
  Put(QStringLiteral("Files/huge.lga"), "2\r\n2\r\n1e19\r\n-1e19\r\n12345678901234567890\r\n1\r\n2\r\n3\r\n");
  DecimalComma = false;
  TForm15* w = OpenLinear();
  const QString first = Cell(w->StGd_Links, 1, 1);
  dialogs_->Answer({Home(QStringLiteral("Files/huge.lga"))});
  w->Item(QStringLiteral("Laden1"))->trigger();
  ASSERT_EQ(messages_->Texts().size(), 1);
  EXPECT_TRUE(messages_->Texts()[0].contains(QStringLiteral(
      "The file huge.lga could not be loaded: line 3 is not valid (a cell takes -999999.999999 to 9999999.999999)")))
      << messages_->Texts()[0].toStdString();
  EXPECT_EQ(Cell(w->StGd_Links, 1, 1), first);
}

TEST_F(LinearWindowTest, ArrowKeysRealignTheGrids) {
  TForm15* w = OpenLinear();
  // Spaces after the number and missing decimals are what the realignment has to remove and fill
  // up.
  w->StGd_Links->SetCells(1, 1, QStringLiteral("      2,5     "));
  QTest::keyClick(w->StGd_Links, Qt::Key_Down);
  EXPECT_EQ(Cell(w->StGd_Links, 1, 1), QStringLiteral("      2,500000"));
}

TEST_F(LinearWindowTest, TabRunsThroughTheValueCellsOnly) {
  TForm15* w = OpenLinear();
  StringGrid* grid = w->StGd_Links;
  w->activateWindow();
  grid->setFocus();
  grid->setCurrentCell(1, 1);
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QSet<QPoint> visited;
    // Nine steps are one full round through the 3 x 3 value cells. Each cell is visited once and
    // the last step is back at the start, forwards with Tab and backwards with Shift+Tab.
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(w->windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      QCoreApplication::processEvents();  // the closed editor commits through a queued call
      const QPoint cell(grid->currentColumn(), grid->currentRow());
      // Column 0 and row 0 are headings, which the keys have to skip when they wrap from one row
      // to the next.
      EXPECT_GE(cell.x(), 1) << i;
      EXPECT_GE(cell.y(), 1) << i;
      visited << cell;
    }
    EXPECT_EQ(visited.size(), 9) << key;
    EXPECT_EQ(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(1, 1)) << key;
  }
  testing_support::DeletePendingWindows();
}

TEST_F(LinearWindowTest, FailedWriteKeepsTheOldFile) {
  TForm15* w = OpenLinear();
  // The folder part x of this path is created as a plain file on the next line, so t.lga cannot be
  // opened there for writing, whatever rights the test runs with. The dialog answer is only used
  // once the save command asks for a name.
  dialogs_->Answer({Home(QStringLiteral("missing-folder/x/t.lga"))});
  Put(QStringLiteral("missing-folder/x"), "a file where the folder should be");
  w->Item(QStringLiteral("Speichern1"))->trigger();
  EXPECT_EQ(messages_->Indices(), QList<int>{187});
}

}  // namespace
}  // namespace kv
