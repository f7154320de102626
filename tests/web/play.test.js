'use strict';
// Plays the web version of the sample twelve-name package (scripts/build-example.sh) in
// headless Chromium as a child would: by mouse and by keyboard alone, with wrong answers on the
// way, from the presentation to the farewell; and as a SCORM package inside a stand-in school
// platform. run-browser-tests.sh makes the package and installs the npm packages.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const webFolder = process.env.TORNAVELA_WEB;
const entryUrl = pathToFileURL(path.join(webFolder, 'index.html')).href;
const folderUrl = pathToFileURL(webFolder).href + '/';
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The sample package's names, in its order, and the stems of their pictures and sounds.
const Names = ['SOL', 'LUNA', 'CASA', 'PERRO', 'GATO', 'ÁRBOL', 'COCHE', 'FLOR', 'PEZ',
  'PELOTA', 'MANZANA', 'ESTRELLA'];
const Stems = ['sol', 'luna', 'casa', 'perro', 'gato', 'arbol', 'coche', 'flor', 'pez', 'pelota',
  'manzana', 'estrella'];
const Letters = 'abcdefghijkl';
const Questions = 48; // 12 + 12 pointing, 12 + 12 matches

// ---- How a child plays ------------------------------------------------------------------

// Presses by mouse, or by keyboard alone: Tab to reach a control, arrows inside the grid,
// Enter and Space in turn to press.
class Child {
  constructor(page, frame, byKeyboard) {
    this.page = page;
    this.frame = frame;
    this.byKeyboard = byKeyboard;
    this.presses = 0;
    this.wrongFirst = 0;
  }

  async key() {
    this.presses += 1;
    await this.page.keyboard.press(this.presses % 2 ? 'Enter' : 'Space');
  }

  async focused() {
    return this.frame.evaluate(() => {
      const active = document.activeElement;
      const cells = [...document.querySelectorAll('.celda')];
      return { id: active && active.id, cell: cells.indexOf(active) };
    });
  }

  async pressButton(id) {
    if (!this.byKeyboard) {
      await this.frame.click('#' + id);
      return;
    }
    for (let step = 0; step < 40; ++step) {
      if ((await this.focused()).id === id) return this.key();
      await this.page.keyboard.down('Shift');
      await this.page.keyboard.press('Tab');
      await this.page.keyboard.up('Shift');
    }
    assert.fail(`#${id} cannot be reached with Tab`);
  }

  // The grid cell showing the picture of name k.
  async pressPicture(k) {
    const cells = await this.frame.$$eval('.celda img', (images) =>
      images.map((image) => decodeURIComponent(image.src.split('/').pop())));
    const position = cells.indexOf(Stems[k] + '.gif');
    assert.notEqual(position, -1, `no picture ${Stems[k]}.gif among ${cells}`);
    if (!this.byKeyboard) {
      const buttons = await this.frame.$$('.celda');
      await buttons[position].click();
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
    for (let c = 0; c < Math.abs(sideways); ++c) moves.push(sideways > 0 ? 'ArrowRight' : 'ArrowLeft');
    for (const move of moves) await this.page.keyboard.press(move);
    assert.equal((await this.focused()).cell, position, 'arrows reach the picture');
    await this.key();
  }
}

// ---- What the page shows and plays ------------------------------------------------------

async function shown(frame) {
  return frame.evaluate(() => ({
    file: document.body.dataset.actividad,
    title: document.getElementById('titulo').textContent,
    message: document.getElementById('mensaje').textContent,
    documentTitle: document.title,
    pictures: [...document.querySelectorAll('#zona img')].map((image) =>
      decodeURIComponent(image.src.split('/').pop())),
    grid: (() => {
      const style = getComputedStyle(document.getElementById('zona'));
      return style.display === 'grid'
        ? [style.gridTemplateColumns.split(' ').length, style.gridTemplateRows.split(' ').length]
        : null;
    })(),
    next: !document.getElementById('siguiente').disabled
  }));
}

const playedCount = (frame) => frame.evaluate(() => window.tornavelaPlayed.length);

// Waits until the sound has started playing (its "playing" event) after the given count.
async function expectSound(frame, name, since) {
  await frame.waitForFunction((wanted, from) =>
    window.tornavelaPlayed.slice(from).some((played) => played.sound === wanted),
  { timeout: 8000 }, name, since).catch(async () => {
    const played = await frame.evaluate(() => window.tornavelaPlayed.map((p) => p.sound));
    assert.fail(`${name} did not start playing; played since ${since}: ${played.slice(since)}`);
  });
}

// The name whose sound started last after `since`, waiting for one.
async function nextNameSound(frame, since) {
  const handle = await frame.waitForFunction((from, stems) =>
    window.tornavelaPlayed.slice(from).map((played) => played.sound).reverse().find((name) =>
      stems.includes(name.replace(/\.wav$/, ''))), { timeout: 8000 }, since, Stems);
  return Stems.indexOf((await handle.jsonValue()).replace(/\.wav$/, ''));
}

async function waitForActivity(frame, file) {
  await frame.waitForFunction((wanted) => document.body.dataset.actividad === wanted,
    { timeout: 8000 }, file);
}

// ---- The activities and what each must do -----------------------------------------------

async function presentation(child) {
  await child.pressButton('empezar');
}

// Pressing each picture says its name.
async function exploreByEar(child) {
  for (let k = 0; k < 12; ++k) {
    const since = await playedCount(child.frame);
    await child.pressPicture(k);
    await expectSound(child.frame, Stems[k] + '.wav', since);
  }
  await child.pressButton('siguiente');
}

// Pressing each picture shows its written name.
async function exploreByReading(child) {
  for (let k = 0; k < 12; ++k) {
    await child.pressPicture(k);
    await child.frame.waitForFunction((k, name) =>
      document.querySelectorAll('.celda .nombre')[k].textContent === name &&
      document.getElementById('aviso').textContent.startsWith(name), { timeout: 4000 }, k,
    Names[k]);
  }
  await child.pressButton('siguiente');
}

// The name to point at is said on arrival (by ear) or written. A wrong picture says the name
// again (by ear) or its own name (written) and stays; the right one praises and goes on.
function point(k, byEar, since) {
  return async (child, next) => {
    if (byEar) await expectSound(child.frame, Stems[k] + '.wav', since);
    if (k % 3 === (byEar ? 0 : 1)) {
      const other = (k + (byEar ? 1 : 5)) % 12;
      const before = await playedCount(child.frame);
      await child.pressPicture(other);
      await expectSound(child.frame, Stems[byEar ? k : other] + '.wav', before);
      assert.equal((await shown(child.frame)).file, `Acti${byEar ? 2 : 5}${Letters[k]}.ass`);
      child.wrongFirst += 1;
    }
    const before = await playedCount(child.frame);
    await child.pressPicture(k);
    await expectSound(child.frame, byEar ? 'Bien3.wav' : 'Estupend.wav', before);
    await waitForActivity(child.frame, next);
  };
}

// Each name in turn, said (by ear) or shown written; its picture matches it. A wrong picture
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
        if (byEar) await expectSound(child.frame, Stems[k] + '.wav', wrong);
        child.wrongFirst += 1;
      }
      from = await playedCount(child.frame);
      await child.pressPicture(k);
      matched.add(k);
    }
    await expectSound(child.frame, praise[1], from);
    assert.equal((await shown(child.frame)).message, praise[0]);
    await waitForActivity(child.frame, next);
  };
}

async function farewell(child) {
  const text = await child.frame.$eval('#zona .subtitulo', (line) => line.textContent);
  assert.equal(text, `Aciertos a la primera: ${Questions - child.wrongFirst} de ${Questions}`);
  await child.pressButton('inicio');
  await waitForActivity(child.frame, 'Presen.ass');
}

const Grid = [4, 3];
const Activities = [
  { file: 'Presen.ass', title: 'Presentación', message: 'Conoce doce nombres',
    pictures: ['Clipbrd.gif'], play: presentation },
  { file: 'Acti1.ass', title: 'Investiga el nombre de las cosas',
    message: 'PULSAMÉ Y SABRÁS MI NOMBRE', grid: Grid, play: exploreByEar },
  ...Stems.map((stem, k) => ({ file: `Acti2${Letters[k]}.ass`, title: 'Señala lo que oyes',
    message: 'PULSA', grid: Grid, playFrom: (since) => point(k, true, since) })),
  { file: 'Acti3.ass', title: 'Relaciona nombres con imágenes', message: 'RELACIONA',
    grid: Grid, play: match(true, ['¡BIEN!', 'Bien3.wav']) },
  { file: 'Acti4.ass', title: 'Investiga el nombre escrito de las cosas',
    message: 'PÚLSAME Y LEERÁS MI NOMBRE', grid: Grid, play: exploreByReading },
  ...Names.map((name, k) => ({ file: `Acti5${Letters[k]}.ass`,
    title: 'Señala los objetos que aparecen escritos', message: 'PULSA    ' + name, grid: Grid,
    play: point(k, false) })),
  { file: 'Acti6.ass', title: 'Relaciona el nombre escrito con el dibujo', message: 'RELACIONA',
    grid: Grid, play: match(false, ['ESTUPENDO', 'Estupend.wav']) },
  { file: 'Fin.ass', title: 'Despedida', message: '', pictures: ['Blkbrd.gif'], last: true,
    play: farewell }
];

// Plays every activity in order, checking what each shows; gives the axe violations found.
async function playThrough(child, { audit }) {
  const violations = [];
  for (let a = 0; a < Activities.length; ++a) {
    const activity = Activities[a];
    await waitForActivity(child.frame, activity.file);
    // Sounds an activity plays on arrival may start before the page is looked at: counted
    // from the first one it played.
    const since = await child.frame.evaluate((file) => {
      const first = window.tornavelaPlayed.findIndex((played) => played.activity === file);
      return first < 0 ? window.tornavelaPlayed.length : first;
    }, activity.file);
    const seen = await shown(child.frame);
    assert.equal(seen.title, activity.title, activity.file);
    assert.equal(seen.message, activity.message, activity.file);
    assert.ok(seen.documentTitle.startsWith(activity.title), seen.documentTitle);
    assert.equal(seen.next, !activity.last, `${activity.file}: the way on`);
    if (activity.grid) {
      assert.deepEqual(seen.grid, activity.grid, activity.file);
      // Cells in the order the file gives (0 to 11): the pictures in the package's order.
      assert.deepEqual(seen.pictures, Stems.map((stem) => stem + '.gif'), activity.file);
    } else {
      assert.deepEqual(seen.pictures, activity.pictures, activity.file);
    }
    if (audit) {
      await child.frame.addScriptTag({ content: axeSource });
      const result = await child.frame.evaluate(() => window.axe.run(document, { preload: false }));
      for (const violation of result.violations) {
        if (violation.impact === 'serious' || violation.impact === 'critical') {
          violations.push(`${activity.file}: ${violation.id} (${violation.nodes.length})`);
        }
      }
    }
    const play = activity.playFrom ? activity.playFrom(since) : activity.play;
    await play(child, Activities[a + 1] ? Activities[a + 1].file : 'Presen.ass', since);
  }
  return violations;
}

// ---- The browser ------------------------------------------------------------------------

let browser;

before(async () => {
  browser = await puppeteer.launch({
    executablePath: process.env.TORNAVELA_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--mute-audio']
  });
});

after(async () => {
  if (browser) await browser.close();
});

async function openPage(url, viewport = { width: 1024, height: 768 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  // Media events do not bubble: caught on their way down.
  await page.evaluateOnNewDocument(() => {
    window.tornavelaPlayed = [];
    document.addEventListener('playing', (event) => {
      window.tornavelaPlayed.push({
        sound: decodeURIComponent(event.target.currentSrc.split('/').pop()),
        activity: document.body.dataset.actividad
      });
    }, true);
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (process.env.TORNAVELA_DEBUG) {
    page.on('console', (message) => console.log('page:', message.text()));
    await page.evaluateOnNewDocument(() => {
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function () {
        const src = this.src.split('/').pop();
        const started = play.call(this);
        started.then(() => console.log('play', src, document.body.dataset.actividad),
          (error) => console.log('refused', src, error.message));
        return started;
      };
    });
  }
  await page.goto(url, { waitUntil: 'load' });
  return { page, requests, errors };
}

describe('web version of a twelve-name package', () => {
  for (const byKeyboard of [false, true]) {
    it(`plays to the farewell by ${byKeyboard ? 'keyboard alone' : 'mouse'}`, async () => {
      const { page, requests, errors } = await openPage(entryUrl);
      const child = new Child(page, page.mainFrame(), byKeyboard);
      const violations = await playThrough(child, { audit: !byKeyboard });
      assert.deepEqual(violations, [], 'axe: no serious or critical violation');
      assert.deepEqual(errors, []);
      const outside = requests.filter((url) => !url.startsWith(folderUrl));
      assert.deepEqual(outside, [], 'no request leaves the folder');
      assert.ok(requests.some((url) => url.endsWith('/paquete.js')));
      await page.close();
    });
  }

  const Sizes = [[1024, 768], [768, 1024], [1920, 1080]];
  for (const [width, height] of Sizes) {
    it(`fits ${width} × ${height} with targets of at least 48 px`, async () => {
      const { page } = await openPage(entryUrl, { width, height });
      fs.mkdirSync(process.env.TORNAVELA_SCREENSHOTS, { recursive: true });
      // Presentation, an exploration, a pointing and a matching activity.
      for (const [skip, name] of [[0, 'presentacion'], [1, 'investiga'], [1, 'senala'],
        [12, 'relaciona'], [2, 'senala-escrito'], [13, 'despedida']]) {
        for (let s = 0; s < skip; ++s) await page.click(s === 0 && name === 'investiga' ? '#empezar' : '#siguiente');
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        const layout = await page.evaluate(() => ({
          scrolls: document.documentElement.scrollHeight > innerHeight ||
            document.documentElement.scrollWidth > innerWidth,
          small: [...document.querySelectorAll('button')].filter((button) => {
            const box = button.getBoundingClientRect();
            return box.width > 0 && (box.width < 48 || box.height < 48);
          }).map((button) => button.id || button.className),
          pictures: [...document.querySelectorAll('#zona img')].map((image) => {
            const box = image.getBoundingClientRect();
            return { shown: box.width * box.height, natural: image.naturalWidth };
          })
        }));
        assert.equal(layout.scrolls, false, `${name}: fits without scrolling`);
        assert.deepEqual(layout.small, [], `${name}: targets of 48 px`);
        assert.ok(layout.pictures.every((picture) => picture.natural > 0 && picture.shown > 0));
        await page.screenshot({ path: path.join(process.env.TORNAVELA_SCREENSHOTS,
          `${width}x${height}-${name}.png`) });
      }
      await page.close();
    });
  }
});

describe('SCORM package in a school platform', () => {
  let server;
  let platformUrl;

  before(async () => {
    const root = path.join(process.env.TORNAVELA_SCRATCH, 'scorm');
    fs.rmSync(root, { recursive: true, force: true });
    fs.mkdirSync(path.join(root, 'contenido'), { recursive: true });
    execFileSync('unzip', ['-q', process.env.TORNAVELA_SCORM, '-d', path.join(root, 'contenido')]);
    fs.copyFileSync(path.join(path.dirname(require.resolve('scorm-again')), 'scorm12.js'),
      path.join(root, 'scorm12.js'));
    fs.writeFileSync(path.join(root, 'plataforma.html'), `<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><title>Plataforma</title>
<script src="scorm12.js"></script>
<script>window.API = new Scorm12API({ autocommit: false, logLevel: 5 });</script>
</head><body><iframe id="sco" title="Actividades" src="contenido/index.html"
style="width:1000px;height:720px;border:0"></iframe></body></html>`);
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
      '.gif': 'image/gif', '.wav': 'audio/wav', '.xml': 'text/xml' };
    server = http.createServer((request, response) => {
      const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
      if (!file.startsWith(root) || !fs.existsSync(file)) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(fs.readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    platformUrl = `http://127.0.0.1:${server.address().port}/plataforma.html`;
  });

  after(() => server && server.close());

  it('records completion and the first-try score', async () => {
    const { page, errors } = await openPage(platformUrl, { width: 1024, height: 768 });
    const frame = await (await page.$('#sco')).contentFrame();
    await frame.waitForFunction(() => document.body.dataset.actividad === 'Presen.ass');
    const value = (element) => page.evaluate((e) => window.API.LMSGetValue(e), element);
    assert.equal(await value('cmi.core.lesson_status'), 'incomplete');

    const child = new Child(page, frame, false);
    await playThrough(child, { audit: false });
    assert.ok(child.wrongFirst > 0);
    assert.equal(await value('cmi.core.lesson_status'), 'completed');
    assert.equal(await value('cmi.core.score.raw'),
      String(Math.round(100 * (Questions - child.wrongFirst) / Questions)));
    assert.equal(await value('cmi.core.score.max'), '100');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
