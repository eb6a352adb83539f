// Circular sectors and arcs (record TKreisAusschnitt: KRA, KRB) and circle segments (TKreisAbschnitt:
// KRS).
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/object_records.h"

namespace kv {

namespace {

template <class CentreX, class Grip>
void PartGrips(const ObjectRecord& r, CentreX centreX, CentreX centreY, Grip gripX, Grip gripY, Field<double> turn,
               std::vector<CoordinatePoint>& points) {
  points.push_back({r.Get(centreX), r.Get(centreY), 15, -5});
  // A turned figure shows its centre only.
  if (r.Get(turn) != 0) return;
  for (int k = 0; k < 2; ++k) points.push_back({r.Get(gripX, k), r.Get(gripY, k), 15, -5});
}

}  // namespace

void InstallCirclePartKinds() {
  for (Kind kind : {Kind::KRA, Kind::KRB}) {
    Capabilities(kind).syncGrips = [](ObjectRecord& r) {
      r.Set(TKreisAusschnitt::CentreX, r.Get(TKreisAusschnitt::CentreGripX));
      r.Set(TKreisAusschnitt::CentreY, r.Get(TKreisAusschnitt::CentreGripY));
    };
    Capabilities(kind).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
      PartGrips(r, TKreisAusschnitt::CentreGripX, TKreisAusschnitt::CentreGripY, TKreisAusschnitt::GripX,
                TKreisAusschnitt::GripY, TKreisAusschnitt::SelfRotationAngle, points);
    };
  }
  Capabilities(Kind::KRS).syncGrips = [](ObjectRecord& r) {
    r.Set(TKreisAbschnitt::CentreX, r.Get(TKreisAbschnitt::CentreGripX));
    r.Set(TKreisAbschnitt::CentreY, r.Get(TKreisAbschnitt::CentreGripY));
  };
  Capabilities(Kind::KRS).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    PartGrips(r, TKreisAbschnitt::CentreGripX, TKreisAbschnitt::CentreGripY, TKreisAbschnitt::GripX,
              TKreisAbschnitt::GripY, TKreisAbschnitt::SelfRotationAngle, points);
  };
}

}  // namespace kv
