'use strict';
// From opening a web version's index.html to its first activity shown, in headless Chromium:
// ten runs, each in a fresh browser context, and their median.
// Usage: node web-first-activity.js WEB_DIR CHROMIUM (NODE_PATH naming the browser tests'
// node_modules)
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

(async () => {
  const [folder, chromium] = process.argv.slice(2);
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
    args: ['--no-sandbox'] });
  const times = [];
  for (let run = 0; run < 10; ++run) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    // Milliseconds since the navigation started, when the page first names its activity.
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        if (document.body && document.body.dataset.actividad) {
          window.firstActivityShown = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, subtree: true, childList: true });
    });
    await page.goto(pathToFileURL(path.join(folder, 'index.html')).href);
    await page.waitForFunction(() => window.firstActivityShown !== undefined);
    // The activity is shown once its picture has been drawn.
    await page.waitForFunction(() => [...document.images].every((image) => image.complete));
    times.push(await page.evaluate(() => Math.max(window.firstActivityShown,
      ...performance.getEntriesByType('resource').map((entry) => entry.responseEnd))));
    await context.close();
  }
  await browser.close();
  times.sort((a, b) => a - b);
  console.log(`first activity shown (ms): ${times.map((t) => t.toFixed(1)).join(' ')}`);
  console.log(`median: ${((times[4] + times[5]) / 2).toFixed(1)} ms`);
})();
