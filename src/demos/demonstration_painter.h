// The painter of the graph window's object layer: the chain of demonstration blocks with the object
// pass at its fixed place between them.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace kv {

enum class ChainPlace { BeforeObjectPass, AfterObjectPass };
enum class BlockResult { Continue, EndsPainter };

// One block of the chain. Blocks of one place run in ascending `order`; a block that ends the painter
// leaves the rest of the chain (the object pass included when it stands before it) undone.
struct DemonstrationBlock {
  ChainPlace place = ChainPlace::BeforeObjectPass;
  int order = 0;
  QString name;  // unique; a block registered under a name that exists replaces it
  std::function<BlockResult(QObject* sender)> run;
};
void RegisterDemonstrationBlock(DemonstrationBlock block);
void UnregisterDemonstrationBlock(const QString& name);
// The pass that draws the 2D objects; empty: none.
void RegisterObjectPass(std::function<void()> pass);

// Runs the chain on ObjectLayer. `sender` is what triggered the redraw; blocks hand it on.
void DrawDemonstration(QObject* sender);

// Makes GraphSteps().RedrawObjects run DrawDemonstration on the freshly cleared ObjectLayer.
void InstallDemonstrationPainter();

}  // namespace kv
