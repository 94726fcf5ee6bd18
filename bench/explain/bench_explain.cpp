// The time from "导出 PDF…" accepted to the file closed, for the longest
// explanation (a property case in the top band): the explanation window's
// export (lay out on A4, paint, write beside the target and rename) against
// the same QTextDocument handed to QTextDocument::print on a QPdfWriter, as a
// bare Qt program would print it. Prints the ratio of the two wall times.
#include "wording/explanation_text.h"
#include "explain/explanation_window.h"
#include "fees/fees.h"
#include "resources/font_substitutions.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The top band of the property-case schedule: every band contributes a step.
constexpr char kAmount[] = "123456789";

struct Sheet {
    QWidget calculator;
    explain::ExplanationWindow window{&calculator};
    QTemporaryDir folder;

    Sheet()
    {
        explain::FeeNames names;
        names.whole = QStringLiteral("案件受理费");
        window.setBlocks(explain::formatExplanation(QStringLiteral("财产案件"), fees::ExplainPropertyCase(kAmount), names),
                         QString::fromLatin1(kAmount));
    }
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
};

Sheet &sheet()
{
    static Sheet made;
    return made;
}

void ExportPdf(benchmark::State &state)
{
    const QString path = sheet().path("export.pdf");
    for (auto _ : state) {
        if (!sheet().window.exportPdf(path))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BarePrint(benchmark::State &state)
{
    const QString path = sheet().path("bare.pdf");
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        sheet().window.sheet()->print(&writer);
    }
}
BENCHMARK(BarePrint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    resources::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter(bench::RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double exported = reporter.time("ExportPdf");
    const double bare = reporter.time("BarePrint");
    if (exported > 0 && bare > 0)
        std::printf("ratio export/bare = %.2f (target <= 1.20)\n", exported / bare);
    return 0;
}
