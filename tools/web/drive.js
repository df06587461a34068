// Drives the browser build in headless Chromium through the DevTools
// protocol (puppeteer-core), as a student would: the mouse and the keys go
// through the browser's input; where the controls are, what they show and a
// drawing surface's pixels come from the program's own look into its windows
// (app/webprobe.cpp), since Qt draws every window into one canvas.
//
//   node tools/web/drive.js <site folder> <work folder> <answer key CSV>
//
// Writes into the work folder: the surfaces and windows as PNG
// (browser-<step>.png, browser-<step>-window.png), the downloads
// (downloads/), and measures.json (sizes over the wire, start times, the
// pace of stand 2's run, the idle page's CPU). Prints "ok: ..." and
// "FAIL: ..." lines; exits 1 when a step failed. tools/web/test runs it and
// compares the PNGs with the Linux program's.

'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [siteArg, workArg, keyArg] = process.argv.slice(2);
if (!siteArg || !workArg || !keyArg) {
  console.error('usage: node tools/web/drive.js <site folder> <work folder> <answer key CSV>');
  process.exit(2);
}
const SITE = path.resolve(siteArg);
const WORK = path.resolve(workArg);
const DOWNLOADS = path.join(WORK, 'downloads');
const CHROMIUM = process.env.HS_CHROMIUM || '/usr/bin/chromium';

const MENU = 'Гармонические колебания';
const STAND1 = 'Знакомство с гармоническими колебаниями';
const STAND2 = 'Векторное представление гармонических колебаний';
const STAND3 = 'Символическое представление гармонических колебаний';
const VARIANT = 7;

const failures = [];
const measures = {};
function pass(what) { console.log(`[web test] ok: ${what}`); }
function fail(what) { console.log(`[web test] FAIL: ${what}`); failures.push(what); }
function note(what) { console.log(`[web test] ${what}`); }
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- the server --------------------------------------------------------------
// The folder as a web server serves it: .wasm as application/wasm, and the
// gzip copy where the browser accepts gzip (nginx's gzip_static). Only files
// inside the folder; every byte sent is counted.

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
};
let bytesSent = 0;

function serve(request, response) {
  let file;
  try {
    const url = new URL(request.url, 'http://127.0.0.1');
    file = path.resolve(SITE, '.' + decodeURIComponent(url.pathname));
  } catch (e) {
    response.writeHead(400).end();
    return;
  }
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405).end();
    return;
  }
  if ((file !== SITE && !file.startsWith(SITE + path.sep)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
  let body = file;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz')) {
    body = file + '.gz';
    headers['Content-Encoding'] = 'gzip';
  }
  const data = fs.readFileSync(body);
  headers['Content-Length'] = data.length;
  response.writeHead(200, headers);
  if (request.method === 'GET') {
    bytesSent += data.length;
    response.end(data);
  } else {
    response.end();
  }
}

// --- the program's windows ---------------------------------------------------

let page;
// The program's errors that reach the page (a WebAssembly trap, an uncaught
// exception): any during a step fails it.
const pageErrors = [];

async function windows() {
  const text = await page.evaluate(() => (globalThis.harmonicStandsProbe ? globalThis.harmonicStandsProbe.widgets() : ''));
  return text ? JSON.parse(text).windows : [];
}

function titled(list, title) {
  return list.filter((w) => w.title === title || w.title.startsWith(title + ' — '));
}

// waitFor(what, test, ms): the first value of test(windows) that is not
// falsy, polled every 50 ms; throws after ms.
async function waitFor(what, test, ms = 20000) {
  const deadline = Date.now() + ms;
  for (;;) {
    const found = test(await windows());
    if (found)
      return found;
    if (Date.now() > deadline)
      throw new Error(`${what}: not within ${ms / 1000} s`);
    await sleep(50);
  }
}

const waitWindow = (title, ms) => waitFor(`window «${title}»`, (list) => titled(list, title)[0], ms);
const waitNoWindow = (title, ms) => waitFor(`window «${title}» gone`, (list) => titled(list, title).length === 0, ms);

async function control(title, name) {
  const window = await waitWindow(title);
  const found = window.controls.find((c) => c.name === name);
  if (!found)
    throw new Error(`no control ${name} in «${title}»`);
  return found;
}

async function clickAt(rect) {
  await page.mouse.click(rect[0] + Math.floor(rect[2] / 2), rect[1] + Math.floor(rect[3] / 2));
}

async function click(title, name) {
  const c = await control(title, name);
  if (!c.enabled)
    throw new Error(`${name} in «${title}» is disabled`);
  await clickAt(c.rect);
}

// A field's text replaced as a student does: click, select all, type; then
// the field must show it. A click that comes while a box's end is still
// resuming the handler under it can miss the focus: tried again then.
async function type(title, name, text) {
  for (let attempt = 1; ; ++attempt) {
    await click(title, name);
    await sleep(100);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text, { delay: 10 });
    try {
      await waitControl(title, name, (c) => (c.text || '') === text, `showing «${text}»`, 2000);
      if (attempt > 1)
        note(`${name}: typed in at attempt ${attempt}`);
      return;
    } catch (e) {
      if (attempt === 3)
        throw e;
    }
  }
}

// What a handler does after its box has closed comes a moment later: the
// nested loop's end resumes it on the next turn of the browser's loop.
async function waitControl(title, name, test, what, ms = 5000) {
  return waitFor(`${name} in «${title}» ${what}`, (list) => {
    const w = titled(list, title)[0];
    const c = w && w.controls.find((x) => x.name === name);
    return c && test(c) ? c : null;
  }, ms);
}
const filled = (title, name) => waitControl(title, name, (c) => !!c.text, 'filled').then((c) => c.text);
const enabled = (title, name) => waitControl(title, name, (c) => c.enabled, 'enabled');

// A message box: waits for it, checks its text, answers by the button of
// that text (a mouse click) or by a key.
async function answerBox(boxTitle, expected, how, ms = 20000) {
  const box = await waitFor(`box «${boxTitle}»`, (list) => titled(list, boxTitle).find((w) => w.modal), ms);
  const said = box.controls.filter((c) => c.class === 'QLabel' && c.text).map((c) => c.text).join(' ');
  if (expected && !said.includes(expected))
    throw new Error(`box «${boxTitle}» says «${said}», not «${expected}»`);
  await sleep(200);
  if (how === 'Enter' || how === 'Escape') {
    await page.keyboard.press(how);
  } else {
    const button = box.controls.find((c) => c.class === 'QPushButton' && c.text.replace('&', '') === how);
    if (!button)
      throw new Error(`box «${boxTitle}» has no button «${how}»`);
    await clickAt(button.rect);
  }
  await waitFor(`box «${boxTitle}» answered`, (list) => !titled(list, boxTitle).some((w) => w.modal), 10000);
}

// A control's pixels as the program draws them, and the window as the
// browser shows it.
async function grab(name, file) {
  const png = await page.evaluate((n) => globalThis.harmonicStandsProbe.grab(n), name);
  if (!png)
    throw new Error(`nothing to grab named ${name}`);
  fs.writeFileSync(file, Buffer.from(png, 'base64'));
}

async function shootWindow(title, file) {
  // The pointer off the windows: no button under it shows its hover.
  await page.mouse.move(1270, 1010);
  await sleep(300);
  const w = await waitWindow(title);
  // The page as it is shown: a capture beyond the viewport resizes the page
  // for a moment, and the program redraws its canvas for the new size.
  for (let attempt = 1; ; ++attempt) {
    const png = await page.screenshot({ clip: { x: w.rect[0], y: w.rect[1], width: w.rect[2], height: w.rect[3] },
      captureBeyondViewport: false });
    if (png.readUInt32BE(16) === w.rect[2] && png.readUInt32BE(20) === w.rect[3]) {
      fs.writeFileSync(file, png);
      return;
    }
    if (attempt === 3)
      throw new Error(`the screenshot of «${title}» is ${png.readUInt32BE(16)}×${png.readUInt32BE(20)}, not the window's size`);
    await sleep(500);
  }
}

async function openStand(button, title) {
  await click(MENU, button);
  await waitWindow(title, 10000);
  await sleep(500);
}

async function closeStand(title, exitButton) {
  await click(title, exitButton);
  await waitNoWindow(title, 10000);
  await sleep(300);
}

const timerOn = (window, name) => (window.timers.find((t) => t.name === name) || {}).active;

async function waitTimerOff(title, name, ms) {
  await waitFor(`${name} of «${title}» off`, (list) => {
    const w = titled(list, title)[0];
    return w && !timerOn(w, name);
  }, ms);
}

// A knowledge check answered from the answer key's row: started, its
// exercise read off the fields that show it (each must be the key's), the
// key's answer typed and built, the surface taken at the question, «Да».
// shown and typed map a field's name to the key row's column.
async function answerCheck({ stand, start, keyRow, shown, typed, settled, build, shot }) {
  await click(stand, start);
  await answerBox('Информация', 'Проверьте себя', 'Enter');
  for (const [field, column] of Object.entries(shown)) {
    const value = await filled(stand, field);
    if (value !== keyRow[column])
      throw new Error(`${field} shows ${value}; the key says ${keyRow[column]}`);
  }
  if (settled)
    await settled();
  for (const [field, column] of Object.entries(typed))
    await type(stand, field, keyRow[column]);
  await click(stand, build);
  await waitFor('the question', (list) => titled(list, 'Информация').find((w) => w.modal), 15000);
  await grab('Image', path.join(WORK, shot));
  await answerBox('Информация', 'Вы довольны результатом?', 'Да');
  await enabled(stand, start); // the check over
}

// A step: its failure is written down and the program brought back to the
// menu, so the next step starts from there.
async function step(what, body) {
  const errorsBefore = pageErrors.length;
  try {
    await body();
    if (pageErrors.length > errorsBefore)
      throw new Error(`the program failed in the page: ${pageErrors.slice(errorsBefore).join('; ')}`);
    pass(what);
    return true;
  } catch (e) {
    fail(`${what}: ${e.message}`);
    await page.screenshot({ path: path.join(WORK, `failed-${failures.length}.png`), captureBeyondViewport: false }).catch(() => {});
    for (let i = 0; i < 6; ++i) {
      const list = await windows().catch(() => []);
      if (list.length === 1 && list[0].title === MENU)
        break;
      await page.keyboard.press('Escape');
      await sleep(500);
      const stand = (await windows().catch(() => [])).find((w) => !w.modal && w.title !== MENU && w.title !== 'Kortiwan');
      if (stand) {
        const exit = stand.controls.find((c) => /^BitBtn_[Ee]xit$/.test(c.name) && c.enabled);
        if (exit)
          await clickAt(exit.rect);
        await sleep(500);
      }
    }
    return false;
  }
}

// --- the answer key -----------------------------------------------------------
// The Linux program's --answer-key CSV: semicolons, comma decimals; the
// first exercise of each check of the variant.

function readKey(file) {
  const lines = fs.readFileSync(file, 'utf8').replace(/^\uFEFF/, '').trim().split(/\r?\n/);
  const rows = lines.slice(1).map((line) => line.split(';').map((f) => f.replace(/^"|"$/g, '')));
  return rows.filter((r) => r[2] === '1');
}

// --- the run -------------------------------------------------------------------

async function main() {
  fs.mkdirSync(DOWNLOADS, { recursive: true });
  const key = readKey(keyArg);
  if (key.length !== 4)
    throw new Error(`the answer key holds ${key.length} checks for the first exercise, not 4`);

  const server = http.createServer(serve);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/harmonic-stands.html`;
  note(`serving ${SITE} at ${url}`);

  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // WebGL from SwiftShader, the software renderer (no GPU here).
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1280,1024',
      '--lang=ru-RU', '--no-first-run'],
    defaultViewport: { width: 1280, height: 1024, deviceScaleFactor: 1 },
    // A page that stops answering fails its step within half a minute.
    protocolTimeout: 30000,
    env: { ...process.env, LANG: 'ru_RU.UTF-8', LANGUAGE: 'ru' },
  });
  try {
    page = await browser.newPage();
    const messages = [];
    page.on('console', (m) => messages.push(m.text()));
    page.on('pageerror', (e) => {
      messages.push(`page error: ${e.message}`);
      pageErrors.push(e.message);
    });
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: DOWNLOADS, eventsEnabled: true });
    const downloads = [];
    session.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') downloads.push(e.guid); });
    session.on('Browser.downloadWillBegin', (e) => note(`download begins: ${e.suggestedFilename}`));

    // When the first window (the splash) and the menu first show, in the
    // page's own clock from the start of the navigation.
    // A Russian browser: the program's language follows the browser's.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'ru-RU' });
      Object.defineProperty(navigator, 'languages', { get: () => ['ru-RU', 'ru'] });
    });
    await page.evaluateOnNewDocument(() => {
      window.hsSeen = {};
      const look = () => {
        const probe = globalThis.harmonicStandsProbe;
        try {
          for (const w of probe ? JSON.parse(probe.widgets()).windows : []) {
            if (!(w.name in window.hsSeen))
              window.hsSeen[w.name] = performance.now();
          }
        } catch (e) {
          // Before the program's runtime is up.
        }
        if (!window.hsSeen.Form1)
          setTimeout(look, 10);
      };
      look();
    });

    const loaded = await step('the page loads and shows the splash window', async () => {
      await page.goto(url, { waitUntil: 'load' });
      const notice = await page.$eval('#status', (e) => e.textContent);
      note(`while loading the page says «${notice}»`);
      await waitWindow('Kortiwan', 60000);
      await page.waitForFunction(() => window.hsSeen.Form2 !== undefined, { timeout: 5000 });
      measures.splashMs = Math.round(await page.evaluate(() => window.hsSeen.Form2));
      await page.screenshot({ path: path.join(WORK, 'browser-splash-screen.png'), captureBeyondViewport: false });
    });

    if (!loaded)
      throw new Error('no program to drive');
    const menu = await step('«далее» after 5 s, Return, the menu', async () => {
      await waitFor('«далее» on the splash', (list) => {
        const w = titled(list, 'Kortiwan')[0];
        return w && w.controls.find((c) => c.name === 'Button1') ? w : null;
      }, 15000);
      const pressed = await page.evaluate(() => performance.now());
      await page.keyboard.press('Enter');
      await waitWindow(MENU, 10000);
      // The page's own look comes every 10 ms: it may see the menu a moment after this.
      await page.waitForFunction(() => window.hsSeen.Form1 !== undefined, { timeout: 5000 });
      const shown = await page.evaluate(() => window.hsSeen.Form1);
      measures.menuMs = Math.round(shown);
      measures.keyToMenuMs = Math.round(shown - pressed);
      measures.bytesToMenu = bytesSent;
      await sleep(500);
      await page.screenshot({ path: path.join(WORK, 'browser-menu-screen.png'), captureBeyondViewport: false });
      await shootWindow(MENU, path.join(WORK, 'browser-menu-window.png'));
    });

    if (!menu)
      throw new Error('no menu to start from');
    await step(`the lab work: variant ${VARIANT}, a student and a group`, async () => {
      await click(MENU, 'BitBtn_variant');
      await waitWindow('Лабораторная работа', 10000);
      await sleep(300);
      await type('Лабораторная работа', 'Edit_variant', String(VARIANT));
      await type('Лабораторная работа', 'Edit_student', 'Test Student');
      await type('Лабораторная работа', 'Edit_group', 'EE-1');
      await click('Лабораторная работа', 'BitBtn_OK');
      await waitNoWindow('Лабораторная работа', 10000);
    });

    // --- stand 1 ---
    await step('stand 1: build with the defaults', async () => {
      await openStand('BitBtn_stend1', STAND1);
      await click(STAND1, 'BitBtn_BuildDiagram');
      await sleep(500);
      await grab('Image', path.join(WORK, 'browser-stand1.png'));
      await shootWindow(STAND1, path.join(WORK, 'browser-stand1-window.png'));
    });
    await step('stand 1: a demonstration to its end (9999 V, +1 V a second)', async () => {
      await click(STAND1, 'BitBtn_demonstration');
      await type(STAND1, 'Edit_D_Um', '9999');
      await click(STAND1, 'BitBtn_D_Go');
      await answerBox('Информация', 'демонстрация завершена', 'OK', 10000);
      await waitTimerOff(STAND1, 'Timer_demonstration', 2000);
    });
    await step(`stand 1: the knowledge check of variant ${VARIANT}, answered from the key`, () => answerCheck({
      stand: STAND1, start: 'BitBtn_examination', keyRow: key[0],
      shown: { Edit_E_T: 6, Edit_E_dT: 7 }, typed: { Edit_B_Um: 3, Edit_B_F: 4, Edit_B_fi: 5 },
      build: 'BitBtn_BuildDiagram', shot: 'browser-stand1-check.png',
    }));
    await step('stand 1: the report downloads as a PDF («Отчёт…», its first item)', async () => {
      const before = downloads.length;
      await click(STAND1, 'BitBtn_Report');
      await sleep(500);
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
      const deadline = Date.now() + 20000;
      while (downloads.length === before && Date.now() < deadline)
        await sleep(100);
      const pdfs = fs.readdirSync(DOWNLOADS).filter((f) => f.endsWith('.pdf'));
      if (downloads.length === before || pdfs.length === 0)
        throw new Error('no PDF downloaded within 20 s');
      const head = fs.readFileSync(path.join(DOWNLOADS, pdfs[0])).subarray(0, 5).toString();
      if (head !== '%PDF-')
        throw new Error(`${pdfs[0]} is not a PDF`);
      note(`downloaded ${pdfs[0]}, ${fs.statSync(path.join(DOWNLOADS, pdfs[0])).size} bytes`);
    });
    await step('stand 1 closes', () => closeStand(STAND1, 'BitBtn_exit'));

    // --- stand 2 ---
    await step('stand 2: both graphs built, 479 ticks at the nominal pace (4,79 s ± 2 %)', async () => {
      await openStand('BitBtn_stend2', STAND2);
      // The run timed in the page: from the click's arrival to the timer's
      // going off after the last tick, looked at every 5 ms.
      await page.evaluate(() => {
        window.hsRun = { clicked: 0, on: 0, off: 0 };
        // Qt takes the pointer events (no mouse events follow them).
        window.addEventListener('pointerup', () => { window.hsRun.clicked = performance.now(); }, { capture: true, once: true });
        const look = () => {
          const stand = JSON.parse(globalThis.harmonicStandsProbe.widgets()).windows.find((w) => w.name === 'Form_stend2');
          const on = stand && stand.timers.find((t) => t.name === 'Timer_Build').active;
          if (on && !window.hsRun.on)
            window.hsRun.on = performance.now();
          if (!on && window.hsRun.on) {
            window.hsRun.off = performance.now();
            return;
          }
          setTimeout(look, 5);
        };
        look();
      });
      await click(STAND2, 'BitBtn_Build_G2');
      await page.waitForFunction(() => window.hsRun.off > 0, { timeout: 20000, polling: 100 });
      const run = await page.evaluate(() => window.hsRun);
      const ms = run.off - run.clicked;
      measures.stand2RunMs = Math.round(ms);
      note(`stand 2's run: ${ms.toFixed(0)} ms from the click to the last tick (timer on ${(run.on - run.clicked).toFixed(0)} ms after the click)`);
      await sleep(300);
      await grab('Image', path.join(WORK, 'browser-stand2.png'));
      await shootWindow(STAND2, path.join(WORK, 'browser-stand2-window.png'));
      await page.screenshot({ path: path.join(WORK, 'browser-stand2-screen.png'), captureBeyondViewport: false });
      if (Math.abs(ms - 4790) > 0.02 * 4790)
        throw new Error(`the run took ${ms.toFixed(0)} ms`);
    });
    await step('stand 2: a demonstration to its end (Next until a limit)', async () => {
      await click(STAND2, 'BitBtn_Demonstration');
      await click(STAND2, 'BitBtn_D_Go');
      await sleep(1000);
      for (let i = 0; i < 12; ++i) {
        if (titled(await windows(), 'Информация').some((w) => w.modal))
          break;
        await click(STAND2, 'BitBtn_D_Next');
        await sleep(300);
      }
      await answerBox('Информация', 'демонстрация завершена', 'Enter');
      await waitTimerOff(STAND2, 'Timer_Build', 2000);
    });
    await step(`stand 2: the knowledge check of variant ${VARIANT}, answered from the key`, () => answerCheck({
      stand: STAND2, start: 'BitBtn_examination', keyRow: key[1],
      shown: { Edit_Ex_T: 6, Edit_Ex_dT: 7 }, typed: { Edit_Um1: 3, Edit_F1: 4, Edit_fi1: 5 },
      // The first graph is drawn anew as the check starts.
      settled: () => waitTimerOff(STAND2, 'Timer_Build', 10000),
      build: 'BitBtn_Build_G1', shot: 'browser-stand2-check.png',
    }));
    await step('stand 2 closes', () => closeStand(STAND2, 'BitBtn_exit'));

    // --- stand 3 ---
    await step('stand 3: part one, both signals built', async () => {
      await openStand('BitBtn_stend3', STAND3);
      await click(STAND3, 'BitBtn1_Build2');
      // The values carried over in three 250 ms steps.
      await waitTimerOff(STAND3, 'Timer_Mig', 5000);
      await sleep(300);
      await grab('Image', path.join(WORK, 'browser-stand3.png'));
      await shootWindow(STAND3, path.join(WORK, 'browser-stand3-window.png'));
    });
    await step('stand 3: part one demonstration to its end (φ2 +45° a second)', async () => {
      await click(STAND3, 'BitBtn1_Demonstration');
      // The step list's last item, "+45".
      await click(STAND3, 'ComboBox_fi2');
      await sleep(300);
      await page.keyboard.press('End');
      await page.keyboard.press('Enter');
      await answerBox('Информация', 'демонстрация завершена', 'Enter', 40000);
      await waitTimerOff(STAND3, 'Timer_D1', 2000);
    });
    await step(`stand 3: part one knowledge check of variant ${VARIANT}, answered from the key`, () => answerCheck({
      stand: STAND3, start: 'BitBtn1_examination', keyRow: key[2],
      shown: { Edit_Ex_T: 6, Edit_Ex_dT: 7 }, typed: { Edit1_Um1_R: 3, Edit1_fi1_R: 5 },
      build: 'BitBtn1_Build1', shot: 'browser-stand3-check1.png',
    }));
    await step(`stand 3: part two knowledge check of variant ${VARIANT}, answered from the key`, () => answerCheck({
      stand: STAND3, start: 'BitBtn2_Examination', keyRow: key[3],
      shown: { Edit3_Um: 3, Edit3_fi: 5 }, typed: { Edit3_Uma: 8, Edit3_Ump: 9 },
      build: 'BitBtn3_build', shot: 'browser-stand3-check2.png',
    }));
    await step('stand 3 closes', () => closeStand(STAND3, 'BitBtn_Exit'));

    // --- idle ---
    await step('idle, the page uses no CPU (the menu, nothing running, 5 s)', async () => {
      await waitWindow(MENU);
      await sleep(1000);
      const cpu = await page.createCDPSession();
      await cpu.send('Performance.enable');
      const busy = async () => {
        const { metrics } = await cpu.send('Performance.getMetrics');
        const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
        return { task: m.TaskDuration, script: m.ScriptDuration, layout: m.LayoutDuration };
      };
      const a = await busy();
      await sleep(5000);
      const b = await busy();
      const taskMs = (b.task - a.task) * 1000;
      measures.idleMainThreadMsPer5s = Math.round(taskMs * 10) / 10;
      measures.idleScriptMsPer5s = Math.round((b.script - a.script) * 10000) / 10;
      note(`idle: the page's main thread worked ${taskMs.toFixed(1)} ms in 5 s (script ${((b.script - a.script) * 1000).toFixed(1)} ms)`);
      // No timer or animation frame loop: a few milliseconds of the
      // browser's own housekeeping at most.
      if (taskMs > 50)
        throw new Error(`the main thread worked ${taskMs.toFixed(0)} ms in 5 s`);
    });

    await step('the menu\'s «Выход» ends the program', async () => {
      const errorsBefore = pageErrors.length;
      await click(MENU, 'BitBtn_exit');
      await sleep(2000);
      if ((await windows()).length > 0) {
        note('the menu still open 2 s after «Выход»: clicked again');
        await page.screenshot({ path: path.join(WORK, 'browser-exit-1.png'), captureBeyondViewport: false });
        await click(MENU, 'BitBtn_exit');
      }
      if (pageErrors.length > errorsBefore)
        throw new Error(`the program failed in the page at «Выход»: ${pageErrors.slice(errorsBefore).join('; ')}`);
      await waitFor('every window closed', (list) => list.length === 0, 10000).catch(async (e) => {
        throw new Error(`${e.message}; open: ${(await windows()).map((w) => `«${w.title}»`).join(', ')}`);
      });
      const notice = await page.$eval('#notice', (e) => (e.style.display === 'none' ? '' : e.textContent.trim()));
      if (!notice.includes('Программа завершена'))
        throw new Error(notice ? `the page says «${notice.replace(/\s+/g, ' ')}»` : 'the page shows the empty canvas, not that the program ended');
      note(`then the page says «${notice.replace(/\s+/g, ' ')}»`);
    });

    measures.bytesTotal = bytesSent;
    fs.writeFileSync(path.join(WORK, 'console.log'), messages.join('\n') + '\n');
  } finally {
    await browser.close();
    server.close();
  }
}

main()
  .catch((e) => fail(`the drive stopped: ${e.stack || e.message}`))
  .finally(() => {
    fs.writeFileSync(path.join(WORK, 'measures.json'), JSON.stringify(measures, null, 2) + '\n');
    process.exit(failures.length ? 1 : 0);
  });
