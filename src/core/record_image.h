// Packed record images: typed fields at fixed offsets of a byte image (little-endian, no gaps), and the
// short strings of the program's files (a length byte, then the characters in Windows-1252).
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace kv {

// A typed field: `count` elements of T from `offset`.
template <class T>
struct Field {
  quint32 offset = 0;
  quint32 count = 1;
};
// A short string field (or an array of them): a length byte and `capacity` characters each.
struct StringField {
  quint32 offset = 0;
  quint32 capacity = 0;
  quint32 count = 1;
};
struct BytesField {
  quint32 offset = 0;
  quint32 length = 0;
};

// Element i of a field of an image; outside the field an element reads 0 and is not written.
template <class T>
T ReadField(const quint8* image, Field<T> field, qint64 i = 0) {
  T value{};
  if (i >= 0 && i < qint64(field.count)) std::memcpy(&value, image + field.offset + i * sizeof(T), sizeof(T));
  return value;
}
template <class T>
void WriteField(quint8* image, Field<T> field, T value, qint64 i = 0) {
  if (i >= 0 && i < qint64(field.count)) std::memcpy(image + field.offset + i * sizeof(T), &value, sizeof(T));
}

// A short string decoded from Windows-1252, its length byte clamped to the capacity.
QString ReadShortString(const quint8* image, StringField field, qint64 i = 0);
// Encodes to Windows-1252 and cuts to the capacity; the bytes past the new length are left as they are.
void WriteShortString(quint8* image, StringField field, const QString& text, qint64 i = 0);

// The text a short string of `capacity` characters reads back after `text` was written into it: what
// records compare by (a block name, say).
QString StoredShortString(const QString& text, quint32 capacity);
// The first character of `text` that Windows-1252 cannot hold (a character outside the basic plane
// whole), or the empty text when every one fits.
QString FirstUnstorableCharacter(QStringView text);
// The message for a text that cannot be stored in a record: `what` ("The text", "The block name
// \"αβ\"") and the character it holds.
QString UnstorableTextMessage(const QString& what, const QString& character);
// True when `text` can be stored in a record; otherwise shows UnstorableTextMessage in an error box
// and gives false. Dialogs ask it when the user confirms what goes into a record.
bool StorableTextOrSaid(const QString& what, const QString& text);

}  // namespace kv
