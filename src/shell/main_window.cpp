// The main window: menus, topic buttons, the start screen, the biographies pane and the status bar
// with its clock.
#include "shell/main_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <utility>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/screen_info.h"
#include "platform/tab_stop_list.h"
#include "shell/Info.h"
#include "shell/biography_table.h"
#include "shell/my_label3d.h"
#include "shell/special_commands.h"
#include "shell/start_values.h"
#include "shell/topic_commands.h"
#include "shell/topic_icons.h"

namespace kv {

QPointer<TForm106> Form106;

namespace {

constexpr int kImageWidth = 409;
constexpr int kImageHeight = 329;
constexpr int kBiographyListWidth = 130;
// The system's application-workspace colour, behind a hidden start picture.
constexpr QRgb kWorkspaceColour = qRgb(171, 171, 171);

int MadeWhole(double value) { return int(std::nearbyint(value)); }

QString StartPicturePath() { return QStringLiteral("Lists/WMScreen.jpg"); }

// What a file looked like when it was read: a change since shows in one of these.
struct FileLook {
  qint64 size = -1;
  QDateTime modified;
  bool operator==(const FileLook&) const = default;
};

FileLook LookAt(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() ? FileLook{info.size(), info.lastModified()} : FileLook{};
}

struct PictureRead {
  FileLook look;
  QImage image;
};

PictureRead ReadPicture(const QString& path) {
  PictureRead read;
  read.look = LookAt(path);
  QImageReader reader(path);
  reader.read(&read.image);  // a missing or broken picture leaves the start screen empty
  return read;
}

struct PicturePreload {
  QString path;
  std::future<PictureRead> read;
};

PicturePreload& Preload() {
  static PicturePreload preload;
  return preload;
}

// The preloaded picture of `path` when it is still what the file holds, else a fresh read.
QImage TakeStartPicture(const QString& path) {
  PicturePreload& preload = Preload();
  if (preload.read.valid()) {
    PictureRead read = preload.read.get();
    const bool same = preload.path == path;
    preload.path.clear();
    if (same && !read.image.isNull() && read.look == LookAt(path)) return read.image;
  }
  return ReadPicture(path).image;
}

[[maybe_unused]] const bool picturePreloadResetRegistered = RegisterStateReset([] {
  PicturePreload& preload = Preload();
  if (preload.read.valid()) preload.read.wait();
  preload = PicturePreload();
});

QString MissingPageHtml(const QString& path) {
  return QStringLiteral("<p><b>Page missing</b></p><p>%1</p>").arg(path.toHtmlEscaped());
}

// Tool-bar positions after which a narrow separator stands.
bool SeparatorAfter(int index) {
  switch (index) {
    case 4:
    case 12:
    case 13:
    case 16:
    case 21:
    case 24:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The paint box of the start screen: it shows the start picture; the title labels lie on it.
class StartScreen : public QWidget {
 public:
  StartScreen(TForm106* form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("PaintBox1"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
  }

 protected:
  void paintEvent(QPaintEvent*) override { form_->PaintStartScreen(this); }

 private:
  TForm106* form_;
};

QString ClockText(const QTime& time) {
  QString format = QLocale().timeFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
  return QStringLiteral("   ") + time.toString(format.trimmed());
}

void PrintBiography(const QTextDocument& document, QPrinter* printer) {
  if (!printer) return;
  // The margins hold for this print only; the shared printer keeps the user's for other prints.
  const QMarginsF oldMargins = printer->pageLayout().margins();
  const QPageLayout::Unit oldUnit = printer->pageLayout().units();
  printer->setPageMargins(QMarginsF(20, 20, 20, 30), QPageLayout::Millimeter);
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(printer);
  copy->setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
  QTextFrameFormat frame = copy->rootFrame()->frameFormat();
  frame.setMargin(0);
  copy->rootFrame()->setFrameFormat(frame);
  copy->print(printer);
  printer->setPageMargins(oldMargins, oldUnit);
}

TForm106::TForm106(QWidget* parent) : QMainWindow(parent) {
  setObjectName(kMainWindow.ObjectName());
  setWindowTitle(QStringLiteral("Kalvenor"));
  setContextMenuPolicy(Qt::NoContextMenu);
  KeepMnemonicsAsBuilt(this);  // the commands are found by their menu paths ("&Geometry" and "&Games" share G)
  RegisterMainWindowCommands();
  BuildMenus();
  BuildToolBar();
  BuildClientArea();
  BuildStatusBar();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(999);
  connect(Timer1, &QTimer::timeout, this, &TForm106::Timer1Timer);
  Timer1->start();

  SetStatusPanelSink([this](const QString& text) { SetStatusPanel(1, text); });
  oldRegistryListener_ = SetCommandRegistryListener([this] { UpdateCommandStates(); });
  UpdateCommandStates();
  qApp->installEventFilter(this);
}

TForm106::~TForm106() {
  SetCommandRegistryListener(std::move(oldRegistryListener_));
  SetStatusPanelSink(nullptr);
}

void TForm106::BuildMenus() {
  QHash<QString, QMenu*> menus;
  const auto menuFor = [&](const QStringList& path) {
    QMenu* parent = nullptr;
    QString key;
    for (const QString& caption : path) {
      key += caption + u'|';
      QMenu*& menu = menus[key];
      if (!menu) {
        menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        if (!parent) {
          topMenus_ << menu;
          // A companion program may have come or gone since the items were last set.
          connect(menu, &QMenu::aboutToShow, this, &TForm106::UpdateCommandStates);
        }
      }
      parent = menu;
    }
    return parent;
  };
  menuBar()->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  for (const MenuEntry& entry : MainMenuEntries()) {
    if (entry.separator) {
      menuFor(entry.path)->addSeparator();
      continue;
    }
    QAction* action = menuFor(entry.path.mid(0, entry.path.size() - 1))->addAction(entry.caption());
    action->setObjectName(entry.sender);
    if (!entry.shortcut.isEmpty())
      action->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
    connect(action, &QAction::triggered, this,
            [handler = entry.handler, sender = entry.sender] { RunCommand(handler, sender); });
    commandItems_.append({action, entry.handler, entry.sender});
  }
  M_Hintergrund = findChild<QAction*>(QStringLiteral("M_Hintergrund"));
  M_Biographien = findChild<QAction*>(QStringLiteral("M_Biographien"));
}

void TForm106::BuildToolBar() {
  bsSkinPanel1 = addToolBar(QStringLiteral("bsSkinPanel1"));
  bsSkinPanel1->setObjectName(QStringLiteral("bsSkinPanel1"));
  bsSkinPanel1->setMovable(false);
  bsSkinPanel1->setFloatable(false);
  bsSkinPanel1->setFixedHeight(33);
  bsSkinPanel1->setIconSize(QSize(24, 24));
  bsSkinPanel1->setContentsMargins(0, 0, 0, 0);
  bsSkinPanel1->layout()->setSpacing(0);
  const QList<TopicButton>& buttons = TopicButtons();
  for (int i = 0; i < buttons.size(); ++i) {
    auto* button = new QToolButton(bsSkinPanel1);
    button->setObjectName(buttons[i].sender);
    button->setAutoRaise(true);
    button->setFixedSize(29, 29);
    button->setIcon(TopicIcon(i));
    button->setToolTip(buttons[i].hint);
    bsSkinPanel1->addWidget(button);
    if (SeparatorAfter(i)) {
      auto* separator = new QFrame(bsSkinPanel1);
      separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
      separator->setFixedSize(4, 25);
      bsSkinPanel1->addWidget(separator);
    }
    connect(button, &QToolButton::clicked, this,
            [handler = buttons[i].handler, sender = buttons[i].sender] { RunCommand(handler, sender); });
    TopicButtonList << button;
  }
}

void TForm106::BuildClientArea() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setAutoFillBackground(true);
  QPalette workspace = client_->palette();
  workspace.setColor(QPalette::Window, QColor(kWorkspaceColour));
  client_->setPalette(workspace);
  auto* grid = new QGridLayout(client_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  PaintBox1 = new StartScreen(this, client_);
  grid->addWidget(PaintBox1, 0, 0);
  struct Title {
    TmyLabel3d*& label;
    const char* name;
    const char* caption;
    int height;
    QColor colour;
  };
  const Title titles[] = {{myLabel3d1, "myLabel3d1", "Kalvenor", 64, Qt::red},
                          {myLabel3d2, "myLabel3d2", "4.0", 35, Qt::white},
                          {myLabel3d3, "myLabel3d3", "Mathematics interactive and dynamic", 17, Qt::white}};
  for (const Title& title : titles) {
    title.label = new TmyLabel3d(PaintBox1);
    title.label->setObjectName(QString::fromLatin1(title.name));
    QFont font = ProgramFont(QStringLiteral("Verdana"), title.height, true);
    font.setStyleStrategy(QFont::PreferAntialias);
    title.label->setFont(font);
    QPalette palette = title.label->palette();
    palette.setColor(QPalette::WindowText, title.colour);
    title.label->setPalette(palette);
    title.label->setText(QString::fromLatin1(title.caption));
    title.label->adjustSize();
  }
  myLabel3d1->SetAStyle3D(Raised3d);
  myLabel3d1->SetAShadeRightBottom(16777215);
  myLabel3d1->SetAShadeLeftTop(8421504);

  biographiesPane_ = new QWidget(client_);
  biographiesPane_->setObjectName(QStringLiteral("BiographiesPane"));
  grid->addWidget(biographiesPane_, 0, 0);
  auto* pane = new QVBoxLayout(biographiesPane_);
  pane->setContentsMargins(0, 0, 0, 0);
  pane->setSpacing(0);

  Panel14 = new QFrame(biographiesPane_);
  Panel14->setObjectName(QStringLiteral("Panel14"));
  Panel14->setFrameShape(QFrame::StyledPanel);
  auto* bar = new QHBoxLayout(Panel14);
  bar->setContentsMargins(4, 3, 4, 3);
  SpeedButton25 = new QPushButton(QStringLiteral("&Close"), Panel14);
  SpeedButton25->setObjectName(QStringLiteral("SpeedButton25"));
  Btn_Drucken = new QPushButton(QStringLiteral("&Print"), Panel14);
  Btn_Drucken->setObjectName(QStringLiteral("Btn_Drucken"));
  bar->addWidget(SpeedButton25);
  bar->addWidget(Btn_Drucken);
  bar->addStretch(1);
  pane->addWidget(Panel14);

  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  Panel15 = new QFrame(biographiesPane_);
  Panel15->setObjectName(QStringLiteral("Panel15"));
  auto* viewerBox = new QVBoxLayout(Panel15);
  viewerBox->setContentsMargins(0, 0, 0, 0);
  Viewer = new QTextBrowser(Panel15);
  Viewer->setObjectName(QStringLiteral("Viewer"));
  Viewer->setOpenExternalLinks(false);
  Viewer->document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
  viewerBox->addWidget(Viewer);
  row->addWidget(Panel15, 1);

  Panel16 = new QFrame(biographiesPane_);
  Panel16->setObjectName(QStringLiteral("Panel16"));
  Panel16->setFixedWidth(kBiographyListWidth);
  auto* listBox = new QVBoxLayout(Panel16);
  listBox->setContentsMargins(0, 0, 0, 0);
  ListBox1 = new QListWidget(Panel16);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setFont(ProgramFont(QStringLiteral("Verdana"), 11, true));
  QPalette listPalette = ListBox1->palette();
  listPalette.setColor(QPalette::Base, Qt::white);
  listPalette.setColor(QPalette::Text, Qt::black);
  ListBox1->setPalette(listPalette);
  QStringList names;
  for (const BiographyEntry& entry : BiographyTable()) names << entry.name;
  ListBox1->addItems(names);
  // The list is as wide as its longest name needs (the viewer beside it gives the room).
  Panel16->setFixedWidth(std::max(kBiographyListWidth, ListWidthForLines(ListBox1, names)));
  ListBox2 = new QListWidget(Panel16);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->hide();
  listBox->addWidget(ListBox1);
  listBox->addWidget(ListBox2);
  row->addWidget(Panel16);
  pane->addLayout(row, 1);

  connect(SpeedButton25, &QPushButton::clicked, this, &TForm106::SpeedButton25xClick);
  connect(Btn_Drucken, &QPushButton::clicked, this, &TForm106::Btn_DruckenxClick);
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
  SetBiographiesShown(false);

  client_->installEventFilter(this);
  setCentralWidget(client_);
}

void TForm106::BuildStatusBar() {
  Stat = statusBar();
  Stat->setObjectName(QStringLiteral("Stat"));
  Stat->setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(Stat);
    panels_[i]->setObjectName(QStringLiteral("StatPanel%1").arg(i));
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  panels_[0]->setText(QStringLiteral(" Kalvenor 4.0"));
  panels_[0]->setFixedWidth(110);
  panels_[2]->setMinimumWidth(50);
  Stat->addWidget(panels_[0]);
  Stat->addWidget(panels_[1], 1);
  Stat->addPermanentWidget(panels_[2]);
}

void TForm106::FormCreate() {
  SetStartValues();
  const ScreenInfo screen = CurrentScreen();
  if (ScreenAbove96Dpi(screen)) {
    MessageBoxRequest warning;
    warning.text = HighDpiWarningText();
    warning.type = MsgCustom;
    ShowMessageBox(warning);
  }
  PlaceTitles();
  // A folder that cannot be made gets the message of one that cannot be written: the data is missing either way.
  QString copyError;
  InitProgramDir(&copyError);
  if (!copyError.isEmpty())
    ShowPlainMessage(QStringLiteral("The program's data files could not all be copied into %1 (%2). The next start "
                                    "copies the missing files again.")
                         .arg(QDir::toNativeSeparators(ProgramDir), copyError),
                     MsgError);
  LoadStartPicture();
  DecimalComma = LocaleUsesDecimalComma(QLocale());
  InitGlobalSettings();
  MouseZoomExact = IniReadBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt"));
  SetBackgroundShown(IniReadBool(GlobalIni, QStringLiteral("Image"), QStringLiteral("Show")));
  LoadDisplaySettings();
  EqualScaling = (ScalingType == 1 || ScalingType == 2) ? 1 : 0;
  UpdateCommandStates();
}

void TForm106::LoadStartPicture() {
  BackgroundBitmap = TakeStartPicture(DataPath(StartPicturePath()));
  // Only a picture hides what lies below the start screen; without one the workspace colour shows.
  PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent, !BackgroundBitmap.isNull());
  PaintBox1->update();
}

void PreloadStartPicture() {
  PicturePreload& preload = Preload();
  if (preload.read.valid()) preload.read.wait();
  preload.path = ChosenProgramDir() + u'/' + StartPicturePath();
  preload.read = std::async(std::launch::async, ReadPicture, preload.path);
}

void TForm106::PlaceTitles() {
  const ScreenInfo screen = CurrentScreen();
  image1_ = QRect(MadeWhole(screen.width / 2.0 - kImageWidth / 2.0),
                  MadeWhole(screen.height / 2.0 - kImageHeight / 2.0) - 95, kImageWidth, kImageHeight);
  const QPoint origin = PaintBox1->mapTo(this, QPoint(0, 0));
  const std::pair<TmyLabel3d*, int> rows[] = {{myLabel3d1, 135}, {myLabel3d2, 225}, {myLabel3d3, 285}};
  for (const auto& [label, below] : rows) {
    const int left = MadeWhole(screen.width / 2.0 - label->width() / 2.0);
    label->move(left - origin.x(), image1_.top() + below - origin.y());
  }
}

void TForm106::PaintStartScreen(QWidget* box) {
  if (BackgroundBitmap.isNull()) return;
  // The picture is stretched over the whole window; the box shows its own part of it.
  QPainter painter(box);
  painter.drawImage(QRect(-box->mapTo(this, QPoint(0, 0)), frameGeometry().size()), BackgroundBitmap);
}

bool TForm106::BackgroundShown() const { return !PaintBox1->isHidden(); }

void TForm106::SetBackgroundShown(bool shown) {
  PaintBox1->setVisible(shown);
  for (TmyLabel3d* label : {myLabel3d1, myLabel3d2, myLabel3d3}) label->setVisible(shown);
  if (M_Hintergrund)
    M_Hintergrund->setText(QString::fromLatin1(shown ? kHideBackgroundCaption : kShowBackgroundCaption));
}

void TForm106::M_HintergrundClick() {
  const bool show = M_Hintergrund && M_Hintergrund->text() == QLatin1String(kShowBackgroundCaption);
  SetBackgroundShown(show);
  IniWriteBool(GlobalIni, QStringLiteral("Image"), QStringLiteral("Show"), show);
}

void TForm106::FormShow() { InstallProgramHelp(); }

void TForm106::Timer1Timer() { SetStatusPanel(2, ClockText(QTime::currentTime())); }

void TForm106::FormClose() {
  Timer1->stop();
  BackgroundBitmap = QImage();
}

bool TForm106::BiographiesOpen() const { return !Panel14->isHidden(); }

void TForm106::SetBiographiesShown(bool shown) {
  biographiesPane_->setVisible(shown);
  for (QFrame* panel : {Panel14, Panel15, Panel16}) panel->setVisible(shown);
}

void TForm106::M_BiographienClick() {
  ListBox1->setVisible(true);
  if (!BiographiesOpen()) {
    SetBiographiesShown(true);
    // Caption and status first, so that a missing first page leaves them right.
    if (M_Biographien) M_Biographien->setText(QString::fromLatin1(kCloseBiographiesCaption));
    SetStatusPanel(1, QStringLiteral(" Biographies"));
    {
      const QSignalBlocker blocker(ListBox1);
      ListBox1->setCurrentRow(0);
    }
    ShowBiographyPage(0);
  } else {
    SetBiographiesShown(false);
    if (M_Biographien) M_Biographien->setText(QString::fromLatin1(kOpenBiographiesCaption));
    SetStatusPanel(1, QStringLiteral(" "));
  }
}

void TForm106::SpeedButton25xClick() {
  if (!ListBox1->isHidden()) M_BiographienClick();
}

void TForm106::ListBox1Click() { ShowBiographyPage(ListBox1->currentRow()); }

void TForm106::ShowBiographyPage(int index) {
  const std::vector<BiographyEntry>& table = BiographyTable();
  if (index < 0 || index >= int(table.size())) return;
  const QString path = DataPath(QStringLiteral("HTML/Mathematicians")) + table[size_t(index)].pageFile;
  if (!QFileInfo(path).isFile()) {
    Viewer->setHtml(MissingPageHtml(path));
    return;
  }
  Viewer->setSource(QUrl::fromLocalFile(path));
}

void TForm106::Btn_DruckenxClick() {
  QPrinter& printer = SharedPrinter();
  if (!printer.isValid()) return;
  auto* preview = new QPrintPreviewDialog(&printer, this);
  preview->setObjectName(QStringLiteral("BiographyPreview"));
  preview->setAttribute(Qt::WA_DeleteOnClose);
  connect(preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { PrintBiography(*Viewer->document(), target); });
  const QPointer<QPrintPreviewDialog> guard(preview);
  ShowForm(preview, 1);
  delete guard.data();
}

void TForm106::SetStatusPanel(int panel, const QString& text) {
  if (panel >= 0 && panel < 3) panels_[panel]->setText(text);
}

QString TForm106::StatusPanel(int panel) const {
  return panel >= 0 && panel < 3 ? panels_[panel]->text() : QString();
}

void TForm106::UpdateCommandStates() {
  for (const CommandItem& item : commandItems_)
    item.action->setEnabled(CommandAvailable(item.handler, item.sender));
  const QList<TopicButton>& buttons = TopicButtons();
  for (int i = 0; i < TopicButtonList.size() && i < buttons.size(); ++i)
    TopicButtonList[i]->setEnabled(CommandAvailable(buttons[i].handler, buttons[i].sender));
}

QMenu* TForm106::TopMenu(const QString& caption) const {
  for (QMenu* menu : topMenus_)
    if (menu->title() == caption) return menu;
  return nullptr;
}

QAction* TForm106::MenuItem(const QStringList& path) const {
  if (path.size() < 2) return nullptr;
  QMenu* menu = TopMenu(path.first());
  for (int i = 1; menu && i < path.size(); ++i) {
    QAction* found = nullptr;
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && action->text() == path[i]) {
        found = action;
        break;
      }
    if (!found) return nullptr;
    if (i == path.size() - 1) return found;
    menu = found->menu();
  }
  return nullptr;
}

bool TForm106::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) close();  // a held key ends nothing more
    return true;
  }
  if (watched == client_ &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
    PlaceTitles();
  return QMainWindow::eventFilter(watched, event);
}

void TForm106::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm106::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Coming back to the window, perhaps after a companion program was installed or removed.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateCommandStates();
}

void TForm106::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void RegisterMainWindowCommands() {
  const auto onForm = [](void (TForm106::*handler)()) {
    return [handler](const QString&) {
      if (Form106) (Form106.data()->*handler)();
    };
  };
  RegisterCommandHandler(QStringLiteral("M_BiographienClick"), onForm(&TForm106::M_BiographienClick));
  RegisterCommandHandler(QStringLiteral("M_HintergrundClick"), onForm(&TForm106::M_HintergrundClick));
  RegisterCommandHandler(QStringLiteral("Beenden1Click"), [](const QString&) { CloseMainWindow(Form106); });
  for (const auto& [handler, program] : kCompanionCommands) {
    const QString name = QString::fromLatin1(program);
    RegisterCommandHandler(
        QString::fromLatin1(handler), [name](const QString&) { StartCompanionProgram(name, Form106); },
        [name] { return CompanionProgramInstalled(name); });
  }
  RegisterCommandHandler(QStringLiteral("Druckereinrichtung1Click"),
                         [](const QString&) { PrinterSetup(Form106); });
  RegisterCommandHandler(QStringLiteral("M_Hilfe_InhaltClick"),
                         [](const QString&) { ShowHelpContents(Form106); });
  RegisterCommandHandler(QStringLiteral("SpeedButton24Click"),
                         [](const QString&) { ShowHelpContents(Form106); });
  RegisterCommandHandler(QStringLiteral("M_Hilfe_SuchenClick"),
                         [](const QString&) { ShowHelpSearch(Form106); });
  RegisterTopicWindow(QStringLiteral("TfoInfo"), foInfo);
}

}  // namespace kv
