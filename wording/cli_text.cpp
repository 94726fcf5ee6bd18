/*
 * Builds the command line's help, version line and error messages as strings; printing them and
 * choosing the exit status are left to the caller. The error messages are whole sentences without
 * a line break at the end. Some take a reason as an argument, and they differ in who supplies its
 * full stop, so a reason has to be paired with the right sentence.
 */
#include "wording/cli_text.h"

#include "wording/batch_text.h"

namespace wording {

// A single arg() call replaces every %1, so the program name appears in all the usage lines. Any
// other percent sign followed by a digit in this text would be read as a place marker. Unlike the
// messages below, the text ends with its own line break.
QString cliHelpText(const QString &program)
{
    return QStringLiteral(
               "用法：\n"
               "  %1 [--explain | --json] 案件类型 [金额]\n"
               "  %1 --batch 文件 [--type 案件类型] [--format tsv|csv|jsonl|fee] [-o 输出文件]\n"
               "  %1 --estimate [--json] 案件类型 [金额] [--preserve 金额] [--appeal 金额] [--execute 金额]\n"
               "  %1 --list\n"
               "\n"
               "按《诉讼费用交纳办法》计算诉讼费，按《律师服务收费临时标准》计算律师代理费，"
               "结果与计算器窗口写出的完全相同。\n"
               "案件类型可以是计算器列表中的任一项（见 --list），也可以是只指一项的简称（如“离婚”）"
               "或可以确定费用的案由（如“借款合同纠纷”）。固定收费的案件类型无需金额。\n"
               "金额按表格单元格的写法严格读取：可带 ¥ 或“元”、全角数字和三位一组的逗号，"
               "不接受“万”等单位、“约”等字样和科学计数法。\n"
               "\n"
               "选项：\n"
               "  --explain         输出计算明细，与“计算明细”窗口的文字相同\n"
               "  --json            输出一个 JSON 对象（键见手册页 quorvel-fees(1)）\n"
               "  --list            列出所有可以计算的案件类型，每行一个\n"
               "  --batch 文件      逐行计算 CSV 或 TSV 文件中的案件，与“批量计算”窗口相同；"
               "文件为 - 时读标准输入\n"
               "  --type 案件类型   批量计算中未写案件类型的行按此类型计算，默认为“财产案件”\n"
               "  --format 格式     批量计算的输出格式：tsv（默认）、csv、jsonl，或 fee（每行只有费用）\n"
               "  -o, --output 文件 批量计算的结果写入文件：.xlsx 为 Excel 工作簿，.csv 为带字节顺序标记的 CSV，"
               "其余按 --format；为 - 时写到标准输出\n"
               "  --estimate        费用预估：一件民事诉讼的全部费用，与“费用预估”窗口相同\n"
               "  --preserve 金额   费用预估加上财产保全申请费；金额为空时取争议金额\n"
               "  --appeal 金额     费用预估加上按上诉请求数额的二审案件受理费；金额为空时取争议金额\n"
               "  --execute 金额    费用预估加上申请执行费；金额为空时取争议金额\n"
               "  -h, --help        显示本说明\n"
               "  -v, --version     显示版本\n"
               "\n"
               "退出状态：0 表示全部算出；1 表示有金额或行未能计算（原因写在标准错误上）；"
               "2 表示用法错误或文件无法读写。\n")
        .arg(program);
}

QString cliVersionText(const QString &program, const QString &version)
{
    return QStringLiteral("%1 %2").arg(program, version);
}

QString cliUnknownOptionText(const QString &option)
{
    return QStringLiteral("不认识的选项“%1”。").arg(option);
}

QString cliMissingValueText(const QString &option)
{
    return QStringLiteral("选项“%1”后面缺少它的值。").arg(option);
}

QString cliUnknownFormatText(const QString &format)
{
    return QStringLiteral("不认识的输出格式“%1”，可用的格式是 tsv、csv、jsonl 和 fee。").arg(format);
}

QString cliMissingTypeText() { return QStringLiteral("缺少案件类型。"); }

QString cliTooManyArgumentsText(const QString &argument)
{
    return QStringLiteral("多余的参数“%1”：只需案件类型和金额。").arg(argument);
}

// The options are named in the order they are passed, with their dashes included by the caller.
QString cliConflictingOptionsText(const QString &first, const QString &second)
{
    return QStringLiteral("选项“%1”和“%2”不能同时使用。").arg(first, second);
}

QString cliBatchArgumentsText()
{
    return QStringLiteral("批量计算时案件类型和金额从文件读取，命令行上不能再写。");
}

QString cliBatchOnlyOptionText(const QString &option)
{
    return QStringLiteral("选项“%1”只用于批量计算（--batch）。").arg(option);
}

QString cliSeeHelpText(const QString &program)
{
    return QStringLiteral("用法见“%1 --help”。").arg(program);
}

// `reason` must bring its own full stop, as cliFileMissingReason(), cliNoReadPermissionReason()
// and undecodableReason() do.
QString cliUnreadableFileText(const QString &path, const QString &reason)
{
    return QStringLiteral("无法读取文件“%1”：%2").arg(path, reason);
}

QString cliIsDirectoryText(const QString &path)
{
    return QStringLiteral("无法读取“%1”：这是一个文件夹，不是文件。").arg(path);
}

QString cliFileMissingReason() { return QStringLiteral("文件不存在。"); }

QString cliNoReadPermissionReason() { return QStringLiteral("没有读取它的权限。"); }

// Ends without a full stop, so it fits cliUnwritableFileText(), which adds one; in
// cliUnreadableFileText() the sentence would stay open.
QString cliWorkbookModuleMissingReason(const QString &module, const QString &error)
{
    return QStringLiteral("程序的组成部分“%1”缺失或已损坏（%2），请重新安装本程序").arg(module, error);
}

// The full stop is part of this sentence, so a reason that already ends with one would show two.
QString cliUnwritableFileText(const QString &path, const QString &reason)
{
    return QStringLiteral("无法写入文件“%1”：%2。").arg(path, reason);
}

QString cliUnwritableOutputText(const QString &reason)
{
    return QStringLiteral("无法写入标准输出：%1。").arg(reason);
}

// `value` is narrowed to one byte before it is shown: 255 appears as \xFF, and so would -1, so the
// caller must pass a byte actually read. The encoding name fills both places marked %5.
QString cliEncodingChangedText(const QString &path, qint64 line, qint64 byte, int value, const QString &encoding)
{
    // The byte as every other message shows one (\xFF).
    return QStringLiteral("无法读取文件“%1”：第 %2 行第 %3 个字节（%4）不是 %5 编码的文字，而前面的行是按 %5 读出的。"
                          "请把整个文件存成同一种编码，如 UTF-8。")
        .arg(path)
        .arg(line)
        .arg(byte)
        .arg(shownByte(static_cast<unsigned char>(value)))
        .arg(encoding);
}

// For a tab found after earlier lines were split on something else. It gives the position only,
// since the offending byte is known to be a tab.
QString cliSeparatorChangedText(const QString &path, qint64 line, qint64 byte)
{
    return QStringLiteral("无法读取文件“%1”：第 %2 行第 %3 个字节是制表符，而前面的行不以制表符分隔。"
                          "请在整个文件中只用一种分隔符。")
        .arg(path)
        .arg(line)
        .arg(byte);
}

// A bare noun without quotes or full stop, so it can stand where the file messages take a path.
QString cliStandardInputName() { return QStringLiteral("标准输入"); }

}  // namespace wording
