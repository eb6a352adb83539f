/*
 * Checks what LoadDisplaySettings puts into the program-wide display variables: the section
 * styles, the fill colours and the graph, axis and auxiliary line values. The fixture opens the
 * settings files in a program folder; a test then edits entries through ColIni and GlobalIni or
 * replaces whole files, loads, and compares the variables. Since those variables outlive a single
 * load, a value that loading leaves alone still shows what was there before, and one test relies
 * on that.
 */
#include "core/display_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "core/decimal_separator.h"
#include "core/ini_access.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "platform/screen_info.h"
#include "support/program_folder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

class DisplaySettingsTest : public testing_support::ProgramFolderTest {
 protected:
  // A fatal failure inside the base SetUp only returns from that function. The macro makes this
  // one return as well, so the settings are not opened without a folder to open them in.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
    InitGlobalSettings();
  }
  // Rewrites one settings file with `bytes` and opens the files again.
  void Replace(const char* name, const QByteArray& bytes) {
    // Closing comes first and opening last, so the settings are read anew from the new bytes;
    // f.close() before opening also flushes what QFile still buffers. The ASSERT leaves only this
    // helper, with the settings closed, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    CloseGlobalSettings();
    QFile f(home_.filePath(QString("IniFiles/") + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    InitGlobalSettings();
  }
};

TEST_F(DisplaySettingsTest, DefaultFilesGiveTheDefaultDisplay) {
  LoadDisplaySettings();
  const TSectionStyle& u1 = SectionStyles[0];
  EXPECT_EQ(u1.Colours[1], 16711680);
  EXPECT_EQ(u1.Colours[8], 16776960);
  EXPECT_TRUE(u1.KoordZeig && u1.KoordSkal && u1.KoordBeschr && u1.RasterZeig);
  EXPECT_FALSE(u1.TextZeig || u1.Koordvorn || u1.Koordinnen);
  EXPECT_EQ(SectionStyles[5].Styles[5], PenDash);  // UKD
  EXPECT_TRUE(SectionStyles[20].Bold[1]);          // U71
  EXPECT_FALSE(SectionStyles[21].RasterZeig);      // U99
  EXPECT_EQ(SectionStyles[57].Colours[2], 16711680);  // BF5
  EXPECT_EQ(SectionStyles[120].KoordZeig, false);     // BGZ
  EXPECT_EQ(SectionStyles[122], TSectionStyle{});     // never loaded
  EXPECT_EQ(FillColours[0], 65280);
  EXPECT_EQ(FillColours[18], 65280);
  EXPECT_EQ(FillColours[45], 12632256);
  EXPECT_EQ(FillColours[46], 12632256);
  // The graph object colour has no number of its own here: it must equal fill entry 46, and a
  // stored entry has to change both, as the next test shows with 4242.
  EXPECT_EQ(GraphObjectColor, FillColours[46]);
  EXPECT_EQ(FillColours[47], 0);

  EXPECT_TRUE(GraphTextBold);
  EXPECT_EQ(AuxLineStyle, PenDashDot);  // code "2"
  EXPECT_EQ(AuxLineWidth, 1);
  EXPECT_EQ(MirrorLineColour, 16711680);
  EXPECT_TRUE(ReferencePointsVisible);
  EXPECT_EQ(RefPointColour, 32768);
  EXPECT_EQ(AxisNameX, "X");
  EXPECT_EQ(AxisNameY, "Y");
  EXPECT_EQ(GraphFontSize, 8);
  EXPECT_EQ(GraphFontName, "MS Sans Serif");
  EXPECT_EQ(GraphGridPenStyle, 2);
  EXPECT_EQ(GraphGridPenColor, 8421504);
  EXPECT_EQ(GraphAxisColor, 255);
  EXPECT_EQ(GraphBackColor, 16777215);
  EXPECT_EQ(ScalingType, 3);
}

TEST_F(DisplaySettingsTest, StoredValuesAndCodesAreTakenAsWritten) {
  IniWriteStr(ColIni, "U1", "Style1", "2");
  IniWriteStr(ColIni, "U1", "Style2", "3");
  IniWriteStr(ColIni, "U1", "Bold3", "1");
  IniWriteStr(ColIni, "u108", "fill", "4242");
  IniWriteStr(GlobalIni, "Graph", "Penstyle", "3");
  // 25 letters go in and the first 20, up to "t", come out: an axis name is cut, not refused.
  IniWriteStr(GlobalIni, "Graph", "XText", "abcdefghijklmnopqrstuvwxy");
  IniWriteStr(GlobalIni, "Aufloesung", "Typ", "NOTLIN-Y");
  IniWriteStr(GlobalIni, "Objekt", "HelplineBold", "1");
  // 266 is 256 + 10, so 10 is what remains.
  IniWriteStr(GlobalIni, "Graph", "Fontsize", "266");  // lowest 8 bits
  LoadDisplaySettings();
  EXPECT_EQ(SectionStyles[0].Styles[1], PenDashDot);
  EXPECT_EQ(SectionStyles[0].Styles[2], PenDot);
  EXPECT_TRUE(SectionStyles[0].Bold[3]);
  EXPECT_EQ(FillColours[46], 4242);
  EXPECT_EQ(GraphObjectColor, 4242);
  EXPECT_EQ(GraphGridPenStyle, 3);
  EXPECT_EQ(AxisNameX, "abcdefghijklmnopqrst");
  EXPECT_EQ(ScalingType, 2);
  EXPECT_EQ(AuxLineWidth, 2);
  EXPECT_EQ(GraphFontSize, 10);
}

TEST_F(DisplaySettingsTest, BadValuesTakeTheirDefaultsAndReadingGoesOn) {
  SectionStyles[0].Styles[1] = PenDot;  // a style code outside 0 to 3 keeps what is there
  IniWriteStr(ColIni, "U1", "Style1", "7");
  // A missing key and an unreadable one are both tried. Color2 of BF5 falls back to 16711680 while
  // Color3 next to it still gives 32768; "blue" in BF6 gives 0.
  ColIni->DeleteKey("BF5", "Color2");
  IniWriteStr(ColIni, "BF6", "Color1", "blue");
  IniWriteStr(ColIni, "U10", "KoordCol", "");
  ColIni->DeleteKey("U99", "Fill3");
  // Unlike the section style above, an out-of-range pen style here does not keep the old value but
  // becomes 2.
  IniWriteStr(GlobalIni, "Graph", "Penstyle", "9");
  IniWriteStr(GlobalIni, "Graph", "Fontsize", "abc");
  IniWriteStr(GlobalIni, "Aufloesung", "Typ", "standard");
  IniWriteStr(GlobalIni, "Objekt", "HelplineCol", "Error");
  GlobalIni->DeleteKey("Graph", "XText");
  IniWriteStr(GlobalIni, "Graph", "Maincolor", "123");
  LoadDisplaySettings();
  EXPECT_EQ(SectionStyles[0].Styles[1], PenDot);
  EXPECT_EQ(SectionStyles[57].Colours[2], 16711680);
  EXPECT_EQ(SectionStyles[57].Colours[3], 32768);
  EXPECT_EQ(SectionStyles[58].Colours[1], 0);
  EXPECT_EQ(SectionStyles[1].KoordCol, 0);
  EXPECT_EQ(FillColours[8], 16711680);
  EXPECT_EQ(FillColours[9], 128);  // the values after the bad one are still read
  EXPECT_EQ(GraphGridPenStyle, 2);
  EXPECT_EQ(GraphFontSize, 8);
  EXPECT_EQ(ScalingType, 3);
  EXPECT_EQ(AuxLineColour, 0);
  EXPECT_EQ(AxisNameX, "X");
  EXPECT_EQ(GraphBackColor, 123);
}

TEST_F(DisplaySettingsTest, GarbageSettingsFilesStillStartWithDefaults) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(11);
  for (const char* name : {"Global.ini", "Col.ini", "Graph.ini"}) {
    QByteArray bytes(4096, '\0');
    for (char& b : bytes) b = char(rng());
    // The leading newline ends the random last line, so [U1] starts a line of its own. The tail is
    // readable but holds bad values: a colour that is no number takes its default, while the empty
    // Fontname counts as present and gives "" instead of "MS Sans Serif".
    bytes += "\n[U1]\nColor1=\xff\xfe\nKoordZeig=yes\n[Graph]\nFontname=\n";
    ASSERT_NO_FATAL_FAILURE(Replace(name, bytes));
  }
  LoadDisplaySettings();
  EXPECT_EQ(SectionStyles[0].Colours[1], 16711680);
  EXPECT_FALSE(SectionStyles[0].KoordZeig);  // a present flag that is not a number reads false
  EXPECT_EQ(SectionStyles[121].Colours[1], 0);
  EXPECT_EQ(FillColours[46], 12632256);
  EXPECT_EQ(GraphFontName, "");
  EXPECT_EQ(ScalingType, 3);
  EXPECT_EQ(GraphGridPenColor, 8421504);
  // The damaged files were not overwritten.
  QFile col(home_.filePath("IniFiles/Col.ini"));
  ASSERT_TRUE(col.open(QIODevice::ReadOnly));
  EXPECT_GT(col.size(), 4096);
}

}  // namespace
}  // namespace kv
