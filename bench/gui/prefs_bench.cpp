// The preferences' speed: opening the sheet up to the first paint of the General page, and
// adding a custom unit from the click to the main window's lists rebuilt and the file written.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "platform/services.h"
#include "bench/gui/window_fixtures.h"
#include "preferences/prop_sheet.h"
#include "settings/profile_store.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using namespace res;
void BM_OpenPreferencesToFirstPaint(benchmark::State& state) {
    bench::RunningMainWindow main;
    for (auto _ : state) {
        CPropSheet sheet("Preferences", main.dialog.get(), 0, main.state);
        // Leaves out the Apply button.
        sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
        sheet.Create();
        bench::PaintWatch watch;
        // The watched widget is a check box on the General page, not the sheet, so the clock stops
        // when the page's content is painted and not merely the frame around it. The widget is
        // looked up after Create, which builds the window.
        QWidget* checkBox = platform::DlgItemWidget(sheet.m_general, IDC_ALWAYS_ON_TOP);
        checkBox->installEventFilter(&watch);
        platform::WidgetOf(sheet)->show();
        while (!watch.painted) {
            QApplication::processEvents();
        }
        // Closing the sheet is not part of opening it, so it stays out of the measured time.
        state.PauseTiming();
        checkBox->removeEventFilter(&watch);
        sheet.EndDialog(platform::IDCANCEL);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPreferencesToFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_AddCustomUnit(benchmark::State& state) {
    bench::RunningMainWindow main;
    // No user is there to answer, so a message box gets OK at once instead of holding up the run.
    // Both hooks are declared before the sheet and therefore outlive it.
    const platform::ScopedMessageBoxHook confirm([](const platform::MessageBoxRequest&) { return platform::IDOK; });
    const platform::ScopedBeepHook silence([](platform::UINT) {});
    CPropSheet sheet("Preferences", main.dialog.get(), 0, main.state);
    sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
    sheet.Create();
    platform::WidgetOf(sheet)->show();
    sheet.SetActivePage(3);
    CCustom& page = sheet.m_custom;
    // The page is first put into its existing-category mode, then Distance is picked and its
    // handler called; the unit controls used below work on that category.
    QTest::mouseClick(platform::DlgItemWidget(page, IDC_EXISTING_CATEGORY_MODE), Qt::LeftButton);
    auto* categories = static_cast<QComboBox*>(platform::DlgItemWidget(page, IDC_CUSTOM_CATEGORY));
    categories->setCurrentIndex(categories->findText("Distance"));
    page.OnSelectCategory();
    auto* units = static_cast<QComboBox*>(platform::DlgItemWidget(page, IDC_REFERENCE_UNIT));
    auto* name = static_cast<QLineEdit*>(platform::DlgItemWidget(page, IDC_UNIT_NAME));
    auto* factor = static_cast<QLineEdit*>(platform::DlgItemWidget(page, IDC_FACTOR));
    QWidget* add = platform::DlgItemWidget(page, IDC_ADD_UNIT);
    QWidget* remove = platform::DlgItemWidget(page, IDC_REMOVE_UNIT);
    for (auto _ : state) {
        // Filling in the form is setup and is not timed; only the click on Add is. The reference
        // unit is picked anew in each pass because adding and removing change the list.
        state.PauseTiming();
        units->setCurrentIndex(units->findText("Inches"));
        name->setText("hand");
        // Four Inches make one hand.
        factor->setText("4");
        state.ResumeTiming();
        QTest::mouseClick(add, Qt::LeftButton);
        state.PauseTiming();
        // findText is case-sensitive by default: the unit typed as "hand" is looked up as "Hand".
        units->setCurrentIndex(units->findText("Hand"));
        // Takes the unit out again, so that the next pass adds it to the same catalogue instead of
        // meeting its own duplicate.
        QTest::mouseClick(remove, Qt::LeftButton);
        state.ResumeTiming();
    }
    sheet.EndDialog(platform::IDCANCEL);
}
BENCHMARK(BM_AddCustomUnit)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
} // namespace ambrel
