'use strict';
// The page: takes an input, has the worker run the checker on it, and shows
// the records it returns. Every name from an input is put on the page as
// text, never as markup.
/* global SZOVEGEK, PELDAK, ljcheckMunkas */

(function () {
  const $ = (id) => document.getElementById(id);
  // The language chosen last time, where the browser lets the page keep it.
  let nyelv = 'hu';
  // Whether the textbook chase alone is shown, ljcheck's own one link away.
  let csakTankonyvi = false;
  try {
    if (localStorage.getItem('ljcheck-nyelv') === 'en') nyelv = 'en';
    csakTankonyvi = localStorage.getItem('ljcheck-kovetes') === 'tankonyvi';
  } catch (e) {
    // Storage may be off; Hungarian then.
  }
  // A course can fix them by the page's address: ?lang=en&chase=textbook.
  const cim = new URLSearchParams(location.search);
  if (cim.get('lang') === 'en' || cim.get('lang') === 'hu') nyelv = cim.get('lang');
  if (cim.get('chase') === 'textbook' || cim.get('chase') === 'both') csakTankonyvi = cim.get('chase') === 'textbook';
  // Answer first: the solution hidden until the answers are submitted. A
  // course fixes it by the address: ?answers=first, or ?answers=shown.
  let valaszMod = false;
  try {
    valaszMod = localStorage.getItem('ljcheck-valaszmod') === 'igen';
  } catch (e) {
    // Storage may be off; then shown.
  }
  const valaszModRogzitett = cim.get('answers') === 'first' || cim.get('answers') === 'shown';
  if (valaszModRogzitett) valaszMod = cim.get('answers') === 'first';
  // The exercises (entries of the sheet) whose answers were submitted, and
  // whose solution was opened after.
  const bekuldve = new Set();
  const megoldasNyitva = new Set();

  function megjegyez(kulcs, ertek) {
    try {
      localStorage.setItem(kulcs, ertek);
    } catch (e) {
      // A page that may not store anything just forgets.
    }
  }
  const t = (kulcs, ...ertekek) => {
    const s = SZOVEGEK[nyelv][kulcs];
    return typeof s === 'function' ? s(...ertekek) : s;
  };

  // An element with attributes and children; strings become text nodes.
  function elem(nev, tulajdonsagok, ...gyerekek) {
    const e = document.createElement(nev);
    for (const [k, v] of Object.entries(tulajdonsagok || {})) {
      if (v === undefined || v === null || v === false) continue;
      if (k === 'class') e.className = v;
      else e.setAttribute(k, v === true ? '' : v);
    }
    for (const g of gyerekek.flat()) if (g !== null && g !== undefined) e.append(g);
    return e;
  }

  // Children in place of what an element holds, from lists of any length:
  // spreading a list into a call's arguments fails past about 100,000.
  function tartalom(szulo, ...gyerekek) {
    szulo.replaceChildren();
    for (const g of gyerekek.flat()) if (g !== null && g !== undefined) szulo.append(g);
  }

  // ---- Bytes and names -------------------------------------------------

  // The records carry names as byte strings: one character per byte.
  function bajtokbol(s) {
    const b = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) b[i] = s.charCodeAt(i);
    return b;
  }

  // How the names' bytes are read, one of the core's ways in the order its
  // answers list them; and how the core says a name or line reads, for
  // those that do not read as their bytes.
  const KODLAPOK = ['windows-1250', 'iso-8859-1', 'utf-8'];
  let kodolas = 'windows-1250';
  // Maps, not objects: a name such as "constructor" or "__proto__" is a
  // name like any other.
  let megjelenites = { nevek: new Map(), szovegek: new Map() };
  function megjelenitesFelvetele(m) {
    for (const [b, d] of Object.entries(m.nevek)) megjelenites.nevek.set(b, d);
    for (const [b, d] of Object.entries(m.szovegek)) megjelenites.szovegek.set(b, d);
  }

  // How the core says `bajtSzoveg` reads the current way; not listed, it
  // reads as its bytes.
  function olvasva(tabla, bajtSzoveg) {
    const d = tabla.get(bajtSzoveg);
    return d ? d[KODLAPOK.indexOf(kodolas)] : bajtSzoveg;
  }
  // A name as the user reads it: quoted where its end could be in doubt,
  // control characters escaped.
  function nev(bajtSzoveg) {
    return olvasva(megjelenites.nevek, bajtSzoveg);
  }
  // A list of names as the core sends it: cut where a person stops
  // reading, its last element then {tobb: how many were left out}.
  function nevSor(lista, elvalaszto = ', ') {
    return lista.map((x) => (typeof x === 'string' ? nev(x) : t('nevTobb', x.tobb))).join(elvalaszto);
  }
  // A line of text as the user reads it: escaped, never quoted.
  function szovegSor(bajtSzoveg) {
    return olvasva(megjelenites.szovegek, bajtSzoveg);
  }

  const cp1250 = (() => {
    const d = new TextDecoder('windows-1250');
    const m = new Map();
    for (let b = 0; b < 256; ++b) {
      const c = d.decode(new Uint8Array([b]));
      if (c !== '\ufffd' && !m.has(c)) m.set(c, b);
    }
    return m;
  })();

  // Pasted text as the bytes a Hungarian Windows user's file would hold;
  // a character that Windows-1250 lacks becomes "?".
  function kodol1250(szoveg) {
    const bajtok = [];
    const hianyzo = new Set();
    for (const c of szoveg) {
      const b = cp1250.get(c);
      if (b === undefined) {
        hianyzo.add(c);
        bajtok.push(0x3f);
      } else {
        bajtok.push(b);
      }
    }
    return { bajtok: Uint8Array.from(bajtok), hianyzo: [...hianyzo] };
  }

  // ---- The worker --------------------------------------------------------

  let munkas = null;
  let futas = null; // the run under way: { forras, fajlNev, meret, kezdet, fazis, olvasat, idozito }

  function ujMunkas() {
    const forras = '(' + ljcheckMunkas.toString() + ')()';
    const url = URL.createObjectURL(new Blob([forras], { type: 'text/javascript' }));
    const w = new Worker(url);
    URL.revokeObjectURL(url);
    w.onmessage = (e) => uzenet(e.data);
    w.onerror = (e) => {
      e.preventDefault();
      befejezes();
      futasJelzes(t('allapotHiba', e.message || ''), false);
      munkas.terminate();
      munkas = null;
    };
    return w;
  }

  // The line that says what the run is doing, with a spinner while it runs.
  function futasJelzes(szoveg, fut) {
    $('allapot-resz').hidden = false;
    $('allapot').textContent = szoveg;
    $('forgo').hidden = !fut;
    $('megszakitas').hidden = !fut;
  }

  function meretSzoveg(n) {
    return t('bajt', n);
  }

  function befejezes() {
    if (futas) clearInterval(futas.idozito);
    futas = null;
  }

  function frissitAllapot() {
    if (!futas) return;
    const mp = Math.floor((performance.now() - futas.kezdet) / 1000);
    futasJelzes(futas.fazis === 'ellenorzes' ? t('allapotEllenorzes', meretSzoveg(futas.meret), mp)
      : t('allapotBetoltes'), true);
  }

  // `olvasat`: null for an exercise file; for a homework in textbook
  // notation, 0 as the input suggests, 1 letters, 2 names. `felismer`: the
  // input's look decides which of the two it is.
  function futtat(bajtok, forras, fajlNev, olvasat = null, felismer = false) {
    if (futas) megszakit(false);
    munkas = munkas || ujMunkas();
    futas = { forras, fajlNev, meret: bajtok.length, kezdet: performance.now(), fazis: 'betoltes', olvasat, felismer };
    futas.idozito = setInterval(frissitAllapot, 250);
    frissitAllapot();
    munkas.postMessage({ bajtok, hazi: olvasat !== null, olvasat: olvasat || 0, felismer }, [bajtok.buffer]);
  }

  function megszakit(kiir) {
    // A file still being read is not checked once it is in.
    if (olvasas) {
      olvasas = 0;
      if (kiir) futasJelzes(t('allapotMegszakitva'), false);
      return;
    }
    if (!futas) return;
    befejezes();
    munkas.terminate();
    munkas = null;
    if (kiir) futasJelzes(t('allapotMegszakitva'), false);
  }

  function uzenet(adat) {
    if (adat.gyartasValasz) {
      gyartasMegjelenitese(adat.gyartasValasz);
      return;
    }
    if (adat.hivatkozasValasz) {
      hivatkozasMegjelenitese(adat.hivatkozasValasz);
      return;
    }
    if (adat.hivatkozasbolValasz) {
      hivatkozasbolMegjelenitese(adat.hivatkozasbolValasz);
      return;
    }
    if (adat.lezarasValasz) {
      lezarasMegjelenitese(adat.lezarasValasz);
      return;
    }
    if (adat.kovetkezikValasz) {
      kovetkezikMegjelenitese(adat.kovetkezikValasz);
      return;
    }
    if (adat.bcnfValasz) {
      bcnfMegjelenitese(adat.bcnfValasz);
      return;
    }
    if (adat.negyedikValasz) {
      negyedikMegjelenitese(adat.negyedikValasz);
      return;
    }
    if (adat.fedesekValasz) {
      fedesekMegjelenitese(adat.fedesekValasz);
      return;
    }
    if (adat.egyenertekuValasz) {
      egyenertekuMegjelenitese(adat.egyenertekuValasz);
      return;
    }
    if (adat.ertekelesValasz) {
      ertekelesMegjelenitese(adat.ertekelesValasz);
      return;
    }
    // The worker failed: the run ends with what it said, never "checking"
    // for ever.
    if (adat.hiba !== undefined) {
      befejezes();
      futasJelzes(t('allapotHiba', adat.hiba), false);
      munkas.terminate();
      munkas = null;
      return;
    }
    if (!futas) return;
    if (adat.fazis) {
      futas.fazis = adat.fazis;
      frissitAllapot();
      return;
    }
    const mp = ((performance.now() - futas.kezdet) / 1000).toFixed(2);
    const f = futas;
    befejezes();
    $('allapot-resz').hidden = true;
    // A file whose look chose how it is read: the mode shows the reading.
    felismeres = f.felismer ? (adat.hazi ? 'tankonyv' : 'fajl') : null;
    if (felismeres) {
      modBeallitasa(felismeres);
      if (f.szovegek) $('szoveg').value = f.szovegek[felismeres];
    }
    lap = adat.lap.map((e) => ({ ...e, forras: f.forras, fajlNev: f.fajlNev, meret: f.meret, mp }));
    // The first exercise that could be checked is shown; the core holds it.
    feladatMutatasa(Math.max(0, lap.findIndex((e) => e.valasz)), false);
  }

  // The sheet's exercises as the last run gave them, and the one shown.
  let lap = [];
  let aktiv = 0;
  let felismeres = null;

  function feladatMutatasa(k, kerve) {
    aktiv = k;
    utolso = lap[k];
    // The core checks it again, so that closures are asked of it.
    if (kerve && munkas && utolso.valasz) munkas.postMessage({ feladat: k });
    megjelenites = { nevek: new Map(), szovegek: new Map() };
    if (utolso.valasz && utolso.valasz.megjelenites) megjelenitesFelvetele(utolso.valasz.megjelenites);
    const adat = utolso;
    // Names read as the core finds the bytes best read; the choice stays
    // shown and can be changed.
    const kodolasok = { 'utf-8': 'utf-8', '8-bit': 'windows-1250' };
    if (adat.valasz && kodolasok[adat.valasz.text_encoding]) {
      kodolas = kodolasok[adat.valasz.text_encoding];
      $('kodolas').value = kodolas;
    }
    megjelenit();
    // On a phone the answer would be below the screen: bring the verdict
    // (or, when there is none, what says why) into view.
    if (kerve) $('feladatok').querySelector(`[data-feladat="${k}"]`).focus();
    const cel = kerve ? $('feladatok') : adat.valasz ? $('itelet-doboz') : $('eredmeny');
    if (cel.getBoundingClientRect().top > window.innerHeight * 0.6) cel.scrollIntoView({ block: 'start' });
  }

  // A sheet of several exercises: a list to go from one to another, each
  // with its verdict.
  function feladatLista() {
    const lista = $('feladatok');
    lista.hidden = lap.length < 2;
    if (lista.hidden) return;
    tartalom(lista.querySelector('ol'), lap.map((e, k) => {
      const m = e.valasz;
      const igen = m && m.teljesSor !== undefined ? m.teljesSor >= 0 : null;
      // Answering first, an exercise's verdict waits for its solution.
      const rejtett = igen !== null && megoldasRejtett(e);
      // R and F alone ask no lossless question: the list says so, not a verdict.
      const tervezes = m && m.decomposition === false;
      const g = elem('button', { type: 'button', 'data-feladat': k, 'aria-current': k === aktiv ? 'true' : null,
        class: rejtett || tervezes ? null : igen === null ? 'olvashatatlan' : igen ? 'igen' : 'nem' },
      t('feladatCim', e.importalt.cimke, e.importalt.szamozott),
      ...(rejtett ? [] : [': ', tervezes ? t('feladatTervezes') : t('feladatAllas', igen, m && m.itelet)]));
      g.addEventListener('click', () => feladatMutatasa(k, true));
      return elem('li', null, g);
    }));
  }

  // ---- Inputs ------------------------------------------------------------

  let utolso = null; // the result shown, shown again when the language or encoding changes
  // Whether ljcheck's own chase was asked for while the textbook's alone is shown.
  let sajatMutatva = false;

  // How the box is read: as in the textbook, or as an exercise file.
  let mod = 'tankonyv';
  // Whether the reader chose the mode: a chosen file is then read so.
  let modValasztott = false;

  function modBeallitasa(uj) {
    mod = uj;
    for (const r of document.querySelectorAll('input[name="mod"]')) r.checked = r.value === mod;
    $('szoveg-cimke').textContent = t(mod === 'tankonyv' ? 'beillesztesTankonyv' : 'beillesztes');
    $('tipp').textContent = t(mod === 'tankonyv' ? 'tippTankonyv' : 'tippFajl');
    $('kodolas-megjegyzes').hidden = mod === 'tankonyv';
  }

  function szovegEllenorzese(olvasat = 0) {
    if (mod === 'tankonyv') {
      // The reader takes UTF-8 and writes the file as ljcheck's users do.
      $('kodolasHiba').hidden = true;
      futtat(new TextEncoder().encode($('szoveg').value), null, 'ljcheck', olvasat);
      return;
    }
    const { bajtok, hianyzo } = kodol1250($('szoveg').value);
    $('kodolasHiba').hidden = hianyzo.length === 0;
    $('kodolasHiba').textContent = hianyzo.length ? t('kodolhatatlan', hianyzo.join(' ')) : '';
    futtat(bajtok, null, 'ljcheck');
  }

  // The file read under way, by its number, or 0.
  let olvasas = 0;
  let olvasasSzam = 0;

  async function fajlEllenorzese(fajl) {
    if (!fajl) return;
    const sajat = ++olvasasSzam;
    olvasas = sajat;
    futasJelzes(t('allapotOlvasas'), true);
    const bajtok = new Uint8Array(await fajl.arrayBuffer());
    // Cancelled, or another file chosen, while this one was read.
    if (olvasas !== sajat) return;
    olvasas = 0;
    // The box shows what is checked: the file, as an exercise file (a large
    // one is not put in the box, and the box says so).
    // Read as the mode says when one was chosen; else the file's look
    // decides, and the mode then shows it.
    const tankonyvi = modValasztott && mod === 'tankonyv';
    const kicsiFajl = bajtok.length <= 65536;
    // The box holds the text as each mode reads the bytes: an exercise
    // file as Windows-1250, so that checking the box again gives the same
    // bytes; textbook notation as UTF-8 when the bytes are.
    const szovegek = { fajl: '', tankonyv: '' };
    if (kicsiFajl) {
      szovegek.fajl = new TextDecoder('windows-1250').decode(bajtok).replace(/\r\n/g, '\n');
      try {
        szovegek.tankonyv = new TextDecoder('utf-8', { fatal: true }).decode(bajtok).replace(/\r\n/g, '\n');
      } catch (e) {
        szovegek.tankonyv = szovegek.fajl;
      }
    }
    $('szoveg').value = modValasztott && !tankonyvi ? szovegek.fajl : szovegek.tankonyv;
    $('szoveg').placeholder = kicsiFajl ? '' : t('nagyFajl', fajl.name);
    $('kodolasHiba').hidden = true;
    if (modValasztott) futtat(bajtok, fajl.name, fajl.name, tankonyvi ? 0 : null);
    else futtat(bajtok, fajl.name, fajl.name, 0, true);
    futas.szovegek = szovegek;
  }

  function hexbol(hex) {
    const b = new Uint8Array(hex.length / 2);
    for (let i = 0; i < b.length; ++i) b[i] = parseInt(hex.substr(2 * i, 2), 16);
    return b;
  }

  function peldaBetoltese() {
    const p = PELDAK[Number($('peldak').value)];
    if (!p) return;
    const bajtok = hexbol(p.bajtok);
    modBeallitasa(p.tankonyvi ? 'tankonyv' : 'fajl');
    // Shown for reading and editing; the check runs on the file's own bytes.
    $('szoveg').value = new TextDecoder(p.tankonyvi ? 'utf-8' : 'windows-1250').decode(bajtok).replace(/\r\n/g, '\n');
    $('kodolasHiba').hidden = true;
    futtat(bajtok, p.nev, p.nev, p.tankonyvi ? 0 : null);
  }

  // ---- Showing a result --------------------------------------------------

  // ljcheck's own tableau: distinguished or not, as the core writes them.
  const szimbolumA = (m) => (c) => (c === 0 ? m.symbols.distinguished : m.symbols.undistinguished);

  // Past 200 columns the records carry only the names that steps show.
  function oszlopNev(m, j) {
    if (m.oszlopok) return j >= 0 && j < m.oszlopok.length ? nev(m.oszlopok[j]) : '?';
    return m.nevek && j in m.nevek ? nev(m.nevek[j]) : '?';
  }

  function ffSzoveg(m, ff) {
    return ff.bal.map((j) => oszlopNev(m, j)).join(', ') + ' -> ' + oszlopNev(m, ff.jobb);
  }

  // Rows as people count them, from 1, up to the core's listing limit.
  function sorokSzoveg(m, sorok) {
    const limit = m.korlatok.sorLista;
    sorok = sorok.map((i) => i + 1);
    return t('sorok', sorok.slice(0, limit), Math.max(0, sorok.length - limit));
  }

  // A tableau with the rows' components beside it. `allapot` gives the
  // cells and what to highlight.
  function tablaElem(m, allapot, szimbolum) {
    const fej = elem('tr', null, elem('td'),
      m.sorrend.map((j) => elem('th', {
        scope: 'col',
        class: allapot.bal && allapot.bal.includes(j) ? 'bal' : allapot.jobb === j ? 'jobb' : null,
      }, oszlopNev(m, j))),
      elem('th', { scope: 'col' }, t('komponens')));
    const test = allapot.tabla.map((sor, i) => elem('tr', {
      class: [allapot.teljes === i ? 'teljes' : '', allapot.sorok && allapot.sorok.includes(i) ? 'erintett' : '']
        .join(' ').trim() || null,
      'data-sor': i,
    }, elem('th', { scope: 'row' }, t('sorFej', i + 1)),
    // Columns in the order the exercise lists them, as the core gives it.
    m.sorrend.map((j) => {
      const c = sor[j];
      const valtozott = allapot.valtozott && allapot.valtozott.has(i + ',' + j);
      return elem('td', {
        class: [c === 0 ? 'a' : 'b', valtozott ? 'valtozott' : ''].join(' ').trim(),
        'data-sor': i,
        'data-oszlop': j,
        title: valtozott ? t('jelValtozott') : null,
      }, szimbolum(c, j), valtozott ? elem('span', { class: 'rejtett' }, ' (' + t('jelValtozott') + ')') : null);
    }),
    elem('td', { class: 'komponens' }, nevSor(m.komponensek[i], ','))));
    const doboz = elem('div', { class: 'tabla-doboz' },
      elem('table', { class: 'tabla' }, elem('caption', null, allapot.cim || t('tablaCim')),
        elem('thead', null, fej), elem('tbody', null, test)));
    const keret = elem('div', { class: 'tabla-keret' }, doboz, elem('p', { class: 'gorgetes-tipp' }, t('gorgetheto')));
    gorgetesFigyelo.observe(doboz);
    return keret;
  }

  // A tableau wider than its room says that it scrolls.
  const gorgetesFigyelo = new ResizeObserver((bejegyzesek) => {
    for (const { target } of bejegyzesek)
      target.parentElement.classList.toggle('gorgetheto', target.scrollWidth > target.clientWidth + 1);
  });

  function jelmagyarazat(m) {
    return elem('p', { class: 'jelmagyarazat' },
      elem('span', { class: 'a' }, m.symbols.distinguished), t('jelKulcs'), ' · ',
      elem('span', { class: 'valtozott' }, '\u00a0'), t('jelValtozott'), ' · ',
      elem('span', { class: 'bal' }, '\u00a0'), t('jelBal'), ' · ',
      elem('span', { class: 'jobb' }, '\u00a0'), t('jelJobb'));
  }

  // Buttons and the arrow keys step through `allapotok`; each has a
  // description and, when the tableau is small enough, a tableau.
  function lejatszo(tarolo, m, allapotok, szimbolum, kezdo) {
    let k = kezdo;
    const leiras = elem('p', { class: 'leiras', 'aria-live': 'polite' });
    const szam = elem('span', { class: 'lepesszam' });
    const reszletHely = elem('div', { class: 'allasok' });
    const tablaHely = elem('div');
    const gomb = (kulcs, cel) => {
      const g = elem('button', { type: 'button', 'data-lepes': kulcs }, t(kulcs));
      g.addEventListener('click', () => mutat(cel()));
      return g;
    };
    const gombok = [
      gomb('elejere', () => 0),
      gomb('elozo', () => k - 1),
      gomb('kovetkezo', () => k + 1),
      gomb('vegere', () => allapotok.length - 1),
    ];
    function mutat(uj) {
      k = Math.max(0, Math.min(allapotok.length - 1, uj));
      const a = allapotok[k];
      szam.textContent = t('lepesSzam', k + 1, allapotok.length);
      leiras.textContent = a.leiras;
      tartalom(reszletHely, (a.reszletek ? [elem('p', null, a.reszletek.cim),
        elem('ul', null, a.reszletek.sorok.map((s) => elem('li', null, s)))] : []));
      tablaHely.replaceChildren(a.tabla ? tablaElem(m, a, szimbolum) : '');
      gombok[0].disabled = gombok[1].disabled = k === 0;
      gombok[2].disabled = gombok[3].disabled = k === allapotok.length - 1;
      doboz.dataset.allapot = k;
    }
    const doboz = elem('div', {
      class: 'lejatszo-doboz', tabindex: 0, role: 'group', 'aria-roledescription': 'stepper',
      'aria-label': t('billentyuk'),
    }, elem('div', { class: 'vezerlok' }, gombok, szam), leiras, reszletHely, tablaHely,
    elem('p', { class: 'megjegyzes' }, t('billentyuk')));
    doboz.addEventListener('keydown', (e) => {
      const lepes = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[e.key];
      if (e.key === 'Home') mutat(0);
      else if (e.key === 'End') mutat(allapotok.length - 1);
      else if (lepes) mutat(k + lepes);
      else return;
      e.preventDefault();
    });
    tarolo.replaceChildren(doboz);
    mutat(k);
  }

  function masol(tabla) {
    return tabla.map((sor) => sor.slice());
  }

  // Whether the chase is shown on the tableau: the core sends one only
  // within its limits, and a tableau of no rows shows nothing.
  function tablaMutatva(m) {
    return m.tablaKicsi && m.sorDb > 0;
  }

  // The chase ljcheck runs, change by change, from the marked tableau to
  // the final one.
  function kovetesAllapotok(m) {
    const mutatva = tablaMutatva(m);
    const allapotok = [{ leiras: m.sorDb === 0 ? t('nincsSor') : t('jeloles'), tabla: mutatva ? m.jelolt : null }];
    let tabla = mutatva ? masol(m.jelolt) : null;
    for (const l of m.lepesek) {
      const valtozott = new Set();
      const nyeresegek = l.nyeresek.map((n) => {
        for (const i of n.sorok) {
          valtozott.add(i + ',' + n.oszlop);
          if (tabla) tabla[i][n.oszlop] = 0;
        }
        return t('nyereseg', sorokSzoveg(m, n.sorok), n.sorok.length, oszlopNev(m, n.oszlop));
      });
      allapotok.push({
        leiras: t('lepesLeiras', l.menet, ffSzoveg(m, l.rekord), nyeresegek.join('; ')),
        tabla: tabla && masol(tabla), valtozott, bal: l.rekord.bal, jobb: l.rekord.jobb,
      });
    }
    const vege = [m.csonka ? t('csonka') : t('nincsValtozas', m.menetDb)];
    if (m.iteletOka !== 'nincsSor') vege.push(m.iteletOka === 'teljesSor' ? t('vegsoTeljes', m.teljesSor + 1) : t('vegsoNincs'));
    const allasok = m.allasok.map((a) => {
      const ff = ffSzoveg(m, a.rekord);
      const bal = a.rekord.bal.map((j) => oszlopNev(m, j)).join(', ');
      const jobb = oszlopNev(m, a.rekord.jobb);
      if (a.miert === 'nincsBal') return t('allasNincsBal', ff, bal);
      return t(a.miert === 'marBenne' ? 'allasKesz' : 'allasNincsJobb', ff, sorokSzoveg(m, a.balSorok),
        a.balSorok.length, bal, jobb);
    });
    allapotok.push({
      leiras: vege.join(' '), tabla: mutatva ? m.vegso : null, teljes: m.teljesSor,
      reszletek: allasok.length ? { cim: t('allasCim'), sorok: allasok } : null,
    });
    return allapotok;
  }

  // The textbook's symbols, as the core names them.
  function tankonyviSzimbolum(m) {
    return (c, j) => (c === 0 ? m.symbols.distinguished : m.tankonyvi.szimbolumok[c - 1][j]);
  }

  function tankonyviAllapotok(m, tk, szimbolum) {
    const allapotok = [{ leiras: t('tkKezdet'), tabla: m.jelolt }];
    let tabla = masol(m.jelolt);
    for (const l of tk.lepesek) {
      const j = l.rekord.jobb;
      const valtozott = new Set();
      for (const i of l.valtozott) {
        tabla[i][j] = l.marad;
        valtozott.add(i + ',' + j);
      }
      allapotok.push({
        leiras: t('tkLepes', ffSzoveg(m, l.rekord), l.sor1 + 1, l.sor2 + 1, szimbolum(l.eltunik, j),
          szimbolum(l.marad, j), oszlopNev(m, j)),
        tabla: masol(tabla), valtozott, bal: l.rekord.bal, jobb: j, sorok: [l.sor1, l.sor2],
      });
    }
    const teljes = tk.teljesSor;
    const vege = [];
    if (tk.lepesDb > tk.lepesek.length) vege.push(t('tkTobb', tk.lepesDb - tk.lepesek.length));
    if (tk.lepesDb === 0) vege.push(t('tkSemmi'));
    vege.push(teljes >= 0 ? t('vegsoTeljes', teljes + 1) : t('vegsoNincs'));
    allapotok.push({ leiras: vege.join(' '), tabla: tk.vegso, teljes });
    return allapotok;
  }

  function figyelmeztetesek(m) {
    const tarolo = $('figyelmeztetesek');
    tarolo.replaceChildren();
    if (m.input === 'binary') tarolo.append(elem('p', null, elem('strong', null, t('nemSzoveg'))));
    if (!m.figyelmeztetesDb) return;
    const lista = m.figyelmeztetesek;
    const sorok = lista.map((f) => {
      if (f.fajta === 'szokoz') return t('fSzokoz', f.szovegSor, nev(f.nev));
      if (f.fajta === 'szokozNemOszlop') return t('fSzokozNemOszlop', f.szovegSor, nev(f.nev));
      if (f.fajta === 'nemOszlop') return t('fNemOszlop', f.szovegSor, nev(f.nev));
      if (f.fajta === 'osszefutott') return t('fOsszefutott', f.szovegSor, nev(f.nev), nev(f.elso), nev(f.masodik));
      if (f.fajta === 'jeloles') return t('fJeloles', f.szovegSor, f.jel);
      return t('fNyil', f.szovegSor, f.jel);
    });
    if (m.figyelmeztetesDb > lista.length) sorok.push(t('fTobb'));
    tarolo.append(elem('p', null, elem('strong', null, t('figyelmeztetesekCim'))),
      elem('ul', null, sorok.map((s) => elem('li', null, s))));
  }

  function ellenpeldaElem(m, p, szimbolum) {
    const mind = m.sorrend;
    const ertekek = (sor, oszlopok) => '(' + oszlopok.map((j, k) => szimbolum(sor[k], j)).join(', ') + ')';
    // A tuple over every column, shown in the columns' order.
    const teljesErtekek = (sor) => '(' + mind.map((j) => szimbolum(sor[j], j)).join(', ') + ')';
    const nevek = (oszlopok) => oszlopok.map((j) => oszlopNev(m, j)).join(',');
    const megkulonboztetett = m.oszlopok.map(() => 0);
    const resz = [elem('h3', null, t('epCim')),
      // With MVDs it need not satisfy them: the chase with both kinds has its own.
      m.mvds && m.mvds.length ? elem('p', { class: 'megjegyzes' }, t('epCsakFd')) : null,
      elem('p', null, t('epRelacio')),
      tablaElem(m, { tabla: p.relacio, cim: 'r' }, szimbolum),
      elem('p', null, p.fuggosegekTeljesulnek ? t('epTeljesul', p.fuggosegDb) : t('epNemTeljesul')),
      elem('p', null, t('epVetuletek')),
      elem('ul', null, p.vetuletek.map((v, i) => elem('li', null, t('epVetulet', i, nevek(v.oszlopok)), ' ',
        v.sorok.map((s) => ertekek(s, v.oszlopok)).join(' '))))];
    if (p.illesztesKesz) {
      resz.push(elem('p', null, t('epIllesztes', p.illesztes.length)),
        elem('ul', { class: 'illesztes' }, p.illesztes.map((s) => {
          const jelolt = s.every((c) => c === 0);
          return elem('li', { class: jelolt ? 'jelolt' : null }, teljesErtekek(s), jelolt ? ' ' + t('epJelolt') : '');
        })));
    } else {
      resz.push(elem('p', null, t('epIllesztesNagy', m.korlatok.illesztes)));
    }
    const tanuk = p.tanuk.map((sor, i) => t('epTanu', sor + 1, nevek(p.vetuletek[i].oszlopok)));
    resz.push(elem('p', null, t('epTanuk', teljesErtekek(megkulonboztetett), tanuk.join(', '))),
      elem('p', null, p.illesztesben && !p.relacioban ? t('epIgen') : t('epNem', p.illesztesben, p.relacioban)));
    return resz;
  }

  function reszletek(m) {
    $('oszlopok').replaceChildren(elem('p', null, t('oszlopokCim', m.oszlopDb), ' ',
      m.oszlopok ? m.sorrend.map((j) => nev(m.oszlopok[j])).join(' ') : t('oszlopokSok')),
    ...(m.oszlopok ? [elem('p', { class: 'megjegyzes' }, t('oszlopokBajtsorrend', nevSor(m.oszlopok, ' ')))] : []));
    let listazott = 0;
    const tetelek = m.fuggosegSzovegek.map((fs) => {
      listazott += fs.rekordok.length;
      return elem('li', null, t('rekordSor', sorNeve(fs.szam, fs.typed), szovegSor(fs.szoveg)),
        elem('ul', null, fs.rekordok.map((r) => elem('li', null,
          nevSor(r.bal) + ' -> ' + nev(r.jobb),
          r.idegen.length ? '   ' + t('idegen', nevSor(r.idegen), r.idegen.length > 1) : ''))));
    });
    if (m.rekordDb === 0) tetelek.push(elem('li', null, t('nincsRekord')));
    if (m.rekordDb > listazott) tetelek.push(elem('li', null, t('rekordTobb', m.rekordDb - listazott)));
    $('rekordok').replaceChildren(elem('p', null, t('rekordokCim', m.rekordDb)), elem('ul', null, tetelek));
  }

  function bemenetSzovege(sorok) {
    const tarolo = $('bemenet-szoveg');
    if (!sorok) {
      tarolo.replaceChildren(elem('p', null, t('bemenetNagy')));
      return;
    }
    tarolo.replaceChildren(elem('p', null, t('bemenetCimSzoveg')),
      elem('ol', null, sorok.map((s) => elem('li', null, szovegSor(s)))));
  }

  let kimenetUrl = null;

  // The output file, byte for byte what ljcheck writes.
  function letoltesBeallitasa(kimenet) {
    if (kimenetUrl) URL.revokeObjectURL(kimenetUrl);
    const fajlNev = utolso.fajlNev.replace(/\.[^.]*$/, '') + '.out';
    kimenetUrl = URL.createObjectURL(new Blob(kimenet, { type: 'application/octet-stream' }));
    const le = $('letoltes');
    le.href = kimenetUrl;
    le.download = fajlNev;
    le.textContent = t('letoltes', fajlNev);
    le.hidden = false;
  }

  // The boxes' text as it prints: whole, the exercise shown headed by its
  // label on a sheet of several.
  function nyomatFrissitese() {
    $('szoveg-nyomat').textContent = $('szoveg').value;
    const cimke = lap.length > 1 && utolso && utolso.importalt ? utolso.importalt : null;
    $('nyomat-cim').textContent = cimke ? t('feladatCim', cimke.cimke, cimke.szamozott) : '';
    $('valasz-nyomat').textContent = $('valasz-szoveg').value;
  }
  window.addEventListener('beforeprint', nyomatFrissitese);

  function megjelenit() {
    nyomatFrissitese();
    if (!utolso) return;
    const { valasz: m, kimenet, forras, meret, mp } = utolso;
    $('eredmeny').hidden = false;
    feladatLista();
    $('felismeres').hidden = !felismeres;
    $('felismeres').textContent = felismeres ? t(felismeres === 'tankonyv' ? 'felismertTankonyv' : 'felismertFajl') : '';
    hazi(utolso.importalt);
    const hiba = $('hiba');
    hiba.hidden = true;
    $('valaszok').hidden = true;
    $('kovetkeztetesek').hidden = true;
    $('kerdesek').hidden = true;
    $('reszletek').hidden = true;
    $('letoltes').hidden = true;
    $('itelet-angol').textContent = '';
    $('itelet-ok').textContent = '';
    $('kettos').hidden = true;
    $('miert').hidden = true;
    $('figyelmeztetesek').replaceChildren();
    for (const e of document.querySelectorAll('.rajzhiba')) e.remove();
    $('bemenet-adat').textContent = t('bemenetAdat', forras === null ? t('beillesztettSzoveg') : forras,
      meretSzoveg(meret), mp);
    // A homework that cannot be read gets no verdict.
    $('itelet-doboz').hidden = !m;
    if (!m) {
      $('reszletek').hidden = true;
      return;
    }
    if (m.hiba || m.elfogyott) {
      $('itelet').textContent = '';
      hiba.hidden = false;
      hiba.textContent = m.hiba ? t('hibaJelentes') + '\n' + m.hiba : t('elfogyott');
      return;
    }
    // An empty input asks nothing: no verdict, no steps.
    if (m.input === 'empty') {
      $('itelet').textContent = '';
      $('itelet-ok').textContent = t('uresBemenet');
      letoltesBeallitasa(kimenet);
      return;
    }
    figyelmeztetesek(m);
    const tk = m.tankonyvi;
    // With the textbook chase only, its verdict is the headline and
    // ljcheck's own chase one link away.
    const tankonyvFo = csakTankonyvi && tk;
    const igen = tankonyvFo ? tk.vesztesegmentes : m.teljesSor >= 0;
    const itelet = tankonyvFo ? tk.itelet : m.itelet;
    // In English the verdict in English first, the file's Hungarian beside it.
    $('itelet').textContent = nyelv === 'en' ? t('iteletRovid', igen) : itelet;
    $('itelet').lang = nyelv === 'en' ? 'en' : 'hu';
    $('itelet').className = igen ? 'igen' : 'nem';
    $('itelet-angol').lang = nyelv === 'en' ? 'hu' : 'en';
    $('itelet-angol').textContent = tankonyvFo ? t('sajatItelet', m.itelet)
      : nyelv === 'en' ? t('iteletFajlban', itelet) : igen ? t('iteletIgen') : t('iteletNem');
    const ok = { teljesSor: () => t('okTeljes', m.teljesSor + 1), nincsSor: () => t('okNincsSor'),
      nincsTeljes: () => t('okNincsTeljes') }[m.iteletOka];
    $('itelet-ok').textContent = tankonyvFo ? (tk.teljesSor >= 0 ? t('vegsoTeljes', tk.teljesSor + 1) : t('vegsoNincs'))
      : ok() + (m.figyelmeztetesDb || m.input === 'binary' ? ' ' + t('beolvasottra') : '');
    // With MVDs the answer is the chase with both kinds: said beside the
    // verdict, which is for the FDs alone.
    const mvdKov = m.lossless && m.lossless.chase_with_mvds;
    $('itelet-mvd').hidden = !mvdKov;
    $('itelet-mvd').textContent = !mvdKov ? ''
      : t('n4IteletMellett', mvdKov.finished ? mvdKov.complete_row !== null : null);
    $('kovetes').hidden = tankonyvFo && !sajatMutatva;
    $('sajat').hidden = !tankonyvFo || sajatMutatva;

    letoltesBeallitasa(kimenet);

    $('kovetkeztetesek').hidden = false;
    const kovetes = $('kovetes').querySelector('.lejatszo');
    const allapotok = kovetesAllapotok(m);
    lejatszo(kovetes, m, allapotok, szimbolumA(m), 0);
    if (tablaMutatva(m)) kovetes.append(jelmagyarazat(m));
    else if (m.sorDb > 0)
      kovetes.prepend(elem('p', null, t('tablaNagy', m.sorDb, m.oszlopDb, m.korlatok.tablaSor, m.korlatok.tablaOszlop)));

    const tkHely = $('tankonyvi').querySelector('.lejatszo');
    $('elteres').hidden = true;
    $('ellenpelda').replaceChildren();
    if (!tk) {
      tkHely.replaceChildren(elem('p', null, m.sorDb === 0 ? t('nincsSor') : !m.tablaKicsi
        ? t('tkNemFutott', m.sorDb, m.oszlopDb) : t('tkNemFutottRekord', m.rekordDb)));
      $('tk-itelet').textContent = '';
    } else {
      const szimbolum = tankonyviSzimbolum(m);
      lejatszo(tkHely, m, tankonyviAllapotok(m, tk, szimbolum), szimbolum, 0);
      // In English the verdict's words too; the output file keeps the Hungarian.
      const tkItelet = nyelv === 'en' ? t('iteletRovid', tk.vesztesegmentes) : tk.itelet;
      $('tk-itelet').textContent = t('tkItelet', tkItelet);
      $('tk-itelet').className = tk.vesztesegmentes ? 'igen' : 'nem';
      if (m.elter) {
        $('elteres').hidden = false;
        $('elteres').textContent = t('elteres');
        // The headline shows both, the textbook's first, in the same type.
        $('kettos').hidden = tankonyvFo;
        $('miert').hidden = tankonyvFo;
        $('tk-fej').textContent = tkItelet;
        $('tk-fej').className = tk.vesztesegmentes ? 'igen' : 'nem';
      }
      if (m.ellenpelda) for (const e of ellenpeldaElem(m, m.ellenpelda, szimbolum)) $('ellenpelda').append(e);
      else if (m.iteletOka === 'nincsTeljes') $('ellenpelda').append(elem('p', null, t('nincsEllenpelda')));
    }
    $('kerdesek').hidden = false;
    rajzol($('kerdesek'), () => kerdesek(m));
    // R and F alone: no lossless question is asked, the design questions are.
    if (!m.decomposition) {
      $('itelet-doboz').hidden = true;
      $('kovetkeztetesek').hidden = true;
    }
    $('reszletek').hidden = false;
    rajzol($('reszletek'), () => {
      reszletek(m);
      bemenetSzovege(m.bemenetSorai);
    });
    valaszokMutatasa();
  }

  // A part drawn, or where it cannot be (a browser's limit), a line that
  // says so in it: never a page that silently lacks it.
  function rajzol(hely, rajz) {
    try {
      rajz();
    } catch (e) {
      hely.append(elem('p', { class: 'figyelem rajzhiba' }, t('rajzHiba', e.message || String(e))));
    }
  }

  // ---- Answer first ------------------------------------------------------

  function megoldasRejtett(e) {
    return valaszMod && !megoldasNyitva.has(e);
  }

  // The answer field beside the exercise; the solution hidden until the
  // answers are in, then one click away.
  // A student's answer quoted in the exercise is marked as a sheet, in the
  // answers box, as soon as the exercise is shown.
  function valaszokMutatasa() {
    const imp = utolso.importalt;
    const idezet = imp && imp.idezet ? imp : null;
    if ((!valaszMod && !idezet) || !utolso.valasz.components) return;
    $('valaszok').hidden = false;
    $('valasz-szoveg').placeholder = t('valaszMinta');
    $('valasz-idezet').hidden = !idezet;
    if (idezet) $('valasz-idezet').textContent = t('idezettValasz', idezet.idezetSor, idezet.idezetKarakter);
    if (idezet && !utolso.idezetKuldve) {
      utolso.idezetKuldve = true;
      $('valasz-szoveg').value = idezet.idezet;
      valaszokKuldese();
    }
    if (utolso.jegyek) jegyekRajzolasa(utolso.jegyek);
    else $('valasz-tartalom').replaceChildren(elem('p', null, t(valaszMod ? 'megoldasRejtve' : 'ertekelesFolyik')));
    $('megoldas-gomb').hidden = !valaszMod || !bekuldve.has(utolso) || megoldasNyitva.has(utolso);
    if (!megoldasRejtett(utolso)) return;
    for (const resz of ['itelet-doboz', 'kovetkeztetesek', 'kerdesek', 'reszletek']) $(resz).hidden = true;
  }

  function valaszokKuldese() {
    if (!utolso || !utolso.valasz || !utolso.valasz.components || !munkas) return;
    munkas.postMessage({ ertekeles: new TextEncoder().encode($('valasz-szoveg').value) });
  }

  // A piece of evidence: its data made visible; in English the core's own
  // sentence with the names put in its places, in Hungarian the page's.
  function bizonyitekSzovege(b) {
    const e = {
      dep: b.dependency && fuggoseg(b.dependency),
      right: b.dependency && nev(b.dependency.right),
      set: b.set && halmaz(b.set),
      closure: b.closure && halmaz(b.closure),
      mvd: b.mvd && halmaz(b.mvd.left) + ' \u21A0 ' + halmaz(b.mvd.right),
      with_mvds: b.with_mvds,
      egy: b.set && b.set.length === 1,
      name: b.name === null ? null : nev(b.name),
      row: b.row,
      form: b.form,
      component: b.component,
      relation: b.relation && 'r(' + nevSor(utolso.valasz.exercise_order) + ') = {' +
        b.relation.map((sor) => '(' + sor.join(', ') + ')').join(', ') + '}',
      a: utolso.valasz.symbols.distinguished,
      all_a: '(' + utolso.valasz.exercise_order.map(() => utolso.valasz.symbols.distinguished).join(', ') + ')',
    };
    if (nyelv !== 'en') return t('b_' + b.kind, e);
    const mondat = b.text.replace(/\{([a-z_]+)\}/g, (hely, mi) => e[mi] ?? hely);
    return mondat.charAt(0).toUpperCase() + mondat.slice(1) + '.';
  }

  function ertekelesMegjelenitese(v) {
    if (v.megjelenites) megjelenitesFelvetele(v.megjelenites);
    if (!v.grade) return;
    bekuldve.add(utolso);
    // Kept with the exercise, so that a change of language shows it again.
    utolso.jegyek = v.grade;
    jegyekRajzolasa(v.grade);
    $('megoldas-gomb').hidden = !valaszMod || megoldasNyitva.has(utolso);
    feladatLista();
  }

  function jegyekRajzolasa(g) {
    const megadott = g.marks.filter((j) => j.result !== 'not_given');
    const nincs = g.marks.filter((j) => j.result === 'not_given');
    const jegyek = megadott.map((j) => elem('li', null,
      elem('strong', null, t('jegyKerdes', j.question, j.component)), ': ',
      elem('span', { class: j.result === 'right' ? 'igen' : j.result === 'wrong' ? 'nem' : null },
        t('jegyEredmeny', j.result)), j.lines.length ? t('jegySorok', j.lines) : '',
      j.evidence.length ? lista(j.evidence.map(bizonyitekSzovege)) : null));
    const kihagyott = nincs.slice(0, 20).map((j) => t('jegyKerdes', j.question, j.component)).join(', ') +
      (nincs.length > 20 ? ', …' : '');
    tartalom($('valasz-tartalom'),
      g.errors.map((h) => elem('p', { class: 'figyelem' }, t('valaszHiba', h.line, h.column, t('vh', h)))),
      elem('ul', { class: 'jegyek' }, jegyek),
      nincs.length ? elem('p', { class: 'megjegyzes' }, t('jegyEredmeny', 'not_given') + ': ' + kihagyott) : null,
      elem('p', null, elem('strong', null, t('jegyOsszesen', g.right, megadott.length, g.asked))));
  }

  // ---- A homework in textbook notation --------------------------------

  let haziUrl = null;

  // In English the core's own words, as ljcheck-import says them.
  function haziUzenet(u) {
    return (u.szovegSor ? t('iHely', u.szovegSor, u.karakter) : '') +
      (nyelv === 'en' ? u.leiras : t('i_' + u.fajta, u.nev, u.javaslat));
  }

  // Where a line of the exercise file was typed, when the core knows.
  const sorNeve = (sor, gepelt) => (gepelt ? t('gepeltSor', gepelt.line, gepelt.column, sor) : t('fajlSor', sor));

  function hazi(imp) {
    $('hazi').hidden = !imp;
    if (!imp) return;
    const betuk = imp.olvasat === 'betuk';
    tartalom($('hazi-hibak'), (imp.hibak.length ? [elem('p', { class: 'figyelem' },
      elem('strong', null, t('haziHibaCim'))), elem('ul', null, imp.hibak.map((u) => elem('li', null, haziUzenet(u)))),
    elem('p', { class: 'megjegyzes' }, t('haziHibaFajlkent'))]
      : []));
    $('olvasat').textContent = t('olvasat', betuk, imp.valasztott);
    $('olvasat-valtas').textContent = t('olvasatValtas', betuk);
    $('olvasat-valtas').dataset.olvasat = betuk ? '2' : '1';
    tartalom($('hazi-figyelmeztetesek'), imp.figyelmeztetesek.map((u) => elem('li', null, haziUzenet(u))));
    const vanFajl = imp.hibak.length === 0;
    $('hazi-fajl').hidden = !vanFajl;
    $('hazi-letoltes').hidden = !vanFajl;
    if (!vanFajl) return;
    const bajtok = bajtokbol(imp.fajl);
    // Numbered, as the answers below name its lines; the numbers are drawn
    // by the style sheet, so a copy of the text is the file.
    const szovegSorok = imp.fajlSzovege.split('\n');
    if (szovegSorok[szovegSorok.length - 1] === '') szovegSorok.pop();
    tartalom($('hazi-fajl'), szovegSorok.map((s) => elem('span', null, s + '\n')));
    if (haziUrl) URL.revokeObjectURL(haziUrl);
    haziUrl = URL.createObjectURL(new Blob([bajtok], { type: 'text/plain' }));
    $('hazi-letoltes').href = haziUrl;
    $('hazi-letoltes').download = t('feladatFajlNev');
    $('hazi-letoltes').textContent = t('feladatLetoltes', t('feladatFajlNev'));
  }

  // ---- The other questions ----------------------------------------------

  const halmaz = (nevek) => '{' + nevSor(nevek) + '}';
  const fuggoseg = (f) => nevSor(f.left) + ' \u2192 ' + nev(f.right);

  // Multivalued dependencies and 4NF, as the core answered them: shown
  // where the exercise gives MVDs.
  function negyedik(m) {
    const nf = m.fourth_nf;
    $('negyedik').hidden = !m.mvds || !m.mvds.length;
    if ($('negyedik').hidden) return;
    const mvd = (d) => halmaz(d.left) + ' \u21A0 ' + halmaz(d.right);
    const forma = (cim, x) => elem('li', null, cim, ': ', x.in_4nf === null ? t('nemIsmert')
      : x.in_4nf ? elem('strong', null, t('n4Benne')) : t('n4Sert', mvd(x.violation_4nf), halmaz(x.violation_4nf.left)));
    const sorok = [elem('p', null, t('n4Adott'), m.mvds.map(mvd).join('; ')),
      elem('p', { class: 'megjegyzes' }, t('n4Csak'))];
    if (m.decomposition && m.lossless.textbook !== null)
      sorok.push(elem('p', null, t('n4Vesztesegmentes', m.lossless.textbook)));
    if (m.lossless.chase_with_mvds) sorok.push(...mvdKovetes(m, m.lossless.chase_with_mvds));
    if (nf) {
      sorok.push(elem('ul', null, forma('R', nf.r),
        ...(m.decomposition ? m.components.map((k, i) => forma(t('nfKomponens', i + 1, halmaz(k.columns)), k)) : [])));
      // Where another violation could split a node, it can be chosen.
      const valaszto = (s) => (s.violations.length < 2 ? null
        : valasztoLista(s.node, t('n4Valaszto', halmaz(s.columns)), s.violations.map(mvd), s.chosen, negyedikValasztas));
      // The tree of splits as nested lists, from R down.
      const vagasok = new Map(nf.steps.map((s) => [s.node, s]));
      const csomopont = (n, oszlopok) => {
        const s = vagasok.get(n);
        if (!s) return elem('li', null, halmaz(oszlopok));
        return elem('li', null, t('n4Vagas', halmaz(s.columns), mvd(s.by), halmaz(s.parts[0]), halmaz(s.parts[1])),
          valaszto(s), elem('ul', null, csomopont(s.part_nodes[0], s.parts[0]), csomopont(s.part_nodes[1], s.parts[1])));
      };
      sorok.push(elem('h4', null, t('n4Felbontas')),
        nf.steps.length ? elem('ul', { class: 'fa' }, csomopont(1, nf.r.columns)) : elem('p', null, t('n4MarBenne')),
        elem('p', null, t('eredmeny'), elem('strong', null, nf.components.map(halmaz).join(', '))),
        elem('p', null, t('n4Ellenorzes', nf.lossless, nf.lost.map(fuggoseg2).join('; '))));
    }
    tartalom($('negyedik-tartalom'), sorok);
  }
  const fuggoseg2 = (f) => halmaz(f.left) + ' \u2192 ' + halmaz(f.right);

  // Node `n` (from 1) of the 4NF tree split on its violation `v` (from 1):
  // the nodes before it keep their choices, the ones after start again.
  let negyedikCsomopont = 0;
  function negyedikValasztas(n, v) {
    const nf = utolso && utolso.valasz && utolso.valasz.fourth_nf;
    if (!nf || !munkas) return;
    const valasztasok = new Array(n).fill(0);
    for (const s of nf.steps) if (s.node < n) valasztasok[s.node - 1] = s.chosen;
    valasztasok[n - 1] = v;
    negyedikCsomopont = n;
    munkas.postMessage({ negyedik: valasztasok });
  }

  function negyedikMegjelenitese(v) {
    valasztottMegjelenitese(v, 'fourth_nf', negyedik, 'negyedik-tartalom', negyedikCsomopont);
  }

  // The chase with both kinds: its steps, then its rows at the end (where
  // none is all a, the counterexample).
  function mvdKovetes(m, k) {
    const sor = (s) => '(' + s.join(', ') + ')';
    const lepesek = k.steps.map((l) => elem('li', null, l.kind === 'mvd'
      ? t('n4LepesMvd', halmaz(l.by.left) + ' \u21A0 ' + halmaz(l.by.right), l.rows, halmaz(l.by.left), l.added,
        halmaz([...l.by.left, ...l.by.right.filter((n) => !l.by.left.includes(n))]), sor(l.row))
      : t('n4LepesFd', fuggoseg2(l.by), l.rows, halmaz(l.by.left), l.from, l.to, nev(l.column))));
    const ki = [elem('h4', null, t('n4KovetesCim')),
      elem('p', null, t('n4KezdoSorok', m.components.length, m.symbols.distinguished))];
    if (lepesek.length) ki.push(elem('ol', { class: 'lepesek' }, lepesek));
    if (k.more_steps) ki.push(elem('p', null, t('n4TobbLepes', k.more_steps)));
    ki.push(elem('p', null, !k.finished ? t('n4KovetesNemIsmert', k.row_count, m.limits.mvd_chase_rows, m.limits.mvd_chase_pairs)
      : k.complete_row ? t('n4TeljesSor', k.complete_row, m.symbols.distinguished) : t('n4Ellenpelda', m.symbols.distinguished)));
    if (k.finished && !k.complete_row) {
      const fej = elem('tr', null, elem('td'), k.columns.map((c) => elem('th', { scope: 'col' }, nev(c))));
      const test = k.rows.map((s, i) => elem('tr', null, elem('th', { scope: 'row' }, t('sorFej', i + 1)),
        s.map((c) => elem('td', { class: c === m.symbols.distinguished ? 'a' : 'b' }, c))));
      ki.push(elem('div', { class: 'tabla-doboz' }, elem('table', { class: 'tabla' },
        elem('caption', null, t('n4EllenpeldaCim')), elem('thead', null, fej), elem('tbody', null, test))));
      if (k.row_count > k.rows.length) ki.push(elem('p', null, t('n4TobbSor', k.row_count - k.rows.length)));
    }
    return ki;
  }

  // What breaks the next normal form of a set of columns.
  function sertesSzovege(v, oszlopok) {
    return v.key ? t('nfReszKulcs', v.breaks, fuggoseg(v), halmaz(v.left), halmaz(v.key), nev(v.right))
      : t('nfNemSzuper', v.breaks, fuggoseg(v), halmaz(v.left), halmaz(oszlopok), v.right_is_prime ? null : nev(v.right));
  }

  function kerdesek(m) {
    const osszegzes = [];
    const ket = m.two_components;
    $('ket').hidden = !ket;
    if (ket) {
      const melyik = ket.holds_first_minus_second ? 1 : ket.holds_second_minus_first ? 2 : 0;
      $('ket-szoveg').textContent = t('ketSzoveg', halmaz(ket.intersection), halmaz(ket.closure), melyik,
        ket.lossless);
    }

    const mo = m.preservation;
    const megorzes = $('megorzes-tartalom');
    $('megorzes').hidden = !m.decomposition;
    if (mo.preserved === null) {
      megorzes.replaceChildren(elem('p', null, t('nemIsmert')));
      osszegzes.push(t('oMegorzes', null, 0));
    } else if (mo.preserved) {
      megorzes.replaceChildren(elem('p', { class: 'igen' }, t('megorzesIgen')));
      osszegzes.push(t('oMegorzes', true, 0));
    } else {
      megorzes.replaceChildren(elem('p', { class: 'nem' }, t('megorzesNem', mo.lost.length)),
        elem('ul', null, mo.lost.map((l) => elem('li', null,
          t('elveszett', sorNeve(l.line, l.typed), fuggoseg(l), l.stopped_at ? halmaz(l.stopped_at) : null)))));
      osszegzes.push(t('oMegorzes', false, mo.lost.length));
    }
    // How Z grew for each record, preserved or lost, one click away.
    if (mo.steps && mo.steps.length) {
      const sorok = mo.steps.map((s) => {
        const hol = sorNeve(s.line, s.typed);
        const ff = nevSor(s.left) + ' \u2192 ' + nev(s.right);
        if (s.in_component) return elem('li', null, t('zEgyben', hol, ff, s.in_component));
        return elem('li', null, t('zNovekedes', hol, ff, halmaz(s.start),
          s.grew.map((g) => [g.component, halmaz(g.added)]), s.preserved));
      });
      megorzes.append(elem('details', { class: 'z-lepesek' }, elem('summary', null, t('zLepesekCim')),
        elem('ul', null, sorok)));
    } else if (mo.steps === null && mo.preserved !== null) {
      megorzes.append(elem('p', null, t('zNemIsmert')));
    }

    const nf = m.components.map((k, i) => {
      const cim = elem('h4', null, t('nfKomponens', i + 1, halmaz(k.columns)));
      if (k.status === 'too_many_names') return elem('div', null, cim, elem('p', null, t('nfTulNagy', m.limits.names_in_component)));
      if (k.status !== 'done') return elem('div', null, cim, elem('p', null, t('nfKeret')));
      const sorok = [
        elem('li', null, t('nfKulcsok'), k.keys.map(halmaz).join(', ')),
        elem('li', null, t('nfFuggosegek'), k.cover === null ? t('nfFedesNagy', m.limits.cover)
          : k.cover.length ? k.cover.map(fuggoseg).join('; ') : t('nfNincs')),
        // With MVDs, the highest form reaches 4NF.
        elem('li', null, t('nfForma'), elem('strong', null, k.normal_form_with_mvds || k.normal_form)),
      ];
      if (k.violation) sorok.push(elem('li', null, sertesSzovege(k.violation, k.columns)));
      // Not in BCNF: the same two algorithms on its projected dependencies.
      const felbontas = k.design ? elem('details', { class: 'felbontas' },
        elem('summary', null, t('nfFelbontas', i + 1)),
        elem('h5', null, t('nfFelbontas3nf')), ...(k.design.synthesis_3nf === null
          ? [elem('p', null, t('tervezesNemIsmert'))] : szintezisElemei(k.design.synthesis_3nf, true)),
        elem('h5', null, t('nfFelbontasBcnf')), ...(k.design.bcnf === null
          ? [elem('p', null, t('tervezesNemIsmert'))] : bcnfElemei(k.design.bcnf, false))) : null;
      return elem('div', null, cim, elem('ul', null, sorok), felbontas);
    });
    tartalom($('nf-tartalom'), nf);
    osszegzes.push(t('oNormalformak', m.components.map((k) => [halmaz(k.columns), k.normal_form_with_mvds || k.normal_form]),
      m.decomposition === false));

    const kulcsok = $('kulcsok-tartalom');
    if (m.keys === null) {
      kulcsok.replaceChildren(elem('p', null, t('nemIsmert')));
    } else {
      kulcsok.replaceChildren(elem('p', null, m.keys.map(halmaz).join(', ')),
        elem('p', null, m.key_component ? t('kulcsKomponens', m.key_component) : t('kulcsNincsKomponens')));
      // R's own normal form, beside a decomposition's.
      if (m.decomposition && m.normal_form_of_r) {
        kulcsok.append(elem('p', null, t('rForma'), elem('strong', null, m.normal_form_of_r),
          m.violation_of_r ? '; ' + sertesSzovege(m.violation_of_r, m.exercise_order) : ''));
      }
    }
    osszegzes.push(t('oKulcsok', m.keys && m.keys.map(halmaz).join(', ')));
    negyedik(m);
    if (m.decomposition && m.normal_form_of_r) osszegzes.push(t('rForma') + m.normal_form_of_r);
    tervezes(m);
    tartalom($('osszegzes'), osszegzes.slice(m.decomposition ? 0 : 1).map((o) => elem('li', null, o)));
    $('lezaras-tartalom').replaceChildren();
    $('kovetkezik-tartalom').replaceChildren();
    $('egyenerteku-tartalom').replaceChildren();
    $('fedesek-tartalom').replaceChildren();
  }

  // The design questions: each step, the result, and what the analyses
  // found of it.
  function tervezes(m) {
    const csoport = (c) => nevSor(c.left) + ' \u2192 ' + nevSor(c.right);

    const fedes = $('fedes-tartalom');
    if (m.cover === null) {
      fedes.replaceChildren(elem('p', null, t('tervezesNemIsmert')));
    } else {
      const lepesek = m.cover_steps.map((l) => {
        const hol = sorNeve(l.line, l.typed);
        const ff = fuggoseg(l);
        if (l.kind === 'trivial') return t('fedesTrivialis', hol, ff);
        if (l.kind === 'repeated') return t('fedesIsmetlodo', hol, ff);
        if (l.kind === 'extraneous') {
          return t('fedesIdegen', hol, ff, nev(l.name), halmaz(l.left.filter((x) => x !== l.name)), halmaz(l.closure),
            nev(l.right));
        }
        return t('fedesFelesleges', hol, ff, halmaz(l.left), halmaz(l.closure), nev(l.right));
      });
      tartalom(fedes, (lepesek.length ? [lista(lepesek)] : []),
        elem('p', null, t('fedesEredmeny'), elem('strong', null,
          m.cover.length ? m.cover.map(fuggoseg).join('; ') : t('fedesUres'))),
        elem('p', null, t('fedesKanonikus'), m.canonical_cover.length ? m.canonical_cover.map(csoport).join('; ')
          : t('fedesUres')));
    }

    const sz = m.synthesis_3nf;
    tartalom($('szintezis-tartalom'), (sz === null ? [elem('p', null, t('tervezesNemIsmert'))]
      : szintezisElemei(sz)));
    const b = m.bcnf;
    tartalom($('bcnf-tartalom'), (b === null ? [elem('p', null, t('tervezesNemIsmert'))]
      : bcnfElemei(b, true)));
  }

  const lista = (sorok) => elem('ul', null, sorok.map((x) => elem('li', null, x)));
  const ellenorzes = (e, forma) => [elem('p', null, t('ellenorzesCim')), lista([
    t('ellVesztesegmentes', e.lossless),
    t('ellMegorzes', e.lost === null ? null : e.lost.length),
    t('ellForma', forma, e.all_in_form),
  ])];

  // A 3NF synthesis's steps, result and check; `komponensre`: of a
  // component, not of R.
  function szintezisElemei(sz, komponensre) {
    const jelolt = (i) => halmaz(sz.candidates[i - 1]);
    return [lista(sz.steps.map((l) => {
      if (l.kind === 'group') return t('szCsoport', l.group, halmaz(l.columns));
      if (l.kind === 'key_held') return t('szKulcsBenne', halmaz(l.columns), jelolt(l.candidate), komponensre);
      if (l.kind === 'key_added') return t('szKulcsHozzaadva', halmaz(l.columns), komponensre);
      return t('szElhagyva', halmaz(l.columns), jelolt(l.inside));
    })), elem('p', null, t('eredmeny'), elem('strong', null, sz.components.map(halmaz).join(', '))),
    ...ellenorzes(sz.check, '3NF')];
  }

  // A BCNF decomposition's tree of splits, result and check; `valaszthato`:
  // whether another violation can be chosen at a node (R's tree).
  function bcnfElemei(b, valaszthato) {
    // The tree of splits as nested lists, from the top down.
    const csomopont = (i) => {
      const n = b.tree[i - 1];
      if (!n.split) return elem('li', null, halmaz(n.columns));
      const [a, c] = n.split.parts;
      // Where another dependency could split the node, it can be chosen.
      const valaszto = valaszthato && n.split.violations.length > 1
        ? valasztoLista(i, t('bcnfValaszto', halmaz(n.columns)), n.split.violations.map(fuggoseg), n.split.chosen,
          bcnfValasztas)
        : null;
      const szoveg = n.split.method === 'without_projecting'
        ? t('bcnfVetitesNelkul', halmaz(n.columns), fuggoseg(n.split.by), halmaz(b.tree[a - 1].columns),
          halmaz(b.tree[c - 1].columns))
        : t('bcnfVagas', halmaz(n.columns), fuggoseg(n.split.by), halmaz(b.tree[a - 1].columns),
          halmaz(b.tree[c - 1].columns), valaszthato ? n.split.violations.length - 1 : 0);
      return elem('li', null, szoveg, valaszto, elem('ul', null, csomopont(a), csomopont(c)));
    };
    const elveszett = (l) => (l.line ? t('bcnfElveszett', sorNeve(l.line, l.typed), fuggoseg(l))
      : t('bcnfElveszettVetulet', fuggoseg(l)));
    return [b.tree[0].split ? elem('ul', { class: 'fa' }, csomopont(1)) : elem('p', null, t('bcnfMarBcnf')),
      elem('p', null, t('eredmeny'), elem('strong', null, b.components.map(halmaz).join(', '))),
      ...ellenorzes(b.check, 'BCNF'),
      ...(b.lost.length ? [lista(b.lost.map(elveszett))] : []),
      // Whether another choice could have kept what was lost.
      ...(b.lost.length && b.any_preserving !== undefined ? [elem('p', null, b.any_preserving === null
        ? t('bcnfOrzoNemTudni') : b.any_preserving ? t('bcnfOrzoVan', b.largest_in_bcnf.map(halmaz).join(', '))
          : t('bcnfOrzoNincs', b.largest_in_bcnf.map(halmaz).join(', '), fuggoseg(b.lost_by_largest[0])))] : [])];
  }

  // Node `n` (from 1) split on its violation `v` (from 1): the nodes before
  // it keep their choices, the ones after start again from the first.
  let bcnfCsomopont = 0;
  function bcnfValasztas(n, v) {
    const b = utolso && utolso.valasz && utolso.valasz.bcnf;
    if (!b || !munkas) return;
    const valasztasok = b.tree.slice(0, n).map((x) => (x.split ? x.split.chosen : 0));
    valasztasok[n - 1] = v;
    bcnfCsomopont = n;
    munkas.postMessage({ bcnf: valasztasok });
  }

  // A tree split again where the page chose (`tag`, the document's
  // member): drawn anew, the choice that asked for it keeps the focus.
  function valasztottMegjelenitese(v, tag, rajzol, tarolo, csomopont) {
    if (!v[tag] || !utolso || !utolso.valasz) return;
    if (v.megjelenites) megjelenitesFelvetele(v.megjelenites);
    utolso.valasz[tag] = v[tag];
    rajzol(utolso.valasz);
    const lista = document.querySelector(`#${tarolo} select[data-csomopont="${csomopont}"]`);
    if (lista) lista.focus();
  }
  function bcnfMegjelenitese(v) {
    valasztottMegjelenitese(v, 'bcnf', tervezes, 'bcnf-tartalom', bcnfCsomopont);
  }

  // A list to choose the violation that splits node `n`, each option's
  // text given; `valaszt(n, k)` asks for the tree with choice k (from 1).
  function valasztoLista(n, cimke, szovegek, valasztott, valaszt) {
    const lista = elem('select', { 'data-csomopont': n, 'aria-label': cimke },
      szovegek.map((sz, k) => elem('option', { value: k + 1, selected: k + 1 === valasztott }, sz)));
    lista.addEventListener('change', () => valaszt(n, Number(lista.value)));
    return elem('label', { class: 'valaszto' }, t('bcnfMasik'), ' ', lista);
  }

  // A closure's steps, each record with where it was written.
  function lezarasLepesei(l) {
    const lepesek = l.steps.map((s) => elem('li', null, t('lezarasLepes', sorNeve(s.line, s.typed), fuggoseg(s.by),
      nev(s.added))));
    return elem('ul', null, lepesek.length ? lepesek : [elem('li', null, t('lezarasNincsLepes'))]);
  }

  function kovetkezikKerese() {
    if (!utolso || !utolso.valasz || !utolso.valasz.components) return;
    if (!munkas) {
      kovetkezikMegjelenitese({});
      return;
    }
    munkas.postMessage({ kovetkezik: new TextEncoder().encode($('kovetkezik-ff').value) });
  }

  function kovetkezikMegjelenitese(v) {
    const tarolo = $('kovetkezik-tartalom');
    if (v.megjelenites) megjelenitesFelvetele(v.megjelenites);
    if (v.nincsNyil) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('kovetkezikNincsNyil')));
      return;
    }
    if (v.nemOszlop !== undefined) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('lezarasHiba', nev(v.nemOszlop))));
      return;
    }
    if (v.csakTankonyvi || v.tulSokNev) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t(v.csakTankonyvi ? 'kovetkezikCsakTankonyvi' : 'kovetkezikTulSok')));
      return;
    }
    if (v.implied_with_mvds) {
      tarolo.replaceChildren(...tobbKovetkezmeny(v.implied_with_mvds));
      return;
    }
    if (!v.implied) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('lezarasNincs')));
      return;
    }
    const k = v.implied;
    const l = k.closure;
    const ff = nevSor(k.left) + ' \u2192 ' + nevSor(k.right);
    const lezart = halmaz(k.left) + '\u207A = ' + halmaz(l.closure);
    tarolo.replaceChildren(lezarasLepesei(l), elem('p', { class: k.implied ? 'igen' : 'nem' }, elem('strong', null, k.implied ? t('kovetkezikIgen', ff, lezart)
        : t('kovetkezikNem', ff, lezart, halmaz(k.missing)))));
  }

  // X ->> Y or X -> Y with the MVDs too: X's basis split by split, then,
  // for an FD, X+ by coalescence.
  function tobbKovetkezmeny(k) {
    const nyil = k.kind === 'mvd' ? ' \u21A0 ' : ' \u2192 ';
    const kerdes = halmaz(k.left) + nyil + halmaz(k.right);
    const lepesek = k.steps.map((l) => elem('li', null, t('bazisLepes',
      halmaz(l.by.left) + (l.from_fd ? ' \u2192 ' : ' \u21A0 ') + halmaz(l.by.right), halmaz(l.block),
      halmaz(l.parts[0]), halmaz(l.parts[1]))));
    const ki = [elem('p', null, t('bazisCim', halmaz(k.left))),
      elem('ul', null, lepesek.length ? lepesek : [elem('li', null, t('bazisNincsLepes'))]),
      elem('p', null, t('bazis'), k.basis.map(halmaz).join(', ') || '\u2205')];
    if (k.kind === 'fd')
      ki.push(elem('ul', null, k.coalescence.map((o) => elem('li', null,
        t('osszevonas', nev(o.name), halmaz(o.by.left) + ' \u2192 ' + halmaz(o.by.right))))),
      elem('p', null, halmaz(k.left) + '\u207A = ' + halmaz(k.closure)));
    ki.push(elem('p', { class: k.implied ? 'igen' : 'nem' }, elem('strong', null, k.implied ? t('tobbKovetkezikIgen', kerdes)
      : t(k.kind === 'mvd' ? 'tobbKovetkezikNemMvd' : 'tobbKovetkezikNemFd', kerdes, halmaz(k.missing)))));
    return ki;
  }

  function fedesekKerese() {
    if (!utolso || !utolso.valasz || !utolso.valasz.components) return;
    if (!munkas) {
      fedesekMegjelenitese({});
      return;
    }
    munkas.postMessage({ fedesek: true });
  }

  function fedesekMegjelenitese(v) {
    const tarolo = $('fedesek-tartalom');
    if (v.megjelenites) megjelenitesFelvetele(v.megjelenites);
    if (!v.all_covers) {
      tarolo.replaceChildren(elem('p', null, v.all_covers === null ? t('nemIsmert') : t('lezarasNincs')));
      return;
    }
    const fs = v.all_covers;
    tarolo.replaceChildren(elem('p', null, t('fedesekCim', fs.covers.length, fs.complete)),
      elem('ol', null, fs.covers.map((c) => elem('li', null, c.length ? c.map(fuggoseg).join('; ') : t('fedesUres')))));
  }

  function egyenertekuKerese() {
    if (!utolso || !utolso.valasz || !utolso.valasz.components) return;
    if (!munkas) {
      egyenertekuMegjelenitese({});
      return;
    }
    munkas.postMessage({ egyenerteku: new TextEncoder().encode($('egyenerteku-g').value) });
  }

  function egyenertekuMegjelenitese(v) {
    const tarolo = $('egyenerteku-tartalom');
    if (v.megjelenites) megjelenitesFelvetele(v.megjelenites);
    if (v.nincsNyil !== undefined) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('egyenertekuNincsNyil', v.nincsNyil)));
      return;
    }
    if (v.nemOszlop !== undefined) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('lezarasHiba', nev(v.nemOszlop))));
      return;
    }
    if (!v.equivalence) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('lezarasNincs')));
      return;
    }
    const eq = v.equivalence;
    if (eq.equivalent === null) {
      tarolo.replaceChildren(elem('p', null, t('nemIsmert')));
      return;
    }
    const g = '{' + eq.g.map(fuggoseg).join('; ') + '}';
    const sorok = [
      ...(eq.not_implied_by_f.length ? eq.not_implied_by_f.map((h) => t('egyenertekuFNem', fuggoseg(h),
        halmaz(h.left), halmaz(h.closure), nev(h.right))) : [t('egyenertekuFIgen')]),
      ...(eq.not_implied_by_g.length ? eq.not_implied_by_g.map((h) => t('egyenertekuGNem', sorNeve(h.line, h.typed),
        fuggoseg(h), halmaz(h.left), halmaz(h.closure), nev(h.right))) : [t('egyenertekuGIgen')]),
    ];
    tarolo.replaceChildren(elem('p', null, t('egyenertekuG', g)), lista(sorok),
      elem('p', { class: eq.equivalent ? 'igen' : 'nem' }, elem('strong', null, t('egyenertekuItelet', eq.equivalent))));
  }

  function lezarasKerese() {
    if (!utolso || !utolso.valasz.components) return;
    if (!munkas) {
      lezarasMegjelenitese({});
      return;
    }
    // The core reads the names in the input's own encoding.
    munkas.postMessage({ lezaras: new TextEncoder().encode($('lezaras-nevek').value) });
  }

  function lezarasMegjelenitese(v) {
    const tarolo = $('lezaras-tartalom');
    if (v.megjelenites) megjelenitesFelvetele(v.megjelenites);
    if (v.nemOszlop !== undefined) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('lezarasHiba', nev(v.nemOszlop))));
      return;
    }
    if (!v.closure) {
      tarolo.replaceChildren(elem('p', { class: 'figyelem' }, t('lezarasNincs')));
      return;
    }
    const l = v.closure;
    tarolo.replaceChildren(lezarasLepesei(l), elem('p', null, elem('strong', null, halmaz(l.of) + '\u207A = ' +
      halmaz(l.closure))));
  }

  // ---- A new exercise, and links -------------------------------------------

  // An exercise made to order by the core, from the seed given or a random
  // one, put in the box and checked.
  function ujFeladat() {
    let mag = $('gy-mag').value.trim();
    if (mag === '') {
      const v = new Uint32Array(1);
      crypto.getRandomValues(v);
      mag = v[0];
    } else {
      mag = Number(mag) >>> 0;
    }
    const nelkul = $('gy-nelkul').checked;
    munkas = munkas || ujMunkas();
    $('gy-allapot').textContent = '';
    munkas.postMessage({
      gyartas: {
        mag, nevDb: Number($('gy-nevek').value) || 0, szavak: $('gy-szavak').checked,
        vesztesegmentes: nelkul ? -1 : Number($('gy-vesztesegmentes').value),
        megorzo: nelkul ? -1 : Number($('gy-megorzo').value), forma: Number($('gy-forma').value),
        felbontasNelkul: nelkul, tobberteku: $('gy-mvd').checked,
      },
    });
  }

  function gyartasMegjelenitese(v) {
    const allapot = $('gy-allapot');
    allapot.classList.toggle('figyelem', !v.feladat);
    if (!v.feladat) {
      allapot.textContent = v.akadaly ? t('gyAkadaly', v.akadaly, (mi) => t('gyTulajdonsag')[mi] || mi)
        : t('allapotHiba', '');
      return;
    }
    $('szoveg').value = new TextDecoder().decode(bajtokbol(v.feladat));
    modBeallitasa('tankonyv');
    allapot.textContent = t('gyKesz', v.parancs);
    szovegEllenorzese(0);
  }

  function nelkulValtas() {
    const nelkul = $('gy-nelkul').checked;
    $('gy-vesztesegmentes').disabled = nelkul;
    $('gy-megorzo').disabled = nelkul;
  }

  // The box's exercise and the settings as a link whose fragment carries
  // them: the core writes it, the clipboard takes it, and where it may not,
  // the field shows it to copy by hand.
  function linkMasolasa() {
    munkas = munkas || ujMunkas();
    munkas.postMessage({
      hivatkozas: new TextEncoder().encode($('szoveg').value),
      beallitasok: { fajl: mod === 'fajl', nyelv, kovetes: csakTankonyvi ? 'textbook' : 'both',
        valaszok: valaszMod ? 'first' : 'shown' },
    });
  }

  function hivatkozasMegjelenitese(v) {
    const mezo = $('link-mezo');
    if (!v.toredek) {
      mezo.hidden = true;
      $('link-allapot').textContent = t('linkTulHosszu');
      return;
    }
    const link = location.href.replace(/#.*$/, '') + v.toredek;
    mezo.value = link;
    mezo.hidden = false;
    const kezzel = () => {
      $('link-allapot').textContent = t('linkMezo');
      mezo.focus();
      mezo.select();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(() => { $('link-allapot').textContent = t('linkMasolva'); }, kezzel);
    } else {
      kezzel();
    }
  }

  // A link opened: its exercise in the box, its settings taken, checked.
  function hivatkozasBetoltese() {
    if (!/(^#|&)exercise=/.test(location.hash)) return;
    munkas = munkas || ujMunkas();
    munkas.postMessage({ hivatkozasbol: new TextEncoder().encode(location.hash) });
  }

  function hivatkozasbolMegjelenitese(v) {
    if (v.feladat === undefined) return;
    if (v.nyelv) nyelv = v.nyelv;
    if (v.kovetes) {
      csakTankonyvi = v.kovetes === 'textbook';
      $('csak-tankonyvi').checked = csakTankonyvi;
    }
    if (v.valaszok && !valaszModRogzitett) {
      valaszMod = v.valaszok === 'first';
      $('valaszmod').checked = valaszMod;
    }
    $('szoveg').value = new TextDecoder().decode(bajtokbol(v.feladat));
    modBeallitasa(v.fajl ? 'fajl' : 'tankonyv');
    szovegekBeallitasa();
    szovegEllenorzese(0);
  }

  // ---- Language ----------------------------------------------------------

  function szovegekBeallitasa() {
    document.documentElement.lang = nyelv;
    for (const e of document.querySelectorAll('[data-szoveg]')) e.textContent = t(e.dataset.szoveg);
    $('nyelv').textContent = t('nyelvGomb');
    modBeallitasa(mod);
    $('nyelv').lang = nyelv === 'hu' ? 'en' : 'hu';
    if (futas) frissitAllapot();
    megjelenit();
  }

  // ---- Start -------------------------------------------------------------

  PELDAK.forEach((p, i) => $('peldak').append(elem('option', { value: i }, p.nev)));
  $('nyelv').addEventListener('click', () => {
    nyelv = nyelv === 'hu' ? 'en' : 'hu';
    megjegyez('ljcheck-nyelv', nyelv);
    szovegekBeallitasa();
  });
  $('ellenoriz').addEventListener('click', () => szovegEllenorzese(0));
  $('olvasat-valtas').addEventListener('click', (e) => {
    modBeallitasa('tankonyv');
    szovegEllenorzese(Number(e.target.dataset.olvasat));
  });
  // A click on the mode already shown is a choice too.
  for (const r of document.querySelectorAll('input[name="mod"]')) {
    r.addEventListener('click', () => {
      modValasztott = true;
      modBeallitasa(r.value);
    });
  }
  $('szoveg').addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      szovegEllenorzese(0);
    }
  });
  $('csak-tankonyvi').checked = csakTankonyvi;
  $('csak-tankonyvi').addEventListener('change', (e) => {
    csakTankonyvi = e.target.checked;
    megjegyez('ljcheck-kovetes', csakTankonyvi ? 'tankonyvi' : 'mindketto');
    sajatMutatva = false;
    megjelenit();
  });
  $('valaszmod').checked = valaszMod;
  $('valaszmod').disabled = valaszModRogzitett;
  $('valaszmod').addEventListener('change', (e) => {
    valaszMod = e.target.checked;
    megjegyez('ljcheck-valaszmod', valaszMod ? 'igen' : 'nem');
    megjelenit();
  });
  $('valasz-gomb').addEventListener('click', valaszokKuldese);
  $('valasz-szoveg').addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      e.stopPropagation();
      valaszokKuldese();
    }
  });
  $('megoldas-gomb').addEventListener('click', () => {
    megoldasNyitva.add(utolso);
    megjelenit();
    $('itelet-doboz').scrollIntoView({ block: 'start' });
  });
  $('sajat-gomb').addEventListener('click', () => {
    sajatMutatva = true;
    megjelenit();
    $('kovetes').scrollIntoView({ block: 'start' });
  });
  $('fajl').addEventListener('change', (e) => {
    fajlEllenorzese(e.target.files[0]);
    e.target.value = '';
  });
  $('peldaBetoltes').addEventListener('click', peldaBetoltese);
  $('lezaras-gomb').addEventListener('click', lezarasKerese);
  $('kovetkezik-gomb').addEventListener('click', kovetkezikKerese);
  $('egyenerteku-gomb').addEventListener('click', egyenertekuKerese);
  $('fedesek-gomb').addEventListener('click', fedesekKerese);
  $('egyenerteku-g').addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      e.stopPropagation();
      egyenertekuKerese();
    }
  });
  $('kovetkezik-ff').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') kovetkezikKerese();
  });
  $('lezaras-nevek').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') lezarasKerese();
  });
  $('megszakitas').addEventListener('click', () => megszakit(true));
  $('kodolas').addEventListener('change', (e) => {
    kodolas = e.target.value;
    megjelenit();
  });
  const ejto = $('ejto');
  ejto.addEventListener('dragover', (e) => {
    e.preventDefault();
    ejto.classList.add('folott');
  });
  ejto.addEventListener('dragleave', () => ejto.classList.remove('folott'));
  ejto.addEventListener('drop', (e) => {
    e.preventDefault();
    ejto.classList.remove('folott');
    fajlEllenorzese(e.dataTransfer.files[0]);
  });
  $('gy-gomb').addEventListener('click', ujFeladat);
  $('gy-nelkul').addEventListener('change', nelkulValtas);
  $('link-gomb').addEventListener('click', linkMasolasa);
  window.addEventListener('hashchange', hivatkozasBetoltese);
  szovegekBeallitasa();
  // The checker loads while the user reads the page.
  munkas = ujMunkas();
  hivatkozasBetoltese();
})();
