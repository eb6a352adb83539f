#include "stochastics/extras/material_constants.h"

#include "core/scrambler.h"
#include "core/text_codec.h"

namespace kv {

namespace {

struct QuantityRow {
  const char* name;
  const char* unit;  // empty: no unit
};

constexpr QuantityRow kQuantityRows[kMaterialQuantityCount] = {
    {"Acoustic velocity", "m/s"},
    {"Air resistance coefficient", ""},
    {"Atomic radius", "pm"},
    {"Boiling heat", "kJ/kg"},
    {"Boiling temperature", "\u00B0C"},
    {"Coefficients of kinetic friction", ""},
    {"Coefficients of static friction", ""},
    {"Compressibility", "1/GPa"},
    {"Degrees of efficiency", "%"},
    {"Density", "kg/m^3"},
    {"Density of gases", "kg/m^3"},
    {"Dynamic viscosity", "10^-6 Pa*s"},
    {"Elasticity", "10^7 N/m^2"},
    {"Fuel value", "MJ/kg"},
    {"Fusion temperature", "\u00B0C"},
    {"Hardness degree", ""},
    {"Heat capacity", "kJ/(kg*K)"},
    {"Heat conductivity", "W/(m*K)"},
    {"Heat of fusion", "kJ/kg"},
    {"Ionic radius", "pm"},
    {"Ionization energy", "eV"},
    {"Permeability coefficient", ""},
    {"Permittivity coefficient", ""},
    {"Poisson number", ""},
    {"Refractive index", ""},
    {"Shear modulus", "10^7 N/m^2"},
    {"Specific electr. resistance", "Ohm*mm^2/m"},
    {"Tensile strength", "10^7 N/m^2"},
    {"Thermal conductivity", "W/(m*K)"},
    {"Thermal elongation", "10^-6/K"},
    {"Volume extension", "10^-5/K"},
    {"Work for detachment of electrons", "eV"},
};

// A zero byte would make the whole file unreadable.
bool BreaksMaterialLine(const QString& text) {
  return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

}  // namespace

const QStringList& MaterialQuantities() {
  static const QStringList names = [] {
    QStringList list;
    for (const QuantityRow& row : kQuantityRows) list << QString::fromLatin1(row.name);
    return list;
  }();
  return names;
}

QString MaterialUnit(int index) {
  if (index < 0 || index >= kMaterialQuantityCount) return {};
  return QString::fromUtf8(kQuantityRows[index].unit);
}

QString MaterialUnitLabel(int index) {
  const QString unit = MaterialUnit(index);
  if (unit.isEmpty()) return {};
  if (unit == u"%") return QStringLiteral("in %");
  return QStringLiteral("in [") + unit + u']';
}

int MaterialSectionNumber(const QString& line) {
  if (!line.startsWith(u'[')) return 0;
  qsizetype end = 1;
  while (end < line.size() && end < 10 && line[end] >= u'0' && line[end] <= u'9') ++end;
  return end > 1 ? line.mid(1, end - 1).toInt() : 0;
}

std::vector<MaterialSection> MaterialSections(const QStringList& lines) {
  std::vector<MaterialSection> sections;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int number = MaterialSectionNumber(lines[i]);
    if (number == 0) continue;
    if (!sections.empty()) sections.back().end = i;
    sections.push_back({number, i, lines.size()});
  }
  return sections;
}

QStringList MaterialEntries(const QStringList& sectionLines) {
  QStringList entries;
  for (qsizetype i = 1; i + 1 < sectionLines.size(); i += 2)
    entries << sectionLines[i].trimmed() + u'\t' + sectionLines[i + 1].trimmed();
  return entries;
}

QStringList MaterialSectionEntries(const QStringList& lines, int section) {
  for (const MaterialSection& s : MaterialSections(lines))
    if (s.number == section) return MaterialEntries(lines.mid(s.header, s.end - s.header));
  return {};
}

bool ReadMaterialList(const QString& fileName, QStringList& lines) {
  QByteArray bytes;
  if (!ReadTextFileBytes(fileName, bytes)) return false;
  lines = DecodeScrambledList(bytes);
  return true;
}

int MaterialEntryRefusal(const QString& designation, const QString& value) {
  const QString name = designation.trimmed();
  const QString number = value.trimmed();
  if (name.isEmpty() || number.isEmpty()) return 229;
  if (name.startsWith(u'[') || number.startsWith(u'[') || BreaksMaterialLine(name) || BreaksMaterialLine(number))
    return 116;
  return 0;
}

void AddMaterialEntry(QStringList& lines, int section, const QString& designation, const QString& value) {
  for (const MaterialSection& s : MaterialSections(lines)) {
    if (s.number != section) continue;
    // A designation left without its value stays last, so the pairs before it keep their places.
    const qsizetype at = s.header + 1 + (s.end - s.header - 1) / 2 * 2;
    lines.insert(at, value.trimmed());
    lines.insert(at, designation.trimmed());
    return;
  }
  lines << QStringLiteral("[%1]").arg(section) << designation.trimmed() << value.trimmed();
}

bool DeleteMaterialEntry(QStringList& lines, int section, const QString& designation, const QString& value) {
  for (const MaterialSection& s : MaterialSections(lines)) {
    if (s.number != section) continue;
    for (qsizetype i = s.header + 1; i + 1 < s.end; i += 2) {
      const QString shown = lines[i].trimmed() + u'\t' + lines[i + 1].trimmed();
      // Also as shown: a stored designation may hold a tab, and the window cuts its line at the first.
      if ((lines[i].trimmed() == designation.trimmed() && lines[i + 1].trimmed() == value.trimmed()) ||
          shown == designation + u'\t' + value) {
        lines.remove(i, 2);
        return true;
      }
    }
    return false;
  }
  return false;
}

}  // namespace kv
