#include "core/picture_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "core/shared_state.h"
#include "platform/file_dialogs.h"

namespace kv {

namespace {

FileDialogHook& DialogHook() {
  static FileDialogHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

FileDialogExecHook& ExecHook() {
  static FileDialogExecHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

// A name filter "text (patterns)" split at its last parenthesised list; no patterns when it has none.
struct NameFilterParts {
  QString text;
  QStringList patterns;
};
const QRegularExpression& PatternSeparators() {
  static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
  return separators;
}
NameFilterParts SplitNameFilter(const QString& filter) {
  static const QRegularExpression trailingList(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
  const QRegularExpressionMatch match = trailingList.match(filter.trimmed());
  if (!match.hasMatch()) return {filter.trimmed(), {}};
  QStringList patterns = match.captured(2).toLower().split(PatternSeparators(), Qt::SkipEmptyParts);
  patterns.sort();
  patterns.removeDuplicates();
  return {match.captured(1).trimmed(), patterns};
}

// The filter's text with every trailing pattern list taken off: "Bitmap (*.bmp) (*.bmp)" is "Bitmap".
QString BareFilterText(const QString& filter) {
  QString text = filter.trimmed();
  for (;;) {
    const NameFilterParts parts = SplitNameFilter(text);
    if (parts.text == text) return text;
    text = parts.text;
  }
}

// Patterns alone, as some dialogs report the filter: "*.gif *.GIF".
QStringList PatternsOnly(const QString& selected) {
  QStringList patterns = selected.trimmed().toLower().split(PatternSeparators(), Qt::SkipEmptyParts);
  if (patterns.isEmpty() ||
      !std::all_of(patterns.begin(), patterns.end(), [](const QString& p) { return p.contains(u'*'); })) {
    return {};
  }
  patterns.sort();
  patterns.removeDuplicates();
  return patterns;
}

QString DefaultFileDialog(const FileDialogRow& row, const QString& folder, int* filterIndex) {
  const QStringList filters = QtNameFilters(row.filter);
  if (row.save) QDir().mkpath(folder);  // the program folder may not have its picture folders yet
  QFileDialog dialog(QApplication::activeWindow(), row.title, folder);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the commands ask themselves
  dialog.setAcceptMode(row.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(row.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (filterIndex && *filterIndex >= 1 && *filterIndex <= filters.size())
    dialog.selectNameFilter(filters[*filterIndex - 1]);
  if (!row.defaultName.isEmpty() && !row.defaultName.contains(u'*')) dialog.selectFile(row.defaultName);
  const int result = ExecHook() ? ExecHook()(dialog) : dialog.exec();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (filterIndex) *filterIndex = NameFilterIndex(filters, dialog.selectedNameFilter());
  return dialog.selectedFiles().first();
}

// The save filter with the chosen pair (1-based) moved to the front and its patterns in lower case, as
// the ending rule reads it: the chosen filter's first ending is the one a name without any gets.
QString SaveFilterChosenFirst(const QString& filter, int filterIndex) {
  QStringList parts = filter.split(u'|');
  for (qsizetype i = 1; i < parts.size(); i += 2) parts[i] = parts[i].toLower();
  const qsizetype at = 2 * qsizetype(filterIndex - 1);
  if (filterIndex > 1 && at + 1 < parts.size()) {
    const QStringList chosen = parts.mid(at, 2);
    parts.remove(at, 2);
    parts = chosen + parts;
  }
  return parts.join(u'|');
}

}  // namespace

FileDialogHook SetGraphFileDialogHook(FileDialogHook hook) {
  return std::exchange(DialogHook(), std::move(hook));
}

QString RunGraphFileDialog(const FileDialogRow& row, const QString& folder, int* filterIndex) {
  const QString chosen =
      DialogHook() ? DialogHook()(row, folder, filterIndex) : DefaultFileDialog(row, folder, filterIndex);
  if (!row.save || chosen.isEmpty()) return chosen;
  // The save dialogs' one rule: a name that ends in none of the filter's endings gets the chosen
  // filter's, so the open dialog lists what was written.
  return WithFilterEnding(WithoutBlanksAroundName(chosen),
                          SaveFilterChosenFirst(row.filter, filterIndex ? *filterIndex : 1));
}

FileDialogExecHook SetGraphFileDialogExecHook(FileDialogExecHook hook) {
  return std::exchange(ExecHook(), std::move(hook));
}

QStringList QtNameFilters(const QString& filter) {
  QStringList result;
  const QStringList parts = filter.split(u'|');
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString text = parts[i].trimmed();
    if (text.isEmpty() && i + 1 >= parts.size()) break;
    const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QStringLiteral("*");
    QStringList variants;
    for (const QString& raw : patterns.split(u';', Qt::SkipEmptyParts)) {
      const QString pattern = raw.trimmed();
      // Lower case first: Qt's save dialog gives a typed name the first pattern's extension.
      for (const QString& v : {pattern.toLower(), pattern, pattern.toUpper()}) {
        if (!v.isEmpty() && !variants.contains(v)) variants << v;
      }
    }
    if (variants.isEmpty()) variants << QStringLiteral("*");
    result << QStringLiteral("%1 (%2)").arg(text, variants.join(u' '));
  }
  return result;
}

int NameFilterIndex(const QStringList& filters, const QString& selected) {
  const QString wanted = selected.trimmed();
  if (wanted.isEmpty()) return 0;
  const auto find = [&](const std::function<bool(const QString&)>& same) {
    for (qsizetype i = 0; i < filters.size(); ++i) {
      if (same(filters[i])) return int(i) + 1;
    }
    return 0;
  };
  const auto caseless = [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
  };
  if (const int i = find([&](const QString& f) { return f.trimmed() == wanted; })) return i;
  if (const int i = find([&](const QString& f) { return caseless(SplitNameFilter(f).text, wanted); }))
    return i;
  const NameFilterParts wantedParts = SplitNameFilter(wanted);
  const QStringList wantedPatterns =
      wantedParts.patterns.isEmpty() ? PatternsOnly(wanted) : wantedParts.patterns;
  if (!wantedPatterns.isEmpty()) {
    if (const int i = find([&](const QString& f) { return SplitNameFilter(f).patterns == wantedPatterns; }))
      return i;
  }
  const QString bare = BareFilterText(wanted);
  if (bare.isEmpty()) return 0;
  return find([&](const QString& f) { return caseless(BareFilterText(f), bare); });
}

}  // namespace kv
