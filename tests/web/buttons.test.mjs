// The page's buttons act only where the game has a use for them, as the game
// tells the page its screen: Pause, Undo, Redo, Info, Solve and the zoom's +
// and - in play, More
// on the main menu, none on the pause and solved screens. A disabled button
// looks disabled and is disabled for a screen reader. More presses SELECT.
// The deal of 2026-01-01 00:00:40 is already untangled: A on "6 Points",
// then A pressed and let go on the selected point, shows "Well Done!".
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames, tap } from './page.mjs';
import { shown } from './screens.mjs';

const SOLVED = 1767225640;
const WARNING = 0xd8432e; // the info display's crossing edges
const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const ids = ['pause', 'undo', 'redo', 'info', 'solve', 'zoom-in', 'zoom-out', 'more'];

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// Each button's state as the page and a screen reader have it, and whether
// it looks dimmed.
async function states(page) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const nodes = [];
  const walk = (n) => { nodes.push(n); (n.children || []).forEach(walk); };
  walk(tree);
  const dom = await page.evaluate((ids) => ids.map((id) => {
    const b = document.getElementById(id);
    return { id, name: b.getAttribute('aria-label') || b.textContent, disabled: b.disabled,
             opacity: Number(getComputedStyle(b).opacity) };
  }), ids);
  return dom.map((b) => {
    const node = nodes.find((n) => n.role === 'button' && n.name === b.name);
    assert.ok(node, `${b.name} is in the accessibility tree`);
    return { ...b, readerDisabled: node.disabled === true };
  });
}

const screens = [
  // [the screen, the keys that reach it from the main menu, the buttons that act there]
  ['main', [], ['more']],
  ['none', ['Space'], ['pause', 'undo', 'redo', 'info', 'solve', 'zoom-in', 'zoom-out']],
  ['pause', ['Space', 'Escape'], []],
  ['solved', ['Space', 'Space'], []],
];

for (const [name, keys, acting] of screens) {
  test(`on the ${name === 'none' ? 'play' : name} screen: ${acting.join(', ') || 'none'} of the buttons`, async () => {
    const { page, errors } = await open(browser, server.url, { second: SOLVED, viewport: phone });
    for (const key of keys)
      await tap(page, key);
    assert.equal(shown(await screen(page)).screen, name);
    for (const b of await states(page)) {
      const acts = acting.includes(b.id);
      assert.equal(b.disabled, !acts, `${b.name} ${acts ? 'acts' : 'does not act'}`);
      assert.equal(b.readerDisabled, !acts, `${b.name} for a screen reader`);
      assert.equal(b.opacity < 0.7, !acts, `${b.name} ${acts ? 'looks enabled' : 'looks disabled'}`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('More presses SELECT, as Tab does', async () => {
  const { page, errors } = await open(browser, server.url, { second: 1767225600 });
  await tap(page, 'Space');
  // In play SELECT shows the info display, where More would be disabled:
  // enabled here to see what it presses.
  await page.evaluate(() => { document.getElementById('more').disabled = false; });
  await page.click('#more');
  await frames(page, 4);
  assert.ok((await screen(page)).some((p) => p === WARNING), 'the info display is shown');
  assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('canvas')));
  assert.deepEqual(errors, []);
  await page.close();
});

// The More screen opens with SELECT on the main menu: from the page's More
// button, and from Tab, as the keyboard's SELECT.
test('More on the main menu opens the More screen, from the button and from Tab', async () => {
  const { page, errors } = await open(browser, server.url);
  const menu = await screen(page);
  await page.click('#more');
  await page.waitForFunction(() => document.body.dataset.screen === 'menu');
  await frames(page, 2);
  const more = await screen(page);
  assert.ok(more.some((p, i) => p !== menu[i]), 'another screen');
  assert.equal(await page.evaluate(() => document.getElementById('more').disabled), true,
               'More acts on the main menu only');
  // B (Backspace) goes back to the main menu as it was; Tab opens More again.
  await tap(page, 'Backspace');
  await page.waitForFunction(() => document.body.dataset.screen === 'main');
  await frames(page, 2);
  assert.deepEqual(await screen(page), menu, 'the main menu as it was');
  await tap(page, 'Tab');
  await page.waitForFunction(() => document.body.dataset.screen === 'menu');
  await frames(page, 2);
  assert.deepEqual(await screen(page), more, 'the same More screen');
  assert.deepEqual(errors, []);
  await page.close();
});
