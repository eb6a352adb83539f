#include "core/record_image.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/message_box.h"

namespace kv {

QString ReadShortString(const quint8* image, StringField field, qint64 i) {
  if (i < 0 || i >= qint64(field.count)) return {};
  const quint8* at = image + field.offset + i * (field.capacity + 1);
  const int length = std::min<int>(at[0], int(field.capacity));
  return FromWindows1252(QByteArrayView(reinterpret_cast<const char*>(at + 1), length));
}

void WriteShortString(quint8* image, StringField field, const QString& text, qint64 i) {
  if (i < 0 || i >= qint64(field.count)) return;
  quint8* at = image + field.offset + i * (field.capacity + 1);
  const QByteArray encoded = ToWindows1252(text).left(field.capacity);
  at[0] = quint8(encoded.size());
  std::memcpy(at + 1, encoded.constData(), size_t(encoded.size()));
}

QString StoredShortString(const QString& text, quint32 capacity) {
  return FromWindows1252(ToWindows1252(text).left(capacity));
}

QString FirstUnstorableCharacter(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView character = text.sliced(i, length);
    if (!FitsWindows1252(character)) return character.toString();
    i += length - 1;
  }
  return {};
}

QString UnstorableTextMessage(const QString& what, const QString& character) {
  return what + QStringLiteral(" holds the character \"") + character +
         QStringLiteral("\", which cannot be stored: the object files keep their texts in the Western European "
                        "character set (Windows-1252). Please type it without this character.");
}

bool StorableTextOrSaid(const QString& what, const QString& text) {
  const QString character = FirstUnstorableCharacter(text);
  if (character.isEmpty()) return true;
  ShowMessageBox({UnstorableTextMessage(what, character), MsgError, MbOK});
  return false;
}

}  // namespace kv
