// The main window: menus, topic buttons, the start screen, the biographies pane and the status bar
// with its clock.
#pragma once

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTime>
#include <functional>

#include "platform/widget_declarations.h"

class QPrinter;
class QTextDocument;

namespace kv {

class TmyLabel3d;

// The clock text of the status bar: three blanks, then the time in the locale's long time format
// (hours, minutes and seconds, without a time zone).
QString ClockText(const QTime& time);

// The captions of the background-picture item and of the biographies item.
inline constexpr char kShowBackgroundCaption[] = "&Show background image";
inline constexpr char kHideBackgroundCaption[] = "&Hide background image";
inline constexpr char kOpenBiographiesCaption[] = "Bi&ographies";
inline constexpr char kCloseBiographiesCaption[] = "Close B&iographies";

// Prints a document with the biographies' margins (2 cm left, right and top, 3 cm bottom).
void PrintBiography(const QTextDocument& document, QPrinter* printer);

class TForm106 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm106(QWidget* parent = nullptr);
  ~TForm106() override;
  TForm106(const TForm106&) = delete;
  TForm106& operator=(const TForm106&) = delete;

  // The creation step: start values, the program folder, the start picture, the settings start-up,
  // the background switch and the display settings.
  void FormCreate();

  void FormShow();
  void M_HintergrundClick();
  void Timer1Timer();
  void FormClose();
  void M_BiographienClick();
  void SpeedButton25xClick();
  void ListBox1Click();
  void Btn_DruckenxClick();

  // Status bar panels 0 to 2.
  void SetStatusPanel(int panel, const QString& text);
  QString StatusPanel(int panel) const;

  // Enables each menu item and topic button whose command is available and disables the others; a
  // menu (top menus too) that is left with no enabled item is disabled by the program-wide menu rule.
  void UpdateCommandStates();

  // The menu item at the end of `path` (captions from the top menu down), or null.
  QAction* MenuItem(const QStringList& path) const;
  QMenu* TopMenu(const QString& caption) const;

  bool BackgroundShown() const;
  bool BiographiesOpen() const;

  // The layout anchor of the start screen, in window coordinates.
  QRect Image1() const { return image1_; }

  QToolBar* bsSkinPanel1 = nullptr;
  QList<QToolButton*> TopicButtonList;
  QWidget* PaintBox1 = nullptr;
  TmyLabel3d* myLabel3d1 = nullptr;
  TmyLabel3d* myLabel3d2 = nullptr;
  TmyLabel3d* myLabel3d3 = nullptr;
  QFrame* Panel14 = nullptr;
  QFrame* Panel15 = nullptr;
  QFrame* Panel16 = nullptr;
  QPushButton* SpeedButton25 = nullptr;
  QPushButton* Btn_Drucken = nullptr;
  QTextBrowser* Viewer = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QStatusBar* Stat = nullptr;
  QTimer* Timer1 = nullptr;
  QAction* M_Hintergrund = nullptr;
  QAction* M_Biographien = nullptr;

  // The start picture; empty when it could not be loaded.
  QImage BackgroundBitmap;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class StartScreen;

  void BuildMenus();
  void BuildToolBar();
  void BuildClientArea();
  void BuildStatusBar();
  void LoadStartPicture();
  void SetBackgroundShown(bool shown);
  void SetBiographiesShown(bool shown);
  void ShowBiographyPage(int index);
  void PlaceTitles();
  void PaintStartScreen(QWidget* box);

  struct CommandItem {
    QAction* action;
    QString handler;
    QString sender;
  };
  QList<CommandItem> commandItems_;
  QList<QMenu*> topMenus_;
  QWidget* client_ = nullptr;
  QWidget* biographiesPane_ = nullptr;
  QLabel* panels_[3] = {nullptr, nullptr, nullptr};
  QRect image1_;
  std::function<void()> oldRegistryListener_;
};

extern QPointer<TForm106> Form106;

// Starts reading the start picture of the program folder on a thread of its own, so that the creation
// step finds it read. The creation step reads the picture itself when none was started, or when the
// file was missing or has changed since.
void PreloadStartPicture();

// Registers the commands the main window serves itself (biographies, background, exit) and those of
// the special commands (help, printer setup, companion programs, the about box).
void RegisterMainWindowCommands();

}  // namespace kv
