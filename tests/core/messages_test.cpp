#include "core/messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "core/formula/formula.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

TEST(Messages, ComposeInsertsEachArgumentOnceAndBreaksLines) {
  EXPECT_EQ(ComposeCatalogMessage("%s is defined incorrectly %s !", {"f1(x)", ""}),
            "\nf1(x) is defined incorrectly !");
  // An argument that itself holds "%s" or "%f" is not expanded again.
  EXPECT_EQ(ComposeCatalogMessage("A %s B %s", {"%s", "%f"}), "\nA %s B %f");
  EXPECT_EQ(ComposeCatalogMessage("one%ftwo", {}), "\none\ntwo");
  // Fewer arguments than placeholders leave the rest empty; more are ignored.
  EXPECT_EQ(ComposeCatalogMessage("missing %s and %s", {"a"}), "\nmissing a and ");
  EXPECT_EQ(ComposeCatalogMessage("none", {"x", "y"}), "\nnone");
  // A "%" before any other letter stays.
  EXPECT_EQ(ComposeCatalogMessage("100%d %", {}), "\n100%d %");
}

TEST(Messages, EveryLineBreakOfATemplateIsOneLineBreak) {
  const struct {
    const char* templ;
    const char* shown;
  } cases[] = {
      {"a\n\rb", "\na\nb"},          {"a\r\nb", "\na\nb"},          {"a\rb\nc", "\na\nb\nc"},
      {"a\n\r\n\rb", "\na\n\nb"},   {"a\n\r \n\rb", "\na\n \nb"}, {"a\n\n\rb", "\na\n\nb"},
      {"a%f\n\rb", "\na\n\nb"},      {"a\n\r%sb", "\na\nXb"},       {"\n\ra", "\n\na"},
  };
  for (const auto& c : cases) EXPECT_EQ(ComposeCatalogMessage(c.templ, {"X"}), c.shown) << c.templ;
  // Arguments are inserted as they are.
  EXPECT_EQ(ComposeCatalogMessage("%s", {"a\n\rb"}), "\na\n\rb");
}

TEST(Messages, NoCatalogueMessageShowsAnEmptyLineItsTemplateDoesNotAskFor) {
  // These templates hold two line breaks in a row for a paragraph break.
  const QList<int> paragraphs = {0, 160, 161, 226};
  for (int index = 0; index < MessageCatalogue().size(); ++index) {
    const QString templ = CatalogueTemplate(index);
    if (templ.isEmpty()) continue;
    const QString shown = ComposeCatalogMessage(templ, QStringList(templ.count("%s"), "x"));
    ASSERT_TRUE(shown.startsWith(u'\n')) << index;
    EXPECT_FALSE(shown.contains(u'\r')) << index;
    EXPECT_EQ(shown.mid(1).split(u'\n').contains(QString()), paragraphs.contains(index)) << index;
  }
  EXPECT_EQ(ComposeCatalogMessage(CatalogueTemplate(7), {"SIN(X)"}),
            "\nFormula: SIN(X) \ncan no longer be calculated with the current declaration of constants ! Shall it "
            "be deleted ?");
  EXPECT_EQ(ComposeCatalogMessage(CatalogueTemplate(1), {"/home/a.fmv"}),
            "\nAn empty Kalvenor file named:\n \n/home/a.fmv\n \n was created, because the existing file is "
            "damaged or was deleted. ");
  EXPECT_EQ(ComposeCatalogMessage(CatalogueTemplate(26), {"a.bmp"}),
            "\nThe file a.bmp already exists. \nYou would like to overwrite this file ?");
}

TEST(Messages, CatalogueHoldsTheProgramTexts) {
  const QStringList& catalogue = MessageCatalogue();
  ASSERT_EQ(catalogue.size(), 244);
  int filled = 0;
  for (const QString& t : catalogue) filled += t.isEmpty() ? 0 : 1;
  EXPECT_EQ(filled, 237);
  for (int missing : {194, 195, 196, 198, 223, 224, 237}) EXPECT_TRUE(catalogue[missing].isEmpty()) << missing;
  EXPECT_EQ(catalogue[4], catalogue[6]);
  EXPECT_EQ(catalogue[170], catalogue[174]);
  EXPECT_EQ(catalogue[168], catalogue[189]);
  EXPECT_EQ(catalogue[189], catalogue[205]);
  // The degree sign survives as the letter itself.
  EXPECT_TRUE(catalogue[97].endsWith(QStringLiteral("180° !")));
  EXPECT_EQ(catalogue[26], "The file %s already exists. \r\nYou would like to overwrite this file ?");
}

TEST(Messages, CatalogueMessagesComposeAsShown) {
  struct Case {
    int index;
    QStringList args;
    QString shown;
  };
  const QList<Case> cases = {
      {225, {}, "\nDo you want to save the changes in an object file ?"},
      {0, {"ignored"},
       "\nThere is a formula in the edit line. To create a new constant this line must be empty.\n\n May it be "
       "deleted ? "},
      {2, {"just this"}, "\njust this"},
      {217, {}, "\n "},
      {41, {"f(X)", "1", "-5", "5", "tail"},
       "\nf(X) [ 1 ] \nhas in the current visible range from: [ -5 ] to [ 5 ]  \ntail"},
      {74, {"f1"}, "\nf1 is defined incorrectly !"},
      {18, {"3"}, "\n3 formula could not be restored, because it was already created again !"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeCatalogMessage(CatalogueTemplate(c.index), c.args), c.shown) << c.index;
}

TEST(Messages, BoxReceivesTypeButtonsAndReturnsTheAnswer) {
  MessageRecorder recorder;
  ShowPlainMessage("File X is missing or defective !");
  ShowCatalogMessage(68, {}, MsgError);
  recorder.Answer({MrYes, MrNo});
  EXPECT_EQ(AskCatalogMessage(225, {}, MsgConfirmation, MbYes | MbNo), MrYes);
  EXPECT_EQ(AskCatalogMessage(225, {}, MsgConfirmation, MbYes | MbNo), MrNo);
  // Numbers without a message show nothing.
  ShowCatalogMessage(194);
  ShowCatalogMessage(-1);
  ShowCatalogMessage(244);
  EXPECT_EQ(AskCatalogMessage(237, {}, MsgConfirmation, MbYes | MbNo), MrNone);

  ASSERT_EQ(recorder.Requests().size(), 4);
  EXPECT_EQ(recorder.Texts()[0], "File X is missing or defective !");
  EXPECT_EQ(recorder.Indices(), QList<int>({-1, 68, 225, 225}));
  EXPECT_EQ(recorder.Requests()[1].type, MsgError);
  EXPECT_EQ(recorder.Requests()[1].buttons, unsigned(MbOK));
  EXPECT_EQ(recorder.Requests()[2].buttons, unsigned(MbYes | MbNo));
}

TEST(Messages, BoxBreaksTheLinesWhereTheTextBreaksThem) {
  struct Case {
    int index;
    int lines;  // the lines the text gives, the empty ones included
    bool wrapped;  // a line too wide for a readable box is wrapped all the same
  };
  const Case cases[] = {{160, 5, false}, {161, 4, false}, {26, 2, false}, {208, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    int shownHeight = -1, unwrappedHeight = -1, oneLineHeight = -1, boxWidth = -1;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
        if (label) {
          shownHeight = label->height();
          unwrappedHeight = label->heightForWidth(100000);
          oneLineHeight = QFontMetrics(label->font()).height();
        }
        boxWidth = box->width();
        box->buttons().first()->click();
      }
    });
    AskCatalogMessage(c.index, {"file.txt"}, MsgConfirmation, MbYes | MbNo);
    ASSERT_GT(shownHeight, 0);
    // The text begins with a line break, so it shows one line more than it gives.
    EXPECT_EQ(unwrappedHeight / oneLineHeight, c.lines + 1);
    if (c.wrapped)
      EXPECT_GT(shownHeight, unwrappedHeight);
    else
      EXPECT_EQ(shownHeight, unwrappedHeight);
    EXPECT_LE(boxWidth, QApplication::primaryScreen()->availableGeometry().width());
  }
}

// The text as the user sees it: the blanks a mask shows for its empty places are left out, a typed one
// stays.
// The message of a formula defined incorrectly says that it is too long when FormulaSyntaxOk refused
// it for that; any other check or message since forgets the reason.
TEST(Messages, AFormulaRefusedForItsLengthIsCalledTooLong) {
  MessageRecorder messages;
  const auto joined = [](int count) {
    QStringList terms;
    for (int i = 0; i < count; ++i) terms << QStringLiteral("K");
    return terms.join(u'+');
  };
  const struct {
    const char* what;
    std::function<void()> between;
    bool tooLong;
  } cases[] = {
      {"right after the check", [] {}, true},
      {"after a check that passed", [] { FormulaSyntaxOk({"K"}, QStringLiteral("K+1")); }, false},
      {"after one refused otherwise", [] { FormulaSyntaxOk({"K"}, QStringLiteral("K+")); }, false},
      {"after another message", [] { ShowPlainMessage(QStringLiteral("other")); }, false},
      {"after another catalogue message", [] { ShowCatalogMessage(133); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(FormulaSyntaxOk({"K"}, joined(150)));
    c.between();
    messages.Clear();
    ShowCatalogMessage(74, {QStringLiteral("Function f(x) "), QString()}, MsgError);
    ASSERT_EQ(messages.Texts().size(), 1);
    if (c.tooLong) {
      EXPECT_EQ(messages.Texts()[0], "The formula is too long: Function f(x) may hold at most 99 numbers, names and "
                                     "operators between two brackets !");
      EXPECT_EQ(messages.Indices(), QList<int>({-1}));
    } else {
      EXPECT_TRUE(messages.Texts()[0].contains("Function f(x)  is defined incorrectly !"))
          << messages.Texts()[0].toStdString();
    }
  }
  ASSERT_FALSE(FormulaSyntaxOk({"K"}, joined(2600), FormulaVariant::Long));
  messages.Clear();
  ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgError);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("at most 4999 numbers")));
}

// The message quotes what was typed: a masked field's blanks and a separator with nothing typed after it
// are its empty places ("-" typed shows "-     .   "), and nothing typed is an empty field.
TEST(Messages, InvalidNumberQuotesWhatWasTypedWithoutTheMasksEmptyPlaces) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"-      .   ", "'-' is not a valid floating point value"},
               {"-      ,   ", "'-' is not a valid floating point value"},
               {"      ,   ", "An empty field is not a valid floating point value"},
               {"  5-", "'5-' is not a valid floating point value"},
               {"1 2", "'1 2' is not a valid floating point value"},
               {"-.", "'-.' is not a valid floating point value"},
               {" 3 .5-", "'3.5-' is not a valid floating point value"},
               {"", "An empty field is not a valid floating point value"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MessageRecorder recorder;
    ShowInvalidNumberMessage(QString::fromLatin1(c.text));
    ASSERT_EQ(recorder.Requests().size(), 1);
    EXPECT_EQ(recorder.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(recorder.Requests()[0].type, MsgError);
  }
}

// A refused field is named by the caption of the label before it ("x1 =", "Radius:"), by its buddy label,
// or by the name its window gave it; a field with no such caption is not named.
TEST(Messages, InvalidNumberNamesTheFieldByItsCaption) {
  QWidget window;
  auto* grid = new QGridLayout(&window);
  const auto field = [&](int row, const QString& caption) {
    if (!caption.isNull()) grid->addWidget(new QLabel(caption, &window), row, 0);
    auto* edit = new MaskEdit(&window);
    edit->SetEditMask(QStringLiteral("#99999.999;1; "));
    grid->addWidget(edit, row, 1);
    return edit;
  };
  MaskEdit* x1 = field(0, QStringLiteral("x1 ="));
  MaskEdit* radius = field(1, QStringLiteral("&Radius:"));
  MaskEdit* bare = field(2, QStringLiteral("P"));
  MaskEdit* named = field(3, QString());
  named->setAccessibleName(QStringLiteral("x of P"));
  auto* row = new QHBoxLayout;
  auto* step = new QLabel(QStringLiteral("<b>Step</b> ="), &window);
  auto* stepField = new MaskEdit(&window);
  row->addWidget(step);
  row->addWidget(stepField);
  grid->addLayout(row, 4, 0, 1, 2);
  auto* buddy = new QLabel(QStringLiteral("Height:"), &window);
  grid->addWidget(buddy, 5, 2);
  MaskEdit* height = field(5, QString());
  buddy->setBuddy(height);
  const struct {
    MaskEdit* edit;
    const char* typed;
    const char* message;
  } cases[] = {{x1, "-", "x1: '-' is not a valid floating point value"},
               {radius, "", "Radius: an empty field is not a valid floating point value"},
               {bare, "-", "'-' is not a valid floating point value"},
               {named, "-", "x of P: '-' is not a valid floating point value"},
               {stepField, "1x", "Step: '1x' is not a valid floating point value"},
               {height, "-", "Height: '-' is not a valid floating point value"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    c.edit->SetText(QString::fromLatin1(c.typed));
    MessageRecorder recorder;
    ShowInvalidNumberMessage(c.edit);
    EXPECT_EQ(recorder.Texts(), QStringList{QString::fromLatin1(c.message)});
  }
}

TEST(Messages, ACaptionSeveralFieldsShareIsToldApartByTheirBoxOrPage) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  // Two boxes with an "x =" field each, a box whose "y =" is not repeated, and two tab pages with "from x =".
  const auto boxField = [&](QWidget* parent, QBoxLayout* into, const QString& caption) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, parent));
    auto* edit = new MaskEdit(parent);
    row->addWidget(edit);
    into->addLayout(row);
    return edit;
  };
  auto* p1 = new QGroupBox(QStringLiteral("P&1"), &window);
  auto* p2 = new QGroupBox(QStringLiteral("P2"), &window);
  auto* p1Layout = new QVBoxLayout(p1);
  auto* p2Layout = new QVBoxLayout(p2);
  MaskEdit* p1x = boxField(p1, p1Layout, QStringLiteral("x ="));
  MaskEdit* p1y = boxField(p1, p1Layout, QStringLiteral("y ="));
  MaskEdit* p2x = boxField(p2, p2Layout, QStringLiteral("x ="));
  layout->addWidget(p1);
  layout->addWidget(p2);
  auto* tabs = new QTabWidget(&window);
  QList<MaskEdit*> pageFields;
  for (const char* title : {"Normal", "Gamma"}) {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* inputs = new QGroupBox(QStringLiteral("Inputs"), page);
    pageLayout->addWidget(inputs);
    pageFields << boxField(inputs, new QVBoxLayout(inputs), QStringLiteral("from x ="));
    tabs->addTab(page, QString::fromLatin1(title));
  }
  layout->addWidget(tabs);
  EXPECT_EQ(FieldCaption(p1x), QStringLiteral("P1 x"));
  EXPECT_EQ(FieldCaption(p2x), QStringLiteral("P2 x"));
  EXPECT_EQ(FieldCaption(p1y), QStringLiteral("y"));
  EXPECT_EQ(FieldCaption(pageFields[0]), QStringLiteral("Normal from x"));
  EXPECT_EQ(FieldCaption(pageFields[1]), QStringLiteral("Gamma from x"));
  // A name of its own is the field's name, and another field's name does not count as its label.
  p2x->setAccessibleName(QStringLiteral("x of P2"));
  EXPECT_EQ(FieldCaption(p1x), QStringLiteral("x"));
  EXPECT_EQ(FieldCaption(p2x), QStringLiteral("x of P2"));
}

}  // namespace
}  // namespace kv
