// The origin chain of a 2D object: the object and the objects of its kind it was made from by maps,
// back to the one made in a dialog.
#pragma once

#include <QtGlobal>
#include <vector>

#include "objects2d/model/object_kinds.h"

namespace kv {

// The analysed index first, then, with `followSources`, the source of each entry in turn, until an
// original object. The walk also ends before an index that is already in the chain (an object mapped in
// place names itself) or that lies outside the kind's store. Empty when `index` names no object.
std::vector<qint32> OriginChain(Kind kind, qint32 index, bool followSources);

}  // namespace kv
