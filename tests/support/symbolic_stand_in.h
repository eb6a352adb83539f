// Stands in for the symbolic differentiation window: the field it is given and its Calculate presses.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace kv::testing_support {

class SymbolicStandIn : public QWidget {
 public:
  SymbolicStandIn() {
    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("Ed_Formel"));
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Btn_Berechnen"));
    connect(button, &QPushButton::clicked, this, [this] { calculated << field->text(); });
  }
  QLineEdit* field = nullptr;
  QStringList calculated;
};

}  // namespace kv::testing_support
