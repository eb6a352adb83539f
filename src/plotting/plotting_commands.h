// What the function plotting windows register with the frames that serve them: the graph window's
// topic table, the report window's print modes, the point inscriptions of the function marks and the
// example object file of the graph window's creation step.
#pragma once

namespace kv {

// Registers "Mathematical functions I" (TForm1), "Mathematical functions II" (TForm10), "Tangent -
// Normal - Secant" (TForm55) and "Value tables" (TForm67) with the graph window and their print modes 1,
// 0, 4 and 5, and the formula picker "Formula library" (TForm113) with its print mode 56. The main
// window's command registers the windows themselves.
void RegisterPlottingCommands();

// The example object file step of the graph window's creation: while an example runs the 2D object
// store is emptied, and the example that wants its object file gets it loaded (message 199 when the
// file is missing).
void LoadExampleObjectFile();

}  // namespace kv
