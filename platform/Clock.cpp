/*
 * Gives today's date in the system locale's short format, but takes only the separator from its
 * time format.
 */
#include "Clock.h"

#include "Text.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace varnok {

namespace {

// The character the system's time format puts after the hours; a colon when it shows none.
QChar TimeSeparator(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype hours = format.indexOf(QRegularExpression("[hH]"));
    if (hours < 0) return ':';
    qsizetype i = hours;
    while (i < format.size() && (format[i] == 'h' || format[i] == 'H'))
        ++i;
    // A letter, digit, blank or quote after the hours is no separator: "HH.mm" gives '.', while
    // "HH'h'mm" stops at the quote and falls back to the colon.
    if (i < format.size() && !format[i].isLetterOrNumber() && !format[i].isSpace() && format[i] != '\'')
        return format[i];
    return ':';
}

} // namespace

std::string SystemClock::ShortDate() const {
    return ToUtf8(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

std::string SystemClock::TimeOfDay() const {
    const QString separator(TimeSeparator(QLocale::system()));
    // Without an AM/PM mark in the format, Qt's "hh" runs from 00 to 23.
    return ToUtf8(QTime::currentTime().toString("hh" + separator + "mm" + separator + "ss"));
}

} // namespace varnok
