'use strict';
// The page as released, opened from disk: in one file (LJCHECK_HTML, else
// the web build's ljcheck.html), as a teacher's e-mail would leave it, and
// as the unpacked folder of the web zip (LJCHECK_WEB_DIR, when given). It
// asks for nothing but its own files, opens on its bundled homework, and
// each example chosen through the picker downloads what ljcheck writes.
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

// Opens `cim`, failing every request but those that `sajat(u)` accepts, and
// uses the page as a person does.
async function oldalProbaja(t, cim, sajat) {
  const keresek = [];
  const { p, letoltesek } = await ujOldal(t, cim, async (oldal) => {
    await oldal.setRequestInterception(true);
    oldal.on('request', (r) => {
      const u = r.url();
      if (sajat(u) || u.startsWith('data:') || u.startsWith('blob:')) {
        r.continue();
      } else {
        keresek.push(u);
        r.abort();
      }
    });
  });
  // The footer names the version that the release's name carries.
  const verzio = /ljcheck-(\d+\.\d+\.\d+)(-web)?(\.html)?$/.exec(cim.replace(/\/index\.html$/, ''));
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
  assert.deepStrictEqual(keresek, [], 'requests beyond the page\'s own files');
  return p;
}

test('the single file asks for nothing, and checks files as ljcheck does', async (t) => {
  const p = await oldalProbaja(t, url, (u) => u === url);
  // Every script and style is inline: nothing beside the file is asked for.
  assert.strictEqual(await p.$$eval('script[src], link[rel="stylesheet"]', (e) => e.length), 0);
});

const mappa = process.env.LJCHECK_WEB_DIR && path.resolve(process.env.LJCHECK_WEB_DIR);
test('the web zip\'s folder asks only for its own files, and checks files as ljcheck does',
  { skip: !mappa && 'LJCHECK_WEB_DIR not given' }, async (t) => {
    const sajat = pathToFileURL(mappa).href + '/';
    await oldalProbaja(t, sajat + 'index.html', (u) => u.startsWith(sajat) && !u.slice(sajat.length).includes('/'));
  });

test('the single file opened by a link from disk: the link\'s exercise and settings', async (t) => {
  const feladat = 'R(A,B,C)\nF = {A \u2192 B}\n\u03c1 = {AB, AC}\n';
  const toredek = '#exercise=' + encodeURIComponent(feladat) + '&lang=en';
  const { p } = await ujOldal(t, url + toredek);
  await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), feladat);
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'en');
  assert.strictEqual(await eredmeny(p), 'Lossless');
});
