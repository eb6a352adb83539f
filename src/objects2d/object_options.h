// The options of the construction aids: auxiliary lines, reflection lines and reference points, as the
// painters hold them and as section [Objekt] of Global.ini stores them.
#pragma once

#include <QtGlobal>
#include <cstdint>

#include "core/types.h"

namespace kv {

class IniFile;

struct ObjectOptions {
  TColor auxColour = 0;
  std::uint8_t auxStyle = 3;  // pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot
  int auxWidth = 1;           // 1 normal, anything else thick
  TColor mirrorColour = 0xFF0000;
  std::uint8_t mirrorStyle = 0;
  int mirrorWidth = 1;
  bool referencePoints = true;
  TColor refPointColour = 0x008000;
};

// The painters' present options, and putting options into effect.
ObjectOptions CurrentObjectOptions();
void ApplyObjectOptions(const ObjectOptions& options);

// The item of a line-style combo (0 solid, 1 dashed, 2 dash-dot, 3 dotted, 4 thick) for a pen style and
// width code; -1 for a style outside 0 to 3.
int LineStyleItem(std::uint8_t style, int width);
// The pen style and width code of an item; an item outside 0 to 4 leaves the style and sets width 1.
void LineStyleOfItem(int item, std::uint8_t& style, int& width);

// Writes the options to [Objekt] in the order the options window saves them; a style outside 0 to 3
// writes no style key. All are saved together; false when the save did not reach the file.
bool WriteObjectOptions(IniFile* ini, const ObjectOptions& options);
// Writes the eight defaults of a new settings file, as WriteObjectOptions does.
bool WriteDefaultObjectOptions(IniFile* ini);

}  // namespace kv
