#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "space/solids/platonic_measures.h"

namespace kv {
namespace {

TEST(PlatonicMeasures, ShownAsTheWindowShowsThem) {
  const struct {
    int kind;
    int edge;
    const char* texts[4];
  } rows[] = {
      {0, 5, {"14.73139", "43.30127", "1.02062", "3.06186"}},
      {3, 8, {"1117.02784", "554.25626", "6.04609", "7.60845"}},
      {2, 3, {"27", "54", "1.5", "2.59808"}},
      {4, 1, {"7.66312", "20.64573", "1.11352", "1.40126"}},
      {1, 1, {"0.4714", "3.4641", "0.40825", "0.70711"}},
      {0, 0, {"0", "0", "0", "0"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.kind);
    const PlatonicMeasure m = PlatonicMeasures(r.kind, r.edge);
    EXPECT_EQ(FormatResultNumber(true, m.volume), r.texts[0]);
    EXPECT_EQ(FormatResultNumber(true, m.area), r.texts[1]);
    EXPECT_EQ(FormatResultNumber(true, m.inradius), r.texts[2]);
    EXPECT_EQ(FormatResultNumber(true, m.circumradius), r.texts[3]);
  }
  EXPECT_EQ(FormatResultNumber(true, PlatonicMeasures(0, 9999).volume), "117815778394.115");
  EXPECT_EQ(FormatResultNumber(true, PlatonicMeasures(1, 9999).volume), "471263113576.459");
}

// The largest edge the field takes, 9999: every measure as the window shows it, each the formula's value in
// 40-digit decimals (mpmath) rounded to the digits shown.
TEST(PlatonicMeasures, TheLargestEdgeKeepsEveryDigitShown) {
  const char* const rows[kPlatonicKinds][4] = {
      {"117815778394.115", "173170441.47279", "2041.03733", "6123.11198"},     // 117815778394.11464816 ...
      {"471263113576.459", "346340882.94557", "4082.07466", "7070.36071"},     // 471263113576.45859264 ...
      {"999700029999", "599880006", "4999.5", "8659.38801"},                   // 8659.38801244060203
      {"2181040547576.39", "865852207.36394", "7556.85738", "9509.61411"},     // 2181040547576.39292 ...
      {"7660820254822.35", "2064159986.77635", "11134.05013", "14011.18413"},  // 7660820254822.35028 ...
  };
  for (int kind = 0; kind < kPlatonicKinds; ++kind) {
    const PlatonicMeasure m = PlatonicMeasures(kind, 9999);
    EXPECT_EQ(QStringList({ResultNumberOrSignificantText(m.volume), ResultNumberOrSignificantText(m.area),
                           ResultNumberOrSignificantText(m.inradius), ResultNumberOrSignificantText(m.circumradius)}),
              QStringList({rows[kind][0], rows[kind][1], rows[kind][2], rows[kind][3]}))
        << kind;
  }
}

TEST(PlatonicMeasures, EveryMeasureScalesWithItsPowerOfTheEdge) {
  for (int kind = 0; kind < kPlatonicKinds; ++kind) {
    const PlatonicMeasure unit = PlatonicMeasures(kind, 1);
    EXPECT_LT(unit.inradius, unit.circumradius) << kind;
    for (int a : {1, 2, 7, 123, 5000, 9999}) {
      const PlatonicMeasure m = PlatonicMeasures(kind, a);
      const Extended e = a;
      EXPECT_NEAR(double(m.volume / (unit.volume * e * e * e)), 1.0, 1e-15) << kind << " " << a;
      EXPECT_NEAR(double(m.area / (unit.area * e * e)), 1.0, 1e-15) << kind << " " << a;
      EXPECT_NEAR(double(m.inradius / (unit.inradius * e)), 1.0, 1e-15) << kind << " " << a;
      EXPECT_NEAR(double(m.circumradius / (unit.circumradius * e)), 1.0, 1e-15) << kind << " " << a;
    }
  }
}

TEST(PlatonicMeasures, CountsAgreeWithEulersFormulaAndTheAngles) {
  const char* const angles[kPlatonicKinds] = {"70° 32´", "109° 28´", "90°", "138° 11´", "116° 34´"};
  for (int kind = 0; kind < kPlatonicKinds; ++kind) {
    const PlatonicFactTexts f = PlatonicFacts(kind);
    const int v = f.vertices.toInt(), e = f.edges.toInt(), faces = f.faces.toInt();
    EXPECT_EQ(v - e + faces, 2) << kind;
    EXPECT_EQ(faces * f.edgesPerFace.toInt(), 2 * e) << kind;
    EXPECT_EQ(v * f.edgesPerVertex.toInt(), 2 * e) << kind;
    EXPECT_EQ(f.dihedral, QString::fromUtf8(angles[kind])) << kind;
  }
  EXPECT_EQ(PlatonicFacts(5).vertices, QString());
}

}  // namespace
}  // namespace kv
