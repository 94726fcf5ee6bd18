"""Reads a batch workbook back as a spreadsheet program would, and checks
the cells that FilesTest.WorkbookReadsBackInOpenpyxl wrote: values, number
formats, the totals row with its formulas and the frozen header."""
import sys

import openpyxl

path = sys.argv[1]
book = openpyxl.load_workbook(path)
assert book.sheetnames == ["批量计算"], book.sheetnames
sheet = book["批量计算"]
assert sheet.freeze_panes == "A2", sheet.freeze_panes
titles = [c.value for c in sheet[1]]
assert titles == ["序号", "案件类型", "输入", "读得金额", "费用", "费用下限", "费用上限",
                  "精确结果", "减半", "大写", "说明"], titles
assert all(c.font.bold for c in sheet[1])
col = {t: i for i, t in enumerate(titles)}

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

totals = [c.value for c in sheet[7]]
assert totals[col["案件类型"]] == "合计", totals
assert totals[col["费用下限"]] == "=SUM(F2:F6)", totals
assert totals[col["费用"]] == "=SUM(E2:E6)", totals

# The cached values a reader shows before recalculating.
values = openpyxl.load_workbook(path, data_only=True)["批量计算"]
cached = [c.value for c in values[7]]
assert cached[col["费用下限"]] == 16837 + 550 + 3300, cached
assert cached[col["费用上限"]] == 16837 + 800 + 3300, cached
print("workbook ok:", [c.value for c in sheet[1]][:4], totals[4:9])
