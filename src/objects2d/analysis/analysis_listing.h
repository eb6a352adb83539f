// The listing of the numerical analysis of one 2D object: the objects of its origin chain from the root
// to the object, each with its kind's lines, and between two of them the operation that made the later.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"

namespace kv {

// What a kind block sees of the object it lists.
struct AnalysisObject {
  Kind kind;
  const ObjectRecord& record;
  // The object listed just before, the one this object was made from; null for the first.
  const ObjectRecord* previous;
  // Values a kind carries from object to object within one listing; empty for the first object.
  std::vector<Extended>& carried;
};

// A 64-bit value of the record by the field's name: a field or alias of its type, or one of the points of
// its reference-point block (RotationCentreX, MirrorX1, ReflectionCentreX, StretchCentreX,
// SimilarityCentreX, ... and their Y). Nothing when the type keeps no such field.
std::optional<Extended> AnalysisField(const ObjectRecord& record, std::string_view name);

// The operation line of an object made by a map, chosen by its OriginLetter and filled from its own
// fields; nothing for "N", a letter of no map, or a value the record does not keep or that is not finite.
std::optional<QString> OperationLine(Kind kind, const ObjectRecord& record);

// The whole listing of object `index` of `kind`; `followSources` lists its origin chain too (the
// auxiliary lines are shown). Empty for a kind without a block or an index that names no object.
QStringList AnalysisListing(Kind kind, qint32 index, bool followSources, bool detailed);

// Fills the analysis slot of every kind that has a block.
void InstallAnalysisBlocks();
// The kind's analysis slot with its header words, prefix and line writers set, for the rest to be added.
ObjectAnalysis& SetAnalysisBlock(Kind kind, std::string_view words, std::string_view prefix,
                                 AnalysisLineWriter coordinates = {}, AnalysisLineWriter details = {});
void InstallFigureAnalysis();      // DRE REC VIE
void InstallLineAnalysis();        // GSE STR PFE PFD PKT
void InstallCircleAnalysis();      // KRE KRV KKO KDP
void InstallCirclePartAnalysis();  // KRA KRS KRB ELL
void InstallSeriesAnalysis();      // PLY POL LFO PFO PUF

}  // namespace kv
