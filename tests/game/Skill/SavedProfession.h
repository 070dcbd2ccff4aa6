#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "DataBase/ProfessionSave.h"

namespace testsupport {

// A profession's save record at `level`, with what its upgrades have paid in each currency.
inline std::shared_ptr<ProfessionSave> SavedProfession(std::int32_t id, std::int32_t level,
                                                       std::vector<std::int64_t> paid = {0, 0, 0}) {
    auto save = std::make_shared<ProfessionSave>();
    save->ID = id;
    save->Level = level;
    save->totalUpgradePrice.countPrice = std::move(paid);
    return save;
}

}  // namespace testsupport
