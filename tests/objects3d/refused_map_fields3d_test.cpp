// The 3D transformation dialogs with a field emptied or left with a sign: OK names it, selects it for typing
// over, maps nothing and keeps the dialog open (a point reflection never reflects at an unseen 0).
#include <QPushButton>

#include "objects3d/object_editor_fixture.h"
#include "objects3d/objects3d_fixture.h"
#include "objects3d/operations/object_operations_window.h"
#include "objects3d/operations/transformation_dialog3d.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/refused_field.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class RefusedMapFields3DTest : public testing_support::ObjectEditorTest {};

TEST_F(RefusedMapFields3DTest, OkRefusesAFieldWithoutANumberAndMapsNothing) {
  const struct {
    const char* name;
    QPushButton* TForm211::*button;
    int field;
  } cases[] = {
      {"point reflection, Px", &TForm211::Btn_PunktSpiegel, 0},
      {"point reflection, Pz", &TForm211::Btn_PunktSpiegel, 2},
      {"translation", &TForm211::Btn_Verschieb, 1},
      {"stretching", &TForm211::Btn_Streck, 0},
      {"rotation", &TForm211::Btn_Drehung, 0},
      {"similarity", &TForm211::Btn_DrehStreck, 0},
  };
  Run([&](TForm186& p) {
    quint8* point = testing_support::NewObject3D(Kind3D::PKT);
    WriteField(point, Field<double>{FieldOffset3D(StoreOf(Kind3D::PKT).type, "X")}, 3.0);
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    Form211->ChLb_Objekte->item(0)->setCheckState(Qt::Checked);
    const Stores3D stores = ObjectStores3D;
    const QStringList order = ObjectOrder;
    testing_support::MessageRecorder messages;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      int shown = 0;
      modal = [&](QWidget* w) {
        auto* d = qobject_cast<TransformationDialog3D*>(w);
        ASSERT_TRUE(d);
        ++shown;
        MaskEdit* field = d->Edit(c.field);
        for (const char* typed : {"", "-", "-."}) {
          SCOPED_TRACE(typed);
          messages.Clear();
          testing_support::TypeIntoField(field, typed, d->Btn_Ok);
          ASSERT_EQ(messages.Texts().size(), 1);
          EXPECT_TRUE(messages.Texts()[0].endsWith("is not a valid floating point value"));
          EXPECT_TRUE(d->isVisible());
          testing_support::ExpectRefusedField(field);
          EXPECT_EQ(ObjectOrder, order);
          EXPECT_EQ(ObjectStores3D, stores);
        }
        d->close();
      };
      ClickThroughWindow(Form211->*c.button);
      EXPECT_EQ(shown, 1);
      EXPECT_EQ(ObjectOrder, order);
      EXPECT_EQ(ObjectStores3D, stores);
      Settle();
    }
    ClickThroughWindow(Form211->Btn_Abbruch);
    Settle();
  });
}

}  // namespace
}  // namespace kv
