// The page's worker: runs the checker on one input at a time, so that the
// page keeps answering while a large file is checked. The page cancels a
// run by ending the worker.
/* global ljcheckMag */
const magBetoltes = ljcheckMag();

self.onmessage = (e) => {
  magBetoltes.then((mag) => {
    const bajtok = e.data.bajtok;
    self.postMessage({ fazis: 'ellenorzes' });
    const hely = mag._ljcheck_bemenet(bajtok.length) >>> 0;
    if (!hely && bajtok.length > 0) {
      self.postMessage({ valasz: { elfogyott: true }, kimenet: [] });
      return;
    }
    mag.HEAPU8.set(bajtok, hely);
    // The output file's blocks, copied as the checker writes them.
    const kimenet = [];
    mag.kimenet = (darab) => kimenet.push(darab.slice());
    const valasz = JSON.parse(mag.UTF8ToString(mag._ljcheck_futtatas(1)));
    self.postMessage({ valasz, kimenet }, kimenet.map((d) => d.buffer));
  });
};
