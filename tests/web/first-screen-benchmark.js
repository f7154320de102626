'use strict';
// How long the web version takes from file:// to its first activity on screen (the presentation
// with its picture), against a blank page from the same folder in the same browser: a figure to
// watch, not a test. Run after run-browser-tests.sh has made the web version:
//   NODE_PATH=build/dev/web-tests/node_modules TORNAVELA_WEB=build/dev/web-tests/web \
//   TORNAVELA_CHROMIUM=/usr/bin/chromium [TORNAVELA_FIREFOX=/usr/bin/firefox-esr] \
//   node tests/web/first-screen-benchmark.js [ROUNDS]

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { Browsers, entryUrl, launchAll } = require('./harness');

const rounds = Number(process.argv[2] || 15);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function timeTo(browser, url, ready) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const start = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(ready, { polling: 'raf' });
  const took = Date.now() - start;
  await context.close();
  return took;
}

(async () => {
  const blank = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tornavela-')), 'blanco.html');
  fs.writeFileSync(blank, '<!DOCTYPE html><title>.</title><p id="listo">.</p>');
  for (const kind of Browsers) {
    const browser = await launchAll(kind);
    const blankTimes = [];
    const pageTimes = [];
    for (let round = 0; round < rounds; ++round) {
      blankTimes.push(await timeTo(browser, pathToFileURL(blank).href,
        () => document.getElementById('listo') !== null));
      pageTimes.push(await timeTo(browser, entryUrl, () =>
        document.body.dataset.actividad === 'Presen.ass' &&
        [...document.images].every((image) => image.complete && image.naturalWidth > 0)));
    }
    console.log(`${kind.name}: first activity ${median(pageTimes)} ms, blank page ` +
      `${median(blankTimes)} ms (medians of ${rounds})`);
    await browser.close();
  }
})();
