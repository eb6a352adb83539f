// Fuzz target of the settings files: any bytes are read as a settings file, which is then written
// again; the rewrite must read back every section and key with its value, and the file must settle: a
// third rewrite leaves the bytes of the second (the store may move a comment once), so no file grows by
// being saved.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "platform/ini_file.h"

namespace {

using Entry = std::tuple<QString, QString, QString>;

const QString kProbe = QStringLiteral("Kalvenor fuzz probe");

// Every section with its keys and values; a section without keys stands as a key-less entry. The
// unnamed section, which has no line of its own, is there only with keys.
std::vector<Entry> Entries(const kv::IniFile& ini) {
  std::vector<Entry> entries;
  for (const QString& section : ini.Sections()) {
    if (section.compare(kProbe, Qt::CaseInsensitive) == 0) continue;
    if (!ini.SectionExists(section)) std::abort();
    const QStringList keys = ini.Keys(section);
    if (keys.isEmpty() && !section.isEmpty()) entries.emplace_back(section, QString(), QString());
    for (const QString& key : keys) {
      if (!ini.ValueExists(section, key)) std::abort();  // every listed key can be looked up
      entries.emplace_back(section, key, ini.ReadString(section, key, QString()));
    }
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  std::vector<Entry> before;
  {
    kv::IniFile ini(path);
    before = Entries(ini);
    if (!ini.WriteString(kProbe, QStringLiteral("k"), QStringLiteral("1"))) std::abort();
  }
  {
    kv::IniFile again(path);
    if (Entries(again) != before) std::abort();
    if (again.ReadString(kProbe, QStringLiteral("k"), QString()) != QStringLiteral("1")) std::abort();
    if (!again.WriteString(kProbe, QStringLiteral("k"), QStringLiteral("2"))) std::abort();
  }
  const QByteArray settled = FileBytes(path);
  {
    kv::IniFile third(path);
    if (Entries(third) != before) std::abort();
    if (!third.WriteString(kProbe, QStringLiteral("k"), QStringLiteral("2"))) std::abort();
  }
  if (FileBytes(path) != settled) std::abort();
  return 0;
}
