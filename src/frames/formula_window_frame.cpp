#include "frames/formula_window_frame.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/formula.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"

namespace kv {

namespace {

TopicWindowRow FrameRow(const FormulaWindowMember& m) {
  TopicWindowRow row;
  row.windowClass = m.windowClass;
  row.objectName = m.objectName;
  row.caption = m.caption;
  row.statusText = m.statusText;
  row.statusMoments = kStatusAtActivation;
  row.helpContext = m.helpContext;
  row.printMode = m.printMode;
  row.report = ReportKind::Rep_1;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = m.layoutNames;
  return row;
}

QStringList Items(const QListWidget* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->item(i)->text();
  return items;
}

int CountOf(const QString& line, QStringView what) { return int(line.count(what)); }

}  // namespace

bool ListedAsSurfaceFormula(const QString& line) {
  if (FormulaSyntaxOk({QStringLiteral("P")}, line) && CountOf(line, u"P") == CountOf(line, u"PI")) return true;
  for (const char* letter : {"K", "W", "P"}) {
    const QString l = QString::fromLatin1(letter);
    if (FormulaSyntaxOk({l}, line) || line.contains(l)) return false;
  }
  return true;
}

FormulaWindowFrame::FormulaWindowFrame(FormulaWindowMember member, QWidget* parent)
    : TopicWindowFrame(FrameRow(member), parent), member_(std::move(member)) {}

QString FormulaWindowFrame::SavedFile() const { return ProgramDir + u'/' + member_.savedFile; }
QString FormulaWindowFrame::ExampleFile() const { return ProgramDir + u'/' + member_.exampleFile; }

QLineEdit* FormulaWindowFrame::NewFormulaField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMinimumWidth(300);
  field->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(field, &QLineEdit::textEdited, this, [field](const QString& text) {
    QString upper = text.toUpper();
    if (!DecimalComma) upper.replace(u',', u'.');
    if (upper != text) {
      const int at = field->cursorPosition();
      field->setText(upper);
      field->setCursorPosition(at);
    }
  });
  connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
    field->setFocus(Qt::MouseFocusReason);
    if (ExampleListShown == 0 && PopupMenu1) PopupMenu1->popup(field->mapToGlobal(at));
  });
  return field;
}

void FormulaWindowFrame::BuildFormulaList(QWidget* parent) {
  Gb_AlleFormeln = new QGroupBox(QStringLiteral("Available functions"), parent);
  Gb_AlleFormeln->setObjectName(QStringLiteral("Gb_AlleFormeln"));
  auto* layout = new QVBoxLayout(Gb_AlleFormeln);
  Lb_Formeln = new QListWidget(Gb_AlleFormeln);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setToolTip(QStringLiteral("Doubleclick to use formula"));
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  Lb_Formeln->setMinimumWidth(260);
  layout->addWidget(Lb_Formeln);
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { UseFormula(); });
  Pop_Loeschen = new QMenu(this);
  Pop_Loeschen->setObjectName(QStringLiteral("Pop_Loeschen"));
  AddItem(Pop_Loeschen, QStringLiteral("Formelverwenden1"), QStringLiteral("Use formula"), [this] { UseFormula(); });
  Pop_Loeschen->addSeparator()->setObjectName(QStringLiteral("N_Pop1"));
  AddItem(Pop_Loeschen, QStringLiteral("Formellschen2"), QStringLiteral("Delete formula"), [this] { DeleteFormula(); });
  connect(Pop_Loeschen, &QMenu::aboutToShow, this, [this] { RefreshListPopup(); });
  connect(Lb_Formeln, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Pop_Loeschen->popup(Lb_Formeln->viewport()->mapToGlobal(at)); });
}

void FormulaWindowFrame::AddExampleLibraryItems(QMenu* menu) {
  BspBib_Laden = AddItem(menu, QStringLiteral("BspBib_Laden"), QStringLiteral("Example - Load formula library"),
                         [this] { LoadExampleLibrary(false); });
  BspBib_Speichern = AddItem(menu, QStringLiteral("BspBib_Speichern"),
                             QStringLiteral("Example - Load and save formula library"), [this] { LoadExampleLibrary(true); });
}

void FormulaWindowFrame::LoadSavedFormulaList() {
  Lb_Formeln->clear();
  QStringList lines;
  if (!LoadTextLines(SavedFile(), lines)) {
    SaveTextLines(SavedFile(), Items(Lb_Formeln));
    lines.clear();
  }
  for (const QString& line : std::as_const(lines))
    if (member_.listed && member_.listed(line)) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void FormulaWindowFrame::SaveFormula(const QString& formula, const std::function<bool(const QString&)>& valid,
                                     const QString& name) {
  const QString text = formula.trimmed();
  if (text.isEmpty() || !valid(text)) {
    ShowCatalogMessage(74, {name, QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  QString line;
  const FormulaSaveResult result = AppendUniqueFormula(SavedFile(), text, {}, {}, &line);
  if (result == FormulaSaveResult::WriteFailed) {
    ShowPlainMessage(FormulaFileWriteFailedText(SavedFile()), MsgError);
    return;
  }
  if (result != FormulaSaveResult::Saved) return;
  Lb_Formeln->addItem(line);
  SetListBoxScrollWidth(true, {Lb_Formeln});
  Lb_Formeln->setCurrentRow(Lb_Formeln->count() - 1);
}

void FormulaWindowFrame::DeleteFormula() {
  if (QListWidgetItem* item = Lb_Formeln->currentItem()) {
    const QString entry = item->text();
    if (AskCatalogMessage(10, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")}, MsgConfirmation, MbYes | MbNo) ==
        MrYes) {
      // A file that is missing has nothing to delete; the item goes anyway.
      DeleteFormulaLines(SavedFile(), {entry});
      delete Lb_Formeln->takeItem(Lb_Formeln->row(item));
    }
  }
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void FormulaWindowFrame::DeleteAllFormulae() {
  if (AskCatalogMessage(71, {}, MsgConfirmation, MbYes | MbNo) == MrYes) {
    const QStringList listed = Items(Lb_Formeln);
    if (!listed.isEmpty() && !DeleteFormulaLines(SavedFile(), listed) && QFileInfo::exists(SavedFile())) {
      ShowPlainMessage(FormulaFileWriteFailedText(SavedFile()), MsgError);
    } else {
      Lb_Formeln->clear();
    }
  }
  SetListBoxScrollWidth(true, {Lb_Formeln});
}

void FormulaWindowFrame::UseFormula() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  QLineEdit* target = UseTarget();
  if (item && target) target->setText(item->text());
}

void FormulaWindowFrame::FillExampleFormulaList() {
  Lb_Formeln->clear();
  QStringList lines;
  if (!LoadTextLines(ExampleFile(), lines)) {
    // Never over an example file that exists: only a missing one is written anew, empty.
    if (!QFileInfo::exists(ExampleFile())) SaveTextLines(ExampleFile(), {});
    lines.clear();
  }
  for (const QString& line : std::as_const(lines))
    if (member_.listed && member_.listed(line)) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

bool FormulaWindowFrame::InstallExampleFormulaFile() {
  // An example library without formulas never replaces the saved ones.
  if (!FormulaFileHasLines(ExampleFile())) return false;
  if (!CopyExampleFormulaList(ExampleFile(), SavedFile())) {
    ShowPlainMessage(FormulaFileWriteFailedText(SavedFile()), MsgError);
    return false;
  }
  return true;
}

void FormulaWindowFrame::LoadExampleLibrary(bool andSave) {
  BeforeExampleLibrary();
  const auto show = [this] {
    FillExampleFormulaList();
    ExampleListShown = 1;
    if (Formeln1) Formeln1->menuAction()->setEnabled(false);
    if (BspBib_Laden) BspBib_Laden->setEnabled(false);
  };
  const auto install = [this] {
    FillExampleFormulaList();
    ExampleListShown = 0;
    InstallExampleFormulaFile();
    if (Formeln1) Formeln1->menuAction()->setEnabled(true);
  };
  if (Lb_Formeln->count() == 0) {
    if (andSave)
      install();
    else
      show();
    return;
  }
  if (!andSave) {
    if (AskCatalogMessage(160, {}, MsgConfirmation, MbYes | MbNo) == MrYes) show();
    return;
  }
  if (AskCatalogMessage(161, {}, MsgWarning, MbYes | MbNo) == MrYes) install();
}

void FormulaWindowFrame::RefreshFormulaMenu() {
  if (QAction* del = Item(QStringLiteral("Formellschen1"))) del->setEnabled(Lb_Formeln->count() > 0);
}

void FormulaWindowFrame::RefreshListPopup() {
  const bool filled = Lb_Formeln->count() > 0;
  if (ExampleListShown == 0) Item(QStringLiteral("Formelverwenden1"))->setVisible(filled);
  const bool editable = filled && ExampleListShown == 0;
  for (QAction* a : Pop_Loeschen->actions())
    if (a->isSeparator()) a->setVisible(editable);
  Item(QStringLiteral("Formellschen2"))->setVisible(editable);
}

void FormulaWindowFrame::FormActivate() { SetListBoxScrollWidth(true, {Lb_Formeln}); }

bool FormulaWindowFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TopicWindowFrame::event(event);
}

}  // namespace kv
