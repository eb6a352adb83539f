#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>
#include <utility>

namespace kv {
namespace {

TEST(Fonts, NamedWindowsFontsResolveToInstalledOnes) {
  for (const char* family : {"MS Sans Serif", "Arial", "Symbol", "Times New Roman", "Courier New"}) {
    const QFont font = ProgramFont(QString::fromLatin1(family), 14, true);
    const QString resolved = QFontInfo(font).family();
    EXPECT_TRUE(resolved.startsWith("Liberation") || resolved.startsWith("DejaVu")) << family << " -> "
                                                                                      << resolved.toStdString();
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
  }
  EXPECT_EQ(ProgramFont("Arial", 0).pixelSize(), 1);
}

QImage Drawn(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(2, 1 + metrics.ascent()), text);
  return image;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The rows holding ink.
std::pair<int, int> InkRows(const QImage& image) {
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Dark(image, x, y)) {
        if (top < 0) top = y;
        bottom = y;
      }
  return {top, bottom};
}

// The runs of ink along row y.
int Runs(const QImage& image, int y) {
  int runs = 0;
  for (int x = 0; x < image.width(); ++x) runs += Dark(image, x, y) && (x == 0 || !Dark(image, x - 1, y));
  return runs;
}

int Ink(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += Dark(image, x, y);
  return ink;
}

// The program's texts are drawn without smoothing (the layers combine pixels by AND and XOR), so the
// program's font must keep even strokes at the small sizes of the legends, lists and calculators: the
// zeros of "1.000" stand apart, each with its two strokes (faces that run them together make it read
// like "1.0000"), and the bold face is heavier than the regular one.
TEST(Fonts, SmallTextsKeepEvenStrokesWithoutSmoothing) {
  for (const char* family : {"MS Sans Serif", "Arial", "Verdana"}) {
    for (int pixels : {11, 13}) {
      SCOPED_TRACE(std::string(family) + " " + std::to_string(pixels));
      const QFont bold = ProgramFont(QString::fromLatin1(family), pixels, true);
      const QFont regular = ProgramFont(QString::fromLatin1(family), pixels, false);
      EXPECT_EQ(bold.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
      for (const QFont& font : {bold, regular}) {
        const QImage number = Drawn(font, QStringLiteral("1.000"));
        const auto [top, bottom] = InkRows(number);
        ASSERT_GE(bottom - top, 5);
        EXPECT_EQ(Runs(number, (top + bottom) / 2), 7) << (font.bold() ? "bold" : "regular");
      }
      EXPECT_GT(Ink(Drawn(bold, QStringLiteral("000"))), Ink(Drawn(regular, QStringLiteral("000"))) * 5 / 4);
    }
  }
}

// The dark pixels of one glyph inside their bounding box, one string per row.
std::vector<std::string> GlyphShape(const QFont& font, const QString& glyph) {
  const QImage image = Drawn(font, glyph);
  int left = image.width(), right = -1;
  const auto [top, bottom] = InkRows(image);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Dark(image, x, y)) left = std::min(left, x), right = std::max(right, x);
  std::vector<std::string> rows;
  for (int y = top; y >= 0 && y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += Dark(image, x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Brackets keep their curves at every size the windows use, bold ones too: ")" is "(" mirrored but for
// a few pixels (a bold 8-point "(" drew as a bar and ")" as a brace), and the middle of "(" lies left
// of its ends.
testing::AssertionResult CurvedBrackets(const QFont& font) {
  const std::vector<std::string> open = GlyphShape(font, QStringLiteral("("));
  std::vector<std::string> mirrored = GlyphShape(font, QStringLiteral(")"));
  for (std::string& row : mirrored) std::reverse(row.begin(), row.end());
  const std::string shapes = Joined(open) + Joined(mirrored);
  if (open.size() != mirrored.size() || open.size() < 5)
    return testing::AssertionFailure() << "glyphs of different or too small heights\n" << shapes;
  int differing = 0;
  for (size_t row = 0; row < open.size(); ++row) {
    if (open[row].size() != mirrored[row].size()) return testing::AssertionFailure() << "rows of different widths\n" << shapes;
    for (size_t column = 0; column < open[row].size(); ++column) differing += open[row][column] != mirrored[row][column];
  }
  if (differing > 4) return testing::AssertionFailure() << differing << " pixels differ from the mirrored \")\"\n" << shapes;
  if (!(open[open.size() / 2].find('#') < open.front().find('#')))
    return testing::AssertionFailure() << "the middle of \"(\" does not bow outward\n" << Joined(open);
  return testing::AssertionSuccess();
}

TEST(Fonts, BracketsKeepTheirCurvesWithoutSmoothing) {
  for (const char* family : {"MS Sans Serif", "Arial", "Verdana"}) {
    for (int pixels = 8; pixels <= 16; ++pixels) {
      for (bool bold : {false, true}) {
        SCOPED_TRACE(std::string(family) + " " + std::to_string(pixels) + (bold ? " bold" : ""));
        EXPECT_TRUE(CurvedBrackets(ProgramFont(QString::fromLatin1(family), pixels, bold)));
      }
    }
  }
}

// Printed pages are smoothed, in the faces with the widths the page layouts were made for.
TEST(Fonts, PrintsUseTheFacesOfTheNamedWidths) {
  EXPECT_EQ(PrintFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(PrintFamily("arial"), "Liberation Sans");
  EXPECT_EQ(PrintFamily("Symbol"), "Liberation Sans");
  EXPECT_EQ(PrintFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(PrintFamily("Courier New"), "Liberation Mono");
  EXPECT_EQ(PrintFamily("DejaVu Sans"), "DejaVu Sans");
}

}  // namespace
}  // namespace kv
