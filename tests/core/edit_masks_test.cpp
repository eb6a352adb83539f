// Tests of number fields and number grids: masks per locale, alignment at the separator, selection,
// grid filling and transposing, multiples of pi. Every test runs with the decimal comma and the point.
#include "core/edit_masks.h"

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"
#include "platform/string_grid.h"
#include "support/message_recorder.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace kv {
namespace {

// The parameter is the value of DecimalComma: true for the comma, false for the point. Tests write
// their texts once with the comma and pass them through L, so one table of cases serves both runs.
class EditMasks : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // DecimalComma is shared by the whole process, so the old value is kept before it is
    // overwritten and put back in TearDown; otherwise later tests would run with this parameter.
    saved_ = DecimalComma;
    DecimalComma = GetParam();
  }
  void TearDown() override { DecimalComma = saved_; }

  // A text written with "," in the current locale's separator.
  static QString L(const char* text) {
    // Every comma is replaced, not only the first, so a text that is to keep a comma in both
    // locales must not go through here.
    QString s = QString::fromLatin1(text);
    if (!DecimalComma) s.replace(u',', u'.');
    return s;
  }

  // A field of the program's mask (written with the comma) that the user typed `typed` into from the
  // start, with "," standing for the separator key of the locale.
  static std::unique_ptr<MaskEdit> TypedField(const char* mask, const char* typed) {
    // The mask has to be in place before the keys arrive, because it decides where they land. Keys
    // fill places from the left and the separator key jumps to its column: "4,25" in "#99999,999"
    // leaves "4     ,25 ", which is the unaligned text the alignment functions are there for.
    auto edit = std::make_unique<MaskEdit>();
    SetDecimalEditMasks({edit.get()}, QString::fromLatin1(mask));
    edit->setCursorPosition(0);
    QTest::keyClicks(edit.get(), L(typed));
    return edit;
  }

  // A grid of `cols` x `rows` whose every cell holds its column and row, as "c3r1".
  static std::unique_ptr<StringGrid> LabelledGrid(int cols, int rows) {
    // The label names the cell a text started in, so after a move it tells where the text came
    // from, and an unchanged label proves the cell was not written.
    auto grid = std::make_unique<StringGrid>();
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int col = 0; col < cols; ++col)
      for (int row = 0; row < rows; ++row) grid->SetCells(col, row, QString("c%1r%2").arg(col).arg(row));
    return grid;
  }

 private:
  bool saved_ = false;
};

INSTANTIATE_TEST_SUITE_P(BothLocales, EditMasks, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Gives the two runs readable names in the test output instead of the
                           // indices 0 and 1.
                           return info.param ? "DecimalComma" : "DecimalPoint";
                         });

struct AlignCase {
  const char* text;
  const char* aligned;
};

// The length stays and the blanks move to the front. "12    ,5  " has six places before the
// separator and three after: 12 goes to the right end of the six, 5 is filled up to 500, giving "
// 12,500". Blanks between digits close up ("1 2 3 ,4 5" is 123,45) and leading zeros go. The last
// cases have no separator, no digit or no room in front, and come back as they were.
TEST_P(EditMasks, AlignNumberTextKeepsTheSeparatorColumn) {
  const AlignCase cases[] = {
      {"12    ,5  ", "    12,500"},
      {"      ,   ", "      ,   "},  // no digit: left for the reader to refuse
      {"007   ,5  ", "     7,500"},
      {"   007,5  ", "     7,500"},
      {"-     ,5  ", "    -0,500"},
      {"   -  ,   ", "   -  ,   "},
      {"   -0 ,   ", "     0,000"},  // a negative zero loses its sign
      {"123456,789", "123456,789"},
      {"1 2 3 ,4 5", "   123,450"},
      {"  1,5   ", "  1,5000"},
      {"   0   ,000000", "      0,000000"},
      {"12,5", "12,5"},
      {",", ","},
      {",5", ",5"},
      {"1234567,5", "1234567,5"},  // more digits than places: nothing to put in front
      {"", ""},
      {"12", "12"},  // no separator: unchanged
      {"   ", "   "},
      {"abc", "abc"},
  };
  for (const AlignCase& c : cases) EXPECT_EQ(AlignNumberText(L(c.text)), L(c.aligned)) << c.text;
}

// Only the separator of the current locale counts. With the comma in force "12    .5  " has no
// separator column, so it must come back untouched, blanks included.
TEST_P(EditMasks, AlignNumberTextLeavesTheOtherSeparatorAlone) {
  const QString other = DecimalComma ? "12    .5  " : "12    ,5  ";
  EXPECT_EQ(AlignNumberText(other), other);
}

// Any text a field of "#99999,999" can hold aligns to the same value, the same length and the separator
// in its column, with every decimal place filled.
TEST_P(EditMasks, AlignedFieldTextsKeepValueLengthAndColumn) {
  const QChar separator = DecimalSeparatorChar();
  const QString digits = "0123456789 ";
  // A fixed seed, so the 2000 texts are the same on each run and a reported one can be tried
  // again.
  QRandomGenerator random(117);
  int failures = 0;
  for (int n = 0; n < 2000; ++n) {
    QString text;
    const auto digit = [&] { return digits[random.bounded(qsizetype(digits.size()))]; };
    // Builds ten characters: a minus in one of four texts or else a digit or blank, then digits or
    // blanks with the separator at index 6. That leaves six places in front and three decimals, as
    // in the mask.
    text += random.bounded(4) == 0 ? QChar(u'-') : digit();
    for (int i = 1; i < 10; ++i) text += i == 6 ? separator : digit();
    const QString aligned = AlignNumberText(text);
    // A text of blanks, a sign and the separator has no value to compare, so the only demand is
    // that it comes back unchanged.
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
      if (aligned != text) ADD_FAILURE() << text.toStdString() << " -> " << aligned.toStdString();
      continue;
    }
    QString plain = text;
    plain.remove(u' ').replace(separator, u'.');
    const double expected = plain.toDouble();
    QString shown = aligned.trimmed();
    shown.replace(separator, u'.');
    bool ok = false;
    const double value = shown.toDouble(&ok);
    // Both sides are parsed from the same decimal number, so they may be compared exactly, and -0
    // equals 0, which lets the dropped sign of a negative zero pass. The last condition demands a
    // digit directly before the separator: ",5" must show as "0,5".
    const bool good = ok && value == expected && aligned.size() == 10 && aligned[6] == separator &&
                      !aligned.mid(7).contains(u' ') && aligned[5] != u' ';
    if (!good) {
      ++failures;
      ADD_FAILURE() << text.toStdString() << " -> " << aligned.toStdString();
    }
  }
  EXPECT_EQ(failures, 0);
}

struct FieldCase {
  const char* typed;
  const char* shown;
};

TEST_P(EditMasks, TypedFieldsAreAligned) {
  const FieldCase cases[] = {
      {"12,5", "    12,500"},
      {"007,5", "     7,500"},
      {"-,5", "    -0,500"},
      {"123456,789", "123456,789"},
  };
  for (const FieldCase& c : cases) {
    auto edit = TypedField("#99999,999;1; ", c.typed);
    // The null entry stands for a field that does not exist; the list may hold one, and it is
    // passed over.
    AlignMaskEditTexts({edit.get(), nullptr});
    EXPECT_EQ(edit->Text(), L(c.shown)) << c.typed;
  }
}

// A field left without a digit keeps its text for the command that reads it to refuse; where the program
// itself has emptied a field, the zero variant shows 0.
TEST_P(EditMasks, AFieldWithoutADigitStaysAsTyped) {
  // The two expected texts differ only where no digit was typed: "-" stays "-     ,   " under
  // plain alignment but turns into "     0,000", sign dropped, in the zero variant. As soon as
  // there is a digit, both give the same text.
  const struct {
    const char* typed;
    const char* aligned;
    const char* orZero;
  } cases[] = {
      {"", "      ,   ", "     0,000"},   {"-", "-     ,   ", "     0,000"},   {"-,", "-     ,   ", "     0,000"},
      {",", "      ,   ", "     0,000"},  {" 5,", "     5,000", "     5,000"}, {"-5,2", "    -5,200", "    -5,200"},
  };
  for (const auto& c : cases) {
    auto edit = TypedField("#99999,999;1; ", c.typed);
    // Alignment rewrites the field, so each variant gets its own field, typed the same way.
    auto zero = TypedField("#99999,999;1; ", c.typed);
    AlignMaskEditTexts({edit.get()});
    AlignMaskEditTextsOrZero({zero.get(), nullptr});
    EXPECT_EQ(edit->Text(), L(c.aligned)) << c.typed;
    EXPECT_EQ(zero->Text(), L(c.orZero)) << c.typed;
    // Aligning a text that is already aligned must change nothing, as a field may be aligned again
    // each time it is left.
    EXPECT_EQ(AlignNumberText(L(c.aligned)), L(c.aligned)) << c.typed;
  }
}

TEST_P(EditMasks, FilledAlignmentSkipsEmptiedFields) {
  auto typed = TypedField("#99999,999;1; ", "3,2");
  // This field has neither mask nor text, the state in which AlignMaskEditTextsBlankZero leaves a
  // zero. Filled alignment must not write a number into it.
  MaskEdit emptied;
  AlignFilledMaskEditTexts({typed.get(), &emptied, nullptr});
  EXPECT_EQ(typed->Text(), L("     3,200"));
  EXPECT_EQ(emptied.Text(), QString());
}

// Five fields go through one call so that each kind is seen next to the others. "0" and an untyped
// field with three decimals are emptied; a zero with four decimals is aligned and kept, and so is
// 0,001, the smallest value above zero the mask can show.
TEST_P(EditMasks, BlankZeroEmptiesAThreeDecimalZeroOnly) {
  auto three = TypedField("#99999,999;1; ", "0");
  auto threeEmpty = TypedField("#99999,999;1; ", "");
  auto four = TypedField("#99999,9999;1; ", "0");
  auto value = TypedField("#99999,999;1; ", "0,001");
  MaskEdit emptied;
  AlignMaskEditTextsBlankZero({three.get(), threeEmpty.get(), four.get(), value.get(), &emptied, nullptr});
  // The mask must go along with the text: a field with a mask still displays its blanks and
  // separator when nothing has been typed, so displayText would not be empty.
  for (MaskEdit* edit : {three.get(), threeEmpty.get()}) {
    EXPECT_EQ(edit->EditMask(), QString());
    EXPECT_EQ(edit->Text(), QString());
    EXPECT_EQ(edit->displayText(), QString());
  }
  EXPECT_EQ(four->EditMask(), L("#99999,9999;1; "));
  EXPECT_EQ(four->Text(), L("     0,0000"));
  EXPECT_EQ(value->Text(), L("     0,001"));
  EXPECT_EQ(emptied.Text(), QString());
}

// The mask given back is a fixed one and not the one the field had: "#99999,999" goes in,
// "999999,9999" comes out, with four decimals and a plain digit place where the sign could stand.
TEST_P(EditMasks, SelectAllNumberEditGivesAnEmptiedFieldItsMaskBack) {
  auto edit = TypedField("#99999,999;1; ", "");
  AlignMaskEditTextsBlankZero({edit.get()});
  ASSERT_EQ(edit->Text(), QString());
  SelectAllNumberEdit(edit.get());
  EXPECT_EQ(edit->EditMask(), L("999999,9999;1; "));
  EXPECT_EQ(edit->Text(), L("      ,    "));
  EXPECT_EQ(edit->selectedText(), edit->Text());

  QTest::keyClicks(edit.get(), L("2,5"));  // the selection is typed over
  EXPECT_EQ(edit->Text(), L("2     ,5   "));
}

// Selecting must not touch a field that still has its mask and text. The blanks belong to the
// selection too, so the next key replaces the whole field.
TEST_P(EditMasks, SelectAllKeepsAFilledFieldsMask) {
  auto edit = TypedField("#99999,999;1; ", "4,25");
  SelectAllNumberEdit(edit.get());
  EXPECT_EQ(edit->EditMask(), L("#99999,999;1; "));
  EXPECT_EQ(edit->selectedText(), L("4     ,25 "));
  // Clears the selection left by the call before; otherwise the check below would pass even if
  // SelectAllMaskEdit did nothing.
  edit->deselect();
  SelectAllMaskEdit(edit.get());
  EXPECT_EQ(edit->selectedText(), edit->Text());

  // A plain QLineEdit is no MaskEdit, so both functions leave it alone, and null is accepted
  // without effect.
  QLineEdit plain;
  plain.setText("x");
  SelectAllMaskEdit(&plain);
  SelectAllNumberEdit(&plain);
  SelectAllMaskEdit(nullptr);
  SelectAllNumberEdit(nullptr);
  EXPECT_FALSE(plain.hasSelectedText());
}

// The mask as the program writes it, with the comma, and the mask the field must hold under each
// of the two locales.
struct MaskCase {
  const char* mask;
  const char* comma;
  const char* point;
};

// A mask without a comma passes through unchanged, and one of blanks alone counts as no mask, so
// the field ends up with an empty one instead of a place made of blanks.
TEST_P(EditMasks, SetDecimalEditMasksFollowsTheLocale) {
  const MaskCase cases[] = {
      {"99;1; ", "99;1; ", "99;1; "},
      {"#99999,999;1; ", "#99999,999;1; ", "#99999.999;1; "},
      {"999,999;1; ", "999,999;1; ", "999.999;1; "},
      {"!90/90;1; ", "!90/90;1; ", "!90/90;1; "},
      {"99,9,9;1; ", "99,9,9;1; ", "99.9,9;1; "},  // the first comma only
      {"   ", "", ""},
      {" ", "", ""},
      {"", "", ""},
  };
  for (const MaskCase& c : cases) {
    MaskEdit first;
    MaskEdit second;
    // The null entry stands between two fields on purpose: the one after it must still get its
    // mask.
    SetDecimalEditMasks({&first, nullptr, &second}, QString::fromLatin1(c.mask));
    const QString expected = QString::fromLatin1(DecimalComma ? c.comma : c.point);
    EXPECT_EQ(first.EditMask(), expected) << c.mask;
    EXPECT_EQ(second.EditMask(), expected) << c.mask;
  }
}

TEST_P(EditMasks, TransposeSwapsTheSquarePartAndKeepsTheHeaders) {
  auto grid = LabelledGrid(4, 4);
  TransposeGridCells(grid.get());
  int failures = 0;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      const bool inner = col > 0 && row > 0;
      // Row 0 and column 0 are headers and keep their labels. Inside, the label must be the
      // mirrored one: the cell at column 1, row 3 now reads "c3r1".
      const QString expected = QString("c%1r%2").arg(inner ? row : col).arg(inner ? col : row);
      if (grid->Cells(col, row) != expected) ++failures;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(grid->Cells(1, 3), "c3r1");
  EXPECT_EQ(grid->Cells(2, 2), "c2r2");
  TransposeGridCells(nullptr);
}

// Only the square both directions share is swapped. With 3 columns and 5 rows that is columns 1 to
// 2 by rows 1 to 2, so rows 3 and 4 stay; in the wide grid columns 3 and 4 stay. A full transpose
// would need cells the grid does not have, and their texts would be lost.
TEST_P(EditMasks, TransposeOfANonSquareGridLosesNoCell) {
  auto tall = LabelledGrid(3, 5);
  TransposeGridCells(tall.get());
  EXPECT_EQ(tall->Cells(1, 2), "c2r1");
  EXPECT_EQ(tall->Cells(2, 1), "c1r2");
  EXPECT_EQ(tall->Cells(1, 3), "c1r3");
  EXPECT_EQ(tall->Cells(2, 4), "c2r4");

  auto wide = LabelledGrid(5, 3);
  TransposeGridCells(wide.get());
  EXPECT_EQ(wide->Cells(1, 2), "c2r1");
  EXPECT_EQ(wide->Cells(3, 1), "c3r1");
  EXPECT_EQ(wide->Cells(4, 2), "c4r2");
}

// The three lists run in parallel: first rows, first columns, grids. The first grid is filled from
// row 1, column 1; the second from row 2, column 0, so "c0r1" above that start survives.
TEST_P(EditMasks, ResetGridNumbersFillsFromTheFirstRowAndColumn) {
  auto six = LabelledGrid(4, 4);
  auto three = LabelledGrid(3, 5);
  ResetGridNumbers({1, 2}, {1, 0}, {six.get(), three.get()});
  // Runs after the six-decimal fill of the same cells, so the three decimals checked below show
  // that a later reset replaces an earlier one.
  ResetGridNumbers3({2}, {0}, {three.get()});
  EXPECT_EQ(six->Cells(1, 1), L("   0   ,000000"));
  EXPECT_EQ(six->Cells(3, 3), L("   0   ,000000"));
  EXPECT_EQ(six->Cells(0, 1), "c0r1");
  EXPECT_EQ(six->Cells(1, 0), "c1r0");
  EXPECT_EQ(three->Cells(0, 2), L("   0   ,000"));
  EXPECT_EQ(three->Cells(2, 4), L("   0   ,000"));
  EXPECT_EQ(three->Cells(0, 1), "c0r1");
}

TEST_P(EditMasks, FirstRowOrColumnBeyondTheGridChangesNothing) {
  auto grid = LabelledGrid(4, 4);
  StringGrid* g = grid.get();
  // One grid is passed five times, each time with a start outside its rows or columns 0 to 3: row
  // 4, column 4, row 200, row -1, column -1. A single write through any of these pairs would alter
  // a label.
  ResetGridNumbers({4, 1, 200, -1, 1}, {1, 4, 1, 1, -1}, {g, g, g, g, g});
  // Start lists shorter than the grid list are allowed: a grid without a start of its own is left
  // as it is, and null grids are skipped even when their starts are valid.
  ResetGridNumbers3({1}, {}, {grid.get()});
  AlignGridNumbers({}, {}, {grid.get(), nullptr});
  ResetGridNumbers3({1, 1}, {1, 1}, {nullptr, nullptr});
  int failures = 0;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      if (grid->Cells(col, row) != QString("c%1r%2").arg(col).arg(row)) ++failures;
  EXPECT_EQ(failures, 0);
}

// Each cell is aligned within its own length and number of decimals, so "  1,5   " becomes "
// 1,5000" while its neighbour keeps six. Text that is no number and empty cells stay, and the two
// header cells hold an unaligned number to prove that the start row and column are respected.
TEST_P(EditMasks, AlignGridNumbersAlignsNumberCells) {
  StringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(1, 1, L("  1,5   "));
  grid.SetCells(2, 1, L("   0   ,000000"));
  grid.SetCells(1, 2, "abc");
  grid.SetCells(0, 1, L("  7,5   "));
  grid.SetCells(1, 0, L("  7,5   "));
  AlignGridNumbers({1}, {1}, {&grid});
  EXPECT_EQ(grid.Cells(1, 1), L("  1,5000"));
  EXPECT_EQ(grid.Cells(2, 1), L("      0,000000"));
  EXPECT_EQ(grid.Cells(1, 2), "abc");
  EXPECT_EQ(grid.Cells(2, 2), QString());
  EXPECT_EQ(grid.Cells(0, 1), L("  7,5   "));
  EXPECT_EQ(grid.Cells(1, 0), L("  7,5   "));
}

struct PiCase {
  const char* name;
  const char* shown;
};

// The object name of the menu item picks the value: NPi1 to NPi5 stand for -2, -1, 0, 1 and 2
// times pi, rounded to the five decimals of the mask. NPi2 thus gives -3,14159. The field starts
// without a mask, so the function must set it as well.
TEST_P(EditMasks, SetPiMultipleValueByTheMenuItem) {
  const PiCase cases[] = {
      {"NPi1", "    -6,28319"}, {"NPi2", "    -3,14159"}, {"NPi3", "     0,00000"},
      {"NPi4", "     3,14159"}, {"NPi5", "     6,28319"},
  };
  for (const PiCase& c : cases) {
    MaskEdit edit;
    QAction item;
    item.setObjectName(c.name);
    SetPiMultipleValue(&edit, &item);
    EXPECT_EQ(edit.EditMask(), L("#99999,99999;1; ")) << c.name;
    EXPECT_EQ(edit.Text(), L(c.shown)) << c.name;
  }
}

// An unknown name or no item at all still changes the mask to five decimals but keeps the number:
// 12,5 is carried over and shown as 12,50000. Without a field nothing happens.
TEST_P(EditMasks, SetPiMultipleValueKeepsTheValueForAnotherItem) {
  auto edit = TypedField("#99999,999;1; ", "12,5");
  QAction other;
  other.setObjectName("NPi6");
  SetPiMultipleValue(edit.get(), &other);
  EXPECT_EQ(edit->EditMask(), L("#99999,99999;1; "));
  EXPECT_EQ(edit->Text(), L("    12,50000"));
  SetPiMultipleValue(edit.get(), nullptr);
  EXPECT_EQ(edit->Text(), L("    12,50000"));
  SetPiMultipleValue(nullptr, &other);
}

// An empty maskAfter means that the field gave up its mask because the number would not show
// properly in it. 0.00125 would shrink to 0,001, 999999.9996 would round to 1000000 and need a
// seventh digit, and -2.5 has no place for its sign in a mask without "#". The call still returns
// true, since the value has been written.
TEST_P(EditMasks, SetMaskedNumberRoundsToTheMasksDecimals) {
  const struct {
    const char* mask;
    Extended value;
    const char* shown;
    const char* maskAfter;
  } cases[] = {
      {"999999,999;1; ", 1.6275953626987474L, "     1,628", "999999,999;1; "},
      {"#999999,999;1; ", -1.7320508L, "     -1,732", "#999999,999;1; "},
      {"#999999,999;1; ", -0.0001L, "-0,0001", ""},
      {"999999,999;1; ", 0.5L, "     0,500", "999999,999;1; "},
      {"999999,999;1; ", 0.00125L, "0,00125", ""},
      // Circular segment r 1000, α 0.01°: the height; right-angled triangle 99999, 0.001: q.
      {"999999,999;1; ", 3.80771774491741E-6L, "3,80772E-6", ""},
      {"999999,999;1; ", 1.00001000010000E-11L, "1,00001E-11", ""},
      {"999999,999;1; ", 12.3456L, "    12,346", "999999,999;1; "},
      // Rounding noise of inputs of magnitude 1 (cos 90°) stays the mask's 0.
      {"#999999,999;1; ", 6.123233995736766E-17L, "      0,000", "#999999,999;1; "},
      {"#999999,999;1; ", 135, "    135,000", "#999999,999;1; "},
      {"999999,999;1; ", 999999.9996L, "999999,9996", ""},
      {"999999,999;1; ", -2.5L, "-2,5", ""},
  };
  for (const auto& c : cases) {
    MaskEdit edit;
    SetDecimalEditMasks({&edit}, QString::fromLatin1(c.mask));
    EXPECT_TRUE(SetMaskedNumber(&edit, c.value)) << c.shown;
    EXPECT_EQ(edit.Text(), L(c.shown));
    QString mask = QString::fromLatin1(c.maskAfter);
    if (!DecimalComma) mask.replace(u',', u'.');
    EXPECT_EQ(edit.EditMask(), mask) << c.shown;
  }
}

// A value a field can hold is rounded half to even into its mask and shows as that value once placed;
// one with too many integer digits, or a sign the mask has no place for, has no field value.
TEST_P(EditMasks, MaskFieldValueRoundsIntoTheMaskOrRefuses) {
  // Halves go to the even digit: 0.0005 becomes 0,000 and 0.0015 becomes 0,002; likewise 0.125
  // gives 0,12 and 12.375 gives 12,38. The range is tested after rounding, so 999999.9994 fits but
  // 999999.9996 becomes 1000000 and is refused. The sign takes one of the six places, so
  // -99999.9996 is refused too, while -0.0004 rounds to a plain zero and needs no sign.
  const struct {
    const char* mask;
    double value;
    const char* shown;  // the field's text after SetText and alignment, nullptr: no field value
  } cases[] = {
      {"#99999,999;1; ", 5.06382315, "     5,064"},   {"#99999,999;1; ", 0.0005, "     0,000"},
      {"#99999,999;1; ", 0.0015, "     0,002"},        {"#99999,999;1; ", -0.0004, "     0,000"},
      {"#99999,999;1; ", 999999.9994, "999999,999"},   {"#99999,999;1; ", 999999.9996, nullptr},
      {"#99999,999;1; ", -99999.999, "-99999,999"},    {"#99999,999;1; ", -99999.9996, nullptr},
      {"#99999,999;1; ", 1234567, nullptr},            {"#99999,999;1; ", 1e-5, "     0,000"},
      {"99999,999;1; ", -1, nullptr},                  {"99999,999;1; ", -0.0001, "    0,000"},
      {"#9999,99;1; ", 12.375, "   12,38"},            {"#9999,99;1; ", 0.125, "    0,12"},
      {"9999;1; ", 2.5, "2   "},
      {"#99999,999;1; ", std::numeric_limits<double>::infinity(), nullptr},
      {"#99999,999;1; ", 1e300, nullptr},
  };
  for (const auto& c : cases) {
    const QString mask = QString::fromLatin1(c.mask);
    const std::optional<double> value = MaskFieldValue(mask, c.value);
    ASSERT_EQ(value.has_value(), c.shown != nullptr) << c.mask << " " << c.value;
    // The ASSERT has already checked that a refusal was expected here, and without a value there
    // is nothing to place in a field.
    if (!value) continue;
    MaskEdit edit;
    SetDecimalEditMasks({&edit}, mask);
    EXPECT_TRUE(edit.SetText(MaskFieldText(mask, *value)));
    AlignMaskEditTexts({&edit});
    EXPECT_EQ(edit.Text(), L(c.shown)) << c.mask << " " << c.value;
    // The number read back from the field must be exactly the one MaskFieldValue returned, so that
    // a caller may go on calculating with it as if the user had typed it.
    EXPECT_EQ(NumberFromText(edit.Text()), value);
  }
}

// Blank means neither digit nor sign: an empty field or a separator alone gives 0 if the caller
// asks for it. A lone "-" is a number begun and not finished, so it is refused even then.
TEST_P(EditMasks, FieldReaderRefusesATextWithoutANumberAndTakesABlankOnlyWhenAsked) {
  struct Case {
    const char* typed;
    bool zeroWhenBlank;
    std::optional<Extended> value;  // nothing: refused
  };
  const Case cases[] = {
      {"12,5", false, Extended(12.5)}, {"-0,25", false, Extended(-0.25)}, {"-", false, std::nullopt},
      {"-", true, std::nullopt},       {"", false, std::nullopt},         {"", true, Extended(0)},
      {",", true, Extended(0)},        {",", false, std::nullopt},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the count below covers this case alone: one message for a
    // refusal, none for a number.
    testing_support::MessageRecorder messages;
    auto edit = TypedField("#99999,999;1; ", c.typed);
    const std::optional<Extended> v =
        ReadFieldExtended(edit.get(), c.zeroWhenBlank ? BlankField::Zero : BlankField::Refuse);
    EXPECT_EQ(v, c.value) << c.typed << " " << c.zeroWhenBlank;
    EXPECT_EQ(messages.Requests().size(), c.value ? 0 : 1) << c.typed;
  }
}

// A field without a mask takes either separator, as the masked fields do, and its exponent; one with an
// exponent letter its mask has no place for is refused instead of read without it.
TEST_P(EditMasks, FieldReaderTakesEitherSeparatorAndNoDroppedExponent) {
  // These texts are typed as they stand, not through L, because both separators must work in both
  // locales. Two separators are refused even if they differ, so "1,000,5" is not taken as a
  // thousand with a decimal.
  const struct {
    const char *mask, *typed;
    std::optional<Extended> value;
  } cases[] = {
      {"", "0,1", Extended(0.1L)},        {"", "0.375", Extended(0.375L)},   {"", "-2,5", Extended(-2.5L)},
      {"", "1E3", Extended(1000)},        {"", "1,5E2", Extended(150)},      {"", "1.5,2", std::nullopt},
      {"", "1,000,5", std::nullopt},      {"#99999,999;1; ", "1E3", std::nullopt},
      {"#99999,999;1; ", "2e1", std::nullopt}, {"#99999,999;1; ", "0.5", Extended(0.5L)},
  };
  for (const auto& c : cases) {
    testing_support::MessageRecorder messages;
    MaskEdit edit;
    SetDecimalEditMasks({&edit}, QString::fromLatin1(c.mask));
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
    const std::optional<Extended> v = ReadFieldExtended(&edit);
    // An ASSERT, because the comparison below reads c.value and may do so only if it holds a
    // number.
    ASSERT_EQ(v.has_value(), c.value.has_value()) << c.mask << " typed " << c.typed;
    if (v) {
      EXPECT_NEAR(double(*v), double(*c.value), 1e-15) << c.typed;
    }
    EXPECT_EQ(messages.Requests().size(), c.value ? 0 : 1) << c.typed;
  }
}

// A key that a number mask has no place for is refused with the field's name and rule; the field keeps the
// text as typed, also after it is aligned on leaving and after the refusal.
TEST_P(EditMasks, FieldReaderRefusesWhatTheMaskDroppedWithTheFieldsRule) {
  const QString sep = DecimalSeparatorChar();
  // Each case breaks one rule. The digit limits follow from the mask: "#99999,999" has six places
  // before the separator, and a minus uses up one of them, so 1000000 is over the limit of 6 and
  // -100000 over the limit of 5. "%1" in a rule stands for the separator of the locale.
  const struct {
    const char *mask, *typed, *rule;
  } cases[] = {
      {"99999,999;1; ", "-5", "numbers without a sign"},
      {"999;0; ", "-12", "numbers without a sign"},
      {"#99999,999;1; ", "5-3", "a sign only in front of the number"},
      {"99;1; ", "2.5", "whole numbers only"},
      {"9999;1; ", "1,25", "whole numbers only"},
      {"#99999,999;1; ", "1E3", "numbers without an exponent"},
      {"#99999,999;1; ", "1X3", "numbers only"},
      {"#99999,999;1; ", "1.2.3", "numbers with one decimal separator '%1'"},
      {"999;1; ", "9800", "whole numbers of at most 3 digits"},
      {"#99999;1; ", "-999997", "whole numbers of at most 6 digits, 5 when negative"},
      {"#99999,999;1; ", "-100000", "numbers with at most 6 digits before the decimal separator '%1', 5 when negative"},
      {"#99999,999;1; ", "1000000", "numbers with at most 6 digits before the decimal separator '%1'"},
      {"#99,999;1; ", "0.000001", "numbers with at most 3 decimals"},
      {"9,9;1; ", "0.25", "numbers with at most 1 decimal"},
  };
  for (const auto& c : cases) {
    testing_support::MessageRecorder messages;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // The label goes into the layout before the field, and its text without the colon must turn up
    // in the message as the name of the field. Both widgets become children of the window, which
    // deletes them at the end of the round.
    layout->addWidget(new QLabel(QStringLiteral("Lower bound:")));
    auto* edit = new MaskEdit;
    layout->addWidget(edit);
    SetDecimalEditMasks({edit}, QString::fromLatin1(c.mask));
    edit->setCursorPosition(0);
    // Points and commas both become the separator of the locale, as the field must afterwards show
    // exactly the text that was typed.
    const QString typed = QString::fromLatin1(c.typed).replace(u'.', sep).replace(u',', sep);
    QTest::keyClicks(edit, typed);
    AlignMaskEditTexts({edit});  // leaving the field keeps what was typed
    EXPECT_EQ(edit->Text(), typed) << c.mask << " typed " << c.typed;
    // Zero is asked for on purpose: a text with a refused key must not pass as a blank field and
    // yield 0.
    EXPECT_FALSE(ReadFieldExtended(edit, BlankField::Zero)) << c.mask << " typed " << c.typed;
    ASSERT_EQ(messages.Texts().size(), 1) << c.typed;
    // The separator is put into the rule first, then the finished rule into the sentence. A rule
    // without "%1" comes through unchanged.
    EXPECT_EQ(messages.Texts().first(), QStringLiteral("'%1' does not fit the field Lower bound: it takes %2.")
                                            .arg(typed, QString::fromLatin1(c.rule).arg(sep)));
    EXPECT_EQ(edit->Text(), typed) << c.mask << " typed " << c.typed;
    EXPECT_FALSE(TypedFieldNumber(edit)) << c.typed;
  }
  // Without a caption the message says "this field".
  testing_support::MessageRecorder messages;
  // Stands alone, with no parent and no label beside it, so there is no caption to take a name
  // from.
  MaskEdit edit;
  edit.SetEditMask(QStringLiteral("999;1; "));
  edit.setCursorPosition(0);
  QTest::keyClicks(&edit, QStringLiteral("-5"));
  EXPECT_FALSE(ReadFieldNumber(&edit));
  EXPECT_EQ(messages.Texts(), QStringList({"'-5' does not fit this field: it takes numbers without a sign."}));
}

// The whole-number reader: a fraction in a field that takes one (or has no mask) is refused by name.
TEST_P(EditMasks, WholeNumberReaderRefusesFractionsByName) {
  const QString sep = DecimalSeparatorChar();
  // An exponent is fine as long as the result is whole and short enough: 1E3 gives 1000, while
  // 1E30 passes the limit of 18 digits, a length that still fits a qint64. The refusal is the same
  // whether the mask has no place for the fraction (999) or the field could hold it and only the
  // reader objects.
  const struct {
    const char *mask, *typed;
    std::optional<qint64> value;
    const char* message;
  } cases[] = {
      {"#99999,999;1; ", "2,5", std::nullopt, "'2,5' does not fit the field n: it takes whole numbers only."},
      {"#99999,999;1; ", "-7", -7, ""},
      {"", "5.2", std::nullopt, "'5,2' does not fit the field n: it takes whole numbers only."},
      {"", "1E30", std::nullopt, "'1E30' does not fit the field n: it takes whole numbers of at most 18 digits."},
      {"", "1E3", 1000, ""},
      {"999;1; ", "2.5", std::nullopt, "'2,5' does not fit the field n: it takes whole numbers only."},
      {"999;1; ", "12", 12, ""},
  };
  for (const auto& c : cases) {
    testing_support::MessageRecorder messages;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // The name in the message is "n": the equals sign after it is dropped, as the colon is in the
    // test above.
    layout->addWidget(new QLabel(QStringLiteral("n =")));
    auto* edit = new MaskEdit;
    layout->addWidget(edit);
    SetDecimalEditMasks({edit}, QString::fromLatin1(c.mask));
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QString::fromLatin1(c.typed).replace(u'.', sep));
    const std::optional<qint64> v = ReadFieldWhole(edit);
    EXPECT_EQ(v, c.value) << c.mask << " typed " << c.typed;
    // Replaces every comma in the sentence, which works because the only ones in these messages
    // stand inside the typed number.
    const QString message = QString::fromLatin1(c.message).replace(u',', sep);
    EXPECT_EQ(messages.Texts(), message.isEmpty() ? QStringList() : QStringList({message})) << c.typed;
  }
}

// The 22nd decimal tells whether the text was read as Extended right away. By way of a double the
// result would be Extended(0.1), which the last check rules out. This needs an Extended that is
// wider than double.
TEST_P(EditMasks, FieldReaderKeepsTheDigitsOfAnExtendedNumber) {
  MaskEdit edit;
  edit.SetText(L("0,1000000000000000000001"));
  const std::optional<Extended> v = ReadFieldExtended(&edit);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, 0.1000000000000000000001L);
  EXPECT_NE(*v, Extended(0.1));
}

TEST_P(EditMasks, CellReaderSelectsTheRefusedCell) {
  StringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(1, 1, L("   2   ,500000"));
  grid.SetCells(2, 1, QStringLiteral("-"));
  grid.SetCells(1, 2, L("       ,      "));
  testing_support::MessageRecorder messages;
  // The first two reads succeed and must stay silent: a number with blanks in it, and a blank cell
  // for which zero was asked. The same blank cell is refused below, where the default applies.
  EXPECT_EQ(ReadCellNumber(&grid, 1, 1), Extended(2.5));
  EXPECT_EQ(ReadCellNumber(&grid, 1, 2, BlankField::Zero), Extended(0));
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_FALSE(ReadCellNumber(&grid, 1, 2));
  EXPECT_FALSE(ReadCellNumber(&grid, 2, 1, BlankField::Zero));
  ASSERT_EQ(messages.Requests().size(), 2);
  EXPECT_EQ(messages.Texts().last(), QStringLiteral("'-' is not a valid floating point value"));
  // Both refused reads select their cell, and the later one wins: column 2, row 1.
  EXPECT_EQ(grid.currentColumn(), 2);
  EXPECT_EQ(grid.currentRow(), 1);
  // item takes the row first, while SetCells and ReadCellNumber take the column first, so this is
  // the cell that holds "-".
  ASSERT_NE(grid.item(1, 2), nullptr);
  EXPECT_TRUE(grid.item(1, 2)->isSelected());
}

// What counts as noise depends on the size of the inputs: 6.1E-12 is zero beside 99999 but a real
// result beside 1, where the field drops its mask to show it. In the same way -2E-9 vanishes at
// scale 10000 and stays at scale 1. A scale of 0 treats nothing here as noise, so even 6.1E-17 is
// written out.
TEST_P(EditMasks, SetMaskedNumberTakesNoiseAtTheScaleOfTheInputs) {
  const struct {
    Extended value, scale;
    const char* shown;
  } cases[] = {
      {6.123233995736766E-12L, 99999, "      0,000"},
      {6.123233995736766E-12L, 1, "6,12323E-12"},
      {6.123233995736766E-17L, 0, "6,12323E-17"},
      {-2.0E-9L, 10000, "      0,000"},
      {-2.0E-9L, 1, "-2E-9"},
  };
  for (const auto& c : cases) {
    MaskEdit edit;
    SetDecimalEditMasks({&edit}, QStringLiteral("#999999,999;1; "));
    EXPECT_TRUE(SetMaskedNumber(&edit, c.value, c.scale)) << c.shown;
    EXPECT_EQ(edit.Text(), L(c.shown));
  }
}

// Not a number and infinity have no text a field could show. The call reports false and must leave
// the earlier number in place, so a caller has to look at the result to know that the field is out
// of date.
TEST_P(EditMasks, SetMaskedNumberLeavesANonFiniteValueUnwritten) {
  auto edit = TypedField("999999,999;1; ", "12,5");
  const QString before = edit->Text();
  EXPECT_FALSE(SetMaskedNumber(edit.get(), std::numeric_limits<Extended>::quiet_NaN()));
  EXPECT_FALSE(SetMaskedNumber(edit.get(), std::numeric_limits<Extended>::infinity()));
  EXPECT_EQ(edit->Text(), before);
}

}  // namespace
}  // namespace kv
