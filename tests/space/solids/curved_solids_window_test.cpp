/*
 * Drives the window for curved solids the way a user does: pick a solid, type values, press the
 * calculate button, then read the result labels, the recorded messages, the print listing or the
 * scene handed to the viewer. The base fixture opens a new window for each test, and a derived
 * fixture moves it to the second page, where a solid is found from given values instead of from
 * its own dimensions. Most expectations are texts, so rounding and number format are tested
 * together with the formulas. Viewer tests read global scene state from a hook that runs while the
 * modal viewer is up. Choosing another solid empties the inputs, so tests choose first and type
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "core/decimal_separator.h"
#include "graph3d/curved_solid_builder.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "space/solids/curved_solids_window.h"
#include "space/space_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/real_message_box.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::TypeInto;

class SolidsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The order matters: the decimal separator is fixed before anything is formatted, since the
  // expected texts use a point, and the commands are registered before the window that triggers
  // them exists. Waiting for exposure lets later clicks and key presses reach a window that is
  // really on screen.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form72);
    Form72->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form72.data()));
    w = Form72.data();
  }
  void TearDown() override {
    // The window goes before the base fixture cleans up, so inputs, chosen solid and page do not
    // carry over into the next test.
    delete Form72.data();
    ProgramFolderTest::TearDown();
  }

  void Choose(int item) { ClickThroughWindow(w->Rg_KoerperItems[std::size_t(item)]); }
  QString Result(SolidResult i) const { return w->Results[std::size_t(i)]->text(); }
  // isHidden() asks whether the label itself was hidden. isVisible() would also be false for a
  // shown label on the tab page that is not in front.
  bool ResultShown(SolidResult i) const { return !w->Results[std::size_t(i)]->isHidden(); }
  void Calculate() { ClickThroughWindow(w->Btn_Berechnen); }

  TForm72* w = nullptr;
};

TEST_F(SolidsWindowTest, OpensOnTheSphereWithThePrismCaptionsOnTheSecondPage) {
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
  EXPECT_EQ(w->windowTitle(), "Cone - Sphere - Torus - Cylinder");
  EXPECT_TRUE(w->Rg_KoerperItems[0]->isChecked());
  EXPECT_EQ(w->Lbl[0]->text(), "Radius r:");
  EXPECT_FALSE(w->Ed[0]->isHidden());
  // A sphere needs one value, so three of the four input fields are hidden at the start.
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(w->Ed[std::size_t(i)]->isHidden());
  for (QLabel* r : w->Results) EXPECT_TRUE(r->text().isEmpty());
  EXPECT_FALSE(w->Images[0]->isHidden());
  EXPECT_TRUE(w->Images[1]->isHidden());
  EXPECT_TRUE(w->Chb_Fuellen->isChecked());
  EXPECT_EQ(w->Lbl_Eingabe[6]->text(), "Surface area O:");
  EXPECT_EQ(w->Lbl_Extra[6]->text(), "Surface area O:");
  EXPECT_EQ(w->Sp_Ecken->value(), 5);
  EXPECT_EQ(w->Sp_Ecken->minimum(), 3);
  EXPECT_EQ(w->Sp_Ecken->maximum(), 100);
  // Graph and the examples of both pages work; only the prism's layout is greyed.
  EXPECT_TRUE(w->Btn_Graph->isEnabled());
  EXPECT_TRUE(w->Item("BeispielPrismagraphisch1")->isEnabled());
  EXPECT_TRUE(w->Item("BeispielPyramidenumerisch1")->isEnabled());
  for (QRadioButton* item : w->Rg_ExtraItems) EXPECT_TRUE(item->isEnabled());
}

class VolumesPageTest : public SolidsWindowTest {
 protected:
  void SetUp() override {
    SolidsWindowTest::SetUp();
    w->PageControl1->setCurrentWidget(w->TabSheet2);
  }
  void Take(int item) { ClickThroughWindow(w->Rg_ExtraItems[std::size_t(item)]); }
  // Rows count from 1 in these helpers and from 0 in the window's arrays: Type(4, ...) fills
  // Ed_Extra[3], whose caption is Lbl_Eingabe[3].
  void Type(int row, const char* text) { TypeInto(w->Ed_Extra[std::size_t(row - 1)], text); }
  QString Shown(int row) const { return w->Lbl_Erg[std::size_t(row - 1)]->text(); }
  bool Visible(int row) const { return !w->Lbl_Erg[std::size_t(row - 1)]->isHidden(); }
};

TEST_F(VolumesPageTest, CylinderFromVolumeAndSurfaceAsANewUserWould) {
  MessageRecorder messages;
  Take(1);
  EXPECT_EQ(w->Lbl_Eingabe[3]->text(), "Volume V:");
  EXPECT_EQ(w->Lbl_Extra[6]->text(), "Surface area O:");
  EXPECT_TRUE(w->Sp_Ecken->isHidden());
  // Pictures are not numbered like the radio items: the cylinder is item 1 but shows picture 2.
  EXPECT_FALSE(w->ExtraImages[2]->isHidden());
  EXPECT_TRUE(w->ExtraImages[0]->isHidden());
  Type(4, "1");
  Type(7, "10");
  // The rows are radius, height and perimeter. Check: 2π·1.14623 = 7.20199, times (1.14623 +
  // 0.24227) gives the surface 10, and π·1.14623²·0.24227 gives the volume 1.
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Shown(1), "1.14623");
  EXPECT_EQ(Shown(2), "0.24227");
  EXPECT_EQ(Shown(3), "7.20199");
  for (int row = 1; row <= 7; ++row) EXPECT_TRUE(Visible(row)) << row;
  // Volume 100: no cylinder has it.
  Type(4, "100");
  Calculate();
  ASSERT_EQ(messages.Indices(), QList<int>{220});
  EXPECT_TRUE(messages.Texts()[0].contains("No exact result ! "));
  for (int row = 1; row <= 7; ++row) {
    EXPECT_FALSE(Visible(row)) << row;
    EXPECT_TRUE(Shown(row).isEmpty()) << row;
  }
  // Three fields.
  Type(4, "1");
  // Rows 1, 4 and 7 are now filled. A third value is refused even though the other two would be
  // enough, and the message has its own index, different from that of an impossible solid.
  Type(1, "1");
  Calculate();
  ASSERT_EQ(messages.Indices().size(), 2);
  EXPECT_EQ(messages.Indices()[1], 95);
  EXPECT_TRUE(messages.Texts()[1].contains("Exactly 2 values are necessary for the computation !"));
  EXPECT_FALSE(Visible(1));
  // A success after the failures shows the results again.
  testing_support::TypeIntoField(w->Ed_Extra[0], "", w->Btn_Berechnen);
  EXPECT_EQ(messages.Indices().size(), 2);
  EXPECT_TRUE(Visible(1));
  EXPECT_EQ(Shown(1), "1.14623");
}

// V 12π and O 24π fit the cone r 3, h 4 and the cone r √3, h 12: the rows show the first, a line below
// them the second (mpmath from the typed values: 2.9999933 / 4.0000059 and 1.7320521 / 11.999947).
TEST_F(VolumesPageTest, TheSecondSolidOfTheValuesIsNamed) {
  MessageRecorder messages;
  Take(3);
  EXPECT_TRUE(w->Lbl_Second->isHidden());
  // Both cones fit exactly: r 3, h 4 has slant 5, so O = π·3·(3 + 5) = 24π; r √3, h 12 has slant
  // √147 = 7√3, so O = π·√3·8√3 = 24π. The typed values are rounded to three decimals, hence
  // 2.99999 instead of 3.
  Type(4, "37.699");
  Type(6, "75.398");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Shown(1), "2.99999");
  EXPECT_EQ(Shown(2), "4.00001");
  EXPECT_FALSE(w->Lbl_Second->isHidden());
  // The label holds no-break spaces, replaced here for a readable comparison. The search in the
  // print listing below uses the text unchanged, so the sheet must carry the same characters.
  EXPECT_EQ(w->Lbl_Second->text().replace(QChar(0xa0), u' '), "A second cone has the two given values too: r = 1.73205, h = 11.99995.");
  const std::vector<QString> sheet = testing_support::SheetListing(w->Item("Drucken1"));
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), " " + w->Lbl_Second->text()), sheet.end());
  // One cone only: the line goes.
  testing_support::TypeIntoField(w->Ed_Extra[3], "", w->Ed_Extra[0]);
  // Radius 3 with surface 75.398 leaves a single slant, 24 / 3 - 3 = 5, and so one height, 4.
  Type(1, "3");
  Calculate();
  EXPECT_TRUE(w->Lbl_Second->isHidden());
  // The pyramid of h2 5 and V 48: a 6, h1 4, or a 9.47042, h1 1.60555.
  Take(2);
  Type(4, "5");
  // Both pyramids satisfy V = a²·h1/3 and h2² = h1² + (a/2)²: 36·4/3 = 48 with 16 + 9 = 25, and
  // 89.689·1.60555/3 = 48 with 2.578 + 22.422 = 25.
  Type(5, "48");
  Calculate();
  EXPECT_EQ(Shown(1), "6");
  EXPECT_EQ(w->Lbl_Second->text().replace(QChar(0xa0), u' '), "A second pyramid has the two given values too: a = 9.47042, h1 = 1.60555.");
  // A refusal takes the line away with the results.
  Type(5, "1000");
  Calculate();
  EXPECT_TRUE(w->Lbl_Second->isHidden());
  EXPECT_EQ(messages.Indices(), QList<int>{220});
}

TEST_F(VolumesPageTest, SphereTakesOneValueAndShowsFourRows) {
  MessageRecorder messages;
  // Side and inradius of the prism fix no prism.
  Type(1, "2");
  Type(3, "2");
  Calculate();
  ASSERT_EQ(messages.Indices(), QList<int>{220});
  ASSERT_FALSE(Visible(1));
  // Another solid empties the inputs and hides the results and rows 5 to 7.
  Take(4);
  for (MaskEdit* field : w->Ed_Extra) EXPECT_FALSE(NumberFieldFilled(field));
  for (int row = 5; row <= 7; ++row) {
    EXPECT_TRUE(w->Ed_Extra[std::size_t(row - 1)]->isHidden());
    EXPECT_TRUE(w->Lbl_Eingabe[std::size_t(row - 1)]->isHidden());
    EXPECT_TRUE(w->Lbl_Extra[std::size_t(row - 1)]->isHidden());
  }
  EXPECT_EQ(w->Lbl_Extra[2]->text(), "Surface area A:");
  // One value is enough for a sphere: r = √(100 / 4π) = 2.82095, perimeter 2πr = 17.72454 and
  // volume 100·r/3 = 94.0316.
  Type(3, "100");
  Calculate();
  EXPECT_EQ(messages.Indices(), QList<int>{220});
  EXPECT_EQ(Shown(1), "2.82095");
  EXPECT_EQ(Shown(2), "17.72454");
  EXPECT_EQ(Shown(4), "94.0316");
  for (int row = 1; row <= 4; ++row) EXPECT_TRUE(Visible(row));
  for (int row = 5; row <= 7; ++row) EXPECT_FALSE(Visible(row));
  // Row 3 still holds 100, so the sphere now has two values and is refused with an index of its
  // own, not the one used for the seven-row solids.
  Type(1, "3");
  Calculate();
  ASSERT_EQ(messages.Indices().size(), 2);
  EXPECT_EQ(messages.Indices()[1], 221);
  EXPECT_FALSE(Visible(1));
  // Back to a solid of seven rows.
  Take(3);
  EXPECT_FALSE(w->Ed_Extra[6]->isHidden());
  EXPECT_EQ(w->Lbl_Eingabe[6]->text(), "Base area A:");
}

// A volume past 1E15 is a 64-bit float of 15 to 16 digits: the sphere of radius 99999 (mpmath
// 4188664542336880.27) read 4188664542336880.5; its 15 digits read with an exponent.
TEST_F(VolumesPageTest, ALargeSphereShowsOnlyTheDigitsItsVolumeHolds) {
  MessageRecorder messages;
  Take(4);
  Type(1, "99999");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Shown(1), "99999");
  // Twelve digits before the point leave three of the 15 that are shown, so this value gets three
  // decimals instead of the usual five.
  EXPECT_EQ(Shown(3), "125661192882.035");
  EXPECT_EQ(Shown(4), "4.18866454233688E15");
}

TEST_F(VolumesPageTest, PrismExampleAndItsListing) {
  // The fixture starts on the second page. Going back first proves that the example itself brings
  // that page to the front.
  w->PageControl1->setCurrentWidget(w->TabSheet1);
  w->Item("BeispielPrismanumerisch1")->trigger();
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  EXPECT_EQ(w->Sp_Ecken->value(), 9);
  EXPECT_FALSE(w->Sp_Ecken->isHidden());
  // Side 3, height 5, nine edges: inradius 1.5/tan 20° = 4.12122, circumradius 1.5/sin 20° =
  // 4.38571, base 55.63642, volume five times the base, surface 2·55.63642 + 9·3·5 = 246.27284.
  const char* const shown[7] = {"3", "5", "4.12122", "4.38571", "278.18209", "55.63642", "246.27284"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(Shown(row), shown[row - 1]) << row;
  const std::vector<QString> sheet = testing_support::SheetListing(w->Item("Drucken1"));
  // Title, name of the solid and a blank line, then the count of edges and seven rows make 11. The
  // pyramid below has no count of edges and gives 10; the sphere has four rows and gives 7.
  ASSERT_EQ(sheet.size(), 11u);
  EXPECT_EQ(sheet[1], " Prism: ");
  EXPECT_EQ(sheet[3], " Count of edges:  9");
  EXPECT_EQ(sheet[8], " Volume V: 278.18209");
  w->Item("BeispielPyramidenumerisch1")->trigger();
  EXPECT_EQ(Shown(2), "6.04152");
  EXPECT_EQ(Shown(6), "13.04159");
  EXPECT_EQ(testing_support::SheetListing(w->Item("Drucken1")).size(), 10u);
  Take(4);
  Type(1, "1");
  Calculate();
  EXPECT_EQ(testing_support::SheetListing(w->Item("Drucken1")).size(), 7u);
}

TEST_F(VolumesPageTest, PyramidGraphicallyOpensTheViewerWithThePyramid) {
  // The start value -2 is none of the expected kinds, so a hook that did not run cannot pass for a
  // correct one.
  int shown = 0, kind = -2;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    // The hook is called for modal windows in general, so other forms are ignored. The selection
    // is read here, while the viewer is open.
    if (form != Form42.data()) return;
    ++shown;
    kind = CurvedSolidMeshKind(CurvedSolidSelectionOfWindow());
  });
  w->Item("BeispielPyramidegraphisch1")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(kind, 13);
  EXPECT_EQ(SceneCode, 109);
  EXPECT_TRUE(w->Chb_Fuellen->isChecked());
  // A number in the result row shows that the graphic example also calculates and does not just
  // draw.
  EXPECT_EQ(Shown(3), "6");
  w->Item("BeispielPrismagraphisch1")->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(kind, 12);
}

// The four solids show one, two, three and four fields. Return in the last shown field must go
// back to the first and not into a hidden one; with a single field the focus stays where it is.
TEST_F(SolidsWindowTest, EnterWrapsFromTheLastShownInput) {
  struct Case {
    int item;
    int last;  // index of the last shown field
  };
  for (const Case c : {Case{0, 0}, Case{6, 1}, Case{7, 2}, Case{3, 3}}) {
    Choose(c.item);
    MaskEdit* last = w->Ed[std::size_t(c.last)];
    ClickThroughWindow(last);
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Ed[0]) << c.item;
    if (c.last > 0) {
      QTest::keyClick(w->Ed[0], Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), w->Ed[1]) << c.item;
    }
  }
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  ClickThroughWindow(w->Ed_Extra[6]);
  QTest::keyClick(w->Ed_Extra[6], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Extra[0]);
}

TEST_F(SolidsWindowTest, TorusTypedAndCalculated) {
  MessageRecorder messages;
  Choose(8);
  EXPECT_EQ(w->Lbl[0]->text(), "Radius r1:");
  EXPECT_EQ(w->Lbl[1]->text(), "Radius r2:");
  EXPECT_FALSE(w->Images[8]->isHidden());
  TypeInto(w->Ed[0], "3");
  TypeInto(w->Ed[1], "5");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  // r1 is the tube and r2 the centre circle: V = 2π²·9·5 and O = 4π²·3·5. The two perimeters are
  // 2π·(5 + 3) = 50.26548 outside and 2π·(5 - 3) = 12.56637 inside.
  EXPECT_EQ(Result(kVolume), "888.2644");
  EXPECT_EQ(Result(kSurface), "592.17626");
  EXPECT_EQ(Result(kRight1), "50.26548");
  EXPECT_EQ(Result(kRight2), "12.56637");
  EXPECT_EQ(w->Lbl_Links[0]->text(), "Outer perimeter po:");
  EXPECT_TRUE(ResultShown(kVolume));
  // A torus has no lateral surface, so that label stays hidden even after a successful
  // calculation.
  EXPECT_FALSE(ResultShown(kLateral));
  // A new choice empties inputs and results.
  Choose(6);
  EXPECT_TRUE(Result(kVolume).isEmpty());
  EXPECT_TRUE(w->Ed[0]->Text().trimmed().isEmpty());
}

TEST_F(SolidsWindowTest, ASmallSolidKeepsTheDigitsOfItsVolume) {
  // Radius 0.001 (and height 0.001): 4/3·π·1E-9 = 4.18879E-9, 2·π²·1E-9 = 1.97392E-8, π·1E-9 = 3.14159E-9,
  // π/3·1E-9 = 1.0472E-9 (mpmath); values that show digits at five decimals keep that form.
  MessageRecorder messages;
  struct Case {
    int solid;
    const char* volume;
  };
  for (const Case& c : {Case{0, "4.18879E-9"}, Case{8, "1.97392E-8"}, Case{4, "3.14159E-9"}, Case{6, "1.0472E-9"}}) {
    Choose(c.solid);
    TypeInto(w->Ed[0], "0.001");
    if (c.solid != 0) TypeInto(w->Ed[1], "0.001");
    Calculate();
    EXPECT_EQ(Result(kVolume), c.volume) << c.solid;
  }
  Choose(0);
  TypeInto(w->Ed[0], "0.001");
  Calculate();
  // Five decimals would leave 0.00628, three significant digits. The value is written with six
  // instead and needs no exponent at this size.
  EXPECT_EQ(Result(kRight1), "0.00628319");  // 2·π·0.001
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SolidsWindowTest, LargeSolidsShowNoDigitsPastTheirStoredOnes) {
  // mpmath, r = 99999 (and h = 99999): 4/3·π·r³ = 4188664542336880.27, 4·π·r² = 125661192882.035;
  // π·r³ = 3141498406752660.20; 2·π²·r³ = 19738616631836394.8. The 64-bit floats they are kept in hold 15
  // significant digits: the sphere read 4188664542336880.5. Past 1E15 those digits read with an exponent:
  // written out, the torus read 19738616631836400, its last two 0 standing for digits not kept (95).
  MessageRecorder messages;
  struct Case {
    int solid;
    const char* volume;
    const char* surface;
  };
  // Sphere and cylinder share one expected surface because with h = r the cylinder has 2πr² +
  // 2πr·h = 4πr², the same as the sphere.
  for (const Case& c : {Case{0, "4.18866454233688E15", "125661192882.035"},
                        Case{4, "3.14149840675266E15", "125661192882.035"},
                        Case{8, "1.97386166318364E16", "394776280399.532"}}) {
    Choose(c.solid);
    TypeInto(w->Ed[0], "99999");
    if (c.solid != 0) TypeInto(w->Ed[1], "99999");
    Calculate();
    EXPECT_EQ(Result(kVolume), c.volume) << c.solid;
    EXPECT_EQ(Result(kSurface), c.surface) << c.solid;
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SolidsWindowTest, SmallSurfacesAndPerimetersKeepFourSignificantDigits) {
  // mpmath: sphere r 0.002: 4·π·r² = 5.02654824574E-5, 4/3·π·r³ = 3.35103216383E-8, 2·π·r = 0.0125663706;
  // torus r1 0.001, r2 0.002: 4·π²·r1·r2 = 7.89568352087E-5, 2·π²·r1²·r2 = 3.94784176044E-8,
  // 2·π·(r2 + r1) = 0.0188495559, 2·π·(r2 - r1) = 0.00628318531.
  MessageRecorder messages;
  Choose(0);
  TypeInto(w->Ed[0], "0.002");
  Calculate();
  // Small values take two forms: 5.0E-5 is still written out with six significant digits, while
  // 3.4E-8 gets an exponent.
  EXPECT_EQ(Result(kSurface), "0.0000502655");
  EXPECT_EQ(Result(kVolume), "3.35103E-8");
  // Five decimals already give four significant digits here, so the ordinary form stays. Kright2
  // of the torus below, 0.00628, would have three and switches to six.
  EXPECT_EQ(Result(kRight1), "0.01257");
  Choose(8);
  TypeInto(w->Ed[0], "0.001");
  TypeInto(w->Ed[1], "0.002");
  Calculate();
  EXPECT_EQ(Result(kSurface), "0.0000789568");
  EXPECT_EQ(Result(kVolume), "3.94784E-8");
  EXPECT_EQ(Result(kRight1), "0.01885");
  EXPECT_EQ(Result(kRight2), "0.00628319");
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SolidsWindowTest, ConeShowsItsAngleAndAMissingHeightIsRefused) {
  MessageRecorder messages;
  Choose(6);
  TypeInto(w->Ed[0], "5");
  TypeInto(w->Ed[1], "12");
  Calculate();
  // The angle lies between side and axis: atan(5/12) = 22.61986°, with slant √(25 + 144) = 13.
  EXPECT_EQ(Result(kInclination), QStringLiteral("22.61986 °"));
  EXPECT_EQ(Result(kCircleOrSide), "13");
  EXPECT_EQ(w->Lbl_Neigung->text(), "Angle of inclination:");
  // A missing value empties the results but leaves their labels in place, unlike the refusals of
  // impossible solids, which also hide them.
  testing_support::TypeIntoField(w->Ed[1], "", w->Btn_Berechnen);
  ASSERT_EQ(messages.Indices(), QList<int>{103});
  EXPECT_TRUE(messages.Texts()[0].contains("All input values are necessary for the computation !"));
  EXPECT_TRUE(Result(kVolume).isEmpty());
  EXPECT_TRUE(ResultShown(kVolume));  // emptied but in place
}

TEST_F(SolidsWindowTest, ASteepSideKeepsTheDigitsOfItsAngle) {
  // The angle between side and axis is atan(|r1 - r2| / h) (mpmath): 5.72957795131E-5° for r 0.001, h 1000,
  // 5.72963524766E-7° for a run of 0.001 over 99999 (an arc sine of h/s read 0 there).
  MessageRecorder messages;
  struct Case {
    int solid;
    const char* r1;
    const char* h;
    // Null for the cone, which has no third field; for the frustum the field order is r1, h, r2.
    const char* r2;
    const char* angle;
  };
  for (const Case& c : {Case{6, "0.001", "1000", nullptr, "0.0000572958 °"},
                        Case{6, "0.001", "99999", nullptr, "5.72964E-7 °"},
                        Case{6, "1", "0.001", nullptr, "89.9427 °"},  // 89.9427042396
                        Case{7, "2", "99999", "1.999", "5.72964E-7 °"},
                        Case{7, "1000.001", "1", "1000", "0.0573 °"},  // 0.0572957604131
                        Case{7, "1", "0.001", "0.5", "89.88541 °"}}) {  // 89.8854085938
    Choose(c.solid);
    TypeInto(w->Ed[0], c.r1);
    TypeInto(w->Ed[1], c.h);
    if (c.r2) TypeInto(w->Ed[2], c.r2);
    Calculate();
    // The degree sign takes more than one byte in the narrow literal, so the text must be decoded
    // as UTF-8 and not as Latin-1.
    EXPECT_EQ(Result(kInclination), QString::fromUtf8(c.angle)) << c.solid << " " << c.r1 << " " << c.h;
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SolidsWindowTest, RefusalsEmptyAndHideTheResults) {
  struct Case {
    int item;
    std::vector<const char*> inputs;
    int message;  // -1: words of its own, naming what is wrong
    const char* words;
  };
  // Limits and what lies beyond them. In the first two rows a second value of exactly twice the
  // first gets a different index from a larger one. Equal radii are refused for the hollow
  // cylinder and the frustum. In the last row circles of radius 4 and 3 on a sphere of radius 5
  // lie √(25 - 16) = 3 and √(25 - 9) = 4 from the centre, so they stand 1 or 7 apart, never the
  // typed 2.
  const Case cases[] = {{1, {"5", "10"}, 104, "No exact result !"},
                        {1, {"5", "11"}, 220, "No exact result !"},
                        {5, {"3", "3", "2"}, -1, "The inner radius r2 must be smaller than the outer radius r1."},
                        {8, {"5", "3"}, -1, "(a spindle torus)"},
                        {7, {"3", "4", "3"}, -1, "With r1 = r2 the solid is a cylinder"},
                        {3, {"5", "9.5", "100", "0"}, -1, "cannot be larger than the radius r of the sphere"},
                        {3, {"5", "2", "4", "3"}, -1, "stand 1 apart (on one side of the centre) or 7 apart"}};
  for (const Case& c : cases) {
    // A new recorder for each case, so the list of indices holds just the message of that case.
    MessageRecorder messages;
    Choose(c.item);
    for (size_t i = 0; i < c.inputs.size(); ++i) TypeInto(w->Ed[i], c.inputs[i]);
    Calculate();
    EXPECT_EQ(messages.Indices(), QList<int>{c.message}) << c.item;
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(QString::fromLatin1(c.words))) << messages.Texts()[0].toStdString();
    for (QLabel* r : w->Results) {
      EXPECT_TRUE(r->text().isEmpty());
      EXPECT_TRUE(r->isHidden());
    }
  }
}

// The frustum typed standing on its smaller circle is calculated, and its picture turns that way round.
TEST_F(SolidsWindowTest, AFrustumOnItsSmallerCircleIsCalculatedAndDrawnSo) {
  MessageRecorder messages;
  Choose(7);
  // Taken before anything is calculated, as the reference for the upright picture.
  const QImage standing = w->Images[7]->pixmap().toImage();
  TypeInto(w->Ed[0], "2");
  TypeInto(w->Ed[1], "4");
  TypeInto(w->Ed[2], "5");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  // mpmath: the frustum of r 5 and 2, h 4, upside down.
  EXPECT_EQ(Result(kVolume), "163.36282");
  // The slant is √(3² + 4²) = 5, so the lateral surface is π·(2 + 5)·5 = 35π. With the circles 25π
  // and 4π the whole is 64π.
  EXPECT_EQ(Result(kSurface), "201.06193");
  EXPECT_EQ(Result(kLateral), "109.95574");
  EXPECT_EQ(Result(kCircleOrSide), "5");
  EXPECT_EQ(Result(kInclination), "36.8699 °");
  EXPECT_EQ(Result(kRight1), "31.41593");  // upper perimeter, of r2 5
  EXPECT_EQ(Result(kRight2), "12.56637");
  EXPECT_EQ(Result(kRight3), "78.53982");
  EXPECT_EQ(Result(kRight4), "12.56637");
  // mirrored(false, true) flips top and bottom only. The inequality that follows keeps the check
  // from passing on a picture that looks the same both ways up.
  EXPECT_EQ(w->Images[7]->pixmap().toImage(), standing.mirrored(false, true));
  EXPECT_NE(w->Images[7]->pixmap().toImage(), standing);
  // Exchanging the radii without choosing the solid again must restore the upright picture, so the
  // flip has to follow the current values and not add up from one calculation to the next.
  TypeInto(w->Ed[0], "5");
  TypeInto(w->Ed[2], "2");
  Calculate();
  EXPECT_EQ(Result(kVolume), "163.36282");
  EXPECT_EQ(w->Images[7]->pixmap().toImage(), standing);
}

// A cylinder cut down to its base (h2 0) and a slice that is a cap (r2 0) keep the typed 0; elsewhere a 0
// still reads as no value.
TEST_F(SolidsWindowTest, AZeroThatDescribesTheSolidIsTaken) {
  MessageRecorder messages;
  Choose(9);
  TypeInto(w->Ed[0], "4");
  TypeInto(w->Ed[1], "2");
  TypeInto(w->Ed[2], "0");
  Calculate();
  // Read after the calculation: the typed 0 must still be in the field and not have been emptied
  // as a missing value.
  EXPECT_EQ(w->Ed[2]->Text().trimmed(), "0.000");
  EXPECT_EQ(w->Ed[1]->Text().trimmed(), "2.000");
  EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join(u'|').toStdString();
  // mpmath: V = 16π, Ao = 4π·(6 + √17), Am = 8π.
  EXPECT_EQ(Result(kVolume), "50.26548");
  // The cut is an ellipse with half axes 4 and √(4² + 1²) = √17. Its area 4π√17, the base 16π and
  // the lateral surface 8π add up to the surface.
  EXPECT_EQ(Result(kSurface), "127.2107");
  EXPECT_EQ(Result(kLateral), "25.13274");
  EXPECT_EQ(Result(kRight1), "25.13274");
  EXPECT_EQ(Result(kRight2), "50.26548");
  Choose(3);
  TypeInto(w->Ed[0], "5");
  TypeInto(w->Ed[1], "2");
  TypeInto(w->Ed[2], "4");
  // The circles of radius 4 and 0 lie 3 and 5 from the centre, which agrees with the typed height
  // 2, so the slice is accepted.
  TypeInto(w->Ed[3], "0");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join(u'|').toStdString();
  EXPECT_EQ(Result(kVolume), "54.45427");  // the segment of r 5, h 2
  EXPECT_EQ(Result(kSurface), "113.09734");
  // An area of zero is a result and is shown as "0", not as an empty label.
  EXPECT_EQ(Result(kRight3), "0");
  // A frustum with r2 0 is the cone (mpmath: V 16π/3, s √20); it said "All input values are necessary".
  Choose(7);
  TypeInto(w->Ed[0], "2");
  TypeInto(w->Ed[1], "4");
  TypeInto(w->Ed[2], "0");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join(u'|').toStdString();
  EXPECT_EQ(Result(kVolume), "16.75516");
  EXPECT_EQ(Result(kCircleOrSide), "4.47214");
  // The radius of the cut cylinder typed 0 is no value.
  Choose(9);
  TypeInto(w->Ed[0], "0");
  TypeInto(w->Ed[1], "2");
  TypeInto(w->Ed[2], "1");
  Calculate();
  // The same index as for a field left empty, because a radius of 0 describes no solid.
  EXPECT_EQ(messages.Indices(), QList<int>{103});
}

// The user leaves the refusal of a spindle torus with Escape; the window stays as it was, results hidden.
TEST_F(SolidsWindowTest, ASpindleTorusIsRefusedWithItsReason) {
  testing_support::RealMessageBoxes boxes;
  // The answer has to be arranged before Calculate(), which does not return until the real modal
  // box is closed.
  boxes.Answer(testing_support::RealMessageBoxes::How::Escape);
  Choose(8);
  TypeInto(w->Ed[0], "5");
  TypeInto(w->Ed[1], "3");
  Calculate();
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_TRUE(boxes.Texts()[0].contains("larger than the radius r2 of the centre circle"));
  EXPECT_FALSE(boxes.Texts()[0].contains("No exact result"));
  EXPECT_TRUE(ResultShown(kVolume) == false && Result(kVolume).isEmpty());
  // The refusal leaves the typed values alone, so the user can correct one of them.
  EXPECT_EQ(w->Ed[0]->Text().trimmed(), "5.000");
}

TEST_F(SolidsWindowTest, AHiddenEmptyFieldIsNotAsked) {
  MessageRecorder messages;
  // The sphere is already chosen when the window opens. Its three hidden fields are empty, and
  // they must not count as missing values.
  TypeInto(w->Ed[0], "12");
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Result(kVolume), "7238.22947");
}

TEST_F(SolidsWindowTest, NumericExamplesFillAndCalculate) {
  MessageRecorder messages;
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(w->Rg_KoerperItems[9]->isChecked());
  // r 4 with heights 2 and 1: V = 16π·3/2 = 24π, lateral surface 4π·3 = 12π and base 16π.
  EXPECT_EQ(Result(kVolume), "75.39822");
  EXPECT_EQ(Result(kSurface), "138.62125");
  EXPECT_EQ(Result(kLateral), "37.69911");
  EXPECT_EQ(Result(kRight2), "50.26548");
  EXPECT_EQ(w->Ed[2]->Text().trimmed(), "1.000");
  w->Item("Beispiell11")->trigger();
  EXPECT_TRUE(w->Rg_KoerperItems[0]->isChecked());
  // 2π·12, the perimeter of a sphere of radius 12; it equals the volume 24π checked above merely
  // by the choice of numbers.
  EXPECT_EQ(Result(kRight1), "75.39822");
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SolidsWindowTest, ATextThatIsNoNumberKeepsTheResults) {
  MessageRecorder messages;
  Choose(4);
  TypeInto(w->Ed[0], "2");
  TypeInto(w->Ed[1], "3");
  Calculate();
  const QString volume = Result(kVolume);
  ASSERT_FALSE(volume.isEmpty());
  // The mask would not let two points in a row stand, so it is removed first to get an unreadable
  // text into the field.
  w->Ed[1]->SetEditMask(QString());
  w->Ed[1]->SetText(QStringLiteral("3..5"));
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  // The text has to be converted before the old results are cleared. With the opposite order a
  // failed conversion would leave the labels empty.
  EXPECT_EQ(Result(kVolume), volume);
}

TEST_F(SolidsWindowTest, PrintPreviewListsTheFrustum) {
  MessageRecorder messages;
  Choose(7);
  TypeInto(w->Ed[0], "5");
  TypeInto(w->Ed[1], "4");
  TypeInto(w->Ed[2], "2");
  Calculate();
  const std::vector<QString> sheet = testing_support::SheetListing(w->Item("Drucken1"));
  // Each row is printed after one blank.
  ASSERT_EQ(sheet.size(), 11u);
  EXPECT_EQ(sheet[0], "Curve faced solids");
  EXPECT_EQ(sheet[1], " Frustum of cone: ");
  EXPECT_EQ(sheet[2], " ");
  EXPECT_EQ(sheet[3], " Radius r1: 5.000");
  // Three lines of heading and three inputs come first. The five lines from here to the angle are
  // fewer than the nine results a frustum shows in the window, so the sheet is a selection.
  EXPECT_EQ(sheet[6], " Volume V: 163.36282");
  EXPECT_EQ(sheet[10], QStringLiteral(" Angle of inclination: 36.8699 °"));
}

TEST_F(SolidsWindowTest, PrintPreviewOfTheVolumesPageListsThePrismRows) {
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  const std::vector<QString> sheet = testing_support::SheetListing(w->Item("Drucken1"));
  // Nothing has been calculated: the rows are printed all the same, with nothing after the
  // caption, and the count of edges is the default 5.
  ASSERT_EQ(sheet.size(), 11u);
  EXPECT_EQ(sheet[0], "Calculations with volumes");
  EXPECT_EQ(sheet[1], " Prism: ");
  EXPECT_EQ(sheet[3], " Count of edges:  5");
  EXPECT_EQ(sheet[10], " Surface area O: ");
}

TEST_F(SolidsWindowTest, GraphHandsOverTheCubeOfTheChosenSolid) {
  struct Case {
    int item;
    bool volumesPage;
    double half, scale;
    int kind;
  };
  // Before any calculation the sphere is shown; the cut cylinder's cube only while its page shows.
  const Case cases[] = {{0, false, 0, 2, 0}, {9, false, 1.5, 4.0 / 3, 9}, {6, false, 0, 2, 6}, {9, true, 0, 2, 12}};
  for (const Case& c : cases) {
    // The sphere is already chosen at the start. The last case has to follow one that leaves the
    // first page in front, because its radio item is clicked before the page changes.
    if (c.item != 0) Choose(c.item);
    w->PageControl1->setCurrentWidget(c.volumesPage ? w->TabSheet2 : w->TabSheet1);
    int shown = 0, kind = -2;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      kind = CurvedSolidMeshKind(CurvedSolidSelectionOfWindow());
    });
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(shown, 1) << c.item;
    EXPECT_EQ(SceneCode, 109);
    // With a cube, the scale is the coordinate range over the half size: 2 / 1.5 = 4/3. Without
    // one, the half size is 0 and the scale is 2, so there is no division by it.
    EXPECT_DOUBLE_EQ(CubeHalfSize, c.half) << c.item;
    EXPECT_DOUBLE_EQ(CubeScale, c.scale) << c.item;
    EXPECT_DOUBLE_EQ(PointScale, c.scale) << c.item;
    EXPECT_DOUBLE_EQ(CoordRange, 2);
    EXPECT_EQ(FillSolids, 1);
    EXPECT_EQ(kind, c.kind) << c.item;
    EXPECT_FALSE(SceneRowOf(109).Build == nullptr);
  }
}

TEST_F(SolidsWindowTest, LayoutsGiveTheFillColoursBackAndLayoutEightShowsTheBareCone) {
  MessageRecorder messages;
  const char* const layouts[] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                 "GraphLayout62", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (const char* name : layouts) {
    // Arbitrary marker colours. A layout may change them for its own drawing but has to put them
    // back by the time the viewer has closed.
    FillColour = 1234;
    FillLineColour = 5678;
    int shown = 0;
    // Copied inside the hook, since these describe the scene during the viewer call. The start
    // value 9 differs from the expected 0 and 1.
    quint8 frameVisible = 9, frameMode = 9, fill = 9;
    int kind = -2;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      frameVisible = FrameVisible;
      frameMode = FrameMode;
      fill = FillSolids;
      kind = CurvedSolidMeshKind(CurvedSolidSelectionOfWindow());
    });
    ASSERT_TRUE(w->Item(QString::fromLatin1(name))->isEnabled()) << name;
    w->Item(QString::fromLatin1(name))->trigger();
    EXPECT_EQ(shown, 1) << name;
    EXPECT_EQ(FillColour, 1234u) << name;
    EXPECT_EQ(FillLineColour, 5678u) << name;
    // The preset number is a request for one drawing. If it stayed set, it could still be in force
    // at the next one.
    EXPECT_EQ(w->LayoutPresetNumber, 0) << name;
    if (QString::fromLatin1(name) == "GraphLayout91") {
      EXPECT_EQ(kind, 12);  // the prism, filled
      EXPECT_EQ(fill, 1);
    }
    if (QString::fromLatin1(name) == "GraphLayout101") {
      EXPECT_EQ(frameVisible, 0);
      EXPECT_EQ(frameMode, 0);
      EXPECT_EQ(fill, 0);
      EXPECT_EQ(kind, 6);
    }
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SolidsWindowTest, TorusExampleShowsItFilledAndKeepsItsInputs) {
  int shown = 0;
  quint8 fill = 9;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++shown;
    fill = FillSolids;
  });
  w->Item("BeispielZyl")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(fill, 1);
  // The torus of r1 3 and r2 5 again. The inputs are checked after the viewer has closed, so
  // opening it must not empty them.
  EXPECT_EQ(Result(kVolume), "888.2644");
  EXPECT_TRUE(w->Rg_KoerperItems[8]->isChecked());
  EXPECT_EQ(w->Ed[1]->Text().trimmed(), "5.000");
  w->Item("GraphAutosimulation1")->trigger();
  EXPECT_EQ(shown, 2);
  // The same hook overwrites the value from the first opening: the simulation shows the solid
  // unfilled. Both requests must be back at 0 once it is over.
  EXPECT_EQ(fill, 0);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
}

}  // namespace
}  // namespace kv
