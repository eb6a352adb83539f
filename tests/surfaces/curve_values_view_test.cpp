// The dialog "Function values" of curves, opened from the parametric curves window and from the 3D
// integral window, driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFontMetricsF>
#include <QTest>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/integrals_3d_window.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "surfaces/curve_values_view.h"
#include "surfaces/parametric_curve_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Calculates value tables of parametric curves in the dialog Form183 and compares their rows,
// messages, layout and printed report. The dialog stands on an opener, the curve window Form118 or
// the integral window Form90, and takes its terms from there when it is created, so the opener's
// fields have to be filled first. A test then sets range and step and presses the calculate
// button. The results appear both in the list box and in the global columns ValueColumnK,
// ValueColumnX, ValueColumnY and ValueColumnZ.
class CurveValuesDialogTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterAnalysisCommands({}, {});
    RegisterSurfaceWindows({});
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    // The poll hook is global and may hold a pointer to the dialog, so it is cleared before the
    // dialog is deleted.
    SetCurveValuesPollHook({});
    // The dialog goes before the windows it was opened from.
    if (Form183) delete Form183.data();
    if (Form118) delete Form118.data();
    if (Form90) delete Form90.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // The dialog over the parametric curves window with the helix.
  TForm183* OpenForCurve(const char* z = "K/3") {
    CreateFormOnce(Form118);
    Form118->Ed_X->setText("2*COS(K)");
    Form118->Ed_Y->setText("2*SIN(K)");
    Form118->Ed_z->setText(QString::fromLatin1(z));
    // Form118 is handed over as the opener and is never shown here; its fields are enough for the
    // dialog.
    CreateFormOnce(Form183, Form118);
    Form183->show();
    QApplication::setActiveWindow(Form183);
    return Form183.data();
  }
  // upper becomes the x term and lower the y term. In the polar form, 3, upper is the radius as a
  // function of w and lower stays empty.
  TForm183* OpenForIntegral(quint8 form, const char* upper, const char* lower) {
    // The integral window is created under form 2; the form the test asked for is set just before
    // the dialog is created.
    IntegralFunctionForm = 2;
    CreateFormOnce(Form90);
    Form90->Ed_Oben->setText(QString::fromLatin1(upper));
    Form90->Ed_Unten->setText(QString::fromLatin1(lower));
    // The polar form has no window of its own yet: the integral window's form value says which.
    IntegralFunctionForm = form;
    CreateFormOnce(Form183, Form90);
    Form183->show();
    QApplication::setActiveWindow(Form183);
    return Form183.data();
  }
  static void SetRange(TForm183* t, const char* from, const char* to, const char* step) {
    // The third argument is the field to go to afterwards, so the typed one is left as a user
    // would leave it.
    testing_support::TypeIntoField(t->Ed_Von_X, QString::fromLatin1(from), t->Ed_Bis_X);
    testing_support::TypeIntoField(t->Ed_Bis_X, QString::fromLatin1(to), t->Ed_Von_X);
    // The step must be an entry of the list. findText gives -1 for another text, and the box would
    // then have no step chosen.
    t->Cb_Schrittweite->setCurrentIndex(t->Cb_Schrittweite->findText(QString::fromLatin1(step)));
  }
  // Collects the laid out report where the user would see a preview. A command that prints nothing
  // gives an empty vector, so callers check the size before they read the first document.
  static std::vector<ReportDocument> Preview(const std::function<void()>& command) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    command();
    return documents;
  }

  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(CurveValuesDialogTest, DefaultsGiveSixtyFourRowsBeyondTheEnd) {
  TForm183* t = OpenForCurve();
  EXPECT_EQ(t->windowTitle(), "Values of function in parameter form ");
  EXPECT_EQ(t->Ed_Z->text(), "K/3");
  EXPECT_EQ(t->Cb_Schrittweite->currentText(), "0.1");
  EXPECT_EQ(StripBlanks(t->Ed_Von_X->Text()), "-3.141593");
  ClickThroughWindow(t->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The range is 6.283186 long, which is 62.8 steps of 0.1. The table takes 63 steps and so has 64
  // rows, the last at -3.141593 + 6.3 = 3.158407, a little past the end.
  ASSERT_EQ(t->Lb_Werte_Param->count(), 64);
  // 2·sin(-3.141593) = 6.92820413E-7 (mpmath) keeps its digits.
  EXPECT_EQ(t->Lb_Werte_Param->item(0)->text(), " -3.141593\t-2.000000\t6.9282E-7\t-1.047198");
  EXPECT_EQ(ValueColumnK.size(), 64);
  EXPECT_EQ(ValueColumnK.last(), "3.158407");
  EXPECT_EQ(ValueColumnZ.size(), 64);
}

TEST_F(CurveValuesDialogTest, ARangeWithoutANumberIsRefusedAndTheTableKept) {
  TForm183* t = OpenForCurve();
  // A full table has to exist first; without it nothing would show that a refusal keeps the old
  // rows.
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 64);
  for (MaskEdit* field : {t->Ed_Von_X, t->Ed_Bis_X}) {
    for (const char* typed : {"-", ""}) {
      SCOPED_TRACE(field->objectName().toStdString() + " '" + typed + "'");
      // The valid text is put back at the end of the round. Otherwise the next field's case would
      // meet a second bad field.
      const QString old = field->Text();
      testing_support::TypeIntoField(field, typed, field == t->Ed_Von_X ? t->Ed_Bis_X : t->Ed_Von_X);
      // Cleared after the typing, so the single message expected below is the one raised by the
      // button.
      messages_.Clear();
      ClickThroughWindow(t->Btn_Berechnen);
      ASSERT_EQ(messages_.Texts().size(), 1);
      // The message quotes what was typed, '-', but describes an empty field in words.
      EXPECT_TRUE(messages_.Texts()[0].endsWith(QString(*typed ? "'-'" : "an empty field") +
                                                " is not a valid floating point value"))
          << messages_.Texts()[0].toStdString();
      testing_support::ExpectRefusedField(field);
      EXPECT_EQ(t->Lb_Werte_Param->count(), 64);
      // The columns must survive the refusal together with the list, or the two would no longer
      // show the same table.
      EXPECT_EQ(ValueColumnK.size(), 64);
      field->SetText(old);
    }
  }
}

TEST_F(CurveValuesDialogTest, RowCountsAndUndefinedPoints) {
  struct Case {
    const char* z;
    const char* from;
    const char* to;
    const char* step;
    // Rows expected in the table. From 0 to 0.25 at a step of 0.5 is half a step and gives the
    // first row alone, while the 0.8 of a step left over in the default range earns one more row.
    int rows;
    // 0 means no message. From -10 to 10 at a step of 0.001 would take 20000 steps and is refused
    // with 185; equal limits give 85, and an empty or unfinished term gives 74.
    int message;
  } cases[] = {
      {"K/3", "0", "1", "0.5", 3, 0},
      {"K/3", "0", "0.25", "0.5", 1, 0},
      {"LN(ABS(K))", "-1", "1", "0.1", 21, 0},
      {"K/3", "-10", "10", "0.001", 0, 185},
      {"K/3", "1", "1", "0.1", 0, 85},
      {"", "0", "1", "0.5", 0, 74},
      {"K/", "0", "1", "0.5", 0, 74},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z << " " << c.from << ".." << c.to << " step " << c.step);
    // The dialog is new in each round, so 0 rows after a refusal means that no table was made.
    TForm183* t = OpenForCurve(c.z);
    SetRange(t, c.from, c.to, c.step);
    messages_.Clear();
    ClickThroughWindow(t->Btn_Berechnen);
    EXPECT_EQ(t->Lb_Werte_Param->count(), c.rows);
    EXPECT_EQ(ValueColumnK.size(), c.rows);
    EXPECT_EQ(messages_.Indices(), c.message ? QList<int>({c.message}) : QList<int>());
    if (QString::fromLatin1(c.z).startsWith("LN")) {
      // The eleventh row lies within 1e-10 of 0 and is computed with exactly 0.
      EXPECT_EQ(ValueColumnK[10], "0.000000");
      EXPECT_EQ(ValueColumnZ[10], "not defined");
      // The row before, k = -0.1, has a logarithm, so the gap is a single point.
      EXPECT_NE(ValueColumnZ[9], "not defined");
    }
    delete Form183.data();
  }
}

// A coordinate whose digits cancel shows the decimals its evaluation vouches for (mpmath: (1 - cos u)/u² is
// 0.49999999999996 at u = 1E-6, where the cosine leaves four decimals, and 0.49999998954 at 5.01E-4), and
// "not certain" where none is (at u = 1E-9 the cosine rounds to 1 and the value to 0; exactly it is 0.5).
TEST_F(CurveValuesDialogTest, ACoordinateWhoseDigitsCancelShowsOnlyTheRightOnes) {
  TForm183* t = OpenForCurve("(1-COS(K/1000))/(K/1000)^2");
  // The divisor 1000 in the term turns these limits into u = 1E-6 and u = 5.01E-4.
  SetRange(t, "0.001", "0.501", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 2);
  // The number of decimals is part of the result: four where digits were lost, the usual six where
  // enough are left.
  EXPECT_EQ(ValueColumnZ, QStringList({"0.5000", "0.500000"}));
  delete Form183.data();
  // A dialog takes its term on creation, so a new term means a new dialog. With the divisor 1E9, K
  // = 1 gives u = 1E-9.
  t = OpenForCurve("(1-COS(K/1000000000))/(K/1000000000)^2");
  SetRange(t, "1", "1.5", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 2);
  // value(0) gives an empty text when the column has no rows, so the check fails without reading
  // past the end.
  EXPECT_EQ(ValueColumnZ.value(0), "not certain");
  EXPECT_EQ(ValueColumnX.value(0), "1.080605");  // 2·cos 1, no digit lost
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A small coordinate that is not 0 keeps its significant digits: 0.0000001·K at 0.5 and 1 is 5E-8 and 1E-7.
TEST_F(CurveValuesDialogTest, ASmallCoordinateKeepsItsDigits) {
  TForm183* t = OpenForCurve("0.0000001*K");
  SetRange(t, "0.5", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 2);
  EXPECT_EQ(ValueColumnZ, QStringList({"5E-8", "1E-7"}));
  // K - 0.3 at the fourth row of 0, 0.1, …: the row's k is 0.3, and 0 stays 0, not the running sum's noise.
  delete Form183.data();
  // Added up in binary, three steps of 0.1 give 0.30000000000000004. Less 0.3 this leaves about
  // 5.6E-17, which the table would print as a small value in place of 0.
  t = OpenForCurve("K-0.3");
  SetRange(t, "0", "0.5", "0.1");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 6);
  EXPECT_EQ(ValueColumnK[3], "0.300000");
  EXPECT_EQ(ValueColumnZ[3], "0.000000");
  // The pole of 1/(K - 0.3) in that row has no value, not the huge one of the running sum's rounding.
  delete Form183.data();
  // The same rounding would put about 1.8E16 into the row of the pole.
  t = OpenForCurve("1/(K-0.3)");
  SetRange(t, "0", "0.5", "0.1");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 6);
  EXPECT_EQ(ValueColumnZ[3], "not defined");
  // The next row has k = 0.4, and 1 / 0.1 = 10 shows that the table goes on normally after the
  // pole.
  EXPECT_EQ(ValueColumnZ[4], "10.000000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A small value keeps its significant digits (it read 0.000006 for 6.15E-6): x = 0.0000123·k, and the
// circle r = 0.000001 (1E-6·cos 0.5 = 8.77583E-7, 1E-6·sin 1 = 8.41471E-7, mpmath); a large one its
// six decimals.
TEST_F(CurveValuesDialogTest, SmallValuesKeepTheirSignificantDigits) {
  TForm183* t = OpenForIntegral(2, "0.0000123*K", "100000*K^2");
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  // Three ways to write a number meet here: a true 0 with six decimals, 6.15E-6 with an exponent,
  // and 0.0000123 with as many decimals as its digits need.
  EXPECT_EQ(ValueColumnX, QStringList({"0.000000", "6.15E-6", "0.0000123"}));
  EXPECT_EQ(ValueColumnY, QStringList({"0.000000", "25000.000000", "100000.000000"}));
  delete Form183.data();
  t = OpenForIntegral(3, "0.000001", "");
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  EXPECT_EQ(ValueColumnX, QStringList({"0.000001", "8.77583E-7", "5.40302E-7"}));
  EXPECT_EQ(ValueColumnY, QStringList({"0.000000", "4.79426E-7", "8.41471E-7"}));
  // The third column is the distance from the x-axis, the absolute value of y. For w from 0 to 1
  // the sine is not negative, so both columns are equal.
  EXPECT_EQ(ValueColumnZ, ValueColumnY);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CurveValuesDialogTest, ATermTooLongForTheEvaluatorGivesItsMessageAndNoTable) {
  // Repeats a term with plus signs between: K taken three times gives K+K+K.
  const auto joined = [](const char* term, int count) {
    QStringList terms;
    for (int i = 0; i < count; ++i) terms << QString::fromLatin1(term);
    return terms.join(u'+');
  };
  // 50 terms joined by "+" fill the 99 tokens between two brackets that the evaluator takes.
  const struct {
    QString z;
    int rows;  // 0: refused as too long
  } cases[] = {{joined("SIN(K)*COS(K)", 30), 0}, {joined("K", 51), 0}, {joined("K", 50), 3}};
  // The refused terms come first in the list, so an empty table there means that none was made,
  // not that an old one was removed.
  TForm183* t = OpenForCurve();
  SetRange(t, "0", "1", "0.5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z.toStdString());
    // The term is typed into the open dialog, which therefore calculates from its own field and
    // not from the opener's.
    ClickThroughWindow(t->Ed_Z);
    t->Ed_Z->clear();
    QTest::keyClicks(t->Ed_Z, c.z);
    messages_.Clear();
    ClickThroughWindow(t->Btn_Berechnen);
    ASSERT_EQ(t->Lb_Werte_Param->count(), c.rows);
    if (c.rows == 0) {
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts()[0].startsWith("The formula is too long: Function z = f(k)"));
      continue;
    }
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_FALSE(ValueColumnZ.contains("not defined"));
    // The last row has k = 1, and 50 times 1 is 50, so no term of the sum was lost.
    EXPECT_EQ(ValueColumnZ.last(), "50.000000");
  }
}

TEST_F(CurveValuesDialogTest, KeyStopsTheCalculationAndEscapeClosesAfterwards) {
  TForm183* t = OpenForCurve();
  // 1000 / 0.1 = 10000 steps: a long calculation that is not refused for its size, so the key
  // finds it running.
  SetRange(t, "-500", "500", "0.1");
  // The hook runs during the calculation. Escape then stops the work and must not close the
  // dialog.
  SetCurveValuesPollHook([t] { QTest::keyClick(t->Lb_Werte_Param, Qt::Key_Escape); });
  ClickThroughWindow(t->Btn_Berechnen);
  // Removed before the second Escape, which has to meet an idle dialog.
  SetCurveValuesPollHook({});
  // The rows calculated so far are dropped, and one line telling of the stop takes their place.
  ASSERT_EQ(t->Lb_Werte_Param->count(), 1);
  EXPECT_EQ(t->Lb_Werte_Param->item(0)->text(), "Calculation aborted");
  ASSERT_TRUE(Form183);
  EXPECT_TRUE(Form183->isVisible());
  QTest::keyClick(t->Lb_Werte_Param, Qt::Key_Escape);
  // The closed dialog may be deleted later through the event queue, so pending deletions are
  // carried out first. Whether it is gone or merely hidden, the next check holds.
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(!Form183 || !Form183->isVisible());
}

TEST_F(CurveValuesDialogTest, ParametricCurveExampleCalculatesAtOnce) {
  CreateFormOnce(Form118);
  Form118->show();
  ASSERT_TRUE(Form118->M_Werte->isEnabled());
  // Stays -1 if the dialog never appears, which no row count can be.
  int rows = -1;
  QString z, from;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form183) return;
      // Read at the moment the dialog is shown and without pressing the button, so the example has
      // to calculate by itself. The values are copied out because the dialog is closed right
      // after.
      rows = Form183->Lb_Werte_Param->count();
      z = Form183->Ed_Z->text();
      from = StripBlanks(Form183->Ed_Von_X->Text());
      Form183->close();
    });
    Form118->Item("BeispielFunktionswerte1")->trigger();
  }
  EXPECT_EQ(rows, 64);
  EXPECT_EQ(z, "K/3");
  EXPECT_EQ(from, "-3.141593");
  // The request must be used up, or the next dialog opened by hand would calculate at once too.
  EXPECT_EQ(CurveValuesExampleRequest, 0);
}

TEST_F(CurveValuesDialogTest, IntegralLayoutsByForm) {
  TForm183* curve = OpenForCurve();
  // The curve layout with three terms is the full height. Rotation with x and y hides one term and
  // is 30 lower; the polar form hides two and is 60 lower.
  const int fullHeight = curve->height();
  delete Form183.data();
  delete Form118.data();

  TForm183* t = OpenForIntegral(2, "3*COS(K)", "-2*SIN(K)");
  EXPECT_EQ(t->windowTitle(), "Values of functions in parameter form at rotation around x-axes");
  EXPECT_FALSE(t->Ed_Z->isVisible());
  EXPECT_TRUE(t->Ed_Y->isVisible());
  EXPECT_EQ(t->Lbl_ZWert->text(), "Radius");
  EXPECT_EQ(t->height(), fullHeight - 30);
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 3);
  EXPECT_EQ(ValueColumnY[2], "-1.682942");
  // y is -2 * SIN(1) = -1.682942, while the radius column shows its size without the sign.
  EXPECT_EQ(ValueColumnZ[2], "1.682942");
  delete Form183.data();

  t = OpenForIntegral(3, "2", "");
  EXPECT_EQ(t->windowTitle(), "Values of function in polar form at rotation around x-axes");
  EXPECT_EQ(t->Lbl_X->text(), "  f(w) = r =");
  EXPECT_EQ(t->Lbl_K->text(), "w");
  EXPECT_EQ(t->Lbl_Von->text(), "w =");
  EXPECT_FALSE(t->Ed_Y->isVisible());
  EXPECT_EQ(t->height(), fullHeight - 60);
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte_Param->count(), 3);
  EXPECT_EQ(ValueColumnX[2], "1.080605");
  EXPECT_EQ(ValueColumnY[2], "1.682942");
  EXPECT_EQ(ValueColumnZ[2], "1.682942");
  // A polar term with K is refused.
  t->Ed_X->setText("2*K");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f(w)"));
}

TEST_F(CurveValuesDialogTest, PrintPreviewByOpener) {
  TForm183* t = OpenForCurve();
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  std::vector<ReportDocument> docs = Preview([t] { t->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  QStringList texts = docs[0].pages.at(0).Texts();
  // The texts are compared with their blanks, as the report places them. 0.166667 is z = K/3 in
  // the row k = 0.5.
  for (const char* expected : {" Parametric functions ", "f(k) = x = 2*COS(K)", "f(k) = z = K/3", "k ", "X-Value ",
                               "Y-Value ", "Z-Value ", " 0.500000", " 0.166667"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
  delete Form183.data();
  delete Form118.data();
  t = OpenForIntegral(2, "K", "K^2");
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  docs = Preview([t] { t->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  texts = docs[0].pages.at(0).Texts();
  EXPECT_TRUE(texts.contains(" Values of function in parametric form at rotation by x-axis"));
  EXPECT_TRUE(texts.contains("f(k) = y = K^2"));
  delete Form183.data();
  t = OpenForIntegral(3, "1+W", "");
  // Printed without a calculation in this dialog: the term in the report's head does not depend on
  // a table.
  docs = Preview([t] { t->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_TRUE(docs[0].pages.at(0).Texts().contains("f(w) = r = 1+W"));
}

TEST_F(CurveValuesDialogTest, AWrappedTermPushesTheLinesUnderItDown) {
  TForm183* t = OpenForCurve();
  // Fifteen tiny summands stretch the term to 233 characters without a blank, too long for one
  // line, while they change the values of x by next to nothing.
  t->Ed_X->setText("2*COS(K)" + QString("+0.0000000001*K").repeated(15));
  SetRange(t, "0", "1", "0.5");
  ClickThroughWindow(t->Btn_Berechnen);
  const std::vector<ReportDocument> docs = Preview([t] { t->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  const ReportPage& page = docs[0].pages.at(0);
  const PlacedText* x = page.Find("QRLabel31");
  const PlacedText* y = page.Find("QRLabel32");
  const PlacedText* z = page.Find("QRLabel33");
  // Find can give null, so the pointers are checked before they are read.
  ASSERT_TRUE(x && y && z);
  ASSERT_TRUE(x->text.startsWith("f(k) = x = 2*COS(K)+0.0000000001*K"));
  EXPECT_GT(x->rect.height(), 17 + 5);  // wrapped
  // Every wrapped line of the term stays on the page, though the formula has no blank to break at.
  const QFontMetricsF metrics(x->font);
  // Qt wraps the same text at the same width, and the height of 1e6 leaves room for any number of
  // lines. The result is the height the label must reach at least.
  const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, x->rect.width(), 1e6), Qt::TextWrapAnywhere, x->text);
  EXPECT_LE(wrapped.width(), x->rect.width() + 1);
  EXPECT_GE(x->rect.height(), int(wrapped.height()));
  EXPECT_TRUE(x->breakAnywhere);
  EXPECT_GT(y->rect.top(), x->rect.bottom());
  EXPECT_GT(z->rect.top(), y->rect.bottom());
  for (const char* heading : {"QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9"}) {
    const PlacedText* h = page.Find(heading);
    ASSERT_TRUE(h) << heading;
    // Every heading is compared with the z term, the lowest of the three, so a wrapped term moves
    // the whole table down.
    EXPECT_GT(h->rect.top(), z->rect.bottom()) << heading;
  }
  // The first row of values stands under the headings.
  const PlacedText* row = page.Find("QRLabel2");
  ASSERT_TRUE(row);
  EXPECT_GT(row->rect.top(), page.Find("QRLabel6")->rect.bottom());
}

}  // namespace
}  // namespace kv
