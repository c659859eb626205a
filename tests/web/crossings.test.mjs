// The crossing display in the browser: the crossing edges in the warning
// colour and "Crossings: N" in the game's 8-point font in the corner, held
// to the desktop's reviewed frame of the same deal. The page's clock is
// frozen, so that every frame takes 0 ms as in the scenario test that keeps
// that frame.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, readBmp, textBoxes, repo } from './page.mjs';
import { shown, colour } from './screens.mjs';
import { checkText } from './text-tolerance.mjs';

const SECOND = 1767225600;
const WARNING = 0xd8432e;

// How much of colour 4 is blended over the background in the box, in
// whole pixels' worth, read from the green channel.
function inkOf(px, box) {
  const green = (p) => (p >> 8) & 0xff;
  const full = green(colour.c0) - green(colour.c4);
  let ink = 0;
  for (let y = box.y; y < box.y + box.h; y++)
    for (let x = box.x; x < box.x + box.w; x++)
      ink += (green(colour.c0) - green(px[y * 320 + x])) / full;
  return Math.round(ink);
}

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('24 points with the crossings shown are the desktop\'s frame, the counter within glyph-edge tolerance', async () => {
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
  // One text: the counter, in the top left corner, as high as a line of
  // the 8-point font (SDL_ttf's 12-point line is 15 pixels).
  const boxes = await textBoxes(page);
  assert.equal(boxes.length, 1, `one text, the counter: ${JSON.stringify(boxes)}`);
  const [box] = boxes;
  assert.ok(box.x < 10 && box.y < 5 && box.h < 12 && box.w > 40, `the counter's box ${JSON.stringify(box)}`);
  // Everything but the glyphs' edges is the desktop's, the crossing edges
  // in red included, and no pixel differs away from the desktop's glyphs.
  const r = checkText(actual, expected, boxes, []);
  assert.deepEqual(r.problems, []);
  // At 8 points nearly every glyph pixel is an anti-aliased edge (17 are
  // solid colour 4 on the desktop, none in the browser): the ink's amount,
  // in pixels' worth of colour 4, stands in for the glyphs' solid cores.
  const [browserInk, desktopInk] = [inkOf(actual, box), inkOf(expected, box)];
  assert.ok(desktopInk > 60, `${desktopInk} pixels' worth of ink on the desktop`);
  assert.ok(Math.abs(browserInk - desktopInk) < 0.15 * desktopInk,
            `ink: ${browserInk} in the browser, ${desktopInk} on the desktop`);
  assert.deepEqual(errors, []);
  await page.close();
});
