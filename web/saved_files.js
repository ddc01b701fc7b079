// Reads the files kept in IndexedDB (one record per path, {timestamp, mode,
// contents}, as IDBFS writes them) into the mounted folder, one record at a
// time: a record larger than limits.fileBytes, beyond limits.entries or
// limits.totalBytes, of a kind that is neither file nor folder, or malformed
// is skipped with a warning naming it and removed from the store (no save
// can keep it), so the good ones still load. This replaces IDBFS's own
// first sync, which reads every record at once and fails on the first bad
// one. done(skipped) gets the skipped paths with the reason.
function lagoonettaLoadSaved(mount, limits, done) {
  var skipped = [];
  var skip = function (path, why) {
    console.warn('lagoonetta: saved file ' + String(path).slice(0, 200) + ' skipped: ' + why);
    skipped.push({ path: path, why: why });
  };
  var finish = function (db) {
    var bad = skipped.map(function (s) { return s.path; });
    if (!db || !bad.length) return done(skipped);
    try {
      var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      bad.forEach(function (key) { store.delete(key); });
      tx.oncomplete = tx.onerror = tx.onabort = function () { done(skipped); };
    } catch (e) {
      done(skipped);
    }
  };
  var pathOk = function (key) {
    if (typeof key !== 'string' || key.length > 1024 || key.indexOf(mount + '/') !== 0) return false;
    return key.slice(mount.length + 1).split('/').every(function (part) {
      return part !== '' && part !== '.' && part !== '..' && part.indexOf('\0') < 0;
    });
  };
  IDBFS.getDB(mount, function (err, db) {
    if (err) {
      console.warn('lagoonetta: saved settings not read: ' + (err.message || err));
      return done(skipped);
    }
    var keysRequest;
    try {
      keysRequest = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME)
        .getAllKeys(null, limits.entries + 1);
    } catch (e) {
      console.warn('lagoonetta: saved settings not read: ' + e.message);
      return done(skipped);
    }
    keysRequest.onerror = function () { done(skipped); };
    keysRequest.onsuccess = function () {
      var keys = keysRequest.result.filter(function (k) {
        if (pathOk(k)) return true;
        if (typeof k === 'string' && k.indexOf(mount + '/') === 0) skip(k, 'not a plain path');
        return false;
      }).sort();  // folders before the files in them
      if (keysRequest.result.length > limits.entries) skip(mount, 'more than ' + limits.entries + ' records; the rest unread');
      var total = 0, i = 0;
      var next = function () {
        if (i >= keys.length) return finish(db);
        var key = keys[i++];
        var req = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME).get(key);
        req.onerror = function (e) {
          e.preventDefault();
          skip(key, 'unreadable');
          next();
        };
        req.onsuccess = function () {
          var entry = req.result;
          var why = '';
          if (!entry || typeof entry.mode !== 'number' || !(entry.timestamp instanceof Date)) {
            why = 'not a saved file';
          } else if (FS.isFile(entry.mode)) {
            // IDBFS stores whatever view the file had (Int8Array from the heap too).
            if (!ArrayBuffer.isView(entry.contents)) why = 'no contents';
            else if (entry.contents.byteLength > limits.fileBytes) why = 'larger than ' + limits.fileBytes + ' bytes';
            else if (total + entry.contents.byteLength > limits.totalBytes) why = 'over ' + limits.totalBytes + ' bytes in all';
            else entry.contents = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength);
          } else if (!FS.isDir(entry.mode)) {
            why = 'neither a file nor a folder (mode ' + entry.mode.toString(8) + ')';
          }
          if (why) {
            skip(key, why);
            return next();
          }
          if (FS.isFile(entry.mode)) total += entry.contents.byteLength;
          IDBFS.storeLocalEntry(key, entry, function (e) {
            if (e) skip(key, e.message || String(e));
            next();
          });
        };
      };
      next();
    };
  });
}
