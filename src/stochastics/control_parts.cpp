// Small pieces of the stochastics windows' controls.
#include "stochastics/control_parts.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace kv {

QFrame* NewTopPanel(QWidget* window, Qt::FocusPolicy focus) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QStringLiteral("Pan_Oben"));
  panel->setFocusPolicy(focus);
  return panel;
}

void SetBoldFont(QWidget* widget) {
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

int AddCaptionedRows(QGridLayout* grid, int row, std::initializer_list<std::pair<QString, QWidget*>> rows) {
  for (const auto& [caption, widget] : rows) {
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(widget, row++, 1);
  }
  return row;
}

}  // namespace kv
