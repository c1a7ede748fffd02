// SDL plays its sound through a ScriptProcessorNode, which browsers have deprecated (and say so
// in the console). Here the same node is made of an AudioWorklet: the audio thread asks for
// blocks ahead of time, the page fills them by calling SDL's handler as the old node would.
(function () {
  if (typeof AudioContext === 'undefined' || typeof AudioWorkletNode === 'undefined') return;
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

  AudioContext.prototype.createScriptProcessor = function (size, inputs, channels) {
    var context = this;
    var shim = { onaudioprocess: null, destination: null };
    var node = null;
    function fill() {
      var data = [];
      for (var c = 0; c < channels; c++) data.push(new Float32Array(size));
      if (shim.onaudioprocess) {
        shim.onaudioprocess({
          outputBuffer: { numberOfChannels: channels, length: size,
                          getChannelData: function (c) { return data[c]; } },
        });
      }
      node.port.postMessage(data, data.map(function (d) { return d.buffer; }));
    }
    context.audioWorklet.addModule(moduleUrl).then(function () {
      node = new AudioWorkletNode(context, 'pelorin-out',
                                  { numberOfInputs: 0, outputChannelCount: [channels] });
      node.port.onmessage = fill;
      if (shim.destination) node.connect(shim.destination);
    });
    shim.connect = function (destination) {
      shim.destination = destination;
      if (node) node.connect(destination);
    };
    shim.disconnect = function () {
      shim.destination = null;
      if (node) node.disconnect();
    };
    return shim;
  };
})();
