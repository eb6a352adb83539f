/*
 * Gives the registrar a factory for each game window under the window's class name. Registering
 * creates no window; that happens when a factory is called, which then returns what the window's
 * global pointer holds.
 */
#include "tools/games/game_commands.h"

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/games/checkers_window.h"
#include "tools/games/chinese_solitaire_window.h"
#include "tools/games/fifteen_puzzle_window.h"
#include "tools/games/min_max_paths_window.h"
#include "tools/games/tangram_window.h"
#include "tools/games/towers_of_hanoi_window.h"

namespace kv {

namespace {

template <class T>
std::function<QWidget*()> GameFactory(QPointer<T>& variable) {
  // Holds the pointer by reference, so a later call sees its value at that time. The variable must
  // outlive the factory, as the global Form pointers do.
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterGameCommands(const ToolWindowRegistrar& registerWindow) {
  registerWindow(kTangramWindow.ClassName(), GameFactory(Form340));
  registerWindow(kTowersOfHanoiWindow.ClassName(), GameFactory(Form342));
  registerWindow(kFifteenPuzzleWindow.ClassName(), GameFactory(Form343));
  registerWindow(kMinMaxPathsWindow.ClassName(), GameFactory(Form344));
  registerWindow(kChineseSolitaireWindow.ClassName(), GameFactory(Form345));
  registerWindow(kCheckersWindow.ClassName(), GameFactory(Form346));
}

}  // namespace kv
