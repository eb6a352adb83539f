/*
 * Prepares the context menu of an object and carries out its items. When the menu opens, the
 * picked object is looked up, a view of captions and visible items is worked out without touching
 * the menu, and the view is then applied to the actions. One click handler serves the items and
 * tells them apart by the object name of the sender. Actions that change an object also clear the
 * grip selection and refresh the graph. Picked objects are passed on as kind and index, and the
 * index is checked against the store before a record is read.
 */
#include "objects2d/operations/object_popup.h"

#include <QAction>
#include <array>

#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_deletion.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "objects2d/operations/popup_operations.h"
#include "objects2d/operations/transformation_windows.h"

namespace kv {

// These three values carry the request to the analysis window. AnalyseObjectAt sets them before it
// opens that window.
QString AnalysisKind;
qint32 AnalysisIndex = 0;
quint8 AnalysisDetailed = 0;

namespace {

// Registered once at program start; a state reset then clears the object chosen for analysis.
[[maybe_unused]] const bool kAnalysisReset = RegisterStateReset([] {
  AnalysisKind.clear();
  AnalysisIndex = 0;
  AnalysisDetailed = 0;
});

// Every named item of the menu that the opening shows or hides.
const QStringList& PopupItems() {
  // PopupViewFor starts with each of these hidden. An item missing here would keep its visibility
  // from the previous opening whenever nothing is picked.
  static const QStringList items = {"PopMenu1",      "PopMenu2",  "PopMenu4",  "PopMenu24", "PopMenu5",
                                    "PopMenu6",      "PopMenu9",  "PopMenu27", "PopMenu10", "PopMenu11",
                                    "PopMenu12",     "PopMenu13", "PopMenu14", "PopMenu15", "PopMenu16",
                                    "PopMenu17",     "PopMenu18", "PopMenu21", "PopMenu22", "P_Objektfangbereich",
                                    "P_Objektfang2", "PopMenu26"};
  return items;
}

// The place matters: entry m belongs to PlaneMap(m + 1), so "PopMenu11" stands for value 1 and
// "PopMenu18" for value 8.
const QString kMapItems[kPlaneMapCount] = {"PopMenu11", "PopMenu12", "PopMenu13", "PopMenu14",
                              "PopMenu15", "PopMenu16", "PopMenu17", "PopMenu18"};

// Returns null if the index is not in use. The pointer leads into the store, so fetch it again
// after anything that adds or deletes objects.
ObjectRecord* PopupRecord(Kind kind, qint32 index) {
  KindStore& store = Store(kind);
  return store.Used(index) ? &store.objects[size_t(index)] : nullptr;
}

// Null while there is no graph window; callers test the result before using it.
QAction* GraphItem(const QString& name) { return Form2 ? Form2->Item(name) : nullptr; }

void UpdateObjectCommandsForLast() {
  // The argument is the position of the last object, so four objects give 3 and an empty list
  // gives -1.
  if (GraphSteps().UpdateObjectCommands) GraphSteps().UpdateObjectCommands(int(ObjectList.size()) - 1);
}

// For these four kinds the item for coordinate values depends on AllCoordinatesShown alone. Other
// kinds follow the trap settings and block membership.
bool ShowsCoordinatesAlways(Kind kind) {
  return kind == Kind::GHE || kind == Kind::GVE || kind == Kind::BHO || kind == Kind::BVE;
}

}  // namespace

// Supplies the captions of a kind and whether it can be analysed and moved.
const PopupKindRow& PopupRow(Kind kind) {
  // Rows are found by position, and the kind inside a row is not compared. The order must
  // therefore match KindIndex: a swapped row would give another kind's captions, and a missing one
  // at the end would leave an empty row without a compile error.
  static const std::array<PopupKindRow, kKindCount> rows = {{
      {Kind::PLY, "New Polygon", "Hide polygon", "Delete polygon", true, true},
      {Kind::PUF, "New series of points", "Hide series of points", "Delete series of points", true, true},
      {Kind::PKT, "New point", "Hide points", "Delete point", true, true},
      {Kind::TEE, "New text", "Hide text", "Delete text", false, false},
      {Kind::TME, "New text lines", "Hide text lines", "Delete text lines", false, false},
      {Kind::POL, "New polyline", "Hide polyline", "Delete polyline", true, true},
      {Kind::LFO, "New series of lines", "Hide series of lines", "Delete series of lines", true, true},
      {Kind::PFO, "New series of arrows", "Hide series of arrows", "Delete series of arrows", true, true},
      {Kind::GSE, "New line", "Hide line", "Delete line", true, true},
      {Kind::STR, "New line segment", "Hide line segment", "Delete line segment", true, true},
      {Kind::GPE, "New straight line in 2P-form", "Hide straight line in 2P-form", "Delete straight line in 2P-form",
       false, false},
      {Kind::GTE, "New straight line in slope form", "Hide straight line in slope form",
       "Delete straight line in slope form", false, false},
      {Kind::BHO, "New horizontal range", "Hide horizontal range", "Delete horizontal range", false, true},
      {Kind::GHE, "New horizontal line", "Hide horizontal line", "Delete horizontal line", false, true},
      {Kind::GVE, "New vertical line", "Hide vertical line", "Delete vertical line", false, true},
      {Kind::BVE, "New vertical range", "Hide vertical range", "Delete vertical range", false, true},
      {Kind::PFD, "New double arrow", "Hide double arrow", "Delete double arrow", true, true},
      {Kind::PFE, "New arrow", "Hide arrow", "Delete arrow", true, true},
      {Kind::KRE, "New circle", "Hide circle", "Delete circle", true, true},
      {Kind::VIE, "New polygon", "Hide polygon", "Delete polygon", true, true},
      {Kind::REC, "New rectangle", "Hide rectangle", "Delete rectangle", true, true},
      {Kind::ELL, "New ellipse", "Hide ellipse", "Delete ellipse", true, true},
      {Kind::DRE, "New triangle", "Hide triangle", "Delete triangle", true, true},
      {Kind::KKO, "New circle in coordinate form", "Hide circle in coordinate form", "Delete circle in coordinate form",
       true, true},
      {Kind::KDP, "New circle in 3P-form", "Hide circle in 3P-form", "Delete circle in 3P-form", true, true},
      {Kind::KRV, "New circle in vector form", "Hide circle in vector form", "Delete circle in vector form", true, true},
      {Kind::KRS, "New circle segment", "Hide circle segment", "Delete circle segment", true, true},
      {Kind::KRA, "New circle sector", "Hide circle sector", "Delete circle sector", true, true},
      {Kind::KRB, "New circle arc", "Hide circle arc", "Delete circle arc", true, true},
  }};
  return rows[size_t(KindIndex(kind))];
}

// Connects the items for new objects with their handlers. The opening uses the table to enable
// items, and the click handler uses it to run them, so a new entry needs only one row here.
const QList<PopupCreateRow>& PopupCreateTable() {
  static const QList<PopupCreateRow> rows = {
      {"M_Objekt1", "M1Click", Kind::GPE},         {"M_Objekt3", "M3Click", Kind::GHE},
      {"M_Objekt4", "M4Click", Kind::GVE},         {"M_Objekt5", "M6Click", Kind::GSE},
      {"M_Objekt6", "M7Click", Kind::STR},         {"M_Objekt7", "M9Click", Kind::REC},
      {"M_Objekt8", "M10Click", Kind::DRE},        {"M_Objekt10", "M13Click", Kind::KRV},
      {"M_Objekt11", "M14Click", Kind::KDP},       {"M_Objekt12", "M15Click", Kind::KRE},
      {"M_Objekt15", "M19Click", Kind::KRS},       {"M_Objekt16", "M20Click", Kind::KRB},
      {"M_Objekt17", "M22Click", Kind::ELL},       {"M_Objekt21", "Linienfolge1Click", Kind::LFO},
      {"M_Objekt18", "M23Click", Kind::PKT},       {"M_Objekt19", "M25Click", Kind::PFE},
      {"M_Objekt20", "M26Click", Kind::PFD},       {"M_Objekt22", "Polylinie2Click", Kind::POL},
      {"M_Objekt23", "Polygon3Click", Kind::PLY},  {"M_Objekt28", "Textzeile2Click", Kind::TEE},
      {"M_Objekt29", "Textfeld2Click", Kind::TME},
  };
  return rows;
}

// Searches by kind, so the order of the rows is free. Kind::KRE gives "M15Click", a name that the
// creation commands register. A kind without a row gives an empty string.
QString CreationHandler(Kind kind) {
  struct Row {
    Kind kind;
    const char* handler;
  };
  static const Row rows[] = {
      {Kind::PLY, "Polygon3Click"},
      {Kind::PUF, "Serieofpoints1Click"},
      {Kind::PKT, "M23Click"},
      {Kind::TEE, "Textzeile2Click"},
      {Kind::TME, "Textfeld2Click"},
      {Kind::POL, "Polylinie2Click"},
      {Kind::LFO, "Linienfolge1Click"},
      {Kind::PFO, "M_PfeilfolgeClick"},
      {Kind::GSE, "M6Click"},
      {Kind::STR, "M7Click"},
      {Kind::GPE, "M1Click"},
      {Kind::GTE, "M2Click"},
      {Kind::BHO, "HorizontalRange1Click"},
      {Kind::GHE, "M3Click"},
      {Kind::GVE, "M4Click"},
      {Kind::BVE, "Verticalrange1Click"},
      {Kind::PFD, "M26Click"},
      {Kind::PFE, "M25Click"},
      {Kind::KRE, "M15Click"},
      {Kind::VIE, "Regularpolygon1Click"},
      {Kind::REC, "M9Click"},
      {Kind::ELL, "M22Click"},
      {Kind::DRE, "M10Click"},
      {Kind::KKO, "N561Click"},
      {Kind::KDP, "M14Click"},
      {Kind::KRV, "M13Click"},
      {Kind::KRS, "M19Click"},
      {Kind::KRA, "x1Click"},
      {Kind::KRB, "M20Click"},
  };
  for (const Row& row : rows)
    if (row.kind == kind) return QString::fromLatin1(row.handler);
  return {};
}

// Works out the whole menu for one object without changing any action, so the result depends only
// on the arguments and the shared state it reads.
PopupView PopupViewFor(bool picked, Kind kind, qint32 index) {
  PopupView view;
  for (const QString& item : PopupItems()) view.visible.insert(item, false);
  const ObjectRecord* r = picked ? PopupRecord(kind, index) : nullptr;
  // Nothing picked, or an index no longer in use, leaves every item hidden and sets no caption.
  if (!r) return view;
  const PopupKindRow& row = PopupRow(kind);
  view.text.insert("PopMenu4", row.newCaption);
  view.text.insert("PopMenu5", row.hideCaption);
  view.text.insert("PopMenu6", row.deleteCaption);
  // The caption names what a click would do, so it is the opposite of the present state.
  const bool coords = r->ByteAt(r->Layout().stateFlags) != 0;
  view.text.insert("PopMenu9",
                   coords ? QStringLiteral("Hide coordinate values") : QStringLiteral("Show coordinate values"));
  for (const char* item : {"PopMenu1", "PopMenu4", "PopMenu24", "PopMenu5", "PopMenu6", "PopMenu27",
                           "P_Objektfangbereich", "P_Objektfang2"})
    view.visible[item] = true;
  view.visible["PopMenu2"] = row.analysis;
  view.visible["PopMenu10"] = row.moves;
  const quint8 allowed = AllowedMaps(kind);
  // A transformation shows only if the kind can be moved and its mask permits the map. Whether a
  // window is registered for it decides only if it is enabled.
  for (int m = 0; m < kPlaneMapCount; ++m) view.visible[kMapItems[m]] = row.moves && MapAllowed(allowed, PlaneMap(m + 1));
  // Changing the drawing order needs at least two objects.
  view.visible["PopMenu21"] = view.visible["PopMenu22"] = ObjectList.size() >= 2;
  const bool inBlock = IsInBlock(*r);
  // For the axis-parallel kinds the item shows while AllCoordinatesShown is 0. For the others, one
  // active trap setting or membership in a block is enough to hide it.
  view.visible["PopMenu9"] =
      ShowsCoordinatesAlways(kind) ? AllCoordinatesShown == 0 : !(SingleObjectTrap || TrapRangeMarked || inBlock);
  view.visible["PopMenu26"] = inBlock;
  if (inBlock) {
    // A block called "A" gives "Extract Block [ A ]"; without a name the brackets are dropped.
    const QString name = BlockNameOf(*r);
    view.text.insert("PopMenu26", name.isEmpty() ? QStringLiteral("Extract Block") : "Extract Block [ " + name + " ]");
  }
  return view;
}

void EditObjectAt(Kind kind, qint32 index) { OpenObjectDialogForEdit(ObjectKey(kind, index), EditCaller::GraphWindow); }

// The request is stored first, because the window is opened by its class name alone and gets no
// object passed.
void AnalyseObjectAt(Kind kind, qint32 index) {
  AnalysisDetailed = 1;
  AnalysisKind = KindCode(kind);
  AnalysisIndex = index;
  ShowObjectManagementWindow(kObjects2dNumericalAnalysisView.ClassName());
}

// Uses the same registered command as the graph window's own menu, so both open the dialog in the
// same way.
void CreateObjectOfKind(Kind kind) { RunGraphCommand(CreationHandler(kind), nullptr); }

void HideObjectAt(Kind kind, qint32 index) {
  DialogCancelled = 0;
  // Hides only an object that exists and is still listed. The refresh below runs in either case.
  if (PopupRecord(kind, index) && ObjectList.contains(ObjectKey(kind, index))) HideListedObject(kind, index);
  UpdateObjectCommandsForLast();
  ClearGripSelection();
  MausOperation(nullptr);
}

// Deletes one object and brings commands, grips and graph up to date. An index not in use returns
// before anything is marked as changed.
void DeleteObjectAt(Kind kind, qint32 index) {
  if (!PopupRecord(kind, index)) return;
  ObjectsChanged = 1;
  DeleteObject(kind, index);
  ListDeleteMode = 0;
  // Undo is switched off after a deletion.
  EnableCommandPair("Btn_letzte_OP", "M_Letzte_OP", false);
  ObjektHolenDeaktivieren();
  UpdateObjectCommandsForLast();
  // Skipped for an empty construction, where there is no last object.
  if (!ObjectList.isEmpty()) SetMappedObjectCommands();
  ClearGripSelection();
  MausOperation(nullptr);
}

// Runs each time the menu opens. It applies the view first, then sets which items are enabled from
// the dialogs, windows and commands registered at that moment.
void PopupMenu1Popup(QObject*) {
  Kind kind = Kind::PLY;
  qint32 index = -1;
  const bool picked = PickedPopupObject(&kind, &index);
  const PopupView view = PopupViewFor(picked, kind, index);
  // An item that the graph window does not have is passed over.
  for (auto it = view.visible.cbegin(); it != view.visible.cend(); ++it)
    if (QAction* a = GraphItem(it.key())) a->setVisible(it.value());
  for (auto it = view.text.cbegin(); it != view.text.cend(); ++it)
    if (QAction* a = GraphItem(it.key())) a->setText(it.value());
  if (!picked) return;
  auto enable = [](const QString& item, bool on) {
    if (QAction* a = GraphItem(item)) a->setEnabled(on);
  };
  enable("PopMenu1", ObjectDialogRegistered(kind));
  enable("PopMenu2", ObjectManagementWindowRegistered(kObjects2dNumericalAnalysisView.ClassName()));
  enable("PopMenu4", GraphCommandAvailable(CreationHandler(kind)));
  bool anyMap = false;
  for (int m = 0; m < kPlaneMapCount; ++m) {
    // The map must be allowed for the kind and its window registered; the item may be visible and
    // still disabled.
    const bool on = MapAllowed(AllowedMaps(kind), PlaneMap(m + 1)) && TransformationWindowRegistered(PlaneMap(m + 1));
    enable(kMapItems[m], on);
    anyMap = anyMap || on;
  }
  // The parent item is enabled as soon as one of the eight transformations is.
  enable("PopMenu10", anyMap);
  for (const PopupCreateRow& row : PopupCreateTable()) enable(row.item, GraphCommandAvailable(row.handler));
}

// Handles the clicks of the menu. Items for new objects run first and need no picked object; the
// others act only if the picked object still exists.
void PopMenu1Click(QObject* sender) {
  // Without a sender the name is empty and matches no item.
  const QString item = sender ? sender->objectName() : QString();
  const bool panels = ShowDemoPanels(false);
  for (const PopupCreateRow& row : PopupCreateTable())
    if (row.item == item) RunGraphCommand(row.handler, sender);
  ResetObjectOrder();
  Kind kind = Kind::PLY;
  qint32 index = -1;
  if (PickedPopupObject(&kind, &index) && PopupRecord(kind, index)) {
    if (item == "PopMenu1") {
      EditObjectAt(kind, index);
    } else if (item == "PopMenu2") {
      AnalyseObjectAt(kind, index);
    } else if (item == "PopMenu4") {
      CreateObjectOfKind(kind);
    } else if (item == "PopMenu5") {
      HideObjectAt(kind, index);
    } else if (item == "PopMenu6") {
      DeleteObjectAt(kind, index);
    } else if (item == "PopMenu21") {
      // Only the kind is noted here. The move itself follows below, after the grip selection has
      // been cleared.
      FrontKind = quint8(kind);
    } else if (item == "PopMenu22") {
      BackKind = quint8(kind);
    } else if (item == "PopMenu26") {
      // The record is certain to exist here, because the enclosing condition has just checked it.
      // The name leads to the whole block, so all its members are affected and not only the picked
      // one.
      DissolveGroup(BlockNameOf(*PopupRecord(kind, index)));
    } else if (kind != Kind::TEE && kind != Kind::TME) {
      // "PopMenu13" matches at m = 2 and opens the window for map 3. The two text kinds are kept
      // out by the condition above.
      for (int m = 0; m < kPlaneMapCount; ++m)
        if (item == kMapItems[m]) OpenTransformationForObject(KindCode(kind), index, quint8(m + 1));
    }
  }
  ClearGripSelection();
  if (item == "PopMenu21") BringObjectToFront();
  if (item == "PopMenu22") SendObjectToBack();
  // The other actions refresh the graph themselves where they need it, so this covers the change
  // of order and the dissolved block.
  if (FrontKind || BackKind || item == "PopMenu26") MausOperation(sender);
  if (panels) ShowDemoPanels(true);
}

// The names must match the handler names that the graph window uses for its menu. Both commands
// are registered without a test of availability.
void InstallObjectPopup() {
  RegisterGraphCommand("PopupMenu1Popup", PopupMenu1Popup);
  RegisterGraphCommand("PopMenu1Click", PopMenu1Click);
}

}  // namespace kv
