/*
 * Owns the wrappers in a map keyed by control number, so lookups hand out borrowed pointers.
 */
#include "platform/dialog_items.h"

#include "platform/dialog_template.h"

namespace ambrel::platform {

void DialogItems::Add(int id, HWND control) {
    if (id == kNoControlId) {
        return;
    }
    auto item = std::make_unique<CWnd>();
    item->Attach(control);
    // A repeated number replaces and destroys its earlier wrapper.
    items_[id] = std::move(item);
}

CWnd* DialogItems::Item(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

} // namespace ambrel::platform
