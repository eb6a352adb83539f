/*
 * Reads settings values leniently and turns failed writes into message 187. Reads go through
 * IniReadStr, whose empty text IniReadBool takes as false. Both writers hand a failure to
 * ReportSettingsWriteFailure, which stays silent for a file name already in the shared set;
 * ShowNotSaved adds names to that set while it builds the message. The registered state reset
 * empties the set, so a file can then be reported again.
 */
#include "core/ini_access.h"

#include <QDir>
#include <QSet>
#include <utility>

#include "core/messages.h"
#include "core/settings.h"
#include "core/shared_state.h"

namespace kv {

namespace {

// A function-local static is built on the first call, so the set is ready whatever order static
// initialisers run in.
QSet<QString>& ReportedFiles() {
  static QSet<QString> files;
  return files;
}

[[maybe_unused]] const bool reportedResetRegistered = RegisterStateReset([] { ReportedFiles().clear(); });

// The open settings file of that name, or null.
const IniFile* OpenSettingsFile(const QString& fileName) {
  for (const IniFile* ini : {GlobalIni, GraphIni, ColIni})
    if (ini && ini->FileName() == fileName) return ini;
  return nullptr;
}

void MarkReported(const QString& fileName) { ReportedFiles().insert(fileName); }

// Message 187 with each file on its own line and, where the file's object says it, why its save failed.
void ShowNotSaved(const QList<std::pair<QString, const IniFile*>>& files) {
  // Message 187 fills its two places with the operation words.
  QString text = ComposeCatalogMessage(CatalogueTemplate(187), {QStringLiteral("saving"), QStringLiteral("saved")});
  for (const auto& [file, ini] : files) {
    text += QStringLiteral("\n ") + QDir::toNativeSeparators(file) + u' ';
    if (ini && !ini->LastWriteError().isEmpty()) text += QStringLiteral("\n Reason: ") + ini->LastWriteError();
    // Marked before the box opens, so a write that fails while it is shown finds the file already
    // reported.
    MarkReported(file);
  }
  ShowMessageBox({text, MsgError, MbOK, 187});
}

}  // namespace

void IniReadStr(const IniFile* Ini, const QString& Section, const QString& Key, QString& Value) {
  if (!Ini) return;
  const QString text = Ini->ReadString(Section, Key, QStringLiteral("Error"));
  Value = (text == QLatin1String("Error") || text.isEmpty()) ? QString() : text;
}

bool IniReadBool(const IniFile* Ini, const QString& Section, const QString& Key) {
  QString value;
  IniReadStr(Ini, Section, Key, value);
  if (value == QLatin1String("Fehler")) return false;
  bool ok = false;
  const int number = StrToIntOrZero(value, &ok);
  // Empty text converts to 0 with ok true, so only the comparison turns it into false; "-3" fails
  // there too, while "abc" fails on ok.
  return ok && number > 0;
}

void IniWriteStr(IniFile* Ini, const QString& Section, const QString& Key, const QString& Value) {
  if (Ini && !Ini->WriteString(Section, Key, Value)) ReportSettingsWriteFailure(*Ini);
}

void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Key, bool Value) {
  if (Ini && !Ini->WriteBool(Section, Key, Value)) ReportSettingsWriteFailure(*Ini);
}

void ShowSettingsNotSaved(const QStringList& files) {
  if (files.isEmpty()) return;
  QList<std::pair<QString, const IniFile*>> failed;
  // The set is not consulted here: a file already reported is named again.
  for (const QString& file : files) failed.append({file, OpenSettingsFile(file)});
  ShowNotSaved(failed);
}

void ReportSettingsWriteFailure(const IniFile& ini) {
  if (ReportedFiles().contains(ini.FileName())) return;
  ShowNotSaved({{ini.FileName(), &ini}});
}

void MarkSettingsFileReported(const QString& fileName) { MarkReported(fileName); }

int StrToIntOrZero(const QString& Text, bool* ok) {
  qsizetype from = 0, to = Text.size();
  while (from < to && Text[from] <= u' ') ++from;
  while (to > from && Text[to - 1] <= u' ') --to;
  if (ok) *ok = true;
  if (from == to) return 0;
  bool converted = false;
  // A number outside the int range, such as "3000000000", fails like letters do: result 0, ok
  // false.
  const int value = Text.mid(from, to - from).toInt(&converted, 10);
  if (ok) *ok = converted;
  return converted ? value : 0;
}

}  // namespace kv
