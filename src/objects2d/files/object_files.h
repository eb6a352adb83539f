// Object files (".obo", ".obm"): the whole construction, byte for byte, and the graph window's commands
// "Load object file" and "Save object file".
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

// The three words at the start of a file.
struct ObjectFileHeader {
  qint32 refPointsAvailable = 0;
  qint32 labelsOn = 0;
  qint32 auxLinesAvailable = 0;
  bool operator==(const ObjectFileHeader&) const = default;
};

struct ObjectFileContent {
  ObjectFileHeader header;
  KindStores stores = EmptyStores();
  QStringList keys;  // in creation order
};

// Reads a whole file image into `content`; false (and `content` unspecified) unless the bytes are
// exactly one complete, consistent construction whose numbers are all finite, with `reason` then saying
// why in a sentence. Objects beyond the coordinate fields are read as they are (ObjectsBeyondFields).
bool ParseObjectFile(QByteArrayView bytes, ObjectFileContent& content, QString* reason = nullptr);
// The file image of a construction; none when a key does not fit into its 8 characters.
std::optional<QByteArray> BuildObjectFile(const ObjectFileHeader& header, const KindStores& stores,
                                          const QStringList& keys);

// The header the graph window would write now: its reference-point, label and auxiliary-line buttons
// (without the window: what those buttons would show).
ObjectFileHeader CurrentObjectFileHeader();

// Replaces the construction by the file's; true on success. On failure nothing has changed and
// `reason` says why.
bool LoadObjectFile(const QString& fileName, QString* reason = nullptr);
// The same, and on failure message 187 naming the file and the reason; a construction read with objects
// beyond the coordinate fields is followed by a warning that names them.
bool LoadObjectFileOrReport(const QString& fileName);
// The warning after a file was read whose objects `keys` lie beyond the coordinate fields.
QString ObjectsBeyondFieldsLoadedText(const QString& fileName, const QStringList& keys);
// Message 187 for loading (or saving) `fileName`, with the reason on a line of its own when given.
void ShowObjectFileError(const QString& fileName, bool loading, const QString& reason = {});
// Writes the construction whole; false (and the old file kept) when it cannot be written.
bool SaveObjectFile(const QString& fileName);

// The undo point: every kind's HighX becomes its SavedHighIndex, and "Undo last executed operation"
// is disabled.
void ObjektHolenDeaktivieren();

// The graph window's commands.
void M_ObjekteladenClick(QObject* sender);
// True when the construction was saved.
bool M_ObjektdateispeichernunterClick(QObject* sender);

// Registers the commands and the graph window's object-file and store steps.
void InstallObjectFileCommands();

}  // namespace kv
