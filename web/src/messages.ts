// The catalogue's words, as the module gives them in the page's language (report/messages_*.cpp):
// the page's fixed words and the patterns of its few composed ones.

export type Messages = Record<string, string>;

let current: Messages = {};

export function setMessages(messages: Messages): void {
  current = messages;
}

// The message of the key; the key itself if the catalogue has no such message, so that a slip
// shows rather than hides.
export function t(key: string): string {
  return current[key] ?? key;
}

// A message with its places {0}, {1}, ... filled by texts the module wrote.
export function say(key: string, ...args: string[]): string {
  return t(key).replace(/\{(\d)\}/g, (place, n: string) => args[Number(n)] ?? place);
}
