/*
 * Moves the settings for auxiliary lines, mirror lines and reference points between the global
 * variables, the items of a line style list and the ini file. Applying options changes just the
 * variables and writing them changes just the file, so a lasting change needs both calls.
 */
#include "objects2d/object_options.h"

#include <QString>

#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/style_sections.h"
#include "platform/ini_file.h"

namespace kv {

namespace object_options_detail {

const QString kObjektSection = QStringLiteral("Objekt");

void WriteLine(IniFile* ini, const char* colourKey, const char* styleKey, const char* boldKey, TColor colour,
               std::uint8_t style, int width) {
  IniWriteStr(ini, kObjektSection, QString::fromLatin1(colourKey), QString::number(colour));
  // Only styles 0 to 3 are written; for others the key keeps what the file already holds.
  if (style <= 3) IniWriteStr(ini, kObjektSection, QString::fromLatin1(styleKey), QString::number(CodeFromPenStyle(style)));
  IniWriteBool(ini, kObjektSection, QString::fromLatin1(boldKey), width != 1);
}

}  // namespace object_options_detail

using namespace object_options_detail;

ObjectOptions CurrentObjectOptions() {
  // The values are matched by position, so their order must follow the members of ObjectOptions.
  return {AuxLineColour, AuxLineStyle,           AuxLineWidth, MirrorLineColour, MirrorLineStyle,
          MirrorLineWidth, ReferencePointsVisible, RefPointColour};
}

void ApplyObjectOptions(const ObjectOptions& o) {
  AuxLineColour = o.auxColour;
  AuxLineStyle = o.auxStyle;
  AuxLineWidth = o.auxWidth;
  MirrorLineColour = o.mirrorColour;
  MirrorLineStyle = o.mirrorStyle;
  MirrorLineWidth = o.mirrorWidth;
  ReferencePointsVisible = o.referencePoints;
  RefPointColour = o.refPointColour;
}

// List order and style numbers differ: style 2 is item 3 and style 3 is item 2. Width counts for
// style 0 alone, where anything but 1 gives item 4; an unknown style gives -1, no item.
int LineStyleItem(std::uint8_t style, int width) {
  switch (style) {
    case 0: return width == 1 ? 0 : 4;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return -1;
  }
}

// Reverses LineStyleItem, except that widths become 1 or 2: style 0 with width 5 gives item 4 and
// returns as width 2. An item outside 0 to 4 leaves the style as it was but still sets the width
// to 1.
void LineStyleOfItem(int item, std::uint8_t& style, int& width) {
  width = 1;
  switch (item) {
    case 0: style = 0; break;
    case 1: style = 1; break;
    case 2: style = 3; break;
    case 3: style = 2; break;
    case 4:
      style = 0;
      width = 2;
      break;
    default: break;
  }
}

bool WriteObjectOptions(IniFile* ini, const ObjectOptions& o) {
  if (!ini) return false;
  // Groups the writes; the result of EndBatch is the only success reported, so it must follow the
  // last write.
  ini->BeginBatch();
  WriteLine(ini, "HelplineCol", "HelplineStyle", "HelplineBold", o.auxColour, o.auxStyle, o.auxWidth);
  WriteLine(ini, "HelpMirrCol", "HelpMirrStyle", "HelpMirrBold", o.mirrorColour, o.mirrorStyle, o.mirrorWidth);
  IniWriteBool(ini, kObjektSection, QStringLiteral("Refpkt"), o.referencePoints);
  IniWriteStr(ini, kObjektSection, QStringLiteral("RefpktCol"), QString::number(o.refPointColour));
  return ini->EndBatch();
}

bool WriteDefaultObjectOptions(IniFile* ini) { return WriteObjectOptions(ini, ObjectOptions{}); }

}  // namespace kv
