// The list of material constants: 32 physical quantities, and the plain lines of the list file, in
// sections "[n]" (n the quantity's position, from 1) of designation and value lines.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kv {

inline constexpr int kMaterialQuantityCount = 32;

// The quantities in the order of the window's list (sorted).
const QStringList& MaterialQuantities();
// The unit label of quantity `index` (0-based): "in [kg/m^3]", "in %", or empty for none.
QString MaterialUnitLabel(int index);
// The unit alone ("kg/m^3"), empty for none.
QString MaterialUnit(int index);

// The section number of a header line: "[" directly followed by digits, read as a whole; 0 for any
// other line, so "[1]" is never found inside "[12]".
int MaterialSectionNumber(const QString& line);

// One section of the lines: its number, the index of its header and the index after its last line.
struct MaterialSection {
  int number = 0;
  qsizetype header = 0;
  qsizetype end = 0;
};
std::vector<MaterialSection> MaterialSections(const QStringList& lines);

// The entries "designation<tab>value" of one section read on its own (header line first); a
// designation without a value line is left out.
QStringList MaterialEntries(const QStringList& sectionLines);

// The entries of the first section numbered `section` of the whole list, as the window shows them.
QStringList MaterialSectionEntries(const QStringList& lines, int section);

// Replaces `lines` with the decoded lines of the list file; false, with `lines` unchanged, when it
// cannot be read.
bool ReadMaterialList(const QString& fileName, QStringList& lines);

// The catalogue message that refuses an entry: 229 when a field is empty after trimming, 116 when a
// field starts with "[" or holds a tab, a line break or a zero character; 0 when the entry can be added.
int MaterialEntryRefusal(const QString& designation, const QString& value);

// Appends the trimmed designation and value after the last whole entry of section `section` (before a
// designation that has no value line); a section that is missing is added at the end of the lines.
void AddMaterialEntry(QStringList& lines, int section, const QString& designation, const QString& value);

// Removes the first entry of section `section` whose designation and value equal the given ones (all
// trimmed), or that shows as the given designation, a tab and the given value. False when there is none.
bool DeleteMaterialEntry(QStringList& lines, int section, const QString& designation, const QString& value);

}  // namespace kv
