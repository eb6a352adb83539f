// Rectangles (TRechteck: REC), triangles (TDreieck: DRE), regular polygons (TVieleck: VIE) and ellipses
// (TEllipse: ELL).
#include <cmath>

#include "objects2d/kinds/kind_modules.h"
#include "objects2d/object_records.h"

namespace kv {

void InstallFigureKinds() {
  Capabilities(Kind::REC).syncGrips = [](ObjectRecord& r) {
    const Field<double> xs[4] = {TRechteck::X1, TRechteck::X2, TRechteck::X3, TRechteck::X4};
    const Field<double> ys[4] = {TRechteck::Y1, TRechteck::Y2, TRechteck::Y3, TRechteck::Y4};
    for (int k = 0; k < 4; ++k) {
      r.Set(xs[k], r.Get(TRechteck::GripX, k));
      r.Set(ys[k], r.Get(TRechteck::GripY, k));
    }
  };
  Capabilities(Kind::REC).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    const double cx = r.Get(TRechteck::CentreGripX), cy = r.Get(TRechteck::CentreGripY);
    points.push_back({cx, cy, 0, -22});
    for (int k = 0; k < 4; ++k) {
      if (k % 2 == 0)
        points.push_back({r.Get(TRechteck::GripX, k), cy, 5, 10});
      else
        points.push_back({cx, r.Get(TRechteck::GripY, k), 15, -5});
    }
  };

  Capabilities(Kind::DRE).syncGrips = [](ObjectRecord& r) {
    const Field<double> xs[3] = {TDreieck::X1, TDreieck::X2, TDreieck::X3};
    const Field<double> ys[3] = {TDreieck::Y1, TDreieck::Y2, TDreieck::Y3};
    for (int k = 0; k < 3; ++k) {
      r.Set(xs[k], r.Get(TDreieck::GripX, k));
      r.Set(ys[k], r.Get(TDreieck::GripY, k));
    }
  };
  Capabilities(Kind::DRE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    points.push_back({r.Get(TDreieck::CentreGripX), r.Get(TDreieck::CentreGripY), 0, -22});
    for (int k = 0; k < 3; ++k) points.push_back({r.Get(TDreieck::GripX, k), r.Get(TDreieck::GripY, k), 5, 10});
  };

  Capabilities(Kind::VIE).syncGrips = [](ObjectRecord& r) {
    r.Set(TVieleck::CentreX, r.Get(TVieleck::CentreGripX));
    r.Set(TVieleck::CentreY, r.Get(TVieleck::CentreGripY));
  };
  Capabilities(Kind::VIE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    points.push_back({r.Get(TVieleck::CentreGripX), r.Get(TVieleck::CentreGripY), 0, -22});
    for (int k = 0; k < 4; ++k) points.push_back({r.Get(TVieleck::GripX, k), r.Get(TVieleck::GripY, k), 5, 10});
  };

  Capabilities(Kind::ELL).syncGrips = [](ObjectRecord& r) {
    const double cx = r.Get(TEllipse::CentreGripX), cy = r.Get(TEllipse::CentreGripY);
    r.Set(TEllipse::CentreX, cx);
    r.Set(TEllipse::CentreY, cy);
    // A turned ellipse keeps its stored semi-axes.
    if (r.Get(TEllipse::SelfRotationAngle) != 0) return;
    r.Set(TEllipse::SemiAxisA, std::fabs(r.Get(TEllipse::GripX, 0) - cx));
    r.Set(TEllipse::SemiAxisB, std::fabs(r.Get(TEllipse::GripY, 1) - cy));
  };
  Capabilities(Kind::ELL).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    points.push_back({r.Get(TEllipse::CentreGripX), r.Get(TEllipse::CentreGripY), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX4), r.Get(TEllipse::VertexY4), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX3), r.Get(TEllipse::VertexY3), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX1), r.Get(TEllipse::VertexY1), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX2), r.Get(TEllipse::VertexY2), 15, -5});
  };
}

}  // namespace kv
