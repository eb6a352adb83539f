#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "stochastics/statistics/measured_value_plots.h"
#include "stochastics/statistics/regression_window.h"
#include "stochastics/stochastics_state.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/type_number.h"

namespace kv {
namespace {

class RegressionWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterRegressionWindow();
    RegisterMeasuredValuePlots();
  }
  void TearDown() override {
    if (Form37) delete Form37.data();
    if (Form2) delete Form2.data();
    delete Form21.data();
    testing_support::DeletePendingWindows();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm37* Open() {
    CreateFormOnce(Form37);
    Form37->show();
    QApplication::setActiveWindow(Form37);
    return Form37.data();
  }
  static void Type(TForm37* w, int side, const QString& text) {
    w->ChooseSide(side);
    testing_support::TypeAndPress(side == 0 ? w->Ed_EingabeX : w->Ed_EingabeY, text, Qt::Key_Return);
  }
  static void Pairs(TForm37* w, const QStringList& x, const QStringList& y) {
    for (const QString& v : x) Type(w, 0, v);
    for (const QString& v : y) Type(w, 1, v);
  }
  QTemporaryDir dir_;
};

// Each type of the list ends with its name written out in full.
TEST_F(RegressionWindowTest, TheTypeListNamesEachTypeInFull) {
  TForm37* w = Open();
  QStringList names;
  for (int i = 0; i < w->Lb_Regress_Art->count(); ++i)
    names << w->Lb_Regress_Art->item(i)->text().split(u' ', Qt::SkipEmptyParts).last();
  EXPECT_EQ(names, QStringList({"linear", "logarithmic", "geometric", "reciprocal", "exponential", "trigonometric"}));
}

TEST_F(RegressionWindowTest, CalculateNeedsThreeEqualPairs) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  EXPECT_FALSE(w->Lbl_Regress->isVisible());
  Pairs(w, {"1", "2"}, {"2", "4"});
  EXPECT_EQ(w->Lbl_Links->text(), "2");
  EXPECT_FALSE(w->Btn_Berechnen->isEnabled());
  Type(w, 0, "3");
  EXPECT_FALSE(w->Btn_Berechnen->isEnabled());  // three x, two y
  w->Speichern1Click();
  EXPECT_EQ(messages.Indices(), QList<int>{145});
  Type(w, 1, "6");
  ASSERT_TRUE(w->Btn_Berechnen->isEnabled());
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Lbl_Regress->text(), "Y = 2.000000*X");
  EXPECT_EQ(w->Lbl_Koeff->text(), "1.000000");
  EXPECT_TRUE(w->Lbl_Regress->isVisible());
}

// x that differ only in their sixth decimal far from 0: the fit takes the typed decimals, not their
// doubles, which are off by a hundredth of the step (the line read 1001624.83582*X-1.0016248258E14).
// References by mpmath on the decimals.
TEST_F(RegressionWindowTest, CloseXFarFromZeroKeepTheirDigits) {
  struct Case {
    int type;
    QStringList x, y;
    const char *function, *r;
  };
  const Case cases[] = {
      {0, {"99999999.000001", "99999999.000002", "99999999.000003"}, {"1", "2", "3"}, "Y = 1000000.00000*X-9.9999999E13",
       "1.000000"},
      {0, {"12345678.000001", "12345678.000002", "12345678.000004"}, {"1", "2", "3"}, "Y = 642857.142857*X-7.93650728571E12",
       "0.981981"},
      {1, {"1000000", "1000001", "1000002"}, {"1", "2", "3"}, "Y = 1000001.00000*LN(X)-13815523.3735", "1.000000"},
      {3, {"1000000", "1000001", "1000002"}, {"1", "2", "3"}, "Y = -1.000002E12/X+1000003.00000", "-1.000000"},
  };
  for (const Case& c : cases) {
    TForm37* w = Open();
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    w->Lb_Regress_Art->setCurrentRow(c.type);
    Pairs(w, c.x, c.y);
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(w->Lbl_Regress->text(), c.function) << c.x.join(' ').toStdString();
    EXPECT_EQ(w->Lbl_Koeff->text(), c.r) << c.x.join(' ').toStdString();
  }
}

// A value typed with an exponent its mask has no place for shows another number: Enter refuses it.
TEST_F(RegressionWindowTest, AValueTheMaskChangedIsNotAdded) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  Pairs(w, {"1"}, {"2"});
  for (int side : {0, 1}) {
    messages.Clear();
    Type(w, side, QStringLiteral("1E3"));
    ASSERT_EQ(messages.Texts().size(), 1) << side;
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("'1E3' does not fit the field %1 - value: it takes numbers without an exponent.")
                                       .arg(QLatin1String(side == 0 ? "X" : "Y")));
    EXPECT_EQ((side == 0 ? w->Lb_XWerte : w->Lb_YWerte)->count(), 1) << side;
  }
  // A value without a number is refused by its field's name.
  for (int side : {0, 1})
    for (const char* typed : {"", "-"}) {
      messages.Clear();
      Type(w, side, QString::fromLatin1(typed));
      const QString caption = QStringLiteral("%1 - value").arg(QLatin1String(side == 0 ? "X" : "Y"));
      EXPECT_EQ(messages.Texts(), QStringList{testing_support::InvalidNumberMessage(caption, QString::fromLatin1(typed))});
      EXPECT_EQ((side == 0 ? w->Lb_XWerte : w->Lb_YWerte)->count(), 1) << side;
    }
}

TEST_F(RegressionWindowTest, TypesAndFailures) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  struct Case {
    QStringList x, y;
    int type;
    int message;  // 0: shown
    const char *function, *r;
  };
  const Case cases[] = {
      {{"1", "2", "3"}, {"5", "5", "5"}, kLinearRegression, 0, "Y = 0.000000*X+5.000000", "-----------"},
      {{"2", "2", "2"}, {"1", "2", "3"}, kLinearRegression, 92, "", ""},
      {{"0", "1", "2"}, {"1", "2", "3"}, kLogarithmicRegression, 88, "", ""},
      {{"1", "2", "3"}, {"-2", "-4", "-6"}, kLinearRegression, 0, "Y = -2.000000*X", "-1.000000"},
  };
  for (const Case& c : cases) {
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    Pairs(w, c.x, c.y);
    w->Lb_Regress_Art->setCurrentRow(c.type);
    messages.Clear();
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
    if (c.message) {
      EXPECT_EQ(messages.Indices(), QList<int>{c.message});
      EXPECT_EQ(shown, 0);
      EXPECT_FALSE(w->Lbl_Regress->isVisible());
    } else {
      EXPECT_TRUE(messages.Texts().isEmpty());
      EXPECT_EQ(shown, 1);
      EXPECT_EQ(w->Lbl_Regress->text(), c.function);
      EXPECT_EQ(w->Lbl_Koeff->text(), c.r);
    }
  }
}

TEST_F(RegressionWindowTest, SecondGraphicalExampleHandsOverPointsAndCurve) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  QString caption;
  QStringList xs;
  std::optional<double> atTwo;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      caption = GraphCaption("Graph");
      xs = RegressionXTexts;
      EXPECT_EQ(RegressionGraph, 1);
      EXPECT_EQ(GraphRegressionType, kReciprocalRegression);
      atTwo = RegressionValue(GraphRegressionType, GraphRegressionM, GraphRegressionN, 2);
    });
    w->RunExample(2, true, w->Item("Beispiel4graphisch1"));
  }
  EXPECT_EQ(caption, "Reciprocal regression: f(x) = 3.84315/X+1.58350");
  EXPECT_EQ(xs, (QStringList{"4.100000", "1.300000", "1.200000", "1.500000", "1.100000", "2.200000"}));
  ASSERT_TRUE(atTwo);
  EXPECT_NEAR(*atTwo, 3.843146 / 2 + 1.583502, 1e-5);
  EXPECT_EQ(w->Lbl_Regress->text(), "Y = 3.843146/X+1.583502");
  EXPECT_EQ(w->Lbl_Koeff->text(), "0.360982");
  EXPECT_EQ(RegressionGraph, 0);
  EXPECT_EQ(w->Lbl_Links->text(), "6");
  EXPECT_TRUE(messages.Texts().isEmpty());

  // The legend of an exponential fit names the function with five decimals.
  w->Lb_Regress_Art->setCurrentRow(kExponentialRegression);
  ASSERT_TRUE(w->Btn_BerechnenClick());
  RegressionGraph = 1;
  GraphRegressionType = kExponentialRegression;
  GraphRegressionM = w->LastFit().m;
  GraphRegressionN = w->LastFit().n;
  SlotNumbers = {"0"};
  SectionStyles[kRegressionSection].Colours[1] = 0;
  QImage image(600, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    Canvas canvas(&image);
    canvas.Font = font;
    PaintLegend(canvas);
  }
  const auto shows = [&](int row, const QString& text) {
    return testing_support::ShowsText(image, QRect(kLegendTextX - 1, LegendTextY(row) - 1, 3, 3), text, font, 0,
                                      clWhite);
  };
  EXPECT_TRUE(shows(0, "Exponential regression"));
  EXPECT_TRUE(shows(1, "Count of values: 6"));
  EXPECT_TRUE(shows(2, "f(x) = 4.89018*0.82480^X"));
  EXPECT_TRUE(shows(3, "Correl. coeff.: -0.336781"));
  RegressionGraph = 0;
  SlotNumbers.clear();
}

TEST_F(RegressionWindowTest, FilesAndRecentFiles) {
  testing_support::MessageRecorder messages(MrNo);
  TForm37* w = Open();
  w->RunExample(1, false, w->Item("Beispiel11"));
  const QString a = dir_.filePath("a.rgf");
  {
    testing_support::ScopedFileDialogHook dialogs({a});
    w->Speichernunter1Click();
  }
  QFile f(a);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray saved = f.readAll();
  f.close();
  EXPECT_TRUE(saved.startsWith(" 4.100000 2.100000 \r\n"));
  Type(w, 0, "9");
  Type(w, 1, "9");
  {
    testing_support::ScopedFileDialogHook dialogs({a});
    w->ffnen1Click();
  }
  EXPECT_EQ(messages.Indices(), QList<int>{143});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), saved);
  f.close();
  EXPECT_EQ(w->Lb_XWerte->count(), 6);
  EXPECT_TRUE(w->Btn_Berechnen->isEnabled());
  for (const char* name : {"b.rgf", "c.rgf", "d.rgf", "e.rgf"}) {
    QFile g(dir_.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(" 1 2 \r\n");
    g.close();
    ASSERT_TRUE(w->LoadValuesFile(dir_.filePath(QString::fromLatin1(name))));
  }
  EXPECT_EQ(w->RecentFileNames().first(), dir_.filePath("e.rgf"));
  EXPECT_EQ(w->RecentFileNames().size(), 4);
  EXPECT_FALSE(w->RecentFileNames().contains(a));
}

// Large x close together, typed: every type shows the fit of the pairs to 12 significant digits, without
// zeros padded in place of digits (references from least squares with 60 digits), and the reciprocal fit,
// which the pairs have, is shown.
// Pairs outside the view the graph would open on (data at x about 2000, where it opens on -30 ... 30)
// are shown: the graph opens on their range with a margin, every point inside, the curve across them.
// Pairs inside that view keep it, and so does a worked example.
TEST_F(RegressionWindowTest, TheGraphOpensOnTheRangeOfPairsOutsideItsView) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  ViewEdges example;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) { example = CurrentView(); });
    w->RunExample(2, true, w->Item("Beispiel4graphisch1"));
  }
  QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
  const QStringList x{"1995", "1998", "2001", "2004", "2010"}, y{"12.5", "14", "15.5", "18", "20.5"};
  Pairs(w, x, y);
  ViewEdges view;
  QStringList handed;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      view = CurrentView();
      handed = RegressionXTexts;
    });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  }
  ASSERT_EQ(handed.size(), 5);
  EXPECT_LT(view.XL, 1995);
  EXPECT_GT(view.XR, 2010);
  EXPECT_LT(view.YU, 12.5);
  EXPECT_GT(view.YO, 20.5);
  // A margin, not the whole axis from 0: the points fill most of the picture.
  EXPECT_GT(view.XL, 1980);
  EXPECT_LT(view.XR, 2025);
  EXPECT_GT(view.YU, 5);
  EXPECT_LT(view.YO, 30);
  EXPECT_TRUE(messages.Texts().isEmpty());
  // The example keeps its designed view, around the origin (its pairs lie at x 1.1 ... 4.1).
  EXPECT_LT(example.XL, 0);
  EXPECT_GT(example.XR, 4.1);
  // Typed pairs inside the view keep it too.
  QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
  Pairs(w, {"1", "2", "3"}, {"1", "2.5", "2.9"});
  ViewEdges inside;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) { inside = CurrentView(); });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  }
  EXPECT_EQ(inside, example);
}

TEST_F(RegressionWindowTest, LargeXCloseTogetherKeepTheirDigits) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  Pairs(w, {"1000000", "1000001", "1000002", "1000003", "1000004"}, {"1", "2.1", "2.9", "4.2", "4.8"});
  const char* const shown[kRegressionTypeCount][2] = {
      {"Y = 0.970000*X-969998.940000", "0.995199"},
      {"Y = 970001.964999*LN(X)-13401071.3287", "0.995199"},
      // The factors of the power and exponential fits, 5.346522078E-2298233 and 6.887752839E-166352, lie
      // far below the range of the numbers: the window says it cannot evaluate them.
      {"", ""},
      {"Y = -970003929999/X+970004.989997", "-0.995199"},
      {"", ""},
      {"Y = -0.140754*SIN(X)+3.035051", "-0.058231"},
  };
  for (int type = 0; type < kRegressionTypeCount; ++type) {
    w->Lb_Regress_Art->setCurrentRow(type);
    messages.Clear();
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    if (*shown[type][0] == 0) {
      EXPECT_EQ(messages.Indices(), QList<int>{92}) << type;
      EXPECT_FALSE(w->Lbl_Regress->isVisible()) << type;
      continue;
    }
    EXPECT_EQ(w->Lbl_Regress->text().toStdString(), shown[type][0]) << type;
    EXPECT_EQ(w->Lbl_Koeff->text().toStdString(), shown[type][1]) << type;
    EXPECT_TRUE(messages.Texts().isEmpty()) << type;
  }
}

// Small factors and added terms that six fixed decimals would show as 0, or with fewer than four
// significant digits, keep their digits; the pairs lie exactly on the functions, whose coefficients are the
// references (2^-20 = 9.5367431640625E-7; 5E-7 and 1/3·1E-6 from exact fractions).
TEST_F(RegressionWindowTest, SmallFactorsKeepTheirDigits) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  const struct {
    QStringList x, y;
    int type;
    const char* function;
  } cases[] = {
      {{"100", "200", "300"}, {"0.01", "0.08", "0.27"}, kGeometricRegression, "Y = 1E-8*X^(3.000000)"},
      {{"10", "11", "12"}, {"0.01", "0.1", "1"}, kExponentialRegression, "Y = 1E-12*10.000000^X"},
      {{"1000000", "2000000", "3000000"}, {"1", "1.1", "1.2"}, kLinearRegression, "Y = 1E-7*X+0.900000"},
      {{"1", "2", "4"}, {"5", "5.000001", "5.000003"}, kLinearRegression, "Y = 0.000001*X+4.999999"},
      {{"20", "21", "22", "23", "24"}, {"1", "2", "4", "8", "16"}, kExponentialRegression, "Y = 9.53674E-7*2.000000^X"},
      {{"1", "2", "3"}, {"0.000001", "0.000001", "0.000002"}, kLinearRegression, "Y = 5E-7*X+3.33333E-7"},
      {{"1", "2", "3"}, {"0.000003", "0.000002", "0.000001"}, kLinearRegression, "Y = -0.000001*X+0.000004"},
      {{"0.1", "0.2", "0.3"}, {"0.3", "0.6", "0.9"}, kLinearRegression, "Y = 3.000000*X"},
  };
  for (const auto& c : cases) {
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    Pairs(w, c.x, c.y);
    w->Lb_Regress_Art->setCurrentRow(c.type);
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(w->Lbl_Regress->text().toStdString(), c.function);
  }
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// What the input fields take at their edges (the longest value, negatives, the smallest decimal), typed,
// saved through Save as and opened again through Open: the same lists in both locales.
TEST_F(RegressionWindowTest, TypedValuesAtTheMasksEdgesOpenAgainAsSaved) {
  testing_support::MessageRecorder messages(MrNo);
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    const auto local = [&](QStringList texts) {
      for (QString& t : texts) t.replace(u'.', sep);
      return texts;
    };
    TForm37* w = Open();
    Pairs(w, local({"99999999.999999", "-9999999.999999", "0.000001", "-0.5"}),
          local({"-1", "12345678.5", "0", "100000000"}));
    const QStringList x = w->XValueTexts(), y = w->YValueTexts();
    QStringList xLines, yLines;
    for (int i = 0; i < w->Lb_XWerte->count(); ++i) {
      xLines << w->Lb_XWerte->item(i)->text();
      yLines << w->Lb_YWerte->item(i)->text();
    }
    ASSERT_EQ(x.size(), 4);
    const QString file = dir_.filePath(comma ? "comma.rgf" : "point.rgf");
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Speichernunter1Click();
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    ASSERT_EQ(w->Lb_XWerte->count(), 0);
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->ffnen1Click();  // "No" to saving the emptied lists
    }
    EXPECT_EQ(messages.Indices(), QList<int>{143});
    messages.Clear();
    EXPECT_EQ(w->XValueTexts(), x);
    EXPECT_EQ(w->YValueTexts(), y);
    QStringList xAgain, yAgain;
    for (int i = 0; i < w->Lb_XWerte->count(); ++i) {
      xAgain << w->Lb_XWerte->item(i)->text();
      yAgain << w->Lb_YWerte->item(i)->text();
    }
    EXPECT_EQ(xAgain, xLines);
    EXPECT_EQ(yAgain, yLines);
    EXPECT_EQ(x.first(), "99999999" + sep + "999999");
    delete Form37.data();
  }
}

// A file name with letters outside Windows-1252, a comma and a semicolon is kept among the recent files
// when the window closes, and opens again from there.
// A listed x the input mask has no room for (12345678901234567 from a file), brought back with a double
// click, shows in the input without the mask instead of the x brought back before; Replace leaves it listed.
TEST_F(RegressionWindowTest, AListedValueTooWideForTheInputIsBroughtBackWhole) {
  testing_support::MessageRecorder messages;
  const QString file = dir_.filePath("wide.rgf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 0.5 1 \r\n 12345678901234567 2 \r\n");
  }
  TForm37* w = Open();
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->ffnen1Click();
  }
  ASSERT_EQ(w->Lb_XWerte->count(), 2);
  const QString first = w->Lb_XWerte->item(0)->text();
  const QString listed = w->Lb_XWerte->item(1)->text();
  const QString wide = listed.mid(listed.indexOf(u' ')).trimmed();
  ASSERT_GT(wide.indexOf(DecimalSeparatorChar()), 9) << wide.toStdString();
  const auto bringBack = [w](int row) {
    QListWidget* list = w->Lb_XWerte;
    const QPoint at = list->viewport()->mapTo(w, list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
  };
  bringBack(0);
  EXPECT_EQ(w->Ed_EingabeX->Text().trimmed(), "0.500000");
  bringBack(1);
  EXPECT_EQ(w->Ed_EingabeX->Text().trimmed(), wide);
  testing_support::ClickThroughWindow(w->Btn_Ersetzen);
  EXPECT_EQ(w->Lb_XWerte->item(1)->text(), listed);
  EXPECT_EQ(w->Lb_XWerte->item(0)->text(), first);
  EXPECT_TRUE(w->Ed_EingabeX->IsMasked());
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
}

TEST_F(RegressionWindowTest, RecentFileNamesOutsideWindows1252ComeBack) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  Pairs(w, {"1", "2", "3"}, {"2", "4", "7"});
  const QString file = dir_.filePath(QString::fromUtf8("Werte, αβ; ő.rgf"));
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Speichernunter1Click();
  }
  w->findChild<QAction*>("CloseItem")->trigger();
  delete Form37.data();
  w = Open();
  ASSERT_EQ(w->RecentFileNames().value(0), file);
  w->OpenRecentFile(file);
  EXPECT_EQ(w->YValueTexts(), (QStringList{"2.000000", "4.000000", "7.000000"}));
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
}

// Unequal lists cannot be saved, so Close, Open and New ask before they drop them: "No" keeps the window
// and its values as they were, "Yes" goes on.
TEST_F(RegressionWindowTest, UnequalListsAreDroppedOnlyWhenTheUserSaysSo) {
  testing_support::MessageRecorder messages(MrNo);
  TForm37* w = Open();
  Pairs(w, {"1", "2", "3"}, {"2", "4"});
  const QString question =
      "The values cannot be saved: there are 3 x-values and 2 y-values, and values can be stored only if the "
      "quantity of x-values is equal to the quantity of y-values.\nDo you want to discard them?";
  QFile other(dir_.filePath("other.rgf"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write(" 7 8 \r\n");
  other.close();
  const std::function<void()> leaving[] = {
      [&] { w->findChild<QAction*>("CloseItem")->trigger(); },
      [&] { w->Item("ffnen1")->trigger(); },
      [&] { w->OpenRecentFile(other.fileName()); },
  };
  for (const auto& leave : leaving) {
    messages.Clear();
    testing_support::ScopedFileDialogHook dialogs({other.fileName()});
    leave();
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(messages.Texts()[0], question);
    EXPECT_EQ(messages.Requests()[0].buttons, unsigned(MbYes | MbNo));
    EXPECT_TRUE(dialogs.Requests().isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->XValueTexts(), (QStringList{"1.000000", "2.000000", "3.000000"}));
    EXPECT_EQ(w->YValueTexts(), (QStringList{"2.000000", "4.000000"}));
  }
  messages.Clear();
  messages.Answer({MrYes});
  {
    testing_support::ScopedFileDialogHook dialogs({other.fileName()});
    w->Item("ffnen1")->trigger();
  }
  EXPECT_EQ(messages.Texts(), QStringList{question});
  EXPECT_EQ(w->XValueTexts(), QStringList{"7"});
  // New, which a file opened enables.
  Type(w, 0, "5");
  messages.Clear();
  {
    testing_support::ScopedFileDialogHook dialogs({dir_.filePath("new.rgf")});
    w->Item("M_Neu")->trigger();
    EXPECT_TRUE(dialogs.Requests().isEmpty());
  }
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts().value(0).startsWith("The values cannot be saved: there are 2 x-values and 1 y-values"));
  EXPECT_EQ(w->XValueTexts(), (QStringList{"7", "5.000000"}));
  messages.Clear();
  messages.Answer({MrYes});
  w->findChild<QAction*>("CloseItem")->trigger();
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_FALSE(w->isVisible());
}

// "Yes, save" on Close followed by a cancelled save dialog keeps the window and the values.
TEST_F(RegressionWindowTest, ACancelledSaveOnCloseKeepsTheValues) {
  testing_support::MessageRecorder messages(MrYes);
  TForm37* w = Open();
  Pairs(w, {"1", "2"}, {"2", "4"});
  testing_support::ScopedFileDialogHook cancelled;
  w->findChild<QAction*>("CloseItem")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_EQ(cancelled.Requests().size(), 1);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->XValueTexts().size(), 2);
}

// Examples I asks before it replaces typed values, as Close and Open do: "No" to the unequal lists keeps
// them, "Yes" to "save the inputs" with a cancelled save keeps them, and "No" there lets the example in.
TEST_F(RegressionWindowTest, ExamplesAskBeforeTheyReplaceTypedValues) {
  for (const char* item : {"Beispiel11", "Beispiel2numerisch1"}) {
    testing_support::MessageRecorder messages(MrNo);
    TForm37* w = Open();
    Pairs(w, {"1", "2", "3", "4", "5", "6"}, {"2", "4", "6", "8", "10"});
    const QStringList typedX = w->XValueTexts(), typedY = w->YValueTexts();
    w->Item(item)->trigger();
    ASSERT_EQ(messages.Texts().size(), 1) << item;
    EXPECT_TRUE(messages.Texts()[0].startsWith("The values cannot be saved: there are 6 x-values and 5 y-values"))
        << item;
    EXPECT_EQ(w->XValueTexts(), typedX) << item;
    EXPECT_EQ(w->YValueTexts(), typedY) << item;
    Type(w, 1, "12");
    messages.Clear();
    messages.Answer({MrYes});
    {
      testing_support::ScopedFileDialogHook cancelled;
      w->Item(item)->trigger();
      EXPECT_EQ(cancelled.Requests().size(), 1) << item;
    }
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << item;
    EXPECT_EQ(w->YValueTexts().size(), 6) << item;
    EXPECT_EQ(w->XValueTexts(), typedX) << item;
    messages.Clear();
    w->Item(item)->trigger();  // No: the inputs are given up
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << item;
    EXPECT_EQ(w->XValueTexts().value(0), "4.100000") << item;
    // The example's values are nothing typed: Close does not ask about them.
    messages.Clear();
    w->findChild<QAction*>("CloseItem")->trigger();
    EXPECT_TRUE(messages.Texts().isEmpty()) << item;
    EXPECT_FALSE(w->isVisible()) << item;
    delete Form37.data();
  }
}

// After an example the window holds no file of its own: "Yes" on Close asks for a name for the values and
// leaves the file opened before as it was.
TEST_F(RegressionWindowTest, AnExampleLeavesTheFileOpenedBeforeAlone) {
  testing_support::MessageRecorder messages(MrYes);
  TForm37* w = Open();
  const QString opened = dir_.filePath("opened.rgf");
  QFile f(opened);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(" 1 2 \r\n 2 4 \r\n 3 6 \r\n");
  f.close();
  {
    testing_support::ScopedFileDialogHook dialogs({opened});
    w->ffnen1Click();
  }
  ASSERT_EQ(w->XValueTexts().size(), 3);
  w->Item("Beispiel11")->trigger();  // nothing typed: no question
  EXPECT_TRUE(messages.Texts().isEmpty());
  Pairs(w, {"7"}, {"8"});
  const QString named = dir_.filePath("named.rgf");
  {
    testing_support::ScopedFileDialogHook dialogs({named});
    w->findChild<QAction*>("CloseItem")->trigger();
    EXPECT_EQ(dialogs.Requests().size(), 1);
  }
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), " 1 2 \r\n 2 4 \r\n 3 6 \r\n");
  f.close();
  QFile g(named);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray written = g.readAll();
  EXPECT_TRUE(written.startsWith(" 4.100000 2.100000 \r\n")) << written.toStdString();
  EXPECT_TRUE(written.endsWith(" 7.000000 8.000000 \r\n")) << written.toStdString();
  EXPECT_FALSE(w->isVisible());
}

class RegressionPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {ScaleX, ScaleY, OriginX, OriginY};
    ScaleX = ScaleY = 0.05;
    OriginX = OriginY = 100;
    ScreenOffsetY = 0;
    image_ = QImage(200, 200, QImage::Format_RGB32);
    image_.fill(Qt::white);
    FillColours[30] = 65280;  // lime
  }
  void TearDown() override { std::tie(ScaleX, ScaleY, OriginX, OriginY) = saved_; }
  std::tuple<double, double, double, double> saved_;
  QImage image_;
};

TEST_F(RegressionPointsTest, CirclesInTheirFillColour) {
  {
    Canvas canvas(&image_);
    EXPECT_TRUE(PaintRegressionPoints(canvas, {"1", "-2"}, {"1", "3"}));
    EXPECT_FALSE(PaintRegressionPoints(canvas, {"x"}, {"1"}));
  }
  EXPECT_EQ(image_.pixel(120, 80), qRgb(0, 255, 0));
  EXPECT_EQ(image_.pixel(60, 40), qRgb(0, 255, 0));
  bool outlined = false;  // right of the filling
  for (int x = 121; x <= 124; ++x) outlined = outlined || image_.pixel(x, 80) == qRgb(0, 0, 0);
  EXPECT_TRUE(outlined);
  EXPECT_EQ(image_.pixel(100, 100), qRgb(255, 255, 255));
}

TEST_F(RegressionWindowTest, PrintShowsTheTypeTheFunctionAndThePairs) {
  testing_support::MessageRecorder messages;
  TForm37* w = Open();
  const auto preview = [w] {
    ReportDocument doc;
    testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
    w->Item(QStringLiteral("Drucken2"))->trigger();
    delete Form21.data();
    testing_support::DeletePendingWindows();
    return doc;
  };
  // Before a calculation the function line stands alone.
  w->Lb_Regress_Art->setCurrentRow(0);
  ReportDocument doc = preview();
  ASSERT_FALSE(doc.pages.empty());
  EXPECT_EQ(doc.pages[0].Find("QRLabel124")->text, "Regression");
  EXPECT_EQ(doc.pages[0].Find("QRLabel129")->text, "Type of regression: Y = M*X+N    (linear)");
  EXPECT_EQ(doc.pages[0].Find("QRLabel125")->text, "Regression function: ");

  w->RunExample(1, false, w->Item("Beispiel11"));
  doc = preview();
  ASSERT_FALSE(doc.pages.empty());
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Find("QRLabel125")->text, "Regression function: " + w->Lbl_Regress->text());
  EXPECT_EQ(page.Find("QRLabel140")->text, "Number of values: " + w->Lbl_Rechts->text().trimmed());
  EXPECT_EQ(page.Find("QRLabel141")->text, "X-Values");
  EXPECT_EQ(page.Count("QRLabel134"), w->Lb_XWerte->count());
  EXPECT_EQ(page.Find("QRLabel134")->text, " " + w->Lb_XWerte->item(0)->text().trimmed());
  EXPECT_EQ(page.Find("QRLabel135")->text, " " + w->Lb_YWerte->item(0)->text().trimmed());
}

}  // namespace
}  // namespace kv
