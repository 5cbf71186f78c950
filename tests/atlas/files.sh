#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The mus39 developers
# The whole atlas twice, on one thread and on two: the same SQLite file byte for byte; the
# `sqlite3` command opens it and answers the example query of docs/atlas.md (the SQL block after
# the line "<!-- example query -->") with the answer given there (the block after
# "<!-- example answer -->"). Each run writes over a file that is already there, the first over
# one that is no database, the second over a database with a table of the same name and a row of
# its own: each is replaced whole (a hard link to it keeps the old file), as the same bytes show.
# Usage: files.sh MUS39 SQLITE3 DOC
set -u
mus39="$1"
sqlite3="$2"
doc="$3"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fail() {
    echo "files.sh: $*" >&2
    exit 1
}
command -v "$sqlite3" >/dev/null || fail "no sqlite3 command; scripts/install-deps test installs it"

printf 'the previous atlas\n' >"$d/jobs1.sqlite"
"$sqlite3" "$d/jobs2.sqlite" "CREATE TABLE cases (hand TEXT); INSERT INTO cases VALUES ('old');" ||
    fail "sqlite3 could not make the previous database"
for jobs in 1 2; do
    ln "$d/jobs$jobs.sqlite" "$d/old$jobs"
    LC_ALL=C "$mus39" atlas --out "$d/jobs$jobs.sqlite" --jobs "$jobs" 2>"$d/err" ||
        { cat "$d/err" >&2; fail "--jobs $jobs failed over an existing file"; }
done
cmp "$d/jobs1.sqlite" "$d/jobs2.sqlite" || fail "--jobs 1 and --jobs 2 wrote different files"
[ "$(cat "$d/old1")" = "the previous atlas" ] || fail "the first run wrote through its target"
[ "$("$sqlite3" "$d/old2" "SELECT hand FROM cases")" = "old" ] ||
    fail "the second run wrote through its target"
[ "$("$sqlite3" "$d/jobs2.sqlite" "SELECT count(*) FROM cases WHERE hand = 'old'")" = 0 ] ||
    fail "a row of the previous database is left"

# The fenced block that follows a marker line in the document.
block() {
    awk -v marker="$1" '
        $0 == marker { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }' "$doc"
}
query=$(block '<!-- example query -->')
expected=$(block '<!-- example answer -->')
[ -n "$query" ] && [ -n "$expected" ] || fail "no example query and answer in $doc"
answer=$("$sqlite3" -header "$d/jobs1.sqlite" "$query") || fail "sqlite3 refused the query"
[ "$answer" = "$expected" ] || {
    printf 'answer:\n%s\ndocumented:\n%s\n' "$answer" "$expected" >&2
    fail "the example query does not give the documented answer"
}
