// Ambrel Unit Converter: the desktop program. It takes no command line.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/converter_app.h"
#include "settings/profile_store.h"

namespace {

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "UnitConverter needs a graphical display; without one, run it as: "
                             "xvfb-run %s\n", argc > 0 ? argv[0] : "UnitConverter");
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    ambrel::ProfileStore profile(ambrel::DefaultProfilePath(argc > 0 ? argv[0] : "UnitConverter"));
    ambrel::SharedState state;
    ambrel::CConverterApp app(profile, state);
    app.InitInstance();
    return EXIT_SUCCESS;
}
