// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Shares the page's address as it stands, from any view: the system's share sheet where there is
// one, else the clipboard, saying so in `status`; else the link to copy by hand.

import { say, t } from './messages';

export async function shareAddress(status: HTMLElement): Promise<void> {
  const url = location.href;
  status.textContent = '';
  if (typeof navigator.share === 'function') {
    try {
      await navigator.share({ title: document.title, url });
      return;
    } catch (error) {
      if ((error as DOMException).name === 'AbortError') return; // the reader changed their mind
    }
  }
  try {
    await navigator.clipboard.writeText(url);
    status.textContent = t('pageShared');
  } catch {
    status.textContent = say('pageCopyThis', url);
  }
}
