// The once-only guard of the rows a module adds to the shared tables.
#include "core/install_once.h"

#include <QSet>

#include "core/shared_state.h"

namespace kv {

bool FirstRowsInstall(const QString& name) {
  static QSet<QString> installed;
  [[maybe_unused]] static const bool enrolled = EnrolTable(installed);
  if (installed.contains(name)) return false;
  installed.insert(name);
  return true;
}

}  // namespace kv
