#include "core/messages.h"
#include "core/edit_masks.h"
#include "platform/mask_edit.h"

#include "core/message_templates.h"
#include "core/number_text.h"

#include <QRegularExpression>

namespace kv {

const QStringList& MessageCatalogue() {
  static const QStringList catalogue = [] {
    QStringList list;
    list.reserve(kCatalogueSize);
    for (const char16_t* templ : MessageTemplates()) list << (templ ? QString::fromUtf16(templ) : QString());
    return list;
  }();
  return catalogue;
}

void BuildMessageCatalogue() { (void)MessageCatalogue(); }

QString CatalogueTemplate(int index) {
  return index >= 0 && index < MessageCatalogue().size() ? MessageCatalogue()[index] : QString();
}

namespace {

// "%s is defined incorrectly %s !"
constexpr int kFormulaDefinedIncorrectly = 74;

// Cuts `text` at every "%" followed by `code`.
QStringList CutAt(const QString& text, QChar code) {
  QStringList pieces;
  qsizetype from = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'%' && text[i + 1] == code) {
      pieces << text.mid(from, i - from);
      from = i + 2;
      ++i;
    }
  }
  pieces << text.mid(from);
  return pieces;
}

// The templates hold their line breaks as "\n\r", "\r\n" or a lone character; each of them is one
// line break of the message, drawn by the box as "\n".
QString OneBreakPerLineEnd(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) ++i;
    out += u'\n';
  }
  return out;
}

}  // namespace

void SplitMessageTemplate(QStringList& parts, const QString& templ) {
  QString joined;
  for (const QString& piece : CutAt(OneBreakPerLineEnd(templ), u'f')) joined += u'\n' + piece;
  parts << CutAt(joined, u's');
}

QString ComposeCatalogMessage(const QString& templ, const QStringList& args) {
  QStringList parts;
  SplitMessageTemplate(parts, templ);
  QString text;
  for (qsizetype k = 0; k + 1 < parts.size(); ++k) text += parts[k] + args.value(k);
  return text + parts.last();
}

void ShowCatalogMessage(int index, const QStringList& args, MessageType type) {
  const std::optional<FormulaVariant> tooLong = TakeFormulaTooLongRefusal();
  if (index == kFormulaDefinedIncorrectly && tooLong) return ShowFormulaTooLongMessage(args.value(0), *tooLong);
  const QString templ = CatalogueTemplate(index);
  if (templ.isEmpty()) return;
  ShowMessageBox({ComposeCatalogMessage(templ, args), type, MbOK, index});
}

int AskCatalogMessage(int index, const QStringList& args, MessageType type, unsigned buttons) {
  TakeFormulaTooLongRefusal();
  const QString templ = CatalogueTemplate(index);
  if (templ.isEmpty()) return MrNone;
  return ShowMessageBox({ComposeCatalogMessage(templ, args), type, buttons, index});
}

void ShowPlainMessage(const QString& text, MessageType type) {
  TakeFormulaTooLongRefusal();
  ShowMessageBox({text, type, MbOK, -1});
}

void ShowInvalidNumberMessage(const QString& text) {
  // A masked field shows its empty places as blanks around the typed part and up to the separator.
  QString shown = text.trimmed();
  qsizetype separator = shown.indexOf(QRegularExpression(QStringLiteral("[.,]")));
  while (separator > 0 && shown[separator - 1] == u' ') shown.remove(--separator, 1);
  ShowPlainMessage(QStringLiteral("'%1' is not a valid floating point value").arg(shown), MsgError);
}

void ShowInvalidNumberMessage(const QString& text, QLineEdit* field) {
  ShowInvalidNumberMessage(text);
  FocusRefusedField(field);
}

void ShowInvalidNumberMessage(QLineEdit* field) {
  if (field == nullptr) return;
  const auto* masked = qobject_cast<const MaskEdit*>(field);
  ShowInvalidNumberMessage(masked != nullptr ? masked->Text() : field->text(), field);
}

void ShowFormulaTooLongMessage(const QString& Name, FormulaVariant Evaluator) {
  const QString name = Name.trimmed().isEmpty() ? QStringLiteral("a formula") : Name.trimmed();
  ShowPlainMessage(QStringLiteral("The formula is too long: %1 may hold at most %2 numbers, names and operators "
                                  "between two brackets !")
                       .arg(name, ShortText(FormulaTokenCapacity(Evaluator))),
                   MsgError);
}

}  // namespace kv
