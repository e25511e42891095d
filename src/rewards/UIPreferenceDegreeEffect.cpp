/*
 * Plays a burst of particles for a gain in affection while a gauge fills from the old level to the
 * new. UpdateUI works out both ends of the gauge and starts the particles. Update then moves the
 * gauge by the time left and pops the screen once the particles stop, and disposal hands control
 * back through the callback.
 */
#include "rewards/UIPreferenceDegreeEffect.h"

#include "engine/runtime/Time.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"

namespace {

constexpr std::array kRatedGains{20, 15, 7, 1};
constexpr float kOtherRate = 5;

} // namespace

void UIPreferenceDegreeEffect::DisposeObject() {
    Y8Layer::DisposeObject();
    // The member is emptied before the call, so a second disposal finds nothing to run.
    Invoke(std::exchange(m_Callback, {}));
}

void UIPreferenceDegreeEffect::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
}

void UIPreferenceDegreeEffect::UpdateUI(int charCode, int addValue, Action callback, int unsaved) {
    m_Callback = std::move(callback);
    m_fRemainEffectTime = m_Particle->Duration();
    m_Particle->SetRate(EmissionRate(addValue));
    m_Particle->Play();

    const DIRECTION_SEQ_DATA* ending =
        charCode == 0 ? nullptr : EpisodeCatalogue::Instance().GetDirectionSeqData(charCode, kEPISODE_TYPE::Ending);
    m_RootOfCharacter->SetActive(ending != nullptr);
    if (!ending)
        return;

    const double affection = static_cast<double>(DataManager::Instance().GetItemCount(charCode)) + unsaved;
    // The gain is already in the count, so the start is found by taking it off: 50 with a gain of
    // 20 and an ending at 100 fills from 0.3 to 0.5.
    m_fDefaulFillAmount = Fraction(affection - addValue, ending->ENDING_VALUE);
    m_fTargetFillAmount = Fraction(affection, ending->ENDING_VALUE);
    m_SpriteOfGauge->SetFillAmount(m_fDefaulFillAmount);
    m_SpriteOfFace->SetSpriteName(Format("MAP_FACE_{0}", charCode % 10));
}

void UIPreferenceDegreeEffect::Update() {
    if (!m_Particle->IsPlaying()) {
        GameManager::Instance().Pop<UIPreferenceDegreeEffect>();
        return;
    }
    m_fRemainEffectTime -= Time::Delta();
    // With 0.5 s left of 2 s this gives 0.75. The clamp holds the gauge at its target if the
    // particles outlast the countdown.
    const float progress = Clamp01(1 - Fraction(m_fRemainEffectTime, m_Particle->Duration()));
    m_SpriteOfGauge->SetFillAmount(Lerp(m_fDefaulFillAmount, m_fTargetFillAmount, progress));
}

float UIPreferenceDegreeEffect::EmissionRate(int addValue) const {
    const auto rank = static_cast<std::size_t>(std::ranges::find(kRatedGains, addValue) - kRatedGains.begin());
    // An unlisted gain gets rank 4, past the end, and so the other rate. The smaller size also
    // covers a template that lists fewer than four rates.
    const bool isRated = rank < std::min(kRatedGains.size(), kEMISSION_RATE_OVER_TIME.size());
    return isRated ? static_cast<float>(kEMISSION_RATE_OVER_TIME[rank]) : kOtherRate;
}
