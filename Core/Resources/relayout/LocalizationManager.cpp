/*
 * Gathers what the layout tables need to know about host, screen and system, and supplies the
 * window operations their steps use. ReLayOut fills the context first and only then runs the
 * routine found for the template id, because that routine reads the fields through the manager it
 * is handed. Control rectangles are read in screen coordinates, converted to the dialog's client
 * area, shifted by a pixel delta and written back with MoveWindow. Since the amounts are deltas on
 * the current rectangle, repeating a step adds its effect again.
 */
#include "LocalizationManager.h"

#include "Dispatch.h"

namespace {

// Screens shorter than this (at 96 dots per inch) get the small-screen rows.
constexpr int kSmallScreenHeight = 700;

bool IsSmallScreen() {
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    const int height = desktop.bottom - desktop.top;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    // Brings the height to 96 dots per inch before comparing: 768 pixels at 120 dpi gives 614
    // (small), 1080 at 144 dpi gives 720 (not small).
    const int scaled = MulDiv(height, 96, dpi);
    const bool small = scaled < kSmallScreenHeight;
    ReleaseDC(nullptr, screen);
    return small;
}

}  // namespace

CLocalizationManager::CLocalizationManager()
    : m_osFlag(false),
      m_smallScreen(false),
      m_variantB(false),
      m_variantA(false),
      m_uiStateFlag(0),
      m_driverContext(nullptr),
      m_optionRecordCopy(nullptr) {}

CLocalizationManager::~CLocalizationManager() = default;

void CLocalizationManager::ReLayOut(HWND dialog, UINT templateId, CHostUi* host) {
    // Comes first because the lines below read m_host.
    AttachHost(host);
    m_dialog = dialog;
    m_templateId = templateId;

    const hostabi::CapabilityRecord* capability = m_host->GetDriverContext()->GetCapabilityRecord();
    m_capabilityFlag = hostrec::Bit32(capability, 210, 21);

    m_driverContext = m_host->GetDriverContext();
    m_optionRecordCopy = m_driverContext != nullptr ? m_driverContext->GetOptionRecord() : nullptr;

    m_osFlag = IsVistaOrLater();

    m_languageCode = m_host->GetDriverContext()->GetLayoutLanguageCode();

    m_smallScreen = IsSmallScreen();

    // These branches only raise a flag; the false state comes from the constructor, so use a fresh
    // manager for each dialog. At most one of the two is then set.
    if (m_host->GetDriverContext()->UseLayoutVariantA()) {
        m_variantA = true;
    } else if (m_host->GetDriverContext()->UseLayoutVariantB()) {
        m_variantB = true;
    }

    m_uiStateFlag = m_host->GetUiState()->GetLayoutFlag();

    // With no routine for the template id, the dialog keeps its layout.
    if (RelayoutRoutine routine = FindRelayoutRoutine(m_templateId)) {
        routine(*this);
    }
}

void CLocalizationManager::ScreenRectToClient(HWND dialog, RECT* rect) {
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ScreenToClient(dialog, &topLeft);
    ScreenToClient(dialog, &bottomRight);
    rect->left = topLeft.x;
    rect->top = topLeft.y;
    rect->right = bottomRight.x;
    rect->bottom = bottomRight.y;
}

void CLocalizationManager::GrowControl(HWND dialog, UINT controlId, int dx, int dy) {
    HWND control = GetDlgItem(dialog, static_cast<int>(controlId));
    RECT r{};
    GetWindowRect(control, &r);
    ScreenRectToClient(dialog, &r);
    // The top-left corner stays fixed. To widen a control leftwards, a table pairs this with a
    // move: Move -30 and Grow 30 keep the right edge in place.
    r.right += dx;
    r.bottom += dy;
    MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void CLocalizationManager::MoveControl(HWND dialog, UINT controlId, int dx, int dy) {
    HWND control = GetDlgItem(dialog, static_cast<int>(controlId));
    RECT r{};
    GetWindowRect(control, &r);
    ScreenRectToClient(dialog, &r);
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void CLocalizationManager::GrowDialog(HWND window, int dx, int dy) {
    RECT r{};
    GetWindowRect(window, &r);
    // MoveWindow places a child window (a property page) in its parent's
    // client coordinates: keep the page where it is and change its size only.
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0) {
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    }
    r.right += dx;
    r.bottom += dy;
    MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void CLocalizationManager::FitControlToText(HWND dialog, UINT controlId, int margin) {
    HWND control = GetDlgItem(dialog, static_cast<int>(controlId));
    RECT r{};
    GetWindowRect(control, &r);
    ScreenRectToClient(dialog, &r);

    char text[60] = {};
    const int n = GetWindowTextA(control, text, static_cast<int>(sizeof text));

    HDC dc = GetDC(dialog);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, n, &extent);
    // Makes the final width three quarters of the measured text plus margin, whatever the width
    // was before. Text 200 wide in a control 100 wide with margin 10 gives 150 - 100 + 10 = 60, so
    // the control ends at 160. A negative result shrinks it.
    const int dx = (extent.cx * 3) / 4 - (r.right - r.left) + margin;
    GrowControl(dialog, controlId, dx, 0);
    ReleaseDC(dialog, dc);
}

bool IsVistaOrLater() {
    OSVERSIONINFOA version{};
    // GetVersionExA needs the size set beforehand. If the call fails, the zeroed major version
    // makes the result false.
    version.dwOSVersionInfoSize = sizeof version;
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)
#endif
    GetVersionExA(&version);
    return version.dwMajorVersion >= 6u;
}

bool IsRightToLeftLanguage(const CLocalizationManager& context) {
    // Masking drops the sublanguage, so 0x0401 and 0x0801 both give 1.
    const std::uint8_t primary = static_cast<std::uint8_t>(context.languageCode() & 0xFFu);
    return primary == 1 || primary == 13 || primary == 41;
}
