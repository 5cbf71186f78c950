// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The shapes of the module's answers: its readings of addresses and forms, and the JSON of
// `mus39 analyze --format json` (docs/analysis.schema.json) with the page's texts beside it
// (report/page/page_text.h), one shape for both analyses. Every figure and every word the page
// shows comes from these answers.

export type OpeningKey = 'mayor' | 'esperar' | 'pequena';
export type ChoiceKey = 'bet' | 'wait';
export type Value = number | null; // null: no rival deal reaches the situation
export type Reason = 'noPares' | 'rivalsNoPares' | 'noJuego' | 'rivalsNoJuego';

// A refusal, or a fault of the module: the message in the page's language, and the field of the
// form it is about with which card, value or sign (web/page_api.h).
export interface RequestError {
  kind: string;
  message: string;
  field?:
    | 'address'
    | 'card'
    | 'player'
    | 'value'
    | 'seat'
    | 'score'
    | 'position'
    | 'signs'
    | 'rival1'
    | 'rival2'
    | 'rivals'
    | 'seed'
    | 'sheet';
  player?: number;
  card?: number;
  value?: number;
  sign?: string;
}

export interface Refused {
  error: RequestError;
}

// The page's views, as the module names them.
export type ViewKey = 'analysis' | 'ownHand' | 'trainer' | 'trainerTable' | 'sheet';

// A sign caught, or its absence: its text ("no-juego"), the sign it is of ("juego", as the signs'
// choices name it), whether it is held, and its words.
export interface SignTest {
  sign: string;
  of: string;
  required: boolean;
  words: string;
}

// What an address held, as the form shows it: a request's fields, or a refused address's as far
// as they could be read (null where a part could not be). Each view has the fields it reads.
export interface FormRead {
  player1?: Array<number | null>;
  player2?: Array<number | null>;
  seat?: number | null;
  score?: number | null;
  position?: 'mano' | 'postre' | null;
  partner?: SignTest[];
  rival1?: SignTest[];
  rival2?: SignTest[];
}

export interface Request extends FormRead {
  seed?: number | null;
  caughtSigns?: boolean; // table mode
  hand?: number[] | null; // the Chuleta: the hand looked up, lowest card first
}

// The names the forms give what follows the position: the rivals, as the sign groups name them
// (both analyses), and my seat in our team (the own-hand view and the Chuleta).
export interface Names {
  rivalNames?: [string, string];
  seatNames?: [string, string];
}

// The module's reading of an address or a form: the view, the request and the canonical
// address, and with an analysis's its first answer (or why the analysis is refused); or the
// refusal, with the view it was for and what it held.
// The rules a reading is under, with their words ("Reglas: 4 reyes, a 30").
export interface ReadRules {
  reyes: string;
  to: string;
  line: string;
  scoreMax: number; // the rivals' highest score
}

export interface Read extends Names {
  view: ViewKey;
  request: Request;
  address: string;
  rules: ReadRules;
  answer?: Analysis | Refused;
}

export interface RefusedReading extends Refused, Names {
  view?: ViewKey;
  rules?: ReadRules; // when the address's rules could be read
  read?: FormRead;
}

export type Reading = Read | RefusedReading;

export interface Stage {
  offered: boolean;
  bet: Value[];
  wait: Value[];
  best: ChoiceKey[][];
  available: boolean[];
  reason: Array<Reason | null>;
  lance?: Array<'juego' | 'punto'>;
}

export interface SituationWhy {
  situation: string;
  likelihood: number | null;
  best: ChoiceKey[];
  margin: number | null;
  withinPares?: number | null;
}

export interface Explanation {
  opening: { best: OpeningKey[]; margin: number | null };
  pares: SituationWhy[];
  juego: SituationWhy[];
}

// A figure written out: as a percentage and exactly.
export interface Figure {
  percent: string;
  exact: string;
}

export interface ColumnText {
  code: string;
  title: string;
  likelihood: string | null;
  withinPares: string | null;
  betName: string;
  bet: Figure | null; // null where the team cannot bet, or no deal reaches
  wait: Figure | null;
  reason: string | null; // why the team cannot bet
  betBadge: string | null;
  waitBadge: string | null;
  margin: string | null;
}

// One table of a stage: its caption, the bet's row heading and a column for each situation.
export interface StageText {
  caption: string;
  betRow: string;
  columns: ColumnText[];
}

// A Pares table, for a thing the team may know of the partner's pares (both hands: one).
export interface ParesText extends StageText {
  empty: string | null; // why no deal reaches it: no table then
}

// A Juego table, by the rivals' Pares situation.
export interface JuegoTableText extends StageText {
  pares: number; // the rivals' Pares situation: a table no deal reaches is not sent
  open: boolean; // whether Juego is played there on the best plan
}

// The Juego tables for a thing the team may know of the partner's pares and juego (both hands:
// one block, without a caption).
export interface JuegoBlock {
  caption: string | null;
  empty: string | null;
  tables: JuegoTableText[];
}

export interface OpeningText extends Partial<Figure> {
  name: string;
  badge: string | null;
}

export interface PageText {
  language: string;
  title: string; // the document's, naming the request
  asked: string; // the request in one line
  // Every offered opening, best first, with what it loses against the best.
  options: Array<{ key: OpeningKey; name: string; percent: string; best: boolean; gap: string | null }>;
  openingTitle: string;
  answer: string; // the best opening in one line of table talk
  rivalSigns: string | null; // the rivals' signs the analysis keeps to, said as players say them
  plans: string[] | null; // the Pares and the Juego plans, as table talk
  opening: Record<OpeningKey, OpeningText>;
  openingMargin: string | null;
  offerNote: string | null;
  // With my own hand: what seeing the partner's whole hand is worth, and my request in words.
  worth: { points: string; sentence: string; esperar: string | null } | null;
  request: { cards: string; seat: string; position: string; signsLine: string; partnerHands: string } | null;
  pares: ParesText[];
  juego: JuegoBlock[];
  // Where the best plan never reaches Juego: the sentence that says so, and the heading of the
  // Juego values folded under it.
  juegoUnreached: { said: string; values: string } | null;
}

// Either analysis: the command's JSON (docs/analysis.schema.json) with the page's texts.
export interface Analysis {
  offered: OpeningKey[];
  best: OpeningKey[];
  // With both hands the one table's figures; with my own hand "byPartner" tables.
  pares: Partial<Stage> & { offered: boolean };
  juego: Partial<Stage> & { offered: boolean };
  tallies?: Record<string, number | number[]>; // both hands
  explain?: Explanation; // both hands
  address: string;
  text: PageText;
  ownHand?: string; // with both hands: the own-hand analysis it links to
}

export interface Holdings {
  shown: Array<{ name: string; share: string }>;
  others: string | null;
}

export interface HoldingsText {
  answer: string; // the answer line
  bet: string | null; // what the bet in question wins and loses, and what beats it most
  mayor: Holdings;
  pequena: Holdings;
  pares: Array<Holdings | null>;
  juego: Holdings[];
}

export function isRefused(answer: object): answer is Refused {
  return 'error' in answer;
}

// Every answer of the module is JSON; one that is not is a fault of the module itself, which the
// page reports like any other.
export function parseAnswer<T extends object>(text: string): T | Refused {
  try {
    return JSON.parse(text) as T | Refused;
  } catch {
    return { error: { kind: 'internal', message: text } };
  }
}
