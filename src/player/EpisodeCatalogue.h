#pragma once

#include "framework/core/Singletons.h"
#include "player/scenario/CatalogueRows.h"

#include <vector>

/// Every playable episode, and the choices and clothes checks that they share. Rows keep the order of their files, the
/// first match wins, and a pointer is null when nothing matches and good until the next load.
class EpisodeCatalogue : public SingletonObject<EpisodeCatalogue> {
public:
    /// Each reads one file of the scripts bundle in place of what was held.
    void LoadDirectionSeq();
    void LoadSelect();
    void LoadSelectCritical();
    /// All three.
    void Load();
    void Clear();

    const std::vector<DIRECTION_SEQ_DATA>& Episodes() const { return m_Episodes; }
    const DIRECTION_SEQ_DATA* GetDirectionSeqData(int index) const;
    const DIRECTION_SEQ_DATA* GetDirectionSeqData(int charCode, kEPISODE_TYPE type) const;
    const DIRECTION_SEQ_DATA* GetTrueEndingData() const;

    /// None for 0, and Ending for an index without a row: the main line has run out.
    kEPISODE_TYPE GetEpisodeType(int index) const;
    /// The index of the n-th critical episode, counted from 1; 0 when there are fewer.
    int GetCriticalIndex(int n) const;
    /// The index of a character's ending, spin-off or memory; 0 when there is none.
    int GetEndingIndex(int charCode, kEPISODE_TYPE type) const;
    bool IsEndingCondition(int charCode, int affection) const;
    /// The first episode, critical, patrol or night watch after the index; the prologue when there is none.
    int GetNextEpisodeIndex(int index) const;

    /// The options of one choice.
    std::vector<SELECT_DATA> GetSelectDatas(int selectCode) const;
    bool GetIsSelectItem(int itemCode) const;
    const SELECT_CRITICAL_DATA* GetCriticalSelectData(int criticalCode) const;

private:
    std::vector<DIRECTION_SEQ_DATA> m_Episodes;
    std::vector<SELECT_DATA> m_Options;
    std::vector<SELECT_CRITICAL_DATA> m_ClothesChecks;
};
