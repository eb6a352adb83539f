/*
 * Checks the row list of series objects (lines, arrows, polylines, polygons, points) and the text
 * files its rows are kept in. Rows go in as coordinate texts, and Add and Replace either store
 * them or return an InputRefusal that tests true and carries a message number and an argument.
 * Stored rows then leave as display lines, as numbers in an ObjectRecord or as column lists for a
 * point-list file, and the round-trip tests bring them back from the latter two. The global
 * DecimalComma decides which separator the texts read from a file get, so the fixture sets it to
 * false and restores it afterwards.
 */
#include "objects2d/dialogs/series_rows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/decimal_separator.h"
#include "objects2d/files/point_list_files.h"

namespace kv {
namespace {

class SeriesRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = oldComma_; }
  static const SeriesMember& M(Kind kind) { return *FindSeriesMember(kind); }
  // Creates the parent folders of the path but ignores whether that worked; the failed-save test
  // depends on this.
  QString Home(const QString& rel) const {
    QDir().mkpath(QFileInfo(dir_.filePath(rel)).path());
    return dir_.filePath(rel);
  }
  void Put(const QString& rel, const QByteArray& bytes) {
    QFile f(Home(rel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray Bytes(const QString& rel) const {
    QFile f(dir_.filePath(rel));
    // The marker text keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

 private:
  QTemporaryDir dir_;
  bool oldComma_ = false;
};

struct AddCase {
  Kind kind;
  QList<QStringList> rows;  // added in order; the last is the one tested
  // 0 means the last row is accepted.
  int message;
  const char* argument;
};

TEST_F(SeriesRowsTest, AddRefusesWhatTheKindCannotHold) {
  // 205 rejects a degenerate row: a segment whose two ends coincide, or a polyline or polygon
  // vertex equal to its neighbour. 206 rejects a duplicate of a stored row. A polygon may come
  // back to (1.000 | 2.000) after another vertex, while a point set refuses the same three rows
  // because there the comparison is not limited to neighbours.
  const AddCase cases[] = {
      {Kind::LFO, {{"1.000", "2.000", "1.000", "2.000"}}, 205, "no line"},
      {Kind::PFO, {{"1.000", "2.000", "1.000", "2.000"}}, 205, "no arrow"},
      {Kind::LFO, {{"2.000", "2.000", "5.000", "7.000"}}, 0, ""},
      {Kind::LFO,
       {{"1.000", "2.000", "3.000", "4.000"}, {"1.000", "2.000", "3.000", "4.000"}},
       206,
       "Line through points Pa(1.000/2.000) and  Pb(3.000/4.000)"},
      {Kind::PFO,
       {{"1.000", "2.000", "3.000", "4.000"}, {"1.000", "2.000", "3.000", "4.000"}},
       206,
       "Arrow through points Pa(1.000/2.000) and  Pb(3.000/4.000)"},
      {Kind::POL, {{"1.000", "2.000"}, {"1.000", "2.000"}}, 205, "no polyline"},
      {Kind::PLY, {{"1.000", "2.000"}, {"1.000", "2.000"}}, 205, "no polygon"},
      {Kind::PLY, {{"1.000", "2.000"}, {"3.000", "2.000"}, {"1.000", "2.000"}}, 0, ""},
      {Kind::PUF, {{"1.000", "2.000"}, {"3.000", "2.000"}, {"1.000", "2.000"}}, 206, "Point P(1.000/2.000)"},
      {Kind::POL, {{"1.5", "2"}, {"1.500", "2.000"}}, 0, ""},  // texts, not numbers, are compared
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.argument);
    SeriesRows rows(M(c.kind));
    // The rows before the last are preparation and must all be accepted, otherwise the refusal
    // tested below would have another cause.
    for (qsizetype k = 0; k + 1 < c.rows.size(); ++k) ASSERT_FALSE(rows.Add(c.rows[k]));
    const InputRefusal refusal = rows.Add(c.rows.last());
    EXPECT_EQ(refusal.message, c.message);
    EXPECT_EQ(refusal.argument, QString::fromUtf8(c.argument));
    // A refused row is not stored, so the count stays one below the rows offered.
    EXPECT_EQ(rows.Count(), c.rows.size() - (c.message ? 1 : 0));
  }
}

TEST_F(SeriesRowsTest, RowLinesReplaceAndDelete) {
  SeriesRows lines(M(Kind::LFO));
  ASSERT_FALSE(lines.Add({"1.000", "2.000", "3.000", "4.000"}));
  EXPECT_EQ(lines.Lines()[0], "Line from P0 : (1.000 | 2.000)\t   to P1:  (3.000 | 4.000)");
  // The duplicate search does not skip the row being replaced, so confirming a line unchanged
  // counts as a repetition of itself.
  EXPECT_EQ(lines.Replace(0, {"1.000", "2.000", "3.000", "4.000"}).message, 206);  // its own values
  SeriesRows arrows(M(Kind::PFO));
  ASSERT_FALSE(arrows.Add({"1.000", "2.000", "3.000", "4.000"}));
  EXPECT_EQ(arrows.Replace(0, {"1.000", "2.000", "3.000", "4.000"}).argument,
            "Arrow through points Pa(1.000/2.000) and  Pb(3.000/4.000)");
  EXPECT_EQ(arrows.Replace(0, {"1.000", "2.000", "1.000", "2.000"}).argument, "no arrow");

  SeriesRows poly(M(Kind::POL));
  for (const QStringList& p : QList<QStringList>{{"0.000", "0.000"}, {"1.000", "0.000"}, {"2.000", "0.000"}})
    ASSERT_FALSE(poly.Add(p));
  EXPECT_EQ(poly.Replace(1, {"0.000", "0.000"}).message, 205);  // equal to the row before
  EXPECT_EQ(poly.Replace(0, {"1.000", "0.000"}).message, 205);  // row 0 compares with row 1
  EXPECT_FALSE(poly.Replace(2, {"5.000", "5.000"}));
  EXPECT_EQ(poly.Lines()[2], " P2 : (5.000 | 5.000)");
  // Delete returns the index of a row that still exists, or -1 once the list is empty. Three rows
  // minus row 0 gives 0; deleting row 1 of the remaining two falls back to 0; deleting the last
  // one gives -1. The display lines are numbered anew, so the former P1 becomes P0.
  EXPECT_EQ(poly.Delete(0), 0);
  EXPECT_EQ(poly.Lines(), (QStringList{" P0 : (1.000 | 0.000)", " P1 : (5.000 | 5.000)"}));
  EXPECT_EQ(poly.Delete(1), 0);
  EXPECT_EQ(poly.Delete(0), -1);
  EXPECT_EQ(poly.CheckMinimum().message, 170);
  EXPECT_EQ(poly.CheckMinimum().argument, "polyline");
}

TEST_F(SeriesRowsTest, TheHundredAndSecondRowIsRefused) {
  SeriesRows points(M(Kind::PUF));
  // A point set refuses duplicates, so each row gets its own x. For the same reason the surplus
  // row uses -1: it is a new point and can fail on the row limit alone.
  for (int k = 0; k < kSeriesRowLimit; ++k) ASSERT_FALSE(points.Add({QString::number(k), "0"}));
  const InputRefusal refusal = points.Add({"-1", "0"});
  EXPECT_EQ(refusal.message, -1);
  EXPECT_TRUE(refusal.argument.contains("101"));
  EXPECT_EQ(points.Count(), kSeriesRowLimit);
}

TEST_F(SeriesRowsTest, RecordRoundTripAndChangeTest) {
  SeriesRows rows(M(Kind::PFO));
  ASSERT_FALSE(rows.Add({"1.500", "2.000", "3.000", "4.000"}));
  ASSERT_FALSE(rows.Add({"-1.000", "0.000", "0.000", "1.000"}));
  ObjectRecord r(RecordType::TPfeilfolge);
  rows.WriteRecord(r);
  // The record keeps the last index, not the count: two arrows give 1. The grips asserted below
  // take the start and the end of arrow 0.
  EXPECT_EQ(r.Get(TPfeilfolge::LastIndex), 1);
  EXPECT_EQ(r.Get(TPfeilfolge::EndY, 1), 1.0);
  EXPECT_EQ(r.Get(TPfeilfolge::CentreGripX), 1.5);
  EXPECT_EQ(r.Get(TPfeilfolge::EndGripX, 0), 3.0);
  const QList<QStringList> opening = SeriesRows::OpeningTexts(M(Kind::PFO), r);
  SeriesRows edited(M(Kind::PFO));
  edited.LoadRecord(r);
  // Numbers from a record become their shortest text, so the typed "1.500" returns as "1.5"; the
  // display line still shows three decimals.
  EXPECT_EQ(edited.ColumnLists()[0], (QStringList{"1.5", "-1"}));
  EXPECT_EQ(edited.Lines()[0], "Arrow from P0 : (1.500 | 2.000)\t   to P1:  (3.000 | 4.000)");
  EXPECT_FALSE(edited.DiffersFrom(opening));
  edited.Delete(1);
  EXPECT_TRUE(edited.DiffersFrom(opening));
  edited.WriteRecord(r);
  EXPECT_EQ(r.Get(TPfeilfolge::LastIndex), 0);  // the arrays past the count keep their values
  EXPECT_EQ(r.Get(TPfeilfolge::StartX, 1), -1.0);
}

TEST_F(SeriesRowsTest, PolylineFileBytesAndReopening) {
  SeriesRows rows(M(Kind::POL));
  ASSERT_FALSE(rows.Add({"1.000", "2.000"}));
  ASSERT_FALSE(rows.Add({"3.500", "-4.000"}));
  ASSERT_TRUE(WritePointListFile(Home("Objects/a.oby"), rows.ColumnLists(), true));
  EXPECT_EQ(Bytes("Objects/a.oby"), QByteArray(" 1.000 2.000 \r\n 3.500 -4.000 \r\n"));
  QList<QStringList> read;
  QString error;
  ASSERT_TRUE(ReadPointListFile(Home("Objects/a.oby"), 2, false, read, &error));
  SeriesRows reopened(M(Kind::POL));
  reopened.SetRows(read);
  // The reader returns columns, {1.000, 3.500} and {2.000, -4.000}, and SetRows expects them that
  // way. Mistaken for rows, they would show P0 as (1.000 | 3.500).
  EXPECT_EQ(reopened.Lines(), (QStringList{" P0 : (1.000 | 2.000)", " P1 : (3.500 | -4.000)"}));
}

TEST_F(SeriesRowsTest, FilesReadWithEitherSeparator) {
  // Mixes both decimal separators, an empty line between the rows and two kinds of line end. The
  // separator is rewritten to the current setting, but a text such as 8E1 stays as written.
  Put("Objects/c.obl", " 1,250 -2,000 3 4 \r\n\r\n 5.5 6 7 8E1 \n");
  for (bool comma : {false, true}) {
    DecimalComma = comma;
    QList<QStringList> read;
    ASSERT_TRUE(ReadPointListFile(Home("Objects/c.obl"), 4, true, read, nullptr));
    const QString sep = comma ? "," : ".";
    EXPECT_EQ(read[0], (QStringList{"1" + sep + "250", "5" + sep + "5"}));
    EXPECT_EQ(read[3], (QStringList{"4", "8E1"}));
  }
}

TEST_F(SeriesRowsTest, MalformedFilesAreRefusedWhole) {
  QByteArray many;
  // The bound is inclusive, which gives one row more than the limit.
  for (int k = 0; k <= kSeriesRowLimit; ++k) many += " " + QByteArray::number(k) + " 0 \r\n";
  const struct {
    const char* what;
    QByteArray bytes;
    int columns;
    bool segments;
    const char* says;
  } cases[] = {
      {"too few", " 1 2 \r\n 3 \r\n", 2, false, "Line 2"},
      {"too many", " 1 2 3 \r\n", 2, false, "Line 1"},
      {"no number", " 1 2 \r\n 1.2.3 4 \r\n", 2, false, "1.2.3"},
      {"lone sign", " - 2 \r\n", 2, false, "no number"},
      {"equal ends", " 1 2 3 4 \r\n 1 2 1 2 \r\n", 4, true, "Line 2"},
      {"rows", many, 2, false, "101"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put("Objects/bad.obn", c.bytes);
    // The caller's list must survive a refusal untouched, even where the first line was valid and
    // the second was not.
    QList<QStringList> read = {{"kept"}, {"kept"}};
    QString error;
    EXPECT_FALSE(ReadPointListFile(Home("Objects/bad.obn"), c.columns, c.segments, read, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
    EXPECT_EQ(read[0], QStringList{"kept"});
  }
  QString error;
  QList<QStringList> read;
  EXPECT_FALSE(ReadPointListFile(Home("Objects/missing.obn"), 2, false, read, &error));
  EXPECT_EQ(error, QStringLiteral("The file ") + QDir::toNativeSeparators(Home("Objects/missing.obn")) +
                       QStringLiteral(" is damaged or missing !"));
}

TEST_F(SeriesRowsTest, AFailedSaveIsReported) {
  Put("Objects/keep.obn", " 9 9 \r\n");
  // keep.obn is a file, so no folder of that name can be created and the file inside it cannot be
  // opened for writing.
  EXPECT_FALSE(WritePointListFile(Home("Objects/keep.obn/inner.obn"), {{"1"}, {"2"}}, true));
  EXPECT_EQ(Bytes("Objects/keep.obn"), QByteArray(" 9 9 \r\n"));
}

}  // namespace
}  // namespace kv
