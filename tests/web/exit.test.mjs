// "Exit" ends the game: the page says so and offers to play again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { shown } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('"Exit" shows the ended state, and "Play again" starts afresh from the keyboard', async () => {
  const { page, errors } = await open(browser, server.url);
  for (let i = 0; i < 3; i++) await tap(page, 'ArrowDown');
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 3 });
  await tap(page, 'Space');
  await page.waitForFunction(() => document.body.dataset.state === 'ended', { timeout: 5000 });
  const ended = await page.evaluate(() => {
    const e = document.getElementById('ended');
    return { visible: getComputedStyle(e).display !== 'none', text: e.textContent };
  });
  assert.ok(ended.visible);
  assert.match(ended.text, /game has ended/);
  assert.match(ended.text, /Play again/);
  // The loop has stopped: keys do nothing.
  const still = await screen(page);
  await tap(page, 'ArrowUp');
  assert.deepEqual(await screen(page), still);

  // "Play again" has the keyboard, and the game no longer takes the keys.
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('again')));
  await page.keyboard.press('Enter');
  await frames(page, 3);
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 });
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')));
  await tap(page, 'ArrowDown');
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 1 });
  assert.deepEqual(errors, []);
  await page.close();
});
