// Exact binomial coefficients and the window "Binomial coefficients", driven as the user does.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetricsF>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <optional>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "stochastics/extras/binomial_coefficients_window.h"
#include "stochastics/extras/binomial_table.h"
#include "stochastics/extras_window_fixture.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Row and single value come from separate functions, so agreement at both ends, at a third and in
// the middle checks them against each other. For n = 0 all four probes fall on index 0, the row's
// only entry.
TEST(BinomialTableTest, RowMatchesTheSeparateValues) {
  for (unsigned long n : {0ul, 1ul, 2ul, 20ul, 999ul}) {
    const std::vector<mpz_class> row = BinomialRow(n);
    ASSERT_EQ(row.size(), n + 1);
    for (unsigned long k : {0ul, n / 3, n / 2, n}) EXPECT_EQ(row[k], BinomialValue(n, k)) << n << " " << k;
  }
  EXPECT_EQ(BinomialValue(20, 7), 77520);
  EXPECT_EQ(BinomialValue(999, 500).get_str().size(), 300u);
  // The table leaves out k = 0 and k = n, both of value 1, and counts k downwards. That makes n -
  // 1 lines: four for n = 5 and none for n = 1.
  EXPECT_EQ(BinomialTableLines(5), QStringList({"k = 4\t5", "k = 3\t10", "k = 2\t10", "k = 1\t5"}));
  EXPECT_TRUE(BinomialTableLines(0).isEmpty());
  EXPECT_TRUE(BinomialTableLines(1).isEmpty());
}

class BinomialWindowTest : public ExtrasWindowTest<TForm338> {
 protected:
  BinomialWindowTest() : ExtrasWindowTest(Form338, RegisterBinomialCoefficientsReport) {}
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < w->ListBox1->count(); ++i) lines << w->ListBox1->item(i)->text();
    return lines;
  }
};

TEST_F(BinomialWindowTest, TypedTableAndSeparateValues) {
  Type(w->Ed_n, "5");
  QTest::mouseClick(w->Btn_Tabelle, Qt::LeftButton);
  EXPECT_EQ(Lines(), QStringList({"k = 4\t5", "k = 3\t10", "k = 2\t10", "k = 1\t5"}));

  struct Case {
    const char* n;
    const char* k;
    QList<int> messages;
    QString label;
    int memoDigits;  // 0: the memo stays hidden
  };
  // k = 0 is accepted for a single value, while k = n is refused with message 232 and leaves the
  // label empty. The 300 digits for n = 999 go to the memo instead of the label.
  const Case cases[] = {
      {"20", "7", {}, QStringLiteral("77520"), 0},
      {"20", "0", {}, QStringLiteral("1"), 0},
      {"7", "7", {232}, QString(), 0},
      {"999", "500", {}, QString(), 300},
  };
  for (const Case& c : cases) {
    testing_support::MessageRecorder messages;
    Type(w->Ed_N_Einzel, c.n);
    Type(w->Ed_K, c.k);
    QTest::mouseClick(w->Btn_Einzelwert, Qt::LeftButton);
    EXPECT_EQ(messages.Indices(), c.messages) << c.n << " " << c.k;
    EXPECT_EQ(w->Lbl_Erg->text(), c.label) << c.n << " " << c.k;
    EXPECT_EQ(w->Memo1->isVisible(), c.memoDigits > 0);
    if (c.memoDigits > 0) {
      EXPECT_EQ(w->Memo1->toPlainText().size(), c.memoDigits);
    }
  }
  // The table stays as it was.
  EXPECT_EQ(Lines().size(), 4);
}

// A point or a digit beyond the places is no n or k: the field keeps it, the message names it.
TEST_F(BinomialWindowTest, TypedTextsTheFieldsCannotHoldAreRefusedByName) {
  // Each case pairs the field that gets the faulty text with the button that reads it, through
  // pointers to members, so one loop serves both parts of the window.
  const struct {
    MaskEdit* TForm338::*field;
    QPushButton* TForm338::*button;
    const char* typed;
  } cases[] = {{&TForm338::Ed_n, &TForm338::Btn_Tabelle, "5.2"},
               {&TForm338::Ed_N_Einzel, &TForm338::Btn_Einzelwert, "5.2"},
               {&TForm338::Ed_K, &TForm338::Btn_Einzelwert, "1.5"},
               {&TForm338::Ed_n, &TForm338::Btn_Tabelle, "-3"}};
  for (const auto& c : cases) {
    w->ListBox1->clear();
    w->Lbl_Erg->clear();
    // All three fields first get valid numbers, so a refusal can only come from the text typed
    // over one of them.
    Type(w->Ed_n, "5");
    Type(w->Ed_N_Einzel, "20");
    Type(w->Ed_K, "7");
    MaskEdit* field = w->*c.field;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromLatin1(c.typed));
    testing_support::MessageRecorder messages;
    QTest::mouseClick(w->*c.button, Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1) << c.typed;
    const QString message = messages.Texts().first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("'%1' does not fit the field ").arg(c.typed))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QString::fromLatin1(c.typed[0] == '-' ? ": it takes numbers without a sign."
                                                                        : ": it takes whole numbers only.")))
        << message.toStdString();
    // List and label were emptied above, so anything in them would show that the refused entry was
    // still computed.
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->Lbl_Erg->text(), QString());
    EXPECT_EQ(field->Text(), QString::fromLatin1(c.typed));
  }
}

// The table's horizontal scroll bar stands only where a row is wider than the list: not for the empty
// list nor for short rows, but for the rows of n = 999 with their 300-digit coefficients.
TEST_F(BinomialWindowTest, HorizontalScrollBarOnlyForRowsWiderThanTheList) {
  // Works off pending events first, since showing or hiding a scroll bar may still wait for a
  // layout.
  const auto scrollBarShown = [this] {
    QCoreApplication::processEvents();
    return w->ListBox1->horizontalScrollBar()->isVisible();
  };
  EXPECT_FALSE(scrollBarShown());
  Type(w->Ed_n, "5");
  ClickThroughWindow(w->Btn_Tabelle);
  ASSERT_EQ(Lines().size(), 4);
  EXPECT_FALSE(scrollBarShown());
  Type(w->Ed_n, "999");
  ClickThroughWindow(w->Btn_Tabelle);
  ASSERT_EQ(Lines().size(), 998);
  EXPECT_TRUE(scrollBarShown());
}

TEST_F(BinomialWindowTest, ExampleTableAndItsPrint) {
  w->Item("Beispiell11")->trigger();
  ASSERT_EQ(Lines().size(), 79);
  // With n = 80 the list starts at k = 79, so index 39 holds k = 79 - 39 = 40, the middle and
  // largest coefficient.
  EXPECT_EQ(Lines()[39], "k = 40\t107507208733336176461620");
  EXPECT_EQ(Lines().first(), "k = 79\t80");

  std::vector<ReportDocument> documents;
  {
    // The hook receives the report when the print item opens its preview, and runs it into a
    // document for inspection. It lives only in this block, and the windows waiting for deletion
    // are removed while it still exists.
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  QStringList first, second;
  for (const ReportPage& page : documents[0].pages)
    for (const PlacedText& t : page.texts) {
      if (t.itemName == "QRLabel2") first << t.text;
      if (t.itemName == "QRLabel4") second << t.text;
    }
  ASSERT_EQ(first.size(), 79);
  EXPECT_EQ(first[39], " k = 40");
  EXPECT_EQ(second[39], " 107507208733336176461620");
  EXPECT_EQ(documents[0].pages[0].Find("QRLabel1")->text, "Binomial coefficients");
  EXPECT_EQ(documents[0].pages[0].Find("QRLabel31")->text.trimmed(), "n = 80");

  // The second example is a single value, C(20, 7) = 77520, and must empty the table left by the
  // first.
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_EQ(w->Lbl_Erg->text(), "77520");
}

TEST_F(BinomialWindowTest, EveryDigitOfALongCoefficientIsPrintedInsideThePage) {
  Type(w->Ed_n, "999");
  ClickThroughWindow(w->Btn_Tabelle);
  ASSERT_EQ(Lines().size(), 998);

  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  const ReportDocument& doc = documents[0];
  const int left = MmToReportPixels(doc.setup.marginsMm.left());
  const int right = left + doc.setup.BandWidth();
  QStringList printed;  // "k = …" and its value, gathered from the value's rows
  int cut = 0, overlapping = 0;
  for (const ReportPage& page : doc.pages) {
    // Starts empty on each page, so a page's first value is not compared with the last one of the
    // page before.
    QRect above;
    for (const PlacedText& t : page.texts) {
      if (t.bandName != "QRBand2") continue;
      // Measured in a box of a million units each way, the text takes its full unwrapped width,
      // which reveals digits that the label's own rectangle would cut off.
      const QRectF natural =
          QFontMetricsF(t.font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, t.text);
      // right is the first pixel column behind the band, whereas QRect::right() is the last column
      // inside the rectangle, so a label ending at right - 1 still fits.
      if (t.rect.left() + std::ceil(natural.width()) > right || t.rect.right() >= right) ++cut;
      if (t.itemName == "QRLabel4") {
        if (above.intersects(t.rect)) ++overlapping;
        above = t.rect;
      }
      // A row with a name opens a new entry, and rows whose name is blank continue the value
      // above. This needs the name to come before its value in the page's texts.
      if (t.itemName == "QRLabel2" && !t.text.trimmed().isEmpty()) printed << t.text.trimmed() + u'\t';
      if (t.itemName == "QRLabel4" && !printed.isEmpty()) printed.last() += t.text.trimmed();
    }
  }
  EXPECT_EQ(cut, 0);
  EXPECT_EQ(overlapping, 0);
  EXPECT_EQ(printed, BinomialTableLines(999));
  ASSERT_GE(doc.pages.size(), 15u);
  EXPECT_EQ(doc.pages[0].Find("QRLabel4")->text, " 999");
}

TEST_F(BinomialWindowTest, F1OpensItsHelpPage) {
  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  // Sent to the window handle, the key passes through the application's normal event delivery
  // instead of being handed straight to one widget.
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kBinomialCoefficientsHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Binomial coefficients");
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
