// The pointer: mouse and touch reach the game as SDL mouse events in screen
// pixels whatever the page's scale, and a finger neither scrolls nor zooms
// the page. The deal is fixed through the page's clock (Date): every deal
// puts a point straight below the middle, at screen pixel (159, 191) while
// the view rests on the origin; the deal of 2026-01-01 00:00:40 is already
// untangled, that of 00:00:00 is not.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames } from './page.mjs';
import { shown, buttonCentre, colour } from './screens.mjs';

const CROSSED = 1767225600;
const SOLVED = 1767225640;
const BOTTOM_POINT = { x: 159, y: 191 };

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// A selected point drawn centred on (x, y), give or take a pixel: a face
// of colour 0 ringed by the rim's colour 3.
function diskAt(px, x, y) {
  const at = (u, v) => px[v * 320 + u];
  for (let cx = x - 1; cx <= x + 1; cx++)
    for (let cy = y - 1; cy <= y + 1; cy++)
      if (at(cx, cy) === colour.c0 && [[-6, 0], [6, 0], [0, -6], [0, 6]]
        .every(([dx, dy]) => at(cx + dx, cy + dy) === colour.c3))
        return true;
  return false;
}

// The player's hand: a mouse or a finger, in screen pixels of the game.
async function hand(page, kind) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  const to = (p) => [box.x + (p.x + 0.5) * k, box.y + (p.y + 0.5) * k];
  if (kind === 'mouse') {
    return {
      k,
      down: async (p) => { await page.mouse.move(...to(p)); await page.mouse.down(); },
      move: (p) => page.mouse.move(...to(p), { steps: 3 }),
      up: () => page.mouse.up(),
      tap: async (p) => { await page.mouse.move(...to(p)); await page.mouse.down(); await page.mouse.up(); },
    };
  }
  return {
    k,
    down: (p) => page.touchscreen.touchStart(...to(p)),
    move: (p) => page.touchscreen.touchMove(...to(p)),
    up: () => page.touchscreen.touchEnd(),
    tap: (p) => page.touchscreen.tap(...to(p)),
  };
}

// Counts the touches that reach the document, and those of them the game
// left to the browser to scroll or zoom the page with. Returns a reader.
async function watchTouches(page) {
  await page.evaluate(() => {
    window.touches = { seen: 0, leftToPage: 0 };
    for (const type of ['touchstart', 'touchmove'])
      document.addEventListener(type, (e) => {
        window.touches.seen++;
        if (!e.defaultPrevented) window.touches.leftToPage++;
      });
  });
  return () => page.evaluate(() => window.touches);
}

async function waitFor(page, what, check, n = 120) {
  for (let i = 0; i < n; i++) {
    const px = await screen(page);
    if (check(px)) return px;
    await frames(page, 1);
  }
  assert.fail(`waited in vain for ${what}`);
}

// Mouse at three times, a finger at the phone's once and a tablet's twice.
const hands = [
  { kind: 'mouse', viewport: { width: 1100, height: 900 }, scale: 3 },
  { kind: 'touch', viewport: { width: 360, height: 640, hasTouch: true, isMobile: true }, scale: 1 },
  { kind: 'touch', viewport: { width: 800, height: 700, hasTouch: true }, scale: 2 },
];

for (const { kind, viewport, scale } of hands) {
  test(`${kind} at scale ${scale}: tap "6 Points", drag a known point`, async () => {
    const { page, errors } = await open(browser, server.url, { second: CROSSED, viewport });
    const touches = await watchTouches(page);
    const h = await hand(page, kind);
    assert.equal(h.k, scale);
    await h.tap(buttonCentre('main', 0));
    await waitFor(page, 'the 6-point puzzle', (px) => shown(px).screen === 'none');
    await h.down(BOTTOM_POINT);
    for (let step = 1; step <= 5; step++) {
      await h.move({ x: 159 - 12 * step, y: 191 - 14 * step });
      await frames(page, 1);
    }
    const px = await waitFor(page, 'the point under the pointer', (px) => diskAt(px, 99, 121));
    assert.ok(!diskAt(px, BOTTOM_POINT.x, BOTTOM_POINT.y), 'the point left its place');
    await h.up();
    // Let go, the view eases toward the graph's middle: once the point
    // leaves the pointer, the game has read the release.
    const after = await waitFor(page, 'the view easing', (px) => !diskAt(px, 99, 121));
    assert.equal(shown(after).screen, 'none', 'still crossed: no "Well Done!"');
    if (kind === 'touch') {
      const { seen, leftToPage } = await touches();
      assert.ok(seen > 0, 'the touches reached the page');
      assert.equal(leftToPage, 0, 'every touch was the game\'s');
    }
    const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, zoom: visualViewport.scale }));
    assert.deepEqual(view, { x: 0, y: 0, zoom: 1 }, 'the page neither scrolled nor zoomed');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${kind} at scale ${scale}: drag to "Well Done!", then "Main Menu"`, async () => {
    const { page, errors } = await open(browser, server.url, { second: SOLVED, viewport });
    const touches = await watchTouches(page);
    const h = await hand(page, kind);
    await h.tap(buttonCentre('main', 0));
    await waitFor(page, 'the 6-point puzzle', (px) => shown(px).screen === 'none');
    await h.down(BOTTOM_POINT);
    await h.move({ x: BOTTOM_POINT.x, y: BOTTOM_POINT.y + 8 });
    await waitFor(page, 'the point dragged', (px) => diskAt(px, BOTTOM_POINT.x, BOTTOM_POINT.y + 8));
    await h.up();
    await waitFor(page, '"Well Done!"', (px) => shown(px).screen === 'solved');
    await h.tap(buttonCentre('solved', 1));
    await waitFor(page, 'the main menu', (px) => shown(px).screen === 'main');
    if (kind === 'touch') {
      const { seen, leftToPage } = await touches();
      assert.ok(seen > 0, 'the touches reached the page');
      assert.equal(leftToPage, 0, 'every touch was the game\'s');
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}
