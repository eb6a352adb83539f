/*
 * Lets the user pick a formula from a list file and puts it straight into the open curve, integral
 * or surface window, whose fields it reaches by window and control name. FormCreate keeps the
 * current terms, adapts the controls to the topic and lists the lines that fit it. A click in the
 * list applies a formula through TakeFormula and redraws the viewer; Ok applies it once more and
 * closes, while Cancel or Escape writes the kept terms back. The integral and surface topics also
 * hold their terms in shared variables, which have to change together with the fields.
 * RegisterViewerFormulaPicker gives the viewer the functions to open, close and query the dialog.
 */
#include "surfaces/saved_formulas_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "core/formula/formula_files.h"
#include "core/formula/formula.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_letters.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"

namespace kv {

// Null again once the dialog is destroyed; the slot functions at the end test it for that reason.
QPointer<TForm324> Form324;

namespace {

const QString kCurve = kParametricCurveWindow.ClassName();
const QString kIntegral = kIntegrals3dWindow.ClassName();
const QString kSurface = kExplicitSurfaceWindow.ClassName();

// Null when the lookup finds no such field. FieldText then gives an empty text and SetField does
// nothing, so callers need no check.
QLineEdit* Field(const QString& window, const char* name) {
  return TopicControl<QLineEdit>(window, QString::fromLatin1(name));
}

QString FieldText(const QString& window, const char* name) {
  const QLineEdit* e = Field(window, name);
  return e ? e->text().trimmed() : QString();
}

void SetField(const QString& window, const char* name, const QString& text) {
  if (QLineEdit* e = Field(window, name)) e->setText(text);
}

// Every P of the text, in either case, is followed by an I.
bool NoFreePAnyCase(const QString& line) {
  // Compares the number of P's with the number of PI's. "SIN(PI*X)" gives 1 and 1 and passes,
  // "P*PI" gives 2 and 1 and fails. A P at the end of the line counts as free; an empty line
  // passes.
  int ps = 0, pis = 0;
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i].toUpper() == u'P') {
      ++ps;
      if (i + 1 < line.size() && line[i + 1].toUpper() == u'I') ++pis;
    }
  return ps == pis;
}

// In these two cases the integral has two terms, and the radio buttons choose which one a formula
// goes to.
bool IntegralParametric() { return IntegralFunctionForm == 2; }
bool IntegralExplicitBoth() { return IntegralFunctionForm == 1 && IntegralBothFunctions; }

// The list file of the picker under the program folder. A missing file is created empty; a file that
// exists but cannot be read is never written over.
QStringList ReadListFile(const QString& relative) {
  const QString name = ProgramDir + relative;
  QStringList lines;
  if (!LoadFormulaTextLines(name, lines) && !QFile::exists(name)) {
    // The folder may be missing as well, and without it the file could not be created.
    QDir().mkpath(QFileInfo(name).path());
    SaveTextLines(name, {});
  }
  return lines;
}

// Redraws by running the click handler of the viewer window's own button; without that window
// nothing happens.
void FullRedraw() {
  if (Form42) Form42->Button1Click(Form42->Button1);
}

}  // namespace

// Constants are accepted first, because one such as 2*PI would also pass as a formula in K and be
// refused by the loop. After that a line is refused if it is a formula in K, W or P alone, or
// contains K, W or a free P.
bool SurfaceListLine(const QString& line) {
  const bool constant = FormulaSyntaxOk({QStringLiteral("P")}, line) && NoFreePAnyCase(line);
  if (constant) return true;
  for (const char* v : {"K", "W", "P"})
    if (FormulaSyntaxOk({QString::fromLatin1(v)}, line)) return false;
  // The P of PI is no parameter: the surface window lists "SIN(PI*X)*Y", and so does its picker.
  return WithoutLetters(line, QStringLiteral("KW")) && NoFreePAnyCase(line);
}

// Builds the controls only; FormCreate fills the list. The window flags leave a title bar without
// a close button, so the user leaves by the buttons or Escape.
TForm324::TForm324(QWidget* parent) : QWidget(parent) {
  setObjectName(kSavedFormulasDialog.objectName);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Functions");
  setFixedSize(283, 328);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(0, 0, 283, 266);
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(0, 266, 283, 62);
  for (QWidget* p : {Panel1, Panel2}) {
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, ToQColor(kFormLayoutColour));
    p->setPalette(pal);
  }
  Lb_Formeln = new QListWidget(Panel1);
  Lb_Formeln->setObjectName("Lb_Formeln");
  Lb_Formeln->setGeometry(16, 8, 249, 209);
  QFont bold = Lb_Formeln->font();
  bold.setBold(true);
  Lb_Formeln->setFont(bold);
  // The radio buttons start hidden at height 200, where the list, reaching from 8 to 217, would
  // cover them. FormCreate shows them together with a shortened list.
  auto radio = [this](const char* name, const QString& caption, int x) {
    auto* r = new QRadioButton(caption, Panel1);
    r->setObjectName(name);
    r->move(x, 200);
    r->hide();
    return r;
  };
  RadioButton1 = radio("RadioButton1", "x = f(k)", 16);
  RadioButton2 = radio("RadioButton2", "y = f(k)", 96);
  RadioButton3 = radio("RadioButton3", "z= f(k)", 184);
  RadioButton1->setChecked(true);
  Chb_Titel = new QCheckBox("Show formula", Panel1);
  Chb_Titel->setObjectName("Chb_Titel");
  Chb_Titel->move(16, 224);
  Chb_Titel->setChecked(true);
  Chb_Fuellen = new QCheckBox("Fill", Panel1);
  Chb_Fuellen->setObjectName("Chb_Fuellen");
  Chb_Fuellen->move(152, 222);
  Chb_Fuellen->setChecked(true);
  BtnOK = new QPushButton("&Ok", Panel2);
  BtnOK->setObjectName("BtnOK");
  BtnOK->setGeometry(18, 17, 110, 25);
  Btn_Abbruch = new QPushButton("&Cancel", Panel2);
  Btn_Abbruch->setObjectName("Btn_Abbruch");
  Btn_Abbruch->setGeometry(154, 17, 110, 25);

  // itemClicked comes from the mouse, so moving through the list with the arrow keys applies
  // nothing until Ok.
  connect(Lb_Formeln, &QListWidget::itemClicked, this, [this] { Lb_FormelnClick(); });
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
  connect(BtnOK, &QPushButton::clicked, this, &TForm324::Button1Click);
  connect(Btn_Abbruch, &QPushButton::clicked, this, &TForm324::Btn_AbbruchClick);
  connect(Chb_Fuellen, &QCheckBox::clicked, this, &TForm324::Chb_FuellenClick);
}

void TForm324::FormCreate() {
  // Ends the list at 8 + 185 = 193, just above the radio buttons at 200.
  auto resizeList = [this] { Lb_Formeln->resize(Lb_Formeln->width(), 185); };
  auto list = [this](const QStringList& lines, const std::function<bool(const QString&)>& fits) {
    for (const QString& line : lines)
      if (fits(line)) Lb_Formeln->addItem(line);
  };
  if (TopicFormExists(kCurve)) {
    Chb_Fuellen->hide();
    SavedTerm1 = FieldText(kCurve, "Ed_X");
    SavedTerm2 = FieldText(kCurve, "Ed_Y");
    SavedTerm3 = FieldText(kCurve, "Ed_z");
    // With that button checked in the curve window, lines with a bare P are left out; otherwise P
    // may occur. W, X and Y are refused in both cases.
    const bool kOnly = TopicChecked(kCurve, "RadioButton1");
    list(ReadListFile("/Formulas/fornorm.fxx"), [kOnly](const QString& line) {
      return (!kOnly || WithoutBareP(line)) && WithoutLetters(line, "WXY");
    });
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->show();
    resizeList();
  }
  if (TopicFormExists(kIntegral)) {
    // The shared terms are kept, not the field texts: for a parametric integral TakeFormula stores
    // X where the field shows K.
    SavedTerm1 = IntegralTerm1;
    SavedTerm2 = IntegralTerm2;
    Chb_Fuellen->setChecked(FillSolids);
    Chb_Titel->setChecked(true);
    if (IntegralExplicitBoth()) Chb_Fuellen->hide();
    if (IntegralParametric() || IntegralExplicitBoth()) {
      RadioButton1->show();
      RadioButton2->show();
      resizeList();
      if (IntegralExplicitBoth()) {
        RadioButton1->setText("f1(x)");
        RadioButton2->setText("f2(x)");
      }
    }
    // Names the letters a line must not contain, which leaves one variable: K for form 2, W for
    // form 3 and X otherwise. So "K^2" is listed for form 2 alone.
    const QString without = IntegralFunctionForm == 2 ? "WXY" : IntegralFunctionForm == 3 ? "KXY" : "KWY";
    list(ReadListFile("/Formulas/fornorm.fxx"),
         [without](const QString& line) { return WithoutBareP(line) && WithoutLetters(line, without); });
  }
  if (TopicFormExists(kSurface)) {
    Chb_Fuellen->hide();
    SavedTerm1 = SurfaceFunctionTerm;
    list(ReadListFile("/Files/forxy.fdd"), SurfaceListLine);
  }
  // Selects the first line so that Ok has a formula even without a click. This does not apply it,
  // as no itemClicked is sent. An empty list has no current item.
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Without a current item the formula stays as it is, but the title setting is still taken over and
// the viewer redrawn.
void TForm324::TakeFormula() {
  const QListWidgetItem* item = Lb_Formeln->currentItem();
  if (item) {
    const QString e = item->text().trimmed();
    if (TopicFormExists(kCurve))
      SetField(kCurve, RadioButton1->isChecked() ? "Ed_X" : RadioButton2->isChecked() ? "Ed_Y" : "Ed_z", e);
    if (TopicFormExists(kIntegral)) {
      // The shared term is written in X: picking "K^2" stores "X^2", while the field shows "K^2".
      QString asX = e;
      asX.replace(u'K', u'X');
      if (IntegralParametric() || IntegralExplicitBoth()) {
        if (RadioButton1->isChecked()) {
          IntegralTerm1 = asX;
          SetField(kIntegral, "Ed_Oben", e);
        } else if (RadioButton2->isChecked()) {
          IntegralTerm2 = asX;
          SetField(kIntegral, "Ed_Unten", e);
        }
      } else if (!IntegralBothFunctions && (IntegralFunctionForm == 1 || IntegralFunctionForm == 3)) {
        // With a single function the line is stored unchanged, so a W of form 3 stays a W.
        IntegralTerm1 = e;
        SetField(kIntegral, "Ed_Oben", e);
      }
    }
    if (TopicFormExists(kSurface)) {
      SurfaceFunctionTerm = e;
      SetField(kSurface, "Ed_Formel", e);
    }
  }
  // Set before the redraw, which would otherwise still use the old setting.
  ShowValues = Chb_Titel->isChecked() ? 1 : 0;
  FullRedraw();
}

void TForm324::Button1Click() {
  TakeFormula();
  close();
}

void TForm324::Lb_FormelnClick() { TakeFormula(); }

// The kept terms are written back before the redraw, so the viewer shows the earlier formula again
// when the dialog closes.
void TForm324::Btn_AbbruchClick() {
  if (TopicFormExists(kCurve)) {
    SetField(kCurve, "Ed_X", SavedTerm1);
    SetField(kCurve, "Ed_Y", SavedTerm2);
    SetField(kCurve, "Ed_z", SavedTerm3);
  }
  if (TopicFormExists(kIntegral)) {
    IntegralTerm1 = SavedTerm1;
    IntegralTerm2 = SavedTerm2;
    QString upper = SavedTerm1, lower = SavedTerm2;
    if (IntegralParametric()) {
      upper.replace(u'X', u'K');
      lower.replace(u'X', u'K');
    }
    SetField(kIntegral, "Ed_Oben", upper);
    SetField(kIntegral, "Ed_Unten", lower);
  }
  if (TopicFormExists(kSurface)) {
    SurfaceFunctionTerm = SavedTerm1;
    SetField(kSurface, "Ed_Formel", SavedTerm1);
  }
  FullRedraw();
  close();
}

// Also takes over the title box, which has no handler of its own.
void TForm324::Chb_FuellenClick() {
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  ShowValues = Chb_Titel->isChecked() ? 1 : 0;
  FullRedraw();
}

// The dialog is a plain QWidget, which does not close on Escape as a QDialog would, so the key is
// treated as Cancel here.
void TForm324::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The viewer works through this slot and so does not need to know the dialog's class.
void RegisterViewerFormulaPicker() {
  ViewerWindowSlot& slot = ViewerFormulaPicker();
  slot.Open = [] {
    CreateFormOnce(Form324, Form42.data());
    ShowForm(Form324, 0);
  };
  slot.Close = [] {
    if (Form324) Form324->close();
  };
  slot.IsOpen = [] { return bool(Form324); };
}

}  // namespace kv
