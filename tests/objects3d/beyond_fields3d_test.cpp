// Objects in space moved beyond what the coordinate fields take: the translation dialog leaves such an
// object where it is and says so, Save names an object that lies beyond them and writes nothing, and
// what is saved opens again.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "core/program_dir.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/object_editor_fixture.h"
#include "objects3d/objects3d_fixture.h"
#include "objects3d/operations/object_operations_window.h"
#include "objects3d/operations/transformation_dialog3d.h"
#include "platform/mask_edit.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class BeyondFields3DTest : public testing_support::ObjectEditorTest {
 protected:
  static Field<double> X(Kind3D kind) { return {FieldOffset3D(StoreOf(kind).type, "X")}; }
};

TEST_F(BeyondFields3DTest, AMoveBeyondTheFieldsLeavesTheObjectAndTheSavedSceneOpensAgain) {
  QDir().mkpath(DataPath("Graph3D"));
  const QString saved = DataPath("Graph3D/moved.ddo");
  testing_support::ScopedFileDialogHook dialogs({saved});
  testing_support::MessageRecorder messages(MrYes);
  Run([&](TForm186& p) {
    WriteField(testing_support::NewObject3D(Kind3D::KUG), X(Kind3D::KUG), 900000.0);
    testing_support::NewObject3D(Kind3D::PKT);
    p.EnableObjectCommands(true);  // as the dialogs do once they have made an object
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    for (int row = 0; row < Form211->ChLb_Objekte->count(); ++row)
      Form211->ChLb_Objekte->item(row)->setCheckState(Qt::Checked);
    int shown = 0;
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      ++shown;
      // In place: no copies.
      if (d->Chb_Objekt_Neu->isVisible() && d->Chb_Objekt_Neu->isChecked()) ClickThroughWindow(d->Chb_Objekt_Neu);
      testing_support::TypeIntoField(d->Edit(1), "0", d->Edit(2));
      testing_support::TypeIntoField(d->Edit(2), "0", d->Edit(0));
      testing_support::TypeIntoField(d->Edit(0), "200000", d->Btn_Ok);
    };
    ClickThroughWindow(Form211->Btn_Verschieb);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("1 of the chosen objects would lie beyond the coordinates"))
        << messages.Texts()[0].toStdString();
    EXPECT_EQ(ReadField(StoreOf(Kind3D::KUG).At(0), X(Kind3D::KUG)), 900000);
    EXPECT_EQ(ReadField(StoreOf(Kind3D::PKT).At(0), X(Kind3D::PKT)), 200000);
    if (Form211) ClickThroughWindow(Form211->Btn_Abbruch);
    Settle();
    const QStringList order = ObjectOrder;
    const Stores3D stores = ObjectStores3D;
    p.Aktivieren();
    messages.Clear();
    EXPECT_TRUE(p.SpeedButton2->isEnabled());
    ClickThroughWindow(p.SpeedButton2);
    EXPECT_EQ(dialogs.Requests().size(), 1);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
    ASSERT_TRUE(QFileInfo::exists(saved));
    EmptyObjectStore();
    ASSERT_TRUE(LoadObjectFile3D(saved));
    EXPECT_EQ(ObjectOrder, order);
    EXPECT_EQ(ObjectStores3D, stores);
    // One object beyond the fields, as the mouse of a view zoomed far out could place it: Save names it.
    WriteField(StoreOf(Kind3D::PKT).At(0), X(Kind3D::PKT), 2e6);
    messages.Clear();
    dialogs.Answer({DataPath("Graph3D/far.ddo")});
    p.Aktivieren();
    ClickThroughWindow(p.SpeedButton2);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("The object PKT-0 lies beyond the coordinates"));
    EXPECT_FALSE(QFileInfo::exists(DataPath("Graph3D/far.ddo")));
  });
}

}  // namespace
}  // namespace kv
