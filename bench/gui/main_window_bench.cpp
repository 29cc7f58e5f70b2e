// The main window's speed: one conversion, one keystroke, a category change to Power
// (70 units in both lists), and building and showing the window up to its first paint.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "language/catalogue_shelf.h"
#include "language/user_language.h"
#include "bench/gui/window_fixtures.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "tests/support/temp_folder.h"
#include "text/translation.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

void BM_DoConversion(benchmark::State& state) {
    bench::RunningMainWindow window;
    window.category()->setCurrentIndex(window.category()->findText("Temperature"));
    // An index set from code does not send Qt's activated signal, the one for a user's choice, so
    // the handler is called directly.
    window.dialog->OnSelchangeCategory();
    window.input()->setText("98.6");
    for (auto _ : state) {
        window.dialog->DoConversion();
    }
}
// Of the five repetitions only the aggregates, such as mean and median, are printed.
BENCHMARK(BM_DoConversion)->Repetitions(5)->DisplayAggregatesOnly(true);

// A typed digit and a Backspace: two keystrokes, each filtered, edited and converted from Inches
// into Feet,
// with the result format of the argument (AutoFormat; Fraction, which rounds; Mixed units,
// which writes feet and inches), in the window of `language` ("de"; empty: English), chosen as
// a start chooses it.
void Keystrokes(benchmark::State& state, std::string_view language) {
    bench::RunningMainWindow window(language);
    if (window.speaks != language) {
        state.SkipWithError("the build's catalogue of this language could not be put in use");
        return;
    }
    window.state.resultStyle.format = static_cast<int>(state.range(0));
    // By the name the list shows: the language's, or the English one where the list is not
    // translated.
    QComboBox* category = window.category();
    const std::string_view distance = TranslatedIn("Category", "Distance");
    int row = category->findText(QString::fromUtf8(distance.data(), qsizetype(distance.size())));
    if (row < 0) row = category->findText("Distance");
    if (row < 0) {
        state.SkipWithError("the category list does not show Distance");
        return;
    }
    category->setCurrentIndex(row);
    window.dialog->OnSelchangeCategory();
    // Inches into Feet in every language, by the names the lists show, so that each language
    // converts the same values into the same texts.
    for (const auto& [list, english] : {std::pair{window.unitsFrom(), "Inches"}, std::pair{window.unitsTo(), "Feet"}}) {
        const std::string_view name = TranslatedIn("Distance", english);
        const QList<QListWidgetItem*> found =
            list->findItems(QString::fromUtf8(name.data(), qsizetype(name.size())), Qt::MatchExactly);
        if (found.isEmpty()) {
            state.SkipWithError("a unit list does not show Inches or Feet");
            return;
        }
        list->setCurrentItem(found.front());
    }
    window.dialog->DoConversion();
    QLineEdit* input = window.input();
    input->setText("2.54");
    input->setFocus();
    for (auto _ : state) {
        QTest::keyClick(input, Qt::Key_5);
        QTest::keyClick(input, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_Keystroke(benchmark::State& state) { Keystrokes(state, {}); }
BENCHMARK(BM_Keystroke)
    ->Arg(kAutoFormat)
    ->Arg(kFraction)
    ->Arg(kMixedUnits)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// The same with a translation in use: its texts are looked up as the window shows them.
void BM_KeystrokeTranslated(benchmark::State& state, const char* language) { Keystrokes(state, language); }
BENCHMARK_CAPTURE(BM_KeystrokeTranslated, German, "de")
    ->Arg(kAutoFormat)
    ->Arg(kFraction)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_KeystrokeTranslated, Japanese, "ja")
    ->Arg(kAutoFormat)
    ->Arg(kFraction)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
// Right to left: the windows mirrored.
BENCHMARK_CAPTURE(BM_KeystrokeTranslated, Arabic, "ar")
    ->Arg(kAutoFormat)
    ->Arg(kFraction)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_CategoryChangeToPower(benchmark::State& state) {
    bench::RunningMainWindow window;
    QComboBox* category = window.category();
    const int power = category->findText("Power");
    for (auto _ : state) {
        // From the second pass on the index is already Power and this call changes nothing; the
        // handler is what does the repeated work.
        category->setCurrentIndex(power);
        window.dialog->OnSelchangeCategory();
    }
}
BENCHMARK(BM_CategoryChangeToPower)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// From the settings file's language to the window's first paint, in English or in `language`
// ("de"), its catalogue read and put in use as a start does: what the translation adds to the
// part of a start the program decides.
void BuildAndShowToFirstPaint(benchmark::State& state, std::string_view language) {
    test_support::TempFolder folder;
    ProfileStore profile(folder / "UnitConverter.INI");
    if (!language.empty()) WriteLanguage(profile, language);
    const CatalogueShelf shelf = CataloguesBeside(AMBREL_BUILT_CONVERTER);
    for (auto _ : state) {
        if (UseUserLanguage(profile, {}, shelf) != language) {
            state.SkipWithError("the build's catalogue of this language could not be put in use");
            break;
        }
        SharedState shared;
        CConverterApp app(profile, shared);
        CConverterDlg dialog(shared);
        app.m_pMainWnd = &dialog;
        dialog.Create();
        bench::PaintWatch watcher;
        QWidget* window = platform::WidgetOf(dialog);
        window->installEventFilter(&watcher);
        window->show();
        while (!watcher.painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        state.PauseTiming();
        window->removeEventFilter(&watcher);
        app.m_pMainWnd = nullptr;
        UseCatalogue(std::nullopt);
        state.ResumeTiming();
    }
}

void BM_BuildAndShowToFirstPaint(benchmark::State& state) { BuildAndShowToFirstPaint(state, {}); }
BENCHMARK(BM_BuildAndShowToFirstPaint)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_BuildAndShowToFirstPaintTranslated(benchmark::State& state, const char* language) {
    BuildAndShowToFirstPaint(state, language);
}
BENCHMARK_CAPTURE(BM_BuildAndShowToFirstPaintTranslated, German, "de")
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildAndShowToFirstPaintTranslated, Japanese, "ja")
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildAndShowToFirstPaintTranslated, Arabic, "ar")
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ambrel

int main(int argc, char** argv) {
    // Without a platform chosen by the user, Qt draws off screen and the benchmarks need no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Must exist before a benchmark creates its first widget. It also takes Qt's own options out
    // of argv before the benchmark library reads the rest.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
