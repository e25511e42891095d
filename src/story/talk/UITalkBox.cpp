/*
 * Types a line token by token and reports to StoryManager when it is complete. UpdateUI logs the
 * line, splits it and starts the Typing routine, which reports at its end. In manual mode
 * EndEffect can cut the typing short and report instead. m_Tokens and m_TokensShown are shared by
 * the routine, the label and the next mark, so StopTalk must run before the tokens are replaced.
 */
#include "story/talk/UITalkBox.h"

#include "engine/runtime/Time.h"
#include "player/DataManager.h"
#include "player/TableManager.h"
#include "story/StoryManager.h"
#include "story/talk/TalkText.h"
#include "story/talk/UITalkLog.h"

namespace {

bool IsFastest() {
    return StoryManager::Instance().Auto() == StoryManager::kAUTO::Fast2X;
}

float FastestFactor() {
    // At least 1, so that the pause in Typing is never divided by zero or made longer.
    return static_cast<float>(std::max(1, TableManager::Instance().GetValue(Constants::kIVALUE_STORY_AUTO_2X_SPEED)));
}

void ReportEnd() {
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::EndTalkEffect);
}

} // namespace

void UITalkBox::Initialization() {
    Y8Layer::Initialization();
    Clear();
    Hide();
}

void UITalkBox::Show() {
    Y8Layer::Show();
    m_RootOfTalkBox->SetActive(true);
    // Only a player who has already finished an episode may skip the prologue.
    m_RootOfSkip->SetActive(StoryManager::Instance().GetPreparedEpisodeType() == kEPISODE_TYPE::Prologue &&
                            DataManager::Instance().GetFinishedEpisodeCount() > 0);
    if (m_RootOfDebug)
        m_RootOfDebug->SetActive(false);
}

void UITalkBox::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::EndEffect: EndEffect(); break;
    case kNOTIFY::HideTalkBox: m_RootOfTalkBox->SetActive(false); break;
    case kNOTIFY::EndInputNick: ReportEnd(); break;
    case kNOTIFY::UpdateAuto: m_IsEndTypingDelay = StoryManager::Instance().Auto() != StoryManager::kAUTO::None; break;
    }
}

void UITalkBox::Clear() {
    StopTalk();
    m_Tokens.clear();
    ShowTokens(0);
    m_RootOfNameTag->SetActive(false);
}

void UITalkBox::UpdateUI(int nameCode, const std::string& talk) {
    if (talk.empty()) {
        ReportEnd();
        return;
    }
    StopTalk();

    m_RootOfNameTag->SetActive(nameCode != 0);
    if (nameCode != 0)
        m_LabelOfName->SetText(SpeakerName(nameCode));

    // The nickname goes in before logging and splitting, so the log and the box show the same
    // text.
    const std::string text = DataManager::Instance().ReplaceUserNick(talk);
    UITalkLog::AddLog(nameCode, text);
    if (!Object().IsActiveSelf())
        Show();
    m_Tokens = SplitIntoTokens(text);
    ShowTokens(0);
    m_Typing = StartRoutine(Typing());

    AskNicknameWhenDue();
}

void UITalkBox::LateUpdate() {
    // Compared for equality, so m_TokensShown must not go past the number of tokens.
    m_RootOfNext->SetActive(m_TokensShown == m_Tokens.size() && StoryManager::Instance().IsWaitingForTap());
}

Routine UITalkBox::Typing() {
    float elapsed = 0;
    while (m_TokensShown < m_Tokens.size()) {
        co_await NextFrame{};
        // The mode is read in each frame, so a switch takes effect in mid-line. With a factor of
        // 2, time counts fourfold and a delay of 0.25 seconds shrinks to 0.0625.
        elapsed += Time::Delta() * (IsFastest() ? 2 * FastestFactor() : 1);
        if (elapsed >= kTYPING_DELAY) {
            // The remainder carries over to the next token, but a frame shows one token at most.
            elapsed -= kTYPING_DELAY;
            ShowTokens(m_TokensShown + 1);
        }
    }
    if (m_IsEndTypingDelay)
        co_await Seconds{IsFastest() ? kTYPING_END_DELAY / FastestFactor() : kTYPING_END_DELAY};
    ReportEnd();
}

void UITalkBox::ShowTokens(std::size_t count) {
    m_TokensShown = count;
    std::string shown;
    std::string upcoming;
    for (std::size_t i = 0; i < m_Tokens.size(); ++i)
        (i < count ? shown : upcoming) += m_Tokens[i];
    m_LabelOfTalk->SetText(std::move(shown), std::move(upcoming));
}

void UITalkBox::EndEffect() {
    // In auto mode the routine finishes the line and reports by itself.
    if (m_IsEndTypingDelay)
        return;
    // Stopped first, or the routine would go on to report the same line.
    StopTalk();
    ShowTokens(m_Tokens.size());
    ReportEnd();
}

void UITalkBox::AskNicknameWhenDue() {
    StoryManager& story = StoryManager::Instance();
    // Outside the main line the catalogue index is whatever was prepared last.
    const bool isDue = story.IsPlay() && story.GetPreparedEpisodeType() < kEPISODE_TYPE::DLC &&
                       story.GetCurrentIndex() == Constants::kNICK_INPUT_DIRECTION_INDEX &&
                       story.GetCurrentScriptIndex() == Constants::kNICK_INPUT_SCRIPT_INDEX;
    if (!isDue || !DataManager::Instance().GetGameData().NICK.empty())
        return;
    // Auto mode must not carry the story past the question.
    story.SetAuto(StoryManager::kAUTO::None);
    story.Notify(StoryManager::kNOTIFY::InputNickname);
    GameManager::Instance().Push<UIInputNickName>();
}

void UITalkBox::OnTouchSkip() {
    m_RootOfSkip->SetActive(false);
    PlayConfirmSound();
    StoryManager::Instance().SkipToDistractor();
}
