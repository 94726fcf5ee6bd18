/*
 * Holds the one table that describes the batch columns, and builds the sentences, titles and
 * labels of a batch result. Column lookups go through the table, so its row order decides each
 * column's index. Text taken from a cell or a line passes through shownCell() before it is quoted,
 * which cuts it short and escapes what cannot be seen. Counts, sums and entry names are inserted
 * as the caller gives them. The functions keep no state beyond the two lists built on first use.
 */
#include "wording/batch_text.h"

namespace wording {

// Built on the first call and kept until the program ends, so references into it stay valid. The
// fields are positional: a new one must be added to each row in the same place.
const QList<BatchColumnInfo> &batchColumnTable()
{
    using K = CellKind;
    // With these formats 1234.5 shows as 1,235 in whole yuan and as 1,234.50 to the fen.
    static const char *const kWholeYuan = "#,##0";
    static const char *const kFen = "#,##0.00";
    // column, title, kind, summed, number format, editable, totals label, long text
    static const QList<BatchColumnInfo> table = {
        {BatchColumn::Index, QStringLiteral("序号"), K::Number, false, nullptr, false, false, false},
        {BatchColumn::CaseType, QStringLiteral("案件类型"), K::Text, false, nullptr, true, true, false},
        {BatchColumn::Input, QStringLiteral("输入"), K::Text, false, nullptr, true, false, false},
        {BatchColumn::Amount, QStringLiteral("读得金额"), K::Number, false, kFen, false, false, false},
        {BatchColumn::Fee, QStringLiteral("费用"), K::NumberOrText, true, kWholeYuan, false, false, false},
        {BatchColumn::FeeLow, QStringLiteral("费用下限"), K::Number, true, kWholeYuan, false, false, false},
        {BatchColumn::FeeHigh, QStringLiteral("费用上限"), K::Number, true, kWholeYuan, false, false, false},
        {BatchColumn::Exact, QStringLiteral("精确结果"), K::NumberOrText, true, kFen, false, false, false},
        {BatchColumn::Half, QStringLiteral("减半"), K::NumberOrText, true, kFen, false, false, false},
        {BatchColumn::Uppercase, QStringLiteral("大写"), K::Text, false, nullptr, false, false, false},
        {BatchColumn::Note, QStringLiteral("说明"), K::Text, false, nullptr, false, false, true},
    };
    return table;
}

const QList<BatchColumn> &batchColumns()
{
    // Derived from the table rather than written out again, so the two orders cannot drift apart.
    static const QList<BatchColumn> columns = [] {
        QList<BatchColumn> list;
        for (const BatchColumnInfo &info : batchColumnTable())
            list << info.column;
        return list;
    }();
    return columns;
}

// A linear search that gives -1 for a column without a row. batchColumnInfo() passes the result
// straight to at(), so each enumerator must have its row in the table.
qsizetype batchColumnIndex(BatchColumn column) { return batchColumns().indexOf(column); }

const BatchColumnInfo &batchColumnInfo(BatchColumn column) { return batchColumnTable().at(batchColumnIndex(column)); }

QString batchColumnTitle(BatchColumn column) { return batchColumnInfo(column).title; }

// The first row flagged totalsLabel wins, at present CaseType; with no flag set the label falls
// back to the first column.
BatchColumn totalsLabelColumn()
{
    for (const BatchColumnInfo &info : batchColumnTable()) {
        if (info.totalsLabel)
            return info.column;
    }
    return batchColumns().first();
}

namespace {

// "\x00", "\u200E": a character as C writes it, for what cannot be shown.
QString escaped(char16_t mark, char32_t value, int digits)
{
    // Pads with zeros up to `digits` but never cuts: value 0 with two digits gives \x00, and
    // U+E0001 with eight gives \U000E0001.
    return u'\\' + QChar(mark) + QString::number(uint(value), 16).toUpper().rightJustified(digits, u'0');
}

bool invisible(char32_t point)
{
    // The line and paragraph separators U+2028 and U+2029 and the replacement character U+FFFD are
    // not in the format category, so they are named one by one.
    return QChar::category(point) == QChar::Other_Format || point == 0x2028 || point == 0x2029 || point == 0xFFFD;
}

}  // namespace

QString shownCell(QStringView cell)
{
    constexpr qsizetype kShown = 40;
    QString shown;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < cell.size(); ++i, ++characters) {
        // Tested before anything is added, so a cell of exactly 40 characters is shown whole and
        // one of 41 gets 40 and the ellipsis.
        if (characters == kShown) {
            shown += u'…';
            break;
        }
        const QChar c = cell[i];
        const char16_t u = c.unicode();
        // The pair is judged as one code point and kept together, and the extra step of i passes
        // over its low half. Cutting between the halves would leave broken text.
        if (c.isHighSurrogate() && i + 1 < cell.size() && cell[i + 1].isLowSurrogate()) {
            const char32_t point = QChar::surrogateToUcs4(c, cell[i + 1]);
            shown += invisible(point) ? escaped(u'U', point, 8) : cell.mid(i, 2).toString();
            ++i;
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            // Covers the control ranges 0x00 to 0x1F and 0x7F to 0x9F; a tab shows as \x09.
            shown += escaped(u'x', u, 2);
        } else if (c.isSurrogate() || invisible(u)) {
            shown += escaped(u'u', u, 4);
        } else {
            shown += c;
        }
    }
    return shown;
}

QString shownByte(unsigned char byte) { return escaped(u'x', byte, 2); }

QString unknownTypeText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”不是可以计算的案件类型，请填写计算器列表中的案件类型，如“财产案件”。").arg(shownCell(cell));
}

QString ambiguousTypeText(const QString &cell, const QStringList &entries)
{
    // The join puts closing and opening quotes between entries and the outer pair is added around
    // them: A and B become “A”或“B”.
    return QStringLiteral("未计算：“%1”可以指%2，请填写其中之一。")
        .arg(shownCell(cell), QStringLiteral("“") + entries.join(QStringLiteral("”或“")) + QStringLiteral("”"));
}

QString causeTypeText(const QString &cell, const QString &entry)
{
    return QStringLiteral("案由“%1”按“%2”计算。").arg(shownCell(cell), entry);
}

QString aliasTypeText(const QString &cell, const QString &entry)
{
    return QStringLiteral("“%1”按“%2”计算。").arg(shownCell(cell), entry);
}

QString emptyAmountText() { return QStringLiteral("未计算：没有填写金额。"); }

QString formulaErrorText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”是电子表格的公式错误，不是金额。").arg(shownCell(cell));
}

QString placeholderText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”表示没有金额。").arg(shownCell(cell));
}

QString negativeAmountText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”是负数，诉讼标的不能为负。").arg(shownCell(cell));
}

QString unitWordText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”在单元格中写了单位，请写成以元为单位的数，或在列标题中注明单位，如“标的额（万元）”。").arg(shownCell(cell));
}

QString approximateText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”是约数，请填写确切的金额。").arg(shownCell(cell));
}

QString badGroupingText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”的逗号不是每三位一组，看不出是多少。").arg(shownCell(cell));
}

QString scientificText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”是科学计数法，电子表格这样显示时可能已把金额四舍五入，请把单元格设为数值格式后再复制。").arg(shownCell(cell));
}

QString notANumberText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”不是金额。").arg(shownCell(cell));
}

QString tooLargeText(const QString &cell)
{
    return QStringLiteral("未计算：“%1”太大，无法计算。").arg(shownCell(cell));
}

QString lineCellsText(const QString &line, int cells, int columns)
{
    // The numbers are made strings so that one arg() call fills all three places. A "%2" inside
    // the quoted line then stays as it was typed, where chained calls would replace it.
    return QStringLiteral("未计算：这一行“%1”分成了 %2 格，而表格有 %3 列，看不出哪一格是金额。含逗号的金额请用英文双引号括起来，或改用制表符分隔各列。")
        .arg(shownCell(line), QString::number(cells), QString::number(columns));
}

QString lineTabCellsText(const QString &line, int cells, int columns)
{
    return QStringLiteral("未计算：这一行“%1”有 %2 格，而表格有 %3 列，看不出哪一格是金额。请让每行的制表符与表头一样多。")
        .arg(shownCell(line), QString::number(cells), QString::number(columns));
}

QString splitAmountText(const QString &line)
{
    return QStringLiteral("未计算：这一行“%1”中的逗号既可能分隔各列，也可能是金额的千位分隔符，看不出哪一格是金额。含逗号的金额请用英文双引号括起来，或改用制表符分隔各列，或加上表头。")
        .arg(shownCell(line));
}

QString undecodableReason(const QString &encoding, qsizetype line, qsizetype byte, const QString &value)
{
    return QStringLiteral("它不是 UTF-8 或 GB18030 编码的文本（按 %1 读到第 %2 行第 %3 个字节 %4 时无法解读），请在表格软件中另存为“CSV UTF-8”后再试。")
        .arg(encoding)
        .arg(line)
        .arg(byte)
        .arg(value);
}

QString undecodableFileText(const QString &path, const QString &reason)
{
    return QStringLiteral("无法打开文件“%1”：%2").arg(path, reason);
}

QString amountIgnoredText(const QString &cell)
{
    return QStringLiteral("这类案件按件交纳，不看金额，没有用到“%1”。").arg(shownCell(cell));
}

QString amountMissingText() { return QStringLiteral("没有填写金额，按每件交纳的幅度计算。"); }

// For an amount with more digits than a double keeps whose exact result is unaffected;
// readingText() covers the case where the exact results differ.
QString amountRoundedText(const QString &written, const QString &used)
{
    return QStringLiteral("%1 的有效数字多于双精度浮点数能存下的位数，费用按 %2 计算，精确结果与按所写金额算的相同。")
        .arg(shownCell(written), shownCell(used));
}

QString readingText(const QString &written, const QString &used, const QString &exact)
{
    return QStringLiteral("%1 的有效数字多于双精度浮点数能存下的位数，费用按 %2 计算，所以与所写金额的精确结果 %3 元不同。")
        .arg(shownCell(written), shownCell(used), exact);
}

// The sentence has 万元 built in, so it suits only a factor of 10,000: a cell of 5 goes with an
// amount of 50000.
QString unitAppliedText(const QString &cell, const QString &amount)
{
    return QStringLiteral("“%1”万元即 %2 元。").arg(shownCell(cell), amount);
}

QString roundingText(const QString &exact)
{
    return QStringLiteral("精确结果 %1 元有不足一元的部分，按元取整。").arg(exact);
}

// The tie goes to the even yuan: 12.5 becomes 12 and 13.5 becomes 14. roundingText() is the
// general sentence for a part below one yuan.
QString halfToEvenText(const QString &exact)
{
    return QStringLiteral("精确结果 %1 元恰为半元，取双数（四舍六入五成双）。").arg(exact);
}

QString doubleProductText(const QString &exact)
{
    return QStringLiteral("与精确结果 %1 元的差别来自乘积的二进制浮点误差，不是按元取整。").arg(exact);
}

// The order of rounding makes the difference: the property fee is rounded to whole yuan first and
// the share is taken from that.
QString shareText(const QString &exact)
{
    return QStringLiteral("本计算器先把财产案件受理费取整到元再取份额，所以与精确结果 %1 元不同。").arg(exact);
}

QString beyondDoubleText(const QString &exact)
{
    return QStringLiteral("数额超出了双精度浮点能逐元精确计算的范围，与精确结果 %1 元不同。").arg(exact);
}

// A space is enough, since the note sentences bring their own full stop.
QString noteSeparator() { return QStringLiteral(" "); }

QString unitLineText(const QString &title, int power)
{
    // `power` is the number of zeros after the 1: 4 gives 10000, and 0 gives 1.
    QString factor = QStringLiteral("1");
    factor += QString(power, u'0');
    return QStringLiteral("“%1”一列的单位不是元：各金额已乘以 %2，“读得金额”一列是乘得的元数。").arg(shownCell(title), factor);
}

// The sums come as finished text, so either can be a single amount or a range made by
// sumRangeText(). The sentence adds the unit 元 itself.
QString summaryText(int computed, int refused, const QString &feeSum, const QString &halfSum)
{
    return QStringLiteral("已计算 %1 行，未计算 %2 行；费用合计 %3 元；减半合计 %4 元。")
        .arg(computed)
        .arg(refused)
        .arg(feeSum, halfSum);
}

QString summaryPendingText(qsizetype rows)
{
    return QStringLiteral("共 %1 行，正在合计……").arg(rows);
}

QString sumRangeText(const QString &low, const QString &high)
{
    return QStringLiteral("%1 至 %2").arg(low, high);
}

QString batchTitle() { return QStringLiteral("批量计算结果"); }

QString batchSheetName() { return QStringLiteral("批量计算"); }

QString totalsLabel() { return QStringLiteral("合计"); }

QString batchMadeText(const QString &dateTime) { return QStringLiteral("制作时间：%1").arg(dateTime); }

QString refusedLineText(int line, const QString &reason)
{
    // The number goes in first and the reason last, so a percent sign and digit quoted in the
    // reason are not taken for a place to fill.
    return QStringLiteral("第 %1 行：%2").arg(line).arg(reason);
}

}  // namespace wording
