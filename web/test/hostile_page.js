// The page against bad input it cannot trust: script addresses that fail or
// answer too much, and IndexedDB records it cannot use.
'use strict';

const MiB = 1048576;

// Test-only routes of the page's server: a script that never ends (counting
// what was sent before the page hung up), one that says it is huge, one
// that is fine, and an empty page on the same origin.
function hostileRoutes(sent) {
  return {
    '/test/endless.script': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/plain' });
      const line = Buffer.from('wait 1\n'.repeat(9362));  // 64 KiB
      sent.endless = 0;
      const more = () => {
        while (sent.endless < 50 * MiB) {
          sent.endless += line.length;
          if (!res.write(line)) return res.once('drain', more);
        }
        res.end();
      };
      res.on('close', () => { sent.closed = true; });
      more();
    },
    '/test/declared-huge.script': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/plain', 'Content-Length': String(50 * MiB) });
      res.write('wait 1\n');
      setTimeout(() => res.destroy(), 2000);
    },
    '/test/ok.script': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/plain' });
      res.end('wait 1\n');
    },
    '/test/empty.html': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<!doctype html><title>empty</title>');
    },
  };
}

async function scriptFetchChecks({ browser, origin, sent, check, openPage }) {
  const cases = [
    { name: 'a missing file', script: '/test/missing.script', says: 'answered 404' },
    { name: 'an unreachable host', script: 'http://127.0.0.1:9/x.script', says: 'network did not answer' },
    { name: 'a javascript: address', script: 'javascript:alert(1)', says: 'only http and https' },
    { name: 'an endless answer', script: '/test/endless.script', says: 'larger than 1048576 bytes' },
    { name: 'an answer declared 50 MB', script: '/test/declared-huge.script', says: 'larger than 1048576 bytes' },
    { name: 'a good script', script: '/test/ok.script', code: 0 },
  ];
  for (const c of cases) {
    const { page, errors } = await openPage(browser, `${origin}/index.html?script=${encodeURIComponent(c.script)}&seed=1`);
    const result = await Promise.race([
      page.evaluate(() => window.lagoonetta.finished),
      new Promise((r) => setTimeout(() => r({ code: 'none (no end within 90 s)' }), 90000)),
    ]);
    await page.close();
    if (c.code === 0) {
      check(result.code === 0 && result.trace.includes('"ev":"scene"') && errors.length === 0,
            `a script fetched from ${c.script} runs (exit ${result.code})`);
      continue;
    }
    const said = String(result.error || '');
    check(result.code === 2 && said.includes(c.says) && errors.some((e) => e.includes(c.says)),
          `a ?script= of ${c.name} ends the run: exit ${result.code}, "${said.slice(0, 120)}"`);
  }
  // The endless answer was streamed and given up near the limit, not read whole.
  check(sent.endless !== undefined && sent.endless < 20 * MiB && sent.closed,
        `the endless script is dropped after ${((sent.endless || 0) / MiB).toFixed(1)} MiB sent (of 50)`);
}

// Records the page's IndexedDB keeps its files in (the layout IDBFS uses).
async function plantRecords(page, records) {
  await page.evaluate((recs) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persist', 21);
    open.onupgradeneeded = () => {
      const store = open.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction(['FILE_DATA'], 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      for (const r of recs) {
        let value = r.value;
        if (r.text !== undefined) value = { timestamp: new Date(), mode: r.mode, contents: new TextEncoder().encode(r.text) };
        if (r.bytes !== undefined) value = { timestamp: new Date(), mode: r.mode, contents: new Uint8Array(r.bytes) };
        if (r.device) value = { timestamp: new Date(), mode: r.mode };
        store.put(value, r.key);
      }
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), records);
}

async function storedKeys(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/persist');
    open.onerror = () => resolve([]);
    open.onsuccess = () => {
      const req = open.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
      req.onsuccess = () => resolve(req.result.map(String));
      req.onerror = () => resolve([]);
    };
  }));
}

async function savedRecordChecks({ browser, origin, check, openPage }) {
  const good = '<?xml version="1.0"?>\n<defaults>\n  <entry key="webTestMarker" type="string" value="kept" />\n</defaults>\n';
  const bad = [
    { key: '/persist/huge.bin', mode: 0o100600, bytes: 24 * MiB, why: 'larger than 1048576 bytes' },
    { key: '/persist/device', device: true, mode: 0o20666, why: 'neither a file nor a folder' },
    { key: '/persist/junk', value: 'hello', why: 'not a saved file' },
    { key: '/persist/../escape', mode: 0o100600, text: 'x', why: 'not a plain path' },
  ];
  const { page: setup } = await openPage(browser, `${origin}/test/empty.html`);
  await plantRecords(setup, [{ key: '/persist/settings.xml', mode: 0o100600, text: good },
                             ...bad.map((b) => (b.value ? { key: b.key, value: b.value } : b))]);
  await setup.close();

  const { page, errors, warnings } = await openPage(browser, `${origin}/index.html`);
  await page.waitForFunction(() => window.lagoonetta && window.lagoonetta.stats && window.lagoonetta.stats.firstFrameMs !== null, { timeout: 120000, polling: 100 });
  const settings = await page.evaluate(() => {
    try { return Module.FS.readFile('/persist/settings.xml', { encoding: 'utf8' }); } catch (e) { return ''; }
  });
  check(settings.includes('webTestMarker'), 'good saved settings load beside bad IndexedDB records');
  for (const b of bad)
    check(warnings.some((w) => w.includes(b.key) && w.includes(b.why)), `a saved record ${b.key} is skipped: "${b.why}"`);
  const keys = await storedKeys(page);
  check(keys.includes('/persist/settings.xml') && !bad.some((b) => keys.includes(b.key)),
        `the records no save can keep are removed, the settings stay (${keys.join(', ')})`);
  check(errors.length === 0, 'no console error with bad saved records' + (errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''));
  await page.close();
  // The next visit reads the good record only.
  const { page: again, warnings: later } = await openPage(browser, `${origin}/index.html`);
  await again.waitForFunction(() => window.lagoonetta && window.lagoonetta.stats && window.lagoonetta.stats.firstFrameMs !== null, { timeout: 120000, polling: 100 });
  const skippedLater = later.filter((w) => w.includes('skipped'));
  check(!skippedLater.length, 'the next visit skips nothing' + (skippedLater.length ? ': ' + skippedLater.join(' | ') : ''));
  await again.close();
}

module.exports = { hostileRoutes, scriptFetchChecks, savedRecordChecks };
