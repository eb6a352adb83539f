#include "objects3d/palette/tools_panel.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/record_image.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/palette/editor_windows.h"
#include "objects3d/scene/object_scene.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"

namespace kv {

QPointer<TForm186> Form186;

namespace {

constexpr int kPaletteHelp = 11000;

QString Graph3dFolder() { return DataPath(QStringLiteral("Graph3D")); }

// Message 187 with the operation words, the file's name on its own line and the reason, when known, below.
void ShowFileError(bool load, const QString& fileName, const QString& reason = {}) {
  const QString text = ComposeCatalogMessage(
      CatalogueTemplate(187), load ? QStringList{QStringLiteral("loading"), QStringLiteral("loaded")}
                                   : QStringList{QStringLiteral("saving"), QStringLiteral("saved")});
  QString shown = text + u'\n' + u' ' + QDir::toNativeSeparators(fileName) + u' ';
  if (!reason.isEmpty()) shown += u'\n' + reason;
  ShowMessageBox({shown, MsgError, MbOK, 187});
}

// The path the user chose in a save dialog, asked again while it names an example file; empty when
// cancelled.
// With `namesBlock` the dialog also comes back for a name whose block name the records cannot store.
// The block name the members of a 3D block file carry; empty when it holds none or cannot be read.
QString StoredBlockName3D(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const std::optional<ObjectFileContent3D> content = ParseObjectFile3D(file.readAll());
  if (!content) return {};
  for (const Store3D& s : content->stores)
    for (int i = 0; i <= s.last && i < s.Length(); ++i)
      if (BlockMember3D(s.At(i), s.type)) return BlockNameOf3D(s.At(i), s.type);
  return {};
}

QString ChooseSavePath(QWidget* parent, const QString& title, const QString& filter, const QString& proposal,
                       const QStringList& examples, bool namesBlock = false) {
  for (;;) {
    const QString name = RunFileDialog({true, title, filter, Graph3dFolder(), proposal}, parent);
    if (name.isEmpty()) return {};
    const QString chosen = QFileInfo(name.trimmed()).absoluteFilePath().toUpper();
    bool example = false;
    for (const QString& e : examples)
      example = example || QFileInfo(QDir(Graph3dFolder()).filePath(e)).absoluteFilePath().toUpper() == chosen;
    if (example) {
      ShowCatalogMessage(203);
      continue;
    }
    const QString block = BlockNameOfFile3D(name);
    if (!namesBlock || StorableTextOrSaid("The block name \"" + block + '"', block)) return name;
  }
}

QPushButton* Button(QWidget* parent, QLayout* row, const QString& caption, const QString& hint, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(hint);
  b->setFlat(true);
  b->setFocusPolicy(Qt::NoFocus);
  row->addWidget(b);
  return b;
}

QToolButton* Speed(QWidget* parent, QLayout* row, const QString& caption, const QString& hint, const char* name) {
  auto* b = new QToolButton(parent);
  b->setText(caption);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(hint);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  row->addWidget(b);
  return b;
}

bool WindowRegistered(const char* windowClass) { return EditorWindow(QLatin1String(windowClass)) != nullptr; }

}  // namespace

const QStringList& ExampleObjectFiles3D() {
  static const QStringList names = {"Beispiel1.ddo", "Beispiel2.ddo", "Beispiel3.ddo"};
  return names;
}
const QStringList& ExampleBlockFiles3D() {
  static const QStringList names = {"Stuhl1.blo", "Stuhl2.blo", "Tisch.blo", "Haus.blo", "Bett.blo", "Lampe.blo"};
  return names;
}

TForm186::TForm186(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(kToolsPanel.ObjectName());
  setWindowTitle(QStringLiteral("Tools"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(1);
  auto* upper = new QHBoxLayout;
  auto* lower = new QHBoxLayout;
  rows->addLayout(upper);
  rows->addLayout(lower);
  const struct {
    QPushButton** button;
    const char* caption;
    const char* hint;
    const char* name;
    const char* window;
  } kinds[] = {
      {&BitBtn5, "&Point", "Point", "BitBtn5", kObjects3dPointDialog.windowClass},
      {&BitBtn1, "Li&ne", "Line", "BitBtn1", kLineDialog.windowClass},
      {&BitBtn7, "Cyl&inder", "Cylinder", "BitBtn7", kCylinderDialog.windowClass},
      {&BitBtn6, "Circl&e", "Circle", "BitBtn6", kCircleDialog.windowClass},
      {&BitBtn2, "Ellip&se", "Ellipse", "BitBtn2", kObjects3dEllipseDialog.windowClass},
      {&BitBtn4, "Sp&here", "Sphere", "BitBtn4", kSphereDialog.windowClass},
      {&BitBtn9, "C&one", "Cone", "BitBtn9", kConeDialog.windowClass},
      {&BitBtn12, "Par&allel.", "Parallelepiped", "BitBtn12", kObjects3dRectangleDialog.windowClass},
      {&BitBtn11, "Pyrami&d", "Pyramid", "BitBtn11", kPyramidDialog.windowClass},
      {&bsSkinSpeedButton1, "Cu&boid", "Cuboid", "bsSkinSpeedButton1", kParallelepipedDialog.windowClass},
      {&BitBtn10, "&Triangle", "Triangle", "BitBtn10", kObjects3dTriangleDialog.windowClass},
      {&BitBtn3, "Te&xt", "Text", "BitBtn3", kObjects3dTextDialog.windowClass},
  };
  for (const auto& k : kinds) {
    *k.button = Button(this, upper, QString::fromLatin1(k.caption), QString::fromLatin1(k.hint), k.name);
    const char* window = k.window;
    const bool cylinder = *k.button == BitBtn7;
    connect(*k.button, &QPushButton::clicked, this, [this, window, cylinder] { OpenEditorWindow(window, cylinder); });
    windowButtons_.append({*k.button, window});
  }
  SpeedButton1 = Speed(this, lower, QStringLiteral("Open"), QStringLiteral("Load object file"), "SpeedButton1");
  SpeedButton2 = Speed(this, lower, QStringLiteral("Sa&ve"), QStringLiteral("Save object file"), "SpeedButton2");
  Btn_Analyse = Button(this, lower, QStringLiteral("A&nalysis"), QStringLiteral("Object analysis"), "Btn_Analyse");
  Btn_Loeschen = Button(this, lower, QStringLiteral("Dele&te"), QStringLiteral("Delete object"), "Btn_Loeschen");
  Btn_Aendern = Button(this, lower, QStringLiteral("&Character"), QStringLiteral("Character of objects"), "Btn_Aendern");
  Btn_Op = Button(this, lower, QStringLiteral("&Operation"), QStringLiteral("Operations"), "Btn_Op");
  SpeedButton3 = Speed(this, lower, QStringLiteral("Open b&lock"), QStringLiteral("Load block"), "SpeedButton3");
  SpeedButton4 = Speed(this, lower, QStringLiteral("Save block"), QStringLiteral("Save objects as block"), "SpeedButton4");
  Btn_Blockloesen = Button(this, lower, QStringLiteral("Extrac&t block"), QStringLiteral("Extract block"), "Btn_Blockloesen");
  Btn_BlockLoeschen = Button(this, lower, QStringLiteral("Delete bloc&k"), QStringLiteral("Delete block"), "Btn_BlockLoeschen");
  Btn_BlockOP = Button(this, lower, QStringLiteral("&Block operation"), QStringLiteral("Operations with blocks"), "Btn_BlockOP");
  BitBtn13 = Button(this, lower, QStringLiteral("&Tools"), QStringLiteral("Hide tools"), "BitBtn13");
  Sp_Btn_Hilfe = Speed(this, lower, QStringLiteral("?"), QStringLiteral("Help"), "Sp_Btn_Hilfe");
  upper->addStretch();
  lower->addStretch();

  connect(SpeedButton1, &QToolButton::clicked, this, &TForm186::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm186::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm186::Button2Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm186::Button1Click);
  connect(Btn_Analyse, &QPushButton::clicked, this, [this] { OpenListWindow(kObjectListWindow.windowClass, 1, true); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { OpenListWindow(kObjectListWindow.windowClass, 0, false); });
  connect(Btn_Aendern, &QPushButton::clicked, this, [this] { OpenListWindow(kObjectListWindow.windowClass, 1, false); });
  connect(Btn_Op, &QPushButton::clicked, this, [this] { OpenListWindow(kObjects3dObjectOperationsWindow.windowClass, ListChangeMode, false); });
  connect(Btn_Blockloesen, &QPushButton::clicked, this, [this] { OpenListWindow(kObjects3dDeleteExtractBlocksWindow.windowClass, 1, false); });
  connect(Btn_BlockLoeschen, &QPushButton::clicked, this, [this] { OpenListWindow(kObjects3dDeleteExtractBlocksWindow.windowClass, 0, false); });
  connect(Btn_BlockOP, &QPushButton::clicked, this, [this] { OpenListWindow(kObjects3dBlockOperationsWindow.windowClass, ListChangeMode, false); });
  connect(BitBtn13, &QPushButton::clicked, this, &TForm186::BitBtn13Click);
  connect(Sp_Btn_Hilfe, &QToolButton::clicked, this, [this] { OpenHelpContext(kPaletteHelp, this); });

  for (QPushButton* b : {Btn_Analyse, Btn_Loeschen, Btn_Aendern, Btn_Op, Btn_Blockloesen, Btn_BlockLoeschen, Btn_BlockOP})
    b->setEnabled(false);
  EnableSaves(false);
  SetFormHelpContext(this, kPaletteHelp);
}

void TForm186::FormCreate() {
  for (const auto& [button, window] : windowButtons_) button->setEnabled(WindowRegistered(window));
  if (ToolsOpenedByButton) {
    Aktivieren();
    // Brought back over a scene that has objects, the palette can save them again.
    EnableSaves(!ObjectOrder.isEmpty());
  }
  ObjectFileName.clear();
  ListChangeMode = 0;
  if (Form42) Form42->SetToolsShown(true);
  if (Form41) setGeometry(Form41->x(), Form41->y(), Form41->width(), sizeHint().height());
  ToolsOpenedByButton = 0;
}

void TForm186::Aktivieren() {
  int members = 0, free = 0;
  for (const Store3D& s : ObjectStores3D)
    for (qint32 i = 0; i <= s.last && i < s.Length(); ++i) (BlockMember3D(s.At(i), s.type) ? members : free)++;
  const bool objects = free > 0, blocks = members > 0;
  const auto set = [](QPushButton* b, bool on, const char* window) { b->setEnabled(on && WindowRegistered(window)); };
  set(Btn_Aendern, objects, kObjectListWindow.windowClass);
  set(Btn_Loeschen, objects, kObjectListWindow.windowClass);
  set(Btn_Analyse, objects, kObjectListWindow.windowClass);
  set(Btn_Op, objects, kObjects3dObjectOperationsWindow.windowClass);
  set(Btn_Blockloesen, blocks, kObjects3dDeleteExtractBlocksWindow.windowClass);
  set(Btn_BlockLoeschen, blocks, kObjects3dDeleteExtractBlocksWindow.windowClass);
  set(Btn_BlockOP, blocks, kObjects3dBlockOperationsWindow.windowClass);
}

void TForm186::EnableObjectCommands(bool operation) {
  for (QPushButton* b : {Btn_Aendern, Btn_Loeschen, Btn_Analyse})
    if (WindowRegistered(kObjectListWindow.windowClass)) b->setEnabled(true);
  if (operation && WindowRegistered(kObjects3dObjectOperationsWindow.windowClass)) Btn_Op->setEnabled(true);
  EnableSaves(true);
}

void TForm186::EnableSaves(bool on) {
  SpeedButton2->setEnabled(on);
  SpeedButton4->setEnabled(on);
}

void TForm186::Rebuild() {
  if (Form41) BuildObjectScene(Form41->PaintBox1);
  if (Form42) Form42->Button1Click(Form42->Button1);
}

void TForm186::OpenEditorWindow(const char* windowClass, bool clearEditing) {
  const EditorWindowRow* row = EditorWindow(QLatin1String(windowClass));
  if (!row || !row->open || AnyObjectDialogOpen() || StoreChangeBlocked()) return;
  if (clearEditing) EditingExistingObject = 0;
  row->open();
}

void TForm186::OpenListWindow(const char* windowClass, int listMode, bool analysis) {
  const EditorWindowRow* row = EditorWindow(QLatin1String(windowClass));
  if (!row || !row->open || AnyObjectDialogOpen() || StoreChangeBlocked()) return;
  ListChangeMode = quint8(listMode);
  if (analysis) AnalysisMode = 1;
  row->open();
}

bool TForm186::ObjekteLaden(const QString& path, QString* reason) {
  if (StoreChangeBlocked() || !LoadObjectFile3D(path, reason)) return false;
  ObjectFileName = u'[' + QFileInfo(path).fileName() + u']';
  Aktivieren();
  EnableSaves(!ObjectOrder.isEmpty());
  Rebuild();
  return true;
}

void TForm186::SpeedButton1Click() {
  if (StoreChangeBlocked()) return;
  const QString name = RunFileDialog({false, QStringLiteral("Open 3D-Object file"),
                                      QStringLiteral("3D object file *.ddo|*.ddo"), Graph3dFolder(), QString()},
                                     this);
  if (name.isEmpty()) return;
  if (!ObjectOrder.isEmpty() && AskCatalogMessage(188, {}, MsgWarning, MbYes | MbNo) != MrYes) return;
  if (!QFileInfo::exists(name)) {
    ShowCatalogMessage(156, {}, MsgError);
    return;
  }
  QString reason;
  if (!ObjekteLaden(name, &reason)) ShowFileError(true, name, reason);
}

void TForm186::SpeedButton2Click() {
  if (const std::optional<QString> key = FirstObjectBeyondFields3D(ObjectOrder, ObjectStores3D)) {
    ShowPlainMessage(ObjectBeyondFieldsText3D(*key), MsgError);
    return;
  }
  const QString name = ChooseSavePath(this, QStringLiteral("Save 3D-Object file"),
                                      QStringLiteral("3D object file *.ddo|*.ddo"), QStringLiteral("*.ddo"),
                                      ExampleObjectFiles3D());
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return;
  if (!WriteObjectFile3D(name)) {
    ShowFileError(false, name);
    return;
  }
  ObjectFileName = u'[' + QFileInfo(name).fileName() + u']';
  ShowObjectFileCaption();
}

void TForm186::Button1Click() {
  // Saving as a block makes every object a member: not behind an open operation.
  if (StoreChangeBlocked()) return;
  if (const std::optional<QString> key = FirstObjectBeyondFields3D(ObjectOrder, ObjectStores3D)) {
    ShowPlainMessage(ObjectBeyondFieldsText3D(*key), MsgError);
    Aktivieren();
    return;
  }
  const QString name = ChooseSavePath(this, QStringLiteral("Save 3D-Object block file"),
                                      QStringLiteral("3D block files *.blo|*.blo"), QStringLiteral("*.blo"),
                                      ExampleBlockFiles3D(), true);
  if (!name.isEmpty() && (!QFileInfo::exists(name) || AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) == MrYes)) {
    // A failed write leaves the objects free and the object file's save as it was.
    if (WriteBlockFile3D(name))
      SpeedButton2->setEnabled(false);
    else
      ShowFileError(false, name);
  }
  Aktivieren();
}

void TForm186::Button2Click() {
  if (StoreChangeBlocked()) {
    Aktivieren();
    return;
  }
  const QString name = RunFileDialog({false, QStringLiteral("Open block file"), QStringLiteral("3D block files *.blo|*.blo"),
                                      Graph3dFolder(), QString()},
                                     this);
  if (name.isEmpty()) {
    SpeedButton4->setEnabled(!ObjectOrder.isEmpty());
    return;
  }
  QString block = BlockNameOfFile3D(name);
  // An older file named its block up to the first point of the file name: that block is this one.
  const QString upToPoint = QFileInfo(name).fileName().section(u'.', 0, 0).left(100);
  if (upToPoint != block && !BlockLoaded3D(block) && BlockLoaded3D(upToPoint) &&
      StoredBlockName3D(name).compare(upToPoint, Qt::CaseInsensitive) == 0)
    block = upToPoint;
  if (BlockLoaded3D(block)) {
    ShowCatalogMessage(202, {u'[' + block + u']'});
    Aktivieren();
    return;
  }
  if (!QFileInfo::exists(name)) {
    ShowCatalogMessage(156, {}, MsgError);
    Aktivieren();
    return;
  }
  QString reason;
  switch (MergeBlockFile3D(name, &reason)) {
    case MergeResult3D::Merged:
      EnableSaves(!ObjectOrder.isEmpty());
      Aktivieren();
      Rebuild();
      break;
    case MergeResult3D::TooMany:
      ShowCatalogMessage(138, {IntegerText(kMaxObjectIndex3D + 1)}, MsgError);
      Aktivieren();
      break;
    case MergeResult3D::Refused:
      ShowFileError(true, name, reason);
      Aktivieren();
      break;
  }
}

void TForm186::BitBtn13Click() {
  if (AnyObjectDialogOpen()) return;
  close();
}

void TForm186::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm186::closeEvent(QCloseEvent* event) {
  Example3DObjectFile = 0;
  if (Form42) Form42->SetToolsShown(false);
  event->accept();
}

void InstallToolsPalette() {
  ViewerObjectEditorSteps& steps = ViewerObjectEditor();
  steps.EmptyStore = [] { ResetObjectEditor(); };
  steps.OpenTools = [] {
    if (!Form42) return;
    CreateFormOnce(Form186, Form42.data());
    ShowForm(Form186, 0);
  };
  steps.OpenToolsByButton = [] {
    ToolsOpenedByButton = 1;
    if (!Form42) return;
    CreateFormOnce(Form186, Form42.data());
    ShowForm(Form186, 0);
  };
  steps.BuildObjectScene = [] {
    if (Form41) BuildObjectScene(Form41->PaintBox1);
  };
  steps.CloseDialogs = [] {
    CloseEditorWindows();
    if (Form186) Form186->close();
  };
  // Closing the viewer releases the palette and empties the scene.
  steps.ReleaseTools = [] {
    delete Form186.data();
    EmptyObjectStore();
  };
  steps.FirstPaint = [] {
    if (Example3DObjectFile < 1 || Example3DObjectFile > 3 || !Form186) return;
    const QString name = ExampleObjectFiles3D().value(Example3DObjectFile - 1);
    const QString path = QDir(Graph3dFolder()).filePath(name);
    if (QFileInfo::exists(path)) Form186->ObjekteLaden(path);
    Example3DObjectFile = 100;
  };
}

}  // namespace kv
