#include "reports/report_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "reports/report_preview_window.h"
#include "support/full_disk.h"
#include "support/modal_hook.h"
#include "support/qt_print.h"

namespace kv {
namespace {

// A table report as the program's reports are set up: A4 portrait, a page header with a title and a
// heading, one detail cell per row from `rows`, and a footer with "Page : " and the page number.
struct TableReport {
  QStringList rows;
  int rowIndex = 0;
  QList<bool> presets;  // what the row question was preset to, in order
  Report report{"Rep_1"};

  TableReport() {
    report.beforePrint = [this] { rowIndex = 0; };
    report.needData = [this](bool& more) {
      presets << more;
      more = rows.size() > rowIndex;
      ++rowIndex;
    };
    ReportBand header{"QRBand1", BandKind::PageHeader, 113};
    header.Add({.name = "QRLabel1", .caption = "Saved formulae", .left = 0, .top = 8, .width = 629,
                .height = 25, .font = ReportFont("Arial", 16, true, true), .alignment = ReportAlignment::Center,
                .alignToBand = true, .autoSize = false});
    header.Add({.name = "QRLabel6", .caption = "Formula", .left = 8, .top = 88, .width = 76, .height = 20});
    header.Add({.name = "QRLabel7", .caption = "QRLabel7", .left = 200, .top = 88, .enabled = false});
    report.AddBand(std::move(header));
    ReportBand detail{"QRBand2", BandKind::Detail, 26};
    ReportItem cell{.name = "QRLabel2", .caption = "QRLabel2", .left = 0, .top = 8, .width = 65, .height = 19,
                    .font = ReportFont("Courier New", 10, true)};
    cell.onPrint = [this](QString& text) { text = " " + rows.value(rowIndex - 1); };
    detail.Add(std::move(cell));
    report.AddBand(std::move(detail));
    ReportBand footer{"QRBand3", BandKind::PageFooter, 41};
    footer.Add({.name = "QRLabel3", .caption = "Page : ", .left = 605, .top = 16, .width = 43});
    footer.Add({.name = "QRSysData3", .kind = ReportItemKind::PageNumber, .left = 656, .top = 16, .width = 61});
    report.AddBand(std::move(footer));
  }
};

QStringList Cells(const ReportDocument& doc) {
  QStringList cells;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") cells << t.text;
  return cells;
}

TEST(ReportEngine, PageSetupInReportPixels) {
  ReportPageSetup portrait;
  EXPECT_EQ(portrait.BandWidth(), 718);
  EXPECT_EQ(portrait.BandsHeight(), 1047);
  ReportPageSetup landscape;
  landscape.orientation = QPageLayout::Landscape;
  EXPECT_EQ(landscape.BandWidth(), 1047);
  EXPECT_EQ(landscape.PageWidth(), 1123);
}

TEST(ReportEngine, LongTableContinuesWithHeaderAndNumberedFooterOnEveryPage) {
  TableReport t;
  for (int i = 1; i <= 100; ++i) t.rows << QString("row %1").arg(i);
  const ReportDocument doc = t.report.Run();
  // 1047 - 113 - 41 = 893 pixels of body hold 34 rows of 26 pixels.
  ASSERT_EQ(doc.pages.size(), 3u);
  for (size_t p = 0; p < doc.pages.size(); ++p) {
    const ReportPage& page = doc.pages[p];
    ASSERT_NE(page.Find("QRLabel1"), nullptr) << p;
    EXPECT_EQ(page.Find("QRLabel1")->rect.top(), 38 + 8);
    EXPECT_EQ(page.Find("QRLabel3")->text, "Page : ");
    EXPECT_EQ(page.Find("QRSysData3")->text, QString::number(p + 1));
    EXPECT_EQ(page.Find("QRSysData3")->rect.top(), 38 + 1047 - 41 + 16);
    EXPECT_EQ(page.Count("QRLabel7"), 0);  // switched off
  }
  EXPECT_EQ(doc.pages[0].Count("QRLabel2"), 34);
  EXPECT_EQ(doc.pages[2].Count("QRLabel2"), 32);
  const QStringList cells = Cells(doc);
  ASSERT_EQ(cells.size(), 100);
  EXPECT_EQ(cells.first(), " row 1");
  EXPECT_EQ(cells.last(), " row 100");
  // The first row stands right under the header; a centred title keeps its centre.
  EXPECT_EQ(doc.pages[0].Find("QRLabel2")->rect.top(), 38 + 113 + 8);
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->rect.left(), 38 + (718 - 629) / 2);
}

TEST(ReportEngine, RowQuestionPresetsAndRowCounts) {
  for (int n : {0, 1, 5}) {
    TableReport t;
    for (int i = 0; i < n; ++i) t.rows << QString::number(i);
    const ReportDocument doc = t.report.Run();
    EXPECT_EQ(Cells(doc).size(), n);
    EXPECT_EQ(doc.pages.size(), 1u);
    QList<bool> expected = {true};
    for (int i = 0; i < n; ++i) expected << false;
    EXPECT_EQ(t.presets, expected) << n;
  }
}

TEST(ReportEngine, RunningAgainGivesTheSamePages) {
  TableReport t;
  for (int i = 0; i < 40; ++i) t.rows << QString("%1 %").arg(i);
  const ReportDocument first = t.report.Run();
  const ReportDocument second = t.report.Run();
  ASSERT_EQ(first.pages.size(), second.pages.size());
  for (size_t p = 0; p < first.pages.size(); ++p) EXPECT_EQ(first.pages[p].Texts(), second.pages[p].Texts());
  EXPECT_EQ(Cells(first)[3], " 3 %");
}

TEST(ReportEngine, TitleBandOnceAfterTheHeaderAndBandSwitches) {
  Report report("Rep_2");
  ReportBand title{"QRBand7", BandKind::Title, 1027};
  title.Add({.name = "QRLabel124", .caption = "Result"});
  int titleRuns = 0;
  title.beforePrint = [&](bool&) { ++titleRuns; };
  report.AddBand(std::move(title));
  ReportBand footer{"QRBand9", BandKind::PageFooter, 25};
  footer.Add({.name = "QRSysData6", .kind = ReportItemKind::PageNumber, .left = 656, .top = 16});
  bool footerPrints = true;
  footer.beforePrint = [&](bool& print) { print = footerPrints; };
  report.AddBand(std::move(footer));
  ReportDocument doc = report.Run();
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(titleRuns, 1);
  EXPECT_EQ(doc.pages[0].Texts(), QStringList({"Result", "1"}));
  footerPrints = false;
  doc = report.Run();
  EXPECT_EQ(doc.pages[0].Texts(), QStringList({"Result"}));
}

TEST(ReportEngine, AutoSizeGrowsAndWrapsAtTheBandEdge) {
  Report report;
  ReportBand band{"B", BandKind::Title, 200};
  band.Add({.name = "short", .caption = "ab", .left = 10, .width = 300});
  band.Add({.name = "long", .caption = QString("word ").repeated(60).trimmed(), .left = 500, .top = 40});
  report.AddBand(std::move(band));
  const ReportDocument doc = report.Run();
  const PlacedText* shortText = doc.pages[0].Find("short");
  const PlacedText* longText = doc.pages[0].Find("long");
  ASSERT_TRUE(shortText && longText);
  EXPECT_LT(shortText->rect.width(), 40);
  EXPECT_LE(longText->rect.right(), 38 + 718);
  EXPECT_GT(longText->rect.height(), 40);
}

TEST(ReportEngine, ItemsFlowingBelowAWrappedOneMoveDownAndTheBandGrows) {
  for (const bool longFirst : {false, true}) {
    SCOPED_TRACE(longFirst);
    Report report;
    ReportBand band;
    band.name = "B";
    band.kind = BandKind::PageHeader;
    band.height = 60;
    // Listed before the item it flows below, as the headings of a designed band may be.
    band.Add({.name = "heading", .caption = "k", .left = 8, .top = 40, .width = 60, .height = 17});
    band.items.back().flowsBelow = "second";
    band.Add({.name = "first", .caption = longFirst ? QString("1+K").repeated(120) : QString("K"), .left = 8,
              .top = 4, .height = 17});
    band.items.back().breakAnywhere = true;
    band.Add({.name = "second", .caption = "y", .left = 8, .top = 21, .height = 17});
    band.items.back().flowsBelow = "first";
    report.AddBand(std::move(band));
    ReportBand detail;
    detail.name = "D";
    detail.height = 20;
    detail.Add({.name = "cell", .caption = "1", .left = 0, .top = 0});
    report.AddBand(std::move(detail));
    const ReportDocument doc = report.Run();
    const ReportPage& page = doc.pages.at(0);
    const PlacedText *first = page.Find("first"), *second = page.Find("second"), *heading = page.Find("heading");
    const PlacedText* cell = page.Find("cell");
    ASSERT_TRUE(first && second && heading && cell);
    EXPECT_LE(first->rect.right(), 38 + 718);
    EXPECT_EQ(first->rect.height() > 17, longFirst);
    const int top = first->rect.top() - 4;  // the band's top on the page
    EXPECT_EQ(second->rect.top(), longFirst ? first->rect.bottom() + 1 : top + 21);
    EXPECT_EQ(heading->rect.top(), second->rect.bottom() + 1 + 2);  // the design gap of 2
    EXPECT_GE(cell->rect.top(), heading->rect.bottom());
    EXPECT_EQ(cell->rect.top(), top + 60 + (heading->rect.top() - (top + 40)));
  }
}

TEST(ReportEngine, ALabelKeptInsideTheBandMovesLeftOnlyAsFarAsItsTextNeeds) {
  const QFont font = ReportFont("Courier New", 10, true);
  const QFontMetricsF metrics(font);
  const int bandLeft = 38, bandRight = 38 + 718;
  const struct {
    QString text;
    int left;  // expected on the page; -1: ending at the band's right edge
  } rows[] = {{" 4.000000", 38 + 600}, {"       -999999.999999", -1}, {QString("9").repeated(120), bandLeft}};
  for (const auto& row : rows) {
    Report report;
    ReportBand band{"B", BandKind::Title, 100};
    band.Add({.name = "cell", .caption = row.text, .left = 600, .top = 8, .width = 73, .height = 17, .font = font});
    band.items.back().keepInsideBand = true;
    report.AddBand(std::move(band));
    const ReportDocument doc = report.Run();
    const PlacedText* t = doc.pages[0].Find("cell");
    ASSERT_TRUE(t) << row.text.toStdString();
    const int needed = int(std::ceil(metrics.horizontalAdvance(row.text)));
    EXPECT_EQ(t->rect.left(), row.left < 0 ? bandRight - needed : row.left) << row.text.toStdString();
    EXPECT_LE(t->rect.right(), bandRight) << row.text.toStdString();
    if (needed <= 718) {
      EXPECT_GE(t->rect.width(), needed) << row.text.toStdString();
    }
  }
}

TEST(ReportEngine, SymbolTextsBecomeUnicodeLetters) {
  EXPECT_EQ(SymbolFontText("s"), QString::fromUtf8("σ"));
  EXPECT_EQ(SymbolFontText("lmabg"), QString::fromUtf8("λμαβγ"));
  EXPECT_EQ(SymbolFontText(QString(QChar(0xAE))), QString::fromUtf8("→"));
  EXPECT_EQ(SymbolFontText(QString::fromUtf8("1°")), QString::fromUtf8("1°"));
}

TEST(ReportEngine, PreviewGoesThroughTheHookThenAfterPreview) {
  TableReport t;
  t.rows = {"a", "b"};
  QStringList order;
  t.report.afterPreview = [&] { order << "after"; };
  ReportPreviewHook old = SetReportPreviewHook([&](Report& r) {
    order << "preview";
    EXPECT_EQ(Cells(r.Run()).size(), 2);
  });
  ReportPreview& asPreview = t.report;
  asPreview.ShowPreview();
  SetReportPreviewHook(old);
  EXPECT_EQ(order, QStringList({"preview", "after"}));
}

TEST(ReportEngine, PdfThatCannotBeWrittenWholeKeepsTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TableReport t;
  for (int i = 1; i <= 200; ++i) t.rows << QString("Line %1").arg(i);
  const QString pdf = dir.filePath("listing.pdf");
  const QByteArray old = "%PDF-1.4 the old listing";
  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  const auto oldBytes = [&] {
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  };
  for (const int room : {0, 100, 4000}) {
    SCOPED_TRACE(room);
    bool written = true;
    {
      testing_support::ScopedFullDisk disk{rlim_t(room)};
      ASSERT_TRUE(disk.Active());
      written = t.report.WritePdf(pdf);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(oldBytes(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"listing.pdf"});
  }
  EXPECT_FALSE(t.report.WritePdf(dir.filePath("missing/listing.pdf")));
  // With room the new listing replaces the old file.
  ASSERT_TRUE(t.report.WritePdf(pdf));
  EXPECT_TRUE(oldBytes().startsWith("%PDF-"));
  EXPECT_GT(oldBytes().size(), 4000);
}

TEST(ReportEngine, PdfOfALongListingHoldsHeaderAndPageNumberOnEveryPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TableReport t;
  for (int i = 1; i <= 200; ++i) t.rows << QString("Line %1").arg(i);
  const QString pdf = dir.filePath("listing.pdf");
  ASSERT_TRUE(t.report.WritePdf(pdf));
  EXPECT_GT(QFile(pdf).size(), 1000);
  const int pages = int(t.report.LastDocument().pages.size());
  EXPECT_EQ(pages, 6);  // 34 rows a page
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start(pdftotext, {"-layout", pdf, "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QStringList pageTexts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pageTexts.size(), pages);
  for (int p = 0; p < pages; ++p) {
    EXPECT_TRUE(pageTexts[p].contains("Saved formulae")) << p;
    EXPECT_TRUE(pageTexts[p].contains(QRegularExpression(QString("Page :\\s+%1\\b").arg(p + 1)))) << p;
  }
  EXPECT_TRUE(pageTexts[0].contains("Line 1\n") || pageTexts[0].contains("Line 1 "));
  EXPECT_TRUE(pageTexts[pages - 1].contains("Line 200"));
}

TEST(ReportEngine, RunByPagesLaysOutOnlyTheWantedPagesAndStopsWhenTold) {
  TableReport t;
  for (int i = 1; i <= 34 * 9 + 5; ++i) t.rows << QString("Line %1").arg(i);
  const ReportDocument whole = t.report.Run();
  ASSERT_EQ(whole.pages.size(), 10u);
  QList<int> taken;
  const int pages = t.report.RunPages([](int i) { return i == 2 || i == 9; }, [&](int i, ReportPage&& page) {
    taken << i;
    EXPECT_EQ(page.Texts(), whole.pages[size_t(i)].Texts()) << i;
    return true;
  });
  EXPECT_EQ(pages, 10);
  EXPECT_EQ(taken, QList<int>({2, 9}));
  // A run that does not lay out its first page leaves the record of the last one that did.
  EXPECT_EQ(t.report.LastDocument().pages.size(), 10u);

  t.presets.clear();
  EXPECT_EQ(t.report.RunPages({}, [](int i, ReportPage&&) { return i < 3; }), 4);
  EXPECT_EQ(t.presets.size(), 34 * 4 + 1);  // the rows of four pages and the row that opened the fifth
  EXPECT_EQ(Cells(t.report.LastDocument()).size(), 34 * 4);
}

TEST(ReportEngine, PdfOfAReportLongerThanTheRecordHoldsEveryPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TableReport t;
  const int pages = Report::kRecordedPages + 20;
  for (int i = 1; i <= 34 * pages; ++i) t.rows << QString("Line %1").arg(i);
  const QString pdf = dir.filePath("long.pdf");
  ASSERT_TRUE(t.report.WritePdf(pdf));
  EXPECT_EQ(int(t.report.LastDocument().pages.size()), Report::kRecordedPages);
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start(pdftotext, {"-layout", pdf, "-"});
  ASSERT_TRUE(process.waitForFinished(60000));
  const QStringList pageTexts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pageTexts.size(), pages);
  for (int p = 0; p < pages; ++p) {
    EXPECT_TRUE(pageTexts[p].contains(QString("Line %1\n").arg(34 * p + 1))) << p;
    EXPECT_TRUE(pageTexts[p].contains(QRegularExpression(QString("Page :\\s+%1\\b").arg(p + 1)))) << p;
  }
  EXPECT_TRUE(pageTexts[pages - 1].contains(QString("Line %1\n").arg(34 * pages)));
}

TEST(ReportEngine, RealPreviewRunsTheReportAndReturnsWhenClosed) {
  TableReport t;
  t.rows = {"a", "b", "c"};
  int runs = 0;
  t.report.beforePrint = [&] {
    ++runs;
    t.rowIndex = 0;
  };
  bool after = false;
  t.report.afterPreview = [&] { after = true; };
  int pagesShown = -1;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (auto* preview = qobject_cast<ReportPreviewWindow*>(w); preview && preview->isVisible()) {
        pagesShown = preview->PageCount();
        preview->reject();
      }
    });
    t.report.ShowPreview();
  }
  EXPECT_TRUE(after);
  EXPECT_GE(runs, 1);
  EXPECT_EQ(pagesShown, 1);
  EXPECT_EQ(Cells(t.report.LastDocument()).size(), 3);
}

TEST(ReportEngine, PrintingOnAPdfPrinterRunsTheReportAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TableReport t;
  for (int i = 0; i < 50; ++i) t.rows << QString::number(i);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("print.pdf"));
  const ReportDocument preview = t.report.Run();
  ASSERT_TRUE(t.report.Print(printer));
  EXPECT_EQ(t.report.LastDocument().pages.size(), preview.pages.size());
  EXPECT_EQ(Cells(t.report.LastDocument()), Cells(preview));
  EXPECT_GT(QFile(dir.filePath("print.pdf")).size(), 1000);
}

}  // namespace
}  // namespace kv
