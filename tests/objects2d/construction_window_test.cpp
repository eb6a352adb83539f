// The constructions with objects as a user meets them: loading, reloading and saving object files.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPointF>
#include <QScrollBar>
#include <cmath>
#include <functional>
#include <optional>

#include "core/display_settings.h"
#include "core/object_style.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/files/block_files.h"
#include "objects2d/files/example_objects.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_deletion.h"
#include "objects2d/model/object_ranges.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/object_modules.h"
#include "objects2d/object_pass.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_commands.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/unchecked_object_file.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

// Runs the construction window's menu commands on object and block files and checks the result in
// ObjectList, the titles, the pictures and the written files. Input files are put into the program
// folder first; RunConstruction then opens the window for a given menu sender, and Trigger fires a
// command in it. A hook answers the file dialogs from names_, or from typed_ and pick_ in the
// derived fixture, so these must be set before the command. MessageRecorder answers and records
// the messages shown while it lives. Window, pictures and object stores are global state, so the
// checks stand inside the callback while the window is open.
QByteArray FixtureBytes(const char* name) {
  QFile file(QStringLiteral(KV_OBJECTS2D_FIXTURES "/") + QLatin1StringView(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// Counts exact matches only: a pixel mixed with the background at the edge of a line does not
// count, which is why the tests compare with lower bounds. An empty image gives 0.
int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

// The file image with the grips' pixel positions, which the picture refreshes and nothing reads back from
// a file, put to zero.
QByteArray WithoutGripPixels(const QByteArray& bytes) {
  ObjectFileContent content;
  // Bytes that cannot be parsed come back unchanged, so a comparison still sees what was really
  // written.
  if (!ParseObjectFile(bytes, content)) return bytes;
  for (int k = 0; k < kKindCount; ++k) {
    const GripVocabulary& v = Capabilities(KindAt(k)).grips;
    for (ObjectRecord& r : content.stores[size_t(k)].objects) {
      // A pixel row has count entries, stride of them to a point, so count / stride is the number
      // of points: with 6 entries and a stride of 2, i runs from 0 to 2. A row without entries is
      // passed over.
      for (const GripRow* row : {&v.centre, &v.outer, &v.ends})
        for (quint32 i = 0; i < row->pixel.x.count / row->pixel.stride; ++i) row->pixel.Set(r, i, QPoint());
    }
  }
  return BuildObjectFile(content.header, content.stores, content.keys).value_or(bytes);
}

// Replaces the graph window's file dialog for the length of a test: each dialog takes the next
// name from names_ and notes its title in titles_.
class ConstructionWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    // The hook holds a pointer to this fixture; the previous one is kept and put back in TearDown,
    // before the base class cleans up.
    oldDialog_ = SetGraphFileDialogHook([this](const FileDialogRow& row, const QString&, int*) {
      titles_ << row.title;
      // An empty name stands for a cancelled dialog, so a queue that has run out cancels every
      // further one.
      return names_.isEmpty() ? QString() : names_.takeFirst();
    });
  }
  void TearDown() override {
    SetGraphFileDialogHook(std::move(oldDialog_));
    ConstructionWindowFixture::TearDown();
  }

  // Writes a file below the program folder, replacing one of the same name; the name may hold a
  // subfolder, which must exist. The file is closed on return, so a command run afterwards reads
  // all the bytes.
  QString Put(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(ProgramDir).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QStringList names_;
  QStringList titles_;
  FileDialogHook oldDialog_;
};

TEST_F(ConstructionWindowTest, LoadDrawsTheObjectsReloadAsksAndSaveWritesTheSameFile) {
  const QString loaded = Put("mixed.obo", FixtureBytes("mixed.obo"));
  RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
    names_ = {loaded};
    {
      MessageRecorder messages;
      // The construction is still empty, so loading asks nothing.
      Trigger(window, "M_Objekteladen");
      EXPECT_TRUE(messages.Indices().isEmpty());
    }
    EXPECT_EQ(ObjectList, (QStringList{"GSE-0", "PFE-0", "STR-0", "PFE-1"}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Construction with objects [mixed.obo]"));
    EXPECT_EQ(ShowMousePickers, 0);
    // The red line and the green arrows are on the picture.
    EXPECT_GT(CountColour(PaintBoxSurface, qRgb(255, 0, 0)), 100);
    EXPECT_GT(CountColour(PaintBoxSurface, qRgb(0, 128, 0)), 40);
    // The segment belongs to a block: the Block menu shows.
    EXPECT_TRUE(window.Item("M_Optionen")->isVisible());
    EXPECT_EQ(window.Item("M_Optionen")->text(), QStringLiteral("&Block"));
    EXPECT_FALSE(window.Item("M_Hilfslinien_Option")->isVisible());
    for (const char* item : {"M_Blockloesen", "M_BlockOperation", "M_Blockloeschen"}) {
      EXPECT_TRUE(window.Item(item)->isVisible()) << item;
      EXPECT_TRUE(window.Item(item)->isEnabled()) << item;
    }
    EXPECT_FALSE(window.Item("M_Letzte_OP")->isEnabled());

    names_ = {Put("circle.obo", FixtureBytes("one_circle.obo"))};
    {
      // Now there are objects to lose, so message 188 asks first; the answer No keeps the four
      // objects although a file was chosen.
      MessageRecorder messages(MrNo);
      Trigger(window, "M_Objekteladen");
      EXPECT_EQ(messages.Indices(), QList<int>{188});
    }
    EXPECT_EQ(ObjectList.size(), 4);

    const QString copy = QDir(ProgramDir).filePath("copy.obo");
    names_ = {copy};
    Trigger(window, "M_Objektdateispeichernunter");
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Painting has filled in the pixel positions of the grips since the file was loaded, so they
    // are put to zero before the bytes are compared.
    EXPECT_EQ(WithoutGripPixels(written.readAll()), FixtureBytes("mixed.obo"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Objects with auxiliary lines [copy.obo]"));

    names_ = {DataPath("Graphics/Example2.obo")};  // then the dialog is cancelled
    MessageRecorder messages;
    Trigger(window, "M_Objektdateispeichernunter");
    // Saving over a shipped example is refused with message 203 and the dialog comes again, this
    // time finding the queue empty.
    EXPECT_EQ(messages.Indices(), QList<int>{203});
    // Three save dialogs: one for copy.obo, one for the refused example and the repeated one that
    // is cancelled.
    EXPECT_EQ(titles_.count(QStringLiteral("Save object file")), 3);
  });
}

// The file dialogs as a user meets them: a save dialog gets the name typed into its folder, an open
// dialog lists the files of its folder that its filter shows, and the user picks the one named `pick_`.
class ConstructionSaveDialogTest : public ConstructionWindowTest {
 protected:
  void SetUp() override {
    ConstructionWindowTest::SetUp();
    // Takes the place of the hook set by the base SetUp. The returned hook can be dropped, because
    // oldDialog_ already holds the one that TearDown has to restore.
    SetGraphFileDialogHook([this](const FileDialogRow& row, const QString& folder, int*) {
      // The typed name goes back as it is, without an extension; adding one is left to the save
      // command under test.
      if (row.save) return QDir(folder).filePath(typed_);
      QStringList patterns;
      const QStringList parts = row.filter.split(u'|');
      // The filter alternates descriptions and patterns, separated by bars, so the patterns stand
      // at the odd positions: "Objects|*.obo;*.obm" yields *.obo and *.obm.
      for (qsizetype i = 1; i < parts.size(); i += 2) patterns << parts[i].split(u';');
      QDir dir(folder);
      dir.setNameFilters(patterns);
      // Name filters of QDir ignore case unless told otherwise, so Tri.OBO is listed under *.obo.
      listed_ = dir.entryList(QDir::Files, QDir::Name);
      // A file that the filter does not show cannot be picked; the dialog then counts as
      // cancelled.
      return listed_.contains(pick_) ? dir.filePath(pick_) : QString();
    });
  }
  QString typed_, pick_;
  QStringList listed_;
};

// One save: the construction in which the file is loaded back, the name typed into the dialog and
// the file name expected on disk.
struct TypedSaveName {
  const char* construction;  // "Konstruktion1" without, "Konstruktion2" with auxiliary lines
  const char* typed;
  const char* written;
};

TEST_F(ConstructionSaveDialogTest, ObjectFileSavedUnderATypedNameIsListedAndLoadsBack) {
  // The extension of the construction is appended unless the name already ends in it, in either
  // case of letters. What follows some other dot is part of the name: demo.v2 becomes demo.v2.obo,
  // and even Kite.obm gets .obo in a construction without auxiliary lines.
  const TypedSaveName cases[] = {
      {"Konstruktion1", "plain", "plain.obo"},       {"Konstruktion1", "demo.v2", "demo.v2.obo"},
      {"Konstruktion1", "obj a.b", "obj a.b.obo"},   {"Konstruktion1", "Tri.OBO", "Tri.OBO"},
      {"Konstruktion1", "Kite.obm", "Kite.obm.obo"}, {"Konstruktion2", "aux 1.5", "aux 1.5.obm"},
  };
  for (const TypedSaveName& c : cases) {
    SCOPED_TRACE(c.typed);
    QStringList saved;
    const bool aux = QLatin1String(c.construction) == QLatin1String("Konstruktion2");
    // The first run opens an example so that there are objects to save; the second below starts
    // empty, so loading asks no question and ObjectList can be compared with the saved keys.
    RunConstruction(aux ? "Konstruktion2Click" : "Beispiel11Click", aux ? "Beispiel12" : "Beispiel11",
                    [&](TForm2& window) {
                      saved = ObjectList;
                      typed_ = QString::fromUtf8(c.typed);
                      Trigger(window, "M_Objektdateispeichernunter");
                    });
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(DataPath("Graphics/") + QString::fromUtf8(c.written)));
    // No file may be left under the bare typed name, except where typed and written name are the
    // same, as for Tri.OBO.
    EXPECT_FALSE(QFileInfo::exists(DataPath("Graphics/") + QString::fromUtf8(c.typed)) &&
                 QLatin1String(c.typed) != QLatin1String(c.written));
    RunConstruction(aux ? "Konstruktion2Click" : "Beispiel11Click", c.construction, [&](TForm2& window) {
      pick_ = QString::fromUtf8(c.written);
      MessageRecorder messages;
      Trigger(window, "M_Objekteladen");
      EXPECT_TRUE(listed_.contains(pick_)) << listed_.join(u',').toStdString();
      EXPECT_TRUE(messages.Indices().isEmpty());
      EXPECT_EQ(ObjectList, saved);
      EXPECT_TRUE(window.windowTitle().endsWith(u'[' + pick_ + u']')) << window.windowTitle().toStdString();
    });
  }
}

TEST_F(ConstructionSaveDialogTest, BlockSavedUnderATypedNameIsListedAndNamedAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"Blck a.b", "Blck a.b.blk"}, {"plain", "plain.blk"}, {"v1.2.3", "v1.2.3.blk"}, {"Roof.BLK", "Roof.BLK"}};
  for (const auto& c : cases) {
    const char* typed = c.first;  // named copies: a lambda may not capture a structured binding (clang)
    const char* written = c.second;
    SCOPED_TRACE(typed);
    // The block is named after the file without its extension: Roof.BLK gives Roof, while v1.2.3
    // stays whole because .3 is no block extension.
    const QString block = QString::fromUtf8(typed).chopped(QString::fromUtf8(typed).endsWith(".BLK") ? 4 : 0);
    qsizetype count = 0;
    RunConstruction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
      count = ObjectList.size();
      typed_ = QString::fromUtf8(typed);
      Trigger(window, "M_Blockspeichern");
      EXPECT_EQ(window.windowTitle(), "Construction with objects [" + QString::fromUtf8(written) + "]");
    });
    // With no objects saved, the comparison of the counts after loading would prove nothing.
    ASSERT_GT(count, 0);
    EXPECT_TRUE(QFileInfo::exists(DataPath("Graphics/") + QString::fromUtf8(written)));
    RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
      pick_ = QString::fromUtf8(written);
      MessageRecorder messages;
      Trigger(window, "M_Blockladen");
      EXPECT_TRUE(listed_.contains(pick_)) << listed_.join(u',').toStdString();
      EXPECT_TRUE(messages.Indices().isEmpty());
      ASSERT_EQ(ObjectList.size(), count);
      // high is the index of the last record in use, so the loop below includes it; every object
      // of every kind must carry the block's name.
      for (const KindStore& store : ObjectStores)
        for (qint32 i = 0; i <= store.high; ++i) EXPECT_EQ(BlockNameOf(store.objects[size_t(i)]), block);
      // The same block again is refused by its name.
      Trigger(window, "M_Blockladen");
      // The recorder has run since before the first loading, so a single entry means that only the
      // second attempt gave a message.
      ASSERT_EQ(messages.Indices(), QList<int>{202});
      EXPECT_TRUE(messages.Texts().first().contains(u'[' + block + u']'));
    });
  }
}

TEST_F(ConstructionWindowTest, ObjectsBeyondTheFieldsLoadNamedAndNumbersThatAreNoneAreRefused) {
  ObjectFileContent content;
  ASSERT_TRUE(ParseObjectFile(FixtureBytes("mixed.obo"), content));
  content.header.labelsOn = 1;
  // Copies of the green arrow PFE-0 from (1, 1) point to the corners of what the coordinate fields take,
  // far beyond every pixel of the picture; three texts lie at its edges as well.
  KindStore& arrows = content.stores[size_t(KindIndex(Kind::PFE))];
  // A copy, not a reference: appending to the same store may move its records.
  const ObjectRecord arrow = arrows.objects[0];
  constexpr double kLow = -99999.999, kHigh = 999999.999;
  // Adds a copy of the arrow with the other end at tip. The grip with index 1 has to move along
  // with the end point, and the key is added because the file lists its objects by key.
  auto addArrow = [&](QPointF tip) {
    const qint32 n = arrows.Append();
    ObjectRecord& far = arrows.objects[size_t(n)];
    far = arrow;
    far.Set(TPfeil::X2, tip.x());
    far.Set(TPfeil::Y2, tip.y());
    far.Set(TPfeil::GripX, tip.x(), 1);
    far.Set(TPfeil::GripY, tip.y(), 1);
    content.keys << QStringLiteral("PFE-%1").arg(n);
  };
  for (const QPointF tip : {QPointF(kHigh, kHigh), QPointF(kHigh, kLow), QPointF(kLow, kHigh), QPointF(kLow, kLow),
                            QPointF(kHigh, 1)})
    addArrow(tip);
  // The fixture holds no texts, so these become TEE-0 to TEE-2.
  KindStore& texts = content.stores[size_t(KindIndex(Kind::TEE))];
  for (const QPointF at : {QPointF(kHigh, 1), QPointF(1, kLow), QPointF(kLow, kHigh)}) {
    const qint32 n = texts.Append();
    ObjectRecord& t = texts.objects[size_t(n)];
    t.SetText(TTextLine::FontName, QStringLiteral("Arial"));
    t.Set(TTextLine::FontSize, quint8(10));
    t.SetText(TTextLine::Text, QStringLiteral("far"));
    t.Set(TTextLine::TextX, at.x());
    t.Set(TTextLine::TextY, at.y());
    t.Set(TTextLine::GripX, at.x());
    t.Set(TTextLine::GripY, at.y());
    content.keys << QStringLiteral("TEE-%1").arg(n);
  }
  const std::optional<QByteArray> bytes = BuildObjectFile(content.header, content.stores, content.keys);
  // Coordinates exactly on the limits are still accepted.
  ASSERT_TRUE(bytes);
  const QString file = Put("far.obo", *bytes);
  // One arrow farther off than a field takes, as the mouse places one after Zoom out, which Save refuses:
  // an older version wrote such files.
  addArrow(QPointF(1e15, 1e14));
  // The fixture has arrows 0 and 1, five more took 2 to 6, so this is arrow 7.
  const qint32 farArrow = arrows.high;
  // The regular writer refuses the whole content because of this one arrow, so the test file has
  // to be made by the helper that does not check.
  EXPECT_FALSE(BuildObjectFile(content.header, content.stores, content.keys));
  const QString farther =
      Put("farther.obo", testing_support::UncheckedObjectFile(content.header, content.stores, content.keys));
  // And a text turned by an angle that is no number.
  const qint32 nan = texts.Append();
  // A copy of a sound text, so that the angle is the only value in it that is no number.
  texts.objects[size_t(nan)] = texts.objects[0];
  texts.objects[size_t(nan)].Set(TTextLine::SelfRotationAngle, std::nan(""));
  content.keys << ObjectKey(Kind::TEE, nan);
  const QString damaged =
      Put("damaged.obo", testing_support::UncheckedObjectFile(content.header, content.stores, content.keys));
  RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
    names_ = {file};
    {
      MessageRecorder messages;
      Trigger(window, "M_Objekteladen");
      EXPECT_TRUE(messages.Indices().isEmpty());
    }
    // Four objects of the fixture, five arrows and three texts; the file with the far arrow brings
    // it to 13.
    EXPECT_EQ(ObjectList.size(), 12);
    EXPECT_EQ(LabelsVisible, 1);
    // The red line and the green arrows' shafts are on the picture.
    EXPECT_GT(CountColour(PaintBoxSurface, qRgb(255, 0, 0)), 100);
    EXPECT_GT(CountColour(PaintBoxSurface, qRgb(0, 128, 0)), 200);
    // It is the user's own file: it opens, and the warning names the file and the object as the lists do.
    names_ = {farther};
    {
      MessageRecorder messages(MrYes);
      Trigger(window, "M_Objekteladen");
      // First the question whether to replace the construction, answered Yes, then the warning,
      // which is recorded with index -1.
      EXPECT_EQ(messages.Indices(), (QList<int>{188, -1}));
      // value(1) gives an empty text when there was no second message, so the checks fail instead
      // of reading past the list.
      const QString warning = messages.Texts().value(1);
      EXPECT_TRUE(warning.contains(QStringLiteral("farther.obo"))) << warning.toStdString();
      EXPECT_TRUE(warning.contains("an object beyond the coordinates " + FixedText(kSmallestCoordinate, 3) + " to " +
                                   FixedText(kLargestCoordinate, 3)))
          << warning.toStdString();
      // The line breaks on both sides demand a line of its own, and %1 is filled in twice: Arrow
      // No. 7 (AR-7).
      EXPECT_TRUE(warning.contains(QStringLiteral("\n   Arrow No. %1 (AR-%1)\n").arg(farArrow))) << warning.toStdString();
      EXPECT_EQ(messages.Requests().value(1).type, MsgWarning);
    }
    EXPECT_EQ(ObjectList.size(), 13);
    // The warning does not change the object: the coordinate arrives as it was stored, not cut to
    // the limit.
    EXPECT_EQ(Objects(Kind::PFE)[size_t(farArrow)].Get(TPfeil::X2), 1e15);
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("farther.obo")));
    // Save names the object and writes nothing until the user deletes it.
    const QString again = QDir(ProgramDir).filePath("again.obo");
    // One name serves both saves. The refusal comes before the file dialog, so the name is still
    // in the queue for the save after the deletion.
    names_ = {again};
    {
      MessageRecorder messages(MrYes);
      Trigger(window, "M_Objektdateispeichernunter");
      ASSERT_EQ(messages.Texts().size(), 1);
      EXPECT_TRUE(messages.Texts()[0].contains(ObjectKey(Kind::PFE, farArrow))) << messages.Texts()[0].toStdString();
      EXPECT_FALSE(QFileInfo::exists(again));
    }
    ASSERT_TRUE(DeleteObject(Kind::PFE, farArrow));
    {
      MessageRecorder messages(MrYes);
      Trigger(window, "M_Objektdateispeichernunter");
      EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
      EXPECT_TRUE(QFileInfo::exists(again));
    }
    // A number that is none is damage: refused, naming the file and the object, the construction kept.
    const QStringList keys = ObjectList;
    names_ = {damaged};
    {
      MessageRecorder messages(MrYes);
      Trigger(window, "M_Objekteladen");
      // The question is answered Yes and the file is refused all the same, so it has to be checked
      // before the old objects are removed.
      EXPECT_EQ(messages.Indices(), (QList<int>{188, 187}));
      const QString refusal = messages.Texts().value(1);
      EXPECT_TRUE(refusal.contains(QStringLiteral("damaged.obo"))) << refusal.toStdString();
      EXPECT_TRUE(refusal.contains("The object " + ObjectTitle(Kind::TEE, nan) + " holds a value that is no number."))
          << refusal.toStdString();
    }
    EXPECT_EQ(ObjectList, keys);
  });
}

TEST_F(ConstructionWindowTest, AuxiliaryLineConstructionShowsTheLabelsOfAFileWithLabelsOn) {
  QByteArray bytes = FixtureBytes("mixed.obo");
  bytes[4] = 1;  // LabelsOn
  const QString file = Put("labels.obm", bytes);
  RunConstruction("Konstruktion2Click", "Konstruktion2", [&](TForm2& window) {
    names_ = {file};
    MessageRecorder messages;
    Trigger(window, "M_Objekteladen");
    EXPECT_TRUE(messages.Indices().isEmpty());
    EXPECT_EQ(LabelsVisible, 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Construction with objects and auxiliary lines [labels.obm]"));
    // "L-0-P1" is written in black 4 pixels right of and 8 above the line's first point.
    const int x = int(std::nearbyint(ObjectPainter::Sx(-4))) + 4;
    const int y = int(std::nearbyint(ObjectPainter::Sy(-1))) - 8;
    int black = 0;
    // Searches a field of 40 by 12 pixels for black, leaving out positions outside the layer,
    // where there is no pixel to read.
    for (int dx = 0; dx < 40; ++dx)
      for (int dy = 0; dy < 12; ++dy)
        if (QRect(QPoint(), ObjectLayer.size()).contains(x + dx, y + dy))
          black += ObjectLayer.pixel(x + dx, y + dy) == qRgb(0, 0, 0);
    EXPECT_GT(black, 10);
  });
}

TEST_F(ConstructionWindowTest, ShippedExamplesAreTheGeneratorsAndWriteBackByteForByte) {
  ASSERT_EQ(ExampleObjectFileNames().size(), 7);
  for (const QString& name : ExampleObjectFileNames()) {
    QFile file(DataPath("Graphics/" + name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    // Comparing with an optional covers a generator that returns nothing: it is unequal to the
    // bytes and nothing is dereferenced.
    EXPECT_EQ(ExampleObjectFile(name), std::optional<QByteArray>(bytes)) << name.toStdString();
    ObjectFileContent content;
    ASSERT_TRUE(ParseObjectFile(bytes, content)) << name.toStdString();
    // Parsing and building again must give the same bytes, so a value lost or written differently
    // on the way shows up here.
    EXPECT_EQ(BuildObjectFile(content.header, content.stores, content.keys), std::optional<QByteArray>(bytes))
        << name.toStdString();
  }
  EXPECT_FALSE(ExampleObjectFile(QStringLiteral("Example9.obo")));
}

TEST_F(ConstructionWindowTest, FirstExampleShowsItsLabelledConstruction) {
  // Created before the window, so that messages during its opening are recorded too.
  MessageRecorder messages;
  RunConstruction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Construction with objects [Example1.obo]"));
    EXPECT_EQ(LabelsVisible, 1);
    EXPECT_EQ(ObjectList, (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
    // The circumcircle in blue and the incircle in red.
    EXPECT_GT(CountColour(ObjectLayer, qRgb(0, 0, 255)), 200);
    EXPECT_GT(CountColour(ObjectLayer, qRgb(255, 0, 0)), 100);
    // Repainted without labels, the black of the texts and dots is gone.
    const int labelled = CountColour(ObjectLayer, qRgb(0, 0, 0));
    LabelsVisible = 0;
    // The pass draws onto the layer as it is, so without the white fill the old labels would still
    // be there to count.
    ObjectLayer.fill(Qt::white);
    RunObjectPass();
    EXPECT_GT(labelled - CountColour(ObjectLayer, qRgb(0, 0, 0)), 100);
  });
  EXPECT_TRUE(messages.Indices().isEmpty());
}

TEST_F(ConstructionWindowTest, FirstAuxiliaryLineExampleShowsRelationAndMirrorLines) {
  MessageRecorder messages;
  RunConstruction("Konstruktion2Click", "Beispiel12", [&](TForm2& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Construction with objects and auxiliary lines [Example1.obm]"));
    EXPECT_EQ(ObjectList.size(), 6);
    // Repainted in pens of their own: relation lines lime, the mirror line magenta.
    AuxLineColour = 0x00FF00;
    MirrorLineColour = 0xFF00FF;
    ObjectLayer.fill(Qt::white);
    RunObjectPass();
    EXPECT_GT(CountColour(ObjectLayer, qRgb(0, 255, 0)), 40);
    EXPECT_GT(CountColour(ObjectLayer, qRgb(255, 0, 255)), 100);
  });
  EXPECT_TRUE(messages.Indices().isEmpty());
}

TEST_F(ConstructionWindowTest, SaveCommandsKeepTheirPicturesOnceObjectsExist) {
  // Icons cannot be compared by content, but images can; the pixmap is taken at one fixed size for
  // that. The images also outlive the window they come from.
  auto image = [](TForm2& window, const char* item) { return window.Item(item)->icon().pixmap(16, 16).toImage(); };
  const char* const items[] = {"M_Objektdateispeichernunter", "M_Blockspeichern"};
  QList<QImage> empty;
  RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
    for (const char* item : items) empty << image(window, item);
  });
  // The loop below indexes this list, so both pictures must be there.
  ASSERT_EQ(empty.size(), 2);
  RunConstruction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
    ASSERT_FALSE(ObjectList.isEmpty());
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(window.Item(items[k])->isEnabled()) << items[k];
      EXPECT_EQ(image(window, items[k]), empty[k]) << items[k];
    }
  });
}

TEST_F(ConstructionWindowTest, ADamagedExampleFileIsNamedAndTheConstructionOpensWithoutIt) {
  QFile shipped(DataPath("Graphics/Example2.obo"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray whole = shipped.readAll();
  shipped.close();
  // Replaces the shipped example by its first half, after the handle for reading has been closed.
  Put("Graphics/Example2.obo", whole.left(whole.size() / 2));
  MessageRecorder messages;
  RunConstruction("Beispiel11Click", "Beispiel21", [&](TForm2& window) {
    // The title carries no file name in brackets because nothing was loaded; the failure is
    // reported with message 187, as for a damaged file chosen by hand.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Construction with objects"));
    EXPECT_TRUE(ObjectList.isEmpty());
  });
  ASSERT_EQ(messages.Indices(), QList<int>{187});
  EXPECT_TRUE(messages.Texts().first().contains(QStringLiteral("Example2.obo")));
}

TEST_F(ConstructionWindowTest, OptionMenuWithAuxiliaryLinesHoldsOnlyItsAuxiliaryLinesItem) {
  for (const char* sender : {"Konstruktion2", "Beispiel12"}) {
    RunConstruction("Konstruktion2Click", sender, [&](TForm2& window) {
      EXPECT_TRUE(window.Item("M_Optionen")->isVisible()) << sender;
      auto* menu = window.findChild<QMenu*>("M_Optionen");
      ASSERT_NE(menu, nullptr);
      QStringList shown;
      // Separators are listed as well, so one left visible beside the single item would fail the
      // comparison.
      for (QAction* action : menu->actions())
        if (action->isVisible()) shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
      EXPECT_EQ(shown, QStringList{"Auxiliary lines"}) << sender;
    });
  }
}

// On a wide screen the equal-scaling frame with its scale values fits between the bars: nothing of the
// picture lies behind the horizontal scroll bar or right of the vertical one.
TEST_F(ConstructionWindowTest, WideScreenPictureKeepsClearOfTheScrollBars) {
  // Screen size and scaling are set before the window opens, because its layout follows from them.
  SetScreenSize(1920, 1080);
  ScalingType = 3;
  for (const char* example : {"Beispiel11", "Beispiel21"}) {
    RunConstruction("Beispiel11Click", example, [&](TForm2& window) {
      ASSERT_TRUE(EqualScaling);
      const QPoint origin = window.Pb_PaintBox1->pos();
      const QRect horizontal = window.Scb_ScrollBar_Hor->geometry(), vertical = window.Scb_ScrollBar_Ver->geometry();
      // Makes sure that the picture is laid out wide; in a narrow layout the checks below would
      // say little.
      ASSERT_GT(vertical.right(), window.width() / 2);
      int drawn = 0, hidden = 0, beyond = 0;
      for (int y = 0; y < PaintBoxSurface.height(); ++y)
        for (int x = 0; x < PaintBoxSurface.width(); ++x) {
          if (PaintBoxSurface.pixel(x, y) == qRgb(255, 255, 255)) continue;
          // Moves the pixel from the picture into the coordinates of the scroll bars: with the
          // paint box at (10, 20), pixel (5, 5) lies at (15, 25).
          const QPoint at = origin + QPoint(x, y);
          ++drawn;
          // right() is the last column still belonging to the bar, so a pixel on that column does
          // not count as beyond.
          hidden += horizontal.contains(at);
          beyond += at.x() > vertical.right();
        }
      // A blank picture would pass the two zero checks, so enough pixels must have been drawn.
      EXPECT_GT(drawn, 1000) << example;
      EXPECT_EQ(hidden, 0) << example;
      EXPECT_EQ(beyond, 0) << example;
    });
  }
}

TEST_F(ConstructionWindowTest, SixthFunctionExampleDrawsItsCurvesWithTheExampleObjects) {
  RegisterPlottingCommands();
  CreateFormOnce(Form1);
  Form1->show();
  MessageRecorder messages;
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      // Other modal windows are passed over; only the construction window is checked, and shown
      // proves afterwards that the checks ran.
      if (w != Form2.data()) return;
      ++shown;
      EXPECT_EQ(LoadedObjectFile, QStringLiteral("Example4.obo"));
      EXPECT_TRUE(ObjectList.contains(QStringLiteral("PFO-0")));
      // The blue arrows of the shift on the object layer.
      EXPECT_GT(CountColour(ObjectLayer, qRgb(0, 0, 255)), 100);
    });
    Form1->Item("Beispiel61")->trigger();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(messages.Indices().isEmpty());
  // The functions window is global and was created by this test, so it is deleted here and does
  // not stay open for the next one.
  delete Form1.data();
}

}  // namespace
}  // namespace kv
