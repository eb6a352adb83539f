#include "objects2d/listing/object_window_frame.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"

namespace kv {

ManagementMenu BuildManagementMenu(QWidget* form, std::function<void()> cancel, std::function<int()> helpContext,
                                   const std::function<void(QMenuBar*)>& insertBeforePrint) {
  ManagementMenu menu;
  menu.bar = new QMenuBar(form);
  menu.bar->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  menu.bar->setNativeMenuBar(false);
  QAction* cancelItem = menu.bar->addAction(QStringLiteral("&Cancel"));
  cancelItem->setObjectName(QStringLiteral("Beenden1"));
  QObject::connect(cancelItem, &QAction::triggered, form, [cancel = std::move(cancel)] { cancel(); });
  if (insertBeforePrint) insertBeforePrint(menu.bar);
  menu.print = menu.bar->addMenu(QStringLiteral("&Print"));
  menu.print->setObjectName(QStringLiteral("Drucken1"));
  QAction* copy = menu.print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  QObject::connect(copy, &QAction::triggered, form, [form] { CopyFormImageToClipboard(form); });
  QAction* print = menu.print->addAction(QStringLiteral("Print window"));
  print->setObjectName(QStringLiteral("Fensterausdrucken1"));
  QObject::connect(print, &QAction::triggered, form, [form] { PrintWindowCommand(form); });
  QAction* help = menu.bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  QObject::connect(help, &QAction::triggered, form, [form, helpContext] { OpenHelpContext(helpContext(), form); });
  SetFormHelpContext(form, std::move(helpContext));
  return menu;
}

QPushButton* AddManagementButton(QBoxLayout* row, QWidget* parent, QObject* context, const char* name,
                                 const char* caption, std::function<void()> run) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  QObject::connect(button, &QPushButton::clicked, context, std::move(run));
  return button;
}

}  // namespace kv
