// The page in headless Chromium, for the browser tests and the benchmark:
// a static server for dist/web on 127.0.0.1, the browser, and the game's
// screen read back as 0xRRGGBB values.
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export { PredefinedNetworkConditions } from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const dist = process.env.ZARNEL_WEB_DIST || path.resolve(here, '../../dist/web');
export const repo = path.resolve(here, '../..');

// The desktop build's frame tool (tests/web/tools/web_frame.cpp), run with args;
// its standard output. The game opens Vera.ttf in the build folder, two
// above the tool.
const frameTool = process.env.ZARNEL_WEB_FRAME || path.join(repo, 'build/tests/web/zarnel_web_frame');
export function runFrameTool(args) {
  return execFileSync(frameTool, args, {
    cwd: path.resolve(path.dirname(frameTool), '../..'),
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
  }).toString();
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Serves dist/web; resolves to { url, close, requests, sent }: requests,
// each request's path and query as it came; sent(), the bytes written to the
// network so far, headers included. Each file has an ETag, and a request
// that names it is answered 304, as web hosts do. With gzip, compressed as a
// web host would send it to a browser that takes it. With trickle, { name,
// pieces, gap }, that file is sent in pieces, gap milliseconds apart, as a
// slow network would.
export function serve(root = dist, { gzip = false, trickle = null } = {}) {
  const requests = [];
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const stat = fs.statSync(file);
    const etag = `"${stat.size}-${Math.round(stat.mtimeMs * 1000)}"`;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, { ETag: etag });
      res.end();
      return;
    }
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', ETag: etag };
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
      res.end(zlib.gzipSync(fs.readFileSync(file)));
      return;
    }
    res.writeHead(200, headers);
    if (trickle && name === '/' + trickle.name) {
      const whole = fs.readFileSync(file);
      const size = Math.ceil(whole.length / trickle.pieces);
      let sent = 0;
      const next = () => {
        res.write(whole.subarray(sent, sent + size));
        sent += size;
        if (sent < whole.length) setTimeout(next, trickle.gap);
        else res.end();
      };
      setTimeout(next, trickle.gap);
      return;
    }
    fs.createReadStream(file).pipe(res);
  });
  server.on('connection', (socket) => sockets.add(socket));
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); }),
        requests,
        sent: () => [...sockets].reduce((n, s) => n + s.bytesWritten, 0),
      });
    });
  });
}

// Debian's Chromium, headless, quiet on the network.
export async function launch() {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-default-apps', '--disable-sync', '--no-first-run', '--mute-audio',
                '--disable-extensions', '--metrics-recording-only', '--no-default-browser-check'];
  // As root, Chromium refuses to start sandboxed.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zarnel-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir,
  });
  // Puppeteer removes only a profile it made itself: this one goes once
  // the browser has ended.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(userDataDir, { recursive: true, force: true });
    }
  };
  return browser;
}

// Opens the game. Options: second, a fixed Date (seconds since 1970) that
// decides the deal; frozenClock, a performance.now() that never moves, so
// that every frame takes 0 ms; gamepad, a simulated standard gamepad the
// test drives through window.testPad, announced as a browser announces a
// pad once it is used; viewport, puppeteer's; keepStorage,
// the origin's saved game and records as earlier pages left them. Returns
// { page, errors, requests }, requests as { url, type } from the start.
export async function open(browser, url, { second, frozenClock = false, gamepad = false,
                                           viewport = { width: 800, height: 600 },
                                           keepStorage = false } = {}) {
  const page = await browser.newPage();
  // No saved game or records of another test: the origin's storage starts
  // empty (the service worker's caches stay), unless the test keeps it.
  if (!keepStorage) {
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin',
                   { origin: new URL(url).origin, storageTypes: 'local_storage' });
    await cdp.detach();
  }
  await page.setViewport(viewport);
  const errors = [];
  const requests = [];
  page.on('request', (r) => requests.push({ url: r.url(), type: r.resourceType() }));
  const log = [];
  page.on('console', (m) => {
    log.push(m.text());
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()}`));
  await page.evaluateOnNewDocument((second, frozenClock, gamepad) => {
    if (second !== undefined) {
      const fixed = second * 1000;
      const RealDate = Date;
      // eslint-disable-next-line no-global-assign
      Date = class extends RealDate {
        constructor(...a) { if (a.length) super(...a); else super(fixed); }
        static now() { return fixed; }
      };
    }
    if (frozenClock) {
      const start = performance.now();
      performance.now = () => start;
    }
    if (gamepad) {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0, touched: false }));
      const pad = { id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                    axes: [0, 0, 0, 0], buttons };
      window.testPad = {
        press(i, down) { buttons[i].pressed = down; buttons[i].value = down ? 1 : 0; pad.timestamp++; },
        axis(i, v) { pad.axes[i] = v; pad.timestamp++; },
      };
      navigator.getGamepads = () => [pad, null, null, null];
      // As the browser tells of a pad once it is used on the page.
      document.addEventListener('DOMContentLoaded', () => window.dispatchEvent(new Event('gamepadconnected')));
    }
  }, second, frozenClock, gamepad);
  await page.goto(url, { waitUntil: 'load' });
  try {
    await page.waitForFunction(() => document.body.dataset.state === 'playing', { timeout: 10000 });
  } catch (e) {
    throw new Error(`the game did not start: ${e.message}; console: ${log.join(' | ')}; ${errors}`);
  }
  await frames(page, 2);
  return { page, errors, requests };
}

// Waits for n animation frames of the page: n passes of the game's loop.
export function frames(page, n = 1) {
  return page.evaluate((n) => new Promise((resolve) => {
    const step = () => (n-- <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

// The canvas as 320 x 240 0xRRGGBB values, row by row.
export async function screen(page) {
  const bytes = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 4)
      s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  });
  const raw = Buffer.from(bytes, 'base64');
  const px = new Uint32Array(raw.length / 3);
  for (let i = 0; i < px.length; i++)
    px[i] = (raw[3 * i] << 16) | (raw[3 * i + 1] << 8) | raw[3 * i + 2];
  return px;
}

// Loads the page at url (or again, without one) and waits for the game's
// first frames.
export async function reopen(page, url) {
  if (url)
    await page.goto(url, { waitUntil: 'load' });
  else
    await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await frames(page, 3);
}

// Drags the point at from to to with the mouse, in screen pixels.
export async function drag(page, from, to) {
  const box = await (await page.$('#canvas')).boundingBox();
  const k = box.width / 320;
  const at = (p) => [box.x + (p.x + 0.5) * k, box.y + (p.y + 0.5) * k];
  await page.mouse.move(...at(from));
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.move(...at(to), { steps: 4 });
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
}

// Holds a key for a frame or more, as a player would.
export async function tap(page, key, held = 2) {
  await page.keyboard.down(key);
  await frames(page, held);
  await page.keyboard.up(key);
  await frames(page, 2);
}

// A BMP (24 or 32 bits, as SDL saves them) as 0xRRGGBB values, row by row.
export function readBmp(file) {
  const b = fs.readFileSync(file);
  const offset = b.readUInt32LE(10);
  const w = b.readInt32LE(18);
  const h0 = b.readInt32LE(22);
  const bpp = b.readUInt16LE(28);
  const h = Math.abs(h0);
  const bytes = bpp / 8;
  const stride = Math.ceil((w * bytes) / 4) * 4;
  const px = new Uint32Array(w * h);
  for (let y = 0; y < h; y++) {
    const row = offset + (h0 > 0 ? h - 1 - y : y) * stride;
    for (let x = 0; x < w; x++) {
      const p = row + x * bytes;
      px[y * w + x] = (b[p + 2] << 16) | (b[p + 1] << 8) | b[p];
    }
  }
  return { w, h, px };
}

// Where two screens differ: [{x, y, actual, expected}].
export function differences(actual, expected, w = 320) {
  const out = [];
  for (let i = 0; i < actual.length; i++)
    if (actual[i] !== expected[i])
      out.push({ x: i % w, y: Math.floor(i / w), actual: actual[i], expected: expected[i] });
  return out;
}
