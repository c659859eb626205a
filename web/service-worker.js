// Zarnel offline: the files of one build of the page, kept in a cache named
// after their contents, so that after one visit the page loads and plays
// without the network, and a new build (a new worker, a new cache) replaces
// them on the next visit. `make web` writes in the name and each file's
// digest: only those very bytes are kept.
const CACHE = '@CACHE@';
const FILES = new Map(Object.entries(@FILES@));
// What the page needs to start, kept at install. The rest (the manifest and
// the icons) is kept when the browser asks for it, or at install when the
// browser already holds it.
const START = ['index.html', 'zarnel.js', 'zarnel.wasm'];
const scope = new URL(self.registration.scope);

// The shipped file an address stands for, or null: the page at its own
// address whatever its query (?seed=N), the other files by name alone.
function shipped(address) {
  const url = new URL(address);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return null;
  const name = url.pathname.slice(scope.pathname.length);
  if (name === '' || name === 'index.html')
    return 'index.html';
  return url.search === '' && FILES.has(name) ? name : null;
}

// This build's bytes of a file from the browser's HTTP cache, where the page
// has just put them: no second download. Rejects when it does not hold them.
function fromHttpCache(address, name) {
  return fetch(address, { cache: 'only-if-cached', mode: 'same-origin', integrity: FILES.get(name) });
}

// This build's bytes of a file from the server (a 304 where the server can).
function fromServer(name) {
  return fetch(new URL(name, scope), { cache: 'no-cache', integrity: FILES.get(name) });
}

// The first of the tries (functions giving a response) that gives one.
function first(tries) {
  return tries.reduce((p, t) => p.catch(t), Promise.reject(new Error('none')));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page under whatever address it was opened with.
    const windows = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    const pages = windows.map((w) => w.url.replace(/#.*/, '')).filter((u) => shipped(u) === 'index.html');
    const keep = (name, response) => cache.put(name, response);
    await Promise.all([...FILES.keys()].map((name) => {
      const addresses = name === 'index.html' ? [...pages, new URL(name, scope).href] : [new URL(name, scope).href];
      const tries = addresses.map((a) => () => fromHttpCache(a, name));
      if (START.includes(name))
        tries.push(() => fromServer(name));
      return first(tries).then((r) => keep(name, r), (e) => {
        if (START.includes(name))
          throw e;
      });
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zarnel-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The shipped files from the cache; a shipped file not kept yet from the
// server, and kept when it is this build's. Every other request is left to
// the network, status and all: a missing page stays a 404.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const name = request.method === 'GET' ? shipped(request.url) : null;
  if (!name)
    return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(name);
    if (kept)
      return kept;
    try {
      const response = await fetch(new URL(name, scope), { integrity: FILES.get(name) });
      await cache.put(name, response.clone());
      return response;
    } catch (e) {
      return fetch(request);
    }
  }));
});
