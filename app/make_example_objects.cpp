// kv-make-examples: writes the example constructions and blocks that the program ships into a folder
// (data/Graphics), and with a second folder the example scenes and blocks of the objects in space
// (data/Graph3D).
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

#include "objects2d/files/example_blocks.h"
#include "objects2d/files/example_objects.h"
#include "objects3d/files/example_scenes3d.h"
#include "platform/atomic_write.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2 && args.size() != 3) {
    std::fprintf(stderr, "kv-make-examples: expects the folder to write into (and the folder of the 3D scenes)\n");
    return 1;
  }
  const auto write = [](const QString& path, const std::optional<QByteArray>& bytes) {
    if (!bytes || !kv::WriteFileAtomically(path, *bytes)) {
      std::fprintf(stderr, "kv-make-examples: cannot write %s\n", qUtf8Printable(path));
      return false;
    }
    return true;
  };
  if (args.size() == 3) {
    const QDir scenes(args[2]);
    for (const QString& name : kv::ExampleSceneFileNames3D())
      if (!write(scenes.filePath(name), kv::ExampleSceneFile3D(name))) return 1;
  }
  const QDir folder(args[1]);
  for (const QString& name : kv::ExampleObjectFileNames() + kv::ExampleBlockFileNames()) {
    const std::optional<QByteArray> bytes =
        name.endsWith(".blk") ? kv::ExampleBlockFile(name) : kv::ExampleObjectFile(name);
    if (!write(folder.filePath(name), bytes)) return 1;
  }
  return 0;
}
