/*
 * Lists save backups page by page and restores the one the player confirms. Refresh loads backups_
 * and returns to the first page, and ShowPage draws the slice chosen by page_. A click becomes an
 * index into backups_, and a confirmed restore ends in another Refresh.
 */
#include "UI/SaveBackupList.h"

#include <exception>
#include <string>

#include "Json/SaveBackups.h"
#include "Managers/RemindManager.h"
#include "platform/system/Utf8Path.h"

namespace {

void TipShow(const std::string& text) {
    if (auto remind = RemindManager::instance) {
        remind->TipShow(text, false, true);
    }
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void SaveBackupList::Refresh() {
    try {
        backups_ = SaveBackups::List();
    } catch (const std::exception& error) {
        // A failed listing leaves nothing from the previous list to click on.
        backups_.clear();
        if (auto remind = RemindManager::instance) {
            remind->ErrorWarning(error.what());
        }
    }
    page_ = 0;
    ShowPage();
}

void SaveBackupList::OnBackupClick(int row) {
    // The row counts within the page: with 5 rows, row 1 of page_ 2 is backup 11.
    const std::size_t index = page_ * rows.size() + static_cast<std::size_t>(row);
    auto remind = RemindManager::instance;
    if (index >= backups_.size() || !remind) {
        return;
    }
    const SaveBackup& backup = backups_[index];
    if (!backup.restorable) {
        const std::string reason =
            backup.about.reason.empty() ? "" : "\n原因：" + backup.about.reason;
        remind->ErrorWarning("这份存档无法读取，不能恢复。" + reason +
                             "\n它留在游戏的数据文件夹里：\n" +
                             platform::Utf8FromPath(backup.file.filename()));
        return;
    }
    platform::Ref<SaveBackupList> self = this;
    remind->PanelDetermineShow(
        "恢复这份存档？\n" + backup.Describe() + "\n当前存档会先存为备份，可以再恢复回来。",
        [self, index](bool confirmed) {
            // The answer comes later, so the list may be gone by then.
            if (confirmed && self) {
                self->ConfirmedRestore(index);
            }
        });
}

void SaveBackupList::OnPreviousPageClick() {
    // page_ is unsigned and would wrap around below zero.
    if (page_ > 0) {
        --page_;
        ShowPage();
    }
}

void SaveBackupList::OnNextPageClick() {
    if (page_ + 1 < PageCount()) {
        ++page_;
        ShowPage();
    }
}

void SaveBackupList::ConfirmedRestore(std::size_t index) {
    try {
        // at() throws for an index out of range, which is then reported like a failed restore.
        SaveBackups::Restore(backups_.at(index));
        TipShow("存档已恢复");
    } catch (const std::exception& error) {
        TipShow("存档恢复失败");
        if (auto remind = RemindManager::instance) {
            remind->ErrorWarning(error.what());
        }
    }
    // Runs after failure too, so the display follows what is actually stored.
    Refresh();
}

void SaveBackupList::ShowPage() {
    const std::size_t first = page_ * rows.size();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t index = first + row;
        SetShown(rows[row], index < backups_.size());
        // rowTexts needs an entry for every row, though the entry may be null.
        if (index < backups_.size() && rowTexts[row]) {
            rowTexts[row]->text = backups_[index].Describe();
        }
    }
    SetShown(emptyLabel, backups_.empty());
    const bool paged = PageCount() > 1;
    SetShown(previousPage_Btn, paged && page_ > 0);
    SetShown(nextPage_Btn, paged && page_ + 1 < PageCount());
    if (pageText) {
        pageText->text =
            paged ? std::to_string(page_ + 1) + " / " + std::to_string(PageCount()) : "";
    }
}

std::size_t SaveBackupList::PageCount() const {
    // Rounds up: 11 backups on 5 rows give 15 / 5 = 3 pages, and none give 0. The check for no
    // rows avoids dividing by zero.
    return rows.empty() ? 0 : (backups_.size() + rows.size() - 1) / rows.size();
}
