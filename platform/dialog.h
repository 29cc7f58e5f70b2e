// CDialog: a window built from a dialog template and run modally.
//
// DoModal builds the window and its controls from the template (its texts in the user's
// language), binds and initialises them (OnInitDialog), and runs the modal loop until
// EndDialog. Escape reaches OnCancel; the close request (title-bar button, Alt+F4, the system
// menu) reaches OnClose, whose default is OnCancel; Enter presses the focused push button, else
// the template's default button when it is enabled. Every key press is offered first to
// PreTranslateMessage.
#pragma once

#include <memory>

#include "platform/dialog_template.h"
#include "platform/message_map.h"
#include "platform/resource_templates.h"
#include "platform/wnd.h"

namespace ambrel::platform {

class CDataExchange;
class DialogWindow;

class CDialog : public CWnd {
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK or IDCANCEL (as EndDialog gave it); -1 when the window could not be built.
    int DoModal();
    // Builds and initialises the window without running it: tests, benchmarks and the
    // property sheet show it themselves. Returns FALSE if it exists already.
    BOOL Create();
    // Ends the modal run with `result`; the window is hidden.
    void EndDialog(int result);
    // The result EndDialog gave; -1 while the window runs.
    int GetModalResult() const { return modalResult_; }

    // TRUE: controls into members; FALSE: members into controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The control `id` while the window exists; nullptr otherwise.
    CWnd* GetDlgItem(int id) const;
    // The radio group that starts at `firstId`: the position of its checked button in template
    // order, -1 with none checked; checking the button at `position` unchecks the others, and
    // a position the group does not have unchecks every one. Nobody is notified.
    int GetCheckedRadioPosition(int firstId) const;
    void CheckRadioPosition(int firstId, int position);
    const DialogTemplate& GetTemplate() const { return template_; }
    // The first control in tab order that can take the focus gets it.
    void FocusFirstTabStop();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();
    // TRUE when the message has been dealt with and must not reach its control.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void DoDataExchange(CDataExchange* dx);

    void DestroyWindow() override;
    bool OnWndMsg(const WindowMessage& message, LRESULT& result) override;

    // A control's notification, as the backend reports a user's action or a text change.
    void Notify(int controlId, int code);

protected:
    // Builds the controls inside `parent` (a property page's place) instead of a top-level
    // window.
    BOOL CreateAsChild(HWND parent);
    // Adds a control built outside the template (the property sheet's buttons): it notifies
    // and takes Enter like the template's own.
    void AddControl(const ControlTemplate& control, HWND controlWindow);

private:
    friend class DialogWindow;

    // Ends what the backend keeps of a built window, and with it the window where the dialog
    // still holds one; each backend defines it.
    struct WindowDeleter {
        void operator()(DialogWindow* window) const;
    };

    // The template in the user's language; its menu points to menu_.
    MenuTemplate menu_;
    DialogTemplate template_;
    CWnd* parent_;
    // What the backend keeps of the built window; empty while there is none.
    std::unique_ptr<DialogWindow, WindowDeleter> window_;
    int modalResult_ = -1;
};

} // namespace ambrel::platform
