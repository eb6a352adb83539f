/*
 * Holds the display settings as globals and fills them in one pass from GlobalIni and ColIni.
 * LoadDisplaySettings wraps each file in a Reader, which supplies a default for a missing value,
 * and passes the one for ColIni to LoadSection for the section styles. The fill colours follow,
 * and GraphObjectColor is copied from them, so that step depends on the order. A registered reset
 * puts the globals defined here back to their state before loading.
 */
#include "core/display_settings.h"

#include <QHash>

#include "core/col_ini_table.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"

namespace kv {

// These initial zeros are the state before loading, not the defaults: AuxLineWidth, for one, is 0
// here but 1 or 2 after LoadDisplaySettings.
TColor AuxLineColour = 0;
std::uint8_t AuxLineStyle = 0;
int AuxLineWidth = 0;
TColor MirrorLineColour = 0;
std::uint8_t MirrorLineStyle = 0;
int MirrorLineWidth = 0;
bool ReferencePointsVisible = false;
TColor RefPointColour = 0;
bool GraphTextBold = false;
QString AxisNameX;
QString AxisNameY;
std::uint8_t GraphFontSize = 0;
QString GraphFontName;
TColor GraphFontColor = 0;
std::uint8_t GraphGridPenStyle = 0;
TColor GraphGridPenColor = 0;
TColor GraphAxisColor = 0;
TColor GraphBackColor = 0;
TColor GraphObjectColor = 0;
bool MFIShowAll = false;
bool MFIIShowAll = false;
std::uint8_t ScalingType = 0;

namespace {

// The constant exists for its initializer, which registers the reset during static initialization.
// A setting added above needs a line in this lambda too, or it keeps its old value through a
// reset. SectionStyles and FillColours are not touched here.
[[maybe_unused]] const bool displaySettingsResetRegistered = RegisterStateReset([] {
  AuxLineColour = MirrorLineColour = RefPointColour = 0;
  AuxLineStyle = MirrorLineStyle = 0;
  AuxLineWidth = MirrorLineWidth = 0;
  ReferencePointsVisible = GraphTextBold = MFIShowAll = MFIIShowAll = false;
  AxisNameX.clear();
  AxisNameY.clear();
  GraphFontSize = 0;
  GraphFontName.clear();
  GraphFontColor = GraphGridPenColor = GraphAxisColor = GraphBackColor = GraphObjectColor = 0;
  GraphGridPenStyle = 0;
  ScalingType = 0;
});

// Reads one file's values; every reader falls back to the default it is given.
class Reader {
 public:
  // The file is borrowed, not owned, and must outlive the Reader.
  explicit Reader(const IniFile* ini) : ini_(ini) {}

  int Integer(const QString& section, const QString& key, int fallback) const {
    QString text;
    IniReadStr(ini_, section, key, text);
    bool ok = false;
    // The whole text has to be a decimal int: an empty text, "12.5" or a number beyond the int
    // range gives the fallback, not a partial value.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : fallback;
  }
  bool Flag(const QString& section, const QString& key, bool fallback) const {
    // Asking for the key first tells a missing flag from one stored as false, so a default of true
    // can take effect.
    return Present(section, key) ? IniReadBool(ini_, section, key) : fallback;
  }
  QString Text(const QString& section, const QString& key, const QString& fallback) const {
    QString text;
    IniReadStr(ini_, section, key, text);
    // The fallback stands for a missing key only; a key that exists with an empty value gives the
    // empty text.
    return Present(section, key) ? text : fallback;
  }
  // A style code maps onto `style`; a code outside 0 to 3 leaves it as it is.
  void StyleCode(const QString& section, const QString& key, int fallbackCode, std::uint8_t& style) const {
    // Only the low byte counts: 258 acts as 2, while -1 becomes 255 and leaves the style at what
    // it held before, not at the fallback.
    PenStyleFromCode(Integer(section, key, fallbackCode) & 0xFF, style);
  }

 private:
  bool Present(const QString& section, const QString& key) const {
    return ini_ && ini_->ValueExists(section, key);
  }
  const IniFile* ini_;
};

int DefaultOf(const ColSectionDef& def, const QString& key, int common) {
  // A default of the section's own goes before the common one, and the first matching key decides.
  // A default text that is no number reads as 0.
  for (const auto& [k, v] : def.otherKeys)
    if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return QString::fromLatin1(v).toInt();
  return common;
}

void LoadSection(const Reader& col, const ColSectionDef& def) {
  TSectionStyle& s = SectionStyles[size_t(def.entry)];
  const QString name = QString::fromLatin1(def.name);
  // Key numbers and style slots count from 1, the default colours from 0: Color1 takes colours[0]
  // and fills Colours[1], and slot 0 is not written. The number of default colours also sets how
  // many Style and Bold keys are read.
  for (int i = 1; i <= int(def.colours.size()); ++i) {
    const QString n = QString::number(i);
    s.Colours[size_t(i)] = col.Integer(name, "Color" + n, def.colours[size_t(i - 1)]);
    col.StyleCode(name, "Style" + n, DefaultOf(def, "Style" + n, 0), s.Styles[size_t(i)]);
    s.Bold[size_t(i)] = col.Flag(name, "Bold" + n, DefaultOf(def, "Bold" + n, 0) != 0);
  }
  s.KoordZeig = col.Flag(name, "KoordZeig", DefaultOf(def, "KoordZeig", 1) != 0);
  s.KoordSkal = col.Flag(name, "KoordSkal", DefaultOf(def, "KoordSkal", 1) != 0);
  s.KoordBeschr = col.Flag(name, "KoordBeschr", DefaultOf(def, "KoordBeschr", 1) != 0);
  s.TextZeig = col.Flag(name, "TextZeig", DefaultOf(def, "TextZeig", 0) != 0);
  s.RasterZeig = col.Flag(name, "RasterZeig", DefaultOf(def, "RasterZeig", 1) != 0);
  s.Koordvorn = col.Flag(name, "Koordvorn", DefaultOf(def, "Koordvorn", 0) != 0);
  s.Koordinnen = col.Flag(name, "Koordinnen", DefaultOf(def, "Koordinnen", 0) != 0);
  s.KoordCol = col.Integer(name, "KoordCol", DefaultOf(def, "KoordCol", 0));
}

}  // namespace

// Can be called again: each setting is assigned anew, except that a style with an invalid code
// keeps its previous value.
void LoadDisplaySettings() {
  // Thousands of reads: each file is looked at once, not once a read.
  const IniReadHold holdGlobal(GlobalIni);
  const IniReadHold holdCol(ColIni);
  const Reader global(GlobalIni);
  const Reader col(ColIni);

  GraphTextBold = global.Flag("Text", "Bold", true);
  AuxLineColour = global.Integer("Objekt", "HelplineCol", 0);
  global.StyleCode("Objekt", "HelplineStyle", 2, AuxLineStyle);
  AuxLineWidth = global.Flag("Objekt", "HelplineBold", false) ? 2 : 1;
  MirrorLineColour = global.Integer("Objekt", "HelpMirrCol", 16711680);
  global.StyleCode("Objekt", "HelpMirrStyle", 0, MirrorLineStyle);
  MirrorLineWidth = global.Flag("Objekt", "HelpMirrBold", false) ? 2 : 1;
  ReferencePointsVisible = global.Flag("Objekt", "Refpkt", true);
  RefPointColour = global.Integer("Objekt", "RefpktCol", 32768);

  const std::vector<ColSectionDef>& defs = ColSectionDefs();
  // The loop index picks the definition, but the slot written is def.entry; if two definitions
  // named the same slot, the one loaded last would win. The indexing is unchecked, so the table
  // must reach past 52 and up to kLoadedSectionCount.
  for (int entry = 53; entry < kLoadedSectionCount; ++entry) LoadSection(col, defs[size_t(entry)]);
  for (int entry = 0; entry <= 52; ++entry) LoadSection(col, defs[size_t(entry)]);

  // Runs over all definitions, not just the range loaded above, since fill keys can belong to any
  // of them.
  for (const ColSectionDef& def : defs)
    for (const ColFillKey& fill : def.fills)
      FillColours[size_t(fill.fillIndex)] = col.Integer(QString::fromLatin1(def.name), QString::fromLatin1(fill.key),
                                                        fill.colour);
  // Has to follow the loop, or it would copy the colour from before this load.
  GraphObjectColor = FillColours[46];

  AxisNameX = global.Text("Graph", "XText", "X").left(20);
  AxisNameY = global.Text("Graph", "YText", "Y").left(20);
  MFIShowAll = global.Flag("MFI", "All", false);
  MFIIShowAll = global.Flag("MFII", "All", false);

  GraphFontSize = std::uint8_t(global.Integer("Graph", "Fontsize", 8) & 0xFF);
  GraphFontName = global.Text("Graph", "Fontname", "MS Sans Serif");
  GraphFontColor = global.Integer("Graph", "Fontcolor", 0);
  const int penStyle = global.Integer("Graph", "Penstyle", 2) & 0xFF;
  // Unlike StyleCode, an invalid code is replaced: 7 becomes 2. The mask comes first, so 256
  // becomes 0 and is accepted.
  GraphGridPenStyle = std::uint8_t(penStyle <= 3 ? penStyle : 2);
  GraphGridPenColor = global.Integer("Graph", "Pencolor", 8421504);
  GraphAxisColor = global.Integer("Graph", "Axiscolor", 255);
  GraphBackColor = global.Integer("Graph", "Maincolor", 16777215);

  const QString type = global.Text("Aufloesung", "Typ", "STANDARD").left(10);
  // The lookup is exact and case-sensitive: "lin" is not found and gives 3, like any unknown name.
  static const QHash<QString, std::uint8_t> types = {{"LIN", 0}, {"NOTLIN-X", 1}, {"NOTLIN-Y", 2}, {"STANDARD", 3}};
  ScalingType = types.value(type, 3);
}

}  // namespace kv
