// The eight transformation windows as the object windows reach them: a slot each that the
// transformation modules fill, which maps each kind allows, and the map of one object.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "objects2d/model/object_kinds.h"

namespace kv {

// In the order of the operation buttons and of the popup's Operation numbers.
enum class PlaneMap : quint8 {
  Translation = 1,
  Rotation,
  PointReflection,
  LineReflection,
  Stretching,
  Similarity,
  ShearX,
  ShearY,
};
inline constexpr int kPlaneMapCount = 8;

// TForm166, TForm167, TForm169 ... TForm174.
QString TransformationWindowClass(PlaneMap map);
// "translation", "rotation", ... the word of message 179.
QString TransformationWord(PlaneMap map);

// A transformation module registers how its window is created (CreateFormOnce on its variable); the
// window is then shown modally. An empty factory removes the slot. The table is enrolled.
using TransformationWindowFactory = std::function<QWidget*()>;
void RegisterTransformationWindow(PlaneMap map, TransformationWindowFactory factory);
bool TransformationWindowRegistered(PlaneMap map);
// Creates the window of the map and shows it modally; false (nothing opened) while it is not registered.
bool OpenTransformationWindow(PlaneMap map);

// The maps a kind allows, as a bit per map (bit map - 1): translation only (GHE, GVE, BHO, BVE, TEE,
// TME, GPE, GTE), all but the shearings (circles and their parts, ellipse, rectangle, regular polygon,
// point, point series), or all eight.
quint8 AllowedMaps(Kind kind);
inline bool MapAllowed(quint8 allowed, PlaneMap map) { return (allowed >> (int(map) - 1)) & 1; }
inline constexpr quint8 kAllMaps = 0xFF;

// The graph window's map of one object: hands the object over alone, opens the window of `operation`
// (1 to 8; another number opens nothing) and repaints the graph afterwards.
void OpenTransformationForObject(const QString& kindCode, qint32 index, quint8 operation);

}  // namespace kv
