#include "platform/accessible_name.h"

#include "platform/wnd.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

#include <initguid.h>
#include <oleacc.h>

namespace ambrel::platform {

// The name goes to the control's accessible object as an annotation (the accessibility
// runtime's property services): the text a screen reader reads, whatever label stands nearby.
void SetAccessibleName(CWnd& control, std::string_view name) {
    const auto window = reinterpret_cast<::HWND>(control.GetSafeHwnd());
    if (!window) {
        return;
    }
    static const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)comReady;
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services)))) {
        return;
    }
    const std::wstring text = WideFromCp1252(name);
    services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, text.c_str());
    services->Release();
}

} // namespace ambrel::platform
