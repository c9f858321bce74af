'use strict';
// The one way to call the checker's WebAssembly module `mag`: the page's
// worker, the page's tests and the bench all go through it.
function magHivasa(mag) {
  // Calls `fv` with bytes copied into the module's memory, and reads its
  // JSON answer.
  function bajtokkal(fv, bajtok) {
    const cim = mag._malloc(bajtok.length + 1) >>> 0;
    if (!cim) return { elfogyott: true };
    try {
      mag.HEAPU8.set(bajtok, cim);
      return JSON.parse(mag.UTF8ToString(fv(cim, bajtok.length)));
    } finally {
      mag._free(cim);
    }
  }
  return {
    // Room for an input of `meret` bytes in the module's memory, to be
    // filled at once; null when there is no memory for it.
    hely(meret) {
      const cim = mag._ljcheck_bemenet(meret) >>> 0;
      if (!cim && meret > 0) return null;
      return mag.HEAPU8.subarray(cim, cim + meret);
    },
    // Checks the input put in place, with the document or without it.
    // `darab` gets each block of the output file, a view to copy at once.
    futtat(magyarazattal, darab) {
      mag.kimenet = darab;
      return JSON.parse(mag.UTF8ToString(mag._ljcheck_futtatas(magyarazattal ? 1 : 0)));
    },
    // Whether the input put in place reads as textbook notation.
    tankonyvi() {
      return mag._ljcheck_tankonyvi() === 1;
    },
    // Reads the input put in place as a homework sheet in textbook notation
    // (0 as each exercise suggests, 1 letters, 2 names): its exercises.
    importalas(olvasat) {
      return JSON.parse(mag.UTF8ToString(mag._ljcheck_importalas(olvasat))).feladatok;
    },
    // Puts the exercise file of the sheet's exercise `k` in place; false
    // when it has none.
    feladat(k) {
      return mag._ljcheck_feladat(k) === 1;
    },
    // The last checked input's BCNF decomposition with a violation chosen
    // at each node (from 1, node by node; 0 the first).
    bcnf(valasztasok) {
      return bajtokkal(mag._ljcheck_bcnf, new TextEncoder().encode(valasztasok.join(',')));
    },
    // Its 4NF decomposition, chosen likewise.
    negyedik(valasztasok) {
      return bajtokkal(mag._ljcheck_negyedik, new TextEncoder().encode(valasztasok.join(',')));
    },
    // Whether the last checked input's dependencies imply X -> Y (bytes).
    kovetkezik(bajtok) {
      return bajtokkal(mag._ljcheck_kovetkezik, bajtok);
    },
    // Every minimal cover of the last checked input's dependencies that the
    // cover's choices reach.
    fedesek() {
      return JSON.parse(mag.UTF8ToString(mag._ljcheck_fedesek()));
    },
    // Whether the last checked input's dependencies are equivalent to G
    // (bytes: dependencies separated by ; or line ends).
    egyenerteku(bajtok) {
      return bajtokkal(mag._ljcheck_egyenerteku, bajtok);
    },
    // An answer sheet (bytes) marked against the last checked input.
    ertekeles(bajtok) {
      return bajtokkal(mag._ljcheck_ertekeles, bajtok);
    },
    // An exercise made to order (each property -1 either, 0 no, 1 yes;
    // `forma` 0, 2, 3 or 4; with MVDs or not), as ljcheck-exercises makes
    // it from the seed.
    gyartas(r) {
      return JSON.parse(mag.UTF8ToString(mag._ljcheck_gyartas(r.mag >>> 0, r.nevDb, r.szavak ? 1 : 0,
        r.vesztesegmentes, r.megorzo, r.forma, r.felbontasNelkul ? 1 : 0, r.tobberteku ? 1 : 0)));
    },
    // The link fragment for an exercise (bytes of UTF-8) and the settings
    // (each '' to leave it out).
    hivatkozas(bajtok, b) {
      const beallitas = (s) => {
        const n = mag.lengthBytesUTF8(s) + 1;
        const cim = mag._malloc(n) >>> 0;
        mag.stringToUTF8(s, cim, n);
        return cim;
      };
      const cimek = [b.nyelv, b.kovetes, b.valaszok].map(beallitas);
      try {
        return bajtokkal((cim, n) => mag._ljcheck_hivatkozas(cim, n, b.fajl ? 1 : 0, ...cimek), bajtok);
      } finally {
        cimek.forEach((c) => mag._free(c));
      }
    },
    // A link's fragment read: the exercise and the settings it carries.
    hivatkozasbol(bajtok) {
      return bajtokkal(mag._ljcheck_hivatkozasbol, bajtok);
    },
    // The closure of names (bytes, between commas) under the last checked
    // input's dependencies.
    lezaras(bajtok) {
      return bajtokkal(mag._ljcheck_lezaras, bajtok);
    },
  };
}
if (typeof module !== 'undefined') module.exports = { magHivasa };
