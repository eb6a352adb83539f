// What the tool windows share: a menu bar with named items, the print and help commands, the status
// text, Escape to close and F1 for help, and list lines drawn with tab stops.
#pragma once

#include <QHash>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"

namespace kv {

class NumberWindowFrame : public QWidget {
  Q_OBJECT

 public:
  // `statusText` is written into the main window's status panel whenever the window paints; empty
  // leaves the panel alone. A help context of 0 leaves the help item without a command.
  NumberWindowFrame(const QString& objectName, const QString& caption, const QString& statusText,
                    int helpContext, QWidget* parent = nullptr);

  QAction* Item(const QString& name) const { return items_.Find(name); }
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

  void InZwischenablagekopieren1Click();
  void Fensterausdrucken1Click();
  void Hilfe1Click();

 protected:
  QMenu* AddMenu(const QString& name, const QString& caption);
  // An item of `menu`, or of the menu bar itself when `menu` is null.
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  // "&Print" with "Print preview" (when `preview` is given), "Copy to clipboard" and "Print window".
  void AddPrintMenu(std::function<void()> preview);
  // "&Help" and "&Close" on the menu bar.
  void AddHelpAndClose();
  // The layout the window's controls go into, under the menu bar.
  QVBoxLayout* Root() const { return root_; }
  // A new row at the foot of Root() with the help picture ("?", Image3) at the left; the buttons the
  // window adds after it stand at the right.
  QHBoxLayout* AddHelpPictureRow();
  // A push button named `name` at the end of `row`, running `run` when clicked.
  QPushButton* AddRowButton(QBoxLayout* row, const QString& name, const QString& caption, std::function<void()> run);

  // Escape closes the window unless this says no.
  virtual bool EscapeCloses() const { return true; }

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QVBoxLayout* root_;
  NamedActions items_{this};
  QString statusText_;
  int helpContext_;
};

// Draws each list line with its tab-separated parts at multiples of a tab stop given in dialog units
// (a quarter of the font's average character width); 0 uses 8 characters.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  explicit TabStopDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
  void SetTabStops(int dialogUnits) { tabStops_ = dialogUnits; }
  int TabStops() const { return tabStops_; }
  // Maps the shown text of a line (the Euler lines show phi for their "f").
  void SetTextMap(std::function<QString(const QString&)> map) { map_ = std::move(map); }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int StopPixels(const QFontMetrics& metrics) const;
  int tabStops_ = 0;
  std::function<QString(const QString&)> map_;
};

}  // namespace kv

namespace kv {

// One bit of the bit windows: a 33 by 33 cell in the form colour showing "0" or "1"; a click toggles
// it when the cell is clickable and reports the click.
class BitCell : public QWidget {
  Q_OBJECT

 public:
  BitCell(QWidget* parent, bool clickable);
  bool Value() const { return value_; }
  void SetValue(bool value);
  QString Text() const { return value_ ? QStringLiteral("1") : QStringLiteral("0"); }

 signals:
  void Toggled();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool clickable_;
  bool value_ = false;
};

// The two navy labels over a bit cell at (x, y): "2" and the raised exponent.
void AddBitWeightLabels(QWidget* parent, int x, int y, int exponent);

}  // namespace kv
