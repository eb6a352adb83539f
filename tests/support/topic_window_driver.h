// What the tests of the topic windows do again and again: type into a field as the user does, press a
// button while the graph window is shown modally, and read the one-page result sheet of a print item.
#pragma once

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

#include "core/window_helpers.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "support/modal_hook.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv::testing_support {

// Clicks into `field` through the window system and types `text` at the caret.
inline void TypeInto(MaskEdit* field, const char* text) { TypeAtCaret(field, QString::fromLatin1(text)); }

// Creates the window of `variable` unless it is open, shows it and waits until the window system shows it.
template <class T>
T* OpenExposed(QPointer<T>& variable) {
  CreateFormOnce(variable);
  variable->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(variable.data()));
  return variable.data();
}

// Runs `press`; `during` runs each time the graph window is shown modally. Returns how often it was shown.
inline int WhileGraphShown(const std::function<void()>& press, const std::function<void()>& during = {}) {
  int shown = 0;
  ScopedModalHook hook([&](QWidget* w) {
    if (w != Form2.data()) return;
    ++shown;
    if (during) during();
  });
  press();
  return shown;
}

// Triggers `printItem` with the preview answered; the documents it previewed.
inline std::vector<ReportDocument> PreviewedDocuments(QAction* printItem) {
  std::vector<ReportDocument> documents;
  ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  printItem->trigger();
  DeletePendingWindows();
  return documents;
}

// The texts the page places for its item `name`, in order.
inline QStringList ItemTexts(const ReportPage& page, const char* name) {
  QStringList texts;
  for (const PlacedText& t : page.texts)
    if (t.itemName == QLatin1String(name)) texts << t.text;
  return texts;
}

// Triggers `printItem` with the preview answered; the texts of each previewed first page, by item name.
inline QHash<QString, QString> SheetTexts(QAction* printItem) {
  QHash<QString, QString> texts;
  for (const ReportDocument& doc : PreviewedDocuments(printItem)) {
    if (doc.pages.empty()) continue;
    for (const PlacedText& t : doc.pages[0].texts) texts.insert(t.itemName, t.text);
  }
  return texts;
}

// Triggers `printItem` with the preview answered and returns the sheet's title (item QRLabel1) followed by
// its listing lines (item QRLabel2); empty unless exactly one document with a page was previewed.
inline std::vector<QString> SheetListing(QAction* printItem) {
  const std::vector<ReportDocument> documents = PreviewedDocuments(printItem);
  std::vector<QString> lines;
  if (documents.size() != 1 || documents[0].pages.empty()) return lines;
  const ReportPage& page = documents[0].pages[0];
  if (const auto* title = page.Find("QRLabel1")) lines.push_back(title->text);
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") lines.push_back(t.text);
  return lines;
}

}  // namespace kv::testing_support
