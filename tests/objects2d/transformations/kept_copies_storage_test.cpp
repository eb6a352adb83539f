// A map of a whole construction with "Keep original object": the saved file of the copies, and the undo
// that takes them away again, byte for byte.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/object_hand_over.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_modules.h"
#include "objects2d/operations/object_undo.h"
#include "objects2d/transformations/apply_map.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// Builds a construction record by record, maps the whole of it with the originals kept, and
// compares raw record bytes and saved files. FillConstruction fills the global stores and
// ObjectList, SelectAll turns ObjectList into the selection that ApplyMapToSelection works on, and
// BytesNow and Saved capture memory and file. They share this global state, so a capture has to be
// taken before the next map, load or undo changes it.
class KeptCopiesStorageTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectModules();
    ResetObjectState();
  }
  // The stores, ObjectList and the selection are globals that outlive a test, so they are reset
  // here too, before the base fixture ends.
  void TearDown() override {
    ResetObjectState();
    ProgramFolderTest::TearDown();
  }

  // Does nothing when the record type lacks the field, when the field is no Float64, or when `i`
  // is past its count (a negative `i` turns into a huge unsigned number). This lets
  // FillConstruction run one list of names over all record types.
  static void SetNamed(ObjectRecord& r, const char* name, double value, int i = 0) {
    if (const FieldInfo* f = FindField(r.Type(), name); f && f->type == FieldType::Float64 && quint32(i) < f->count)
      r.SetDoubleAt(f->offset + quint32(8 * i), value);
  }
  // `rounds` objects of every kind (of those the undo takes back when `undoKindsOnly`) at distinct places;
  // the regular polygons with 99 vertices and turned points in their run-time region, the series with 101
  // points, one object in a block.
  static void FillConstruction(int rounds, bool undoKindsOnly) {
    // Counts the objects really placed, so kinds skipped below leave no gaps in the grid. Eighteen
    // columns and nine rows: placed = 20 in round 0 gives x = -9 + 2 = -7 and y = -4 + 1 = -3.
    // After 162 objects the cells repeat, and the 0.125 per round keeps the places apart.
    int placed = 0;
    for (int round = 0; round < rounds; ++round) {
      for (int k = 0; k < kKindCount; ++k) {
        const Kind kind = KindAt(k);
        if (undoKindsOnly && !UndoKind(kind)) continue;
        const qint32 n = Store(kind).Append();
        ObjectList << ObjectKey(kind, n);
        ObjectRecord& r = Objects(kind)[size_t(n)];
        const double x = -9 + placed % 18, y = -4 + placed / 18 % 9 + 0.125 * round;
        ++placed;
        r.Set(Field<qint32>{0}, qint32(0x102030 + k));
        r.SetByteAt(r.Layout().isOriginal, 1);
        // A record with several of these names gets the same x in them, so a centre and its grip
        // agree from the start.
        for (const char* name : {"X1", "CentreX", "X", "CentreGripX"}) SetNamed(r, name, x);
        for (const char* name : {"Y1", "CentreY", "Y", "CentreGripY"}) SetNamed(r, name, y);
        SetNamed(r, "X2", x + 1);
        SetNamed(r, "Y2", y + 0.5);
        SetNamed(r, "X3", x + 0.5);
        SetNamed(r, "Y3", y + 1);
        SetNamed(r, "Radius", 0.6);
        SetNamed(r, "SemiAxisA", 0.8);
        SetNamed(r, "SemiAxisB", 0.4);
        SetNamed(r, "ArcAngle", 90);
        SetNamed(r, "PointSize", 3);
        SetNamed(r, "Diameter", 3);
        if (r.Type() == RecordType::TVieleck) {
          // EdgeCount is a Float64 field and can go through SetNamed; LastIndex and PointCount
          // further down are integers, which SetNamed would skip.
          SetNamed(r, "EdgeCount", 99);
          // 99 steps of 0.0634 rad make 6.277, just under a full turn of 6.283.
          for (int v = 0; v < 99; ++v) {
            SetNamed(r, "VertexX", x + 0.6 * std::cos(v * 0.0634), v);
            SetNamed(r, "VertexY", y + 0.6 * std::sin(v * 0.0634), v);
            // The entries lie 200 apart, up to index 19600 for x and 19607 for y, so a copy that
            // stops early loses some of them.
            SetNamed(r, "SimilarityAuxX", 100 + v, 200 * v);
            SetNamed(r, "SimilarityAuxY", -100 - v, 200 * v + 7);
          }
        }
        const bool segments = r.Type() == RecordType::TLinienfolge || r.Type() == RecordType::TPfeilfolge;
        const bool points = r.Type() == RecordType::TPoly || r.Type() == RecordType::TPolygon ||
                            r.Type() == RecordType::TPunktFolge;
        for (int p = 0; (segments || points) && p < 101; ++p) {
          const double px = x + 0.01 * p, py = y + 0.3 * std::sin(p * 0.3);
          SetNamed(r, segments ? "StartX" : "PointX", px, p);
          SetNamed(r, segments ? "StartY" : "PointY", py, p);
          SetNamed(r, "EndX", px + 0.05, p);
          SetNamed(r, "EndY", py + 0.05, p);
        }
        // Holds the highest index, 100 for 101 segments, under one of two names depending on the
        // type. PointCount below holds the number itself, 101.
        if (segments) r.Set(Field<qint32>{FindField(r.Type(), "LastIndex") ? FindField(r.Type(), "LastIndex")->offset
                                                                                : FindField(r.Type(), "SegmentHigh")->offset},
                            100);
        if (points) r.Set(Field<qint32>{FindField(r.Type(), "PointCount")->offset}, 101);
        // Needs at least two rounds, and kind 3 must not be filtered out. The block's name starts
        // right after the membership byte.
        if (k == 3 && round == 1) {
          r.SetByteAt(r.Layout().blockMembership, 1);
          r.SetText(StringField{quint32(r.Layout().blockMembership) + 1, 100}, "BLOCK");
        }
      }
    }
  }
  // Entry i of both lists describes the same object; the index is the part of the key after the
  // dash. Call it again whenever ObjectList has been rebuilt.
  static void SelectAll() {
    SelectedKinds.clear();
    SelectedIndices.clear();
    for (const QString& key : std::as_const(ObjectList)) {
      SelectedKinds << KeyKindCode(key);
      SelectedIndices << key.mid(key.indexOf(u'-') + 1);
    }
  }
  // Every record of every store with its bytes as read, and its labels.
  struct Bytes {
    std::vector<std::vector<std::vector<quint8>>> stores;
    std::vector<std::vector<ReferenceLabelTexts>> labels;
    // Compares sizes as well as contents, so a missing or extra record counts as a difference.
    bool operator==(const Bytes&) const = default;
  };
  // Walks store.objects to its end, so the spare record behind the used ones is compared too.
  static Bytes BytesNow() {
    Bytes b;
    for (const KindStore& store : ObjectStores) {
      auto& records = b.stores.emplace_back();
      auto& labels = b.labels.emplace_back();
      for (const ObjectRecord& r : store.objects) {
        records.emplace_back(r.Data(), r.Data() + r.Size());
        labels.push_back(r.Labels());
      }
    }
    return b;
  }
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A file that cannot
  // be opened gives an empty array.
  QByteArray Saved(const QString& name) {
    const QString path = QDir(ProgramDir).filePath(name);
    EXPECT_TRUE(SaveObjectFile(path));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(KeptCopiesStorageTest, TranslatedCopiesOfEveryKindSaveTheFileTheyDidBefore) {
  FillConstruction(2, false);
  // This file is loaded again at the end, to repeat the map from a fresh start.
  const QByteArray original = Saved("original.obo");
  SelectAll();
  NewObjectStyle style;
  const ApplyOutcome outcome = ApplyMapToSelection(TranslationStep(0.25, -0.5), style, true);
  EXPECT_EQ(outcome.mapped, 2 * kKindCount);
  EXPECT_EQ(ObjectCount(), 4 * kKindCount);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
  // The spare record of each store and the snapshot's records past the copy read zero.
  for (const KindStore& store : ObjectStores) {
    // `high` is the last used index, so there are high + 1 records and one spare: high = 3 asks
    // for 5.
    ASSERT_EQ(store.snapshot.size(), size_t(store.high + 2));
    for (const ObjectRecord& blank : {store.objects.back(), store.snapshot.back()}) {
      // The size is settled first because memcmp reads that many bytes from both sides.
      ASSERT_EQ(blank.Size(), qsizetype(Layout(store.type).size));
      const std::vector<quint8> zeros(size_t(blank.Size()), 0);
      EXPECT_EQ(std::memcmp(blank.Data(), zeros.data(), zeros.size()), 0) << Layout(store.type).name;
    }
  }
  // The file as the program wrote it while every record was a written copy.
  const QByteArray mapped = Saved("mapped.obo");
  // Size and hash depend on the values FillConstruction sets, the set of kinds and the file
  // format; a deliberate change to one of these needs new numbers here.
  EXPECT_EQ(mapped.size(), 1055660);
  EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(mapped, QCryptographicHash::Sha256).toHex()),
            QStringLiteral("d1dac8f5ff1b4200d752d47c883c7e6b1a66bd2c842a2030b58fabdc996e9202"));
  // Read back, the copies keep their bytes; mapped again from the file, they come out the same.
  const Bytes withCopies = BytesNow();
  ASSERT_TRUE(LoadObjectFile(QDir(ProgramDir).filePath("mapped.obo")));
  EXPECT_EQ(Saved("again.obo"), mapped);
  ASSERT_TRUE(LoadObjectFile(QDir(ProgramDir).filePath("original.obo")));
  SelectAll();
  ApplyMapToSelection(TranslationStep(0.25, -0.5), style, true);
  EXPECT_TRUE(BytesNow() == withCopies);
  EXPECT_EQ(Saved("remapped.obo"), mapped);
}

TEST_F(KeptCopiesStorageTest, UndoOfATranslationOfManyObjectsGivesBackEveryByte) {
  FillConstruction(6, true);
  const QByteArray original = Saved("original.obo");
  const Bytes before = BytesNow();
  const QStringList keysBefore = ObjectList;
  QStringList savedKeys;
  // Has to stand between building and mapping: this is the state that UndoLastOperation is
  // expected to bring back.
  SaveObjectStateWithUndo(savedKeys);
  SelectAll();
  NewObjectStyle style;
  // Read before the map, which adds a copy for each object and so doubles ObjectCount.
  const int count = ObjectCount();
  EXPECT_EQ(ApplyMapToSelection(TranslationStep(-1.5, 0.75), style, true).mapped, count);
  UndoLastOperation();
  EXPECT_EQ(ObjectList, keysBefore);
  EXPECT_TRUE(BytesNow() == before);
  EXPECT_EQ(Saved("undone.obo"), original);
}

}  // namespace
}  // namespace kv
