import * as page from './page.mjs';
const server = await page.serve(process.argv[2]);
const browser = await page.launch();
try {
  const { page: p, errors } = await page.open(browser, server.url);
  await page.frames(p, 10);
  console.log('errors', errors);
  console.log(await p.evaluate(() => document.body.dataset.state));
} catch (e) { console.log('fail', e.message); } finally { await browser.close(); await server.close(); }
