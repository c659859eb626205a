// The daily puzzle's calendar, counted as the game counts it
// (src/rules/daily.cpp): days since 1970-01-01 in UTC, the day number
// being the seed of the day's deal. Date.UTC and the time value are UTC
// whatever the player's time zone. A plain script: it defines zarnelDaily.
var zarnelDaily = (function () {
  'use strict';
  var dayMs = 86400000;
  // 9999-12-31: the last date that "YYYY-MM-DD" writes.
  var lastDay = 2932896;

  // The UTC day a time falls in, in milliseconds since 1970 (Date.now()).
  function dayOfTime(ms) {
    return Math.floor(ms / dayMs);
  }

  // The day number of a date; month 1..12. Years from 1970: Date.UTC reads
  // years 0 to 99 as 1900 to 1999.
  function dayOfDate(year, month, day) {
    return Math.floor(Date.UTC(year, month - 1, day) / dayMs);
  }

  function pad(value, width) {
    var text = String(value);
    while (text.length < width)
      text = '0' + text;
    return text;
  }

  // "YYYY-MM-DD" of a day from 0 to lastDay.
  function dayText(dayNumber) {
    var date = new Date(dayNumber * dayMs);
    return pad(date.getUTCFullYear(), 4) + '-' + pad(date.getUTCMonth() + 1, 2) + '-' +
      pad(date.getUTCDate(), 2);
  }

  // The day of a date written exactly as "YYYY-MM-DD", from 1970-01-01 to
  // 9999-12-31, or null for anything else (Date.parse would take more).
  function parseDayText(text) {
    var parts = /^([0-9]{4})-([0-9]{2})-([0-9]{2})$/.exec(String(text));
    if (!parts)
      return null;
    var year = Number(parts[1]);
    if (year < 1970)
      return null;
    var dayNumber = dayOfDate(year, Number(parts[2]), Number(parts[3]));
    // Date.UTC rolls a day past its month's end over into the next: a date
    // that does not come back as written is none.
    return dayText(dayNumber) === text ? dayNumber : null;
  }

  // Today's day number, for the day's deal.
  function today() {
    return dayOfTime(Date.now());
  }

  return {
    lastDay: lastDay,
    dayOfTime: dayOfTime,
    dayOfDate: dayOfDate,
    dayText: dayText,
    parseDayText: parseDayText,
    today: today,
  };
})();
