// Windows with message maps.
//
// A window object is attached to its handle without hooks: CreateEx leaves a thread-local
// "window being created" pointer that the framework's window procedure claims on the first
// message it sees for a handle it does not know. That works the same on every platform,
// because every window class the framework registers uses AfxWndProc.
#pragma once

#include "CmdTarget.h"
#include "Point.h"

#include <memory>

class CDC;
class CDataExchange;
class ScaledSurface;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // The object attached to the handle, or a temporary one valid until the current
    // message returns to the message loop.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    static void DeleteTempMap();

    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();

    // In the window's logical pixels: on a dense screen the client area divided by the
    // window's scale (see ScaledSurface).
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    CWnd* GetParent() const;
    // On a dense screen a context on the window's logical image; releasing it shows what
    // was drawn. Either way the context answers for a screen of standard density.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    // The image a window the framework created draws into on a dense screen; null where
    // the window is shown pixel for pixel.
    ScaledSurface* GetScaledSurface();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Over the owner (or, for a child, in the parent's client area); over the screen when
    // there is no owner. The window is kept on the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // Runs DoDataExchange in one direction: TRUE reads the controls, FALSE fills them.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Passes the message being handled on to default processing with its parameters
    // unchanged.
    LRESULT Default();

    // The message map sees mouse positions and sizes in logical pixels; default processing
    // gets the message as the system sent it.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs after the window has received its last message; the object may delete itself.
    virtual void PostNcDestroy();

    void OnNcDestroy();

    // Framework internals shared by the window and dialog procedures.
    void FinishNcDestroy();
    class CurrentMessage {
    public:
        CurrentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
        ~CurrentMessage();
        CurrentMessage(const CurrentMessage&) = delete;
        CurrentMessage& operator=(const CurrentMessage&) = delete;

    private:
        MSG m_previous;
    };

protected:
    DECLARE_MESSAGE_MAP()

private:
    LPARAM ToLogical(UINT message, LPARAM lParam);

    // Screen pixels per logical pixel each side; decided when the framework creates the
    // window, 1 for dialogs and windows of others.
    int m_nDisplayScale = 1;
    std::unique_ptr<ScaledSurface> m_pScaledSurface;
};

// Registers (once) a window class with the framework's window procedure and returns its
// name, which is unique for each combination of the four attributes.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                           HICON hIcon = nullptr);

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// The message the framework is dispatching on this thread (zeroed outside a dispatch).
const MSG* AfxGetCurrentMessage();

#include "WndMessages.h"
