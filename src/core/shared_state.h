// The program-wide state that windows hand to each other lives in the headers of the modules that
// own it; each such module registers a reset here, so tests can start from the start values.
//
// The tables that modules fill when they are installed (registries of windows, commands, painter
// sections, print modes, hooks) are enrolled here as well. A saved copy of all of them can be put
// back whole, so whatever a test installed is gone before the next test starts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kv {

// Registers a function that puts one module's shared state back to its start values.
// Returns true so it can initialise a namespace-scope flag.
bool RegisterStateReset(std::function<void()> reset);

// Runs every registered reset.
void ResetSharedState();

// One enrolled table: `save` copies its present contents and returns what puts that copy back;
// `restoreStart` puts back the contents it had when it was enrolled.
struct EnrolledTable {
  std::function<std::function<void()>()> save;
  std::function<void()> restoreStart;
};
void EnrolTableEntry(EnrolledTable table);

// Enrols a table that lives for the whole program (a function-local static, enrolled where it is
// made). Returns true so it can initialise a static flag.
template <class Table>
bool EnrolTable(Table& table) {
  auto start = std::make_shared<const Table>(table);
  EnrolTableEntry({[&table]() -> std::function<void()> {
                     auto saved = std::make_shared<const Table>(table);
                     return [&table, saved] { table = *saved; };
                   },
                   [&table, start] { table = *start; }});
  return true;
}

// The contents of every enrolled table at one moment.
using TableSnapshot = std::vector<std::function<void()>>;
TableSnapshot SaveTables();
// Puts every table back as the snapshot holds it; a table enrolled after the snapshot was taken goes
// back to its contents at enrolment.
void RestoreTables(const TableSnapshot& snapshot);

}  // namespace kv
