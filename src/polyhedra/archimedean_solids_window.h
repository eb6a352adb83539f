// The window "Archimedean solids": the 13 Archimedean solids with their face, vertex and edge counts,
// vertex configuration and vertex list, shown filled or as lattice models in the 3D viewer.
#pragma once

#include <QPointer>

#include "polyhedra/polyhedron_window.h"

class QPlainTextEdit;

namespace kv {

inline constexpr int kArchimedeanHelp = 23300;

class TForm314 : public PolyhedronWindow {
  Q_OBJECT

 public:
  explicit TForm314(QWidget* parent = nullptr);
  ~TForm314() override;

  void ListBox1Click() override;

  QPlainTextEdit* Memo1 = nullptr;

 protected:
  void StartState() override;
  quint8& ListingFlag() override;
  void ExampleColours() override;
  void SelectExampleEntry(int entry) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TForm314> Form314;

// The memo lines of an Archimedean solid.
QStringList ArchimedeanMemoLines(int index);

}  // namespace kv
