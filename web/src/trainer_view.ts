// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The trainer's view: a round dealt from a seed by the module, each pick graded by the module,
// in either mode (both hands shown, or at the table: my cards and my partner's signs). The deal,
// the values, the costs, the verdicts, where a pick leads, which stages the team cannot bet at and
// why, who wins each lance, and every figure and word of the record come from the module
// (report/trainer/trainer_json.h, report/trainer/trainer_record_json.h); the record itself is held
// by the module and kept by the trainer's store (web/src/trainer_store.ts). The round is the
// session's current request; this file keeps its address and the picks made in it, and shows
// them in the page's language.

import { type Holdings, type Reading, type Refused, isRefused } from './answers';
import { element, make } from './dom';
import { type Words, say, t } from './messages';
import { STANDARD_RULES, sameRules } from './rules';
import type { Session } from './session';
import { shareAddress } from './share';
import { type CoachText, type Figures, TrainerStore } from './trainer_store';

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
  result: string | null; // for an option that ends the deal: what it made of it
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

// What both modes say of a round: its deal, the stages it asks, the verdicts' thresholds and who
// wins each lance with the four hands dealt.
interface Dealt {
  seed: number;
  address: string; // the analysis of what the player was shown
  situations: { pares: number; juego: number; combined: number; paresCode: string; juegoCode: string };
  stages: Record<Stage, StageAnswer>;
  text: {
    deal: string;
    thresholds: string;
    outcome: { title: string; lances: LanceOutcome[] };
    revealTitle: string;
  };
}

interface Round extends Dealt {
  position: 'mano' | 'postre';
  score: number;
  player1: Card[];
  player2: Card[];
  rival1: Card[];
  rival2: Card[];
  text: Dealt['text'] & {
    player1: string;
    player2: string;
    rival1: string;
    rival2: string;
    lessons: { title: string; mayor: Lesson; pequena: Lesson; pares: Lesson; juego: Lesson };
  };
}

// A round of table mode (report/trainer/trainer_json.h trainerTableJson): I see my four cards and my
// partner's signs; the reveal shows the other hands and what the two-hand analysis would pick.
interface TableRound extends Dealt {
  seat: number;
  mine: Card[];
  reveal: {
    partner: Card[];
    rival1: Card[];
    rival2: Card[];
    address: string; // the two-hand analysis of the deal
    twoHand: Record<Stage, { text: string } | null>;
  };
  caughtSigns: boolean;
  text: Dealt['text'] & {
    seat: string;
    convention: string;
    signs: string;
    known: string | null;
    caught: string | null; // what was caught of a rival's signs
    reveal: string;
    twoHandTitle: string;
  };
}

const STAGES: Stage[] = ['opening', 'pares', 'juego'];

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
  for (const g of lesson.holdings.shown) list.append(make('li', '', say('pageGroupShare', g.name, g.share)));
  box.append(list);
  return box;
}

function figuresView(list: HTMLDListElement, figures: Figures[]): void {
  list.replaceChildren();
  for (const f of figures) list.append(make('dt', '', f.term), make('dd', '', f.value));
}

// Who won each lance with the four hands dealt.
function outcomeView(outcome: Dealt['text']['outcome']): HTMLElement[] {
  const list = make('ul', 'lances');
  for (const lance of outcome.lances) {
    const li = make('li', lance.ours === null ? 'nobody' : lance.ours ? 'ours' : 'theirs', lance.text);
    li.dataset.lance = lance.lance;
    if (lance.winner !== null) li.dataset.winner = lance.winner;
    list.append(li);
  }
  return [make('h4', '', outcome.title), list];
}

export class TrainerView {
  private round: Round | TableRound | null = null;
  private view: 'trainer' | 'trainerTable' = 'trainer';
  private address = ''; // the round's, as the module wrote it
  private picks: Array<{ stage: Stage; key: string }> = [];
  private replayNote: string | null = null; // the round was played before: it counts apart
  private rulesLine: string | null = null; // the rules the round is dealt by, unless standard
  private readonly store: TrainerStore;

  constructor(
    private readonly session: Session,
    private language: Words,
    private readonly randomSeed: () => number,
  ) {
    this.store = new TrainerStore(session.mus39);
    this.setUpSettings();
    element('next-round').addEventListener('click', () => {
      this.store.nextDeal();
      this.go(this.view, true);
    });
    element<HTMLInputElement>('table-mode').addEventListener('change', (event) => {
      this.go((event.target as HTMLInputElement).checked ? 'trainerTable' : 'trainer', false);
    });
    element('share-round').addEventListener('click', () => void shareAddress(element('share-round-status')));
    element('clear-record').addEventListener('click', () => {
      if (window.confirm(t('trClearConfirm'))) {
        this.store.clearRecord();
        this.renderRecord();
      }
    });
    this.renderRecord();
  }

  // The module's address of a round of the mode (no seed: a new one); the rivals' signs as the
  // settings ask unless told, which the module writes in table mode only.
  private roundAddress(
    view: 'trainer' | 'trainerTable',
    seed: number | null,
    caughtSigns = this.store.settings.caughtSigns,
  ) {
    const { reyes, to } = this.store.dealtUnder;
    return this.session.readForm(
      { view, reyes, to, seed: seed === null ? '' : String(seed), caughtSigns },
      this.language,
    );
  }

  // Goes to a round of the mode: a new one under the settings, or (no seed) the mode's own
  // address, which draws one.
  private go(view: 'trainer' | 'trainerTable', dealt: boolean): void {
    const seed = dealt ? this.nextSeed() : null;
    if (dealt && seed === null) return;
    const reading = this.roundAddress(view, seed);
    if (isRefused(reading)) this.showMessage(reading.error.message);
    else location.hash = reading.address;
  }

  private setUpSettings(): void {
    const from = element<HTMLSelectElement>('score-from');
    const to = element<HTMLSelectElement>('score-to');
    const size = element<HTMLSelectElement>('series-size');
    for (const n of this.store.limits.sizes) size.append(new Option(String(n), String(n)));
    this.fillScores();
    const s = this.store.settings;
    size.value = String(s.seriesSize);
    const radios = document.querySelectorAll<HTMLInputElement>('input[name="deal-position"]');
    for (const r of radios) r.checked = r.value === s.position;
    const caught = element<HTMLInputElement>('caught-signs');
    caught.checked = s.caughtSigns;
    const changed = () => {
      let low = Number(from.value);
      let high = Number(to.value);
      if (low > high) [low, high] = [high, low]; // the range as meant, whichever end moved
      from.value = String(low);
      to.value = String(high);
      const checked = [...radios].find((r) => r.checked)?.value ?? '';
      // A range up to this match's highest score keeps reaching as far as it was kept.
      const top = this.store.limits.scoreMax;
      this.store.setSettings({
        scoreFrom: low,
        scoreTo: high === top ? Math.max(high, this.store.kept.scoreTo) : high,
        position: checked === 'mano' || checked === 'postre' ? checked : '',
        seriesSize: Number(size.value),
        caughtSigns: caught.checked,
      });
      this.renderRecord();
    };
    for (const input of [from, to, size, ...radios]) input.addEventListener('change', changed);
    // The rivals' signs take effect at once: the round in play, dealt again with or without them.
    caught.addEventListener('change', () => {
      changed();
      if (this.view !== 'trainerTable' || this.round === null) return;
      const again = this.roundAddress('trainerTable', this.round.seed);
      if (!isRefused(again)) location.hash = again.address;
    });
  }

  // The range's choices: the scores a round is dealt at under the rules, the range as it applies.
  private fillScores(): void {
    const s = this.store.settings;
    for (const [select, value] of [
      [element<HTMLSelectElement>('score-from'), s.scoreFrom],
      [element<HTMLSelectElement>('score-to'), s.scoreTo],
    ] as const) {
      select.replaceChildren();
      for (let score = 0; score <= this.store.limits.scoreMax; ++score) {
        select.append(new Option(String(score), String(score)));
      }
      select.value = String(value);
    }
  }

  // The seed of the next round under the settings, from a random start; null (and a message) if
  // no round fits them.
  private nextSeed(): number | null {
    const answer = this.store.nextSeed(this.randomSeed(), this.language);
    if ('error' in answer) {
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

  // The round is shown again in the language when the page routes to it (show).
  setLanguage(language: Words): void {
    this.language = language;
    this.renderRecord();
  }

  // An address of the trainer, as the module read it: its round, dealt afresh or with the picks
  // made so far; with no seed, a new round under the settings.
  show(reading: Reading): void {
    document.title = t('pageDocTitle');
    // The address's rules deal the rounds.
    if (reading.rules) {
      const { reyes, to, line } = reading.rules;
      if (!sameRules(this.store.dealtUnder, { reyes, to })) {
        this.store.setRules({ reyes, to });
        this.fillScores();
      }
      this.rulesLine = sameRules({ reyes, to }, STANDARD_RULES) ? null : line;
    }
    if (reading.view === 'trainer' || reading.view === 'trainerTable') this.view = reading.view;
    element<HTMLInputElement>('table-mode').checked = this.view === 'trainerTable';
    // Table mode's address says whether the rivals' signs are caught: that is the setting.
    if (!isRefused(reading) && reading.view === 'trainerTable') {
      const caught = reading.request.caughtSigns === true;
      if (caught !== this.store.settings.caughtSigns) {
        this.store.setSettings({ ...this.store.settings, caughtSigns: caught });
        element<HTMLInputElement>('caught-signs').checked = caught;
      }
    }
    if (!isRefused(reading) && (reading.request.seed === null || reading.request.seed === undefined)) {
      const seed = this.nextSeed();
      if (seed === null) return;
      const dealt = this.roundAddress(this.view, seed);
      if (!isRefused(dealt)) history.replaceState(null, '', dealt.address);
      this.show(dealt);
      return;
    }
    const address = isRefused(reading) ? '' : reading.address;
    if (address !== this.address || this.round === null) {
      this.address = address;
      this.picks = [];
    }
    this.load(isRefused(reading) ? reading.error.message : null);
    // A new deal of the series, unless it is the one being played; a deal played before says so.
    if (this.picks.length === 0 && this.round !== null)
      this.replayNote = this.store.dealShown(this.session, this.language);
    const note = element('replay-note');
    note.hidden = this.replayNote === null || this.round === null;
    note.textContent = this.replayNote ?? '';
    this.renderRecord();
    (element('steps').querySelector<HTMLButtonElement>('button.choice:not(:disabled)') ?? null)?.focus();
  }

  // The round in the page's language, shown with the picks made so far; or why there is none.
  private load(refusal: string | null): void {
    element('reveal').hidden = true;
    element('steps').replaceChildren();
    element('deal').replaceChildren();
    const info = element('table-info');
    info.hidden = this.view !== 'trainerTable';
    info.replaceChildren();
    const answer =
      refusal === null
        ? this.session.answer<Round | TableRound>(this.language)
        : ({ error: { kind: 'address', message: refusal } } satisfies Refused);
    if (isRefused(answer)) {
      this.showMessage(answer.error.message);
      this.round = null;
      return;
    }
    this.showMessage(null);
    this.round = answer;
    element('thresholds').textContent = answer.text.thresholds;
    const deal = element<HTMLDivElement>('deal');
    if (this.rulesLine !== null) deal.append(make('p', 'rules-line', this.rulesLine));
    if ('reveal' in answer) {
      info.append(make('p', 'help', answer.text.convention));
      deal.append(make('p', 'situation', answer.text.deal), make('p', '', answer.text.seat));
      const hands = make('div', 'hands');
      hands.append(handView(say('trPlayer', String(answer.seat)), answer.mine));
      deal.append(hands, make('p', 'signs-shown', answer.text.signs));
      if (answer.text.known) deal.append(make('p', 'help', answer.text.known));
      if (answer.text.caught) deal.append(make('p', 'caught', answer.text.caught));
    } else {
      deal.append(make('p', 'situation', answer.text.deal));
      const hands = make('div', 'hands');
      hands.append(
        handView(answer.text.player1, answer.player1),
        handView(answer.text.player2, answer.player2),
      );
      deal.append(hands);
    }
    // The analysis of both hands; in table mode also that of what the player was shown.
    const table = 'reveal' in answer;
    element<HTMLAnchorElement>('round-analysis').href = table ? answer.reveal.address : answer.address;
    element<HTMLAnchorElement>('round-own-hand').href = answer.address;
    element('round-own-hand-item').hidden = !table;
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

  // A pick, in either mode: the record counts it as the module's rules say.
  private pick(stage: Stage, picked: Option): void {
    this.picks.push({ stage, key: picked.key });
    const finished = picked.next === 'end';
    this.store.pick(this.session, stage, picked.key);
    const verdict = this.renderSteps();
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

  private reveal(): void {
    const dealt = this.round!;
    element('reveal-title').textContent = dealt.text.revealTitle;
    // What the last pick made of the deal, with its chance.
    const last = this.picks[this.picks.length - 1] as { stage: Stage; key: string } | undefined;
    const ended = last ? this.option(last.stage, last.key) : undefined;
    element('deal-result').textContent = ended?.result ?? '';
    element('share-round-status').textContent = '';
    if ('reveal' in dealt) {
      this.revealTable(dealt);
      return;
    }
    const round = dealt;
    element<HTMLDivElement>('rivals').replaceChildren(
      handView(round.text.rival1, round.rival1),
      handView(round.text.rival2, round.rival2),
    );
    element<HTMLDivElement>('outcome').replaceChildren(...outcomeView(round.text.outcome));
    const lessons = element<HTMLDivElement>('lessons');
    const l = round.text.lessons;
    lessons.replaceChildren(make('h4', '', l.title));
    lessons.append(lessonView(l.mayor), lessonView(l.pequena));
    const asked = new Set(this.picks.map((p) => p.stage));
    if (asked.has('pares')) lessons.append(lessonView(l.pares));
    if (asked.has('juego')) lessons.append(lessonView(l.juego));
    element('reveal').hidden = false;
  }

  // Table mode's reveal: the other hands, what the analysis of both hands would have picked, and
  // who won each lance.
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
    element('outcome').replaceChildren(
      make('h4', '', round.text.twoHandTitle),
      list,
      ...outcomeView(round.text.outcome),
    );
    element('lessons').replaceChildren();
    element('reveal').hidden = false;
  }

  private renderRecord(): void {
    const answer = this.store.text(this.language);
    if ('error' in answer) {
      this.showMessage(answer.error.message);
      return;
    }
    figuresView(element<HTMLDListElement>('record-figures'), answer.figures);
    const worst = element<HTMLOListElement>('worst');
    worst.replaceChildren();
    // No list where there is nothing to list: a line that says so.
    worst.hidden = answer.worst.length === 0;
    element('worst-none').hidden = answer.worst.length > 0;
    for (const w of answer.worst) {
      const li = make('li');
      const replay = make('a', 'replay', w.text);
      replay.href = w.replay;
      const analysis = make('a', 'analysis', t('trWorstAnalysis'));
      analysis.href = w.analysis;
      li.append(replay, ' ', analysis);
      worst.append(li);
    }
    this.renderCoach(answer.coach);
    const review = answer.review;
    element('review-title').textContent = review.title;
    element('review-help').textContent = review.help;
    figuresView(element<HTMLDListElement>('review-figures'), review.figures);
    const next = element<HTMLAnchorElement>('review-next');
    next.parentElement!.hidden = review.next === null; // no empty link where nothing is to review
    next.textContent = review.next?.text ?? '';
    next.href = review.next?.address ?? '#entrenador';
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
    fillTable(table, series.summary.head, series.summary.rows);
    figuresView(element<HTMLDListElement>('summary-figures'), [series.summary.streak]);
  }

  // The coach: the error rate overall, then a small table for each way of grouping the picks.
  private renderCoach(coach: CoachText): void {
    element('coach-title').textContent = coach.title;
    element('coach-overall').textContent = coach.overall;
    element('coach-help').textContent = coach.help;
    element('coach-scale').textContent = coach.scale;
    const groups = element('coach-groups');
    groups.replaceChildren();
    for (const group of coach.groups) {
      const table = make('table', 'coach-table');
      table.append(make('caption', '', group.title));
      fillTable(table, group.head, group.rows);
      groups.append(table);
    }
  }
}

// A table of the record's words: the columns' heads, then each row under its own head cell.
function fillTable(table: HTMLTableElement, head: string[], rows: string[][]): void {
  const heads = make('tr');
  for (const h of head) {
    const th = make('th', '', h);
    th.scope = 'col';
    heads.append(th);
  }
  table.append(make('thead'));
  table.tHead!.append(heads);
  const body = make('tbody');
  for (const r of rows) {
    const row = make('tr');
    r.forEach((cell, i) => {
      const c = make(i === 0 ? 'th' : 'td', '', cell);
      if (i === 0) (c as HTMLTableCellElement).scope = 'row';
      row.append(c);
    });
    body.append(row);
  }
  table.append(body);
}
