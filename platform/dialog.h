// CDialog: a window built from a dialog template and run modally.
//
// DoModal builds the widgets from the template, binds and initialises them (OnInitDialog),
// and runs the modal loop until EndDialog. Escape reaches OnCancel; the close request
// (title-bar button, Alt+F4, the system menu) reaches OnClose, whose default is OnCancel;
// Enter presses the focused push button, else the template's default button when it is
// enabled. Every key press is offered first to PreTranslateMessage.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/message_map.h"
#include "platform/wnd.h"

class QButtonGroup;
class QInputMethodEvent;
class QKeyEvent;

namespace ambrel::platform {

class CDataExchange;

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
    QWidget* GetDlgItem(int id) const;
    // The radio buttons of the group that starts at `firstId`, in template order.
    std::vector<QWidget*> RadioGroup(int firstId) const;
    const DialogTemplate& GetTemplate() const { return template_; }
    // The first control in tab order that can take the focus gets it.
    void FocusFirstTabStop();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();
    // TRUE when the message has been dealt with and must not reach its control.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void DoDataExchange(CDataExchange* pDX);

    void DestroyWindow() override;
    bool OnWndMsg(const WindowMessage& message, LRESULT& result) override;

    // The layer's own entry points, called by the widgets.
    bool RouteKeyPress(QWidget* receiver, QKeyEvent* event);
    // Text an input method commits (dead keys, composed characters) is typed too: each
    // character is offered as WM_CHAR, and those PreTranslateMessage drops are left out.
    void RouteInputMethod(QWidget* receiver, QInputMethodEvent* event);
    void RouteEnter();
    void RouteCloseRequest();
    void RouteFirstShow();
    void Notify(int controlId, int code);

protected:
    // Builds the widgets inside `parent` (a property page) instead of a top-level window.
    BOOL CreateAsChild(QWidget* parent);
    // Adds a control built outside the template (the property sheet's buttons); it notifies
    // and takes Enter like the template's own.
    void AddControl(const ControlTemplate& control, QWidget* widget);

private:
    class KeyRouter;
    BOOL Build(QWidget* parentWidget, bool child);
    void DeleteWindow();
    void BuildMenu(const MenuTemplate& menu, QWidget* window);
    void BuildControls(QWidget* client);
    void ConnectNotifications(const ControlTemplate& control, QWidget* widget);

    const DialogTemplate& template_;
    CWnd* parent_;
    // Owned by this object, unless the window's parent widget deleted it first.
    QPointer<QWidget> window_;
    std::unique_ptr<KeyRouter> keyRouter_;
    std::vector<QWidget*> controls_; // parallel to template_.controls
    std::map<int, QWidget*> controlsById_;
    std::vector<QButtonGroup*> radioGroups_;
    int modalResult_ = -1;
    bool focusPending_ = false;
};

} // namespace ambrel::platform
