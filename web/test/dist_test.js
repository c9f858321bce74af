'use strict';
// The page as released in one file (LJCHECK_HTML, else the web build's
// ljcheck.html), opened from disk as a teacher's e-mail would leave it: it
// asks for nothing but itself, opens on its bundled homework, and a file
// chosen through the picker downloads what the native ljcheck writes.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { gyoker, webBuild, nativKimenet } = require('./kozos');
const { bongeszoTesztekhez, eredmeny, feltoltes, letoltes } = require('./bongeszo');

const html = path.resolve(process.env.LJCHECK_HTML || path.join(webBuild, 'ljcheck.html'));
const url = pathToFileURL(html).href;
const { ujOldal } = bongeszoTesztekhez(test, url);

test('the single file asks for nothing, and checks files as ljcheck does', async (t) => {
  const keresek = [];
  const { p, letoltesek } = await ujOldal(t, url, async (oldal) => {
    await oldal.setRequestInterception(true);
    oldal.on('request', (r) => {
      const u = r.url();
      if (u === url || u.startsWith('data:') || u.startsWith('blob:')) {
        r.continue();
      } else {
        keresek.push(u);
        r.abort();
      }
    });
  });
  // Every script and style is inline: nothing beside the file is asked for.
  assert.strictEqual(await p.$$eval('script[src], link[rel="stylesheet"]', (e) => e.length), 0);
  // The footer names the version that the file's name carries.
  const verzio = /ljcheck-(\d+\.\d+\.\d+)\.html$/.exec(html);
  const labjegyzet = await p.$eval('footer p:last-child', (e) => e.textContent);
  assert.match(labjegyzet, /^ljcheck \d+\.\d+\.\d+$/);
  if (verzio) assert.strictEqual(labjegyzet, `ljcheck ${verzio[1]}`);

  // The bundled examples work: the menu opens on the homework.
  await p.click('#peldaBetoltes');
  assert.strictEqual(await eredmeny(p), 'nem veszteségmentes');
  assert.strictEqual(await p.$eval('#tk-fej', (e) => e.textContent), 'veszteségmentes');

  const peldak = fs.readdirSync(path.join(gyoker, 'examples')).filter((f) => f.endsWith('.txt'));
  assert.ok(peldak.length > 0);
  for (const nev of peldak) {
    const f = path.join(gyoker, 'examples', nev);
    await feltoltes(p, f);
    const kapott = await letoltes(p, letoltesek);
    assert.ok(Buffer.compare(kapott, nativKimenet(f)) === 0, `download differs on ${nev}`);
  }
  assert.deepStrictEqual(keresek, [], 'requests beyond the file');
});
