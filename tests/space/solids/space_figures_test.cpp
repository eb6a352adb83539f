#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "space/solids/space_figures.h"

namespace kv {
namespace {

using Outcome = FigureMeasures::Outcome;

struct Pt {
  double x, y, z;
};

FigureTexts Texts(std::initializer_list<Pt> rows) {
  FigureTexts t;
  t.fill(QStringLiteral("0"));
  int r = 0;
  for (const Pt& p : rows) {
    t[std::size_t(3 * r)] = QString::number(p.x, 'f', 3);
    t[std::size_t(3 * r + 1)] = QString::number(p.y, 'f', 3);
    t[std::size_t(3 * r + 2)] = QString::number(p.z, 'f', 3);
    ++r;
  }
  return t;
}

// The line that starts with `label`; empty when there is none.
QString LineOf(const QStringList& lines, const QString& label) {
  for (const QString& l : lines)
    if (l.startsWith(label)) return l;
  return {};
}

// The numbers of a line, in order.
std::vector<double> Numbers(const QString& line) {
  static const QRegularExpression number(QStringLiteral("-?\\d+\\.\\d+"));
  std::vector<double> values;
  for (auto it = number.globalMatch(line); it.hasNext();) values.push_back(it.next().captured().toDouble());
  return values;
}

double Value(const QStringList& lines, const QString& label) {
  const std::vector<double> v = Numbers(LineOf(lines, label));
  EXPECT_EQ(v.size(), 1u) << label.toStdString();
  return v.empty() ? NAN : v[0];
}

class SpaceFiguresTest : public testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
};

TEST_F(SpaceFiguresTest, StraightLineGivesItsTenLinesTwice) {
  const FigureMeasures m = MeasureFigure(SpaceFigure::StraightLine, Texts({{-1, -2, -2}, {0, -1, 3}}));
  EXPECT_EQ(m.outcome, Outcome::Accepted);
  const QStringList expected = {" Point A(-1.000/-2.000/-2.000)",
                                " Point B(0.000/-1.000/3.000)",
                                "",
                                " Length of straight line AB: 5.1962 LU",
                                "",
                                QStringLiteral(" Vector angle alpha: 101.0958 °"),
                                QStringLiteral(" Vector angle beta: 101.0958 °"),
                                QStringLiteral(" Vector angle gamma: 164.2068 °"),
                                "",
                                " Centre point of line CM(-0.500/-1.500/0.500)"};
  EXPECT_EQ(m.lines, expected);
  EXPECT_EQ(m.legend, expected);
}

TEST_F(SpaceFiguresTest, StraightLineAlongAnAxisAndThroughTheSamePoint) {
  struct Case {
    Pt a, b;
    const char* angles[3];
  };
  const Case cases[] = {{{2, 0, 0}, {-1, 0, 0}, {"0.0000", "90.0000", "90.0000"}},
                        {{0, -3, 1}, {0, 4, 1}, {"90.0000", "180.0000", "90.0000"}},
                        {{1, 1, -5}, {1, 1, 2}, {"90.0000", "90.0000", "180.0000"}},
                        // Nearly along x: the arc cosine is not cut off at 0.9999999 (mpmath: 0.0171887333°).
                        {{0, 0, 0}, {-1000, -0.3, 0}, {"0.0171887", "89.9828", "90.0000"}}};
  for (const Case& c : cases) {
    const FigureMeasures m = MeasureFigure(SpaceFigure::StraightLine, Texts({c.a, c.b}));
    ASSERT_EQ(m.outcome, Outcome::Accepted);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.lines[5 + i].contains(c.angles[i])) << m.lines[5 + i].toStdString();
  }
  const FigureMeasures same = MeasureFigure(SpaceFigure::StraightLine, Texts({{1, 2, 3}, {1, 2, 3}}));
  EXPECT_EQ(same.outcome, Outcome::Rejected);
  EXPECT_EQ(same.argument, "no straight line");
  EXPECT_TRUE(same.lines.isEmpty());
  EXPECT_TRUE(same.legend.isEmpty());
}

TEST_F(SpaceFiguresTest, CubeAndParallelepipedCorners) {
  const FigureMeasures cube = MeasureFigure(SpaceFigure::Cube, Texts({{3, 0, 0}, {2, -1, -1}}));
  ASSERT_EQ(cube.outcome, Outcome::Accepted);
  ASSERT_EQ(cube.lines.size(), 19);
  EXPECT_EQ(cube.lines[0], " Edge lengths: 3.000");
  EXPECT_EQ(cube.lines[1], " Central point M(2.000/-1.000/-1.000)");
  EXPECT_EQ(cube.lines[3], " Edge points: ");
  EXPECT_EQ(cube.lines[5], " E1(0.500/-2.500/-2.500)");
  EXPECT_EQ(cube.lines[9], " E5(3.500/0.500/-2.500)");
  EXPECT_EQ(cube.lines[12], " E8(3.500/0.500/0.500)");
  EXPECT_EQ(cube.lines[14], " Volume V: 27.0000 VU");
  EXPECT_EQ(cube.lines[16], " Total surface area A: 54.0000 SU");
  EXPECT_EQ(cube.lines[18], " Diagonal length d: 5.1962 LU");
  EXPECT_EQ(cube.legend, cube.lines);

  const FigureMeasures box = MeasureFigure(SpaceFigure::Parallelepiped, Texts({{3, 4, 1}, {-1, 1, -2}}));
  ASSERT_EQ(box.outcome, Outcome::Accepted);
  ASSERT_EQ(box.lines.size(), 22);
  EXPECT_EQ(box.lines[1], " Edge length b: 4.000");
  EXPECT_EQ(box.lines[4], " Central point M(-1.000/1.000/-2.000)");
  EXPECT_EQ(box.lines[8], " E1(-2.500/-1.000/-2.500)");
  EXPECT_EQ(box.lines[12], " E5(0.500/3.000/-2.500)");
  EXPECT_EQ(box.lines[15], " E8(0.500/3.000/-1.500)");
  EXPECT_EQ(box.lines[17], " Volume V: 12.0000 VU");
  EXPECT_EQ(box.lines[19], " Total surface area A: 38.0000 SU");
  EXPECT_EQ(box.lines[21], " Diagonal length 5.0990 LU");

  struct Refused {
    SpaceFigure figure;
    Pt edges;
    const char* argument;
  };
  for (const Refused& r : {Refused{SpaceFigure::Cube, {0, 5, 5}, "no cube"},
                           Refused{SpaceFigure::Parallelepiped, {3, 4, 0}, "no parallelepiped"},
                           Refused{SpaceFigure::Parallelepiped, {0, 4, 1}, "no parallelepiped"}}) {
    const FigureMeasures m = MeasureFigure(r.figure, Texts({r.edges, {1, 1, 1}}));
    EXPECT_EQ(m.outcome, Outcome::Rejected);
    EXPECT_EQ(m.argument, r.argument);
    EXPECT_TRUE(m.lines.isEmpty());
  }
}

TEST_F(SpaceFiguresTest, TriangleMeasuresAndItsLegendSelection) {
  const FigureMeasures m = MeasureFigure(SpaceFigure::Triangle, Texts({{-1, 2, 4}, {2, -4, 3}, {3, -1, 1}}));
  ASSERT_EQ(m.outcome, Outcome::Accepted);
  ASSERT_EQ(m.lines.size(), 44);
  EXPECT_EQ(m.lines[4], QStringLiteral(" Angle alpha: 33.4423 °"));
  EXPECT_EQ(m.lines[5], QStringLiteral(" Angle beta: 59.1847 °"));
  EXPECT_EQ(m.lines[6], QStringLiteral(" Angle gamma: 87.3729 °"));
  EXPECT_EQ(m.lines[12], " Normal vector n on ABC: (15.0000 | 5.0000 | 15.0000)");
  EXPECT_EQ(m.lines[13], " Normal vector n on OAB: (22.0000 | 11.0000 | 0.0000)");
  EXPECT_EQ(m.lines[17], " Surface A: 10.8972 SU");
  EXPECT_EQ(m.lines[19], " Centre of mass CM(1.333/-1.000/2.667)");
  EXPECT_EQ(m.lines[20], " ");
  EXPECT_EQ(m.lines[37], " Centre point of line AB  MP1(0.500/-1.000/3.500)");
  EXPECT_EQ(m.lines[41], " Perimeter p: 16.3549");
  EXPECT_EQ(m.lines[42], " Inradius r: 1.3326");
  EXPECT_EQ(m.lines[43], " Circumradius R: 3.3947");
  // An empty line, lines 1 to 12, 18 to 37 and 42 to 44.
  ASSERT_EQ(m.legend.size(), 1 + 12 + 20 + 3);
  EXPECT_EQ(m.legend[0], "");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m.legend[1 + i], m.lines[i]);
  for (int i = 17; i < 37; ++i) {
    if (i == 31) continue;
    EXPECT_EQ(m.legend[13 + i - 17], m.lines[i]) << i;
  }
  EXPECT_TRUE(m.lines[31].startsWith(" Straight line AC - Vector angle gamma: "));
  EXPECT_EQ(m.legend[13 + 31 - 17], m.lines[31].mid(1));
  EXPECT_EQ(m.legend.last(), m.lines.last());

  const FigureMeasures obtuse = MeasureFigure(SpaceFigure::Triangle, Texts({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}));
  EXPECT_TRUE(obtuse.lines[4].contains("26.5651"));
  EXPECT_TRUE(obtuse.lines[5].contains("135.0000"));
  EXPECT_TRUE(obtuse.lines[6].contains("18.4349"));
}

TEST_F(SpaceFiguresTest, TrianglesThatAreNone) {
  struct Case {
    std::initializer_list<Pt> corners;
    int lines;
  };
  const Case cases[] = {{{{1, 2, 3}, {4, 0, 1}, {4, 0, 1}}, 4},
                        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 41},
                        {{{0.1, 0.2, 0.3}, {0.4, 0.8, 1.2}, {0.7, 1.4, 2.1}}, 41}};
  for (const Case& c : cases) {
    const FigureMeasures m = MeasureFigure(SpaceFigure::Triangle, Texts(c.corners));
    EXPECT_EQ(m.outcome, Outcome::Failed);
    EXPECT_EQ(m.argument, "no triangle");
    EXPECT_EQ(m.lines.size(), c.lines);
    EXPECT_EQ(m.legend.first(), "");
    EXPECT_EQ(m.legend.last(), c.lines == 4 ? QString() : QStringLiteral(" "));
  }
  const FigureMeasures line = MeasureFigure(SpaceFigure::Triangle, Texts({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  EXPECT_TRUE(line.lines[4].contains(" 0.0000"));
  EXPECT_TRUE(line.lines[5].contains("180.0000"));
  EXPECT_EQ(line.legend.size(), 1 + 12 + 20);
}

TEST_F(SpaceFiguresTest, PyramidMeasures) {
  const FigureMeasures m =
      MeasureFigure(SpaceFigure::Pyramid, Texts({{1, 2, 2}, {-4, -3, -5}, {2, 1, -1}, {1, -4, 3}}));
  ASSERT_EQ(m.outcome, Outcome::Accepted);
  ASSERT_EQ(m.lines.size(), 53);
  EXPECT_EQ(m.lines[3], " Point D(1.000/-4.000/3.000)");
  EXPECT_EQ(m.lines[5], " Height to area of pyramid ABC: 5.5783 LU");
  EXPECT_EQ(m.lines[6], " Height to area of pyramid ABD: 2.5365 LU");
  EXPECT_EQ(m.lines[7], " Height to area of pyramid ACD: 7.1178 LU");
  EXPECT_EQ(m.lines[8], " Height to area of pyramid BCD: 2.7049 LU");
  EXPECT_EQ(m.lines[9], " ");
  EXPECT_EQ(m.lines[22], QStringLiteral(" Straight line AD - Vector angle alpha: 90.0000 °"));
  EXPECT_EQ(m.lines[23], QStringLiteral(" Straight line AD - Vector angle beta: 170.5377 °"));
  EXPECT_EQ(m.lines[24], QStringLiteral(" Straight line AD - Vector angle gamma: 80.5377 °"));
  EXPECT_EQ(m.lines[34], " Surface ABC: 12.7279 SU");
  EXPECT_EQ(m.lines[35], " Surface ABD: 27.9911 SU");
  EXPECT_EQ(m.lines[36], " Surface ACD: 9.9750 SU");
  EXPECT_EQ(m.lines[37], " Surface BCD: 26.2488 SU");
  EXPECT_EQ(m.lines[50], " Centre point of CD MP6(1.500/-1.500/1.000)");
  EXPECT_EQ(m.lines[52], " Volume V: 23.6667 VU");
  // Lines 1 to 13, 15 to 17, 19 to 21, 23 to 25, 27 to 29, 31 to 45, 52 and 53.
  QStringList legend = m.lines.mid(0, 13);
  for (int first : {15, 19, 23, 27}) legend << m.lines.mid(first - 1, 3);
  legend << m.lines.mid(30, 15) << m.lines[51] << m.lines[52];
  EXPECT_EQ(m.legend, legend);
}

TEST_F(SpaceFiguresTest, PyramidsInAPlaneOrOverALine) {
  const FigureMeasures flat =
      MeasureFigure(SpaceFigure::Pyramid, Texts({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {1, 1, 0}}));
  EXPECT_EQ(flat.outcome, Outcome::Accepted);
  EXPECT_EQ(flat.lines[5], " Height to area of pyramid ABC: 0.0000 LU");
  EXPECT_EQ(flat.lines[52], " Volume V: 0.0000 VU");
  for (auto corners : {std::initializer_list<Pt>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 5}},
                       std::initializer_list<Pt>{{0.1, 0.2, 0.3}, {0.4, 0.8, 1.2}, {0.7, 1.4, 2.1}, {1, 0, 0}}}) {
    const FigureMeasures m = MeasureFigure(SpaceFigure::Pyramid, Texts(corners));
    EXPECT_EQ(m.outcome, Outcome::Failed);
    EXPECT_EQ(m.argument, "no pyramid");
    EXPECT_EQ(m.lines.size(), 5);
    EXPECT_EQ(m.legend, m.lines);
  }
  // A and D equal: face ABD is the first without area.
  const FigureMeasures apex =
      MeasureFigure(SpaceFigure::Pyramid, Texts({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(apex.outcome, Outcome::Failed);
  EXPECT_EQ(apex.lines.size(), 6);
}

TEST_F(SpaceFiguresTest, ANonNumberIsReportedInReadingOrder) {
  FigureTexts t = Texts({{1, 2, 3}, {4, 5, 6}});
  t[4] = QStringLiteral("5..1");   // B y
  t[9] = QStringLiteral("x");      // D x comes later in the reading order
  const FigureMeasures m = MeasureFigure(SpaceFigure::StraightLine, t);
  EXPECT_EQ(m.outcome, Outcome::InvalidNumber);
  EXPECT_EQ(m.badField, 9);
  t[9] = QStringLiteral("0");
  EXPECT_EQ(MeasureFigure(SpaceFigure::StraightLine, t).badField, 4);
}

TEST_F(SpaceFiguresTest, FormatsKeepTenDigitsAndDropTheMinusOfZero) {
  EXPECT_EQ(FourDecimalNumberText(-0.00001), "0.0000");
  EXPECT_EQ(CoordinateNumberText(-0.0004), "0.000");
  EXPECT_EQ(FourDecimalNumberText(1234567.891234), "1234567.891");
  EXPECT_EQ(CoordinateNumberText(-2.5), "-2.500");
  EXPECT_TRUE(FourDecimalNumberText(99999.0L * 99999 * 99999).contains('E'));
  const FigureMeasures big = MeasureFigure(SpaceFigure::Cube, Texts({{99999, 0, 0}, {0, 0, 0}}));
  EXPECT_TRUE(big.lines[14].contains('E')) << big.lines[14].toStdString();
  DecimalComma = true;
  EXPECT_EQ(FourDecimalNumberText(1.5), "1,5000");
}

// Random figures checked against what the lines must satisfy, each value to its printed rounding.
class RandomFigures : public SpaceFiguresTest {
 protected:
  Pt Random() {
    std::uniform_int_distribution<int> d(-100000, 100000);
    return {d(gen) / 1000.0, d(gen) / 1000.0, d(gen) / 1000.0};
  }
  std::mt19937 gen{20261217};
};

double Len(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

TEST_F(RandomFigures, TriangleAnglesAreaAndRadii) {
  for (int n = 0; n < 1000; ++n) {
    const Pt a = Random(), b = Random(), c = Random();
    const FigureMeasures m = MeasureFigure(SpaceFigure::Triangle, Texts({a, b, c}));
    ASSERT_EQ(m.outcome, Outcome::Accepted) << n;
    const double sum = Value(m.lines, " Angle alpha") + Value(m.lines, " Angle beta") + Value(m.lines, " Angle gamma");
    EXPECT_NEAR(sum, 180, 1.6e-4) << n;
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double area = Len(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) / 2;
    const double tolerance = 5.1e-5 + 1e-9 * area;
    EXPECT_NEAR(Value(m.lines, " Surface A: "), area, tolerance) << n;
    const double ab = Len(ux, uy, uz), ac = Len(vx, vy, vz), bc = Len(c.x - b.x, c.y - b.y, c.z - b.z);
    const double s = (ab + ac + bc) / 2;
    EXPECT_NEAR(Value(m.lines, " Inradius r: "), area / s, 5.1e-5 + 1e-9 * area) << n;
    const double R = ab * ac * bc / (4 * area);
    EXPECT_NEAR(Value(m.lines, " Circumradius R: "), R, 5.1e-5 + 1e-7 * R) << n;
  }
}

TEST_F(RandomFigures, PyramidVolumeAndHeights) {
  for (int n = 0; n < 1000; ++n) {
    const Pt a = Random(), b = Random(), c = Random(), d = Random();
    const FigureMeasures m = MeasureFigure(SpaceFigure::Pyramid, Texts({a, b, c, d}));
    ASSERT_EQ(m.outcome, Outcome::Accepted) << n;
    const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, v[3] = {c.x - a.x, c.y - a.y, c.z - a.z},
                 w[3] = {d.x - a.x, d.y - a.y, d.z - a.z};
    const double det = u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                       u[2] * (v[0] * w[1] - v[1] * w[0]);
    const double volume = std::fabs(det) / 6;
    EXPECT_NEAR(Value(m.lines, " Volume V: "), volume, 5.1e-5 + 1e-9 * volume) << n;
    const char* const faces[4] = {"ABC", "ABD", "ACD", "BCD"};
    for (const char* face : faces) {
      const double area = Value(m.lines, QStringLiteral(" Surface %1: ").arg(QLatin1String(face)));
      const double h = Value(m.lines, QStringLiteral(" Height to area of pyramid %1: ").arg(QLatin1String(face)));
      // Both printed values carry their rounding: compare V = h·S/3 within what it allows.
      EXPECT_NEAR(h * area / 3, volume, 5.1e-5 * (h + area) / 3 + 1e-9 * volume + 1e-8) << n << face;
    }
  }
}

TEST_F(RandomFigures, BoxCornersAreTheEightSignCombinations) {
  std::uniform_int_distribution<int> edge(1, 50000);
  for (int n = 0; n < 1000; ++n) {
    // Even edges keep every corner on the printed thousandths.
    const Pt e{edge(gen) / 500.0, edge(gen) / 500.0, edge(gen) / 500.0};
    const Pt mid = Random();
    const FigureMeasures m = MeasureFigure(SpaceFigure::Parallelepiped, Texts({e, mid}));
    ASSERT_EQ(m.outcome, Outcome::Accepted);
    std::set<std::array<long, 3>> printed, expected;
    for (int k = 0; k < 8; ++k) {
      const std::vector<double> p = Numbers(m.lines[8 + k]);
      ASSERT_EQ(p.size(), 3u);
      printed.insert({std::lround(p[0] * 1000), std::lround(p[1] * 1000), std::lround(p[2] * 1000)});
    }
    for (int sx : {-1, 1})
      for (int sy : {-1, 1})
        for (int sz : {-1, 1})
          expected.insert({std::lround((mid.x + sx * e.x / 2) * 1000), std::lround((mid.y + sy * e.y / 2) * 1000),
                           std::lround((mid.z + sz * e.z / 2) * 1000)});
    EXPECT_EQ(printed, expected) << n;
  }
}

}  // namespace
}  // namespace kv
