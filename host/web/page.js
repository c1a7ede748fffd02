// The page around the game: its command line from the address (?arg=WORD, in order), the
// download with a bar of bytes, the drawing (WebGL, else SDL's software renderer), fullscreen,
// the notice for a phone held upright, and window.pelorin for whoever drives the page.
(function () {
  'use strict';
  var $ = function (id) { return document.getElementById(id); };
  var query = new URLSearchParams(location.search);
  var words = query.getAll('arg');
  // A run the address spells out (a script, a trace, a tour) gets all its files before it
  // starts, so it goes exactly as it does natively; a player (or ?lazy) gets the title first.
  var wholeFirst = words.length > 0 && !query.has('lazy');
  var ended = null;
  var endedPromise = new Promise(function (resolve) { ended = resolve; });
  var downloads = {};

  function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }

  function showProgress() {
    var loaded = 0, total = 0;
    for (var name in downloads) { loaded += downloads[name].loaded; total += downloads[name].total; }
    $('fill').style.width = (total ? 100 * loaded / total : 0) + '%';
    $('bytes').textContent = megabytes(loaded) + ' of ' + megabytes(total);
  }

  function fail(message) {
    $('loading').hidden = true;
    $('notice').textContent = message;
    $('notice').hidden = false;
  }

  function hasWebGL() {
    try {
      var c = document.createElement('canvas');
      return !!(c.getContext('webgl') || c.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  function gives(word) { return words.indexOf(word) >= 0; }

  function commandLine() {
    var line = ['--resources', '/res', '--data-dir', '/data'];
    // The window is the page's; the game lays itself out for its shape unless --size fixes it.
    if (!gives('--headless') && !gives('--windowed') && !gives('--fullscreen'))
      line.push('--windowed', innerWidth + 'x' + innerHeight);
    if (!gives('--renderer') && !hasWebGL()) line.push('--renderer', 'software');
    return line.concat(words);
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = function () { reject(new Error('cannot load ' + src)); };
      document.body.appendChild(s);
    });
  }

  // The .wasm by fetch, counting its bytes as they come.
  function fetchWasm() {
    return fetch('pelorin.wasm').then(function (response) {
      if (!response.ok) throw new Error('pelorin.wasm: ' + response.status);
      var total = Number(response.headers.get('Content-Length')) || 0;
      downloads.wasm = { loaded: 0, total: total };
      var reader = response.body.getReader();
      var parts = [];
      function next() {
        return reader.read().then(function (step) {
          if (step.done) return new Blob(parts).arrayBuffer();
          parts.push(step.value);
          downloads.wasm.loaded += step.value.length;
          showProgress();
          return next();
        });
      }
      return next();
    });
  }

  // The rest of the resources, after the start; touches wait for them with a thin bar.
  function fetchLater() {
    var bar = $('later');
    bar.hidden = false;
    bar.classList.add('holding');
    var watch = setInterval(function () {
      var d = Module.dataFileDownloads && Module.dataFileDownloads['later.data'];
      if (d && d.total) $('later-fill').style.width = (100 * d.loaded / d.total) + '%';
    }, 200);
    Module.monitorRunDependencies = function (left) {
      if (left !== 0) return;
      clearInterval(watch);
      bar.hidden = true;
      bar.classList.remove('holding');
      window.pelorin.complete = true;
    };
    loadScript('later.js');
  }

  var Module = window.Module = {
    arguments: commandLine(),
    // ?script=TEXT becomes the file /page/script.txt, for --script /page/script.txt.
    scriptText: query.get('script'),
    canvas: $('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    setStatus: function (text) {
      // The pack loaders report "(loaded/total)".
      var m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m && !window.pelorin.started) {
        downloads.pack = { loaded: Number(m[1]), total: Number(m[2]) };
        showProgress();
      }
    },
    onRuntimeInitialized: function () {
      window.pelorin.started = true;
      $('loading').hidden = true;
      $('canvas').focus();
    },
    // The splash has handed over: what the start left out comes now.
    secondScreenShown: function () { if (!window.pelorin.complete) fetchLater(); },
    onRunEnd: function (status) { ended(status); },
    onAbort: function (what) { fail('The game stopped: ' + what); },
  };

  window.pelorin = {
    started: false,
    complete: wholeFirst,
    // A file of the game's file system as text (the trace, the saved progress's folder...).
    readFile: function (path) { return Module.readFile(path); },
    // The run's exit status, once a run with an end (frames, script, tour) is over.
    ended: function () { return endedPromise; },
  };

  // Leaving or hiding the page saves the progress once more (the game saves after each commit).
  function saveNow() { if (Module.saveData && window.pelorin.started) Module.saveData(); }
  addEventListener('pagehide', saveNow);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') saveNow();
  });

  $('fullscreen').addEventListener('click', function () {
    var root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock('landscape').catch(function () {});
    }).catch(function () {});
    $('canvas').focus();
  });

  if (typeof WebAssembly !== 'object') {
    fail('This browser cannot run Pelorin: it has no WebAssembly.');
    return;
  }
  var packs = [loadScript('start.js')];
  if (wholeFirst) packs.push(loadScript('later.js'));
  Promise.all([fetchWasm()].concat(packs)).then(function (results) {
    Module.wasmBinary = results[0];
    return loadScript('pelorin.js');
  }).catch(function (error) {
    fail('Pelorin could not be loaded (' + error.message + '). Check the connection and reload.');
  });
})();
