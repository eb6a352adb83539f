#include "core/typed_values_question.h"

#include "core/messages.h"
#include "platform/mask_edit.h"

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

bool AskToReplaceTypedValues() {
  const MessageBoxRequest question{QStringLiteral("The example replaces the values typed in the window.\n"
                                                  "Do you want to replace them ?"),
                                   MsgConfirmation, MbYes | MbNo};
  return ShowMessageBox(question) == MrYes;
}

bool AskToDropTypedValues() {
  const MessageBoxRequest question{QStringLiteral("Closing the window drops the values typed in it.\n"
                                                  "Do you want to drop them ?"),
                                   MsgConfirmation, MbYes | MbNo};
  return ShowMessageBox(question) == MrYes;
}

bool AskToSaveTypedFile(const QString& fileName, const std::function<bool()>& save) {
  return Answered(AskCatalogMessage(143, {fileName}, MsgConfirmation, MbYes | MbNo), save);
}

bool TypedValuesDiffer(const QStringList& now, const QStringList& kept) {
  for (qsizetype i = 0; i < now.size(); ++i)
    if (!now[i].trimmed().isEmpty() && now[i] != kept.value(i)) return true;
  return false;
}

QString HeldValue(const QString& fieldText) {
  QString held;
  bool nonZero = false;
  for (const QChar c : fieldText) {
    if (c.isSpace()) continue;
    held += c;
    if (c.isDigit() && c != u'0') nonZero = true;
  }
  return nonZero ? held : QString();
}

QStringList HeldValues(const QList<MaskEdit*>& fields) {
  QStringList values;
  values.reserve(fields.size());
  for (const MaskEdit* field : fields) values << HeldValue(field->Text());
  return values;
}

}  // namespace kv
