// The analysis blocks of lines, line segments, arrows, double arrows and points.
#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/analysis_listing.h"

namespace kv {

namespace {

struct SegmentPoints {
  Extended x1, y1, x2, y2;
};

// The texts of one two-point kind: the names of its points and the words of its length line.
struct TwoPointTexts {
  const char* first;
  const char* second;
  const char* length;
};

template <class Record>
SegmentPoints SegmentEnds(const ObjectRecord& r) {
  return {r.Get(Record::X1), r.Get(Record::Y1), r.Get(Record::X2), r.Get(Record::Y2)};
}

template <class Record>
void AddTwoPointBlock(ObjectAnalysis& block, TwoPointTexts texts) {
  block.coordinates = [texts](const AnalysisObject& o, AnalysisLines& out) {
    const SegmentPoints p = SegmentEnds<Record>(o.record);
    out.Add(AnalysisLine() << texts.first << At(p.x1, p.y1) << texts.second << At(p.x2, p.y2));
  };
  block.details = [texts](const AnalysisObject& o, AnalysisLines& out) {
    const SegmentPoints p = SegmentEnds<Record>(o.record);
    out.Add(AnalysisLine() << texts.length << SegmentLength(p.x1, p.y1, p.x2, p.y2));
    out.Add(AnalysisLine() << "Angle of inclination alpha = " << Inclination(p.x1, p.y1, p.x2, p.y2) << " °");
  };
}

// The record namespaces as types, for the template above.
struct GeradeFields {
  static constexpr auto X1 = TGerade::X1, Y1 = TGerade::Y1, X2 = TGerade::X2, Y2 = TGerade::Y2;
};
struct PfeilFields {
  static constexpr auto X1 = TPfeil::X1, Y1 = TPfeil::Y1, X2 = TPfeil::X2, Y2 = TPfeil::Y2;
};

}  // namespace

void InstallLineAnalysis() {
  AddTwoPointBlock<GeradeFields>(SetAnalysisBlock(Kind::GSE, "Line", "L"), {"P1 ", "   P2 ", "Length  a = P1-P2 = "});

  ObjectAnalysis& segment = SetAnalysisBlock(Kind::STR, "Line segment", "S");
  segment.similarityAngleText = "  Rotation angle alpha= ";
  AddTwoPointBlock<PfeilFields>(segment, {"A ", "   B ", "Length straight line  a = A-B = "});

  const struct {
    Kind kind;
    const char* words;
    const char* prefix;
  } arrows[] = {{Kind::PFE, "Arrow", "AR"}, {Kind::PFD, "Double arrow", "DA"}};
  for (const auto& row : arrows)
    AddTwoPointBlock<PfeilFields>(SetAnalysisBlock(row.kind, row.words, row.prefix),
                                  {"P1 ", "   P2 ", "Length straight line  a = P1-P2 = "});

  SetAnalysisBlock(Kind::PKT, "Point", "P", [](const AnalysisObject& o, AnalysisLines& out) {
    out.Add(AnalysisLine() << "P " << At(o.record.Get(TPunkt::X), o.record.Get(TPunkt::Y)));
  });
}

}  // namespace kv
