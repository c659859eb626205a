// The page's rand() after srand(s) gives this machine's C library values
// (the GNU C library's, read through Python's ctypes), seed by seed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { serve, launch, open } from './page.mjs';

const seeds = [0, 1, 2, 42, 127773, 2147483647, 2147483648, 4294967295, 1767225600];
const count = 50;

function glibc() {
  const script = `
import ctypes, json
libc = ctypes.CDLL("libc.so.6")
out = {}
for s in ${JSON.stringify(seeds)}:
    libc.srand(ctypes.c_uint(s))
    out[s] = [libc.rand() for _ in range(${count})]
print(json.dumps(out))`;
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', script]).toString());
}

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

test('rand() after srand(seed) equals the GNU C library for a table of seeds', async () => {
  const expected = glibc();
  const { page, errors } = await open(browser, server.url);
  const actual = await page.evaluate((seeds, count) => {
    const out = {};
    for (const s of seeds) {
      Module._srand(s >>> 0);
      out[s] = Array.from({ length: count }, () => Module._rand());
    }
    return out;
  }, seeds, count);
  for (const s of seeds)
    assert.deepEqual(actual[s], expected[s], `seed ${s}`);
  assert.deepEqual(errors, []);
  await page.close();
});
