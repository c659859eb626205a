// Replays in the page: ?replay=CODE with a code the desktop game made plays
// back to the desktop's own still frame of it; a solve outside the daily
// offers "Copy replay", whose link plays it back; a code that cannot be
// watched is one note and the main menu.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, readBmp, differences, runFrameTool } from './page.mjs';
import { shown } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

async function note(page) {
  return page.$eval('#note', (n) => (n.hidden ? null : n.textContent));
}

// Frames until two screens a few frames apart are the same: the replay's
// end stands still, its cursor stopped, once the view has come to rest.
async function still(page) {
  let last = await screen(page);
  for (let i = 0; i < 400; i++) {
    await frames(page, 5);
    const now = await screen(page);
    if (differences(now, last).length === 0)
      return now;
    last = now;
  }
  throw new Error('the replay never came to a still');
}

test('?replay=CODE from the desktop plays back to the desktop\'s still frame', async () => {
  // Its last line: the solve printed the code once already.
  const code = runFrameTool(['replay-code', '7']).trim().split('\n').pop();
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-frame-')), 'still.bmp');
  runFrameTool(['watched', code, file]);
  const expected = readBmp(file).px;
  const { page, errors } = await open(browser, `${server.url}?replay=${code}`, { frozenClock: true });
  const actual = await still(page);
  assert.deepEqual(shown(actual), { screen: 'solved', selected: 0 });
  const diff = differences(actual, expected);
  assert.equal(diff.length, 0, `${diff.length} pixels differ, first ${JSON.stringify(diff.slice(0, 3))}`);
  assert.equal(await page.evaluate(() => document.getElementById('live').textContent), 'Well Done!');
  assert.equal(await note(page), null);
  // Watching is no solve of the player's: nothing to copy.
  assert.equal(await page.$eval('#copy-replay', (b) => b.hidden), true);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a solve offers "Copy replay", and the link copied plays it back', async () => {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(server.url.replace(/\/$/, ''),
                                    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  // A seed whose 6-point deal is dealt untangled: A on "6 Points", then A
  // pressed and let go solves it.
  const seed = Number(runFrameTool(['solved-seed']));
  const { page, errors } = await open(browser, `${server.url}?seed=${seed}`, { frozenClock: true });
  await page.bringToFront();
  assert.equal(await page.$eval('#copy-replay', (b) => b.hidden), true);
  await tap(page, 'Space');
  await tap(page, 'Space');
  await frames(page, 3);
  assert.equal(shown(await screen(page)).screen, 'solved');
  assert.equal(await page.$eval('#copy-replay', (b) => b.hidden), false);
  assert.equal(await page.$eval('#share', (b) => b.hidden), true, 'no daily result');
  await page.click('#copy-replay');
  await page.waitForFunction(() => document.getElementById('copy-replay').textContent === 'Copied' ||
                             !document.getElementById('note').hidden, { timeout: 5000 });
  assert.equal(await note(page), null, 'the clipboard took it');
  const link = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(link, new RegExp(`^${server.url.replace(/\/$/, '')}/(index\\.html)?\\?replay=[A-Za-z0-9_-]+$`));
  // Gone with the solved screen.
  await page.focus('#canvas');
  await tap(page, 'ArrowDown');
  await tap(page, 'Space'); // "Main Menu"
  assert.equal(await page.$eval('#copy-replay', (b) => b.hidden), true);
  assert.deepEqual(errors, []);
  await page.close();

  const watched = await open(browser, link, { frozenClock: true });
  assert.deepEqual(shown(await still(watched.page)), { screen: 'solved', selected: 0 });
  assert.deepEqual(watched.errors, []);
  await watched.page.close();
});

test('a bad ?replay is one note and the main menu', async () => {
  const code = runFrameTool(['replay-code', '7']).trim().split('\n').pop();
  const mistyped = code.slice(0, 20) + (code[20] === 'B' ? 'C' : 'B') + code.slice(21);
  const cases = [
    ['no!code', 'a character that no code has'],
    [mistyped, 'a mistyped code'],
    ['', 'a code cut short'],
  ];
  for (const [value, why] of cases) {
    const { page, errors } = await open(browser, `${server.url}?replay=${value}`, { frozenClock: true });
    await frames(page, 3);
    assert.equal(shown(await screen(page)).screen, 'main', value);
    const text = await note(page);
    assert.ok(text && text.startsWith('The replay "') && text.includes(why) &&
              text.endsWith('): the main menu opens.'), `${value}: ${text}`);
    assert.ok(!text.includes('\n'), 'one line');
    assert.deepEqual(errors, [], value);
    await page.close();
  }
});
