#pragma once

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Data {

// One text in every language.
struct TextData {
    std::string DataId;
    std::string KOR;
    std::string EN;
    std::string JPN;
    std::string CHS;
    std::string CHT;
    std::string FRA;
    std::string ES;
    std::string VI;
    std::string ID;
    std::string TH;

    // Empty for a missing column or an unknown language.
    std::string_view In(Define::ELanguage language) const {
        const std::array columns{&KOR, &EN, &JPN, &CHS, &CHT, &FRA, &ES, &VI, &ID, &TH};
        const auto index = static_cast<size_t>(language);
        return index < columns.size() ? *columns[index] : std::string_view();
    }

    FIELDS(DataId, KOR, EN, JPN, CHS, CHT, FRA, ES, VI, ID, TH);
};

} // namespace Data
