// The frame of the plane figure and analysis topic windows, on a small window of its own.
#include "frames/topic_window_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Checks the shared frame of the topic windows on a sample window with four masked fields, a
// colour swatch, a help picture and the usual menus. The fixture's opener creates, adopts,
// initialises, shows and activates the window in that order; the tests then use clicks, keys and
// menu items and compare what the window, the status sink and the message recorder have noted.
// Style sections, the decimal setting and the status sink are global, so the fixture saves the
// tables and the old sink and puts them back after each test.
constexpr int kSampleSection = 20;  // the section of "U71" in Col.ini
// Print preview stays disabled for this mode until the print menu test registers a row for it.
constexpr int kSamplePrintMode = 250;

// The status moments are a parameter so that one test can compare windows that write their text at
// creation, at painting or at activation.
TopicWindowRow SampleRow(quint8 statusMoments) {
  TopicWindowRow row;
  row.windowClass = QStringLiteral("TFormSample");
  row.objectName = QStringLiteral("FormSample");
  row.caption = QStringLiteral("Sample figure");
  row.statusText = QStringLiteral(" Sample figure");
  row.statusMoments = statusMoments;
  row.styleSection = kSampleSection;
  row.helpContext = 2720;
  row.printMode = kSamplePrintMode;
  row.closeCaption = QStringLiteral("Cl&ose");
  // Must equal the object name of the swatch label in SampleWindow, which is how the row refers to
  // it.
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

// Three number fields A, B, C (Tags 1 to 3) that Enter walks round, and a hidden one (Tag 9).
class SampleWindow : public TopicWindowFrame {
 public:
  explicit SampleWindow(quint8 statusMoments) : TopicWindowFrame(SampleRow(statusMoments)) {
    auto* box = new QGroupBox(this);
    auto* fields = new QVBoxLayout(box);
    for (const char* name : {"Ed_A", "Ed_B", "Ed_C", "Ed_D"}) {
      auto* field = new MaskEdit(box);
      field->setObjectName(QString::fromLatin1(name));
      fields->addWidget(field);
      edits << field;
    }
    // Gives the tags 1, 2, 3 and 9 to the fields A to D; the counting test selects by them.
    for (int i = 0; i < 4; ++i) SetFieldTag(edits[i], i < 3 ? i + 1 : 9);
    edits[3]->hide();
    swatch = new QLabel(box);
    swatch->setObjectName(QStringLiteral("Image1"));
    // The creation test reads the pixel at (20, 7), which has to lie inside this size.
    swatch->setFixedSize(50, 16);
    fields->addWidget(swatch);
    help = NewHelpPicture(box, QStringLiteral("Image4"));
    fields->addWidget(help);
    Root()->addWidget(box);
    Root()->addWidget(Btn_Fertig);
    NumberFieldRow row;
    row.fields = {edits[0], edits[1], edits[2], edits[3]};
    // Written with a comma; with DecimalComma off the field ends up with a point, as the creation
    // test checks.
    row.mask = QStringLiteral("#99,9;1; ");
    row.leave = [this](MaskEdit* field) { left << field->objectName(); };
    // Only the last visible field names its successor, C back to A, which skips the hidden D. Null
    // leaves the choice to the frame's own order.
    row.next = [this](MaskEdit* field) -> QWidget* { return field == edits[2] ? edits[0] : nullptr; };
    AddNumberFields(std::move(row));
    AddCloseItem();
    AddExamplesII();
    AddPrintMenu();
    AddHelpItem();
  }

  bool busy = false;
  int startStates = 0;
  QList<MaskEdit*> edits;
  QLabel* swatch = nullptr;
  QToolButton* help = nullptr;
  QStringList left;

 protected:
  void StartState() override { ++startStates; }
  // Lets a test hold the window open against Escape by setting busy.
  bool EscapeCloses() const override { return !busy; }
};

QPointer<SampleWindow> Sample;

class TopicWindowFrameTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    tables_ = SaveTables();
    // The sink captures the fixture, so TearDown has to put the old one back before the fixture is
    // destroyed.
    oldSink_ = SetStatusPanelSink([this](const QString& text) { status_ << text; });
  }
  // The windows are deleted while the test's sink and tables are still in place; only then are the
  // old ones put back. A window closed by its test has left a null pointer, so nothing is deleted
  // twice.
  void TearDown() override {
    if (Sample) delete Sample.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    SetStatusPanelSink(oldSink_);
    RestoreTables(tables_);
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Initialises the window before showing it. The result is valid only until the window closes;
  // after that only the global pointer, which turns null, may be asked.
  SampleWindow* Open(quint8 statusMoments = kStatusAtPaint) {
    Sample = new SampleWindow(statusMoments);
    AdoptNewForm(Sample);
    Sample->FormCreate();
    Sample->show();
    QApplication::setActiveWindow(Sample);
    return Sample.data();
  }
  // Carries out pending deletions before it looks at the pointer; a closed window may still be
  // waiting for its deletion.
  static bool Closed() {
    testing_support::DeletePendingWindows();
    return Sample.isNull();
  }

  TableSnapshot tables_;
  StatusPanelSink oldSink_;
  QStringList status_;
  testing_support::MessageRecorder messages_;
};

TEST_F(TopicWindowFrameTest, CreationRunsItsStepsInOrder) {
  // Set before the window opens, because the swatch is painted from the section at creation. The
  // lowest byte is red, so 0x0000FF must show as Qt::red.
  SectionStyles[kSampleSection].Colours[1] = 0x0000FF;
  SampleWindow* w = Open();
  EXPECT_EQ(ActiveSection, kSampleSection);
  EXPECT_EQ(w->startStates, 1);
  for (MaskEdit* field : w->edits) EXPECT_EQ(field->EditMask(), "#99.9;1; ") << "the mask follows the locale";
  const QImage swatch = w->swatch->pixmap().toImage();
  ASSERT_FALSE(swatch.isNull());
  EXPECT_EQ(swatch.pixelColor(20, 7), QColor(Qt::red));
  // The section was saved at creation: an example's restore brings back what it held then.
  SectionStyles[kSampleSection].Colours[1] = 0;
  RestoreSectionStyles();
  EXPECT_EQ(SectionStyles[kSampleSection].Colours[1], 0x0000FFu);
}

TEST_F(TopicWindowFrameTest, EscapeInAFieldClosesUnlessTheWindowIsBusy) {
  SampleWindow* w = Open();
  ClickThroughWindow(w->edits[1]);
  ASSERT_TRUE(w->edits[1]->hasFocus());
  w->busy = true;
  // Sent to the native window rather than to the field, so the key takes the normal route through
  // the focus.
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(Closed());
  w->busy = false;
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(Closed());
}

TEST_F(TopicWindowFrameTest, TheCloseItemAndTheCloseButtonClose) {
  const std::function<void(SampleWindow*)> ways[] = {
      [](SampleWindow* w) { w->Item("Beenden1")->trigger(); },
      [](SampleWindow* w) { ClickThroughWindow(w->Btn_Fertig); },
  };
  for (const auto& close : ways) {
    // Each way destroys its window, so each round opens a new one.
    SampleWindow* w = Open();
    // The caption from the row goes to the button only; the menu item keeps its own text.
    EXPECT_EQ(w->Btn_Fertig->text(), "Cl&ose");
    EXPECT_EQ(w->Item("Beenden1")->text(), "&Close");
    close(w);
    EXPECT_TRUE(Closed());
  }
}

TEST_F(TopicWindowFrameTest, HelpFromTheMenuAndThePictureOpensTheContext) {
  SetHelpFolder(Home("Help/"));
  SampleWindow* w = Open();
  const std::function<void()> ways[] = {[w] { w->Item("Hilfe1")->trigger(); }, [w] { ClickThroughWindow(w->help); }};
  for (const auto& open : ways) {
    open();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 2720);
    // Deleted so that the second way has to open the help window itself.
    delete HelpWindow();
  }
  QList<int> missing;
  SetMissingHelpPageHandler([&missing](int context) { missing << context; });
  // With no help page to be found, the handler receives the context number and no window opens.
  SetHelpFolder(Home("NoHelp/"));
  w->Item("Hilfe1")->trigger();
  EXPECT_EQ(missing, QList<int>({2720}));
  EXPECT_FALSE(HelpWindow());
  // The handler refers to a local list, so it must be removed before the test ends.
  SetMissingHelpPageHandler({});
}

TEST_F(TopicWindowFrameTest, EnterWalksTheTabOrderAndWraps) {
  SampleWindow* w = Open();
  ClickThroughWindow(w->edits[0]);
  // Starting at A, four Enters lead to B, C, A and B. The fields left on the way are therefore A,
  // B, C and A, each recorded once.
  for (int to : {1, 2, 0, 1}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->edits[to]);
  }
  EXPECT_EQ(w->left, QStringList({"Ed_A", "Ed_B", "Ed_C", "Ed_A"}));
}

TEST_F(TopicWindowFrameTest, CountersCountOnlyTheirFilledFields) {
  SampleWindow* w = Open();
  w->edits[0]->SetText(QStringLiteral("12.5"));
  w->edits[2]->SetText(QStringLiteral("3"));
  w->edits[3]->SetText(QStringLiteral("4"));
  // An empty masked field still holds blanks and the separator, so counting has to look for digits
  // and not for an empty text.
  ASSERT_EQ(w->edits[1]->Text(), "   . ") << "a mask without digits";
  const auto byTag = [](const MaskEdit* f) { return FieldTag(f) < 3; };
  const auto visible = [](const MaskEdit* f) { return f->isVisibleTo(f->window()); };
  // A, C and D are filled. Tags below 3 admit A and B, of which only A counts: 1. The visible
  // fields give A and C: 2. An empty filter admits all four: 3.
  EXPECT_EQ(CountFilledFields(w, byTag), 1);
  EXPECT_EQ(CountFilledFields(w, visible), 2);
  EXPECT_EQ(CountFilledFields(w, {}), 3);

  // One value where exactly two are needed gives message 95, three where at most two are allowed
  // gives 96; two values satisfy both limits.
  const struct {
    int filled;
    CountLimit limit;
    int number;
    int message;  // 0: not refused
  } cases[] = {{1, CountLimit::Exactly, 2, 95}, {2, CountLimit::Exactly, 2, 0},
               {3, CountLimit::AtMost, 2, 96},  {2, CountLimit::AtMost, 2, 0}};
  for (const auto& c : cases) {
    messages_.Clear();
    // The return value and the message must agree: a refusal shows exactly one message, an
    // accepted count none.
    EXPECT_EQ(RefuseByCount(c.filled, c.limit, c.number), c.message != 0);
    EXPECT_EQ(messages_.Indices(), c.message ? QList<int>({c.message}) : QList<int>());
  }
  messages_.Clear();
  RefuseByCount(1, CountLimit::Exactly, 3);
  EXPECT_TRUE(messages_.Texts().value(0).contains("Exactly 3 values are necessary"));
}

TEST_F(TopicWindowFrameTest, TheStatusTextIsWrittenAtItsMoment) {
  // Each row gives the expected writes after creation, painting and activation. A text due at
  // painting, for example, has 0, 1 and 1.
  const struct {
    quint8 moments;
    int atCreation, afterPaint, afterActivation;
  } cases[] = {{kStatusAtCreation, 1, 1, 1}, {kStatusAtPaint, 0, 1, 1}, {kStatusAtActivation, 0, 0, 1}};
  for (const auto& c : cases) {
    status_.clear();
    // Built by hand instead of through Open, because the count has to be read between creation,
    // showing and activation.
    Sample = new SampleWindow(c.moments);
    AdoptNewForm(Sample);
    Sample->FormCreate();
    EXPECT_EQ(status_.size(), c.atCreation) << int(c.moments);
    Sample->show();
    // Renders the window at once, so the paint moment does not depend on the window system.
    Sample->grab();
    EXPECT_EQ(status_.size() > 0, c.afterPaint > 0) << int(c.moments) << status_.join('|').toStdString();
    QApplication::setActiveWindow(Sample);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(Sample, &activate);
    // A lower bound only, since a further paint or activation may write the text again.
    EXPECT_GE(status_.size(), c.afterActivation) << int(c.moments);
    EXPECT_EQ(status_.value(0), " Sample figure");
    delete Sample.data();
  }
}

TEST_F(TopicWindowFrameTest, EachLayoutItemRunsTheShowcaseAndTheSectionComesBack) {
  SampleWindow* w = Open();
  // A copy of the section as it was before the first example, to compare with after each one.
  const TSectionStyle stored = SectionStyles[kSampleSection];
  QList<QPair<int, QObject*>> runs;
  QList<TColor> colours;
  LayoutWindowRow layout;
  layout.position = 28;
  layout.windowClass = QStringLiteral("TFormSample");
  layout.current = [] { return Sample.data(); };
  layout.section = QStringLiteral("U71");
  layout.sectionIndex = kSampleSection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [&](int n, QObject* sender) {
    runs << qMakePair(n, sender);
    // Read inside the run, so it proves that the preset was applied before the example started.
    colours << SectionStyles[kSampleSection].Colours[1];
    SectionStyles[kSampleSection].Bold[1] = !stored.Bold[1];  // what an example might leave behind
  };
  layout.reloadCount = 1;
  layout.presets = {QString::fromUtf8("1 Red · ..LT... · ax Blue"), QString::fromUtf8("1 Green · ASLT... · ax Blue · noval"),
                    QString::fromUtf8("1 Blue · A.LTG.. · ax Blue · eq"), QString::fromUtf8("1 Blue · ASLT..I · ax Black")};
  RegisterLayoutWindow(std::move(layout));
  for (int n = 1; n <= 4; ++n) {
    // The names end in 1 after the layout number: n = 3 gives GraphLayout31 with the text "Graph -
    // Layout &3".
    QAction* item = w->Item(QStringLiteral("GraphLayout%1").arg(n * 10 + 1));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Graph - Layout &%1").arg(n));
    item->trigger();
    // The run has flipped Bold[1] and the preset has changed the colour; both must be undone
    // before the next item is triggered.
    EXPECT_EQ(SectionStyles[kSampleSection], stored) << n;
  }
  ASSERT_EQ(runs.size(), 4);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(runs[n - 1].first, n);
    EXPECT_EQ(runs[n - 1].second, w->Item(QStringLiteral("GraphLayout%1").arg(n * 10 + 1)));
  }
  // Red is 255 (0x0000FF), green 32768 (0x008000) and blue 16711680 (0xFF0000), with blue in the
  // highest byte; the last two presets are both blue.
  EXPECT_EQ(colours, QList<TColor>({255, 32768, 16711680, 16711680}));
}

TEST_F(TopicWindowFrameTest, ThePrintMenuCopiesAndWaitsForItsReportLayout) {
  SampleWindow* w = Open();
  QAction* preview = w->Item("Drucken1");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->text(), "Print preview");
  EXPECT_FALSE(preview->isEnabled());
  {
    PrintModeRow row;
    row.mode = kSamplePrintMode;
    // Registers the print mode for this block only. The row is moved in and must not be used
    // afterwards.
    ScopedPrintMode mode(std::move(row));
    QMenu* print = w->findChild<QMenu*>("Drucken2");
    ASSERT_NE(print, nullptr);
    // Emitted directly: the item is updated when the menu is about to open, and the test needs no
    // visible menu.
    emit print->aboutToShow();
    EXPECT_TRUE(preview->isEnabled());
  }
  // Emptied first, so the image found below can only come from the copy item.
  QApplication::clipboard()->clear();
  w->Item("InZwischenablagekopieren1")->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), w->size());
  EXPECT_EQ(w->Item("Fensterausdrucken1")->text(), "Print window");
}

}  // namespace
}  // namespace kv
