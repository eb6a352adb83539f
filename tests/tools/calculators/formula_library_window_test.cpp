/*
 * Drives the formula library window and its modal dialogs end to end, against a program folder
 * that the fixture sets up for each test. Input goes in through handlers, menu items or simulated
 * keys and clicks; the outcome is read back from the window's lists and labels, the recorded
 * messages and the bytes of the five library files (fmv, fmw, fmt, fmf, fmk). The file dialog is
 * replaced by a hook that answers with a preset path, and a modal dialog is worked by a hook that
 * has to be in place before the click that opens it. The open window, the path of the open
 * library, the settings and the decimal separator are globals, so tests that change locale or
 * reopen the library delete the window and open a new one.
 */
#include "tools/calculators/formula_library_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/ini_access.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include <QToolButton>
#include "platform/mask_edit.h"
#include "reports/listing_reports.h"
#include "support/failing_disk.h"
#include "support/full_disk.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/report_preview_hook.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "tools/calculators/formula_designation_dialog.h"
#include "tools/calculators/library_options_dialog.h"
#include "tools/calculators/variable_definition_dialog.h"
#include "tools/tools_commands.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

// Copies the row texts in row order, so that a whole column can be compared with one EXPECT_EQ and
// a later change of the list does not alter what was taken. An empty list box gives an empty
// QStringList.
QStringList ItemsOf(const QListWidget* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->item(i)->text();
  return items;
}

// Holds what the tests share: the recorded messages, the requests made to the file dialog and the
// path it answers with. The window itself is not a member; it is reached through the global
// Form125, so a test may delete it and open the next one without telling the fixture.
class FormulaLibraryWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    RegisterToolsCommands({});
    // The hook reads chosen_ when a dialog is requested, not when it is installed. A test
    // therefore sets chosen_ just before it triggers a command, and can change it between two
    // commands. The lambda captures this, which is why TearDown puts the former hook back before
    // the fixture goes.
    oldDialog_ = SetFileDialogHook([this](const FileDialogRequest& request) {
      requests_ << request;
      return chosen_;
    });
  }
  void TearDown() override {
    // The window goes first, while the file dialog hook and the global settings still stand. Tests
    // that have already deleted their window leave a null pointer here, and deleting null does
    // nothing.
    delete Form125.data();
    testing_support::DeletePendingWindows();
    SetFileDialogHook(oldDialog_);
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // The window is not shown by this. Tests that click or type through the window system call
  // show() themselves; tests that call handlers or click() directly do without it.
  TForm125* Open() {
    CreateFormOnce(Form125);
    return Form125.data();
  }
  // Leaves Physik.fmv as the open library, with nine constants and four formulas (R, M, V, E in
  // rows 0 to 3) and the first formula already computed. Row numbers and counts in the tests below
  // rest on this content.
  TForm125* OpenPhysics() {
    TForm125* w = Open();
    w->BeispieldateiPhysik1Click();
    return w;
  }
  // Setting the row sends no mouse click, so the click handler is called by hand to bring the
  // formula of that row into the line and compute it.
  void ClickFormula(int row) {
    Form125->Lb_Formel->setCurrentRow(row);
    Form125->Lb_FormelClick();
  }
  QString Result() const { return Form125->Ed_Erg->text(); }
  // Expected texts are written with the comma and turned into the notation of the current locale:
  // "892,5" stays as it is or becomes "892.5". Each comma in the text is replaced, so it fits
  // numbers and formulas but not designations with a comma of their own. DecimalComma has to be
  // set before the call.
  QString Local(QString text) const { return text.replace(u',', DecimalSeparatorChar()); }
  // Gives the raw bytes, so the comparisons cover the "\r\n" line ends and the encoding too.
  QByteArray LibraryFile(const char* name) const { return Bytes(QStringLiteral("Formulas/%1").arg(name)); }

  // A test that needs other answers than Yes queues them with Answer(), in the order in which the
  // questions will come.
  MessageRecorder messages_{MrYes};
  QList<FileDialogRequest> requests_;
  // Path the next file dialog answers with; empty until a test sets it.
  QString chosen_;
  FileDialogAnswer oldDialog_;
};

// The constant R and the formula R are separate things. The formula R = U/I gives 60, yet M =
// F*R*SIN(ALPHA) gives 892.5 with F = 700 and ALPHA = 30 degrees, that is 700 * 2.55 * 0.5: it
// takes the library's constant R, not the result of the formula of that name.
TEST_F(FormulaLibraryWindowTest, PhysicsExampleComputesItsFormulas) {
  TForm125* w = OpenPhysics();
  EXPECT_EQ(Result(), "R = 60");
  // The name before "=" has two widgets: the label Lbl_Links for a formula taken from the list,
  // and the field Ed_Links for one being defined or edited. One is hidden while the other shows.
  EXPECT_TRUE(w->Ed_Links->isHidden());
  EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
  EXPECT_EQ(ItemsOf(w->Lb_Variable).size(), 9);
  EXPECT_EQ(w->Lb_Formel->item(1)->text(), "M = \tF*R*SIN(ALPHA)");
  ClickFormula(1);
  EXPECT_EQ(Result(), Local("M = 892,5"));
  EXPECT_EQ(w->Lbl_Links->text(), "M");
  EXPECT_EQ(w->Lbl_Text_Unten->text(), "Designation:  Torque [Nm]");
  ClickFormula(2);
  // The root does not end after a few digits, so the leading ones are compared.
  EXPECT_TRUE(Result().startsWith(Local("V = 44,29")));
  EXPECT_EQ(LibraryFile("Physik.fmv"), "ALPHA\r\nF\r\nG\r\nH\r\nI\r\nM\r\nR\r\nU\r\nV\r\n");
  EXPECT_TRUE(messages_.Requests().isEmpty());

  // The box switches the angles from degrees to radians. SIN(PI/2) is 1 in radians; read as
  // degrees it would be about 0.027. No name was given for the formula, so the result appears
  // under the name Y.
  w->Chb_rad->setChecked(true);
  w->Btn_Def_FormelClick();
  w->Ed_Formel->setText("SIN(PI/2)");
  w->Btn_Berechnen->click();
  EXPECT_EQ(Result(), "Y = 1");
  w->Btn_Def_FormelClick();
  // Text set by the program is turned into capitals just as typed text is. Neither B nor Z is
  // among the nine constants, so computing reports message 151 and puts the error text into the
  // result field instead of a number.
  w->Ed_Formel->setText("b*z");
  EXPECT_EQ(w->Ed_Formel->text(), "B*Z");
  w->Btn_Berechnen->click();
  EXPECT_EQ(Result(), " Error in formula !");
  ASSERT_EQ(messages_.Indices(), QList<int>({151}));

  w->BeispieldateiMathematik1Click();
  // The part before "=" need not be a plain name: here it is "C^2", and it is carried unchanged
  // into both the result and the label.
  EXPECT_EQ(Result(), "C^2 = 34");
  // The example's formula shows its name before "=", as a selected formula does.
  EXPECT_FALSE(w->Lbl_Links->isHidden());
  EXPECT_TRUE(w->Ed_Links->isHidden());
  EXPECT_EQ(w->Lbl_Links->text(), "C^2");
  EXPECT_TRUE(w->windowTitle().endsWith("[ Mathe.fmv ]"));
}

TEST_F(FormulaLibraryWindowTest, PrintCommandsListFormulasAndConstants) {
  TForm125* w = OpenPhysics();
  ReportDocument doc;
  // The hook runs the report in place of a preview and keeps its pages in doc. The same hook
  // serves both print commands, so the second run replaces the first document.
  testing_support::ScopedPreviewHook hook([&](Report& r) { doc = r.Run(); });
  w->Formelausdrucken1Click();
  ASSERT_FALSE(doc.pages.empty());
  const ReportPage& page = doc.pages[0];
  ASSERT_NE(page.Find("QRLabel1"), nullptr);
  EXPECT_EQ(page.Find("QRLabel1")->text, "Formula library - Saved formulae");
  ASSERT_NE(page.Find("QRLabel6"), nullptr);
  EXPECT_EQ(page.Find("QRLabel6")->text, "Formula");
  // The formula report has a single column heading. The report of the constants further down uses
  // QRLabel6 to QRLabel8 for three, so a label missing here tells the two layouts apart.
  EXPECT_EQ(page.Find("QRLabel7"), nullptr);
  QStringList names, formulas;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") names << t.text;
    if (t.itemName == "QRLabel4") formulas << t.text;
  }
  // A list entry such as "R = \tU/I" is divided at the tab: the name with its "=" goes into one
  // column and the right side into the other, each printed with a blank in front.
  EXPECT_EQ(names, QStringList({" R = ", " M = ", " V = ", " E = "}));
  EXPECT_EQ(formulas, QStringList({" U/I", " F*R*SIN(ALPHA)", Local(" (2*G*H)^0,5"), " 1/2*M*V^2"}));
  testing_support::DeletePendingWindows();

  w->Variablenausdrucken1Click();
  ASSERT_FALSE(doc.pages.empty());
  const ReportPage& constants = doc.pages[0];
  EXPECT_EQ(constants.Find("QRLabel1")->text, "Formula library - Defined variables");
  EXPECT_EQ(constants.Find("QRLabel6")->text, "Variable");
  EXPECT_EQ(constants.Find("QRLabel7")->text, "Value");
  EXPECT_EQ(constants.Find("QRLabel8")->text, "Text");
  QStringList rows;
  for (const PlacedText& t : constants.texts)
    if (t.itemName == "QRLabel2" || t.itemName == "QRLabel4" || t.itemName == "QRLabel5") rows << t.text;
  // Nine constants with three cells each. The texts come row by row, so the first three are name,
  // value and text of ALPHA.
  ASSERT_EQ(rows.size(), 27);
  EXPECT_EQ(rows.mid(0, 3), QStringList({" ALPHA", " 30", QString::fromUtf8(" Angle [°]")}));
}

TEST_F(FormulaLibraryWindowTest, VariableDialogRefusesReservedAndTakenNames) {
  TForm125* w = OpenPhysics();
  QStringList seen;
  // A click on a button that opens a modal dialog does not return until the dialog is closed. The
  // hook therefore has to be installed beforehand, and its lambda does all the work inside the
  // dialog, including the step that closes it.
  ScopedModalHook modal([&](QWidget* shown) {
    auto* dialog = qobject_cast<TForm126*>(shown);
    // ASSERT leaves the lambda, not the test; the checks after the click run in either case.
    ASSERT_NE(dialog, nullptr);
    // E is taken by the number e and is refused with message 149; ALPHA is already in the library
    // and gives 152. The empty name is refused without a message, which is why five attempts in
    // all leave four entries in the recorder.
    for (const char* name : {"E", "ALPHA", ""}) {
      dialog->Ed_Bez->SetText(name);
      dialog->Btn_Uebernehmen->click();
      // Form126 is null once the dialog has gone, so it is tested before isVisible() is called on
      // it.
      seen << (Form126 && Form126->isVisible() ? "open" : "closed");
    }
    dialog->Ed_Bez->SetText("beta");
    testing_support::ActivateWindow(dialog);
    // A value field without a number is refused, and nothing is defined.
    for (const char* value : {"-", ""}) {
      testing_support::TypeIntoField(dialog->Ed_Wert, value, dialog->Ed_Text);
      testing_support::ClickThroughWindow(dialog->Btn_Uebernehmen);
      seen << (Form126 && Form126->isVisible() ? "open" : "closed");
      testing_support::ExpectRefusedField(dialog->Ed_Wert);
      EXPECT_EQ(w->Library().names.size(), 9);
    }
    // With a valid number the same dialog now accepts the name entered before the refusals: a
    // refused value does not clear the name field.
    testing_support::TypeIntoField(dialog->Ed_Wert, "45", dialog->Ed_Text);
    dialog->Ed_Text->setText("Angle 2");
    dialog->Btn_Uebernehmen->click();
  });
  w->Btn_Def->click();
  EXPECT_EQ(seen, QStringList({"open", "open", "open", "open", "open"}));
  EXPECT_EQ(messages_.Indices(), QList<int>({149, 152, -1, -1}));
  EXPECT_TRUE(messages_.Texts()[1].contains("[ ALPHA ]"));
  EXPECT_EQ(messages_.Texts().mid(2), QStringList({"Value: '-' is not a valid floating point value",
                                                   "Value: an empty field is not a valid floating point value"}));
  // The new constant is sorted in by name: BETA lands between ALPHA and F. Names, values and texts
  // are parallel lists, so value and text must be inserted at the same row, and in the same line
  // of their files, or each later constant would get the data of its neighbour.
  EXPECT_EQ(ItemsOf(w->Lb_Variable).mid(0, 3), QStringList({"ALPHA", "BETA", "F"}));
  // A value given in the dialog is stored with six decimals. The example's own values, such as
  // "30" and "700", stay as they were written.
  const QString value = Local("45,000000");
  EXPECT_EQ(ItemsOf(w->Lb_Wert).mid(0, 3), QStringList({"30", value, "700"}));
  EXPECT_EQ(ItemsOf(w->Lb_Variable_Text)[1], "Angle 2");
  EXPECT_TRUE(LibraryFile("Physik.fmv").startsWith("ALPHA\r\nBETA\r\nF\r\n"));
  EXPECT_TRUE(LibraryFile("Physik.fmw").startsWith("30\r\n" + value.toUtf8() + "\r\n700\r\n"));
  EXPECT_TRUE(LibraryFile("Physik.fmt").contains("\r\nAngle 2\r\nWorking force [N]\r\n"));
  EXPECT_FALSE(Form126);
}

// Keys for every character, those without a key of their own (letters outside Latin-1) as a key event
// that carries the character, as an input method sends it.
void TypeKeys(QWidget* widget, const QString& text) {
  // Works on UTF-16 units: for "ωmega" the first letter goes out as an event carrying its text,
  // and "mega" as ordinary key clicks. The test is for ASCII, so letters such as "é" take the
  // event path too.
  for (const QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClicks(widget, QString(c));
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// TypeIntoField with TypeKeys.
void TypeInto(QLineEdit* field, const QString& text, QWidget* next) {
  // Focus has to arrive through the click. If the field did not get it, the keys would end up
  // elsewhere, so the helper stops with the field's name in the message.
  testing_support::ClickThroughWindow(field);
  ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  // The starting point is set outright, so the text does not depend on where emptying the field
  // left the cursor.
  field->setCursorPosition(0);
  TypeKeys(field, text);
  // Moves the focus out of the field, so that whatever runs on leaving it has run. If next is a
  // button, this click also presses it; several callers use that to confirm the dialog.
  testing_support::ClickThroughWindow(next);
}

// One constant as the user gives it in "Definition of variables"; `paste` goes into the text field
// through the clipboard, after the typed text.
struct TypedConstant {
  // Typed as given here; the field turns it into capitals, so "speed" has to be looked up as
  // "SPEED".
  QString name;
  // Text rather than a number, so that a test decides which separator is typed.
  QString value;
  QString text;
  // Empty by default, so an initialiser may stop after three items; the clipboard is then left
  // alone.
  QString paste = {};
};

// Defines the constants one after another through Variable › Define, each with "&Use".
void DefineThroughDialog(TForm125* w, const QList<TypedConstant>& constants) {
  w->show();
  for (const TypedConstant& c : constants) {
    // One hook for each constant, ending with the loop's pass. The references to c and w stay
    // valid throughout, because the click below returns after the dialog has closed.
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm126*>(shown);
      ASSERT_NE(dialog, nullptr);
      testing_support::ActivateWindow(dialog);
      TypeInto(dialog->Ed_Bez, c.name, dialog->Ed_Wert);
      TypeInto(dialog->Ed_Wert, c.value, dialog->Ed_Text);
      // The text field is clicked but not emptied, unlike the two before it, since a new constant
      // starts without a text. With an empty c.text nothing is typed and the constant keeps an
      // empty text.
      testing_support::ClickThroughWindow(dialog->Ed_Text);
      TypeKeys(dialog->Ed_Text, c.text);
      if (!c.paste.isEmpty()) {
        // The paste lands at the cursor, behind what was just typed: "two" followed by
        // "\nlines\r\nhere" comes out as "two lines here".
        QGuiApplication::clipboard()->setText(c.paste);
        QTest::keyClick(dialog->Ed_Text, Qt::Key_V, Qt::ControlModifier);
      }
      testing_support::ClickThroughWindow(dialog->Btn_Uebernehmen);
      // When Use has refused the entry the dialog is still open. Closing it ends the modal loop,
      // so the test fails at its next expectation instead of waiting for good.
      if (Form126) dialog->close();
    });
    testing_support::ClickThroughWindow(w->Btn_Def);
  }
}

// A designation with a blank between its letters ("MAX V") is no name a library takes: Use refuses it
// with the rule and the dialog stays open, and the library and its file stay as they were.
TEST_F(FormulaLibraryWindowTest, DesignationWithABlankIsRefusedWithTheNameRule) {
  TForm125* w = OpenPhysics();
  w->show();
  const QByteArray names = LibraryFile("Physik.fmv");
  // One blank, small letters and two blanks in a row. The message quotes the name in capitals with
  // its blanks as typed, so "A  B" must appear with both.
  for (const char* typed : {"A B", "max v", "A  B"}) {
    SCOPED_TRACE(typed);
    // The recorder is emptied for each name, because exactly one message is expected for each.
    messages_.Clear();
    bool stayed = false;
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm126*>(shown);
      ASSERT_NE(dialog, nullptr);
      testing_support::ActivateWindow(dialog);
      testing_support::TypeIntoField(dialog->Ed_Bez, typed, dialog->Ed_Wert);
      // A valid number, so that the name is the one thing left to refuse.
      testing_support::TypeIntoField(dialog->Ed_Wert, "-2", dialog->Ed_Text);
      testing_support::ClickThroughWindow(dialog->Btn_Uebernehmen);
      stayed = Form126 && Form126->isVisible();
      // The refusal has to point at the name field, although the focus had already moved on to the
      // value and the text.
      testing_support::ExpectRefusedField(dialog->Ed_Bez);
      dialog->close();
    });
    testing_support::ClickThroughWindow(w->Btn_Def);
    EXPECT_TRUE(stayed);
    const QString name = QString::fromLatin1(typed).toUpper();
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Requests()[0].type, MsgError);
    EXPECT_EQ(messages_.Texts()[0], "The designation \"" + name +
                                        "\" cannot be used: a variable's designation is one to eight letters, "
                                        "without blanks.");
    // Both the lists in memory and the file are compared: a refused name must not reach either.
    EXPECT_EQ(w->Library().names, PhysicsExample(DecimalComma).names);
    EXPECT_EQ(LibraryFile("Physik.fmv"), names);
  }
}

// A library that the earlier dialog wrote with such a name opens as it is, the name's formulas compute, and
// the next change is saved.
TEST_F(FormulaLibraryWindowTest, LibraryWithATwoWordNameFromAnEarlierVersionOpens) {
  DecimalComma = false;
  // The five files are joined by line number: line n of fmv, fmw and fmt is one constant's name,
  // value and text, and line n of fmf and fmk is one formula and its designation. That is why an
  // empty text still needs its own line, as the last one of Old.fmt does.
  Put("Formulas/Old.fmv", "A B\r\nALPHA\r\nF\r\nMAX  V\r\n");
  Put("Formulas/Old.fmw", "-2.500000\r\n30\r\n700\r\n12\r\n");
  Put("Formulas/Old.fmt", "Two words\r\nAngle\r\nForce\r\n\r\n");
  Put("Formulas/Old.fmf", "Y = \tA B*2\r\nM = \tF*MAX  V\r\n");
  Put("Formulas/Old.fmk", " \r\nMoment\r\n");
  TForm125* w = Open();
  chosen_ = Home("Formulas/Old.fmv");
  messages_.Clear();
  w->Item("ffnen1")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_TRUE(w->windowTitle().endsWith("[ Old.fmv ]"));
  // "MAX  V" keeps both blanks. Were they reduced to one, the formula F*MAX  V would no longer
  // find its constant.
  EXPECT_EQ(ItemsOf(w->Lb_Variable), QStringList({"A B", "ALPHA", "F", "MAX  V"}));
  EXPECT_EQ(w->Lbl_Wert->text(), "A B = -2.500000");
  ClickFormula(0);
  // A B is -2.5, so A B*2 is -5; below, F*MAX  V is 700 * 12 = 8400. A name with a blank has to be
  // taken as a whole, not cut at the blank.
  EXPECT_EQ(Result(), "Y = -5");
  ClickFormula(1);
  EXPECT_EQ(Result(), "M = 8400");

  w->Btn_Def_FormelClick();
  w->Ed_Formel->setText("A B+F");
  // Saving a formula writes the whole library, so it also shows that the old names pass through a
  // save unchanged, although the dialog for constants would refuse them.
  w->Btn_Form_Speichern->click();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(LibraryFile("Old.fmf"), "Y = \tA B*2\r\nM = \tF*MAX  V\r\nY = \tA B+F\r\n");
  EXPECT_EQ(LibraryFile("Old.fmv"), "A B\r\nALPHA\r\nF\r\nMAX  V\r\n");
}

// Without decimal comma the texts, designations and names keep their commas; the values and formulas of a
// library that a comma locale wrote read with points, as the formulas compute with them.
TEST_F(FormulaLibraryWindowTest, CommasInTextsComeBackAsTyped) {
  DecimalComma = false;
  TForm125* w = OpenPhysics();
  DefineThroughDialog(w, {{"speed", "12", "Speed, mean"}});
  // The designation button works on the current row of the formula list, here the formula R.
  w->Lb_Formel->setCurrentRow(0);
  messages_.Clear();
  ScopedModalHook modal([](QWidget* shown) {
    auto* dialog = qobject_cast<TForm127*>(shown);
    ASSERT_NE(dialog, nullptr);
    testing_support::ActivateWindow(dialog);
    testing_support::TypeIntoField(dialog->Ed_Text, "Resistor, [Ohm]", dialog->Btn_Uebernehmen);  // OK
  });
  w->Btn_Formel_Text->click();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_TRUE(LibraryFile("Physik.fmt").contains("\r\nSpeed, mean\r\n"));
  // A new window takes up the library that was open last, so close, delete and Open() together
  // read everything back from the files.
  w->close();
  delete w;
  w = Open();
  EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
  // The row is looked up, since SPEED was sorted in among the others.
  EXPECT_EQ(w->Lb_Variable_Text->item(w->Library().ConstantIndex("SPEED"))->text(), "Speed, mean");
  EXPECT_EQ(w->Lb_Formel_Text->item(0)->text(), "Resistor, [Ohm]");
  EXPECT_EQ(w->Lbl_Text_Unten->text(), "Designation:  Resistor, [Ohm]");
  EXPECT_TRUE(LibraryFile("Physik.fmt").contains("\r\nSpeed, mean\r\n"));
  EXPECT_TRUE(LibraryFile("Physik.fmk").startsWith("Resistor, [Ohm]\r\n"));

  // The argument selects the comma. The example is written out in comma notation, opened where the
  // point separates, and must then equal the example built with the point. Its texts are the same
  // on both sides.
  const FormulaLibraryData comma = PhysicsExample(true);
  ASSERT_TRUE(WriteLibraryFiles(Home("Formulas/Komma.fmv"), comma));
  chosen_ = Home("Formulas/Komma.fmv");
  w->Item("ffnen1")->trigger();
  EXPECT_EQ(ItemsOf(w->Lb_Wert), PhysicsExample(false).values);
  EXPECT_EQ(ItemsOf(w->Lb_Formel), PhysicsExample(false).formulas);
  EXPECT_EQ(ItemsOf(w->Lb_Variable_Text), comma.texts);
  ClickFormula(2);
  EXPECT_TRUE(Result().startsWith("V = 44.29"));
}

// A name with a point in it is the library's name, not a name and an ending: "Formeln 2.0" writes
// "Formeln 2.0.fmv" and its four companions, which Open then lists and opens.
TEST_F(FormulaLibraryWindowTest, SaveAsAndNewKeepANameWithAPoint) {
  TForm125* w = OpenPhysics();
  // The endings of the five files that together make one library: the constants' names, values and
  // texts, then the formulas and their designations.
  const QStringList extensions = {"fmv", "fmw", "fmt", "fmf", "fmk"};
  chosen_ = Home("Formulas/Formeln 2.0");
  w->Item("Speichernunter1")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  for (const QString& ext : extensions)
    EXPECT_EQ(Bytes("Formulas/Formeln 2.0." + ext), Bytes("Formulas/Physik." + ext)) << ext.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Home("Formulas/Formeln fmv")));
  // The global path names the fmv file and stands for all five. The chosen path had no ending, so
  // ".fmv" was appended rather than put in place of ".0".
  EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Formeln 2.0.fmv"));
  EXPECT_TRUE(w->windowTitle().endsWith("[ Formeln 2.0.fmv ]"));
  EXPECT_TRUE(QDir(Home("Formulas")).entryList({"*.fmv"}).contains("Formeln 2.0.fmv"));

  chosen_ = Home("Formulas/Leer 1.5");
  w->Item("M_Neu")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // A new library consists of five files of length zero, not of one missing or partly written set.
  for (const QString& ext : extensions) EXPECT_EQ(Bytes("Formulas/Leer 1.5." + ext), QByteArray()) << ext.toStdString();
  EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Leer 1.5.fmv"));

  chosen_ = Home("Formulas/Formeln 2.0.fmv");
  w->Item("ffnen1")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(ItemsOf(w->Lb_Variable), PhysicsExample(DecimalComma).names);
  EXPECT_EQ(ItemsOf(w->Lb_Formel), PhysicsExample(DecimalComma).formulas);
}

// Where the point separates, a "," typed into the value field is the separator: "-12,5" is -12.5.
TEST_F(FormulaLibraryWindowTest, TypedCommaInTheValueFieldIsTheSeparator) {
  DecimalComma = false;
  TForm125* w = OpenPhysics();
  // The comma is converted while the value is entered, so the stored texts have the point: "-12,5"
  // becomes "-12.500000" and "0,5" becomes "0.500000". Their product is -6.25.
  DefineThroughDialog(w, {{"beta", "-12,5", "b"}, {"gamma", "0,5", "c"}});
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(w->Library().values[w->Library().ConstantIndex("BETA")], "-12.500000");
  EXPECT_EQ(w->Library().values[w->Library().ConstantIndex("GAMMA")], "0.500000");
  w->Btn_Def_FormelClick();
  w->Ed_Formel->setText("BETA*GAMMA");
  w->Btn_Berechnen->click();
  EXPECT_EQ(Result(), "Y = -6.25");
}

// What the dialogs and fields take at their edges, saved through the window and opened again through it,
// comes back entry for entry in either locale: the longest name and value, negatives, letters outside
// Windows-1252, commas and other separators in texts, blanks around a text, an emptied text and
// designation, a blank in a formula's name, and a text pasted with a line break (one entry, the break a blank).
TEST_F(FormulaLibraryWindowTest, LibraryFilledThroughTheWindowOpensAgainWithTheSameEntries) {
  // Both passes type the same keys, commas included. In the point locale the comma in the values
  // and in the formula has to become a point, while the commas in the texts stay.
  for (const bool comma : {true, false}) {
    SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
    DecimalComma = comma;
    chosen_ = Home(comma ? "Formulas/Rund Komma.fmv" : "Formulas/Rund Punkt.fmv");
    TForm125* w = Open();
    w->show();
    w->Item("M_Neu")->trigger();
    // Each entry tries one limit: a name of eight letters with the longest value; letters outside
    // Latin-1 in name and text; blanks around a text; a tiny negative value with no text; and a
    // text continued by a paste with line breaks. A line break that was kept would split the entry
    // into several lines of the file and shift every text after it.
    DefineThroughDialog(w, {
        {"abcdefgh", "-9999999,999999", "Speed, mean; [m/s] = a:b"},
        {QString::fromUtf8("ωmega"), "0,5", QString::fromUtf8("α ő ∑ €")},
        {QString::fromUtf8("őz"), "12", "  blanks around  "},
        {"z", "-0,000001", ""},
        {"lines", "3", "two", QStringLiteral("\nlines\r\nhere")},
    });
    // "r 2" shows that a formula's name may hold a blank and small letters, neither of which a
    // constant's name keeps. Its empty designation replaces the blank one that a new formula
    // starts with.
    const struct {
      const char* name;
      const char* formula;
      QString designation;
    } formulas[] = {
        {"ab12cd", "abcdefgh*0,5", QString::fromUtf8("Speed, mean; ő [m/s] = 0,5 (36 ch.)!")},
        {"r 2", "z-lines", QString()},
    };
    for (const auto& f : formulas) {
      testing_support::ActivateWindow(w);  // back from the last dialog
      testing_support::ClickThroughWindow(w->Btn_Def_Formel);
      QApplication::processEvents();  // the name field shown takes its place in the layout
      TypeInto(w->Ed_Links, f.name, w->Ed_Formel);
      testing_support::ClickThroughWindow(w->Ed_Formel);
      TypeKeys(w->Ed_Formel, f.formula);
      testing_support::ClickThroughWindow(w->Btn_Form_Speichern);
      ScopedModalHook modal([&](QWidget* shown) {
        auto* dialog = qobject_cast<TForm127*>(shown);
        ASSERT_NE(dialog, nullptr);
        testing_support::ActivateWindow(dialog);
        TypeInto(dialog->Ed_Text, f.designation, dialog->Btn_Uebernehmen);  // OK
      });
      testing_support::ClickThroughWindow(w->Btn_Formel_Text);
    }
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
    const QString sep(DecimalSeparatorChar());
    // Names are ordered by character code: Z (U+005A) comes before Ő (U+0150) and Ω (U+03A9), so
    // ŐZ stands after Z and not near O. The values and texts expected below follow the same order.
    EXPECT_EQ(ItemsOf(w->Lb_Variable),
              QStringList({"ABCDEFGH", "LINES", "Z", QString::fromUtf8("ŐZ"), QString::fromUtf8("ΩMEGA")}));
    EXPECT_EQ(ItemsOf(w->Lb_Wert), QStringList({"-9999999" + sep + "999999", "3" + sep + "000000",
                                                 "-0" + sep + "000001", "12" + sep + "000000", "0" + sep + "500000"}));
    EXPECT_EQ(ItemsOf(w->Lb_Variable_Text),
              QStringList({"Speed, mean; [m/s] = a:b", "two lines here", "", "  blanks around  ",
                           QString::fromUtf8("α ő ∑ €")}));
    EXPECT_EQ(ItemsOf(w->Lb_Formel), QStringList({"ab12cd = \tABCDEFGH*0" + sep + "5", "r 2 = \tZ-LINES"}));
    EXPECT_EQ(ItemsOf(w->Lb_Formel_Text), QStringList({formulas[0].designation, QString()}));
    // The five columns as shown before closing; the reopened window is compared with them as a
    // whole.
    const QList<QStringList> shown = {ItemsOf(w->Lb_Variable), ItemsOf(w->Lb_Wert), ItemsOf(w->Lb_Variable_Text),
                                      ItemsOf(w->Lb_Formel), ItemsOf(w->Lb_Formel_Text)};

    // Opened again by the next window, which takes the library it last had.
    w->close();
    delete w;
    messages_.Clear();
    w = Open();
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(FormulaLibraryFile, chosen_);
    EXPECT_EQ(QList<QStringList>({ItemsOf(w->Lb_Variable), ItemsOf(w->Lb_Wert), ItemsOf(w->Lb_Variable_Text),
                                  ItemsOf(w->Lb_Formel), ItemsOf(w->Lb_Formel_Text)}),
              shown);
    ClickFormula(0);
    // Half of -9999999.999999 is -4999999.9999995: the longest value passes through file and
    // evaluation without losing a digit.
    EXPECT_EQ(Result(), "ab12cd = -4999999" + sep + "9999995");
    // The next pass changes the locale, so it needs a window that is created after the change.
    delete w;
  }
}

// A library written through the window in one locale opens through File › Open in the other: its values
// and formulas are shown and computed with that locale's separator, and the next save writes the file in
// the one separator it holds whatever the locale (-12.5*2.5+1 = -30.25).
TEST_F(FormulaLibraryWindowTest, LibraryWrittenInOneLocaleComputesInTheOther) {
  // The first pass writes under the point and reads under the comma, the second the other way
  // round.
  for (const bool writtenWithComma : {false, true}) {
    SCOPED_TRACE(writtenWithComma ? "written with the comma" : "written with the point");
    DecimalComma = writtenWithComma;
    const QString path = Home(writtenWithComma ? "Formulas/Komma.fmv" : "Formulas/Punkt.fmv");
    chosen_ = path;
    TForm125* w = Open();
    w->show();
    w->Item("M_Neu")->trigger();
    // Local() reads the locale just set, so the value is typed with the separator of the writing
    // side.
    DefineThroughDialog(w, {{"kab", Local("-12,5"), "k"}});
    testing_support::ActivateWindow(w);
    testing_support::ClickThroughWindow(w->Btn_Def_Formel);
    QApplication::processEvents();
    TypeInto(w->Ed_Links, "FA", w->Ed_Formel);
    testing_support::ClickThroughWindow(w->Ed_Formel);
    TypeKeys(w->Ed_Formel, Local("kab*2,5+1"));
    testing_support::ClickThroughWindow(w->Btn_Form_Speichern);
    ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
    w->close();
    delete w;

    // The locale changes while no window exists, so the new window meets the library with the
    // other separator from the start.
    DecimalComma = !writtenWithComma;
    const QString sep(DecimalSeparatorChar());
    chosen_ = path;
    w = Open();
    w->show();
    w->Item("ffnen1")->trigger();
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
    EXPECT_EQ(ItemsOf(w->Lb_Wert), QStringList({"-12" + sep + "500000"}));
    EXPECT_EQ(ItemsOf(w->Lb_Formel), QStringList({"FA = \tKAB*2" + sep + "5+1"}));
    EXPECT_EQ(w->Lbl_Wert->text(), "KAB = -12" + sep + "500000");
    ClickFormula(0);
    // Opening and choosing the formula compute it without pressing the button; the button must
    // then give the same result.
    EXPECT_EQ(Result(), "FA = -30" + sep + "25");
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(Result(), "FA = -30" + sep + "25");
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();

    // The next change writes the new value beside the old one in the same separator.
    DefineThroughDialog(w, {{"lam", "1" + sep + "5", "l"}});
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
    EXPECT_EQ(ItemsOf(w->Lb_Wert), QStringList({"-12" + sep + "500000", "1" + sep + "500000"}));
    const QString base = QFileInfo(path).completeBaseName();
    // The files hold the comma in both passes, also when the window shows the point. Old and new
    // value stand there in one notation.
    EXPECT_EQ(Bytes("Formulas/" + base + ".fmw"), "-12,500000\r\n1,500000\r\n");
    EXPECT_EQ(Bytes("Formulas/" + base + ".fmf"), "FA = \tKAB*2,5+1\r\n");
    delete w;
  }
}

// Libraries written before, with the point or with the comma, open in either locale, show their values
// in the locale's notation and compute; the change dialog takes the value as shown, and the next save
// writes the file with one separator.
TEST_F(FormulaLibraryWindowTest, OldLibrariesOfEitherSeparatorOpenInEitherLocale) {
  // Four combinations of locale and file notation, all with the same numbers, so that the expected
  // results differ in the separator alone.
  for (const bool comma : {true, false}) {
    for (const char* separator : {".", ","}) {
      SCOPED_TRACE(std::string(comma ? "comma locale, " : "point locale, ") + "file with " + separator);
      DecimalComma = comma;
      const QByteArray s(separator);
      Put("Formulas/Alt.fmv", "KAB\r\nM\r\n");
      // The second value has two decimals instead of six. It is not edited here, so it keeps its
      // digits: "0.25" is saved as "0,25", not as "0,250000".
      Put("Formulas/Alt.fmw", "-12" + s + "500000\r\n0" + s + "25\r\n");
      Put("Formulas/Alt.fmt", "Text, with comma\r\n\r\n");
      Put("Formulas/Alt.fmf", "FA = \tKAB*2" + s + "5+1\r\nF2 = \tKAB*M\r\n");
      Put("Formulas/Alt.fmk", "A. b\r\n \r\n");
      chosen_ = Home("Formulas/Alt.fmv");
      TForm125* w = Open();
      w->show();
      messages_.Clear();
      w->Item("ffnen1")->trigger();
      EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
      const QString sep(DecimalSeparatorChar());
      EXPECT_EQ(w->Lbl_Wert->text(), "KAB = -12" + sep + "500000");
      ClickFormula(0);
      // -12.5 * 2.5 + 1 is -30.25, and -12.5 * 0.25 is -3.125. A separator left in the other
      // notation would break the formula or the value.
      EXPECT_EQ(Result(), "FA = -30" + sep + "25");
      ClickFormula(1);
      EXPECT_EQ(Result(), "F2 = -3" + sep + "125");
      EXPECT_EQ(w->Lb_Variable_Text->item(0)->text(), "Text, with comma");
      EXPECT_EQ(w->Lb_Formel_Text->item(0)->text(), "A. b");

      w->Lb_Variable->setCurrentRow(0);
      ScopedModalHook modal([&](QWidget* shown) {
        auto* dialog = qobject_cast<TForm126*>(shown);
        ASSERT_NE(dialog, nullptr);
        testing_support::ActivateWindow(dialog);
        // Use is pressed with nothing changed, so the dialog must accept its own way of showing
        // the value.
        testing_support::ClickThroughWindow(dialog->Btn_Uebernehmen);
        // Ends the modal loop when the value was refused.
        if (Form126) dialog->close();
      });
      testing_support::ClickThroughWindow(w->Btn_Aendern);
      EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
      EXPECT_EQ(w->Library().values[0], "-12" + sep + "500000");
      testing_support::ClickThroughWindow(w->Btn_Def_Formel);
      w->Ed_Formel->setText("KAB+M");
      testing_support::ClickThroughWindow(w->Btn_Form_Speichern);
      EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
      EXPECT_EQ(Bytes("Formulas/Alt.fmw"), "-12,500000\r\n0,25\r\n");
      EXPECT_EQ(Bytes("Formulas/Alt.fmf"), "FA = \tKAB*2,5+1\r\nF2 = \tKAB*M\r\nY = \tKAB+M\r\n");
      // The comma here and the point in "A. b" belong to the texts. Changing the separators on
      // saving must leave fmt and fmk alone.
      EXPECT_EQ(Bytes("Formulas/Alt.fmt"), "Text, with comma\r\n\r\n");
      // The formula just saved has no designation yet and gets a line with a single blank, so that
      // fmk keeps as many lines as fmf.
      EXPECT_EQ(Bytes("Formulas/Alt.fmk"), "A. b\r\n \r\n \r\n");
      delete w;
    }
  }
}

// After a library that cannot be opened, with the open one gone as well, the emptied lists stand with
// no label, formula or command of the library shown before.
TEST_F(FormulaLibraryWindowTest, FailedOpenClearsTheLabelsBesideTheEmptiedLists) {
  TForm125* w = OpenPhysics();
  // A constant and a formula are chosen first, so that the labels and fields have something in
  // them that must disappear.
  w->Lb_Variable->setCurrentRow(1);
  w->Lb_VariableClick();
  ClickFormula(1);
  ASSERT_EQ(w->Lbl_Wert->text(), "F = 700");
  ASSERT_FALSE(w->Lbl_Text_Unten->text().isEmpty());
  // With its files gone, the open library cannot be taken up again after the failed open. This
  // accounts for two messages: one for the chosen library and one for the former one.
  for (const char* ext : {"fmv", "fmw", "fmt", "fmf", "fmk"}) QFile::remove(Home(QStringLiteral("Formulas/Physik.") + ext));
  chosen_ = Home("Formulas/Gone.fmv");
  messages_.Clear();
  w->Item("ffnen1")->trigger();
  EXPECT_EQ(messages_.Requests().size(), 2);
  EXPECT_EQ(w->Lb_Variable->count(), 0);
  EXPECT_EQ(w->Lb_Formel->count(), 0);
  for (const QLabel* label : {w->Lbl_Wert, w->Lbl_Text, w->Lbl_Text_Unten, w->Lbl_Links})
    EXPECT_EQ(label->text(), QString()) << label->objectName().toStdString();
  EXPECT_EQ(w->Ed_Formel->text(), QString());
  EXPECT_EQ(w->Ed_Erg->text(), QString());
  // With empty lists there is no constant to change and no formula to edit, so both commands must
  // be off.
  EXPECT_FALSE(w->Btn_Aendern->isEnabled());
  EXPECT_FALSE(w->Btn_Bearbeiten->isEnabled());
}

TEST_F(FormulaLibraryWindowTest, ChangingAConstantKeepsItsName) {
  TForm125* w = OpenPhysics();
  w->Lb_Variable->setCurrentRow(1);  // F
  ScopedModalHook modal([&](QWidget* shown) {
    auto* dialog = qobject_cast<TForm126*>(shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Ed_Bez->Text().trimmed(), "F");
    // The name can be seen but not entered while a constant is being changed, so formulas that use
    // it keep finding it.
    EXPECT_EQ(dialog->Ed_Bez->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog->Ed_Text->text(), "Working force [N]");
    testing_support::ActivateWindow(dialog);
    // The button is given as the next widget, so leaving the field also presses Use and closes the
    // dialog.
    testing_support::TypeIntoField(dialog->Ed_Wert, "800", dialog->Btn_Uebernehmen);
  });
  w->Btn_Aendern->click();
  EXPECT_EQ(w->Library().names[1], "F");
  EXPECT_EQ(w->Library().values[1], Local("800,000000"));
  // The line and the name of the formula R shown before the change stay; the line typed over.
  w->Ed_Formel->setText("F*R*SIN(ALPHA)");
  w->Btn_BerechnenClick(w->Btn_Berechnen);
  // 800 * 2.55 * 0.5 = 1020. The name R remains from the formula shown before, although the line
  // now holds another one.
  EXPECT_EQ(Result(), "R = 1020");
}

// A value emptied, or left with its sign alone, is no number: the dialog refuses it and stays open, and
// the library keeps the constant's value.
TEST_F(FormulaLibraryWindowTest, ChangingAConstantRefusesAValueThatIsNoNumber) {
  for (const char* typed : {"", "-"}) {
    SCOPED_TRACE(typed);
    TForm125* w = OpenPhysics();
    w->Lb_Variable->setCurrentRow(1);  // F
    messages_.Clear();
    bool stayed = false;
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm126*>(shown);
      ASSERT_NE(dialog, nullptr);
      testing_support::ActivateWindow(dialog);
      // The click on Use is part of this call, so the refusal has already happened when the next
      // line looks at the dialog.
      testing_support::TypeIntoField(dialog->Ed_Wert, typed, dialog->Btn_Uebernehmen);
      stayed = Form126 && Form126->isVisible();
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts().first().endsWith("is not a valid floating point value"));
      EXPECT_TRUE(dialog->Ed_Wert->hasFocus());
      dialog->close();
    });
    w->Btn_Aendern->click();
    EXPECT_TRUE(stayed);
    // "700" without decimals shows that the old text was kept, not read and written anew.
    EXPECT_EQ(w->Library().values[1], "700");
    EXPECT_TRUE(LibraryFile("Physik.fmw").startsWith("30\r\n700\r\n"));
    delete w;
    testing_support::DeletePendingWindows();
  }
}

TEST_F(FormulaLibraryWindowTest, DeletingAConstantAsksAboutItsFormulas) {
  TForm125* w = OpenPhysics();
  w->Lb_Variable->setCurrentRow(w->Library().names.indexOf("R"));
  // First Yes to deleting the constant (147), then No to deleting the formulas that use it (148).
  messages_.Answer({MrYes, MrNo});
  w->Btn_Var_Loeschen->click();
  EXPECT_EQ(messages_.Indices(), QList<int>({147, 148}));
  EXPECT_FALSE(w->Library().names.contains("R"));
  EXPECT_EQ(w->Lb_Formel->count(), 4);
  ClickFormula(1);
  // M = F*R*SIN(ALPHA) stayed in the list and now lacks R. Choosing it from the list says so in
  // the result field, without a message box.
  EXPECT_EQ(Result(), " Constant not defined");
  EXPECT_EQ(messages_.Indices().size(), 2);

  messages_.Clear();
  w->Lb_Variable->setCurrentRow(w->Library().names.indexOf("M"));
  messages_.Answer({MrYes, MrYes});
  w->Btn_Var_Loeschen->click();
  // Deleting the constant M with its formulas removes E = 1/2*M*V^2, which uses M. The formula
  // named M stays, since M is just its name and does not occur on its right side. The designations
  // must lose the same row.
  EXPECT_EQ(ItemsOf(w->Lb_Formel), QStringList({"R = \tU/I", "M = \tF*R*SIN(ALPHA)", Local("V = \t(2*G*H)^0,5")}));
  EXPECT_EQ(ItemsOf(w->Lb_Formel_Text), QStringList({"Resistor [Ohm]", "Torque [Nm]", "Velocity of fall [m/s]"}));
  EXPECT_EQ(LibraryFile("Physik.fmk"), "Resistor [Ohm]\r\nTorque [Nm]\r\nVelocity of fall [m/s]\r\n");
}

TEST_F(FormulaLibraryWindowTest, SavingFormulas) {
  TForm125* w = OpenPhysics();
  w->Btn_Def_FormelClick();
  EXPECT_FALSE(w->Ed_Links->isHidden());
  w->Ed_Links->SetText("P");
  w->Ed_Formel->setText("U*I");
  w->Btn_Form_Speichern->click();
  EXPECT_EQ(w->Lb_Formel->count(), 5);
  // New formulas go to the end and are not sorted, and the new row becomes the current one. Its
  // designation is a single blank.
  EXPECT_EQ(w->Lb_Formel->item(4)->text(), "P = \tU*I");
  EXPECT_EQ(w->Lb_Formel->currentRow(), 4);
  EXPECT_EQ(w->Lb_Formel_Text->item(4)->text(), " ");
  // The same name and formula a second time gives message 75, and no second entry is made.
  w->Btn_Form_Speichern->click();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  // Starts a new definition and drops the name P, so the next formula is saved as Y.
  w->Btn_Def_FormelClick();
  w->Ed_Formel->setText("U+I");
  w->Btn_Form_Speichern->click();
  EXPECT_EQ(w->Lb_Formel->item(5)->text(), "Y = \tU+I");
  // Q is no constant of the library. The formula is checked before it is saved, so U+Q reaches
  // neither the list nor the file.
  w->Ed_Formel->setText("U+Q");
  w->Btn_Form_Speichern->click();
  EXPECT_EQ(messages_.Indices(), QList<int>({75, 151}));
  EXPECT_TRUE(LibraryFile("Physik.fmf").endsWith("P = \tU*I\r\nY = \tU+I\r\n"));

  w->Lb_Formel->setCurrentRow(5);
  messages_.Answer({MrYes});
  w->Btn_Form_Loeschen->click();
  EXPECT_EQ(w->Lb_Formel->count(), 5);
  // After the last row is deleted, the selection moves to the row that is now last.
  EXPECT_EQ(w->Lb_Formel->currentRow(), 4);
}

TEST_F(FormulaLibraryWindowTest, DesignationDialog) {
  TForm125* w = OpenPhysics();
  w->Lb_Formel->setCurrentRow(0);
  // Captured by reference, so the one hook below serves both clicks with different texts.
  QString text = "Moment";
  ScopedModalHook modal([&](QWidget* shown) {
    auto* dialog = qobject_cast<TForm127*>(shown);
    ASSERT_NE(dialog, nullptr);
    dialog->Ed_Text->setText(text);
    dialog->Btn_Uebernehmen->click();
  });
  w->Btn_Formel_Text->click();
  EXPECT_EQ(w->Lb_Formel_Text->item(0)->text(), "Moment");
  EXPECT_EQ(w->Lbl_Text_Unten->text(), "Designation:  Moment");
  EXPECT_TRUE(LibraryFile("Physik.fmk").startsWith("Moment\r\nTorque [Nm]\r\n"));
  // A designation of one blank counts as none, and the label shows dashes for it.
  text = " ";
  w->Btn_Formel_Text->click();
  EXPECT_EQ(w->Lbl_Text_Unten->text(), "Designation:  ------------");
}

TEST_F(FormulaLibraryWindowTest, OptionsOkOnAFailingDiskSaysTheLayoutCouldNotBeSaved) {
  using testing_support::DiskFailure;
  TForm125* w = Open();
  // Messages show the path with the platform's own separators, so the expected path is converted
  // as well.
  const QString file = QDir::toNativeSeparators(GlobalIni->FileName());
  ScopedModalHook modal([](QWidget* shown) {
    auto* dialog = qobject_cast<TForm128*>(shown);
    ASSERT_NE(dialog, nullptr);
    dialog->SelectOption(0);
    testing_support::ClickThroughWindow(dialog->Btn_Ok);
  });
  // The settings file as it is, and grown to 100 KB, which reaches the disk in several writes.
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) {
      // The batch turns 3000 entries into one write instead of one for each entry.
      GlobalIni->BeginBatch();
      for (int i = 0; i < 3000; ++i) GlobalIni->WriteString("Notes", QString("Note%1").arg(i), QString(30, u'n'));
      ASSERT_TRUE(GlobalIni->EndBatch());
    }
    // Taken anew for each size, as the file that every failed save must leave byte for byte.
    const QByteArray before = Bytes("IniFiles/Global.ini");
    for (const DiskFailure failure : testing_support::AllDiskFailures()) {
      SCOPED_TRACE(testing_support::DiskFailureName(failure));
      // A recorder of its own for each failure, so exactly one message is expected each time.
      MessageRecorder messages;
      {
        // The failure is limited to this block: the settings are read and compared after the disk
        // works again.
        testing_support::ScopedDiskFailure disk(failure, before.size());
        ASSERT_TRUE(disk.Active());
        w->Einstellungen1Click();
      }
      ASSERT_EQ(messages.Indices(), QList<int>{187});
      EXPECT_EQ(messages.Requests()[0].type, MsgError);
      EXPECT_TRUE(messages.Texts()[0].contains("Error while saving file. File could not be saved !"));
      EXPECT_TRUE(messages.Texts()[0].contains("\n " + file + " \n Reason: ")) << messages.Texts()[0].toStdString();
      EXPECT_EQ(Bytes("IniFiles/Global.ini"), before);
    }
  }
  // The same choice once more with a working disk. It has to be written now, even though the
  // dialog already took it during the failures.
  MessageRecorder messages;
  w->Einstellungen1Click();
  EXPECT_TRUE(messages.Requests().isEmpty());
  // Read through a new IniFile object, so the value comes from the file and not from what
  // GlobalIni holds in memory.
  EXPECT_EQ(IniFile(GlobalIni->FileName()).ReadString("Formeleditor", "Darstellung", ""), "0");
}

TEST_F(FormulaLibraryWindowTest, OptionsChooseTheLayout) {
  TForm125* w = Open();
  // -2 is a start value that the dialog is not expected to report; -1 stands for no option
  // selected. A hook that did not run would therefore be noticed.
  int preselected = -2;
  // Read by the lambda at each opening; the test changes it before every use of the command.
  int choice = 0;
  ScopedModalHook modal([&](QWidget* shown) {
    auto* dialog = qobject_cast<TForm128*>(shown);
    ASSERT_NE(dialog, nullptr);
    preselected = dialog->SelectedOption();
    dialog->SelectOption(choice);
    dialog->Btn_Ok->click();
  });
  EXPECT_FALSE(w->Gb_Rechts->isHidden());
  w->Einstellungen1Click();
  EXPECT_EQ(preselected, 2);
  EXPECT_TRUE(w->Gb_Rechts->isHidden());
  // Without the group on the right, the formula list takes the room that becomes free.
  EXPECT_EQ(w->Lb_Formel->width(), 665);
  QString stored;
  IniReadStr(GlobalIni, "Formeleditor", "Darstellung", stored);
  EXPECT_EQ(stored, "0");
  // A new window has to find the layout in the settings, not in memory.
  delete Form125.data();
  w = Open();
  EXPECT_TRUE(w->Gb_Rechts->isHidden());

  // Layout 4 shows the constants' values without their texts, so the heading beside the names
  // reads "Value".
  choice = 4;
  w->Einstellungen1Click();
  EXPECT_FALSE(w->Gb_Rechts->isHidden());
  EXPECT_TRUE(w->Lb_Variable_Text->isHidden());
  EXPECT_EQ(w->Lbl_4->text(), "Value");
  EXPECT_EQ(w->Lb_Wert->width(), 90);

  // Neither entry names a layout. The window then shows the group with the values, the dialog
  // opens with nothing selected, and OK without a choice leaves the stored text alone instead of
  // replacing it.
  for (const char* value : {"8", "none"}) {
    IniWriteStr(GlobalIni, "Formeleditor", "Darstellung", value);
    delete Form125.data();
    w = Open();
    EXPECT_FALSE(w->Gb_Rechts->isHidden()) << value;
    EXPECT_FALSE(w->Lb_Wert->isHidden()) << value;
    choice = -1;
    w->Einstellungen1Click();
    EXPECT_EQ(preselected, -1) << value;
    // Emptied first, so the value left from an earlier read cannot satisfy the check.
    stored.clear();
    IniReadStr(GlobalIni, "Formeleditor", "Darstellung", stored);
    EXPECT_EQ(stored, value);
  }
}

TEST_F(FormulaLibraryWindowTest, MissingFileOfTheOpenLibraryIsCreated) {
  // Formbibl is the library a new window opens here. With one of its five files gone, the loss is
  // reported once, an empty file takes its place and the library still opens.
  ASSERT_TRUE(QFile::remove(Home("Formulas/Formbibl.fmt")));
  TForm125* w = Open();
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(messages_.Texts()[0], "File " + QDir::toNativeSeparators(Home("Formulas/Formbibl.fmt")) + " is missing or defective !");
  EXPECT_EQ(Bytes("Formulas/Formbibl.fmt"), QByteArray());
  EXPECT_TRUE(w->windowTitle().endsWith("[ Formbibl.fmv ]"));
}

TEST_F(FormulaLibraryWindowTest, OpenLibraryThatIsNoLibraryIsReportedAndNeverWritten) {
  const struct {
    QByteArray names;
    QByteArray values;
    const char* reported;
  } cases[] = {
      {"\x8F\x13\xA7G\x99z\x05\xE3\x7F\xB2\x1C\xD4k\x90\x02\xF1^\xA0" "3\xC8", "30\r\n700\r\n9.81\r\n", "fmv"},
      {"ALPHA\r\n", "x9.81\r\n", "fmw"},
  };
  // In the first case the names file is bad while the values are valid numbers; in the second the
  // names are good and "x9.81" is no number. The message names the file that is at fault, and just
  // that one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    Put("Formulas/Formbibl.fmv", c.names);
    Put("Formulas/Formbibl.fmw", c.values);
    messages_.Clear();
    TForm125* w = Open();
    w->show();
    EXPECT_EQ(messages_.Texts(), QStringList({"File " + QDir::toNativeSeparators(Home("Formulas/Formbibl.")) + c.reported +
                                              " is missing or defective !"}));
    EXPECT_EQ(w->Lb_Variable->count(), 0);
    EXPECT_EQ(w->Lb_Wert->count(), 0);

    // Define cancelled changes nothing and speaks of no write.
    messages_.Clear();
    // Read when the dialog opens, so the one hook can leave first by Btn_Fertig, which takes
    // nothing over, and later by Use.
    bool cancel = true;
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm126*>(shown);
      ASSERT_NE(dialog, nullptr);
      testing_support::ActivateWindow(dialog);
      testing_support::TypeIntoField(dialog->Ed_Bez, "beta", dialog->Ed_Wert);
      testing_support::TypeIntoField(dialog->Ed_Wert, "45", dialog->Ed_Text);
      testing_support::ClickThroughWindow(cancel ? dialog->Btn_Fertig : dialog->Btn_Uebernehmen);
    });
    testing_support::ClickThroughWindow(w->Btn_Def);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(w->Lb_Variable->count(), 0);

    // A constant defined now is shown, but the library that could not be read is not written over.
    cancel = false;
    testing_support::ClickThroughWindow(w->Btn_Def);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Requests()[0].type, MsgError);
    EXPECT_EQ(messages_.Texts()[0], "The formula library " + QDir::toNativeSeparators(Home("Formulas/Formbibl.fmv")) +
                                        " could not be read, so the change is not written into it. \"Save as ...\" "
                                        "keeps the lists in a library of another name.");
    // The lists in the window and the files part here: BETA is shown, but both files of the
    // unreadable library keep their bytes.
    EXPECT_EQ(ItemsOf(w->Lb_Variable), QStringList({"BETA"}));
    EXPECT_EQ(LibraryFile("Formbibl.fmv"), c.names);
    EXPECT_EQ(LibraryFile("Formbibl.fmw"), c.values);

    // Delete answered No changes nothing, and says nothing of a write.
    messages_.Clear();
    messages_.Answer({MrNo});
    w->Lb_Variable->setCurrentRow(0);
    testing_support::ClickThroughWindow(w->Btn_Var_Loeschen);
    // The question is the sole message. The notice that nothing is written belongs to an actual
    // change, and No makes none.
    EXPECT_EQ(messages_.Indices(), QList<int>({147}));
    EXPECT_EQ(ItemsOf(w->Lb_Variable), QStringList({"BETA"}));

    // Save as names a library, and writes it.
    chosen_ = Home("Formulas/Mine.fmv");
    messages_.Clear();
    w->Speichernunter1Click();
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(LibraryFile("Mine.fmv"), "BETA\r\n");
    EXPECT_EQ(FormulaLibraryFile, chosen_);
    EXPECT_EQ(LibraryFile("Formbibl.fmv"), c.names);
    delete w;
    // Save as has made Mine the library opened last. Its files are removed and the settings are
    // pointed back to Formbibl, so that the next case starts as the first did and is not asked
    // about overwriting.
    for (const char* ext : {"fmv", "fmw", "fmt", "fmf", "fmk"}) QFile::remove(Home(QStringLiteral("Formulas/Mine.") + ext));
    IniWriteStr(GlobalIni, "Formelbibliothek", "Datei 1", Home("Formulas/Formbibl.fmv"));
  }
}

TEST_F(FormulaLibraryWindowTest, OpeningALibraryWhoseValueIsNoNumberKeepsTheOpenOne) {
  TForm125* w = OpenPhysics();
  const QByteArray names = "ALPHA\r\nG\r\n", values = "30\r\nx9.81\r\n";
  Put("Formulas/Mine.fmv", names);
  Put("Formulas/Mine.fmw", values);
  // The other three files exist and are empty, so the value file is the one defect to report.
  for (const char* ext : {"fmt", "fmf", "fmk"}) Put(QStringLiteral("Formulas/Mine.") + ext, "");
  chosen_ = Home("Formulas/Mine.fmv");
  messages_.Clear();
  w->ffnen1Click();
  EXPECT_EQ(messages_.Texts(), QStringList({"File " + QDir::toNativeSeparators(Home("Formulas/Mine.fmw")) + " is missing or defective !"}));
  // The chosen library is checked before it replaces anything: path, title and lists still belong
  // to Physik.
  EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Physik.fmv"));
  EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
  EXPECT_EQ(w->Lb_Variable->count(), 9);
  EXPECT_EQ(LibraryFile("Mine.fmv"), names);
  EXPECT_EQ(LibraryFile("Mine.fmw"), values);
}

TEST_F(FormulaLibraryWindowTest, WriteFailureIsReportedOnceAndListsStay) {
  TForm125* w = OpenPhysics();
  ASSERT_TRUE(QFile::remove(Home("Formulas/Physik.fmw")));
  // A folder with the file's name makes writing that one file fail while its four neighbours could
  // still be written.
  ASSERT_TRUE(QDir().mkpath(Home("Formulas/Physik.fmw")));
  w->Btn_Def_FormelClick();
  w->Ed_Formel->setText("U*I");
  w->Btn_Form_Speichern->click();
  EXPECT_EQ(messages_.Indices(), QList<int>({187}));
  EXPECT_TRUE(messages_.Texts()[0].contains("writing"));
  // The window keeps the fifth formula although the file on disk still ends with the fourth, so
  // the entry is not lost and can be saved later.
  EXPECT_EQ(w->Lb_Formel->count(), 5);
  // None of the five files takes the new formula when one of them cannot be written.
  EXPECT_TRUE(LibraryFile("Physik.fmf").endsWith("E = \t1/2*M*V^2\r\n"));
}

TEST_F(FormulaLibraryWindowTest, SaveAsWritesAllFiveOrNone) {
  TForm125* w = OpenPhysics();
  // Gives the target Mathe two older files to start with, so the last case runs onto a partly
  // existing library; Copy does not exist at all.
  Put("Formulas/Mathe.fmv", "A\r\nB\r\n");
  Put("Formulas/Mathe.fmt", "Length a\r\nLength b\r\n");
  const QStringList extensions = {"fmv", "fmw", "fmt", "fmf", "fmk"};
  struct Case {
    const char* library;
    const char* blocked;  // the file that is a folder
  };
  for (const Case& c : {Case{"Copy", "fmt"}, Case{"Copy", "fmk"}, Case{"Mathe", "fmw"}}) {
    SCOPED_TRACE(std::string(c.library) + "." + c.blocked);
    const QString base = QStringLiteral("Formulas/%1.").arg(QLatin1String(c.library));
    // The result is ignored, since in the Copy cases there is no file to remove.
    QFile::remove(Home(base + QLatin1String(c.blocked)));
    ASSERT_TRUE(QDir().mkpath(Home(base + QLatin1String(c.blocked))));
    // Holds just the files that exist. An ending missing from the map must still be missing after
    // the failed save.
    QMap<QString, QByteArray> before;
    for (const QString& ext : extensions)
      if (QFileInfo(Home(base + ext)).isFile()) before[ext] = Bytes(base + ext);
    // The whole folder listing is compared as well, which would show a temporary file left behind.
    const QStringList folder = QDir(Home("Formulas")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const RecentLibraries recent = w->RecentFiles();
    messages_.Clear();
    chosen_ = Home(base + "fmv");
    w->Item("Speichernunter1")->trigger();
    // Counted instead of comparing the full list, because saving onto an existing library also
    // asks whether to overwrite it.
    EXPECT_EQ(messages_.Indices().count(187), 1);
    for (const QString& ext : extensions) {
      if (ext == QLatin1String(c.blocked)) continue;
      EXPECT_EQ(QFileInfo::exists(Home(base + ext)), before.contains(ext)) << ext.toStdString();
      if (before.contains(ext)) {
        EXPECT_EQ(Bytes(base + ext), before[ext]) << ext.toStdString();
      }
    }
    EXPECT_EQ(QDir(Home("Formulas")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folder);
    EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Physik.fmv"));
    EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
    EXPECT_EQ(w->RecentFiles(), recent);
    EXPECT_EQ(w->Lb_Variable->count(), 9);
    // Clears the way for the next case, so each one has a single blocked file.
    QDir(Home(base + QLatin1String(c.blocked))).removeRecursively();
  }
  // With the way free all five are written and the window takes the new library.
  chosen_ = Home("Formulas/Copy.fmv");
  messages_.Clear();
  w->Item("Speichernunter1")->trigger();
  EXPECT_TRUE(messages_.Indices().isEmpty());
  for (const QString& ext : extensions)
    EXPECT_EQ(Bytes("Formulas/Copy." + ext), Bytes("Formulas/Physik." + ext)) << ext.toStdString();
  EXPECT_EQ(FormulaLibraryFile, chosen_);
  EXPECT_TRUE(w->windowTitle().endsWith("[ Copy.fmv ]"));
  EXPECT_EQ(w->RecentFiles()[0], chosen_);
}

TEST_F(FormulaLibraryWindowTest, SaveAsOntoAFullDiskLeavesTheOldLibraryForTheNextOpen) {
  TForm125* w = Open();
  // Opening the example creates the Mathe files. Their bytes are kept before Physik is opened and
  // saved over them.
  w->BeispieldateiMathematik1Click();
  const QStringList extensions = {"fmv", "fmw", "fmt", "fmf", "fmk"};
  QMap<QString, QByteArray> old;
  for (const QString& ext : extensions) old[ext] = Bytes("Formulas/Mathe." + ext);
  w->BeispieldateiPhysik1Click();
  // The disk fills while the second file is written: the names fit, the values do not.
  constexpr int kRoom = 40;
  // The names take 31 bytes: "ALPHA" with its line end is 7, and eight one-letter names are 3
  // each. They fit into 40 and the values do not, so the failure comes with the first file already
  // written.
  ASSERT_LE(Bytes("Formulas/Physik.fmv").size(), kRoom);
  ASSERT_GT(Bytes("Formulas/Physik.fmw").size(), kRoom);
  const RecentLibraries recent = w->RecentFiles();
  messages_.Clear();
  chosen_ = Home("Formulas/Mathe.fmv");
  {
    // The block ends the shortage, so reading and reopening below work on a disk with room.
    testing_support::ScopedFullDisk disk(kRoom);
    ASSERT_TRUE(disk.Active());
    w->Item("Speichernunter1")->trigger();
  }
  EXPECT_EQ(messages_.Indices().count(187), 1);
  for (const QString& ext : extensions) EXPECT_EQ(Bytes("Formulas/Mathe." + ext), old[ext]) << ext.toStdString();
  EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
  EXPECT_EQ(w->RecentFiles(), recent);

  // Opened again it is the old library, every constant with its own value and text.
  messages_.Clear();
  w->Item("ffnen1")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_TRUE(w->windowTitle().endsWith("[ Mathe.fmv ]"));
  // Compared column by column with the example itself. A mix of new names and old values would
  // show here even if each file could be read.
  const FormulaLibraryData maths = MathematicsExample(true);
  EXPECT_EQ(ItemsOf(w->Lb_Variable), maths.names);
  EXPECT_EQ(ItemsOf(w->Lb_Wert), maths.values);
  EXPECT_EQ(ItemsOf(w->Lb_Variable_Text), maths.texts);
  EXPECT_EQ(ItemsOf(w->Lb_Formel), maths.formulas);
}

TEST_F(FormulaLibraryWindowTest, NewLibraryThatCannotBeWrittenKeepsTheOpenOne) {
  TForm125* w = OpenPhysics();
  // Blocks the fourth of the five files. Not even the names file may remain, or Open would list a
  // library that is incomplete.
  ASSERT_TRUE(QDir().mkpath(Home("Formulas/Empty.fmf")));
  const QByteArray constants = LibraryFile("Physik.fmv");
  chosen_ = Home("Formulas/Empty.fmv");
  w->Item("M_Neu")->trigger();
  EXPECT_EQ(messages_.Indices().count(187), 1);
  EXPECT_FALSE(QFileInfo::exists(Home("Formulas/Empty.fmv")));
  EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Physik.fmv"));
  EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
  EXPECT_EQ(w->Lb_Variable->count(), 9);
  // The next change still goes to the open library, with its constants.
  w->Btn_Def_FormelClick();
  w->Ed_Formel->setText("U*I");
  w->Btn_Form_Speichern->click();
  // The constants were not replaced by the empty lists of the library that could not be created.
  EXPECT_EQ(LibraryFile("Physik.fmv"), constants);
  EXPECT_TRUE(LibraryFile("Physik.fmf").endsWith("Y = \tU*I\r\n"));
}

TEST_F(FormulaLibraryWindowTest, FileCommandsAndRecentLibraries) {
  TForm125* w = OpenPhysics();
  chosen_ = Home("Formulas/Mine.fmv");
  w->M_NeuClick();
  ASSERT_EQ(requests_.size(), 1);
  EXPECT_EQ(requests_[0].title, "New formula library file");
  EXPECT_EQ(requests_[0].folder, Home("Formulas"));
  EXPECT_EQ(FormulaLibraryFile, chosen_);
  EXPECT_EQ(w->Lb_Variable->count(), 0);
  EXPECT_EQ(Bytes("Formulas/Mine.fmk"), QByteArray());
  EXPECT_TRUE(w->windowTitle().endsWith("[ Mine.fmv ]"));
  // In an empty library something can be defined, but nothing can be edited or changed, as there
  // is no row to choose.
  EXPECT_TRUE(w->Btn_Def_Formel->isEnabled());
  EXPECT_FALSE(w->Btn_Bearbeiten->isEnabled());
  EXPECT_FALSE(w->Btn_Aendern->isEnabled());

  // An existing file is overwritten only after Yes.
  chosen_ = Home("Formulas/Physik.fmv");
  // No at the question about overwriting (message 26) ends the command, and Mine remains the open
  // library.
  messages_.Answer({MrNo});
  w->Speichernunter1Click();
  EXPECT_EQ(messages_.Indices(), QList<int>({26}));
  EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Mine.fmv"));

  // The same path is now opened instead of written, so nothing is asked. It moves to the front of
  // the recent list and Mine to second place.
  w->ffnen1Click();
  EXPECT_EQ(requests_.last().title, "Load formula library file");
  EXPECT_EQ(w->Lb_Variable->count(), 9);
  EXPECT_EQ(FormulaLibraryFile, chosen_);
  EXPECT_EQ(w->RecentFiles()[0], Home("Formulas/Physik.fmv"));
  EXPECT_EQ(w->RecentFiles()[1], Home("Formulas/Mine.fmv"));

  // A recent library whose files are gone: its message, then the open library again.
  for (const char* ext : {"fmv", "fmw", "fmt", "fmf", "fmk"}) QFile::remove(Home(QStringLiteral("Formulas/Mine.") + ext));
  QAction* recent = nullptr;
  // The menu entry starts with its place in the list, so "&2 " is the library used before the open
  // one.
  for (QAction* item : w->File1->actions())
    if (item->text() == "&2 " + Home("Formulas/Mine.fmv")) recent = item;
  ASSERT_NE(recent, nullptr);
  messages_.Clear();
  recent->trigger();
  // A single message, since the library that was open can be taken up again; the missing one does
  // not move to the front of the list.
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(FormulaLibraryFile, Home("Formulas/Physik.fmv"));
  EXPECT_TRUE(w->windowTitle().endsWith("[ Physik.fmv ]"));
  EXPECT_EQ(w->Lb_Variable->count(), 9);
  EXPECT_EQ(w->RecentFiles()[0], Home("Formulas/Physik.fmv"));

  w->close();
  QString first;
  // Entry "Datei 1" is where the next window finds the library to open.
  IniReadStr(GlobalIni, "Formelbibliothek", "Datei 1", first);
  EXPECT_EQ(first, Home("Formulas/Physik.fmv"));
}

TEST_F(FormulaLibraryWindowTest, FormulaLineTakesCapitalsAndThePoint) {
  DecimalComma = false;
  TForm125* w = Open();
  w->show();
  w->Ed_Formel->setFocus();
  QTest::keyClicks(w->Ed_Formel, "2,5*sin(");
  EXPECT_EQ(w->Ed_Formel->text(), "2.5*SIN(");
  w->Ed_Erg->setText("R = 60");
  // Losing the focus because another window became active, as a message box does, must leave the
  // result standing. Leaving by Tab clears it. The events are sent directly, so no real change of
  // focus is needed.
  QFocusEvent toMessage(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(w->Ed_Formel, &toMessage);
  EXPECT_EQ(w->Ed_Erg->text(), "R = 60");
  QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w->Ed_Formel, &leaving);
  EXPECT_EQ(w->Ed_Erg->text(), "");
}

// In the comma locale a point typed into the formula line is the comma, so the formula computes.
TEST_F(FormulaLibraryWindowTest, FormulaLineTakesThePointAsTheCommaInTheCommaLocale) {
  DecimalComma = true;
  TForm125* w = Open();
  w->show();
  testing_support::ActivateWindow(w);
  w->Btn_Def_FormelClick();
  w->Ed_Formel->setFocus();
  // Both separators in one line: each becomes the comma, and 2.5 * 2 + 0.5 gives 5.5.
  QTest::keyClicks(w->Ed_Formel, "2.5*2+0,5");
  EXPECT_EQ(w->Ed_Formel->text(), "2,5*2+0,5");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Result(), "Y = 5,5");
  EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
}

TEST_F(FormulaLibraryWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  // The help folder is global, so the former one is kept and put back at the end.
  SetHelpFolder(InstalledDataDir() + QStringLiteral("/Help"));
  TForm125* w = Open();
  w->Image3->click();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 2830);
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

TEST_F(FormulaLibraryWindowTest, ConstantsGoIntoTheFormulaLine) {
  TForm125* w = OpenPhysics();
  w->Lb_Variable->setCurrentRow(1);
  w->Lb_VariableClick();
  EXPECT_EQ(w->Lbl_Wert->text(), "F = 700");
  EXPECT_EQ(w->Lbl_Text->text(), "Working force [N]");
  w->Ed_Formel->setText("2*");
  // Adds the current constant to the line: "2*" becomes "2*F".
  w->Lb_VariableDblClick();
  EXPECT_EQ(w->Ed_Formel->text(), "2*F");
  // The line now ends with an operand, and a second constant directly behind it would give no
  // formula, so the line stays.
  w->Lb_VariableDblClick();
  EXPECT_EQ(w->Ed_Formel->text(), "2*F");
  // The menu entries get their texts when the menu is about to appear, hence the call before they
  // are read.
  w->PopupMenu1Popup();
  EXPECT_EQ(w->Item("P1_Wert")->text(), "F = 700");
  w->PopupMenu2Popup();
  EXPECT_EQ(w->Item("P2_Text")->text(), "Text:  Resistor [Ohm]");
  w->Lb_Formel->setCurrentRow(2);
  // Editing shows the name in the field instead of the label, so it can be changed. The formula is
  // computed along the way.
  w->Btn_BearbeitenClick(w->Btn_Bearbeiten);
  EXPECT_FALSE(w->Ed_Links->isHidden());
  EXPECT_EQ(w->Ed_Links->Text().trimmed(), "V");
  EXPECT_TRUE(Result().startsWith("V = "));
}

// The formula being typed stays in its line when a constant is defined or changed on the way, so the
// constant can be added to it: "2*" typed, then K defined, then K double-clicked gives "2*K".
TEST_F(FormulaLibraryWindowTest, DefiningOrChangingAConstantKeepsTheTypedFormula) {
  TForm125* w = OpenPhysics();
  w->show();
  testing_support::ActivateWindow(w);
  testing_support::ClickThroughWindow(w->Btn_Def_Formel);
  QApplication::processEvents();
  TypeInto(w->Ed_Links, "P", w->Ed_Formel);
  testing_support::ClickThroughWindow(w->Ed_Formel);
  TypeKeys(w->Ed_Formel, "2*");
  DefineThroughDialog(w, {{"K", "3", "Factor"}});
  ASSERT_TRUE(w->Library().names.contains("K"));
  EXPECT_EQ(w->Ed_Formel->text(), "2*");
  EXPECT_EQ(w->Ed_Links->Text().trimmed(), "P");
  // Variable › Change on the constant K: the line stays too.
  const int k = int(w->Library().names.indexOf("K"));
  w->Lb_Variable->setCurrentRow(k);
  {
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm126*>(shown);
      ASSERT_NE(dialog, nullptr);
      testing_support::ActivateWindow(dialog);
      testing_support::TypeIntoField(dialog->Ed_Wert, "4", dialog->Btn_Uebernehmen);
    });
    testing_support::ClickThroughWindow(w->Btn_Aendern);
  }
  EXPECT_EQ(w->Library().values.value(k), Local("4,000000"));
  EXPECT_EQ(w->Ed_Formel->text(), "2*");
  EXPECT_EQ(w->Ed_Links->Text().trimmed(), "P");
  // The double click handler works on the current row, so K is chosen once more after the change.
  w->Lb_Variable->setCurrentRow(k);
  w->Lb_VariableDblClick();
  EXPECT_EQ(w->Ed_Formel->text(), "2*K");
}

// A constant of many digits and a long designation is shown whole: in the layout with the value
// column, the value list widens into the room the hidden text column leaves (1234567.890123 whole, not
// 1234567.8901), and the chosen constant's value and designation wrap inside the group instead of
// running out at the window's edge.
// The text lists beside the formulas and the constants show the example's designations whole ("Velocity of
// fall [m/s]") in every layout that shows them.
TEST_F(FormulaLibraryWindowTest, TheTextListsShowTheExampleTextsWhole) {
  TForm125* w = OpenPhysics();
  // The layouts that show the formulas' designations; the ASSERT on Lb_Formel_Text below holds the
  // test to that.
  for (int layout : {1, 3, 4, 5}) {
    SCOPED_TRACE(layout);
    {
      ScopedModalHook modal([&](QWidget* shown) {
        auto* dialog = qobject_cast<TForm128*>(shown);
        ASSERT_NE(dialog, nullptr);
        dialog->SelectOption(layout);
        dialog->Btn_Ok->click();
      });
      w->Einstellungen1Click();
    }
    ASSERT_FALSE(w->Lb_Formel_Text->isHidden());
    ASSERT_TRUE(ItemsOf(w->Lb_Formel_Text).contains("Velocity of fall [m/s]"));
    // Gives the rows whose text does not fit the list, so an empty result means that all of them
    // are shown whole.
    EXPECT_EQ(testing_support::ListLinesCut(w->Lb_Formel_Text), QStringList());
    // Not all of these layouts show the constants' texts, so that list is checked just where it
    // can be seen.
    if (!w->Lb_Variable_Text->isHidden() && !w->Gb_Rechts->isHidden()) {
      EXPECT_EQ(testing_support::ListLinesCut(w->Lb_Variable_Text), QStringList());
    }
    EXPECT_LE(w->Lb_Formel_Text->geometry().right(), w->Gb_Links->contentsRect().right());
  }
}

// With the texts of the constants and no values, the texts' list ran past the right edge of its group
// (the heading's column was left out of the room it was given) and its heading stood left of it.
TEST_F(FormulaLibraryWindowTest, TheConstantTextsWithoutValuesStayInsideTheirGroupUnderTheirHeading) {
  TForm125* w = OpenPhysics();
  w->show();
  for (int layout : {4, 5, 6}) {
    SCOPED_TRACE(layout);
    {
      ScopedModalHook modal([&](QWidget* shown) {
        auto* dialog = qobject_cast<TForm128*>(shown);
        ASSERT_NE(dialog, nullptr);
        dialog->SelectOption(layout);
        dialog->Btn_Ok->click();
      });
      w->Einstellungen1Click();
    }
    // Lets the new arrangement settle; before that, geometry() could still give the former
    // positions.
    QApplication::processEvents();
    const QRect inside = w->Gb_Rechts->contentsRect();
    // The casts bring the different list types to one pointer type, which a braced list in a
    // range-for needs.
    for (QWidget* list : {static_cast<QWidget*>(w->Lb_Variable), static_cast<QWidget*>(w->Lb_Wert),
                          static_cast<QWidget*>(w->Lb_Variable_Text)}) {
      if (list->isHidden()) continue;
      SCOPED_TRACE(list->objectName().toStdString());
      EXPECT_TRUE(inside.contains(list->geometry())) << list->geometry().right() << " > " << inside.right();
    }
    // Lbl_4 is the heading of whichever column stands beside the names: the values if they are
    // shown, otherwise the texts.
    QWidget* listed = w->Lb_Wert->isHidden() ? static_cast<QWidget*>(w->Lb_Variable_Text) : w->Lb_Wert;
    ASSERT_FALSE(w->Lbl_4->isHidden());
    EXPECT_EQ(w->Lbl_4->geometry().left(), listed->geometry().left());
  }
  // Back to the values beside the names: their heading stands over them again.
  {
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm128*>(shown);
      ASSERT_NE(dialog, nullptr);
      dialog->SelectOption(4);
      dialog->Btn_Ok->click();
    });
    w->Einstellungen1Click();
  }
  QApplication::processEvents();
  EXPECT_EQ(w->Lbl_4->text(), "Value");
  EXPECT_EQ(w->Lbl_4->geometry().left(), w->Lb_Wert->geometry().left());
}

TEST_F(FormulaLibraryWindowTest, ALongValueAndDesignationAreShownWhole) {
  TForm125* w = OpenPhysics();
  {
    ScopedModalHook modal([&](QWidget* shown) {
      auto* dialog = qobject_cast<TForm128*>(shown);
      ASSERT_NE(dialog, nullptr);
      // The layout with the values and without the texts, where the value column can use the room
      // of the hidden one.
      dialog->SelectOption(4);
      dialog->Btn_Ok->click();
    });
    w->Einstellungen1Click();
  }
  const QString designation = "Mean distance of the reference body from the sun in the model of the lesson [m]";
  DefineThroughDialog(w, {{"ZZ", "1234567.890123", designation}});
  const int z = int(w->Library().names.indexOf("ZZ"));
  // Stops here if the constant was not defined, since a row of -1 would give a null item below.
  ASSERT_GE(z, 0);
  EXPECT_EQ(w->Lb_Wert->item(z)->text(), Local("1234567,890123"));
  EXPECT_EQ(testing_support::ListLinesCut(w->Lb_Wert), QStringList());
  // 90 is the width this layout gives the column for short values; a long value may widen it but
  // not make it narrower.
  EXPECT_GE(w->Lb_Wert->width(), 90);
  w->Lb_Variable->setCurrentRow(z);
  w->Lb_VariableClick();
  QApplication::processEvents();
  EXPECT_EQ(w->Lbl_Text->text(), designation);
  const QRect inside = w->Gb_Rechts->contentsRect();
  for (QLabel* label : {w->Lbl_Wert, w->Lbl_Text}) {
    SCOPED_TRACE(label->objectName().toStdString());
    // The label's rectangle in the coordinates of the group, so that contains() compares like with
    // like wherever the label sits inside it.
    const QRect shown(label->mapTo(w->Gb_Rechts, QPoint()), label->size());
    EXPECT_TRUE(inside.contains(shown));
    // Measures the wrapped text at the label's own width, with a height no text here reaches. The
    // height then shows whether all lines fit, and the width whether a single word is too long to
    // wrap.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                           Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.width(), label->contentsRect().width());
    EXPECT_LE(needed.height(), label->contentsRect().height());
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A typed formula shows the digits its evaluation can vouch for: where digits cancel, fewer (the exact values,
// computed with 40 digits: 0.000499999875000062500, 0.49999999958333, 1.00000050000017E-6, 0.1), and where none
// is certain (SIN(PI) in radians is the sine of the extended number nearest pi, -5.0166E-20, within the rounding
// of pi; 0 in exact arithmetic), its first digit and "(not certain)". Ordinary results keep their 15 digits.
TEST_F(FormulaLibraryWindowTest, TypedFormulaShowsTheDigitsItsEvaluationVouchesFor) {
  DecimalComma = false;
  TForm125* w = Open();
  w->show();
  testing_support::ActivateWindow(w);
  // Zeros at the end are dropped: the root of 2 to 15 digits is 1.41421356237310 and appears as
  // 1.4142135623731. In the same way 0.49999999958333, cut to the nine or fewer digits that are
  // certain, appears as 0.5.
  const struct {
    const char* formula;
    bool radians;
    const char* shown;
  } cases[] = {
      {"sqrt(1000001)-1000", false, "Y = 0.000499999875"},
      {"(1-cos(0.0001))/0.0001^2", true, "Y = 0.5"},
      {"e^0.000001-1", false, "Y = 1.0000005E-6"},
      {"1000000.1-1000000", false, "Y = 0.1"},
      {"sin(pi)", true, "Y = -5E-20 (not certain)"},
      {"sin(180)", false, "Y = 0"},
      {"2+2", false, "Y = 4"},
      {"sqrt(2)", false, "Y = 1.4142135623731"},
      {"pi", false, "Y = 3.14159265358979"},
      {"1/3", false, "Y = 0.333333333333333"},
      {"100*sin(30)", false, "Y = 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    // A click toggles the box, so it is clicked just when the case needs the other state.
    if (w->Chb_rad->isChecked() != c.radians) testing_support::ClickThroughWindow(w->Chb_rad);
    ASSERT_EQ(w->Chb_rad->isChecked(), c.radians);
    // Starts each case on an empty line without a name, so the keys do not join the formula before
    // and the result is called Y.
    testing_support::ClickThroughWindow(w->Btn_Def_Formel);
    QApplication::processEvents();
    testing_support::ClickThroughWindow(w->Ed_Formel);
    TypeKeys(w->Ed_Formel, c.formula);
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(Result(), c.shown);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
}

// A constant of the library enters with its value: a difference of nearly equal values keeps the digits that
// the value's rounding leaves (1000000.1 - 1000000 is 0.1, not 0.100000000000023).
TEST_F(FormulaLibraryWindowTest, ConstantsThatCancelKeepTheirCertainDigits) {
  DecimalComma = false;
  TForm125* w = OpenPhysics();
  w->show();
  // The value passes through the dialog and its six decimals before it enters the formula, unlike
  // the number typed straight into the line in the test above.
  DefineThroughDialog(w, {{"big", "1000000.1", "b"}});
  ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
  testing_support::ActivateWindow(w);
  testing_support::ClickThroughWindow(w->Btn_Def_Formel);
  QApplication::processEvents();
  testing_support::ClickThroughWindow(w->Ed_Formel);
  // The name is typed in small letters; the line turns it into BIG, which is how the library holds
  // it.
  TypeKeys(w->Ed_Formel, "big-1000000");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Result(), "Y = 0.1");
}

}  // namespace
}  // namespace kv
