// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The cheat sheet's data as the page reads it (docs/atlas.md). The folder page fetches the build's
// atlas.bin; the one-file page carries a compact form of it, made when the page is built
// (web/vite.config.ts): the same header and the plane of openings, one byte a case (bits 0-2 the
// best openings, bits 3-5 the sheet's shade of the margin plus one, 0 for no margin), which gzip
// makes a few kB.

export const SCORES = 40;
export const NO_MARGIN = 65535;
const VERSION = 2;

export interface Atlas {
  groups: Array<{ reyes: number; ases: number; hands: number }>;
  hands: number[][]; // in the sheet order, lowest value first
  best: Uint8Array; // by case: bit 0 Mayor, bit 1 Esperar, bit 2 Pequeña
  shade: Int8Array; // by case: 0 to 3, or -1 where there is no margin
  margin: Uint16Array | null; // by case, in hundredths of a point (the folder page only)
}

interface Header {
  groups: Atlas['groups'];
  hands: number[][];
  cases: number;
  end: number; // where the header ends
}

function readHeader(bytes: Uint8Array): Header | null {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const magic = String.fromCharCode(...bytes.subarray(0, 8));
  if (
    bytes.byteLength < 13 ||
    magic !== 'MUS39ATL' ||
    view.getUint8(8) !== VERSION ||
    view.getUint8(9) !== SCORES
  ) {
    return null;
  }
  const handCount = view.getUint16(10, true);
  const groupCount = view.getUint8(12);
  let at = 13;
  if (bytes.byteLength < at + 4 * groupCount + 4 * handCount) return null;
  const groups = [];
  for (let g = 0; g < groupCount; ++g, at += 4) {
    groups.push({
      reyes: view.getUint8(at),
      ases: view.getUint8(at + 1),
      hands: view.getUint16(at + 2, true),
    });
  }
  const hands = [];
  for (let h = 0; h < handCount; ++h, at += 4) hands.push([...bytes.subarray(at, at + 4)]);
  return { groups, hands, cases: 4 * handCount * SCORES, end: at };
}

// The plane of openings: each case's best openings and shade.
function openings(cells: Uint8Array): Pick<Atlas, 'best' | 'shade'> {
  return { best: cells.map((c) => c & 7), shade: Int8Array.from(cells, (c) => (c >> 3) - 1) };
}

// atlas.bin as the build writes it; null for a file of another layout.
export function readAtlas(bytes: Uint8Array): Atlas | null {
  const header = readHeader(bytes);
  if (!header) return null;
  const { cases, end } = header;
  const marginAt = (end + cases + 1) & ~1;
  if (marginAt + 2 * cases > bytes.byteLength) return null;
  const cells = bytes.subarray(end, end + cases);
  const margin = new Uint16Array(bytes.slice(marginAt, marginAt + 2 * cases).buffer);
  return { groups: header.groups, hands: header.hands, ...openings(cells), margin };
}

// The one-file page's compact form of atlas.bin.
export function compactAtlas(bytes: Uint8Array): Uint8Array {
  const atlas = readAtlas(bytes);
  const header = readHeader(bytes);
  if (!atlas || !header) throw new Error('atlas.bin: not the layout docs/atlas.md describes');
  return bytes.slice(0, header.end + header.cases);
}

export function readCompactAtlas(bytes: Uint8Array): Atlas | null {
  const header = readHeader(bytes);
  if (!header || bytes.byteLength < header.end + header.cases) return null;
  const cells = bytes.subarray(header.end, header.end + header.cases);
  return { groups: header.groups, hands: header.hands, ...openings(cells), margin: null };
}
