// Ambrel Unit Converter: the desktop program. Its command line only asks for help or the
// version, or passes options on to the toolkit.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/converter_app.h"
#include "program_identity.h"
#include "text/placeholders.h"
#include "text/translation.h"

namespace {

const char* gProgram = "UnitConverter";
std::vector<QString> gStartupMessages;
// The user named the display protocol (-platform or QT_QPA_PLATFORM): when the toolkit cannot
// start it, its own reason is the whole answer; the display hint is for the desktop's default.
bool gPlatformNamedByUser = false;

// On a Wayland session the window goes through XWayland unless the user chose a platform. The
// choice is handed to the toolkit through its variable and taken back once it has started, so
// that the calculator and the browser the window starts pick their own.
bool PreferX11Protocol(const ambrel::CommandLine& commandLine) {
    const ambrel::DisplayEnvironment environment{std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                                 std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY")};
    const std::string_view platform = ambrel::PreferredPlatform(commandLine, environment);
    if (platform.empty()) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray(platform.data(), qsizetype(platform.size())));
    return true;
}

bool HasDisplay() {
    return gPlatformNamedByUser || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ReportNoDisplay() {
    // TRANSLATORS: {program} is the command that starts the window.
    const std::string message = ambrel::WithPlaceholders(
        ambrel::Translated("UnitConverter needs a graphical display; without one, run it as: xvfb-run {program}"),
        {{"{program}", gProgram}});
    std::fprintf(stderr, "%s\n", message.c_str());
}

// While the toolkit connects to the display. Its messages are held and shown once the
// connection stands. When it cannot start (a display that is named but does not answer, a
// protocol whose plugin is missing), it ends with a fatal message: the messages held, which say
// why (the display it could not reach, the plugin it could not find), and its own are shown,
// then the display hint when the desktop's default protocol failed.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    gStartupMessages.push_back(qFormatLogMessage(type, context, message));
    if (type != QtFatalMsg) {
        return;
    }
    for (const QString& held : gStartupMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(held));
    }
    if (!gPlatformNamedByUser) {
        ReportNoDisplay();
    }
    std::fflush(stderr);
    std::_Exit(ambrel::kExitNoDisplay);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 0) {
        gProgram = argv[0];
    }
    const auto settings = ambrel::SettingsInUserLanguage(gProgram);
    const ambrel::CommandLine commandLine = ambrel::ReadCommandLine(argc, argv);
    if (const std::optional<int> status = ambrel::AnswerWithoutWindow(commandLine, gProgram)) {
        return *status;
    }
    gPlatformNamedByUser = commandLine.platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!HasDisplay()) {
        ReportNoDisplay();
        return ambrel::kExitNoDisplay;
    }
    const bool platformPreferred = PreferX11Protocol(commandLine);
    // Docks and task switchers match the window with its launcher by this name.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(ambrel::kApplicationId.data(), qsizetype(ambrel::kApplicationId.size())));
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    if (platformPreferred) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    for (const QString& message : gStartupMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }

    return ambrel::RunConverter(*settings);
}
