"""Amounts as quorvel-fees takes them at the edges of a double: every
record it writes against the shipped schema, and the exact result of the
property-case schedule worked out here with Python's decimals, apart from
the program's own arithmetic.

Usage: cli_amounts.py PROGRAM SCHEMA
"""

import decimal
import json
import os
import random
import subprocess
import sys

import jsonschema

PROGRAM, SCHEMA = sys.argv[1:3]
ENV = dict(os.environ, LANG="C", LC_ALL="C")
decimal.getcontext().prec = 2000
D = decimal.Decimal

failures = []


def check(name, got, expected, what):
    if got != expected:
        failures.append(f"{name}: {what}\n  expected {expected!r}\n  got      {got!r}")


def run(arguments, stdin=None):
    done = subprocess.run([PROGRAM, *arguments], input=None if stdin is None else stdin.encode("utf-8"),
                          capture_output=True, env=ENV, timeout=300,
                          stdin=subprocess.DEVNULL if stdin is None else None)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), done.returncode


def plain(value):
    """A decimal as the program writes one: no exponent, no trailing zeros."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


# 第十三条第（一）项: (upper bound of the band, rate), cumulative.
PROPERTY_BANDS = [(10_000, None), (100_000, D("0.025")), (200_000, D("0.02")), (500_000, D("0.015")),
                  (1_000_000, D("0.01")), (2_000_000, D("0.009")), (5_000_000, D("0.008")),
                  (10_000_000, D("0.007")), (20_000_000, D("0.006")), (None, D("0.005"))]


def property_exact(amount):
    fee = D(50)
    lower = D(PROPERTY_BANDS[0][0])
    for upper, rate in PROPERTY_BANDS[1:]:
        if amount <= lower:
            break
        top = amount if upper is None else min(amount, D(upper))
        fee += (top - lower) * rate
        lower = D(upper) if upper is not None else lower
    return fee


def amounts(lengths):
    """Amounts written with each count of digits in `lengths`, whole and with
    long fractions, beside the familiar ones."""
    rng = random.Random(27)
    written = ["0", "150000", "1337500", "9007199254740992", "9007199254740993", "9007199254740995",
               "1337500.000000000000000001", "0.1000000000000000000001", "4" + "9" * 307]
    for digits in lengths:
        written.append("9" * digits)
        written.append("1" + "0" * (digits - 2) + "1" if digits > 1 else "7")
        written.append(str(rng.randrange(10 ** (digits - 1), 10 ** digits)))
    for decimals in (1, 2, 10, 17, 30, 60):
        for whole in ("0", "12345", "20000000", "123456789012345678"):
            written.append(whole + "." + "".join(rng.choice("0123456789") for _ in range(decimals - 1)) + "7")
    return written


def every_record_against_the_schema():
    with open(SCHEMA, encoding="utf-8") as file:
        validator = jsonschema.Draft202012Validator(json.load(file))
    types = run(["--list"])[0].split()
    # Every count of digits a double reaches for the property case, whose
    # exact result is checked too; a spread of them for the other types.
    every = amounts(range(1, 309))
    spread = amounts([*range(1, 25), *range(25, 309, 11), 308])
    lines = [f"{case_type}\t{amount}" for case_type in types
             for amount in (every if case_type == "财产案件" else spread)]
    out, err, code = run(["--batch", "-", "--format", "jsonl"], "案件类型\t金额\n" + "\n".join(lines) + "\n")
    check("sweep", (code, err), (0, ""), "status and reasons")
    records = [json.loads(line) for line in out.splitlines()]
    check("sweep", len(records), len(lines), "records")
    for record in records:
        name = f"{record['caseType']} {record['input'][:40]}"
        errors = [error.message[:200] for error in validator.iter_errors(record)]
        check(name, errors, [], "schema")
        if record["caseType"] != "财产案件" or errors:
            continue
        given = D(record["input"])
        used = D(repr(float(record["input"])))
        check(name, record["amount"], plain(used), "the amount computed on")
        exact = property_exact(given)
        check(name, record["exact"], plain(exact), "exact result of the amount as written")
        shown = D(repr(float(record["feeLow"])))
        reading = used != given and property_exact(used) != exact and shown != exact
        check(name, record["difference"] == "reading", reading, "reading named as the cause")
        if used != given:
            # Quoted as every message quotes a cell: 40 characters at most.
            check(name, plain(given)[:40] in record["note"] and plain(used)[:40] in record["note"], True,
                  "note names the amount as written and as computed on")


def reproducers():
    out, err, code = run(["--json", "财产案件", "9007199254740993"])
    record = json.loads(out)
    check("9007199254740993", (record["amount"], record["exact"], record["difference"], code),
          ("9007199254740992", "45035996315504.965", "reading", 0), "amount, exact, difference, status")
    check("9007199254740993", record["note"],
          "9007199254740993 的有效数字多于双精度浮点数能存下的位数，费用按 9007199254740992 计算，"
          "所以与所写金额的精确结果 45035996315504.965 元不同。", "note")
    cases = [
        (["劳动争议案件", "abc"], "10\n", "这类案件按件交纳，不看金额，没有用到“abc”。\n"),
        (["离婚案件"], "50-- 300\n", "没有填写金额，按每件交纳的幅度计算。\n"),
        (["离婚案件", ""], "50-- 300\n", "没有填写金额，按每件交纳的幅度计算。\n"),
        (["姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件"], "100-- 500\n",
         "没有填写金额，按每件交纳的幅度计算。\n"),
        (["离婚案件", "0"], "50-- 300\n", ""),
        (["财产案件", "9007199254740993"], "45035996315505\n",
         "9007199254740993 的有效数字多于双精度浮点数能存下的位数，费用按 9007199254740992 计算，"
         "所以与所写金额的精确结果 45035996315504.965 元不同。\n"),
    ]
    for arguments, stdout, stderr in cases:
        check(" ".join(arguments), run(arguments), (stdout, stderr, 0), "output, note and status")
    # A missing amount is still refused where the type has no fee without one.
    check("财产案件 without amount", run(["财产案件"])[2], 1, "status")
    check("离婚案件 abc", run(["离婚案件", "abc"])[2], 1, "status")


every_record_against_the_schema()
reproducers()
for failure in failures[:50]:
    print(failure)
sys.exit(1 if failures else 0)
