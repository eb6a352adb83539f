#include "tools/game_commands.h"

#include "shell/topic_commands.h"
#include "tools/Unit342.h"
#include "tools/Unit343.h"

namespace kv {

void RegisterGameCommands() {
  RegisterTopicWindow("TForm342", Form342);
  RegisterTopicWindow("TForm343", Form343);
}

}  // namespace kv
