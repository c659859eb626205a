import * as page from './page.mjs';
const dists = process.argv.slice(2);
const servers = await Promise.all(dists.map((d) => page.serve(d)));
const browser = await page.launch();
const mainThread = async (p, frames) => {
  const cdp = await p.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await p.evaluate(() => { window.zf = 0; Module.postMainLoop = () => { window.zf++; }; });
  await page.frames(p, 10);
  const m0 = await metric();
  const f0 = await p.evaluate(() => window.zf);
  const t0 = Date.now();
  await p.evaluate((n) => new Promise((resolve) => { const end = window.zf + n; const prev = Module.postMainLoop;
    Module.postMainLoop = () => { window.zf++; if (window.zf >= end) { Module.postMainLoop = prev; resolve(); } }; }), frames);
  const m1 = await metric();
  const f1 = await p.evaluate(() => window.zf);
  await cdp.detach();
  const n = f1 - f0;
  return { task: (m1.TaskDuration - m0.TaskDuration) * 1000 / n, script: (m1.ScriptDuration - m0.ScriptDuration) * 1000 / n, n, fps: n / ((Date.now() - t0) / 1000) };
};
try {
  const pages = [];
  for (const s of servers) pages.push((await page.open(browser, s.url)).page);
  for (const scene of ['main menu', '24 points']) {
    if (scene === '24 points')
      for (const p of pages) { await p.bringToFront(); await page.tap(p, 'ArrowDown'); await page.tap(p, 'ArrowDown'); await page.tap(p, 'Space'); await page.frames(p, 5); }
    for (let round = 0; round < 2; round++)
      for (let i = 0; i < pages.length; i++) {
        await pages[i].bringToFront();
        const r = await mainThread(pages[i], 1000);
        console.log(`${dists[i]} ${scene}: task ${r.task.toFixed(3)} ms/frame, script ${r.script.toFixed(3)}, ${r.n} frames at ${r.fps.toFixed(1)} fps`);
      }
  }
} finally { await browser.close(); await Promise.all(servers.map((s) => s.close())); }
