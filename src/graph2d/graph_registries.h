// The tables through which the graph window serves its topics without knowing them: which topic
// windows are open, the first views, the floating panels, the fixed drawing sizes, the example object
// files, and the steps of later modules (painters, object store) that the window calls.
#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <functional>

class QPainter;

#include "core/picture_dialog.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/view_transform.h"

namespace kv {

// ---- Topic windows ---------------------------------------------------------------------------------

// The topic windows whose existence the creation step tests.
struct OpenerRow {
  QString windowClass;  // TForm20
  QString caption;      // "Functions in parametric and polar form"
  QString use;          // what the creation step takes from it
};
const QList<OpenerRow>& OpenerTable();
// The classes of the table whose windows are open now, in table order.
QStringList OpenTopicForms();

// ---- Demonstrations --------------------------------------------------------------------------------

// Whether the demonstration painter draws demonstration `number` (1 to 75); it sets the numbers it
// draws. A window's command that starts a demonstration stays disabled while it is not available.
bool DemonstrationAvailable(int number);
void SetDemonstrationAvailable(int number, bool available);

// ---- Screen-dependent sizes ------------------------------------------------------------------------

// Demonstrations drawn at a fixed size, and those with the operation-form button.
bool InFixedSizeSet(int demoNumber);
bool InOperationFormSet(int demoNumber);

// What the composite offsets depend on.
struct OffsetInput {
  QSize screen;
  int demoNumber = 0;
  bool equalScaling = false;
  bool fixedDrawingSize = false;
  bool tangentSecant = false, lawOfGreatNumbers = false, constructionWithAuxLines = false;
  bool sineCosine = false, sectionGraph = false;  // cone or pyramid section
  bool vectorTopic =
      false;  // tangent - cotangent, line slope, straight lines and vectors, linear combination
  bool hypothesisTest = false;
};
// CompositeOffsetX, CompositeOffsetY.
QPoint CompositeOffsets(const OffsetInput& input);

// The factor k of the panel row r = Round(k x DrawWidth / 20 + 1).
int PanelRowFactor(QSize screen);
int PanelRowTop(QSize screen, int drawWidth);

// ---- First views -----------------------------------------------------------------------------------

// A row of the first-view table: when `applies` holds, `view` (given whether equal scaling is on and
// the view so far) gives the new edges. Rows are tested in order; a later match overrides.
struct FirstViewRow {
  QString name;
  std::function<bool()> applies;
  std::function<ViewEdges(bool equal, const ViewEdges& current)> view;
};
// The built-in rows, then those added.
const QList<FirstViewRow>& FirstViewRows();
void AddFirstViewRow(FirstViewRow row);
// The base view passed through every row.
ViewEdges FirstView(const ViewEdges& base, bool equal);

// The fixed views of single topics that the reset to the default view applies after the settings view
// (same row form; `current` is the view so far).
const QList<FirstViewRow>& ResetViewRows();
void AddResetViewRow(FirstViewRow row);
// Runs the reset rows on the current view edges.
void ApplyResetViewRows(bool equal);

// ---- Commands --------------------------------------------------------------------------------------

// The handlers behind the graph window's menu items and buttons, by handler name ("Button8Click");
// the sender is the item or button. Modules of the object editing, files and legends register theirs.
using GraphCommand = std::function<void(QObject* sender)>;
void RegisterGraphCommand(const QString& handler, GraphCommand run);
// The same with a test of whether the command can run now (say, whether the dialog it opens exists);
// the window disables its items and buttons while the test fails.
void RegisterGraphCommand(const QString& handler, GraphCommand run, std::function<bool()> available);
bool GraphCommandRegistered(const QString& handler);
// Registered and, where it has a test, passing it.
bool GraphCommandAvailable(const QString& handler);
// Runs the handler; an unregistered one does nothing.
void RunGraphCommand(const QString& handler, QObject* sender);

// ---- Floating panels -------------------------------------------------------------------------------

enum class PanelGroup : quint8 { Mode, Demonstration };

struct PanelRow {
  PanelGroup group = PanelGroup::Demonstration;
  quint8 demoNumber = 0;  // the demonstration's number; 0 for mode rows
  QString windowClass;
  QString caption;
  std::function<bool()> condition;  // mode rows: when the panel is needed
};
// The 78 panels: the mode rows, then the demonstration rows, in the order the show step tests them.
const QList<PanelRow>& PanelTable();
const PanelRow* FindPanelRow(const QString& windowClass);

// A panel module registers how its window is created (CreateFormOnce on its variable) and found.
struct PanelWindow {
  std::function<void()> create;
  FormLookup current;
};
void RegisterPanelWindow(const QString& windowClass, PanelWindow window);
template <class T>
void RegisterPanelWindow(const QString& windowClass, QPointer<T>& variable);
void UnregisterPanelWindow(const QString& windowClass);
// True once a panel module registered the class (whether or not its window is open).
bool PanelWindowRegistered(const QString& windowClass);
// The open panel of that class, or null.
QWidget* PanelForm(const QString& windowClass);

// Makes a newly created panel a tool window of the graph window (when one is open): the graph window is
// shown modally, and Qt blocks every window that is not one of its own.
void AdoptPanelWindow(QWidget* panel);
// Moves a floating window of the graph window to `at` (in the graph window's coordinates), shifted as
// little as needed to lie whole on the screen.
void PlacePanel(QWidget* panel, QPoint at);

// The rows whose panel the show step creates now (the object toolbox with ConstructionMode, the rest
// only with DemoActive).
QStringList PanelsWanted();
// Creates the wanted panels that are registered and not open; returns the classes created.
QStringList CreateWantedPanels();
// The open panels in table order (the object toolbox first).
QList<QWidget*> OpenPanels();
// Releases every open panel; `released` runs after each release with its class name.
void ReleasePanels(const std::function<void(const QString&)>& released = {});

// ---- Example object files --------------------------------------------------------------------------

struct ExampleFileRow {
  quint8 index;
  QString file;  // relative to ProgramDir
  QString name;  // LoadedObjectFile
  bool withAuxLines;
};
const QList<ExampleFileRow>& ExampleFiles();
const ExampleFileRow* FindExampleFile(int index);
// "Construction with objects [name]" or "Construction with objects and auxiliary lines [name]".
QString ExampleCaption(const ExampleFileRow& row);

// ---- File dialogs ----------------------------------------------------------------------------------

// The file dialogs of the graph window's picture and object file commands.
const QList<FileDialogRow>& GraphFileDialogs();
const FileDialogRow* FindGraphFileDialog(const QString& name);

// ---- Steps of later modules ------------------------------------------------------------------------

// Steps the window calls; each may be empty (then the window does what is said).
struct GraphWindowSteps {
  std::function<void()> PaintContent;          // content painter; empty: the layers are only composed
  std::function<void()> PaintParametricGraph;  // painter of parametric and polar terms
  std::function<void()> RedrawObjects;         // redraws ObjectLayer during a composition
  std::function<void()> PaintLegend;           // writes the legend into LegendLayer
  std::function<int()> ObjectCount;            // keys in ObjectList; empty: 0
  std::function<void()> ClearAllObjects;       // empties the 2D object store
  // ClearAllObjects(ResetCommands): with true also the undo point, the empty-store command state
  // and the picture; empty: the store alone through ClearAllObjects.
  std::function<void(bool resetCommands)> ClearAllObjectsWith;
  std::function<void()> MouseUnitClose;  // the mouse handling's close hook
  std::function<bool()> SaveObjectFile;        // "Save object file": true when saved; empty: false
  std::function<void(int)> UpdateObjectCommands;
  std::function<void()> LoadExampleObjectFile;
  std::function<bool(const QString&)> LoadObjectFile;  // true when read without error
  std::function<bool(const QString&)> LoadObjectFileOrReport;  // as LoadObjectFile; a failure shows its message
  std::function<void()> PlaceConstructionPoints;
  std::function<void()> VectorPicture;       // the vector topics' "draw" handler
  std::function<void()> ScrPunkteChange;     // tangent - secant points
  std::function<void()> Scroll1Change;       // sine - cosine values
  std::function<void()> Help;                // the help command
  std::function<void()> StopPainting;        // asks a running painter or animation to stop
  std::function<void()> UpdateGraphCaption;  // sets the caption for the topic
  std::function<void()> UpdateGripScreenCoords;  // the grips' pixel positions from their world positions
  std::function<void()> EndMeasuring;  // ends measuring with the mouse, its menu caption included
  std::function<void()> DrawPickers;  // demonstration point markers and object pickers on ObjectLayer
  // The mouse on the paint box, in Pb_PaintBox1's pixels; the button is a Qt::MouseButton.
  std::function<void(int button, int x, int y)> Pb_PaintBox1MouseDown;
  std::function<void(int x, int y)> Pb_PaintBox1MouseMove;
  std::function<void(int button, int x, int y)> Pb_PaintBox1MouseUp;
  // The curves of the demonstrations 22, 23, 24 and 65, drawn onto ObjectLayer after the demonstration.
  std::function<void()> DrawCycloid, DrawHypocycloid, DrawEpicycloid, DrawStarCurve;
  // Drawn over the shown picture at every paint of Pb_PaintBox1 (the section topics' cutting line),
  // with the painter at the box's (0, 0).
  std::function<void(QPainter&)> PaintBoxOverlay;
};
GraphWindowSteps& GraphSteps();

template <class T>
void RegisterPanelWindow(const QString& windowClass, QPointer<T>& variable) {
  RegisterPanelWindow(windowClass,
                      PanelWindow{[&variable] {
                                    if (variable) return;
                                    CreateFormOnce(variable);
                                    AdoptPanelWindow(variable);
                                  },
                                  [&variable]() -> QWidget* { return variable.data(); }});
}

}  // namespace kv
