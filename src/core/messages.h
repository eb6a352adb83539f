// Message output of the core services: plain messages and numbered catalogue messages.
//
// The core never opens a window itself: every message goes to a replaceable sink. The program's
// message box installs its sink at start; tests install one that records what was shown.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

// The catalogue's dialog types.
enum MessageType { MsgWarning = 0, MsgError = 1, MsgInformation = 2, MsgConfirmation = 3 };

// Where a finished message text goes; `catalogueIndex` is -1 for a plain message.
using MessageSink = std::function<void(const QString& text, MessageType type, int catalogueIndex)>;

// Installs a sink and returns the one it replaces. An empty sink restores the default (standard error).
MessageSink SetMessageSink(MessageSink sink);

// A plain information message, as the platform's simple message box shows it.
void ShowPlainMessage(const QString& text);

// The template of catalogue message `index`, or an empty text when there is none.
QString CatalogueTemplate(int index);

// Fills a template: each "%s" takes the next argument (inserted once, never expanded again), each
// "%f" becomes a line break; the composed text begins with a line break.
QString ComposeCatalogMessage(const QString& templ, const QStringList& args);

// Shows catalogue message `index` with the button OK.
void ShowCatalogMessage(int index, const QStringList& args = {}, MessageType type = MsgInformation);

}  // namespace kv
