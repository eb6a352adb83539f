// The program's one printer: the printer setup, the window picture prints and the reports all use it,
// so what the user chose in the setup holds for every print of the run.
#pragma once

class QPrinter;

namespace kv {

// Created on first use at the printer's full resolution and kept for the whole run; tests point it at
// a PDF file (setOutputFormat, setOutputFileName).
QPrinter& SharedPrinter();

}  // namespace kv
