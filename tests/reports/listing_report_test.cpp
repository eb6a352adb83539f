#include "reports/listing_reports.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "core/window_helpers.h"
#include "reports/listing_modes.h"
#include "reports/listing_sources.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

// Test print modes, far from the numbers the calling windows use.
constexpr quint8 kLongListing = 240;
constexpr quint8 kThreeColumns = 241;
constexpr quint8 kTruthTable = 242;
constexpr quint8 kTenColumns = 243;
constexpr quint8 kSelfbuild = 244;
constexpr quint8 kUnregistered = 250;

constexpr int kMargin = 38;  // 10 mm in report pixels

using testing_support::DeletePendingWindows;
using testing_support::ScopedPreviewHook;

class ListingReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetListingSources();
    for (int i = 1; i <= 200; ++i) lines_ << QStringLiteral("line %1").arg(i);
  }
  void TearDown() override {
    delete Form7.data();
    DeletePendingWindows();
    ResetListingSources();
    PrintMode = 0;
  }

  // A print command: creates the window for `mode` and previews `report`; the preview runs it once.
  ReportDocument Preview(quint8 mode, Report TForm7::*report, const std::function<void(Report&)>& more = {}) {
    CreateFormOnceMode(Form7, mode);
    ReportDocument doc;
    ScopedPreviewHook hook([&](Report& r) {
      doc = r.Run();
      if (more) more(r);
    });
    PreviewReport(Form7, &(Form7.data()->*report));
    return doc;
  }

  // A one-column listing of lines_ under a title, the other headings and columns switched off.
  ListingMode LongListing() const {
    ListingMode m;
    m.mode = kLongListing;
    m.rowCount = [this] { return int(lines_.size()); };
    m.title = [] { return QStringLiteral("Long listing"); };
    for (const char* label :
         {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
      m.headerSwitches.push_back({label, false});
    m.cells["QRLabel2"] = [this](int row, QString& text) { text = ListingCell(lines_, row); };
    return m;
  }

  QStringList lines_;
};

QStringList AllTexts(const ReportDocument& doc, const QString& item) {
  QStringList out;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == item) out << t.text;
  return out;
}

// What a page shows, item by item, the run's date and time left out.
QStringList PageContent(const ReportPage& page) {
  QStringList out;
  for (const PlacedText& t : page.texts) {
    if (t.itemName.startsWith(QLatin1String("QRSysData")) && t.bandName != QLatin1String("QRBand3") &&
        t.bandName != QLatin1String("QRBand5"))
      continue;
    out << QStringLiteral("%1|%2|%3,%4,%5,%6")
               .arg(t.itemName, t.text)
               .arg(t.rect.x())
               .arg(t.rect.y())
               .arg(t.rect.width())
               .arg(t.rect.height());
  }
  return out;
}

TEST_F(ListingReportTest, LongListingRepeatsHeaderAndFooterOnEveryPage) {
  ScopedListingMode mode(LongListing());
  const ReportDocument doc = Preview(kLongListing, &TForm7::Rep);

  ASSERT_GT(doc.pages.size(), 1u);
  EXPECT_EQ(doc.setup.orientation, QPageLayout::Portrait);
  EXPECT_EQ(doc.setup.BandWidth(), 718);
  const int footerTop = kMargin + doc.setup.BandsHeight() - 41;
  for (size_t i = 0; i < doc.pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const ReportPage& page = doc.pages[i];
    const PlacedText* title = page.Find("QRLabel1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Long listing");
    const PlacedText* stamp = page.Find("QRSysData2");
    ASSERT_NE(stamp, nullptr);
    EXPECT_FALSE(stamp->text.isEmpty());
    EXPECT_EQ(stamp->rect.topLeft(), QPoint(kMargin + 621, kMargin + 8));
    const PlacedText* seite = page.Find("QRLabel3");
    const PlacedText* number = page.Find("QRSysData3");
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(seite->text, "Page");
    EXPECT_EQ(number->text, QString::number(i + 1));
    EXPECT_EQ(number->rect.topLeft(), QPoint(kMargin + 656, footerTop + 16));
    // One blank between "Page" and its number, as the preview's "Page 1 of 2" reads.
    const QFontMetricsF metrics(seite->font);
    const double gap = number->rect.left() - (seite->rect.left() + metrics.horizontalAdvance(seite->text));
    EXPECT_NEAR(gap, metrics.horizontalAdvance(u' '), 1.0);
    EXPECT_EQ(seite->rect.top(), number->rect.top());
    for (const char* off :
         {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
      EXPECT_EQ(page.Count(off), 0) << off;
    // The rows stand between the page header and the page footer.
    int row = 0;
    for (const PlacedText& t : page.texts) {
      if (t.itemName != QLatin1String("QRLabel2")) continue;
      EXPECT_EQ(t.rect.y(), kMargin + 113 + row * 26 + 8);
      EXPECT_LE(t.rect.y() - 8 + 26, footerTop);
      ++row;
    }
    EXPECT_GT(row, 0);
  }
  QStringList expected;
  for (const QString& line : lines_) expected << " " + line;
  EXPECT_EQ(AllTexts(doc, "QRLabel2"), expected);
}

TEST_F(ListingReportTest, ThreeColumnListingWithHeadings) {
  const QStringList names = {"a", "b", "c"}, values = {"1", "2,5", "-3"}, texts = {"first", "", "third one"};
  ListingMode m;
  m.mode = kThreeColumns;
  m.rowCount = [&] { return int(names.size()); };
  m.title = [] { return QStringLiteral("Three columns"); };
  for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8"})
    m.headerSwitches.push_back({label, true});
  m.headerSwitches.push_back({"QRLabel9", false});
  m.headerSwitches.push_back({"QRLabel10", false});
  m.headerCaptions = {{"QRLabel6", [] { return QStringLiteral("Variable"); }},
                      {"QRLabel7", [] { return QStringLiteral("Value"); }},
                      {"QRLabel8", [] { return QStringLiteral("Text"); }}};
  m.cells["QRLabel2"] = [&](int row, QString& text) { text = ListingCell(names, row); };
  m.cells["QRLabel4"] = [&](int row, QString& text) { text = ListingCell(values, row); };
  m.cells["QRLabel5"] = [&](int row, QString& text) { text = ListingCell(texts, row); };
  ScopedListingMode mode(std::move(m));

  const ReportDocument doc = Preview(kThreeColumns, &TForm7::Rep);
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Three columns");
  const std::pair<const char*, int> headings[] = {{"QRLabel6", 8}, {"QRLabel7", 200}, {"QRLabel8", 384}};
  const char* captions[] = {"Variable", "Value", "Text"};
  for (int i = 0; i < 3; ++i) {
    const PlacedText* h = page.Find(headings[i].first);
    ASSERT_NE(h, nullptr) << headings[i].first;
    EXPECT_EQ(h->text, captions[i]);
    EXPECT_EQ(h->rect.topLeft(), QPoint(kMargin + headings[i].second, kMargin + 88));
    EXPECT_TRUE(h->font.bold() && h->font.underline());
  }
  EXPECT_EQ(page.Count("QRLabel9"), 0);
  EXPECT_EQ(page.Count("QRLabel10"), 0);
  EXPECT_EQ(AllTexts(doc, "QRLabel2"), QStringList({" a", " b", " c"}));
  EXPECT_EQ(AllTexts(doc, "QRLabel4"), QStringList({" 1", " 2,5", " -3"}));
  EXPECT_EQ(AllTexts(doc, "QRLabel5"), QStringList({" first", " ", " third one"}));
  EXPECT_EQ(page.Find("QRLabel5")->rect.x(), kMargin + 376);
}

TEST_F(ListingReportTest, UnregisteredModePrintsTheDesignOnceAndResetsTheHeaderPlaces) {
  CreateFormOnceMode(Form7, kUnregistered);
  // As an earlier page of a run could have left them.
  Form7->Rep.Item("QRLabel4")->left = 500;
  Form7->Rep.Item("QRLabel7")->left = 20;
  Form7->Rep.Item("QRLabel1")->caption = QStringLiteral(
      "A title far longer than the title label is wide, so that it has to wrap onto a second line");
  const ReportDocument doc = Preview(kUnregistered, &TForm7::Rep);

  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  // Without a row count the row question keeps its first answer: one row of design captions.
  EXPECT_EQ(AllTexts(doc, "QRLabel2"), QStringList{"QRLabel1"});
  EXPECT_EQ(page.Find("QRLabel10")->text, "QRLabel10");
  EXPECT_EQ(page.Find("QRLabel6")->text, "QRLabel6");
  EXPECT_EQ(page.Find("QRLabel4")->rect.x(), kMargin + 192);
  EXPECT_EQ(page.Find("QRLabel7")->rect.x(), kMargin + 200);
  const PlacedText* title = page.Find("QRLabel1");
  EXPECT_EQ(title->rect.x(), kMargin + (718 - 629) / 2);
  EXPECT_EQ(title->rect.width(), 629);
  EXPECT_GT(title->rect.height(), 25);
  EXPECT_EQ(title->alignment, ReportAlignment::Center);
}

// A truth table whose lists hold the letters in `letters`, two rows each.
struct TruthCase {
  const char* letters;
  QStringList headings;  // printed heading labels with their captions, "label=caption"
  QStringList cells;     // printed cell labels
};

void PrintTo(const TruthCase& c, std::ostream* os) { *os << "letters \"" << c.letters << '"'; }

class TruthTableTest : public ListingReportTest, public ::testing::WithParamInterface<TruthCase> {};

TEST_P(TruthTableTest, HeaderShowsTheFilledColumnsAndTheResult) {
  const TruthCase& c = GetParam();
  QStringList* lists[] = {&TruthValuesA, &TruthValuesB, &TruthValuesC, &TruthValuesD, &TruthValuesE};
  for (const char letter : QByteArray(c.letters)) *lists[letter - 'A'] = {"0", "1"};
  TruthResults = {"1", "0"};
  const ListingTextSource oldFormula = SetTruthTableFormulaSource([] { return QStringLiteral("  A & C  "); });
  ListingMode m = TruthTableListingMode([] { return 2; });
  m.mode = kTruthTable;
  ScopedListingMode mode(std::move(m));

  const ReportDocument doc = Preview(kTruthTable, &TForm7::Rep1);
  SetTruthTableFormulaSource(oldFormula);

  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Find("QRLabel17")->text, "Propositional logic");
  EXPECT_EQ(page.Find("QRLabel11")->text, "F = f(A,B,C,D,E) = A & C");
  EXPECT_EQ(page.Find("QRLabel16")->text, "Page");
  EXPECT_EQ(page.Find("QRSysData1")->text, "1");
  QStringList headings;
  for (const char* label : {"QRLabel18", "QRLabel19", "QRLabel20", "QRLabel21", "QRLabel22", "QRLabel23"})
    if (const PlacedText* t = page.Find(label)) headings << QStringLiteral("%1=%2").arg(label, t->text);
  EXPECT_EQ(headings, c.headings);
  QStringList cells;
  for (const char* label : {"QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15", "QRLabel24", "QRLabel25"})
    if (page.Count(label) > 0) {
      cells << label;
      EXPECT_EQ(page.Count(label), 2) << label;
    }
  EXPECT_EQ(cells, c.cells);
  if (!c.cells.isEmpty()) {
    EXPECT_EQ(AllTexts(doc, "QRLabel12"), QStringList({" 0", " 1"}));
    EXPECT_EQ(AllTexts(doc, "QRLabel25"), QStringList({" 1", " 0"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Letters, TruthTableTest,
    ::testing::Values(TruthCase{"A", {"QRLabel18=A", "QRLabel23=F (result)"}, {"QRLabel12", "QRLabel25"}},
                      // A formula in A and C: B belongs to the table up to the highest letter.
                      TruthCase{"ABC",
                                {"QRLabel18=A", "QRLabel19=B", "QRLabel20=C", "QRLabel23=F (result)"},
                                {"QRLabel12", "QRLabel13", "QRLabel14", "QRLabel25"}},
                      TruthCase{
                          "ABCDE",
                          {"QRLabel18=A", "QRLabel19=B", "QRLabel20=C", "QRLabel21=D", "QRLabel22=E",
                           "QRLabel23=F (result)"},
                          {"QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15", "QRLabel24", "QRLabel25"}},
                      TruthCase{"", {}, {}}),
    [](const ::testing::TestParamInfo<TruthCase>& info) {
      return *info.param.letters ? std::string(info.param.letters) : std::string("None");
    });

// Ten column lists of `rows` entries, entry r of list k reading "r.k".
void FillColumns(ListingColumns& columns, int rows) {
  for (int k = 0; k < 10; ++k) {
    columns[size_t(k)].clear();
    for (int r = 0; r < rows; ++r) columns[size_t(k)] << QStringLiteral("%1.%2").arg(r + 1).arg(k + 1);
  }
}

struct TenColumnCase {
  const char* name;
  int firstList, columnCount, rowList;
  bool dropLast;
  int entries;
  int rows;  // printed
};

void PrintTo(const TenColumnCase& c, std::ostream* os) { *os << c.name; }

class TenColumnTest : public ListingReportTest, public ::testing::WithParamInterface<TenColumnCase> {};

TEST_P(TenColumnTest, PrintsTheRowsAndColumnsOfTheLists) {
  const TenColumnCase& c = GetParam();
  FillColumns(MatrixPrintColumns, c.entries);
  ScopedListingMode mode(TenColumnListingMode(kTenColumns, MatrixPrintColumns, c.firstList, c.columnCount,
                                              c.rowList, c.dropLast,
                                              [] { return QStringLiteral("Ten columns"); }));
  const ReportDocument doc = Preview(kTenColumns, &TForm7::Rep2);

  EXPECT_EQ(doc.setup.orientation, QPageLayout::Landscape);
  EXPECT_EQ(doc.setup.BandWidth(), 1047);
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  const PlacedText* title = page.Find("QRLabel36");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Ten columns");
  EXPECT_EQ(title->rect.topLeft(), QPoint(kMargin + (1047 - 629) / 2, kMargin + 8));
  EXPECT_EQ(page.Count("QRLabel3"), 0);  // no page footer
  const int lefts[] = {16, 112, 208, 312, 416, 528, 632, 736, 840, 936};
  for (int n = 1; n <= 10; ++n) {
    const QString label = QStringLiteral("QRLabel%1").arg(25 + n);
    SCOPED_TRACE(label.toStdString());
    if (n > c.columnCount) {
      EXPECT_EQ(page.Count(label), 0);
      continue;
    }
    QStringList expected;
    for (int r = 1; r <= c.rows; ++r) expected << QStringLiteral(" %1.%2").arg(r).arg(c.firstList + n);
    EXPECT_EQ(AllTexts(doc, label), expected);
    if (c.rows > 0) {
      EXPECT_EQ(page.Find(label)->rect.topLeft(), QPoint(kMargin + lefts[n - 1], kMargin + 40 + 8));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, TenColumnTest,
                         ::testing::Values(TenColumnCase{"LastEntryDropped", 0, 10, 0, true, 4, 3},
                                           TenColumnCase{"EmptyListsDropped", 0, 10, 0, true, 0, 0},
                                           TenColumnCase{"AllEntries", 0, 10, 0, false, 4, 4},
                                           TenColumnCase{"EmptyLists", 0, 10, 0, false, 0, 0},
                                           TenColumnCase{"FromSecondListNineColumns", 1, 9, 1, false, 3, 3}),
                         [](const ::testing::TestParamInfo<TenColumnCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ListingReportTest, SelfbuildRowsAlternateBetweenTheTwoLists) {
  SelfbuildPrintFrom = {"Line from P : (1 | 2 | 3)", "Point P1 : (0 | 0 | 1)"};
  SelfbuildPrintTo = {"     to P : (4 | 5 | 6)", ""};
  ListingMode m = SelfbuildListingMode();
  m.mode = kSelfbuild;
  m.headerCaptions.push_back({"QRLabel6", [] { return QStringLiteral("Lines"); }});
  ScopedListingMode mode(std::move(m));

  const ReportDocument doc = Preview(kSelfbuild, &TForm7::Rep);
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "3D-Selfbuild - Coordinate values");
  EXPECT_EQ(page.Find("QRLabel6")->text, "Lines");
  for (const char* off : {"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
    EXPECT_EQ(page.Count(off), 0) << off;
  EXPECT_EQ(AllTexts(doc, "QRLabel2"), QStringList({" Line from P : (1 | 2 | 3)", "      to P : (4 | 5 | 6)",
                                                    " Point P1 : (0 | 0 | 1)", " "}));
}

TEST_F(ListingReportTest, PrintingFromThePreviewGivesThePreviewsPages) {
  ScopedListingMode mode(LongListing());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  bool printed = false;
  ReportDocument printedDoc;
  const ReportDocument previewDoc = Preview(kLongListing, &TForm7::Rep, [&](Report& r) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    printed = r.Print(printer);
    printedDoc = r.LastDocument();
  });
  ASSERT_TRUE(printed);
  ASSERT_EQ(printedDoc.pages.size(), previewDoc.pages.size());
  for (size_t i = 0; i < previewDoc.pages.size(); ++i)
    EXPECT_EQ(PageContent(printedDoc.pages[i]), PageContent(previewDoc.pages[i])) << "page " << i + 1;
}

TEST_F(ListingReportTest, WindowIsReleasedWhenThePreviewClosesAndEachCommandGetsAFreshOne) {
  CreateFormOnceMode(Form7, kUnregistered);
  QPointer<TForm7> first = Form7;
  bool hadWindow = false;
  Preview(kUnregistered, &TForm7::Rep, [&](Report& r) {
    hadWindow = Form7 == first;
    r.Item("QRLabel6")->caption = QStringLiteral("changed");
    r.Item("QRLabel9")->enabled = false;
  });
  EXPECT_TRUE(hadWindow);
  EXPECT_TRUE(Form7.isNull());
  DeletePendingWindows();
  EXPECT_TRUE(first.isNull());

  const ReportDocument doc = Preview(kUnregistered, &TForm7::Rep);
  EXPECT_TRUE(Form7.isNull());
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].Find("QRLabel6")->text, "QRLabel6");
  EXPECT_EQ(doc.pages[0].Count("QRLabel9"), 1);
}

TEST_F(ListingReportTest, RowCounterRestartsWithEveryRun) {
  ScopedListingMode mode(LongListing());
  QStringList secondRun;
  const ReportDocument first =
      Preview(kLongListing, &TForm7::Rep, [&](Report& r) { secondRun = AllTexts(r.Run(), "QRLabel2"); });
  EXPECT_EQ(secondRun.size(), 200);
  EXPECT_EQ(secondRun, AllTexts(first, "QRLabel2"));
  EXPECT_EQ(ListingRowIndex, 201);  // one question past the last row
}

TEST_F(ListingReportTest, CreationStepsAdjustTheDesignOfEachNewWindow) {
  const int id = RegisterListingCreationStep([](TForm7& form) {
    form.Rep.Band("QRBand2")->height = 25;
    form.Rep.Item("QRLabel2")->font.setPointSize(10);
  });
  CreateFormOnceMode(Form7, kUnregistered);
  UnregisterListingCreationStep(id);
  ASSERT_FALSE(Form7.isNull());
  EXPECT_EQ(Form7->Rep.Band("QRBand2")->height, 25);
  delete Form7.data();
  CreateFormOnceMode(Form7, kUnregistered);
  EXPECT_EQ(Form7->Rep.Band("QRBand2")->height, 26);
}

TEST_F(ListingReportTest, PdfOfALongListingHasTheHeaderAndFooterOnEveryPage) {
  ScopedListingMode mode(LongListing());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("listing.pdf");
  bool written = false;
  const ReportDocument doc =
      Preview(kLongListing, &TForm7::Rep, [&](Report& r) { written = r.WritePdf(file); });
  ASSERT_TRUE(written);
  const int pages = int(doc.pages.size());
  ASSERT_GT(pages, 1);

  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QString raw = QString::fromLatin1(pdf.readAll());
  EXPECT_EQ(raw.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), pages);

  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) return;  // the page count has to do
  for (int i = 1; i <= pages; ++i) {
    QProcess process;
    process.start(pdftotext, {"-f", QString::number(i), "-l", QString::number(i), "-layout", file, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Long listing")) << "page " << i;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page %1\\b").arg(i)))) << "page " << i;
    EXPECT_TRUE(text.contains(doc.pages[size_t(i - 1)].Find("QRLabel2")->text.trimmed())) << "page " << i;
  }
}

}  // namespace
}  // namespace kv
