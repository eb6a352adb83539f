#include "objects2d/analysis/origin_chain.h"

#include <algorithm>

#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"

namespace kv {

std::vector<qint32> OriginChain(Kind kind, qint32 index, bool followSources) {
  const KindStore& store = Store(kind);
  if (!store.Used(index)) return {};
  std::vector<qint32> chain{index};
  if (!followSources) return chain;
  for (;;) {
    const ObjectRecord& r = store.objects[size_t(chain.back())];
    if (r.ByteAt(r.Layout().isOriginal) == 1) break;
    const qint32 source = SourceIndexOf(r, -1);
    if (!store.Used(source) || std::find(chain.begin(), chain.end(), source) != chain.end()) break;
    chain.push_back(source);
  }
  return chain;
}

}  // namespace kv
