// Turning and reflecting as a user does, from the object's pop-up menu over the graph window: the copy
// of a sector turned a quarter turn and its analysis line, and a triangle reflected in place.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "core/decimal_separator.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/analysis/analysis_listing.h"
#include "objects2d/model/object_command_state.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_operations_window.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/point_reflection_dialog.h"
#include "objects2d/transformations/rotation_dialog.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;

class TurnUserTest : public testing_support::ConstructionWindowFixture {};

TEST_F(TurnUserTest, ASectorCopyTurnsAQuarterTurnAndATriangleIsReflectedInPlace) {
  testing_support::MessageRecorder messages(MrNo);
  int step = 0;
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2&) {
        const qint32 s = Store(Kind::KRA).Append();
        ObjectRecord& sector = Objects(Kind::KRA)[size_t(s)];
        ApplyCirclePart(sector, {CirclePart::Sector, 1, 1, 2, 90, 0, false, 0});
        sector.SetByteAt(sector.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::KRA, s);
        const qint32 t = Store(Kind::DRE).Append();
        ObjectRecord& triangle = Objects(Kind::DRE)[size_t(t)];
        ApplyTriangle(triangle, {1, 1, 5, 1, 1, 4});
        triangle.SetByteAt(triangle.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::DRE, t);

        OpenTransformationForObject("KRA", 0, quint8(PlaneMap::Rotation));
        EXPECT_EQ(step, 1);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
        ASSERT_EQ(High(Kind::KRA), 1);
        EXPECT_EQ(ObjectList.last(), "KRA-1");
        const ObjectRecord& copy = Objects(Kind::KRA)[1];
        EXPECT_NEAR(copy.Get(TKreisAusschnitt::CentreX), -1, 1e-12);
        EXPECT_NEAR(copy.Get(TKreisAusschnitt::CentreY), 1, 1e-12);
        EXPECT_EQ(copy.Get(TKreisAusschnitt::SelfRotationAngle), 90);
        EXPECT_EQ(Objects(Kind::KRA)[0].Get(TKreisAusschnitt::CentreX), 1);
        const std::optional<QString> line = OperationLine(Kind::KRA, copy);
        ASSERT_TRUE(line.has_value());
        QString expected = "Rotation about point P (0.000/0.000)  Rotation angle alpha = 90.000 °";
        expected.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
        EXPECT_TRUE(line->contains(expected)) << line->toStdString();

        OpenTransformationForObject("DRE", 0, quint8(PlaneMap::PointReflection));
        EXPECT_EQ(High(Kind::DRE), 0);
        const ObjectRecord& reflected = Objects(Kind::DRE)[0];
        EXPECT_EQ(reflected.Get(TDreieck::X1), 1);
        EXPECT_EQ(reflected.Get(TDreieck::Y1), 1);
        EXPECT_EQ(reflected.Get(TDreieck::X2), -3);
        EXPECT_EQ(reflected.Get(TDreieck::Y3), -2);
        EXPECT_NEAR(reflected.Get(TDreieck::CentreGripX), 0, 1e-12);
        EXPECT_NEAR(reflected.Get(TDreieck::CentreGripY), 0, 1e-12);
        EXPECT_EQ(reflected.Get(TDreieck::Relation.RelationKind), 3);
        EXPECT_EQ(step, 2);
      },
      [&](QWidget* w) {
        if (auto* form = qobject_cast<TForm167*>(w)) {
          ++step;
          TypeInto(form, "Ed_C", "90");
          TypeInto(form, "Ed_A", "0");
          TypeInto(form, "Ed_B", "0");
          // On its box: a wide check box takes clicks on its box and caption only.
          ClickThroughWindow(form->Chb_Objekt_Neu, {8, form->Chb_Objekt_Neu->height() / 2});
          EXPECT_TRUE(form->Chb_Objekt_Neu->isChecked());
          ClickThroughWindow(form->Btn_Ok);
          EXPECT_EQ(TransformationDone, 1);
        } else if (auto* reflection = qobject_cast<TForm169*>(w)) {
          ++step;
          TypeInto(reflection, "Ed_A", "1");
          TypeInto(reflection, "Ed_B", "1");
          ClickThroughWindow(reflection->Btn_Ok);
        }
      });
}

TEST_F(TurnUserTest, OperationsWithObjectsTurnsTwoCirclesAndOffersNoTurnForAHorizontalLine) {
  testing_support::MessageRecorder messages(MrNo);
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2& window) {
        for (double x : {1.0, 3.0}) {
          const qint32 n = Store(Kind::KRE).Append();
          ObjectRecord& r = Objects(Kind::KRE)[size_t(n)];
          StoreCircleFigure(r, {x, 1, 1});
          r.SetByteAt(r.Layout().isOriginal, 1);
          ObjectList << ObjectKey(Kind::KRE, n);
        }
        const qint32 h = Store(Kind::GHE).Append();
        Objects(Kind::GHE)[size_t(h)].SetByteAt(Objects(Kind::GHE)[size_t(h)].Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::GHE, h);
        UpdateObjectCommands(int(ObjectList.size()) - 1);
        Trigger(window, "M_Operation_Ausfuehren");
        ASSERT_EQ(High(Kind::KRE), 3);
        EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::CentreX), -1);
        EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::CentreX), -3);
        EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::CentreY), -1);
        EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::Relation.RelationKind), 2);
      },
      [&](QWidget* w) {
        if (auto* form = dynamic_cast<TForm168*>(w)) {
          ASSERT_EQ(form->CheckLb_Objekte->count(), 3);
          int circles = 0;
          for (int row = 0; row < form->CheckLb_Objekte->count(); ++row) {
            QListWidgetItem* item = form->CheckLb_Objekte->item(row);
            item->setCheckState(Qt::Checked);
            const bool line = !form->OperationButton(PlaneMap::Rotation)->isEnabled();
            if (line) {
              item->setCheckState(Qt::Unchecked);
            } else {
              ++circles;
            }
          }
          ASSERT_EQ(circles, 2);
          ASSERT_TRUE(form->OperationButton(PlaneMap::PointReflection)->isEnabled());
          ClickThroughWindow(form->OperationButton(PlaneMap::Rotation));
          ClickThroughWindow(form->Btn_Ok);
          return;
        }
        if (auto* rotation = qobject_cast<TForm167*>(w)) {
          EXPECT_EQ(rotation->Chb_Objekt_Neu->text(), "Keep original objects");
          TypeInto(rotation, "Ed_C", "180");
          ClickThroughWindow(rotation->Chb_Objekt_Neu, {8, rotation->Chb_Objekt_Neu->height() / 2});
          ClickThroughWindow(rotation->Btn_Ok);
        }
      });
}

}  // namespace
}  // namespace kv
