/*
 * Tests the table and sheet reports of TForm21 by registering temporary print modes and reading
 * the texts a run lays out. The fixture replaces the preview window with a hook that records each
 * report's document, so no window is needed. A print command creates Form21, fills the shared
 * ReportList variables through the mode's steps, runs the report and releases the form again.
 * Because the form, the lists and the mode registry are global, ScopedPrintMode and the fixture's
 * set-up and tear-down keep tests apart. The remaining tests check the cell texts, the design
 * layout and the registry directly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

// Mode numbers no real print mode of the report window uses.
constexpr quint8 kTableMode = 201;
constexpr quint8 kCellFormsMode = 202;
constexpr quint8 kFormulaListMode = 203;
constexpr quint8 kLabelsMode = 204;
constexpr quint8 kSheetMode = 205;
constexpr quint8 kNoRowMode = 206;  // never registered
constexpr quint8 kRep3Mode = 207;
constexpr quint8 kRep3OnceMode = 208;
constexpr quint8 kChangingMode = 209;
constexpr quint8 kFailingFillMode = 210;

// Placed texts carry page coordinates while labels are designed in band coordinates, so expected
// positions add these margins.
const int kMarginLeft = MmToReportPixels(10.0);
const int kMarginTop = MmToReportPixels(10.0);

// Objects released with deleteLater go away when their DeferredDelete event is delivered. No event
// loop runs between the steps of a test, so the events are sent by hand; the null receiver covers
// all objects of this thread.
void FlushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What a run laid out, one line per placed text, to compare two runs.
QStringList Describe(const ReportDocument& doc) {
  // Page, name, text and rectangle go into each line in the order of placement, so two runs
  // compare equal only if they agree in all of these. Fonts and alignment are not part of it.
  QStringList lines;
  for (size_t p = 0; p < doc.pages.size(); ++p)
    for (const PlacedText& t : doc.pages[p].texts)
      lines << QStringLiteral("%1|%2|%3|%4,%5,%6,%7")
                   .arg(p)
                   .arg(t.itemName, t.text)
                   .arg(t.rect.left())
                   .arg(t.rect.top())
                   .arg(t.rect.width())
                   .arg(t.rect.height());
  return lines;
}

// An item that was switched off or does not exist gives an empty list, so callers can use this to
// check absence too.
QStringList TextsOf(const ReportDocument& doc, const QString& itemName) {
  QStringList texts;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == itemName) texts << t.text;
  return texts;
}

// Repeated names fall together, so this answers which items were printed; how often is left to
// Count.
QSet<QString> PrintedNames(const ReportPage& page) {
  QSet<QString> names;
  for (const PlacedText& t : page.texts) names.insert(t.itemName);
  return names;
}

class Form21Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Stands in for the preview window. The test's own onPreview_ runs first, while Form21 and its
    // lists are still filled, and the document is recorded after it. If onPreview_ throws, the
    // preview is counted but no document is kept.
    oldHook_ = SetReportPreviewHook([this](Report& report) {
      ++previews_;
      previewed_ = report.name;
      if (onPreview_) onPreview_(report);
      documents_.push_back(report.Run());
    });
  }

  void TearDown() override {
    // The hook captures this fixture, so it is taken out before anything else is torn down.
    SetReportPreviewHook(std::move(oldHook_));
    // Some tests create the form without previewing it, so it can still exist here; deleting a
    // null pointer does nothing.
    delete Form21.data();
    FlushDeferredDeletes();
    ResetSharedState();
  }

  // A print command as the topic windows issue it; returns what the preview showed.
  ReportDocument PrintCommand(quint8 mode, ReportKind kind) {
    // Cleared first, so the returned document belongs to this command and an empty one means that
    // the preview did not get as far as its run.
    documents_.clear();
    CreateFormOnceMode(Form21, mode);
    if (!Form21) return {};
    // Form21 is emptied when the preview closes; this second pointer lets a test see when the
    // object itself is gone.
    window_ = Form21.data();
    PreviewReport(Form21, &Form21->ReportOf(kind));
    return documents_.empty() ? ReportDocument{} : documents_.back();
  }

  testing_support::MessageRecorder messages_;
  ReportPreviewHook oldHook_;
  std::function<void(Report&)> onPreview_;
  std::vector<ReportDocument> documents_;
  QPointer<TForm21> window_;
  int previews_ = 0;
  QString previewed_;
};

// A table on Rep_1: one column of `rows` entries in ReportList1, a title and one heading.
PrintModeRow TableRow(const int& rows) {
  PrintModeRow row;
  row.mode = kTableMode;
  // Holds the caller's variable by reference and reads it when the form is filled, so the variable
  // must outlive the registered mode. A literal passed to TableRow would be gone by then.
  row.fill = [&rows](TForm21&) {
    for (int i = 1; i <= rows; ++i) ReportList1 << QStringLiteral("row %1").arg(i);
  };
  row.rowCount = RowsOf(ReportList1);
  row.pageHeader = [](TForm21& form) {
    form.SetCaption("QRLabel1", "Test table");
    form.SetCaption("QRLabel6", "Entry");
    // Switches off the headings and cells this one-column table has no rule for; left on, they
    // would print their design captions.
    form.SetLabelsEnabled({"QRLabel7", "QRLabel8", "QRLabel9", "QRLabel31", "QRLabel32", "QRLabel33",
                           "QRLabel34", "QRLabel35", "QRLabel4", "QRLabel5", "QRLabel10"},
                          false);
  };
  row.c1 = ListCell(ReportList1);
  return row;
}

TEST_F(Form21Test, WindowIsCreatedByThePrintCommandAndEmptiedWhenThePreviewCloses) {
  int rows = 2;
  ScopedPrintMode mode(TableRow(rows));
  // Runs while the preview is open, the one moment at which form, mode and filled lists can be
  // seen together.
  onPreview_ = [](Report&) {
    ASSERT_TRUE(Form21);
    EXPECT_EQ(Form21->objectName(), "Form21");
    EXPECT_EQ(Form21->Mode(), kTableMode);
    EXPECT_EQ(ReportList1, QStringList({"row 1", "row 2"}));
  };
  PrintCommand(kTableMode, ReportKind::Rep_1);
  EXPECT_EQ(previews_, 1);
  EXPECT_EQ(previewed_, "Rep_1");
  EXPECT_TRUE(Form21.isNull());
  EXPECT_TRUE(ReportList1.isEmpty());
  // The variable and the lists are emptied at once, but the object may last until its deferred
  // deletion, so its pointer is checked after the flush.
  FlushDeferredDeletes();
  EXPECT_TRUE(window_.isNull());
}

TEST_F(Form21Test, RowProtocolPrintsOneDetailRowPerEntry) {
  for (const int count : {0, 1, 5}) {
    SCOPED_TRACE(count);
    int rows = count;
    ScopedPrintMode mode(TableRow(rows));
    const ReportDocument doc = PrintCommand(kTableMode, ReportKind::Rep_1);
    // A table with no entries still gives one page with title and footer, just without a detail
    // row.
    ASSERT_EQ(doc.pages.size(), 1u);
    QStringList expected;
    // The leading blank is not in the list entry; the cell rule puts it in front.
    for (int i = 1; i <= count; ++i) expected << QStringLiteral(" row %1").arg(i);
    EXPECT_EQ(TextsOf(doc, "QRLabel2"), expected);
    EXPECT_EQ(doc.pages[0].Count("QRLabel1"), 1);
    EXPECT_EQ(doc.pages[0].Count("QRLabel3"), 1);
    FlushDeferredDeletes();
  }
}

TEST_F(Form21Test, LongTableContinuesOnNextPagesWithHeaderAndNumberedFooter) {
  int rows = 80;
  ScopedPrintMode mode(TableRow(rows));
  const ReportDocument doc = PrintCommand(kTableMode, ReportKind::Rep_1);

  ReportPageSetup setup;
  // Rows that fit between the 113 high page header and the 41 high footer, at 26 a row. The
  // division rounds down, as a row is not split.
  const int perPage = (setup.BandsHeight() - 113 - 41) / 26;
  // Rounds up, so a started page counts as a page: with 34 rows a page, 80 rows would give (80 +
  // 33) / 34 = 3.
  const size_t pages = size_t((rows + perPage - 1) / perPage);
  ASSERT_GT(pages, 1u);
  ASSERT_EQ(doc.pages.size(), pages);

  QStringList cells;
  for (size_t p = 0; p < doc.pages.size(); ++p) {
    SCOPED_TRACE(p);
    const ReportPage& page = doc.pages[p];
    ASSERT_NE(page.Find("QRLabel1"), nullptr);
    EXPECT_EQ(page.Find("QRLabel1")->text, "Test table");
    EXPECT_EQ(page.Find("QRLabel6")->text, "Entry");
    ASSERT_NE(page.Find("QRLabel3"), nullptr);
    EXPECT_EQ(page.Find("QRLabel3")->text, "Page");
    ASSERT_NE(page.Find("QRSysData3"), nullptr);
    EXPECT_EQ(page.Find("QRSysData3")->text, QString::number(p + 1));
    // The first row of every page stands right below the page header.
    ASSERT_NE(page.Find("QRLabel2"), nullptr);
    // Page margin, then the header band of 113, then the label's own offset of 8 in the detail
    // band.
    EXPECT_EQ(page.Find("QRLabel2")->rect.top(), kMarginTop + 113 + 8);
    EXPECT_EQ(page.Find("QRLabel2")->rect.left(), kMarginLeft);
    // The last page may be short, so the full row count is required just of the pages before it.
    if (p + 1 < doc.pages.size()) {
      EXPECT_EQ(page.Count("QRLabel2"), perPage);
    }
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") cells << t.text;
  }
  QStringList expected;
  for (int i = 1; i <= rows; ++i) expected << QStringLiteral(" row %1").arg(i);
  EXPECT_EQ(cells, expected);
}

TEST_F(Form21Test, DecidingListIsChosenWhenThePreviewIsBuilt) {
  bool firstList = true;
  PrintModeRow row;
  row.mode = kTableMode;
  row.fill = [](TForm21&) {
    ReportList1 = {"a", "b", "c"};
    ReportList2 = {"x"};
  };
  // Both rules hold the flag by reference and read it while the report is built. Flipping it
  // between two commands switches from three rows to one without registering the mode again.
  row.rowCount = [&firstList] { return int(firstList ? ReportList1.size() : ReportList2.size()); };
  row.c1 = [&firstList](int r) { return CellText((firstList ? ReportList1 : ReportList2).value(r)); };
  ScopedPrintMode mode(std::move(row));

  EXPECT_EQ(TextsOf(PrintCommand(kTableMode, ReportKind::Rep_1), "QRLabel2"),
            QStringList({" a", " b", " c"}));
  firstList = false;
  // ReportList1 is filled with three entries again, yet one row is printed, because the deciding
  // list is now ReportList2.
  EXPECT_EQ(TextsOf(PrintCommand(kTableMode, ReportKind::Rep_1), "QRLabel2"), QStringList({" x"}));
}

// Plain cells put one blank in front and change nothing else, so percent signs are not taken as
// format codes. The tab-removing form drops the first tab and keeps later ones: "a\tb\tc" becomes
// " ab\tc".
TEST(Form21CellTextTest, CellFormsPrintTheEntryAsStored) {
  struct Case {
    QString entry;
    QString plain, tabRemoved;
  } const cases[] = {
      {"", " ", " "},
      {"50 %", " 50 %", " 50 %"},
      {"%s %d %%", " %s %d %%", " %s %d %%"},
      {"a\tb", " a\tb", " ab"},
      {"a\tb\tc", " a\tb\tc", " ab\tc"},
      {"\t", " \t", " "},
      {" lead ", "  lead ", "  lead "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    EXPECT_EQ(CellText(c.entry), c.plain);
    EXPECT_EQ(TabRemovedText(c.entry), c.tabRemoved);
  }
  // Each entry brings its own leading blank, also an empty one, which is why two blanks stand
  // between 1 and c.
  EXPECT_EQ(JoinedText({"1", "", "c\t%"}), " 1  c\t%");
}

// Each column but the last takes the text up to the next tab, or stays empty when no tab is left,
// and the last column takes the rest. So "a\tb" in three columns gives a, an empty entry and b,
// while a fourth field stays in the last column with its tab. A count of zero or less gives no
// columns.
TEST(Form21CellTextTest, TabCutFillsColumnsFromTheLeft) {
  struct Case {
    QString line;
    int columns;
    QStringList entries;
  } const cases[] = {
      {"a\tb\tc", 3, {"a", "b", "c"}},
      {"a\tb", 3, {"a", "", "b"}},
      {"abc", 3, {"", "", "abc"}},
      {"a\tb\tc\td", 3, {"a", "b", "c\td"}},
      {"a\tb", 1, {"a\tb"}},
      {"", 2, {"", ""}},
      {"a", 0, {}},
      {"a", -3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    EXPECT_EQ(TabCut(c.line, c.columns), c.entries);
  }
}

TEST_F(Form21Test, SpecialCellFormsThroughTheDetailBand) {
  PrintModeRow row;
  row.mode = kCellFormsMode;
  row.fill = [](TForm21&) {
    ReportList1 = {"first\tsecond", "no tab", "x\ty\tz"};
    ReportList2 = {"2a", "", "2c"};
    ReportList3 = {"3a", "3b", "3c"};
    ReportList4 = {"4a", "4b"};  // one entry short
    ReportList5 = {"100 %", "", "tab\tkept"};
  };
  row.rowCount = RowsOf(ReportList1);
  row.c1 = TabRemovedCell(ReportList1);
  // Joins one entry of each list per row. In the third row ReportList4 has no entry left, which
  // prints as a lone blank: " 2c 3c ". The empty second entry of ReportList2 likewise leaves "  3b
  // 4b".
  row.c2 = JoinedCell({&ReportList2, &ReportList3, &ReportList4});
  row.c3 = ListCell(ReportList5);
  ScopedPrintMode mode(std::move(row));

  const ReportDocument doc = PrintCommand(kCellFormsMode, ReportKind::Rep_1);
  EXPECT_EQ(TextsOf(doc, "QRLabel2"), QStringList({" firstsecond", " no tab", " xy\tz"}));
  EXPECT_EQ(TextsOf(doc, "QRLabel4"), QStringList({" 2a 3a 4a", "  3b 4b", " 2c 3c "}));
  EXPECT_EQ(TextsOf(doc, "QRLabel5"), QStringList({" 100 %", " ", " tab\tkept"}));
  // Without a rule the cell keeps its design caption.
  EXPECT_EQ(TextsOf(doc, "QRLabel10"), QStringList({"QRLabel10", "QRLabel10", "QRLabel10"}));
}

TEST_F(Form21Test, FormulaListRowsComeFromTheCallingWindowsListBox) {
  QListWidget* box = new QListWidget;
  box->addItems({"f(x)=x^2", "g(x)=50%*x", ""});
  // Turns null when the list box is deleted, so the rules below see that the calling window's box
  // is gone.
  QPointer<QListWidget> source(box);
  PrintModeRow row;
  row.mode = kFormulaListMode;
  // Passes a function instead of the box itself, so the box is looked up at print time. After the
  // delete the function returns null, and the table prints no rows.
  row.rowCount = RowsOfListBox([&source] { return source.data(); });
  row.c1 = FormulaListCell([&source] { return source.data(); });
  ScopedPrintMode mode(std::move(row));

  EXPECT_EQ(TextsOf(PrintCommand(kFormulaListMode, ReportKind::Rep_1), "QRLabel2"),
            QStringList({" f(x)=x^2", " g(x)=50%*x", " "}));
  delete box;
  EXPECT_TRUE(TextsOf(PrintCommand(kFormulaListMode, ReportKind::Rep_1), "QRLabel2").isEmpty());
}

TEST_F(Form21Test, LabelStatesAndDesignCaptions) {
  PrintModeRow row;
  row.mode = kLabelsMode;
  row.fill = [](TForm21&) { ReportList1 = {"only"}; };
  row.rowCount = RowsOf(ReportList1);
  row.pageHeader = [](TForm21& form) {
    form.SetCaption("QRLabel1",
                    "A title long enough to need more than one line on the page header of the "
                    "table report, so that it wraps inside its label");
    // The header step can switch off labels of other bands too: QRLabel7 is a heading, while
    // QRLabel2 is the first cell of the detail band.
    form.SetLabelsEnabled({"QRLabel7", "QRLabel2"}, false);
    // These labels are off in the design. QRLabel158 is not switched on here, and its absence
    // below shows that it stays off by itself.
    form.SetLabelsEnabled({"QRLabel157", "QRLabel160"}, true);
  };
  ScopedPrintMode mode(std::move(row));

  const ReportDocument doc = PrintCommand(kLabelsMode, ReportKind::Rep_1);
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Count("QRLabel7"), 0);
  EXPECT_EQ(page.Count("QRLabel2"), 0);
  EXPECT_EQ(page.Count("QRLabel158"), 0);
  ASSERT_NE(page.Find("QRLabel6"), nullptr);
  EXPECT_EQ(page.Find("QRLabel6")->text, "QRLabel6");
  ASSERT_NE(page.Find("QRLabel157"), nullptr);
  EXPECT_EQ(page.Find("QRLabel157")->text, "QRLabel157");
  ASSERT_NE(page.Find("QRLabel160"), nullptr);
  // Name and design caption differ for this label: QRLabel160 carries the caption "QRLabel158".
  EXPECT_EQ(page.Find("QRLabel160")->text, "QRLabel158");
  EXPECT_EQ(page.Find("QRLabel160")->rect.topLeft(), QPoint(kMarginLeft + 552, kMarginTop + 32));
  EXPECT_EQ(page.Find("QRLabel4")->text, "QRLabel4");

  const PlacedText* title = page.Find("QRLabel1");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect.width(), 629);
  // A long title keeps its width and grows downwards, so more than the height of 25 shows that it
  // wrapped.
  EXPECT_GT(title->rect.height(), 25);
  EXPECT_EQ(title->alignment, ReportAlignment::Center);
  // Works with twice the centre to stay in whole numbers. QRect::right() is left + width - 1, so
  // left + right + 1 is twice the title's centre; the allowed difference of 1 is half a pixel.
  const int bandCentre2 = 2 * kMarginLeft + ReportPageSetup().BandWidth();
  EXPECT_LE(std::abs(title->rect.left() + title->rect.right() + 1 - bandCentre2), 1);
}

TEST_F(Form21Test, ModeWithoutRowPrintsTheDesignLayout) {
  // Makes sure the mode has no row, because the rest of the test relies on the fallback to the
  // design captions.
  ASSERT_EQ(FindPrintMode(kNoRowMode), nullptr);
  const ReportDocument table = PrintCommand(kNoRowMode, ReportKind::Rep_1);
  ASSERT_EQ(table.pages.size(), 1u);
  EXPECT_EQ(table.pages[0].Find("QRLabel1")->text, "Saved formulae");
  EXPECT_EQ(TextsOf(table, "QRLabel2"), QStringList({"QRLabel2"}));
  EXPECT_EQ(TextsOf(table, "QRLabel157"), QStringList());

  const ReportDocument sheet = PrintCommand(kNoRowMode, ReportKind::Rep_2);
  ASSERT_EQ(sheet.pages.size(), 1u);
  EXPECT_EQ(PrintedNames(sheet.pages[0]), QSet<QString>({"QRLabel21", "QRLabel30", "QRSysData6"}));
  EXPECT_EQ(sheet.pages[0].Find("QRLabel21")->text, "Vector");
}

TEST_F(Form21Test, ResultSheetPrintsOnePageWithTheTitleBandOnce) {
  // The text equals the label's design name apart from letter case, which ResultText takes as not
  // yet computed; the first sheet therefore prints "x = " with nothing after it.
  QLabel result("Lbl_X");
  PrintModeRow row;
  row.mode = kSheetMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [&result](TForm21& form) {
    BeginSheet(form, "Test sheet");
    form.SetCaption("QRLabel26", "a = 1");
    // A caption alone does not print a label: QRLabel27 is not switched on below, so it must be
    // missing from the printed names.
    form.SetCaption("QRLabel27", "captioned but off");
    form.SetCaption("QRLabel28", "x = " + ResultText(&result, "Lbl_x"));
    form.MoveLabel("QRLabel26", 300, 400);
    form.SetLabelFont("QRLabel29", "Symbol", 10, true);
    form.SetCaption("QRLabel29", "s");
    form.SetLabelsEnabled({"QRLabel26", "QRLabel28", "QRLabel29", "QRLabel52", "QRLabel23"}, true);
  };
  ScopedPrintMode mode(std::move(row));

  // Takes just the mode number; the report to show, Rep_2, comes from the mode's row.
  PreviewPrintMode(kSheetMode);
  ASSERT_EQ(documents_.size(), 1u);
  EXPECT_EQ(previewed_, "Rep_2");
  const ReportDocument& doc = documents_[0];
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  // Besides the five labels switched on by the step, the title and the two footer items are
  // printed.
  EXPECT_EQ(PrintedNames(page), QSet<QString>({"QRLabel21", "QRLabel26", "QRLabel28", "QRLabel29",
                                               "QRLabel52", "QRLabel23", "QRLabel30", "QRSysData6"}));
  EXPECT_EQ(page.Count("QRLabel21"), 1);
  EXPECT_EQ(page.Find("QRLabel21")->text, "Test sheet");
  EXPECT_EQ(page.Find("QRLabel26")->rect.topLeft(), QPoint(kMarginLeft + 300, kMarginTop + 400));
  EXPECT_EQ(page.Find("QRLabel28")->text, "x = ");
  // In the Symbol font the letter s stands for a small sigma, and the laid-out text holds the
  // Unicode character for it.
  EXPECT_EQ(page.Find("QRLabel29")->text, QString(QChar(0x03C3)));
  EXPECT_EQ(page.Find("QRLabel52")->text, QString(QChar(0x2192)));
  EXPECT_EQ(page.Find("QRLabel23")->text, "QRLabel23");
  EXPECT_EQ(page.Find("QRSysData6")->text, "1");

  // The sheet step reads the result label at each print command, so a result computed later shows
  // up without registering the mode again.
  result.setText("2.5");
  documents_.clear();
  PreviewPrintMode(kSheetMode);
  ASSERT_EQ(documents_.size(), 1u);
  EXPECT_EQ(documents_[0].pages[0].Find("QRLabel28")->text, "x = 2.5");
}

TEST_F(Form21Test, Rep3PrintsItsNineCellsBelowTheDeeperHeader) {
  PrintModeRow row;
  row.mode = kRep3Mode;
  row.report = ReportKind::Rep_3;
  row.fill = [](TForm21&) {
    for (QStringList* list :
         {&ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6, &ReportList7})
      for (int i = 1; i <= 3; ++i) *list << QStringLiteral("%1").arg(i);
    // Three empty entries serve just to set the number of rows; the printed values come from
    // ReportList2 to ReportList7.
    ReportList1 = {"", "", ""};
  };
  row.rowCount = RowsOf(ReportList1);
  row.pageHeader = [](TForm21& form) {
    form.SetCaption("QRLabel124", "Wide table");
    // These two are cells of the detail band, so their columns must vanish from all three rows
    // while the others stay.
    form.SetLabelsEnabled({"QRLabel135", "QRLabel152"}, false);
  };
  row.c1 = ListCell(ReportList2);
  row.c2 = ListCell(ReportList3);
  row.c3 = ListCell(ReportList4);
  row.c4 = ListCell(ReportList5);
  row.c154 = ListCell(ReportList6);
  // The other lists hold the same numbers, so the prefix proves that the last cell reads
  // ReportList7.
  row.c155 = [](int r) { return CellText("L7:" + ReportList7.value(r)); };
  ScopedPrintMode mode(std::move(row));

  PreviewPrintMode(kRep3Mode);
  ASSERT_EQ(documents_.size(), 1u);
  EXPECT_EQ(previewed_, "Rep_3");
  const ReportDocument& doc = documents_[0];
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Find("QRLabel124")->text, "Wide table");
  EXPECT_EQ(page.Find("QRLabel141")->text, "QRLabel141");
  // The page header of this report is 227 high, so the first row stands lower than in Rep_1; the
  // cell's offset of 8 is the same.
  EXPECT_EQ(page.Find("QRLabel134")->rect.top(), kMarginTop + 227 + 8);
  EXPECT_EQ(TextsOf(doc, "QRLabel134"), QStringList({" 1", " 2", " 3"}));
  EXPECT_EQ(TextsOf(doc, "QRLabel135"), QStringList());
  EXPECT_EQ(TextsOf(doc, "QRLabel151"), QStringList({" 1", " 2", " 3"}));
  EXPECT_EQ(TextsOf(doc, "QRLabel136"), QStringList({" 1", " 2", " 3"}));
  EXPECT_EQ(TextsOf(doc, "QRLabel152"), QStringList());
  EXPECT_EQ(TextsOf(doc, "QRLabel153"), TextsOf(doc, "QRLabel137"));
  EXPECT_EQ(TextsOf(doc, "QRLabel154"), QStringList({" 1", " 2", " 3"}));
  EXPECT_EQ(TextsOf(doc, "QRLabel155"), QStringList({" L7:1", " L7:2", " L7:3"}));
  EXPECT_EQ(page.Find("QRLabel138")->text, "Page");
  EXPECT_EQ(page.Find("QRSysData4")->text, "1");
}

// With neither a fill step nor a row count the detail band is printed once, and its cells keep
// their design captions. The header step still runs.
TEST_F(Form21Test, Rep3ModeWithoutDecidingListRunsItsBandsOnce) {
  PrintModeRow row;
  row.mode = kRep3OnceMode;
  row.report = ReportKind::Rep_3;
  row.pageHeader = [](TForm21& form) { form.SetCaption("QRLabel125", "value"); };
  ScopedPrintMode mode(std::move(row));
  const ReportDocument doc = PrintCommand(kRep3OnceMode, ReportKind::Rep_3);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].Find("QRLabel125")->text, "value");
  EXPECT_EQ(TextsOf(doc, "QRLabel134"), QStringList({"QRLabel134"}));
}

TEST_F(Form21Test, PrintingFromThePreviewGivesThePreviewsPages) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int rows = 50;
  PrintModeRow table = TableRow(rows);
  // A step that moved labels relative to their current place would drift between the runs.
  table.pageHeader = [header = table.pageHeader](TForm21& form) {
    header(form);
    // The target is an absolute place in the band, so repeating the step in each run leaves the
    // label where it is.
    form.MoveLabel("QRLabel6", 40, 80);
  };
  ScopedPrintMode mode(std::move(table));
  QStringList printed, preview;
  bool printedOk = false;
  // Three runs are compared: one made here, one made by Print, read back through LastDocument, and
  // the one the fixture's hook makes afterwards.
  onPreview_ = [&](Report& report) {
    preview = Describe(report.Run());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    printedOk = report.Print(printer);
    printed = Describe(report.LastDocument());
  };
  PrintCommand(kTableMode, ReportKind::Rep_1);
  EXPECT_TRUE(printedOk);
  ASSERT_FALSE(preview.isEmpty());
  EXPECT_EQ(printed, preview);
  EXPECT_EQ(Describe(documents_.back()), preview);
}

TEST_F(Form21Test, SheetRenderedAgainGivesTheSamePage) {
  PrintModeRow row;
  row.mode = kSheetMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) {
    BeginSheet(form, "Again");
    form.SetCaption("QRLabel74", "line");
    form.MoveLabel("QRLabel74", 40, 600);
    form.SetLabelsEnabled({"QRLabel74", "QRLabel50"}, true);
  };
  ScopedPrintMode mode(std::move(row));
  QStringList first;
  // The fixture runs the report again after this callback, so one command gives two renderings of
  // the same form.
  onPreview_ = [&first](Report& report) { first = Describe(report.Run()); };
  const ReportDocument doc = PrintCommand(kSheetMode, ReportKind::Rep_2);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(Describe(doc), first);
}

TEST_F(Form21Test, TwoPrintCommandsGetFreshWindowsWithEmptyListsAndTheDesignLayout) {
  PrintModeRow changing;
  changing.mode = kChangingMode;
  changing.fill = [](TForm21&) {
    // Puts an entry into each of the seven shared lists, so any list not emptied for the next
    // command is noticed.
    for (QStringList* list :
         {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6, &ReportList7})
      *list << "kept?";
  };
  changing.rowCount = RowsOf(ReportList1);
  changing.pageHeader = [](TForm21& form) {
    form.SetCaption("QRLabel6", "changed");
    form.MoveLabel("QRLabel7", 10, 10);
    form.SetLabelsEnabled({"QRLabel8"}, false);
  };
  ScopedPrintMode first(std::move(changing));
  PrintCommand(kChangingMode, ReportKind::Rep_1);
  QPointer<TForm21> firstWindow = window_;
  FlushDeferredDeletes();
  EXPECT_TRUE(firstWindow.isNull());

  int failures = 0;
  // Looks at the second form before its report runs. The labels must be back at their design
  // values: QRLabel6 with its own caption, QRLabel7 at 200, 88 instead of 10, 10, and QRLabel8
  // switched on.
  onPreview_ = [&failures](Report&) {
    if (!Form21) return void(++failures);
    for (const QStringList* list :
         {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6, &ReportList7})
      failures += !list->isEmpty();
    const ReportItem* six = Form21->Label("QRLabel6");
    const ReportItem* seven = Form21->Label("QRLabel7");
    const ReportItem* eight = Form21->Label("QRLabel8");
    failures += !six || six->caption != "QRLabel6";
    failures += !seven || seven->left != 200 || seven->top != 88;
    failures += !eight || !eight->enabled;
  };
  // The second command uses a mode without a row, so no fill or header step can cover up leftovers
  // of the first.
  PrintCommand(kNoRowMode, ReportKind::Rep_1);
  EXPECT_EQ(previews_, 2);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(Form21.isNull());
}

TEST_F(Form21Test, FailingFillIsReportedAndThePreviewShowsWhatWasFilled) {
  PrintModeRow row;
  row.mode = kFailingFillMode;
  row.fill = [](TForm21&) {
    ReportList1 = {"before"};
    // Thrown after the first entry is stored. The message must reach the user once, and the row
    // count is taken from the list as it stands, so one row is printed.
    throw std::runtime_error("not a number");
  };
  row.rowCount = RowsOf(ReportList1);
  row.c1 = ListCell(ReportList1);
  ScopedPrintMode mode(std::move(row));
  const ReportDocument doc = PrintCommand(kFailingFillMode, ReportKind::Rep_1);
  EXPECT_EQ(messages_.Texts(), QStringList({"not a number"}));
  EXPECT_EQ(TextsOf(doc, "QRLabel2"), QStringList({" before"}));
}

TEST_F(Form21Test, FailingPreviewStillReleasesTheWindow) {
  int rows = 3;
  ScopedPrintMode mode(TableRow(rows));
  // Thrown before the fixture's run, as a preview that cannot open would do. PreviewReport must
  // release the form and empty the lists on this path too, or the next command would find them
  // still in use.
  onPreview_ = [](Report&) { throw std::runtime_error("no printer"); };
  PrintCommand(kTableMode, ReportKind::Rep_1);
  EXPECT_TRUE(Form21.isNull());
  EXPECT_TRUE(ReportList1.isEmpty());

  // An empty function is skipped by the hook, so this second command previews normally and must
  // print three rows, not six.
  onPreview_ = nullptr;
  const ReportDocument doc = PrintCommand(kTableMode, ReportKind::Rep_1);
  EXPECT_EQ(TextsOf(doc, "QRLabel2"), QStringList({" row 1", " row 2", " row 3"}));
}

TEST_F(Form21Test, FailingModeStepsDoNotStopTheReport) {
  PrintModeRow row;
  row.mode = kSheetMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) {
    BeginSheet(form, "Broken");
    // The title set before the throw stays, and the sheet is still printed with it and its footer.
    throw std::runtime_error("field is not a number");
  };
  ScopedPrintMode mode(std::move(row));
  const ReportDocument doc = PrintCommand(kSheetMode, ReportKind::Rep_2);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(PrintedNames(doc.pages[0]), QSet<QString>({"QRLabel21", "QRLabel30", "QRSysData6"}));
  EXPECT_EQ(doc.pages[0].Find("QRLabel21")->text, "Broken");
}

TEST_F(Form21Test, PrintCommandWhileAPreviewIsOpenLeavesTheOpenReportAlone) {
  int rows = 2;
  ScopedPrintMode table(TableRow(rows));
  QStringList before, after;
  onPreview_ = [&](Report& report) {
    // Keeps a second preview, should one open, from issuing yet another command and recursing.
    if (previews_ > 1) return;
    before = Describe(report.Run());
    PreviewPrintMode(kNoRowMode);
    // The second command does change the shared mode, yet the open report must go on printing the
    // table it was opened for. The run before and the run after are compared for that.
    EXPECT_EQ(PrintMode, kNoRowMode);
    after = Describe(report.Run());
  };
  PrintCommand(kTableMode, ReportKind::Rep_1);
  EXPECT_EQ(previews_, 1);
  EXPECT_EQ(after, before);
  EXPECT_TRUE(Form21.isNull());
}

TEST_F(Form21Test, WritesThePreviewAsPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("report.pdf");
  int rows = 40;
  ScopedPrintMode mode(TableRow(rows));
  bool written = false;
  // Writes the file while the preview is open, since the form and its lists are emptied once it
  // closes.
  onPreview_ = [&](Report& report) { written = report.WritePdf(file); };
  PrintCommand(kTableMode, ReportKind::Rep_1);
  EXPECT_TRUE(written);
  EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST_F(Form21Test, PdfHoldsTheReportsTexts) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("report.pdf");
  int rows = 40;
  ScopedPrintMode mode(TableRow(rows));
  onPreview_ = [&](Report& report) { report.WritePdf(file); };
  PrintCommand(kTableMode, ReportKind::Rep_1);
  QProcess process;
  process.start(pdftotext, {file, "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Test table"));
  EXPECT_TRUE(text.contains("row 1"));
  EXPECT_TRUE(text.contains("row 40"));
  EXPECT_TRUE(text.contains("Page 1"));
  // The title belongs to the page header, which is repeated on each page, and 40 rows need two
  // pages.
  EXPECT_EQ(text.count("Test table"), 2);
}

TEST_F(Form21Test, DesignLayoutOfTheThreeReports) {
  // Creates the form without a preview so that its design values can be read directly; TearDown
  // deletes it.
  CreateFormOnceMode(Form21, kNoRowMode);
  ASSERT_TRUE(Form21);
  TForm21& form = *Form21;
  for (Form21Report* report : {&form.Rep_1, &form.Rep_2, &form.Rep_3}) {
    SCOPED_TRACE(report->name.toStdString());
    EXPECT_EQ(report->setup.paper, QPageSize::A4);
    EXPECT_EQ(report->setup.orientation, QPageLayout::Portrait);
    EXPECT_EQ(report->setup.marginsMm, QMarginsF(10, 10, 10, 10));
    EXPECT_TRUE(report->setup.headerOnFirstPage);
    EXPECT_TRUE(report->setup.footerOnLastPage);
    EXPECT_FALSE(report->setup.printIfEmpty);
    EXPECT_EQ(report->setup.BandWidth(), 718);
  }
  // Expected kind, height and number of items of each band, including items that are switched off.
  struct BandCase {
    const char* band;
    BandKind kind;
    int height;
    int labels;
  } const bands[] = {
      {"QRBand1", BandKind::PageHeader, 113, 22}, {"QRBand2", BandKind::Detail, 26, 4},
      {"QRBand3", BandKind::PageFooter, 41, 2},   {"QRBand4", BandKind::PageHeader, 227, 22},
      {"QRBand5", BandKind::Detail, 26, 9},       {"QRBand6", BandKind::PageFooter, 41, 2},
      {"QRBand7", BandKind::Title, 1027, 108},    {"QRBand9", BandKind::PageFooter, 25, 2},
  };
  for (const BandCase& b : bands) {
    SCOPED_TRACE(b.band);
    const ReportBand* band = form.Band(b.band);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->kind, b.kind);
    EXPECT_EQ(band->height, b.height);
    EXPECT_EQ(int(band->items.size()), b.labels);
  }
  EXPECT_TRUE(form.Band("QRBand7")->font.bold());
  for (const char* title : {"QRLabel1", "QRLabel124", "QRLabel21"}) {
    const ReportItem* item = form.Label(title);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->alignToBand);
    EXPECT_FALSE(item->autoSize);
    EXPECT_EQ(item->alignment, ReportAlignment::Center);
  }
  // The stored caption is the Symbol font's code for an arrow; the Unicode arrow appears only in
  // the laid-out text.
  EXPECT_EQ(form.Label("QRLabel52")->caption, QString(QChar(0xAE)));
  EXPECT_TRUE(form.IsSymbolLabel("QRLabel86"));
  EXPECT_FALSE(form.IsSymbolLabel("QRLabel87"));
  EXPECT_EQ(form.Label(""), nullptr);
  form.SetCaption("NoSuchLabel", "x");  // unknown names change nothing
  form.MoveLabel("NoSuchLabel", 1, 1);
  EXPECT_EQ(form.Label("NoSuchLabel"), nullptr);
}

TEST_F(Form21Test, SheetResetLeavesOnlyTheTitleOnAtTheFirstRendering) {
  const QStringList& reset = SheetResetList();
  EXPECT_EQ(reset.size(), 103);
  // Turning the list into a set drops repeats, so an equal size proves that no name is listed
  // twice.
  EXPECT_EQ(QSet<QString>(reset.begin(), reset.end()).size(), 103);

  CreateFormOnceMode(Form21, kNoRowMode);
  ASSERT_TRUE(Form21);
  QSet<QString> bandLabels;
  for (const ReportItem& item : Form21->Band("QRBand7")->items) bandLabels.insert(item.name);
  // The band has 108 items and the reset list names 103 of them, which leaves these five that the
  // list does not switch off.
  EXPECT_EQ(bandLabels - QSet<QString>(reset.begin(), reset.end()),
            QSet<QString>({"QRLabel21", "QRLabel23", "QRLabel25", "QRLabel50", "QRLabel156"}));

  ResetSheetBand(*Form21);
  QStringList enabled;
  for (const ReportItem& item : Form21->Band("QRBand7")->items)
    if (item.enabled) enabled << item.name;
  // Of the five labels outside the list, just the title QRLabel21 is on after the reset.
  EXPECT_EQ(enabled, QStringList({"QRLabel21"}));
}

// A caption that equals the design name, ignoring letter case, means that no result was set yet.
// The match must be complete: "Lbl_X " with a trailing blank counts as a result and is printed as
// it stands.
TEST(Form21SheetTest, NotYetComputedResultsPrintEmpty) {
  struct Case {
    QString caption, designName;
    bool notComputed;
  } const cases[] = {
      {"Lbl_X", "Lbl_X", true}, {"Lbl_X", "Lbl_x", true},   {"LBL_X", "lbl_x", true},
      {"3,25", "Lbl_X", false}, {"Lbl_X ", "Lbl_X", false}, {"", "Lbl_X", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    EXPECT_EQ(IsNotYetComputed(c.caption, c.designName), c.notComputed);
    EXPECT_EQ(ResultText(c.caption, c.designName), c.notComputed ? QString() : c.caption);
  }
  QLabel label("lbl_y");
  EXPECT_EQ(ResultText(&label, "Lbl_Y"), "");
  label.setText("12");
  EXPECT_EQ(ResultText(&label, "Lbl_Y"), "12");
  // The cast picks the overload for labels, as a bare nullptr would not say which one is meant. A
  // missing label prints as empty.
  EXPECT_EQ(ResultText(static_cast<const QLabel*>(nullptr), "Lbl_Y"), "");
}

TEST(PrintModeRegistryTest, RegisterReplaceUnregisterAndScopedRestore) {
  constexpr int kMode = 250;
  ASSERT_EQ(FindPrintMode(kMode), nullptr);
  PrintModeRow first;
  first.mode = kMode;
  first.report = ReportKind::Rep_3;
  RegisterPrintMode(first);
  ASSERT_NE(FindPrintMode(kMode), nullptr);
  EXPECT_EQ(FindPrintMode(kMode)->report, ReportKind::Rep_3);
  {
    PrintModeRow test;
    test.mode = kMode;
    test.report = ReportKind::Rep_2;
    // Replaces the row registered above for the length of this block, and its end must bring back
    // Rep_3.
    ScopedPrintMode scoped(test);
    EXPECT_EQ(FindPrintMode(kMode)->report, ReportKind::Rep_2);
  }
  ASSERT_NE(FindPrintMode(kMode), nullptr);
  EXPECT_EQ(FindPrintMode(kMode)->report, ReportKind::Rep_3);
  const std::vector<int> modes = RegisteredPrintModes();
  EXPECT_NE(std::find(modes.begin(), modes.end(), kMode), modes.end());
  EXPECT_TRUE(UnregisterPrintMode(kMode));
  // The first call removed the row, so a second one has nothing to remove and says so.
  EXPECT_FALSE(UnregisterPrintMode(kMode));
  EXPECT_EQ(FindPrintMode(kMode), nullptr);
  {
    PrintModeRow test;
    test.mode = kMode;
    // With no earlier row to bring back, the end of this scope must leave the mode unregistered.
    ScopedPrintMode scoped(test);
    EXPECT_NE(FindPrintMode(kMode), nullptr);
  }
  EXPECT_EQ(FindPrintMode(kMode), nullptr);
}

}  // namespace
}  // namespace kv
