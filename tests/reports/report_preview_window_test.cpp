#include "reports/report_preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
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

void AddPictureBand(Report& report) {
  ReportBand band{"QRBand1", BandKind::Title, 600};
  band.Add({.name = "QRImage1", .kind = ReportItemKind::Image, .left = kImageLeft, .top = kImageTop,
            .width = kPictureWidth, .height = kPictureHeight, .picture = LinePicture()});
  report.AddBand(std::move(band));
}

// Runs of pixels darker than the paper's near-white along a line of the shown page.
int DarkRuns(const QImage& page, QPoint from, QPoint step, int count) {
  int runs = 0;
  bool dark = false;
  for (QPoint p = from; count-- > 0; p += step) {
    const bool now = page.valid(p) && qGray(page.pixel(p)) < 224;
    runs += now && !dark;
    dark = now;
  }
  return runs;
}

void Click(ReportPreviewWindow& preview, const char* actionName) {
  QAction* action = preview.findChild<QAction*>(actionName);
  ASSERT_TRUE(action) << actionName;
  QWidget* button = preview.findChild<QToolBar*>()->widgetForAction(action);
  ASSERT_TRUE(button) << actionName;
  QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(button->window(), button->rect().center()));
}

QString Shown(ReportPreviewWindow& preview, const char* labelName) {
  const QLabel* label = preview.findChild<QLabel*>(labelName);
  return label ? label->text() : QString();
}

class ReportPreviewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldScreen_ = SetScreenInfoSource([] { return ScreenInfo{}; });  // 1024 x 768
  }
  void TearDown() override { SetScreenInfoSource(oldScreen_); }

  // Shows the report's real preview; `act` works on the open window.
  static void Preview(Report& report, const std::function<void(ReportPreviewWindow&)>& act) {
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
        EXPECT_LT(zoom, 0.9);
        const QSize room = preview.findChild<QScrollArea*>()->viewport()->size();
        EXPECT_LE(view->width(), room.width());
        EXPECT_LE(view->height(), room.height());
      }
      EXPECT_EQ(Shown(preview, "ZoomText"), QString("%1 %").arg(std::lround(zoom * 100)));

      const QImage page = view->grab().toImage();
      ASSERT_EQ(page.width(), std::lround(report.setup.PageWidth() * zoom));
      const int left = MmToReportPixels(10) + kImageLeft, top = MmToReportPixels(10) + kImageTop;
      // Every line of the picture is still there, darker than the paper around it.
      EXPECT_EQ(DarkRuns(page, QPoint(0, int((top + 120) * zoom)), QPoint(1, 0), page.width()), kVerticalLines);
      const int below = int(std::ceil((top + 250) * zoom));
      EXPECT_EQ(DarkRuns(page, QPoint(int((left + 350) * zoom), below), QPoint(0, 1), page.height() - below),
                kHorizontalLines);
      preview.reject();
    });
  }
}

TEST_F(ReportPreviewWindowTest, CommandsTurnThePagesZoomAndPrintTheReportAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Report report("Rep_1");
  int runs = 0, row = 0;
  report.beforePrint = [&] {
    ++runs;
    row = 0;
  };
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
    ScopedModalHook hook([&](QWidget* w) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(w)) {
        printDialogShown = true;
        dialog->accept();
        return;
      }
      auto* preview = qobject_cast<ReportPreviewWindow*>(w);
      if (!preview) return;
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

      const double fit = preview->Zoom();
      Click(*preview, "ZoomIn");
      EXPECT_EQ(preview->Mode(), ReportPreviewWindow::ZoomMode::Fixed);
      EXPECT_NEAR(preview->Zoom(), fit * 1.25, 1e-9);
      Click(*preview, "WholePage");
      EXPECT_NEAR(preview->Zoom(), fit, 1e-9);

      const int runsBefore = runs;
      Click(*preview, "Print");
      EXPECT_EQ(runs, runsBefore + 1);
      closedByPrint = !preview->isVisible();
    });
    report.ShowPreview();
  }
  printer.setOutputFileName(QString());
  EXPECT_TRUE(printDialogShown);
  EXPECT_TRUE(closedByPrint);
  EXPECT_TRUE(after);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
  EXPECT_GT(file.size(), 1000);
}

}  // namespace
}  // namespace kv
