// The installable, offline web app: after one visit the page loads and plays
// with the network cut, its service worker keeps the files the build ships
// and nothing else, without downloading again what the page has just
// loaded, leaves every other address to the network, status and all; a new
// build replaces the files on the next visit, and Chromium finds the page
// installable.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, screen, frames, tap, dist, repo } from './page.mjs';
import { shown } from './screens.mjs';

let browser;
const copies = [];
before(async () => { browser = await launch(); });
after(async () => {
  await browser.close();
  for (const root of copies) fs.rmSync(root, { recursive: true, force: true });
});

const worker = 'service-worker.js';

// A copy of the built page that a test may change; served from a server of
// its own, so that each test is a first visit to its own origin.
async function servedCopy() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-app-'));
  copies.push(root);
  for (const f of fs.readdirSync(dist))
    fs.copyFileSync(path.join(dist, f), path.join(root, f));
  return { root, server: await serve(root) };
}

// The files of the build, in the order `make web` lists them: the worker
// names them with their digests.
const shippedFiles = (root) => Object.keys(JSON.parse(
  /Object\.entries\((\{[^}]*\})\)/.exec(fs.readFileSync(path.join(root, worker), 'utf8'))[1]));

// The worker of a new build in root, as `make web` writes it.
function writeWorker(root) {
  execFileSync('python3', [path.join(repo, 'tools/service_worker.py'), path.join(repo, 'web', worker),
                           root, path.join(root, worker), ...shippedFiles(dist)]);
}

// Waits until the page is under a worker, and returns the caches it keeps:
// { name: [file names] }.
async function cached(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  return cachesOf(page);
}

function cachesOf(page) {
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
  assert.deepEqual(shippedFiles(dist).sort(), shipped, 'the worker names every file of the build');
  assert.equal(Object.keys(caches).length, 1, `one cache: ${Object.keys(caches)}`);
  const [name] = Object.keys(caches);
  assert.match(name, /^zarnel-[0-9a-f]{16}$/);
  // What the page needs to start, at once; the rest of the build when the
  // browser asks for it (or had it already).
  for (const f of ['index.html', 'zarnel.js', 'zarnel.wasm'])
    assert.ok(caches[name].includes(f), `${f} is kept: ${caches[name]}`);
  assert.deepEqual(caches[name].filter((f) => !shipped.includes(f)), [], 'only files of the build');
  // The worker took them from what the page had loaded: each file went over
  // the network once.
  const counts = {};
  for (const r of server.requests) counts[r] = (counts[r] || 0) + 1;
  for (const r of ['/', '/zarnel.js', '/zarnel.wasm'])
    assert.equal(counts[r], 1, `${r} was asked for ${counts[r]} times: ${server.requests}`);
  assert.equal(counts['/index.html'], undefined, 'the page was not loaded again as index.html');
  await page.evaluate((files) => Promise.all(files.map((f) => fetch(f))), shipped);
  assert.deepEqual((await cachesOf(page))[name], shipped, 'the cache holds exactly what the build ships');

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
  writeWorker(root);

  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(async (old) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] !== old;
  }, { timeout: 60000 }, old);
  await page.setOfflineMode(true);
  await server.close();
  await page.reload({ waitUntil: 'load' });
  assert.equal(await page.$eval('footer', (f) => f.textContent), 'Zarnel next');
  await playable(page, 'the new build, offline');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the worker answers for the build\'s files alone; every other address keeps the network\'s answer', async () => {
  const { root, server } = await servedCopy();
  // A file the build does not ship, and one it ships that the host has lost.
  fs.writeFileSync(path.join(root, 'notes.txt'), 'not the game\n');
  fs.rmSync(path.join(root, 'icon-512.png'));
  const { page, errors } = await open(browser, server.url);
  const [name] = Object.keys(await cached(page));
  const cases = [
    // [address, navigated to or fetched, status, answered by the worker's cache]
    ['', 'navigate', 200, true],
    ['?seed=7', 'navigate', 200, true],
    ['index.html?seed=7&x=1', 'navigate', 200, true],
    ['zarnel.wasm', 'fetch', 200, true],
    ['no-such-page', 'navigate', 404, false],
    ['a/b', 'navigate', 404, false],
    ['a/b', 'fetch', 404, false],
    ['zarnel.js/x', 'fetch', 404, false],
    ['notes.txt', 'fetch', 200, false],
    ['zarnel.wasm?v=2', 'fetch', 200, false],
    ['icon-512.png', 'fetch', 404, false],
  ];
  for (const [address, how, status, fromCache] of cases) {
    const asked = server.requests.length;
    let got;
    if (how === 'navigate') {
      got = (await page.goto(server.url + address, { waitUntil: 'load' })).status();
    } else {
      await page.goto(server.url, { waitUntil: 'load' });
      got = await page.evaluate((a) => fetch(a).then((r) => r.status), address);
    }
    const pathname = new URL(server.url + address).pathname;
    const reached = server.requests.slice(asked).some((r) => new URL(r, server.url).pathname === pathname &&
                                                          (how === 'fetch' || r === '/' + address));
    assert.equal(got, status, `${how} ${address}`);
    assert.equal(!reached, fromCache, `${how} ${address}: ${fromCache ? 'from the cache' : 'from the network'}`);
  }
  // A 404 shows no game.
  await page.goto(server.url + 'a/b', { waitUntil: 'load' });
  assert.equal(await page.$('#canvas'), null, '/a/b is not the game');
  await page.goto(server.url, { waitUntil: 'load' });
  const kept = (await cachesOf(page))[name];
  assert.deepEqual(kept.filter((f) => ['notes.txt', 'icon-512.png', 'a', 'no-such-page'].includes(f)), [],
                   `nothing else is kept: ${kept}`);
  assert.ok(errors.every((e) => /404|request failed/.test(e)), `${errors}`);
  await page.close();
  await server.close();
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
