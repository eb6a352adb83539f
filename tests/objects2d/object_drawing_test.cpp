#include "objects2d/object_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStaticText>
#include <cmath>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/shared_state.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using testing_support::CountInColumn;
using testing_support::CountInRow;

// World (0, 0) at pixel (200, 150), 0.1 world units per pixel.
class ObjectDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    InstallObjectKinds();
    ScaleX = ScaleY = 0.1;
    OriginX = 200;
    OriginY = 150;
    ScreenOffsetY = 0;
    ViewXL = -20;
    ViewXR = 20;
    ViewYU = -15;
    ViewYO = 15;
    PaintBox1Rect = QRect(0, 0, 400, 300);
    PaintBox2Rect = QRect(0, 0, 400, 300);
    layer_ = QImage(400, 300, QImage::Format_RGB32);
    layer_.fill(Qt::white);
  }
  void TearDown() override { ResetSharedState(); }

  static ObjectRecord& Add(Kind kind) {
    const qint32 i = Store(kind).Append();
    ObjectList << ObjectKey(kind, i);
    ObjectRecord& r = Objects(kind)[size_t(i)];
    r.SetByteAt(r.Layout().isOriginal, 1);
    r.SetByteAt(5, 1);  // pen width
    return r;
  }
  static ObjectRecord& Line(Kind kind, double x1, double y1, double x2, double y2) {
    ObjectRecord& r = Add(kind);
    r.Set(TGerade::X1, x1);
    r.Set(TGerade::Y1, y1);
    r.Set(TGerade::X2, x2);
    r.Set(TGerade::Y2, y2);
    r.Set(TGerade::PenColor, clRed);
    return r;
  }
  static ObjectRecord& Arrow(Kind kind, double x1, double y1, double x2, double y2) {
    ObjectRecord& r = Add(kind);
    r.Set(TPfeil::X1, x1);
    r.Set(TPfeil::Y1, y1);
    r.Set(TPfeil::X2, x2);
    r.Set(TPfeil::Y2, y2);
    r.Set(TPfeil::PenColor, clBlue);
    return r;
  }
  std::vector<PointLabel> Draw() {
    LabelCollector labels;
    {
      Canvas canvas(&layer_);
      DrawAllObjects(canvas, labels);
    }
    return labels.Collected();
  }
  QImage layer_;
};

QStringList Texts(const std::vector<PointLabel>& labels) {
  QStringList texts;
  for (const PointLabel& l : labels) texts << l.text;
  return texts;
}

TEST_F(ObjectDrawingTest, EmptyStoresDrawNothing) {
  LabelsVisible = 1;
  const QImage before = layer_;
  EXPECT_TRUE(Draw().empty());
  EXPECT_EQ(layer_, before);
}

TEST_F(ObjectDrawingTest, LinesTakeTheirPensAndPlaces) {
  Line(Kind::GSE, -10, -5, 10, -5);  // y pixel 200, x 100 .. 300
  Line(Kind::GHE, 5, 0, 0, 0);       // a horizontal line at y = 5: pixel row 100
  Line(Kind::GVE, -15, 0, 0, 0);     // x = -15: pixel column 50
  Draw();
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_GE(CountInRow(layer_, 200, red), 199);
  EXPECT_LE(CountInRow(layer_, 200, red), 201);
  EXPECT_GE(CountInRow(layer_, 100, red), 399);  // across the paint box
  EXPECT_GE(CountInColumn(layer_, 50, red), 299);
  EXPECT_EQ(layer_.pixel(99, 200), qRgb(255, 255, 255));
}

TEST_F(ObjectDrawingTest, HiddenObjectsLeaveNoTrace) {
  LabelsVisible = 1;
  Line(Kind::GSE, -10, 0, 10, 0).Set(TGerade::Hidden, quint8(1));
  const QImage before = layer_;
  EXPECT_TRUE(Draw().empty());
  EXPECT_EQ(layer_, before);
  Objects(Kind::GSE)[0].Set(TGerade::Hidden, quint8(2));
  EXPECT_EQ(Draw().size(), 2u);
}

TEST_F(ObjectDrawingTest, LabelsOfLinesSegmentsAndArrows) {
  LabelsVisible = 1;
  RefPointColour = clLime;
  Line(Kind::GSE, -10, -5, 10, -5);
  Line(Kind::GHE, 2, 0, 0, 0);
  Line(Kind::GVE, 3, 0, 0, 0);
  Line(Kind::GPE, 0, 0, 1, 0);        // horizontal: 66 pixels inside the right edge
  Line(Kind::GTE, 1, 1, 2, 2).Set(TGerade::Slope, 1.0);
  Arrow(Kind::STR, 0, 0, 1, 0);
  Arrow(Kind::PFE, 0, 1, 1, 1);
  Arrow(Kind::PFD, 0, 2, 1, 2);
  const std::vector<PointLabel> labels = Draw();
  // Drawing order: GHE GVE GSE GPE GTE PFE PFD STR.
  EXPECT_EQ(Texts(labels), (QStringList{"HL-0", "VL-0", "L-0-P1", "L-0-P2", "LP-0", "SS-0", "AR-0-P1", "AR-0-P2",
                                        "DA-0-P1", "DA-0-P2", "S-0-A", "S-0-B"}));
  EXPECT_EQ(labels[0].x, 0);    // the window's left edge
  EXPECT_EQ(labels[0].y, 130 - 10);
  EXPECT_EQ(labels[1].x, 230);
  EXPECT_EQ(labels[1].y, 10);
  EXPECT_EQ(labels[2].x, 100);
  EXPECT_EQ(labels[2].y, 200);
  EXPECT_EQ(labels[4].x, 400 - 66);
  EXPECT_EQ(labels[4].y, 160);
  // y = x meets the top edge at x = 15.
  EXPECT_EQ(labels[5].x, 350);
  EXPECT_EQ(labels[5].y, 10);
  // A dot in RefPointColour on each labelled point of GSE.
  EXPECT_EQ(layer_.pixel(100, 200), qRgb(0, 255, 0));
}

TEST_F(ObjectDrawingTest, FarPointsAreClampedAndCutToTheLayer) {
  Line(Kind::GSE, -10, 0, 1e300, 0);
  Line(Kind::GSE, 0, -1e308, 0, 1e308);
  Draw();
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_GE(CountInRow(layer_, 150, red), 299);
  EXPECT_GE(CountInColumn(layer_, 200, red), 299);
}

TEST_F(ObjectDrawingTest, FilledArrowHeadTakesTheBrushColour) {
  ObjectRecord& a = Arrow(Kind::PFE, -10, 0, 10, 0);
  a.Set(TPfeil::Filled, quint8(1));
  a.Set(TPfeil::BrushColor, clLime);
  Draw();
  // Inside the head, a few pixels back from the tip at (300, 150).
  EXPECT_EQ(layer_.pixel(292, 150 + 1), qRgb(0, 255, 0));
}

TEST_F(ObjectDrawingTest, ParametricTermsDrawWithoutTheScreenOffset) {
  ScreenOffsetY = 5;
  ParametricTerms = 1;
  Line(Kind::GSE, -10, 0, 10, 0);
  Draw();
  EXPECT_EQ(ScreenOffsetY, 0);
  EXPECT_GE(CountInRow(layer_, 150, qRgb(255, 0, 0)), 199);
}

TEST_F(ObjectDrawingTest, PointMarkerIsASixPixelCircleThenThePenOfAuxiliaryLines) {
  AuxLineWidth = 2;
  AuxLineStyle = 1;
  LabelCollector labels;
  Canvas canvas(&layer_);
  ObjectPainter painter(canvas, labels);
  canvas.Pen.Color = clBlue;
  canvas.Pen.Width = 3;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  painter.DrawPointMarker(100.4, 50.6);
  EXPECT_EQ(canvas.Pen.Width, 2);
  EXPECT_EQ(canvas.Pen.Style, GdiPenStyle::Dash);
  EXPECT_EQ(canvas.Pen.Color, clBlue);
  canvas.End();
  EXPECT_EQ(layer_.pixel(97, 51), qRgb(0, 0, 255));   // the outline, one pixel wide
  EXPECT_EQ(layer_.pixel(100, 51), qRgb(255, 255, 255));  // clear inside
}

struct MergeCase {
  const char* name;
  std::vector<PointLabel> collected;
  std::vector<PointLabel> merged;
};

TEST_F(ObjectDrawingTest, LabelsOnOnePixelAreMerged) {
  const MergeCase cases[] = {
      {"none", {}, {}},
      {"same pixel", {{5, 6, "Z"}, {5, 6, "Z"}, {5, 6, "Z"}}, {{5, 6, "Z/Z/Z"}}},
      {"one pixel apart", {{5, 6, "A"}, {6, 6, "B"}}, {{5, 6, "A"}, {6, 6, "B"}}},
      {"empty after", {{1, 1, "A"}, {1, 1, ""}}, {{1, 1, "A/"}}},
      {"empty before", {{1, 1, ""}, {1, 1, "A"}}, {{1, 1, "/A"}}},
      {"order of first occurrence", {{1, 1, "a"}, {2, 2, "b"}, {1, 1, "c"}}, {{1, 1, "a/c"}, {2, 2, "b"}}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    LabelCollector labels;
    for (const PointLabel& l : c.collected) labels.Add(l.x, l.y, l.text);
    const std::vector<PointLabel> merged = labels.Merged();
    ASSERT_EQ(merged.size(), c.merged.size());
    for (size_t i = 0; i < merged.size(); ++i) {
      EXPECT_EQ(merged[i].x, c.merged[i].x);
      EXPECT_EQ(merged[i].y, c.merged[i].y);
      EXPECT_EQ(merged[i].text, c.merged[i].text);
    }
  }
  // Many positions, also negative ones, each labelled twice.
  LabelCollector many;
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 50; ++k) many.Add(k * 7 - 150, -k, QString(round == 0 ? "a" : "b") + QString::number(k));
  const std::vector<PointLabel> merged = many.Merged();
  ASSERT_EQ(merged.size(), 50u);
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(merged[size_t(k)].x, k * 7 - 150);
    EXPECT_EQ(merged[size_t(k)].text, "a" + QString::number(k) + "/b" + QString::number(k));
  }
  LabelCollector far;
  far.Add(3e9, 0, "far");
  EXPECT_TRUE(far.Collected().empty());
}

TEST_F(ObjectDrawingTest, LabelsAtTheEdgeOfThePixelRangeLeaveNothingAndTheOthersAreWritten) {
  // Blended into the layer's pixels, and drawn by the painter on a layer of another format.
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
    SCOPED_TRACE(int(format));
    layer_ = QImage(400, 300, format);
    layer_.fill(Qt::white);
    LabelCollector labels;
    labels.Add(2147483645, 100, "FAR-0");
    labels.Add(100, -2147483647, "FAR-1");
    labels.Add(-2147483647, 2147483647, "FAR-2");
    labels.Add(100, 100, "P-0");
    {
      Canvas canvas(&layer_);
      DrawReferencePoints(canvas, labels);
    }
    // The label of (100, 100) stands right of and above it; nothing else is written.
    const QRect near(104, 88, 60, 20);
    int inside = 0, outside = 0;
    for (int y = 0; y < layer_.height(); ++y)
      for (int x = 0; x < layer_.width(); ++x)
        if (layer_.pixel(x, y) != qRgb(255, 255, 255)) ++(near.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(ObjectDrawingTest, KeptLabelTextsAreTheKindsPrefixIndexAndSuffix) {
  struct Case {
    Kind kind;
    qint32 index, point;
    const char16_t* suffix;  // with point -1
    const char* text;
  };
  const Case cases[] = {
      {Kind::PLY, 2, 0, u"", "PO-2-P0"},         {Kind::PLY, 2, 100, u"", "PO-2-P100"},
      {Kind::PLY, 70000, 3, u"", "PO-70000-P3"}, {Kind::PLY, 1, 5000, u"", "PO-1-P5000"},
      {Kind::PLY, 4, -1, u"-M", "PO-4-M"},       {Kind::PLY, 4, -1, u"", "PO-4"},
      {Kind::PLY, 4, -1, u"-LONGER-ONE", "PO-4-LONGER-ONE"},
  };
  for (int again = 0; again < 2; ++again) {
    for (const Case& c : cases) {
      const QString text = c.point >= 0 ? ObjectPointLabel(c.kind, c.index, c.point)
                                        : ObjectLabel(c.kind, c.index, QString::fromUtf16(c.suffix));
      EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
  }
  EXPECT_EQ(ObjectLabel(Kind::PLY, 4, QString::fromUtf16(u"-\u00C4")), QString::fromUtf16(u"PO-4-\u00C4"));
}

// Labels inside the layer are blended glyph by glyph straight into it; they must leave the pixels the
// painter's own text does, over any ground, where labels overlap, and at the edges and the clip where
// the painter writes them.
TEST_F(ObjectDrawingTest, LabelsBlendedIntoTheLayerMatchThePaintersText) {
  QImage ground(400, 300, QImage::Format_RGB32);
  QRandomGenerator random(17);
  for (int y = 0; y < ground.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(ground.scanLine(y));
    for (int x = 0; x < ground.width(); ++x) row[x] = random.generate() | 0xFF000000u;
  }
  struct Case {
    const char* name;
    QPoint origin;
    std::optional<QRect> clip;
  };
  const Case cases[] = {{"whole layer", QPoint(0, 0), std::nullopt}, {"shifted and clipped", QPoint(30, 12), QRect(5, 5, 300, 200)}};
  // The same strings again repaint from the glyphs kept with them, and in another order by their texts.
  // "T-0-P2/T-1-P3" and "CS-3-M/T-0-P1" have glyphs covering one pixel twice.
  const QString texts[] = {"PO-2-P0", "SL-0-P3/PS-0-P1", "AVAW//fi", "T1", "M", "KRE-12-M/Z", "T-0-P2/T-1-P3", "CS-3-M/T-0-P1"};
  for (const Case& c : cases) {
  for (const int turn : {0, 0, 1}) {
    SCOPED_TRACE(std::string(c.name) + " turned by " + std::to_string(turn));
    LabelCollector labels;
    for (int i = 0; i < 60; ++i) labels.Add(-6 + (i * 37) % 400, 2 + (i * 53) % 300, texts[(i + turn) % 8]);
    for (int i = 0; i < 30; ++i) labels.Add(120 + i, 140 + (i % 3), "PL-0-P" + QString::number(i));  // overlapping
    layer_ = ground.copy();
    QFont font;
    {
      Canvas canvas(&layer_, c.origin);
      canvas.SetClipRect(c.clip);
      DrawReferencePoints(canvas, labels);
      font = canvas.Font;
      font.setBold(true);
    }
    QImage expected = ground.copy();
    {
      QPainter p(&expected);
      p.translate(c.origin);
      if (c.clip) p.setClipRect(*c.clip);
      p.setFont(font);
      p.setPen(Qt::black);
      for (const PointLabel& label : labels.Merged()) {
        QStaticText text(label.text);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        p.drawStaticText(QPoint(label.x + 4, label.y - 8), text);
      }
    }
    EXPECT_TRUE(layer_ == expected);
    EXPECT_FALSE(layer_ == ground);
  }
  }
}

TEST_F(ObjectDrawingTest, TransformationPointsAreMarkedAndMergedWithThePaintersLabels) {
  // A rotated circle KRE-3 whose rotation centre lies on its own centre, labelled Z.
  for (int i = 0; i < 4; ++i) Add(Kind::KRE);
  ObjectRecord& circle = Objects(Kind::KRE)[3];
  circle.Set(TKreis::Relation.RelationKind, quint8(2));
  circle.Set(TKreis::ReferenceFlags.RotationPointShown, quint8(1));
  circle.Set(TKreis::ReferencePoints.RotationCentreX, 5.0);
  circle.Set(TKreis::ReferencePoints.RotationCentreY, 5.0);
  circle.Labels()[0] = "Z";
  // A translated point with every flag set gets nothing; a hidden rotated one neither.
  ObjectRecord& moved = Add(Kind::PKT);
  moved.Set(TPunkt::Relation.RelationKind, quint8(1));
  moved.Set(TPunkt::ReferenceFlags.RotationPointShown, quint8(1));
  ObjectRecord& hidden = Add(Kind::PKT);
  hidden.Set(TPunkt::Relation.RelationKind, quint8(2));
  hidden.Set(TPunkt::ReferenceFlags.RotationPointShown, quint8(1));
  hidden.Set(TPunkt::Hidden, quint8(1));
  // A regular polygon's disc is black.
  ObjectRecord& polygon = Add(Kind::VIE);
  polygon.Set(TVieleck::Relation.RelationKind, quint8(6));
  polygon.Set(TVieleck::ReferenceFlags.SimilarityCentreShown, quint8(1));
  polygon.Set(TVieleck::ReferencePoints.SimilarityCentreX, -10.0);
  polygon.Set(TVieleck::ReferencePoints.SimilarityCentreY, 0.0);

  LabelCollector labels;
  labels.Add(250, 100, "CM-3-M");  // as the circle painter collects its centre
  {
    Canvas canvas(&layer_);
    DrawReferencePoints(canvas, labels);
  }
  EXPECT_EQ(Texts(labels.Collected()), (QStringList{"CM-3-M", "", "Z"}));
  const std::vector<PointLabel> merged = labels.Merged();
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].text, "CM-3-M/Z");
  EXPECT_EQ(merged[1].text, "");
  EXPECT_EQ(layer_.pixel(250, 100), qRgb(255, 0, 0));   // red disc
  EXPECT_EQ(layer_.pixel(100, 150), qRgb(0, 0, 0));     // black disc of the polygon
  // The text starts 4 pixels right of and 8 above the point.
  bool inked = false;
  for (int x = 254; x < 290; ++x)
    for (int y = 92; y < 104; ++y) inked = inked || layer_.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_TRUE(inked);
  for (int x = 240; x < 253; ++x)
    for (int y = 85; y < 96; ++y) EXPECT_EQ(layer_.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

// A construction whose labels crowd over each other and over lines, outlines and discs of several colours
// (series of points a pixel or two apart, regular polygons of many edges, objects of every kind): with every label on its
// own cell, the layer is pixel for pixel the one each cell settled one pixel at a time leaves.
TEST_F(ObjectDrawingTest, CrowdedLabelsLeaveThePixelsOfCellsSettledOneAtATime) {
  const TColor colours[] = {0x0000FF, 0xFF0000, 0x008000, 0x000000, 0x808080};
  int placed = 0;
  const auto add = [&](Kind kind, double edges = 0) {
    const double x = -17 + 5 * (placed % 8), y = -12 + 5 * ((placed / 8) % 6);
    ObjectRecord& r = Add(kind);
    r.Set(Field<qint32>{0}, qint32(colours[placed % 5]));
    ++placed;
    const auto set = [&](const char* name, double value) {
      if (const FieldInfo* f = FindField(r.Type(), name); f && f->type == FieldType::Float64) r.SetDoubleAt(f->offset, value);
    };
    for (const char* name : {"X1", "CentreX", "X", "TextX"}) set(name, x);
    for (const char* name : {"Y1", "CentreY", "Y", "TextY"}) set(name, y);
    set("X2", x + 3), set("Y2", y + 1.5), set("X3", x + 1.5), set("Y3", y + 3);
    set("Radius", edges > 0 ? 2.5 : 1.6), set("HalfAxisA", 2.2), set("HalfAxisB", 1.1), set("Angle", 90);
    set("ArcX1", x - 1), set("ArcY1", y + 1), set("ArcX2", x + 1), set("ArcY2", y + 1);
    set("PointSize", 3), set("Diameter", 3), set("EdgeCount", edges > 0 ? edges : 6);
  };
  for (int i = 0; i < 6; ++i) add(Kind::VIE, 40 + 7 * i);
  // Series of points a pixel or two apart along waves, each point labelled.
  for (int i = 0; i < 8; ++i) {
    const Kind kinds[4] = {Kind::PUF, Kind::POL, Kind::PLY, Kind::LFO};
    const Kind kind = kinds[i % 4];
    ObjectRecord& r = Add(kind);
    r.Set(Field<qint32>{0}, qint32(colours[i % 5]));
    const double x = -18 + 4.5 * i, y = -6 + 1.5 * i;
    constexpr int kPoints = 60;
    for (int k = 0; k < kPoints; ++k) {
      const double px = x + 0.1 * k + 0.07 * i, py = y + 2 * std::sin(k * 0.2 + i);
      if (kind == Kind::LFO) {
        r.Set(TLinienfolge::StartX, px, k);
        r.Set(TLinienfolge::StartY, py, k);
        r.Set(TLinienfolge::EndX, px + 0.3, k);
        r.Set(TLinienfolge::EndY, py + 0.3, k);
      } else {
        r.SetDoubleAt(FindField(r.Type(), "PointX")->offset + quint32(8 * k), px);
        r.SetDoubleAt(FindField(r.Type(), "PointY")->offset + quint32(8 * k), py);
      }
    }
    if (kind == Kind::LFO)
      r.Set(TLinienfolge::LastIndex, kPoints - 1);
    else
      r.Set(Field<qint32>{quint32(FindField(r.Type(), "PointCount")->offset)}, kPoints);
  }
  for (int i = 0; placed < 40; ++i) add(KindAt(i % kKindCount));
  LabelsVisible = 1;
  AuxLinesVisible = 1;
  ReferencePointsVisible = true;
  ObjectLayer = QImage(400, 300, QImage::Format_RGB32);
  const auto paint = [] {
    ClearLayer(ObjectLayer, 0xFFFFFF);
    Canvas canvas(&ObjectLayer);
    LabelCollector labels;
    DrawAllObjects(canvas, labels);
    DrawReferencePoints(canvas, labels);
  };
  paint();
  const QImage painted = ObjectLayer;
  const KeptTexts* kept = CanvasKeptTexts ? CanvasKeptTexts(ObjectLayer) : nullptr;
  ASSERT_NE(kept, nullptr);
  EXPECT_GT(kept->texts.size(), 400);
  CanvasCellRowsAtOnce = false;
  paint();
  CanvasCellRowsAtOnce = true;
  int differing = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x) differing += painted.pixel(x, y) != ObjectLayer.pixel(x, y);
  EXPECT_EQ(differing, 0);
  ObjectLayer = QImage();
}

}  // namespace
}  // namespace kv
