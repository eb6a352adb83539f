// Fuzz target of the saved formula lists. The first byte tells how much of the rest after the third byte
// is a file; the second chooses the decimal separator and the form a formula is saved in; the third how
// far the disk lets the last save of a formula library get.
//
// The saved formula list (the file and the first line of the rest as the typed formula): the list box
// shows exactly the lines of the file that a window of explicit functions may use, in file order and
// in the locale's separator; a save that is refused (invalid or already there) leaves the file's bytes
// as they were, and a save writes the file's lines again in the one separator the files hold (the
// comma) with exactly the stored line added at the end.
//
// The formula library (the lines of the file and of the rest dealt to the five lists of an old and a new
// library): a save of the new library over the old one on a disk that fills up part way leaves the
// five files all new when it reports success and all old when it reports failure, with nothing else
// left in the folder.
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include "core/decimal_separator.h"
#include "core/formula/formula_files.h"
#include "core/text_codec.h"
#include "core/text_files.h"
#include "frames/formula_list.h"
#include "platform/message_box.h"
#include "tools/calculators/formula_library.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
    std::abort();
}

// Written out again from the definition: no "K", "W" or "Y", and "P" only as the start of "PI".
bool UsableByExplicitWindows(const QString& line) {
  if (line.contains(u'K') || line.contains(u'W') || line.contains(u'Y')) return false;
  for (qsizetype at = line.indexOf(u'P'); at >= 0; at = line.indexOf(u'P', at + 1))
    if (line.mid(at, 2) != QLatin1String("PI")) return false;
  return true;
}

// The folder of the files; tmpfs where there is one, as the library save syncs every file it writes.
const QTemporaryDir& Folder() {
  static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kv-fuzz-XXXXXX")
                                                                            : QDir::tempPath() + "/kv-fuzz-XXXXXX");
  if (!dir.isValid()) std::abort();
  return dir;
}

void CheckSavedFormulaList(QByteArrayView file, const QString& formula, kv::FormulaForm form) {
  const QString path = Folder().filePath(QStringLiteral("fornorm.fxx"));
  Write(path, file);
  QStringList lines;
  const bool readable = kv::LoadTextLinesQuiet(path, lines);
  // The lines as the readers hand them on: in the locale's separator.
  QStringList inLocale;
  for (const QString& line : lines) inLocale << kv::FormulaTextInLocale(line);
  QStringList usable;
  for (const QString& line : inLocale)
    if (UsableByExplicitWindows(line)) usable << line;
  if (kv::LoadFormulaListFile(path) != usable) std::abort();

  const QByteArray before = FileBytes(path);
  QString stored;
  const kv::FormulaSaveResult result = kv::SaveFormulaLine(path, formula, form, &stored);
  const QByteArray after = FileBytes(path);
  QStringList linesAfter;
  // The lines as they stand in the file: the list readers hand a comma on as a point in the point locale.
  kv::ReadTextFile(path, linesAfter);
  switch (result) {
    case kv::FormulaSaveResult::Invalid:
    case kv::FormulaSaveResult::WriteFailed:
      if (after != before) std::abort();
      break;
    case kv::FormulaSaveResult::Duplicate:
      if (after != before || !inLocale.contains(stored)) std::abort();
      break;
    case kv::FormulaSaveResult::Saved: {
      // The whole file written again in the one separator the files hold, the new line last.
      QStringList expected;
      for (const QString& line : inLocale + QStringList{stored}) expected << kv::FormulaTextAsStored(line);
      if (!readable || inLocale.contains(stored) || linesAfter != expected) std::abort();
      break;
    }
  }
}

// Lines dealt out in turn to the five lists, as the window's fields give them: no zero character.
kv::FormulaLibraryData Library(QByteArrayView bytes) {
  kv::FormulaLibraryData library;
  const QStringList lines = kv::SplitTextLines(kv::DecodeText(bytes));
  for (qsizetype i = 0; i < lines.size(); ++i)
    library.List(int(i % kv::kLibraryListCount)) << QString(lines[i]).remove(QChar(0));
  return library;
}

kv::FormulaLibraryData ReadBack(const QString& path) {
  kv::FormulaLibraryData library;
  if (!kv::ReadLibraryFiles(path, library).isEmpty()) std::abort();
  return library;
}

void CheckLibrarySave(QByteArrayView oldBytes, QByteArrayView newBytes, std::uint8_t room) {
  QDir folder(Folder().filePath(QStringLiteral("library")));
  folder.removeRecursively();
  if (!folder.mkpath(QStringLiteral("."))) std::abort();
  const QString path = folder.filePath(QStringLiteral("Lib.fmv"));
  const QString reference = folder.filePath(QStringLiteral("Ref.fmv"));
  const kv::FormulaLibraryData fresh = Library(newBytes);
  if (!kv::WriteLibraryFiles(path, Library(oldBytes)) || !kv::WriteLibraryFiles(reference, fresh)) std::abort();
  const kv::FormulaLibraryData old = ReadBack(path), written = ReadBack(reference);
  const QStringList files = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

  // The disk takes files up to a share of the largest new one.
  qint64 largest = 0;
  for (int list = 0; list < kv::kLibraryListCount; ++list)
    largest = std::max<qint64>(largest, kv::EncodeTextLines(fresh.List(list)).size());
  rlimit saved{};
  if (getrlimit(RLIMIT_FSIZE, &saved) != 0) std::abort();
  rlimit full = saved;
  full.rlim_cur = rlim_t(largest * room / 255);
  // The write past the limit then fails instead of raising the signal, which the fuzzer takes for a crash.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &full) != 0) std::abort();
  const bool ok = kv::WriteLibraryFiles(path, fresh);
  if (setrlimit(RLIMIT_FSIZE, &saved) != 0) std::abort();
  std::signal(SIGXFSZ, handler);

  if (ReadBack(path) != (ok ? written : old)) std::abort();
  if (folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) != files) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return 0; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || size > 100000) return 0;
  const QByteArrayView input(reinterpret_cast<const char*>(data) + 3, qsizetype(size) - 3);
  const qsizetype split = input.size() * data[0] / 255;
  kv::DecimalComma = data[1] & 1;
  const kv::FormulaForm form = kv::FormulaForm((data[1] >> 1) % 3);
  // The formula is typed into an entry field: one line, no zero character.
  QString formula = kv::SplitTextLines(kv::DecodeText(input.sliced(split))).value(0);
  formula.remove(QChar(0));
  CheckSavedFormulaList(input.first(split), formula, form);
  CheckLibrarySave(input.first(split), input.sliced(split), data[2]);
  return 0;
}
