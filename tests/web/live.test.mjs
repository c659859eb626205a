// The live region says what happened, for a screen reader: the selected
// button's caption as the selection moves, by keys or by the pointer,
// "Paused", "Resumed", "Reset: a new puzzle" (never "Resumed" after Reset),
// "Well Done!", "New game: a new puzzle" and "Main menu". The deal of
// 2026-01-01 00:00:40 is already untangled: A on "6 Points", then A pressed
// and let go on the selected point, shows "Well Done!".
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { shown, buttonCentre } from './screens.mjs';

const SOLVED = 1767225640;

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

const said = (page) => page.evaluate(() => document.getElementById('live').textContent.trim());

// The mouse over a button of the screen shown.
async function hover(page, screenName, index) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  const p = buttonCentre(screenName, index);
  await page.mouse.move(box.x + (p.x + 0.5) * k, box.y + (p.y + 0.5) * k, { steps: 2 });
  await frames(page, 3);
}

const steps = [
  // [what the player does, the screen then, the words]
  ['ArrowDown', 'main', '12 Points'],
  [{ hover: ['main', 2] }, 'main', '24 Points'],
  ['ArrowUp', 'main', '12 Points'],
  ['ArrowUp', 'main', '6 Points'],
  [['Space', 'Space'], 'solved', 'Well Done!'], // A on "6 Points", A on the point
  ['Space', 'none', 'New game: a new puzzle'],
  ['Escape', 'pause', 'Paused'],
  ['ArrowDown', 'pause', 'Reset'],
  ['Space', 'none', 'Reset: a new puzzle'],
  ['Escape', 'pause', 'Paused'],
  ['Space', 'none', 'Resumed'],
  ['Escape', 'pause', 'Paused'],
  ['KeyZ', 'none', 'Resumed'],        // B on the pause screen
  ['Escape', 'pause', 'Paused'],
  [{ hover: ['pause', 2] }, 'pause', 'Main Menu'],
  ['Space', 'main', 'Main menu'],
];

test('the live region through a game', async () => {
  const { page, errors } = await open(browser, server.url, { second: SOLVED });
  assert.equal(await said(page), '', 'the main menu the game opens on goes unsaid');
  for (const [action, screenName, words] of steps) {
    if (action.hover)
      await hover(page, ...action.hover);
    else
      for (const key of [action].flat()) await tap(page, key);
    const what = JSON.stringify(action);
    assert.equal(shown(await screen(page)).screen, screenName, `${what}: the screen`);
    assert.equal(await said(page), words, `${what} on the way to ${screenName}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
