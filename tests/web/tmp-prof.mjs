import * as page from './page.mjs';
const server = await page.serve(process.argv[2]);
const browser = await page.launch();
try {
  const { page: p } = await page.open(browser, server.url);
  if (process.argv[3] === 'play') { await page.tap(p, 'ArrowDown'); await page.tap(p, 'ArrowDown'); await page.tap(p, 'Space'); await page.frames(p, 5); }
  const cdp = await p.createCDPSession();
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 50 });
  await cdp.send('Profiler.start');
  await new Promise((r) => setTimeout(r, 8000));
  const { profile } = await cdp.send('Profiler.stop');
  const self = new Map(); const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const counts = new Map();
  for (const s of profile.samples) counts.set(s, (counts.get(s) || 0) + 1);
  let total = 0;
  for (const [id, c] of counts) { const n = byId.get(id); const name = n.callFrame.functionName || '(anon)'; self.set(name, (self.get(name) || 0) + c); total += c; }
  const rows = [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25);
  for (const [name, c] of rows) console.log(`${(c * 100 / total).toFixed(1).padStart(5)}% ${(c * 0.05 * 1000 / 8000 / 60).toFixed(4)} ms/frame-ish  ${name}`);
} finally { await browser.close(); await server.close(); }
