#include "calculus/calculus_fields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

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

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

void AddFieldPairRow(QGridLayout* grid, int row, const char* fromCaption, MaskEdit* from, const char* toCaption,
                     MaskEdit* to) {
  QWidget* parent = grid->parentWidget();
  grid->addWidget(new QLabel(QString::fromLatin1(fromCaption), parent), row, 0);
  grid->addWidget(from, row, 1);
  grid->addWidget(new QLabel(QString::fromLatin1(toCaption), parent), row, 2);
  grid->addWidget(to, row, 3);
}

void AddStepCountRow(QGridLayout* grid, int row, QWidget* parent, const StepCountRow& step, QLabel*& count,
                     QScrollBar*& bar) {
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel(QString::fromLatin1(step.caption), parent));
  count = new QLabel(IntegerText(step.value), parent);
  count->setObjectName(QString::fromLatin1(step.countName));
  count->setMinimumWidth(step.countWidth);
  line->addWidget(count);
  bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(step.barName));
  bar->setRange(step.minimum, step.maximum);
  bar->setSingleStep(2);
  bar->setPageStep(step.pageStep);
  bar->setValue(step.value);
  bar->setMinimumWidth(step.barWidth);
  line->addWidget(bar, 1);
  grid->addLayout(line, row, 0, 1, 4);
}

void ShowPlottingWindow(const QString& windowClass) {
  if (QWidget* window = CreatePlottingWindow(windowClass)) ShowForm(window, 1);
}

}  // namespace kv
