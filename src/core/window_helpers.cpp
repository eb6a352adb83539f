#include "core/window_helpers.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLCDNumber>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPalette>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolBox>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/shared_state.h"
#include "platform/help_viewer.h"

namespace kv {

quint8 PrintMode = 0;

namespace {

[[maybe_unused]] const bool windowHelpersResetRegistered = RegisterStateReset([] { PrintMode = 0; });

ModalShowHook& Hook() {
  static ModalShowHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

constexpr char kScrollExtentProperty[] = "kvScrollExtent";

// Ends a modal show's event loop when its window is hidden (closing hides it too).
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* form, QEventLoop* loop) : form_(form), loop_(loop) { form->installEventFilter(this); }
  ~HideWatcher() override {
    if (form_) form_->removeEventFilter(this);
  }
  HideWatcher(const HideWatcher&) = delete;
  HideWatcher& operator=(const HideWatcher&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_ && event->type() == QEvent::Hide && !form_->isVisible()) loop_->quit();
    return false;
  }

 private:
  QPointer<QWidget> form_;
  QEventLoop* loop_;
};

// Keeps a modal window above the window that was active when it was opened.
void SetTransientParent(QWidget* form) {
  if (form->parentWidget()) return;
  QWidget* active = QApplication::activeWindow();
  if (!active || active == form || !active->windowHandle()) return;
  form->winId();
  if (QWindow* handle = form->windowHandle()) handle->setTransientParent(active->windowHandle());
}

void ShowModal(QWidget* form) {
  QPointer<QWidget> guard(form);
  const bool deleteOnClose = form->testAttribute(Qt::WA_DeleteOnClose);
  const Qt::WindowModality modality = form->windowModality();
  // The window is released once its modal show has ended, not by a deleteLater that would leave its
  // variable set until the event loop runs again.
  form->setAttribute(Qt::WA_DeleteOnClose, false);
  if (form->isVisible()) form->hide();  // a new modality takes effect only when the window is shown
  form->setWindowModality(Qt::ApplicationModal);
  SetTransientParent(form);
  form->show();
  form->raise();
  form->activateWindow();

  if (Hook()) {
    const ModalShowHook hook = Hook();  // a copy: the hook may replace itself
    hook(form);
    if (guard && guard->isVisible()) guard->close();
  } else if (form->isVisible()) {
    QEventLoop loop;
    HideWatcher watcher(form, &loop);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
  }

  if (!guard) return;
  if (guard->isVisible()) {  // refused to close, or the application is quitting
    guard->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    return;
  }
  if (deleteOnClose) {
    delete guard.data();
    return;
  }
  guard->setWindowModality(modality);
}

// True when `widget` belongs to `form` itself, not to another window parented to it.
bool InForm(const QWidget* widget, const QWidget* form) {
  for (const QWidget* w = widget; w && w != form; w = w->parentWidget())
    if (w->isWindow()) return false;
  return true;
}

// A panel is a frame of our own; Qt's framed widgets (views, labels, stacks, splitters) are not.
bool IsPanel(const QWidget* w) {
  return qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) &&
         !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QStackedWidget*>(w) &&
         !qobject_cast<const QSplitter*>(w) && !qobject_cast<const QToolBox*>(w) &&
         !qobject_cast<const QLCDNumber*>(w);
}

bool GetsLayoutColour(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) ||
         qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) || IsPanel(w);
}

// A background colour set on the control itself, not inherited from its parent.
bool HasOwnBackground(const QWidget* w) { return w->palette().isBrushSet(QPalette::Active, w->backgroundRole()); }

bool IsQtInternal(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// Controls placed by hand: their parent is the window, a panel, a group box or a plain container,
// and no layout manages it. Children of composite widgets (spin boxes, views) are placed by those.
bool PlacedByPixels(const QWidget* w, const QWidget* form) {
  const QWidget* parent = w->parentWidget();
  if (!parent || parent->layout() || IsQtInternal(w)) return false;
  if (parent == form) return true;
  if (IsQtInternal(parent)) return false;
  return parent->metaObject() == &QWidget::staticMetaObject || IsPanel(parent) ||
         qobject_cast<const QGroupBox*>(parent);
}

int ClampedSum(qint64 a, qint64 b, qint64 low) {
  return int(std::clamp<qint64>(a + b, low, QWIDGETSIZE_MAX));
}

QString NameKey(const QString& name) { return name.trimmed().toUpper(); }

void GrowForm(QWidget* form, int ShiftY, int ExtraHeight) {
  const int height = ClampedSum(form->height(), qint64(ShiftY) + ExtraHeight, 0);
  if (form->minimumHeight() == form->maximumHeight()) {
    form->setFixedHeight(height);
    return;
  }
  if (height > form->maximumHeight()) form->setMaximumHeight(height);
  if (height < form->minimumHeight()) form->setMinimumHeight(height);
  form->resize(form->width(), height);
}

void SetScrollExtent(bool Bold, const QList<QListWidget*>& boxes, int margin) {
  for (QListWidget* box : boxes) {
    if (!box) continue;
    QFont font = box->font();
    if (Bold) {
      font.setBold(true);
      font.setItalic(false);
      font.setUnderline(false);
      font.setStrikeOut(false);
    }
    const QFontMetrics metrics(font);
    int text = 0;
    for (int i = 0; i < box->count(); ++i) text = std::max(text, metrics.horizontalAdvance(box->item(i)->text()));
    const int extent = (box->count() > 0 ? text + margin : 0) + 15;
    // The view's content is as wide as its widest item, so every item gets one width: the widest text
    // with the item's text margins. The box scrolls sideways only where a line does not fit (the
    // extent's margin was room for the platform's font measure, which this one does not need).
    const int textMargins = 2 * (box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1) + 2;
    for (int i = 0; i < box->count(); ++i) {
      QListWidgetItem* item = box->item(i);
      item->setData(Qt::SizeHintRole, QVariant());
      const int height = box->sizeHintForIndex(box->indexFromItem(item)).height();
      item->setSizeHint(QSize(text + textMargins, height));
    }
    box->setProperty(kScrollExtentProperty, extent);
  }
}

}  // namespace

void AdoptNewForm(QWidget* form) {
  if (!form->isWindow()) form->setWindowFlag(Qt::Window, true);
  form->setAttribute(Qt::WA_DeleteOnClose);
}

void ShowForm(QWidget* form, quint8 Modal) {
  if (!form) return;
  if (Modal == 1) {
    ShowModal(form);
    return;
  }
  form->show();
  form->raise();
  form->activateWindow();
}

ModalShowHook SetModalShowHook(ModalShowHook hook) { return std::exchange(Hook(), std::move(hook)); }

void AdjustFormLayout(QWidget* form, quint8 Mode, int ShiftY, int ExtraHeight, const QStringList& Names) {
  if (!form) return;
  if (!form->layout()) GrowForm(form, ShiftY, ExtraHeight);

  QSet<QString> names;
  for (const QString& name : Names) {
    const QString key = NameKey(name);
    if (!key.isEmpty()) names.insert(key);
  }
  const QColor colour = ToQColor(kFormLayoutColour);
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!InForm(w, form)) continue;
    if (GetsLayoutColour(w) && !HasOwnBackground(w)) {
      QPalette palette = w->palette();
      palette.setColor(w->backgroundRole(), colour);
      w->setPalette(palette);
      w->setAutoFillBackground(true);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      edit->setFrame(false);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
      spin->setFrame(false);
    if (ShiftY == 0 || !PlacedByPixels(w, form)) continue;
    const bool named = names.contains(NameKey(w->objectName()));
    if (named != (Mode == 1)) w->move(w->x(), ClampedSum(w->y(), ShiftY, -QWIDGETSIZE_MAX));
  }
}

void ClearNamedControls(QWidget* form, const QList<QWidget*>& controls) {
  if (!form) return;
  QSet<QString> names;
  for (const QWidget* c : controls)
    if (c && !c->objectName().isEmpty()) names.insert(c->objectName());
  if (names.isEmpty()) return;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!names.contains(w->objectName()) || !InForm(w, form)) continue;
    if (auto* label = qobject_cast<QLabel*>(w))
      label->setText(QString());
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      edit->clear();
  }
}

void SetControlsEnabled(const QList<QWidget*>& controls, const QList<QAction*>& items, bool Enabled) {
  if (!controls.isEmpty() && controls.first())
    for (QWidget* c : controls)
      if (c) c->setEnabled(Enabled);
  if (!items.isEmpty() && items.first())
    for (QAction* item : items)
      if (item) item->setEnabled(Enabled);
}

void SetControlsVisible(bool Visible, const QList<QWidget*>& controls) {
  for (QWidget* c : controls)
    if (c) c->setVisible(Visible);
}

void SetMenuItemsVisible(bool Visible, const QList<QAction*>& items) {
  for (QAction* item : items)
    if (item) item->setVisible(Visible);
}

void SetListBoxScrollWidth(bool Bold, const QList<QListWidget*>& boxes) { SetScrollExtent(Bold, boxes, 70); }

void SetListBoxScrollWidthNarrow(bool Bold, const QList<QListWidget*>& boxes) {
  SetScrollExtent(Bold, boxes, 60);
}

int ListBoxScrollExtent(const QListWidget* box) {
  return box ? box->property(kScrollExtentProperty).toInt() : 0;
}

namespace {

StatusPanelSink& StatusSink() {
  static StatusPanelSink sink;
  [[maybe_unused]] static const bool enrolled = EnrolTable(sink);
  return sink;
}

}  // namespace

StatusPanelSink SetStatusPanelSink(StatusPanelSink sink) {
  StatusPanelSink old = std::move(StatusSink());
  StatusSink() = std::move(sink);
  return old;
}

void SetStatusPanelText(const QString& text) {
  const StatusPanelSink sink = StatusSink();
  if (sink) sink(text);
}

namespace {

constexpr char kHelpContextName[] = "kvHelpContext";
constexpr char kDisabledForNoItemProperty[] = "kvDisabledForNoItem";

class HelpContextHolder : public QObject {
 public:
  HelpContextHolder(QWidget* form, HelpContextSource source) : QObject(form), source_(std::move(source)) {
    setObjectName(QLatin1String(kHelpContextName));
  }
  int Context() const { return source_ ? source_() : 0; }
  void SetSource(HelpContextSource source) { source_ = std::move(source); }

 private:
  HelpContextSource source_;
};

HelpContextHolder* HolderOf(const QWidget* form) {
  for (QObject* child : form->children())
    if (child->objectName() == QLatin1String(kHelpContextName))
      if (auto* holder = dynamic_cast<HelpContextHolder*>(child)) return holder;
  return nullptr;
}

bool IsPlainF1(const QKeyEvent* key) {
  return key->key() == Qt::Key_F1 &&
         !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// True while the rule itself sets a menu's item, so that the change is not taken for the program's.
bool settingMenuItem = false;

// The menu's own item follows the rule; an item the program disabled itself is left as it is.
void ApplyMenuRule(QMenu* menu) {
  QAction* own = menu->menuAction();
  const bool any = MenuHasEnabledItem(menu);
  const bool byRule = own->property(kDisabledForNoItemProperty).toBool();
  if (any == own->isEnabled() || (any && !byRule)) return;
  own->setProperty(kDisabledForNoItemProperty, !any);
  const bool wasSetting = std::exchange(settingMenuItem, true);
  own->setEnabled(any);  // the menus that hold this one follow through their own change event
  settingMenuItem = wasSetting;
}

constexpr char kMnemonicTextProperty[] = "kvMnemonicText";
constexpr char kMnemonicsAsBuiltProperty[] = "kvMnemonicsAsBuilt";

// True while the pass itself rewrites texts, so that the menu bar's change events do not start it again.
bool resolvingMnemonics = false;

// One text that carries an Alt letter, with the means to read and rewrite it.
struct MnemonicHolder {
  QObject* owner;  // where the text last set by the pass is recorded, under `key`
  QByteArray key;
  std::function<QString()> text;
  std::function<void(const QString&)> setText;
  QString start;  // the text the pass starts from
  int group;      // -1 Calculate, 0 settled (text as the pass left it), 1 visible, 2 closing, 3 hidden
  bool visible;
};

// The text with its single "&" taken out ("&&" stays a literal "&") and the letter before which it stood.
QString WithoutMnemonic(const QString& text, int* letter) {
  QString plain;
  *letter = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'&' || i + 1 == text.size()) {
      plain += text[i];
    } else if (text[i + 1] == u'&') {
      plain += u'&';
      ++i;
    } else if (*letter < 0) {
      *letter = int(plain.size());
    }
  }
  return plain;
}

QString WithMnemonic(const QString& plain, int letter) {
  QString text;
  for (qsizetype i = 0; i < plain.size(); ++i) {
    if (i == letter) text += u'&';
    text += plain[i] == u'&' ? QStringLiteral("&&") : QString(plain[i]);
  }
  return text;
}

// An "&" set before a blank or a sign marks the next letter or digit of the text instead (the first one
// when none follows): an Alt letter sits on a letter.
QString OnALetter(const QString& text) {
  int letter = -1;
  const QString plain = WithoutMnemonic(text, &letter);
  if (letter < 0 || plain[letter].isLetterOrNumber()) return text;
  for (int step = 1; step < plain.size(); ++step) {
    const int at = (letter + step) % int(plain.size());
    if (plain[at].isLetterOrNumber()) return WithMnemonic(plain, at);
  }
  return WithMnemonic(plain, -1);
}

// "Close", "Cancel" and "Abort" end the window and drop what was typed into it.
bool IsClosingText(const QString& text) {
  int letter = -1;
  const QString plain = WithoutMnemonic(text, &letter).trimmed();
  for (const char* closing : {"Close", "Cancel", "Abort"})
    if (plain.compare(QLatin1String(closing), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// "Calculate" is the command Alt+C runs wherever a window has one.
bool IsCalculateText(const QString& text) {
  int letter = -1;
  return WithoutMnemonic(text, &letter).trimmed().compare(QLatin1String("Calculate"), Qt::CaseInsensitive) == 0;
}

QString OnItsC(const QString& text) {
  int letter = -1;
  const QString plain = WithoutMnemonic(text, &letter);
  return WithMnemonic(plain, int(plain.indexOf(u'C', 0, Qt::CaseInsensitive)));
}

// The window a menu belongs to: that of the menu bar or widget it hangs from, none for a free pop-up.
QWidget* OwnerWindow(const QMenu* menu) {
  QWidget* parent = menu->parentWidget();
  while (qobject_cast<QMenu*>(parent)) parent = parent->parentWidget();
  return parent ? parent->window() : nullptr;
}

// The menus of the window: those of its menu bar with their submenus and its pop-ups.
QList<QMenu*> WindowMenus(QWidget* form) {
  QList<QMenu*> menus;
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      QMenu* menu = action->menu();
      if (!menu || menus.contains(menu)) continue;
      menus << menu;
      walk(menu->actions());
    }
  };
  for (QMenuBar* bar : form->findChildren<QMenuBar*>())
    if (bar->window() == form) walk(bar->actions());
  for (QMenu* menu : form->findChildren<QMenu*>()) {
    // Qt's own pop-ups (the menu bar's overflow) hold the titles themselves.
    if (menus.contains(menu) || OwnerWindow(menu) != form || qobject_cast<QMenuBar*>(menu->parentWidget())) continue;
    menus << menu;
    walk(menu->actions());
  }
  return menus;
}

void AddHolder(std::vector<MnemonicHolder>& holders, QObject* owner, bool visible, std::function<QString()> text,
               std::function<void(const QString&)> set, bool needsLetter = false, bool commands = false,
               QByteArray key = kMnemonicTextProperty) {
  const QString now = text();
  const bool calculate = commands && IsCalculateText(now);
  if (now.trimmed().isEmpty() || (QKeySequence::mnemonic(now).isEmpty() && !needsLetter && !calculate)) return;
  const QVariant recorded = owner->property(key.constData());
  const bool settled = recorded.isValid() && recorded.toString() == now;
  const int group = calculate && visible ? -1 : settled ? 0 : !visible ? 3 : IsClosingText(now) ? 2 : 1;
  holders.push_back(
      {owner, std::move(key), std::move(text), std::move(set), calculate ? OnItsC(now) : now, group, visible});
}

void SortHolders(std::vector<MnemonicHolder>& holders) {
  std::stable_sort(holders.begin(), holders.end(),
                   [](const MnemonicHolder& a, const MnemonicHolder& b) { return a.group < b.group; });
}

std::vector<MnemonicHolder> MnemonicHolders(QWidget* form) {
  std::vector<MnemonicHolder> holders;
  for (QMenuBar* bar : form->findChildren<QMenuBar*>()) {
    if (bar->window() != form) continue;
    for (QAction* item : bar->actions())
      if (!item->isSeparator())
        AddHolder(holders, item, item->isVisible(), [item] { return item->text(); },
                  [item](const QString& t) { item->setText(t); }, true, !item->menu());
  }
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (widget->window() != form) continue;
    const bool visible = widget->isVisibleTo(form);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      AddHolder(holders, button, visible, [button] { return button->text(); },
                [button](const QString& t) { button->setText(t); }, false,
                qobject_cast<QPushButton*>(button) && !button->isCheckable());
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      AddHolder(holders, box, visible, [box] { return box->title(); }, [box](const QString& t) { box->setTitle(t); });
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->buddy())
        AddHolder(holders, label, visible, [label] { return label->text(); },
                  [label](const QString& t) { label->setText(t); });
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i)
        AddHolder(holders, tabs, visible && tabs->isTabVisible(i), [tabs, i] { return tabs->tabText(i); },
                  [tabs, i](const QString& t) { tabs->setTabText(i, t); }, false, false,
                  kMnemonicTextProperty + QByteArray::number(i));
    }
  }
  SortHolders(holders);
  return holders;
}

// The items of one pop-up menu, which answer its letters while it is open.
std::vector<MnemonicHolder> PopupHolders(QMenu* menu) {
  std::vector<MnemonicHolder> holders;
  for (QAction* item : menu->actions())
    if (!item->isSeparator())
      AddHolder(holders, item, item->isVisible(), [item] { return item->text(); },
                [item](const QString& t) { item->setText(t); });
  SortHolders(holders);
  return holders;
}

// Gives each holder its own letter in their order and returns the letters given. A holder that moves
// keeps off the letters the others hold as built where it can, so that one move does not push the next
// holder off its letter, and off the keys of `avoid` (the items' short cuts); a visible holder that finds no
// other letter takes one of those keys from its item rather than go without.
QSet<QKeySequence> GiveLetters(const std::vector<MnemonicHolder>& holders, const QSet<QKeySequence>& avoid) {
  QSet<QKeySequence> taken, held;
  for (const MnemonicHolder& holder : holders) {
    const QKeySequence key = QKeySequence::mnemonic(OnALetter(holder.start));
    if (!key.isEmpty()) held.insert(key);
  }
  for (const MnemonicHolder& holder : holders) {
    QString text = OnALetter(holder.start);
    int letter = -1;
    const QString plain = WithoutMnemonic(text, &letter);
    const QKeySequence own = QKeySequence::mnemonic(text);
    if (own.isEmpty() || taken.contains(own)) {
      text = plain;
      for (int round = 0; round < (holder.visible ? 3 : 2) && text == plain; ++round) {
        for (int step = 1; step <= plain.size(); ++step) {
          const int at = (letter + step) % int(plain.size());
          const QString candidate = WithMnemonic(plain, at);
          const QKeySequence key = QKeySequence::mnemonic(candidate);
          if (plain[at].isLetterOrNumber() && !key.isEmpty() && !taken.contains(key) &&
              (round == 2 || !avoid.contains(key)) && (round >= 1 || !held.contains(key))) {
            text = candidate;
            break;
          }
        }
      }
    } else {
      text = WithMnemonic(plain, letter);  // one "&" only
    }
    if (text != holder.text()) holder.setText(text);
    holder.owner->setProperty(holder.key.constData(), text);
    holder.owner->setProperty(holder.key + "Visible", holder.visible);
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) taken.insert(key);
  }
  return taken;
}

constexpr char kBuiltShortcutsProperty[] = "kvBuiltShortcuts";
constexpr char kShortcutsSetProperty[] = "kvShortcutsSet";

// The short cuts the item was given by the program; those the pass took away included.
QList<QKeySequence> BuiltShortcuts(const QAction* item) {
  const QVariant built = item->property(kBuiltShortcutsProperty);
  const QVariant set = item->property(kShortcutsSetProperty);
  if (built.isValid() && set.toString() == QKeySequence::listToString(item->shortcuts(), QKeySequence::PortableText))
    return QKeySequence::listFromString(built.toString(), QKeySequence::PortableText);
  return item->shortcuts();
}

// The items whose short cuts reach the whole window: those of its menus and its own actions.
QList<QAction*> ShortcutItems(QWidget* form, const QList<QMenu*>& menus) {
  QList<QAction*> items = form->actions();
  for (const QMenu* menu : menus) items << menu->actions();
  QList<QAction*> reaching;
  for (QAction* item : items)
    if (!item->isSeparator() && item->shortcutContext() != Qt::WidgetShortcut && !reaching.contains(item))
      reaching << item;
  return reaching;
}

// An item's short cut that is also a letter of a title or control gives way: Alt and the letter of a
// menu title opens that menu, while the item stays reachable through its menu.
void YieldShortcuts(const QList<QAction*>& items, const QSet<QKeySequence>& letters) {
  for (QAction* item : items) {
    const QList<QKeySequence> built = BuiltShortcuts(item);
    QList<QKeySequence> kept;
    for (const QKeySequence& key : built)
      if (!letters.contains(key)) kept << key;
    if (kept.size() == built.size() && !item->property(kBuiltShortcutsProperty).isValid()) continue;
    if (kept != item->shortcuts()) item->setShortcuts(kept);
    item->setProperty(kBuiltShortcutsProperty, QKeySequence::listToString(built, QKeySequence::PortableText));
    item->setProperty(kShortcutsSetProperty, QKeySequence::listToString(kept, QKeySequence::PortableText));
  }
}

void ResolvePopup(QMenu* menu) {
  const QWidget* owner = OwnerWindow(menu);
  if (resolvingMnemonics || (owner && owner->property(kMnemonicsAsBuiltProperty).toBool())) return;
  const bool wasResolving = std::exchange(resolvingMnemonics, true);
  GiveLetters(PopupHolders(menu), {});
  resolvingMnemonics = wasResolving;
}

// What every window of the program does alike: F1 opens the window's help page, menus follow the
// enabled state of their items, and the window's Alt letters are its holders' own.
class SharedWindowBehaviour : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return OpenHelp(watched, static_cast<QKeyEvent*>(event));
      case QEvent::ActionAdded:
      case QEvent::ActionChanged:
      case QEvent::ActionRemoved:
        FollowItems(watched, static_cast<QActionEvent*>(event));
        FollowMenuBar(watched, static_cast<QActionEvent*>(event));
        return false;
      case QEvent::Show:
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
          ResolvePopup(menu);  // items added since the window was shown
        } else if (watched->isWidgetType()) {
          auto* form = static_cast<QWidget*>(watched);
          if (form->isWindow() && form->windowType() != Qt::Popup && form->windowType() != Qt::ToolTip)
            ResolveMnemonicClashes(form);
        }
        return false;
      default:
        return false;
    }
  }

 private:
  static bool OpenHelp(QObject* watched, QKeyEvent* key) {
    if (!IsPlainF1(key) || !watched->isWidgetType()) return false;
    QWidget* form = static_cast<QWidget*>(watched)->window();
    const int context = FormHelpContext(form);
    if (context <= 0) return false;
    if (!key->isAutoRepeat()) OpenHelpContext(context, form);
    key->accept();
    return true;
  }

  // A menu-bar title added or renamed while the window is shown takes a free letter.
  static void FollowMenuBar(QObject* watched, const QActionEvent* event) {
    auto* bar = qobject_cast<QMenuBar*>(watched);
    if (!bar || resolvingMnemonics || event->type() == QEvent::ActionRemoved || !bar->window()->isVisible()) return;
    const QAction* action = event->action();
    if (action && action->property(kMnemonicTextProperty).toString() == action->text() &&
        action->property(QByteArray(kMnemonicTextProperty) + "Visible") == QVariant(action->isVisible()))
      return;
    ResolveMnemonicClashes(bar->window());
  }

  static void FollowItems(QObject* watched, const QActionEvent* event) {
    QAction* action = event->action();
    // A submenu that the program enabled itself still needs an enabled item; one that it disabled
    // itself stays disabled.
    if (event->type() == QEvent::ActionChanged && action && !settingMenuItem && action->isEnabled()) {
      if (QMenu* sub = action->menu()) {
        action->setProperty(kDisabledForNoItemProperty, false);
        ApplyMenuRule(sub);
      }
    }
    if (auto* menu = qobject_cast<QMenu*>(watched)) ApplyMenuRule(menu);
  }
};

void InstallSharedWindowBehaviour() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new SharedWindowBehaviour(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallSharedWindowBehaviour)

void SetFormHelpContext(QWidget* form, int context) {
  SetFormHelpContext(form, HelpContextSource([context] { return context; }));
}

void SetFormHelpContext(QWidget* form, HelpContextSource context) {
  if (!form) return;
  if (HelpContextHolder* holder = HolderOf(form))
    holder->SetSource(std::move(context));
  else
    new HelpContextHolder(form, std::move(context));
}

int FormHelpContext(const QWidget* widget) {
  if (!widget) return 0;
  const HelpContextHolder* holder = HolderOf(widget->window());
  return holder ? holder->Context() : 0;
}

void KeepMnemonicsAsBuilt(QWidget* form) { form->setProperty(kMnemonicsAsBuiltProperty, true); }

void ResolveMnemonicClashes(QWidget* form) {
  if (!form || resolvingMnemonics || form->property(kMnemonicsAsBuiltProperty).toBool()) return;
  const bool wasResolving = std::exchange(resolvingMnemonics, true);
  const QList<QMenu*> menus = WindowMenus(form);
  const QList<QAction*> items = ShortcutItems(form, menus);
  QSet<QKeySequence> shortcuts;
  for (const QAction* item : items)
    for (const QKeySequence& key : BuiltShortcuts(item)) shortcuts.insert(key);
  YieldShortcuts(items, GiveLetters(MnemonicHolders(form), shortcuts));
  for (QMenu* menu : menus) GiveLetters(PopupHolders(menu), {});
  resolvingMnemonics = wasResolving;
}

bool MenuHasEnabledItem(const QMenu* menu) {
  if (!menu) return false;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator() && action->isEnabled()) return true;
  return false;
}

}  // namespace kv
