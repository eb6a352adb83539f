#include "demos/demonstration_painter.h"

#include <QList>
#include <algorithm>

#include "core/shared_state.h"
#include "graph2d/graph_registries.h"

namespace kv {

namespace {

struct Chain {
  QList<DemonstrationBlock> blocks;
  std::function<void()> objectPass;
};

Chain& TheChain() {
  static Chain chain;
  static const bool enrolled = EnrolTable(chain);
  (void)enrolled;
  return chain;
}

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

}  // namespace

void RegisterDemonstrationBlock(DemonstrationBlock block) {
  UnregisterDemonstrationBlock(block.name);
  TheChain().blocks << std::move(block);
}

void UnregisterDemonstrationBlock(const QString& name) {
  TheChain().blocks.removeIf([&](const DemonstrationBlock& b) { return b.name == name; });
}

void RegisterObjectPass(std::function<void()> pass) { TheChain().objectPass = std::move(pass); }

void DrawDemonstration(QObject* sender) {
  if (!RunPlace(ChainPlace::BeforeObjectPass, sender)) return;
  if (const std::function<void()> pass = TheChain().objectPass) pass();
  RunPlace(ChainPlace::AfterObjectPass, sender);
}

void InstallDemonstrationPainter() {
  // The composition has sized ObjectLayer and filled it with the background before it asks.
  GraphSteps().RedrawObjects = [] { DrawDemonstration(nullptr); };
}

}  // namespace kv
