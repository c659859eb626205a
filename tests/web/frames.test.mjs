// The page's frames are the desktop's, pixel for pixel, text included: a
// 24-point deal, the pause screen over it and the solved screen, each against
// the desktop game's frame for the same seed. The page's clock is frozen so
// that, as in the desktop tool, every frame takes 0 ms: the cursor has not
// turned. ?seed=N deals as --seed N does; a bad one leaves the deal to the
// time and says so.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, readBmp, differences, runFrameTool } from './page.mjs';
import { shown, colour } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

function desktopFrame(seed, scene = '24-points') {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-frame-'));
  try {
    const file = path.join(folder, 'frame.bmp');
    runFrameTool([scene, String(seed), file]);
    return readBmp(file).px;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function assertSame(actual, expected, what) {
  const diff = differences(actual, expected);
  assert.equal(diff.length, 0, `${what}: ${diff.length} pixels differ, first ${JSON.stringify(diff.slice(0, 3))}`);
}

async function dealTwentyFour(page) {
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  await tap(page, 'Space');
  await frames(page, 3);
}

// 2026-01-01 00:00:00 UTC, and a second with the top bit of a signed word set.
for (const second of [1767225600, 2147483650]) {
  test(`24 points at second ${second} is the desktop's frame`, async () => {
    const expected = desktopFrame(second);
    const { page, errors } = await open(browser, server.url, { second, frozenClock: true });
    await dealTwentyFour(page);
    const actual = await screen(page);
    assert.equal(shown(actual).screen, 'none');
    assert.ok(actual.filter((p) => p !== colour.c0).length > 2000, 'a graph is drawn');
    assertSame(actual, expected, '24 points');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('the pause screen over 24 points is the desktop\'s', async () => {
  const second = 1767225600;
  const expected = desktopFrame(second, '24-points-paused');
  const { page, errors } = await open(browser, server.url, { second, frozenClock: true });
  await dealTwentyFour(page);
  await tap(page, 'Escape');
  await frames(page, 3);
  const actual = await screen(page);
  assert.deepEqual(shown(actual), { screen: 'pause', selected: 0 });
  assertSame(actual, expected, 'the pause screen');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the solved screen is the desktop\'s, and the live region says "Well Done!"', async () => {
  // A seed whose 6-point deal is already untangled: A on "6 Points", then A
  // pressed and let go on the first point.
  const seed = Number(runFrameTool(['solved-seed']));
  assert.ok(seed > 0, 'a seed with an untangled deal');
  const expected = desktopFrame(seed, 'solved');
  const { page, errors } = await open(browser, `${server.url}?seed=${seed}`, { frozenClock: true });
  await tap(page, 'Space');
  assert.equal(await page.evaluate(() => document.getElementById('live').textContent), '');
  await tap(page, 'Space');
  await frames(page, 3);
  const actual = await screen(page);
  assert.deepEqual(shown(actual), { screen: 'solved', selected: 0 });
  assertSame(actual, expected, 'the solved screen');
  assert.equal(await page.evaluate(() => document.getElementById('live').textContent), 'Well Done!');
  assert.deepEqual(errors, []);
  await page.close();
});

test('?seed=N deals as --seed N; a bad value says so in one line and deals by the time', async () => {
  // The page's clock stands at this second: a bad seed deals from it.
  const second = 1767225600;
  const cases = [
    // [query, the seed the deal comes from, a note shown]
    ['?seed=2147483650', 2147483650, false],
    ['?seed=4294967295', 4294967295, false],
    ['?seed=007', 7, false],
    ['?seed=4294967296', second, true],
    ['?seed=-1', second, true],
    ['?seed=12abc', second, true],
    ['?seed=', second, true],
  ];
  for (const [query, seed, noted] of cases) {
    const expected = desktopFrame(seed);
    const { page, errors } = await open(browser, server.url + query, { second, frozenClock: true });
    await dealTwentyFour(page);
    assertSame(await screen(page), expected, query);
    const note = await page.evaluate(() => {
      const n = document.getElementById('note');
      return { shown: !n.hidden && n.getBoundingClientRect().height > 0, text: n.textContent };
    });
    assert.equal(note.shown, noted, `${query}: a note shown`);
    if (noted) {
      assert.match(note.text, /^The seed ".*" in the address is not a whole number from 0 to 4294967295: /);
      assert.ok(!note.text.includes('\n'), 'one line');
    }
    assert.deepEqual(errors, [], query);
    await page.close();
  }
});
