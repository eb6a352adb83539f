#include "calculus/calculus_fields.h"

#include <QListWidget>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/plotting_windows.h"

namespace kv {

MaskEdit* NewNumberField(QWidget* parent, const char* name, int width) {
  auto* edit = new MaskEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(width);
  return edit;
}

QListWidget* NewResultList(QWidget* parent, const char* name, int tabWidth, int minimumHeight) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setMinimumHeight(minimumHeight);
  SetListTabWidth(list, tabWidth);
  return list;
}

QStringList ListWidgetLines(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

void ShowPlottingWindow(const QString& windowClass) {
  if (QWidget* window = CreatePlottingWindow(windowClass)) ShowForm(window, 1);
}

}  // namespace kv
