// One tick of a picture parade: pictures drawn at random from a pool glide one at a time
// across the black screen, alternately rightwards and leftwards, under a looped clip.
#pragma once

#include "ParadeRules.h"
#include "ParadeState.h"
#include "ShowWnd.h"

class ParadeStep {
public:
    ParadeStep(CShowWnd& wnd, ParadeState& state, const ParadeRules& rules);

    // 1 when the parade is over (or cannot go on), else 0.
    int Run(CDC* pDC);

private:
    void StartShowing(CDC* pDC);
    bool IsNextPictureDue() const;
    // False when the parade ends here: all its pictures shown, or the next one unusable.
    bool StartNextPicture();
    void DrawPicture(CDC* pDC);
    // Leaves the scene, with its sound stopped and its clip forgotten; always 1.
    int Finish();

    CShowWnd& m_wnd;
    ParadeState& m_state;
    const ParadeRules& m_rules;
};
