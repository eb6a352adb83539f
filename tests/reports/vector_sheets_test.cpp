#include "reports/vector_sheets.h"

#include <gtest/gtest.h>

#include <QSet>

namespace kv {
namespace {

const SheetLabelRow* Find(const QList<SheetLabelRow>& rows, const char* name) {
  for (const SheetLabelRow& row : rows)
    if (row.name == QLatin1String(name)) return &row;
  return nullptr;
}

QString CaptionOf(const QList<SheetLabelRow>& rows, const char* name) {
  const SheetLabelRow* row = Find(rows, name);
  return row && row->caption ? *row->caption : QStringLiteral("<none>");
}

// The fields of a window that has calculated nothing yet: every result label shows its name.
VectorSheetFields Uncalculated(const QStringList& results) {
  VectorSheetFields f;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) f.fields.insert(QStringLiteral("Ed_%1").arg(n), QStringLiteral("%1.000").arg(n));
  for (const QString& r : results) f.results.insert(r, r.toUpper());  // the case does not matter
  return f;
}

TEST(VectorSheets, EachModeHasItsTitleAndLabelCount) {
  const struct {
    int mode;
    const char* title;
    int labels;  // the title apart
  } rows[] = {{29, "Vector product", 20},       {30, "Scalar product", 16}, {31, "Parallelepipedal product", 18},
              {32, "Vectorial projection", 16}, {33, "Triple product", 29}};
  for (const auto& row : rows) {
    EXPECT_EQ(VectorSheetTitle(row.mode), QString::fromLatin1(row.title));
    const QList<SheetLabelRow> labels = VectorSheetLabels(row.mode, {});
    EXPECT_EQ(labels.size(), row.labels) << row.mode;
    QSet<QString> names;
    for (const SheetLabelRow& l : labels) names << l.name;
    EXPECT_EQ(names.size(), labels.size()) << "each label once, mode " << row.mode;
  }
  EXPECT_EQ(VectorSheetTitle(49), "Numerical vector addition");
  EXPECT_EQ(VectorAdditionSheetLabels({}).size(), 21);
  EXPECT_TRUE(VectorSheetLabels(34, {}).isEmpty());
}

TEST(VectorSheets, VectorProductTable) {
  VectorSheetFields f = Uncalculated({"Lbl_X", "Lbl_Y", "Lbl_Z", "Lbl_A", "Lbl_Winkel"});
  QList<SheetLabelRow> rows = VectorSheetLabels(29, f);
  const QList<SheetLabelRow> expected = {
      {"QRLabel52", 120, 104, std::nullopt}, {"QRLabel53", 271, 104, std::nullopt},
      {"QRLabel54", 400, 104, std::nullopt}, {"QRLabel76", 424, 104, std::nullopt},
      {"QRLabel11", 125, 128, "a"},          {"QRLabel13", 274, 128, "b"},
      {"QRLabel14", 400, 128, "a X b"},      {"QRLabel26", 112, 162, "1.000"},
      {"QRLabel27", 112, 194, "2.000"},      {"QRLabel28", 112, 226, "3.000"},
      {"QRLabel23", 184, 194, "X"},          {"QRLabel29", 256, 162, "4.000"},
      {"QRLabel36", 256, 194, "5.000"},      {"QRLabel37", 256, 226, "6.000"},
      {"QRLabel24", 328, 194, "="},          {"QRLabel38", 408, 162, ""},
      {"QRLabel39", 408, 194, ""},           {"QRLabel40", 408, 226, ""},
      {"QRLabel58", 24, 330, "Area of the parallelogram: "},
      {"QRLabel59", 24, 362, "Angle between these vectors:"}};
  EXPECT_EQ(rows, expected);
  f.results["Lbl_X"] = "-6";
  f.results["Lbl_A"] = "25.4558 SU";
  rows = VectorSheetLabels(29, f);
  EXPECT_EQ(CaptionOf(rows, "QRLabel38"), "-6");
  EXPECT_EQ(CaptionOf(rows, "QRLabel58"), "Area of the parallelogram: 25.4558 SU");
}

TEST(VectorSheets, ResultLinesShowTheirPrefixesBeforeACalculation) {
  const struct {
    int mode;
    const char* label;
    const char* text;
  } rows[] = {{30, "QRLabel58", "Scalar product: "},
              {30, "QRLabel59", "Length 1. vector: "},
              {30, "QRLabel20", "Length 2. vector: "},
              {30, "QRLabel22", "Angle between these vectors: "},
              {31, "QRLabel58", "Parallelepipedal product a * (b x c): "},
              {31, "QRLabel59", "Volume of parallelepipedal: "},
              {31, "QRLabel20", ""},
              {32, "QRLabel38", ""},
              {33, "QRLabel41", ""},
              {33, "QRLabel46", ""}};
  const VectorSheetFields f =
      Uncalculated({"Lbl_Erg_Skalar", "Lbl_Erg_Laeng_Vek_1", "Lbl_Erg_Laeng_Vek_2", "Lbl_Erg_Winkel", "Lbl_Spat",
                    "Lbl_Vol", "Lbl_Text", "Lbl_X", "Lbl_Y", "Lbl_Z", "Lbl_X_1", "Lbl_Z_2"});
  for (const auto& row : rows)
    EXPECT_EQ(CaptionOf(VectorSheetLabels(row.mode, f), row.label), QString::fromLatin1(row.text))
        << row.mode << " " << row.label;
}

TEST(VectorSheets, ScalarProductMiddleRowAndPositions) {
  const QList<SheetLabelRow> rows = VectorSheetLabels(30, Uncalculated({}));
  EXPECT_EQ(*Find(rows, "QRLabel18"), (SheetLabelRow{"QRLabel18", 24, 194, "7.000    * "}));
  EXPECT_EQ(*Find(rows, "QRLabel27"), (SheetLabelRow{"QRLabel27", 112, 194, "2.000    * "}));
  EXPECT_EQ(*Find(rows, "QRLabel23"), (SheetLabelRow{"QRLabel23", 184, 194, "8.000    * "}));
  EXPECT_EQ(*Find(rows, "QRLabel36"), (SheetLabelRow{"QRLabel36", 256, 194, "5.000"}));
  EXPECT_EQ(CaptionOf(rows, "QRLabel26"), "1.000");
  EXPECT_EQ(Find(rows, "QRLabel20")->top - Find(rows, "QRLabel59")->top, 62);
  EXPECT_EQ(Find(rows, "QRLabel22")->top, 456);
}

TEST(VectorSheets, TheRemarkPrintsOnlyWhileShown) {
  VectorSheetFields f = Uncalculated({});
  f.results["Lbl_Text"] = "Vectors are coplanar";
  f.remarkVisible = true;
  EXPECT_EQ(CaptionOf(VectorSheetLabels(31, f), "QRLabel20"), "Vectors are coplanar");
  // A later calculation with vectors that are not coplanar hides the label; its caption stays.
  f.remarkVisible = false;
  EXPECT_EQ(CaptionOf(VectorSheetLabels(31, f), "QRLabel20"), "");
  EXPECT_EQ(*Find(VectorSheetLabels(31, f), "QRLabel38"), (SheetLabelRow{"QRLabel38", 408, 162, "9.000"}));
}

TEST(VectorSheets, ProjectionAndTripleProductColumns) {
  const VectorSheetFields f = Uncalculated({});
  QList<SheetLabelRow> rows = VectorSheetLabels(32, f);
  EXPECT_EQ(CaptionOf(rows, "QRLabel11") + CaptionOf(rows, "QRLabel13") + CaptionOf(rows, "QRLabel14"), "baba");
  EXPECT_EQ(*Find(rows, "QRLabel76"), (SheetLabelRow{"QRLabel76", 328, 194, std::nullopt}));
  EXPECT_EQ(CaptionOf(rows, "QRLabel29"), "4.000");
  rows = VectorSheetLabels(33, f);
  EXPECT_EQ(Find(rows, "QRLabel29")->left, 246);
  EXPECT_EQ(Find(rows, "QRLabel38")->left, 388);
  EXPECT_EQ(CaptionOf(rows, "QRLabel40"), "11.000");
  EXPECT_EQ(Find(rows, "QRLabel41")->left - Find(rows, "QRLabel43")->left, 5);
  EXPECT_EQ(Find(rows, "QRLabel44")->left - Find(rows, "QRLabel46")->left, 5);
  EXPECT_EQ(Find(rows, "QRLabel46")->top, 458);
  EXPECT_EQ(CaptionOf(rows, "QRLabel15"), "(a X c) X b");
  for (const char* arrow : {"QRLabel55", "QRLabel56", "QRLabel57", "QRLabel60", "QRLabel61", "QRLabel62"})
    EXPECT_EQ(Find(rows, arrow)->top, 336) << arrow;
}

TEST(VectorSheets, AdditionSheet) {
  VectorSheetFields f;
  f.fields = {{"Ed_7", "1"}, {"Ed_8", "1"}, {"Ed_1", "-1"}, {"Ed_2", "2"}, {"Ed_3", "2.500"},
              {"Ed_4", "-1"}, {"Ed_5", "3"}, {"Ed_6", "-3"}};
  f.results = {{"Lbl_X", ""}, {"Lbl_Y", ""}, {"Lbl_Z", ""},
               {"Lbl_Betrag1", "lbl_betrag1"}, {"Lbl_Betrag2", "LBL_BETRAG2"}, {"Lbl_BetragGes", "Lbl_BetragGes"}};
  f.op = "-";
  QList<SheetLabelRow> rows = VectorAdditionSheetLabels(f);
  EXPECT_EQ(*Find(rows, "QRLabel104"), (SheetLabelRow{"QRLabel104", 184, 192, "-1 * "}));
  EXPECT_EQ(*Find(rows, "QRLabel17"), (SheetLabelRow{"QRLabel17", 24, 192, "1   * "}));
  EXPECT_EQ(CaptionOf(rows, "QRLabel27"), "2.500");
  EXPECT_EQ(*Find(rows, "QRLabel52"), (SheetLabelRow{"QRLabel52", 120, 114, std::nullopt}));
  EXPECT_EQ(CaptionOf(rows, "QRLabel107"), "  =  ");
  // Before a calculation the rows show their prefixes alone, |b| above |c| above |a|.
  EXPECT_EQ(CaptionOf(rows, "QRLabel90"), "| b | = ");
  EXPECT_EQ(CaptionOf(rows, "QRLabel94"), "| c | = ");
  EXPECT_EQ(CaptionOf(rows, "QRLabel58"), "| a | = ");
  EXPECT_LT(Find(rows, "QRLabel90")->top, Find(rows, "QRLabel94")->top);
  EXPECT_LT(Find(rows, "QRLabel94")->top, Find(rows, "QRLabel58")->top);
  f.op = "+";
  f.results["Lbl_X"] = "-2";
  f.results["Lbl_Betrag2"] = "4.359";
  rows = VectorAdditionSheetLabels(f);
  EXPECT_EQ(CaptionOf(rows, "QRLabel104"), "+1 * ");
  EXPECT_EQ(CaptionOf(rows, "QRLabel89"), "-2");
  EXPECT_EQ(CaptionOf(rows, "QRLabel90"), "| b | = 4.359");
}

}  // namespace
}  // namespace kv
