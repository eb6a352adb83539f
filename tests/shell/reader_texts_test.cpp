// The texts a user reads, scanned the way a reader sees them: the string literals of src/ and app/ with
// the accelerator markers removed, the help pages and the list sources hold none of the misspellings
// once corrected, and the message catalogue and the literals hold no German word. tools/spell_scan.py
// lists every word a word list does not know, for review by hand.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "core/messages.h"

namespace kv {
namespace {

const QString kRoot = QStringLiteral(KV_SOURCE_ROOT);

QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The string literals of a C++ source, comments and character literals skipped, escapes left as written.
QStringList Literals(const QString& text) {
  QStringList literals;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = text[i];
    if (text.mid(i, 2) == u"//") {
      const qsizetype end = text.indexOf(u'\n', i);
      i = end < 0 ? n : end;
    } else if (text.mid(i, 2) == u"/*") {
      const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else if (c == u'\'' && !(i > 1 && text[i - 1].isDigit() && text[i - 2] != u'u')) {  // not 1'000
      qsizetype j = i + 1;
      while (j < n && text[j] != u'\'') j += text[j] == u'\\' ? 2 : 1;
      i = j + 1;
    } else if (c == u'R' && text.mid(i, 2) == u"R\"" && (i == 0 || !text[i - 1].isLetterOrNumber() ||
                                                         QStringLiteral("u8UL").contains(text[i - 1]))) {
      const qsizetype open = text.indexOf(u'(', i + 2);
      if (open < 0) break;
      const QString close = u')' + text.mid(i + 2, open - i - 2) + u'"';
      const qsizetype end = text.indexOf(close, open);
      if (end < 0) break;
      literals << text.mid(open + 1, end - open - 1);
      i = end + close.size();
    } else if (c == u'"') {
      qsizetype j = i + 1;
      while (j < n && text[j] != u'"' && text[j] != u'\n') j += text[j] == u'\\' ? 2 : 1;
      literals << text.mid(i + 1, j - i - 1);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return literals;
}

// What a reader sees of a caption: "&&" is one "&", a lone "&" marks the accelerator and vanishes.
QString ReaderText(QString literal) {
  literal.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  literal.remove(u'&');
  literal.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return literal;
}

QString HtmlText(QString page) {
  page.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return page.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

struct ReadText {
  QString place;
  QString text;
};

QList<ReadText> TextsOfTheProgram() {
  QList<ReadText> texts;
  for (const char* top : {"src", "app"}) {
    QDirIterator it(kRoot + u'/' + QLatin1StringView(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      for (const QString& literal : Literals(ReadAll(path))) texts.push_back({path, ReaderText(literal)});
    }
  }
  return texts;
}

QList<ReadText> PagesAndLists() {
  QList<ReadText> texts;
  QDirIterator help(kRoot + QStringLiteral("/data/Help"), {QStringLiteral("*.htm")}, QDir::Files);
  while (help.hasNext()) {
    const QString path = help.next();
    texts.push_back({path, HtmlText(ReadAll(path))});
  }
  // The readable sources of the encoded lists; the terms lists are German by design.
  QDirIterator lists(kRoot + QStringLiteral("/tools/lists"), QDir::Files);
  while (lists.hasNext()) {
    const QString path = lists.next();
    if (!path.endsWith(QStringLiteral(".ems")) && !path.endsWith(QStringLiteral(".py")))
      texts.push_back({path, ReadAll(path)});
  }
  texts.push_back({kRoot + QStringLiteral("/README.md"), ReadAll(kRoot + QStringLiteral("/README.md"))});
  return texts;
}

// Whole words or phrases, without letter case.
QRegularExpression Phrases(const QStringList& phrases) {
  QStringList escaped;
  for (const QString& p : phrases) escaped << QRegularExpression::escape(p);
  return QRegularExpression(QStringLiteral("(?<![\\w])(") + escaped.join(u'|') + QStringLiteral(")(?![\\w])"),
                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

QStringList Findings(const QList<ReadText>& texts, const QRegularExpression& words) {
  QStringList found;
  for (const ReadText& t : texts) {
    QRegularExpressionMatchIterator it = words.globalMatch(t.text);
    while (it.hasNext()) found << QDir(kRoot).relativeFilePath(t.place) + QStringLiteral(": ") + it.next().captured(1);
  }
  return found;
}

// Misspellings that stood on screen, some only visible once an accelerator's "&" is gone.
const QStringList kMisspellings = {
    "Logrithmic", "Cramers", "None result", "None zeros", "None extrema", "None inflection", "None straight", "touchs", "lies intern", "lies extern", "Vertice length", "Eulers'", "Dedagons", "Polyeder",
    "Disdyakistria", "Disdyacistria", "Dontahedron", "Rhombicdodecahedron", "Similitary", "Detailled", "wil",
    "FUNCTIONIAL", "Densitiy", "Vary hard", "Principle rate", "restince", "datachment", "Number serie", "Squart",
    "Definined", "Sperical", "segm..", "Line segm P1", "Line segm P2", "Sharing of a rectangle", "Dircetion",
    "Thales`s", "Euclid`s", "Arbelos`", "3D selfbuild file", "Serie of", "Fourier serie", "Erathostenes",
    "devitation", "Integraion", "itersection", "Horizintal", "Hypergeometrical", "Parallelepipedial", "Occurence",
    "perimater", "Polylne", "ponit", "Ponits", "SThis", "svae", "Tansform", "3DI-ntegrals", "Firplace", "Fokuses",
    "Quantils", "Leibnitz", "Chordale", "choosened", "nnot define", "Sohere", "Slanth", "pime", "Centri angle",
    "beperformed", "reservedfor", "invertable", "be be", "smaller then", "of form Form", "in in current",
    "to high", "to low", "far operations", "Buffons", "a group she"};

// German words of messages, buttons, footers and captions; ini keys and file names are not literals a
// user reads as text, so the words are chosen not to be such names.
const QStringList kGermanWords = {
    "und", "oder", "nicht", "ist", "sind", "Seite", "Ausblenden", "Abbruch", "Beenden", "Berechnen", "Darstellen",
    "gefunden", "Kegelschnitt", "Kegelschnitte", "Zahlenstrahl", "Römische", "Verteilung", "beschädigt",
    "vorhanden", "Lösung", "komplanar", "Vektoren", "Ebenen", "Gleichung", "Ergebnisse", "Punkte",
    "Durchmesser", "Gespeicherte", "Matrizen", "Vektorgraphik", "Primzahl", "Tangente", "Ursprungspolygon",
    "Halbachse", "Mittelpunkt", "Exzentrizität", "Fein", "Grob", "Buchstaben"};

TEST(ReaderTexts, NoMisspellingStandsInALiteralAHelpPageOrAList) {
  QList<ReadText> texts = TextsOfTheProgram();
  ASSERT_GT(texts.size(), 10000) << "the sources were not found under " << kRoot.toStdString();
  texts += PagesAndLists();
  const QStringList found = Findings(texts, Phrases(kMisspellings));
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(ReaderTexts, NoGermanWordStandsInALiteral) {
  const QStringList found = Findings(TextsOfTheProgram(), Phrases(kGermanWords));
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(ReaderTexts, TheMessageCatalogueIsEnglish) {
  const QRegularExpression german = Phrases(kGermanWords + QStringList{
      "der", "die", "das", "ein", "eine", "einer", "mit", "für", "von", "bis", "im", "zu", "wird", "werden",
      "kann", "können", "keine", "kein", "Datei", "Fehler", "Formel", "Formeln", "Funktion", "Wert", "Konstante",
      "bitte", "wirklich", "löschen", "gelöscht", "Bereich"});
  const QRegularExpression letters(QStringLiteral("[äöüÄÖÜß]"));
  const QStringList& catalogue = MessageCatalogue();
  ASSERT_EQ(catalogue.size(), 244);
  for (int index = 0; index < catalogue.size(); ++index) {
    EXPECT_FALSE(catalogue[index].contains(letters)) << index << ": " << catalogue[index].toStdString();
    const QRegularExpressionMatch word = german.match(catalogue[index]);
    EXPECT_FALSE(word.hasMatch()) << index << ": " << word.captured(1).toStdString();
  }
}

TEST(ReaderTexts, ALiteralIsReadAsTheReaderSeesIt) {
  EXPECT_EQ(Literals(QStringLiteral("f(\"Si&military\", '\"', 1'000); // \"no\"\n u'\"' R\"x(a\"b)x\" /* \"c\" */")),
            (QStringList{"Si&military", "a\"b"}));
  EXPECT_EQ(ReaderText(QStringLiteral("Si&military && more")), "Similitary & more");
  EXPECT_EQ(Findings({{kRoot, QStringLiteral("Die Datei ist beschädigt")}}, Phrases(kGermanWords)).size(), 2);
  EXPECT_TRUE(Findings({{kRoot, QStringLiteral("Chb_Chordale, Chordaleness")}}, Phrases(kMisspellings)).isEmpty());
}

}  // namespace
}  // namespace kv
