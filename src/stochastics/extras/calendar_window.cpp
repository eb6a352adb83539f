// The window "Calendar".
#include "stochastics/extras/calendar_window.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <cmath>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/calendar_arithmetic.h"

namespace kv {

QPointer<TForm229> Form229;

namespace {

// Day, month and year with the points the window writes between them.
const QString kCalendarDateMask = QStringLiteral("!90.90.0000;1;_");

TopicWindowRow CalendarRow() {
  TopicWindowRow row = NamedTopicWindowRow(kCalendarWindow, QStringLiteral("Calendar"));
  row.helpContext = kCalendarHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"),       QStringLiteral("Groupbox2"),      QStringLiteral("Groupbox3"),
                     QStringLiteral("MonthCalendar1"),  QStringLiteral("Ed_Datum_Von"),   QStringLiteral("Ed_Datum_Bis"),
                     QStringLiteral("DateTimePicker3"), QStringLiteral("DateTimePicker4")};
  return row;
}

// A time field drops a digit typed where its section is already full (after a click the cursor sits in
// a section without selecting it): such a digit first selects the section, so that it is overwritten.
class TimeFieldTyping : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* field = qobject_cast<QTimeEdit*>(watched);
    if (field != nullptr && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      const QLineEdit* edit = field->findChild<QLineEdit*>();
      if (text.size() == 1 && text[0].isDigit() && edit != nullptr && !edit->hasSelectedText()) {
        const QDateTimeEdit::Section section = field->currentSection();
        if (section != QDateTimeEdit::NoSection && field->sectionText(section).size() >= 2)
          field->setSelectedSection(section);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

TForm229::TForm229(QWidget* parent) : FootRowFrame(CalendarRow(), parent) {
  auto* columns = new QHBoxLayout;
  auto* calendarBox = new QGroupBox(QStringLiteral("Calendar"), this);
  calendarBox->setObjectName(QStringLiteral("Groupbox1"));
  auto* calendarLayout = new QVBoxLayout(calendarBox);
  MonthCalendar1 = new QCalendarWidget(calendarBox);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
  MonthCalendar1->setGridVisible(true);
  calendarLayout->addWidget(MonthCalendar1);
  columns->addWidget(calendarBox);

  auto* right = new QVBoxLayout;
  auto* daysBox = new QGroupBox(QStringLiteral("Count of days"), this);
  daysBox->setObjectName(QStringLiteral("Groupbox2"));
  auto* days = new QGridLayout(daysBox);
  auto dateField = [daysBox](const char* name) {
    auto* field = new MaskEdit(daysBox);
    field->setObjectName(QString::fromLatin1(name));
    field->SetEditMask(kCalendarDateMask);
    field->setMinimumWidth(110);
    return field;
  };
  Ed_Datum_Von = dateField("Ed_Datum_Von");
  Ed_Datum_Bis = dateField("Ed_Datum_Bis");
  days->addWidget(new QLabel(QStringLiteral("From"), daysBox), 0, 0);
  days->addWidget(Ed_Datum_Von, 0, 1);
  days->addWidget(new QLabel(QStringLiteral("to"), daysBox), 0, 2);
  days->addWidget(Ed_Datum_Bis, 0, 3);
  days->addWidget(new QLabel(QStringLiteral("Count of days:"), daysBox), 1, 0, 1, 2);
  Lbl_Tage = NewResultLabel(daysBox, "Lbl_Tage");
  days->addWidget(Lbl_Tage, 1, 2, 1, 2);
  right->addWidget(daysBox);

  auto* timeBox = new QGroupBox(QStringLiteral("Time"), this);
  timeBox->setObjectName(QStringLiteral("Groupbox3"));
  auto* time = new QGridLayout(timeBox);
  auto* typing = new TimeFieldTyping(this);
  auto timeField = [timeBox, typing](const char* name) {
    auto* field = new QTimeEdit(QTime(0, 0), timeBox);
    field->installEventFilter(typing);
    field->setObjectName(QString::fromLatin1(name));
    field->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return field;
  };
  DateTimePicker3 = timeField("DateTimePicker3");
  DateTimePicker4 = timeField("DateTimePicker4");
  time->addWidget(new QLabel(QStringLiteral("From"), timeBox), 0, 0);
  time->addWidget(DateTimePicker3, 0, 1);
  time->addWidget(new QLabel(QStringLiteral("to"), timeBox), 0, 2);
  time->addWidget(DateTimePicker4, 0, 3);
  const char* captions[] = {"In hours:", "In minutes:", "In seconds:"};
  QLabel** results[] = {&Lbl_Zeit1, &Lbl_Zeit2, &Lbl_Zeit3};
  const char* names[] = {"Lbl_Zeit1", "Lbl_Zeit2", "Lbl_Zeit3"};
  for (int i = 0; i < 3; ++i) {
    time->addWidget(new QLabel(QString::fromLatin1(captions[i]), timeBox), i + 1, 0, 1, 2);
    *results[i] = NewResultLabel(timeBox, names[i]);
    time->addWidget(*results[i], i + 1, 2, 1, 2);
  }
  right->addWidget(timeBox);
  right->addStretch(1);
  columns->addLayout(right);
  Root()->addLayout(columns, 1);

  AddFootRow({{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}});

  AddCloseItem();
  AddPrintMenu();
  AddHelpItem();

  NumberFieldRow dates;
  dates.fields = {Ed_Datum_Von, Ed_Datum_Bis};
  dates.mask = kCalendarDateMask;
  dates.maskSet = MaskMoment::Entering;
  // A field typed while it had no mask (its window was not active when it got the focus) gets it now.
  dates.leave = [](MaskEdit* field) {
    if (!field->IsMasked() && !field->Text().trimmed().isEmpty()) field->SetEditMask(kCalendarDateMask);
  };
  AddNumberFields(std::move(dates));
  resize(640, 340);
}

TForm229::~TForm229() = default;

void TForm229::StartState() {
  MonthCalendar1->setSelectedDate(QDate::currentDate());
  ClearNamedControls(this, {Lbl_Tage, Lbl_Zeit1, Lbl_Zeit2, Lbl_Zeit3});
}

void TForm229::Btn_BerechnenClick() {
  ClearNamedControls(this, {Lbl_Tage, Lbl_Zeit1, Lbl_Zeit2, Lbl_Zeit3});
  // A field that holds no date of the calendar is named with what it holds (29.02.2001 is well typed
  // but no date).
  const auto refuse = [](MaskEdit* field, const char* caption) {
    ShowPlainMessage(QStringLiteral("%1: '%2' is no date of the calendar (dd.mm.yyyy, years 1 to 9999).")
                         .arg(QString::fromLatin1(caption), field->Text().trimmed()),
                     MsgError);
    field->setFocus();
  };
  const std::optional<QDate> from = ParseDate(Ed_Datum_Von->Text());
  if (!from) {
    refuse(Ed_Datum_Von, "Date from");
    return;
  }
  const std::optional<QDate> to = ParseDate(Ed_Datum_Bis->Text());
  if (!to) {
    refuse(Ed_Datum_Bis, "Date to");
    return;
  }
  const qint64 days = DaysBetween(*from, *to);
  if (days < 0) {
    ShowCatalogMessage(215, {}, MsgError);
    return;
  }
  Lbl_Tage->setText(IntegerText(days));
  const double hours = TimeDifference(DateTimePicker3->time(), DateTimePicker4->time());
  // A few seconds are a small part of an hour: they keep their significant digits.
  Lbl_Zeit1->setText(ResultNumberOrSignificantText(hours));
  Lbl_Zeit2->setText(ResultNumberOrSignificantText(hours * 60));
  Lbl_Zeit3->setText(IntegerText(std::llround(hours * 3600)));
}

}  // namespace kv
