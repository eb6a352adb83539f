/*
 * Connects the tool windows and two mode flags to the command registry in one call. The flags are
 * bound first, so when a registry listener hears of a new window, the presets of the written
 * addition commands already have their variables.
 */
#include "shell/tools_commands.h"

#include "shell/topic_commands.h"
#include "tools/Unit352.h"
#include "tools/Unit353.h"
#include "tools/Unit354.h"
#include "tools/Unit355.h"
#include "tools/Unit356.h"
#include "tools/Unit357.h"
#include "tools/Unit73.h"
#include "tools/Unit95.h"
#include "tools/tools_state.h"

namespace kv {

void RegisterToolsCommands() {
  BindCommandFlag(CommandFlag::WrittenAdditionMode, &WrittenAdditionMode);
  BindCommandFlag(CommandFlag::WrittenSubtractionMode, &WrittenSubtractionMode);
  RegisterTopicWindow("TForm352", Form352);
  RegisterTopicWindow("TForm353", Form353);
  RegisterTopicWindow("TForm354", Form354);
  RegisterTopicWindow("TForm355", Form355);
  RegisterTopicWindow("TForm356", Form356);
  RegisterTopicWindow("TForm357", Form357);
  RegisterTopicWindow("TForm73", Form73);
  RegisterTopicWindow("TForm95", Form95);
}

}  // namespace kv
