import * as page from './page.mjs';
const server = await page.serve('/tmp/emptypage');
const browser = await page.launch();
try {
  const p = await browser.newPage();
  await p.goto(server.url);
  const cdp = await p.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  for (let r = 0; r < 2; r++) {
    const m0 = await metric(); const f0 = await p.evaluate(() => window.zf);
    await new Promise((r) => setTimeout(r, 10000));
    const m1 = await metric(); const f1 = await p.evaluate(() => window.zf);
    const n = f1 - f0;
    console.log(`empty rAF page: task ${((m1.TaskDuration - m0.TaskDuration) * 1000 / n).toFixed(3)} ms/frame, script ${((m1.ScriptDuration - m0.ScriptDuration) * 1000 / n).toFixed(3)}, ${n} frames`);
  }
} finally { await browser.close(); await server.close(); }
