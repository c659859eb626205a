// A game file that does not load: zarnel.js or zarnel.wasm cut off by the
// network, missing (404), cut short, or never answered (after 10 s of
// silence). The page replaces "Loading…" with one line naming the file and
// what went wrong, and a Retry button, its focus ring shown, that loads the
// page again: once the file is there, the game starts. A download slower
// than 10 s that never stops for 10 s still loads. A host that serves
// zarnel.wasm under another type only costs the compiling while it
// downloads.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, frames, screen, dist } from './page.mjs';
import { shown } from './screens.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const types = { 'zarnel.js': 'text/javascript', 'zarnel.wasm': 'application/wasm' };
const cases = [
  // [file, how it fails, the line's words]
  ['zarnel.js', 'network', /^zarnel\.js did not load: the network failed or the server has no such file\.$/],
  ['zarnel.js', '404', /^zarnel\.js did not load: the network failed or the server has no such file\.$/],
  ['zarnel.js', 'cut short', /^zarnel\.js did not load: the file is damaged or cut short\.$/],
  ['zarnel.wasm', 'network', /^zarnel\.wasm did not load: the network failed\.$/],
  ['zarnel.wasm', '404', /^zarnel\.wasm did not load: the server answered 404\.$/],
  ['zarnel.wasm', 'cut short', /^zarnel\.wasm did not load: the file is damaged or cut short\.$/],
  ['zarnel.js', 'never answered', /^zarnel\.js did not load: the server gave no answer for 10 s\.$/],
  ['zarnel.wasm', 'never answered', /^zarnel\.wasm did not load: the server gave no answer for 10 s\.$/],
];

for (const [file, how, line] of cases) {
  test(`${file}, ${how}: one line and Retry`, async () => {
    // An origin of its own: no worker of another test answers for the files.
    const server = await serve();
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    let failing = true;
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!failing || !r.url().endsWith('/' + file))
        return r.continue();
      if (how === 'network')
        return r.abort('failed');
      if (how === '404')
        return r.respond({ status: 404, contentType: 'text/plain', body: 'Not found' });
      if (how === 'never answered')
        return undefined;
      const whole = fs.readFileSync(path.join(dist, file));
      return r.respond({ status: 200, contentType: types[file], body: whole.subarray(0, whole.length >> 1) });
    });
    await page.goto(server.url, { waitUntil: 'load' });
    // Silence is given up after 10 s.
    await page.waitForFunction(() => document.body.dataset.state === 'failed', { timeout: 30000 });
    const p = await page.evaluate(() => {
      const status = document.getElementById('status');
      const retry = document.getElementById('retry');
      return {
        text: document.getElementById('status-line').textContent,
        shown: getComputedStyle(status).display !== 'none',
        retry: !retry.hidden && retry.getClientRects().length > 0,
        focused: document.activeElement === retry,
        said: document.getElementById('live').textContent,
      };
    });
    assert.match(p.text, line);
    assert.deepEqual({ shown: p.shown, retry: p.retry, focused: p.focused, said: p.said },
                     { shown: true, retry: true, focused: true, said: p.text });
    // No error escapes the page, but the browser's own report of a script
    // that does not parse.
    assert.deepEqual(errors.filter((e) => !(file === 'zarnel.js' && how === 'cut short' && /SyntaxError/.test(e))),
                     []);

    failing = false;
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.keyboard.press('Enter')]);
    await page.waitForFunction(() => document.body.dataset.state === 'playing', { timeout: 10000 });
    await frames(page, 3);
    assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 }, 'Retry started the game');
    await page.close();
    await server.close();
  });
}

test('a download slower than 10 s that never stops for 10 s loads', async () => {
  // The headers at once, then five pieces 3 s apart: 15 s in all.
  const server = await serve(undefined, { trickle: { name: 'zarnel.wasm', pieces: 5, gap: 3000 } });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state !== undefined, { timeout: 30000 });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing',
               await page.evaluate(() => document.getElementById('status-line').textContent));
  await frames(page, 3);
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 });
  assert.deepEqual(errors, []);
  await page.close();
  await server.close();
});

// The relative luminance of 0xRRGGBB and the contrast of two, as WCAG has them.
function luminance(rgb) {
  const c = [16, 8, 0].map((s) => ((rgb >> s) & 255) / 255)
    .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}
const contrast = (a, b) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};

test('Retry, focused when the failure shows, shows its focus ring', async () => {
  const server = await serve();
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on('request', (r) => (r.url().endsWith('/zarnel.wasm')
    ? r.respond({ status: 404, contentType: 'text/plain', body: 'Not found' }) : r.continue()));
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state === 'failed', { timeout: 30000 });
  // The pixels of the row through the button's middle, from 8 CSS pixels
  // left of it: the ring lies 2 to 4 pixels off the button (one device
  // pixel a CSS pixel here).
  const row = async () => {
    const b = await (await page.$('#retry')).boundingBox();
    const png = await page.screenshot({ encoding: 'base64',
      clip: { x: Math.round(b.x) - 8, y: Math.round(b.y + b.height / 2), width: 8, height: 1 } });
    return page.evaluate(async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = 1;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      const d = g.getImageData(0, 0, c.width, 1).data;
      return Array.from({ length: c.width }, (_, i) => (d[4 * i] << 16) | (d[4 * i + 1] << 8) | d[4 * i + 2]);
    }, png);
  };
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('retry')));
  const ringed = await row();
  const best = Math.max(...ringed.slice(3, 7).map((p) => contrast(p, ringed[0])));
  assert.ok(best >= 3, `the ring against the page behind it: contrast ${best.toFixed(2)} in ${ringed.map((p) => p.toString(16))}`);
  await page.evaluate(() => document.activeElement.blur());
  assert.deepEqual(new Set(await row()).size, 1, 'without the focus, no ring');
  await page.close();
  await server.close();
});

test('zarnel.wasm served under another type than application/wasm still starts', async () => {
  const server = await serve();
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    if (!r.url().endsWith('/zarnel.wasm'))
      return r.continue();
    return r.respond({ status: 200, contentType: 'application/octet-stream',
                       body: fs.readFileSync(path.join(dist, 'zarnel.wasm')) });
  });
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state === 'playing', { timeout: 10000 });
  await frames(page, 3);
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 });
  assert.deepEqual(errors, []);
  await page.close();
  await server.close();
});
