// Fuzz target of the self-build files: any bytes are read as the window opens a lines file and a points
// file, in both notations; what is accepted (every value one the coordinate fields hold) goes into the
// table, and what Save then writes from it must open again to the same texts and numbers, and saves
// again to the same bytes.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "graph3d/graph3d_state.h"
#include "objects3d/selfbuild/self_build_files.h"
#include "objects3d/selfbuild/self_build_table.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

namespace {

bool Same(const std::vector<kv::SelfBuildEntry>& a, const std::vector<kv::SelfBuildEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t c = 0; c < 6; ++c)
      if (a[i].texts[c] != b[i].texts[c] || std::memcmp(&a[i].values[c], &b[i].values[c], sizeof(double)) != 0)
        return false;
  return true;
}

// What the window's Save writes from the table's lists.
bool Save(const QString& path, bool points) {
  return points ? kv::SaveColumnLists3(path, {kv::SelfBuildX1, kv::SelfBuildY1, kv::SelfBuildZ1})
                : kv::SaveColumnLists6(path, {kv::SelfBuildX1, kv::SelfBuildY1, kv::SelfBuildZ1, kv::SelfBuildX2,
                                              kv::SelfBuildY2, kv::SelfBuildZ2});
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) std::abort();
  return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static QTemporaryDir dir;
  const QString opened = dir.filePath(QStringLiteral("opened.sbf"));
  const QString saved = dir.filePath(QStringLiteral("saved.sbf"));
  const QString resaved = dir.filePath(QStringLiteral("resaved.sbf"));
  {
    QFile file(opened);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  for (bool comma : {true, false}) {
    kv::DecimalComma = comma;
    for (bool points : {false, true}) {
      QStringList lines;
      if (!kv::LoadTextLinesQuiet(opened, lines)) continue;
      const kv::ParsedSelfBuildFile first = kv::ParseSelfBuildFile(lines, points);
      if (first.badLine < 0 || first.badLine > lines.size()) std::abort();
      // The window reads the whole text at once: it must find the same entries or the same bad line.
      QString text;
      if (!kv::LoadWholeText(opened, text)) std::abort();
      const kv::ParsedSelfBuildFile whole = kv::ParseSelfBuildText(text, points);
      if (whole.badLine != first.badLine || !Same(whole.entries, first.entries)) std::abort();
      // Every number is the nearest double to its text, as from_chars reads it.
      for (const kv::SelfBuildEntry& e : first.entries)
        for (std::size_t c = 0; c < (points ? 3u : 6u); ++c) {
          QByteArray text = e.texts[c].toLatin1().replace(',', '.');
          if (text.startsWith('+')) text.remove(0, 1);
          double expected = 0;
          std::from_chars(text.constData(), text.constData() + text.size(), expected);
          if (std::memcmp(&expected, &e.values[c], sizeof expected) != 0) std::abort();
          // and one the window's coordinate fields (-9999.999 to 99999.999) can hold.
          if (!(expected >= -9999.999 && expected <= 99999.999)) std::abort();
        }
      if (first.badLine > 0) {
        if (!first.entries.empty()) std::abort();
        continue;
      }
      kv::SelfBuildTable table(points);
      table.Fill(first.entries, kv::EntryLineForm::File);
      if (table.Count() != int(first.entries.size()) || table.Lines().size() != table.Count()) std::abort();
      if (!Save(saved, points)) std::abort();
      QStringList again;
      if (!kv::LoadTextLinesQuiet(saved, again)) std::abort();
      const kv::ParsedSelfBuildFile second = kv::ParseSelfBuildFile(again, points);
      if (second.badLine != 0 || !Same(first.entries, second.entries)) std::abort();
      table.DeleteAll();
      table.Fill(second.entries, kv::EntryLineForm::File);
      if (!Save(resaved, points) || FileBytes(resaved) != FileBytes(saved)) std::abort();
      table.DeleteAll();
    }
  }
  return 0;
}
