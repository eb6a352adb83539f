#include "core/window_picture.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/printer.h"

namespace kv {
namespace {

TEST(WindowPicture, FitPictureToPageKeepsProportionsInBothDirections) {
  struct Case {
    QSize picture, page, printed;
  };
  const QList<Case> cases = {
      {{800, 600}, {4800, 6800}, {4800, 3600}},   // portrait: the page width
      {{800, 600}, {7000, 4800}, {6400, 4800}},   // landscape: the page height
      {{800, 600}, {6000, 4800}, {6000, 4500}},   // landscape too narrow for the height
      {{2000, 500}, {7000, 4800}, {7000, 1750}},  // a wide picture on a landscape page
      {{300, 1000}, {4800, 6000}, {1800, 6000}},  // a tall picture on a portrait page
      {{800, 600}, {800, 600}, {800, 600}},
      {{4, 5}, {2, 100}, {2, 2}},          // 2.5 rounds to the even 2
      {{4, 3}, {2, 100}, {2, 2}},          // 1.5 rounds to 2
      {{10000, 1}, {100, 100}, {100, 1}},  // never thinner than a pixel
      {{0, 600}, {4800, 6800}, {0, 0}},
      {{800, 600}, {0, 6800}, {0, 0}},
      {{-5, 600}, {4800, 6800}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitPictureToPage(c.picture, c.page), c.printed) << c.picture.width();
}

// A window of many colours: a gradient in every row and column.
class ColourfulWindow : public QWidget {
 public:
  ColourfulWindow() { resize(320, 240); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); x += 2)
        p.fillRect(x, y, 2, 1, QColor(x * 255 / width(), y, (x + y) % 256));
    }
    p.fillRect(10, 20, 30, 40, Qt::red);
  }
};

TEST(WindowPicture, PrintPictureHasAtMost256Colours) {
  ColourfulWindow window;
  const QImage picture = FormPrintPicture(&window);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
  EXPECT_LE(picture.colorCount(), 256);
  EXPECT_EQ(picture.size(), window.size());
  EXPECT_EQ(picture.pixel(20, 30), QColor(Qt::red).rgb());
  EXPECT_TRUE(FormPrintPicture(nullptr).isNull());
}

class PrintToPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
  }
  void TearDown() override { SharedPrinter().setOutputFileName(QString()); }
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

TEST_F(PrintToPdf, PrintFormImageWritesOnePage) {
  const QString file = Path("window.pdf");
  SharedPrinter().setOutputFileName(file);
  ColourfulWindow window;
  QLabel* child = new QLabel("x", &window);
  EXPECT_TRUE(PrintFormImage(child));  // a control prints its whole window
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray data = pdf.readAll();
  EXPECT_TRUE(data.startsWith("%PDF"));
  EXPECT_GT(data.size(), 1000);
  qsizetype pages = 0;
  QRegularExpressionMatchIterator it =
      QRegularExpression("/Type\\s*/Page(?!s)").globalMatch(QString::fromLatin1(data));
  while (it.hasNext()) {
    it.next();
    ++pages;
  }
  EXPECT_EQ(pages, 1);
}

TEST_F(PrintToPdf, PrinterThatCannotStartReturnsQuietly) {
  SharedPrinter().setOutputFileName(Path("missing/folder/window.pdf"));
  ColourfulWindow window;
  EXPECT_FALSE(PrintFormImage(&window));
  EXPECT_FALSE(PrintFormImage(nullptr));
  QWidget empty;
  empty.resize(0, 0);
  EXPECT_FALSE(PrintFormImage(&empty));
}

TEST(WindowPicture, ClipboardGetsTheClientArea) {
  ColourfulWindow window;
  window.setWindowTitle("Picture");
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel("text");
  layout->addWidget(label);
  window.show();
  QGuiApplication::processEvents();
  ASSERT_TRUE(CopyFormImageToClipboard(label));
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), window.size());
  EXPECT_EQ(copied.pixel(20, 30), QColor(Qt::red).rgb());
  EXPECT_FALSE(CopyFormImageToClipboard(nullptr));
}

}  // namespace
}  // namespace kv
