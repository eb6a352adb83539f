/*
 * Holds the section styles and fill colours in use, with a backup of each. Save and restore both
 * work on the entry ActiveSection names, so a style comes back only if the same section is active
 * at both calls.
 */
#include "core/style_sections.h"

#include "core/shared_state.h"

namespace kv {

std::array<TSectionStyle, kSectionStyleCount> SectionStyles{};
std::array<TSectionStyle, kSectionStyleCount> SectionStylesBackup{};
// Indexes the style arrays without a range check, so it must stay within 0 to 200.
std::uint8_t ActiveSection = 0;
std::array<TColor, kFillColourCount> FillColours{};
std::array<TColor, kFillColourCount> FillColoursBackup{};

namespace {

// Which backups hold a saved copy; a restore without one would wipe the user's styles.
std::array<bool, kSectionStyleCount> entrySaved{};
bool fillsSaved = false;

[[maybe_unused]] const bool styleSectionsResetRegistered = RegisterStateReset([] {
  SectionStyles = {};
  SectionStylesBackup = {};
  ActiveSection = 0;
  FillColours = {};
  FillColoursBackup = {};
  entrySaved = {};
  fillsSaved = false;
});

}  // namespace

void SaveSectionStyles() {
  SectionStylesBackup[ActiveSection] = SectionStyles[ActiveSection];
  entrySaved[ActiveSection] = true;
  // One backup of the fill colours serves all sections; a save under another section replaces it.
  FillColoursBackup = FillColours;
  fillsSaved = true;
}

void RestoreSectionStyles() {
  if (entrySaved[ActiveSection]) SectionStyles[ActiveSection] = SectionStylesBackup[ActiveSection];
  if (fillsSaved) FillColours = FillColoursBackup;
}

// Codes 2 and 3 are the other way round in the enum, where PenDot is 2 and PenDashDot 3, so a cast
// cannot replace this switch.
bool PenStyleFromCode(int code, std::uint8_t& style) {
  switch (code) {
    case 0: style = PenSolid; return true;
    case 1: style = PenDash; return true;
    case 2: style = PenDashDot; return true;
    case 3: style = PenDot; return true;
    default: return false;
  }
}

int CodeFromPenStyle(std::uint8_t style) {
  switch (style) {
    case PenDash: return 1;
    case PenDashDot: return 2;
    case PenDot: return 3;
    default: return 0;
  }
}

}  // namespace kv
