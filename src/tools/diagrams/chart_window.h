// What the six chart windows of the diagram tool share: the chart in its box, the display options,
// legend position, series colours, the text options button, metafile export, landscape printing,
// help and closing.
#pragma once

#include <QGroupBox>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"
#include "tools/diagrams/chart_view.h"

namespace kv {

// A box of radio buttons with an item index, as the chart windows' option groups are; the items fill
// `columns` columns from the top down.
class RadioGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroupBox(const QString& name, const QString& caption, const QStringList& items, int start, QWidget* parent,
                int columns = 1);
  int ItemIndex() const;
  void SetItemIndex(int index);  // without running the click handler
  // Chooses the item as a click does.
  void ClickItem(int index);

 signals:
  void Clicked(int index);

 private:
  QButtonGroup* group_;
};

// A shape that shows a colour and reports a mouse release on it.
class ColourShape : public QWidget {
  Q_OBJECT

 public:
  ColourShape(const QString& name, QWidget* parent);
  QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);

 signals:
  void Released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor colour_ = Qt::white;
};

// Answers the colour dialogs of the diagram windows: the chosen colour, or nothing when cancelled.
using ChartColourHook = std::function<std::optional<QColor>(const QColor& start)>;
ChartColourHook SetChartColourHook(ChartColourHook hook);
std::optional<QColor> PickChartColour(QWidget* parent, const QColor& start);

// Close margins and spacing, so the option boxes of a chart window stand beside the chart in its height.
void CompactChartBox(QGroupBox* box);

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  ChartWindow(const QString& objectName, const QString& caption, SeriesKind kind, int helpContext,
              QWidget* parent = nullptr);

  QAction* Item(const QString& name) const { return items_.Find(name); }
  SeriesKind Kind() const { return kind_; }
  int ChartSeriesCount() const { return int(Chart1->Model().series.size()); }

  void CheckBox2Click();
  void CheckBox5Click();
  void RadioGroup1Click();
  void ComboBox1Change();
  void Shape1MouseUp();
  void Btn_GraphClick();
  void Speichernwmf1Click();
  void Drucken1Click();
  void Hilfe1Click();

  ChartView* Chart1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;  // "&3D"
  QCheckBox* CheckBox5 = nullptr;  // "Values"
  QCheckBox* CheckBox7 = nullptr;  // "Legend"
  QCheckBox* CheckBox8 = nullptr;  // "Title"
  QCheckBox* CheckBox9 = nullptr;  // "Foot text"
  QCheckBox* CheckBox10 = nullptr;  // "Axes"
  RadioGroupBox* RadioGroup1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  ColourShape* Shape1 = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  // The column of option boxes, for the window's own boxes.
  QVBoxLayout* Options() const { return options_; }
  QGroupBox* OptionsBox() const { return optionsBox_; }
  // The series the colour list has selected.
  ChartSeries* SelectedSeries();
  void ShowSeriesColour();
  virtual void SeriesChosen() {}
  virtual int TreatedSeriesCount() const;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  SeriesKind kind_;
  int helpContext_;
  QVBoxLayout* options_ = nullptr;
  QGroupBox* optionsBox_ = nullptr;
  NamedActions items_{this};
};

}  // namespace kv
