#include "objects2d/analysis/analysis_listing.h"

#include <array>
#include <utility>

#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/origin_chain.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

// The points of the reference-point block, in the order the block holds them.
constexpr std::array<std::string_view, 12> kReferencePointNames = {
    "RotationCentreX", "RotationCentreY", "MirrorX1",          "MirrorY1",
    "MirrorX2",        "MirrorY2",        "ReflectionCentreX", "ReflectionCentreY",
    "StretchCentreX",  "StretchCentreY",  "SimilarityCentreX", "SimilarityCentreY"};

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A literal text, then the value of a field (none when `field` is empty).
struct OperationPiece {
  std::string_view text;
  std::string_view field;
};

std::vector<OperationPiece> OperationPieces(const QString& letter, const ObjectAnalysis& block) {
  if (letter == "V") return {{"Operation:   Translation by dx = ", "TranslationX"}, {" and dy = ", "TranslationY"}};
  if (letter == "D")
    return {{"Operation:   Rotation about point P (", "RotationCentreX"},
            {"/", "RotationCentreY"},
            {")  Rotation angle alpha = ", "RotationAngle"},
            {" °", {}}};
  if (letter == "P")
    return {
        {"Operation:   Point reflection at point P (", "ReflectionCentreX"}, {"/", "ReflectionCentreY"}, {")", {}}};
  if (letter == "G")
    return {{"Operation:   Line reflection at line through P1 (", "MirrorX1"},
            {"/", "MirrorY1"},
            {")   and  P2 (", "MirrorX2"},
            {"/", "MirrorY2"},
            {")", {}}};
  if (letter == "S")
    return {{"Operation:   Stretching at point P (", "StretchCentreX"},
            {"/", "StretchCentreY"},
            {")  Stretch factor: ", "StretchFactor"}};
  if (letter == "DS")
    return {{"Operation:   Similarity transformation at point P (", "SimilarityCentreX"},
            {"/", "SimilarityCentreY"},
            {")  Stretch factor: ", "SimilarityFactor"},
            {block.similarityAngleText, block.similarityAngle},
            {" °", {}}};
  if (letter == "SX") return {{"Operation:   Shearing at x-axes  Shearing factor: ", "ShearFactor"}};
  if (letter == "SY") return {{"Operation:   Shearing at y-axes  Shearing factor: ", "ShearFactorY"}};
  return {};
}

}  // namespace

std::optional<Extended> AnalysisField(const ObjectRecord& record, std::string_view name) {
  if (const FieldInfo* f = FindField(record.Type(), name)) {
    if (f->type != FieldType::Float64) return std::nullopt;
    return Extended(record.DoubleAt(f->offset));
  }
  const qint32 block = record.Layout().referencePoints;
  if (block < 0) return std::nullopt;
  for (size_t i = 0; i < kReferencePointNames.size(); ++i)
    if (kReferencePointNames[i] == name) return Extended(record.DoubleAt(quint32(block) + quint32(8 * i)));
  return std::nullopt;
}

std::optional<QString> OperationLine(Kind kind, const ObjectRecord& record) {
  const qint32 at = record.Layout().originLetter;
  if (at < 0) return std::nullopt;
  const QString letter = record.Text(StringField{quint32(at), 2});
  const std::vector<OperationPiece> pieces = OperationPieces(letter, Capabilities(kind).analysis);
  if (pieces.empty()) return std::nullopt;
  AnalysisLine line;
  for (const OperationPiece& piece : pieces) {
    line << FromView(piece.text);
    if (piece.field.empty()) continue;
    const std::optional<Extended> value = AnalysisField(record, piece.field);
    if (!value) return std::nullopt;
    line << *value;
  }
  if (!line.Finite()) return std::nullopt;
  return line.Text();
}

QStringList AnalysisListing(Kind kind, qint32 index, bool followSources, bool detailed) {
  const ObjectAnalysis& block = Capabilities(kind).analysis;
  if (!block.Listed()) return {};
  const std::vector<qint32> chain = OriginChain(kind, index, followSources);
  const std::vector<ObjectRecord>& objects = Objects(kind);
  const QString words = FromView(block.words), prefix = FromView(block.prefix);
  AnalysisLines out;
  std::vector<Extended> carried;
  const ObjectRecord* previous = nullptr;
  for (int r = int(chain.size()) - 1; r >= 0; --r) {
    const QString n = QString::number(chain[size_t(r)]);
    const ObjectRecord& record = objects[size_t(chain[size_t(r)])];
    if (r != int(chain.size()) - 1) out.Add(QString());
    out.Add("Object: " + words + " No. " + n + "   (" + prefix + "-" + n + ")");
    out.Add(QString());
    const AnalysisObject object{kind, record, previous, carried};
    if (block.coordinates && !(detailed && block.detailsReplaceCoordinates)) block.coordinates(object, out);
    if (detailed && block.details) block.details(object, out);
    out.Add(QString());
    out.Add(QString());
    if (r > 0) {
      if (const std::optional<QString> operation = OperationLine(kind, objects[size_t(chain[size_t(r - 1)])]))
        out.Add(*operation);
      out.Add(QString());
    }
    previous = &record;
  }
  return out.Lines();
}

ObjectAnalysis& SetAnalysisBlock(Kind kind, std::string_view words, std::string_view prefix,
                                 AnalysisLineWriter coordinates, AnalysisLineWriter details) {
  ObjectAnalysis& block = Capabilities(kind).analysis;
  block.words = words;
  block.prefix = prefix;
  block.coordinates = std::move(coordinates);
  block.details = std::move(details);
  return block;
}

void InstallAnalysisBlocks() {
  InstallFigureAnalysis();
  InstallLineAnalysis();
  InstallCircleAnalysis();
  InstallCirclePartAnalysis();
  InstallSeriesAnalysis();
}

}  // namespace kv
