#include "tools/games/game_commands.h"

#include "core/window_helpers.h"
#include "tools/games/Unit340.h"
#include "tools/games/Unit342.h"
#include "tools/games/Unit343.h"
#include "tools/games/Unit344.h"
#include "tools/games/Unit345.h"
#include "tools/games/Unit346.h"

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
