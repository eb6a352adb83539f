// The program's one printer: the printer setup, the window picture prints and the reports all use it,
// so what the user chose in the setup holds for every print of the run.
#pragma once

#include <QString>

class QPrinter;

namespace kv {

// Created on first use at the printer's full resolution and kept for the whole run; tests point it at
// a PDF file (setOutputFormat, setOutputFileName).
QPrinter& SharedPrinter();

// Where a print to a PDF file goes, with the ending ".pdf" added when the name chosen in the print
// dialog has another or none ("report" becomes "report.pdf"); empty when the printer prints on paper.
QString PdfOutputFile(const QPrinter& printer);

}  // namespace kv
