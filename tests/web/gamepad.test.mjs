// A gamepad in the browser's standard layout, simulated behind
// navigator.getGamepads: the d-pad, the stick and the face buttons.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, screen, frames } from './page.mjs';
import { shown } from './screens.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('d-pad, stick, A and START of a standard gamepad', async () => {
  const { page, errors } = await open(browser, server.url, { gamepad: true });
  const press = async (i) => {
    await page.evaluate((i) => window.testPad.press(i, true), i);
    await frames(page, 2);
    await page.evaluate((i) => window.testPad.press(i, false), i);
    await frames(page, 2);
  };
  const state = async () => shown(await screen(page));
  await press(13); // d-pad down
  assert.deepEqual(await state(), { screen: 'main', selected: 1 });
  await page.evaluate(() => window.testPad.axis(1, 1));
  await frames(page, 2);
  await page.evaluate(() => window.testPad.axis(1, 0));
  await frames(page, 2);
  assert.deepEqual(await state(), { screen: 'main', selected: 2 }, 'the stick pushed down');
  await press(12); // d-pad up
  await press(12);
  assert.deepEqual(await state(), { screen: 'main', selected: 0 });
  await press(7); // right trigger: not a console button
  assert.deepEqual(await state(), { screen: 'main', selected: 0 });
  await press(0); // A
  assert.equal((await state()).screen, 'none');
  await press(9); // START
  assert.deepEqual(await state(), { screen: 'pause', selected: 0 });
  assert.deepEqual(errors, []);
  await page.close();
});

// The browser tells of a gamepad once it is used on the page; before that
// the page does not read the gamepads every frame.
test('the gamepads are read only once the browser has told of one', async () => {
  const { page, errors } = await open(browser, server.url);
  await page.evaluate(() => {
    window.reads = 0;
    const read = navigator.getGamepads.bind(navigator);
    navigator.getGamepads = () => { window.reads++; return read(); };
  });
  await frames(page, 10);
  assert.equal(await page.evaluate(() => window.reads), 0);
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  await frames(page, 10);
  assert.ok(await page.evaluate(() => window.reads) >= 9, 'read every frame once told');
  assert.deepEqual(errors, []);
  await page.close();
});
