/*
 * Types a text into its label by moving a position through a list of tokens and handing the label
 * the typed and the upcoming part anew after each move.
 */
#include "lobby/map/UIMonologue.h"

#include "engine/runtime/Time.h"
#include "story/talk/TalkText.h"

#include <algorithm>

void UIMonologue::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
}

void UIMonologue::UpdateUI(std::string_view text) {
    m_arrStringChar = SplitIntoTokens(text);
    m_nTypingPos = 0;
    // A full delay is credited in advance, so the first letter comes with the first update in
    // which time passes.
    m_fTypingTime = kTYPING_DELAY;
    ShowTyped();
}

void UIMonologue::Update() {
    if (m_nTypingPos >= m_arrStringChar.size())
        return;
    m_fTypingTime += Time::Delta();
    if (m_fTypingTime <= kTYPING_DELAY)
        return;
    // The rest is carried over: with a delay of 0.25, a time of 0.27 leaves 0.02 towards the next
    // letter.
    m_fTypingTime -= kTYPING_DELAY;

    // A tag prints nothing, so it brings the next letter with it.
    const std::string& token = m_arrStringChar[m_nTypingPos];
    // A lone bracket is a letter, not a tag.
    const bool isTag = token.size() > 1 && token.starts_with('[');
    m_nTypingPos = std::min(m_nTypingPos + (isTag ? 2 : 1), m_arrStringChar.size());
    ShowTyped();
}

void UIMonologue::ShowTyped() const {
    std::string typed;
    std::string upcoming;
    for (std::size_t i = 0; i < m_arrStringChar.size(); ++i)
        (i < m_nTypingPos ? typed : upcoming) += m_arrStringChar[i];
    m_LabelTalk->SetText(std::move(typed), std::move(upcoming));
}
