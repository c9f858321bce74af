'use strict';
// Runs the page's WebAssembly core under Node as ljcheck runs: reads INPUT,
// checks it (with the explanation the page shows, or without it given
// --plain), writes the output file. For timing beside the native build.
// Usage: node bench/web-core.js CORE_JS INPUT OUTPUT [--plain]
const fs = require('node:fs');
const path = require('node:path');
const { magHivasa } = require(path.join(__dirname, '../web/mag.js'));
const [core, bemenet, kimenet, mod] = process.argv.slice(2);
require(path.resolve(core))().then((mag) => {
  const hivas = magHivasa(mag);
  // Read straight into the core's memory, as ljcheck reads into its own.
  const fd = fs.openSync(bemenet, 'r');
  const meret = fs.fstatSync(fd).size;
  const hely = hivas.hely(meret);
  for (let kesz = 0; kesz < meret; ) kesz += fs.readSync(fd, hely, kesz, meret - kesz, null);
  fs.closeSync(fd);
  const ki = fs.openSync(kimenet, 'w');
  hivas.futtat(mod !== '--plain', (darab) => {
    for (let kesz = 0; kesz < darab.length; ) kesz += fs.writeSync(ki, darab, kesz);
  });
  fs.closeSync(ki);
});
