// The transformation windows with a field emptied or left with a sign: OK names it, selects it for typing
// over, maps nothing and keeps the window open (a point reflection never reflects at an unseen 0).
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/line_reflection_dialog.h"
#include "objects2d/transformations/point_reflection_dialog.h"
#include "objects2d/transformations/rotation_dialog.h"
#include "objects2d/transformations/shearing_x_dialog.h"
#include "objects2d/transformations/shearing_y_dialog.h"
#include "objects2d/transformations/similarity_dialog.h"
#include "objects2d/transformations/stretching_dialog.h"
#include "objects2d/transformations/transformation_window.h"
#include "objects2d/transformations/translation_dialog.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class RefusedMapFieldsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectKinds();
    for (void (*registration)() : {&RegisterTranslationWindow, &RegisterRotationWindow, &RegisterPointReflectionWindow,
                                   &RegisterLineReflectionWindow, &RegisterStretchingWindow, &RegisterSimilarityWindow,
                                   &RegisterShearingXWindow, &RegisterShearingYWindow})
      registration();
  }
};

TEST_F(RefusedMapFieldsTest, OkRefusesAFieldWithoutANumberAndMapsNothing) {
  const struct {
    PlaneMap map;
    const char* field;
  } cases[] = {
      {PlaneMap::PointReflection, "Ed_A"}, {PlaneMap::PointReflection, "Ed_B"}, {PlaneMap::Translation, "Ed_B"},
      {PlaneMap::Rotation, "Ed_C"},        {PlaneMap::LineReflection, "Ed_D"},  {PlaneMap::Stretching, "Ed_C"},
      {PlaneMap::Similarity, "Ed_D"},      {PlaneMap::ShearX, "Ed_A"},          {PlaneMap::ShearY, "Ed_A"},
  };
  testing_support::MessageRecorder messages;
  const qint32 n = Store(Kind::KRE).Append();
  ObjectRecord& circle = Objects(Kind::KRE)[size_t(n)];
  circle.SetByteAt(circle.Layout().isOriginal, 1);
  StoreCircleFigure(circle, {3, 4, 1});
  ObjectList << ObjectKey(Kind::KRE, n);
  const ObjectRecord before = circle;
  for (const auto& c : cases) {
    SCOPED_TRACE(TransformationWindowClass(c.map).toStdString() + " " + c.field);
    SelectedKinds = QStringList{"KRE"};
    SelectedIndices = QStringList{QString::number(n)};
    CurrentKind = "KRE";
    CurrentIndex = n;
    SetNewIndexFromKind(SelectedKinds);
    bool seen = false;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      auto* form = qobject_cast<TransformationWindow*>(w);
      if (!form) return;
      seen = true;
      auto* field = form->findChild<MaskEdit*>(QString::fromLatin1(c.field));
      auto* ok = form->findChild<QPushButton*>(QStringLiteral("Btn_Ok"));
      ASSERT_NE(ok, nullptr);
      for (const char* typed : {"", "-", "-."}) {
        SCOPED_TRACE(typed);
        messages.Clear();
        testing_support::TypeIntoField(field, typed, ok);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].endsWith("is not a valid floating point value"));
        EXPECT_TRUE(form->isVisible());
        testing_support::ExpectRefusedField(field);
      }
      form->reject();
    });
    EXPECT_TRUE(OpenTransformationWindow(c.map));
    EXPECT_TRUE(seen);
    EXPECT_EQ(High(Kind::KRE), n);
    EXPECT_EQ(Objects(Kind::KRE)[size_t(n)], before);
  }
  SelectedKinds.clear();
  SelectedIndices.clear();
}

}  // namespace
}  // namespace kv
