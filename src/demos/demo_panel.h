// The floating panels that steer a running demonstration or topic mode of the graph window: window
// properties, the close step, Escape, "&Hide", the point dialogs, forwarding of control changes to the
// graph window and the small helpers the panels share.
#pragma once

#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "graph2d/graph_registries.h"
#include "platform/widget_declarations.h"

namespace kv {

class DemoPanel : public QWidget {
 public:
  // Demonstration panels end the demonstration when they close and close themselves on Escape; mode
  // panels close the graph window on Escape.
  enum class Kind { Demonstration, Mode };
  // Which graph-window handler the panel's controls reach.
  enum class Route { Mouse, Change };

  DemoPanel(const QString& windowClass, const QString& caption, Kind kind, Route route, QPoint at, QSize client);

  const QString& WindowClass() const { return windowClass_; }
  Kind PanelKind() const { return kind_; }
  QPoint DesignPosition() const { return at_; }

  // Hands a control change to the graph window's handler with the control as sender.
  void Forward(QObject* sender);
  // "&Hide": the graph window's "Show operation form" becomes enabled, the panel is hidden.
  void SpeedButton1Click();
  // "&Points"/"&Point": the point dialog, created once, shown modally.
  void PointsClick();
  // What the points button runs: PointsClick unless the panel does more around it.
  virtual void PointsButtonClick() { PointsClick(); }

  // Makes the panel a window of the graph window (tool window on top, no close box) and puts it at its
  // design position on the screen.
  void Adopt();
  // Run by the close step once the panel is gone from its variable.
  std::function<void()> forget;

  QFrame* Panel1 = nullptr;
  QPushButton* bsSkinSpeedButton2 = nullptr;  // "&Hide"
  QPushButton* bsSkinSpeedButton1 = nullptr;  // "&Points", where the panel has one

 protected:
  // Adds the points button with `caption` opening the dialog `dialogClass`.
  QPushButton* AddPointsButton(const QString& caption, const QString& dialogClass);
  // Controls of Panel1, laid out in its grid at (row, column); `changed` runs with the control on its
  // click or change.
  QGridLayout* Grid();
  QCheckBox* AddCheck(const char* name, const char* caption, bool checked, int row, int column,
                      std::function<void(QObject*)> changed);
  QRadioButton* AddRadio(const char* name, const char* caption, bool checked, int row, int column,
                         std::function<void(QObject*)> changed);
  QScrollBar* AddBar(const char* name, int minimum, int maximum, int position, int row, int column,
                     std::function<void(QObject*)> changed);
  QLabel* AddLabel(const char* name, const QString& text, int row, int column);
  // A bar row of Panel1 from (row, column): its caption, the bar and the label that shows its value.
  struct BarRow {
    const char* captionName;
    const char* caption;
    const char* barName;
    int minimum, maximum, position;
    const char* valueName;
    QString valueText = {};  // until the first change
  };
  void AddBarRow(const BarRow& spec, int row, int column, QLabel*& caption, QScrollBar*& bar, QLabel*& value,
                 const std::function<void(QObject*)>& changed);
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString windowClass_;
  Kind kind_;
  Route route_;
  QPoint at_;
  QString pointDialog_;
  QGridLayout* grid_ = nullptr;
};

// Cleared by a panel before it opens its point dialog; the dialog sets it when it is cancelled.
extern quint8 PointsDialogCancelled;

// fixed(v; decimals) with at most `digits` significant digits, in the locale's separator.
QString FixedLabel(double v, int decimals, int digits = 12);

// Writes DemoPointCount and the world points (entries 1 ..), and each point's pixel by the +5 rule.
void PresetDemoPoints(const QList<QPointF>& points);

// SlotNumbers := "0" and then `numbers` in their order.
void RebuildSlotNumbers(const QStringList& numbers);

// The point dialogs of the panels, by class; a panel's points button is disabled until its dialog is
// registered. The dialog is created once (a child of the graph window) and shown modally each time.
using PointDialogFactory = std::function<QDialog*()>;
void RegisterPointDialog(const QString& windowClass, PointDialogFactory create);
bool PointDialogRegistered(const QString& windowClass);
// The dialog made for that class, or null.
QDialog* PointDialog(const QString& windowClass);

// Registers a panel class with the graph window's panels and topic forms: created on the show step,
// shown at once at its design position.
template <class T>
void RegisterDemonstrationPanel(const QString& windowClass, QPointer<T>& variable) {
  RegisterPanelWindow(windowClass, PanelWindow{[&variable] {
                                                 if (variable) return;
                                                 variable = new T();
                                                 variable->setAttribute(Qt::WA_DeleteOnClose);
                                                 variable->forget = [&variable] { variable = nullptr; };
                                                 variable->Adopt();
                                                 variable->show();
                                               },
                                               [&variable]() -> QWidget* { return variable.data(); }});
  RegisterGraphTopicForm(windowClass, [&variable]() -> QWidget* { return variable.data(); });
}

}  // namespace kv
