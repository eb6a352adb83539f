#include "platform/message_box.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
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

// The widest a line of text stands before the box wraps it (about 90 characters of the box's font).
constexpr int kWidestTextLine = 720;

// A text brings its own line breaks; QMessageBox alone wraps every line wider than 500 pixels a second
// time, which leaves a word or two on a line of their own. The text is given the width of its widest
// line, as far as the box can grow on the screen, so its lines break where the text breaks them.
void FitTextLines(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !box.layout()) return;
  const QFontMetricsF metrics(label->font());
  qreal widest = 0;
  for (const QString& line : label->text().split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  // What the box needs beside the text: icon, spacing and margins.
  label->setWordWrap(false);
  box.layout()->activate();
  const int besides = box.layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
  // QMessageBox never grows wider than this.
  const int screenWidth = box.screen() ? box.screen()->availableGeometry().width() : 1024;
  const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
  label->setMinimumWidth(std::max(0, std::min({int(std::ceil(widest)) + 1, kWidestTextLine, boxLimit - besides})));
}

// The window a widget belongs to; a menu's is the window of its menu bar or owner.
QWidget* OwnerWindow(QWidget* widget) {
  QWidget* window = widget->window();
  while (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
  return window;
}

// The window of the user's last click or key press.
class InputWindowTracker : public QObject {
 public:
  QPointer<QWidget> window;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
        if (watched->isWidgetType()) window = OwnerWindow(static_cast<QWidget*>(watched));
        break;
      default: break;
    }
    return false;
  }
};

QPointer<InputWindowTracker>& Tracker() {
  static QPointer<InputWindowTracker> tracker;
  return tracker;
}

void InstallInputWindowTracker() {
  Tracker() = new InputWindowTracker;
  Tracker()->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(Tracker());
}

Q_COREAPP_STARTUP_FUNCTION(InstallInputWindowTracker)

// Whether `window` takes input beside the modal window `modal`: it is the modal window, a window of it,
// or one placed above it.
bool StandsOver(const QWidget* window, const QWidget* modal) {
  for (const QWidget* w = window; w; w = w->parentWidget())
    if (w->window() == modal) return true;
  const QWindow* modalHandle = modal->windowHandle();
  for (const QWindow* h = window->windowHandle(); h && modalHandle; h = h->transientParent())
    if (h == modalHandle) return true;
  return false;
}

}  // namespace

QWidget* MessageBoxParent() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* input = Tracker() ? Tracker()->window.data() : nullptr;
  if (input && input->isVisible()) {
    if (!modal || StandsOver(input, modal)) return input;
    return modal;  // opened modally since the input
  }
  return QApplication::activeWindow();
}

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
                  MessageBoxParent());
  box.setTextFormat(Qt::PlainText);  // a message naming "<Date from>" or a typed "<b>" shows it as it is
  QFont font = ProgramFont(QStringLiteral("Arial"), 14, true);
  // Hinted to whole-pixel advances: on the unhinted ones the bold face of this size runs letters into each
  // other ("f(x,y)" read "f|x,y|", "ti" one glyph).
  font.setHintingPreference(QFont::PreferFullHinting);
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
  // Without a Cancel of its own, Qt makes No (or the only button of a kind) the answer of Escape and of
  // the window's close button. A question such as "Do you want to save the inputs ?" would then let the
  // typed values go on Escape: a hidden button takes both, and the box answers that it was left unanswered.
  if (!(buttons & MbCancel) && results.size() > 1) {
    QPushButton* unanswered = box.addButton(QMessageBox::Cancel);
    unanswered->hide();
    box.setEscapeButton(unanswered);
  }
  FitTextLines(box);
  box.exec();
  for (const auto& [button, result] : results)
    if (box.clickedButton() == button) return result;
  return (buttons & MbCancel) ? MrCancel : MrNone;  // Escape, the close button or the hidden button
}

}  // namespace kv
