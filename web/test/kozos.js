'use strict';
// What the page's tests share: where the builds are, the core under Node,
// and the native ljcheck's output for a file.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { magHivasa } = require('../mag.js');

const gyoker = path.resolve(__dirname, '../..');
const nativBuild = path.resolve(gyoker, process.env.LJCHECK_BUILD || 'build');
const webBuild = path.resolve(gyoker, process.env.LJCHECK_WEB_BUILD || 'build-web');

let mag = null;
async function magBetoltese() {
  mag = mag || (await require(path.join(webBuild, 'ljcheck-core.js'))());
  return mag;
}

// Runs the core on `bajtok` as the page's worker does.
function magFuttatasa(m, bajtok) {
  const hivas = magHivasa(m);
  hivas.hely(bajtok.length).set(bajtok);
  const darabok = [];
  const valasz = hivas.futtat(true, (darab) => darabok.push(Buffer.from(darab)));
  return { valasz, kimenet: Buffer.concat(darabok) };
}

// The output file that build/ljcheck writes for `fajl`.
function nativKimenet(fajl) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'ljcheck-native-'));
  try {
    const ki = path.join(mappa, 'out');
    execFileSync(path.join(nativBuild, 'ljcheck'), [fajl, ki]);
    return fs.readFileSync(ki);
  } finally {
    fs.rmSync(mappa, { recursive: true, force: true });
  }
}

module.exports = { magHivasa, gyoker, nativBuild, webBuild, magBetoltese, magFuttatasa, nativKimenet };
