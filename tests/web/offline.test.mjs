// The installable, offline web app: after one visit the page loads and plays
// with the network cut, its service worker keeps exactly the files the build
// ships, a new build replaces them on the next visit, and Chromium finds the
// page installable.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, dist } from './page.mjs';
import { shown } from './screens.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const worker = 'service-worker.js';

// A copy of the built page that a test may change; served from a server of
// its own, so that each test is a first visit to its own origin.
async function servedCopy() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-app-'));
  for (const f of fs.readdirSync(dist))
    fs.copyFileSync(path.join(dist, f), path.join(root, f));
  return { root, server: await serve(root) };
}

// Waits until the page is under a worker, and returns the caches it keeps:
// { name: [file names] }.
async function cached(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    }
    return out;
  });
}

async function playable(page, what) {
  await page.waitForFunction(() => document.body.dataset.state === 'playing', { timeout: 10000 });
  await frames(page, 2);
  assert.deepEqual(shown(await screen(page)), { screen: 'main', selected: 0 }, `${what}: the main menu`);
  await tap(page, 'Space');
  await frames(page, 3);
  assert.equal(shown(await screen(page)).screen, 'none', `${what}: a puzzle after "6 Points"`);
}

test('after one visit the page loads and plays with the network cut', async () => {
  const { server } = await servedCopy();
  const { page, errors } = await open(browser, server.url);
  const caches = await cached(page);
  const shipped = fs.readdirSync(dist).filter((f) => f !== worker).sort();
  assert.equal(Object.keys(caches).length, 1, `one cache: ${Object.keys(caches)}`);
  const [name] = Object.keys(caches);
  assert.match(name, /^zarnel-[0-9a-f]{16}$/);
  assert.deepEqual(caches[name], shipped, 'the cache holds exactly what the build ships');

  await page.setOfflineMode(true);
  await server.close();
  for (const address of [server.url, `${server.url}?seed=7`]) {
    await page.goto(address, { waitUntil: 'load' });
    await playable(page, address);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('a new build replaces the old files on the next visit', async () => {
  const { root, server } = await servedCopy();
  const { page, errors } = await open(browser, server.url);
  const [old] = Object.keys(await cached(page));

  // The next build: another page, another worker and cache name.
  const page2 = fs.readFileSync(path.join(root, 'index.html'), 'utf8').replace(/Zarnel [0-9.]+</, 'Zarnel next<');
  fs.writeFileSync(path.join(root, 'index.html'), page2);
  const worker2 = fs.readFileSync(path.join(root, worker), 'utf8').replace(old, 'zarnel-0123456789abcdef');
  fs.writeFileSync(path.join(root, worker), worker2);

  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === 'zarnel-0123456789abcdef';
  }, { timeout: 60000 });
  await page.setOfflineMode(true);
  await server.close();
  await page.reload({ waitUntil: 'load' });
  assert.equal(await page.$eval('footer', (f) => f.textContent), 'Zarnel next');
  await playable(page, 'the new build, offline');
  assert.deepEqual(errors, []);
  await page.close();
});

test('Chromium finds the page installable: name, icons, colours, display, start', async () => {
  const { server } = await servedCopy();
  const { page, errors } = await open(browser, server.url);
  await cached(page);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { data } = await cdp.send('Page.getAppManifest');
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Zarnel');
  assert.equal(manifest.display, 'standalone');
  assert.equal(new URL(manifest.start_url, server.url).href, server.url);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  // Each icon is a PNG of the size it claims.
  const sizes = manifest.icons.map((icon) => {
    const png = fs.readFileSync(path.join(dist, icon.src));
    assert.equal(png.toString('latin1', 1, 4), 'PNG', icon.src);
    assert.equal(icon.type, 'image/png');
    assert.equal(icon.sizes, `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.src);
    return icon.sizes;
  });
  assert.deepEqual(sizes.sort(), ['192x192', '512x512']);
  assert.deepEqual(errors, []);
  await page.close();
  await server.close();
});
