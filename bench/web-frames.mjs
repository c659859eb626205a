#!/usr/bin/env node
// The browser page's figures: js and wasm sizes gzipped, the time from
// navigation to the first frame on the canvas, and the cost of one pass of
// the game's loop (Module's pre/postMainLoop around Game::Frame) in the
// main menu and in a 24-point game. Figures only.
//
//   make web && node bench/web-frames.mjs [dist/web]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.argv[2] || path.join(here, '../dist/web'));
// The browser helpers and puppeteer-core live with the browser tests.
const page = await import(pathToFileURL(path.join(here, '../tests/web/page.mjs')));

const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(dist, f)), { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1);
const js = gz('zarnel.js'), wasm = gz('zarnel.wasm');
console.log(`gzipped: zarnel.js ${kb(js)} KB + zarnel.wasm ${kb(wasm)} KB = ${kb(js + wasm)} KB` +
            ` (raw ${kb(fs.statSync(path.join(dist, 'zarnel.js')).size)} + ` +
            `${kb(fs.statSync(path.join(dist, 'zarnel.wasm')).size)} KB)`);

const server = await page.serve(dist);
const browser = await page.launch();
try {
  const firsts = [];
  for (let run = 0; run < 5; run++) {
    const p = await browser.newPage();
    await p.evaluateOnNewDocument(() => {
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        if (this.canvas.id === 'canvas' && window.firstFrame === undefined)
          window.firstFrame = performance.now();
        return put.apply(this, a);
      };
    });
    await p.goto(server.url);
    await p.waitForFunction(() => window.firstFrame !== undefined);
    firsts.push(await p.evaluate(() => window.firstFrame));
    await p.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame after navigation: median ${firsts[2].toFixed(0)} ms ` +
              `(${firsts.map((t) => t.toFixed(0)).join(', ')})`);

  const { page: p } = await page.open(browser, server.url);
  const measure = async (frames) => p.evaluate((frames) => new Promise((resolve) => {
    const costs = [];
    let t0 = 0;
    Module.preMainLoop = () => { t0 = performance.now(); };
    Module.postMainLoop = () => {
      costs.push(performance.now() - t0);
      if (costs.length === frames) {
        Module.preMainLoop = Module.postMainLoop = undefined;
        costs.sort((a, b) => a - b);
        const mean = costs.reduce((a, b) => a + b, 0) / costs.length;
        resolve({ mean, median: costs[costs.length >> 1], p95: costs[Math.floor(costs.length * 0.95)] });
      }
    };
  }), frames);
  const show = (name, r) => console.log(`${name}: ${r.mean.toFixed(3)} ms a frame ` +
                                        `(median ${r.median.toFixed(3)}, 95% ${r.p95.toFixed(3)})`);
  show('main menu', await measure(300));
  await page.tap(p, 'ArrowDown');
  await page.tap(p, 'ArrowDown');
  await page.tap(p, 'Space');
  await page.frames(p, 5);
  show('24-point game', await measure(300));
  await p.close();
} finally {
  await browser.close();
  await server.close();
}
