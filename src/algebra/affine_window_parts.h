// Menu items the two affine map windows share: the worked examples and the copy and print items.
#pragma once

#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace kv {

class NamedActions;

// "Example &1 numerically" … "&3", a separator and "Example &1 graphically" … "&4" (named `graphicalNames`);
// `numeric` gets 1 to 3, `graphical` its item and 1 to 4.
void AddAffineExampleItems(QWidget* owner, NamedActions& items, QMenu* examples,
                           const std::array<const char*, 4>& graphicalNames, std::function<void(int number)> numeric,
                           std::function<void(QAction* item, int number)> graphical);
// "Copy to clipboard" and "Print window" of `owner`.
void AddCopyAndPrintWindowItems(QWidget* owner, NamedActions& items, QMenu* print);

}  // namespace kv
