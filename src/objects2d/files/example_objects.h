// The example constructions the program ships in Graphics/: built through the stores and the object
// file writer, so the shipped bytes can be made again.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kv {

// "Example1.obo" ... "Example4.obo", "Example1.obm" ... "Example3.obm".
QStringList ExampleObjectFileNames();
// The file image of one example; none for an unknown name.
std::optional<QByteArray> ExampleObjectFile(const QString& name);

}  // namespace kv
