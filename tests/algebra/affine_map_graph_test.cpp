/*
 * Paints the affine map topic and its legend into a small image and reads the pixels back. The
 * fixture gives every style slot and fill colour in use its own colour, so a pixel's colour tells
 * which slot drew it. Bare widgets with named check boxes stand in for the two windows and reach
 * the painter through RegisterGraphTopicForm. A test fills the shared point arrays with SingleMap
 * or Chain, ticks boxes with Check, paints, and compares positions computed by Px. The legend
 * fixture adds the fields and lists whose texts the legend shows.
 */
#include "algebra/affine_map_graph.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "algebra/affine_maps.h"
#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/fonts.h"
#include "support/painter_checks.h"
#include "support/shown_text.h"

namespace kv {
namespace {

using namespace testing_support;

constexpr TColor kWhite = 0xFFFFFF;
// Slot k of section 21 gets colour kSlotBase + k, so every slot is told apart by its pixels.
constexpr TColor kSlotBase = 0x204000;
TColor SlotColour(int k) { return kSlotBase + TColor(k); }

// The boxes are found by object name, so the names must match those the painter looks up. The form
// owns them as children.
std::unique_ptr<QWidget> FakeWindow(const char* name) {
  auto form = std::make_unique<QWidget>();
  form->setObjectName(QString::fromLatin1(name));
  for (const char* box : {"Chb_Punkt", "Chb_Hilfslinie", "Chb_Fuell", "Chb_Kontur", "Chb_Werte"})
    (new QCheckBox(form.get()))->setObjectName(QString::fromLatin1(box));
  return form;
}

// Sets up a known view, known colours and the single map window for each test; the chain window is
// missing until a test calls OpenChainWindow.
class AffineMapGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets first, as the colours and view set below are themselves shared state.
    ResetSharedState();
    oldComma_ = DecimalComma;
    DecimalComma = false;
    for (int k = 1; k <= 24; ++k) {
      SectionStyles[21].Colours[std::size_t(k)] = SlotColour(k);
      SectionStyles[21].Styles[std::size_t(k)] = PenSolid;
      SectionStyles[21].Bold[std::size_t(k)] = false;
    }
    // The figures use fill colours 6 and 7 for a single map and 8 to 18 for a chain of up to ten
    // steps.
    for (int k = 6; k <= 18; ++k) FillColours[std::size_t(k)] = 0x008000 + TColor(k);
    // 20 pixels per unit, world origin at pixel (100, 100); ScreenOffsetY becomes 4.
    ScaleX = ScaleY = 0.05;
    OriginX = 100;
    OriginY = 100;
    EqualScaling = 0;
    image_ = QImage(800, 220, kLayerFormat);
    image_.fill(Qt::white);
    canvas_ = std::make_unique<Canvas>(&image_);
    single_ = FakeWindow("Form99");
    RegisterGraphTopicForm(QStringLiteral("TForm99"), [this]() -> QWidget* { return single_.get(); });
  }
  // The lookups registered by SetUp and OpenChainWindow capture this fixture, so they are replaced
  // by empty ones before the widgets go; otherwise the registry would keep calling into a
  // destroyed test.
  void TearDown() override {
    canvas_.reset();
    RegisterGraphTopicForm(QStringLiteral("TForm99"), FormLookup());
    RegisterGraphTopicForm(QStringLiteral("TForm100"), FormLookup());
    single_.reset();
    chain_.reset();
    DecimalComma = oldComma_;
    ResetSharedState();
  }

  void OpenChainWindow() {
    chain_ = FakeWindow("Form100");
    RegisterGraphTopicForm(QStringLiteral("TForm100"), [this]() -> QWidget* { return chain_.get(); });
  }
  static void Check(QWidget* form, const char* box, bool on) {
    // The box name must be one that FakeWindow creates, since the result of findChild is used
    // unchecked.
    form->findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(on);
  }
  // A unit square at (x, 0) as the figure, and its image moved by (dx, 0).
  static void SingleMap(double x, double dx, int count = 4) {
    const double xs[] = {x, x + 1, x + 1, x}, ys[] = {0, 0, 1, 1};
    // All four corners are written even when count is smaller, so a test can see whether the
    // painter stops at AffinePointCount.
    for (int i = 0; i < 4; ++i) {
      AffinePointX[std::size_t(i)] = xs[i];
      AffinePointY[std::size_t(i)] = ys[i];
      AffineImageX[std::size_t(i)] = xs[i] + dx;
      AffineImageY[std::size_t(i)] = ys[i];
    }
    AffinePointCount = quint8(count);
    AffineGraphSingleMap = true;
  }
  // The chain of `steps` unit squares, each 1.5 further right than the one before.
  static void Chain(int steps) {
    const double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      OriginalPointX[std::size_t(i)] = xs[i];
      OriginalPointY[std::size_t(i)] = ys[i];
      for (int j = 0; j < steps; ++j) {
        // Index j holds step j + 1. Step 1 covers x 1.5 to 2.5 and step 10 covers 15 to 16, which
        // leaves a gap of half a unit between neighbours.
        StepImageX[std::size_t(j)][std::size_t(i)] = xs[i] + 1.5 * (j + 1);
        StepImageY[std::size_t(j)][std::size_t(i)] = ys[i];
      }
    }
    AffinePointCount = 4;
    PerformedSteps = ShownStep = quint8(steps);
    AffineGraphSingleMap = false;
  }
  // Maps world to pixel with y pointing down and the 4 pixels of ScreenOffsetY added: (0.5/0.5)
  // becomes pixel (110, 94). It has to be kept in step with the scale and origin set in SetUp.
  static QPoint Px(double x, double y) { return {int(x * 20 + 100), int(100 - y * 20 + 4)}; }
  QRgb At(double x, double y) const { return image_.pixel(Px(x, y)); }
  static QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }
  int Count(const QRect& r, TColor c) const { return ColourCount(image_, r, c); }
  int CountAll(TColor c) const { return Count(image_.rect(), c); }

  // The canvas draws on this image through a pointer, so the image is declared first and destroyed
  // last.
  QImage image_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<QWidget> single_, chain_;
  bool oldComma_ = false;
};

TEST_F(AffineMapGraphTest, FilledFiguresUseFillColoursSixAndSeven) {
  SingleMap(0, 3);
  Check(single_.get(), "Chb_Fuell", true);
  PaintAffineMapTopic(*canvas_);
  // Px has this offset built in; if it changed, the pixel checks below would look in the wrong
  // rows.
  EXPECT_EQ(ScreenOffsetY, 4);
  EXPECT_EQ(At(0.5, 0.5), Rgb(FillColours[6]));
  EXPECT_EQ(At(3.5, 0.5), Rgb(FillColours[7]));
  // The figure ends at x = 1 and its image starts at x = 3, so x = 2 must stay background.
  EXPECT_EQ(At(2, 0.5), Rgb(kWhite));
}

TEST_F(AffineMapGraphTest, LabelsCirclesAndAuxiliaryLinesFollowTheirBoxes) {
  for (const bool labels : {false, true}) {
    for (const bool aux : {false, true}) {
      // One canvas serves all four combinations, so the traces of the previous pass have to be
      // wiped.
      image_.fill(Qt::white);
      SingleMap(0, 3);
      Check(single_.get(), "Chb_Punkt", labels);
      Check(single_.get(), "Chb_Hilfslinie", aux);
      PaintAffineMapTopic(*canvas_);
      canvas_->End();
      // the image's labels are red; the circle around B (1/0) lies inside the figure's corner
      EXPECT_EQ(CountAll(clRed) > 0, labels) << labels << aux;
      // B is at pixel (120, 104). The 4 by 4 square ends at (119, 103), one pixel short of the
      // contours along x 120 and y 104, so slot 1 can only come from the circle.
      const QPoint b = Px(1, 0);
      EXPECT_EQ(Count(QRect(b.x() - 4, b.y() - 4, 4, 4), SlotColour(1)) > 0, labels) << labels << aux;
      // the auxiliary line from B´ (4/0) back to B, where no figure edge runs
      EXPECT_EQ(Count(QRect(Px(2.5, 0) - QPoint(0, 1), QSize(1, 3)), SlotColour(2)) > 0, aux) << labels << aux;
      // the contours do not depend on the boxes
      EXPECT_EQ(At(1, 0.2), Rgb(SlotColour(1)));
      EXPECT_EQ(At(4, 0.2), Rgb(SlotColour(3)));
    }
  }
}

TEST_F(AffineMapGraphTest, OnePointIsACircleAroundIt) {
  SingleMap(0, 3, 1);
  Check(single_.get(), "Chb_Punkt", true);
  PaintAffineMapTopic(*canvas_);
  canvas_->End();
  // A's image (3/0) is at pixel (160, 104); the 7 by 7 square around it must hold more than a
  // stray dot of the image's contour colour.
  const QPoint a = Px(3, 0);
  EXPECT_GT(Count(QRect(a.x() - 3, a.y() - 3, 7, 7), SlotColour(3)), 8);
  EXPECT_EQ(Count(image_.rect(), SlotColour(1)) > 0, true);
  // The right edge of the full image square would cross this area at x 180. Points B to D are
  // still in the arrays, so this fails if the painter ignores the count of 1.
  EXPECT_EQ(Count(QRect(Px(3.5, 1), QSize(20, 20)), SlotColour(3)), 0);
}

TEST_F(AffineMapGraphTest, ChainOfTenUsesFillColourEighteenAndSlotFifteen) {
  OpenChainWindow();
  Chain(10);
  Check(chain_.get(), "Chb_Fuell", true);
  PaintAffineMapTopic(*canvas_);
  canvas_->End();
  // The original takes fill colour 8 and step n takes 8 + n: step 1 has 9, step 10 has 18.
  EXPECT_EQ(At(0.5, 0.5), Rgb(FillColours[8]));
  EXPECT_EQ(At(2, 0.5), Rgb(FillColours[9]));
  EXPECT_EQ(At(15.5, 0.5), Rgb(FillColours[18]));

  image_.fill(Qt::white);
  Check(chain_.get(), "Chb_Fuell", false);
  PaintAffineMapTopic(*canvas_);
  canvas_->End();
  // Contours are read on the top edges, y = 1. The original uses slot 4 and step n uses slot n +
  // 5, so slot 5 is passed over and step 10 ends at 15.
  EXPECT_EQ(At(0.5, 1), Rgb(SlotColour(4)));
  EXPECT_EQ(At(2, 1), Rgb(SlotColour(6)));
  EXPECT_EQ(At(3.5, 1), Rgb(SlotColour(7)));
  EXPECT_EQ(At(15.5, 1), Rgb(SlotColour(15)));
  EXPECT_EQ(At(15.5, 0.5), Rgb(kWhite));
}

TEST_F(AffineMapGraphTest, WithBothWindowsOpenTheChainWindowDecides) {
  OpenChainWindow();
  Chain(2);
  // Only the single map window asks for filling; the white middle shows that its box is ignored
  // while the chain window is open.
  Check(single_.get(), "Chb_Fuell", true);
  PaintAffineMapTopic(*canvas_);
  canvas_->End();
  EXPECT_EQ(At(0.5, 0.5), Rgb(kWhite));
  EXPECT_EQ(At(0.5, 1), Rgb(SlotColour(4)));

  image_.fill(Qt::white);
  Check(single_.get(), "Chb_Fuell", false);
  // Chb_Kontur fills the figures as well as Chb_Fuell does, here on the chain window while the
  // single map window has filling off.
  Check(chain_.get(), "Chb_Kontur", true);
  PaintAffineMapTopic(*canvas_);
  canvas_->End();
  EXPECT_EQ(At(0.5, 0.5), Rgb(FillColours[8]));
  EXPECT_EQ(At(3.5, 0.5), Rgb(FillColours[10]));
}

// Adds the input fields, the preset list and the output list to the single map window, under the
// object names by which the legend finds them. The widgets belong to single_, so the raw pointers
// end with it.
class AffineMapLegendTest : public AffineMapGraphTest {
 protected:
  void SetUp() override {
    AffineMapGraphTest::SetUp();
    font_ = ProgramFont(QStringLiteral("Arial"), 13);
    canvas_->Font = font_;
    bold_ = font_;
    bold_.setBold(true);
    // Padded and zero-filled on purpose: the legend is expected to write "  45.000 " as 45 and
    // "1.50" as 1.5.
    const char* fields[][2] = {{"Ed_Matrix_A1", "  45.000 "}, {"Ed_Matrix_B1", "-45"}, {"Ed_Matrix_A2", "45"},
                               {"Ed_Matrix_B2", "45"},        {"Ed_Vektor_C1", "1.50"}, {"Ed_Vektor_C2", "0"}};
    for (const auto& f : fields) {
      auto* edit = new QLineEdit(single_.get());
      edit->setObjectName(QString::fromLatin1(f[0]));
      edit->setText(QString::fromLatin1(f[1]));
    }
    maps_ = new QListWidget(single_.get());
    maps_->setObjectName(QStringLiteral("Lb_Trans_art"));
    // Rows follow the order of AffinePresets, so a preset index can be used as the current row.
    for (const AffinePreset& p : AffinePresets()) maps_->addItem(p.name);
    output_ = new QListWidget(single_.get());
    output_->setObjectName(QStringLiteral("Lb_Ausgabe"));
    output_->addItem(QStringLiteral("Point A (1.000/0.000) -> Point A\u00B4 (0.707/0.707)"));
  }
  bool Shows(int x, int y, const QString& text, const QFont& font, TColor colour) const {
    return ShowsText(image_, QRect(x, y, 1, 1), text, font, colour, kWhite);
  }
  QFont font_, bold_;
  QListWidget* maps_ = nullptr;
  QListWidget* output_ = nullptr;
};

TEST_F(AffineMapLegendTest, OneMapShowsItsRowsMatrixVectorAndList) {
  maps_->setCurrentRow(0);
  Check(single_.get(), "Chb_Werte", true);
  PaintAffineMapLegend(*canvas_);
  canvas_->End();
  EXPECT_TRUE(Shows(100, 12, QStringLiteral("Origin"), font_, SlotColour(1)));
  EXPECT_TRUE(Shows(100, 27, QStringLiteral("Transf. object"), font_, SlotColour(3)));
  EXPECT_TRUE(Shows(65, 53, QStringLiteral("45  -45"), bold_, clBlack));
  EXPECT_TRUE(Shows(65, 83, QStringLiteral("45  45"), bold_, clBlack));
  EXPECT_TRUE(Shows(55, 110, output_->item(0)->text(), font_, clBlack));
  EXPECT_EQ(image_.pixel(55, 70), Rgb(clBlack));  // the left bracket
  Canvas measure(&image_);
  // The right bracket and the vector are placed after the matrix text, so their x has to be
  // measured in the same bold font: text width plus 10, then offsets 65 and 100.
  measure.Font = bold_;
  const int w = measure.TextWidth(QStringLiteral("45  -45")) + 10;
  measure.End();
  EXPECT_EQ(image_.pixel(w + 65, 95), Rgb(clBlack));  // the right bracket, 45 pixels high
  EXPECT_TRUE(Shows(w + 100, 53, QStringLiteral("1.5"), bold_, clBlack));
  EXPECT_TRUE(Shows(w + 100, 83, QStringLiteral("0"), bold_, clBlack));
}

TEST_F(AffineMapLegendTest, RotationAndFilledRows) {
  maps_->setCurrentRow(kAffineRotationPreset);
  Check(single_.get(), "Chb_Kontur", true);
  Check(single_.get(), "Chb_Werte", true);
  PaintAffineMapLegend(*canvas_);
  canvas_->End();
  // With filled figures the row texts start at x 70 instead of 100, take the fill colours, and
  // follow a key square at x 55.
  EXPECT_TRUE(Shows(70, 12, QStringLiteral("Origin"), font_, FillColours[6]));
  EXPECT_TRUE(Shows(70, 27, QStringLiteral("Transf. object"), font_, FillColours[7]));
  EXPECT_EQ(image_.pixel(55, 19), Rgb(FillColours[6]));
  // In rotation mode the fields hold angles. They go into the formula as typed, so the second
  // entry reads -SIN(-45), with the field's own minus kept.
  EXPECT_TRUE(Shows(65, 53, QStringLiteral("COS(45)  -SIN(-45)"), bold_, clBlack));
  EXPECT_TRUE(Shows(65, 83, QStringLiteral("SIN(45)  COS(45)"), bold_, clBlack));
}

TEST_F(AffineMapLegendTest, WithoutShowValuesOnlyTheRowsAreWritten) {
  maps_->setCurrentRow(0);
  PaintAffineMapLegend(*canvas_);
  canvas_->End();
  EXPECT_TRUE(Shows(100, 12, QStringLiteral("Origin"), font_, SlotColour(1)));
  EXPECT_TRUE(Shows(100, 27, QStringLiteral("Transf. object"), font_, SlotColour(3)));
  EXPECT_EQ(Count(QRect(50, 45, 700, 175), clBlack), 0);  // no matrix, vector or list
  // The canvas font must not be left bold by the legend.
  EXPECT_FALSE(canvas_->Font.bold());
}

TEST_F(AffineMapLegendTest, ChainRowsNameEachShownStep) {
  OpenChainWindow();
  // The chain legend takes its number of rows from ShownStep alone; no points are set here.
  ShownStep = 3;
  PaintAffineMapLegend(*canvas_);
  canvas_->End();
  EXPECT_TRUE(Shows(100, 12, QStringLiteral("Origin"), font_, SlotColour(1)));
  for (int r = 1; r <= 3; ++r)
    EXPECT_TRUE(Shows(100, 15 * r + 12, QStringLiteral("Transf. object no. %1").arg(r), font_, SlotColour(r + 5)));
  // A fourth step would be written at 15 · 4 + 12 = 72.
  EXPECT_FALSE(Shows(100, 72, QStringLiteral("Transf. object no. 4"), font_, SlotColour(9)));
  EXPECT_EQ(Count(QRect(50, 50, 200, 50), clBlack), 0);  // no matrix

  image_.fill(Qt::white);
  Check(chain_.get(), "Chb_Fuell", true);
  PaintAffineMapLegend(*canvas_);
  canvas_->End();
  // Step 3 in fill colour 8 + 3 = 11, moved left to x 70 as in the single map's filled rows.
  EXPECT_TRUE(Shows(70, 57, QStringLiteral("Transf. object no. 3"), font_, FillColours[11]));
}

}  // namespace
}  // namespace kv
