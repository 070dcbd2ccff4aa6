/*
 * Lets a trailing bar shrink towards the hp fill by moving its right anchor. OnHpBarChanged relies
 * on the fill having moved already: it measures the gap and starts CatchUp, which steps until the
 * edges meet.
 */
#include "UI/HpBar.h"

#include <algorithm>

void HpBar::Start() {
    // Keeps the bar's own upper anchor, which SetTrailEdge writes back with every new edge.
    if (hpEffectBar && hpEffectBar->rectTransform()) {
        anchor.y = hpEffectBar->rectTransform()->anchorMax.y;
    }
}

float HpBar::FillEdge() const {
    return hpBar && hpBar->rectTransform() ? hpBar->rectTransform()->anchorMax.x : 0;
}

float HpBar::TrailEdge() const {
    return hpEffectBar && hpEffectBar->rectTransform() ? hpEffectBar->rectTransform()->anchorMax.x
                                                       : 0;
}

void HpBar::SetTrailEdge(float edge) {
    temp = anchor.x = edge;
    if (hpEffectBar && hpEffectBar->rectTransform()) {
        hpEffectBar->rectTransform()->anchorMax = {edge, anchor.y};
    }
}

void HpBar::OnHpBarChanged() {
    if (!isActiveAndEnabled()) {
        return;
    }
    StartCoroutine(CatchUp());
    // A gap of 0.4 gives 2, and 2 * 0.005 = 0.01 per step: a fortieth of the gap.
    speedBeiLv = (TrailEdge() - FillEdge()) * 5;
}

// Ends once the trailing edge has reached the fill, so a full or emptied bar leaves no routine
// spinning in place.
platform::Routine HpBar::CatchUp() {
    while (TrailEdge() > FillEdge()) {
        SetTrailEdge(std::max(0.0f, TrailEdge() - speedBeiLv * speed));
        co_await platform::WaitForSeconds{speed};
    }
    // Removes the last step's overshoot, and lifts the trail directly when the fill has grown past
    // it.
    SetTrailEdge(FillEdge());
}
