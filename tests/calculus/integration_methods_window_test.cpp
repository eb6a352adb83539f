#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <functional>

#include "calculus_window_fixture.h"
#include "core/number_text.h"
#include "core/picture_dialog.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "reports/report_engine.h"

namespace kv {
namespace {

QString MethodsText(long double v) { return FixedText(v, 4, 15); }

class MethodsWindowTest : public testing_support::CalculusWindowTest {
 protected:
  void TearDown() override {
    SetGraphFileDialogHook({});
    CalculusWindowTest::TearDown();
  }
  TForm223* OpenMethods() { return Open(Form223); }
  void FirstPage(const QString& f, const QString& from, const QString& to, int steps) {
    Form223->Pagecontrol1->setCurrentWidget(Form223->TabSheet1);
    Type(Form223->Ed_Oben, f);
    SetNumber(Form223->Ed_Darst_Von, from);
    SetNumber(Form223->Ed_Darst_Bis, to);
    Form223->Scr_Stellen->setValue(steps);
  }
  void SecondPage(const QString& f, const QString& from, const QString& to, int left, int right) {
    QTabBar* tabs = Form223->Pagecontrol1->tabBar();
    testing_support::ClickThroughWindow(tabs, tabs->tabRect(1).center());
    ASSERT_FALSE(Form223->FirstPage());
    Type(Form223->Ed_Verfahren, f);
    SetNumber(Form223->Ed_Verfahren_Von, from);
    SetNumber(Form223->Ed_Verfahren_Bis, to);
    Form223->Cbb_Links->setCurrentIndex(left);
    Form223->Cbb_Rechts->setCurrentIndex(right);
  }
};

// The composite rules with exactly n steps, in long double.
struct Rules {
  long double simpson = 0, rectangle = 0, trapezoid = 0;
};
Rules RulesOf(const std::function<long double(long double)>& f, long double a, long double b, int n) {
  const long double h = (b - a) / n;
  Rules r;
  for (int i = 0; i <= n; ++i) {
    const long double y = f(a + i * h);
    r.simpson += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * y;
    if (i < n) r.rectangle += y;
    r.trapezoid += i == 0 || i == n ? y / 2 : y;
  }
  r.simpson *= h / 3;
  r.rectangle *= h;
  r.trapezoid *= h;
  return r;
}

TEST_F(MethodsWindowTest, TheThreeRulesAreComparedWithTheIntegral) {
  OpenMethods();
  FirstPage("(COS(X)-(X/10)^2)/3+3", "0", "20", 10);
  Click(Form223->Btn_Berechnen);
  const long double integral = std::sin(20.0L) / 3 - 80.0L / 9 + 60;
  const Rules r = RulesOf([](long double x) { return (std::cos(x) - x * x / 100) / 3 + 3; }, 0, 20, 10);
  const auto error = [integral](long double v) { return FormatResultNumber(true, std::fabs(v - integral) / integral * 100); };
  EXPECT_EQ(Lines(Form223->Lb_Ausgabe),
            QStringList({" Interval limit from x1 = 0.000 to x2 = 20.000\tStep count: 10", "", " Integral: \t" + MethodsText(integral),
                         " ", " Simpson method: \t" + MethodsText(r.simpson) + "\t(Rel. error = " + error(r.simpson) + " %)",
                         " ", " Rectangular method: \t" + MethodsText(r.rectangle) + "\t(Rel. error = " + error(r.rectangle) + " %)",
                         " ", " Trapezoidal method: \t" + MethodsText(r.trapezoid) + "\t(Rel. error = " + error(r.trapezoid) + " %)"}));
  EXPECT_EQ(MethodsText(integral), "51.4154");
  EXPECT_EQ(error(r.simpson), "0.09543");
  EXPECT_EQ(error(r.rectangle), "2.67873");
  EXPECT_EQ(error(r.trapezoid), "0.29828");
}

TEST_F(MethodsWindowTest, TheErrorsAreMeasuredAgainstTheIntegralOfTheSharedRule) {
  OpenMethods();
  // 1/SQRT(X) on [0, 1]: the integral is 2; every rule reads the undefined value at 0, so none has a value.
  FirstPage("1/SQRT(X)", "0", "1", 10);
  Click(Form223->Btn_Berechnen);
  const QStringList lines = Lines(Form223->Lb_Ausgabe);
  EXPECT_EQ(lines.value(2), " Integral: \t2.0000");
  EXPECT_EQ(lines.value(4), " Simpson method: \tnone: f(x) is undefined at the node x = 0");
  EXPECT_EQ(lines.value(6), " Rectangular method: \tnone: f(x) is undefined at the node x = 0");
  EXPECT_EQ(lines.value(8), " Trapezoidal method: \tnone: f(x) is undefined at the node x = 0");
  // 1/SQRT(ABS(X-0.5)) on [0, 1]: 2√2 = 2.828427 (closed form); the node 0.5 is no 0 (it made the rectangles
  // 1.9025 and Simpson 1.7773). SQRT(X) is defined at every node: the rules against ∫ = 2/3.
  FirstPage("1/SQRT(ABS(X-0.5))", "0", "1", 10);
  Click(Form223->Btn_Berechnen);
  const QStringList inner = Lines(Form223->Lb_Ausgabe);
  EXPECT_EQ(inner.value(2), " Integral: \t2.8284");
  for (const int row : {4, 6, 8}) EXPECT_TRUE(inner.value(row).endsWith("\tnone: f(x) is undefined at the node x = 0.5"));
  FirstPage("SQRT(X)", "0", "1", 10);
  Click(Form223->Btn_Berechnen);
  const Rules r = RulesOf([](long double x) { return std::sqrt(x); }, 0, 1, 10);
  const auto error = [](long double v) { return FormatResultNumber(true, std::fabs(v - 2.0L / 3) / (2.0L / 3) * 100); };
  const QStringList root = Lines(Form223->Lb_Ausgabe);
  EXPECT_EQ(root.value(2), " Integral: \t0.6667");
  EXPECT_EQ(root.value(4), " Simpson method: \t" + MethodsText(r.simpson) + "\t(Rel. error = " + error(r.simpson) + " %)");
  EXPECT_EQ(root.value(8), " Trapezoidal method: \t" + MethodsText(r.trapezoid) + "\t(Rel. error = " + error(r.trapezoid) + " %)");
  // 1/X on [0, 1] has no integral: no relative errors.
  FirstPage("1/X", "0", "1", 10);
  Click(Form223->Btn_Berechnen);
  const QStringList divergent = Lines(Form223->Lb_Ausgabe);
  EXPECT_EQ(divergent.value(2), " Integral: \tDIVERGENT (infinite)");
  EXPECT_FALSE(divergent.join('\n').contains("Rel. error"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(MethodsWindowTest, TheNumericalExampleAndARefusedFunction) {
  OpenMethods();
  Form223->Item("M_Beispiel1_Num")->trigger();
  const Rules r = RulesOf([](long double x) { return x * x / 100; }, 0, 20, 10);
  const QStringList lines = Lines(Form223->Lb_Ausgabe);
  EXPECT_EQ(lines.value(2), " Integral: \t" + MethodsText(80.0L / 3));
  EXPECT_TRUE(lines.value(6).startsWith(" Rectangular method: \t" + MethodsText(r.rectangle)));
  EXPECT_EQ(MethodsText(r.rectangle), "22.8000");
  EXPECT_TRUE(lines.value(8).startsWith(" Trapezoidal method: \t26.8000"));
  FirstPage("X-1", "0", "2", 10);
  Click(Form223->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({214}));
  EXPECT_TRUE(Lines(Form223->Lb_Ausgabe).isEmpty());
  EXPECT_TRUE(Form223->NotIntegrable());
  // Refused for the graph as well, unless "Analysing function" is checked.
  messages_.Clear();
  EXPECT_EQ(WithGraph([] { Click(Form223->Btn_Graph); }), 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({214}));
  Click(Form223->Chb_Kontrolle);
  EXPECT_EQ(WithGraph([] { Click(Form223->Btn_Graph); }), 1);
}

TEST_F(MethodsWindowTest, TheStepBarHoldsEvenCountsOnly) {
  OpenMethods();
  for (int v : {7, 3, 99}) {
    Form223->Scr_Stellen->setValue(v);
    EXPECT_EQ(Form223->Scr_Stellen->value(), v + 1);
    EXPECT_EQ(Form223->Lbl_Anz2->text(), QString::number(v + 1));
  }
}

TEST_F(MethodsWindowTest, PageTwoTabulatesTwoMethodsForTwoToTwoThousandSteps) {
  OpenMethods();
  const long double c1 = std::cos(1.0L), c2 = std::cos(2.0L);
  const struct {
    int method;
    QString two, last;
  } cases[] = {
      {0, FixedText(c1, 6, 15), ""},
      {1, FixedText(c1 - 1 + c2 - 4, 6, 15), ""},
      {3, FixedText((1 + 4 * (c1 - 1) + c2 - 4) / 3, 6, 15), FixedText(std::sin(2.0L) - 8.0L / 3, 6, 15)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    SecondPage("COS(X)-X^2", "0", "2", c.method, c.method);
    Click(Form223->Btn_Berechnen);
    const QStringList left = Lines(Form223->Lb_Links);
    ASSERT_EQ(left.size(), 10);
    EXPECT_EQ(left[0], "2\t" + c.two);
    if (!c.last.isEmpty()) {
      EXPECT_EQ(left[9], "2000\t" + c.last);
    }
    EXPECT_EQ(Lines(Form223->Lb_Rechts), left);
    // Both tables on one method feed its texts once.
    EXPECT_EQ(MethodTableTexts.steps[std::size_t(c.method)].size(), 10);
    EXPECT_EQ(MethodTableTexts.steps[std::size_t(c.method)][0], "2   ");
    EXPECT_EQ(MethodTableTexts.steps[std::size_t(c.method)][9], "2000");
  }
  EXPECT_EQ(cases[0].two, "0.540302");
  EXPECT_EQ(cases[1].two, "-4.875845");
  EXPECT_EQ(cases[2].two, "-1.751646");
  EXPECT_EQ(cases[2].last, "-1.757369");
  // 1/SQRT(ABS(X-0.5)) on [0, 1]: every even step count has the node 0.5, where f is undefined, so trapezoid
  // and Simpson have no value.
  SecondPage("1/SQRT(ABS(X-0.5))", "0", "1", 2, 3);
  Click(Form223->Btn_Berechnen);
  for (const QStringList& table : {Lines(Form223->Lb_Links), Lines(Form223->Lb_Rechts)}) {
    ASSERT_EQ(table.size(), 10);
    for (const QString& line : table) EXPECT_TRUE(line.endsWith("\tundefined at a node")) << line.toStdString();
  }
}

TEST_F(MethodsWindowTest, SavingWritesBothTablesWholeAndAsksBeforeOverwriting) {
  OpenMethods();
  SecondPage("COS(X)-X^2", "0", "2", 0, 3);
  Click(Form223->Btn_Berechnen);
  const QString file = Home("Files/methods.txt");
  SetGraphFileDialogHook([file](const FileDialogRow& row, const QString& folder, int*) {
    EXPECT_EQ(row.title, "Save file");
    EXPECT_EQ(row.filter, "Files *.txt|*.txt");
    EXPECT_TRUE(folder.endsWith("Files"));
    return file;
  });
  Form223->Item("Speichern1")->trigger();
  const QList<QByteArray> lines = Bytes("Files/methods.txt").split('\n');
  ASSERT_GE(lines.size(), 30);
  EXPECT_EQ(lines[0].trimmed(), "f(x) = COS(X)-X^2");
  EXPECT_EQ(lines[2].trimmed(), "Analysis section from x = 0.000 to x = 2.000");
  EXPECT_EQ(lines[4].trimmed(), "Rectangular method (Upper sums)");
  EXPECT_EQ(lines[6].simplified(), "2 0.540302");
  EXPECT_EQ(lines[17].trimmed(), "Simpson's method");
  EXPECT_EQ(lines[28].simplified(), "2000 -1.757369");
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // An existing file is kept when the question is answered No.
  Put("Files/methods.txt", "kept");
  messages_.Answer({MrNo});
  Form223->Item("Speichern1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({26}));
  EXPECT_EQ(Bytes("Files/methods.txt"), "kept");
}

// On page I, Save writes that page's function and results, not page II's tables; a page without results
// says so and opens no save dialog.
TEST_F(MethodsWindowTest, SavingWritesThePageShown) {
  OpenMethods();
  int dialogs = 0;
  const QString file = Home("Files/first.txt");
  SetGraphFileDialogHook([file, &dialogs](const FileDialogRow&, const QString&, int*) {
    ++dialogs;
    return file;
  });
  for (const int page : {0, 1}) {
    SCOPED_TRACE(page);
    Form223->Pagecontrol1->setCurrentIndex(page);
    messages_.Clear();
    Form223->Item("Speichern1")->trigger();
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], "There are no results on this page to save yet: Calculate makes them.");
  }
  EXPECT_FALSE(QFile::exists(file));
  FirstPage("(COS(X)-(X/10)^2)/3+3", "0", "20", 10);
  Click(Form223->Btn_Berechnen);
  const QStringList shown = Lines(Form223->Lb_Ausgabe);
  ASSERT_EQ(shown.size(), 9);
  messages_.Clear();
  Form223->Item("Speichern1")->trigger();
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  const QList<QByteArray> lines = Bytes("Files/first.txt").split('\n');
  ASSERT_GE(lines.size(), 11);
  EXPECT_EQ(lines[0].trimmed(), "f(x) = (COS(X)-(X/10)^2)/3+3");
  EXPECT_EQ(lines[2].simplified(), "Interval limit from x1 = 0.000 to x2 = 20.000 Step count: 10");
  EXPECT_EQ(lines[4].simplified(), "Integral: 51.4154");
  EXPECT_EQ(lines[6].simplified(), QString(shown[4]).replace('\t', ' ').simplified().toUtf8());
  EXPECT_TRUE(lines[6].contains("Simpson method:") && lines[6].contains("(Rel. error = 0.09543 %)"));
  EXPECT_FALSE(Bytes("Files/first.txt").contains("Rectangular method (Upper sums)"));
}

TEST_F(MethodsWindowTest, SavingUnderATypedNameAddsTxtUnlessTheNameEndsInIt) {
  OpenMethods();
  SecondPage("COS(X)-X^2", "0", "2", 0, 3);
  Click(Form223->Btn_Berechnen);
  const std::pair<const char*, const char*> cases[] = {
      {"sums", "sums.txt"}, {"tab a.b", "tab a.b.txt"}, {"run.v2", "run.v2.txt"}, {"Upper.TXT", "Upper.TXT"}};
  for (const auto& c : cases) {
    const char* typed = c.first;  // named copies: a lambda may not capture a structured binding (clang)
    const char* written = c.second;
    SCOPED_TRACE(typed);
    SetGraphFileDialogHook([typed](const FileDialogRow&, const QString& folder, int*) {
      return QDir(folder).filePath(QString::fromUtf8(typed));
    });
    Form223->Item("Speichern1")->trigger();
    EXPECT_EQ(Bytes("Files/" + QString::fromUtf8(written)).split('\n').value(0).trimmed(), "f(x) = COS(X)-X^2");
  }
  EXPECT_EQ(QDir(Home("Files")).entryList({"sums*", "tab*", "run*", "Upper*"}, QDir::Files, QDir::Name),
            QStringList({"Upper.TXT", "run.v2.txt", "sums.txt", "tab a.b.txt"}));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(MethodsWindowTest, PrintMethodOneCutsItsTableIntoStepsAndValues) {
  OpenMethods();
  SecondPage("COS(X)-X^2", "0", "2", 0, 2);
  Click(Form223->Btn_Berechnen);
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form223->Item("Verfahren11")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1") && page.Find("QRLabel34") && page.Find("QRLabel157"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Integration methods");
  EXPECT_EQ(page.Find("QRLabel34")->text, "Method: Rectangular method (Upper sums)");
  EXPECT_EQ(page.Find("QRLabel157")->text, "Range from x = 0 to x = 2");
  EXPECT_EQ(page.Find("QRLabel31")->text, "f(x) = COS(X)-X^2");
  QStringList steps, values;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") steps << t.text;
    if (t.itemName == "QRLabel5") values << t.text;
  }
  ASSERT_EQ(steps.size(), 10);
  EXPECT_EQ(steps[0], " 2");
  EXPECT_EQ(values[0], " 0.540302");
  EXPECT_FALSE(page.Find("QRLabel4"));
}

TEST_F(MethodsWindowTest, SimpsonFiguresParabolasOverDoubleStripsAndOrdinates) {
  OpenMethods();
  FirstPage("X^2/10+1", "0", "5", 6);
  Form223->Rb_Simpson->setChecked(true);
  {
    // Five strips: the last one gets no parabola.
    const QSignalBlocker quiet(Form223->Scr_Stellen);
    Form223->Scr_Stellen->setValue(5);
  }
  int filledInside = 0, filledLast = 0;
  bool legend = false;
  WithGraph([] { Form223->Btn_GraphClick(Form223->Btn_Graph); }, [&] {
    const QImage surface = PaintBoxSurface.convertToFormat(QImage::Format_RGB32);
    const QRgb fill = ToQColor(FillColours[kMethodsFillColour]).rgb() & 0xFFFFFF;
    const auto column = [](double x) { return PaintBox2Origin().x() + int(std::lround((x - ViewXL) / ScaleX)); };
    const auto filled = [&](int c) {
      for (int r = 0; r < surface.height(); ++r)
        if ((surface.pixel(c, r) & 0xFFFFFF) == fill) return true;
      return false;
    };
    for (int c = column(0.1); c <= column(3.9); ++c) filledInside += filled(c);
    for (int c = column(4.1); c <= column(4.9); ++c) filledLast += filled(c);
    const QImage image = Legend();
    legend = Shows(image, 0, "Simpson method", FillColours[kMethodsFillColour]) &&
             Shows(image, 1, "f(x) = X^2/10+1", SlotPen(kMethodsSection, "0").Color) &&
             Shows(image, 2, "Integration range: 0 <= x <= 5", clBlack) && Shows(image, 3, "Step count: 5", clBlack);
  });
  EXPECT_GT(filledInside, 20);
  EXPECT_EQ(filledLast, 0);
  EXPECT_TRUE(legend);
}

TEST_F(MethodsWindowTest, AnalysingTheFunctionWritesItsRowAlone) {
  OpenMethods();
  FirstPage("X-1", "0", "2", 10);
  Click(Form223->Chb_Kontrolle);
  bool alone = false;
  EXPECT_EQ(WithGraph([] { Click(Form223->Btn_Graph); }, [&] {
              const QImage image = Legend();
              alone = Shows(image, 0, "f(x) = X-1", SlotPen(kMethodsSection, "0").Color) &&
                      !Shows(image, 1, "Integration range: 0 <= x <= 2", clBlack);
            }),
            1);
  EXPECT_TRUE(alone);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_TRUE(Lines(Form223->Lb_Ausgabe).isEmpty());
}

TEST_F(MethodsWindowTest, PageTwoGraphHandsTheFunctionToTheIntegralsWindow) {
  OpenMethods();
  SecondPage("COS(X)-X^2", "0", "2", 0, 2);
  QString handed;
  int integral = 0;
  EXPECT_EQ(WithGraph([] { Click(Form223->Btn_Graph); }, [&] {
              handed = Form108 ? Form108->Ed_Oben->text() : QString();
              integral = IntegralGraph;
            }),
            1);
  EXPECT_EQ(handed, "COS(X)-X^2");
  EXPECT_EQ(integral, 1);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form108.isNull());
}

TEST_F(MethodsWindowTest, VariableStepsWaitForTheirDemonstration) {
  OpenMethods();
  EXPECT_FALSE(Form223->Rb_Var->isEnabled());
  EXPECT_FALSE(Form223->Item("Beispiel1Variabel1")->isEnabled());
  SetDemonstrationAvailable(kDemoIntegrationMethods, true);
  Form223->RefreshLaterItems();
  EXPECT_TRUE(Form223->Rb_Var->isEnabled());
  SetDemonstrationAvailable(kDemoIntegrationMethods, false);
}

}  // namespace
}  // namespace kv
