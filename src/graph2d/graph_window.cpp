/*
 * Builds the graph window from tables of menu, pop-up and button rows, prepares its state for one
 * opening and turns keys, mouse and scroll bars into changes of the shared view. A click runs the
 * command named in its row through RunGraphCommand; the window's own methods are registered there
 * and reach the open window through Form2. FormCreate has to run before the window is shown: it
 * reads the hand-over state and arms the first resize. The first show then leads through FormShow
 * and FormCanResize to FormResize, which fixes layout, view and scales before RepaintGraph draws.
 * The steps taken from GraphSteps() may be unset and are tested before they are called.
 */
#include "graph2d/graph_window.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_icons.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/scale_frame.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/key_state.h"
#include "platform/message_box.h"
#include "platform/screen_info.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, so the registered commands and
// ShowPaintBoxSurfaceNow can test it instead of holding a dangling pointer.
QPointer<TForm2> Form2;

namespace {

// LayOutFrame stacks the menu bar at 0 to 22 and the button strip at 22 to 50; the scroll bars may
// not rise above that lower edge.
constexpr int kMenuBarHeight = 22;
constexpr int kButtonStripHeight = 28;
constexpr int kCoordinatePanelHeight = 17;
constexpr int kBarThickness = 17;
constexpr int kStripButtonWidth = 25;
// Sizes both the frames Panel1 to Panel13 and the table of group ends in PlaceStripButtons. The
// two must stay in step, because separator n is placed after group end n.
constexpr int kStripSeparatorCount = 13;
// The property of an item or button that names its handler.
constexpr char kHandlerProperty[] = "graphHandler";

// One entry of the window's menus: depth 0 is a menu of the bar, 1 its item, 2 a submenu item.
struct MenuRow {
  // The tree is given by the order of the rows alone: a row goes into the menu opened last at the
  // depth above it. Moving a row can therefore move it into another menu.
  int depth;
  const char* caption;  // "-" for a separator
  // The key under which Item() finds the action later. It may be empty for rows that no code needs
  // to reach, such as plain separators.
  const char* name;
  const char* shortcut;
  // Name of the command in the registry, not a function: it is looked up when the item is clicked.
  // For the menu bar an empty name leaves the item unconnected, and a row that opens a submenu is
  // not connected even if it names one.
  const char* handler;
  bool hidden = false;
  bool disabled = false;
};

// The table is built at the first call and the same vector is returned afterwards. BuildMenus
// relies on this, as it finds a row's index by subtracting the vector's start address from the
// row's address.
const std::vector<MenuRow>& MenuRows() {
  static const std::vector<MenuRow> rows = {
      {0, "&File", "Speichern1", "", ""},
      {1, "Get function", "M_Funktionholen", "Ctrl+F", "M_FunktionholenClick"},
      {1, "-", "N12", "", ""},
      {1, "Load object file", "M_Objekteladen", "Ctrl+L", "M_ObjekteladenClick"},
      {1, "Save object file", "M_Objektdateispeichernunter", "", "M_ObjektdateispeichernunterClick"},
      {1, "-", "N20", "", ""},
      {1, "&Zeichnung laden", "M_Zeichnungladen", "", "M_ZeichnungladenClick", true},
      {1, "Zeich&nung speichern", "M_Zeichnungspeichern", "", "M_ZeichnungspeichernClick", true, true},
      {1, "-", "N8", "", ""},
      {1, "Load block", "M_Blockladen", "Ctrl+B", "M_BlockladenClick"},
      {1, "Save block", "M_Blockspeichern", "", "M_BlockspeichernClick"},
      {1, "-", "N19", "", ""},
      {1, "Load image", "M_Bmp_Laden", "", ""},
      {2, "as &Bitmap (*.bmp)", "Bmp1", "", "Bmp1Click"},
      {2, "as Windows &Metafile (*.wmf)", "WMF", "", "WMFClick"},
      {1, "Save image", "M_Bmp_Speichern", "", ""},
      {2, "Complete", "M_Ges_Bmp", "", "M_Ges_BmpClick"},
      {2, "-", "", "", ""},
      {2, "Graphic", "M_Darst_BMP", "", "M_Ges_BmpClick"},
      {1, "Copy image", "M_Bildkopieren", "", ""},
      {2, "Complete", "M_kopieren_Ges", "Ctrl+C", "M_BildkopierenClick"},
      {2, "Graphic", "M_kopieren_Darst", "", "M_BildkopierenClick"},
      {1, "Implement image", "M_Bildeinfuegen", "", ""},
      {2, "solid", "M_Bmp_Voll", "", "M_Bmp_VollClick"},
      {2, "&transparent", "M_Bmp_Trans", "", "M_Bmp_VollClick"},
      {1, "-", "", "", ""},
      {1, "Close", "Beenden1", "", "Beenden1Click"},  // Esc: the key handler closes
      {0, "&Settings", "M_Einstellungen", "", ""},
      {1, "&Options", "Optionen1", "Ctrl+O", "Optionen1Click"},
      {1, "-", "N1", "", ""},
      {1, "Non-linear scaling", "M_Aufloes", "Ctrl+A", "M_AufloesClick"},
      {1, "-", "", "", ""},
      {1, "Mouse zooming exactly", "M_MausZoom", "", "M_MausZoomClick"},
      {1, "-", "N2", "", ""},
      {1, "&Mouse - Pick range", "M_Fang", "Ctrl+M", "M_FangClick"},
      {1, "-", "N3", "", ""},
      {1, "Show text", "M_Text", "Ctrl+T", "Btn_TextClick"},
      {1, "-", "", "", ""},
      {1, "Show all coordinate values", "M_Koord", "", "M_KoordClick"},  // Ctrl+A is M_Aufloes's
      {1, "-", "", "", ""},
      {1, "Mouse pickers for objects", "M_OptionenAnfasser", "", ""},
      {2, "Hide mouse pickers", "M_Anfasser", "", "Anfasserausblenden1Click"},
      {2, "-", "N23", "", ""},
      {2, "Mouse pickers filled", "M_Anfass_Fuell", "", "M_Anfass_FuellClick"},
      {2, "Mouse picker rectangle", "M_AnfasserRechteck", "", "M_AnfasserRechteckClick"},
      {2, "Mouse picker circle", "M_AnfasserKreis", "", "M_AnfasserKreisClick"},
      {1, "Hide all mouse pickers", "M_AlleAnfasser", "", "M_AlleAnfasserClick"},
      {1, "-", "", "", ""},
      {1, "Object trap - Mark range", "M_Objektfangbereich", "",
       "M_ObjektfangbereichClick"},  // Ctrl+F: Get function
      {1, "Turn on single object trap", "M_Objektfang2", "Ctrl+J", "M_Objektfang2Click"},
      {1, "-", "N36", "", ""},
      {1, "Measurement", "M_Messen", "", ""},
      {2, "Activate measuring with mouse", "M_MessenmitMaus", "", "M_MessenClick"},
      {2, "Measuring with value inputs", "M_MessenmitEingaben", "", "M_MessenmitEingabenClick"},
      {0, "&Zoom", "M_Zoom", "", ""},
      {1, "Zoom in", "M_Zoom_Kleiner", "Ctrl+K", "Sp_Btn_Zoom_GroesserClick"},
      {1, "Zoom out", "M_Zoom_Groesser", "Ctrl+G", "Sp_Btn_Zoom_KleinerClick"},
      {1, "Reset view to default", "M_Zoom_Ursprung", "Ctrl+U", "Sp_Btn_Zoom_UrsprungClick"},
      {0, "&Objects I", "M_Objekte", "", ""},
      {1, "Straight line in two-point-form", "M1", "Alt+P", "M1Click"},
      {1, "Straight line in Slope-Form", "M2", "", "M2Click"},
      {1, "-", "", "", ""},
      {1, "Horizontal line", "M3", "", "M3Click"},
      {1, "Vertical line", "M4", "", "M4Click"},
      {1, "-", "", "", ""},
      {1, "&Line", "M6", "Alt+L", "M6Click"},
      {1, "Line segment", "M7", "Alt+S", "M7Click"},
      {1, "-", "", "", ""},
      {1, "Rectangle", "M9", "Alt+R", "M9Click"},
      {1, "Triangle", "M10", "Alt+D", "M10Click"},
      {1, "Regular polygon", "Regularpolygon1", "", "Regularpolygon1Click", true},
      {1, "-", "", "", ""},
      {1, "Circle with centre and radius", "M15", "Alt+K", "M15Click"},
      {1, "Circle in vector form", "M13", "", "M13Click"},
      {1, "Circle in three-point form", "M14", "", "M14Click"},
      {1, "Circle in coordinate form", "N561", "", "N561Click"},
      {1, "-", "", "", ""},
      {1, "Circle segment", "M19", "", "M19Click"},
      {1, "Circular arc", "M20", "Alt+B", "M20Click"},
      {1, "Circular section", "x1", "", "x1Click"},
      {1, "-", "", "", ""},
      {1, "&Ellipse", "M22", "Alt+E", "M22Click"},
      {1, "Point", "M23", "", "M23Click"},
      {1, "-", "", "", ""},
      {1, "Arrow", "M25", "", "M25Click"},  // Alt+P is M1's
      {1, "Double arrow", "M26", "", "M26Click"},
      {1, "-", "", "", ""},
      {1, "Text line", "M_Textzeile", "", "Textzeile2Click", true},
      {0, "Obje&cts II", "M_Objekte2", "", ""},
      {1, "&Polyline", "Polylinie2", "Alt+O", "Polylinie2Click"},
      {1, "P&olygon", "Polygon3", "Alt+Y", "Polygon3Click"},
      {1, "-", "", "", ""},
      {1, "Series of lines", "Linienfolge1", "", "Linienfolge1Click"},
      {1, "Series of points", "Serieofpoints1", "", "Serieofpoints1Click"},
      {1, "Series of arrows", "M_Pfeilfolge", "", "M_PfeilfolgeClick"},
      {1, "-", "", "", ""},
      {1, "Horizontal range", "HorizontalRange1", "", "HorizontalRange1Click"},
      {1, "Vertical range", "Verticalrange1", "", "Verticalrange1Click"},
      {1, "-", "", "", ""},
      {1, "Text line", "Textzeile2", "Alt+T", "Textzeile2Click"},
      {1, "Te&xt field", "Textfeld2", "Alt+F", "Textfeld2Click"},
      {0, "O&peration", "M_Operationen", "", ""},
      {1, "Select operation for objects", "M_Operation_Ausfuehren", "Ctrl+P", "M_OperationenClick"},
      {1, "-", "", "", ""},
      {1, "Undo last executed operation", "M_Letzte_OP", "Ctrl+Z", "Btn_letzte_OPClick"},
      {0, "&Show", "M_Loeschen_Holen", "", ""},
      {1, "Hide selected object", "M_Loesch_Best", "Shift+F1", "Button8Click"},
      {1, "Hide last created object", "M_Loesch_Zuletzt", "", "Button9Click"},
      {1, "Hide all objects of a group", "M_Loesch_Alle_Art", "", "Button12Click"},
      {1, "Hide all objects", "M_Loesch_Alle", "Shift+F2", "Button10Click"},
      {1, "-", "", "", ""},
      {1, "Show selected object", "M_Holen_Best", "Shift+F3", "Button13Click"},
      {1, "Show last hidden object", "M_Holen_Zuletzt", "", "Button14Click"},
      {1, "Show all objects of a group", "M_Holen_Alle_Art", "", "Button16Click"},
      {1, "Show all objects", "M_Holen_Alle", "Shift+F4", "Button15Click"},
      {1, "-", "", "", ""},
      {1, "Delete selected object", "M_Best_Objekt_Loeschen", "Shift+F5", "Button1Click"},
      {1, "Delete object group", "M_Gruppe_Loeschen", "", "Button2Click"},
      {1, "Delete all objects", "M_Loesch_Endguelt", "Shift+F6", "Button11Click"},
      {0, "&Properties", "M_Eigenschaft", "", ""},
      {1, "Object properties", "M_Eigenschaft_Best", "Ctrl+E", "Button17Click"},
      {1, "Properties of last created object", "M_Eigenschaft_Zuletzt", "", "Button19Click"},  // Ctrl+L: load
      {1, "-", "", "", ""},
      {1, "Change group properties", "M_Grupp_Eigen", "", "M_Grupp_EigenClick"},
      {1, "-", "", "", ""},
      {1, "Property analysis", "M_Analyse", "Ctrl+Y", "M_AnalyseClick"},
      {0, "&Auxiliary lines", "M_Hilfslinienzeigen", "", ""},
      {1, "Show auxiliary lines", "M_Hilfslinien", "Ctrl+H", "Btn_HilfslinienClick"},
      {1, "-", "N16", "", ""},
      {1, "Show signification", "M_Beschrift", "Ctrl+N", "Btn_BeschriftClick"},
      {1, "-", "N17", "", ""},
      {1, "Show reference points", "M_Referenz", "", "Btn_ReferenzClick"},
      {0, "Optio&n", "M_Optionen", "", ""},
      {1, "Auxiliary lines", "M_Hilfslinien_Option", "Ctrl+F1", "Button3Click"},
      {1, "Extract block", "M_Blockloesen", "Ctrl+F2", "M_BlockloesenClick", true},
      {1, "Blo&ck operation", "M_BlockOperation", "", "M_BlockOperationClick", true},
      {1, "-", "N11", "", "", true},
      {1, "Delete block", "M_Blockloeschen", "Ctrl+F3", "M_BlockloeschenClick", true},
      {0, "Pri&nt", "M_Drucken", "", ""},
      {1, "Print with preview", "DruckenmitVorschau1", "Ctrl+D", "DruckenmitVorschau1Click"},
      {1, "-", "", "", ""},
      {1, "Print", "Drucken1", "", "Drucken1Click"},
      {0, "&Help", "Hilfe1", "", "Hilfe1Click"},
  };
  return rows;
}

// The pop-up menu of the drawing area: depth 0 its items, 1 a submenu item; handler empty means
// PopMenu1Click.
const std::vector<MenuRow>& PopupRows() {
  // The row type is shared with the menu bar, but the pop-up loop of BuildMenus reads just depth,
  // caption, name, handler and hidden. A shortcut or a disabled flag entered here has no effect.
  static const std::vector<MenuRow> rows = {
      {0, "Object characteristics", "PopMenu1", "", ""},
      {0, "Characteristics analysis", "PopMenu2", "", "", true},
      {0, "-", "", "", ""},
      {0, "New object", "PopMenu4", "", ""},
      {0, "Create new object", "PopMenu24", "", ""},
      {1, "Straight line in two-point-form", "M_Objekt1", "", ""},
      {1, "Horizontal line", "M_Objekt3", "", ""},
      {1, "Vertical line", "M_Objekt4", "", ""},
      {1, "-", "", "", ""},
      {1, "Line", "M_Objekt5", "", ""},
      {1, "Line segment", "M_Objekt6", "", ""},
      {1, "-", "", "", ""},
      {1, "Rectangle", "M_Objekt7", "", ""},
      {1, "Triangle", "M_Objekt8", "", ""},
      {1, "-", "", "", ""},
      {1, "Circle in vector form", "M_Objekt10", "", ""},
      {1, "Circle in three-point form", "M_Objekt11", "", ""},
      {1, "Circle with centre and radius", "M_Objekt12", "", ""},
      {1, "-", "", "", ""},
      {1, "Circle segment", "M_Objekt15", "", ""},
      {1, "Circular arc", "M_Objekt16", "", ""},
      {1, "-", "", "", ""},
      {1, "Ellipse", "M_Objekt17", "", ""},
      {1, "-", "", "", ""},
      {1, "Series of lines", "M_Objekt21", "", ""},
      {1, "Point", "M_Objekt18", "", ""},
      {1, "-", "", "", ""},
      {1, "Arrow", "M_Objekt19", "", ""},
      {1, "Double arrow", "M_Objekt20", "", ""},
      {1, "-", "", "", ""},
      {1, "Polyline", "M_Objekt22", "", ""},
      {1, "Polygon", "M_Objekt23", "", ""},
      {1, "-", "", "", ""},
      {1, "Text line", "M_Objekt28", "", ""},
      {1, "Text field", "M_Objekt29", "", ""},
      {0, "-", "", "", ""},
      {0, "Hide object", "PopMenu5", "", ""},
      {0, "Delete object", "PopMenu6", "", ""},
      {0, "-", "", "", ""},
      {0, "Show coordinate values", "PopMenu9", "", "PopMenu9Click"},
      {0, "Hide mouse pickers", "PopMenu27", "", "PopMenu27Click"},
      {0, "-", "", "", ""},
      {0, "Move object", "PopMenu10", "", ""},
      {1, "Translation", "PopMenu11", "", ""},
      {1, "Rotation", "PopMenu12", "", ""},
      {1, "Point reflection", "PopMenu13", "", ""},
      {1, "Line reflection", "PopMenu14", "", ""},
      {1, "Stretching", "PopMenu15", "", ""},
      {1, "Similarity transformation", "PopMenu16", "", ""},
      {1, "Shearing x-axis", "PopMenu17", "", ""},
      {1, "Shearing y-axis", "PopMenu18", "", ""},
      {0, "-", "", "", ""},
      {0, "Bring object in front", "PopMenu21", "", ""},
      {0, "Set object behind", "PopMenu22", "", ""},
      {0, "-", "", "", ""},
      {0, "Object trap - Mark range", "P_Objektfangbereich", "", "P_ObjektfangbereichClick"},
      {0, "Activate single object trap", "P_Objektfang2", "", "P_Objektfang2Click"},
      {0, "-", "", "", ""},
      {0, "Extract block", "PopMenu26", "", ""},
  };
  return rows;
}

// One button of the strip. Its name serves three purposes: object name, key for Button() and key
// for the icon; the hint becomes the tool tip.
struct ButtonRow {
  const char* hint;
  const char* name;
  const char* handler;
  bool hidden = false;
};

const std::vector<ButtonRow>& ButtonRows() {
  // The order of the rows is the order on the strip from left to right, and PlaceStripButtons
  // compares its group ends in this order too.
  static const std::vector<ButtonRow> rows = {
      {"Close", "Sp_Btn_Schliessen", "Sp_Btn_SchliessenClick"},
      {"Zoom out", "Sp_Btn_Zoom_Groesser", "Sp_Btn_Zoom_KleinerClick"},
      {"Local settings", "Sp_Btn_Einstellungen", "Sp_Btn_EinstellungenClick"},
      {"Help", "Sp_Btn_Hilfe", "Hilfe1Click"},
      {"Print", "Sp_Btn_Drucken", "Sp_Btn_DruckenClick"},
      {"Reset view to default", "Sp_Btn_Zoom_Ursprung", "Sp_Btn_Zoom_UrsprungClick"},
      {"Zoom in", "Sp_Btn_Zoom_Kleiner", "Sp_Btn_Zoom_GroesserClick"},
      {"Text ", "Btn_Text", "Btn_TextClick"},
      {"Hide all objects of a group", "Btn_Loesch_Alle_Art", "Button12Click"},
      {"Hide certain object", "Btn_Loesch_Best", "Button8Click"},
      {"Hide last created object", "Btn_Loesch_Zuletzt", "Button9Click"},
      {"Hide all objects", "Btn_Loesch_Alle", "Button10Click"},
      {"Properties of last created object", "Btn_Eigenschaft_Zuletzt", "Button19Click"},
      {"Properties of an object", "Btn_Eigenschaft_Best", "Button17Click"},
      {"Show all objects", "Btn_Holen_Alle", "Button15Click"},
      {"Show last hidden object", "Btn_Holen_Zuletzt", "Button14Click"},
      {"Show certain object", "Btn_Holen_Best", "Button13Click"},
      {"Show all objects of a group", "Btn_Holen_Alle_Art", "Button16Click"},
      {"Delete all objects", "Btn_Loesch_Endguelt", "Button11Click"},
      {"Select operation for objects", "Btn_Operationen", "M_OperationenClick"},
      {"Delete object group", "Btn_Nr_Loeschen", "Button2Click"},
      {"Delete selected object", "Btn_Gruppe_Loeschen", "Button1Click"},
      {"Hide auxiliary lines", "Btn_Hilfslinien", "Btn_HilfslinienClick"},
      {"Change group properties", "Btn_Grupp_Eigen", "M_Grupp_EigenClick"},
      {"Properties analysis", "Btn_Analyse", "M_AnalyseClick"},
      {"Show object label", "Btn_Beschrift", "Btn_BeschriftClick"},
      {"Fade in reference points", "Btn_Referenz", "Btn_ReferenzClick"},
      {"Undo last executed operation", "Btn_letzte_OP", "Btn_letzte_OPClick"},
      {"Show operation form", "Btn_Operationsformular", "Btn_OperationsformularClick", true},
      {"Hide all mouse pickers", "Btn_Anfasser", "Anfasserausblenden1Click"},
      {"Object trap - Mark range", "Btn_Fang", "M_ObjektfangbereichClick"},
      {"Show operation form", "Btn_Einblenden", "Btn_EinblendenClick", true},
  };
  return rows;
}

// The window's own handlers behind its items and buttons.
[[maybe_unused]] const bool frameCommands = [] {
  // Runs during static initialization, before a window exists. The registered function therefore
  // keeps just the method pointer and looks at Form2 when the command is run; with no window open
  // it does nothing.
  auto bind = [](const char* handler, void (TForm2::*method)()) {
    RegisterGraphCommand(handler, [method](QObject*) {
      if (Form2) (Form2.data()->*method)();
    });
  };
  // The handler names run opposite to the item names: Sp_Btn_Zoom_GroesserClick zooms in and
  // belongs to the items Sp_Btn_Zoom_Kleiner and M_Zoom_Kleiner, and the other way round for
  // zooming out.
  bind("Sp_Btn_Zoom_GroesserClick", &TForm2::Sp_Btn_Zoom_GroesserClick);
  bind("Sp_Btn_Zoom_KleinerClick", &TForm2::Sp_Btn_Zoom_KleinerClick);
  bind("Sp_Btn_Zoom_UrsprungClick", &TForm2::Sp_Btn_Zoom_UrsprungClick);
  bind("M_MausZoomClick", &TForm2::M_MausZoomClick);
  bind("Beenden1Click", &TForm2::Beenden1Click);
  bind("Sp_Btn_SchliessenClick", &TForm2::Sp_Btn_SchliessenClick);
  RegisterGraphCommand("Hilfe1Click", [](QObject*) {
    if (GraphSteps().Help) GraphSteps().Help();
  });
  // The value itself is not used; it gives the constant an initializer, whose evaluation carries
  // out the registrations.
  return true;
}();

// An integer setting of [Graph]; empty or non-numeric text gives the default.
int GraphSettingInt(const char* key, int fallback) {
  QString text;
  IniReadStr(GlobalIni, "Graph", key, text);
  bool ok = false;
  const int value = StrToIntOrZero(text, &ok);
  // Blank text is tested apart from the conversion's own flag, so it leads to the fallback
  // whatever the conversion reports for it. With fallback 3, the text "5" gives 5, while "" and
  // "abc" give 3.
  return (ok && !text.trimmed().isEmpty()) ? value : fallback;
}


// True as soon as one of the six boxes of the triangle window is checked. FormCreate uses it to
// decide whether the text commands have anything to switch.
bool TriangleTextsChecked(const QString& windowClass) {
  for (const char* box : {"Chb_W", "Chb_S", "Chb_Ankreise", "Chb_In", "Chb_Um", "Chb_M"}) {
    if (TopicChecked(windowClass, box)) return true;
  }
  return false;
}

// The keys the window handles before any menu shortcut.
bool PreviewedKey(int key) {
  // eventFilter asks this for unmodified keys; the keys named here are taken away from the focused
  // child and from the shortcut system.
  return key == Qt::Key_F1 || key == Qt::Key_Escape || ScrollKeyFor(key).has_value();
}

}  // namespace

// ---- Paint box -------------------------------------------------------------------------------------

GraphPaintBox::GraphPaintBox(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt reports moves just while a button is down; the move step would then miss
  // the pointer passing over the drawing.
  setMouseTracking(true);
  setContextMenuPolicy(Qt::PreventContextMenu);  // the popup opens from the right release
}

void GraphPaintBox::paintEvent(QPaintEvent*) {
  // Painted from back to front: background, the prepared surface, the overlay step, then the
  // rubber band. The picture itself is not computed here, so a repaint caused by another window
  // passing over costs one image copy.
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(GraphBackColor));
  if (!PaintBoxSurface.isNull()) painter.drawImage(QPoint(0, 0), PaintBoxSurface);
  if (GraphSteps().PaintBoxOverlay) GraphSteps().PaintBoxOverlay(painter);
  if (ZoomRectActive) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The moving corner may lie left of or above the press. A rectangle built from such points has
    // negative extent, and normalized() swaps its edges so that the band is drawn for every drag
    // direction.
    painter.drawRect(QRect(QPoint(RubberBandX1, RubberBandY1), QPoint(RubberBandX2, RubberBandY2)).normalized());
  }
}

void GraphPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The step gets the Qt button value as a plain integer and the position in paint-box pixels,
  // rounded from the floating-point position of the event.
  if (GraphSteps().Pb_PaintBox1MouseDown) GraphSteps().Pb_PaintBox1MouseDown(int(event->button()), at.x(), at.y());
}

void GraphPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (GraphSteps().Pb_PaintBox1MouseMove) GraphSteps().Pb_PaintBox1MouseMove(at.x(), at.y());
}

void GraphPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // popup() returns at once instead of waiting for a choice, so the release step below still runs
  // for this same event, with the menu already open.
  if (event->button() == Qt::RightButton && Form2) Form2->OpenObjectPopup(at);
  if (GraphSteps().Pb_PaintBox1MouseUp) GraphSteps().Pb_PaintBox1MouseUp(int(event->button()), at.x(), at.y());
}

// ---- Construction ----------------------------------------------------------------------------------

namespace {

// Tells when a painter moves or resizes the curve box.
class CurveBoxWatcher : public QObject {
 public:
  CurveBoxWatcher(QObject* parent, std::function<void()> changed)
      : QObject(parent), changed_(std::move(changed)) {}

  // Returning false lets the event go on to the watched widget. The callback runs inside the event
  // delivery, so it must not move or resize the watched box itself; PlaceScrollBars keeps to this
  // by moving just the two bars.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) changed_();
    return false;
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

// The children are built first and get the event filter afterwards in one pass. A widget added to
// the window later does not take part in the key handling unless the filter is installed on it as
// well.
TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  setObjectName(kGraphWindow.objectName);
  setWindowTitle("Graph");
  // Asks for a title bar without the default minimise, maximise and close buttons. Closing runs
  // through the menu, the strip button or Escape, which all end in closeEvent.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetGraphWindowFontSource(this);
  setAutoFillBackground(true);
  BuildMenus();
  BuildButtons();
  BuildPanels();
  // findChildren searches through all levels, so the buttons of the strip and the controls inside
  // the panels are covered too. The menu bar is no QMenu and keeps the filter, which eventFilter
  // needs for its Enter event.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (!qobject_cast<QMenu*>(child)) child->installEventFilter(this);  // open menus keep their arrow keys
  }
  // The window filters itself as well, because it takes the keyboard focus while no child has it.
  installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  // This resize comes before the first show, and resizeEvent leaves it unanswered until showEvent
  // has set shown_. The state that FormResize needs is therefore not touched here.
  resize(CurrentScreenSize());
}

TForm2::~TForm2() = default;

// Walks the table once, with `top` and `sub` holding the menus opened last at depth 0 and depth 1.
// The named actions are collected in items_, from which the rest of the window shows, hides and
// enables them.
void TForm2::BuildMenus() {
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName("bsSkinMainMenuBar1");
  // Keeps the bar inside the window on platforms that would move it to the screen's own menu bar;
  // LayOutFrame reserves its 22 rows at the top.
  bsSkinMainMenuBar1->setNativeMenuBar(false);
  QMenu* top = nullptr;
  QMenu* sub = nullptr;
  for (const MenuRow& row : MenuRows()) {
    const QString caption = QString::fromUtf8(row.caption);
    const QString name = QString::fromUtf8(row.name);
    QAction* action = nullptr;
    const bool separator = caption == "-";
    // A row opens a submenu when the next row lies deeper. "Load image" (1) is followed by "as
    // Bitmap" (2) and becomes a submenu; "Close" (1) is followed by "Settings" (0) and stays an
    // item.
    const bool hasSubItems = [&] {
      const auto& rows = MenuRows();
      const auto* self = &row;
      const auto index = self - rows.data();
      return index + 1 < static_cast<long>(rows.size()) && rows[index + 1].depth > row.depth;
    }();
    if (row.depth == 0) {
      if (hasSubItems) {
        top = bsSkinMainMenuBar1->addMenu(caption);
        top->setObjectName(name);
        action = top->menuAction();
      } else {
        // A menu title without items, as Help is, becomes a clickable entry of the bar itself.
        // `top` is cleared so that a following depth-1 row cannot slip into the menu before it.
        action = bsSkinMainMenuBar1->addAction(caption);
        top = nullptr;
      }
      // A new bar entry ends the submenu of the previous one; otherwise a depth-2 row could still
      // be added there.
      sub = nullptr;
    } else if (row.depth == 1 && top) {
      if (separator) {
        action = top->addSeparator();
      } else if (hasSubItems) {
        sub = top->addMenu(caption);
        sub->setObjectName(name);
        action = sub->menuAction();
      } else {
        action = top->addAction(caption);
      }
    } else if (row.depth == 2 && sub) {
      action = separator ? sub->addSeparator() : sub->addAction(caption);
    }
    // A row whose parent menu is missing has produced no action and is passed over.
    if (!action) continue;
    if (!name.isEmpty()) {
      action->setObjectName(name);
      // The pop-up's actions go into the same map further down. A name used in both tables would
      // replace the earlier action, which Item() could then no longer reach, so names have to
      // differ across both.
      items_.insert(name, action);
    }
    // Two active actions with the same key sequence are ambiguous for Qt and neither is triggered;
    // a sequence must therefore be given to one row of the table.
    if (*row.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
    if (row.hidden) action->setVisible(false);
    if (row.disabled) action->setEnabled(false);
    const QString handler = QString::fromUtf8(row.handler);
    if (!handler.isEmpty() && !hasSubItems) {
      // The name is stored on the action so that CommandAvailable can later ask whether a command
      // of that name is registered, without searching the table again.
      action->setProperty(kHandlerProperty, handler);
      connect(action, &QAction::triggered, this, [handler, action] { RunGraphCommand(handler, action); });
    }
  }
  // The pop-up has two levels at most, so one submenu pointer is enough. It keeps its value after
  // the submenu ends; depth-1 rows must therefore directly follow the row that opens their
  // submenu.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  QMenu* popupSub = nullptr;
  const auto& popupRows = PopupRows();
  for (std::size_t i = 0; i < popupRows.size(); ++i) {
    const MenuRow& row = popupRows[i];
    const QString caption = QString::fromUtf8(row.caption);
    const bool opensSubmenu = i + 1 < popupRows.size() && popupRows[i + 1].depth > row.depth;
    QMenu* into = row.depth == 0 ? PopupMenu1 : popupSub;
    if (!into) continue;
    QAction* action = nullptr;
    if (caption == "-") {
      action = into->addSeparator();
    } else if (opensSubmenu) {
      popupSub = into->addMenu(caption);
      action = popupSub->menuAction();
    } else {
      action = into->addAction(caption);
      // Most pop-up items share one command. The action passed along with it is what tells one
      // item from another.
      const QString handler = *row.handler ? QString::fromUtf8(row.handler) : QStringLiteral("PopMenu1Click");
      action->setProperty(kHandlerProperty, handler);
      connect(action, &QAction::triggered, this, [handler, action] { RunGraphCommand(handler, action); });
    }
    if (*row.name) {
      action->setObjectName(row.name);
      items_.insert(row.name, action);
    }
    if (row.hidden) action->setVisible(false);
  }
  // The items have to be checkable before FormCreate sets their marks. value() gives null for an
  // unknown name, so these three names must stay in the table.
  items_.value("M_MausZoom")->setCheckable(true);
  items_.value("M_AnfasserRechteck")->setCheckable(true);
  items_.value("M_AnfasserKreis")->setCheckable(true);
}

void TForm2::BuildButtons() {
  pan_buttons = new QFrame(this);
  pan_buttons->setObjectName("pan_buttons");
  for (const ButtonRow& row : ButtonRows()) {
    auto* button = new QToolButton(pan_buttons);
    button->setObjectName(row.name);
    button->setToolTip(row.hint);
    button->setAutoRaise(true);
    // A click on the strip must not take the keyboard focus away from the window or from a scroll
    // bar of the panels.
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(kStripButtonWidth, 24);
    button->setIcon(GraphButtonIcon(row.name));
    button->setIconSize(QSize(16, 16));
    // Hidden buttons are still created and entered in the map, because FormCreate and FormResize
    // use them by name without a null test.
    if (row.hidden) button->setVisible(false);
    const QString handler = QString::fromUtf8(row.handler);
    button->setProperty(kHandlerProperty, handler);
    connect(button, &QToolButton::clicked, this, [handler, button] { RunGraphCommand(handler, button); });
    buttons_.insert(row.name, button);
  }
  for (int i = 1; i <= kStripSeparatorCount; ++i) {
    auto* separator = new QFrame(pan_buttons);
    separator->setObjectName(QString("Panel%1").arg(i));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setLineWidth(1);
    separator->resize(2, 21);
  }
  // Comes last, since it looks up both the buttons and the separator frames by name.
  PlaceStripButtons();
}

void TForm2::PlaceStripButtons() {
  // The separators stand after the last button of each group.
  static const char* const groupEnds[kStripSeparatorCount] = {
      "Sp_Btn_Schliessen",   "Sp_Btn_Zoom_Kleiner", "Btn_Text",          "Btn_Loesch_Alle",
      "Btn_Eigenschaft_Best", "Btn_Holen_Alle_Art", "Btn_Loesch_Endguelt", "Btn_Operationen",
      "Btn_Gruppe_Loeschen", "Btn_Hilfslinien",     "Btn_Analyse",        "Btn_Referenz",
      "Btn_letzte_OP"};
  // Worked through for the first group: "Close" stands at x 2 and moves x on by 25 + 1 to 28. It
  // ends its group, so Panel1 goes to 29 and x rises by 5; "Zoom out" then stands at 33.
  int x = 2;
  int separator = 0;
  for (const ButtonRow& row : ButtonRows()) {
    const QString name = row.name;
    QToolButton* button = buttons_.value(name);
    // The picker and trap buttons flank the label button (the creation step puts them there), and the
    // two operation-form buttons share the place of the next button.
    if (name == "Btn_Anfasser" || name == "Btn_Fang") continue;
    // One slot of 26 pixels is left free before the label button and another one after it.
    // FormCreate moves Btn_Anfasser into the first and Btn_Fang into the second.
    if (name == "Btn_Beschrift") x += kStripButtonWidth + 1;
    button->move(x, 2);
    // Leaving here keeps x unchanged, so the next button of the table gets the same place.
    if (name == "Btn_Operationsformular" || name == "Btn_Einblenden") continue;
    x += kStripButtonWidth + 1;
    if (name == "Btn_Beschrift") x += kStripButtonWidth + 1;
    // Just the next expected group end is compared. If the table of group ends and the button rows
    // were in different orders, the walk would wait for a name already passed, and the remaining
    // separators would stay unplaced.
    if (separator < kStripSeparatorCount && qstrcmp(row.name, groupEnds[separator]) == 0) {
      ++separator;
      pan_buttons->findChild<QFrame*>(QString("Panel%1").arg(separator))->move(x + 1, 3);
      x += 5;
    }
  }
}

void TForm2::BuildPanels() {
  Pb_PaintBox1 = new GraphPaintBox(this);
  Pb_PaintBox1->setObjectName("Pb_PaintBox1");
  // This box paints nothing and takes no input; it marks the rectangle of the curves. Painters
  // move it, PaintBox2Rect is copied from it, and the mouse reaches the paint box underneath.
  Pb_PaintBox2 = new QWidget(this);
  Pb_PaintBox2->setObjectName("Pb_PaintBox2");
  Pb_PaintBox2->setEnabled(false);
  Pb_PaintBox2->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The scroll bars follow the curve box by this watcher. PlaceScrollBars uses both bars, so
  // nothing may move the box before they are created below.
  Pb_PaintBox2->installEventFilter(new CurveBoxWatcher(this, [this] { PlaceScrollBars(); }));

  Pan_Koordinaten = new QFrame(this);
  Pan_Koordinaten->setObjectName("Pan_Koordinaten");
  coordinates_ = new QLabel(Pan_Koordinaten);
  coordinates_->setObjectName("Pan_KoordinatenCaption");
  coordinates_->setAlignment(Qt::AlignCenter);
  auto* coordinatesLayout = new QHBoxLayout(Pan_Koordinaten);
  coordinatesLayout->setContentsMargins(0, 0, 0, 0);
  coordinatesLayout->addWidget(coordinates_);
  Scb_ScrollBar_Hor = new QScrollBar(Qt::Horizontal, this);
  Scb_ScrollBar_Hor->setObjectName("Scb_ScrollBar_Hor");
  Scb_ScrollBar_Ver = new QScrollBar(Qt::Vertical, this);
  Scb_ScrollBar_Ver->setObjectName("Scb_ScrollBar_Ver");
  for (QScrollBar* bar : {Scb_ScrollBar_Hor, Scb_ScrollBar_Ver}) {
    // The bars do not show a position; they act as step keys. A click or drag gives -1 or 1, the
    // handler scrolls the view by that step and puts the bar back to 0.
    bar->setRange(-1, 1);
    bar->setValue(0);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::NoFocus);
  }
  // Connected after range and value are set, so that building the window runs no scrolling.
  connect(Scb_ScrollBar_Hor, &QScrollBar::valueChanged, this, [this] { Scb_ScrollBar_HorChange(); });
  connect(Scb_ScrollBar_Ver, &QScrollBar::valueChanged, this, [this] { Scb_ScrollBar_VerChange(); });

  const QString panelStyle = QString("background-color: %1;").arg(ToQColor(kFormLayoutColour).name());
  Pan_Trigon = new QFrame(this);
  Pan_Trigon->setObjectName("Pan_Trigon");
  Pan_Trigon->setStyleSheet(panelStyle);
  Pan_Trigon->hide();
  auto* scroll1 = new QScrollBar(Qt::Horizontal, Pan_Trigon);
  scroll1->setObjectName("Scroll_1");
  scroll1->setRange(0, 360);
  scroll1->setSingleStep(1);
  scroll1->setPageStep(1);
  scroll1->setGeometry(28, 46, 121, 19);
  connect(scroll1, &QScrollBar::valueChanged, this, [] {
    // The panel also serves the cone and pyramid sections, so the sine and cosine step is tied to
    // its own topic flag.
    if (SineCosineGraph && GraphSteps().Scroll1Change) GraphSteps().Scroll1Change();
  });
  auto* hide = new QToolButton(Pan_Trigon);
  hide->setObjectName("Btn_Einblend");
  hide->setText("&Hide");
  hide->setGeometry(28, 8, 100, 25);
  connect(hide, &QToolButton::clicked, this, [this] { RunGraphCommand("Btn_EinblendClick", Control("Btn_Einblend")); });
  struct PanelLabel {
    const char* name;
    int left, top;
    const char* caption;
  };
  // Holds the labels of two uses of the panel: the sine and cosine values, and the row of the
  // section topics, "Label24" to "Lbl_Art". Their places overlap, so one set has to be hidden
  // while the other is shown.
  for (const PanelLabel& l : {PanelLabel{"Label34", 160, 8, "Degree:"}, PanelLabel{"Label35", 160, 25, "Radian:"},
                              PanelLabel{"Lbl_Grad", 296, 8, ""}, PanelLabel{"Lbl_Bogen", 296, 25, ""},
                              PanelLabel{"Label10", 400, 8, "Sine:"}, PanelLabel{"Label11", 400, 25, "Cosine:"},
                              PanelLabel{"Label18", 400, 41, "Tangent:"}, PanelLabel{"Label21", 400, 58, "Cotangent:"},
                              PanelLabel{"Lbl_Sinus", 480, 8, ""}, PanelLabel{"Lbl_Cosinus", 480, 25, ""},
                              PanelLabel{"Lbl_Tangens", 480, 41, ""}, PanelLabel{"Lbl_Cotangens", 480, 58, ""},
                              PanelLabel{"Label69", 584, 8, "Sine:"}, PanelLabel{"Label70", 584, 24, "Cosine:"},
                              PanelLabel{"Lbl_Keg_Winkel", 304, 13, ""}, PanelLabel{"Lbl_Schnitt_Winkel", 460, 13, ""},
                              PanelLabel{"Lbl_Art", 592, 13, ""}, PanelLabel{"Label24", 224, 13, "Cone angle:"},
                              PanelLabel{"Label43", 360, 13, "Intersect. angle:"}, PanelLabel{"Label44", 552, 13, "Type:"}}) {
    auto* label = new QLabel(l.caption, Pan_Trigon);
    label->setObjectName(l.name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(l.left, l.top);
    // An empty caption marks a value field that is filled later. adjustSize() would shrink it
    // around its empty text, so it gets a fixed 100 by 17 pixels.
    if (*l.caption == '\0')
      label->resize(100, 17);
    else
      label->adjustSize();
  }
  // The key pictures: a stroke in the colour of each curve.
  for (auto [name, top, height, colour] :
       {std::tuple{"Image25", 9, 9, QColor(0, 128, 0)}, std::tuple{"Image26", 26, 10, QColor(0, 0, 255)}}) {
    QPixmap key(48, height);
    key.fill(Qt::transparent);
    QPainter painter(&key);
    painter.setPen(QPen(colour, 2));
    painter.drawLine(0, height / 2, 47, height / 2);
    // The painter has to release the pixmap before the label takes it over; it would otherwise
    // still be active on a pixmap that is being shared.
    painter.end();
    auto* picture = new QLabel(Pan_Trigon);
    picture->setObjectName(name);
    picture->setPixmap(key);
    picture->setGeometry(644, top, 48, height);
  }
  auto* fill = new QCheckBox("Fill cone", Pan_Trigon);
  fill->setObjectName("Chb_Fuell");
  fill->setChecked(true);
  fill->move(720, 11);
  // clicked is sent for the user's clicks and not for setChecked, so the start value above causes
  // no repaint.
  connect(fill, &QCheckBox::clicked, this, [this] {
    if (ConeSectionGraph || PyramidSectionGraph) RepaintGraph();
  });
  // The section row starts hidden, which leaves the panel ready for the sine and cosine topic.
  // FormCreate turns this round for a section topic.
  for (const char* name :
       {"Label24", "Label43", "Lbl_Keg_Winkel", "Lbl_Schnitt_Winkel", "Label44", "Lbl_Art", "Chb_Fuell"}) {
    Pan_Trigon->findChild<QWidget*>(name)->hide();
  }

  Pan_Bedien = new QFrame(this);
  Pan_Bedien->setObjectName("Pan_Bedien");
  Pan_Bedien->setStyleSheet(panelStyle);
  Pan_Bedien->hide();
  ScrollBar100 = new QScrollBar(Qt::Horizontal, Pan_Bedien);
  ScrollBar100->setObjectName("ScrollBar100");
  // 2 to 50 events, starting with 6; the step width below runs from 1 to 500. The commands are
  // connected after the start values, so setting them does not run a command.
  ScrollBar100->setRange(2, 50);
  ScrollBar100->setValue(6);
  ScrollBar200 = new QScrollBar(Qt::Horizontal, Pan_Bedien);
  ScrollBar200->setObjectName("ScrollBar200");
  ScrollBar200->setRange(1, 500);
  ScrollBar200->setValue(1);
  connect(ScrollBar100, &QScrollBar::valueChanged, this,
          [this] { RunGraphCommand("ScrollBar100Change", ScrollBar100); });
  connect(ScrollBar200, &QScrollBar::valueChanged, this,
          [this] { RunGraphCommand("ScrollBar200Change", ScrollBar200); });
  // Two rows: the bar of the events and the bar of the step width, each with its caption and its value; the
  // probability of one event beside them.
  ScrollBar100->setGeometry(112, 8, 220, 17);
  ScrollBar200->setGeometry(112, 33, 220, 17);
  for (const PanelLabel& l : {PanelLabel{"Label_Ereignis", 28, 8, "Events:"},
                              PanelLabel{"Label_SW", 28, 33, "Step width:"},
                              PanelLabel{"Label_Wahrsch", 410, 8, "Probability:"}, PanelLabel{"Lbl_Ereignis", 340, 8, ""},
                              PanelLabel{"Lbl_SW", 340, 33, ""}, PanelLabel{"Lbl_Wahrsch", 510, 8, ""}}) {
    auto* label = new QLabel(l.caption, Pan_Bedien);
    label->setObjectName(l.name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(l.left, l.top);
    // The value fields at x 340 get 56 pixels and end before the caption at 410. The one at 510
    // has free room to its right and gets 160 for a longer number.
    if (*l.caption == '\0')
      label->resize(l.left == 510 ? 160 : 56, 17);
    else
      label->adjustSize();
  }

  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setStyleSheet("background-color: white; border: 1px solid white;");
  Shape1->hide();
  Shape1->lower();  // it whitens the corner left of the paint box, never the scale values drawn on it

  // Shape1 and the paint box are later children of the window; strip and menu bar are raised so
  // that they stay above them where they overlap.
  pan_buttons->raise();
  bsSkinMainMenuBar1->raise();
}

QAction* TForm2::Item(const QString& name) const { return items_.value(name); }
QToolButton* TForm2::Button(const QString& name) const { return buttons_.value(name); }
// Searches all levels of the window by object name, so it also finds controls inside the panels.
// Menu items are no widgets and have to be fetched with Item().
QWidget* TForm2::Control(const QString& name) const { return findChild<QWidget*>(name); }

// A name may belong to a menu item, to a button or to neither, and is tried as both. Enabling is a
// request: an item whose command is not registered stays disabled, so callers can enable whole
// groups without knowing which commands exist.
void TForm2::SetItemEnabled(const QStringList& names, bool enabled) {
  for (const QString& name : names) {
    if (QAction* item = Item(name)) item->setEnabled(enabled && CommandAvailable(item));
    if (QToolButton* button = Button(name)) button->setEnabled(enabled && CommandAvailable(button));
  }
}

bool TForm2::CommandAvailable(const QObject* itemOrButton) {
  const QString handler = itemOrButton->property(kHandlerProperty).toString();
  // Submenus, separators and items without a handler have no name stored and count as available;
  // there is no command that could be missing.
  return handler.isEmpty() || GraphCommandAvailable(handler);
}

// Catches the items that no SetItemEnabled call has touched. It switches off and does not switch
// on, so restrictions set before it remain in force.
void TForm2::DisableMissingCommands() {
  for (QAction* item : std::as_const(items_)) {
    if (!CommandAvailable(item)) item->setEnabled(false);
  }
  for (QToolButton* button : std::as_const(buttons_)) {
    if (!CommandAvailable(button)) button->setEnabled(false);
  }
}

// The icon is fetched once and shared by all the names, so that a menu item and its button show
// the same picture.
void TForm2::SetItemImage(const QStringList& names, int image) {
  const QIcon icon = GraphImageListIcon(image);
  for (const QString& name : names) {
    if (QAction* item = Item(name)) {
      item->setIcon(QIcon());  // the previous image goes first
      item->setIcon(icon);
    }
    if (QToolButton* button = Button(name)) button->setIcon(icon);
  }
}

void TForm2::SetItemVisible(const QStringList& names, bool visible) {
  for (const QString& name : names) {
    // For a menu the map holds its menuAction, so hiding "M_Optionen" takes the whole menu off the
    // bar, not just its items.
    if (QAction* item = Item(name)) item->setVisible(visible);
    if (QToolButton* button = Button(name)) button->setVisible(visible);
  }
}

void TForm2::SetCoordinatesCaption(const QString& text) { coordinates_->setText(text); }

QString TForm2::CoordinatesCaption() const { return coordinates_->text(); }

void TForm2::OpenObjectPopup(const QPoint& at) {
  // Run first because it may change which items are visible, and the test below has to see that
  // result.
  RunGraphCommand("PopupMenu1Popup", PopupMenu1);
  const QList<QAction*> actions = PopupMenu1->actions();
  const bool any = std::any_of(actions.begin(), actions.end(),
                               [](const QAction* a) { return a->isVisible() && !a->isSeparator(); });
  // Separators do not count as content: a menu in which nothing else is visible is not opened. The
  // position comes in paint-box pixels and is turned into screen pixels here.
  if (any) PopupMenu1->popup(Pb_PaintBox1->mapToGlobal(at));
}

void TForm2::SetCaption(const QString& name, const QString& caption) {
  if (QAction* item = Item(name)) item->setText(caption);
}

// ---- Creation step ---------------------------------------------------------------------------------

void TForm2::FormCreate() {
  // Sets up one opening from the hand-over state. Later steps deliberately override earlier ones,
  // for example a command enabled in a general step and disabled again for one topic, so the order
  // of the numbered steps must be kept.
  const QSize screen = CurrentScreenSize();
  const bool w800 = screen.width() == 800;
  const bool w1024 = screen.width() == 1024;
  const bool sectionMode = ConeSectionGraph || PyramidSectionGraph;
  const bool vectorTopic =
      TangentCotangentMode || LineSlopeMode || StraightLinesVectorsMode || LinearCombinationMode;
  const bool lockedDemo = CurrentDemonstrationHas(&DemonstrationRecord::fixedView);

  // 1 to 3
  Item("M_MausZoom")->setChecked(MouseZoomExact);
  Shape1->setGeometry(0, 20, 25, 40);
  Shape1->setVisible(EqualScaling);
  // Decided before the offsets are computed, as it is one of their inputs; the drawing size
  // further down and FormResize read it again.
  FixedDrawingSize = InFixedSizeSet(DemoNumber);
  OffsetInput offsets;
  offsets.screen = screen;
  offsets.demoNumber = DemoNumber;
  offsets.equalScaling = EqualScaling;
  offsets.fixedDrawingSize = FixedDrawingSize;
  offsets.tangentSecant = TangentSecantMode;
  offsets.lawOfGreatNumbers = LawOfGreatNumbersMode;
  offsets.constructionWithAuxLines = ConstructionWithAuxLines;
  offsets.sineCosine = SineCosineGraph;
  offsets.sectionGraph = sectionMode;
  offsets.vectorTopic = vectorTopic;
  offsets.hypothesisTest = HypothesisTestGraph;
  // The offsets shift the paint box, the curve box and the panels alike, and FormResize subtracts
  // the vertical one from the drawing size. They are set once here and kept for the whole opening.
  const QPoint co = CompositeOffsets(offsets);
  CompositeOffsetX = co.x();
  CompositeOffsetY = co.y();

  // 4, 5
  FirstResizePending = 1;
  SetItemImage({"Optionen1", "Sp_Btn_Einstellungen"}, 0);
  SetItemImage({"M_Objektdateispeichernunter"}, 3);
  SetItemImage({"M_Blockspeichern"}, 5);
  AllPickersShown = 1;
  if (sectionMode) SetItemVisible({"M_AlleAnfasser"}, false);
  MeasureClickCount = 0;
  MeasuringActive = 0;
  if (EqualScaling) SetItemVisible({"M_Messen", "N36"}, !sectionMode);

  // 6 to 9: the object strip
  QToolButton* opForm = Button("Btn_Operationsformular");
  if (ConstructionMode || TangentCotangentMode) {
    opForm->setVisible(true);
    opForm->move(Button("Btn_Text")->pos());
  }
  if (LineSlopeMode) Button("Btn_Anfasser")->hide();
  if (ConstructionWithAuxLines) SetItemVisible({"Btn_Operationsformular", "Btn_Fang", "Btn_Anfasser"}, false);
  if (LinearCombinationMode || StraightLinesVectorsMode) SetItemVisible({"Btn_Fang", "Btn_Anfasser"}, false);
  // "Get function" is offered when a topic window that can take a function is open. For the
  // integrals window the sheet's visibility is asked relative to its own window, so the answer
  // holds even while that window is hidden or covered.
  const bool getFunction = TopicFormExists(kFunctionsWindow.windowClass) || (TopicFormExists(kTwoFunctionsWindow.windowClass) && OnlyFCurves) ||
                           TopicFormExists(kUpperLowerSumsWindow.windowClass) ||
                           (TopicFormExists(kIntegralsWindow.windowClass) &&
                            [] {
                              QWidget* sheet = TopicControl<QWidget>(kIntegralsWindow.windowClass, "TabSheet1");
                              return sheet && sheet->isVisibleTo(TopicForm(kIntegralsWindow.windowClass));
                            }()) ||
                           (TopicFormExists(kTangentNormalWindow.windowClass) && !SimulationActive);
  SetItemVisible({"M_Funktionholen", "N12"}, getFunction);
  if (sectionMode || SineCosineGraph || TangentCotangentMode) Button("Btn_Fang")->hide();
  // The tangent and cotangent topic has already passed the block that puts this button over
  // Btn_Text. The place and the disabled state set here are the ones that remain.
  if (InOperationFormSet(DemoNumber) || vectorTopic) {
    opForm->setVisible(true);
    opForm->setEnabled(false);
    const QString leftOf = TangentCotangentMode ? "Btn_Referenz" : "Btn_Beschrift";
    opForm->move(Button(leftOf)->x(), Button("Btn_Text")->y());
  }

  // 10, 11: pickers and the mouse state
  ShowMousePickers = 1;
  PickersFilled = IniReadBool(GlobalIni, "Anfasser", "Fill");
  // The caption names what a click will do, not the present state: with filled pickers it offers
  // blank ones.
  SetCaption("M_Anfass_Fuell", PickersFilled ? "Mouse pickers blank" : "Mouse pickers filled");
  PickerRectangle = 1;
  PickerCircle = 0;
  QString kind;
  IniReadStr(GlobalIni, "Anfasser", "Art", kind);
  // Any text other than "KR", an empty one included, leaves the rectangle in force. Exactly one of
  // the two flags is 1 afterwards, which the check marks below show.
  if (kind == "KR") {
    PickerRectangle = 0;
    PickerCircle = 1;
  }
  Item("M_AnfasserRechteck")->setChecked(PickerRectangle);
  Item("M_AnfasserKreis")->setChecked(PickerCircle);
  FrontKind = BackKind = 0;
  AllCoordinatesShown = RangeTrapActive = TrapRangeMarked = SingleObjectTrap = 0;
  ParallelogramOffset = 20.0;
  DemoPointCount = ConstructionPointCount = 0;
  ForgetEscapePresses();  // an Escape pressed in the opener must not stop the first picture
  SimulationStepping = SimulationPaused = SimulationStopped = 0;

  // 12, 13
  SetCaption("M_Text", ShowGraphText ? "Hide text" : "Show text");
  if (SimulationActive) SetItemEnabled({"M_Objekte", "M_Objekte2"}, false);
  // A layout preview keeps the value it was opened with; other openings start with scale values
  // shown. The sine and cosine topic then switches them off in either case.
  if (!LayoutPreview) ShowScaleValues = 1;
  if (SineCosineGraph) ShowScaleValues = 0;
  const int boxTop = (TopicFormExists(kHypothesisTestWindow.windowClass) && HypothesisTestGraph) ? 59 : CompositeOffsetY + 24;
  Pb_PaintBox1->move(CompositeOffsetX, boxTop);
  // PaintBox1Rect is a copy, not a view of the widget. It has to be taken again after the box has
  // been moved or resized, as LayOutFrame, ComposeAndPresent and PlaceCurveBox do too.
  PaintBox1Rect = Pb_PaintBox1->geometry();
  ClearLayer(PaintBoxSurface, GraphBackColor);  // a new window shows nothing of the last one
  SetItemEnabled({"M_Bildeinfuegen"}, GraphImageCopied);

  // 14, 15: construction commands
  ObjectFileLoading = 0;
  LoadedObjectFile.clear();
  ContentStyleCapturePending = 1;
  AuxLinesHidden = 0;
  ReferencePointsHidden = 1;
  NewObjectsMarked = 0;
  GroupPropertiesMode = 0;
  SetItemVisible({"Btn_Hilfslinien", "Btn_Referenz", "M_Hilfslinien", "M_Referenz", "N16", "N17"},
                 ConstructionWithAuxLines);
  SetCaption("M_Hilfslinienzeigen", AuxLinesVisible ? "Auxiliary lines" : "Text");
  if (!AuxLinesVisible) {
    // Without auxiliary lines the neighbouring buttons are hidden, and the label button moves 25
    // pixels on. This must come before the picker and trap buttons are placed beside it near the
    // end.
    Button("Btn_Beschrift")->move(Button("Btn_Beschrift")->pos() + QPoint(25, 0));
    SetItemVisible({"M_Optionen"}, false);
  } else {
    SetItemVisible({"N8", "M_Blockladen", "M_Blockspeichern"}, false);
  }
  Button("Btn_Gruppe_Loeschen")->setToolTip("Delete certain objects");

  // 16: object commands
  const int objectCount = GraphSteps().ObjectCount ? GraphSteps().ObjectCount() : 0;
  // Remembered for the whole opening, before the example files further down can add objects.
  ObjectsPresentAtOpen = objectCount > 0;
  // With no objects there is nothing to hide, show, change or delete, so the commands that work on
  // objects start disabled. Otherwise the registered step sets their states from the count less
  // one.
  if (objectCount == 0) {
    SetItemEnabled({"Btn_Loesch_Best",         "Btn_Loesch_Zuletzt", "Btn_Loesch_Alle_Art",
                    "Btn_Loesch_Alle",         "Btn_Holen_Best",     "Btn_Holen_Zuletzt",
                    "Btn_Holen_Alle_Art",      "Btn_Holen_Alle",     "Btn_Eigenschaft_Best",
                    "Btn_Eigenschaft_Zuletzt", "Btn_Operationen",    "Btn_Loesch_Endguelt",
                    "Btn_Hilfslinien",         "Btn_Referenz",       "Btn_Analyse",
                    "Btn_Grupp_Eigen",         "Btn_Beschrift",      "Btn_Nr_Loeschen",
                    "Btn_Gruppe_Loeschen",     "Btn_letzte_OP",      "M_Optionen",
                    "M_Loeschen_Holen",        "M_Eigenschaft",      "M_Operationen",
                    "M_Hilfslinienzeigen",     "M_Letzte_OP",        "M_Analyse",
                    "M_Hilfslinien",           "M_Referenz",         "M_Beschrift"},
                   false);
  } else if (GraphSteps().UpdateObjectCommands) {
    GraphSteps().UpdateObjectCommands(objectCount - 1);
  }

  // 17 to 19
  if (ActiveSection == 42 || ActiveSection == 43) SetItemEnabled({"M_Drucken", "Sp_Btn_Drucken"}, false);
  ConstructionPointsPending = 1;
  CreateTextLayers();
  if (GraphSteps().UpdateGraphCaption) GraphSteps().UpdateGraphCaption();
  LabelsVisible = VectorPictureDrawn = VectorButtonRunning = 0;
  if (sectionMode) {
    // Hides all controls of the panel first, the scroll bar and the hide button included, and then
    // shows the seven of the section row.
    SetControlsVisible(false, Pan_Trigon->findChildren<QWidget*>());
    for (const char* name :
         {"Label24", "Label43", "Lbl_Keg_Winkel", "Lbl_Schnitt_Winkel", "Label44", "Lbl_Art", "Chb_Fuell"}) {
      Pan_Trigon->findChild<QWidget*>(name)->show();
    }
    Pan_Trigon->findChild<QLabel*>("Lbl_Schnitt_Winkel")->setText(FixedText(14.04L, 2, 5) + "°");
    // The generators (the pyramid's faces) rise 2.5 over the half base 1: 68.20° against the base.
    Pan_Trigon->findChild<QLabel*>("Lbl_Keg_Winkel")->setText(FixedText(std::atan(2.5L) * 180 / std::numbers::pi_v<Extended>, 2, 5) + "°");
    Pan_Trigon->findChild<QLabel*>("Lbl_Art")->setText(PyramidSectionGraph ? "Trapezoid" : "Ellipse segment");
    if (PyramidSectionGraph) Pan_Trigon->findChild<QCheckBox*>("Chb_Fuell")->setText("Fill pyramid");
    Pan_Trigon->findChild<QLabel*>("Label24")->setText(PyramidSectionGraph ? "Pyramid angle:" : "Cone angle:");
    // The row keeps its places where the captions fit; a wider font pushes the later controls right.
    int right = 0;
    for (const char* name :
         {"Label24", "Lbl_Keg_Winkel", "Label43", "Lbl_Schnitt_Winkel", "Label44", "Lbl_Art", "Chb_Fuell"}) {
      QWidget* control = Pan_Trigon->findChild<QWidget*>(name);
      if (auto* value = qobject_cast<QLabel*>(control); value && value->objectName().startsWith("Lbl_")) {
        // As wide as the longest text the label shows.
        const QString longest = value->objectName() == "Lbl_Art"          ? QStringLiteral("Ellipse segment")
                                : value->objectName() == "Lbl_Keg_Winkel" ? QStringLiteral("68.20°")
                                                                           : QStringLiteral("No section");
        // Sized for the longest text rather than the present one, so that later values fit without
        // the row having to be laid out again.
        value->resize(QFontMetrics(value->font()).horizontalAdvance(longest) + 6, value->height());
      } else {
        control->adjustSize();
      }
      // A control moves right just when its predecessor reaches it. Label43 stands at 360: if the
      // angle before it ended at 370 it would move to 376; if it ended at 350 it would stay.
      control->move(std::max(control->x(), right + 6), control->y());
      right = control->geometry().right();
    }
  }
  if (LinearCombinationMode) LinearCombinationFactors = {0.0, 0.0};
  // The window fills its own background, so this gives the margins around the paint box the same
  // colour as the graph.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(GraphBackColor));
  setPalette(pal);

  // 20: text and settings commands
  const QStringList textCommands = {"Btn_Text", "M_Text", "N3"};
  if (ActiveSection == 42 || ActiveSection == 43 || ActiveSection == 44 || TopicFormExists(kCircleAnglesWindow.windowClass) ||
      TangentCotangentMode || LineSlopeMode || CurrentDemonstrationIs(kDemoAdditionSubtraction)) {
    SetItemVisible(textCommands, false);
  }
  if (LinearCombinationMode || StraightLinesVectorsMode || TangentCotangentMode || LineSlopeMode ||
      lockedDemo || (TangentSecantMode && ExampleRunning)) {
    SetItemVisible({"M_Einstellungen"}, false);
  }
  // For the two triangle windows the check boxes have the last word: this call sets the visibility
  // anew, whatever the steps above have chosen.
  if (TopicFormExists(kGeneralTriangleWindow.windowClass)) SetItemVisible(textCommands, TriangleTextsChecked(kGeneralTriangleWindow.windowClass));
  if (TopicFormExists(kRightTriangleWindow.windowClass)) SetItemVisible(textCommands, TriangleTextsChecked(kRightTriangleWindow.windowClass));

  // 21: pick range
  SetItemVisible({"M_Fang", "N2"}, sectionMode);
  // Read for the section topics and for topic graphs, with 8 when the entry is blank or no number.
  // Otherwise TrapRadius keeps the value it had.
  if (sectionMode || TopicGraphMode) TrapRadius = GraphSettingInt("FangSchnitt", 8);

  // 22: scaling command
  const bool distribution =
      TopicFormExists(kBinomialWindow.windowClass) || TopicFormExists(kPoissonWindow.windowClass) || TopicFormExists(kHypergeometricWindow.windowClass);
  // One true condition is enough to hide the scaling command. The last group, with section graphs,
  // fixed drawing size and distributions, does not count in construction mode; the others do.
  const bool hideScaling = ScalingType != 3 || vectorTopic || ConstructionWithAuxLines ||
                           CurrentDemonstrationHas(&DemonstrationRecord::hidesScalingCommand) ||
                           (TopicFormExists(kDefinedPairsWindow.windowClass) &&
                            (TopicChecked(kDefinedPairsWindow.windowClass, "Rb_4") || TopicChecked(kDefinedPairsWindow.windowClass, "Rb_5"))) ||
                           (!ConstructionMode && (sectionMode || FixedDrawingSize || distribution ||
                                                  CurrentDemonstrationHas(&DemonstrationRecord::distributionBars)));
  if (hideScaling) SetItemVisible({"M_Aufloes", "N1"}, false);

  // 23 to 28: zoom, settings and file commands
  const QStringList zoomButtons = {"Sp_Btn_Zoom_Kleiner", "Sp_Btn_Zoom_Ursprung", "Sp_Btn_Zoom_Groesser",
                                   "Sp_Btn_Einstellungen"};
  if (SineCosineGraph || LawOfGreatNumbersMode || HypothesisTestGraph || TangentCotangentMode || lockedDemo) {
    SetItemEnabled(
        zoomButtons + QStringList{"Btn_Text", "M_Einstellungen", "M_Zoom", "M_Objekte", "M_Objekte2"}, false);
  } else {
    // Enables the group outright, so the restrictions for single topics have to follow below.
    SetItemEnabled(zoomButtons + QStringList{"M_Einstellungen", "M_Zoom"}, true);
  }
  if (LayoutPreview) {
    SetItemEnabled({"Optionen1", "Sp_Btn_Einstellungen"}, false);
    SetItemImage({"Optionen1", "Sp_Btn_Einstellungen"}, 1);
    // Has to happen before the first view is read and the drawing size is made square, as both
    // depend on EqualScaling.
    if (LayoutEqualScaling) EqualScaling = 1;
  }
  // Gives the text button back to demonstrations whose record asks for it, although the fixed-view
  // step above may have disabled it.
  if (CurrentDemonstrationHas(&DemonstrationRecord::textButtonEnabled)) SetItemEnabled({"Btn_Text"}, true);
  if (TopicFormExists(kDirectionFieldWindow.windowClass) || LineSlopeMode) {
    SetItemEnabled({"Btn_Text", "Sp_Btn_Einstellungen", "M_Objekte", "M_Objekte2"}, false);
    SetItemVisible({"M_Aufloes", "M_Text"}, false);
  }
  if (LinearCombinationMode || StraightLinesVectorsMode) {
    SetItemEnabled({"Sp_Btn_Einstellungen", "M_Objekte", "M_Objekte2"}, false);
    SetItemVisible({"M_Aufloes"}, false);
  }
  if (SineCosineGraph || LawOfGreatNumbersMode || HypothesisTestGraph || vectorTopic ||
      TopicFormExists(kDirectionFieldWindow.windowClass) || lockedDemo) {
    SetItemVisible({"M_Objektdateispeichernunter", "N20", "M_Blockspeichern", "M_Zeichnungspeichern", "N8",
                    "N19", "M_Bmp_Laden", "M_Bmp_Speichern", "M_Objekteladen", "M_Blockladen"},
                   false);
    SetItemImage({"M_Objektdateispeichernunter"}, 3);
    SetItemImage({"M_Blockspeichern"}, 5);
  }

  // 29 to 31
  MapCoordinateLines = {};
  GrabbedDemoPoint = 0;
  // 0 is a valid grip, so the value for "nothing held" is -1 and zeroing the arrays would not do.
  GrabbedGripByKind.fill(-1);
  GrabbedCentreByKind.fill(-1);
  GrabbedEndGripByKind.fill(-1);
  // The window opens with its original view, so there is nothing to reset yet. Zooming, scrolling
  // and UpdateResetViewState enable the command later.
  SetItemEnabled({"Sp_Btn_Zoom_Ursprung", "M_Zoom_Ursprung"}, false);
  // A regression graph arrives with its term already handed over; for the others a term left from
  // the last opening is removed.
  if (!RegressionGraph) CurrentFunctionTerm.clear();
  if (!ParametricTerms) {
    CurveIsDerivative = 0;
  } else {
    if (TopicFormExists(kParametricPolarWindow.windowClass)) CurveIsDerivative = TopicChecked(kParametricPolarWindow.windowClass, "Chb_Ableit");
    if (TopicFormExists(kCurveFamiliesWindow.windowClass)) CurveIsDerivative = 0;
  }
  // The setting is cut to 1 to 255 before it goes into a byte: 0 becomes 1 and 300 becomes 255.
  // Without the cut 256 would wrap round to 0, and a painter stepping by 0 columns would not
  // advance.
  StepWidth = static_cast<quint8>(std::clamp(GraphSettingInt("SW", 3), 1, 255));

  // 32 to 34: the first view and the drawing size
  ViewEdges base;
  if (ReadSettingsView(EqualScaling, ScalingType, base)) SetView(base);
  // The first view is worked out from the view now in force. A result whose edges do not ascend is
  // dropped, and the current view stays.
  const ViewEdges first = FirstView(CurrentView(), EqualScaling);
  if (IsAscending(first)) SetView(first);
  // A first size, so that scales exist before the window is shown. FormResize works it out again
  // from the laid-out paint box.
  DrawWidth = width() - 67;
  DrawHeight = height() - 40;
  if (FixedDrawingSize && w800) {
    DrawWidth = 800;
    DrawHeight = 600;
  } else if (FixedDrawingSize && w1024) {
    DrawWidth = 1000;
    DrawHeight = screen.height();
  }
  // Equal units need a square drawing, so the height follows the width, even where a fixed size
  // was set just above.
  if (EqualScaling) DrawHeight = DrawWidth;
  DrawWidth = std::max(DrawWidth, 1);
  DrawHeight = std::max(DrawHeight, 1);
  if (sectionMode || TangentCotangentMode) {
    // The edges are 14 units apart both ways, -7 to 7 and -9.8 to 4.2, so on a square drawing the
    // units are equal. The ordinary first view is overridden.
    SetView(ViewEdges{-7, 7, -9.8, 4.2});
    StepWidth = 3;
  }
  ComputeScales();
  // The copy has to match the top edge whenever the view is set vertically; the vertical scroll
  // handler renews it too.
  ViewYOCopy = ViewYO;

  // 35 to 37: example objects
  if (GraphSteps().LoadExampleObjectFile) GraphSteps().LoadExampleObjectFile();
  if (ExampleFileIndex != 0) {
    ExampleFileLoaded = 1;
    const ExampleFileRow* row = FindExampleFile(ExampleFileIndex);
    const QString path = row ? DataPath(row->file) : QString();
    if (row && QFileInfo::exists(path)) {
      // A damaged example is named in its message; the construction then opens without its objects.
      const auto& load = GraphSteps().LoadObjectFileOrReport;
      // A loader that is not registered counts as a failed load, so the window does not take the
      // example's name for objects it does not have.
      const bool read = load ? load(path) : false;
      if (!read) {
        ExampleFileLoaded = 0;  // the caption stays the plain construction's
      } else {
        LoadedObjectFile = row->name;
        setWindowTitle(ExampleCaption(*row));
        // The first example opens with its labels on. Flag, tool tip and caption are changed
        // together, so that the next click offers to hide them.
        if (row->index == 1) {
          LabelsVisible = 1;
          Button("Btn_Beschrift")->setToolTip("Hide object label");
          SetCaption("M_Beschrift", "Hide object label");
        }
      }
    } else if (row) {
      ExampleFileLoaded = 0;
      ShowCatalogMessage(199, {QString()}, MsgError);
    }
    if (ExampleFileLoaded) {
      // Raised around this one call, so the step can tell that the objects come from a file, and
      // taken back straight after it.
      ObjectFileLoading = 1;
      const int count = GraphSteps().ObjectCount ? GraphSteps().ObjectCount() : 0;
      if (GraphSteps().UpdateObjectCommands) GraphSteps().UpdateObjectCommands(count - 1);
      ObjectFileLoading = 0;
      if (ExampleFileIndex == 3) {
        ShowMousePickers = 0;
        SetCaption("M_Anfasser", "Show mouse pickers");
        Button("Btn_Anfasser")->setToolTip("Show mouse pickers");
      }
    }
  }
  // The examples override the picker setting read from Global.ini: the second shows filled pickers
  // and locks the items that change them, the others from 1 to 6 start unfilled.
  if (ExampleFileIndex == 2) {
    PickersFilled = 1;
    SetCaption("M_Anfasser", "Hide mouse pickers");
    Button("Btn_Anfasser")->setToolTip("Hide mouse pickers");
    SetCaption("M_Anfass_Fuell", "Mouse pickers blank");
    SetItemEnabled({"M_Anfasser", "N23", "M_Anfass_Fuell", "M_AnfasserRechteck", "M_AnfasserKreis"}, false);
  } else if (ExampleFileIndex >= 1 && ExampleFileIndex <= 6) {
    PickersFilled = 0;
  }

  // 38 to 42
  QToolButton* labels = Button("Btn_Beschrift");
  // Next to the label button, one pixel apart as every button of the strip.
  Button("Btn_Anfasser")->move(labels->x() - Button("Btn_Anfasser")->width() - 1, labels->y());
  // Placed relative to the label button, whose position is final by now: at x 300 the trap button
  // stands at 326 and the picker button at 274.
  Button("Btn_Fang")->move(labels->x() + Button("Btn_Fang")->width() + 1, labels->y());
  // A demonstration has no use for undo here; its button gives up the place to the operation-form
  // button.
  if (DemonstrationRunning()) {
    opForm->move(Button("Btn_letzte_OP")->pos());
    Button("Btn_letzte_OP")->hide();
  }
  if (ExampleObjectFileNo == 1) {
    ShowMousePickers = 0;
    SetCaption("M_Anfasser", "Show mouse pickers");
    Button("Btn_Anfasser")->setToolTip("Show mouse pickers");
  }
  if (FunctionCourseDemo) {
    SetItemEnabled(
        {"Speichern1", "M_Einstellungen", "M_Zoom", "M_Drucken", "Sp_Btn_Schliessen", "Sp_Btn_Einstellungen",
         "Sp_Btn_Zoom_Groesser", "Sp_Btn_Zoom_Ursprung", "Sp_Btn_Zoom_Kleiner", "Btn_Text", "Sp_Btn_Drucken"},
        false);
  }
  if (TangentSecantMode) SetItemVisible({"M_Aufloes", "M_Text", "N3"}, false);
  // Taken after the last change of the view in this method, so that it holds the view the window
  // really starts with.
  CreationView = {ViewYO, ViewXR, ViewXL, ViewYU};
  if (TopicFormExists(kCircleAnglesWindow.windowClass)) SetItemVisible({"M_Aufloes", "N1"}, false);
  if (TopicFormExists(kValueTablesWindow.windowClass)) SetItemVisible({"M_Messen"}, false);
  // Stays at the end, because commands without a registered function have to remain off whatever
  // the steps above have enabled.
  DisableMissingCommands();
}

// ---- Show, resize, paint, activation -----------------------------------------------------------------

void TForm2::FormShow() {
  // Runs once, at the first show. A construction gets its panels in any case; a demonstration then
  // has its own panel moved to the lower right corner when its record asks for that.
  if (ConstructionMode) CreateWantedPanels();
  if (!DemoActive) return;
  const QStringList created = CreateWantedPanels();
  if (CurrentDemonstrationHas(&DemonstrationRecord::panelInLowerRight)) {
    for (const QString& cls : created) {
      const PanelRow* row = FindPanelRow(cls);
      QWidget* panel = PanelForm(cls);
      // Panels that belong to no row, were not opened or serve another demonstration keep their
      // place.
      if (!row || !panel || row->demoNumber != DemoNumber) continue;
      PlacePanel(panel, QPoint(width() - panel->width() - 17, ScrollBarBaseTop() - panel->height() + 37));
    }
  }
}

// Places the fixed bars and sizes the paint box from the window. The paint box keeps the top left
// corner that FormCreate gave it. In a window of 1000 by 700 the coordinate panel starts at y 683
// and the paint box becomes 983 by 641.
void TForm2::LayOutFrame() {
  const int cw = width();
  const int ch = height();
  bsSkinMainMenuBar1->setGeometry(0, 0, cw, kMenuBarHeight);
  pan_buttons->setGeometry(0, kMenuBarHeight, cw, kButtonStripHeight);
  Pan_Koordinaten->setGeometry(0, ch - kCoordinatePanelHeight, cw, kCoordinatePanelHeight);

  // Here the two values mean the paint box's size. FormResize derives the drawing size from them
  // and later sets them to the screen's size, so Sp_Btn_Zoom_UrsprungClick calls this method again
  // before it reads them.
  LayerWidth = cw - kBarThickness;
  LayerHeight = ch - 59;
  // In a very small window the differences can fall below 0, while the stored layer size is left
  // as computed.
  Pb_PaintBox1->resize(std::max(LayerWidth, 0), std::max(LayerHeight, 0));
  PaintBox1Rect = Pb_PaintBox1->geometry();
  SizePaintBoxSurface(Pb_PaintBox1->size(), GraphBackColor);
  PlaceScrollBars();
  Scb_ScrollBar_Hor->show();
  Scb_ScrollBar_Ver->show();
}

// The lowest place for the horizontal bar, directly on top of the coordinate panel: 683 - 17 = 666
// in a window 700 pixels high.
int TForm2::ScrollBarBaseTop() const { return Pan_Koordinaten->y() - kBarThickness; }

namespace {

// Rows from the curve box's lower edge to the top of its x scale values, and from their bottom to the bar.
constexpr int kScaleValueGap = 7;
constexpr int kBarGap = 2;

// Depends on the graph font, so a larger font pushes the horizontal bar down and makes an equally
// scaled drawing smaller.
int ScaleValueHeight() { return QFontMetrics(GraphFont()).height(); }

}  // namespace

// The bars follow the curve box, not the window's edges. With the box at y 49, 591 high, and a
// font height of 15, the scale values end at 49 + 591 + 7 + 15 = 662 and the horizontal bar starts
// at 664.
void TForm2::PlaceScrollBars() {
  const QRect box = Pb_PaintBox2->geometry();
  int valuesBottom = box.y() + box.height() + kScaleValueGap + ScaleValueHeight();
  // The risk curve's frame writes its x axis title below the values.
  if (TopicFormExists(kHypothesisTestWindow.windowClass) && HypothesisTestGraph)
    valuesBottom = std::max(valuesBottom, box.y() + box.height() + HypothesisTitleDepth());
  // Topics with more text under the axis can push the bar further down, but not up: the largest
  // depth counts.
  if (LawOfGreatNumbersMode) valuesBottom = std::max(valuesBottom, box.y() + box.height() + GreatNumbersAxisDepth());
  // The vector topics' pictures draw their own scale, lower on the paint box than the curve box.
  if (PanelScaleValuesBottom > 0 &&
      (TangentCotangentMode || LineSlopeMode || StraightLinesVectorsMode || LinearCombinationMode))
    valuesBottom = std::max(valuesBottom, Pb_PaintBox1->y() + PanelScaleValuesBottom);
  // QRect::bottom() gives the last row inside the rectangle, so 1 is added to get the first free
  // row, 50 with the present heights.
  const int stripBottom = pan_buttons->geometry().bottom() + 1;
  // The bar stays between strip and coordinate panel even if the values end lower. std::clamp
  // needs a lower limit not above the upper one; the inner max ensures that in a window too low
  // for both.
  const int horTop = std::clamp(valuesBottom + kBarGap, stripBottom, std::max(ScrollBarBaseTop(), stripBottom));
  Scb_ScrollBar_Hor->setGeometry(box.x(), horTop, std::max(box.width(), 0), kBarThickness);
  const int verTop = std::max(box.y(), stripBottom);
  // Stands just right of the curve box, but not beyond the window's edge when the drawing is wider
  // than the window.
  const int verLeft = std::min(box.x() + box.width() + kBarGap, width() - kBarThickness);
  // The vertical bar ends where the horizontal one begins, if that lies higher than the box's
  // lower edge; a negative height becomes 0.
  const int verBottom = std::min(box.y() + box.height(), horTop);
  Scb_ScrollBar_Ver->setGeometry(verLeft, verTop, kBarThickness, std::max(verBottom - verTop, 0));
}

int TForm2::FittingEqualDrawWidth(int drawWidth) const {
  // The frame's lowest row lies n × DrawWidth / 20 + 1 below the box's top; its scale values and the
  // horizontal bar must fit above the coordinate panel.
  const int rows = std::max(EqualScalingRows(CurrentScreenSize(), FixedDrawingSize), 1);
  // The vector topics' pictures draw their own scale CompositeOffsetY rows lower on the paint box.
  const bool ownScale = TangentCotangentMode || LineSlopeMode || StraightLinesVectorsMode || LinearCombinationMode;
  // Counts back from the bar's lowest place through gap, scale values and gap to the curve box,
  // which lies 5 rows inside the paint box. With 666, a font height of 15 and the paint box at 44:
  // 666 - 2 - 15 - 7 - 5 - 44 = 593.
  const int lowestRow = ScrollBarBaseTop() - kBarGap - ScaleValueHeight() - kScaleValueGap - 5 - Pb_PaintBox1->y() -
                        (ownScale ? CompositeOffsetY : 0);
  // Solves n × width / 20 + 1 for the width, with half a pixel to spare. For 20 rows and 593 this
  // gives 591, whose lowest row is 592 and still fits.
  const int widest = int(std::floor((lowestRow - 1.5) * 20 / rows));
  // The result can shrink the wanted width but not enlarge it, and it is at least 1.
  return std::clamp(widest, 1, std::max(drawWidth, 1));
}

// For these two screen widths FormCreate and FormResize set fixed sizes. Callers then skip the
// fitting, which would undo them.
bool TForm2::DrawingSizeFixedByScreen() const {
  const int screenWidth = CurrentScreenSize().width();
  return FixedDrawingSize && (screenWidth == 800 || screenWidth == 1024);
}

// Lays out the frame, sets the view of topics with a fixed one, places the panels, computes the
// scales and draws. Scales and panels use results of the steps before them, so the numbered order
// matters. It runs at the first show and at later resizes.
void TForm2::FormResize() {
  // The drawing state is global and belongs to one window. A window that Form2 does not yet or no
  // longer point to must not write to it.
  if (!Form2 || Form2 != this) return;
  const QSize screen = CurrentScreenSize();
  const bool w800 = screen.width() == 800;
  const bool w1024 = screen.width() == 1024;
  const bool s1024x768 = IsScreen(screen, 1024, 768);
  const bool s1152 = IsScreen(screen, 1152, 864);
  const int coy = CompositeOffsetY;
  const int cox = CompositeOffsetX;

  // 2 to 4
  LayOutFrame();

  // 5, 6
  DrawWidth = LayerWidth - 67;
  // In a window of 1000 by 700 with a vertical offset of 20, the layer of 983 by 641 gives a
  // drawing of 916 by 581.
  DrawHeight = LayerHeight - 40 - coy;
  if (FixedDrawingSize && w800) {
    DrawWidth = 800 - coy;
    DrawHeight = 600 - coy;
  } else if (FixedDrawingSize && w1024) {
    DrawWidth = 1000 - coy;
    DrawHeight = screen.height() - coy;
  }
  if (EqualScaling) DrawHeight = DrawWidth;
  // Taken from the width before it is fitted below, so the panel row does not depend on the later
  // shrinking.
  const int r = PanelRowTop(screen, DrawWidth);

  // 7 to 10: fixed views and the panels inside the window
  if (SimulationActive || TangentSecantMode) ViewHeight = ViewYO - ViewYU;
  QToolButton* showAgain = Button("Btn_Einblenden");
  if (ConeSectionGraph || PyramidSectionGraph) {
    // Set again at each resize, so these topics return to their fixed view whatever was in force
    // before.
    SetView(ViewEdges{-7, 7, -9.8, 4.2});
    StepWidth = 3;
    ViewHeight = ViewYO - ViewYU;
    int w = Pb_PaintBox1->width() - 66 - cox;
    if (s1024x768) w = Pb_PaintBox1->width() - 80 - cox;
    if (s1152) w = Pb_PaintBox1->width() - 86 - cox;
    Pan_Trigon->setGeometry(cox + 45, r - 3, std::max(w, 0), 40);
    // While Btn_Einblenden is shown, the panel has been put away and a resize must not bring it
    // back. isHidden() asks for the button's own state, which holds even while the window is not
    // on the screen.
    Pan_Trigon->setVisible(showAgain->isHidden());
  }
  if (TangentCotangentMode) {
    SetView(ViewEdges{-7, 7, -9.8, 4.2});
    StepWidth = 3;
    ViewHeight = ViewYO - ViewYU;
  }
  const bool fullWidth = width() == screen.width();
  if (SineCosineGraph) {
    SetView(ViewEdges{-5, 5, -5, 5});
    ViewHeight = ViewYO - ViewYU;
    int w = Pb_PaintBox1->width() - 66 - cox;
    if (s1024x768 || s1152) w = Pb_PaintBox1->width() - 96 - cox;
    Pan_Trigon->setGeometry(cox + 45, s1024x768 ? r - 15 : r - 3, std::max(w, 0), 80);
    // The panel needs the whole screen width; in a narrower window it is hidden and comes back
    // when the window is full width again.
    if (!fullWidth) {
      Pan_Trigon->hide();
    } else if (showAgain->isHidden()) {
      Pan_Trigon->show();
    }
  }

  // The row table does not list every screen (at 1920 x 1080 its row lies below the window): a panel
  // that would reach past the drawing is moved up into it.
  if (ConeSectionGraph || PyramidSectionGraph || SineCosineGraph) {
    const int bottom = Pb_PaintBox1->mapTo(this, QPoint(0, Pb_PaintBox1->height())).y();
    if (Pan_Trigon->geometry().bottom() >= bottom)
      Pan_Trigon->move(Pan_Trigon->x(), std::max(bottom - Pan_Trigon->height() - 4, 0));
  }

  // 11, 12: floating panels
  if (DemoActive) {
    for (QWidget* panel : OpenPanels()) {
      PlacePanel(panel, QPoint(width() - panel->width() + 10, ScrollBarBaseTop() - panel->height() + 70));
      ShowForm(panel, 0);
    }
  }
  // Comes after the view height step above, which still has to see the old value of the flag.
  SimulationActive = FunctionCourseDemo;
  if (FunctionCourseDemo) {
    if (QWidget* moving = PanelForm(kMovingPointPanel.windowClass)) {
      for (const char* name : {"Btn_SimuStop", "Btn_SimEnde"}) {
        if (auto* button = moving->findChild<QWidget*>(name)) button->setEnabled(true);
      }
    }
  }

  // 13 to 15
  if (LawOfGreatNumbersMode) {
    SetView(ViewEdges{0, 500, -1, 1});
    // A band 60 pixels high that ends where the horizontal bar's lowest place begins.
    Pan_Bedien->setGeometry(0, ScrollBarBaseTop() - 60, Pb_PaintBox1->width() + 1, 60);
    Pan_Bedien->findChild<QLabel*>("Lbl_Ereignis")->setText(IntegerText(ScrollBar100->value()));
    Pan_Bedien->findChild<QLabel*>("Lbl_SW")->setText(IntegerText(ScrollBar200->value()));
    if (!fullWidth) {
      Pan_Bedien->hide();
    } else if (showAgain->isHidden()) {
      Pan_Bedien->show();
    }
  }
  if (HypothesisTestGraph) SetView(ViewEdges{0, 1, -100, 100});
  // The range typed in the integrals window replaces the left and right edge when both texts are
  // numbers and ascend. "-2" and "5" are taken; "5" and "-2", or a blank field, leave the view as
  // it is.
  if (IntegralGraph && TopicFormExists(kIntegralsWindow.windowClass) && !DemonstrationRunning()) {
    const std::optional<double> from = NumberFromText(TopicText(kIntegralsWindow.windowClass, "Ed_Darst_Von"));
    const std::optional<double> to = NumberFromText(TopicText(kIntegralsWindow.windowClass, "Ed_Darst_Bis"));
    if (from && to && *from < *to) {
      ViewXL = *from;
      ViewXR = *to;
    }
  }

  // 16, 17: scales
  DrawWidth = std::max(DrawWidth, 1);
  // The edges and the size are both final for unequal scaling now; the scales below are computed
  // from a size of at least one pixel.
  DrawHeight = std::max(DrawHeight, 1);
  ComputeScales();
  if (EqualScaling) {
    int w = DrawWidth;
    if (FixedDrawingSize && w800) w = 800 - coy;
    if (FixedDrawingSize && w1024) w = 1000 - coy;
    // Equal scaling takes the vertical offset off once more: with a fixed 800 and an offset of 20,
    // first 780 and then 760. Other sizes are then cut so that the scale values and the bar still
    // fit.
    DrawWidth = std::max(w - coy, 1);
    if (!DrawingSizeFixedByScreen()) DrawWidth = FittingEqualDrawWidth(DrawWidth);
    DrawHeight = DrawWidth;
    // The size has changed since the first call, and scales that do not match it would draw the
    // curves beside their grid.
    ComputeScales();
  }

  // 18: layers at the screen's size
  LayerWidth = screen.width();
  // From here on the layer size is the screen's, no longer the paint box's, so the layers are
  // large enough for a window of any size on that screen.
  LayerHeight = screen.height();
  SizeLayersForScreen(LayerWidth, LayerHeight, GraphBackColor);

  // 19 to 21: construction points and the first picture
  if (ConstructionPointsPending &&
      (ConeSectionGraph || PyramidSectionGraph || TriangleGraph || TopicGraphMode)) {
    if (GraphSteps().PlaceConstructionPoints) GraphSteps().PlaceConstructionPoints();
    // The points are placed once per opening, after the scales are known. Later resizes leave them
    // where they are in the world.
    ConstructionPointsPending = 0;
  }
  const bool vectorPicture =
      LinearCombinationMode || StraightLinesVectorsMode || TangentCotangentMode || LineSlopeMode;
  if (LinearCombinationMode && GraphSteps().VectorPicture) GraphSteps().VectorPicture();
  if ((StraightLinesVectorsMode || TangentCotangentMode || LineSlopeMode) && GraphSteps().VectorPicture) {
    GraphSteps().VectorPicture();
  }
  // The vector topics have drawn their own picture just above; the general painter would draw over
  // it.
  if (!vectorPicture) RepaintGraph();
  if (TangentSecantMode && GraphSteps().ScrPunkteChange) GraphSteps().ScrPunkteChange();
  // Repeated after the picture, because drawing can change PanelScaleValuesBottom and with it the
  // place of the horizontal bar.
  PlaceScrollBars();
}

// For painters that want an intermediate picture on the screen. repaint() draws at once, whereas
// update() would wait for the event loop, which a running painter does not reach. The canvases are
// ended first, so that no painter is open on the surface.
void ShowPaintBoxSurfaceNow() {
  if (!Form2 || !Form2->Pb_PaintBox1 || !Form2->isVisible()) return;
  EndGraphCanvases();  // the paint box draws the surface
  Form2->Pb_PaintBox1->repaint();
}

void TForm2::FormPaint() {
  // The paint box normally starts 24 rows below the vertical offset, which makes this shift 4;
  // where FormCreate set its top to 59 the difference is larger or smaller accordingly.
  ShowCompositeOnSurface(Pb_PaintBox1->y() - 20 - CompositeOffsetY);
  Pb_PaintBox1->update();
}

void TForm2::FormActivate() {
  ImagePlacementPending = 0;
  // All zeros mean that no moving parts are drawn, so the step that follows draws them for the
  // present angle without first removing old ones.
  TrigPanelValues = {};
  if (SineCosineGraph && GraphSteps().Scroll1Change) GraphSteps().Scroll1Change();
}

// Does the first layout and drawing of an opening. The flag is taken back after FormResize, so a
// second call does nothing until FormCreate has armed it again.
void TForm2::FormCanResize() {
  if (!FirstResizePending) return;
  FormResize();
  FirstResizePending = 0;
}

// Qt sends a show event each time a hidden window comes back; shown_ limits the set-up to the
// first one.
void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  // Set before the two calls, so that a resize event arriving from now on is answered by
  // FormResize.
  shown_ = true;
  FormShow();
  FormCanResize();
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (shown_) FormResize();
}

void TForm2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The change is reported for gaining and for losing the focus; the second test leaves just the
  // gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// ---- Painting --------------------------------------------------------------------------------------

void TForm2::RepaintGraph() {
  // A painter may let events run, and these can ask for another repaint. Such requests are noted
  // and merged: three of them during one pass lead to a single further pass.
  if (paintDepth_ > 0) {  // no paint runs inside another: it is done once the running one returns
    repaintPending_ = true;
    return;
  }
  ++paintDepth_;
  do {
    repaintPending_ = false;
    ++repaintCount_;
    const std::function<void()> painter =  // a copy: the painter may re-register itself
        ParametricTerms ? GraphSteps().PaintParametricGraph : GraphSteps().PaintContent;
    if (painter) {
      painter();
    } else {
      // Without a registered painter the curve box still has to be placed, since scroll bars and
      // PaintBox2Rect depend on it.
      PlaceCurveBox();  // a painter places the curve box with its frame
      ComposeAndPresent();
    }
  } while (repaintPending_ && !closeAfterPaint_);
  repaintPending_ = false;
  --paintDepth_;
  Pb_PaintBox1->update();
  // A close asked for during painting was refused in closeEvent. The depth is 0 again at this
  // point, so the second attempt goes through to FormClose.
  if (closeAfterPaint_) {
    closeAfterPaint_ = false;
    close();
  }
}

void TForm2::ComposeAndPresent() {
  // Both rectangles are read afresh, as the painter may have moved the boxes since they were last
  // copied.
  PaintBox1Rect = Pb_PaintBox1->geometry();
  PaintBox2Rect = Pb_PaintBox2->geometry();
  Scr_ZyklBewegungChangeChange(this);
}

void TForm2::PlaceCurveBox() {
  // The 45 columns on the left hold the y scale values. The move also triggers CurveBoxWatcher, so
  // the scroll bars follow without a call here.
  Pb_PaintBox2->setGeometry(CompositeOffsetX + 45, Pb_PaintBox1->y() + 5, DrawWidth, DrawHeight);
  PaintBox1Rect = Pb_PaintBox1->geometry();
  PaintBox2Rect = Pb_PaintBox2->geometry();
}

// ---- View commands ---------------------------------------------------------------------------------

void TForm2::Sp_Btn_Zoom_GroesserClick() {
  // Zooms in, despite the name. The commands are enabled first, and the outcome then switches off
  // the ones that have reached their limit.
  SetItemEnabled({"Sp_Btn_Zoom_Ursprung", "M_Zoom_Ursprung", "Sp_Btn_Zoom_Kleiner", "M_Zoom_Kleiner"}, true);
  const ZoomOutcome outcome = ZoomIn();
  // When the view cannot be zoomed from its present state, the held demonstration point is let go
  // and the view is reset instead; the reset does its own repaint.
  if (outcome.needsReset) {
    GrabbedDemoPoint = 0;
    Sp_Btn_Zoom_UrsprungClick();
    return;
  }
  // An outcome without a value leaves the command as it is, which differs from a value of false.
  if (outcome.zoomOutEnabled)
    SetItemEnabled({"Sp_Btn_Zoom_Groesser", "M_Zoom_Groesser"}, *outcome.zoomOutEnabled);
  if (outcome.zoomInEnabled)
    SetItemEnabled({"Sp_Btn_Zoom_Kleiner", "M_Zoom_Kleiner"}, *outcome.zoomInEnabled);
  UpdateResetViewState();
  if (outcome.repaint) RepaintGraph();
  if (TangentSecantMode && GraphSteps().ScrPunkteChange) GraphSteps().ScrPunkteChange();
}

// The counterpart that zooms out. It repaints without asking the outcome, and its limits are
// applied after the general enabling, so they win.
void TForm2::Sp_Btn_Zoom_KleinerClick() {
  const ZoomOutcome outcome = ZoomOut();
  if (outcome.needsReset) {
    GrabbedDemoPoint = 0;
    Sp_Btn_Zoom_UrsprungClick();
    return;
  }
  SetItemEnabled({"Sp_Btn_Zoom_Ursprung", "Sp_Btn_Zoom_Groesser"}, true);
  if (outcome.zoomInEnabled)
    SetItemEnabled({"Sp_Btn_Zoom_Kleiner", "M_Zoom_Kleiner"}, *outcome.zoomInEnabled);
  if (outcome.zoomOutEnabled) SetItemEnabled({"Sp_Btn_Zoom_Groesser"}, *outcome.zoomOutEnabled);
  UpdateResetViewState();
  RepaintGraph();
}

void TForm2::Sp_Btn_Zoom_UrsprungClick() {
  SetItemEnabled({"Sp_Btn_Zoom_Ursprung", "M_Zoom_Ursprung"}, false);
  SetItemEnabled({"Sp_Btn_Zoom_Groesser", "Sp_Btn_Zoom_Kleiner", "M_Zoom_Kleiner"}, true);
  // Needed before the input is filled: it gives LayerWidth and LayerHeight back their paint-box
  // size after FormResize has set them to the screen's.
  LayOutFrame();
  ViewResetInput input;
  input.equalScaling = EqualScaling;
  input.scalingType = ScalingType;
  input.layerWidth = LayerWidth;
  input.layerHeight = LayerHeight;
  input.compositeOffsetY = CompositeOffsetY;
  input.screen = CurrentScreenSize();
  // Kept from before the reset, because fitting can change the drawing size even when the edges
  // stay the same.
  const QSize drawingBefore(DrawWidth, DrawHeight);
  bool changed = ResetView(input, [] { ApplyResetViewRows(EqualScaling); });
  // Repeats the fitting of FormResize; the drawing would otherwise reach under the horizontal bar
  // after a reset.
  if (EqualScaling && !DrawingSizeFixedByScreen()) {
    DrawWidth = DrawHeight = FittingEqualDrawWidth(DrawWidth);
    ComputeScales();
    changed = changed || QSize(DrawWidth, DrawHeight) != drawingBefore;
  }
  if (changed) RepaintGraph();
  if (TangentSecantMode && GraphSteps().ScrPunkteChange) GraphSteps().ScrPunkteChange();
}

// The topics that keep their view fixed, and the demonstrations that do.
bool TForm2::ScrollLockedNow() const {
  return ScrollingLocked(SineCosineGraph || LawOfGreatNumbersMode || HypothesisTestGraph || TangentCotangentMode,
                         DemoNumber);
}

// The bar springs back to 0 after each step, and setValue(0) calls this method again. That second
// call ends at the test for position 0, so one click scrolls once. In a locked topic the bar is
// just put back.
void TForm2::Scb_ScrollBar_VerChange() {
  const bool locked = ScrollLockedNow();
  const int position = Scb_ScrollBar_Ver->value();
  if (locked) {
    Scb_ScrollBar_Ver->setValue(0);
    return;
  }
  if (position == 0) return;
  if (ScrollVertical(position)) {
    // The copy has to follow the new top edge before the painter runs.
    ViewYOCopy = ViewYO;
    RepaintGraph();
  }
  Scb_ScrollBar_Ver->setValue(0);
  UpdateResetViewState();
  if (TangentSecantMode && GraphSteps().ScrPunkteChange) GraphSteps().ScrPunkteChange();
}

void TForm2::Scb_ScrollBar_HorChange() {
  const bool locked = ScrollLockedNow();
  const int position = Scb_ScrollBar_Hor->value();
  if (locked) {
    Scb_ScrollBar_Hor->setValue(0);
    return;
  }
  if (position == 0) return;
  // A horizontal step does not change the top edge, so there is no copy to renew here.
  if (ScrollHorizontal(position)) RepaintGraph();
  Scb_ScrollBar_Hor->setValue(0);
  UpdateResetViewState();
}

void TForm2::FormKeyDown(int key) {
  if (key == Qt::Key_F1) {
    if (GraphSteps().Help) GraphSteps().Help();
  } else if (key == Qt::Key_Escape) {
    // Returns right away, since the window may be closed by now and the state update below must
    // not touch its controls.
    close();
    return;
  } else if (const auto scroll = ScrollKeyFor(key)) {
    (scroll->vertical ? Scb_ScrollBar_Ver : Scb_ScrollBar_Hor)->setValue(scroll->position);
  }
  // The help step may run other windows, so Form2 is tested again before the commands are updated.
  if (Form2) UpdateResetViewState();
}

void TForm2::UpdateResetViewState() {
  // Without a value the command keeps its state, for example the one set by the zoom handlers.
  if (const auto enabled = ResetViewEnabled(DemoNumber)) {
    SetItemEnabled({"M_Zoom_Ursprung", "Sp_Btn_Zoom_Ursprung"}, *enabled);
  }
}

void TForm2::M_MausZoomClick() {
  QAction* item = Item("M_MausZoom");
  // Qt switches a checkable action before it sends triggered, so isChecked() already gives the new
  // state.
  SetMouseZoomExact(item->isChecked());
}

// Sees the events of the window and of its children other than menus before they do, which lets
// the window act on its keys whichever control has the focus.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bsSkinMainMenuBar1 && event->type() == QEvent::Enter) {
    // EqualScaling can change while the window is open; the caption is brought up to date when the
    // pointer reaches the bar, before the menu can be opened.
    SetCaption("M_Aufloes", EqualScaling ? "Non-linear scaling" : "Linear scaling");
  }
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) &&
      (watched == Button("Btn_Text") || watched == Button("SpeedButton2")))
    RunGraphCommand("Btn_TextMouseMove", watched);
  // Qt first asks with ShortcutOverride whether the key is wanted and then sends KeyPress.
  // Accepting the first keeps shortcuts from taking the key; the command runs for the second
  // alone, so one press acts once.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys with a modifier pass on to the menus: F1 alone opens the help, while Shift+F1 reaches
    // "Hide selected object". The keypad flag is let through, as it marks where the key lies and
    // not a combination.
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (PreviewedKey(key->key())) {
        // a held Escape closes this window only, not the ones that take the focus after it
        if (event->type() == QEvent::KeyPress && !IsRepeatedEscape(key)) FormKeyDown(key->key());
        event->accept();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Closing ---------------------------------------------------------------------------------------

void TForm2::Beenden1Click() { close(); }
void TForm2::Sp_Btn_SchliessenClick() { close(); }
void TForm2::SpeedButton9Click() { close(); }

// Refuses the close in two cases: while a painter runs, because its window must not vanish under
// it, and when FormClose says no. In the first case RepaintGraph closes the window afterwards.
void TForm2::closeEvent(QCloseEvent* event) {
  if (paintDepth_ > 0) {
    // the painter returns first; RepaintGraph closes the window then
    closeAfterPaint_ = true;
    // Asks a long painter to end early; without this the close would wait until the picture is
    // complete.
    if (GraphSteps().StopPainting) GraphSteps().StopPainting();
    event->ignore();
    return;
  }
  if (!FormClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

// Returns false when the window has to stay open. The question comes before any state is changed,
// so after a refusal the window goes on with its objects and modes untouched.
bool TForm2::FormClose() {
  const int objectCount = GraphSteps().ObjectCount ? GraphSteps().ObjectCount() : 0;
  if (objectCount > 0 && ObjectsChanged) {
    const int answer = AskCatalogMessage(225, {}, MsgInformation, MbYes | MbNo);
    if (answer != MrYes && answer != MrNo) return false;  // the box left without an answer
    if (answer == MrYes) {
      // A missing save step counts as not saved, as does a failed one. The objects are then not
      // thrown away.
      const bool saved = GraphSteps().SaveObjectFile ? GraphSteps().SaveObjectFile() : false;
      if (!saved) return false;  // the objects stay with the open window
      ObjectsChanged = 0;
    }
  }
  // Cleared before the panels are released, so that nothing run from there still takes a
  // demonstration to be active.
  TangentSecantMode = DemoActive = DemoNumber = DemoMouseDriven = 0;
  if (GraphSteps().ClearAllObjects) GraphSteps().ClearAllObjects();
  if (GraphSteps().MouseUnitClose) GraphSteps().MouseUnitClose();
  ReleasePanels([](const QString& cls) {
    // Just the panel of the upper and lower sums hands something back, and that needs its topic
    // window to be open still.
    if (cls != kUpperLowerSumsPanel.windowClass || !TopicFormExists(kUpperLowerSumsWindow.windowClass)) return;
    if (auto* count = TopicControl<QLineEdit>(kUpperLowerSumsWindow.windowClass, "Ed_Anzahl"))
      count->setText(IntegerText(SumsStripCount));
    // After the strip count has been written into the field, the click makes the topic window
    // compute with it at once. The order matters: the button's handler has to find the new number.
    if (auto* compute = TopicControl<QAbstractButton>(kUpperLowerSumsWindow.windowClass, "Btn_Berechnen")) compute->click();
  });
  // An example may have switched the text on; the next graph starts without it. This reads
  // ExampleRunning, so it has to stand before the line that clears it.
  if (ExampleRunning) ShowGraphText = 0;
  ExampleRunning = ExampleFileIndex = ExampleAxesOverride = 0;
  FreeTextLayers();
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  return true;
}

}  // namespace kv
