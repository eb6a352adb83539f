// The saved formula lists and the window "Listing of all saved formulae", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <memory>

#include "analysis/analysis_commands.h"
#include "analysis/saved_formulae_window.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "plotting/plotting_windows.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

bool FormulaOfX(const QString& f) { return FormulaSyntaxOk({QStringLiteral("X")}, f); }

class FormulaListingTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    RegisterAnalysisCommands({}, {});
    // A window with a formula list of its own, as the function windows have.
    other_ = std::make_unique<QWidget>();
    otherList_ = new QListWidget(other_.get());
    otherList_->setObjectName(QStringLiteral("Lb_Formeln"));
    RegisterGraphTopicForm(QStringLiteral("TFormListTest"), [this]() -> QWidget* { return other_.get(); });
    RegisterFormulaListRefill(QStringLiteral("TFormListTest"), [this] { return otherTest_; });
  }
  void TearDown() override {
    RegisterFormulaListRefill(QStringLiteral("TFormListTest"), {});
    RegisterGraphTopicForm(QStringLiteral("TFormListTest"), FormLookup());
    if (Form14) delete Form14.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  QString saved() const { return SavedFormulaFile(); }
  void PutSaved(const QByteArray& bytes) { Put(QStringLiteral("Formulas/fornorm.fxx"), bytes); }
  QStringList Items(const QListWidget* box) const {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->item(i)->text();
    return items;
  }
  // Opens the listing as "&All formulae" does and runs `act` on it while it is shown modally.
  void WithListing(const std::function<void(TForm14*)>& act) {
    bool ran = false;
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      auto* listing = qobject_cast<TForm14*>(shown);
      ASSERT_TRUE(listing);
      ran = true;
      act(listing);
      listing->close();
    });
    ASSERT_TRUE(PlottingWindowRegistered(QStringLiteral("TForm14")));
    QWidget* listing = CreatePlottingWindow(QStringLiteral("TForm14"));
    ASSERT_TRUE(listing);
    ShowForm(listing, 1);
    EXPECT_TRUE(ran);
  }
  void Mark(TForm14* listing, const QList<int>& rows) {
    listing->Lb_Formeln->clearSelection();
    for (int row : rows) listing->Lb_Formeln->item(row)->setSelected(true);
  }

  testing_support::MessageRecorder messages_{MrYes};
  std::unique_ptr<QWidget> other_;
  QListWidget* otherList_ = nullptr;
  FormulaLetterTest otherTest_{true, QStringLiteral("KXY")};
};

TEST_F(FormulaListingTest, SameFormulaSavedTwiceIsRefusedTheSecondTime) {
  EXPECT_EQ(AppendUniqueFormula(saved(), "SIN(X)", FormulaOfX, {}), FormulaSaveResult::Saved);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(AppendUniqueFormula(saved(), " SIN(X) ", FormulaOfX, {}), FormulaSaveResult::Duplicate);
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("SIN(X)\r\n"));
}

TEST_F(FormulaListingTest, SaveIntoMissingFileCreatesItAndFailedWriteIsReported) {
  QFile::remove(saved());
  EXPECT_EQ(AppendUniqueFormula(saved(), "COS(X)", FormulaOfX, {}), FormulaSaveResult::Saved);
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("COS(X)\r\n"));
  QFile::remove(saved());
  ASSERT_TRUE(QDir().mkpath(saved()));
  EXPECT_EQ(AppendUniqueFormula(saved(), "COS(X)", FormulaOfX, {}), FormulaSaveResult::WriteFailed);
  EXPECT_TRUE(QFileInfo(saved()).isDir());
}

TEST_F(FormulaListingTest, EachListShowsTheLinesOfItsLetters) {
  DecimalComma = false;
  PutSaved("SIN(X)\r\nP*X\r\n2+3\r\nX*PI\r\nSIN(K)\r\nW^2\r\nP*K\r\n1,5*X\r\n");
  const struct {
    FormulaLetterTest test;
    QStringList shown;
  } cases[] = {
      {{true, "KWY"}, {"SIN(X)", "2+3", "X*PI", "1.5*X"}},
      {{true, "WXY"}, {"2+3", "SIN(K)"}},
      {{true, "KXY"}, {"2+3", "W^2"}},
      {{false, "WXY"}, {"2+3", "SIN(K)", "P*K"}},
  };
  QListWidget box;
  for (const auto& c : cases) {
    LoadFilteredFormulas(saved(), c.test, &box);
    EXPECT_EQ(Items(&box), c.shown) << c.test.without.toStdString();
  }
  WithListing([&](TForm14* listing) {
    EXPECT_EQ(Items(listing->Lb_Formeln),
              QStringList({"SIN(X)", "P*X", "2+3", "X*PI", "SIN(K)", "W^2", "P*K", "1.5*X"}));
    EXPECT_EQ(listing->Lbl_Anzahl->text(), "8");
  });
}

TEST_F(FormulaListingTest, MissingListIsCreatedEmpty) {
  QFile::remove(saved());
  QListWidget box;
  box.addItem("old");
  LoadFilteredFormulas(saved(), {true, "KWY"}, &box);
  EXPECT_EQ(box.count(), 0);
  EXPECT_TRUE(QFileInfo(saved()).isFile());
}

TEST_F(FormulaListingTest, DeleteRangeAsksByCountAndRefillsTheOpenLists) {
  PutSaved("SIN(X)\r\nW^2\r\n2+3\r\nSIN(K)\r\nCOS(W)\r\n");
  struct Case {
    QList<int> marked;
    int message;
    QStringList args;
    QStringList left;
  };
  const Case cases[] = {
      {{0, 1, 3}, 72, {"3"}, {"2+3", "COS(W)"}},
      {{0}, 73, {}, {"W^2", "2+3", "SIN(K)", "COS(W)"}},
  };
  for (const Case& c : cases) {
    PutSaved("SIN(X)\r\nW^2\r\n2+3\r\nSIN(K)\r\nCOS(W)\r\n");
    messages_.Clear();
    otherList_->clear();
    WithListing([&](TForm14* listing) {
      Mark(listing, c.marked);
      ClickThroughWindow(listing->Btn_Bereich);
      ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
      EXPECT_EQ(messages_.Requests()[0].text, ComposeCatalogMessage(CatalogueTemplate(c.message), c.args));
      EXPECT_EQ(Items(listing->Lb_Formeln), c.left);
      EXPECT_EQ(listing->Lbl_Anzahl->text(), QString::number(c.left.size()));
    });
    QStringList lines;
    ASSERT_TRUE(LoadTextLinesQuiet(saved(), lines));
    EXPECT_EQ(lines, c.left);
    // The open window in polar form now lists the lines in W and the constants.
    QStringList polar;
    for (const QString& line : c.left)
      if (!line.contains('K') && !line.contains('X')) polar << line;
    EXPECT_EQ(Items(otherList_), polar);
  }
}

TEST_F(FormulaListingTest, DeleteRangeRemovesTheFirstLineEqualIgnoringCase) {
  PutSaved("sin(x)\r\nSIN(X)\r\nSIN(X)\r\n");
  WithListing([&](TForm14* listing) {
    Mark(listing, {2});
    ClickThroughWindow(listing->Btn_Bereich);
    EXPECT_EQ(Items(listing->Lb_Formeln), QStringList({"SIN(X)", "SIN(X)"}));
  });
}

TEST_F(FormulaListingTest, DeleteRangeThatCannotWriteChangesNothing) {
  PutSaved("SIN(X)\r\n2+3\r\n");
  WithListing([&](TForm14* listing) {
    QFile::remove(saved());
    ASSERT_TRUE(QDir().mkpath(saved()));
    Mark(listing, {0});
    ClickThroughWindow(listing->Btn_Bereich);
    ASSERT_EQ(messages_.Indices().size(), 2);
    EXPECT_EQ(messages_.Texts()[1], FormulaFileWriteFailedText(saved()));
    EXPECT_EQ(Items(listing->Lb_Formeln), QStringList({"SIN(X)", "2+3"}));
    EXPECT_EQ(listing->Lbl_Anzahl->text(), "2");
  });
  EXPECT_TRUE(QFileInfo(saved()).isDir());
}

TEST_F(FormulaListingTest, DeleteAllEmptiesFileListsAndCommands) {
  PutSaved("SIN(X)\r\nW^2\r\n");
  otherList_->addItem("W^2");
  WithListing([&](TForm14* listing) {
    EXPECT_TRUE(listing->Btn_Form_Loeschen->isEnabled());
    ClickThroughWindow(listing->Btn_Form_Loeschen);
    EXPECT_EQ(messages_.Indices(), QList<int>({71}));
    EXPECT_EQ(listing->Lb_Formeln->count(), 0);
    EXPECT_EQ(listing->Lbl_Anzahl->text(), "0");
    EXPECT_FALSE(listing->Btn_Form_Loeschen->isEnabled());
    EXPECT_FALSE(listing->Btn_Bereich->isEnabled());
    EXPECT_FALSE(listing->Item("M_Alle")->isEnabled());
    EXPECT_FALSE(listing->Item("M_Normal2")->isEnabled());
    QMenu* print = listing->bsSkinMainMenuBar1->findChild<QMenu*>("Drucken2");
    ASSERT_TRUE(print);
    EXPECT_FALSE(print->menuAction()->isEnabled());
  });
  EXPECT_TRUE(QFileInfo(saved()).isFile());
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray());
  EXPECT_EQ(otherList_->count(), 0);
}

TEST_F(FormulaListingTest, DeleteAllOnMissingFileOnlyRefreshes) {
  PutSaved("");
  WithListing([&](TForm14* listing) {
    QFile::remove(saved());
    listing->Btn_Form_LoeschenClick();
    EXPECT_EQ(messages_.Indices(), QList<int>({71}));
    EXPECT_FALSE(QFileInfo::exists(saved()));
    EXPECT_FALSE(listing->Btn_Form_Loeschen->isEnabled());
  });
}

TEST_F(FormulaListingTest, DeleteAllThatCannotWriteKeepsFileListAndCount) {
  PutSaved("SIN(X)\r\n2+3\r\n");
  otherList_->addItem("2+3");
  WithListing([&](TForm14* listing) {
    QFile::remove(saved());
    ASSERT_TRUE(QDir().mkpath(saved()));
    ClickThroughWindow(listing->Btn_Form_Loeschen);
    ASSERT_EQ(messages_.Indices().size(), 2);
    EXPECT_EQ(messages_.Texts()[1], FormulaFileWriteFailedText(saved()));
    EXPECT_EQ(Items(listing->Lb_Formeln), QStringList({"SIN(X)", "2+3"}));
    EXPECT_EQ(listing->Lbl_Anzahl->text(), "2");
    EXPECT_TRUE(listing->Btn_Form_Loeschen->isEnabled());
  });
  EXPECT_TRUE(QFileInfo(saved()).isDir());
  EXPECT_EQ(otherList_->count(), 1);
}

TEST_F(FormulaListingTest, PrintPreviewListsTheListingsOwnLines) {
  PutSaved("SIN(X)\r\nW^2\r\n");
  otherList_->addItem("OTHER");
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
  WithListing([&](TForm14* listing) { listing->Drucken1Click(); });
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages.at(0);
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Saved formulae");
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  EXPECT_EQ(rows, QStringList({" SIN(X)", " W^2"}));
}

TEST_F(FormulaListingTest, PrintPreviewOfAnEmptyListHasTheTitleAlone) {
  PutSaved("");
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
  WithListing([&](TForm14* listing) { listing->Drucken1Click(); });
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages.at(0);
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Saved formulae");
  EXPECT_EQ(page.Count("QRLabel2"), 0);
}

}  // namespace
}  // namespace kv
