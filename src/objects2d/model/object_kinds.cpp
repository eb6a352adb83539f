#include "objects2d/model/object_kinds.h"

#include <QStringList>
#include <algorithm>

#include "core/shared_state.h"
#include "core/window_keys.h"
#include "objects2d/kinds/kind_modules.h"

namespace kv {

namespace {

using RT = RecordType;
constexpr std::array<KindRow, kKindCount> kKinds = {{
    {1, "PLY", "Polygon", "PO", RT::TPolygon, kPolygonDialog.windowClass, "Polygon"},
    {2, "PUF", "Series of points", "PS", RT::TPunktFolge, kPointSeriesDialog.windowClass, "Series of points"},
    {3, "PKT", "Point", "P", RT::TPunkt, kObjects2dPointDialog.windowClass, "Point"},
    {4, "TEE", "Text", "TE", RT::TTextLine, kObjects2dTextDialog.windowClass, "Text", Operable::Never},
    {5, "TME", "Text field", "TF", RT::TTextField, kTextFieldDialog.windowClass, "Text field", Operable::Never},
    {6, "POL", "Polyline", "PL", RT::TPoly, kPolylineDialog.windowClass, "Polyline"},
    {7, "LFO", "Series of lines", "SL", RT::TLinienfolge, kLineSeriesDialog.windowClass, "Series of lines"},
    {8, "PFO", "Series of arrows", "SA", RT::TPfeilfolge, kArrowSeriesDialog.windowClass, "Series of arrows"},
    {9, "GSE", "Line", "L", RT::TGerade, kLineThroughPointsDialog.windowClass, "Line through points"},
    {10, "STR", "Line segment", "S", RT::TPfeil, kLineSegmentDialog.windowClass, "Line segment"},
    {11, "GPE", "2P-Line", "LP", RT::TGerade, kObjects2dTwoPointLineDialog.windowClass, "Straight line in 2-P-Form", Operable::Never},
    {12, "GTE", "Straight line", "SS", RT::TGerade, kSlopeFormLineDialog.windowClass, "Straight line in slope form", Operable::Never},
    {13, "BHO", "Hor. range", "HR", RT::TRange, kHorizontalRangeDialog.windowClass, "Horizontal range", Operable::WithoutAuxLines},
    {14, "GHE", "Horizontal line", "HL", RT::TGerade, kHorizontalLineDialog.windowClass, "Horizontal straight line", Operable::WithoutAuxLines},
    {15, "GVE", "Vertical line", "VL", RT::TGerade, kVerticalLineDialog.windowClass, "Vertical straight line", Operable::WithoutAuxLines},
    {16, "BVE", "Vert. range", "VR", RT::TRange, kVerticalRangeDialog.windowClass, "Vertical range", Operable::WithoutAuxLines},
    {17, "PFD", "Double arrow", "DA", RT::TPfeil, kDoubleArrowDialog.windowClass, "Double arrow"},
    {18, "PFE", "Arrow", "AR", RT::TPfeil, kArrowDialog.windowClass, "Arrow"},
    {19, "KRE", "Circle", "CM", RT::TKreis, kCircleCentreRadiusDialog.windowClass, "Circle with centre and radius"},
    {20, "VIE", "Polygon", "PG", RT::TVieleck, kRegularPolygonDialog.windowClass, "Regular polygon"},
    {21, "REC", "Rectangle", "R", RT::TRechteck, kObjects2dRectangleDialog.windowClass, "Rectangle"},
    {22, "ELL", "Ellipse", "E", RT::TEllipse, kObjects2dEllipseDialog.windowClass, "Ellipse"},
    {23, "DRE", "Triangle", "T", RT::TDreieck, kObjects2dTriangleDialog.windowClass, "Triangle"},
    {24, "KKO", "Circle (coord.)", "CC", RT::TKreis, kCircleCoordinateFormDialog.windowClass, "Circle in coordinate form"},
    {25, "KDP", "Circle (3 Pt.)", "CP", RT::TKreis, kCircleThreePointDialog.windowClass, "Circle in 3-P-Form"},
    {26, "KRV", "Circle (vect.)", "CV", RT::TKreis, kCircleVectorFormDialog.windowClass, "Circle in vector form"},
    {27, "KRS", "Circle segment", "CG", RT::TKreisAbschnitt, kCircleSegmentDialog.windowClass, "Circle segment"},
    {28, "KRA", "Circular sector", "CS", RT::TKreisAusschnitt, kCircleSectionDialog.windowClass, "Circle section"},
    {29, "KRB", "Circle arc", "CA", RT::TKreisAusschnitt, kCircularArcDialog.windowClass, "Circular arc"},
}};

std::array<KindCapabilities, kKindCount>& CapabilityTable() {
  static std::array<KindCapabilities, kKindCount> table;
  static const bool enrolled = EnrolTable(table);
  (void)enrolled;
  return table;
}

// The front orders that do not follow the general rule.
struct OwnFrontOrder {
  Kind kind;
  std::string_view order;
};
constexpr OwnFrontOrder kOwnFrontOrders[] = {
    {Kind::TME, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL PLY LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB "
                "BHO BVE PKT TEE POL TME"},
    {Kind::POL, "PUF KRS KRA REC DRE PLY VIE KRE KRV KDP KKO ELL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB "
                "BHO BVE PKT TEE TME POL"},
    {Kind::GSE, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GTE GPE PLY PFE PFD STR KRB "
                "BHO BVE PKT TEE TME GSE"},
};

KindOrder FrontOrder(Kind k) {
  for (const OwnFrontOrder& own : kOwnFrontOrders)
    if (own.kind == k) return ParseKindOrder(own.order);
  KindOrder order = DefaultDrawingOrder();
  order.erase(std::find(order.begin(), order.end(), Kind::PLY));
  if (k != Kind::PLY) *std::find(order.begin(), order.end(), k) = Kind::PLY;
  order.push_back(k);
  return order;
}

}  // namespace

std::span<const KindRow, kKindCount> KindTable() { return kKinds; }
const KindRow& Row(Kind kind) { return kKinds[size_t(KindIndex(kind))]; }

bool KindOfCode(QStringView code, Kind* kind) {
  for (const KindRow& row : kKinds) {
    if (code == QLatin1StringView(row.code.data(), qsizetype(row.code.size()))) {
      if (kind) *kind = Kind(row.number);
      return true;
    }
  }
  return false;
}

QString KindCode(Kind kind) {
  const std::string_view code = Row(kind).code;
  return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

KindCapabilities& Capabilities(Kind kind) { return CapabilityTable()[size_t(KindIndex(kind))]; }

void InstallObjectKinds() {
  InstallLineKinds();
  InstallArrowKinds();
  InstallCircleKinds();
  InstallCirclePartKinds();
  InstallFigureKinds();
  InstallSeriesKinds();
  InstallPointTextKinds();
  InstallLineGrips();
  InstallArrowGrips();
  InstallCircleGrips();
  InstallCirclePartGrips();
  InstallFigureGrips();
  InstallSeriesGrips();
  InstallPointTextGrips();
  InstallDragRules();
  InstallMapRules();
}

KindOrder ParseKindOrder(std::string_view codes) {
  KindOrder order;
  const QString text = QString::fromLatin1(codes.data(), qsizetype(codes.size()));
  for (const QString& code : text.split(u' ', Qt::SkipEmptyParts)) {
    Kind kind;
    if (KindOfCode(code, &kind)) order.push_back(kind);
  }
  return order;
}

const KindOrder& DefaultDrawingOrder() {
  static const KindOrder order = ParseKindOrder(
      "PUF KRS KRA REC DRE VIE KRE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
      "PKT TEE TME");
  return order;
}

KindOrder DrawingOrder(int frontKind, int backKind) {
  if (frontKind >= 1 && frontKind <= kKindCount) return FrontOrder(Kind(frontKind));
  if (backKind >= 1 && backKind <= kKindCount) {
    const Kind k = Kind(backKind);
    KindOrder order{k};
    for (Kind other : FrontOrder(k))
      if (other != k) order.push_back(other);
    return order;
  }
  return DefaultDrawingOrder();
}

const KindOrder& FileBlockOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE DRE PFE TEE TME STR LFO GHE GVE GPE GTE GSE BHO BVE REC VIE KRV ELL PKT KRA KRS KDP KKO POL PFO PFD "
      "PLY PUF KRB");
  return order;
}

const KindOrder& ReferencePointOrder() {
  static const KindOrder order = ParseKindOrder(
      "PUF POL PLY LFO PFO GSE PFE PFD STR KRB KRA KRS REC DRE VIE PKT ELL KRE KRV KDP KKO");
  return order;
}

const KindOrder& GripSyncOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRS KRA KRB ELL KRE KKO KRV KDP VIE REC DRE GSE STR PFE PFD LFO PFO POL PLY PUF PKT TEE TME GHE GVE BHO "
      "BVE GPE GTE");
  return order;
}

const KindOrder& CoordinateValueOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE KKO KDP KRV GPE GTE GHE GVE GSE STR REC DRE VIE KRA KRS KRB ELL PFE PFD LFO POL PLY PUF PFO BHO BVE");
  return order;
}

const KindOrder& MappedTestOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE PFE STR LFO GSE REC DRE VIE KRV ELL PKT KRA KRS KDP KKO POL PFO PFD PLY PUF KRB");
  return order;
}

const KindOrder& FreeBlockStateOrder() {
  static const KindOrder order = ParseKindOrder(
      "STR ELL KRE DRE PFE LFO GSE REC VIE KRV PKT KRA KRS KDP KKO POL PFO PFD PLY PUF KRB");
  return order;
}

const KindOrder& GripOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE KRV KKO KDP VIE REC ELL KRS KRA KRB DRE GSE STR GPE GTE GHE GVE BHO BVE PFE PFD LFO PFO POL PLY PUF "
      "PKT TEE TME");
  return order;
}

const KindOrder& PickerOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE KKO KRV KDP VIE REC ELL KRS KRA KRB DRE GSE STR GPE GTE GHE GVE BHO BVE PFE PFD LFO PFO POL PLY PUF "
      "PKT TEE TME");
  return order;
}

}  // namespace kv
