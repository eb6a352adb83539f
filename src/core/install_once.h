// The once-only guard of the rows a module adds to the shared tables.
#pragma once

#include <QString>

namespace kv {

// True once for `name` until the enrolled tables are put back: the painter rows it guards keep their place
// among the others when a window registers again.
bool FirstRowsInstall(const QString& name);

}  // namespace kv
