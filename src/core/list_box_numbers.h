// Adding numbers to list boxes with their decimal separators in one column.
#pragma once

#include <QString>
#include <cstdint>

class QListWidget;

namespace kv {

// Writes AlignedNumberLine(NumberText, Column, Decimals) into Box: Replace 0 appends it, Replace 1 puts
// it in place of the selected item (which stays selected). Gives false and changes nothing for another
// Replace value, no box, no selected item to replace, or a text that is not a number of that form.
bool AddAlignedNumber(QListWidget* Box, std::uint8_t Replace, const QString& NumberText, int Column,
                      int Decimals);

}  // namespace kv
