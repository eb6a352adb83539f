/*
 * Keeps two program-wide lists, one of reset functions and one of tables with their save and
 * restore functions. Tables are only appended, so entry i of a snapshot belongs to table i.
 */
#include "core/shared_state.h"

#include <vector>

namespace kv {

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

std::vector<EnrolledTable>& Tables() {
  static std::vector<EnrolledTable> tables;
  return tables;
}
}  // namespace

bool RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetSharedState() {
  for (const auto& reset : Resets()) reset();
}

void EnrolTableEntry(EnrolledTable table) { Tables().push_back(std::move(table)); }

TableSnapshot SaveTables() {
  TableSnapshot snapshot;
  snapshot.reserve(Tables().size());
  for (const EnrolledTable& table : Tables()) snapshot.push_back(table.save());
  return snapshot;
}

void RestoreTables(const TableSnapshot& snapshot) {
  // Restoring may enrol tables made on first use; walk by index.
  for (std::size_t i = 0; i < Tables().size(); ++i) {
    if (i < snapshot.size())
      snapshot[i]();
    else {
      // Runs a copy, because the call may enrol a table and so move the vector's elements while
      // the function is still running.
      const std::function<void()> restore = Tables()[i].restoreStart;
      restore();
    }
  }
}

}  // namespace kv
