#include "rules/daily.h"

#include <assert.h>

// Years are counted from March, which puts the leap day last: a year's
// days then run March to February, and month lengths repeat 31, 30, 31, 30,
// 31 in five-month groups of 153 days. A cycle of 400 years is 146097 days;
// day 0 of the count, 0000-03-01, is 719468 days before 1970-01-01. One
// cycle is added on the way in and taken off on the way out, so that every
// division here is of a number that is not negative.
static const long cycleDays = 146097;
static const long epochShift = 719468;

// Days from 1 March of year 0 (of the March count) to 1 March of year years.
static long DaysBeforeYear(long years)
{
    return years * 365 + years / 4 - years / 100 + years / 400;
}

long DayOfDate(int year, int month, int day)
{
    assert(year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31);
    long years = (long)year + 400 - (month <= 2 ? 1 : 0);
    long fromMarch = month > 2 ? month - 3 : month + 9;
    long dayOfYear = (153 * fromMarch + 2) / 5 + day - 1;
    return DaysBeforeYear(years) + dayOfYear - cycleDays - epochShift;
}

void DateOfDay(long dayNumber, int* year, int* month, int* day)
{
    long days = dayNumber + epochShift + cycleDays;
    assert(days >= 0);
    long cycles = days / cycleDays;
    long inCycle = days % cycleDays;
    // The leap days before inCycle, taken out, leave whole years of 365.
    long years = (inCycle - inCycle / 1460 + inCycle / 36524 - inCycle / 146096) / 365;
    long dayOfYear = inCycle - DaysBeforeYear(years);
    long fromMarch = (5 * dayOfYear + 2) / 153;
    *day = (int)(dayOfYear - (153 * fromMarch + 2) / 5 + 1);
    *month = (int)(fromMarch < 10 ? fromMarch + 3 : fromMarch - 9);
    *year = (int)(cycles * 400 + years - 400 + (*month <= 2 ? 1 : 0));
}

long DayOfTime(time_t t)
{
    // Division truncates toward zero: a time before 1970 belongs to the
    // day below.
    time_t days = t / 86400;
    if (t % 86400 < 0)
        days--;
    return (long)days;
}

static void Digits(long value, int count, char* text)
{
    for (int i = count - 1; i >= 0; i--) {
        text[i] = (char)('0' + value % 10);
        value /= 10;
    }
}

void DayText(long dayNumber, char* text)
{
    assert(dayNumber >= 0 && dayNumber <= dailyLastDay);
    int year, month, day;
    DateOfDay(dayNumber, &year, &month, &day);
    Digits(year, 4, text);
    text[4] = '-';
    Digits(month, 2, text + 5);
    text[7] = '-';
    Digits(day, 2, text + 8);
    text[10] = 0;
}

// The number written by count ASCII digits, or -1 if any is not one.
static long ReadDigits(const char* text, int count)
{
    long value = 0;
    for (int i = 0; i < count; i++) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool ParseDayText(const char* text, long* dayNumber)
{
    if (!text)
        return false;
    // Checked in order, each before reading further: a short text stops at
    // its terminator, which is neither a digit nor a dash.
    long year = ReadDigits(text, 4);
    if (year < 0 || text[4] != '-')
        return false;
    long month = ReadDigits(text + 5, 2);
    if (month < 0 || text[7] != '-')
        return false;
    long day = ReadDigits(text + 8, 2);
    if (day < 0 || text[10] != 0)
        return false;
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // A date past its month's end comes back as another.
    long number = DayOfDate((int)year, (int)month, (int)day);
    int y, m, d;
    DateOfDay(number, &y, &m, &d);
    if (y != year || m != month || d != day)
        return false;
    *dayNumber = number;
    return true;
}

unsigned int DailySeed(long dayNumber)
{
    assert(dayNumber >= 0 && dayNumber <= dailyLastDay);
    return (unsigned int)dayNumber;
}
