// The window "3D - Integrals of functions in explicit form" and its parametric form, driven as the user
// drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <tuple>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/function_values_dialog.h"
#include "analysis/integrals_3d_window.h"
#include "analysis/saved_formulae_window.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_windows.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/ink_columns.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ItemTexts;
using testing_support::ListTexts;

class IntegralWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterAnalysisCommands({}, {});
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    SetIntegralPollHook({});
    if (Form181) delete Form181.data();
    if (Form90) delete Form90.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm90* Open(quint8 form = 1) {
    IntegralFunctionForm = form;
    CreateFormOnce(Form90);
    Form90->show();
    QApplication::setActiveWindow(Form90);
    return Form90.data();
  }
  static void Limits(const QString& from, const QString& to) {
    testing_support::TypeIntoField(Form90->Ed_Von, from, Form90->Ed_Bis);
    testing_support::TypeIntoField(Form90->Ed_Bis, to, Form90->Ed_Von);
  }
  // The value after the tab of the result line that starts with `caption`.
  static QString Value(const QString& caption) {
    for (const QString& line : ListTexts(Form90->Lb_Ausgabe))
      if (line.startsWith(caption)) return line.section(u'\t', 1);
    return QStringLiteral("<none>");
  }
  static void Calculate() { ClickThroughWindow(Form90->Btn_Berechnen); }
  QStringList SavedLines() { return QString::fromUtf8(Bytes("Formulas/fornorm.fxx")).split("\r\n", Qt::SkipEmptyParts); }
  static std::vector<ReportDocument> Preview(const std::function<void()>& command) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    command();
    return documents;
  }

  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(IntegralWindowTest, OpensInTheFormTheMainWindowChose) {
  TForm90* w = Open(1);
  EXPECT_EQ(w->windowTitle(), "3D - Integrals of functions in explicit form");
  EXPECT_EQ(w->Rg_Auswahl0->text(), "f1(x) =");
  EXPECT_EQ(w->Lbl_Von->text(), "Integration from x1 =");
  EXPECT_EQ(w->Ed_Von->Text().trimmed(), "-3.000");
  EXPECT_EQ(w->Scr_Bar_Int->value(), 250);
  EXPECT_TRUE(w->Rb_X->isChecked());
  EXPECT_TRUE(w->Rb_1->isChecked());
  EXPECT_TRUE(w->Chb_Intervall->isVisible());
  EXPECT_TRUE(w->Groupbox_Funktion->isVisible());
  EXPECT_EQ(FormHelpContext(w), 5010);
  EXPECT_TRUE(w->Btn_Graph->isEnabled());
  EXPECT_TRUE(w->Beispiele1->menuAction()->isEnabled());
  EXPECT_EQ(IntegralResolution, 2);
  EXPECT_EQ(TopicForm("TForm90"), w);
  delete w;

  TForm90* p = Open(2);
  EXPECT_EQ(p->windowTitle(), "3D - Integrals of functions in parametric form");
  EXPECT_EQ(p->Rg_Auswahl1->text(), "y = f(k)");
  EXPECT_EQ(p->Lbl_Von->text(), "Integration from  k1 =");
  EXPECT_EQ(p->Ed_Von->Text().trimmed(), "-3.14159");
  EXPECT_FALSE(p->Chb_Intervall->isVisible());
  EXPECT_TRUE(p->Lbl_Intervall->isVisible());
  EXPECT_FALSE(p->Groupbox_Funktion->isVisible());
  EXPECT_EQ(p->Item("M_Funk1")->text(), "Function values");
  EXPECT_FALSE(p->Item("M_Funk2")->isVisible());
  EXPECT_EQ(p->Item("M_Param1")->text(), "in explicit form");
  // The parametric dialog belongs to a window that is not registered yet.
  EXPECT_FALSE(p->Item("M_Funk1")->isEnabled());
  EXPECT_EQ(FormHelpContext(p), 5020);
}

TEST_F(IntegralWindowTest, FieldsMoveOnWithEnterAndTakeMultiplesOfPi) {
  TForm90* w = Open(2);
  ClickThroughWindow(w->Ed_X_Bis);
  QTest::keyClick(w->Ed_X_Bis, Qt::Key_Return);
  EXPECT_TRUE(w->Ed_Oben->hasFocus());
  EXPECT_EQ(w->SelectedField(), 0);
  QTest::keyClick(w->Ed_Oben, Qt::Key_Return);
  EXPECT_EQ(w->SelectedField(), 1);
  EXPECT_FALSE(w->Ed_Oben->hasFocus());
  // A range of 0 becomes 1 when the field is left.
  testing_support::TypeIntoField(w->Ed_Y_Von_Rot_X, "0", w->Ed_Von);
  EXPECT_EQ(w->Ed_Y_Von_Rot_X->Text().trimmed(), "1.000");
  EXPECT_TRUE(w->Ed_Von->hasFocus());
  w->Item("NPi3")->trigger();
  EXPECT_EQ(StripBlanks(w->Ed_Von->Text()), "0.00000");
  w->Item("NPi2")->trigger();
  EXPECT_EQ(StripBlanks(w->Ed_Von->Text()), "-3.14159");
}

TEST_F(IntegralWindowTest, TheFillBoxKeepsItsStateAcrossActivations) {
  TForm90* w = Open();
  EXPECT_EQ(FillSolids, 1);
  w->FormActivate();
  EXPECT_TRUE(w->Chb_Fuellen->isChecked());
  w->Chb_Fuellen->click();
  EXPECT_EQ(FillSolids, 0);
  // The 3D options changed the fill while the viewer was open.
  FillSolids = 1;
  w->FormActivate();
  EXPECT_TRUE(w->Chb_Fuellen->isChecked());
  ClickThroughWindow(w->Rb_3);
  EXPECT_FALSE(w->Chb_Fuellen->isChecked());
  EXPECT_FALSE(w->Chb_Fuellen->isEnabled());
  ClickThroughWindow(w->Rb_1);
  EXPECT_TRUE(w->Chb_Fuellen->isEnabled());
  delete w;
  EXPECT_EQ(FillSolids, 0);
}

// The ruling lines of dashes run across the list as far as it reaches: they give it no horizontal scroll bar.
TEST_F(IntegralWindowTest, TheRulingLinesGiveTheListNoScrollBar) {
  TForm90* w = Open();
  w->show();
  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "X");
  Calculate();
  ASSERT_TRUE(ListTexts(w->Lb_Ausgabe).contains(QString(171, u'-')));
  EXPECT_EQ(testing_support::ListLinesCut(w->Lb_Ausgabe), QStringList());
  EXPECT_EQ(w->Lb_Ausgabe->horizontalScrollBar()->maximum(), 0);
}

TEST_F(IntegralWindowTest, CalculateListsTheQuantitiesOfOneFunction) {
  struct Case {
    const char* f;
    QStringList values;  // V(x), V(y), s, A(x), M(x), M(y)
  };
  const Case cases[] = {
      {"1", {"3.142", "0.000", "1.000", "6.283", "0.500", "0.500"}},
      // M(x) = 1/6 and M(y) = 1/3 keep six digits where three decimals would keep three.
      {"X", {"1.047", "1.047", "1.414", "4.443", "0.166667", "0.333333"}},
      {"-1", {"3.142", "0.000", "1.000", "6.283", "0.500", "-0.500"}},
      // 0.001·X: V(x) = π·1E-6/3 = 1.0472E-6, V(y) = 0.0010472, A(x) = π·0.001·√(1.000001) = 0.00314159,
      // M(x) = 1E-6/6, M(y) = 0.001/3 (sympy); three decimals showed 0.000, 0.001 and 0.003.
      {"0.001*X", {"1.0472E-6", "0.0010472", "1.000", "0.00314159", "1.66667E-7", "0.000333333"}},
  };
  TForm90* w = Open();
  Limits("0", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    ClearAndType(w->Ed_Oben, c.f);
    Calculate();
    EXPECT_EQ(QStringList({Value(" Vol. of rotation around x-axis V(x): "), Value(" Vol. of rotation around y-axis V(y): "),
                           Value(" Length of curve of function s: "), Value(" Surface area of bodies A(x): "),
                           Value(" First moment of mass M(x): "), Value(" First moment of mass M(y): ")}),
              c.values);
  }
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe).first(), " Integration from x1 = 0.000 to x2 = 1.000");
  EXPECT_EQ(RadianMode, 1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_FALSE(w->Busy());
}

TEST_F(IntegralWindowTest, ASlopeThatIsInfiniteAtAnEndGivesTheDigitsOfTheIntegrals) {
  // y = √x on [0, 4]: s = 4.64678, A(x) = 36.17690, V(x) = 8π, V(y) = 32π/5, in every form of the window.
  struct Case {
    quint8 form;
    const char* upper;
    const char* lower;
    const char* length;
    const char* surface;
  };
  const Case cases[] = {
      {1, "SQRT(X)", "", " Length of curve of function s: ", " Surface area of bodies A(x): "},
      {1, "SQRT(X)", "0", " Length of curve of function f1(x) s1: ", nullptr},
      {2, "K", "SQRT(K)", " Length of curve of function s: ", " Surface area of bodies A(x): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
    TForm90* w = Open(c.form);
    ClearAndType(w->Ed_Oben, c.upper);
    ClearAndType(w->Ed_Unten, c.lower);
    Limits("0", "4");
    Calculate();
    EXPECT_EQ(Value(c.length), "4.647");
    if (c.surface) {
      EXPECT_EQ(Value(c.surface), "36.177");
    }
    EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), "25.133");
    EXPECT_EQ(Value(" Vol. of rotation around y-axis V(y): "), "20.106");
    EXPECT_TRUE(messages_.Requests().isEmpty());
    delete w;
  }
}

TEST_F(IntegralWindowTest, APointInsideWithAnInfiniteSlopeOrValueGivesTheDigitsOrSaysTheIntegralDiverges) {
  // X^(1/3) on [-1, 1]: s = 3.09573, A(x) = 11.83886; LN(ABS(X)): V(x) = 4π, the length diverges (mpmath); in
  // every form of the window.
  struct Case {
    quint8 form;
    const char* upper;
    const char* lower;
    const char* length;
    const char* lengthText;
    const char* surfaceText;  // nullptr: no surface line
    const char* volumeXText;
  };
  const Case cases[] = {
      {1, "X^(1/3)", "", " Length of curve of function s: ", "3.096", "11.839", "3.770"},
      {1, "X^(1/3)", "0", " Length of curve of function f1(x) s1: ", "3.096", nullptr, "3.770"},
      {2, "K", "K^(1/3)", " Length of curve of function s: ", "3.096", "11.839", "3.770"},
      {1, "LN(ABS(X))", "", " Length of curve of function s: ", "DIVERGENT (infinite)", "DIVERGENT (infinite)", "12.566"},
      {2, "K", "LN(ABS(K))", " Length of curve of function s: ", "DIVERGENT (infinite)", "DIVERGENT (infinite)",
       "12.566"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
    TForm90* w = Open(c.form);
    ClearAndType(w->Ed_Oben, c.upper);
    ClearAndType(w->Ed_Unten, c.lower);
    Limits("-1", "1");
    Calculate();
    EXPECT_EQ(Value(c.length), c.lengthText);
    if (c.surfaceText) {
      EXPECT_EQ(Value(" Surface area of bodies A(x): "), c.surfaceText);
    }
    EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), c.volumeXText);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    delete w;
  }
}

TEST_F(IntegralWindowTest, AKinkOrASharpPeakInsideGivesTheDigitsWithoutAMark) {
  // mpmath's quad split at the kinks and the peak: |x² - 1| on [-2, 2] has V(y) = 8π = 25.132741 (its
  // sides, mirror images, sweep one solid) and s = 9.293568, |x| has V(y) 8π/3 and s = 4√2;
  // 1/(x² + 0.000001) on [-1, 1] has V(y) = 40.261120 (closed form).
  struct Case {
    quint8 form;
    const char* upper;
    const char* lower;
    const char* from;
    const char* to;
    const char* volumeYText;
    const char* lengthText;  // nullptr: beyond the list's limit
  };
  const Case cases[] = {
      {1, "ABS(X^2-1)", "", "-2", "2", "25.133", "9.294"},
      {2, "K", "ABS(K^2-1)", "-2", "2", "25.133", "9.294"},
      {1, "ABS(X)", "", "-2", "2", "8.378", "5.657"},
      {1, "1/(X^2+0.000001)", "", "-1", "1", "40.261", nullptr},
      {2, "K", "1/(K^2+0.000001)", "-1", "1", "40.261", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
    TForm90* w = Open(c.form);
    ClearAndType(w->Ed_Oben, c.upper);
    ClearAndType(w->Ed_Unten, c.lower);
    Limits(c.from, c.to);
    Calculate();
    EXPECT_EQ(Value(" Vol. of rotation around y-axis V(y): "), c.volumeYText);
    if (c.lengthText) {
      EXPECT_EQ(Value(" Length of curve of function s: "), c.lengthText);
    }
    EXPECT_TRUE(messages_.Requests().isEmpty());
    delete w;
  }
  // SIN(1/X) oscillates ever faster towards 0: its length and surface are infinite, in both forms.
  for (const quint8 form : {quint8(1), quint8(2)}) {
    SCOPED_TRACE(int(form));
    TForm90* w = Open(form);
    ClearAndType(w->Ed_Oben, form == 1 ? "SIN(1/X)" : "K");
    ClearAndType(w->Ed_Unten, form == 1 ? "" : "SIN(1/K)");
    Limits("-1", "1");
    Calculate();
    EXPECT_EQ(Value(" Length of curve of function s: "), "DIVERGENT (infinite)");
    EXPECT_EQ(Value(" Surface area of bodies A(x): "), "DIVERGENT (infinite)");
    delete w;
  }
}

TEST_F(IntegralWindowTest, AFunctionUndefinedOnAStretchHasNoQuantitiesThere) {
  // The explicit form names where f has no value in place of each quantity; a single undefined point
  // (SIN(X)/X at 0: V(x) = 5.638151, s = 2.032405, mpmath) and an undefined end (√(1−x²) on [-1, 1]: 4π/3,
  // π) stay integrals.
  struct Case {
    const char* upper;
    const char* lower;
    const char* from;
    const char* to;
    const char* volumeXText;
    const char* lengthCaption;
    const char* lengthText;
    const char* note;  // the second line
  };
  const Case cases[] = {
      {"1/SQRT(X)", "", "-5", "1", "not defined", " Length of curve of function s: ", "not defined",
       " f(x) is undefined on -5 ... 0"},
      {"SQRT(X)", "", "-1", "1", "not defined", " Length of curve of function s: ", "not defined",
       " f(x) is undefined on -1 ... 0"},
      {"SQRT(1-X^2)", "", "-2", "2", "not defined", " Length of curve of function s: ", "not defined",
       " f(x) is undefined on -2 ... -1 and 1 ... 2"},
      {"LN(X)", "0", "-2", "1", "not defined", " Length of curve of function f1(x) s1: ", "not defined",
       " f1(x) is undefined on -2 ... 0"},
      {"SIN(X)/X", "", "-1", "1", "5.638", " Length of curve of function s: ", "2.032", ""},
      {"SQRT(1-X^2)", "", "-1", "1", "4.189", " Length of curve of function s: ", "3.142", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
    TForm90* w = Open(1);
    ClearAndType(w->Ed_Oben, c.upper);
    ClearAndType(w->Ed_Unten, c.lower);
    Limits(c.from, c.to);
    Calculate();
    EXPECT_EQ(ListTexts(w->Lb_Ausgabe).value(1), c.note);
    EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), c.volumeXText);
    EXPECT_EQ(Value(" Vol. of rotation around y-axis V(y): ").startsWith("not defined"),
              QString(c.volumeXText).startsWith("not defined"));
    EXPECT_EQ(Value(c.lengthCaption), c.lengthText);
    EXPECT_EQ(Value(" First moment of mass M(y): ").startsWith("not defined"),
              QString(c.volumeXText).startsWith("not defined"));
    EXPECT_TRUE(messages_.Requests().isEmpty());
    delete w;
  }
  // The parametric form names the coordinate without values: y = √k for k < 0.
  TForm90* w = Open(2);
  ClearAndType(w->Ed_Oben, "K");
  ClearAndType(w->Ed_Unten, "SQRT(K)");
  Limits("-1", "1");
  Calculate();
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe).value(1), " y(k) is undefined on -1 ... 0");
  EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), "not defined");
  EXPECT_EQ(Value(" Length of curve of function s: "), "not defined");
  EXPECT_EQ(Value(" Surface area of bodies A(x): "), "not defined");
}

TEST_F(IntegralWindowTest, TheLocaleSeparatorIsUsedInTheResults) {
  DecimalComma = true;
  TForm90* w = Open();
  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "X");
  Calculate();
  EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), "1,047");
}

TEST_F(IntegralWindowTest, OnlyTheSecondOrBothFunctions) {
  TForm90* w = Open();
  Limits("0", "1");
  ClearAndType(w->Ed_Unten, "X");
  Calculate();
  EXPECT_EQ(Value(" Length of curve of function s: "), "1.414");
  EXPECT_EQ(Value(" Surface area of bodies A(x): "), "4.443");
  ClearAndType(w->Ed_Oben, "1");
  Calculate();
  EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), "2.094");
  EXPECT_EQ(Value(" Length of curve of function f1(x) s1: "), "1.000");
  EXPECT_EQ(Value(" Length of curve of function f2(x) s2: "), "1.414");
  EXPECT_EQ(Value(" Surface area of bodies A(x): "), "<none>");
  EXPECT_EQ(Value(" First moment of mass M(x): "), "0.333333");
}

TEST_F(IntegralWindowTest, ParametricFormFillsAnEmptyFieldWithZero) {
  TForm90* w = Open(2);
  ClearAndType(w->Ed_Oben, "2*SIN(K)");
  ClearAndType(w->Ed_Unten, "3*COS(K)");
  Calculate();
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe).first(), " Integration from k1 = -3.14159 to k2 = 3.14159");
  EXPECT_NE(Value(" Length of curve of function s: "), "<none>");
  EXPECT_EQ(Value(" First moment of mass M(x): "), "<none>");
  w->Ed_Unten->clear();
  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "K");
  Calculate();
  EXPECT_EQ(w->Ed_Unten->text(), "0");
  EXPECT_EQ(Value(" Length of curve of function s: "), "1.000");
  EXPECT_EQ(Value(" Vol. of rotation around y-axis V(y): "), "0.000");
}

// A closed curve sweeps its solid once (mpmath, over the typed range): the ellipse of Example 1 gives
// the spheroids 24π and 16π and the surface 89.001; the circle about (0; 3) the torus 2π²·3 and
// its surface 4π²·3 about x, the sphere about y; the unit circle about (0.5; 0) the sphere about x and,
// about y, the solid of the part of its disc right of the axis, 10.661 (the part left of it lies inside
// that solid once mirrored), and about x its surface 4π. The circle about (0; 0.5) crossing the x-axis the
// same way, with the surface of the solid only: the arc above and the ends of the arc below that lie above
// the axis, 24.042. The ellipse of Example 1 run round twice still gives its spheroids. An open curve keeps
// both sides: the cone π/3.
TEST_F(IntegralWindowTest, AClosedCurveCountsItsSolidOnce) {
  const struct {
    const char* x;
    const char* y;
    const char* from;
    const char* to;
    const char* volumeX;
    const char* volumeY;
    const char* surface;
  } cases[] = {
      {"2*SIN(K)", "3*COS(K)", "-3.14159", "3.14159", "75.398", "50.265", "89.001"},
      {"COS(K)", "3+SIN(K)", "-3.14159", "3.14159", "59.218", "4.189", "118.435"},
      {"0.5+COS(K)", "SIN(K)", "-3.14159", "3.14159", "4.189", "10.661", "12.566"},
      {"COS(K)", "0.5+SIN(K)", "-3.14159", "3.14159", "10.661", "4.189", "24.042"},
      {"2*SIN(K)", "3*COS(K)", "0", "12.56637", "75.398", "50.265", "89.001"},
      {"K", "K", "0", "1", "1.047", "1.047", "4.443"},
  };
  TForm90* w = Open(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Limits(c.from, c.to);
    ClearAndType(w->Ed_Oben, c.x);
    ClearAndType(w->Ed_Unten, c.y);
    Calculate();
    EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), c.volumeX);
    EXPECT_EQ(Value(" Vol. of rotation around y-axis V(y): "), c.volumeY);
    EXPECT_EQ(Value(" Surface area of bodies A(x): "), c.surface);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Halves of a curve that are mirror images across the axis sweep one solid (mpmath): the half circle
// from 0 to π about the y-axis is the hemisphere 2π/3 (4π/3 added both quarters), the right half circle
// about the x-axis the hemisphere with the surface 2π, the parabola x = k², y = k about the x-axis
// π/2 and π/6·(5√5 − 1), the cycloid's arch about the y-axis 7.12556; what the other axis sweeps stays.
// An explicit even function about the y-axis the same: X^2 on −1 … 1 π/2, the quarter of the circle of
// radius 2 inside the longer side 16π/3, the region between 1 and X^2 π/2; the odd X keeps its double
// cone 2π/3 and X^2+X its sum 3.20704.
TEST_F(IntegralWindowTest, HalvesMirroredByTheAxisSweepTheirSolidOnce) {
  const struct {
    quint8 form;
    const char* first;
    const char* second;
    const char* from;
    const char* to;
    const char* volumeX;
    const char* volumeY;
    const char* surface;
  } cases[] = {
      {2, "COS(K)", "SIN(K)", "0", "3.14159", "4.189", "2.094", "12.566"},
      {2, "COS(K)", "SIN(K)", "-1.5708", "1.5708", "2.094", "4.189", "6.283"},
      {2, "K^2", "K", "-1", "1", "1.571", "1.257", "5.330"},
      {2, "K-SIN(K)", "1-COS(K)", "-3.14159", "3.14159", "49.348", "7.126", "67.021"},
      {1, "X^2", "", "-1", "1", "1.257", "1.571", "7.619"},
      {1, "SQRT(4-X^2)", "", "-2", "1", "28.274", "16.755", "37.699"},
      {1, "1", "X^2", "-1", "1", "5.027", "1.571", nullptr},
      {1, "X", "", "-1", "1", "2.094", "2.094", "8.886"},
      {1, "X^2+X", "", "-1", "1", "3.351", "3.207", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    TForm90* w = Open(c.form);
    Limits(c.from, c.to);
    ClearAndType(w->Ed_Oben, c.first);
    ClearAndType(w->Ed_Unten, c.second);
    Calculate();
    EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), c.volumeX);
    EXPECT_EQ(Value(" Vol. of rotation around y-axis V(y): "), c.volumeY);
    if (c.surface) {
      EXPECT_EQ(Value(" Surface area of bodies A(x): "), c.surface);
    }
    delete Form90.data();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Small solids keep the digits their error bounds vouch for instead of reading 0.000 (mpmath): the arc
// x = 1E-5·k, y = 1E-5·k² (π·1E-15/5, π·1E-15/2, 2π·1E-10 ∫ k²√(1 + 4k²)); the torus of the circle of
// radius 0.001 about (0; 0.002) (2π²·2E-9, 4π²·2E-6); the circle of radius 0.001 about (0; 0.0005) that
// crosses the x-axis (1E-9 and 1E-6 times 10.6607848 and 24.0422687).
TEST_F(IntegralWindowTest, SmallSolidsKeepTheirDigits) {
  const struct {
    const char* x;
    const char* y;
    const char* from;
    const char* to;
    const char* volumeX;
    const char* surface;
  } cases[] = {
      // The circle of radius 0.00001 about the origin: the sphere 4/3·π·1E-15 (its surface's error bound,
      // counted as the volume's, left it one digit: 4E-15) and 4π·1E-10.
      {"0.00001*COS(K)", "0.00001*SIN(K)", "-3.14159", "3.14159", "4.18879E-15", "1.25664E-9"},
      {"0.00001*K", "0.00001*K^2", "0", "1", "6.28319E-16", "3.80973E-10"},
      {"0.001*COS(K)", "0.002+0.001*SIN(K)", "-3.14159", "3.14159", "3.94784E-8", "0.0000789568"},
      {"0.001*COS(K)", "0.0005+0.001*SIN(K)", "-3.14159", "3.14159", "1.06608E-8", "0.0000240423"},
  };
  TForm90* w = Open(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    Limits(c.from, c.to);
    ClearAndType(w->Ed_Oben, c.x);
    ClearAndType(w->Ed_Unten, c.y);
    Calculate();
    EXPECT_EQ(Value(" Vol. of rotation around x-axis V(x): "), c.volumeX);
    EXPECT_EQ(Value(" Surface area of bodies A(x): "), c.surface);
  }
  EXPECT_EQ(Value(" Length of curve of function s: "), "0.00628318");  // 0.001 · 6.28318
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(IntegralWindowTest, AllValuesStandInOneColumn) {
  struct Case {
    quint8 form;
    const char* f1;
    const char* f2;
  };
  for (const Case& c : {Case{1, "X", ""}, Case{1, "1", "X"}, Case{2, "K", "1"}}) {
    SCOPED_TRACE(c.f1);
    TForm90* w = Open(c.form);
    Limits("0", "1");
    ClearAndType(w->Ed_Oben, c.f1);
    ClearAndType(w->Ed_Unten, c.f2);
    Calculate();
    QListWidget* list = w->Lb_Ausgabe;
    const QImage picture = list->viewport()->grab().toImage();
    QList<int> valueStarts;
    for (int row = 0; row < list->count(); ++row) {
      if (!list->item(row)->text().contains(u'\t')) continue;
      const QRect line = list->visualItemRect(list->item(row));
      const QList<int> starts = testing_support::InkColumnStarts(picture, QRect(0, line.top(), picture.width(), line.height()));
      ASSERT_EQ(starts.size(), 2) << list->item(row)->text().toStdString();
      valueStarts << starts.last();
    }
    ASSERT_GE(valueStarts.size(), 4);
    for (const int x : valueStarts) EXPECT_EQ(x, valueStarts.first());
    delete Form90.data();
  }
}

// A value not certain to its digits keeps its whole mark in sight, with its closing bracket, in each
// form of the window; only the ruling lines may run past the list's edge.
TEST_F(IntegralWindowTest, TheMarkOfAnUncertainValueIsShownWhole) {
  struct Case {
    quint8 form;
    const char* f1;
    const char* f2;
  };
  for (const Case& c : {Case{1, "X*SIN(1/X)", ""}, Case{1, "X*SIN(1/X)", "0"}, Case{2, "K", "K*SIN(1/K)"}}) {
    SCOPED_TRACE(c.f1);
    TForm90* w = Open(c.form);
    Limits("0", "1");
    ClearAndType(w->Ed_Oben, c.f1);
    ClearAndType(w->Ed_Unten, c.f2);
    Calculate();
    QStringList marked;
    for (const QString& line : ListTexts(w->Lb_Ausgabe))
      if (line.endsWith(QStringLiteral("(not certain to the digits shown)"))) marked << line;
    EXPECT_FALSE(marked.isEmpty());
    QStringList cut;
    for (const QString& line : testing_support::ListLinesCut(w->Lb_Ausgabe))
      if (line.contains(u'\t')) cut << line;
    EXPECT_EQ(cut, QStringList());
    delete Form90.data();
  }
}

TEST_F(IntegralWindowTest, RefusedInputsShowTheirMessages) {
  TForm90* w = Open();
  Limits("1", "1");
  ClearAndType(w->Ed_Oben, "X");
  Calculate();
  ASSERT_EQ(messages_.Indices(), QList<int>({85}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Lower limit x must be smaller than upper limit for x !"));
  messages_.Clear();
  Limits("0", "1");
  w->Ed_Oben->clear();
  Calculate();
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f1(x) is defined incorrectly !"));
  messages_.Clear();
  ClearAndType(w->Ed_Unten, "X+");
  Calculate();
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f2(x)"));
  EXPECT_TRUE(ListTexts(w->Lb_Ausgabe).isEmpty());

  delete w;
  w = Open(2);
  Limits("1", "0");
  Calculate();
  EXPECT_TRUE(messages_.Texts().last().contains("Lower limit k "));
  Limits("0", "1");
  Calculate();
  EXPECT_TRUE(messages_.Texts().last().contains("Function f(k) = x is defined"));
}

// No result of the input before stands beside the refused field.
TEST_F(IntegralWindowTest, AFieldWithoutANumberStopsTheCalculationAndLeavesNoOldResult) {
  TForm90* w = Open();
  Limits("1", "2");
  ClearAndType(w->Ed_Oben, "1/X");
  Calculate();
  const QStringList before = ListTexts(w->Lb_Ausgabe);
  ASSERT_FALSE(before.isEmpty());
  // The message names the field and quotes what was typed, without the separator the mask shows.
  for (const auto& [from, shown, message] :
       {std::tuple{"", ".", "an empty field"}, {"-", "-.", "'-'"}, {"-.", "-.", "'-'"}}) {
    SCOPED_TRACE(from);
    messages_.Clear();
    testing_support::TypeIntoField(w->Ed_Von, from, w->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], QString("Integration from x1: %1 is not a valid floating point value").arg(message));
    EXPECT_EQ(StripBlanks(w->Ed_Von->Text()), shown);
    EXPECT_EQ(ListTexts(w->Lb_Ausgabe), QStringList());
    EXPECT_FALSE(w->Busy());
  }
  testing_support::TypeIntoField(w->Ed_Von, "1", w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), before);
}

TEST_F(IntegralWindowTest, AKeyDuringTheCalculationStopsIt) {
  TForm90* w = Open();
  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "SIN(X)+2");
  ClearAndType(w->Ed_Unten, "X^2");
  w->Scr_Bar_Int->setValue(20000);
  EXPECT_EQ(w->Lbl_Anz->text(), "20000");
  int polls = 0;
  bool busyMeanwhile = false;
  SetIntegralPollHook([&] {
    if (++polls == 1) {
      busyMeanwhile = Form90->Busy() && QApplication::overrideCursor() != nullptr;
      QCoreApplication::postEvent(Form90->Ed_Oben, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    }
  });
  Calculate();
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), QStringList({" Calculation aborted"}));
  EXPECT_FALSE(w->Busy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(IntegralWindowTest, EscapeDuringTheCalculationStopsItButDoesNotClose) {
  TForm90* w = Open();
  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "X");
  SetIntegralPollHook([] {
    QCoreApplication::postEvent(Form90->Ed_Oben, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  Calculate();
  ASSERT_TRUE(Form90);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), QStringList({" Calculation aborted"}));
  SetIntegralPollHook({});
  QTest::keyClick(w->Ed_Oben, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(IntegralWindowTest, CloseDuringTheCalculationStopsItFirst) {
  TForm90* w = Open();
  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "X");
  SetIntegralPollHook([] { Form90->Item("Beenden1")->trigger(); });
  const QPointer<TForm90> watched(w);
  Calculate();
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(!watched || !watched->isVisible());
  EXPECT_EQ(FillSolids, 0);
}

TEST_F(IntegralWindowTest, SavedFormulasByForm) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nCOS(K)\r\nW^2\r\nX*Y\r\nP*X\r\nPI*X\r\n2+3\r\n");
  TForm90* w = Open();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(X)", "PI*X", "2+3"}));
  delete w;
  w = Open(2);
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"COS(K)", "2+3"}));
}

TEST_F(IntegralWindowTest, SavingInPolarFormWritesTheFileOnly) {
  Put("Formulas/fornorm.fxx", "");
  TForm90* w = Open();
  ClearAndType(w->Ed_Oben, "SIN(X)");
  w->Item("M_Polar1")->trigger();
  EXPECT_EQ(SavedLines(), QStringList({"SIN(W)"}));
  EXPECT_TRUE(ListTexts(w->Lb_Formeln).isEmpty());
  w->Item("M_Polar2")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  EXPECT_EQ(SavedLines(), QStringList({"SIN(W)"}));
  w->Item("M_Normal1")->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(X)"}));
  EXPECT_EQ(w->Lb_Formeln->currentRow(), 0);
  // The second field chosen and empty: nothing is saved.
  messages_.Clear();
  ClickThroughWindow(w->Ed_Unten);
  w->Item("M_Normal1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f2(x) is defined incorrectly . This formula cannot be saved"));
}

TEST_F(IntegralWindowTest, SavingInParametricFormIsFoundWithKInTheListing) {
  Put("Formulas/fornorm.fxx", "");
  TForm90* w = Open();
  ClearAndType(w->Ed_Oben, "X^2");
  w->Item("M_Param1")->trigger();
  EXPECT_EQ(SavedLines(), QStringList({"K^2"}));
  EXPECT_TRUE(w->Item("M_Alle")->isEnabled());
  QStringList listed;
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    if (auto* listing = qobject_cast<TForm14*>(shown)) {
      listed = ListTexts(listing->Lb_Formeln);
      listing->close();
    }
  });
  w->Item("M_Alle")->trigger();
  EXPECT_EQ(listed, QStringList({"K^2"}));
}

TEST_F(IntegralWindowTest, AFailedWriteLeavesTheListAlone) {
  // A folder in the place of the file: it cannot be written.
  QFile::remove(Home("Formulas/fornorm.fxx"));
  ASSERT_TRUE(QDir().mkpath(Home("Formulas/fornorm.fxx")));
  TForm90* w = Open();
  messages_.Clear();
  ClearAndType(w->Ed_Oben, "SIN(X)");
  w->Item("M_Normal1")->trigger();
  ASSERT_FALSE(messages_.Texts().isEmpty());
  EXPECT_TRUE(ListTexts(w->Lb_Formeln).isEmpty());
}

TEST_F(IntegralWindowTest, UsingAndDeletingASavedFormula) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nX^3\r\n");
  TForm90* w = Open();
  w->Lb_Formeln->setCurrentRow(1);
  ClickThroughWindow(w->Ed_Unten);
  w->UseFormula();
  EXPECT_EQ(w->Ed_Unten->text(), "X^3");
  w->Item("M_Loeschen")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({10}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(X)"}));
  EXPECT_EQ(SavedLines(), QStringList({"SIN(X)"}));
}

TEST_F(IntegralWindowTest, FunctionValuesOpenTheDialogWithTheChosenFunction) {
  TForm90* w = Open();
  ClearAndType(w->Ed_Oben, "X^2");
  ClearAndType(w->Ed_Unten, "2*X");
  struct Case {
    const char* item;
    quint8 kind;
    const char* formula;
  };
  const Case cases[] = {{"M_Funk1", 1, "X^2"}, {"M_Funk4", 3, "2*X"}, {"M_Funk6", 2, "2*X"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QString shownFormula;
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (auto* dialog = qobject_cast<TForm181*>(shown)) {
        shownFormula = dialog->Ed_Formel->text();
        dialog->close();
      }
    });
    w->Item(c.item)->trigger();
    EXPECT_EQ(shownFormula, c.formula);
    EXPECT_EQ(FunctionValuesKind, c.kind);
  }
  w->Ed_Unten->clear();
  bool opened = false;
  testing_support::ScopedModalHook hook([&](QWidget*) { opened = true; });
  w->Item("M_Funk2")->trigger();
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f2(x)"));
}

TEST_F(IntegralWindowTest, TheParametricFunctionValuesWaitForTheirDialog) {
  QPointer<QWidget> dialog;
  RegisterPlottingWindow(QStringLiteral("TForm183"), [&dialog]() -> QWidget* {
    if (!dialog) {
      dialog = new QWidget;
      AdoptNewForm(dialog);
    }
    return dialog.data();
  });
  TForm90* w = Open(2);
  ASSERT_TRUE(w->Item("M_Funk1")->isEnabled());
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form == dialog.data()) {
        ++shown;
        form->close();
      }
    });
    // Both fields empty: the message and no dialog.
    w->Item("M_Funk1")->trigger();
    EXPECT_EQ(messages_.Indices(), QList<int>({74}));
    EXPECT_TRUE(messages_.Texts()[0].contains("Function x = f(k)"));
    ClearAndType(w->Ed_Unten, "3*COS(K)");
    w->Item("M_Funk1")->trigger();
  }
  EXPECT_EQ(shown, 1);
  // Rotation about the y-axis offers no values in the parametric form.
  ClickThroughWindow(w->Rb_Y);
  EXPECT_FALSE(w->M_Funktionswerte->menuAction()->isEnabled());
  EXPECT_TRUE(w->Ed_Y_Von->isVisible());
  EXPECT_FALSE(w->Ed_Y_Von_Rot_X->isVisible());
  ClickThroughWindow(w->Rb_X);
  EXPECT_TRUE(w->M_Funktionswerte->menuAction()->isEnabled());
  RegisterPlottingWindow(QStringLiteral("TForm183"), {});
  testing_support::DeletePendingWindows();
}

TEST_F(IntegralWindowTest, ResultsReport) {
  TForm90* w = Open();
  // Both fields empty: the title alone.
  std::vector<ReportDocument> docs = Preview([w] { w->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_TRUE(docs[0].pages.at(0).Find("QRLabel1"));
  EXPECT_EQ(docs[0].pages.at(0).Find("QRLabel1")->text, "Integrals");
  EXPECT_TRUE(ItemTexts(docs[0].pages.at(0), "QRLabel2").isEmpty());

  Limits("0", "1");
  ClearAndType(w->Ed_Oben, "X");
  Calculate();
  docs = Preview([w] { w->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  const QStringList rows = ItemTexts(docs[0].pages.at(0), "QRLabel2");
  ASSERT_GE(rows.size(), 6);
  EXPECT_EQ(rows[0], " ");
  EXPECT_EQ(rows[1], "  f(x) = X");
  EXPECT_EQ(rows[3], "  Integration from x1 = 0.000 to x2 = 1.000");
  EXPECT_EQ(rows[6], "  Vol. of rotation around x-axis V(x): 1.047");

  // Both fields given in the polar form: the result lines without heading lines.
  ClearAndType(w->Ed_Unten, "X^2");
  Calculate();
  IntegralFunctionForm = 3;
  docs = Preview([w] { w->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  const QStringList polar = ItemTexts(docs[0].pages.at(0), "QRLabel2");
  ASSERT_FALSE(polar.isEmpty());
  EXPECT_EQ(polar[0], "  Integration from x1 = 0.000 to x2 = 1.000");
}

TEST_F(IntegralWindowTest, FormulaReportTitleFollowsTheForm) {
  Put("Formulas/fornorm.fxx", "2+3\r\n");
  TForm90* w = Open();
  const char* titles[] = {"Saved formulae in explicit form", "Saved formulae in parametric form",
                          "Saved formulae in polar form"};
  for (quint8 form = 1; form <= 3; ++form) {
    SCOPED_TRACE(form);
    IntegralFunctionForm = form;
    const std::vector<ReportDocument> docs = Preview([w] { w->Item("Drucken3")->trigger(); });
    ASSERT_EQ(docs.size(), 1u);
    const ReportPage& page = docs[0].pages.at(0);
    ASSERT_TRUE(page.Find("QRLabel1"));
    EXPECT_EQ(page.Find("QRLabel1")->text, titles[form - 1]);
    EXPECT_EQ(ItemTexts(page, "QRLabel2"), QStringList({" 2+3"}));
  }
}

TEST_F(IntegralWindowTest, TheMainMenuOpensBothForms) {
  EXPECT_TRUE(TopicFormExists("TForm90") == false);
  int shown = 0;
  QString caption;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w == Form90.data()) {
      ++shown;
      caption = w->windowTitle();
      w->close();
    }
  });
  IntegralFunctionForm = 2;
  CreateFormOnce(Form90);
  ShowForm(Form90, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(caption, "3D - Integrals of functions in parametric form");
  EXPECT_FALSE(Form90);
}

}  // namespace
}  // namespace kv
