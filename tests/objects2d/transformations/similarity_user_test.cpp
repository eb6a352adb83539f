// Similarity and shear as a user does, from "Operations with objects": three larger turned copies, the
// shear buttons disabled while a circle is ticked, and a sheared copy of a triangle with its analysis line.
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
#include "objects2d/transformations/shearing_x_dialog.h"
#include "objects2d/transformations/similarity_dialog.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;

class SimilarityUserTest : public testing_support::ConstructionWindowFixture {};

TEST_F(SimilarityUserTest, ThreeTurnedCopiesThenAShearedTriangle) {
  testing_support::MessageRecorder messages(MrNo);
  int phase = 0;
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2& window) {
        const qint32 t = Store(Kind::DRE).Append();
        ObjectRecord& triangle = Objects(Kind::DRE)[size_t(t)];
        ApplyTriangle(triangle, {1, 0, 3, 0, 1, 2});
        triangle.SetByteAt(triangle.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::DRE, t);
        const qint32 p = Store(Kind::POL).Append();
        ObjectRecord& poly = Objects(Kind::POL)[size_t(p)];
        poly.Set(TPoly::PointCount, 2);
        poly.Set(TPoly::PointX, 1.0, 0);
        poly.Set(TPoly::PointX, 2.0, 1);
        poly.Set(TPoly::PointY, 1.0, 1);
        poly.SetByteAt(poly.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::POL, p);
        const qint32 c = Store(Kind::KRE).Append();
        ObjectRecord& circle = Objects(Kind::KRE)[size_t(c)];
        StoreCircleFigure(circle, {1, 0, 1});
        circle.SetByteAt(circle.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::KRE, c);
        UpdateObjectCommands(int(ObjectList.size()) - 1);

        Trigger(window, "M_Operation_Ausfuehren");
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
        ASSERT_EQ(High(Kind::DRE), 1);
        ASSERT_EQ(High(Kind::POL), 1);
        ASSERT_EQ(High(Kind::KRE), 1);
        const ObjectRecord& bigCircle = Objects(Kind::KRE)[1];
        EXPECT_NEAR(bigCircle.Get(TKreis::CentreX), std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(bigCircle.Get(TKreis::CentreY), std::sqrt(2.0), 1e-12);
        EXPECT_EQ(bigCircle.Get(TKreis::Radius), 2);
        EXPECT_EQ(bigCircle.Get(TKreis::Relation.RelationKind), 6);
        EXPECT_NEAR(bigCircle.Get(TKreis::SimilarityAuxX1), std::sqrt(0.5), 1e-12);
        const ObjectRecord& bigTriangle = Objects(Kind::DRE)[1];
        EXPECT_NEAR(bigTriangle.Get(TDreieck::X2), 3 * std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(bigTriangle.Get(TDreieck::SimilarityAuxX2), 1.5 * std::sqrt(2.0), 1e-12);
        EXPECT_EQ(Objects(Kind::POL)[1].Get(TPoly::Relation.SourceIndex), 0);
        EXPECT_EQ(Objects(Kind::DRE)[0].Get(TDreieck::X2), 3);

        phase = 1;
        Trigger(window, "M_Operation_Ausfuehren");
        ASSERT_EQ(High(Kind::DRE), 2);
        const ObjectRecord& sheared = Objects(Kind::DRE)[2];
        EXPECT_EQ(sheared.Get(TDreieck::X3), 3);
        EXPECT_EQ(sheared.Get(TDreieck::Y3), 2);
        const std::optional<QString> line = OperationLine(Kind::DRE, sheared);
        ASSERT_TRUE(line.has_value());
        QString expected = "Shearing at x-axes  Shearing factor: 1.000";
        expected.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
        EXPECT_TRUE(line->contains(expected)) << line->toStdString();
      },
      [&](QWidget* w) {
        if (auto* form = dynamic_cast<TForm168*>(w)) {
          ASSERT_GE(form->CheckLb_Objekte->count(), 3);
          if (phase == 0) {
            for (int row = 0; row < 3; ++row) form->CheckLb_Objekte->item(row)->setCheckState(Qt::Checked);
            // The circle cannot be sheared.
            EXPECT_FALSE(form->OperationButton(PlaneMap::ShearX)->isEnabled());
            EXPECT_FALSE(form->OperationButton(PlaneMap::ShearY)->isEnabled());
            ASSERT_TRUE(form->OperationButton(PlaneMap::Similarity)->isEnabled());
            ClickThroughWindow(form->OperationButton(PlaneMap::Similarity));
          } else {
            // The first row is the triangle.
            form->CheckLb_Objekte->item(0)->setCheckState(Qt::Checked);
            ASSERT_TRUE(form->OperationButton(PlaneMap::ShearX)->isEnabled());
            ClickThroughWindow(form->OperationButton(PlaneMap::ShearX));
          }
          ClickThroughWindow(form->Btn_Ok);
          return;
        }
        if (auto* similarity = qobject_cast<TForm172*>(w)) {
          EXPECT_EQ(similarity->Chb_Objekt_Neu->text(), "Keep original objects");
          TypeInto(similarity, "Ed_C", "45");
          TypeInto(similarity, "Ed_A", "0");
          TypeInto(similarity, "Ed_B", "0");
          TypeInto(similarity, "Ed_D", "2");
          ClickThroughWindow(similarity->Chb_Objekt_Neu, {8, similarity->Chb_Objekt_Neu->height() / 2});
          ClickThroughWindow(similarity->Btn_Ok);
        } else if (auto* shear = qobject_cast<TForm173*>(w)) {
          TypeInto(shear, "Ed_A", "1");
          ClickThroughWindow(shear->Chb_Objekt_Neu, {8, shear->Chb_Objekt_Neu->height() / 2});
          ClickThroughWindow(shear->Btn_Ok);
        }
      });
}

}  // namespace
}  // namespace kv
