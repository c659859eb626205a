// Start-up: the page, its picture and the main menu, with no console errors.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, screen, readBmp, textBoxes, frames, tap, repo, dist } from './page.mjs';
import { shown, colour } from './screens.mjs';
import { checkText } from './text-tolerance.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('the main menu is the desktop one, text within glyph-edge tolerance', async () => {
  const { page, errors } = await open(browser, server.url);
  const px = await screen(page);
  assert.deepEqual(shown(px), { screen: 'main', selected: 0 });
  const reference = readBmp(path.join(repo, 'tests/data/main-menu.bmp'));
  const boxes = await textBoxes(page);
  assert.equal(boxes.length, 5, 'the title and four captions');
  const r = checkText(px, reference.px, boxes, [colour.c1, colour.c4]);
  assert.deepEqual(r.problems, []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the page: title, help, fullscreen, a whole-number scale, centred, focused', async () => {
  for (const viewport of [{ width: 800, height: 600 }, { width: 1280, height: 1000 },
                          { width: 360, height: 640 }]) {
    const { page, errors } = await open(browser, server.url, { viewport });
    const p = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      const used = document.getElementById('bar').offsetHeight +
                   document.querySelector('h1').offsetHeight + 24;
      return {
        title: document.title, heading: document.querySelector('h1').textContent,
        help: document.getElementById('help').textContent,
        fullscreen: !!document.getElementById('fullscreen'),
        left: r.left, right: innerWidth - r.right, width: r.width, height: r.height,
        room: { w: innerWidth, h: innerHeight - used },
        rendering: getComputedStyle(c).imageRendering,
        touchAction: getComputedStyle(c).touchAction,
        focused: document.activeElement === c,
      };
    });
    assert.equal(p.title, 'Zarnel');
    assert.match(p.heading, /ZARNEL/);
    assert.match(p.help, /Arrows/);
    assert.ok(p.fullscreen);
    const k = p.width / 320;
    assert.ok(Number.isInteger(k) && k >= 1, `scale ${k}`);
    assert.equal(p.height, 240 * k);
    assert.ok(k === 1 || (320 * k <= p.room.w && 240 * k <= p.room.h), `scale ${k} fits`);
    assert.ok(320 * (k + 1) > p.room.w || 240 * (k + 1) > p.room.h, `scale ${k} is the largest`);
    assert.ok(Math.abs(p.left - p.right) <= 1, `centred: ${p.left} / ${p.right}`);
    assert.equal(p.rendering, 'pixelated');
    assert.equal(p.touchAction, 'none');
    assert.ok(p.focused, 'the game has the keyboard on load');
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('the page takes the keyboard back on a click, and plays on without the network', async () => {
  const { page, errors } = await open(browser, server.url);
  await page.evaluate(() => document.getElementById('help').setAttribute('tabindex', '0'));
  await page.focus('#help');
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + 2, box.y + 2);
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')));
  await page.click('#fullscreen').catch(() => {});
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')));

  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await server.close();
  await page.setOfflineMode(true);
  await tap(page, 'Space');
  await frames(page, 5);
  assert.equal(shown(await screen(page)).screen, 'none', 'a puzzle after "6 Points"');
  assert.deepEqual(requests, []);
  assert.deepEqual(errors.filter((e) => !/fullscreen/i.test(e)), []);
  await page.close();
  server = await serve();
});

test('without its font the page shows the game\'s one line and stops', async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-nofont-'));
  for (const f of ['index.html', 'zarnel.js', 'zarnel.wasm'])
    fs.copyFileSync(path.join(dist, f), path.join(root, f));
  const bare = await serve(root);
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(bare.url);
  await page.waitForFunction(() => document.body.dataset.state === 'failed', { timeout: 10000 });
  const status = await page.evaluate(() => document.getElementById('status').textContent);
  assert.equal(status, 'Failed to open font Vera.ttf: the page has not loaded it');
  assert.deepEqual(errors, [], 'no uncaught error');
  await page.close();
  await bare.close();
});
