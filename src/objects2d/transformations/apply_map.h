// What the OK command of every transformation window runs once its inputs are accepted: the run over
// the chosen objects, the style a new object takes, the map of its geometry and its relation block.
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/types.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"
#include "objects2d/transformations/map_step.h"

namespace kv {

// The style of the objects a transformation window makes: its New... fields, and the state of its
// "Fill" check box.
struct NewObjectStyle {
  TColor penColour = clBlack;
  quint8 penStyle = 0;
  quint8 penWidth = 1;
  TColor brushColour = clRed;
  quint8 brushStyle = 1;
  TColor textColour = clBlack;
  QString fontName = QStringLiteral("Arial");
  quint8 fontSize = 8;
  quint8 fontStyle = 0;
  quint8 filled = 0;  // NewFilled: the Filled flag of the last source read
  bool fillChecked = false;
};

// Takes the attributes of the object CurrentKind / CurrentIndex that its kind carries into `style` and
// sets NewIndex to the kind's HighX + 1. A code that names no kind changes nothing.
void ReadSourceAttributes(NewObjectStyle& style);

// A new object made from `source`: the whole record (text included) with the window's attributes for its
// kind, shown, outside every block, without coordinate display and mark, and, for a kind with a relation
// step, with an empty relation block and empty labels. `several`: the fill flag comes from
// style.filled instead of the check box.
ObjectRecord MakeImageRecord(Kind kind, const ObjectRecord& source, const NewObjectStyle& style, bool several);

// The relation block of a mapped object: not original, auxiliary lines on, its source, the map's kind,
// letter, parameters, mark flag and labels. Fields a record type lacks are passed over.
void WriteRelation(ObjectRecord& target, const MapStep& step, qint32 sourceIndex);

struct ApplyOutcome {
  int mapped = 0;
  int skipped = 0;  // objects whose kind cannot take the map: left as they were
  int beyondFields = 0;  // objects whose image would lie beyond the coordinate fields: left as they were
};
// Sets TransformationDone and maps every entry of SelectedKinds / SelectedIndices in order, in place or
// (keepOriginal) into a new object appended to its kind with its key appended to ObjectList; an image
// beyond what ObjectWithinFields allows is not made. With two
// or more entries and keepOriginal each new object takes its own source's attributes.
ApplyOutcome ApplyMapToSelection(const MapStep& step, NewObjectStyle& style, bool keepOriginal);

}  // namespace kv
