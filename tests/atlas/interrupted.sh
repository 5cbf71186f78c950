#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The mus39 developers
# An interrupted `mus39 atlas` leaves its target as it was and no file in progress beside it, and
# says so: SIGINT (Ctrl-C) and SIGTERM, each sent while the atlas is being computed.
# Usage: interrupted.sh MUS39
set -u
mus39="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fail() {
    echo "interrupted.sh: $*" >&2
    cat "$d/err" >&2 2>/dev/null
    exit 1
}

for signal in INT TERM; do
    printf 'the previous atlas\n' >"$d/atlas.sqlite"
    LC_ALL=C "$mus39" atlas --out "$d/atlas.sqlite" --jobs 1 2>"$d/err" &
    pid=$!
    # The file in progress appears once the command is ready for the signal.
    tries=0
    until ls "$d" | grep -q '^atlas\.sqlite\.'; do
        tries=$((tries + 1))
        [ "$tries" -le 600 ] || { kill -KILL "$pid"; fail "no file in progress after 60 s"; }
        sleep 0.1
    done
    kill -"$signal" "$pid"
    wait "$pid"
    status=$?
    case "$signal" in INT) expected=130 ;; TERM) expected=143 ;; esac
    [ "$status" -eq "$expected" ] || fail "SIG$signal: status $status, expected $expected"
    [ "$(cat "$d/atlas.sqlite")" = "the previous atlas" ] || fail "SIG$signal: the target changed"
    left=$(ls "$d" | grep -v '^err$' | tr '\n' ' ')
    [ "$left" = "atlas.sqlite " ] || fail "SIG$signal: left behind: $left"
    grep -q "^atlas: interrupted; '$d/atlas.sqlite' is left as it was$" "$d/err" ||
        fail "SIG$signal: no word of the interruption"
done
