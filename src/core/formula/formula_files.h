// Formula texts in the files that keep them (the saved formula lists, the saved equations, a formula
// library's formulas and values): written with the decimal comma whatever the locale, so that a file
// opens alike in either; read with either separator and handed on with the locale's.
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// Every "." and "," of the text the locale's separator (in a formula both are only ever that).
QString FormulaTextInLocale(const QString& text);
// Every "." of the text a ",": the separator the files hold.
QString FormulaTextAsStored(const QString& text);

// The file's lines, each in the locale's separator (FormulaTextInLocale); `lines` is emptied when the
// file cannot be read, which shows the message of LoadTextLines when `report`.
bool LoadFormulaTextLines(const QString& fileName, QStringList& lines, bool report = true);
// Rewrites the file whole with the lines as stored (FormulaTextAsStored). False, the old file kept,
// when it cannot be written.
bool SaveFormulaTextLines(const QString& fileName, const QStringList& lines);

}  // namespace kv
