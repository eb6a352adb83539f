// The control panel of the filled surface view.
#include "surfaces/filled_surface_panel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/picture_dialog.h"
#include "core/program_dir.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/scaling_dialog.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/surface_plot.h"
#include "platform/picture_files.h"
#include "surfaces/filled_surface_view.h"
#include "surfaces/filled_surface_window.h"

namespace kv {

// Writes what the user sets on sliders, boxes, swatches and menu items into the settings of the
// parent view's plot through SurfacePlot::Change. The parent is cast to the view once, in the
// constructor; any other parent leaves view_ null, and the handlers then do nothing. Controls get
// their start values before they are connected, so FormCreate has to follow the constructor to
// bring contrast and preset to the plot. PanelSavedLeft and PanelSavedTop carry the panel's place
// between hiding and showing. Panel and view close each other, with the view's Closing() ending
// the circle.
QPointer<TForm350> Form350;

namespace filled_panel_detail {

// The range goes in before the start value because a new scroll bar runs from 0 to 99 and clamps:
// 135 for the z angle would otherwise end as 99. With both steps at 1, a click beside the handle
// moves as little as a click on an arrow.
QScrollBar* Slider(QWidget* parent, const char* name, int low, int high, int start) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(low, high);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(start);
  bar->setMinimumWidth(140);
  return bar;
}

}  // namespace filled_panel_detail

using namespace filled_panel_detail;

TForm350::TForm350(QWidget* parent) : QWidget(parent), view_(qobject_cast<Tform349*>(parent)) {
  setObjectName(kFilledSurfacePanel.ObjectName());
  setWindowTitle(QStringLiteral("3D - Surfaces in explicit form"));
  // CustomizeWindowHint with only the title hint gives a title bar without the usual buttons, so
  // the panel is left through Exit or Escape.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(14606302));
  setPalette(pal);

  auto* root = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Frame"), this);
  frame->setObjectName(QStringLiteral("RGFrameMode"));
  auto* fl = new QVBoxLayout(frame);
  auto* frameGroup = new QButtonGroup(this);
  FrameWithout = new QRadioButton(QStringLiteral("Without frame"), frame);
  FrameWith = new QRadioButton(QStringLiteral("With frame"), frame);
  FrameFaces = new QRadioButton(QStringLiteral("With faces"), frame);
  for (QRadioButton* b : {FrameWithout, FrameWith, FrameFaces}) {
    frameGroup->addButton(b);
    fl->addWidget(b);
    // clicked comes from the user and not from setChecked. Code that checks one of these buttons
    // must call RGFrameModeClick itself, as ApplyPreset does.
    connect(b, &QRadioButton::clicked, this, [this] { RGFrameModeClick(); });
  }
  FrameWith->setChecked(true);
  root->addWidget(frame);

  auto* sliders = new QGridLayout;
  ScrBarColorHigh = Slider(this, "ScrBarColorHigh", 0, 200, 90);
  ScrBarAngleX = Slider(this, "ScrBarAngleX", 0, 360, 66);
  ScrBarAngleZ = Slider(this, "ScrBarAngleZ", 0, 360, 135);
  ScrBarMagnif = Slider(this, "ScrBarMagnif", 0, 200, 100);
  ScrBarSclY = Slider(this, "ScrBarSclY", 20, 200, 100);
  ScrBarSclX = Slider(this, "ScrBarSclX", 20, 200, 100);
  ScrBarSclZ = Slider(this, "ScrBarSclZ", 20, 200, 100);
  // The labels speak of the formula's x and y, the bars of the plot's axes, and these are crossed:
  // the plot's Y axis carries x. Moving "Stretching X" to 150 therefore sets ScaleFactY to 1.5.
  const std::pair<const char*, QScrollBar*> rows[] = {
      {"Contrast", ScrBarColorHigh},       {"Rotation by y-axis", ScrBarAngleX}, {"Rotation by z-axis", ScrBarAngleZ},
      {"Zoom", ScrBarMagnif},              {"Stretching X", ScrBarSclY},        {"Stretching Y", ScrBarSclX},
      {"Stretching Z", ScrBarSclZ}};
  int row = 0;
  for (const auto& [label, bar] : rows) {
    sliders->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
    sliders->addWidget(bar, row++, 1);
  }
  root->addLayout(sliders);

  // The plot is looked up when a signal arrives, not when the connection is made, and comes back
  // null without a view.
  const auto plot = [this] { return view_ ? view_->Plot3D1 : nullptr; };
  connect(ScrBarColorHigh, &QScrollBar::valueChanged, this, [this] { ScrBarColorHighChange(); });
  // Ties a bar to one setting. The setters are plain function pointers, so the lambdas passed in
  // must capture nothing; they get the settings and the bar's position as arguments.
  const auto bind = [this, plot](QScrollBar* bar, void (*set)(SurfacePlotSettings&, int)) {
    connect(bar, &QScrollBar::valueChanged, this, [plot, set](int p) {
      if (SurfacePlot* s = plot()) s->Change([set, p](SurfacePlotSettings& v) { set(v, p); });
    });
  };
  bind(ScrBarAngleX, [](SurfacePlotSettings& s, int p) { s.ViewAngleX = p; });
  bind(ScrBarAngleZ, [](SurfacePlotSettings& s, int p) { s.ViewAngleZ = p; });
  // Positions are percentages: 0 to 200 becomes a factor of 0 to 2. The three stretching bars
  // start at 20, which keeps their factors at 0.2 or more.
  bind(ScrBarMagnif, [](SurfacePlotSettings& s, int p) { s.Magnification = p / 100.0; });
  bind(ScrBarSclY, [](SurfacePlotSettings& s, int p) { s.ScaleFactY = p / 100.0; });
  bind(ScrBarSclX, [](SurfacePlotSettings& s, int p) { s.ScaleFactX = p / 100.0; });
  bind(ScrBarSclZ, [](SurfacePlotSettings& s, int p) { s.ScaleFactZ = p / 100.0; });

  auto* coords = new QGridLayout;
  CBoxYCoords = new QCheckBox(QStringLiteral("x-coordinates"), this);
  CBoxYCoords->setObjectName(QStringLiteral("CBoxYCoords"));
  CBoxXCoords = new QCheckBox(QStringLiteral("y-coordinates"), this);
  CBoxXCoords->setObjectName(QStringLiteral("CBoxXCoords"));
  CBoxZcoords = new QCheckBox(QStringLiteral("z-coordinates"), this);
  CBoxZcoords->setObjectName(QStringLiteral("CBoxZcoords"));
  Shape1 = new ColourPanel(QStringLiteral("Shape1"), this);
  Shape2 = new ColourPanel(QStringLiteral("Shape2"), this);
  Shape3 = new ColourPanel(QStringLiteral("Shape3"), this);
  Shape1->SetColour(clYellow);
  Shape2->SetColour(clWhite);
  Shape3->SetColour(clFuchsia);
  QCheckBox* boxes[] = {CBoxYCoords, CBoxXCoords, CBoxZcoords};
  ColourPanel* shapes[] = {Shape1, Shape2, Shape3};
  // The index ties a box to its swatch and is also what ShapeClick expects, so both arrays must
  // keep the order x, y, z. The boxes are checked before the connection, which keeps
  // CBoxYCoordsClick from running during construction.
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setChecked(true);
    connect(boxes[i], &QCheckBox::toggled, this, [this] { CBoxYCoordsClick(); });
    coords->addWidget(boxes[i], i, 0);
    coords->addWidget(shapes[i], i, 1);
    shapes[i]->clicked = [this, i] { ShapeClick(i); };
    // A right click on a swatch does what a left click does.
    shapes[i]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(shapes[i], &QWidget::customContextMenuRequested, this, [this, i] { ShapeClick(i); });
  }
  root->addLayout(coords);

  auto* bottom = new QHBoxLayout;
  // This box needs no handler: the view's OnDataRendered reads it during drawing to decide whether
  // the formula is written over the plot.
  CheckBox1 = new QCheckBox(QStringLiteral("Text"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox2 = new QCheckBox(QStringLiteral("Sim."), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
  Button1 = new QPushButton(QStringLiteral("Exit"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button4 = new QPushButton(QStringLiteral("Origin state"), this);
  Button4->setObjectName(QStringLiteral("Button4"));
  // close() runs closeEvent, which takes the view along.
  connect(Button1, &QPushButton::clicked, this, [this] { close(); });
  connect(Button4, &QPushButton::clicked, this, [plot] {
    if (SurfacePlot* s = plot()) s->ResetView();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, Button4, Button1}) bottom->addWidget(w);
  root->addLayout(bottom);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto item = [this](const char* name, const char* text, auto run) {
    QAction* a = PopupMenu1->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, run);
  };
  item("M_Form", "Fade out control panel (<Del>) / Fade in (<Ins>)", [this] { HidePanel(); });
  PopupMenu1->addSeparator();
  item("est1", "Contrast colour 1", [this] { est1Click(); });
  item("Fllfarbe21", "Contrast colour 2", [this] { Fllfarbe21Click(); });
  item("Linienfarbe1", "Line colour", [this] { Linienfarbe1Click(); });
  PopupMenu1->addSeparator();
  item("Hintergrundfarbe1", "Background colour", [this] { Hintergrundfarbe1Click(); });
  PopupMenu1->addSeparator();
  item("Darstellungspeichern1", "Save graphic", [this] { Darstellungspeichern1Click(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in the panel's coordinates, while popup wants global ones.
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

// Runs once the panel's variable holds it: the help page of its opener, its place at the lower
// right, the colour scale of the contrast slider and the opener's preset.
void TForm350::FormCreate() {
  // The same test by which the view finds its opener, so help page and view agree on explicit or
  // implicit.
  SetFormHelpContext(this, TopicFormExists(kFilledSurfaceWindow.ClassName()) ? kFilledPanelHelpExplicit : kFilledPanelHelpImplicit);
  // The size has to be settled first, because PlaceAtLowerRight subtracts it from the screen's
  // size.
  adjustSize();
  PlaceAtLowerRight();
  // Called by hand since the slider got its start value before it was connected. The 90 gives the
  // plot a colour scale from -6 to 9.
  ScrBarColorHighChange();
  // The preset comes last so that it wins over the start values: preset 3 moves the contrast from
  // 90 to 58, a scale from -9.2 to 5.8.
  ApplyPreset(FilledLayoutPreset);
}

// Puts the lower right corner of the panel's frame on that of the screen: a frame of 300 by 500 on
// a screen of 1920 by 1080 goes to 1620, 580. Without a screen, 1000 by 600 is assumed.
void TForm350::PlaceAtLowerRight() {
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1000, 600);
  move(screen.width() - frameGeometry().width(), screen.height() - frameGeometry().height());
}

void TForm350::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window frame is known once the panel is on the screen.
  if (placed_) return;
  // Set once, so a later show leaves the panel where the user has put it.
  placed_ = true;
  PlaceAtLowerRight();
}

// Works through the controls where there is one, so panel and plot show the same state. Slider and
// check boxes pass the change on by their own signals; the radio buttons do not and need the
// explicit call. Preset 0, the normal case, falls to default and changes nothing.
void TForm350::ApplyPreset(int preset) {
  switch (preset) {
    case 1:
      FrameWithout->setChecked(true);
      RGFrameModeClick();
      break;
    case 2:
      FrameFaces->setChecked(true);
      RGFrameModeClick();
      break;
    case 3: ScrBarColorHigh->setValue(58); break;
    case 4:
      for (QCheckBox* b : {CBoxYCoords, CBoxXCoords, CBoxZcoords}) b->setChecked(false);
      CheckBox1->setChecked(true);
      if (view_)
        view_->Plot3D1->Change([](SurfacePlotSettings& s) {
          s.ColorLow = 65535;
          s.ColorHigh = 8421376;
          s.ColorMesh = 38;
        });
      break;
    // The toggled signal runs CheckBox2Click, which starts the view's timer.
    case 5: CheckBox2->setChecked(true); break;
    default: break;
  }
}

// The repaint is suspended because "Without frame" changes the plot up to four times: the box
// style once, and once more for each coordinate box that gets unchecked. Suspend and resume belong
// together, so no return may come between them.
void TForm350::RGFrameModeClick() {
  if (!view_) return;
  SurfacePlot* plot = view_->Plot3D1;
  plot->SuspendRepaint();
  if (FrameWithout->isChecked()) {
    plot->Change([](SurfacePlotSettings& s) { s.BoxStyle = BoundBoxStyle::bbNone; });
    // The coordinates go with the frame. The other two branches leave these boxes as they are.
    for (QCheckBox* b : {CBoxYCoords, CBoxXCoords, CBoxZcoords}) b->setChecked(false);
  } else if (FrameWith->isChecked()) {
    plot->Change([](SurfacePlotSettings& s) {
      s.ColorCubeFrame = 14737632;
      s.ColorCubeHidLin = 5263440;
      s.BoxStyle = BoundBoxStyle::bbFrame;
    });
  } else {
    plot->Change([](SurfacePlotSettings& s) {
      s.ColorCubeFrame = 4210752;
      s.ColorCubeHidLin = 11579568;
      s.BoxStyle = BoundBoxStyle::bbFaces;
    });
  }
  plot->ResumeRepaint();
}

// Shifts a colour scale of fixed width 15: position 0 gives -15 to 0, position 200 gives 5 to 20.
// The position is held as a double so that the division keeps its tenths.
void TForm350::ScrBarColorHighChange() {
  if (!view_) return;
  const double p = ScrBarColorHigh->value();
  view_->Plot3D1->Change([p](SurfacePlotSettings& s) {
    s.ColorScaleHigh = p / 10;
    s.ColorScaleLow = p / 10 - 15;
  });
}

// One handler serves all three boxes: it writes the three flags together, whichever box was
// toggled. CBoxYCoords is the box labelled "x-coordinates", matching the plot's Y axis.
void TForm350::CBoxYCoordsClick() {
  if (!view_) return;
  const bool x = CBoxXCoords->isChecked(), y = CBoxYCoords->isChecked(), z = CBoxZcoords->isChecked();
  view_->Plot3D1->Change([x, y, z](SurfacePlotSettings& s) {
    s.VisibleXCoords = x;
    s.VisibleYCoords = y;
    s.VisibleZCoords = z;
  });
}

void TForm350::CheckBox2Click() {
  if (!view_) return;
  if (CheckBox2->isChecked())
    view_->Timer1->start();
  else
    view_->Timer1->stop();
}

// An x of 5000 is the mark of a hidden panel. Qt still counts it as visible, so the view closes it
// with itself as usual. The test keeps a second Delete from saving 5000: from 1620, 580 the first
// press saves that place, the second saves nothing, and Insert returns there.
void TForm350::HidePanel() {
  if (x() != 5000) {
    PanelSavedLeft = x();
    PanelSavedTop = y();
  }
  move(5000, y());
}

void TForm350::ShowPanelAgain() { move(PanelSavedLeft, PanelSavedTop); }

// The index must be 0 to 2; it is not checked before it reaches the array. If no colour is chosen,
// swatch and plot both stay as they were.
void TForm350::ShapeClick(int index) {
  if (!view_) return;
  ColourPanel* shapes[] = {Shape1, Shape2, Shape3};
  const std::optional<QColor> colour = PickColour(this, ToQColor(shapes[index]->Colour()), QString());
  if (!colour) return;
  const TColor c = FromQColor(*colour);
  shapes[index]->SetColour(c);
  view_->Plot3D1->Change([index, c](SurfacePlotSettings& s) {
    // The swatch beside "x-coordinates" colours the plot's Y axis, which carries x.
    (index == 0 ? s.ColorYCoords : index == 1 ? s.ColorXCoords : s.ColorZCoords) = c;
  });
}

namespace filled_panel_detail {

// The pointer to member lets one routine serve the four colour items: it names the setting that
// opens the dialog and the one that receives the choice. The start colour is read from the plot,
// so colours set by a preset appear too.
void PickPlotColour(QWidget* parent, Tform349* view, TColor SurfacePlotSettings::*member) {
  if (!view) return;
  const std::optional<QColor> colour = PickColour(parent, ToQColor(view->Plot3D1->Settings().*member), QString());
  if (!colour) return;
  const TColor c = FromQColor(*colour);
  view->Plot3D1->Change([member, c](SurfacePlotSettings& s) { s.*member = c; });
}

}  // namespace filled_panel_detail

void TForm350::est1Click() { PickPlotColour(this, view_, &SurfacePlotSettings::ColorLow); }
void TForm350::Fllfarbe21Click() { PickPlotColour(this, view_, &SurfacePlotSettings::ColorHigh); }
void TForm350::Linienfarbe1Click() { PickPlotColour(this, view_, &SurfacePlotSettings::ColorMesh); }
void TForm350::Hintergrundfarbe1Click() { PickPlotColour(this, view_, &SurfacePlotSettings::ColorBakGnd); }

// The picture is taken before the file dialog opens, so it shows the plot as it was when the
// command was chosen, even if the rotation runs on meanwhile.
void TForm350::Darstellungspeichern1Click() {
  if (!view_) return;
  // The picture is taken from memory; no intermediate file is written.
  const QImage picture = view_->Plot3D1->Picture();
  const FileDialogRow row{QStringLiteral("SaveDialog1"), QStringLiteral("Save 3D-Image file"),
                          QStringLiteral("Bitmap-Format (*.bmp)|*.BMP|GIF-Format (*.gif)|*.gif|JPG-Format (*.jpg)|*.jpg;*.jpeg|"
                                         "Metafile-Format (*.wmf)|*.wmf"),
                          QStringLiteral("*.bmp"), true};
  int filterIndex = 1;
  const QString name = RunGraphFileDialog(row, ProgramDir + QStringLiteral("/Bitmaps"), &filterIndex);
  if (name.isEmpty()) return;
  // Only an existing file brings up the question, and any answer but Yes ends without writing.
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return;
  // A typed ending of a known format decides, as the file is named; otherwise the chosen filter does.
  const PictureFormat format = PictureFormatOfFileName(name).value_or(
      PictureFormatOfFilterIndex(filterIndex).value_or(PictureFormat::Bitmap));
  QString error;
  if (!SavePictureFile(picture, name, format, &error)) ShowPlainMessage(error, MsgError);
}

void TForm350::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Delete: HidePanel(); return;
    case Qt::Key_Insert: ShowPanelAgain(); return;
    case Qt::Key_Escape: close(); return;
    default: QWidget::keyPressEvent(event);
  }
}

bool TForm350::event(QEvent* event) {
  // A panel activated while it is off the screen keeps the place it had on it.
  if (event->type() == QEvent::WindowActivate && x() != 5000) {
    // Besides following a moved panel, this gives Insert a place to return to before Delete was
    // ever pressed.
    PanelSavedLeft = x();
    PanelSavedTop = y();
  }
  // The base class must get every event, as it is what calls showEvent, keyPressEvent and
  // closeEvent.
  return QWidget::event(event);
}

void TForm350::closeEvent(QCloseEvent* event) {
  // Ends the example state that RunExample and RunPreset switch on.
  Example3DActive = 0;
  QWidget::closeEvent(event);
  // When the view closes first, it sets its closing flag and then closes the panel, which arrives
  // here, finds Closing() true and stops. When the panel closes first, the flag is false and the
  // view is closed from here.
  if (view_ && view_->isVisible() && !view_->Closing()) view_->close();
}

}  // namespace kv
