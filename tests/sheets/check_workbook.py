"""Reads a batch workbook back as a spreadsheet program would, and checks
the cells that FilesTest wrote: values, number formats, the totals row with
its formulas and the frozen header.

Usage: check_workbook.py WORKBOOK mixed|shares
  mixed:  the rows of FilesTest (a property case, a divorce range, two
          refusals, a property case)
  shares: three payment orders of 100000 yuan, whose exact results are
          thirds that end in no decimals
"""
import sys

import openpyxl

path, fixture = sys.argv[1:3]
book = openpyxl.load_workbook(path)
assert book.sheetnames == ["批量计算"], book.sheetnames
sheet = book["批量计算"]
assert sheet.freeze_panes == "A2", sheet.freeze_panes
titles = [c.value for c in sheet[1]]
assert titles == ["序号", "案件类型", "输入", "读得金额", "费用", "费用下限", "费用上限",
                  "精确结果", "减半", "大写", "说明"], titles
assert all(c.font.bold for c in sheet[1])
col = {t: i for i, t in enumerate(titles)}

def totals_row(row):
    formulas = [c.value for c in sheet[row]]
    values = [c.value for c in openpyxl.load_workbook(path, data_only=True)["批量计算"][row]]
    return formulas, values


if fixture == "shares":
    formulas, cached = totals_row(5)
    assert formulas[col["案件类型"]] == "合计", formulas
    # SUM only under the columns that hold numbers in every row.
    assert formulas[col["费用下限"]] == "=SUM(F2:F4)" and formulas[col["费用上限"]] == "=SUM(G2:G4)", formulas
    for title in ("费用", "精确结果", "减半", "读得金额", "序号"):
        assert not str(formulas[col[title]]).startswith("="), (title, formulas)
    # 767 a case; the exact results 766.666… add up to 2300 exactly, where
    # their cells, 766.67 each, would add up to 2300.01.
    assert cached[col["费用"]] == 2301 and cached[col["费用下限"]] == 2301, cached
    assert cached[col["精确结果"]] == 2300, cached
    assert sheet.cell(2, col["精确结果"] + 1).value == 766.67
    # Application fees are not halved: nothing to add up.
    assert cached[col["减半"]] == 0, cached
    print("workbook ok: shares", cached[4:9])
    sys.exit(0)


first = [c for c in sheet[2]]
assert first[col["案件类型"]].value == "财产案件"
assert first[col["输入"]].value == "133.75"
assert first[col["读得金额"]].value == 1337500 and first[col["读得金额"]].number_format == "#,##0.00"
assert first[col["费用"]].value == 16837 and first[col["费用"]].number_format == "#,##0"
assert first[col["精确结果"]].value == 16837.5 and first[col["精确结果"]].number_format == "#,##0.00"
assert first[col["减半"]].value == 8418.75
assert first[col["大写"]].value == "人民币壹万陆仟捌佰叁拾柒元整" and first[col["大写"]].data_type == "s"

second = [c.value for c in sheet[3]]
assert second[col["费用"]] == "550-- 800", second
assert second[col["费用下限"]] == 550 and second[col["费用上限"]] == 800

refused = [c.value for c in sheet[4]]
assert refused[col["费用"]] is None and refused[col["说明"]].startswith("未计算"), refused

totals, cached = totals_row(7)
assert totals[col["案件类型"]] == "合计", totals
assert totals[col["费用下限"]] == "=SUM(F2:F6)", totals
assert totals[col["费用上限"]] == "=SUM(G2:G6)", totals
# 费用, 精确结果 and 减半 hold ranges as text, which SUM would leave out: their
# totals are the exact sums themselves, as text where they are ranges.
assert totals[col["费用"]] == "20687 至 20937", totals
assert totals[col["精确结果"]] == "20687.5 至 20937.5", totals
assert totals[col["减半"]] == "10343.75 至 10468.75", totals
assert totals[col["读得金额"]] is None and totals[col["序号"]] is None, totals

# The cached values a reader shows before recalculating.
assert cached[col["费用下限"]] == 16837 + 550 + 3300, cached
assert cached[col["费用上限"]] == 16837 + 800 + 3300, cached
print("workbook ok:", [c.value for c in sheet[1]][:4], totals[4:9])
