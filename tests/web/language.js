'use strict';
// The page speaks the language of the package's activities: a Catalan package played in
// Catalan, a data script that names no language or an unknown one in Spanish, and every
// language's words fitting a phone, a tablet and a whiteboard as the Spanish ones do.

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { Child, Questions, choices, entryUrl, farewellLine, layoutProblems, openPage,
  screenshotPath, skipTo, waitForActivity } = require('./harness');

// The sample twelve-name package built with --language ca.
const catalanUrl = pathToFileURL(path.join(process.env.TORNAVELA_CATALAN_WEB, 'index.html')).href;

// A script run before the page's: the data script's language replaced (undefined: taken out),
// as an older or another writer's data script would give it.
function languageGiven(code) {
  return `(() => {
    let given;
    Object.defineProperty(window, 'tornavelaPackage', {
      configurable: true,
      get: () => given,
      set: (data) => {
        if (${JSON.stringify(code === undefined)}) delete data.language;
        else data.language = ${JSON.stringify(code === undefined ? null : code)};
        given = data;
      }
    });
  })();`;
}

// The bar's words, as seen and as a screen reader is told them.
const bar = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  home: document.querySelector('#inicio .etiqueta').textContent,
  next: document.querySelector('#siguiente .etiqueta').textContent,
  labels: [...document.querySelectorAll('.barra button')].map((b) => b.getAttribute('aria-label')),
  nextTitle: document.getElementById('siguiente').title
}));

module.exports = (browser) => {
  describe("the package's language", () => {
    it('a Catalan package plays in Catalan, to the farewell score', async () => {
      const { page, errors, close } = await openPage(browser.it, catalanUrl);
      const frame = page.mainFrame();
      const child = new Child(page, frame, 'mouse');
      await waitForActivity(frame, 'Presen.ass');
      assert.deepEqual(await bar(page), { lang: 'ca', home: 'Inici', next: 'Següent',
        labels: ['Inici', 'Següent'], nextTitle: 'Següent (tecla Av Pàg)' });
      assert.equal(await page.$eval('#repetir', (b) => b.textContent.trim()), 'Un altre cop');
      assert.deepEqual(await choices(page), [['empezar', 'Comença']]);
      await child.pressButton('empezar');

      await waitForActivity(frame, 'Acti1.ass');
      assert.equal(await page.$eval('#titulo', (t) => t.textContent),
        'Investiga el nom de les coses', "the package's own title");
      assert.deepEqual(await page.evaluate(() => [
        document.getElementById('zona').getAttribute('aria-label'),
        document.querySelector('.celda').getAttribute('aria-label')]), ['Dibuixos', 'Dibuix 1']);
      await skipTo(page, frame, 'Acti2a.ass');
      await child.pressPicture(0); // right at the first press
      await waitForActivity(frame, 'Acti2b.ass');
      await skipTo(page, frame, 'Acti3.ass');
      assert.deepEqual(await page.$eval('#pista button', (b) =>
        [b.textContent.trim(), b.getAttribute('aria-label')]), ['Escolta', 'Escolta el nom']);

      await skipTo(page, frame, 'Fin.ass');
      assert.equal(await farewellLine(frame), `Encerts a la primera: 1 de ${Questions}`);
      assert.deepEqual(await choices(page), [['otra-vez', 'Torna a començar']]);
      assert.deepEqual(errors, []);
      await close();
    });

    // A data script without a language (written before packages had one) or with one the
    // page does not know is Spanish; one it knows is taken whatever the package's texts.
    const Cases = [[undefined, 'es', 'Siguiente', 'Empezar'], ['fr', 'es', 'Siguiente', 'Empezar'],
      ['CA', 'es', 'Siguiente', 'Empezar'], ['eu', 'eu', 'Hurrengoa', 'Hasi'],
      ['en', 'en', 'Next', 'Start']];
    for (const [code, lang, next, start] of Cases) {
      it(`a data script whose language is ${code} gives the page in ${lang}`, async () => {
        const { page, errors, close } = await openPage(browser.it, entryUrl,
          { before: languageGiven(code) });
        await waitForActivity(page.mainFrame(), 'Presen.ass');
        const seen = await bar(page);
        assert.deepEqual([seen.lang, seen.next, seen.labels[1]], [lang, next, next]);
        assert.deepEqual(await choices(page), [['empezar', start]]);
        assert.deepEqual(errors, []);
        await close();
      });
    }

    // Each language's longest words where they show: the presentation of a child who comes
    // back, the bar, the button that says the name again, the farewell.
    const Screens = [[360, 640], [768, 1024], [1920, 1080]];
    for (const code of ['ca', 'gl', 'eu', 'en']) {
      for (const [width, height] of Screens) {
        it(`${code} on ${width} × ${height}: one screen, nothing spilling`, async () => {
          const { page, errors, close } = await openPage(browser.it, catalanUrl,
            { width, height, before: languageGiven(code) });
          const frame = page.mainFrame();
          const problems = [];
          const look = async (file, shot) => {
            await frame.waitForFunction(() =>
              [...document.images].every((image) => image.complete && image.naturalWidth > 0));
            problems.push(...(await frame.evaluate(layoutProblems)).map((p) => `${file}: ${p}`));
            await page.screenshot({ path: screenshotPath(browser.kind.name,
              `${code}-${width}x${height}-${shot}`) });
          };
          await waitForActivity(frame, 'Presen.ass');
          await page.click('#empezar');
          await waitForActivity(frame, 'Acti1.ass');
          await look('Acti1.ass', 'investiga');
          await skipTo(page, frame, 'Acti3.ass');
          await look('Acti3.ass', 'relaciona');
          await page.reload({ waitUntil: 'load' });
          await waitForActivity(frame, 'Presen.ass');
          assert.deepEqual((await choices(page)).map(([id]) => id), ['seguir', 'de-nuevo']);
          await look('Presen.ass', 'presentacion-seguir');
          await page.click('#seguir');
          await waitForActivity(frame, 'Acti3.ass');
          await skipTo(page, frame, 'Fin.ass');
          await look('Fin.ass', 'despedida');
          assert.equal(await page.evaluate(() => document.documentElement.lang), code);
          assert.deepEqual(problems, []);
          assert.deepEqual(errors, []);
          await close();
        });
      }
    }
  });
};
