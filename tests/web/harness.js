'use strict';
// What the browser tests share: the browsers (Chromium, and Firefox ESR when installed), a page
// opened in a fresh profile, a child who presses by mouse, finger or keyboard, what the page
// shows and plays, and the sample twelve-name package's activities.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const webFolder = process.env.TORNAVELA_WEB;
const entryUrl = pathToFileURL(path.join(webFolder, 'index.html')).href;
const folderUrl = pathToFileURL(webFolder).href + '/';
// The same package as one self-contained HTML file, alone in its folder.
const singleFileUrl = pathToFileURL(process.env.TORNAVELA_WEB_FILE).href;
const screenshots = process.env.TORNAVELA_SCREENSHOTS;

// The sample package's names, in its order, and the stems of their pictures and sounds.
const Names = ['SOL', 'LUNA', 'CASA', 'PERRO', 'GATO', 'ÁRBOL', 'COCHE', 'FLOR', 'PEZ',
  'PELOTA', 'MANZANA', 'ESTRELLA'];
const Stems = ['sol', 'luna', 'casa', 'perro', 'gato', 'arbol', 'coche', 'flor', 'pez', 'pelota',
  'manzana', 'estrella'];
const Letters = 'abcdefghijkl';
const Questions = 48; // 12 + 12 pointing, 12 + 12 matches

// ---- Browsers -----------------------------------------------------------------------------

// Firefox plays through ALSA into the null device its HOME's .asoundrc names (a headless machine
// has no sound card); `soundDevice: false` gives it a HOME whose device does not exist.
const Browsers = [{
  name: 'Chromium',
  launch: () => puppeteer.launch({
    executablePath: process.env.TORNAVELA_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--mute-audio']
  })
}];
if (process.env.TORNAVELA_FIREFOX) {
  Browsers.push({
    name: 'Firefox',
    firefox: true,
    launch: ({ soundDevice = true } = {}) => puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TORNAVELA_FIREFOX,
      headless: true,
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.cubeb.backend': 'alsa' },
      env: { ...process.env,
        HOME: soundDevice ? process.env.TORNAVELA_FIREFOX_HOME : process.env.TORNAVELA_MUTE_HOME }
    })
  });
} else {
  console.log('# Firefox ESR not found: the browser tests run in Chromium alone');
}
// TORNAVELA_BROWSER=Firefox (or Chromium) runs one of them, when looking into a failure.
if (process.env.TORNAVELA_BROWSER) {
  Browsers.splice(0, Browsers.length,
    ...Browsers.filter((kind) => kind.name === process.env.TORNAVELA_BROWSER));
}

// A page in a profile of its own (nothing kept from another test), recording every sound that
// starts playing, every request and every script error.
async function openPage(browser, url, { width = 1024, height = 768, touch = false,
  before } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const viewport = { width, height };
  if (touch && !browser.isFirefox) viewport.hasTouch = true;
  await page.setViewport(viewport);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // Media events do not bubble: caught on their way down. Every message shown is kept, since
  // a praise may give way to the next activity before it is looked at.
  await page.evaluateOnNewDocument(() => {
    window.tornavelaMessages = [];
    document.addEventListener('DOMContentLoaded', () => {
      const message = document.getElementById('mensaje');
      if (!message) return;
      new MutationObserver(() => window.tornavelaMessages.push(message.textContent))
        .observe(message, { childList: true, characterData: true, subtree: true });
    });
    // A picture or sound is named by its file's name, or, given inline, by the data: URI the
    // package's media map holds for that name (lower case).
    window.tornavelaIs = (url, file) => (/^data:/i.test(url)
      ? url === window.tornavelaPackage.media[file.toLowerCase()]
      : decodeURIComponent(url.split('/').pop()) === file);
    window.tornavelaNameOf = (url) => {
      if (!/^data:/i.test(url)) return decodeURIComponent(url.split('/').pop());
      const media = window.tornavelaPackage ? window.tornavelaPackage.media : {};
      return Object.keys(media).find((name) => media[name] === url) || url.slice(0, 30) + '...';
    };
    window.tornavelaPlayed = [];
    document.addEventListener('playing', (event) => {
      const src = event.target.currentSrc;
      window.tornavelaPlayed.push({ src, sound: window.tornavelaNameOf(src),
        activity: document.body.dataset.actividad });
    }, true);
  });
  if (before) await page.evaluateOnNewDocument(before);
  if (process.env.TORNAVELA_DEBUG) page.on('console', (m) => console.log('page:', m.text()));
  await page.goto(url, { waitUntil: 'load' });
  return { page, context, requests, errors, close: () => context.close() };
}

async function launchAll(kind) {
  const launched = await kind.launch();
  launched.isFirefox = Boolean(kind.firefox);
  return launched;
}

// ---- How a child plays ------------------------------------------------------------------

// A press by mouse slides 15 px, by finger 10 px, before it lets go: both still count. By
// keyboard: Tab to reach a control (it goes round), arrows inside the grid, Enter and Space in
// turn; PageDown goes on.
class Child {
  constructor(page, frame, input) {
    this.page = page;
    this.frame = frame;
    this.input = input;
    this.presses = 0;
    this.wrongFirst = 0;
  }

  get byKeyboard() { return this.input === 'keyboard'; }

  async key() {
    this.presses += 1;
    await this.page.keyboard.press(this.presses % 2 ? 'Enter' : ' ');
  }

  async focused() {
    return this.frame.evaluate(() => {
      const active = document.activeElement;
      const cells = [...document.querySelectorAll('.celda')];
      return { id: active && active.id, cell: cells.indexOf(active) };
    });
  }

  async slide(handle) {
    const box = await handle.boundingBox();
    assert.ok(box, 'the control is on screen');
    const x = box.x + box.width / 2 - 6;
    const y = box.y + box.height / 2;
    if (this.input === 'touch') {
      await this.page.touchscreen.touchStart(x, y);
      await this.page.touchscreen.touchMove(x + 10, y + 1);
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.move(x, y);
      await this.page.mouse.down();
      await this.page.mouse.move(x + 15, y + 3, { steps: 3 });
      await this.page.mouse.up();
    }
  }

  async pressButton(id) {
    if (!this.byKeyboard) {
      await this.slide(await this.frame.$('#' + id));
      return;
    }
    if (id === 'siguiente') {
      await this.page.keyboard.press('PageDown');
      return;
    }
    for (let step = 0; step < 40; ++step) {
      if ((await this.focused()).id === id) return this.key();
      await this.page.keyboard.press('Tab');
    }
    assert.fail(`#${id} cannot be reached with Tab`);
  }

  // The grid cell showing the picture of name k.
  async pressPicture(k) {
    const position = await pictureAt(this.frame, Stems[k] + '.gif');
    if (!this.byKeyboard) {
      await this.slide((await this.frame.$$('.celda'))[position]);
      return;
    }
    let at = (await this.focused()).cell;
    for (let step = 0; at < 0 && step < 40; ++step) {
      await this.page.keyboard.press('Tab');
      at = (await this.focused()).cell;
    }
    const columns = await this.frame.evaluate(() =>
      getComputedStyle(document.getElementById('zona')).gridTemplateColumns.split(' ').length);
    const moves = [];
    const rows = Math.floor(position / columns) - Math.floor(at / columns);
    const sideways = (position % columns) - (at % columns);
    for (let r = 0; r < Math.abs(rows); ++r) moves.push(rows > 0 ? 'ArrowDown' : 'ArrowUp');
    for (let c = 0; c < Math.abs(sideways); ++c) {
      moves.push(sideways > 0 ? 'ArrowRight' : 'ArrowLeft');
    }
    for (const move of moves) await this.page.keyboard.press(move);
    assert.equal((await this.focused()).cell, position, 'arrows reach the picture');
    await this.key();
  }
}

async function pictureAt(frame, file) {
  const { position, cells } = await frame.$$eval('.celda img', (images, wanted) => ({
    position: images.findIndex((image) => window.tornavelaIs(image.src, wanted)),
    cells: images.map((image) => window.tornavelaNameOf(image.src))
  }), file);
  assert.notEqual(position, -1, `no picture ${file} among ${cells}`);
  return position;
}

// ---- What the page shows and plays ------------------------------------------------------

async function shown(frame) {
  return frame.evaluate(() => ({
    file: document.body.dataset.actividad,
    title: document.getElementById('titulo').textContent,
    message: document.getElementById('mensaje').textContent,
    documentTitle: document.title,
    pictures: [...document.querySelectorAll('#zona img')].map((image) =>
      window.tornavelaNameOf(image.src)),
    grid: (() => {
      const style = getComputedStyle(document.getElementById('zona'));
      return style.display === 'grid'
        ? [style.gridTemplateColumns.split(' ').length, style.gridTemplateRows.split(' ').length]
        : null;
    })(),
    next: !document.getElementById('siguiente').disabled,
    wayOn: document.getElementById('siguiente').classList.contains('sigue'),
    note: document.getElementById('nota').hidden ? null
      : document.getElementById('nota').textContent
  }));
}

const playedCount = (frame) => frame.evaluate(() => window.tornavelaPlayed.length);

// Waits until the sound has started playing (its "playing" event) after the given count.
async function expectSound(frame, name, since) {
  await frame.waitForFunction((wanted, from) =>
    window.tornavelaPlayed.slice(from).some((played) => window.tornavelaIs(played.src, wanted)),
  { timeout: 8000 }, name, since).catch(async () => {
    const played = await frame.evaluate(() => window.tornavelaPlayed.map((p) => p.sound));
    assert.fail(`${name} did not start playing; played since ${since}: ${played.slice(since)}`);
  });
}

// The name whose sound started last after `since`, waiting for one.
async function nextNameSound(frame, since) {
  const handle = await frame.waitForFunction((from, stems) => {
    for (const played of window.tornavelaPlayed.slice(from).reverse()) {
      const k = stems.findIndex((stem) => window.tornavelaIs(played.src, stem + '.wav'));
      if (k >= 0) return { k };
    }
    return null;
  }, { timeout: 8000 }, since, Stems);
  return (await handle.jsonValue()).k;
}

async function waitForActivity(frame, file) {
  await frame.waitForFunction((wanted) => document.body.dataset.actividad === wanted,
    { timeout: 8000 }, file).catch(async () => {
    assert.fail(`expected ${file}, the page shows ${(await shown(frame)).file}`);
  });
}

// The presentation's buttons: "Empezar" alone, or the two a child who comes back finds.
const choices = (page) => page.$$eval('#zona button', (buttons) =>
  buttons.map((button) => [button.id, button.textContent]));
const Resume = [['seguir', 'Seguir donde lo dejaste'], ['de-nuevo', 'Empezar de nuevo']];

async function farewellLine(frame) {
  await waitForActivity(frame, 'Fin.ass');
  return frame.$eval('#zona .subtitulo', (line) => line.textContent);
}

// What does not fit: scrolling, anything past the screen's edges, a label spilling out of its
// button, targets under 48 px, a bar on two lines, pictures lost in cells larger than they are,
// a grid that leaves the space empty.
function layoutProblems() {
  const problems = [];
  const width = innerWidth;
  const height = innerHeight;
  const root = document.documentElement;
  if (root.scrollHeight > height + 1 || root.scrollWidth > width + 1) problems.push('scrolls');
  const named = (element) => element.id || element.className || element.tagName;
  for (const element of document.querySelectorAll('button, img, h1, p, span')) {
    const box = element.getBoundingClientRect();
    if (box.width === 0 && box.height === 0) continue;
    if (box.left < -1 || box.top < -1 || box.right > width + 1 || box.bottom > height + 1) {
      problems.push(`${named(element)} past the screen's edge`);
    }
    if (element.tagName !== 'BUTTON') continue;
    if (box.width < 48 || box.height < 48) problems.push(`${named(element)} under 48 px`);
    if (element.scrollWidth > element.clientWidth + 1 ||
        element.scrollHeight > element.clientHeight + 1) {
      problems.push(`${named(element)}: its label spills out`);
    }
  }
  const bar = [...document.querySelector('.barra').children]
    .map((child) => child.getBoundingClientRect()).filter((box) => box.width > 0);
  if (Math.min(...bar.map((box) => box.bottom)) <= Math.max(...bar.map((box) => box.top))) {
    problems.push('the bar takes two lines');
  }
  const zone = document.getElementById('zona').getBoundingClientRect();
  const cells = [...document.querySelectorAll('.celda')];
  if (cells.length) {
    for (const cell of cells) {
      const image = cell.querySelector('img');
      const frame = image.getBoundingClientRect();
      const scale = Math.min(frame.width / image.naturalWidth, frame.height / image.naturalHeight);
      const painted = image.naturalWidth * scale * image.naturalHeight * scale;
      const box = cell.getBoundingClientRect();
      const caption = cell.querySelector('.nombre').getBoundingClientRect().height;
      if (painted < 0.6 * box.width * (box.height - caption)) {
        problems.push(`a picture fills ${Math.round(100 * painted /
          (box.width * (box.height - caption)))}% of its cell`);
        break;
      }
    }
    const boxes = cells.map((cell) => cell.getBoundingClientRect());
    const used = [Math.max(...boxes.map((b) => b.right)) - Math.min(...boxes.map((b) => b.left)),
      Math.max(...boxes.map((b) => b.bottom)) - Math.min(...boxes.map((b) => b.top))];
    if (used[0] < 0.9 * zone.width && used[1] < 0.9 * zone.height) {
      problems.push(`the grid uses ${Math.round(used[0])} × ${Math.round(used[1])} of ` +
        `${Math.round(zone.width)} × ${Math.round(zone.height)}`);
    }
  }
  return problems;
}

// ---- The activities and what each must do -----------------------------------------------

async function presentation(child) {
  await child.pressButton('empezar');
}

// Pressing each picture says its name; the last one new brings the praise and the way on.
async function exploreByEar(child, praise) {
  for (let k = 0; k < 12; ++k) {
    const since = await playedCount(child.frame);
    await child.pressPicture(k);
    await expectSound(child.frame, Stems[k] + '.wav', since);
    if (k === 11) await expectSound(child.frame, praise, since);
  }
  assert.ok((await shown(child.frame)).wayOn, 'the next button stands out');
  await child.pressButton('siguiente');
}

// Pressing each picture shows its written name; the last one brings the praise and the way on.
async function exploreByReading(child, praise) {
  for (let k = 0; k < 12; ++k) {
    const since = await playedCount(child.frame);
    await child.pressPicture(k);
    await child.frame.waitForFunction((k, name) =>
      document.querySelectorAll('.celda .nombre')[k].textContent === name &&
      document.getElementById('aviso').textContent.startsWith(name), { timeout: 4000 }, k,
    Names[k]);
    if (k === 11) await expectSound(child.frame, praise, since);
  }
  assert.ok((await shown(child.frame)).wayOn, 'the next button stands out');
  await child.pressButton('siguiente');
}

// The name to point at is said on arrival (by ear) or written. A wrong picture says the name
// again (by ear) or its own name (written), is marked and stays; the right one praises and
// goes on.
function point(k, byEar, since) {
  return async (child, next) => {
    if (byEar) await expectSound(child.frame, Stems[k] + '.wav', since);
    if (k % 3 === (byEar ? 0 : 1)) {
      const other = (k + (byEar ? 1 : 5)) % 12;
      const before = await playedCount(child.frame);
      await child.pressPicture(other);
      await expectSound(child.frame, Stems[byEar ? k : other] + '.wav', before);
      assert.equal((await shown(child.frame)).file, `Acti${byEar ? 2 : 5}${Letters[k]}.ass`);
      assert.ok(await isMarked(child.frame, other), 'the wrong picture is marked');
      child.wrongFirst += 1;
    }
    const before = await playedCount(child.frame);
    await child.pressPicture(k);
    await expectSound(child.frame, byEar ? 'Bien3.wav' : 'Estupend.wav', before);
    await waitForActivity(child.frame, next);
  };
}

async function isMarked(frame, k) {
  const position = await pictureAt(frame, Stems[k] + '.gif');
  return frame.evaluate((p) => {
    const cell = document.querySelectorAll('.celda')[p];
    return cell.classList.contains('marca') &&
      getComputedStyle(cell, '::after').backgroundImage.startsWith('url(');
  }, position);
}

// Each name in turn, said (by ear) or shown written; its picture matches it. A wrong picture
// is marked and heard (by ear the name again, written the pressed picture's own name) and
// leaves the name to be matched. All matched, the praise the file names, then on.
function match(byEar, praise) {
  return async (child, next, since) => {
    let from = since;
    const matched = new Set();
    for (let step = 0; step < 12; ++step) {
      const k = byEar
        ? await nextNameSound(child.frame, from)
        : Names.indexOf(await child.frame.$eval('#pista .palabra', (word) => word.textContent));
      assert.notEqual(k, -1, 'a name to match');
      if (step === 0 || step === 7) {
        // A picture still to be matched: one already matched takes no more presses.
        let other = (k + 1) % 12;
        while (matched.has(other)) other = (other + 1) % 12;
        const wrong = await playedCount(child.frame);
        await child.pressPicture(other);
        await expectSound(child.frame, Stems[byEar ? k : other] + '.wav', wrong);
        assert.ok(await isMarked(child.frame, other), 'the wrong picture is marked');
        child.wrongFirst += 1;
      }
      from = await playedCount(child.frame);
      await child.pressPicture(k);
      matched.add(k);
    }
    await expectSound(child.frame, praise[1], from);
    assert.ok(await child.frame.evaluate((text) => window.tornavelaMessages.includes(text),
      praise[0]), `${praise[0]} shown`);
    await waitForActivity(child.frame, next);
  };
}

async function farewell(child) {
  assert.equal(await farewellLine(child.frame),
    `Aciertos a la primera: ${Questions - child.wrongFirst} de ${Questions}`);
  await child.pressButton('inicio');
  await waitForActivity(child.frame, 'Presen.ass');
}

const Grid = [4, 3];
const Activities = [
  { file: 'Presen.ass', title: 'Presentación', message: 'Conoce doce nombres',
    pictures: ['Clipbrd.gif'], play: presentation },
  { file: 'Acti1.ass', title: 'Investiga el nombre de las cosas',
    message: 'PULSAMÉ Y SABRÁS MI NOMBRE', grid: Grid,
    play: (child) => exploreByEar(child, 'Bien3.wav') },
  ...Stems.map((stem, k) => ({ file: `Acti2${Letters[k]}.ass`, title: 'Señala lo que oyes',
    message: 'PULSA', grid: Grid, playFrom: (since) => point(k, true, since) })),
  { file: 'Acti3.ass', title: 'Relaciona nombres con imágenes', message: 'RELACIONA',
    grid: Grid, play: match(true, ['¡BIEN!', 'Bien3.wav']) },
  { file: 'Acti4.ass', title: 'Investiga el nombre escrito de las cosas',
    message: 'PÚLSAME Y LEERÁS MI NOMBRE', grid: Grid,
    play: (child) => exploreByReading(child, 'Estupend.wav') },
  ...Names.map((name, k) => ({ file: `Acti5${Letters[k]}.ass`,
    title: 'Señala los objetos que aparecen escritos', message: 'PULSA    ' + name, grid: Grid,
    play: point(k, false) })),
  { file: 'Acti6.ass', title: 'Relaciona el nombre escrito con el dibujo', message: 'RELACIONA',
    grid: Grid, play: match(false, ['ESTUPENDO', 'Estupend.wav']) },
  { file: 'Fin.ass', title: 'Despedida', message: '', pictures: ['Blkbrd.gif'], last: true,
    play: farewell }
];
const activityIndex = (file) => Activities.findIndex((activity) => activity.file === file);

// axe-core's serious and critical findings on the page as it is.
async function axeViolations(frame, label) {
  const source = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  await frame.addScriptTag({ content: source });
  const result = await frame.evaluate(() => window.axe.run(document, { preload: false }));
  return result.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${label}: ${violation.id} (${violation.nodes.length})`);
}

// Sounds an activity plays on arrival may start before the page is looked at: counted from the
// first one it played.
function arrivalCount(frame, file) {
  return frame.evaluate((wanted) => {
    const first = window.tornavelaPlayed.findIndex((played) => played.activity === wanted);
    return first < 0 ? window.tornavelaPlayed.length : first;
  }, file);
}

// Plays every activity in order, checking what each shows; gives the axe violations found on
// the first activity of each kind.
async function playThrough(child, { audit }) {
  const violations = [];
  for (let a = 0; a < Activities.length; ++a) {
    const activity = Activities[a];
    await waitForActivity(child.frame, activity.file);
    const since = await arrivalCount(child.frame, activity.file);
    const seen = await shown(child.frame);
    assert.equal(seen.title, activity.title, activity.file);
    assert.equal(seen.message, activity.message, activity.file);
    assert.ok(seen.documentTitle.startsWith(activity.title), seen.documentTitle);
    assert.equal(seen.next, !activity.last, `${activity.file}: the way on`);
    assert.equal(seen.note, null, `${activity.file}: no note`);
    if (activity.grid) {
      assert.deepEqual(seen.grid, activity.grid, activity.file);
      // Cells in the order the file gives (0 to 11): the pictures in the package's order.
      assert.deepEqual(seen.pictures, Stems.map((stem) => stem + '.gif'), activity.file);
    } else {
      assert.deepEqual(seen.pictures, activity.pictures, activity.file);
    }
    // Activities of one kind are built alike: the first of each is audited.
    const kindSeen = Activities.slice(0, a).some((earlier) => earlier.title === activity.title);
    if (audit && !kindSeen) violations.push(...await axeViolations(child.frame, activity.file));
    const play = activity.playFrom ? activity.playFrom(since) : activity.play;
    await play(child, Activities[a + 1] ? Activities[a + 1].file : 'Presen.ass', since);
  }
  return violations;
}

// Goes on from the activity shown to the given one with the key that goes on.
async function skipTo(page, frame, file) {
  const target = activityIndex(file);
  for (let guard = 0; guard < Activities.length; ++guard) {
    const at = activityIndex((await shown(frame)).file);
    if (at === target) return;
    assert.ok(at < target, `${file} is behind`);
    await page.keyboard.press('PageDown');
    await waitForActivity(frame, Activities[at + 1].file);
  }
}

function screenshotPath(browserName, name) {
  fs.mkdirSync(screenshots, { recursive: true });
  return path.join(screenshots, `${browserName.toLowerCase()}-${name}.png`);
}

module.exports = {
  Activities, Browsers, Child, Letters, Names, Questions, Resume, Stems, activityIndex,
  arrivalCount, axeViolations, choices,
  entryUrl, expectSound, exploreByEar, farewellLine, folderUrl, isMarked, launchAll, layoutProblems,
  nextNameSound, openPage, pictureAt, playThrough, playedCount, point, screenshotPath, shown,
  singleFileUrl, skipTo, waitForActivity, webFolder
};
