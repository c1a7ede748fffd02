// The game's side of the page, inside the module: the data folder kept in IndexedDB, saving it
// without overlapping copies, and what the page and its tests ask of the game's files.
//
// IndexedDB is written asynchronously, so a tab closed the moment after a purchase could lose
// it. The store (a few kilobytes) is therefore also copied at once, synchronously, into
// localStorage; each copy carries a number that grows with every save, and at the start the
// newer of the two copies wins.
(function () {
  var DATA = '/data';
  var STORE = DATA + '/progress.db';
  var STAMP = DATA + '/progress.stamp';
  var MIRROR = 'pelorin-progress';
  var saving = false;
  var again = false;

  function readStamp() {
    try { return Number(FS.readFile(STAMP, { encoding: 'utf8' })) || 0; } catch (e) { return 0; }
  }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    var raw = atob(text);
    var bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function mirror(stamp) {
    try {
      var bytes = FS.readFile(STORE);
      localStorage.setItem(MIRROR, JSON.stringify({ stamp: stamp, store: toBase64(bytes) }));
    } catch (e) {
      // No store yet, or no localStorage (a private window): IndexedDB alone keeps it.
    }
  }

  // The localStorage copy, when it is newer than the folder IndexedDB gave back.
  function restoreMirror() {
    var kept;
    try { kept = JSON.parse(localStorage.getItem(MIRROR) || 'null'); } catch (e) { kept = null; }
    if (!kept || !(kept.stamp > readStamp())) return;
    FS.writeFile(STORE, fromBase64(kept.store));
    FS.writeFile(STAMP, String(kept.stamp));
    // A journal beside an older store must not be played into this one.
    try { FS.unlink(STORE + '-journal'); } catch (e) {}
  }

  // One copy of the data folder to IndexedDB at a time; a request during a copy makes one more
  // after it. Each copy reads every file in one go between two frames and stores them in one
  // IndexedDB transaction, so the store and its number always arrive together.
  function copyToIndexedDB() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.error('pelorin: cannot save the progress: ' + error);
      if (again) {
        again = false;
        copyToIndexedDB();
      }
    });
  }

  function save() {
    var stamp = readStamp() + 1;
    FS.writeFile(STAMP, String(stamp));
    mirror(stamp);
    copyToIndexedDB();
  }

  Module['saveData'] = save;
  Module['runEnded'] = function (status) {
    Module['exitStatus'] = status;
    if (Module['onRunEnd']) Module['onRunEnd'](status);
  };
  Module['readFile'] = function (path) {
    return FS.readFile(path, { encoding: 'utf8' });
  };
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    if (Module['scriptText'] !== null && Module['scriptText'] !== undefined) {
      FS.mkdir('/page');
      FS.writeFile('/page/script.txt', Module['scriptText']);
    }
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('pelorin-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('pelorin: cannot read the saved progress: ' + error);
      restoreMirror();
      removeRunDependency('pelorin-data');
    });
  });
})();
