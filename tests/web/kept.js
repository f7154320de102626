'use strict';
// Away from a platform: progress kept in the browser for each package apart, a browser that
// refuses storage, a package whose file names need escaping (and a picture given inline as a
// data: URI), and a machine without a sound device.

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { Child, Questions, Resume, choices, entryUrl, expectSound, farewellLine, launchAll,
  openPage, playedCount, shown, skipTo, waitForActivity } = require('./harness');

// The odd names the command writes as they are, plus what it cannot write but another writer
// may: "<", double quotes, and a picture inline.
function oddPackage() {
  const built = process.env.TORNAVELA_ODD_WEB;
  const folder = path.join(process.env.TORNAVELA_SCRATCH, 'raros-web-ajustado');
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(built, folder, { recursive: true });
  const odd = '<b> "negrita".gif';
  fs.renameSync(path.join(folder, '_b_.gif'), path.join(folder, odd));
  const inline = 'data:image/gif;base64,' +
    fs.readFileSync(path.join(folder, 'Clipbrd.gif')).toString('base64');
  fs.rmSync(path.join(folder, 'Clipbrd.gif'));
  const script = path.join(folder, 'paquete.js');
  const text = fs.readFileSync(script, 'utf8')
    .replace('"_b_.gif": "_b_.gif"', `"_b_.gif": ${JSON.stringify(odd)}`)
    .replace('"clipbrd.gif": "Clipbrd.gif"', `"clipbrd.gif": ${JSON.stringify(inline)}`);
  assert.ok(text.includes(inline) && text.includes('negrita'), 'the package was adjusted');
  fs.writeFileSync(script, text);
  return pathToFileURL(path.join(folder, 'index.html')).href;
}

module.exports = (browser) => {
  describe('progress kept from a folder', () => {
    it('resumes after a reload, for this package alone, and forgets at the end', async () => {
      const { page, context, errors, close } = await openPage(browser.it, entryUrl);
      const frame = page.mainFrame();
      const child = new Child(page, frame, 'mouse');
      await child.pressButton('empezar');
      await skipTo(page, frame, 'Acti2a.ass');
      await child.pressPicture(0);
      await waitForActivity(frame, 'Acti2b.ass');

      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await choices(page), Resume);
      // Another package opened from file:// shares the origin, not the progress.
      const other = await context.newPage();
      await other.goto(pathToFileURL(path.join(process.env.TORNAVELA_ODD_WEB, 'index.html')).href);
      await waitForActivity(other.mainFrame(), 'Presen.ass');
      assert.deepEqual(await choices(other), [['empezar', 'Empezar']]);
      await other.close();

      await child.pressButton('seguir');
      await waitForActivity(frame, 'Acti2b.ass');
      await skipTo(page, frame, 'Fin.ass');
      assert.equal(await farewellLine(frame), `Aciertos a la primera: 1 de ${Questions}`);
      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await choices(page), [['empezar', 'Empezar']]);

      await child.pressButton('empezar');
      await skipTo(page, frame, 'Acti2a.ass');
      await child.pressPicture(0);
      await waitForActivity(frame, 'Acti2b.ass');
      await page.reload({ waitUntil: 'load' });
      await child.pressButton('de-nuevo');
      await waitForActivity(frame, 'Acti1.ass');
      await skipTo(page, frame, 'Fin.ass');
      assert.equal(await farewellLine(frame), `Aciertos a la primera: 0 de ${Questions}`);
      assert.deepEqual(errors, []);
      await close();
    });

    it('plays without keeping anything where the browser refuses storage', async () => {
      const { page, errors, close } = await openPage(browser.it, entryUrl, {
        before: () => Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('refused', 'SecurityError'); }
        })
      });
      const frame = page.mainFrame();
      const child = new Child(page, frame, 'mouse');
      await child.pressButton('empezar');
      await skipTo(page, frame, 'Acti2a.ass');
      await child.pressPicture(0);
      await waitForActivity(frame, 'Acti2b.ass');
      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await choices(page), [['empezar', 'Empezar']]);
      assert.deepEqual(errors, []);
      await close();
    });
  });

  describe('file names that need escaping', () => {
    let url;
    before(() => { url = oddPackage(); });

    it('shows every picture and plays every sound', async () => {
      const { page, errors, close } = await openPage(browser.it, url);
      const frame = page.mainFrame();
      await frame.waitForFunction(() => document.images.length > 0 &&
        [...document.images].every((image) => image.complete && image.naturalWidth > 0));
      const child = new Child(page, frame, 'mouse');
      await child.pressButton('empezar');
      await waitForActivity(frame, 'Acti1.ass');
      await frame.waitForFunction(() => document.images.length === 4 &&
        [...document.images].every((image) => image.complete && image.naturalWidth > 0));
      const cells = await frame.$$('.celda');
      for (const [k, sound] of ['día#1.wav', '50% luna.wav', 'CASA.wav', 'perro.wav'].entries()) {
        const since = await playedCount(frame);
        await child.slide(cells[k]);
        await expectSound(frame, sound, since);
      }
      assert.deepEqual(errors, []);
      await close();
    });
  });

  describe('no sound device', () => {
    // Firefox without a device for real; Chromium's headless sound always plays, so there
    // every start is refused as a browser without a device refuses it.
    it('says so once, and the activities can still be done', async () => {
      const noDevice = browser.kind.firefox
        ? await launchAll({ ...browser.kind, launch: () => browser.kind.launch({ soundDevice: false }) })
        : browser.it;
      const refuse = browser.kind.firefox ? undefined : () => {
        HTMLMediaElement.prototype.play = function () {
          return Promise.reject(new DOMException('no device', 'NotSupportedError'));
        };
      };
      try {
        const { page, errors, close } = await openPage(noDevice, entryUrl, { before: refuse });
        const frame = page.mainFrame();
        const child = new Child(page, frame, 'mouse');
        await child.pressButton('empezar');
        await waitForActivity(frame, 'Acti1.ass');
        await child.pressPicture(0);
        await frame.waitForFunction(() => !document.getElementById('nota').hidden);
        const note = (await shown(frame)).note;
        assert.equal(note, 'Este aparato no puede reproducir los sonidos: las actividades se ' +
          'pueden hacer igualmente.');
        await child.pressPicture(1);
        assert.equal((await shown(frame)).note, note, 'one note');
        await skipTo(page, frame, 'Acti2a.ass');
        await child.pressPicture(0);
        await waitForActivity(frame, 'Acti2b.ass');
        assert.equal((await shown(frame)).note, null, 'said once');
        assert.deepEqual(errors, []);
        await close();
      } finally {
        if (noDevice !== browser.it) await noDevice.close();
      }
    });
  });
};
