// A 24-point deal at a fixed clock is the desktop's frame for the same
// second, pixel for pixel. The page's clock is frozen so that, as in the
// desktop tool, every frame takes 0 ms: the cursor has not turned.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, readBmp, differences, textBoxes, repo } from './page.mjs';
import { shown, colour } from './screens.mjs';
import { checkText } from './text-tolerance.mjs';

const tool = process.env.ZARNEL_WEB_FRAME || path.join(repo, 'build/tests/web/zarnel_web_frame');

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

function desktopFrame(second, scene = '24-points') {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-frame-')), 'frame.bmp');
  // The game opens Vera.ttf in the build folder, two above the tool.
  execFileSync(tool, [scene, String(second), file],
               { cwd: path.resolve(path.dirname(tool), '../..'),
                 env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  return readBmp(file).px;
}

// 2026-01-01 00:00:00 UTC, and a second with the top bit of a signed word set.
for (const second of [1767225600, 2147483650]) {
  test(`24 points at second ${second} is the desktop's frame`, async () => {
    const expected = desktopFrame(second);
    const { page, errors } = await open(browser, server.url, { second, frozenClock: true });
    await tap(page, 'ArrowDown');
    await tap(page, 'ArrowDown');
    await tap(page, 'Space');
    await frames(page, 3);
    const actual = await screen(page);
    assert.equal(shown(actual).screen, 'none');
    assert.ok(actual.filter((p) => p !== colour.c0).length > 2000, 'a graph is drawn');
    const diff = differences(actual, expected);
    assert.equal(diff.length, 0, `${diff.length} pixels differ, first ${JSON.stringify(diff.slice(0, 3))}`);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('the pause screen over 24 points is the desktop\'s, text within glyph-edge tolerance', async () => {
  const second = 1767225600;
  const expected = desktopFrame(second, '24-points-paused');
  const { page, errors } = await open(browser, server.url, { second, frozenClock: true });
  for (const key of ['ArrowDown', 'ArrowDown', 'Space', 'Escape'])
    await tap(page, key);
  await frames(page, 3);
  const actual = await screen(page);
  assert.deepEqual(shown(actual), { screen: 'pause', selected: 0 });
  const boxes = await textBoxes(page);
  assert.equal(boxes.length, 3, 'three captions');
  // Panel, buttons and the puzzle around them exact; the captions' glyph edges may differ.
  const r = checkText(actual, expected, boxes, [colour.c4]);
  assert.deepEqual(r.problems, []);
  assert.deepEqual(errors, []);
  await page.close();
});
