/*
 * Drives the real preview window with real mouse clicks and compares what it shows, holds and
 * prints with the report behind it. ShowPreview runs the window modally, so the checks run inside
 * a ScopedModalHook that receives the open window; a print dialog opened from there enters the
 * same hook again. The fixture fixes the screen size, because the fitting zoom depends on the room
 * the window gets. Tests that print use the one SharedPrinter, so they set its output file first
 * and clear it afterwards.
 */
#include "reports/report_preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>

#include "platform/printer.h"
#include "platform/screen_info.h"
#include "support/modal_hook.h"
#include "support/qt_print.h"

namespace kv {
namespace {

using testing_support::ScopedModalHook;

// A picture of one-pixel black lines: vertical ones 9 pixels apart in its upper part, horizontal ones
// 9 pixels apart in its lower part.
constexpr int kPictureWidth = 700, kPictureHeight = 500;
constexpr int kVerticalLines = 78;    // x = 4, 13, ..., 697, over y < 240
constexpr int kHorizontalLines = 27;  // y = 264, 273, ..., 498
constexpr int kImageLeft = 20, kImageTop = 60;  // in the band, whose corner is the 10 mm margin corner

QImage LinePicture() {
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  for (int x = 4; x < kPictureWidth; x += 9) painter.drawLine(x, 0, x, 239);
  for (int y = 264; y < kPictureHeight; y += 9) painter.drawLine(0, y, kPictureWidth - 1, y);
  return picture;
}

// The band is 600 high and the picture takes 60 + 500 = 560 of it, so the picture fits without
// being cut.
void AddPictureBand(Report& report) {
  ReportBand band{"QRBand1", BandKind::Title, 600};
  band.Add({.name = "QRImage1", .kind = ReportItemKind::Image, .left = kImageLeft, .top = kImageTop,
            .width = kPictureWidth, .height = kPictureHeight, .picture = LinePicture()});
  report.AddBand(std::move(band));
}

// Runs of pixels darker than the paper's near-white along a line of the shown page.
int DarkRuns(const QImage& page, QPoint from, QPoint step, int count) {
  // Counts changes from light to dark, so a line that scaling spreads over two pixels still counts
  // once: light, dark, dark, light, dark gives 2. Two lines that merge lose a run, and so does a
  // line that fades to 224 or lighter. Points outside the image count as light.
  int runs = 0;
  bool dark = false;
  for (QPoint p = from; count-- > 0; p += step) {
    const bool now = page.valid(p) && qGray(page.pixel(p)) < 224;
    runs += now && !dark;
    dark = now;
  }
  return runs;
}

// Clicks the tool button as a user would, instead of triggering the action. The event goes to the
// top-level window's handle, so the button's centre must be mapped to that window's coordinates. A
// failed ASSERT leaves just this helper, and the calling test goes on.
void Click(ReportPreviewWindow& preview, const char* actionName) {
  QAction* action = preview.findChild<QAction*>(actionName);
  ASSERT_TRUE(action) << actionName;
  QWidget* button = preview.findChild<QToolBar*>()->widgetForAction(action);
  ASSERT_TRUE(button) << actionName;
  QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(button->window(), button->rect().center()));
}

// A missing label gives an empty text, so a comparison with a real text fails without a crash.
QString Shown(ReportPreviewWindow& preview, const char* labelName) {
  const QLabel* label = preview.findChild<QLabel*>(labelName);
  return label ? label->text() : QString();
}

class ReportPreviewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setter hands back the source it replaces, which TearDown puts back so that later tests
    // see the screen source they expect.
    oldScreen_ = SetScreenInfoSource([] { return ScreenInfo{}; });  // 1024 x 768
  }
  void TearDown() override { SetScreenInfoSource(oldScreen_); }

  // Shows the report's real preview; `act` works on the open window.
  static void Preview(Report& report, const std::function<void(ReportPreviewWindow&)>& act) {
    // Ensures that act runs at most once even if the hook is called again, and lets the check at
    // the end fail when no preview window appeared. Without that check, a preview that never
    // opened would skip the expectations in act unnoticed.
    bool shown = false;
    ScopedModalHook hook([&](QWidget* w) {
      if (auto* preview = qobject_cast<ReportPreviewWindow*>(w); preview && !shown) {
        shown = true;
        act(*preview);
      }
    });
    report.ShowPreview();
    EXPECT_TRUE(shown);
  }

  ScreenInfoSource oldScreen_;
};

// Each case opens a fresh report, brings the window to one zoom mode and counts the picture's
// lines in the grabbed page. Scaling that merely dropped pixels would lose some of the one-pixel
// lines, and the counts would fall below 78 and 27.
TEST_F(ReportPreviewWindowTest, PageAtAFittingZoomKeepsItsOnePixelLines) {
  struct Case {
    QPageLayout::Orientation orientation;
    const char* command;  // nullptr: the zoom the preview opens with
    ReportPreviewWindow::ZoomMode mode;
  };
  const Case cases[] = {
      {QPageLayout::Portrait, nullptr, ReportPreviewWindow::ZoomMode::WholePage},
      {QPageLayout::Landscape, nullptr, ReportPreviewWindow::ZoomMode::WholePage},
      {QPageLayout::Portrait, "PageWidth", ReportPreviewWindow::ZoomMode::PageWidth},
      {QPageLayout::Landscape, "PageWidth", ReportPreviewWindow::ZoomMode::PageWidth},
      {QPageLayout::Portrait, "ZoomOut", ReportPreviewWindow::ZoomMode::Fixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.orientation << " " << (c.command ? c.command : "opened"));
    Report report("Rep");
    report.setup.orientation = c.orientation;
    AddPictureBand(report);
    Preview(report, [&](ReportPreviewWindow& preview) {
      if (c.command) Click(preview, c.command);
      EXPECT_EQ(preview.Mode(), c.mode);
      const double zoom = preview.Zoom();
      EXPECT_GT(zoom, 0.3);
      auto* view = preview.findChild<QLabel*>("PageView");
      ASSERT_TRUE(view);
      if (c.mode == ReportPreviewWindow::ZoomMode::WholePage) {
        // A zoom under 0.9 confirms that the page was really scaled down, so the line counts below
        // test the scaling.
        EXPECT_LT(zoom, 0.9);
        const QSize room = preview.findChild<QScrollArea*>()->viewport()->size();
        EXPECT_LE(view->width(), room.width());
        EXPECT_LE(view->height(), room.height());
      }
      EXPECT_EQ(Shown(preview, "ZoomText"), QString("%1 %").arg(std::lround(zoom * 100)));

      const QImage page = view->grab().toImage();
      ASSERT_EQ(page.width(), std::lround(report.setup.PageWidth() * zoom));
      // Report coordinates of the picture's corner: the page margin plus the picture's place in
      // its band. They are multiplied by the zoom to find the same point in the grabbed page.
      const int left = MmToReportPixels(10) + kImageLeft, top = MmToReportPixels(10) + kImageTop;
      // Every line of the picture is still there, darker than the paper around it.
      EXPECT_EQ(DarkRuns(page, QPoint(0, int((top + 120) * zoom)), QPoint(1, 0), page.width()), kVerticalLines);
      // Picture row 250 lies between the end of the vertical lines at 239 and the first horizontal
      // one at 264, so the downward scan starts on white and meets horizontal lines alone. The
      // scan to the right uses row 120, halfway down the vertical lines.
      const int below = int(std::ceil((top + 250) * zoom));
      EXPECT_EQ(DarkRuns(page, QPoint(int((left + 350) * zoom), below), QPoint(0, 1), page.height() - below),
                kHorizontalLines);
      // Closes the window from inside the hook; ShowPreview returns only after the modal window
      // has ended.
      preview.reject();
    });
  }
}

TEST_F(ReportPreviewWindowTest, CommandsTurnThePagesZoomAndPrintTheReportAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Report report("Rep_1");
  int runs = 0, row = 0;
  // Each run starts with this callback, so the rows restart at 1 and a repeated run gives the same
  // pages. Without the reset, a second run would find row already past 100 and print nothing.
  report.beforePrint = [&] {
    ++runs;
    row = 0;
  };
  // Advances first and then tests, so calls 1 to 100 announce a row and call 101 ends the report.
  // The cell's onPrint reads the same counter and therefore prints the row just announced.
  report.needData = [&](bool& more) { more = ++row <= 100; };
  ReportBand detail{"QRBand2", BandKind::Detail, 26};
  ReportItem cell{.name = "QRLabel2", .caption = "row"};
  cell.onPrint = [&](QString& text) { text = QString("Line %1").arg(row); };
  detail.Add(std::move(cell));
  report.AddBand(std::move(detail));
  bool after = false;
  report.afterPreview = [&] { after = true; };

  QPrinter& printer = SharedPrinter();
  const QString pdf = dir.filePath("report.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  bool printDialogShown = false;
  bool closedByPrint = false;
  {
    // Clicking Print opens the print dialog while the preview is still being handled, so this hook
    // is entered a second time from within itself. The dialog branch comes first and returns, and
    // the outer call then continues after the click.
    ScopedModalHook hook([&](QWidget* w) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(w)) {
        printDialogShown = true;
        dialog->accept();
        return;
      }
      auto* preview = qobject_cast<ReportPreviewWindow*>(w);
      if (!preview) return;
      // 100 rows at 40 a page fill two pages and put 20 rows on the third.
      ASSERT_EQ(preview->PageCount(), 3);  // 40 rows a page
      EXPECT_EQ(Shown(*preview, "PageText"), "Page 1 of 3");
      const QImage first = preview->ShownPage();
      EXPECT_FALSE(preview->findChild<QAction*>("PreviousPage")->isEnabled());
      Click(*preview, "NextPage");
      EXPECT_EQ(Shown(*preview, "PageText"), "Page 2 of 3");
      EXPECT_NE(preview->ShownPage(), first);
      Click(*preview, "LastPage");
      EXPECT_EQ(Shown(*preview, "PageText"), "Page 3 of 3");
      EXPECT_FALSE(preview->findChild<QAction*>("NextPage")->isEnabled());
      Click(*preview, "FirstPage");
      EXPECT_EQ(preview->ShownPage(), first);

      // The opening zoom is the reference: ZoomIn multiplies it by 1.25 and leaves the fitting
      // mode, and WholePage must come back to the same value.
      const double fit = preview->Zoom();
      Click(*preview, "ZoomIn");
      EXPECT_EQ(preview->Mode(), ReportPreviewWindow::ZoomMode::Fixed);
      EXPECT_NEAR(preview->Zoom(), fit * 1.25, 1e-9);
      Click(*preview, "WholePage");
      EXPECT_NEAR(preview->Zoom(), fit, 1e-9);

      // Taken just before the click, since the preview itself has already run the report. Printing
      // must add exactly one run.
      const int runsBefore = runs;
      Click(*preview, "Print");
      EXPECT_EQ(runs, runsBefore + 1);
      // The window has to close itself after printing; nothing in this hook rejects it.
      closedByPrint = !preview->isVisible();
    });
    report.ShowPreview();
  }
  // An empty name ends printing to a file on the shared printer, so later tests do not write into
  // this temporary directory.
  printer.setOutputFileName(QString());
  EXPECT_TRUE(printDialogShown);
  EXPECT_TRUE(closedByPrint);
  EXPECT_TRUE(after);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
  EXPECT_GT(file.size(), 1000);
}


// Tells a page with drawn text from a blank one: a single pixel darker than mid-grey is enough,
// and the search stops there.
bool HasInk(const QImage& page) {
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) return true;
  return false;
}

// A listing of `rows` lines, 38 a page, with the page number in its footer; counts its runs and the
// rows each run asks for.
struct LongListing {
  // The callbacks capture this, so a listing must stay where it was built; a copy's callbacks
  // would still change the counters of the first object.
  explicit LongListing(int rows) : rows(rows) {
    report.beforePrint = [this] {
      ++runs;
      row = 0;
    };
    report.needData = [this](bool& more) {
      // Plain rows would name the constructor's parameter here, which the lambda does not capture;
      // this-> reaches the member.
      more = row < this->rows;
      if (more) ++row;
      // Also counts the closing call that answers no, so a complete run over 3 rows adds 4.
      ++rowsAsked;
    };
    ReportBand detail{"QRBand2", BandKind::Detail, 26};
    ReportItem cell{.name = "QRLabel2", .caption = "row"};
    cell.onPrint = [this](QString& text) { text = QString("Line %1").arg(row); };
    detail.Add(std::move(cell));
    report.AddBand(std::move(detail));
    ReportBand footer{"QRBand3", BandKind::PageFooter, 41};
    footer.Add({.name = "QRSysData3", .kind = ReportItemKind::PageNumber, .left = 656, .top = 16, .width = 61});
    report.AddBand(std::move(footer));
  }
  int rows;
  int row = 0, runs = 0;
  qint64 rowsAsked = 0;
  Report report{"Rep_1"};
};

TEST_F(ReportPreviewWindowTest, LongReportHoldsOnlyThePagesAroundTheOneShown) {
  // 5700 - 7 = 5693 rows. The first 149 pages take 5662 of them, which leaves 31 for the last
  // page.
  LongListing listing(38 * 150 - 7);  // 150 pages, the last one short
  // A complete run made beforehand serves as the reference for each page the preview later lays
  // out on demand.
  const ReportDocument whole = listing.report.Run();
  ASSERT_EQ(whole.pages.size(), 150u);
  Preview(listing.report, [&](ReportPreviewWindow& preview) {
    EXPECT_EQ(preview.PageCount(), 150);
    EXPECT_EQ(Shown(preview, "PageText"), "Page 1 of 150");
    ASSERT_TRUE(preview.HeldPage(0));
    EXPECT_EQ(preview.HeldPage(0)->Texts(), whole.pages[0].Texts());
    EXPECT_LE(preview.HeldPageCount(), ReportPreviewWindow::kHeldPages);
    EXPECT_TRUE(HasInk(preview.ShownPage()));

    Click(preview, "LastPage");
    EXPECT_EQ(Shown(preview, "PageText"), "Page 150 of 150");
    ASSERT_TRUE(preview.HeldPage(149));
    EXPECT_EQ(preview.HeldPage(149)->Texts(), whole.pages[149].Texts());
    EXPECT_TRUE(preview.HeldPage(149)->Texts().contains("Line 5693"));
    // After the jump to the end the first page must have been let go, which shows that the held
    // pages follow the one shown.
    EXPECT_FALSE(preview.HeldPage(0));
    EXPECT_TRUE(HasInk(preview.ShownPage()));
    // Zero-based indexes: a jump back into the middle, the page next to it, a jump towards the
    // start and a jump forward. The label counts from 1, so index 57 reads "Page 58".
    for (const int page : {57, 58, 3, 100}) {
      preview.ShowPage(page);
      EXPECT_EQ(Shown(preview, "PageText"), QString("Page %1 of 150").arg(page + 1));
      ASSERT_TRUE(preview.HeldPage(page)) << page;
      EXPECT_EQ(preview.HeldPage(page)->Texts(), whole.pages[size_t(page)].Texts()) << page;
      EXPECT_LE(preview.HeldPageCount(), ReportPreviewWindow::kHeldPages) << page;
    }
    // Paging on within the pages held runs nothing again.
    const int runs = listing.runs;
    // The loop ended on index 100, so this click leads to index 101, "Page 102", which must
    // already be held.
    Click(preview, "NextPage");
    EXPECT_EQ(Shown(preview, "PageText"), "Page 102 of 150");
    EXPECT_EQ(listing.runs, runs);
    preview.reject();
  });
}

TEST_F(ReportPreviewWindowTest, PrintingALongReportFromThePreviewPrintsEveryPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  LongListing listing(38 * 130);
  QPrinter& printer = SharedPrinter();
  const QString pdf = dir.filePath("long.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  {
    ScopedModalHook hook([&](QWidget* w) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(w)) dialog->accept();
      // placeholder
      if (auto* preview = qobject_cast<ReportPreviewWindow*>(w); preview && preview->isVisible())
        Click(*preview, "Print");
    });
    listing.report.ShowPreview();
  }
  printer.setOutputFileName(QString());
  EXPECT_EQ(listing.runs, 2);  // the preview's count, then the print
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start(pdftotext, {"-layout", pdf, "-"});
  ASSERT_TRUE(process.waitForFinished(60000));
  // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
  // page, which SkipEmptyParts drops.
  const QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 130);
  for (int p = 0; p < 130; ++p) {
    EXPECT_TRUE(pages[p].contains(QString("Line %1\n").arg(38 * p + 1))) << p;
    // The page number must be the last text on the page; the word boundary keeps 5 from matching
    // the end of 15.
    EXPECT_TRUE(pages[p].contains(QRegularExpression(QString("\\b%1\\s*$").arg(p + 1)))) << p;
  }
  EXPECT_TRUE(pages[129].contains("Line 4940\n"));
  // Of a long run the record keeps its first pages alone.
  EXPECT_EQ(int(listing.report.LastDocument().pages.size()), Report::kRecordedPages);
}

// Printing to a PDF file from the print dialog: the name typed there gets the ending ".pdf" where it has
// none; a name that has it (in any letter case) stays; the file is written whole.
TEST_F(ReportPreviewWindowTest, PrintingToAPdfFileGivesTheFileItsEnding) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A dot in the name is not enough to count as an ending: "two.pages" still gets ".pdf" added,
  // while "Listing.PDF" stays as typed.
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"report", "report.pdf"}, {"two.pages", "two.pages.pdf"}, {"Listing.PDF", "Listing.PDF"}};
  QPrinter& printer = SharedPrinter();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    LongListing listing(50);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("start.pdf"));
    bool typed = false;
    {
      ScopedModalHook hook([&](QWidget* w) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(w)) {
          // The user types the name into the dialog's file field.
          auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
          ASSERT_TRUE(field);
          // Selects the name already in the field so that the typed path replaces it instead of
          // being added to it.
          field->selectAll();
          QTest::keyClicks(field, dir.filePath(QString::fromLatin1(c.typed)));
          // Confirms that the field holds exactly the typed path before the dialog is accepted;
          // otherwise a wrong file name could come from the typing and not from the ending rule.
          typed = field->text() == dir.filePath(QString::fromLatin1(c.typed));
          dialog->accept();
          return;
        }
        if (auto* preview = qobject_cast<ReportPreviewWindow*>(w); preview && preview->isVisible())
          Click(*preview, "Print");
      });
      listing.report.ShowPreview();
    }
    printer.setOutputFileName(QString());
    EXPECT_TRUE(typed);
    QFile file(dir.filePath(QString::fromLatin1(c.written)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    if (QString::fromLatin1(c.typed) != QString::fromLatin1(c.written)) {
      EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(c.typed))));
    }
    // The name set before the dialog must give way to the typed one, so no file may appear under
    // it.
    EXPECT_FALSE(QFile::exists(dir.filePath("start.pdf")));
  }
}

}  // namespace
}  // namespace kv
