'use strict';
// The WebAssembly core under Node against the native ljcheck: the same
// output file, byte for byte, on every fixture and on generated inputs.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { gyoker, nativBuild, magBetoltese, magFuttatasa, magHivasa, nativKimenet } = require('./kozos');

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

test('the page reads the document that ljcheck-explain --json prints, every documented member with its type', async () => {
  const mag = await magBetoltese();
  const nevek = (x) => Array.isArray(x) && x.every((n) => typeof n === 'string');
  const halmazok = (x) => Array.isArray(x) && x.every(nevek);
  const fuggoseg = (x) => nevek(x.left) && typeof x.right === 'string';
  const vagyNull = (f) => (x) => x === null || f(x);
  const bool = (x) => typeof x === 'boolean';
  const szam = (x) => Number.isInteger(x);
  // The members of docs/json.md, each with a check of its type.
  const dokumentum = {
    version: (x) => x === 1,
    input: (x) => ['text', 'empty', 'binary'].includes(x),
    text_encoding: (x) => ['ascii', 'utf-8', '8-bit'].includes(x),
    verdict: (x) => typeof x === 'string',
    columns: nevek,
    exercise_order: nevek,
    components: (x) => Array.isArray(x) && x.every((k) => nevek(k.names) && nevek(k.columns) && szam(k.line) &&
      ['done', 'too_many_names', 'out_of_budget'].includes(k.status) && vagyNull(halmazok)(k.keys) &&
      [null, 'BCNF', '3NF', '2NF', '1NF'].includes(k.normal_form) &&
      vagyNull((v) => fuggoseg(v) && ['2NF', '3NF', 'BCNF'].includes(v.breaks) && bool(v.right_is_prime) &&
        vagyNull(nevek)(v.key))(k.violation) &&
      vagyNull((c) => Array.isArray(c) && c.every(fuggoseg))(k.cover)),
    lossless: (x) => bool(x.verdict) && vagyNull(bool)(x.textbook),
    two_components: vagyNull((x) => nevek(x.intersection) && nevek(x.closure) && bool(x.holds_first_minus_second) &&
      bool(x.holds_second_minus_first) && bool(x.lossless)),
    preservation: (x) => vagyNull(bool)(x.preserved) && Array.isArray(x.lost) &&
      x.lost.every((l) => fuggoseg(l) && szam(l.line) && vagyNull(nevek)(l.stopped_at)),
    keys: vagyNull(halmazok),
    key_component: vagyNull(szam),
    closure: vagyNull((x) => nevek(x.of) && nevek(x.closure) &&
      x.steps.every((s) => typeof s.added === 'string' && fuggoseg(s.by) && szam(s.line))),
    limits: (x) => ['names_in_component', 'cover', 'analysis_work', 'kept_records', 'listed'].every((k) => szam(x[k])),
  };
  const explain = path.join(nativBuild, 'ljcheck-explain');
  for (const f of fixturak) {
    const nativ = JSON.parse(execFileSync(explain, ['--json', f], { maxBuffer: 1 << 30 }));
    const oldal = magFuttatasa(mag, fs.readFileSync(f)).valasz;
    for (const [kulcs, jo] of Object.entries(dokumentum))
      assert.ok(jo(nativ[kulcs]), `${path.basename(f)}: ${kulcs} = ${JSON.stringify(nativ[kulcs])}`);
    for (const kulcs of Object.keys(nativ))
      assert.deepStrictEqual(oldal[kulcs], nativ[kulcs], `${path.basename(f)}: ${kulcs}`);
  }
  // The closure asked for, on the worked homework.
  const hazi = path.join(gyoker, 'tests/fixtures/homework.txt');
  const lezaras = JSON.parse(execFileSync(explain, ['--json', '--closure', 'C,D', hazi])).closure;
  assert.ok(dokumentum.closure(lezaras));
  assert.deepStrictEqual(lezaras.closure, ['C', 'D', 'A', 'B']);
});

test('every member the core sends the page is documented', async () => {
  const mag = await magBetoltese();
  const doksi = fs.readFileSync(path.join(gyoker, 'docs/json.md'), 'utf8');
  const nemDokumentalt = new Set();
  // Members of objects, not the names that key a map of names.
  const bejar = (x, utvonal) => {
    if (Array.isArray(x)) x.forEach((e) => bejar(e, utvonal));
    else if (x && typeof x === 'object') {
      for (const [kulcs, ertek] of Object.entries(x)) {
        if (!doksi.includes('`' + kulcs + '`') && !doksi.includes(`"${kulcs}"`)) nemDokumentalt.add(`${utvonal}.${kulcs}`);
        if (kulcs !== 'nevek' && kulcs !== 'szovegek') bejar(ertek, `${utvonal}.${kulcs}`);
      }
    }
  };
  for (const f of fixturak) bejar(magFuttatasa(mag, fs.readFileSync(f)).valasz, path.basename(f));
  // Past 200 columns, where the names come as a map.
  bejar(magFuttatasa(mag, Buffer.from(Array.from({ length: 250 }, (_, i) => `C${i}`).join(',') + '\nC0,V\n\nC0->V\n'))
    .valasz, 'wide');
  const hivas = magHivasa(mag);
  const hazi = Buffer.from('R(A,B,C,D,Q), \u03C1 = {AB, B#C}\nF = {A -> X}', 'utf8');
  hivas.hely(hazi.length).set(hazi);
  bejar(hivas.importalas(0), 'import');
  magFuttatasa(mag, fs.readFileSync(path.join(gyoker, 'examples/lossy.txt')));
  bejar(hivas.lezaras(Buffer.from('A')), 'closure');
  bejar(hivas.lezaras(Buffer.from('A,Q')), 'closure');
  bejar(hivas.bcnf([2]), 'bcnf');
  bejar(hivas.kovetkezik(Buffer.from('A->B')), 'implied');
  assert.deepStrictEqual([...nemDokumentalt], []);
});

test('a homework sheet through the core gives the document ljcheck-explain --homework --json gives, exercise by exercise', async () => {
  const mag = await magBetoltese();
  const hivas = magHivasa(mag);
  const explain = path.join(nativBuild, 'ljcheck-explain');
  for (const nev of ['sheet.hw', 'sheet5.hw', 'homework-textbook.hw']) {
    const f = path.join(gyoker, 'tests/fixtures', nev);
    let kimenet;
    try {
      kimenet = execFileSync(explain, ['--homework', '--json', f], { stdio: ['ignore', 'pipe', 'ignore'] });
    } catch (e) {
      kimenet = e.stdout; // status 1: an exercise could not be read
    }
    const nativ = kimenet.toString('latin1').trim().split('\n').map((s) => JSON.parse(s));
    const bajtok = fs.readFileSync(f);
    hivas.hely(bajtok.length).set(bajtok);
    assert.strictEqual(hivas.tankonyvi(), true, nev);
    const lap = hivas.importalas(0);
    assert.strictEqual(lap.length, nativ.length, nev);
    for (const [k, feladat] of lap.entries()) {
      assert.strictEqual(feladat.cimke, nativ[k].exercise, `${nev} ${k}`);
      if (nativ[k].errors) {
        assert.ok(feladat.hibak.length > 0);
        assert.strictEqual(hivas.feladat(k), false);
        assert.deepStrictEqual(feladat.hibak.map((h) => [h.szovegSor, h.karakter, h.leiras]),
          nativ[k].errors.map((h) => [h.line, h.column, h.message]));
        continue;
      }
      assert.strictEqual(hivas.feladat(k), true);
      const oldal = hivas.futtat(true, () => {});
      for (const kulcs of Object.keys(nativ[k])) assert.deepStrictEqual(oldal[kulcs], nativ[k][kulcs], `${nev} ${k}: ${kulcs}`);
    }
  }
  // The closure of the exercise in place, its names read as the exercise
  // reads them: letter by letter, AD is A and D.
  const hazi = Buffer.from('\u03C1 = {AB, BC, CD}\nF = {A -> B, B -> C}', 'utf8');
  hivas.hely(hazi.length).set(hazi);
  hivas.importalas(0);
  hivas.feladat(0);
  hivas.futtat(true, () => {});
  assert.deepStrictEqual(hivas.lezaras(Buffer.from('AD')).closure.closure, ['A', 'D', 'B', 'C']);
});

test('past 200 names the page gets each list of names cut, saying how many are left out; scripts get them whole', async () => {
  const mag = await magBetoltese();
  const f = path.join(os.tmpdir(), `ljcheck-wide-${process.pid}.txt`);
  const nevek = Array.from({ length: 250 }, (_, i) => `C${i}`);
  fs.writeFileSync(f, `${nevek.join(',')}\nC0,V\n\nC0->V\n`);
  try {
    const nativ = JSON.parse(execFileSync(path.join(nativBuild, 'ljcheck-explain'), ['--json', f]));
    const oldal = magFuttatasa(mag, fs.readFileSync(f)).valasz;
    const vagott = (lista) => (lista.length > 200 ? [...lista.slice(0, 200), { tobb: lista.length - 200 }] : lista);
    assert.strictEqual(nativ.columns.length, 251);
    assert.deepStrictEqual(oldal.columns, vagott(nativ.columns));
    assert.deepStrictEqual(oldal.columns[200], { tobb: 51 });
    assert.deepStrictEqual(oldal.exercise_order, vagott(nativ.exercise_order));
    assert.strictEqual(nativ.components[0].names.length, 250);
    for (const [i, k] of nativ.components.entries()) {
      assert.deepStrictEqual(oldal.components[i].names, vagott(k.names));
      assert.deepStrictEqual(oldal.components[i].columns, vagott(k.columns));
    }
    assert.ok(nativ.keys[0].length > 200);
    assert.deepStrictEqual(oldal.keys, nativ.keys.map(vagott));
    // The order of the columns comes with their names, listed up to 200.
    assert.strictEqual(nativ.sorrend, null);
    assert.strictEqual(oldal.sorrend, null);
  } finally {
    fs.rmSync(f, { force: true });
  }
});

test('exercises made to order and their links are the native generator\'s, byte for byte', async () => {
  const hivas = magHivasa(await magBetoltese());
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'ljcheck-gyartas-'));
  try {
    const rendelesek = [
      { args: ['--seed', '7', '--names', '4'], r: { mag: 7, nevDb: 4 } },
      { args: ['--seed', '4294967295', '--names', '6', '--lossless', '--not-preserving', '--form', '2NF'],
        r: { mag: 4294967295, nevDb: 6, vesztesegmentes: 1, megorzo: 0, forma: 2 } },
      { args: ['--seed', '12', '--names', '8', '--words', '--lossy', '--preserving', '--form', 'BCNF'],
        r: { mag: 12, nevDb: 8, szavak: true, vesztesegmentes: 0, megorzo: 1, forma: 4 } },
      { args: ['--seed', '5', '--names', '5', '--form', '3NF', '--no-decomposition'],
        r: { mag: 5, nevDb: 5, forma: 3, felbontasNelkul: true } },
    ];
    for (const { args, r } of rendelesek) {
      const ki = path.join(mappa, args.join('_'));
      execFileSync(path.join(nativBuild, 'ljcheck-exercises'), [...args, '--out', ki]);
      const v = hivas.gyartas({ vesztesegmentes: -1, megorzo: -1, forma: 0, ...r });
      const feladat = Buffer.from(v.feladat, 'latin1');
      assert.ok(Buffer.compare(feladat, fs.readFileSync(path.join(ki, 'exercise-1.hw'))) === 0, args.join(' '));
      // The command line the page shows is the one that made it natively.
      assert.strictEqual(v.parancs, ['ljcheck-exercises', ...args].join(' '));
      // The link the core writes is the one in links.txt, and reads back.
      const link = hivas.hivatkozas(feladat, { fajl: false, nyelv: '', kovetes: '', valaszok: '' });
      assert.strictEqual('ljcheck.html' + link.toredek + '\n', fs.readFileSync(path.join(ki, 'links.txt'), 'utf8'));
      const vissza = hivas.hivatkozasbol(Buffer.from(link.toredek + '&lang=en&chase=both&answers=first&x=1'));
      assert.deepStrictEqual({ ...vissza, feladat: Buffer.from(vissza.feladat, 'latin1').toString() },
        { feladat: feladat.toString(), fajl: false, nyelv: 'en', kovetes: 'both', valaszok: 'first' });
    }
    // What cannot be, with its reason's data.
    assert.deepStrictEqual(hivas.gyartas({ mag: 1, nevDb: 2, vesztesegmentes: -1, megorzo: -1, forma: 2 }),
      { akadaly: { fajta: 'kevesNev', mi: '--form 2NF', masik: '', legalabb: 4 } });
    // A link with no exercise, or a malformed escape, as a browser leaves it.
    assert.deepStrictEqual(hivas.hivatkozasbol(Buffer.from('#lang=en')), {});
    assert.strictEqual(hivas.hivatkozasbol(Buffer.from('exercise=100%25%2x%')).feladat, '100%%2x%');
    assert.deepStrictEqual(hivas.hivatkozas(Buffer.alloc(65537, 65), { fajl: false, nyelv: '', kovetes: '', valaszok: '' }),
      { tulHosszu: true });
  } finally {
    fs.rmSync(mappa, { recursive: true, force: true });
  }
});

// The page's texts in both languages, held together and against the core:
// every text in one has its counterpart in the other, taking the same
// values, and every kind the core sends (evidence, a sheet's error, a
// homework's message) has its sentence on the page.
test('every text of the page is in both languages, and every kind the core sends has one', () => {
  const vm = require('node:vm');
  const SZOVEGEK = vm.runInNewContext(fs.readFileSync(path.join(gyoker, 'web/szovegek.js'), 'utf8') + '\nSZOVEGEK');
  const { hu, en } = SZOVEGEK;
  // In one language only: a homework's messages and the evidence in
  // Hungarian (in English the core's own sentence is shown), and the
  // English words for the verdict (in Hungarian the verdict is the core's
  // own text).
  const egyNyelvu = (k) => k.startsWith('i_') || k.startsWith('b_') || k === 'iteletFajlban' || k === 'iteletRovid';
  assert.deepStrictEqual(Object.keys(en).filter((k) => !egyNyelvu(k)).sort(),
    Object.keys(hu).filter((k) => !egyNyelvu(k)).sort());
  for (const kulcs of Object.keys(hu).filter((k) => !egyNyelvu(k)))
    assert.strictEqual(typeof en[kulcs], typeof hu[kulcs], kulcs);
  // The kinds as the core names them, from the switch that names each.
  const fajtak = (fajl, fuggveny) => {
    const forras = fs.readFileSync(path.join(gyoker, 'src', fajl), 'utf8');
    const eleje = forras.indexOf(fuggveny);
    assert.ok(eleje >= 0, fuggveny);
    const torzs = forras.slice(eleje, forras.indexOf('\n}\n', eleje));
    return [...torzs.matchAll(/return "([a-zA-Z_]+)";/g)].map((m) => m[1]);
  };
  const bizonyitekok = fajtak('dokumentum.cpp', 'const char *bizonyitekNeve(');
  assert.ok(bizonyitekok.length > 20);
  for (const k of bizonyitekok) assert.strictEqual(typeof hu['b_' + k], 'function', `evidence ${k}`);
  assert.deepStrictEqual(Object.keys(en).filter((k) => k.startsWith('b_')), []);
  const hibak = fajtak('dokumentum.cpp', 'const char *hibaFajtaja(').filter((k) => k !== 'json');
  assert.ok(hibak.length > 10);
  for (const k of hibak) assert.strictEqual(typeof hu.vh({ kind: k, name: 'X', other: 'Y' }), 'string', `sheet error ${k}`);
  const uzenetek = fajtak('web.cpp', 'const char *uzenetFajta(');
  assert.ok(uzenetek.length > 10);
  for (const k of uzenetek) assert.strictEqual(typeof hu['i_' + k], 'function', `homework message ${k}`);
});
