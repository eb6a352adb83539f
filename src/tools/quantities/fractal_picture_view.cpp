// The drawing window of the Mandelbrot and Julia pictures.
#include "tools/quantities/fractal_picture_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/picture_files.h"
#include "platform/screen_info.h"
#include "reports/graph_picture_report.h"
#include "tools/quantities/mandelbrot_julia_window.h"

namespace kv {

QPointer<TForm131> Form131;

namespace {

constexpr int kFractalPictureHelpContext = 8000;

FractalColumnHook& ColumnHook() {
  static FractalColumnHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

QString BitmapFolder() {
  const QString folder = DataPath(QStringLiteral("Bitmaps"));
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

FractalColumnHook SetFractalColumnHook(FractalColumnHook hook) {
  FractalColumnHook old = std::move(ColumnHook());
  ColumnHook() = std::move(hook);
  return old;
}

FractalPaintBox::FractalPaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitPicture();
}

QSize FractalPaintBox::sizeHint() const { return {kPictureWidth, kPictureHeight}; }

void FractalPaintBox::FitPicture() {
  const QSize size = this->size().expandedTo(QSize(1, 1));
  if (picture_.size() == size) return;
  QImage fitted(size, QImage::Format_RGB32);
  fitted.fill(Qt::white);
  if (!picture_.isNull()) {
    QPainter painter(&fitted);
    painter.drawImage(0, 0, picture_);
  }
  picture_ = fitted;
}

void FractalPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void FractalPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitPicture();
}

TForm131::TForm131(QWidget* parent) : QWidget(parent) {
  setObjectName(kFractalPictureView.ObjectName());
  SetFormHelpContext(this, kFractalPictureHelpContext);
  setFocusPolicy(Qt::StrongFocus);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  root->setMenuBar(bsSkinMainMenuBar1);

  const auto item = [this](QMenu* menu, const char* name, const char* caption, void (TForm131::*run)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
    items_ << action;
    return action;
  };
  const auto menu = [this](const char* name, const char* caption) {
    QMenu* m = bsSkinMainMenuBar1->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromLatin1(name));
    items_ << m->menuAction();
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  QMenu* file = menu("Datei1", "&File");
  item(file, "Speichern2", "Save", &TForm131::Speichern2Click);
  item(file, "Laden1", "Load", &TForm131::Laden1Click);
  QAction* closeItem = file->addAction(QStringLiteral("Close"));
  closeItem->setObjectName(QStringLiteral("Schlieen1"));
  connect(closeItem, &QAction::triggered, this, [this] { close(); });
  items_ << closeItem;
  QMenu* zoom = menu("Zoom1", "&Zoom");
  item(zoom, "Zoomout1", "Zoom out", &TForm131::Sp_Btn_Zoom_GroesserClick);
  item(zoom, "Zoomin1", "Zoom in", &TForm131::Sp_Btn_Zoom_KleinerClick);
  item(zoom, "Ursprung1", "Reset view to default", &TForm131::Sp_Btn_Zoom_UrsprungClick);
  QMenu* print = menu("Drucken1", "&Print");
  item(print, "M_Drucken", "Print", &TForm131::M_DruckenClick);
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  QAction* printWindow = print->addAction(QStringLiteral("Print window"));
  printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
  connect(printWindow, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  items_ << copy << printWindow;
  QAction* help = bsSkinMainMenuBar1->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("M_Hilfe"));
  connect(help, &QAction::triggered, this, [this] { M_HilfeClick(); });
  items_ << help;

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("Panel1"));
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(4, 2, 4, 2);
  const auto button = [this, bar, barLayout](const char* name, const char* hint, std::function<void()> run) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(hint));
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (run) connect(b, &QToolButton::clicked, this, std::move(run));
    buttons_ << b;
    barLayout->addWidget(b);
    return b;
  };
  button("Sp_Btn_Beenden", "Close Graph", [this] { close(); });
  button("Sp_Btn_Zoom_Groesser", "Zoom out", [this] { Sp_Btn_Zoom_GroesserClick(); });
  button("Sp_Btn_Zoom_Kleiner", "Zoom in", [this] { Sp_Btn_Zoom_KleinerClick(); });
  button("Sp_Btn_Zoom_Ursprung", "Reset view to default", [this] { Sp_Btn_Zoom_UrsprungClick(); });
  button("Sp_Btn_Drucken", "Print", [this] { M_DruckenClick(); });
  button("Sp_Btn_Hilfe", "Help", {});
  barLayout->addStretch();
  root->addWidget(bar);

  PaintBox1 = new FractalPaintBox(this);
  root->addWidget(PaintBox1, 1);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto popup = [this](const char* name, const char* caption, std::function<void()> run) {
    QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  popup("Zoomout2", "Zoom out", [this] { Sp_Btn_Zoom_GroesserClick(); });
  popup("Zoomin2", "Zoom in", [this] { Sp_Btn_Zoom_KleinerClick(); });
  popup("Ursprung2", "Reset view to default", [this] { Sp_Btn_Zoom_UrsprungClick(); });
  PopupMenu1->addSeparator();
  popup("Beenden2", "Close", [this] { close(); });
  PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(PaintBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(PaintBox1->mapToGlobal(at)); });

  // Until the first run, only "Close Graph" works.
  for (QToolButton* b : buttons_)
    if (b->objectName() != QLatin1String("Sp_Btn_Beenden")) b->setEnabled(false);
  for (const char* name : {"Datei1", "Zoom1", "Drucken1", "M_Hilfe"}) Item(QString::fromLatin1(name))->setEnabled(false);
  // The window opens maximized; without a window manager that maximizes it, it is given the screen's size.
  root->activate();
  resize(CurrentScreenSize());
  setWindowState(Qt::WindowMaximized);
}

void TForm131::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {});
  stopRequested_ = false;
  viewEdge_ = DefaultEdge();
  setWindowTitle(FractalKind == kJuliaKind ? QStringLiteral("Julia sets") : QStringLiteral("Mandelbrot sets"));
}

double TForm131::DefaultEdge() const {
  const std::optional<double> resolution = Form130 ? Form130->Resolution() : std::optional<double>(2);
  return -(resolution ? *resolution : 2);
}

QAction* TForm131::Item(const QString& name) const {
  for (QAction* a : items_)
    if (a->objectName() == name) return a;
  for (QAction* a : PopupMenu1->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

QToolButton* TForm131::Button(const QString& name) const {
  for (QToolButton* b : buttons_)
    if (b->objectName() == name) return b;
  return nullptr;
}

bool TForm131::event(QEvent* event) {
  if (event->type() == QEvent::Show && !activated_) {
    // The frame is known once the window is shown; the window with its frame fills the screen.
    const QSize frame = frameGeometry().size() - size();
    resize(CurrentScreenSize() - frame);
  }
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // The run starts once the activation has been handled.
    QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void TForm131::FormActivate() {
  if (activated_) return;
  activated_ = true;
  backgroundPicture_ = Picture().copy();
  DrawPicture();
}

void TForm131::SetRunControlsEnabled(bool enabled) {
  QList<QWidget*> controls;
  for (const char* name : {"Sp_Btn_Zoom_Groesser", "Sp_Btn_Zoom_Kleiner", "Sp_Btn_Zoom_Ursprung", "Sp_Btn_Drucken",
                           "Sp_Btn_Hilfe"})
    controls << Button(QString::fromLatin1(name));
  QList<QAction*> menus;
  for (const char* name : {"Zoom1", "Drucken1", "Datei1", "M_Hilfe"}) menus << Item(QString::fromLatin1(name));
  SetControlsEnabled(controls, menus, enabled);
  PaintBox1->setContextMenuPolicy(enabled ? Qt::CustomContextMenu : Qt::NoContextMenu);
  for (QToolButton* b : buttons_) b->setToolTip(enabled ? b->text() : QString());
}

void TForm131::UpdateResetButton() {
  Button(QStringLiteral("Sp_Btn_Zoom_Ursprung"))->setEnabled(viewEdge_ != DefaultEdge());
}

void TForm131::DrawPicture() {
  if (running_) return;
  FractalSettings settings;
  settings.kind = FractalKind;
  settings.iterations = FractalIterations;
  settings.limit = FractalLimit;
  settings.viewEdge = viewEdge_;
  if (Form130) {
    settings.blackWhite = Form130->BlackWhite();
    settings.centralBlack = Form130->CentralBodyBlack();
    if (settings.kind == kJuliaKind) {
      const std::optional<Extended> re = Form130->JuliaStartReal();
      const std::optional<Extended> im = Form130->JuliaStartImaginary();
      if (!re || !im) return;  // "&Graph" has refused the start value
      settings.juliaRe = *re;
      settings.juliaIm = *im;
    }
  }
  stopRequested_ = false;
  running_ = true;
  SetRunControlsEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PaintBox1->FitPicture();
  QImage& picture = Picture();
  FractalRun run(settings, picture.width(), picture.height());
  // Pending events run once per column: keys and the close command stop the run there.
  while (!run.Done()) {
    const int column = run.Column();
    run.NextColumn(picture);
    PaintBox1->update(column, 0, 1, picture.height());
    if (ColumnHook()) ColumnHook()(run.Column());
    QCoreApplication::processEvents();
    if (stopRequested_) break;
  }
  QApplication::restoreOverrideCursor();
  SetRunControlsEnabled(true);
  UpdateResetButton();
  running_ = false;
  stopRequested_ = false;
  PaintBox1->update();
  if (closePending_) close();
}

void TForm131::Redraw() {
  UpdateResetButton();
  QCoreApplication::processEvents();
  DrawPicture();
}

void TForm131::Sp_Btn_Zoom_GroesserClick() {
  viewEdge_ -= 1;
  Redraw();
}

void TForm131::Sp_Btn_Zoom_KleinerClick() {
  viewEdge_ += 1;
  Redraw();
}

void TForm131::Sp_Btn_Zoom_UrsprungClick() {
  viewEdge_ = DefaultEdge();
  Redraw();
}

void TForm131::Speichern2Click() {
  const QImage bitmap = Picture().copy();
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save image file");
  request.filter = QStringLiteral("Bitmap files *.bmp|*.bmp");
  request.folder = BitmapFolder();
  request.fileName = QStringLiteral("*.bmp");
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) &&
      AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes)
    return;
  QString error;
  if (!SavePictureFile(bitmap, name, PictureFormat::Bitmap, &error)) ShowPlainMessage(error, MsgError);
}

void TForm131::Laden1Click() {
  pictureCopy_ = Picture().copy();
  FileDialogRequest request;
  request.title = QStringLiteral("Open bitmap file");
  request.filter = QStringLiteral("Bitmap files *.bmp|*.bmp");
  request.folder = BitmapFolder();
  const QString name = RunFileDialog(request, this);
  QImage& picture = Picture();
  const auto drawBack = [&] {
    QPainter painter(&picture);
    painter.drawImage(0, 0, pictureCopy_);
  };
  if (name.isEmpty()) {
    drawBack();
  } else if (!QFileInfo::exists(name)) {
    ShowCatalogMessage(156, {QString()}, MsgError);
    drawBack();
  } else {
    QString error;
    const QImage loaded = LoadPictureFile(name, PictureFormat::Bitmap, &error);
    if (loaded.isNull()) {
      ShowPlainMessage(error.isEmpty() ? QStringLiteral("Bitmap image is not valid") : error, MsgError);
      drawBack();
    } else {
      QPainter painter(&picture);
      if (!backgroundPicture_.isNull()) painter.drawImage(0, 0, backgroundPicture_);
      painter.drawImage(0, 0, loaded);
    }
  }
  PaintBox1->update();
}

void TForm131::M_DruckenClick() {
  const QImage& picture = Picture();
  const int W = picture.width();
  const int H = picture.height();
  CreateFormOnceMode(Form24, 0);
  if (!Form24) return;
  Form24->QRImage1.SetBounds(20, 60, 1080, 640);
  QImage page(1080, 600, QImage::Format_RGB32);
  page.fill(Qt::white);
  const QRect source(0, 5, W - 5, H - 15);
  if (!source.isEmpty()) {
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 5, 1075, 600), picture, source);
  }
  Form24->QRImage1.SetPicture(page);
  PreviewReport(Form24, &Form24->Rep);
}

void TForm131::M_HilfeClick() { OpenHelpContext(kFractalPictureHelpContext, this); }

void TForm131::keyPressEvent(QKeyEvent* event) {
  stopRequested_ = true;
  if (event->key() == Qt::Key_Escape) close();
}

void TForm131::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The window goes once the run has returned.
    stopRequested_ = true;
    closePending_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace kv
