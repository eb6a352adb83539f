#include "graph2d/example_presets.h"

#include <QRegularExpression>
#include <algorithm>
#include <exception>

#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/graph_state.h"

namespace kv {

namespace {

constexpr char kFlagLetters[] = "ASLTGFI";

QList<LayoutWindowRow>& LayoutRows() {
  static QList<LayoutWindowRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

QList<ExampleColourRow>& ColourRows() {
  static QList<ExampleColourRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

bool RefusePresetWord(QString* error, const QString& what) {
  if (error) *error = what;
  return false;
}

// "1 Red b, 2 Blue, 3–4 Green d" into entries.
bool ParsePresetEntries(const QString& text, QList<LayoutPreset::Entry>& entries, QString* error) {
  static const QRegularExpression range(QStringLiteral("^(\\d+)(?:[\u2013-](\\d+))?$"));
  for (const QString& item : text.split(u',')) {
    const QStringList words = item.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2) return RefusePresetWord(error, item.trimmed());
    const QRegularExpressionMatch m = range.match(words[0]);
    if (!m.hasMatch()) return RefusePresetWord(error, words[0]);
    LayoutPreset::Entry entry;
    entry.from = m.captured(1).toInt();
    entry.to = m.captured(2).isEmpty() ? entry.from : m.captured(2).toInt();
    if (entry.from < 1 || entry.to > 24 || entry.to < entry.from) return RefusePresetWord(error, words[0]);
    const std::optional<TColor> colour = PresetColour(words[1]);
    if (!colour) return RefusePresetWord(error, words[1]);
    entry.colour = *colour;
    for (qsizetype k = 2; k < words.size(); ++k) {
      if (words[k] == QLatin1String("d")) {
        entry.dashed = true;
      } else if (words[k] == QLatin1String("b")) {
        entry.bold = true;
      } else {
        return RefusePresetWord(error, words[k]);
      }
    }
    entries << entry;
  }
  return true;
}

bool ParsePresetFlags(const QString& text, QString& flags, QString* error) {
  if (text.size() != 7) return RefusePresetWord(error, text);
  for (int k = 0; k < 7; ++k) {
    const QChar c = text[k];
    if (c != QLatin1Char(kFlagLetters[k]) && c != u'.' && c != u'-') return RefusePresetWord(error, text);
  }
  flags = text;
  return true;
}

void SetDisplayFlags(TSectionStyle& style, const QString& flags) {
  bool* fields[] = {&style.KoordZeig,  &style.KoordSkal, &style.KoordBeschr, &style.TextZeig,
                    &style.RasterZeig, &style.Koordvorn, &style.Koordinnen};
  for (int k = 0; k < 7 && k < flags.size(); ++k) {
    if (flags[k] == u'-') continue;
    *fields[k] = flags[k] == QLatin1Char(kFlagLetters[k]);
  }
}

// A window's item: the sender carries the name and belongs to the window.
bool IsItemOfWindow(QObject* sender, const QWidget* window, const QString& name) {
  if (!sender || !window || name.isEmpty() || sender->objectName() != name) return false;
  for (const QObject* o = sender; o; o = o->parent())
    if (o == window) return true;
  return false;
}

// The integer of a Col.ini key; nullopt when it is missing or does not convert.
std::optional<int> ColIniInteger(const QString& section, const QString& key) {
  QString text;
  IniReadStr(ColIni, section, key, text);
  if (text.trimmed().isEmpty()) return std::nullopt;
  bool ok = false;
  const int value = StrToIntOrZero(text, &ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// ---- Layout presets ------------------------------------------------------------------------------------

std::optional<TColor> PresetColour(const QString& name) {
  static const struct {
    const char* name;
    TColor value;
  } kColours[] = {{"Black", 0},          {"Maroon", 128},      {"Green", 32768},       {"Olive", 32896},
                  {"Navy", 8388608},     {"Purple", 8388736},  {"Teal", 8421376},      {"Gray", 8421504},
                  {"Silver", 12632256},  {"Red", 255},         {"Lime", 65280},        {"Yellow", 65535},
                  {"Blue", 16711680},    {"Fuchsia", 16711935}, {"Aqua", 16776960},    {"White", 16777215}};
  for (const auto& c : kColours)
    if (name == QLatin1String(c.name)) return c.value;
  return std::nullopt;
}

std::optional<LayoutPreset> ParseLayoutPreset(const QString& cell, QString* error) {
  LayoutPreset preset;
  static const QRegularExpression fill(QStringLiteral("^F(\\d+) (\\S+)$"));
  for (const QString& raw : cell.split(u'\u00B7')) {
    const QString part = raw.simplified();
    if (part.isEmpty()) {
      RefusePresetWord(error, QStringLiteral("an empty part"));
      return std::nullopt;
    }
    if (part[0].isDigit()) {
      if (!ParsePresetEntries(part, preset.entries, error)) return std::nullopt;
    } else if (part == QLatin1String("noval") || part == QLatin1String("val")) {
      preset.showScaleValues = part == QLatin1String("val");
    } else if (part == QLatin1String("eq")) {
      preset.equalScaling = true;
    } else if (part.startsWith(QLatin1String("ax "))) {
      preset.axisColour = PresetColour(part.mid(3));
      if (!preset.axisColour) {
        RefusePresetWord(error, part.mid(3));
        return std::nullopt;
      }
    } else if (const QRegularExpressionMatch m = fill.match(part); m.hasMatch()) {
      const std::optional<TColor> colour = PresetColour(m.captured(2));
      const int index = m.captured(1).toInt();
      if (!colour || index >= kFillColourCount) {
        RefusePresetWord(error, part);
        return std::nullopt;
      }
      preset.fills << qMakePair(index, *colour);
    } else if (!ParsePresetFlags(part, preset.flags, error)) {
      return std::nullopt;
    }
  }
  return preset;
}

void RegisterLayoutWindow(LayoutWindowRow row) {
  QList<LayoutWindowRow>& rows = LayoutRows();
  rows.removeIf([&row](const LayoutWindowRow& r) { return r.windowClass.compare(row.windowClass, Qt::CaseInsensitive) == 0; });
  const auto at = std::upper_bound(rows.begin(), rows.end(), row.position,
                                   [](int position, const LayoutWindowRow& r) { return position < r.position; });
  rows.insert(at, std::move(row));
}

QList<LayoutWindowRow> LayoutWindowRows() { return LayoutRows(); }

void ApplyLayoutPreset(const LayoutPreset& preset, int sectionIndex) {
  if (sectionIndex < 0 || sectionIndex >= kSectionStyleCount) return;
  TSectionStyle& style = SectionStyles[size_t(sectionIndex)];
  for (const LayoutPreset::Entry& e : preset.entries) {
    for (int i = e.from; i <= e.to; ++i) {
      style.Colours[size_t(i)] = e.colour;
      style.Styles[size_t(i)] = e.dashed ? PenDash : PenSolid;
      style.Bold[size_t(i)] = e.bold;
    }
  }
  SetDisplayFlags(style, preset.flags);
  if (preset.axisColour) style.KoordCol = *preset.axisColour;
  for (const auto& [index, colour] : preset.fills) FillColours[size_t(index)] = colour;
  if (preset.showScaleValues) ShowScaleValues = *preset.showScaleValues ? 1 : 0;
  if (preset.equalScaling) LayoutEqualScaling = 1;
}

void ReloadLayoutSection(const LayoutWindowRow& row) {
  if (row.sectionIndex < 0 || row.sectionIndex >= kSectionStyleCount) return;
  TSectionStyle& style = SectionStyles[size_t(row.sectionIndex)];
  const QString& section = row.section;
  for (int i = 1; i <= std::min(row.reloadCount, 24); ++i) {
    if (const std::optional<int> colour = ColIniInteger(section, QStringLiteral("Color%1").arg(i)))
      style.Colours[size_t(i)] = TColor(*colour);
    if (const std::optional<int> code = ColIniInteger(section, QStringLiteral("Style%1").arg(i)))
      PenStyleFromCode(*code, style.Styles[size_t(i)]);
    if (const std::optional<int> bold = ColIniInteger(section, QStringLiteral("Bold%1").arg(i)))
      style.Bold[size_t(i)] = *bold > 0;
  }
  const struct {
    const char* key;
    bool TSectionStyle::*flag;
  } flags[] = {{"KoordZeig", &TSectionStyle::KoordZeig},   {"KoordSkal", &TSectionStyle::KoordSkal},
               {"KoordBeschr", &TSectionStyle::KoordBeschr}, {"TextZeig", &TSectionStyle::TextZeig},
               {"RasterZeig", &TSectionStyle::RasterZeig}, {"Koordvorn", &TSectionStyle::Koordvorn},
               {"Koordinnen", &TSectionStyle::Koordinnen}};
  for (const auto& f : flags)
    if (const std::optional<int> on = ColIniInteger(section, QString::fromLatin1(f.key))) style.*f.flag = *on > 0;
  if (const std::optional<int> axis = ColIniInteger(section, QStringLiteral("KoordCol"))) style.KoordCol = TColor(*axis);
  for (const auto& [key, index] : row.fillKeys)
    if (const std::optional<int> colour = ColIniInteger(section, key); colour && index >= 0 && index < kFillColourCount)
      FillColours[size_t(index)] = TColor(*colour);
  if (row.extraReload) row.extraReload();
}

void RunExamplePreset(QObject* sender) {
  LayoutPreview = 1;
  ShowScaleValues = 1;
  LayoutEqualScaling = 0;
  const quint8 scalingType = ScalingType;
  const quint8 equalScaling = EqualScaling;
  std::exception_ptr failure;
  for (const LayoutWindowRow& row : LayoutWindowRows()) {
    QWidget* window = row.current ? row.current() : nullptr;
    if (!window) continue;
    for (int n = 1; n <= 4 && !failure; ++n) {
      if (!IsItemOfWindow(sender, window, row.items[size_t(n - 1)])) continue;
      if (const std::optional<LayoutPreset> preset = ParseLayoutPreset(row.presets[size_t(n - 1)]))
        ApplyLayoutPreset(*preset, row.sectionIndex);
      try {
        if (row.run) row.run(n, sender);
      } catch (...) {
        failure = std::current_exception();
      }
      break;
    }
    // the window may have closed while its example ran
    if (row.current && row.current()) ReloadLayoutSection(row);
  }
  ScalingType = scalingType;
  EqualScaling = equalScaling;
  LayoutPreview = 0;
  LayoutEqualScaling = 0;
  if (failure) std::rethrow_exception(failure);
}

// ---- Example colours -----------------------------------------------------------------------------------

void RegisterExampleColourRow(ExampleColourRow row) {
  QList<ExampleColourRow>& rows = ColourRows();
  rows.removeIf([&row](const ExampleColourRow& r) { return r.windowClass.compare(row.windowClass, Qt::CaseInsensitive) == 0; });
  rows.append(std::move(row));
}

QList<ExampleColourRow> ExampleColourRows() { return ColourRows(); }

const QList<QPair<int, TColor>>& ExampleFillColours() {
  static const QList<QPair<int, TColor>> fills = {
      {0, 65280},     {1, 65280},     {2, 16711680},  {3, 16711680},  {4, 16711680},  {5, 16711680},
      {6, 16711680},  {7, 12632256},  {8, 16711680},  {9, 128},       {10, 8388736},  {11, 16711935},
      {12, 8388608},  {13, 8421376},  {14, 32768},    {15, 8421504},  {16, 65535},    {17, 32896},
      {18, 65280},    {19, 16711680}, {20, 16711935}, {21, 32768},    {22, 8421504},  {23, 8388736},
      {26, 65535},    {27, 32768},    {28, 65535},    {29, 65535},    {30, 255},      {31, 255},
      {32, 16711680}, {33, 32768},    {34, 16711680}, {35, 32768}};
  return fills;
}

void SetExampleColours(QObject* sender) {
  for (const ExampleColourRow& row : ColourRows()) {
    QWidget* window = row.current ? row.current() : nullptr;
    if (!window || row.sectionIndex < 0 || row.sectionIndex >= kSectionStyleCount) continue;
    const bool mine = std::any_of(row.items.begin(), row.items.end(),
                                  [&](const QString& name) { return IsItemOfWindow(sender, window, name); });
    if (!mine) continue;
    TSectionStyle& style = SectionStyles[size_t(row.sectionIndex)];
    QList<LayoutPreset::Entry> entries;
    if (!row.colours.trimmed().isEmpty() && ParsePresetEntries(row.colours, entries, nullptr)) {
      for (const LayoutPreset::Entry& e : entries)
        for (int i = e.from; i <= e.to; ++i) style.Colours[size_t(i)] = e.colour;
    }
    for (int i = std::max(row.solidFrom, 1); i <= std::min(row.solidTo, 24); ++i) {
      style.Styles[size_t(i)] = PenSolid;
      style.Bold[size_t(i)] = false;
    }
    SetDisplayFlags(style, row.flags);
    style.KoordCol = 0;
    if (row.extra) row.extra();
    break;
  }
  for (const auto& [index, colour] : ExampleFillColours()) FillColours[size_t(index)] = colour;
}

}  // namespace kv
