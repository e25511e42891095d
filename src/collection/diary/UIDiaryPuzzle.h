/*
 * Declares the puzzle page, whose private tests on the pieces decide which half of each pair of
 * widgets is on show.
 */
#pragma once

#include "collection/diary/UIDiaryPuzzlePiece.h"

/// The diary's puzzle page: the board, the reward for filling it, and the exchange of spare pieces for rubies.
class UIDiaryPuzzle : public Y8Object {
public:
    void DisposeObject() override {}

    void UpdateUI() const;

    void OnBtnShowIllu();
    void OnBtnObtainReward();
    void OnBtnExchange();

private:
    bool IsComplete() const;
    /// Complete, and not yet claimed.
    bool CheckRewardable() const;
    // The sum over all pieces, whichever they are; an exchange may draw on several of them.
    int SpareCount() const;
    bool CanExchange() const;
    void UpdatePiece() const;
    void UpdateObtainButton() const;
    void UpdateRemainPiece() const;

    // Gives way to m_RootOfComplete once every piece is held; just one of the two is active after
    // an update.
    Handle<SceneObject> m_RootOfPiece;
    std::vector<Handle<UIDiaryPuzzlePiece>> m_ListOfPiece;
    Handle<Label> m_LabelOfRemainPiece;
    Handle<SceneObject> m_RootOfComplete;
    // The finished picture, which is also handed to the full-screen viewer.
    Handle<TextureView> m_Texture;
    Handle<Sprite> m_SpriteEnableObtain;
    Handle<Sprite> m_SpriteDisableObtain;
    Handle<Sprite> m_SpriteEnableExchange;
    Handle<Sprite> m_SpriteDisableExchange;
    Handle<Label> m_LabelOfDesc;

    DESCRIBE_COMPONENT(UIDiaryPuzzle, Y8Object, m_RootOfPiece, m_ListOfPiece, m_LabelOfRemainPiece, m_RootOfComplete,
                       m_Texture, m_SpriteEnableObtain, m_SpriteDisableObtain, m_SpriteEnableExchange,
                       m_SpriteDisableExchange, m_LabelOfDesc, OnBtnShowIllu, OnBtnObtainReward, OnBtnExchange)
};
