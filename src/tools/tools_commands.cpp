#include "tools/tools_commands.h"

#include "core/window_helpers.h"
#include "tools/Unit12.h"
#include "tools/Unit85.h"

namespace kv {

namespace {

template <class T>
std::function<QWidget*()> Factory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterToolsCommands(const ToolWindowRegistrar& registerWindow) {
  if (registerWindow) {
    registerWindow(QStringLiteral("TForm12"), Factory(Form12));
    registerWindow(QStringLiteral("TForm85"), Factory(Form85));
  }
}

}  // namespace kv
