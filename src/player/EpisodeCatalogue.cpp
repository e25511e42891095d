/*
 * Holds the story tables in memory and answers questions about them by searching from the front.
 * Load fills the three lists; before it, or after Clear, lookups run on empty lists and give their
 * no-match answers. Most lookups return pointers into these lists, so a reload invalidates what
 * callers still hold.
 */
#include "player/EpisodeCatalogue.h"

#include "engine/base/Log.h"
#include "framework/Constants.h"
#include "player/Rows.h"
#include "player/ScriptTable.h"

namespace {

/// Reads a table whose keys must be unique. A repeated key is reported and its later rows are dropped.
template <class Row>
std::vector<Row> ReadKeyedTable(const std::string& path, int Row::* key) {
    std::vector<Row> rows;
    for (Row& row : ReadScriptTable<Row>(path)) {
        // The search covers only the rows kept so far, so of two rows with key 7 the earlier one
        // stays.
        if (Rows::Find(rows, key, row.*key))
            Log::Warning("[Story] {} lists {} twice", path, row.*key);
        else
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

void EpisodeCatalogue::LoadDirectionSeq() {
    m_Episodes = ReadKeyedTable("Scripts/DIRECTION_SEQ", &DIRECTION_SEQ_DATA::INDEX);
}

void EpisodeCatalogue::LoadSelect() {
    // Read without the uniqueness check, since the options of one choice are separate rows with
    // the same SELECT_CODE.
    m_Options = ReadScriptTable<SELECT_DATA>("Scripts/SELECT");
}

void EpisodeCatalogue::LoadSelectCritical() {
    m_ClothesChecks = ReadKeyedTable("Scripts/SELECT_CRITICAL", &SELECT_CRITICAL_DATA::CRITICAL_CODE);
}

void EpisodeCatalogue::Load() {
    LoadDirectionSeq();
    LoadSelect();
    LoadSelectCritical();
}

void EpisodeCatalogue::Clear() {
    m_Episodes.clear();
    m_Options.clear();
    m_ClothesChecks.clear();
}

const DIRECTION_SEQ_DATA* EpisodeCatalogue::GetDirectionSeqData(int index) const {
    return Rows::Find(m_Episodes, &DIRECTION_SEQ_DATA::INDEX, index);
}

const DIRECTION_SEQ_DATA* EpisodeCatalogue::GetDirectionSeqData(int charCode, kEPISODE_TYPE type) const {
    return Rows::FindIf(m_Episodes, [&](const auto& row) { return row.CHAR_CODE == charCode && row.EP_TYPE == type; });
}

const DIRECTION_SEQ_DATA* EpisodeCatalogue::GetTrueEndingData() const {
    return Rows::Find(m_Episodes, &DIRECTION_SEQ_DATA::EP_TYPE, kEPISODE_TYPE::TrueEnding);
}

kEPISODE_TYPE EpisodeCatalogue::GetEpisodeType(int index) const {
    // The index lookups below return 0 for no match, so 0 must be caught here or the fallback
    // would report it as an ending.
    if (index == 0)
        return kEPISODE_TYPE::None;
    const DIRECTION_SEQ_DATA* row = GetDirectionSeqData(index);
    return row ? row->EP_TYPE : kEPISODE_TYPE::Ending;
}

int EpisodeCatalogue::GetCriticalIndex(int n) const {
    const auto criticals = Rows::FindAll(m_Episodes, &DIRECTION_SEQ_DATA::EP_TYPE, kEPISODE_TYPE::Critical);
    // An n of 1 reads element 0. The row points into the local list, so only its INDEX may leave
    // this method.
    const DIRECTION_SEQ_DATA* row = Rows::At(criticals, n - 1);
    return row ? row->INDEX : 0;
}

int EpisodeCatalogue::GetEndingIndex(int charCode, kEPISODE_TYPE type) const {
    const DIRECTION_SEQ_DATA* row = GetDirectionSeqData(charCode, type);
    return row ? row->INDEX : 0;
}

bool EpisodeCatalogue::IsEndingCondition(int charCode, int affection) const {
    return std::ranges::any_of(m_Episodes, [&](const DIRECTION_SEQ_DATA& row) {
        // The threshold is inclusive: an ENDING_VALUE of 50 is met by an affection of 50.
        return row.EP_TYPE == kEPISODE_TYPE::Ending && row.CHAR_CODE == charCode && row.ENDING_VALUE <= affection;
    });
}

int EpisodeCatalogue::GetNextEpisodeIndex(int index) const {
    // The first match in file order wins, not the smallest index: with rows 5, 9, 7, the one after
    // 5 is 9. The type test is a range, so it depends on the order in which kEPISODE_TYPE declares
    // its values.
    const auto* next = Rows::FindIf(m_Episodes, [index](const DIRECTION_SEQ_DATA& row) {
        return row.INDEX > index && row.EP_TYPE >= kEPISODE_TYPE::Episode && row.EP_TYPE <= kEPISODE_TYPE::NightWatch;
    });
    return next ? next->INDEX : Constants::kPROL_INDEX;
}

std::vector<SELECT_DATA> EpisodeCatalogue::GetSelectDatas(int selectCode) const {
    return Rows::FindAll(m_Options, &SELECT_DATA::SELECT_CODE, selectCode);
}

bool EpisodeCatalogue::GetIsSelectItem(int itemCode) const {
    return Rows::Find(m_Options, &SELECT_DATA::SELECT_CODE, itemCode) != nullptr;
}

const SELECT_CRITICAL_DATA* EpisodeCatalogue::GetCriticalSelectData(int criticalCode) const {
    return Rows::Find(m_ClothesChecks, &SELECT_CRITICAL_DATA::CRITICAL_CODE, criticalCode);
}
