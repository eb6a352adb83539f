#include "objects3d/operations/transformation_dialog3d.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <map>
#include <vector>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/object_hand_over.h"
#include "core/object_style.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/scaling_dialog.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/operations/block_operations_window.h"
#include "objects3d/operations/object_operations_window.h"
#include "objects3d/operations/operation_windows3d.h"
#include "objects3d/palette/editor_windows.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

constexpr const char* kSpaceValueMask = "#9999,999;1; ";

std::vector<TransformationEdit3D> Joined(std::initializer_list<TransformationEdit3D> first,
                                         std::initializer_list<TransformationEdit3D> more) {
  std::vector<TransformationEdit3D> edits(first);
  edits.insert(edits.end(), more);
  return edits;
}

}  // namespace

std::vector<TransformationEdit3D> AngleEdits3D(std::initializer_list<TransformationEdit3D> more) {
  return Joined({{"Ed_Alpha", "Rotation angle \u03b1:", kSpaceValueMask, false},
                 {"Ed_Beta", "\u03b2:", kSpaceValueMask, false},
                 {"Ed_Gamma", "\u03b3:", kSpaceValueMask, false}},
                more);
}

std::vector<TransformationEdit3D> PointEdits3D(const char* caption, std::initializer_list<TransformationEdit3D> more) {
  return Joined({{"Ed_A", caption, kSpaceValueMask, false}, {"Ed_B", ";", kSpaceValueMask, false}, {"Ed_C", ";", kSpaceValueMask, false}},
                more);
}

namespace {

Field<qint32> ColourField(RecordType3D type) { return {FieldOffset3D(type, "Colour")}; }

// The selection's entries that name a record: kind and index.
std::vector<ObjectKey3D> SelectedObjects() {
  std::vector<ObjectKey3D> objects;
  for (qsizetype i = 0; i < SelectedKinds.size(); ++i) {
    const std::optional<Kind3D> kind = Kind3DOfCode(QStringView(SelectedKinds[i]).left(3));
    bool ok = false;
    const qint32 index = SelectedIndices.value(i).toInt(&ok);
    if (!kind || !ok || index < 0 || index > StoreOf(*kind).last || index >= StoreOf(*kind).Length()) continue;
    objects.push_back({*kind, index});
  }
  return objects;
}

}  // namespace

bool ApplyMapToSelection3D(const MapStep3D& step, bool keep, TColor copyColour, int* beyondFields) {
  const std::vector<ObjectKey3D> objects = SelectedObjects();
  if (keep) {
    std::map<int, int> copies;
    for (const ObjectKey3D& o : objects) ++copies[RowOf3D(o.kind).store];
    for (const auto& [store, count] : copies)
      if (ObjectStores3D[size_t(store)].last + count > kMaxObjectIndex3D) return false;
  }
  if (beyondFields) *beyondFields = 0;
  std::vector<quint8> image;
  for (const ObjectKey3D& o : objects) {
    CurrentKind = CodeOf(o.kind);
    CurrentIndex = o.index;
    Store3D& store = StoreOf(o.kind);
    // The image is made apart first: one that no coordinate field could hold is not made at all.
    image.assign(store.At(CurrentIndex), store.At(CurrentIndex) + store.size);
    if (keep) WriteField(image.data(), ColourField(store.type), qint32(copyColour));
    if (const auto transform = RowOf3D(o.kind).transform) transform(image.data(), step);
    if (!RecordWithinFields3D(store.type, image.data())) {
      if (beyondFields) ++*beyondFields;
      continue;
    }
    if (keep) {
      NewIndex = store.last + 1;
      ObjectOrder << KeyText(o.kind, NewIndex);
      store.last = NewIndex;
      store.Resize(store.last + 2);
    } else {
      NewIndex = CurrentIndex;
    }
    std::memcpy(store.At(NewIndex), image.data(), store.size);
  }
  return true;
}

TransformationDialog3D::TransformationDialog3D(const TransformationRow3D& row, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), row_(row) {
  setObjectName(QString::fromLatin1(row.windowClass).replace(QStringLiteral("TForm"), QStringLiteral("Form")));
  setWindowTitle(QString::fromUtf8(row.caption));
  auto* root = new QVBoxLayout(this);
  bsSkinMainMenuBar1 = OperationMenu3D(this, true, [this] { close(); }, [this] { Hilfe1Click(); });
  root->setMenuBar(bsSkinMainMenuBar1);

  GroupBox1 = new QGroupBox(QString::fromUtf8(row.group), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QFont bold = GroupBox1->font();
  bold.setBold(true);
  GroupBox1->setFont(bold);
  GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: navy; }"));
  auto* lines = new QVBoxLayout(GroupBox1);
  auto* inputs = new QHBoxLayout;
  lines->addLayout(inputs);
  for (const TransformationEdit3D& e : row.edits) {
    if (e.newLine) {
      inputs = new QHBoxLayout;
      lines->addLayout(inputs);
    }
    if (e.delta) inputs->addWidget(new QLabel(QStringLiteral("\u0394"), GroupBox1));
    inputs->addWidget(new QLabel(QString::fromUtf8(e.caption), GroupBox1));
    auto* edit = new MaskEdit(GroupBox1);
    edit->setObjectName(QLatin1String(e.control));
    edit->setFont(font());
    edit->installEventFilter(this);
    inputs->addWidget(edit, 1);
    edits_ << edit;
  }
  // A second line holds its edit at the width of the ones above.
  if (lines->count() > 1) inputs->addStretch(2);
  root->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(QStringLiteral("Options"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* options = new QHBoxLayout(GroupBox2);
  Chb_Objekt_Neu = new QCheckBox(QStringLiteral("Keep origin object"), GroupBox2);
  Chb_Objekt_Neu->setObjectName(QStringLiteral("Chb_Objekt_Neu"));
  Chb_Objekt_Neu->setChecked(true);
  options->addWidget(Chb_Objekt_Neu);
  options->addStretch(1);
  Pan_Col = new ColourPanel(QStringLiteral("Pan_Col"), GroupBox2);
  Pan_Col->setFixedSize(15, 15);
  Pan_Col->setVisible(row.swatch);
  options->addWidget(Pan_Col);
  root->addWidget(GroupBox2);

  AddOkCancelRow3D(root, this, Btn_Ok, Btn_Abbruch, [this] { Btn_OkClick(); }, [this] { close(); });
  SetFormHelpContext(this, row.help);
}

void TransformationDialog3D::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2"});
  for (qsizetype i = 0; i < edits_.size(); ++i) {
    SetDecimalEditMasks({edits_[i]}, QString::fromLatin1(row_.edits[size_t(i)].mask));
    edits_[i]->SetText(QStringLiteral("0"));
  }
  AlignMaskEditTextsOrZero(edits_);
  setFixedWidth(445);
  blockMode_ = Form218 != nullptr;
  if (blockMode_) {
    Chb_Objekt_Neu->setChecked(false);
    Chb_Objekt_Neu->hide();
    GroupBox2->hide();
    setFixedHeight(row_.blockHeight);
  }
  if (const std::optional<Kind3D> kind = Kind3DOfCode(CurrentKind)) {
    const Store3D& store = StoreOf(*kind);
    if (CurrentIndex >= 0 && CurrentIndex < store.Length())
      newObjectColour_ = TColor(ReadField(store.At(CurrentIndex), ColourField(store.type)));
  }
  Pan_Col->SetColour(newObjectColour_);
  CentreOnScreen3D(this);
}

void TransformationDialog3D::Btn_OkClick() {
  std::vector<double> values;
  for (MaskEdit* edit : std::as_const(edits_)) {
    const std::optional<double> value = ReadFieldNumber(edit);
    if (!value) return;
    values.push_back(*value);
  }
  if (const char* refused = row_.refusal ? row_.refusal(values) : nullptr) {
    ShowCatalogMessage(176, {QString::fromUtf8(refused)}, MsgError);
    return;
  }
  const std::optional<MapStep3D> step = row_.step(values);
  if (!step) {
    ShowCatalogMessage(176, {QString::fromUtf8(row_.argument)}, MsgError);
    return;
  }
  const bool keep = !blockMode_ && Chb_Objekt_Neu->isChecked();
  int beyondFields = 0;
  if (!ApplyMapToSelection3D(*step, keep, newObjectColour_, &beyondFields)) {
    ShowCatalogMessage(138, {IntegerText(kMaxObjectIndex3D + 1)}, MsgError);
    return;
  }
  if (beyondFields > 0)
    ShowPlainMessage(QStringLiteral("%1 of the chosen objects would lie beyond the coordinates %2 to %3 that the "
                                    "fields take, or grow larger than they span, and were left as they are.")
                         .arg(beyondFields)
                         .arg(FixedText(kSmallestCoordinate, 3), FixedText(kLargestCoordinate, 3)),
                     MsgWarning);
  accept();
}

void TransformationDialog3D::Hilfe1Click() { OpenHelpContext(row_.help, this); }

bool TransformationDialog3D::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit && edits_.contains(edit)) {
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(edit);
    if (event->type() == QEvent::FocusOut && edit->IsMasked()) AlignMaskEditTexts({edit});
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const qsizetype at = edits_.indexOf(edit);
        edits_[at + 1 < edits_.size() ? at + 1 : 0]->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TransformationDialog3D::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: return;
    default: QDialog::keyPressEvent(event);
  }
}

void RegisterTransformationDialog3D(const TransformationRow3D& row, QPointer<TransformationDialog3D>& var) {
  EditorWindowRow entry;
  entry.open = [&row, &var] {
    QWidget* parent = Form218 ? static_cast<QWidget*>(Form218.data()) : static_cast<QWidget*>(Form211.data());
    if (!parent || var) return;
    var = new TransformationDialog3D(row, parent);
    AdoptNewForm(var);
    var->FormCreate();
    ShowForm(var, 1);
  };
  entry.isOpen = [&var] { return var && var->isVisible(); };
  entry.close = [&var] {
    if (var) var->close();
  };
  entry.isDialog = false;
  RegisterEditorWindow(QLatin1String(row.windowClass), std::move(entry));
}

}  // namespace kv
