// The calculus tools (equations, zeros, integrals, sums, differentiation, symbolic results, Taylor
// series): their topic windows and graph topics put in place at the program's start.
#pragma once

namespace kv {

// Registers each calculus window with the topic commands and the graph window's topic table.
void RegisterCalculusWindows();

}  // namespace kv
