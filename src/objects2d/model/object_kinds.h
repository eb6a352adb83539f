// The 29 kinds of 2D objects: one row each with its number, code, names, record type and dialog, the
// capability slots that each record family's module fills, and the fixed orders as data.
#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "objects2d/model/object_records.h"
#include "objects2d/mouse/grip_fields.h"

class QPainter;

namespace kv {

// By KindNumber.
enum class Kind : quint8 {
  PLY = 1, PUF, PKT, TEE, TME, POL, LFO, PFO, GSE, STR, GPE, GTE, BHO, GHE, GVE,
  BVE, PFD, PFE, KRE, VIE, REC, ELL, DRE, KKO, KDP, KRV, KRS, KRA, KRB,
};
inline constexpr int kKindCount = 29;
inline constexpr int KindIndex(Kind kind) { return int(kind) - 1; }

// Whether an object of the kind can be handed to "Operations with objects".
enum class Operable : quint8 { Always, WithoutAuxLines, Never };

struct KindRow {
  quint8 number;
  std::string_view code;         // "KRE"
  std::string_view displayName;  // "Circle"
  std::string_view labelPrefix;  // "CM"
  RecordType record;
  std::string_view dialog;   // TForm152
  std::string_view caption;  // "Circle with centre and radius"
  Operable operable = Operable::Always;
};
// The rows in KindNumber order.
std::span<const KindRow, kKindCount> KindTable();
const KindRow& Row(Kind kind);
inline constexpr Kind KindAt(int index) { return Kind(index + 1); }
// The kind of a three-letter code (exact), if any.
bool KindOfCode(QStringView code, Kind* kind);
QString KindCode(Kind kind);

// A point whose coordinate values the object pass writes: world position and pixel shift.
struct CoordinatePoint {
  double x = 0, y = 0;
  int dx = 0, dy = 0;
  bool singleValue = false;  // ranges show one value only
  double value = 0;          // that value
};

// A point of an object that relation lines join and labels name, with the point of the source turned
// about a similarity's centre before its stretch, and the label suffix ("-P1").
struct DefiningPoint {
  double x = 0, y = 0;
  double turnedX = 0, turnedY = 0;
  QString suffix;
};
using DefiningPoints = std::vector<DefiningPoint>;

class ObjectPainter;  // object_drawing.h

struct MapStep;  // objects2d/transformations/map_step.h
// Whether a kind's object could take a plane map; an object that cannot is left as it was.
enum class MapOutcome : quint8 { Mapped, NotRepresentable };

// Which grip of an object the mouse holds.
enum class HeldGrip : quint8 { Centre, Outer, End };
// A mouse position in the paint box and the size of the curve box that holds the outer grips.
struct DragMouse {
  int x = 0, y = 0;
  int boxWidth = 0, boxHeight = 0;
};

// One field that a block move carries along: `entries` values (x or y) or pixel pairs from `value`,
// with their block offsets from `offset`; `perItem` entries follow the object's point or segment count.
// Pixels are (X, Y) pairs, or `entries` X values followed by as many Y values.
struct MovedField {
  enum class Axis : quint8 { X, Y, Pixel };
  Axis axis = Axis::X;
  quint32 value = 0, offset = 0, entries = 1;
  bool perItem = false;
  bool pixelPairs = true;
};
// How a kind takes part in block moves; a kind without fields never does.
struct GroupMoveRule {
  Field<double> referenceX{0, 0}, referenceY{0, 0};  // the reference grip's world position
  PixelField referencePixel;                         // and its pixel position
  std::vector<MovedField> fields;
  Field<qint32> itemCount{0, 0};  // PointCount, or LastSegment when `countIsLast`
  bool countIsLast = false;
  bool markedAcrossBlocks = false;           // a marked object moves even when it is in another block
  std::function<void(ObjectRecord&)> after;  // what a member recomputes once its fields are set
  bool TakesPart() const { return !fields.empty(); }
  // The reference grip (entry 0 of x, y and pixel) and the fields that move with it.
  void Set(Field<double> x, Field<double> y, const PixelField& pixel, std::vector<MovedField> moved) {
    referenceX = x;
    referenceY = y;
    referencePixel = pixel;
    fields = std::move(moved);
  }
};

struct AnalysisObject;  // objects2d/analysis/analysis_listing.h
class AnalysisLines;    // objects2d/analysis/analysis_format.h
using AnalysisLineWriter = std::function<void(const AnalysisObject&, AnalysisLines&)>;
// What the numerical analysis lists of each object of the kind; a kind without header words has no block.
struct ObjectAnalysis {
  std::string_view words;   // "Triangle", in the header "Object: Triangle No. 3   (T-3)"
  std::string_view prefix;  // "T"
  AnalysisLineWriter coordinates;
  AnalysisLineWriter details;  // only in the detailed analysis
  bool detailsReplaceCoordinates = false;
  // The field that holds the angle of a similarity map, and the words before it in its operation line.
  std::string_view similarityAngle = "SimilarityAngle";
  std::string_view similarityAngleText = "  Rotation angle alpha = ";
  bool Listed() const { return !words.empty(); }
};

// What a record family's module supplies for its kinds; an empty slot does nothing.
struct KindCapabilities {
  // Draws every object of the kind (the per-object steps included).
  std::function<void(Kind, ObjectPainter&)> paint;
  // Copies the grips into the defining coordinates (object pass, step 1).
  std::function<void(ObjectRecord&)> syncGrips;
  // The coordinate-value points of one object (object pass, step 3).
  std::function<void(const ObjectRecord&, std::vector<CoordinatePoint>&)> coordinatePoints;
  // The defining points of one object, in order.
  std::function<void(const ObjectRecord&, DefiningPoints&)> definingPoints;
  // Draws the relation lines of one mapped object once the gate has opened.
  std::function<void(Kind, qint32 index, ObjectPainter&)> relationLines;
  // Moves the held grip of one object to the mouse and keeps its derived values in line; true when the
  // object's block is to follow.
  std::function<bool(ObjectRecord&, HeldGrip, int grip, const DragMouse&)> dragGrip;
  // At the release: stores the held grip's world position from its pixel position where the kind keeps it.
  std::function<void(ObjectRecord&, HeldGrip, int grip)> finishGrip;
  // The fields a block move carries along.
  GroupMoveRule groupMove;
  // The points of one object that the object trap tests against its rectangle.
  std::function<void(const ObjectRecord&, std::vector<QPointF>&)> trapPoints;
  // Where the kind keeps its grips and how they are numbered.
  GripVocabulary grips;
  // The lines of the numerical analysis of one object.
  ObjectAnalysis analysis;
  // Maps the geometry of `target` in place (`source` is a copy of it taken first): points, grips and the
  // fields derived from them, so that syncGrips changes nothing afterwards.
  std::function<MapOutcome(ObjectRecord& target, const ObjectRecord& source, const MapStep&)> mapGeometry;
  // Whether a mapped object records its source and map in its relation block.
  bool relationStep = true;
};
// The slots of a kind; the table is enrolled, so what a test fills in is put back after it.
KindCapabilities& Capabilities(Kind kind);
// Fills the slots of every family (painters, grip copies, coordinate points).
void InstallObjectKinds();
// Fills the drag, release, block-move and trap slots of every family.
void InstallDragRules();
// Fills the map slots of every family.
void InstallMapRules();

// ---- Orders -----------------------------------------------------------------------------------------

using KindOrder = std::vector<Kind>;
const KindOrder& DefaultDrawingOrder();
// The drawing order for FrontKind and BackKind (0: none), front winning when both are set.
KindOrder DrawingOrder(int frontKind, int backKind);
const KindOrder& FileBlockOrder();         // the 29 blocks of an object file
const KindOrder& ReferencePointOrder();    // the 21 kinds whose transformation points are marked
const KindOrder& GripSyncOrder();          // step 1 of the object pass
const KindOrder& CoordinateValueOrder();   // step 3 of the object pass
const KindOrder& MappedTestOrder();        // the 21 kinds the transformed-object tests visit
const KindOrder& FreeBlockStateOrder();    // the 21 kinds that count as free in the block state
const KindOrder& GripOrder();              // the grip refresh and the grip hit test
const KindOrder& PickerOrder();            // the mouse pickers of the picture
KindOrder ParseKindOrder(std::string_view codes);  // "PUF KRS ..." (unknown codes are skipped)

}  // namespace kv
