// A game file that does not load: zarnel.js or zarnel.wasm cut off by the
// network, missing (404) or cut short. The page replaces "Loading…" with one
// line naming the file and what went wrong, and a Retry button that loads
// the page again: once the file is there, the game starts. A host that
// serves zarnel.wasm under another type only costs the compiling while it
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
      const whole = fs.readFileSync(path.join(dist, file));
      return r.respond({ status: 200, contentType: types[file], body: whole.subarray(0, whole.length >> 1) });
    });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.state === 'failed', { timeout: 10000 });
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
