/*
 * Turns a folder of numbered HTML pages into a searchable index and shows the pages in a window
 * with a contents list, a search list and a browser. ReadHelpIndex decodes each page and ScanHtml
 * takes its title, keywords and plain text in one pass; the lists, the search and the captions
 * work from that index, while the browser loads the page file itself. Links, list items and
 * outside calls are all reduced to a context number, page n being n.htm, and go through
 * ShowContext, which answers false when the page cannot be opened. The free functions at the end
 * share one HelpState and one window. A folder set there reaches the window at the next
 * OpenHelpContext or OpenHelpSearch.
 */
#include "platform/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/message_box.h"

namespace kv {

namespace {

// In bytes. A file above this size is left out of the index, and so out of the lists and the
// search, but ShowContext does not test the size and still opens it by number.
constexpr qint64 kLargestPage = 4 * 1024 * 1024;
// List items carry their page's context number under this role, so that OpenItem does not depend
// on titles, which may repeat.
constexpr int kContextRole = Qt::UserRole + 1;

// A single malformed UTF-8 sequence makes the whole page be read as Latin-1, where each byte is a
// character and decoding cannot fail. A byte E9 followed by a space, for example, is malformed
// UTF-8 and becomes "é". A charset declared in the page is not consulted.
QString DecodePage(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(bytes);
}

// Named character references of HTML 4, the set the pages may use.
struct NamedEntity {
  const char* name;
  char32_t code;
};
constexpr NamedEntity kNamedEntities[] = {
    {"quot", 34}, {"amp", 38}, {"apos", 39}, {"lt", 60}, {"gt", 62}, {"OElig", 338}, {"oelig", 339},
    {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"fnof", 402}, {"circ", 710}, {"tilde", 732},
    {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917}, {"Zeta", 918},
    {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924}, {"Nu", 925},
    {"Xi", 926}, {"Omicron", 927}, {"Pi", 928}, {"Rho", 929}, {"Sigma", 931}, {"Tau", 932}, {"Upsilon", 933},
    {"Phi", 934}, {"Chi", 935}, {"Psi", 936}, {"Omega", 937}, {"alpha", 945}, {"beta", 946}, {"gamma", 947},
    {"delta", 948}, {"epsilon", 949}, {"zeta", 950}, {"eta", 951}, {"theta", 952}, {"iota", 953},
    {"kappa", 954}, {"lambda", 955}, {"mu", 956}, {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960},
    {"rho", 961}, {"sigmaf", 962}, {"sigma", 963}, {"tau", 964}, {"upsilon", 965}, {"phi", 966},
    {"chi", 967}, {"psi", 968}, {"omega", 969}, {"thetasym", 977}, {"upsih", 978}, {"piv", 982},
    {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205}, {"lrm", 8206},
    {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217}, {"sbquo", 8218},
    {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222}, {"dagger", 8224}, {"Dagger", 8225}, {"bull", 8226},
    {"hellip", 8230}, {"permil", 8240}, {"prime", 8242}, {"Prime", 8243}, {"lsaquo", 8249}, {"rsaquo", 8250},
    {"oline", 8254}, {"frasl", 8260}, {"euro", 8364}, {"image", 8465}, {"weierp", 8472}, {"real", 8476},
    {"trade", 8482}, {"alefsym", 8501}, {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595},
    {"harr", 8596}, {"crarr", 8629}, {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659},
    {"hArr", 8660}, {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711},
    {"isin", 8712}, {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721}, {"minus", 8722},
    {"lowast", 8727}, {"radic", 8730}, {"prop", 8733}, {"infin", 8734}, {"ang", 8736}, {"and", 8743},
    {"or", 8744}, {"cap", 8745}, {"cup", 8746}, {"int", 8747}, {"there4", 8756}, {"sim", 8764},
    {"cong", 8773}, {"asymp", 8776}, {"ne", 8800}, {"equiv", 8801}, {"le", 8804}, {"ge", 8805},
    {"sub", 8834}, {"sup", 8835}, {"nsub", 8836}, {"sube", 8838}, {"supe", 8839}, {"oplus", 8853},
    {"otimes", 8855}, {"perp", 8869}, {"sdot", 8901}, {"lceil", 8968}, {"rceil", 8969}, {"lfloor", 8970},
    {"rfloor", 8971}, {"lang", 9001}, {"rang", 9002}, {"loz", 9674}, {"spades", 9824}, {"clubs", 9827},
    {"hearts", 9829}, {"diams", 9830},
};
// U+00A0 to U+00FF in order.
constexpr const char* kLatin1Entities[] = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
    "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",
    "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute",
    "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash",
    "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
    "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc",
    "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave",
    "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml",
};
// The position in the table gives the code, so one name missing or added would shift all that
// follow: index 0 is U+00A0 ("nbsp") and index 95 is U+00FF ("yuml").
static_assert(std::size(kLatin1Entities) == 96);

char32_t NamedEntityCode(QStringView name) {
  // Built at the first call and kept. Names are looked up with their case, since "dagger" and
  // "Dagger" are different characters; an unknown name gives 0, which no entry has as its code.
  static const QHash<QString, char32_t> table = [] {
    QHash<QString, char32_t> t;
    for (const NamedEntity& e : kNamedEntities) t.insert(QString::fromLatin1(e.name), e.code);
    for (std::size_t k = 0; k < std::size(kLatin1Entities); ++k)
      t.insert(QString::fromLatin1(kLatin1Entities[k]), char32_t(0xA0 + k));
    return t;
  }();
  return table.value(name.toString(), 0);
}

// Tag and entity names are plain ASCII, so these tests are narrower than QChar::isLetter, which
// would also take letters such as "é".
bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiAlnum(QChar c) { return IsAsciiLetter(c) || (c >= u'0' && c <= u'9'); }
bool IsHtmlSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// The character reference at `at` ("&amp;", "&#38;", "&#x26;"): its character and length; length 0
// when there is none (the "&" is then text).
std::pair<char32_t, qsizetype> CharacterReference(QStringView html, qsizetype at) {
  constexpr qsizetype kLongest = 32;  // a reference is short; the look-ahead is bounded to stay linear
  qsizetype end = at + 1;
  while (end < html.size() && end - at <= kLongest && (IsAsciiAlnum(html[end]) || html[end] == u'#')) ++end;
  // The semicolon is required: "&nbsp" followed by a space stays text, and so does "&;", whose
  // name is empty.
  if (end >= html.size() || html[end] != u';' || end == at + 1) return {0, 0};
  const QStringView name = html.sliced(at + 1, end - at - 1);
  char32_t code = 0;
  if (name.startsWith(u'#')) {
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    bool ok = false;
    const uint value = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, the surrogate halves and values above the end of Unicode are not characters; code then
    // stays 0 and the reference is kept as the text it was written in.
    if (ok && value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) code = value;
  } else {
    code = NamedEntityCode(name);
  }
  // The length counts both the "&" and the ";": for "&amp;" at 0, end is 4 and the length 5.
  return code ? std::pair{code, end - at + 1} : std::pair<char32_t, qsizetype>{0, 0};
}

// Tags that end a line or a cell where they stand; the words on either side stay apart.
bool SeparatesWords(const QString& tag) {
  // Names must be in lower case here, as ScanHtml lowers the tag before asking. Inline tags such
  // as "b" are absent on purpose of the search: "wo<b>rd</b>" has to stay the one word "word".
  static const QSet<QString> tags = {
      "address", "article", "aside", "blockquote", "body", "br", "caption", "center", "dd", "div", "dl",
      "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6",
      "head", "header", "hr", "html", "li", "main", "nav", "ol", "p", "pre", "section", "table", "tbody",
      "td", "tfoot", "th", "thead", "title", "tr", "ul"};
  return tags.contains(tag);
}

// What the index takes from a page.
struct PageScan {
  QString title;
  // Kept apart from the title's text so that an empty first <title> still counts as the title and
  // a later one does not replace it.
  bool hasTitle = false;
  // One entry for each keywords <meta>, still a comma-separated list; ReadHelpIndex splits it.
  QStringList keywordLists;
};

// The text of html[from, to) without its tags, comments, scripts and styles, references resolved. With
// `page` the first <title> goes there instead of into the text, and so do the keywords of <meta>.
// Every character is looked at a bounded number of times, so a page of any nesting reads in one pass.
QString ScanHtml(QStringView html, qsizetype from, qsizetype to, PageScan* page) {
  QString text;
  text.reserve(to - from);
  // A search for a closing text that failed once fails from every later place too.
  bool noTitleEnd = false, noScriptEnd = false, noStyleEnd = false;
  // Gives a position in html, not an offset from `at`, and does not look past `to`. The flag
  // matters most for titles: after an unclosed <title> the scan goes on, and without the flag each
  // further <title> would search the rest of the page again.
  const auto find = [&](QStringView what, qsizetype at, bool& known) -> qsizetype {
    if (known) return -1;
    const qsizetype found = html.sliced(0, to).indexOf(what, at, Qt::CaseInsensitive);
    if (found < 0) known = true;
    return found;
  };
  qsizetype i = from;
  while (i < to) {
    const QChar c = html[i];
    if (c == u'&') {
      // The view is cut at `to`, so a reference cannot borrow characters from behind the part
      // being scanned, such as those after an attribute's closing quote.
      const auto [code, length] = CharacterReference(html.sliced(0, to), i);
      if (length > 0) {
        // Goes through UCS-4 because a code above U+FFFF needs two QChars.
        text += QString::fromUcs4(&code, 1);
        i += length;
      } else {
        text += c;
        ++i;
      }
      continue;
    }
    if (c != u'<' || i + 1 >= to) {
      text += c;
      ++i;
      continue;
    }
    const QStringView rest = html.sliced(i, to - i);
    // Has to be tested before the general "<!" below, which would end a comment at the first ">"
    // inside it. A comment without an end takes the rest of the text with it.
    if (rest.startsWith(u"<!--")) {
      const qsizetype end = html.sliced(0, to).indexOf(u"-->", i + 4);
      i = end < 0 ? to : end + 3;
      continue;
    }
    if (html[i + 1] == u'!' || html[i + 1] == u'?') {
      const qsizetype end = html.sliced(0, to).indexOf(u'>', i + 2);
      i = end < 0 ? to : end + 1;
      continue;
    }
    const bool closing = html[i + 1] == u'/';
    qsizetype j = i + 1 + (closing ? 1 : 0);
    // A "<" without a letter after it is text, so "a < b" and "x<3" come through whole.
    if (j >= to || !IsAsciiLetter(html[j])) {
      text += c;
      ++i;
      continue;
    }
    const qsizetype nameStart = j;
    while (j < to && IsAsciiAlnum(html[j])) ++j;
    const QString tag = html.sliced(nameStart, j - nameStart).toString().toLower();
    const bool meta = page && !closing && tag == QLatin1String("meta");
    QString metaName, metaContent;
    bool hasContent = false;
    // Attributes are stepped through for every tag, not just <meta>, because a ">" inside a quoted
    // value does not end the tag: in <a title="x>y"> a plain search for ">" would leave y"> in the
    // text. Each round moves j on by at least one character, so the loop ends on malformed input
    // too.
    while (j < to) {
      if (IsHtmlSpace(html[j]) || html[j] == u'/') {
        ++j;
        continue;
      }
      if (html[j] == u'>') {
        ++j;
        break;
      }
      const qsizetype attrStart = j;
      while (j < to && !IsHtmlSpace(html[j]) && html[j] != u'=' && html[j] != u'>' && html[j] != u'/') ++j;
      const QStringView attribute = html.sliced(attrStart, j - attrStart);
      if (attribute.isEmpty()) ++j;  // a stray "="
      while (j < to && IsHtmlSpace(html[j])) ++j;
      // An attribute without a value; j already stands at the start of the next one, or at the
      // ">".
      if (attribute.isEmpty() || j >= to || html[j] != u'=') continue;
      ++j;
      while (j < to && IsHtmlSpace(html[j])) ++j;
      qsizetype valueStart = j, valueEnd = j;
      if (j < to && (html[j] == u'"' || html[j] == u'\'')) {
        const qsizetype close = html.sliced(0, to).indexOf(html[j], j + 1);
        valueStart = j + 1;
        // A quote that is never closed takes the rest of the scanned part as its value.
        valueEnd = close < 0 ? to : close;
        j = close < 0 ? to : close + 1;
      } else {
        while (j < to && !IsHtmlSpace(html[j]) && html[j] != u'>') ++j;
        valueEnd = j;
      }
      if (!meta) continue;
      if (attribute.compare(u"name", Qt::CaseInsensitive) == 0) {
        metaName = html.sliced(valueStart, valueEnd - valueStart).toString();
      } else if (attribute.compare(u"content", Qt::CaseInsensitive) == 0) {
        // Scanned again to resolve references in the value. With a null page neither <meta> nor
        // <title> is treated specially, so the recursion goes no deeper than this one level.
        metaContent = ScanHtml(html, valueStart, valueEnd, nullptr);
        hasContent = true;
      }
    }
    i = j;
    if (closing) {
      if (SeparatesWords(tag)) text += u' ';
      continue;
    }
    if (tag == QLatin1String("script") || tag == QLatin1String("style")) {
      const qsizetype end = find(tag == QLatin1String("script") ? u"</script" : u"</style", i,
                                 tag == QLatin1String("script") ? noScriptEnd : noStyleEnd);
      // Stops at the closing tag, not behind it, so that the next round reads it like any other
      // tag. What lies between is skipped unread, as a script may contain "<" and "&" with other
      // meanings.
      i = end < 0 ? to : end;
      continue;
    }
    if (page && tag == QLatin1String("title")) {
      const qsizetype end = find(u"</title", i, noTitleEnd);
      if (end < 0) continue;  // no title: the rest is text
      if (!page->hasTitle) {
        page->title = ScanHtml(html, i, end, nullptr);
        page->hasTitle = true;
      }
      // Reached for later titles as well: their words are dropped, neither replacing the first
      // title nor entering the text.
      i = end;
      continue;
    }
    // Decided only after all attributes are read, since content may stand before name.
    if (meta && hasContent && metaName.trimmed().compare(u"keywords", Qt::CaseInsensitive) == 0)
      page->keywordLists << metaContent;
    if (SeparatesWords(tag)) text += u' ';
  }
  return text;
}

QStringList QueryWords(const QString& query) {
  return query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Shared by the free functions, and outlives any one help window.
struct HelpState {
  QString folder;
  MissingHelpPageHandler missingPage;
  // The window deletes itself when closed; the QPointer then turns null and EnsureHelpWindow
  // creates a new one.
  QPointer<HelpViewer> window;
};

HelpState& State() {
  static HelpState state;
  return state;
}

void ReportMissingPage(int context) {
  // Works on a copy, so a handler that calls SetMissingHelpPageHandler while it runs does not
  // replace the object being called.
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
  // The active modal window comes before the given parent because it blocks input to other windows
  // except its own transient children; the help window has to become one of those to be usable.
  QWidget* anchor = QApplication::activeModalWidget();
  if (!anchor && parent) anchor = parent->window();
  if (!anchor || anchor == help || !anchor->windowHandle()) return;
  // Creates the native window; for a widget not yet shown windowHandle() would otherwise be null
  // and no transient parent could be set.
  help->winId();
  QWindow* handle = help->windowHandle();
  if (!handle) return;
  // A window opened while the help window was active stands above it already; the help window under
  // it would close the chain of transient parents on itself.
  for (const QWindow* w = anchor->windowHandle(); w; w = w->transientParent())
    if (w == handle) return;
  handle->setTransientParent(anchor->windowHandle());
}

HelpViewer* EnsureHelpWindow(QWidget* parent) {
  HelpState& state = State();
  if (!state.window) {
    auto* help = new HelpViewer;
    help->setAttribute(Qt::WA_DeleteOnClose);
    state.window = help;
  }
  HelpViewer* help = state.window;
  // Compared first because SetFolder reads all pages again and empties the browser and its
  // history, which would lose the reader's place at each call for help.
  if (help->Folder() != state.folder) help->SetFolder(state.folder);
  // The window gets this function and not the application's handler. ReportMissingPage looks the
  // handler up when it is called, so one set later also serves a window that is already open.
  help->SetMissingPageHandler(ReportMissingPage);
  PlaceAbove(help, parent);
  return help;
}

void Present(HelpViewer* help) {
  help->show();
  help->raise();
  help->activateWindow();
}

// Looks at the file name alone: a local URL ending in /12.htm gives 12. An empty source, another
// scheme or another name gives 0, which stands for no page.
int ContextOfUrl(const QUrl& url) {
  return url.isLocalFile() ? HelpContextOfFile(QFileInfo(url.toLocalFile()).fileName()) : 0;
}

}  // namespace

// Empty for a context below 1 or without a folder; the callers then find no file and treat the
// page as missing. Closing slashes are dropped first, so "help//" and 3 give "help/3.htm".
QString HelpPageFile(const QString& folder, int context) {
  if (context < 1 || folder.isEmpty()) return QString();
  QString dir = folder;
  while (dir.size() > 1 && dir.endsWith(u'/')) dir.chop(1);
  return dir + "/" + QString::number(context) + ".htm";
}

int HelpContextOfFile(const QString& fileName) {
  // Without leading zeros a number has one spelling: "7.htm" gives 7 and "007.htm" gives 0. Nine
  // digits at most keep the value, up to 999999999, within an int.
  static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,8})\\.htm$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(fileName);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<HelpPage> ReadHelpIndex(const QString& folder) {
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
    PageScan scan;
    // simplified() joins the runs of spaces that the separating tags leave: "<p>One</p><p>Two</p>"
    // scans to " One  Two " and is stored as "One Two".
    page.text = ScanHtml(html, 0, html.size(), &scan).simplified();
    page.title = scan.title.simplified();
    if (page.title.isEmpty()) page.title = QStringLiteral("Help page %1").arg(context);
    // A list "save, save as, ,print" gives "save", "save as" and "print"; parts that are empty or
    // blank are dropped.
    for (const QString& list : scan.keywordLists)
      for (const QString& word : list.split(u',', Qt::SkipEmptyParts))
        if (!word.trimmed().isEmpty()) page.keywords << word.simplified();
    pages << page;
  }
  // The directory lists by name, which puts 10.htm before 2.htm; the contents list is to follow
  // the numbers.
  std::sort(pages.begin(), pages.end(),
            [](const HelpPage& a, const HelpPage& b) { return a.context < b.context; });
  return pages;
}

QList<HelpPage> SearchHelpPages(const QList<HelpPage>& pages, const QString& query) {
  // Lower case and single spaces, to match titles and keywords that were simplified in the same
  // way when the index was read.
  const QString wanted = query.simplified().toLower();
  const QStringList words = QueryWords(wanted);
  QList<std::pair<int, HelpPage>> ranked;
  for (const HelpPage& page : pages) {
    // Lower ranks come first and -1 leaves the page out. For "print", a page with the keyword
    // "printing" gets 0, one titled "How to print" gets 1, and one with the word just in its text
    // gets 2. An empty query takes all pages.
    int rank = -1;
    if (wanted.isEmpty()) {
      rank = 0;
    } else if (std::any_of(page.keywords.begin(), page.keywords.end(),
                           [&](const QString& k) { return k.toLower().startsWith(wanted); })) {
      rank = 0;
    } else if (page.title.toLower().contains(wanted)) {
      rank = 1;
    } else {
      // Joined with spaces so that a word cannot match across the end of one part and the start of
      // the next. The words may lie apart, in any order and in different parts.
      const QString text = (page.title + " " + page.keywords.join(u' ') + " " + page.text).toLower();
      if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return text.contains(w); }))
        rank = 2;
    }
    if (rank >= 0) ranked.append({rank, page});
  }
  // Equal ranks go by title without regard to case; being stable, the sort leaves equal titles in
  // the order of the index, by context.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.title.compare(b.second.title, Qt::CaseInsensitive) < 0;
  });
  QList<HelpPage> found;
  for (const auto& entry : ranked) found << entry.second;
  return found;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent) {
  // Makes this a window of its own even when it is given a parent.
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
  splitter_ = splitter;
  side_ = new QTabWidget(splitter);
  contents_ = new QListWidget(side_);
  // A title too long for the panel at its widest ends in "…" and shows whole as its tooltip.
  contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  contents_->setTextElideMode(Qt::ElideRight);
  side_->addTab(contents_, QStringLiteral("Contents"));
  auto* searchPage = new QWidget(side_);
  auto* searchLayout = new QVBoxLayout(searchPage);
  auto* label = new QLabel(QStringLiteral("&Keyword:"), searchPage);
  searchEdit_ = new QLineEdit(searchPage);
  label->setBuddy(searchEdit_);
  results_ = new QListWidget(searchPage);
  results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results_->setTextElideMode(Qt::ElideRight);
  searchLayout->addWidget(label);
  searchLayout->addWidget(searchEdit_);
  searchLayout->addWidget(results_, 1);
  side_->addTab(searchPage, QStringLiteral("Search"));
  browser_ = new QTextBrowser(splitter);
  // Clicked links are not loaded by the browser but arrive through anchorClicked at FollowLink,
  // which holds them to the pages of the help folder.
  browser_->setOpenLinks(false);
  // The order counts: the stretch factor below and the sizes in FitSidePanel take index 0 as the
  // side panel and index 1 as the page.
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
  // Follows the browser's source, so links, list items and the back and forward buttons all renew
  // the caption.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::UpdateCaption);
  connect(contents_, &QListWidget::itemActivated, this, &HelpViewer::OpenItem);
  connect(results_, &QListWidget::itemActivated, this, &HelpViewer::OpenItem);
  connect(searchEdit_, &QLineEdit::textChanged, this, &HelpViewer::RunSearch);
  connect(searchEdit_, &QLineEdit::returnPressed, this, [this] {
    // The first row is the best match, as the results are in order of rank.
    if (results_->count() > 0) OpenItem(results_->item(0));
  });
}

void HelpViewer::SetFolder(const QString& folder) {
  folder_ = folder;
  // Must come before the lists, the search and the caption are renewed below, since they all read
  // pages_.
  pages_ = ReadHelpIndex(folder);
  browser_->clearHistory();
  // With an empty source CurrentContext is 0, which makes OpenHelpSearch begin at the contents
  // page.
  browser_->setSource(QUrl());
  browser_->clear();
  FillContents();
  RunSearch(searchEdit_->text());
  UpdateCaption(QUrl());
}

bool HelpViewer::ShowContext(int context) {
  const QString file = HelpPageFile(folder_, context);
  if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
  // A file that exists but cannot be read is to count as missing; this finds out before the
  // browser is touched, so the page on show stays when the answer is false.
  QFile probe(file);
  if (!probe.open(QIODevice::ReadOnly)) return false;
  probe.close();
  const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  // Setting the source it already has would not read the file again; reload does.
  if (browser_->source() == url)
    browser_->reload();
  else
    browser_->setSource(url, QTextDocument::HtmlResource);
  return true;
}

void HelpViewer::ShowSearch(const QString& keyword) {
  side_->setCurrentIndex(1);
  searchEdit_->setText(keyword);
  // setText signals a change only when the text differs, so the search is run here for a keyword
  // that already stands in the field.
  RunSearch(keyword);
  searchEdit_->setFocus();
  searchEdit_->selectAll();
}

int HelpViewer::CurrentContext() const { return ContextOfUrl(browser_->source()); }

QString HelpViewer::CurrentTitle() const { return TitleOf(CurrentContext()); }

// Empty for a page that is not in the index, for instance one above the size limit; the caption
// then shows the plain window title.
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
  // Only the file name counts: a link to "other/12.htm" opens page 12 of the current folder. A
  // name that is not a page number gives 0, and the handler is then called with 0.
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
  // Runs at each change of the search text, on the index in memory and without touching the files.
  // An empty text lists all pages by title.
  results_->clear();
  for (const HelpPage& page : SearchHelpPages(pages_, query)) {
    auto* item = new QListWidgetItem(page.title, results_);
    item->setData(kContextRole, page.context);
    item->setToolTip(page.title);
  }
}

void HelpViewer::FillContents() {
  contents_->clear();
  for (const HelpPage& page : pages_) {
    auto* item = new QListWidgetItem(page.title, contents_);
    item->setData(kContextRole, page.context);
    item->setToolTip(page.title);
  }
  FitSidePanel();
}

// The contents panel is as wide as its longest title, between 220 and 400 pixels; the window grows by
// what the panel gains while it has not been shown, so that the page keeps its width.
void HelpViewer::FitSidePanel() {
  const QFontMetrics metrics(contents_->font());
  int longest = 0;
  for (const HelpPage& page : pages_) longest = std::max(longest, metrics.horizontalAdvance(page.title));
  const int scrollBar = contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents_);
  // The list's frame and item margins, and the tab page's frame around it.
  const int around = 2 * contents_->frameWidth() + 12 + scrollBar + 8;
  // With a longest title of 250 pixels, a frame of 1 and a scroll bar of 17, around is 39 and
  // wanted 289. A window not yet shown then needs 289 + 540 + 20 = 849 and grows from 760 to that.
  const int wanted = std::clamp(longest + around, 220, 400);
  const QList<int> sizes = splitter_->sizes();
  // Before the window is shown the splitter has no real sizes to go by, so the page's starting
  // width is taken.
  const int page = isVisible() && sizes.size() == 2 ? sizes[1] : 540;
  // Grows but does not shrink, and leaves a visible window at the size the user gave it.
  if (!isVisible()) resize(std::max(width(), wanted + page + 20), height());
  // In a visible window the total width stays as it is, and the splitter shares it out in
  // proportion to these two sizes.
  splitter_->setSizes({wanted, page});
}

void HelpViewer::UpdateCaption(const QUrl& source) {
  const QString title = TitleOf(ContextOfUrl(source));
  setWindowTitle(title.isEmpty() ? QStringLiteral("Kalvenor Help")
                                 : QStringLiteral("Kalvenor Help - ") + title);
}

// Only records the folder; a window already open keeps its pages until it is next asked for
// through EnsureHelpWindow.
void SetHelpFolder(const QString& folder) { State().folder = folder; }

QString HelpFolder() { return State().folder; }

// Hands back the previous handler so that a caller can put it back afterwards.
MissingHelpPageHandler SetMissingHelpPageHandler(MissingHelpPageHandler handler) {
  MissingHelpPageHandler old = std::move(State().missingPage);
  State().missingPage = std::move(handler);
  return old;
}

// Null until help is first opened, and again once its window has been closed and deleted.
HelpViewer* HelpWindow() { return State().window; }

bool OpenHelpContext(int context, QWidget* parent) {
  // Tested before the window is made, so that a missing page does not bring up an empty help
  // window.
  if (!QFileInfo(HelpPageFile(State().folder, context)).isFile()) {
    ReportMissingPage(context);
    return false;
  }
  HelpViewer* help = EnsureHelpWindow(parent);
  // Can still fail where the file exists but does not open; the window is then not brought
  // forward.
  if (!help->ShowContext(context)) {
    ReportMissingPage(context);
    return false;
  }
  Present(help);
  return true;
}

void OpenHelpSearch(const QString& keyword, QWidget* parent) {
  HelpViewer* help = EnsureHelpWindow(parent);
  // The result is ignored on purpose of the search, which works without a page beside it; a page
  // already open stays on show.
  if (help->CurrentContext() == 0) help->ShowContext(HelpViewer::kContentsContext);
  help->ShowSearch(keyword);
  Present(help);
  help->SearchEdit()->setFocus();
}

}  // namespace kv
