'use strict';
// The page as one file: the folder's styles and scripts (the checker
// inside the worker's script, the examples as bytes) written into
// index.html, each allowed by its hash in the page's Content-Security-Policy
// in place of 'self'. It works opened from disk, sent by e-mail or uploaded
// to a learning platform, and asks for nothing.
// Usage: node web/egyfajl.js PAGE_FOLDER OUT_FILE
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [mappa, ki] = process.argv.slice(2);
if (!mappa || !ki) {
  console.error('usage: node web/egyfajl.js PAGE_FOLDER OUT_FILE');
  process.exit(2);
}

const hash = (s) => `'sha256-${crypto.createHash('sha256').update(s, 'utf8').digest('base64')}'`;
const stilusok = [];
const szkriptek = [];

// An inlined style or script would end at "</style" or "</script", and
// "<!--" changes how a script is read: such a file cannot be inlined as is.
function tartalom(nev) {
  const s = fs.readFileSync(path.join(mappa, nev), 'utf8');
  if (/<\/(script|style)|<!--/i.test(s)) throw new Error(`${nev} holds </script, </style or <!--`);
  return s;
}

function cserel(html, minta, ujra) {
  let db = 0;
  const kesz = html.replace(minta, (...m) => {
    ++db;
    return ujra(...m);
  });
  if (db === 0) throw new Error(`index.html has no ${minta}`);
  return kesz;
}

let html = fs.readFileSync(path.join(mappa, 'index.html'), 'utf8');
html = cserel(html, /<link rel="stylesheet" href="([^"]+)">/g, (_, nev) => {
  const s = tartalom(nev);
  stilusok.push(hash(s));
  return `<style>${s}</style>`;
});
html = cserel(html, /<script src="([^"]+)"><\/script>/g, (_, nev) => {
  const s = tartalom(nev);
  szkriptek.push(hash(s));
  return `<script>${s}</script>`;
});
html = cserel(html, /script-src 'self'/, () => `script-src ${szkriptek.join(' ')}`);
html = cserel(html, /style-src 'self'/, () => `style-src ${stilusok.join(' ')}`);
fs.writeFileSync(ki, html);
