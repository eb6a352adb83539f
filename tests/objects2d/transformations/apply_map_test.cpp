// The run of a map over the chosen objects: new objects and their style, maps in place, the relation
// block, and objects whose kind cannot take the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/transformations/apply_map.h"
#include "objects2d/transformations/map_step.h"

namespace kv {
namespace {

// Runs ApplyMapToSelection on objects entered through Add and chosen through Select. Both helpers
// write the global state that the function reads, and Add must come first because Select stores
// indices of existing records.
class ApplyMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Add asks Capabilities for the grip function of a kind, so the kinds are installed before a
    // test adds anything.
    InstallObjectKinds();
    ResetObjectState();
  }
  // An object entered in a dialog: original, letter "N", in block "B", with coordinates shown.
  static qint32 Add(Kind kind, const std::function<void(ObjectRecord&)>& fill = {}) {
    const qint32 n = Store(kind).Append();
    ObjectRecord& r = Objects(kind)[size_t(n)];
    const RecordLayout& layout = r.Layout();
    r.SetByteAt(layout.isOriginal, 1);
    r.SetByteAt(layout.showAuxLines, 1);
    // Not every kind has a letter field, and a negative layout offset marks a block or state that
    // the kind lacks; those writes are skipped.
    if (const FieldInfo* f = FindField(r.Type(), "OriginLetter")) r.SetText(StringField{f->offset, 2}, "N");
    if (layout.blockMembership >= 0) {
      r.SetByteAt(layout.blockMembership, 1);
      r.SetText(StringField{quint32(layout.blockMembership) + 1, 100}, "B");
    }
    if (layout.stateFlags >= 0) r.SetByteAt(layout.stateFlags, 1);
    // fill runs after the defaults, so a test can override them, and before syncGrips, so that
    // function sees the figure fill has stored.
    if (fill) fill(r);
    if (Capabilities(kind).syncGrips) Capabilities(kind).syncGrips(r);
    ObjectList << ObjectKey(kind, n);
    return n;
  }
  // SelectedKinds and SelectedIndices are parallel lists: entry i of both names one object. The
  // first pair also becomes the current object, so the list must not be empty. NewIndex gets the
  // highest index of that first kind, so Add calls made later would leave it behind.
  static void Select(std::initializer_list<std::pair<Kind, qint32>> objects) {
    SelectedKinds.clear();
    SelectedIndices.clear();
    for (const auto& [kind, index] : objects) {
      SelectedKinds << KindCode(kind);
      SelectedIndices << QString::number(index);
    }
    CurrentKind = SelectedKinds[0];
    CurrentIndex = SelectedIndices[0].toInt();
    NewIndex = High(objects.begin()->first);
  }
  static const ObjectRecord& At(Kind kind, qint32 n) { return Objects(kind)[size_t(n)]; }
  static QString Letter(const ObjectRecord& r) {
    return r.Text(StringField{FindField(r.Type(), "OriginLetter")->offset, 2});
  }
};

// Centre (1, 1), radius 2, with a style unlike the one the tests put in the window, so a copied
// attribute can be told from a window one.
void Circle(ObjectRecord& r) {
  StoreCircleFigure(r, {1, 1, 2});
  r.Set(TKreis::PenColor, qint32(0x123456));
  r.Set(TKreis::BrushColor, qint32(0x00FF00));
  r.Set(TKreis::Filled, quint8(1));
  r.Set(TKreis::BrushStyle, quint8(6));
}

TEST_F(ApplyMapTest, OneCircleKeptGetsACopyInTheWindowsStyle) {
  // The extra circle puts the source at index 1, so a source index left at 0 would be noticed.
  Add(Kind::KRE, Circle);
  const qint32 source = Add(Kind::KRE, [](ObjectRecord& r) {
    Circle(r);
    r.Set(TKreis::Hidden, quint8(1));
  });
  // A copy of the record, not a reference: the map appends to the same store, and the test needs
  // the earlier bytes to compare.
  const ObjectRecord before = At(Kind::KRE, source);
  Select({{Kind::KRE, source}});
  NewObjectStyle style;
  style.penColour = 0x0000FF;
  style.penStyle = 1;
  style.brushColour = 0xFF0000;
  style.brushStyle = 5;
  style.fillChecked = true;
  // One kept object takes the window's style. The centre moves from (1, 1) by (2, 1) to (3, 2),
  // and the copy comes out visible, outside the block and with coordinates off, although its
  // source was hidden, in block B and showing them.
  const ApplyOutcome outcome = ApplyMapToSelection(TranslationStep(2, 1), style, true);
  EXPECT_EQ(outcome.mapped, 1);
  EXPECT_EQ(TransformationDone, 1);
  ASSERT_EQ(High(Kind::KRE), 2);
  EXPECT_EQ(ObjectList.last(), "KRE-2");
  EXPECT_EQ(At(Kind::KRE, source), before);
  const ObjectRecord& copy = At(Kind::KRE, 2);
  EXPECT_EQ(copy.Get(TKreis::PenColor), 0x0000FF);
  EXPECT_EQ(copy.Get(TKreis::PenStyle), 1);
  EXPECT_EQ(copy.Get(TKreis::BrushColor), 0xFF0000);
  EXPECT_EQ(copy.Get(TKreis::BrushStyle), 5);
  EXPECT_EQ(copy.Get(TKreis::Filled), 1);
  EXPECT_EQ(copy.Get(TKreis::Hidden), 0);
  EXPECT_EQ(copy.Get(TKreis::CentreX), 3);
  EXPECT_EQ(copy.Get(TKreis::CentreY), 2);
  EXPECT_EQ(copy.Get(TKreis::IsOriginal), 0);
  EXPECT_EQ(copy.Get(TKreis::ShowAuxLines), 1);
  EXPECT_EQ(copy.Get(TKreis::Relation.SourceIndex), source);
  EXPECT_EQ(copy.Get(TKreis::Relation.RelationKind), 1);
  EXPECT_EQ(Letter(copy), "V");
  EXPECT_EQ(copy.Get(TKreis::TranslationX), 2);
  EXPECT_EQ(copy.Get(TKreis::TranslationY), 1);
  EXPECT_EQ(copy.Get(TKreis::TranslationCopyX), 2);
  EXPECT_EQ(copy.Get(TKreis::TranslationCopyY), 1);
  EXPECT_FALSE(IsInBlock(copy));
  EXPECT_EQ(copy.Get(TKreis::StateFlags.ShowCoords), 0);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
}

TEST_F(ApplyMapTest, SeveralKeptObjectsTakeTheirOwnSourcesAttributes) {
  const qint32 c = Add(Kind::KRE, Circle);
  const qint32 s1 = Add(Kind::STR, [](ObjectRecord& r) { r.Set(TPfeil::PenColor, qint32(0x0A0B0C)); });
  const qint32 s2 = Add(Kind::STR, [](ObjectRecord& r) {
    r.Set(TPfeil::PenColor, qint32(0x010203));
    r.Set(TPfeil::PenWidth, quint8(2));
  });
  Select({{Kind::KRE, c}, {Kind::STR, s1}, {Kind::STR, s2}});
  NewObjectStyle style;  // what the controls show does not count
  ApplyMapToSelection(TranslationStep(1, 0), style, true);
  EXPECT_EQ(At(Kind::KRE, 1).Get(TKreis::PenColor), 0x123456);
  EXPECT_EQ(At(Kind::KRE, 1).Get(TKreis::BrushStyle), 6);
  EXPECT_EQ(At(Kind::KRE, 1).Get(TKreis::Filled), 1);
  // STR held indices 0 and 1, so the images are 2 and 3 in the order of selection, and the last
  // one names s2 as its source.
  ASSERT_EQ(High(Kind::STR), 3);
  EXPECT_EQ(At(Kind::STR, 2).Get(TPfeil::PenColor), 0x0A0B0C);
  EXPECT_EQ(At(Kind::STR, 3).Get(TPfeil::PenColor), 0x010203);
  EXPECT_EQ(At(Kind::STR, 3).Get(TPfeil::PenWidth), 2);
  EXPECT_EQ(At(Kind::STR, 3).Get(TPfeil::Relation.SourceIndex), s2);
  EXPECT_EQ(ObjectList.mid(3), QStringList({"KRE-1", "STR-2", "STR-3"}));
}

TEST_F(ApplyMapTest, InPlaceTheObjectKeepsItsStyleAndNamesItselfAsSource) {
  Add(Kind::KRE, Circle);
  const qint32 n = Add(Kind::KRE, [](ObjectRecord& r) {
    Circle(r);
    r.Set(TKreis::Hidden, quint8(1));
  });
  Select({{Kind::KRE, n}});
  NewObjectStyle style;
  style.penColour = 0x0000FF;
  // With the last argument false no record is appended: the centre's y goes from 1 to 0 in the
  // record itself, and penColour from the window is ignored.
  ApplyMapToSelection(TranslationStep(0, -1), style, false);
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(ObjectList.size(), 2);
  const ObjectRecord& r = At(Kind::KRE, n);
  EXPECT_EQ(r.Get(TKreis::PenColor), 0x123456);
  EXPECT_EQ(r.Get(TKreis::Hidden), 1);
  EXPECT_EQ(r.Get(TKreis::CentreY), 0);
  EXPECT_EQ(r.Get(TKreis::IsOriginal), 0);
  EXPECT_EQ(r.Get(TKreis::Relation.SourceIndex), n);
  EXPECT_EQ(Letter(r), "V");
}

TEST_F(ApplyMapTest, KindsWithoutRelationStepGetNoRelationFields) {
  // The coordinate of this kind sits in the X fields: the vertical move by 1 turns this 2 into the
  // 3 read from X1 below.
  const qint32 h = Add(Kind::GHE, [](ObjectRecord& r) { r.Set(TGerade::GripX, 2.0, 0); });
  const qint32 b = Add(Kind::BHO, [](ObjectRecord& r) { r.Set(TRange::GripY, 1.0, 0); });
  const qint32 t = Add(Kind::TEE, [](ObjectRecord& r) {
    r.SetText(TTextLine::Text, "Hello");
    r.SetText(TTextLine::FontName, "Courier");
    r.Set(TTextLine::SelfRotationAngle, 15.0);
  });
  const qint32 p = Add(Kind::PKT, [](ObjectRecord& r) { r.Set(TPunkt::BrushStyle, quint8(3)); });
  Select({{Kind::GHE, h}, {Kind::BHO, b}, {Kind::TEE, t}, {Kind::PKT, p}});
  NewObjectStyle style;
  ApplyMapToSelection(TranslationStep(0, 1), style, true);
  const ObjectRecord& line = At(Kind::GHE, 1);
  EXPECT_EQ(line.Get(TGerade::X1), 3);
  // The line was moved, yet its marks of a dialog object remain: IsOriginal 1, letter N and no
  // translation stored.
  EXPECT_EQ(line.Get(TGerade::IsOriginal), 1);
  EXPECT_EQ(line.Get(TGerade::Relation.RelationKind), 0);
  EXPECT_EQ(Letter(line), "N");
  EXPECT_EQ(line.Get(TGerade::TranslationY), 0);
  EXPECT_EQ(At(Kind::BHO, 1).Get(TRange::GripY, 0), 2);
  const ObjectRecord& text = At(Kind::TEE, 1);
  EXPECT_EQ(text.Text(TTextLine::Text), "Hello");
  EXPECT_EQ(text.Text(TTextLine::FontName), "Courier");
  EXPECT_EQ(text.Get(TTextLine::SelfRotationAngle), 15);
  // The point is the contrast: its kind has a relation step, so RelationKind is set. Its source's
  // brush style 3 is not carried over.
  const ObjectRecord& point = At(Kind::PKT, 1);
  EXPECT_EQ(point.Get(TPunkt::BrushStyle), 0);
  EXPECT_EQ(point.Get(TPunkt::Relation.RelationKind), 1);
}

// Every byte of a kept image is the source's, but for the attributes it takes from the window, the
// visibility, state and block bytes, and the map fields, which read zero.
TEST_F(ApplyMapTest, AKeptImageOfEveryKindClearsOnlyItsMapFields) {
  const std::vector<std::string_view> attributes = {"PenColor", "PenStyle", "PenWidth", "BrushColor", "BrushStyle",
                                                    "Filled", "FontName", "FontSize", "FontStyle", "Hidden"};
  const std::vector<std::string_view> mapFields = {
      "OriginLetter", "TranslationX", "TranslationY", "TranslationCopyX", "TranslationCopyY", "RotationAngle",
      "StretchFactor", "SimilarityFactor", "SimilarityAngle", "ShearFactor", "ShearFactorY", "IsOriginal",
      "ShowAuxLines", "ReferenceFlags", "Relation", "ReferencePoints"};
  NewObjectStyle style;
  style.penColour = 0x0000FF;
  style.penStyle = 2;
  style.brushColour = 0x00FF00;
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    SCOPED_TRACE(KindCode(kind).toStdString());
    const bool relation = Capabilities(kind).relationStep;
    ObjectRecord source(Row(kind).record);
    // Values run from 0x41 to 0x57 and are never 0, so a cleared byte cannot be mistaken for a
    // copied one. Neighbouring bytes differ, which exposes a copy from a shifted offset.
    for (qsizetype i = 0; i < source.Size(); ++i) source.Data()[i] = quint8(0x41 + i % 23);
    source.Labels()[2] = "M";
    const ObjectRecord image = MakeImageRecord(kind, source, style, false);
    ASSERT_EQ(image.Size(), source.Size());
    const RecordLayout& layout = source.Layout();
    std::vector<char> changed(size_t(source.Size()), 0), zero(size_t(source.Size()), 0);
    // A negative offset marks nothing, since the loop condition tests it; this lets
    // layout.blockMembership be passed even for a kind without a block.
    auto mark = [](std::vector<char>& bytes, qint64 offset, qint64 width) {
      for (qint64 i = std::max<qint64>(offset, 0); offset >= 0 && i < offset + width; ++i) bytes[size_t(i)] = 1;
    };
    for (std::string_view name : attributes)
      if (const FieldInfo* f = FindField(source.Type(), name)) mark(changed, f->offset, f->Width());
    mark(zero, layout.blockMembership, 102);
    if (layout.stateFlags >= 0) {
      mark(zero, layout.stateFlags, 1);
      // Of the first four state bytes only the first and the fourth are cleared; the two between
      // must come through unchanged.
      mark(zero, layout.stateFlags + 3, 1);
    }
    if (relation) {
      for (const FieldInfo& f : layout.fields)
        if (std::find(mapFields.begin(), mapFields.end(), f.name) != mapFields.end() ||
            f.name.starts_with("SimilarityAux"))
          mark(zero, f.offset, f.Width());
      if (const FieldInfo* f = FindField(source.Type(), "ShearFactorY")) mark(zero, f->offset, 8);
    }
    qsizetype kept = 0, cleared = 0;
    for (qsizetype i = 0; i < source.Size(); ++i) {
      // Attribute bytes are left out, as they come from the style or the visibility rule. The rest
      // must be either zero or equal to the source, so a further record field that the map clears
      // has to be listed in mapFields.
      if (changed[size_t(i)]) continue;
      if (zero[size_t(i)]) {
        ASSERT_EQ(image.Data()[i], 0) << "byte " << i;
        ++cleared;
      } else {
        ASSERT_EQ(image.Data()[i], source.Data()[i]) << "byte " << i;
        ++kept;
      }
    }
    // Guards against an empty comparison: a kind with nothing kept or nothing cleared would pass
    // the loop without testing that side.
    EXPECT_GT(kept, 0);
    EXPECT_GT(cleared, 0);
    EXPECT_EQ(image.Labels()[2], relation ? "" : "M");
  }
}

TEST_F(ApplyMapTest, AnObjectThatCannotTakeTheMapIsLeftAndCounted) {
  const qint32 h = Add(Kind::GHE, [](ObjectRecord& r) { r.Set(TGerade::GripX, 2.0, 0); });
  const qint32 c = Add(Kind::KRE, Circle);
  const ObjectRecord before = At(Kind::GHE, h);
  Select({{Kind::GHE, h}, {Kind::KRE, c}});
  MapStep step;
  step.map = PlaneMap::Rotation;
  // A quarter turn would make the horizontal line vertical, which its kind cannot hold, so it is
  // counted in skipped; the circle can turn and is mapped.
  step.affine = Rotation({0, 0}, 90);
  NewObjectStyle style;
  const ApplyOutcome outcome = ApplyMapToSelection(step, style, true);
  EXPECT_EQ(outcome.skipped, 1);
  EXPECT_EQ(outcome.mapped, 1);
  EXPECT_EQ(High(Kind::GHE), 0);
  EXPECT_EQ(At(Kind::GHE, h), before);
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
}

// Each map that would carry an object beyond the coordinate fields' -99999.999 to 999999.999 leaves it as
// it is, in place or kept, and counts it; the object beside it that stays within them is mapped.
TEST_F(ApplyMapTest, AnImageBeyondTheCoordinateFieldsIsNotMade) {
  // Traced for the vertex at x = 900000: the move gives 1100000, the stretch 1800000, the half
  // turn and both reflections give 600000 - 900000 = -300000, and the factor -2 gives -1800000.
  // All lie outside the range, while the segment from (0, 0) to (1, 1) stays within it, at most at
  // 600000.
  const struct {
    const char* name;
    MapStep step;
  } maps[] = {
      {"move", TranslationStep(200000, 0)},
      {"rotate about a far centre", RotationStep({300000, 0}, 180)},
      {"stretch", StretchingStep({0, 0}, 2)},
      {"point reflection", PointReflectionStep({300000, 0})},
      {"line reflection", *LineReflectionStep({300000, 0}, {300000, 1})},
      {"similarity", SimilarityStep({0, 0}, 0, -2)},
  };
  for (const auto& m : maps) {
    for (const bool keep : {false, true}) {
      SCOPED_TRACE(std::string(m.name) + (keep ? " kept" : " in place"));
      // The twelve runs share the global stores, so each starts from empty ones and the expected
      // highest index of 0 holds.
      ResetObjectState();
      // A triangle with a vertex at x = 900000, and a small segment at the origin.
      const qint32 t = Add(Kind::DRE, [](ObjectRecord& r) {
        const double xs[] = {900000, 900010, 900000}, ys[] = {0, 0, 10};
        const Field<double> fx[] = {TDreieck::X1, TDreieck::X2, TDreieck::X3};
        const Field<double> fy[] = {TDreieck::Y1, TDreieck::Y2, TDreieck::Y3};
        for (int k = 0; k < 3; ++k) {
          r.Set(fx[k], xs[k]);
          r.Set(fy[k], ys[k]);
          r.Set(TDreieck::GripX, xs[k], k);
          r.Set(TDreieck::GripY, ys[k], k);
        }
        r.Set(TDreieck::CentreGripX, 900003.0);
        r.Set(TDreieck::CentreGripY, 3.0);
      });
      const qint32 g = Add(Kind::GSE, [](ObjectRecord& r) {
        StoreTwoPoints(r, {0, 0, 1, 1});
        StoreTwoPointGrips(r);
      });
      const ObjectRecord before = At(Kind::DRE, t);
      Select({{Kind::DRE, t}, {Kind::GSE, g}});
      NewObjectStyle style;
      const ApplyOutcome outcome = ApplyMapToSelection(m.step, style, keep);
      // The refusal has its own counter: beyondFields, and not skipped, which counts objects whose
      // kind cannot take the map.
      EXPECT_EQ(outcome.beyondFields, 1);
      EXPECT_EQ(outcome.mapped, 1);
      EXPECT_EQ(High(Kind::DRE), 0);
      EXPECT_EQ(At(Kind::DRE, t), before);
      EXPECT_EQ(High(Kind::GSE), keep ? 1 : 0);
      EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
    }
  }
}

// A regular polygon whose far turned points hold no number (a file's leftover): a kept image starts from
// zeroed turned points and is made, a map in place keeps them and is refused.
TEST_F(ApplyMapTest, ARegularPolygonsLeftoverTurnedPointsStayOutOfAKeptImage) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "in place");
    ResetObjectState();
    const qint32 v = Add(Kind::VIE, [](ObjectRecord& r) {
      r.Set(TVieleck::EdgeCount, 6.0);
      r.Set(TVieleck::Radius, 1.0);
      r.Set(TVieleck::VertexX, 1.0, 0);
      // Slot 5000 lies far beyond the six corners, so the value is no part of the polygon's
      // figure; only a map that carries the old turned points along meets it.
      r.Set(TVieleck::SimilarityAuxX, std::numeric_limits<double>::quiet_NaN(), 5000);
    });
    Select({{Kind::VIE, v}});
    NewObjectStyle style;
    const ApplyOutcome outcome = ApplyMapToSelection(SimilarityStep({0, 0}, 30, 2), style, keep);
    EXPECT_EQ(outcome.mapped, keep ? 1 : 0);
    EXPECT_EQ(outcome.beyondFields, keep ? 0 : 1);
    EXPECT_EQ(High(Kind::VIE), 0 + (keep ? 1 : 0));
    if (keep) {
      EXPECT_EQ(At(Kind::VIE, 1).Get(TVieleck::SimilarityAuxX, 5000), 0);
      // A non-zero slot 0 shows that the turned points were computed anew and not merely cleared.
      EXPECT_NE(At(Kind::VIE, 1).Get(TVieleck::SimilarityAuxX, 0), 0);
    }
  }
}

TEST_F(ApplyMapTest, ReadSourceAttributesTakesWhatTheKindCarries) {
  const qint32 t = Add(Kind::TEE, [](ObjectRecord& r) {
    r.SetText(TTextLine::FontName, "Courier");
    r.Set(TTextLine::FontSize, quint8(14));
    r.Set(TTextLine::PenColor, qint32(0x00AA00));
  });
  const qint32 a = Add(Kind::PFO, [](ObjectRecord& r) {
    r.Set(TPfeilfolge::BrushColor, qint32(0x0000AA));
    r.Set(TPfeilfolge::Filled, quint8(1));
  });
  NewObjectStyle style;
  // Set beforehand to show that reading leaves an attribute alone when the kind has no field for
  // it.
  style.brushStyle = 4;
  // The source is named through these two globals, so both must be set before each call.
  CurrentKind = "TEE";
  CurrentIndex = t;
  ReadSourceAttributes(style);
  EXPECT_EQ(style.fontName, "Courier");
  EXPECT_EQ(style.fontSize, 14);
  EXPECT_EQ(style.textColour, 0x00AA00);
  // One text exists, at index 0, so 1 is the index the next text would take.
  EXPECT_EQ(NewIndex, 1);
  CurrentKind = "PFO";
  CurrentIndex = a;
  ReadSourceAttributes(style);
  EXPECT_EQ(style.brushColour, 0x0000AA);
  EXPECT_EQ(style.filled, 1);
  EXPECT_EQ(style.brushStyle, 4);  // arrows carry no brush style
}

}  // namespace
}  // namespace kv
