/*
 * Builds the standard contents of the three settings files as lists of section, key and value,
 * without touching a file. InitGlobalSettings asks for a list when the file is missing and writes
 * it in list order as one batch. The global list is fixed apart from a few values that follow the
 * arguments. The graph list joins keys common to the scenes with a table of each scene's own, and
 * the colour list is worked out from ColSectionDefs. The scene names are also used at start-up, to
 * renew the backgrounds when the screen's colour depth has changed.
 */
#include "core/settings_defaults.h"

#include "core/col_ini_table.h"

namespace kv {

// `highColour` must be the value given to GraphIniDefaults as well: it is recorded under "Graph",
// "Screen", and a later start compares that record with the screen to decide whether the stored
// backgrounds still fit.
QList<IniDefault> GlobalIniDefaults(bool decimalComma, bool highColour, const QString& programDir) {
  // Writes a number with the separator in use, so "-26.666666" becomes "-26,666666" when
  // `decimalComma` is set. It replaces each point in the text, so values that are not numbers,
  // such as the library path, must not go through it.
  auto real = [decimalComma](QString text) {
    if (decimalComma) text.replace(u'.', u',');
    return text;
  };
  // Entries of one section need not stand together, since each one names its section.
  return {
      {"Objekt", "HelplineCol", "0"},
      {"Objekt", "HelplineStyle", "2"},
      {"Objekt", "HelplineBold", "0"},
      {"Objekt", "HelpMirrCol", "16711680"},
      {"Objekt", "HelpMirrStyle", "0"},
      {"Objekt", "HelpMirrBold", "0"},
      {"Objekt", "Refpkt", "1"},
      {"Objekt", "RefpktCol", "32768"},
      {"Text", "Bold", "1"},
      {"Image", "Show", "1"},
      {"Anfasser", "Art", "RE"},
      {"Anfasser", "Fill", "0"},
      {"Graph", "Screen", highColour ? "1" : "0"},
      {"Graph", "XL-Koord", real("-30.000")},
      {"Graph", "XR-Koord", real("30.000")},
      {"Graph", "YO-Koord", real("5.000")},
      {"Graph", "YU-Koord", real("-5.000")},
      {"Graph", "XL-Gleich", real("-20.000")},
      {"Graph", "XR-Gleich", real("20.000")},
      {"Graph", "YU-Gleich", real("-12.000")},
      {"Graph", "YO-Gleich", real("20.000")},
      {"Graph", "YOPAR-Gleich", real("12.000")},
      {"Graph", "XLPAR-Gleich", real("-26.666666")},
      {"Formeleditor", "Darstellung", "2"},
      {"Aufloesung", "Typ", "STANDARD"},
      {"Graph", "SW", "3"},
      {"Graph", "FangSchnitt", "8"},
      {"Graph", "FangDreieck", "7"},
      {"Graph", "YText", "Y"},
      {"Graph", "XText", "X"},
      {"Graph", "Fontsize", "8"},
      {"Graph", "Fontname", "MS Sans Serif"},
      {"Graph", "Fontcolor", "0"},
      {"Graph", "Penstyle", "2"},
      {"Graph", "Pencolor", "8421504"},
      {"Graph", "Axiscolor", "255"},
      {"Graph", "Maincolor", "16777215"},
      {"MFI", "All", "0"},
      {"MFII", "All", "0"},
      {"Graph", "Zoomexakt", "0"},
      {"Formelbibliothek", "Datei 1", programDir + "/Formulas/Formbibl.fmv"},
  };
}

// The same names head the table in GraphIniDefaults, and the two must be kept in step. A scene
// found in the table alone would get backgrounds in a new file, but they would not be renewed
// after a change of colour depth. The list is built at the first call and the reference stays
// valid until the program ends.
const QStringList& GraphSceneSections() {
  static const QStringList sections = {
      "Krumm",      "Poly",         "PolySpez",    "Gitter",       "IntPrinzip",   "Pyra",     "Integ",
      "Flaech",     "FlaechParam",  "Implizit",    "Param",        "FlaechOrd",    "Self",     "VektAdd",
      "Vek_Einf",   "Vek_Zweif",    "Ebene_Einf",  "Ebene_Mehrf",  "Ebene_Pkt",    "Gerade_Pkt",
      "Ebene_Gerade", "Kugel_Gerade", "Kugel_Ebene", "Kugel_Kugel", "Self_Objekt"};
  return sections;
}

// Each scene gets the common keys first and then its own from the table. "Krumm" thus has ten
// common keys and five of its own, while "Gitter", which has no "Speed", has nine and three.
// Nothing here merges duplicates, so a key belongs either to the common part or to the table, not
// to both.
QList<IniDefault> GraphIniDefaults(bool highColour) {
  // A pair "a / b" of the table: a on a screen of more than 16 bits per pixel, b otherwise.
  struct Key {
    const char* key;
    // Also the value for the lower depth when `low` is null, so it must not be null itself.
    const char* high;
    const char* low;  // nullptr: the same as `high`
  };
  // What one scene has beyond the common keys; the name becomes the section in the file.
  struct Section {
    const char* name;
    QList<Key> keys;
  };
  // The order of the rows is the order of the sections in the result, and the keys of a row keep
  // their order too.
  const QList<Section> further = {
      {"Krumm", {{"RahmenFillColor", "12237144", "8388736"}, {"FillColor", "8388863", "16711680"},
                 {"FillColorLinie", "0", nullptr}, {"ObjektColor1", "16777215", nullptr}, {"Textshow", "0", nullptr}}},
      {"Poly", {{"RahmenFillColor", "12615680", "16711680"}, {"ObjektColor1", "16711935", nullptr},
                {"ObjektColor2", "65535", nullptr}, {"ObjektColor3", "65280", nullptr},
                {"ObjektColor4", "12632256", nullptr}, {"ObjektColor5", "16777215", nullptr},
                {"Textshow", "0", nullptr}}},
      {"PolySpez", {{"RahmenFillColor", "8421440", "32768"}, {"ObjektColor1", "255", nullptr},
                    {"ObjektColor2", "8421504", nullptr}, {"ObjektColor3", "16711680", nullptr},
                    {"ObjektColor4", "7358680", nullptr}, {"ObjektColor5", "12615680", nullptr},
                    {"ObjektColor6", "8421504", nullptr}, {"Textshow", "0", nullptr}}},
      {"Gitter", {{"RahmenFillColor", "12615680", "32768"}, {"ObjektColor1", "16777215", nullptr},
                  {"Textshow", "0", nullptr}}},
      {"IntPrinzip", {{"RahmenFillColor", "32768", nullptr}, {"ObjektColor1", "16777215", nullptr},
                      {"ObjektColor2", "255", nullptr}, {"Textshow", "1", nullptr}}},
      {"Pyra", {{"RahmenFillColor", "8421504", nullptr}, {"ObjektColor1", "16777215", nullptr},
                {"ObjektColor2", "16777215", nullptr}, {"FillColor", "16711680", nullptr},
                {"FillColorLinie", "16777215", nullptr}, {"Textshow", "0", nullptr}}},
      {"Integ", {{"RahmenFillColor", "12615680", "8421504"}, {"ObjektColor1", "16777215", nullptr},
                 {"ObjektColor2", "16776960", nullptr}, {"Fill", "0", nullptr}, {"FillColor", "255", nullptr},
                 {"FillColorLinie", "0", nullptr}, {"Textshow", "0", nullptr}}},
      {"Flaech", {{"RahmenFillColor", "8421376", "8388608"}, {"ObjektColor1", "16777215", nullptr},
                  {"ObjektColor2", "16777215", nullptr}, {"Textshow", "0", nullptr}}},
      {"FlaechParam", {{"RahmenFillColor", "8421440", "32768"}, {"ObjektColor1", "16777215", nullptr},
                       {"Textshow", "0", nullptr}}},
      {"Implizit", {{"RahmenFillColor", "16744448", "8421504"}, {"ObjektColor1", "16777215", nullptr},
                    {"Textshow", "0", nullptr}}},
      {"Param", {{"RahmenFillColor", "8421440", "32768"}, {"ObjektColor1", "16777215", nullptr},
                 {"Textshow", "0", nullptr}}},
      {"FlaechOrd", {{"RahmenFillColor", "12615680", "8421504"}, {"ObjektColor1", "16777215", nullptr},
                     {"Textshow", "0", nullptr}}},
      {"Self", {{"RahmenFillColor", "12615680", "32768"}, {"ObjektColor1", "16777215", nullptr},
                {"Textshow", "0", nullptr}}},
      {"VektAdd", {{"RahmenFillColor", "32768", nullptr}, {"ObjektColor1", "16776960", nullptr},
                   {"ObjektColor2", "16777215", nullptr}, {"Textshow", "0", nullptr}}},
      {"Vek_Einf", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                    {"ObjektColor2", "16777215", nullptr}, {"Textshow", "1", nullptr}}},
      {"Vek_Zweif", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                     {"ObjektColor2", "16777215", nullptr}, {"ObjektColor3", "16777215", nullptr},
                     {"ObjektColor4", "16777215", nullptr}, {"Textshow", "1", nullptr}}},
      {"Ebene_Einf", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                      {"Raster", "1", nullptr}, {"Textshow", "1", nullptr}}},
      {"Ebene_Mehrf", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                       {"ObjektColor2", "12632256", nullptr}, {"ObjektColor3", "16777215", nullptr},
                       {"Raster", "1", nullptr}, {"Textshow", "1", nullptr}}},
      {"Ebene_Pkt", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                     {"ObjektColor2", "16777215", nullptr}, {"Raster", "1", nullptr}, {"Textshow", "1", nullptr}}},
      {"Gerade_Pkt", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                      {"ObjektColor2", "16777215", nullptr}, {"Textshow", "1", nullptr}}},
      {"Ebene_Gerade", {{"RahmenFillColor", "255", nullptr}, {"ObjektColor1", "16777215", nullptr},
                        {"ObjektColor2", "16777215", nullptr}, {"ObjektColor3", "16777215", nullptr},
                        {"Raster", "1", nullptr}, {"Textshow", "1", nullptr}}},
      {"Kugel_Gerade", {{"RahmenFillColor", "8421504", nullptr}, {"ObjektColor1", "16777215", nullptr},
                        {"ObjektColor2", "16777215", nullptr}, {"ObjektColor3", "16711935", nullptr},
                        {"FillColor", "16711680", nullptr}, {"FillColorLinie", "0", nullptr},
                        {"Textshow", "0", nullptr}}},
      {"Kugel_Ebene", {{"RahmenFillColor", "8421504", nullptr}, {"ObjektColor1", "16777215", nullptr},
                       {"ObjektColor2", "12632256", nullptr}, {"ObjektColor3", "255", nullptr},
                       {"ObjektColor4", "255", nullptr}, {"ObjektColor5", "32768", nullptr},
                       {"Raster", "1", nullptr}, {"FillColor", "16777215", nullptr},
                       {"FillColorLinie", "16776960", nullptr}, {"Textshow", "0", nullptr}}},
      {"Kugel_Kugel", {{"RahmenFillColor", "8421504", nullptr}, {"ObjektColor1", "12632256", nullptr},
                       {"ObjektColor2", "16777215", nullptr}, {"FillColor", "8388736", nullptr},
                       {"FillColorLinie", "0", nullptr}, {"FillColor2", "255", nullptr},
                       {"FillColorLinie2", "0", nullptr}, {"Textshow", "0", nullptr}}},
      {"Self_Objekt", {{"RahmenFillColor", "32768", nullptr}, {"Textshow", "0", nullptr}}},
  };
  QList<IniDefault> out;
  for (const Section& s : further) {
    const QString name = QString::fromLatin1(s.name);
    // Files a pair under the scene of the current turn; `name` is captured by reference and is a
    // new variable in each turn.
    auto add = [&](const QString& key, const QString& value) { out.append({name, key, value}); };
    add("HA", "0");
    // The exceptions among the common keys are chosen by scene name, so renaming a scene in the
    // table means changing these comparisons as well.
    add("Scal", name == "Gitter" ? "0" : "1");
    add("Rahmenart", "3");
    add("RahmenColor", "0");
    add("SkalColor", name == "Pyra" ? "16777215" : "12632256");
    // These two keys are the ones AdaptGraphColourDepth overwrites when the depth changes. The
    // lower-depth values must match those it writes, or a new file and an adapted one would
    // differ.
    if (highColour) {
      add("HintergrundColor1", name == "Self_Objekt" ? "12615680" : "16744448");
      add("HintergrundColor2", "0");
    } else {
      add("HintergrundColor1", "8388608");
      add("HintergrundColor2", "8388608");
    }
    add("RahmenColor2", "0");
    add("TextColor", "16777215");
    // These two scenes get no "Speed" entry at all, so a reader of the key has to supply its own
    // default for them.
    if (name != "Gitter" && name != "IntPrinzip") add("Speed", "1");
    // For "Poly", "RahmenFillColor" is 12615680 on the higher depth and 16711680 on the lower;
    // "ObjektColor1" has no second value and is 16711935 on both.
    for (const Key& k : s.keys) add(k.key, QString::fromLatin1(highColour || !k.low ? k.high : k.low));
  }
  return out;
}

// Values are set from the general to the particular: the numbered line keys, the fixed coordinate
// keys, then the definition's other keys and its fills. A definition can therefore override a
// standard value just by naming its key.
QList<IniDefault> ColIniDefaults() {
  QList<IniDefault> out;
  for (const ColSectionDef& def : ColSectionDefs()) {
    const QString name = QString::fromLatin1(def.name);
    // Later keys of the same name replace earlier ones, as the file's writes would.
    QList<IniDefault> section;
    // Looks through the section collected so far, ignoring case. A key already there keeps its
    // place and its first spelling and takes the new value: setting "koordzeig" to "0" after
    // "KoordZeig" leaves one entry, "KoordZeig" with "0". The search is linear.
    auto set = [&](const QString& key, const QString& value) {
      for (IniDefault& d : section)
        if (d.key.compare(key, Qt::CaseInsensitive) == 0) {
          d.value = value;
          return;
        }
      section.append({name, key, value});
    };
    // Keys count from 1 and the colours from 0, so the first colour becomes "Color1". Three
    // colours give nine keys, and a definition without colours gives none.
    for (int i = 1; i <= int(def.colours.size()); ++i) {
      set(QStringLiteral("Color%1").arg(i), QString::number(def.colours[size_t(i - 1)]));
      set(QStringLiteral("Style%1").arg(i), "0");
      set(QStringLiteral("Bold%1").arg(i), "0");
    }
    set("KoordZeig", "1");
    set("KoordSkal", "1");
    set("KoordBeschr", "1");
    set("TextZeig", "0");
    set("RasterZeig", "1");
    set("Koordvorn", "0");
    set("Koordinnen", "0");
    set("KoordCol", "0");
    // Must come after the fixed keys above: set earlier, these values would be replaced by the
    // standard ones.
    for (const auto& [key, value] : def.otherKeys) set(QString::fromLatin1(key), QString::fromLatin1(value));
    // Set last, so a fill colour wins over a key of the same name from any earlier step.
    for (const ColFillKey& fill : def.fills) set(QString::fromLatin1(fill.key), QString::number(fill.colour));
    // Replacement works within one definition only; two definitions with the same name would both
    // be appended in full.
    out << section;
  }
  return out;
}

}  // namespace kv
