// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The trainer's record, series and settings, kept in this browser. The record and the series are
// texts the module writes and reads (report/trainer/trainer_record.h): every rule of what a pick
// or a deal adds, of the costliest picks and of the series is the module's, and this file only
// hands the stored texts over and stores what comes back. The settings are the reader's choices,
// within the limits the module gives.

import type { Mus39 } from 'mus39-module';

import { isRefused, parseAnswer } from './answers';
import type { Words } from './messages';

const RECORD_STORE = 'mus39-entrenador-registro';
const SERIES_STORE = 'mus39-entrenador-serie-registro';
const SETTINGS_STORE = 'mus39-entrenador-ajustes';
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
export interface RecordText {
  figures: Array<{ term: string; value: string }>;
  worst: Array<{ text: string; replay: string; analysis: string }>;
  series: {
    progress: string;
    done: boolean;
    summary: {
      title: string;
      head: string[];
      rows: string[][];
      streak: { term: string; value: string };
    } | null;
  } | null;
}

function stored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null; // no storage: the state lives for this page only
  }
}

function store(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // private browsing or a full store: the state lives for this page only
  }
}

// The record the earlier page kept, once, as the module's text: its counts and its costliest
// picks as they were (SEED,STAGE,CHOICE,COST). Its series is not carried over.
function legacyRecord(): string {
  const text = stored(OLD_RECORD_STORE);
  let old: Record<string, unknown> | null;
  try {
    old = JSON.parse(text ?? 'null') as Record<string, unknown> | null;
  } catch {
    old = null;
  }
  try {
    localStorage.removeItem(OLD_RECORD_STORE);
    localStorage.removeItem(OLD_SERIES_STORE);
  } catch {
    // nothing kept, nothing to remove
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
  readonly limits: Limits;
  private record: string;
  private series: string;
  private current: Settings;

  constructor(private readonly mus39: Mus39) {
    const limits = parseAnswer<Limits>(mus39.trainerSettings());
    this.limits = isRefused(limits) ? { scoreMax: 0, sizes: [], size: 0 } : limits;
    this.current = this.readSettings();
    this.record = stored(RECORD_STORE) ?? legacyRecord();
    this.series = stored(SERIES_STORE) ?? '';
    // A player's first visit starts a series.
    if (this.series === '') this.apply(mus39.trainerNextDeal(this.record, '', this.current.seriesSize));
  }

  // The stored settings, each within the module's limits.
  private readSettings(): Settings {
    const { scoreMax, sizes, size } = this.limits;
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

  get settings(): Settings {
    return this.current;
  }

  // The texts the module answers, stored as they come.
  private apply(answer: string): void {
    const texts = parseAnswer<{ record: string; series: string }>(answer);
    if (isRefused(texts)) return;
    this.record = texts.record;
    this.series = texts.series;
    store(RECORD_STORE, this.record);
    store(SERIES_STORE, this.series);
  }

  // A pick made in the round of the address.
  pick(round: string, stage: string, choice: string, cost: number, best: boolean, dealOver: boolean): void {
    this.apply(this.mus39.trainerPick(this.record, this.series, round, stage, choice, cost, best, dealOver));
  }

  nextDeal(): void {
    this.apply(this.mus39.trainerNextDeal(this.record, this.series, this.current.seriesSize));
  }

  dealShown(): void {
    this.apply(this.mus39.trainerDealShown(this.record, this.series));
  }

  setSettings(settings: Settings): void {
    this.current = settings;
    store(SETTINGS_STORE, JSON.stringify(settings));
    this.apply(this.mus39.trainerResize(this.record, this.series, settings.seriesSize));
  }

  clearRecord(): void {
    this.record = '';
    store(RECORD_STORE, '');
  }

  // The seed of the next round under the settings, from a random start; or why none fits them.
  nextSeed(from: number, language: Words): { seed: number } | { error: { message: string } } {
    const s = this.current;
    return parseAnswer<{ seed: number }>(
      this.mus39.trainerSeed(from, s.scoreFrom, s.scoreTo, s.position, language),
    );
  }

  text(language: Words): RecordText | { error: { message: string } } {
    return parseAnswer<RecordText>(this.mus39.trainerRecord(this.record, this.series, language));
  }
}
