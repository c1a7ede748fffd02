// The game's side of the page, inside the module: the data folder kept in IndexedDB, saving it
// without overlapping copies, and what the page and its tests ask of the game's files.
(function () {
  var DATA = '/data';
  var saving = false;
  var again = false;

  // One copy of the data folder at a time; a request during a copy makes one more after it.
  // Each copy reads every file in one go between two frames and stores them in one IndexedDB
  // transaction, so the store, its log and its index always arrive together.
  function save() {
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
        save();
      }
    });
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
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('pelorin-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('pelorin: cannot read the saved progress: ' + error);
      removeRunDependency('pelorin-data');
    });
  });
})();
