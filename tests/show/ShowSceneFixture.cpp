/*
 * Drives a show window on the headless clock for the scene tests and logs its sound activity.
 * OpenShow resets the shared show state, sets the clock to kStartMs, creates the window and runs
 * scene 0. Only then does it hook the port's observers, so m_events starts with scene 1. Step
 * moves the clock 50 ms and ticks, and each logged event is stamped with Now() at that moment.
 */
#include "ShowSceneFixture.h"

#include "ShowGlobals.h"
#include "kernel/ModuleResources.h"
#include "mm/SoundEvents.h"
#include "resource.h"

namespace varno_test {

namespace {

// Size of IDB_PICTURE as read here; PictureReference and PictureShare both index pixels as y *
// kPictureWidth + x, so a row is 408 entries.
constexpr int kPictureWidth = 408;
constexpr int kPictureHeight = 412;

// Yields 0 both when the port cannot identify the clip pointer and when the resource has a string
// name, so a 0 in the log does not tell the two apart.
int ClipIdAt(const uint8_t* clip) {
    port::ResourceKey type;
    port::ResourceKey name;
    if (!port::IdentifyResource(clip, &type, &name) || !name.isId) {
        return 0;
    }
    return name.id;
}

}  // namespace

// Read once per process by the static initializer, so every later call returns the same vector.
// The old bitmap is selected back before DeleteDC and DeleteObject, so the picture's bitmap is no
// longer selected into the DC when it is deleted.
const std::vector<COLORREF>& PictureReference() {
    static const std::vector<COLORREF> pixels = [] {
        std::vector<COLORREF> result;
        HBITMAP hBitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDB_PICTURE));
        HDC hdc = ::CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                result.push_back(::GetPixel(hdc, x, y));
            }
        }
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        ::DeleteObject(hBitmap);
        return result;
    }();
    return pixels;
}

void ShowSceneFixture::TearDown() {
    // The observers go first: their lambdas capture this, and destroying the window makes a stop
    // request that would otherwise be logged into a finished fixture.
    port::SetSoundObserver(nullptr);
    port::SetResourceLookupObserver(nullptr);
    // A clip hidden by one test is found again by the next.
    port::UnhideModuleResources();
    if (m_pWnd != nullptr) {
        DestroyAndDiscard(m_pWnd->m_hWnd);
    }
    ResetShowGlobals();
}

void ShowSceneFixture::OpenShow(int width, int height, bool bSound, bool bPreviewChild) {
    theApp.SetRegistryKey("Talbek Reredivid");
    // Written before the window exists because the window reads "Use Sound" when it is
    // constructed.
    theApp.WriteProfileInt("Config", "Use Sound", bSound ? 1 : 0);
    ResetShowGlobals();
    Headless().SetNow(kStartMs);
    m_pWnd = bPreviewChild ? CreateShowChild(width, height) : CreateShowPopup(width, height);
    ASSERT_NE(m_pWnd, nullptr);
    ASSERT_EQ(m_pWnd->m_bSound != FALSE, bSound);
    // This tick at kStartMs runs scene 0 and leaves the sequencer on scene 1, so the next Step at
    // kStartMs + 50 is scene 1's first tick.
    Tick(m_pWnd);
    ASSERT_EQ(m_pWnd->m_nScene, 1);
    ObserveClips();
}

void ShowSceneFixture::ObserveClips() {
    port::SetSoundObserver([this](const port::SoundRequest& request) {
        if (request.clip == nullptr) {
            m_events.push_back({ShowEvent::Kind::Stop, Now(), -1, false, false});
        } else {
            m_events.push_back({ShowEvent::Kind::Play, Now(), ClipIdAt(request.clip), request.loop, false});
        }
    });
    port::SetResourceLookupObserver(
        [this](const std::string& type, const port::ResourceKey& name, bool found) {
            if (type == "WAVE") {
                m_events.push_back({ShowEvent::Kind::Lookup, Now(), name.isId ? name.id : 0, false, found});
            }
        });
}

void ShowSceneFixture::Step() {
    Headless().Advance(kTickMs);
    Tick(m_pWnd);
}

// Counts the step on which m_nScene changes: if it changes on the third Step the result is 3.
// Records a non-fatal failure and returns -1 when nMaxTicks steps pass without a change.
int ShowSceneFixture::StepThroughScene(int nMaxTicks) {
    const short nScene = m_pWnd->m_nScene;
    for (int nTicks = 1; nTicks <= nMaxTicks; ++nTicks) {
        Step();
        if (m_pWnd->m_nScene != nScene) {
            return nTicks;
        }
    }
    ADD_FAILURE() << "scene " << nScene << " still runs after " << nMaxTicks << " ticks";
    return -1;
}

DWORD ShowSceneFixture::Now() const {
    return ::GetTickCount();
}

std::vector<ShowEvent> ShowSceneFixture::EventsOf(ShowEvent::Kind kind) const {
    std::vector<ShowEvent> result;
    for (const ShowEvent& event : m_events) {
        if (event.kind == kind) {
            result.push_back(event);
        }
    }
    return result;
}

// The lookup count is checked before the sound branch, so a scene must look its clip up exactly
// once even with sound off. The stop's clip id is not compared, since stops are logged with -1.
void ShowSceneFixture::ExpectSceneClip(int clipId, bool bSound, bool loop, DWORD startMs,
                                       DWORD stopMs) const {
    const auto lookups = EventsOf(ShowEvent::Kind::Lookup);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].clipId, clipId);
    EXPECT_EQ(lookups[0].ms, startMs);
    const auto plays = EventsOf(ShowEvent::Kind::Play);
    const auto stops = EventsOf(ShowEvent::Kind::Stop);
    if (!bSound) {
        EXPECT_TRUE(plays.empty());
        EXPECT_TRUE(stops.empty());
        return;
    }
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clipId, clipId);
    EXPECT_EQ(plays[0].ms, startMs);
    EXPECT_EQ(plays[0].loop, loop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].ms, stopMs);
}

COLORREF ShowSceneFixture::Pixel(int x, int y) const {
    return PixelAt(m_pWnd->m_hWnd, x, y);
}

// Counts only reference pixels whose place falls inside the client, so a picture partly off screen
// can still score 1.0. Returns 0.0 when none is visible instead of dividing by zero.
double ShowSceneFixture::PictureShare() const {
    const std::vector<COLORREF>& reference = PictureReference();
    const RECT& rcPicture = m_pWnd->m_rcPicture;
    const RECT& rcClient = m_pWnd->m_rcClient;
    HDC hdc = ::GetDC(m_pWnd->m_hWnd);
    int nVisible = 0;
    int nMatching = 0;
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const POINT pt = {rcPicture.left + x, rcPicture.top + y};
            if (!::PtInRect(&rcClient, pt)) {
                continue;
            }
            ++nVisible;
            nMatching += ::GetPixel(hdc, pt.x, pt.y) == reference[y * kPictureWidth + x] ? 1 : 0;
        }
    }
    ::ReleaseDC(m_pWnd->m_hWnd, hdc);
    return nVisible == 0 ? 0.0 : static_cast<double>(nMatching) / nVisible;
}

}  // namespace varno_test
