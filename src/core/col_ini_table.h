// The layout of Col.ini: one section per style section entry, with its default values.
#pragma once

#include <utility>
#include <vector>

#include "core/types.h"

namespace kv {

struct ColFillKey {
  const char* key;  // "Fill" or "Fill1", "Fill2", ...
  int fillIndex;    // the entry of FillColours it holds
  TColor colour;    // its default
};

struct ColSectionDef {
  int entry;                  // index in SectionStyles
  const char* name;           // ini section
  std::vector<TColor> colours;  // default Color1 ... Color<m>; m is its size
  std::vector<std::pair<const char*, const char*>> otherKeys;  // defaults that differ from the common ones
  std::vector<ColFillKey> fills;
};

// Entries 0 to 121 in entry order.
const std::vector<ColSectionDef>& ColSectionDefs();

}  // namespace kv
