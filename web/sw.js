// The offline copy: every file of this version in one cache, named by the
// version (a hash of the files, written by the build), so a new version
// fills a cache of its own and the old one goes once it takes over.
'use strict';
var VERSION = '@VERSION@';
var CACHE = 'lagoonetta-' + VERSION;
var FILES = [
@FILES@];

self.addEventListener('install', function (event) {
  // The page put the files it fetched here already; the rest comes fresh
  // from the network, never from the browser's HTTP cache.
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(FILES.map(function (f) {
      return cache.match(f).then(function (hit) {
        return hit || cache.add(new Request(f, { cache: 'reload' }));
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('lagoonetta-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The game's own files from the cache; files.json from the network first
// (it names a newer version when there is one), the cache when offline;
// anything else (a script address, a more-apps picture) from the network.
self.addEventListener('fetch', function (event) {
  var req = event.request;
  if (req.method !== 'GET') return;
  var url = new URL(req.url);
  if (url.origin !== self.location.origin) return;
  var scope = new URL(self.registration.scope);
  var name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (FILES.indexOf(name) < 0) return;
  // The loader asks for a version: another version's files are not ours.
  var wanted = url.searchParams.get('v');
  if (wanted && wanted !== VERSION) return;
  if (name === 'files.json') {
    event.respondWith(fetch(req).catch(function () {
      return caches.open(CACHE).then(function (c) { return c.match(name); });
    }));
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(name).then(function (hit) { return hit || fetch(req); });
  }));
});
