#include "objects3d/model/object_kinds3d.h"
#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

std::array<Kind3DRow, kKindCount3D>& Kind3DRows() {
  using K = Kind3D;
  using R = RecordType3D;
  static std::array<Kind3DRow, kKindCount3D> rows = {{
      {K::ELL, "ELL", "Ellipse", "ELL-", R::TEllipse3D, 0, kObjects3dEllipseDialog.windowClass, true, 24, nullptr, {}, nullptr},
      {K::STR, "STR", "Line", "LIN-", R::TLine3D, 1, kLineDialog.windowClass, false, 1, nullptr, {}, nullptr},
      {K::KUG, "KUG", "Sphere", "SPH-", R::TSphere3D, 2, kSphereDialog.windowClass, false, 312, nullptr, {}, nullptr},
      {K::TXT, "TXT", "Text", "TXT-", R::TTextPoint3D, 3, kObjects3dTextDialog.windowClass, false, 1, nullptr, {}, nullptr},
      {K::PKT, "PKT", "Point", "PNT-", R::TTextPoint3D, 3, kObjects3dPointDialog.windowClass, false, 1, nullptr, {}, nullptr},
      {K::ZYL, "ZYL", "Cylinder", "CYL-", R::TCylinder3D, 4, kCylinderDialog.windowClass, true, 336, nullptr, {}, nullptr},
      {K::HOH, "HOH", "Hollow cylinder", "HCL-", R::TCylinder3D, 5, kCylinderDialog.windowClass, true, 288, nullptr, {}, nullptr},
      {K::KRE, "KRE", "Circle", "CIR-", R::TCircle3D, 6, kCircleDialog.windowClass, true, 24, nullptr, {}, nullptr},
      {K::KEG, "KEG", "Cone", "CON-", R::TCone3D, 7, kConeDialog.windowClass, true, 312, nullptr, {}, nullptr},
      {K::QUA, "QUA", "Parallelepiped", "PAR-", R::TCuboid3D, 8, kParallelepipedDialog.windowClass, true, 12, nullptr, {}, nullptr},
      {K::DRE, "DRE", "Triangle", "TRI-", R::TTriangle3D, 9, kObjects3dTriangleDialog.windowClass, false, 3, nullptr, {}, nullptr},
      {K::PYR, "PYR", "Pyramid", "PYR-", R::TPyramid3D, 10, kPyramidDialog.windowClass, true, 8, nullptr, {}, nullptr},
      {K::VIE, "VIE", "Rectangle", "REC-", R::TRectangle3D, 11, kObjects3dRectangleDialog.windowClass, true, 4, nullptr, {}, nullptr},
  }};
  return rows;
}

std::optional<Kind3D> Kind3DOfCode(QStringView code) {
  for (const Kind3DRow& row : Kind3DRows())
    if (code == QLatin1String(row.code)) return row.kind;
  return std::nullopt;
}

QString KeyText(Kind3D kind, qint32 index) { return CodeOf(kind) + u'-' + QString::number(index); }

std::optional<ObjectKey3D> ParseKey3D(QStringView key) {
  key = key.left(8);
  if (key.size() < 5 || key[3] != u'-') return std::nullopt;
  const std::optional<Kind3D> kind = Kind3DOfCode(key.left(3));
  if (!kind) return std::nullopt;
  qint32 index = 0;
  for (QChar c : key.mid(4)) {
    if (c < u'0' || c > u'9') return std::nullopt;
    index = index * 10 + (c.unicode() - u'0');
  }
  return ObjectKey3D{*kind, index};
}

namespace {

const char* RowLabelOf3D(Kind3D kind) {
  switch (kind) {
    case Kind3D::ELL: return "Ellipse No. ";
    case Kind3D::PKT: return "Point No. ";
    case Kind3D::TXT: return "Text No. ";
    case Kind3D::STR: return "Line No. ";
    case Kind3D::ZYL: return "Cylinder No. ";
    case Kind3D::HOH: return "Hollow cylinder No. ";
    case Kind3D::KRE: return "Circle No. ";
    case Kind3D::KUG: return "Sphere No. ";
    case Kind3D::KEG: return "Cone No. ";
    case Kind3D::QUA: return "Parallelepiped No. ";
    case Kind3D::DRE: return "Triangle No. ";
    case Kind3D::PYR: return "Pyramid No. ";
    case Kind3D::VIE: return "Rectangle No. ";
  }
  return "";
}

}  // namespace

QString RowLabel3D(Kind3D kind, qint32 index, RowStyle3D style) {
  QString prefix = QString::fromLatin1(RowOf3D(kind).prefix);
  if (style == RowStyle3D::Operations)
    prefix = kind == Kind3D::STR || kind == Kind3D::VIE ? CodeOf(kind) + u'-' : prefix;
  return QLatin1String(RowLabelOf3D(kind)) + IntegerText(index) + QStringLiteral("  (") + prefix +
         QString::number(index) + u')';
}

}  // namespace kv
