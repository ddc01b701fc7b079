// The page as a new player meets it: the loading screen and what it says
// when something is wrong, phones (sharp, upright, touch), installing and
// playing offline. Each check opens its own browser context (no service
// worker, cache or storage from another).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { watchPage } = require('./page_watch');

const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PORTRAIT = { ...PHONE, width: 390, height: 844 };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function freshPage(browser, { viewport = { width: 1024, height: 768, hasTouch: true }, before, shared = false } = {}) {
  // Installing needs a profile that is not incognito: the browser's own.
  const context = shared ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const { errors, warnings } = watchPage(page);
  if (before) await page.evaluateOnNewDocument(before);
  return { context, page, errors, warnings };
}

const firstFrame = (page, timeout = 120000) =>
  page.waitForFunction(() => window.lagoonetta && window.lagoonetta.stats && window.lagoonetta.stats.firstFrameMs !== null,
                       { timeout, polling: 100 });
const traceHas = (page, text, timeout = 60000) =>
  page.waitForFunction((t) => window.lagoonetta.trace().includes(t), { timeout, polling: 100 }, text);
// The game's clock, from the trace's last line: software WebGL at a phone's
// pixels draws few frames a second, and the game's time goes with them.
const gameTime = (page) => page.evaluate(() => {
  const t = window.lagoonetta.trace();
  const m = /"t":([0-9.]+)[^\n]*\n?$/.exec(t);
  return m ? Number(m[1]) : 0;
});
async function waitGameSeconds(page, seconds, timeout = 120000) {
  const until = (await gameTime(page)) + seconds;
  const end = Date.now() + timeout;
  while ((await gameTime(page)) < until && Date.now() < end) await sleep(100);
}
const said = (page) => page.$eval('#message', (e) => e.textContent);

async function loadingChecks({ browser, origin, control, pageDir, check, comparePictures, shotsDir }) {
  const url = `${origin}/index.html`;
  {
    // The loading screen is there before any WebAssembly arrives.
    let release;
    control.hold['index.wasm'] = new Promise((r) => { release = r; });
    const { context, page, errors } = await freshPage(browser);
    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => {
      const img = document.querySelector('#loading img');
      return img && img.complete && img.naturalWidth > 0 && !document.getElementById('loading').hidden;
    }, { timeout: 10000, polling: 20 });
    const paintedMs = Date.now() - t0;
    await page.waitForFunction(() => parseFloat(document.querySelector('#bar div').style.width) > 1, { timeout: 30000, polling: 50 });
    const screen = await page.evaluate(() => ({
      name: document.querySelector('#loading h1').textContent,
      bar: parseFloat(document.querySelector('#bar div').style.width),
      game: typeof window.Module.calledRun,
    }));
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_loading.png') });
    check(paintedMs < 1000 && screen.name === 'Lagoonetta' && screen.bar > 1 && screen.bar < 100,
          `the loading screen shows name, icon and one bar before the WebAssembly is in (${paintedMs} ms; bar at ${screen.bar.toFixed(0)} %)`);
    release();
    await firstFrame(page);
    check(await page.$eval('#loading', (e) => e.hidden) && errors.length === 0, 'the loading screen goes with the first frame');
    await context.close();
  }
  {
    // A file that fails names itself and offers a retry that works.
    control.failOnce.add('index.data');
    const { context, page } = await freshPage(browser);
    await page.goto(url);
    await page.waitForSelector('#retry:not([hidden])', { timeout: 60000 });
    const text = await said(page);
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_load_failed.png') });
    await page.click('#retry');
    let started = true;
    try { await firstFrame(page); } catch (e) { started = false; }
    check(text.includes('index.data') && text.includes('404') && started,
          `a file that fails to load is named with a retry that works ("${text}")`);
    await context.close();
  }
  {
    const { context, page } = await freshPage(browser);
    await page.goto('file://' + path.join(pageDir, 'index.html'));
    const result = await page.evaluate(() => window.lagoonetta.finished);
    const text = await said(page);
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_file_address.png') });
    // The folder quoted for the shell, so the line can be pasted as it is.
    check(result.code === 1 && text.includes(`python3 -m http.server -d '${pageDir}/'`) && text.includes('http://127.0.0.1:8000/'),
          `a file:// address says how to serve the folder ("${text}")`);
    await context.close();
  }
  {
    const { context, page } = await freshPage(browser, { before: () => { delete window.WebAssembly; } });
    await page.goto(url);
    const result = await page.evaluate(() => window.lagoonetta.finished);
    const text = await said(page);
    check(result.code === 1 && text.includes('WebAssembly'), `a browser without WebAssembly is told so ("${text.slice(0, 80)}...")`);
    await context.close();
  }
  {
    // Without WebGL the game draws in software.
    const { context, page, errors } = await freshPage(browser, {
      before: () => {
        const get = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/i.test(kind) ? null : get.call(this, kind, ...rest);
        };
      },
    });
    await page.goto(url);
    let drawn = true;
    try {
      await firstFrame(page);
      await traceHas(page, '"ev":"scene","name":"MainScreen"', 60000);
      await sleep(2500);
    } catch (e) { drawn = false; }
    const note = await page.$eval('#note', (e) => (e.hidden ? '' : e.textContent));
    const shot = await page.screenshot({ type: 'png' });
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web_no_webgl.png'), shot);
    const range = (await comparePictures(page, shot, shot)).webRange;
    check(drawn && note.includes('software') && range > 60 && errors.length === 0,
          `without WebGL the title is drawn in software and the page says so (brightness range ${range}; "${note}")` +
          (errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''));
    await context.close();
  }
}

// Edge energy (the mean squared brightness step between neighbours) of
// two pictures of one size and of the first drawn at a third of its size
// and scaled back up, as the page drew before it used the pixel ratio.
async function edgeEnergy(page, pngNative, pngWeb) {
  return page.evaluate(async (a, b) => {
    const load = (data) => new Promise((resolve, reject) => {
      const i = new Image();
      i.onload = () => resolve(i);
      i.onerror = reject;
      i.src = 'data:image/png;base64,' + data;
    });
    const [na, wb] = [await load(a), await load(b)];
    const w = na.width, h = na.height;
    const c = document.createElement('canvas');
    c.width = w; c.height = h;
    const g = c.getContext('2d');
    const energy = () => {
      const p = g.getImageData(0, 0, w, h).data;
      let sum = 0;
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x + 1 < w; ++x) {
          const i = 4 * (y * w + x);
          // Squared: a blur spreads an edge's step over pixels, keeping its sum.
          const d = (p[i] + p[i + 1] + p[i + 2] - p[i + 4] - p[i + 5] - p[i + 6]) / 3;
          sum += d * d;
        }
      }
      return sum / (w * h);
    };
    g.drawImage(na, 0, 0);
    const native = energy();
    g.drawImage(wb, 0, 0, w, h);
    const web = energy();
    const small = document.createElement('canvas');
    small.width = Math.round(w / 3); small.height = Math.round(h / 3);
    small.getContext('2d').drawImage(na, 0, 0, small.width, small.height);
    g.drawImage(small, 0, 0, w, h);
    return { native, web, blurred: energy() };
  }, pngNative.toString('base64'), pngWeb.toString('base64'));
}

async function phoneChecks({ browser, origin, check, nativeRun, comparePictures, shotsDir }) {
  const url = `${origin}/index.html`;
  const px = { width: PHONE.width * 3, height: PHONE.height * 3 };
  {
    // The title at the phone's pixels, against the native program's picture
    // at that size.
    const script = 'wait 11\nscreenshot title\n';
    const nativeDir = fs.mkdtempSync(path.join(os.tmpdir(), 'lagoonetta-phone-'));
    nativeRun(script, { shots: nativeDir, window: `${px.width}x${px.height}` });
    const { context, page, errors } = await freshPage(browser, {
      viewport: PHONE,
      before: () => { window.lagoonettaConfig = { script: 'wait 11\nscreenshot title\n', seed: 1, draw: true, window: '844x390' }; },
    });
    await page.goto(url);
    await page.waitForFunction(() => window.lagoonetta && window.lagoonetta.nextScreenshot, { timeout: 120000 });
    await page.evaluate(() => window.lagoonetta.nextScreenshot());
    const buffer = await page.$eval('#canvas', (c) => [c.width, c.height]);
    const web = await page.screenshot({ type: 'png' });
    await page.evaluate(() => window.lagoonetta.resume());
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web_phone_title_frame.png'), web);
    const native = fs.readFileSync(path.join(nativeDir, 'title.png'));
    const cmp = await comparePictures(page, native, web);
    const edges = await edgeEnergy(page, native, web);
    check(buffer[0] === px.width && buffer[1] === px.height,
          `at 844x390 and a pixel ratio of 3 the canvas draws ${buffer.join('x')} pixels (want ${px.width}x${px.height})`);
    const sharp = edges.web / edges.native, blurred = edges.blurred / edges.native;
    check(cmp.mean !== undefined && cmp.mean < 12 && cmp.offShare < 0.05 && sharp > 0.9 && sharp > blurred + 0.15,
          `the phone's title matches the native picture at ${px.width}x${px.height} and is as sharp (mean difference ` +
          `${cmp.mean && cmp.mean.toFixed(2)}/255, ${cmp.offShare !== undefined ? (100 * cmp.offShare).toFixed(2) : '?'} % off; ` +
          `edges ${(100 * sharp).toFixed(0)} % of the native picture's, a copy drawn at 844x390 and scaled up ${(100 * blurred).toFixed(0)} %)`);
    check(errors.length === 0, 'the phone picture run logs no error' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await context.close();
    fs.rmSync(nativeDir, { recursive: true, force: true });
  }
  {
    // A player's phone: landscape, turned to portrait and back, touches only.
    const { context, page, errors } = await freshPage(browser, { viewport: PHONE });
    await page.goto(url);
    await firstFrame(page);
    await traceHas(page, '"ev":"scene","name":"MainScreen"', 120000);
    await waitGameSeconds(page, 2.5);
    const buffer = await page.$eval('#canvas', (c) => [c.width, c.height]);
    check(buffer[0] === px.width && buffer[1] === px.height, `a phone's play canvas is ${buffer.join('x')} pixels`);
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_phone_title.png') });

    const turnShown = () => page.$eval('#turn', (e) => getComputedStyle(e).display !== 'none');
    const mark = await page.evaluate(() => window.lagoonetta.trace().length);
    await page.setViewport(PORTRAIT);
    await sleep(600);
    const shown = await turnShown();
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_phone_portrait.png') });
    const paused = (await page.evaluate((m) => window.lagoonetta.trace().slice(m), mark)).includes('"state":"paused"');
    await page.setViewport(PHONE);
    await sleep(600);
    const gone = !(await turnShown());
    const resumed = (await page.evaluate((m) => window.lagoonetta.trace().slice(m), mark)).includes('"state":"resumed"');
    check(shown && paused && gone && resumed,
          `portrait shows the turn-your-device screen and sends the game to the background; landscape brings it back ` +
          `(shown ${shown}, paused ${paused}, gone ${gone}, resumed ${resumed})`);

    const at = (x, y) => [x * PHONE.width / 1024, PHONE.height - y * PHONE.height / 768];
    await page.touchscreen.tap(...at(776.8, 324));
    let bath = true;
    try {
      await traceHas(page, '"ev":"scene","name":"LevelSelection"', 120000);
      await waitGameSeconds(page, 1.8);  // the selection takes touches 1.5 s after it is built
      await page.touchscreen.tap(...at(512, 384));
      await traceHas(page, '"ev":"scene","name":"BathView"', 120000);
    } catch (e) { bath = false; }
    if (shotsDir && bath) { await waitGameSeconds(page, 2.5); await page.screenshot({ path: path.join(shotsDir, 'web_phone_bath.png') }); }
    check(bath && errors.length === 0, 'touches alone reach the bath on a phone' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await context.close();
  }
}

async function installChecks({ browser, origin, check }) {
  const { page, errors } = await freshPage(browser, { shared: true });
  await page.goto(`${origin}/index.html`);
  await firstFrame(page);
  let controlled = true;
  try {
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, { timeout: 60000, polling: 200 });
  } catch (e) { controlled = false; }
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const names = installabilityErrors.map((e) => e.errorId);
  check(names.length === 0, `Chromium finds the page installable (${names.length ? names.join(', ') : 'no installability errors'})`);
  check(controlled, 'a service worker keeps the game\'s files');
  await page.setOfflineMode(true);
  let offline = true;
  try {
    await page.reload();
    await firstFrame(page, 60000);
    await traceHas(page, '"ev":"scene","name":"SplashScreen"', 30000);
  } catch (e) { offline = false; }
  await page.setOfflineMode(false);
  check(offline && errors.length === 0, 'a reload with the network off plays' + (errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''));
  await page.close();
}

// The more-apps picture from an address: fetched into the game's files and
// handed over by path; a bad address leaves the game's picture alone.
async function moreAppsChecks({ browser, origin, check, pageDir, shotsDir }) {
  const { context, page, errors } = await freshPage(browser);
  await page.goto(`${origin}/index.html`);
  await firstFrame(page);
  await traceHas(page, '"ev":"scene","name":"MainScreen"', 120000);
  const good = await page.evaluate(async (url) => {
    window.lagoonetta.host.isMoreAppShowFromService(true);
    const p = await window.lagoonetta.host.getMoreUrl(url);
    return { path: p, bytes: Module.FS.readFile(p).length };
  }, `${origin}/icons/icon-192.png`);
  await traceHas(page, 'MoreAppBTNImgPath : ' + good.path, 10000).catch(() => {});
  const trace = await page.evaluate(() => window.lagoonetta.trace());
  const size = fs.statSync(path.join(pageDir, 'icons/icon-192.png')).size;
  check(good.bytes === size && trace.includes('MoreAppBTNImgPath : ' + good.path),
        `a more-apps picture from an address reaches the game as ${good.path} (${good.bytes} bytes)`);
  await waitGameSeconds(page, 1);
  if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web_more_apps.png') });
  const cases = [
    { name: 'a missing picture', url: `${origin}/missing.png`, says: 'answered 404' },
    { name: 'a page that is no picture', url: `${origin}/index.html`, says: 'not a PNG' },
    { name: 'a javascript: address', url: 'javascript:alert(1)', says: 'only http and https' },
  ];
  for (const c of cases) {
    const mark = await page.evaluate(() => window.lagoonetta.trace().length);
    const why = await page.evaluate((url) => window.lagoonetta.host.getMoreUrl(url).then(() => '', (e) => e.message), c.url);
    await waitGameSeconds(page, 0.2);
    const after = await page.evaluate((m) => window.lagoonetta.trace().slice(m), mark);
    check(why.includes(c.says) && !after.includes('MoreAppBTNImgPath'),
          `a more-apps picture from ${c.name} is refused, the game's picture kept ("${why}")`);
  }
  // The browser itself logs the 404 of the missing picture.
  const other = errors.filter((e) => !e.includes('404') && !e.includes('missing.png'));
  check(other.length === 0, 'no console error around the more-apps pictures' + (other.length ? ': ' + other.join(' | ') : ''));
  await context.close();
}

// A first visit on a phone's network as Chromium emulates it: 1.6 Mbit/s
// down, 150 ms latency, files sent precompressed. Times from the start of
// the navigation; bytes as sent.
async function slowNetworkBudgets({ browser, origin, check, budgets }) {
  const { context, page } = await freshPage(browser);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  const sent = {};
  cdp.on('Network.loadingFinished', (e) => { sent[e.requestId] = e.encodedDataLength; });
  await page.evaluateOnNewDocument(() => {
    window.addEventListener('DOMContentLoaded', () => {
      const img = document.querySelector('#loading img');
      const mark = () => { window.loadingShownMs = performance.now(); };
      if (img.complete) mark(); else img.addEventListener('load', mark);
    });
  });
  await page.goto(`${origin}/index.html`);
  await firstFrame(page, 120000);
  await page.waitForFunction(() => window.lagoonetta.stats.firstTitleFrameMs !== null, { timeout: 120000, polling: 100 });
  const times = await page.evaluate(() => ({
    loading: window.loadingShownMs, splash: window.lagoonetta.stats.firstFrameMs, title: window.lagoonetta.stats.firstTitleFrameMs,
    held: window.lagoonetta.stats.heldFrames || 0,
  }));
  const trace = await page.evaluate(() => window.lagoonetta.trace());
  const splashPart = trace.slice(0, trace.indexOf('"ev":"scene","name":"MainScreen"'));
  const complaints = splashPart.split('\n').filter((l) => l.includes('"ev":"log"') && /"level":"(warn|error)"/.test(l));
  const bytes = Object.values(sent).reduce((a, b) => a + b, 0);
  budgets.slow = { ...times, bytes };
  const sec = (ms) => (ms / 1000).toFixed(1) + ' s';
  check(times.loading < 1000, `slow network (1.6 Mbit/s, 150 ms): the loading screen within 1 s (${times.loading.toFixed(0)} ms)`);
  check(times.splash < 8000, `slow network: the first splash frame within 8 s (${sec(times.splash)})`);
  check(times.title < 20000, `slow network: the title within 20 s (${sec(times.title)}; the splash's last frame held ` +
                             `${times.held} frames for the rest; ${(bytes / 1048576).toFixed(2)} MB sent)`);
  check(complaints.length === 0, 'the splash finds every file it reads in the first part' +
                                 (complaints.length ? ': ' + complaints.slice(0, 3).join(' ') : ''));
  await context.close();
}

module.exports = { loadingChecks, phoneChecks, installChecks, moreAppsChecks, slowNetworkBudgets };
