// A function undefined on a stretch of the range (not at single points) has no integral and no sums
// there: Integrals, Upper and lower sums and Integration methods say where f is undefined instead of
// showing a number, while single undefined points stay ordinary integrals.
#include <QFocusEvent>
#include <QPushButton>
#include <QTabBar>

#include "calculus/strip_sums.h"
#include "calculus_window_fixture.h"

namespace kv {
namespace {

class UndefinedStretchTest : public testing_support::CalculusWindowTest {
 protected:
  static QString Value(const QStringList& lines, const QString& label) {
    for (const QString& line : lines)
      if (line.startsWith(label)) return line.section('\t', 1);
    return "missing";
  }
  static void Leave(QWidget* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
  }
  static QStringList Integrals(const QString& f1, const QString& f2, const QString& from, const QString& to) {
    Type(Form108->Ed_Oben, f1);
    Type(Form108->Ed_Unten, f2);
    SetNumber(Form108->Ed_Von, from);
    SetNumber(Form108->Ed_Bis, to);
    Click(Form108->Btn_Berechnen);
    return Lines(Form108->Lb_Ausgabe);
  }
  // The sums range is left like the user leaves it, so the integration range follows it.
  static void Sums(const QString& f, const QString& from, const QString& to, const QString& count) {
    Type(Form32->Ed_Oben, f);
    for (auto [edit, text] : {std::pair{Form32->Ed_Darst_Von, from}, std::pair{Form32->Ed_Darst_Bis, to}}) {
      SetNumber(edit, text);
      Leave(edit);
    }
    SetNumber(Form32->Ed_Anzahl, count);
    Click(Form32->Btn_Berechnen);
  }
};

// The cases and a few more of the kind: where f has no value, as the windows name it.
struct StretchCase {
  const char* f;
  const char* from;
  const char* to;
  const char* note;
};
const StretchCase kStretchCases[] = {
    {"SQRT(X)", "-1", "1", "f(x) is undefined on -1 ... 0"},
    {"LN(X)", "-2", "1", "f(x) is undefined on -2 ... 0"},
    {"1/SQRT(X)", "-5", "1", "f(x) is undefined on -5 ... 0"},
    {"SQRT(1-X^2)", "-2", "2", "f(x) is undefined on -2 ... -1 and 1 ... 2"},
    {"SQRT(4-X^2)", "0", "3", "f(x) is undefined on 2 ... 3"},
    {"SQRT(X^2-1)", "-2", "2", "f(x) is undefined on -1 ... 1"},
    {"LN(SIN(X))", "1", "7", "f(x) is undefined on 3.141592654 ... 6.283185307"},
    // Stretches narrower than two of the check's nodes, from kπ/1000 on (mpmath).
    {"SQRT(SIN(1000*X))", "0", "10",
     "f(x) is undefined on 0.00314159265 ... 0.00628318531, 0.00942477796 ... 0.01256637061, 0.01570796327 ... 0.01884955592, ..."},
};

TEST_F(UndefinedStretchTest, IntegralsNameTheStretchInPlaceOfEveryQuantity) {
  Open(Form108);
  for (const StretchCase& c : kStretchCases) {
    SCOPED_TRACE(c.f);
    const QStringList lines = Integrals(c.f, "", c.from, c.to);
    EXPECT_EQ(lines.value(1), QString(" ") + c.note);
    const QString text = "not defined";
    for (const char* label : {" Absolute content of the area A(a): ", " Oriented content of the area A(o): ",
                              " Vol. of rotation around x-axis V(x): ", " Vol. of rotation around y-axis V(y): ",
                              " Length of curve of function s: ", " Surface area of bodies A(x): ",
                              " First moment of mass M(x): ", " First moment of mass M(y): "})
      EXPECT_EQ(Value(lines, label), text) << label;
    EXPECT_FALSE(lines.join('\n').contains("Centre of mass"));
  }
  // Between two functions the one without values is named.
  const QStringList lines = Integrals("X", "SQRT(X)", "-1", "1");
  EXPECT_EQ(lines.value(1), " f2(x) is undefined on -1 ... 0");
  EXPECT_EQ(Value(lines, " Oriented content of the area A(o): "), "not defined");
  EXPECT_EQ(Value(lines, " Length of curve of function f1(x) s1: "), "not defined");
  // The polar page likewise: r = √w has no value for w < 0.
  Form108->PageControl1->setCurrentWidget(Form108->TabSheet2);
  Type(Form108->Ed_Polar, "SQRT(W)");
  SetNumber(Form108->Ed_Von_Polar, "-1");
  SetNumber(Form108->Ed_Bis_Polar, "1");
  Click(Form108->Btn_Berechnen);
  const QStringList polar = Lines(Form108->Lb_Polar);
  EXPECT_EQ(polar.value(1), " r(w) is undefined on -1 ... 0");
  for (const char* label : {" Area A: ", " Vol. of rotation around x-axis V(x): ", " Length of curve of function s: ",
                            " Surface area A(x): "})
    EXPECT_EQ(Value(polar, label), "not defined") << label;
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(UndefinedStretchTest, SingleUndefinedPointsAndUndefinedEndsStayIntegrals) {
  Open(Form108);
  // mpmath: SIN(X)/X on [-1, 1]: A = 2 Si(1) = 1.892166, V(x) = 5.638151, V(y) = 0.244807 (both sides sweep one solid), s = 2.032405,
  // A(x) = 12.073290, M(x) = 0.897340, centre (0 / 0.474239); √(1−x²) on [-1, 1]: π/2, 4π/3, π, 4π;
  // 1/√x on [0, 1]: 2; LN(X) on [0, 1]: -1.
  QStringList lines = Integrals("SIN(X)/X", "", "-1", "1");
  EXPECT_EQ(Value(lines, " Absolute content of the area A(a): "), "1.892");
  EXPECT_EQ(Value(lines, " Oriented content of the area A(o): "), "1.892");
  EXPECT_EQ(Value(lines, " Vol. of rotation around x-axis V(x): "), "5.638");
  // Below 1 the values keep four significant digits and more, as their error estimates allow.
  EXPECT_EQ(Value(lines, " Vol. of rotation around y-axis V(y): "), "0.244807");
  EXPECT_EQ(Value(lines, " Length of curve of function s: "), "2.032");
  EXPECT_EQ(Value(lines, " Surface area of bodies A(x): "), "12.073");
  EXPECT_EQ(Value(lines, " First moment of mass M(x): "), "0.89734");
  EXPECT_EQ(Value(lines, " Centre of mass S: "), "(0.000/0.474)");
  lines = Integrals("SQRT(1-X^2)", "", "-1", "1");
  EXPECT_EQ(Value(lines, " Oriented content of the area A(o): "), "1.571");
  EXPECT_EQ(Value(lines, " Vol. of rotation around x-axis V(x): "), "4.189");
  EXPECT_EQ(Value(lines, " Length of curve of function s: "), "3.142");
  EXPECT_EQ(Value(lines, " Surface area of bodies A(x): "), "12.566");
  EXPECT_EQ(Value(Integrals("1/SQRT(X)", "", "0", "1"), " Oriented content of the area A(o): "), "2.000");
  EXPECT_EQ(Value(Integrals("LN(X)", "", "0", "1"), " Oriented content of the area A(o): "), "-1.000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(UndefinedStretchTest, UpperAndLowerSumsNameTheStretchAndTheStripsWithoutAValue) {
  Open(Form32);
  // 1/SQRT(X) on [-5, 1], 6 strips: strips 1 to 5 lie where f has no value (5 = [-1, 0] with 0 undefined too).
  Sums("1/SQRT(X)", "-5", "1", "6");
  const QString text = "not defined";
  EXPECT_EQ(Lines(Form32->Lb_Ausgabe),
            QStringList({" Oriented content of the area: \tnot defined", " f(x) is undefined on -5 ... 0"}));
  const QStringList sums = Lines(Form32->Lb_Oben);
  EXPECT_TRUE(sums.contains(" f(x) is undefined on -5 ... 0"));
  EXPECT_EQ(Value(sums, " Upper sum O: "), text);
  EXPECT_EQ(Value(sums, " Lower sum U: "), text);
  EXPECT_EQ(Value(sums, " Mean value M: "), text);
  EXPECT_EQ(Value(sums, " Error on interval D = O - U: "), text);
  EXPECT_TRUE(sums.contains(" f(x) has no value in strip 1, 2, 3, 4, 5"));
  EXPECT_TRUE(sums.contains(" f(x) is undefined at a point of strip 6"));
  EXPECT_EQ(SumsResultLines.value(0), "Upper sum O: " + text);
  // SQRT(X) on [-1, 1], 4 strips: strips 1 and 2 have no value (the second is undefined up to its right end).
  Sums("SQRT(X)", "-1", "1", "4");
  EXPECT_EQ(Lines(Form32->Lb_Ausgabe),
            QStringList({" Oriented content of the area: \tnot defined", " f(x) is undefined on -1 ... 0"}));
  EXPECT_TRUE(Lines(Form32->Lb_Oben).contains(" f(x) is undefined on -1 ... 0"));
  EXPECT_TRUE(Lines(Form32->Lb_Oben).contains(" f(x) has no value in strip 1"));
  EXPECT_TRUE(Lines(Form32->Lb_Oben).contains(" f(x) is undefined on a part of strip 2"));
  EXPECT_FALSE(Lines(Form32->Lb_Oben).join('\n').contains("at a point"));
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Upper sum O: "), "not defined");
  // SQRT(X) on [0, 1], 4 strips: O = (√¼ + √½ + √¾ + 1) / 4 = 0.768283, U = 0.518283, area 2/3 (mpmath).
  Sums("SQRT(X)", "0", "1", "4");
  // Below 1 the area keeps four significant digits at least (0.667 had three).
  EXPECT_EQ(Lines(Form32->Lb_Ausgabe), QStringList({" Oriented content of the area: \t0.666667"}));
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Upper sum O: "), "0.768283");
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Lower sum U: "), "0.518283");
  // A single undefined point stays a sum: SIN(X)/X on [-1, 1], area 2 Si(1) = 1.892166.
  Sums("SIN(X)/X", "-1", "1", "4");
  EXPECT_EQ(Lines(Form32->Lb_Ausgabe), QStringList({" Oriented content of the area: \t1.892"}));
  EXPECT_FALSE(Lines(Form32->Lb_Oben).join('\n').contains("not defined"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(UndefinedStretchTest, IntegrationMethodsRefuseTheStretchAndTheirTablesHaveNoValue) {
  Open(Form223);
  for (const StretchCase& c : kStretchCases) {
    SCOPED_TRACE(c.f);
    // Page I asks for a function defined, continuous and not negative on the range.
    messages_.Clear();
    Form223->Pagecontrol1->setCurrentWidget(Form223->TabSheet1);
    Type(Form223->Ed_Oben, c.f);
    SetNumber(Form223->Ed_Darst_Von, c.from);
    SetNumber(Form223->Ed_Darst_Bis, c.to);
    Click(Form223->Btn_Berechnen);
    EXPECT_EQ(messages_.Indices(), QList<int>({214}));
    EXPECT_TRUE(Lines(Form223->Lb_Ausgabe).isEmpty());
    // Page II: no rule, the rectangles included, has a value over the stretch.
    QTabBar* tabs = Form223->Pagecontrol1->tabBar();
    testing_support::ClickThroughWindow(tabs, tabs->tabRect(1).center());
    Type(Form223->Ed_Verfahren, c.f);
    SetNumber(Form223->Ed_Verfahren_Von, c.from);
    SetNumber(Form223->Ed_Verfahren_Bis, c.to);
    Form223->Cbb_Links->setCurrentIndex(0);
    Form223->Cbb_Rechts->setCurrentIndex(1);
    Click(Form223->Btn_Berechnen);
    for (const QStringList& table : {Lines(Form223->Lb_Links), Lines(Form223->Lb_Rechts)}) {
      ASSERT_EQ(table.size(), 10);
      for (const QString& line : table) EXPECT_TRUE(line.endsWith("\tnot defined")) << line.toStdString();
    }
  }
  // SIN(X)/X on [-1, 1] keeps its rectangle values: the upper sum of 2000 strips lies within 1e-3 of 2 Si(1).
  Form223->Cbb_Links->setCurrentIndex(0);
  Type(Form223->Ed_Verfahren, "SIN(X)/X");
  SetNumber(Form223->Ed_Verfahren_Von, "-1");
  SetNumber(Form223->Ed_Verfahren_Bis, "1");
  Click(Form223->Btn_Berechnen);
  const QStringList table = Lines(Form223->Lb_Links);
  ASSERT_EQ(table.size(), 10);
  EXPECT_NEAR(table[9].section('\t', 1).toDouble(), 1.892166, 1e-3);
}

}  // namespace
}  // namespace kv
