// The browser tests: the web build in Debian's chromium, driven by puppeteer-core, on a phone
// held sideways (844x390 CSS pixels at pixel ratio 3, touch) and on a 1024x768 screen (mouse).
//   node tests/web/run.mjs SITE-FOLDER NATIVE-BUILD-FOLDER
// Prints one line per test, the sizes and times it measured, and "N passed, N failed".
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';

const [site, nativeBuild] = process.argv.slice(2);
if (!site || !nativeBuild) {
  console.error('usage: node run.mjs SITE-FOLDER NATIVE-BUILD-FOLDER');
  process.exit(2);
}
const shots = path.join(path.dirname(site), 'screenshots');
fs.mkdirSync(shots, { recursive: true });

// The frame the touch tests use: the tablet layout, letterboxed into each screen.
const FRAME = { width: 1024, height: 768 };
const VIEWPORTS = {
  phone: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  tablet: { width: 1024, height: 768, deviceScaleFactor: 1 },
};
// Waiting for the game, in real time: generous, since CI machines are slow.
const PATIENCE_MS = 60000;

// --- the site, served from this process -------------------------------------------------------
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
  if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                            'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-cache' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}/`;

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic',
    // No GPU here: WebGL on SwiftShader, chosen outright so Chromium does not warn of a fallback.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ],
});

// --- helpers ----------------------------------------------------------------------------------
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function address(words, extra = '') {
  return origin + '?' + words.map((w) => 'arg=' + encodeURIComponent(w)).join('&') + extra;
}

// A page on `viewport`; its console lines and errors are kept to be checked.
async function openPage(context, viewport) {
  const page = await context.newPage();
  await page.setViewport(VIEWPORTS[viewport]);
  const session = { page, viewport, console: [], errors: [] };
  page.on('console', (m) => session.console.push({ text: `${m.type()}: ${m.text()}`,
                                                    from: m.location().url || '' }));
  page.on('pageerror', (e) => session.errors.push(e.message));
  return session;
}

// Nothing on the console but what the game prints (which the page passes on) and the page's
// own "pelorin: " lines.
function expectQuietConsole(session) {
  if (session.errors.length) throw new Error('page error: ' + session.errors[0]);
  const foreign = session.console.filter((m) => !m.from.endsWith('/page.js') &&
                                                !(m.from.endsWith('/pelorin.js') && /^\w+: pelorin: /.test(m.text)));
  if (foreign.length) throw new Error(`console line not the game's: ${foreign[0].text} (${foreign[0].from})`);
}

async function readFile(session, file) {
  return session.page.evaluate((f) => {
    try { return window.pelorin.readFile(f); } catch (e) { return ''; }
  }, file);
}

async function traceLines(session, file) {
  return (await readFile(session, file)).split('\n').filter(Boolean);
}

// Waits until a line of the trace has every one of `parts`; returns that line.
async function waitForTrace(session, file, parts, after = 0) {
  const deadline = Date.now() + PATIENCE_MS;
  while (Date.now() < deadline) {
    const lines = await traceLines(session, file);
    const found = lines.slice(after).find((l) => parts.every((p) => l.includes(p)));
    if (found) return found;
    await sleep(50);
  }
  throw new Error(`no trace line with ${parts.join(' and ')} in ${file}`);
}

// A point of the game's frame (points from the bottom left) in the page's CSS pixels.
function toPage(session, x, y) {
  const v = VIEWPORTS[session.viewport];
  const scale = Math.min(v.width / FRAME.width, v.height / FRAME.height);
  return { x: (v.width - FRAME.width * scale) / 2 + x * scale,
           y: (v.height - FRAME.height * scale) / 2 + (FRAME.height - y) * scale };
}

// A finger on the phone, the mouse on the big screen.
async function press(session, x, y) {
  const p = toPage(session, x, y);
  if (VIEWPORTS[session.viewport].hasTouch) await session.page.touchscreen.touchStart(p.x, p.y);
  else { await session.page.mouse.move(p.x, p.y); await session.page.mouse.down(); }
}
async function moveTo(session, x, y) {
  const p = toPage(session, x, y);
  if (VIEWPORTS[session.viewport].hasTouch) await session.page.touchscreen.touchMove(p.x, p.y);
  else await session.page.mouse.move(p.x, p.y);
}
async function release(session) {
  if (VIEWPORTS[session.viewport].hasTouch) await session.page.touchscreen.touchEnd();
  else await session.page.mouse.up();
}
async function tap(session, x, y) {
  await press(session, x, y);
  await sleep(60);
  await release(session);
}

// The pull from the thrower that sends the arrow into the near ex's chest.
async function throwAtEx(session) {
  await press(session, 200, 380);
  for (let i = 1; i <= 5; i++) await moveTo(session, 200 - 14 * i, 380 + 4 * i);
  await sleep(300);
  await release(session);
}

async function screenshot(session, name) {
  await session.page.screenshot({ path: path.join(shots, `${session.viewport}-${name}.png`) });
}

const TRACE = '/tmp/trace.jsonl';
const PLAY = ['--size', '1024x768', '--start', 'play', '--ex', 'girl1', '--seed', '7', '--trace', TRACE];
// Coins from the host for the store, then a long wait so that the script does not end the run.
const COINS = '&script=' + encodeURIComponent('wait 0.5\nhost addCoins 1000 0\nwait 600\n');

async function buyTheEgg(session) {
  await waitForTrace(session, TRACE, ['kEventCoinsChanged', '"coins":1300']);
  await openTheEgg(session);
  await tap(session, 870, 295); // buy
  return waitForTrace(session, TRACE, ['kEventCoinsChanged', '"coins":950']);
}

// The store panel, three pages on, the egg picked.
async function openTheEgg(session) {
  for (const [x, y] of [[48, 729.5], [981, 579], [981, 579], [981, 579], [831, 568]]) {
    await tap(session, x, y);
    await sleep(500);
  }
}

// After a purchase: a new start shows the coins left and, for the egg, "use" instead of "buy".
async function expectPurchaseKept(session) {
  const start = await waitForTrace(session, TRACE, ['GameScene']);
  if (!start.includes('"coins":950')) throw new Error('coins not kept: ' + start.slice(0, 300));
  await openTheEgg(session);
  const before = (await traceLines(session, TRACE)).length;
  await tap(session, 870, 295); // use: the round starts again with the egg
  await waitForTrace(session, TRACE, ['"weapon":"rottenEgg"'], before);
  const after = (await traceLines(session, TRACE)).slice(before);
  if (after.some((l) => l.includes('kEventCoinsChanged'))) throw new Error('the egg was bought again');
}

// --- the tests --------------------------------------------------------------------------------
const tests = [];
function test(name, body) { tests.push({ name, body }); }
const notes = [];

for (const viewport of Object.keys(VIEWPORTS)) {
  test(`${viewport}: the title, in the screen's own layout and in the tablet's`, async (context) => {
    for (const [name, words] of [['title', ['--trace', TRACE]],
                                 ['title-tablet-layout', ['--size', '1024x768', '--trace', TRACE]]]) {
      const s = await openPage(context, viewport);
      await s.page.goto(address(words));
      await waitForTrace(s, TRACE, ['"TitleScene"']);
      await sleep(1500); // its buttons come in
      const size = await s.page.evaluate(() => [canvas.width, canvas.height]);
      const v = VIEWPORTS[viewport];
      if (size[0] !== v.width * v.deviceScaleFactor || size[1] !== v.height * v.deviceScaleFactor)
        throw new Error(`canvas ${size} is not drawn at the pixel ratio`);
      await screenshot(s, name);
      expectQuietConsole(s);
      await s.page.close();
    }
  });

  test(`${viewport}: Play, the message box, an ex, and a drag from the thrower that hits`, async (context) => {
    const s = await openPage(context, viewport);
    await s.page.goto(address(['--size', '1024x768', '--seed', '7', '--trace', TRACE]));
    await waitForTrace(s, TRACE, ['"TitleScene"']);
    await sleep(1500);
    await tap(s, 240, 245); // Play
    await waitForTrace(s, TRACE, ['"SelectExScene"']);
    await sleep(800);
    await screenshot(s, 'message-box');
    await tap(s, 512, 326); // its OK
    await sleep(500);
    await tap(s, 327.68, 268.8); // girl 1
    await waitForTrace(s, TRACE, ['"GameScene"']);
    await sleep(2500);
    await throwAtEx(s);
    await waitForTrace(s, TRACE, ['kEventExHit', '"weapon":"arrow"']);
    await screenshot(s, 'hit');
    expectQuietConsole(s);
    await s.page.close();
  });

  test(`${viewport}: a purchase by ${VIEWPORTS[viewport].hasTouch ? 'touch' : 'mouse'} is kept over a reload`, async (context) => {
    const s = await openPage(context, viewport);
    await s.page.goto(address(['--script', '/page/script.txt', ...PLAY], COINS));
    await buyTheEgg(s);
    // Given time, IndexedDB has it all: the quick copy for a closed tab is not needed here.
    await sleep(2000);
    await s.page.evaluate(() => localStorage.clear());
    await s.page.goto(address(PLAY));
    await expectPurchaseKept(s);
    expectQuietConsole(s);
    await s.page.close();
  });

  test(`${viewport}: the tab closed right after a purchase keeps the item and its price`, async (context) => {
    const s = await openPage(context, viewport);
    await s.page.goto(address(['--script', '/page/script.txt', ...PLAY], COINS));
    await buyTheEgg(s);
    expectQuietConsole(s);
    await s.page.close();
    const again = await openPage(context, viewport);
    await again.page.goto(address(PLAY));
    await expectPurchaseKept(again);
    expectQuietConsole(again);
    await again.page.close();
  });
}

test('sound starts with the first touch', async (context) => {
  const s = await openPage(context, 'phone');
  await s.page.goto(address(['--size', '1024x768', '--trace', TRACE]));
  await waitForTrace(s, TRACE, ['"TitleScene"']);
  const sound = () => s.page.evaluate(() => {
    const sdl = Module.SDL2 || {};
    return (sdl.audioContext ? sdl.audioContext.state : 'none') +
           (sdl.audio && sdl.audio.currentOutputBuffer ? ' playing' : '');
  });
  const before = await sound();
  if (before !== 'suspended') throw new Error('before any touch the sound is ' + before);
  await tap(s, 900, 500); // the sky
  const deadline = Date.now() + PATIENCE_MS;
  while ((await sound()) !== 'running playing' && Date.now() < deadline) await sleep(100);
  const after = await sound();
  if (after !== 'running playing') throw new Error('after a touch the sound is ' + after);
  expectQuietConsole(s);
  await s.page.close();
});

test('a phone held upright is asked to turn', async (context) => {
  const s = await openPage(context, 'phone');
  await s.page.setViewport({ ...VIEWPORTS.phone, width: 390, height: 844, isLandscape: false });
  await s.page.goto(address(['--trace', TRACE]));
  await waitForTrace(s, TRACE, ['"TitleScene"']);
  const notice = await s.page.$eval('#turn', (e) => getComputedStyle(e).display !== 'none' && e.textContent);
  if (!/Turn your phone/.test(notice || '')) throw new Error('no notice to turn the phone');
  await s.page.screenshot({ path: path.join(shots, 'phone-upright.png') });
  expectQuietConsole(s);
  await s.page.close();
});

test('without WebGL, SDL\'s software renderer draws the title', async (context) => {
  const s = await openPage(context, 'tablet');
  await s.page.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
    };
  });
  await s.page.goto(address(['--trace', TRACE]));
  await waitForTrace(s, TRACE, ['"TitleScene"']);
  await sleep(1500);
  const words = await s.page.evaluate(() => Module.arguments.join(' '));
  if (!words.includes('--renderer software')) throw new Error('not the software renderer: ' + words);
  // Drawn: the title's sky is not black.
  const [r, g, b] = await s.page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = c.height = 1;
    c.getContext('2d').drawImage(canvas, 512, 100, 1, 1, 0, 0, 1, 1);
    return Array.from(c.getContext('2d').getImageData(0, 0, 1, 1).data);
  });
  if (r + g + b < 100) throw new Error(`the title is not drawn (${r}, ${g}, ${b})`);
  await screenshot(s, 'software-title');
  expectQuietConsole(s);
  await s.page.close();
});

test('the tour in the browser writes the native tour\'s trace', async (context) => {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'pelorin-tour-'));
  const words = ['--headless', '--tour', '--no-draw', '--seed', '7'];
  execFileSync(path.join(nativeBuild, 'pelorin'),
               [...words, '--data-dir', data, '--trace', path.join(data, 'trace.jsonl')],
               { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy',
                        // A sanitizer build may be the native one; its leak report is not ours here.
                        ASAN_OPTIONS: 'detect_leaks=0' },
                 stdio: 'ignore' });
  const native = fs.readFileSync(path.join(data, 'trace.jsonl'), 'utf8').split('\n');
  fs.rmSync(data, { recursive: true, force: true });
  const s = await openPage(context, 'tablet');
  const started = Date.now();
  await s.page.goto(address([...words, '--trace', TRACE]));
  const status = await s.page.evaluate(() => window.pelorin.ended());
  notes.push(`tour: ${native.length - 1} trace lines, ${((Date.now() - started) / 1000).toFixed(1)} s in the browser`);
  if (status !== 0) throw new Error('the tour ended with status ' + status);
  const browserLines = (await readFile(s, TRACE)).split('\n');
  const first = native.findIndex((line, i) => line !== browserLines[i]);
  if (first >= 0 || browserLines.length !== native.length)
    throw new Error(`line ${first + 1} differs:\n  native:  ${native[first]}\n  browser: ${browserLines[first]}`);
  expectQuietConsole(s);
  await s.page.close();
});

// What a player waits for on a phone network: Chromium's "Fast 4G" profile, a first visit.
test('the title after at most 8 MB, timed on fast 4G', async (context) => {
  const s = await openPage(context, 'phone');
  await s.page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 4G']);
  const started = Date.now();
  await s.page.goto(address(['--trace', TRACE], '&lazy'));
  await waitForTrace(s, TRACE, ['"SplashScreen"']);
  const splash = (Date.now() - started) / 1000;
  await waitForTrace(s, TRACE, ['"TitleScene"']);
  const seconds = (Date.now() - started) / 1000;
  const bytes = await s.page.evaluate(() => {
    let sum = 0;
    for (const e of performance.getEntriesByType('resource')) sum += e.transferSize || e.encodedBodySize;
    const nav = performance.getEntriesByType('navigation')[0];
    sum += nav ? nav.transferSize : 0;
    const later = Module.dataFileDownloads && Module.dataFileDownloads['later.data'];
    return sum + (later ? later.loaded : 0);
  });
  notes.push(`on fast 4G: the splash after ${splash.toFixed(1)} s, the title after ${seconds.toFixed(1)} s ` +
             `and ${(bytes / 1048576).toFixed(1)} MB`);
  if (bytes > 8 * 1048576) throw new Error(`${bytes} bytes before the title`);
  // The rest comes after it, and touches wait for it.
  await s.page.waitForFunction(() => window.pelorin.complete, { timeout: 120000 });
  expectQuietConsole(s);
  await s.page.close();
});

// The busiest frames of play: the autoplay throwing at the ex on the phone, frame times from
// the page's own animation frames.
test('frame rate of play in headless Chromium', async (context) => {
  const s = await openPage(context, 'phone');
  await s.page.goto(address(['--start', 'play', '--autoplay', '--seed', '1', '--trace', TRACE]));
  await waitForTrace(s, TRACE, ['kEventExHit']);
  const times = await s.page.evaluate(() => new Promise((resolve) => {
    const seen = [];
    let last = performance.now();
    function frame(now) {
      seen.push(now - last);
      last = now;
      if (seen.length < 600) requestAnimationFrame(frame); else resolve(seen);
    }
    requestAnimationFrame(frame);
  }));
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const worst = times[times.length - 1];
  notes.push(`play on the phone screen: ${(1000 / median).toFixed(0)} frames a second (median), ` +
             `busiest frame ${worst.toFixed(1)} ms (${(1000 / worst).toFixed(0)} a second)`);
  expectQuietConsole(s);
  await s.page.close();
});

const sizes = ['pelorin.wasm', 'pelorin.js', 'start.data', 'later.data'].map(
  (f) => `${f} ${(fs.statSync(path.join(site, f)).size / 1048576).toFixed(2)} MB`);
notes.push('sizes: ' + sizes.join(', '));

test('the .wasm is at most 4 MB', async () => {
  const size = fs.statSync(path.join(site, 'pelorin.wasm')).size;
  if (size > 4 * 1048576) throw new Error(`pelorin.wasm is ${size} bytes`);
});

// PELORIN_WEB_TESTS=WORD runs only the tests whose names have WORD.
const only = process.env.PELORIN_WEB_TESTS || '';
let passed = 0, failed = 0;
for (const t of tests.filter((t) => t.name.includes(only))) {
  const context = await browser.createBrowserContext();
  const started = Date.now();
  try {
    await t.body(context);
    passed++;
    console.log(`ok    ${t.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failed++;
    console.log(`FAIL  ${t.name}: ${error.message}`);
  }
  await context.close();
}
for (const note of notes) console.log('note: ' + note);
console.log(`${passed} passed, ${failed} failed`);
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
