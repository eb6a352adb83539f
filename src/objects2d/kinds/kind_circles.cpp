// The circle kinds of record TKreis: KRE, KRV, KDP and KKO.
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/object_records.h"

namespace kv {

namespace {

void SyncCircle(ObjectRecord& r) {
  r.Set(TKreis::CentreX, r.Get(TKreis::CentreGripX));
  r.Set(TKreis::CentreY, r.Get(TKreis::CentreGripY));
}

// The centre above the circle, the side grips below and right of theirs, the top and bottom ones right.
void CircleGrips(const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
  points.push_back({r.Get(TKreis::CentreGripX), r.Get(TKreis::CentreGripY), 0, -22});
  for (int k = 0; k < 4; ++k) {
    const bool side = k % 2 == 0;
    points.push_back({r.Get(TKreis::GripX, k), r.Get(TKreis::GripY, k), side ? 5 : 15, side ? 10 : -5});
  }
}

}  // namespace

void InstallCircleKinds() {
  for (Kind kind : {Kind::KRE, Kind::KRV, Kind::KDP, Kind::KKO}) {
    Capabilities(kind).syncGrips = SyncCircle;
    Capabilities(kind).coordinatePoints = CircleGrips;
  }
}

}  // namespace kv
