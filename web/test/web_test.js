// The web build in the system's Chromium, against the native program:
//   node web_test.js --page DIR --native PROGRAM --repo DIR [--shots DIR]
// Serves DIR on 127.0.0.1, then checks: the splash and the title drawn as
// the native program draws them; a real click on Play and on the first
// thumbnail reaches the bath; no console error; sound starts with the
// first touch; a hidden page goes to the background; settings reach
// IndexedDB; every visit script gives the native trace byte for byte.
// Prints the budgets. Exit status 1 on any failure.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { hostileRoutes, scriptFetchChecks, savedRecordChecks } = require('./hostile_page');
const { loadingChecks, phoneChecks, installChecks, moreAppsChecks, slowNetworkBudgets } = require('./page_checks');
const { watchPage } = require('./page_watch');

function option(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  if (i >= 0 && i + 1 < process.argv.length) return process.argv[i + 1];
  if (fallback === undefined) throw new Error('missing --' + name);
  return fallback;
}
const pageDir = path.resolve(option('page'));
const nativeProgram = path.resolve(option('native'));
const repo = path.resolve(option('repo'));
const shotsDir = option('shots', '');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';

// WEB_TEST_ONLY=play,hostile runs those groups only (while working on them).
const only = (process.env.WEB_TEST_ONLY || '').split(',').filter(Boolean);
const want = (group) => !only.length || only.includes(group);

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

// Design points (origin bottom left) to page pixels at 1024 x 768.
const W = 1024, H = 768;
const at = (x, y) => [x * W / 1024, H - y * H / 768];

// control.failOnce: names answered 404 once; control.hold: name -> a
// promise the answer waits for.
function serve(dir, routes = {}, control = { failOnce: new Set(), hold: {} }) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
                  '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (routes[name]) return routes[name](req, res);
    const base = name.slice(1);
    if (control.failOnce.delete(base)) {
      res.writeHead(404);
      res.end();
      return;
    }
    if (control.hold[base]) {
      const wait = control.hold[base];
      delete control.hold[base];
      wait.then(() => answer(name, res, req));
      return;
    }
    answer(name, res, req);
  });
  // Precompressed copies where the build made them, as a server that
  // serves them would (brotli first).
  function answer(name, res, req) {
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const accepts = String(req.headers['accept-encoding'] || '');
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
    let body = file;
    for (const [enc, ext] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepts.includes(enc) && fs.existsSync(file + ext)) {
        headers['Content-Encoding'] = enc;
        body = file + ext;
        break;
      }
    }
    headers['Content-Length'] = fs.statSync(body).size;
    res.writeHead(200, headers);
    fs.createReadStream(body).pipe(res);
  }
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A native headless run of a script (text, or a file that may include others).
function nativeRun(script, { seed = 1, start = '', shots = '', file = '', window = '' } = {}) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'lagoonetta-web-'));
  const scriptFile = file || path.join(tmp, 'run.script');
  if (!file) fs.writeFileSync(scriptFile, script);
  const args = ['--headless', '--script', scriptFile, '--seed', String(seed), '--trace', '-', '--data-dir',
                path.join(tmp, 'data')];
  if (start) args.push('--start', start);
  if (shots) args.push('--screenshot-dir', shots);
  if (window) args.push('--window', window);
  const out = execFileSync(nativeProgram, args, { maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'ignore'] });
  fs.rmSync(tmp, { recursive: true, force: true });
  return out.toString('utf8');
}

// One page, its console watched.
async function openPage(browser, url, config) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, hasTouch: true });
  const { errors, warnings } = watchPage(page);
  if (config) await page.evaluateOnNewDocument((c) => { window.lagoonettaConfig = c; }, config);
  await page.goto(url);
  return { page, errors, warnings };
}

async function scriptedRun(browser, url, config) {
  const { page, errors } = await openPage(browser, url, config);
  const result = await page.evaluate(() => window.lagoonetta.finished);
  await page.close();
  return { result, errors };
}

function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); ++i) {
    if (x[i] !== y[i]) return `line ${i + 1}:\n  native: ${(x[i] || '<end>').slice(0, 300)}\n  web:    ${(y[i] || '<end>').slice(0, 300)}`;
  }
  return '';
}

// Mean difference per channel (0..255) and the share of pixels off by
// more than 48 in any channel, of two PNGs of the same size, in the page.
async function comparePictures(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = (data) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = reject;
      img.src = 'data:image/png;base64,' + data;
    });
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const [ia, ib] = [await load(a), await load(b)];
    if (ia.width !== ib.width || ia.height !== ib.height) return { sizeA: [ia.width, ia.height], sizeB: [ib.width, ib.height] };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, off = 0, lo = 255, hi = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(pa[i + k] - pb[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++off;
      const lum = pb[i] + pb[i + 1] + pb[i + 2];
      lo = Math.min(lo, lum); hi = Math.max(hi, lum);
    }
    const n = pa.length / 4;
    return { mean: sum / (3 * n), offShare: off / n, webRange: hi - lo };
  }, pngA.toString('base64'), pngB.toString('base64'));
}

async function waitForTrace(page, pattern, timeoutMs) {
  await page.waitForFunction((p) => window.lagoonetta && window.lagoonetta.trace && window.lagoonetta.trace().includes(p), { timeout: timeoutMs, polling: 200 }, pattern);
}

async function main() {
  const sent = {};
  const control = { failOnce: new Set(), hold: {} };
  const server = await serve(pageDir, hostileRoutes(sent), control);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const url = `${origin}/index.html`;
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Generous waits: a loaded machine slows the page, not the game's clock.
  const browser = await puppeteer.launch({ executablePath: browserPath, headless: true, args, protocolTimeout: 900000 });
  const budgets = {};
  try {
    // Sizes of what a player downloads.
    const size = (f) => fs.statSync(path.join(pageDir, f)).size;
    const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length;
    budgets.wasmJsBytes = size('index.wasm') + size('index.js');
    budgets.wasmJsGzipBytes = gz('index.wasm') + gz('index.js');
    budgets.dataBytes = size('index.data') + size('rest.data');
    budgets.htmlBytes = size('index.html');
    check(budgets.wasmJsBytes < 3 * 1024 * 1024, `wasm + JS under 3 MB (${(budgets.wasmJsBytes / 1048576).toFixed(2)} MB)`);

    if (want('play')) await playChecks(browser, url, budgets);
    if (want('hostile')) {
      await savedRecordChecks({ browser, origin, check, openPage });
      await scriptFetchChecks({ browser, origin, sent, check, openPage });
    }
    const shared = { browser, origin, control, pageDir, check, comparePictures, nativeRun, shotsDir, budgets };
    if (want('page')) await loadingChecks(shared);
    if (want('phone')) await phoneChecks(shared);
    if (want('install')) await installChecks(shared);
    if (want('more')) await moreAppsChecks(shared);
    if (want('slow')) await slowNetworkBudgets(shared);
    if (want('pictures')) await pictureChecks(browser, url);
    if (want('traces')) await traceChecks(browser, url);
  } finally {
    await browser.close();
    server.close();
  }
  console.log('budgets:');
  console.log(`  download: wasm ${fmtMB(fs.statSync(path.join(pageDir, 'index.wasm')).size)} + JS ${fmtMB(fs.statSync(path.join(pageDir, 'index.js')).size)}` +
              ` = ${fmtMB(budgets.wasmJsBytes)} (gzip ${fmtMB(budgets.wasmJsGzipBytes)}), data ${fmtMB(budgets.dataBytes)},` +
              ` total ${fmtMB(budgets.wasmJsBytes + budgets.dataBytes + budgets.htmlBytes)}`);
  if (budgets.slow) {
    const b = budgets.slow;
    console.log(`  slow network (1.6 Mbit/s, 150 ms, precompressed): loading screen ${b.loading.toFixed(0)} ms,` +
                ` first splash frame ${(b.splash / 1000).toFixed(1)} s, title ${(b.title / 1000).toFixed(1)} s,` +
                ` ${(b.bytes / 1048576).toFixed(2)} MB sent`);
  }
  if (budgets.screens) {
    console.log(`  first drawn frame (splash): ${budgets.firstFrameMs.toFixed(0)} ms after page load (aim 2000 ms)`);
    console.log(`  first drawn title frame: ${budgets.firstTitleFrameMs.toFixed(0)} ms after page load (the splash holds 8 s of it)`);
    for (const [name, s] of Object.entries(budgets.screens)) {
      console.log(`  ${name}: ${s.frames} frames, ${s.fps.toFixed(1)} fps, frame work mean ${s.meanWorkMs.toFixed(2)} ms, worst ${s.worstWorkMs.toFixed(2)} ms`);
    }
    console.log(`  busiest screen: ${budgets.busiest} (${budgets.screens[budgets.busiest].meanWorkMs.toFixed(2)} ms a frame)`);
  }
  if (failures.length) {
    console.log(`web-test: ${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log('web-test: all checks passed');
}

function fmtMB(n) { return (n / 1048576).toFixed(2) + ' MB'; }

// A player's run: real time, real clicks.
async function playChecks(browser, url, budgets) {
  const { page, errors } = await openPage(browser, url);
  await page.waitForFunction(() => window.lagoonetta && window.lagoonetta.stats && window.lagoonetta.stats.firstFrameMs !== null, { timeout: 120000, polling: 100 });
  const loading = await page.$eval('#loading', (e) => e.hidden);
  check(loading, 'the loading screen goes with the first frame');
  await waitForTrace(page, '"ev":"scene","name":"MainScreen"', 120000);
  await page.waitForFunction(() => window.lagoonetta.stats.firstTitleFrameMs !== null, { timeout: 30000, polling: 100 });
  await new Promise((r) => setTimeout(r, 2500));  // the title's name has dropped in
  if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_title.png') });

  // The page follows the window: stretched, no borders.
  await page.setViewport({ width: 800, height: 450, hasTouch: true });
  await new Promise((r) => setTimeout(r, 300));
  const fit = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, x: r.left, y: r.top, cw: r.width, ch: r.height };
  });
  check(fit.w === 800 && fit.h === 450 && fit.x === 0 && fit.y === 0 && fit.cw === 800 && fit.ch === 450,
        `the canvas fills a resized window (${JSON.stringify(fit)})`);
  if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_title_wide.png') });
  await page.setViewport({ width: W, height: H, hasTouch: true });
  await new Promise((r) => setTimeout(r, 300));

  const beforeTouch = await page.evaluate(() => window.lagoonetta.audioState());
  // The privacy label opens its address in a new tab.
  const tab = new Promise((resolve) => browser.once('targetcreated', (t) => resolve(t.url())));
  await page.mouse.click(...at(226, 738));
  const opened = await Promise.race([tab, new Promise((r) => setTimeout(() => r(''), 20000))]);
  check(opened.startsWith('https://') && opened.includes('privacy'), `the privacy label opens its address in a new tab (${opened || 'none'})`);
  for (const p of await browser.pages()) if (p !== page) await p.close();
  await page.bringToFront();
  await new Promise((r) => setTimeout(r, 200));
  const afterTouch = await page.evaluate(() => window.lagoonetta.audioState());
  check(beforeTouch !== 'running' && afterTouch === 'running', `Web Audio starts with the first touch (${beforeTouch} -> ${afterTouch})`);

  // An embedding page's host takes the calls; the host's callbacks reach
  // the game, one made inside a call after that call.
  await page.evaluate(() => {
    window.hostCalls = [];
    window.lagoonettaHost = {
      call(className, method, signature, args) {
        window.hostCalls.push([className, method, signature, args]);
        if (method !== 'sendScreen') return false;
        window.lagoonetta.host.getMorePath('/from/host.png');
        return true;
      },
    };
    window.lagoonetta.host.getMorePath('/from/page.png');
  });
  const hostMark = await page.evaluate(() => window.lagoonetta.trace().length);

  // Play, then the first thumbnail.
  await page.mouse.click(...at(776.8, 324));
  await waitForTrace(page, '"ev":"scene","name":"LevelSelection"', 60000);
  {
    const lines = (await page.evaluate((m) => window.lagoonetta.trace().slice(m), hostMark)).split('\n');
    const calls = await page.evaluate(() => window.hostCalls);
    const sent = lines.findIndex((l) => l.includes('"method":"sendScreen"') && l.includes('LevelSelection') && l.includes('"found":true'));
    const back = lines.findIndex((l) => l.includes('MoreAppBTNImgPath : /from/host.png'));
    const fromPage = (await page.evaluate(() => window.lagoonetta.trace())).includes('MoreAppBTNImgPath : /from/page.png');
    check(calls.some((c) => c[0] === 'Analytics' && c[1] === 'sendScreen' && String(c[3][0]).endsWith('LevelSelection')) &&
          sent >= 0 && back > sent && fromPage,
          `a page's own host takes the calls and calls back (${calls.length} calls; sendScreen at ${sent}, its callback at ${back})`);
  }
  await new Promise((r) => setTimeout(r, 1800));  // the selection takes touches 1.5 s after it is built
  if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_level_selection.png') });
  await page.mouse.click(...at(512, 384));
  let bath = true;
  try { await waitForTrace(page, '"ev":"scene","name":"BathView"', 60000); } catch (e) { bath = false; }
  check(bath, 'a click on Play and on the first thumbnail reaches the bath');
  await new Promise((r) => setTimeout(r, 3000));
  if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_bath.png') });

  // A finger works as the mouse does: one touch, once (no copy from the
  // mouse events a browser makes of a tap).
  const touchMark = await page.evaluate(() => window.lagoonetta.trace().length);
  await page.touchscreen.tap(...at(622.4, 385));
  await new Promise((r) => setTimeout(r, 500));
  const touches = (await page.evaluate((m) => window.lagoonetta.trace().slice(m), touchMark))
    .split('\n').filter((l) => l.includes('"ev":"touch"'));
  const began = touches.filter((l) => l.includes('"phase":"began"'));
  const ended = touches.filter((l) => l.includes('"phase":"ended"'));
  const near = began.length === 1 && /"x":62[0-4](\.\d+)?,"y":38[3-7]/.test(began[0]);
  check(began.length === 1 && ended.length === 1 && near, `a tap on the screen is one touch at its point (${touches.join(' ')})`);

  // A hidden page is an app in the background, and back.
  const mark = await page.evaluate(() => window.lagoonetta.trace().length);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await new Promise((r) => setTimeout(r, 300));
  await setHidden(false);
  await new Promise((r) => setTimeout(r, 300));
  const after = await page.evaluate((m) => window.lagoonetta.trace().slice(m), mark);
  check(after.includes('"ev":"director","state":"paused"') && after.includes('"ev":"director","state":"resumed"'),
        'a hidden page goes to the background and comes back');

  // Settings reach IndexedDB.
  const stored = await page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/persist');
    open.onerror = () => resolve([]);
    open.onsuccess = () => {
      const db = open.result;
      try {
        const req = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
        req.onsuccess = () => resolve(req.result.map(String));
        req.onerror = () => resolve([]);
      } catch (e) { resolve([]); }
    };
  }));
  check(stored.some((k) => k.endsWith('/settings.xml')), `settings are kept in IndexedDB (${stored.join(', ')})`);

  // Music and voices go through the mixer: every file decodes and plays.
  const playTrace = await page.evaluate(() => window.lagoonetta.trace());
  const sounds = (playTrace.match(/"ev":"(music|effect)"/g) || []).length;
  const soundErrors = playTrace.split('\n').filter((l) => l.includes('"text":"sound'));
  check(sounds > 0 && soundErrors.length === 0,
        `music and effects play through the mixer (${sounds} started` + (soundErrors.length ? '; ' + soundErrors.slice(0, 3).join(' ') : '') + ')');

  const stats = await page.evaluate(() => window.lagoonetta.stats);
  budgets.firstFrameMs = stats.firstFrameMs;
  budgets.firstTitleFrameMs = stats.firstTitleFrameMs;
  budgets.screens = {};
  let busiest = null;
  for (const [name, s] of Object.entries(stats.screens)) {
    if (s.frames < 30) continue;
    const v = { frames: s.frames, meanWorkMs: s.workMs / s.frames, worstWorkMs: s.worstWorkMs,
                fps: 1000 * (s.frames - 1) / Math.max(s.intervalMs, 1) };
    budgets.screens[name] = v;
    if (!busiest || v.meanWorkMs > budgets.screens[busiest].meanWorkMs) busiest = name;
  }
  budgets.busiest = busiest;
  check(errors.length === 0, 'no console error while playing' + (errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''));
  await page.close();
}

// The splash and the title as the native program draws them.
async function pictureChecks(browser, url) {
  const script = 'wait 2\nscreenshot splash\nwait 9\nscreenshot title\n';
  const nativeDir = fs.mkdtempSync(path.join(os.tmpdir(), 'lagoonetta-shots-'));
  nativeRun(script, { shots: nativeDir });
  const { page, errors } = await openPage(browser, url, { script, seed: 1, draw: true });
  await page.waitForFunction(() => window.lagoonetta && window.lagoonetta.nextScreenshot, { timeout: 120000 });
  for (const name of ['splash', 'title']) {
    const got = await page.evaluate(() => window.lagoonetta.nextScreenshot());
    const web = await page.screenshot({ type: 'png' });
    await page.evaluate(() => window.lagoonetta.resume());
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, `web_${name}_frame.png`), web);
    const native = fs.readFileSync(path.join(nativeDir, name + '.png'));
    const cmp = await comparePictures(page, native, web);
    check(got === name && cmp.webRange > 60, `the ${name} is drawn (picture not blank: brightness range ${cmp.webRange})`);
    check(cmp.mean !== undefined && cmp.mean < 12 && cmp.offShare < 0.05,
          `the ${name} matches the native picture of the same frame (mean difference ${cmp.mean && cmp.mean.toFixed(2)}/255,` +
          ` ${cmp.offShare !== undefined ? (100 * cmp.offShare).toFixed(2) : '?'} % of pixels off)`);
  }
  const done = await page.evaluate(() => window.lagoonetta.finished);
  check(done.code === 0 && errors.length === 0, 'the drawn scripted run ends cleanly' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await page.close();
  fs.rmSync(nativeDir, { recursive: true, force: true });
}

// Same script, same seed, same trace.
async function traceChecks(browser, url) {
  const starts = { bath: 'BathView', pool: 'Pool_View', spa: 'Princess_Phase3', party: 'DanceParty' };
  const runs = [{ name: 'tour', file: path.join(repo, 'apps/scripts/tour.script'), start: '', seed: 1 }];
  const walk = (d, suffix) => fs.readdirSync(d, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(path.join(d, e.name), suffix) : (e.name.endsWith(suffix) ? [path.join(d, e.name)] : []));
  // Every script, where the page can include it from: same paths under /run/repo.
  const inPage = (f) => '/run/repo/' + path.relative(repo, f);
  const files = {};
  for (const f of [...walk(path.join(repo, 'apps'), '.script'), ...walk(path.join(repo, 'tests'), '.script')])
    files[inPage(f)] = fs.readFileSync(f, 'utf8');
  for (const file of walk(path.join(repo, 'tests'), '_visit.script').sort()) {
    const activity = path.basename(file).replace('_visit.script', '');
    runs.push({ name: activity, file, start: starts[activity] || '', seed: 1 });
    runs.push({ name: activity + ' (seed 7)', file, start: starts[activity] || '', seed: 7 });
  }
  // Text measured as on the desktop: every screen's dump, and each
  // activity's settings panel with the exit popup it opens.
  for (const screen of ['SplashScreen', 'MainScreen', 'LevelSelection'])
    runs.push({ name: `${screen} dumped`, text: 'wait 3\ndump\n', start: screen, seed: 1 });
  for (const activity of Object.values(starts))
    runs.push({ name: `${activity} dumped, then its panel's exit popup`, text: 'wait 3\ndump\ntap 70 698\nwait 1.5\ndump\n',
                start: activity, seed: 1, popup: true });
  for (const run of runs) {
    const native = run.text ? nativeRun(run.text, { seed: run.seed, start: run.start })
                            : nativeRun('', { file: run.file, seed: run.seed, start: run.start });
    if (run.popup) check(native.split('\n').filter((l) => l.includes('"ev":"dump"')).pop().includes('"Yes"'),
                         `${run.name}: the native dump holds the popup`);
    const t0 = Date.now();
    const config = run.text ? { script: run.text, seed: run.seed, start: run.start }
                            : { scriptPath: inPage(run.file), files, seed: run.seed, start: run.start || undefined };
    const { result, errors } = await scriptedRun(browser, url, config);
    const ms = Date.now() - t0;
    const lines = native.split('\n').length - 1;
    const same = result.code === 0 && result.trace === native;
    check(same && errors.length === 0,
          `${run.name}: the web trace equals the native one (${lines} lines, ${ms} ms in the page)` +
          (same ? '' : '\n' + firstDifference(native, result.trace)) + (errors.length ? '\n  console: ' + errors.join(' | ') : ''));
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
