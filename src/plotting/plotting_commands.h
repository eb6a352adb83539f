// What the function plotting windows register with the frames that serve them: the graph window's
// topic table, the report window's print modes, the point inscriptions of the function marks and the
// example object file of the graph window's creation step.
#pragma once

namespace kv {

// Registers "Mathematical functions I" (TForm1) with the graph window and its print mode 1. The main
// window's command registers the window itself.
void RegisterPlottingCommands();

// The example object file step of the graph window's creation: while an example runs the 2D object
// store is emptied, and the example that wants its object file gets it loaded (message 199 when the
// file is missing).
void LoadExampleObjectFile();

}  // namespace kv
