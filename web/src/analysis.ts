// The shapes of the module's answers: the JSON of `mus39 analyze --format json --explain`.

export type OpeningKey = 'mayor' | 'esperar' | 'pequena';
export type ChoiceKey = 'bet' | 'wait';
export type Value = number | null; // null: no rival deal reaches the situation

export interface RequestError {
  kind: 'address' | 'notAnInteger' | 'wrongCardCount' | 'illegalValue' | 'tooManyOfValue' | 'scoreOutOfRange';
  message: string;
  player?: number;
  card?: number;
  value?: number;
}

export interface Refused {
  error: RequestError;
}

export interface ReadAddress {
  player1: number[];
  player2: number[];
  score: number;
  position: 'mano' | 'postre';
  address: string;
}

export interface Stage {
  offered: boolean;
  bet: Value[];
  wait: Value[];
  best: ChoiceKey[][];
}

export interface SituationWhy {
  situation: string;
  likelihood: number;
  best: ChoiceKey[];
  margin: number | null;
}

export interface Label {
  en: string;
  es: string;
}

export interface Group {
  hand?: number[];
  valuePares?: number;
  valueJuego?: number;
  weight: number;
  label: Label;
}

export interface BeatenBy {
  mayor: Group[];
  pequena: Group[];
  pares: Group[][];
  juego: Group[][];
}

export interface Explanation {
  opening: { best: OpeningKey[]; margin: number | null };
  pares: SituationWhy[];
  juego: SituationWhy[];
  beatenBy?: BeatenBy; // the overview leaves it out; the page asks for it a moment later
}

export interface Analysis {
  request: { player1: number[]; player2: number[]; score: number; position: string };
  opening: Record<OpeningKey, number>;
  offered: OpeningKey[];
  best: OpeningKey[];
  pares: Stage;
  juego: Stage;
  tallies: Record<string, number | number[]>;
  explain?: Explanation;
}

export function isRefused(answer: object): answer is Refused {
  return 'error' in answer;
}
