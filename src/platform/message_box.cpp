#include "platform/message_box.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <utility>

namespace kv {

namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

struct ButtonRow {
  MessageButton bit;
  const char* caption;
  QMessageBox::ButtonRole role;
  int result;
};

// The buttons in the order the box shows them.
constexpr ButtonRow kButtons[] = {
    {MbYes, "&Yes", QMessageBox::YesRole, MrYes},
    {MbNo, "&No", QMessageBox::NoRole, MrNo},
    {MbOK, "OK", QMessageBox::AcceptRole, MrOk},
    {MbCancel, "Cancel", QMessageBox::RejectRole, MrCancel},
    {MbAbort, "&Abort", QMessageBox::DestructiveRole, MrAbort},
    {MbRetry, "&Retry", QMessageBox::AcceptRole, MrRetry},
    {MbIgnore, "&Ignore", QMessageBox::AcceptRole, MrIgnore},
    {MbAll, "&All", QMessageBox::AcceptRole, MrAll},
    {MbNoToAll, "N&o to All", QMessageBox::NoRole, MrNoToAll},
    {MbYesToAll, "Yes to &All", QMessageBox::YesRole, MrYesToAll},
    {MbHelp, "&Help", QMessageBox::HelpRole, MrNone},
};

QMessageBox::Icon IconOf(MessageType type) {
  switch (type) {
    case MsgWarning: return QMessageBox::Warning;
    case MsgError: return QMessageBox::Critical;
    case MsgInformation: return QMessageBox::Information;
    case MsgConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

int FirstOffered(unsigned buttons) {
  if (buttons & MbOK) return MrOk;
  if (buttons & MbYes) return MrYes;
  for (const ButtonRow& row : kButtons)
    if (buttons & row.bit) return row.result;
  return MrNone;
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

QString MessageTitle(MessageType type) {
  switch (type) {
    case MsgWarning: return QStringLiteral("Warning");
    case MsgError: return QStringLiteral("Error");
    case MsgInformation: return QStringLiteral("Information");
    case MsgConfirmation: return QStringLiteral("Confirm");
    default: return QString();
  }
}

int ShowMessageBox(const MessageBoxRequest& request) {
  if (Hook()) return Hook()(request);
  const unsigned buttons = request.buttons ? request.buttons : unsigned(MbOK);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s\n", request.text.trimmed().toLocal8Bit().constData());
    return FirstOffered(buttons);
  }
  QMessageBox box(IconOf(request.type), MessageTitle(request.type), request.text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // a message naming "<Date from>" or a typed "<b>" shows it as it is
  const QFont font = ProgramFont(QStringLiteral("Arial"), 14, true);
  box.setFont(font);
  QList<std::pair<QAbstractButton*, int>> results;
  for (const ButtonRow& row : kButtons) {
    if (!(buttons & row.bit)) continue;
    QPushButton* button = box.addButton(QString::fromLatin1(row.caption), row.role);
    QFont buttonFont = font;
    buttonFont.setBold(false);
    button->setFont(buttonFont);
    results.append({button, row.result});
  }
  box.exec();
  for (const auto& [button, result] : results)
    if (box.clickedButton() == button) return result;
  return (buttons & MbCancel) ? MrCancel : MrNone;
}

}  // namespace kv
