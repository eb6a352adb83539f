#include "objects3d/dialogs/object_analysis3d.h"

#include <cmath>
#include <numbers>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/significant_text.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/model/object_store3d.h"

namespace kv {

namespace {

constexpr double kPi3D = std::numbers::pi;
constexpr double kDegrees3D = 180 / kPi3D;

// The lines of one kind; a line with a value that is not finite is not added.
class AnalysisLines3D {
 public:
  AnalysisLines3D(Kind3D kind, const quint8* record) : kind_(kind), record_(record) {}
  double operator[](const char* field) const {
    return ReadField(record_, Field<double>{FieldOffset3D(StoreOf(kind_).type, field)});
  }
  double At(const char* field, int i) const {
    return ReadField(record_, Field<double>{FieldOffset3D(StoreOf(kind_).type, field), 12}, i);
  }
  void Text(const QString& text) { lines_ << text; }
  void Empty() { lines_ << QString(); }
  void Blank() { lines_ << QStringLiteral(" "); }
  void Value(const QString& label, double v, QString (*format)(Extended), const QString& unit = {}) {
    if (std::isfinite(v)) lines_ << label + Shown(v, format) + unit;
  }
  void Triple(const QString& opening, double x, double y, double z,
              QString (*format)(Extended) = TableNumberText, const QString& closing = QStringLiteral(")")) {
    if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z))
      lines_ << opening + Shown(x, format) + u'/' + Shown(y, format) + u'/' + Shown(z, format) + closing;
  }
  // The fixed text of `format`, or the significant digits of a value that is not 0 where its decimals
  // hold fewer than four (a sphere of radius 0.001 has the volume 4.18879E-9, not 0.0000).
  static QString Shown(double v, QString (*format)(Extended)) {
    const QString fixed = format(v);
    const qsizetype separator = fixed.indexOf(DecimalSeparatorChar());
    const int decimals = separator < 0 ? 0 : int(fixed.size() - separator - 1);
    return KeepSignificantDigits(v, fixed, decimals);
  }
  void Centre() {
    Text(QStringLiteral(" Centre:"));
    Triple(QStringLiteral(" M ("), (*this)["X"], (*this)["Y"], (*this)["Z"]);
  }
  void AngleLines(const char* axis) {
    Text(QStringLiteral(" Angle of inclination: "));
    const QString a = QLatin1String(axis);
    Value(" alpha (X-" + a + ") = ", (*this)["Alpha"], TableNumberText, QStringLiteral("°"));
    Value(" beta (Y-" + a + ") = ", (*this)["Beta"], TableNumberText, QStringLiteral("°"));
    Value(" gamma (Z-" + a + ") = ", (*this)["Gamma"], TableNumberText, QStringLiteral("°"));
  }
  QStringList result() const { return lines_; }

 private:
  Kind3D kind_;
  const quint8* record_;
  QStringList lines_;
};

const char* AnalysedName3D(Kind3D kind) {
  switch (kind) {
    case Kind3D::KRE: return "Circle";
    case Kind3D::ELL: return "Ellipse";
    case Kind3D::STR: return "Straight line";
    case Kind3D::KUG: return "Sphere";
    case Kind3D::PKT: return "Point";
    case Kind3D::ZYL: return "Cylinder";
    case Kind3D::HOH: return "Hollow cylinder";
    case Kind3D::KEG: return "Cone";
    case Kind3D::QUA: return "Parallelepiped";
    case Kind3D::DRE: return "Triangle";
    case Kind3D::PYR: return "Pyramid";
    case Kind3D::VIE: return "Rectangle";
    case Kind3D::TXT: return "Text";
  }
  return "";
}

// The length of u × v.
double CrossLength3D(double ux, double uy, double uz, double vx, double vy, double vz) {
  return std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
}

// atan2 of cross and dot: a thin or nearly straight corner keeps its digits (the arc cosine loses them).
double CornerAngle3D(double ux, double uy, double uz, double vx, double vy, double vz) {
  return std::atan2(CrossLength3D(ux, uy, uz, vx, vy, vz), ux * vx + uy * vy + uz * vz) * kDegrees3D;
}

// The angle whose sine is along / hypot(along, across), by atan2, so that it keeps its digits near ±90°.
double InclinationDegrees(double along, double across) { return std::atan2(along, across) * kDegrees3D; }

}  // namespace

QString AnalysisTitle3D(Kind3D kind, qint32 index) {
  QString prefix = QString::fromLatin1(RowOf3D(kind).prefix);
  prefix.chop(1);
  return QStringLiteral("Object: ") + QLatin1String(AnalysedName3D(kind)) + QStringLiteral(" No. ") + IntegerText(index) +
         QStringLiteral("   (") + prefix + u'-' + QString::number(index) + u')';
}

QStringList AnalysisLines(Kind3D kind, qint32 index, const quint8* record) {
  if (kind == Kind3D::TXT) return {};
  AnalysisLines3D l(kind, record);
  l.Text(AnalysisTitle3D(kind, index));
  switch (kind) {
    case Kind3D::KRE: {
      const double r = l["Radius"], R = std::abs(r);
      l.Empty();
      l.Centre();
      l.Empty();
      l.AngleLines("Axis");
      l.Empty();
      l.Value(" Radius r = ", r, TableNumberText);
      l.Value(" Perimeter p = ", 2 * kPi3D * R, TableNumberText);
      l.Value(" Area A = ", kPi3D * R * R, TableNumberText);
      break;
    }
    case Kind3D::ELL: {
      const double a = l["A"], b = l["B"];
      const double M = std::max(std::abs(a), std::abs(b)), m = std::min(std::abs(a), std::abs(b));
      const double e = std::sqrt(M * M - m * m);
      l.Empty();
      l.Centre();
      l.Empty();
      l.AngleLines("Axis");
      l.Empty();
      l.Value(" Axis a = ", a, TableNumberText);
      l.Value(" Axis b = ", b, TableNumberText);
      l.Value(" Num. eccentricity eta = ", e / M, TableNumberText);
      l.Value(" Lin. eccentricity e = ", e, TableNumberText);
      l.Value(" Parameter p = ", m * m / M, TableNumberText);
      l.Value(" Perimeter p = ", M > 0 ? 4 * M * std::comp_ellint_2(e / M) : NAN, TableNumberText);
      l.Value(" Area A = ", kPi3D * M * m, TableNumberText);
      break;
    }
    case Kind3D::STR: {
      const double ax = l["X1"], ay = l["Y1"], az = l["Z1"], bx = l["X2"], by = l["Y2"], bz = l["Z2"];
      const double L = std::hypot(ax - bx, ay - by, az - bz);
      l.Empty();
      const auto t = [](double v) { return AnalysisLines3D::Shown(v, TableNumberText); };
      l.Text(QStringLiteral(" Straight line through points A(") + t(ax) + u'/' + t(ay) + u'/' + t(az) +
             QStringLiteral(")  and B(") + t(bx) + u'/' + t(by) + u'/' + t(bz) + u')');
      l.Empty();
      l.Value(" Abs. length AB: ", L, FourDecimalNumberText, QStringLiteral(" LU"));
      if (L > 0) {
        l.Value(" Angle of inclination alpha: ", InclinationDegrees(ax - bx, std::hypot(ay - by, az - bz)),
                FourDecimalNumberText, QStringLiteral(" °"));
        l.Value(" Angle of inclination beta: ", InclinationDegrees(ay - by, std::hypot(ax - bx, az - bz)),
                FourDecimalNumberText, QStringLiteral(" °"));
        l.Value(" Angle of inclination gamma: ", InclinationDegrees(az - bz, std::hypot(ax - bx, ay - by)),
                FourDecimalNumberText, QStringLiteral(" °"));
      }
      l.Triple(QStringLiteral(" Centre point of line CM("), (ax + bx) / 2, (ay + by) / 2, (az + bz) / 2, CoordinateNumberText);
      break;
    }
    case Kind3D::KUG: {
      const double r = l["Radius"], R = std::abs(r);
      l.Empty();
      l.Centre();
      l.Empty();
      l.Value(" Radius r = ", r, FourDecimalNumberText);
      l.Value(" Area A = ", 4 * kPi3D * R * R, FourDecimalNumberText);
      l.Value(" Volume V = ", 4 * kPi3D / 3 * R * R * R, FourDecimalNumberText);
      l.Value(" Perimeter p = ", 2 * kPi3D * R, FourDecimalNumberText);
      break;
    }
    case Kind3D::PKT: l.Triple(QStringLiteral(" M("), l["X"], l["Y"], l["Z"]); break;
    case Kind3D::ZYL:
    case Kind3D::HOH: {
      const double r = l["Radius"], h = l["Height"], R = std::abs(r), H = std::abs(h);
      const bool hollow = kind == Kind3D::HOH;
      l.Empty();
      l.Centre();
      l.Empty();
      l.AngleLines("Axes");
      l.Empty();
      l.Value(" Radius r = ", r, FourDecimalNumberText);
      l.Value(" Height h = ", h, FourDecimalNumberText);
      l.Value(hollow ? " Base circle area Ag = " : " Base area Ag = ", kPi3D * R * R, FourDecimalNumberText);
      if (!hollow) l.Value(" Surface area A = ", 2 * kPi3D * R * (R + H), FourDecimalNumberText);
      l.Value(" Lateral surface M = ", 2 * kPi3D * R * H, FourDecimalNumberText);
      l.Value(" Volume V = ", kPi3D * R * R * H, FourDecimalNumberText);
      l.Value(" Perimeter p = ", 2 * kPi3D * R, FourDecimalNumberText);
      break;
    }
    case Kind3D::KEG: {
      const double r = l["Radius"], h = l["Height"], R = std::abs(r), H = std::abs(h);
      const double s = std::hypot(R, H);
      l.Empty();
      l.Centre();
      l.Blank();
      l.AngleLines("Axes");
      l.Blank();
      l.Value(" Radius r = ", r, FourDecimalNumberText);
      l.Value(" Height h = ", h, FourDecimalNumberText);
      l.Value(" Base circle area Ag = ", kPi3D * R * R, FourDecimalNumberText);
      l.Value(" Lateral surface M = ", kPi3D * R * s, FourDecimalNumberText);
      l.Value(" Surface area O = ", kPi3D * R * (R + s), FourDecimalNumberText);
      l.Value(" Volume V = ", kPi3D / 3 * R * R * H, FourDecimalNumberText);
      l.Value(" Perimeter base circle p = ", 2 * kPi3D * R, FourDecimalNumberText);
      l.Value(" Cone angle phi = ", s > 0 ? InclinationDegrees(R, H) : NAN, FourDecimalNumberText);
      l.Value(" Slant height s = ", s, FourDecimalNumberText);
      break;
    }
    case Kind3D::QUA: {
      const double a = std::abs(l["DX"]), b = std::abs(l["DY"]), c = std::abs(l["DZ"]);
      l.Empty();
      l.Centre();
      l.Empty();
      l.AngleLines("Axes");
      l.Empty();
      l.Value(" Edge length a = ", l["DX"], TableNumberText);
      l.Value(" Edge length b = ", l["DY"], TableNumberText);
      l.Value(" Edge length c = ", l["DZ"], TableNumberText);
      l.Empty();
      l.Value(" Volume V = ", a * b * c, FourDecimalNumberText);
      l.Value(" Area A = ", 2 * (a * b + a * c + b * c), FourDecimalNumberText);
      l.Value(" Length of diagonal d = ", std::hypot(a, b, c), FourDecimalNumberText);
      l.Empty();
      l.Text(QStringLiteral(" Edge points:"));
      const int edges[] = {1, 3, 4, 5, 7, 8, 9, 12};
      for (int j = 1; j <= 8; ++j) {
        const int k = edges[j - 1] - 1;
        l.Triple(QStringLiteral(" P") + QString::number(j) + QStringLiteral(" ("), l.At("EdgeX", k), l.At("EdgeY", k),
                 l.At("EdgeZ", k));
      }
      break;
    }
    case Kind3D::DRE: {
      const double ax = l["X1"], ay = l["Y1"], az = l["Z1"], bx = l["X2"], by = l["Y2"], bz = l["Z2"];
      const double cx = l["X3"], cy = l["Y3"], cz = l["Z3"];
      const double c = std::hypot(bx - ax, by - ay, bz - az), b = std::hypot(cx - ax, cy - ay, cz - az),
                   a = std::hypot(cx - bx, cy - by, cz - bz);
      const double s = (a + b + c) / 2;
      // The squared area from the cross product: Heron's product loses a thin triangle's digits.
      const double area = CrossLength3D(bx - ax, by - ay, bz - az, cx - ax, cy - ay, cz - az) / 2, area2 = area * area;
      l.Empty();
      l.Text(QStringLiteral(" Edge points:"));
      l.Triple(QStringLiteral(" A ("), ax, ay, az);
      l.Triple(QStringLiteral(" B ("), bx, by, bz);
      l.Triple(QStringLiteral(" C ("), cx, cy, cz);
      l.Blank();
      l.Value(" Perimeter p = ", a + b + c, FourDecimalNumberText);
      l.Value(" Inradius r = ", s > 0 ? std::sqrt(area2 / (s * s)) : NAN, FourDecimalNumberText);
      // Corners on one line have no circumcircle.
      l.Value(" Circumradius R = ", area2 > 0 ? a * b * c / (4 * std::sqrt(area2)) : NAN, FourDecimalNumberText);
      l.Empty();
      l.Value(" Angle alpha: ", CornerAngle3D(bx - ax, by - ay, bz - az, cx - ax, cy - ay, cz - az), FourDecimalNumberText,
              QStringLiteral(" °"));
      l.Value(" Angle beta: ", CornerAngle3D(ax - bx, ay - by, az - bz, cx - bx, cy - by, cz - bz), FourDecimalNumberText,
              QStringLiteral(" °"));
      l.Value(" Angle gamma: ", CornerAngle3D(ax - cx, ay - cy, az - cz, bx - cx, by - cy, bz - cz), FourDecimalNumberText,
              QStringLiteral(" °"));
      break;
    }
    case Kind3D::PYR: {
      l.Empty();
      l.Centre();
      l.Empty();
      l.AngleLines("Axis");
      l.Empty();
      l.Value(" Length a = ", l["A"], TableNumberText);
      l.Value(" Length b = ", l["B"], TableNumberText);
      l.Value(" Height h = ", l["Height"], TableNumberText);
      l.Value(" Volume V = ", std::abs(l["A"] * l["B"] * l["Height"]) / 3, TableNumberText);
      break;
    }
    case Kind3D::VIE: {
      const double a = std::abs(l["A"]), b = std::abs(l["B"]);
      l.Empty();
      l.Centre();
      l.Blank();
      l.AngleLines("Axis");
      l.Blank();
      l.Value(" Length a = ", l["A"], TableNumberText);
      l.Value(" Length b = ", l["B"], TableNumberText);
      l.Value(" Area A = ", a * b, TableNumberText);
      l.Value(" Perimeter p = ", 2 * (a + b), TableNumberText);
      l.Value(" Length of diagonals d = ", std::hypot(a, b), FourDecimalNumberText);
      l.Empty();
      l.Text(QStringLiteral(" Edge points:"));
      for (int k = 1; k <= 4; ++k)
        l.Triple(QStringLiteral(" P") + QString::number(k) + QStringLiteral(" ("), l.At("CornerX", k - 1),
                 l.At("CornerY", k - 1), l.At("CornerZ", k - 1));
      break;
    }
    case Kind3D::TXT: break;
  }
  return l.result();
}

}  // namespace kv
