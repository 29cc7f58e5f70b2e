#include "platform/accessible_name.h"

#include "platform/control_labels.h"
#include "platform/wnd.h"
#include "platform/win32/accessible_names.h"
#include "platform/win32/win32_text.h"

#include <initguid.h>
#include <oleacc.h>

namespace ambrel::platform {
namespace {

// The accessibility runtime's property services, which give a window's accessible object the
// name a screen reader reads, whatever label stands nearby. nullptr where there are none.
IAccPropServices* PropertyServices() {
    static IAccPropServices* services = [] {
        IAccPropServices* created = nullptr;
        // COM on the window thread; a thread where it runs already keeps its own apartment.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&created)))) {
            created = nullptr;
        }
        return created;
    }();
    return services;
}

void Annotate(::HWND window, const std::wstring& name) {
    if (IAccPropServices* services = PropertyServices(); services && window) {
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
    }
}

} // namespace

void SetAccessibleName(CWnd& control, std::string_view name) {
    Annotate(reinterpret_cast<::HWND>(control.GetSafeHwnd()), WideFromUtf8(name));
}

void NameControlsForScreenReaders(const DialogTemplate& dialog, const std::vector<::HWND>& controls) {
    for (std::size_t index = 0; index < dialog.controls.size() && index < controls.size(); ++index) {
        const ControlKind kind = dialog.controls[index].kind;
        // Those with a caption of their own are called by it, on Windows as on Linux.
        if (kind != ControlKind::Edit && kind != ControlKind::ComboBox && kind != ControlKind::ListBox &&
            kind != ControlKind::ListView && kind != ControlKind::RichEdit) {
            continue;
        }
        const ControlName name = NameOfControl(dialog, index);
        if (!name.text.empty()) {
            Annotate(controls[index], WideFromUtf8(name.text));
        }
    }
}

} // namespace ambrel::platform
