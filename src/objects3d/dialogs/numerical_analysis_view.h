// The numerical analysis window of the editor of objects in space: the lines of one object, read once
// when the window is created, with a print preview of them.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

inline constexpr quint8 kObjectAnalysisPrintMode3D = 88;

class TForm188 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm188(QWidget* parent = nullptr);
  void FormCreate();
  QStringList Lines() const;

  void Drucken1Click();  // "Print preview"

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QListWidget* Lb_Objekte = nullptr;
  QPushButton* Btn_Ok = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern QPointer<TForm188> Form188;

// Opens the window for AnalysedObjectKind and AnalysedObjectIndex beside `list`, or brings the open one
// to the front.
void OpenObjectAnalysis3D(QWidget* list);
// When the list closes, the window goes over to the viewer's control window and stays open.
void KeepAnalysisOpen();
// The window's row of the palette's registry, the kinds' analysis slots (all but the text) and the
// window's print mode.
void InstallObjectAnalysis3D();

}  // namespace kv
