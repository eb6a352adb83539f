#include "reports/print_modes.h"
#include "core/shared_state.h"

#include <QListWidget>
#include <map>
#include <utility>

namespace kv {

namespace {

std::map<int, PrintModeRow>& Rows() {
  static std::map<int, PrintModeRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

QString EntryAt(const QStringList& list, int row) {
  return row >= 0 && row < list.size() ? list[row] : QString();
}

}  // namespace

void RegisterPrintMode(PrintModeRow row) {
  const int mode = row.mode;
  Rows().insert_or_assign(mode, std::move(row));
}

bool UnregisterPrintMode(int mode) { return Rows().erase(mode) > 0; }

const PrintModeRow* FindPrintMode(int mode) {
  const auto it = Rows().find(mode);
  return it == Rows().end() ? nullptr : &it->second;
}

std::vector<int> RegisteredPrintModes() {
  std::vector<int> modes;
  modes.reserve(Rows().size());
  for (const auto& [mode, row] : Rows()) modes.push_back(mode);
  return modes;
}

ScopedPrintMode::ScopedPrintMode(PrintModeRow row) : mode_(row.mode) {
  if (const PrintModeRow* old = FindPrintMode(mode_)) previous_ = *old;
  RegisterPrintMode(std::move(row));
}

ScopedPrintMode::~ScopedPrintMode() {
  if (previous_)
    RegisterPrintMode(std::move(*previous_));
  else
    UnregisterPrintMode(mode_);
}

QString CellText(const QString& entry) { return QLatin1Char(' ') + entry; }

QString TabRemovedText(const QString& entry) {
  const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
  if (tab < 0) return CellText(entry);
  return CellText(entry.left(tab) + entry.mid(tab + 1));
}

QString JoinedText(const QStringList& entries) {
  QString text;
  for (const QString& entry : entries) text += CellText(entry);
  return text;
}

QStringList TabCut(const QString& line, int columns) {
  QStringList entries;
  if (columns <= 0) return entries;
  QString rest = line;
  for (int i = 0; i < columns - 1; ++i) {
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
      entries << QString();
      continue;
    }
    entries << rest.left(tab);
    rest = rest.mid(tab + 1);
  }
  entries << rest;
  return entries;
}

CellRule ListCell(const QStringList& list) {
  return [&list](int row) -> std::optional<QString> { return CellText(EntryAt(list, row)); };
}

CellRule TabRemovedCell(const QStringList& list) {
  return [&list](int row) -> std::optional<QString> { return TabRemovedText(EntryAt(list, row)); };
}

CellRule JoinedCell(std::vector<const QStringList*> lists) {
  return [lists = std::move(lists)](int row) -> std::optional<QString> {
    QStringList entries;
    for (const QStringList* list : lists) entries << (list ? EntryAt(*list, row) : QString());
    return JoinedText(entries);
  };
}

CellRule FormulaListCell(ListBoxSource box) {
  return [box = std::move(box)](int row) -> std::optional<QString> {
    const QListWidget* list = box ? box() : nullptr;
    if (!list) return std::nullopt;
    const QListWidgetItem* item = row >= 0 && row < list->count() ? list->item(row) : nullptr;
    return CellText(item ? item->text() : QString());
  };
}

RowCount RowsOf(const QStringList& list) {
  return [&list] { return int(list.size()); };
}

RowCount RowsOfListBox(ListBoxSource box) {
  return [box = std::move(box)] {
    const QListWidget* list = box ? box() : nullptr;
    return list ? list->count() : 0;
  };
}

}  // namespace kv
