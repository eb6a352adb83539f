#include "graph2d/content_painter.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QToolButton>
#include <algorithm>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_icons.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/busy_cursor.h"
#include "platform/fonts.h"
#include "platform/key_state.h"

namespace kv {

double PlotStep = 1;
quint8 TangentExampleRunning = 0;

namespace {

// ---- Sections --------------------------------------------------------------------------------------

QList<PainterSection>& Sections() {
  static QList<PainterSection> sections = [] {
    QList<PainterSection> rows;
    PainterSection walk;
    walk.order = kTermWalkOrder;
    walk.name = QStringLiteral("TermWalk");
    walk.outcome = SectionOutcome::Continues;
    walk.run = [](PaintCall& call) { WalkTerm(call); };
    rows.append(walk);
    return rows;
  }();
  [[maybe_unused]] static const bool enrolled = EnrolTable(sections);
  return sections;
}

// ---- Escape ----------------------------------------------------------------------------------------

ContentEscapePoll& Poll() {
  static ContentEscapePoll poll;
  [[maybe_unused]] static const bool enrolled = EnrolTable(poll);
  return poll;
}

// Escape presses since the running pass began; one made before it never ends it.
EscapeWatch& ContentPassEscapes() {
  static EscapeWatch watch;
  return watch;
}

// ---- One call --------------------------------------------------------------------------------------

int paintDepth = 0;
bool repaintPending = false;

// The first pass leaves two clears to the steps that replace those pixels: ContentLayer is cleared where
// the presentation ANDs into it, and SavedLayer's curve box where the change step composes into it.
// Nothing reads either before; a pass that does not get there clears them itself.
bool contentClearPending = false;
bool savedClearPending = false;
QRect savedKept;  // the part of SavedLayer not cleared yet

void ClearPendingLayers() {
  if (contentClearPending || savedClearPending) EndGraphCanvases();
  if (contentClearPending) ClearLayer(ContentLayer, GraphBackColor);
  if (savedClearPending) ClearLayer(SavedLayer, GraphBackColor);
  contentClearPending = savedClearPending = false;
}

[[maybe_unused]] const bool contentPainterResetRegistered = RegisterStateReset([] {
  PlotStep = 1;
  TangentExampleRunning = 0;
});

QObject* PaintBox2Sender() { return Form2 ? Form2->Pb_PaintBox2 : nullptr; }

void SetGraphFont(Canvas& canvas) {
  canvas.Font = GraphFont();
  canvas.FontColor = GraphFontColor;
  canvas.Pen.Color = GraphGridPenColor;
  canvas.Pen.Mode = PenMode::Copy;
  canvas.Pen.Style = static_cast<GdiPenStyle>(std::min<int>(GraphGridPenStyle, 3));
}

// The Options item and the settings button locked, showing the locked picture.
void LockOptions() {
  if (!Form2) return;
  const QIcon locked = GraphImageListIcon(1);
  if (QAction* item = Form2->Item(QStringLiteral("Optionen1"))) {
    item->setEnabled(false);
    item->setIcon(locked);
  }
  if (QToolButton* button = Form2->Button(QStringLiteral("Sp_Btn_Einstellungen"))) {
    button->setEnabled(false);
    button->setIcon(locked);
  }
}

enum class PassEnd { Finished, SectionEnded, Left };

// A pass up to the end of the term loop.
PassEnd RunPass(PaintCall& call, BusyCursor& cursor) {
  ContentPassEscapes() = EscapeWatch();
  // AuxLayer is cleared by the frame, together with the frame's copy into it; here when no frame is drawn.
  const TColor background = GraphBackColor;
  bool auxCleared = call.pass != 0;
  const auto clearAux = qScopeGuard([&auxCleared, background] {
    if (!auxCleared) ClearLayer(AuxLayer, background);
  });
  // SavedLayer's curve box is composed anew by the change step at the end, unless a demonstration draws on it.
  const bool savedComposed = call.pass == 0 && !DemoActive && !TangentSecantMode && TopicGraphMode && FunctionPlotMode;
  if (call.pass == 0) {
    EndGraphCanvases();
    for (QImage* layer : {&CompositeLayer, &ObjectLayer}) ClearLayer(*layer, GraphBackColor);
    if (!savedComposed) ClearLayer(SavedLayer, GraphBackColor);
    contentClearPending = true;
    savedClearPending = savedComposed;
    savedKept = QRect(QPoint(0, 0), LayerSize(SavedLayer));
    // The frame is shown on the paint box some rows down; the rows above it keep no old curve.
    QImage band(std::max(PaintBoxSurface.width(), 1), std::max(CompositeTopOnSurface(), 1), kLayerFormat);
    ClearLayer(band, GraphBackColor);
    CopyLayer(PaintBoxSurface, QPoint(0, 0), band, QPoint(0, 0), band.size());
  }
  if (TermWalkHooks().BeforeTerms) TermWalkHooks().BeforeTerms(call);
  FormulaError = false;
  CopyDisplaySwitches();
  cursor.Set(Qt::WaitCursor);
  call.basePlotStep = BasePlotStep();
  PlotStep = call.basePlotStep;
  call.termCount = FunctionTermsHandedOver ? int(FunctionTerms.size()) : 1;
  ComputeContentOrigin();
  for (Canvas* canvas : {&CompositeCanvas(), &SavedLayerCanvas(), &PaintBox1Canvas(), &PaintBox2Canvas()})
    SetGraphFont(*canvas);
  WorldWidth = ViewXR - ViewXL;
  WorldHeight = ViewYO - ViewYU;
  GraphAxisColor = SectionAxisColor;

  // The frame is shown on the paint box before the axes and the curves are drawn over it. Before the axes,
  // the frame's copy into AuxLayer comes in the same pass: the axes draw on the paint box only.
  bool shown = false;
  // The slow pass draws its frame over the finished picture: the screen keeps that picture until the
  // moving point shows.
  auto show = [&shown, background, slowPass = call.pass != 0](bool withAux) {
    if (shown || slowPass) return;
    EndGraphCanvases();
    if (withAux) {
      ShowCompositeOnSurfaceWithAux(CompositeTopOnSurface(), background, QPoint(0, 4), PaintBox1Rect.size());
    } else {
      ShowCompositeOnSurface(CompositeTopOnSurface());
    }
    shown = true;
  };
  const bool firstPass = call.pass == 0;
  PaintScaleFrame(
      [&show, firstPass] {
        show(firstPass && &AxisCanvas() == &PaintBox1Canvas());
        DrawCoordinateAxes();
      },
      firstPass ? std::optional<TColor>(background) : std::nullopt);
  auxCleared = true;
  show(false);
  if (savedComposed) {
    // The curve box is placed now.
    savedKept = QRect(QPoint(0, 0), PaintBox2Rect.size());
    EndGraphCanvases();
    ClearLayerOutside(SavedLayer, background, savedKept);
  }

  const QList<PainterSection> sections = Sections();  // a section may add rows while it runs
  const SurfaceTextsKept textsKept(background);  // the figures' labels stand on their own cells
  for (call.term = 0; call.term < call.termCount; ++call.term) {
    if (!TermLoopHead(call)) {
      call.escaped = true;
      break;
    }
    for (const PainterSection& section : sections) {
      if (section.condition && !section.condition(call)) continue;
      if (section.run) section.run(call);
      if (call.leaveNow) return PassEnd::Left;
      if (section.outcome == SectionOutcome::Ends) {
        if (section.standardEnding) StandardSectionEnding();
        return PassEnd::SectionEnded;
      }
      if (call.endCall) return PassEnd::SectionEnded;
    }
  }
  if (TermWalkHooks().AfterTerms) TermWalkHooks().AfterTerms(call);
  return PassEnd::Finished;
}

// The finishing steps of a pass that no section ended.
void FinishPass(PaintCall& call, BusyCursor& cursor) {
  cursor.Set(Qt::ArrowCursor);
  if (TermWalkHooks().FreeLists) TermWalkHooks().FreeLists(call);
  if (IntegralGraph) DrawCoordinateAxes();
  if (AxesInFront) DrawCoordinateAxes();
  PresentLayers(call.pass == 0, contentClearPending);
  contentClearPending = false;
  EndGraphCanvases();
  // Only the change step below composes the whole curve box into SavedLayer.
  const bool composesSaved = !TangentSecantMode && TopicGraphMode && FunctionPlotMode &&
                             QRect(QPoint(0, 0), PaintBox2Rect.size()) == savedKept;
  if (!composesSaved) ClearPendingLayers();
  if (TangentSecantMode && GraphSteps().ScrPunkteChange) GraphSteps().ScrPunkteChange();
  if (TopicGraphMode) {
    if (!FunctionPlotMode) {
      CopyLayer(ContentLayer, QPoint(0, 0), PaintBoxSurface, PaintBox2Origin(), ContentLayer.size());
      MausOperation(PaintBox2Sender());
      PresentLayers();
    } else {
      Scr_ZyklBewegungChangeChange(PaintBox2Sender());
      savedClearPending = false;
    }
  } else if (FunctionPlotMode && GraphSteps().ObjectCount && GraphSteps().ObjectCount() > 0) {
    // Curves plotted over a construction (an example with its object file) show its objects too.
    Scr_ZyklBewegungChangeChange(PaintBox2Sender());
  }
}

void EnableSimulationButtons() {
  QWidget* panel = PanelForm(kMovingPointPanel.ClassName());
  if (!panel) return;
  auto set = [panel](const char* name, bool enabled) {
    if (auto* button = panel->findChild<QAbstractButton*>(QString::fromLatin1(name)))
      button->setEnabled(enabled);
  };
  set("Btn_NeuStart", true);
  set("Btn_SimEnde", true);
  set("Btn_SimuStart", false);
  set("Btn_SimuStop", false);
}

void PaintContentOnce() {
  BusyCursor cursor;
  PaintCall call;
  call.passCount = SimulationActive ? 2 : 1;
  for (call.pass = 0; call.pass < call.passCount; ++call.pass) {
    PassEnd end = PassEnd::Finished;
    try {
      end = RunPass(call, cursor);
    } catch (...) {
      end = PassEnd::Finished;  // the pass ends silently; its finishing steps run
    }
    if (end != PassEnd::Finished) {
      EndGraphCanvases();
      ClearPendingLayers();
      return;
    }
    try {
      FinishPass(call, cursor);
    } catch (...) {
    }
    ClearPendingLayers();
  }
  if (SimulationActive) EnableSimulationButtons();
  EndGraphCanvases();
}

}  // namespace

// ---- Registry --------------------------------------------------------------------------------------

void AddPainterSection(PainterSection section) {
  QList<PainterSection>& rows = Sections();
  if (!section.name.isEmpty()) {
    rows.removeIf([&section](const PainterSection& row) { return row.name == section.name; });
  }
  const auto at = std::upper_bound(rows.begin(), rows.end(), section.order,
                                   [](int order, const PainterSection& row) { return order < row.order; });
  rows.insert(at, std::move(section));
}

void RemovePainterSection(const QString& name) {
  if (name == QLatin1String("TermWalk")) return;  // the last row always draws the terms
  Sections().removeIf([&name](const PainterSection& row) { return row.name == name; });
}

const QList<PainterSection>& PainterSections() { return Sections(); }

// ---- Frame -----------------------------------------------------------------------------------------

void PaintContent() {
  if (paintDepth > 0) {
    repaintPending = true;
    return;
  }
  ++paintDepth;
  do {
    repaintPending = false;
    PaintContentOnce();
  } while (repaintPending);
  --paintDepth;
}

bool ContentPainting() { return paintDepth > 0; }
bool ContentRepaintPending() { return repaintPending; }

void CopyDisplaySwitches() {
  const TSectionStyle& style = SectionStyles[ActiveSection];
  ShowAxes2D = style.KoordZeig;
  ShowAxisLabels = style.KoordBeschr;
  ShowGrid = style.RasterZeig;
  ShowScale = style.KoordSkal;
  AxesInFront = style.Koordvorn;
  SectionAxisColor = style.KoordCol;
  AxisTextInside = style.Koordinnen;

  struct Row {
    bool applies;
    int axes, labels, grid, scale, front, inside,
        values;  // -1 leaves the switch
    bool black;
  };
  const bool construction = (ActiveSection == 42 || ActiveSection == 43) && ExampleFileIndex != 0;
  const int tangentInside = TangentExampleRunning ? 0 : 1;
  const Row rows[] = {
      {construction, -1, -1, -1, -1, -1, 0, -1, false},
      {construction && ExampleFileIndex == 2, 1, 1, 0, 1, 0, 1, -1, true},
      {construction && (ExampleFileIndex == 3 || ExampleFileIndex == 6) && ExampleAxesOverride, 0, 0, 0, 0, 0,
       -1, -1, false},
      {TangentCotangentMode || SineCosineGraph, 0, 0, 0, 0, 0, -1, 0, false},
      {LineSlopeMode || StraightLinesVectorsMode, 0, 0, 0, 0, 0, -1, 1, false},
      {TangentSecantMode && ExampleRunning, 1, 1, 0, 1, 0, tangentInside, 1, true},
      {CurrentDemonstrationIs(kDemoInterest), 0, 0, 1, 0, 0, 0, -1, true},
      {CurrentDemonstrationIs(kDemoLogisticI), 0, 0, 0, 0, 0, 0, -1, true},
      {CurrentDemonstrationIs(kDemoLogisticII), 0, 0, 0, 0, 0, 0, -1, true},
      {CurrentDemonstrationIs(kDemoSquareRoots) || CurrentDemonstrationIs(kDemoDecimalFraction), 0, 0, 0, 0, 0, 0, 0, true},
      {CurrentDemonstrationIs(kDemoAdditionSubtraction), 0, 0, 0, 0, 0, 1, 1, true},
      {LinearCombinationMode || StraightLinesVectorsMode, 1, 1, 0, 1, 0, 0, -1, true},
  };
  auto apply = [](quint8& flag, int value) {
    if (value >= 0) flag = quint8(value);
  };
  if (construction) LockOptions();
  for (const Row& row : rows) {
    if (!row.applies) continue;
    apply(ShowAxes2D, row.axes);
    apply(ShowAxisLabels, row.labels);
    apply(ShowGrid, row.grid);
    apply(ShowScale, row.scale);
    apply(AxesInFront, row.front);
    apply(AxisTextInside, row.inside);
    apply(ShowScaleValues, row.values);
    if (row.black) SectionAxisColor = 0;
  }
}

double BasePlotStep() {
  double step = StepWidth;
  if (IntegralGraph) step = CurveDerivativeOrder == 2 ? 0.1 : 0.2;
  if (TopicFormExists(kPiecewiseFunctionsWindow.ClassName())) step = 1.0;
  return step;
}

void ComputeContentOrigin() {
  OriginRule rule;
  rule.equalScaling = EqualScaling;
  rule.sineCosine = SineCosineGraph;
  rule.shiftX = TangentCotangentMode || LineSlopeMode || StraightLinesVectorsMode || LinearCombinationMode;
  ComputeOrigin(rule);
}

void PresentingSequence() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  PresentLayers(true, contentClearPending);
  contentClearPending = false;
  ClearPendingLayers();  // a section's own ending composes next
  EndGraphCanvases();
}

void PresentingEnding(bool axesInFront) {
  // The axis painter places the axes for a frame shown 4 rows down the paint box.
  const int shift = CompositeTopOnSurface() - 4;
  const bool axes = axesInFront && AxesInFront;
  if (axes && (shift == 0 || &AxisCanvas() != &PaintBox1Canvas())) {
    DrawCoordinateAxes();
  } else if (axes) {
    EndGraphCanvases();
    Canvas shifted(&PaintBoxSurface, QPoint(0, shift));
    SetGraphFont(shifted);
    DrawCoordinateAxes(shifted);
  }
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  PresentLayers(false, contentClearPending);
  contentClearPending = false;
  ClearPendingLayers();
  EndGraphCanvases();
}

void StandardSectionEnding() {
  if (AxesInFront) DrawCoordinateAxes();
  PresentingSequence();
  Scr_ZyklBewegungChangeChange(PaintBox2Sender());
}

ContentEscapePoll SetContentEscapePoll(ContentEscapePoll poll) {
  ContentEscapePoll previous = std::move(Poll());
  Poll() = std::move(poll);
  return previous;
}

bool EscapeKeyState() {
  if (Poll()) return Poll()();
  return ContentPassEscapes().Pressed();
}

void InstallContentPainter() {
  WatchKeyState();  // key presses are seen from now on
  GraphSteps().PaintContent = [] { PaintContent(); };
  std::function<void()> previous = GraphSteps().StopPainting;
  GraphSteps().StopPainting = [previous] {
    if (ContentPainting()) SimulationEndRequested = 1;
    if (previous) previous();
  };
}

}  // namespace kv
