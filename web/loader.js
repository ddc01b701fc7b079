// The page's loader: the loading screen is plain HTML, painted before any of
// this runs. This checks what the browser can do, fetches every file the
// game needs with one progress bar over all their bytes (files.json lists
// them, written by the build), says clearly what went wrong (which file,
// with a retry), then starts the game, and keeps the page upright.
(function () {
  'use strict';
  var loading = document.getElementById('loading');
  var bar = document.querySelector('#bar');
  var message = document.getElementById('message');
  var retry = document.getElementById('retry');
  var note = document.getElementById('note');
  var restBar = document.getElementById('restbar');

  // What automation waits on exists from the start: a browser that cannot
  // run the game ends it with exit status 1; a file that failed to load
  // waits for a retry, its reason in lagoonetta.loadError.
  var early = window.lagoonetta = { loading: true };
  early.finished = new Promise(function (resolve) { early.resolveFinished = resolve; });

  function say(text, html) {
    if (html) message.innerHTML = text; else message.textContent = text;
  }
  function stop(text, html, fatal) {
    say(text, html);
    bar.hidden = true;
    loading.classList.add('failed');
    early.loadError = message.textContent;
    if (fatal) early.resolveFinished({ code: 1, trace: '', error: message.textContent });
  }
  function progress(done, total) {
    var share = total > 0 ? Math.min(1, done / total) : 0;
    bar.firstElementChild.style.width = (100 * share).toFixed(1) + '%';
    bar.setAttribute('aria-valuenow', String(Math.round(100 * share)));
  }

  if (window.location.protocol === 'file:') {
    var folder = decodeURIComponent(window.location.pathname.replace(/[^/]*$/, ''));
    var esc = function (t) { return t.replace(/[&<>"]/g, function (c) { return '&#' + c.charCodeAt(0) + ';'; }); };
    // Quoted for the shell: a folder's name must not become a command.
    var quoted = "'" + folder.replace(/'/g, "'\\''") + "'";
    return stop('Browsers do not run this game from a file. Serve its folder over HTTP, for example with<br>' +
                '<code>python3 -m http.server -d ' + esc(quoted) + ' -b 127.0.0.1 8000</code><br>' +
                'then open <code>http://127.0.0.1:8000/</code>.', true, true);
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    return stop('This browser cannot run the game: it needs WebAssembly, which every current browser has. ' +
                'Please update it or try another browser.', false, true);
  }
  var probe = document.createElement('canvas');
  var webgl = !!(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));
  window.lagoonettaWebGL = webgl;
  if (!webgl) {
    note.textContent = 'No WebGL in this browser: the game draws in software, which may be slower.';
    note.hidden = false;
    console.warn('lagoonetta: ' + note.textContent);
  }

  // A scripted run (see web/pre.js) needs every file before it starts; a
  // player's run starts with the splash's files and loads the rest while
  // the splash plays (the game holds the splash's last frame until then).
  var config = window.lagoonettaConfig || {};
  var scripted = typeof config.script === 'string' || !!config.scriptPath ||
                 !!new URLSearchParams(window.location.search).get('script');
  var list = null, got = {}, loaded = {}, started = false, running = false, restIn = false;
  function total() { return list.files.reduce(function (n, f) { return n + (f.load ? f.bytes : 0); }, 0); }
  function sum() { return Object.keys(loaded).reduce(function (n, k) { return n + loaded[k]; }, 0); }
  function showProgress() {
    progress(sum(), total());
    restBar.firstElementChild.style.width = bar.firstElementChild.style.width;
  }

  // Fetches the files of one stage not fetched yet.
  function fetchStage(stage) {
    var wanted = list.files.filter(function (f) { return f.load === stage && !got[f.name]; });
    return Promise.all(wanted.map(function (f) {
      loaded[f.name] = 0;
      // The version in the address: an older offline copy never answers it.
      return lagoonettaFetchLimited(f.name + '?v=' + encodeURIComponent(list.version), f.bytes, 0, function (n) {
        loaded[f.name] += n;
        showProgress();
      }).then(function (bytes) {
        got[f.name] = bytes;
      }, function (e) {
        loaded[f.name] = 0;
        throw { file: f.name, error: e };
      });
    }));
  }

  function loadAll() {
    retry.hidden = true;
    bar.hidden = false;
    early.loadError = '';
    loading.classList.remove('failed');
    say('Loading…');
    if (running) loading.hidden = true;
    var listed = list ? Promise.resolve(list) : fetch('files.json', { cache: 'no-cache' }).then(function (r) {
      if (!r.ok) throw { file: 'files.json', error: new Error('the server answered ' + r.status) };
      return r.json();
    }, function () {
      throw { file: 'files.json', error: new Error('the network did not answer') };
    });
    listed.then(function (l) {
      if (!l || !Array.isArray(l.files)) throw { file: 'files.json', error: new Error('not a list of files') };
      list = l;
      window.lagoonettaVersion = l.version;
      return fetchStage('first');
    }).then(function () {
      if (scripted) return fetchStage('rest').then(function () { addRest(); start(); });
      if (!started) start();
      if (!restIn && running) restBar.hidden = false;
      return fetchStage('rest').then(function () { if (running) addRest(); });
    }).catch(function (failure) {
      var file = failure && failure.file ? failure.file : 'a file';
      var why = failure && failure.error ? failure.error.message : String(failure);
      console.error('lagoonetta: cannot load ' + file + ': ' + why);
      loading.hidden = false;
      restBar.hidden = true;
      stop('The game could not load ' + file + ' (' + why + '). Check the connection and try again.');
      retry.hidden = false;
    });
  }
  retry.addEventListener('click', loadAll);

  // The rest of the pack into the game's files (rest.js reads rest.data
  // from here); the splash may end.
  function addRest() {
    if (restIn || !got['rest.js'] || !got['rest.data']) return;
    restIn = true;
    var script = document.createElement('script');
    script.textContent = new TextDecoder().decode(got['rest.js']);
    document.body.appendChild(script);
    Module.lagoonettaHoldSplash = false;
    restBar.hidden = true;
    if (running) keepOffline();
  }

  function start() {
    started = true;
    Module.wasmBinary = got['index.wasm'];
    Module.getPreloadedPackage = function (name) {
      var bytes = got[name.replace(/^.*\//, '')];
      return bytes ? bytes.buffer : null;
    };
    Module.lagoonettaHoldSplash = !scripted && !restIn;
    Module.lagoonettaOnFirstFrame = (Module.lagoonettaOnFirstFrame || []).concat(function () {
      running = true;
      loading.hidden = true;
      if (got['rest.data']) addRest(); else restBar.hidden = !!early.loadError;
    });
    // A scripted run draws no play frames: its canvas shows once it runs.
    Module.postRun = (Module.postRun || []).concat(function () {
      if (window.lagoonetta && window.lagoonetta.scripted) loading.hidden = true;
    });
    Module.onAbort = function (what) {
      loading.hidden = false;
      stop('The game stopped (' + what + '). Reload the page to start again.');
    };
    var script = document.createElement('script');
    script.textContent = new TextDecoder().decode(got['index.js']);
    document.body.appendChild(script);
  }

  // Installed or visited once, the game plays offline (web/sw.js): once the
  // game runs, the files just fetched go into this version's cache (so the
  // service worker need not fetch them again), then the worker is registered.
  function keepOffline() {
    var fetched = got;
    got = {};
    delete Module.wasmBinary;
    if (!('serviceWorker' in navigator) || !window.isSecureContext || !window.caches || !list) return;
    caches.open('lagoonetta-' + list.version).then(function (cache) {
      return Promise.all(Object.keys(fetched).map(function (name) {
        return cache.put(name, new Response(fetched[name], { headers: { 'Content-Length': String(fetched[name].length) } }));
      }));
    }).catch(function () { /* the worker fetches what is missing */ }).then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).catch(function (e) {
      console.warn('lagoonetta: no offline copy (' + e.message + ')');
    });
  }

  loadAll();
})();
