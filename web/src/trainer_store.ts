// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The trainer's record, series and settings, kept in this browser. The record and the series are
// one value the module holds (web/trainer_log.h): every rule of what a pick or a deal adds, of the
// costliest picks and of the series is the module's, and this file stores the JSON it answers
// after each change. What an earlier page kept as text is handed over once and kept as JSON from
// then on. The settings are the reader's choices, within the limits the module gives.

import type { Mus39, TrainerLog } from 'mus39-module';

import { isRefused, parseAnswer } from './answers';
import type { Words } from './messages';
import { type Rules, STANDARD_RULES } from './rules';
import type { Session } from './session';

const LOG_STORE = 'mus39-entrenador-libro';
const SETTINGS_STORE = 'mus39-entrenador-ajustes';
// Where earlier pages kept the record and the series as the module's text.
const TEXT_RECORD_STORE = 'mus39-entrenador-registro';
const TEXT_SERIES_STORE = 'mus39-entrenador-serie-registro';
// Where the page kept the record before the module kept its rules.
const OLD_RECORD_STORE = 'mus39-entrenador';
const OLD_SERIES_STORE = 'mus39-entrenador-serie';

export interface Settings {
  scoreFrom: number;
  scoreTo: number;
  position: '' | 'mano' | 'postre';
  seriesSize: number;
  caughtSigns: boolean; // table mode: the rivals' signs now and then
}

// What the module allows: the rivals' highest score a round is dealt at, the series' sizes and
// the one a new player gets.
export interface Limits {
  scoreMax: number;
  sizes: number[];
  size: number;
}

// What the module writes of the record and the series.
export interface Figures {
  term: string;
  value: string;
}

export interface CoachText {
  title: string;
  help: string;
  overall: string;
  groups: Array<{ title: string; head: string[]; rows: string[][] }>;
  scale: string;
}

export interface ReviewText {
  title: string;
  help: string;
  figures: Figures[];
  next: { text: string; address: string } | null; // the first pick still to answer right
}

export interface RecordText {
  figures: Figures[];
  worst: Array<{ text: string; replay: string; analysis: string }>;
  series: {
    progress: string;
    done: boolean;
    summary: {
      title: string;
      head: string[];
      rows: string[][];
      streak: Figures;
    } | null;
  } | null;
  coach: CoachText;
  review: ReviewText;
}

function stored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null; // no storage: the state lives for this page only
  }
}

function store(key: string, value: string): boolean {
  try {
    localStorage.setItem(key, value);
    return localStorage.getItem(key) === value;
  } catch {
    return false; // private browsing or a full store: the state lives for this page only
  }
}

function forget(...keys: string[]): void {
  try {
    for (const key of keys) localStorage.removeItem(key);
  } catch {
    // nothing kept, nothing to remove
  }
}

// What the module kept as JSON, parsed for it: the module holds no JSON reader.
function keptLog(): unknown {
  try {
    return JSON.parse(stored(LOG_STORE) ?? 'null') as unknown;
  } catch {
    return null;
  }
}

// The record the page kept before the module kept its rules, as the module's earlier text: its
// counts and its costliest picks as they were (SEED,STAGE,CHOICE,COST). Its series is not carried
// over.
function legacyRecord(): string {
  const text = stored(OLD_RECORD_STORE);
  let old: Record<string, unknown> | null;
  try {
    old = JSON.parse(text ?? 'null') as Record<string, unknown> | null;
  } catch {
    old = null;
  }
  if (!old || typeof old !== 'object') return '';
  const count = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) && v >= 0 ? v : 0);
  const verdicts = (old.verdicts ?? {}) as Record<string, unknown>;
  const worst = Array.isArray(old.worst) ? (old.worst as Array<Record<string, unknown>>) : [];
  return [
    count(old.deals ?? old.rounds),
    count(old.picks),
    count(old.totalCost),
    count(old.streak),
    count(old.bestStreak),
    ...['buena', 'dudosa', 'mala', 'muy-mala'].map((v) => count(verdicts[v])),
    ...worst.map((p) => [p.seed, p.stage, p.choice, p.cost].join(',')),
  ].join(' ');
}

export class TrainerStore {
  // The limits under the standard game's rules, the widest, which the stored settings keep within;
  // and those of the rules the rounds are dealt by.
  private readonly widest: Limits;
  limits: Limits;
  private rules: Rules = STANDARD_RULES;
  private readonly log: TrainerLog;
  private current: Settings;

  constructor(private readonly mus39: Mus39) {
    const limits = parseAnswer<Limits>(mus39.trainerSettings('', ''));
    this.widest = isRefused(limits) ? { scoreMax: 0, sizes: [], size: 0 } : limits;
    this.limits = this.widest;
    this.current = this.readSettings();
    this.log = new mus39.TrainerLog();
    // The JSON kept, else once what earlier pages kept; a player's first visit starts a series.
    const kept = keptLog();
    const earlier = kept === null;
    const opened = this.log.open(
      kept,
      earlier ? (stored(TEXT_RECORD_STORE) ?? legacyRecord()) : '',
      earlier ? (stored(TEXT_SERIES_STORE) ?? '') : '',
      this.current.seriesSize,
    );
    // The earlier texts go once the JSON that holds them is kept: nothing a player kept is lost.
    if (this.keep(opened) && earlier) {
      forget(TEXT_RECORD_STORE, TEXT_SERIES_STORE, OLD_RECORD_STORE, OLD_SERIES_STORE);
    }
  }

  // The stored settings, each within the module's limits.
  private readSettings(): Settings {
    const { scoreMax, sizes, size } = this.widest;
    let kept: Partial<Settings>;
    try {
      kept = (JSON.parse(stored(SETTINGS_STORE) ?? '{}') as Partial<Settings> | null) ?? {};
    } catch {
      kept = {};
    }
    const score = (v: unknown, otherwise: number) =>
      Number.isInteger(v) && (v as number) >= 0 && (v as number) <= scoreMax ? (v as number) : otherwise;
    return {
      scoreFrom: score(kept.scoreFrom, 0),
      scoreTo: score(kept.scoreTo, scoreMax),
      position: kept.position === 'mano' || kept.position === 'postre' ? kept.position : '',
      seriesSize: sizes.includes(kept.seriesSize as number) ? (kept.seriesSize as number) : size,
      caughtSigns: kept.caughtSigns === true,
    };
  }

  // The rules the rounds are dealt by: the range of scores a round may have is theirs.
  setRules(rules: Rules): void {
    this.rules = rules;
    const limits = parseAnswer<Limits>(this.mus39.trainerSettings(rules.reyes, rules.to));
    this.limits = isRefused(limits) ? this.widest : limits;
  }

  // The settings as the reader kept them, under any rules.
  get kept(): Settings {
    return this.current;
  }

  get dealtUnder(): Rules {
    return this.rules;
  }

  // The settings as they apply under the rules: a range kept under a longer match is read up to
  // this match's highest score.
  get settings(): Settings {
    const top = this.limits.scoreMax;
    return {
      ...this.current,
      scoreFrom: Math.min(this.current.scoreFrom, top),
      scoreTo: Math.min(this.current.scoreTo, top),
    };
  }

  // The JSON the module answers after a change, stored as it comes; whether it was kept.
  private keep(answer: string): boolean {
    const kept = parseAnswer<{ kept: string }>(answer);
    return !isRefused(kept) && store(LOG_STORE, kept.kept);
  }

  // A pick in the session's current round, as the round graded it.
  pick(session: Session, stage: string, choice: string): void {
    this.keep(session.trainerPick(this.log, stage, choice));
  }

  nextDeal(): void {
    this.keep(this.log.nextDeal(this.current.seriesSize));
  }

  // The session's round is shown with no pick made: the note that it was played before, or null.
  dealShown(session: Session, language: Words): string | null {
    const answer = parseAnswer<{ kept: string; replay: string | null }>(
      session.trainerShown(this.log, language),
    );
    if (isRefused(answer)) return null;
    store(LOG_STORE, answer.kept);
    return answer.replay;
  }

  setSettings(settings: Settings): void {
    this.current = settings;
    store(SETTINGS_STORE, JSON.stringify(settings));
    this.keep(this.log.resize(settings.seriesSize));
  }

  clearRecord(): void {
    this.keep(this.log.clearRecord());
  }

  // The seed of the next round under the settings, from a random start; or why none fits them.
  nextSeed(from: number, language: Words): { seed: number } | { error: { message: string } } {
    const s = this.settings;
    const r = this.rules;
    return parseAnswer<{ seed: number }>(
      this.mus39.trainerSeed(from, s.scoreFrom, s.scoreTo, s.position, r.reyes, r.to, language),
    );
  }

  text(language: Words): RecordText | { error: { message: string } } {
    return parseAnswer<RecordText>(this.log.text(language));
  }
}
