// Touch players: the page's Undo, Redo, Info and Solve buttons do what B, X,
// SELECT and L with R do on the console, through the keys' own path; a
// mouse or keyboard page shows none of them until a touch is seen; in
// fullscreen on a touch screen a Pause stays over the picture's corner. The
// deal is fixed through the page's clock (Date): the 6-point deal of
// 2026-01-01 00:00:00 puts a point straight below the middle, at screen
// pixel (159, 191) while the view rests on the origin, and its edges cross.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames } from './page.mjs';
import { shown, buttonCentre, colour } from './screens.mjs';

const CROSSED = 1767225600;
const BOTTOM_POINT = { x: 159, y: 191 };
const MOVED_TO = { x: 99, y: 121 };
const WARNING = 0xd8432e; // the info display's crossing edges
const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// A point drawn centred on (x, y), give or take a pixel: a face of colour 0
// or 2 ringed by the rim's colour 3.
function diskAt(px, x, y) {
  const at = (u, v) => px[v * 320 + u];
  for (let cx = x - 1; cx <= x + 1; cx++)
    for (let cy = y - 1; cy <= y + 1; cy++)
      if ([colour.c0, colour.c1, colour.c2].includes(at(cx, cy)) && [[-6, 0], [6, 0], [0, -6], [0, 6]]
        .every(([dx, dy]) => at(cx + dx, cy + dy) === colour.c3))
        return true;
  return false;
}

async function waitFor(page, what, check, n = 240) {
  for (let i = 0; i < n; i++) {
    const px = await screen(page);
    if (check(px)) return px;
    await frames(page, 1);
  }
  assert.fail(`waited in vain for ${what}`);
}

// A finger on the game's screen pixels and on the page's buttons.
async function finger(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  const to = (p) => [box.x + (p.x + 0.5) * k, box.y + (p.y + 0.5) * k];
  return {
    tap: (p) => page.touchscreen.tap(...to(p)),
    drag: async (from, to2) => {
      await page.touchscreen.touchStart(...to(from));
      await frames(page, 2);
      for (let step = 1; step <= 5; step++) {
        await page.touchscreen.touchMove(...to({ x: from.x + (to2.x - from.x) * step / 5,
                                                 y: from.y + (to2.y - from.y) * step / 5 }));
        await frames(page, 1);
      }
      await page.touchscreen.touchEnd();
    },
    button: async (id) => {
      const b = await (await page.$(`#${id}`)).boundingBox();
      await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    },
  };
}

const enabled = (page, ids) => page.evaluate((ids) => ids.map((id) => !document.getElementById(id).disabled), ids);
const moves = ['undo', 'redo', 'info', 'solve'];

test('Undo, Redo, Info and Solve by touch at 360 x 640 do what B, X, SELECT and L+R do', async () => {
  const { page, errors } = await open(browser, server.url, { second: CROSSED, viewport: phone });
  const sizes = await page.evaluate((ids) => ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, r.width, r.height];
  }), moves);
  for (const [id, w, h] of sizes)
    assert.ok(w >= 44 && h >= 44, `${id} is ${w} x ${h}`);
  assert.deepEqual(await enabled(page, moves), [false, false, false, false], 'none acts on the main menu');

  const f = await finger(page);
  await f.tap(buttonCentre('main', 0));
  await waitFor(page, 'the 6-point puzzle', (px) => shown(px).screen === 'none');
  assert.deepEqual(await enabled(page, moves), [true, true, true, true], 'all act in play');
  await waitFor(page, 'the view at rest on the deal', (px) => diskAt(px, BOTTOM_POINT.x, BOTTOM_POINT.y));

  // One move: the bottom point dragged up and to the left.
  await f.drag(BOTTOM_POINT, MOVED_TO);
  const away = (px) => !diskAt(px, BOTTOM_POINT.x, BOTTOM_POINT.y);
  await waitFor(page, 'the point moved', away);

  await f.button('undo');
  await waitFor(page, 'Undo to put the point back', (px) => diskAt(px, BOTTOM_POINT.x, BOTTOM_POINT.y));
  await f.button('redo');
  await waitFor(page, 'Redo to move it again', away);
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')),
            'a page button gives the game the keys back');

  // Info: the crossing edges in the warning colour, and gone again.
  const warned = (px) => px.some((p) => p === WARNING);
  assert.ok(!warned(await screen(page)), 'no info display yet');
  await f.button('info');
  await waitFor(page, 'the info display', warned);
  await f.button('info');
  await waitFor(page, 'the info display gone', (px) => !warned(px));

  // Solve: L and R together in one frame; L or R alone would only select
  // another point.
  await f.button('solve');
  await waitFor(page, '"Well Done!" after the glide', (px) => shown(px).screen === 'solved', 600);
  assert.deepEqual(await enabled(page, moves), [false, false, false, false], 'none acts on the solved screen');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a mouse page shows no touch buttons until a touch is seen', async () => {
  const { page, errors } = await open(browser, server.url);
  const visible = () => page.evaluate((ids) => ids.map((id) => document.getElementById(id).getClientRects().length > 0),
                                      moves);
  assert.deepEqual(await visible(), [false, false, false, false]);
  const title = await (await page.$('h1')).boundingBox();
  await page.touchscreen.tap(title.x + title.width / 2, title.y + title.height / 2);
  await frames(page, 2);
  assert.deepEqual(await visible(), [true, true, true, true]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('in fullscreen on a touch screen, Pause stays over the corner and pauses', async () => {
  const { page, errors } = await open(browser, server.url, { second: CROSSED, viewport: phone });
  const f = await finger(page);
  await f.tap(buttonCentre('main', 0));
  await waitFor(page, 'the 6-point puzzle', (px) => shown(px).screen === 'none');
  await f.button('fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('stage'));
  await frames(page, 2);
  const m = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect();
    const p = box(document.getElementById('corner-pause'));
    const c = box(document.getElementById('canvas'));
    const overlap = Math.max(0, Math.min(p.right, c.right) - Math.max(p.left, c.left)) *
                    Math.max(0, Math.min(p.bottom, c.bottom) - Math.max(p.top, c.top));
    return { shown: document.getElementById('corner-pause').getClientRects().length > 0,
             w: p.width, h: p.height, left: p.left, top: p.top, right: innerWidth - p.right,
             bottom: innerHeight - p.bottom, overlap, canvas: c.width * c.height };
  });
  assert.ok(m.shown, 'Pause is shown in fullscreen');
  assert.ok(m.w >= 44 && m.h >= 44, `Pause is ${m.w} x ${m.h}`);
  assert.ok(Math.min(m.left, m.top, m.right, m.bottom) >= 0, `on the screen: ${JSON.stringify(m)}`);
  assert.ok(m.right < 20 && m.top < 20, `in the top right corner: ${JSON.stringify(m)}`);
  assert.ok(m.overlap <= m.canvas / 50, `it covers ${m.overlap} of the picture's ${m.canvas} CSS pixels`);

  await f.button('corner-pause');
  await waitFor(page, 'the pause screen', (px) => shown(px).screen === 'pause');
  assert.equal(await page.evaluate(() => document.getElementById('live').textContent.trim()), 'Paused');
  assert.deepEqual(await enabled(page, ['corner-pause']), [false], 'it does nothing on the pause screen');
  assert.ok(await page.evaluate(() => document.fullscreenElement !== null), 'still in fullscreen');
  const g = await finger(page); // the picture where fullscreen put it
  await g.tap(buttonCentre('pause', 0)); // Resume Game
  await waitFor(page, 'play again', (px) => shown(px).screen === 'none');
  assert.deepEqual(await enabled(page, ['corner-pause']), [true]);
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null);
  assert.equal(await page.evaluate(() => document.getElementById('corner-pause').getClientRects().length), 0,
               'out of fullscreen the bar\'s Pause is the one');
  assert.deepEqual(errors, []);
  await page.close();
});
