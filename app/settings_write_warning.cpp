/*
 * Hands the store a reporter that keeps its own warned flag, so only the first refused write is
 * printed.
 */
#include "app/settings_write_warning.h"

#include "settings/profile_store.h"

namespace ambrel {

void WarnOnFirstFailedWrite(ProfileStore& store, std::ostream& err) {
    // err is held by reference and must outlive the reporter; the path is a copy.
    store.ReportTroubleTo([&err, file = store.path(), warned = false](const ProfileTrouble& trouble) mutable {
        if (trouble.kind != ProfileTrouble::Kind::NotWritten || warned) return;
        warned = true;
        err << "UnitConverter: warning: settings file \"" << file.string()
            << "\" could not be written: " << trouble.reason << "; changes are lost until it can be written again"
            << std::endl;
    });
}

} // namespace ambrel
