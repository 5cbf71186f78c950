// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Small helpers for building the page's elements.

export function element<T extends HTMLElement>(id: string): T {
  const found = document.getElementById(id);
  if (!found) throw new Error(`missing #${id}`);
  return found as T;
}

export function make<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className = '',
  text = '',
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text) e.textContent = text;
  return e;
}

// A copy of a <template>'s content, every id named under a prefix (data-id, and the ids that
// data-for and data-labelledby point at), so that two views can hold the same markup.
export function instantiate(templateId: string, prefix: string): DocumentFragment {
  const template = document.getElementById(templateId);
  if (!(template instanceof HTMLTemplateElement)) throw new Error(`missing #${templateId}`);
  const copy = template.content.cloneNode(true) as DocumentFragment;
  for (const e of copy.querySelectorAll<HTMLElement>('[data-id]')) e.id = prefix + (e.dataset.id ?? '');
  for (const e of copy.querySelectorAll<HTMLLabelElement>('label[data-for]')) {
    e.htmlFor = prefix + (e.dataset.for ?? '');
  }
  for (const e of copy.querySelectorAll<HTMLElement>('[data-labelledby]')) {
    e.setAttribute('aria-labelledby', prefix + (e.dataset.labelledby ?? ''));
  }
  return copy;
}
