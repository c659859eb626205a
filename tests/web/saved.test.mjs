// The game in progress outlasts a reload of the page: it is kept in the
// page's storage and offered back on the pause screen, exactly as it was;
// one tab plays at a time, and clearing the site's data sticks. The page's clock is
// frozen (every frame takes 0 ms), so frames are exactly repeatable, and the
// points are moved with the mouse, which needs no time to pass.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, reopen, drag, screen, frames, tap, differences } from './page.mjs';
import { shown } from './screens.mjs';

const CROSSED = 1767225600;
const BOTTOM_POINT = { x: 159, y: 191 }; // every deal's, while the view rests on the origin

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// The screen once the view has come to rest: it eases a fixed fraction a
// frame after every move, and its floats stop changing (when the game saves
// it) some 300 frames on, long after the picture stops moving.
async function atRest(page) {
  let last = await screen(page);
  for (let i = 0; i < 100; i++) {
    await frames(page, 10);
    const now = await screen(page);
    if (differences(now, last).length === 0) {
      await frames(page, 400);
      return screen(page);
    }
    last = now;
  }
  throw new Error('the view never came to rest');
}

test('a reload offers the game back on the pause screen, and resumed it is the same frame', async () => {
  const { page, errors } = await open(browser, server.url, { second: CROSSED, frozenClock: true });
  await tap(page, 'Space'); // 6 points
  await drag(page, BOTTOM_POINT, { x: 100, y: 130 });
  const before = await atRest(page);
  assert.equal(shown(before).screen, 'none');

  await reopen(page);
  assert.deepEqual(shown(await screen(page)), { screen: 'pause', selected: 0 });
  await tap(page, 'Space'); // "Resume Game"
  const after = await atRest(page);
  assert.deepEqual(differences(after, before).slice(0, 10), []);

  // Undo goes on from where the saved game left off: the point back on its
  // deal's place.
  await tap(page, 'KeyZ');
  const undone = await atRest(page);
  assert.ok(differences(undone, before).length > 50, 'undo moved the point back');

  // "Main Menu" gives the game up: the next visit starts on the main menu.
  await tap(page, 'Escape');
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  await tap(page, 'Space');
  assert.equal(shown(await screen(page)).screen, 'main');
  await reopen(page);
  assert.equal(shown(await screen(page)).screen, 'main');
  assert.deepEqual(errors, []);
  await page.close();
});

// One tab plays at a time: the one that last took the game over. A tab
// that loses it pauses and says where it went, and taking it back reads the
// stored game first, so that no tab writes its older game over another's.
test('a tab that takes the game over pauses the other, which takes it back with every move', async () => {
  const isElsewhere = () => document.getElementById('elsewhere').classList.contains('shown');
  const first = await open(browser, server.url, { second: CROSSED, frozenClock: true });
  await tap(first.page, 'Space'); // 6 points
  await drag(first.page, BOTTOM_POINT, { x: 120, y: 150 });
  const moved = await atRest(first.page);

  // A second tab, opened in front, has the first's game on its pause screen.
  const second = await open(browser, server.url, { second: CROSSED, frozenClock: true,
                                                   keepStorage: true });
  assert.deepEqual(shown(await screen(second.page)), { screen: 'pause', selected: 0 });
  await first.page.waitForFunction(isElsewhere, { polling: 100, timeout: 5000 });
  // It plays on: the move taken back.
  await tap(second.page, 'Space');
  await tap(second.page, 'KeyZ');
  const undone = await atRest(second.page);
  assert.ok(differences(undone, moved).length > 50, 'undo moved the point back');

  // "Play here" in the first (pressed from behind, where a page runs no
  // frames): the stored game, with the second's undo.
  await first.page.evaluate(() => document.getElementById('play-here').click());
  await first.page.bringToFront();
  await first.page.waitForFunction((f) => !eval(f)(), { polling: 100, timeout: 5000 },
                                   `(${isElsewhere})`);
  await frames(first.page, 3);
  assert.deepEqual(shown(await screen(first.page)), { screen: 'pause', selected: 0 });
  await tap(first.page, 'Space');
  const cursor = 0x193441;
  const taken = differences(await atRest(first.page), undone)
    .filter((d) => d.actual !== cursor && d.expected !== cursor);
  assert.deepEqual(taken.slice(0, 10), [], 'the second tab\'s game');
  await second.page.waitForFunction(isElsewhere, { polling: 100, timeout: 5000 });

  // The first redoes the move: a third tab has it, never the second's older game.
  await tap(first.page, 'KeyS');
  const redone = await atRest(first.page);
  const third = await open(browser, server.url, { second: CROSSED, frozenClock: true,
                                                  keepStorage: true });
  assert.deepEqual(shown(await screen(third.page)), { screen: 'pause', selected: 0 });
  await tap(third.page, 'Space');
  const latest = differences(await atRest(third.page), redone)
    .filter((d) => d.actual !== cursor && d.expected !== cursor);
  assert.deepEqual(latest.slice(0, 10), [], 'the first tab\'s redo');
  for (const t of [first, second, third]) {
    assert.deepEqual(t.errors, []);
    await t.page.close();
  }
});

// The browser's own "clear site data" sends the page no word: the page
// finds its marker gone before its next write, and writes nothing more.
test('clearing the site\'s data while the page is open sticks', async () => {
  const { page, errors } = await open(browser, server.url, { second: CROSSED, frozenClock: true });
  await tap(page, 'Space');
  await drag(page, BOTTOM_POINT, { x: 120, y: 150 });
  await atRest(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Storage.clearDataForOrigin',
                 { origin: new URL(server.url).origin, storageTypes: 'local_storage' });
  await cdp.detach();
  await tap(page, 'KeyZ'); // a move: saved, but for the clearing
  await tap(page, 'Escape');
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage).filter((k) => !k.endsWith('/owner'))),
                   []);
  assert.match(await page.$eval('#note', (n) => n.textContent), /site's data was cleared/);
  await reopen(page);
  assert.equal(shown(await screen(page)).screen, 'main');
  assert.deepEqual(errors, []);
  await page.close();
});
