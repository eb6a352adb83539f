/*
 * Frees the members of a block and switches coordinate values on or off, for one stored object or
 * for the whole graph. The menu handlers change the model through the toggle functions, then
 * adjust the menu and hand the sender to MausOperation. A global switch and one byte per object
 * work together: turning the global switch on zeroes the bytes, so no individual choice survives
 * it. InstallPopupOperations ties the two handlers to their command names.
 */
#include "objects2d/operations/popup_operations.h"

#include <QAction>

#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grips.h"

namespace kv {

namespace {

ObjectRecord* StoredRecord(Kind kind, qint32 index) {
  KindStore& store = Store(kind);
  return store.Used(index) ? &store.objects[size_t(index)] : nullptr;
}

void ShowGraphItem(const char* name, bool visible) {
  if (!Form2) return;
  if (QAction* item = Form2->Item(name)) item->setVisible(visible);
}

void CaptionGraphItem(const char* name, const QString& text) {
  if (!Form2) return;
  if (QAction* item = Form2->Item(name)) item->setText(text);
}

}  // namespace

bool DissolveGroup(const QString& blockName) {
  for (const QString& key : BlockMemberKeys({blockName})) {
    Kind kind;
    qint32 index;
    ObjectRecord* r = ParseObjectKey(key, &kind, &index) ? StoredRecord(kind, index) : nullptr;
    // Record types without a membership block have a negative offset here; skipping them keeps the
    // writes inside the record.
    if (!r || r->Layout().blockMembership < 0) continue;
    r->SetByteAt(r->Layout().blockMembership, 0);
    r->SetText(BlockMembershipBlock(quint32(r->Layout().blockMembership)).BlockName, QString());
    ObjectsChanged = 1;
  }
  // Looks at all blocks, not just the dissolved one, so the menu stays while another block has
  // members.
  if (!HasNoBlockMembers()) return true;
  ShowGraphItem("M_Optionen", false);
  return false;
}

bool ToggleAllCoordinates() {
  if (AllCoordinatesShown) {
    AllCoordinatesShown = 0;
    return false;
  }
  for (int k = 0; k < kKindCount; ++k) {
    KindStore& store = ObjectStores[size_t(k)];
    // `high` is itself a valid index, hence <=; the size test stops the loop if the vector is
    // shorter.
    for (qint32 n = 0; n <= store.high && size_t(n) < store.objects.size(); ++n) {
      ObjectRecord& r = store.objects[size_t(n)];
      r.SetByteAt(r.Layout().stateFlags, 0);
    }
  }
  AllCoordinatesShown = 1;
  return true;
}

bool ToggleObjectCoordinates(Kind kind, qint32 index) {
  ObjectRecord* r = StoredRecord(kind, index);
  if (!r) return false;
  const qint32 at = r->Layout().stateFlags;
  // Any nonzero byte counts as shown and becomes 0, so the result is 0 or 1.
  r->SetByteAt(at, r->ByteAt(at) == 0 ? 1 : 0);
  return true;
}

bool PickedPopupObject(Kind* kind, qint32* index) {
  const std::optional<Kind> held = HeldKind();
  if (!held) return false;
  *kind = *held;
  *index = SelectedObjectByKind[size_t(KindIndex(*held))];
  return true;
}

void M_KoordClick(QObject* sender) {
  const bool all = ToggleAllCoordinates();
  ShowGraphItem("PopMenu9", !all);
  CaptionGraphItem("M_Koord",
                   all ? QStringLiteral("Hide all coordinate values") : QStringLiteral("Show all coordinate values"));
  MausOperation(sender);
}

void PopMenu9Click(QObject* sender) {
  Kind kind;
  qint32 index;
  // The pick depends on the held grip's kind, so it must come before ClearGripSelection.
  if (PickedPopupObject(&kind, &index)) ToggleObjectCoordinates(kind, index);
  MausOperation(sender);
  ClearGripSelection();
}

void InstallPopupOperations() {
  RegisterGraphCommand("M_KoordClick", M_KoordClick);
  RegisterGraphCommand("PopMenu9Click", PopMenu9Click);
}

}  // namespace kv
