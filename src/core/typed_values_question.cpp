#include "core/typed_values_question.h"

#include "core/messages.h"

#include <algorithm>

namespace kv {

namespace {

bool Answered(int answer, const std::function<bool()>& save) {
  if (answer == MrNo) return true;
  if (answer != MrYes) return false;
  return save && save();
}

}  // namespace

bool AskToSaveTypedValues(const std::function<bool()>& save) {
  return Answered(AskCatalogMessage(144, {}, MsgConfirmation, MbYes | MbNo), save);
}

bool AskToSaveTypedValues(const QString& question, const std::function<bool()>& save) {
  return Answered(ShowMessageBox({question, MsgConfirmation, MbYes | MbNo}), save);
}

bool AskToSaveTypedFile(const QString& fileName, const std::function<bool()>& save) {
  return Answered(AskCatalogMessage(143, {fileName}, MsgConfirmation, MbYes | MbNo), save);
}

bool TypedValuesDiffer(const QStringList& now, const QStringList& kept) {
  if (std::all_of(now.begin(), now.end(), [](const QString& t) { return t.trimmed().isEmpty(); })) return false;
  for (qsizetype i = 0; i < now.size(); ++i) {
    const QString was = i < kept.size() ? kept[i] : QString();
    if (now[i] != was && !(now[i].trimmed().isEmpty() && was.trimmed().isEmpty())) return true;
  }
  for (qsizetype i = now.size(); i < kept.size(); ++i)
    if (!kept[i].trimmed().isEmpty()) return true;
  return false;
}

}  // namespace kv
