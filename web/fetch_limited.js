// Fetches an address's body, at most `limit` bytes: streamed and stopped the
// moment it grows past the limit, so a huge answer never fills the page's
// memory; an answer that takes longer than `timeoutMs` (if given) is given
// up; onBytes(n) hears of each piece. Only http and https addresses
// (relative ones against the page). Resolves to a Uint8Array; rejects with
// an Error whose message says why, in words. A page script: the loader and
// the game (web/pre.js) both use it.
function lagoonettaFetchLimited(address, limit, timeoutMs, onBytes) {
  var url;
  try {
    url = new URL(address, window.location.href);
  } catch (e) {
    return Promise.reject(new Error('not an address'));
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:')
    return Promise.reject(new Error('only http and https addresses are read, not ' + url.protocol));
  var abort = typeof AbortController === 'function' ? new AbortController() : null;
  var timer = timeoutMs ? setTimeout(function () { if (abort) abort.abort(); }, timeoutMs) : null;
  var tooLarge = function () { return new Error('larger than ' + limit + ' bytes'); };
  return fetch(url.href, abort ? { signal: abort.signal } : {}).then(function (response) {
    if (!response.ok) throw new Error('the server answered ' + response.status + (response.statusText ? ' ' + response.statusText : ''));
    // The length of an encoded body is not the body's.
    var declared = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length'));
    if (declared > limit) {
      if (response.body) response.body.cancel();
      throw tooLarge();
    }
    if (!response.body) {
      return response.arrayBuffer().then(function (b) {
        if (b.byteLength > limit) throw tooLarge();
        if (onBytes) onBytes(b.byteLength);
        return new Uint8Array(b);
      });
    }
    var reader = response.body.getReader(), parts = [], total = 0;
    var pump = function () {
      return reader.read().then(function (step) {
        if (step.done) {
          var all = new Uint8Array(total), at = 0;
          parts.forEach(function (p) { all.set(p, at); at += p.length; });
          return all;
        }
        total += step.value.length;
        if (total > limit) {
          reader.cancel();
          throw tooLarge();
        }
        parts.push(step.value);
        if (onBytes) onBytes(step.value.length);
        return pump();
      });
    };
    return pump();
  }).then(function (bytes) {
    clearTimeout(timer);
    return bytes;
  }, function (e) {
    clearTimeout(timer);
    if (e && e.name === 'AbortError') throw new Error('no answer within ' + Math.round(timeoutMs / 1000) + ' s');
    if (e instanceof TypeError) throw new Error('the network did not answer (' + e.message + ')');
    throw e;
  });
}
