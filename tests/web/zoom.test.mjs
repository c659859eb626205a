// Zoom in the page: the + and - buttons around the middle of the picture,
// the wheel around the pointer, two fingers pinching around their middle;
// back out, the picture is the one before, pixel for pixel. The clock is
// frozen (every frame takes 0 ms: the cursor stands still) and the deal
// fixed: every deal puts its first point, the one selected, straight below
// the middle, at screen pixel (159, 191) while the view rests on the origin.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap, differences } from './page.mjs';
import { shown, colour } from './screens.mjs';

const CROSSED = 1767225600;
const BOTTOM_POINT = { x: 159, y: 191 };

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// The selected point's disk drawn centred on (x, y), give or take a pixel:
// a face of colour 0 with the rim's colour 3 six pixels out, as at level 0.
function selectedAt(px, x, y) {
  const at = (u, v) => px[v * 320 + u];
  for (let cx = x - 1; cx <= x + 1; cx++)
    for (let cy = y - 1; cy <= y + 1; cy++)
      if (at(cx, cy) === colour.c0 && [[-6, 0], [6, 0], [0, -6], [0, 6]]
        .every(([dx, dy]) => at(cx + dx, cy + dy) === colour.c3))
        return true;
  return false;
}

// The 6-point deal in play; its picture before any zoom.
async function sixPoints(viewport) {
  const { page, errors } = await open(browser, server.url, { second: CROSSED, frozenClock: true, viewport });
  await tap(page, 'Space');
  const px = await screen(page);
  assert.equal(shown(px).screen, 'none');
  assert.ok(selectedAt(px, BOTTOM_POINT.x, BOTTOM_POINT.y), 'the first point below the middle');
  return { page, errors, plain: px };
}

// Frames until the picture stops changing: a notch of the wheel takes two.
async function settled(page) {
  let last = await screen(page);
  for (let i = 0; i < 60; i++) {
    await frames(page, 2);
    const px = await screen(page);
    if (differences(px, last).length === 0) return px;
    last = px;
  }
  assert.fail('the picture never came to rest');
}

async function pageCoordinates(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  return (p) => ({ x: box.x + (p.x + 0.5) * k, y: box.y + (p.y + 0.5) * k });
}

test('+ zooms in around the middle of the picture and - back out to the same picture', async () => {
  const { page, errors, plain } = await sixPoints({ width: 800, height: 600 });
  await page.click('#zoom-in');
  const zoomed = await settled(page);
  // Half as far again from the middle: world (0, 0.3) at 0.5 + 0.3 * 1.41421 of the height.
  assert.ok(selectedAt(zoomed, 159, 220), 'the first point moved away from the middle, as large as ever');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the game keeps the keys');
  await page.click('#zoom-out');
  await page.click('#zoom-out'); // no further out than the plain picture
  const back = await settled(page);
  assert.deepEqual(differences(back, plain), []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the wheel zooms around the pointer, and the page neither scrolls nor zooms', async () => {
  const { page, errors, plain } = await sixPoints({ width: 1100, height: 900 });
  const to = await pageCoordinates(page);
  const at = to(BOTTOM_POINT);
  await page.mouse.move(at.x, at.y);
  for (let notch = 0; notch < 3; notch++)
    await page.mouse.wheel({ deltaY: -100 });
  const zoomed = await settled(page);
  assert.ok(selectedAt(zoomed, BOTTOM_POINT.x, BOTTOM_POINT.y), 'the point under the pointer stays');
  assert.ok(differences(zoomed, plain).length > 500, 'the rest of the picture grew');
  const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, zoom: visualViewport.scale }));
  assert.deepEqual(view, { x: 0, y: 0, zoom: 1 });
  for (let notch = 0; notch < 3; notch++)
    await page.mouse.wheel({ deltaY: 100 });
  assert.deepEqual(differences(await settled(page), plain), []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('two fingers pinch the picture larger around their middle and back', async () => {
  const { page, errors, plain } = await sixPoints({ width: 800, height: 700, hasTouch: true });
  const to = await pageCoordinates(page);
  const cdp = await page.createCDPSession();
  // Fingers either side of the first point, clear of every point's reach.
  const fingers = (apart) => [
    { ...to({ x: BOTTOM_POINT.x - apart, y: BOTTOM_POINT.y }), id: 0 },
    { ...to({ x: BOTTOM_POINT.x + apart, y: BOTTOM_POINT.y }), id: 1 },
  ];
  const pinch = async (from, until) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [fingers(from)[0]] });
    await frames(page, 1);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(from) });
    await frames(page, 1);
    for (let step = 1; step <= 4; step++) {
      const apart = from + ((until - from) * step) / 4;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
      await frames(page, 1);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  // Twice as far apart: two steps of the square root of 2.
  await pinch(20, 40);
  const zoomed = await settled(page);
  assert.ok(selectedAt(zoomed, BOTTOM_POINT.x, BOTTOM_POINT.y), 'the point between the fingers stays');
  assert.ok(differences(zoomed, plain).length > 500, 'the rest of the picture grew');
  const selected = await page.evaluate(() => document.body.dataset.screen);
  assert.equal(selected, 'play', 'no menu opened');
  await pinch(40, 20);
  assert.deepEqual(differences(await settled(page), plain), [], 'back to the plain picture');
  assert.deepEqual(errors, []);
  await page.close();
});
