// The game in progress outlasts a reload of the page: it is kept in the
// page's storage and offered back on the pause screen, exactly as it was;
// two tabs save in turn, the later save winning. The page's clock is
// frozen (every frame takes 0 ms), so frames are exactly repeatable, and the
// points are moved with the mouse, which needs no time to pass.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap, differences } from './page.mjs';
import { shown } from './screens.mjs';

const CROSSED = 1767225600;
const BOTTOM_POINT = { x: 159, y: 191 }; // every deal's, while the view rests on the origin

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// Drags the point at from to to with the mouse, in screen pixels.
async function drag(page, from, to) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  const at = (p) => [box.x + (p.x + 0.5) * k, box.y + (p.y + 0.5) * k];
  await page.mouse.move(...at(from));
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.move(...at(to), { steps: 4 });
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
}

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

  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await frames(page, 3);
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
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await frames(page, 3);
  assert.equal(shown(await screen(page)).screen, 'main');
  assert.deepEqual(errors, []);
  await page.close();
});

test('two tabs save in turn: the later save is the one offered back', async () => {
  // The first tab plays 6 points; the second, opened in front of it, plays
  // 12 and saves later.
  const first = await open(browser, server.url, { second: CROSSED, frozenClock: true });
  await tap(first.page, 'Space');
  await drag(first.page, BOTTOM_POINT, { x: 120, y: 150 });
  const six = await atRest(first.page);
  const second = await open(browser, server.url, { second: CROSSED, frozenClock: true,
                                                   keepStorage: true });
  for (const key of ['ArrowDown', 'Space'])
    await tap(second.page, key);
  await drag(second.page, BOTTOM_POINT, { x: 200, y: 150 });
  const twelve = await atRest(second.page);

  const later = async (expected, what) => {
    const t = await open(browser, server.url, { second: CROSSED, frozenClock: true,
                                                keepStorage: true });
    assert.deepEqual(shown(await screen(t.page)), { screen: 'pause', selected: 0 });
    await tap(t.page, 'Space');
    // The cursor's turn aside: the tabs' frames ran at different times.
    const cursor = 0x193441;
    const differ = differences(await atRest(t.page), expected)
      .filter((d) => d.actual !== cursor && d.expected !== cursor);
    assert.deepEqual(differ.slice(0, 10), [], what);
    assert.deepEqual(t.errors, []);
    await t.page.close();
  };
  await later(twelve, 'the second tab\'s 12 points');

  // Back in front (its pause screen: it was hidden), the first tab resumes
  // and takes its move back, a move too: now its save is the later one.
  await first.page.bringToFront();
  await frames(first.page, 3);
  await tap(first.page, 'Space');
  await tap(first.page, 'KeyZ');
  const sixAgain = await atRest(first.page);
  assert.ok(differences(sixAgain, six).length > 0);
  await later(sixAgain, 'the first tab\'s 6 points');
  for (const t of [first, second]) {
    assert.deepEqual(t.errors, []);
    await t.page.close();
  }
});
