// The report objects Form21, Form7, Form24 and Form35: plain objects, never shown, that carry the
// reports of one print command.
//
// A print command calls CreateFormOnceMode(FormNN, mode), then PreviewReport(FormNN, &FormNN->Rep...),
// as it would with a window. The object exists exactly while its variable, a guarded pointer, is set:
// the command creates it, and it releases itself when its preview closes (the variable empties at
// once, the object goes once control is back in the event loop).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <concepts>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "reports/report_preview.h"

namespace kv {

template <class T>
concept ReportObject = std::derived_from<T, QObject> && !std::derived_from<T, QWidget>;

// Sets PrintMode first, also when the object exists already; then creates the object unless its
// variable holds one, sets the variable and runs the object's creation step (its FormCreate).
template <ReportObject T>
void CreateFormOnceMode(QPointer<T>& var, quint8 Mode) {
  PrintMode = Mode;
  if (var) return;
  T* object = new T;
  var = object;
  RunCreationStep(object);
}

// Empties the variable when it holds `object` and deletes the object later: the report whose preview
// just closed belongs to it and is still running.
template <ReportObject T>
void ReleaseReportObject(QPointer<T>& var, T* object) {
  if (var == object) var = nullptr;
  object->deleteLater();
}

// The state reset deletes an object that its command left behind.
template <ReportObject T>
bool RegisterReportObjectReset(QPointer<T>& var) {
  return RegisterStateReset([&var] { delete var.data(); });
}

// When the object exists, shows the report's preview and returns when the preview is closed. Whatever
// the preview throws is swallowed: the user then simply sees no preview.
void PreviewReport(const QObject* form, ReportPreview* report);

}  // namespace kv
