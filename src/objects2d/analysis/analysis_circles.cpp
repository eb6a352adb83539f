// The analysis blocks of the four circle kinds.
#include <cmath>
#include <numbers>
#include <utility>

#include "core/number_text.h"
#include "core/sum_terms.h"
#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/analysis_listing.h"

namespace kv {

namespace {

namespace T = TKreis;

Extended CircleValue(const ObjectRecord& r, Field<double> field, int i = 0) { return r.Get(field, i); }

AnalysisLineWriter CircleCoordinates(bool definingPoints) {
  return [definingPoints](const AnalysisObject& o, AnalysisLines& out) {
    const ObjectRecord& r = o.record;
    out.Add(AnalysisLine() << "M " << At(CircleValue(r, T::CentreX), CircleValue(r, T::CentreY))
                           << "  Radius r = " << CircleValue(r, T::Radius));
    if (!definingPoints) return;
    out.Add(AnalysisLine() << "P1 " << At(CircleValue(r, T::PointX, 0), CircleValue(r, T::PointY, 0)) << "   P2 "
                           << At(CircleValue(r, T::PointX, 1), CircleValue(r, T::PointY, 1)) << "   P3 "
                           << At(CircleValue(r, T::PointX, 2), CircleValue(r, T::PointY, 2)));
  };
}

AnalysisLineWriter CircleDetails(const char* perimeterWords, bool equation) {
  return [perimeterWords, equation](const AnalysisObject& o, AnalysisLines& out) {
    const ObjectRecord& r = o.record;
    // The tangent points of the relation lines to the source, which its painter keeps in both records.
    if (const ObjectRecord* s = o.previous) {
      out.Add(AnalysisLine() << "Tangential points origin circle U1 "
                             << At(CircleValue(*s, T::CentreLineX1), CircleValue(*s, T::CentreLineY1)) << "   U2 "
                             << At(CircleValue(*s, T::CentreLineX2), CircleValue(*s, T::CentreLineY2)));
      out.Add(AnalysisLine() << "Tangential points circle T1 "
                             << At(CircleValue(r, T::CentreLineX1), CircleValue(r, T::CentreLineY1)) << "   T2 "
                             << At(CircleValue(r, T::CentreLineX2), CircleValue(r, T::CentreLineY2)));
    }
    const Extended radius = std::fabs(CircleValue(r, T::Radius));
    const Extended pi = std::numbers::pi_v<Extended>;
    out.Add(AnalysisLine() << perimeterWords << 2 * pi * radius << "  Circle area A = " << pi * radius * radius);
    if (!equation) return;
    const Extended cx = -2 * CircleValue(r, T::FormCentreX), cy = -2 * CircleValue(r, T::FormCentreY);
    AnalysisLine line;
    line << "Circle equation   K : X^2 + Y^2";
    // Each coefficient as the next term of the sum, as the circle legends write it: " - 4.000*X".
    for (const auto& [value, variable] : {std::pair{cx, "*X"}, std::pair{cy, "*Y"}}) {
      if (!std::isfinite(value)) {
        line << value;  // spoils the line
        continue;
      }
      line << SumTermText(TableNumberText(value == 0 ? 0 : value)) << variable;
    }
    line << " = " << CircleValue(r, T::FormConstant);
    out.Add(line);
  };
}

}  // namespace

void InstallCircleAnalysis() {
  const struct {
    Kind kind;
    const char* words;
    const char* prefix;
    const char* perimeter;
  } rows[] = {{Kind::KRE, "Circle", "CM", "Circle perimeter p = "},
              {Kind::KRV, "Circle (vect.)", "CV", "Circle perimeter U = "},
              {Kind::KKO, "Circle (coord.)", "CC", "Circle perimeter p = "},
              {Kind::KDP, "Circle (3 Pt.)", "CP", "Circle perimeter p = "}};
  for (const auto& row : rows)
    SetAnalysisBlock(row.kind, row.words, row.prefix, CircleCoordinates(row.kind == Kind::KDP),
                     CircleDetails(row.perimeter, row.kind == Kind::KKO));
}

}  // namespace kv
