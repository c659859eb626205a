// The page on desktop windows and phones: nothing overflows or scrolls, the
// picture takes the largest whole scale (in device pixels) that fits and
// sits centred, every button is a finger's size and clear of the screen's
// edges, the Controls panel fits and puts touch first on a touch screen,
// fullscreen centres the picture on black, and the page around the picture
// is in the game's own colours.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { colour, shown } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const viewports = [
  // [what, viewport, device pixels per game pixel]
  ['a desktop window', { width: 800, height: 600 }, 2],
  ['a large desktop window', { width: 1280, height: 1000 }, 3],
  ['a high-density laptop', { width: 1280, height: 800, deviceScaleFactor: 2 }, 5],
  ['a phone upright', phone(360, 640), 3],
  ['a phone on its side', phone(640, 360), 4],
];

const finger = 44; // CSS pixels, both ways
const edge = 8;    // CSS pixels a button keeps from the screen's edges

// What the page shows, in CSS pixels.
function measure() {
  const box = (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const root = document.documentElement;
  const room = document.getElementById('room');
  const dialog = document.getElementById('controls');
  return {
    w: innerWidth, h: innerHeight, dpr: devicePixelRatio,
    scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight ||
             document.body.scrollWidth > document.body.clientWidth ||
             document.body.scrollHeight > document.body.clientHeight,
    dialogScrolls: dialog.open && dialog.scrollHeight > dialog.clientHeight + 1,
    canvas: box(document.getElementById('canvas')),
    room: { ...box(room), cw: room.clientWidth, ch: room.clientHeight },
    buttons: [...document.querySelectorAll('button')].filter(visible)
      .filter((b) => !dialog.open || dialog.contains(b))
      .map((b) => ({ name: b.textContent, ...box(b) })),
    outside: [...document.querySelectorAll('body *')].filter(visible).filter((e) => {
      const r = e.getBoundingClientRect();
      return r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5;
    }).map((e) => e.id || e.tagName),
  };
}

function checkFits(m, what) {
  assert.equal(m.scrolls, false, `${what}: the page scrolls`);
  assert.deepEqual(m.outside, [], `${what}: out of the screen`);
  for (const b of m.buttons) {
    assert.ok(b.width >= finger && b.height >= finger, `${what}: "${b.name}" is ${b.width} x ${b.height}`);
    assert.ok(b.left >= edge && b.top >= edge && b.right <= m.w - edge && b.bottom <= m.h - edge,
              `${what}: "${b.name}" at ${JSON.stringify(b)} touches the edge of ${m.w} x ${m.h}`);
  }
}

for (const [what, viewport, scale] of viewports) {
  test(`${what} (${viewport.width} x ${viewport.height})`, async () => {
    const { page, errors } = await open(browser, server.url, { viewport });
    const m = await page.evaluate(measure);
    checkFits(m, what);
    assert.ok(m.buttons.length >= 2, 'the page\'s buttons are shown');

    // Whole device pixels per game pixel, the largest that fits the room.
    // (Boxes come in 1/64 CSS pixel.)
    assert.ok(Math.abs(m.canvas.width * m.dpr - 320 * scale) < 0.1 &&
              Math.abs(m.canvas.height * m.dpr - 240 * scale) < 0.1,
              `${m.canvas.width} x ${m.canvas.height} CSS pixels at ${m.dpr} for scale ${scale}`);
    assert.ok((scale + 1) * 320 / m.dpr > m.room.cw || (scale + 1) * 240 / m.dpr > m.room.ch,
              `scale ${scale + 1} would fit ${m.room.cw} x ${m.room.ch}`);
    assert.ok(Math.abs((m.canvas.left - m.room.left) - (m.room.right - m.canvas.right)) <= 1, 'centred');
    assert.ok(Math.abs((m.canvas.top - m.room.top) - (m.room.bottom - m.canvas.bottom)) <= 1, 'centred');
    // With every button shown: "Copy result" too, as after a daily.
    await page.evaluate(() => { document.getElementById('share').hidden = false; });
    const all = await page.evaluate(measure);
    checkFits(all, `${what}, with Copy result`);
    assert.equal(all.canvas.width, m.canvas.width, `${what}: Copy result shrank the picture`);
    await page.evaluate(() => { document.getElementById('share').hidden = true; });

    // The Controls panel: touch first on a touch screen, each way of playing
    // fits without scrolling.
    await page.click('#show-controls');
    const tabs = await page.$$eval('#ways [role="tab"]', (t) => t.map((e) => e.textContent));
    assert.equal(tabs[0], viewport.hasTouch ? 'Touch' : 'Keyboard');
    assert.deepEqual([...tabs].sort(), ['Gamepad', 'Keyboard', 'Mouse', 'Touch']);
    const first = await page.$eval('#ways [aria-selected="true"]', (t) => t.textContent);
    assert.equal(first, tabs[0], 'the first tab is shown');
    for (const tab of tabs) {
      await page.evaluate((tab) => [...document.querySelectorAll('#ways [role="tab"]')]
        .find((t) => t.textContent === tab).click(), tab);
      const p = await page.evaluate(measure);
      checkFits(p, `${what}, ${tab}`);
      assert.equal(p.dialogScrolls, false, `${what}: the ${tab} panel scrolls`);
      const rows = await page.$$eval('#controls [role="tabpanel"]:not([hidden]) tr', (r) => r.length);
      assert.ok(rows > 0, `${tab} lists its controls`);
    }
    // The dialog's close event comes a task after the click.
    await page.click('#hide-controls');
    await page.waitForFunction(() => document.activeElement === document.getElementById('canvas'),
                               { timeout: 5000 });
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('while the Controls panel is open its keys are its own', async () => {
  const { page, errors } = await open(browser, server.url);
  await page.click('#show-controls');
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  assert.equal(await page.$eval('#ways [aria-selected="true"]', (t) => t.textContent), 'Touch',
               'the arrows chose a tab');
  await tap(page, 'Escape');
  assert.equal(await page.$eval('#controls', (d) => d.open), false);
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 });
  await tap(page, 'ArrowDown');
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 1 }, 'the game has the keys back');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a note that comes or goes fits the picture again', async () => {
  const { page, errors } = await open(browser, server.url, { viewport: { width: 800, height: 600 } });
  // The largest whole scale for the room, and the one the canvas has.
  const scales = () => page.evaluate(() => {
    const room = document.getElementById('room');
    return { fits: Math.floor(Math.min(room.clientWidth / 320, room.clientHeight / 240)),
             shown: document.getElementById('canvas').getBoundingClientRect().height / 240 };
  });
  assert.deepEqual(await scales(), { fits: 2, shown: 2 });
  // A warning of the game's, as it comes: several lines under the picture.
  await page.evaluate(() => Module.printErr(`zarnel: ${'The saved game could not be read and is kept aside. '.repeat(5)}`));
  await frames(page, 2);
  assert.deepEqual(await scales(), { fits: 1, shown: 1 }, 'with the note');
  assert.deepEqual((await page.evaluate(measure)).outside, [], 'nothing pushed off the screen');
  await page.evaluate(() => { document.getElementById('note').hidden = true; });
  await frames(page, 2);
  assert.deepEqual(await scales(), { fits: 2, shown: 2 }, 'the note gone');
  assert.deepEqual(errors, []);
  await page.close();
});

test('fullscreen centres the picture on black at the screen\'s largest whole scale', async () => {
  const { page, errors } = await open(browser, server.url, { viewport: { width: 1000, height: 700 } });
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('stage'));
  await frames(page, 2);
  const f = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const s = document.getElementById('stage');
    return { left: r.left, top: r.top, right: innerWidth - r.right, bottom: innerHeight - r.bottom,
             width: r.width, w: screen.width, h: screen.height, dpr: devicePixelRatio,
             background: getComputedStyle(s).backgroundColor };
  });
  const k = Math.floor(Math.min(f.w * f.dpr / 320, f.h * f.dpr / 240));
  assert.ok(Math.abs(f.width * f.dpr - 320 * k) < 0.1, `scale ${f.width * f.dpr / 320} on a ${f.w} x ${f.h} screen`);
  assert.ok(Math.abs(f.left - f.right) <= 1 && Math.abs(f.top - f.bottom) <= 1,
            `centred: ${JSON.stringify(f)}`);
  assert.equal(f.background, 'rgb(0, 0, 0)');
  assert.equal(await page.$eval('#corner-pause', (b) => b.getClientRects().length), 0,
               'no Pause over the picture where the keys pause');
  await page.evaluate(() => document.exitFullscreen());
  assert.deepEqual(errors, []);
  await page.close();
});

test('the page around the picture is in the colours the game draws with', async () => {
  const { page, errors } = await open(browser, server.url);
  const css = (c) => `rgb(${c >> 16}, ${(c >> 8) & 255}, ${c & 255})`;
  const hex = (c) => '#' + c.toString(16).padStart(6, '0');
  const seen = await page.evaluate(() => {
    const style = (id) => getComputedStyle(document.getElementById(id));
    const tab = (on) => getComputedStyle(document.querySelector(`#ways [aria-selected="${on}"]`));
    return {
      page: [getComputedStyle(document.body).backgroundColor, getComputedStyle(document.body).color],
      button: [style('show-controls').backgroundColor, style('show-controls').color],
      tabs: [tab(true).backgroundColor, tab(true).color, tab(false).backgroundColor, tab(false).color],
      theme: document.querySelector('meta[name="theme-color"]').content,
    };
  });
  assert.deepEqual(seen, {
    page: [css(colour.c4), css(colour.c1)],
    button: [css(colour.c1), css(colour.c4)],
    tabs: [css(colour.c1), css(colour.c4), css(colour.c3), css(colour.c1)],
    theme: hex(colour.c4),
  });
  // The very words of the game's pixels (screens.mjs reads its menus by them).
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 });
  assert.deepEqual(errors, []);
  await page.close();
});
