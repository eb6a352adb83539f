// The record fields that dragging grips and moving blocks read and write: every grip's world and pixel
// position, the anchors, the derived values the drag keeps in line, and the block-offset companions.
// Pixel fields are laid out as the grip vocabulary has them.
#pragma once

#include "objects2d/grip_fields.h"
#include "objects2d/object_records.h"

namespace kv::dragf {

constexpr Field<double> F(quint32 offset, quint32 count = 1) { return {offset, count}; }
// `entries` pixel pairs (X, Y), or all X values then all Y values.
constexpr PixelField Px(quint32 offset, quint32 entries = 1) { return PixelPairs(offset, entries); }
constexpr PixelField PxA(quint32 offset, quint32 entries) {
  return PixelArrays(Field<qint32>{offset, entries}, Field<qint32>{offset + 4 * entries, entries});
}

namespace Kreis {  // KRE KRV KKO KDP
inline constexpr auto CentreX = F(11), CentreY = F(19), Radius = F(27);
inline constexpr auto PointAnchorX = F(37, 3), PointAnchorY = F(61, 3), RadiusAnchor = F(85);
inline constexpr auto CentreAnchorX = F(93), CentreAnchorY = F(101);
inline constexpr auto CentreGripX = F(109), CentreGripY = F(117), GripX = F(125, 4), GripY = F(157, 4);
inline constexpr auto CentreGripPixel = Px(189), GripPixels = PxA(197, 4);
inline constexpr auto CirclePointX = F(481, 3), CirclePointY = F(505, 3);
inline constexpr auto EquationCentreX = F(529), EquationCentreY = F(537), EquationRadiusSquared = F(545),
                      EquationConstant = F(553);
}  // namespace Kreis

namespace Vieleck {  // VIE
inline constexpr auto Radius = F(21), CentreX = F(29), CentreY = F(37);
inline constexpr auto CentreGripX = F(1685), CentreGripY = F(1693), GripX = F(1701, 4), GripY = F(1733, 4);
inline constexpr auto CentreGripPixel = Px(1765), GripPixels = PxA(1773, 4);
}  // namespace Vieleck

namespace Ellipse {  // ELL
inline constexpr auto CentreX = F(11), CentreY = F(19), SemiAxisX = F(27), SemiAxisY = F(35), RotationAngle = F(43);
inline constexpr auto CentreGripX = F(53), CentreGripY = F(61), GripX = F(69, 4), GripY = F(101, 4);
inline constexpr auto CentreGripPixel = Px(133), GripPixels = PxA(141, 4);
inline constexpr auto AxisEnds = F(577, 8);  // four (x, y) pairs
}  // namespace Ellipse

namespace Rechteck {  // REC
inline constexpr auto RectX1 = F(13), RectX2 = F(21), RectY1 = F(29), RectY2 = F(37);
inline constexpr auto CentreGripX = F(77), CentreGripY = F(85), CornerOffsetX = F(93, 4), CornerOffsetY = F(125, 4);
inline constexpr auto CornerX = F(157, 4), CornerY = F(189, 4);
inline constexpr auto CentreGripPixel = Px(221), GripPixels = PxA(229, 4);
inline constexpr auto RotationAngle = F(465);
}  // namespace Rechteck

namespace Dreieck {  // DRE
inline constexpr auto VertexX1 = F(13), VertexY1 = F(21), VertexX2 = F(29), VertexY2 = F(37), VertexX3 = F(45),
                      VertexY3 = F(53);
inline constexpr auto CentreAnchorX = F(61), CentreAnchorY = F(69), GripAnchorX = F(77, 3), GripAnchorY = F(101, 3);
inline constexpr auto CentreGripX = F(125), CentreGripY = F(133), GripX = F(141, 3), GripY = F(165, 3);
inline constexpr auto CentreGripPixel = Px(189), GripPixels = Px(197, 3);
}  // namespace Dreieck

// KRS (TKreisAbschnitt) and KRA KRB (TKreisAusschnitt) share the geometry fields; their grips lie apart.
namespace CirclePart {
inline constexpr auto CentreX = F(11), CentreY = F(19), Radius = F(27), ArcAngle = F(35);
inline constexpr auto ChordX1 = F(43), ChordY1 = F(51), ChordX2 = F(59), ChordY2 = F(67);
inline constexpr auto SegmentHeight = F(85);  // KRS only
}  // namespace CirclePart
namespace Abschnitt {  // KRS
inline constexpr auto CentreGripX = F(97), CentreGripY = F(105), GripX = F(113, 2), GripY = F(129, 2);
inline constexpr auto CentreGripPixel = Px(145), GripPixels = PxA(153, 2);
}  // namespace Abschnitt
namespace Ausschnitt {  // KRA KRB
inline constexpr auto CentreGripX = F(156), CentreGripY = F(164), GripX = F(172, 2), GripY = F(188, 2);
inline constexpr auto CentreGripPixel = Px(204), GripPixels = PxA(212, 2);
}  // namespace Ausschnitt

namespace Gerade {  // GSE GPE GTE GHE GVE
inline constexpr auto Slope = F(45), Intercept = F(53);
inline constexpr auto GripX = F(128, 2), GripY = F(144, 2);
inline constexpr auto GripPixels = PxA(160, 2);
}  // namespace Gerade
namespace Pfeil {  // STR PFE PFD, and TRange (BHO BVE) at the same places
inline constexpr auto GripX = F(46, 2), GripY = F(62, 2);
inline constexpr auto GripPixels = PxA(78, 2);
}  // namespace Pfeil

// The three one-grip records.
namespace Punkt {
inline constexpr auto GripX = F(37), GripY = F(45);
inline constexpr auto GripPixels = Px(53);
}  // namespace Punkt
namespace TextLine {
inline constexpr auto GripX = F(177), GripY = F(185);
inline constexpr auto GripPixels = Px(193);
}  // namespace TextLine
namespace TextField {
inline constexpr auto GripX = F(2189), GripY = F(2197);
inline constexpr auto GripPixels = Px(2205);
}  // namespace TextField

// POL PLY PUF: a centre grip and one grip per point, with anchors.
struct PointListFields {
  Field<qint32> count;
  Field<double> centreGripX, centreGripY, centreAnchorX, centreAnchorY;
  PixelField centreGripPixel;
  Field<double> gripX, gripY, gripAnchorX, gripAnchorY;
  PixelField gripPixels;
};
inline constexpr PointListFields kPoly{{1623, 1}, F(1698), F(1706), F(1714), F(1722), Px(1730),
                                       F(1738, 101), F(2546, 101), F(3354, 101), F(4162, 101), Px(4970, 101)};
inline constexpr PointListFields kPolygon{{9862, 1}, F(1633), F(1641), F(1649), F(1657), Px(1665),
                                          F(1673, 101), F(2481, 101), F(3289, 101), F(4097, 101), Px(4905, 101)};
inline constexpr PointListFields kPunktFolge{{9870, 1}, F(1637), F(1645), F(1653), F(1661), Px(1669),
                                             F(1677, 101), F(2485, 101), F(3293, 101), F(4101, 101), Px(4909, 101)};

// LFO PFO: a centre grip and a start and an end grip per segment, with anchors.
struct SegmentListFields {
  Field<qint32> last;
  Field<double> centreGripX, centreGripY, centreAnchorX, centreAnchorY;
  PixelField centreGripPixel;
  Field<double> gripX, gripY, endGripX, endGripY, gripAnchorX, gripAnchorY, endGripAnchorX, endGripAnchorY;
  PixelField gripPixels, endGripPixels;
};
inline constexpr SegmentListFields kLinienfolge{
    {19552, 1},   F(3310),       F(3318),       F(3326),       F(3334),       Px(3342),       F(3350, 101),
    F(4158, 101), F(4966, 101),  F(5774, 101),  F(6582, 101),  F(7390, 101),  F(8198, 101),   F(9006, 101),
    Px(9814, 101), Px(10622, 101)};
inline constexpr SegmentListFields kPfeilfolge{
    {3244, 1},    F(3252),       F(3260),       F(3268),       F(3276),       Px(3284),       F(3292, 101),
    F(4100, 101), F(4908, 101),  F(5716, 101),  F(6524, 101),  F(7332, 101),  F(8140, 101),   F(8948, 101),
    Px(9756, 101), Px(10564, 101)};

}  // namespace kv::dragf
