// How long the fee documents take: reading the national document's RTF,
// building the text document from it, creating the view, and opening the
// court fee window with the document view against the same window with an
// empty view. The last two give the cost the document adds to opening.
#include "court/court_fee_window.h"
#include "info/document_panel.h"
#include "info/document_view.h"
#include "info/rich_text.h"
#include "resources/documents.h"
#include "resources/font_substitutions.h"
#include "rtf/rtf_reader.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string resourceBytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void ReadNationalDocument(benchmark::State &state)
{
    const std::string rtf = resourceBytes(resources::kLitigationFeeMeasures);
    for (auto _ : state) {
        rtf::Document document = rtf::Read(rtf);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
}
BENCHMARK(ReadNationalDocument)->Unit(benchmark::kMicrosecond);

void ReadLawyerStandard(benchmark::State &state)
{
    const std::string rtf = resourceBytes(resources::kLawyerFeeStandard);
    for (auto _ : state) {
        rtf::Document document = rtf::Read(rtf);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
}
BENCHMARK(ReadLawyerStandard)->Unit(benchmark::kMicrosecond);

void BuildTextDocument(benchmark::State &state)
{
    const rtf::Document parsed = rtf::Read(resourceBytes(resources::kLitigationFeeMeasures));
    for (auto _ : state) {
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        info::fillTextDocument(document, parsed);
        benchmark::DoNotOptimize(document.blockCount());
    }
}
BENCHMARK(BuildTextDocument)->Unit(benchmark::kMicrosecond);

void CreateDocumentView(benchmark::State &state)
{
    const QString path = state.range(0) ? QString::fromLatin1(resources::kLitigationFeeMeasures) : QString();
    for (auto _ : state) {
        info::DocumentView view(path);
        benchmark::DoNotOptimize(view.document());
    }
}
BENCHMARK(CreateDocumentView)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The court fee window as the launcher opens it: created, shown on the about
// tab and exposed, with the national document or with an empty view.
// Closing is not timed.
void OpenCourtWindow(benchmark::State &state)
{
    const QString path = state.range(0) ? QString::fromLatin1(resources::kLitigationFeeMeasures) : QString();
    for (auto _ : state) {
        auto window = std::make_unique<Form7>(Form7::DocumentSource{path});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            state.SkipWithError("window not exposed");
        QCoreApplication::processEvents();

        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenCourtWindow)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first look at the document tab: the view lays its text out.
void ShowDocumentTab(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Form7>();
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        auto *frame4 = window->findChild<info::DocumentPanel *>(QStringLiteral("Frame4"));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            state.SkipWithError("window not exposed");
        QCoreApplication::processEvents();
        state.ResumeTiming();

        tabs->setCurrentIndex(4);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frame4->view()->grab());

        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowDocumentTab)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    resources::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
