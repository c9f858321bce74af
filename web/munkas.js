// The page's worker: runs the checker on one input at a time, so that the
// page keeps answering while a large file is checked. The page cancels a
// run by ending the worker.
/* global ljcheckMag */
const magBetoltes = ljcheckMag();

self.onmessage = (e) => {
  magBetoltes.then((mag) => {
    const bajtok = e.data.bajtok;
    self.postMessage({ fazis: 'ellenorzes' });
    const hely = mag._ljcheck_bemenet(bajtok.length);
    if (!hely && bajtok.length > 0) {
      self.postMessage({ valasz: { elfogyott: true }, kimenet: new Uint8Array(0) });
      return;
    }
    mag.HEAPU8.set(bajtok, hely);
    const valasz = JSON.parse(mag.UTF8ToString(mag._ljcheck_futtatas(1)));
    const kezdet = mag._ljcheck_kimenet();
    const kimenet = mag.HEAPU8.slice(kezdet, kezdet + mag._ljcheck_kimenet_meret());
    self.postMessage({ valasz, kimenet }, [kimenet.buffer]);
  });
};
