#include "geometry/quad_state.h"

#include "core/shared_state.h"

namespace kv {

double QuadSideA = 0, QuadSideB = 0, QuadSideC = 0, QuadSideD = 0;
double QuadHeightA = 0, QuadHeightB = 0;
double QuadAlpha = 0;
double QuadDiagE = 0, QuadDiagF = 0;
double QuadDiagAngle = 0;
double QuadPerimeter = 0, QuadArea = 0;
double QuadCoefP = 0, QuadCoefQ = 0;
std::array<double, 4> QuadCornerX{}, QuadCornerY{};

namespace {
[[maybe_unused]] const bool quadStateResetRegistered = RegisterStateReset([] { ResetQuadState(); });

// Each stored value beside its field of the record.
struct QuadStateField {
  double* stored;
  double QuadValues::*field;
};

constexpr QuadStateField kQuadStateFields[] = {
    {&QuadSideA, &QuadValues::a},
    {&QuadSideB, &QuadValues::b},
    {&QuadSideC, &QuadValues::c},
    {&QuadSideD, &QuadValues::d},
    {&QuadHeightA, &QuadValues::heightA},
    {&QuadHeightB, &QuadValues::heightB},
    {&QuadAlpha, &QuadValues::alpha},
    {&QuadDiagE, &QuadValues::e},
    {&QuadDiagF, &QuadValues::f},
    {&QuadDiagAngle, &QuadValues::diagAngle},
    {&QuadPerimeter, &QuadValues::perimeter},
    {&QuadArea, &QuadValues::area},
    {&QuadCoefP, &QuadValues::coefP},
    {&QuadCoefQ, &QuadValues::coefQ},
};

}  // namespace

void StoreQuadValues(const QuadValues& v) {
  for (const QuadStateField& f : kQuadStateFields) *f.stored = v.*f.field;
}

QuadValues StoredQuadValues() {
  QuadValues v;
  for (const QuadStateField& f : kQuadStateFields) v.*f.field = *f.stored;
  return v;
}

void ResetQuadState() {
  StoreQuadValues({});
  QuadCornerX = {};
  QuadCornerY = {};
}

}  // namespace kv
