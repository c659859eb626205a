#pragma once

#include <time.h>

// The daily puzzle's calendar: days counted from 1970-01-01 in UTC on the
// proleptic Gregorian calendar, exactly as the page counts them with
// Date.UTC (web/daily.js), so that every flavour deals the same puzzle on
// the same day. Plain arithmetic: no time zone, no gmtime.

// The days the daily covers: 1970-01-01 (day 0) to 9999-12-31, the dates
// that "YYYY-MM-DD" can write and that the page's Date.UTC reads as written.
static const long dailyLastDay = 2932896;

// The day number of a date: month 1..12, day 1..31 and a real date; any
// year from 0, days before 1970 counting below 0.
long DayOfDate(int year, int month, int day);

// The date of a day number (any, from year 0).
void DateOfDay(long dayNumber, int* year, int* month, int* day);

// The UTC day a time (seconds since 1970-01-01 00:00 UTC) falls in; a time
// before 1970 falls in a day below 0.
long DayOfTime(time_t t);

// "YYYY-MM-DD" of a day from 0 to dailyLastDay, into text (11 bytes, the
// terminator included).
void DayText(long dayNumber, char* text);

// Reads a date written exactly as "YYYY-MM-DD" (ASCII digits, nothing before
// or after) of a real day from 1970-01-01 to 9999-12-31. Returns false and
// leaves *dayNumber alone for anything else.
bool ParseDayText(const char* text, long* dayNumber);

// The seed of the day's deal: its day number, from 0 to dailyLastDay.
unsigned int DailySeed(long dayNumber);
