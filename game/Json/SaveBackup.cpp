/*
 * Builds the one-line Chinese description of a kept save from its kind, its about and whether it
 * can be restored.
 */
#include "Json/SaveBackup.h"

#include "Json/SaveAside.h"
#include "Static/NumberText.h"

namespace {

constexpr const char* unknown = "未知";

std::string KindName(const std::string& kind) {
    if (kind == SaveAside::unreadable) {
        return "无法读取的存档";
    }
    if (kind == SaveAside::replacedByImport) {
        return "导入前的存档";
    }
    if (kind == SaveAside::cutDown) {
        return "删减前的存档";
    }
    // The rotating backups end here, as SaveBackups::kind matches none of the kinds above.
    return "备份";
}

}  // namespace

std::string SaveBackup::Describe() const {
    std::string line = KindName(kind) + "  " + (about.savedAt.empty() ? unknown : about.savedAt);
    // Only an empty optional reads as unknown; a level of 0 prints as 0.
    line += "  总等级 " + (about.totalLevel ? std::to_string(*about.totalLevel) : unknown);
    line += "  战力 " + (about.power ? NumberText::NumToNumAndChinese(*about.power) : unknown);
    if (!about.reason.empty()) {
        line += "  原因：" + about.reason;
    }
    if (!restorable) {
        line += "  不能恢复";
    }
    return line;
}
