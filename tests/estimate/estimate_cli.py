#!/usr/bin/env python3
# quorvel-fees --estimate as its users run it: the text and the JSON of the
# issue's case, refusals with their exit statuses, and every JSON object
# against the schema shipped beside the program.
import json
import os
import subprocess
import sys

import jsonschema

PROGRAM, SCHEMA = sys.argv[1:3]
ENV = dict(os.environ, LC_ALL="C")
failures = []


def run(*arguments):
    done = subprocess.run([PROGRAM, *arguments], capture_output=True, env=ENV, stdin=subprocess.DEVNULL, timeout=60)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), done.returncode


def check(name, got, expected):
    if got != expected:
        failures.append(f"{name}\n  expected {expected!r}\n  got      {got!r}")


with open(SCHEMA, encoding="utf-8") as file:
    rules = json.load(file)
jsonschema.Draft202012Validator.check_schema(rules)
validator = jsonschema.Draft202012Validator(rules)

# The case. Worked out from the schedules: 1337500 gives 16837 (the
# double product of 0.9 % lies below the half), preservation of 1000000 is
# 5520 capped at 5000, the appeal of 500000 pays 8800.
out, err, code = run("--estimate", "财产案件", "1337500", "--preserve", "1000000", "--appeal", "500000", "--json")
check("issue case status", (code, err), (0, ""))
estimate = json.loads(out)
check("issue case schema", [e.message for e in validator.iter_errors(estimate)], [])
check("issue case lines", [(l["line"], l["fee"], l["amount"], l["article"]) for l in estimate["lines"]], [
    ("firstInstance", "16837", "1337500", "第十三条第（一）项"),
    ("mediation", "8418.5", "1337500", "第十五条"),
    ("simpleProcedure", "8418.5", "1337500", "第十六条"),
    ("preservation", "5000", "1000000", "第十四条第（二）项"),
    ("appeal", "8800", "500000", "第十七条"),
    ("agencyFee", "29475 至 43250", "1337500", estimate["lines"][-1]["article"]),
])
check("issue case totals", [(t["path"], t["fee"], t["uppercase"], t["parts"]) for t in estimate["totals"]], [
    ("judgment", "21837", "人民币贰万壹仟捌佰叁拾柒元整", ["firstInstance", "preservation"]),
    ("mediation", "13418.5", "人民币壹万叁仟肆佰壹拾捌元伍角", ["mediation", "preservation"]),
    ("appeal", "30637", "人民币叁万零陆佰叁拾柒元整", ["firstInstance", "preservation", "appeal"]),
])
check("issue case notes", [("第二十条" in n, "第二十九条" in n) for n in estimate["notes"][:2]], [(True, False), (False, True)])

# The text is the window's sheet, line by line.
out, err, code = run("--estimate", "财产案件", "1337500", "--preserve", "1000000", "--appeal", "500000")
check("text status", (code, err), (0, ""))
lines = out.splitlines()
check("text title", lines[:2], ["费用预估", "案件类型：财产案件"])
for sentence in [line["text"] for line in estimate["lines"]] + estimate["notes"]:
    check("text holds " + sentence, sentence in lines, True)
check("text closing", lines[-2], "以上是依照《诉讼费用交纳办法》所作的参考计算，具体以立案庭审查为准。")

# More estimates against the schema: ranges, no amount, an empty option taking the amount in dispute.
for arguments in [["离婚案件"], ["离婚案件", "300000", "--preserve", "", "--execute", ""], ["劳动争议案件"],
                  ["知识产权案件", "--appeal", "20000"], ["管辖权异议不成立"], ["人格权", "150000"]]:
    out, err, code = run("--estimate", *arguments, "--json")
    check(" ".join(arguments) + " status", (code, err), (0, ""))
    check(" ".join(arguments) + " schema", [e.message for e in validator.iter_errors(json.loads(out))], [])
divorce = json.loads(run("--estimate", "离婚案件", "300000", "--preserve", "", "--execute", "", "--json")[0])
check("divorce lines", [(l["line"], l["fee"], l["amount"]) for l in divorce["lines"]][:6], [
    ("firstInstance", "550 至 800", "300000"), ("mediation", "275 至 400", "300000"),
    ("simpleProcedure", "275 至 400", "300000"), ("preservation", "2020", "300000"),
    ("execution", "4400", "300000"), ("agencyFee", "10100 至 13500", "300000")])
check("divorce totals", [(t["path"], t["fee"], t["range"]) for t in divorce["totals"]],
      [("judgment", "2570 至 2820", True), ("mediation", "2295 至 2420", True), ("execution", "6970 至 7220", True)])

# Refusals: the exit statuses of the other modes.
for name, arguments, status, error in [
    ("unreadable amount", ["--estimate", "财产案件", "约50万"], 1, "“约50万”"),
    ("unreadable option", ["--estimate", "财产案件", "100000", "--appeal", "abc"], 1, "“abc”"),
    ("property without amount", ["--estimate", "财产案件"], 1, "没有填写金额"),
    ("not a civil type", ["--estimate", "申请保全", "100000"], 2, "民 事"),
    ("unknown type", ["--estimate", "无此类型", "1"], 2, "无此类型"),
    ("option without estimate", ["财产案件", "1", "--appeal", "1"], 2, "--estimate"),
    ("estimate with explain", ["--estimate", "--explain", "财产案件", "1"], 2, "--explain"),
    ("missing value", ["--estimate", "财产案件", "1", "--preserve"], 2, "--preserve"),
]:
    out, err, code = run(*arguments)
    check(name + " status", code, status)
    check(name + " stdout", out, "")
    check(name + " reason", error in err, True)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("all estimate cases passed")
