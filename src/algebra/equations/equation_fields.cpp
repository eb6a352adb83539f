#include "algebra/equations/equation_fields.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "frames/topic_window_frame.h"
#include "platform/mask_edit.h"

namespace kv {

QLabel* NewEmptyFieldHint(QWidget* parent) {
  auto* hint = new QLabel(QString::fromLatin1(kEmptyFieldCountsAsZero), parent);
  hint->setObjectName(QStringLiteral("Lbl_EmptyField"));
  return hint;
}

GraphCalculateButtons AddGraphCalculateRow(QWidget* window, QBoxLayout* root, QPushButton* close,
                                           const QList<MaskEdit*>& fields, std::function<void()> calculate,
                                           std::function<void()> graph) {
  auto* buttons = new QHBoxLayout;
  GraphCalculateButtons made;
  made.graph = new QPushButton(QStringLiteral("&Graph"), window);
  made.graph->setObjectName(QStringLiteral("Btn_Graph"));
  buttons->addWidget(made.graph);
  made.calculate = new QPushButton(QStringLiteral("&Calculate"), window);
  made.calculate->setObjectName(QStringLiteral("Btn_Berechnen"));
  buttons->addWidget(made.calculate);
  buttons->addStretch(1);
  buttons->addWidget(close);
  root->addLayout(buttons);
  QObject::connect(made.calculate, &QPushButton::clicked, window, [run = std::move(calculate)] { run(); });
  QObject::connect(made.graph, &QPushButton::clicked, window, [run = std::move(graph)] { run(); });

  QWidget* previous = nullptr;
  for (MaskEdit* f : fields) {
    if (previous) QWidget::setTabOrder(previous, f);
    previous = f;
  }
  QWidget::setTabOrder(previous, made.graph);
  return made;
}

NumberFieldRow AlignedEquationFields(const QList<MaskEdit*>& fields, const QString& mask, MaskEdit* last,
                                     MaskEdit* first) {
  NumberFieldRow row;
  row.fields = fields;
  row.mask = mask;
  row.leave = [](MaskEdit* f) { AlignMaskEditTexts({f}); };
  row.next = [last, first](MaskEdit* f) -> QWidget* { return f == last ? first : nullptr; };
  return row;
}

}  // namespace kv
