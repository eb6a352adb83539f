// The window "Coordinate systems - Euler's triangle", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "geometry/coordinates_euler_triangle_window.h"
#include "geometry/geometry_commands.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Each test gets fresh settings and opens Form88 itself. TearDown also deletes Form21 and removes
// the print mode, so that nothing from a print preview reaches the next test.
class CoordinatesWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    RegisterGeometryCommands({});
  }
  void TearDown() override {
    if (Form88) delete Form88.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    UnregisterPrintMode(kCoordinatesPrintMode);
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  TForm88* Open() {
    CreateFormOnce(Form88);
    Form88->show();
    QApplication::setActiveWindow(Form88);
    return Form88.data();
  }
  // Clicks into the field and types, then Enter, as the user does.
  static void Type(MaskEdit* field, const char* text) { testing_support::TypeInto(field, text); }
  // -999 stands for a field without a readable number. None of the expected values comes near it,
  // so an empty field cannot pass as a zero.
  static double Value(const MaskEdit* field) { return NumberFromText(field->Text().trimmed()).value_or(-999); }
  // The nine coordinate values: x, r, rho, y, alpha, alpha, z, beta, z.
  static std::array<double, 9> Coordinates() {
    std::array<double, 9> values{};
    for (int n = 1; n <= 9; ++n) values[std::size_t(n - 1)] = Value(Form88->Ed(n));
    return values;
  }
  // Triggers the print menu item and returns the preview's lines as text.
  static std::vector<QString> Listing() {
    return testing_support::SheetListing(Form88->Item(QStringLiteral("Drucken1")));
  }

  testing_support::MessageRecorder messages_;
};

TEST_F(CoordinatesWindowTest, TheStatusBarNamesTheWindowAsItsMenuItemDoes) {
  QStringList status;
  StatusPanelSink old = SetStatusPanelSink([&](const QString& text) { status << text; });
  // The window must be on the screen before repaint() can make it paint at once. Other status
  // texts may come earlier, so the test looks at the last one.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Open()));
  Form88->repaint();
  // The sink holds a reference to the local list and has to be replaced before the test returns.
  SetStatusPanelSink(std::move(old));
  ASSERT_FALSE(status.isEmpty());
  EXPECT_EQ(status.last(), " Coordinate systems - Euler's triangle");
}

// For each system a point is typed into its own row, and the two other rows must follow. The
// expected numbers are those the fields show, already rounded, so the comparison can be as tight
// as 1e-9.
TEST_F(CoordinatesWindowTest, ATypedPointIsConvertedIntoTheOtherRows) {
  const struct {
    const char* name;
    int first;  // the row's first field: 1 Cartesian, 2 polar, 3 cylindrical
    const char* typed[3];
    std::array<double, 9> shown;
  } cases[] = {
      {"cartesian -1 1 0", 1, {"-1", "1", "0"}, {-1, 1.414, 1.414, 1, 135, 135, 0, 0, 0}},
      {"cartesian 0 0 3", 1, {"0", "0", "3"}, {0, 3, 0, 0, 0, 0, 3, 90, 3}},
      {"polar 2 30 20", 2, {"2", "30", "20"}, {1.628, 2, 1.879, 0.939693, 30, 30, 0.684, 20, 0.684}},
      {"polar 2 120 0", 2, {"2", "120", "0"}, {-1, 2, 2, 1.732, 120, 120, 0, 0, 0}},
      {"cylindrical 2 -30 0", 3, {"2", "-30", "0"}, {1.732, 2, 2, -1, -30, -30, 0, 0, 0}},
      // 99999·cos 90° is rounding noise (6E-12): it reads 0.
      {"polar 99999 90 0", 2, {"99999", "90", "0"}, {0, 99999, 99999, 99999, 90, 90, 0, 0, 0}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < 3; ++k) {
      // Steps through one row: the polar row, first = 2, uses the fields 2, 5 and 8.
      MaskEdit* field = Form88->Ed(c.first + 3 * k);
      Type(field, c.typed[k]);
      QTest::keyClick(field, Qt::Key_Return);
      // The fields run column by column: Enter goes on to the next system's field, from the last back to x.
      EXPECT_TRUE(Form88->Ed((c.first + 3 * k) % 9 + 1)->hasFocus());
    }
    ClickThroughWindow(Form88->Btn_Berechnen);
    const auto shown = Coordinates();
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(shown[i], c.shown[i], 1e-9) << i;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CoordinatesWindowTest, TheRuleForAnEmptyFieldStandsBelowTheCoordinates) {
  TForm88* w = Open();
  ASSERT_NE(w->Lbl_EmptyField, nullptr);
  EXPECT_TRUE(w->Lbl_EmptyField->isVisible());
  EXPECT_EQ(w->Lbl_EmptyField->text(), QString::fromLatin1(kEmptyFieldCountsAsZero));
  // y() is relative to the parent, so the positions below can be compared only if the label and
  // the fields share one.
  EXPECT_EQ(w->Lbl_EmptyField->parentWidget(), w->Ed(9)->parentWidget());
  for (int n = 1; n <= 9; ++n) EXPECT_GE(w->Lbl_EmptyField->y(), w->Ed(n)->y() + w->Ed(n)->height()) << n;
}

// Clicking into a row makes it the input row. A click within the row already chosen changes
// nothing; a click into another empties the two that are no longer input and keeps the new row's
// own values.
TEST_F(CoordinatesWindowTest, ClickingAFieldOfAnotherRowClearsTheTwoOtherRows) {
  Open();
  Form88->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(Form88->Ed(1)->Text().trimmed(), "1.628");
  ClickThroughWindow(Form88->Ed(5));  // the polar row already selected
  EXPECT_EQ(Form88->Ed(1)->Text().trimmed(), "1.628");
  ClickThroughWindow(Form88->Ed(9));
  // The index counts from 0, so 2 is the cylindrical row with the fields 3, 6 and 9. The loop
  // covers the six others.
  EXPECT_EQ(Form88->KoordIndex(), 2);
  for (int n : {1, 2, 4, 5, 7, 8}) EXPECT_TRUE(Form88->Ed(n)->Text().isEmpty()) << n;
  EXPECT_EQ(Form88->Ed(3)->Text().trimmed(), "1.879");
}

TEST_F(CoordinatesWindowTest, TheExamplesShowTheirResults) {
  Open();
  Form88->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(Coordinates(), (std::array<double, 9>{1.628, 2, 1.879, 0.939693, 30, 30, 0.684, 20, 0.684}));
  Form88->Item(QStringLiteral("Beispiel21"))->trigger();
  // The example belongs to the triangle, so it must also switch the window from the coordinates to
  // the sphere.
  EXPECT_TRUE(Form88->Rb_Kugel->isChecked());
  EXPECT_EQ(Form88->Ed_B->Text().trimmed(), "5.038");
  EXPECT_EQ(Form88->Ed_Alpha->Text().trimmed(), "170.075");
  EXPECT_EQ(Form88->Ed_Gamma->Text().trimmed(), "4.963");
  EXPECT_EQ(Form88->Lbl_Exzess->text(), "0.0380053");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CoordinatesWindowTest, TheTriangleNeedsExactlyThreeParts) {
  // A part of 0 counts as not given, so the second row has two parts like the first. Three angles
  // of 60° add up to 180°, which leaves no spherical excess. In the last row sin(gamma) would be
  // sin 80°·sin 60°/sin 10° = 4.9, so no such triangle exists.
  const struct {
    // Pointers to members let the table name the fields before the window exists; Form88->*field
    // finds the real field later.
    std::vector<std::pair<MaskEdit* TForm88::*, const char*>> typed;
    int message;
  } cases[] = {
      {{{&TForm88::Ed_A, "40"}, {&TForm88::Ed_B, "50"}}, 95},
      {{{&TForm88::Ed_A, "40"}, {&TForm88::Ed_B, "50"}, {&TForm88::Ed_C, "0"}}, 95},
      {{{&TForm88::Ed_A, "40"}, {&TForm88::Ed_B, "50"}, {&TForm88::Ed_C, "60"}, {&TForm88::Ed_Alpha, "30"}}, 96},
      {{{&TForm88::Ed_Alpha, "60"}, {&TForm88::Ed_Beta, "60"}, {&TForm88::Ed_Gamma, "60"}}, 101},
      {{{&TForm88::Ed_A, "10"}, {&TForm88::Ed_C, "80"}, {&TForm88::Ed_Alpha, "60"}}, 104},
  };
  Open();
  for (const auto& c : cases) {
    messages_.Clear();
    // The click into A selects the triangle, so that the clear button then empties the triangle's
    // fields.
    ClickThroughWindow(Form88->Ed_A);
    ClickThroughWindow(Form88->Btn_Loeschen);
    for (const auto& [field, text] : c.typed) Type(Form88->*field, text);
    ClickThroughWindow(Form88->Btn_Berechnen);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    // The two messages about the number of parts must name the 3 exactly once.
    if (c.message < 100) {
      EXPECT_EQ(messages_.Requests()[0].text.count(u'3'), 1) << messages_.Texts()[0].toStdString();
    }
    EXPECT_TRUE(Form88->Lbl_Exzess->text().isEmpty());
  }
  messages_.Clear();
  ClickThroughWindow(Form88->Btn_Loeschen);
  // Two angles and the side between them define the triangle. The excess is the sum of the angles
  // less 180°: 118.977 + 95.843 + 84.157 - 180 = 118.977.
  Type(Form88->Ed_C, "80");
  Type(Form88->Ed_Alpha, "118.977");
  Type(Form88->Ed_Beta, "95.843");
  ClickThroughWindow(Form88->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form88->Ed_A->Text().trimmed(), "120.000");
  EXPECT_EQ(Form88->Ed_B->Text().trimmed(), "100.000");
  EXPECT_EQ(Form88->Ed_Gamma->Text().trimmed(), "84.157");
  EXPECT_EQ(Form88->Lbl_Exzess->text(), "118.9771");
}

// A short side and a nearly straight triangle, typed (values from 40-digit cosine rules, mpmath).
TEST_F(CoordinatesWindowTest, SmallAndNearlyStraightTrianglesKeepTheirParts) {
  const struct {
    std::vector<std::pair<MaskEdit* TForm88::*, const char*>> typed;
    std::vector<std::pair<MaskEdit* TForm88::*, const char*>> shown;
    const char* excess;
  } cases[] = {
      {{{&TForm88::Ed_A, "1"}, {&TForm88::Ed_B, "1"}, {&TForm88::Ed_Gamma, "1"}},
       {{&TForm88::Ed_C, "0.0174522"}, {&TForm88::Ed_Alpha, "89.500"}, {&TForm88::Ed_Beta, "89.500"}},
       "0.000152297"},
      {{{&TForm88::Ed_A, "10"}, {&TForm88::Ed_C, "10"}, {&TForm88::Ed_Beta, "179.99"}},
       {{&TForm88::Ed_B, "20.000"}, {&TForm88::Ed_Alpha, "0.00507713"}, {&TForm88::Ed_Gamma, "0.00507713"}},
       "0.000154266"},
  };
  Open();
  for (const auto& c : cases) {
    messages_.Clear();
    ClickThroughWindow(Form88->Ed_A);
    ClickThroughWindow(Form88->Btn_Loeschen);
    for (const auto& [field, text] : c.typed) Type(Form88->*field, text);
    ClickThroughWindow(Form88->Btn_Berechnen);
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(u'|').toStdString();
    for (const auto& [field, text] : c.shown) EXPECT_EQ((Form88->*field)->Text().trimmed().toStdString(), text);
    EXPECT_EQ(Form88->Lbl_Exzess->text(), c.excess);
  }
}

// The polar example 2, 30°, 20° shows y = 0.939693 in full. Taken as the Cartesian row (1.628; 0.939693;
// 0.684), it is read as it shows: r 2.000316, alpha 29.99384°, beta 19.99548°, rho 1.879736 (mpmath), where
// its mask's 0.939 would give alpha 29.976°.
TEST_F(CoordinatesWindowTest, AResultShownInFullIsReadWholeWhenItsRowIsCalculated) {
  Open();
  // A row can be chosen by its option or by a click into one of its fields. Clicking into the
  // field must not cut its text down to the mask, so both ways are tried.
  for (const bool byField : {false, true}) {
    SCOPED_TRACE(byField ? "row chosen by a click into y" : "row chosen by its option");
    Form88->Item(QStringLiteral("Beispiell11"))->trigger();
    ASSERT_EQ(Form88->Ed(4)->Text().trimmed(), "0.939693");
    messages_.Clear();
    if (byField)
      ClickThroughWindow(Form88->Ed(4));
    else
      testing_support::ClickOption(Form88->Rg_Koord->button(0));
    ASSERT_EQ(Form88->KoordIndex(), 0);
    EXPECT_EQ(Form88->Ed(4)->Text().trimmed(), "0.939693");
    ClickThroughWindow(Form88->Btn_Berechnen);
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(u'|').toStdString();
    EXPECT_EQ(Form88->Ed(4)->Text().trimmed(), "0.939693");
    // rho changes from 1.879 to 1.88 because the rounded Cartesian values are now the input:
    // 1.879736 rounds to 1.880.
    EXPECT_EQ(Coordinates(), (std::array<double, 9>{1.628, 2, 1.88, 0.939693, 29.994, 29.994, 0.684, 19.995, 0.684}));
  }
}

// A = 1°, B = 1°, gamma = 1° gives c = 0.0174522° in full; with A, B and gamma emptied, c is a given part
// that keeps its digits while the others are calculated from it, alpha and beta.
TEST_F(CoordinatesWindowTest, AGivenPartShownInFullKeepsItsDigits) {
  Open();
  ClickThroughWindow(Form88->Ed_A);
  ClickThroughWindow(Form88->Btn_Loeschen);
  Type(Form88->Ed_A, "1");
  Type(Form88->Ed_B, "1");
  Type(Form88->Ed_Gamma, "1");
  ClickThroughWindow(Form88->Btn_Berechnen);
  ASSERT_EQ(Form88->Ed_C->Text().trimmed(), "0.0174522");
  // Emptying the three fields leaves c, alpha and beta as the given parts, which are again exactly
  // three.
  testing_support::SelectAllAndType(Form88->Ed_A, QString());
  testing_support::SelectAllAndType(Form88->Ed_B, QString());
  testing_support::SelectAllAndType(Form88->Ed_Gamma, QString());
  ClickThroughWindow(Form88->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(u'|').toStdString();
  EXPECT_EQ(Form88->Ed_C->Text().trimmed(), "0.0174522");
  // The angles show 89.500 where the exact value is about 89.50008, so A and B come back close to
  // 1 but not exactly.
  EXPECT_NEAR(Value(Form88->Ed_A), 1, 0.01);
  EXPECT_NEAR(Value(Form88->Ed_B), 1, 0.01);
}

TEST_F(CoordinatesWindowTest, ThePrintPreviewListsTheShownValues) {
  Open();
  Form88->Item(QStringLiteral("Beispiell11"))->trigger();
  auto lines = Listing();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "Coordinates");
  EXPECT_EQ(lines[1], " Cartesian coordinates: ");
  EXPECT_EQ(lines[2], " X: 1.628");
  EXPECT_EQ(lines[8], QString::fromUtf8(" alpha: 30.000\u00b0"));
  EXPECT_EQ(lines[14], " z: 0.684");
  Form88->Item(QStringLiteral("Beispiel21"))->trigger();
  // The listing has to be fetched again, because the print item now reports the triangle that the
  // second example selected.
  lines = Listing();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Euler's triangle");
  EXPECT_EQ(lines[3], QString::fromUtf8(" b: 5.038\u00b0"));
  EXPECT_EQ(lines[11], " Spherical excess: 0.0380053");
}

}  // namespace
}  // namespace kv
