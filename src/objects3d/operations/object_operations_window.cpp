#include "objects3d/operations/object_operations_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/object_hand_over.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/dialogs/object_list_rows3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/operations/operation_windows3d.h"
#include "objects3d/operations/selection_backup.h"
#include "objects3d/palette/editor_windows.h"
#include "platform/help_viewer.h"

namespace kv {

QPointer<TForm211> Form211;

namespace {
constexpr int kObjectOperationsHelp = 11140;
}

void SetOperationButtons3D(const std::array<QPushButton*, kOperationCount3D>& buttons,
                           const std::array<bool, kOperationCount3D>& allowed) {
  for (int i = 0; i < kOperationCount3D; ++i)
    if (buttons[size_t(i)])
      buttons[size_t(i)]->setEnabled(allowed[size_t(i)] &&
                                     EditorWindow(QLatin1String(OperationWindow3D(Operation3D(i)))) != nullptr);
}

void RunOperationDialog3D(Operation3D op) {
  const EditorWindowRow* row = EditorWindow(QLatin1String(OperationWindow3D(op)));
  if (row && row->open) row->open();
}

TForm211::TForm211(QWidget* parent)
    : SelectionWindow3D(kObjects3dObjectOperationsWindow.ObjectName(), QStringLiteral("Operations with objects"), false,
                        kObjectOperationsHelp, parent) {
  BuildOperationFrame(
      QStringLiteral("Object"),
      [this](QGroupBox* box, QVBoxLayout* layout) {
        ChLb_Objekte = MakeObjectList3D("ChLb_Objekte", true, box, RowStyle3D::Operations);
        layout->addWidget(ChLb_Objekte);
        BitBtn1 = OperationButton3D("BitBtn1", QStringLiteral("Select all objects"), box);
        layout->addWidget(BitBtn1);
      },
      {{{Operation3D::Translation, "Btn_Verschieb", "&Translation"},
        {Operation3D::PointReflection, "Btn_PunktSpiegel", "&Point reflection"},
        {Operation3D::Stretching, "Btn_Streck", "St&retching"},
        {Operation3D::Rotation, "Btn_Drehung", "&Rotation around origin"},
        {Operation3D::Similarity, "Btn_DrehStreck", "&Similarity transformation"}}},
      [this](Operation3D op) { Btn_VerschiebClick(op); });

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(ChLb_Objekte, &QListWidget::itemChanged, this, [this] { ApplyButtonRule(); });
  SetFormHelpContext(this, kObjectOperationsHelp);
}

void TForm211::FormCreate() {
  AdjustFormLayout(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "ChLb_Objekte"});
  TakeObjectBackups();
  for (const QString& key : ListedKeys3D()) AddRow(key);
  if (ChLb_Objekte->count() > 0) ChLb_Objekte->setCurrentRow(0);
  SetOperationButtons3D(buttons_, {true, true, true, true, true});
  resize(820, 330);
  CentreOnScreen3D(this);
}

void TForm211::AddRow(const QString& key) {
  keys_ << key;
  auto* item = new QListWidgetItem(key, ChLb_Objekte);
  item->setData(Qt::UserRole, key);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
}

QStringList TForm211::CheckedKeys() const {
  QStringList keys;
  for (int i = 0; i < ChLb_Objekte->count(); ++i)
    if (ChLb_Objekte->item(i)->checkState() == Qt::Checked) keys << keys_.value(i);
  return keys;
}

void TForm211::ApplyButtonRule() {
  QStringList kinds;
  for (const QString& key : CheckedKeys()) kinds << key.left(3);
  SetOperationButtons3D(buttons_, AllowedMaps3D(kinds));
}

void TForm211::BitBtn1Click() {
  {
    const QSignalBlocker quiet(ChLb_Objekte);
    for (int i = 0; i < ChLb_Objekte->count(); ++i) ChLb_Objekte->item(i)->setCheckState(Qt::Checked);
  }
  if (ChLb_Objekte->count() > 0) ChLb_Objekte->setCurrentRow(0);
  ChLb_Objekte->viewport()->update();
  ApplyButtonRule();
}

void TForm211::Btn_VerschiebClick(Operation3D op) {
  const QStringList chosen = CheckedKeys();
  if (chosen.isEmpty()) {
    ShowCatalogMessage(179, {OperationName3D(op)});
    return;
  }
  SelectedKinds.clear();
  SelectedIndices.clear();
  const auto current = [](const QString& key) {
    CurrentKind = key.left(3);
    const qsizetype dash = key.indexOf(u'-');
    CurrentIndex = dash < 0 ? 0 : key.mid(dash + 1).toInt();
  };
  current(keys_.value(ChLb_Objekte->currentRow()));
  for (const QString& key : chosen) {
    SelectedKinds << key.left(3);
    const qsizetype dash = key.indexOf(u'-');
    SelectedIndices << (dash < 0 ? QString() : key.mid(dash + 1));
  }
  if (chosen.size() == 1) current(chosen.first());
  PresetNewIndex();
  const qsizetype before = ObjectOrder.size();
  RunOperationDialog3D(op);
  SelectedKinds.clear();
  SelectedIndices.clear();
  // The copies a dialog made are listed at the end, unchecked.
  {
    const QSignalBlocker quiet(ChLb_Objekte);
    for (qsizetype i = before; i < ObjectOrder.size(); ++i) AddRow(ObjectOrder[i]);
  }
  ChLb_Objekte->viewport()->update();
  ApplyButtonRule();
}

}  // namespace kv
