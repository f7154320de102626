'use strict';
// How long the web version takes from file:// to its first activity on screen (the presentation
// with its picture), as a folder and as one self-contained HTML file, against a blank page in the
// same browser: a figure to watch, not a test. The three are opened in turn each round, so that
// a busy moment of the machine falls on all of them. Run after run-browser-tests.sh has made the
// web versions:
//   NODE_PATH=build/dev/web-tests/node_modules TORNAVELA_WEB=build/dev/web-tests/web \
//   TORNAVELA_WEB_FILE="build/dev/web-tests/un-archivo/Doce nombres.html" \
//   TORNAVELA_CHROMIUM=/usr/bin/chromium [TORNAVELA_FIREFOX=/usr/bin/firefox-esr] \
//   node tests/web/first-screen-benchmark.js [ROUNDS]

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { Browsers, entryUrl, launchAll, singleFileUrl } = require('./harness');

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

const firstActivity = () => document.body.dataset.actividad === 'Presen.ass' &&
  [...document.images].every((image) => image.complete && image.naturalWidth > 0);

(async () => {
  const blank = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tornavela-')), 'blanco.html');
  fs.writeFileSync(blank, '<!DOCTYPE html><title>.</title><p id="listo">.</p>');
  const singleFileSize = fs.statSync(process.env.TORNAVELA_WEB_FILE).size;
  console.log(`single file: ${Math.round(singleFileSize / 1024)} KB`);
  try {
    for (const kind of Browsers) {
      const browser = await launchAll(kind);
      const times = { blank: [], folder: [], single: [] };
      for (let round = 0; round < rounds; ++round) {
        times.blank.push(await timeTo(browser, pathToFileURL(blank).href,
          () => document.getElementById('listo') !== null));
        times.folder.push(await timeTo(browser, entryUrl, firstActivity));
        times.single.push(await timeTo(browser, singleFileUrl, firstActivity));
      }
      console.log(`${kind.name}: first activity from the folder ${median(times.folder)} ms, ` +
        `from the single file ${median(times.single)} ms, blank page ${median(times.blank)} ms ` +
        `(medians of ${rounds})`);
      await browser.close();
    }
  } finally {
    fs.rmSync(path.dirname(blank), { recursive: true });
  }
})();
