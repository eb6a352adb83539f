// The settings start-up: the three settings files, the version record, the data folders and files.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/ini_file.h"

namespace kv {

// The program version as the version record keeps it.
inline constexpr char ProgramVersion[] = "4.00";

// True when the screen had more than 16 bits per pixel at start.
extern bool HighColour;

// The settings files, open for the whole run once InitGlobalSettings has run; null when a file
// could not be prepared (readers through the ini helpers then get empty texts).
extern IniFile* GlobalIni;
extern IniFile* GraphIni;
extern IniFile* ColIni;

// Bits per pixel of the screen.
int ScreenBitsPerPixel();

// Creates (or empties) a file; failures are silent.
void CreateEmptyFile(const QString& FileName);

// The data folders and the empty data files the start-up makes, relative to the program folder.
const QStringList& DataFolders();
const QStringList& EmptyDataFiles();

// Runs once at start, after ProgramDir and DecimalComma are set: decides HighColour, compares the
// version record, renews the settings files after a version change, opens them (writing defaults
// for missing ones), adapts the 3D background colours to a changed colour depth, creates the data
// folders and files, and builds the message catalogue. A failure in one step never stops the later
// ones. A version record that cannot be renewed leaves the settings files as they are, and a message
// says so.
void InitGlobalSettings();

// Closes the settings files (the end of the run, and tests).
void CloseGlobalSettings();

}  // namespace kv
