// Start-up: the main menu is the desktop's to the pixel with no font loaded,
// the page around it names itself and its version, and it keeps the keyboard.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, open, screen, readBmp, differences, frames, tap, repo } from './page.mjs';
import { shown } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('the main menu is the desktop\'s, pixel for pixel, and the page loads no font', async () => {
  const opened = await open(browser, server.url);
  const px = await screen(opened.page);
  assert.deepEqual(shown(px), { screen: 'main', selected: 0 });
  const reference = readBmp(path.join(repo, 'tests/data/main-menu.bmp'));
  const diff = differences(px, reference.px);
  assert.equal(diff.length, 0, `${diff.length} pixels differ, first ${JSON.stringify(diff.slice(0, 3))}`);
  assert.ok(opened.requests.some((r) => r.url.endsWith('/zarnel.wasm')), 'requests are seen');
  assert.deepEqual(opened.requests.filter((r) => r.type === 'font' || /\.(ttf|otf|woff2?)$/.test(r.url)), []);
  assert.deepEqual(opened.errors, []);
  await opened.page.close();
});

test('the page: its title, the project\'s version, the canvas\'s name, a live region', async () => {
  const version = /project\(zarnel VERSION ([0-9.]+)/.exec(
    fs.readFileSync(path.join(repo, 'CMakeLists.txt'), 'utf8'))[1];
  const { page, errors } = await open(browser, server.url);
  const p = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const live = document.getElementById('live');
    return {
      title: document.title, heading: document.querySelector('h1').textContent,
      footer: document.querySelector('footer').textContent,
      label: c.getAttribute('aria-label'),
      live: live.getAttribute('aria-live'),
      rendering: getComputedStyle(c).imageRendering,
      touchAction: getComputedStyle(c).touchAction,
      focused: document.activeElement === c,
    };
  });
  assert.equal(p.title, 'Zarnel');
  assert.match(p.heading, /ZARNEL/);
  assert.equal(p.footer, `Zarnel ${version}`);
  assert.match(p.label, /Zarnel/);
  assert.equal(p.live, 'polite');
  assert.equal(p.rendering, 'pixelated');
  assert.equal(p.touchAction, 'none');
  assert.ok(p.focused, 'the game has the keyboard on load');
  // The accessibility tree gives the canvas its name.
  const node = await page.accessibility.snapshot({ root: await page.$('#canvas') });
  assert.match(node.name, /Zarnel/);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the page takes the keyboard back on a click, and plays on without the network', async () => {
  const { page, errors } = await open(browser, server.url);
  await page.focus('#show-controls');
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + 2, box.y + 2);
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')));
  await page.click('#fullscreen');
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')));
  await page.evaluate(() => document.exitFullscreen());

  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await server.close();
  await page.setOfflineMode(true);
  await tap(page, 'Space');
  await frames(page, 5);
  assert.equal(shown(await screen(page)).screen, 'none', 'a puzzle after "6 Points"');
  assert.deepEqual(requests, []);
  assert.deepEqual(errors, []);
  await page.close();
  server = await serve();
});
