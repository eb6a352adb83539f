#include "graph2d/term_walk.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/scale_frame.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/screen_info.h"

namespace kv {
namespace {


class WalkTopicWindow : public QWidget {
 public:
  void Check(const char* name, bool on = true) {
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    box->setChecked(on);
  }
};
QPointer<WalkTopicWindow> walkForm1, walkForm25;

class TermWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    GraphSteps() = {};
    GraphBackColor = clWhite;
    RadianMode = 1;
    SectionStyles[0] = TSectionStyle{};
    SectionStyles[0].Colours[1] = clRed;
    SetContentEscapePoll([] { return false; });
    DrawWidth = 400;
    DrawHeight = 300;
    SetView({-10, 10, -7.5, 7.5});
    ViewYOCopy = ViewYO;
    ASSERT_TRUE(ComputeScales());
    SizeLayersForScreen(600, 400, clWhite);
    PaintBox1Rect = QRect(0, 48, 500, 360);
    PaintBox2Rect = QRect(45, 48, DrawWidth, DrawHeight + 5);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
    ClearLayer(PaintBoxSurface, clWhite);
  }
  void TearDown() override {
    for (QPointer<WalkTopicWindow>* w : {&walkForm1, &walkForm25}) delete w->data();
    RegisterGraphTopicForm("TForm1", FormLookup());
    RegisterGraphTopicForm("TForm25", FormLookup());
    SetContentEscapePoll({});
    ResetGraphCanvases();
    ResetSharedState();
  }

  static WalkTopicWindow* OpenTopic(QPointer<WalkTopicWindow>& variable, const char* cls) {
    variable = new WalkTopicWindow;
    RegisterGraphTopicForm(cls, variable);
    return variable.data();
  }

  // Runs the loop head and the walk of every handed-over term on the curve box.
  static PaintCall Walk(double basePlotStep = 1) {
    PaintCall call;
    call.basePlotStep = basePlotStep;
    PlotStep = basePlotStep;
    call.termCount = int(FunctionTerms.size());
    for (call.term = 0; call.term < call.termCount; ++call.term) {
      if (!TermLoopHead(call)) break;
      WalkTerm(call);
    }
    EndGraphCanvases();
    return call;
  }

  static int RedOnSurface() {
    const QRgb red = ToQColor(clRed).rgb();
    int count = 0;
    for (int y = 0; y < PaintBoxSurface.height(); ++y) {
      for (int x = 0; x < PaintBoxSurface.width(); ++x) count += PaintBoxSurface.pixel(x, y) == red;
    }
    return count;
  }
};

TEST_F(TermWalkTest, RowsAreClampedAndPolesTold) {
  EXPECT_NEAR(double(TermPixelRow(7.5, 0)), 5, 1e-9);
  EXPECT_NEAR(double(TermPixelRow(0, 0)), 155, 1e-9);
  EXPECT_EQ(TermPixelRow(1e9, 0), -10000);
  EXPECT_EQ(TermPixelRow(-1e9, 0), 10000);
  struct Case {
    double previous, row;
    bool pole;
  };
  for (const Case& c : {Case{-10000, 10000, true}, Case{10000, -10000, true}, Case{4, 306, true},
                        Case{5, 305, false}, Case{100, 10000, false}, Case{-3, 2, false}}) {
    SCOPED_TRACE(c.previous);
    EXPECT_EQ(IsPoleJump(c.previous, c.row, 5, 305), c.pole);
  }
}

TEST_F(TermWalkTest, PensFollowTheTermAndTheOpenWindow) {
  EXPECT_EQ(DefaultTermColour(0), 0u);
  EXPECT_EQ(DefaultTermColour(3), 8388736u);
  EXPECT_EQ(DefaultTermColour(9), 16711680u);
  EXPECT_FALSE(TermSlotPen(0).has_value());

  SectionStyles[4].Colours[1] = 12345;
  SectionStyles[4].Bold[1] = true;
  SlotNumbers = {"0"};
  OpenTopic(walkForm25, "TForm25");
  ASSERT_TRUE(TermSlotPen(2).has_value());
  EXPECT_EQ(TermSlotPen(2)->Color, 12345u);
  EXPECT_EQ(TermSlotPen(2)->Width, 2);
  walkForm25->Check("Chb_Farbig");
  EXPECT_EQ(TermSlotPen(15)->Color,
            LineColourTable[0]);  // the sixteenth curve starts the table again
  EXPECT_EQ(TermSlotPen(4)->Color, LineColourTable[4]);
}

TEST_F(TermWalkTest, SignTermsAreDottedWithTheirOwnStep) {
  OpenTopic(walkForm1, "TForm1");
  FunctionTerms = {"SGN(X)", "X"};
  SlotNumbers = {"0", "0"};
  FunctionTermsHandedOver = 1;
  PaintCall call;
  call.basePlotStep = 3;
  call.term = 0;
  ASSERT_TRUE(TermLoopHead(call));
  EXPECT_TRUE(CurrentTermState().dotMode);
  EXPECT_EQ(PlotStep, 0.2);
  call.term = 1;
  ASSERT_TRUE(TermLoopHead(call));
  EXPECT_FALSE(CurrentTermState().dotMode);
  EXPECT_EQ(PlotStep, 3);
}

TEST_F(TermWalkTest, DerivedCurveIsTheDifferenceQuotient) {
  OpenTopic(walkForm1, "TForm1");
  FunctionTerms = {"X^2/4"};
  SlotNumbers = {"0"};
  FunctionTermsHandedOver = 1;
  CurveDerivativeOrder = 1;  // drawn: x/2
  Walk();
  const QRgb red = ToQColor(clRed).rgb();
  int misses = 0;
  for (double x : {-8.0, -2.0, 3.0, 7.0}) {
    const QPoint p = PaintBox2Origin() + QPoint(int(std::lround((x - ViewXL) / ScaleX)),
                                                int(std::lround((ViewYOCopy - x / 2) / ScaleY + 5)));
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) found = found || PaintBoxSurface.pixel(p + QPoint(0, dy)) == red;
    misses += !found;
  }
  EXPECT_EQ(misses, 0);
}

TEST_F(TermWalkTest, TheCurveCoversThePixelsOfItsChainOfLines) {
  OpenTopic(walkForm1, "TForm1");
  FunctionTerms = {"SIN(X)*5+X/4"};
  SlotNumbers = {"0"};
  FunctionTermsHandedOver = 1;
  Walk();
  const QImage walked = PaintBoxSurface.copy();
  ClearLayer(PaintBoxSurface, clWhite);
  Canvas& canvas = GraphCanvas();
  canvas.Pen = CanvasPen{clRed};
  for (int column = 0; column <= DrawWidth + 2; ++column) {
    const Extended x = column * Extended(ScaleX) + ViewXL;
    const Extended row = TermPixelRow(std::sin(x) * 5 + x / 4, 0);
    column == 0 ? MovetoLn(column, row) : LinetoLn(column, row);
  }
  EndGraphCanvases();
  EXPECT_GT(RedOnSurface(), 400);
  EXPECT_TRUE(walked == PaintBoxSurface);
}

TEST_F(TermWalkTest, DemonstrationsSeventyOneAndTwoWalkNoTerm) {
  OpenTopic(walkForm1, "TForm1");
  FunctionTerms = {"X"};
  SlotNumbers = {"0"};
  FunctionTermsHandedOver = 1;
  DemoNumber = 71;
  Walk();
  EXPECT_EQ(RedOnSurface(), 0);
  DemoNumber = 0;
  PenUp = 0;
  Walk();
  EXPECT_GT(RedOnSurface(), 300);
}

TEST_F(TermWalkTest, BadTermsAndStepsDrawNothingAndEnd) {
  OpenTopic(walkForm1, "TForm1");
  SlotNumbers = {"0", "0", "0"};
  FunctionTerms = {"", "SIN(", "1/0"};
  FunctionTermsHandedOver = 1;
  StepWidth = 0;
  Walk(0);
  EXPECT_EQ(RedOnSurface(), 0);
  EXPECT_EQ(PlotStep, 1);
}

// A plain term (no topic source, pieces, areas or dots) is walked by a loop of its own; an area hook that
// does nothing sends the same terms through the general loop, which must draw the same pixels and leave
// the same state.
TEST_F(TermWalkTest, ThePlainWalkMatchesTheGeneralOne) {
  OpenTopic(walkForm1, "TForm1");
  SlotNumbers = {"0"};
  FunctionTermsHandedOver = 1;
  const char* terms[] = {"1/X", "TAN(X)", "SQR(X*X-4)", "ABS(X)/X*3", "40*SIN(X)", "1/(X-1)^2", "X^9/1000", "SQR(4-X*X)"};
  // The columns of one term serve the next while the view and the step stay, and are planned anew after a change.
  for (const double left : {-10.0, -3.0}) {
    SetView({left, 10, -7.5, 7.5});
    ASSERT_TRUE(ComputeScales());
    for (const double step : {1.0, 3.0}) {
      for (const char* term : terms) {
        SCOPED_TRACE(testing::Message() << term << ", step " << step << ", left " << left);
        FunctionTerms = {QString::fromLatin1(term)};
        struct After {
          QImage surface;
          Extended column, x, y, row, previousRow;
          bool undefined;
          quint8 penUp;
          std::int32_t bracketCount;
          bool error;
        };
        auto walk = [&] {
          ClearLayer(PaintBoxSurface, clWhite);
          PenUp = 0;
          Walk(step);
          const TermState& s = CurrentTermState();
          return After{PaintBoxSurface.copy(), s.column, s.x, s.y, s.row, s.previousRow, s.undefined, PenUp,
                       BracketCountValid, FormulaError};
        };
        const After plain = walk();
        TermWalkHooks().BetweenArea = [](PaintCall&, TermState&) { return false; };
        const After general = walk();
        TermWalkHooks().BetweenArea = {};
        EXPECT_GT(RedOnSurface(), 20);
        EXPECT_TRUE(plain.surface == general.surface);
        EXPECT_EQ(plain.column, general.column);
        EXPECT_EQ(plain.x, general.x);
        EXPECT_EQ(plain.y, general.y);
        EXPECT_EQ(plain.row, general.row);
        EXPECT_EQ(plain.previousRow, general.previousRow);
        EXPECT_EQ(plain.undefined, general.undefined);
        EXPECT_EQ(plain.penUp, general.penUp);
        EXPECT_EQ(plain.bracketCount, general.bracketCount);
        EXPECT_EQ(plain.error, general.error);
      }
    }
  }
}

// The curve box of the graph window at its first view: the default view on a 1024 x 768 screen, and the
// view with linear scaling on an 800 x 600 screen.
struct FirstView {
  const char* name;
  int width, height;
  ViewEdges edges;
};
const FirstView kFirstViews[] = {{"default view", 940, 649, {-30, 30, -5, 5}},
                                 {"linear scaling 800 x 600", 716, 716, {-20, 20, -20, 20}}};

class CurveJoinTest : public TermWalkTest {
 protected:
  // Shows the view zoomed out `zoomOuts` times and walks `term` in steps of 3 pixels, with no topic window
  // open (so a sign function is drawn with lines).
  void WalkAt(const FirstView& view, int zoomOuts, const QString& term) {
    DrawWidth = view.width;
    DrawHeight = view.height;
    SetView(view.edges);
    ViewYOCopy = ViewYO;
    ASSERT_TRUE(ComputeScales());
    for (int i = 0; i < zoomOuts; ++i) ZoomOut();
    SizeLayersForScreen(DrawWidth + 100, DrawHeight + 100, clWhite);
    PaintBox1Rect = QRect(0, 48, DrawWidth + 60, DrawHeight + 40);
    PaintBox2Rect = QRect(45, 48, DrawWidth, DrawHeight + 5);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
    ClearLayer(PaintBoxSurface, clWhite);
    ResetGraphCanvases();
    FunctionTerms = {term};
    SlotNumbers = {"0"};
    FunctionTermsHandedOver = 1;
    PenUp = 0;
    Walk(3);
  }
  // Curve pixels (black) of the curve box in columns `fromColumn` to `toColumn` and rows `fromRow` to
  // `toRow`.
  static int CurvePixels(int fromColumn, int toColumn, int fromRow, int toRow) {
    if (fromColumn > toColumn || fromRow > toRow) return 0;
    const QRect area = QRect(PaintBox2Origin() + QPoint(fromColumn, std::max(fromRow, 0)),
                             PaintBox2Origin() + QPoint(toColumn, std::min(toRow, DrawHeight + 4)))
                           .intersected(PaintBoxSurface.rect());
    const QRgb black = ToQColor(clBlack).rgb();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(PaintBoxSurface.constScanLine(y));
      for (int x = area.left(); x <= area.right(); ++x) n += line[x] == black;
    }
    return n;
  }
  static int Row(Extended y) { return int(std::lround(double(TermPixelRow(y, 0)))); }
};

TEST_F(CurveJoinTest, NeighboursAcrossAPoleOrAJumpAreNeverJoined) {
  struct Case {
    const char* term;
    bool sameSide;  // both branches of the pole run to the same side
    std::function<std::vector<double>(double from, double to)> poles;
  };
  const auto only = [](double x) {
    return [x](double from, double to) {
      return from < x && x < to ? std::vector<double>{x} : std::vector<double>{};
    };
  };
  const Case cases[] = {
      {"1/X", false, only(0)},
      {"TAN(X)", false,
       [](double from, double to) {
         std::vector<double> poles;
         const double pi = std::numbers::pi;
         for (double x = std::ceil(from / pi - 0.5) * pi + pi / 2; x < to; x += pi) poles.push_back(x);
         return poles;
       }},
      {"1/(X-1)^2", true, only(1)},
      {"SGN(X)", false, only(0)},
  };
  for (const FirstView& view : kFirstViews) {
    for (int zoomOuts = 0; zoomOuts <= 4; ++zoomOuts) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << view.name << ", zoomed out " << zoomOuts << " times, " << c.term);
        WalkAt(view, zoomOuts, c.term);
        EXPECT_GT(CurvePixels(0, DrawWidth - 1, 0, DrawHeight + 4), 50);
        for (const double pole : c.poles(ViewXL, ViewXR)) {
          // The columns of the walk on either side of the pole.
          const int before = int(std::floor((pole - ViewXL) / ScaleX / 3)) * 3;
          const int after = before + 3;
          if (before < 3 || after > DrawWidth - 3) continue;
          auto f = [&c](double x) { return double(EvaluateFormula(QString::fromLatin1(c.term), 0, x)); };
          const double y0 = f(before * ScaleX + ViewXL), y1 = f(after * ScaleX + ViewXL);
          // Between the two columns the curve has no value below both (same side) or between them.
          const int from = c.sameSide ? Row(std::min(y0, y1)) + 2 : std::min(Row(y0), Row(y1)) + 2;
          const int to = c.sameSide ? DrawHeight + 4 : std::max(Row(y0), Row(y1)) - 2;
          EXPECT_EQ(CurvePixels(before + 1, after - 1, from, to), 0) << "pole at " << pole;
        }
      }
    }
  }
}

TEST_F(CurveJoinTest, SteepContinuousCurvesStayJoined) {
  for (const FirstView& view : kFirstViews) {
    for (int zoomOuts = 0; zoomOuts <= 4; ++zoomOuts) {
      for (const char* term : {"X^9", "E^X", "-X^9/1000+X"}) {
        SCOPED_TRACE(testing::Message() << view.name << ", zoomed out " << zoomOuts << " times, " << term);
        WalkAt(view, zoomOuts, QString::fromLatin1(term));
        // A curve that crosses a row of the box is drawn in that row; E^X only crosses the rows above 0.
        const int lowest = QLatin1String(term) == QLatin1String("E^X") ? Row(0.0) - 2 : DrawHeight + 3;
        int emptyRows = 0;
        for (int row = 6; row <= lowest; ++row) emptyRows += CurvePixels(0, DrawWidth - 1, row, row) == 0;
        EXPECT_EQ(emptyRows, 0);
      }
    }
  }
}

// ---- Drawing helpers -------------------------------------------------------------------------------

TEST(MirrorPoints, ReflectAtTheLine) {
  struct Case {
    double x1, y1, x2, y2, px, py, mx, my;
  };
  for (const Case& c :
       {Case{0, 0, 1, 1, 2, 5, 5, 2}, Case{0, 0, 1, -1, 2, 5, -5, -2}, Case{0, 0, 1, 0, 3, 2, 3, -2},
        Case{0, 0, 1, 0, 3, -2, 3, 2}, Case{1, 0, 1, 1, 3, 2, -1, 2}}) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    ReflectLineX1 = c.x1;
    ReflectLineY1 = c.y1;
    ReflectLineX2 = c.x2;
    ReflectLineY2 = c.y2;
    EXPECT_NEAR(double(MirrorPointX(c.px, c.py)), c.mx, 1e-6);
    EXPECT_NEAR(double(MirrorPointY(c.px, c.py)), c.my, 1e-6);
  }
}

TEST(IntegrateStepTest, IntegratesAndFlagsUndefinedSamples) {
  EXPECT_NEAR(double(IntegrateStep("X^2", 0, 3)), 9.0, 1e-12);
  EXPECT_EQ(IntegralError, 0);
  RadianMode = 1;
  EXPECT_NEAR(double(IntegrateStep("SIN(X)", 0, 0.01)), 1 - std::cos(0.01), 1e-12);
  IntegrateStep("SQRT(X)", -1, 1);
  EXPECT_EQ(IntegralError, 1);
}

class AxisPainterTest : public TermWalkTest {
 protected:
  // Axis-coloured pixels of the surface in the row band or column band.
  static int AxisPixelsInRow(int row) { return Count(QRect(0, row, PaintBoxSurface.width(), 1)); }
  static int AxisPixelsInColumn(int column) { return Count(QRect(column, 0, 1, PaintBoxSurface.height())); }
  static int Count(const QRect& rect) {
    EndGraphCanvases();
    const QRgb red = ToQColor(clRed).rgb();
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) n += PaintBoxSurface.pixel(x, y) == red;
    return n;
  }
};

TEST_F(AxisPainterTest, AxesThroughTheOriginOrNotAtAll) {
  auto screen = SetScreenInfoSource([] { return ScreenInfo{1024, 768, 32, 96}; });
  ShowAxes2D = 1;
  ShowAxisLabels = 0;
  GraphAxisColor = clRed;
  WorldHeight = 15;
  OriginX = 200;
  OriginY = 150;
  DrawCoordinateAxes(PaintBox1Canvas());
  EXPECT_EQ(OriginY, 150);  // no correction on a 1024-pixel-wide screen
  EXPECT_GE(AxisPixelsInColumn(245), 300);
  EXPECT_GE(AxisPixelsInRow(5 * 15 / ScaleY / 10 + 1 + 4),
            400);  // symmetric view: the middle row

  ClearLayer(PaintBoxSurface, clWhite);
  DemoActive = 1;
  OriginX = -1;  // left of the frame: no y axis
  ViewYU = -5;   // not symmetric: the axis row follows OriginY
  DrawCoordinateAxes(PaintBox1Canvas());
  EXPECT_EQ(Count(QRect(44, 0, 1, 140)), 0);
  EXPECT_GE(AxisPixelsInRow(150 + 4 - 4),
            400);  // 4 pixels higher during a demonstration
  SetScreenInfoSource(screen);
}

}  // namespace
}  // namespace kv
