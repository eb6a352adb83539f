/*
 * Saves all objects as one named block, loads such a block behind the objects already present, and
 * adapts the graph window's menus. A block file is an object file without its 12-byte header: a
 * key count, the keys, then one block of records per kind. Saving marks a copy of the stores and
 * makes it current once the file is written. Loading parses into a separate content first, then
 * appends the records to ObjectStores and renumbered keys to ObjectList, so a refused file changes
 * neither.
 */
#include "objects2d/files/block_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <cstring>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/record_image.h"
#include "core/text_codec.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_ranges.h"
#include "platform/message_box.h"

namespace kv {

namespace block_files_detail {

// A key entry is one length byte followed by 8 bytes of text, whatever the key's real length.
constexpr int kBlockKeyEntryBytes = 9;
constexpr int kBlockKeyLength = 8;
constexpr int kObjectHeaderBytes = 12;  // the three words an object file has before its key count
constexpr int kBlockNameCapacity = 100;

// Copies the bytes because a number in a file need not be aligned; the caller must have checked
// that 4 bytes remain.
qint32 IntAt(QByteArrayView bytes, qsizetype at) {
  qint32 value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

void AppendInt32(QByteArray& out, qint32 value) { out.append(reinterpret_cast<const char*>(&value), 4); }

// Gives null when there is no graph window, so callers have to test the result.
QAction* GraphItem(const char* name) { return Form2 ? Form2->Item(QString::fromLatin1(name)) : nullptr; }
QToolButton* GraphButton(const char* name) { return Form2 ? Form2->Button(QString::fromLatin1(name)) : nullptr; }

// Enables an item or button of the graph window only while its command can run.
void EnableGraphControl(const char* name, bool enabled) {
  const auto allowed = [](const QObject* control) {
    const QString handler = control->property("graphHandler").toString();
    // A control without a handler name counts as allowed.
    return handler.isEmpty() || GraphCommandAvailable(handler);
  };
  // An item and a button may bear the same name; whichever exist are switched.
  if (QAction* item = GraphItem(name)) item->setEnabled(enabled && allowed(item));
  if (QToolButton* button = GraphButton(name)) button->setEnabled(enabled && allowed(button));
}

// Hides the demo panels for the life of the object. The destructor brings them back on every way
// out of a function, but only if hiding them reported that they were shown.
class DemoPanelsAside {
 public:
  DemoPanelsAside() : shown_(ShowDemoPanels(false)) {}
  ~DemoPanelsAside() {
    if (shown_) ShowDemoPanels(true);
  }
  DemoPanelsAside(const DemoPanelsAside&) = delete;
  DemoPanelsAside& operator=(const DemoPanelsAside&) = delete;

 private:
  bool shown_;
};

bool IsExampleBlockFile(const QString& chosen) {
  // Compares full cleaned paths, so a file of the same name in another folder is no example.
  const QString name = QDir::cleanPath(QFileInfo(chosen.trimmed()).absoluteFilePath());
  for (const char* example : {"Beispiel1.blk", "Beispiel2.blk", "Beispiel3.blk"}) {
    const QString path =
        QDir::cleanPath(QFileInfo(DataPath("Graphics/" + QString::fromLatin1(example))).absoluteFilePath());
    if (name.compare(path, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace block_files_detail

using namespace block_files_detail;

QString BlockNameOfFile(const QString& fileName) {
  // The name as the user typed it: "Blck a.b.blk" is the block "Blck a.b".
  QString namePart = QFileInfo(fileName).fileName();
  if (namePart.endsWith(QLatin1String(".blk"), Qt::CaseInsensitive)) namePart.chop(4);
  // Cut to 100 characters, the room taken for a block name.
  return namePart.left(kBlockNameCapacity);
}

bool ParseBlockFile(QByteArrayView bytes, BlockFileContent& content, QString* reason) {
  // Until the object-file reader says more, a refusal is a file of the wrong length or layout.
  if (reason)
    *reason = QStringLiteral("It is no complete block file: it is shorter or longer than the objects it announces, "
                             "or its object names do not match them.");
  if (bytes.size() < 4) return false;
  // The count comes from the file, so it is checked before the loop relies on it: 3 keys need 27
  // bytes behind the count. The 64-bit product cannot overflow.
  const qint32 keyCount = IntAt(bytes, 0);
  if (keyCount < 0 || qint64(keyCount) * kBlockKeyEntryBytes > bytes.size() - 4) return false;
  QStringList fileOrder;
  for (qint32 i = 0; i < keyCount; ++i) {
    const char* entry = bytes.data() + 4 + qsizetype(i) * kBlockKeyEntryBytes;
    const int length = quint8(entry[0]);
    // A longer length would read into the next entry.
    if (length > kBlockKeyLength) return false;
    fileOrder << FromWindows1252(QByteArrayView(entry + 1, length));
  }
  const QByteArrayView blocks = bytes.sliced(4 + qsizetype(keyCount) * kBlockKeyEntryBytes);

  // The object-file reader checks the kind blocks once it is given keys that name every element.
  std::array<qint32, kKindCount> highs{};
  // Walks the blocks to learn how many objects each kind has. A block is the highest index, then
  // the records: 2 means three records, -1 means none.
  qsizetype at = 0;
  for (Kind kind : FileBlockOrder()) {
    if (blocks.size() - at < 4) return false;
    const qint32 high = IntAt(blocks, at);
    // Widened to 64 bits before the multiplication, so a huge index from the file gives a large
    // length that is refused, not a wrapped one that passes.
    const qint64 length = (qint64(high) + 1) * Layout(Row(kind).record).size;
    if (high < -1 || length > blocks.size() - at - 4) return false;
    highs[size_t(KindIndex(kind))] = high;
    at += 4 + length;
  }
  // Bytes left over after the last kind also make the file invalid.
  if (at != blocks.size()) return false;
  QStringList elements;
  for (int i = 0; i < kKindCount; ++i)
    for (qint32 n = 0; n <= highs[size_t(i)]; ++n) elements << ObjectKey(KindAt(i), n);
  // Builds a complete object file in memory: zeroed header, generated keys, original blocks.
  // ParseObjectFile can then read the records, while the file's own keys are checked separately
  // below.
  QByteArray objectFile(kObjectHeaderBytes, '\0');
  AppendInt32(objectFile, qint32(elements.size()));
  for (const QString& key : elements) {
    const QByteArray text = key.toLatin1();
    // Must come before the copy, since the entry has room for just 8 characters behind its length
    // byte.
    if (text.size() > kBlockKeyLength) return false;
    char entry[kBlockKeyEntryBytes] = {};
    entry[0] = char(text.size());
    std::memcpy(entry + 1, text.constData(), size_t(text.size()));
    objectFile.append(entry, kBlockKeyEntryBytes);
  }
  objectFile.append(blocks.data(), blocks.size());
  ObjectFileContent parsed;
  QString parseReason;
  if (!ParseObjectFile(objectFile, parsed, &parseReason)) {
    // A reason that names an object replaces the general text; other reasons are dropped in its
    // favour.
    if (reason && parseReason.startsWith(QLatin1String("The object "))) *reason = parseReason;
    return false;
  }

  // Keys of other kinds are dropped; each kind needs one key per object.
  QStringList keys;
  std::array<qint32, kKindCount> keysOfKind{};
  // Runs backwards, so the last key in the file becomes the first in content.keys; LoadBlockFile
  // numbers the objects in that order.
  for (qsizetype i = fileOrder.size() - 1; i >= 0; --i) {
    Kind kind;
    if (!KindOfCode(KeyKindCode(fileOrder[i]), &kind)) continue;
    ++keysOfKind[size_t(KindIndex(kind))];
    keys << fileOrder[i];
  }
  for (int i = 0; i < kKindCount; ++i)
    if (keysOfKind[size_t(i)] != highs[size_t(i)] + 1) return false;
  // The caller's content is first touched here, after all checks. The reason was filled in at the
  // start, so it has a meaning only when the result is false.
  content.stores = std::move(parsed.stores);
  content.keys = std::move(keys);
  return true;
}

std::optional<QByteArray> BuildBlockFile(const KindStores& stores, const QStringList& keys) {
  std::optional<QByteArray> bytes = BuildObjectFile({}, stores, keys);
  // An object file minus its header is a block file; the removal undoes what ParseBlockFile puts
  // in front.
  if (bytes) bytes->remove(0, kObjectHeaderBytes);
  return bytes;
}

// Puts all objects into one block; a membership in another block is overwritten.
void SetBlockMembership(KindStores& stores, const QString& name) {
  for (KindStore& store : stores) {
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i) {
      ObjectRecord& record = store.objects[size_t(i)];
      const BlockMembershipBlock member(quint32(record.Layout().blockMembership));
      record.Set(member.InBlock, quint8(1));
      record.SetText(member.BlockName, name);
    }
  }
}

bool SaveBlockFile(const QString& fileName) {
  // Works on a copy, so a failed build or write leaves the current objects unmarked.
  KindStores stores = ObjectStores;
  SetBlockMembership(stores, BlockNameOfFile(fileName));
  const std::optional<QByteArray> bytes = BuildBlockFile(stores, ObjectList);
  if (!bytes || !WriteFileAtomically(fileName, *bytes)) return false;
  ObjectStores = std::move(stores);
  return true;
}

bool LoadBlockFile(const QString& fileName, QString* reason) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    if (reason) *reason = "It cannot be opened: " + file.errorString() + '.';
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (reason) *reason = "It cannot be read: " + file.errorString() + '.';
    return false;
  }
  BlockFileContent content;
  if (!ParseBlockFile(bytes, content, reason)) return false;

  // The old highest indexes are kept because store.high grows in this loop, while the key loop
  // still needs them.
  std::array<qint32, kKindCount> oldHigh{};
  for (int i = 0; i < kKindCount; ++i) {
    KindStore& store = ObjectStores[size_t(i)];
    const KindStore& loaded = content.stores[size_t(i)];
    oldHigh[size_t(i)] = store.high;
    if (loaded.high < 0) continue;
    // With high 4 in the store and 2 in the file, the size becomes 9: five old objects, three new
    // ones at 5 to 7, and one spare element. The new high is 7.
    store.objects.resize(size_t(store.high + loaded.high + 3), ObjectRecord(store.type));
    for (qint32 n = 0; n <= loaded.high; ++n)
      store.objects[size_t(store.high + 1 + n)] = loaded.objects[size_t(n)];
    store.high += loaded.high + 1;
  }
  // The keys are numbered anew, per kind in their saved order behind the objects already there.
  std::array<qint32, kKindCount> counter{};
  for (const QString& key : content.keys) {
    Kind kind;
    // The result needs no test: ParseBlockFile has dropped keys of unknown kinds.
    KindOfCode(KeyKindCode(key), &kind);
    const size_t k = size_t(KindIndex(kind));
    // The counter is raised before use, so with an old high of 4 the first key of the kind gets 5,
    // the next 6.
    ObjectList << ObjectKey(kind, oldHigh[k] + ++counter[k]);
  }
  return true;
}

bool BlockNameInUse(const QString& name) {
  // Brings the name into its stored form first; otherwise a name that changes when stored would
  // not match its own block.
  const QString stored = StoredShortString(name, kBlockNameCapacity);
  for (const KindStore& store : ObjectStores) {
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i) {
      const ObjectRecord& record = store.objects[size_t(i)];
      if (BlockNameOf(record) == stored) return true;
    }
  }
  return false;
}

void ShowGraphBlockMenu() {
  // While auxiliary lines are visible the menu keeps its present form.
  if (AuxLinesVisible || !Form2) return;
  // The options menu is reused as the block menu: it is renamed, its auxiliary line item hidden
  // and the block items shown.
  if (QAction* menu = GraphItem("M_Optionen")) {
    menu->setVisible(true);
    menu->setEnabled(true);
    menu->setText(QStringLiteral("&Block"));
  }
  if (QAction* aux = GraphItem("M_Hilfslinien_Option")) aux->setVisible(false);
  for (const char* name : {"M_Blockloesen", "M_BlockOperation", "M_Blockloeschen", "N11"}) {
    if (QAction* item = GraphItem(name)) item->setVisible(true);
    EnableGraphControl(name, true);
  }
}

// The block name the members of a block file carry; empty when the file holds none or cannot be read.
QString StoredBlockName(const QString& fileName) {
  QFile file(fileName);
  BlockFileContent content;
  if (!file.open(QIODevice::ReadOnly) || !ParseBlockFile(file.readAll(), content)) return {};
  for (const KindStore& store : content.stores)
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i)
      if (IsInBlock(store.objects[size_t(i)])) return BlockNameOf(store.objects[size_t(i)]);
  return {};
}

void M_BlockladenClick(QObject* /*sender*/) {
  const DemoPanelsAside panels;
  const FileDialogRow* dialog = FindGraphFileDialog("OpenDialog3");
  if (!dialog) return;
  int filterIndex = 1;
  const QString name = RunGraphFileDialog(*dialog, DataPath("Graphics"), &filterIndex);
  if (name.isEmpty()) return;
  // The name decides whether the block is already present, and this is settled before anything is
  // loaded.
  QString block = BlockNameOfFile(name);
  // An older file named its block up to the first point of the file name: that block is this one.
  const QString upToPoint = QFileInfo(name).fileName().section(u'.', 0, 0).left(kBlockNameCapacity);
  // For "Blck a.b.blk" the names are "Blck a.b" and "Blck a". The shorter one is taken only when
  // it is in use and the file's members carry it, which then leads to the refusal below. Reading
  // the file comes last, after the cheaper tests.
  if (upToPoint != block && !BlockNameInUse(block) && BlockNameInUse(upToPoint) &&
      StoredBlockName(name) == upToPoint)
    block = upToPoint;
  if (BlockNameInUse(block)) {
    ShowCatalogMessage(202, {"[" + block + "]"}, MsgInformation);
    return;
  }
  if (!QFileInfo::exists(name)) {
    ShowCatalogMessage(156, {}, MsgError);
    return;
  }
  // Remembers where the loaded keys will begin, so the range warning below covers the new objects
  // alone.
  const qsizetype keysBefore = ObjectList.size();
  QString reason;
  if (LoadBlockFile(name, &reason)) {
    // Stays set while the commands are updated and the fetching of objects is switched off, and is
    // cleared right after.
    ObjectFileLoading = 1;
    if (GraphSteps().UpdateObjectCommands) GraphSteps().UpdateObjectCommands(ObjectCount() - 1);
    ObjektHolenDeaktivieren();
    ObjectFileLoading = 0;
    EnableGraphControl("M_Blockspeichern", true);
    if (const QStringList beyond = ObjectsBeyondFields(ObjectStores, ObjectList.mid(keysBefore)); !beyond.isEmpty())
      ShowPlainMessage(ObjectsBeyondFieldsLoadedText(name, beyond), MsgWarning);
  } else {
    // After a failed load the steps below still run, with the objects that were there before.
    ShowObjectFileError(name, true, reason);
  }
  if (ObjectCount() > 0) {
    EnableGraphControl("Btn_Analyse", true);
    EnableGraphControl("M_Analyse", true);
  }
  UpdateGripScreenCoords();
  MausOperation(nullptr);
  ShowGraphBlockMenu();
}

void M_BlockspeichernClick(QObject* /*sender*/) {
  const FileDialogRow* dialog = FindGraphFileDialog("SaveDialog3");
  if (!dialog) return;
  // Checked before the file dialog opens: saving is refused for an object beyond its fields,
  // whereas loading just warns.
  if (const std::optional<QString> key = FirstObjectBeyondFields(ObjectStores, ObjectList)) {
    ShowPlainMessage(ObjectBeyondFieldsText(*key), MsgError);
    return;
  }
  QString name;
  for (;;) {
    int filterIndex = 1;
    name = RunGraphFileDialog(*dialog, DataPath("Graphics"), &filterIndex);
    if (name.isEmpty()) return;
    // An example file cannot be overwritten; the dialog opens again until another name is chosen
    // or it is cancelled.
    if (IsExampleBlockFile(name)) {
      ShowCatalogMessage(203, {}, MsgInformation);
      continue;
    }
    // The dialog comes back for a name the records cannot store as the block's name.
    const QString block = BlockNameOfFile(name);
    if (StorableTextOrSaid("The block name \"" + block + '"', block)) break;
  }
  // Any answer but Yes ends the command without saving.
  if (QFileInfo::exists(name) &&
      AskCatalogMessage(26, {QDir::toNativeSeparators(name)}, MsgWarning, MbYes | MbNo) != MrYes)
    return;
  if (!SaveBlockFile(name)) {
    ShowObjectFileError(name, false);
    return;
  }
  ShowGraphBlockMenu();
  if (!AuxLinesVisible) EnableGraphControl("M_Operationen", true);
  if (Form2) Form2->setWindowTitle("Construction with objects [" + QFileInfo(name).fileName() + "]");
}

}  // namespace kv
