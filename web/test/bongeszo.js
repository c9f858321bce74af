'use strict';
// Debian's Chromium, headless, for the page's tests: one browser for a test
// file, a fresh page for each test, and what a person does on the page
// (choose a file, wait for the answer, download the output file).
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// Starts the browser before the file's tests and closes it after them.
// Returns a folder for the tests' files and `ujOldal`, which opens `url`.
function bongeszoTesztekhez(test, url) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'ljcheck-page-'));
  let bongeszo;
  test.before(async () => {
    bongeszo = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    });
  });
  test.after(async () => {
    await bongeszo.close();
    fs.rmSync(mappa, { recursive: true, force: true });
  });

  // A fresh page that keeps its downloads in a folder of its own and fails
  // the test on any script error. `elotte(p)` runs before the page opens.
  async function ujOldal(t, hova = url, elotte = async () => {}) {
    // A context of its own, so that what one test leaves in the page's
    // storage (the language) never reaches another.
    const kornyezet = await bongeszo.createBrowserContext();
    const p = await kornyezet.newPage();
    // Every wait is for a state of the page, never for a time: a busy
    // machine makes the page slower, not wrong. The test runner's own
    // time limit (the Makefile's) ends a page that never gets there.
    p.setDefaultTimeout(0);
    const hibak = [];
    p.on('pageerror', (e) => hibak.push(e.message));
    p.on('console', (m) => m.type() === 'error' && hibak.push(m.text()));
    t.after(async () => {
      await kornyezet.close();
      assert.deepStrictEqual(hibak, [], 'errors on the page');
    });
    const letoltesek = fs.mkdtempSync(path.join(mappa, 'dl-'));
    const cdp = await p.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: letoltesek, browserContextId: kornyezet.id,
    });
    await p.setViewport({ width: 1280, height: 900 });
    await elotte(p);
    await p.goto(hova);
    return { p, letoltesek };
  }

  return { mappa, ujOldal };
}

// Waits until the page shows a result and is no longer working, and returns
// the verdict's text.
async function eredmeny(p) {
  await p.waitForFunction(() => !document.querySelector('#eredmeny').hidden &&
    document.querySelector('#allapot-resz').hidden);
  return p.$eval('#itelet', (e) => e.textContent);
}

// Chooses `fajl` through the file picker and waits until the page has
// checked it.
async function feltoltes(p, fajl) {
  // The same file checked twice may well say the same of itself, time
  // included: wait for a new saying, not for another one.
  await p.$eval('#bemenet-adat', (e) => { e.textContent = ''; });
  const input = await p.$('#fajl');
  await input.uploadFile(fajl);
  await p.waitForFunction(() => document.querySelector('#bemenet-adat').textContent !== '' &&
    document.querySelector('#allapot-resz').hidden);
}

// Clicks the download link and returns the file's bytes once it is there.
async function letoltes(p, letoltesek) {
  const nev = await p.$eval('#letoltes', (e) => e.download);
  const fajl = path.join(letoltesek, nev);
  fs.rmSync(fajl, { force: true });
  await p.click('#letoltes');
  // Chromium may reserve the name with an empty file, writes to a
  // temporary .crdownload name and renames it when done. An output file is
  // never empty: it ends with the verdict.
  const kesz = () => fs.existsSync(fajl) && fs.statSync(fajl).size > 0 &&
    !fs.readdirSync(letoltesek).some((f) => f.endsWith('.crdownload'));
  for (let i = 0; i < 600 && !kesz(); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.ok(kesz(), `no download ${nev}`);
  return fs.readFileSync(fajl);
}

module.exports = { bongeszoTesztekhez, eredmeny, feltoltes, letoltes };
