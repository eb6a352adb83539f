#include "stochastics/statistics/value_files.h"

#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "stochastics/statistics/measured_values_file.h"

namespace kv {

namespace {

// The value lists line a text up at its separator, or its value with six decimals; a value of more
// than 18 integer digits has neither form and would be missing from the list.
bool ListShows(const QString& text) {
  bool ok = false;
  AlignedNumberLine(text, 10, 6, &ok);
  if (ok) return true;
  const std::optional<double> v = NumberFromText(text);
  if (v) AlignedNumberLine(FixedText(*v, 6), 10, 6, &ok);
  return ok;
}

}  // namespace

bool ReadValuesFile(const QString& fileName, QStringList& texts) {
  QStringList lines;
  if (!LoadTextLines(fileName, lines)) return false;
  QStringList read;
  for (const QString& line : lines) {
    const QString text = StripBlanks(line);
    if (text.isEmpty()) continue;
    if (!NumberFromText(text) || !ListShows(DecimalToLocale(text))) {
      ShowCatalogMessage(116, {text}, MsgError);
      return false;
    }
    if (read.size() >= kMostMeasuredValues) {
      ShowCatalogMessage(63, {}, MsgError);
      return false;
    }
    read << DecimalToLocale(text);
  }
  texts = read;
  return true;
}

bool WriteValuesFile(const QString& fileName, const QStringList& texts) {
  if (SaveTextLines(fileName, texts)) return true;
  ShowPlainMessage(FileNotWrittenText(fileName), MsgError);
  return false;
}

bool ReadRegressionFile(const QString& fileName, QStringList& x, QStringList& y) {
  QStringList readX, readY;
  if (!ReadMeasuredValues(fileName, readX, readY)) return false;
  if (readX.size() > kMostMeasuredValues) {
    ShowCatalogMessage(63, {}, MsgError);
    return false;
  }
  for (const QStringList* texts : {&readX, &readY})
    for (const QString& text : *texts)
      if (!ListShows(text)) {
        ShowCatalogMessage(116, {text}, MsgError);
        return false;
      }
  x = readX;
  y = readY;
  return true;
}

bool WriteRegressionFile(const QString& fileName, const QStringList& x, const QStringList& y) {
  if (x.size() == y.size() && SaveColumnLists6(fileName, {x, y})) return true;
  ShowPlainMessage(FileNotWrittenText(fileName), MsgError);
  return false;
}

void RecentFiles::Load() {
  for (int i = 0; i < 4; ++i) {
    QString value;
    IniReadStr(GlobalIni, section_, QStringLiteral("Datei %1").arg(i + 1), value);
    entries_[i] = value;
  }
}

void RecentFiles::Save() const {
  if (!GlobalIni) return;
  for (int i = 0; i < 4; ++i) IniWriteStr(GlobalIni, section_, QStringLiteral("Datei %1").arg(i + 1), entries_[i]);
}

void RecentFiles::Add(const QString& fileName) {
  int at = 3;
  for (int i = 0; i < 4; ++i)
    if (entries_[i].compare(fileName, Qt::CaseInsensitive) == 0) {
      at = i;
      break;
    }
  entries_.removeAt(at);
  entries_.prepend(fileName);
}

QStringList RecentFiles::Names() const {
  QStringList names;
  for (const QString& e : entries_)
    if (!e.isEmpty()) names << e;
  return names;
}

}  // namespace kv
