// The rectangle, triangle, regular polygon, ellipse and circle part dialogs, driven as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_modules.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"

namespace kv {
namespace {

using testing_support::FieldText;
using testing_support::MessageRecorder;
using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::TypeInto;

// One piece of user input: a field's object name and the UTF-8 text for it, both bare pointers
// filled from string literals.
struct FigureField {
  const char* field;
  const char* text;
};

// Enter() works one dialog from opening to closing, and Last() then reads the record it stored.
// The decimal comma is switched on throughout.
class FigureDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Read after the reset, and TearDown puts it back after its own reset, so a reset that touches
    // the flag cannot undo the restored value.
    oldComma_ = DecimalComma;
    DecimalComma = true;
    InstallObjectModules();
  }
  void TearDown() override {
    ResetSharedState();
    DecimalComma = oldComma_;
  }
  bool oldComma_ = false;

  // Opens a new object of the kind, types the fields, presses OK and, when the dialog stays open, Cancel.
  // Returns whether the dialog closed with OK.
  static bool Enter(Kind kind, std::initializer_list<FigureField> fields,
                    const std::function<void(ObjectDialog&)>& before = {}) {
    bool accepted = false;
    // The hand must exist before the dialog opens, because OpenNewObjectDialog() returns once the
    // dialog is gone. The outcome therefore comes back through `accepted`.
    ScopedDialogHand hand([&](ObjectDialog& dialog) {
      if (before) before(dialog);
      for (const FigureField& f : fields) TypeInto(&dialog, f.field, QString::fromUtf8(f.text));
      Press(&dialog, "Btn_Ok");
      // The result is Accepted only if OK went through. After a refusal the dialog is still
      // waiting, and Cancel closes it so that its unfinished record is dropped.
      accepted = dialog.result() == QDialog::Accepted;
      if (!accepted) Press(&dialog, "Btn_Abbruch");
    });
    OpenNewObjectDialog(kind);
    EXPECT_EQ(hand.Shown(), 1);
    return accepted;
  }
  // High() is the last index and -1 for an empty kind, which the cast would turn into a huge
  // number, so call this after a successful Enter(). The reference points into the store; read it
  // before the next dialog opens.
  static const ObjectRecord& Last(Kind kind) { return Objects(kind)[size_t(High(kind))]; }
};

TEST_F(FigureDialogsTest, RectangleTurnsItsOtherCornersAndRefusesWhatIsNoRectangle) {
  // The typed corners (0,0) and (4,2) lie opposite each other. With a side running at 45 degrees,
  // (4,2) projected on the direction (1,1) gives (3,3), and the rest of the diagonal gives (1,-1).
  ASSERT_TRUE(Enter(Kind::REC, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "4"}, {"Ed_D", "2"}, {"Ed_Dreh", "45"}}));
  EXPECT_EQ(ObjectList, QStringList{"REC-0"});
  const ObjectRecord& r = Last(Kind::REC);
  EXPECT_NEAR(r.Get(TRechteck::X3), 3, 1e-6);
  EXPECT_NEAR(r.Get(TRechteck::Y3), 3, 1e-6);
  EXPECT_NEAR(r.Get(TRechteck::X4), 1, 1e-6);
  EXPECT_NEAR(r.Get(TRechteck::Y4), -1, 1e-6);
  EXPECT_EQ(r.Get(TRechteck::X2), 4);
  EXPECT_EQ(r.Get(TRechteck::Y2), 2);
  EXPECT_EQ(r.Get(TRechteck::SelfRotationAngle), 45);

  // An angle just past 360 gives the informative message 182. Corners (1,1) and (1,5) without a
  // turn span a width of 0, and blank fields put both corners on one point: both are error 171.
  const struct {
    std::initializer_list<FigureField> fields;
    int message;
    MessageType type;
  } refused[] = {
      {{{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "4"}, {"Ed_D", "2"}, {"Ed_Dreh", "360.001"}}, 182, MsgInformation},
      {{{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "1"}, {"Ed_D", "5"}}, 171, MsgError},
      {{}, 171, MsgError},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.message);
    MessageRecorder messages;
    EXPECT_FALSE(Enter(Kind::REC, c.fields));
    ASSERT_EQ(messages.Indices(), QList<int>{c.message});
    EXPECT_EQ(messages.Requests()[0].type, c.type);
    // The rectangle made above has index 0; a refused record left behind would make this 1.
    EXPECT_EQ(High(Kind::REC), 0);
  }
  MessageRecorder messages;
  Enter(Kind::REC, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "4"}, {"Ed_D", "2"}, {"Ed_Dreh", "360.001"}});
  EXPECT_EQ(messages.Texts()[0].trimmed(),
            QString::fromUtf8("The self-angle of rotation of an object must be within the range from 0 to 360° !"));
}

TEST_F(FigureDialogsTest, EditingARectangleShowsItsValuesAndRecomputesTheSameCorners) {
  ASSERT_TRUE(Enter(Kind::REC, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "4"}, {"Ed_D", "2"}, {"Ed_Dreh", "45"}}));
  const double y3 = Last(Kind::REC).Get(TRechteck::Y3);
  QString shown;
  ScopedDialogHand hand([&](ObjectDialog& dialog) {
    shown = FieldText(&dialog, "Ed_Dreh");
    Press(&dialog, "Btn_Ok");
  });
  ASSERT_TRUE(OpenObjectDialogForEdit("REC-0"));
  EXPECT_EQ(shown, QString("45") + DecimalSeparatorChar() + "000");
  EXPECT_EQ(ObjectDialogAccepted, 0);
  EXPECT_NEAR(Last(Kind::REC).Get(TRechteck::Y3), y3, 1e-9);
  EXPECT_EQ(ObjectList, QStringList{"REC-0"});
}

TEST_F(FigureDialogsTest, TriangleCentreGripOnTheIncentre) {
  // For legs 4 and 3 and hypotenuse 5 the inradius is (4 + 3 - 5) / 2 = 1, which puts the incentre
  // at (1,1).
  ASSERT_TRUE(
      Enter(Kind::DRE, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "4"}, {"Ed_D", "0"}, {"Ed_E", "0"}, {"Ed_F", "3"}}));
  EXPECT_NEAR(Last(Kind::DRE).Get(TDreieck::CentreGripX), 1, 1e-6);
  EXPECT_NEAR(Last(Kind::DRE).Get(TDreieck::CentreGripY), 1, 1e-6);
  MessageRecorder messages;
  EXPECT_FALSE(
      Enter(Kind::DRE, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "1"}, {"Ed_D", "1"}, {"Ed_E", "2"}, {"Ed_F", "2"}}));
  EXPECT_EQ(messages.Indices(), QList<int>{100});
  EXPECT_EQ(High(Kind::DRE), 0);
  // On one line as typed, not quite as binary fractions: it was taken as a triangle of area 0.000.
  messages.Clear();
  // Seen from the first point, the other two lie at (-0.874, 1.853) and (0.874, -1.853), exactly
  // opposite in decimals.
  EXPECT_FALSE(Enter(Kind::DRE, {{"Ed_A", "92.661"}, {"Ed_B", "-49.776"}, {"Ed_C", "91.787"}, {"Ed_D", "-47.923"},
                                 {"Ed_E", "93.535"}, {"Ed_F", "-51.629"}}));
  EXPECT_EQ(messages.Indices(), QList<int>{100});
  EXPECT_EQ(High(Kind::DRE), 0);
  // A thousandth off the line is a triangle.
  EXPECT_TRUE(Enter(Kind::DRE, {{"Ed_A", "92.661"}, {"Ed_B", "-49.776"}, {"Ed_C", "91.787"}, {"Ed_D", "-47.923"},
                                {"Ed_E", "93.535"}, {"Ed_F", "-51.628"}}));
  EXPECT_EQ(High(Kind::DRE), 1);
}

TEST_F(FigureDialogsTest, RegularPolygonChecksCountAndRadius) {
  // The last row breaks two rules, a count of 2 and an angle of 361, yet 182 is the one message
  // expected: the angle is checked before the count, and the first refusal ends the check.
  const struct {
    std::initializer_list<FigureField> fields;
    int message;
  } refused[] = {
      {{{"Ed_C", "2"}, {"Ed_D", "3"}}, 102},
      {{{"Ed_D", "3"}}, 102},  // the count left blank
      {{{"Ed_C", "6"}, {"Ed_D", "0"}}, 166},
      {{{"Ed_C", "2"}, {"Ed_Dreh", "361"}}, 182},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.message);
    MessageRecorder messages;
    EXPECT_FALSE(Enter(Kind::VIE, c.fields));
    EXPECT_EQ(messages.Indices(), QList<int>{c.message});
  }
  ASSERT_TRUE(Enter(Kind::VIE, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "6"}, {"Ed_D", "3"}, {"Ed_Dreh", "30"}}));
  const ObjectRecord& r = Last(Kind::VIE);
  EXPECT_EQ(r.Get(TVieleck::EdgeCount), 6);
  // The grips sit at distance 3 to the right, above, left and below the centre (1,2), so the first
  // x is 1 + 3 = 4. The angle of 30 does not turn them.
  const double gx[4] = {4, 1, -2, 1}, gy[4] = {2, 5, 2, -1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.Get(TVieleck::GripX, k), gx[k]);
    EXPECT_EQ(r.Get(TVieleck::GripY, k), gy[k]);
  }
  QString count;
  ScopedDialogHand hand([&](ObjectDialog& dialog) {
    count = FieldText(&dialog, "Ed_C");
    Press(&dialog, "Btn_Ok");
  });
  ASSERT_TRUE(OpenObjectDialogForEdit("VIE-0"));
  EXPECT_EQ(count, "6");
  EXPECT_EQ(ObjectDialogAccepted, 0);
}

TEST_F(FigureDialogsTest, EllipseAxisEndsAndGrips) {
  // Centre (1,1), half axes 3 and 2, turned by 30 degrees. The short axis points to 120 degrees,
  // so one end is at 1 + 2 cos 120 = 0 and 1 + 2 sin 120 = 2.732, the other opposite it.
  ASSERT_TRUE(Enter(Kind::ELL, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "3"}, {"Ed_D", "2"}, {"Ed_Dreh", "30"}}));
  const ObjectRecord& r = Last(Kind::ELL);
  EXPECT_NEAR(r.Get(TEllipse::VertexX3), 0, 1e-6);
  EXPECT_NEAR(r.Get(TEllipse::VertexY3), 2.7320508, 1e-6);
  EXPECT_NEAR(r.Get(TEllipse::VertexX4), 2, 1e-6);
  EXPECT_NEAR(r.Get(TEllipse::VertexY4), -0.7320508, 1e-6);
  // The grips do not follow the vertex numbers: grips 0, 1, 2 and 3 sit on vertices 2, 3, 1 and 4.
  EXPECT_EQ(r.Get(TEllipse::GripX, 0), r.Get(TEllipse::VertexX2));
  EXPECT_EQ(r.Get(TEllipse::GripY, 1), r.Get(TEllipse::VertexY3));
  EXPECT_EQ(r.Get(TEllipse::GripX, 2), r.Get(TEllipse::VertexX1));
  EXPECT_EQ(r.Get(TEllipse::GripY, 3), r.Get(TEllipse::VertexY4));
  MessageRecorder messages;
  EXPECT_FALSE(Enter(Kind::ELL, {{"Ed_C", "0"}, {"Ed_D", "2"}}));
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no ellipse is defined !");
}

TEST_F(FigureDialogsTest, CircleSegmentByHeightAndTheSectorsEnds) {
  // Height h on radius r gives the angle 2 acos((r - h) / r): 5 on 5 gives 180, 1 on 5 gives 2
  // acos(0.8) = 73.7398. No radio button is pressed, so typing into Ed_E must be enough to make
  // the height count.
  const struct {
    const char* height;
    double angle;
  } heights[] = {{"5", 180}, {"1", 73.7398}};
  for (const auto& c : heights) {
    SCOPED_TRACE(c.height);
    ASSERT_TRUE(Enter(Kind::KRS, {{"Ed_D", "5"}, {"Ed_E", c.height}}, [](ObjectDialog& dialog) {
      EXPECT_TRUE(dialog.findChild<QRadioButton*>("Rb_Winkel")->isChecked());
    }));
    EXPECT_NEAR(Last(Kind::KRS).Get(TKreisAbschnitt::Angle), c.angle, 1e-4);
  }
  MessageRecorder messages;
  EXPECT_FALSE(Enter(Kind::KRS, {{"Ed_C", "40"}, {"Ed_D", "0"}}));
  EXPECT_EQ(messages.Indices(), QList<int>{168});
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no circle segment is defined !");

  ASSERT_TRUE(Enter(Kind::KRA, {{"Ed_D", "2"}, {"Ed_C", "60"}, {"Ed_Dreh", "90"}}));
  const ObjectRecord& s = Last(Kind::KRA);
  // This arc end lies at 210 degrees on radius 2: 2 cos 210 = -1.732 and 2 sin 210 = -1.
  EXPECT_NEAR(s.Get(TKreisAusschnitt::ArcX1), -1.732051, 1e-6);
  EXPECT_NEAR(s.Get(TKreisAusschnitt::ArcY1), -1, 1e-6);
  EXPECT_EQ(s.Get(TKreisAusschnitt::GripY, 0), 2);
  ASSERT_TRUE(Enter(Kind::KRB, {{"Ed_D", "2"}, {"Ed_C", "180"}}));
  EXPECT_EQ(Last(Kind::KRB).Get(TKreisAusschnitt::BrushStyle), 2);
  // For this kind 180 is still accepted and 181 is not. last() is needed because the recorder
  // still holds 168 from the circle segment.
  EXPECT_FALSE(Enter(Kind::KRB, {{"Ed_D", "2"}, {"Ed_C", "181"}}));
  EXPECT_EQ(messages.Indices().last(), 183);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(FigureDialogsTest, NoCaptionOfAnObjectDialogHasABlankBeforeItsColon) {
  int opened = 0;
  // Kinds without a registered dialog, or whose command shows none, are skipped. The count at the
  // end therefore makes sure that enough dialogs were really looked at.
  for (int k = 1; k <= kKindCount; ++k) {
    const Kind kind = Kind(k);
    if (!ObjectDialogRegistered(kind)) continue;
    QStringList captions;
    ScopedDialogHand hand([&](ObjectDialog& dialog) {
      for (const QLabel* l : dialog.findChildren<QLabel*>()) captions << l->text();
      for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) captions << b->text();
      for (const QGroupBox* g : dialog.findChildren<QGroupBox*>()) captions << g->title();
      Press(&dialog, "Btn_Abbruch");
    });
    OpenNewObjectDialog(kind);
    if (hand.Shown() == 0) continue;
    ++opened;
    ASSERT_FALSE(captions.isEmpty());
    for (const QString& caption : captions)
      EXPECT_FALSE(caption.contains(QStringLiteral(" :"))) << k << ": " << caption.toStdString();
  }
  EXPECT_GE(opened, 10);
}

}  // namespace
}  // namespace kv
