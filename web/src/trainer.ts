// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The trainer: a round dealt from a seed by the module, each pick graded by the module, and the
// player's record and series kept in this browser. The deal, the values, the costs, the verdicts,
// where a pick leads, which stages the team cannot bet at and why, who wins each lance, and every
// figure and word of the record come from the module (solver/trainer/trainer.h, report/trainer/trainer_json.h,
// report/trainer/trainer_record.h). This file keeps its own state, in numbers and keys: the round's seed,
// the picks made, the record and the series, and shows them in the page's language.

import type { Mus39 } from 'mus39-module';

import { type Holdings, isRefused, parseAnswer } from './analysis';
import { element, make } from './dom';
import { type Language, say, t } from './messages';

interface Card {
  rank: number;
  rankName: string;
  suit: string;
  value: number;
  name: string;
}

type Stage = 'opening' | 'pares' | 'juego';
type Next = Stage | 'end';

interface Option {
  key: string;
  name: string;
  value: number;
  percent: string;
  exact: string;
  cost: number;
  costText: string;
  verdict: 'buena' | 'dudosa' | 'mala' | 'muy-mala';
  verdictText: string;
  best: boolean;
  waits: boolean; // goes on to the next stage the round asks
  next: Next;
}

interface StageAnswer {
  offered: boolean;
  question?: string; // when offered
  options?: Option[];
  skip?: string; // when not: why the team cannot bet there
}

interface Lesson {
  title: string;
  holdings: Holdings | null;
}

interface LanceOutcome {
  lance: string;
  winner: string | null;
  ours: boolean | null;
  text: string;
}

interface Round {
  seed: number;
  position: 'mano' | 'postre';
  score: number;
  player1: Card[];
  player2: Card[];
  rival1: Card[];
  rival2: Card[];
  address: string;
  situations: { pares: number; juego: number; combined: number; paresCode: string; juegoCode: string };
  stages: Record<Stage, StageAnswer>;
  text: {
    deal: string;
    player1: string;
    player2: string;
    rival1: string;
    rival2: string;
    thresholds: string;
    outcome: { title: string; lances: LanceOutcome[] };
    lessons: { title: string; mayor: Lesson; pequena: Lesson; pares: Lesson; juego: Lesson };
  };
}

// A round of table mode (report/trainer/trainer_json.h trainerTableJson): I see my four cards and my
// partner's signs; the reveal shows the other hands and what the two-hand analysis would pick.
interface TableRound {
  seed: number;
  seat: number;
  mine: Card[];
  address: string; // the own-hand analysis of what I was shown
  situations: Round['situations'];
  stages: Record<Stage, StageAnswer>;
  reveal: {
    partner: Card[];
    rival1: Card[];
    rival2: Card[];
    address: string; // the two-hand analysis of the deal
    twoHand: Record<Stage, { text: string } | null>;
  };
  text: {
    deal: string;
    seat: string;
    convention: string;
    signs: string;
    known: string | null;
    reveal: string;
    twoHandTitle: string;
  };
}

const STAGES: Stage[] = ['opening', 'pares', 'juego'];

// One pick as the record keeps it: which round, which stage, which option, what it cost.
interface Pick {
  seed: number;
  stage: Stage;
  choice: string;
  cost: number;
}

interface Marcador {
  deals: number;
  picks: number;
  totalCost: number;
  verdicts: { [verdict: string]: number };
  streak: number;
  bestStreak: number;
  worst: Pick[];
}

interface Series {
  size: number;
  deals: number; // finished
  current: number; // the deal being played or last played, from 1
  picks: Pick[];
}

interface Settings {
  scoreFrom: number;
  scoreTo: number;
  position: '' | 'mano' | 'postre';
  seriesSize: number;
}

// What the module writes of the record and the series (report/trainer/trainer_record.h).
interface RecordText {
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

const RECORD_STORE = 'mus39-entrenador';
const SERIES_STORE = 'mus39-entrenador-serie';
const SETTINGS_STORE = 'mus39-entrenador-ajustes';
const MAX_SCORE = 37; // the deal draws the rivals' score from 0 to 37 (solver/trainer/trainer.h)
const SERIES_SIZES = [5, 10, 20];
const DEFAULT_SETTINGS: Settings = { scoreFrom: 0, scoreTo: MAX_SCORE, position: '', seriesSize: 10 };

function emptyRecord(): Marcador {
  return { deals: 0, picks: 0, totalCost: 0, verdicts: {}, streak: 0, bestStreak: 0, worst: [] };
}

function load<T extends object>(key: string, fallback: T): T {
  try {
    const stored = JSON.parse(localStorage.getItem(key) ?? 'null') as Partial<T> | null;
    return stored && typeof stored === 'object' ? { ...fallback, ...stored } : fallback;
  } catch {
    return fallback;
  }
}

function save(key: string, value: object): void {
  try {
    localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // private browsing or a full store: the state lives for this page only
  }
}

function cardView(card: Card): HTMLElement {
  const c = make('span', `playing-card suit-${card.suit}`);
  c.setAttribute('role', 'img');
  c.setAttribute('aria-label', card.name);
  c.dataset.card = `${card.rank}-${card.suit}`;
  c.dataset.value = String(card.value);
  c.append(make('span', 'rank', card.rankName), make('span', 'suit', card.suit));
  return c;
}

function handView(title: string, cards: Card[]): HTMLElement {
  const box = make('div', 'hand');
  box.append(make('h4', '', title));
  const row = make('div', 'cards');
  for (const c of cards) row.append(cardView(c));
  box.append(row);
  return box;
}

function lessonView(lesson: Lesson): HTMLElement {
  const box = make('div', 'lesson');
  box.append(make('h4', '', lesson.title));
  if (!lesson.holdings || lesson.holdings.shown.length === 0) {
    box.append(make('p', 'help', t('tipNoneBeats')));
    return box;
  }
  const list = make('ol', 'groups');
  for (const g of lesson.holdings.shown) list.append(make('li', '', say('tipGroup', g.name, g.share)));
  box.append(list);
  return box;
}

// The record and the series as the module reads them (report/trainer/trainer_record.h): words separated
// by blanks, a pick as SEED,STAGE,CHOICE,COST.
const VERDICT_KEYS = ['buena', 'dudosa', 'mala', 'muy-mala'];

function picksText(picks: Pick[]): string[] {
  return picks.map((p) => `${p.seed},${p.stage},${p.choice},${p.cost}`);
}

function recordText(r: Marcador): string {
  const counts = VERDICT_KEYS.map((v) => r.verdicts[v] ?? 0);
  return [r.deals, r.picks, r.totalCost, r.streak, r.bestStreak, ...counts, ...picksText(r.worst)].join(' ');
}

function seriesText(s: Series): string {
  return [s.size, s.deals, s.current, ...picksText(s.picks)].join(' ');
}

function figuresView(list: HTMLDListElement, figures: Array<{ term: string; value: string }>): void {
  list.replaceChildren();
  for (const f of figures) list.append(make('dt', '', f.term), make('dd', '', f.value));
}

export class Trainer {
  private round: Round | TableRound | null = null;
  private tableMode = false;
  private seed = '';
  private picks: Array<{ stage: Stage; key: string }> = [];
  private record = load<Marcador>(RECORD_STORE, emptyRecord());
  private series: Series;
  private settings = load<Settings>(SETTINGS_STORE, DEFAULT_SETTINGS);

  constructor(
    private readonly mus39: Mus39,
    private language: Language,
    private readonly randomSeed: () => number,
  ) {
    // A record kept by an earlier page named picks by their words; those entries cannot be read
    // again and are left out.
    const legacy = this.record as Marcador & { rounds?: number };
    if (legacy.rounds !== undefined && !this.record.deals) this.record.deals = legacy.rounds;
    this.series = load<Series>(SERIES_STORE, this.newSeries());
    this.setUpSettings();
    element('next-round').addEventListener('click', () => {
      if (this.series.deals >= this.series.size) this.series = this.newSeries();
      this.saveSeries();
      const seed = this.nextSeed();
      if (seed !== null) location.hash = this.tableMode ? `#entrenador/mesa/${seed}` : `#entrenador/${seed}`;
    });
    element<HTMLInputElement>('table-mode').addEventListener('change', (event) => {
      location.hash = (event.target as HTMLInputElement).checked ? '#entrenador/mesa' : '#entrenador';
    });
    element('clear-record').addEventListener('click', () => {
      if (window.confirm(t('trClearConfirm'))) {
        this.record = emptyRecord();
        save(RECORD_STORE, this.record);
        this.renderRecord();
      }
    });
    this.renderRecord();
  }

  private newSeries(): Series {
    return { size: this.settings.seriesSize, deals: 0, current: 1, picks: [] };
  }

  private saveSeries(): void {
    save(SERIES_STORE, this.series);
  }

  private setUpSettings(): void {
    const from = element<HTMLSelectElement>('score-from');
    const to = element<HTMLSelectElement>('score-to');
    const size = element<HTMLSelectElement>('series-size');
    for (let score = 0; score <= MAX_SCORE; ++score) {
      from.append(new Option(String(score), String(score)));
      to.append(new Option(String(score), String(score)));
    }
    for (const n of SERIES_SIZES) size.append(new Option(String(n), String(n)));
    const s = this.settings;
    from.value = String(s.scoreFrom);
    to.value = String(s.scoreTo);
    size.value = String(s.seriesSize);
    const radios = document.querySelectorAll<HTMLInputElement>('input[name="deal-position"]');
    for (const r of radios) r.checked = r.value === s.position;
    const changed = () => {
      let low = Number(from.value);
      let high = Number(to.value);
      if (low > high) [low, high] = [high, low]; // the range as meant, whichever end moved
      from.value = String(low);
      to.value = String(high);
      const checked = [...radios].find((r) => r.checked)?.value ?? '';
      this.settings = {
        scoreFrom: low,
        scoreTo: high,
        position: checked === 'mano' || checked === 'postre' ? checked : '',
        seriesSize: Number(size.value),
      };
      save(SETTINGS_STORE, this.settings);
      this.series.size = this.settings.seriesSize;
      this.saveSeries();
      this.renderRecord();
    };
    for (const input of [from, to, size, ...radios]) input.addEventListener('change', changed);
  }

  // The seed of the next round under the settings, from a random start; null (and a message) if
  // no round fits them.
  nextSeed(): number | null {
    const s = this.settings;
    const answer = parseAnswer<{ seed: number }>(
      this.mus39.trainerSeed(String(this.randomSeed()), s.scoreFrom, s.scoreTo, s.position, this.language),
    );
    if (isRefused(answer)) {
      this.showMessage(answer.error.message);
      return null;
    }
    return answer.seed;
  }

  private showMessage(text: string | null): void {
    const message = element<HTMLParagraphElement>('trainer-message');
    message.hidden = text === null;
    message.textContent = text ?? '';
  }

  // Table mode: only my cards and my partner's signs. Its picks are graded as in the other mode
  // but kept out of the record, whose entries replay rounds of the other mode.
  setTableMode(on: boolean): void {
    element<HTMLInputElement>('table-mode').checked = on;
    if (on !== this.tableMode) {
      this.tableMode = on;
      this.round = null;
    }
  }

  // The round is shown again in the language when the page routes to it (start).
  setLanguage(language: Language): void {
    this.language = language;
    this.renderRecord();
  }

  // Deals the round of the seed and asks the opening.
  start(seed: string): void {
    if (seed !== this.seed || this.round === null) {
      this.seed = seed;
      this.picks = [];
    }
    // A new deal of the series, unless it is the one being played.
    if (this.picks.length === 0 && this.series.deals < this.series.size) {
      this.series.current = this.series.deals + 1;
      this.saveSeries();
    }
    this.load();
    this.renderRecord();
    (element('steps').querySelector<HTMLButtonElement>('button.choice:not(:disabled)') ?? null)?.focus();
  }

  // The round in the page's language, shown with the picks made so far.
  private load(): void {
    element('reveal').hidden = true;
    element('steps').replaceChildren();
    element('deal').replaceChildren();
    const info = element('table-info');
    info.hidden = !this.tableMode;
    info.replaceChildren();
    if (this.tableMode) {
      this.loadTable();
      return;
    }
    const answer = parseAnswer<Round>(this.mus39.trainer(this.seed, this.language));
    if (isRefused(answer)) {
      this.showMessage(answer.error.message);
      this.round = null;
      return;
    }
    this.showMessage(null);
    this.round = answer;
    element('thresholds').textContent = answer.text.thresholds;
    const deal = element<HTMLDivElement>('deal');
    deal.append(make('p', 'situation', answer.text.deal));
    const hands = make('div', 'hands');
    hands.append(
      handView(answer.text.player1, answer.player1),
      handView(answer.text.player2, answer.player2),
    );
    deal.append(hands);
    element<HTMLAnchorElement>('round-analysis').href = answer.address;
    this.renderSteps();
  }

  private loadTable(): void {
    const answer = parseAnswer<TableRound>(this.mus39.trainerTable(this.seed, this.language));
    if (isRefused(answer)) {
      this.showMessage(answer.error.message);
      this.round = null;
      return;
    }
    this.showMessage(null);
    this.round = answer;
    // The verdicts' thresholds, as the other mode's round of the same seed states them.
    const other = parseAnswer<Round>(this.mus39.trainer(this.seed, this.language));
    element('thresholds').textContent = isRefused(other) ? '' : other.text.thresholds;
    const info = element('table-info');
    info.append(make('p', 'help', answer.text.convention));
    const deal = element<HTMLDivElement>('deal');
    deal.append(make('p', 'situation', answer.text.deal), make('p', '', answer.text.seat));
    const hands = make('div', 'hands');
    hands.append(handView(say('trPlayer', String(answer.seat)), answer.mine));
    deal.append(hands, make('p', 'signs-shown', answer.text.signs));
    if (answer.text.known) deal.append(make('p', 'help', answer.text.known));
    element<HTMLAnchorElement>('round-analysis').href = answer.address;
    this.renderSteps();
  }

  private option(stage: Stage, key: string): Option | undefined {
    return this.round?.stages[stage].options?.find((o) => o.key === key);
  }

  // Every stage asked so far: the question, and for each one answered, the grades and the
  // verdict; the stages passed over on the way, and why.
  private renderSteps(): HTMLElement | null {
    const round = this.round!;
    const steps = element<HTMLDivElement>('steps');
    steps.replaceChildren();
    let stage: Next = 'opening';
    let lastVerdict: HTMLElement | null = null;
    for (const picked of [...this.picks, null]) {
      if (stage === 'end') break;
      const step = this.stepView(stage, picked?.key ?? null);
      steps.append(step.view);
      if (!picked || !step.option) break;
      lastVerdict = step.verdict;
      const next: Next = step.option.next;
      // Waiting passes over the stages the team cannot bet at on its way: say why each is not asked.
      if (step.option.waits) {
        const to = next === 'end' ? STAGES.length : STAGES.indexOf(next);
        for (let i = STAGES.indexOf(stage) + 1; i < to; ++i) {
          const skipped = round.stages[STAGES[i]];
          if (skipped.skip) step.view.append(make('p', 'note', skipped.skip));
        }
      }
      stage = next;
    }
    if (stage === 'end') this.reveal();
    return lastVerdict;
  }

  private stepView(stage: Stage, pickedKey: string | null) {
    const round = this.round!;
    const s = round.stages[stage];
    const view = make('section', 'step');
    view.dataset.stage = stage;
    // The situation the dealt rival hands make, as the command's JSON indexes it.
    if (stage !== 'opening') {
      view.dataset.situation = String(stage === 'pares' ? round.situations.pares : round.situations.combined);
    }
    const title = make('h3', '', s.question ?? '');
    view.append(title);
    const buttons = make('div', 'choices');
    for (const option of s.options ?? []) {
      const button = make('button', 'choice', option.name);
      button.type = 'button';
      button.dataset.choice = option.key;
      if (pickedKey !== null) {
        button.disabled = true;
        if (option.key === pickedKey) button.classList.add('picked');
      } else {
        button.addEventListener('click', () => this.pick(stage, option));
      }
      buttons.append(button);
    }
    view.append(buttons);
    const option = pickedKey === null ? undefined : this.option(stage, pickedKey);
    let verdict: HTMLElement | null = null;
    if (option) {
      verdict = this.resultView(view, stage, option);
    }
    return { view, option, verdict };
  }

  private resultView(step: HTMLElement, stage: Stage, picked: Option): HTMLElement {
    const options = this.round!.stages[stage].options ?? [];
    const result = make('div', 'result');
    const table = make('table', 'grades');
    const body = make('tbody');
    for (const o of options) {
      const row = make('tr');
      if (o.best) row.className = 'best';
      const th = make('th', '', o.name);
      th.scope = 'row';
      const value = make('td', 'value');
      value.dataset.choice = o.key;
      value.dataset.exact = String(o.value);
      // The exact value a tap (or a key) away.
      const toggle = make('button', 'exact-toggle', o.percent);
      toggle.type = 'button';
      toggle.setAttribute('aria-pressed', 'false');
      toggle.title = t('trShowExact');
      toggle.addEventListener('click', () => {
        const exact = toggle.getAttribute('aria-pressed') !== 'true';
        toggle.setAttribute('aria-pressed', String(exact));
        toggle.textContent = exact ? o.exact : o.percent;
      });
      value.append(toggle);
      row.append(th, value, make('td', '', o.best ? t('trTheBest') : say('trCost', o.costText)));
      body.append(row);
    }
    table.append(body);
    const verdict = make('p', `verdict verdict-${picked.verdict}`);
    verdict.append(
      say('trYourPick', picked.name, picked.costText),
      ' ',
      make('strong', '', picked.verdictText),
      '.',
    );
    result.append(table, verdict);
    step.append(result);
    return verdict;
  }

  private pick(stage: Stage, picked: Option): void {
    this.picks.push({ stage, key: picked.key });
    if (!this.tableMode) this.score(stage, picked);
    const verdict = this.renderSteps();
    const finished = picked.next === 'end';
    if (finished && !this.tableMode) this.finishDeal();
    this.renderRecord();
    // The last verdict at the top of the screen with the rival hands and who won each lance
    // under it; before that, the next question brought into view below the verdict.
    const next = finished
      ? element<HTMLButtonElement>('next-round')
      : element('steps').querySelector<HTMLButtonElement>('button.choice:not(:disabled)');
    if (finished) verdict?.scrollIntoView({ block: 'start' });
    else next?.closest('.step')?.scrollIntoView({ block: 'nearest' });
    next?.focus({ preventScroll: true });
  }

  private score(stage: Stage, picked: Option): void {
    const round = this.round!;
    const r = this.record;
    const entry: Pick = { seed: round.seed, stage, choice: picked.key, cost: picked.cost };
    r.picks += 1;
    r.totalCost += picked.cost;
    r.verdicts[picked.verdict] = (r.verdicts[picked.verdict] ?? 0) + 1;
    r.streak = picked.verdict === 'buena' ? r.streak + 1 : 0;
    r.bestStreak = Math.max(r.bestStreak ?? 0, r.streak);
    if (!picked.best) {
      r.worst = [...r.worst, entry].sort((a, b) => b.cost - a.cost).slice(0, 10);
    }
    save(RECORD_STORE, r);
    if (this.series.deals < this.series.size) {
      this.series.picks.push(entry);
      this.saveSeries();
    }
  }

  private finishDeal(): void {
    this.record.deals += 1;
    save(RECORD_STORE, this.record);
    if (this.series.deals < this.series.size) {
      this.series.deals += 1;
      this.saveSeries();
    }
  }

  private reveal(): void {
    const dealt = this.round!;
    if ('reveal' in dealt) {
      this.revealTable(dealt);
      return;
    }
    const round = dealt;
    element<HTMLDivElement>('rivals').replaceChildren(
      handView(round.text.rival1, round.rival1),
      handView(round.text.rival2, round.rival2),
    );
    const outcome = element<HTMLDivElement>('outcome');
    const list = make('ul', 'lances');
    for (const lance of round.text.outcome.lances) {
      const li = make('li', lance.ours === null ? 'nobody' : lance.ours ? 'ours' : 'theirs', lance.text);
      li.dataset.lance = lance.lance;
      if (lance.winner !== null) li.dataset.winner = lance.winner;
      list.append(li);
    }
    outcome.replaceChildren(make('h4', '', round.text.outcome.title), list);
    const lessons = element<HTMLDivElement>('lessons');
    const l = round.text.lessons;
    lessons.replaceChildren(make('h4', '', l.title));
    lessons.append(lessonView(l.mayor), lessonView(l.pequena));
    const asked = new Set(this.picks.map((p) => p.stage));
    if (asked.has('pares')) lessons.append(lessonView(l.pares));
    if (asked.has('juego')) lessons.append(lessonView(l.juego));
    element('reveal').hidden = false;
  }

  private revealTable(round: TableRound): void {
    const r = round.reveal;
    element<HTMLDivElement>('rivals').replaceChildren(
      handView(round.text.reveal, r.partner),
      handView(say('trRival', '1'), r.rival1),
      handView(say('trRival', '2'), r.rival2),
    );
    const list = make('ul', 'two-hand');
    for (const stage of STAGES) {
      const choice = r.twoHand[stage];
      if (choice) list.append(make('li', '', choice.text));
    }
    element('outcome').replaceChildren(make('h4', '', round.text.twoHandTitle), list);
    const link = make('a', 'block-link', t('pageToAnalysis'));
    link.href = r.address;
    const line = make('p');
    line.append(link);
    element('lessons').replaceChildren(line);
    element('reveal').hidden = false;
  }

  private renderRecord(): void {
    const answer = parseAnswer<RecordText>(
      this.mus39.trainerRecord(recordText(this.record), seriesText(this.series), this.language),
    );
    if (isRefused(answer)) {
      this.showMessage(answer.error.message);
      return;
    }
    figuresView(element<HTMLDListElement>('record-figures'), answer.figures);
    const worst = element<HTMLOListElement>('worst');
    worst.replaceChildren();
    if (answer.worst.length === 0) worst.append(make('li', 'help', t('trNoneYet')));
    for (const w of answer.worst) {
      const li = make('li');
      const replay = make('a', 'replay', w.text);
      replay.href = w.replay;
      const analysis = make('a', 'analysis', t('trWorstAnalysis'));
      analysis.href = w.analysis;
      li.append(replay, ' ', analysis);
      worst.append(li);
    }
    const series = answer.series;
    element('series-progress').textContent = series?.progress ?? '';
    const summary = element('summary');
    summary.hidden = !series?.summary;
    const done = series?.done ?? false;
    element('next-round').textContent = t(done ? 'trNewSeries' : 'trNext');
    if (!series?.summary) return;
    element('summary-title').textContent = series.summary.title;
    const table = element<HTMLTableElement>('summary-table');
    table.replaceChildren();
    const head = make('tr');
    for (const h of series.summary.head) {
      const th = make('th', '', h);
      th.scope = 'col';
      head.append(th);
    }
    table.append(make('thead'));
    table.tHead!.append(head);
    const body = make('tbody');
    for (const r of series.summary.rows) {
      const row = make('tr');
      r.forEach((cell, i) => {
        const c = make(i === 0 ? 'th' : 'td', '', cell);
        if (i === 0) (c as HTMLTableCellElement).scope = 'row';
        row.append(c);
      });
      body.append(row);
    }
    table.append(body);
    figuresView(element<HTMLDListElement>('summary-figures'), [series.summary.streak]);
  }
}
