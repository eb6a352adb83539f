// The normal form as the three sphere windows draw it: the same caption and the same brackets.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QRadioButton>
#include <functional>

#include "core/decimal_separator.h"
#include "core/window_helpers.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/space_commands.h"
#include "space/spheres/sphere_line_window.h"
#include "space/spheres/sphere_plane_window.h"
#include "space/spheres/sphere_sphere_window.h"
#include "support/program_folder.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

class SphereNormalFormTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // DecimalComma is program-wide state that an earlier test may have changed, so it is set
    // before a window exists.
    DecimalComma = false;
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
};

template <class T>
QWidget* OpenSphereWindow(QPointer<T>& variable) {
  // CreateFormOnce fills the passed QPointer. Returning it as a plain QWidget* lets three
  // different window types share one function type in the case table.
  CreateFormOnce(variable);
  return variable.data();
}

// The bounds check comes first, so a pixel outside the image counts as light and the callers may
// probe past the border.
bool Dark(const QImage& image, int x, int y) { return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 96; }

// What the box shows in the 20 pixels beside the centre column (`left` or right of it): "square" for a
// straight bar over the column's height with a tip at its top, else "other".
std::string BracketBeside(const QImage& box, QRect column, bool left) {
  // QRect::right() is the last column inside the rectangle, hence the + 1. A column from x = 100
  // to 179 is searched at 80 to 99 on the left and at 180 to 199 on the right.
  const int from = left ? column.left() - 20 : column.right() + 1, to = from + 19;
  for (int x = from; x <= to; ++x) {
    bool bar = true;
    for (int y = column.top() + 4; y <= column.bottom() - 4 && bar; ++y) bar = Dark(box, x, y);
    if (!bar) continue;
    for (int y = column.top() - 3; y <= column.top() + 3; ++y) {
      int tip = 0;
      // The tip points towards the column: rightwards from a left bar, leftwards from a right one.
      // Three dark pixels of four are enough, in one of the seven rows around the column's top.
      for (int t = 1; t <= 4; ++t) tip += Dark(box, left ? x + t : x - t, y);
      if (tip >= 3) return "square";
    }
  }
  return "other";
}

TEST_F(SphereNormalFormTest, EveryWindowDrawsTheNormalFormAlike) {
  // The table holds functions because the forms' fields can be read only once open() has created
  // the window.
  struct Case {
    const char* window;
    std::function<QWidget*()> open;
    std::function<QList<std::array<MaskEdit*, 3>>()> centres;
    std::function<QRadioButton*()> choice;
  };
  const Case cases[] = {
      {"Sphere - Plane", [] { return OpenSphereWindow(Form101); },
       [] { return QList<std::array<MaskEdit*, 3>>{{Form101->Ed_Norm_X, Form101->Ed_Norm_Y, Form101->Ed_Norm_Z}}; },
       [] { return Form101->Rb_Normal; }},
      {"Sphere - Straight line", [] { return OpenSphereWindow(Form119); },
       [] { return QList<std::array<MaskEdit*, 3>>{{Form119->Ed_Norm_X, Form119->Ed_Norm_Y, Form119->Ed_Norm_Z}}; },
       [] { return Form119->Rb_Normal; }},
      {"Sphere - Sphere", [] { return OpenSphereWindow(Form120); },
       [] {
         return QList<std::array<MaskEdit*, 3>>{{Form120->Ed_Norm_X_1, Form120->Ed_Norm_Y_1, Form120->Ed_Norm_Z_1},
                                                {Form120->Ed_Norm_X_2, Form120->Ed_Norm_Y_2, Form120->Ed_Norm_Z_2}};
       },
       [] { return Form120->Rb_Normal; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const QPointer<QWidget> form = c.open();
    ASSERT_TRUE(form);
    form->show();
    EXPECT_EQ(c.choice()->text(), "Normal-Form");
    for (const std::array<MaskEdit*, 3>& centre : c.centres()) {
      QWidget* box = centre[0]->parentWidget();
      QRect column;
      // The union starts from a null rectangle, which adds nothing. The fields are mapped into the
      // box's coordinates because the grabbed picture has its origin there.
      for (MaskEdit* field : centre) column |= QRect(field->mapTo(box, QPoint(0, 0)), field->size());
      const QImage picture = box->grab().toImage();
      EXPECT_EQ(BracketBeside(picture, column, true), "square") << box->objectName().toStdString();
      EXPECT_EQ(BracketBeside(picture, column, false), "square") << box->objectName().toStdString();
    }
    // The window goes before the next case opens its own, and the form's QPointer turns null with
    // it.
    delete form.data();
  }
}

}  // namespace
}  // namespace kv
