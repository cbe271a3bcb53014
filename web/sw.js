// The browser build's service worker: keeps every file of a published
// version in a cache of its own ("tessel-drop-" + VERSION), checked against
// the version's hashes, and serves the game from it, online or not.
//
// A start (the page's navigation) gets the page of the newest version held
// whole; everything that page asks for afterwards names its version (?v=,
// web/index.html) and comes from that version's cache, so a running game
// never sees the files of another version. A new version (a changed sw.js,
// which the browser looks for at every start) is cached whole in the
// background while the old one plays on, and runs from the next start; the
// caches of older versions go then. Whichever worker is active serves every
// version this way, so a start never waits for a worker to take over.
// Saves are not here: they live in the page's IndexedDB, which no version
// touches.
const VERSION = '@VERSION@';
const FILES = @FILES@;  // name: SHA-256 of the version's file
const PREFIX = 'tessel-drop-';
const COMPLETE = '__complete__';  // written last: when the version was held whole

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of another version (one published meanwhile) fails the install,
// which the browser tries again at a later start.
async function cacheFile(cache, name) {
  const response = await fetch(new Request(name, { cache: 'reload' }));
  if (!response.ok) throw new Error(name + ': ' + response.status);
  const body = await response.clone().arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', body)) !== FILES[name]) throw new Error(name + ' is not of version ' + VERSION);
  await cache.put(name, response);
}

async function install() {
  const cache = await caches.open(PREFIX + VERSION);
  if (await cache.match(COMPLETE)) return;
  try {
    await Promise.all(Object.keys(FILES).map((f) => cacheFile(cache, f)));
    await cache.put(COMPLETE, new Response(String(Date.now())));
  } catch (e) {
    await caches.delete(PREFIX + VERSION);
    throw e;
  }
}

self.addEventListener('install', (event) => event.waitUntil(install()));

// The newest version held whole; the caches of every other version go.
async function startVersion() {
  let best = null, bestTime = -1;
  for (const key of await caches.keys()) {
    if (!key.startsWith(PREFIX)) continue;
    const done = await (await caches.open(key)).match(COMPLETE);
    const time = done ? Number(await done.text()) : -1;
    if (time > bestTime) [best, bestTime] = [key, time];
  }
  if (best) {
    for (const key of await caches.keys()) if (key.startsWith(PREFIX) && key !== best) await caches.delete(key);
  }
  return best;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope).pathname;
  if (!url.pathname.startsWith(scope)) return;
  const name = url.pathname.slice(scope.length) || 'index.html';
  if (request.mode === 'navigate') {
    if (name !== 'index.html') return;
    event.respondWith(startVersion().then((key) => key && caches.open(key).then((c) => c.match('index.html')))
      .then((hit) => hit || fetch(request)));
    return;
  }
  const version = url.searchParams.get('v');
  if (!version) return;  // not one of the game's files (a driver script, say): the network's
  event.respondWith(caches.open(PREFIX + version).then((c) => c.match(name)).then((hit) => {
    // Not held: the page came from the network (no version was held whole
    // at its start), and so do its files.
    return hit || fetch(request);
  }));
});
