// The browser side of the platform layer (emscripten --pre-js), run before
// the game's main():
// - one tab at a time: a Web Lock held while the page lives; a second tab
//   shows the page's "already open" message and never starts the game;
// - the data folder /data is IndexedDB (IDBFS), loaded before main; storage
//   that cannot be opened leaves the game to say once that nothing is saved;
// - command line from the page's address: ?script=NAME (a driver script served
//   beside the page), ?seed=N, ?clock=YYYY-MM-DD HH:MM:SS;
// - the browser's back (history) is the back key, without leaving the page;
// - the page hidden is the application's pause; the store is copied to
//   IndexedDB after each frame that wrote it and when the page is hidden;
// - sound starts at the first touch, click or key (browsers allow no sound
//   before a gesture).
// The page (web/index.html) may set Module.tdPage hooks: refused(), started().
var tdWeb = Module['tdWeb'] = {
  dataDir: '/data',
  storageError: null,  // why the browser's storage cannot keep the game's data
  syncing: false,
  pendingSync: false,
  syncs: 0,            // copies to IndexedDB finished
  driverLines: [],     // what the test driver printed, one JSON value a line
};

(function commandLine() {
  var q = new URLSearchParams(location.search);
  var args = ['--data-dir', tdWeb.dataDir, '--assets', '/assets'];
  if (q.get('script')) args.push('--script', '/driver/script.txt');
  if (q.get('seed')) args.push('--seed', q.get('seed'));
  if (q.get('clock')) args.push('--clock', q.get('clock'));
  Module['arguments'] = args;
  tdWeb.scriptName = q.get('script');
})();

// What the game prints on standard output are the driver's JSON lines.
Module['print'] = function (line) {
  tdWeb.driverLines.push(line);
  console.log(line);
};
Module['printErr'] = function (line) { console.warn(line); };

tdWeb.holdTabLock = function () {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise(function (resolve) {
    navigator.locks.request('tessel-drop', { ifAvailable: true }, function (lock) {
      resolve(!!lock);
      // Held until the page goes away.
      if (lock) return new Promise(function () {});
    }).catch(function () { resolve(true); });
  });
};

tdWeb.loadStorage = function () {
  return new Promise(function (resolve) {
    FS.mkdir(tdWeb.dataDir);
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      tdWeb.storageError = 'the browser has no IndexedDB';
      return resolve();
    }
    try {
      FS.mount(IDBFS, {}, tdWeb.dataDir);
    } catch (e) {
      tdWeb.storageError = String(e);
      return resolve();
    }
    FS.syncfs(true, function (err) {
      if (err) tdWeb.storageError = 'IndexedDB cannot be opened: ' + (err.message || err);
      resolve();
    });
  });
};

// ?script=- : the commands come from the page alone (tdWeb.queueLines).
tdWeb.loadScript = function () {
  if (!tdWeb.scriptName) return Promise.resolve();
  FS.mkdir('/driver');
  if (tdWeb.scriptName === '-') {
    FS.writeFile('/driver/script.txt', '');
    return Promise.resolve();
  }
  return fetch(tdWeb.scriptName, { cache: 'no-store' }).then(function (r) {
    if (!r.ok) throw new Error('cannot fetch the script ' + tdWeb.scriptName + ': ' + r.status);
    return r.text();
  }).then(function (text) {
    FS.writeFile('/driver/script.txt', text);
  });
};

// One copy at a time; a copy asked for during one follows it.
tdWeb.sync = function () {
  if (tdWeb.storageError) return;
  if (tdWeb.syncing) {
    tdWeb.pendingSync = true;
    return;
  }
  tdWeb.syncing = true;
  FS.syncfs(false, function (err) {
    tdWeb.syncing = false;
    tdWeb.syncs++;
    if (err && !tdWeb.storageError) {
      tdWeb.storageError = 'IndexedDB refused a copy: ' + (err.message || err);
      Module['ccall']('td_web_storage_lost', null, ['string'], [tdWeb.storageError]);
      return;
    }
    if (tdWeb.pendingSync) {
      tdWeb.pendingSync = false;
      tdWeb.sync();
    }
  });
};

// Links: a web page in a new tab, a mail link to the browser's mail handler
// (through a link element, so the game's page stays).
tdWeb.openUrl = function (url) {
  if (/^mailto:/i.test(url)) {
    var a = document.createElement('a');
    a.href = url;
    document.body.appendChild(a);
    a.click();
    a.remove();
  } else {
    window.open(url, '_blank', 'noopener');
  }
};

// Sharing: the browser's share sheet where it has one, else the game's link
// copied (the game says so with a toast). A share the player cancelled gets
// no answer, as on the phone.
tdWeb.share = function () {
  var url = location.origin + location.pathname;
  var answer = function (method) { Module['ccall']('td_web_share_answer', null, ['string'], [method]); };
  if (navigator.share) {
    navigator.share({ title: document.title, url: url }).then(function () { answer('OnShareSuccess'); },
                                                              function () {});
    return;
  }
  var copied = navigator.clipboard ? navigator.clipboard.writeText(url) : Promise.reject();
  copied.catch(function () {
    var t = document.createElement('textarea');
    t.value = url;
    document.body.appendChild(t);
    t.select();
    var ok = document.execCommand('copy');
    t.remove();
    if (!ok) throw new Error('no clipboard');
  }).then(function () { answer('OnShareCopied'); }, function () {});
};

// The page's test driver: more lines for it, and whether it ran them all.
tdWeb.queueLines = function (text) { Module['ccall']('td_web_command', null, ['string'], [text]); };
tdWeb.driverIdle = function () { return Module['_td_web_driver_idle']() !== 0; };

tdWeb.listen = function () {
  // The back key: an entry of the page's own in history, put back each time
  // the browser's back takes it.
  history.pushState({ tesselDrop: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ tesselDrop: true }, '');
    Module['_td_web_back']();
  });
  document.addEventListener('visibilitychange', function () {
    Module['_td_web_visibility'](document.visibilityState === 'hidden' ? 1 : 0);
  });
  window.addEventListener('pagehide', function () { Module['_td_web_visibility'](1); });
  // Each gesture tries until the sound runs: the first touch may come
  // before SDL made its audio context.
  var resumeAudio = function () {
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });
};

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  // Files packed once under another name (tools/web/pack_assets.py).
  var links = Module['tdAssetLinks'] || {};
  Object.keys(links).forEach(function (path) {
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.symlink(links[path], path);
  });
  addRunDependency('td-start');
  tdWeb.holdTabLock().then(function (mine) {
    if (!mine) {
      if (Module.tdPage && Module.tdPage.refused) Module.tdPage.refused();
      return;  // the game never starts in this tab
    }
    // Saves are kept under storage pressure where the browser agrees; nothing changes where it does not.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    return tdWeb.loadStorage().then(tdWeb.loadScript).then(function () {
      tdWeb.listen();
      removeRunDependency('td-start');
    });
  }).catch(function (e) {
    console.error(e);
    if (Module.tdPage && Module.tdPage.failed) Module.tdPage.failed(String(e));
  });
}]);
