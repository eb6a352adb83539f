#include "objects3d/operations/operation_windows3d.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_picture_window.h"
#include "objects3d/operations/block_operations_window.h"
#include "objects3d/operations/delete_extract_blocks_window.h"
#include "objects3d/operations/object_operations_window.h"
#include "objects3d/operations/point_reflection_dialog.h"
#include "objects3d/operations/rotation_dialog.h"
#include "objects3d/operations/selection_backup.h"
#include "objects3d/operations/similarity_dialog.h"
#include "objects3d/operations/stretching_dialog.h"
#include "objects3d/operations/translation_dialog.h"
#include "objects3d/palette/editor_windows.h"
#include "objects3d/scene/object_scene.h"
#include "platform/help_viewer.h"

namespace kv {

QMenuBar* OperationMenu3D(QWidget* form, bool print, const std::function<void()>& cancel,
                          const std::function<void()>& help) {
  auto* bar = new QMenuBar(form);
  bar->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  QAction* cancelItem = bar->addAction(QStringLiteral("&Cancel"));
  cancelItem->setObjectName(QStringLiteral("Abbrechen1"));
  QObject::connect(cancelItem, &QAction::triggered, form, cancel);
  if (print) {
    QMenu* menu = bar->addMenu(QStringLiteral("&Print"));
    menu->setObjectName(QStringLiteral("Drucken1"));
    QAction* copy = menu->addAction(QStringLiteral("Copy to clipboard"));
    copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
    QAction* printWindow = menu->addAction(QStringLiteral("Print window"));
    printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
    QObject::connect(copy, &QAction::triggered, form, [form] { CopyFormImageToClipboard(form); });
    QObject::connect(printWindow, &QAction::triggered, form, [form] { PrintWindowCommand(form); });
  }
  QAction* helpItem = bar->addAction(QStringLiteral("&Help"));
  helpItem->setObjectName(QStringLiteral("Hilfe1"));
  QObject::connect(helpItem, &QAction::triggered, form, help);
  return bar;
}

QPushButton* OperationButton3D(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

void AddOkCancelRow3D(QVBoxLayout* root, QWidget* form, QPushButton*& ok, QPushButton*& cancel,
                      const std::function<void()>& okRun, const std::function<void()>& cancelRun) {
  auto* bottom = new QHBoxLayout;
  ok = OperationButton3D("Btn_Ok", QStringLiteral("&OK"), form);
  cancel = OperationButton3D("Btn_Abbruch", QStringLiteral("C&ancel"), form);
  bottom->addStretch(1);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  bottom->addStretch(1);
  root->addLayout(bottom);
  QObject::connect(ok, &QPushButton::clicked, form, okRun);
  QObject::connect(cancel, &QPushButton::clicked, form, cancelRun);
}

SelectionWindow3D::SelectionWindow3D(const QString& objectName, const QString& title, bool print, int helpContext,
                                     QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), helpContext_(helpContext) {
  setObjectName(objectName);
  setWindowTitle(title);
  root_ = new QVBoxLayout(this);
  bsSkinMainMenuBar1 = OperationMenu3D(this, print, [this] { Btn_AbbruchClick(); }, [this] { Hilfe1Click(); });
  root_->setMenuBar(bsSkinMainMenuBar1);
}

void SelectionWindow3D::BuildOperationFrame(const QString& listCaption,
                                            const std::function<void(QGroupBox*, QVBoxLayout*)>& fillList,
                                            const std::array<OperationCaption3D, kOperationCount3D>& entries,
                                            const std::function<void(Operation3D)>& run) {
  auto* upper = new QHBoxLayout;
  auto* list = new QGroupBox(listCaption, this);
  list->setObjectName(QStringLiteral("GroupBox1"));
  fillList(list, new QVBoxLayout(list));
  upper->addWidget(list, 1);

  auto* operations = new QGroupBox(QStringLiteral("Operation"), this);
  operations->setObjectName(QStringLiteral("GroupBox2"));
  auto* opLayout = new QVBoxLayout(operations);
  for (const OperationCaption3D& entry : entries) {
    QPushButton* b = OperationButton3D(entry.name, QLatin1String(entry.caption), operations);
    buttons_[size_t(entry.op)] = b;
    opLayout->addWidget(b);
    connect(b, &QPushButton::clicked, this, [run, op = entry.op] { run(op); });
  }
  Btn_Verschieb = buttons_[size_t(Operation3D::Translation)];
  Btn_Drehung = buttons_[size_t(Operation3D::Rotation)];
  Btn_PunktSpiegel = buttons_[size_t(Operation3D::PointReflection)];
  Btn_Streck = buttons_[size_t(Operation3D::Stretching)];
  Btn_DrehStreck = buttons_[size_t(Operation3D::Similarity)];
  opLayout->addStretch(1);
  upper->addWidget(operations);
  root_->addLayout(upper, 1);

  AddOkCancelRow3D(root_, this, Btn_Ok, Btn_Abbruch, [this] { Btn_OkClick(); }, [this] { Btn_AbbruchClick(); });
}

void SelectionWindow3D::Btn_OkClick() {
  KeepOperations3D();
  close();
}

void SelectionWindow3D::Btn_AbbruchClick() {
  RestoreObjectBackups();
  close();
}

void SelectionWindow3D::Hilfe1Click() { OpenHelpContext(helpContext_, this); }

void SelectionWindow3D::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void RedrawObjectScene3D() {
  if (Form41) BuildObjectScene(Form41->PaintBox1);
  if (Form42) Form42->Button1Click(Form42->Button1);
}

void KeepOperations3D() {
  ReleaseObjectBackups();
  RedrawObjectScene3D();
}

namespace {

template <class T>
void RegisterOperationWindow(const char* windowClass, QPointer<T>& var) {
  EditorWindowRow row;
  row.open = [&var] {
    if (!Form42 || var) return;
    CreateFormOnce(var, Form42.data());
    ShowForm(var, 0);
  };
  row.isOpen = [&var] { return var && var->isVisible(); };
  row.close = [&var] {
    if (var) var->close();
  };
  row.isDialog = false;
  row.guardsStore = true;
  RegisterEditorWindow(QLatin1String(windowClass), std::move(row));
}

}  // namespace

void InstallObjectOperations3D() {
  InstallStraightMaps3D();
  InstallRoundMaps3D();
  RegisterOperationWindow(kObjects3dObjectOperationsWindow.windowClass, Form211);
  RegisterOperationWindow(kObjects3dDeleteExtractBlocksWindow.windowClass, Form217);
  RegisterOperationWindow(kObjects3dBlockOperationsWindow.windowClass, Form218);
  InstallTranslationDialog3D();
  InstallRotationDialog3D();
  InstallPointReflectionDialog3D();
  InstallStretchingDialog3D();
  InstallSimilarityDialog3D();
}

}  // namespace kv
