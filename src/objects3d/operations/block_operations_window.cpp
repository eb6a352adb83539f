#include "objects3d/operations/block_operations_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/object_hand_over.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/operations/object_operations_window.h"
#include "objects3d/operations/operation_windows3d.h"
#include "objects3d/operations/selection_backup.h"
#include "platform/help_viewer.h"

namespace kv {

QPointer<TForm218> Form218;

namespace {
constexpr int kBlockOperationsHelp = 11160;
}

TForm218::TForm218(QWidget* parent)
    : SelectionWindow3D(kObjects3dBlockOperationsWindow.ObjectName(), QStringLiteral("Operations with blocks"), true,
                        kBlockOperationsHelp, parent) {
  BuildOperationFrame(
      QStringLiteral("Block"),
      [this](QGroupBox* box, QVBoxLayout* layout) {
        ChLb_Objekte = new QListWidget(box);
        ChLb_Objekte->setObjectName(QStringLiteral("ChLb_Objekte"));
        ChLb_Objekte->setMinimumSize(220, 169);
        layout->addWidget(ChLb_Objekte);
      },
      {{{Operation3D::Translation, "Btn_Verschieb", "&Translation"},
        {Operation3D::PointReflection, "Btn_PunktSpiegel", "&Point reflection"},
        {Operation3D::Similarity, "Btn_DrehStreck", "&Similarity transform."},
        {Operation3D::Rotation, "Btn_Drehung", "&Rotation around origin"},
        {Operation3D::Stretching, "Btn_Streck", "Stretc&hing"}}},
      [this](Operation3D op) { Btn_VerschiebClick(op); });

  connect(ChLb_Objekte, &QListWidget::currentRowChanged, this, [this] { ChLb_ObjekteClick(); });
  SetFormHelpContext(this, kBlockOperationsHelp);
}

void TForm218::FormCreate() {
  AdjustFormLayout(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "ChLb_Objekte"});
  TakeObjectBackups();
  {
    const QSignalBlocker quiet(ChLb_Objekte);
    ChLb_Objekte->addItems(BlockNames3D());
    if (ChLb_Objekte->count() > 0) ChLb_Objekte->setCurrentRow(0);
  }
  ChLb_ObjekteClick();
  CentreOnScreen3D(this);
}

void TForm218::ChLb_ObjekteClick() {
  const QListWidgetItem* item = ChLb_Objekte->currentItem();
  members_ = item ? BlockMemberKeys3D(item->text()) : QStringList();
  if (members_.isEmpty()) {
    // No block, no operation.
    for (QPushButton* b : buttons_) b->setEnabled(false);
    return;
  }
  QStringList kinds;
  for (const QString& key : std::as_const(members_)) kinds << key.left(3);
  SetOperationButtons3D(buttons_, AllowedMaps3D(kinds));
}

void TForm218::Btn_VerschiebClick(Operation3D op) {
  if (members_.isEmpty()) return;
  SelectedKinds.clear();
  SelectedIndices.clear();
  for (const QString& key : std::as_const(members_)) {
    SelectedKinds << key.left(3);
    SelectedIndices << key.mid(key.indexOf(u'-') + 1);
  }
  CurrentKind = SelectedKinds.first();
  CurrentIndex = SelectedIndices.first().toInt();
  PresetNewIndex();
  RunOperationDialog3D(op);
  SelectedKinds.clear();
  SelectedIndices.clear();
}

}  // namespace kv
