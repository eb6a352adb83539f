/*
 * Runs the graph window's commands for visibility, deletion and listing windows by writing bytes
 * into the object records and then refreshing commands or picture. InstallObjectVisibilityCommands
 * binds the handlers to their command names; the handlers open a listing or a registered window,
 * or call the store functions directly. Store functions reach records either through the keys of
 * ObjectList or by walking the stores. Mode flags and DialogCancelled are shared state between a
 * handler and the window it opens, so they are set before opening and read or cleared afterwards.
 */
#include "objects2d/operations/object_visibility_commands.h"

#include <QAction>
#include <QHash>
#include <QToolButton>

#include "core/messages.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/files/object_files.h"
#include "objects2d/listing/visible_objects_window.h"
#include "objects2d/model/object_command_state.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

// A function-local static, so the table exists at its first use, whatever the order in which
// registrations arrive. The enrolment runs once, right after the table is built.
QHash<QString, std::function<void()>>& ObjectManagementWindows() {
  static QHash<QString, std::function<void()>> table;
  [[maybe_unused]] static const bool enrolled = EnrolTable(table);
  return table;
}

// Null stands for an index not in use, and callers test for it. The pointer leads into the store's
// own container, so it must not be kept across a change of that container's size.
ObjectRecord* VisibleStoreRecord(Kind kind, qint32 index) {
  return Store(kind).Used(index) ? &Objects(kind)[size_t(index)] : nullptr;
}

quint8 IsHiddenRecord(const ObjectRecord& r) { return r.ByteAt(r.Layout().hidden); }
void SetHiddenByte(ObjectRecord& r, quint8 v) { r.SetByteAt(r.Layout().hidden, v); }
void SetAuxLinesByte(ObjectRecord& r, quint8 v) { r.SetByteAt(r.Layout().showAuxLines, v); }
// Dialog objects carry SourceIndex 0 too; only an image leads a relation line to its source.
bool IsImageOf(const ObjectRecord& r, qint32 source) {
  // A negative layout offset means that the kind has no such field, so its objects never count as
  // images. A record with isOriginal 0 and source index 3 is an image of object 3; with isOriginal
  // 1 it is not, whatever its source index.
  const qint32 original = r.Layout().isOriginal;
  return original >= 0 && r.ByteAt(original) == 0 && SourceIndexOf(r, -1) == source;
}

// Every object whose key in ObjectList is well formed, in list order.
template <class Visit>
void ForEachListedObject(Visit visit, bool backwards = false) {
  // The length is read once, so a visitor may change records but must not add or remove keys.
  // Backwards with three keys visits positions 2, 1, 0. A visitor returning true ends the walk.
  const qsizetype n = ObjectList.size();
  for (qsizetype step = 0; step < n; ++step) {
    const QString& key = ObjectList[backwards ? n - 1 - step : step];
    Kind kind;
    qint32 index;
    if (!ParseObjectKey(key, &kind, &index)) continue;
    if (ObjectRecord* r = VisibleStoreRecord(kind, index))
      if (visit(kind, index, *r)) return;
  }
}

void HideObjectRecord(Kind kind, ObjectRecord& r) {
  SetHiddenByte(r, 1);
  if (IsRelationLineKind(kind)) SetAuxLinesByte(r, 0);
}

void UpdateCommandsAfterChange() {
  // The hook is optional and receives the last position in ObjectList, which is -1 when the list
  // is empty.
  if (GraphSteps().UpdateObjectCommands) GraphSteps().UpdateObjectCommands(int(ObjectList.size()) - 1);
}

QObject* GraphPaintBoxSender() { return Form2 ? static_cast<QObject*>(Form2->Pb_PaintBox1) : nullptr; }

void RepaintObjectPicture() {
  if (Form2) MausOperation(GraphPaintBoxSender());
}

// The text of a toggle: the hint of its button and the caption of its menu item.
void SetVisibilityToggleText(const char* button, const char* item, const QString& text) {
  if (!Form2) return;
  if (QToolButton* b = Form2->Button(QString::fromLatin1(button))) b->setToolTip(text);
  if (QAction* a = Form2->Item(QString::fromLatin1(item))) a->setText(text);
}

// The frame of the commands that open a listing window in a mode: the mode flag is 1 while it runs and
// the follow-up runs only when it was not cancelled.
void WithObjectListing(quint8& mode, bool panels, const std::function<void()>& open,
                       const std::function<void()>& followUp) {
  // With `panels` false the panels are not touched at all. Otherwise the result of hiding them
  // decides whether they come back at the end.
  const bool panelShown = panels && ShowDemoPanels(false);
  mode = 1;
  // Cleared before opening, so a cancellation left from an earlier dialog cannot suppress this
  // follow-up. The mode flag is still 1 while the follow-up runs.
  DialogCancelled = 0;
  open();
  if (!DialogCancelled) followUp();
  mode = 0;
  if (panelShown) ShowDemoPanels(true);
}

// The follow-up of the delete commands.
void AfterObjectDeletion(bool groupDelete) {
  // Only the deletion from the object listing disables the last-operation pair here; the group
  // deletion leaves it as it is.
  if (!groupDelete) EnableCommandPair("Btn_letzte_OP", "M_Letzte_OP", false);
  ObjektHolenDeaktivieren();
  if (ObjectList.isEmpty()) {
    ApplyEmptyStoreState();
    if (groupDelete) SetMappedObjectCommands();
    UpdateGripScreenCoords();
    RepaintObjectPicture();
  } else {
    UpdateCommandsAfterChange();
    SetMappedObjectCommands();
  }
}

void Button8Click() { WithObjectListing(ListHideMode, true, RunObjectListing, UpdateCommandsAfterChange); }
void Button13Click() {
  // The same listing serves hiding and showing, so the hide flag must be down before the show flag
  // goes up.
  ListHideMode = 0;
  WithObjectListing(ListShowMode, false, RunObjectListing, UpdateCommandsAfterChange);
}
void Button1Click() {
  WithObjectListing(ListDeleteMode, true, RunObjectListing, [] { AfterObjectDeletion(false); });
}
void Button12Click() {
  WithObjectListing(
      ListHideMode, true, [] { ShowObjectManagementWindow(kObjectGroupsWindow.windowClass); }, UpdateCommandsAfterChange);
}
void Button16Click() {
  ListHideMode = 0;
  // Showing groups has no mode flag of its own. This local one only satisfies the frame, and the
  // group window finds ListHideMode at 0.
  quint8 none = 0;
  WithObjectListing(
      none, false, [] { ShowObjectManagementWindow(kObjectGroupsWindow.windowClass); }, UpdateCommandsAfterChange);
}
void Button2Click() {
  WithObjectListing(
      GroupDeleteMode, true, [] { ShowObjectManagementWindow(kObjectGroupsWindow.windowClass); }, [] { AfterObjectDeletion(true); });
}

void Button11Click() {
  if (AskCatalogMessage(200, {QStringLiteral("objects definitely")}, MsgConfirmation, MbYes | MbNo) == MrYes)
    ClearAllObjectsWith(true);
}

void Btn_BeschriftClick() {
  // The caption names what the next click will do, so it is chosen after the flag has flipped.
  LabelsVisible = !LabelsVisible;
  SetVisibilityToggleText("Btn_Beschrift", "M_Beschrift", LabelsVisible ? "Hide object label" : "Show object label");
  UpdateGripScreenCoords();
  RepaintObjectPicture();
}

void Btn_ReferenzClick() {
  QString text;
  // The flag is not flipped here: the two store functions set it themselves, and the caption
  // follows the branch taken.
  if (ReferencePointsHidden) {
    ShowAllReferencePoints();
    text = QStringLiteral("Hide reference points");
  } else {
    HideAllReferencePoints();
    text = QStringLiteral("Show reference points");
  }
  SetVisibilityToggleText("Btn_Referenz", "M_Referenz", text);
  UpdateGripScreenCoords();
  RepaintObjectPicture();
}

void Btn_HilfslinienClick() {
  // The button has two meanings. With AuxLinesVisible set it switches the bytes stored in the
  // objects, and AuxLinesOn and AuxLinesOff do their own repaint, hence the early return.
  // Otherwise it flips NewObjectsMarked and repaints here.
  if (AuxLinesVisible) {
    QString text;
    if (AuxLinesHidden) {
      AuxLinesOn();
      text = QStringLiteral("Hide auxiliary lines");
    } else {
      AuxLinesOff();
      text = QStringLiteral("Show auxiliary lines");
    }
    SetVisibilityToggleText("Btn_Hilfslinien", "M_Hilfslinien", text);
    return;
  }
  NewObjectsMarked = !NewObjectsMarked;
  SetVisibilityToggleText("Btn_Hilfslinien", "M_Hilfslinien",
                          NewObjectsMarked ? "Hide auxiliary lines" : "Show auxiliary lines");
  RepaintObjectPicture();
}

void M_AnalyseClick() {
  const bool panelShown = ShowDemoPanels(false);
  DialogCancelled = 0;
  ShowObjectManagementWindow(kPropertyAnalysisWindow.windowClass);
  if (!DialogCancelled) UpdateCommandsAfterChange();
  if (panelShown) ShowDemoPanels(true);
}

void M_Grupp_EigenClick() {
  const bool panelShown = ShowDemoPanels(false);
  // Tells the shared group window that it is opened for properties. It must return to 0 on the
  // cancelled path too, or the next group command would open with it still set.
  GroupPropertiesMode = 1;
  DialogCancelled = 0;
  ShowObjectManagementWindow(kObjectGroupsWindow.windowClass);
  if (!DialogCancelled) {
    UpdateGripScreenCoords();
    RepaintObjectPicture();
  }
  GroupPropertiesMode = 0;
  if (panelShown) ShowDemoPanels(true);
}

}  // namespace

void EnableCommandPair(const char* button, const char* item, bool enabled) {
  if (!Form2) return;
  if (QToolButton* b = Form2->Button(QString::fromLatin1(button))) b->setEnabled(enabled);
  if (QAction* a = Form2->Item(QString::fromLatin1(item))) a->setEnabled(enabled);
}

void SetMappedObjectCommands() {
  EnableCommandPair("Btn_Hilfslinien", "M_Hilfslinien", HasVisibleMappedObjects());
  EnableCommandPair("Btn_Referenz", "M_Referenz", HasReferencePointObjects());
}

// Kinds not listed count as relation line kinds, so a new kind without auxiliary lines has to be
// added here.
bool IsRelationLineKind(Kind kind) {
  switch (kind) {
    case Kind::GHE:
    case Kind::GVE:
    case Kind::GTE:
    case Kind::BHO:
    case Kind::BVE:
    case Kind::TEE:
    case Kind::TME: return false;
    default: return true;
  }
}

// Walks from the end and passes over objects already hidden, so repeated calls on A, B, C hide C,
// then B, then A.
void HideLastCreatedObject() {
  ForEachListedObject(
      [](Kind kind, qint32, ObjectRecord& r) {
        if (IsHiddenRecord(r)) return false;
        HideObjectRecord(kind, r);
        return true;
      },
      true);
  UpdateCommandsAfterChange();
}

void HideAllObjects() {
  ForEachListedObject([](Kind kind, qint32, ObjectRecord& r) {
    HideObjectRecord(kind, r);
    return false;
  });
  UpdateCommandsAfterChange();
}

// Takes the first hidden object in list order, not the one hidden most recently. After C and B of
// A, B, C were hidden from the end, B returns first and then C.
void ShowLastHiddenObject() {
  ForEachListedObject([](Kind kind, qint32 index, ObjectRecord& r) {
    if (!IsHiddenRecord(r)) return false;
    SetHiddenByte(r, 0);
    if (AuxLinesVisible && IsRelationLineKind(kind)) {
      const ObjectRecord* source = VisibleStoreRecord(kind, SourceIndexOf(r, -1));
      // The object's own lines return only if its source can be seen. Its images get theirs back
      // in the loop below, because their source has just become visible.
      if (source && !IsHiddenRecord(*source)) SetAuxLinesByte(r, 1);
      for (qint32 j = 0; j <= High(kind); ++j)
        if (ObjectRecord* image = VisibleStoreRecord(kind, j); image && IsImageOf(*image, index))
          SetAuxLinesByte(*image, 1);
    }
    return true;
  });
  UpdateCommandsAfterChange();
}

void ShowAllObjects() {
  ForEachListedObject([](Kind kind, qint32, ObjectRecord& r) {
    SetHiddenByte(r, 0);
    // No check of the source is needed, since no listed object stays hidden after this walk.
    if (AuxLinesVisible && IsRelationLineKind(kind)) SetAuxLinesByte(r, 1);
    return false;
  });
  UpdateCommandsAfterChange();
}

// Unlike HideAllObjects, this leaves the auxiliary line bytes alone while AuxLinesVisible is off,
// and otherwise also clears those of the object's images. Updating the commands is left to the
// caller.
void HideListedObject(Kind kind, qint32 index) {
  ObjectRecord* r = VisibleStoreRecord(kind, index);
  if (!r) return;
  SetHiddenByte(*r, 1);
  if (!AuxLinesVisible || !IsRelationLineKind(kind)) return;
  SetAuxLinesByte(*r, 0);
  for (qint32 j = 0; j <= High(kind); ++j)
    if (ObjectRecord* image = VisibleStoreRecord(kind, j); image && IsImageOf(*image, index))
      SetAuxLinesByte(*image, 0);
}

// The counterpart of HideListedObject: images regain their lines at once, the object itself only
// while its source is visible.
void ShowListedObject(Kind kind, qint32 index) {
  ObjectRecord* r = VisibleStoreRecord(kind, index);
  if (!r) return;
  SetHiddenByte(*r, 0);
  if (!AuxLinesVisible || !IsRelationLineKind(kind)) return;
  const ObjectRecord* source = VisibleStoreRecord(kind, SourceIndexOf(*r, -1));
  if (source && !IsHiddenRecord(*source)) SetAuxLinesByte(*r, 1);
  for (qint32 j = 0; j <= High(kind); ++j)
    if (ObjectRecord* image = VisibleStoreRecord(kind, j); image && IsImageOf(*image, index))
      SetAuxLinesByte(*image, 1);
}

namespace {

// The kinds of the reference-point switch; GPE and GTE keep their labels.
const KindOrder& ReferenceSwitchKinds() {
  static const KindOrder order =
      ParseKindOrder("KRE PFE STR GPE LFO GTE GSE REC DRE VIE KRV ELL PKT KRA KRS KDP KKO POL PFO PFD PLY PUF KRB");
  return order;
}

void SetReferencePoints(bool show) {
  static const char* const suffixes[6] = {"-RP", "-IP", "-GP1", "-GP2", "-SHP", "-DS"};
  for (Kind kind : ReferenceSwitchKinds()) {
    // These two kinds still get their flags switched below; only the label texts are skipped.
    const bool labelled = kind != Kind::GPE && kind != Kind::GTE;
    const QString prefix =
        QString::fromLatin1(Row(kind).labelPrefix.data(), qsizetype(Row(kind).labelPrefix.size())) + u'-';
    for (qint32 i = 0; i <= High(kind); ++i) {
      ObjectRecord* r = VisibleStoreRecord(kind, i);
      if (!r) continue;
      const qint32 flags = r->Layout().referenceFlags;
      // The five flags are consecutive bytes starting at the layout offset, and a negative offset
      // means the kind has none.
      for (int f = 0; f < 5 && flags >= 0; ++f) r->SetByteAt(flags + f, show ? 1 : 0);
      if (!labelled) continue;
      // With prefix P, source index 2 and object index 5, the first label becomes P-2\5-RP.
      // Switching off empties all six, so the texts are rebuilt from the current indexes each
      // time.
      for (int l = 0; l < 6; ++l)
        r->Labels()[size_t(l)] = show ? prefix + QString::number(SourceIndexOf(*r, -1)) + u'\\' + QString::number(i) +
                                            QLatin1StringView(suffixes[l])
                                      : QString();
    }
  }
}

}  // namespace

void ShowAllReferencePoints() {
  ReferencePointsHidden = 0;
  SetReferencePoints(true);
}

void HideAllReferencePoints() {
  ReferencePointsHidden = 1;
  SetReferencePoints(false);
}

// Walks the stores rather than ObjectList, so records without a key in the list are switched as
// well.
void AuxLinesOff() {
  AuxLinesHidden = 1;
  for (KindStore& store : ObjectStores)
    for (ObjectRecord& r : store.objects) SetAuxLinesByte(r, 0);
  if (!ObjectList.isEmpty()) RepaintObjectPicture();
}

void AuxLinesOn() {
  AuxLinesHidden = 0;
  for (KindStore& store : ObjectStores) {
    for (ObjectRecord& r : store.objects) {
      if (r.Layout().showAuxLines < 0) continue;
      // A source index left behind by a deletion may name no object any more.
      const qint32 source = SourceIndexOf(r, -1);
      // The order matters: the negative case must be ruled out before the cast to size_t, and both
      // limits before the element is read. With a high of 3, source 4 fails and the byte keeps its
      // value, as it does when the source is hidden.
      if (source >= 0 && source <= store.high && size_t(source) < store.objects.size() &&
          !IsHiddenRecord(store.objects[size_t(source)]))
        SetAuxLinesByte(r, 1);
    }
  }
  if (!ObjectList.isEmpty()) RepaintObjectPicture();
}

void ClearAllObjectsWith(bool resetCommands) {
  ClearObjectStores();
  // Without the reset only the stores are emptied; command states and the picture are then up to
  // the caller.
  if (!resetCommands) return;
  ObjektHolenDeaktivieren();
  ApplyEmptyStoreState();
  UpdateGripScreenCoords();
  RepaintObjectPicture();
}

// Registering a class again replaces its function, and an empty function removes the entry, so a
// stored entry can be called.
void RegisterObjectManagementWindow(const QString& windowClass, std::function<void()> showModal) {
  if (showModal)
    ObjectManagementWindows().insert(windowClass, std::move(showModal));
  else
    ObjectManagementWindows().remove(windowClass);
}

// An unknown class returns silently and leaves DialogCancelled as it was, so a handler that has
// just cleared it goes on to its follow-up.
void ShowObjectManagementWindow(const QString& windowClass) {
  const auto it = ObjectManagementWindows().constFind(windowClass);
  if (it != ObjectManagementWindows().constEnd() && *it) (*it)();
}

bool ObjectManagementWindowRegistered(const QString& windowClass) {
  return ObjectManagementWindows().contains(windowClass);
}

void InstallObjectVisibilityCommands() {
  auto bind = [](const char* handler, void (*run)(), std::function<bool()> available = {}) {
    // A command without a condition is registered through the shorter call instead of being handed
    // an empty function.
    if (available)
      RegisterGraphCommand(
          QString::fromLatin1(handler), [run](QObject*) { run(); }, std::move(available));
    else
      RegisterGraphCommand(QString::fromLatin1(handler), [run](QObject*) { run(); });
  };
  auto window = [](const char* cls) {
    // The lookup runs whenever the condition is queried, so a window registered after this
    // installation still counts. Only the pointer is captured, so the class name must outlive the
    // registration.
    return [cls] { return ObjectManagementWindowRegistered(QString::fromLatin1(cls)); };
  };
  bind("Button8Click", Button8Click);
  bind("Button9Click", HideLastCreatedObject);
  bind("Button10Click", HideAllObjects);
  bind("Button12Click", Button12Click, window(kObjectGroupsWindow.windowClass));
  bind("Button13Click", Button13Click);
  bind("Button14Click", ShowLastHiddenObject);
  bind("Button15Click", ShowAllObjects);
  bind("Button16Click", Button16Click, window(kObjectGroupsWindow.windowClass));
  bind("Button1Click", Button1Click);
  bind("Button2Click", Button2Click, window(kObjectGroupsWindow.windowClass));
  bind("Button11Click", Button11Click);
  bind("Btn_BeschriftClick", Btn_BeschriftClick);
  bind("Btn_ReferenzClick", Btn_ReferenzClick);
  bind("Btn_HilfslinienClick", Btn_HilfslinienClick);
  bind("M_AnalyseClick", M_AnalyseClick, window(kPropertyAnalysisWindow.windowClass));
  bind("M_Grupp_EigenClick", M_Grupp_EigenClick, window(kObjectGroupsWindow.windowClass));
}

}  // namespace kv
