/*
 * Runs a small state machine over three shared flags, RangeTrapActive, TrapRangeMarked and
 * SingleObjectTrap, which decide what a mouse release does to the object marks. The commands set
 * the flags and TrapRelease acts on them, so a command that has to take effect at once runs a
 * release itself through CommandRelease. With no Form2, captions and redraws are skipped while
 * flags and marks still change. Separately, the operation form button gathers panel names from the
 * current mode flags and shows their windows.
 */
#include "objects2d/mouse/object_trap.h"

#include <QAction>
#include <QScrollBar>
#include <QToolButton>
#include <vector>

#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/objects_panel.h"

namespace kv {

namespace {

const QString kMarkRange = QStringLiteral("Object snap - Mark range");
const QString kDismantleRange = QStringLiteral("Object snap - Dismantle range");
const QString kSingleOn = QStringLiteral("Turn on single object snap");
const QString kSingleOff = QStringLiteral("Turn off single object snap");

void SetCaption(const char* item, const QString& text) {
  if (!Form2) return;
  if (QAction* action = Form2->Item(QLatin1StringView(item))) action->setText(text);
}
void SetTrapHint(const QString& text) {
  if (!Form2) return;
  if (QToolButton* button = Form2->Button(QStringLiteral("Btn_Fang"))) button->setToolTip(text);
}
// Each name is tried both as a menu action and as a tool button, so Btn_Fang can stand in one list
// with the menu items; a name found as neither is passed over.
void SetTrapItemsEnabled(std::initializer_list<const char*> names, bool enabled) {
  if (!Form2) return;
  for (const char* name : names) {
    if (QAction* action = Form2->Item(QLatin1StringView(name))) action->setEnabled(enabled);
    if (QToolButton* button = Form2->Button(QLatin1StringView(name))) button->setEnabled(enabled);
  }
}
void SetRangeTexts(const QString& text) {
  SetCaption("M_Objektfangbereich", text);
  SetCaption("P_Objektfangbereich", text);
  SetTrapHint(text);
}

void RefreshTrapPicture() {
  if (!Form2) return;
  MausOperation(Form2->Pb_PaintBox2);
  PresentLayers();
}

// The release the trap commands run: a left release at (0, 0) that always ends the grip drag first.
void CommandRelease() {
  FinishHeldGrips();
  TrapRelease();
}

// Ties a topic mode's flag to its panel. The flag is held by address and read at each call of
// OperationFormPanels, so the table follows mode changes without being rebuilt.
struct TopicPanel {
  quint8* flag;
  const char* panel;
};
const TopicPanel kTopicPanels[] = {
    {&LinearCombinationMode, kLinearCombinationPanel.windowClass},
    {&TangentCotangentMode, kTangentCotangentPanel.windowClass},
    {&StraightLinesVectorsMode, kLineVectorsPanel.windowClass},
    {&LineSlopeMode, kLineSlopePanel.windowClass},
};

}  // namespace

void EndRubberBand() { ZoomRectActive = 0; }

// When several flags are set, Armed wins over Single, and Single over Marked.
TrapState CurrentTrapState() {
  if (RangeTrapActive) return TrapState::Armed;
  if (SingleObjectTrap) return TrapState::Single;
  if (TrapRangeMarked) return TrapState::Marked;
  return TrapState::Idle;
}

QRectF TrapRangeWorld() {
  const double left = GripWorldX(RubberBandX1 - 45), right = GripWorldX(RubberBandX2 - 45);
  const double top = GripWorldY(RubberBandY1), bottom = GripWorldY(RubberBandY2);
  // QRectF takes its first corner as the top, so top() holds the smaller world y: edges at y = 3
  // and y = -2 give top() = -2 and bottom() = 3. The comparisons in MarkObjectsInRange rely on
  // this orientation.
  return QRectF(QPointF(std::min(left, right), std::min(bottom, top)),
                QPointF(std::max(left, right), std::max(bottom, top)));
}

void MarkObjectsInRange() {
  const QRectF range = TrapRangeWorld();
  std::vector<QPointF> points;
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    const auto& test = Capabilities(kind).trapPoints;
    if (!test) continue;
    KindStore& store = Store(kind);
    // The bound high is inclusive, so -1 visits nothing; the size test stops the loop at the
    // vector's end if high lies beyond it.
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i) {
      ObjectRecord& r = store.objects[size_t(i)];
      // One vector serves all objects; emptying it keeps the points of the previous object from
      // marking this one.
      points.clear();
      test(r, points);
      for (const QPointF& p : points) {
        if (p.x() >= range.left() && p.x() <= range.right() && p.y() >= range.top() && p.y() <= range.bottom()) {
          SetMarked(r, true);
          break;
        }
      }
    }
  }
}

void ClearObjectMarks() {
  for (KindStore& store : ObjectStores)
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i) SetMarked(store.objects[size_t(i)], false);
}

// An armed release skips the first block, marks, and turns RangeTrapActive/TrapRangeMarked from
// 1/0 into 0/1. The next release, with SingleObjectTrap off, clears the marks and zeroes
// TrapRangeMarked in the first block, so the second block finds nothing left to do. With only
// SingleObjectTrap set, no flag changes and marks add up from release to release.
void TrapRelease() {
  if (!RangeTrapActive) {
    SetRangeTexts(kMarkRange);
    SetTrapItemsEnabled({"M_Objektfang2", "P_Objektfang2"}, true);
    if (SingleObjectTrap) {
      MarkObjectsInRange();
      RefreshTrapPicture();
    } else if (TrapRangeMarked) {
      ClearObjectMarks();
      RefreshTrapPicture();
      SingleObjectTrap = 0;
      TrapRangeMarked = 0;
    }
  }
  if (RangeTrapActive) {
    SetRangeTexts(kDismantleRange);
    // The single trap's items stay disabled while a range is marked; the next release that is not
    // armed enables them again.
    SetTrapItemsEnabled({"M_Objektfang2", "P_Objektfang2"}, false);
    MarkObjectsInRange();
    RefreshTrapPicture();
    TrapRangeMarked = 1;
    RangeTrapActive = 0;
  } else if (TrapRangeMarked) {
    ClearObjectMarks();
    RefreshTrapPicture();
    TrapRangeMarked = 0;
  }
}

void MouseUnitClose() {}

void M_ObjektfangbereichClick() {
  RangeTrapActive = 1;
  if (!TrapRangeMarked) return;
  // Must be 0 before CommandRelease, or TrapRelease would take the armed path and mark the
  // rectangle again instead of dismantling it.
  RangeTrapActive = 0;
  ClearObjectMarks();
  CommandRelease();
}

void P_ObjektfangbereichClick() {
  ClearGripSelection();
  M_ObjektfangbereichClick();
}

void M_Objektfang2Click() {
  if (SingleObjectTrap) {
    SetCaption("M_Objektfang2", kSingleOn);
    SetCaption("P_Objektfang2", kSingleOn);
    SetTrapHint(kSingleOn);
    SetTrapItemsEnabled({"M_Objektfangbereich", "Btn_Fang", "P_Objektfangbereich"}, true);
    SingleObjectTrap = 0;
    // Set only so that the release below takes its clearing path: with SingleObjectTrap already 0,
    // TrapRelease removes the collected marks, redraws and sets this flag back to 0.
    TrapRangeMarked = 1;
    CommandRelease();
    return;
  }
  SingleObjectTrap = 1;
  SetCaption("M_Objektfang2", kSingleOff);
  SetCaption("P_Objektfang2", kSingleOff);
  SetTrapHint(kSingleOff);
  SetTrapItemsEnabled({"M_Objektfangbereich", "Btn_Fang", "P_Objektfangbereich"}, false);
}

void P_Objektfang2Click() {
  ClearGripSelection();
  M_Objektfang2Click();
}

// The toolbox comes first, then at most one demonstration panel, the first table row matching
// DemoNumber, then the panel of each topic mode that is on. The modes are tested independently, so
// several names can come back.
QStringList OperationFormPanels() {
  QStringList panels;
  if (ConstructionMode) panels << kObjectsPanel.ClassName();
  for (const PanelRow& row : PanelTable()) {
    if (row.group == PanelGroup::Demonstration && DemonstrationRunning() && row.demoNumber == DemoNumber) {
      panels << row.windowClass;
      break;
    }
  }
  for (const TopicPanel& topic : kTopicPanels)
    if (*topic.flag) panels << QLatin1StringView(topic.panel);
  return panels;
}

void Btn_OperationsformularClick() {
  for (const QString& panel : OperationFormPanels()) {
    if (panel == kObjectsPanel.ClassName()) DemoActive = 1;
    if (Form2)
      if (QToolButton* button = Form2->Button(QStringLiteral("Btn_Operationsformular"))) button->setEnabled(false);
    QWidget* window = PanelForm(panel);
    // A panel without a window is skipped and the remaining ones are still shown.
    if (!window) continue;
    if (panel == kObjectsPanel.ClassName()) PlaceObjectToolbox(window);
    window->show();
  }
}

void InstallObjectTrapCommands() {
  GraphSteps().MouseUnitClose = MouseUnitClose;
  RegisterGraphCommand(QStringLiteral("M_ObjektfangbereichClick"), [](QObject*) { M_ObjektfangbereichClick(); });
  RegisterGraphCommand(QStringLiteral("P_ObjektfangbereichClick"), [](QObject*) { P_ObjektfangbereichClick(); });
  RegisterGraphCommand(QStringLiteral("M_Objektfang2Click"), [](QObject*) { M_Objektfang2Click(); });
  RegisterGraphCommand(QStringLiteral("P_Objektfang2Click"), [](QObject*) { P_Objektfang2Click(); });
  RegisterGraphCommand(
      QStringLiteral("Btn_OperationsformularClick"), [](QObject*) { Btn_OperationsformularClick(); },
      [] {
        // True as soon as one of the current panels has a registered window; with no mode on, the
        // list is empty and the answer is false.
        for (const QString& panel : OperationFormPanels())
          if (PanelWindowRegistered(panel)) return true;
        return false;
      });
}

}  // namespace kv
