/*
 * Reads and writes object files and runs the graph window's commands for loading and saving them.
 * An image holds four 32-bit numbers, the object keys and then one block of records for each kind.
 * Loading parses the bytes into a local content first, and only a file that passes the checks
 * replaces ObjectStores and ObjectList and sets the display flags and buttons. Saving takes the
 * same two globals through BuildObjectFile, which can refuse them. The menu handlers wrap this in
 * dialogs, questions and messages, and InstallObjectFileCommands enters them in the graph window's
 * registries.
 */
#include "objects2d/files/object_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/object_style.h"
#include "core/program_dir.h"
#include "core/text_codec.h"
#include "graph2d/graph_icons.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/model/object_ranges.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/message_box.h"

namespace kv {

namespace {

// One length byte and eight characters, written in full each time: a key of two characters is
// followed by six zero bytes.
constexpr int kKeyEntryBytes = 9;
constexpr int kMaxKeyLength = 8;

// Counts that a record keeps for its arrays, refused in a file beyond them.
struct CountLimit {
  RecordType type;
  quint32 offset;
  bool isDouble;
  double limit;
};
// The first three limits are counts and the next two last indices, so 101 and 100 both stand for
// 101 array places. TVieleck keeps its edge count as a double, hence the flag that picks how the
// bytes are read.
constexpr CountLimit kCountLimits[] = {
    {RecordType::TPoly, TPoly::PointCount.offset, false, 101},
    {RecordType::TPolygon, TPolygon::PointCount.offset, false, 101},
    {RecordType::TPunktFolge, TPunktFolge::PointCount.offset, false, 101},
    {RecordType::TLinienfolge, TLinienfolge::LastIndex.offset, false, 100},
    {RecordType::TPfeilfolge, TPfeilfolge::LastIndex.offset, false, 100},
    {RecordType::TVieleck, TVieleck::EdgeCount.offset, true, 100},
};

bool CountsWithinArrays(const ObjectRecord& record) {
  for (const CountLimit& limit : kCountLimits) {
    if (limit.type != record.Type()) continue;
    const double value = limit.isDouble ? record.DoubleAt(limit.offset)
                                        : double(record.Get(Field<qint32>{limit.offset}));
    if (value > limit.limit) return false;
  }
  return true;
}

// Walks over the image without copying it, so the bytes must outlive the reader. The position
// moves only when a read succeeds and therefore cannot pass the end.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
  qint64 Left() const { return bytes_.size() - pos_; }
  bool Int(qint32& value) {
    if (Left() < 4) return false;
    // Copied bytewise because the number may stand at an unaligned address: with one key the first
    // block starts at byte 16 + 9 = 25. The byte order is the machine's own, as in AppendInt.
    std::memcpy(&value, bytes_.data() + pos_, 4);
    pos_ += 4;
    return true;
  }
  const char* Take(qint64 count) {
    if (count < 0 || Left() < count) return nullptr;
    const char* at = bytes_.data() + pos_;
    pos_ += count;
    return at;
  }

 private:
  QByteArrayView bytes_;
  qint64 pos_ = 0;
};

void AppendInt(QByteArray& out, qint32 value) { out.append(reinterpret_cast<const char*>(&value), 4); }

QToolButton* WindowButton(const char* name) { return Form2 ? Form2->Button(QString::fromLatin1(name)) : nullptr; }
QAction* WindowItem(const char* name) { return Form2 ? Form2->Item(QString::fromLatin1(name)) : nullptr; }

// A missing window or control is passed over, so a file can also be loaded without a graph window.
// `item` is null for a button without a menu entry.
void SetEnabled(const char* button, const char* item, bool enabled) {
  if (QToolButton* b = WindowButton(button)) b->setEnabled(enabled);
  if (QAction* a = item ? WindowItem(item) : nullptr) a->setEnabled(enabled);
}

QString NamePart(const QString& fileName) { return QFileInfo(fileName).fileName(); }

void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

// Hides the panels for a dialog and shows them again afterwards when one was visible.
class PanelsAside {
 public:
  PanelsAside() : shown_(ShowDemoPanels(false)) {}
  // As the first local of a handler it brings the panels back on every return path, after the
  // message boxes of that path.
  ~PanelsAside() {
    if (shown_) ShowDemoPanels(true);
  }

 private:
  bool shown_;
};

void RedrawObjects() {
  UpdateGripScreenCoords();
  MausOperation(nullptr);
}

void ShowBlockMenu() {
  if (AuxLinesVisible || GetBlockState() < 2 || !Form2) return;
  if (QAction* menu = WindowItem("M_Optionen")) {
    menu->setVisible(true);
    menu->setText(QStringLiteral("&Block"));
  }
  if (QAction* aux = WindowItem("M_Hilfslinien_Option")) aux->setVisible(false);
  // The block commands stay disabled until their window exists.
  for (const char* name : {"M_Blockloesen", "M_BlockOperation", "M_Blockloeschen", "N11"})
    if (QAction* item = WindowItem(name)) item->setVisible(true);
}

bool LoadAndReport(const QString& fileName) {
  if (!LoadObjectFileOrReport(fileName)) return false;
  // The flag stays 1 while the commands are updated and the undo point is taken, so that code
  // reached from there can tell a load from an edit. No return may come before it is set back to
  // 0.
  ObjectFileLoading = 1;
  if (GraphSteps().UpdateObjectCommands) GraphSteps().UpdateObjectCommands(ObjectCount() - 1);
  ObjektHolenDeaktivieren();
  ObjectFileLoading = 0;
  LoadedObjectFile = fileName;
  for (const auto& [name, image] : {std::pair{"M_Objektdateispeichernunter", 2}, std::pair{"M_Blockspeichern", 4}}) {
    if (QAction* item = WindowItem(name)) {
      item->setEnabled(true);
      item->setIcon(GraphImageListIcon(image));
    }
  }
  if (Form2) {
    if (ConstructionWithAuxLines)
      Form2->setWindowTitle("Construction with objects and auxiliary lines [" + NamePart(fileName) + "]");
    else if (ConstructionMode)
      Form2->setWindowTitle("Construction with objects [" + NamePart(fileName) + "]");
  }
  return true;
}

// Compares full paths, not just names, so a file called "Example1.obo" in another folder is no
// example file. Both sides are made absolute and cleaned first, which lets a path with ".." in it
// match too.
bool IsExampleFile(const QString& chosen) {
  const QStringList examples = AuxLinesVisible
                                   ? QStringList{"Example1.obm", "Example2.obm", "Example3.obm"}
                                   : QStringList{"Example1.obo", "Example2.obo", "Example3.obo", "Example4.obo"};
  const QString name = QDir::cleanPath(QFileInfo(chosen.trimmed()).absoluteFilePath());
  for (const QString& example : examples) {
    const QString path = QDir::cleanPath(QFileInfo(DataPath("Graphics/" + example)).absoluteFilePath());
    if (name.compare(path, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace

// Checks while it reads and stops at the first mismatch. `content` may then be partly filled, so a
// caller must use it only after true.
bool ParseObjectFile(QByteArrayView bytes, ObjectFileContent& content, QString* reason) {
  const QString incomplete = QStringLiteral("It is no complete object file: it is shorter or longer than the objects it "
                                            "announces.");
  Reader in(bytes);
  ObjectFileHeader& header = content.header;
  qint32 keyCount = 0;
  // The product is formed in 64 bits: 500000000 keys would need 4500000000 bytes, more than 32
  // bits hold. An impossible count is thus refused before memory is reserved for it.
  if (!in.Int(header.refPointsAvailable) || !in.Int(header.labelsOn) || !in.Int(header.auxLinesAvailable) ||
      !in.Int(keyCount) || keyCount < 0 || qint64(keyCount) * kKeyEntryBytes > in.Left()) {
    SetReason(reason, incomplete);
    return false;
  }
  QStringList fileOrder;
  fileOrder.reserve(keyCount);
  for (qint32 i = 0; i < keyCount; ++i) {
    const char* entry = in.Take(kKeyEntryBytes);
    // Read as unsigned: a byte above 127 would otherwise become a negative length and slip past
    // the check below.
    const int length = quint8(entry[0]);
    if (length > kMaxKeyLength) {
      SetReason(reason, QStringLiteral("It holds an object name longer than %1 characters.").arg(kMaxKeyLength));
      return false;
    }
    fileOrder << FromWindows1252(QByteArrayView(entry + 1, length));
  }
  content.stores = EmptyStores();
  // The blocks carry no kind name; only their order tells them apart, so reader and writer must go
  // through the same FileBlockOrder().
  for (Kind kind : FileBlockOrder()) {
    KindStore& store = content.stores[size_t(KindIndex(kind))];
    const quint32 imageSize = Layout(store.type).size;
    qint32 high = 0;
    // -1 announces a kind without objects, and 2 announces three records. Their bytes must be
    // present before SetHigh makes room for them.
    if (!in.Int(high) || high < -1 || (qint64(high) + 1) * imageSize > in.Left()) {
      SetReason(reason, incomplete);
      return false;
    }
    if (high < 0) continue;
    store.SetHigh(high);
    // Records are stored from the highest index down to 0, and each goes straight to its own
    // place. Take cannot come up short here, as the size of the whole block was checked above.
    for (qint32 index = high; index >= 0; --index) {
      ObjectRecord record = ObjectRecord::FromImage(store.type, in.Take(imageSize));
      // A count past its arrays or a number that is none would draw edges across the paper, or none; an
      // object placed beyond the coordinate fields is the user's own and is read as it is.
      if (!CountsWithinArrays(record)) {
        SetReason(reason, "The object " + ObjectTitle(kind, index) + " holds more points than its kind keeps.");
        return false;
      }
      if (!ObjectNumbersFinite(kind, record)) {
        SetReason(reason, "The object " + ObjectTitle(kind, index) + " holds a value that is no number.");
        return false;
      }
      store.objects[size_t(index)] = std::move(record);
    }
  }
  if (in.Left() != 0) {
    SetReason(reason, incomplete);
    return false;
  }
  content.keys.clear();
  // The file lists the newest key first, while the key list starts with the oldest: B, A in the
  // file becomes A, B. BuildObjectFile turns the order round in the same way.
  for (qsizetype i = fileOrder.size() - 1; i >= 0; --i) content.keys << fileOrder[i];
  if (!ConstructionConsistent(content.stores, content.keys)) {
    SetReason(reason, QStringLiteral("Its list of object names does not match the objects it holds."));
    return false;
  }
  return true;
}

std::optional<QByteArray> BuildObjectFile(const ObjectFileHeader& header, const KindStores& stores,
                                          const QStringList& keys) {
  qint64 size = 16 + qint64(keys.size()) * kKeyEntryBytes;
  for (const KindStore& store : stores) size += 4 + qint64(store.high + 1) * Layout(store.type).size;
  QByteArray out;
  out.reserve(size);
  AppendInt(out, header.refPointsAvailable);
  AppendInt(out, header.labelsOn);
  AppendInt(out, header.auxLinesAvailable);
  AppendInt(out, qint32(keys.size()));
  for (qsizetype i = keys.size() - 1; i >= 0; --i) {
    const QByteArray key = ToWindows1252(keys[i]);
    // A cut key would name another object when read back.
    if (key.size() > kMaxKeyLength) return std::nullopt;
    char entry[kKeyEntryBytes] = {};
    entry[0] = char(key.size());
    std::memcpy(entry + 1, key.constData(), size_t(key.size()));
    out.append(entry, kKeyEntryBytes);
  }
  for (Kind kind : FileBlockOrder()) {
    const KindStore& store = stores[size_t(KindIndex(kind))];
    // The index is held within the list, so a `high` beyond the stored records cannot read past
    // the end. An empty list gives -1, the lowest value the parser takes.
    const qint32 high = std::min<qint64>(store.high, qint64(store.objects.size()) - 1);
    AppendInt(out, std::max(high, -1));
    const qsizetype imageSize = Layout(store.type).size;
    for (qint32 index = high; index >= 0; --index) {
      // Nothing is written that Load would refuse.
      if (!ObjectWithinFields(kind, store.objects[size_t(index)])) return std::nullopt;
      // The record is written straight into the grown array. data() has to be asked after the
      // resize, because growing can move the bytes.
      const qsizetype at = out.size();
      out.resize(at + imageSize);
      store.objects[size_t(index)].WriteImage(out.data() + at);
    }
  }
  return out;
}

// Where the window has the button, its enabled state is the flag; otherwise the construction
// itself is asked. Labels are recorded only in the construction with auxiliary lines, and
// elsewhere labelsOn keeps its default.
ObjectFileHeader CurrentObjectFileHeader() {
  ObjectFileHeader header;
  QToolButton* reference = WindowButton("Btn_Referenz");
  QToolButton* labels = WindowButton("Btn_Beschrift");
  QToolButton* aux = WindowButton("Btn_Hilfslinien");
  header.refPointsAvailable = reference ? reference->isEnabled() : HasReferencePointObjects();
  header.auxLinesAvailable = aux ? aux->isEnabled() : HasVisibleMappedObjects();
  if (AuxLinesVisible) header.labelsOn = labels ? labels->isEnabled() : LabelsVisible != 0;
  return header;
}

bool LoadObjectFile(const QString& fileName, QString* reason) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    SetReason(reason, "It cannot be opened: " + file.errorString() + '.');
    return false;
  }
  const QByteArray bytes = file.readAll();
  // readAll returns what it got even when reading broke off, so without this test a read error
  // would be reported as an incomplete file.
  if (file.error() != QFileDevice::NoError) {
    SetReason(reason, "It cannot be read: " + file.errorString() + '.');
    return false;
  }
  ObjectFileContent content;
  if (!ParseObjectFile(bytes, content, reason)) return false;
  // No step from here on returns false, so the old construction is given up only for a complete
  // new one.
  ObjectStores = std::move(content.stores);
  ObjectList = std::move(content.keys);
  const ObjectFileHeader& header = content.header;
  // The value 1 makes the reference points start hidden, with their button enabled. The auxiliary
  // lines work the other way round: any value but 0 shows them.
  ReferencePointsHidden = header.refPointsAvailable == 1 ? 1 : 0;
  SetEnabled("Btn_Referenz", nullptr, header.refPointsAvailable == 1);
  LabelsVisible = header.labelsOn == 1 ? 1 : 0;
  SetEnabled("Btn_Beschrift", nullptr, header.labelsOn == 1);
  AuxLinesHidden = header.auxLinesAvailable != 0 ? 0 : 1;
  SetEnabled("Btn_Hilfslinien", nullptr, header.auxLinesAvailable != 0);
  return true;
}

bool LoadObjectFileOrReport(const QString& fileName) {
  QString reason;
  if (!LoadObjectFile(fileName, &reason)) {
    ShowObjectFileError(fileName, true, reason);
    return false;
  }
  // Such a file is still loaded, but the warning names the objects, because the construction
  // cannot be saved until they are moved or deleted.
  if (const QStringList beyond = ObjectsBeyondFields(ObjectStores, ObjectList); !beyond.isEmpty())
    ShowPlainMessage(ObjectsBeyondFieldsLoadedText(fileName, beyond), MsgWarning);
  return true;
}

QString ObjectsBeyondFieldsLoadedText(const QString& fileName, const QStringList& keys) {
  constexpr qsizetype kNamed = 12;  // the box stays on the screen
  // One arg call fills all four places at once, so a "%2" inside a file name is not taken for a
  // place to fill.
  QString text = QStringLiteral("The file %1 holds %2 beyond the coordinates %3 to %4 that the fields take:")
                     .arg(QDir::toNativeSeparators(fileName),
                          keys.size() == 1 ? QStringLiteral("an object") : IntegerText(keys.size()) + " objects",
                          FixedText(kSmallestCoordinate, 3), FixedText(kLargestCoordinate, 3));
  // With 15 keys, 12 lines are followed by "and 3 more". A key that cannot be parsed gets no line.
  for (qsizetype i = 0; i < std::min(keys.size(), kNamed); ++i) {
    Kind kind;
    qint32 index = 0;
    if (ParseObjectKey(keys[i], &kind, &index)) text += "\n   " + ObjectTitle(kind, index);
  }
  if (keys.size() > kNamed) text += QStringLiteral("\n   and %1 more").arg(IntegerText(keys.size() - kNamed));
  return text + QStringLiteral("\nMove them within the fields or delete them: until then the construction cannot "
                               "be saved.");
}

void ShowObjectFileError(const QString& fileName, bool loading, const QString& reason) {
  // Message 187 fills its two places with the operation words; the file name follows on its own line.
  const QString text = ComposeCatalogMessage(
      CatalogueTemplate(187), loading ? QStringList{"loading", "loaded"} : QStringList{"saving", "saved"});
  QString shown = text + u'\n' + u' ' + QDir::toNativeSeparators(fileName) + u' ';
  if (!reason.isEmpty()) shown += u'\n' + reason;
  ShowMessageBox({shown, MsgError, MbOK, 187});
}

// False covers both a construction that the writer refuses, in which case nothing is written, and
// a write that fails.
bool SaveObjectFile(const QString& fileName) {
  const std::optional<QByteArray> bytes = BuildObjectFile(CurrentObjectFileHeader(), ObjectStores, ObjectList);
  return bytes && WriteFileAtomically(fileName, *bytes);
}

void ObjektHolenDeaktivieren() {
  TakeUndoPoint();
  SetEnabled("Btn_letzte_OP", "M_Letzte_OP", false);
}

void M_ObjekteladenClick(QObject* /*sender*/) {
  const PanelsAside panels;
  const FileDialogRow* dialog = FindGraphFileDialog("OpenDialog2");
  if (!dialog) return;
  FileDialogRow row = *dialog;
  row.filter = AuxLinesVisible ? "Object file *.obm|*.obm" : "Object file *.obo|*.obo|Object file *.obm|*.obm";
  row.defaultName = AuxLinesVisible ? "*.obm" : "*.obo";
  int filterIndex = 1;
  const QString name = RunGraphFileDialog(row, DataPath("Graphics"), &filterIndex);
  if (!name.isEmpty()) {
    // Asked before the load, which replaces the objects counted here. The answer is needed again
    // below to choose how the view is reset.
    const bool hadObjects = ObjectCount() > 0;
    if (hadObjects && AskCatalogMessage(188, {}, MsgWarning, MbYes | MbNo) != MrYes) {
      ShowBlockMenu();
      return;
    }
    if (!QFileInfo::exists(name)) {
      ShowCatalogMessage(156, {}, MsgError);
      return;
    }
    if (LoadAndReport(name)) {
      if (!hadObjects) {
        if (Form2) Form2->Sp_Btn_Zoom_UrsprungClick();
        // The flag and the captions in menu, toolbar and popup menu belong together: at 0 the
        // command offers to show all mouse pickers.
        ShowMousePickers = 0;
        if (QAction* item = WindowItem("M_Anfasser")) item->setText("Show all mouse pickers");
        if (QToolButton* button = WindowButton("Btn_Anfasser")) button->setToolTip("Show all mouse pickers");
        if (QAction* item = WindowItem("PopMenu27")) item->setText("Show all mouse pickers");
        RedrawObjects();
      } else {
        RedrawObjects();
        if (Form2) Form2->Sp_Btn_Zoom_UrsprungClick();
      }
    }
  }
  ShowBlockMenu();
}

bool M_ObjektdateispeichernunterClick(QObject* /*sender*/) {
  const PanelsAside panels;
  const FileDialogRow* dialog = FindGraphFileDialog("SaveDialog2");
  if (!dialog) return false;
  // Checked before the dialog so that the message can name the object; BuildObjectFile would
  // refuse it only after a file had been chosen, and without saying which object it was.
  if (const std::optional<QString> key = FirstObjectBeyondFields(ObjectStores, ObjectList)) {
    ShowPlainMessage(ObjectBeyondFieldsText(*key), MsgError);
    return false;
  }
  FileDialogRow row = *dialog;
  row.title = QStringLiteral("Save object file");
  row.filter = AuxLinesVisible ? "Object file *.obm|*.obm|Object file *.obo|*.obo" : "Object file *.obo|*.obo";
  row.defaultName = AuxLinesVisible ? "*.obm" : "*.obo";
  QString name;
  for (;;) {
    int filterIndex = 1;
    name = RunGraphFileDialog(row, DataPath("Graphics"), &filterIndex);
    if (name.isEmpty()) return false;
    if (!IsExampleFile(name)) break;
    // The example files stay as shipped: the dialog comes back for another name.
    ShowCatalogMessage(203, {}, MsgInformation);
  }
  if (QFileInfo::exists(name) &&
      AskCatalogMessage(26, {QDir::toNativeSeparators(name)}, MsgWarning, MbYes | MbNo) != MrYes)
    return false;
  if (!SaveObjectFile(name)) {
    ShowObjectFileError(name, false);
    return false;
  }
  // Reached only once the file is written, so a cancelled or failed save leaves the file name and
  // the changed mark as they were.
  LoadedObjectFile = name;
  ObjectsChanged = 0;
  if (Form2) Form2->setWindowTitle("Objects with auxiliary lines [" + NamePart(name) + "]");
  return true;
}

void InstallObjectFileCommands() {
  RegisterGraphCommand("M_ObjekteladenClick", M_ObjekteladenClick);
  // The result is dropped here, while the SaveObjectFile step below passes it on: true only when a
  // file was written.
  RegisterGraphCommand("M_ObjektdateispeichernunterClick",
                       [](QObject* sender) { M_ObjektdateispeichernunterClick(sender); });
  GraphWindowSteps& steps = GraphSteps();
  steps.ObjectCount = ObjectCount;
  steps.ClearAllObjects = ClearObjectStores;
  steps.ClearAllObjectsWith = ClearAllObjectsWith;
  steps.LoadObjectFile = [](const QString& fileName) { return LoadObjectFile(fileName); };
  steps.LoadObjectFileOrReport = LoadObjectFileOrReport;
  steps.SaveObjectFile = [] { return M_ObjektdateispeichernunterClick(nullptr); };
}

}  // namespace kv
