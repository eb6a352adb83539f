#include <gtest/gtest.h>

#include <QApplication>

#include "fixture_window.h"
#include "reports/table_reports.h"
#include "space/space_reports.h"
#include "space/space_state.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

using testing_support::ScopedPreviewHook;

class SpaceSheetsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    RegisterSpaceReports();
  }

  // A point dialog that has calculated (or not).
  static void PointDialog(FixtureWindow& d, bool calculated) {
    d.Fields(1, {" 1", "2 ", "8"});
    d.Label("Lbl_Ergebnis", calculated ? "Distance is: " : "Lbl_Ergebnis");
    d.Label("Lbl_Wert", calculated ? "d = 5.000" : "Lbl_Wert");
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
  static bool HasArrows(const SpaceSheet& s) {
    for (const char* a : {"QRLabel52", "QRLabel53", "QRLabel54"})
      if (Find(s, a)) return true;
    return false;
  }
  // The texts of the sheet that the report window prints for `mode`.
  static QHash<QString, QString> Printed(int mode) {
    QHash<QString, QString> texts;
    ScopedPreviewHook hook([&](Report& report) {
      const ReportDocument doc = report.Run();
      if (!doc.pages.empty())
        for (const PlacedText& t : doc.pages[0].texts) texts.insert(t.itemName, t.text);
    });
    PreviewPrintMode(quint8(mode));
    testing_support::DeletePendingWindows();
    return texts;
  }
};

TEST_F(SpaceSheetsTest, CoordinateEquation) {
  EXPECT_EQ(CoordinateEquationText("2", "-3", "4", "5"), "2 * X -3 * Y +4 * Z = 5");
  EXPECT_EQ(CoordinateEquationText(" 2.000", " -3.000", " 4.000", " 5.000"), "2.000 * X -3.000 * Y +4.000 * Z = 5.000");
  EXPECT_EQ(CoordinateEquationText("-1", "0", "-0", "0"), "-1 * X +0 * Y -0 * Z = 0");
}

TEST_F(SpaceSheetsTest, PointSheetLayoutsByTheOpener) {
  struct Case {
    const char* opener;
    int fields;
    const char* title;
    bool arrows;
    const char* resultLabel;
    const char* firstColumnTop;  // the caption of QRLabel26
  };
  const Case cases[] = {
      {"TForm44", 6, "Distance of a point to straight line in PD-form", true, "QRLabel58", "v1"},
      {"TForm46", 9, "Distance of a point to straight line in 2P-form", false, "QRLabel58", "v4"},
      {"TForm47", 9, "Distance of a point to a plane in PD-form", true, "QRLabel66", "v1"},
      {"TForm48", 9, "Distance of a point to a plane in 3P-form", false, "QRLabel66", "v1"},
      {"TForm56", 6, "Distance of a point to a plane in N-form", true, "QRLabel66", "v4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    FixtureWindow opener(QString::fromLatin1(c.opener));
    for (int i = 1; i <= c.fields; ++i) opener.Field(QStringLiteral("Ed_%1").arg(i), QStringLiteral(" v%1 ").arg(i));
    FixtureWindow dialog("TForm45");
    PointDialog(dialog, true);
    const SpaceSheet s = PointDistanceSheet();
    EXPECT_EQ(s.title.value_or(""), c.title);
    EXPECT_EQ(HasArrows(s), c.arrows);
    EXPECT_EQ(Caption(s, c.resultLabel), "Distance is: d = 5.000");
    EXPECT_EQ(Caption(s, "QRLabel26"), c.firstColumnTop) << "fields print trimmed";
  }
}

TEST_F(SpaceSheetsTest, PointSheetOfTheCoordinateFormAndBeforeACalculation) {
  FixtureWindow opener("TForm64");
  opener.Fields(1, {"2", "-3", "4", "5"});
  FixtureWindow dialog("TForm45");
  PointDialog(dialog, false);
  const SpaceSheet s = PointDistanceSheet();
  EXPECT_EQ(s.title.value_or(""), "Distance of a point to a plane in coordinate-form");
  EXPECT_EQ(Caption(s, "QRLabel11"), "2 * X -3 * Y +4 * Z = 5");
  EXPECT_EQ(Caption(s, "QRLabel26"), "1");
  EXPECT_EQ(Caption(s, "QRLabel27"), "2");
  EXPECT_EQ(Caption(s, "QRLabel58"), "") << "nothing calculated: an empty result line";
  EXPECT_EQ(s.labels.size() + 1, 8u);
  const QHash<QString, QString> printed = Printed(kPointDistancePrintMode);
  EXPECT_EQ(printed.value("QRLabel21"), "Distance of a point to a plane in coordinate-form");
  EXPECT_EQ(printed.value("QRLabel11"), "2 * X -3 * Y +4 * Z = 5");
}

TEST_F(SpaceSheetsTest, LinePlaneSheets) {
  FixtureWindow dialog("TForm52");
  dialog.Fields(1, {"1", "2", "3", "4", "5", "6"});
  dialog.Label("Lbl_Links_Ergebnis", "Distance is: ");
  dialog.Label("Lbl_Ergebnis", "d = 3.771");
  dialog.Label("Lbl_Links_SP", "Lbl_Links_SP");
  dialog.Label("Lbl_SP", "Lbl_SP");
  dialog.Label("Lbl_Links_SW", "Lbl_Links_SW");
  dialog.Label("Lbl_SW", "Lbl_SW");
  {
    FixtureWindow opener("TForm47");
    opener.Fields(1, {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"});
    SubDialogOpCode = 11;
    EXPECT_EQ(LinePlaneSheet().title.value_or(""), "Intersection point of a line in PD-form and a plane in PD-form");
    SubDialogOpCode = 9;
    const SpaceSheet s = LinePlaneSheet();
    EXPECT_EQ(s.title.value_or(""), "Distance of a line in PD-form to a plane in PD-form");
    EXPECT_EQ(s.labels.size() + 1, 31u);
    EXPECT_EQ(Caption(s, "QRLabel66"), "Distance is: d = 3.771");
    EXPECT_EQ(Caption(s, "QRLabel67"), "");
    EXPECT_EQ(Caption(s, "QRLabel68"), "");
    EXPECT_EQ(Caption(s, "QRLabel44"), "4");
    SubDialogOpCode = 13;
    EXPECT_FALSE(LinePlaneSheet().title) << "a code outside the pairs leaves the title";
  }
  {
    FixtureWindow opener("TForm48");
    opener.Fields(1, {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"});
    SubDialogOpCode = 17;
    const SpaceSheet s = LinePlaneSheet();
    EXPECT_EQ(s.labels.size() + 1, 28u);
    EXPECT_FALSE(HasArrows(s));
    EXPECT_EQ(Caption(s, "QRLabel14"), "P3");
  }
  {
    FixtureWindow opener("TForm56");
    opener.Fields(1, {"r1", "r2", "r3", "n1", "n2", "n3"});
    SubDialogOpCode = 27;
    const SpaceSheet s = LinePlaneSheet();
    EXPECT_EQ(s.title.value_or(""), "Intersection point of a line in PD-form and a plane in N-form");
    EXPECT_EQ(s.labels.size() + 1, 26u);
    EXPECT_EQ(Caption(s, "QRLabel11"), "n");
    EXPECT_EQ(Caption(s, "QRLabel26"), "n1") << "n in the first column";
    EXPECT_EQ(Caption(s, "QRLabel29"), "r1");
  }
  {
    FixtureWindow opener("TForm64");
    opener.Fields(1, {"2", "-3", "4", "5"});
    SubDialogOpCode = 37;
    const SpaceSheet s = LinePlaneSheet();
    EXPECT_EQ(s.labels.size() + 1, 17u);
    EXPECT_EQ(Caption(s, "QRLabel11"), "2 * X -3 * Y +4 * Z = 5");
    EXPECT_EQ(Find(s, "QRLabel66")->top, 390);
    const QHash<QString, QString> printed = Printed(kLinePlanePrintMode);
    EXPECT_EQ(printed.value("QRLabel21"), "Distance of a line in PD-form to a plane in coord.-form");
    EXPECT_EQ(printed.value("QRLabel66"), "Distance is: d = 3.771");
  }
  EXPECT_TRUE(LinePlaneSheet().labels.isEmpty()) << "no plane window: the title alone";
}

TEST_F(SpaceSheetsTest, PlaneDetailsSheet) {
  FixtureWindow details("TForm65");
  for (const char* name : {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z", "Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z", "Lbl_C_X", "Lbl_C_Y",
                           "Lbl_C_Z", "Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_X3", "Lbl_Y3",
                           "Lbl_Z3", "Lbl_NX", "Lbl_NY", "Lbl_NZ", "Lbl_Formel", "Lbl_SX", "Lbl_SY", "Lbl_SZ",
                           "Lbl_Ursprung"})
    details.Label(QString::fromLatin1(name), QString::fromLatin1(name).mid(4));
  const SpaceSheet s = PlaneDetailsSheet();
  EXPECT_EQ(s.title.value_or(""), " Plane");
  EXPECT_EQ(s.labels.size() + 1, 35u);
  EXPECT_EQ(Caption(s, "QRLabel74"), "3-Point-Form: P1 (A_X/A_Y/A_Z)  P2 (B_X/B_Y/B_Z)  P3 (C_X/C_Y/C_Z)");
  EXPECT_EQ(Caption(s, "QRLabel41"), "NX");
  EXPECT_EQ(Caption(s, "QRLabel44"), "X1");
  EXPECT_EQ(Caption(s, "QRLabel66"), "Coordinate-form of this plane: Formel");
  EXPECT_EQ(Caption(s, "QRLabel73"), "Distance from origin: Ursprung");
  EXPECT_EQ(Printed(kPlaneDetailsPrintMode).value("QRLabel21"), " Plane");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A line operand dialog that has found an intersection point.
void LineDialog(FixtureWindow& d, int firstField) {
  d.Fields(firstField, {"1", "2", "1", "1", "0", "2"});
  d.Label("Lbl_Links_Ergebnis", "");
  d.Label("Lbl_Ergebnis", "");
  d.Label("Lbl_Links_SP", "Intersection point IP: ");
  d.Label("Lbl_SP", "(1/0/0)");
  d.Label("Lbl_Links_SW", "Intersection angle: ");
  d.Label("Lbl_SW", "135 °");
}

TEST_F(SpaceSheetsTest, ThePointLineStandsAloneOnlyWhereTheLayoutSaysSo) {
  struct Case {
    const char* opener;
    const char* dialog;
    SpaceSheet (*sheet)();
    const char* title;
    const char* pointLine;
  };
  const Case cases[] = {
      {"TForm44", "TForm49", TwoPointLineOperandSheet, "Distance of a line in PD-form to a line in 2P-form", "(1/0/0)"},
      {"TForm46", "TForm49", TwoPointLineOperandSheet, "Distance of a line in 2P-form to a line in 2P-form",
       "Intersection point IP: (1/0/0)"},
      {"TForm44", "TForm50", PointDirectionLineOperandSheet, "Distance of a line in PD-form to a line in PD-form",
       "Intersection point IP: (1/0/0)"},
      {"TForm46", "TForm50", PointDirectionLineOperandSheet, "Distance of a line in PD-form to a line in 2P-form",
       "(1/0/0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + " " + c.dialog);
    FixtureWindow opener(QString::fromLatin1(c.opener));
    opener.Fields(1, {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"});
    FixtureWindow dialog(QString::fromLatin1(c.dialog));
    LineDialog(dialog, QLatin1String(c.dialog) == QLatin1String("TForm49") ? 4 : 1);
    const SpaceSheet s = c.sheet();
    EXPECT_EQ(s.title.value_or(""), c.title);
    QHash<QString, QString> captions;
    for (const SheetLabelRow& r : s.labels)
      if (r.caption) captions.insert(r.name, *r.caption);
    EXPECT_EQ(captions.value("QRLabel67"), c.pointLine);
    EXPECT_EQ(captions.value("QRLabel66"), "");
    EXPECT_EQ(captions.value("QRLabel68"), "Intersection angle: 135 °");
  }
}

TEST_F(SpaceSheetsTest, TheCoordinateFormPrintsOneEquation) {
  FixtureWindow opener("TForm64");
  opener.Fields(1, {"0", "2", "0", "4"});
  FixtureWindow dialog("TForm49");
  LineDialog(dialog, 4);
  SubDialogOpCode = 38;
  SpaceSheet s = TwoPointLineOperandSheet();
  EXPECT_EQ(s.title.value_or(""), "Distance of a line in 2P-form to a plane in Coord.-form");
  QHash<QString, QString> captions;
  for (const SheetLabelRow& r : s.labels)
    if (r.caption) captions.insert(r.name, *r.caption);
  EXPECT_EQ(captions.value("QRLabel11"), "0 * X +2 * Y +0 * Z = 4");
  EXPECT_FALSE(captions.contains("QRLabel26")) << "no plane columns";
  EXPECT_EQ(captions.value("QRLabel41"), "1");
  EXPECT_EQ(s.labels.size() + 1, 15u);
  SubDialogOpCode = 40;
  EXPECT_EQ(TwoPointLineOperandSheet().title.value_or(""),
            "Intersection point of a line in 2P-form and a plane in Coord.-form");
}

}  // namespace
}  // namespace kv
