/*
 * Builds the panels that consist of one scroll bar, its value label and a few check boxes, all
 * from one table row per window class. The constructor looks the row up, creates the controls in
 * grid order and connects them to Scr_RadiusChange, which forwards the sender and then refreshes
 * the label. A derived panel only has to pass its class name, and that class must have a row in
 * the table.
 */
#include "demos/radius_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"

namespace kv {

namespace {

const RadiusPanelBox kPoints{"Chb_Punkte", "Mark points", true};
const RadiusPanelBox kCoordinates{"Chb_Koord", "Coordinates", false};
const RadiusPanelBox kSides{"Chb_Seiten", "Sides", true};

// Ignores case and gives an empty caption when the table has no record for the class.
QString PanelCaption(const QString& windowClass) {
  for (const DemonstrationRecord& record : DemonstrationTable())
    if (record.panelClass.compare(windowClass, Qt::CaseInsensitive) == 0) return record.panelCaption;
  return QString();
}

}  // namespace

// The bar's range and start value are in tenths, and the last number of a row is the factor
// applied for the label. The list is static, so pointers from FindRadiusPanelRow stay valid.
const QList<RadiusPanelRow>& RadiusPanelRows() {
  static const QList<RadiusPanelRow> rows = {
      {kThalesPanel.windowClass, {408, 196}, {167, 227}, "Radius:", 30, 300, 80,
       {kPoints, {"Chb_Koord", "Show coordinates", false}}, "r = ", 1},
      {kPythagorasPanel.windowClass, {437, 180}, {175, 252}, "Line segment:", 30, 300, 50,
       {kPoints, kCoordinates, kSides}, "AB = ", 2},
      {kArbelosPanel.windowClass, {268, 172}, {175, 227}, "Radius:", 30, 300, 80,
       {kPoints, kCoordinates}, "r = ", 1},
      {kHeightFormulaPanel.windowClass, {306, 199}, {166, 251}, "Line segment:", 10, 300, 80,
       {kPoints, kCoordinates, kSides}, "AB = ", 2},
      {kEuclidPanel.windowClass, {304, 116}, {166, 251}, "Line segment:", 10, 300, 50,
       {kPoints, kCoordinates, kSides}, "AB = ", 2},
      {kArchimedesCirclesPanel.windowClass, {432, 170}, {167, 256}, "Line segment:", 10, 300, 80,
       {kPoints, kCoordinates, {"Chb_MP", "Centre points", true}}, "AB = ", 2},
      {kHippocratesLunePanel.windowClass, {393, 152}, {166, 235}, "Line segment:", 10, 300, 80,
       {kPoints, kCoordinates}, "AB = ", 2},
      {kInteriorAnglesPanel.windowClass, {327, 125}, {167, 236}, "Line segment:", 10, 300, 60,
       {kPoints, kCoordinates}, "AB = ", 2},
  };
  return rows;
}

const RadiusPanelRow* FindRadiusPanelRow(const QString& windowClass) {
  for (const RadiusPanelRow& row : RadiusPanelRows())
    if (windowClass.compare(QLatin1StringView(row.windowClass), Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

// The row is dereferenced in the initialiser list, so windowClass must be one that
// FindRadiusPanelRow finds.
RadiusPanel::RadiusPanel(const QString& windowClass)
    : DemoPanel(windowClass, PanelCaption(windowClass), Kind::Demonstration,
                Route::Mouse, FindRadiusPanelRow(windowClass)->at, FindRadiusPanelRow(windowClass)->client),
      row_(*FindRadiusPanelRow(windowClass)) {
  QGridLayout* grid = Grid();
  Label1 = new QLabel(QString::fromUtf8(row_.label1), Panel1);
  Label1->setObjectName("Label1");
  grid->addWidget(Label1, 0, 0);
  Scr_Radius = new QScrollBar(Qt::Horizontal, Panel1);
  Scr_Radius->setObjectName("Scr_Radius");
  Scr_Radius->setRange(row_.minimum, row_.maximum);
  Scr_Radius->setSingleStep(1);
  Scr_Radius->setPageStep(1);
  Scr_Radius->setValue(row_.start);
  Scr_Radius->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(Scr_Radius, 1, 0);
  Label2 = new QLabel(Panel1);
  Label2->setObjectName("Label2");
  // Reads the bar, so it has to come after the start value is set.
  Label2->setText(RadiusLabelText());
  grid->addWidget(Label2, 2, 0);
  int line = 3;
  for (const RadiusPanelBox& box : row_.boxes) {
    auto* check = new QCheckBox(QString::fromUtf8(box.caption), Panel1);
    check->setObjectName(QString::fromLatin1(box.name));
    check->setChecked(box.checked);
    grid->addWidget(check, line++, 0);
    // clicked is emitted for user action but not for setChecked, so ticking a box from code does
    // not forward anything.
    connect(check, &QCheckBox::clicked, this, [this, check] { Scr_RadiusChange(check); });
    Boxes << check;
  }
  grid->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), line++, 0);
  grid->addWidget(bsSkinSpeedButton2, line++, 0);
  // Connected last, so setting the range and start value above does not run the handler on a
  // half-built panel.
  connect(Scr_Radius, &QScrollBar::valueChanged, this, [this] { Scr_RadiusChange(Scr_Radius); });
}

// Returns null when this panel's row has no box of that name, as with Chb_Seiten on panels without
// sides.
QCheckBox* RadiusPanel::Box(const char* name) const {
  for (QCheckBox* box : Boxes)
    if (box->objectName() == QLatin1StringView(name)) return box;
  return nullptr;
}

QString RadiusPanel::RadiusLabelText() const {
  // With factor 2 and the bar at 50 the label shows 2 * 50 / 10 = 10 after its prefix; with factor
  // 1 and the bar at 80 it shows 8.
  return QString::fromUtf8(row_.prefix) + FixedLabel(row_.factor * Scr_Radius->value() / 10.0, 1);
}

void RadiusPanel::Scr_RadiusChange(QObject* sender) {
  Forward(sender);
  Label2->setText(RadiusLabelText());
}

}  // namespace kv
