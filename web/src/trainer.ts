// The trainer: a round dealt from a seed by the module, each pick graded by the module, and the
// player's record kept in this browser. The deal, the values, the costs, the verdicts, where a
// pick leads, which stages the team cannot bet at and why, and every word about them come from
// the module (solver/trainer.h, report/trainer_json.h); this file shows them and keeps score.

import type { Mus39 } from 'mus39-module';

import { type Holdings, isRefused, parseAnswer } from './analysis';
import { element, make } from './dom';
import { say, t } from './messages';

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
    lessons: { title: string; mayor: Lesson; pequena: Lesson; pares: Lesson; juego: Lesson };
  };
}

const STAGES: Stage[] = ['opening', 'pares', 'juego'];

interface Pick {
  seed: number;
  stage: Stage;
  choice: string; // the option's name as shown when it was picked
  cost: number;
  costText: string;
  address: string;
}

interface Marcador {
  rounds: number;
  picks: number;
  totalCost: number;
  verdicts: { [verdict: string]: number };
  streak: number;
  worst: Pick[];
}

const STORE = 'mus39-entrenador';
const VERDICTS: Array<[string, string]> = [
  ['buena', 'verdictBuena'],
  ['dudosa', 'verdictDudosa'],
  ['mala', 'verdictMala'],
  ['muy-mala', 'verdictMuyMala'],
];
const STAGE_NAMES: Record<Stage, string> = { opening: 'trStageOpening', pares: 'pares', juego: 'juego' };

function emptyRecord(): Marcador {
  return { rounds: 0, picks: 0, totalCost: 0, verdicts: {}, streak: 0, worst: [] };
}

// The record, kept in this browser only.
function loadRecord(): Marcador {
  try {
    const stored = JSON.parse(localStorage.getItem(STORE) ?? 'null') as Marcador | null;
    return stored && typeof stored.rounds === 'number' ? { ...emptyRecord(), ...stored } : emptyRecord();
  } catch {
    return emptyRecord();
  }
}

function saveRecord(record: Marcador): void {
  try {
    localStorage.setItem(STORE, JSON.stringify(record));
  } catch {
    // private browsing or a full store: the record lives for this page only
  }
}

// The module writes every number, the record's mean cost too.
let points: (value: number) => string = String;

function renderRecord(record: Marcador): void {
  const figures = element<HTMLDListElement>('record-figures');
  figures.replaceChildren();
  const add = (term: string, value: string) => {
    figures.append(make('dt', '', term), make('dd', '', value));
  };
  add(t('trRounds'), String(record.rounds));
  add(t('trPicks'), String(record.picks));
  for (const [key, name] of VERDICTS) {
    const word = t(name);
    add(word[0].toUpperCase() + word.slice(1), String(record.verdicts[key] ?? 0));
  }
  add(t('trMeanCost'), record.picks ? points(record.totalCost / record.picks) : t('noValue'));
  add(t('trStreak'), String(record.streak));
  const worst = element<HTMLOListElement>('worst');
  worst.replaceChildren();
  if (record.worst.length === 0) worst.append(make('li', 'help', t('trNoneYet')));
  for (const w of record.worst) {
    const li = make('li');
    const link = make('a', '', say('trWorstEntry', String(w.seed), t(STAGE_NAMES[w.stage]), w.choice, w.costText ?? ''));
    link.href = w.address;
    li.append(link);
    worst.append(li);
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

export class Trainer {
  private round: Round | null = null;
  private record = loadRecord();
  private asked = new Set<Stage>();

  constructor(
    private readonly mus39: Mus39,
    private readonly language: string,
    private readonly newSeed: () => number,
  ) {
    points = (value) => {
      const answer = parseAnswer<{ text: string }>(mus39.points(value, language));
      return isRefused(answer) ? t('noValue') : answer.text;
    };
    element('next-round').addEventListener('click', () => {
      location.hash = `#entrenador/${this.newSeed()}`;
    });
    element('clear-record').addEventListener('click', () => {
      if (window.confirm(t('trClearConfirm'))) {
        this.record = emptyRecord();
        saveRecord(this.record);
        renderRecord(this.record);
      }
    });
    renderRecord(this.record);
  }

  // Deals the round of the seed and asks the opening.
  start(seed: string): void {
    const message = element<HTMLParagraphElement>('trainer-message');
    const answer = parseAnswer<Round>(this.mus39.trainer(seed, this.language));
    element('reveal').hidden = true;
    element('steps').replaceChildren();
    element('deal').replaceChildren();
    this.asked.clear();
    if (isRefused(answer)) {
      message.hidden = false;
      message.textContent = answer.error.message;
      this.round = null;
      return;
    }
    message.hidden = true;
    this.round = answer;
    const deal = element<HTMLDivElement>('deal');
    deal.append(make('p', 'situation', answer.text.deal));
    const hands = make('div', 'hands');
    hands.append(handView(answer.text.player1, answer.player1), handView(answer.text.player2, answer.player2));
    deal.append(hands);
    element<HTMLAnchorElement>('round-analysis').href = answer.address;
    this.ask('opening');
  }

  private ask(stage: Stage): void {
    const round = this.round!;
    const s = round.stages[stage];
    this.asked.add(stage);
    const steps = element<HTMLDivElement>('steps');
    const step = make('section', 'step');
    step.dataset.stage = stage;
    // The situation the dealt rival hands make, as the command's JSON indexes it.
    if (stage !== 'opening') {
      step.dataset.situation = String(stage === 'pares' ? round.situations.pares : round.situations.combined);
    }
    const title = make('h3', '', s.question ?? '');
    title.tabIndex = -1;
    step.append(title);
    const buttons = make('div', 'choices');
    for (const option of s.options ?? []) {
      const button = make('button', 'choice', option.name);
      button.type = 'button';
      button.dataset.choice = option.key;
      button.addEventListener('click', () => this.pick(stage, option, step));
      buttons.append(button);
    }
    step.append(buttons);
    steps.append(step);
    (buttons.firstElementChild as HTMLButtonElement | null)?.focus();
  }

  private pick(stage: Stage, picked: Option, step: HTMLElement): void {
    const round = this.round!;
    const options = round.stages[stage].options ?? [];
    for (const b of step.querySelectorAll<HTMLButtonElement>('button')) {
      b.disabled = true;
      if (b.dataset.choice === picked.key) b.classList.add('picked');
    }

    const result = make('div', 'result');
    const table = make('table', 'grades');
    const body = make('tbody');
    for (const o of options) {
      const row = make('tr');
      if (o.best) row.className = 'best';
      const th = make('th', '', o.name);
      th.scope = 'row';
      const value = make('td', 'value', o.percent);
      value.title = o.exact;
      value.dataset.choice = o.key;
      value.dataset.exact = String(o.value);
      row.append(th, value, make('td', '', o.best ? t('trTheBest') : say('trCost', o.costText)));
      body.append(row);
    }
    table.append(body);
    const verdict = make('p', `verdict verdict-${picked.verdict}`);
    verdict.append(say('trYourPick', picked.name, picked.costText), ' ', make('strong', '', picked.verdictText), '.');
    result.append(table, verdict);
    step.append(result);
    this.score(stage, picked);

    // Waiting passes over the stages the team cannot bet at on its way: say why each is not asked.
    const next = picked.next;
    if (picked.waits) {
      const to = next === 'end' ? STAGES.length : STAGES.indexOf(next);
      for (let i = STAGES.indexOf(stage) + 1; i < to; ++i) {
        const skipped = round.stages[STAGES[i]];
        if (skipped.skip) step.append(make('p', 'note', skipped.skip));
      }
    }
    if (next === 'end') {
      this.reveal();
    } else {
      this.ask(next);
    }
  }

  private score(stage: Stage, picked: Option): void {
    const round = this.round!;
    const r = this.record;
    r.picks += 1;
    r.totalCost += picked.cost;
    r.verdicts[picked.verdict] = (r.verdicts[picked.verdict] ?? 0) + 1;
    r.streak = picked.verdict === 'buena' ? r.streak + 1 : 0;
    if (!picked.best) {
      r.worst.push({
        seed: round.seed,
        stage,
        choice: picked.name,
        cost: picked.cost,
        costText: picked.costText,
        address: round.address,
      });
      r.worst.sort((a, b) => b.cost - a.cost);
      r.worst = r.worst.slice(0, 10);
    }
    saveRecord(r);
    renderRecord(r);
  }

  private reveal(): void {
    const round = this.round!;
    this.record.rounds += 1;
    saveRecord(this.record);
    renderRecord(this.record);
    element<HTMLDivElement>('rivals').replaceChildren(
      handView(round.text.rival1, round.rival1),
      handView(round.text.rival2, round.rival2),
    );
    const lessons = element<HTMLDivElement>('lessons');
    const l = round.text.lessons;
    lessons.replaceChildren(make('h4', '', l.title));
    lessons.append(lessonView(l.mayor), lessonView(l.pequena));
    if (this.asked.has('pares')) lessons.append(lessonView(l.pares));
    if (this.asked.has('juego')) lessons.append(lessonView(l.juego));
    element('reveal').hidden = false;
    element('next-round').focus();
  }
}
