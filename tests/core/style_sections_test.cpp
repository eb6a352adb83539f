/*
 * Checks that saved section styles and fill colours come back on a restore, and that pen styles
 * convert to number codes and back. The section tests choose an entry through ActiveSection, then
 * save, change and restore it. All of that is global state, so the fixture resets it before and
 * after each test. Style backups are kept per entry, while the fill colours share one backup.
 */
#include "core/style_sections.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"

namespace kv {
namespace {

class StyleSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

TEST_F(StyleSectionsTest, RestoreBringsBackTheSavedEntryAndFills) {
  ActiveSection = 7;
  SectionStyles[7].Colours[3] = 255;
  SectionStyles[8].Colours[3] = 111;
  FillColours[5] = 16711680;
  SaveSectionStyles();
  SectionStyles[7].Colours[3] = 1;
  SectionStyles[7].KoordZeig = true;
  FillColours[5] = 2;
  RestoreSectionStyles();
  EXPECT_EQ(SectionStyles[7].Colours[3], 255);
  EXPECT_FALSE(SectionStyles[7].KoordZeig);
  EXPECT_EQ(FillColours[5], 16711680);
  EXPECT_EQ(SectionStylesBackup[8], TSectionStyle{});  // another entry's backup is untouched
}

TEST_F(StyleSectionsTest, EachEntryKeepsItsOwnBackupAndNeverSavedIsNotWiped) {
  ActiveSection = 7;
  SectionStyles[7].Colours[1] = 5;
  SaveSectionStyles();
  ActiveSection = 8;
  SectionStyles[8].Colours[1] = 9;
  FillColours[0] = 3;
  RestoreSectionStyles();
  // Entry 8 was never saved: it keeps its styles; the fill colours come from entry 7's save.
  EXPECT_EQ(SectionStyles[8].Colours[1], 9);
  // The save under entry 7 ran before FillColours[0] became 3, so the restore brings back the 0
  // left by the reset.
  EXPECT_EQ(FillColours[0], 0);
  ActiveSection = 7;
  SectionStyles[7].Colours[1] = 6;
  RestoreSectionStyles();
  EXPECT_EQ(SectionStyles[7].Colours[1], 5);
}

TEST_F(StyleSectionsTest, FillsAreLeftAloneWithoutAnySave) {
  FillColours[3] = 77;
  RestoreSectionStyles();
  EXPECT_EQ(FillColours[3], 77);
}

TEST(StyleCodes, ExchangeDottedAndDashDot) {
  // The rows share this variable and depend on their order: the refused codes 7 and -1 must leave
  // the PenDot set by code 3.
  std::uint8_t style = PenSolid;
  const struct {
    int code;
    bool taken;
    std::uint8_t style;
  } cases[] = {{0, true, PenSolid}, {1, true, PenDash}, {2, true, PenDashDot}, {3, true, PenDot}, {7, false, PenDot},
               {-1, false, PenDot}};
  for (const auto& c : cases) {
    EXPECT_EQ(PenStyleFromCode(c.code, style), c.taken) << c.code;
    EXPECT_EQ(style, c.style) << c.code;
    if (c.taken) {
      EXPECT_EQ(CodeFromPenStyle(style), c.code);
    }
  }
}

}  // namespace
}  // namespace kv
