// The numbered message catalogue and the messages of the program, shown in the message box.
#pragma once

#include <QString>
#include <QStringList>

#include "core/formula.h"
#include "platform/message_box.h"

class QLineEdit;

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

// The error a number field shows when its text is no number: "'<text>' is not a valid floating point
// value", without the blanks a masked field shows for its empty places (at both ends and before the
// separator).
void ShowInvalidNumberMessage(const QString& text);
// The same for the text of a field that a command refused; the field then gets the focus with its text
// selected (FocusRefusedField). Without a text, the field's own (a masked field's Text()).
void ShowInvalidNumberMessage(const QString& text, QLineEdit* field);
void ShowInvalidNumberMessage(QLineEdit* field);

}  // namespace kv
