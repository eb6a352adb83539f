#include "graph2d/graph_layers.h"

#include "core/canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>
#include <cstring>
#include <vector>

namespace kv {
namespace {

// Equal bytes, the alpha byte of RGB32 pixels too (which operator== leaves out).
bool SameBytes(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0) return false;
  return true;
}

// A pixel whose alpha byte is 0, which setPixel would not leave in an RGB32 image.
void SetSeeThrough(QImage& image, int x, int y) { reinterpret_cast<QRgb*>(image.scanLine(y))[x] = 0x00123456u; }

QImage Noise(int w, int h, quint32 seed) {
  QImage image(w, h, kLayerFormat);
  QRandomGenerator random(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = random.generate() | 0xFF000000u;
  }
  return image;
}

// Large layers are passed in bands on several threads; every pixel must come out as one pass would
// leave it, at the edges of the bands and of the clipped rectangle too.
TEST(GraphLayersTest, LargePassesMatchThePixelRule) {
  const QImage source = Noise(1100, 800, 7);
  const QImage before = Noise(1100, 800, 11);
  const QPoint to(-3, 5), from(9, 0);
  const QSize size(1200, 790);  // clipped by both images

  QImage anded = before.copy();
  AndLayer(anded, to, source, from, size);
  QImage copied = before.copy();
  CopyLayer(copied, to, source, from, size);
  int wrong = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QPoint s = QPoint(x, y) - to + from;
      const bool inside = x >= 0 && y >= to.y() && s.x() < source.width() && s.y() < source.height() &&
                          s.x() - from.x() < size.width() && s.y() - from.y() < size.height();
      const QRgb old = before.pixel(x, y);
      const QRgb in = inside ? source.pixel(s) : 0;
      wrong += anded.pixel(x, y) != (inside ? (old & in) | 0xFF000000u : old);
      wrong += copied.pixel(x, y) != (inside ? in : old);
    }
  }
  EXPECT_EQ(wrong, 0);

  ClearLayer(anded, 0x00FF00);
  EXPECT_EQ(anded.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(anded.pixel(1099, 799), qRgb(0, 255, 0));
  EXPECT_EQ(anded.pixel(550, 400), qRgb(0, 255, 0));
}

// A clear is left out only while the layer still holds the colour: any write since (a painter, even one
// begun before the clear, or the pixels taken for writing) makes the next clear fill it again.
TEST(GraphLayersTest, ClearsAgainWhateverWroteSince) {
  constexpr QRgb red = qRgb(255, 0, 0);
  auto allRed = [](const QImage& layer) {
    for (int y = 0; y < layer.height(); ++y)
      for (int x = 0; x < layer.width(); ++x)
        if (layer.pixel(x, y) != red) return false;
    return true;
  };
  QImage layer(90, 60, kLayerFormat);
  ClearLayer(layer, 0x0000FF);
  ASSERT_TRUE(allRed(layer));
  {
    QPainter painter(&layer);
    painter.fillRect(10, 10, 5, 5, Qt::blue);
  }
  ClearLayer(layer, 0x0000FF);
  EXPECT_TRUE(allRed(layer));
  {
    QPainter painter(&layer);
    ClearLayer(layer, 0x0000FF);
    painter.fillRect(20, 20, 5, 5, Qt::blue);
  }
  ClearLayer(layer, 0x0000FF);
  EXPECT_TRUE(allRed(layer));
  reinterpret_cast<QRgb*>(layer.bits())[7] = qRgb(1, 2, 3);
  ClearLayer(layer, 0x0000FF);
  EXPECT_TRUE(allRed(layer));
  QImage shared = layer;
  shared.setPixel(3, 3, qRgb(0, 0, 0));
  ClearLayer(layer, 0x0000FF);
  EXPECT_TRUE(allRed(layer));
  EXPECT_EQ(shared.pixel(3, 3), qRgb(0, 0, 0));
  ClearLayer(layer, 0x00FF00);
  EXPECT_EQ(layer.pixel(89, 59), qRgb(0, 255, 0));

  // An AND into a cleared layer takes the clear's colour for the old pixels.
  const QImage source = Noise(90, 60, 3);
  ClearLayer(layer, 0x80FF40);
  AndLayer(layer, QPoint(2, 1), source, QPoint(0, 0), QSize(90, 60));
  const QRgb cleared = qRgb(0x40, 0xFF, 0x80);
  EXPECT_EQ(layer.pixel(1, 1), cleared);
  EXPECT_EQ(layer.pixel(50, 30), (cleared & source.pixel(48, 29)) | 0xFF000000u);
}

// The composition in one pass leaves the picture, the saved layer and the composite layer as its steps
// one after the other do: clear, AND the content (shifted or not), the objects and the legend, copy on.
TEST(GraphLayersTest, CompositionMatchesItsStepsOneByOne) {
  struct Case {
    bool shift, objects, legend, keepSaved;
    TColor background;
    QPoint origin;
    bool returnPicture = true;  // else the rows are built without a picture image
  };
  const Case cases[] = {
      {true, false, false, true, 0xFFFFFF, QPoint(45, -4)},  {false, true, true, false, 0xFFFFFF, QPoint(3, 7)},
      {true, true, false, false, 0xC0FFEE, QPoint(-5, 2)},   {false, false, true, true, 0x102030, QPoint(45, 20)},
      {true, true, true, true, 0xFFFFFF, QPoint(45, -4), false}, {false, true, false, false, 0x102030, QPoint(-9, 60), false},
  };
  CreateTextLayers();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shift << c.objects << c.legend << c.keepSaved << c.returnPicture);
    ContentLayer = Noise(300, 220, 1);
    ObjectLayer = Noise(300, 220, 2);
    CompositeLayer = Noise(300, 220, 4);
    SavedLayer = Noise(300, 220, 5);
    const QImage objects = Noise(300, 220, 6), legend = Noise(320, 230, 8);
    const QImage compositeBefore = CompositeLayer.copy(), savedBefore = SavedLayer.copy();
    CompositionInput input;
    input.curveBox = QSize(250, 190);
    input.textLayers = QSize(320, 230);
    input.compositeOrigin = c.origin;
    input.functionPlotShift = c.shift;
    input.withLegend = c.legend;
    input.keepSaved = c.keepSaved;
    input.background = c.background;
    input.returnPicture = c.returnPicture;
    const std::function<void()> redraw = [&objects] { ObjectLayer = objects.copy(); };
    const QImage picture = ComposeLayers(input, c.objects ? redraw : std::function<void()>(),
                                         [&legend] { *LegendLayer = legend.copy(); });

    QImage expected(250, 190, kLayerFormat);
    ClearLayer(expected, c.background);
    AndLayer(expected, c.shift ? QPoint(0, 4) : QPoint(), ContentLayer, c.shift ? QPoint(45, 0) : QPoint(),
             expected.size());
    if (c.objects || (c.background & 0xFFFFFF) != 0xFFFFFF)
      AndLayer(expected, QPoint(), ObjectLayer, QPoint(), expected.size());
    if (c.legend) AndLayer(expected, QPoint(), legend, QPoint(45, 0), expected.size());
    QImage saved = savedBefore.copy(), composite = compositeBefore.copy();
    if (c.keepSaved) CopyLayer(saved, QPoint(), expected, QPoint(), expected.size());
    CopyLayer(composite, c.origin, expected, QPoint(), expected.size());
    EXPECT_TRUE(c.returnPicture ? picture == expected : picture.isNull());
    EXPECT_TRUE(SavedLayer == saved);
    EXPECT_TRUE(CompositeLayer == composite);
  }
  FreeTextLayers();
}

TEST(GraphLayersTest, ClearAndCopyInOnePassMatchesTheTwoPasses) {
  const QImage source = Noise(700, 420, 21);
  for (const auto& [to, from] : {std::pair{QPoint(0, 4), QPoint(0, 0)}, std::pair{QPoint(-7, 30), QPoint(5, 2)},
                                 std::pair{QPoint(650, -400), QPoint(0, 0)}, std::pair{QPoint(900, 0), QPoint(0, 0)}}) {
    SCOPED_TRACE(testing::Message() << to.x() << "," << to.y());
    QImage fused = Noise(800, 600, 22), plain = fused.copy();
    ClearAndCopyLayer(fused, 0x336699, to, source, from, QSize(690, 500));
    ClearLayer(plain, 0x336699);
    CopyLayer(plain, to, source, from, QSize(690, 500));
    EXPECT_TRUE(fused == plain);
  }
}

TEST(GraphLayersTest, ClearingOutsideARectangleKeepsOnlyItsPixels) {
  const QImage before = Noise(300, 200, 41);
  for (const QRect keep : {QRect(0, 0, 250, 190), QRect(-5, 20, 400, 30), QRect(10, 10, 0, 5), QRect(400, 0, 9, 9)}) {
    SCOPED_TRACE(testing::Message() << keep.x() << "," << keep.y() << " " << keep.width() << "x" << keep.height());
    QImage layer = before.copy();
    ClearLayerOutside(layer, 0x336699, keep);
    QImage expected(300, 200, kLayerFormat);
    ClearLayer(expected, 0x336699);
    CopyLayer(expected, keep.topLeft(), before, keep.topLeft(), keep.size());
    EXPECT_TRUE(layer == expected);
  }
}

TEST(GraphLayersTest, CopyThenAndInOnePassMatchesTheTwoPasses) {
  const QImage source = Noise(700, 420, 31);
  for (const bool clearedTarget : {false, true}) {
    for (const QPoint to : {QPoint(0, -4), QPoint(12, 30), QPoint(-20, 500)}) {
      SCOPED_TRACE(testing::Message() << clearedTarget << " " << to.x() << "," << to.y());
      QImage fused = Noise(800, 600, 32), target = Noise(800, 600, 33);
      if (clearedTarget) ClearLayer(target, 0x80C0F0);
      QImage plain = fused.copy(), plainTarget = target.copy();
      CopyLayerThenAnd(fused, to, source, QPoint(3, 1), QSize(690, 410), target);
      CopyLayer(plain, to, source, QPoint(3, 1), QSize(690, 410));
      AndLayer(plainTarget, QPoint(0, 0), plain, QPoint(0, 0), plain.size());
      EXPECT_TRUE(fused == plain);
      EXPECT_TRUE(target == plainTarget);
      // A target to be cleared first is cleared in the same pass.
      QImage clearedFirst = Noise(800, 600, 34), second = fused.copy();
      CopyLayerThenAnd(second, to, source, QPoint(3, 1), QSize(690, 410), clearedFirst, 0x80C0F0);
      QImage plainCleared(800, 600, kLayerFormat);
      ClearLayer(plainCleared, 0x80C0F0);
      AndLayer(plainCleared, QPoint(0, 0), plain, QPoint(0, 0), plain.size());
      EXPECT_TRUE(clearedFirst == plainCleared);
    }
  }
}

// A copy whose AND target is cleared white leaves the target as the two passes do, also where the
// destination holds a pixel that is not opaque beside the copy; clearing either layer afterwards leaves the
// other as it was.
TEST(GraphLayersTest, AWhiteAndTargetHoldsTheDestinationAndStaysItsOwn) {
  for (const bool seeThrough : {false, true}) {
    SCOPED_TRACE(seeThrough);
    const QImage surface = Noise(280, 200, 71);
    QImage composite = Noise(300, 200, 72), content = Noise(300, 200, 73);
    if (seeThrough) SetSeeThrough(composite, 290, 10);
    QImage plain = composite.copy(), plainContent(300, 200, kLayerFormat);
    CopyLayer(plain, QPoint(0, -4), surface, QPoint(0, 0), QSize(280, 195));
    ClearLayer(plainContent, 0xFFFFFF);
    AndLayer(plainContent, QPoint(0, 0), plain, QPoint(0, 0), plain.size());
    CopyLayerThenAnd(composite, QPoint(0, -4), surface, QPoint(0, 0), QSize(280, 195), content, 0xFFFFFF);
    EXPECT_TRUE(SameBytes(composite, plain));
    EXPECT_TRUE(SameBytes(content, plainContent));
    ClearLayer(composite, 0x336699);
    EXPECT_TRUE(SameBytes(content, plainContent));
    EXPECT_EQ(composite.pixel(5, 5), ToQColor(0x336699).rgb());
    CopyLayerThenAnd(composite, QPoint(0, -4), surface, QPoint(0, 0), QSize(280, 195), content, 0xFFFFFF);
    const QImage again = composite.copy();
    EXPECT_TRUE(SameBytes(content, again));
    ClearLayer(content, 0x336699);
    EXPECT_TRUE(SameBytes(composite, again));
    EXPECT_EQ(content.pixel(5, 5), ToQColor(0x336699).rgb());
  }
}

// After a copy whose AND target was cleared white, that target holds the copy's destination, and the
// destination the copied source; a picture of that target alone leaves out its copies into the destination
// and the source. Every case comes out as the steps one by one: also after a write to any of the layers,
// with a source pixel that is not opaque, a second source, another background, or placed elsewhere.
TEST(GraphLayersTest, CompositionOverAMirroredLayerMatchesItsSteps) {
  enum Change { kNone, kWriteComposite, kWriteContent, kWriteSurface, kSeeThrough, kSecondSource, kGreyBackground,
                kOtherPlace };
  for (const Change change : {kNone, kWriteComposite, kWriteContent, kWriteSurface, kSeeThrough, kSecondSource,
                              kGreyBackground, kOtherPlace}) {
    SCOPED_TRACE(int(change));
    QImage surface = Noise(280, 200, 61);
    const QImage extra = Noise(300, 200, 62);
    QImage composite = Noise(300, 200, 63), content = Noise(300, 200, 64), saved = Noise(300, 200, 65);
    if (change == kSeeThrough) SetSeeThrough(surface, 60, 24);
    CopyLayerThenAnd(composite, QPoint(0, -4), surface, QPoint(0, 0), QSize(280, 195), content, 0xFFFFFF);
    if (change == kWriteComposite) composite.setPixel(60, 20, 0xFF123456u);
    if (change == kWriteContent) content.setPixel(60, 24, 0xFF123456u);
    if (change == kWriteSurface) surface.setPixel(60, 24, 0xFF123456u);
    const TColor background = change == kGreyBackground ? 0xF0F0F0 : 0xFFFFFF;
    const QPoint place = change == kOtherPlace ? QPoint(46, -4) : QPoint(45, -4);
    std::vector<PictureLayer> sources = {{&content, QPoint(0, 4), QPoint(45, 0)}};
    if (change == kSecondSource) sources.push_back({const_cast<QImage*>(&extra), QPoint(0, 0), QPoint(0, 0)});
    QImage picture(200, 150, kLayerFormat);
    ClearLayer(picture, background);
    for (const PictureLayer& layer : sources) AndLayer(picture, layer.to, *layer.image, layer.from, picture.size());
    QImage expectedComposite = composite.copy(), expectedSaved = saved.copy(), expectedSurface = surface.copy();
    CopyLayer(expectedSaved, QPoint(0, 0), picture, QPoint(0, 0), picture.size());
    CopyLayer(expectedComposite, place, picture, QPoint(0, 0), picture.size());
    CopyLayer(expectedSurface, place + QPoint(0, 8), picture, QPoint(0, 4), picture.size());
    const PictureLayer targets[] = {{&saved, QPoint(0, 0), QPoint(0, 0)},
                                    {&composite, place, QPoint(0, 0)},
                                    {&surface, place + QPoint(0, 8), QPoint(0, 4)}};
    ComposePicture(QSize(200, 150), background, sources, targets);
    EXPECT_TRUE(SameBytes(saved, expectedSaved));
    EXPECT_TRUE(SameBytes(composite, expectedComposite));
    EXPECT_TRUE(SameBytes(surface, expectedSurface));
  }
}

// A copy from a cleared layer gives the pixels a copy of the same pixels one by one gives, placed partly
// outside, over a layer of other pixels and over one cleared to that colour.
TEST(GraphLayersTest, ACopyFromAClearedLayerMatchesTheCopyOfItsPixels) {
  for (const QPoint at : {QPoint(10, 5), QPoint(-7, 90)}) {
    for (const TColor under : {TColor(0x336699), TColor(0xFFFFFF)}) {
      SCOPED_TRACE(testing::Message() << at.x() << " " << under);
      QImage cleared(120, 100, kLayerFormat), dest = Noise(150, 110, 81);
      ClearLayer(cleared, 0x336699);
      if (under != 0xFFFFFF) ClearLayer(dest, under);
      QImage expected = dest.copy();
      const QImage pixels = cleared.copy();  // the same pixels, not known to be one value
      CopyLayer(expected, at, pixels, QPoint(3, 2), QSize(100, 80));
      CopyLayer(dest, at, cleared, QPoint(3, 2), QSize(100, 80));
      EXPECT_TRUE(SameBytes(dest, expected));
    }
  }
}

// Copied sources over an ANDed one and targets that take only part of the picture come out as the copies
// one after the other, for pieces and targets placed partly outside, on white and on another background.
TEST(GraphLayersTest, CopiedSourcesAndSizedTargetsMatchTheirSteps) {
  const struct {
    QPoint scaleAt, figureAt, compositeAt;
    TColor background;
  } cases[] = {{{0, 4}, {45, 16}, {0, -16}, 0xFFFFFF},
               {{0, 0}, {45, 16}, {0, 12}, 0x80C0E0},
               {{0, -6}, {-10, -5}, {5, 0}, 0xFFFFFF},
               {{3, 7}, {170, 130}, {-4, 150}, 0x336699}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.figureAt.x() << "," << c.figureAt.y());
    const QSize size(200, 150), shown(200, 150 - c.scaleAt.y()), kept(200, 154);
    QImage under = Noise(200, 150, 71), scale = Noise(200, 150, 72), figure = Noise(180, 120, 73);
    SetSeeThrough(scale, 10, 20);
    SetSeeThrough(figure, 5, 5);
    QImage surface = Noise(210, 150, 74), composite = Noise(220, 170, 75);
    QImage picture(size, kLayerFormat);
    ClearLayer(picture, c.background);
    AndLayer(picture, QPoint(0, 0), under, QPoint(0, 0), size);
    CopyLayer(picture, c.scaleAt, scale, QPoint(0, 0), shown);
    CopyLayer(picture, c.figureAt, figure, QPoint(0, 0), size);
    QImage expectedSurface = surface.copy(), expectedComposite = composite.copy();
    CopyLayer(expectedSurface, QPoint(0, 0), picture, QPoint(0, 0), shown);
    CopyLayer(expectedComposite, c.compositeAt, picture, QPoint(0, 0), kept);
    const PictureLayer sources[] = {{&under, QPoint(0, 0), QPoint(0, 0)},
                                    {&scale, c.scaleAt, QPoint(0, 0), shown, true},
                                    {&figure, c.figureAt, QPoint(0, 0), size, true}};
    const PictureLayer targets[] = {{&surface, QPoint(0, 0), QPoint(0, 0), shown},
                                    {&composite, c.compositeAt, QPoint(0, 0), kept}};
    ComposePicture(size, c.background, sources, targets);
    EXPECT_TRUE(SameBytes(surface, expectedSurface));
    EXPECT_TRUE(SameBytes(composite, expectedComposite));
  }
}

// The frame's showing on the paint box and its copy into AuxLayer in one pass leave both as the two passes
// do, for paint boxes narrower, wider and deeper than the composite and copies clipped by AuxLayer; the
// copy counts as held until either layer is written or the copy asked for differs.
TEST(GraphLayersTest, ShowingWithTheAuxCopyMatchesTheTwoPasses) {
  const struct {
    QSize surface;
    int top;
    QPoint auxTo;
    QSize auxSize;
  } cases[] = {{{690, 500}, 4, {0, 4}, {690, 520}},   {{720, 500}, 4, {0, 4}, {720, 520}},
               {{690, 640}, 4, {0, 4}, {690, 640}},   {{690, 500}, 4, {0, 4}, {300, 200}},
               {{690, 500}, 0, {-5, 10}, {700, 590}}, {{690, 500}, 4, {0, 4}, {690, 700}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.surface.width() << "x" << c.surface.height() << " aux " << c.auxSize.width()
                                    << "x" << c.auxSize.height());
    CompositeLayer = Noise(699, 600, 51);
    AuxLayer = Noise(700, 600, 52);
    PaintBoxSurface = Noise(c.surface.width(), c.surface.height(), 53);
    QImage surface = PaintBoxSurface.copy(), aux = AuxLayer.copy();
    CopyLayer(surface, QPoint(0, c.top), CompositeLayer, QPoint(0, 0), surface.size());
    ClearAndCopyLayer(aux, 0x336699, c.auxTo, CompositeLayer, QPoint(0, 0), c.auxSize);
    ShowCompositeOnSurfaceWithAux(c.top, 0x336699, c.auxTo, c.auxSize);
    EXPECT_TRUE(PaintBoxSurface == surface);
    EXPECT_TRUE(AuxLayer == aux);
    EXPECT_TRUE(AuxHoldsCompositeCopy(0x336699, c.auxTo, c.auxSize));
    EXPECT_FALSE(AuxHoldsCompositeCopy(0x336698, c.auxTo, c.auxSize));
    EXPECT_FALSE(AuxHoldsCompositeCopy(0x336699, c.auxTo, c.auxSize + QSize(1, 0)));
    (c.top == 4 ? CompositeLayer : AuxLayer).setPixel(3, 3, 0xFF000000u);
    EXPECT_FALSE(AuxHoldsCompositeCopy(0x336699, c.auxTo, c.auxSize));
  }
  CompositeLayer = AuxLayer = PaintBoxSurface = QImage();
}

// A text written into the object layer hides a line of the content layer under its cell: the cell's
// pixels replace the lower layers, and the line runs on beside the text.
TEST(GraphLayersTest, TextCellsHideTheLinesOfLowerLayers) {
  SizeLayer(ContentLayer, 200, 60, 0xFFFFFF);
  SizeLayer(ObjectLayer, 200, 60, 0xFFFFFF);
  SizeLayer(CompositeLayer, 200, 60, 0xFFFFFF);
  {
    QPainter line(&ContentLayer);
    line.setPen(Qt::black);
    line.drawLine(0, 25, 199, 25);
  }
  QRect cell;
  {
    Canvas canvas(&ObjectLayer);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    cell = canvas.TextOut(20, 18, QStringLiteral("Area ABC = 61.968 SU"));
  }
  ASSERT_TRUE(cell.contains(QPoint(cell.left() + 1, 25)));
  const PictureLayer sources[] = {{&ContentLayer, QPoint(0, 0), QPoint(0, 0)}, {&ObjectLayer, QPoint(0, 0), QPoint(0, 0)}};
  const PictureLayer targets[] = {{&CompositeLayer, QPoint(0, 0), QPoint(0, 0)}};
  QImage picture;
  ComposePicture(QSize(200, 60), 0xFFFFFF, sources, targets, &picture);
  int lineInCell = 0;
  for (int x = cell.left(); x <= cell.right(); ++x)
    lineInCell += picture.pixel(x, 25) != ObjectLayer.pixel(x, 25);
  EXPECT_EQ(lineInCell, 0);
  EXPECT_EQ(qGray(picture.pixel(cell.right() + 5, 25)), 0);
  // The step-by-step AND does the same.
  QImage anded = ContentLayer.copy();
  AndLayer(anded, QPoint(0, 0), ObjectLayer, QPoint(0, 0), QSize(200, 60));
  EXPECT_EQ(anded.pixel(cell.left() + 1, 25), ObjectLayer.pixel(cell.left() + 1, 25));
  // An axis drawn into the composed frame afterwards goes under the text when the frame is shown.
  {
    QPainter axis(&CompositeLayer);
    axis.setPen(Qt::black);
    axis.drawLine(0, 22, 199, 22);
  }
  SizePaintBoxSurface(QSize(200, 64), 0xFFFFFF);
  ShowCompositeOnSurface(4);
  int axisInCell = 0;
  for (int x = cell.left(); x <= cell.right(); ++x)
    axisInCell += PaintBoxSurface.pixel(x, 26) != ObjectLayer.pixel(x, 22);
  EXPECT_EQ(axisInCell, 0);
  EXPECT_EQ(qGray(PaintBoxSurface.pixel(cell.right() + 5, 26)), 0);
  ContentLayer = ObjectLayer = CompositeLayer = PaintBoxSurface = QImage();
}

// The lines a painter draws into the object layer stop at its own texts' cells, drawn before the text or
// after it; a disc under a text stays, and a text drawn over by a fill is covered.
TEST(GraphLayersTest, LinesOfTheSameLayerStopAtItsTexts) {
  SizeLayer(ObjectLayer, 200, 60, 0xFFFFFF);
  constexpr TColor kBlue = 0xFF0000, kRed = 0x0000FF, kGrey = 0xC0C0C0;
  QRect cell;
  {
    Canvas canvas(&ObjectLayer);
    canvas.Pen.Color = kBlue;
    canvas.MoveTo(0, 25);
    canvas.LineTo(200, 25);  // before the text
    canvas.Pen.Color = kGrey;
    canvas.Brush.Color = kGrey;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Ellipse(14, 14, 30, 30);  // a disc the text begins on
    canvas.Brush.Style = GdiBrushStyle::Clear;
    cell = canvas.TextOut(20, 18, QStringLiteral("P6 (-6.684 / 2.096)"));
    canvas.Pen.Color = kRed;
    canvas.MoveTo(20, 0);
    canvas.LineTo(150, 59);  // after it
    canvas.Polyline(std::vector<QPoint>{{0, 20}, {199, 22}});
  }
  ASSERT_TRUE(cell.contains(QPoint(cell.left() + 1, 25)));
  const auto count = [&](const QRect& area, TColor colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += ObjectLayer.pixel(x, y) == ToQColor(colour).rgb();
    return n;
  };
  EXPECT_EQ(count(cell, kBlue), 0);
  EXPECT_EQ(count(cell, kRed), 0);
  EXPECT_GT(count(cell, kGrey), 20);  // the disc stays under the text's first letters
  EXPECT_EQ(ObjectLayer.pixel(5, 25), ToQColor(kBlue).rgb());  // left of the disc
  EXPECT_EQ(ObjectLayer.pixel(cell.right() + 3, 25), ToQColor(kBlue).rgb());
  EXPECT_GT(count(QRect(0, 0, 200, cell.top()), kRed), 0);
  EXPECT_GT(count(QRect(0, cell.bottom() + 1, 200, 60 - cell.bottom() - 1), kRed), 0);
  // A fill over the text covers it, as it covers the picture.
  {
    Canvas canvas(&ObjectLayer);
    canvas.Brush.Color = kGrey;
    canvas.FillRect(cell);
    canvas.Pen.Color = kRed;
    canvas.MoveTo(cell.left(), cell.center().y());
    canvas.LineTo(cell.right(), cell.center().y());
  }
  EXPECT_GT(count(cell, kRed), 0);
  ObjectLayer = QImage();
}

// Pieces of one line written side by side (a formula's terms) leave no gap between their cells where the
// lines of lower layers show.
TEST(GraphLayersTest, PiecesOfOneLineShareTheirCell) {
  SizeLayer(ObjectLayer, 200, 60, 0xFFFFFF);
  QRect first, second;
  {
    Canvas canvas(&ObjectLayer);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    first = canvas.TextOut(10, 20, QStringLiteral("A = P*r"));
    second = canvas.TextOut(first.right() + 4, 20 - first.height() / 2, QStringLiteral("n"));
    canvas.TextOut(10, 45, QStringLiteral("with"));
  }
  ASSERT_TRUE(TextCellsOf(ObjectLayer));
  const QPoint between(first.right() + 2, first.top() + 2);
  bool covered = false;
  for (const QRect& cell : *TextCellsOf(ObjectLayer)) covered = covered || cell.contains(between);
  EXPECT_TRUE(covered);
  // A text on the next row is a line of its own.
  bool joined = false;
  for (const QRect& cell : *TextCellsOf(ObjectLayer)) joined = joined || cell.contains(QPoint(first.left() + 2, first.bottom() + 6));
  EXPECT_FALSE(joined);
  ObjectLayer = QImage();
}

// The rows of a text block written at a pitch a little above the font's height leave no gap between them
// where a line of the same layer or of a lower one shows.
TEST(GraphLayersTest, RowsOfATextBlockLeaveNoGapForLines) {
  SizeLayer(ContentLayer, 200, 80, 0xFFFFFF);
  SizeLayer(ObjectLayer, 200, 80, 0xFFFFFF);
  SizeLayer(CompositeLayer, 200, 80, 0xFFFFFF);
  constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;
  {
    QPainter line(&ContentLayer);
    line.setPen(Qt::black);
    line.drawLine(40, 0, 40, 79);
  }
  QRect upper, lower;
  {
    Canvas canvas(&ObjectLayer);
    canvas.Pen.Color = kBlue;
    canvas.MoveTo(60, 0);
    canvas.LineTo(60, 80);  // before the texts
    canvas.Brush.Style = GdiBrushStyle::Clear;
    upper = canvas.TextOut(20, 20, QStringLiteral("Point A (-9.000 / -8.000)"));
    lower = canvas.TextOut(20, 20 + upper.height() + 2, QStringLiteral("Point B (4.000 / 4.000)"));
    canvas.Pen.Color = kRed;
    canvas.MoveTo(80, 0);
    canvas.LineTo(80, 80);  // after them
  }
  ASSERT_EQ(lower.top() - upper.bottom(), 3) << "two empty rows between the cells";
  const PictureLayer sources[] = {{&ContentLayer, QPoint(0, 0), QPoint(0, 0)}, {&ObjectLayer, QPoint(0, 0), QPoint(0, 0)}};
  const PictureLayer targets[] = {{&CompositeLayer, QPoint(0, 0), QPoint(0, 0)}};
  QImage picture;
  ComposePicture(QSize(200, 80), 0xFFFFFF, sources, targets, &picture);
  const QRgb white = QColor(Qt::white).rgb();
  for (int y = upper.bottom() + 1; y < lower.top(); ++y) {
    EXPECT_EQ(ObjectLayer.pixel(60, y), white) << "the line drawn before, row " << y;
    EXPECT_EQ(ObjectLayer.pixel(80, y), white) << "the line drawn after, row " << y;
    EXPECT_EQ(picture.pixel(40, y), white) << "the lower layer's line, row " << y;
  }
  EXPECT_EQ(picture.pixel(40, 5), QColor(Qt::black).rgb()) << "above the block the line stays";
  EXPECT_EQ(ObjectLayer.pixel(80, lower.bottom() + 3), ToQColor(kRed).rgb());
  ContentLayer = ObjectLayer = CompositeLayer = QImage();
}

// Two texts written into the object layer over a line of the content layer, composed into CompositeLayer,
// which keeps their cells; the upper text first.
std::vector<QRect> ComposeTwoTexts() {
  SizeLayer(ContentLayer, 200, 60, 0xFFFFFF);
  SizeLayer(ObjectLayer, 200, 60, 0xFFFFFF);
  SizeLayer(CompositeLayer, 200, 60, 0xFFFFFF);
  {
    QPainter line(&ContentLayer);
    line.setPen(Qt::black);
    line.drawLine(0, 12, 199, 12);
  }
  std::vector<QRect> cells;
  {
    Canvas canvas(&ObjectLayer);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    cells.push_back(canvas.TextOut(10, 5, QStringLiteral("Area ABC")));
    cells.push_back(canvas.TextOut(10, 38, QStringLiteral("Side c = 7")));
  }
  const PictureLayer sources[] = {{&ContentLayer, QPoint(0, 0), QPoint(0, 0)}, {&ObjectLayer, QPoint(0, 0), QPoint(0, 0)}};
  const PictureLayer targets[] = {{&CompositeLayer, QPoint(0, 0), QPoint(0, 0)}};
  ComposePicture(QSize(200, 60), 0xFFFFFF, sources, targets);
  return cells;
}

// A copy over the composed texts forgets their cells in one pass as in two, so showing the composite shows
// what was copied and not the texts again; a text beside the copy goes into the AND target as in two passes.
TEST(GraphLayersTest, ACopyThenAndOverTextsForgetsTheirCellsAsTheTwoPassesDo) {
  const QImage picture = Noise(200, 60, 71);
  for (const QSize copied : {QSize(200, 60), QSize(200, 25)}) {
    SCOPED_TRACE(copied.height());
    ComposeTwoTexts();
    CopyLayer(CompositeLayer, QPoint(0, 0), picture, QPoint(0, 0), copied);
    AndLayer(ContentLayer, QPoint(0, 0), CompositeLayer, QPoint(0, 0), CompositeLayer.size());
    const QImage twoPasses = CompositeLayer.copy(), twoPassesTarget = ContentLayer.copy();
    const QList<QRect> twoPassesCells = TextCellsOf(CompositeLayer) ? *TextCellsOf(CompositeLayer) : QList<QRect>();

    ComposeTwoTexts();
    CopyLayerThenAnd(CompositeLayer, QPoint(0, 0), picture, QPoint(0, 0), copied, ContentLayer);
    EXPECT_TRUE(CompositeLayer == twoPasses);
    EXPECT_TRUE(ContentLayer == twoPassesTarget);
    EXPECT_EQ(TextCellsOf(CompositeLayer) ? *TextCellsOf(CompositeLayer) : QList<QRect>(), twoPassesCells);
    SizePaintBoxSurface(QSize(200, 60), 0xFFFFFF);
    ShowCompositeOnSurface(0);
    EXPECT_TRUE(PaintBoxSurface == twoPasses);
  }
  ContentLayer = ObjectLayer = CompositeLayer = PaintBoxSurface = QImage();
}

// A copy that replaces one composed text and brings a cell of another layer keeps the other text's pixels
// where they were: showing the composite writes no text of the composition into a cell it did not leave.
TEST(GraphLayersTest, ACellCopiedInRestoresNoTextOfTheComposition) {
  const std::vector<QRect> texts = ComposeTwoTexts();
  SizeLayer(SavedLayer, 200, 60, 0xFFFFFF);
  AndLayer(SavedLayer, QPoint(100, 0), ObjectLayer, QPoint(0, 0), QSize(100, 60));
  ASSERT_TRUE(TextCellsOf(SavedLayer));
  CopyLayer(CompositeLayer, QPoint(0, 0), SavedLayer, QPoint(0, 0), QSize(200, 25));
  ASSERT_TRUE(TextCellsOf(CompositeLayer));
  EXPECT_FALSE(TextCellsOf(CompositeLayer)->contains(texts[0].adjusted(0, -3, 0, 3)));
  const QImage copied = CompositeLayer.copy();
  SizePaintBoxSurface(QSize(200, 60), 0xFFFFFF);
  ShowCompositeOnSurface(0);
  EXPECT_TRUE(CompositeLayer == copied);
  EXPECT_TRUE(PaintBoxSurface == copied);
  ContentLayer = ObjectLayer = CompositeLayer = SavedLayer = PaintBoxSurface = QImage();
}

// The window's text layers made and freed forget the cells of every layer: the next window's first picture
// gets none of the last one's texts.
TEST(GraphLayersTest, TextLayersMadeOrFreedForgetEveryCell) {
  for (const bool freed : {true, false}) {
    ComposeTwoTexts();
    ASSERT_TRUE(TextCellsOf(CompositeLayer));
    ASSERT_TRUE(TextCellsOf(ObjectLayer));
    if (freed) {
      FreeTextLayers();
    } else {
      CreateTextLayers();
    }
    EXPECT_FALSE(TextCellsOf(CompositeLayer));
    EXPECT_FALSE(TextCellsOf(ObjectLayer));
  }
  FreeTextLayers();
  ContentLayer = ObjectLayer = CompositeLayer = QImage();
}

}  // namespace
}  // namespace kv
