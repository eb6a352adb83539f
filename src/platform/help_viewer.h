// The help window: shows the page of a help context from the help folder, with back and forward, a
// contents list and a keyword search over the pages.
//
// The page of context n is the file "<n>.htm" of the help folder. A page names its title in <title>
// and its search words in <meta name="keywords" content="word, word, ...">; links between pages are
// plain links to "<n>.htm".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/widget_declarations.h"

class QSplitter;
class QUrl;

namespace kv {

struct HelpPage {
  int context = 0;
  QString title;
  QStringList keywords;
  QString text;  // the page as plain text, for the search
};

// The file of a context's page, whether it exists or not; "" for a context below 1 or an empty folder.
QString HelpPageFile(const QString& folder, int context);

// The context of a page file name ("1800.htm" gives 1800), or 0 when the name is not one of a page.
int HelpContextOfFile(const QString& fileName);

// Every page of the folder, by context. Files that are not pages, or cannot be read, are skipped; a
// page without a title gets "Help page <n>".
QList<HelpPage> ReadHelpIndex(const QString& folder);

// The pages that match `query`, best first: a keyword that begins with the query, then a title that
// holds it, then a page whose title, keywords and text together hold
// every word of it; ties by title. Letter case is ignored. An
// empty query gives every page by title.
QList<HelpPage> SearchHelpPages(const QList<HelpPage>& pages, const QString& query);

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  void SetFolder(const QString& folder);
  QString Folder() const { return folder_; }

  // Shows the page of `context`; false, and nothing changes, when it has none.
  bool ShowContext(int context);
  // Shows the search with `keyword` typed and the cursor in the search field.
  void ShowSearch(const QString& keyword);

  // Asked for a context without a page: by a link, or by ShowContext through OpenHelpContext.
  void SetMissingPageHandler(std::function<void(int)> handler) { missingPage_ = std::move(handler); }

  int CurrentContext() const;
  QString CurrentTitle() const;

  QTextBrowser* Browser() const { return browser_; }
  QTabWidget* SidePanel() const { return side_; }
  QListWidget* ContentsList() const { return contents_; }
  QLineEdit* SearchEdit() const { return searchEdit_; }
  QListWidget* SearchResults() const { return results_; }
  QToolButton* BackButton() const { return back_; }
  QToolButton* ForwardButton() const { return forward_; }
  QToolButton* ContentsButton() const { return home_; }

  // The page opened by the contents button.
  static constexpr int kContentsContext = 1800;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FollowLink(const QUrl& url);
  void OpenItem(QListWidgetItem* item);
  void RunSearch(const QString& query);
  void FillContents();
  void FitSidePanel();
  void UpdateCaption(const QUrl& source);
  QString TitleOf(int context) const;

  QString folder_;
  QList<HelpPage> pages_;
  std::function<void(int)> missingPage_;
  QTextBrowser* browser_;
  QTabWidget* side_;
  QSplitter* splitter_;
  QListWidget* contents_;
  QLineEdit* searchEdit_;
  QListWidget* results_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* home_;
};

// The program's one help window. The folder and the handler for contexts without a page are set once
// at start (the handler's default shows a short message).
void SetHelpFolder(const QString& folder);
QString HelpFolder();
using MissingHelpPageHandler = std::function<void(int context)>;
MissingHelpPageHandler SetMissingHelpPageHandler(MissingHelpPageHandler handler);

// The help window while it is open, else null.
HelpViewer* HelpWindow();

// Opens the help window (created on first use, modeless, above `parent`'s window or the modal window
// in front) at the page of `context`. A context without a page calls the missing-page handler and
// opens no window. Returns whether a page is shown.
bool OpenHelpContext(int context, QWidget* parent);

// Opens the help window with its search, `keyword` typed.
void OpenHelpSearch(const QString& keyword, QWidget* parent);

}  // namespace kv
