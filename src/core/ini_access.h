// Forgiving access to the settings files: no failure reaches the caller; a write that fails is told
// to the user once per file in a session.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/ini_file.h"

namespace kv {

// Value := the stored text; a missing key, an empty value and the stored text "Error" give the
// empty text. Without an ini object Value keeps what it held.
void IniReadStr(const IniFile* Ini, const QString& Section, const QString& Key, QString& Value);

// True only for a stored positive integer ("1", " 7 "); everything else, failures included, is false.
bool IniReadBool(const IniFile* Ini, const QString& Section, const QString& Key);

// One write each; a missing ini object is ignored. A write that fails shows message 187 with the
// file and the reason, unless the user has already been told of that file in this session (by this,
// by ShowSettingsNotSaved or by the start's notice of an unreadable file).
void IniWriteStr(IniFile* Ini, const QString& Section, const QString& Key, const QString& Value);
void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Key, bool Value);

// Message 187 for settings files that kept their old contents: each file named on its own line, and
// for an open settings file (GlobalIni, GraphIni, ColIni) the reason its last save failed.
void ShowSettingsNotSaved(const QStringList& files);

// Message 187 for `ini`'s failed write, once per file in a session (see IniWriteStr).
void ReportSettingsWriteFailure(const IniFile& ini);

// Counts `fileName` as told to the user: later failed writes of it through IniWriteStr stay silent.
void MarkSettingsFileReported(const QString& fileName);

// 0 for an empty or all-blank text, else the integer value of the trimmed text; `ok` is false when
// the trimmed text is not an integer (then the result is 0).
int StrToIntOrZero(const QString& Text, bool* ok = nullptr);

}  // namespace kv
