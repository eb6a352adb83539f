// What the operation windows choose from: the free objects, the blocks and their members, and which
// transformations a set of kinds allows.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace kv {

// The transformations in the order of the operation buttons' dialogs: translation, rotation, point
// reflection, stretching, similarity.
enum class Operation3D { Translation, Rotation, PointReflection, Stretching, Similarity };
inline constexpr int kOperationCount3D = 5;
// TForm212 ... TForm216.
const char* OperationWindow3D(Operation3D op);
// The argument of message 179: "translation", ...
QString OperationName3D(Operation3D op);

// From the kind codes of the objects concerned: a text allows only the translation; an object with an
// orientation (circle, ellipse, parallelepiped, pyramid, rectangle, cylinders, cone) the translation
// and the stretching; lines, spheres, points and triangles (or nothing) all five.
std::array<bool, kOperationCount3D> AllowedMaps3D(const QStringList& kinds);

// Block names compare after turning the ASCII letters a to z to capitals.
bool SameBlockName3D(const QString& a, const QString& b);
// The blocks of the members named in ObjectOrder, each once, spelled and placed as first met.
QStringList BlockNames3D();
// The keys of ObjectOrder, in order, of the members of the block.
QStringList BlockMemberKeys3D(const QString& name);

}  // namespace kv
