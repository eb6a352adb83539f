/*
 * Runs the row list behind the series dialogs: typed coordinates become rows, and rows become a
 * record or a point list file. FieldTexts checks and aligns the fields, rows_ takes the texts, and
 * ShowRows redraws the list, the count and the buttons, so a handler that changes rows_ has to
 * finish with it. Two snapshots define "changed": keptRows_ guards Close and Open and moves on
 * with a load or save, while opening_ comes from the record and decides the result StoreInputs
 * reports.
 */
#include "objects2d/dialogs/series_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "objects2d/dialogs/figure_dialogs.h"
#include "objects2d/files/point_list_files.h"
#include "objects2d/model/object_state.h"
#include "platform/file_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

QPushButton* ListButton(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default, so without this Enter in a coordinate field could
  // press one of them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The kind must have an entry in SeriesMembers, because the result of FindSeriesMember is
// dereferenced without a test. member_ has to be declared before rows_, which is built from it.
SeriesDialog::SeriesDialog(Kind kind, QWidget* parent)
    : ObjectDialog(kind, FindSeriesMember(kind)->countCaption, parent),
      member_(*FindSeriesMember(kind)),
      rows_(member_) {
  reportsChanges_ = false;  // the rows, not the fields, decide whether the object changed
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  int row = 0;
  if (member_.segmentRows) {
    Ed_C = NumberEdit("Ed_C");
    Ed_D = NumberEdit("Ed_D");
    InputGrid->addWidget(InputLabel(kind == Kind::PFO ? "Arrow through points (an empty field counts as 0):"
                                                      : "Line through points (an empty field counts as 0):"), row++, 0, 1,
                         4);
    AddPointRow(row++, "Pa", Ed_A, Ed_B);
    AddPointRow(row++, "Pb", Ed_C, Ed_D);
  } else {
    InputGrid->addWidget(InputLabel("Point (an empty field counts as 0):"), row++, 0, 1, 4);
    AddPointRow(row++, "P", Ed_A, Ed_B);
  }
  // Fields() gives start before end and x before y. Enter follows this order, and the texts reach
  // the columns of rows_ in the same one.
  QList<QWidget*> order;
  for (MaskEdit* edit : Fields()) {
    AddGeometryInput(edit, kCoordinateMask);
    order << edit;
  }
  SetEnterOrder(order);

  auto* buttons = new QHBoxLayout;
  Btn_Uebernehmen = ListButton(Groupbox1, "Btn_Uebernehmen", "&Add");
  Btn_Loeschen = ListButton(Groupbox1, "Btn_Loeschen", "&Delete");
  Btn_Ersetzen = ListButton(Groupbox1, "Btn_Ersetzen", "&Replace");
  Btn_Alles_Loesch = ListButton(Groupbox1, "Btn_Alles_Loesch", "D&elete all");
  for (QPushButton* b : {Btn_Uebernehmen, Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) buttons->addWidget(b);
  InputGrid->addLayout(buttons, row++, 0, 1, 4);
  InputGrid->addWidget(InputLabel("Coordinates"), row++, 0, 1, 4);
  Lb_Koord = new QListWidget(Groupbox1);
  Lb_Koord->setObjectName("Lb_Koord");
  QFont bold = Lb_Koord->font();
  bold.setBold(true);
  Lb_Koord->setFont(bold);
  Lb_Koord->setMinimumWidth(member_.segmentRows ? 420 : 220);
  InputGrid->addWidget(Lb_Koord, row++, 0, 1, 4);
  auto* countCaption = new QLabel(member_.countCaption, Groupbox1);
  countCaption->setObjectName(member_.countLabel);
  Lbl_Anz_Pkt = new QLabel("0", Groupbox1);
  Lbl_Anz_Pkt->setObjectName("Lbl_Anz_Pkt");
  InputGrid->addWidget(countCaption, row, 0, 1, 2);
  InputGrid->addWidget(Lbl_Anz_Pkt, row, 2, 1, 2);
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_UebernehmenClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Ersetzen, &QPushButton::clicked, this, [this] { Btn_ErsetzenClick(); });
  connect(Btn_Alles_Loesch, &QPushButton::clicked, this, [this] { Btn_Alles_LoeschClick(); });

  if (member_.diameter) {
    Sp_DM = new QSpinBox(Groupbox2);
    Sp_DM->setObjectName("Sp_DM");
    Sp_DM->setRange(1, 5);
    Sp_DM->setValue(3);
    // With its line edit read-only the box changes by steps only, so nothing can be typed into it.
    if (auto* typing = Sp_DM->findChild<QLineEdit*>()) typing->setReadOnly(true);
    const int optionRow = OptionGrid->rowCount();
    OptionGrid->addWidget(new QLabel("Diameter:", Groupbox2), optionRow, 0);
    OptionGrid->addWidget(Sp_DM, optionRow, 1);
  }

  // "&File" takes the place of the frame's "&Cancel", whose command it offers as Close or Exit.
  M_Datei = new QMenu("&File", this);
  M_Datei->setObjectName("M_Datei");
  ffnen1 = M_Datei->addAction("Open");
  ffnen1->setObjectName("ffnen1");
  M_Speichern = M_Datei->addAction("Save");
  M_Speichern->setObjectName("M_Speichern");
  M_Datei->addSeparator();
  bsSkinMainMenuBar1->removeAction(Beenden1);
  Beenden1->setText(member_.closeCaption);
  M_Datei->addAction(Beenden1);
  // value(0) yields null when the bar has no action left, and Qt then appends the menu instead of
  // inserting it.
  bsSkinMainMenuBar1->insertMenu(bsSkinMainMenuBar1->actions().value(0), M_Datei);
  connect(ffnen1, &QAction::triggered, this, [this] { ffnen1Click(); });
  connect(M_Speichern, &QAction::triggered, this, [this] { M_SpeichernClick(); });
}

QList<MaskEdit*> SeriesDialog::Fields() const {
  if (member_.segmentRows) return {Ed_A, Ed_B, Ed_C, Ed_D};
  return {Ed_A, Ed_B};
}

void SeriesDialog::FormCreate() {
  ObjectDialog::FormCreate();
  if (!Editing() && member_.kind == Kind::PFO && Chb_Fuell) Chb_Fuell->setChecked(true);
  ShowRows(rows_.Count() > 0 ? 0 : -1);
  // Taken after the base step, so rows already loaded by then count as kept and closing at once
  // asks nothing.
  keptRows_ = RowTexts();
  // Locked inputs leave the list visible but disabled. The window then shrinks to what remains
  // after the fields and buttons are hidden.
  if (InputsLocked()) {
    for (QWidget* w : QList<QWidget*>{Btn_Uebernehmen, Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch})
      w->setVisible(false);
    for (MaskEdit* edit : Fields()) edit->setVisible(false);
    Lb_Koord->setEnabled(false);
    M_Datei->setEnabled(false);
    adjustSize();
  }
}

void SeriesDialog::NewRecordDefaults(ObjectRecord& record) {
  if (member_.kind == Kind::PUF) record.Set(TPunktFolge::Filled, quint8(1));
}

// Fills rows_ and opening_ from the same record, so both start from the same state. The fields
// then show the last row, ready to be varied for the next one.
void SeriesDialog::ShowRecord(const ObjectRecord& record) {
  rows_.LoadRecord(record);
  opening_ = SeriesRows::OpeningTexts(member_, record);
  if (rows_.Count() > 0) {
    const int last = rows_.Count() - 1;
    const int decimals = member_.kind == Kind::PUF ? 4 : 5;
    const QList<MaskEdit*> fields = Fields();
    for (int c = 0; c < fields.size(); ++c)
      ShowValue(fields[c], double(TextToFloat(rows_.ColumnLists()[c][last])), decimals);
  }
  // The spin box clamps what it is given to its range 1 to 5: a stored diameter of 7 appears as 5,
  // and StoreInputs would write 5 back.
  if (Sp_DM) Sp_DM->setValue(int(std::nearbyint(record.Get(TPunktFolge::Diameter))));
}

bool SeriesDialog::event(QEvent* e) {
  // Activation also happens when a message box or file dialog closes, so the selection returns to
  // the first row then too.
  if (e->type() == QEvent::WindowActivate && rows_.Count() > 0) Lb_Koord->setCurrentRow(0);
  return ObjectDialog::event(e);
}

void SeriesDialog::AlignFields() {
  for (MaskEdit* edit : Fields()) {
    if (NumberFieldBlank(edit))
      AlignMaskEditTextsOrZero({edit});
    else
      AlignMaskEditTexts({edit});
  }
}

std::optional<QStringList> SeriesDialog::FieldTexts() {
  // Every field must pass before AlignFields runs, so a refusal returns without reaching the
  // alignment.
  for (MaskEdit* edit : Fields())
    if (!ReadFieldNumber(edit, BlankField::Zero)) return std::nullopt;
  AlignFields();
  QStringList texts;
  for (MaskEdit* edit : Fields()) texts << StripBlanks(edit->Text());
  return texts;
}

// Rebuilds the whole list from rows_. Pass -1 to select nothing, as for an empty list; any other
// value outside the rows has the same effect.
void SeriesDialog::ShowRows(int select) {
  Lb_Koord->clear();
  Lb_Koord->addItems(rows_.Lines());
  if (select >= 0 && select < rows_.Count()) Lb_Koord->setCurrentRow(select);
  SyncCommands();
}

void SeriesDialog::SyncCommands() {
  const bool any = rows_.Count() > 0;
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->setEnabled(any);
  M_Speichern->setEnabled(any);
  Lbl_Anz_Pkt->setText(IntegerText(rows_.Count()));
}

// Flattens the columns into one list, so that two states can be compared with ==. The points (1,
// 2) and (3, 4) give 1, 2, 3, 4.
QStringList SeriesDialog::RowTexts() const {
  QStringList texts;
  const QList<QStringList>& columns = rows_.ColumnLists();
  for (int r = 0; r < rows_.Count(); ++r)
    for (const QStringList& column : columns) texts << column.value(r);
  return texts;
}

bool SeriesDialog::MayReplaceRows() {
  // An empty list passes without a question, even when rows were deleted to get there. Otherwise
  // only a difference from keptRows_ leads to the question.
  if (InputsLocked() || rows_.Count() == 0 || RowTexts() == keptRows_) return true;
  return AskToSaveTypedValues([this] { return M_SpeichernClick(); });
}

void SeriesDialog::reject() {
  if (!MayReplaceRows()) return;
  ObjectDialog::reject();
}

// Stops before the list is touched if a field holds no number or rows_ refuses the row. An
// accepted row is the last one and gets selected.
void SeriesDialog::Btn_UebernehmenClick() {
  const std::optional<QStringList> texts = FieldTexts();
  if (!texts || ShowInputRefusal(rows_.Add(*texts))) return;
  ShowRows(rows_.Count() - 1);
}

void SeriesDialog::Btn_ErsetzenClick() {
  const int row = Lb_Koord->currentRow();
  const std::optional<QStringList> texts = FieldTexts();
  if (!texts || ShowInputRefusal(rows_.Replace(row, *texts))) return;
  // Replace reports no refusal for a row outside the list, so the range is tested again before
  // anything is redrawn.
  if (row >= 0 && row < rows_.Count()) ShowRows(row);
}

void SeriesDialog::Btn_LoeschenClick() {
  const int row = Lb_Koord->currentRow();
  AlignFields();
  if (row < 0 || row >= rows_.Count()) return;
  // Delete returns the row to select next, or -1 once the list is empty.
  ShowRows(rows_.Delete(row));
}

void SeriesDialog::Btn_Alles_LoeschClick() {
  AlignFields();
  rows_.Clear();
  ShowRows(-1);
}

bool SeriesDialog::LoadPointListFile(const QString& fileName) {
  // The file is read into a local list, so rows_ stays untouched until the whole read has
  // succeeded.
  QList<QStringList> read;
  QString error;
  if (!ReadPointListFile(fileName, rows_.Columns(), member_.segmentRows, read, &error)) {
    ShowPlainMessage(error, MsgError);
    return false;
  }
  rows_.SetRows(read);
  ShowRows(rows_.Count() > 0 ? 0 : -1);
  // Rows just loaded count as kept, but opening_ stays as it was, so OK still compares them with
  // the record.
  keptRows_ = RowTexts();
  if (rows_.Count() == 0) Ed_A->setFocus();
  return true;
}

bool SeriesDialog::SavePointListFile(const QString& fileName) {
  const bool sixColumns = member_.kind == Kind::POL || member_.kind == Kind::PLY;
  if (WritePointListFile(fileName, rows_.ColumnLists(), sixColumns)) return true;
  ShowPlainMessage("The file " + fileName + " could not be written !", MsgError);
  return false;
}

void SeriesDialog::ffnen1Click() {
  // The file replaces the rows: typed ones are saved or given up first.
  if (!MayReplaceRows()) return;
  FileDialogRequest request;
  request.title = member_.openTitle;
  request.filter = member_.fileFilter;
  request.folder = PointListFolder();
  const QString fileName = RunFileDialog(request, this);
  if (fileName.isEmpty()) return;
  if (LoadPointListFile(fileName)) setWindowTitle(member_.fileCaption + QFileInfo(fileName).fileName() + " ]");
}

bool SeriesDialog::M_SpeichernClick() {
  // False tells MayReplaceRows that nothing was saved, so the rows stay. Cancelling the file
  // dialog or declining to overwrite ends the same way.
  if (rows_.Count() == 0) return false;
  FileDialogRequest request;
  request.save = true;
  request.title = "Save file";
  request.filter = member_.fileFilter;
  request.folder = PointListFolder();
  request.fileName = "*" + member_.fileSuffix;
  const QString fileName = RunFileDialog(request, this);
  if (fileName.isEmpty()) return false;
  // Must be asked before the write, since afterwards the file exists in any case. The answer is
  // needed again for the caption.
  const bool existed = QFileInfo::exists(fileName);
  if (existed && AskCatalogMessage(26, {fileName}, MsgWarning, MbYes | MbNo) != MrYes) return false;
  if (!SavePointListFile(fileName)) return false;
  // Only after a successful write, so a failed save still leaves the rows guarded by
  // MayReplaceRows.
  keptRows_ = RowTexts();
  // The polyline dialog has always named an overwritten file this way.
  const QString caption = existed && member_.kind == Kind::POL ? QStringLiteral(" Polyline   [ ") : member_.fileCaption;
  setWindowTitle(caption + QFileInfo(fileName).fileName() + " ]");
  return true;
}

bool SeriesDialog::CheckInputs() { return !ShowInputRefusal(rows_.CheckMinimum()); }

void SeriesDialog::StoreInputs(ObjectRecord& record) {
  rows_.WriteRecord(record);
  if (member_.kind == Kind::PUF) {
    record.Set(TPunktFolge::Diameter, double(Sp_DM->value()));
    record.Set(TPunktFolge::PenStyle, quint8(0));
    record.Set(TPunktFolge::BrushStyle, quint8(0));
  }
  // The record has been written in either case. This reports only whether the rows differ from
  // opening_, so adding a row and deleting it again gives 0.
  ObjectDialogAccepted = rows_.DiffersFrom(opening_) ? 1 : 0;
}

}  // namespace kv
