// What the other parts read of the two-spheres window: the plane details of its plane and of the
// sphere-and-plane window, its sheet, and its scene row with the fill order of the two spheres.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/viewer_control_window.h"
#include "space/details/plane_details_view.h"
#include "space/details/plane_details_window.h"
#include "space/fixture_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "space/spheres/sphere_sheets.h"
#include "space/spheres/sphere_state.h"
#include "support/fake_topics.h"
#include "support/program_folder.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

class SphereLinksTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    ReleasePlaneDetails();
    ProgramFolderTest::TearDown();
  }
  static QString Shown(const char* label) {
    QLabel* l = Form65 ? Form65->ValueLabel(QString::fromLatin1(label)) : nullptr;
    return l ? l->text() : QStringLiteral("<none>");
  }
};

TEST_F(SphereLinksTest, DetailsOfTheIntersectionPlane) {
  struct Case {
    std::array<double, 4> plane;
    QStringList labels, texts;
  };
  const Case cases[] = {
      // Centres (0, 0, 0) and (2, 2, 2), both r² 9: the plane x + y + z = 3.
      {{4, 4, 4, 12},
       {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_X3", "Lbl_Y3", "Lbl_Z3", "Lbl_Ursprung",
        "Lbl_NormX", "Lbl_Betrag_Norm", "Lbl_RX"},
       {"3.000", "0.000", "0.000", "-1.000", "1.000", "0.000", "-1.000", "0.000", "1.000", "d = 1.732", "4.000", "6.928",
        "X - 3.000"}},
      // Centres (0, 0, 0) and (0, 0, 3), r² 4 and 1: touching in (0, 0, 2).
      {{0, 0, 6, 12},
       {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y3"},
       {"0.000", "0.000", "2.000", "1.000", "1.000"}},
  };
  FixtureWindow spheres("TForm120");
  for (const Case& c : cases) {
    SphereIntersectionPlane = c.plane;
    ASSERT_TRUE(CreatePlaneDetails());
    for (int i = 0; i < c.labels.size(); ++i)
      EXPECT_EQ(Shown(c.labels[i].toLatin1().constData()), c.texts[i]) << c.labels[i].toStdString();
    EXPECT_DOUBLE_EQ(DetailsCoeffD, c.plane[3]);
  }
  // Equal centres leave no plane to show.
  SphereIntersectionPlane = {0, 0, 0, 5};
  EXPECT_FALSE(CreatePlaneDetails());
  EXPECT_FALSE(Form65);
}

TEST_F(SphereLinksTest, DetailsOfTheSphereAndPlaneWindow) {
  FixtureWindow form101("TForm101");
  form101.Field("Ed_Eb_Norm_1", "  2");
  form101.Field("Ed_Eb_Norm_2", " 1");
  form101.Field("Ed_Eb_Norm_3", "1 ");
  form101.Field("Ed_Eb_Norm_4", "1");
  form101.Field("Ed_Eb_Norm_5", "2");
  form101.Field("Ed_Eb_Norm_6", "2");
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_DOUBLE_EQ(DetailsCoeffD, 6);
  EXPECT_EQ(Shown("Lbl_X1"), "3.000");
  EXPECT_EQ(Shown("Lbl_X2"), "-0.500");
  EXPECT_EQ(Shown("Lbl_Ursprung"), "d = 2.449");
  EXPECT_EQ(Shown("Lbl_UrsprungGraph"), "d = 2.44949");
  EXPECT_EQ(Shown("Lbl_NX"), "2");
  EXPECT_EQ(Shown("Lbl_NY"), "1");
  EXPECT_EQ(Shown("Lbl_NZ"), "1");
}

TEST_F(SphereLinksTest, SheetOfTheFourPointForm) {
  FixtureWindow spheres("TForm120");
  const char* const names[] = {"Ed_Ax_1", "Ed_Ay_1", "Ed_Az_1", "Ed_Bx_1", "Ed_By_1", "Ed_Bz_1",
                               "Ed_Cx_1", "Ed_Cy_1", "Ed_Cz_1", "Ed_Dx_1", "Ed_Dy_1", "Ed_Dz_1"};
  const char* const texts[] = {"1", "1", "4", " 0", "1", "1", "1", "0", "0", "2", "1 ", "2"};
  for (int i = 0; i < 12; ++i) spheres.Field(names[i], texts[i]);
  spheres.Field("Ed_Norm_X_2", "   1.500 ");
  spheres.Label("Lbl_Schnitt", "Spheres do not cut themselves");
  spheres.Label("Lbl_MP", "LBL_MP");
  auto* form = new QRadioButton(&spheres);
  form->setObjectName("Rb_Punkteform");
  form->setChecked(true);
  const SphereSheet sheet = SphereSphereSheet();
  EXPECT_EQ(sheet.title, "SPHERE / SPHERE");
  EXPECT_EQ(sheet.labels.size(), 23);  // and the title
  const auto caption = [&sheet](const char* name) {
    for (const SheetLabelRow& r : sheet.labels)
      if (r.name == QLatin1String(name)) return r.caption.value_or("<none>");
    return QStringLiteral("<missing>");
  };
  EXPECT_EQ(caption("QRLabel90"), "A (1/1/4)  B (0/1/1)  C (1/0/0)  D (2/1/2)");
  EXPECT_EQ(caption("QRLabel41"), "1.500");
  EXPECT_EQ(caption("QRLabel66"), "Spheres do not cut themselves");
  EXPECT_EQ(caption("QRLabel75"), QStringLiteral("\u00AE"));
  EXPECT_EQ(sheet.arrowLabels, QStringList({"QRLabel75", "QRLabel20"}));
  form->setChecked(false);
  EXPECT_EQ(SphereSphereSheet().labels.size(), 21);
}

TEST_F(SphereLinksTest, SphereBlockOfTheThreeModes) {
  FixtureWindow form("TForm101");
  form.Field("Ed_Norm_X", " 1.500 ");
  form.Field("Ed_Norm_Rad", "4");
  form.Field("Ed_Ax", "7");
  struct Case {
    int mode;
    const char* heading;
    const char* n;
  };
  for (const Case c : {Case{48, "SPHERE:", "n ="}, Case{58, "SPHERE:", " n = "}, Case{59, "SPHERE 1:", " n = "}}) {
    SphereSheet sheet;
    SphereBlock(sheet, c.mode, {"TForm101", "Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad", ""});
    ASSERT_EQ(sheet.labels.size(), 9) << c.mode << ": no four-point rows in normal form";
    EXPECT_EQ(sheet.labels[0].caption.value_or(""), c.heading);
    EXPECT_EQ(sheet.labels[3].caption.value_or(""), c.n);
    EXPECT_EQ(sheet.labels[4], (SheetLabelRow{"QRLabel87", 92, 160, "1.500"}));
    EXPECT_EQ(sheet.labels[8], (SheetLabelRow{"QRLabel29", 236, 192, "4"}));
  }
  auto* points = new QRadioButton(&form);
  points->setObjectName("Rb_Punkteform");
  points->setChecked(true);
  SphereSheet sheet;
  SphereBlock(sheet, 48, {"TForm101", "Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad", ""});
  ASSERT_EQ(sheet.labels.size(), 11);
  EXPECT_EQ(sheet.labels[10].caption.value_or(""), "A (7//)  B (//)  C (//)  D (//)");
  EXPECT_EQ(sheet.headingLabels, QStringList({"QRLabel74", "QRLabel19"}));
}

TEST_F(SphereLinksTest, SceneRowBuildsTheHandedOverSpheresAndFillsTheLargerFirst) {
  testing_support::FakeTopics topics;
  topics.OpenForm("Form120");
  PaintBox box;
  box.Width = 400;
  box.Height = 400;
  PointScale = 1;
  FillColour = clRed;
  FillColour2 = clBlue;
  struct Case {
    double r1, r2;
    TColor centre;  // the sphere painted last shows at the centre
  };
  for (const Case c : {Case{2, 2, clRed}, Case{2, 1.5, clBlue}, Case{1.5, 2, clRed}}) {
    SphereSphereCentre1 = {0, 0, 0};
    SphereSphereCentre2 = {0, 0, 0};
    SphereSphereRadius1 = c.r1;
    SphereSphereRadius2 = c.r2;
    SceneRowOf(105).Build(box);
    ASSERT_EQ(SphereSegs.size(), 950u);
    EXPECT_NEAR(SphereSegs[0].Y1, -80 * c.r1, 1e-9);
    EXPECT_NEAR(SecondSphereSegs[0].Y1, -80 * c.r2, 1e-9);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(&image);
    FillSolids = 1;
    EXPECT_TRUE(RunFillDispatch(canvas, 0, SphereSegs, High(SphereSegs)));
    EXPECT_EQ(FromQColor(image.pixelColor(200, 200)), c.centre) << c.r1 << " " << c.r2;
  }
  // Closed, the scene's spheres are empty.
  testing_support::FakeTopics none;
  SceneRowOf(105).Build(box);
  EXPECT_EQ(SphereSegs[0].Y1, 0);
}

TEST_F(SphereLinksTest, LegendWritesTheSpheresWithShowValues) {
  testing_support::FakeTopics topics;
  topics.OpenForm("Form120").SetText("Form120", "Ed_Norm_X_2", " 3.000").SetText("Form120", "Ed_Norm_Rad_2", "4");
  QImage image(800, 600, QImage::Format_RGB32);
  Canvas c(&image);
  for (const quint8 values : {0, 1}) {
    ShowValues = values;
    const auto seen = testing_support::WatchSceneTexts();
    DrawLegend(c);
    SceneTextObserver() = {};
    QStringList texts;
    for (const auto& t : *seen) texts << t.text;
    EXPECT_EQ(texts.contains("Sphere 1:"), values == 1) << texts.join('|').toStdString();
    EXPECT_EQ(texts.contains("Sphere 2:"), values == 1);
  }
}

}  // namespace
}  // namespace kv
