#!/usr/bin/env node
// The browser page's figures: what the build ships (every file, gzipped),
// what a first visit moves over the wire with the service worker's install
// (against the 100 KB budget), the time from navigation to the first frame
// on the canvas, and the cost of one pass of the game's loop in the main menu
// and in a 24-point game: each frame's (Module's pre/postMainLoop around
// Game::Frame, as coarse as performance.now()), and 1,000 frames run back to
// back and timed together. Given a second built page, each figure is taken
// for both, the runs interleaved, so that one busy moment weighs on both
// alike; the frame costs too, the pages taking turns. Figures only.
//
//   make web && node bench/web-frames.mjs [dist/web [OTHER]]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const dists = [path.resolve(process.argv[2] || path.join(here, '../dist/web'))];
if (process.argv[3])
  dists.push(path.resolve(process.argv[3]));
// The browser helpers and puppeteer-core live with the browser tests.
const page = await import(pathToFileURL(path.join(here, '../tests/web/page.mjs')));
const { PredefinedNetworkConditions } = page;
const kb = (n) => (n / 1024).toFixed(1);

for (const dist of dists) {
  const files = fs.readdirSync(dist).sort();
  const sizes = files.map((f) => {
    const raw = fs.readFileSync(path.join(dist, f));
    return { f, raw: raw.length, gz: zlib.gzipSync(raw, { level: 9 }).length };
  });
  const total = sizes.reduce((n, s) => n + s.gz, 0);
  console.log(`${dist}: the build ships ${kb(total)} KB gzipped: ` +
              sizes.map((s) => `${s.f} ${kb(s.gz)}`).join(', '));
}

// Compressed, as a web host sends them, with ETags.
const servers = await Promise.all(dists.map((d) => page.serve(d, { gzip: true })));
const median = (t) => [...t].sort((a, b) => a - b)[t.length >> 1];
const list = (t) => [...t].sort((a, b) => a - b).map((x) => x.toFixed(0)).join(', ');

// A first visit in a fresh browser, as a new player's: the bytes the server
// sends (headers included) from the navigation until the service worker has
// the page and nothing more is asked for a second and a half.
for (let i = 0; i < dists.length; i++) {
  const server = servers[i];
  const cold = await page.launch();
  try {
    const p = await cold.newPage();
    const asked = server.requests.length, sent = server.sent();
    await p.goto(server.url);
    await p.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    for (let n = -1; n !== server.requests.length;) {
      n = server.requests.length;
      await new Promise((r) => setTimeout(r, 1500));
    }
    console.log(`${dists[i]}: a first visit, the worker's install included, moves ` +
                `${kb(server.sent() - sent)} KB over the wire (budget 100 KB): ` +
                server.requests.slice(asked).join(' '));
  } finally {
    await cold.close();
  }
}

// Opens url in p; resolves to the time from navigation to the first frame
// on the canvas, in ms.
async function firstFrame(p, url) {
  await p.evaluateOnNewDocument(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...a) {
      if (this.canvas.id === 'canvas' && window.firstFrame === undefined)
        window.firstFrame = performance.now();
      return put.apply(this, a);
    };
  });
  await p.goto(url);
  await p.waitForFunction(() => window.firstFrame !== undefined, { timeout: 60000 });
  return p.evaluate(() => window.firstFrame);
}

// The first frame of a cold load: a fresh browser each run, nothing cached.
const coldFrame = async (url, network) => {
  const cold = await page.launch();
  try {
    const p = await cold.newPage();
    if (network)
      await p.emulateNetworkConditions(network);
    return await firstFrame(p, url);
  } finally {
    await cold.close();
  }
};
for (const [name, network] of [['local', null], ['fast 4G', PredefinedNetworkConditions['Fast 4G']]]) {
  const firsts = dists.map(() => []);
  for (let run = 0; run < 5; run++)
    for (let i = 0; i < dists.length; i++)
      firsts[i].push(await coldFrame(servers[i].url, network));
  for (let i = 0; i < dists.length; i++)
    console.log(`${dists[i]}: first frame of a cold load, ${name}: median ${median(firsts[i]).toFixed(0)} ms ` +
                `(${list(firsts[i])})`);
}

const browser = await page.launch();
try {
  // Each run a first visit in the browser already running: a fresh context,
  // with no cache and no worker; on this machine's own network, then on an
  // emulated fast 4G phone network.
  const contextFrame = async (url, network) => {
    const context = await browser.createBrowserContext();
    const p = await context.newPage();
    if (network)
      await p.emulateNetworkConditions(network);
    const t = await firstFrame(p, url);
    await context.close();
    return t;
  };
  for (const [name, network] of [['local', null], ['fast 4G', PredefinedNetworkConditions['Fast 4G']]]) {
    const firsts = dists.map(() => []);
    for (let run = 0; run < 11; run++)
      for (let i = 0; i < dists.length; i++)
        firsts[i].push(await contextFrame(servers[i].url, network));
    for (let i = 0; i < dists.length; i++)
      console.log(`${dists[i]}: first frame in a fresh context, ${name}: median ${median(firsts[i]).toFixed(0)} ms ` +
                  `(${list(firsts[i])})`);
  }

  // Frame costs: the pages take turns in front (a page behind gets no
  // frames), nine rounds of 100 frames each, and of 1,000 together, whose
  // fastest round is the one the machine's other work disturbed least.
  const measure = async (p, frames) => p.evaluate((frames) => new Promise((resolve) => {
    const costs = [];
    let t0 = 0;
    Module.preMainLoop = () => { t0 = performance.now(); };
    Module.postMainLoop = () => {
      costs.push(performance.now() - t0);
      if (costs.length === frames) {
        Module.preMainLoop = Module.postMainLoop = undefined;
        resolve(costs);
      }
    };
  }), frames);
  // The main thread's time for a frame of the game's loop, timed over n
  // frames together: the loop's next frame is taken from the browser and
  // its passes called back to back, each a 60th of a second later on the
  // clock the game reads, and the whole timed at once. What the game does
  // with the page in a frame (its wasm, the JS around it, putImageData) is
  // counted; the browser's own work of a frame (painting) is not.
  // With keys, before each frame the next of them goes down or up on the
  // canvas (a code, then "+" or "-"), in turn.
  const together = async (p, n, keys = []) => p.evaluate((n, keys) => new Promise((resolve) => {
    const raf = window.requestAnimationFrame.bind(window);
    const now = performance.now.bind(performance);
    let next = null;
    window.requestAnimationFrame = (f) => { next = f; return 0; };
    const run = () => {
      if (!next) {
        raf(run); // the loop's frame now asked for is ours next time
        return;
      }
      let t = now();
      performance.now = () => t;
      const start = now();
      // The game reads the keys of the canvas, while it has the focus.
      const canvas = document.getElementById('canvas');
      canvas.focus();
      for (let i = 0; i < n; i++) {
        if (keys.length) {
          const key = keys[i % keys.length];
          const code = key.slice(0, -1);
          canvas.dispatchEvent(new KeyboardEvent(key.endsWith('+') ? 'keydown' : 'keyup',
                                                 { code, key: code.slice(3).toLowerCase(), bubbles: true }));
        }
        t += 1000 / 60;
        const f = next;
        next = null;
        f(t);
      }
      const spent = now() - start;
      // The game's clock goes on from where the frames left it.
      const offset = t - now();
      performance.now = () => now() + offset;
      window.requestAnimationFrame = raf;
      raf(next);
      resolve(spent / n);
    };
    raf(run);
  }), n, keys);
  const pages = [];
  for (const server of servers)
    pages.push((await page.open(browser, server.url)).page);
  const rounds = async (name) => {
    const costs = dists.map(() => []);
    const fast = dists.map(() => []);
    // Once through first, so that the browser's compiler has settled.
    for (const p of pages) {
      await p.bringToFront();
      await together(p, 1000);
    }
    for (let round = 0; round < 9; round++)
      for (let i = 0; i < pages.length; i++) {
        await pages[i].bringToFront();
        costs[i].push(...await measure(pages[i], 100));
        fast[i].push(await together(pages[i], 1000));
      }
    costs.forEach((c, i) => {
      c.sort((a, b) => a - b);
      const mean = c.reduce((a, b) => a + b, 0) / c.length;
      console.log(`${dists[i]}: ${name}: ${mean.toFixed(3)} ms a frame (median ` +
                  `${c[c.length >> 1].toFixed(3)}, 95% ${c[Math.floor(c.length * 0.95)].toFixed(3)}); ` +
                  `1,000 frames together: fastest ${Math.min(...fast[i]).toFixed(4)}, median ` +
                  `${[...fast[i]].sort((a, b) => a - b)[fast[i].length >> 1].toFixed(4)} ms a frame ` +
                  `(${fast[i].map((t) => t.toFixed(3)).join(' ')})`);
    });
  };
  await rounds('main menu');
  for (const p of pages) {
    await p.bringToFront();
    await page.tap(p, 'ArrowDown');
    await page.tap(p, 'ArrowDown');
    await page.tap(p, 'Space');
    await page.frames(p, 5);
  }
  await rounds('24-point game');

  // A save in the frame: undo and redo (Z, S) by turns, each a move the
  // game saves at once into the page's storage, against the same keys'
  // rhythm with a key the game leaves alone (M). Half the frames save.
  const saving = ['KeyZ+', 'KeyZ-', 'KeyS+', 'KeyS-'];
  const idle = ['KeyM+', 'KeyM-', 'KeyM+', 'KeyM-'];
  for (const p of pages) {
    await p.bringToFront();
    await page.drag(p, { x: 159, y: 191 }, { x: 120, y: 150 });
    await page.frames(p, 5);
  }
  const saves = dists.map(() => []);
  for (let round = 0; round < 9; round++)
    for (let i = 0; i < pages.length; i++) {
      await pages[i].bringToFront();
      const withSaves = await together(pages[i], 1000, saving);
      const without = await together(pages[i], 1000, idle);
      saves[i].push(2 * (withSaves - without));
    }
  saves.forEach((s, i) => {
    s.sort((a, b) => a - b);
    console.log(`${dists[i]}: a save in the frame (undo or redo of a 24-point game): median ` +
                `${s[s.length >> 1].toFixed(3)} ms (${s.map((t) => t.toFixed(3)).join(' ')})`);
  });
} finally {
  await browser.close();
  await Promise.all(servers.map((s) => s.close()));
}
