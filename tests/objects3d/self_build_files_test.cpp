#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cstring>
#include <functional>
#include <random>

#include "core/decimal_separator.h"
#include "core/text_codec.h"
#include "objects3d/selfbuild/self_build_files.h"
#include "self_build_fixture.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedFileDialogHook;

class SelfBuildFilesTest : public testing_support::SelfBuildTest {};

TEST_F(SelfBuildFilesTest, ALineIsSavedAsSixValuesBetweenBlanksAndReadBack) {
  TForm3* w = Open();
  Add(w, {"1", "-2", "3", "4", "5,5", "6"});
  const QString name = Home("Files/one.sbf");
  {
    ScopedFileDialogHook dialogs({name});
    w->Item("Dateispeichernunter1")->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].title, "Save selfbuild file");
    EXPECT_EQ(dialogs.Requests()[0].filter, "Selfbuild files *.sbf|*.sbf");
    EXPECT_EQ(dialogs.Requests()[0].fileName, "*.sbf");
  }
  EXPECT_EQ(Bytes("Files/one.sbf"), " 1,000 -2,000 3,000 4,000 5,500 6,000 \r\n");
  EXPECT_EQ(w->windowTitle(), " 3D-Selfbuild   [ one.sbf ]");
  EXPECT_EQ(w->TablesModified, 0);

  ClickThroughWindow(w->Btn_Alles_Loesch);
  MessageRecorder messages(MrNo);
  ScopedFileDialogHook dialogs({name});
  w->Item("Dateiffnen1")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{143}) << "the emptied table is asked about";
  EXPECT_EQ(Bytes("Files/one.sbf"), " 1,000 -2,000 3,000 4,000 5,500 6,000 \r\n");
  EXPECT_EQ(Lines(w), QStringList{"Line from P0 : (1,000 | -2,000 | 3,000)\t   to P1:  (4,000 | 5,500 | 6,000)"});
  EXPECT_EQ(SelfBuildY2, QStringList{"5,500"});
  EXPECT_EQ(w->TablesModified, 0);
  EXPECT_TRUE(w->Btn_Loeschen->isEnabled());
}

TEST_F(SelfBuildFilesTest, APointsFileGivesRenumberedLines) {
  Put("Files/p.sbp", " 1,000 2,000 3,000 \r\n\r\n 4 5 6 \r\n");
  TForm3* w = Open(true);
  ScopedFileDialogHook dialogs({Home("Files/p.sbp")});
  w->Item("Dateiffnen1")->trigger();
  EXPECT_EQ(dialogs.Requests().value(0).filter, "Selfbuild files *.sbp|*.sbp");
  EXPECT_EQ(Lines(w), (QStringList{" P0 : (1,000 | 2,000 | 3,000)", " P1 : (4 | 5 | 6)"}));
  EXPECT_EQ(w->Lb_Koord->currentRow(), 0);
}

TEST_F(SelfBuildFilesTest, NewCreatesAnEmptyFileAndAsksBeforeOverwriting) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  w->TablesModified = 0;
  {
    ScopedFileDialogHook dialogs({Home("Files/new.sbf")});
    MessageRecorder messages;
    w->Item("M_Neu")->trigger();
    EXPECT_TRUE(messages.Requests().isEmpty());
    EXPECT_EQ(dialogs.Requests().value(0).title, "New selfbuild file");
  }
  EXPECT_TRUE(QFileInfo::exists(Home("Files/new.sbf")));
  EXPECT_EQ(Bytes("Files/new.sbf"), "");
  EXPECT_EQ(w->Lb_Koord->count(), 0);
  EXPECT_EQ(w->windowTitle(), " 3D-Selfbuild   [ new.sbf ]");
  Put("Files/old.sbf", " 1 1 1 2 2 2 \r\n");
  Add(w, {"0", "0", "0", "1", "1", "1"});
  w->TablesModified = 0;
  ScopedFileDialogHook dialogs({Home("Files/old.sbf")});
  MessageRecorder messages(MrNo);
  w->Item("M_Neu")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{26});
  EXPECT_EQ(Bytes("Files/old.sbf"), " 1 1 1 2 2 2 \r\n");
  EXPECT_EQ(w->Lb_Koord->count(), 1);
}

TEST_F(SelfBuildFilesTest, UnsavedEntriesWithoutAFileAskToSaveThem) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  ScopedFileDialogHook dialogs;
  MessageRecorder messages(MrYes);
  w->Item("Dateiffnen1")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  ASSERT_EQ(dialogs.Requests().size(), 1);
  EXPECT_EQ(dialogs.Requests()[0].title, "Save selfbuild file") << "the cancelled save ends the command";
  EXPECT_EQ(w->Lb_Koord->count(), 1);
  EXPECT_EQ(w->TablesModified, 1);
}

TEST_F(SelfBuildFilesTest, CancellingOpenKeepsTheTableWithItsFirstEntrySelected) {
  TForm3* w = Open();
  for (const char* z : {"1", "2"}) Add(w, {"0", "0", "0", "0", "0", z});
  ScopedFileDialogHook dialogs;
  MessageRecorder messages(MrNo);
  w->Item("Dateiffnen1")->trigger();
  EXPECT_EQ(w->Lb_Koord->count(), 2);
  EXPECT_EQ(w->Lb_Koord->currentRow(), 0);
}

TEST_F(SelfBuildFilesTest, FilesThatAreNotValidChangeNothing) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int line;
  };
  const Case cases[] = {{"five.sbf", " 1 2 3 4 5 6 \r\n 1 2 3 4 5 \r\n", 2},
                        {"letter.sbf", " 1,0x 2 3 4 5 6 \r\n", 1},
                        {"seven.sbf", "\r\n 1 2 3 4 5 6 7 \r\n", 2},
                        {"far.sbf", " 1 2 3 4 5 100000 \r\n", 1},
                        {"low.sbf", " 0 0 0 1 1 1 \r\n -10000 0 0 0 0 0 \r\n", 2},
                        {"huge.sbf", " 1e300 0 0 0 0 0 \r\n", 1}};
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  const QStringList before = Lines(w);
  const QString caption = w->windowTitle();
  for (const Case& c : cases) {
    Put(QStringLiteral("Files/") + c.name, c.bytes);
    ScopedFileDialogHook dialogs({Home(QStringLiteral("Files/") + c.name)});
    MessageRecorder messages(MrNo);
    w->Item("Dateiffnen1")->trigger();
    ASSERT_EQ(messages.Texts().size(), 2) << c.name;
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("The file %1 could not be loaded: line %2 is not valid")
                                                 .arg(c.name)
                                                 .arg(c.line)))
        << messages.Texts()[1].toStdString();
    EXPECT_EQ(Lines(w), before);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_TRUE(w->SelfBuildFileName.isEmpty());
    EXPECT_EQ(w->TablesModified, 1);
  }
}

TEST_F(SelfBuildFilesTest, AFileThatCannotBeReadChangesNothing) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  w->TablesModified = 0;
  ScopedFileDialogHook dialogs({Home("Files/missing.sbf")});
  MessageRecorder messages;
  w->Item("Dateiffnen1")->trigger();
  EXPECT_EQ(messages.Requests().size(), 1);
  EXPECT_EQ(w->Lb_Koord->count(), 1);
  EXPECT_EQ(SelfBuildX1.size(), 1);
  EXPECT_EQ(w->windowTitle(), "3D - Selfbuild  I");
  EXPECT_EQ(w->FileKnown, 0);
}

TEST_F(SelfBuildFilesTest, APointFileOpensUnderTheCommaLocale) {
  Put("Files/point.sbf", " 1.5 -2 0.25 1,5 2 3 \r\n");
  TForm3* w = Open();
  ScopedFileDialogHook dialogs({Home("Files/point.sbf")});
  w->Item("Dateiffnen1")->trigger();
  EXPECT_EQ(SelfBuildX1, QStringList{"1,5"});
  EXPECT_EQ(SelfBuildZ1, QStringList{"0,25"});
  EXPECT_EQ(SelfBuildValues.at(0)[2], 0.25);
  EXPECT_EQ(SelfBuildValues.at(0)[3], 1.5);
}

TEST_F(SelfBuildFilesTest, PointsFilesTakeThreeOfSixValues) {
  DecimalComma = false;
  const ParsedSelfBuildFile parsed = ParseSelfBuildFile({" 1,5 2 3 4 5 6 ", " 7 8 9 ", ""}, true);
  ASSERT_EQ(parsed.badLine, 0);
  ASSERT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.entries[0].texts[0], "1.5");
  EXPECT_TRUE(parsed.entries[0].texts[3].isEmpty());
  EXPECT_EQ(ParseSelfBuildFile({" 7 8 9 "}, false).badLine, 1);
  EXPECT_EQ(ParseSelfBuildFile({" 1 2 "}, true).badLine, 1);
}

TEST_F(SelfBuildFilesTest, EveryValueMustBeANumber) {
  struct Case {
    const char* value;
    const char* text;  // in the comma notation; null: not valid
    double number;
  };
  const Case cases[] = {{"1.25", "1,25", 1.25}, {"-2,5", "-2,5", -2.5}, {"+3", "+3", 3},    {"1e2", "1e2", 100},
                        {"2,5E-1", "2,5E-1", 0.25}, {"1.", "1,", 1},   {",5", ",5", 0.5},  {"1.2.3", nullptr, 0},
                        {"--1", nullptr, 0},      {"1e", nullptr, 0},  {"inf", nullptr, 0}, {"nan", nullptr, 0},
                        {"0x10", nullptr, 0},     {"-", nullptr, 0},   {",", nullptr, 0},  {"1-", nullptr, 0},
                        {"\xc3\xa9", nullptr, 0}, {"1e999", nullptr, 0},
                        // What the coordinate fields take, and nothing beyond.
                        {"99999.999", "99999,999", 99999.999}, {"-9999,999", "-9999,999", -9999.999},
                        {"100000", nullptr, 0}, {"-10000", nullptr, 0}, {"1e5", nullptr, 0}, {"-1e300", nullptr, 0}};
  for (const Case& c : cases) {
    const QString line = QStringLiteral(" %1\t0 0 0 0 0 ").arg(QString::fromUtf8(c.value));
    const ParsedSelfBuildFile parsed = ParseSelfBuildFile({line}, false);
    if (!c.text) {
      EXPECT_EQ(parsed.badLine, 1) << c.value;
      continue;
    }
    ASSERT_EQ(parsed.entries.size(), 1u) << c.value;
    EXPECT_EQ(parsed.entries[0].texts[0], c.text) << c.value;
    EXPECT_DOUBLE_EQ(parsed.entries[0].values[0], c.number) << c.value;
  }
}

// Short decimals take a quicker way to their number: it must be the nearest double, as from_chars gives.
TEST_F(SelfBuildFilesTest, ValuesAreTheNearestDoubles) {
  const char* values[] = {"0.1",   "-0",      "2.675",  "12345.6789012345", "1234.567890123456789", "0.3000000000000001",
                          "9.995", "-1.005", "1.00000000000000000000001", ".0000000000000000000001", "4.35e-2", "7"};
  for (const char* value : values) {
    const QString line = QStringLiteral(" %1 0 0 0 0 0 ").arg(QLatin1StringView(value));
    const ParsedSelfBuildFile parsed = ParseSelfBuildFile({line}, false);
    ASSERT_EQ(parsed.entries.size(), 1u) << value;
    double expected = 0;
    std::from_chars(value, value + std::strlen(value), expected);
    EXPECT_EQ(std::memcmp(&parsed.entries[0].values[0], &expected, sizeof expected), 0) << value;
  }
}

// The whole text read at once finds what its lines find one by one, the bad line by the same number.
TEST_F(SelfBuildFilesTest, TheWholeTextIsCutAsItsLines) {
  const char* texts[] = {" 1 2 3 4 5 6 \r\n 7 8 9 1 2 3 \r\n", " 1 2 3 4 5 6 \r 7 8 9 \n\n x \r\n",
                         "\r\n\r 1 2 3 4 5 6\n 1 2 ", " 1 2 3 4 5 6", "", "\r\r\n\n", " 1 2 3 4 5 6 \r\n\r\n 1 2 3 \r"};
  for (const char* text : texts)
    for (bool points : {false, true}) {
      const QString whole = QString::fromLatin1(text);
      const ParsedSelfBuildFile byLines = ParseSelfBuildFile(SplitTextLines(whole), points);
      const ParsedSelfBuildFile atOnce = ParseSelfBuildText(whole, points);
      EXPECT_EQ(atOnce.badLine, byLines.badLine) << text << points;
      ASSERT_EQ(atOnce.entries.size(), byLines.entries.size()) << text << points;
      for (std::size_t i = 0; i < atOnce.entries.size(); ++i) {
        EXPECT_EQ(atOnce.entries[i].texts, byLines.entries[i].texts);
        EXPECT_EQ(atOnce.entries[i].values, byLines.entries[i].values);
      }
    }
  EXPECT_EQ(ParseSelfBuildText(u" 1 2 3 4 5 6 \r 7 8 9 \n\n x \r\n", false).badLine, 2);
  EXPECT_EQ(ParseSelfBuildText(u" 1 2 3 4 5 6 \r 7 8 9 \n\n x \r\n", true).badLine, 4);
}

// A file read into the table keeps its texts in place: the table holds, shows and changes them as it
// does the parsed entries.
TEST_F(SelfBuildFilesTest, AFileReadWholeFillsTheTableAsItsEntries) {
  const char* texts[] = {" 1,5 2.25 -3 4e1 +5 ,5 \r\n 7 8 9 1 2 3 \r\n", " 1 2 3 4 5 6 \r 7 8 9 \n\n x \r\n",
                         "\r\n\r 1 2 3 4 5 6\n 1 2 ", " 1.5 2 3 4 5 6", "", " 1 2 3 \r\n 4,5 5 6 \r",
                         "\t1\t2\t3\t4\t5\t6\t\n\n\r\r\n 1 2 3 4 5 6 7\n", "\r\r\n\n", " 1 2 3 4 5 6\r\n1 2 3 4 5 x",
                         " 1 2 3 4 5 6\n 1e4 2,5e-1 -0 +1 1. .5 ",
                         // Values at the edges of the short way to a number (15 digits, a lone separator).
                         " 12345.6789012345 1234.567890123456789 -,5 5, -5, 0,000000000000001\n"
                         " -99999.999 99999,999 7e0 +,5 -0,0 0000000000000012\n",
                         " 1 2 3 4 5 1-2\n", " 1 2 3 4 5 -\n", " 1 2 3 4 5 1,2,\n", " 1 2 3 4 5 --5\n"};
  struct Snapshot {
    std::vector<QStringList> seen;
    std::vector<std::array<double, 6>> values;
  };
  // What the table shows and holds after the fill, then after a replace, an add and a delete.
  const auto run = [](bool points, const std::function<void(SelfBuildTable&)>& fill) {
    Snapshot s;
    SelfBuildTable table(points);
    const auto look = [&] {
      s.seen.push_back(table.Lines());
      for (const TextColumn* list : {&SelfBuildX1, &SelfBuildY1, &SelfBuildZ1, &SelfBuildX2, &SelfBuildY2, &SelfBuildZ2})
        s.seen.push_back(*list);
      for (int i = 0; i < table.Count(); ++i) {
        const SelfBuildEntry e = table.Entry(i);
        s.seen.push_back(QStringList(e.texts.begin(), e.texts.end()));
      }
      s.seen.push_back({QString::number(table.Count()), QString::number(table.Selected())});
    };
    fill(table);
    look();
    const SelfBuildEntry entry = MakeSelfBuildEntry({"9", "8", "7", "6", "5", "4"});
    table.Replace(entry);
    table.Add(entry);
    look();
    table.Select(0);
    table.Delete(true);
    look();
    s.values = SelfBuildValues;
    table.DeleteAll();
    return s;
  };
  for (bool comma : {true, false})
    for (const char* text : texts)
      for (bool points : {false, true}) {
        DecimalComma = comma;
        Put("Files/read.sbf", text);
        const ParsedSelfBuildFile parsed = ParseSelfBuildText(QString::fromLatin1(text), points);
        MessageRecorder messages;
        std::optional<SelfBuildCells> cells = ReadSelfBuildFile(Home("Files/read.sbf"), points);
        ASSERT_EQ(cells.has_value(), parsed.badLine == 0) << text << points;
        EXPECT_EQ(messages.Requests().size(), cells ? 0u : 1u);
        if (!cells) continue;
        const Snapshot expected = run(points, [&](SelfBuildTable& t) { t.Fill(parsed.entries, EntryLineForm::File); });
        const Snapshot got = run(points, [&](SelfBuildTable& t) { t.Fill(std::move(*cells), EntryLineForm::File); });
        EXPECT_EQ(got.seen, expected.seen) << text << points << comma;
        EXPECT_EQ(got.values, expected.values) << text << points << comma;
      }
}

// Lines of a few values (now and then one that is no number) between blanks and line ends of every
// kind: the file read whole finds the entries or the bad line that ParseSelfBuildText finds.
TEST_F(SelfBuildFilesTest, MixedTextsReadWholeAsParsed) {
  const char* values[] = {"1", "25", "-3", "+4", ",5", "6.", "1e2", "2,5E-1", "0.125", "-0", "x", "1.2.3", "--1", "1e"};
  const char* blanks[] = {" ", "\t", "  ", " \t"};
  const char* ends[] = {"\r\n", "\n", "\r", "\n\r", ""};
  std::mt19937 random(7);
  int accepted = 0;
  for (int round = 0; round < 2000; ++round) {
    DecimalComma = round % 2 == 0;
    const bool points = round % 4 >= 2;
    QByteArray text;
    for (int line = int(random() % 5); line > 0; --line) {
      const int count = int(random() % 8) == 0 ? int(random() % 8) : (points && random() % 2 ? 3 : 6);
      for (int v = 0; v < count; ++v) {
        text += blanks[random() % 4];
        text += values[random() % 40 < 39 ? random() % 10 : 10 + random() % 4];
      }
      if (random() % 2) text += blanks[random() % 4];
      text += ends[random() % 5];
    }
    Put("Files/mixed.sbf", text);
    const ParsedSelfBuildFile parsed = ParseSelfBuildText(QString::fromLatin1(text), points);
    MessageRecorder messages;
    std::optional<SelfBuildCells> cells = ReadSelfBuildFile(Home("Files/mixed.sbf"), points);
    ASSERT_EQ(cells.has_value(), parsed.badLine == 0) << text.toStdString();
    if (!cells) continue;
    ASSERT_EQ(cells->values.size(), parsed.entries.size());
    accepted += parsed.entries.empty() ? 0 : 1;
    SelfBuildTable table(points);
    table.Fill(std::move(*cells), EntryLineForm::File);
    for (std::size_t i = 0; i < parsed.entries.size(); ++i) {
      const SelfBuildEntry e = table.Entry(int(i));
      EXPECT_EQ(e.texts, parsed.entries[i].texts) << text.toStdString();
      EXPECT_EQ(e.values, parsed.entries[i].values) << text.toStdString();
    }
    table.DeleteAll();
  }
  EXPECT_GT(accepted, 200);
}

TEST_F(SelfBuildFilesTest, AFailedSaveKeepsEverything) {
  // A read-only folder; where it stays writable (for root) a "folder" that is a file.
  QString folder = Home("locked");
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (QFileInfo(folder).isWritable()) {
    Put("plain", "x");
    folder = Home("plain");
  }
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  {
    ScopedFileDialogHook dialogs({folder + "/t.sbf"});
    MessageRecorder messages;
    w->Item("Dateispeichernunter1")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{187});
  }
  EXPECT_EQ(w->TablesModified, 1);
  EXPECT_EQ(w->windowTitle(), "3D - Selfbuild  I");
  EXPECT_TRUE(w->SelfBuildFileName.isEmpty());
  {
    ScopedFileDialogHook dialogs({folder + "/t.sbf"});
    MessageRecorder messages(MrYes);
    w->close();
    EXPECT_EQ(messages.Indices(), (QList<int>{144, 187}));
  }
  EXPECT_TRUE(w->isVisible()) << "the entries the user wanted to keep are still there";
  {
    ScopedFileDialogHook dialogs({folder + "/t.sbf"});
    MessageRecorder messages(MrYes);
    w->Item("M_Neu")->trigger();
    EXPECT_EQ(messages.Indices(), (QList<int>{144, 187}));
  }
  EXPECT_EQ(w->Lb_Koord->count(), 1);
  QFile::setPermissions(Home("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  w->TablesModified = 0;
}

TEST_F(SelfBuildFilesTest, ClosingKeepsTheWindowWhenTheAskedSaveDoesNotHappen) {
  Put("Files/there.sbf", " 1 1 1 2 2 2 \r\n");
  struct Case {
    const char* name;
    QList<QString> dialog;
    QList<int> answers, asked;
  };
  const Case cases[] = {{"cancelled dialog", {}, {MrYes}, {144}},
                        {"declined overwrite", {Home("Files/there.sbf")}, {MrYes, MrNo}, {144, 26}}};
  for (const Case& c : cases) {
    TForm3* w = Open();
    Add(w, {"0", "0", "0", "1", "1", "1"});
    {
      ScopedFileDialogHook dialogs(c.dialog);
      MessageRecorder messages;
      messages.Answer(c.answers);
      w->close();
      EXPECT_EQ(messages.Indices(), c.asked) << c.name;
    }
    EXPECT_TRUE(w->isVisible()) << c.name;
    EXPECT_EQ(w->Lb_Koord->count(), 1) << c.name;
    EXPECT_EQ(Bytes("Files/there.sbf"), " 1 1 1 2 2 2 \r\n") << c.name;
    w->TablesModified = 0;
    delete Form3.data();
  }
}

TEST_F(SelfBuildFilesTest, ClosingWithAFileSavesItWithoutADialog) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  {
    ScopedFileDialogHook dialogs({Home("Files/c.sbf")});
    w->Item("Dateispeichernunter1")->trigger();
  }
  Add(w, {"0", "0", "0", "2", "2", "2"});
  const QByteArray saved = Bytes("Files/c.sbf");
  {
    MessageRecorder messages(MrNo);
    ScopedFileDialogHook dialogs;
    w->Item("M_Neu")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{143});
    EXPECT_EQ(Bytes("Files/c.sbf"), saved) << "No leaves the file as it was";
  }
  Add(w, {"0", "0", "0", "3", "3", "3"});
  ScopedFileDialogHook dialogs;
  MessageRecorder messages(MrYes);
  w->close();
  EXPECT_EQ(messages.Indices(), QList<int>{143});
  EXPECT_TRUE(dialogs.Requests().isEmpty());
  EXPECT_EQ(Bytes("Files/c.sbf"), " 0,000 0,000 0,000 1,000 1,000 1,000 \r\n 0,000 0,000 0,000 2,000 2,000 2,000 \r\n"
                                  " 0,000 0,000 0,000 3,000 3,000 3,000 \r\n");
}

}  // namespace
}  // namespace kv
