// The page's worker: runs the checker on one input at a time, so that the
// page keeps answering while a large file is checked. The page cancels a
// run by ending the worker.
/* global ljcheckMag, magHivasa */
const magBetoltes = ljcheckMag().then(magHivasa);

self.onmessage = (e) => {
  magBetoltes.then((hivas) => {
    if (e.data.lezaras) {
      self.postMessage({ lezarasValasz: hivas.lezaras(e.data.lezaras) });
      return;
    }
    const bajtok = e.data.bajtok;
    self.postMessage({ fazis: 'ellenorzes' });
    const hely = hivas.hely(bajtok.length);
    if (!hely) {
      self.postMessage({ valasz: { elfogyott: true }, kimenet: [] });
      return;
    }
    hely.set(bajtok);
    // A homework becomes the exercise file first; with errors, nothing is
    // checked.
    const importalt = e.data.hazi ? hivas.importalas(e.data.olvasat) : null;
    if (importalt && importalt.hibak.length) {
      self.postMessage({ importalt, valasz: null, kimenet: [] });
      return;
    }
    // The output file's blocks, copied as the checker writes them.
    const kimenet = [];
    const valasz = hivas.futtat(true, (darab) => kimenet.push(darab.slice()));
    self.postMessage({ importalt, valasz, kimenet }, kimenet.map((d) => d.buffer));
  });
};
