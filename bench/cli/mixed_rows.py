#!/usr/bin/env python3
"""The mixed rows every streaming benchmark reads: a header, then ROWS lines
of case type and amount, tab-separated. Property amounts at each band's
edges (one fen and one yuan either side) and at halves that round, the kinds
whose fee is a range, and rows refused for their type or their amount.
Deterministic: the same ROWS give the same bytes.
    mixed_rows.py ROWS [FILE]        (FILE defaults to standard output)
"""
import random
import sys

EDGES = [10_000, 100_000, 200_000, 500_000, 1_000_000, 2_000_000, 5_000_000,
         10_000_000, 20_000_000]


def property_amount(rng):
    pick = rng.randrange(4)
    if pick == 0:  # at a band edge
        edge = rng.choice(EDGES)
        return str(edge + rng.choice((-1, 0, 1)))
    if pick == 1:  # a fen either side of an edge
        edge = rng.choice(EDGES)
        return f"{edge + rng.choice((-0.01, 0.01)):.2f}"
    if pick == 2:  # odd fees, whose halves end in 0.5
        return str(rng.randrange(10_001, 100_000, 40) + 20)
    return f"{rng.randrange(0, 50_000_000)}.{rng.randrange(100):02d}"


def row(rng):
    kind = rng.randrange(20)
    if kind < 11:
        return "财产案件", property_amount(rng)
    if kind == 11:
        return "金融借款合同纠纷", f"{rng.randrange(1_000, 9_999_999):,}"
    if kind == 12:
        return "离婚案件", str(rng.choice((0, 200_000, 200_001, rng.randrange(0, 3_000_000))))
    if kind == 13:
        return "知识产权案件", str(rng.randrange(0, 2_000_000))
    if kind == 14:
        return "律师代理费", str(rng.randrange(0, 80_000_000))
    if kind == 15:
        return "人格权", str(rng.choice((0, 50_000, 50_001, 100_000, 100_001, rng.randrange(0, 900_000))))
    if kind == 16:
        return "申请保全", str(rng.randrange(0, 3_000_000))
    if kind == 17:
        return "非财产案件", ""
    if kind == 18:  # refused for the amount
        return "财产案件", rng.choice(("#N/A", "约50万", "—", "-100", "12万", "1,33,7500"))
    return rng.choice(("执行", "合同纠纷", "其他")), "10000"  # refused for the type


def main():
    rows = int(sys.argv[1])
    out = open(sys.argv[2], "w", encoding="utf-8", newline="\n") if len(sys.argv) > 2 else sys.stdout
    rng = random.Random(28)
    lines = ["案件类型\t标的额\n"]
    for _ in range(rows):
        lines.append("\t".join(row(rng)) + "\n")
        if len(lines) >= 65_536:
            out.write("".join(lines))
            lines.clear()
    out.write("".join(lines))
    out.flush()


if __name__ == "__main__":
    main()
