// A whole game by keyboard, with the desktop's keys: the menu, "6 Points",
// moving a point, the pause screen, back to the main menu; the keypad's
// diagonals, the modifier rule and presses shorter than a frame.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap, differences } from './page.mjs';
import { shown } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

const state = async (page) => shown(await screen(page));

test('menu, 6 points, move a point, pause, main menu', async () => {
  // A second whose 6-point deal a move to the right leaves tangled: a deal
  // of the page's own clock may start solved, or be solved by the move.
  const { page, errors } = await open(browser, server.url, { second: 1767225600 });
  assert.deepEqual(await state(page), { screen: 'main', selected: 0 });
  await tap(page, 'ArrowDown');
  assert.deepEqual(await state(page), { screen: 'main', selected: 1 });
  await tap(page, 'ArrowUp');
  await tap(page, 'Enter');
  assert.equal((await state(page)).screen, 'none');

  // The cursor turns every frame: that alone moves few pixels. Holding A
  // and right drags the point and its edges, and letting go recentres the
  // view on the graph.
  const idle0 = await screen(page);
  await frames(page, 1);
  const idle = differences(await screen(page), idle0).length;
  await page.keyboard.down('KeyX');
  await page.keyboard.down('ArrowRight');
  await frames(page, 30);
  await page.keyboard.up('ArrowRight');
  await page.keyboard.up('KeyX');
  await frames(page, 40);
  const after = await screen(page);
  const moved = differences(after, idle0).length;
  assert.ok(moved > 300 && moved > 5 * idle, `moved ${moved} pixels, idle ${idle}`);
  assert.equal(shown(after).screen, 'none');

  await tap(page, 'Escape');
  assert.deepEqual(await state(page), { screen: 'pause', selected: 0 });
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  assert.deepEqual(await state(page), { screen: 'pause', selected: 2 });
  await tap(page, 'Space');
  assert.deepEqual(await state(page), { screen: 'main', selected: 0 });
  assert.deepEqual(errors, []);
  await page.close();
});

test('keypad diagonals, a modifier, and a press shorter than a frame', async () => {
  const { page, errors } = await open(browser, server.url);
  const cases = [
    // [key, modifier, selected after]
    ['Numpad3', null, 1],     // down-right is down for the menu
    ['Numpad1', null, 2],     // down-left too
    ['Numpad7', null, 1],     // up-left is up
    ['Numpad9', null, 0],     // up-right too
    ['ArrowDown', 'Control', 0],
    ['ArrowDown', 'Alt', 0],
    ['Numpad2', null, 1],
  ];
  for (const [key, modifier, selected] of cases) {
    if (modifier) await page.keyboard.down(modifier);
    await tap(page, key);
    if (modifier) await page.keyboard.up(modifier);
    await frames(page, 1);
    assert.deepEqual(await state(page), { screen: 'main', selected }, `${modifier || ''} ${key}`);
  }
  // Down and up in one go, between two frames.
  for (const selected of [2, 3]) {
    await page.keyboard.press('ArrowDown');
    await frames(page, 3);
    assert.deepEqual(await state(page), { screen: 'main', selected }, 'a press within a frame');
  }
  assert.deepEqual(errors, []);
  await page.close();
});
