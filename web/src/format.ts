// Numbers as a Spanish reader writes them. JavaScript's own number-to-text is the shortest form
// that reads back to the same double, as the command's JSON is.

const percentFormat = new Intl.NumberFormat('es-ES', {
  minimumFractionDigits: 1,
  maximumFractionDigits: 1,
});

// 0.9803 -> "98,0 %". A share that one decimal would round to 0 or to 100 but is neither says so,
// so that a bet is never shown as sure, or a holding as impossible, when it is not.
export function percent(share: number): string {
  if (share > 0 && share < 0.0005) return 'menos de 0,1 %';
  if (share < 1 && share >= 0.9995) return 'más de 99,9 %';
  return `${percentFormat.format(share * 100)} %`;
}

// The double as it is, with a decimal comma: 0.980301982531126 -> "0,980301982531126".
export function exact(value: number): string {
  return String(value).replace('.', ',');
}

// Percentage points with one decimal: 25.7312 -> "25,7 puntos".
export function decimalPoints(points: number): string {
  return `${percentFormat.format(points)} puntos`;
}

// Who holds pares (or juego) in a situation 0 to 3, NONO to SISI.
export function holders(situation: number, what: string): string {
  return [
    `ningún rival tiene ${what}`,
    `el primer rival no tiene ${what}, el segundo sí`,
    `el primer rival tiene ${what}, el segundo no`,
    `los dos rivales tienen ${what}`,
  ][situation];
}

// A margin in percentage points: 0.2575 -> "+25,7 puntos"; a figure below 0,1 but not 0 says so.
export function points(margin: number): string {
  const p = margin * 100;
  if (p > 0 && p < 0.05) {
    return '+menos de 0,1 puntos';
  }
  return `+${percentFormat.format(p)} puntos`;
}
