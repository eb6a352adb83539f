#include "platform/fonts.h"

#include <QStringList>

namespace kv {

void InstallFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  const QStringList sans = {"Liberation Sans", "DejaVu Sans"};
  const QStringList serif = {"Liberation Serif", "DejaVu Serif"};
  const QStringList mono = {"Liberation Mono", "DejaVu Sans Mono"};
  for (const char* family : {"MS Sans Serif", "Arial", "Tahoma", "Verdana", "Symbol", "System"})
    QFont::insertSubstitutions(QString::fromLatin1(family), sans);
  for (const char* family : {"Times New Roman", "MS Serif"}) QFont::insertSubstitutions(QString::fromLatin1(family), serif);
  for (const char* family : {"Courier New", "Courier"}) QFont::insertSubstitutions(QString::fromLatin1(family), mono);
}

QFont ProgramFont(const QString& family, int pixelHeight, bool bold) {
  InstallFontSubstitutions();
  QFont font(family);
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QFont SmoothProgramFont(const QString& family, int pixelHeight, bool bold) {
  QFont font = ProgramFont(family, pixelHeight, bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace kv
