#include "core/messages.h"

#include <QMap>
#include <cstdio>

namespace kv {

namespace {

void DefaultSink(const QString& text, MessageType, int) {
  std::fprintf(stderr, "%s\n", text.trimmed().toLocal8Bit().constData());
}

MessageSink& CurrentSink() {
  static MessageSink sink = DefaultSink;
  return sink;
}

// Templates the core services show themselves; the full catalogue adds the rest.
const QMap<int, QString>& Templates() {
  static const QMap<int, QString> templates = {
      {68, QStringLiteral("value is  too largely for faculty !")},
  };
  return templates;
}

}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink old = CurrentSink();
  CurrentSink() = sink ? std::move(sink) : MessageSink(DefaultSink);
  return old;
}

void ShowPlainMessage(const QString& text) { CurrentSink()(text, MsgInformation, -1); }

QString CatalogueTemplate(int index) { return Templates().value(index); }

QString ComposeCatalogMessage(const QString& templ, const QStringList& args) {
  QString out = QStringLiteral("\r");
  int next = 0;
  for (qsizetype i = 0; i < templ.size(); ++i) {
    if (templ[i] == u'%' && i + 1 < templ.size()) {
      const QChar c = templ[i + 1];
      if (c == u's') {
        if (next < args.size()) out += args[next];
        ++next;
        ++i;
        continue;
      }
      if (c == u'f') {
        out += u'\r';
        ++i;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}

void ShowCatalogMessage(int index, const QStringList& args, MessageType type) {
  CurrentSink()(ComposeCatalogMessage(CatalogueTemplate(index), args), type, index);
}

}  // namespace kv
