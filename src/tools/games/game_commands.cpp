#include "tools/games/game_commands.h"

#include "core/window_helpers.h"
#include "tools/games/tangram_window.h"
#include "tools/games/towers_of_hanoi_window.h"
#include "tools/games/fifteen_puzzle_window.h"
#include "tools/games/min_max_paths_window.h"
#include "tools/games/chinese_solitaire_window.h"
#include "tools/games/checkers_window.h"

namespace kv {

namespace {

template <class T>
std::function<QWidget*()> GameFactory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterGameCommands(const ToolWindowRegistrar& registerWindow) {
  registerWindow(QStringLiteral("TForm340"), GameFactory(Form340));
  registerWindow(QStringLiteral("TForm342"), GameFactory(Form342));
  registerWindow(QStringLiteral("TForm343"), GameFactory(Form343));
  registerWindow(QStringLiteral("TForm344"), GameFactory(Form344));
  registerWindow(QStringLiteral("TForm345"), GameFactory(Form345));
  registerWindow(QStringLiteral("TForm346"), GameFactory(Form346));
}

}  // namespace kv
