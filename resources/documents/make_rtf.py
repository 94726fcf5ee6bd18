#!/usr/bin/env python3
"""Write a UTF-8 text as rich text in code page 936.

    make_rtf.py SOURCE.txt OUTPUT.rtf

One font, 宋体 (GB2312 character set), 9 pt. Every line of the source is a
paragraph; the first line (the title) and the section headings are bold.
Characters outside ASCII are written as \\'xx byte pairs of their GBK form;
characters that GBK lacks, if any, as \\uN with a '?' for older readers.
"""
import re
import sys

HEADER = (
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
    "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 "
)
# Chapter headings (第一章　总则) and numbered sections (一、办理民事、行政案件).
HEADING = re.compile(r"^(第[一二三四五六七八九十]+章|[一二三四五六七八九十]+、)")
WRAP = 200  # file line length; readers ignore the line ends


def char_tokens(ch):
    if ch in "\\{}":
        return ["\\" + ch]
    if ch == "\t":
        return ["\\tab "]
    if " " <= ch <= "~":
        return [ch]
    if ord(ch) < 0x20 or ord(ch) == 0x7F:
        raise ValueError("control character U+%04X in the source" % ord(ch))
    try:
        return ["\\'%02x" % b for b in ch.encode("gbk")]
    except UnicodeEncodeError:
        units = ch.encode("utf-16-be")
        tokens = []
        for i in range(0, len(units), 2):
            unit = int.from_bytes(units[i:i + 2], "big")
            tokens.append("\\u%d?" % (unit - 0x10000 if unit >= 0x8000 else unit))
        return tokens


def paragraph(line, bold):
    out = ["\\b " if bold else ""]
    width = 0
    for ch in line:
        for token in char_tokens(ch):
            # Break the file line only between character tokens, where a line
            # end cannot change what a control word means.
            if width >= WRAP and not token.startswith("\\tab"):
                out.append("\n")
                width = 0
            out.append(token)
            width += len(token)
    out.append("\\b0" if bold else "")
    return "".join(out)


def main(source, target):
    with open(source, encoding="utf-8", newline="") as f:
        text = f.read()
    if "\r" in text:
        raise ValueError("%s: carriage returns in the source" % source)
    lines = text.split("\n")
    # A final line end closes the last paragraph; it does not start another.
    last_open = lines[-1] != ""
    if not last_open:
        lines.pop()
    body = []
    title_seen = False
    for index, line in enumerate(lines):
        bold = False
        if line.strip(" \u3000") and not title_seen:
            bold = title_seen = True
        elif HEADING.match(line):
            bold = True
        ended = index < len(lines) - 1 or not last_open
        body.append(paragraph(line, bold) + ("\\par\n" if ended else "\n"))
    with open(target, "w", encoding="ascii", newline="") as f:
        f.write(HEADER + "".join(body) + "}\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_rtf.py SOURCE.txt OUTPUT.rtf")
    main(sys.argv[1], sys.argv[2])
