// Pausing: hiding the page during play opens the pause screen as START would
// (as a desktop window losing the keyboard does), so does the page's Pause
// button, by touch too, and the live region says when the game pauses and
// resumes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { shown, buttonCentre } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// Another tab in front hides the page; the page in front again shows it.
async function hideAndShow(page) {
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden');
  await page.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'visible');
  await other.close();
  await frames(page, 3);
}

const said = (page) => page.evaluate(() => document.getElementById('live').textContent.trim());

test('hiding the page during play pauses the game; the live region follows', async () => {
  const { page, errors } = await open(browser, server.url);
  await tap(page, 'Space');
  assert.equal(shown(await screen(page)).screen, 'none', 'playing 6 points');

  await hideAndShow(page);
  assert.deepEqual(shown(await screen(page)), { screen: 'pause', selected: 0 });
  assert.equal(await said(page), 'Paused');
  // Hidden again on the pause screen: START does nothing there.
  await hideAndShow(page);
  assert.deepEqual(shown(await screen(page)), { screen: 'pause', selected: 0 });

  await tap(page, 'KeyZ'); // B resumes
  assert.equal(shown(await screen(page)).screen, 'none');
  assert.equal(await said(page), 'Resumed');
  await tap(page, 'Escape');
  assert.deepEqual(shown(await screen(page)), { screen: 'pause', selected: 0 });
  assert.equal(await said(page), 'Paused');

  // "Main Menu": hiding the page there changes nothing.
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  await tap(page, 'Space');
  await tap(page, 'ArrowDown');
  await hideAndShow(page);
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 1 });
  assert.deepEqual(errors, []);
  await page.close();
});

// A finger on a phone: the game's buttons on the canvas, and the page's Pause
// button beside it.
async function finger(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  const pause = await (await page.$('#pause')).boundingBox();
  return {
    pause,
    on: (p) => page.touchscreen.tap(box.x + (p.x + 0.5) * k, box.y + (p.y + 0.5) * k),
    pauseButton: () => page.touchscreen.tap(pause.x + pause.width / 2, pause.y + pause.height / 2),
  };
}

async function waitFor(page, what, screenName) {
  for (let i = 0; i < 120; i++) {
    const s = shown(await screen(page));
    if (s.screen === screenName) return s;
    await frames(page, 1);
  }
  assert.fail(`waited in vain for ${what}`);
}

test('by touch alone: Pause, then Reset; Pause, then Main Menu', async () => {
  const viewport = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const { page, errors } = await open(browser, server.url, { second: 1767225600, viewport });
  const f = await finger(page);
  assert.ok(f.pause.width >= 44 && f.pause.height >= 44, `Pause is ${f.pause.width} x ${f.pause.height}`);
  // Beside the picture, not over it.
  const canvas = await (await page.$('#canvas')).boundingBox();
  assert.ok(f.pause.y >= canvas.y + canvas.height || f.pause.x >= canvas.x + canvas.width, 'clear of the picture');

  // On the main menu START does nothing, nor does the button.
  await f.pauseButton();
  await frames(page, 3);
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 });

  await page.focus('#show-controls');
  await f.on(buttonCentre('main', 0));
  await waitFor(page, 'the 6-point puzzle', 'none');
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')),
            'a tap gives the game the keyboard');
  const dealt = await screen(page);
  await f.pauseButton();
  assert.deepEqual(await waitFor(page, 'the pause screen', 'pause'), { screen: 'pause', selected: 0 });
  assert.equal(await said(page), 'Paused');
  // Pressed again on the pause screen: START does nothing there.
  await f.pauseButton();
  await frames(page, 3);
  assert.deepEqual(shown(await screen(page)), { screen: 'pause', selected: 0 });

  await f.on(buttonCentre('pause', 1)); // Reset: a fresh deal of the same size
  await waitFor(page, 'a fresh puzzle', 'none');
  await frames(page, 60);
  const fresh = await screen(page);
  assert.ok(fresh.some((p, i) => p !== dealt[i]), 'another deal');

  await f.pauseButton();
  await waitFor(page, 'the pause screen', 'pause');
  await f.on(buttonCentre('pause', 2)); // Main Menu
  await waitFor(page, 'the main menu', 'main');
  assert.deepEqual(errors, []);
  await page.close();
});
