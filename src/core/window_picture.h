// Printing a window as the screen shows it and copying its picture to the clipboard, the commands that
// nearly every topic window offers.
#pragma once

#include <QImage>
#include <QSize>

class QWidget;

namespace kv {

// The size of a picture on a page: as large as the page allows in both directions, keeping its
// proportions, rounded half to even. An empty picture or page gives 0 by 0.
QSize FitPictureToPage(QSize picture, QSize page);

// The picture of the whole window of `form` reduced to at most 256 colours (an 8-bit palette image).
// Where the platform lets us read the screen (X11) it is the screen area of the window with its frame,
// as the user sees it, other windows over it included; elsewhere (Wayland, offscreen) the window frame
// belongs to a compositor we cannot read, and the picture is the window's own rendering without frame.
QImage FormPrintPicture(QWidget* form);

// Prints FormPrintPicture on one page of SharedPrinter, at the top left of the printable area and
// fitted to it, without a dialog. Returns false when there is nothing to print or the printer cannot
// start or finish the document.
bool PrintFormImage(QWidget* form);

// The "Print window" command of the windows: PrintFormImage of `form`, and the message "The printer
// cannot be started." when it prints nothing. Nothing for a null form.
void PrintWindowCommand(QWidget* form);

// Puts the picture of the window's contents (without frame and caption) on the clipboard as an image.
// Returns false when the window has nothing to show.
bool CopyFormImageToClipboard(QWidget* form);

}  // namespace kv
