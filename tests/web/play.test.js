'use strict';
// Plays the web version of the sample twelve-name package (scripts/build-example.sh) as children
// and platforms use it, in headless Chromium and in Firefox ESR: from the presentation to the
// farewell with wrong answers on the way; every kind of activity by mouse, finger and keyboard on
// a phone, a tablet and a whiteboard; as a SCORM package in a stand-in school platform; progress
// kept from a folder; odd file names; no sound device; the single HTML file played on a phone;
// the page in the language of a Catalan package.
// run-browser-tests.sh makes the packages and installs the npm packages. One browser a run of
// the suites, launched once.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Browsers, Child, entryUrl, folderUrl, launchAll, openPage, playThrough } =
  require('./harness');

for (const kind of Browsers) {
  describe(kind.name, () => {
    const browser = { kind };
    before(async () => { browser.it = await launchAll(kind); });
    after(async () => { if (browser.it) await browser.it.close(); });

    // Chromium by keyboard alone, Firefox by mouse; axe-core's verdict on every activity.
    const input = kind.firefox ? 'mouse' : 'keyboard';
    it(`plays to the farewell by ${input}`, async () => {
      const { page, requests, errors, close } = await openPage(browser.it, entryUrl);
      const child = new Child(page, page.mainFrame(), input);
      const violations = await playThrough(child, { audit: true });
      assert.deepEqual(violations, [], 'axe: no serious or critical violation');
      assert.deepEqual(errors, []);
      // The page's own pictures are inline (data: URIs); nothing else but the folder's files.
      const outside = requests.filter((url) => !url.startsWith(folderUrl) &&
        !url.startsWith('data:'));
      assert.deepEqual(outside, [], 'no request leaves the folder');
      // Firefox tells the driver of no file:// load (only of others): the record is seen
      // working in Chromium.
      if (!kind.firefox) assert.ok(requests.some((url) => url.endsWith('/paquete.js')));
      await close();
    });

    require('./matrix')(browser);
    require('./scorm')(browser);
    require('./kept')(browser);
    require('./single-file')(browser);
    require('./language')(browser);
  });
}
