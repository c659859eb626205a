// The keyboard alone, and no keyboard trap: the game reads keys only while
// the canvas has the focus. There Tab is SELECT and Shift+Tab leaves for the
// page's buttons, which Tab and Shift+Tab walk and Enter and Space press as
// on any page; Shift+Tab from the first of them goes back to the game. The
// page says so, in the canvas's description and in the Controls panel.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { shown } from './screens.mjs';

const WARNING = 0xd8432e; // the info display's crossing edges

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
const state = async (page) => shown(await screen(page));
const infoShown = async (page) => (await screen(page)).filter((p) => p === WARNING).length > 0;
const said = (page) => page.evaluate(() => document.getElementById('live').textContent.trim());

async function shiftTab(page) {
  await page.keyboard.down('Shift');
  await tap(page, 'Tab');
  await page.keyboard.up('Shift');
  await frames(page, 2);
}

test('out of the game, through the page\'s buttons and back, with the keyboard alone', async () => {
  const { page, errors } = await open(browser, server.url, { second: 1767225600 });
  assert.equal(await focused(page), 'canvas', 'the game has the keyboard from the start');
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  await tap(page, 'Enter'); // 24 points: edges cross
  assert.equal((await state(page)).screen, 'none');

  // Tab is SELECT and keeps the focus.
  await tap(page, 'Tab');
  await frames(page, 2);
  assert.ok(await infoShown(page), 'Tab showed the info display');
  assert.equal(await focused(page), 'canvas');

  // Shift+Tab leaves for the page's last button, and is no SELECT.
  await shiftTab(page);
  assert.equal(await focused(page), 'show-controls');
  assert.ok(await infoShown(page), 'Shift+Tab left the info display as it was');

  // The game's keys are the page's now.
  for (const key of ['Escape', 'KeyP', 'Tab']) {
    await page.focus('#show-controls');
    await tap(page, key);
  }
  await frames(page, 2);
  assert.equal((await state(page)).screen, 'none', 'Escape and P on a page button do not pause');
  assert.ok(await infoShown(page), 'Tab on a page button is no SELECT');

  // Shift+Tab and Tab walk the buttons as on any page: in play Pause, the
  // zoom's + and -, Fullscreen and Controls.
  await page.focus('#show-controls');
  const walk = [];
  for (const back of [true, true, true, true, false, false, false, false]) {
    if (back) await shiftTab(page); else await tap(page, 'Tab');
    walk.push(await focused(page));
  }
  assert.deepEqual(walk, ['fullscreen', 'zoom-out', 'zoom-in', 'pause', 'zoom-in', 'zoom-out', 'fullscreen',
                          'show-controls']);

  // Enter on Controls opens the panel on its keyboard tab, which says how to
  // leave the game and come back; Escape closes it and gives the game the keys.
  await tap(page, 'Enter');
  assert.equal(await page.$eval('#controls', (d) => d.open), true, 'Enter opened the Controls panel');
  const keys = await page.$eval('#keys', (p) => (p.hidden ? '' : p.textContent));
  assert.match(keys, /Leave the game[^]*come back\s*Shift\+Tab; from Pause, Shift\+Tab/);
  await tap(page, 'Escape');
  await page.waitForFunction(() => document.activeElement === document.getElementById('canvas'));
  assert.equal((await state(page)).screen, 'none', 'closing the panel did not pause the game');

  // Space on Pause does what START does, and gives the game the keys back.
  for (let i = 0; i < 5; i++)
    await shiftTab(page);
  assert.equal(await focused(page), 'pause');
  await tap(page, 'Space');
  await frames(page, 2);
  assert.deepEqual(await state(page), { screen: 'pause', selected: 0 });
  assert.equal(await said(page), 'Paused');
  assert.equal(await focused(page), 'canvas');
  await tap(page, 'Enter'); // "Resume Game"
  assert.equal((await state(page)).screen, 'none');

  // Shift+Tab from Pause goes back into the game, and Escape pauses again.
  for (let i = 0; i < 6; i++)
    await shiftTab(page);
  assert.equal(await focused(page), 'canvas');
  await tap(page, 'Escape');
  assert.deepEqual(await state(page), { screen: 'pause', selected: 0 });

  // Enter on Fullscreen does what it says, and gives the game the keys; the
  // page's buttons are not in fullscreen: Shift+Tab ends it to reach them.
  // (Pause and the zoom's buttons have no use on the pause screen.)
  await shiftTab(page);
  await shiftTab(page);
  assert.equal(await focused(page), 'fullscreen');
  await tap(page, 'Enter');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.equal(await focused(page), 'canvas');
  await shiftTab(page);
  await page.waitForFunction(() => document.fullscreenElement === null);
  assert.equal(await focused(page), 'show-controls');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a key held when the game loses the focus comes up', async () => {
  const { page, errors } = await open(browser, server.url);
  await page.keyboard.down('ArrowDown');
  await frames(page, 2);
  await shiftTab(page);
  await page.keyboard.up('ArrowDown'); // on the page's button: the game never sees it
  assert.deepEqual(await state(page), { screen: 'main', selected: 1 });
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + 2, box.y + 2);
  assert.equal(await focused(page), 'canvas', 'a click gives the game the keys back');
  // Had the game missed the release, this press would be taken for the
  // browser's repeat of a key still held.
  await tap(page, 'ArrowDown');
  assert.deepEqual(await state(page), { screen: 'main', selected: 2 });
  assert.deepEqual(errors, []);
  await page.close();
});

test('the canvas tells a screen reader how to leave the game and come back', async () => {
  const { page, errors } = await open(browser, server.url);
  const node = await page.accessibility.snapshot({ root: await page.$('#canvas') });
  assert.match(node.name, /Zarnel/);
  assert.match(node.description, /Tab[^]*Shift\+Tab leaves the game[^]*goes back/);
  assert.equal(await page.$eval('#canvas', (c) => c.tabIndex), 0, 'the canvas takes the focus by Tab');
  assert.deepEqual(errors, []);
  await page.close();
});
