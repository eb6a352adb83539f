/*
 * Creates the buttons as children of the window, stores each pointer through its slot so the
 * caller can use it afterwards, and lines them up with the close button at the right. Each slot
 * must point to a writable pointer.
 */
#include "tools/school/school_button_row.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace kv {

void AddSchoolButtonRow(QWidget* window, QVBoxLayout* root, std::initializer_list<SchoolButton> buttons,
                        const char* closeCaption) {
  auto* row = new QHBoxLayout;
  for (const SchoolButton& b : buttons) {
    *b.slot = new QPushButton(QString::fromUtf8(b.caption), window);
    (*b.slot)->setObjectName(QString::fromLatin1(b.name));
    // The connection keeps its own copy of `click`, so the list may vanish after the call; with
    // `window` as context it ends when the window is destroyed.
    QObject::connect(*b.slot, &QPushButton::clicked, window, b.click);
  }
  auto* closeButton = new QPushButton(QString::fromUtf8(closeCaption), window);
  closeButton->setObjectName(QStringLiteral("Btn_Fertig"));
  QObject::connect(closeButton, &QPushButton::clicked, window, [window] { window->close(); });
  for (const SchoolButton& b : buttons) row->addWidget(*b.slot);
  row->addStretch(1);
  row->addWidget(closeButton);
  root->addLayout(row);
}

}  // namespace kv
