'use strict';
// The SCORM zip in a stand-in school platform (scorm-again's SCORM 1.2 runtime), every call the
// page makes recorded: what it sets, that it commits after each activity and finishes once, a
// second visit that resumes where the first stopped, the score of skipped questions, and a
// platform that refuses to start.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { Child, Questions, activityIndex, farewellLine, openPage, shown, skipTo,
  waitForActivity } = require('./harness');

const PlatformPage = `<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><title>Plataforma</title>
<script src="scorm12.js"></script>
<script>
// The learner's record from an earlier visit comes in the address's fragment; "?falla" makes
// a platform whose LMSInitialize fails.
const runtime = new Scorm12API({ autocommit: false, logLevel: 5 });
if (location.hash) runtime.loadFromJSON(JSON.parse(decodeURIComponent(location.hash.slice(1))));
window.trace = [];
window.API = {};
for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
  'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
  window.API[name] = (...args) => {
    const result = location.search === '?falla' && name === 'LMSInitialize' ? 'false'
      : runtime[name](...args);
    window.trace.push([name, ...args, result]);
    return result;
  };
}
function leaveActivities() { document.getElementById('sco').src = 'about:blank'; }
</script>
</head><body><iframe id="sco" title="Actividades" src="contenido/index.html"
style="width:1000px;height:720px;border:0"></iframe></body></html>`;

// The values a platform keeps from a visit's calls: the last one set for each element.
function keptValues(trace) {
  const values = {};
  for (const [name, element, value] of trace) {
    if (name === 'LMSSetValue') values[element] = value;
  }
  return values;
}

module.exports = (browser) => {
  describe('SCORM package in a school platform', () => {
    let server;
    let platformUrl;

    before(async () => {
      const root = path.join(process.env.TORNAVELA_SCRATCH, 'scorm');
      fs.rmSync(root, { recursive: true, force: true });
      fs.mkdirSync(path.join(root, 'contenido'), { recursive: true });
      execFileSync('unzip', ['-q', process.env.TORNAVELA_SCORM, '-d',
        path.join(root, 'contenido')]);
      fs.copyFileSync(path.join(path.dirname(require.resolve('scorm-again')), 'scorm12.js'),
        path.join(root, 'scorm12.js'));
      fs.writeFileSync(path.join(root, 'plataforma.html'), PlatformPage);
      const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
        '.gif': 'image/gif', '.wav': 'audio/wav', '.xml': 'text/xml' };
      server = http.createServer((request, response) => {
        const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
        if (!file.startsWith(root) || !fs.existsSync(file)) {
          response.writeHead(404);
          response.end();
          return;
        }
        response.writeHead(200,
          { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
        response.end(fs.readFileSync(file));
      });
      await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
      platformUrl = `http://127.0.0.1:${server.address().port}/plataforma.html`;
    });

    after(() => server && server.close());

    async function visit(url) {
      const opened = await openPage(browser.it, url);
      const frame = await (await opened.page.$('#sco')).contentFrame();
      await waitForActivity(frame, 'Presen.ass');
      const trace = () => opened.page.evaluate(() => window.trace);
      const leave = async () => {
        await opened.page.evaluate(() => window.leaveActivities());
        await opened.page.waitForFunction(() =>
          window.trace.some(([name]) => name === 'LMSFinish'));
      };
      return { ...opened, frame, trace, leave };
    }

    it('records each activity, finishes once, and a second visit resumes', async () => {
      const first = await visit(platformUrl);
      const child = new Child(first.page, first.frame, 'mouse');
      await child.pressButton('empezar');
      await waitForActivity(first.frame, 'Acti1.ass');
      await child.pressButton('siguiente');
      await waitForActivity(first.frame, 'Acti2a.ass');
      await child.pressPicture(0); // right at once
      await waitForActivity(first.frame, 'Acti2b.ass');
      await child.pressPicture(0); // wrong first
      await child.pressPicture(1);
      await waitForActivity(first.frame, 'Acti2c.ass');
      await first.leave();
      const trace = await first.trace();

      assert.deepEqual(trace[0], ['LMSInitialize', '', 'true']);
      const finishes = trace.filter(([name]) => name === 'LMSFinish');
      assert.deepEqual(finishes, [['LMSFinish', '', 'true']]);
      assert.equal(trace[trace.length - 1][0], 'LMSFinish');
      const refused = trace.filter(([name, , , result]) => name === 'LMSSetValue' &&
        result !== 'true');
      assert.deepEqual(refused, [], 'every value set is accepted');
      // A commit after each activity reached, each with the place it was made at.
      const committedAt = [];
      let location = null;
      for (const [name, element, value] of trace) {
        if (name === 'LMSSetValue' && element === 'cmi.core.lesson_location') location = value;
        if (name === 'LMSCommit') committedAt.push(location);
      }
      for (const file of ['Acti1.ass', 'Acti2a.ass', 'Acti2b.ass', 'Acti2c.ass']) {
        assert.ok(committedAt.includes(String(activityIndex(file))), `a commit at ${file}`);
      }
      const kept = keptValues(trace);
      assert.equal(kept['cmi.core.lesson_status'], 'incomplete');
      assert.equal(kept['cmi.core.exit'], 'suspend');
      assert.equal(kept['cmi.core.lesson_location'], String(activityIndex('Acti2c.ass')));
      assert.equal(kept['cmi.core.score.min'], '0');
      assert.equal(kept['cmi.core.score.max'], '100');
      assert.equal(kept['cmi.core.score.raw'], String(Math.round(100 / Questions)));
      assert.match(kept['cmi.core.session_time'], /^\d{4}:[0-5]\d:[0-5]\d\.\d\d$/);
      assert.ok(kept['cmi.suspend_data'].length < 4096);
      await first.close();

      // The platform gives the record back with "resume".
      const record = { core: { entry: 'resume', lesson_status: kept['cmi.core.lesson_status'],
        lesson_location: kept['cmi.core.lesson_location'] },
      suspend_data: kept['cmi.suspend_data'] };
      const second = await visit(platformUrl + '#' + encodeURIComponent(JSON.stringify(record)));
      const back = new Child(second.page, second.frame, 'mouse');
      assert.equal(await second.frame.$eval('#seguir', (b) => b.textContent),
        'Seguir donde lo dejaste');
      await back.pressButton('seguir');
      await waitForActivity(second.frame, 'Acti2c.ass');
      await skipTo(second.page, second.frame, 'Fin.ass');
      // Sol right at once, luna wrong first, the rest skipped.
      assert.equal(await farewellLine(second.frame), `Aciertos a la primera: 1 de ${Questions}`);
      await second.leave();
      const again = await second.trace();
      assert.equal(again.filter(([name]) => name === 'LMSFinish').length, 1);
      const end = keptValues(again);
      assert.equal(end['cmi.core.lesson_status'], 'completed');
      assert.equal(end['cmi.core.exit'], '');
      assert.equal(end['cmi.core.score.raw'], String(Math.round(100 / Questions)));
      assert.deepEqual(second.errors, []);
      await second.close();
    });

    // A question skipped counts as not right: the score is out of every question.
    const Skips = [
      { answered: 'the first question right, the rest skipped', first: true, right: 1 },
      { answered: 'everything skipped', first: false, right: 0 }
    ];
    for (const { answered, first, right } of Skips) {
      it(`scores ${right} of ${Questions} with ${answered}`, async () => {
        const run = await visit(platformUrl);
        const child = new Child(run.page, run.frame, 'mouse');
        await child.pressButton('empezar');
        await skipTo(run.page, run.frame, 'Acti2a.ass');
        if (first) {
          await child.pressPicture(0);
          await waitForActivity(run.frame, 'Acti2b.ass');
        }
        await skipTo(run.page, run.frame, 'Fin.ass');
        assert.equal(await farewellLine(run.frame),
          `Aciertos a la primera: ${right} de ${Questions}`);
        const kept = keptValues(await run.trace());
        assert.equal(kept['cmi.core.score.raw'], String(Math.round(100 * right / Questions)));
        assert.equal(kept['cmi.core.lesson_status'], 'completed');
        await run.close();
      });
    }

    it('plays as from a folder, saying nothing, when the platform does not start', async () => {
      const run = await visit(platformUrl.replace('.html', '.html?falla'));
      const child = new Child(run.page, run.frame, 'mouse');
      await child.pressButton('empezar');
      await waitForActivity(run.frame, 'Acti1.ass');
      await child.pressButton('siguiente');
      await waitForActivity(run.frame, 'Acti2a.ass');
      assert.equal((await shown(run.frame)).note, null);
      await run.page.evaluate(() => window.leaveActivities());
      await run.page.waitForFunction(() =>
        document.getElementById('sco').contentDocument.URL === 'about:blank');
      assert.deepEqual((await run.trace()).map(([name]) => name), ['LMSInitialize']);
      assert.deepEqual(run.errors, []);
      await run.close();
    });
  });
};
