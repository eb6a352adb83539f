#include "space/solids/curved_solid_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/number_text.h"

namespace kv {
namespace {

constexpr double kP = std::numbers::pi;

QString Shown(const SolidMeasureResult& r, SolidResult i) {
  return r.values[i] ? FormatResultNumber(true, *r.values[i]) : QStringLiteral("-");
}

struct Expected {
  CurvedSolid solid;
  std::array<double, 4> in;
  std::vector<std::pair<SolidResult, const char*>> texts;
};

TEST(CurvedSolidMeasures, ShowsTheTextbookValues) {
  const std::vector<Expected> cases = {
      {CurvedSolid::Sphere, {12}, {{kVolume, "7238.22947"}, {kSurface, "1809.55737"}, {kRight1, "75.39822"}}},
      {CurvedSolid::EllipticalCylinder,
       {4, 2, 1},
       {{kVolume, "75.39822"}, {kSurface, "138.62125"}, {kLateral, "37.69911"}, {kRight1, "25.13274"},
        {kRight2, "50.26548"}}},
      {CurvedSolid::Cone,
       {3, 4},
       {{kCircleOrSide, "5"}, {kVolume, "37.69911"}, {kSurface, "75.39822"}, {kLateral, "47.12389"},
        {kInclination, "36.8699"}}},
      {CurvedSolid::Cone,
       {5, 12},
       {{kCircleOrSide, "13"}, {kVolume, "314.15927"}, {kSurface, "282.74334"}, {kLateral, "204.20352"},
        {kInclination, "22.61986"}, {kRight1, "31.41593"}, {kRight2, "78.53982"}}},
      {CurvedSolid::Cone, {0.001, 10}, {{kInclination, "0.00573"}}},
      {CurvedSolid::Torus,
       {3, 5},
       {{kVolume, "888.2644"}, {kSurface, "592.17626"}, {kRight1, "50.26548"}, {kRight2, "12.56637"}}},
      {CurvedSolid::Torus,
       {2, 5},
       {{kVolume, "394.78418"}, {kSurface, "394.78418"}, {kRight1, "43.9823"}, {kRight2, "18.84956"}}},
      {CurvedSolid::Torus, {4, 4}, {{kRight2, "0"}}},
      {CurvedSolid::SphericalSegment,
       {5, 2},
       {{kCircleOrSide, "4"}, {kVolume, "54.45427"}, {kSurface, "113.09734"}, {kLateral, "62.83185"},
        {kRight1, "31.41593"}, {kRight2, "50.26548"}}},
      {CurvedSolid::Frustum,
       {5, 4, 2},
       {{kVolume, "163.36282"}, {kCircleOrSide, "5"}, {kSurface, "201.06193"}, {kLateral, "109.95574"},
        {kInclination, "36.8699"}}},
  };
  for (const Expected& c : cases) {
    const SolidMeasureResult r = SolidMeasures(c.solid, c.in);
    ASSERT_EQ(r.refusal, 0) << int(c.solid);
    for (const auto& [label, text] : c.texts) EXPECT_EQ(Shown(r, label), QString::fromLatin1(text)) << int(c.solid);
  }
}

TEST(CurvedSolidMeasures, RefusesWhatDescribesNoSolid) {
  struct Refused {
    CurvedSolid solid;
    std::array<double, 4> in;
    int message;
  };
  const Refused cases[] = {
      {CurvedSolid::SphericalSegment, {5, 10}, 104},  {CurvedSolid::SphericalSegment, {5, 11}, 220},
      {CurvedSolid::SphericalSector, {5, 10}, 104},   {CurvedSolid::SphericalSector, {5, 11}, 220},
      {CurvedSolid::SphereSlice, {5, 10, 1, 1}, 104}, {CurvedSolid::HollowCylinder, {3, 3, 2}, 104},
      {CurvedSolid::Frustum, {3, 4, 3}, 104},         {CurvedSolid::Torus, {5, 3}, 104},
      {CurvedSolid::EllipticalCylinder, {4, 1, 2}, 104}, {CurvedSolid::Cone, {0, 0}, 220},
  };
  for (const Refused& c : cases) {
    const SolidMeasureResult r = SolidMeasures(c.solid, c.in);
    EXPECT_EQ(r.refusal, c.message) << int(c.solid);
    for (const auto& v : r.values) EXPECT_FALSE(v.has_value());
  }
}

// A refusal names what is wrong with the lengths, not "No exact result".
TEST(CurvedSolidMeasures, ARefusalSaysWhatIsWrong) {
  const struct {
    CurvedSolid solid;
    std::array<double, 4> in;
    const char* words;
  } cases[] = {
      {CurvedSolid::Torus, {5, 3}, "spindle torus"},
      {CurvedSolid::Frustum, {3, 4, 3}, "cylinder"},
      {CurvedSolid::HollowCylinder, {2, 3, 1}, "inner radius r2 must be smaller"},
      {CurvedSolid::EllipticalCylinder, {4, 1, 2}, "h1 cannot be smaller"},
      {CurvedSolid::SphereSlice, {5, 10, 1, 1}, "smaller than the diameter 2r"},
      // mpmath: no section circle of a sphere of radius 5 has the radius 100.
      {CurvedSolid::SphereSlice, {5, 9.5, 100, 0}, "cannot be larger than the radius r"},
      {CurvedSolid::SphereSlice, {5, 2, 5.002, 3}, "cannot be larger than the radius r"},
      // The planes of the circles 4 and 3 in the sphere 5 stand 3 and 4 from its centre: h is 1 or 7.
      {CurvedSolid::SphereSlice, {5, 2, 4, 3}, "stand 1 apart (on one side of the centre) or 7 apart"},
      {CurvedSolid::SphereSlice, {5, 6.99, 4, 3}, "or 7 apart"},
  };
  for (const auto& c : cases) {
    const SolidMeasureResult r = SolidMeasures(c.solid, c.in);
    EXPECT_EQ(r.refusal, 104) << int(c.solid);
    EXPECT_TRUE(r.reason.contains(QString::fromLatin1(c.words))) << r.reason.toStdString();
    for (const auto& v : r.values) EXPECT_FALSE(v.has_value());
  }
}

// The frustum standing on its smaller circle is the same solid: mpmath, r1 2, h 4, r2 5.
TEST(CurvedSolidMeasures, AFrustumTakesItsRadiiInEitherOrder) {
  const SolidMeasureResult r = SolidMeasures(CurvedSolid::Frustum, {2, 4, 5});
  ASSERT_EQ(r.refusal, 0);
  const std::pair<SolidResult, const char*> want[] = {
      {kVolume, "163.36282"}, {kCircleOrSide, "5"},        {kSurface, "201.06193"},
      {kLateral, "109.95574"}, {kInclination, "36.8699"}, {kRight1, "31.41593"},
      {kRight2, "12.56637"},   {kRight3, "78.53982"},     {kRight4, "12.56637"}};
  for (const auto& [label, text] : want) EXPECT_EQ(Shown(r, label), QString::fromLatin1(text)) << int(label);
}

// A frustum with one radius 0 is the cone: mpmath, r1 2, h 4, r2 0 (and the same upside down).
TEST(CurvedSolidMeasures, AFrustumWithARadiusOfZeroIsTheCone) {
  for (const std::array<double, 4> in : {std::array<double, 4>{2, 4, 0}, std::array<double, 4>{0, 4, 2}}) {
    const SolidMeasureResult r = SolidMeasures(CurvedSolid::Frustum, in);
    ASSERT_EQ(r.refusal, 0);
    const std::pair<SolidResult, const char*> want[] = {
        {kVolume, "16.75516"}, {kCircleOrSide, "4.47214"}, {kSurface, "40.66563"}, {kLateral, "28.09926"}};
    for (const auto& [label, text] : want) EXPECT_EQ(Shown(r, label), QString::fromLatin1(text)) << int(label);
  }
  EXPECT_EQ(SolidMeasures(CurvedSolid::Frustum, {0, 4, 0}).refusal, 104);
}

// A slice whose lengths fit a sphere within the third decimal the fields hold; mpmath for each.
TEST(CurvedSolidMeasures, ASliceWhoseLengthsFitIsShown) {
  const struct {
    std::array<double, 4> in;
    const char* volume;
    const char* surface;
  } cases[] = {
      {{5, 1, 4, 3}, "39.79351", "109.95574"},  // both planes on one side of the centre
      {{5, 7, 4, 3}, "454.48374", "298.4513"},  // on its two sides
      {{5, 2, 4, 0}, "54.45427", "113.09734"},  // a cap: the segment of r 5, h 2
      {{1, 0.134, 0.5, 0}, "0.05388", "1.62734"},  // h = 1 - √3/2 = 0.133975, typed rounded
  };
  for (const auto& c : cases) {
    const SolidMeasureResult r = SolidMeasures(CurvedSolid::SphereSlice, c.in);
    ASSERT_EQ(r.refusal, 0) << r.reason.toStdString();
    EXPECT_EQ(Shown(r, kVolume), QString::fromLatin1(c.volume));
    EXPECT_EQ(Shown(r, kSurface), QString::fromLatin1(c.surface));
  }
}

TEST(CurvedSolidMeasures, EqualHeightsGiveTheCylinder) {
  const SolidMeasureResult cut = SolidMeasures(CurvedSolid::EllipticalCylinder, {3, 7, 7});
  const SolidMeasureResult cylinder = SolidMeasures(CurvedSolid::Cylinder, {3, 7});
  for (SolidResult i : {kVolume, kSurface, kLateral, kRight1, kRight2})
    EXPECT_NEAR(double(*cut.values[i]), double(*cylinder.values[i]), 1e-12 * double(*cylinder.values[i]));
}

// The closed forms, computed apart in double.
TEST(CurvedSolidMeasures, MatchClosedForms) {
  auto near = [](const SolidMeasureResult& r, SolidResult i, double want) {
    ASSERT_TRUE(r.values[i].has_value());
    EXPECT_NEAR(double(*r.values[i]), want, 1e-12 * std::abs(want));
  };
  const double r = 2.5, h = 1.75, r1 = 3.25, r2 = 1.5;
  const SolidMeasureResult sector = SolidMeasures(CurvedSolid::SphericalSector, {r, h});
  near(sector, kVolume, 2 * kP * r * r * h / 3);
  near(sector, kSurface, kP * r * (2 * h + std::sqrt((2 * r - h) * h)));
  // The section circles 2.4 and 1.5 of the sphere 2.5 stand 0.7 and 2 from its centre, 2.7 apart.
  const double hs = 2.7, s1 = 2.4;
  const SolidMeasureResult slice = SolidMeasures(CurvedSolid::SphereSlice, {r, hs, s1, r2});
  near(slice, kVolume, kP / 6 * hs * (3 * s1 * s1 + 3 * r2 * r2 + hs * hs));
  near(slice, kSurface, kP * (s1 * s1 + 2 * r * hs + r2 * r2));
  near(slice, kRight3, kP * r2 * r2);
  const SolidMeasureResult hollow = SolidMeasures(CurvedSolid::HollowCylinder, {r1, r2, h});
  near(hollow, kVolume, kP * h * (r1 * r1 - r2 * r2));
  near(hollow, kSurface, 2 * kP * (r1 + r2) * (h + r1 - r2));
  near(hollow, kRight2, 2 * kP * r2);
  const SolidMeasureResult cylinder = SolidMeasures(CurvedSolid::Cylinder, {r, h});
  near(cylinder, kSurface, 2 * kP * r * (r + h));
}

// Simpson's rule over the cross sections of each solid against its volume.
TEST(CurvedSolidMeasures, VolumesAgreeWithIntegratedCrossSections) {
  auto simpson = [](const std::function<double(double)>& area, double a, double b) {
    const int n = 10000;
    const double step = (b - a) / n;
    double sum = area(a) + area(b);
    for (int i = 1; i < n; ++i) sum += area(a + i * step) * (i % 2 ? 4 : 2);
    return sum * step / 3;
  };
  auto volume = [](CurvedSolid s, std::array<double, 4> in) {
    return double(*SolidMeasures(s, in).values[kVolume]);
  };
  auto disc = [](double radius) { return kP * radius * radius; };
  const double r = 2, h = 1.2;
  struct Case {
    CurvedSolid solid;
    std::array<double, 4> in;
    std::function<double(double)> area;
    double from, to;
    double split = 0;  // a kink of the cross section: the rule runs on both sides of it
  };
  const double slice1 = std::sqrt(r * r - 0.3 * 0.3), slice2 = std::sqrt(r * r - 1.5 * 1.5);
  const Case cases[] = {
      {CurvedSolid::Sphere, {r}, [&](double z) { return disc(std::sqrt(std::max(0.0, r * r - z * z))); }, -r, r},
      {CurvedSolid::SphericalSegment, {r, h}, [&](double z) { return disc(std::sqrt(std::max(0.0, r * r - z * z))); },
       r - h, r},
      // The sector: the cap plus the cone from the centre to the cap's rim.
      {CurvedSolid::SphericalSector, {r, h},
       [&](double z) {
         const double rim = std::sqrt((2 * r - h) * h);
         const double cone = z <= r - h ? rim * z / (r - h) : std::sqrt(std::max(0.0, r * r - z * z));
         return disc(cone);
       },
       0, r, r - h},
      {CurvedSolid::SphereSlice, {r, 1.2, slice1, slice2},
       [&](double z) { return disc(std::sqrt(std::max(0.0, r * r - z * z))); }, 0.3, 1.5},
      {CurvedSolid::Cylinder, {r, h}, [&](double) { return disc(r); }, 0, h},
      {CurvedSolid::HollowCylinder, {r, 0.5, h}, [&](double) { return disc(r) - disc(0.5); }, 0, h},
      {CurvedSolid::Cone, {r, 3}, [&](double z) { return disc(r * (1 - z / 3)); }, 0, 3},
      {CurvedSolid::Frustum, {r, 3, 0.5}, [&](double z) { return disc(r + (0.5 - r) * z / 3); }, 0, 3},
      // The torus cut across its axis at z = 0.5·sin t: a ring between R − w and R + w, w the half chord
      // of the tube (the substitution keeps the integrand smooth at the tube's top and bottom).
      {CurvedSolid::Torus, {0.5, 2},
       [&](double t) {
         const double w = 0.5 * std::cos(t);
         return (disc(2 + w) - disc(2 - w)) * 0.5 * std::cos(t);
       },
       -kP / 2, kP / 2},
      // The cut cylinder sliced along x = r·sin t: a strip of width 2·r·cos t whose height runs linearly.
      {CurvedSolid::EllipticalCylinder, {r, 3, 1},
       [&](double t) { return 2 * r * std::cos(t) * (2 + std::sin(t)) * r * std::cos(t); }, -kP / 2, kP / 2},
  };
  for (const Case& c : cases) {
    const double want = volume(c.solid, c.in);
    const double integrated = c.split != 0 ? simpson(c.area, c.from, c.split) + simpson(c.area, c.split, c.to)
                                           : simpson(c.area, c.from, c.to);
    EXPECT_NEAR(integrated, want, 1e-9 * want) << int(c.solid);
  }
}

// A measure keeps 15 significant digits; past 1E15 its text shows them with an exponent, not
// written out with a 0 for the 16th digit. mpmath, r = 100000: 4/3·π·r³ = 4188790204786390.98,
// π·r²·h = 3141592653589793.24, 4·π·r² = 125663706143.591730.
TEST(CurvedSolidMeasures, LargeMeasuresShowOnlyTheDigitsTheyKeep) {
  const struct {
    CurvedSolid solid;
    std::array<double, 4> in;
    SolidResult row;
    const char* text;
  } cases[] = {
      {CurvedSolid::Sphere, {1e5}, kVolume, "4.18879020478639E15"},
      {CurvedSolid::Cylinder, {1e5, 1e5}, kVolume, "3.14159265358979E15"},
      {CurvedSolid::Sphere, {1e5}, kSurface, "125663706143.592"},
      {CurvedSolid::Sphere, {0.001}, kVolume, "4.18879E-9"},
  };
  for (const auto& c : cases) {
    const SolidMeasureResult r = SolidMeasures(c.solid, c.in);
    ASSERT_TRUE(r.values[c.row].has_value());
    EXPECT_EQ(SolidMeasureText(*r.values[c.row]), c.text);
  }
}

}  // namespace
}  // namespace kv
