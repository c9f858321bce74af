'use strict';
// The WebAssembly core under Node against the native ljcheck: the same
// output file, byte for byte, on every fixture and on generated inputs.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { gyoker, nativBuild, magBetoltese, magFuttatasa, nativKimenet } = require('./kozos');

const fixturak = [
  ...fs.readdirSync(path.join(gyoker, 'tests/fixtures')).filter((f) => f.endsWith('.txt'))
    .map((f) => path.join(gyoker, 'tests/fixtures', f)),
  ...fs.readdirSync(path.join(gyoker, 'examples')).map((f) => path.join(gyoker, 'examples', f)),
];

test('the core writes what ljcheck writes', async (t) => {
  const mag = await magBetoltese();
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'ljcheck-core-'));
  t.after(() => fs.rmSync(mappa, { recursive: true, force: true }));
  const generalt = [['chain', '3000'], ['chain-lossy', '3000'], ['wide', '50000'], ['sparse', '3000'],
    ['tall', '5000'], ['dense', '300'], ['bulk', '2']].map((args) => {
    const f = path.join(mappa, args.join('-') + '.txt');
    fs.writeFileSync(f, execFileSync(path.join(nativBuild, 'ljcheck-gen'), args, { maxBuffer: 1 << 30 }));
    return f;
  });
  for (const f of [...fixturak, ...generalt]) {
    const { valasz, kimenet } = magFuttatasa(mag, fs.readFileSync(f));
    assert.ok(valasz.kimenet, f);
    assert.ok(Buffer.compare(kimenet, nativKimenet(f)) === 0, `output differs on ${path.basename(f)}`);
  }
});

test('the records agree with the verdict', async () => {
  const mag = await magBetoltese();
  const eset = (szoveg) => magFuttatasa(mag, Buffer.from(szoveg, 'latin1')).valasz;
  const cases = [
    // input, verdict, complete row, textbook verdict
    ['A,B\nB,E\n\nB->E\n', 'vesztes\u00e9gmentes', 0, true],
    ['X,D\nX,E\nA,D,E\n\nX->A\nA->E\nD,E->A\n', 'nem vesztes\u00e9gmentes', -1, true],
    ['A,B\nC,D\n\n', 'nem vesztes\u00e9gmentes', -1, false],
    ['', 'nem vesztes\u00e9gmentes', -1, false],
  ];
  for (const [szoveg, itelet, sor, tankonyvi] of cases) {
    const m = eset(szoveg);
    assert.strictEqual(m.eredmeny, itelet, szoveg);
    assert.strictEqual(m.teljesSor, sor, szoveg);
    if (m.sorDb > 0) assert.strictEqual(m.tankonyvi.vesztesegmentes, tankonyvi, szoveg);
  }
  // Up to 200 columns every name is sent; past that only the names the
  // steps show.
  const oszlopokkal = (n) => eset('G,' + Array.from({ length: n - 2 }, (_, i) => 'N' + i).join(',') + '\nG,H\n\nG->H\n');
  assert.strictEqual(oszlopokkal(199).oszlopok.length, 199);
  assert.strictEqual(oszlopokkal(200).oszlopok.length, 200);
  for (const n of [201, 250]) {
    const sok = oszlopokkal(n);
    assert.strictEqual(sok.oszlopok, null);
    assert.deepStrictEqual(sok.nevek, { 0: 'G', 1: 'H' });
  }
  // Names travel as bytes, one character each, and the steps name the rows
  // that changed.
  const m = eset('\xC1,B\nB,\xE9\n\nB->\xE9\n');
  assert.deepStrictEqual(m.oszlopok, ['B', '\xC1', '\xE9']);
  assert.deepStrictEqual(m.lepesek, [{ menet: 1, rekord: { bal: [0], jobb: 2 }, nyeresek: [{ oszlop: 2, sorok: [0] }] }]);
});
