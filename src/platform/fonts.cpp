#include "platform/fonts.h"

#include <QStringList>
#include <cstddef>

#ifdef KV_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kv {

namespace {

const char* const kSansFamilies[] = {"MS Sans Serif", "Arial", "Tahoma", "Verdana", "Symbol", "System"};
const char* const kSerifFamilies[] = {"Times New Roman", "MS Serif"};
const char* const kMonoFamilies[] = {"Courier New", "Courier"};

#ifdef KV_HAVE_FONTCONFIG
// DejaVu's own hinting instructions place the curves of small texts badly when drawn without smoothing
// (a bold "(" becomes a bar and ")" a brace, a small "3" loses its middle stroke); FreeType's automatic
// hinter draws every size cleanly, with the same advance widths.
const char kAutoHintDejaVu[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>)";
#endif

template <size_t N>
bool NamedIn(const char* const (&families)[N], const QString& family) {
  for (const char* f : families)
    if (family.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

void InstallFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  // DejaVu Sans Condensed keeps its strokes crisp and even without smoothing, bold faces at 11 pixels
  // included, where Liberation Sans doubles some strokes and thins others ("1.000" reads "1.0 00"); its
  // widths are close to those of the fonts the texts name.
  const QStringList sans = {"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans"};
  const QStringList serif = {"Liberation Serif", "DejaVu Serif"};
  const QStringList mono = {"Liberation Mono", "DejaVu Sans Mono"};
  for (const char* family : kSansFamilies) QFont::insertSubstitutions(QString::fromLatin1(family), sans);
  for (const char* family : kSerifFamilies) QFont::insertSubstitutions(QString::fromLatin1(family), serif);
  for (const char* family : kMonoFamilies) QFont::insertSubstitutions(QString::fromLatin1(family), mono);
#ifdef KV_HAVE_FONTCONFIG
  if (FcInit())
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kAutoHintDejaVu), FcFalse);
#endif
}

QString PrintFamily(const QString& family) {
  if (NamedIn(kSansFamilies, family)) return QStringLiteral("Liberation Sans");
  if (NamedIn(kSerifFamilies, family)) return QStringLiteral("Liberation Serif");
  if (NamedIn(kMonoFamilies, family)) return QStringLiteral("Liberation Mono");
  return family;
}

QFont ProgramFont(const QString& family, int pixelHeight, bool bold) {
  InstallFontSubstitutions();
  QFont font(family);
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  // Whole-pixel advances, as bitmap text has: fractional ones place each glyph at another sub-pixel phase, and
  // the unsmoothed glyphs then stand unevenly apart ("-20.000" read "-2 0.000").
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace kv
