// Fuzz target of the material constants list. The first byte chooses the quantity, the next two (low byte
// first) how much of the rest is the list file, the fourth how much of what follows is the typed
// designation; the rest is the typed value.
//
// What opens is shown: every entry the window shows for the quantity is found by Delete, which takes that
// one entry away. An Add that is refused names a catalogue message and writes nothing; one that is not
// refused shows the new entry among the old ones, changes no other quantity, and Delete then takes it
// away again. A list that cannot be read is never written.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/messages.h"
#include "core/scrambler.h"
#include "stochastics/extras/material_constants.h"

namespace {

// A broken property names its line before the fuzzer takes the abort for a crash.
void Require(bool holds, int line) {
  if (holds) return;
  std::fprintf(stderr, "material_constants_fuzz: property of line %d broken\n", line);
  std::abort();
}
#define REQUIRE(condition) Require(condition, __LINE__)

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Sorted(QStringList list) {
  list.sort();
  return list;
}

// The window's list is sorted, so what it shows is the entries in any order.
bool SameShown(const QStringList& a, const QStringList& b) { return Sorted(a) == Sorted(b); }

// The designation and value Delete takes from a shown entry: the text before its first tab and after it.
bool DeleteShown(QStringList& lines, int section, const QString& entry) {
  const qsizetype tab = entry.indexOf(u'\t');
  REQUIRE(tab >= 0);  // every shown entry has its tab
  return kv::DeleteMaterialEntry(lines, section, entry.left(tab), entry.mid(tab + 1));
}

// Every quantity's entries except those of `section`.
QList<QStringList> OtherSections(const QStringList& lines, int section) {
  QList<QStringList> others;
  for (int s = 1; s <= kv::kMaterialQuantityCount; ++s)
    if (s != section) others << kv::MaterialSectionEntries(lines, s);
  return others;
}

QStringList ReadBack(const QString& path) {
  QStringList lines;
  REQUIRE(kv::ReadMaterialList(path, lines));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || size > 100000) return 0;
  static QTemporaryDir dir;
  REQUIRE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Matconst.emm"));
  const int section = data[0] % kv::kMaterialQuantityCount + 1;
  const QByteArrayView rest(reinterpret_cast<const char*>(data) + 4, qsizetype(size) - 4);
  const qsizetype fileSize = std::min<qsizetype>(rest.size(), data[1] | (data[2] << 8));
  const QByteArrayView typed = rest.sliced(fileSize);
  const qsizetype designationSize = std::min<qsizetype>(typed.size(), data[3]);
  const QString designation = QString::fromUtf8(typed.first(designationSize));
  const QString value = QString::fromUtf8(typed.sliced(designationSize));
  {
    QFile file(path);
    REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(rest.data(), fileSize) == fileSize);
  }
  const QByteArray before = FileBytes(path);

  QStringList lines;
  const bool readable = kv::ReadMaterialList(path, lines);
  const QStringList shown = readable ? kv::MaterialSectionEntries(lines, section) : QStringList();
  for (qsizetype i = 0; i < std::min<qsizetype>(shown.size(), 40); ++i) {
    QStringList edited = lines;
    REQUIRE(DeleteShown(edited, section, shown[i]));
    QStringList less = shown;
    less.removeAt(i);
    REQUIRE(SameShown(kv::MaterialSectionEntries(edited, section), less));
  }

  if (const int refusal = kv::MaterialEntryRefusal(designation, value)) {
    REQUIRE(!kv::CatalogueTemplate(refusal).isEmpty());
    return 0;
  }
  if (!readable) return 0;  // the window names the file and writes nothing
  const QString added = designation.trimmed() + u'\t' + value.trimmed();
  kv::AddMaterialEntry(lines, section, designation, value);
  REQUIRE(kv::SaveScrambledLines(path, lines));
  QStringList saved = ReadBack(path);
  REQUIRE(SameShown(kv::MaterialSectionEntries(saved, section), shown + QStringList{added}));
  const QList<QStringList> others = OtherSections(ReadBack(path), section);
  REQUIRE(others == OtherSections(kv::DecodeScrambledList(before), section));

  REQUIRE(DeleteShown(saved, section, added));
  REQUIRE(kv::SaveScrambledLines(path, saved));
  const QStringList after = ReadBack(path);
  REQUIRE(SameShown(kv::MaterialSectionEntries(after, section), shown));
  REQUIRE(OtherSections(after, section) == others);
  return 0;
}
