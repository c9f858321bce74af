// The page's worker: runs the checker on one input at a time, so that the
// page keeps answering while a large file is checked. The page cancels a
// run by ending the worker.
/* global ljcheckMag, magHivasa */
const magBetoltes = ljcheckMag().then(magHivasa);

// Checks the input in place; the output file's blocks copied as the
// checker writes them.
function ellenorzes(hivas) {
  const kimenet = [];
  const valasz = hivas.futtat(true, (darab) => kimenet.push(darab.slice()));
  return { valasz, kimenet };
}

// Whatever fails in a run (the core aborting, a limit of the browser) is
// said to the page, which would otherwise wait for an answer for ever.
self.onmessage = (e) => {
  magBetoltes.then((hivas) => kerdesre(hivas, e)).catch((hiba) => {
    self.postMessage({ hiba: String((hiba && hiba.message) || hiba) });
  });
};

function kerdesre(hivas, e) {
  if (e.data.lezaras) {
    self.postMessage({ lezarasValasz: hivas.lezaras(e.data.lezaras) });
    return;
  }
  if (e.data.kovetkezik) {
    self.postMessage({ kovetkezikValasz: hivas.kovetkezik(e.data.kovetkezik) });
    return;
  }
  if (e.data.fedesek) {
    self.postMessage({ fedesekValasz: hivas.fedesek() });
    return;
  }
  if (e.data.egyenerteku) {
    self.postMessage({ egyenertekuValasz: hivas.egyenerteku(e.data.egyenerteku) });
    return;
  }
  if (e.data.ertekeles) {
    self.postMessage({ ertekelesValasz: hivas.ertekeles(e.data.ertekeles) });
    return;
  }
  if (e.data.gyartas) {
    self.postMessage({ gyartasValasz: hivas.gyartas(e.data.gyartas) });
    return;
  }
  if (e.data.hivatkozas) {
    self.postMessage({ hivatkozasValasz: hivas.hivatkozas(e.data.hivatkozas, e.data.beallitasok) });
    return;
  }
  if (e.data.hivatkozasbol) {
    self.postMessage({ hivatkozasbolValasz: hivas.hivatkozasbol(e.data.hivatkozasbol) });
    return;
  }
  if (e.data.bcnf) {
    self.postMessage({ bcnfValasz: hivas.bcnf(e.data.bcnf) });
    return;
  }
  // Another exercise of the sheet shown: the core keeps it checked, so
  // that closures are asked of it.
  if (e.data.feladat !== undefined) {
    if (hivas.feladat(e.data.feladat)) ellenorzes(hivas);
    return;
  }
  const bajtok = e.data.bajtok;
  self.postMessage({ fazis: 'ellenorzes' });
  const hely = hivas.hely(bajtok.length);
  if (!hely) {
    self.postMessage({ lap: [{ importalt: null, valasz: { elfogyott: true }, kimenet: [] }], hazi: false });
    return;
  }
  hely.set(bajtok);
  // A file chosen with no reading asked for: its look decides.
  const hazi = e.data.felismer ? hivas.tankonyvi() : e.data.hazi;
  if (!hazi) {
    const { valasz, kimenet } = ellenorzes(hivas);
    self.postMessage({ lap: [{ importalt: null, valasz, kimenet }], hazi }, kimenet.map((d) => d.buffer));
    return;
  }
  // A homework sheet: each exercise becomes its exercise file and is
  // checked; one with errors is not.
  const lap = hivas.importalas(e.data.olvasat).map((importalt, k) => {
    if (importalt.hibak.length || !hivas.feladat(k)) return { importalt, valasz: null, kimenet: [] };
    return { importalt, ...ellenorzes(hivas) };
  });
  const elso = lap.findIndex((f) => f.valasz);
  if (elso >= 0 && elso !== lap.length - 1 && hivas.feladat(elso)) ellenorzes(hivas);
  self.postMessage({ lap, hazi }, lap.flatMap((f) => f.kimenet.map((d) => d.buffer)));
}
