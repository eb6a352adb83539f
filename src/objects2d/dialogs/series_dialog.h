// The frame the five series dialogs share: the point list built row by row with Add, Replace, Delete
// and Delete all, the "File" menu that opens and saves it as a point list file, and OK into the record.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/series_rows.h"
#include "platform/widget_declarations.h"

namespace kv {

class SeriesDialog : public ObjectDialog {
 public:
  SeriesDialog(Kind kind, QWidget* parent);

  // The frame's creation step, then the list and its commands.
  void FormCreate();

  const SeriesRows& Rows() const { return rows_; }

  // Handlers.
  void Btn_UebernehmenClick();   // "&Add"
  void Btn_ErsetzenClick();      // "&Replace"
  void Btn_LoeschenClick();      // "&Delete"
  void Btn_Alles_LoeschClick();  // "D&elete all"
  void ffnen1Click();            // "Open"
  bool M_SpeichernClick();       // "Save"; true when the rows were written

  // Replaces the rows by the file's; false, with the rows and the caption kept, when it is refused.
  bool LoadPointListFile(const QString& fileName);
  // Writes the rows; false (reported) when the file cannot be written.
  bool SavePointListFile(const QString& fileName);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;
  MaskEdit* Ed_C = nullptr;  // segment rows: end x
  MaskEdit* Ed_D = nullptr;  // segment rows: end y
  QListWidget* Lb_Koord;
  QPushButton* Btn_Uebernehmen;
  QPushButton* Btn_Loeschen;
  QPushButton* Btn_Ersetzen;
  QPushButton* Btn_Alles_Loesch;
  QLabel* Lbl_Anz_Pkt;
  QSpinBox* Sp_DM = nullptr;  // series of points: the dot diameter
  QMenu* M_Datei;
  QAction* ffnen1;
  QAction* M_Speichern;

 protected:
  // Close, Exit, Cancel and Escape ask before typed rows go (MayReplaceRows).
  void reject() override;
  void NewRecordDefaults(ObjectRecord& record) override;
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  bool event(QEvent* event) override;

 private:
  QList<MaskEdit*> Fields() const;
  // Aligns the fields to their masks; an empty one shows 0, a text without a number stays as typed.
  void AlignFields();
  // The fields aligned to their masks, an empty one as 0, then their texts without blanks; nothing, after
  // the invalid-number message, when a field holds a text that is no number.
  std::optional<QStringList> FieldTexts();
  void ShowRows(int select);
  void SyncCommands();
  // The rows' texts, row by row.
  QStringList RowTexts() const;
  // Before Open or Close drops rows that are not what the dialog opened with, a file or the last save put
  // there: message 144, "Yes" opens the save dialog. False keeps them (the save cancelled or failed).
  bool MayReplaceRows();

  const SeriesMember& member_;
  SeriesRows rows_;
  QList<QStringList> opening_;
  QStringList keptRows_;
};

}  // namespace kv
