#include "platform/fonts.h"

#include <QStringList>
#include <cstddef>

namespace kv {

namespace {

const char* const kSansFamilies[] = {"MS Sans Serif", "Arial", "Tahoma", "Verdana", "Symbol", "System"};
const char* const kSerifFamilies[] = {"Times New Roman", "MS Serif"};
const char* const kMonoFamilies[] = {"Courier New", "Courier"};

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
  return font;
}

}  // namespace kv
