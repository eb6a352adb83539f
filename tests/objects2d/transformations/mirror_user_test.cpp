// Reflecting and stretching as a user does, from the object's pop-up menu over the graph window: a
// sector and an ellipse mirrored as copies, the ellipse stretched to the far side of the origin and
// left as it is by the next object pass, and the analysis line that names the operation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <cmath>
#include <numbers>

#include "core/decimal_separator.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/analysis/analysis_listing.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_pass.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/line_reflection_dialog.h"
#include "objects2d/transformations/stretching_dialog.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;

class MirrorUserTest : public testing_support::ConstructionWindowFixture {};

TEST_F(MirrorUserTest, ASectorAndAnEllipseAreMirroredAsCopiesAndTheEllipseStretchedBeyondTheOrigin) {
  testing_support::MessageRecorder messages(MrNo);
  int reflections = 0, stretchings = 0;
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2&) {
        const qint32 s = Store(Kind::KRA).Append();
        ObjectRecord& sector = Objects(Kind::KRA)[size_t(s)];
        ApplyCirclePart(sector, {CirclePart::Sector, 3, 1, 2, 90, 0, false, 0});
        sector.SetByteAt(sector.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::KRA, s);
        const qint32 e = Store(Kind::ELL).Append();
        ObjectRecord& ellipse = Objects(Kind::ELL)[size_t(e)];
        ApplyEllipse(ellipse, {4, 1, 3, 2, 0});
        ellipse.SetByteAt(ellipse.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::ELL, e);

        OpenTransformationForObject("KRA", 0, quint8(PlaneMap::LineReflection));
        OpenTransformationForObject("ELL", 0, quint8(PlaneMap::LineReflection));
        EXPECT_EQ(reflections, 2);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
        ASSERT_EQ(High(Kind::KRA), 1);
        const ObjectRecord& mirrored = Objects(Kind::KRA)[1];
        namespace A = TKreisAusschnitt;
        EXPECT_NEAR(mirrored.Get(A::CentreX), 1, 1e-12);
        EXPECT_NEAR(mirrored.Get(A::CentreY), 3, 1e-12);
        // The bisector pointed up; at y = x it points to the right, and the chord ends lie where the
        // sector dialog puts them for that turn, so the copy opens the mirrored way.
        EXPECT_EQ(mirrored.Get(A::SelfRotationAngle), -90);
        ObjectRecord expected(RecordType::TKreisAusschnitt);
        ApplyCirclePart(expected, {CirclePart::Sector, 1, 3, 2, 90, -90, false, 0});
        for (Field<double> f : {A::ChordX1, A::ChordY1, A::ChordX2, A::ChordY2})
          EXPECT_NEAR(mirrored.Get(f), expected.Get(f), 1e-12);
        const std::optional<QString> line = OperationLine(Kind::KRA, mirrored);
        ASSERT_TRUE(line.has_value());
        EXPECT_TRUE(line->contains("reflection", Qt::CaseInsensitive)) << line->toStdString();
        ASSERT_EQ(High(Kind::ELL), 1);
        EXPECT_NEAR(Objects(Kind::ELL)[1].Get(TEllipse::CentreX), 1, 1e-12);
        EXPECT_NEAR(Objects(Kind::ELL)[1].Get(TEllipse::CentreY), 4, 1e-12);
        EXPECT_EQ(Objects(Kind::ELL)[0].Get(TEllipse::CentreX), 4);

        OpenTransformationForObject("ELL", 0, quint8(PlaneMap::Stretching));
        EXPECT_EQ(stretchings, 1);
        ASSERT_EQ(High(Kind::ELL), 2);
        const ObjectRecord stretched = Objects(Kind::ELL)[2];
        EXPECT_EQ(stretched.Get(TEllipse::CentreX), -2);
        EXPECT_EQ(stretched.Get(TEllipse::CentreY), -0.5);
        EXPECT_NEAR(stretched.Get(TEllipse::SemiAxisA), 1.5, 1e-12);
        EXPECT_NEAR(stretched.Get(TEllipse::SemiAxisB), 1, 1e-12);
        EXPECT_EQ(stretched.Get(TEllipse::SelfRotationAngle), 180);
        RunObjectPass();
        EXPECT_EQ(Objects(Kind::ELL)[2], stretched);
      },
      [&](QWidget* w) {
        if (auto* reflection = qobject_cast<TForm170*>(w)) {
          ++reflections;
          TypeInto(reflection, "Ed_A", "0");
          TypeInto(reflection, "Ed_B", "0");
          TypeInto(reflection, "Ed_C", "1");
          TypeInto(reflection, "Ed_D", "1");
          ClickThroughWindow(reflection->Chb_Objekt_Neu, {8, reflection->Chb_Objekt_Neu->height() / 2});
          EXPECT_TRUE(reflection->Chb_Objekt_Neu->isChecked());
          ClickThroughWindow(reflection->Btn_Ok);
        } else if (auto* stretching = qobject_cast<TForm171*>(w)) {
          ++stretchings;
          TypeInto(stretching, "Ed_C", "-0.5");
          TypeInto(stretching, "Ed_A", "0");
          TypeInto(stretching, "Ed_B", "0");
          ClickThroughWindow(stretching->Chb_Objekt_Neu, {8, stretching->Chb_Objekt_Neu->height() / 2});
          ClickThroughWindow(stretching->Btn_Ok);
        }
      });
}

// A sector turned by 300° reflected at the x axis from its pop-up menu: its bisector, at 90° + 300° ≡ 30°, goes
// to -30° = 90° + (-120°), so the self-rotation angle is -120°, within the (-360°, 360°) of the dialog and the
// files (-480° before).
TEST_F(MirrorUserTest, AReflectedSectorKeepsItsSelfRotationWithinTheRange) {
  testing_support::MessageRecorder messages(MrNo);
  int reflections = 0;
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2&) {
        const qint32 s = Store(Kind::KRA).Append();
        ObjectRecord& sector = Objects(Kind::KRA)[size_t(s)];
        ApplyCirclePart(sector, {CirclePart::Sector, 3, 1, 2, 90, 300, false, 0});
        sector.SetByteAt(sector.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::KRA, s);
        OpenTransformationForObject("KRA", 0, quint8(PlaneMap::LineReflection));
        EXPECT_EQ(reflections, 1);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
        namespace A = TKreisAusschnitt;
        const ObjectRecord& mirrored = Objects(Kind::KRA)[size_t(s)];
        EXPECT_EQ(mirrored.Get(A::SelfRotationAngle), -120);
        EXPECT_NEAR(mirrored.Get(A::CentreY), -1, 1e-12);
      },
      [&](QWidget* w) {
        if (auto* reflection = qobject_cast<TForm170*>(w)) {
          ++reflections;
          TypeInto(reflection, "Ed_A", "0");
          TypeInto(reflection, "Ed_B", "0");
          TypeInto(reflection, "Ed_C", "1");
          TypeInto(reflection, "Ed_D", "0");
          ClickThroughWindow(reflection->Btn_Ok);
        }
      });
}

}  // namespace
}  // namespace kv
