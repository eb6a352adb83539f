// The series dialogs with their point list files, driven as a user would.
#include <gtest/gtest.h>

#include "objects2d/dialogs/series_rows.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "graph2d/graph_state.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/dialogs/series_dialog.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_modules.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::ScopedFileDialogHook;
using testing_support::TriggerItem;
using testing_support::TypeInto;

// Opens the series dialogs for the kinds PLY, POL, PUF, LFO and PFO, lets a callback type rows and
// trigger commands, and then compares the list box, the point list files, the messages and the
// stored object. InDialog links the two sides: it registers the callback first and then opens the
// dialog that the callback works on. Message boxes and file dialogs are answered by scoped
// recorders and hooks, which have to exist before the command that asks. The separator, the
// program folder and the object lists are globals, so SetUp and TearDown reset or restore them
// around each test.
class SeriesDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    oldComma_ = DecimalComma;
    // The expected texts are written with a decimal point, so the separator is fixed here whatever
    // ran before.
    DecimalComma = false;
    oldProgramDir_ = ProgramDir;
    ProgramDir = dir_.path();
    InstallObjectModules();
  }
  void TearDown() override {
    ResetSharedState();
    DecimalComma = oldComma_;
    ProgramDir = oldProgramDir_;
  }
  // Also creates the parent folder, so a save dialog can be given a path in a folder that does not
  // exist yet. The result of mkpath is ignored: if a parent is a plain file, the path still comes
  // back but cannot be written, which one test uses to make a save fail.
  QString Home(const QString& rel) const {
    QDir().mkpath(QFileInfo(dir_.filePath(rel)).path());
    return dir_.filePath(rel);
  }
  void Put(const QString& rel, const QByteArray& bytes) {
    QFile f(Home(rel));
    // Opened without the Text flag, so the "\r\n" in the test data reaches the disk unchanged. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray Bytes(const QString& rel) const {
    QFile f(dir_.filePath(rel));
    // A file that cannot be opened yields a marker instead of empty bytes, so a comparison can
    // tell it from an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // GoogleTest builds a new fixture object for each test, so the files of one test are not seen by
  // another. Loops inside a single test do share the folder.
  QTemporaryDir dir_;
  bool oldComma_ = false;
  QString oldProgramDir_;

  // Runs `during` in a new object's dialog of the kind.
  static void InDialog(Kind kind, const std::function<void(SeriesDialog&)>& during) {
    // The cast is unchecked: callers must pass a kind whose dialog is a SeriesDialog.
    ScopedDialogHand hand([&](ObjectDialog& dialog) { during(static_cast<SeriesDialog&>(dialog)); });
    OpenNewObjectDialog(kind);
    // Without this check a dialog that never appeared would skip the whole callback, and the test
    // would pass with nothing tested.
    EXPECT_EQ(hand.Shown(), 1);
  }
  // Fills two fields only. For the segment kinds Ed_C and Ed_D keep what they hold, and that
  // becomes the end of the row.
  static void AddPoint(SeriesDialog& d, const char* x, const char* y) {
    TypeInto(&d, "Ed_A", x);
    TypeInto(&d, "Ed_B", y);
    Press(&d, "Btn_Uebernehmen");
  }
  // Cancel, with "No" to saving typed rows first.
  static void CancelGivingUpTheRows(SeriesDialog& d) {
    // The answer is there in case the dialog asks. With no typed rows no question comes, and the
    // same helper still closes the dialog.
    MessageRecorder no(MrNo);
    Press(&d, "Btn_Abbruch");
    EXPECT_FALSE(d.isVisible());
  }
  // Reads the row texts as displayed, so comparisons see values at three decimals with the current
  // separator, not the stored numbers.
  static QStringList Shown(SeriesDialog& d) {
    QStringList lines;
    for (int k = 0; k < d.Lb_Koord->count(); ++k) lines << d.Lb_Koord->item(k)->text();
    return lines;
  }
};

TEST_F(SeriesDialogsTest, APolygonSavedClearedAndOpenedAgain) {
  const QString file = Home("Objects/square.obn");
  InDialog(Kind::PLY, [&](SeriesDialog& d) {
    // Saving is offered only while there are rows; the same is checked again after the list has
    // been cleared.
    EXPECT_FALSE(d.M_Speichern->isEnabled());
    AddPoint(d, "1", "2");
    AddPoint(d, "3.5", "-4");
    AddPoint(d, "0", "0");
    EXPECT_EQ(d.Lbl_Anz_Pkt->text(), "3");
    EXPECT_TRUE(d.M_Speichern->isEnabled());
    {
      // The hook lives in its own block, so Requests() counts this command alone and the later
      // open gets a fresh hook.
      ScopedFileDialogHook files({file});
      TriggerItem(&d, "M_Speichern");
      ASSERT_EQ(files.Requests().size(), 1);
      EXPECT_EQ(files.Requests()[0].title, "Save file");
      EXPECT_EQ(files.Requests()[0].filter, "Polygon file *.obn|*.obn");
    }
    // A line starts with a blank, each value has three decimals and a blank after it, and CR LF
    // ends it: the typed 3.5 and -4 become " 3.500 -4.000 ".
    EXPECT_EQ(Bytes("Objects/square.obn"), QByteArray(" 1.000 2.000 \r\n 3.500 -4.000 \r\n 0.000 0.000 \r\n"));
    EXPECT_EQ(d.windowTitle(), " Polygon   [ square.obn ]");
    // Emptying the list first proves that the rows compared below come from the file and are not
    // left over from typing.
    Press(&d, "Btn_Alles_Loesch");
    EXPECT_EQ(d.Lbl_Anz_Pkt->text(), "0");
    EXPECT_FALSE(d.M_Speichern->isEnabled());
    {
      ScopedFileDialogHook files({file});
      TriggerItem(&d, "ffnen1");
      EXPECT_EQ(files.Requests()[0].title, "Open polygon file");
    }
    EXPECT_EQ(Shown(d), (QStringList{" P0 : (1.000 | 2.000)", " P1 : (3.500 | -4.000)", " P2 : (0.000 | 0.000)"}));
    Press(&d, "Btn_Ok");
  });
  // The key joins the kind's code and the index in its store, so the first polygon is PLY-0. Point
  // indices start at 0 too: PointY at 1 is the -4 of the second row.
  ASSERT_EQ(ObjectList, QStringList{"PLY-0"});
  const ObjectRecord& r = Objects(Kind::PLY)[0];
  EXPECT_EQ(r.Get(TPolygon::PointCount), 3);
  EXPECT_EQ(r.Get(TPolygon::PointY, 1), -4.0);
  EXPECT_EQ(ObjectDialogAccepted, 1);
}

// Open, Close and Cancel ask before typed rows go (message 144): "Yes" with a cancelled save dialog keeps
// them and the dialog, "Yes" with a name writes them, "No" lets the command go on. Rows a file put there
// are nothing typed.
TEST_F(SeriesDialogsTest, OpenAndCloseAskBeforeTypedRowsGo) {
  const Kind kinds[] = {Kind::PLY, Kind::POL, Kind::PUF, Kind::LFO, Kind::PFO};
  for (const Kind kind : kinds) {
    SCOPED_TRACE(int(kind));
    // SetUp runs once for the whole test, so the state is reset by hand before each kind.
    ResetSharedState();
    InDialog(kind, [&](SeriesDialog& d) {
      AddPoint(d, "1", "2");
      AddPoint(d, "3", "4");
      const QStringList typed = Shown(d);
      MessageRecorder messages(MrYes);
      for (const char* command : {"ffnen1", "Beenden1", "Btn_Abbruch"}) {
        messages.Clear();
        {
          // A hook without file names answers as a user who cancels the file dialog.
          ScopedFileDialogHook cancelled;
          // Names starting with "Btn" are push buttons and the others are menu items, which need a
          // different helper: "Btn_Abbruch" is pressed, "ffnen1" is triggered.
          if (QString::fromLatin1(command).startsWith("Btn"))
            Press(&d, command);
          else
            TriggerItem(&d, command);
          ASSERT_EQ(cancelled.Requests().size(), 1) << command;  // the save dialog only
          EXPECT_TRUE(cancelled.Requests()[0].save) << command;
        }
        EXPECT_EQ(messages.Indices(), QList<int>{144}) << command;
        EXPECT_EQ(Shown(d), typed) << command;
        EXPECT_TRUE(d.isVisible()) << command;
      }
      // "Yes" and a name: the rows are written (the open dialog that follows is cancelled).
      const QString name = "typed" + QString::number(int(kind));
      messages.Clear();
      {
        // Only one name is supplied. The save dialog takes it, and the open dialog that follows
        // finds none left and counts as cancelled, which makes two requests.
        ScopedFileDialogHook files({Home("Objects/" + name)});
        TriggerItem(&d, "ffnen1");
        EXPECT_EQ(files.Requests().size(), 2);
      }
      EXPECT_EQ(messages.Indices(), QList<int>{144});
      // The name was given without a suffix and the dialog appends the one of its kind, so a
      // wildcard finds the file. The kind's number in the name keeps the five passes apart in the
      // shared folder, hence exactly one match.
      const QStringList written = QDir(Home("Objects")).entryList({name + ".*"});
      ASSERT_EQ(written.size(), 1);
      EXPECT_TRUE(Bytes("Objects/" + written[0]).startsWith(" 1.000")) << Bytes("Objects/" + written[0]).data();
      // The saved rows, and those a file put there, go without a question; typed rows after "No".
      messages.Clear();
      {
        // One name is enough here: the rows have just been saved, so no save dialog comes before
        // the open dialog.
        ScopedFileDialogHook files({Home("Objects/" + written[0])});
        TriggerItem(&d, "ffnen1");
      }
      EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
      EXPECT_EQ(Shown(d), typed);
      // A single typed row on top of loaded ones is enough to bring the question back.
      AddPoint(d, "5", "6");
      // Replaces the "Yes" given to the constructor, so closing now discards the rows instead of
      // saving them.
      messages.Answer({MrNo});
      TriggerItem(&d, "Beenden1");
      EXPECT_EQ(messages.Indices(), QList<int>{144});
      EXPECT_FALSE(d.isVisible());
    });
  }
}

// What the fields of each series dialog take (the widest values of the mask, the smallest step,
// negatives, an emptied field that counts as 0) is saved to its point list and opened again the same,
// with either separator.
TEST_F(SeriesDialogsTest, EverySeriesOpensThePointsItSaved) {
  const Kind kinds[] = {Kind::PLY, Kind::POL, Kind::PUF, Kind::LFO, Kind::PFO};
  for (const bool comma : {false, true}) {
    // Set before the dialog is opened, so the fields, the list and the file all work with this
    // separator.
    DecimalComma = comma;
    for (Kind kind : kinds) {
      SCOPED_TRACE(std::string(Row(kind).code) + (comma ? " comma" : " point"));
      ResetObjectState();
      const QString file = Home("Objects/edges") + FindSeriesMember(kind)->fileSuffix;
      // Both separator passes use the same file name. A file left from the first pass would make
      // the save ask about overwriting, and the test expects no message.
      QFile::remove(file);
      InDialog(kind, [&](SeriesDialog& d) {
        // Columns follow Ed_A to Ed_D, and kinds with two fields use the first two. The second row
        // gives (0.000 | 12.500) for a polygon, and a segment from there to (-7.000 | 3.000). No
        // row has equal ends or repeats its predecessor, as either can be refused with a message.
        const QList<QStringList> rows = {{"-99999.999", "999999.999", "0.001", "-0.001"},
                                         {"", "12.5", "-7", "3"},
                                         {"1", "", "2", "-2"}};
        MessageRecorder messages;
        for (const QStringList& row : rows) {
          const char* names[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D"};
          for (int c = 0; c < 4; ++c) {
            auto* edit = d.findChild<MaskEdit*>(QString::fromLatin1(names[c]));
            // Skips the fields this kind does not have or does not show.
            if (!edit || !edit->isVisibleTo(&d)) continue;
            QString text = row[c];
            // The field can still hold the number of the previous row, so it has to be emptied
            // explicitly to test the empty case.
            if (text.isEmpty()) {
              testing_support::ClickThroughWindow(edit);
              edit->selectAll();
              QTest::keyClick(edit, Qt::Key_Delete);
            } else {
              TypeInto(&d, names[c], text);
            }
          }
          Press(&d, "Btn_Uebernehmen");
        }
        EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
        const QStringList before = Shown(d);
        ASSERT_EQ(before.size(), 3);
        // The rows above are spelled with a point in both passes; the list must show the separator
        // in force.
        EXPECT_TRUE(before[0].contains(comma ? "-99999,999" : "-99999.999")) << before[0].toStdString();
        {
          ScopedFileDialogHook files({file});
          TriggerItem(&d, "M_Speichern");
        }
        Press(&d, "Btn_Alles_Loesch");
        {
          ScopedFileDialogHook files({file});
          TriggerItem(&d, "ffnen1");
        }
        EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
        EXPECT_EQ(Shown(d), before);
      });
    }
  }
}

TEST_F(SeriesDialogsTest, OverwritingAsksAndADamagedFileChangesNothing) {
  Put("Objects/two.oby", " 9 9 \r\n");
  Put("Objects/bad.oby", " 1 2 \r\n 3 \r\n");
  InDialog(Kind::POL, [&](SeriesDialog& d) {
    AddPoint(d, "1", "2");
    {
      MessageRecorder messages(MrNo);
      ScopedFileDialogHook files({Home("Objects/two.oby")});
      TriggerItem(&d, "M_Speichern");
      // Message 26 asks about overwriting; after "No" the old bytes must still be there.
      EXPECT_EQ(messages.Indices(), QList<int>{26});
    }
    EXPECT_EQ(Bytes("Objects/two.oby"), QByteArray(" 9 9 \r\n"));
    const QString caption = d.windowTitle();
    {
      MessageRecorder messages(MrNo);  // no save of the typed row first
      ScopedFileDialogHook files({Home("Objects/bad.oby")});
      TriggerItem(&d, "ffnen1");
      // Two messages are expected in this order: the question about the typed row, answered "No",
      // and then the refusal of the file.
      ASSERT_EQ(messages.Texts().size(), 2);
      EXPECT_EQ(messages.Indices()[0], 144);
      EXPECT_TRUE(messages.Texts()[1].contains("Line 2")) << messages.Texts()[1].toStdString();
      EXPECT_TRUE(messages.Texts()[1].endsWith(" holds 1 value instead of 2 !")) << messages.Texts()[1].toStdString();
    }
    {
      // Too many values are refused just like too few, and the text switches from "value" to
      // "values".
      Put("Objects/three.oby", " 1 2 3 \r\n");
      MessageRecorder messages(MrNo);
      ScopedFileDialogHook files({Home("Objects/three.oby")});
      TriggerItem(&d, "ffnen1");
      ASSERT_EQ(messages.Texts().size(), 2);
      EXPECT_EQ(messages.Indices()[0], 144);
      EXPECT_TRUE(messages.Texts()[1].endsWith("three.oby holds 3 values instead of 2 !")) << messages.Texts()[1].toStdString();
    }
    EXPECT_EQ(Shown(d), QStringList{" P0 : (1.000 | 2.000)"});
    EXPECT_EQ(d.windowTitle(), caption);
    {
      MessageRecorder messages;
      // two.oby is a plain file, so nothing can be created beneath it and the save must fail. The
      // caption may not take over the name of a file that was not written.
      ScopedFileDialogHook files({Home("Objects/two.oby/in.oby")});
      TriggerItem(&d, "M_Speichern");
      EXPECT_EQ(messages.Texts().size(), 1);
    }
    EXPECT_EQ(d.windowTitle(), caption);
    MessageRecorder messages;
    // One point makes no polyline, so Ok reports this and leaves the dialog open; it still has to
    // be cancelled below.
    Press(&d, "Btn_Ok");
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no polyline is defined !");
    CancelGivingUpTheRows(d);
  });
  EXPECT_TRUE(ObjectList.isEmpty());
  // High gives the highest index in use, so -1 means that the refused and cancelled dialog left no
  // polyline behind.
  EXPECT_EQ(High(Kind::POL), -1);
}

// One list that must be refused. The file suffix has to fit the kind, and says is a fragment of
// the expected message that tells which check refused it.
struct UnfitListCase {
  Kind kind;
  const char* file;
  QByteArray bytes;
  const char* says;
};

// A point list whose value no coordinate field holds, or which holds no row at all, is refused with the
// file named: the rows typed so far and the window's caption stay.
TEST_F(SeriesDialogsTest, AListNoFieldCouldHoldOrAnEmptyOneChangesNothing) {
  // The edge case lies half a thousandth beyond the limits -99999.999 and 999999.999, and the wide
  // case fails only in its second row, so a good first row must not be taken over. Lines of
  // nothing but blanks count as no row, like an empty file.
  const UnfitListCase cases[] = {
      {Kind::PLY, "Objects/far.obn", " 1e300 3.000 \r\n", "outside the coordinates"},
      {Kind::PLY, "Objects/wide.obn", " 1.000 2.000 \r\n 3.000 -100000 \r\n", "Line 2"},
      {Kind::PLY, "Objects/edge.obn", " 0 -99999.9995 \r\n 999999.9995 0 \r\n", "outside the coordinates"},
      {Kind::PLY, "Objects/empty.obn", "", "holds no coordinates"},
      {Kind::PLY, "Objects/blank.obn", "\r\n \r\n", "holds no coordinates"},
      {Kind::POL, "Objects/far.oby", " 0 0 \r\n -1E6 1 \r\n", "outside the coordinates"},
      {Kind::PUF, "Objects/empty.obu", "", "holds no coordinates"},
      {Kind::LFO, "Objects/far.obl", " 0 0 1 1e6 \r\n", "outside the coordinates"},
      {Kind::PFO, "Objects/empty.obp", " \r\n", "holds no coordinates"},
  };
  for (const UnfitListCase& c : cases) {
    SCOPED_TRACE(c.file);
    Put(c.file, c.bytes);
    InDialog(c.kind, [&](SeriesDialog& d) {
      // Segments need both ends, here (1, 2) to (3, 4), while the other kinds take a single point.
      if (c.kind == Kind::LFO || c.kind == Kind::PFO) {
        TypeInto(&d, "Ed_A", "1");
        TypeInto(&d, "Ed_B", "2");
        TypeInto(&d, "Ed_C", "3");
        TypeInto(&d, "Ed_D", "4");
        Press(&d, "Btn_Uebernehmen");
      } else {
        AddPoint(d, "1", "2");
      }
      const QStringList rows = Shown(d);
      ASSERT_EQ(rows.size(), 1);
      const QString caption = d.windowTitle();
      {
        MessageRecorder messages(MrNo);  // no save of the typed row first
        ScopedFileDialogHook files({Home(c.file)});
        TriggerItem(&d, "ffnen1");
        ASSERT_EQ(messages.Texts().size(), 2);
        EXPECT_EQ(messages.Indices()[0], 144);
        EXPECT_TRUE(messages.Texts()[1].contains(c.says)) << messages.Texts()[1].toStdString();
        EXPECT_TRUE(messages.Texts()[1].contains(QFileInfo(c.file).fileName())) << messages.Texts()[1].toStdString();
      }
      EXPECT_EQ(Shown(d), rows);
      EXPECT_EQ(d.windowTitle(), caption);
      CancelGivingUpTheRows(d);
    });
  }
  // The widest values the fields hold are taken.
  Put("Objects/edge.obn", " 999999.999 -99999.999 \r\n");
  InDialog(Kind::PLY, [&](SeriesDialog& d) {
    MessageRecorder messages;
    ScopedFileDialogHook files({Home("Objects/edge.obn")});
    TriggerItem(&d, "ffnen1");
    // Nothing was typed before, so not even the question about unsaved rows may appear.
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(Shown(d), QStringList{" P0 : (999999.999 | -99999.999)"});
    CancelGivingUpTheRows(d);
  });
}

TEST_F(SeriesDialogsTest, LinesWithEqualEndsAndTheDefaultsOfTheMembers) {
  InDialog(Kind::LFO, [&](SeriesDialog& d) {
    MessageRecorder messages;
    // Both ends become (2, 3), a segment without length. Message 205 refuses it and the list stays
    // empty.
    for (const char* f : {"Ed_A", "Ed_C"}) TypeInto(&d, f, "2");
    for (const char* f : {"Ed_B", "Ed_D"}) TypeInto(&d, f, "3");
    Press(&d, "Btn_Uebernehmen");
    EXPECT_EQ(messages.Indices(), QList<int>{205});
    EXPECT_EQ(d.Lb_Koord->count(), 0);
    // Only this field is typed again. The refusal left the other three alone, so the row runs from
    // (2, 3) to (2, 7).
    TypeInto(&d, "Ed_D", "7");
    Press(&d, "Btn_Uebernehmen");
    EXPECT_EQ(Shown(d), QStringList{"Line from P0 : (2.000 | 3.000)\t   to P1:  (2.000 | 7.000)"});
    Press(&d, "Btn_Ok");
  });
  // LastIndex is an index and not a count, so one segment gives 0, whereas PointCount below gives
  // 1 for one point.
  EXPECT_EQ(Objects(Kind::LFO)[0].Get(TLinienfolge::LastIndex), 0);
  EXPECT_EQ(Objects(Kind::LFO)[0].Get(TLinienfolge::EndGripY, 0), 7.0);
  InDialog(Kind::PFO, [&](SeriesDialog& d) {
    EXPECT_TRUE(d.Chb_Fuell->isChecked());
    CancelGivingUpTheRows(d);
  });
  InDialog(Kind::PUF, [&](SeriesDialog& d) {
    EXPECT_TRUE(d.Chb_Fuell->isChecked());
    EXPECT_EQ(d.Sp_DM->value(), 3);
    AddPoint(d, "1", "1");
    // Created after the first point, so it records only what the repeated point causes: message
    // 206, and no second row.
    MessageRecorder messages;
    AddPoint(d, "1", "1");
    EXPECT_EQ(messages.Indices(), QList<int>{206});
    Press(&d, "Btn_Ok");
  });
  const ObjectRecord& points = Objects(Kind::PUF)[0];
  // The size and the fill were never touched in the dialog, so the defaults shown there must reach
  // the stored object.
  EXPECT_EQ(points.Get(TPunktFolge::Diameter), 3.0);
  EXPECT_EQ(points.Get(TPunktFolge::Filled), 1);
  EXPECT_EQ(points.Get(TPunktFolge::PointCount), 1);
}

TEST_F(SeriesDialogsTest, AddAndReplaceTakeAnEmptyFieldAsTheZeroTheyNameAndRefuseALoneSign) {
  struct Case {
    Kind kind;
    const char* first;  // the first row, from the fields "1", "", and for segments "2", ""
    const char* caption;
  };
  const Case cases[] = {
      {Kind::LFO, "Line from P0 : (1.000 | 0.000)\t   to P1:  (2.000 | 0.000)",
       "Line through points (an empty field counts as 0):"},
      {Kind::PFO, "Arrow from P0 : (1.000 | 0.000)\t   to P1:  (2.000 | 0.000)",
       "Arrow through points (an empty field counts as 0):"},
      {Kind::POL, " P0 : (1.000 | 0.000)", "Point (an empty field counts as 0):"},
      {Kind::PLY, " P0 : (1.000 | 0.000)", "Point (an empty field counts as 0):"},
      {Kind::PUF, " P0 : (1.000 | 0.000)", "Point (an empty field counts as 0):"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    InDialog(c.kind, [&](SeriesDialog& d) {
      QStringList captions;
      for (const QLabel* label : d.findChildren<QLabel*>()) captions << label->text();
      EXPECT_TRUE(captions.contains(QString::fromLatin1(c.caption))) << captions.join('|').toStdString();
      // Ed_C exists only in the dialogs for segments and is null in the others, so it tells how
      // many fields to fill.
      const bool segments = d.Ed_C != nullptr;
      QList<MaskEdit*> fields{d.Ed_A, d.Ed_B};
      QStringList typed{"1", ""};
      if (segments) {
        fields << d.Ed_C << d.Ed_D;
        typed << "2" << "";
      }
      testing_support::ActivateWindow(&d);
      testing_support::TypeIntoFields(fields, typed);
      MessageRecorder messages;
      testing_support::ClickThroughWindow(d.Btn_Uebernehmen);
      EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('\n').toStdString();
      EXPECT_EQ(Shown(d), QStringList{QString::fromLatin1(c.first)});
      // The empty field is not just counted as 0 but rewritten as "0.000". The blanks are stripped
      // before the comparison because the field's text may carry padding.
      EXPECT_EQ(StripBlanks(d.Ed_B->Text()), "0.000");
      // Add and Replace are both tried with a lone "-". Each must give exactly one message and
      // leave the row as it was, and clearing the recorder keeps the two passes apart.
      for (QPushButton* command : {d.Btn_Uebernehmen, d.Btn_Ersetzen}) {
        SCOPED_TRACE(command->objectName().toStdString());
        messages.Clear();
        testing_support::TypeIntoField(d.Ed_B, "-", command);
        EXPECT_EQ(messages.Texts(), QStringList{"'-' is not a valid floating point value"});
        testing_support::ExpectRefusedField(d.Ed_B);
        EXPECT_EQ(Shown(d), QStringList{QString::fromLatin1(c.first)});
      }
      CancelGivingUpTheRows(d);
    });
  }
}

TEST_F(SeriesDialogsTest, ALockedObjectKeepsItsPoints) {
  InDialog(Kind::PLY, [&](SeriesDialog& d) {
    AddPoint(d, "0", "0");
    AddPoint(d, "1", "0");
    AddPoint(d, "0", "1");
    Press(&d, "Btn_Ok");
  });
  // PLY-1 is an image of PLY-0, and the auxiliary lines are shown.
  const qint32 image = Store(Kind::PLY).Append();
  // The appended record has no key of its own yet, so it is entered in the object list by hand.
  ObjectList << ObjectKey(Kind::PLY, image);
  ObjectRecord& r = Objects(Kind::PLY)[size_t(image)];
  // The two settings make PLY-1 depend on the object at index 0. The dialog opened below belongs
  // to that source, PLY-0, and not to the image.
  r.SetByteAt(r.Layout().isOriginal, 0);
  r.Set(RelationBlock(quint32(r.Layout().relation)).SourceIndex, qint32(0));
  AuxLinesVisible = 1;
  bool locked = false;
  // InDialog always creates a new object, so the hand is set up directly here; it must exist
  // before the edit dialog opens.
  ScopedDialogHand hand([&](ObjectDialog& dialog) {
    auto& d = static_cast<SeriesDialog&>(dialog);
    locked = d.InputsLocked();
    EXPECT_FALSE(d.Ed_A->isVisibleTo(&d));
    EXPECT_FALSE(d.Btn_Uebernehmen->isVisibleTo(&d));
    EXPECT_FALSE(d.Lb_Koord->isEnabled());
    EXPECT_FALSE(d.M_Datei->isEnabled());
    // The points stay listed although the list is disabled and the input fields are hidden.
    EXPECT_EQ(d.Lb_Koord->count(), 3);
    Press(&d, "Btn_Ok");
  });
  ASSERT_TRUE(OpenObjectDialogForEdit("PLY-0"));
  EXPECT_TRUE(locked);
  EXPECT_EQ(Objects(Kind::PLY)[0].Get(TPolygon::PointCount), 3);
  // Ok in a locked dialog counts as no change, so the flag is 0, unlike the 1 after a new polygon
  // was confirmed.
  EXPECT_EQ(ObjectDialogAccepted, 0);
}

}  // namespace
}  // namespace kv
