// The regular polyhedra scene and the space grid scene of the 3D viewer, read from their windows: here
// a stand-in of the regular polyhedra window with its choice controls, and the space grid window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <set>

#include "core/topic_forms.h"
#include "graph3d/object_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_control_window.h"
#include "polyhedra/platonic_solids.h"
#include "polyhedra/polyhedra_windows.h"
#include "polyhedra/polyhedron_scene.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"

namespace kv {
namespace regular_scene_test {
namespace {

using testing_support::ColourCount;

// The controls of the regular polyhedra window that the scene reads.
class StandInWindow : public QWidget {
 public:
  StandInWindow() {
    setObjectName(QStringLiteral("Form77"));
    auto* layout = new QVBoxLayout(this);
    fill = new QCheckBox(QStringLiteral("Fill polyhedron"), this);
    fill->setObjectName(QStringLiteral("Chb_Fuellen"));
    layout->addWidget(fill);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("Rg_Auswahl"));
    auto* items = new QVBoxLayout(group);
    for (int i = 0; i < 5; ++i) {
      radio[i] = new QRadioButton(group);
      items->addWidget(radio[i]);
      together[i] = new QCheckBox(this);
      together[i]->setObjectName(QStringLiteral("Chb_%1").arg(i + 1));
      layout->addWidget(together[i]);
    }
    layout->addWidget(group);
  }
  QCheckBox* fill;
  QRadioButton* radio[5];
  QCheckBox* together[5];
};

class RegularPolyhedraSceneTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    RegisterGraph3dCommands({}, {});
    RegisterPolyhedronWindows({});
    window_ = std::make_unique<StandInWindow>();
    QWidget* w = window_.get();
    RegisterGraphTopicForm(QStringLiteral("TForm77"), [w] { return w; });
    for (int k = 0; k < kPlatonicSolidCount; ++k) PlatonicSegs(k).clear();
    // What the window sets before it opens the viewer.
    SceneCode = kRegularPolyhedronScene;
    FillSolids = 1;
    PointScale = 1;
    AngleStepDivisor = 1;
    FrameVisible = 0;
    ShowAxes = 0;
    ShowMainAxes = 0;
    BackgroundColour = {0, clBlack, clBlack};
    ObjectColour = {0, 0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
  }
  void TearDown() override {
    RegisterGraphTopicForm(QStringLiteral("TForm77"), FormLookup());
    window_.reset();
    for (int k = 0; k < kPlatonicSolidCount; ++k) PlatonicSegs(k).clear();
    ProgramFolderTest::TearDown();
  }
  QImage Redraw() {
    BuildScenePicture(box_, true);
    QImage image(box_.Width, box_.Height, QImage::Format_RGB32);
    DrawScenePicture(image);
    return image;
  }
  std::unique_ptr<StandInWindow> window_;
  PaintBox box_{640, 480, clBlack};
};

TEST_F(RegularPolyhedraSceneTest, TheWindowsChoiceIsBuiltMovedAndDrawn) {
  const struct {
    bool fill;
    int selected;
    std::vector<int> checked;
    std::vector<int> built;
  } rows[] = {{true, 2, {0, 4}, {2}}, {true, 4, {}, {4}}, {false, 2, {0, 2}, {0, 2}},
              {false, 0, {1, 3, 4}, {1, 3, 4}}, {false, 1, {}, {}}};
  for (const auto& row : rows) {
    for (int k = 0; k < kPlatonicSolidCount; ++k) PlatonicSegs(k).clear();
    window_->fill->setChecked(row.fill);
    window_->radio[row.selected]->setChecked(true);
    for (int k = 0; k < 5; ++k)
      window_->together[k]->setChecked(std::find(row.checked.begin(), row.checked.end(), k) != row.checked.end());
    const QImage image = Redraw();
    for (int k = 0; k < kPlatonicSolidCount; ++k) {
      const bool wanted = std::find(row.built.begin(), row.built.end(), k) != row.built.end();
      EXPECT_EQ(!PlatonicSegs(k).empty(), wanted) << k;
      // Lines in their solid's colour without fill; with fill the faces hide the colour argument.
      if (!row.fill) {
        EXPECT_EQ(ColourCount(image, image.rect(), ObjectColour[std::size_t(k + 1)]) > 50, wanted) << k;
      }
    }
    const SceneRow& scene = SceneRowOf(kRegularPolyhedronScene);
    MotionArrays moved;
    scene.GeneralMotion(moved);
    EXPECT_EQ(moved.Arrays.size(), row.built.size());
    EXPECT_EQ(scene.CycleFilledSolid(), row.fill);
    EXPECT_EQ(scene.CycleWithoutPlainPass(), row.fill);
    EXPECT_EQ(scene.SolidFrame(), row.fill);
    EXPECT_EQ(scene.AxesAfter(), row.fill);
    if (row.fill) {
      // The faces of the chosen solid, each in its own colour.
      std::set<TColor> colours;
      for (const RegularFace& f : RegularPolyhedronFaces(row.selected)) colours.insert(f.Colour);
      int faces = 0;
      for (TColor colour : colours) faces += ColourCount(image, image.rect(), colour);
      EXPECT_GT(faces, 5000) << row.selected;
      EXPECT_EQ(ColourCount(image, image.rect(), ObjectColour[std::size_t(row.selected + 1)]), 0);
    }
  }
}

TEST_F(RegularPolyhedraSceneTest, TheSpaceGridSceneBuildsTheChosenCell) {
  SceneCode = kSpaceGridScene;
  SelectedSolidIndex = 2;
  PanelBar1Position = 100;
  BuildScenePicture(box_, true);
  ASSERT_EQ(LatticeSegs.size(), 10u);
  EXPECT_NEAR(LatticeSegs[0].X1, -0.436 * 80, 1e-9);
  const SceneRow& scene = SceneRowOf(kSpaceGridScene);
  MotionArrays moved;
  scene.GeneralMotion(moved);
  ASSERT_EQ(moved.Arrays.size(), 1u);
  EXPECT_EQ(moved.Arrays[0].data(), LatticeSegs.data());
  EXPECT_EQ(moved.Highs[0], 9);
  EXPECT_FALSE(scene.SolidFrame());  // the space grid window is not open
  LatticeSegs.clear();
}

}  // namespace
}  // namespace regular_scene_test
}  // namespace kv
