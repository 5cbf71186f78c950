#!/usr/bin/python3
"""Reads an analysis written by `mus39 analyze ... --format json` and prints the chance of
winning with each opening decision the score offers, the best first.

    mus39 analyze 1,1,12,12 4,7,10,10 --score 20 --position mano --format json > analyze.json
    python3 best_decision.py analyze.json
    mus39 analyze 1,1,12,12 4,7,10,10 --score 20 --position mano --format json | python3 best_decision.py
"""

import json
import sys

NAMES = {"mayor": "Mayor", "esperar": "Esperar", "pequena": "Pequeña"}


def main() -> None:
    source = open(sys.argv[1], encoding="utf-8") if len(sys.argv) > 1 else sys.stdin
    analysis = json.load(source)
    request = analysis["request"]
    print(f"Rivals at {request['score']}, we are {request['position']}:")
    offered = sorted(analysis["offered"], key=lambda key: -analysis["opening"][key])
    for key in offered:
        mark = "  (best)" if key in analysis["best"] else ""
        print(f"  {NAMES[key]:8} {100 * analysis['opening'][key]:6.2f}%{mark}")


if __name__ == "__main__":
    main()
