/*
 * Draws marking lines, hatched ranges, the points P1 and P2 and the analysis marks into a small
 * white image and counts pixels of an exact colour where they should and should not be. The
 * fixture fixes scale and origin, so that world coordinates fall on known columns and rows.
 * Drawing goes through one canvas, whose painter has to be ended before the image is read. The
 * last two tests leave the direct calls: one asks the registered painter sections for their
 * conditions, the other runs a whole repaint. Graph state, topic forms and painter sections are
 * global, so they are put back after use.
 */
#include "graph2d/function_marks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRect>
#include <array>
#include <limits>
#include <memory>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "support/image_checks.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

using namespace testing_support;

// Half-bright green, the colour the hatching is counted in. The canvas starts with a pen of full
// green, which this value does not match.
const QRgb kGreenRgb = qRgb(0, 128, 0);

// Counts exact matches, so blended edge pixels of text and circles are left out; that is why the
// tests ask for minimum numbers and not for exact ones. The area is clipped to the image first,
// and an area wholly outside gives 0.
int Count(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == colour;
  }
  return n;
}

class FunctionMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphState();
    form_ = std::make_unique<QWidget>();
    // The form owns these widgets. They are found by object name, so the names must stay as
    // written.
    for (const char* name : {"Chb_P1", "Chb_P2"}) (new QCheckBox(form_.get()))->setObjectName(name);
    for (const char* name : {"Ed_P1X", "Ed_P1Y", "Ed_P2X", "Ed_P2Y"})
      (new QLineEdit(form_.get()))->setObjectName(name);
    RegisterGraphTopicForm(QStringLiteral("TForm1"), [this]() -> QWidget* { return form_.get(); });
    SetFunctionPointCoords(&coords_);
    // A global switch: the old value is put back in TearDown. The numbers in the analysis lists
    // below are written with a point.
    oldComma_ = DecimalComma;
    DecimalComma = false;
    // World −10 … 10 by −5 … 5 on 400 x 200 pixels: sx(x) = 20x + 200, sy(y) = 100 − 20y + 4.
    ScaleX = ScaleY = 0.05;
    OriginX = 200;
    OriginY = 100;
    ScreenOffsetY = 4;
    // Ten rows more than the box height of 200 handed to the drawing calls, so that a line running
    // too far down becomes visible.
    image_ = QImage(400, 210, kLayerFormat);
    image_.fill(Qt::white);
    canvas_ = std::make_unique<Canvas>(&image_);
    canvas_->Font = ProgramFont(QStringLiteral("Arial"), 11);
    // A colour that no mark uses. Tests look for it afterwards to see that a drawing call has put
    // the pen back.
    canvas_->Pen.Color = 0x00FF00;
  }
  void TearDown() override {
    // The canvas goes first because it paints on image_. The lookup is replaced by an empty one
    // before the form it returns is destroyed.
    canvas_.reset();
    RegisterGraphTopicForm(QStringLiteral("TForm1"), FormLookup());
    form_.reset();
    SetPointInscriptionSource({});
    SetFunctionPointCoords(nullptr);
    DecimalComma = oldComma_;
    ResetGraphState();
  }

  // The point as the Graph command handed it over; its fields hold something else since.
  void Point(int point, bool checked, double x, double y) {
    form_->findChild<QCheckBox*>(QStringLiteral("Chb_P%1").arg(point))->setChecked(checked);
    // The array holds x1, y1, x2, y2: point 1 fills indices 0 and 1, point 2 fills 2 and 3.
    coords_[size_t(2 * point - 2)] = x;
    coords_[size_t(2 * point - 1)] = y;
    // Misleading on purpose: code that read the fields would place the point at x = 7 and stumble
    // over the y text.
    form_->findChild<QLineEdit*>(QStringLiteral("Ed_P%1X").arg(point))->setText(QStringLiteral("7"));
    form_->findChild<QLineEdit*>(QStringLiteral("Ed_P%1Y").arg(point))->setText(QStringLiteral("x"));
  }
  // Ends the canvas's painter so the pixels can be read.
  const QImage& Pixels() {
    canvas_->End();
    return image_;
  }

  std::unique_ptr<QWidget> form_;
  std::array<double, 4> coords_{};
  QImage image_;
  std::unique_ptr<Canvas> canvas_;
  bool oldComma_ = false;
};

TEST_F(FunctionMarksTest, MarkingLineStandsAtItsPixelColumn) {
  MarkLineX1 = 1;
  MarkLineX1Value = 2;  // column 240
  MarkLineY1 = 1;
  MarkLineY1Value = 1;  // row 84
  DrawVerticalMarks(*canvas_, 200);
  DrawHorizontalMarks(*canvas_, 400);
  EXPECT_EQ(canvas_->Pen.Color, TColor(0x00FF00));
  EXPECT_EQ(canvas_->Pen.Style, GdiPenStyle::Solid);
  const QImage& image = Pixels();
  const int column = Count(image, QRect(240, 4, 1, 196), kBlackRgb);
  EXPECT_GT(column, 60);  // dashed, from row 4 down to the curve box's height
  // The upper limit proves the gaps of the dashes: a solid line would fill all 196 rows of this
  // area.
  EXPECT_LT(column, 190);
  // Beside the line only where the horizontal line crosses it.
  EXPECT_EQ(Count(image, QRect(239, 0, 1, 210), kBlackRgb), Count(image, QRect(239, 84, 1, 1), kBlackRgb));
  EXPECT_EQ(Count(image, QRect(241, 0, 1, 210), kBlackRgb), Count(image, QRect(241, 84, 1, 1), kBlackRgb));
  // Rows 200 to 209 lie below the height passed in and must stay free.
  EXPECT_EQ(Count(image, QRect(240, 200, 1, 10), kBlackRgb), 0);
  EXPECT_GT(Count(image, QRect(0, 84, 400, 1), kBlackRgb), 100);
  // In the row above the horizontal line, the one black pixel allowed is where the vertical line
  // passes through column 240.
  EXPECT_EQ(Count(image, QRect(0, 83, 400, 1), kBlackRgb), Count(image, QRect(240, 83, 1, 1), kBlackRgb));
}

TEST_F(FunctionMarksTest, RangeIsHatchedBetweenItsTwoColumns) {
  MarkRangeX = 1;
  MarkRangeXFrom = -4;  // column 120
  MarkRangeXTo = -2;    // column 160
  // The value 5 would give column 20 * 5 + 200 = 300, and the last check finds columns 299 to 301
  // empty.
  MarkLineX2Value = 5;  // flag off: no line
  DrawVerticalMarks(*canvas_, 200);
  const QImage& image = Pixels();
  EXPECT_GT(Count(image, QRect(122, 10, 36, 180), kGreenRgb), 200);
  EXPECT_EQ(Count(image, QRect(0, 0, 118, 210), kGreenRgb), 0);
  EXPECT_EQ(Count(image, QRect(163, 0, 237, 210), kGreenRgb), 0);
  EXPECT_GT(Count(image, QRect(120, 5, 1, 195), kBlackRgb), 60);  // dashed outline
  EXPECT_EQ(Count(image, QRect(299, 0, 3, 210), kBlackRgb), 0);
}

TEST_F(FunctionMarksTest, CheckedPointIsDrawnAtItsPixelWithItsInscription) {
  const testing_support::MessageRecorder messages;
  // Point 2 gets an empty text; the drawing has to take the inscription from here for point 1.
  SetPointInscriptionSource(
      [](int point) { return point == 1 ? QStringLiteral("Analysis point") : QString(); });
  Point(1, true, 2, 2.5);  // pixel (240, 54)
  DrawFunctionPoints(*canvas_);
  // The drawing changes pen, font and brush for its own use; the next painter section relies on
  // finding them as they were.
  EXPECT_EQ(canvas_->Pen.Color, TColor(0x00FF00));
  EXPECT_FALSE(canvas_->Font.bold());
  EXPECT_EQ(canvas_->FontColor, TColor(0));
  EXPECT_EQ(canvas_->Brush.Style, GdiBrushStyle::Clear);
  const QImage& image = Pixels();
  // The circle between (237, 57) and (242, 52), the inscription from (246, 48) on.
  EXPECT_GT(Count(image, QRect(237, 52, 6, 6), kBlueRgb), 6);
  EXPECT_GT(Count(image, QRect(246, 46, 100, 16), kBlueRgb), 20);
  EXPECT_EQ(Count(image, QRect(0, 0, 230, 210), kBlueRgb), 0);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(FunctionMarksTest, PointsStandWhereTheGraphCommandPutThem) {
  Point(1, true, -2.5, 1);
  // A checked point whose y is infinite has no place on the graph and must count as no point at
  // all.
  Point(2, true, 3, std::numeric_limits<double>::infinity());
  const std::optional<QPointF> at = CheckedFunctionPoint(1);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(*at, QPointF(-2.5, 1));  // not the 7 its field shows now
  EXPECT_FALSE(CheckedFunctionPoint(2).has_value());
  SetFunctionPointCoords(nullptr);
  EXPECT_FALSE(CheckedFunctionPoint(1).has_value());  // no window named its points
}

TEST_F(FunctionMarksTest, UncheckedPointWithBadTextDrawsNothingAndSaysNothing) {
  const testing_support::MessageRecorder messages;
  // Point also leaves "x" in the y field, a text that is no number. As long as the box is
  // unchecked, this must bring up no message.
  Point(1, false, 5, 1);
  Point(2, false, 1, 1);
  EXPECT_FALSE(CheckedFunctionPoint(1).has_value());
  DrawFunctionPoints(*canvas_);
  EXPECT_EQ(Count(Pixels(), image_.rect(), kBlueRgb), 0);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// The picture of labels written where the analysis marks write the label of a point at (2, 0).
QImage AnalysisLabels(const QStringList& texts, const QFont& font) {
  QImage image(400, 210, kLayerFormat);
  image.fill(Qt::white);
  Canvas c(&image);
  c.Font = font;
  c.Font.setBold(true);
  c.FontColor = clBlue;
  c.TransparentText = true;
  // The point (2, 0) lies at pixel (240, 104), and its label starts 2 pixels to the left and 3
  // below. All texts go to the same spot, one over the other, as the marks write them.
  for (const QString& t : texts) c.TextOut(238, 107, t);
  c.End();
  return image;
}

TEST_F(FunctionMarksTest, AMaximumOnAZeroToFourDecimalsGetsTheWindowsLabel) {
  // To four decimals 2.00001 is 2.0000 and so meets the zero at 2, which brings the combined
  // label, in whichever wording the options carry. 2.001 stays apart and keeps the plain "Max".
  const struct {
    const char* maximumX;
    const char* label;
    QStringList shown;
  } cases[] = {
      {"2.00001", "Max/Z", {"Z", "Max/Z"}},
      {"2.00001", "Z/Max", {"Z", "Z/Max"}},
      {"2.001", "Max/Z", {"Z", "Max"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.maximumX) + " " + c.label);
    image_.fill(Qt::white);
    // Pixels() ended the painter of the previous round, so each case needs a new canvas with its
    // font and pen set again.
    canvas_ = std::make_unique<Canvas>(&image_);
    canvas_->Font = ProgramFont(QStringLiteral("Arial"), 11);
    canvas_->Pen.Color = 0x00FF00;
    AnalysisPointLists lists;
    lists.zerosX = {"2"};
    lists.zerosY = {"0"};
    lists.maximaX = lists.extremaX = {c.maximumX};
    lists.maximaY = lists.extremaY = {"0.00002"};
    AnalysisMarkOptions options;
    options.points = options.labels = true;
    options.maximumOnZero = c.label;
    DrawAnalysisPointMarks(*canvas_, lists, options);
    EXPECT_FALSE(canvas_->Font.bold());
    EXPECT_EQ(canvas_->FontColor, TColor(0));
    EXPECT_EQ(canvas_->Pen.Color, TColor(0x00FF00));
    const QImage& image = Pixels();
    EXPECT_GT(Count(image, QRect(237, 101, 7, 6), kBlueRgb), 6);  // the circles
    const QImage expected = AnalysisLabels(c.shown, ProgramFont(QStringLiteral("Arial"), 11));
    // Starts at row 107, below the rows where the circles are counted, so that only the text is
    // compared, pixel by pixel.
    const QRect labels(200, 107, 200, 30);
    EXPECT_EQ(image.copy(labels), expected.copy(labels));
  }
}

TEST_F(FunctionMarksTest, AZeroBeyond10000IsNotCircledAndPolesNeedTheirOptionOnly) {
  // With 50 units to a pixel, 12000 falls on column 240, well inside the image. The missing circle
  // is therefore due to the limit and not to clipping.
  ScaleX = 50;  // sx(x) = x / 50
  OriginX = 0;
  AnalysisPointLists lists;
  lists.zerosX = {"9000", "12000"};  // columns 180 and 240
  lists.zerosY = {"0", "0"};
  lists.polesX = {"5000"};  // column 100
  AnalysisMarkOptions options;
  options.points = true;
  options.polePen.Color = clPurple;
  options.polePen.Style = GdiPenStyle::Dash;
  options.height = 200;
  DrawAnalysisPointMarks(*canvas_, lists, options);
  EXPECT_EQ(canvas_->Pen.Color, TColor(0x00FF00));
  const QImage& image = Pixels();
  EXPECT_GT(Count(image, QRect(177, 101, 7, 6), kBlueRgb), 6);
  EXPECT_EQ(Count(image, QRect(220, 0, 180, 210), kBlueRgb), 0);
  // The list does hold a pole at 5000, but options.poles is still off.
  EXPECT_EQ(Count(image, image.rect(), ToQColor(clPurple).rgb()), 0);  // no pole lines unless asked

  image_.fill(Qt::white);
  canvas_ = std::make_unique<Canvas>(&image_);
  canvas_->Pen.Color = 0x00FF00;
  // The reverse case: the zeros are still in the list, and with points off no blue may appear.
  options.points = false;
  options.poles = true;
  DrawAnalysisPointMarks(*canvas_, lists, options);
  EXPECT_EQ(canvas_->Pen.Color, TColor(0x00FF00));
  EXPECT_EQ(canvas_->Pen.Style, GdiPenStyle::Solid);
  const QImage& poles = Pixels();
  const int line = Count(poles, QRect(100, 5, 1, 195), ToQColor(clPurple).rgb());
  EXPECT_GT(line, 60);  // dashed, from row 5 down to the box's height
  EXPECT_LT(line, 195);
  EXPECT_EQ(Count(poles, QRect(0, 0, 400, 5), ToQColor(clPurple).rgb()), 0);
  EXPECT_EQ(Count(poles, QRect(0, 201, 400, 9), ToQColor(clPurple).rgb()), 0);
  EXPECT_EQ(Count(poles, poles.rect(), kBlueRgb), 0);
}

TEST_F(FunctionMarksTest, SectionsRunWhileMathematicalFunctionsIIsOpen) {
  InstallFunctionMarks();
  const PainterSection* vertical = nullptr;
  const PainterSection* horizontal = nullptr;
  const PainterSection* points = nullptr;
  // The pointers found here refer to registered entries, so the sections are removed only after
  // the last use.
  for (const PainterSection& s : PainterSections()) {
    if (s.name == QLatin1String("vertical marks")) vertical = &s;
    if (s.name == QLatin1String("horizontal marks")) horizontal = &s;
    if (s.name == QLatin1String("points P1 and P2")) points = &s;
  }
  ASSERT_TRUE(vertical && horizontal && points);
  EXPECT_EQ(vertical->order, 12);
  EXPECT_EQ(vertical->outcome, SectionOutcome::Continues);
  PaintCall first, second;
  // A repaint calls the painter with several terms. The vertical marks accept the first call and
  // refuse this one, while the other two sections accept it too.
  second.term = 1;
  EXPECT_TRUE(vertical->condition(first));
  EXPECT_FALSE(vertical->condition(second));  // once per repaint
  EXPECT_TRUE(horizontal->condition(second));
  EXPECT_TRUE(points->condition(second));

  // An empty lookup stands for the closed window: all three conditions must now refuse even the
  // first call.
  RegisterGraphTopicForm(QStringLiteral("TForm1"), FormLookup());
  EXPECT_FALSE(vertical->condition(first));
  EXPECT_FALSE(horizontal->condition(first));
  EXPECT_FALSE(points->condition(first));
  for (const char* name : {"vertical marks", "horizontal marks", "points P1 and P2"})
    RemovePainterSection(name);
}

// The marks through the real repaint: P1 lands on the plot canvas at its world position.
TEST_F(FunctionMarksTest, RepaintDrawsPointOneWhereTheCurvesAre) {
  ResetSharedState();
  GraphSteps() = {};
  // White and greys throughout, so that any blue pixel in the finished picture comes from the
  // point marks.
  GraphBackColor = 0xFFFFFF;
  GraphGridPenColor = 0xC0C0C0;
  GraphFontColor = 0xC0C0C0;
  ActiveSection = 0;
  SectionStyles[0] = TSectionStyle{};
  StepWidth = 1;
  TopicGraphMode = 1;
  FunctionPlotMode = 1;
  SetContentEscapePoll([] { return false; });
  DrawWidth = 800;
  DrawHeight = 600;
  // 800 pixels over 20 units and 600 over 15 both give 40 pixels a unit. So x = 2 lies 80 pixels
  // right of the middle, at 400 + 80 = 480.
  SetView({-10, 10, -7.5, 7.5});
  ViewYOCopy = ViewYO;
  ASSERT_TRUE(ComputeScales());
  SizeLayersForScreen(1023, 768, 0xFFFFFF);
  CompositeOffsetY = 20;
  PaintBox1Rect = QRect(0, 48, 957, 690);
  PaintBox2Rect = QRect(45, 48, DrawWidth, DrawHeight + 5);
  SizePaintBoxSurface(PaintBox1Rect.size(), 0xFFFFFF);
  InstallContentPainter();
  InstallFunctionMarks();

  Point(1, true, 2, 1);
  PaintContent();
  // The painters on the layers must be closed before ContentLayer is read.
  EndGraphCanvases();
  // Curve-box pixel (Round(2 / ScaleX + OriginX), Round(OriginY − 1 / ScaleY) + 4) = (480, 265), where the
  // curve box lies in the content layer.
  const QPoint at = PaintBox2Origin() + QPoint(480, 265);
  EXPECT_GT(Count(ContentLayer, QRect(at - QPoint(4, 4), QSize(9, 9)), kBlueRgb), 6);
  EXPECT_GT(Count(ContentLayer, QRect(at + QPoint(6, -10), QSize(30, 18)), kBlueRgb), 10);  // "P1"

  // Painting again over the same layers shows that the earlier circle and its "P1" are cleared and
  // not left behind.
  Point(1, false, 2, 1);
  PaintContent();
  EndGraphCanvases();
  EXPECT_EQ(Count(ContentLayer, ContentLayer.rect(), kBlueRgb), 0);

  // The registry outlives the test; sections left in it would join the repaints of later tests.
  for (const char* name : {"vertical marks", "horizontal marks", "points P1 and P2"})
    RemovePainterSection(name);
  SetContentEscapePoll({});
  GraphSteps() = {};
  ResetGraphCanvases();
  ResetSharedState();
}

}  // namespace
}  // namespace kv
