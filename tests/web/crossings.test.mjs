// The info display in the browser: the crossing edges two pixels wide in the
// warning colour (the selected point's dashed), and the counter, the moves
// and the time on their boxes, held pixel for pixel to the desktop's
// reviewed frame of the same deal. The page's clock is frozen, so that every
// frame takes 0 ms as in the scenario test that keeps that frame.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, readBmp, differences, repo } from './page.mjs';
import { shown } from './screens.mjs';

const SECOND = 1767225600;
const WARNING = 0xd8432e;

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('24 points with the info display on are the desktop\'s frame exactly', async () => {
  const expected = readBmp(path.join(repo, 'tests/data/crossings-over-24-points.bmp')).px;
  const { page, errors } = await open(browser, server.url, { second: SECOND, frozenClock: true });
  for (const key of ['ArrowDown', 'ArrowDown', 'Space'])
    await tap(page, key);
  const plain = await screen(page);
  assert.equal(shown(plain).screen, 'none');
  assert.equal(plain.filter((p) => p === WARNING).length, 0, 'no warning colour before SELECT');
  await tap(page, 'Tab');
  await frames(page, 3);
  const actual = await screen(page);
  assert.ok(actual.filter((p) => p === WARNING).length > 500, 'crossing edges in the warning colour');
  assert.deepEqual(differences(actual, expected).slice(0, 10), []);
  assert.deepEqual(errors, []);
  await page.close();
});
