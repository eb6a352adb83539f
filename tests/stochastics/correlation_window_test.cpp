#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "stochastics/statistics/correlation_window.h"
#include "stochastics/statistics/measured_value_plots.h"
#include "stochastics/statistics/measured_values_file.h"
#include "stochastics/stochastics_state.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/real_message_box.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

#include "support/ink_columns.h"
#include "support/list_texts.h"
#include "support/system_click.h"

namespace kv {
namespace {

class CorrelationWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterCorrelationWindow();
    RegisterGraphTopicForm(QStringLiteral("TForm304"), Form304);
  }
  void TearDown() override {
    if (Form304) delete Form304.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm304* Open() {
    CreateFormOnce(Form304);
    Form304->show();
    QApplication::setActiveWindow(Form304);
    return Form304.data();
  }
  static void Add(TForm304* w, const QString& x, const QString& y) {
    testing_support::ActivateWindow(w);
    testing_support::TypeIntoField(w->Ed_X, x, w->Ed_Y);
    testing_support::TypeIntoField(w->Ed_Y, y, w->Btn_Uebernehmen);
  }
  static QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
};

TEST_F(CorrelationWindowTest, FirstExampleListsTheValuesAndTheirMeanError) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  w->RunExample(1, false, w->Item("Beispiel1"));
  EXPECT_EQ(w->Lbl_Anz->text(), "12");
  const QStringList values = Lines(w->ListBox1);
  ASSERT_EQ(values.size(), 12);
  EXPECT_EQ(values.first(), " 3.25");
  EXPECT_EQ(values[1], " 3.15789");
  EXPECT_EQ(values.last(), " 3.0303");
  EXPECT_EQ(w->Lbl_Var->text(), "0.01572338378");
  EXPECT_EQ(w->Lbl_Fehler->text(), "Mean error:");
  EXPECT_FALSE(w->Lbl_Var3->isVisible());
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(CorrelationWindowTest, SecondExampleNamesTheProbableRelationAndJoinsItsPairs) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  QStringList shown;
  QString caption;
  bool connect = false;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      shown = CorrelationShown;
      caption = GraphCaption("Graph");
      connect = w->Chb_Linien->isChecked();
    });
    w->RunExample(2, true, w->Item("Beispiel4"));
  }
  EXPECT_EQ(shown.size(), 42);
  EXPECT_EQ(shown.count("1"), 42);
  EXPECT_TRUE(connect);
  EXPECT_EQ(caption, "Correlation between measured values");
  EXPECT_EQ(w->Lbl_Var->text(), "2.393823265");
  EXPECT_EQ(w->Lbl_Var2->text(), "127.6317776");
  EXPECT_EQ(w->Lbl_Var3->text(), "Y/SIN(X)");
  EXPECT_EQ(w->Lbl_Zushang1->text(), "Correlation 1:");
  EXPECT_TRUE(CorrelationXTexts.isEmpty());
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// A pair typed with a key its mask has no place for shows another number: Add refuses it.
TEST_F(CorrelationWindowTest, APairTheMaskChangedIsNotAdded) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  Add(w, "1", "2");
  const QStringList before = Lines(w->Lb_Koord);
  const struct {
    const char *x, *y;
    QString message;
  } cases[] = {{"1E3", "2", "'1E3' does not fit the field x: it takes numbers without an exponent."},
               {"3", "5-1", "'5-1' does not fit the field y: it takes a sign only in front of the number."},
               {"", "2", testing_support::InvalidNumberMessage("x", QString())},
               {"3", "-", testing_support::InvalidNumberMessage("y", "-")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    messages.Clear();
    Add(w, QString::fromLatin1(c.x), QString::fromLatin1(c.y));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], c.message);
    EXPECT_EQ(Lines(w->Lb_Koord), before);
  }
}

TEST_F(CorrelationWindowTest, RefusalsAndGaps) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  int graphs = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++graphs; });
  Add(w, "1", "2");
  QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);  // one pair
  Add(w, "0", "5");
  Add(w, "2", "5");
  struct Case {
    const char *f1, *f2;
    bool two;
    int message;
    const char* probable;
  };
  const Case cases[] = {{"2*X", "", false, 74, ""},
                        {"Y/X", "X+", true, 74, ""},
                        {"Y/X", "Y/X", true, 0, "Y/X"},
                        {"Y/X", "2*Y/X", true, 0, "Y/X"}};
  for (const Case& c : cases) {
    messages.Clear();
    w->Ed_Formel1->setText(QString::fromLatin1(c.f1));
    w->Ed_Formel2->setText(QString::fromLatin1(c.f2));
    w->Chb_Zus2->setChecked(c.two);
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
    if (c.message) {
      EXPECT_EQ(messages.Indices(), QList<int>{c.message}) << c.f1 << " " << c.f2;
      continue;
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(w->Lbl_Var3->text(), c.probable);
    // The pair at x = 0 has no value and is left out of the mean error.
    EXPECT_EQ(w->ListBox1->item(1)->text(), " ----");
    EXPECT_EQ(w->Lbl_Var->text(), "0.125");
    EXPECT_EQ(w->EvaluationFlags().mid(0, 3), (QStringList{"1", "0", "1"}));
  }
  EXPECT_EQ(graphs, 2);
  EXPECT_EQ(messages.Requests().size(), 0);
}

// Small values of the relation keep their significant digits, which five decimals would lose; a value of
// 0 stays 0 (references from exact fractions: 0.001/3 = 0.000333333333, 0.007/7 = 0.001,
// 0.002/0.003 = 0.666666667, 0.003 − 0.003 = 0).
TEST_F(CorrelationWindowTest, SmallValuesKeepTheirDigits) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  Add(w, "3", "0.001");
  Add(w, "7", "0.007");
  Add(w, "0.003", "0.002");
  w->Ed_Formel1->setText(QStringLiteral("Y/X"));
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Lines(w->ListBox1), QStringList({" 0.0003333333333", " 0.001", " 0.66667"}));
  Add(w, "0.003", "0.003");
  w->Ed_Formel1->setText(QStringLiteral("Y-X"));
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Lines(w->ListBox1).last(), " 0");
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// Two relations that both hold exactly (0.3/0.1 = 3 and 0.3 - 3·0.1 = 0 for every pair) differ only by the
// roundings of the read decimals: the relation named probable says it is not certain, and a value that is
// rounding alone is not listed with ten digits. A choice that the roundings cannot turn stays plain.
TEST_F(CorrelationWindowTest, AProbableRelationDecidedByRoundingSaysSo) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  for (const auto& pair : {std::pair{"0.1", "0.3"}, std::pair{"0.2", "0.6"}, std::pair{"0.3", "0.9"}})
    Add(w, QString::fromLatin1(pair.first), QString::fromLatin1(pair.second));
  testing_support::ClickThroughWindow(w->Chb_Zus2);
  ASSERT_TRUE(w->Chb_Zus2->isChecked());
  testing_support::TypeIntoField(w->Ed_Formel1, "Y/X", w->Ed_Formel2);
  testing_support::TypeIntoField(w->Ed_Formel2, "Y-3*X", w->Btn_Berechnen);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Lines(w->ListBox1), QStringList({" 3", " 3", " 3"}));
  for (const QString& line : Lines(w->ListBox2))
    EXPECT_TRUE(line == " 0" || line.endsWith(" (not certain)")) << line.toStdString();
  EXPECT_EQ(w->Lbl_Var3->text(), "Y-3*X (not certain)");
  // 2.001/1, 4.001/2, 6.001/3 spread by 1.2037037E-7 (exact fractions); 2.001 - 2·1 = 0.001 for each pair.
  testing_support::ClickThroughWindow(w->Btn_Alles_Loesch);
  for (const auto& pair : {std::pair{"1", "2.001"}, std::pair{"2", "4.001"}, std::pair{"3", "6.001"}})
    Add(w, QString::fromLatin1(pair.first), QString::fromLatin1(pair.second));
  testing_support::TypeIntoField(w->Ed_Formel2, "Y-2*X", w->Btn_Berechnen);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_Var->text(), "1.203703704E-7");
  EXPECT_EQ(Lines(w->ListBox2), QStringList({" 0.001", " 0.001", " 0.001"}));
  EXPECT_EQ(w->Lbl_Var3->text(), "Y-2*X");
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// Pairs at the edges of the fields' mask (the longest value, negatives, the smallest decimal), typed,
// saved and opened again through the window: the same pairs in both locales.
TEST_F(CorrelationWindowTest, TypedPairsAtTheMasksEdgesOpenAgainAsSaved) {
  testing_support::MessageRecorder messages;
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    TForm304* w = Open();
    const char* const typed[][2] = {{"99999.999", "-9999.999"}, {"0.001", "-0.5"}, {"-1", "12345"}};
    for (const auto& pair : typed)
      Add(w, QString::fromLatin1(pair[0]).replace(u'.', sep), QString::fromLatin1(pair[1]).replace(u'.', sep));
    ASSERT_EQ(w->PairXValues().size(), 3);
    const QStringList x = w->PairXValues(), y = w->PairYValues();
    const QString file = Home(comma ? "Files/comma.mwd" : "Files/point.mwd");
    {
      // Typed pairs can be saved as they stand.
      testing_support::ScopedFileDialogHook dialogs({file});
      ASSERT_TRUE(w->Item("M_Speichern")->isEnabled());
      w->Item("M_Speichern")->trigger();
    }
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    ASSERT_EQ(w->Lb_Koord->count(), 0);
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Item("ffnen1")->trigger();
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
    EXPECT_EQ(w->PairXValues(), x);
    EXPECT_EQ(w->PairYValues(), y);
    // A pair read from a file is listed with six decimals.
    EXPECT_EQ(w->Lb_Koord->item(0)->text(), " 99999" + sep + "999000\t-9999" + sep + "999000");
    EXPECT_EQ(x.first().trimmed(), "99999" + sep + "999");
    delete Form304.data();
  }
}

// A file's value with more digits than a typed one is listed with its digits, not padded with zeros
// after the twelfth (12345678.123456 read 12345678.123500).
TEST_F(CorrelationWindowTest, AFilesLongValuesAreListedWithTheirDigits) {
  TForm304* w = Open();
  QTemporaryDir dir;
  const QString file = dir.filePath("long.mwd");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("12345678.123456 -99999999.999999\r\n");
  f.close();
  ASSERT_TRUE(w->LoadPairsFile(file));
  ASSERT_EQ(w->Lb_Koord->count(), 1);
  EXPECT_EQ(w->Lb_Koord->item(0)->text(), " 12345678.123456\t-99999999.999999");
}

TEST_F(CorrelationWindowTest, PrintPreviewCalculatesFirstAndPrintsOnlyCurrentValues) {
  testing_support::MessageRecorder messages;
  RegisterCorrelationReport();
  TForm304* w = Open();
  const char* pairs[][2] = {{"1", "2"}, {"2", "4"}, {"3", "6.5"}, {"4", "8"}, {"5", "10"}};
  for (const auto& pair : pairs) Add(w, QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
  w->Ed_Formel1->setText(QStringLiteral("Y/X"));
  w->Chb_Zus2->setChecked(false);
  const auto preview = [&] {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Druckvorschau1")->trigger();
    testing_support::DeletePendingWindows();
    return documents;
  };
  const std::vector<ReportDocument> documents = preview();
  ASSERT_EQ(documents.size(), 1u);
  std::map<QString, QStringList> columns;
  for (const PlacedText& t : documents[0].pages[0].texts) columns[t.itemName] << t.text;
  ASSERT_EQ(columns["QRLabel2"].size(), 5);
  EXPECT_EQ(columns["QRLabel2"][2], "  3.000");  // the cell's blank and the pair line's own
  EXPECT_EQ(columns["QRLabel4"][2].trimmed(), "6.500");
  EXPECT_EQ(columns["QRLabel5"][2].trimmed(), "2.16667");
  EXPECT_TRUE(columns["QRLabel10"].isEmpty());
  EXPECT_EQ(columns["QRLabel8"], QStringList({"Y/X"}));
  EXPECT_EQ(documents[0].pages[0].Find("QRLabel1")->text, "Correlation between measured values");

  // A formula that is no relation of X and Y: message 74 and no preview.
  w->Ed_Formel1->setText(QStringLiteral("2*X"));
  messages.Clear();
  EXPECT_TRUE(preview().empty());
  EXPECT_EQ(messages.Indices(), QList<int>{74});
}

TEST_F(CorrelationWindowTest, TheThousandAndFirstPairIsRefused) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  QTemporaryDir dir;
  QFile file(dir.filePath("many.mwd"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int i = 0; i < 1000; ++i) file.write(QByteArray(" ") + QByteArray::number(i % 9 + 1) + " 1 \r\n");
  file.close();
  ASSERT_TRUE(w->LoadPairsFile(file.fileName()));
  Add(w, "1", "1");
  EXPECT_EQ(messages.Indices(), QList<int>{138});
  EXPECT_EQ(w->PairXValues().size(), 1000);
}

// Wide x values from a file (and a typed pair after them) keep every y value in one column: none is
// pushed a tab stop further right.
TEST_F(CorrelationWindowTest, WideXValuesFromAFileKeepTheYValuesInOneColumn) {
  testing_support::MessageRecorder messages;
  TForm304* w = Open();
  QTemporaryDir dir;
  QFile file(dir.filePath("wide.mwd"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(" 1 2 \r\n -123456.25 3 \r\n 12345678.5 -4.5 \r\n 7 8 \r\n");
  file.close();
  ASSERT_TRUE(w->LoadPairsFile(file.fileName()));
  Add(w, "5", "6");
  ASSERT_EQ(w->Lb_Koord->count(), 5);
  QApplication::processEvents();
  QListWidget* list = w->Lb_Koord;
  list->clearSelection();  // the picture is read in black on white
  const QImage picture = list->viewport()->grab().toImage();
  QList<int> yStarts;
  for (int row = 0; row < list->count(); ++row) {
    const QRect line = list->visualItemRect(list->item(row));
    // The columns stand at least one blank apart.
    const QList<int> starts =
        testing_support::InkColumnStarts(picture, QRect(0, line.top(), picture.width(), line.height()), 5);
    ASSERT_EQ(starts.size(), 2) << list->item(row)->text().toStdString();
    yStarts << starts.last();
  }
  for (int x : yStarts) EXPECT_EQ(x, yStarts.first());
  EXPECT_TRUE(messages.Texts().isEmpty());
  // Pairs of the widest values the fields take are shown whole.
  QFile widest(dir.filePath("widest.mwd"));
  ASSERT_TRUE(widest.open(QIODevice::WriteOnly));
  widest.write(" -99999.999 -99999.999 \r\n 1 2 \r\n");
  widest.close();
  ASSERT_TRUE(w->LoadPairsFile(widest.fileName()));
  EXPECT_EQ(testing_support::ListLinesCut(list), QStringList());
}

// Typed pairs are saved like opened ones, and Close, Open and the examples ask before they drop them:
// "Yes" with a cancelled save keeps them and the window, "No" goes on.
TEST_F(CorrelationWindowTest, TypedPairsAreSavedOrGivenUpOnlyWhenTheUserSaysSo) {
  const std::function<void(TForm304*)> leaving[] = {
      [](TForm304* w) { w->Item("Schlieen1")->trigger(); },
      [](TForm304* w) { w->Item("ffnen1")->trigger(); },
      [](TForm304* w) { w->Item("Beispiel1")->trigger(); },
  };
  const QString other = Home("Files/other.mwd");
  ASSERT_TRUE(WriteMeasuredValues(other, {"7"}, {"8"}));
  for (std::size_t n = 0; n < std::size(leaving); ++n) {
    testing_support::MessageRecorder messages(MrYes);
    TForm304* w = Open();
    EXPECT_FALSE(w->Item("M_Speichern")->isEnabled());
    Add(w, "1", "2");
    Add(w, "3", "5");
    EXPECT_TRUE(w->Item("M_Speichern")->isEnabled());
    {
      testing_support::ScopedFileDialogHook cancelled;
      leaving[n](w);
      EXPECT_EQ(cancelled.Requests().size(), 1) << n;  // the save dialog, cancelled
    }
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << n;
    EXPECT_TRUE(w->isVisible()) << n;
    ASSERT_EQ(w->PairXValues().size(), 2) << n;
    EXPECT_EQ(w->PairXValues()[1].trimmed(), "3.000") << n;
    // Saved: the next leaving asks nothing until a pair changes; then it names the file.
    const QString file = Home(QStringLiteral("Files/typed%1.mwd").arg(n));
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Item("M_Speichern")->trigger();
    }
    QStringList x, y;
    ASSERT_TRUE(ReadMeasuredValues(file, x, y)) << n;
    EXPECT_EQ(x.size(), 2) << n;
    Add(w, "4", "6");
    {
      // Escape on the real question about the file keeps the pairs, the file and the window.
      testing_support::RealMessageBoxes boxes;
      boxes.Answer(testing_support::RealMessageBoxes::How::Escape);
      testing_support::ScopedFileDialogHook none;
      leaving[n](w);
      EXPECT_TRUE(none.Requests().isEmpty()) << n;
      ASSERT_EQ(boxes.Texts().size(), 1) << n;
      EXPECT_TRUE(boxes.Texts()[0].contains(file)) << n;
      EXPECT_TRUE(w->isVisible()) << n;
      EXPECT_EQ(w->PairXValues().size(), 3) << n;
    }
    messages.Clear();
    messages.Answer({MrNo});
    {
      testing_support::ScopedFileDialogHook dialogs({other});
      leaving[n](w);
    }
    ASSERT_EQ(messages.Indices(), QList<int>{143}) << n;
    EXPECT_TRUE(messages.Texts()[0].contains(file)) << n;
    ASSERT_TRUE(ReadMeasuredValues(file, x, y)) << n;
    EXPECT_EQ(x.size(), 2) << n;  // "No" leaves the file as it was
    if (n == 0) {
      EXPECT_FALSE(w->isVisible());
    } else if (n == 1) {
      EXPECT_EQ(w->PairXValues().size(), 1);
    } else if (n == 2) {
      EXPECT_EQ(w->PairXValues().size(), 12);
    }
    delete Form304.data();
  }
}

class CorrelationPairsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {ViewXL, ViewXR, ViewYU, ViewYO, ScaleX, ScaleY, OriginX, OriginY};
    ViewXL = ViewYU = -5;
    ViewXR = ViewYO = 5;
    ScaleX = ScaleY = 0.05;
    OriginX = OriginY = 100;
    ScreenOffsetY = 0;
    image_ = QImage(300, 300, QImage::Format_RGB32);
    image_.fill(Qt::white);
    TSectionStyle& style = SectionStyles[kCorrelationSection];
    style.Colours[1] = 255;  // red lines
    style.Styles[1] = 0;
    style.Bold[1] = false;
  }
  void TearDown() override { std::tie(ViewXL, ViewXR, ViewYU, ViewYO, ScaleX, ScaleY, OriginX, OriginY) = saved_; }
  QRgb At(int x, int y) const { return image_.pixel(x, y); }
  std::tuple<double, double, double, double, double, double, double, double> saved_;
  QImage image_;
};

TEST_F(CorrelationPairsTest, HiddenAndOutsidePairsAreStillJoined) {
  {
    Canvas canvas(&image_);
    // (1, 0) shown, (2, 0) hidden, (6, 0) outside the view, (3, 0) shown.
    EXPECT_TRUE(PaintCorrelationPairs(canvas, {"-2", "2", "6", "-4"}, {"0", "0", "0", "2"}, {"1", "0", "1", "1"},
                                      true));
  }
  EXPECT_EQ(At(60, 100), qRgb(0, 0, 255));       // the first pair
  EXPECT_NE(At(140, 100), qRgb(0, 0, 255));      // the hidden pair has no circle
  EXPECT_EQ(At(100, 100), qRgb(255, 255, 255));  // nor the line that ends at it
  EXPECT_EQ(At(180, 100), qRgb(255, 0, 0));      // the outside pair is joined to it
  EXPECT_EQ(At(220, 97), qRgb(255, 255, 255));   // but has no circle
}

}  // namespace
}  // namespace kv
