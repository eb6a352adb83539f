#include "graph3d/viewer_control_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "core/install_once.h"
#include "core/file_messages.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/picture_dialog.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/detail_blocks.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "platform/help_viewer.h"
#include "platform/picture_files.h"
#include "platform/screen_info.h"

namespace kv {

QPointer<TForm42> Form42;

namespace {

qint32 SavedPanelLeft = 0, SavedPanelTop = 0;

bool& ViewerTimerEnabled() {
  static bool enabled = true;
  [[maybe_unused]] static const bool enrolled = EnrolTable(enabled);
  return enabled;
}

// The engine asks by form variable (Form90); the lookup knows the windows by class (TForm90).
QString ViewerClassOf(const QString& form) { return QLatin1Char('T') + form; }

class ViewerTopics final : public TopicQuery {
 public:
  bool Open(const QString& form) const override { return TopicFormExists(ViewerClassOf(form)); }
  bool Checked(const QString& form, const QString& control) const override {
    return TopicChecked(ViewerClassOf(form), control);
  }
  QString Text(const QString& form, const QString& control) const override {
    QWidget* w = TopicControl<QWidget>(ViewerClassOf(form), control);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* spin = qobject_cast<QSpinBox*>(w)) return QString::number(spin->value());
    return {};
  }
  int ItemIndex(const QString& form, const QString& control) const override {
    QWidget* w = TopicControl<QWidget>(ViewerClassOf(form), control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->currentRow();
    if (!w) return -1;
    const QList<QRadioButton*> items = w->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
      if (items[i]->isChecked()) return i;
    return -1;
  }
  int Page(const QString& form, const QString& control) const override {
    QWidget* w = TopicControl<QWidget>(ViewerClassOf(form), control);
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->currentIndex();
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) return stack->currentIndex();
    return -1;
  }
  bool Visible(const QString& form, const QString& control) const override {
    const QWidget* w = TopicControl<QWidget>(ViewerClassOf(form), control);
    return w && !w->isHidden();
  }
};

const ViewerTopics& ViewerTopicLookup() {
  static const ViewerTopics topics;
  return topics;
}

bool ViewerFormOpen(const char* form) { return TopicFormExists(ViewerClassOf(QString::fromLatin1(form))); }

int ViewerListCount(const char* windowClass) {
  const auto* list = TopicControl<QListWidget>(QString::fromLatin1(windowClass), QStringLiteral("Lb_Formeln"));
  return list ? list->count() : 0;
}

QPushButton* ViewerButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(24, 24);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The zoom buttons' pictures: a magnifying glass with a plus or a minus.
QIcon ZoomIcon(bool in) {
  QPixmap pixmap(18, 18);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(QRectF(2, 2, 10, 10));
  p.drawLine(QPointF(11, 11), QPointF(16, 16));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(4.5, 7), QPointF(9.5, 7));
  if (in) p.drawLine(QPointF(7, 4.5), QPointF(7, 9.5));
  return QIcon(pixmap);
}

QLabel* ViewerLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QScrollBar* ViewerBar(QWidget* parent, const char* name, int minimum, int maximum, int position) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setValue(position);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setFixedSize(110, 19);
  return bar;
}

}  // namespace

bool SetMotionTimerEnabled(bool Enabled) { return std::exchange(ViewerTimerEnabled(), Enabled); }

TForm42::TForm42(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(kViewerControlWindow.ObjectName());
  setWindowTitle(QStringLiteral(" Redadi-Doriz"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(14606302));
  setPalette(palette);
  setAutoFillBackground(true);
  BuildControls();
  timer_ = new QTimer(this);
  timer_->setInterval(1000 / 60);
  connect(timer_, &QTimer::timeout, this, &TForm42::MotionTick);
}

TForm42::~TForm42() {
  timer_->stop();
  MotionLoopActive = 0;
  if (Form41) delete Form41.data();
}

void TForm42::BuildControls() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(3);

  auto* motion = new QGridLayout;
  motion->setSpacing(3);
  BitBtn1 = ViewerButton(this, "BitBtn1", QString());
  BitBtn2 = ViewerButton(this, "BitBtn2", QString());
  BitBtn1->setIcon(ZoomIcon(true));
  BitBtn2->setIcon(ZoomIcon(false));
  BitBtn1->setToolTip(QStringLiteral("Zoom in"));
  BitBtn2->setToolTip(QStringLiteral("Zoom out"));
  BitBtn7 = ViewerButton(this, "BitBtn7", QStringLiteral("+"));
  BitBtn8 = ViewerButton(this, "BitBtn8", QStringLiteral("-"));
  BitBtn5 = ViewerButton(this, "BitBtn5", QStringLiteral("+"));
  BitBtn6 = ViewerButton(this, "BitBtn6", QStringLiteral("-"));
  BitBtn3 = ViewerButton(this, "BitBtn3", QStringLiteral("+"));
  BitBtn4 = ViewerButton(this, "BitBtn4", QStringLiteral("-"));
  BitBtn9 = ViewerButton(this, "BitBtn9", QStringLiteral("↑"));
  BitBtn10 = ViewerButton(this, "BitBtn10", QStringLiteral("←"));
  BitBtn11 = ViewerButton(this, "BitBtn11", QStringLiteral("→"));
  BitBtn12 = ViewerButton(this, "BitBtn12", QStringLiteral("↓"));
  BitBtn15 = ViewerButton(this, "BitBtn15", QStringLiteral("↙"));
  BitBtn16 = ViewerButton(this, "BitBtn16", QStringLiteral("↗"));
  BitBtn17 = ViewerButton(this, "BitBtn17", QStringLiteral("+"));
  BitBtn18 = ViewerButton(this, "BitBtn18", QStringLiteral("-"));
  BitBtn19 = ViewerButton(this, "BitBtn19", QStringLiteral("+"));
  BitBtn20 = ViewerButton(this, "BitBtn20", QStringLiteral("-"));
  BitBtn21 = ViewerButton(this, "BitBtn21", QStringLiteral("+"));
  BitBtn22 = ViewerButton(this, "BitBtn22", QStringLiteral("-"));
  Lbl_1 = ViewerLabel(this, "Lbl_1", QStringLiteral("X"));
  Lbl_2 = ViewerLabel(this, "Lbl_2", QStringLiteral("Y"));
  Lbl_3 = ViewerLabel(this, "Lbl_3", QStringLiteral("Z"));
  Lbl_5 = ViewerLabel(this, "Lbl_5", QStringLiteral("X"));
  Lbl_6 = ViewerLabel(this, "Lbl_6", QStringLiteral("Y"));
  Lbl_7 = ViewerLabel(this, "Lbl_7", QStringLiteral("Z"));
  Chb_Auswahl = new QCheckBox(QStringLiteral("Rel. rotation"), this);
  Chb_Auswahl->setObjectName(QStringLiteral("Chb_Auswahl"));
  Chb_Auswahl->setFocusPolicy(Qt::NoFocus);
  motion->addWidget(BitBtn1, 0, 0);
  motion->addWidget(BitBtn2, 0, 2);
  motion->addWidget(Chb_Auswahl, 0, 3, 1, 3);
  const struct {
    QPushButton *plus, *minus;
    QLabel* label;
    QPushButton *relPlus, *relMinus;
    QLabel* relLabel;
  } rows[] = {{BitBtn7, BitBtn8, Lbl_1, BitBtn17, BitBtn18, Lbl_5},
              {BitBtn5, BitBtn6, Lbl_2, BitBtn19, BitBtn20, Lbl_6},
              {BitBtn3, BitBtn4, Lbl_3, BitBtn21, BitBtn22, Lbl_7}};
  for (int i = 0; i < 3; ++i) {
    motion->addWidget(rows[i].plus, i + 1, 0);
    motion->addWidget(rows[i].label, i + 1, 1, Qt::AlignCenter);
    motion->addWidget(rows[i].minus, i + 1, 2);
    motion->addWidget(rows[i].relPlus, i + 1, 3);
    motion->addWidget(rows[i].relLabel, i + 1, 4, Qt::AlignCenter);
    motion->addWidget(rows[i].relMinus, i + 1, 5);
  }
  // The shift cross and the depth buttons (its lower left and upper right corners) stand in for the relative rows.
  motion->addWidget(BitBtn16, 1, 5);
  motion->addWidget(BitBtn9, 1, 4);
  motion->addWidget(BitBtn10, 2, 3);
  motion->addWidget(BitBtn11, 2, 5);
  motion->addWidget(BitBtn12, 3, 4);
  motion->addWidget(BitBtn15, 3, 3);
  top->addLayout(motion);

  auto* commands = new QGridLayout;
  commands->setSpacing(3);
  const auto command = [this](const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  };
  Button1 = command("Button1", QStringLiteral("Original state"));
  BitBtn14 = command("BitBtn14", QStringLiteral("Close"));
  Btn_Sim = command("Btn_Sim", QStringLiteral("Simul. start"));
  Btn_Option = command("Btn_Option", QStringLiteral("Options"));
  Btn_Tool = command("Btn_Tool", QStringLiteral("Show tools"));
  Btn_Tool->hide();
  Chb_AutoSim = new QCheckBox(QStringLiteral("Auto."), this);
  Chb_AutoSim->setObjectName(QStringLiteral("Chb_AutoSim"));
  Chb_AutoSim->setFocusPolicy(Qt::NoFocus);
  Chb_Text = new QCheckBox(QStringLiteral("Scaling"), this);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  Chb_Text->setFocusPolicy(Qt::NoFocus);
  Chb_Text->hide();
  Scr_Winkel = ViewerBar(this, "Scr_Winkel", 1, 10, 1);
  Scr_Winkel->setFixedSize(73, 19);
  commands->addWidget(Button1, 0, 0);
  commands->addWidget(BitBtn14, 0, 1);
  commands->addWidget(Btn_Sim, 1, 0);
  commands->addWidget(Btn_Option, 1, 1);
  commands->addWidget(Chb_AutoSim, 2, 0);
  commands->addWidget(Chb_Text, 2, 1);
  auto* angle = new QHBoxLayout;
  angle->addWidget(ViewerLabel(this, "Label_v", QStringLiteral("v:")));
  angle->addWidget(Scr_Winkel);
  commands->addLayout(angle, 3, 1);
  commands->addWidget(Btn_Tool, 3, 0);
  top->addLayout(commands);

  auto* status = new QHBoxLayout;
  status->addWidget(ViewerLabel(this, "Label_Stat", QStringLiteral("Simulation state: ")));
  Lbl_Stat = ViewerLabel(this, "Lbl_Stat", QStringLiteral("inactive"));
  QPalette red = Lbl_Stat->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Lbl_Stat->setPalette(red);
  status->addWidget(Lbl_Stat, 1);
  Btn_Funktion = ViewerButton(this, "Btn_Funktion", QStringLiteral("f"));
  Btn_Funktion->setFixedSize(33, 19);
  Btn_Funktion->hide();
  status->addWidget(Btn_Funktion);
  top->addLayout(status);

  auto* panel = new QGridLayout;
  panel->setSpacing(3);
  Label3 = ViewerLabel(this, "Label3", QStringLiteral("Stretching y:"));
  Label4 = ViewerLabel(this, "Label4", QStringLiteral("Stretching x:"));
  Label5 = ViewerLabel(this, "Label5", QStringLiteral("Cylinders:"));
  Label5->hide();
  ScrollBar4 = ViewerBar(this, "ScrollBar4", 0, 180, 0);
  ScrollBar4->hide();
  ScrollBar1 = ViewerBar(this, "ScrollBar1", 0, 200, 100);
  ScrollBar2 = ViewerBar(this, "ScrollBar2", 0, 200, 100);
  ScrollBar3 = ViewerBar(this, "ScrollBar3", 2, 101, 20);
  ScrollBar3->hide();
  panel->addWidget(Label3, 0, 0);
  panel->addWidget(ScrollBar1, 0, 1);
  panel->addWidget(ScrollBar4, 0, 1);
  panel->addWidget(Label4, 1, 0);
  panel->addWidget(ScrollBar2, 1, 1);
  panel->addWidget(Label5, 2, 0);
  panel->addWidget(ScrollBar3, 2, 1);
  top->addLayout(panel);
  top->addStretch(1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* copy = PopupMenu1->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("DarstellunginZwischenablagekopieren1"));
  QAction* save = PopupMenu1->addAction(QStringLiteral("Save graphic"));
  save->setObjectName(QStringLiteral("Speichern1"));
  QAction* fade = PopupMenu1->addAction(QStringLiteral("Fade out control panel (<Del>) / Fade in (<Ins>)"));
  fade->setObjectName(QStringLiteral("Bedienflcheausblenden1"));
  connect(copy, &QAction::triggered, this, &TForm42::DarstellunginZwischenablagekopieren1Click);
  connect(save, &QAction::triggered, this, &TForm42::Speichern1Click);
  connect(fade, &QAction::triggered, this, &TForm42::Bedienflcheausblenden1Click);

  for (auto [button, code] : {std::pair{BitBtn1, 1}, {BitBtn2, 2}, {BitBtn9, 9}, {BitBtn10, 10}, {BitBtn11, 11},
                              {BitBtn12, 12}, {BitBtn15, 13}, {BitBtn16, 14}})
    ConnectMotionButton(button, code, false);
  for (auto [button, code] :
       {std::pair{BitBtn3, 3}, {BitBtn4, 4}, {BitBtn5, 5}, {BitBtn6, 6}, {BitBtn7, 7}, {BitBtn8, 8}})
    ConnectMotionButton(button, code, true);
  for (auto [button, code] :
       {std::pair{BitBtn17, 1}, {BitBtn18, 2}, {BitBtn19, 3}, {BitBtn20, 4}, {BitBtn21, 5}, {BitBtn22, 6}})
    ConnectObjectButton(button, code);
  QFont signs = BitBtn3->font();
  signs.setPixelSize(19);
  for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn17, BitBtn18, BitBtn19,
                         BitBtn20, BitBtn21, BitBtn22})
    b->setFont(signs);
  ShowRelativeButtons(false);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
  connect(BitBtn14, &QPushButton::clicked, this, &TForm42::BitBtn14Click);
  connect(Btn_Sim, &QPushButton::clicked, this, &TForm42::Btn_Sim_oldClick);
  connect(Btn_Option, &QPushButton::clicked, this, &TForm42::Btn_Option_oldClick);
  connect(Btn_Tool, &QPushButton::clicked, this, [] {
    if (ViewerObjectEditor().OpenToolsByButton) ViewerObjectEditor().OpenToolsByButton();
  });
  connect(Btn_Funktion, &QPushButton::clicked, this, &TForm42::Button2Click);
  connect(Chb_Auswahl, &QCheckBox::toggled, this, &TForm42::Chb_AuswahlClick);
  connect(Chb_Text, &QCheckBox::toggled, this, &TForm42::Chb_TextClick);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm42::ScrollBar1Change);
  connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm42::ScrollBar1Change);
  connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm42::ScrollBar2Change);
  connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm42::ScrollBar4Change);
}

void TForm42::ConnectMotionButton(QPushButton* button, int code, bool rotation) {
  connect(button, &QAbstractButton::pressed, this, [code] { MotionCode = code; });
  // Qt reports the release before the click: in a simulation a rotation keeps its code after release.
  connect(button, &QAbstractButton::released, this, [rotation] {
    if (!(rotation && SimulationRunning)) MotionCode = 0;
  });
  connect(button, &QAbstractButton::clicked, this, [this, button, rotation] {
    if (!rotation) {
      Lbl_Stat->setText(RebuildScene ? QStringLiteral("inactive") : QStringLiteral("ready"));
      return;
    }
    Lbl_Stat->setText(SimulationRunning ? QStringLiteral("active") : QStringLiteral("inactive"));
    if (SimulationRunning) {
      RebuildScene = 0;
      BitBtn13Click(button);
    }
  });
}

void TForm42::ConnectObjectButton(QPushButton* button, int code) {
  connect(button, &QAbstractButton::pressed, this, [code] { ObjectMotionCode = code; });
  connect(button, &QAbstractButton::released, this, [] {
    if (!SimulationRunning) ObjectMotionCode = 0;
  });
  connect(button, &QAbstractButton::clicked, this, [this, button] {
    Lbl_Stat->setText(SimulationRunning ? QStringLiteral("active") : QStringLiteral("inactive"));
    if (SimulationRunning) {
      RebuildScene = 0;
      BitBtn13Click(button);
    }
  });
}

void TForm42::ShowRelativeButtons(bool relative) {
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn17, BitBtn18, BitBtn19, BitBtn20, BitBtn21, BitBtn22,
                                                    Lbl_5, Lbl_6, Lbl_7})
    w->setVisible(relative);
  for (QPushButton* w : {BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn15, BitBtn16}) w->setVisible(!relative);
  for (QPushButton* w : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8}) w->setEnabled(!relative);
}

void TForm42::FormCreate() {
  initialCubeHalfSize_ = CubeHalfSize;
  // The formula button, once the formula picker is there and a topic window has a list of formulas.
  const bool surfaceList = ViewerFormOpen(kExplicitSurfaceWindow.objectName) && !TopicChecked(kExplicitSurfaceWindow.windowClass, "Chb_ZweiEb");
  if (ViewerFormulaPicker().Open && (ViewerFormOpen(kIntegrals3dWindow.objectName) || surfaceList || ViewerFormOpen(kParametricCurveWindow.objectName))) {
    const int count = ViewerListCount(kIntegrals3dWindow.windowClass) +
                      (TopicChecked(kExplicitSurfaceWindow.windowClass, "RadioButton2") ? 0 : ViewerListCount(kExplicitSurfaceWindow.windowClass)) +
                      ViewerListCount(kParametricCurveWindow.windowClass);
    Btn_Funktion->setVisible(count > 0);
  }
  helpContext_ = ViewerHelpContext(30061);
  if (ViewerObjectEditor().EmptyStore) ViewerObjectEditor().EmptyStore();
  ZoomStepCount = 0;
  ShrinkForRotation = 0;
  FirstDrawPending = 1;
  ApplyPanelSetup();
  StretchFactorX = StretchFactorY = 1.0;
  AngleStepDivisor = SimulationRequest ? 5 : 1;
  Scr_Winkel->setValue(AngleStepDivisor);
  RedrawnSinceSimStart = 0;
  TranslationTotalX = TranslationTotalY = TranslationTotalZ = 0;
  RebuildScene = 1;
  MotionLoopStarted = 0;
  SimulationRunning = 0;
  SceneBuilt = 0;
  Btn_Option->setEnabled(bool(ViewerOptionsWindow().Open));

  // The drawing window is shown before this window's modal show; through this window's transient parent it
  // belongs to the modal window that opens the viewer, so that window's modality does not block its keys.
  if (QWidget* opener = QApplication::activeModalWidget(); opener && opener != this && opener->windowHandle()) {
    winId();
    windowHandle()->setTransientParent(opener->windowHandle());
  }
  CreateFormOnce(Form41, this);
  if (Form41) {
    // Without a window manager nothing maximises the window, so it starts at the screen's size.
    Form41->setGeometry(QRect(QPoint(0, 0), CurrentScreenSize()));
    Form41->UpdatePaintBox();
    Form41->showMaximized();
    WatchKeys(Form41);
  }
  ApplyWindowSize();
  const QSize screen = CurrentScreenSize();
  move(screen.width() - frameGeometry().width(), screen.height() - frameGeometry().height());
  FitPicture();
  if (Form41) ViewerPicture = Form41->BackgroundBitmap().copy(0, 0, ViewerPicture.width(), ViewerPicture.height());
  const QString letters = ViewerFormOpen(kIntegrals3dWindow.objectName) ? QStringLiteral("ZXY") : QStringLiteral("XYZ");
  for (int i = 0; i < 3; ++i) {
    (i == 0 ? Lbl_1 : i == 1 ? Lbl_2 : Lbl_3)->setText(letters.mid(i, 1));
    (i == 0 ? Lbl_5 : i == 1 ? Lbl_6 : Lbl_7)->setText(letters.mid(i, 1));
  }
  bool relative = SceneCode == 305;
  for (const char* form : {kIntegrals3dWindow.objectName, kExplicitSurfaceWindow.objectName, kParametricCurveWindow.objectName, kSelfBuildWindow.objectName, kCurvedSolidsWindow.objectName, kRegularPolyhedraWindow.objectName, kImplicitFunctionWindow.objectName, kParametricSurfaceWindow.objectName,
                           kCurveFamilyWindow.objectName, kArchimedeanSolidsWindow.objectName, kSpecialPolyhedraWindow.objectName, kSpaceLatticeWindow.objectName})
    relative = relative || ViewerFormOpen(form);
  Chb_Auswahl->setVisible(relative);
  SetSceneCaptions();
  WatchKeys(this);
}

void TForm42::ApplyPanelSetup() {
  const PanelSetup p = ViewerPanelSetup();
  const auto set = [](QScrollBar* bar, const PanelBar& b) {
    bar->setVisible(b.Visible);
    bar->setEnabled(b.Enabled);
    {
      const QSignalBlocker blocker(bar);
      bar->setRange(b.Minimum, std::max(b.Minimum, b.Maximum));
    }
    bar->setValue(b.Position);
  };
  set(ScrollBar4, p.Bar4);
  set(ScrollBar1, p.Bar1);
  set(ScrollBar2, p.Bar2);
  set(ScrollBar3, p.Bar3);
  Label3->setText(p.Label3);
  Label4->setText(p.Label4);
  Label5->setText(p.Label5);
  Label3->setVisible(p.Label3Visible);
  Label4->setVisible(p.Label4Visible);
  Label3->setEnabled(p.Bar1.Enabled);
  Label4->setEnabled(p.Bar2.Enabled);
  Label5->setVisible(p.Label5Visible);
  windowHeight_ = p.WindowHeight;
}

void TForm42::SetToolsShown(bool paletteOpen) {
  Btn_Tool->setVisible(!paletteOpen);
  windowHeight_ = paletteOpen ? 285 : 338;
  ApplyWindowSize();
}

void TForm42::ApplyWindowSize() {
  layout()->activate();
  const QSize needed = layout()->minimumSize();
  // The scene's height is that of the whole window; the frame, where the window system has one, is its.
  const int frame = frameGeometry().height() - geometry().height();
  setFixedSize(std::max(needed.width(), kClientWidth), std::max(needed.height(), windowHeight_ - frame));
  sized_ = true;
}

bool TForm42::event(QEvent* event) {
  const bool done = QWidget::event(event);
  // A caption that grows, or a control shown later, widens the window as far as it needs.
  if (event->type() == QEvent::LayoutRequest && sized_) ApplyWindowSize();
  return done;
}

void TForm42::SyncBarPositions() {
  PanelBar1Position = ScrollBar1->value();
  PanelBar2Position = ScrollBar2->value();
  PanelBar3Position = ScrollBar3->value();
}

void TForm42::FitPicture() {
  const QSize size = Form41 ? Form41->size() : QSize();
  if (size.isEmpty()) return;
  if (ViewerPicture.size() != size) ViewerPicture = QImage(size, QImage::Format_RGB32);
}

void TForm42::ShowPicture() {
  if (Form41) Form41->update();
}

void TForm42::SetStatusTexts(const QString& simText, const QString& status) {
  Btn_Sim->setText(simText);
  Lbl_Stat->setText(status);
}

void TForm42::StopSimulation() {
  SimulationRunning = 0;
  RebuildScene = 1;
  SetStatusTexts(QStringLiteral("Simul. start"), QStringLiteral("inactive"));
  MotionCode = 0;
  ObjectMotionCode = 0;
}

void TForm42::Button1Click(QObject* Sender) {
  SceneScale = 80.0;
  ZoomStepCount = 0;
  if (Sender == Button1) SceneBuilt = 0;
  Scr_Winkel->show();
  AngleStepDivisor = quint8(Scr_Winkel->value());
  TranslationTotalX = TranslationTotalY = TranslationTotalZ = 0;
  RedrawnSinceSimStart = 1;
  if (SimulationRunning && Sender == Button1) StopSimulation();
  if (!SimulationRunning) Chb_Auswahl->setEnabled(true);
  if (!Form41) return;
  if (!SceneBuilt) {
    SceneBuilt = 1;
    MotionLoopActive = 1;
    SyncBarPositions();
    Form41->UpdatePaintBox();
    BuildScenePicture(Form41->PaintBox1, RebuildScene);
  }
  FitPicture();
  DrawScenePicture(ViewerPicture, FirstDrawPending, RelRotationRequest && FirstDrawPending);
  ShowPicture();
}

void TForm42::BitBtn13Click(QObject* Sender) {
  MotionLoopActive = 1;
  if (!RelRotationRequest) {
    if (!FirstDrawPending) {
      Button1Click(Sender);
    } else {
      Button1Click(Button1);
      if (SimulationRequest) {
        Chb_Auswahl->setEnabled(false);
        SimulationRunning = 1;
        MotionCode = 3;
        SetStatusTexts(QStringLiteral("Simul. stop"), QStringLiteral("active"));
      } else {
        Chb_Auswahl->setEnabled(true);
        SimulationRunning = 0;
        MotionCode = 0;
        SetStatusTexts(QStringLiteral("Simul. start"), QStringLiteral("inactive"));
      }
    }
  }
  if (RelRotationRequest && FirstDrawPending && SimulationRequest) {
    Chb_Auswahl->setEnabled(true);
    Chb_Auswahl->setChecked(true);
    SimulationRunning = 1;
    ShrinkForRotation = 1;
    MotionCode = 0;
    if (ViewerFormOpen(kExplicitSurfaceWindow.objectName) || ViewerFormOpen(kParametricCurveWindow.objectName) || ViewerFormOpen(kIntegrals3dWindow.objectName) || ViewerFormOpen(kCurvedSolidsWindow.objectName))
      ObjectMotionCode = 5;
    SetStatusTexts(QStringLiteral("Simul. stop"), QStringLiteral("active"));
  }
  MotionLoopStarted = 1;
  FirstDrawPending = 0;
  surfaceBranch_ = SurfaceBranch();
  // A later entry runs inside the loop that is already going, instead of nesting another one.
  if (ViewerTimerEnabled() && !timer_->isActive() && MotionLoopActive) timer_->start();
}

void TForm42::DrawingWindowResized() {
  if (closing_ || !Form41 || Form41->PaintBox1.Width <= 0 || Form41->PaintBox1.Height <= 0) return;
  ScreenCentreX = HalfRounded(Form41->PaintBox1.Width);
  ScreenCentreY = HalfRounded(Form41->PaintBox1.Height);
  FitPicture();
  DrawScenePicture(ViewerPicture);
  ShowPicture();
}

bool TForm42::MotionTimerRunning() const { return timer_->isActive(); }

void TForm42::MotionTick() {
  if (!MotionLoopActive || closing_) {
    timer_->stop();
    return;
  }
  PrepareCycle(Scr_Winkel->value());
  if (ApplyMotionStep(surfaceBranch_)) {
    FitPicture();
    DrawCyclePicture(ViewerPicture, surfaceBranch_);
    ShowPicture();
  }
}

void TForm42::BitBtn14Click() {
  // A window of a later module that fails to close never keeps the viewer open.
  try {
    if (ViewerObjectEditor().CloseDialogs) ViewerObjectEditor().CloseDialogs();
  } catch (...) {
  }
  for (ViewerWindowSlot* slot : {&ViewerOptionsWindow(), &ViewerFormulaPicker()}) {
    try {
      if (slot->Close && (!slot->IsOpen || slot->IsOpen())) slot->Close();
    } catch (...) {
    }
  }
  MotionLoopActive = 0;
  timer_->stop();
  if (!closing_) close();
}

void TForm42::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm42::FormClose() {
  if (closing_) return;
  closing_ = true;
  // No cycle or redraw runs once the windows go.
  timer_->stop();
  MotionLoopActive = 0;
  Example3DActive = RelRotationRequest = ShrinkForRotation = 0;
  {
    const QSignalBlocker blocker(Chb_Auswahl);
    Chb_Auswahl->setEnabled(false);
    Chb_Auswahl->setChecked(false);
  }
  SimulationRunning = AutoSimulationOn = 0;
  MotionCode = ObjectMotionCode = 0;
  SimulationRequest = 0;
  BitBtn14Click();
  try {
    if (ViewerObjectEditor().ReleaseTools) ViewerObjectEditor().ReleaseTools();
  } catch (...) {
  }
  ViewerPicture = QImage();
  ClearSceneArrays();
  if (fadedOut_) ShowPanelAgain();
}

void TForm42::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!fadedOut_) {
    SavedPanelLeft = x();
    SavedPanelTop = y();
  }
  ShowScaleBox();
  if (SceneCode == 305 && ViewerObjectEditor().OpenTools) ViewerObjectEditor().OpenTools();
}

void TForm42::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() || closing_ || fadedOut_) return;
  const ViewerWindowSlot& options = ViewerOptionsWindow();
  if (options.IsOpen && options.IsOpen() && SceneBuilt) {
    RebuildScene = 0;
    Button1Click(this);
    RebuildScene = 1;
  }
  SavedPanelLeft = x();
  SavedPanelTop = y();
  ShowScaleBox();
}

void TForm42::ShowScaleBox() {
  Chb_Text->setVisible(FrameMode == 3);
  const QSignalBlocker blocker(Chb_Text);
  Chb_Text->setChecked(ShowScaleText);
}

void TForm42::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TForm42::SetSceneCaptions() {
  setWindowTitle(ControlCaption(windowTitle()));
  if (Form41) Form41->setWindowTitle(DrawingCaption(Form41->windowTitle()));
}

void TForm42::Btn_Sim_oldClick() {
  if (Chb_AutoSim->isChecked() || AutoSimulationOn) {
    if (!SimulationRunning) {
      AutoSimulationOn = 1;
      const int r = ViewerRandom(8);
      MotionCode = r == 0 ? 7 : r;
      SimulationRunning = 1;
      Chb_AutoSim->setEnabled(false);
      SetStatusTexts(QStringLiteral("Simul. stop"), QStringLiteral("active"));
      BitBtn13Click(Btn_Sim);
    } else {
      AutoSimulationOn = 0;
      MotionCode = 0;
      SimulationRunning = 0;
      Chb_AutoSim->setEnabled(true);
      SetStatusTexts(QStringLiteral("Simul. start"), QStringLiteral("inactive"));
      Button1Click(Btn_Sim);
    }
    return;
  }
  AutoSimulationOn = 0;
  if (SimulationRunning) {
    StopSimulation();
    Chb_Auswahl->setEnabled(true);
  } else {
    SetStatusTexts(QStringLiteral("Simul. stop"), QStringLiteral("ready"));
    SimulationRunning = 1;
    Chb_Auswahl->setEnabled(false);
  }
}

void TForm42::Btn_Option_oldClick() {
  SceneBuilt = 1;
  const ViewerWindowSlot& slot = ViewerOptionsWindow();
  if (!slot.Open || (slot.IsOpen && slot.IsOpen())) return;
  MotionLoopStarted = 0;
  slot.Open();
  ShowScaleBox();
}

void TForm42::Button2Click() {
  const ViewerWindowSlot& slot = ViewerFormulaPicker();
  if (slot.Open && !(slot.IsOpen && slot.IsOpen())) slot.Open();
}

void TForm42::Chb_AuswahlClick() {
  const bool on = Chb_Auswahl->isChecked();
  ShrinkForRotation = on;
  ShowRelativeButtons(on);
  if (SceneCode == 305 && ViewerObjectEditor().BuildObjectScene) ViewerObjectEditor().BuildObjectScene();
  Button1Click(Button1);
}

void TForm42::Chb_TextClick() {
  if (FirstDrawPending) return;
  ShowScaleText = Chb_Text->isChecked();
  RebuildScene = 0;
  Button1Click(Chb_Text);
  RebuildScene = 1;
}

void TForm42::ScrollBar1Change() {
  if (FirstDrawPending) {
    for (const char* form : {kArchimedeanSolidsWindow.objectName, kSpecialPolyhedraWindow.objectName, kSpaceLatticeWindow.objectName, kCurvedSolidsWindow.objectName})
      if (ViewerFormOpen(form)) return;
    if (SceneCode == 100 || SceneCode == 101 || SceneCode == 107 || SceneCode == 114) return;
    if (SceneCode == 102 && TopicChecked(kParametricCurveWindow.windowClass, "RadioButton2")) return;
  }
  StretchFactorX = StretchFactorOfPosition(ScrollBar1->value());
  if (SceneCode == 100) {
    Label3->setText("Stretch. x = " + FixedText(StretchFactorX, 2, 12));
    Label4->setText("Stretch. y = " + FixedText(StretchFactorY, 2, 12));
  }
  Button1Click(Button1);
}

void TForm42::ScrollBar2Change() {
  if (FirstDrawPending && (SceneCode == 114 || SceneCode == 102 || SceneCode == 101)) return;
  if ((SceneCode == 102 && TopicChecked(kParametricCurveWindow.windowClass, "RadioButton2")) ||
      (SceneCode == 101 && TopicChecked(kExplicitSurfaceWindow.windowClass, "RadioButton2")))
    Label4->setText("p = " + FixedText(ScrollBar2->value() * FamilyParamStep + FamilyParamStart, 3, 12));
  StretchFactorY = StretchFactorOfPosition(ScrollBar2->value());
  if (SceneCode == 100) {
    Label3->setText("Stretch. x = " + FixedText(StretchFactorX, 2, 12));
    Label4->setText("Stretch. y = " + FixedText(StretchFactorY, 2, 12));
  }
  Button1Click(Button1);
}

void TForm42::ScrollBar4Change() {
  const bool polyhedra = ViewerFormOpen(kRegularPolyhedraWindow.objectName);
  if (polyhedra && FirstDrawPending) return;
  const double a = ScrollBar4->value() * 0.05 + 1;
  CubeHalfSize = initialCubeHalfSize_ * a * (polyhedra ? 2 : 1);
  CubeScale = CubeHalfSize == 0 ? 2 : 2 / CubeHalfSize;
  PointScale = CubeScale;
  if (polyhedra) {
    const int item = Topics().ItemIndex(kRegularPolyhedraWindow.ObjectName(), QStringLiteral("Rg_Auswahl"));
    if (item == 3 || item == 4) PointScale /= (std::sqrt(5.0) + 1) / 2;
  }
  RangeInput = std::fabs(CubeHalfSize);
  CoordRange = RangeInput;
  RangeSaved = CoordRange;
  RunRangeClipRows();
  SetSceneCaptions();
  Button1Click(Button1);
}

void TForm42::Speichern1Click() {
  FileDialogRow row{QStringLiteral("SaveDialog1"), QStringLiteral("Save 3D bitmap files"),
                    QStringLiteral("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg;*.jpeg|"
                                   "Metafile-Format (*.wmf)|*.wmf"),
                    QStringLiteral("*.bmp"), true};
  int filterIndex = 1;
  const QString name = RunGraphFileDialog(row, DataPath(QStringLiteral("Bitmaps")), &filterIndex);
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) &&
      AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes)
    return;
  // A typed ending of a known format decides, as the file is named; otherwise the chosen filter does.
  const PictureFormat format = PictureFormatOfFileName(name).value_or(
      PictureFormatOfFilterIndex(filterIndex).value_or(PictureFormat::Bitmap));
  if (SavePictureFile(ViewerPicture, name, format)) return;
  ShowFileNotSavedMessage(name);
}

void TForm42::DarstellunginZwischenablagekopieren1Click() {
  if (!ViewerPicture.isNull()) QGuiApplication::clipboard()->setImage(ViewerPicture);
}

void TForm42::Bedienflcheausblenden1Click() {
  if (fadedOut_) return;
  SavedPanelLeft = x();
  SavedPanelTop = y();
  fadedOut_ = true;
  // While the panel is away the keys stay with the drawing window, and the other windows wait.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == this || window == Form41 || !window->isVisible() || !window->isEnabled()) continue;
    window->setEnabled(false);
    disabledWhileFaded_ << window;
  }
  hide();
  if (Form41) {
    Form41->raise();
    Form41->activateWindow();
  }
}

void TForm42::ShowPanelAgain() {
  if (!fadedOut_) return;
  fadedOut_ = false;
  for (const QPointer<QWidget>& window : std::as_const(disabledWhileFaded_))
    if (window) window->setEnabled(true);
  disabledWhileFaded_.clear();
  if (closing_) return;
  move(SavedPanelLeft, SavedPanelTop);
  show();
  raise();
  activateWindow();
}

void TForm42::WatchKeys(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TForm42::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) return HandleKey(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::KeyRelease) {
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) ReleaseMotionKey();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm42::HandleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelpContext(helpContext_, this);
    return true;
  }
  const ViewerKey key = ViewerKeyOf(event->key(), event->modifiers(), BitBtn17->isVisible(), SceneCode);
  switch (key.Action) {
    case ViewerKeyAction::Close: BitBtn14Click(); return true;
    case ViewerKeyAction::ShowPanel: ShowPanelAgain(); return true;
    case ViewerKeyAction::HidePanel: Bedienflcheausblenden1Click(); return true;
    case ViewerKeyAction::Motion: MotionCode = key.Code; return true;
    case ViewerKeyAction::ObjectMotion: ObjectMotionCode = key.Code; return true;
    case ViewerKeyAction::None: break;
  }
  return false;
}

void OpenViewer() {
  CreateFormOnce(Form42);
  if (!Form42) return;
  const ModalShowHook hook = SetModalShowHook({});
  SetModalShowHook(hook);
  if (hook) {
    ShowForm(Form42, 1);
    return;
  }
  // The control window stays modal while it is faded out: its show ends only when it is released.
  QPointer<TForm42> form = Form42;
  form->setWindowModality(Qt::ApplicationModal);
  form->show();
  form->raise();
  form->activateWindow();
  QEventLoop loop;
  QObject::connect(form.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
}

void Rotationsparaboloid1Click() {
  ReadRotationParaboloidSettings(GraphIni, HighColour);
  HandOverRotationParaboloid();
  OpenViewer();
}

void RegisterGraph3dCommands(const Graph3dHandlerSink& Handlers, const Graph3dFlagSink& Flags) {
  // The engine's rows go in once, however often the program's start runs.
  if (FirstRowsInstall(QStringLiteral("graph3d engine"))) InstallGraph3dEngine();
  SetTopicQuery(&ViewerTopicLookup());
  RegisterDetailBlocks();
  if (Handlers) Handlers(QStringLiteral("Rotationsparaboloid1Click"), Rotationsparaboloid1Click);
  if (Flags) Flags(&IntegralFunctionForm);
}

}  // namespace kv
