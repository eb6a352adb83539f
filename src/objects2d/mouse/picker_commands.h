// The graph window's mouse picker options: hiding the object pickers or all pickers, filled or blank
// pickers, squares or circles (the last two kept in Global.ini [Anfasser]).
#pragma once

namespace kv {

// Registers Anfasserausblenden1Click, PopMenu27Click, M_AlleAnfasserClick, M_Anfass_FuellClick,
// M_AnfasserRechteckClick and M_AnfasserKreisClick.
void InstallPickerCommands();

}  // namespace kv
