/*
 * Builds the error box for a failed save from catalogue message 187, the file's native path and
 * the reason of its last write failure.
 */
#include "core/file_messages.h"

#include <QDir>

#include "core/messages.h"
#include "platform/atomic_write.h"

namespace kv {

void ShowFileNotSavedMessage(const QString& fileName, bool saving) {
  QString text = ComposeCatalogMessage(CatalogueTemplate(187), saving ? QStringList{QStringLiteral("saving"), QStringLiteral("saved")}
                                                                      : QStringList{QStringLiteral("writing"), QStringLiteral("written")});
  text += QStringLiteral("\n ") + QDir::toNativeSeparators(fileName);
  // With no reason on hand the label is left out too.
  if (const QString reason = LastWriteFailureReason(fileName); !reason.isEmpty()) text += QStringLiteral("\n Reason: ") + reason;
  ShowMessageBox({text, MsgError, MbOK, 187});
}

}  // namespace kv
