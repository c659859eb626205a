// Zarnel offline: the files of one build of the page, kept in a cache named
// after their contents, so that after one visit the page loads and plays
// without the network, and a new build (a new worker, a new cache) replaces
// them on the next visit. `make web` writes in the name and the files.
const CACHE = '@CACHE@';
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  // Checked with the server rather than taken from the browser's cache,
  // which may still hold the last build's files.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zarnel-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page itself whatever its query (?seed=N), the other files by name, all
// from the cache; anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  const page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? 'index.html' : request, { ignoreSearch: page }))
    .then((cached) => cached || fetch(request)));
});
