// Tests of the mask edit, driven by keys as a user types, and of the string grid.
#include "platform/mask_edit.h"
#include "platform/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr const char* kNumberMask = "#99999,999;1; ";

// A field of `mask`, cursor at its start, as after a click on its first place.
struct Field {
  explicit Field(const QString& mask = QString::fromLatin1(kNumberMask)) {
    edit.SetEditMask(mask);
    edit.setCursorPosition(0);
  }
  MaskEdit edit;
};

struct EmptyCase {
  const char* mask;
  const char* text;
  const char* shown;
};

TEST(MaskEdit, EmptyFieldHasTheMasksLayout) {
  const EmptyCase cases[] = {
      {kNumberMask, "      ,   ", "      ,   "},
      {"#99999.999;1; ", "      .   ", "      .   "},
      {"99;1; ", "  ", "  "},
      {"!90/90;1; ", "  /  ", "  /  "},
      {"99:99;1;_", "  :  ", "__:__"},
      {"99\\9\\;;1; ", "  9;", "  9;"},
      {"99,9;0; ", "   ", "  , "},
      {"99", "  ", "__"},
      {">LL<>l;1; ", "   ", "   "},
      {"", "", ""},
  };
  for (const EmptyCase& c : cases) {
    MaskEdit edit;
    edit.SetEditMask(QString::fromLatin1(c.mask));
    EXPECT_EQ(edit.Text(), QString::fromLatin1(c.text)) << c.mask;
    EXPECT_EQ(edit.displayText(), QString::fromLatin1(c.shown)) << c.mask;
    EXPECT_EQ(edit.EditMask(), QString::fromLatin1(c.mask));
  }
}

struct TypingCase {
  const char* mask;
  const char* typed;
  const char* text;
};

TEST(MaskEdit, TypingFillsPlacesAndSkipsLiterals) {
  const TypingCase cases[] = {
      {kNumberMask, "12,5", "12    ,5  "},
      {"#99999.999;1; ", "12.5", "12    .5  "},
      {kNumberMask, "007,5", "007   ,5  "},
      {kNumberMask, "-,5", "-     ,5  "},
      // Either separator typed reaches the mask's: "-12,5" where the point separates is -12.5, not -125.
      {kNumberMask, "1.5", "1     ,5  "},
      {"#99999.999;1; ", "-12,5", "-12   .5  "},
      {"#99999.999;1; ", "0,5", "0     .5  "},
      {"#99999.999;1; ", ",25", "      .25 "},
      {"#9999999.999999;1; ", "-9999999,999999", "-9999999.999999"},
      {"99.99.9999;1; ", "1,2,2024", "1 .2 .2024"},
      {kNumberMask, "123456,7", "123456,7  "},   // the cursor is past the separator already
      {"!90/90;1; ", "3/4", "3 /4 "},
      {">LL;1; ", "ab", "AB"},
      {"<LL;1; ", "AB", "ab"},
      {"<>LL;1; ", "aB", "aB"},
      {"AAA;1; ", "a1-", "a1 "},
      {"99-99;1; ", "1-2", "1 -2 "},
      {"", "1,5 x", "1,5 x"},
  };
  for (const TypingCase& c : cases) {
    Field field{QString::fromLatin1(c.mask)};
    QTest::keyClicks(&field.edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(field.edit.Text(), QString::fromLatin1(c.text)) << c.mask << " typed " << c.typed;
  }
}

// An exponent letter without a place would join its exponent to the digits before it; the field tells
// what was typed until the text is typed again, deleted from or written by the program as another text.
TEST(MaskEdit, ADroppedExponentIsKeptAsTyped) {
  const struct {
    const char *mask, *typed, *refused;
  } cases[] = {{kNumberMask, "1E3", "1E3"},        {kNumberMask, "1,5e-2", "1,5e-2"},
               {"999;0; ", "1E1", "1E1"},          {"#99999.999;1; ", "-2E5", "-2E5"},
               {kNumberMask, "12,5", ""},          {"AAA;1; ", "1E3", ""},
               {"", "1E3", ""}};
  for (const auto& c : cases) {
    Field field{QString::fromLatin1(c.mask)};
    QTest::keyClicks(&field.edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(field.edit.RefusedTyping(), QString::fromLatin1(c.refused)) << c.mask << " typed " << c.typed;
  }
  Field field;
  QTest::keyClicks(&field.edit, QStringLiteral("1E3"));
  EXPECT_EQ(field.edit.Text(), QStringLiteral("1E3"));  // shown as typed, not as 13
  field.edit.SetText(QStringLiteral("1E3"));  // the program writes back what it read
  EXPECT_EQ(field.edit.RefusedTyping(), QStringLiteral("1E3"));
  field.edit.SetEditMask(QStringLiteral("#99999,99999;1; "));
  EXPECT_EQ(field.edit.RefusedTyping(), QStringLiteral("1E3"));
  EXPECT_EQ(field.edit.Text(), QStringLiteral("1E3"));
  QTest::keyClick(&field.edit, Qt::Key_Backspace);
  EXPECT_EQ(field.edit.RefusedTyping(), QStringLiteral("1E"));
  QTest::keyClick(&field.edit, Qt::Key_Backspace);  // mended: the mask comes back
  EXPECT_EQ(field.edit.RefusedTyping(), QString());
  EXPECT_EQ(field.edit.Text(), QStringLiteral("1     ,     "));
  QTest::keyClicks(&field.edit, QStringLiteral("E"));
  field.edit.SetText(QStringLiteral("2"));  // another text written in
  EXPECT_EQ(field.edit.RefusedTyping(), QString());
  EXPECT_EQ(field.edit.Text(), QStringLiteral("2     ,     "));
  QTest::keyClicks(&field.edit, QStringLiteral("E1"));
  field.edit.selectAll();
  QTest::keyClicks(&field.edit, QStringLiteral("7"));  // typed over whole
  EXPECT_EQ(field.edit.RefusedTyping(), QString());
  EXPECT_EQ(field.edit.Text(), QStringLiteral("7     ,     "));
}

// In a number mask every key without a place would make another number of the text: a sign, a
// separator, an exponent or another letter, a digit beyond the places before or after the separator.
// The field shows the text as typed, without its mask, until the user mends it.
TEST(MaskEdit, ADroppedKeyIsKeptAsTyped) {
  using Rule = MaskEdit::TypingRefusal;
  const struct {
    const char *mask, *typed, *text, *refused;
    Rule rule;
  } cases[] = {{"99999,999;1; ", "-5", "-5", "-5", Rule::Sign},
               {"999;0; ", "-12", "-12", "-12", Rule::Sign},
               {"99;1; ", "2.5", "2.5", "2.5", Rule::Separator},
               {"\\0,999;1; ", "-,5", "-,5", "-,5", Rule::Sign},  // a probability
               {"999;0; ", "1,5", "1,5", "1,5", Rule::Separator},
               {"9999;1; ", "12.", "12.", "12.", Rule::Separator},
               {kNumberMask, "5-3", "5-3", "5-3", Rule::Sign},  // a sign only in the first place
               {kNumberMask, "1+", "1+", "1+", Rule::Sign},
               {kNumberMask, ",,5", ",,5", ",,5", Rule::Separator},
               {kNumberMask, "1,2,3", "1,2,3", "1,2,3", Rule::Separator},
               {kNumberMask, "1x3", "1x3", "1x3", Rule::Letter},
               {kNumberMask, "1a2x", "1a2x", "1a2x", Rule::Letter},
               {kNumberMask, "1E3", "1E3", "1E3", Rule::Exponent},
               {"999;1; ", "9800", "9800", "9800", Rule::Digits},
               {"999;0; ", "123456", "123456", "123456", Rule::Digits},
               {kNumberMask, "1000000", "1000000", "1000000", Rule::Digits},
               {kNumberMask, "1234567890123", "1234567890123", "1234567890123", Rule::Digits},
               {"#99,999;1; ", "0,000001", "0,000001", "0,000001", Rule::Decimals},
               {kNumberMask, "-5", "-5    ,   ", "", Rule::None},
               {"#999;1; ", "-12", "-12 ", "", Rule::None},
               {"99999,999;1; ", "+5", "5    ,   ", "", Rule::None},  // the same number
               {"#9999999.999999;1; ", "-9999999,999999", "-9999999.999999", "", Rule::None},
               {kNumberMask, "123456,7", "123456,7  ", "", Rule::None},
               {"99-99;1; ", "1-2", "1 -2 ", "", Rule::None},
               {"99:99;1; ", "12.30", "12:30", "", Rule::None},
               {"AAA;1; ", "a1-", "a1 ", "", Rule::None},
               {"", "-2.5", "-2.5", "", Rule::None}};
  for (const auto& c : cases) {
    Field field{QString::fromLatin1(c.mask)};
    QTest::keyClicks(&field.edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(field.edit.Text(), QString::fromLatin1(c.text)) << c.mask << " typed " << c.typed;
    EXPECT_EQ(field.edit.displayText(), field.edit.ShowsTypedText() ? QString::fromLatin1(c.text) : field.edit.displayText());
    EXPECT_EQ(field.edit.RefusedTyping(), QString::fromLatin1(c.refused)) << c.mask << " typed " << c.typed;
    EXPECT_EQ(field.edit.RefusedTypingRule(), c.rule) << c.mask << " typed " << c.typed;
    EXPECT_EQ(field.edit.ShowsTypedText(), c.rule != Rule::None) << c.mask << " typed " << c.typed;
  }
  // A minus typed over a selected text keeps only what stays of it.
  Field field{QStringLiteral("999;1; ")};
  QTest::keyClicks(&field.edit, QStringLiteral("12"));
  field.edit.selectAll();
  QTest::keyClicks(&field.edit, QStringLiteral("-5"));
  EXPECT_EQ(field.edit.RefusedTyping(), QStringLiteral("-5"));
  field.edit.selectAll();
  QTest::keyClicks(&field.edit, QStringLiteral("7"));
  EXPECT_EQ(field.edit.RefusedTyping(), QString());
  EXPECT_EQ(field.edit.Text(), QStringLiteral("7  "));
  // A refused key typed in the middle stands where it was typed.
  Field middle;
  QTest::keyClicks(&middle.edit, QStringLiteral("12,5"));
  middle.edit.setCursorPosition(1);
  QTest::keyClicks(&middle.edit, QStringLiteral("x"));
  EXPECT_EQ(middle.edit.Text(), QStringLiteral("1x2,5"));
  // Mended by deleting the refused key: the mask comes back with the typed number.
  middle.edit.setCursorPosition(2);
  QTest::keyClick(&middle.edit, Qt::Key_Backspace);
  EXPECT_FALSE(middle.edit.ShowsTypedText());
  EXPECT_EQ(middle.edit.Text(), QStringLiteral("12    ,5  "));
  // A text that fits once typed from the front is placed, not refused.
  Field gap{QStringLiteral("999;1; ")};
  QTest::keyClicks(&gap.edit, QStringLiteral("12"));
  gap.edit.setCursorPosition(3);
  QTest::keyClicks(&gap.edit, QStringLiteral("3"));
  EXPECT_FALSE(gap.edit.ShowsTypedText());
  EXPECT_EQ(gap.edit.Text(), QStringLiteral("123"));
}

// The context menu's paste reaches a held text past the keys: a text that fits clears the refusal, and
// leaving the field puts the mask back.
TEST(MaskEdit, AHeldTextMendedWithoutKeysGetsItsMaskOnLeaving) {
  QWidget window;
  auto* edit = new MaskEdit(&window);
  edit->SetEditMask(QString::fromLatin1(kNumberMask));
  window.show();
  edit->setFocus();
  edit->setCursorPosition(0);
  QTest::keyClicks(edit, QStringLiteral("1x"));
  ASSERT_TRUE(edit->ShowsTypedText());
  edit->selectAll();
  edit->insert(QStringLiteral("2,5"));
  EXPECT_EQ(edit->RefusedTyping(), QString());
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
  EXPECT_FALSE(edit->ShowsTypedText());
  EXPECT_EQ(edit->Text(), QStringLiteral("2     ,5  "));
}

TEST(MaskEdit, BackspaceAndDeleteBlankPlaces) {
  Field field;
  QTest::keyClicks(&field.edit, "12,5");
  QTest::keyClick(&field.edit, Qt::Key_Backspace);
  EXPECT_EQ(field.edit.Text(), "12    ,   ");
  EXPECT_EQ(field.edit.cursorPosition(), 7);
  QTest::keyClick(&field.edit, Qt::Key_Backspace);  // over the separator to the place before it
  EXPECT_EQ(field.edit.cursorPosition(), 5);
  QTest::keyClick(&field.edit, Qt::Key_Home);
  QTest::keyClick(&field.edit, Qt::Key_Delete);
  EXPECT_EQ(field.edit.Text(), " 2    ,   ");
  QTest::keyClick(&field.edit, Qt::Key_Home);
  QTest::keyClick(&field.edit, Qt::Key_Backspace);  // nothing before the first place
  EXPECT_EQ(field.edit.Text(), " 2    ,   ");
  field.edit.selectAll();
  QTest::keyClick(&field.edit, Qt::Key_Delete);
  EXPECT_EQ(field.edit.Text(), "      ,   ");
}

TEST(MaskEdit, TypingOverASelectionReplacesIt) {
  Field field;
  QTest::keyClicks(&field.edit, "123,45");
  field.edit.selectAll();
  QTest::keyClicks(&field.edit, "7,1");
  EXPECT_EQ(field.edit.Text(), "7     ,1  ");
  field.edit.setSelection(0, 3);
  QTest::keyClicks(&field.edit, "x");  // refused: shown as typed over the selection
  EXPECT_EQ(field.edit.Text(), "x,1");
  EXPECT_EQ(field.edit.RefusedTyping(), "x,1");
}

TEST(MaskEdit, PastedGarbageKeepsTheLayout) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  ASSERT_NE(clipboard, nullptr);
  Field field;
  clipboard->setText("x\ny-9.9,1abc");
  field.edit.selectAll();
  QTest::keyClick(&field.edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.edit.Text(), "xy-9.9,1abc");  // refused, shown as pasted without the line break
  EXPECT_EQ(field.edit.RefusedTyping(), "xy-9.9,1abc");
  clipboard->setText("-9,91");
  field.edit.selectAll();
  QTest::keyClick(&field.edit, Qt::Key_V, Qt::ControlModifier);  // a text that fits takes the mask back
  EXPECT_EQ(field.edit.Text(), "-9    ,91 ");

  clipboard->setText(QString(1000, u'7') + "\t,,;;\x01");
  field.edit.selectAll();
  field.edit.paste();  // the line edit's own paste, as the context menu does it
  EXPECT_EQ(field.edit.Text(), "777777,777");

  field.edit.selectAll();
  clipboard->setText("\xff\xfe garbage");
  field.edit.paste();
  EXPECT_EQ(field.edit.Text().size(), 10);
  EXPECT_EQ(field.edit.Text()[6], u',');
}

// Paste from the field's context menu and a dropped text go in as typed keys: what the mask has no place
// for is refused and shown as it came, never fitted to the mask.
TEST(MaskEdit, ContextMenuPasteAndDropAreRefusedLikeTypedKeys) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  ASSERT_NE(clipboard, nullptr);
  QWidget window;
  auto* edit = new MaskEdit(&window);
  edit->SetEditMask(QString::fromLatin1(kNumberMask));
  window.show();
  clipboard->setText(QString(1000, u'7'));
  edit->selectAll();
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(edit, &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* item : menu->actions())
    if (item->text().startsWith("&Paste")) paste = item;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  EXPECT_EQ(edit->Text(), QString(1000, u'7'));
  EXPECT_EQ(edit->RefusedTyping(), QString(1000, u'7'));

  edit->setText(QString());
  QMimeData data;
  data.setText("1X3");
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &enter);
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &drop);
  EXPECT_EQ(edit->RefusedTyping(), "1X3");
  EXPECT_EQ(edit->Text(), "1X3");
}

TEST(MaskEdit, ChangesThroughTheLineEditKeepTheLayout) {
  Field field;
  QTest::keyClicks(&field.edit, "12,5");
  QLineEdit* plain = &field.edit;
  plain->clear();
  EXPECT_EQ(field.edit.Text(), "      ,   ");
  plain->setText("98,76");
  EXPECT_EQ(field.edit.Text(), "98    ,76 ");
  plain->setCursorPosition(2);
  plain->insert("3");
  EXPECT_EQ(field.edit.Text(), "983   ,76 ");
  plain->setSelection(0, 2);
  plain->del();
  EXPECT_EQ(field.edit.Text(), "  3   ,76 ");
  plain->setText(QString());
  EXPECT_EQ(field.edit.Text(), "      ,   ");
  EXPECT_EQ(field.edit.displayText().size(), 10);
}

TEST(MaskEdit, CutCopiesAndBlanks) {
  Field field;
  QTest::keyClicks(&field.edit, "12,5");
  field.edit.selectAll();
  QTest::keyClick(&field.edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field.edit.Text(), "      ,   ");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12    ,5  ");
}

struct SetTextCase {
  const char* mask;
  const char* text;
  const char* expected;
};

TEST(MaskEdit, SetTextTakesMaskLengthTextsAsTheyStand) {
  const SetTextCase cases[] = {
      {kNumberMask, "    12,500", "    12,500"},
      {kNumberMask, "    -0,500", "    -0,500"},  // a sign where only a digit could be typed
      {kNumberMask, "    12.500", "    12,500"},  // either separator stands for the mask's
      {kNumberMask, "12.5", "12    ,5  "},
      {kNumberMask, "", "      ,   "},
      {kNumberMask, "12,5", "12    ,5  "},
      {"#99999,99999;1; ", "-6,28319", "-6    ,28319"},
      {kNumberMask, "\t\n\x01", "      ,   "},
      {kNumberMask, "123456,789   ", "123456,789"},  // blanks beyond the last place
      {"99,9;0; ", "123", "123"},
      {"\\0,999;1; ", "5", "0,5  "},
      {"", "free text", "free text"},
  };
  for (const SetTextCase& c : cases) {
    MaskEdit edit;
    edit.SetEditMask(QString::fromLatin1(c.mask));
    EXPECT_TRUE(edit.SetText(QString::fromLatin1(c.text))) << c.mask << " <- " << c.text;
    EXPECT_EQ(edit.Text(), QString::fromLatin1(c.expected)) << c.mask << " <- " << c.text;
  }
}

// A text that does not fit the mask's layout is refused whole: the field keeps what it showed.
TEST(MaskEdit, SetTextRefusesATextOfAnotherLayout) {
  const SetTextCase cases[] = {
      {kNumberMask, "5,06382315", "the mask's length with the separator elsewhere"},
      {kNumberMask, "5,06382", "a decimal beyond the last place"},
      {kNumberMask, "1234567", "a seventh integer digit carried over the separator"},
      {kNumberMask, "    12x500", "another character where the mask's separator stands"},
      {kNumberMask, "1234567890123", "more characters than places"},
      {"99,9;0; ", "1234", "more characters than editable places"},
      {"!90.90;1; ", "1.2.3", "a second literal with no place left"},
  };
  for (const SetTextCase& c : cases) {
    MaskEdit edit;
    edit.SetEditMask(QString::fromLatin1(c.mask));
    ASSERT_TRUE(edit.SetText("7"));
    const QString before = edit.Text();
    const QString shown = edit.displayText();
    EXPECT_FALSE(edit.SetText(QString::fromLatin1(c.text))) << c.expected;
    EXPECT_EQ(edit.Text(), before) << c.expected;
    EXPECT_EQ(edit.displayText(), shown) << c.expected;
  }
}

TEST(MaskEdit, ChangingTheMaskKeepsTheContent) {
  MaskEdit edit;
  edit.SetEditMask(kNumberMask);
  edit.SetText("    12,500");
  edit.SetEditMask("#99999.999;1; ");
  EXPECT_EQ(edit.Text(), "    12.500");
  edit.SetEditMask("#99999.99999;1; ");
  EXPECT_EQ(edit.Text(), "    12.500  ");
  edit.SetEditMask(QString());
  EXPECT_FALSE(edit.IsMasked());
  EXPECT_EQ(edit.Text(), "    12.500  ");
  edit.SetText(QString());
  edit.setCursorPosition(0);
  QTest::keyClicks(&edit, "abc");
  EXPECT_EQ(edit.Text(), "abc");
  edit.SetText("7");
  edit.SetEditMask("99;1; ");
  EXPECT_EQ(edit.Text(), "7 ");
}

TEST(MaskEdit, AnEmptyFieldStaysEmptyUnderANewMask) {
  const struct {
    const char* first;
    const char* second;
    const char* text;
  } cases[] = {
      {"#99999.999;1; ", "99999.999;1; ", "     .   "},
      {"99999.999;1; ", "#99999.999;1; ", "      .   "},
      {"99:99;1;_", "!90/90;1; ", "  /  "},
      {"#99999.999;1; ", "", ""},
  };
  for (const auto& c : cases) {
    MaskEdit edit;
    edit.SetEditMask(QString::fromLatin1(c.first));
    edit.SetEditMask(QString::fromLatin1(c.second));
    EXPECT_EQ(edit.Text(), QString::fromLatin1(c.text)) << c.first << " -> " << c.second;
  }
}

TEST(MaskEdit, TypingReportsAnEdit) {
  Field field;
  QSignalSpy edited(&field.edit, &QLineEdit::textEdited);
  QTest::keyClicks(&field.edit, "4x");
  EXPECT_EQ(edited.count(), 2);  // the refused key shows too
  field.edit.SetText("1");
  EXPECT_EQ(edited.count(), 2);
}

TEST(MaskEdit, ReadOnlyFieldRefusesTyping) {
  Field field;
  field.edit.setReadOnly(true);
  QTest::keyClicks(&field.edit, "12");
  QTest::keyClick(&field.edit, Qt::Key_Backspace);
  EXPECT_EQ(field.edit.Text(), "      ,   ");
}

TEST(MaskEdit, SelectAllSelectsTheWholeText) {
  Field field;
  QTest::keyClicks(&field.edit, "3,25");
  field.edit.selectAll();
  EXPECT_EQ(field.edit.selectedText(), field.edit.Text());
  QTest::keyClick(&field.edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(field.edit.selectedText().size(), 10);
}

TEST(StringGrid, StartsWithFiveColumnsAndRowsAndOneHeaderEach) {
  StringGrid grid;
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST(StringGrid, CellsAreAddressedColumnFirst) {
  StringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(6);
  grid.SetCells(2, 5, "x");
  EXPECT_EQ(grid.Cells(2, 5), "x");
  EXPECT_EQ(grid.item(5, 2)->text(), "x");
  const int outside[][2] = {{3, 0}, {0, 6}, {-1, 1}, {1, -1}, {1000, 1000}};
  for (const auto& cell : outside) {
    grid.SetCells(cell[0], cell[1], "y");
    EXPECT_EQ(grid.Cells(cell[0], cell[1]), QString());
  }
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 6);
}

TEST(StringGrid, CountsAndFixedCountsStayConsistent) {
  StringGrid grid;
  grid.SetFixedCols(10);
  EXPECT_EQ(grid.FixedCols(), 4);
  grid.SetColCount(2);
  EXPECT_EQ(grid.FixedCols(), 1);
  grid.SetColCount(0);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  grid.SetFixedRows(-3);
  EXPECT_EQ(grid.FixedRows(), 0);
  grid.SetFixedRows(2);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_FALSE(grid.item(1, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.item(2, 0)->flags() & Qt::ItemIsEditable);
}

TEST(StringGrid, HeaderCellsAreNotEditableOthersAreEditedInPlace) {
  StringGrid grid;
  grid.SetCells(0, 2, "head");
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  EXPECT_FALSE(grid.item(2, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.item(2, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_NE(grid.item(2, 0)->background(), grid.item(2, 1)->background());

  grid.editItem(grid.item(2, 0));
  EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);

  grid.editItem(grid.item(2, 1));
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "3,5");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits through a queued call
  EXPECT_EQ(grid.Cells(1, 2), "3,5");
  EXPECT_EQ(grid.Cells(0, 2), "head");
}

// A cell of a grid whose mask separates with the point takes a typed comma as the separator.
TEST(StringGrid, TypedCommaInAPointMaskedCellIsTheSeparator) {
  StringGrid grid;
  grid.SetEditMask("#99999.999;1; ");
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  grid.editItem(grid.item(1, 1));
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setCursorPosition(0);
  QTest::keyClicks(editor, "-12,5");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits through a queued call
  EXPECT_EQ(grid.Cells(1, 1), "-12   .5  ");
}

}  // namespace
}  // namespace kv
