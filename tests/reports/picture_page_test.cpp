#include "reports/graph_picture_report.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <utility>

#include "core/window_helpers.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

using testing_support::DeletePendingWindows;
using testing_support::RenderReportPage;
using testing_support::ScopedPreviewHook;

class PicturePageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    delete Form24.data();
    DeletePendingWindows();
  }

  // The callers' print command: create the page, place the image, draw, preview.
  ReportDocument PrintPicture(const std::function<void(TForm24&)>& draw) {
    CreateFormOnceMode(Form24, 0);
    Form24->QRImage1.SetBounds(20, 60, 1080, 640);
    draw(*Form24);
    ReportDocument doc;
    ScopedPreviewHook hook([&](Report& r) {
      r.Run();  // the preview, then a print from it
      doc = r.Run();
    });
    PreviewReport(Form24, &Form24->Rep);
    return doc;
  }
};

TEST_F(PicturePageTest, PageShowsThePictureAloneAtTheCallersBounds) {
  const ReportDocument doc = PrintPicture([](TForm24& page) {
    QImage& picture = page.QRImage1.Picture();
    EXPECT_EQ(picture.size(), QSize(1080, 640));
    picture.fill(Qt::blue);
  });

  EXPECT_EQ(doc.setup.orientation, QPageLayout::Landscape);
  EXPECT_EQ(doc.setup.PageWidth(), 1123);
  ASSERT_EQ(doc.pages.size(), 1u);
  const ReportPage& page = doc.pages[0];
  for (const QString& text : page.Texts()) EXPECT_TRUE(text.isEmpty()) << text.toStdString();
  ASSERT_EQ(page.images.size(), 1u);
  EXPECT_EQ(page.images[0].itemName, "QRImage1");
  EXPECT_EQ(page.images[0].rect, QRect(20, 60, 1080, 640));

  const QImage printed = RenderReportPage(doc);
  EXPECT_EQ(printed.pixelColor(20, 60), QColor(Qt::blue));
  EXPECT_EQ(printed.pixelColor(1099, 699), QColor(Qt::blue));
  EXPECT_EQ(printed.pixelColor(19, 60), QColor(Qt::white));
  EXPECT_EQ(printed.pixelColor(1100, 699), QColor(Qt::white));
  // Where the label "Graph" would stand, nothing is drawn.
  for (int y = 10; y < 50; ++y)
    for (int x = 36; x < 140; ++x) ASSERT_EQ(printed.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(PicturePageTest, LargerPictureIsClippedToTheImage) {
  const ReportDocument doc = PrintPicture([](TForm24& page) {
    QImage big(1300, 900, QImage::Format_RGB32);
    big.fill(Qt::red);
    page.QRImage1.SetPicture(big);
  });
  ASSERT_EQ(doc.pages.size(), 1u);
  const QImage printed = RenderReportPage(doc);
  EXPECT_EQ(printed.pixelColor(1099, 699), QColor(Qt::red));
  EXPECT_EQ(printed.pixelColor(1100, 300), QColor(Qt::white));
  EXPECT_EQ(printed.pixelColor(500, 700), QColor(Qt::white));
}

TEST_F(PicturePageTest, PictureWithAPixelRatioShowsWholeAtItsDeviceIndependentSize) {
  const ReportDocument doc = PrintPicture([](TForm24& page) {
    QImage sharp(2160, 1280, QImage::Format_RGB32);
    sharp.fill(Qt::blue);
    QPainter(&sharp).fillRect(QRect(2156, 1276, 4, 4), Qt::red);
    sharp.setDevicePixelRatio(2.0);
    page.QRImage1.SetPicture(sharp);
  });
  ASSERT_EQ(doc.pages.size(), 1u);
  const QImage printed = RenderReportPage(doc);
  EXPECT_EQ(printed.pixelColor(20, 60), QColor(Qt::blue));
  EXPECT_EQ(printed.pixelColor(1098, 698), QColor(Qt::red));
  EXPECT_EQ(printed.pixelColor(1097, 697), QColor(Qt::blue));
  EXPECT_EQ(printed.pixelColor(1100, 699), QColor(Qt::white));
  EXPECT_EQ(printed.pixelColor(1099, 700), QColor(Qt::white));
}

TEST_F(PicturePageTest, PageIsReleasedAndTheNextCommandGetsTheDesignBounds) {
  PrintPicture([](TForm24& page) { page.QRImage1.Picture().fill(Qt::green); });
  EXPECT_TRUE(Form24.isNull());
  DeletePendingWindows();

  CreateFormOnceMode(Form24, 0);
  ASSERT_FALSE(Form24.isNull());
  EXPECT_EQ(Form24->objectName(), "Form24");
  EXPECT_EQ(Form24->QRImage1.Bounds(), QRect(104, 104, 241, 193));
  EXPECT_EQ(Form24->Rep.Item("QRLbl_Graph")->caption, "Graph");
  const QImage& fresh = Form24->QRImage1.Picture();
  EXPECT_EQ(fresh.size(), QSize(241, 193));
  EXPECT_EQ(fresh.pixelColor(120, 90), QColor(Qt::white));
}

TEST_F(PicturePageTest, EmptyImageBoundsGiveNoSurface) {
  CreateFormOnceMode(Form24, 0);
  Form24->QRImage1.SetBounds(-5, 2000000000, 0, -3);
  EXPECT_TRUE(Form24->QRImage1.Picture().isNull());
  EXPECT_EQ(Form24->QRImage1.Bounds().size(), QSize(0, 0));
  ReportDocument doc;
  ScopedPreviewHook hook([&](Report& r) { doc = r.Run(); });
  PreviewReport(Form24, &Form24->Rep);
  EXPECT_EQ(doc.pages.size(), 1u);
}

}  // namespace
}  // namespace kv
