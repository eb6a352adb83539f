// Adding numbers to list boxes with their decimal separators in one column.
#include "core/list_box_numbers.h"

#include "core/number_text.h"

#include <QListWidget>

namespace kv {

// Settles the target item first, then formats the number, and touches the box only when both
// succeed. With Replace 1 the current item is taken if it is selected, otherwise the first of
// selectedItems, so one item is rewritten even when several are selected.
bool AddAlignedNumber(QListWidget* Box, std::uint8_t Replace, const QString& NumberText, int Column,
                      int Decimals) {
  if (Box == nullptr || Replace > 1) return false;
  QListWidgetItem* target = nullptr;
  if (Replace == 1) {
    target = Box->currentItem();
    if (target == nullptr || !target->isSelected()) {
      const QList<QListWidgetItem*> selected = Box->selectedItems();
      target = selected.isEmpty() ? nullptr : selected.first();
    }
    if (target == nullptr) return false;
  }
  bool ok = false;
  const QString line = AlignedNumberLine(NumberText, Column, Decimals, &ok);
  if (!ok) return false;
  if (target != nullptr)
    target->setText(line);
  else
    Box->addItem(line);
  return true;
}

}  // namespace kv
