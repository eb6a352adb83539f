/*
 * Checks helpers behind the plotting windows: the formula form read from an item's object name,
 * the typed comma turned into a point, the focus step along the tab chain, and the registration of
 * preset rows. The first three are called directly on small Qt objects. The last is checked by
 * registering a made-up window and finding its rows again in the shared lists. DecimalComma and
 * those lists are global state that outlives a single test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>
#include <array>

#include "core/decimal_separator.h"
#include "core/window_keys.h"
#include "graph2d/example_presets.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_preset_rows.h"

namespace kv {
namespace {

// The names vary in prefix and letter case ("M_polar1" beside "M_Polar2"), yet both spellings must
// give the same form. An empty name falls back to Current.
TEST(PlotWindowPartsTest, SaveItemsStandForTheirForm) {
  const struct {
    const char* name;
    FormulaForm form;
  } cases[] = {{"M_normal1", FormulaForm::Current}, {"M_normal2", FormulaForm::Current},
               {"M_Param1", FormulaForm::Parametric}, {"M_Param2", FormulaForm::Parametric},
               {"M_polar1", FormulaForm::Polar},      {"M_Polar2", FormulaForm::Polar},
               {"Normalform1", FormulaForm::Current}, {"P_Normalform1", FormulaForm::Current},
               {"Parameterform1", FormulaForm::Parametric}, {"P_Parameterform1", FormulaForm::Parametric},
               {"Polarform1", FormulaForm::Polar},      {"P_Polarform1", FormulaForm::Polar},
               {"", FormulaForm::Current}};
  for (const auto& c : cases) {
    // A bare QObject is enough because the form is decided by the object name alone.
    QObject item;
    item.setObjectName(QString::fromLatin1(c.name));
    EXPECT_EQ(FormulaFormOfItem(&item), c.form) << c.name;
  }
  EXPECT_EQ(FormulaFormOfItem(nullptr), FormulaForm::Current);
}

// With the decimal comma off, typing "," into "X" gives "X." and returns true. In the other two
// rows the result is false and the text stays "X", as the event is never sent to the field itself.
TEST(PlotWindowPartsTest, ATypedCommaBecomesAPointOnlyWithoutDecimalComma) {
  const struct {
    bool decimalComma;
    const char* typed;
    bool usedUp;
    const char* shown;
  } cases[] = {{false, ",", true, "X."}, {true, ",", false, "X"}, {false, ";", false, "X"}};
  for (const auto& c : cases) {
    DecimalComma = c.decimalComma;
    QLineEdit field(QStringLiteral("X"));
    // The key code is left unknown, so the decision has to rest on the text the event carries.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(c.typed));
    EXPECT_EQ(TypedCommaAsPoint(&field, &key), c.usedUp) << c.typed << c.decimalComma;
    EXPECT_EQ(field.text(), QString::fromLatin1(c.shown));
    // This is a plain QEvent and not a QKeyEvent, so the type must be checked before any cast.
    const QEvent release(QEvent::KeyRelease);
    EXPECT_FALSE(TypedCommaAsPoint(&field, &release));
  }
  // The setting is global, so it is put back for later tests even if the rows above are reordered.
  DecimalComma = false;
}

TEST(PlotWindowPartsTest, EnterPassesOverDisabledAndHiddenFields) {
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* disabled = new QLineEdit(&window);
  auto* hidden = new QLineEdit(&window);
  auto* last = new QLineEdit(&window);
  disabled->setEnabled(false);
  // An explicit hide before show() keeps the child hidden when its parent appears.
  hidden->setVisible(false);
  window.show();
  // The calls run from front to back, each linking one pair, to give the chain first, disabled,
  // hidden, last.
  QWidget::setTabOrder(first, disabled);
  QWidget::setTabOrder(disabled, hidden);
  QWidget::setTabOrder(hidden, last);
  // hasFocus() is only true inside the active window, so activation must come before the focus
  // checks.
  QApplication::setActiveWindow(&window);
  first->setFocus();
  FocusOnAlongChain(first, disabled, &window);
  EXPECT_TRUE(last->hasFocus());
  // Without the window the hidden field is not passed over.
  first->setFocus();
  FocusOnAlongChain(first, disabled);
  // This settles only that the last field was not reached, not where the focus ended up.
  EXPECT_FALSE(last->hasFocus());
}

TEST(PlotWindowPartsTest, PresetRowsWithItemsOfTheirOwnKeepTheRestOfTheRows) {
  constexpr WindowKey kTestWindow{"TFormTest", "Form999"};
  int shown = 0;
  QObject sender;
  const std::array<QString, 4> items = {QStringLiteral("BeispielLayout1"), QStringLiteral("BeispielLayout2"),
                                        QStringLiteral("BeispielLayout3"), QStringLiteral("BeispielLayout4")};
  // The window getter returns null, so registering and running the row must work without a window.
  RegisterGraphPresetRows(kTestWindow, [] { return nullptr; },
                          {.position = 7,
                           .section = 9,
                           .run = [&](int, QObject* s) { shown += s == &sender; },
                           .reloadCount = 3,
                           .presets = {QStringLiteral("1 Red · ..LT.F. · ax Blue"),
                                       QStringLiteral("1 Blue · ASLT.F. · ax Blue"),
                                       QStringLiteral("1 Green · A.LTGF. · ax Blue"),
                                       QStringLiteral("1 Black · ASLT.FI · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiel1")},
                           .colours = QStringLiteral("1 Blue"),
                           .solidTo = 1},
                          items);
  int layoutRows = 0;
  for (const LayoutWindowRow& row : LayoutWindowRows()) {
    // The list is shared and may hold rows of other windows, so only the test's own class is
    // looked at.
    if (row.windowClass != QLatin1String("TFormTest")) continue;
    ++layoutRows;
    EXPECT_EQ(row.position, 7);
    // The section name is derived from the key: "Form999" becomes "U999", while the index 9 is
    // passed in separately.
    EXPECT_EQ(row.section, QStringLiteral("U999"));
    EXPECT_EQ(row.sectionIndex, 9);
    EXPECT_EQ(row.items, items);
    EXPECT_EQ(row.reloadCount, 3);
    EXPECT_EQ(row.presets[3], QStringLiteral("1 Black · ASLT.FI · ax Black"));
    // The callback adds 1 only if it receives this very sender, so a final count of 1 shows the
    // pointer was passed through.
    row.run(2, &sender);
  }
  // Without this count the test would pass even if no row matched and the loop body never ran.
  EXPECT_EQ(layoutRows, 1);
  EXPECT_EQ(shown, 1);
  int colourRows = 0;
  for (const ExampleColourRow& row : ExampleColourRows()) {
    if (row.windowClass != QLatin1String("TFormTest")) continue;
    ++colourRows;
    EXPECT_EQ(row.sectionIndex, 9);
    // The colour row keeps the example items; the four layout items given separately do not
    // replace them.
    EXPECT_EQ(row.items, QStringList{QStringLiteral("Beispiel1")});
  }
  EXPECT_EQ(colourRows, 1);
}

}  // namespace
}  // namespace kv
