#include "demos/demonstration_painter.h"

#include <QHash>
#include <QList>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/semicircle_demos.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

struct Chain {
  QList<DemonstrationBlock> blocks;
  std::function<void()> objectPass;
  QHash<int, std::function<void(QObject*)>> sharedSteps;
  QList<int> figures;  // numbers drawn by other painters
};

BlockResult SharedFigure(QObject* sender);

Chain& TheChain() {
  // The shared figure is part of the chain from the start, so a table reset keeps it.
  static Chain chain = [] {
    Chain c;
    c.blocks << DemonstrationBlock{ChainPlace::BeforeObjectPass, -1, QStringLiteral("shared figure"), SharedFigure};
    return c;
  }();
  static const bool enrolled = EnrolTable(chain);
  (void)enrolled;
  return chain;
}

// The panels whose Scr_Radius gives DemoRadius; the last open one wins.
const char* const kRadiusPanels[] = {kThalesPanel.windowClass, kPythagorasPanel.windowClass, kArbelosPanel.windowClass, kHeightFormulaPanel.windowClass,
                                     kEuclidPanel.windowClass, kArchimedesCirclesPanel.windowClass, kHippocratesLunePanel.windowClass, kInteriorAnglesPanel.windowClass};

QString BlockName(int number) { return QStringLiteral("demonstration %1").arg(number); }

std::unique_ptr<Canvas>& CurrentCanvas() {
  static std::unique_ptr<Canvas> canvas;
  return canvas;
}

void EndDemoCanvas() { CurrentCanvas().reset(); }

// Runs the blocks of one place; false when one ended the painter.
bool RunPlace(ChainPlace place, QObject* sender) {
  QList<DemonstrationBlock> blocks;
  for (const DemonstrationBlock& block : TheChain().blocks)
    if (block.place == place) blocks << block;
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const DemonstrationBlock& a, const DemonstrationBlock& b) { return a.order < b.order; });
  for (const DemonstrationBlock& block : blocks)
    if (block.run && block.run(sender) == BlockResult::EndsPainter) return false;
  return true;
}

void TakeRadiusFromPanels() {
  DemoRadius = 8;
  for (const char* cls : kRadiusPanels) {
    QWidget* panel = PanelForm(QLatin1StringView(cls));
    if (!panel) continue;
    if (auto* bar = panel->findChild<QScrollBar*>(QStringLiteral("Scr_Radius"))) DemoRadius = bar->value() / 10.0;
  }
}

bool InSharedFigure(int number) {
  const DemonstrationRecord* record = FindDemonstration(number);
  return record && record->sharedFigure;
}

// The semicircle triangle of demonstrations 1, 2, 4, 5, 6 and 7: C clamped inside the diameter, the
// altitude and the legs, the demonstration's inner step, the markers at C, A and B.
BlockResult SharedFigure(QObject* sender) {
  const int number = DemoNumber;
  if (!InSharedFigure(number)) return BlockResult::Continue;
  const double r = DemoRadius;
  double& x0 = DemoPointX[1];
  if (x0 <= -r) x0 = -r + 0.001;
  if (x0 >= r) x0 = r - 0.001;
  if (x0 < -r || x0 > r) return BlockResult::Continue;  // a radius that is not a number
  const double h = std::sqrt(r * r - x0 * x0);
  Canvas& canvas = DemoCanvas();
  if (number != kDemoArchimedeanCircles) {
    canvas.MoveTo(DemoSx(x0), DemoSy(0));
    canvas.LineTo(DemoSx(x0), DemoSy(h));
  }
  if (number != kDemoArchimedeanCircles && number != kDemoLuneOfHippocrates) {
    canvas.MoveTo(DemoSx(-r), DemoSy(0));
    canvas.LineTo(DemoSx(x0), DemoSy(h));
    canvas.MoveTo(DemoSx(r), DemoSy(0));
    canvas.LineTo(DemoSx(x0), DemoSy(h));
  }
  if (const auto step = TheChain().sharedSteps.value(number)) step(sender);
  PointMarker(canvas, DemoSx(x0), DemoSy(h));
  PointMarker(canvas, DemoSx(-r), DemoSy(0));
  PointMarker(canvas, DemoSx(r), DemoSy(0));
  DemoPointPixels[1].setX(DemoSx(x0));
  return BlockResult::Continue;
}

}  // namespace

void RegisterDemonstrationBlock(DemonstrationBlock block) {
  UnregisterDemonstrationBlock(block.name);
  TheChain().blocks << std::move(block);
}

void UnregisterDemonstrationBlock(const QString& name) {
  TheChain().blocks.removeIf([&](const DemonstrationBlock& b) { return b.name == name; });
}

void RegisterObjectPass(std::function<void()> pass) { TheChain().objectPass = std::move(pass); }

bool DemonstrationPlace(int number, ChainPlace& place, int& order) {
  const DemonstrationRecord* record = FindDemonstration(number);
  if (!record || record->painterPass == DemonstrationPass::None) return false;
  place = record->painterPass == DemonstrationPass::BeforeObjectPass ? ChainPlace::BeforeObjectPass
                                                                      : ChainPlace::AfterObjectPass;
  order = record->painterOrder;
  return true;
}

void RegisterDemonstration(int number, DemonstrationRun run) {
  ChainPlace place;
  int order = 0;
  if (!DemonstrationPlace(number, place, order)) return;
  if (!run) {
    UnregisterDemonstrationBlock(BlockName(number));
    SetDemonstrationAvailable(number, TheChain().sharedSteps.contains(number) || TheChain().figures.contains(number));
    return;
  }
  RegisterDemonstrationBlock({place, order, BlockName(number), [number, run = std::move(run)](QObject* sender) {
                                return DemoNumber == number ? run(sender) : BlockResult::Continue;
                              }});
  SetDemonstrationAvailable(number, true);
}

void RegisterDemonstrationFigure(int number) {
  if (!TheChain().figures.contains(number)) TheChain().figures << number;
  SetDemonstrationAvailable(number, true);
}

void RegisterSharedFigureStep(int number, std::function<void(QObject*)> run) {
  if (!InSharedFigure(number)) return;
  if (!run) {
    TheChain().sharedSteps.remove(number);
    SetDemonstrationAvailable(number, false);
    return;
  }
  TheChain().sharedSteps.insert(number, std::move(run));
  SetDemonstrationAvailable(number, true);
}

Canvas& DemoCanvas() {
  std::unique_ptr<Canvas>& canvas = CurrentCanvas();
  if (!canvas) {
    canvas = std::make_unique<Canvas>(&ObjectLayer);
    canvas->Brush.Color = GraphBackColor;
    canvas->Brush.Style = GdiBrushStyle::Solid;
  }
  return *canvas;
}

void DrawDemonstration(QObject* sender) {
  EndDemoCanvas();
  TakeRadiusFromPanels();
  const bool reachedPass = RunPlace(ChainPlace::BeforeObjectPass, sender);
  EndDemoCanvas();  // the object pass draws with a canvas of its own
  if (reachedPass) {
    if (const std::function<void()> pass = TheChain().objectPass) pass();
    RunPlace(ChainPlace::AfterObjectPass, sender);
  }
  EndDemoCanvas();
}

void InstallDemonstrationPainter() {
  // The composition has sized ObjectLayer and filled it with the background before it asks.
  GraphSteps().RedrawObjects = [] { DrawDemonstration(RedrawSender()); };
}

}  // namespace kv
