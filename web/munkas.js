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

// The questions asked of the exercise the core holds, each answered as
// its name and "Valasz".
const kerdesek = {
  lezaras: (hivas, d) => hivas.lezaras(d.lezaras),
  kovetkezik: (hivas, d) => hivas.kovetkezik(d.kovetkezik),
  fedesek: (hivas) => hivas.fedesek(),
  egyenerteku: (hivas, d) => hivas.egyenerteku(d.egyenerteku),
  ertekeles: (hivas, d) => hivas.ertekeles(d.ertekeles),
  gyartas: (hivas, d) => hivas.gyartas(d.gyartas),
  hivatkozas: (hivas, d) => hivas.hivatkozas(d.hivatkozas, d.beallitasok),
  hivatkozasbol: (hivas, d) => hivas.hivatkozasbol(d.hivatkozasbol),
  bcnf: (hivas, d) => hivas.bcnf(d.bcnf),
  negyedik: (hivas, d) => hivas.negyedik(d.negyedik),
};

function kerdesre(hivas, e) {
  const kerdes = Object.keys(kerdesek).find((k) => e.data[k]);
  if (kerdes) {
    self.postMessage({ [kerdes + 'Valasz']: kerdesek[kerdes](hivas, e.data) });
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
