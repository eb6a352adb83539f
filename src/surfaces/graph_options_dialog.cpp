/*
 * Edits the global display values of the 3D picture and shows each change at once in the open
 * viewer. BuildControls creates the widgets once; FormCreate then copies the globals into a
 * snapshot, sets the controls from them and fits the object buttons to the current scene code. A
 * click writes straight into a global and calls Redraw, so the globals are the working state and
 * not a copy held by the window. Use and Save leave them as they are, while Cancel writes the
 * snapshot back. LayoutObjectGroup, ObjectTarget and the swatch code in FormCreate must agree on
 * what each object button stands for.
 */
#include "surfaces/graph_options_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_settings.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, so testing it tells whether the
// window object still exists.
QPointer<TForm6> Form6;

namespace {

// The hook lives in a function-local static, which is constructed on the first call, so it can be
// set at any time without depending on the initialisation order of other globals.
OptionsColourHook& ColourHookSlot() {
  static OptionsColourHook hook;
  return hook;
}

constexpr int kHelpContext = 2010;
constexpr int kObjectCaptionMargin = 10;  // from a colour button's edge to its caption
constexpr int kSwatchGap = 6;              // from a colour button's right edge to its swatch

bool Filled(const char* form) { return SceneTopicChecked(QString::fromLatin1(form), QStringLiteral("Chb_Fuellen")); }
bool Checked(const char* form, const char* box) {
  return SceneTopicChecked(QString::fromLatin1(form), QString::fromLatin1(box));
}

// The scenes listed here share the captions Plane, Line and Point in LayoutObjectGroup. A new
// scene of that kind has to be added to this list, or it falls through to the branches below it
// there.
bool PlaneLineScene(int code) {
  for (int c : {151, 152, 161, 162, 191, 192, 201, 202, 231, 232, 241, 242, 271, 272, 281, 282})
    if (c == code) return true;
  return false;
}

// The polyhedron colour a caption names, 0 for another caption.
int PolyhedronColourOf(const QString& caption) {
  // indexOf gives -1 for an unknown text, so adding 1 yields 0. "Hexahedron" is at index 2 and
  // gives 3, the index into ObjectColour. The texts must stay equal to the button captions that
  // LayoutObjectGroup sets, because the buttons are matched by their text.
  const QStringList names = {"Tetrahedron", "Octahedron", "Hexahedron", "Icosahedron", "Dodecahedron"};
  return int(names.indexOf(caption)) + 1;
}

// Where a window of `size` (frame included) lies beside `viewer` inside `screen`: left of it, else right
// of it, above or below; centred when no side is free.
QPoint BesideViewer(const QRect& viewer, QSize size, const QRect& screen) {
  // Shifts a position so that the window stays on the screen. QRect::right() is left + width - 1,
  // hence the + 1. The lower limit is applied last, so a window larger than the screen keeps its
  // left and top edges in view.
  const auto inside = [&](QPoint p) {
    p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - size.width())));
    p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - size.height())));
    return p;
  };
  // The order is the order of preference. The two side positions line up with the viewer's bottom
  // edge, the two others with its right edge. For a viewer at (600, 200) of 800 x 600 and a window
  // of 465 x 510, the first position is x = 600 - 465 = 135 and y = 800 - 510 = 290.
  const QPoint sides[] = {{viewer.left() - size.width(), viewer.bottom() + 1 - size.height()},
                          {viewer.right() + 1, viewer.bottom() + 1 - size.height()},
                          {viewer.right() + 1 - size.width(), viewer.top() - size.height()},
                          {viewer.right() + 1 - size.width(), viewer.bottom() + 1}};
  // The overlap is tested after the shift onto the screen. If the viewer starts at x = 300, the
  // left position of a 465 wide window would be -165; it is shifted to 0, now covers the viewer
  // and is passed over for the next side.
  for (const QPoint& side : sides)
    if (const QPoint p = inside(side); !QRect(p, size).intersects(viewer)) return p;
  return inside(screen.center() - QRect(QPoint(), size).center());
}

// Decides in FormCreate whether the group for function designations is shown: one open window out
// of this list is enough.
bool FunctionWindowOpen() {
  for (const char* f : {kExplicitSurfaceWindow.objectName, kImplicitFunctionWindow.objectName, kIntegrals3dWindow.objectName, kQuadricSurfaceWindow.objectName, kParametricSurfaceWindow.objectName, kParametricCurveWindow.objectName, kCurveFamilyWindow.objectName})
    if (TopicOpen(QString::fromLatin1(f))) return true;
  return false;
}

}  // namespace

// The globals as they were when the window opened, for Cancel to write back. FormCreate fills it
// by position, so the order of the fields here and of the values there must be changed together;
// many neighbours have the same type, and a swap would compile.
struct TForm6::DisplayValues {
  TColor frameColour, frameColour2, axisColour, background1, background2, fillColour, fillLineColour,
      fillColour2, fillLineColour2, textColour, frameFillColour;
  std::array<TColor, 7> objects;
  quint8 showScaleText, fillSolids, showMainAxes, showAxes, frameMode, frameVisible, planeGrid, showValues;
};

// Returns the hook that was set before, so a caller can put it back afterwards. An empty hook
// brings back the colour dialog.
OptionsColourHook SetOptionsColourHook(OptionsColourHook hook) { return std::exchange(ColourHookSlot(), std::move(hook)); }

// Only builds the controls. The values, the final size and the scene's captions come from
// FormCreate, which needs the controls to exist.
TForm6::TForm6(QWidget* parent) : QWidget(parent) {
  setObjectName(kGraphOptionsDialog.objectName);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("3D-Graph Options");
  setFixedSize(449, 451);
  BuildControls();
  SetFormHelpContext(this, kHelpContext);
}

// Defined here because DisplayValues is complete only in this source file, and the smart pointer
// holding the snapshot needs the complete type to delete it.
TForm6::~TForm6() = default;

// Places everything as if there were no menu bar; FormCreate later moves the groups down by the
// bar's height. Nothing is read from the globals here.
void TForm6::BuildControls() {
  Pan_Oben = new QWidget(this);
  Pan_Oben->setObjectName("Pan_Oben");
  Pan_Oben->setGeometry(0, 0, 449, 396);
  Pan_Unten = new QWidget(this);
  Pan_Unten->setObjectName("Pan_Unten");
  Pan_Unten->setGeometry(0, 396, 449, 55);

  auto group = [&](const char* name, const QString& title, QRect r) {
    auto* g = new QGroupBox(title, Pan_Oben);
    g->setObjectName(name);
    g->setGeometry(r);
    return g;
  };
  GroupBox1 = group("GroupBox1", "Main colours", {8, 8, 185, 225});
  GB_Objekt = group("GB_Objekt", "Object colours", {200, 8, 241, 225});
  GroupBox3 = group("GroupBox3", "Axes - Scaling - Text", {8, 240, 185, 97});
  GroupBox2 = group("GroupBox2", "3D representation", {200, 240, 241, 145});
  GroupBox4 = group("GroupBox4", "Function designations", {8, 344, 185, 41});

  auto button = [](QWidget* parent, const char* name, const QString& caption, QRect r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
  };
  // A swatch is a plain label and has no clicked signal; eventFilter turns a press on it into a
  // click on the button beside it.
  auto panel = [](QWidget* parent, const char* name, QPoint at) {
    auto* p = new QLabel(parent);
    p->setObjectName(name);
    p->setGeometry(at.x(), at.y(), 15, 15);
    p->setFrameShape(QFrame::Box);
    // Without this a label does not paint the Window colour of its palette, and SetPanelColour
    // would have no visible effect.
    p->setAutoFillBackground(true);
    return p;
  };
  Btn_Skal = button(GroupBox1, "Btn_Skal", "Coord. axes", {10, 20, 117, 25});
  PanColScal = panel(GroupBox1, "PanColScal", {145, 27});
  Btn_Hintergrund = button(GroupBox1, "Btn_Hintergrund", "BG 1", {10, 52, 55, 25});
  PanColHinten = panel(GroupBox1, "PanColHinten", {137, 58});
  Btn_Hintergrund2 = button(GroupBox1, "Btn_Hintergrund2", "BG 2", {74, 52, 53, 25});
  PanColHinten2 = panel(GroupBox1, "PanColHinten2", {161, 58});
  // Takes the place of the two background buttons when HighColour is off; FormCreate then moves it
  // into their row and shows it.
  Btn_Hintergrund3 = button(GroupBox1, "Btn_Hintergrund3", "Background", {10, 44, 117, 25});
  Btn_Hintergrund3->hide();
  BtnRahmenLinie = button(GroupBox1, "BtnRahmenLinie", "Frame", {10, 84, 117, 25});
  PanColRahmen = panel(GroupBox1, "PanColRahmen", {145, 89});
  Btn_Rahmenfarbe = button(GroupBox1, "Btn_Rahmenfarbe", "Frame", {10, 116, 117, 25});
  PanColRahmen2 = panel(GroupBox1, "PanColRahmen2", {145, 122});
  Btn_RahmenFuell = button(GroupBox1, "Btn_RahmenFuell", "Filling", {10, 148, 117, 25});
  Pan_ColRahmenFuell = panel(GroupBox1, "Pan_ColRahmenFuell", {145, 154});
  Btn_Text = button(GroupBox1, "Btn_Text", "Values", {10, 180, 117, 25});
  Pan_ColText = panel(GroupBox1, "Pan_ColText", {145, 186});

  // Buttons 1 to 3 fill the left column and 4 to 6 the right one, and the arrays are used from
  // index 1. For i = 5 the row is 1 and the column the right one, so the button lies at (130, 60)
  // and its swatch at (220, 85).
  for (int i = 1; i <= 6; ++i) {
    const int row = (i - 1) % 3;
    const bool right = i > 3;
    const QByteArray b = "Btn_Objekt" + QByteArray::number(i), p = "PanCol" + QByteArray::number(i);
    Btn_Objekt[std::size_t(i)] = button(GB_Objekt, b.constData(), QString(), {right ? 130 : 10, 12 + 48 * row, 75, 25});
    PanCol[std::size_t(i)] = panel(GB_Objekt, p.constData(), {right ? 220 : 97, 37 + 48 * row});
  }
  PanCol[6]->hide();
  Rb_EbeneMit = new QRadioButton("Plane hatched", GB_Objekt);
  Rb_EbeneMit->setObjectName("Rb_EbeneMit");
  Rb_EbeneMit->move(11, 165);
  Rb_EbeneOhne = new QRadioButton("Plane unhatched", GB_Objekt);
  Rb_EbeneOhne->setObjectName("Rb_EbeneOhne");
  Rb_EbeneOhne->move(11, 197);

  auto check = [](QWidget* parent, const char* name, const QString& caption, int y) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->move(10, y);
    return c;
  };
  Chb_Haupt = check(GroupBox3, "Chb_Haupt", "Show main axes", 24);
  Chb_Scal = check(GroupBox3, "Chb_Scal", "Show coordinate axes", 48);
  Chb_text = check(GroupBox3, "Chb_text", "Show scaling", 72);
  Chb_Titel = check(GroupBox4, "Chb_Titel", "Show function design.", 16);

  auto radio = [&](const char* name, const QString& caption, int y) {
    auto* r = new QRadioButton(caption, GroupBox2);
    r->setObjectName(name);
    r->move(10, y);
    // The clicked signal comes from the user's click and not from setChecked, so FormCreate can
    // set the radio buttons without starting a redraw. The check boxes below rely on the same
    // rule.
    connect(r, &QRadioButton::clicked, this, [this, r] { Rb_0Click(r); });
    return r;
  };
  Rb_0 = radio("Rb_0", "Hide", 24);
  Rb_1 = radio("Rb_1", "3- laminar", 56);
  Rb_3 = radio("Rb_3", "3-laminar with background", 88);
  Rb_2 = radio("Rb_2", "6-laminar without background", 120);
  Rb_2->setChecked(true);
  Image3 = new QLabel("?", GroupBox2);
  Image3->setObjectName("Image3");
  Image3->setGeometry(160, 17, 24, 24);
  Image3->setCursor(Qt::WhatsThisCursor);

  Btn_Uebernehmen = button(Pan_Unten, "Btn_Uebernehmen", "&Use", {168, 15, 110, 25});
  Btn_Abbruch = button(Pan_Unten, "Btn_Abbruch", "C&ancel", {306, 15, 110, 25});
  Btn_Speichern = button(Pan_Unten, "Btn_Speichern", "&Save", {32, 14, 110, 25});

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  // Keeps the bar inside the window on platforms that would otherwise move it to the system's menu
  // bar; FormCreate counts on it taking the top 20 rows.
  MainMenu1->setNativeMenuBar(false);
  QMenu* options = MainMenu1->addMenu("&Options");
  SaveActualOptions = options->addAction("Save actual options");
  options->addSeparator();
  LokaleEinstellungen = options->addAction("Get local base options");
  options->addSeparator();
  GlobaleEinstellungen = options->addAction("Get global base options");
  options->addSeparator();
  Abbrechen1 = options->addAction("&Cancel");
  Hilfe1 = MainMenu1->addAction("&Help");

  // One dialog serves all the colour buttons, so its current colour carries over from one choice
  // to the next; ChooseColour looks after it.
  ColorDialog1 = new QColorDialog(Qt::black, this);
  ColorDialog1->setObjectName("ColorDialog1");
  ColorDialog1->setWindowTitle("Colours");

  connect(Btn_Uebernehmen, &QPushButton::clicked, this, &TForm6::Button1Click);
  connect(Btn_Speichern, &QPushButton::clicked, this, &TForm6::Btn_SpeichernClick);
  connect(SaveActualOptions, &QAction::triggered, this, &TForm6::Btn_SpeichernClick);
  connect(Btn_Abbruch, &QPushButton::clicked, this, &TForm6::Btn_AbbruchClick);
  connect(Abbrechen1, &QAction::triggered, this, &TForm6::Btn_AbbruchClick);
  connect(GlobaleEinstellungen, &QAction::triggered, this, &TForm6::GlobaleEinstellungenClick);
  connect(LokaleEinstellungen, &QAction::triggered, this, &TForm6::LokaleEinstellungenClick);
  connect(Hilfe1, &QAction::triggered, this, &TForm6::Hilfe1Click);
  for (QPushButton* b : {Btn_Skal, Btn_Hintergrund, Btn_Hintergrund2, Btn_Hintergrund3, BtnRahmenLinie,
                         Btn_Rahmenfarbe, Btn_RahmenFuell, Btn_Text})
    connect(b, &QPushButton::clicked, this, [this, b] { MainColourClick(b); });
  for (int i = 1; i <= 6; ++i)
    connect(Btn_Objekt[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Btn_ObjektClick(i); });

  connect(Chb_Haupt, &QCheckBox::clicked, this, [this](bool on) {
    ShowMainAxes = on;
    Redraw();
  });
  connect(Chb_Scal, &QCheckBox::clicked, this, [this](bool on) {
    ShowAxes = on;
    // The colour button and swatch of the axes make sense only while the axes are drawn, so they
    // follow the check box.
    Btn_Skal->setVisible(on);
    PanColScal->setVisible(on);
    Redraw();
  });
  connect(Chb_text, &QCheckBox::clicked, this, [this](bool on) {
    ShowScaleText = on;
    if (Form42) {
      // The control window has a check box for the same value. Its signals are blocked while it is
      // brought into line, so that its own handlers do not run in answer to this change; the
      // redraw below is the only one needed.
      const QSignalBlocker blocker(Form42->Chb_Text);
      Form42->Chb_Text->setChecked(on);
    }
    Btn_Text->setVisible(on);
    Pan_ColText->setVisible(on);
    Redraw();
  });
  connect(Chb_Titel, &QCheckBox::clicked, this, [this](bool on) {
    ShowValues = on;
    Redraw();
  });
  for (QRadioButton* r : {Rb_EbeneMit, Rb_EbeneOhne})
    connect(r, &QRadioButton::clicked, this, [this] {
      // Both radio buttons share this handler, so the value is read from the button state and not
      // from which of them was clicked.
      PlaneGrid = Rb_EbeneMit->isChecked();
      Redraw();
    });

  // This has to stay the last step: the filter is installed on the children that exist now, at
  // every depth, and a control created later would miss the key and swatch handling.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Sees the events of the child widgets before they do. Returning true ends the handling there;
// whatever is not dealt with goes on to the base class and then to the child.
bool TForm6::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A child with the keyboard focus would receive these keys first, so they are passed on to the
    // window's own handler from here.
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Insert) {
      keyPressEvent(key);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // Pairs each swatch with the button whose action it shares. A new main colour needs a row here
    // as well as in MainColourClick, or a press on its swatch does nothing.
    const std::pair<QObject*, QPushButton*> panels[] = {
        {PanColScal, Btn_Skal},           {PanColHinten, Btn_Hintergrund},   {PanColHinten2, Btn_Hintergrund2},
        {PanColRahmen, BtnRahmenLinie},   {PanColRahmen2, Btn_Rahmenfarbe},  {Pan_ColRahmenFuell, Btn_RahmenFuell},
        {Pan_ColText, Btn_Text}};
    for (const auto& [p, b] : panels)
      if (watched == p) {
        MainColourClick(b);
        return true;
      }
    for (int i = 1; i <= 6; ++i)
      if (watched == PanCol[std::size_t(i)]) {
        Btn_ObjektClick(i);
        return true;
      }
    if (watched == Image3) {
      Hilfe1Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The window is a plain QWidget, which has no Escape handling of its own as a QDialog has, so
// Escape is led to Cancel here. Insert brings back the viewer's control panel if it has faded out.
void TForm6::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  if (event->key() == Qt::Key_Insert) {
    if (Form42 && Form42->PanelFadedOut()) Form42->ShowPanelAgain();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The palette holds the converted colour for painting, while the "colour" property keeps the
// TColor value itself, so it can be read back without converting.
void TForm6::SetPanelColour(QLabel* panel, TColor colour) {
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  panel->setPalette(p);
  panel->setProperty("colour", colour);
}

// Brings the built window into line with the globals and the current scene. The order counts: the
// snapshot comes before any change, the general swatch colours before the special ones, and the
// captions before the polyhedron colours, which are looked up by caption.
void TForm6::FormCreate() {
  // Redraw returns at once while this is set, so preparing the controls cannot repaint the viewer
  // with half the values in place.
  opening_ = true;
  // With HighColour off there is one background colour: a single button and swatch replace the
  // pair, and MainColourClick writes the choice into both background values.
  if (!HighColour) {
    Btn_Hintergrund3->move(Btn_Hintergrund3->x(), Btn_Hintergrund->y());
    Btn_Hintergrund3->show();
    PanColHinten->move(PanColRahmen->x(), PanColHinten->y());
    Btn_Hintergrund->hide();
    Btn_Hintergrund2->hide();
    PanColHinten2->hide();
  }
  // A copy of its own, taken before any redraw from this window, so that Cancel can put the
  // picture back without computing it again.
  if (Form42) SavedPicture = Form42->ViewerPicture.copy();
  // The menu bar takes the top rows: the groups and the object buttons move down by its height.
  AdjustFormLayout(this, 0, 20, 0,
                   {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Gb_Objekt", "Btn_Objekt1",
                    "Btn_Objekt2", "Btn_Objekt3", "Btn_Objekt4", "Btn_Objekt5", "Btn_Objekt6"});
  // The designed heights plus the 20 rows of the menu bar: 451 + 20 = 471 for the window and 396 +
  // 20 = 416 for the upper part. The lower part starts at 416, and 416 + 55 gives 471 again.
  setFixedSize(449, 471);
  Pan_Oben->setGeometry(0, 0, 449, 416);
  Pan_Unten->setGeometry(0, 416, 449, 55);
  MainMenu1->setGeometry(0, 0, 449, 20);
  MainMenu1->raise();
  MotionLoopStarted = 1;

  if (FunctionWindowOpen()) {
    Chb_Scal->move(Chb_Scal->x(), 48);
    Chb_text->move(Chb_text->x(), 72);
    GroupBox4->show();
    GroupBox3->resize(GroupBox3->width(), 97);
    Chb_Titel->setChecked(ShowValues);
  } else {
    // Without the designation group the axes group takes over its room. In the design it starts at
    // 240, and 240 + 145 = 385 is also where the hidden group ends (344 + 41); the check boxes are
    // spread out to fill the height.
    Chb_Scal->move(Chb_Scal->x(), 72);
    Chb_text->move(Chb_text->x(), 120);
    GroupBox4->hide();
    GroupBox3->resize(GroupBox3->width(), 145);
  }

  // The values are listed in the order of the fields of DisplayValues. Colour handlers write to
  // the globals directly, so this has to happen before the user can click anything.
  saved_ = std::make_unique<DisplayValues>(DisplayValues{
      FrameColour, FrameColour2, AxisColour, BackgroundColour[1], BackgroundColour[2], FillColour, FillLineColour,
      FillColour2, FillLineColour2, TextColour, FrameFillColour, ObjectColour, ShowScaleText, FillSolids,
      ShowMainAxes, ShowAxes, FrameMode, FrameVisible, PlaneGrid, ShowValues});

  SetPanelColour(PanColRahmen, FrameColour);
  SetPanelColour(PanColRahmen2, FrameColour2);
  SetPanelColour(PanColScal, AxisColour);
  SetPanelColour(PanColHinten, BackgroundColour[1]);
  SetPanelColour(PanColHinten2, BackgroundColour[2]);
  SetPanelColour(Pan_ColRahmenFuell, FrameFillColour);
  SetPanelColour(Pan_ColText, TextColour);
  Chb_text->setChecked(ShowScaleText);
  (PlaneGrid ? Rb_EbeneMit : Rb_EbeneOhne)->setChecked(true);

  if (SceneCode == 114) {
    SetPanelColour(PanCol[1], ObjectColour[1]);
    SetPanelColour(PanCol[2], ObjectColour[2]);
  }
  const bool form98 = TopicOpen(kTrianglePyramidWindow.objectName);
  // The general case: swatch i shows ObjectColour[i]. The blocks below overwrite single swatches
  // where a button stands for another value. Polyhedra are left out because their buttons are
  // numbered by what is ticked, which is known only after LayoutObjectGroup.
  if (!TopicOpen(kRegularPolyhedraWindow.objectName) && !form98)
    for (int i = 1; i <= 6; ++i) SetPanelColour(PanCol[std::size_t(i)], ObjectColour[std::size_t(i)]);
  if (form98) {
    if (!Filled(kTrianglePyramidWindow.objectName)) {
      // Button 1 is the only object button of an unfilled scene here, but its colour depends on
      // the scene: a triangle or line uses ObjectColour[1], a solid ObjectColour[2]. ObjectTarget
      // makes the same choice when the button is clicked.
      if (SceneCode == 3 || SceneCode == 300) SetPanelColour(PanCol[1], ObjectColour[1]);
      if (SceneCode == 4 || SceneCode == 301 || SceneCode == 302) SetPanelColour(PanCol[1], ObjectColour[2]);
    } else {
      SetPanelColour(PanCol[1], FillLineColour);
      SetPanelColour(PanCol[2], FillColour);
    }
  }
  if (TopicOpen(kIntegrals3dWindow.objectName)) {
    if (FillSolids) {
      SetPanelColour(PanCol[1], FillLineColour);
      SetPanelColour(PanCol[2], FillColour);
    } else if (Checked(kIntegrals3dWindow.objectName, "Rb_1")) {
      SetPanelColour(PanCol[1], ObjectColour[1]);
    } else if (Checked(kIntegrals3dWindow.objectName, "Rb_2")) {
      SetPanelColour(PanCol[1], ObjectColour[2]);
    }
  }
  if (Filled(kCurvedSolidsWindow.objectName)) {
    SetPanelColour(PanCol[1], FillLineColour);
    SetPanelColour(PanCol[2], FillColour);
  }
  if (Filled(kSphereLineWindow.objectName)) {
    SetPanelColour(PanCol[1], FillLineColour);
    // The brush colour of this scene and of the sphere and plane scene sits on button 6, because
    // the lower numbers are taken by the objects themselves.
    SetPanelColour(PanCol[6], FillColour);
  }
  if (Filled(kSphereSphereWindow.objectName)) {
    SetPanelColour(PanCol[1], FillLineColour);
    SetPanelColour(PanCol[2], FillLineColour2);
    // With two filled spheres the first two buttons hold the line colours and the next two the
    // brush colours, so buttons 1 and 3 belong to sphere 1, and 2 and 4 to sphere 2.
    SetPanelColour(PanCol[3], FillColour);
    SetPanelColour(PanCol[4], FillColour2);
  }
  if (Filled(kSpherePlaneWindow.objectName)) {
    SetPanelColour(PanCol[1], FillLineColour);
    SetPanelColour(PanCol[6], FillColour);
  }

  // The position in this array is the FrameMode value, as in TakeFrameMode, and not the order on
  // the screen. A value above 3 would run past the end, so it selects mode 2.
  QRadioButton* modes[] = {Rb_0, Rb_1, Rb_2, Rb_3};
  modes[FrameMode <= 3 ? FrameMode : 2]->setChecked(true);
  Chb_Haupt->setChecked(ShowMainAxes);
  Chb_Scal->setChecked(ShowAxes);

  // Has to run before the loop below, which finds each polyhedron's colour by the caption set
  // here. With only Octahedron and Icosahedron ticked, buttons 1 and 2 carry these names and show
  // ObjectColour[2] and ObjectColour[4].
  LayoutObjectGroup();
  if (TopicOpen(kRegularPolyhedraWindow.objectName))
    for (int i = 1; i <= 5; ++i)
      if (const int c = PolyhedronColourOf(Btn_Objekt[std::size_t(i)]->text()))
        SetPanelColour(PanCol[std::size_t(i)], ObjectColour[std::size_t(c)]);

  // The main colour group as the checked frame mode shows it.
  QRadioButton* checked = Rb_0;
  for (QRadioButton* r : modes)
    if (r->isChecked()) checked = r;
  // The same visibility rules as in Rb_0Click, written out here because that handler would also
  // set the frame mode and ask for a redraw.
  const bool background = checked == Rb_3;
  BtnRahmenLinie->setVisible(!background && checked != Rb_0);
  PanColRahmen->setVisible(!background && checked != Rb_0);
  for (QWidget* w : std::initializer_list<QWidget*>{Btn_RahmenFuell, Btn_Rahmenfarbe, PanColRahmen2,
                                                    Pan_ColRahmenFuell, Chb_text})
    w->setVisible(background);
  Btn_Text->setVisible(background && ShowScaleText);
  Pan_ColText->setVisible(background && ShowScaleText);
  opening_ = false;
  if (const QScreen* s = screen()) {
    if (Form42 && Form42->isVisible()) {
      const QRect viewer = Form42->frameGeometry();
      // The frame margins are taken from the visible viewer and added to this window's inner size.
      // A viewer of 800 x 600 with a frame of 816 x 639 adds 16 and 39, so 449 x 471 becomes 465 x
      // 510. The move below places the frame, so the size compared must include it.
      const QSize frame = size() + (viewer.size() - Form42->size());
      move(BesideViewer(viewer, frame, s->availableGeometry()));
    } else {
      move(s->availableGeometry().center() - rect().center());
    }
  }
}

// Works in two steps: the chain of scene codes only collects captions, width and the state of
// button 6, and the common part below applies them. ObjectTarget must give each captioned button
// the matching colour, so a new scene code usually needs a look at both.
void TForm6::LayoutObjectGroup() {
  // Button 6 is handled apart from the others, since it can be a sixth object, the brush colour of
  // a filled scene, or not wanted at all.
  enum class Sixth { Designed, Hidden, Brush, BrushMoved, Shown };
  QList<QString> captions;  // button 1 upward; a null text hides its button
  bool hatching = false, keepButtons = false, groupHidden = false;
  // Room for the left column alone, as the right one starts at x = 130. Scenes that use buttons 4
  // to 6 set 241 or 265.
  int width = 129;
  Sixth sixth = Sixth::Designed;
  const int code = SceneCode;
  auto is = [code](std::initializer_list<int> codes) {
    for (int c : codes)
      if (c == code) return true;
    return false;
  };
  if (is({1, 2})) {
    captions = {"Vectors", "Result."};
  } else if (is({3})) {
    captions = Filled(kTrianglePyramidWindow.objectName) ? QList<QString>{"Line colour", "Brush colour"} : QList<QString>{"Triangle"};
  } else if (is({300})) {
    captions = {"Line"};
  } else if (is({4, 301, 302})) {
    if (Filled(kTrianglePyramidWindow.objectName))
      captions = {"Line colour", "Brush colour"};
    else
      captions = {code == 4 ? "Pyramid" : code == 301 ? "Cube" : "Paral."};
  } else if (is({5, 9})) {
    captions = {"Line", "Points"};
  } else if (is({6, 10})) {
    captions = {"Line", "Point"};
  } else if (is({7, 8, 11, 12})) {
    captions = {"Line 1", "Points s1", "Line 2", "Points s2"};
    width = 265;
  } else if (is({13, 17, 21, 25}) || is({14, 18, 22, 26}) || (code >= 29 && code <= 34) || PlaneLineScene(code)) {
    if (is({13, 17, 21, 25}))
      captions = {"Plane"};
    else if (is({14, 18, 22, 26}))
      captions = {"Plane", "Point"};
    else if (code >= 29 && code <= 34)
      captions = {"Plane 1", "Plane 2", "Line"};
    else
      captions = {"Plane", "Line", "Point"};
    hatching = true;
    width = 265;
    sixth = Sixth::Hidden;
  } else if (code == 100) {
    if (Checked(kIntegrals3dWindow.objectName, "Rb_3"))
      captions = {"Function 1", "Function 2"};
    else
      captions = FillSolids ? QList<QString>{"Function", "Brush colour"} : QList<QString>{"Function"};
  } else if (code == 101) {
    captions = TwoSurfaces ? QList<QString>{"Function 1", "Function 2"} : QList<QString>{"Function"};
  } else if (code == 102) {
    captions = {"Function"};
  } else if (code == 306) {
    captions = {"Surface"};
  } else if (code == 103) {
    const bool filled = Filled(kSpherePlaneWindow.objectName);
    // Missing points are entered as null texts and not left out, so the others keep their button
    // number and with it their colour. With only the plumb point ticked, button 3 is hidden and
    // the plumb point stays on button 4, which edits ObjectColour[4].
    captions = {"Sphere", "Plane", Checked(kSpherePlaneWindow.objectName, "Chb_Kugel_Pkt") ? "Sphere points" : QString(),
                Checked(kSpherePlaneWindow.objectName, "Chb_Punkt") ? "Plumb point" : QString(),
                Checked(kSpherePlaneWindow.objectName, "Chb_Punkt_Dist") ? "Ext. point" : QString()};
    hatching = true;
    width = (!captions[2].isNull() || !captions[3].isNull() || !captions[4].isNull()) ? 265 : 241;
    if (filled) sixth = Sixth::Brush;
  } else if (code == 104) {
    const bool filled = Filled(kSphereLineWindow.objectName);
    const bool points = Checked(kSphereLineWindow.objectName, "Chb_Punkte");
    captions = {"Sphere", "Line"};
    if (points) captions << "Points";
    if (filled) {
      width = 241;
      sixth = Sixth::BrushMoved;
    }
  } else if (code == 105) {
    if (Filled(kSphereSphereWindow.objectName)) {
      captions = {"Sphere 1", "Sphere 2", "Brush col. 1", "Brush col. 2"};
      width = 265;
    } else {
      captions = {"Sphere 1", "Sphere 2"};
    }
  } else if (code == 106) {
    if (Filled(kRegularPolyhedraWindow.objectName)) {
      groupHidden = true;
    } else {
      const char* names[] = {"Tetrahedron", "Octahedron", "Hexahedron", "Icosahedron", "Dodecahedron"};
      // Only ticked polyhedra are added, without gaps, so a button's number says nothing about its
      // polyhedron. This is why the colour is looked up by caption for this scene.
      for (int i = 1; i <= 5; ++i)
        if (Checked(kRegularPolyhedraWindow.objectName, QByteArray("Chb_" + QByteArray::number(i)).constData())) captions << names[i - 1];
      if (captions.isEmpty()) {
        // With nothing ticked there is nothing to name, so buttons 1 to 5 are left as they were
        // built instead of all being hidden.
        keepButtons = true;
        width = 241;
      } else {
        width = captions.size() <= 3 ? 129 : 265;
      }
    }
  } else if (is({107, 108})) {
    captions = {"Object"};
  } else if (code == 109) {
    captions = Filled(kCurvedSolidsWindow.objectName) ? QList<QString>{"Line colour", "Brush colour"} : QList<QString>{"Volumes"};
  } else if (is({110, 111})) {
    captions = {"Function"};
  } else if (code == 112) {
    // The loop below covers only the first five of these; the sixth is put on button 6 by the
    // Shown case at the end.
    captions = {"Triangles", "Squares", "Pentagons", "Hexagons", "Octagons", "Decagons"};
    width = 241;
    sixth = Sixth::Shown;
  } else if (code == 113) {
    captions = {"Lines"};
    width = 241;
    sixth = Sixth::Hidden;
  } else if (code == 114) {
    captions = {"Lines", "Brush colour"};
    width = 241;
    sixth = Sixth::Hidden;
  } else if (code == 305) {
    groupHidden = true;
  } else {
    return;  // a scene without a row keeps the design
  }
  if (groupHidden) {
    GB_Objekt->hide();
    return;
  }
  if (!keepButtons)
    for (int i = 1; i <= 5; ++i) {
      // Past the end of the list the text is null as well, so surplus buttons are hidden in the
      // same way as those left out on purpose.
      const QString caption = i <= captions.size() ? captions[i - 1] : QString();
      Btn_Objekt[std::size_t(i)]->setVisible(!caption.isNull());
      PanCol[std::size_t(i)]->setVisible(!caption.isNull());
      Btn_Objekt[std::size_t(i)]->setText(caption);
    }
  Rb_EbeneMit->setVisible(hatching);
  Rb_EbeneOhne->setVisible(hatching);
  GB_Objekt->resize(width, GB_Objekt->height());
  // A caption wider than the designed 75 pixels widens its button within its column, so the text keeps
  // room on both sides; the colour swatch moves right to stay clear of it, up to the next column or the edge.
  for (int i = 1; i <= 6; ++i) {
    QPushButton* b = Btn_Objekt[std::size_t(i)];
    QLabel* swatch = PanCol[std::size_t(i)];
    // isHidden() reports only an explicit hide. isVisible() would be false for every child as long
    // as the window itself has not been shown, and the right column would then seem empty.
    const bool nextColumn = i <= 3 && !Btn_Objekt[std::size_t(i + 3)]->isHidden();
    // A lone left column may widen its group as far as the two columns' width.
    const int swatchRight = nextColumn ? Btn_Objekt[std::size_t(i + 3)]->x() - 4
                                       : (i <= 3 ? std::max(241, GB_Objekt->width()) : GB_Objekt->width()) - 6;
    // The widest the button may become. Beside a shown right column, button 1 has 126 - 15 - 6 -
    // 10 = 95 pixels; alone in a 129 wide group it may reach 235 - 15 - 6 - 10 = 204.
    const int room = swatchRight - swatch->width() - kSwatchGap - b->x();
    // A caption of 100 pixels needs 120. If the column stands alone, the button gets them, its
    // swatch moves to 10 + 120 + 6 = 136, and the group grows below to 136 + 15 + 6 = 157. A short
    // caption leaves the button at 75 and the swatch at 97.
    const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 2 * kObjectCaptionMargin;
    b->resize(std::max(75, std::min(needed, room)), b->height());
    swatch->move(std::max(i > 3 ? 220 : 97, b->x() + b->width() + kSwatchGap), swatch->y());
    if (i <= 5 && !b->isHidden() && swatch->x() + swatch->width() + 6 > GB_Objekt->width())
      GB_Objekt->resize(swatch->x() + swatch->width() + 6, GB_Objekt->height());
  }
  QPushButton* b6 = Btn_Objekt[6];
  QLabel* p6 = PanCol[6];
  switch (sixth) {
    case Sixth::Designed:
      b6->show();
      b6->setText(QString());
      p6->hide();
      break;
    case Sixth::Hidden:
      b6->hide();
      p6->hide();
      break;
    case Sixth::BrushMoved:
      b6->move(Btn_Objekt[1]->x(), b6->y());
      p6->move(std::max(PanCol[1]->x(), b6->x() + b6->width() + kSwatchGap), p6->y());
      [[fallthrough]];
    case Sixth::Brush:
      b6->show();
      p6->show();
      b6->setText("Brush col.");
      break;
    case Sixth::Shown:
      b6->show();
      p6->show();
      // value() gives an empty text if the list has fewer than six captions, where an index would
      // run past its end.
      b6->setText(captions.value(5));
      break;
  }
}

// Returns no value when the choice is cancelled, and the callers then leave the global, the swatch
// and the picture alone. A hook, if set, answers in place of the dialog and is given the current
// colour.
std::optional<TColor> TForm6::ChooseColour() {
  std::optional<TColor> chosen;
  if (ColourHookSlot()) {
    chosen = ColourHookSlot()(FromQColor(ColorDialog1->currentColor()));
  } else {
    const QColor last = ColorDialog1->currentColor();
    // Moving about in the dialog changes its current colour even if the user then cancels, so the
    // earlier one is put back and the next choice starts from the last accepted colour.
    if (ColorDialog1->exec() == QDialog::Accepted) chosen = FromQColor(ColorDialog1->selectedColor());
    else ColorDialog1->setCurrentColor(last);
  }
  if (chosen) ColorDialog1->setCurrentColor(ToQColor(*chosen));
  return chosen;
}

// Finds the row of the clicked button, asks for a colour and writes it to the global, then to the
// swatch, then redraws. A button without a row is ignored.
void TForm6::MainColourClick(QPushButton* Button) {
  struct Row {
    QPushButton* button;
    QLabel* panel;
    TColor* value;
    // Used only by the single background button, which has to set both background values; null in
    // the other rows.
    TColor* second;
  };
  const Row rows[] = {{Btn_Skal, PanColScal, &AxisColour, nullptr},
                      {Btn_Hintergrund, PanColHinten, &BackgroundColour[1], nullptr},
                      {Btn_Hintergrund2, PanColHinten2, &BackgroundColour[2], nullptr},
                      {Btn_Hintergrund3, PanColHinten, &BackgroundColour[1], &BackgroundColour[2]},
                      {BtnRahmenLinie, PanColRahmen, &FrameColour, nullptr},
                      {Btn_Rahmenfarbe, PanColRahmen2, &FrameColour2, nullptr},
                      {Btn_RahmenFuell, Pan_ColRahmenFuell, &FrameFillColour, nullptr},
                      {Btn_Text, Pan_ColText, &TextColour, nullptr}};
  for (const Row& r : rows) {
    if (r.button != Button) continue;
    const auto colour = ChooseColour();
    if (!colour) return;
    *r.value = *colour;
    if (r.second) *r.second = *colour;
    SetPanelColour(r.panel, *colour);
    Redraw();
    return;
  }
}

// Returns the address of the global that an object button edits, or null if the button has no
// colour in this scene, in which case the click is ignored. The order of the tests matters: scene
// codes with fixed meanings come first, then filled scenes, and the plain ObjectColour[index] is
// what remains.
TColor* TForm6::ObjectTarget(int index) {
  const int code = SceneCode;
  const bool form77 = TopicOpen(kRegularPolyhedraWindow.objectName);
  const bool form98 = TopicOpen(kTrianglePyramidWindow.objectName);
  const bool form90 = TopicOpen(kIntegrals3dWindow.objectName);
  // For polyhedra the caption and not the index selects the colour; a button without a polyhedron
  // name yields null.
  auto byCaption = [&]() -> TColor* {
    const int c = PolyhedronColourOf(Btn_Objekt[std::size_t(index)]->text());
    return c ? &ObjectColour[std::size_t(c)] : nullptr;
  };
  switch (index) {
    case 1:
      if (code == 112 || code == 113 || code == 114) return &ObjectColour[1];
      if (Filled(kSphereSphereWindow.objectName) || Filled(kSphereLineWindow.objectName) || Filled(kSpherePlaneWindow.objectName)) return &FillLineColour;
      if (form77) return byCaption();
      if (Filled(kCurvedSolidsWindow.objectName)) return &FillLineColour;
      if (form98) {
        const bool three = code == 3 || code == 300, four = code == 4 || code == 301 || code == 302;
        if (Filled(kTrianglePyramidWindow.objectName)) return (three || four) ? &FillLineColour : nullptr;
        if (three) return &ObjectColour[1];
        if (four) return &ObjectColour[2];
        return nullptr;
      }
      if (form90) {
        if (FillSolids) return &FillLineColour;
        if (Checked(kIntegrals3dWindow.objectName, "Rb_1")) return &ObjectColour[1];
        if (Checked(kIntegrals3dWindow.objectName, "Rb_2")) return &ObjectColour[2];
        if (Checked(kIntegrals3dWindow.objectName, "Rb_3")) return &ObjectColour[1];
        return nullptr;
      }
      return &ObjectColour[1];
    case 2:
      if (code == 114 || code == 112) return &ObjectColour[2];
      if (Filled(kSphereSphereWindow.objectName)) return &FillLineColour2;
      if (Filled(kCurvedSolidsWindow.objectName)) return &FillColour;
      if (form98) return &FillColour;
      if (form90) {
        if (FillSolids) return &FillColour;
        if (Checked(kIntegrals3dWindow.objectName, "Rb_3")) return &ObjectColour[2];
        return &FillColour;
      }
      if (form77) return byCaption();
      return &ObjectColour[2];
    case 3:
      if (code == 112) return &ObjectColour[3];
      if (Filled(kSphereSphereWindow.objectName)) return &FillColour;
      if (form77) return byCaption();
      return &ObjectColour[3];
    case 4:
      if (code == 112) return &ObjectColour[4];
      if (Filled(kSphereSphereWindow.objectName)) return &FillColour2;
      if (form77) return byCaption();
      return &ObjectColour[4];
    case 5:
      if (code == 112) return &ObjectColour[5];
      if (form77) return byCaption();
      return &ObjectColour[5];
    case 6:
      if (code == 112) return &ObjectColour[6];
      // Outside scene 112 the sixth button is the brush colour, which matches the "Brush col."
      // caption and the swatch set in FormCreate.
      return &FillColour;
    default:
      return nullptr;
  }
}

// The target is found before the dialog opens, so a button without a colour never asks for one.
void TForm6::Btn_ObjektClick(int Index) {
  TColor* target = ObjectTarget(Index);
  if (!target) return;
  const auto colour = ChooseColour();
  if (!colour) return;
  *target = *colour;
  SetPanelColour(PanCol[std::size_t(Index)], *colour);
  Redraw();
}

// Turns the checked radio button into FrameMode, with FrameVisible off for mode 0 only. The
// numbers follow the button names: on the screen Rb_3 stands above Rb_2.
void TForm6::TakeFrameMode() {
  const std::pair<QRadioButton*, quint8> modes[] = {{Rb_0, 0}, {Rb_1, 1}, {Rb_2, 2}, {Rb_3, 3}};
  for (const auto& [r, mode] : modes)
    if (r->isChecked()) {
      FrameMode = mode;
      FrameVisible = mode != 0;
    }
}

void TForm6::Rb_0Click(QRadioButton* Sender) {
  if (Sender == Rb_3) {
    BtnRahmenLinie->hide();
    PanColRahmen->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_RahmenFuell, Btn_Rahmenfarbe, PanColRahmen2,
                                                      Pan_ColRahmenFuell, Chb_text})
      w->show();
    // Even with the background frame, the colour of the values is offered only while the scaling
    // is shown; the check box for it reappears in any case.
    Btn_Text->setVisible(ShowScaleText);
    Pan_ColText->setVisible(ShowScaleText);
  } else {
    BtnRahmenLinie->setVisible(Sender != Rb_0);
    PanColRahmen->setVisible(Sender != Rb_0);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_RahmenFuell, Btn_Rahmenfarbe, PanColRahmen2,
                                                      Pan_ColRahmenFuell, Btn_Text, Pan_ColText, Chb_text})
      w->hide();
  }
  // The mode has to be stored before the redraw, which works from the globals and not from the
  // radio buttons.
  TakeFrameMode();
  Redraw();
}

// Redraws through the control window's own button handler. RebuildScene is 0 only for the length
// of that call and must go back to 1, or later calls from elsewhere would still find it at 0.
// Without a control window nothing is drawn.
void TForm6::Redraw() {
  if (opening_ || !Form42) return;
  RebuildScene = 0;
  Form42->Button1Click(Form42);
  RebuildScene = 1;
  Form42->ShowScaleBox();
}

// Puts back the picture copied in FormCreate. If that copy is null, the picture is drawn anew from
// the globals, so Cancel must restore the values before it calls this.
void TForm6::RestorePicture() {
  if (!Form42) return;
  if (SavedPicture.isNull()) {
    Redraw();
    return;
  }
  Form42->ViewerPicture = SavedPicture;
  if (Form41) Form41->update();
}

// Names the file in use, or the default path if no settings file object exists.
void TForm6::ShowGraphIniNotSaved() {
  ShowSettingsNotSaved({GraphIni ? GraphIni->FileName() : DataPath(QStringLiteral("IniFiles/Graph.ini"))});
}

// Use: the click handlers have already put most changes into effect, so this only reads the
// controls once more, refreshes the captions and the scale box and closes without a redraw. A
// failed write is reported, but the values stay for the running program.
void TForm6::Button1Click() {
  TakeFrameMode();
  ShowMainAxes = Chb_Haupt->isChecked();
  ShowAxes = Chb_Scal->isChecked();
  ShowScaleText = Chb_text->isChecked();
  if (!WriteIntegralFillColours()) ShowGraphIniNotSaved();
  PlaneGrid = Rb_EbeneMit->isChecked();
  if (Form42) {
    Form42->SetSceneCaptions();
    Form42->ShowScaleBox();
  }
  close();
}

void TForm6::Btn_SpeichernClick() {
  // The message only informs; saving goes on afterwards, also while an example is shown.
  if (Example3DActive || ExampleRunning) ShowCatalogMessage(226, {}, MsgInformation);
  // The frame mode is taken over before the section is written, so that the file receives the mode
  // now selected.
  TakeFrameMode();
  if (!WriteSceneSection(SceneCode)) ShowGraphIniNotSaved();
  ShowMainAxes = Chb_Haupt->isChecked();
  ShowAxes = Chb_Scal->isChecked();
  PlaneGrid = Rb_EbeneMit->isChecked();
  // The picture shows the values that stay.
  Redraw();
  close();
}

void TForm6::Btn_AbbruchClick() {
  // There is no snapshot if FormCreate has not run; the globals are then left alone and only the
  // picture is restored.
  if (saved_) {
    const DisplayValues& v = *saved_;
    TextColour = v.textColour;
    FrameFillColour = v.frameFillColour;
    ShowScaleText = v.showScaleText;
    // FillSolids goes back only while the integral window is open; otherwise its present value
    // stays.
    if (TopicOpen(kIntegrals3dWindow.objectName)) FillSolids = v.fillSolids;
    FrameColour = v.frameColour;
    FrameColour2 = v.frameColour2;
    AxisColour = v.axisColour;
    BackgroundColour[1] = v.background1;
    BackgroundColour[2] = v.background2;
    ObjectColour = v.objects;
    FillColour = v.fillColour;
    FillLineColour = v.fillLineColour;
    FillColour2 = v.fillColour2;
    FillLineColour2 = v.fillLineColour2;
    PlaneGrid = v.planeGrid;
    ShowValues = v.showValues;
    ShowMainAxes = v.showMainAxes;
    ShowAxes = v.showAxes;
    FrameMode = v.frameMode;
    FrameVisible = v.frameVisible;
    if (Form42) Form42->ShowScaleBox();
  }
  // Comes after the values above, because without a saved picture it draws from them.
  RestorePicture();
  close();
}

void TForm6::GlobaleEinstellungenClick() {
  // The writing happens only after a Yes, and the message appears only if that writing fails. The
  // lines below run after either answer: the sections of the open topics are read, the picture is
  // drawn anew and the window closes.
  if (AskCatalogMessage(154, {}, MsgWarning, MbYes | MbNo) == MrYes && !WriteGlobalBaseOptions())
    ShowGraphIniNotSaved();
  ReadOpenTopicSections();
  Redraw();
  close();
}

// Unlike the global variant, this asks no question first and does not read the topic sections
// again.
void TForm6::LokaleEinstellungenClick() {
  if (!WriteLocalBaseOptions()) ShowGraphIniNotSaved();
  Redraw();
  close();
}

void TForm6::Hilfe1Click() { OpenHelpContext(kHelpContext, this); }

// Hands the viewer three functions for this window, so it can open, close and query it through the
// slot. It must be called once before the viewer uses the slot.
void RegisterDisplayOptionsWindow() {
  ViewerWindowSlot& slot = ViewerOptionsWindow();
  slot.Open = [] {
    // The control window is passed as the parent. data() hands over a plain pointer, which is null
    // if no control window exists.
    CreateFormOnce(Form6, Form42.data());
    ShowForm(Form6, 0);
  };
  slot.Close = [] {
    if (Form6) Form6->close();
  };
  // Counts the window as open for as long as its object exists, since the QPointer becomes null
  // only on destruction.
  slot.IsOpen = [] { return bool(Form6); };
}

}  // namespace kv
