/*
 * The four spotlight acts' clip, cached clip slot, length and opening in ms; GetSpotlightAct maps
 * act 1 to index 0.
 */
#include "SpotlightActs.h"

#include "resource.h"

namespace {

constexpr SpotlightAct kActs[kLastSpotlightAct] = {
    {IDW_SPOT_ACT1, &CShowWnd::m_pClipSpot1, 24560, 0},
    {IDW_SPOT_ACT2, &CShowWnd::m_pClipSpot2, 4370, 1500},
    {IDW_SPOT_ACT3, &CShowWnd::m_pClipSpot3, 4390, 1500},
    {IDW_SPOT_ACT4, &CShowWnd::m_pClipSpot4, 4360, 1500},
};

}  // namespace

const SpotlightAct& GetSpotlightAct(short nAct) {
    return kActs[nAct - kFirstSpotlightAct];
}
