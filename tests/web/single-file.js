'use strict';
// The web version as one self-contained HTML file, opened from a phone's downloads: played by
// finger on a 360 × 640 screen with every picture and sound inline. The file lies alone in its
// folder, so a picture or sound it asked for as a file would be missing, not found beside it.

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { Child, Questions, Resume, arrivalCount, choices, exploreByEar, farewellLine, openPage,
  point, singleFileUrl, skipTo, waitForActivity } = require('./harness');

// Waits for the pictures shown to load; gives those that are not data: URIs or did not decode.
async function brokenPictures(frame, count) {
  await frame.waitForFunction((wanted) => document.images.length === wanted &&
    [...document.images].every((image) => image.complete), { timeout: 8000 }, count);
  return frame.evaluate(() => [...document.images]
    .filter((image) => !image.src.startsWith('data:image/') || image.naturalWidth === 0)
    .map((image) => window.tornavelaNameOf(image.src).slice(0, 60)));
}

module.exports = (browser) => {
  describe('one self-contained file on a phone', () => {
    it('plays by finger, asks for no file, and resumes after a reload', async () => {
      const { page, requests, errors, close } = await openPage(browser.it, singleFileUrl,
        { width: 360, height: 640, touch: true });
      const frame = page.mainFrame();
      const child = new Child(page, frame, 'touch');
      await waitForActivity(frame, 'Presen.ass');
      assert.deepEqual(await brokenPictures(frame, 1), [], 'the presentation picture');
      await child.pressButton('empezar');

      await waitForActivity(frame, 'Acti1.ass');
      assert.deepEqual(await brokenPictures(frame, 12), [], 'the grid');
      await exploreByEar(child, 'Bien3.wav');
      // SOL after a wrong press, then LUNA at the first: one question right at the first try.
      for (const [k, file, next] of [[0, 'Acti2a.ass', 'Acti2b.ass'],
        [1, 'Acti2b.ass', 'Acti2c.ass']]) {
        await waitForActivity(frame, file);
        await point(k, true, await arrivalCount(frame, file))(child, next);
      }
      const notInline = await frame.evaluate(() => window.tornavelaPlayed
        .filter((played) => !played.src.startsWith('data:audio/')).map((played) => played.sound));
      assert.deepEqual(notInline, [], 'every sound played from its data: URI');

      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await choices(page), Resume);
      await child.pressButton('seguir');
      await waitForActivity(frame, 'Acti2c.ass');
      // The answers came back with the place: the skipped questions count as not right.
      await skipTo(page, frame, 'Fin.ass');
      assert.equal(await farewellLine(frame), `Aciertos a la primera: 1 de ${Questions}`);

      assert.deepEqual(errors, []);
      const files = requests.filter((url) => !url.startsWith('data:'));
      assert.deepEqual(files.filter((url) => url !== singleFileUrl), [], 'no file but the page');
      // Firefox tells the driver of no file:// load: the record is seen working in Chromium.
      if (!browser.kind.firefox) assert.ok(files.includes(singleFileUrl));
      await close();
    });
  });
};
