// Pausing: hiding the page during play opens the pause screen as START would
// (as a desktop window losing the keyboard does), and the live region says
// when the game pauses and resumes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { shown } from './screens.mjs';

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
