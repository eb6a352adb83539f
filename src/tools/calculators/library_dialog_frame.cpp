/*
 * The constructor sets up the root layout and its menu bar; a derived dialog then puts its
 * controls into Root() and calls AddButtonRow, which appends to that same layout, so the call
 * comes last for the row to stand at the bottom. The menu's Cancel, the cancel button and Escape
 * all end in close().
 */
#include "tools/calculators/library_dialog_frame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/window_helpers.h"
#include "platform/help_viewer.h"

namespace kv {

namespace {

constexpr int kLibraryDialogHelp = 2830;

}  // namespace

LibraryDialogFrame::LibraryDialogFrame(const WindowKey& window, const QString& title, QWidget* parent)
    : QWidget(parent) {
  setObjectName(window.ObjectName());
  setWindowTitle(title);
  SetFormHelpContext(this, kLibraryDialogHelp);
  root_ = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  QAction* cancel = menu->addAction(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("Beenden1"));
  connect(cancel, &QAction::triggered, this, [this] { close(); });
  QAction* help = menu->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  connect(help, &QAction::triggered, this, [this] { OpenHelpContext(kLibraryDialogHelp, this); });
  root_->setMenuBar(menu);
}

// Both button pointers are references to the caller's variables and are set here, so they can't be
// used before this call. The confirming button only runs `click`; a dialog that should close
// afterwards does so inside it.
void LibraryDialogFrame::AddButtonRow(QPushButton*& confirm, const char* name, const QString& caption,
                                      QPushButton*& cancel, std::function<void()> click) {
  auto* buttons = new QHBoxLayout;
  confirm = new QPushButton(caption, this);
  confirm->setObjectName(QString::fromLatin1(name));
  connect(confirm, &QPushButton::clicked, this, std::move(click));
  cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(cancel, &QPushButton::clicked, this, [this] { close(); });
  buttons->addStretch(1);
  buttons->addWidget(confirm);
  buttons->addWidget(cancel);
  root_->addLayout(buttons);
}

void LibraryDialogFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Auto-repeats of a held Escape are swallowed without closing.
    if (!event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
