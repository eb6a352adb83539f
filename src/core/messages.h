// The numbered message catalogue and the messages of the program, shown in the message box.
#pragma once

#include <QString>
#include <QStringList>

#include "core/formula/formula.h"
#include "platform/message_box.h"

class QLineEdit;
class QWidget;

namespace kv {

// The catalogue: entry n is the template of message n (0 to 243); numbers without a message are
// empty. Built on first use or by BuildMessageCatalogue, read-only afterwards.
const QStringList& MessageCatalogue();
void BuildMessageCatalogue();

// The template of catalogue message `index`, or an empty text when there is none.
QString CatalogueTemplate(int index);

// Cuts a template into the pieces between its "%s" placeholders, after every line break of it ("%f",
// "\n\r", "\r\n", a lone "\r" or "\n") has become one "\n" and a "\n" has been put in front: n
// placeholders give n + 1 pieces.
void SplitMessageTemplate(QStringList& parts, const QString& templ);

// Fills a template: each "%s" takes the next argument (inserted once, never expanded again; a
// missing argument is the empty text), each line break of the template becomes one "\n"; the
// composed text begins with a "\n".
QString ComposeCatalogMessage(const QString& templ, const QStringList& args);

// Shows catalogue message `index` with the button OK. A number without a message shows nothing. Message
// 74 (a formula defined incorrectly) right after FormulaSyntaxOk refused a formula for its length is the
// too-long message of ShowFormulaTooLongMessage for the name in args[0].
void ShowCatalogMessage(int index, const QStringList& args = {}, MessageType type = MsgInformation);

// Asks catalogue message `index` with `buttons` (MessageButton bits) and returns the result of the
// button pressed (MrYes 6, MrNo 7, ...); MrNone for a number without a message.
int AskCatalogMessage(int index, const QStringList& args, MessageType type, unsigned buttons);

// A message of its own (not from the catalogue) with the button OK.
void ShowPlainMessage(const QString& text, MessageType type = MsgInformation);

// The error a formula field shows when its formula holds more tokens between two brackets than the
// Evaluator takes: "The formula is too long: <Name> may hold at most 99 numbers, names and operators
// between two brackets !". Name says which formula ("Function z = f(k)").
void ShowFormulaTooLongMessage(const QString& Name, FormulaVariant Evaluator = FormulaVariant::Standard);

// The error a number field shows when its text is no number: "<field>: '<typed>' is not a valid floating
// point value", or "<field>: an empty field is not a valid floating point value" when nothing was typed.
// The typed text is the field's text without the places a masked field shows for what was not typed
// (blanks at both ends and before the separator, a separator with nothing typed after it); the field's
// name is its caption (FieldCaption), and the message starts with the quote when it has none.
void ShowInvalidNumberMessage(const QString& text);
// The same for the text of a field that a command refused, named by its caption; the field then gets the
// focus with its text selected (FocusRefusedField). Without a text, the field's own (a masked field's Text()).
void ShowInvalidNumberMessage(const QString& text, QLineEdit* field);
void ShowInvalidNumberMessage(QLineEdit* field);
// That message's text for what was typed (TypedNumberText) into the field named `field` (none: empty).
QString InvalidNumberText(const QString& typed, const QString& field);
// What a user typed into a number field that shows `shown`, without a masked field's empty places.
QString TypedNumberText(const QString& shown);
// The name a message gives a field: its accessible name where the window set one, else the caption of
// the label that is its buddy or stands directly before it ("x1 =", "Radius:") without the ':' or '=';
// empty when it has none.
QString FieldCaption(const QWidget* field);

}  // namespace kv
