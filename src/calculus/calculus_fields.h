// What the calculus windows share for their fields and result lists.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QListWidget;
class QWidget;

namespace kv {

class MaskEdit;

// The number typed into a field (blanks removed); the invalid-number message when it does not convert.
std::optional<double> ReadFieldNumber(const MaskEdit* edit);

MaskEdit* NewNumberField(QWidget* parent, const char* name, int width = 100);
// A result list with its tab stops `tabWidth` pixels apart.
QListWidget* NewResultList(QWidget* parent, const char* name, int tabWidth, int minimumHeight);
QStringList ListWidgetLines(const QListWidget* list);

}  // namespace kv
