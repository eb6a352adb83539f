// The Qt widget, layout and event classes that window headers hold pointers to, and our own platform
// widgets, declared once.
#pragma once

class QAbstractButton;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDialog;
class QEvent;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QObject;
class QPaintEvent;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QShowEvent;
class QSlider;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTextBrowser;
class QTimeEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kv {

class MaskEdit;
class StringGrid;

}  // namespace kv
