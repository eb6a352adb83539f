// Points (TPunkt: PKT), text lines (TTextLine: TEE), text fields (TTextField: TME) and ranges (TRange:
// BHO, BVE).
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/object_records.h"

namespace kv {

void InstallPointTextKinds() {
  Capabilities(Kind::PKT).syncGrips = [](ObjectRecord& r) {
    r.Set(TPunkt::X, r.Get(TPunkt::GripX));
    r.Set(TPunkt::Y, r.Get(TPunkt::GripY));
  };
  Capabilities(Kind::TEE).syncGrips = [](ObjectRecord& r) {
    r.Set(TTextLine::X, r.Get(TTextLine::GripX));
    r.Set(TTextLine::Y, r.Get(TTextLine::GripY));
  };
  Capabilities(Kind::TME).syncGrips = [](ObjectRecord& r) {
    r.Set(TTextField::X, r.Get(TTextField::GripX));
    r.Set(TTextField::Y, r.Get(TTextField::GripY));
  };
  for (Kind kind : {Kind::BHO, Kind::BVE}) {
    Capabilities(kind).syncGrips = [](ObjectRecord& r) {
      r.Set(TRange::X1, r.Get(TRange::GripX, 0));
      r.Set(TRange::Y1, r.Get(TRange::GripY, 0));
      r.Set(TRange::X2, r.Get(TRange::GripX, 1));
      r.Set(TRange::Y2, r.Get(TRange::GripY, 1));
    };
  }
  // A range shows one value at each grip: the y of a horizontal range, the x of a vertical one.
  Capabilities(Kind::BHO).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    for (int k = 0; k < 2; ++k) {
      const double x = r.Get(TRange::GripX, k), y = r.Get(TRange::GripY, k);
      points.push_back({x, y, 15, -15, true, y});
    }
  };
  Capabilities(Kind::BVE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    for (int k = 0; k < 2; ++k) {
      const double x = r.Get(TRange::GripX, k), y = r.Get(TRange::GripY, k);
      points.push_back({x, y, 15, -15, true, x});
    }
  };
}

}  // namespace kv
