/*
 * Checks how formula list files are read, filtered, extended, shortened and replaced, using real
 * files in the test's program folder. Most tests put raw bytes into a file, call the list
 * functions and compare the returned lines or the bytes left on disk. Lines in memory carry the
 * separator chosen by the global DecimalComma, while saved files hold the comma, so the tests that
 * switch the flag end by setting it to false. The last test works without the fixture and reads
 * the installed example library.
 */
#include "frames/formula_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/program_dir.h"

#include "support/message_recorder.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class FormulaListTest : public testing_support::ProgramFolderTest {
 protected:
  QString saved() const { return SavedFormulaFile(); }
  // Records the messages the list functions raise. The framework builds a new fixture for each
  // test, so the counts below cover one test alone.
  testing_support::MessageRecorder messages_;
};

TEST_F(FormulaListTest, FilesLieBelowTheProgramFolder) {
  EXPECT_EQ(SavedFormulaFile(), Home("Formulas/fornorm.fxx"));
  EXPECT_EQ(ExampleFormulaFile(), Home("Examples/fornorm.bsb"));
}

TEST_F(FormulaListTest, DisplayFilterKeepsFormulasOfXOnly) {
  // A P counts unless it belongs to PI: PIP leaves one P over and is hidden, and so is EXP(X),
  // because of the P in its function name. An empty line holds no barred letter and is shown.
  const struct {
    const char* line;
    bool shown;
  } cases[] = {{"SIN(X)", true}, {"PI*X", true},    {"2*P", false},    {"COS(K)", false},
               {"Y+X", false},   {"R*W", false},    {"P", false},      {"PIP", false},
               {"", true},       {"2*PI+PI", true}, {"EXP(X)", false}, {"sin(x)", true}};
  for (const auto& c : cases) EXPECT_EQ(ShownAsExplicitFormula(c.line), c.shown) << c.line;
  EXPECT_EQ(ExplicitFormulas({"SIN(X)", "PI*X", "2*P", "COS(K)", "Y+X", "R*W"}),
            QStringList({"SIN(X)", "PI*X"}));
}

TEST_F(FormulaListTest, LoadingReadsBothLineEndsAndWindows1252) {
  // Byte B2 is the superscript two in Windows-1252 and would not be valid UTF-8 here. The last
  // line has no line end and must still be read; COS(K) is missing from the result because this
  // loader also applies the display filter.
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nCOS(K)\nX\xB2+1\r\nPI*X");
  EXPECT_EQ(LoadFormulaListFile(saved()), QStringList({"SIN(X)", QString::fromUtf8("X\u00B2+1"), "PI*X"}));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FormulaListTest, MissingFileIsReportedAndCreatedEmpty) {
  QFile::remove(saved());
  EXPECT_TRUE(LoadFormulaListFile(saved()).isEmpty());
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is missing or defective !"));
  // The empty result and the message do not show that a file was made, so its existence is checked
  // apart from its empty contents.
  EXPECT_TRUE(QFileInfo(saved()).isFile());
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray());
}

TEST_F(FormulaListTest, FileThatCannotBeReadIsNotReplaced) {
  // The zero byte is appended as a char, so it really becomes part of the data. It makes the whole
  // file count as unreadable, although SIN(X) before it is a valid line.
  const QByteArray damaged = QByteArray("SIN(X)\r\nCOS(X)") + '\0' + "\r\n";
  Put("Formulas/fornorm.fxx", damaged);
  // A good example file is in place, so the copy below fails because of the damaged target and not
  // for want of a source.
  Put("Examples/fornorm.bsb", "TAN(X)\r\n");
  EXPECT_TRUE(LoadFormulaListFile(saved()).isEmpty());
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(LoadAllFormulas(saved()).isEmpty());
  EXPECT_EQ(SaveFormulaLine(saved(), "SIN(X)", FormulaForm::Current), FormulaSaveResult::WriteFailed);
  EXPECT_FALSE(CopyExampleFormulaList(ExampleFormulaFile(), saved()));
  EXPECT_FALSE(DeleteFormulaLines(saved(), {"SIN(X)"}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), damaged);
}

TEST_F(FormulaListTest, SavingAppendsInTheChosenForm) {
  // The last line lacks its line end, so the first save must add one before appending; otherwise
  // the file would hold SIN(X)SIN(W)+W.
  Put("Formulas/fornorm.fxx", "COS(K)\r\nSIN(X)");
  QString line;
  EXPECT_EQ(SaveFormulaLine(saved(), "  SIN(X)+X ", FormulaForm::Polar, &line), FormulaSaveResult::Saved);
  EXPECT_EQ(line, "SIN(W)+W");
  // Duplicates are looked for after the change of letter: SIN(X)+X in polar form is SIN(W)+W,
  // already saved above, while the parametric form SIN(K)+K is still new.
  EXPECT_EQ(SaveFormulaLine(saved(), "SIN(X)+X", FormulaForm::Polar), FormulaSaveResult::Duplicate);
  EXPECT_EQ(SaveFormulaLine(saved(), "SIN(X)+X", FormulaForm::Parametric, &line), FormulaSaveResult::Saved);
  EXPECT_EQ(line, "SIN(K)+K");
  EXPECT_EQ(SaveFormulaLine(saved(), "SIN(X)", FormulaForm::Current), FormulaSaveResult::Duplicate);
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("COS(K)\r\nSIN(X)\r\nSIN(W)+W\r\nSIN(K)+K\r\n"));
}

// A line is stored as the readers take it back: its separators the locale's, a line break a blank; so it
// is found again, and saved a second time it is the duplicate. The file holds it with the comma.
TEST_F(FormulaListTest, SavedLinesAreStoredAsTheyAreReadBack) {
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    Put("Formulas/fornorm.fxx", "");
    // Typed with the comma in both rounds, so with the point locale the separator has to be
    // changed on the way in.
    const QString typed = QStringLiteral("X^0,5+1\n+2");
    const QString expected = comma ? QStringLiteral("X^0,5+1 +2") : QStringLiteral("X^0.5+1 +2");
    QString line;
    EXPECT_EQ(AppendUniqueFormula(saved(), typed, {}, {}, &line), FormulaSaveResult::Saved);
    EXPECT_EQ(line, expected);
    EXPECT_EQ(LoadAllFormulas(saved()), QStringList({expected}));
    EXPECT_EQ(AppendUniqueFormula(saved(), typed, {}, {}), FormulaSaveResult::Duplicate);
    EXPECT_EQ(LoadAllFormulas(saved()), QStringList({expected}));
    EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("X^0,5+1 +2\r\n"));
  }
  // The flag is global and would otherwise carry over into later tests.
  DecimalComma = false;
}

// Formulas saved in one locale are read in the other with its separator and compute there; an older file
// with either separator opens in either locale, and the next save or deletion writes the whole file with
// the one separator it holds (2.5*X+0.5 at x = 2 is 5.5).
TEST_F(FormulaListTest, FormulasSavedInOneLocaleComputeInTheOther) {
  for (const bool savedWithComma : {false, true}) {
    SCOPED_TRACE(savedWithComma ? "saved with the comma" : "saved with the point");
    DecimalComma = savedWithComma;
    Put("Formulas/fornorm.fxx", "");
    const QString typed = savedWithComma ? QStringLiteral("2,5*X+0,5") : QStringLiteral("2.5*X+0.5");
    ASSERT_EQ(SaveFormulaLine(saved(), typed, FormulaForm::Current), FormulaSaveResult::Saved);
    DecimalComma = !savedWithComma;
    const QString local = savedWithComma ? QStringLiteral("2.5*X+0.5") : QStringLiteral("2,5*X+0,5");
    // Both loaders must translate the separator; the formula holds only X, so the display filter
    // keeps it as well.
    for (const QStringList& read : {LoadAllFormulas(saved()), LoadFormulaListFile(saved())}) {
      ASSERT_EQ(read, QStringList({local}));
      EXPECT_TRUE(FormulaSyntaxOk({QStringLiteral("X")}, read[0]));
      EXPECT_EQ(double(EvaluateFormula(read[0], 0, 2)), 5.5);
      EXPECT_FALSE(FormulaError);
    }
    // The stored line is compared in the current locale's form, so the same formula typed with the
    // other separator is still a duplicate.
    EXPECT_EQ(SaveFormulaLine(saved(), local, FormulaForm::Current), FormulaSaveResult::Duplicate);
    EXPECT_EQ(SaveFormulaLine(saved(), "X/4", FormulaForm::Current), FormulaSaveResult::Saved);
    EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("2,5*X+0,5\r\nX/4\r\n"));
  }
  for (const bool comma : {false, true}) {
    for (const char* separator : {".", ","}) {
      SCOPED_TRACE(std::string(comma ? "comma locale, " : "point locale, ") + "file with " + separator);
      DecimalComma = comma;
      const QByteArray s(separator);
      Put("Formulas/fornorm.fxx", "2" + s + "5*X+0" + s + "5\r\nSIN(X)\r\nX^1" + s + "5\r\n");
      const QString sep(DecimalSeparatorChar());
      const QStringList read = LoadAllFormulas(saved());
      ASSERT_EQ(read, QStringList({"2" + sep + "5*X+0" + sep + "5", "SIN(X)", "X^1" + sep + "5"}));
      EXPECT_EQ(double(EvaluateFormula(read[0], 0, 2)), 5.5);
      EXPECT_FALSE(FormulaError);
      EXPECT_TRUE(DeleteFormulaLines(saved(), {"SIN(X)"}));
      EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("2,5*X+0,5\r\nX^1,5\r\n"));
      // The match ignores case and uses the local separator: x^1.5 in the point locale removes the
      // stored X^1,5.
      EXPECT_TRUE(DeleteFormulaLines(saved(), {"x^1" + sep + "5"}));
      EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("2,5*X+0,5\r\n"));
    }
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
  DecimalComma = false;
}

TEST_F(FormulaListTest, InvalidFormulasAreNotSaved) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\n");
  // Blank text, unfinished formulas and a letter other than X are all refused, and the file keeps
  // its bytes.
  for (const char* formula : {"", "   ", "SIN(", "Y+X", "2*"})
    EXPECT_EQ(SaveFormulaLine(saved(), formula, FormulaForm::Current), FormulaSaveResult::Invalid) << formula;
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("SIN(X)\r\n"));
}

TEST_F(FormulaListTest, SavingCreatesAMissingFile) {
  QFile::remove(saved());
  EXPECT_EQ(SaveFormulaLine(saved(), "X^2", FormulaForm::Current), FormulaSaveResult::Saved);
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("X^2\r\n"));
}

TEST_F(FormulaListTest, FileHasLinesIgnoresBlankLines) {
  // A line of blanks counts as empty, and a missing file further down gives false like an empty
  // one.
  Put("Formulas/fornorm.fxx", "\r\n   \r\n");
  EXPECT_FALSE(FormulaFileHasLines(saved()));
  Put("Formulas/fornorm.fxx", "\r\nCOS(K)\r\n");
  EXPECT_TRUE(FormulaFileHasLines(saved()));
  QFile::remove(saved());
  EXPECT_FALSE(FormulaFileHasLines(saved()));
}

TEST_F(FormulaListTest, ExampleLibraryReplacesTheSavedFileWhole) {
  Put("Formulas/fornorm.fxx", "TAN(X)\r\n");
  // The library holds K and W lines too: the copy takes them unfiltered, and the old TAN(X) is not
  // merged in.
  Put("Examples/fornorm.bsb", "SIN(X)\r\nCOS(K)\r\nR*W\r\n");
  EXPECT_TRUE(CopyExampleFormulaList(ExampleFormulaFile(), saved()));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("SIN(X)\r\nCOS(K)\r\nR*W\r\n"));

  QFile::remove(ExampleFormulaFile());
  EXPECT_FALSE(CopyExampleFormulaList(ExampleFormulaFile(), saved()));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("SIN(X)\r\nCOS(K)\r\nR*W\r\n"));
}

// The example library the program ships: every line is a formula of x, or one in parametric (K) or
// polar (W) form that reads as one once its letter is x again, and most are shown by the function
// windows.
TEST(ShippedExampleLibrary, HoldsValidFormulas) {
  // Text mode turns CRLF into a plain line feed, so the split below leaves no carriage return at
  // the end of a formula.
  QFile file(InstalledDataDir() + "/Examples/fornorm.bsb");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  int invalid = 0;
  int shown = 0;
  for (const QString& line : lines) {
    QString asX = line;
    // COS(K) becomes COS(X) and R*W becomes R*X, so one syntax check with X as the only variable
    // serves all three forms. The copy keeps the original line for the failure text and the
    // filter.
    asX.replace('K', 'X').replace('W', 'X');
    if (!FormulaSyntaxOk({"X"}, asX)) {
      ++invalid;
      ADD_FAILURE() << line.toStdString();
    }
    shown += ShownAsExplicitFormula(line);
  }
  EXPECT_EQ(invalid, 0);
  EXPECT_GE(shown, 30);
  EXPECT_LT(shown, lines.size());  // parametric and polar lines stay for their window
}

}  // namespace
}  // namespace kv
