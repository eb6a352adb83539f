/*
 * Makes each example block from an example construction: its object file image is parsed back,
 * every object joins the block, and the result becomes a block file image.
 */
#include "objects2d/files/example_blocks.h"

#include "objects2d/files/block_files.h"
#include "objects2d/files/example_objects.h"
#include "objects2d/files/object_files.h"

namespace kv {

QStringList ExampleBlockFileNames() { return {"Beispiel1.blk", "Beispiel2.blk", "Beispiel3.blk"}; }

std::optional<QByteArray> ExampleBlockFile(const QString& name) {
  const qsizetype at = ExampleBlockFileNames().indexOf(name);
  if (at < 0) return std::nullopt;
  // Position 1, "Beispiel2.blk", gives "Example2.obo".
  const std::optional<QByteArray> construction = ExampleObjectFile(QStringLiteral("Example%1.obo").arg(at + 1));
  ObjectFileContent content;
  if (!construction || !ParseObjectFile(*construction, content)) return std::nullopt;
  SetBlockMembership(content.stores, BlockNameOfFile(name));
  return BuildBlockFile(content.stores, content.keys);
}

}  // namespace kv
