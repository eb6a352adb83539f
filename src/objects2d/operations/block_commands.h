// The graph window's block commands: load and save block files, extract, delete and transform blocks.
#pragma once

class QObject;

namespace kv {

void M_BlockloesenClick(QObject* sender);
void M_BlockloeschenClick(QObject* sender);
void M_BlockOperationClick(QObject* sender);

// Registers the block commands with the graph window.
void InstallBlockCommands();

}  // namespace kv
