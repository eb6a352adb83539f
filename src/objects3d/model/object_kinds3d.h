// The thirteen kinds of objects in space: code, caption, record type and store of each, and the slots
// the family modules fill (the scene branch here; analysis and transformations by their modules).
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "objects3d/model/record_layouts3d.h"

namespace kv {

enum class Kind3D : quint8 { ELL, STR, KUG, TXT, PKT, ZYL, HOH, KRE, KEG, QUA, DRE, PYR, VIE };
inline constexpr int kKindCount3D = 13;
inline constexpr int kStoreCount3D = 12;
// The highest object index a key of 8 characters can hold.
inline constexpr int kMaxObjectIndex3D = 9999;

struct ObjectSceneBuild;
struct MapStep3D;

struct Kind3DRow {
  Kind3D kind;
  const char* code;     // "ELL"
  const char* caption;  // "Ellipse"
  const char* prefix;   // "ELL-", shown in the dialogs
  RecordType3D type;
  int store;  // index of the store in file order
  const char* dialog;  // TForm190
  bool angleSets;  // Alpha, Beta, Gamma and the second set Alpha2, Beta2, Gamma2
  int segmentBound;  // the most segments one object adds
  // Appends the object's segments; `record` is its image in the store (the corner kinds write into it).
  void (*emitScene)(ObjectSceneBuild& build, quint8* record) = nullptr;
  std::function<void(int index)> analyse;
  // Maps the record's anchor points, lengths and turn angles by the step; never its tail, text or font.
  void (*transform)(quint8* record, const MapStep3D& step) = nullptr;
};

// The rows in the order of Kind3D; rows are filled by the modules at start-up.
std::array<Kind3DRow, kKindCount3D>& Kind3DRows();
inline Kind3DRow& RowOf3D(Kind3D kind) { return Kind3DRows()[size_t(kind)]; }
inline QString CodeOf(Kind3D kind) { return QString::fromLatin1(RowOf3D(kind).code); }

// How a list names its rows: the object list by the dialogs' prefixes ("(LIN-2"), the operation
// windows by the kind codes ("(STR-2", points "(PNT-2") with the text rows in bold.
enum class RowStyle3D : quint8 { ObjectList, Operations };

// "Ellipse No. 2  (ELL-2)", as the object list and the messages about an object name it.
QString RowLabel3D(Kind3D kind, qint32 index, RowStyle3D style = RowStyle3D::ObjectList);
// The kind of an exact, case-sensitive code.
std::optional<Kind3D> Kind3DOfCode(QStringView code);

// A key of ObjectOrder: KIND-n.
struct ObjectKey3D {
  Kind3D kind;
  qint32 index;
};
QString KeyText(Kind3D kind, qint32 index);
// Reads a key by the one rule of the editor: only its first 8 characters count; the first three are a
// kind code, then a hyphen and the index in decimal digits. Nothing for any other text.
std::optional<ObjectKey3D> ParseKey3D(QStringView key);

}  // namespace kv
