// First parade (scene 4): 8 of the 17 pictures 144 to 160 at 5 pixels per tick, under
// looped clip 140.
#include "ParadeStep.h"
#include "resource.h"

ParadeState g_paradeFirst;

namespace {

constexpr ParadeRules kFirstParade = {IDW_PARADE1,
                                      &CShowWnd::m_pClipParade1,
                                      IDP_PARADE1_FIRST,
                                      IDP_PARADE1_LAST - IDP_PARADE1_FIRST + 1,
                                      8,
                                      5};
static_assert(kFirstParade.nPoolSize <= kParadePoolCapacity);

}  // namespace

int CShowWnd::SceneParade1(CDC* pDC) {
    return ParadeStep(*this, g_paradeFirst, kFirstParade).Run(pDC);
}
