#include "analysis/analysis_commands.h"

#include "analysis/Unit14.h"

namespace kv {

void RegisterAnalysisCommands(const AnalysisWindowRegistration& topicRegistration,
                              const AnalysisWindowRegistration& demonstrationRegistration) {
  (void)topicRegistration;
  (void)demonstrationRegistration;
  RegisterFormulaListingWindow();
}

}  // namespace kv
