#include <gtest/gtest.h>

#include "../fixture_window.h"
#include "space/intersections/plane_intersection_sheets.h"
#include "space/space_state.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class PlaneIntersectionSheetsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ResetSpaceState();
  }
  void TearDown() override {
    ResetSpaceState();
    ProgramFolderTest::TearDown();
  }
  static std::optional<SheetLabelRow> Find(const SpaceSheet& s, const char* name) {
    for (const SheetLabelRow& r : s.labels)
      if (r.name == QLatin1String(name)) return r;
    return std::nullopt;
  }
  static QString Caption(const SpaceSheet& s, const char* name) {
    const auto r = Find(s, name);
    return r && r->caption ? *r->caption : QStringLiteral("<none>");
  }
  static int Top(const SpaceSheet& s, const char* name) {
    const auto r = Find(s, name);
    return r ? r->top : -1;
  }
};

TEST_F(PlaneIntersectionSheetsTest, NormalFormSheetPrintsTheNormalFirstAndTheResultTexts) {
  FixtureWindow w("TForm58");
  w.Fields(1, {" -2", "0", "-2", "-4 ", "0", "1", "1", "2", "3", "2", "-4", "1"});
  SetCutTexts({"0.000", "2.250", "6.000", "4.000", "6.000", "16.000", QString::fromUtf8("111.745 °")});
  const SpaceSheet s = PlaneIntersectionSheet(39);
  EXPECT_EQ(s.title, "Intersection line of 2 planes in N-form");
  EXPECT_EQ(s.labels.size(), 34) << "and the title";
  EXPECT_EQ(Caption(s, "QRLabel26"), "-4");
  EXPECT_EQ(Caption(s, "QRLabel29"), "-2");
  EXPECT_EQ(Caption(s, "QRLabel41"), "2");
  EXPECT_EQ(Caption(s, "QRLabel44"), "1");
  EXPECT_EQ(Caption(s, "QRLabel79"), "2.250");
  EXPECT_EQ(Caption(s, "QRLabel82"), "16.000");
  EXPECT_EQ(Caption(s, "QRLabel73"), QString::fromUtf8("Intersection angle of the planes: 111.745 °"));
  EXPECT_EQ(Caption(s, "QRLabel52"), "<none>") << "an arrow keeps its design caption";
  EXPECT_EQ(Top(s, "QRLabel26"), 162);
  SetCutTexts({"", "", "", "", "", "", "Planes are parallel"});
  const SpaceSheet parallel = PlaneIntersectionSheet(39);
  EXPECT_EQ(Caption(parallel, "QRLabel73"), "Intersection angle of the planes: Planes are parallel");
  EXPECT_EQ(Caption(parallel, "QRLabel78"), "");
}

TEST_F(PlaneIntersectionSheetsTest, EverySheetHasItsTitleLabelsAndTops) {
  struct Case {
    int mode;
    const char* window;
    int fields;
    const char* title;
    int labels;
    int firstTop;
  };
  const Case cases[] = {
      {40, "TForm60", 18, "Intersection line of 2 planes in PD-form", 44, 162},
      {41, "TForm59", 8, "Intersection line of 2 planes in coordinate-form", 14, -1},
      {42, "TForm61", 15, "Intersection line of a plane in N-form and a plane in PD-form", 39, 162},
      {43, "TForm62", 10, "Intersection line of a plane in N-form and a plane in coord.-form", 24, 160},
      {44, "TForm63", 13, "Intersection line of a plane in PD-form and a plane in coord.-form", 29, 160},
  };
  for (const Case& c : cases) {
    FixtureWindow w(QString::fromLatin1(c.window));
    QStringList texts;
    for (int i = 1; i <= c.fields; ++i) texts << QString::number(i);
    w.Fields(1, texts);
    const SpaceSheet s = PlaneIntersectionSheet(c.mode);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(s.labels.size(), c.labels) << c.mode;
    if (c.firstTop > 0) {
      const char* first = c.mode >= 43 ? "QRLabel87" : "QRLabel26";
      EXPECT_EQ(Top(s, first), c.firstTop) << c.mode;
    }
  }
}

TEST_F(PlaneIntersectionSheetsTest, EquationLines) {
  FixtureWindow w("TForm62");
  w.Fields(1, {"1", "2", "3", "4", "5", "6", "2", "-3", "4", "5"});
  EXPECT_EQ(Caption(PlaneIntersectionSheet(43), "QRLabel90"), "Plane P2:  2 * X -3 * Y +4 * Z = 5");
  FixtureWindow two("TForm59");
  two.Fields(1, {"1", "-0", "0", "4", "0", " 1", "-2", "7"});
  const SpaceSheet s = PlaneIntersectionSheet(41);
  EXPECT_EQ(Caption(s, "QRLabel74"), "Plane P1: 1 * X -0 * Y +0 * Z = 4") << "\"-0\" holds a minus";
  EXPECT_EQ(Caption(s, "QRLabel75"), "Plane P2: 0 * X +1 * Y -2 * Z = 7");
  FixtureWindow pd("TForm63");
  pd.Fields(1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-1", "1", "4"});
  const SpaceSheet s44 = PlaneIntersectionSheet(44);
  EXPECT_EQ(Caption(s44, "QRLabel89"), "7");
  EXPECT_EQ(Caption(s44, "QRLabel90"), "Plane P2:  0 * X -1 * Y +1 * Z = 4");
}

}  // namespace
}  // namespace kv
