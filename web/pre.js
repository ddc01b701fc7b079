// The page's side of the game (built into the script before the program):
// what run the page asks for, the trace, the host object, settings kept in
// IndexedDB, sound on the first touch, and the calls the program makes into
// the page (Module.lagoonetta*, see apps/web/web_main.cpp).
//
// A page asks for a scripted run with ?script=URL&seed=N[&start=SCREEN]
// [&seconds=S][&draw=1][&window=WxH] (or by setting
// window.lagoonettaConfig = {script: TEXT, seed, start, seconds, draw,
// window} before the page loads, with scriptPath and files {path: TEXT} for
// the scripts it includes), the options of
// `lagoonetta --headless`; `lagoonetta.finished` then resolves to {code,
// trace}. With draw the frames show on the canvas and each script
// screenshot stops the run until lagoonetta.resume().
(function () {
  'use strict';
  var config = window.lagoonettaConfig || {};
  var query = new URLSearchParams(window.location.search);
  var scriptUrl = query.get('script');
  var scripted = typeof config.script === 'string' || !!config.scriptPath || !!scriptUrl;
  var seed = String(config.seed !== undefined ? config.seed : (query.get('seed') || '1'));
  var draw = !!config.draw || query.get('draw') === '1';
  var seconds = config.seconds !== undefined ? config.seconds : query.get('seconds');
  var start = config.start !== undefined ? config.start : query.get('start');
  var windowSize = config.window !== undefined ? config.window : query.get('window');

  // The default host only logs; a page replaces window.lagoonettaHost with
  // its own (ads, promotion, analytics). call() answers true when handled.
  if (!window.lagoonettaHost) {
    window.lagoonettaHost = {
      logsOnly: true,
      call: function (className, method, signature, args) {
        console.log('[host] ' + className + '.' + method + '(' + args.map(function (a) {
          return JSON.stringify(a);
        }).join(', ') + ')');
        return false;
      },
    };
  }

  // The program's own limit for a script file; what the settings store keeps.
  var kScriptBytes = 1048576;
  var kSavedLimits = { fileBytes: 1048576, totalBytes: 4 * 1048576, entries: 64 };
  // A more-apps picture from an address: a PNG of at most 4 MiB.
  var kMorePictureBytes = 4 * 1048576;
  var morePictures = 0, lastMorePicture = null;

  var traceLines = [];
  // A play run is endless: keep its recent trace only.
  var traceKept = scripted ? Infinity : 20000;
  var finishedResolve;
  var screenshotWaiters = [], screenshotsReady = [];
  var stats = { firstFrameMs: null, firstTitleFrameMs: null, screens: {} };
  var screen = 'start', titleSeen = false, lastFrameAt = null;

  function callback(name, types) {
    return function () {
      var args = Array.prototype.slice.call(arguments);
      var run = function () { Module.ccall('lagoonetta_' + name, null, types, args); };
      // Inside a host call the game is still busy with it: after it returns.
      if (Module.lagoonettaInHostCall) Promise.resolve().then(run); else run();
    };
  }

  // The loader made `lagoonetta.finished` already (a load can fail too).
  var early = window.lagoonetta || {};
  var finished = early.finished || new Promise(function (resolve) { early.resolveFinished = resolve; });
  finishedResolve = early.resolveFinished;
  var api = window.lagoonetta = {
    scripted: scripted,
    finished: finished,
    trace: function () { return traceLines.join('\n') + (traceLines.length ? '\n' : ''); },
    stats: stats,
    // A run that cannot start: the reason on the console, and `finished`
    // resolves with the exit status (as the program's) and the message.
    fail: function (code, message) {
      console.error('lagoonetta: ' + message);
      if (api.over) return;
      api.over = true;
      finishedResolve({ code: code, trace: api.trace(), error: message });
    },
    // The next screenshot a scripted run with draw stops at (its name).
    nextScreenshot: function () {
      if (screenshotsReady.length) return Promise.resolve(screenshotsReady.shift());
      return new Promise(function (resolve) { screenshotWaiters.push(resolve); });
    },
    resume: function () { Module.ccall('lagoonetta_resume', null, [], []); },
    audioState: function () {
      var ctx = audioContext();
      return ctx ? ctx.state : 'none';
    },
    // The host's callbacks into the game.
    host: {
      getMorePath: callback('getMorePath', ['string']),
      isMoreAppShowFromService: callback('isMoreAppShowFromService', ['boolean']),
      isshowFullAdAtLevelScreenFromService: callback('isshowFullAdAtLevelScreenFromService', ['boolean']),
      PauseView: callback('PauseView', []),
      ResumeView: callback('ResumeView', []),
      ScaleMyView: callback('ScaleMyView', ['string']),
      // The more-apps picture from an address: fetched into the game's
      // files, then handed over as getMorePath(path). Resolves to the path;
      // rejects (the game's picture unchanged) with the reason.
      getMoreUrl: function (address) {
        var where = String(address).slice(0, 200);
        return window.lagoonettaFetchLimited(String(address), kMorePictureBytes, 60000).then(function (bytes) {
          var png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
          if (bytes.length < 8 || png.some(function (b, i) { return bytes[i] !== b; })) throw new Error('not a PNG picture');
          var path = '/more/more_app_' + (++morePictures) + '.png';
          FS.mkdirTree('/more');
          FS.writeFile(path, bytes);
          api.host.getMorePath(path);
          // One picture kept: the game has the new one.
          if (lastMorePicture) try { FS.unlink(lastMorePicture); } catch (e) { /* already gone */ }
          lastMorePicture = path;
          return path;
        }).catch(function (e) {
          var message = 'cannot read the more-apps picture ' + where + ': ' + e.message;
          console.warn('lagoonetta: ' + message);
          throw new Error(message);
        });
      },
    },
  };

  Module.lagoonettaTraceLine = function (line) {
    traceLines.push(line);
    if (traceLines.length > traceKept) traceLines.splice(0, traceLines.length - traceKept);
    if (line.indexOf('"ev":"scene"') >= 0) {
      var m = /"name":"([^"]*)"/.exec(line);
      if (m) screen = m[1];
      if (screen === 'MainScreen') titleSeen = true;
    } else if (line.indexOf('"ev":"defaults"') >= 0) {
      persistSoon();
    }
  };
  Module.lagoonettaFrame = function (workMs, drawn) {
    var now = performance.now();
    // The splash held at its end until the rest of the files is in.
    if (!drawn) {
      stats.heldFrames = (stats.heldFrames || 0) + 1;
      return;
    }
    if (stats.firstFrameMs === null) {
      stats.firstFrameMs = now;
      holdAudio();
      (Module.lagoonettaOnFirstFrame || []).forEach(function (f) { f(); });
    }
    if (titleSeen && stats.firstTitleFrameMs === null) stats.firstTitleFrameMs = now;
    var s = stats.screens[screen] || (stats.screens[screen] = { frames: 0, workMs: 0, worstWorkMs: 0, intervalMs: 0 });
    s.frames += 1;
    s.workMs += workMs;
    s.worstWorkMs = Math.max(s.worstWorkMs, workMs);
    if (lastFrameAt !== null) s.intervalMs += now - lastFrameAt;
    lastFrameAt = now;
  };
  Module.lagoonettaScreenshot = function (name) {
    if (screenshotWaiters.length) screenshotWaiters.shift()(name); else screenshotsReady.push(name);
  };
  Module.lagoonettaFinished = function (code) {
    persistNow();
    api.over = true;
    finishedResolve({ code: code, trace: api.trace() });
  };
  Module.lagoonettaOpenUrl = function (url) {
    window.open(url, '_blank', 'noopener');
  };

  // Settings live in IndexedDB behind the file the settings store writes
  // (itself replaced atomically); a sync copies a whole change in one go.
  var persisting = false, persistAgain = false, persistTimer = null;
  function persistNow() {
    if (scripted || !Module.FS) return;
    if (persisting) { persistAgain = true; return; }
    persisting = true;
    FS.syncfs(false, function (err) {
      persisting = false;
      if (err) console.warn('lagoonetta: settings not saved:', err);
      if (persistAgain) { persistAgain = false; persistNow(); }
    });
  }
  function persistSoon() {
    if (persistTimer === null) persistTimer = setTimeout(function () { persistTimer = null; persistNow(); }, 0);
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') persistNow();
  });
  window.addEventListener('pagehide', persistNow);

  // Browsers start sound only after a touch, a click or a key; the page
  // holds it until then everywhere, so every browser sounds alike.
  var touched = false;
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function holdAudio() {
    var ctx = audioContext();
    if (!touched && ctx && ctx.state === 'running') ctx.suspend();
  }
  function unlockAudio() {
    touched = true;
    var ctx = audioContext();
    if (ctx && ctx.state !== 'running') ctx.resume();
  }
  ['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  });

  Module.printErr = function (text) { console.warn(text); };
  // The program's options (read before any run step).
  var scriptPath = config.scriptPath || '/run/visit.script';
  if (scripted) {
    Module.arguments = ['--headless', '--script', scriptPath, '--seed', seed, '--data-dir', '/run/data'];
    if (draw) Module.arguments.push('--screenshot-dir', '/run/shots');
    if (seconds !== null && seconds !== undefined) Module.arguments.push('--seconds', String(seconds));
    if (start) Module.arguments.push('--start', String(start));
    if (windowSize) Module.arguments.push('--window', String(windowSize));
  } else {
    Module.arguments = ['--data-dir', '/persist'];
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (scripted) {
      // The game makes its data folder itself (private, as on a desktop).
      FS.mkdir('/run');
      // Files a script includes, by their paths.
      Object.keys(config.files || {}).forEach(function (file) {
        FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
        FS.writeFile(file, config.files[file]);
      });
      if (typeof config.script === 'string') {
        FS.mkdirTree(scriptPath.slice(0, scriptPath.lastIndexOf('/')));
        FS.writeFile(scriptPath, config.script);
      } else if (scriptUrl) {
        // Fetched as the program reads a script file: at most 1 MiB, and
        // any failure ends the run with exit status 2 and the reason.
        addRunDependency('lagoonetta-script');
        window.lagoonettaFetchLimited(scriptUrl, kScriptBytes, 60000).then(function (bytes) {
          FS.writeFile('/run/visit.script', bytes);
          removeRunDependency('lagoonetta-script');
        }, function (e) {
          api.fail(2, 'cannot read script ' + scriptUrl.slice(0, 200) + ': ' + e.message);
        });
      }
    } else {
      FS.mkdir('/persist');
      FS.mount(IDBFS, {}, '/persist');
      addRunDependency('lagoonetta-settings');
      lagoonettaLoadSaved('/persist', kSavedLimits, function () {
        // A folder anyone may write in is refused for settings.
        FS.chmod('/persist', 448 /* 0700 */);
        removeRunDependency('lagoonetta-settings');
      });
    }
  });
})();
