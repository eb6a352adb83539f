/*
 * Passes six window class names, each paired with its own global form pointer, to
 * RegisterTopicWindow; the name and pointer in a row must belong together.
 */
#include "tools/game_commands.h"

#include "shell/topic_commands.h"
#include "tools/Unit340.h"
#include "tools/Unit342.h"
#include "tools/Unit343.h"
#include "tools/Unit344.h"
#include "tools/Unit345.h"
#include "tools/Unit346.h"

namespace kv {

void RegisterGameCommands() {
  RegisterTopicWindow("TForm340", Form340);
  RegisterTopicWindow("TForm342", Form342);
  RegisterTopicWindow("TForm343", Form343);
  RegisterTopicWindow("TForm344", Form344);
  RegisterTopicWindow("TForm345", Form345);
  RegisterTopicWindow("TForm346", Form346);
}

}  // namespace kv
