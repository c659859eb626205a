// What the page's address asks for: ?daily deals the day's puzzle (the
// same frame as the desktop's for that day), ?points=N deals N points at
// once, a bad value is one note and the main menu, a game dealt from
// ?seed=N is given back on a reload with the same seed, and a solved daily
// offers its result to copy.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serve, launch, open, reopen, drag, screen, frames, tap, readBmp, differences, repo } from './page.mjs';
import { shown } from './screens.mjs';

// 2026-12-16 12:00:00 UTC.
const DAY = 1797422400;
const BOTTOM_POINT = { x: 159, y: 191 }; // every deal's, while the view rests on the origin

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

async function note(page) {
  return page.$eval('#note', (n) => (n.hidden ? null : n.textContent));
}

test('?daily deals the day\'s puzzle, the desktop\'s frame for that day', async () => {
  const expected = readBmp(path.join(repo, 'tests/data/daily-2026-12-16.bmp')).px;
  for (const query of ['?daily', '?daily=2026-12-16']) {
    // The page's clock stands in that day, whatever day the test runs.
    const { page, errors } = await open(browser, server.url + query, { second: DAY, frozenClock: true });
    assert.deepEqual(differences(await screen(page), expected).slice(0, 10), [], query);
    assert.equal(await note(page), null);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('?points=N deals N points at once; a bad value is one note, and the main menu', async () => {
  const good = await open(browser, `${server.url}?points=40`, { second: DAY, frozenClock: true });
  assert.equal(shown(await screen(good.page)).screen, 'none');
  assert.equal(await good.page.evaluate(() => document.body.dataset.state), 'playing');
  await good.page.close();
  for (const [query, says] of [['?points=3', /"3" in the address is not a whole number from 4 to 128/],
                               ['?points=x', /"x"/],
                               ['?daily=2026-02-30', /day "2026-02-30"/],
                               // The day after the page's today: no player has it yet.
                               ['?daily=2026-12-17', /day "2026-12-17" in the address is not a date YYYY-MM-DD from 1970-01-01 to today/],
                               ['?daily&seed=5', /seed in the address is left aside/]]) {
    const { page, errors } = await open(browser, server.url + query, { second: DAY, frozenClock: true });
    assert.match(await note(page) || '', says, query);
    if (!query.includes('daily&'))
      assert.equal(shown(await screen(page)).screen, 'main', query);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

// People share links with seeds, and reload them.
test('a game dealt from ?seed=N is given back on a reload with the same seed', async () => {
  const { page, errors } = await open(browser, `${server.url}?seed=5`, { second: DAY, frozenClock: true });
  await tap(page, 'Space'); // 6 points
  await drag(page, BOTTOM_POINT, { x: 100, y: 130 });
  await reopen(page);
  assert.deepEqual(shown(await screen(page)), { screen: 'pause', selected: 0 });

  // Another seed: the main menu, and the game stays on file until the
  // next deal's first move.
  await reopen(page, `${server.url}?seed=6`);
  assert.equal(shown(await screen(page)).screen, 'main');
  const before = await page.evaluate(() => [localStorage.getItem('zarnel/state/game.0'),
                                            localStorage.getItem('zarnel/state/game.1')]);
  assert.ok(before[0] || before[1]);
  await tap(page, 'Space');
  await tap(page, 'Escape');
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('zarnel/state/game.0'),
                                              localStorage.getItem('zarnel/state/game.1')]), before);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a solved daily offers its result to copy', async () => {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(server.url.replace(/\/$/, ''),
                                    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  // The 6-point daily of 1970-02-11 is dealt untangled (the menu's sizes deal
  // as they always have): A and let go solves it.
  const { page, errors } = await open(browser, `${server.url}?daily=1970-02-11&points=6`,
                                      { second: DAY, frozenClock: true });
  // The clipboard takes text from the page in front.
  await page.bringToFront();
  assert.equal(await page.$eval('#share', (b) => b.hidden), true);
  await tap(page, 'Space');
  assert.equal(shown(await screen(page)).screen, 'solved');
  assert.equal(await page.$eval('#share', (b) => b.hidden), false);
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('share').textContent === 'Copied' ||
                             !document.getElementById('note').hidden, { timeout: 5000 });
  assert.equal(await note(page), null, 'the clipboard took it');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  // After the result, the solve's replay code.
  assert.match(copied, /^Zarnel daily 1970-02-11, 6 points: 0 moves \(par 0\), 0:00 \u00b7 replay [A-Za-z0-9_-]+$/);
  // Gone with the solved screen. The keys are the game's again once it has
  // the focus back.
  await page.focus('#canvas');
  await tap(page, 'ArrowDown');
  await tap(page, 'Space'); // "Main Menu"
  assert.equal(await page.$eval('#share', (b) => b.hidden), true);
  assert.deepEqual(errors, []);
  await page.close();
});
