'use strict';
// The page in Debian's Chromium, headless, opened from disk as a newcomer
// opens it: files through the picker, the downloaded output file against
// the native ljcheck's, stepping through both chases, pasted text, a large
// input, a screenshot.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const { gyoker, nativBuild, webBuild, nativKimenet } = require('./kozos');
const { bongeszoTesztekhez, eredmeny, feltoltes, letoltes } = require('./bongeszo');

const oldal = path.join(webBuild, 'page');
const oldalUrl = 'file://' + path.join(oldal, 'index.html');
const { mappa, ujOldal } = bongeszoTesztekhez(test, oldalUrl);
test('every fixture through the file picker downloads what ljcheck writes', async (t) => {
  const { p, letoltesek } = await ujOldal(t);
  // A chosen file is what the box shows, read as an exercise file when
  // that mode is chosen.
  await p.click('input[name="mod"][value="fajl"]');
  await feltoltes(p, path.join(gyoker, 'examples/lossy.txt'));
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), fs.readFileSync(path.join(gyoker, 'examples/lossy.txt'), 'latin1'));
  assert.strictEqual(await p.$eval('input[name="mod"]:checked', (e) => e.value), 'fajl');
  const fajlok = [
    ...fs.readdirSync(path.join(gyoker, 'tests/fixtures')).filter((f) => f.endsWith('.txt'))
      .map((f) => path.join(gyoker, 'tests/fixtures', f)),
    ...fs.readdirSync(path.join(gyoker, 'examples')).map((f) => path.join(gyoker, 'examples', f)),
  ];
  for (const f of fajlok) {
    await feltoltes(p, f);
    const kapott = await letoltes(p, letoltesek);
    assert.ok(Buffer.compare(kapott, nativKimenet(f)) === 0, `download differs on ${path.basename(f)}`);
  }
});

// The cells marked as changed in a stepper's table, as "row,column".
function valtozottCellak(p, resz) {
  return p.$$eval(`#${resz} td.valtozott`, (tdk) => tdk.map((td) => `${td.dataset.sor},${td.dataset.oszlop}`));
}

test('stepping through the worked example where the two chases differ', async (t) => {
  const { p } = await ujOldal(t);
  await feltoltes(p, path.join(gyoker, 'examples/textbook-differs.txt'));
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'nem veszteségmentes');
  assert.strictEqual(await p.$eval('#tk-itelet', (e) => e.textContent), 'Tankönyvi ítélet: veszteségmentes');
  assert.strictEqual(await p.$eval('#elteres', (e) => e.hidden), false);
  // The headline shows both verdicts, the textbook's first, in the same type.
  assert.strictEqual(await p.$eval('#kettos', (e) => e.hidden), false);
  assert.strictEqual(await p.$eval('#tk-fej', (e) => e.textContent), 'veszteségmentes');
  const meret = (sel) => p.$eval(sel, (e) => getComputedStyle(e).fontSize);
  assert.strictEqual(await meret('#tk-fej'), await meret('#itelet'));
  assert.strictEqual(await p.$eval('#miert a', (e) => e.getAttribute('href')), '#tankonyvi');

  // ljcheck's chase: nothing fires; the final tableau has no complete row,
  // and the page says where each dependency stands.
  await p.click('#kovetes [data-lepes="vegere"]');
  assert.deepStrictEqual(await valtozottCellak(p, 'kovetes'), []);
  assert.strictEqual(await p.$('#kovetes tr.teljes'), null);
  assert.deepStrictEqual(await p.$$eval('#kovetes .allasok li', (li) => li.map((e) => e.textContent)), [
    'X -> A: 1, 2. sor megkülönböztetett ezeken: X, de A oszlopban egyik sem',
    'A -> E: 3. sor megkülönböztetett ezeken: A, és E oszlopban már az',
    'D, E -> A: 3. sor megkülönböztetett ezeken: D, E, és A oszlopban már az',
  ]);

  // The textbook chase, by the forward button, then the arrow keys back.
  // Columns in byte order: A D E X.
  const lepesek = [
    // cells changed, symbol shown in them, rows compared
    // (data-sor and data-oszlop are row and column numbers from 0, the
    // columns in byte order: A D E X; the page shows the columns as the
    // exercise lists them, X D E A, and the symbols count rows and those
    // columns from 1)
    [['1,0'], 'b14', ['0', '1']], // X -> A: b24 becomes b14 in A
    [['0,2'], 'a', ['0', '1']], // A -> E: b13 becomes a in E
    [['0,0', '1,0'], 'a', ['0', '2']], // D, E -> A: b14 becomes a in A
  ];
  for (const [cellak, szimbolum, sorok] of lepesek) {
    await p.click('#tankonyvi [data-lepes="kovetkezo"]');
    assert.deepStrictEqual(await valtozottCellak(p, 'tankonyvi'), cellak);
    const szovegek = await p.$$eval('#tankonyvi td.valtozott', (tdk) => tdk.map((td) => td.firstChild.textContent));
    assert.ok(szovegek.every((s) => s === szimbolum), szovegek.join());
    assert.deepStrictEqual(await p.$$eval('#tankonyvi tr.erintett', (trk) => trk.map((tr) => tr.dataset.sor)), sorok);
  }
  await p.click('#tankonyvi [data-lepes="kovetkezo"]');
  assert.deepStrictEqual(await p.$$eval('#tankonyvi tr.teljes', (trk) => trk.map((tr) => tr.dataset.sor)), ['0']);
  await p.focus('#tankonyvi .lejatszo-doboz');
  await p.keyboard.press('ArrowLeft');
  await p.keyboard.press('ArrowLeft');
  assert.deepStrictEqual(await valtozottCellak(p, 'tankonyvi'), ['0,2']);

  // A chase with a change: B -> E gives row 0 the column E.
  await feltoltes(p, path.join(gyoker, 'examples/lossless.txt'));
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'veszteségmentes');
  // Where the two agree, one verdict.
  assert.strictEqual(await p.$eval('#kettos', (e) => e.hidden), true);
  assert.strictEqual(await p.$eval('#miert', (e) => e.hidden), true);
  await p.focus('#kovetes .lejatszo-doboz');
  await p.keyboard.press('ArrowRight');
  assert.deepStrictEqual(await valtozottCellak(p, 'kovetes'), ['0,2']);
  // The gained cell is shown distinguished from this step on.
  assert.deepStrictEqual(await p.$$eval('#kovetes td.valtozott', (tdk) => tdk.map((td) => td.firstChild.textContent)),
    ['a']);
  assert.deepStrictEqual(await p.$$eval('#kovetes th.bal', (th) => th.map((e) => e.textContent)), ['B']);
  assert.deepStrictEqual(await p.$$eval('#kovetes th.jobb', (th) => th.map((e) => e.textContent)), ['E']);
  await p.keyboard.press('End');
  assert.deepStrictEqual(await p.$$eval('#kovetes tr.teljes', (trk) => trk.map((tr) => tr.dataset.sor)), ['0']);
});

test('each listing up to its limit, the symbols and the empty name as the page shows them', async (t) => {
  const { p } = await ujOldal(t);
  const betolt = async (nev, szoveg) => {
    const f = path.join(mappa, nev);
    fs.writeFileSync(f, szoveg);
    await feltoltes(p, f);
  };
  // Warnings are listed up to 50; "and more" only past that.
  const figyelmeztetesek = (n) => 'A\n\n' + Array.from({ length: n }, (_, i) => `Q${i}->A\n`).join('');
  const tobb = () => p.$$eval('#figyelmeztetesek li', (li) => li.map((e) => e.textContent));
  await betolt('w49.txt', figyelmeztetesek(49));
  assert.strictEqual((await tobb()).length, 49);
  await betolt('w50.txt', figyelmeztetesek(50));
  assert.strictEqual((await tobb()).length, 50);
  assert.ok(!(await tobb()).some((s) => s.includes('nem listázva')));
  await betolt('w51.txt', figyelmeztetesek(51));
  assert.strictEqual((await tobb()).length, 51);
  assert.match((await tobb())[50], /nem listázva/);

  // Textbook symbols, rows and columns counted from 1, run row and column
  // together up to 9 rows and columns, and put a dot between them past
  // that. Columns K R0 R1: row 1 (K,R0) has its own symbol in R1.
  const szimbolumok = () => p.$$eval('#tankonyvi td', (tdk) => tdk.map((td) => td.firstChild && td.firstChild.textContent));
  const sorok = (n) => Array.from({ length: n }, (_, i) => `K,R${i % 2}\n`).join('');
  await betolt('s9.txt', sorok(9));
  await p.click('#tankonyvi [data-lepes="vegere"]');
  assert.ok((await szimbolumok()).includes('b13'), (await szimbolumok()).join());
  await betolt('s10.txt', sorok(10));
  await p.click('#tankonyvi [data-lepes="vegere"]');
  assert.ok((await szimbolumok()).includes('b1.3'), (await szimbolumok()).join());
  assert.ok(!(await szimbolumok()).includes('b13'));

  // A set of more than 200 names: the first 200, and how many more.
  await betolt('wide250.txt', Array.from({ length: 250 }, (_, i) => `C${i}`).join(',') + '\nC0,V\n\nC0->V\n');
  const cim = await p.$eval('#nf-tartalom h4', (e) => e.textContent);
  assert.ok(cim.endsWith(', … és még 50 név}'), cim.slice(-60));
  assert.strictEqual(cim.split(', ').length, 201);

  // The empty name is shown quoted, never as a blank; the columns as the
  // exercise lists them.
  await betolt('empty.txt', 'A,\n,B\n\n->B\n');
  const fejek = await p.$$eval('#kovetes thead th', (th) => th.map((e) => e.textContent));
  assert.deepStrictEqual(fejek.slice(0, 3), ['A', '""', 'B']);
});

test('a name with any byte is shown escaped where it cannot be read, and quoted where it must be', async (t) => {
  const { p } = await ujOldal(t);
  // "N" and one byte, for every byte that can be inside a name: control
  // characters (C0, DEL, and the C1 code points that Windows-1250 leaves
  // undefined) escaped, the backslash doubled; quoted when escaped, empty
  // or holding a space, a quote or a separator.
  const bajtok = Array.from({ length: 256 }, (_, b) => b).filter((b) => b !== 0x0A && b !== 0x2C);
  const dekoder = new TextDecoder('windows-1250');
  const vart = (b) => {
    const s = dekoder.decode(Uint8Array.from([0x4E, b]));
    const esc = [...s].map((c) => {
      const k = c.codePointAt(0);
      if (c === '\\') return '\\\\';
      if (c === '\r') return '\\r';
      if (c === '\t') return '\\t';
      if (k < 0x20 || (k >= 0x7F && k <= 0x9F)) return '\\x' + k.toString(16).toUpperCase().padStart(2, '0');
      return c;
    }).join('');
    return esc === s && !/[ ",\->]/.test(s) ? s : '"' + esc.replace(/"/g, '\\"') + '"';
  };
  // In two files, as columns are listed up to 200; exercise files, though
  // their brackets and = look like notation, so asked for as such.
  await p.click('input[name="mod"][value="fajl"]');
  let mind = '';
  for (const resz of [bajtok.filter((b) => b < 0x80), bajtok.filter((b) => b >= 0x80)]) {
    const f = path.join(mappa, `bytes-${resz[0]}.txt`);
    fs.writeFileSync(f, Buffer.concat([...resz.map((b, i) => Buffer.from(i ? [0x2C, 0x4E, b] : [0x4E, b])),
      Buffer.from('\n')]));
    await feltoltes(p, f);
    const szoveg = await p.$eval('#oszlopok', (e) => e.textContent);
    const nevek = resz.map(vart).join(' ');
    assert.ok(szoveg.endsWith(' ' + nevek), szoveg);
    mind += nevek;
  }
  assert.ok(mind.includes('N\\x7F') && mind.includes('"N\\x00"') && mind.includes('"N\\\\"'));
});

test('names and lines show as the core says each way of reading the bytes reads them', async (t) => {
  const { p } = await ujOldal(t);
  // 0x85 is an ellipsis in Windows-1250, a control in ISO 8859-1 and a bad
  // sequence in UTF-8; "constructor" and "__proto__" are names like any other.
  const f = path.join(mappa, 'ways.txt');
  fs.writeFileSync(f, Buffer.from('N\x85,constructor,__proto__\n\nN\x85->constructor\nA\tB->C\n', 'latin1'));
  await feltoltes(p, f);
  const latszik = async (kodolas) => {
    await p.select('#kodolas', kodolas);
    return p.evaluate(() => ({
      oszlopok: document.querySelector('#oszlopok p').textContent,
      rekordok: document.querySelector('#rekordok').textContent,
      bemenet: document.querySelector('#bemenet-szoveg').textContent,
    }));
  };
  const w = await latszik('windows-1250');
  assert.ok(w.oszlopok.endsWith(' N\u2026 constructor __proto__'), w.oszlopok);
  assert.ok(w.rekordok.includes('N\u2026 -> constructor'), w.rekordok);
  assert.ok(w.bemenet.includes('A\\tB->C'), w.bemenet);
  const l = await latszik('iso-8859-1');
  assert.ok(l.oszlopok.endsWith(' "N\\x85" constructor __proto__'), l.oszlopok);
  assert.ok(l.bemenet.includes('N\\x85,constructor,__proto__'), l.bemenet);
  const u = await latszik('utf-8');
  assert.ok(u.oszlopok.endsWith(' N\uFFFD constructor __proto__'), u.oszlopok);
});

test('typed as an exercise file, a homework on one line as a textbook writes it is flagged above the verdict', async (t) => {
  const { p } = await ujOldal(t);
  await p.click('input[name="mod"][value="fajl"]');
  await p.$eval('#szoveg', (e, s) => { e.value = s; }, 'R(A,B,C,D), F = {A→B, B→C, CD→A}, ρ = {AD, AC, BCD}');
  await p.click('#ellenoriz');
  await eredmeny(p);
  const figyelmeztetesek = await p.$$eval('#figyelmeztetesek li', (li) => li.map((e) => e.textContent));
  assert.strictEqual(figyelmeztetesek.length, 1);
  assert.match(figyelmeztetesek[0], /^1\. sor: ez a komponenssor tankönyvi jelölésnek látszik \(„\(”\)/);
  assert.match(await p.$eval('#figyelmeztetesek', (e) => e.textContent), /valószínűleg nem azt mondja/);
  assert.match(await p.$eval('#itelet-ok', (e) => e.textContent), /beolvasott bemenetre vonatkozik/);
  // Without warnings the reason says nothing of the kind.
  await feltoltes(p, path.join(gyoker, 'examples/lossless.txt'));
  assert.doesNotMatch(await p.$eval('#itelet-ok', (e) => e.textContent), /beolvasott/);
});

test('the other questions: preservation, normal forms, keys and a closure, in both languages, by keyboard', async (t) => {
  const { p } = await ujOldal(t);
  const szovegek = (sel) => p.$$eval(sel, (es) => es.map((e) => e.textContent));
  // The homework: R(A,B,C,D), F = {A->B, B->C, CD->A}, rho = {AD, AC, BCD}.
  await feltoltes(p, path.join(gyoker, 'tests/fixtures/homework.txt'));
  assert.deepStrictEqual(await szovegek('#osszegzes li'), [
    'Függőségőrző: nem (2 elveszett)', 'Normálformák: 1. {A, D}: BCNF; 2. {A, C}: BCNF; 3. {B, C, D}: 3NF', 'R kulcsai: {A, D}, {B, D}, {C, D}',
    'R normálformája: 3NF',
  ]);
  assert.strictEqual(await p.$eval('#ket', (e) => e.hidden), true);
  assert.deepStrictEqual(await szovegek('#megorzes-tartalom > ul li'), [
    '5. sor: A \u2192 B; Z itt állt meg: {A, C}', '7. sor: C, D \u2192 A; Z itt állt meg: {B, C, D}',
  ]);
  assert.deepStrictEqual(await szovegek('#nf-tartalom h4'),
    ['1. komponens {A, D}', '2. komponens {A, C}', '3. komponens {B, C, D}']);
  const harmadik = await p.$$eval('#nf-tartalom > div:nth-child(3) > ul li', (li) => li.map((e) => e.textContent));
  assert.deepStrictEqual(harmadik, ['kulcsok: {B, D}, {C, D}', 'vetített függőségek: B \u2192 C; C, D \u2192 B',
    'normálforma: 3NF', 'nem BCNF: B \u2192 C teljesül, és {B} nem szuperkulcsa {B, C, D}-nak']);

  // A closure typed and asked for with Enter; a name that is no column.
  await p.focus('#lezaras-nevek');
  await p.keyboard.type('C,D');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => document.querySelector('#lezaras-tartalom').textContent !== '');
  assert.deepStrictEqual(await szovegek('#lezaras-tartalom li'),
    ['7. sor: C, D \u2192 A hozzáadja: A', '5. sor: A \u2192 B hozzáadja: B']);
  assert.strictEqual(await p.$eval('#lezaras-tartalom strong', (e) => e.textContent), '{C, D}\u207A = {C, D, A, B}');
  await p.$eval('#lezaras-nevek', (e) => { e.value = ''; });
  await p.keyboard.type('A,Q');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => /Q/.test(document.querySelector('#lezaras-tartalom').textContent));
  assert.strictEqual(await p.$eval('#lezaras-tartalom', (e) => e.textContent), 'Q nem oszlop.');

  // Two components in English: the shortcut beside the chase, and a
  // component that breaks 2NF with the key it is part of.
  await p.click('#nyelv');
  const fajl = path.join(mappa, 'two.txt');
  fs.writeFileSync(fajl, 'A,B,C\nA,D\n\nA,B->C\nB->C\nA->D\n');
  await feltoltes(p, fajl);
  assert.strictEqual(await p.$eval('#ket', (e) => e.hidden), false);
  assert.strictEqual(await p.$eval('#ket-szoveg', (e) => e.textContent), 'R1 \u2229 R2 = {A}; its closure {A, D} ' +
    'holds R2 \u2212 R1, so the decomposition is lossless, as the textbook chase finds.');
  assert.deepStrictEqual(await szovegek('#osszegzes li'),
    ['Dependency-preserving: yes', 'Normal forms: component 1 {A, B, C}: 1NF; component 2 {A, D}: BCNF', 'Keys of R: {A, B}',
      'Normal form of R: 1NF']);
  // R's own form in the keys' section, with what breaks the next.
  assert.match(await p.$eval('#kulcsok-tartalom', (e) => e.textContent), /^\{A, B\}.*Normal form of R: 1NF; not 2NF: /);
  assert.strictEqual(await p.$eval('#nf-tartalom > div:nth-child(1) li:last-child', (e) => e.textContent),
    'not 2NF: B \u2192 C holds, and {B} is a proper part of the key {A, B}; C is not prime');
});

test('each stepper starts with nothing behind it and ends naming the complete row from 1', async (t) => {
  const { p } = await ujOldal(t);
  // Row 2 (B,C) gains A: the complete row is the second, in both chases.
  const f = path.join(mappa, 'row2.txt');
  fs.writeFileSync(f, 'A,B\nB,C\n\nB->A\n');
  await feltoltes(p, f);
  const gombok = (resz) => p.$$eval(`#${resz} [data-lepes]`, (g) => g.map((e) => `${e.dataset.lepes}:${e.disabled}`));
  const leiras = (resz) => p.$eval(`#${resz} .leiras`, (e) => e.textContent);
  for (const resz of ['kovetes', 'tankonyvi']) {
    assert.deepStrictEqual(await gombok(resz),
      ['elejere:true', 'elozo:true', 'kovetkezo:false', 'vegere:false'], resz);
    await p.click(`#${resz} [data-lepes="vegere"]`);
    assert.deepStrictEqual(await gombok(resz),
      ['elejere:false', 'elozo:false', 'kovetkezo:true', 'vegere:true'], resz);
    assert.match(await leiras(resz), /Végső tábla: a\(z\) 2\. sor teljes\./, resz);
    assert.deepStrictEqual(await p.$$eval(`#${resz} tr.teljes`, (trk) => trk.map((tr) => tr.dataset.sor)), ['1']);
    // By keyboard too: nothing past either end.
    await p.focus(`#${resz} .lejatszo-doboz`);
    await p.keyboard.press('ArrowRight');
    assert.match(await leiras(resz), /2\. sor teljes/, resz);
    await p.keyboard.press('Home');
    await p.keyboard.press('ArrowLeft');
    assert.deepStrictEqual(await gombok(resz),
      ['elejere:true', 'elozo:true', 'kovetkezo:false', 'vegere:false'], resz);
  }
});

test('the closure field: an empty name and a name that is no column are named; names in the input\'s own encoding', async (t) => {
  const { p } = await ujOldal(t);
  const lezaras = async (nevek) => {
    await mezobe(p, '#lezaras-nevek', '#lezaras-tartalom', nevek);
    return p.$eval('#lezaras-tartalom', (e) => e.textContent);
  };
  await feltoltes(p, path.join(gyoker, 'examples/lossy.txt'));
  assert.strictEqual(await lezaras('A,'), '"" nem oszlop.');
  assert.strictEqual(await lezaras('Q'), 'Q nem oszlop.');

  // A UTF-8 exercise file: read as UTF-8, and é is a column.
  const f = path.join(mappa, 'utf8.txt');
  fs.writeFileSync(f, Buffer.from('\u00E9,B\nB,C\n\nB->\u00E9\n', 'utf8'));
  await feltoltes(p, f);
  assert.strictEqual(await p.$eval('#kodolas', (e) => e.value), 'utf-8');
  assert.match(await p.$eval('#oszlopok p', (e) => e.textContent), / \u00E9 B C$/);
  assert.match(await lezaras('B'), /\{B\}\u207A = \{B, \u00E9\}$/);
  assert.match(await lezaras('\u00E9'), /\{\u00E9\}\u207A = \{\u00E9\}$/);
  // The same name in Windows-1250, as the pasted text and most files have it.
  const w = path.join(mappa, 'cp1250.txt');
  fs.writeFileSync(w, Buffer.from('\xE9,B\nB,C\n\nB->\xE9\n', 'latin1'));
  await feltoltes(p, w);
  assert.strictEqual(await p.$eval('#kodolas', (e) => e.value), 'windows-1250');
  assert.match(await lezaras('B'), /\{B\}\u207A = \{B, \u00E9\}$/);

  // A homework with a name that Windows-1250 lacks: its file is UTF-8.
  await p.click('input[name="mod"][value="tankonyv"]');
  await p.$eval('#szoveg', (e) => { e.value = 'R1(\u03B1, B), R2(B, C)\nB -> \u03B1'; });
  await p.$eval('#bemenet-adat', (e) => { e.textContent = ''; });
  await p.click('#ellenoriz');
  await p.waitForFunction(() => document.querySelector('#allapot-resz').hidden &&
    document.querySelector('#bemenet-adat').textContent !== '');
  assert.match(await lezaras('B'), /\{B\}\u207A = \{B, \u03B1\}$/);
  assert.match(await lezaras('\u03B1'), /\{\u03B1\}\u207A = \{\u03B1\}$/);
});

test('homework typed as the textbook writes it gets the verdict the course expects, or says why not', async (t) => {
  const { p } = await ujOldal(t);
  // The box reads textbook notation unless told otherwise.
  assert.strictEqual(await p.$eval('input[name="mod"]:checked', (e) => e.value), 'tankonyv');
  const begepel = async (szoveg) => {
    await p.$eval('#szoveg', (e) => { e.value = ''; });
    await p.type('#szoveg', szoveg);
    // The click shows the running state at once; the result hides it.
    await p.click('#ellenoriz');
    await p.waitForFunction(() => document.querySelector('#allapot-resz').hidden &&
      !document.querySelector('#eredmeny').hidden);
    await p.waitForFunction(() => !document.querySelector('#hazi').hidden);
  };
  const fejlec = () => p.evaluate(() => {
    const lathato = (id) => !document.getElementById(id).closest('[hidden]');
    return {
      tankonyvi: lathato('kettos') ? document.getElementById('tk-fej').textContent : null,
      ljcheck: lathato('itelet-doboz') ? document.getElementById('itelet').textContent : null,
    };
  });
  const esetek = [
    // homework, the textbook's verdict where the headline shows both, ljcheck's
    ['R(A,B,C,D), F = {A\u2192B, B\u2192C, CD\u2192A}, \u03C1 = {AD, AC, BCD}', 'veszteségmentes',
      'nem veszteségmentes', 'A,D\nA,C\nB,C,D\n\nA->B\nB->C\nC,D->A\n'],
    ['\u03C1 = {(A,B,C), (A,D,E)}\nA\u2192BC', null, 'veszteségmentes', 'A,B,C\nA,D,E\n\nA->B,C\n'],
    ['EMP_PROJ(SSN, PNUMBER, HOURS, ENAME)\n{SSN, PNUMBER} \u2192 HOURS\nSSN \u2192 ENAME\n' +
      'EMP(SSN, ENAME)\nWORKS_ON(SSN, PNUMBER, HOURS)', null, 'veszteségmentes',
    'SSN,ENAME\nSSN,PNUMBER,HOURS\n\nSSN,PNUMBER->HOURS\nSSN->ENAME\n'],
    ['AB, ACD, BCD', null, 'nem veszteségmentes', 'A,B\nA,C,D\nB,C,D\n\n'],
  ];
  for (const [hazi, tankonyvi, ljcheck, fajl] of esetek) {
    await begepel(hazi);
    assert.deepStrictEqual(await fejlec(), { tankonyvi, ljcheck }, hazi);
    assert.strictEqual(await p.$eval('#hazi-fajl', (e) => e.textContent), fajl, hazi);
    assert.strictEqual(await p.$eval('#figyelmeztetesek', (e) => e.textContent), '', hazi);
  }
  // The reading is said, and one click reads the other way.
  await begepel('\u03C1 = {AB, BC}\nAB -> C');
  assert.strictEqual(await p.$eval('#olvasat', (e) => e.textContent),
    'Betűnként olvasva: AB két név, A és B. (A bemenet alapján választva.)');
  assert.strictEqual(await p.$eval('#hazi-fajl', (e) => e.textContent), 'A,B\nB,C\n\nA,B->C\n');
  // Its lines are numbered, as the answers name them (line 4 is the record).
  assert.deepStrictEqual(await p.$$eval('#hazi-fajl span', (s) => s.map((e, i) => (i + 1) + ' ' + e.textContent)),
    ['1 A,B\n', '2 B,C\n', '3 \n', '4 A,B->C\n']);
  assert.strictEqual(await p.$eval('#hazi-fajl span', (e) => getComputedStyle(e, '::before').content), 'counter(szovegsor)');
  const elozo = await p.$eval('#bemenet-adat', (e) => e.textContent);
  await p.click('#olvasat-valtas');
  await p.waitForFunction((e) => document.querySelector('#allapot-resz').hidden &&
    document.querySelector('#hazi-fajl').textContent === 'AB\nBC\n\nAB->C\n', {}, elozo);
  assert.strictEqual(await p.$eval('#olvasat', (e) => e.textContent), 'Szavanként olvasva: SSN egy név.');
  // What the exercise file cannot say: no verdict, the place of the fault.
  await begepel('R(A,B,C,D,E), \u03C1 = {AB, BCD}');
  assert.deepStrictEqual(await fejlec(), { tankonyvi: null, ljcheck: null });
  assert.deepStrictEqual(await p.$$eval('#hazi-hibak li', (li) => li.map((e) => e.textContent)),
    ['1. sor, 11. oszlop: E egyik komponensben sincs: a komponensek nem R felbontása']);
  assert.strictEqual(await p.$eval('#hazi-fajl', (e) => e.hidden), true);
  await p.click('#nyelv');
  assert.deepStrictEqual(await p.$$eval('#hazi-hibak li', (li) => li.map((e) => e.textContent)),
    ['line 1, column 11: E is in no component: the components are not a decomposition of R']);
  // The examples open on a homework in textbook notation.
  assert.strictEqual(await p.$eval('#peldak', (e) => e.options[e.selectedIndex].textContent), 'homework.hw');
});

// Pastes `szoveg` into the box and checks it with Ctrl+Enter, as the
// keyboard does.
// Types `szoveg` into the field `mezo` and presses Enter, once `tarolo`
// has been emptied; waits until the answer fills it.
async function mezobe(p, mezo, tarolo, szoveg) {
  await p.$eval(tarolo, (e) => e.replaceChildren());
  await p.$eval(mezo, (e) => { e.value = ''; });
  await p.type(mezo, szoveg);
  await p.keyboard.press('Enter');
  await p.waitForFunction((t) => document.querySelector(t).textContent !== '', {}, tarolo);
}

async function beilleszt(p, szoveg) {
  await p.$eval('#szoveg', (e, s) => { e.value = s; }, szoveg);
  await p.$eval('#bemenet-adat', (e) => { e.textContent = ''; });
  await p.focus('#szoveg');
  await p.keyboard.down('Control');
  await p.keyboard.press('Enter');
  await p.keyboard.up('Control');
  await p.waitForFunction(() => document.querySelector('#allapot-resz').hidden &&
    document.querySelector('#bemenet-adat').textContent !== '');
}

const otFeladat = fs.readFileSync(path.join(gyoker, 'tests/fixtures/sheet5.hw'), 'utf8');

test('a sheet of five exercises as the teacher wrote it: a result for each, and a list to go between them', async (t) => {
  const { p } = await ujOldal(t);
  await beilleszt(p, otFeladat);
  const lista = () => p.$$eval('#feladatok button', (b) => b.map((e) => e.textContent));
  assert.deepStrictEqual(await lista(), [
    '1. feladat: veszteségmentes',
    '2. feladat: veszteségmentes',
    '3. feladat: nem veszteségmentes',
    'a. feladat: veszteségmentes',
    'Exercise 5: nem veszteségmentes',
  ]);
  assert.strictEqual(await p.$eval('#feladatok [aria-current="true"]', (e) => e.dataset.feladat), '0');
  // Each exercise's own result, by mouse and by keyboard.
  const vart = [
    ['veszteségmentes', 'A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\n'],
    ['veszteségmentes', 'a,b\nb,c\nc,d\n\na->b\nb->c\nc->d\nd->a\n'],
    ['nem veszteségmentes', 'A,B,C\nC,D\n\nA->B\nC,D->A\n'],
    ['veszteségmentes', 'StudentId,Course,Grade\n\nStudentId,Course->Grade\n'],
    ['nem veszteségmentes', 'A,B,C\nA,D\nA,E\n\nA->B,C\nD->E\n'],
  ];
  for (const [k, [itelet, fajl]] of vart.entries()) {
    if (k % 2) await p.click(`#feladatok [data-feladat="${k}"]`);
    else {
      await p.focus(`#feladatok [data-feladat="${k}"]`);
      await p.keyboard.press('Enter');
    }
    await p.waitForFunction((k) => document.querySelector('#feladatok [aria-current="true"]').dataset.feladat === String(k), {}, k);
    assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), itelet, `exercise ${k + 1}`);
    assert.strictEqual(await p.$eval('#hazi-fajl', (e) => e.textContent), fajl, `exercise ${k + 1}`);
    // The focus stays on the list, on the exercise chosen.
    assert.strictEqual(await p.evaluate(() => document.activeElement.dataset.feladat), String(k));
  }
  // What was skipped or assumed is said, where it was typed.
  await p.click('#feladatok [data-feladat="0"]');
  assert.ok((await p.$$eval('#hazi-figyelmeztetesek li', (li) => li.map((e) => e.textContent)))
    .includes('3. sor, 4. oszlop: kihagyva: „Consider the relation” (nem jelölés)'));
  await p.click('#feladatok [data-feladat="4"]');
  assert.ok((await p.$$eval('#hazi-figyelmeztetesek li', (li) => li.map((e) => e.textContent)))
    .some((s) => s.startsWith('8. sor, 47. oszlop: a szóközökből nem dönthető el')));
  // A lost dependency is named where the student typed it.
  assert.deepStrictEqual(await p.$$eval('#megorzes-tartalom > ul li', (li) => li.map((e) => e.textContent)),
    ['8. sor 50. karaktere (a feladatfájl 6. sora): D → E; Z itt állt meg: {D}']);
  // The closure field reads names as the exercise does, and asks the one shown.
  await p.click('#feladatok [data-feladat="1"]');
  await p.$eval('#lezaras-nevek', (e) => { e.value = 'ad'; });
  await p.click('#lezaras-gomb');
  await p.waitForFunction(() => document.querySelector('#lezaras-tartalom').textContent !== '');
  assert.match(await p.$eval('#lezaras-tartalom', (e) => e.textContent), /\{a, d\}\u207A = \{a, d, b, c\}$/);
  await p.click('#nyelv');
  assert.strictEqual((await lista())[2], 'Exercise 3: not lossless');
});

test('a student\'s answer quoted in an exercise is marked as a sheet, pasted and through the picker, at 1280 and 375 px', async (t) => {
  const { p } = await ujOldal(t);
  const lap = '1. A student answered for R(A,B,C,D), F = {A\u2192B, B\u2192C, C\u2192D}, \u03C1 = {AB, BC, CD}: ' +
    '"lossless: yes; preserved: no; every component in BCNF; the only key of R is A." Mark the answer.\n' +
    '2. R(A,B,C), F = {A -> B}, rho = {AB, AC}\n';
  const fajl = path.join(mappa, 'quoted.txt');
  fs.writeFileSync(fajl, lap);
  const jegyek = async () => {
    await p.waitForFunction(() => document.querySelector('#valasz-tartalom ul.jegyek'));
    return p.$$eval('#valasz-tartalom ul.jegyek > li', (e) => e.map((x) => x.innerText.split('\n')[0]));
  };
  for (const [mod, szelesseg] of [['box', 1280], ['picker', 375]]) {
    await p.setViewport({ width: szelesseg, height: 900 });
    if (mod === 'box') await beilleszt(p, lap);
    else await feltoltes(p, fajl);
    assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'veszteségmentes', mod);
    assert.strictEqual(await p.$eval('#valaszok', (e) => !e.hidden), true, mod);
    assert.match(await p.$eval('#valasz-idezet', (e) => e.textContent), /1\. sor, 78\. oszlop/, mod);
    assert.match(await p.$eval('#valasz-szoveg', (e) => e.value), /^lossless: yes; preserved: no;/, mod);
    assert.deepStrictEqual(await jegyek(), [
      'Veszteségmentes: helyes (1. sor)',
      'Függőségőrző: hibás (1. sor)',
      'R kulcsai: helyes (1. sor)',
      '1. komponens: helyes (1. sor)',
      '2. komponens: helyes (1. sor)',
      '3. komponens: helyes (1. sor)',
    ], mod);
    assert.ok((await p.$$eval('#hazi-figyelmeztetesek li', (li) => li.map((e) => e.textContent)))
      .includes('1. sor, 78. oszlop: itt egy hallgató válasza áll idézve: nem része a feladatnak, válaszlapként értékelve'), mod);
    // An exercise that quotes nothing shows no answers box.
    await p.click('#feladatok [data-feladat="1"]');
    await p.waitForFunction(() => document.querySelector('#feladatok [aria-current="true"]').dataset.feladat === '1');
    assert.strictEqual(await p.$eval('#valaszok', (e) => e.hidden), true, mod);
    await p.click('#feladatok [data-feladat="0"]');
    assert.strictEqual((await jegyek()).length, 6, mod);
  }
});

test('multivalued dependencies: the chase with both kinds, 4NF and a decomposition into it, in both languages', async (t) => {
  const { p } = await ujOldal(t);
  await beilleszt(p, 'R(A,B,C,D), F = {A -> B, A ->> C}, rho = {AB, AC, AD}');
  assert.strictEqual(await p.$eval('#negyedik', (e) => e.hidden), false);
  // ljcheck's verdict, for the FDs alone, says so beside it, with the answer with both kinds.
  assert.strictEqual(await eredmeny(p), 'nem vesztes\u00e9gmentes');
  assert.strictEqual(await p.$eval('#itelet-mvd', (e) => e.textContent), 'Ez az ítélet csak a funkcionális ' +
    'függőségeké. A többértékű függőségekkel együtt a felbontás veszteségmentes (lásd: Többértékű függőségek és 4NF).');
  const szoveg = () => p.$eval('#negyedik-tartalom', (e) => e.innerText);
  let s = await szoveg();
  assert.match(s, /Többértékű függőségek: \{A\} ↠ \{C\}/);
  assert.match(s, /R: nincs 4NF-ben: \{A\} ↠ \{B\} teljesül, és \{A\} nem szuperkulcs/);
  assert.match(s, /Eredmény: \{A, B\}, \{A, C\}, \{A, D\}/);
  assert.match(s, /Ellenőrizve: veszteségmentes; minden rész 4NF-ben; nem vész el funkcionális függőség\./);
  await p.click('#nyelv');
  s = await szoveg();
  assert.match(s, /With both kinds \(the chase, an MVD adding rows\): lossless\./);
  assert.match(s, /Component 1 \{A, B\}: in 4NF/);
  assert.match(s, /\{A, B, C, D\} split on \{A\} ↠ \{B\}: \{A, B\} and \{A, C, D\}/);
  // The chase's steps: an FD equates, an MVD adds a row, until a row is all a.
  assert.match(s, /\{A\} → \{B\}: rows 1 and 2 agree on \{A\}; b22 becomes a in B\./);
  assert.match(s, /\{A\} ↠ \{C\}: rows 2 and 3 agree on \{A\}; row 7 added, \{A, C\} from row 2, the rest from row 3: \(a, a, a, a\)/);
  assert.match(s, /Lossless: row 7 is all a\./);
  // Does A ↠ C follow, and A → C: the basis, then coalescence.
  const kovetkezik = async (ff) => {
    await mezobe(p, '#kovetkezik-ff', '#kovetkezik-tartalom', ff);
    return p.$eval('#kovetkezik-tartalom', (e) => e.innerText);
  };
  let k = await kovetkezik('A ->> C');
  assert.match(k, /\{A\} ↠ \{C\} splits \{B, C, D\} into \{C\} and \{B, D\}/);
  assert.match(k, /\{A\} → \{B\} splits \{B, D\} into \{B\} and \{D\}/);
  assert.match(k, /\{A\} ↠ \{C\} follows from the FDs and MVDs\./);
  k = await kovetkezik('A -> C');
  assert.match(k, /B: its own block, and \{A\} → \{B\} \(coalescence\)/);
  assert.match(k, /\{A\} → \{C\} does not follow: the closure lacks \{C\}\./);
  // Lossy: the rows at the end are the counterexample.
  await beilleszt(p, 'R(A,B,C,D), F = {A ->> B}, rho = {AB, CD}');
  s = await szoveg();
  assert.match(s, /Not lossless: nothing more follows, and no row is all a\. Counterexample/);
  assert.deepStrictEqual(await p.$$eval('#negyedik-tartalom table tbody tr', (r) => r.map((e) => e.innerText.split(/\s+/).join(' '))),
    ['row 1 a a b13 b14', 'row 2 b21 b22 a a']);
  // Another violation chosen at a node splits it there, by keyboard too;
  // the choice keeps its focus.
  await beilleszt(p, 'R(A,B,C,D), F = {A ->> B, C ->> D}');
  assert.match(await szoveg(), /Result: \{A, B\}, \{A, C\}, \{C, D\}/);
  await p.focus('#negyedik-tartalom select[data-csomopont="1"]');
  for (let k = 0; k < 3; ++k) await p.keyboard.press('ArrowDown');
  await p.waitForFunction(() => /\{B, C\} ↠ \{A\}: \{A, B, C\} and \{B, C, D\}/.test(document.querySelector('#negyedik-tartalom').innerText));
  s = await szoveg();
  assert.match(s, /\{B, C, D\} split on \{C\} ↠ \{B\}: \{B, C\} and \{C, D\}/);
  assert.match(s, /Result: \{A, B\}, \{A, C\}, \{B, C\}, \{C, D\}/);
  assert.match(s, /Checked: lossless; every part in 4NF/);
  assert.strictEqual(await p.evaluate(() => document.activeElement.dataset.csomopont), '1');
  // A quoted answer about them is marked by what it means, in both languages.
  await beilleszt(p, 'R(A,B,C,D), F = {A -> B, A ->> C}, rho = {AB, AC, AD}. A student answered:\n' +
    '"lossless: yes\nR1: 4NF\n4NF: AB, ACD"');
  const jegyek = () => p.$$eval('#valasz-tartalom ul.jegyek > li', (li) => li.map((e) => e.innerText.replace(/\s+/g, ' ')));
  await p.waitForFunction(() => document.querySelectorAll('#valasz-tartalom ul.jegyek > li').length === 3);
  assert.deepStrictEqual(await jegyek(), ['Lossless: right (line 1)', 'Component 1: right (line 2)',
    '4NF decomposition: wrong (line 3) Component 2 {A, C, D} is not in 4NF: {A} ↠ {C} holds in it, and its left side is no superkey of it.']);
  await p.click('#nyelv');
  assert.match((await jegyek())[2], /A\(z\) 2\. komponens, \{A, C, D\}, nincs 4NF-ben: \{A\} ↠ \{C\} teljesül benne/);
  // Without MVDs the section and the note stay away.
  await beilleszt(p, 'R(A,B,C), F = {A -> B}, rho = {AB, AC}');
  assert.strictEqual(await p.$eval('#negyedik', (e) => e.hidden), true);
  assert.strictEqual(await p.$eval('#itelet-mvd', (e) => e.hidden), true);
});

test('in a sheet\'s list, an exercise of R and F alone says it asks the design questions, not a verdict', async (t) => {
  const { p } = await ujOldal(t);
  await beilleszt(p, '1. R(A,B,C), F = {A→B}, ρ = {AB, AC}.\n2. R(A,B,C,D), F = {AB→C, C→D, D→A}. Find a BCNF decomposition.\n');
  assert.deepStrictEqual(await p.$$eval('#feladatok button', (b) => b.map((e) => e.textContent)),
    ['1. feladat: veszteségmentes', '2. feladat: csak tervezési kérdések']);
  // Its summary names R's form, not a component's.
  await p.click('#feladatok button[data-feladat="1"]');
  await p.waitForFunction(() => document.querySelector('#feladatok [aria-current="true"]').dataset.feladat === '1');
  assert.deepStrictEqual(await p.$$eval('#osszegzes li', (l) => l.map((e) => e.textContent)),
    ['R normálformája: 3NF', 'R kulcsai: {A, B}, {B, C}, {B, D}']);
});

test('a file chosen with no mode asked for is read as its look says; a chosen mode is kept', async (t) => {
  const { p } = await ujOldal(t);
  const f = path.join(mappa, 'hazi.txt');
  fs.writeFileSync(f, 'R(A,B,C,D), F = {A\u2192B, B\u2192C, CD\u2192A}, \u03C1 = {AD, AC, BCD}\n');
  await feltoltes(p, f);
  assert.strictEqual(await p.$eval('input[name="mod"]:checked', (e) => e.value), 'tankonyv');
  assert.strictEqual(await p.$eval('#felismeres', (e) => e.textContent), 'A fájl tankönyvi jelölésnek látszik, így olvasva.');
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), fs.readFileSync(f, 'utf8'));
  // The homework's verdict, not an exercise file's of one line.
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'nem veszteségmentes');
  assert.strictEqual(await p.$eval('#tk-fej', (e) => e.textContent), 'veszteségmentes');
  assert.strictEqual(await p.$eval('#figyelmeztetesek', (e) => e.textContent), '');
  // An exercise file is seen as one.
  await feltoltes(p, path.join(gyoker, 'examples/lossy.txt'));
  assert.strictEqual(await p.$eval('input[name="mod"]:checked', (e) => e.value), 'fajl');
  assert.strictEqual(await p.$eval('#felismeres', (e) => e.textContent), 'A fájl feladatfájlnak látszik, így olvasva.');
  // A mode chosen by the reader decides, and the look is not asked.
  await p.click('input[name="mod"][value="fajl"]');
  await feltoltes(p, f);
  assert.strictEqual(await p.$eval('input[name="mod"]:checked', (e) => e.value), 'fajl');
  assert.strictEqual(await p.$eval('#felismeres', (e) => e.hidden), true);
  assert.notStrictEqual(await p.$eval('#figyelmeztetesek', (e) => e.textContent), '');
});

test('a course fixes the language and the textbook chase by the address; the setting is kept', async (t) => {
  const { p } = await ujOldal(t, oldalUrl + '?lang=en&chase=textbook');
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'en');
  assert.strictEqual(await p.$eval('#csak-tankonyvi', (e) => e.checked), true);
  await p.click('input[name="mod"][value="fajl"]');
  await feltoltes(p, path.join(gyoker, 'examples/textbook-differs.txt'));
  // The textbook's verdict is the headline; ljcheck's own is one click away.
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'Lossless');
  assert.strictEqual(await p.$eval('#itelet-angol', (e) => e.textContent),
    'The output file (by ljcheck\'s own rule): nem veszteségmentes');
  assert.strictEqual(await p.$eval('#kettos', (e) => e.hidden), true);
  assert.strictEqual(await p.$eval('#kovetes', (e) => e.hidden), true);
  await p.click('#sajat-gomb');
  assert.strictEqual(await p.$eval('#kovetes', (e) => e.hidden), false);
  assert.strictEqual(await p.$eval('#sajat', (e) => e.hidden), true);
  // Unticked, both chases as before; the choice is remembered.
  await p.click('#csak-tankonyvi');
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'Not lossless');
  assert.strictEqual(await p.$eval('#kettos', (e) => e.hidden), false);
  await p.goto(oldalUrl);
  assert.strictEqual(await p.$eval('#csak-tankonyvi', (e) => e.checked), false);
  await p.click('#csak-tankonyvi');
  await p.reload();
  assert.strictEqual(await p.$eval('#csak-tankonyvi', (e) => e.checked), true);
});

test('the design questions: a minimal cover, a 3NF synthesis and a BCNF decomposition, each step and its check', async (t) => {
  const { p } = await ujOldal(t);
  const f = path.join(mappa, 'design.txt');
  fs.writeFileSync(f, 'A,B,C\nC,D\n\nA->B\nB->C\nA,C->D\nD->A\n');
  await p.click('input[name="mod"][value="fajl"]');
  await feltoltes(p, f);
  const szovegek = (sel) => p.$$eval(sel, (e) => e.map((x) => x.textContent));
  assert.deepStrictEqual(await szovegek('#fedes-tartalom li'),
    ['6. sor: A, C → D: C fölösleges, mert {A}⁺ = {A, B, C, D} tartalmazza D-t']);
  assert.deepStrictEqual(await szovegek('#fedes-tartalom p'), [
    'Minimális fedés: A → B; B → C; A → D; D → A',
    'Kanonikus fedés (bal oldalanként): A → B, D; B → C; D → A',
  ]);
  assert.deepStrictEqual(await szovegek('#szintezis-tartalom ul:first-of-type li'), [
    'a kanonikus fedés 1. csoportjából: {A, B, D}',
    'a kanonikus fedés 2. csoportjából: {B, C}',
    'a kanonikus fedés 3. csoportjából: {A, D}',
    '{A}, R kulcsa, benne van ebben: {A, B, D}',
    '{A, D} benne van ebben: {A, B, D}, ezért elhagyva',
  ]);
  assert.ok((await szovegek('#szintezis-tartalom p')).includes('Eredmény: {A, B, D}, {B, C}'));
  assert.deepStrictEqual(await szovegek('#bcnf-tartalom ul.fa > li > ul > li'), ['{B, C}', '{A, B, D}']);
  assert.match((await szovegek('#bcnf-tartalom ul.fa > li'))[0], /^\{A, B, C, D\} vágva B → C mentén: \{B, C\} és \{A, B, D\}/);
  // Does a dependency follow: the closure's steps and the answer, by Enter.
  const kovetkezik = async (ff) => {
    await mezobe(p, '#kovetkezik-ff', '#kovetkezik-tartalom', ff);
    return szovegek('#kovetkezik-tartalom p');
  };
  assert.deepStrictEqual(await kovetkezik('A -> D'), ['A → D következik F-ből: {A}⁺ = {A, B, C, D} tartalmazza a jobb oldalát.']);
  assert.deepStrictEqual(await kovetkezik('B → A'), ['B → A nem következik F-ből: {B}⁺ = {B, C}-ból hiányzik {A}.']);
  // Every minimal cover the choices reach, on request: here the one.
  await p.click('#fedesek-gomb');
  await p.waitForFunction(() => document.querySelector('#fedesek-tartalom').textContent !== '');
  assert.deepStrictEqual(await szovegek('#fedesek-tartalom li'), ['A → B; A → D; B → C; D → A']);
  assert.deepStrictEqual(await kovetkezik('A B'), ['Írja így: X -> Y, például A,B -> C.']);
  // R and F alone: no verdict and no chase, every design question.
  await p.click('input[name="mod"][value="tankonyv"]');
  await beilleszt(p, 'R(A,B,C,D)\nF = {A -> B, C -> D}');
  assert.strictEqual(await p.$eval('#itelet-doboz', (e) => e.hidden), true);
  assert.strictEqual(await p.$eval('#kovetkeztetesek', (e) => e.hidden), true);
  assert.strictEqual(await p.$eval('#megorzes', (e) => e.hidden), true);
  assert.ok((await szovegek('#hazi-figyelmeztetesek li'))[0].startsWith('nincs felbontás'));
  assert.deepStrictEqual(await szovegek('#szintezis-tartalom p strong'), ['{A, B}, {C, D}, {A, C}']);
  // Its names read as the homework reads them: AC is A and C.
  assert.deepStrictEqual(await kovetkezik('AC -> BD'), ['A, C → B, D következik F-ből: {A, C}⁺ = {A, C, B, D} tartalmazza a jobb oldalát.']);
  await p.click('input[name="mod"][value="fajl"]');
  // Where two dependencies could split a node, the other one can be chosen.
  const g = path.join(mappa, 'two.txt');
  fs.writeFileSync(g, 'A,B,C,D\n\nA->B\nC->D\n');
  await feltoltes(p, g);
  assert.match((await szovegek('#bcnf-tartalom ul.fa > li'))[0], /^\{A, B, C, D\} vágva A → B mentén: \{A, B\} és \{A, C, D\} \(még 1/);
  await p.select('#bcnf-tartalom select[data-csomopont="1"]', '2');
  await p.waitForFunction(() => document.querySelector('#bcnf-tartalom ul.fa > li').textContent.includes('C → D mentén'));
  assert.deepStrictEqual(await szovegek('#bcnf-tartalom p strong'), ['{C, D}, {A, B}, {A, C}']);
  assert.strictEqual(await p.evaluate(() => document.activeElement.dataset.csomopont), '1');
  await p.click('#nyelv');
  assert.deepStrictEqual(await szovegek('#bcnf-tartalom > ul:not(.fa) li'), [
    'lossless: yes (the textbook chase ends with a complete row)',
    'dependencies preserved: yes',
    'every component in BCNF: yes',
  ]);
});

test('Z step by step for every dependency, a component decomposed, and F against another set G', async (t) => {
  const { p } = await ujOldal(t);
  const f = path.join(mappa, 'components.txt');
  fs.writeFileSync(f, 'A,D\nA,C\nB,C,D\n\nA->B\nB->C\nC,D->A\n');
  await p.click('input[name="mod"][value="fajl"]');
  await feltoltes(p, f);
  const szovegek = (sel) => p.$$eval(sel, (e) => e.map((x) => x.textContent));
  // How Z grew, preserved or lost, opened by keyboard.
  await p.focus('#megorzes-tartalom details.z-lepesek summary');
  await p.keyboard.press('Enter');
  assert.strictEqual(await p.$eval('#megorzes-tartalom details.z-lepesek', (e) => e.open), true);
  assert.deepStrictEqual(await szovegek('#megorzes-tartalom details.z-lepesek li'), [
    '5. sor: A → B: Z = {A}; a(z) 2. komponens hozzáad: {C}: elveszett',
    '6. sor: B → C: minden neve a(z) 3. komponensben van: megőrzött',
    '7. sor: C, D → A: Z = {C, D}; a(z) 3. komponens hozzáad: {B}: elveszett',
  ]);
  // The component in 3NF, not BCNF, decomposed on its own dependencies.
  assert.deepStrictEqual(await szovegek('#nf-tartalom details.felbontas summary'),
    ['A(z) 3. komponens felbontása a vetített függőségei szerint']);
  await p.click('#nf-tartalom details.felbontas summary');
  assert.match((await szovegek('#nf-tartalom details.felbontas ul.fa > li'))[0],
    /^\{B, C, D\} vágva B → C mentén: \{B, C\} és \{B, D\}/);
  assert.strictEqual(await p.$('#nf-tartalom details.felbontas select'), null);
  assert.ok((await szovegek('#nf-tartalom details.felbontas li')).includes('elveszett: C, D → B'));
  assert.deepStrictEqual(await szovegek('#nf-tartalom details.felbontas p strong'), ['{B, C, D}', '{B, C}, {B, D}']);
  // F against G, asked by Ctrl+Enter in the field.
  const egyenerteku = async (g) => {
    await p.$eval('#egyenerteku-tartalom', (e) => e.replaceChildren());
    await p.$eval('#egyenerteku-g', (e, v) => { e.value = v; }, g);
    await p.focus('#egyenerteku-g');
    await p.keyboard.down('Control');
    await p.keyboard.press('Enter');
    await p.keyboard.up('Control');
    await p.waitForFunction(() => document.querySelector('#egyenerteku-tartalom').textContent !== '');
    return szovegek('#egyenerteku-tartalom p, #egyenerteku-tartalom li');
  };
  assert.deepStrictEqual(await egyenerteku('A -> B; B -> C,D\nC,D -> A'), [
    'G = {A → B; B → C; B → D; C, D → A}',
    'F nem vonja maga után G B → D függőségét: {B}⁺ = {B, C}, hiányzik belőle D.',
    'G F minden függőségét maga után vonja.',
    'Nem ekvivalensek.',
  ]);
  assert.deepStrictEqual(await egyenerteku('A -> B; B, C'), ['Ebben nincs nyíl: „B, C”. Írja így: X -> Y; X -> Y.']);
  await p.click('#nyelv');
  await p.click('#egyenerteku-gomb');
  await p.waitForFunction(() => document.querySelector('#egyenerteku-tartalom').textContent.includes('arrow'));
  assert.deepStrictEqual(await egyenerteku('A->B;B->C;C,D->A'), [
    'G = {A → B; B → C; C, D → A}',
    'F implies every dependency of G.',
    'G implies every dependency of F.',
    'Equivalent: each implies the other.',
  ]);
});

test('answering first: the solution hidden until the answers are in, each mark with its evidence, at 1280 and 375 px', async (t) => {
  const { p } = await ujOldal(t, oldalUrl + '?answers=first');
  assert.strictEqual(await p.$eval('#valaszmod', (e) => e.checked && e.disabled), true);
  await beilleszt(p, 'R(A,B,C,D,E), F = {A→B, BC→E, ED→A}, ρ = {ABC, CDE}');
  const lathato = (sel) => p.$eval(sel, (e) => !e.hidden && e.getBoundingClientRect().height > 0);
  // Nothing of the solution shows: no verdict, no steps, no answers.
  for (const resz of ['#itelet-doboz', '#kovetkeztetesek', '#kerdesek', '#reszletek'])
    assert.strictEqual(await lathato(resz), false, resz);
  assert.strictEqual(await lathato('#valaszok'), true);
  assert.strictEqual(await lathato('#megoldas-gomb'), false);
  assert.doesNotMatch(await p.$eval('main', (e) => e.innerText), /veszteségmentes\b|BCNF:|kulcsai:/);
  // Typed, submitted by Ctrl+Enter, marked.
  const kuld = async (sheet) => {
    await p.$eval('#valasz-tartalom', (e) => e.replaceChildren());
    await p.$eval('#valasz-szoveg', (e, v) => { e.value = v; }, sheet);
    await p.focus('#valasz-szoveg');
    await p.keyboard.down('Control');
    await p.keyboard.press('Enter');
    await p.keyboard.up('Control');
    await p.waitForFunction(() => document.querySelector('#valasz-tartalom ul.jegyek'));
    return p.$$eval('#valasz-tartalom ul.jegyek > li', (e) => e.map((x) => x.innerText));
  };
  const jegyek = await kuld('veszteségmentes: igen\nkulcsok: ACD, BCD, CDE\nABC: 2NF\nlezárt AB: ABE\nfoo');
  assert.deepStrictEqual(jegyek.map((j) => j.split('\n')[0]), [
    'Veszteségmentes: hibás (1. sor)',
    'R kulcsai: helyes (2. sor)',
    '1. komponens: hibás (3. sor)',
    'Lezárt: hibás (4. sor)',
  ]);
  assert.match(jegyek[0], /Ellenpélda: r\(A, B, C, D, E\) = \{\(a, a, a, b14, b15\), \(b21, b22, a, a, a\)\}/);
  assert.match(jegyek[2], /A → B sérti a 2NF-t: bal oldala a\(z\) \{A, C\} kulcs valódi része/);
  assert.match(jegyek[3], /\{A, B\} lezártja \{A, B\}\./);
  assert.deepStrictEqual(await p.$$eval('#valasz-tartalom p.figyelem', (e) => e.map((x) => x.textContent)),
    ['5. sor 1. karaktere: nincs ebben a sorban „:”; így írd: KÉRDÉS: VÁLASZ, például veszteségmentes: igen vagy veszteségmentes: nem (nincs értékelve)']);
  // Scored over the questions answered, the exercise's own count beside.
  assert.match(await p.$eval('#valasz-tartalom', (e) => e.innerText),
    /4 megválaszolt kérdésből 1 helyes \(a feladat 10 kérdést tesz fel\)\./);
  // Still hidden until asked for; then the whole solution, one click away.
  assert.strictEqual(await lathato('#itelet-doboz'), false);
  assert.strictEqual(await lathato('#megoldas-gomb'), true);
  for (const szelesseg of [1280, 375]) {
    await p.setViewport({ width: szelesseg, height: 900 });
    const kep = path.join(mappa, `valaszok-${szelesseg}.png`);
    await p.$eval('#valaszok', (e) => e.scrollIntoView());
    await p.screenshot({ path: kep });
    assert.ok(fs.statSync(kep).size > 0);
    assert.strictEqual(await p.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
  }
  // In English the core's sentences, the names put in as the page shows them.
  await p.click('#nyelv');
  const angolul = await p.$$eval('#valasz-tartalom ul.jegyek > li', (e) => e.map((x) => x.innerText));
  assert.deepStrictEqual(angolul.map((j) => j.split('\n').slice(1)), [
    ['The chase ends with no row all distinguished (a): the decomposition is not lossless; a counterexample: ' +
      'r(A, B, C, D, E) = {(a, a, a, b14, b15), (b21, b22, a, a, a)} satisfies F, and the join of its ' +
      'projections holds (a, a, a, a, a), which r lacks.'],
    [],
    ['A → B breaks 2NF: its left side is a proper part of the key {A, C} and its right-hand name is not prime.'],
    ['The closure of {A, B} is {A, B}.'],
  ]);
  assert.match(angolul[2], /^Component 1: wrong \(line 3\)\n/);
  await p.click('#megoldas-gomb');
  assert.strictEqual(await lathato('#itelet-doboz'), true);
  assert.strictEqual(await lathato('#kerdesek'), true);
  assert.strictEqual(await lathato('#megoldas-gomb'), false);
  // The document's JSON is a sheet too, read by the same reader as ljcheck-grade's.
  const json = await kuld('{"lossless": false, "keys": [["A", "C", "D"], ["B", "C", "D"], ["C", "D", "E"]]}');
  assert.deepStrictEqual(json.map((j) => j.split('\n')[0]), ['Lossless: right', 'Keys of R: right']);
});

test('an empty input gets no verdict; bytes that are not text are named, and the page keeps the screen\'s width', async (t) => {
  const { p } = await ujOldal(t);
  for (const mod of ['tankonyv', 'fajl']) {
    await p.click(`input[name="mod"][value="${mod}"]`);
    await p.$eval('#szoveg', (e) => { e.value = ' \n'; });
    // Two runs may well say the same of the input: wait for a new saying.
    await p.$eval('#bemenet-adat', (e) => { e.textContent = ''; });
    await p.click('#ellenoriz');
    await p.waitForFunction(() => document.querySelector('#allapot-resz').hidden &&
      document.querySelector('#bemenet-adat').textContent !== '');
    // Typed as a textbook writes it, there is no decomposition to check;
    // as an exercise file, nothing to check.
    if (mod === 'tankonyv') {
      assert.match(await p.$eval('#hazi-hibak', (e) => e.textContent), /nincs felbontás/);
    } else {
      assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), '');
      assert.strictEqual(await p.$eval('#itelet-ok', (e) => e.textContent), 'Nincs mit ellenőrizni: a bemenet üres.');
      assert.strictEqual(await p.$eval('#kovetkeztetesek', (e) => e.hidden), true);
    }
  }
  for (const szelesseg of [1280, 375]) {
    await p.setViewport({ width: szelesseg, height: 900 });
    const f = path.join(mappa, 'junk.bin');
    let x = 7;
    fs.writeFileSync(f, Buffer.from(Array.from({ length: 8192 }, () => (x = (x * 1103515245 + 12345) % 2147483648) % 256)));
    await feltoltes(p, f);
    assert.match(await p.$eval('#figyelmeztetesek', (e) => e.textContent), /^Ez a bemenet nem szöveg/);
    assert.match(await p.$eval('#itelet-ok', (e) => e.textContent), /beolvasott bemenetre/);
    await p.$eval('#reszletek', (e) => { e.open = true; });
    assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), `${szelesseg} px`);
  }
});

test('after a check the verdict is on the screen; a tableau wider than the screen says that it scrolls', async (t) => {
  const { p } = await ujOldal(t);
  const f = path.join(mappa, 'wide-tableau.txt');
  // Ten one-letter columns: wider than a phone, narrower than a stepper's
  // half of a wide screen.
  const nevek = 'ABCDEFGHIJ'.split('');
  fs.writeFileSync(f, nevek.join(',') + '\n' + nevek.slice(0, 4).join(',') + '\n\n');
  const tipp = () => p.$$eval('#kovetes .gorgetes-tipp', (ps) => ps.map((e) => getComputedStyle(e).display));
  for (const [szelesseg, vart] of [[375, 'block'], [1280, 'none']]) {
    await p.setViewport({ width: szelesseg, height: 900 });
    await p.evaluate(() => window.scrollTo(0, 0));
    await feltoltes(p, f);
    await p.waitForFunction((v) => [...document.querySelectorAll('#kovetes .gorgetes-tipp')]
      .every((e) => getComputedStyle(e).display === v), {}, vart);
    assert.deepStrictEqual(await tipp(), [vart], `${szelesseg} px`);
    // After the check the verdict is on the screen, on a phone too.
    const hol = await p.$eval('#itelet-doboz', (e) => e.getBoundingClientRect().top);
    assert.ok(hol > -2 && hol < 900 * 0.6, `${szelesseg} px: the verdict at ${hol}`);
  }
});

test('pasted text reaches the core as Windows-1250 bytes', async (t) => {
  const { p, letoltesek } = await ujOldal(t);
  const szoveg = 'Á,Név\nNév,ő→x\n\nNév->ő→x\n';
  await p.click('input[name="mod"][value="fajl"]');
  await p.$eval('#szoveg', (e, s) => { e.value = s; }, szoveg);
  await p.click('#ellenoriz');
  await eredmeny(p);
  // → is not in Windows-1250: the core gets "?" and the page says so.
  const bemenet = Buffer.from([0xC1, 0x2C, 0x4E, 0xE9, 0x76, 0x0A, 0x4E, 0xE9, 0x76, 0x2C, 0xF5, 0x3F, 0x78, 0x0A,
    0x0A, 0x4E, 0xE9, 0x76, 0x2D, 0x3E, 0xF5, 0x3F, 0x78, 0x0A]);
  const f = path.join(mappa, 'pasted.txt');
  fs.writeFileSync(f, bemenet);
  assert.ok(Buffer.compare(await letoltes(p, letoltesek), nativKimenet(f)) === 0);
  assert.match(await p.$eval('#kodolasHiba', (e) => e.textContent), /→/);
  // The names read back in the chosen encoding.
  const fejek = () => p.$$eval('#kovetes thead th', (th) => th.map((e) => e.textContent));
  assert.deepStrictEqual(await fejek(), ['Á', 'Név', 'ő?x', 'komponens']);
  await p.select('#kodolas', 'iso-8859-1');
  assert.deepStrictEqual(await fejek(), ['Á', 'Név', 'õ?x', 'komponens']);
});

test('notation that cannot be read is refused alike in the box and through the picker, the refusal naming the switch', async (t) => {
  const szoveg = 'R(A,B,C,D,E), F = {A\u2192BC, CD\u2192E, B\u2192D, E\u2192A}, \u03C1 = {ABC, ADE}\n"lossless: no\n';
  const f = path.join(mappa, 'unreadable.hw');
  fs.writeFileSync(f, szoveg);
  const refused = async (p) => p.evaluate(() => ({
    verdict: !document.getElementById('itelet-doboz').closest('[hidden]'),
    errors: [...document.querySelectorAll('#hazi-hibak li')].map((e) => e.textContent),
    switchNamed: document.querySelector('#hazi-hibak p.megjegyzes')?.textContent,
  }));
  const want = {
    verdict: false,
    errors: ['2. sor, 1. oszlop: a(z) „"” idézetet nyit, amelyet semmi nem zár le: zárja le a hallgató ' +
      'válaszát egy idézőjellel, és válaszlapként értékelve lesz'],
    switchNamed: 'Ha ez feladatfájl, válassza fent: „feladatfájlként”.',
  };
  const box = await ujOldal(t);
  await beilleszt(box.p, szoveg);
  const fromBox = await refused(box.p);
  const picker = await ujOldal(t);
  await feltoltes(picker.p, f);
  const fromPicker = await refused(picker.p);
  assert.strictEqual(await picker.p.$eval('input[name="mod"]:checked', (e) => e.value), 'tankonyv');
  assert.deepStrictEqual(fromPicker, fromBox);
  assert.deepStrictEqual(fromBox, want);
  // Brackets a thousand deep, which once took the worker's stack: refused
  // like any other text that cannot be read.
  await beilleszt(box.p, 'R(A,B), F = {A->B}, \u03C1 = {' + '('.repeat(1000) + 'AB' + ')'.repeat(1000) + '}');
  const deep = await refused(box.p);
  assert.strictEqual(deep.verdict, false);
  assert.deepStrictEqual(deep.errors, ['1. sor, 57. oszlop: a(z) „(” zárójel 32 másikon belül nyílik: ilyen mélyen egy feladat sem ágyazza őket egymásba']);
  // The same as a link: the page answers with the error, and its checking
  // state ends.
  const link = await ujOldal(t, oldalUrl + '#exercise=' +
    encodeURIComponent('R(A,B), F = {A->B}, \u03C1 = {' + '('.repeat(1000) + 'AB' + ')'.repeat(1000) + '}'));
  await link.p.waitForFunction(() => document.querySelector('#allapot-resz').hidden &&
    document.querySelector('#hazi-hibak').textContent !== '', { timeout: 60000 });
  assert.match(await link.p.$eval('#hazi-hibak', (e) => e.textContent), /32 másikon belül nyílik/);
  assert.strictEqual(await link.p.$eval('#itelet-doboz', (e) => e.hidden), true);
});

test('names from a file are shown as text, never run as markup', async (t) => {
  const { p } = await ujOldal(t);
  const f = path.join(mappa, 'markup.txt');
  fs.writeFileSync(f, '<img src=x onerror=window.betort=1>,B\nB,<b>C</b>\n\nB-><b>C</b>\n');
  // By its look it is notation, and cannot be read so: refused, the marks
  // said as text. Chosen as an exercise file, it is checked.
  await feltoltes(p, f);
  assert.match(await p.$eval('#hazi-hibak', (e) => e.textContent), /„<”|'<'/);
  assert.strictEqual(await p.$('#eredmeny img, #eredmeny b'), null);
  await p.click('input[name="mod"][value="fajl"]');
  await feltoltes(p, f);
  assert.strictEqual(await p.$('#eredmeny img, #eredmeny b'), null);
  assert.strictEqual(await p.evaluate(() => window.betort), undefined);
  const fejek = await p.$$eval('#kovetes thead th', (th) => th.map((e) => e.textContent));
  assert.ok(fejek.includes('"<b>C</b>"') || fejek.includes('<b>C</b>'), fejek.join('|'));
});

test('the interface switches to English and back', async (t) => {
  const { p } = await ujOldal(t);
  await feltoltes(p, path.join(gyoker, 'examples/lossy.txt'));
  const cim = () => p.$eval('#kovetes-cim', (e) => e.textContent);
  assert.strictEqual(await cim(), 'Az ljcheck követése');
  await p.click('#nyelv');
  assert.strictEqual(await cim(), 'The chase ljcheck runs');
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'en');
  // The verdict in English first, the output file's Hungarian beside it.
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'Not lossless');
  assert.strictEqual(await p.$eval('#itelet-angol', (e) => e.textContent),
    'The output file says "nem veszteségmentes", ljcheck\'s verdict in Hungarian.');
  assert.strictEqual(await p.$eval('#itelet-angol', (e) => e.lang), 'hu');
  // No line of the page stays Hungarian but what is marked so: the
  // textbook verdict too.
  assert.strictEqual(await p.$eval('#tk-itelet', (e) => e.textContent), 'Textbook verdict: Not lossless');
  assert.deepStrictEqual(await p.evaluate(() => {
    const left = [];
    const walk = document.createTreeWalker(document.querySelector('main'), NodeFilter.SHOW_TEXT);
    for (let n = walk.nextNode(); n; n = walk.nextNode()) {
      const e = n.parentElement;
      if (e.closest('[lang="hu"]') || e.closest('[hidden]') || !e.getClientRects().length) continue;
      if (/veszteségmentes|ítélet|sor\b/.test(n.textContent)) left.push(n.textContent);
    }
    return left;
  }), []);
  // The choice is kept for the next visit.
  await p.reload();
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'en');
  assert.strictEqual(await p.$eval('#bemenet-cim', (e) => e.textContent), 'Input');
  await p.click('#nyelv');
  await feltoltes(p, path.join(gyoker, 'examples/lossy.txt'));
  assert.strictEqual(await cim(), 'Az ljcheck követése');
  await p.reload();
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'hu');
});

test('a large input completes while the page answers, and a run can be cancelled', async (t) => {
  const { p, letoltesek } = await ujOldal(t);
  const f = path.join(mappa, 'bulk.txt');
  fs.writeFileSync(f, execFileSync(path.join(nativBuild, 'ljcheck-gen'), ['bulk', '50'], { maxBuffer: 1 << 30 }));

  // Cancelled runs leave the page ready for the next one. The button is
  // clicked in the page the moment it shows, so that a run that ends
  // quickly on a busy machine cannot end between seeing it and clicking.
  const input = await p.$('#fajl');
  await input.uploadFile(f);
  await p.waitForFunction(() => {
    const gomb = document.querySelector('#megszakitas');
    if (gomb.hidden) return false;
    gomb.click();
    return true;
  });
  assert.match(await p.$eval('#allapot', (e) => e.textContent), /Megszakítva/);

  // While the worker checks, the page answers a click: the language
  // switches while the run still shows as running. Were the check on the
  // page's own thread, the click could only come after it. A run that
  // ended before the click (a slow machine) proves nothing, and is tried
  // again.
  let valaszolt = false;
  for (let probak = 0; probak < 5 && !valaszolt; ++probak) {
    await p.evaluate(() => { document.querySelector('#bemenet-adat').textContent = ''; });
    await input.uploadFile(f);
    await p.waitForFunction(() => /Ellenőrzés|Checking/.test(document.querySelector('#allapot').textContent));
    valaszolt = await p.evaluate(() => {
      const futott = !document.querySelector('#allapot-resz').hidden;
      const elotte = document.documentElement.lang;
      document.querySelector('#nyelv').click();
      return futott && document.documentElement.lang !== elotte;
    });
    await p.waitForFunction(() => document.querySelector('#allapot-resz').hidden &&
      document.querySelector('#bemenet-adat').textContent !== '');
  }
  assert.ok(valaszolt, 'the run never showed as running when the click came');
  if (await p.evaluate(() => document.documentElement.lang) !== 'en') await p.click('#nyelv');
  assert.ok(Buffer.compare(await letoltes(p, letoltesek), nativKimenet(f)) === 0);
  // The other questions end within their budgets as the native tool's do,
  // and say so where an answer is not known.
  const nativ = JSON.parse(execFileSync(path.join(nativBuild, 'ljcheck-explain'), ['--json', f],
    { maxBuffer: 1 << 30 }));
  const osszegzes = await p.$$eval('#osszegzes li', (li) => li.map((e) => e.textContent));
  const mo = nativ.preservation.preserved;
  assert.strictEqual(osszegzes[0], 'Dependency-preserving: ' + (mo === null ? 'not known' : mo ? 'yes'
    : `no (${nativ.preservation.lost.length} lost)`));
  assert.strictEqual(osszegzes[2].startsWith('Keys of R: not known'), nativ.keys === null);
});

// The pixels of a PNG as RGBA rows; enough of the format for Chromium's
// screenshots (8-bit RGB or RGBA, not interlaced).
function pngKepe(png) {
  let i = 8;
  let szel = 0;
  let mag = 0;
  let tipus = 0;
  const adat = [];
  while (i < png.length) {
    const hossz = png.readUInt32BE(i);
    const fajta = png.toString('latin1', i + 4, i + 8);
    const tartalom = png.subarray(i + 8, i + 8 + hossz);
    if (fajta === 'IHDR') {
      szel = tartalom.readUInt32BE(0);
      mag = tartalom.readUInt32BE(4);
      tipus = tartalom[9];
      assert.ok(tartalom[8] === 8 && (tipus === 2 || tipus === 6) && tartalom[12] === 0, 'PNG kind');
    } else if (fajta === 'IDAT') {
      adat.push(tartalom);
    }
    i += 12 + hossz;
  }
  const bpp = tipus === 6 ? 4 : 3;
  const nyers = zlib.inflateSync(Buffer.concat(adat));
  const sor = szel * bpp;
  const kep = Buffer.alloc(mag * sor);
  for (let y = 0; y < mag; ++y) {
    const szuro = nyers[y * (sor + 1)];
    for (let x = 0; x < sor; ++x) {
      const r = nyers[y * (sor + 1) + 1 + x];
      const a = x >= bpp ? kep[y * sor + x - bpp] : 0;
      const b = y > 0 ? kep[(y - 1) * sor + x] : 0;
      const c = x >= bpp && y > 0 ? kep[(y - 1) * sor + x - bpp] : 0;
      const pa = Math.abs(b - c);
      const pb = Math.abs(a - c);
      const pc = Math.abs(a + b - 2 * c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      kep[y * sor + x] = (r + [0, a, b, (a + b) >> 1, paeth][szuro]) & 0xff;
    }
  }
  return { szel, mag, bpp, kep };
}

test('a screenshot shows the tableau', async (t) => {
  const { p } = await ujOldal(t);
  await feltoltes(p, path.join(gyoker, 'examples/textbook-differs.txt'));
  await p.click('#kovetes [data-lepes="vegere"]');
  await p.click('#tankonyvi [data-lepes="kovetkezo"]');
  await p.click('#tankonyvi [data-lepes="kovetkezo"]');
  const png = Buffer.from(await p.screenshot({ fullPage: true }));
  fs.writeFileSync(path.join(webBuild, 'screenshot.png'), png);
  assert.strictEqual(await p.$eval('#hiba', (e) => e.hidden), true);

  // Within the tableau's box: the distinguished cells' green and the
  // changed cell's yellow are drawn, and it is not one flat colour.
  // The box is given in the window, which the clicks may have scrolled;
  // the full-page screenshot starts at the top of the page.
  const doboz = await (await p.$('#tankonyvi table.tabla')).boundingBox();
  doboz.y += await p.evaluate(() => window.scrollY);
  doboz.x += await p.evaluate(() => window.scrollX);
  const { szel, bpp, kep } = pngKepe(png);
  const szinek = new Map();
  for (let y = Math.floor(doboz.y); y < doboz.y + doboz.height; ++y)
    for (let x = Math.floor(doboz.x); x < doboz.x + doboz.width; ++x) {
      const k = (y * szel + x) * bpp;
      const szin = (kep[k] << 16) | (kep[k + 1] << 8) | kep[k + 2];
      szinek.set(szin, (szinek.get(szin) || 0) + 1);
    }
  assert.ok(szinek.size > 20, `only ${szinek.size} colours`);
  assert.ok((szinek.get(0xd8f0dc) || 0) > 200, 'no distinguished cells drawn');
  assert.ok((szinek.get(0xffd54a) || 0) > 50, 'no changed cell drawn');
});

test('served by a static server, the page works the same', async (t) => {
  const tipusok = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const szerver = http.createServer((req, res) => {
    const nev = path.basename(new URL(req.url, 'http://x').pathname) || 'index.html';
    const fajl = path.join(oldal, nev);
    if (!fs.existsSync(fajl)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': tipusok[path.extname(nev)] || 'application/octet-stream' });
    res.end(fs.readFileSync(fajl));
  });
  await new Promise((r) => szerver.listen(0, '127.0.0.1', r));
  t.after(() => szerver.close());
  const { p } = await ujOldal(t, `http://127.0.0.1:${szerver.address().port}/index.html`);
  await p.select('#peldak', String(await p.$$eval('#peldak option', (o) => o.findIndex((e) => e.textContent === 'lossy.txt'))));
  await p.click('#peldaBetoltes');
  assert.strictEqual(await eredmeny(p), 'nem veszteségmentes');
});

// The native generator's links and exercises, for the page to match.
function nativFeladatok(args) {
  const ki = fs.mkdtempSync(path.join(mappa, 'ex-'));
  execFileSync(path.join(nativBuild, 'ljcheck-exercises'), [...args, '--out', ki]);
  return {
    linkek: fs.readFileSync(path.join(ki, 'links.txt'), 'utf8').trim().split('\n'),
    feladat: (k) => fs.readFileSync(path.join(ki, `exercise-${k}.hw`), 'utf8'),
  };
}

test('a link carries the exercise and the settings: opened, the same exercise and settings; copied, the same link', async (t) => {
  const nativ = nativFeladatok(['--seed', '11', '--count', '2', '--words', '--names', '5']);
  const toredek = nativ.linkek[1].replace(/^ljcheck\.html/, '');
  const { p } = await ujOldal(t, oldalUrl + toredek + '&lang=en&chase=textbook&answers=first');
  await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), nativ.feladat(2));
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'en');
  assert.strictEqual(await p.$eval('#csak-tankonyvi', (e) => e.checked), true);
  assert.strictEqual(await p.$eval('#valaszmod', (e) => e.checked), true);
  assert.strictEqual(await p.$eval('input[name="mod"][value="tankonyv"]', (e) => e.checked), true);
  // Answering first: checked, its solution hidden.
  assert.strictEqual(await p.$eval('#valaszok', (e) => e.hidden), false);
  assert.strictEqual(await p.$eval('#itelet-doboz', (e) => e.hidden), true);
  // Copy link writes the same fragment back; the field shows it to copy.
  await p.click('#link-gomb');
  await p.waitForFunction(() => !document.querySelector('#link-mezo').hidden);
  const link = await p.$eval('#link-mezo', (e) => e.value);
  assert.strictEqual(link, oldalUrl + toredek + '&lang=en&chase=textbook&answers=first');
  // Another link in the same tab: the page reads it too, its settings changed.
  await p.$eval('#bemenet-adat', (e) => { e.textContent = ''; });
  await p.evaluate((h) => { location.hash = h; }, nativ.linkek[0].replace(/^ljcheck\.html/, '') + '&lang=hu&answers=shown');
  await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), nativ.feladat(1));
  assert.strictEqual(await p.$eval('html', (e) => e.lang), 'hu');
  assert.strictEqual(await p.$eval('#itelet-doboz', (e) => e.hidden), false);
  // An exercise file travels as one, and a fragment the page does not know is left alone.
  await p.click('input[name="mod"][value="fajl"]');
  await p.$eval('#szoveg', (e) => { e.value = 'A,B\nB,C\n\nB->C\n'; });
  await p.click('#link-gomb');
  await p.waitForFunction(() => document.querySelector('#link-mezo').value.includes('input=file'));
  const fajlLink = await p.$eval('#link-mezo', (e) => e.value);
  const masik = await ujOldal(t, fajlLink);
  await masik.p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
  assert.strictEqual(await masik.p.$eval('input[name="mod"][value="fajl"]', (e) => e.checked), true);
  assert.strictEqual(await eredmeny(masik.p), 'vesztes\u00e9gmentes');
  const harmadik = await ujOldal(t, oldalUrl + '#tableau');
  assert.strictEqual(await harmadik.p.$eval('#eredmeny', (e) => e.hidden), true);
});

test('a mode the course fixes in the address holds against a link that asks for the other, both ways', async (t) => {
  const nativ = nativFeladatok(['--seed', '11', '--count', '1']);
  const toredek = nativ.linkek[0].replace(/^ljcheck\.html/, '');
  for (const [rogzitett, link, elrejtve] of [['first', 'shown', true], ['shown', 'first', false]]) {
    const { p } = await ujOldal(t, oldalUrl + '?answers=' + rogzitett + toredek + '&answers=' + link);
    await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
    assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), nativ.feladat(1));
    assert.strictEqual(await p.$eval('#valaszmod', (e) => e.checked), elrejtve, rogzitett);
    assert.strictEqual(await p.$eval('#valaszmod', (e) => e.disabled), true, rogzitett);
    assert.strictEqual(await p.$eval('#itelet-doboz', (e) => e.hidden), elrejtve, rogzitett);
    assert.strictEqual(await p.$eval('#valaszok', (e) => e.hidden), !elrejtve, rogzitett);
  }
});

test('a new exercise to practise: the seed gives what ljcheck-exercises gives; what cannot be says why, at 1280 and 375 px', async (t) => {
  const { p } = await ujOldal(t);
  const uj = async () => {
    await p.$eval('#bemenet-adat', (e) => { e.textContent = ''; });
    await p.$eval('#gy-allapot', (e) => { e.textContent = ''; });
    await p.click('#gy-gomb');
    await p.waitForFunction(() => document.querySelector('#gy-allapot').textContent !== '');
  };
  const valaszt = (id, ertek) => p.select(id, ertek);
  const beir = (id, ertek) => p.$eval(id, (e, v) => { e.value = v; }, ertek);
  await beir('#gy-mag', '7');
  await beir('#gy-nevek', '4');
  await uj();
  await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value),
    fs.readFileSync(path.join(gyoker, 'tests/fixtures/exercises/letters/exercise-1.hw'), 'utf8'));
  assert.strictEqual(await p.$eval('#gy-allapot', (e) => e.textContent),
    'Új feladat; ugyanezt adja: ljcheck-exercises --seed 7 --names 4');
  // Each property asked for, as the native generator makes it.
  await beir('#gy-nevek', '5');
  await valaszt('#gy-vesztesegmentes', '0');
  await valaszt('#gy-megorzo', '1');
  await valaszt('#gy-forma', '3');
  await p.click('#gy-szavak');
  await beir('#gy-mag', '3');
  await uj();
  const nativ = nativFeladatok(['--seed', '3', '--names', '5', '--words', '--lossy', '--preserving', '--form', '3NF']);
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), nativ.feladat(1));
  await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '');
  assert.strictEqual(await eredmeny(p), 'nem vesztes\u00e9gmentes');
  // With MVDs: as ljcheck-exercises --mvd makes it, the 4NF section shown.
  await p.click('#gy-mvd');
  await uj();
  const mvdNativ = nativFeladatok(['--seed', '3', '--names', '5', '--words', '--lossy', '--preserving', '--form', '3NF', '--mvd']);
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), mvdNativ.feladat(1));
  assert.match(await p.$eval('#szoveg', (e) => e.value), /↠/);
  await p.waitForFunction(() => !document.querySelector('#negyedik').hidden);
  await p.click('#gy-mvd');
  // R and F alone: the decomposition's questions are not asked.
  await p.click('#gy-nelkul');
  assert.strictEqual(await p.$eval('#gy-vesztesegmentes', (e) => e.disabled), true);
  await uj();
  assert.doesNotMatch(await p.$eval('#szoveg', (e) => e.value), /ρ/);
  // What cannot be: the reason, in either language; the box is kept.
  const doboz = await p.$eval('#szoveg', (e) => e.value);
  await p.click('#gy-nelkul');
  await beir('#gy-nevek', '2');
  await valaszt('#gy-vesztesegmentes', '-1');
  await valaszt('#gy-megorzo', '-1');
  await valaszt('#gy-forma', '2');
  await uj();
  assert.strictEqual(await p.$eval('#gy-allapot', (e) => e.textContent),
    'Ehhez túl kevés a név: a pontosan 2NF-ben lévő komponens legalább 4 nevet kíván.');
  assert.strictEqual(await p.$eval('#gy-allapot', (e) => e.className), 'megjegyzes figyelem');
  assert.strictEqual(await p.$eval('#szoveg', (e) => e.value), doboz);
  await p.click('#nyelv');
  await uj();
  assert.strictEqual(await p.$eval('#gy-allapot', (e) => e.textContent),
    'Too few names: a component exactly in 2NF needs at least 4.');
  // By keyboard, and on a phone's width nothing is wider than the screen.
  await beir('#gy-nevek', '4');
  await valaszt('#gy-forma', '0');
  await beir('#gy-mag', '');
  await p.focus('#gy-gomb');
  await p.$eval('#gy-allapot', (e) => { e.textContent = ''; });
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => /^A new exercise; the same comes from: ljcheck-exercises --seed \d+ --names 4 --words$/
    .test(document.querySelector('#gy-allapot').textContent));
  await p.setViewport({ width: 375, height: 800 });
  assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= 375));
  await p.$eval('#gyakorlas', (e) => e.scrollIntoView());
  await p.screenshot({ path: path.join(mappa, 'gyakorlas-375.png') });
});

test('printed, the page shows the exercise and its answers with nothing to click', async (t) => {
  const { p } = await ujOldal(t);
  await p.click('#peldaBetoltes');
  await eredmeny(p);
  await p.emulateMediaType('print');
  for (const id of ['#gyakorlas', '#link-doboz', '#ellenoriz', '#nyelv'])
    assert.strictEqual(await p.$eval(id, (e) => getComputedStyle(e).display), 'none', id);
  for (const id of ['#szoveg-nyomat', '#itelet-doboz', '#kerdesek'])
    assert.notStrictEqual(await p.$eval(id, (e) => getComputedStyle(e).display), 'none', id);
  // Nothing to click or fill in, and the exercise whole, however long.
  for (const sel of ['#szoveg', '#lezaras-nevek', '#valasz-szoveg', '#kodolas', 'label[for="lezaras-nevek"]'])
    assert.strictEqual(await p.$eval(sel, (e) => getComputedStyle(e).display), 'none', sel);
  assert.strictEqual(await p.$eval('#szoveg-nyomat', (e) => e.textContent), await p.$eval('#szoveg', (e) => e.value));
  // A sheet of several: the whole sheet, and the exercise shown by its label.
  await p.emulateMediaType('screen');
  const sor = (i) => `${i}. R(A,B,C), F = {A -> B}, rho = {AB, AC}`;
  await beilleszt(p, Array.from({ length: 12 }, (_, i) => sor(i + 1)).join('\n'));
  await p.click('#feladatok [data-feladat="10"]');
  await p.waitForFunction(() => document.querySelector('#feladatok [aria-current="true"]').dataset.feladat === '10');
  await p.emulateMediaType('print');
  assert.strictEqual((await p.$eval('#szoveg-nyomat', (e) => e.textContent)).split('\n').length, 12);
  assert.strictEqual(await p.$eval('#nyomat-cim', (e) => e.textContent), '11. feladat');
  assert.notStrictEqual(await p.$eval('#nyomat-cim', (e) => getComputedStyle(e).display), 'none');
  assert.strictEqual(await p.$eval('#feladatok', (e) => getComputedStyle(e).display === 'none' ||
    [...e.querySelectorAll('button')].every((b) => getComputedStyle(b).display === 'none')), true);
});

test('an exercise of 130,000 components: every component drawn, no part left out in silence', async (t) => {
  const { p } = await ujOldal(t);
  await p.click('input[name="mod"][value="fajl"]');
  const n = 130000;
  const sorok = Array.from({ length: n }, (_, i) => `N${i + 1}`);
  await beilleszt(p, sorok.join('\n') + '\n\nN1->N2\n');
  assert.strictEqual(await p.$eval('#itelet', (e) => e.textContent), 'nem veszteségmentes');
  assert.strictEqual(await p.$$eval('.rajzhiba', (e) => e.length), 0);
  assert.strictEqual(await p.$eval('#nf-tartalom', (e) => e.children.length), n);
});
