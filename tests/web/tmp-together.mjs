import * as page from './page.mjs';
const dists = process.argv.slice(2);
const servers = await Promise.all(dists.map((d) => page.serve(d)));
const browser = await page.launch();
try {
  const together = async (p, n) => p.evaluate((n) => new Promise((resolve) => {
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
      for (let i = 0; i < n; i++) {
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
  }), n);

  const pages = [];
  for (const s of servers) pages.push((await page.open(browser, s.url)).page);
  const profile = async (p, n) => {
    const cdp = await p.createCDPSession();
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 20 });
    await cdp.send('Profiler.start');
    const per = await together(p, n);
    const { profile } = await cdp.send('Profiler.stop');
    const byId = new Map(profile.nodes.map((x) => [x.id, x]));
    const self = new Map(); let total = 0;
    for (const id of profile.samples) { const name = byId.get(id).callFrame.functionName || '(anon)'; self.set(name, (self.get(name) || 0) + 1); total++; }
    console.log('per frame', per.toFixed(4));
    for (const [name, c] of [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 22)) console.log(`${(c * 100 / total).toFixed(1).padStart(5)}%  ${name}`);
  };
  if (process.env.PROFILE) { await profile(pages[0], 5000); if (process.env.PROFILE === 'play') { const p = pages[0]; await page.tap(p, 'ArrowDown'); await page.tap(p, 'ArrowDown'); await page.tap(p, 'Space'); await page.frames(p, 5); await profile(p, 5000); } process.exit(0); }
  for (const scene of ['main menu', '24 points']) {
    if (scene === '24 points')
      for (const p of pages) { await p.bringToFront(); await page.tap(p, 'ArrowDown'); await page.tap(p, 'ArrowDown'); await page.tap(p, 'Space'); await page.frames(p, 5); }
    const r = dists.map(() => []);
    for (let round = 0; round < 5; round++)
      for (let i = 0; i < pages.length; i++) { await pages[i].bringToFront(); r[i].push((await together(pages[i], 3000)).toFixed(4)); }
    dists.forEach((d, i) => console.log(`${d} ${scene}: ${r[i].join(' ')} ms a frame`));
  }
} finally { await browser.close(); await Promise.all(servers.map((s) => s.close())); }
