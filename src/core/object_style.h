// The line styles, edit masks and the colour and font pickers the object dialogs of both editors share.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"

namespace kv {

// Line-style item i stores PenStyle and PenWidth.
struct PenStyleItemRow {
  quint8 penStyle;
  quint8 penWidth;
};
inline constexpr std::array<PenStyleItemRow, 5> kPenStyleItems = {{{0, 1}, {1, 1}, {3, 1}, {2, 1}, {0, 2}}};
// The item a record's PenStyle and PenWidth select (an unknown style gives item 0).
int PenStyleItemOf(quint8 penStyle, quint8 penWidth);

// Edit masks of the numeric inputs (the "," becomes "." without a decimal comma).
inline constexpr char kCoordinateMask[] = "#99999,999;1; ";
inline constexpr char kLengthMask[] = "99999,999;1; ";
inline constexpr char kSignedAngleMask[] = "#999,999;1; ";
inline constexpr char kAngleMask[] = "999,999;1; ";
// The values a field with kCoordinateMask holds: its first place takes a digit or the minus sign.
inline constexpr double kSmallestCoordinate = -99999.999;
inline constexpr double kLargestCoordinate = 999999.999;

// Answers the colour dialog "Colours" of the object dialogs instead of the user: the colour chosen, or
// nothing for a cancelled dialog. Returns the hook it replaces; an empty hook shows the real dialog.
using ObjectColourHook = std::function<std::optional<TColor>(TColor start)>;
ObjectColourHook SetObjectColourHook(ObjectColourHook hook);
std::optional<TColor> PickObjectColour(QWidget* parent, TColor start, const QString& title = QStringLiteral("Colours"));

// A font as the text records keep it: FontStyle bits 1 bold, 2 italic, 4 underline, 8 strike-out.
struct ObjectFont {
  QString name;
  int size = 8;
  quint8 style = 0;
  TColor colour = 0;
};
// Answers the font dialog "Font" in the same way.
using ObjectFontHook = std::function<std::optional<ObjectFont>(const ObjectFont& start)>;
ObjectFontHook SetObjectFontHook(ObjectFontHook hook);
// The font chosen, its size kept within 1 to 255 (the record keeps it in one byte).
std::optional<ObjectFont> PickObjectFont(QWidget* parent, const ObjectFont& start);

}  // namespace kv
