// The window "Special Polyhedrons": the 92 Johnson solids (series A) and 16 further polyhedra
// (series B) with their vertex lists, shown filled or as lattice models in the 3D viewer.
#pragma once

#include <QPointer>

#include "polyhedra/polyhedron_window.h"

namespace kv {

inline constexpr int kSpecialPolyhedraHelp = 23400;

class TForm315 : public PolyhedronWindow {
  Q_OBJECT

 public:
  explicit TForm315(QWidget* parent = nullptr);
  ~TForm315() override;

  void ListBox1Click() override;
  void ListBox2Click();
  int GraphEntry() const override;

 protected:
  void StartState() override;
  quint8& ListingFlag() override;
  void ExampleColours() override;
  void SelectExampleEntry(int entry) override;
};

extern QPointer<TForm315> Form315;

}  // namespace kv
