// Ambrel Unit Converter: the desktop program. It takes no command line.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/converter_app.h"
#include "app/settings_write_warning.h"
#include "settings/profile_store.h"

namespace {

const char* gProgram = "UnitConverter";
std::vector<QString> gStartupMessages;

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void ReportNoDisplay() {
    std::fprintf(stderr, "UnitConverter needs a graphical display; without one, run it as: xvfb-run %s\n", gProgram);
}

// While the toolkit connects to the display. A display that is named but does not answer
// ends the toolkit with a fatal message after a few lines of its own: the user sees only the
// program's one line. Other messages are held and shown once the connection stands.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        ReportNoDisplay();
        std::_Exit(EXIT_FAILURE);
    }
    gStartupMessages.push_back(qFormatLogMessage(type, context, message));
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 0) {
        gProgram = argv[0];
    }
    if (!HasDisplay()) {
        ReportNoDisplay();
        return EXIT_FAILURE;
    }
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : gStartupMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }

    ambrel::ProfileStore profile(ambrel::DefaultProfilePath(gProgram));
    ambrel::WarnOnFirstFailedWrite(profile, std::cerr);
    ambrel::SharedState state;
    ambrel::CConverterApp app(profile, state);
    app.InitInstance();
    return EXIT_SUCCESS;
}
