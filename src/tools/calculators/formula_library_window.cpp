// The window "Formula library for self-defined functions".
#include "tools/calculators/formula_library_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QStyle>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula_text.h"
#include "core/ini_access.h"
#include "core/file_messages.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "reports/listing_reports.h"
#include "tools/calculators/formula_constants.h"
#include "tools/calculators/formula_designation_dialog.h"
#include "tools/calculators/library_options_dialog.h"
#include "tools/calculators/variable_definition_dialog.h"

namespace kv {

quint8 DefineNewVariable = 0;
QString FormulaLibraryFile;
QPointer<TForm125> Form125;

namespace {

[[maybe_unused]] const bool unit125ResetRegistered = RegisterStateReset([] {
  DefineNewVariable = 0;
  FormulaLibraryFile.clear();
});

constexpr int kLibraryHelpContext = 2830;
const char kNoText[] = "------------";

QString StatusText() { return QStringLiteral(" Formula library for self-defined functions"); }

QString LibraryFilter() { return QStringLiteral("Formula library files *.fmv|*.fmv"); }

// The display layouts of the options: the controls each hides and the widths it sets.
struct LayoutWidth {
  const char* control;
  int width;
};
struct LibraryLayout {
  std::initializer_list<const char*> hidden;
  std::initializer_list<LayoutWidth> widths;
  const char* valueHeading;  // Lbl_4's caption, or null to keep it
};
constexpr int kTextListWidth = 89;  // the designed width of the constants' text list

const LibraryLayout& Layout(int n) {
  static const LibraryLayout layouts[7] = {
      {{"Gb_Rechts", "Lbl_2", "Lb_Formel_Text"}, {{"Gb_Links", 779}, {"Lb_Formel", 665}}, nullptr},
      {{"Gb_Rechts"}, {{"Gb_Links", 779}, {"Lb_Formel", 505}, {"Lb_Formel_Text", 145}}, nullptr},
      {{"Lb_Formel_Text", "Lbl_2", "Lb_Variable_Text", "Lb_Wert", "Lbl_4", "Lbl_5"},
       {{"Lb_Formel", 349}, {"Lb_Variable", 185}, {"Gb_Links", 465}, {"Gb_Rechts", 298}},
       nullptr},
      {{"Lb_Variable_Text", "Lb_Wert", "Lbl_4", "Lbl_5"},
       {{"Lb_Formel", 240}, {"Lb_Variable", 185}, {"Gb_Links", 465}, {"Gb_Rechts", 298}},
       nullptr},
      {{"Lb_Variable_Text", "Lbl_5"},
       {{"Lb_Wert", 90}, {"Lb_Formel", 240}, {"Lb_Variable", 93}, {"Gb_Links", 465}, {"Gb_Rechts", 298}},
       "Value"},
      {{"Lb_Wert", "Lbl_5"}, {{"Lb_Formel", 240}, {"Lb_Variable", 93}, {"Gb_Links", 465}, {"Gb_Rechts", 298}}, "Text"},
      {{"Lb_Formel_Text", "Lbl_2", "Lb_Variable_Text", "Lbl_5"},
       {{"Gb_Rechts", 392}, {"Lb_Formel", 254}, {"Lb_Wert", 136}, {"Lb_Variable", 136}, {"Gb_Links", 370}},
       "Value"},
  };
  return layouts[n];
}

// The width that shows each of `lines` whole in `list`, also with the bold measure its scroll extent takes.
int ListWidthForTexts(const QListWidget* list, const QStringList& lines) {
  QFont bold = list->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2;
  return std::max(ListWidthForLines(list, lines),
                  widest + margins + 2 * list->frameWidth() +
                      list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
}

void FillBox(QListWidget* box, const QStringList& items) {
  const int row = box->currentRow();
  box->clear();
  box->addItems(items);
  if (row >= 0 && row < box->count()) box->setCurrentRow(row);
}

QString UnreadLibraryNotWrittenText(const QString& path) {
  return QStringLiteral("The formula library ") + QDir::toNativeSeparators(path) +
         QStringLiteral(" could not be read, so the change is not written into it. \"Save as ...\" keeps the lists "
                        "in a library of another name.");
}

QString OrNoText(const QString& text) { return text.trimmed().isEmpty() ? QString::fromLatin1(kNoText) : text; }

}  // namespace

TForm125::TForm125(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormulaLibraryWindow.ObjectName());
  setWindowTitle(QStringLiteral("Formula library for self-defined functions"));
  SetFormHelpContext(this, kLibraryHelpContext);
  BuildControls();
  BuildMenus();
}

TForm125::~TForm125() = default;

QAction* TForm125::AddItem(QMenu* menu, const QString& name, const QString& caption,
                           std::function<void()> run) {
  return items_.Add(menu, name, caption, std::move(run));
}

QPushButton* TForm125::AddButton(QWidget* parent, const QString& name, const QString& caption,
                                 std::function<void()> run) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [run = std::move(run)] { run(); });
  return button;
}

void TForm125::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  GroupBox4 = new QGroupBox(QStringLiteral("Formula"), this);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* formula = new QHBoxLayout(GroupBox4);
  Ed_Links = new MaskEdit(GroupBox4);
  Ed_Links->setObjectName(QStringLiteral("Ed_Links"));
  Ed_Links->SetEditMask(QStringLiteral("aaaaaa;0; "));
  Ed_Links->setFixedWidth(70);
  Ed_Links->installEventFilter(this);
  Lbl_Links = new QLabel(GroupBox4);
  Lbl_Links->setObjectName(QStringLiteral("Lbl_Links"));
  Lbl_Links->setMinimumWidth(70);
  Lbl_Links->setVisible(false);
  auto* equals = new QLabel(QStringLiteral("="), GroupBox4);
  equals->setObjectName(QStringLiteral("label12"));
  Ed_Formel = new QLineEdit(GroupBox4);
  Ed_Formel->setObjectName(QStringLiteral("Ed_Formel"));
  Ed_Formel->installEventFilter(this);
  connect(Ed_Formel, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = Ed_Formel->cursorPosition();
    Ed_Formel->setText(upper);
    Ed_Formel->setCursorPosition(cursor);
  });
  formula->addWidget(Ed_Links);
  formula->addWidget(Lbl_Links);
  formula->addWidget(equals);
  formula->addWidget(Ed_Formel, 1);
  root->addWidget(GroupBox4);

  GroupBox5 = new QGroupBox(QStringLiteral("Result"), this);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* result = new QHBoxLayout(GroupBox5);
  Ed_Erg = new QLineEdit(GroupBox5);
  Ed_Erg->setObjectName(QStringLiteral("Ed_Erg"));
  Ed_Erg->setReadOnly(true);
  Ed_Erg->setFocusPolicy(Qt::NoFocus);
  Edit1 = new QLineEdit(GroupBox5);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setVisible(false);
  Chb_rad = new QCheckBox(QStringLiteral("RAD"), GroupBox5);
  Chb_rad->setObjectName(QStringLiteral("Chb_rad"));
  result->addWidget(Ed_Erg, 1);
  result->addWidget(Chb_rad);
  root->addWidget(GroupBox5);

  auto* lists = new QHBoxLayout;
  Gb_Links = new QGroupBox(QStringLiteral("Formula administration"), this);
  Gb_Links->setObjectName(QStringLiteral("Gb_Links"));
  auto* left = new QGridLayout(Gb_Links);
  const auto heading = [](QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
  };
  const auto listBox = [](QWidget* parent, const char* name, bool grey) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumHeight(180);
    if (grey) {
      box->setFocusPolicy(Qt::NoFocus);
      box->setSelectionMode(QAbstractItemView::NoSelection);
      box->setStyleSheet(QStringLiteral("QListWidget { background: #DEDFDE; }"));
    }
    return box;
  };
  Lbl_1 = heading(Gb_Links, "Lbl_1", "Formula");
  Lbl_2 = heading(Gb_Links, "Lbl_2", "Text");
  Lb_Formel = listBox(Gb_Links, "Lb_Formel", false);
  Lb_Formel->setFixedWidth(241);
  Lb_Formel->setContextMenuPolicy(Qt::CustomContextMenu);
  Lb_Formel_Text = listBox(Gb_Links, "Lb_Formel_Text", true);
  Lb_Formel_Text->setFixedWidth(103);
  Lbl_Text_Unten = new QLabel(Gb_Links);
  Lbl_Text_Unten->setObjectName(QStringLiteral("Lbl_Text_Unten"));
  Lbl_Text_Unten->setWordWrap(true);
  Lbl_Text_Unten->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* formulaButtons = new QVBoxLayout;
  Btn_Def_Formel = AddButton(Gb_Links, "Btn_Def_Formel", "&Define", [this] { Btn_Def_FormelClick(); });
  Btn_Bearbeiten = AddButton(Gb_Links, "Btn_Bearbeiten", "&Edit", [this] { Btn_BearbeitenClick(Btn_Bearbeiten); });
  Btn_Form_Loeschen = AddButton(Gb_Links, "Btn_Form_Loeschen", "De&lete", [this] { Btn_Form_LoeschenClick(); });
  Btn_Form_Speichern = AddButton(Gb_Links, "Btn_Form_Speichern", "&Save", [this] { Btn_Form_SpeichernClick(); });
  Btn_Formel_Text = AddButton(Gb_Links, "Btn_Formel_Text", "Des&ignation", [this] { Btn_Formel_TextClick(); });
  for (QPushButton* b : {Btn_Def_Formel, Btn_Bearbeiten, Btn_Form_Loeschen, Btn_Form_Speichern, Btn_Formel_Text})
    formulaButtons->addWidget(b);
  formulaButtons->addStretch(1);
  left->addWidget(Lbl_1, 0, 1);
  left->addWidget(Lbl_2, 0, 2);
  left->addLayout(formulaButtons, 1, 0);
  left->addWidget(Lb_Formel, 1, 1);
  left->addWidget(Lb_Formel_Text, 1, 2);
  left->addWidget(Lbl_Text_Unten, 2, 0, 1, 3);
  Gb_Links->setFixedWidth(465);
  lists->addWidget(Gb_Links);

  Gb_Rechts = new QGroupBox(QStringLiteral("Defined variables"), this);
  Gb_Rechts->setObjectName(QStringLiteral("Gb_Rechts"));
  auto* right = new QGridLayout(Gb_Rechts);
  Lbl_3 = heading(Gb_Rechts, "Lbl_3", "Variable");
  Lbl_4 = heading(Gb_Rechts, "Lbl_4", "Value");
  Lbl_5 = heading(Gb_Rechts, "Lbl_5", "Designation");
  Lb_Variable = listBox(Gb_Rechts, "Lb_Variable", false);
  Lb_Variable->setFixedWidth(93);
  Lb_Variable->setContextMenuPolicy(Qt::CustomContextMenu);
  Lb_Wert = listBox(Gb_Rechts, "Lb_Wert", true);
  Lb_Wert->setFixedWidth(105);
  Lb_Variable_Text = listBox(Gb_Rechts, "Lb_Variable_Text", true);
  Lb_Variable_Text->setFixedWidth(kTextListWidth);
  right->addWidget(Lbl_3, 0, 0);
  right->addWidget(Lbl_4, 0, 1);
  right->addWidget(Lbl_5, 0, 2);
  right->addWidget(Lb_Variable, 1, 0);
  right->addWidget(Lb_Wert, 1, 1);
  right->addWidget(Lb_Variable_Text, 1, 2);
  // The value and designation of the chosen constant take the group's whole width beside their
  // captions and wrap a long text onto further lines inside it.
  const auto constantRow = [this, right](int row, const char* caption, const char* name) {
    auto* line = new QHBoxLayout;
    auto* head = new QLabel(QString::fromLatin1(caption), Gb_Rechts);
    head->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* label = new QLabel(Gb_Rechts);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(head);
    line->addWidget(label, 1);
    right->addLayout(line, row, 0, 1, 3);
    return label;
  };
  Lbl_Wert = constantRow(2, "Value:", "Lbl_Wert");
  Lbl_Text = constantRow(3, "Designation:", "Lbl_Text");
  auto* constantButtons = new QHBoxLayout;
  Btn_Def = AddButton(Gb_Rechts, "Btn_Def", "Defi&ne", [this] { Btn_DefClick(); });
  Btn_Aendern = AddButton(Gb_Rechts, "Btn_Aendern", "C&hange", [this] { Btn_AendernClick(); });
  Btn_Var_Loeschen = AddButton(Gb_Rechts, "Btn_Var_Loeschen", "Dele&te", [this] { Btn_Var_LoeschenClick(); });
  for (QPushButton* b : {Btn_Def, Btn_Aendern, Btn_Var_Loeschen}) constantButtons->addWidget(b);
  right->addLayout(constantButtons, 4, 0, 1, 3);
  right->setRowStretch(1, 1);
  Gb_Rechts->setFixedWidth(297);
  lists->addWidget(Gb_Rechts);
  lists->addStretch(1);
  root->addLayout(lists, 1);

  auto* bottom = new QHBoxLayout;
  Image3 = new QToolButton(this);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setText(QStringLiteral("?"));
  connect(Image3, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(Image3);
  bottom->addStretch(1);
  Btn_Berechnen = AddButton(this, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(Btn_Berechnen); });
  Btn_Fertig = AddButton(this, "Btn_Fertig", "Cl&ose", [this] { close(); });
  bottom->addWidget(Btn_Berechnen);
  bottom->addWidget(Btn_Fertig);
  root->addLayout(bottom);

  // The side lists have no selection of their own; they scroll with the list they stand beside.
  const auto follow = [](QListWidget* leader, std::initializer_list<QListWidget*> followers) {
    for (QListWidget* follower : followers)
      QObject::connect(leader->verticalScrollBar(), &QScrollBar::valueChanged, follower->verticalScrollBar(),
                       &QScrollBar::setValue);
  };
  follow(Lb_Variable, {Lb_Wert, Lb_Variable_Text});
  follow(Lb_Formel, {Lb_Formel_Text});
  connect(Lb_Variable, &QListWidget::itemClicked, this, [this] { Lb_VariableClick(); });
  connect(Lb_Variable, &QListWidget::itemDoubleClicked, this, [this] { Lb_VariableDblClick(); });
  connect(Lb_Formel, &QListWidget::itemClicked, this, [this] { Lb_FormelClick(); });
}

void TForm125::BuildMenus() {
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  layout()->setMenuBar(bsSkinMainMenuBar1);

  File1 = bsSkinMainMenuBar1->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  AddItem(File1, "M_Neu", "New", [this] { M_NeuClick(); });
  AddItem(File1, "ffnen1", "Open", [this] { ffnen1Click(); });
  AddItem(File1, "Speichernunter1", "Save as ...", [this] { Speichernunter1Click(); });
  File1->addSeparator();

  QMenu* formula = bsSkinMainMenuBar1->addMenu(QStringLiteral("F&ormula"));
  AddItem(formula, "M_Formel_Definieren", "Define formula", [this] { Btn_Def_FormelClick(); });
  AddItem(formula, "M_Formel_Bearbeiten", "Edit formula", [this] { Btn_BearbeitenClick(Btn_Bearbeiten); });
  AddItem(formula, "M_Formel_Loeschen", "Delete formula", [this] { Btn_Form_LoeschenClick(); });
  AddItem(formula, "M_Formel_Speichern", "Save formula", [this] { Btn_Form_SpeichernClick(); });
  formula->addSeparator();
  AddItem(formula, "M_Formel_Text", "F&ormula designation", [this] { Btn_Formel_TextClick(); });

  QMenu* variable = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Variable"));
  AddItem(variable, "M_Var_Definieren", "Define variable", [this] { Btn_DefClick(); });
  AddItem(variable, "M_Var_Aendern", "Change variable", [this] { Btn_AendernClick(); });
  AddItem(variable, "M_Var_Loeschen", "Delete variable", [this] { Btn_Var_LoeschenClick(); });

  bsSkinMainMenuBar1->addAction(AddItem(nullptr, "Einstellungen1", "&Options", [this] { Einstellungen1Click(); }));

  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  Beispiel_Mathe = AddItem(examples, "BeispieldateiMathematik1", "Load example file mathematics",
                           [this] { BeispieldateiMathematik1Click(); });
  Beispiel_Physik = AddItem(examples, "BeispieldateiPhysik1", "Load example file physics",
                            [this] { BeispieldateiPhysik1Click(); });

  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  AddItem(print, "Formelausdrucken1", "Print formulae", [this] { Formelausdrucken1Click(); });
  AddItem(print, "Variablenausdrucken1", "Print variables", [this] { Variablenausdrucken1Click(); });
  print->addSeparator();
  AddItem(print, "InZwischenablagekopieren1", "Copy to clipboard", [this] { CopyFormImageToClipboard(this); });
  AddItem(print, "Fensterausdrucken1", "Print window", [this] { PrintWindowCommand(this); });

  bsSkinMainMenuBar1->addAction(AddItem(nullptr, "Hilfe1", "&Help", [this] { Hilfe1Click(); }));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  AddItem(PopupMenu1, "P1_Wert", QString(), [this] { Btn_AendernClick(); });
  items_.Keep(QStringLiteral("P1_Trenner"), PopupMenu1->addSeparator());
  AddItem(PopupMenu1, "P1_Aendern", "Change", [this] { Btn_AendernClick(); });
  AddItem(PopupMenu1, "P1_Loeschen", "Delete", [this] { Btn_Var_LoeschenClick(); });
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
  connect(Lb_Variable, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->exec(Lb_Variable->viewport()->mapToGlobal(at)); });

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  AddItem(PopupMenu2, "P2_Text", "Show text", [this] { Btn_Formel_TextClick(); });
  items_.Keep(QStringLiteral("P2_Trenner"), PopupMenu2->addSeparator());
  AddItem(PopupMenu2, "P2_Bearbeiten", "Edit", [this] { Btn_BearbeitenClick(Lb_Formel); });
  AddItem(PopupMenu2, "P2_Loeschen", "Delete", [this] { Btn_Form_LoeschenClick(); });
  connect(PopupMenu2, &QMenu::aboutToShow, this, [this] { PopupMenu2Popup(); });
  connect(Lb_Formel, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu2->exec(Lb_Formel->viewport()->mapToGlobal(at)); });

  auto* editMenu = new QMenu(Ed_Formel);
  editMenu->setObjectName(QStringLiteral("PopupMenu3"));
  AddItem(editMenu, "P3_Speichern", "Save", [this] { Btn_Form_SpeichernClick(); });
  Ed_Formel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Ed_Formel, &QWidget::customContextMenuRequested, this,
          [this, editMenu](const QPoint& at) { editMenu->exec(Ed_Formel->mapToGlobal(at)); });
}

// ---- Creation, activation, closing ------------------------------------------------------------------

void TForm125::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Gb_Links", "Gb_Rechts", "Groupbox4", "Groupbox5", "Ed_Formel"});
  QString path;
  IniReadStr(GlobalIni, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei 1"), path);
  FormulaLibraryFile = path.trimmed().isEmpty() ? DataPath(QStringLiteral("Formulas/Formbibl.fmv")) : path;
  SetCaptionFor(FormulaLibraryFile);
  bool createFailed = false;
  openLibraryUnread_ = !ReadLibraryFilesCreatingMissing(FormulaLibraryFile, library_, &createFailed);
  if (createFailed) ShowFileNotSavedMessage(FormulaLibraryFile, false);
  FillLists();
  BuildRecentFileMenu();
  QString layoutText;
  IniReadStr(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"), layoutText);
  bool number = false;
  const int layoutNumber = layoutText.trimmed().toInt(&number);
  if (number) ApplyLayout(layoutNumber);
  SetFormulaCommandsEnabled(!library_.formulas.isEmpty());
  SetConstantCommandsEnabled(!library_.names.isEmpty());
  ShowFirstEntries();
}

bool TForm125::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(StatusText());
  return QWidget::event(event);
}

// The window comes to the front when it opens and when one of its dialogs or previews closes; a
// message box leaves the formula line as it is.
void TForm125::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void TForm125::FormActivate() {
  ShowFirstEntries();
  UpdateScrollExtents();
}

void TForm125::closeEvent(QCloseEvent* event) {
  for (std::size_t n = 0; n < recentFiles_.size(); ++n)
    IniWriteStr(GlobalIni, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei %1").arg(n + 1), recentFiles_[n]);
  event->accept();
}

void TForm125::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool TForm125::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Ed_Formel) {
    // Either separator key writes the locale's separator, as the number fields take either.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == (DecimalComma ? QStringLiteral(".") : QStringLiteral(","))) {
      Ed_Formel->insert(DecimalComma ? QStringLiteral(",") : QStringLiteral("."));
      return true;
    }
    // Another window coming to the front (a message, a dialog) is no leaving of the line.
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Ed_Erg->clear();
    }
  }
  if (watched == Ed_Links && event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(Ed_Links);
  return QWidget::eventFilter(watched, event);
}

void TForm125::SetCaptionFor(const QString& path) {
  setWindowTitle(QStringLiteral(" Formula library for self-defined functions   [ ") + QFileInfo(path).fileName() +
                 QStringLiteral(" ]"));
}

// ---- Lists and commands -----------------------------------------------------------------------------

void TForm125::FillLists() {
  FillBox(Lb_Variable, library_.names);
  FillBox(Lb_Wert, library_.values);
  FillBox(Lb_Variable_Text, library_.texts);
  FillBox(Lb_Formel, library_.formulas);
  FillBox(Lb_Formel_Text, library_.designations);
  FitValueList();
}

void TForm125::FitValueList() {
  if (!Lb_Formel_Text->isHidden()) {
    // Up to twice its designed width at most: a longer designation scrolls.
    const int needed = ListWidthForTexts(Lb_Formel_Text, library_.designations);
    const int width = std::clamp(needed, designationListWidth_, 2 * designationListWidth_);
    Lb_Formel_Text->setFixedWidth(width);
    Gb_Links->setFixedWidth(formulaGroupWidth_ + width - designationListWidth_);
  }
  const auto* grid = static_cast<QGridLayout*>(Gb_Rechts->layout());
  const QMargins margins = grid->contentsMargins();
  // From the group's fixed width, so that a group widened here is measured as it will be laid out.
  const int frame = Gb_Rechts->width() - Gb_Rechts->contentsRect().width();
  const int inner = Gb_Rechts->maximumWidth() - frame - margins.left() - margins.right() - Lb_Variable->maximumWidth() -
                    grid->horizontalSpacing();
  if (!Lb_Wert->isHidden()) {
    int room = inner;
    if (!Lb_Variable_Text->isHidden()) room -= Lb_Variable_Text->maximumWidth() + grid->horizontalSpacing();
    const int needed = ListWidthForLines(Lb_Wert, library_.values);
    Lb_Wert->setFixedWidth(std::max(valueListWidth_, std::min(needed, room)));
  } else if (!Lb_Variable_Text->isHidden() && !Gb_Rechts->isHidden()) {
    // The texts alone beside the names: their list takes the room the values leave, as far as its longest
    // text (up to three times its designed width), the group growing where that room is too small.
    const int needed = ListWidthForTexts(Lb_Variable_Text, library_.texts);
    const int width = std::clamp(needed, kTextListWidth, 3 * kTextListWidth);
    Lb_Variable_Text->setFixedWidth(width);
    if (width > inner) Gb_Rechts->setFixedWidth(Gb_Rechts->maximumWidth() + width - inner);
  }
}

int TForm125::SelectedConstant() const {
  const int row = Lb_Variable->currentRow();
  return row >= 0 && row < library_.names.size() ? row : -1;
}

int TForm125::SelectedFormula() const {
  const int row = Lb_Formel->currentRow();
  return row >= 0 && row < library_.formulas.size() ? row : -1;
}

void TForm125::SelectConstant(int index) {
  if (index >= 0 && index < Lb_Variable->count()) Lb_Variable->setCurrentRow(index);
}

void TForm125::SelectFormula(int index) {
  if (index >= 0 && index < Lb_Formel->count()) Lb_Formel->setCurrentRow(index);
}

void TForm125::ShowConstantLabels() {
  const int i = SelectedConstant();
  if (i < 0) {
    Lbl_Wert->clear();
    Lbl_Text->clear();
    return;
  }
  Lbl_Wert->setText(library_.names[i] + QStringLiteral(" = ") + library_.values[i]);
  Lbl_Text->setText(OrNoText(library_.texts[i]));
}

void TForm125::ShowDesignationLabel() {
  const int i = SelectedFormula();
  if (i < 0) {
    Lbl_Text_Unten->clear();
    return;
  }
  Lbl_Text_Unten->setText(QStringLiteral("Designation:  ") + OrNoText(library_.designations[i]));
}

void TForm125::ShowFirstEntries() {
  if (library_.formulas.isEmpty()) {
    Lbl_Text_Unten->clear();
  } else {
    SelectFormula(0);
    ShowDesignationLabel();
  }
  if (library_.names.isEmpty()) {
    Lbl_Wert->clear();
    Lbl_Text->clear();
  } else {
    SelectConstant(0);
    ShowConstantLabels();
  }
  Ed_Formel->clear();
  Ed_Erg->clear();
  Ed_Links->SetText(QString());
  Lbl_Links->clear();
}

void TForm125::SetFormulaCommandsEnabled(bool enabled) {
  SetControlsEnabled({Btn_Bearbeiten, Btn_Form_Loeschen, Btn_Formel_Text},
                     {Item("M_Formel_Bearbeiten"), Item("M_Formel_Loeschen"), Item("M_Formel_Text")}, enabled);
}

void TForm125::SetConstantCommandsEnabled(bool enabled) {
  SetControlsEnabled({Btn_Aendern, Btn_Var_Loeschen}, {Item("M_Var_Aendern"), Item("M_Var_Loeschen")}, enabled);
}

void TForm125::RefreshLibraryCommands() {
  // "&Define" starts a new formula and stays available in an empty library.
  SetFormulaCommandsEnabled(!library_.formulas.isEmpty());
  if (!library_.formulas.isEmpty()) SelectFormula(0);
  SetConstantCommandsEnabled(!library_.names.isEmpty());
  if (!library_.names.isEmpty()) SelectConstant(0);
}

void TForm125::UpdateScrollExtents() {
  SetListBoxScrollWidthNarrow(true, {Lb_Formel});
  SetListBoxScrollWidth(true, {Lb_Formel_Text, Lb_Variable, Lb_Wert, Lb_Variable_Text});
}

void TForm125::ApplyLayout(int n) {
  if (n < 0 || n > 6) return;
  const QList<QWidget*> always = {Gb_Links, Gb_Rechts, Lbl_1, Lbl_2, Lbl_3, Lbl_4, Lbl_5, Lb_Formel,
                                  Lb_Formel_Text, Lb_Variable, Lb_Wert, Lb_Variable_Text, Btn_Def, Btn_Aendern,
                                  Btn_Var_Loeschen};
  for (QWidget* w : always) w->setVisible(true);
  const LibraryLayout& layout = Layout(n);
  for (const char* name : layout.hidden)
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(false);
  Lbl_5->setVisible(false);
  Lb_Formel_Text->setFixedWidth(103);
  Lb_Variable_Text->setFixedWidth(kTextListWidth);
  valueListWidth_ = 105;
  for (const LayoutWidth& width : layout.widths) {
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(width.control))) w->setFixedWidth(width.width);
    if (qstrcmp(width.control, "Lb_Wert") == 0) valueListWidth_ = width.width;
  }
  designationListWidth_ = Lb_Formel_Text->maximumWidth();
  formulaGroupWidth_ = Gb_Links->maximumWidth();
  Lb_Wert->setFixedWidth(valueListWidth_);
  if (layout.valueHeading) Lbl_4->setText(QString::fromLatin1(layout.valueHeading));
  // Without the values the heading names the texts: it stands over their list, and the values' column is empty.
  if (auto* grid = static_cast<QGridLayout*>(Gb_Rechts->layout())) {
    grid->removeWidget(Lbl_4);
    grid->addWidget(Lbl_4, 0, Lb_Wert->isHidden() && !Lb_Variable_Text->isHidden() ? 2 : 1);
  }
  FitValueList();
  if (QLayout* l = this->layout()) l->activate();
}

// ---- Reading and writing ----------------------------------------------------------------------------

bool TForm125::ReadFormulaLibrary(const QString& Path) {
  ClearFormulaLibrary();
  FillLists();
  const auto readFrom = [this](const QString& path) {
    FormulaLibraryData read;
    if (!ReadLibrary(path, read)) return false;
    library_ = read;
    FillLists();
    PushRecentFile(path);
    RefreshLibraryCommands();
    ShowFirstEntries();
    UpdateScrollExtents();
    return true;
  };
  if (readFrom(Path)) {
    openLibraryUnread_ = false;
    return true;
  }
  openLibraryUnread_ = !readFrom(FormulaLibraryFile);
  if (openLibraryUnread_) {
    // The emptied lists keep no label, formula or command of the library shown before.
    RefreshLibraryCommands();
    ShowFirstEntries();
    UpdateScrollExtents();
  }
  return false;
}

bool TForm125::SaveFormulaLibrary(const QString& Path) {
  if (openLibraryUnread_ && Path == FormulaLibraryFile) {
    ShowPlainMessage(UnreadLibraryNotWrittenText(Path), MsgError);
    return false;
  }
  return WriteFormulaLibrary(Path);
}

bool TForm125::WriteFormulaLibrary(const QString& Path) {
  const bool ok = WriteLibraryFiles(Path, library_);
  if (ok) PushRecentFile(Path);
  if (QAction* item = Item("M_Neu")) item->setEnabled(true);
  if (!ok) ShowFileNotSavedMessage(Path, false);
  return ok;
}

void TForm125::ClearFormulaLibrary() { library_.Clear(); }

void TForm125::BuildRecentFileMenu() {
  for (std::size_t n = 0; n < recentFiles_.size(); ++n)
    IniReadStr(GlobalIni, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei %1").arg(n + 1), recentFiles_[n]);
  RebuildRecentItems(false);
}

void TForm125::PushRecentFile(const QString& Path) {
  kv::PushRecentFile(recentFiles_, Path);
  RebuildRecentItems(true);
}

void TForm125::RebuildRecentItems(bool separatorAlways) {
  for (QAction* item : std::as_const(recentItems_)) {
    File1->removeAction(item);
    item->deleteLater();  // the item that was clicked may be running
  }
  recentItems_.clear();
  for (std::size_t n = 0; n < recentFiles_.size(); ++n) {
    if (recentFiles_[n].isEmpty()) continue;
    QAction* item = File1->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(recentFiles_[n]));
    item->setObjectName(QStringLiteral("Recent%1").arg(n + 1));
    connect(item, &QAction::triggered, this, [this, item] { OpenRecentLibrary(item); });
    recentItems_ << item;
  }
  if (separatorAlways || !recentItems_.isEmpty()) recentItems_ << File1->addSeparator();
  QAction* exit = File1->addAction(QStringLiteral("&Exit"));
  exit->setObjectName(QStringLiteral("Beenden1"));
  connect(exit, &QAction::triggered, this, [this] { close(); });
  recentItems_ << exit;
}

void TForm125::OpenRecentLibrary(QAction* Sender) {
  if (!Sender) return;
  const QString path = Sender->text().mid(3);
  if (!ReadFormulaLibrary(path)) return;
  SetCaptionFor(path);
  FormulaLibraryFile = path;
}

bool TForm125::MayOverwrite(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return AskCatalogMessage(26, {path}, MsgWarning, MbYes | MbNo) == MrYes;
}

void TForm125::ShowDialog(QWidget* dialog) {
  SetStatusPanelText(StatusText());
  ShowForm(dialog, 1);
  SetStatusPanelText(QString());
  FormActivate();
}

// A constant defined or changed leaves the formula being typed, and its name, in their lines: the constant
// is often what the formula still needs.
void TForm125::ShowConstantDialog() {
  const QString formula = Ed_Formel->text();
  const QString typedName = Ed_Links->Text();
  const QString shownName = Lbl_Links->text();
  ShowDialog(Form126);
  Ed_Formel->setText(formula);
  Ed_Links->SetText(typedName);
  Lbl_Links->setText(shownName);
}

// ---- Constants --------------------------------------------------------------------------------------

void TForm125::Lb_VariableClick() { ShowConstantLabels(); }

void TForm125::Lb_VariableDblClick() {
  const int i = SelectedConstant();
  if (i < 0) return;
  const QString line = Ed_Formel->text().trimmed();
  if (line.isEmpty() || QStringView(u"-+*/^(").contains(line.back())) Ed_Formel->setText(line + library_.names[i]);
}

void TForm125::Btn_DefClick() {
  const FormulaLibraryData before = library_;
  DefineNewVariable = 1;
  CreateFormOnce(Form126);
  ShowConstantDialog();
  DefineNewVariable = 0;
  SetConstantCommandsEnabled(!library_.names.isEmpty());
  SaveChangedLibrary(before);
  UpdateScrollExtents();
}

void TForm125::Btn_AendernClick() {
  if (SelectedConstant() < 0) return;
  const FormulaLibraryData before = library_;
  DefineNewVariable = 0;
  CreateFormOnce(Form126);
  ShowConstantDialog();
  SaveChangedLibrary(before);
  UpdateScrollExtents();
}

void TForm125::SaveChangedLibrary(const FormulaLibraryData& before) {
  // A dialog cancelled or a question answered No changed nothing: there is no write to report.
  if (library_ != before) SaveFormulaLibrary(FormulaLibraryFile);
}

void TForm125::DefineConstant(const QString& name, const QString& value, const QString& text) {
  const int index = library_.InsertConstant(name, value, LibraryEntryText(text));
  FillLists();
  SelectConstant(index);
}

void TForm125::ChangeSelectedConstant(const QString& value, const QString& typed) {
  const int i = SelectedConstant();
  if (i < 0) return;
  const QString text = LibraryEntryText(typed);
  library_.values[i] = value;
  library_.texts[i] = text;
  FillLists();
  SelectConstant(i);
  Lbl_Text->setText(text);
  Lbl_Wert->setText(library_.names[i] + QStringLiteral(" = ") + value);
}

void TForm125::Btn_Var_LoeschenClick() {
  const int i = SelectedConstant();
  if (i < 0) return;
  const FormulaLibraryData before = library_;
  const QString name = library_.names[i].trimmed();
  if (AskCatalogMessage(147, {name}, MsgConfirmation, MbYes | MbNo) == MrYes) {
    QList<int> users;
    for (int f = 0; f < library_.formulas.size(); ++f)
      if (FormulaUsesName(name, FormulaTextPart(library_.formulas[f]))) users << f;
    if (!users.isEmpty() && AskCatalogMessage(148, {QString()}, MsgConfirmation, MbYes | MbNo) == MrYes)
      for (qsizetype k = users.size() - 1; k >= 0; --k) library_.RemoveFormula(users[k]);
    library_.RemoveConstant(i);
    FillLists();
    SelectConstant(i > 0 ? i - 1 : 0);
  }
  const bool constants = !library_.names.isEmpty();
  SetConstantCommandsEnabled(constants);
  if (constants)
    ShowConstantLabels();
  else {
    Lbl_Wert->clear();
    Lbl_Text->clear();
  }
  const bool formulas = !library_.formulas.isEmpty();
  SetFormulaCommandsEnabled(formulas);
  if (formulas)
    SelectFormula(0);
  else
    Lbl_Text_Unten->clear();
  SaveChangedLibrary(before);
  UpdateScrollExtents();
}

// ---- Formulas ---------------------------------------------------------------------------------------

void TForm125::Btn_Def_FormelClick() {
  Ed_Links->SetText(QString());
  Ed_Erg->clear();
  Ed_Formel->clear();
  Lbl_Links->setVisible(false);
  Ed_Links->setVisible(true);
}

void TForm125::Lb_FormelClick() {
  const int i = SelectedFormula();
  if (i < 0) return;
  Ed_Links->setVisible(false);
  Lbl_Links->setVisible(true);
  Ed_Formel->setText(FormulaTextPart(library_.formulas[i]));
  Lbl_Links->setText(FormulaNamePart(library_.formulas[i]));
  Btn_BerechnenClick(Lb_Formel);
  ShowDesignationLabel();
}

void TForm125::Btn_BearbeitenClick(QObject* Sender) {
  if (!library_.formulas.isEmpty() && SelectedFormula() < 0) SelectFormula(0);
  const int i = SelectedFormula();
  if (i < 0) return;
  Ed_Links->setVisible(true);
  Lbl_Links->setVisible(true);
  Ed_Formel->setText(FormulaTextPart(library_.formulas[i]));
  const QString name = FormulaNamePart(library_.formulas[i]);
  Lbl_Links->setText(name);
  Ed_Links->SetText(name);
  Btn_BerechnenClick(Sender);
}

void TForm125::Btn_BerechnenClick(QObject* Sender) {
  if (Lb_Variable->count() > 0) Lb_Variable->setCurrentRow(0);
  const QString formula = Ed_Formel->text().trimmed();
  Edit1->setText(ScanFormulaConstants(formula, library_.names).marked);
  const FormulaCalculation calculation =
      CalculateLibraryFormula(formula, library_.names, library_.values, Chb_rad->isChecked());
  const bool example = Sender && (Sender == Beispiel_Physik || Sender == Beispiel_Mathe);
  QString name = !example && !Ed_Links->isHidden() ? Ed_Links->Text().trimmed() : Lbl_Links->text();
  if (name.isEmpty() && !example) name = QStringLiteral("Y");
  const bool stored = Sender && (Sender == Btn_Bearbeiten || Sender == Lb_Formel);
  bool message = false;
  Ed_Erg->setText(FormulaResultText(calculation, name, stored, &message));
  if (message) ShowCatalogMessage(151, {QString()}, MsgError);
}

void TForm125::Btn_Form_SpeichernClick() {
  if (Lb_Variable->count() > 0) Lb_Variable->setCurrentRow(0);
  // Stored as the library reads it back: a pasted "0,5" without decimal comma is "0.5" on disk and in the list.
  const QString formula = StoredFormulaText(Ed_Formel->text().trimmed());
  if (!FormulaMayBeSaved(formula, library_.names)) {
    ShowCatalogMessage(151, {QString()}, MsgError);
    return;
  }
  QString name = Ed_Links->Text().trimmed();
  if (name.isEmpty()) name = QStringLiteral("Y");
  for (const QString& entry : std::as_const(library_.formulas)) {
    if (FormulaNamePart(entry).toUpper() == name.toUpper() && FormulaTextPart(entry).toUpper() == formula.toUpper()) {
      ShowCatalogMessage(75, {QString()}, MsgInformation);
      return;
    }
  }
  library_.AppendFormula(MakeFormulaEntry(name, formula), QStringLiteral(" "));
  FillLists();
  SetFormulaCommandsEnabled(true);
  SelectFormula(int(library_.formulas.size()) - 1);
  SaveFormulaLibrary(FormulaLibraryFile);
  UpdateScrollExtents();
}

void TForm125::Btn_Form_LoeschenClick() {
  const int i = SelectedFormula();
  if (i < 0) return;
  const FormulaLibraryData before = library_;
  const bool yes = AskCatalogMessage(146, {QString()}, MsgConfirmation, MbYes | MbNo) == MrYes;
  if (yes) {
    library_.RemoveFormula(i);
    FillLists();
  }
  SelectFormula(yes && i > 0 ? i - 1 : 0);
  const bool formulas = !library_.formulas.isEmpty();
  SetFormulaCommandsEnabled(formulas);
  if (!formulas) Lbl_Text_Unten->clear();
  SaveChangedLibrary(before);
  UpdateScrollExtents();
}

void TForm125::Btn_Formel_TextClick() {
  if (SelectedFormula() < 0) return;
  const FormulaLibraryData before = library_;
  CreateFormOnce(Form127);
  ShowDialog(Form127);
  SaveChangedLibrary(before);
  UpdateScrollExtents();
}

void TForm125::SetSelectedDesignation(const QString& typed) {
  const int i = SelectedFormula();
  if (i < 0) return;
  const QString text = LibraryEntryText(typed);
  library_.designations[i] = text;
  FillLists();
  SelectFormula(i);
  Lbl_Text_Unten->setText(text.trimmed().isEmpty() ? QStringLiteral("Designation:  ") + QString::fromLatin1(kNoText)
                                                   : QStringLiteral("Designation:  ") + text.trimmed());
}

void TForm125::PopupMenu1Popup() {
  const int i = SelectedConstant();
  const bool shown = !library_.names.isEmpty();
  for (const char* name : {"P1_Wert", "P1_Trenner", "P1_Aendern", "P1_Loeschen"}) Item(name)->setVisible(shown);
  if (shown && i >= 0) Item("P1_Wert")->setText(library_.names[i] + QStringLiteral(" = ") + library_.values[i]);
}

void TForm125::PopupMenu2Popup() {
  const int i = SelectedFormula();
  const bool shown = !library_.formulas.isEmpty();
  for (const char* name : {"P2_Text", "P2_Trenner", "P2_Bearbeiten", "P2_Loeschen"}) Item(name)->setVisible(shown);
  if (shown && i >= 0) Item("P2_Text")->setText(QStringLiteral("Text:  ") + OrNoText(library_.designations[i]));
}

// ---- File, options, examples, print, help ------------------------------------------------------------

void TForm125::M_NeuClick() {
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("New formula library file");
  request.filter = LibraryFilter();
  request.folder = DataPath(QStringLiteral("Formulas"));
  const QString path = LibraryPathForSave(RunFileDialog(request, this));
  if (!path.isEmpty() && MayOverwrite(path)) {
    // The open library stays when the new one cannot be written: its files would get the emptied lists.
    const FormulaLibraryData open = library_;
    ClearFormulaLibrary();
    if (WriteFormulaLibrary(path)) {
      FillLists();
      FormulaLibraryFile = path;
      openLibraryUnread_ = false;
      SetCaptionFor(path);
    } else {
      library_ = open;
    }
  }
  Ed_Links->setVisible(true);
  Ed_Erg->clear();
  Lbl_Links->setVisible(false);
  Ed_Formel->clear();
  Lbl_Text_Unten->clear();
  Lbl_Text->clear();
  Lbl_Wert->clear();
  RefreshLibraryCommands();
  UpdateScrollExtents();
}

void TForm125::ffnen1Click() {
  FileDialogRequest request;
  request.save = false;
  request.title = QStringLiteral("Load formula library file");
  request.filter = LibraryFilter();
  request.folder = DataPath(QStringLiteral("Formulas"));
  const QString path = RunFileDialog(request, this);
  if (!path.isEmpty()) {
    if (!ReadFormulaLibrary(path)) return;
    FormulaLibraryFile = path;
    SetCaptionFor(path);
  }
  RefreshLibraryCommands();
  UpdateScrollExtents();
}

void TForm125::Speichernunter1Click() {
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save formula library file");
  request.filter = LibraryFilter();
  request.folder = DataPath(QStringLiteral("Formulas"));
  const QString path = LibraryPathForSave(RunFileDialog(request, this));
  if (path.isEmpty() || !MayOverwrite(path) || !WriteFormulaLibrary(path)) return;
  FormulaLibraryFile = path;
  openLibraryUnread_ = false;
  SetCaptionFor(path);
}

void TForm125::Einstellungen1Click() {
  CreateFormOnce(Form128);
  ShowDialog(Form128);
  UpdateScrollExtents();
}

void TForm125::LoadExample(const FormulaLibraryData& example, const QString& file, const QString& name,
                           const QString& formula, QObject* sender) {
  FormulaLibraryFile = DataPath(QStringLiteral("Formulas/") + file);
  if (!ReadFormulaLibrary(FormulaLibraryFile)) return;
  SetCaptionFor(FormulaLibraryFile);
  library_ = example;
  FillLists();
  SaveFormulaLibrary(FormulaLibraryFile);
  UpdateScrollExtents();
  ShowFirstEntries();
  RefreshLibraryCommands();
  Lbl_Links->setText(name);
  Ed_Formel->setText(formula);
  Btn_BerechnenClick(sender);
  Ed_Links->setVisible(false);
  Lbl_Links->setVisible(true);
}

void TForm125::BeispieldateiPhysik1Click() {
  LoadExample(PhysicsExample(DecimalComma), QStringLiteral("Physik.fmv"), QStringLiteral("R"), QStringLiteral("U/I"),
              Beispiel_Physik);
}

void TForm125::BeispieldateiMathematik1Click() {
  LoadExample(MathematicsExample(DecimalComma), QStringLiteral("Mathe.fmv"), QStringLiteral("C^2"),
              QStringLiteral("A^2+B^2"), Beispiel_Mathe);
}

void TForm125::Formelausdrucken1Click() {
  CreateFormOnceMode(Form7, kFormulaListingMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
  FormActivate();
}

void TForm125::Variablenausdrucken1Click() {
  CreateFormOnceMode(Form7, kConstantListingMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
  FormActivate();
}

void TForm125::Hilfe1Click() { OpenHelpContext(kLibraryHelpContext, this); }

}  // namespace kv
