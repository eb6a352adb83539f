// Forgiving access to the settings files: no failure reaches the caller.
#pragma once

#include <QString>

#include "platform/ini_file.h"

namespace kv {

// Value := the stored text; a missing key, an empty value and the stored text "Error" give the
// empty text. Without an ini object Value keeps what it held.
void IniReadStr(const IniFile* Ini, const QString& Section, const QString& Key, QString& Value);

// True only for a stored positive integer ("1", " 7 "); everything else, failures included, is false.
bool IniReadBool(const IniFile* Ini, const QString& Section, const QString& Key);

// One write each; a write that fails, or a missing ini object, is ignored.
void IniWriteStr(IniFile* Ini, const QString& Section, const QString& Key, const QString& Value);
void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Key, bool Value);

// 0 for an empty or all-blank text, else the integer value of the trimmed text; `ok` is false when
// the trimmed text is not an integer (then the result is 0).
int StrToIntOrZero(const QString& Text, bool* ok = nullptr);

}  // namespace kv
