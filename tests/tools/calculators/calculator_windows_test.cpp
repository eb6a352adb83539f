/*
 * Drives the pocket calculator window Form12 and the complex calculator window Form85 with keys
 * and clicks, and compares the texts of their labels. The fixture opens Form12 for each test and
 * deletes it afterwards, so the display, memory and angle unit carry over within a test but not
 * into the next. The tests of Form85 create and delete that window themselves. Input arrives in
 * several ways: key events sent to the widget or to its native window, direct clicks on a key, and
 * mouse clicks sent through the window. Two short tests at the end check that the windows are
 * registered and that their help pages exist.
 */
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "tools/calculators/complex_calculator_window.h"
#include "tools/calculators/pocket_calculator_window.h"
#include "tools/tools_commands.h"
#include "support/system_click.h"

namespace kv {
namespace {

// Holds no state of its own: the window is the global Form12, which SetUp creates and TearDown
// deletes.
class CalculatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateFormOnce(Form12);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use Form12
    // without checking it.
    ASSERT_TRUE(Form12);
    Form12->show();
    // Called directly, so the tests do not depend on the platform delivering an activation event.
    Form12->FormActivate();
    QApplication::processEvents();
  }
  void TearDown() override { delete Form12.data(); }

  void Click(const char* name) {
    QToolButton* key = Form12->Key(QString::fromLatin1(name));
    // This assertion leaves only Click. The test goes on after a wrong key name, with the failure
    // recorded.
    ASSERT_NE(key, nullptr) << name;
    key->click();
  }
  QString Shown() const { return Form12->Lbl_Anzeig->text(); }
};

TEST_F(CalculatorWindowTest, KeyboardComputesWithBrackets) {
  QTest::keyClicks(Form12, "2*(3+4)=");
  EXPECT_EQ(Shown(), "14");
  // Typing after a result begins a new calculation, and multiplication binds tighter than
  // addition: 2 + 12 = 14, where working from left to right would give 20.
  QTest::keyClicks(Form12, "2+3*4");
  QTest::keyClick(Form12, Qt::Key_Return);
  EXPECT_EQ(Shown(), "14");
  // Powers are taken from left to right: (2^3)^2 = 64, not 2^(3^2) = 512.
  QTest::keyClicks(Form12, "2^3^2=");
  EXPECT_EQ(Shown(), "64");
  QTest::keyClick(Form12, Qt::Key_8, Qt::ShiftModifier);  // a shifted digit is no digit
  EXPECT_EQ(Shown(), "64");
  QTest::keyClick(Form12, Qt::Key_Escape);
  QApplication::processEvents();
  // Closing may delete the window, which clears the pointer, so the pointer is tested before
  // visibility is asked for.
  EXPECT_FALSE(Form12 && Form12->isVisible());
}

// Typed and pressed through the window (mpmath): sin 1E+17° = sin 280° = -0.984807753012 (was
// -0.9848111205), arcosh 1E+3000 = 6908.4484261627 (was ERROR), and SIN of π in radians is 0 (was
// -1.568048618E-18).
TEST_F(CalculatorWindowTest, FunctionsKeepTheirDigitsAtTheEdges) {
  // These clicks and key events pass through the window, so a key that is covered or cannot be
  // reached would fail here, while a direct click() would still work.
  const auto press = [](const char* name) { testing_support::ClickThroughWindow(Form12->Key(QString::fromLatin1(name))); };
  const QString separator(DecimalSeparatorChar());
  const auto type = [](const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(Form12->windowHandle(), *k);
  };
  // The typed 17 becomes 1E+17 through the power key. Its angle must be reduced without rounding:
  // 1000 leaves 280 after two full turns, 2800 leaves 280 after seven, and so does each higher
  // power of ten.
  type("17");
  press("SpeedButton1");
  press("Btn_SIN");
  EXPECT_EQ(Shown(), QStringLiteral("-0") + separator + QStringLiteral("984807753"));
  // 1E+3000 lies far beyond the range of a double, near 1.8E+308. The expected value is about
  // ln(2·1E+3000) = 6907.755 + 0.693 = 6908.448.
  type("3000");
  press("SpeedButton1");
  press("Btn_ARCOSH");
  EXPECT_EQ(Shown(), QStringLiteral("6908") + separator + QStringLiteral("44842616"));
  testing_support::ClickOption(Form12->Chb_Rad);
  // Without radians the sine below would be that of 3.14°, so the test stops here if the option
  // did not switch.
  ASSERT_TRUE(Form12->Chb_Rad->isChecked());
  press("Btn_Pi");
  press("Btn_SIN");
  EXPECT_EQ(Shown(), "0");
}

TEST_F(CalculatorWindowTest, ASmallResultKeepsItsDigitsAndGoesOnWithThem) {
  // 1 ÷ 300000000000 = 3.3333333333E-12 (was shown 0), and times 300000000000 again 1 (was 0.9999999).
  QTest::keyClicks(Form12, "1/300000000000=");
  EXPECT_EQ(Shown(), QString(u'3') + Form12->Calculator().SeparatorChar() + QString("333333333E-12"));
  QTest::keyClicks(Form12, "*300000000000=");
  // The calculation must go on with more digits than it shows: the displayed 3.333333333E-12 times
  // 300000000000 would give only 0.9999999999.
  EXPECT_EQ(Shown(), "1");
}

// Typed through the window: 1 − 0.9999999999 = 1E-10 and times 1E10 = 1 (were 9.999999998E-11 and
// 0.9999999998, the binary 0.9999999999's distance from 1); ARTANH 0.9999999999 = 11.8594990552 (mpmath;
// was 11.8594990553).
TEST_F(CalculatorWindowTest, CloseDecimalsKeepTheDigitsOfTheirDistance) {
  const QString separator(DecimalSeparatorChar());
  QTest::keyClicks(Form12, "1-0" + separator + "9999999999=");
  EXPECT_EQ(Shown(), "0" + separator + "0000000001");
  QTest::keyClicks(Form12, "*10000000000=");
  EXPECT_EQ(Shown(), "1");
  // The result 1 of the last product is cleared first, so the digits typed next stand alone as the
  // argument of the function key.
  Click("Btn_Loesch_Alles");
  QTest::keyClicks(Form12, "0" + separator + "9999999999");
  EXPECT_EQ(Shown(), "0" + separator + "9999999999");
  testing_support::ClickThroughWindow(Form12->Key(QStringLiteral("Btn_ARTANH")));
  EXPECT_EQ(Shown(), "11" + separator + "8594990552");
}

// Typed through the window, against mpmath: a power of a base near 1 with a large exponent and the
// logarithm and arc cosine of a decimal near 1 keep the digits of its distance from 1, which the binary
// base has lost (1.0000001 ^ 2147483647 was 1.83664458926E+93).
TEST_F(CalculatorWindowTest, PowersAndInversesNearOneKeepTheirDigits) {
  // The table is written with commas, and both the typed text and the expected text are changed to
  // the separator in use, so the test holds under either setting. Example for the digits at stake:
  // ln of 1.0000001^1000000000 is 100 - 0.000005, which lowers e^100 = 2.688117E+43 to
  // 2.688104E+43.
  const QString separator(DecimalSeparatorChar());
  const struct {
    const char* typed;     // "," for the separator
    const char* key;       // a function key pressed after typing, or nullptr
    const char* shown;     // "," for the separator
  } cases[] = {
      {"1,0000001^2147483647=", nullptr, "1,8366445894E+93"},    // 1.83664458940394E+93
      {"1,0000001^1000000000=", nullptr, "2,68810370126E+43"},   // 2.68810370126492E+43
      {"1,0000000001^9999999999=", nullptr, "2,7182818281"},      // 2.7182818280513
      {"0,9999999999^9999999999=", nullptr, "0,3678794412"},      // 0.367879441189836
      {"1,0001^100000000=", nullptr, "5,3417833115E+4342"},      // 5.34178331150372E+4342
      {"2^1000=", nullptr, "1,07150860719E+301"},                // 1.07150860718627E+301
      {"1,0000000001", "Btn_LOG", "4,342944819E-11"},            // 4.34294481881537E-11
      {"0,9999999999", "Btn_Ln", "-0,0000000001"},               // -1.00000000005E-10
      {"0,9999999999", "Btn_ARCCOS", "0,0008102846845"},         // 0.000810284684548148
      {"0,9999999999", "Btn_ARCSIN", "89,9991897153"},           // 89.9991897153155
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears the result of the case before, which could otherwise enter the next calculation.
    Click("Btn_Loesch_Alles");
    QTest::keyClicks(Form12, QString::fromLatin1(c.typed).replace(u',', separator));
    // A function key works on the number just typed, so these cases need no equals sign.
    if (c.key) testing_support::ClickThroughWindow(Form12->Key(QString::fromLatin1(c.key)));
    EXPECT_EQ(Shown(), QString::fromLatin1(c.shown).replace(u',', separator));
  }
}

TEST_F(CalculatorWindowTest, ButtonsShowStepsIndicatorsAndErrors) {
  for (const char* key : {"Btn_Zahl_2", "Btn_Multi", "Btn_Zahl_3", "Btn_Addi"}) Click(key);
  // Plus completes the waiting product 2 · 3, and the display shows it as an intermediate result.
  EXPECT_EQ(Shown(), "6");
  for (const char* key : {"Btn_Zahl_4", "Btn_Multi", "Btn_Zahl_5", "Btn_Gleich"}) Click(key);
  // The 6 waits while 4 · 5 is worked out, then 6 + 20 = 26.
  EXPECT_EQ(Shown(), "26");
  EXPECT_EQ(Form12->Lbl_Exakt->text(), Form12->Calculator().Exact());
  EXPECT_FALSE(Form12->Lbl_Exakt->isVisible());

  Click("Btn_Multi");
  Click("Btn_Klamm_Auf");
  // The bracket indicator shows only while a bracket is open.
  EXPECT_TRUE(Form12->Lbl_Klamm->isVisible());
  Click("Btn_Zahl_1");
  Click("Btn_Klamm_Zu");
  EXPECT_FALSE(Form12->Lbl_Klamm->isVisible());
  // The display reads 26 · 1 and not the bracket's own 1, although no equals key was pressed.
  EXPECT_EQ(Shown(), "26");

  Click("Btn_Mem_In");
  EXPECT_TRUE(Form12->Lbl_M->isVisible());
  for (const char* key : {"Btn_Zahl_1", "Btn_Divi", "Btn_Zahl_0", "Btn_Gleich"}) Click(key);
  EXPECT_EQ(Shown(), "ERROR");
  // Digits are ignored while ERROR stands. Clearing the entry ends that state, and the 26 stored
  // in memory before the error can still be recalled.
  Click("Btn_Zahl_7");
  EXPECT_EQ(Shown(), "ERROR");
  Click("Btn_Loesch_Eingabe");
  Click("Btn_Mem_R");
  EXPECT_EQ(Shown(), "26");
  Click("Btn_Mem_Clear");
  EXPECT_FALSE(Form12->Lbl_M->isVisible());
}

TEST_F(CalculatorWindowTest, FunctionKeysFollowTheAngleUnit) {
  QTest::keyClicks(Form12, "30");
  Click("Btn_SIN");
  // The unit is degrees at the start: sin 30° = 0.5.
  EXPECT_EQ(Shown(), QStringLiteral("0") + Form12->Calculator().SeparatorChar() + QStringLiteral("5"));
  Form12->Chb_Rad->click();
  Click("Btn_Loesch_Alles");
  Click("Btn_Pi");
  Click("Btn_COS");
  // cos π is -1 in radians, while in degrees it would be about 0.9985, so the value proves that
  // the option took effect.
  EXPECT_EQ(Shown(), "-1");
  EXPECT_EQ(Form12->Key("Btn_Pi")->text(), QStringLiteral("π"));
}

// Walks one window through entry, a product, an error, clearing and closing. The steps build on
// each other: the 3 + j4 typed first is the left operand of the later product.
TEST(ComplexCalculatorWindowTest, KeysAndKeyboard) {
  CreateFormOnce(Form85);
  ASSERT_TRUE(Form85);
  Form85->show();
  QApplication::processEvents();
  const auto click = [](const char* name) {
    QAbstractButton* key = Form85->Key(QString::fromLatin1(name));
    ASSERT_NE(key, nullptr) << name;
    key->click();
  };
  click("Btn_Zahl_3");
  click("Btn_Im");
  EXPECT_EQ(Form85->Lbl_Im_Akt->text(), "active");
  EXPECT_EQ(Form85->Lbl_Real_Akt->text(), "");
  click("Btn_Zahl_4");
  EXPECT_TRUE(Form85->Lbl_Ergebnis->isVisible());
  // The result line, modulus and angle follow the entry without an equals key: √(9 + 16) = 5, and
  // the angle whose tangent is 4/3 is 53.13°.
  EXPECT_EQ(Form85->Lbl_Ergebnis->text(), "Z = 3 + j 4");
  EXPECT_EQ(Form85->Lbl_Betrag->text(), "5");
  EXPECT_EQ(Form85->Lbl_Phi->text(), QStringLiteral("53") + DecimalSeparatorChar() + QStringLiteral("13 °"));
  click("Btn_Multi");
  EXPECT_TRUE(Form85->Key("Btn_Multi")->isChecked());
  // "i" moves the entry to the imaginary part, so the sign key changes 1 + j2 to 1 - j2. The
  // product is (3 + j4)(1 - j2) = 3 + 8 + j(4 - 6) = 11 - j2.
  QTest::keyClicks(Form85, "1i2");
  click("Btn_Pos_Neg");
  QTest::keyClick(Form85, Qt::Key_Equal);
  EXPECT_EQ(Form85->Lbl_Ergebnis->text(), "Z = 11 - j 2");
  EXPECT_FALSE(Form85->Key("Btn_Multi")->isChecked());
  QTest::keyClicks(Form85, "5/0");
  QTest::keyClick(Form85, Qt::Key_Equal);
  EXPECT_EQ(Form85->Lbl_Ergebnis->text(), "ERROR");
  QTest::keyClick(Form85, Qt::Key_Delete);
  EXPECT_EQ(Form85->Lbl_Ergebnis->text(), "");
  EXPECT_EQ(Form85->Lbl_Real->text(), "0.");
  // The same digit with the keypad modifier is not taken as input: the field stays at its empty
  // state "0.".
  QTest::keyClick(Form85, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Form85->Lbl_Real->text(), "0.");
  QTest::keyClick(Form85, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(Form85 && Form85->isVisible());
  // The next test creates Form85 anew and must not inherit this window. Deleting is harmless if
  // closing has already cleared the pointer.
  delete Form85.data();
}

// The angle of (1E8 + j1)² is 1.1459156E-6° (mpmath), not 0: typed and squared through the window.
TEST(ComplexCalculatorWindowTest, ASmallAngleKeepsItsDigits) {
  CreateFormOnce(Form85);
  ASSERT_TRUE(Form85);
  Form85->show();
  QApplication::setActiveWindow(Form85);
  QApplication::processEvents();
  for (const char key : std::string("100000000i1")) QTest::keyClick(Form85->windowHandle(), key);
  testing_support::ClickThroughWindow(Form85->Key(QStringLiteral("Btn_Quadrat")));
  // The exact square is 9999999999999999 + j200000000. Its real part is rounded to 1E+16 in the
  // display.
  EXPECT_EQ(Form85->Lbl_Ergebnis->text(), "Z = 1E+16 + j 200000000");
  EXPECT_EQ(Form85->Lbl_Phi->text(), QStringLiteral("1") + DecimalSeparatorChar() + QStringLiteral("14592E-6 °"));
  testing_support::ClickThroughWindow(Form85->Key(QStringLiteral("Btn_Wurzel")));
  // The root returns to the number typed and halves the angle, so the small imaginary part must
  // have come through the squaring.
  EXPECT_EQ(Form85->Lbl_Ergebnis->text(), "Z = 100000000 + j 1");
  EXPECT_EQ(Form85->Lbl_Phi->text(), QStringLiteral("5") + DecimalSeparatorChar() + QStringLiteral("72958E-7 °"));
  delete Form85.data();
}

TEST(ToolsCommandsTest, RegistersTheWindows) {
  QStringList classes;
  // The factories are only checked for being callable. None is run, so this test opens no window.
  RegisterToolsCommands([&](const QString& windowClass, std::function<QWidget*()> factory) {
    classes << windowClass;
    EXPECT_TRUE(factory);
  });
  EXPECT_TRUE(classes.contains("TForm12"));
  EXPECT_TRUE(classes.contains("TForm85"));
}

TEST(ToolsHelpTest, EveryWindowHasItsPage) {
  const QString folder = InstalledDataDir() + QStringLiteral("/Help");
  // Needs the installed Help folder. A missing page is reported with its context number.
  for (const int context : {2830, 4900, 5000}) EXPECT_TRUE(QFileInfo::exists(HelpPageFile(folder, context))) << context;
}

}  // namespace
}  // namespace kv
