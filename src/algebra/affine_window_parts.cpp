// Menu items the two affine map windows share.
#include "algebra/affine_window_parts.h"

#include <QAction>
#include <QMenu>

#include "core/named_actions.h"
#include "core/window_picture.h"

namespace kv {

// The callbacks are captured by value, because the items fire long after this call has returned
// and a reference to a parameter would dangle by then.
void AddAffineExampleItems(QWidget* owner, NamedActions& items, QMenu* examples,
                           const std::array<const char*, 4>& graphicalNames, std::function<void(int number)> numeric,
                           std::function<void(QAction* item, int number)> graphical) {
  items.Add(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1 numerically"),
            [numeric] { numeric(1); });
  items.Add(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2 numerically"),
            [numeric] { numeric(2); });
  items.Add(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3 numerically"),
            [numeric] { numeric(3); });
  examples->addSeparator();
  // The index counts from 0 and the label from 1: k = 2 takes graphicalNames[2], reads "Example &3
  // graphically" and calls `graphical` with 3.
  for (int k = 0; k < 4; ++k) {
    // The item is added with an empty handler, since its own handler needs the item's pointer,
    // which exists only once Add has returned.
    QAction* item = items.Add(examples, QString::fromLatin1(graphicalNames[size_t(k)]),
                              QStringLiteral("Example &%1 graphically").arg(k + 1), {});
    // With `owner` as context object, Qt drops the connection when the window is destroyed.
    QObject::connect(item, &QAction::triggered, owner, [graphical, item, k] { graphical(item, k + 1); });
  }
}

void AddCopyAndPrintWindowItems(QWidget* owner, NamedActions& items, QMenu* print) {
  items.Add(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
            [owner] { CopyFormImageToClipboard(owner); });
  items.Add(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
            [owner] { PrintWindowCommand(owner); });
}

}  // namespace kv
