/*
 * Runs the program's start, InitGlobalSettings, in the fixture's program folder and checks the
 * version record, the three settings files, the data folders and the messages. The start decides
 * by what it finds, so the tests put files, versions or failures in place first and then see
 * whether settings were created, kept, renewed or adapted to the screen. Results are read from the
 * disk and through the global pointers GlobalIni, GraphIni and ColIni. bits_ gives the screen's
 * colour depth and has to be set before the start that should see it. Where a test starts again in
 * the same process, ResetSharedState or CloseGlobalSettings comes in between.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "platform/screen_info.h"
#include "support/failing_disk.h"
#include "support/killed_save.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

class SettingsTest : public testing_support::ProgramFolderTest {
 protected:
  // Two different fallbacks keep an absent key apart from a pointer that no start has filled.
  static QString Value(const IniFile* ini, const QString& section, const QString& key) {
    return ini ? ini->ReadString(section, key, "<missing>") : "<no file>";
  }
  // Makes the folder look as if the given version had run there, so it has to come before
  // InitGlobalSettings.
  void RecordVersion(const QString& version) {
    ASSERT_TRUE(IniFile(VersionRecordPath()).WriteString("Version", "VersionUp", version));
  }
};

TEST_F(SettingsTest, FirstStartWritesRecordDefaultsFoldersAndFiles) {
  InitGlobalSettings();
  EXPECT_TRUE(HighColour);
  EXPECT_EQ(IniFile(VersionRecordPath()).ReadString("Version", "VersionUp", ""), "4.00");
  for (const char* name : {"Global.ini", "Graph.ini", "Col.ini"})
    EXPECT_TRUE(QFileInfo(Home(QString("IniFiles/") + name)).isFile()) << name;
  for (const char* folder : {"Formulas", "Lists", "Files", "Bitmaps", "WMF", "Examples", "Objects", "Graphics", "Graph3D"})
    EXPECT_TRUE(QFileInfo(Home(folder)).isDir()) << folder;
  int emptyFiles = 0;
  for (const char* lib : {"Formbibl", "Mathe", "Physik"})
    for (const char* ext : {".fmv", ".fmw", ".fmt", ".fmf", ".fmk"})
      emptyFiles += QFileInfo(Home(QString("Formulas/") + lib + ext)).size() == 0 ? 1 : 0;
  for (const char* f : {"Formulas/formel.fml", "Formulas/fornorm.fxx", "Formulas/forpar.fpd", "Files/forxy.fdd",
                        "Files/forglsy.fgs", "Files/fordgl2.fdd", "Files/fordgl3.fdd", "Files/messwert.mwd",
                        "Files/fordgl.fdd"})
    emptyFiles += QFileInfo(Home(f)).isFile() && QFileInfo(Home(f)).size() == 0 ? 1 : 0;
  // Three libraries with five endings each make 15 files, and the nine names above bring the sum
  // to 24.
  EXPECT_EQ(emptyFiles, 24);
  EXPECT_EQ(MessageCatalogue().size(), 244);
}

TEST_F(SettingsTest, GlobalDefaultsFollowLocaleAndProgramFolder) {
  InitGlobalSettings();
  // The decimal sign is written into the file with the default, so it depends on DecimalComma at
  // the time of the first start.
  EXPECT_EQ(Value(GlobalIni, "Graph", "XL-Koord"), "-30,000");
  EXPECT_EQ(Value(GlobalIni, "Graph", "XLPAR-Gleich"), "-26,666666");
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "1");
  EXPECT_EQ(Value(GlobalIni, "Formelbibliothek", "Datei 1"), ProgramDir + "/Formulas/Formbibl.fmv");
  EXPECT_EQ(Value(GlobalIni, "Aufloesung", "Typ"), "STANDARD");
  EXPECT_EQ(Value(GlobalIni, "Graph", "Fontname"), "MS Sans Serif");
  EXPECT_EQ(Value(GlobalIni, "Objekt", "HelpMirrCol"), "16711680");
  EXPECT_EQ(GlobalIni->Sections(),
            QStringList({"Objekt", "Text", "Image", "Anfasser", "Graph", "Formeleditor", "Aufloesung", "MFI", "MFII",
                         "Formelbibliothek"}));
  EXPECT_EQ(GlobalIni->Keys("Graph").size(), 24);
  EXPECT_EQ(GlobalIni->Keys("Objekt").size(), 8);

  ResetSharedState();
  // An existing file keeps its values, so the folder has to go before the other decimal sign can
  // show in new defaults.
  QDir(Home("IniFiles")).removeRecursively();
  DecimalComma = false;
  InitGlobalSettings();
  EXPECT_EQ(Value(GlobalIni, "Graph", "XL-Koord"), "-30.000");
  EXPECT_EQ(Value(GlobalIni, "Graph", "YOPAR-Gleich"), "12.000");
}

TEST_F(SettingsTest, GraphDefaultsDependOnColourDepth) {
  InitGlobalSettings();
  EXPECT_EQ(GraphIni->Sections().size(), 25);
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor1"), "16744448");
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor2"), "0");
  EXPECT_EQ(Value(GraphIni, "Krumm", "RahmenFillColor"), "12237144");
  EXPECT_EQ(Value(GraphIni, "Krumm", "FillColor"), "8388863");
  EXPECT_EQ(Value(GraphIni, "Self_Objekt", "HintergrundColor1"), "12615680");
  EXPECT_EQ(Value(GraphIni, "Gitter", "Scal"), "0");
  EXPECT_EQ(Value(GraphIni, "Gitter", "Speed"), "<missing>");
  EXPECT_EQ(Value(GraphIni, "IntPrinzip", "Speed"), "<missing>");
  EXPECT_EQ(Value(GraphIni, "Poly", "Speed"), "1");
  EXPECT_EQ(Value(GraphIni, "Self_Objekt", "ObjektColor1"), "<missing>");
  EXPECT_EQ(Value(GraphIni, "Flaech", "ObjektColor3"), "<missing>");
  EXPECT_EQ(Value(GraphIni, "Pyra", "SkalColor"), "16777215");
  EXPECT_EQ(Value(GraphIni, "Integ", "Fill"), "0");
  EXPECT_EQ(Value(GraphIni, "Kugel_Kugel", "FillColorLinie2"), "0");
  // Common keys 9 + Speed + the section's own.
  EXPECT_EQ(GraphIni->Keys("Krumm").size(), 10 + 5);
  // "Gitter" has no Speed key, so it counts from 9 and not from 10.
  EXPECT_EQ(GraphIni->Keys("Gitter").size(), 9 + 3);
  EXPECT_EQ(GraphIni->Keys("Kugel_Ebene").size(), 10 + 10);

  ResetSharedState();
  QDir(Home("IniFiles")).removeRecursively();
  // 16 bits is the upper end of the low colour depths; the first half of the test shows the
  // defaults for more.
  bits_ = 16;
  InitGlobalSettings();
  EXPECT_FALSE(HighColour);
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor1"), "8388608");
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor2"), "8388608");
  EXPECT_EQ(Value(GraphIni, "Krumm", "RahmenFillColor"), "8388736");
  EXPECT_EQ(Value(GraphIni, "Krumm", "FillColor"), "16711680");
  EXPECT_EQ(Value(GraphIni, "Self_Objekt", "HintergrundColor1"), "8388608");
  // "Screen" records the kind of screen the backgrounds were chosen for, "1" for more than 16 bits
  // and "0" otherwise. Later starts compare it with the present screen.
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "0");
}

TEST_F(SettingsTest, ColDefaultsHoldEverySectionWithItsKeys) {
  InitGlobalSettings();
  EXPECT_EQ(ColIni->Sections().size(), 122);
  struct Section {
    const char* name;
    int keys;  // 3 per used element, 8 switch and axis keys, the fill keys
  };
  const Section sections[] = {{"U1", 3 * 8 + 8},      {"U10", 3 * 24 + 8},     {"OBO", 8},
                              {"OBM", 8},             {"U179", 8},             {"U99", 3 * 15 + 8 + 13},
                              {"U96", 3 * 6 + 8 + 5}, {"BF1", 3 * 3 + 8},      {"BF22", 3 * 3 + 8 + 1},
                              {"BF23", 3 * 3 + 8 + 2}, {"BF62", 3 * 3 + 8},    {"BF65", 3 + 8},
                              {"BF68", 3 + 8},        {"BGZ", 3 + 8},          {"U116", 3 + 8},
                              {"U108", 3 * 2 + 8 + 1}};
  // For "U99" the sum is 3 * 15 + 8 + 13 = 66 keys, for "BF22" 3 * 3 + 8 + 1 = 18. A key that is
  // added to or dropped from one section's defaults shows here.
  for (const Section& s : sections) EXPECT_EQ(ColIni->Keys(s.name).size(), s.keys) << s.name;
  // The names have a gap: sections exist on both sides of these two, as "BF62" and "BF65" above
  // show.
  EXPECT_FALSE(ColIni->SectionExists("BF63"));
  EXPECT_FALSE(ColIni->SectionExists("BF64"));
  EXPECT_EQ(Value(ColIni, "U1", "Color8"), "16776960");
  EXPECT_EQ(Value(ColIni, "UKD", "Style5"), "1");
  EXPECT_EQ(Value(ColIni, "U71", "Bold1"), "1");
  EXPECT_EQ(Value(ColIni, "U99", "Fill13"), "65280");
  EXPECT_EQ(Value(ColIni, "U99", "RasterZeig"), "0");
  EXPECT_EQ(Value(ColIni, "UK", "KoordSkal"), "0");
  EXPECT_EQ(Value(ColIni, "BF24", "Fill2"), "8421504");
  EXPECT_EQ(Value(ColIni, "BF24", "Color2"), "0");
  EXPECT_EQ(Value(ColIni, "BF47", "Color2"), "16711680");
  EXPECT_EQ(Value(ColIni, "BGZ", "KoordBeschr"), "0");
  EXPECT_EQ(Value(ColIni, "U116", "TextZeig"), "0");
  EXPECT_EQ(Value(ColIni, "U116", "KoordCol"), "0");
}

TEST_F(SettingsTest, VersionRecordDecidesWhetherSettingsAreRenewed) {
  struct Case {
    const char* recorded;
    bool withGlobal;
    bool renewed;
  };
  // Blanks around the current version do not make it an old one. An old version renews all three
  // files if Global.ini is there; without Global.ini, the other two are kept.
  const Case cases[] = {{"  4.00  ", true, false}, {"3.20", true, true}, {"3.20", false, false}};
  for (const Case& c : cases) {
    ResetSharedState();
    QDir(Home("IniFiles")).removeRecursively();
    RecordVersion(c.recorded);
    if (c.withGlobal) Put("IniFiles/Global.ini", "[Graph]\nSW=9\n");
    Put("IniFiles/Col.ini", "[U1]\nColor1=7\n");
    Put("IniFiles/Graph.ini", "[Krumm]\nHA=1\n");
    InitGlobalSettings();
    const QString sw = Value(GlobalIni, "Graph", "SW");
    // The third case is not renewed and still expects "3": its Global.ini was missing and has been
    // created with defaults, while the 7 in Col.ini stays.
    EXPECT_EQ(sw, c.renewed || !c.withGlobal ? "3" : "9") << c.recorded;
    EXPECT_EQ(Value(ColIni, "U1", "Color1"), c.renewed ? "16711680" : "7") << c.recorded;
    EXPECT_EQ(Value(GraphIni, "Krumm", "HA"), c.renewed ? "0" : "1") << c.recorded;
    // Whatever was recorded before, the start ends with the current version on record, so a
    // renewal happens once.
    EXPECT_EQ(IniFile(VersionRecordPath()).ReadString("Version", "VersionUp", "").trimmed(), "4.00");
  }
  // An existing file keeps what it has; missing keys are not added.
  EXPECT_EQ(Value(ColIni, "U1", "Color2"), "<missing>");
}

// The renewal replaces the settings files one by one; clearing the whole folder would take the
// user's notes along.
TEST_F(SettingsTest, AnotherFileInTheSettingsFolderKeepsIt) {
  RecordVersion("3.20");
  Put("IniFiles/Global.ini", "[Graph]\nSW=9\n");
  Put("IniFiles/notes.txt", "mine");
  InitGlobalSettings();
  EXPECT_EQ(Bytes("IniFiles/notes.txt"), "mine");
  EXPECT_EQ(Value(GlobalIni, "Graph", "SW"), "3");
}

TEST_F(SettingsTest, ColourDepthChangeRewritesOnlyTheBackgrounds) {
  RecordVersion("4.00");
  Put("IniFiles/Global.ini", "[Graph]\nSW=3\n");  // no "Screen": taken as a screen of more than 16 bits
  Put("IniFiles/Graph.ini", "[Krumm]\nHintergrundColor1=1\nHintergrundColor2=2\nHA=1\n");
  bits_ = 32;
  InitGlobalSettings();
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor1"), "1");
  // Nothing had to be adapted, so the start does not add the missing key either.
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "<missing>");

  ResetSharedState();
  bits_ = 16;
  InitGlobalSettings();
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "0");
  // Graph.ini held just "Krumm" before; the change writes the two backgrounds for every known
  // section and so creates the other 24.
  EXPECT_EQ(GraphIni->Sections().size(), 25);
  for (const QString& section : GraphIni->Sections()) {
    EXPECT_EQ(Value(GraphIni, section, "HintergrundColor1"), "8388608") << section.toStdString();
    EXPECT_EQ(Value(GraphIni, section, "HintergrundColor2"), "8388608") << section.toStdString();
  }
  EXPECT_EQ(Value(GraphIni, "Krumm", "HA"), "1");
  // "Poly" got its two backgrounds and no other defaults, which shows that the file was adapted
  // and not written anew.
  EXPECT_EQ(GraphIni->Keys("Poly").size(), 2);

  ResetSharedState();
  bits_ = 24;
  InitGlobalSettings();
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "1");
  // All sections get the same colour on a change of depth, this one too, although a first start
  // gives it 12615680.
  EXPECT_EQ(Value(GraphIni, "Self_Objekt", "HintergrundColor1"), "16744448");
  EXPECT_EQ(Value(GraphIni, "Self_Objekt", "HintergrundColor2"), "0");
}

TEST_F(SettingsTest, DeletedGlobalGetsDefaultsForThePresentScreen) {
  bits_ = 16;
  InitGlobalSettings();
  ResetSharedState();
  QFile::remove(Home("IniFiles/Global.ini"));
  // The extra key marks the file: it would be lost if the start replaced Graph.ini along with
  // Global.ini.
  ASSERT_TRUE(IniFile(Home("IniFiles/Graph.ini")).WriteString("Poly", "HA", "1"));
  InitGlobalSettings();
  // Without Global.ini no earlier depth is known, so the new file records the present one and the
  // backgrounds are left as they are.
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "0");
  EXPECT_EQ(Value(GraphIni, "Poly", "HA"), "1");
  EXPECT_EQ(Value(GraphIni, "Poly", "HintergrundColor1"), "8388608");
}

TEST_F(SettingsTest, ExistingDataFilesAreLeftAlone) {
  // One file with content and one empty file: being there is enough for the start to leave a data
  // file alone.
  Put("Formulas/formel.fml", "X^2\r\n");
  Put("Files/forxy.fdd", "");
  InitGlobalSettings();
  EXPECT_EQ(Bytes("Formulas/formel.fml"), "X^2\r\n");
  EXPECT_EQ(Bytes("Files/forxy.fdd"), "");
}

TEST_F(SettingsTest, AVersionRecordThatCannotBeWrittenKeepsTheSettingsAndSaysSoAtEachStart) {
  // A record of an earlier version, and none at all; the record's folder is read-only (or full).
  for (const char* recorded : {"3.20", ""}) {
    SCOPED_TRACE(recorded);
    ResetSharedState();
    QFile::remove(VersionRecordPath());
    // The empty string stands for no record at all; the file was removed above and is not written
    // again.
    if (*recorded) RecordVersion(recorded);
    Put("IniFiles/Global.ini", "[Graph]\nSW=9\n");
    Put("IniFiles/Col.ini", "[U1]\nColor1=7\n");
    Put("IniFiles/Graph.ini", "[Krumm]\nHA=1\n");
    // The record lies directly in the program folder. IniFiles below it stays writable, so
    // settings can still be changed during the run.
    testing_support::ScopedReadOnlyFolder readOnly(QFileInfo(VersionRecordPath()).path());
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(start);
      testing_support::MessageRecorder messages;
      InitGlobalSettings();
      ASSERT_EQ(messages.Texts().size(), 1);
      EXPECT_EQ(messages.Texts()[0], "The program's version record " + VersionRecordPath() +
                                         " could not be written. Your settings in " + Home("IniFiles") +
                                         " are kept as they are; the next start tries again to write the record.");
      // The second start must find the 5 that was saved in the first run. If settings were renewed
      // while the record keeps the old version, each start would renew them again and throw away
      // the user's changes.
      EXPECT_EQ(Value(GlobalIni, "Graph", "SW"), start == 1 ? "9" : "5");
      EXPECT_EQ(Value(ColIni, "U1", "Color1"), "7");
      EXPECT_EQ(Value(GraphIni, "Krumm", "HA"), "1");
      EXPECT_EQ(MessageCatalogue().size(), 244);
      ASSERT_TRUE(GlobalIni->WriteString("Graph", "SW", "5"));  // a setting changed in the run
      CloseGlobalSettings();
    }
    EXPECT_EQ(IniFile(VersionRecordPath()).ReadString("Version", "VersionUp", "<none>"), *recorded ? recorded : "<none>");
  }
}

TEST_F(SettingsTest, TheStartRemovesWhatAKilledSaveOfTheVersionRecordLeft) {
  RecordVersion("3.20");
  const QDir folder(QFileInfo(VersionRecordPath()).path());
  const auto leftovers = [&] { return folder.entryList({"VersionRecord.ini.kvsave-*"}, QDir::Files | QDir::Hidden); };
  // The old version makes the start save a new record. A kill at the rename comes after the
  // temporary file was written and before it takes the record's name.
  ASSERT_TRUE(testing_support::KillSaveAt(FileWriteStep::Rename, [] { InitGlobalSettings(); }));
  ASSERT_EQ(leftovers().size(), 1);
  // The record holds the version now, so this start does not write it.
  Put(QFileInfo(VersionRecordPath()).fileName(), "[Version]\nVersionUp=4.00\n");
  InitGlobalSettings();
  EXPECT_TRUE(leftovers().isEmpty());
}

// A settings file that is there and may not be read: one notice at start names it and says that its
// settings are not used and will not be saved; the start writes nothing over it, silent writes of the
// run stay silent (the user has been told), and a dialog's save names the reason.
TEST_F(SettingsTest, AnUnreadableSettingsFileIsToldOnceAtStartAndLeftAsItIs) {
  for (const char* name : {"Global.ini", "Graph.ini", "Col.ini"}) {
    SCOPED_TRACE(name);
    ResetSharedState();
    RecordVersion("4.00");
    const QString rel = QStringLiteral("IniFiles/") + name;
    Put("IniFiles/Global.ini", "[Graph]\nSW=9\nScreen=0\n");  // a colour depth to adapt to the screen's
    Put("IniFiles/Graph.ini", "[Krumm]\nHintergrundColor1=1\n");
    Put("IniFiles/Col.ini", "[U1]\nColor1=7\n");
    // Read before the mode changes, because afterwards the test itself could not open the file.
    const QByteArray bytes = Bytes(rel);
    // Mode 0000 keeps an ordinary user from reading; root is not bound by it.
    ASSERT_EQ(::chmod(QFile::encodeName(Home(rel)).constData(), 0000), 0);
    testing_support::MessageRecorder messages;
    InitGlobalSettings();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Requests()[0].type, MsgWarning);
    EXPECT_EQ(messages.Texts()[0], "The settings file\n " + Home(rel) +
                                       "\ncannot be read. Its settings are not used (the program starts with the "
                                       "standard ones), and changes to them will not be saved: the file is left as it is.");
    IniFile* ini = QLatin1String(name) == "Global.ini" ? GlobalIni : QLatin1String(name) == "Graph.ini" ? GraphIni : ColIni;
    // The write cannot reach the file, and the message count stays at 1. "Graph" and "SW" need not
    // fit the file, since nothing is stored.
    IniWriteStr(ini, "Graph", "SW", "4");
    EXPECT_EQ(messages.Texts().size(), 1);
    ShowSettingsNotSaved({ini->FileName()});
    ASSERT_EQ(messages.Texts().size(), 2);
    // A dialog's save uses message 187 of the catalogue, with the path and the reason put in; the
    // notice at the start has a wording of its own.
    EXPECT_EQ(messages.Requests()[1].catalogueIndex, 187);
    EXPECT_TRUE(messages.Texts()[1].endsWith("\n " + Home(rel) + " \n Reason: The file cannot be read, so it is not written over."))
        << messages.Texts()[1].toStdString();
    // Reading is allowed again first, for the comparison here and for the next round, which writes
    // the same files.
    ASSERT_EQ(::chmod(QFile::encodeName(Home(rel)).constData(), 0644), 0);
    EXPECT_EQ(Bytes(rel), bytes);
    // The colour depth of a file that could not be read is not taken for a change of the screen.
    if (QLatin1String(name) != "Col.ini") {
      // Col.ini is left out because then both other files can be read: the recorded 0 differs from
      // the present screen, and the backgrounds are rightly renewed.
      EXPECT_EQ(Bytes("IniFiles/Graph.ini"), "[Krumm]\nHintergrundColor1=1\n");
    }
    CloseGlobalSettings();
  }
}

TEST_F(SettingsTest, TwoUnreadableSettingsFilesAreNamedInOneNotice) {
  RecordVersion("4.00");
  Put("IniFiles/Global.ini", "[Graph]\nSW=9\n");
  Put("IniFiles/Graph.ini", "[Krumm]\nHA=1\n");
  Put("IniFiles/Col.ini", "[U1]\nColor1=7\n");
  for (const char* rel : {"IniFiles/Global.ini", "IniFiles/Col.ini"})
    ASSERT_EQ(::chmod(QFile::encodeName(Home(rel)).constData(), 0000), 0);
  testing_support::MessageRecorder messages;
  InitGlobalSettings();
  // The files are gathered before the user is told, in the order Global.ini, Graph.ini, Col.ini,
  // and the wording changes to the plural.
  EXPECT_EQ(messages.Texts(), QStringList("The settings files\n " + Home("IniFiles/Global.ini") + "\n " +
                                          Home("IniFiles/Col.ini") +
                                          "\ncannot be read. Their settings are not used (the program starts with the "
                                          "standard ones), and changes to them will not be saved: the files are left "
                                          "as they are."));
  // The third file can be read and is used as usual; the failure of its neighbours does not
  // replace it with defaults.
  EXPECT_EQ(Value(GraphIni, "Krumm", "HA"), "1");
}

// The start's renewal of the 3D backgrounds for a changed colour depth tells a failed save once, and
// keeps the old depth recorded, so the next start tries again.
TEST_F(SettingsTest, AColourDepthChangeThatCannotBeSavedIsToldAndTriedAgain) {
  RecordVersion("4.00");
  Put("IniFiles/Global.ini", "[Graph]\nScreen=1\n");
  Put("IniFiles/Graph.ini", "[Krumm]\nHintergrundColor1=1\nHintergrundColor2=2\n");
  bits_ = 16;
  testing_support::MessageRecorder messages;
  {
    testing_support::ScopedDiskFailure disk(testing_support::DiskFailure::WriteError, 0);
    InitGlobalSettings();
  }
  // The change touches two values in each of 25 sections, yet the user gets one message and not
  // one per value.
  ASSERT_EQ(messages.Indices(), QList<int>{187});
  EXPECT_TRUE(messages.Texts()[0].contains("\n " + Home("IniFiles/Graph.ini") + " \n Reason: "))
      << messages.Texts()[0].toStdString();
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "1");
  // The value read through GraphIni is the old one as well, so the run shows the same state as the
  // file on the disk.
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor1"), "1");
  CloseGlobalSettings();
  InitGlobalSettings();
  // The recorder still holds the message of the first start, so an unchanged list means that the
  // second start reported nothing.
  EXPECT_EQ(messages.Indices(), QList<int>{187});
  EXPECT_EQ(Value(GlobalIni, "Graph", "Screen"), "0");
  EXPECT_EQ(Value(GraphIni, "Krumm", "HintergrundColor1"), "8388608");
}

TEST_F(SettingsTest, FailuresInOneStepDoNotStopTheOthers) {
  // The record and Global.ini cannot be written: folders stand where the files should be.
  ASSERT_TRUE(QDir().mkpath(VersionRecordPath()));
  // A folder under the file's name can be neither read nor written as a file, whatever the rights
  // of the user.
  ASSERT_TRUE(QDir().mkpath(Home("IniFiles/Global.ini")));
  testing_support::MessageRecorder messages;
  InitGlobalSettings();
  // The version record's message, and the notice that Global.ini cannot be read.
  ASSERT_EQ(messages.Texts().size(), 2);
  EXPECT_TRUE(messages.Texts()[0].startsWith("The settings file\n " + Home("IniFiles/Global.ini") + "\ncannot be read."));
  // GlobalIni exists but holds no values, not even the defaults; whoever reads it has to bring a
  // fallback.
  EXPECT_EQ(Value(GlobalIni, "Graph", "SW"), "<missing>");
  EXPECT_EQ(Value(GraphIni, "Krumm", "HA"), "0");
  EXPECT_EQ(Value(ColIni, "U1", "Color1"), "16711680");
  EXPECT_TRUE(QFileInfo(Home("Graph3D")).isDir());
  EXPECT_TRUE(QFileInfo(Home("Files/fordgl.fdd")).isFile());
  // The messages are loaded even though earlier steps failed, which the program needs to report
  // anything.
  EXPECT_EQ(MessageCatalogue().size(), 244);

  // No settings folder at all: a file stands in its place.
  ResetSharedState();
  // Also removes the folder named Global.ini from the first half, so that a plain file can take
  // the place of IniFiles.
  QDir(Home("IniFiles")).removeRecursively();
  Put("IniFiles", "not a folder");
  InitGlobalSettings();
  // "<missing>" and not "<no file>": the pointer is set even without a settings folder, so callers
  // need no null check for this case.
  EXPECT_EQ(Value(ColIni, "U1", "Color1"), "<missing>");
  QString kept = "kept";
  IniReadStr(ColIni, "U1", "Color1", kept);
  // A missing key overwrites the caller's variable with an empty text; the earlier value does not
  // survive as a default.
  EXPECT_EQ(kept, "");
  LoadDisplaySettings();  // every value takes its default
  EXPECT_EQ(SectionStyles[0].Colours[1], 16711680);
  EXPECT_EQ(ScalingType, 3);
}

}  // namespace
}  // namespace kv
