"""Command lines of quorvel-fees with the standard output, standard error
and exit status each must give.

Usage: cli_cases.py PROGRAM SCHEMA GROUP
GROUP is one of: commands, schema, jsonl, gbk, unreadable, fee_lines, reading,
mixed, writes, streaming.
"""

import json
import os
import resource
import signal
import shutil
import stat
import subprocess
import sys
import tempfile

PROGRAM, SCHEMA, GROUP = sys.argv[1:4]

# A C locale: the program writes UTF-8 whatever the locale says.
ENV = dict(os.environ, LANG="C", LC_ALL="C")

HEADER = "序号\t案件类型\t输入\t读得金额\t费用\t费用下限\t费用上限\t精确结果\t减半\t大写\t说明\n"
AMBIGUOUS_EXECUTION = "未计算：“申请执行”可以指“财产案件执行”或“其他案件执行”，请填写其中之一。"
SEE_HELP = "用法见“quorvel-fees --help”。\n"

CASE_TYPES = (
    "财产案件\n非财产案件\n离婚案件\n姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件\n"
    "知识产权案件\n劳动争议案件\n管辖权异议不成立\n商标/专利/海事行政案件\n其他行政案件\n"
    "财产案件执行\n其他案件执行\n申请保全\n申请支付令\n申请公示催告\n"
    "申请撤销仲裁裁决或者认定仲裁协议效力\n破产案件\n申请设立海事赔偿责任限制基金\n申请海事强制令\n"
    "申请船舶优先权催告\n申请海事债权登记\n申请共同海损理算\n律师代理费\n"
)

# name, arguments, standard input, standard output, standard error, status.
# None for an output that is not compared.
COMMANDS = [
    ("property case", ["财产案件", "1337500"], None, "16837\n", "", 0),
    ("divorce range", ["离婚案件", "300000"], None, "550-- 800\n", "", 0),
    ("agency limits", ["律师代理费", "300000"], None, "10100-- 13500\n", "", 0),
    ("alias", ["离婚", "300000"], None, "550-- 800\n", "", 0),
    ("cause of action", ["借款合同纠纷", "1337500"], None, "16837\n", "", 0),
    ("amount as spreadsheets write it", ["财产案件", "¥1,337,500.00元"], None, "16837\n", "", 0),
    ("fixed fee needs no amount", ["非财产案件"], None, "50--100\n", "", 0),
    ("list", ["--list"], None, CASE_TYPES, "", 0),
    ("unknown type", ["不存在的案件", "100"], None, "",
     "未计算：“不存在的案件”不是可以计算的案件类型，请填写计算器列表中的案件类型，如“财产案件”。\n" + SEE_HELP, 2),
    ("ambiguous type", ["申请执行", "100"], None, "", AMBIGUOUS_EXECUTION + "\n" + SEE_HELP, 2),
    ("unreadable amount", ["财产案件", "abc"], None, "", "未计算：“abc”不是金额。\n", 1),
    ("unit in the amount", ["财产案件", "12万"], None, "", None, 1),
    ("negative amount", ["财产案件", "-500"], None, "", None, 1),
    ("amount after --", ["--", "财产案件", "1337500"], None, "16837\n", "", 0),
    ("option value after =", ["--batch=-", "--format=csv"], "财产案件,100\n", None, "", 0),
    ("missing type", [], None, "", "缺少案件类型。\n" + SEE_HELP, 2),
    ("unknown option", ["--bogus"], None, "", "不认识的选项“--bogus”。\n" + SEE_HELP, 2),
    ("too many arguments", ["财产案件", "1", "2"], None, "", None, 2),
    ("explain and json", ["--explain", "--json", "财产案件", "1"], None, "",
     "选项“--explain”和“--json”不能同时使用。\n" + SEE_HELP, 2),
    ("one fee a line", ["--batch", "-", "--format", "fee"], "离婚案件\t300000\n申请执行\tabc\n财产案件\t1337500\n",
     "550-- 800\n\n16837\n", None, 1),
    ("unknown format", ["--batch", "-", "--format", "xml"], "", "", None, 2),
    ("missing file", ["--batch", "/nonexistent/cases.csv"], None, "",
     "无法读取文件“/nonexistent/cases.csv”：文件不存在。\n", 2),
    ("directory as file", ["--batch", "/"], None, "", "无法读取“/”：这是一个文件夹，不是文件。\n", 2),
    ("version", ["--version"], None, None, "", 0),
    ("help", ["--help"], None, None, "", 0),
    ("batch from standard input with a refused row", ["--batch", "-"],
     "离婚案件\t300000\n申请执行\tabc\n",
     HEADER
     + "1\t离婚案件\t300000\t300000\t550-- 800\t550\t800\t550 至 800\t275 至 400\t人民币伍佰伍拾元至捌佰元\t\n"
     + "2\t申请执行\tabc\t\t\t\t\t\t\t\t" + AMBIGUOUS_EXECUTION + "\n",
     "第 2 行：" + AMBIGUOUS_EXECUTION + "\n", 1),
    ("batch default type", ["--batch", "-", "--type", "离婚"], "300000\n",
     HEADER + "1\t离婚案件\t300000\t300000\t550-- 800\t550\t800\t550 至 800\t275 至 400\t人民币伍佰伍拾元至捌佰元\t\n",
     "", 0),
    ("batch unknown default type", ["--batch", "-", "--type", "无此类型"], "1\n", "", None, 2),
]


def run(arguments, stdin=None):
    done = subprocess.run([PROGRAM, *arguments], input=None if stdin is None else stdin.encode("utf-8")
                          if isinstance(stdin, str) else stdin, capture_output=True, env=ENV,
                          stdin=subprocess.DEVNULL if stdin is None else None, timeout=300)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), done.returncode


failures = []


def check(name, got, expected, what):
    if expected is not None and got != expected:
        failures.append(f"{name}: {what}\n  expected {expected!r}\n  got      {got!r}")


def commands():
    for name, arguments, stdin, stdout, stderr, status in COMMANDS:
        out, err, code = run(arguments, stdin)
        check(name, code, status, "exit status")
        check(name, out, stdout, "standard output")
        check(name, err, stderr, "standard error")
    out, _, _ = run(["--version"])
    check("version", out.startswith("quorvel-fees ") and out.endswith("\n"), True, "version line")


def schema():
    import jsonschema

    with open(SCHEMA, encoding="utf-8") as file:
        rules = json.load(file)
    jsonschema.Draft202012Validator.check_schema(rules)
    validator = jsonschema.Draft202012Validator(rules)
    cases = [["财产案件", "1337500"], ["离婚案件", "300000"], ["律师代理费", "300000"], ["非财产案件"],
             ["知识产权案件"], ["申请支付令", "1337500"], ["破产案件", "99999999"], ["申请保全", "0.5"]]
    for arguments in cases:
        out, err, code = run(["--json", *arguments])
        check(" ".join(arguments), code, 0, "exit status")
        check(" ".join(arguments), err, "", "standard error")
        errors = [error.message for error in validator.iter_errors(json.loads(out))]
        check(" ".join(arguments), errors, [], "schema")
    first = json.loads(run(["--json", "财产案件", "1337500"])[0])
    check("property case", (first["fee"], first["feeLow"], first["amount"], first["exact"], first["difference"]),
          ("16837", 16837, "1337500", "16837.5", "doubleProduct"), "keys")
    check("property case", [half["article"] for half in first["halves"]], ["第十五条", "第十六条", "第十八条"], "halves")
    divorce = json.loads(run(["--json", "离婚案件", "300000"])[0])
    check("divorce", (divorce["fee"], divorce["exactLow"], divorce["exactHigh"]), ("550-- 800", "550", "800"), "range")
    fixed = json.loads(run(["--json", "非财产案件"])[0])
    check("fixed fee", fixed["amount"], None, "amount")
    # JSON Lines records of a batch, computed and refused.
    out, err, code = run(["--batch", "-", "--format", "jsonl"], "离婚案件\t300000\n申请执行\tabc\n财产案件\t约5万\n")
    check("jsonl", code, 1, "exit status")
    records = [json.loads(line) for line in out.splitlines()]
    check("jsonl", [record["line"] for record in records], [1, 2, 3], "lines")
    for record in records:
        errors = [error.message for error in validator.iter_errors(record)]
        check(f"jsonl line {record['line']}", errors, [], "schema")


def jsonl():
    lines = ["案件类型\t标的额"] + [f"财产案件\t{1000 + 137 * n}" for n in range(10000)]
    out, err, code = run(["--batch", "-", "--format", "jsonl"], "\n".join(lines) + "\n")
    check("10000 lines", code, 0, "exit status")
    check("10000 lines", err, "", "standard error")
    records = out.splitlines()
    check("10000 lines", len(records), 10000, "records")
    last = json.loads(records[-1])
    check("10000 lines", (last["line"], last["input"]), (10001, str(1000 + 137 * 9999)), "last record")


def gbk():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "cases.csv")
        with open(path, "wb") as file:
            file.write("案件类型,标的额（万元）\r\n财产案件,133.75\r\n离婚案件,30\r\n".encode("gbk"))
        out, err, code = run(["--batch", path])
        check("gbk", code, 0, "exit status")
        check("gbk", err, "", "standard error")
        rows = [line.split("\t") for line in out.split("\n") if line]
        check("gbk", [row[1] for row in rows[1:]], ["财产案件", "离婚案件"], "case types")
        check("gbk", [row[4] for row in rows[1:]], ["16837", "550-- 800"], "fees")
        # The workbook and the CSV of the batch window.
        for name in ("cases.xlsx", "out.csv"):
            target = os.path.join(folder, name)
            out, err, code = run(["--batch", path, "-o", target])
            check(name, (code, out, err), (0, "", ""), "run")
            check(name, os.path.getsize(target) > 0, True, "written")
        with open(os.path.join(folder, "out.csv"), "rb") as file:
            check("csv", file.read(3), b"\xef\xbb\xbf", "byte-order mark")


def unreadable():
    if os.geteuid() == 0:
        print("skipped: root reads any file")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "locked.csv")
        with open(path, "w", encoding="utf-8") as file:
            file.write("财产案件,100\n")
        os.chmod(path, 0)
        out, err, code = run(["--batch", path])
        check("locked", (code, out, err), (2, "", f"无法读取文件“{path}”：没有读取它的权限。\n"), "run")


# Inputs for `--format fee`, which reads a plain column of amounts line by
# line: each must give what the whole batch reader gives (the fee column of
# the TSV), with the same reasons and status. Bytes, as files hold them.
FEE_LINE_INPUTS = [
    ("plain lines", b"1337500\n0\n150000\n", "16837\n50\n3300\n"),
    ("no final line break", b"150000", "3300\n"),
    ("CRLF and blank lines", b"\r\n150000\r\n\r\n   \r\n1337500\r\n", "\n3300\n\n\n16837\n"),
    ("blank lines below a title and at the end", "金额\n\n150000\n\n".encode(), "\n3300\n\n"),
    ("byte-order mark", b"\xef\xbb\xbf150000\n", "3300\n"),
    ("zeros the cell reader drops", b"0012.50\n000\n150000.000\n", None),
    ("amount title", "金额\n150000\n".encode(), "3300\n"),
    ("title with 万元", "标的额（万元）\n133.75\n15\n".encode(), "16837\n3300\n"),
    ("marked and full-width amounts", "¥150000\n１５００００\n150000元\n".encode(), "3300\n3300\n3300\n"),
    ("refusals with line numbers", "150000\n12万\n12.\n-5\n#N/A\n1337500\n".encode(), "3300\n\n\n\n\n16837\n"),
    ("beyond a double", b"1" + b"0" * 400 + b"\n150000\n", "\n3300\n"),
    ("grouped amounts take the whole reader", b"1,337,500\n150000\n", "16837\n3300\n"),
    ("grouped amounts under a title", "金额\n2,000,000\n20000\n".encode(), "22800\n300\n"),
    ("a byte that is no text", b"150000\n30\xff0000\n", ""),
    ("a NUL in a line", b"150000\n1\x002\n", "3300\n\n"),
    ("quoted cells take the whole reader", b"\"150000\"\n\"1337\n500\"\n", None),
    ("lone carriage returns", b"150000\r1337500\r", "3300\n16837\n"),
    ("type title alone", "案件类型\n离婚案件\n".encode(), None),
    ("a type column", "离婚案件\t300000\n150000\n".encode(), None),
    ("GBK", "金额\n150000\n约5万\n".encode("gbk"), "3300\n\n"),
]


def input_lines(data):
    return len(data.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")) - (1 if data.endswith((b"\n", b"\r")) else 0)


def compare_fee_lines(name, data, extra=()):
    """The fees one a line against the whole reader's rows (as JSON Lines,
    with their line numbers): each row's fee on its own line, lined up with
    the input below any title, and every other line blank."""
    fee = run(["--batch", "-", "--format", "fee", *extra], data)
    whole = run(["--batch", "-", "--format", "jsonl", *extra], data)
    check(name, fee[1:], whole[1:], "reasons and status against the whole reader's")
    out = fee[0].split("\n")
    check(name, out[-1], "", "last line ended")
    out = out[:-1]
    above = input_lines(data) - len(out)  # the title and the blank lines above it
    expected = [""] * len(out)
    for record in map(json.loads, whole[0].splitlines()):
        index = record["line"] - 1 - above
        if 0 <= index < len(out):
            expected[index] = record.get("fee") or ""
        else:
            failures.append(f"{name}: line {record['line']} has no fee line")
    check(name, out, expected, "fees against the whole reader's, line by line")
    return fee


def fee_lines():
    for name, data, expected in FEE_LINE_INPUTS:
        out, _, _ = compare_fee_lines(name, data)
        check(name, out, expected, "fees")
    # Every case type over whole ranges of amounts: each band and its edges,
    # halves of a yuan and a fen, and amounts beyond the last band.
    amounts = [str(n) for n in range(0, 60001, 7)]
    amounts += [f"{n}.5" for n in range(0, 3001, 3)] + [f"{n / 100:.2f}" for n in range(0, 5001, 11)]
    for power in range(2, 16):
        for lead in range(1, 10):
            base = lead * 10 ** power
            amounts += [str(base - 1), str(base), str(base + 1), f"{base}.5", f"{base - 1}.99", f"{base}.01"]
    data = ("\n".join(amounts) + "\n").encode()
    types = run(["--list"])[0].split()
    for case_type in types:
        compare_fee_lines(f"sweep of {case_type}", data, ["--type", case_type])



# The reader's choices as quorvel-fees shows them: the separator, the cells
# of a line against the header's columns, the encoding, and what a refusal
# quotes. Same columns as COMMANDS.
SPLIT_LINE = ("第 2 行：未计算：这一行“财产案件,2,000,000”分成了 4 格，而表格有 2 列，看不出哪一格是金额。"
              "含逗号的金额请用英文双引号括起来，或改用制表符分隔各列。\n")
FEE = ["--batch", "-", "--format", "fee"]
READING_COMMANDS = [
    ("grouped amounts one a line", FEE, "20000\n2,000,000\n", "300\n22800\n", "", 0),
    ("grouped amount under a title", FEE, "金额\n1,337,500\n", "16837\n", "", 0),
    ("grouped amount without a title", FEE, "1,337,500\n", "16837\n", "", 0),
    ("more cells than the header", FEE, "案件类型,金额\n财产案件,2,000,000\n", "\n", SPLIT_LINE, 1),
    ("quoted grouped amount", FEE, '案件类型,金额\n财产案件,"2,000,000"\n', "22800\n", "", 0),
    ("semicolons", FEE, "案件类型;金额\n财产案件;2,000,000\n离婚案件;300000\n", "22800\n550-- 800\n", "", 0),
    ("a comma between digit groups without a header", FEE, "财产案件,2,000,000\n", "\n",
     "第 1 行：未计算：这一行“财产案件,2,000,000”中的逗号既可能分隔各列，也可能是金额的千位分隔符，看不出哪一格是金额。"
     "含逗号的金额请用英文双引号括起来，或改用制表符分隔各列，或加上表头。\n", 1),
    ("one bad byte in UTF-8", ["--batch", "-"], "金额\n150000\n".encode() + b"30\xff0000\n", "",
     "无法读取文件“-”：它不是 UTF-8 或 GB18030 编码的文本（按 UTF-8 读到第 3 行第 3 个字节 \\xFF 时无法解读），"
     "请在表格软件中另存为“CSV UTF-8”后再试。\n", 2),
    ("a NUL", FEE, b"\xe9\x87\x91\xe9\xa2\x9d\n1\x002\n", "\n", "第 2 行：未计算：“1\\x002”不是金额。\n", 1),
]


def reading():
    for name, arguments, stdin, stdout, stderr, status in READING_COMMANDS:
        out, err, code = run(arguments, stdin)
        check(name, code, status, "exit status")
        check(name, out, stdout, "standard output")
        check(name, err, stderr, "standard error")
    # A 10 MB cell is refused with a reason that quotes a few characters of it.
    out, err, code = run(FEE, "金额\n" + "9" * 10_000_000 + "x\n")
    check("10 MB cell", (code, out), (1, "\n"), "run")
    check("10 MB cell", len(err) < 200 and "…" in err, True, f"a short reason: {err[:300]!r}")


HERE = os.path.dirname(os.path.abspath(__file__))
MIXED = os.path.join(HERE, "mixed_batch.tsv")


def expected_bytes(suffix):
    with open(os.path.join(HERE, "mixed_batch.expected." + suffix), "rb") as file:
        return file.read()


def run_bytes(arguments, stdin=None, **kwargs):
    done = subprocess.run([PROGRAM, *arguments], input=stdin, capture_output=True, env=ENV,
                          stdin=subprocess.DEVNULL if stdin is None else None, timeout=600, **kwargs)
    return done.stdout, done.stderr.decode("utf-8"), done.returncode


def mixed():
    """A table of mixed rows (band edges, ties, ranges, fixed fees, refusals,
    blank lines) gives the bytes it gave before batches were streamed, save
    the LF line ends on standard output and the blank lines of --format fee;
    the same rows many times over, read in many parts, give the same rows."""
    reasons = expected_bytes("err").decode("utf-8")
    for form in ("tsv", "csv", "jsonl", "fee"):
        out, err, code = run_bytes(["--batch", MIXED, "--format", form])
        check(f"mixed {form}", (out, err, code), (expected_bytes(form), reasons, 1), "output, reasons, status")
    with open(MIXED, "rb") as file:
        title, body = file.read().split(b"\n", 1)
    times = 2000  # some megabytes: many parts of the stream
    data = title + b"\n" + body * times
    body_lines = body.count(b"\n")

    out, err, code = run_bytes(["--batch", "-"], data)
    check("mixed many times tsv", code, 1, "exit status")
    once = [line.split(b"\t", 1)[1] for line in expected_bytes("tsv").splitlines()[1:]]
    rows = out.splitlines()
    check("mixed many times tsv", rows[0], expected_bytes("tsv").splitlines()[0], "titles")
    check("mixed many times tsv", [line.split(b"\t", 1)[1] for line in rows[1:]] == once * times, True, "rows")
    check("mixed many times tsv", [line.split(b"\t", 1)[0] for line in rows[1:]]
          == [str(n).encode() for n in range(1, len(rows))], True, "序号")
    check("mixed many times tsv", err.count("\n"), reasons.count("\n") * times, "reasons")

    # A part's rows are computed side by side; where no helper thread can
    # start (a stack as large as the address space allows), the program
    # computes them alone and gives the same bytes.
    if not os.environ.get("QUORVEL_SANITIZED"):
        alone, alone_err, alone_code = run_bytes(["--batch", "-"], data, preexec_fn=preexec_limits(
            RLIMIT_STACK=1024 * 1024 * 1024, RLIMIT_AS=768 * 1024 * 1024))
        check("mixed many times without helpers", (alone == out, alone_err == err, alone_code), (True, True, 1),
              "same output")

    out, _, _ = run_bytes(["--batch", "-", "--format", "jsonl"], data)
    records = [json.loads(line) for line in out.splitlines()]
    singles = [json.loads(line) for line in expected_bytes("jsonl").splitlines()]
    check("mixed many times jsonl", [record["line"] for record in records],
          [single["line"] + body_lines * k for k in range(times) for single in singles], "lines")
    for record in records:
        record.pop("line")
    for single in singles:
        single.pop("line")
    check("mixed many times jsonl", records == singles * times, True, "records")

    out, _, _ = run_bytes(["--batch", "-", "--format", "fee"], data)
    check("mixed many times fee", out == expected_bytes("fee") * times, True, "fees")


def preexec_limits(**limits):
    def apply():
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        for name, value in limits.items():
            resource.setrlimit(getattr(resource, name), (value, value))
    return apply


def writes():
    """Every write is checked: a full device, a file-size limit, a FIFO, a
    device file, "-o -" and /dev/stdout."""
    disk_full = "无法写入标准输出：磁盘空间不足。\n"
    with open("/dev/full", "wb") as full:
        for arguments in (["财产案件", "1337500"], ["--json", "财产案件", "1337500"],
                          ["--explain", "财产案件", "1337500"], ["--list"], ["--help"], ["--version"],
                          ["--batch", MIXED], ["--batch", MIXED, "--format", "csv"],
                          ["--batch", MIXED, "--format", "jsonl"], ["--batch", MIXED, "--format", "fee"]):
            done = subprocess.run([PROGRAM, *arguments], stdout=full, stderr=subprocess.PIPE, env=ENV,
                                  stdin=subprocess.DEVNULL, timeout=300)
            check(" ".join(arguments) + " > /dev/full", (done.returncode, done.stderr.decode().endswith(disk_full)),
                  (2, True), "status and message")
        big = ("\n".join(str(n) for n in range(100000)) + "\n").encode()
        done = subprocess.run([PROGRAM, "--batch", "-", "--format", "fee"], input=big, stdout=full,
                              stderr=subprocess.PIPE, env=ENV, timeout=300)
        check("many fees > /dev/full", (done.returncode, done.stderr.decode()), (2, disk_full), "status and message")

    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "cases.txt")
        with open(source, "wb") as file:
            file.write(("\n".join(str(1000 + n) for n in range(20000)) + "\n").encode())
        # Past a file-size limit: the old file stays, and no temporary file is left.
        for name, form in (("keep.tsv", []), ("keep.jsonl", ["--format", "jsonl"]), ("keep.xlsx", []),
                           ("keep.csv", []), ("keep.txt", ["--format", "fee"])):
            target = os.path.join(folder, name)
            with open(target, "wb") as file:
                file.write(b"old")
            done = subprocess.run([PROGRAM, "--batch", source, "-o", target, *form], capture_output=True, env=ENV,
                                  timeout=300, preexec_fn=preexec_limits(**{"RLIMIT_FSIZE": 20000}))
            with open(target, "rb") as file:
                kept = file.read()
            check(f"{name} past a file-size limit",
                  (done.returncode, done.stdout, done.stderr.decode(), kept),
                  (2, b"", f"无法写入文件“{target}”：文件超过了允许的最大大小。\n", b"old"), "run")
            check(f"{name} past a file-size limit", sorted(os.listdir(folder)), sorted(["cases.txt", *[
                n for n in ("keep.tsv", "keep.jsonl", "keep.xlsx", "keep.csv", "keep.txt")
                if os.path.exists(os.path.join(folder, n))]]), "files left")
        # A regular file is replaced whole.
        target = os.path.join(folder, "keep.tsv")
        done = subprocess.run([PROGRAM, "--batch", MIXED, "-o", target], capture_output=True, env=ENV, timeout=300)
        with open(target, "rb") as file:
            check("replaced regular file", (done.returncode, file.read()), (1, expected_bytes("tsv")), "contents")

        # A FIFO is written in place, and stays a FIFO.
        fifo = os.path.join(folder, "fifo")
        os.mkfifo(fifo)
        program = subprocess.Popen([PROGRAM, "--batch", MIXED, "--format", "fee", "-o", fifo],
                                   stderr=subprocess.PIPE, env=ENV)
        with open(fifo, "rb") as reader:
            got = reader.read()
        program.wait(timeout=300)
        check("FIFO", (program.returncode, got, stat.S_ISFIFO(os.stat(fifo).st_mode)),
              (1, expected_bytes("fee"), True), "run")

        # A device file is written in place and stays a device (only root can make one).
        if os.geteuid() == 0:
            null = os.path.join(folder, "null")
            os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
            for name, form in (("null.tsv", []), ("null.xlsx", [])):
                done = subprocess.run([PROGRAM, "--batch", MIXED, "-o", null, *form], capture_output=True, env=ENV,
                                      timeout=300)
                refused = expected_bytes("err").decode("utf-8").count("第")
                check(f"device file {name}", (done.returncode, done.stderr.decode("utf-8").count("第"),
                                              stat.S_ISCHR(os.stat(null).st_mode)), (1, refused, True), "run")
            done = subprocess.run([PROGRAM, "--batch", MIXED, "-o", null + "x.xlsx"], capture_output=True,
                                  env=ENV, timeout=300)
            os.remove(null + "x.xlsx")
            os.remove(null)
        else:
            print("device file skipped: only root makes one")

        # "-o -" is standard output; a folder is refused; /dev/stdout keeps its place.
        out, err, code = run_bytes(["--batch", MIXED, "-o", "-"])
        check("-o -", (code, out, os.path.exists("-")), (1, expected_bytes("tsv"), False), "run")
        out, err, code = run_bytes(["--batch", MIXED, "-o", folder])
        check("-o folder", (code, out, err), (2, b"", f"无法写入文件“{folder}”：这是一个文件夹，不是文件。\n"), "run")
        log = os.path.join(folder, "log.txt")
        with open(log, "wb") as file:
            file.write(b"earlier line\n")
        with open(log, "ab") as file:
            done = subprocess.run([PROGRAM, "--batch", MIXED, "-o", "/dev/stdout"], stdout=file,
                                  stderr=subprocess.PIPE, env=ENV, timeout=300)
        with open(log, "rb") as file:
            check("-o /dev/stdout >> log", (done.returncode, file.read()),
                  (1, b"earlier line\n" + expected_bytes("tsv")), "run")

        workbook_module(folder)


def loaded_libraries(arguments):
    """The shared objects the dynamic loader maps for a run."""
    done = subprocess.run([PROGRAM, *arguments], capture_output=True, env={**ENV, "LD_DEBUG": "files"},
                          stdin=subprocess.DEVNULL, timeout=300)
    return done.returncode, done.stderr.decode("utf-8", "replace")


def workbook_module(folder):
    """libxlsxwriter is mapped only by a run that writes a workbook, through
    the module beside the program; without the module a workbook is refused
    with its name and nothing is written."""
    book = os.path.join(folder, "module.xlsx")
    for name, arguments, wanted in (("one case", ["财产案件", "1337500"], False),
                                    ("TSV batch", ["--batch", MIXED], False),
                                    ("workbook", ["--batch", MIXED, "-o", book], True)):
        code, trace = loaded_libraries(arguments)
        check(f"{name}: libxlsxwriter mapped", (code in (0, 1), "libxlsxwriter" in trace), (True, wanted), "run")
    check("workbook through the module", os.path.exists(book), True, "written")
    alone = os.path.join(folder, "alone")
    os.mkdir(alone)
    copy = os.path.join(alone, os.path.basename(PROGRAM))
    shutil.copy2(PROGRAM, copy)
    target = os.path.join(folder, "without-module.xlsx")
    done = subprocess.run([copy, "--batch", MIXED, "-o", target], capture_output=True, env=ENV,
                          stdin=subprocess.DEVNULL, timeout=300)
    err = done.stderr.decode("utf-8")
    check("workbook without the module", (done.returncode, os.path.exists(target),
                                          f"无法写入文件“{target}”：程序的组成部分“" in err,
                                          "quorvel-fees-workbook.so" in err, err.endswith("请重新安装本程序。\n")),
          (2, False, True, True, True), "run")
    shutil.rmtree(alone)


def streaming():
    """Rows are written as they are computed: a million rows fit in a memory
    limit that the whole table would not, a reader that stops after one line
    ends the program quietly, and a workbook past a sheet's rows is refused."""
    million = ("案件类型\t标的额\n" + "财产案件\t1337500\n离婚案件\t300000\n财产案件\tabc\n律师代理费\t1000000\n"
               * 250000).encode()
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "million.tsv")
        with open(source, "wb") as file:
            file.write(million)
        # 256 MB of address space: the whole table took gigabytes. AddressSanitizer
        # reserves terabytes of address space for its shadow before main(), so
        # under it the rows are checked without the limit.
        limit = 256 * 1024 * 1024
        limits = {} if os.environ.get("QUORVEL_SANITIZED") else {"RLIMIT_AS": limit}
        with open(os.path.join(folder, "out.tsv"), "wb") as out:
            done = subprocess.run([PROGRAM, "--batch", source], stdout=out, stderr=subprocess.PIPE, env=ENV,
                                  timeout=1200, preexec_fn=preexec_limits(**limits))
        check("a million rows in 256 MB", (done.returncode, done.stderr.count(b"\n")), (1, 250000), "run")
        with open(os.path.join(folder, "out.tsv"), "rb") as out:
            lines = 0
            last = b""
            for line in out:
                lines += 1
                last = line
        check("a million rows in 256 MB", (lines, last.split(b"\t")[0]), (1000001, b"1000000"), "rows written")

        # | head -1: the program ends at its next write, without a word.
        for form in ("tsv", "jsonl", "fee"):
            with tempfile.TemporaryFile() as errors:
                program = subprocess.Popen([PROGRAM, "--batch", source, "--format", form], stdout=subprocess.PIPE,
                                           stderr=errors, env=ENV)
                first = program.stdout.readline()
                program.stdout.close()
                program.wait(timeout=600)
                errors.seek(0)
                err = errors.read().decode("utf-8", "replace")
            check(f"head -1 {form}", (bool(first), program.returncode), (True, -signal.SIGPIPE), "quiet end")
            check(f"head -1 {form}", [line for line in err.splitlines() if not line.startswith("第 ")], [],
                  "nothing but the reasons of rows read")
            check(f"head -1 {form}", err.count("\n") < 250000, True, "stopped before the end")

        # A byte past the first 64 KiB that is not the encoding those lines
        # chose stops the run there, with its line and byte.
        changed = os.path.join(folder, "changed.tsv")
        with open(changed, "wb") as file:
            file.write("案件类型\t标的额\n".encode() + "财产案件\t1337500\n".encode() * 5000
                       + "财产案件\t13".encode() + b"\xff" + b"7500\n")
        out, err, code = run_bytes(["--batch", changed])
        check("encoding changed after 64 KiB", (code, err),
              (2, f"无法读取文件“{changed}”：第 5002 行第 16 个字节（\\xFF）不是 UTF-8 编码的文字，"
                  "而前面的行是按 UTF-8 读出的。请把整个文件存成同一种编码，如 UTF-8。\n"), "stopped")
        os.remove(changed)

        # A sheet holds 1 048 576 rows with the titles and totals: one case
        # more is refused before anything is written.
        for cases, status in ((1048574, None), (1048575, 2)):
            too_long = os.path.join(folder, "rows.txt")
            with open(too_long, "wb") as file:
                file.write(b"\n".join([b"\xe9\x87\x91\xe9\xa2\x9d"] + [b"1"] * cases) + b"\n")
            if status is None:
                continue  # writing the largest workbook takes minutes; its refusal is what is tested
            target = os.path.join(folder, "big.xlsx")
            out, err, code = run_bytes(["--batch", too_long, "-o", target])
            check("workbook past a sheet's rows", (code, out, err.startswith(f"无法写入文件“{target}”：一张工作表最多 1048576 行"),
                                                   sorted(os.listdir(folder))),
                  (2, b"", True, ["million.tsv", "out.tsv", "rows.txt"]), "refused, nothing written")


{"commands": commands, "schema": schema, "jsonl": jsonl, "gbk": gbk, "unreadable": unreadable,
 "fee_lines": fee_lines, "reading": reading, "mixed": mixed, "writes": writes, "streaming": streaming}[GROUP]()
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
