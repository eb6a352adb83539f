// Pieces the algebra windows share.
#include "algebra/algebra_window_parts.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "core/named_actions.h"
#include "core/window_picture.h"

namespace kv {

// `owner` becomes the bar's parent and so deletes it along with the window.
QMenuBar* NewAlgebraMenuBar(QWidget* owner, QLayout* root) {
  auto* bar = new QMenuBar(owner);
  bar->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  // A layout keeps its menu bar apart from its ordinary items, above them, so the rows added to
  // `root` later do not shift it.
  root->setMenuBar(bar);
  return bar;
}

// The returned menu lets the caller append items of its own after the shared ones.
QMenu* AddAlgebraPrintMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, std::function<void()> preview) {
  QMenu* print = bar->addMenu(QStringLiteral("&Print"));
  print->setObjectName(QStringLiteral("Drucken2"));
  // An empty std::function tests false, so a window without a preview gets neither the item nor a
  // separator standing alone at the top.
  if (preview) {
    items.Add(print, QStringLiteral("Drucken1"), QStringLiteral("Print preview"), std::move(preview));
    print->addSeparator();
  }
  // Called last so that these two items follow the preview.
  AddCopyAndPrintWindowItems(owner, items, print);
  return print;
}

// `numeric` and `graphical` are copied into the handlers, which run after this function has
// returned.
QMenu* AddAffineExamplesMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& caption,
                             const std::array<const char*, 4>& graphicalNames, std::function<void(int number)> numeric,
                             std::function<void(QAction* item, int number)> graphical) {
  QMenu* examples = bar->addMenu(caption);
  examples->setObjectName(QStringLiteral("Beispiele1"));
  items.Add(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1 numerically"),
            [numeric] { numeric(1); });
  items.Add(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2 numerically"),
            [numeric] { numeric(2); });
  items.Add(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3 numerically"),
            [numeric] { numeric(3); });
  examples->addSeparator();
  for (int k = 0; k < 4; ++k) {
    // No handler is given here: the item must exist before a lambda can capture it.
    QAction* item = items.Add(examples, QString::fromLatin1(graphicalNames[size_t(k)]),
                              QStringLiteral("Example &%1 graphically").arg(k + 1), {});
    // The number passed is k + 1, matching the label: the last pass, k = 3, is "Example &4
    // graphically" and calls `graphical` with 4. `owner` as context ends the connection with the
    // window.
    QObject::connect(item, &QAction::triggered, owner, [graphical, item, k] { graphical(item, k + 1); });
  }
  return examples;
}

// The handlers hold `owner` as a plain pointer, so the items must not outlive the window they
// belong to.
void AddCopyAndPrintWindowItems(QWidget* owner, NamedActions& items, QMenu* print) {
  items.Add(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
            [owner] { CopyFormImageToClipboard(owner); });
  items.Add(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
            [owner] { PrintWindowCommand(owner); });
}

}  // namespace kv
