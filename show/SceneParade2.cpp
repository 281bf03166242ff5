// Second parade (scene 5): 11 of the 28 pictures 163 to 190 at 15 pixels per tick, under
// looped clip 162.
#include "ParadeStep.h"
#include "resource.h"

ParadeState g_paradeSecond;

namespace {

constexpr ParadeRules kSecondParade = {
    IDW_PARADE2, &CShowWnd::m_pClipParade2, IDP_PARADE2_FIRST, IDP_PARADE2_LAST - IDP_PARADE2_FIRST + 1, 11,
    15};
static_assert(kSecondParade.nPoolSize <= kParadePoolCapacity);

}  // namespace

int CShowWnd::SceneParade2(CDC* pDC) {
    return ParadeStep(*this, g_paradeSecond, kSecondParade).Run(pDC);
}
