// Block files (".blk"): a construction saved as one named block and appended to another, and the
// graph window's commands "Load block" and "Save block" with the Block menu they show.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "objects2d/model/object_state.h"

class QObject;

namespace kv {

// The block name of a file: its name part without the ".blk" ending (in any letter case), other points
// kept as typed, at most 100 characters.
QString BlockNameOfFile(const QString& fileName);

struct BlockFileContent {
  KindStores stores = EmptyStores();  // the saved objects at their saved indices
  QStringList keys;                   // in the saved creation order, only keys of the 29 kinds
};

// Reads a whole block file image; false unless the bytes are exactly one complete block whose keys
// match the objects of each kind (`reason` then says why).
bool ParseBlockFile(QByteArrayView bytes, BlockFileContent& content, QString* reason = nullptr);
// The file image of a construction (none when a key does not fit into its 8 characters).
std::optional<QByteArray> BuildBlockFile(const KindStores& stores, const QStringList& keys);
// Makes every object a member of the block `name`.
void SetBlockMembership(KindStores& stores, const QString& name);

// Writes the construction as the block named after the file; only once the file is written do all
// objects join the block. False (the old file and the construction kept) on failure.
bool SaveBlockFile(const QString& fileName);
// Appends the file's objects behind those of each kind; false (nothing changed) for a file that cannot
// be read or is not a whole block file, with `reason` saying why.
bool LoadBlockFile(const QString& fileName, QString* reason = nullptr);
// True when some record carries exactly this block name as the records store it (Windows-1252, cut to
// 100 characters).
bool BlockNameInUse(const QString& name);

// The Block menu of the graph window (not in the construction with auxiliary lines): "Optio&n" becomes
// "&Block" with the extract, operation and delete commands.
void ShowGraphBlockMenu();

// The graph window's commands.
void M_BlockladenClick(QObject* sender);
void M_BlockspeichernClick(QObject* sender);

}  // namespace kv
