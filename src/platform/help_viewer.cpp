#include "platform/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/message_box.h"

namespace kv {

namespace {

constexpr qint64 kLargestPage = 4 * 1024 * 1024;
constexpr int kContextRole = Qt::UserRole + 1;

QString DecodePage(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(bytes);
}

QString Unescape(const QString& html) {
  QTextDocument doc;
  doc.setHtml(html);
  return doc.toPlainText().simplified();
}

QStringList QueryWords(const QString& query) {
  return query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

struct HelpState {
  QString folder;
  MissingHelpPageHandler missingPage;
  QPointer<HelpViewer> window;
};

HelpState& State() {
  static HelpState state;
  return state;
}

void ReportMissingPage(int context) {
  const MissingHelpPageHandler handler = State().missingPage;
  if (handler) {
    handler(context);
    return;
  }
  MessageBoxRequest request;
  request.text = QStringLiteral("There is no help page for this topic.");
  ShowMessageBox(request);
}

// Keeps the help window usable in front of the window that asked for it, also a modal one.
void PlaceAbove(HelpViewer* help, QWidget* parent) {
  QWidget* anchor = QApplication::activeModalWidget();
  if (!anchor && parent) anchor = parent->window();
  if (!anchor || anchor == help || !anchor->windowHandle()) return;
  help->winId();
  if (QWindow* handle = help->windowHandle()) handle->setTransientParent(anchor->windowHandle());
}

HelpViewer* EnsureHelpWindow(QWidget* parent) {
  HelpState& state = State();
  if (!state.window) {
    auto* help = new HelpViewer;
    help->setAttribute(Qt::WA_DeleteOnClose);
    state.window = help;
  }
  HelpViewer* help = state.window;
  if (help->Folder() != state.folder) help->SetFolder(state.folder);
  help->SetMissingPageHandler(ReportMissingPage);
  PlaceAbove(help, parent);
  return help;
}

void Present(HelpViewer* help) {
  help->show();
  help->raise();
  help->activateWindow();
}

int ContextOfUrl(const QUrl& url) {
  return url.isLocalFile() ? HelpContextOfFile(QFileInfo(url.toLocalFile()).fileName()) : 0;
}

}  // namespace

QString HelpPageFile(const QString& folder, int context) {
  if (context < 1 || folder.isEmpty()) return QString();
  QString dir = folder;
  while (dir.size() > 1 && dir.endsWith(u'/')) dir.chop(1);
  return dir + "/" + QString::number(context) + ".htm";
}

int HelpContextOfFile(const QString& fileName) {
  static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,8})\\.htm$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(fileName);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<HelpPage> ReadHelpIndex(const QString& folder) {
  static const QRegularExpression titlePattern(
      QStringLiteral("<title[^>]*>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression metaPattern(QStringLiteral("<meta\\s[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression keywordsName(QStringLiteral("name\\s*=\\s*[\"']?keywords"),
                                               QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression contentPattern(QStringLiteral("content\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"),
                                                 QRegularExpression::CaseInsensitiveOption);
  QList<HelpPage> pages;
  if (folder.isEmpty()) return pages;
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& info : files) {
    const int context = HelpContextOfFile(info.fileName());
    if (context == 0 || info.size() > kLargestPage) continue;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString html = DecodePage(file.readAll());
    HelpPage page;
    page.context = context;
    const QRegularExpressionMatch title = titlePattern.match(html);
    if (title.hasMatch()) page.title = Unescape(title.captured(1));
    if (page.title.isEmpty()) page.title = QStringLiteral("Help page %1").arg(context);
    QRegularExpressionMatchIterator metas = metaPattern.globalMatch(html);
    while (metas.hasNext()) {
      const QString meta = metas.next().captured(0);
      if (!keywordsName.match(meta).hasMatch()) continue;
      const QRegularExpressionMatch content = contentPattern.match(meta);
      if (!content.hasMatch()) continue;
      const QString list = content.captured(2).isEmpty() ? content.captured(3) : content.captured(2);
      for (const QString& word : Unescape(list).split(u',', Qt::SkipEmptyParts))
        if (!word.trimmed().isEmpty()) page.keywords << word.simplified();
    }
    page.text = Unescape(html);
    pages << page;
  }
  std::sort(pages.begin(), pages.end(),
            [](const HelpPage& a, const HelpPage& b) { return a.context < b.context; });
  return pages;
}

QList<HelpPage> SearchHelpPages(const QList<HelpPage>& pages, const QString& query) {
  const QString wanted = query.simplified().toLower();
  const QStringList words = QueryWords(wanted);
  QList<std::pair<int, HelpPage>> ranked;
  for (const HelpPage& page : pages) {
    int rank = -1;
    if (wanted.isEmpty()) {
      rank = 0;
    } else if (std::any_of(page.keywords.begin(), page.keywords.end(),
                           [&](const QString& k) { return k.toLower().startsWith(wanted); })) {
      rank = 0;
    } else if (page.title.toLower().contains(wanted)) {
      rank = 1;
    } else {
      const QString text = (page.title + " " + page.keywords.join(u' ') + " " + page.text).toLower();
      if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return text.contains(w); }))
        rank = 2;
    }
    if (rank >= 0) ranked.append({rank, page});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.title.compare(b.second.title, Qt::CaseInsensitive) < 0;
  });
  QList<HelpPage> found;
  for (const auto& entry : ranked) found << entry.second;
  return found;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent) {
  setWindowFlag(Qt::Window, true);
  setWindowTitle(QStringLiteral("Kalvenor Help"));
  resize(760, 540);

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  home_ = new QToolButton(this);
  home_->setText(QStringLiteral("&Contents"));
  back_ = new QToolButton(this);
  back_->setText(QStringLiteral("&Back"));
  back_->setEnabled(false);
  forward_ = new QToolButton(this);
  forward_->setText(QStringLiteral("&Forward"));
  forward_->setEnabled(false);
  bar->addWidget(home_);
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addStretch(1);
  layout->addLayout(bar);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  side_ = new QTabWidget(splitter);
  contents_ = new QListWidget(side_);
  side_->addTab(contents_, QStringLiteral("Contents"));
  auto* searchPage = new QWidget(side_);
  auto* searchLayout = new QVBoxLayout(searchPage);
  auto* label = new QLabel(QStringLiteral("&Keyword:"), searchPage);
  searchEdit_ = new QLineEdit(searchPage);
  label->setBuddy(searchEdit_);
  results_ = new QListWidget(searchPage);
  searchLayout->addWidget(label);
  searchLayout->addWidget(searchEdit_);
  searchLayout->addWidget(results_, 1);
  side_->addTab(searchPage, QStringLiteral("Search"));
  browser_ = new QTextBrowser(splitter);
  browser_->setOpenLinks(false);
  splitter->addWidget(side_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 540});
  layout->addWidget(splitter, 1);

  connect(home_, &QToolButton::clicked, this, [this] {
    if (!ShowContext(kContentsContext) && missingPage_) missingPage_(kContentsContext);
  });
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::UpdateCaption);
  connect(contents_, &QListWidget::itemActivated, this, &HelpViewer::OpenItem);
  connect(results_, &QListWidget::itemActivated, this, &HelpViewer::OpenItem);
  connect(searchEdit_, &QLineEdit::textChanged, this, &HelpViewer::RunSearch);
  connect(searchEdit_, &QLineEdit::returnPressed, this, [this] {
    if (results_->count() > 0) OpenItem(results_->item(0));
  });
}

void HelpViewer::SetFolder(const QString& folder) {
  folder_ = folder;
  pages_ = ReadHelpIndex(folder);
  browser_->clearHistory();
  browser_->setSource(QUrl());
  browser_->clear();
  FillContents();
  RunSearch(searchEdit_->text());
  UpdateCaption(QUrl());
}

bool HelpViewer::ShowContext(int context) {
  const QString file = HelpPageFile(folder_, context);
  if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
  QFile probe(file);
  if (!probe.open(QIODevice::ReadOnly)) return false;
  probe.close();
  const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  if (browser_->source() == url)
    browser_->reload();
  else
    browser_->setSource(url, QTextDocument::HtmlResource);
  return true;
}

void HelpViewer::ShowSearch(const QString& keyword) {
  side_->setCurrentIndex(1);
  searchEdit_->setText(keyword);
  RunSearch(keyword);
  searchEdit_->setFocus();
  searchEdit_->selectAll();
}

int HelpViewer::CurrentContext() const { return ContextOfUrl(browser_->source()); }

QString HelpViewer::CurrentTitle() const { return TitleOf(CurrentContext()); }

QString HelpViewer::TitleOf(int context) const {
  for (const HelpPage& page : pages_)
    if (page.context == context) return page.title;
  return QString();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();  // a held key closes one window
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpViewer::FollowLink(const QUrl& url) {
  if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
    return;
  }
  if (!url.scheme().isEmpty() && !url.isLocalFile()) return;  // the pages link only to each other
  const int context = HelpContextOfFile(QFileInfo(url.path()).fileName());
  if (context > 0 && ShowContext(context)) return;
  if (missingPage_) missingPage_(context);
}

void HelpViewer::OpenItem(QListWidgetItem* item) {
  if (!item) return;
  const int context = item->data(kContextRole).toInt();
  if (!ShowContext(context) && missingPage_) missingPage_(context);
}

void HelpViewer::RunSearch(const QString& query) {
  results_->clear();
  for (const HelpPage& page : SearchHelpPages(pages_, query)) {
    auto* item = new QListWidgetItem(page.title, results_);
    item->setData(kContextRole, page.context);
  }
}

void HelpViewer::FillContents() {
  contents_->clear();
  for (const HelpPage& page : pages_) {
    auto* item = new QListWidgetItem(page.title, contents_);
    item->setData(kContextRole, page.context);
  }
}

void HelpViewer::UpdateCaption(const QUrl& source) {
  const QString title = TitleOf(ContextOfUrl(source));
  setWindowTitle(title.isEmpty() ? QStringLiteral("Kalvenor Help")
                                 : QStringLiteral("Kalvenor Help - ") + title);
}

void SetHelpFolder(const QString& folder) { State().folder = folder; }

QString HelpFolder() { return State().folder; }

MissingHelpPageHandler SetMissingHelpPageHandler(MissingHelpPageHandler handler) {
  MissingHelpPageHandler old = std::move(State().missingPage);
  State().missingPage = std::move(handler);
  return old;
}

HelpViewer* HelpWindow() { return State().window; }

bool OpenHelpContext(int context, QWidget* parent) {
  if (!QFileInfo(HelpPageFile(State().folder, context)).isFile()) {
    ReportMissingPage(context);
    return false;
  }
  HelpViewer* help = EnsureHelpWindow(parent);
  if (!help->ShowContext(context)) {
    ReportMissingPage(context);
    return false;
  }
  Present(help);
  return true;
}

void OpenHelpSearch(const QString& keyword, QWidget* parent) {
  HelpViewer* help = EnsureHelpWindow(parent);
  if (help->CurrentContext() == 0) help->ShowContext(HelpViewer::kContentsContext);
  help->ShowSearch(keyword);
  Present(help);
  help->SearchEdit()->setFocus();
}

}  // namespace kv
