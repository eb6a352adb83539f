#include "tools/games/tangram.h"

#include <gtest/gtest.h>

#include "core/program_dir.h"
#include "core/scrambler.h"
#include "core/text_codec.h"

namespace kv {
namespace {

// One piece file line set: each piece given by its home place and vertices.
QStringList PiecesLines(const QList<QPair<QPoint, QList<QPoint>>>& pieces, int turn = 0) {
  QStringList lines = {QStringLiteral("pieces"), QString::number(pieces.size())};
  for (const auto& [home, points] : pieces) {
    lines << QStringLiteral("piece") << QStringLiteral("%1 %2 %3 0").arg(home.x()).arg(home.y()).arg(turn)
          << QString::number(points.size());
    for (const QPoint& p : points) lines << QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
  }
  return lines;
}

const QList<QPoint> kSquare = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};

// A field with two 4 x 4 squares and one figure: a 8 x 4 bar of both, centres at (10,10) and (14,10).
TangramField TwoSquareField() {
  TangramField field(532);
  const QStringList figure = {QStringLiteral("figures"), QStringLiteral("Two.pvv"), QStringLiteral("1"),
                              QStringLiteral("bar"), QStringLiteral("1 0 10 10 0 0"),
                              QStringLiteral("1 1 14 10 0 0")};
  EXPECT_TRUE(field.LoadFigures(figure, PiecesLines({{{5, 5}, kSquare}, {{5, 15}, kSquare}})));
  field.SelectFigure(1);
  return field;
}

// Picks piece `index` up, moves its centre to `grid` and drops it.
TangramPress Lay(TangramField& field, int index, QPoint grid) {
  field.SetSelectedPiece(index);
  field.Pieces()[index].MovePieceTo(
      grid - QPoint(field.Pieces()[index].Offset.x(), field.Pieces()[index].Offset.y()) / field.UnitSize());
  return field.Press(QPoint(), false);
}

TEST(Tangram, UnitSizeAndDividerFollowTheWidth) {
  const TangramField field(532);
  EXPECT_EQ(field.UnitSize(), 9);
  EXPECT_EQ(field.Divider(), 351);
}

TEST(Tangram, EightTurnsComeBackOnlyUpToRounding) {
  struct Case {
    QPoint vertex;
    QPoint afterEight;
  };
  for (const Case& c : {Case{{1, 0}, {1, 0}}, Case{{2, 0}, {1, 0}}, Case{{4, -1}, {4, -1}}, Case{{3, 2}, {4, 2}}}) {
    TangramPiece piece;
    piece.Points = {c.vertex};
    for (int t = 0; t < 8; ++t) piece.RotatePiece45();
    EXPECT_EQ(piece.Points.first(), c.afterEight) << c.vertex.x() << "," << c.vertex.y();
    EXPECT_EQ(piece.Turn, 0);
  }
  TangramPiece piece;
  piece.Points = {{2, 0}};
  piece.RotatePiece45();
  EXPECT_EQ(piece.Points.first(), QPoint(1, 1));  // 1.414 rounded
  // A file turn of 0 applies the eight turns.
  TangramField field(532);
  ASSERT_TRUE(field.LoadPieces(PiecesLines({{{5, 5}, {{2, 0}, {0, 1}, {-1, 0}}}})));
  EXPECT_EQ(field.Pieces()[0].Points, QList<QPoint>({{1, 0}, {0, 1}, {-1, 0}}));
}

TEST(Tangram, FlipMirrorsAtTheCentre) {
  TangramPiece piece;
  piece.Points = {{3, 1}, {5, 4}};
  piece.Center = {4, 0};
  piece.FlipPiece();
  EXPECT_EQ(piece.Points, QList<QPoint>({{5, 1}, {3, 4}}));
}

TEST(Tangram, ClassifyPoint) {
  TangramPiece piece;
  piece.Points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  piece.UpdatePixelPoints();
  struct Case {
    QPoint p;
    int result;
  };
  for (const Case& c : {Case{{0, 0}, 3}, Case{{10, 10}, 3}, Case{{5, 0}, 4}, Case{{10, 5}, 4}, Case{{5, 5}, 2},
                        Case{{15, 5}, 1}, Case{{15, 0}, 1}, Case{{-1, -1}, 1}})
    EXPECT_EQ(piece.ClassifyPointInPiece(c.p), c.result) << c.p.x() << "," << c.p.y();
}

TEST(Tangram, Segments) {
  EXPECT_EQ(SlopeCode({{0, 0}, {0, 5}}), 10000000000LL);
  EXPECT_EQ(SlopeCode({{0, 0}, {4, 2}}), 5);
  EXPECT_EQ(SlopeCode({{0, 0}, {-4, -2}}), 5);
  struct Case {
    TangramSegment a, b;
    bool meet, touching, parallel, overlap;
  };
  for (const Case& c : {Case{{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true, false, false, true},  // crossing
                        Case{{{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, true, true, true, true},      // collinear
                        Case{{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, true, true, true, false},    // end to end
                        Case{{{0, 0}, {10, 0}}, {{5, 0}, {5, 8}}, true, true, false, true},      // a T
                        Case{{{0, 0}, {10, 0}}, {{0, 2}, {10, 4}}, false, false, false, true}}) {
    const SegmentMeeting m = SegmentsMeet(c.a, c.b);
    EXPECT_EQ(m.meet, c.meet);
    if (!m.meet) continue;
    EXPECT_EQ(m.touching, c.touching);
    EXPECT_EQ(m.parallel, c.parallel);
    if (c.parallel) {
      EXPECT_EQ(CollinearOverlap(c.a, c.b), c.overlap);
    }
  }
}

TEST(Tangram, APressOnTheOutlineDoesNotPickUp) {
  TangramField field = TwoSquareField();
  const TangramPiece& home = field.Pieces()[0];
  EXPECT_EQ(field.Press(home.PixelPoints[0], false), TangramPress::Nothing);
  EXPECT_EQ(field.Press((home.PixelPoints[0] + home.PixelPoints[1]) / 2, false), TangramPress::Nothing);
  EXPECT_EQ(field.Press(home.PixelCenter, true), TangramPress::PickedUp);
  EXPECT_EQ(field.SelectedPiece(), 0);
  EXPECT_EQ(field.Pieces()[0].Turn, 1);  // the right button turns at once
}

TEST(Tangram, EdgeToEdgeIsAcceptedCrossingIsRefused) {
  TangramField field = TwoSquareField();
  EXPECT_EQ(Lay(field, 0, {10, 10}), TangramPress::Dropped);
  // Half across the first square: edges cross, the drop is refused and the piece stays selected.
  EXPECT_EQ(Lay(field, 1, {12, 11}), TangramPress::Refused);
  EXPECT_EQ(field.SelectedPiece(), 1);
  // On top of it: more than one shared edge.
  EXPECT_EQ(Lay(field, 1, {10, 10}), TangramPress::Refused);
  EXPECT_EQ(Lay(field, 1, {14, 10}), TangramPress::Solved);
  EXPECT_EQ(field.PlacedCount(), 2);
}

TEST(Tangram, OutsideTheOutlineRefusedOrSentHome) {
  TangramField field = TwoSquareField();
  EXPECT_EQ(Lay(field, 0, {30, 30}), TangramPress::Refused);
  const QPoint home = field.HomePieces()[0].PixelCenter;
  EXPECT_EQ(Lay(field, 0, home / field.UnitSize() + QPoint(1, 0)), TangramPress::ReturnedHome);
  EXPECT_EQ(field.Pieces()[0].PixelCenter, home);
  EXPECT_EQ(field.SelectedPiece(), -1);
}

TEST(Tangram, TheSelectedPieceFollowsTheMouseInGridSteps) {
  TangramField field = TwoSquareField();
  const QPoint c = field.Pieces()[0].PixelCenter;
  ASSERT_EQ(field.Press(c, false), TangramPress::PickedUp);
  EXPECT_FALSE(field.Move(c + QPoint(9, -9)));
  EXPECT_TRUE(field.Move(c + QPoint(-30, 10)));
  EXPECT_EQ(field.Pieces()[0].PixelCenter, c + QPoint(-27, 9));
}

TEST(Tangram, AfterTheSolutionPlacedPiecesAreCounted) {
  TangramField field = TwoSquareField();
  field.ShowSolution();
  EXPECT_EQ(field.PlacedCount(), 2);
  EXPECT_EQ(field.Pieces()[1].PixelCenter, QPoint(14 * 9, 10 * 9));
  ASSERT_EQ(field.Press(field.Pieces()[1].PixelCenter, false), TangramPress::PickedUp);
  EXPECT_EQ(field.PlacedCount(), 1);
  EXPECT_EQ(field.Press(QPoint(), false), TangramPress::Solved);
}

TEST(Tangram, MalformedFilesChangeNothing) {
  TangramField field = TwoSquareField();
  for (const QStringList& bad : {QStringList{}, QStringList{"x", "two"}, QStringList{"x", "1", "p", "0 0 0 0", "6"},
                                 QStringList{"x", "1", "p", "0 0 0 0", "3", "1 1", "2 2"}})
    EXPECT_FALSE(field.LoadPieces(bad));
  EXPECT_FALSE(field.LoadFigures({"f", "Two.pvv", "1", "h", "1 12 0 0 0 0", "1 0 0 0 0 0"},
                                 PiecesLines({{{5, 5}, kSquare}, {{5, 15}, kSquare}})));
  EXPECT_EQ(field.PieceCount(), 2);
  EXPECT_EQ(field.FigureCount(), 1);
}

TEST(Tangram, FigureStepsWrap) {
  TangramField field(532);
  const QStringList figure = {"f", "Two.pvv", "3", "a", "1 0 10 10 0 0", "0 0 0 0 0 0", "b", "1 0 10 10 0 0",
                              "1 1 14 10 0 0", "c", "0 0 0 0 0 0", "1 1 10 10 0 0"};
  ASSERT_TRUE(field.LoadFigures(figure, PiecesLines({{{5, 5}, kSquare}, {{5, 15}, kSquare}})));
  EXPECT_EQ(field.SelectFigure(1), 1);
  EXPECT_EQ(field.Targets().size(), 1);
  EXPECT_FALSE(field.Pieces()[1].Shown);
  EXPECT_EQ(field.SelectFigure(4), 1);
  EXPECT_EQ(field.SelectFigure(0), 3);
  EXPECT_FALSE(field.Pieces()[0].Shown);
  EXPECT_EQ(field.HomePieces()[1].Color, clRed);
}

// ---- The shipped lists --------------------------------------------------------------------------------

QStringList SourceLines(const QString& name) {
  QStringList lines;
  EXPECT_TRUE(ReadTextFile(QStringLiteral(KV_LIST_SOURCES "/") + name, lines)) << name.toStdString();
  return lines;
}

QByteArray ShippedBytes(const QString& name) {
  QByteArray bytes;
  EXPECT_TRUE(ReadTextFileBytes(InstalledDataDir() + QStringLiteral("/Lists/") + name, bytes)) << name.toStdString();
  return bytes;
}

TEST(TangramLists, TheShippedFilesAreTheEncodedSources) {
  for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr", "Soft.pvv", "Tang.pvv"}) {
    const QByteArray shipped = ShippedBytes(QString::fromLatin1(name));
    const QStringList decoded = DecodeScrambledList(shipped);
    EXPECT_EQ(decoded, SourceLines(QString::fromLatin1(name))) << name;
    EXPECT_EQ(EncodeScrambledList(decoded), shipped) << name;
  }
}

TEST(TangramLists, EveryFigureCanBeLaidCompletely) {
  for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr"}) {
    const QStringList figures = DecodeScrambledList(ShippedBytes(QString::fromLatin1(name)));
    const QString piecesName = TangramField::PiecesFileName(figures);
    TangramField field(532);
    ASSERT_TRUE(field.LoadFigures(figures, DecodeScrambledList(ShippedBytes(piecesName)))) << name;
    EXPECT_EQ(field.PieceCount(), 7);
    EXPECT_GE(field.FigureCount(), 6) << name;
    for (int n = 1; n <= field.FigureCount(); ++n) {
      field.SelectFigure(n);
      const qsizetype targets = field.Targets().size();
      ASSERT_GT(targets, 0);
      int placed = 0;
      for (int i = 0; i < field.PieceCount(); ++i) {
        if (!field.Figures()[n - 1][i].Used) continue;
        field.SetSelectedPiece(i);
        field.PlaceAsTarget(i, field.Pieces()[i]);
        ++placed;
        EXPECT_EQ(field.Press(QPoint(), false), placed == targets ? TangramPress::Solved : TangramPress::Dropped)
            << name << " figure " << n << " piece " << i;
      }
      for (const TangramPiece& t : field.Targets())
        for (const QPoint& p : t.PixelPoints) EXPECT_LT(p.x(), field.Divider()) << name << " figure " << n;
    }
  }
}

}  // namespace
}  // namespace kv
