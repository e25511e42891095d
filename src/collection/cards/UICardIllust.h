/*
 * Shows the picture of the card whose index it is given. UpdateUI only chooses the picture; Escape
 * pops the layer, and DisposeObject plays the confirm sound before the base class tears it down.
 */
#pragma once

#include "collection/cards/Cards.h"

/// A card's illustration, over the whole screen.
class UICardIllust : public Y8Layer {
public:
    void Initialization() override {
        Y8Layer::Initialization();
        EscapeEvent = true;
    }
    void DisposeObject() override {
        PlayConfirmSound();
        Y8Layer::DisposeObject();
    }
    void OnEscapeEvent() override { GameManager::Instance().Pop<UICardIllust>(); }

    void UpdateUI(int cardIndex) const { UpdateImage(cardIndex); }
    void UpdateImage(int cardIndex) const { Cards::ShowPicture(*m_TextureOfCard, cardIndex, Cards::Cut::Illustration); }

private:
    Handle<TextureView> m_TextureOfCard;

    DESCRIBE_COMPONENT(UICardIllust, Y8Layer, m_TextureOfCard)
};
