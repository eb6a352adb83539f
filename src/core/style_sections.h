// Display styles of the topic windows and demonstrations (one style section each), the fill colours
// of topic figures, and their backups around example presets.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace kv {

// Pen styles of a style element.
enum PenStyleCode : std::uint8_t { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3 };

// The styles of one topic window or demonstration. Element arrays are indexed 1 to 24; index 0 is
// unused.
struct TSectionStyle {
  std::array<TColor, 25> Colours{};
  std::array<std::uint8_t, 25> Styles{};
  std::array<bool, 25> Bold{};
  bool KoordZeig = false;    // coordinate axes shown
  bool KoordSkal = false;    // scale ticks shown
  bool KoordBeschr = false;  // axes labelled
  bool TextZeig = false;     // legend and information texts shown
  bool RasterZeig = false;   // grid shown
  bool Koordvorn = false;    // axes drawn in front of the content
  bool Koordinnen = false;   // axis texts inside instead of outside
  TColor KoordCol = 0;       // colour of the axes

  bool operator==(const TSectionStyle&) const = default;
};

constexpr int kSectionStyleCount = 201;  // entries 0 to 200
constexpr int kLoadedSectionCount = 122;  // entries 0 to 121 have a Col.ini section
constexpr int kFillColourCount = 81;      // entries 0 to 80
constexpr int kLoadedFillCount = 47;      // entries 0 to 46 have a Col.ini key

extern std::array<TSectionStyle, kSectionStyleCount> SectionStyles;
extern std::array<TSectionStyle, kSectionStyleCount> SectionStylesBackup;
extern std::uint8_t ActiveSection;
extern std::array<TColor, kFillColourCount> FillColours;
extern std::array<TColor, kFillColourCount> FillColoursBackup;

// The entry in use.
inline TSectionStyle& ActiveStyle() { return SectionStyles[ActiveSection]; }

// Keeps the active entry and all fill colours.
void SaveSectionStyles();
// Brings back what the last save of the active entry kept, and the fill colours.
void RestoreSectionStyles();

// Style codes of Col.ini and the [Objekt] keys: "0" solid, "1" dashed, "2" dash-dot, "3" dotted.
// Returns false for a code outside 0 to 3 (the caller then keeps its field).
bool PenStyleFromCode(int code, std::uint8_t& style);
int CodeFromPenStyle(std::uint8_t style);

}  // namespace kv
