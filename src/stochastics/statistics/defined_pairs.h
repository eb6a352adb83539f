// The 20 defined pairs: the check of the filled fields and the pair file ".paa".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kv {

inline constexpr int kDefinedPairCount = 20;
inline constexpr int kDefinedPairLines = 2 * kDefinedPairCount;
// The mask of a filled pair field.
inline constexpr char kDefinedPairMask[] = "#99999,999;1; ";

// The pairs the graph draws: texts without blanks and pair numbers ("1" ... "20") in field order.
struct CollectedPairs {
  QStringList xTexts;
  QStringList yTexts;
  QStringList numbers;
  double meanY = 0;
};

// A field text is empty when, without blanks, it is nothing or only a decimal separator.
bool PairFieldEmpty(const QString& text);

// Checks the 40 field texts (X1, Y1, X2, Y2, ... X20, Y20). No filled field: message 163; a filled
// field whose partner is empty: message 164 and a line naming both; a filled field that is no number:
// the invalid-number message naming it (PairFieldName). Those give nothing, and `refusedField` gets the
// index of the empty or refused field (-1 otherwise); else the pairs and the mean of their y values.
std::optional<CollectedPairs> CollectPairs(const QStringList& fields, int* refusedField = nullptr);

// The name of field `index` of the 40 ("X1", "Y1", "X2", ... "Y20").
QString PairFieldName(int index);

// Whether a field text can be stored: empty (PairFieldEmpty), or a number that the pair fields hold once
// rounded to their three decimals. The pair file's reader takes exactly these.
bool PairFieldStorable(const QString& text);

// The index of the first field of the 40 that cannot be stored, or -1.
int FirstUnstorablePairField(const QStringList& fields);
// The message that field `index`, holding `text`, cannot be saved, with the rule of a pair field.
QString UnstorablePairFieldText(int index, const QString& text);

// Writes the 40 lines: each field without blanks, or " " for an empty one. A field that cannot be stored
// writes nothing and shows UnstorablePairFieldText for the first such field. A failed write keeps the
// old file and shows the message of a file not written.
bool WritePairFile(const QString& fileName, const QStringList& fields);

// Reads a pair file, whole or not at all: up to 40 lines, each " " or a number that the pair fields can
// hold once rounded to their three decimals (surplus lines are ignored); each field's text as the field
// shows it. A shorter file gives the fields it holds, the others empty. A line that is a lone sign, with
// or without the separator (what earlier versions saved for a field typed half), leaves its field empty
// and its name (PairFieldName) goes to `emptied`. A file that cannot be read shows the core's message;
// another line that is no such number shows message 116. Either gives nothing.
std::optional<QStringList> ReadPairFile(const QString& fileName, QStringList* emptied = nullptr);
// The message that names the fields ReadPairFile left empty.
QString EmptiedPairFieldsText(const QString& fileName, const QStringList& emptied);

}  // namespace kv
