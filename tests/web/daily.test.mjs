// The page's daily calendar (web/daily.js) against the same table of dates
// as the game's (tests/unit/daily_test.cpp), so that both deal the same
// puzzle on the same day. The script is run as the page runs it, as a plain
// script, with no browser needed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const root = new URL('../../', import.meta.url);

function loadDaily() {
  const context = vm.createContext({});
  vm.runInContext(readFileSync(new URL('web/daily.js', root), 'utf8'), context,
    { filename: 'web/daily.js' });
  return context.zarnelDaily;
}

function readTable() {
  const dates = [];
  const bad = [];
  for (const line of readFileSync(new URL('tests/data/daily-dates.txt', root), 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#'))
      continue;
    if (line.startsWith('bad ')) {
      bad.push(line.slice(line.indexOf('"') + 1, line.lastIndexOf('"')));
    } else {
      const [text, number] = line.split(' ');
      dates.push([text, Number(number)]);
    }
  }
  assert.ok(dates.length > 10 && bad.length > 10);
  return { dates, bad };
}

const daily = loadDaily();
const { dates, bad } = readTable();

test('known dates have known day numbers, read and written', () => {
  for (const [text, number] of dates) {
    assert.equal(daily.parseDayText(text), number, text);
    assert.equal(daily.dayText(number), text, text);
    const [year, month, day] = text.split('-').map(Number);
    assert.equal(daily.dayOfDate(year, month, day), number, text);
    // The first and the last millisecond of the day in UTC.
    assert.equal(daily.dayOfTime(number * 86400000), number, text);
    assert.equal(daily.dayOfTime(number * 86400000 + 86399999), number, text);
  }
  assert.equal(daily.lastDay, dates[dates.length - 1][1]);
});

test('what is no date of the daily is refused', () => {
  for (const text of bad)
    assert.equal(daily.parseDayText(text), null, JSON.stringify(text));
});

test('times before 1970 fall in the day below', () => {
  assert.equal(daily.dayOfTime(-1), -1);
  assert.equal(daily.dayOfTime(-86400000), -1);
  assert.equal(daily.dayOfTime(-86400001), -2);
});

test('today is the UTC day of the clock, whatever the time zone', () => {
  const before = new Date().toISOString().slice(0, 10);
  const today = daily.dayText(daily.today());
  const after = new Date().toISOString().slice(0, 10);
  assert.ok(today === before || today === after, `${today}, not ${before}`);
});
