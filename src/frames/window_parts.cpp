/*
 * Builds common parts of plain QWidget windows and handles their Escape key. The button helpers
 * append to the row in call order, so adding the help button first leaves its stretch between it
 * and the push buttons.
 */
#include "frames/window_parts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace kv {

QFrame* NewTopPanel(QWidget* window, Qt::FocusPolicy focus) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QStringLiteral("Pan_Oben"));
  panel->setFocusPolicy(focus);
  return panel;
}

QToolButton* AddRowHelpButton(QBoxLayout* row, QWidget* parent, QObject* context, const QString& name,
                              std::function<void()> help) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(QStringLiteral("?"));
  // The connection ends when context is destroyed, so help is not run after that.
  QObject::connect(button, &QToolButton::clicked, context, std::move(help));
  row->addWidget(button);
  row->addStretch(1);
  return button;
}

QPushButton* AddRowButton(QBoxLayout* row, QWidget* parent, QObject* context, const QString& name,
                          const QString& caption, std::function<void()> run) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  QObject::connect(button, &QPushButton::clicked, context, std::move(run));
  row->addWidget(button);
  return button;
}

bool CloseOnEscape(QWidget* window, const QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;
  // Repeats of a held key are swallowed without closing, or the window that gets the focus next
  // could close too.
  if (!event->isAutoRepeat()) window->close();
  return true;
}

}  // namespace kv
