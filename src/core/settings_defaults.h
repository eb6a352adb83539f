// The default sets of the three settings files, in the order the first start writes them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

struct IniDefault {
  QString section;
  QString key;
  QString value;
};

// Global.ini; real numbers in the comma or point form, the formula library path from `programDir`.
QList<IniDefault> GlobalIniDefaults(bool decimalComma, bool highColour, const QString& programDir);

// Graph.ini for a screen of more (true) or at most 16 bits per pixel.
QList<IniDefault> GraphIniDefaults(bool highColour);

// Col.ini.
QList<IniDefault> ColIniDefaults();

// The 25 scene sections of Graph.ini in file order.
const QStringList& GraphSceneSections();

}  // namespace kv
