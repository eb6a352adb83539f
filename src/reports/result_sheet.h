// The one-page result sheets on the title band of Rep_2: the common reset that every rendering of the
// band starts with, and the rules the sheets of the print modes share.
#pragma once

#include <QString>
#include <QStringList>

class QLabel;

namespace kv {

class TForm21;

// The title label of the sheet band.
inline constexpr char kSheetTitleLabel[] = "QRLabel21";

// The labels the reset switches off, in the order it does so: every label of the band except the
// title and QRLabel23, QRLabel25, QRLabel50, QRLabel156 (off in the design, switched on by the sheets
// that use them).
const QStringList& SheetResetList();

// The first stage of every rendering of the band.
void ResetSheetBand(TForm21& form);

// The first step of a sheet: the title centred on the band with the sheet's caption.
void BeginSheet(TForm21& form, const QString& title);

// A result label of a calling window whose caption, compared without case, still equals its design
// name (its component name as the sheet spells it) holds no result yet.
bool IsNotYetComputed(const QString& caption, const QString& designName);
// The caption, or the empty text while no result is computed.
QString ResultText(const QString& caption, const QString& designName);
QString ResultText(const QLabel* label, const QString& designName);  // empty for a null label

}  // namespace kv
