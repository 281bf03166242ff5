/*
 * Binds window handles to CWnd objects and routes their messages through message maps, scaling
 * them for dense screens. CreateEx sets the thread-local t_pWndInit, and AfxWndProc attaches that
 * object to the first unknown handle it sees. For each message, AfxWndProc records it as current,
 * hands it to WindowProc, and after WM_NCDESTROY lets FinishNcDestroy drop the scaled surface,
 * detach the handle and run PostNcDestroy. WindowProc gives the message map mouse positions and
 * sizes in logical pixels, while default processing and Default get the original parameters. Where
 * the scale exceeds 1, GetDC and ReleaseDC work through the window's ScaledSurface instead of the
 * window itself.
 */
#include "Wnd.h"

#include "DataExchange.h"
#include "Dc.h"
#include "Diagnostics.h"
#include "HandleMap.h"
#include "ScaledSurface.h"
#include "WinApp.h"
#include "WindowDensity.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// Tells the handle map how to read, set and clear a CWnd's handle.
struct WndHandleTraits {
    static HWND GetHandle(const CWnd& wnd) { return wnd.m_hWnd; }
    static void SetHandle(CWnd& wnd, HWND hWnd) { wnd.m_hWnd = hWnd; }
    static void ForgetHandle(CWnd& wnd) { wnd.m_hWnd = nullptr; }
};

using WndMap = CHandleMap<CWnd, HWND, WndHandleTraits>;

// A function-local static, so the map is built on first use, whatever the order of static
// construction.
WndMap& GetWndMap() {
    static WndMap map;
    return map;
}

// The extra buttons' messages, which come after the wheel's.
constexpr UINT kXButtonDown = 0x020B;
// With kXButtonDown this covers 0x020B to 0x020D: the extra buttons' down, up and double-click
// messages.
constexpr UINT kXButtonDoubleClick = 0x020D;

// Thread-local because each thread's CreateWindowExA delivers its creation messages on that same
// thread.
thread_local CWnd* t_pWndInit = nullptr;
// Saved and restored by CurrentMessage, so a message sent while another is being handled does not
// lose the outer one.
thread_local MSG t_currentMessage = {};

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // A window must not outlive its object: destroy it while the object still exists.
    if (m_hWnd != nullptr && GetWndMap().LookupPermanent(m_hWnd) == this) {
        DestroyWindow();
    }
}

BOOL CWnd::Attach(HWND hWndNew) {
    // Refuses a null handle, and refuses an object that is already attached.
    if (hWndNew == nullptr || m_hWnd != nullptr) {
        return FALSE;
    }
    GetWndMap().SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr) {
        GetWndMap().RemovePermanent(hWnd, this);
    }
    m_hWnd = nullptr;
    return hWnd;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    return GetWndMap().FromHandle<CWnd>(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return GetWndMap().LookupPermanent(hWnd);
}

void CWnd::DeleteTempMap() {
    GetWndMap().DeleteTemporaries();
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    // The previous value is restored afterwards, so a window created from inside another's
    // creation messages leaves the outer pending object as it found it.
    CWnd* pPreviousInit = t_pWndInit;
    t_pWndInit = this;
    HWND hWnd = ::CreateWindowExA(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight,
                                  hWndParent, nIDorHMenu, AfxGetInstanceHandle(), lpParam);
    // AfxWndProc clears t_pWndInit when it claims the object, so a changed value means a message
    // reached AfxWndProc and attached this object.
    const bool bClaimed = t_pWndInit != this;
    t_pWndInit = pPreviousInit;
    if (hWnd == nullptr) {
        // A window that was attached and then failed has had its final message and its
        // PostNcDestroy; one that never got a message gets its PostNcDestroy here, so
        // self-deleting windows clean up the same way in both cases.
        if (!bClaimed) {
            PostNcDestroy();
        }
        return FALSE;
    }
    if (!bClaimed) {
        AfxNotSupported("CWnd::CreateEx with a window class whose procedure is not AfxWndProc");
    }
    // Where the window has come to be shown decides its scale, for good.
    m_nDisplayScale = WindowDisplayScale(hWnd);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    HWND hWndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    // The rectangle becomes position and size, and the child ID travels in the menu parameter.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, hWndParent,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    return ::DestroyWindow(m_hWnd);
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
    // Integer division drops any remainder: a client area of 1921×1080 at scale 2 gives right 960
    // and bottom 540, and left and top stay 0.
    if (m_nDisplayScale > 1) {
        lpRect->right /= m_nDisplayScale;
        lpRect->bottom /= m_nDisplayScale;
    }
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CDC* CWnd::GetDC() {
    ScaledSurface* pSurface = GetScaledSurface();
    CDC* pDC = CDC::FromHandle(pSurface != nullptr ? pSurface->BeginDrawing() : ::GetDC(m_hWnd));
    if (pDC != nullptr) {
        pDC->SetLayoutDpi(static_cast<int>(display_scale::kStandardDpi));
    }
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC) {
    HDC hDC = pDC != nullptr ? pDC->m_hDC : nullptr;
    // A context from the surface goes back to EndDrawing, which shows it through the window's own
    // context, and the function returns 1 as a successful ReleaseDC does. Any other context goes
    // to the system.
    if (m_pScaledSurface != nullptr && m_pScaledSurface->IsDrawingContext(hDC)) {
        m_pScaledSurface->EndDrawing(hDC, nullptr);
        return 1;
    }
    return ::ReleaseDC(m_hWnd, hDC);
}

ScaledSurface* CWnd::GetScaledSurface() {
    // The surface is made on first need, and only for a scaled window that still exists. After
    // FinishNcDestroy resets it, m_hWnd is null, so it is not made again.
    if (m_nDisplayScale > 1 && m_pScaledSurface == nullptr && m_hWnd != nullptr) {
        m_pScaledSurface = std::make_unique<ScaledSurface>(m_hWnd, m_nDisplayScale);
    }
    return m_pScaledSurface.get();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

namespace {

RECT ScreenRect() {
    return RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

// Where to centre: the parent's client area for a child, else the owner's window, else
// the screen.
RECT CentringArea(HWND hWnd, HWND hAlternateOwner, RECT* prcBounds) {
    // For a child, both the centring area and the bounds are the parent's client rectangle.
    if ((::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
        RECT rcParent;
        ::GetClientRect(::GetParent(hWnd), &rcParent);
        *prcBounds = rcParent;
        return rcParent;
    }
    *prcBounds = ScreenRect();
    HWND hOwner = hAlternateOwner != nullptr ? hAlternateOwner : ::GetWindow(hWnd, GW_OWNER);
    // An owner counts only while it is visible; otherwise the window centres over the primary
    // screen, which is always the bound for a window that is not a child.
    if (hOwner != nullptr && ::IsWindowVisible(hOwner)) {
        RECT rcOwner;
        ::GetWindowRect(hOwner, &rcOwner);
        return rcOwner;
    }
    return *prcBounds;
}

// The window is first pulled back from the far edge and then from the near one, so one larger than
// the bounds lines up with the start. With bounds 0 to 1024, start 900 and size 300 give 724, and
// size 1200 gives -176 and then 0.
LONG KeepInside(LONG start, LONG size, LONG boundStart, LONG boundEnd) {
    if (start + size > boundEnd) {
        start = boundEnd - size;
    }
    return start < boundStart ? boundStart : start;
}

}  // namespace

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    const LONG width = rcWindow.right - rcWindow.left;
    const LONG height = rcWindow.bottom - rcWindow.top;
    RECT rcBounds;
    const RECT rcArea =
        CentringArea(m_hWnd, pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : nullptr, &rcBounds);
    // Over an area from 0 to 1024, a window 300 wide starts at 512 - 150 = 362.
    LONG left = (rcArea.left + rcArea.right) / 2 - width / 2;
    LONG top = (rcArea.top + rcArea.bottom) / 2 - height / 2;
    left = KeepInside(left, width, rcBounds.left, rcBounds.right);
    top = KeepInside(top, height, rcBounds.top, rcBounds.bottom);
    ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // Always TRUE: the exchange's outcome is not reported here.
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::Default() {
    // The stored message keeps the system's original parameters, not the logical ones WindowProc
    // gave the message map.
    const MSG& msg = t_currentMessage;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    // Only the message map sees the converted lParam; a message it does not handle goes to
    // DefWindowProc unchanged.
    if (!OnWndMsg(message, wParam, ToLogical(message, lParam), &lResult)) {
        lResult = DefWindowProc(message, wParam, lParam);
    }
    return lResult;
}

// Mouse messages in client coordinates, and the new client size. The wheel's messages
// carry screen coordinates and stay as they are.
LPARAM CWnd::ToLogical(UINT message, LPARAM lParam) {
    // WM_MOUSEMOVE through WM_MBUTTONDBLCLK is 0x0200 to 0x0209, so the wheel message 0x020A
    // between the two ranges is left out.
    const bool bClientMouse = (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
                              (message >= kXButtonDown && message <= kXButtonDoubleClick);
    if (m_nDisplayScale <= 1 || (!bClientMouse && message != WM_SIZE)) {
        return lParam;
    }
    if (message == WM_SIZE) {
        // At scale 2, a WM_SIZE of 1921×1080 reaches the handler as 960×540.
        return MAKELPARAM(LOWORD(lParam) / m_nDisplayScale, HIWORD(lParam) / m_nDisplayScale);
    }
    const ScaledSurface* pSurface = GetScaledSurface();
    if (pSurface == nullptr) {
        return lParam;  // the window is gone
    }
    // The casts to short keep the sign of positions left of or above the client area. MAKELPARAM
    // keeps the low 16 bits, so GET_X_LPARAM recovers a logical -1 as -1.
    const int x = pSurface->ToLogical(static_cast<short>(LOWORD(lParam)));
    const int y = pSurface->ToLogical(static_cast<short>(HIWORD(lParam)));
    return MAKELPARAM(x, y);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // WM_COMMAND bypasses the message map; when OnCommand declines it, default processing gets it.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) {
            return FALSE;
        }
        *pResult = 0;
        return TRUE;
    }
    // Window-message entries carry 0 as their code, as the ON_WM_ macros show.
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0);
    if (pEntry == nullptr) {
        return FALSE;
    }
    *pResult = pEntry->pfnDispatch(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const int nCode = HIWORD(wParam);
    // From a control only a click is a command; other notifications are not routed.
    if (lParam != 0 && nCode != BN_CLICKED) {
        return FALSE;
    }
    const int nCommandCode = lParam != 0 ? 0 : nCode;
    // The window's own command map is tried first, then the application's.
    if (OnCmdMsg(nID, nCommandCode)) {
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCommandCode);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy() {
    CWinApp* pApp = AfxGetApp();
    // Destroying the main window ends the loop: Run's GetMessageA returns 0, and ExitInstance
    // returns the quit code 0.
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    Default();
}

void CWnd::FinishNcDestroy() {
    // PostNcDestroy comes last because it may delete the object. The handle is detached first, so
    // the map never holds a deleted object, and the destructor finds m_hWnd null and destroys
    // nothing.
    m_pScaledSurface.reset();
    Detach();
    PostNcDestroy();
}

CWnd::CurrentMessage::CurrentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    : m_previous(t_currentMessage) {
    // Zeroed first, so the fields not set here, such as time and point, are 0.
    t_currentMessage = MSG{};
    t_currentMessage.hwnd = hWnd;
    t_currentMessage.message = message;
    t_currentMessage.wParam = wParam;
    t_currentMessage.lParam = lParam;
}

CWnd::CurrentMessage::~CurrentMessage() {
    t_currentMessage = m_previous;
}

const MSG* AfxGetCurrentMessage() {
    return &t_currentMessage;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr) {
        // A message for a handle with no object, and with no creation pending, gets only default
        // processing.
        if (t_pWndInit == nullptr) {
            return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
        }
        pWnd = t_pWndInit;
        // Cleared so that only the first message attaches, and so that CreateEx can see that its
        // object was claimed.
        t_pWndInit = nullptr;
        pWnd->Attach(hWnd);
    }
    CWnd::CurrentMessage current(hWnd, nMsg, wParam, lParam);
    LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY) {
        pWnd->FinishNcDestroy();  // may delete the object: nothing touches it afterwards
    }
    return lResult;
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // Names are kept for the life of the process, so callers may hold on to them.
    static std::set<std::string> registeredNames;
    HINSTANCE hInstance = AfxGetInstanceHandle();
    char szName[128];
    // The instance, style and the three handles all appear in the name, so each combination maps
    // to its own class.
    std::snprintf(szName, sizeof szName, "VarnoClass:%p:%x:%p:%p:%p", static_cast<void*>(hInstance),
                  nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                  static_cast<void*>(hIcon));
    auto [it, bNew] = registeredNames.insert(szName);
    if (bNew) {
        WNDCLASSA wc = {};
        wc.style = nClassStyle;
        wc.lpfnWndProc = AfxWndProc;
        wc.hInstance = hInstance;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = it->c_str();
        if (::RegisterClassA(&wc) == 0) {
            // The name is removed on failure, so a later call tries to register it again; null
            // tells the caller it failed.
            registeredNames.erase(it);
            return nullptr;
        }
    }
    // A set's elements do not move, so the returned pointer stays valid while other names are
    // added.
    return it->c_str();
}
