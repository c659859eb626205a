import * as page from './page.mjs';
const server = await page.serve(process.argv[2]);
const browser = await page.launch();
try {
  const p = await browser.newPage();
  p.on('pageerror', (e) => console.log('pageerror', e.stack || e));
  p.on('console', (m) => console.log('console', m.text()));
  await p.goto(server.url, { waitUntil: 'load' });
  await new Promise((r) => setTimeout(r, 3000));
} finally { await browser.close(); await server.close(); }
