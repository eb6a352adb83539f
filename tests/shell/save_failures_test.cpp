// Every kind of file the program saves, saved onto a disk that fails in each way: the save reports the
// failure and the old file stays as it was, with nothing left beside it. A save killed on its way keeps
// the old file too, and the next save clears what it left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <functional>

#include "algebra/differential/saved_equations.h"
#include "algebra/equation_grid.h"
#include "analysis/polynomial_files.h"
#include "core/scrambler.h"
#include "core/text_files.h"
#include "frames/formula_list.h"
#include "geometry/polygon_files.h"
#include "graph3d/graph3d_state.h"
#include "objects2d/files/block_files.h"
#include "objects2d/files/object_files.h"
#include "objects2d/files/point_list_files.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/selfbuild/self_build_files.h"
#include "platform/ini_file.h"
#include "platform/picture_files.h"
#include "reports/report_engine.h"
#include "stochastics/extras/interest_file.h"
#include "stochastics/statistics/defined_pairs.h"
#include "stochastics/statistics/measured_values_file.h"
#include "stochastics/statistics/value_files.h"
#include "support/failing_disk.h"
#include "support/killed_save.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "tools/calculators/formula_library.h"

namespace kv {
namespace {

using testing_support::AllDiskFailures;
using testing_support::DiskFailure;
using testing_support::DiskFailureName;
using testing_support::ScopedDiskFailure;

// The file a save replaces holds this before it; every save below writes something else.
const QByteArray kOldBytes = "kept\r\nkept\r\n";

// Three tests share these entries: each writes the old bytes into every name in `files`, calls
// `save` with that folder and compares contents and listing. A name left out of `files` would not
// be filled beforehand, and a message naming it would not be recognised.
struct SaveKind {
  const char* name;
  QStringList files;                          // what the save replaces, in the folder
  std::function<bool(const QDir&)> save;      // the save, as its window calls it
};

// Builds the table anew on each call. The contents passed here must differ from kOldBytes, since a
// later check wants a changed file. The deleting kinds are given "kept" because that is a line the
// old file really has. An entry added here is run through all tests that loop over the table.
std::vector<SaveKind> SaveKinds() {
  // For a kind with a single file, the file name serves as the trace name too. The inner lambda
  // copies `file` and `save`, because the entry outlives this call; copying the bare pointer is
  // enough, as the names are string literals.
  const auto one = [](const char* file, std::function<bool(const QString&)> save) {
    return SaveKind{file, {file}, [file, save](const QDir& d) { return save(d.filePath(file)); }};
  };
  // Captured by value below for the same reason: the saves run after this function has returned.
  const QStringList two = {"1", "2"};
  std::vector<SaveKind> kinds = {
      one("Global.ini", [](const QString& f) { return IniFile(f).WriteString("Graph", "SW", "3"); }),
      one("text.txt", [](const QString& f) { return SaveTextLines(f, {"new"}); }),
      one("append.txt", [](const QString& f) { return AppendTextLines(f, {"new"}); }),
      one("delete.txt", [](const QString& f) { return DeleteLineFromFile(f, "kept"); }),
      one("columns6.obn", [](const QString& f) { return SaveColumnLists6(f, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}); }),
      one("columns3.obn", [](const QString& f) { return SaveColumnLists3(f, {{"1"}, {"2"}, {"3"}}); }),
      one("columns4.obn", [](const QString& f) { return SaveColumnLists4(f, {{"1"}, {"2"}, {"3"}, {"4"}}); }),
      one("table.tab", [](const QString& f) { return SaveTableColumns(2, f, {{"1"}, {"2"}}); }),
      one("list.lst", [](const QString& f) { return SaveScrambledLines(f, {"Eisen 7,874"}); }),
      one("points.oby", [](const QString& f) { return WritePointListFile(f, {{"1"}, {"2"}}, true); }),
      one("formulas.fml", [](const QString& f) { return DeleteFormulaLines(f, {"kept"}); }),
      one("equations.dgl", [](const QString& f) { return RemoveSavedEquations(f, {"kept"}); }),
      one("system.gls", [](const QString& f) { return WriteEquationFile(f, {"1 2 3"}); }),
      one("figure.plg", [](const QString& f) { return WritePolygonFile(f, {"3", "1", "2"}); }),
      one("poly.pnm", [](const QString& f) { return WritePolynomialFile(f, {"1", "2"}); }),
      one("pairs.paa", [](const QString& f) { return WritePairFile(f, QStringList(kDefinedPairLines, "1")); }),
      one("values.mwd", [two](const QString& f) { return WriteMeasuredValues(f, two, two); }),
      one("values.stw", [two](const QString& f) { return WriteValuesFile(f, two); }),
      one("regression.rgf", [two](const QString& f) { return WriteRegressionFile(f, two, two); }),
      one("interest.zin", [](const QString& f) { return WriteInterestFile(f, {"01.01"}, {"100"}); }),
      one("lines.sbf", [](const QString& f) {
        // WriteSelfBuildFile is given just a path and a flag, so the coordinates go into these
        // shared lists first. Nothing here empties them again afterwards.
        SelfBuildX1 = SelfBuildY1 = SelfBuildZ1 = {"1"};
        SelfBuildX2 = SelfBuildY2 = SelfBuildZ2 = {"2"};
        return WriteSelfBuildFile(f, false);
      }),
      one("picture.bmp", [](const QString& f) {
        // A QImage made from a size has undefined pixels until it is filled, so the fill has to
        // come before the save.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return SavePictureFile(picture, f, PictureFormat::Bitmap);
      }),
      one("picture.gif", [](const QString& f) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return SavePictureFile(picture, f, PictureFormat::Gif);
      }),
      one("report.pdf", [](const QString& f) { return Report("Test").WritePdf(f); }),
      one("scene.obo", [](const QString& f) { return SaveObjectFile(f); }),
      one("Block.blk", [](const QString& f) { return SaveBlockFile(f); }),
      one("scene.ddo", [](const QString& f) { return WriteObjectFile3D(f); }),
      one("Block.blo", [](const QString& f) { return WriteBlockFile3D(f); }),
  };
  // One formula library is spread over kLibraryListCount files. Their names come from
  // LibraryFilePath, so the table follows its naming, and are cut to the bare file name because
  // the tests join them to their own folder.
  QStringList library;
  for (int list = 0; list < kLibraryListCount; ++list) library << QFileInfo(LibraryFilePath("lib", list)).fileName();
  kinds.push_back({"formula library", library, [](const QDir& d) {
                     // A single formula, given as one entry in each of the parallel lists. The
                     // save gets the base path "lib" and not the name of one file.
                     FormulaLibraryData data;
                     data.names = {"g"};
                     data.values = {"9,81"};
                     data.texts = {"gravity"};
                     data.formulas = {"m*g"};
                     data.designations = {"weight"};
                     return WriteLibraryFiles(d.filePath("lib"), data);
                   }});
  return kinds;
}

// The recorder is a member, so it collects messages for the whole test and has to be cleared
// between saves whose texts are checked separately.
class SaveFailuresTest : public testing_support::ProgramFolderTest {
 protected:
  // A file that cannot be opened reads as "<missing>", which differs from an empty file and from
  // kOldBytes, so a lost file fails the comparison with a telling text.
  QByteArray Read(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  testing_support::MessageRecorder messages_;
};

// The old files are written once per kind and not renewed between failures, as each failed save
// has to leave them whole for the next one.
TEST_F(SaveFailuresTest, EverySaveKeepsTheOldFileWhenTheDiskFails) {
  int folderNumber = 0;
  for (const SaveKind& kind : SaveKinds()) {
    SCOPED_TRACE(kind.name);
    // Each kind gets a numbered folder, saves/0, saves/1 and so on, so what one save leaves behind
    // cannot show up in another's listing.
    const QString path = Home(QString("saves/%1").arg(folderNumber++));
    ASSERT_TRUE(QDir().mkpath(path));
    const QDir folder(path);
    for (const QString& file : kind.files) {
      // The file object ends with each round of the loop, which flushes and closes the file before
      // the save touches it.
      QFile f(folder.filePath(file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kOldBytes) == kOldBytes.size());
    }
    // Hidden files are listed too, so a temporary file whose name starts with a dot is noticed as
    // well.
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    for (const DiskFailure failure : AllDiskFailures()) {
      SCOPED_TRACE(DiskFailureName(failure));
      // Declared outside the block, because the result is checked after the failing disk is gone.
      bool saved = true;
      {
        // The failure lasts to the end of this block, so the reads and listings below work on the
        // normal disk.
        ScopedDiskFailure disk(failure, 2);  // room for one byte: every save here writes more
        ASSERT_TRUE(disk.Active());
        saved = kind.save(folder);
      }
      EXPECT_FALSE(saved);
      // A save that says it failed names the file and why.
      for (const QString& text : messages_.Texts()) {
        // One of the kind's names is enough, since a library save may stop at any of its files.
        // With no recorded text this loop checks nothing, so a save may report its failure by the
        // return value alone.
        EXPECT_TRUE(std::any_of(kind.files.begin(), kind.files.end(),
                                [&text](const QString& file) { return text.contains(file); }))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Reason: "))) << text.toStdString();
      }
      // Without this, the texts would still be there for the next kind, whose file names they do
      // not contain.
      messages_.Clear();
      for (const QString& file : kind.files) EXPECT_EQ(Read(folder.filePath(file)), kOldBytes) << file.toStdString();
      EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), before);
    }
    // The same save on a sound disk writes, so the failures above were the disk's.
    ASSERT_TRUE(kind.save(folder));
    // One changed file is enough for a kind with several. This check guards the test itself: a
    // save that wrote the old bytes again would make the comparisons above meaningless.
    bool changed = false;
    for (const QString& file : kind.files) changed = changed || Read(folder.filePath(file)) != kOldBytes;
    EXPECT_TRUE(changed);
  }
}

// A save of a few megabytes fails on the disk as a small one does: the box names the file and why.
TEST_F(SaveFailuresTest, ALargeSaveOnAFailingDiskNamesTheFileAndWhy) {
  // Each line has 38 characters, so 200000 of them make 7.6 million characters before any line
  // ends.
  const QStringList lines(200000, QStringLiteral("1.2345678901 2.3456789012 3.4567890123"));
  const QString file = Home("large.plg");
  // The lambdas hold `file` and `lines` by reference, which works because they are called inside
  // this loop, while both still exist.
  for (const auto& [name, save] : std::vector<std::pair<const char*, std::function<bool()>>>{
           {"polygon", [&] { return WritePolygonFile(file, lines); }},
           {"equations", [&] { return WriteEquationFile(file, lines); }},
           {"measured values", [&] { return WriteMeasuredValues(file, lines, lines); }}}) {
    SCOPED_TRACE(name);
    for (const DiskFailure failure : AllDiskFailures()) {
      SCOPED_TRACE(DiskFailureName(failure));
      {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kOldBytes) == kOldBytes.size());
      }
      // Cleared before the save, so the count of exactly one text below belongs to this failure
      // alone.
      messages_.Clear();
      {
        ScopedDiskFailure disk(failure, 8 * 1024 * 1024);
        ASSERT_TRUE(disk.Active());
        EXPECT_FALSE(save());
      }
      EXPECT_EQ(Read(file), kOldBytes);
      // Fatal on a wrong count, because the next lines read element 0, which an empty list does
      // not have.
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts()[0].contains("large.plg")) << messages_.Texts()[0].toStdString();
      EXPECT_TRUE(messages_.Texts()[0].contains("Reason: ")) << messages_.Texts()[0].toStdString();
    }
  }
}

// Checks the result, the contents and the listing after a refused save; the message texts are not
// looked at here.
TEST_F(SaveFailuresTest, EverySaveRefusesAFileItsOwnerMadeReadOnly) {
  // An ASSERT needs a function returning void, and a failing one leaves just this lambda: the test
  // is marked as failed but goes on.
  const auto setMode = [](const QDir& folder, const QStringList& files, QFileDevice::Permissions mode) {
    for (const QString& file : files) ASSERT_TRUE(QFile::setPermissions(folder.filePath(file), mode));
  };
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  int folderNumber = 0;
  for (const SaveKind& kind : SaveKinds()) {
    SCOPED_TRACE(kind.name);
    const QString path = Home(QString("read-only/%1").arg(folderNumber++));
    ASSERT_TRUE(QDir().mkpath(path));
    const QDir folder(path);
    for (const QString& file : kind.files) {
      QFile f(folder.filePath(file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kOldBytes) == kOldBytes.size());
    }
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    setMode(folder, kind.files, readOnly);
    // On POSIX systems, renaming a new file over an old one needs write permission on the folder,
    // not on the old file. A save that works this way is refused only if it looks at the file's
    // own mode first.
    const bool saved = kind.save(folder);
    // The owner may write again before any check runs, so no read-only file stays behind in the
    // test folder.
    setMode(folder, kind.files, readOnly | QFileDevice::WriteOwner);
    EXPECT_FALSE(saved);
    for (const QString& file : kind.files) EXPECT_EQ(Read(folder.filePath(file)), kOldBytes) << file.toStdString();
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), before);
  }
}

// Three steps for each kind: a save is killed, the old contents are found whole, and a second save
// has to succeed and bring the listing back to what it was.
TEST_F(SaveFailuresTest, TheNextSaveClearsWhatAKilledSaveLeft) {
  int folderNumber = 0;
  for (const SaveKind& kind : SaveKinds()) {
    SCOPED_TRACE(kind.name);
    const QString path = Home(QString("killed/%1").arg(folderNumber++));
    ASSERT_TRUE(QDir().mkpath(path));
    const QDir folder(path);
    for (const QString& file : kind.files) {
      QFile f(folder.filePath(file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kOldBytes) == kOldBytes.size());
    }
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    // At the rename step the new contents are already on the disk, but the old file is not yet
    // replaced. That is the moment with the most to clear up.
    ASSERT_TRUE(testing_support::KillSaveAt(FileWriteStep::Rename, [&] { kind.save(folder); }));
    for (const QString& file : kind.files) EXPECT_EQ(Read(folder.filePath(file)), kOldBytes) << file.toStdString();
    // Without a leftover the last check would pass without showing that anything was cleared, so
    // the test stops here if the listing is unchanged.
    ASSERT_NE(folder.entryList(QDir::Files | QDir::Hidden), before);  // the kill left the new contents
    ASSERT_TRUE(kind.save(folder));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), before);
  }
}

}  // namespace
}  // namespace kv
