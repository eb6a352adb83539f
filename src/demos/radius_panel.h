// The theorem panels with one Scr_Radius bar: the radius or the segment AB of the figure, two or three
// check boxes, the value label and "&Point".
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QScrollBar>

#include "demos/demo_panel.h"

namespace kv {

struct RadiusPanelBox {
  const char* name;
  const char* caption;
  bool checked;
};

// The layout of one panel; its caption and demonstration are those of the record naming its class.
struct RadiusPanelRow {
  const char* windowClass;
  QPoint at;
  QSize client;
  const char* label1;
  int minimum, maximum, start;
  QList<RadiusPanelBox> boxes;
  const char* prefix;  // of Label2
  int factor;          // Label2 shows factor x position / 10
};
const QList<RadiusPanelRow>& RadiusPanelRows();
const RadiusPanelRow* FindRadiusPanelRow(const QString& windowClass);

class RadiusPanel : public DemoPanel {
 public:
  explicit RadiusPanel(const QString& windowClass);

  // Every control: the graph window redraws, then Label2 follows the bar.
  void Scr_RadiusChange(QObject* sender);
  QString RadiusLabelText() const;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QScrollBar* Scr_Radius = nullptr;
  QList<QCheckBox*> Boxes;
  QCheckBox* Box(const char* name) const;

 private:
  const RadiusPanelRow& row_;
};

}  // namespace kv
