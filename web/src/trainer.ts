// The trainer: a round dealt from a seed by the module, each pick graded by the module, and the
// player's record kept in this browser. The deal, the values, the costs, the verdicts and where a
// pick leads all come from the module (solver/trainer.h); this file shows them and keeps score.

import type { Mus39 } from 'mus39-module';

import type { Analysis, BeatenBy, Group, RequestError } from './analysis';
import { element, make } from './dom';
import { decimalPoints as points, exact, holders, percent } from './format';

interface Card {
  rank: number;
  suit: string;
  value: number;
  name: string;
}

interface Option {
  value: number;
  cost: number;
  verdict: 'buena' | 'dudosa' | 'mala' | 'muy mala';
  next: 'opening' | 'pares' | 'juego' | 'end';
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
  situations: { pares: number; juego: number; combined: number; name: string };
  stages: {
    opening: Record<string, Option>;
    pares: Record<string, Option> | null;
    juego: Record<string, Option>;
  };
  analysis: Analysis & { explain: { beatenBy: BeatenBy } };
}

type Stage = 'opening' | 'pares' | 'juego';

interface Pick {
  seed: number;
  stage: Stage;
  choice: string;
  cost: number;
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
const VERDICTS = ['buena', 'dudosa', 'mala', 'muy mala'];
const CHOICES: { [stage in Stage]: Array<[string, string]> } = {
  opening: [
    ['mayor', 'Mayor'],
    ['esperar', 'Esperar'],
    ['pequena', 'Pequeña'],
  ],
  pares: [
    ['bet', 'Pares'],
    ['wait', 'Esperar'],
  ],
  juego: [
    ['bet', 'Juego'],
    ['wait', 'Esperar'],
  ],
};
const STAGE_NAMES: { [stage in Stage]: string } = { opening: 'Salida', pares: 'Pares', juego: 'Juego' };
// The record, kept in this browser only.
function loadRecord(): Marcador {
  const empty: Marcador = { rounds: 0, picks: 0, totalCost: 0, verdicts: {}, streak: 0, worst: [] };
  try {
    const stored = JSON.parse(localStorage.getItem(STORE) ?? 'null') as Marcador | null;
    return stored && typeof stored.rounds === 'number' ? { ...empty, ...stored } : empty;
  } catch {
    return empty;
  }
}

function saveRecord(record: Marcador): void {
  try {
    localStorage.setItem(STORE, JSON.stringify(record));
  } catch {
    // private browsing or a full store: the record lives for this page only
  }
}

function renderRecord(record: Marcador): void {
  const figures = element<HTMLDListElement>('record-figures');
  figures.replaceChildren();
  const add = (term: string, value: string) => {
    figures.append(make('dt', '', term), make('dd', '', value));
  };
  add('Manos jugadas', String(record.rounds));
  add('Decisiones', String(record.picks));
  for (const v of VERDICTS) add(v[0].toUpperCase() + v.slice(1), String(record.verdicts[v] ?? 0));
  add('Coste medio', record.picks ? points(record.totalCost / record.picks) : '—');
  add('Racha de buenas', String(record.streak));
  const worst = element<HTMLOListElement>('worst');
  worst.replaceChildren();
  if (record.worst.length === 0) worst.append(make('li', 'help', 'Todavía ninguna.'));
  for (const w of record.worst) {
    const li = make('li');
    const link = make('a', '', `Mano ${w.seed}, ${STAGE_NAMES[w.stage]}: ${w.choice} (−${points(w.cost)})`);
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
  c.append(make('span', 'rank', card.name.split(' de ')[0]), make('span', 'suit', card.suit));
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

function groupsView(title: string, groups: Group[], scope: number): HTMLElement {
  const box = make('div', 'lesson');
  box.append(make('h4', '', title));
  if (groups.length === 0) {
    box.append(make('p', 'help', 'Ninguna mano rival gana esta apuesta.'));
    return box;
  }
  const list = make('ol', 'groups');
  for (const g of groups.slice(0, 3)) list.append(make('li', '', `${g.label.es}: ${percent(g.weight / scope)}`));
  box.append(list);
  return box;
}

export class Trainer {
  private round: Round | null = null;
  private record = loadRecord();

  constructor(
    private readonly mus39: Mus39,
    private readonly newSeed: () => number,
  ) {
    element('next-round').addEventListener('click', () => {
      location.hash = `#entrenador/${this.newSeed()}`;
    });
    element('clear-record').addEventListener('click', () => {
      if (window.confirm('¿Borrar el marcador del entrenador? No se puede deshacer.')) {
        this.record = { rounds: 0, picks: 0, totalCost: 0, verdicts: {}, streak: 0, worst: [] };
        saveRecord(this.record);
        renderRecord(this.record);
      }
    });
    renderRecord(this.record);
  }

  // Deals the round of the seed and asks the opening.
  start(seed: string): void {
    const message = element<HTMLParagraphElement>('trainer-message');
    const answer = JSON.parse(this.mus39.trainer(seed)) as Round | { error: RequestError };
    element('reveal').hidden = true;
    element('steps').replaceChildren();
    element('deal').replaceChildren();
    if ('error' in answer) {
      message.hidden = false;
      message.textContent = answer.error.message;
      this.round = null;
      return;
    }
    message.hidden = true;
    this.round = answer;
    const deal = element<HTMLDivElement>('deal');
    deal.append(
      make(
        'p',
        'situation',
        `Mano n.º ${answer.seed}. Sois ${answer.position}; el rival está a ${answer.score} tantos.`,
      ),
    );
    const hands = make('div', 'hands');
    hands.append(handView('Jugador 1', answer.player1), handView('Jugador 2', answer.player2));
    deal.append(hands);
    element<HTMLAnchorElement>('round-analysis').href = answer.address;
    this.ask('opening');
  }

  private ask(stage: Stage): void {
    const steps = element<HTMLDivElement>('steps');
    const step = make('section', 'step');
    step.dataset.stage = stage;
    // The situation the dealt rival hands make, as the command's JSON indexes it.
    const s = this.round!.situations;
    if (stage !== 'opening') step.dataset.situation = String(stage === 'pares' ? s.pares : s.combined);
    const title = make('h3', '', this.question(stage));
    title.tabIndex = -1;
    step.append(title);
    const buttons = make('div', 'choices');
    for (const [key, name] of CHOICES[stage]) {
      const button = make('button', 'choice', name);
      button.type = 'button';
      button.dataset.choice = key;
      button.addEventListener('click', () => this.pick(stage, key, step));
      buttons.append(button);
    }
    step.append(buttons);
    steps.append(step);
    (buttons.firstElementChild as HTMLButtonElement).focus();
  }

  private question(stage: Stage): string {
    const s = this.round!.situations;
    if (stage === 'opening') return 'Salida: ¿Mayor, Esperar o Pequeña?';
    if (stage === 'pares') {
      return `Pares: ${holders(s.pares, 'pares')} (${s.name.split('/')[0]}). ¿Pares o Esperar?`;
    }
    return `Juego: ${holders(s.juego, 'juego')} (${s.name.split('/')[1]}). ¿Juego o Esperar?`;
  }

  private pick(stage: Stage, choice: string, step: HTMLElement): void {
    const round = this.round!;
    const options = round.stages[stage]!;
    for (const b of step.querySelectorAll<HTMLButtonElement>('button')) {
      b.disabled = true;
      if (b.dataset.choice === choice) b.classList.add('picked');
    }
    const picked = options[choice];
    const names = new Map(CHOICES[stage]);

    const result = make('div', 'result');
    const table = make('table', 'grades');
    const body = make('tbody');
    for (const [key, name] of CHOICES[stage]) {
      const o = options[key];
      const row = make('tr');
      if (o.cost === 0) row.className = 'best'; // nothing lost against the best: it is the best
      const th = make('th', '', name);
      th.scope = 'row';
      const value = make('td', 'value', percent(o.value));
      value.title = exact(o.value);
      value.dataset.choice = key;
      value.dataset.exact = String(o.value);
      row.append(th, value, make('td', '', o.cost === 0 ? '★ la mejor' : `−${points(o.cost)}`));
      body.append(row);
    }
    table.append(body);
    const verdict = make('p', `verdict verdict-${picked.verdict.replace(' ', '-')}`);
    verdict.append(
      `Tu decisión: ${names.get(choice)}. Cuesta ${points(picked.cost)}: `,
      make('strong', '', picked.verdict),
      '.',
    );
    result.append(table, verdict);
    step.append(result);
    this.score(stage, names.get(choice)!, picked);

    let next = picked.next;
    if (next === 'juego' && stage === 'opening') {
      const skip = make('p', 'note', 'Ningún rival tiene pares: no hay apuesta a pares. Se sigue con el juego.');
      step.append(skip);
    }
    if (next === 'end') {
      this.reveal();
    } else {
      this.ask(next as Stage);
    }
  }

  private score(stage: Stage, choice: string, picked: Option): void {
    const round = this.round!;
    const r = this.record;
    r.picks += 1;
    r.totalCost += picked.cost;
    r.verdicts[picked.verdict] = (r.verdicts[picked.verdict] ?? 0) + 1;
    r.streak = picked.verdict === 'buena' ? r.streak + 1 : 0;
    if (picked.cost > 0) {
      r.worst.push({ seed: round.seed, stage, choice, cost: picked.cost, address: round.address });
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
    const rivals = element<HTMLDivElement>('rivals');
    rivals.replaceChildren(handView('Rival 1', round.rival1), handView('Rival 2', round.rival2));
    const lessons = element<HTMLDivElement>('lessons');
    lessons.replaceChildren();
    const beaten = round.analysis.explain.beatenBy;
    const t = round.analysis.tallies;
    const total = t.totalWeight as number;
    const asked = new Set([...element('steps').querySelectorAll<HTMLElement>('.step')].map((s) => s.dataset.stage));
    lessons.append(make('h4', '', 'Las manos rivales que más veces ganan cada apuesta'));
    if (asked.has('opening')) {
      lessons.append(groupsView('A la Mayor', beaten.mayor, total), groupsView('A la Pequeña', beaten.pequena, total));
    }
    const p = round.situations.pares;
    const c = round.situations.combined;
    if (asked.has('pares')) {
      lessons.append(groupsView(`A pares (${round.situations.name.split('/')[0]})`, beaten.pares[p], (t.paresCaseWeight as number[])[p]));
    }
    if (asked.has('juego')) {
      lessons.append(groupsView(`A juego (${round.situations.name})`, beaten.juego[c], (t.juegoCaseWeight as number[])[c]));
    }
    element('reveal').hidden = false;
    element('next-round').focus();
  }
}
