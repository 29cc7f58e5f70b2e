// The preferences' speed: opening the sheet up to the first paint of the General page, and
// adding a custom unit from the click to the main window's lists rebuilt and the file written.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "platform/services.h"
#include "preferences/prop_sheet.h"
#include "settings/profile_store.h"

namespace ambrel {
namespace {

// A running main window over an empty settings folder.
struct RunningMainWindow {
    QTemporaryDir folder;
    ProfileStore profile{std::filesystem::path(folder.path().toStdString()) / "UnitConverter.INI"};
    SharedState state;
    CConverterApp app{profile, state};
    std::unique_ptr<CConverterDlg> dialog;

    RunningMainWindow() {
        dialog = std::make_unique<CConverterDlg>(state);
        app.m_pMainWnd = dialog.get();
        dialog->Create();
        dialog->GetSafeHwnd()->show();
    }
    ~RunningMainWindow() { app.m_pMainWnd = nullptr; }
};

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void BM_OpenPreferencesToFirstPaint(benchmark::State& state) {
    RunningMainWindow main;
    for (auto _ : state) {
        CPropSheet sheet("Preferences", main.dialog.get(), 0, main.state);
        sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
        sheet.Create();
        PaintWatch watch;
        QWidget* checkBox = sheet.m_general.GetDlgItem(1088);
        checkBox->installEventFilter(&watch);
        sheet.GetSafeHwnd()->show();
        while (!watch.painted) {
            QApplication::processEvents();
        }
        state.PauseTiming();
        checkBox->removeEventFilter(&watch);
        sheet.EndDialog(platform::IDCANCEL);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPreferencesToFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_AddCustomUnit(benchmark::State& state) {
    RunningMainWindow main;
    platform::SetMessageBoxHook([](const platform::MessageBoxRequest&) { return platform::IDOK; });
    platform::SetBeepHook([](platform::UINT) {});
    CPropSheet sheet("Preferences", main.dialog.get(), 0, main.state);
    sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
    sheet.Create();
    sheet.GetSafeHwnd()->show();
    sheet.SetActivePage(3);
    CCustom& page = sheet.m_custom;
    QTest::mouseClick(page.GetDlgItem(1080), Qt::LeftButton);
    auto* categories = static_cast<QComboBox*>(page.GetDlgItem(1078));
    categories->setCurrentIndex(categories->findText("Distance"));
    page.OnSelectCategory();
    auto* units = static_cast<QComboBox*>(page.GetDlgItem(1085));
    auto* name = static_cast<QLineEdit*>(page.GetDlgItem(1087));
    auto* factor = static_cast<QLineEdit*>(page.GetDlgItem(1086));
    QWidget* add = page.GetDlgItem(1054);
    QWidget* remove = page.GetDlgItem(1089);
    for (auto _ : state) {
        state.PauseTiming();
        units->setCurrentIndex(units->findText("Inches"));
        name->setText("hand");
        factor->setText("4");
        state.ResumeTiming();
        QTest::mouseClick(add, Qt::LeftButton);
        state.PauseTiming();
        units->setCurrentIndex(units->findText("Hand"));
        QTest::mouseClick(remove, Qt::LeftButton);
        state.ResumeTiming();
    }
    sheet.EndDialog(platform::IDCANCEL);
    platform::SetMessageBoxHook(nullptr);
    platform::SetBeepHook(nullptr);
}
BENCHMARK(BM_AddCustomUnit)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
} // namespace ambrel
