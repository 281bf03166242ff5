// The rotating line emblem, drawn over the spotlight scene: the outline of the numerals,
// erased by retracing it in black, turned one step and drawn again in green.
#include "ShowWnd.h"

#include "ShowGlobals.h"

namespace {

constexpr double kTurnPerTick = 0.0873;  // about 5 degrees: one turn in some 3.6 s
constexpr LONG kEdgeMargin = 200;        // keeps the whole outline (radius ~181) on a full screen

// One axis of the centre's drift. A move that would leave [margin, limit - margin] is undone
// and the step reverses; both ends are allowed positions.
void DriftAxis(LONG* pPosition, LONG* pStep, LONG nLimit) {
    *pPosition += *pStep;
    if (*pPosition < kEdgeMargin || *pPosition > nLimit - kEdgeMargin) {
        *pStep = -*pStep;
        *pPosition += *pStep;
    }
}

void MoveToVertex(CDC* pDC, CPolarPoint& vertex) {
    vertex.m_ptScreen = vertex.GetPoint();
    pDC->MoveTo(vertex.m_ptScreen.x, vertex.m_ptScreen.y);
}

void LineToVertex(CDC* pDC, CPolarPoint& vertex) {
    vertex.m_ptScreen = vertex.GetPoint();
    pDC->LineTo(vertex.m_ptScreen.x, vertex.m_ptScreen.y);
}

void TurnVertex(CPolarPoint& vertex, POINT ptCentre) {
    vertex.m_dAngle += kTurnPerTick;
    vertex.m_ptCentre = ptCentre;
}

// Retraces last tick's outline, turning each vertex only once its old point has been used,
// so that the black lines fall exactly on last tick's green ones.
void EraseAndTurn(CDC* pDC, CPolarPoint* pVertices, int nCount, POINT ptCentre) {
    MoveToVertex(pDC, pVertices[0]);
    for (int i = 1; i < nCount; ++i) {
        LineToVertex(pDC, pVertices[i]);
        TurnVertex(pVertices[i], ptCentre);
    }
    LineToVertex(pDC, pVertices[0]);
    TurnVertex(pVertices[0], ptCentre);
}

void DrawOutline(CDC* pDC, CPolarPoint* pVertices, int nCount) {
    MoveToVertex(pDC, pVertices[0]);
    for (int i = 1; i < nCount; ++i) {
        LineToVertex(pDC, pVertices[i]);
    }
    LineToVertex(pDC, pVertices[0]);
}

}  // namespace

int CShowWnd::DrawEmblem(CDC* pDC) {
    HGDIOBJ hOldPen = pDC->SelectObject(static_cast<HGDIOBJ>(m_penBlack.m_hObject));
    DriftAxis(&m_ptEmblemCentre.x, &m_ptEmblemStep.x, m_rcClient.right);
    DriftAxis(&m_ptEmblemCentre.y, &m_ptEmblemStep.y, m_rcClient.bottom);

    EraseAndTurn(pDC, g_polarSeven, kSevenVertexCount, m_ptEmblemCentre);
    EraseAndTurn(pDC, g_polarTwo, kTwoVertexCount, m_ptEmblemCentre);

    const HGDIOBJ hPenBeforeGreen = pDC->SelectObject(static_cast<HGDIOBJ>(m_penGreen.m_hObject));
    if (hOldPen == nullptr) {
        // The black pen could not be selected, so the caller's pen is the one green replaced.
        hOldPen = hPenBeforeGreen;
    }
    DrawOutline(pDC, g_polarSeven, kSevenVertexCount);
    DrawOutline(pDC, g_polarTwo, kTwoVertexCount);

    if (hOldPen != nullptr) {
        pDC->SelectObject(hOldPen);
    }
    return 0;
}
