'use strict';
// Every kind of activity by mouse, finger and keyboard on a phone, a tablet and a whiteboard;
// the keyboard's round of Tab stops; and the layout at every screen size, with screenshots.

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { Child, Stems, arrivalCount, entryUrl, expectSound, isMarked, layoutProblems,
  nextNameSound, openPage, pictureAt, playedCount, screenshotPath, shown, skipTo,
  waitForActivity } = require('./harness');

const Screens = [['phone', 360, 640], ['tablet', 768, 1024], ['whiteboard', 1920, 1080]];
const Shots = { 'Presen.ass': 'presentacion', 'Acti1.ass': 'investiga',
  'Acti3.ass': 'relaciona', 'Acti6.ass': 'relaciona-escrito', 'Fin.ass': 'despedida' };
const Inputs = ['mouse', 'touch', 'keyboard'];

async function cellState(frame, k) {
  const position = await pictureAt(frame, Stems[k] + '.gif');
  return frame.evaluate((p) => {
    const cell = document.querySelectorAll('.celda')[p];
    return { right: cell.classList.contains('acierto'),
      caption: cell.querySelector('.nombre').textContent };
  }, position);
}

// One press or two in each kind of activity, and what must follow.
const Cases = [
  { file: 'Acti1.ass', does: 'a press says the name', act: async (child, f) => {
    const since = await playedCount(f);
    await child.pressPicture(3);
    await expectSound(f, 'perro.wav', since);
  } },
  { file: 'Acti2a.ass', does: 'a wrong picture is marked and the name said again; the right ' +
      'one goes on', act: async (child, f) => {
    const since = await playedCount(f);
    await child.pressPicture(4);
    await expectSound(f, 'sol.wav', since);
    assert.ok(await isMarked(f, 4));
    await child.pressPicture(0);
    await waitForActivity(f, 'Acti2b.ass');
  } },
  { file: 'Acti3.ass', does: 'the name said is matched', act: async (child, f, since) => {
    const k = await nextNameSound(f, since);
    await child.pressPicture(k);
    await f.waitForFunction(() => document.querySelectorAll('.celda.acierto').length === 1);
    assert.ok((await cellState(f, k)).right);
  } },
  { file: 'Acti4.ass', does: 'a press writes the name', act: async (child, f) => {
    await child.pressPicture(9);
    await f.waitForFunction(() => [...document.querySelectorAll('.celda .nombre')]
      .some((caption) => caption.textContent === 'PELOTA'));
    assert.equal((await cellState(f, 9)).caption, 'PELOTA');
  } },
  { file: 'Acti5a.ass', does: 'the right picture goes on', act: async (child, f) => {
    const since = await playedCount(f);
    await child.pressPicture(0);
    await expectSound(f, 'Estupend.wav', since);
    await waitForActivity(f, 'Acti5b.ass');
  } },
  { file: 'Acti6.ass', does: 'a wrong picture is marked and says its own name; the written ' +
      'name is matched', act: async (child, f) => {
    const word = await f.$eval('#pista .palabra', (w) => w.textContent);
    const k = ['SOL', 'LUNA', 'CASA', 'PERRO', 'GATO', 'ÁRBOL', 'COCHE', 'FLOR', 'PEZ',
      'PELOTA', 'MANZANA', 'ESTRELLA'].indexOf(word);
    const other = (k + 1) % 12;
    const since = await playedCount(f);
    await child.pressPicture(other);
    await expectSound(f, Stems[other] + '.wav', since);
    assert.ok(await isMarked(f, other));
    await child.pressPicture(k);
    await f.waitForFunction(() => document.querySelectorAll('.celda.acierto').length === 1);
    assert.deepEqual(await cellState(f, k), { right: true, caption: word });
    assert.equal(await isMarked(f, other), false, 'the mark goes at the next press');
  } }
];

module.exports = (browser) => {
  describe('every kind of activity by mouse, finger and keyboard', () => {
    for (const input of Inputs) {
      for (const [screen, width, height] of Screens) {
        it(`${input} on a ${screen} (${width} × ${height})`, async () => {
          const { page, errors, close } = await openPage(browser.it, entryUrl,
            { width, height, touch: input === 'touch' });
          const frame = page.mainFrame();
          const child = new Child(page, frame, input);
          const look = async (file) => {
            assert.deepEqual(await frame.evaluate(layoutProblems), [], file);
            if (input === 'mouse' && Shots[file]) {
              await page.screenshot({ path: screenshotPath(browser.kind.name,
                `${width}x${height}-${Shots[file]}`) });
            }
          };
          await frame.waitForFunction(() => document.images[0].complete);
          await look('Presen.ass');
          await child.pressButton('empezar');
          await waitForActivity(frame, 'Acti1.ass');
          for (const step of Cases) {
            await skipTo(page, frame, step.file);
            const since = await arrivalCount(frame, step.file);
            await step.act(child, frame, since).catch((error) => {
              error.message = `${step.file} (${step.does}): ${error.message}`;
              throw error;
            });
            await look(step.file);
          }
          await skipTo(page, frame, 'Fin.ass');
          await frame.waitForFunction(() => document.images[0].complete);
          await look('Fin.ass');
          assert.deepEqual(errors, []);
          await close();
        });
      }
    }

    it('Tab goes round the bar and one stop a grid, never leaving the page', async () => {
      const { page, close } = await openPage(browser.it, entryUrl);
      await page.keyboard.press('Enter'); // "Empezar" has the focus
      await waitForActivity(page.mainFrame(), 'Acti1.ass');
      const where = () => page.evaluate(() => {
        const active = document.activeElement;
        return active.id || (active.classList.contains('celda')
          ? 'celda ' + [...document.querySelectorAll('.celda')].indexOf(active) : active.tagName);
      });
      assert.equal(await where(), 'celda 0');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowDown');
      assert.equal(await where(), 'celda 5');
      const round = [];
      for (let step = 0; step < 6; ++step) {
        await page.keyboard.press('Tab');
        round.push(await where());
      }
      assert.deepEqual(round, ['inicio', 'siguiente', 'celda 5', 'inicio', 'siguiente',
        'celda 5']);
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await where(), 'siguiente');
      assert.equal(await page.$eval('#siguiente', (b) => b.getAttribute('aria-keyshortcuts')),
        'PageDown');
      await page.keyboard.press('PageDown');
      await waitForActivity(page.mainFrame(), 'Acti2a.ass');
      await close();
    });
  });

  // The sizes the presses above were not tried on.
  describe('layout at the other screen sizes', () => {
    const Sizes = [[640, 360], [412, 915], [915, 412], [1024, 768]];
    const Visits = ['Presen.ass', 'Acti1.ass', 'Acti2a.ass', 'Acti3.ass', 'Acti4.ass',
      'Acti5a.ass', 'Acti6.ass', 'Fin.ass'];
    for (const [width, height] of Sizes) {
      it(`${width} × ${height}: one screen, pictures as large as it allows`, async () => {
        const { page, close } = await openPage(browser.it, entryUrl, { width, height });
        const frame = page.mainFrame();
        const problems = [];
        for (const file of Visits) {
          if (file === 'Acti1.ass') await page.click('#empezar');
          else if (file !== 'Presen.ass') await skipTo(page, frame, file);
          await waitForActivity(frame, file);
          // Written names take their line: one shown, and a wrong press marked.
          if (file === 'Acti4.ass') await page.click('.celda');
          if (file === 'Acti6.ass') {
            const word = await frame.$eval('#pista .palabra', (w) => w.textContent);
            await page.evaluate((w) => [...document.querySelectorAll('.celda')].find((cell) =>
              !decodeURIComponent(cell.querySelector('img').src).includes(w.toLowerCase()))
              .click(), word);
          }
          await frame.waitForFunction(() =>
            [...document.images].every((image) => image.complete && image.naturalWidth > 0));
          problems.push(...(await frame.evaluate(layoutProblems)).map((p) => `${file}: ${p}`));
          if (Shots[file]) {
            await page.screenshot({ path: screenshotPath(browser.kind.name,
              `${width}x${height}-${Shots[file]}`) });
          }
        }
        assert.deepEqual(problems, []);
        await close();
      });
    }
  });
};
