#include "core/ini_access.h"

namespace kv {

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
  return ok && number > 0;
}

void IniWriteStr(IniFile* Ini, const QString& Section, const QString& Key, const QString& Value) {
  if (Ini) Ini->WriteString(Section, Key, Value);
}

void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Key, bool Value) {
  if (Ini) Ini->WriteBool(Section, Key, Value);
}

int StrToIntOrZero(const QString& Text, bool* ok) {
  qsizetype from = 0, to = Text.size();
  while (from < to && Text[from] <= u' ') ++from;
  while (to > from && Text[to - 1] <= u' ') --to;
  if (ok) *ok = true;
  if (from == to) return 0;
  bool converted = false;
  const int value = Text.mid(from, to - from).toInt(&converted, 10);
  if (ok) *ok = converted;
  return converted ? value : 0;
}

}  // namespace kv
