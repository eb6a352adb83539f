// Small pieces of the stochastics windows' controls.
#include "stochastics/control_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "platform/mask_edit.h"

namespace kv {

MaskEdit* NewNamedField(QWidget* parent, const char* name, int maximumWidth) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  // Zero or a negative width sets no limit.
  if (maximumWidth > 0) field->setMaximumWidth(maximumWidth);
  return field;
}

void SetBoldFont(QWidget* widget) {
  // Changes a copy of the current font, so family and size stay as they are.
  QFont bold = widget->font();
  bold.setBold(true);
  widget->setFont(bold);
}

QLabel* NewResultLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  SetBoldFont(label);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// Returns the next free row, so calls can be chained: three pairs from row 2 fill rows 2 to 4 and
// give 5; no pairs give `row` back.
int AddCaptionedRows(QGridLayout* grid, int row, std::initializer_list<std::pair<QString, QWidget*>> rows) {
  for (const auto& [caption, widget] : rows) {
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(widget, row++, 1);
  }
  return row;
}

// Trimming strips only the ends of each text, and blank items still keep their place.
QStringList ListTexts(const QListWidget* list, bool trimmed) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << (trimmed ? list->item(i)->text().trimmed() : list->item(i)->text());
  return texts;
}

}  // namespace kv
