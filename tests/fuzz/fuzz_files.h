// The file helpers of the fuzz targets: a folder of their own (tmpfs where there is one) and whole-file
// reads and writes that abort when the disk fails them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace kv::fuzz {

inline const QTemporaryDir& Folder() {
  static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kv-fuzz-XXXXXX")
                                                                            : QDir::tempPath() + "/kv-fuzz-XXXXXX");
  if (!dir.isValid()) std::abort();
  return dir;
}

inline QString PathOf(const char* name) { return Folder().filePath(QString::fromLatin1(name)); }

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) std::abort();
  return file.readAll();
}

inline void WriteBytes(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
    std::abort();
}

}  // namespace kv::fuzz
