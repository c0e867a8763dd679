// The SHA-256 of a replay page's data, in a form that the last bits of a
// float do not change (every number, also those of the base64 vertex lists,
// to six significant digits): whether a picture of the page is still current.
//   node data-hash.js PAGE.html
'use strict';
const crypto = require('crypto');
const fs = require('fs');

const page = fs.readFileSync(process.argv[2], 'utf8');
const open = '<script id="hw-data" type="application/json">';
const at = page.indexOf(open);
const end = page.indexOf('</script>', at);
if (at < 0 || end < 0) {
  console.error(`${process.argv[2]}: no replay data`);
  process.exit(1);
}
const round = (x) => Number(x.toPrecision(6));
const floatKeys = new Set(['pos', 'v']);  // base64 Float32Arrays; "idx" holds whole numbers
function canonical(value, key) {
  if (typeof value === 'number') return round(value);
  if (typeof value === 'string' && floatKeys.has(key)) {
    const bytes = Buffer.from(value, 'base64');
    const floats = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
    return Array.from(floats, round);
  }
  if (Array.isArray(value)) return value.map((v) => canonical(v));
  if (value && typeof value === 'object') {
    const out = {};
    for (const k of Object.keys(value)) out[k] = canonical(value[k], k);
    return out;
  }
  return value;
}
const data = canonical(JSON.parse(page.slice(at + open.length, end)));
process.stdout.write(crypto.createHash('sha256').update(JSON.stringify(data)).digest('hex') + '\n');
