// The record fields that dragging grips and moving blocks read and write: every grip's world and pixel
// position, the anchors, the derived values the drag keeps in line, and the block-offset companions.
// Each kind's namespace takes the record layout's names and adds the pixel fields and the drag's own names.
#pragma once

#include "objects2d/model/object_records.h"
#include "objects2d/mouse/grip_fields.h"

namespace kv::dragf {

// `entries` pixel pairs (X, Y), or all X values then all Y values.
constexpr PixelField Px(quint32 offset, quint32 entries = 1) { return PixelPairs(offset, entries); }
constexpr PixelField PxA(quint32 offset, quint32 entries) {
  return PixelArrays(Field<qint32>{offset, entries}, Field<qint32>{offset + 4 * entries, entries});
}

namespace Kreis {  // KRE KRV KKO KDP
using namespace TKreis;
inline constexpr auto CentreGripPixel = PixelArrays(TKreis::CentreGripScreenX, TKreis::CentreGripScreenY);
inline constexpr auto GripPixels = PixelArrays(TKreis::GripScreenX, TKreis::GripScreenY);
}  // namespace Kreis

namespace Vieleck {  // VIE
using namespace TVieleck;
inline constexpr auto CentreGripPixel = PixelArrays(TVieleck::CentreGripScreenX, TVieleck::CentreGripScreenY);
inline constexpr auto GripPixels = PixelArrays(TVieleck::GripScreenX, TVieleck::GripScreenY);
}  // namespace Vieleck

namespace Ellipse {  // ELL
using namespace TEllipse;
inline constexpr auto RotationAngle = TEllipse::SelfRotationAngle;
inline constexpr auto CentreGripPixel = PixelArrays(TEllipse::CentreGripScreenX, TEllipse::CentreGripScreenY);
inline constexpr auto GripPixels = PixelArrays(TEllipse::GripScreenX, TEllipse::GripScreenY);
}  // namespace Ellipse

namespace Rechteck {  // REC
using namespace TRechteck;
inline constexpr auto RectX1 = TRechteck::X1, RectX2 = TRechteck::X2, RectY1 = TRechteck::Y1, RectY2 = TRechteck::Y2;
inline constexpr auto RotationAngle = TRechteck::SelfRotationAngle;
inline constexpr auto CentreGripPixel = PixelArrays(TRechteck::CentreGripScreenX, TRechteck::CentreGripScreenY);
inline constexpr auto GripPixels = PixelArrays(TRechteck::GripScreenX, TRechteck::GripScreenY);
}  // namespace Rechteck

namespace Dreieck {  // DRE
using namespace TDreieck;
inline constexpr auto VertexX1 = TDreieck::X1, VertexY1 = TDreieck::Y1, VertexX2 = TDreieck::X2,
                      VertexY2 = TDreieck::Y2, VertexX3 = TDreieck::X3, VertexY3 = TDreieck::Y3;
inline constexpr auto CentreGripPixel = PixelArrays(TDreieck::CentreGripScreenX, TDreieck::CentreGripScreenY);
inline constexpr auto GripPixels = Px(197, 3);
}  // namespace Dreieck

// KRS (TKreisAbschnitt) and KRA KRB (TKreisAusschnitt) share the geometry fields; their grips lie apart.
namespace CirclePart {
using namespace TKreisAbschnitt;
static_assert(TKreisAbschnitt::ChordY2.offset == TKreisAusschnitt::ChordY2.offset);
}  // namespace CirclePart
namespace Abschnitt {  // KRS
using namespace TKreisAbschnitt;
inline constexpr auto CentreGripPixel =
    PixelArrays(TKreisAbschnitt::CentreGripScreenX, TKreisAbschnitt::CentreGripScreenY);
inline constexpr auto GripPixels = PixelArrays(TKreisAbschnitt::GripScreenX, TKreisAbschnitt::GripScreenY);
}  // namespace Abschnitt

namespace Ausschnitt {  // KRA KRB
using namespace TKreisAusschnitt;
inline constexpr auto CentreGripPixel =
    PixelArrays(TKreisAusschnitt::CentreGripScreenX, TKreisAusschnitt::CentreGripScreenY);
inline constexpr auto GripPixels = PixelArrays(TKreisAusschnitt::GripScreenX, TKreisAusschnitt::GripScreenY);
}  // namespace Ausschnitt

namespace Gerade {  // GSE GPE GTE GHE GVE
using namespace TGerade;
inline constexpr auto GripPixels = PixelArrays(TGerade::GripScreenX, TGerade::GripScreenY);
}  // namespace Gerade

namespace Pfeil {  // STR PFE PFD, and TRange (BHO BVE) at the same places
using namespace TPfeil;
inline constexpr auto GripPixels = PixelArrays(TPfeil::GripScreenX, TPfeil::GripScreenY);
}  // namespace Pfeil

// The three one-grip records.
namespace Punkt {
using namespace TPunkt;
inline constexpr auto GripPixels = PixelArrays(TPunkt::GripScreenX, TPunkt::GripScreenY);
}  // namespace Punkt

namespace TextLine {
using namespace TTextLine;
inline constexpr auto GripPixels = PixelArrays(TTextLine::GripScreenX, TTextLine::GripScreenY);
}  // namespace TextLine

namespace TextField {
using namespace TTextField;
inline constexpr auto GripPixels = PixelArrays(TTextField::GripScreenX, TTextField::GripScreenY);
}  // namespace TextField

// POL PLY PUF: a centre grip and one grip per point, with anchors.
struct PointListFields {
  Field<qint32> count;
  Field<double> centreGripX, centreGripY, centreAnchorX, centreAnchorY;
  PixelField centreGripPixel;
  Field<double> gripX, gripY, gripAnchorX, gripAnchorY;
  PixelField gripPixels;
};
inline constexpr PointListFields kPoly{
    TPoly::PointCount, TPoly::CentreGripX, TPoly::CentreGripY, TPoly::GripCopyX, TPoly::GripCopyY,
    PixelArrays(TPoly::GripScreenX, TPoly::GripScreenY), TPoly::PointGripX, TPoly::PointGripY,
    TPoly::GripAnchorX, TPoly::GripAnchorY, Px(4970, 101)};
inline constexpr PointListFields kPolygon{
    TPolygon::VertexCount, TPolygon::CentreGripX, TPolygon::CentreGripY, TPolygon::GripCopyX, TPolygon::GripCopyY,
    PixelArrays(TPolygon::GripScreenX, TPolygon::GripScreenY), TPolygon::PointGripX, TPolygon::PointGripY,
    TPolygon::GripAnchorX, TPolygon::GripAnchorY, Px(4905, 101)};
inline constexpr PointListFields kPunktFolge{
    TPunktFolge::PointCount, TPunktFolge::CentreGripX, TPunktFolge::CentreGripY, TPunktFolge::GripCopyX,
    TPunktFolge::GripCopyY,
    PixelArrays(TPunktFolge::GripScreenX, TPunktFolge::GripScreenY), TPunktFolge::PointGripX, TPunktFolge::PointGripY,
    TPunktFolge::GripAnchorX, TPunktFolge::GripAnchorY, Px(4909, 101)};

// LFO PFO: a centre grip and a start and an end grip per segment, with anchors.
struct SegmentListFields {
  Field<qint32> last;
  Field<double> centreGripX, centreGripY, centreAnchorX, centreAnchorY;
  PixelField centreGripPixel;
  Field<double> gripX, gripY, endGripX, endGripY, gripAnchorX, gripAnchorY, endGripAnchorX, endGripAnchorY;
  PixelField gripPixels, endGripPixels;
};
inline constexpr SegmentListFields kLinienfolge{
    TLinienfolge::SegmentHigh, TLinienfolge::CentreGripX, TLinienfolge::CentreGripY, TLinienfolge::GripCopyX,
    TLinienfolge::GripCopyY, PixelArrays(TLinienfolge::GripScreenX, TLinienfolge::GripScreenY),
    TLinienfolge::StartGripX, TLinienfolge::StartGripY, TLinienfolge::EndGripX, TLinienfolge::EndGripY,
    TLinienfolge::StartGripAnchorX, TLinienfolge::StartGripAnchorY,
    TLinienfolge::EndGripAnchorX, TLinienfolge::EndGripAnchorY,
    Px(9814, 101), Px(10622, 101)};
inline constexpr SegmentListFields kPfeilfolge{
    TPfeilfolge::SegmentHigh, TPfeilfolge::CentreGripX, TPfeilfolge::CentreGripY, TPfeilfolge::GripCopyX,
    TPfeilfolge::GripCopyY, PixelArrays(TPfeilfolge::GripScreenX, TPfeilfolge::GripScreenY),
    TPfeilfolge::StartGripX, TPfeilfolge::StartGripY, TPfeilfolge::EndGripX, TPfeilfolge::EndGripY,
    TPfeilfolge::StartGripAnchorX, TPfeilfolge::StartGripAnchorY,
    TPfeilfolge::EndGripAnchorX, TPfeilfolge::EndGripAnchorY,
    Px(9756, 101), Px(10564, 101)};

}  // namespace kv::dragf
