// The sound's way out of the page, shaped around two things browsers ask for.
//
// SDL plays through a ScriptProcessorNode, which browsers have deprecated (and say so in the
// console). Here the same node is made of an AudioWorklet: the audio thread asks for blocks
// ahead of time, the page fills them by calling SDL's handler as the old node would.
//
// A context may only start with a touch, click or key, and one made earlier is complained
// about. So until the first of those SDL gets a stand-in; the real context is made inside that
// first gesture, at the stand-in's rate, and the stand-in's nodes are joined to it.
(function () {
  var Real = window.AudioContext;
  if (typeof Real === 'undefined' || typeof AudioWorkletNode === 'undefined') return;
  var RATE = 48000;
  var AHEAD = 3; // blocks queued in the audio thread
  var processor = [
    'class PelorinOut extends AudioWorkletProcessor {',
    '  constructor() { super(); this.queue = []; this.at = 0; this.asked = 0;',
    '    this.port.onmessage = (e) => { this.queue.push(e.data); this.asked--; }; }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0];',
    '    for (let i = 0; i < out[0].length; i++) {',
    '      if (this.queue.length && this.at >= this.queue[0][0].length) { this.queue.shift(); this.at = 0; }',
    '      const block = this.queue[0];',
    '      for (let c = 0; c < out.length; c++) out[c][i] = block ? block[Math.min(c, block.length - 1)][this.at] : 0;',
    '      if (block) this.at++;',
    '    }',
    '    while (this.queue.length + this.asked < ' + AHEAD + ') { this.asked++; this.port.postMessage(0); }',
    '    return true;',
    '  }',
    '}',
    'registerProcessor("pelorin-out", PelorinOut);',
  ].join('\n');
  var moduleUrl = URL.createObjectURL(new Blob([processor], { type: 'text/javascript' }));

  // What SDL takes for a ScriptProcessorNode: its handler is called for each block asked for.
  function makeOutput(size, channels) {
    var shim = { onaudioprocess: null, node: null, wanted: false };
    function fill() {
      var data = [];
      for (var c = 0; c < channels; c++) data.push(new Float32Array(size));
      if (shim.onaudioprocess) {
        shim.onaudioprocess({
          outputBuffer: { numberOfChannels: channels, length: size,
                          getChannelData: function (c) { return data[c]; } },
        });
      }
      shim.node.port.postMessage(data, data.map(function (d) { return d.buffer; }));
    }
    shim.attach = function (context) {
      context.audioWorklet.addModule(moduleUrl).then(function () {
        shim.node = new AudioWorkletNode(context, 'pelorin-out',
                                         { numberOfInputs: 0, outputChannelCount: [channels] });
        shim.node.port.onmessage = fill;
        if (shim.wanted) shim.node.connect(context.destination);
      });
    };
    shim.connect = function () {
      shim.wanted = true;
      if (shim.node) shim.node.connect(shim.node.context.destination);
    };
    shim.disconnect = function () {
      shim.wanted = false;
      if (shim.node) shim.node.disconnect();
    };
    return shim;
  }

  var gestured = false;
  var standIns = [];

  function StandIn() {
    var self = this;
    this.sampleRate = RATE;
    this.state = 'suspended';
    this.destination = {};
    this.outputs = [];
    this.real = null;
    this.resume = function () { return Promise.resolve(); };
    this.close = function () {
      if (self.real) return self.real.close();
      self.state = 'closed';
      return Promise.resolve();
    };
    this.createScriptProcessor = function (size, inputs, channels) {
      var output = makeOutput(size, channels);
      if (self.real) output.attach(self.real); else self.outputs.push(output);
      return output;
    };
    this.start = function () {
      if (self.state === 'closed') return;
      self.real = new Real({ sampleRate: RATE });
      self.state = self.real.state;
      self.real.onstatechange = function () { self.state = self.real.state; };
      self.outputs.forEach(function (o) { o.attach(self.real); });
    };
    standIns.push(this);
  }

  window.AudioContext = function () {
    if (!gestured) return new StandIn();
    var context = new Real();
    context.createScriptProcessor = function (size, inputs, channels) {
      var output = makeOutput(size, channels);
      output.attach(context);
      return output;
    };
    return context;
  };

  function firstGesture() {
    if (gestured) return;
    gestured = true;
    standIns.forEach(function (s) { s.start(); });
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (kind) {
    window.addEventListener(kind, firstGesture, { capture: true, once: true });
  });
})();
