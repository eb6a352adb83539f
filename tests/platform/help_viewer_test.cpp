/*
 * Drives the help index, the search and the help window against a small set of pages written into
 * a temporary folder. The file-name and ranking tests work on plain values. The others use a
 * fixture that writes three pages, 10, 20 and 1800, and points the process-wide help folder and
 * missing-page handler at itself. Those two settings and the open window outlive a single test, so
 * the fixture saves the settings first and puts them back at the end. Window tests open help
 * through the public functions, then fetch the window with HelpWindow() and act on its widgets
 * with simulated clicks and keys.
 */
#include "platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>
#include <iterator>

#include "support/key_events.h"
#include "support/message_recorder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

// Builds a UTF-8 page. A null title or keyword string leaves its tag out altogether, while an
// empty one writes the tag with nothing in it, so QString() and "" give different pages.
QByteArray Page(const QString& title, const QString& keywords, const QString& body) {
  QString html = "<html><head><meta charset=\"utf-8\">";
  if (!title.isNull()) html += "<title>" + title + "</title>";
  if (!keywords.isNull()) html += "<meta name=\"keywords\" content=\"" + keywords + "\">";
  return (html + "</head><body>" + body + "</body></html>").toUtf8();
}

HelpPage Entry(int context, const QString& title, const QStringList& keywords, const QString& text) {
  HelpPage page;
  page.context = context;
  page.title = title;
  page.keywords = keywords;
  page.text = text;
  return page;
}

// Reduces pages to their context numbers in the same order, so one comparison checks both which
// pages came back and how they were sorted.
QList<int> Contexts(const QList<HelpPage>& pages) {
  QList<int> contexts;
  for (const HelpPage& page : pages) contexts << page.context;
  return contexts;
}

// Carries out waiting deleteLater() calls. The test body doesn't return to an event loop that
// would do it, so a window closed that way would otherwise still exist at the next check.
void DeletePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Put("1800.htm",
        Page("Contents", "contents", "<p>Start <a href=\"10.htm\">Ten</a> <a href=\"77.htm\">Gone</a></p>"));
    Put("10.htm", Page("Page ten", "decimal, tenth", "<p>About ten. <a href=\"20.htm\">Next</a></p>"));
    Put("20.htm", Page("Page twenty", "score", "<p>Twenty things.</p>"));
    // The old folder has to be read before it is replaced, and TearDown needs it.
    oldFolder_ = HelpFolder();
    SetHelpFolder(dir_.path());
    // The lambda holds this fixture's address, so the handler must be taken out again before the
    // fixture is destroyed.
    oldHandler_ = SetMissingHelpPageHandler([this](int context) { missing_ << context; });
  }
  void TearDown() override {
    // Closes whatever window the test left open, so that the next test starts with none.
    if (HelpViewer* help = HelpWindow()) delete help;
    SetMissingHelpPageHandler(oldHandler_);
    SetHelpFolder(oldFolder_);
  }
  // Writes or replaces a page in the temporary folder. The bytes are on disk when it returns,
  // because the QFile closes as it goes out of scope. A failed ASSERT here leaves only Put, not
  // the calling test.
  void Put(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // Clicks the first link to `href` in the shown page, as the user would.
  void ClickLink(HelpViewer* help, const QString& href) {
    // Walks the text fragments until one carries the wanted anchor. No scrolling is done, so the
    // link must already be in the visible part of the page.
    QTextBrowser* browser = help->Browser();
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().anchorHref() != href) continue;
        QTextCursor cursor(browser->document());
        // Aims at the middle of the link's text: for "Ten", length 3, the cursor goes one
        // character in. cursorRect then gives viewport coordinates, which is why the click goes to
        // the viewport and not to the browser itself.
        cursor.setPosition(fragment.position() + fragment.length() / 2);
        const QPoint point = browser->cursorRect(cursor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
        // Leaves at once, since the click may have loaded another page and the block and fragment
        // iterators would then refer to replaced text.
        return;
      }
    }
    // FAIL returns from this helper only. Callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    FAIL() << "no link to " << href.toStdString();
  }

  QTemporaryDir dir_;
  // Contexts passed to the missing-page handler, in the order of the calls.
  QList<int> missing_;
  QString oldFolder_;
  MissingHelpPageHandler oldHandler_;
};

// Zero stands for "not a help page". The extension may be in either case, but the name must be a
// plain number: a leading zero, a sign or a space rules it out, and so do the ten digits of
// 1234567890, although that value fits an int.
TEST(HelpFiles, ContextsOfFileNames) {
  const struct {
    const char* name;
    int context;
  } cases[] = {
      {"1800.htm", 1800}, {"1.htm", 1},     {"30083.HTM", 30083},  {"0.htm", 0},
      {"01800.htm", 0},   {"1800.html", 0}, {"1800.htm~", 0},      {"-5.htm", 0},
      {"abc.htm", 0},     {".htm", 0},      {"1234567890.htm", 0}, {"12 3.htm", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpContextOfFile(c.name), c.context) << c.name;
  // A folder with or without a trailing slash gives the same single separator. Context 0 or an
  // empty folder gives no path.
  EXPECT_EQ(HelpPageFile("/h/Help/", 1800), "/h/Help/1800.htm");
  EXPECT_EQ(HelpPageFile("/h/Help", 7), "/h/Help/7.htm");
  EXPECT_TRUE(HelpPageFile("/h/Help", 0).isEmpty());
  EXPECT_TRUE(HelpPageFile("", 1800).isEmpty());
}

TEST_F(HelpViewerTest, IndexReadsTitlesAndKeywordsAndSkipsOtherFiles) {
  // Without a title tag the page is called after its number. Keywords are split at commas only,
  // trimmed, and dropped when empty, so "beta gamma" stays one keyword.
  Put("5.htm", Page(QString(), "alpha,  beta gamma ,,", "<p>x</p>"));
  Put("6.htm", QByteArray("<title>Caf\xe9 &amp; more</title><body>Cr\xe8me</body>"));  // Windows-1252
  Put("notes.htm", Page("Not a page", "", ""));
  Put("7.txt", "plain");
  // A folder with a valid page name must not be indexed either.
  QDir(dir_.path()).mkdir("8.htm");

  const QList<HelpPage> pages = ReadHelpIndex(dir_.path());
  ASSERT_EQ(Contexts(pages), (QList<int>{5, 6, 10, 20, 1800}));
  EXPECT_EQ(pages[0].title, "Help page 5");
  EXPECT_EQ(pages[0].keywords, (QStringList{"alpha", "beta gamma"}));
  EXPECT_EQ(pages[1].title, QString::fromUtf8("Caf\xc3\xa9 & more"));
  EXPECT_TRUE(pages[1].text.contains(QString::fromUtf8("Cr\xc3\xa8me")));
  EXPECT_EQ(pages[2].keywords, (QStringList{"decimal", "tenth"}));
  EXPECT_TRUE(ReadHelpIndex(dir_.path() + "/missing").isEmpty());
  EXPECT_TRUE(ReadHelpIndex("").isEmpty());
}

// Block tags such as br and p separate words while b does not, so "d<b>e</b>f" reads "def".
// Unknown or unfinished entities and a "<" before a space stay as text. Several keyword tags add
// up, whatever the order of their attributes. A ">" inside quotes does not end a tag, an unclosed
// title or quote runs to the end of the page, and a blank first title gives the numbered name even
// if a second title follows.
TEST_F(HelpViewerTest, IndexReadsTitlesKeywordsAndTextOfAnyMarkup) {
  const struct {
    const char* page;
    const char* title;
    QStringList keywords;
    const char* text;
  } cases[] = {
      {"<title>A &lt;b&gt; &#228;&#xE4;&auml; &amp;&nbsp;B</title>", "A <b> \xc3\xa4\xc3\xa4\xc3\xa4 & B", {}, ""},
      {"<title>T <i>x</i></title><!-- <p>hidden</p> --><script>var s = \"</b>\";</script>"
       "<STYLE>p { }</STYLE><p>shown</p>",
       "T x", {}, "shown"},
      {"<title>T</title><body>a<br>b<p>c</p>d<b>e</b>f&foo; &amp &#0; a < b</body>", "T", {},
       "a b c def&foo; &amp &#0; a < b"},
      {"<META NAME='Keywords' CONTENT='x &amp; y, <b>z</b>'><meta name=author content=\"me, you\">"
       "<meta content=\"late, order\" name=\"keywords\">",
       "Help page 103", {"x & y", "z", "late", "order"}, ""},
      {"<title>Open and <a title=\"1>2\">link</a>", "Help page 104", {}, "Open and link"},
      {"<title>  </title><p title='<title>x</title>'>Body</p><title>Second</title>", "Help page 105", {},
       "Body"},
      {"<meta name=\"keywords\" content=\"unclosed, <title>in</title>", "Help page 106", {"unclosed", "in"}, ""},
  };
  for (int k = 0; k < int(std::size(cases)); ++k) Put(QStringLiteral("%1.htm").arg(100 + k), cases[k].page);
  const QList<HelpPage> pages = ReadHelpIndex(dir_.path());
  ASSERT_EQ(pages.size(), 3 + int(std::size(cases)));
  for (int k = 0; k < int(std::size(cases)); ++k) {
    SCOPED_TRACE(cases[k].page);
    // The index is sorted by context: pages 10 and 20 come before 100, and 1800 comes last, so
    // case k sits at position 2 + k.
    const HelpPage& page = pages[2 + k];
    ASSERT_EQ(page.context, 100 + k);
    EXPECT_EQ(page.title, QString::fromUtf8(cases[k].title));
    EXPECT_EQ(page.keywords, cases[k].keywords);
    EXPECT_EQ(page.text, QString::fromUtf8(cases[k].text));
  }
}

TEST_F(HelpViewerTest, DeeplyNestedPageIsIndexedAtOnce) {
  constexpr int kDepth = 18666;
  QByteArray body;
  for (int k = 0; k < kDepth; ++k) body += "<b>level ";
  for (int k = 0; k < kDepth; ++k) body += "</b>";
  Put("30.htm", Page("Nested page", "nesting, bold", body));
  // Each level adds 9 bytes of opening tag and text and 4 of closing tag, so 18666 levels make
  // 242658 bytes.
  ASSERT_GT(QFileInfo(dir_.filePath("30.htm")).size(), 224000);
  QElapsedTimer clock;
  clock.start();
  // The measured time covers opening the window, indexing the folder and running the query.
  OpenHelpSearch("nest", nullptr);
  // Reading it as a rich text document took most of a minute.
  EXPECT_LT(clock.elapsed(), 10000);
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_EQ(help->SearchResults()->count(), 1);
  EXPECT_EQ(help->SearchResults()->item(0)->text(), "Nested page");
  ASSERT_EQ(help->ContentsList()->count(), 4);
  EXPECT_EQ(help->ContentsList()->item(0)->text(), "Page ten");
  // The list follows the context numbers 10, 20, 30, 1800, not the titles.
  EXPECT_EQ(help->ContentsList()->item(2)->text(), "Nested page");
  const QList<HelpPage> pages = ReadHelpIndex(dir_.path());
  ASSERT_EQ(pages.size(), 4);
  EXPECT_EQ(pages[2].text.count(QStringLiteral("level")), kDepth);
}

// A keyword starting with the query ranks first, a title match next, a match elsewhere last, and
// equal ranks are sorted by title. "ewton" still finds page 4, whose text lacks it, because its
// keyword "Newton" contains it. With "print paper" neither page gains from its keywords: 1 and 2
// tie, and "Paint program" sorts before "Printer setup".
TEST(HelpSearch, RanksKeywordThenTitleThenText) {
  const QList<HelpPage> pages = {
      Entry(1, "Printer setup", {"printer", "paper"}, "Choose the paper."),
      Entry(2, "Paint program", {"paint"}, "Draw pictures and print them on paper."),
      Entry(3, "Papers and more", {"misc"}, "Nothing."),
      Entry(4, "Zeros", {"zeros", "Newton"}, "The printer is not needed here."),
  };
  const struct {
    const char* query;
    QList<int> expected;
  } cases[] = {
      {"pap", {1, 3, 2}},  // keyword prefix first, then title, then text
      {"paper", {1, 3, 2}},
      {"PRINT", {1, 2, 4}},          // case ignored; "print" is in 2's and 4's text
      {"newton", {4}},               // keyword, not text
      {"  print   paper ", {2, 1}},  // every word somewhere on the page; ties by title
      {"ewton", {4}},                // inside a word: only as text
      {"xyz", {}},
      {"", {2, 3, 1, 4}},  // every page, by title
  };
  for (const auto& c : cases) EXPECT_EQ(Contexts(SearchHelpPages(pages, c.query)), c.expected) << c.query;
}

TEST_F(HelpViewerTest, OpensThePageOfAContext) {
  ASSERT_TRUE(OpenHelpContext(10, nullptr));
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentContext(), 10);
  EXPECT_EQ(help->CurrentTitle(), "Page ten");
  EXPECT_EQ(help->windowTitle(), "Kalvenor Help - Page ten");
  EXPECT_TRUE(help->Browser()->toPlainText().contains("About ten."));
  EXPECT_TRUE(missing_.isEmpty());

  // The open window is reused for the next context.
  ASSERT_TRUE(OpenHelpContext(20, nullptr));
  EXPECT_EQ(HelpWindow(), help);
  EXPECT_EQ(help->CurrentContext(), 20);
}

// Context numbers that can't name a page, 0 and -3, reach the handler unchanged, just like the
// absent page 77.
TEST_F(HelpViewerTest, AContextWithoutAPageGoesToTheHandlerAndOpensNothing) {
  for (int context : {77, 0, -3}) EXPECT_FALSE(OpenHelpContext(context, nullptr));
  EXPECT_EQ(missing_, (QList<int>{77, 0, -3}));
  EXPECT_EQ(HelpWindow(), nullptr);

  // Without a handler a short message says so.
  testing_support::MessageRecorder recorder;
  // TearDown still restores the handler from before SetUp, so clearing it here does not affect
  // later tests.
  SetMissingHelpPageHandler(nullptr);
  EXPECT_FALSE(OpenHelpContext(77, nullptr));
  EXPECT_EQ(recorder.Requests().size(), 1);
}

TEST_F(HelpViewerTest, LinksBackForwardAndContents) {
  ASSERT_TRUE(OpenHelpContext(1800, nullptr));
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->BackButton()->isEnabled());

  ASSERT_NO_FATAL_FAILURE(ClickLink(help, "10.htm"));
  EXPECT_EQ(help->CurrentContext(), 10);
  ASSERT_NO_FATAL_FAILURE(ClickLink(help, "20.htm"));
  EXPECT_EQ(help->CurrentContext(), 20);

  ASSERT_TRUE(help->BackButton()->isEnabled());
  // The history is 1800, 10, 20. Two steps back reach its start, which disables the button, and
  // one step forward returns to 10.
  QTest::mouseClick(help->BackButton(), Qt::LeftButton);
  QTest::mouseClick(help->BackButton(), Qt::LeftButton);
  EXPECT_EQ(help->CurrentContext(), 1800);
  EXPECT_FALSE(help->BackButton()->isEnabled());
  ASSERT_TRUE(help->ForwardButton()->isEnabled());
  QTest::mouseClick(help->ForwardButton(), Qt::LeftButton);
  EXPECT_EQ(help->CurrentContext(), 10);

  // Going to the contents page is also needed for the next step, as only page 1800 has the link to
  // 77.
  QTest::mouseClick(help->ContentsButton(), Qt::LeftButton);
  EXPECT_EQ(help->CurrentContext(), 1800);
  EXPECT_EQ(help->windowTitle(), "Kalvenor Help - Contents");

  // A link to a page that does not exist keeps the page and asks the handler.
  ASSERT_NO_FATAL_FAILURE(ClickLink(help, "77.htm"));
  EXPECT_EQ(help->CurrentContext(), 1800);
  EXPECT_EQ(missing_, QList<int>{77});
}

TEST_F(HelpViewerTest, SearchStartsEmptyAndOpensWhatIsTyped) {
  OpenHelpSearch(QString(), nullptr);
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  // Tab 1 holds the search. An empty query lists all three pages.
  EXPECT_EQ(help->SidePanel()->currentIndex(), 1);
  EXPECT_TRUE(help->SearchEdit()->text().isEmpty());
  EXPECT_EQ(help->SearchResults()->count(), 3);
  EXPECT_EQ(help->CurrentContext(), 1800);  // the contents page behind the search

  QTest::keyClicks(help->SearchEdit(), "tenth");
  ASSERT_EQ(help->SearchResults()->count(), 1);
  EXPECT_EQ(help->SearchResults()->item(0)->text(), "Page ten");
  QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
  EXPECT_EQ(help->CurrentContext(), 10);

  // keyClicks adds to the text already there, so "tenth" has to go first.
  help->SearchEdit()->clear();
  QTest::keyClicks(help->SearchEdit(), "nothing like this");
  EXPECT_EQ(help->SearchResults()->count(), 0);
  // With no result to open, Return leaves page 10 showing.
  QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
  EXPECT_EQ(help->CurrentContext(), 10);
}

TEST_F(HelpViewerTest, ContentsListOpensItsPage) {
  ASSERT_TRUE(OpenHelpContext(1800, nullptr));
  HelpViewer* help = HelpWindow();
  QListWidget* list = help->ContentsList();
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), "Page twenty");
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(help->CurrentContext(), 20);
}

// The contents list is as wide as its longest title within reason; a longer one ends in "…" and shows
// whole as its tooltip.
TEST_F(HelpViewerTest, ContentsListShowsItsTitlesWhole) {
  const QString longTitle = "Conic sections with midpoint formula - Straight line (with mouse)";
  const QString tooLong = longTitle + " and a title that goes on far beyond any panel";
  Put("30.htm", Page(longTitle, "long", "<p>Long.</p>"));
  Put("40.htm", Page(tooLong, "longer", "<p>Longer.</p>"));
  ASSERT_TRUE(OpenHelpContext(1800, nullptr));
  HelpViewer* help = HelpWindow();
  QListWidget* list = help->ContentsList();
  ASSERT_EQ(list->count(), 5);
  const QFontMetrics metrics(list->font());
  QListWidgetItem* whole = list->findItems(longTitle, Qt::MatchExactly).value(0);
  QListWidgetItem* cut = list->findItems(tooLong, Qt::MatchExactly).value(0);
  // value(0) is null when nothing matches. Finding the cut item by its full title also shows that
  // the item keeps the whole text and is shortened only when painted.
  ASSERT_TRUE(whole && cut);
  // Qt's item drawing leaves this margin on both sides of the text, hence twice the value in the
  // width check below.
  const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  EXPECT_GE(list->visualItemRect(whole).width(), metrics.horizontalAdvance(longTitle) + 2 * textMargin);
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  // The panel may grow for long titles, but neither the window nor the room left for the page may
  // suffer from it.
  EXPECT_LT(help->width(), 1000);
  EXPECT_GE(help->Browser()->width(), 500);
  EXPECT_EQ(cut->toolTip(), tooLong);
}

// An application-modal dialog blocks input to windows that are not its descendants. Help opened
// over one must therefore have it as transient parent, or it could not be used.
TEST_F(HelpViewerTest, OpensAboveTheModalWindowInFront) {
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  ASSERT_TRUE(OpenHelpContext(10, nullptr));
  ASSERT_NE(HelpWindow()->windowHandle(), nullptr);
  EXPECT_EQ(HelpWindow()->windowHandle()->transientParent(), dialog.windowHandle());
}

TEST_F(HelpViewerTest, EscapeClosesTheWindow) {
  ASSERT_TRUE(OpenHelpContext(10, nullptr));
  ASSERT_NE(HelpWindow(), nullptr);
  testing_support::PressHeldEscape(HelpWindow());
  // Run before the check so that a window merely scheduled for deletion would be noticed: this
  // first Escape must leave it open, and only the ordinary key press after it closes it.
  DeletePending();
  ASSERT_NE(HelpWindow(), nullptr);
  QTest::keyClick(HelpWindow(), Qt::Key_Escape);
  DeletePending();
  EXPECT_EQ(HelpWindow(), nullptr);
}

}  // namespace
}  // namespace kv
