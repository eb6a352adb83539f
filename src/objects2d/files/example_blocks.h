// The example blocks the program ships in Graphics/: the first three example constructions, each saved
// as the block named after its file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kv {

// "Beispiel1.blk" ... "Beispiel3.blk".
QStringList ExampleBlockFileNames();
// The file image of one example block; none for an unknown name.
std::optional<QByteArray> ExampleBlockFile(const QString& name);

}  // namespace kv
