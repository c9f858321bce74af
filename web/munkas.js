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
    // The output file's blocks, copied as the checker writes them.
    const kimenet = [];
    const valasz = hivas.futtat(true, (darab) => kimenet.push(darab.slice()));
    self.postMessage({ valasz, kimenet }, kimenet.map((d) => d.buffer));
  });
};
